#include "config_support.h"
#include "core/dates.h"
#include "core/program_config.h"
#include "core/user_config.h"
#include "platform/msgbox.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>

#include <tuple>

using namespace QZ07_98;

namespace {

class ProgramConfigTest : public ConfigTest {
protected:
    QString configPath() const { return vb::JoinPath(programFolder(), QStringLiteral("VORQ9PRG.CFG")); }

    // Every setting of the file away from its start-up value.
    static void SetEverySetting()
    {
        DefaultPathLocked = 0;
        DefaultDataPath = QStringLiteral("C:\\Marks, 2006");
        StartMonthSetting = 8;
        SampleInstallPending = 1;
        BarCodeMode = 1;
        BarCodeFont = QStringLiteral("Free 3 of 9");
        for (int i = 0; i <= 2; ++i) {
            BarCodeFieldDescriptions[i] = QStringLiteral("Field %1").arg(i);
            BarCodeFieldKeys[i] = int16_t(i + 4);
        }
        WordProcessorPath = QStringLiteral("/usr/bin/writer");
        AdminFolder = QStringLiteral("D:\\Admin");
        LastImportPath = QStringLiteral("C:\\class.txt");
        ImportFieldMapTop = 3;
        for (int i = 0; i <= 3; ++i)
            ImportFieldMap[i] = QStringLiteral("map %1").arg(i);
        DateFormat = 6;
        ShowPrinterDialog = 1;
        ThickLineWidth = 9;
        CourseRuleStart = 2;
        CourseRuleLength = 5;
        SectionRuleStart = 8;
        SectionRuleLength = 2;
        GradeRuleStart = 3;
        GradeRuleLength = 2;
        GradeRuleByTable = 1;
        CourseCodeSource = 0;
        for (int i = 0; i < 16; ++i) {
            GradeSymbolTable[i] = QStringLiteral("S%1").arg(i);
            GradeSymbolTable[i + 16] = QStringLiteral("G%1").arg(i);
        }
        PhotoFolder = QStringLiteral("C:\\Photos");
        PhotoExtension = QStringLiteral(".jpg");
        SmtpHost = QStringLiteral("smtp.example.org");
        HtmlSchoolId = QStringLiteral("NHS");
        HtmlFileSep1 = QStringLiteral("-");
        HtmlFileSep2 = QStringLiteral("+");
        HtmlFileNameOrder = 5;
        HtmlUseIndividualCodes = 1;
        HtmlReportFolder = QStringLiteral("C:\\Web");
    }
};

TEST_F(ProgramConfigTest, MissingFileIsTheFirstRunAndKeepsEveryValue)
{
    SetEverySetting();
    ProgramConfigChanged = 1;
    LoadProgramConfig();
    EXPECT_EQ(FirstRunState, 1);
    EXPECT_EQ(ProgramConfigChanged, 0);
    EXPECT_EQ(DefaultDataPath, QStringLiteral("C:\\Marks, 2006"));
    EXPECT_EQ(SmtpHost, QStringLiteral("smtp.example.org"));
    EXPECT_TRUE(PhotoFolder.isEmpty()); // cleared before the file is opened
}

TEST_F(ProgramConfigTest, OlderFileFillsItsSectionsAndLeavesTheRest)
{
    ASSERT_TRUE(QFile::copy(fixturePath(QStringLiteral("VORQ9PRG-five-sections.CFG")), configPath()));
    ShowPrinterDialog = 1;
    ThickLineWidth = 7;
    SmtpHost = QStringLiteral("kept");
    HtmlFileSep1 = QStringLiteral("#");
    LoadProgramConfig();
    EXPECT_EQ(FirstRunState, 0);
    EXPECT_EQ(DefaultPathLocked, 1);                  // "oN" in any case locks
    EXPECT_EQ(DefaultDataPath, vb::ProgramFolder());  // blanks only
    EXPECT_EQ(StartMonthSetting, 9);                  // 7 is not a start month
    EXPECT_EQ(SampleInstallPending, 1);
    EXPECT_EQ(BarCodeFont, QStringLiteral("Free 3 of 9"));
    EXPECT_EQ(BarCodeFieldDescriptions[1], QStringLiteral("Library"));
    EXPECT_EQ(BarCodeFieldKeys[2], 7);
    EXPECT_EQ(WordProcessorPath, QStringLiteral("C:\\Program Files\\Writer\\writer.exe"));
    EXPECT_EQ(AdminFolder, QStringLiteral("D:\\Admin, shared"));
    EXPECT_EQ(ImportFieldMapTop, 2);
    EXPECT_EQ(ImportFieldMap[2], QStringLiteral("First Name"));
    EXPECT_EQ(DateFormat, 3);
    EXPECT_EQ(ShowPrinterDialog, 1);
    EXPECT_EQ(ThickLineWidth, 7);
    EXPECT_EQ(SmtpHost, QStringLiteral("kept"));
    EXPECT_EQ(HtmlFileSep1, QStringLiteral("#"));
}

TEST_F(ProgramConfigTest, LockLineAndStartMonthCases)
{
    struct Case {
        const char *lock;
        const char *month;
        int locked;
        int start;
    };
    for (const Case &c : {Case{"Program Config Lock=OFF", " 8 ", 0, 8},
                          Case{"Program Config Lock=on", " 10 ", 1, 9},
                          Case{"N", " 0 ", 0, 9},
                          Case{"", " 9 ", 0, 9}}) {
        writeBytes(configPath(), QByteArray("[T]\r\n\"\"\r\n") + c.lock +
                                     "\r\n[Default Path (may be blank)]\r\n\"D:\\x\"\r\n\"\"\r\n"
                                     "[School Year Start Month]\r\n" + c.month + "\r\n\"\"\r\n 0 \r\n");
        LoadProgramConfig();
        EXPECT_EQ(FirstRunState, 0) << c.lock;
        EXPECT_EQ(DefaultPathLocked, c.locked) << c.lock;
        EXPECT_EQ(StartMonthSetting, c.start) << c.month;
        EXPECT_EQ(DefaultDataPath, QStringLiteral("D:\\x"));
    }
}

TEST_F(ProgramConfigTest, WriteThenReadGivesTheSameSettingsAndBytes)
{
    SetEverySetting();
    ProgramConfigChanged = 1;
    SaveProgramConfig();
    EXPECT_EQ(ProgramConfigChanged, 0);
    const QByteArray first = readBytes(configPath());
    EXPECT_EQ(QFile(configPath()).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther), 0);

    SetDefaultSettings();
    DateFormat = 1;
    HtmlUseIndividualCodes = 0;
    LoadProgramConfig();
    EXPECT_EQ(FirstRunState, 0);
    EXPECT_EQ(HtmlUseIndividualCodes, 0); // read from the user configuration, not from here
    HtmlUseIndividualCodes = 1;
    SaveProgramConfig();
    EXPECT_EQ(readBytes(configPath()), first);

    const QList<QByteArray> ls = lines(first);
    EXPECT_EQ(ls[2], "Program Config Lock=OFF");
    EXPECT_EQ(ls[4], "\"C:\\Marks, 2006\"");
    EXPECT_EQ(ls[7], " 8 ");
    EXPECT_EQ(ls[9], " 12 ");
    EXPECT_TRUE(ls.contains("Field 1,5"));
    EXPECT_TRUE(ls.contains("2,5,8,2,3,2,1,0"));
    EXPECT_TRUE(ls.contains("\"S15\",\"G15\""));
    EXPECT_EQ(ls[ls.size() - 2], "\"NHS\",\"-\",\"+\",5,1");
    EXPECT_EQ(ls.back(), "\"C:\\Web\"");
    EXPECT_EQ(DateFormat, 6);
    EXPECT_EQ(GradeSymbolTable[31], QStringLiteral("G15"));
    EXPECT_EQ(ImportFieldMap[3], QStringLiteral("map 3"));
}

// Each path the file keeps, set to a path with the given letter, saved and read back: a path the
// file holds comes back as it was; one it cannot hold is never written with "?" in its place, the
// file keeps the path it held before.
TEST_F(ProgramConfigTest, PathsWithLettersBeyondTheFileAreNeverStoredChanged)
{
    struct Case {
        const char *letter;
        bool held;
    };
    const Case cases[] = {{"ł", false}, {"λ", false}, {"é", true}};
    QString *const paths[] = {&DefaultDataPath, &WordProcessorPath, &AdminFolder,
                              &LastImportPath,  &PhotoFolder,       &HtmlReportFolder};
    for (const Case &c : cases) {
        SetEverySetting();
        SaveProgramConfig();
        LoadProgramConfig();
        QStringList before, chosen;
        for (QString *path : paths) {
            before << *path;
            *path = QStringLiteral("/home/") + QString::fromUtf8(c.letter) + QStringLiteral("ukasz/") + *path;
            chosen << *path;
        }
        SaveProgramConfig();
        EXPECT_FALSE(readBytes(configPath()).contains("/home/?")) << c.letter;
        SetDefaultSettings();
        LoadProgramConfig();
        ASSERT_EQ(FirstRunState, 0) << c.letter;
        for (int i = 0; i < std::size(paths); ++i)
            EXPECT_EQ(*paths[i], c.held ? chosen[i] : before[i]) << c.letter << ' ' << i;
    }
}

TEST_F(ProgramConfigTest, DataFolderFoundUnderAHomeBeyondTheFileIsLeftBlankForTheNextStart)
{
    LoadProgramConfig(); // the first run: no file
    ASSERT_EQ(FirstRunState, 1);
    DefaultDataPath = QStringLiteral("/home/łukasz/Tessolin");
    SaveProgramConfig();
    EXPECT_EQ(lines(readBytes(configPath()))[4], "\"\"");
    LoadProgramConfig();
    EXPECT_EQ(DefaultDataPath, vb::ProgramFolder());
}

TEST_F(ProgramConfigTest, ASaveWritesTheLockLineOffAndSoUnlocks)
{
    DefaultPathLocked = 1;
    SaveProgramConfig();
    EXPECT_EQ(lines(readBytes(configPath()))[2], "Program Config Lock=OFF");
    // The lock holds for the rest of the run; the next start reads the path unlocked.
    EXPECT_EQ(DefaultPathLocked, 1);
    LoadProgramConfig();
    EXPECT_EQ(DefaultPathLocked, 0);
}

TEST_F(ProgramConfigTest, IndexBeyondItsLimitEndsTheReadingAndKeepsWhatWasRead)
{
    SetEverySetting();
    SaveProgramConfig();
    const QList<QByteArray> good = lines(readBytes(configPath()));
    const QByteArray file = joined(good);

    // A bar-code field index of 3.
    QByteArray bad = file;
    bad.replace("\"Free 3 of 9\"\r\n 2 \r\n", "\"Free 3 of 9\"\r\n 3 \r\n");
    writeBytes(configPath(), bad);
    SetDefaultSettings();
    WordProcessorPath = QStringLiteral("before");
    LoadProgramConfig();
    EXPECT_EQ(FirstRunState, 1);
    EXPECT_EQ(BarCodeFont, QStringLiteral("Free 3 of 9")); // read before the fault
    EXPECT_EQ(WordProcessorPath, QStringLiteral("before"));

    // An import map index of 25: the top is not kept, so a later save stays within the map.
    bad = file;
    bad.replace("\"C:\\class.txt\"\r\n3\r\n", "\"C:\\class.txt\"\r\n25\r\n");
    writeBytes(configPath(), bad);
    ImportFieldMapTop = 1;
    LoadProgramConfig();
    EXPECT_EQ(FirstRunState, 1);
    EXPECT_EQ(LastImportPath, QStringLiteral("C:\\class.txt"));
    EXPECT_EQ(ImportFieldMapTop, 1);
}

// A value line the writer never leaves empty (a number, or a quoted text), emptied, is no 0 and no
// empty text: the reading ends there, as at any fault, keeping what it read before. A file whose
// every line end was doubled reads whole without its empty lines; the writer leaves no line empty,
// also when no title line is known.
TEST_F(ProgramConfigTest, AnEmptiedValueLineEndsTheReadingAndDoubledLineEndsReadWhole)
{
    SetEverySetting();
    FileTitleLine.clear();
    SaveProgramConfig();
    const QByteArray good = readBytes(configPath());
    const QList<QByteArray> ls = lines(good);
    for (qsizetype i = 0; i < ls.size(); ++i)
        EXPECT_FALSE(ls[i].trimmed().isEmpty()) << "line " << i;

    // Every line where a number or a quoted text goes.
    for (qsizetype i = 1; i < ls.size(); ++i) {
        const QByteArray &line = ls[i];
        const bool number = !line.trimmed().isEmpty() && line.trimmed().front() >= '0' && line.trimmed().front() <= '9';
        const bool quotedText = line.startsWith('"') && line != "\"\"" && !line.startsWith("\"[");
        if (!number && !quotedText)
            continue;
        QList<QByteArray> damaged = ls;
        damaged[i] = i % 2 ? QByteArray() : QByteArray("  ");
        writeBytes(configPath(), joined(damaged));
        SetDefaultSettings();
        WordProcessorPath = QStringLiteral("before");
        SmtpHost = QStringLiteral("before");
        HtmlReportFolder = QStringLiteral("before");
        LoadProgramConfig();
        EXPECT_EQ(FirstRunState, 1) << "line " << i << ": " << line.toStdString();
        // What stands before the emptied line is read, nothing after it.
        for (auto [setting, line, value] : {std::tuple{&WordProcessorPath, "\"/usr/bin/writer\"", "/usr/bin/writer"},
                                            std::tuple{&SmtpHost, "\"smtp.example.org\"", "smtp.example.org"},
                                            std::tuple{&HtmlReportFolder, "\"C:\\Web\"", "C:\\Web"}}) {
            const qsizetype at = ls.indexOf(QByteArray(line));
            ASSERT_GE(at, 0) << line;
            EXPECT_EQ(*setting, i <= at ? QStringLiteral("before") : QString::fromLatin1(value))
                << "line " << i << ": " << line;
        }
    }
    // Read before the fault: kept.
    {
        QList<QByteArray> damaged = ls;
        damaged[ls.indexOf(" 8 ")] = QByteArray();
        writeBytes(configPath(), joined(damaged));
        SetDefaultSettings();
        StartMonthSetting = 9;
        LoadProgramConfig();
        EXPECT_EQ(FirstRunState, 1);
        EXPECT_EQ(StartMonthSetting, 9);
        EXPECT_EQ(DefaultDataPath, QStringLiteral("C:\\Marks, 2006"));
    }

    writeBytes(configPath(), withLineEnds(ls, {"\r\n\r\n"}));
    SetDefaultSettings();
    DateFormat = 1;
    LoadProgramConfig();
    EXPECT_EQ(FirstRunState, 0);
    EXPECT_EQ(DefaultDataPath, QStringLiteral("C:\\Marks, 2006"));
    EXPECT_EQ(StartMonthSetting, 8);
    EXPECT_EQ(DateFormat, 6);
    EXPECT_EQ(HtmlReportFolder, QStringLiteral("C:\\Web"));
    HtmlUseIndividualCodes = 1; // the user configuration's
    SaveProgramConfig();
    EXPECT_EQ(readBytes(configPath()), good);
}

TEST_F(ProgramConfigTest, FileThatCouldNotBeReadIsReplacedOnlyAfterYes)
{
    SetEverySetting();
    SaveProgramConfig();
    QByteArray bad = readBytes(configPath());
    bad.replace("\"Free 3 of 9\"\r\n 2 \r\n", "\"Free 3 of 9\"\r\n 3 \r\n");
    writeBytes(configPath(), bad);
    LoadProgramConfig();
    ASSERT_EQ(FirstRunState, 1);

    ProgramConfigChanged = 1;
    answerBoxes({vb::vbNo, vb::vbYes});
    SaveProgramConfig();
    EXPECT_EQ(readBytes(configPath()), bad);
    EXPECT_EQ(ProgramConfigChanged, 1);
    SaveProgramConfig();
    EXPECT_EQ(ProgramConfigChanged, 0);
    ASSERT_EQ(shownBoxTitles(), (QStringList{QStringLiteral("REPLACE FILE?"), QStringLiteral("REPLACE FILE?")}));
    EXPECT_TRUE(shownBoxTexts()[0].contains(configPath()));
    LoadProgramConfig();
    EXPECT_EQ(FirstRunState, 0);
    // Once replaced, later saves ask nothing.
    SaveProgramConfig();
    EXPECT_EQ(shownBoxTitles().size(), 2);
}

TEST_F(ProgramConfigTest, FailedSaveReportsAndKeepsTheChangePending)
{
    qputenv("TESSOLIN_HOME", QDir(programFolder()).filePath(QStringLiteral("missing")).toLocal8Bit());
    ProgramConfigChanged = 1;
    answerBoxes({1});
    SaveProgramConfig();
    ASSERT_EQ(shownBoxTitles().size(), 1);
    EXPECT_TRUE(shownBoxTitles()[0].startsWith(QStringLiteral("VORQ9PRG.CFG SAVE ERROR: ")));
    EXPECT_EQ(shownBoxTexts()[0],
              QStringLiteral("Unexpected Error while trying to save: VORQ9PRG.CFG\n\nVORQ9PRG.CFG was not written."));
    EXPECT_EQ(ProgramConfigChanged, 1);
}

} // namespace
