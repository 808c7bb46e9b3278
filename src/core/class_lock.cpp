// The class folder's lock file: QLockFile with the process check only, so that a lock stays
// for as long as its copy runs, however long a class is kept open.
#include "core/class_lock.h"

#include "core/class_tables.h"
#include "core/shared_values.h"
#include "platform/msgbox.h"
#include "platform/paths.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSysInfo>
#include <QLockFile>

#include <memory>

namespace QZ07_98 {

namespace {

// A lock file whose owner cannot be read after this long is left over, not being written.
constexpr qint64 UnreadableLockAgeMs = 10000;

struct HeldLock {
    QString folder; // the class folder's path, as the system names it
    std::unique_ptr<QLockFile> file;
};

HeldLock &Held()
{
    static HeldLock held;
    return held;
}

QString FolderKey()
{
    return QFileInfo(vb::ResolveExistingPath(vb::NormalPath(ClassFolderPath))).absoluteFilePath();
}

// Takes a lock that another process left behind in a state nobody can read (cut off by a crash):
// its owner cannot be checked, and it would keep the class closed for good.
bool TakeUnreadableLock(QLockFile &lock, const QString &path)
{
    qint64 pid = 0;
    QString host, app;
    if (lock.getLockInfo(&pid, &host, &app))
        return false;
    const QDateTime written = QFileInfo(path).lastModified();
    if (written.isValid() && qAbs(written.msecsTo(QDateTime::currentDateTime())) < UnreadableLockAgeMs)
        return false;
    return lock.removeStaleLockFile() && lock.tryLock(0);
}

void ReportClassOpenElsewhere(QLockFile &lock)
{
    qint64 pid = 0;
    QString host, app;
    lock.getLockInfo(&pid, &host, &app);
    const QString where = host.isEmpty() || host == QSysInfo::machineHostName()
                              ? QStringLiteral("on this computer")
                              : QStringLiteral("on the computer ") + host;
    vb::MsgBox(QStringLiteral("Sorry! The class ") + ClassCode + QStringLiteral(" is open in another copy of ") +
                   ProductName + u' ' + where + QStringLiteral(":") + QStringLiteral("\n\n") +
                   vb::ShownPath(ClassFolderPath) + QStringLiteral("\n\n") +
                   QStringLiteral("Close the class there first. Two copies that both save the class would "
                                  "replace each other's marks, so it is not opened here."),
               vb::vbExclamation, QStringLiteral("CLASS ALREADY OPEN"));
}

} // namespace

bool LockClassFolder()
{
    HeldLock &held = Held();
    const QString folder = FolderKey();
    if (held.file && held.folder == folder)
        return true;
    ReleaseClassLock();
    const QString path = folder + u'/' + QLatin1String(ClassLockFileName);
    auto lock = std::make_unique<QLockFile>(path);
    // The process check alone decides whether a lock is left over: a class stays open for hours.
    lock->setStaleLockTime(0);
    const bool locked = lock->tryLock(0);
    if (!locked && lock->error() != QLockFile::LockFailedError)
        return true;
    if (locked || TakeUnreadableLock(*lock, path)) {
        held.folder = folder;
        held.file = std::move(lock);
        return true;
    }
    ReportClassOpenElsewhere(*lock);
    return false;
}

void ReleaseClassLock()
{
    HeldLock &held = Held();
    held.file.reset(); // unlocks
    held.folder.clear();
}

} // namespace QZ07_98
