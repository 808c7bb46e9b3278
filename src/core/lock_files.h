#pragma once
// The lock files copies of the program take beside a file they save (VORQ9USR.CFG.lock) and in
// the folder of the class they have open (Tessolin.lock). A lock file holds its owner in the
// lines QLockFile writes (process, program, computer, machine and boot ids) and is held with
// flock, so copies of every build read each other's locks. A name that is anything but a plain
// file (a FIFO, a device, a folder, a link) is never opened for reading or writing: no copy can
// take it, and the caller says what is there. A lock file that cannot be read (another account's,
// readable by its owner only) cannot be checked either: the caller names it too. Nor can a lock
// that no copy holds any more be taken over where this account may hold it only shared: the
// caller names it and says how the teacher removes it.
#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QString>

#include <functional>

struct stat;

namespace QZ07_98 {

// How long a lock whose owner cannot be a running copy (an empty or unreadable lock file, or one
// naming a process of this computer that is another program) must stay as it is before it is
// taken over. Tests shorten it.
int LockTakeOverWaitMs();
void SetLockTakeOverWaitMs(int ms);
// Tests: called between the look that finds a stale lock file still at the lock's name and the
// removal of that name, to widen that moment; none by default.
void SetStaleLockRemovalPause(std::function<void()> pause);

class LockFile {
public:
    enum class Result {
        Taken,      // this copy holds the lock
        Held,       // a running copy holds it (or one on another computer, within its time)
        NotAFile,   // something that is not a plain file has the lock's name
        CannotMake, // no lock file can be made there (a missing or read-only folder)
        Unreadable, // a lock file this account may not read (another account's): it cannot be checked
        LeftBehind, // a lock no copy holds any more, which this drive lets this account hold only
                    // shared (NFS, a file it may only read): it cannot be taken over here
    };

    // otherComputerMs: how long a lock of another computer holds after it was written; 0 holds
    // it for as long as it is there.
    LockFile(const QString &path, qint64 otherComputerMs);
    ~LockFile(); // gives the lock up
    LockFile(const LockFile &) = delete;
    LockFile &operator=(const LockFile &) = delete;

    // Tries for the lock, in steps of a few milliseconds, until it is taken, or a running copy
    // has held it for heldWaitMs, or something that is not a file is found. A lock that is only
    // waiting to be taken over is waited for (up to LockTakeOverWaitMs() and a little more).
    Result take(int heldWaitMs);
    void release();

    QString path() const { return m_path; }
    // After Held: the owner the lock file names.
    qint64 ownerPid() const { return m_pid; }
    bool ownerOnThisComputer() const { return m_thisComputer; }
    QString ownerComputer() const { return m_host; }
    // After NotAFile: what has the name, as "a FIFO (named pipe)"; after CannotMake and
    // Unreadable: the system's reason.
    QString whatIsThere() const { return m_what; }
    // After Unreadable and LeftBehind: the account the lock file belongs to, by name (its number
    // when it has none).
    QString fileOwner() const { return m_fileOwner; }
    // After LeftBehind: when the lock file was last written, and who wrote it and why that copy
    // holds it no longer, in the words of a box ("process 4242 on this computer, which has ended").
    QDateTime fileTime() const { return m_fileTime; }
    QString leftBy() const;

private:
    enum class Seen { Taken, Held, NotAFile, CannotMake, Unreadable, LeftBehind, Stale, WaitsForTakeOver };
    Seen tryOnce();
    Seen judgeExisting();
    // Why no copy can hold a lock any more: it names none, its process ran before this computer
    // last started, has ended or is another program's now, or (another computer's) it is older
    // than a copy holds it.
    enum class Gone { No, NamesNoCopy, BeforeRestart, Ended, OtherProgram, TooOld };
    Seen leftBehind(const struct stat &st, Gone gone);
    bool removeStale(int fd);

    QString m_path;
    qint64 m_otherComputerMs;
    int m_fd = -1;
    qint64 m_pid = 0;
    bool m_thisComputer = true;
    QString m_host;
    QString m_what;
    QString m_fileOwner;
    QDateTime m_fileTime;
    Gone m_gone = Gone::No;
    // The lock waiting to be taken over, and since when it has been seen as it is.
    QByteArray m_watched;
    QElapsedTimer m_watchedSince;
};

// When a lock file was last written, as a box shows it.
QString LockFileTimeShown(const LockFile &lock);

} // namespace QZ07_98
