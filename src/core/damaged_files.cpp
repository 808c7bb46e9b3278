/*
 * Keeps a process-wide set of class-folder files that loaded only in part, keyed by resolved
 * absolute path so that different spellings of one file match. Loaders record a file here, a save
 * calls ConfirmReplaceDamagedFile before replacing it, and a whole read or write drops the mark.
 */
#include "core/damaged_files.h"

#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/vberror.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace QZ07_98 {
namespace {

QSet<QString> &DamagedFiles()
{
    static QSet<QString> files;
    return files;
}

QString Key(const QString &path)
{
    // Resolving against the existing file first gives a name that differs only in case the same
    // key as the file on disk.
    return QFileInfo(vb::ResolveExistingPath(vb::NormalPath(path))).absoluteFilePath();
}

} // namespace

void RememberDamagedFile(const QString &path)
{
    if (vb::FileExists(vb::NormalPath(path)))
        DamagedFiles().insert(Key(path));
}

void ForgetDamagedFile(const QString &path) { DamagedFiles().remove(Key(path)); }

bool IsDamagedFile(const QString &path) { return DamagedFiles().contains(Key(path)); }

bool ConfirmReplaceDamagedFile(const QString &path, const QString &shownName)
{
    if (!IsDamagedFile(path))
        return true;
    const QString copyName = shownName + QStringLiteral(".BAD");
    const QString text =
        QStringLiteral("The file [") + shownName +
        QStringLiteral("] could not be read completely when it was loaded. It may be damaged.\n\n"
                       "Saving now replaces it with the data in memory. A copy of the damaged "
                       "file is kept as [") +
        copyName + QStringLiteral("].\n\nDo you want to save now?");
    if (vb::MsgBox(text, vb::vbYesNo | vb::vbExclamation | vb::vbDefaultButton2,
                   QStringLiteral("DAMAGED FILE WARNING")) != vb::vbYes)
        return false;
    const QString source = vb::ResolveExistingPath(vb::NormalPath(path));
    const QString copy = vb::NormalPath(path) + QStringLiteral(".BAD");
    // An older .BAD copy is removed first because QFile::copy will not overwrite. When the removal
    // or the copy fails, a file error is raised and the file stays marked.
    if (QFile::exists(copy) && !QFile::remove(copy))
        vb::Raise(vb::errPathFileAccess);
    if (QFile::exists(source) && !QFile::copy(source, copy))
        vb::Raise(vb::errPathFileAccess);
    // The mark is dropped only after the copy succeeds, so a later save does not ask again.
    ForgetDamagedFile(path);
    return true;
}

} // namespace QZ07_98
