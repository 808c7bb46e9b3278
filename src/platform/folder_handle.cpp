// Folders held open by a descriptor, and the names in them reached through the *at calls with
// links never followed.
#include "platform/folder_handle.h"

#include "platform/paths.h"

#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vb {
namespace {

QByteArray NativeName(const QString &name) { return QFile::encodeName(name); }

constexpr int FolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

EntryKind KindOfMode(mode_t mode)
{
    if (S_ISREG(mode))
        return EntryKind::File;
    if (S_ISDIR(mode))
        return EntryKind::Folder;
    if (S_ISLNK(mode))
        return EntryKind::Link;
    return EntryKind::Other;
}

} // namespace

LinkRefused::LinkRefused(const QString &path) : VbError(errPathFileAccess, ErrorDescription(errPathFileAccess)), m_path(path)
{
}

FolderHandle::FolderHandle(const QString &path) : m_path(NormalPath(path))
{
    m_fd = ::open(NativeName(m_path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0)
        Raise(errno == ENOENT || errno == ENOTDIR ? errPathNotFound : errPathFileAccess);
}

FolderHandle::FolderHandle(int fd, const QString &path) : m_fd(fd), m_path(path) {}

FolderHandle::~FolderHandle()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

FolderHandle::FolderHandle(FolderHandle &&other) noexcept : m_fd(other.m_fd), m_path(std::move(other.m_path))
{
    other.m_fd = -1;
}

FolderHandle &FolderHandle::operator=(FolderHandle &&other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = other.m_fd;
        m_path = std::move(other.m_path);
        other.m_fd = -1;
    }
    return *this;
}

QString FolderHandle::pathOf(const QString &name) const
{
    return m_path.endsWith(u'/') ? m_path + name : m_path + u'/' + name;
}

EntryKind FolderHandle::kindOf(const QString &name) const
{
    struct stat st {};
    if (::fstatat(m_fd, NativeName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return EntryKind::None;
    return KindOfMode(st.st_mode);
}

QList<FolderEntry> FolderHandle::entries() const
{
    // The listing reads through its own descriptor, so this handle's stays as it was.
    const int listFd = ::openat(m_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0)
        Raise(errPathFileAccess);
    DIR *dir = ::fdopendir(listFd);
    if (!dir) {
        ::close(listFd);
        Raise(errPathFileAccess);
    }
    QList<FolderEntry> list;
    while (const dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        if (qstrcmp(name, ".") == 0 || qstrcmp(name, "..") == 0)
            continue;
        struct stat st {};
        const EntryKind kind = ::fstatat(m_fd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 ? KindOfMode(st.st_mode)
                                                                                   : EntryKind::None;
        if (kind != EntryKind::None)
            list.append({QFile::decodeName(name), kind});
    }
    ::closedir(dir);
    return list;
}

FileStamp FolderHandle::stampOf(const QString &name) const
{
    struct stat st {};
    if (::fstatat(m_fd, NativeName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
        return {};
    return {true, qint64(st.st_dev), qint64(st.st_ino), qint64(st.st_size),
            qint64(st.st_mtim.tv_sec) * 1000000000 + qint64(st.st_mtim.tv_nsec)};
}

unsigned FolderHandle::rights() const
{
    struct stat st {};
    return ::fstat(m_fd, &st) == 0 ? unsigned(st.st_mode & 07777) : 0u;
}

unsigned FolderHandle::rightsOf(const QString &name) const
{
    struct stat st {};
    if (::fstatat(m_fd, NativeName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISLNK(st.st_mode))
        return 0;
    return unsigned(st.st_mode & 07777);
}

bool FolderHandle::isSameFolder(const FolderHandle &other) const
{
    struct stat a {}, b {};
    return ::fstat(m_fd, &a) == 0 && ::fstat(other.m_fd, &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool FolderHandle::holds(const QString &name, const FolderHandle &held) const
{
    struct stat there {}, folder {};
    return ::fstatat(m_fd, NativeName(name).constData(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISDIR(there.st_mode) && ::fstat(held.m_fd, &folder) == 0 && there.st_dev == folder.st_dev &&
           there.st_ino == folder.st_ino;
}

FolderHandle FolderHandle::folder(const QString &name) const
{
    const int fd = ::openat(m_fd, NativeName(name).constData(), FolderFlags);
    if (fd < 0) {
        const int code = errno;
        if (code == ELOOP || (code == ENOTDIR && kindOf(name) == EntryKind::Link))
            throw LinkRefused(pathOf(name));
        Raise(code == ENOENT || code == ENOTDIR ? errPathNotFound : errPathFileAccess);
    }
    return FolderHandle(fd, pathOf(name));
}

bool FolderHandle::makeFolder(const QString &name) const
{
    if (::mkdirat(m_fd, NativeName(name).constData(), 0777) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    Raise(errno == ENOSPC || errno == EDQUOT ? errDiskFull : errPathFileAccess);
}

void FolderHandle::removeAllInside() const
{
    for (const FolderEntry &entry : entries()) {
        const QByteArray name = NativeName(entry.name);
        if (entry.kind == EntryKind::Folder) {
            const int fd = ::openat(m_fd, name.constData(), FolderFlags);
            // A folder swapped for a link since it was listed is removed as the link it is.
            if (fd < 0) {
                if (::unlinkat(m_fd, name.constData(), 0) != 0)
                    Raise(errPathFileAccess);
                continue;
            }
            FolderHandle(fd, pathOf(entry.name)).removeAllInside();
            if (::unlinkat(m_fd, name.constData(), AT_REMOVEDIR) != 0)
                Raise(errPathFileAccess);
        } else if (::unlinkat(m_fd, name.constData(), 0) != 0 && errno != ENOENT) {
            Raise(errPathFileAccess);
        }
    }
}

void FolderHandle::removeTree(const QString &name) const
{
    const QByteArray native = NativeName(name);
    switch (kindOf(name)) {
    case EntryKind::None:
        return;
    case EntryKind::Link:
        throw LinkRefused(pathOf(name));
    case EntryKind::Folder:
        folder(name).removeAllInside();
        if (::unlinkat(m_fd, native.constData(), AT_REMOVEDIR) != 0) {
            if (kindOf(name) == EntryKind::Link)
                throw LinkRefused(pathOf(name));
            Raise(errPathFileAccess);
        }
        return;
    default:
        if (::unlinkat(m_fd, native.constData(), 0) != 0 && errno != ENOENT)
            Raise(errPathFileAccess);
    }
}

void FolderHandle::move(const QString &name, const FolderHandle &to, const QString &newName) const
{
    // Never over anything at the new name: a link put there is not replaced, nor a folder.
    if (::renameat2(m_fd, NativeName(name).constData(), to.m_fd, NativeName(newName).constData(),
                    RENAME_NOREPLACE) != 0) {
        if (errno == EEXIST && to.kindOf(newName) == EntryKind::Link)
            throw LinkRefused(to.pathOf(newName));
        Raise(errPathFileAccess);
    }
}

QByteArray FolderHandle::readFile(const QString &name, qint64 limit) const
{
    const int fd =
        ::openat(m_fd, NativeName(name).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP)
            throw LinkRefused(pathOf(name));
        Raise(errno == ENOENT || errno == ENOTDIR ? errFileNotFound : errPathFileAccess);
    }
    return ReadOpenedFile(fd, limit);
}

void FolderHandle::writeFile(const QString &name, const QByteArray &bytes, bool ownerOnly, qint64 modified) const
{
    ReplacementFile out(*this, name, ownerOnly ? ReplacementFile::OwnerOnly : ReplacementFile::Shared);
    out.write(bytes);
    out.commitChecked(bytes, modified);
}

} // namespace vb
