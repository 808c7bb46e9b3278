#pragma once
// What the drive under a test's temporary folder keeps, for tests that run on whatever drive the
// temporary folder is on (a disk, tmpfs, a FUSE mount, NTFS through ntfs-3g): the rights of a
// file, and the modification time a file is given.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>

// Whether the drive under a folder keeps the rights a file and a folder are given: a FAT or an
// NTFS drive gives each the same rights, or refuses to change them.
inline bool DriveKeepsRights(const QString &folder)
{
    const auto rightsOf = [](const QString &path) {
        struct stat st {};
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0u;
    };
    const QString file = folder + QStringLiteral("/rights-probe");
    const QString sub = folder + QStringLiteral("/rights-probe-folder");
    QFile(file).open(QIODevice::WriteOnly);
    QDir().mkdir(sub);
    const bool keeps = ::chmod(QFile::encodeName(file).constData(), 0640) == 0 &&
                       ::chmod(QFile::encodeName(sub).constData(), 0710) == 0 && rightsOf(file) == 0640 &&
                       rightsOf(sub) == 0710;
    QFile::remove(file);
    QDir().rmdir(sub);
    return keeps;
}

// Gives the file at the path, written and closed before, the modification time (nanoseconds
// since the epoch) and returns the time the drive reports for it then (-1 when it refused): a
// drive keeps times to its own step only (NTFS 100 ns, FAT 2 s). The access time is given with
// it, as some FUSE drives drop a modification time given alone.
inline qint64 SetModifiedTime(const QString &path, qint64 modified)
{
    const timespec time = {time_t(modified / 1000000000), long(modified % 1000000000)};
    const timespec times[2] = {time, time};
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::utimensat(AT_FDCWD, name.constData(), times, 0) != 0 || ::stat(name.constData(), &st) != 0)
        return -1;
    return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

// The time `seconds` from now (nanoseconds since the epoch), in whole even seconds, which every
// drive keeps.
inline qint64 EvenSecondsFromNow(qint64 seconds)
{
    return (QDateTime::currentSecsSinceEpoch() + seconds) / 2 * 2 * 1000000000;
}
