// Files are read only when they are regular files of a sane size, and replaced only whole,
// never through a symbolic link.
#include "deep_tree.h"
#include "drive_traits.h"
#include "file_size_limit.h"
#include "fixture.h"
#include "qstring_printer.h"
#include "refused_calls.h"

#include "platform/disk_files.h"
#include "platform/folder_handle.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vb;

namespace {

// The error number raised by the call, 0 when none.
int ErrorOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const VbError &e) {
        return e.number();
    }
    return 0;
}

int ModeOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

// The folders at or under the path that this process holds open.
QStringList OpenFoldersUnder(const QString &path)
{
    const QString top = QFileInfo(path).canonicalFilePath();
    QStringList open;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const QString target = QFileInfo(fds.filePath(fd)).symLinkTarget();
        if (!top.isEmpty() && (target == top || target.startsWith(top + u'/')))
            open << target;
    }
    return open;
}

class DiskFilesTest : public TessolinTest {
protected:
    QStringList folderEntries() const
    {
        return QDir(dataFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                            QDir::Name);
    }
    void link(const QString &target, const QString &name) const
    {
        ASSERT_TRUE(QFile::link(target, dataPath(name))) << name.toStdString();
    }
};

} // namespace

TEST_F(DiskFilesTest, ReadsOnlyRegularFilesOfSaneSize)
{
    writeBytes(dataPath("CL9A.Y06"), "class\r\n");
    link(dataPath("CL9A.Y06"), "9A.TBL");
    ASSERT_EQ(::mkfifo(QFile::encodeName(dataPath("9A.ATN")).constData(), 0600), 0);
    link(QStringLiteral("/dev/zero"), "9A.SPL");
    link(QStringLiteral("/dev/urandom"), "9A.MLS");
    link(dataPath("gone"), "9A.ICC");
    QDir(dataFolder()).mkdir(QStringLiteral("folder"));
    {
        QFile big(dataPath("huge.Y06"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(MaxReadFileSize + 1)); // sparse: takes no room on the disk
    }
    EXPECT_EQ(TextReader(dataPath("9A.TBL")).readLine(), "class") << "a link to a file is read";
    struct Case {
        const char *name;
        int error;
    } cases[] = {
        {"9A.ATN", errPathFileAccess},  // a FIFO: refused at once, nothing waits for a writer
        {"9A.SPL", errPathFileAccess},  // devices: never read without end
        {"9A.MLS", errPathFileAccess},
        {"9A.ICC", errFileNotFound},    // a dangling link
        {"folder", errFileNotFound},
        {"huge.Y06", errOutOfMemory},   // larger than any file the program writes
    };
    for (const auto &c : cases)
        EXPECT_EQ(ErrorOf([&] { TextReader in(dataPath(c.name)); }), c.error) << c.name;
    EXPECT_EQ(ErrorOf([&] { FileCopy(dataPath("9A.ATN"), dataPath("copy")); }), errFileNotFound);
}

TEST_F(DiskFilesTest, ASaveThatCannotWriteEveryByteFailsAndKeepsTheOldFile)
{
    const QString path = dataPath("CL9A.Y06");
    writeBytes(path, "old class file\r\n");
    const QByteArray big(10000, 'x');
    writeBytes(dataPath("source"), big);
    int saveError = 0, copyError = 0;
    {
        FileSizeLimit limit(4096);
        saveError = ErrorOf([&] {
            TextWriter out(path);
            out.writeLine(QString::fromLatin1(big));
            out.commit();
        });
        copyError = ErrorOf([&] { FileCopy(dataPath("source"), path); });
    }
    EXPECT_EQ(saveError, errDiskFull);
    EXPECT_EQ(copyError, errDiskFull);
    EXPECT_EQ(readBytes(path), QByteArray("old class file\r\n"));
    EXPECT_EQ(folderEntries(), (QStringList{"CL9A.Y06", "source"})) << "no part-written file is left";

    // Within the limit the same save goes through.
    FileSizeLimit limit(20000);
    TextWriter out(path);
    out.writeLine(QString::fromLatin1(big));
    out.commit();
    EXPECT_EQ(readBytes(path), big + "\r\n");
}

TEST_F(DiskFilesTest, SavesNeverWriteThroughLinks)
{
    QDir(dataFolder()).mkpath(QStringLiteral("QZ9A06"));
    QDir(dataFolder()).mkpath(QStringLiteral("elsewhere/QZ9B06"));
    writeBytes(dataPath("QZ9A06/CL9A.Y06"), "class\r\n");
    link(dataPath("QZ9A06/CL9A.Y06"), "QZ9A06/9A.TBK");                // to another file of the class
    link(dataPath("elsewhere/new.txt"), "QZ9A06/9A.MLS");             // dangling, out of the folder
    auto save = [](const QString &path) {
        return ErrorOf([&] {
            TextWriter out(path);
            out.writeLine("loaned items");
            out.commit();
        });
    };
    EXPECT_EQ(save(dataPath("QZ9A06/9A.TBK")), errPathFileAccess);
    EXPECT_EQ(save(dataPath("QZ9A06/9A.MLS")), errPathFileAccess);
    EXPECT_EQ(ErrorOf([&] { FileCopy(dataPath("QZ9A06/CL9A.Y06"), dataPath("QZ9A06/9A.MLS")); }),
              errPathFileAccess);
    EXPECT_EQ(readBytes(dataPath("QZ9A06/CL9A.Y06")), QByteArray("class\r\n"));
    EXPECT_TRUE(QFileInfo(dataPath("QZ9A06/9A.TBK")).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(dataPath("elsewhere/new.txt")));

    // A link to a folder (a class folder kept elsewhere) is a way to its files as before.
    link(dataPath("elsewhere/QZ9B06"), "QZ9B06");
    EXPECT_EQ(save(dataPath("QZ9B06/CL9B.Y06")), 0);
    EXPECT_EQ(readBytes(dataPath("elsewhere/QZ9B06/CL9B.Y06")), QByteArray("loaned items\r\n"));
}

TEST_F(DiskFilesTest, SettingsFilesAreOwnerOnlyFromTheStartOthersKeepTheirRights)
{
    if (!DriveKeepsRights(dataFolder()))
        GTEST_SKIP() << "the drive under the temporary folder keeps no rights (FAT, NTFS): every file has the same";
    const mode_t oldMask = ::umask(022);
    const QString settings = dataPath("VORQ9USR.CFG");
    {
        TextWriter out(settings, TextWriter::Replace, TextWriter::Windows1252, TextWriter::OwnerOnly);
        out.writeLine("settings");
        const QStringList written = folderEntries();
        ASSERT_EQ(written.size(), 1) << "the new file, not yet in place";
        EXPECT_EQ(ModeOf(dataPath(written[0])), 0600);
        out.commit();
    }
    EXPECT_EQ(ModeOf(settings), 0600);
    EXPECT_EQ(folderEntries(), QStringList{"VORQ9USR.CFG"});

    // Other files: new ones as the file-creation mask says, replaced ones keep their rights.
    const QString page = dataPath("page.html");
    const QString shared = dataPath("CL9A.Y06");
    writeBytes(shared, "old");
    QFile::setPermissions(shared, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    for (const QString &path : {page, shared}) {
        TextWriter out(path);
        out.writeLine("new");
        out.commit();
    }
    EXPECT_EQ(ModeOf(page), 0644);
    EXPECT_EQ(ModeOf(shared), 0640);
    ::umask(oldMask);
}

TEST_F(DiskFilesTest, ACheckedSaveIsReadBackAndTakesItsTimeBeforeItReplacesTheOldFile)
{
    const QString path = dataPath("CL9A.Y06");
    const qint64 time = qint64(1160000000) * 1000000000 + 123456789;
    // The time as the drive keeps it (NTFS to 100 ns), given to a file written and closed before.
    writeBytes(path, "probe");
    const qint64 kept = SetModifiedTime(path, time);
    ASSERT_NE(kept, -1);
    writeBytes(path, "old");
    {
        ReplacementFile out(path);
        out.write(QByteArray("new"));
        // What was read back is not what was meant to be written: the old file stays.
        EXPECT_EQ(ErrorOf([&] { out.commitChecked("other", time); }), errDeviceIO);
    }
    EXPECT_EQ(readBytes(path), "old");
    EXPECT_EQ(folderEntries(), QStringList{"CL9A.Y06"});
    {
        ReplacementFile out(path);
        out.write(QByteArray("new"));
        out.commitChecked("new", time);
    }
    EXPECT_EQ(readBytes(path), "new");
    EXPECT_EQ(StampOf(path).modified, kept);

    // A backup copy keeps its source's time; a settings file is its owner's only.
    const QString copy = dataPath("copy.CFG");
    const FolderHandle folder(dataFolder());
    folder.writeFile("copy.CFG", folder.readFile("CL9A.Y06"), true, time);
    EXPECT_EQ(readBytes(copy), "new");
    EXPECT_EQ(StampOf(copy).modified, kept);
    if (DriveKeepsRights(dataFolder()))
        EXPECT_EQ(ModeOf(copy), 0600);
}

// Each removal, creation, move, read and write of a folder handle looks at its name as it acts:
// a link there is refused and what it leads to stays as it was.
TEST_F(DiskFilesTest, AFolderHandleRefusesALinkAtEveryNameItActsOn)
{
    QDir(dataFolder()).mkpath(QStringLiteral("outside/inner"));
    QDir(dataFolder()).mkpath(QStringLiteral("held/real"));
    writeBytes(dataPath("outside/keep.txt"), "outside\r\n");
    writeBytes(dataPath("outside/inner/deep.txt"), "outside\r\n");
    link(dataPath("outside"), "held/toFolder");
    link(dataPath("outside/keep.txt"), "held/toFile");
    const FolderHandle held(dataPath("held"));
    struct Case {
        const char *what;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"remove a folder link", [&] { held.removeTree("toFolder"); }},
        {"open a folder link", [&] { (void)held.folder("toFolder"); }},
        {"write over a file link", [&] { held.writeFile("toFile", "written", false, -1); }},
        {"read a file link", [&] { (void)held.readFile("toFile"); }},
        {"move a folder onto a link", [&] { held.move("real", held, "toFolder"); }},
    };
    for (const Case &c : cases) {
        bool refused = false;
        try {
            c.call();
        } catch (const LinkRefused &e) {
            refused = true;
            EXPECT_EQ(e.number(), errPathFileAccess) << c.what;
        }
        EXPECT_TRUE(refused) << c.what;
    }
    EXPECT_FALSE(held.makeFolder("toFolder"));
    EXPECT_EQ(readBytes(dataPath("outside/keep.txt")), "outside\r\n");
    EXPECT_EQ(readBytes(dataPath("outside/inner/deep.txt")), "outside\r\n");
    EXPECT_EQ(QDir(dataPath("outside")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({"inner", "keep.txt"}));
    EXPECT_TRUE(QFileInfo(dataPath("held/toFolder")).isSymLink());
    EXPECT_TRUE(QFileInfo(dataPath("held/real")).isDir());

    // A held folder whose name is moved away and taken by a link is still the folder written to.
    const FolderHandle real = held.folder("real");
    ASSERT_TRUE(QDir().rename(dataPath("held/real"), dataPath("held/moved")));
    link(dataPath("outside"), "held/real");
    real.writeFile("keep.txt", "the backup's", false, -1);
    EXPECT_EQ(readBytes(dataPath("held/moved/keep.txt")), "the backup's");
    EXPECT_EQ(readBytes(dataPath("outside/keep.txt")), "outside\r\n");
    EXPECT_FALSE(held.holds("real", real));
    EXPECT_TRUE(held.holds("moved", real));
    // Removing a tree removes the links inside it, never what they lead to.
    link(dataPath("outside"), "held/moved/inside");
    held.removeTree("moved");
    EXPECT_FALSE(QFileInfo::exists(dataPath("held/moved")));
    EXPECT_EQ(readBytes(dataPath("outside/inner/deep.txt")), "outside\r\n");
}

// A drive that refuses the move that replaces nothing (NTFS through ntfs-3g, NFS, most FUSE
// mounts) still moves, once it has seen nothing at the new name: a link there is refused as
// everywhere, and a folder or file there stays as it was.
TEST_F(DiskFilesTest, AMoveWhereTheDriveRefusesToMoveWithoutReplacingLooksFirst)
{
    for (const char *folder : {"held/real", "held/taken", "other", "outside"})
        QDir(dataFolder()).mkpath(QString::fromLatin1(folder));
    writeBytes(dataPath("held/real/CL9A.Y06"), "the copy");
    writeBytes(dataPath("held/taken/keep.txt"), "taken");
    writeBytes(dataPath("held/file"), "a file");
    writeBytes(dataPath("outside/keep.txt"), "outside");
    link(dataPath("outside"), "held/toFolder");
    const RefusingCalls refusing({.noReplaceMove = true});
    const FolderHandle held(dataPath("held"));
    const FolderHandle other(dataPath("other"));
    struct Case {
        const char *onto;
        const char *outcome;
    };
    const Case cases[] = {
        {"toFolder", "link refused"},
        {"taken", "error 75"},
        {"file", "error 75"},
        {"moved", "moved"},
    };
    for (const Case &c : cases) {
        std::string outcome = "moved";
        try {
            held.move("real", held, QString::fromLatin1(c.onto));
        } catch (const LinkRefused &) {
            outcome = "link refused";
        } catch (const VbError &e) {
            outcome = "error " + std::to_string(e.number());
        }
        EXPECT_EQ(outcome, c.outcome) << c.onto;
    }
    EXPECT_EQ(readBytes(dataPath("held/moved/CL9A.Y06")), "the copy");
    EXPECT_FALSE(QFileInfo::exists(dataPath("held/real")));
    EXPECT_EQ(readBytes(dataPath("held/taken/keep.txt")), "taken");
    EXPECT_EQ(readBytes(dataPath("held/file")), "a file");
    EXPECT_TRUE(QFileInfo(dataPath("held/toFolder")).isSymLink());
    EXPECT_EQ(QDir(dataPath("outside")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"keep.txt"});
    // Between two folders held.
    held.move("moved", other, "CL9A");
    EXPECT_EQ(readBytes(dataPath("other/CL9A/CL9A.Y06")), "the copy");
}

// A tree of any depth is removed without recursion, with a few folders open at a time and no
// path built (1 500 levels ran out of open files), links inside removed and never followed. One
// that cannot be removed whole names the folder asked for.
TEST_F(DiskFilesTest, ATreeOfAnyDepthIsRemovedWithAFewFoldersOpen)
{
    if (const QString why = WhyNoDeepChains(dataFolder()); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    const RemovedAtEnd cleanup(dataPath("held"));
    QDir(dataFolder()).mkpath(QStringLiteral("held/deep/side"));
    QDir(dataFolder()).mkpath(QStringLiteral("outside"));
    writeBytes(dataPath("outside/keep.txt"), "outside");
    link(dataPath("outside"), "held/deep/side/toOutside");
    ASSERT_TRUE(MakeFolderChain(dataPath("held/deep"), 3000, "d", 1000));
    ASSERT_TRUE(MakeFolderChain(dataPath("held/deep/side"), 300, "s", 7));
    const FolderHandle held(dataPath("held"));
    {
        const FewOpenFiles few(100);
        ASSERT_TRUE(few.ok());
        {
            // No file named level.txt can be removed: the removal stops at the first met.
            const RefusingCalls refusing({.unremovableName = "level.txt"});
            try {
                held.removeTree("deep");
                ADD_FAILURE() << "the tree was removed";
            } catch (const TreeNotRemoved &e) {
                EXPECT_EQ(e.path(), dataPath("held/deep"));
                EXPECT_EQ(e.number(), errPermissionDenied);
            }
            EXPECT_TRUE(QFileInfo::exists(dataPath("held/deep/d")));
        }
        held.removeTree("deep");
    }
    EXPECT_FALSE(QFileInfo::exists(dataPath("held/deep")));
    EXPECT_EQ(readBytes(dataPath("outside/keep.txt")), "outside");
}

// A removal that stops, at an entry that cannot be removed or at a folder that cannot be looked
// at, names the folder asked for and leaves none of the tree's folders open.
TEST_F(DiskFilesTest, ARemovalThatStopsNamesTheTreeAndLeavesNoFolderOpen)
{
    struct Case {
        const char *what;
        RefusedCalls calls;
        int error;
    };
    const Case cases[] = {
        {"a file that cannot be removed", {.unremovableName = "level.txt"}, errPermissionDenied},
        {"a folder that cannot be looked at", {.unstatableFolderName = "inner"}, errPathFileAccess},
    };
    QDir(dataFolder()).mkpath(QStringLiteral("held"));
    const FolderHandle held(dataPath("held"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(QDir(dataFolder()).mkpath(QStringLiteral("held/tree/inner/inner")));
        writeBytes(dataPath("held/tree/inner/inner/level.txt"), "level");
        {
            const RefusingCalls refusing(c.calls);
            try {
                held.removeTree("tree");
                ADD_FAILURE() << "the tree was removed";
            } catch (const TreeNotRemoved &e) {
                EXPECT_EQ(e.path(), dataPath("held/tree"));
                EXPECT_EQ(e.number(), c.error);
            }
        }
        EXPECT_EQ(OpenFoldersUnder(dataPath("held/tree")), QStringList());
        held.removeTree("tree");
        EXPECT_FALSE(QFileInfo::exists(dataPath("held/tree")));
    }
}

// Where a file opened for reading gets no exclusive lock (NFS), whether a save still holds its
// new file is asked with a shared lock: the running save's file stays.
TEST_F(DiskFilesTest, ASaveStillWritingIsSeenWhereReadersGetNoExclusiveLock)
{
    writeBytes(dataPath("notes"), "notes");
    writeBytes(dataPath(".notes.tessolin-0a1b2c3d.new"), "half a save");
    const RefusingCalls refusing({.exclusiveLockForReading = true});
    ReplacementFile running(dataPath("notes"));
    running.write(QByteArray("a save still writing"));
    const qint64 later = StampOf(dataPath("notes")).modified + qint64(3600) * 1000000000;
    EXPECT_EQ(RemoveLeftOverReplacements(dataFolder(), later), 1);
    running.commit();
    EXPECT_EQ(readBytes(dataPath("notes")), "a save still writing");

    const int holder = ::open(QFile::encodeName(dataPath("notes")).constData(), O_WRONLY | O_CLOEXEC);
    const int reader = ::open(QFile::encodeName(dataPath("notes")).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(ProbeLock(reader), LockProbe::HeldElsewhere);
    ::close(holder);
    EXPECT_EQ(ProbeLock(reader), LockProbe::Shared);
    ::close(reader);
}

// Only the new files that carry the writer's mark are cleared, and only when no running save
// holds them: a teacher's own hidden files stay whatever their names.
TEST_F(DiskFilesTest, OnlyTheWritersMarkedLeftOversThatNoSaveHoldsAreCleared)
{
    writeBytes(dataPath("notes"), "notes");
    const QStringList teachers = {".notes.v2.new", ".EVNote.txt.backup.new", ".notes.tessolin-1234567.new",
                                  ".notes.tessolin-0123456789.new", ".notes.tessolin-0a1b2c3d.new.keep"};
    for (const QString &name : teachers)
        writeBytes(dataPath(name), "the teacher's");
    writeBytes(dataPath(".notes.tessolin-0a1b2c3d.new"), "half a save");
    writeBytes(dataPath(".gone.tessolin-ffffffff.new"), "half a save of a new file");
    link(dataPath("notes"), ".link.tessolin-00000000.new");

    ReplacementFile running(dataPath("notes"));
    running.write(QByteArray("a save still writing"));
    const QStringList whileWriting = folderEntries();
    QStringList runningName;
    for (const QString &name : whileWriting)
        if (IsReplacementName(name) && !name.startsWith(".notes.tessolin-0a1b2c3d") && !name.startsWith(".gone") &&
            !name.startsWith(".link"))
            runningName << name;
    ASSERT_EQ(runningName.size(), 1) << "the writer's new file carries the mark";

    const qint64 later = StampOf(dataPath("notes")).modified + qint64(3600) * 1000000000;
    EXPECT_EQ(RemoveLeftOverReplacements(dataFolder(), later), 2);
    for (const QString &name : teachers)
        EXPECT_TRUE(QFile::exists(dataPath(name))) << name.toStdString();
    EXPECT_FALSE(QFile::exists(dataPath(".notes.tessolin-0a1b2c3d.new")));
    EXPECT_FALSE(QFile::exists(dataPath(".gone.tessolin-ffffffff.new")));
    EXPECT_TRUE(QFileInfo(dataPath(".link.tessolin-00000000.new")).isSymLink());
    running.commit();
    EXPECT_EQ(readBytes(dataPath("notes")), "a save still writing");
}
