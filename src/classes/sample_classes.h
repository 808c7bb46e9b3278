#pragma once
// The sample classes a new teacher tries the program on: a data folder of its own (the samples
// folder) with a teacher's configuration and two classes written by the program's own writers for
// the school year in which they are installed, so that the open-class dialog lists them at once
// and the students' ages are those of their grades.
#include <QString>
#include <functional>

namespace QZ07_98 {

// The school year that today's date falls in: the year of the last start month reached (the
// installation's StartMonthSetting), and the edition's year all through August of that year.
int SchoolYearOfToday();

// Where the samples folder's teacher's configuration comes from: the "samples" folder that the
// build puts beside the program. Tests point it at their own copy; empty: that folder.
void SetSampleSourceFolder(const QString &folder);
QString SampleSourceFolder();
// The samples folder: the program folder + "\Sample" + the last two digits of the school year of
// today.
QString SamplesFolder();

// Writes the sample classes of the school year that starts in schoolYear into the data folder:
// their class folders with class lists, mark sets, marks, remarks, attendance and seating. A class
// whose folder exists already is left as it is. The class tables are emptied afterwards and the
// data folder and school year in use are kept. False when a file could not be written (its
// writer has said so).
bool WriteSampleClasses(const QString &folder, int schoolYear);

// Installs the sample classes in the samples folder for the school year of today: the teacher's
// configuration (kept when one is there) and the classes not there yet. True when the samples
// folder then holds a teacher's configuration and the classes.
bool InstallSampleClasses();

// The installation as the teacher asks for it from the welcome page or the File menu: the
// information box (OK or Cancel) naming the samples folder, then the installation. A caller that
// must first put something away (the open class) does so in beforeInstalling, which may refuse.
// On success SampleInstallPending is 1, so that the open-class dialog shows its sample steps; on
// a failure the error box is shown and SampleInstallPending is 0 and saved. True when installed.
bool AskAndInstallSampleClasses(const std::function<bool()> &beforeInstalling = {});

} // namespace QZ07_98
