#include "core/side_files.h"

#include "core/class_tables.h"

#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <QFileInfo>
#include <QSet>

namespace QZ07_98 {
namespace {

QSet<QString> &GuardedFiles()
{
    static QSet<QString> files;
    return files;
}

QString GuardKey(const QString &path)
{
    return QFileInfo(vb::ResolveExistingPath(vb::NormalPath(path))).absoluteFilePath();
}

} // namespace

QString SideFilePath(const QString &name) { return vb::JoinPath(ClassFolderPath, name); }

QString SideFileShownPath(const QString &name) { return ClassFolderPath + u'\\' + name; }

int16_t ReadSideCount(vb::TextReader &in, int low, int high)
{
    const int16_t n = in.readInt16();
    if (n < low || n > high)
        vb::Raise(vb::errSubscriptOutOfRange);
    return n;
}

void ShowSideFileSaveError(const QString &name, const QString &title, const vb::VbError &error)
{
    const QString twoLines = QStringLiteral("\n\n");
    vb::MsgBox(QStringLiteral("Unexpected Error while trying to Save: ") + twoLines +
                   SideFileShownPath(name) + twoLines + QStringLiteral("This file may be UNUSABLE!!"),
               vb::vbCritical, title + error.description());
}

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
    if (!vb::FileExists(key)) {
        GuardedFiles().remove(key);
        return true;
    }
    const int answer = vb::MsgBox(
        QStringLiteral("The file") + QStringLiteral("\n\n") + path + QStringLiteral("\n\n") +
            QStringLiteral("is on disk, but what it holds was not read into memory (the file "
                           "could not be read, or the storage was switched to it without "
                           "reading it). Saving now replaces the file with the data in memory.") +
            QStringLiteral("\n\n") + QStringLiteral("Do you want to replace the file?"),
        vb::vbYesNo | vb::vbExclamation | vb::vbDefaultButton2, QStringLiteral("REPLACE FILE?"));
    if (answer != vb::vbYes)
        return false;
    GuardedFiles().remove(key);
    return true;
}

} // namespace QZ07_98
