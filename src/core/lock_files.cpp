// Lock files: taking one, judging one another process left, and giving one up. Every name is
// looked at with lstat and opened without following links and without blocking, and read only
// once fstat shows a plain file, so a FIFO, a device or a link planted at the name can neither
// hang nor feed a read without end.
#include "core/lock_files.h"

#include "platform/disk_files.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace QZ07_98 {
namespace {

int takeOverWait = 3000;
std::function<void()> staleLockRemovalPause;
constexpr int PollMs = 10;
// Larger than any lock file a copy writes; only this much of one is read.
constexpr qsizetype MaxLockBytes = 4096;

QByteArray NativeName(const QString &path) { return QFile::encodeName(path); }

void CloseQuietly(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

// The file name of the program a process runs, as QLockFile records it; empty when it cannot
// be read (another user's process, or no /proc).
QString ProcessProgram(qint64 pid)
{
    const QByteArray exe = "/proc/" + QByteArray::number(pid) + "/exe";
    char buf[PATH_MAX];
    const ssize_t n = ::readlink(exe.constData(), buf, sizeof buf - 1);
    if (n <= 0)
        return QString();
    QByteArray target(buf, n);
    const QByteArray deleted = " (deleted)"; // the program was replaced while it runs
    if (target.endsWith(deleted))
        target.chop(deleted.size());
    return QFileInfo(QFile::decodeName(target)).fileName();
}

// The process's name as the system keeps it for everyone to read: the first 15 characters of
// its program's file name.
QString ProcessShortName(qint64 pid)
{
    const QByteArray comm = "/proc/" + QByteArray::number(pid) + "/comm";
    const int fd = ::open(comm.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return QString();
    char buf[64];
    const ssize_t n = ::read(fd, buf, sizeof buf);
    CloseQuietly(fd);
    if (n <= 0)
        return QString();
    return QFile::decodeName(QByteArray(buf, n).trimmed());
}

QString OwnProgram()
{
    static const QString name = [] {
        const QString own = ProcessProgram(::getpid());
        return own.isEmpty() ? QFileInfo(QCoreApplication::applicationFilePath()).fileName() : own;
    }();
    return name;
}

enum class Process { Gone, Copy, OtherProgram };

// Whether a process of this computer is a running copy of this program. A process whose
// program cannot be read counts as a copy: no lock of a running copy is ever taken.
Process ProcessOnThisComputer(qint64 pid)
{
    if (pid <= 0 || pid > INT_MAX)
        return Process::Gone;
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return Process::Gone;
    const QString program = ProcessProgram(pid);
    if (!program.isEmpty())
        return program == OwnProgram() ? Process::Copy : Process::OtherProgram;
    const QString shortName = ProcessShortName(pid);
    if (!shortName.isEmpty())
        return shortName == OwnProgram().left(15) ? Process::Copy : Process::OtherProgram;
    return Process::Copy;
}

// The lines QLockFile writes: process, program, computer name, machine id, boot id.
QByteArray OwnLockContents()
{
    return QByteArray::number(qint64(::getpid())) + '\n' + OwnProgram().toUtf8() + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
           QSysInfo::bootUniqueId() + '\n';
}

qint64 ModifiedMs(const struct stat &st)
{
    return qint64(st.st_mtim.tv_sec) * 1000 + qint64(st.st_mtim.tv_nsec) / 1000000;
}

QByteArray Identity(const struct stat &st, const QByteArray &contents)
{
    return QByteArray::number(qint64(st.st_dev)) + ':' + QByteArray::number(qint64(st.st_ino)) + ':' +
           QByteArray::number(qint64(st.st_size)) + ':' + QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.' +
           QByteArray::number(qint64(st.st_mtim.tv_nsec)) + ':' + contents;
}

} // namespace

int LockTakeOverWaitMs() { return takeOverWait; }
void SetLockTakeOverWaitMs(int ms) { takeOverWait = ms; }
void SetStaleLockRemovalPause(std::function<void()> pause) { staleLockRemovalPause = std::move(pause); }

LockFile::LockFile(const QString &path, qint64 otherComputerMs) : m_path(path), m_otherComputerMs(otherComputerMs) {}

LockFile::~LockFile() { release(); }

LockFile::Result LockFile::take(int heldWaitMs)
{
    QElapsedTimer waited;
    waited.start();
    // However the other processes change the lock meanwhile, the attempt ends.
    const qint64 limit = qint64(heldWaitMs) + takeOverWait + 1000;
    for (;;) {
        switch (tryOnce()) {
        case Seen::Taken:
            return Result::Taken;
        case Seen::NotAFile:
            return Result::NotAFile;
        case Seen::CannotMake:
            return Result::CannotMake;
        case Seen::Unreadable:
            return Result::Unreadable;
        case Seen::LeftBehind:
            return Result::LeftBehind;
        case Seen::Stale:
            if (waited.elapsed() >= limit)
                return Result::Held;
            continue; // removed: the lock is tried again at once
        case Seen::Held:
            if (waited.elapsed() >= heldWaitMs)
                return Result::Held;
            break;
        case Seen::WaitsForTakeOver:
            if (waited.elapsed() >= limit)
                return Result::Held;
            break;
        }
        QThread::msleep(PollMs);
    }
}

QString LockFileTimeShown(const LockFile &lock)
{
    return lock.fileTime().toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

void LockFile::release()
{
    if (m_fd < 0)
        return;
    // The name is removed only while it is still this copy's file.
    struct stat mine {}, named {};
    const QByteArray name = NativeName(m_path);
    if (::fstat(m_fd, &mine) == 0 && ::lstat(name.constData(), &named) == 0 && mine.st_dev == named.st_dev &&
        mine.st_ino == named.st_ino)
        ::unlink(name.constData());
    CloseQuietly(m_fd); // gives the flock up
    m_fd = -1;
}

LockFile::Seen LockFile::tryOnce()
{
    const QByteArray name = NativeName(m_path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY,
                          0666);
    if (fd < 0) {
        const int code = errno;
        if (code != EEXIST) {
            m_what = vb::SystemReason(code);
            return Seen::CannotMake;
        }
        return judgeExisting();
    }
    // Held from its first moment: a copy that finds it still empty sees it is being written.
    (void)::flock(fd, LOCK_EX | LOCK_NB);
    // The owner's lines only name the holder: a lock whose lines could not be written (a full
    // disk) is held all the same, and the save itself meets the disk's failure.
    const QByteArray contents = OwnLockContents();
    qsizetype done = 0;
    while (done < contents.size()) {
        const ssize_t n = ::write(fd, contents.constData() + done, size_t(contents.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    m_fd = fd;
    m_watched.clear();
    return Seen::Taken;
}

LockFile::Seen LockFile::judgeExisting()
{
    const QByteArray name = NativeName(m_path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0) {
        if (errno == ENOENT)
            return Seen::Stale; // gone meanwhile: tried again at once
        m_what = vb::SystemReason(errno);
        return Seen::CannotMake;
    }
    if (!S_ISREG(st.st_mode)) {
        m_what = vb::DescribeEntry(name, st);
        return Seen::NotAFile;
    }
    // Opened for writing where this account may (nothing is written to it): a drive that gives
    // a file opened for reading a shared lock only (NFS) gives this one an exclusive lock.
    int fd = ::open(name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0 && errno != ENOENT && errno != ELOOP)
        fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // Replaced or removed between the two looks: looked at again. A lock that cannot be
        // read names no owner and cannot be flocked, so nothing tells whether a copy holds it:
        // waiting would never end it.
        if (errno == ENOENT || errno == ELOOP)
            return Seen::Stale;
        m_what = vb::SystemReason(errno);
        m_fileOwner = vb::AccountName(unsigned(st.st_uid));
        return Seen::Unreadable;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        m_what = vb::DescribeEntry(name, st);
        CloseQuietly(fd);
        return Seen::NotAFile;
    }
    QByteArray contents(MaxLockBytes, '\0');
    qsizetype filled = 0;
    while (filled < contents.size()) {
        const ssize_t n = ::read(fd, contents.data() + filled, size_t(contents.size() - filled));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        filled += n;
    }
    contents.truncate(filled);

    const QList<QByteArray> lines = contents.split('\n');
    bool pidOk = false;
    const qint64 pid = lines.value(0).trimmed().toLongLong(&pidOk);
    pidOk = pidOk && pid > 0 && lines.size() > 1;
    const QByteArray host = lines.value(2), machine = lines.value(3), boot = lines.value(4);
    const QByteArray ownMachine = QSysInfo::machineUniqueId();
    m_pid = pidOk ? pid : 0;
    m_host = QString::fromUtf8(host);
    m_thisComputer = !machine.isEmpty() && !ownMachine.isEmpty()
                         ? machine == ownMachine
                         : host.isEmpty() || QString::fromUtf8(host) == QSysInfo::machineHostName();

    // A process that holds the file's flock is alive and holds the lock, whatever the file says.
    const vb::LockProbe probe = vb::ProbeLock(fd);
    const bool flocked = probe == vb::LockProbe::Got || probe == vb::LockProbe::Shared;
    if (probe == vb::LockProbe::HeldElsewhere) {
        CloseQuietly(fd);
        return Seen::Held;
    }

    // Why no copy can hold the lock any more, if none can.
    Gone gone = Gone::No;
    if (!pidOk) {
        gone = Gone::NamesNoCopy; // empty, cut off or not a lock: nobody can be named
    } else if (m_thisComputer) {
        const QByteArray ownBoot = QSysInfo::bootUniqueId();
        if (!boot.isEmpty() && !ownBoot.isEmpty() && boot != ownBoot)
            gone = Gone::BeforeRestart;
        else if (flocked && pid == qint64(::getpid()))
            gone = Gone::Ended; // an earlier process of this number: this one holds no such lock
        else if (const Process process = ProcessOnThisComputer(pid); process != Process::Copy)
            gone = process == Process::Gone ? Gone::Ended : Gone::OtherProgram;
    } else if (m_otherComputerMs > 0) {
        if (qAbs(QDateTime::currentMSecsSinceEpoch() - ModifiedMs(st)) > m_otherComputerMs)
            gone = Gone::TooOld;
    }
    // A lock that names no copy, or a process that is another program, is taken over only once
    // it has stayed as it is for LockTakeOverWaitMs.
    const bool waitForTakeOver = gone == Gone::NamesNoCopy || gone == Gone::OtherProgram;
    bool stale = gone != Gone::No;

    if (waitForTakeOver) {
        const QByteArray identity = Identity(st, contents);
        if (identity != m_watched) {
            m_watched = identity;
            m_watchedSince.start();
        }
        const qint64 age = QDateTime::currentMSecsSinceEpoch() - ModifiedMs(st);
        stale = (age >= takeOverWait) || m_watchedSince.elapsed() >= takeOverWait;
        if (!stale) {
            CloseQuietly(fd);
            return Seen::WaitsForTakeOver;
        }
    }
    if (!stale) {
        CloseQuietly(fd);
        return Seen::Held;
    }
    // A stale lock is removed only under this copy's exclusive lock on it, so that no other copy
    // judges it stale, removes it and takes the lock meanwhile. Under a shared lock another copy
    // that met it at the same moment may hold one too: no copy removes it.
    if (probe == vb::LockProbe::Shared) {
        CloseQuietly(fd);
        return leftBehind(st, gone);
    }
    if (!removeStale(fd)) {
        m_what = vb::SystemReason(errno);
        CloseQuietly(fd);
        return Seen::CannotMake;
    }
    CloseQuietly(fd);
    return Seen::Stale;
}

// A stale lock this copy may hold only shared. Where nothing can be removed or made in its
// folder anyway (a folder this account may not write to, a read-only drive), no copy can make
// a lock there: the caller goes on as where no lock can be made. Elsewhere the file is named
// for the teacher to remove.
LockFile::Seen LockFile::leftBehind(const struct stat &st, Gone gone)
{
    const QByteArray folder = NativeName(QFileInfo(m_path).absolutePath());
    if (::faccessat(AT_FDCWD, folder.constData(), W_OK, AT_EACCESS) != 0 &&
        (errno == EACCES || errno == EPERM || errno == EROFS)) {
        m_what = vb::SystemReason(errno);
        return Seen::CannotMake;
    }
    m_fileOwner = vb::AccountName(unsigned(st.st_uid));
    m_fileTime = QDateTime::fromMSecsSinceEpoch(ModifiedMs(st));
    m_gone = gone;
    return Seen::LeftBehind;
}

QString LockFile::leftBy() const
{
    const QString process = QStringLiteral("process ") + QString::number(m_pid);
    switch (m_gone) {
    case Gone::NamesNoCopy:
        return QStringLiteral("it is empty or cut off, so it names no copy, and no copy has written it since");
    case Gone::BeforeRestart:
        return process + QStringLiteral(" on this computer, which ran before this computer last started");
    case Gone::Ended:
        return process + QStringLiteral(" on this computer, which has ended");
    case Gone::OtherProgram:
        return process + QStringLiteral(" on this computer, which has ended: that number is another program's now");
    case Gone::TooOld:
        return process + QStringLiteral(" on the computer ") + m_host +
               QStringLiteral(", which would have given it up long since: it is older than ") +
               QString::number(m_otherComputerMs / 1000) + QStringLiteral(" seconds");
    case Gone::No:
        break;
    }
    return QString();
}

// Removes the lock file open at fd, while this process holds its exclusive flock (or the drive
// keeps no locks), when it is still the file of the lock's name (another copy may have taken the
// lock over meanwhile). No other copy can remove that name or take its place between the look
// and the removal: either needs the same exclusive lock first.
bool LockFile::removeStale(int fd)
{
    const QByteArray name = NativeName(m_path);
    struct stat open {}, named {};
    if (::fstat(fd, &open) != 0)
        return false;
    if (::lstat(name.constData(), &named) != 0)
        return errno == ENOENT;
    if (open.st_dev != named.st_dev || open.st_ino != named.st_ino)
        return true;
    if (staleLockRemovalPause)
        staleLockRemovalPause();
    return ::unlink(name.constData()) == 0 || errno == ENOENT;
}

} // namespace QZ07_98
