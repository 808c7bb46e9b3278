// Two copies of the program on one class: the second copy does not open a class the first has
// open, a lock left by a copy that ended is taken over, and a class or mark file changed on the
// disk since this copy read it is not replaced without asking.
#include "class_file_support.h"
#include "core/class_file.h"
#include "core/class_lock.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/lock_files.h"
#include "core/mark_file.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "drive_traits.h"
#include "fixture.h"
#include "platform/msgbox.h"
#include "refused_calls.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>
#include <thread>
#include <unistd.h>

using namespace QZ07_98;

namespace {

const char *HolderVariable = "TESSOLIN_TEST_HOLD_CLASS_LOCK";

class ClassLock : public TessolinTest {
protected:
    void SetUp() override
    {
        TessolinTest::SetUp();
        UseClassFileTestSettings(dataFolder());
        for (const char *code : {"9A", "9B"}) {
            const QString folder = QStringLiteral("QZ") + QLatin1String(code) + QStringLiteral("06");
            QDir(dataFolder()).mkpath(folder);
            QByteArray classFile = readBytes(fixturePath(QStringLiteral("QZ9A06/CL9A.Y06")));
            classFile.replace("QZ9A06", folder.toLatin1());
            writeBytes(dataPath(folder + QStringLiteral("/CL%1.Y06").arg(QLatin1String(code))), classFile);
            // The default mark set (the second) of the class, without entries.
            writeBytes(dataPath(folder + QStringLiteral("/B2%1.Y06").arg(QLatin1String(code))),
                       "[Gradebook file]\r\n[v1.0]\r\n\" \"\r\n[This Mark File belongs to...    "
                       "(updated: 2006 10 01)]\r\nFolder: " + folder.toLatin1() + "    Class File: CL" + code +
                           ".Y06\r\n\"\"\r\n[Misc Info]\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"1\"\r\n\"0\"\r\n\"0\"\r\n"
                           "\"\"\r\n[Categories]\r\n0\r\n\"Unit\"\r\n[LastStudent]\r\n 0 \r\n\"\"\r\n"
                           "[Marks]\r\n 0 \r\n");
        }
    }
    static void open(const QString &code)
    {
        WorkText = code;
        SetClassFileNames();
        LoadClassFile();
    }
    QString lockPath(const QString &code) const
    {
        return dataPath(QStringLiteral("QZ") + code + QStringLiteral("06/") + QLatin1String(ClassLockFileName));
    }
    // Another copy of the program: this test program, holding the lock of a class folder until
    // it is killed or its input closes.
    void startOtherCopy(QProcess &other, const QString &code) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(HolderVariable), dataPath(QStringLiteral("QZ") + code + QStringLiteral("06")));
        other.setProcessEnvironment(env);
        other.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=ClassLock.HeldByAnotherCopy")});
        ASSERT_TRUE(other.waitForStarted(10000));
        while (!other.readAllStandardOutput().contains("holding") && other.state() == QProcess::Running)
            other.waitForReadyRead(10000);
        ASSERT_EQ(other.state(), QProcess::Running);
    }
};

} // namespace

// The other copy in startOtherCopy; skipped when it runs as a test of its own.
TEST_F(ClassLock, HeldByAnotherCopy)
{
    const QString folder = qEnvironmentVariable(HolderVariable);
    if (folder.isEmpty())
        GTEST_SKIP() << "runs only as the other copy of a class-lock test";
    // This copy is killed while it holds the lock, so its own folders go first.
    QDir(dataFolder()).removeRecursively();
    QDir(programFolder()).removeRecursively();
    ClassFolderPath = folder;
    ASSERT_TRUE(LockClassFolder());
    std::printf("holding\n");
    std::fflush(stdout);
    char line[16];
    (void)std::fgets(line, sizeof line, stdin); // until the test closes the input
}

TEST_F(ClassLock, AClassOpenInAnotherCopyIsNotOpenedUntilThatCopyEnds)
{
    QProcess other;
    startOtherCopy(other, QStringLiteral("9A"));
    answerBoxes({vb::vbOK});
    open(QStringLiteral("9A"));
    ASSERT_EQ(shownBoxTitles(), QStringList{QStringLiteral("CLASS ALREADY OPEN")});
    EXPECT_TRUE(shownBoxTexts().first().startsWith(QStringLiteral("Sorry! The class 9A is open in another copy")))
        << shownBoxTexts().first().toStdString();
    EXPECT_EQ(StudentCount, 0);
    EXPECT_EQ(CurrentMarkSet, 0);

    // Another class opens meanwhile.
    open(QStringLiteral("9B"));
    EXPECT_EQ(StudentCount, 4);
    EXPECT_EQ(shownBoxTitles().size(), 1);

    // The other copy dies without giving its lock up: its lock is taken over.
    other.kill();
    other.waitForFinished(10000);
    ASSERT_TRUE(QFile::exists(lockPath(QStringLiteral("9A"))));
    open(QStringLiteral("9A"));
    EXPECT_EQ(StudentCount, 4);
    EXPECT_EQ(ClassHeading, QStringLiteral("Grade 9A Mathematics"));
    EXPECT_EQ(shownBoxTitles().size(), 1);
}

TEST_F(ClassLock, TheLockMovesWithTheOpenClass)
{
    QLockFile probeA(lockPath(QStringLiteral("9A")));
    QLockFile probeB(lockPath(QStringLiteral("9B")));
    probeA.setStaleLockTime(0);
    probeB.setStaleLockTime(0);

    open(QStringLiteral("9A"));
    ASSERT_EQ(StudentCount, 4);
    EXPECT_FALSE(probeA.tryLock(0));
    open(QStringLiteral("9A")); // the same class again keeps its own lock
    EXPECT_EQ(StudentCount, 4);

    open(QStringLiteral("9B"));
    EXPECT_FALSE(probeB.tryLock(0));
    EXPECT_TRUE(probeA.tryLock(0)); // 9A was given up
    probeA.unlock();

    // A lock file cut off before its owner was written, and old: nobody can hold it any more.
    ReleaseClassLock();
    writeBytes(lockPath(QStringLiteral("9A")), QByteArray());
    const qint64 minuteAgo = EvenSecondsFromNow(-60);
    ASSERT_EQ(SetModifiedTime(lockPath(QStringLiteral("9A")), minuteAgo), minuteAgo);
    open(QStringLiteral("9A"));
    EXPECT_EQ(StudentCount, 4);
    EXPECT_TRUE(shownBoxTitles().isEmpty());
}

TEST_F(ClassLock, AFileChangedOnTheDiskSinceItWasReadIsReplacedOnlyAfterAsking)
{
    struct Case {
        const char *name;
        QString file;
        std::function<void()> change;  // a change in memory that needs saving
        std::function<void()> save;
        std::function<int()> pending; // what still needs saving
    };
    const Case cases[] = {
        {"class file", QStringLiteral("QZ9A06/CL9A.Y06"), [] { ClassChanged = 1; ClassHeading = QStringLiteral("Mine"); },
         [] { SaveClassFile(); }, [] { return int(ClassChanged); }},
        {"mark file", QStringLiteral("QZ9A06/B29A.Y06"), [] { MarkSetChanged = 1; SetRoom = QStringLiteral("Mine"); },
         [] { SaveMarkFile(); }, [] { return int(MarkSetChanged); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        open(QStringLiteral("9A"));
        ASSERT_EQ(StudentCount, 4);
        const QString path = dataPath(c.file);

        // Saving twice in a row asks nothing: this copy's own saves are not outside changes.
        c.change();
        c.save();
        c.change();
        c.save();
        EXPECT_TRUE(shownBoxTitles().isEmpty());

        // Another copy saves the file: the answer No leaves its save in place.
        const QByteArray theirs = readBytes(path) + "\r\n";
        writeBytes(path, theirs);
        c.change();
        answerBoxes({vb::vbNo});
        c.save();
        ASSERT_EQ(shownBoxTitles(), QStringList{QStringLiteral("FILE CHANGED ON DISK")});
        EXPECT_TRUE(shownBoxTexts().first().contains(QFileInfo(path).fileName()));
        EXPECT_EQ(readBytes(path), theirs);
        EXPECT_EQ(ReplyCode, 7);
        EXPECT_EQ(c.pending(), 1);

        // Yes replaces it.
        answerBoxes({vb::vbYes});
        c.save();
        EXPECT_EQ(shownBoxTitles().size(), 2);
        EXPECT_NE(readBytes(path), theirs);
        EXPECT_EQ(c.pending(), 0);
        vb::BoxScript::ClearShown();
    }
}

TEST_F(ClassLock, OpeningRemovesTheNewFilesOfSavesThatWereStoppedBeforeTheOpening)
{
    struct Case {
        const char *name;
        bool inDataFolder; // else in the class folder
        int ageSecs;       // last written this long before now (negative: after the opening)
        bool removed;
    };
    const Case cases[] = {
        {".CL9A.Y06.tessolin-0a1b2c3d.new", false, 3600, true},
        {".B29A.Y06.tessolin-00000001.new", false, 60, true},
        {".NEW.Y06.tessolin-ffffffff.new", false, 60, true}, // the first save of a file never put in place
        {".CL9A.Y06.tessolin-0a1b2c3d.new.keep", false, 3600, false},
        {"CL9A.Y06.tessolin-0a1b2c3d.new", false, 3600, false}, // not hidden
        {".CL9A.Y06.tessolin-9f9f9f9f.new", false, -3600, false}, // written after the opening began
        // The teacher's own hidden files, whatever they look like.
        {".notes.v2.new", false, 3600, false},
        {".EVNote.txt.backup.new", false, 3600, false},
        {".CL9A.Y06.k3x9a.new", false, 3600, false},
        // The settings and the other general files of the data folder.
        {".VORQ9USR.CFG.tessolin-12ab34cd.new", true, 3600, true},
        {".Science.BNK.tessolin-0000abcd.new", true, 3600, true},
        {".notes.v2.new", true, 3600, false},
        {".VORQ9USR.CFG.x1y2.new", true, 3600, false},
    };
    const QString folder = dataPath(QStringLiteral("QZ9A06"));
    const auto pathOf = [&](const Case &c) {
        return (c.inDataFolder ? dataFolder() : folder) + u'/' + QLatin1String(c.name);
    };
    for (const Case &c : cases) {
        const QString path = pathOf(c);
        writeBytes(path, "half a save");
        const qint64 written = EvenSecondsFromNow(-c.ageSecs);
        ASSERT_EQ(SetModifiedTime(path, written), written) << c.name;
    }
    open(QStringLiteral("9A"));
    ASSERT_EQ(StudentCount, 4);
    for (const Case &c : cases)
        EXPECT_EQ(QFile::exists(pathOf(c)), !c.removed) << c.name << (c.inDataFolder ? " in the data folder" : "");
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/CL9A.Y06")));
}

// Where a file opened for reading gets no exclusive lock (NFS), a lock is judged by its flock all
// the same: one a copy holds stays held, and one naming this process that nobody holds (left by
// an earlier process of that number) is taken over.
TEST_F(ClassLock, LocksAreJudgedWhereReadersGetNoExclusiveLock)
{
    const RefusingCalls refusing({.exclusiveLockForReading = true});
    const QString path = lockPath(QStringLiteral("9A"));
    LockFile first(path, 0);
    ASSERT_EQ(first.take(0), LockFile::Result::Taken);
    LockFile second(path, 0);
    EXPECT_EQ(second.take(50), LockFile::Result::Held);
    first.release();
    writeBytes(path, QByteArray::number(qint64(::getpid())) + "\ntest_core\n\n\n\n");
    EXPECT_EQ(second.take(50), LockFile::Result::Taken);
}

// Where a file opened for reading gets no exclusive lock (NFS), two copies that meet a stale lock
// at the same moment never both take it: the moment between the look at the stale lock and its
// removal is widened, the copy that reaches it second waiting 20 ms behind the first, so that
// the first has made its own lock by then.
TEST_F(ClassLock, TwoCopiesMeetingAStaleLockNeverBothTakeIt)
{
    const RefusingCalls refusing({.exclusiveLockForReading = true});
    const QString path = lockPath(QStringLiteral("9A"));
    std::mutex mutex;
    std::condition_variable changed;
    int arrived = 0, finished = 0;
    SetStaleLockRemovalPause([&] {
        std::unique_lock<std::mutex> hold(mutex);
        if (++arrived == 1) {
            changed.notify_all();
            // Until the other copy is here too, or has ended its try without coming here; the
            // bound only keeps a stuck copy from stopping the test.
            changed.wait_for(hold, std::chrono::seconds(10), [&] { return arrived == 2 || finished > 0; });
            return;
        }
        changed.notify_all();
        hold.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    });
    const auto noPause = qScopeGuard([] { SetStaleLockRemovalPause({}); });
    int twoHolders = 0, noHolder = 0;
    for (int round = 0; round < 100; ++round) {
        // Left by an earlier process of this number: stale to both copies.
        writeBytes(path, QByteArray::number(qint64(::getpid())) + "\ntest_core\n\n\n\n");
        arrived = finished = 0;
        LockFile first(path, 0), second(path, 0);
        LockFile::Result results[2] = {};
        const auto tryFor = [&](LockFile &copy, LockFile::Result &result) {
            result = copy.take(0);
            const std::lock_guard<std::mutex> hold(mutex);
            ++finished;
            changed.notify_all();
        };
        std::thread a(tryFor, std::ref(first), std::ref(results[0]));
        std::thread b(tryFor, std::ref(second), std::ref(results[1]));
        a.join();
        b.join();
        const int holders = int(results[0] == LockFile::Result::Taken) + int(results[1] == LockFile::Result::Taken);
        twoHolders += holders == 2;
        noHolder += holders == 0;
    }
    EXPECT_EQ(twoHolders, 0) << "rounds of 100 in which both copies took the lock";
    EXPECT_EQ(noHolder, 0) << "rounds of 100 in which neither copy took the lock";
}
