#pragma once
// The mark summaries handed to the handheld companions: every active student's results in every
// mark set and overall, with the absences and lates of the school year so far. The Palm OS
// summary goes to DataRoot\<class>-HVL\PalmMarks<class><yy>.XFR, the Pocket PC summary to the
// class's transfer folder under the root named first in the program folder's HVLUSER.CFG.
// Neither writer creates a folder or changes a stored data file; a summary is written whole or
// not at all. The one message either shows is the save error of a summary that could not be
// written into its folder; a missing folder or configuration file stops a writer silently.
namespace QZ07_98 {

// Writes the Palm OS summary of the open class, then sets CommentScreenMode to 0. Stops before
// the recalculation when the class's companion folder is missing.
void WritePalmSummary();
// Writes the Pocket PC summary of the open class. Stops before the recalculation when the
// configuration file cannot be read; a missing transfer folder means no file.
void WritePocketPcSummary();

// Puts both writers into HandheldSummaries, where the mark-file save and the combined
// evaluation call them.
void RegisterHandheldSummaries();

} // namespace QZ07_98
