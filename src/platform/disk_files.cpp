// Reading and replacing whole files through the system's own calls, so that every failure of the
// disk is seen: a short write, a full disk, a size limit, a failed flush.
#include "platform/disk_files.h"

#include "platform/vberror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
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

bool IsLink(const QByteArray &name)
{
    struct stat st {};
    return ::lstat(name.constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

void CloseQuietly(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

} // namespace

QByteArray ReadWholeFile(const QString &path, qint64 limit)
{
    const QByteArray name = NativeName(path);
    // Not blocking, so that opening a FIFO returns at once; a regular file reads as usual.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        Raise(errno == ENOENT || errno == ENOTDIR ? errFileNotFound : errPathFileAccess);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        CloseQuietly(fd);
        Raise(errPathFileAccess);
    }
    if (!S_ISREG(st.st_mode)) {
        CloseQuietly(fd);
        Raise(S_ISDIR(st.st_mode) ? errFileNotFound : errPathFileAccess);
    }
    if (st.st_size > limit) {
        CloseQuietly(fd);
        Raise(errOutOfMemory);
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
            Raise(code == EIO ? errDeviceIO : errPathFileAccess);
        }
        if (n == 0)
            break;
        filled += n;
    }
    CloseQuietly(fd);
    if (filled > limit)
        Raise(errOutOfMemory);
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

int RemoveLeftOverReplacements(const QString &folder, qint64 before)
{
    // ".NAME.xxxx.new", xxxx the random 32-bit number ReplacementFile gives it, in base 36.
    static const QRegularExpression leftOver(QStringLiteral("^\\.(.+)\\.([0-9a-z]{1,7})\\.new$"));
    int removed = 0;
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const QRegularExpressionMatch m = leftOver.match(name);
        if (!m.hasMatch() || m.captured(2).toULongLong(nullptr, 36) > 0xFFFFFFFFull)
            continue;
        const QString path = folder + u'/' + name;
        struct stat st {};
        // A save only writes beside the file it replaces: a name whose file is not in the folder
        // is not a save's, but a file of the teacher's own.
        if (::lstat(NativeName(folder + u'/' + m.captured(1)).constData(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        // Only plain files that were last written before the time given; a link is left alone.
        if (::lstat(NativeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        const qint64 written = qint64(st.st_mtim.tv_sec) * 1000000000 + qint64(st.st_mtim.tv_nsec);
        if (written < before && ::unlink(NativeName(path).constData()) == 0)
            ++removed;
    }
    return removed;
}

ReplacementFile::ReplacementFile(const QString &path, Access access) : m_path(path)
{
    const QFileInfo info(path);
    if (!QFileInfo(info.absolutePath()).isDir())
        Raise(errPathNotFound);
    const QByteArray name = NativeName(path);
    struct stat old {};
    const bool exists = ::lstat(name.constData(), &old) == 0;
    // A link is never written through (nor replaced): it may lead to another file of the
    // class, or out of the data folder.
    if (exists && (S_ISLNK(old.st_mode) || S_ISDIR(old.st_mode)))
        Raise(errPathFileAccess);
    const mode_t createMode = access == OwnerOnly ? 0600 : (exists && S_ISREG(old.st_mode) ? 0600 : 0666);
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        m_tempPath = info.absolutePath() + QStringLiteral("/.") + info.fileName() + u'.' +
                     QString::number(QRandomGenerator::global()->generate(), 36) + QStringLiteral(".new");
        m_fd = ::open(NativeName(m_tempPath).constData(),
                      O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, createMode);
        if (m_fd < 0 && errno != EEXIST) {
            m_tempPath.clear();
            Raise(errno == ENOSPC || errno == EDQUOT ? errDiskFull : errPathFileAccess);
        }
    }
    if (m_fd < 0) {
        m_tempPath.clear();
        Raise(errPathFileAccess);
    }
    // A replaced file keeps its rights; it was created owner-only until then.
    if (access == Shared && exists && S_ISREG(old.st_mode))
        ::fchmod(m_fd, old.st_mode & 07777);
}

ReplacementFile::~ReplacementFile() { discard(); }

void ReplacementFile::discard()
{
    CloseQuietly(m_fd);
    m_fd = -1;
    if (!m_committed && !m_tempPath.isEmpty())
        ::unlink(NativeName(m_tempPath).constData());
    m_tempPath.clear();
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
    if (modified >= 0) {
        const struct timespec times[2] = {{0, UTIME_OMIT},
                                          {time_t(modified / 1000000000), long(modified % 1000000000)}};
        ::futimens(m_fd, times);
    }
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR)
        fail(WriteError(errno));
    if (expected) {
        bool same = false;
        try {
            same = ReadWholeFile(m_tempPath) == *expected;
        } catch (const VbError &) {
            same = false;
        }
        if (!same)
            fail(errDeviceIO);
    }
    const QByteArray name = NativeName(m_path);
    if (IsLink(name) || ::rename(NativeName(m_tempPath).constData(), name.constData()) != 0)
        fail(errPathFileAccess);
    m_committed = true;
    // The new name on the disk too; a folder that cannot be flushed changes nothing here.
    const int dir = ::open(NativeName(QFileInfo(m_path).absolutePath()).constData(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    m_tempPath.clear();
}

void ReplacementFile::cancel() { discard(); }

} // namespace vb
