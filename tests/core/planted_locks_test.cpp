// Lock files that are not what a copy of the program leaves: a FIFO, a device, a folder or a link
// in the place of the settings lock or of a class's lock, an empty file, a lock naming a process
// that is another program, another computer's lock. Each attempt runs in a child process (this
// test program again), so that an attempt that hangs fails the test instead of stopping it.
#include "config_support.h"
#include "core/class_lock.h"
#include "core/class_tables.h"
#include "core/lock_files.h"
#include "core/user_config.h"
#include "drive_traits.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "refused_calls.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSysInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace QZ07_98;

namespace {

const char *AttemptVariable = "TESSOLIN_TEST_LOCK_ATTEMPT"; // "settings" or "class"
const char *FolderVariable = "TESSOLIN_TEST_LOCK_FOLDER";
// Set: the attempt runs under another account (the system's "nobody"), as another teacher would.
const char *OtherAccountVariable = "TESSOLIN_TEST_LOCK_OTHER_ACCOUNT";
constexpr uid_t OtherAccount = 65534;
// Set: the attempt runs where a file opened for reading gets no exclusive lock (NFS).
const char *SharedLocksOnlyVariable = "TESSOLIN_TEST_LOCK_SHARED_ONLY";
// Set: the attempt's folder is on a drive mounted read-only, in a mount namespace of its own.
const char *ReadOnlyVariable = "TESSOLIN_TEST_LOCK_READ_ONLY";

// Mounts the folder over itself read-only, in a mount namespace of this process's own (and a
// user namespace where it does not run as root); what failed when it cannot.
QString MountReadOnly(const QString &folder)
{
    const auto failed = [](const char *what) {
        return QString::fromLatin1(what) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
    };
    if (::unshare(::geteuid() == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return failed("no mount namespace of its own");
    const QByteArray name = QFile::encodeName(folder);
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount(name.constData(), name.constData(), nullptr, MS_BIND, nullptr) != 0)
        return failed("no bind mount");
    // A remount keeps the flags the drive has (a user namespace may not drop them).
    struct statvfs drive {};
    if (::statvfs(name.constData(), &drive) != 0)
        return failed("statvfs");
    unsigned long flags = MS_REMOUNT | MS_BIND | MS_RDONLY;
    for (const auto &[has, keep] : {std::pair{ST_NOSUID, MS_NOSUID}, std::pair{ST_NODEV, MS_NODEV},
                                    std::pair{ST_NOEXEC, MS_NOEXEC}, std::pair{ST_NOATIME, MS_NOATIME},
                                    std::pair{ST_NODIRATIME, MS_NODIRATIME}, std::pair{ST_RELATIME, MS_RELATIME}})
        if (drive.f_flag & has)
            flags |= keep;
    if (::mount(nullptr, name.constData(), nullptr, flags, nullptr) != 0)
        return failed("no read-only remount");
    return QString();
}

struct Attempt {
    bool finished = false;
    QString skipped;    // why the attempt could not be set up as asked
    bool done = false;  // the settings were written / the class may open
    int changed = -1;   // UserConfigChanged after the save
    QStringList titles; // the boxes the attempt showed
    QStringList texts;
};

class PlantedLock : public ConfigTest {
protected:
    QString classFolder() const { return dataPath(QStringLiteral("QZ9A06")); }

    // Runs the attempt in a child process and gives up on it after a minute.
    Attempt attempt(const QString &kind, const QString &folder, bool otherAccount = false,
                    bool sharedLocksOnly = false, bool readOnly = false)
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(AttemptVariable), kind);
        env.insert(QString::fromLatin1(FolderVariable), folder);
        if (otherAccount)
            env.insert(QString::fromLatin1(OtherAccountVariable), QStringLiteral("1"));
        if (sharedLocksOnly)
            env.insert(QString::fromLatin1(SharedLocksOnlyVariable), QStringLiteral("1"));
        if (readOnly)
            env.insert(QString::fromLatin1(ReadOnlyVariable), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=PlantedLock.AttemptOfTheParentTest")});
        Attempt result;
        if (!child.waitForStarted(10000))
            return result;
        if (!child.waitForFinished(60000)) {
            child.kill();
            child.waitForFinished(10000);
            return result;
        }
        const QByteArray out = child.readAllStandardOutput();
        const qsizetype start = out.indexOf("<<<"), end = out.indexOf(">>>");
        if (child.exitCode() != 0 || start < 0 || end < start) {
            ADD_FAILURE() << "the attempt failed:\n" << out.toStdString();
            return result;
        }
        const QJsonObject o = QJsonDocument::fromJson(out.mid(start + 3, end - start - 3)).object();
        result.finished = true;
        result.skipped = o.value(QStringLiteral("skipped")).toString();
        result.done = o.value(QStringLiteral("done")).toBool();
        result.changed = o.value(QStringLiteral("changed")).toInt(-1);
        for (const QJsonValue &box : o.value(QStringLiteral("boxes")).toArray()) {
            result.titles << box.toObject().value(QStringLiteral("title")).toString();
            result.texts << box.toObject().value(QStringLiteral("text")).toString();
        }
        return result;
    }

    // The lines a copy's lock holds: process, program, computer, machine id, boot id.
    static QByteArray lockOf(qint64 pid, const QByteArray &program, const QByteArray &host, const QByteArray &machine)
    {
        return QByteArray::number(pid) + '\n' + program + '\n' + host + '\n' + machine + '\n' +
               QSysInfo::bootUniqueId() + '\n';
    }

    static void removeWhatIsAt(const QString &path)
    {
        const QByteArray name = QFile::encodeName(path);
        if (::unlink(name.constData()) != 0)
            ::rmdir(name.constData());
    }
};

} // namespace

// The child of every test below; skipped when it runs as a test of its own.
TEST_F(PlantedLock, AttemptOfTheParentTest)
{
    const QString kind = qEnvironmentVariable(AttemptVariable);
    if (kind.isEmpty())
        GTEST_SKIP() << "runs only as the child of a planted-lock test";
    const QString folder = qEnvironmentVariable(FolderVariable);
    if (qEnvironmentVariableIsSet(ReadOnlyVariable)) {
        const QString why = MountReadOnly(folder);
        if (!why.isEmpty()) {
            const QJsonObject out{{QStringLiteral("skipped"), why}};
            std::printf("<<<%s>>>\n", QJsonDocument(out).toJson(QJsonDocument::Compact).constData());
            std::fflush(stdout);
            return;
        }
    }
    if (qEnvironmentVariableIsSet(OtherAccountVariable)) {
        // This attempt's own folders go to the other account, which removes them at its end.
        for (const QString &own : {dataFolder(), programFolder()})
            ASSERT_EQ(::chown(QFile::encodeName(own).constData(), OtherAccount, OtherAccount), 0);
        ASSERT_EQ(::setgroups(0, nullptr), 0);
        ASSERT_EQ(::setgid(OtherAccount), 0);
        ASSERT_EQ(::setuid(OtherAccount), 0);
    }
    SetLockTakeOverWaitMs(300);
    const RefusingCalls refusing({.exclusiveLockForReading = qEnvironmentVariableIsSet(SharedLocksOnlyVariable)});
    vb::BoxScript::Begin([](const vb::ShownBox &) {});
    QJsonObject out;
    if (kind == QStringLiteral("settings")) {
        DataRoot = folder;
        LoadUserConfig();
        DefaultSchoolName = QStringLiteral("Planted High");
        UserConfigChanged = 1;
        SaveUserConfig();
        out.insert(QStringLiteral("changed"), UserConfigChanged);
        out.insert(QStringLiteral("done"), UserConfigChanged == 0);
    } else {
        ClassFolderPath = folder;
        ClassCode = QStringLiteral("9A");
        out.insert(QStringLiteral("done"), LockClassFolder());
        ReleaseClassLock();
    }
    QJsonArray boxes;
    for (const vb::ShownBox &box : vb::BoxScript::Shown())
        boxes.append(QJsonObject{{QStringLiteral("title"), box.title}, {QStringLiteral("text"), box.text}});
    out.insert(QStringLiteral("boxes"), boxes);
    std::printf("<<<%s>>>\n", QJsonDocument(out).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
}

// Every kind of planted lock, for the settings lock and for the class lock: nothing hangs, what
// is not a file is named with what to do, a lock nobody can hold is taken over, and a lock of a
// running copy or of another computer within its time is left to it.
TEST_F(PlantedLock, NothingPlantedHangsAndEachIsNamedOrTakenOver)
{
    QDir(dataFolder()).mkpath(QStringLiteral("QZ9A06"));
    DefaultSchoolName = QStringLiteral("Old School");
    SaveUserConfig();
    const QByteArray oldSettings = readBytes(dataPath(QStringLiteral("VORQ9USR.CFG")));

    // A process of this computer that is no copy of the program.
    QProcess other;
    other.start(QStringLiteral("sleep"), {QStringLiteral("600")});
    ASSERT_TRUE(other.waitForStarted(10000));
    const qint64 otherPid = other.processId();
    const QByteArray ownProgram = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const QByteArray machine = QSysInfo::machineUniqueId();
    int holder = -1; // an open, flocked lock file: a copy that is writing its lock

    const auto write = [](const QByteArray &bytes, qint64 ageSeconds = 0) {
        return [bytes, ageSeconds](const QString &lock) {
            writeBytes(lock, bytes);
            if (ageSeconds > 0) {
                const qint64 written = EvenSecondsFromNow(-ageSeconds);
                ASSERT_EQ(SetModifiedTime(lock, written), written);
            }
        };
    };
    struct Case {
        const char *what;
        std::function<void(const QString &)> plant;
        // What the boxes say; nullptr: the lock is taken over with no box.
        const char *settingsSays;
        const char *classSays;
    };
    const QByteArray otherComputer = lockOf(4242, "tessolin", "other-school-pc", "0123456789abcdef0123456789abcdef");
    const Case cases[] = {
        {"a FIFO",
         [](const QString &lock) { ASSERT_EQ(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0); },
         "is a FIFO (named pipe), not a file", "is a FIFO (named pipe), not a file"},
        {"a link to /dev/zero",
         [](const QString &lock) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), lock)); },
         "is a symbolic link to /dev/zero, not a file", "is a symbolic link to /dev/zero, not a file"},
        {"a folder", [](const QString &lock) { ASSERT_TRUE(QDir().mkdir(lock)); }, "is a folder, not a file",
         "is a folder, not a file"},
        {"a link to nothing",
         [this](const QString &lock) { ASSERT_TRUE(QFile::link(dataPath(QStringLiteral("nowhere")), lock)); },
         "nowhere, which does not exist, not a file", "nowhere, which does not exist, not a file"},
        {"an empty file", write(QByteArray()), nullptr, nullptr},
        {"a lock naming another program's process as a copy", write(lockOf(otherPid, ownProgram, host, machine)),
         nullptr, nullptr},
        {"a lock naming another program's process by its name", write(lockOf(otherPid, "sleep", host, machine)),
         nullptr, nullptr},
        {"an empty file a copy is writing",
         [&holder](const QString &lock) {
             writeBytes(lock, QByteArray());
             holder = ::open(QFile::encodeName(lock).constData(), O_RDONLY | O_CLOEXEC);
             ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
         },
         "another copy of Tessolin is saving VORQ9USR.CFG", "is open in another copy of Tessolin:"},
        {"another computer's lock taken just now", write(otherComputer),
         "another copy of Tessolin on the computer other-school-pc is saving VORQ9USR.CFG",
         "is open in another copy of Tessolin on the computer other-school-pc:"},
        // A class stays open for hours; a save takes a moment.
        {"another computer's lock taken a minute ago", write(otherComputer, 60), nullptr,
         "is open in another copy of Tessolin on the computer other-school-pc:"},
    };
    for (const Case &c : cases) {
        for (const bool settings : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (settings ? " as the settings lock" : " as the class lock"));
            const QString lock = settings ? dataPath(QStringLiteral("VORQ9USR.CFG.lock"))
                                          : classFolder() + u'/' + QLatin1String(ClassLockFileName);
            c.plant(lock);
            const Attempt a = attempt(settings ? QStringLiteral("settings") : QStringLiteral("class"),
                                      settings ? dataFolder() : classFolder());
            if (holder >= 0)
                ::close(holder);
            holder = -1;
            EXPECT_TRUE(a.finished) << "the attempt hung";
            const char *says = settings ? c.settingsSays : c.classSays;
            if (!says) {
                EXPECT_TRUE(a.done);
                EXPECT_TRUE(a.titles.isEmpty()) << a.texts.join(u'|').toStdString();
                EXPECT_FALSE(QFileInfo::exists(lock)) << "the copy gives its lock up";
                if (settings) {
                    EXPECT_TRUE(readBytes(dataPath(QStringLiteral("VORQ9USR.CFG"))).contains("Planted High"));
                    writeBytes(dataPath(QStringLiteral("VORQ9USR.CFG")), oldSettings);
                }
            } else if (a.finished) {
                EXPECT_FALSE(a.done);
                ASSERT_EQ(a.titles.size(), 1) << a.texts.join(u'|').toStdString();
                EXPECT_TRUE(a.texts[0].contains(QLatin1String(says))) << a.texts[0].toStdString();
                if (settings) {
                    EXPECT_TRUE(a.titles[0].startsWith(QStringLiteral("VORQ9USR.CFG SAVE ERROR: ")));
                    EXPECT_TRUE(a.texts[0].startsWith(QStringLiteral("Your settings were not saved: ")));
                    EXPECT_TRUE(a.texts[0].endsWith(
                        QStringLiteral("\n\nYour changes are kept in this copy of Tessolin: the next save of your "
                                       "settings writes them, and Exit saves them again or asks before it drops "
                                       "them.\n\nVORQ9USR.CFG is unchanged: this save wrote nothing to it.")))
                        << a.texts[0].toStdString();
                    EXPECT_EQ(a.changed, 1);
                    EXPECT_EQ(readBytes(dataPath(QStringLiteral("VORQ9USR.CFG"))), oldSettings);
                } else {
                    EXPECT_TRUE(QStringList({QStringLiteral("CLASS NOT OPENED"), QStringLiteral("CLASS ALREADY OPEN")})
                                    .contains(a.titles[0]));
                }
                if (a.texts[0].contains(QStringLiteral("not a file")))
                    EXPECT_TRUE(a.texts[0].contains(QStringLiteral("Delete it"))) << a.texts[0].toStdString();
                EXPECT_TRUE(QFileInfo(lock).isSymLink() || QFileInfo::exists(lock)) << "what was there stays";
            }
            removeWhatIsAt(lock);
        }
    }
    other.kill();
    other.waitForFinished(10000);
}


// A lock naming this very process that no lock of this process holds was left by an earlier
// process of the same number (after a restart of the computer's containers, say): it is taken
// over at once, where a lock this process holds is waited for (the two-copies tests).
TEST_F(PlantedLock, ALockOfAnEarlierProcessOfThisNumberIsTakenOver)
{
    const QByteArray mine = lockOf(qint64(::getpid()), QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8(),
                                   QSysInfo::machineHostName().toUtf8(), QSysInfo::machineUniqueId());
    SaveUserConfig();
    writeBytes(dataPath(QStringLiteral("VORQ9USR.CFG.lock")), mine);
    DefaultSchoolName = QStringLiteral("East High");
    SaveUserConfig();
    EXPECT_EQ(UserConfigChanged, 0);
    EXPECT_TRUE(readBytes(dataPath(QStringLiteral("VORQ9USR.CFG"))).contains("East High"));

    QDir(dataFolder()).mkpath(QStringLiteral("QZ9A06"));
    writeBytes(classFolder() + u'/' + QLatin1String(ClassLockFileName), mine);
    ClassFolderPath = classFolder();
    ClassCode = QStringLiteral("9A");
    EXPECT_TRUE(LockClassFolder());
    EXPECT_TRUE(shownBoxTitles().isEmpty()) << shownBoxTexts().join(u'|').toStdString();
}

// A lock file this account may not read (another account's, readable by its owner only) names no
// owner and cannot be flocked, so nothing tells whether a copy holds it: the settings save and the
// class opening name it and say to delete it, at once, instead of waiting for it for good. As root
// the attempt runs under another account; otherwise the lock is this account's, readable by no one.
TEST_F(PlantedLock, AnUnreadableLockIsNamedWithWhatToDo)
{
    const bool asRoot = ::geteuid() == 0;
    QDir(dataFolder()).mkpath(QStringLiteral("QZ9A06"));
    DefaultSchoolName = QStringLiteral("Old School");
    SaveUserConfig();
    const QString settingsFile = dataPath(QStringLiteral("VORQ9USR.CFG"));
    const QByteArray oldSettings = readBytes(settingsFile);
    if (asRoot) {
        // The other account may read the settings and look into the folders, as a teacher sharing
        // the data folder can.
        for (const QString &folder : {dataFolder(), classFolder()})
            ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(settingsFile).constData(), 0644), 0);
    }
    for (const bool settings : {true, false}) {
        SCOPED_TRACE(settings ? "the settings lock" : "the class lock");
        const QString lock = settings ? dataPath(QStringLiteral("VORQ9USR.CFG.lock"))
                                      : classFolder() + u'/' + QLatin1String(ClassLockFileName);
        writeBytes(lock, lockOf(4242, "tessolin", QSysInfo::machineHostName().toUtf8(), QSysInfo::machineUniqueId()));
        ASSERT_EQ(::chmod(QFile::encodeName(lock).constData(), asRoot ? 0600 : 0), 0);
        const Attempt a = attempt(settings ? QStringLiteral("settings") : QStringLiteral("class"),
                                  settings ? dataFolder() : classFolder(), asRoot);
        ASSERT_TRUE(a.finished);
        EXPECT_FALSE(a.done);
        ASSERT_EQ(a.titles.size(), 1) << a.texts.join(u'|').toStdString();
        const QString text = a.texts[0];
        EXPECT_TRUE(text.contains(u'\n' + vb::ShownPath(lock) + u'\n')) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("cannot be read (")) &&
                    text.contains(QStringLiteral("): it belongs to the account ")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Delete it"))) << text.toStdString();
        if (settings) {
            EXPECT_TRUE(a.titles[0].startsWith(QStringLiteral("VORQ9USR.CFG SAVE ERROR: ")));
            EXPECT_EQ(a.changed, 1);
            EXPECT_EQ(readBytes(settingsFile), oldSettings);
        } else {
            EXPECT_EQ(a.titles[0], QStringLiteral("CLASS NOT OPENED"));
        }
        EXPECT_TRUE(QFileInfo::exists(lock)) << "the lock stays for the teacher to delete";
        removeWhatIsAt(lock);
    }
}


// A stale lock (written before this computer last started) is removed only under an exclusive
// lock on it. Where a file opened for reading gets a shared lock only (NFS), a lock file this
// account may only read (another account's) cannot be had so, as another copy that met it at the
// same moment may hold one too: it is left where it is and named, as a lock no copy holds, with
// what to do, and never as a class open elsewhere or a copy saving. Where nothing can be made in
// its folder anyway, the class opens as where no lock can be made. As root the attempt runs under
// another account.
TEST_F(PlantedLock, AStaleLockIsTakenOverOnlyUnderAnExclusiveLock)
{
    const bool asRoot = ::geteuid() == 0;
    QDir(dataFolder()).mkpath(QStringLiteral("QZ9A06"));
    const QByteArray earlierBoot = "4242\ntessolin\n" + QSysInfo::machineHostName().toUtf8() + '\n' +
                                   QSysInfo::machineUniqueId() + "\nanother-boot\n";
    const QByteArray otherComputer =
        lockOf(4242, "tessolin", "other-school-pc", "0123456789abcdef0123456789abcdef");
    struct Case {
        const char *what;
        bool settings;
        QByteArray lock;
        qint64 ageSeconds;
        bool sharedOnly;
        bool folderWritable;
        // What the box says; nullptr: no box, and the attempt goes on.
        const char *says;
        bool takenOver; // with no box: the lock was taken over (else left as it is)
    };
    const Case cases[] = {
        {"a class lock, readers get an exclusive lock", false, earlierBoot, 0, false, true, nullptr, true},
        {"a class lock", false, earlierBoot, 0, true, true,
         "that no longer runs (process 4242 on this computer, which ran before this computer last started)", false},
        {"a class lock in a folder that refuses writing", false, earlierBoot, 0, true, false, nullptr, false},
        {"the settings lock", true, earlierBoot, 0, true, true,
         "that no longer holds it (process 4242 on this computer, which ran before this computer last started)",
         false},
        {"another computer's settings lock a minute old", true, otherComputer, 60, true, true,
         "that no longer holds it (process 4242 on the computer other-school-pc, which would have given it up "
         "long since: it is older than 30 seconds)",
         false},
        {"the settings lock in a folder that refuses writing", true, earlierBoot, 0, true, false,
         "Unexpected Error while trying to save: VORQ9USR.CFG", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = c.settings ? dataFolder() : classFolder();
        const QString lock = c.settings ? dataPath(QStringLiteral("VORQ9USR.CFG.lock"))
                                        : classFolder() + u'/' + QLatin1String(ClassLockFileName);
        for (const QString &f : {dataFolder(), classFolder()})
            ASSERT_EQ(::chmod(QFile::encodeName(f).constData(), asRoot ? 0777 : 0755), 0);
        writeBytes(lock, c.lock);
        if (c.ageSeconds > 0) {
            const qint64 written = EvenSecondsFromNow(-c.ageSeconds);
            ASSERT_EQ(SetModifiedTime(lock, written), written);
        }
        ASSERT_EQ(::chmod(QFile::encodeName(lock).constData(), 0444), 0);
        if (!c.folderWritable)
            ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
        const Attempt a = attempt(c.settings ? QStringLiteral("settings") : QStringLiteral("class"), folder, asRoot,
                                  c.sharedOnly);
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
        ASSERT_TRUE(a.finished);
        if (!c.says) {
            EXPECT_TRUE(a.done);
            EXPECT_TRUE(a.titles.isEmpty()) << a.texts.join(u'|').toStdString();
        } else {
            EXPECT_FALSE(a.done);
            ASSERT_EQ(a.titles.size(), 1) << a.texts.join(u'|').toStdString();
            const QString text = a.texts[0];
            EXPECT_TRUE(text.contains(QLatin1String(c.says))) << text.toStdString();
            for (const char *never : {"is open in another copy", "is saving", "is taken over when"})
                EXPECT_FALSE(text.contains(QLatin1String(never))) << text.toStdString();
            if (c.folderWritable) {
                EXPECT_TRUE(text.contains(u'\n' + vb::ShownPath(lock) + u'\n')) << text.toStdString();
                EXPECT_TRUE(text.contains(QStringLiteral(" and belongs to the account ") +
                                          (asRoot ? QStringLiteral("root") : vb::AccountName(::geteuid()))))
                    << text.toStdString();
                EXPECT_TRUE(text.contains(QStringLiteral("only shared"))) << text.toStdString();
                EXPECT_TRUE(text.contains(c.settings ? QStringLiteral("Delete it, then save again.")
                                                     : QStringLiteral("has the class open, delete the file, then "
                                                                      "open the class again.")))
                    << text.toStdString();
            }
            if (c.settings)
                EXPECT_TRUE(a.titles[0].startsWith(QStringLiteral("VORQ9USR.CFG SAVE ERROR: ")));
            else
                EXPECT_EQ(a.titles[0], QStringLiteral("CLASS NOT OPENED"));
        }
        if (c.takenOver)
            EXPECT_FALSE(QFileInfo::exists(lock)) << "taken over, and given up at the attempt's end";
        else
            EXPECT_EQ(readBytes(lock), c.lock) << "the lock stays for the teacher to delete";
        removeWhatIsAt(lock);
    }
}

// On a drive mounted read-only no copy can make a lock, nor remove one: a stale lock that this
// account may hold only shared is no class open elsewhere, and the class opens as where no lock
// can be made at all.
TEST_F(PlantedLock, AStaleLockOnAReadOnlyDriveOpensTheClass)
{
    QDir(dataFolder()).mkpath(QStringLiteral("QZ9A06"));
    const QString lock = classFolder() + u'/' + QLatin1String(ClassLockFileName);
    const QByteArray earlierBoot = "4242\ntessolin\n" + QSysInfo::machineHostName().toUtf8() + '\n' +
                                   QSysInfo::machineUniqueId() + "\nanother-boot\n";
    writeBytes(lock, earlierBoot);
    const Attempt a = attempt(QStringLiteral("class"), classFolder(), false, true, true);
    ASSERT_TRUE(a.finished);
    if (!a.skipped.isEmpty())
        GTEST_SKIP() << "no read-only drive can be made here: " << a.skipped.toStdString();
    EXPECT_TRUE(a.done);
    EXPECT_TRUE(a.titles.isEmpty()) << a.texts.join(u'|').toStdString();
    EXPECT_EQ(readBytes(lock), earlierBoot);
}
