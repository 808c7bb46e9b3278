/*
 * Keeps a set of files that exist on disk but were not read, keyed by resolved absolute path, and
 * asks before a save replaces such a file. GuardSideFile marks a file, ReleaseSideFile forgets it,
 * and ConfirmSideFileOverwrite drops the mark once the file is gone or the user answers Yes.
 */
#include "core/side_file_guard.h"

#include "platform/msgbox.h"
#include "platform/paths.h"

#include <QFileInfo>
#include <QSet>

namespace QZ07_98 {
namespace {

QSet<QString> &GuardedFiles()
{
    static QSet<QString> files;
    return files;
}

// Normalizing and resolving before taking the absolute form lets different spellings of one file
// share a single key.
QString GuardKey(const QString &path)
{
    return QFileInfo(vb::ResolveExistingPath(vb::NormalPath(path))).absoluteFilePath();
}

} // namespace

void GuardSideFile(const QString &path)
{
    if (vb::FileExists(vb::NormalPath(path)))
        GuardedFiles().insert(GuardKey(path));
}

void ReleaseSideFile(const QString &path) { GuardedFiles().remove(GuardKey(path)); }

bool ConfirmSideFileOverwrite(const QString &path)
{
    const QString key = GuardKey(path);
    if (!GuardedFiles().contains(key))
        return true;
    // A marked file that has since disappeared holds nothing to lose, so its mark is dropped
    // without asking.
    if (!vb::FileExists(key)) {
        GuardedFiles().remove(key);
        return true;
    }
    const int answer = vb::MsgBox(
        QStringLiteral("The file") + u"\n\n" + path + u"\n\n" +
            QStringLiteral("is on disk, but what it holds was not read into memory (the file "
                           "could not be read, or the storage was switched to it without "
                           "reading it). Saving now replaces the file with the data in memory.") +
            u"\n\n" + QStringLiteral("Do you want to replace the file?"),
        vb::vbYesNo | vb::vbExclamation | vb::vbDefaultButton2, QStringLiteral("REPLACE FILE?"));
    // No is the default button, so Enter or closing the box keeps the file and its mark.
    if (answer != vb::vbYes)
        return false;
    GuardedFiles().remove(key);
    return true;
}

} // namespace QZ07_98
