// The class folder's lock file: a lock stays for as long as its copy runs, however long a class
// is kept open.
#include "core/class_lock.h"

#include "core/class_tables.h"
#include "core/lock_files.h"
#include "core/shared_values.h"
#include "platform/msgbox.h"
#include "platform/paths.h"

#include <QFileInfo>

#include <memory>

namespace QZ07_98 {

namespace {

// The one lock this copy holds. folder is the key that a later LockClassFolder compares to decide
// whether the lock is already the right one, and file is null whenever no lock is held, since only
// a Taken result fills both.
struct HeldLock {
    QString folder; // the class folder's path, as the system names it
    std::unique_ptr<LockFile> file;
};

// Kept as a function-local static, so the single HeldLock exists from the first call on and both
// public functions see the same one.
HeldLock &Held()
{
    static HeldLock held;
    return held;
}

// The folder's key is ClassFolderPath normalised, resolved and made absolute. The same text is
// compared with held.folder and put in front of the lock file's name, so the check and the lock
// always name one folder.
QString FolderKey()
{
    return QFileInfo(vb::ResolveExistingPath(vb::NormalPath(ClassFolderPath))).absoluteFilePath();
}

void ReportClassOpenElsewhere(const LockFile &lock)
{
    QString where;
    // The place stays empty when the lock names no owner process (pid 0 or less). Otherwise an
    // empty computer name counts as this computer, so the box never reads "on the computer" with
    // nothing after it.
    if (lock.ownerPid() > 0)
        where = lock.ownerOnThisComputer() || lock.ownerComputer().isEmpty()
                    ? QStringLiteral(" on this computer")
                    : QStringLiteral(" on the computer ") + lock.ownerComputer();
    vb::MsgBox(QStringLiteral("Sorry! The class ") + ClassCode + QStringLiteral(" is open in another copy of ") +
                   ProductName + where + QStringLiteral(":") + QStringLiteral("\n\n") +
                   vb::ShownPath(ClassFolderPath) + QStringLiteral("\n\n") +
                   QStringLiteral("Close the class there first. Two copies that both save the class would "
                                  "replace each other's marks, so it is not opened here."),
               vb::vbExclamation, QStringLiteral("CLASS ALREADY OPEN"));
}

void ReportLockNotAFile(const LockFile &lock)
{
    vb::MsgBox(QStringLiteral("The class ") + ClassCode + QStringLiteral(" is not opened: its lock file") +
                   QStringLiteral("\n\n") + vb::ShownPath(lock.path()) + QStringLiteral("\n\n") +
                   QStringLiteral("is ") + lock.whatIsThere() +
                   QStringLiteral(", not a file. While a class is open, ") + ProductName +
                   QStringLiteral(" keeps a plain file of that name in its folder so that no other copy opens it "
                                  "too; with something else there it cannot tell whether the class is open "
                                  "elsewhere.") +
                   QStringLiteral("\n\n") + QStringLiteral("Delete it, then open the class again."),
               vb::vbExclamation, QStringLiteral("CLASS NOT OPENED"));
}

void ReportLockUnreadable(const LockFile &lock)
{
    vb::MsgBox(QStringLiteral("The class ") + ClassCode + QStringLiteral(" is not opened: its lock file") +
                   QStringLiteral("\n\n") + vb::ShownPath(lock.path()) + QStringLiteral("\n\n") +
                   QStringLiteral("cannot be read (") + lock.whatIsThere() +
                   QStringLiteral("): it belongs to the account ") + lock.fileOwner() + QStringLiteral(". While a class is open, ") +
                   ProductName +
                   QStringLiteral(" keeps that file in its folder so that no other copy opens it too; with a lock file "
                                  "it cannot read it cannot tell whether the class is open elsewhere.") +
                   QStringLiteral("\n\n") +
                   QStringLiteral("If the class is open in a copy of ") + ProductName +
                   QStringLiteral(" under that account, close it there. Otherwise the lock file was left behind: "
                                  "Delete it, then open the class again."),
               vb::vbExclamation, QStringLiteral("CLASS NOT OPENED"));
}

// Shown for the LeftBehind result: the lock is reported with its owner account and last write
// time, and this code leaves the file where it is.
void ReportLockLeftBehind(const LockFile &lock)
{
    vb::MsgBox(QStringLiteral("The class ") + ClassCode + QStringLiteral(" is not opened: its lock file") +
                   QStringLiteral("\n\n") + vb::ShownPath(lock.path()) + QStringLiteral("\n\n") +
                   QStringLiteral("was left by a copy of ") + ProductName + QStringLiteral(" that no longer runs (") +
                   lock.leftBy() + QStringLiteral("). It was last written on ") + LockFileTimeShown(lock) +
                   QStringLiteral(" and belongs to the account ") + lock.fileOwner() + QStringLiteral(".") +
                   QStringLiteral("\n\n") +
                   QStringLiteral("This drive lets your account hold that file only shared, so it is not removed "
                                  "here: another copy could be taking it over at the same moment.") +
                   QStringLiteral("\n\n") + QStringLiteral("If no copy of ") + ProductName +
                   QStringLiteral(" has the class open, delete the file, then open the class again."),
               vb::vbExclamation, QStringLiteral("CLASS NOT OPENED"));
}

} // namespace

bool LockClassFolder()
{
    HeldLock &held = Held();
    const QString folder = FolderKey();
    // When this copy already holds the lock of the same folder there is nothing to take again, and
    // the lock is left untouched.
    if (held.file && held.folder == folder)
        return true;
    // The old lock is dropped before the new one is taken, so every path below that returns false
    // leaves this copy holding no lock at all.
    ReleaseClassLock();
    // A lock of another computer holds for as long as it is there: a class stays open for hours.
    auto lock = std::make_unique<LockFile>(folder + u'/' + QLatin1String(ClassLockFileName), 0);
    // Only Taken keeps the LockFile; in every other case lock is destroyed when the function
    // returns.
    switch (lock->take(0)) {
    case LockFile::Result::Taken:
        held.folder = folder;
        held.file = std::move(lock);
        return true;
    case LockFile::Result::CannotMake:
        // No lock could be made, so held stays empty and the next call tries again instead of
        // matching a remembered folder.
        return true;
    case LockFile::Result::Held:
        ReportClassOpenElsewhere(*lock);
        return false;
    case LockFile::Result::NotAFile:
        ReportLockNotAFile(*lock);
        return false;
    case LockFile::Result::Unreadable:
        ReportLockUnreadable(*lock);
        return false;
    case LockFile::Result::LeftBehind:
        ReportLockLeftBehind(*lock);
        return false;
    }
    // Reached only for a result outside the listed cases, and it opens nothing.
    return false;
}

// With nothing held the reset does nothing, so this may be called whether or not a class is open.
void ReleaseClassLock()
{
    HeldLock &held = Held();
    held.file.reset(); // unlocks
    held.folder.clear();
}

} // namespace QZ07_98
