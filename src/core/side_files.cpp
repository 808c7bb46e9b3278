/*
 * Decides whether a save may replace a file of the class folder, using three records keyed by
 * resolved absolute path: single files marked as not read, a guarded class folder with the files
 * the user has since allowed, and disk stamps noted when this copy read or wrote a file. Loads end
 * with FinishSideFileRead, GuardSideFile or GuardClassFolder. Saves call ConfirmSideFileOverwrite
 * before writing and NoteFileOnDisk after reading or writing. A marked file is judged by its mark,
 * an unmarked one by its noted stamp. The file also builds side-file paths and the six-line
 * header, checks read counts, and asks the storage-scheme question.
 */
#include "core/side_files.h"

#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/save_errors.h"

#include "platform/disk_files.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace QZ07_98 {
namespace {

QSet<QString> &GuardedFiles()
{
    static QSet<QString> files;
    return files;
}

// The one key under which all three records know a file: the normalized path, resolved through
// vb::ResolveExistingPath, in absolute form.
QString GuardKey(const QString &path)
{
    return QFileInfo(vb::ResolveExistingPath(vb::NormalPath(path))).absoluteFilePath();
}

// The guarded class folder (its key and a final "/"), empty when none is guarded, and the files
// of it that the user has allowed to be replaced.
QString &GuardedFolder()
{
    static QString folder;
    return folder;
}

QSet<QString> &ReleasedFolderFiles()
{
    static QSet<QString> files;
    return files;
}

// The state of each noted file on the disk when this copy last read or wrote it.
QHash<QString, vb::FileStamp> &NotedStamps()
{
    static QHash<QString, vb::FileStamp> stamps;
    return stamps;
}

// True when the user lets a file that changed on the disk since it was noted be replaced.
bool ConfirmChangedFileOverwrite(const QString &key, const QString &path)
{
    const auto noted = NotedStamps().constFind(key);
    // A file this copy never noted is not checked for outside changes.
    if (noted == NotedStamps().constEnd())
        return true;
    const vb::FileStamp now = vb::StampOf(key);
    // Equal stamps mean nothing changed since this copy's last read or write; a file gone from the
    // disk has nothing to lose.
    if (!now.exists || now == *noted)
        return true;
    if (!AskReplaceChangedFile(path))
        return false;
    // Noting the current stamp keeps the question from coming back on the next save, until the
    // file changes again.
    NotedStamps().insert(key, now);
    return true;
}

bool InGuardedFolder(const QString &key)
{
    return !GuardedFolder().isEmpty() && key.startsWith(GuardedFolder()) &&
           !ReleasedFolderFiles().contains(key);
}

} // namespace

bool AskReplaceChangedFile(const QString &path)
{
    const int answer = vb::MsgBox(
        QStringLiteral("The file") + QStringLiteral("\n\n") + vb::ShownPath(path) + QStringLiteral("\n\n") +
            QStringLiteral("was changed on the disk since ") + ProductName +
            QStringLiteral(" read it (by another copy of ") + ProductName +
            QStringLiteral(" or by another program). Saving now replaces those changes with the data in "
                           "memory.") +
            QStringLiteral("\n\n") + QStringLiteral("Do you want to replace the file?"),
        vb::vbYesNo | vb::vbExclamation | vb::vbDefaultButton2, QStringLiteral("FILE CHANGED ON DISK"));
    return answer == vb::vbYes;
}

QString SideFilePath(const QString &name) { return vb::JoinPath(ClassFolderPath, name); }

QString SideFileShownPath(const QString &name) { return vb::ShownPath(SideFilePath(name)); }

int16_t ReadSideCount(vb::TextReader &in, int low, int high)
{
    const int16_t n = in.readInt16();
    // For example, with low 0 and high 40, a read value of 41 raises error 9 before the count is
    // used.
    if (n < low || n > high)
        vb::Raise(vb::errSubscriptOutOfRange);
    return n;
}

void WriteSideFileHeader(vb::TextWriter &out, const QString &kind, const QString &scheme)
{
    out.writeLine(FileTitleLine);
    out.writeLine(u'[' + VersionText + u']');
    out.writeBlankItemLine();
    // The closing "]" of this line comes from UpdatedStamp.
    out.writeLine(QStringLiteral("[This ") + kind + QStringLiteral(" belongs to...") + UpdatedStamp);
    out.writeLine(QStringLiteral("Folder: ") + ClassFolderName + QStringLiteral("    Class File: ") +
                  ClassFileName + scheme);
    out.writeBlankItemLine();
}

QString SideFileScheme(bool oneForAllSets)
{
    return oneForAllSets ? QStringLiteral("   Used for ALL Mark Sets")
                         : QStringLiteral("   Mark Set: ") + CurrentSetDescription;
}

int AskSideFileSchemeSwitch(const QString &loadedName, const QString &extension,
                            int16_t &oneForAll, const QString &toSeparateText,
                            const QString &toOneText, const QString &title)
{
    // The file's two possible names: the class-wide one, and the current set's, which is prefixed
    // with the set's short code cleaned for use in a file name.
    const QString oneName = ClassCode + extension;
    const QString setName = vb::CleanNamePart(CurrentSetShortCode) + ClassCode + extension;
    QString text;
    // A question is asked only when the loaded file belongs to the scheme the user is leaving. For
    // example, if the class-wide file is loaded and oneForAll is now 0, separate files are wanted.
    if (loadedName == oneName && oneForAll == 0)
        text = toSeparateText;
    else if (loadedName == setName && oneForAll == 1)
        text = toOneText;
    else
        return 0;
    const int answer = vb::MsgBox(text, vb::vbQuestion | vb::vbYesNoCancel, title);
    // oneForAll already holds the new choice, so newName is the file that the new scheme will
    // write.
    const QString newName = oneForAll == 1 ? oneName : setName;
    if (answer == vb::vbYes) {
        ReleaseSideFile(SideFilePath(newName));
        return vb::vbYes;
    }
    if (answer == vb::vbNo) {
        // With No the new scheme starts empty, so both the new file and the loaded one must ask
        // before they are replaced.
        GuardSideFile(SideFilePath(newName));
        GuardSideFile(SideFilePath(loadedName));
        return vb::vbNo;
    }
    // Cancel flips the choice back, turning 1 into 0 or 0 into 1.
    oneForAll = oneForAll == 1 ? 0 : 1;
    return 0;
}

void ShowSideFileSaveError(const QString &name, const QString &title, const vb::VbError &error)
{
    ShowSaveError(QStringLiteral("Unexpected Error while trying to Save: ") + QStringLiteral("\n\n") +
                      SideFileShownPath(name),
                  SideFilePath(name), SaveLeft::FileUnchanged, title + error.description());
}

void FinishSideFileRead(const vb::TextReader &in, const QString &path)
{
    // A reader with items left stopped early, so its counts did not describe the whole file.
    if (in.nothingLeft())
        ReleaseSideFile(path);
    else
        GuardSideFile(path);
}

void GuardSideFile(const QString &path)
{
    // Only an existing file is marked, because a missing one has nothing that could be lost.
    if (vb::FileExists(vb::NormalPath(path)))
        GuardedFiles().insert(GuardKey(path));
}

void ReleaseSideFile(const QString &path) { GuardedFiles().remove(GuardKey(path)); }

void GuardClassFolder()
{
    // Allowances given under the previous guard are cleared, so every file of the folder is asked
    // about again.
    ReleasedFolderFiles().clear();
    // The final "/" stops a sibling such as ".../Math2" from passing the startsWith test meant for
    // ".../Math".
    GuardedFolder() = GuardKey(ClassFolderPath) + u'/';
}

void ReleaseClassFolder()
{
    ReleasedFolderFiles().clear();
    GuardedFolder().clear();
}

void NoteFileOnDisk(const QString &path)
{
    const QString key = GuardKey(path);
    const vb::FileStamp stamp = vb::StampOf(key);
    // A file absent when noted loses its stamp, so a later save of it skips the changed-on-disk
    // check.
    if (stamp.exists)
        NotedStamps().insert(key, stamp);
    else
        NotedStamps().remove(key);
}

bool ConfirmSideFileOverwrite(const QString &path)
{
    const QString key = GuardKey(path);
    const bool fileGuarded = GuardedFiles().contains(key);
    // Unmarked files go only through the changed-on-disk check; marked files skip it, because the
    // question below covers them.
    if (!fileGuarded && !InGuardedFolder(key))
        return ConfirmChangedFileOverwrite(key, path);
    // A file that is not there loses nothing; once written it holds what memory holds.
    if (!vb::FileExists(key)) {
        GuardedFiles().remove(key);
        // Recording the key as allowed keeps a folder guard from asking again after this write
        // creates the file.
        ReleasedFolderFiles().insert(key);
        return true;
    }
    // A file that has its own mark gets the first reason, even when its folder is guarded as well.
    const QString why =
        fileGuarded ? QStringLiteral("is on disk, but what it holds was not read into memory (the file "
                                     "could not be read, or the storage was switched to it without "
                                     "reading it).")
                    : QStringLiteral("belongs to a class whose class file was not read to its end, so "
                                     "the class in memory may hold fewer students than the file.");
    const int answer = vb::MsgBox(
        QStringLiteral("The file") + QStringLiteral("\n\n") + path + QStringLiteral("\n\n") + why +
            QStringLiteral(" Saving now replaces the file with the data in memory.") +
            QStringLiteral("\n\n") + QStringLiteral("Do you want to replace the file?"),
        vb::vbYesNo | vb::vbExclamation | vb::vbDefaultButton2, QStringLiteral("REPLACE FILE?"));
    if (answer != vb::vbYes)
        return false;
    // Yes clears both kinds of mark for this file only; the folder guard still covers its other
    // files.
    GuardedFiles().remove(key);
    ReleasedFolderFiles().insert(key);
    return true;
}

} // namespace QZ07_98
