#pragma once
// Trees deeper than any path the system takes, made and looked at through descriptors, and a
// limit on open files that leaves room for only a few more than are open.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>

#include <algorithm>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

// Makes a chain of `levels` folders named `name`, one inside the other, in the folder at the
// path. The folder at every `fileEvery`-th level also holds a file (0: none). True when all
// were made. The chain grows at its top: each new folder is made beside the chain, which is
// moved into it, so every call acts within two levels of the folder held open, however deep the
// chain already is (a drive that reaches a folder by its whole path, as a FUSE drive does,
// would otherwise walk the whole chain above each new level).
inline bool MakeFolderChain(const QString &folder, int levels, const char *name, int fileEvery = 0)
{
    const int top = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (top < 0)
        return false;
    const QByteArray outer = QByteArray(name) + ".outer";
    bool made = true;
    for (int level = levels; made && level >= 1; --level) {
        const bool deepest = level == levels;
        const char *fresh = deepest ? name : outer.constData();
        const int fd = ::mkdirat(top, fresh, 0755) == 0
                           ? ::openat(top, fresh, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)
                           : -1;
        made = fd >= 0;
        if (made && fileEvery > 0 && level % fileEvery == 0) {
            const int file = ::openat(fd, "level.txt", O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            made = file >= 0 && ::close(file) == 0;
        }
        if (made && !deepest)
            made = ::renameat(top, name, fd, name) == 0 && ::renameat(top, fresh, top, name) == 0;
        if (fd >= 0)
            ::close(fd);
    }
    ::close(top);
    return made;
}

// Why the drive under a folder cannot hold a chain of folders thousands deep; empty when it
// can. A FUSE drive reaches every folder by its whole path from the drive's top: bindfs refuses
// a path longer than the system takes, and ntfs-3g looks up the whole chain above a folder at
// each step down it (minutes for 3 000 levels, hours for 15 000).
inline QString WhyNoDeepChains(const QString &folder)
{
    constexpr decltype(statfs::f_type) FuseMagic = 0x65735546;
    struct statfs drive {};
    if (::statfs(QFile::encodeName(folder).constData(), &drive) == 0 && drive.f_type == FuseMagic)
        return QStringLiteral("the temporary folder is on a FUSE drive, which reaches each folder by its whole path: "
                              "bindfs refuses the paths of a chain thousands of folders deep, ntfs-3g takes minutes "
                              "to hours over it");
    return QString();
}

// While it lives, the process may open only `room` files more than it has open (the soft limit
// on open files is lowered, never raised).
class FewOpenFiles {
public:
    explicit FewOpenFiles(int room)
    {
        m_ok = ::getrlimit(RLIMIT_NOFILE, &m_saved) == 0;
        const rlim_t open = rlim_t(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System |
                                                                                   QDir::NoDotAndDotDot).size());
        struct rlimit lowered = m_saved;
        lowered.rlim_cur = std::min<rlim_t>(m_saved.rlim_cur, open + rlim_t(room));
        m_ok = m_ok && ::setrlimit(RLIMIT_NOFILE, &lowered) == 0;
        m_limit = lowered.rlim_cur;
    }
    ~FewOpenFiles()
    {
        if (m_ok)
            ::setrlimit(RLIMIT_NOFILE, &m_saved);
    }
    FewOpenFiles(const FewOpenFiles &) = delete;
    FewOpenFiles &operator=(const FewOpenFiles &) = delete;
    bool ok() const { return m_ok; }
    rlim_t limit() const { return m_limit; }

private:
    struct rlimit m_saved {};
    rlim_t m_limit = 0;
    bool m_ok = false;
};

// Removes the folder at the end of a test that failed to, with rm, which walks by descriptors:
// a temporary folder's own removal stops at paths longer than the system takes.
class RemovedAtEnd {
public:
    explicit RemovedAtEnd(const QString &path) : m_path(path) {}
    ~RemovedAtEnd()
    {
        if (QFileInfo::exists(m_path))
            QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), QStringLiteral("--"), m_path});
    }
    RemovedAtEnd(const RemovedAtEnd &) = delete;
    RemovedAtEnd &operator=(const RemovedAtEnd &) = delete;

private:
    QString m_path;
};
