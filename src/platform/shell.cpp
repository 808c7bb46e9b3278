/*
 * Opens targets with the desktop, starts programs, and reads and writes the clipboard, each
 * through a shared recorder state that tests can switch on. While recording, opens and starts are
 * appended to calls instead of reaching the system, and the failStarts and failOpens flags force
 * failures. The clipboard becomes an in-memory string while recording, and also whenever the
 * running application is not a QApplication. Begin and End both reset the whole state, so one
 * test's calls, flags and clipboard text do not carry into the next.
 */
#include "platform/shell.h"

#include "platform/paths.h"
#include "platform/vberror.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace vb {
namespace {

struct RecorderState {
    bool active = false;
    bool failStarts = false;
    bool failOpens = false;
    QList<ShellCall> calls;
    QString clipboard;
};

RecorderState &Recorder()
{
    static RecorderState r;
    return r;
}

QUrl TargetUrl(const QString &target)
{
    // Surrounding blanks are trimmed; a listed scheme matches in any case and is passed on as
    // written.
    const QString t = target.trimmed();
    static const QStringList schemes = {QStringLiteral("http://"), QStringLiteral("https://"),
                                        QStringLiteral("mailto:"), QStringLiteral("ftp://"),
                                        QStringLiteral("file://")};
    for (const QString &s : schemes) {
        if (t.startsWith(s, Qt::CaseInsensitive))
            return QUrl(t);
    }
    if (t.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return QUrl(QStringLiteral("http://") + t);
    // Anything else is a local path, never a command.
    return QUrl::fromLocalFile(QFileInfo(ResolveExistingPath(NormalPath(t))).absoluteFilePath());
}

} // namespace

bool OpenWithDesktop(const QString &target)
{
    // A blank target is refused before it is recorded.
    if (target.trimmed().isEmpty())
        return false;
    RecorderState &r = Recorder();
    if (r.active) {
        r.calls << ShellCall{ShellCall::Open, target, {}, {}};
        // The call is recorded whether or not the open is made to fail.
        return !r.failOpens;
    }
    return QDesktopServices::openUrl(TargetUrl(target));
}

void OpenWithShell(const QString &target, const QString &workingFolder)
{
    (void)workingFolder;
    OpenWithDesktop(target);
}

bool OpenFolder(const QString &folder)
{
    RecorderState &r = Recorder();
    if (r.active) {
        r.calls << ShellCall{ShellCall::Folder, folder, {}, {}};
        // While recording, the folder's existence is still checked, on the normalised path without
        // resolving it.
        return FolderExists(NormalPath(folder));
    }
    const QString path = ResolveExistingPath(NormalPath(folder));
    if (!FolderExists(path))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

qint64 StartProgram(const QString &program, const QStringList &arguments, const QString &workingFolder)
{
    RecorderState &r = Recorder();
    const QString path = NormalPath(program);
    if (r.active) {
        r.calls << ShellCall{ShellCall::Start, program, arguments, workingFolder};
        // The call is recorded before the check, so a start that is made to fail still appears in
        // Calls.
        if (r.failStarts || path.trimmed().isEmpty() ||
            (QFileInfo(path).isAbsolute() && !QFileInfo::exists(ResolveExistingPath(path))))
            Raise(errFileNotFound);
        // A made-up process id, distinct for each recorded call: the first gives 1001.
        return 1000 + r.calls.size();
    }
    if (path.trimmed().isEmpty())
        Raise(errFileNotFound);
    qint64 pid = 0;
    // Only an absolute path is resolved; a relative name is passed to QProcess as it is.
    const QString resolved = QFileInfo(path).isAbsolute() ? ResolveExistingPath(path) : path;
    if (!QProcess::startDetached(resolved, arguments, NormalPath(workingFolder), &pid))
        Raise(errFileNotFound);
    return pid;
}

namespace Clipboard {

void Clear()
{
    RecorderState &r = Recorder();
    // While recording, or when running without a QApplication, the in-memory text stands in for
    // the system clipboard.
    if (r.active || !qobject_cast<QApplication *>(QCoreApplication::instance())) {
        r.clipboard.clear();
        return;
    }
    QApplication::clipboard()->clear();
}

void SetText(const QString &text)
{
    RecorderState &r = Recorder();
    if (r.active || !qobject_cast<QApplication *>(QCoreApplication::instance())) {
        r.clipboard = text;
        return;
    }
    QApplication::clipboard()->setText(text);
}

QString GetText()
{
    RecorderState &r = Recorder();
    if (r.active || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return r.clipboard;
    return QApplication::clipboard()->text();
}

} // namespace Clipboard

namespace ShellRecorder {

void Begin()
{
    // All fields start over, clearing earlier calls, flags and clipboard text, before recording is
    // switched on.
    Recorder() = RecorderState();
    Recorder().active = true;
}
void End() { Recorder() = RecorderState(); }
bool Active() { return Recorder().active; }
const QList<ShellCall> &Calls() { return Recorder().calls; }
void ClearCalls() { Recorder().calls.clear(); }
void FailStarts(bool fail) { Recorder().failStarts = fail; }
void FailOpens(bool fail) { Recorder().failOpens = fail; }

} // namespace ShellRecorder
} // namespace vb
