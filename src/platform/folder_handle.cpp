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

#include <vector>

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

// Removes an entry as unlinkat does, unless tests made its name one that cannot be removed.
int RemoveEntry(int folderFd, const QByteArray &name, int flags)
{
    const QByteArray &refused = RefusedCallsNow().unremovableName;
    if (!refused.isEmpty() && name == refused) {
        errno = EACCES;
        return -1;
    }
    return ::unlinkat(folderFd, name.constData(), flags);
}

// Looks at a folder open at fd, as fstat does, unless tests made its name one that cannot be
// looked at.
int LookAtFolder(int fd, const QByteArray &name, struct stat &st)
{
    const QByteArray &refused = RefusedCallsNow().unstatableFolderName;
    if (!refused.isEmpty() && name == refused) {
        errno = EIO;
        return -1;
    }
    return ::fstat(fd, &st);
}

int RemovalError(int code) { return code == EACCES || code == EPERM ? errPermissionDenied : errPathFileAccess; }

void CloseHeldFolder(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

// Empties a folder without recursion and with a bounded number of folders open, however deep
// its tree. The folders on the way down are known by their names; the deepest ones are held
// open, and a few higher up at a spacing that doubles as the tree gets deeper. A folder needed
// again that is no longer open is reopened name by name from the nearest one still open, links
// never followed, and must be the very folder it was, so that a tree moved or swapped meanwhile
// is never walked into (going up by ".." would follow such a move out of the tree). No path is
// ever built, so a tree deeper than the longest path the system takes is removed all the same.
class TreeEmptier {
public:
    explicit TreeEmptier(int topFd)
    {
        Level top;
        top.fd = topFd;
        m_levels.push_back(std::move(top));
    }
    ~TreeEmptier()
    {
        for (size_t i = 1; i < m_levels.size(); ++i)
            CloseHeldFolder(m_levels[i].fd);
    }
    TreeEmptier(const TreeEmptier &) = delete;
    TreeEmptier &operator=(const TreeEmptier &) = delete;

    // 0 once everything inside the top folder is removed, else the system's error of the first
    // entry that could not be; what was removed before it stays removed.
    int run()
    {
        for (;;) {
            const size_t depth = m_levels.size() - 1;
            if (!m_levels[depth].listed) {
                if (const int code = listAndRemoveFiles(m_levels[depth]))
                    return code;
            }
            if (!m_levels[depth].folders.isEmpty()) {
                const QByteArray name = m_levels[depth].folders.takeLast();
                const int parent = m_levels[depth].fd;
                const int fd = ::openat(parent, name.constData(), FolderFlags);
                if (fd < 0) {
                    const int code = errno;
                    if (code == ENOENT)
                        continue;
                    // A folder swapped for a link or a file since it was listed is removed as
                    // what it is.
                    if (code == ELOOP || code == ENOTDIR) {
                        if (RemoveEntry(parent, name, 0) != 0 && errno != ENOENT)
                            return errno;
                        continue;
                    }
                    return code;
                }
                // Held by its level from here on, so that every way out closes it.
                Level child;
                child.name = name;
                child.fd = fd;
                m_levels.push_back(std::move(child));
                if (!identify(m_levels.back()))
                    return errno;
                if (depth + 1 >= HeldDeepest)
                    leftTheDeepest(depth + 1 - HeldDeepest);
                continue;
            }
            if (depth == 0)
                return 0;
            // All it held is removed: the folder itself goes, from the folder above it.
            const QByteArray name = m_levels[depth].name;
            drop(depth);
            m_levels.pop_back();
            if (const int code = reopen(depth - 1))
                return code;
            if (RemoveEntry(m_levels[depth - 1].fd, name, AT_REMOVEDIR) != 0 && errno != ENOENT)
                return errno;
        }
    }

private:
    static constexpr size_t HeldDeepest = 32; // the folders nearest the one being emptied
    static constexpr size_t HeldHigher = 32;  // the folders held higher up, evenly spaced

    struct Level {
        QByteArray name; // in the folder above
        int fd = -1;     // -1 while it is not held open
        dev_t device = 0;
        ino_t inode = 0;
        bool listed = false;
        bool higher = false;        // held as one of the folders higher up
        QList<QByteArray> folders;  // the folders in it still to remove
    };

    static bool identify(Level &level)
    {
        struct stat st {};
        if (LookAtFolder(level.fd, level.name, st) != 0)
            return false;
        level.device = st.st_dev;
        level.inode = st.st_ino;
        return true;
    }

    void drop(size_t i)
    {
        Level &level = m_levels[i];
        CloseHeldFolder(level.fd);
        level.fd = -1;
        if (level.higher) {
            level.higher = false;
            --m_higher;
        }
    }

    // Level i is no longer among the deepest held: it stays open when it falls on the spacing of
    // the folders held higher up. Past their number the spacing doubles, and every other one
    // of them is closed.
    void leftTheDeepest(size_t i)
    {
        Level &level = m_levels[i];
        if (i == 0 || level.fd < 0 || level.higher)
            return;
        if (i % m_spacing != 0) {
            drop(i);
            return;
        }
        level.higher = true;
        if (++m_higher <= HeldHigher)
            return;
        m_spacing *= 2;
        for (size_t j = 1; j < m_levels.size(); ++j) {
            if (m_levels[j].higher && j % m_spacing != 0)
                drop(j);
        }
    }

    // Opens level i again, name by name from the nearest level above it that is open.
    int reopen(size_t i)
    {
        if (m_levels[i].fd >= 0)
            return 0;
        size_t open = i;
        while (m_levels[open].fd < 0)
            --open; // the top is always open
        for (size_t j = open + 1; j <= i; ++j) {
            Level &level = m_levels[j];
            level.fd = ::openat(m_levels[j - 1].fd, level.name.constData(), FolderFlags);
            if (level.fd < 0)
                return errno;
            struct stat st {};
            if (LookAtFolder(level.fd, level.name, st) != 0)
                return errno;
            if (st.st_dev != level.device || st.st_ino != level.inode)
                return ESTALE; // moved or swapped since it was entered
            if (j - 1 > open && i - (j - 1) >= HeldDeepest)
                leftTheDeepest(j - 1);
        }
        return 0;
    }

    // Lists the folder, removes every entry in it that is not a folder, and keeps the names of
    // the folders to be removed next.
    static int listAndRemoveFiles(Level &level)
    {
        const int listFd = ::openat(level.fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (listFd < 0)
            return errno;
        DIR *dir = ::fdopendir(listFd);
        if (!dir) {
            const int code = errno;
            ::close(listFd);
            return code;
        }
        QList<QByteArray> others;
        for (;;) {
            errno = 0;
            const dirent *entry = ::readdir(dir);
            if (!entry) {
                const int code = errno;
                ::closedir(dir);
                if (code != 0)
                    return code;
                break;
            }
            const char *name = entry->d_name;
            if (qstrcmp(name, ".") == 0 || qstrcmp(name, "..") == 0)
                continue;
            struct stat st {};
            if (::fstatat(level.fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
                continue; // gone meanwhile
            (S_ISDIR(st.st_mode) ? level.folders : others).append(QByteArray(name));
        }
        for (const QByteArray &name : others) {
            if (RemoveEntry(level.fd, name, 0) != 0 && errno != ENOENT)
                return errno;
        }
        level.listed = true;
        return 0;
    }

    std::vector<Level> m_levels; // from the top folder (not owned) down to the one being emptied
    size_t m_spacing = HeldDeepest;
    size_t m_higher = 0;
};

} // namespace

TreeNotRemoved::TreeNotRemoved(const QString &path, int number)
    : VbError(number, ErrorDescription(number)), m_path(path)
{
}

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

bool FolderHandle::makeFolder(const QString &name, unsigned rights) const
{
    if (::mkdirat(m_fd, NativeName(name).constData(), mode_t(rights & 0777)) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    Raise(errno == ENOSPC || errno == EDQUOT ? errDiskFull : errPathFileAccess);
}

void FolderHandle::removeTree(const QString &name) const
{
    const QByteArray native = NativeName(name);
    switch (kindOf(name)) {
    case EntryKind::None:
        return;
    case EntryKind::Link:
        throw LinkRefused(pathOf(name));
    case EntryKind::Folder: {
        const FolderHandle top = folder(name);
        if (const int code = TreeEmptier(top.m_fd).run())
            throw TreeNotRemoved(pathOf(name), RemovalError(code));
        if (RemoveEntry(m_fd, native, AT_REMOVEDIR) != 0 && errno != ENOENT) {
            const int code = errno;
            if (kindOf(name) == EntryKind::Link)
                throw LinkRefused(pathOf(name));
            throw TreeNotRemoved(pathOf(name), RemovalError(code));
        }
        return;
    }
    default:
        if (RemoveEntry(m_fd, native, 0) != 0 && errno != ENOENT)
            Raise(errPathFileAccess);
    }
}

void FolderHandle::move(const QString &name, const FolderHandle &to, const QString &newName) const
{
    const QByteArray from = NativeName(name);
    const QByteArray onto = NativeName(newName);
    // Never over anything at the new name: a link put there is not replaced, nor a folder.
    int result = -1;
    if (RefusedCallsNow().noReplaceMove)
        errno = EINVAL;
    else
        result = ::renameat2(m_fd, from.constData(), to.m_fd, onto.constData(), RENAME_NOREPLACE);
    if (result != 0 && (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)) {
        // The file system cannot move without replacing (NTFS through ntfs-3g, NFS, sshfs and
        // most FUSE mounts): the new name is looked at without following a link, and the plain
        // move acts only when nothing is there. What is put at the new name between the look
        // and the move is never written through: a move acts on the name itself and never
        // follows a link there, and a folder replaces nothing but an empty folder (a link or a
        // file at the new name makes its move fail), so a folder's files cannot land at a
        // link's target; a file would take the link's place and leave its target as it was.
        switch (to.kindOf(newName)) {
        case EntryKind::None:
            result = ::renameat(m_fd, from.constData(), to.m_fd, onto.constData());
            break;
        case EntryKind::Link:
            throw LinkRefused(to.pathOf(newName));
        default:
            errno = EEXIST;
            break;
        }
    }
    if (result != 0) {
        if ((errno == EEXIST || errno == ENOTEMPTY || errno == ENOTDIR) && to.kindOf(newName) == EntryKind::Link)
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

void FolderHandle::writeCopy(const QString &name, const QByteArray &bytes, unsigned rights, qint64 modified) const
{
    ReplacementFile out(*this, name, rights);
    out.write(bytes);
    out.commitChecked(bytes, modified);
}

} // namespace vb
