// qzdump --config reads both configuration files of the data folder as start-up does, and
// --calc calculates under the teacher's configuration when the data folder has one.
#include "fixture.h"

#include "core/level_tables.h"
#include "core/class_tables.h"
#include "core/program_config.h"
#include "core/settings_defaults.h"
#include "core/shared_values.h"
#include "core/stored_passwords.h"
#include "core/user_config.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <functional>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace QZ07_98;

namespace {

// The user and group id the child process switches to in run() when a case runs as another
// account.
constexpr uid_t OtherAccount = 65534;

class QzdumpConfigTest : public TessolinTest {
protected:
    // Each test starts from the built-in settings, with a printer font check that always succeeds.
    // The settings a test changes are therefore the only ones that differ in the files it writes.
    void SetUp() override
    {
        TessolinTest::SetUp();
        SetPrinterFontCheck([](const QString &) { return true; });
        SetDefaultSettings();
        FileTitleLine = QStringLiteral("[Gradebook file]");
        VersionText = QStringLiteral("v2");
        DataRoot = dataFolder();
    }
    // The font check is cleared before the base teardown, so a later test does not inherit the
    // always-true check.
    void TearDown() override
    {
        SetPrinterFontCheck({});
        TessolinTest::TearDown();
    }
    // Writes the settings now in memory as the data folder's two configuration files.
    void writeConfiguration()
    {
        // The user file is written first. TESSOLIN_HOME points at the data folder only while the
        // program file is saved, then goes back to the program folder. qzdump inherits the
        // environment, so the runs that follow see the usual home again.
        SaveUserConfig();
        qputenv("TESSOLIN_HOME", dataFolder().toLocal8Bit());
        SaveProgramConfig();
        qputenv("TESSOLIN_HOME", programFolder().toLocal8Bit());
    }
    // As root, `asOtherAccount` runs qzdump under the system's "nobody", as another teacher would.
    QJsonObject run(const QStringList &args, bool asOtherAccount = false)
    {
        // The child modifier runs in the child before qzdump starts. It drops supplementary groups
        // and the group id before the user id, since a process that has left root can no longer
        // change its groups. If any step fails, the child exits with 3, which the exit-code check
        // reports.
        QProcess p;
        if (asOtherAccount) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("TMPDIR"), programFolder()); // its own scratch folder
            p.setProcessEnvironment(env);
            p.setChildProcessModifier([] {
                if (::setgroups(0, nullptr) != 0 || ::setgid(OtherAccount) != 0 || ::setuid(OtherAccount) != 0)
                    ::_exit(3);
            });
        }
        p.start(besideTestProgram(QZDUMP_REL), args);
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0);
        // The whole output is returned, messages included. Callers pick the "config" or "calc"
        // section themselves.
        return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    }
    QStringList fileLines(const QString &name) const
    {
        // The file is split on CR LF, and the empty piece after the final line end is removed. A
        // file without a final CR LF would lose its last real line here.
        QStringList lines = QString::fromLatin1(readBytes(dataPath(name))).split(QStringLiteral("\r\n"));
        lines.removeLast(); // after the last line end
        return lines;
    }
    static QStringList strings(const QJsonValue &array)
    {
        QStringList out;
        // An element that is not a string adds an empty string.
        for (const auto &v : array.toArray())
            out << v.toString();
        return out;
    }
};

} // namespace

// The bytes of both files are kept before the run, so the check after --resave can prove that
// resaving rewrote each file byte for byte.
TEST_F(QzdumpConfigTest, ConfigPrintsWhatStartUpReadsAndResaveKeepsBothFiles)
{
    DefaultDataPath = QStringLiteral("/school/marks");
    StartMonthSetting = 8;
    DefaultCalcMethod = 1;
    DefaultRoundOff = 1;
    ReportLevelCount = 2;
    ReportLevelCodes[1] = QStringLiteral("P");
    ReportLevelCutOffs[1] = 50;
    ReportLevelCodes[2] = QStringLiteral("H");
    ReportLevelCutOffs[2] = 75;
    writeConfiguration();
    const QByteArray program = readBytes(dataPath(ProgramConfigFileName));
    const QByteArray user = readBytes(dataPath(UserConfigFileName));

    const QJsonObject config = run({dataFolder(), QStringLiteral("--config"), QStringLiteral("--resave")})
                                   [QStringLiteral("config")].toObject();
    const QJsonObject p = config[QStringLiteral("program")].toObject();
    EXPECT_EQ(p[QStringLiteral("firstRun")].toInt(), 0);
    EXPECT_EQ(p[QStringLiteral("defaultDataPath")].toString(), QStringLiteral("/school/marks"));
    EXPECT_EQ(p[QStringLiteral("startMonth")].toInt(), 8);
    EXPECT_EQ(strings(p[QStringLiteral("lines")]), fileLines(ProgramConfigFileName));
    const QJsonObject u = config[QStringLiteral("user")].toObject();
    EXPECT_EQ(u[QStringLiteral("loaded")].toInt(), 1);
    EXPECT_EQ(u[QStringLiteral("calcMethod")].toInt(), 1);
    EXPECT_EQ(u[QStringLiteral("roundOff")].toInt(), 1);
    EXPECT_EQ(u[QStringLiteral("reportLevels")].toArray().last().toObject()[QStringLiteral("code")].toString(),
              QStringLiteral("H"));
    EXPECT_EQ(strings(u[QStringLiteral("lines")]), fileLines(UserConfigFileName));
    EXPECT_EQ(readBytes(dataPath(ProgramConfigFileName)), program);
    EXPECT_EQ(readBytes(dataPath(UserConfigFileName)), user);

    // A teacher's file cut short gives the built-in settings and says so, and the damaged file
    // is kept aside before the save replaces it.
    const QByteArray damaged = user.left(user.size() / 2);
    writeBytes(dataPath(UserConfigFileName), damaged);
    const QJsonObject cut = run({dataFolder(), QStringLiteral("--config"), QStringLiteral("--resave")});
    // The method falls back to the built-in value 0, not the 1 written above, which shows that
    // none of the cut file was used.
    EXPECT_EQ(cut[QStringLiteral("config")].toObject()[QStringLiteral("user")].toObject()[QStringLiteral("loaded")].toInt(), 0);
    EXPECT_EQ(cut[QStringLiteral("config")].toObject()[QStringLiteral("user")].toObject()[QStringLiteral("calcMethod")].toInt(), 0);
    const QJsonArray messages = cut[QStringLiteral("messages")].toArray();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].toObject()[QStringLiteral("title")].toString(), QStringLiteral("CONFIGURATION FILE ERROR"));
    // The message names the copy kept aside. The copy must hold exactly the cut bytes, and the
    // resaved file must start like the original one.
    EXPECT_TRUE(messages[0].toObject()[QStringLiteral("text")].toString().contains(UserConfigFileName + QStringLiteral(".damaged")));
    EXPECT_EQ(readBytes(dataPath(UserConfigFileName + QStringLiteral(".damaged"))), damaged);
    EXPECT_EQ(readBytes(dataPath(UserConfigFileName)).left(20), user.left(20));
}

// The password encoded from the work text is stored, and the file is written with it before the
// cut.
TEST_F(QzdumpConfigTest, ResaveLeavesACutFileWhosePasswordCannotBeReadAsItWas)
{
    WorkText = QStringLiteral("Maple7");
    EncodeNewPassword();
    PasswordStored = NewPasswordEncoded;
    PasswordCheckNumber = NewPasswordCheckNumber;
    writeConfiguration();
    const QByteArray user = readBytes(dataPath(UserConfigFileName));
    // Cut in half, the file ends inside the password's line.
    const QByteArray damaged = user.left(user.size() / 2);
    // This confirms the cut falls before the end of the stored password, so the file really loses
    // its password.
    ASSERT_FALSE(damaged.contains(PasswordStored.toLatin1()));
    writeBytes(dataPath(UserConfigFileName), damaged);

    const QJsonObject out = run({dataFolder(), QStringLiteral("--config"), QStringLiteral("--resave")});
    // With the password unreadable, the resave must leave the cut file as it was and say so in a
    // second box, while the .damaged copy is still made.
    EXPECT_EQ(readBytes(dataPath(UserConfigFileName)), damaged);
    EXPECT_EQ(readBytes(dataPath(UserConfigFileName + QStringLiteral(".damaged"))), damaged);
    const QJsonArray messages = out[QStringLiteral("messages")].toArray();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0].toObject()[QStringLiteral("title")].toString(), QStringLiteral("CONFIGURATION FILE ERROR"));
    EXPECT_TRUE(messages[0].toObject()[QStringLiteral("text")].toString().contains(
        QStringLiteral("no password can be checked")));
    EXPECT_EQ(messages[1].toObject()[QStringLiteral("title")].toString(), QStringLiteral("SETTINGS NOT SAVED"));
    const QJsonObject u = out[QStringLiteral("config")].toObject()[QStringLiteral("user")].toObject();
    EXPECT_EQ(u[QStringLiteral("loaded")].toInt(), 0);
    EXPECT_TRUE(u[QStringLiteral("lines")].toArray().isEmpty());
}

// The hand-worked class of qzdump_calc_test.cpp: S1 has 540/7 + 4 = 81.14 by entry weight.
TEST_F(QzdumpConfigTest, CalcTakesTheTeachersSettingsAndPrintsEntryStatistics)
{
    // The class from the calc test is copied in, and the first case of that test is run: all
    // terms, all categories, method 0, weighting 0.
    QDir(dataFolder()).mkpath(QStringLiteral("QZCALC06"));
    for (const QString name : {QStringLiteral("CLCALC.Y06"), QStringLiteral("S1CALC.Y06")})
        ASSERT_TRUE(QFile::copy(fixturePath(QStringLiteral("QZCALC06/") + name),
                                dataPath(QStringLiteral("QZCALC06/") + name)));
    const QStringList args{dataFolder(), QStringLiteral("2006"), QStringLiteral("CALC"), QStringLiteral("--calc"),
                           QStringLiteral("[ALL]"), QStringLiteral("[ALL]"), QStringLiteral("0"), QStringLiteral("0")};
    auto firstStudent = [](const QJsonObject &calc) {
        return calc[QStringLiteral("students")].toArray()[0].toObject();
    };
    // No configuration file has been written yet in this test, so the calculation runs on built-in
    // settings.
    const QJsonObject builtIn = run(args)[QStringLiteral("calc")].toObject();
    EXPECT_NEAR(firstStudent(builtIn)[QStringLiteral("result")].toDouble(), 540.0 / 7 + 4, 1e-3);
    EXPECT_EQ(builtIn[QStringLiteral("settings")].toObject()[QStringLiteral("teacherConfiguration")].toInt(), 0);

    // Entry 3 (out of 50): S1 45, S2 30, S3 Zero!, S4 no mark; S5 is not in the set.
    const QJsonObject e3 = builtIn[QStringLiteral("entryStatistics")].toArray()[2].toObject();
    // The mean traces as (45 + 30 + 0) / 3 = 25 out of 50, which is 50 %. The exact equality
    // expects the Zero! to count as 0 here, not 0.001.
    EXPECT_EQ(e3[QStringLiteral("classMean")].toDouble(), 25);
    EXPECT_EQ(e3[QStringLiteral("classMeanPercent")].toDouble(), 50);
    // The median of 90 %, 60 % and 0 % is 60.
    EXPECT_EQ(e3[QStringLiteral("median")].toDouble(), 60);
    EXPECT_EQ(e3[QStringLiteral("ranks")].toArray(), (QJsonArray{1, 2, 3, 4, 0}));
    EXPECT_FALSE(e3.contains(QStringLiteral("error")));

    // Rounded, bumped from 80..82 to 82, and placed on the teacher's own levels.
    DefaultRoundOff = 1;
    BumpUp = 1;
    BumpUpLow = 80;
    BumpUpHigh = 82;
    ReportLevelCount = 1;
    ReportLevelCodes[0] = QStringLiteral("Working");
    ReportLevelCutOffs[0] = 0;
    ReportLevelCodes[1] = QStringLiteral("Honours");
    ReportLevelCutOffs[1] = 82;
    writeConfiguration();
    const QJsonObject teacher = run(args)[QStringLiteral("calc")].toObject();
    EXPECT_EQ(firstStudent(teacher)[QStringLiteral("result")].toDouble(), 82);
    EXPECT_EQ(firstStudent(teacher)[QStringLiteral("level")].toString(), QStringLiteral("Honours"));
    const QJsonObject settings = teacher[QStringLiteral("settings")].toObject();
    EXPECT_EQ(settings[QStringLiteral("teacherConfiguration")].toInt(), 1);
    EXPECT_EQ(settings[QStringLiteral("roundOff")].toInt(), 1);
    // The teacher's settings change S1's result but must leave this entry's statistics equal to
    // the built-in run's.
    EXPECT_EQ(teacher[QStringLiteral("entryStatistics")].toArray()[2], builtIn[QStringLiteral("entryStatistics")].toArray()[2]);
}

// The password the classes would ask, as the open-class dialog reads the teacher's file: none,
// set, or closed (nothing opens them) when the file cannot be read or its password cannot be used,
// the box naming the file. Another account's file readable by that account only is read as the
// teacher's account: as root, qzdump runs as another account, which owns the data folder.
TEST_F(QzdumpConfigTest, ConfigSaysWhetherTheClassesOpenAskForThePasswordOrStayClosed)
{
    // The password is encoded once, and each case that needs it writes the same text and check
    // number.
    WorkText = QStringLiteral("Maple7");
    EncodeNewPassword();
    const QString password = NewPasswordEncoded;
    const int16_t check = NewPasswordCheckNumber;
    const QString file = dataPath(UserConfigFileName);
    const bool asRoot = ::geteuid() == 0;
    // The program file is removed, so only the teacher's file decides the password.
    const auto withPassword = [&] {
        PasswordStored = password;
        PasswordCheckNumber = check;
        writeConfiguration();
        QFile::remove(dataPath(ProgramConfigFileName));
    };
    // Lines are split on LF, so each one still ends in CR; the key is searched with that CR. The
    // line `offset` lines below the key is replaced. A failed ASSERT returns from this lambda
    // only, and the case goes on.
    const auto lineAfter = [&](const QByteArray &key, int offset, const QByteArray &line) {
        QList<QByteArray> ls = readBytes(file).split('\n');
        const qsizetype at = ls.indexOf(key + '\r');
        ASSERT_GE(at, 0) << key.toStdString();
        ls[at + offset] = line + '\r';
        writeBytes(file, ls.join('\n'));
    };
    // Gives the account name for a user id, or an empty string when the system knows none.
    const auto own = [](uid_t uid) {
        const struct passwd *account = ::getpwuid(uid);
        return account ? QString::fromLocal8Bit(account->pw_name) : QString();
    };
    struct Case {
        const char *what;
        std::function<void()> make;
        const char *password;
        const char *says; // in the one box shown; nullptr: no box
        bool asOther = false;
    };
    // Only root can run a case as another account. Without root, the file is made unreadable to
    // everyone with mode 0, and the same box is still expected.
    const Case cases[] = {
        {"no file", [] {}, "none", nullptr},
        {"a file without a password",
         [&] {
             PasswordStored.clear();
             PasswordCheckNumber = 0;
             writeConfiguration();
         },
         "none", nullptr},
        {"a file with a password", withPassword, "set", nullptr},
        {"a password whose check number was changed",
         [&] {
             withPassword();
             lineAfter("[Calculation and Levels Options]", 51, QByteArray::number(check + 1));
         },
         "set", "Only the right password opens the classes"},
        {"a value line emptied", [&] {
             withPassword();
             lineAfter("[Use Entry Buttons]", 1, "");
         },
         "set", "it may be damaged"},
        {"a file cut inside its password",
         [&] {
             withPassword();
             const QByteArray bytes = readBytes(file);
             // "[Password]\r\n" is 12 bytes, so the cut keeps the header and the first 8 bytes of
             // the line after it.
             writeBytes(file, bytes.left(bytes.indexOf("[Password]\r\n") + 20));
         },
         "closed", "no password can be checked"},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0); }, "closed",
         "is a FIFO (named pipe), not a file"},
        {"a folder", [&] { ASSERT_TRUE(QDir().mkdir(file)); }, "closed", "is a folder, not a file"},
        {"another account's file, readable by it only",
         [&] {
             withPassword();
             ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), asRoot ? 0600 : 0), 0);
         },
         "closed", "cannot be read (Permission denied): it belongs to the account ", asRoot},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        // The two folders are handed to the other account, while the 0600 file stays with the
        // test's account. Only its owner can read it.
        if (c.asOther) {
            // The data folder is the teacher's (the other account's); the file stays root's.
            for (const QString &folder : {dataFolder(), programFolder()})
                ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), OtherAccount, OtherAccount), 0);
        }
        const QJsonObject out = run({dataFolder(), QStringLiteral("--config")}, c.asOther);
        const QJsonObject u = out[QStringLiteral("config")].toObject()[QStringLiteral("user")].toObject();
        EXPECT_EQ(u[QStringLiteral("password")].toString(), QLatin1String(c.password));
        const QJsonArray messages = out[QStringLiteral("messages")].toArray();
        // A case with no expected text must show no box at all.
        if (!c.says) {
            EXPECT_TRUE(messages.isEmpty()) << QJsonDocument(messages).toJson().toStdString();
        } else if (messages.size() != 1) {
            ADD_FAILURE() << QJsonDocument(messages).toJson().toStdString();
        } else {
            const QJsonObject box = messages[0].toObject();
            const QString text = box[QStringLiteral("text")].toString();
            EXPECT_EQ(box[QStringLiteral("title")].toString(), QStringLiteral("CONFIGURATION FILE ERROR"));
            // The box must show the path as vb::ShownPath gives it, on its own between blank
            // lines.
            EXPECT_TRUE(text.contains(QStringLiteral("\n\n") + vb::ShownPath(file) + QStringLiteral("\n\n")))
                << text.toStdString();
            EXPECT_TRUE(text.contains(QLatin1String(c.says))) << text.toStdString();
            // Each closed case other than the cut file must name the test's account, which created
            // the file.
            if (QByteArray(c.password) == "closed" && !QByteArray(c.what).startsWith("a file cut"))
                EXPECT_TRUE(text.contains(QStringLiteral("it belongs to the account ") + own(::geteuid())))
                    << text.toStdString();
        }
        // Ownership goes back to the test's account after every case, so the next case can write
        // and remove files again.
        for (const QString &folder : {dataFolder(), programFolder()})
            ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), ::geteuid(), ::getegid()), 0);
        // The folder case needs rmdir. A file or a FIFO is removed by QFile::remove.
        QFileInfo(file).isDir() ? (void)QDir().rmdir(file) : (void)QFile::remove(file);
        // Files matching this pattern are removed, so no case starts with one left behind by the
        // previous case.
        for (const QString &kept : QDir(dataFolder()).entryList({QStringLiteral("VORQ9USR.CFG*")}))
            QFile::remove(dataPath(kept));
    }
}
