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

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

using namespace QZ07_98;

namespace {

class QzdumpConfigTest : public TessolinTest {
protected:
    void SetUp() override
    {
        TessolinTest::SetUp();
        SetPrinterFontCheck([](const QString &) { return true; });
        SetDefaultSettings();
        FileTitleLine = QStringLiteral("[Gradebook file]");
        VersionText = QStringLiteral("v2");
        DataRoot = dataFolder();
    }
    void TearDown() override
    {
        SetPrinterFontCheck({});
        TessolinTest::TearDown();
    }
    // Writes the settings now in memory as the data folder's two configuration files.
    void writeConfiguration()
    {
        SaveUserConfig();
        qputenv("TESSOLIN_HOME", dataFolder().toLocal8Bit());
        SaveProgramConfig();
        qputenv("TESSOLIN_HOME", programFolder().toLocal8Bit());
    }
    QJsonObject run(const QStringList &args)
    {
        QProcess p;
        p.start(besideTestProgram(QZDUMP_REL), args);
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0);
        return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    }
    QStringList fileLines(const QString &name) const
    {
        QStringList lines = QString::fromLatin1(readBytes(dataPath(name))).split(QStringLiteral("\r\n"));
        lines.removeLast(); // after the last line end
        return lines;
    }
    static QStringList strings(const QJsonValue &array)
    {
        QStringList out;
        for (const auto &v : array.toArray())
            out << v.toString();
        return out;
    }
};

} // namespace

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
    EXPECT_EQ(cut[QStringLiteral("config")].toObject()[QStringLiteral("user")].toObject()[QStringLiteral("loaded")].toInt(), 0);
    EXPECT_EQ(cut[QStringLiteral("config")].toObject()[QStringLiteral("user")].toObject()[QStringLiteral("calcMethod")].toInt(), 0);
    const QJsonArray messages = cut[QStringLiteral("messages")].toArray();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].toObject()[QStringLiteral("title")].toString(), QStringLiteral("CONFIGURATION FILE ERROR"));
    EXPECT_TRUE(messages[0].toObject()[QStringLiteral("text")].toString().contains(UserConfigFileName + QStringLiteral(".damaged")));
    EXPECT_EQ(readBytes(dataPath(UserConfigFileName + QStringLiteral(".damaged"))), damaged);
    EXPECT_EQ(readBytes(dataPath(UserConfigFileName)).left(20), user.left(20));
}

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
    ASSERT_FALSE(damaged.contains(PasswordStored.toLatin1()));
    writeBytes(dataPath(UserConfigFileName), damaged);

    const QJsonObject out = run({dataFolder(), QStringLiteral("--config"), QStringLiteral("--resave")});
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
    QDir(dataFolder()).mkpath(QStringLiteral("QZCALC06"));
    for (const QString name : {QStringLiteral("CLCALC.Y06"), QStringLiteral("S1CALC.Y06")})
        ASSERT_TRUE(QFile::copy(fixturePath(QStringLiteral("QZCALC06/") + name),
                                dataPath(QStringLiteral("QZCALC06/") + name)));
    const QStringList args{dataFolder(), QStringLiteral("2006"), QStringLiteral("CALC"), QStringLiteral("--calc"),
                           QStringLiteral("[ALL]"), QStringLiteral("[ALL]"), QStringLiteral("0"), QStringLiteral("0")};
    auto firstStudent = [](const QJsonObject &calc) {
        return calc[QStringLiteral("students")].toArray()[0].toObject();
    };
    const QJsonObject builtIn = run(args)[QStringLiteral("calc")].toObject();
    EXPECT_NEAR(firstStudent(builtIn)[QStringLiteral("result")].toDouble(), 540.0 / 7 + 4, 1e-3);
    EXPECT_EQ(builtIn[QStringLiteral("settings")].toObject()[QStringLiteral("teacherConfiguration")].toInt(), 0);

    // Entry 3 (out of 50): S1 45, S2 30, S3 Zero!, S4 no mark; S5 is not in the set.
    const QJsonObject e3 = builtIn[QStringLiteral("entryStatistics")].toArray()[2].toObject();
    EXPECT_EQ(e3[QStringLiteral("classMean")].toDouble(), 25);
    EXPECT_EQ(e3[QStringLiteral("classMeanPercent")].toDouble(), 50);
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
    EXPECT_EQ(teacher[QStringLiteral("entryStatistics")].toArray()[2], builtIn[QStringLiteral("entryStatistics")].toArray()[2]);
}
