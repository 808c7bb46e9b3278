#pragma once
// Side files of the class folder (attendance, seating, timetables, loaned items, learning skills)
// that exist on disk while their content is not in memory: a load that failed on an existing
// file, a storage switch that started with empty data instead of reading the other file, or a
// class file that was not read to its end, which leaves every file of the class at risk.
// Saving over such a file asks the user first, so that an unreadable or unread file is never
// replaced by empty or partial data without the user's knowledge.
#include <QString>
#include <cstdint>

namespace vb {
class TextReader;
class TextWriter;
class VbError;
}

namespace QZ07_98 {

// The path of a file of the class folder, for reading and writing.
QString SideFilePath(const QString &name);
// The same path as messages show it (vb::ShownPath).
QString SideFileShownPath(const QString &name);
// Reads a count and checks it against the table bounds; a count outside low..high is a load
// failure (error 9).
int16_t ReadSideCount(vb::TextReader &in, int low, int high);
// The six opening lines of a side file: the title line, the version line, a blank item line,
// "[This " + kind + " belongs to..." + the updated stamp, "Folder: " + ClassFolderName +
// "    Class File: " + ClassFileName + scheme, and a blank item line.
void WriteSideFileHeader(vb::TextWriter &out, const QString &kind, const QString &scheme = QString());
// The scheme text of line 5 for files kept either once for the class or once per mark set.
QString SideFileScheme(bool oneForAllSets);

// The question of a storage switch (one file for all mark sets or one per set), asked when the
// file in memory (loadedName) is the class-wide one and separate files are now wanted
// (toSeparateText), or the current set's and one file is now wanted (toOneText). oneForAll holds
// the new choice. Returns vbYes (the new scheme's file may be written), vbNo (the new scheme
// starts empty: neither file may then be replaced without asking) or 0 when nothing was asked or
// the user cancelled (oneForAll is then set back).
int AskSideFileSchemeSwitch(const QString &loadedName, const QString &extension,
                            int16_t &oneForAll, const QString &toSeparateText,
                            const QString &toOneText, const QString &title);

// The critical box of a failed side-file save: "Unexpected Error while trying to Save: ", the
// file's path and that the file is unchanged, under title + the error's description.
void ShowSideFileSaveError(const QString &name, const QString &title, const vb::VbError &error);

// Ends a read that raised no error: the file is released when every item of it was read, and
// marked as not read when the reader stopped before its end (the counts it holds did not
// describe the file), so that a save does not replace it unasked.
void FinishSideFileRead(const vb::TextReader &in, const QString &path);
// Marks the file (full path) as not read, when it exists.
void GuardSideFile(const QString &path);
// Forgets the mark: the file was read or written, or the user chose to replace it.
void ReleaseSideFile(const QString &path);
// Marks every file of the open class's folder: the class file was not read to its end, so the
// class in memory may hold fewer students than its files. Each file keeps the mark until the
// user answers Yes to replacing it, or until another class is opened.
void GuardClassFolder();
// Forgets the class folder's mark (a class is being opened).
void ReleaseClassFolder();
// Notes the state on the disk of a file (full path) as this copy reads or writes it.
void NoteFileOnDisk(const QString &path);
// True when a save may write the file: it is not marked, or it no longer exists, or the user
// answered Yes to replacing it (the mark is then released). A noted file that was changed on
// the disk since (by another copy of the program, or another program) is likewise replaced only
// after the user's Yes.
bool ConfirmSideFileOverwrite(const QString &path);
// Asks whether a file (full path) that was changed on the disk since this copy read it may be
// replaced with the data in memory ("FILE CHANGED ON DISK"); true on Yes.
bool AskReplaceChangedFile(const QString &path);

} // namespace QZ07_98
