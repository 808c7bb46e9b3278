#pragma once
// The shell and the clipboard. Documents, folders and web addresses open with the desktop's
// handler; programs start with an argument list (never a command line built from text), without
// waiting. In tests a recorder takes the calls instead and keeps the clipboard in memory.
#include <QList>
#include <QString>
#include <QStringList>

namespace vb {

// Opens a document, folder or web address with the program the desktop associates with it.
// Returns false when nothing could open it.
bool OpenWithDesktop(const QString &target);
// The program's shell routine: opens a document or web address with its associated program in a
// normal window; failures are ignored. The working folder is kept for the caller's sake only.
void OpenWithShell(const QString &target, const QString &workingFolder = QString());
// Shows a folder in the desktop's file manager.
bool OpenFolder(const QString &folder);
// Starts a program with its arguments and does not wait for it. Returns the process id; a
// program that cannot be started raises error 53 (file not found).
qint64 StartProgram(const QString &program, const QStringList &arguments = QStringList(),
                    const QString &workingFolder = QString());

namespace Clipboard {
void Clear();
void SetText(const QString &text);
QString GetText();
} // namespace Clipboard

// One call of the shell as recorded in tests.
struct ShellCall {
    enum Kind { Open, Folder, Start } kind = Open;
    QString target; // document, folder, address or program
    QStringList arguments;
    QString workingFolder;
};

namespace ShellRecorder {
void Begin();
void End();
bool Active();
const QList<ShellCall> &Calls();
void ClearCalls();
// The next StartProgram calls fail as if the program could not be started.
void FailStarts(bool fail);
// The next OpenWithDesktop calls fail as if nothing could open the target (no browser).
void FailOpens(bool fail);
} // namespace ShellRecorder

} // namespace vb
