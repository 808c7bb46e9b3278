// Reading and replacing whole files through the system's own calls, so that every failure of the
// disk is seen: a short write, a full disk, a size limit, a failed flush.
#include "platform/disk_files.h"

#include "platform/folder_handle.h"
#include "platform/vberror.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vb {
namespace {

QByteArray NativeName(const QString &path) { return QFile::encodeName(path); }

// The platform's error for a failed write or flush.
int WriteError(int code)
{
    switch (code) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return errDiskFull;
    case EIO:
        return errDeviceIO;
    default:
        return errPathFileAccess;
    }
}

void CloseQuietly(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

RefusedCalls refusedCalls;
std::function<void(int)> lookAgainHook;

} // namespace

void SetRefusedCalls(const RefusedCalls &calls) { refusedCalls = calls; }

const RefusedCalls &RefusedCallsNow() { return refusedCalls; }

LockProbe ProbeLock(int fd)
{
    int result = -1;
    if (refusedCalls.exclusiveLockForReading && (::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY)
        errno = EBADF;
    else
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    if (result == 0)
        return LockProbe::Got;
    // NFS grants an exclusive lock only on a file opened for writing; a shared one is refused by
    // another file's exclusive lock just as well.
    if (errno == EBADF && ::flock(fd, LOCK_SH | LOCK_NB) == 0)
        return LockProbe::Shared;
    return errno == EWOULDBLOCK ? LockProbe::HeldElsewhere : LockProbe::NoLocks;
}

FileNotRead::FileNotRead(int number, const QString &reason)
    : VbError(number, ErrorDescription(number)), m_reason(reason)
{
}

QString SystemReason(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

QString AccountName(unsigned uid)
{
    const struct passwd *account = ::getpwuid(uid_t(uid));
    return account && account->pw_name ? QString::fromLocal8Bit(account->pw_name)
                                       : QStringLiteral("number ") + QString::number(qint64(uid));
}

QString DescribeEntry(const QByteArray &nativeName, const struct stat &st)
{
    if (S_ISLNK(st.st_mode)) {
        char buf[PATH_MAX];
        const ssize_t n = ::readlink(nativeName.constData(), buf, sizeof buf - 1);
        const QString target = n > 0 ? QFile::decodeName(QByteArray(buf, n)) : QString();
        struct stat to {};
        if (::stat(nativeName.constData(), &to) != 0)
            return QStringLiteral("a symbolic link to ") + target + QStringLiteral(", which does not exist");
        return QStringLiteral("a symbolic link to ") + target;
    }
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("a FIFO (named pipe)");
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(st.st_mode))
        return QStringLiteral("a socket");
    return QStringLiteral("something that is not a file");
}

void SetLookAgainHook(std::function<void(int)> hook) { lookAgainHook = std::move(hook); }

void BeforeLookingAgain(int look)
{
    if (lookAgainHook)
        lookAgainHook(look);
}

NameLook LookAtName(const QString &path)
{
    NameLook look;
    const QByteArray name = NativeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0) {
        const int code = errno;
        look.kind = code == ENOENT || code == ENOTDIR ? NameLook::Nothing : NameLook::NotLooked;
        if (look.kind == NameLook::NotLooked)
            look.what = SystemReason(code);
        return look;
    }
    look.kind = S_ISREG(st.st_mode)   ? NameLook::PlainFile
                : S_ISLNK(st.st_mode) ? NameLook::Link
                                      : NameLook::NotAFile;
    if (look.kind != NameLook::PlainFile)
        look.what = DescribeEntry(name, st);
    struct stat to {};
    look.leadsNowhere = look.kind == NameLook::Link && ::stat(name.constData(), &to) != 0 &&
                        (errno == ENOENT || errno == ENOTDIR);
    look.owner = AccountName(unsigned(st.st_uid));
    return look;
}

QByteArray ReadWholeFile(const QString &path, qint64 limit)
{
    const QByteArray name = NativeName(path);
    // Not blocking, so that opening a FIFO returns at once; a regular file reads as usual.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int code = errno;
        throw FileNotRead(code == ENOENT || code == ENOTDIR ? errFileNotFound : errPathFileAccess,
                          SystemReason(code));
    }
    return ReadOpenedFile(fd, limit);
}

QByteArray ReadOpenedFile(int fd, qint64 limit)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int code = errno;
        CloseQuietly(fd);
        throw FileNotRead(errPathFileAccess, SystemReason(code));
    }
    if (!S_ISREG(st.st_mode)) {
        CloseQuietly(fd);
        // What it is: an open name is no link any more, so no name is needed to say it.
        throw FileNotRead(S_ISDIR(st.st_mode) ? errFileNotFound : errPathFileAccess, DescribeEntry({}, st));
    }
    if (st.st_size > limit) {
        CloseQuietly(fd);
        throw FileNotRead(errOutOfMemory, SystemReason(EFBIG));
    }
    QByteArray data;
    // One byte more than the file holds: its end is found without growing the buffer.
    data.resize(qsizetype(st.st_size) + 1);
    qint64 filled = 0;
    // The file may grow while it is read: read on to its end, but never past the limit.
    for (;;) {
        if (filled == data.size()) {
            if (filled > limit)
                break;
            data.resize(qsizetype(std::min<qint64>(limit + 1, std::max<qint64>(filled * 2, 4096))));
        }
        const ssize_t n = ::read(fd, data.data() + filled, size_t(data.size() - filled));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int code = errno;
            CloseQuietly(fd);
            throw FileNotRead(code == EIO ? errDeviceIO : errPathFileAccess, SystemReason(code));
        }
        if (n == 0)
            break;
        filled += n;
    }
    CloseQuietly(fd);
    if (filled > limit)
        throw FileNotRead(errOutOfMemory, SystemReason(EFBIG));
    data.resize(qsizetype(filled));
    return data;
}

FileStamp StampOf(const QString &path)
{
    struct stat st {};
    // A folder or device at the name is no file: a save there fails with its own error.
    if (::stat(NativeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    return {true, qint64(st.st_dev), qint64(st.st_ino), qint64(st.st_size),
            qint64(st.st_mtim.tv_sec) * 1000000000 + qint64(st.st_mtim.tv_nsec)};
}

QString ReplacementNameFor(const QString &name)
{
    return QStringLiteral(".") + name + QStringLiteral(".tessolin-") +
           QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')) +
           QStringLiteral(".new");
}

bool IsReplacementName(const QString &name)
{
    static const QRegularExpression mark(QStringLiteral("^\\..+\\.tessolin-[0-9a-f]{8}\\.new$"));
    return mark.match(name).hasMatch();
}

int RemoveLeftOverReplacements(const QString &folder, qint64 before)
{
    int removed = 0;
    try {
        const FolderHandle held(folder);
        for (const FolderEntry &entry : held.entries()) {
            if (entry.kind != EntryKind::File || !IsReplacementName(entry.name))
                continue;
            const FileStamp stamp = held.stampOf(entry.name);
            if (!stamp.exists || stamp.modified >= before)
                continue;
            const QByteArray name = NativeName(entry.name);
            const int fd = ::openat(held.fd(), name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0)
                continue;
            // A save that is still writing its new file holds it locked.
            const bool leftOver = ProbeLock(fd) != LockProbe::HeldElsewhere;
            if (leftOver && ::unlinkat(held.fd(), name.constData(), 0) == 0)
                ++removed;
            ::close(fd);
        }
    } catch (const VbError &) {
        // A folder that cannot be read has nothing to clear here.
    }
    return removed;
}

ReplacementFile::ReplacementFile(const QString &path, Access access) : m_path(path)
{
    const QFileInfo info(path);
    m_folderFd = ::open(NativeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folderFd < 0)
        Raise(errno == ENOENT || errno == ENOTDIR ? errPathNotFound : errPathFileAccess);
    m_name = NativeName(info.fileName());
    create(access);
}

ReplacementFile::ReplacementFile(const FolderHandle &folder, const QString &name, Access access)
    : ReplacementFile(folder, name, access, -1)
{
}

ReplacementFile::ReplacementFile(const FolderHandle &folder, const QString &name, unsigned rights)
    : ReplacementFile(folder, name, Shared, int(rights & 0666))
{
}

ReplacementFile::ReplacementFile(const FolderHandle &folder, const QString &name, Access access, int rights)
    : m_path(folder.pathOf(name))
{
    m_folderFd = ::fcntl(folder.fd(), F_DUPFD_CLOEXEC, 0);
    if (m_folderFd < 0)
        Raise(errPathFileAccess);
    m_name = NativeName(name);
    create(access, rights);
}

void ReplacementFile::create(Access access, int rights)
{
    struct stat old {};
    const bool exists = ::fstatat(m_folderFd, m_name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    // A link is never written through (nor replaced): it may lead to another file of the
    // class, or out of the data folder.
    if (exists && S_ISLNK(old.st_mode)) {
        discard();
        throw LinkRefused(m_path);
    }
    if (exists && S_ISDIR(old.st_mode)) {
        discard();
        Raise(errPathFileAccess);
    }
    // The file is created with no more rights than it ends with, so no one may open it meanwhile.
    const mode_t createMode = rights >= 0          ? mode_t(rights | 0600)
                              : access == OwnerOnly ? 0600
                                                    : (exists && S_ISREG(old.st_mode) ? 0600 : 0666);
    const QString fileName = QFile::decodeName(m_name);
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        m_tempName = NativeName(ReplacementNameFor(fileName));
        m_fd = ::openat(m_folderFd, m_tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                        createMode);
        if (m_fd < 0 && errno != EEXIST) {
            const int code = errno;
            m_tempName.clear();
            discard();
            Raise(code == ENOSPC || code == EDQUOT ? errDiskFull : errPathFileAccess);
        }
    }
    if (m_fd < 0) {
        m_tempName.clear();
        discard();
        Raise(errPathFileAccess);
    }
    // Held locked until it is in place or dropped: a copy clearing the leftovers of killed
    // saves leaves it alone. A file system without locks clears by age alone.
    m_holdFd = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
    if (m_holdFd >= 0)
        ::flock(m_holdFd, LOCK_EX | LOCK_NB);
    // A replaced file keeps its rights; it was created owner-only until then.
    if (rights < 0 && access == Shared && exists && S_ISREG(old.st_mode))
        ::fchmod(m_fd, old.st_mode & 07777);
    // A file-creation mask that takes the owner's rights does not make the file one that the
    // next save cannot replace; a drive that keeps no rights refuses or ignores this.
    struct stat made {};
    if (rights >= 0 && ::fstat(m_fd, &made) == 0 && (made.st_mode & 0600) != 0600)
        ::fchmod(m_fd, (made.st_mode & 0777) | 0600);
}

ReplacementFile::~ReplacementFile() { discard(); }

void ReplacementFile::discard()
{
    CloseQuietly(m_fd);
    m_fd = -1;
    if (!m_committed && !m_tempName.isEmpty() && m_folderFd >= 0)
        ::unlinkat(m_folderFd, m_tempName.constData(), 0);
    m_tempName.clear();
    CloseQuietly(m_holdFd);
    m_holdFd = -1;
    CloseQuietly(m_folderFd);
    m_folderFd = -1;
}

void ReplacementFile::fail(int error)
{
    discard();
    Raise(error);
}

void ReplacementFile::write(const char *data, qint64 size)
{
    if (m_fd < 0)
        Raise(errPathFileAccess);
    while (size > 0) {
        const ssize_t n = ::write(m_fd, data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        // A write that stores nothing without an error would loop forever: count it as full.
        if (n <= 0)
            fail(n < 0 ? WriteError(errno) : errDiskFull);
        data += n;
        size -= n;
    }
}

void ReplacementFile::commit() { finish(nullptr, -1); }

void ReplacementFile::commitChecked(const QByteArray &expected, qint64 modified)
{
    finish(&expected, modified);
}

void ReplacementFile::finish(const QByteArray *expected, qint64 modified)
{
    if (m_fd < 0)
        Raise(errPathFileAccess);
    // The data must be on the disk before the name points at it; a file system that cannot
    // flush (EINVAL) has nothing to flush.
    if (::fdatasync(m_fd) != 0 && errno != EINVAL && errno != EROFS)
        fail(WriteError(errno));
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR)
        fail(WriteError(errno));
    // Given once the file is closed, so that nothing the drive does at the close takes it back,
    // and with the access time (the present), as some FUSE drives (bindfs) take a modification
    // time given alone for the present time.
    if (modified >= 0) {
        const struct timespec times[2] = {{0, UTIME_NOW},
                                          {time_t(modified / 1000000000), long(modified % 1000000000)}};
        ::utimensat(m_folderFd, m_tempName.constData(), times, AT_SYMLINK_NOFOLLOW);
    }
    if (expected) {
        bool same = false;
        const int back = ::openat(m_folderFd, m_tempName.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (back >= 0) {
            try {
                same = ReadOpenedFile(back) == *expected;
            } catch (const VbError &) {
                same = false;
            }
        }
        if (!same)
            fail(errDeviceIO);
    }
    struct stat st {};
    if (::fstatat(m_folderFd, m_name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode)) {
        discard();
        throw LinkRefused(m_path);
    }
    if (::renameat(m_folderFd, m_tempName.constData(), m_folderFd, m_name.constData()) != 0)
        fail(errPathFileAccess);
    m_committed = true;
    // The new name on the disk too; a folder that cannot be flushed changes nothing here.
    ::fsync(m_folderFd);
    discard();
}

void ReplacementFile::cancel() { discard(); }

} // namespace vb
