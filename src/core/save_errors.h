#pragma once
// The box of a save that failed. The program writes its files through the replacing writer
// (vb::TextWriter, vb::ReplacementFile), which puts the new file in the old one's place only once
// it is whole: a save that fails leaves the file on the disk as it was, and its box says so, so
// that nobody takes an intact file for a damaged one or a failed export for a written one.
#include <QString>

namespace QZ07_98 {

// What a failed save left, for the words that end its box.
enum class SaveLeft {
    FileUnchanged,    // the file on the disk is as it was before the save
    ChangesInWindow,  // the same, and the window still holds the changes to save again
    ExportNotWritten, // an export: nothing of it was written
};

// The box's text: `opening` (the box's own words: the failure, the file's path, the error), two
// line feeds, then what the save left of the file at `path`, named by its file name:
//   FileUnchanged: NAME + " is unchanged: this save wrote nothing to it." (NAME + " was not
//     written." when no file of that name is there);
//   ChangesInWindow: the same, then "Your changes are still in this window: save them again once
//     the cause is put right.";
//   ExportNotWritten: "The export was not written.", then, when a file of that name is there from
//     before, "The earlier " + NAME + " is unchanged."
QString SaveErrorText(const QString &opening, const QString &path, SaveLeft left);
// Shows that text with the critical icon under `title` and returns the box's answer.
int ShowSaveError(const QString &opening, const QString &path, SaveLeft left, const QString &title);

} // namespace QZ07_98
