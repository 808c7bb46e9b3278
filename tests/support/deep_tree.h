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
#include <unistd.h>

// Makes a chain of `levels` folders named `name`, one inside the other, in the folder at the
// path. The folder at every `fileEvery`-th level also holds a file (0: none). True when all
// were made.
inline bool MakeFolderChain(const QString &folder, int levels, const char *name, int fileEvery = 0)
{
    int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int level = 1; fd >= 0 && level <= levels; ++level) {
        int next = -1;
        if (::mkdirat(fd, name, 0755) == 0)
            next = ::openat(fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(fd);
        fd = next;
        if (fd >= 0 && fileEvery > 0 && level % fileEvery == 0) {
            const int file = ::openat(fd, "level.txt", O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (file < 0) {
                ::close(fd);
                return false;
            }
            ::close(file);
        }
    }
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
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
