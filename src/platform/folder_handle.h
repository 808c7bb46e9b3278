#pragma once
// A folder held open, and the names in it reached through that handle without following links.
// Every removal, rename, creation and write looks at the name at the moment it acts: a name that
// is a link, or became one since it was last looked at, is refused (LinkRefused) and the link's
// target is never touched. A handle keeps leading to the folder it opened when its name is moved
// or swapped for a link, so what is written through it never lands elsewhere.
#include "platform/disk_files.h"
#include "platform/vberror.h"

#include <QList>
#include <QString>

namespace vb {

// Raised where a file or folder was to be and a link is: error 75, with the link's path.
class LinkRefused : public VbError {
public:
    explicit LinkRefused(const QString &path);
    const QString &path() const { return m_path; }

private:
    QString m_path;
};

// Raised where a folder and all it holds was to be removed and some of it could not be: the
// system's error (70 when it refused the right, else 75), with the path of the folder named.
// What could be removed is gone; the rest stays.
class TreeNotRemoved : public VbError {
public:
    TreeNotRemoved(const QString &path, int number);
    const QString &path() const { return m_path; }

private:
    QString m_path;
};

// What a name in a folder is, the name itself looked at (a link is not followed).
enum class EntryKind { None, File, Folder, Link, Other };

struct FolderEntry {
    QString name;
    EntryKind kind = EntryKind::None;
};

class FolderHandle {
public:
    // Opens the folder at the path, "\" or "/" between its parts (a link there is followed:
    // the path is the one chosen).
    // Raises 76 when there is no folder there.
    explicit FolderHandle(const QString &path);
    ~FolderHandle();
    FolderHandle(FolderHandle &&other) noexcept;
    FolderHandle &operator=(FolderHandle &&other) noexcept;
    FolderHandle(const FolderHandle &) = delete;
    FolderHandle &operator=(const FolderHandle &) = delete;

    // The path the folder was opened by, and a name in it, for messages.
    const QString &path() const { return m_path; }
    QString pathOf(const QString &name) const;
    int fd() const { return m_fd; }

    EntryKind kindOf(const QString &name) const;
    // Every name in the folder with its kind, in the order the file system lists them.
    QList<FolderEntry> entries() const;
    // The stamp of the regular file at the name (a link is no file).
    FileStamp stampOf(const QString &name) const;
    // The rights of the folder itself, or of the file or folder at the name (a link's are 0).
    unsigned rights() const;
    unsigned rightsOf(const QString &name) const;
    // Whether both handles lead to one folder.
    bool isSameFolder(const FolderHandle &other) const;
    // Whether the name in this folder is the very folder `held` leads to.
    bool holds(const QString &name, const FolderHandle &held) const;

    // The folder at the name. Raises LinkRefused for a link, 76 when there is no folder.
    FolderHandle folder(const QString &name) const;
    // Creates a folder at the name with no more than the rights given (the user's file-creation
    // mask applies too); false when anything is at the name already.
    bool makeFolder(const QString &name, unsigned rights = 0777) const;
    // Removes the file or the folder with all it holds at the name; nothing there is no error.
    // A link at the name raises LinkRefused; links inside the folder are removed, never followed.
    // A folder however deep is removed with a few folders open at a time; one that cannot be
    // removed whole raises TreeNotRemoved.
    void removeTree(const QString &name) const;
    // Moves the name to `newName` in the folder `to`; raises 75 when anything is at the new name.
    void move(const QString &name, const FolderHandle &to, const QString &newName) const;
    // The bytes of the regular file at the name, as ReadWholeFile; a link raises LinkRefused.
    QByteArray readFile(const QString &name, qint64 limit = MaxReadFileSize) const;
    // Writes the bytes in place of the file at the name through a ReplacementFile of this
    // folder, gives it the modification time (nanoseconds since the epoch; -1 leaves it) and
    // reads it back before it takes the old file's place. A link at the name raises LinkRefused.
    void writeFile(const QString &name, const QByteArray &bytes, bool ownerOnly, qint64 modified) const;
    // As writeFile, the new file with no more rights for the group and others than `rights`
    // gives them, and readable and writable by its owner (ReplacementFile's rights).
    void writeCopy(const QString &name, const QByteArray &bytes, unsigned rights, qint64 modified) const;

private:
    FolderHandle(int fd, const QString &path);
    int m_fd = -1;
    QString m_path;
};

} // namespace vb
