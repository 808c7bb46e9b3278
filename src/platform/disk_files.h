#pragma once
// Files read and written whole. Reading takes regular files only, up to a size no file of the
// program reaches, so a FIFO, a device or a link to one fails like any unreadable file instead of
// hanging or reading without end. Writing goes to a new file beside the old one that replaces
// it only once every byte has been written and flushed to the disk; a failure at any point
// leaves the old file as it was. A name that is a symbolic link is never written through.
#include "platform/vberror.h"

#include <QByteArray>
#include <QString>

#include <functional>

struct stat;

namespace vb {

class FolderHandle;

// Larger than any file the program writes (a full mark file is a few MB).
constexpr qint64 MaxReadFileSize = qint64(64) * 1024 * 1024;

// Calls that some drives refuse, refused here on purpose for tests, as those drives refuse
// them, so that what the program does then is tried on any machine. All off by default.
struct RefusedCalls {
    // A move that may not replace anything at the new name (renameat2 with RENAME_NOREPLACE)
    // fails with EINVAL, as on NTFS through ntfs-3g, NFS and most FUSE mounts.
    bool noReplaceMove = false;
    // An exclusive flock on a file opened for reading fails with EBADF, as on NFS, where flock
    // is emulated with the server's byte-range locks.
    bool exclusiveLockForReading = false;
    // Removing an entry of this name (file or folder) fails with EACCES, as a folder without
    // the write right or marked immutable refuses it; empty: none.
    QByteArray unremovableName;
    // Looking at a folder of this name through its open descriptor (fstat) fails with EIO, as
    // on a drive whose connection broke; empty: none.
    QByteArray unstatableFolderName;
};
void SetRefusedCalls(const RefusedCalls &calls);
const RefusedCalls &RefusedCallsNow();

// What a try for a file's lock (flock, without waiting) found.
enum class LockProbe {
    Got,           // this open file holds the lock now, alone
    Shared,        // this open file holds a shared lock only, which another may hold too
    HeldElsewhere, // another open file holds it
    NoLocks,       // the file system keeps no locks (or refused every kind)
};
// Tries for the lock of the file open at fd without waiting. A file system that refuses an
// exclusive lock on a file opened for reading (NFS) is asked for a shared one, which another
// file's exclusive lock refuses all the same (Shared).
LockProbe ProbeLock(int fd);

// A file that could not be read whole: the platform's error, and the system's reason in its own
// words ("Permission denied", "File too large"), or what the name leads to when it is no file.
class FileNotRead : public VbError {
public:
    FileNotRead(int number, const QString &reason);
    const QString &reason() const { return m_reason; }

private:
    QString m_reason;
};

// The bytes of a regular file (a link to one is followed). Raises FileNotRead: 53 when the file
// or its folder does not exist or the name is a folder, 75 when it is not a regular file or
// cannot be read, and 7 when it is larger than the limit.
QByteArray ReadWholeFile(const QString &path, qint64 limit = MaxReadFileSize);
// As ReadWholeFile, of a file already opened for reading; closes `fd` whatever happens.
QByteArray ReadOpenedFile(int fd, qint64 limit = MaxReadFileSize);

// The system's description of an error number (errno), as "Permission denied".
QString SystemReason(int code);
// The account of a user number, by name (its number when it has none).
QString AccountName(unsigned uid);
// What an entry that is not a plain file is, in the words of a box ("a FIFO (named pipe)", "a
// folder", "a symbolic link to X, which does not exist"); `st` as lstat or fstat gave it for the
// name (in the system's encoding).
QString DescribeEntry(const QByteArray &nativeName, const struct stat &st);

// What is at a name, the name itself looked at (a link is not followed).
struct NameLook {
    enum Kind {
        Nothing,   // nothing: the name, or a folder on its way, does not exist
        PlainFile, // a regular file
        Link,      // a symbolic link (to anything, or to nothing)
        NotAFile,  // a folder, a FIFO, a device or a socket
        NotLooked, // the name could not be looked at (a folder on its way may not be searched)
    };
    Kind kind = Nothing;
    QString what;  // Link, NotAFile: what is there, as DescribeEntry says it; NotLooked: the system's reason
    QString owner; // PlainFile, Link and NotAFile: the account the entry belongs to
    bool leadsNowhere = false; // Link: nothing is where it leads
};
NameLook LookAtName(const QString &path);

// A rename over an existing name on an NTFS drive (ntfs-3g) or a network drive can leave the name
// empty, or its file not yet openable, for up to this long: a reading that takes what it finds
// for the truth looks again this long after a look that found nothing or could not read.
constexpr int NameSettlesMs = 120;
// Tests: called before each further look such a reading takes (1 for the second look, 2 for the
// third, ...), to change what is at the name between the looks.
void SetLookAgainHook(std::function<void(int)> hook);
void BeforeLookingAgain(int look);

// One state of a file on the disk: a file that was rewritten or replaced since has another.
struct FileStamp {
    bool exists = false;
    qint64 device = 0;
    qint64 inode = 0;
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds since the epoch
    bool operator==(const FileStamp &) const = default;
};
// The stamp of the file a name leads to; `exists` is false when there is none (or a folder).
FileStamp StampOf(const QString &path);

// The name a ReplacementFile writes before its file takes `name`'s place: hidden, and marked as
// this program's (".NAME.tessolin-xxxxxxxx.new", x a hexadecimal digit), so that only the
// program's own leftovers are ever cleared away.
QString ReplacementNameFor(const QString &name);
// Whether a name is one that ReplacementNameFor gives.
bool IsReplacementName(const QString &name);

// Removes the new files that saves left in a folder when they were stopped before they put them
// in place (the program was killed), named as ReplacementNameFor names them and last written
// before `before` (nanoseconds since the epoch, as FileStamp::modified). A new file that a save
// of a running copy is still writing is held by it and stays; so do other names, a teacher's
// own ".notes.v2.new" among them, and links. Returns how many were removed.
int RemoveLeftOverReplacements(const QString &folder, qint64 before);

// A file being written in place of the file of its name.
class ReplacementFile {
public:
    // Shared: a new file gets the usual rights (the user's file-creation mask applies) and a
    // replaced file keeps its own. OwnerOnly: only the owner may read and write the file, from
    // the moment it is created.
    enum Access { Shared, OwnerOnly };

    // Raises 76 when the folder does not exist, 75 when the name is a symbolic link or a folder
    // or the new file cannot be created, 61 when the disk is full.
    explicit ReplacementFile(const QString &path, Access access = Shared);
    // The file at the name in a folder held open: the new file and its replacing act through
    // the handle, and a link at the name raises LinkRefused (75).
    ReplacementFile(const FolderHandle &folder, const QString &name, Access access = Shared);
    // As above, the new file with no more rights for the group and others than `rights` gives
    // them (the user's file-creation mask applies too, and no one may run it), whatever the file
    // it replaces had; its owner may always read and write it. A drive that keeps no rights
    // gives the file its own.
    ReplacementFile(const FolderHandle &folder, const QString &name, unsigned rights);
    // Drops the new file unless it was committed.
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile &) = delete;
    ReplacementFile &operator=(const ReplacementFile &) = delete;

    // Raises 61 when the disk is full or the file would pass the size allowed, 57 on a device
    // error, 75 otherwise. After a failure nothing more is written and the old file stays.
    void write(const char *data, qint64 size);
    void write(const QByteArray &bytes) { write(bytes.constData(), bytes.size()); }
    // Flushes the new file to the disk and puts it in place of the old one; raises as write()
    // does, and 75 when the name became a link or cannot be replaced.
    void commit();
    // As commit(), and before the new file takes the old one's place: it gets the modification
    // time given (nanoseconds since the epoch) and is read back; raises 57 when it does not
    // hold `expected`, and the old file then stays as it was.
    void commitChecked(const QByteArray &expected, qint64 modified);
    // Drops the new file; the old one stays as it was.
    void cancel();

private:
    // `rights` as the constructor takes them, or -1 for the rights that `access` gives.
    ReplacementFile(const FolderHandle &folder, const QString &name, Access access, int rights);
    void create(Access access, int rights = -1);
    void discard();
    void finish(const QByteArray *expected, qint64 modified);
    [[noreturn]] void fail(int error);
    QString m_path;      // for messages
    int m_folderFd = -1; // the folder the file is written in
    QByteArray m_name;   // the file's name in it, and the new file's
    QByteArray m_tempName;
    int m_fd = -1;
    int m_holdFd = -1;   // holds the new file's lock until it is in place or dropped
    bool m_committed = false;
};

} // namespace vb
