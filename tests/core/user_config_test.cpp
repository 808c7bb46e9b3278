#include "config_support.h"
#include "file_size_limit.h"
#include "core/level_tables.h"
#include "core/dates.h"
#include "core/program_config.h"
#include "core/user_config.h"
#include "platform/msgbox.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <clocale>
#include <functional>

using namespace QZ07_98;

namespace {

// The key line of each optional group's first section, as the file holds it.
const char *const GroupKeys[52] = {
    "", "[Printer Font]", "[Attendance Record Keeping]", "[Seating]",
    "[Attendance Display Format]", "[Display Attendance Reports]", "[Combined Report]",
    "[Comments file code]", "[Class List - Data input - Name Selection]",
    "[Class List - Insert Rows]", "[ERC Font and Fit Values]",
    "[Screen Font Size for Comment Editor]", "[Master Category List with Weights]",
    "[DOB Order and Year Format Opt]", "[Comment 'Red Text' Warning]",
    "[Enter = Next during Data Input]", "[Student Report Heading Options]", "[Birthday Alert]",
    "[Attendance Codes]", "[Entry Remarks]", "[Enter Midrange Values]",
    "[Update from File - Add/Delete]", "[School Year Start Month]", "[Floating Attendance Input]",
    "[Report Titles: Student and Combined Individual]", "[HVL]",
    "[Loaned Items Options] - not used starting with Ver 9.4", "[Teacher ID for Brevon Edition]",
    "[Use Entry Buttons]", "[My Email Address]", "[Class - Show Pictures]", "[Show Mode as %]",
    "[ESMTP]", "[Auto Save HVL Summary]", "[HTML Individual Course Codes]", "[Bump Options]",
    "[Student Report Sort Order]", "[Long Remarks and Entry Analysis]", "[Default Template File]",
    "\"[Email Report Options]\"", "\"[Class Report Rank Low Values]\"", "[Use Buttons for 100]",
    "[Hide Deleted Entries]", "[Last Mark Import File]", "[BackUp]", "[Override with Voidel]",
    "[Loaned Items - Print Options]", "[Compare Methods]", "[Learning Skills/Work Habits]",
    "[Category/Strand]", "[Font used in QZ Comments]", "[Yellow Line in Comments Trend Graph]"};

class UserConfigTest : public ConfigTest {
protected:
    QString configPath() const { return dataPath(QStringLiteral("VORQ9USR.CFG")); }
    QByteArray saved()
    {
        SaveUserConfig();
        return readBytes(configPath());
    }
    // Line index of a key line (the first one).
    static qsizetype keyLine(const QList<QByteArray> &ls, const char *key)
    {
        return ls.indexOf(QByteArray(key));
    }
    // This copy reads the file; another copy reads it too, makes `change` and saves it.
    void anotherCopySaves(const std::function<void()> &change)
    {
        LoadUserConfig();
        const QByteArray before = readBytes(configPath());
        change();
        SaveUserConfig();
        const QByteArray other = readBytes(configPath());
        writeBytes(configPath(), before);
        LoadUserConfig();
        writeBytes(configPath(), other);
    }
    // Puts a damaged file in place of the settings, with no copy kept of an earlier one, and reads
    // it from the built-in settings, answering its box. Gives the number of boxes shown before.
    qsizetype loadDamaged(const QByteArray &damaged)
    {
        writeBytes(configPath(), damaged);
        QFile::remove(configPath() + QStringLiteral(".damaged"));
        SetDefaultSettings();
        const qsizetype shown = shownBoxTitles().size();
        answerBoxes({1});
        LoadUserConfig();
        return shown;
    }
    // Replaces the line `offset` lines after the key line.
    void patch(const char *key, int offset, const QByteArray &line)
    {
        QList<QByteArray> ls = lines(readBytes(configPath()));
        const qsizetype at = keyLine(ls, key);
        ASSERT_GE(at, 0) << key;
        ls[at + offset] = line;
        writeBytes(configPath(), joined(ls));
    }

    // The program password "apple".
    static void SetPassword()
    {
        // Hashing is slow on purpose; one encoding serves every call.
        static const std::pair<QString, int16_t> password = [] {
            WorkText = QStringLiteral("apple");
            EncodeNewPassword();
            return std::make_pair(NewPasswordEncoded, NewPasswordCheckNumber);
        }();
        PasswordStored = password.first;
        PasswordCheckNumber = password.second;
    }

    // Moves every stored setting away from its built-in default (list counts and tops that the
    // reader does not keep stay as they are).
    void SetEverySetting()
    {
        DateFormat = 2;
        DefaultBlockTitle = QStringLiteral("Strand, first");
        ReportLevelCount = 14;
        ReportLevelCodes[13] = QStringLiteral("A++");
        ReportLevelCutOffs[13] = 95;
        ReportLevelCodes[14] = QStringLiteral("X");
        ReportLevelCutOffs[14] = 99;
        ReportLevelCodes[21] = QStringLiteral("unused row");
        ModeLevelCount = 5;
        ModeLevelCodes[5] = QStringLiteral("4+");
        ModeLevelCutOffs[5] = 95;
        DefaultCalcMethod = 3;
        DefaultWeighting = 2;
        HighlightLow = 12;
        DefaultRoundOff = 0;
        SetPassword();
        ReportLevelCaption = QStringLiteral("Levels");
        ReportFormat = 2;
        StudentReportWithRank = 1;
        WeightEqualsOutOf = 1;
        AutoWeightScale = 30;
        MarkShowMode = 2;
        for (int i = 1; i <= 12; ++i)
            NameLetterStyles[i] = int16_t(i % 3);
        for (int i = 1; i <= 5; ++i)
            HeadingLetterStyles[i] = 1;
        EntryLetterStyles[2] = 2;
        MarkSetLetterStyles[4] = 1;
        DefaultSchoolName = QStringLiteral("North High");
        DefaultTeacherName = QStringLiteral("M. Ortiz");
        DefaultSchoolPhone = QStringLiteral("555-0100");
        GridIdentification = 2;
        for (int i = 0; i <= 10; ++i)
            ListFields[i] = int16_t(1 - ListFields[i]);
        for (int i = 0; i <= 31; ++i)
            StudentReportOptions[i] = int16_t(1 - StudentReportOptions[i]);
        StudentReportReserved = 7;
        for (int i = 0; i <= 15; ++i)
            ClassReportPrintOptions[i] = int16_t(1 - ClassReportPrintOptions[i]);
        for (int i = 0; i <= 7; ++i)
            EntryReportOptions[i] = int16_t(1 - EntryReportOptions[i]);
        GridColumns = 20;
        GridThickEvery = 4;
        LoanStatusCount = 4;
        LoanStatusLabels[4] = QStringLiteral("Damaged");

        PrinterFontName = QStringLiteral("Liberation Serif");
        OneAttendanceFileDefault = 0;
        OneSeatingPlan = 0;
        SeatRows = 6;
        SeatsPerRow = 8;
        SeatNameOrder = 1;
        SeatFirstNameBold = 0;
        SeatLastNameBold = 1;
        SeatShowGrid = 0;
        SeatShowLines = 0;
        SeatNumbering = 2;
        DefaultInputFormat = 2;
        for (int i = 0; i <= 7; ++i)
            CombinedReportOptions[i] = int16_t(1 - CombinedReportOptions[i]);
        for (int i = 0; i <= 15; ++i)
            CombinedStudentReportOptions[i] = int16_t(1 - CombinedStudentReportOptions[i]);
        CommentsFileCodeDefault = QStringLiteral("SCIENCE.BNK");
        NameSelectionModeDefault = 0;
        ClassListBold = 0;
        ClassListRightJustify = 0;
        InsertRowFlags[1] = 0;
        InsertRowLabels[1] = QStringLiteral("Max");
        FitFontName = QStringLiteral("Liberation Mono");
        FitPresetNames[15] = QStringLiteral("Custom, mine");
        FitPresetFontSize[15] = 11;
        FitPresetFrameWidth[15] = 100;
        FitPresetFrameLines[15] = 6;
        FitPresetMaxChars[15] = 600;
        CommentEditorFontSize = 11;
        MasterCategoryCount = 3;
        MasterCategories[2] = QStringLiteral("Tests (40.5)");
        MasterCategories[3] = QStringLiteral("Labs (20)");
        BirthDateEntryOrder = 2;
        TwoDigitYear = 1;
        CommentRedTextWarningDefault = 0;
        EnterMeansNext = 0;
        StudentReportHeadingOptions[0] = 0;
        StudentReportHeadingOptions[8] = 1;
        BirthdayAlertNextFive = 0;
        BirthdayAlertToday = 0;
        BirthdayAlertLeftClick = 1;
        FirstClickCode = 2;
        AbsentCodeCount = 2;
        AbsentCodes[2] = QStringLiteral("H");
        AbsentDescriptions[2] = QStringLiteral("Half day");
        AbsentValues[2] = 0.5f;
        SecondClickCode = 2;
        LateCodeCount = 3;
        LateCodes[3] = QStringLiteral("X");
        LateDescriptions[3] = QStringLiteral("Excused late");
        LateValues[3] = 1.5f;
        DefaultDayType = 2;
        DayTypeCount = 5;
        DayTypeCodes[5] = QStringLiteral("P");
        DayTypeDescriptions[5] = QStringLiteral("PD Day");
        DayTypeValues[5] = 0.5f;
        PresentTerm = QStringLiteral("Here");
        DefaultAttendanceDisplay = 2;
        TeachingWeekdays[7] = 1;
        RemarkPresetCount = 8;
        RemarkPresets[8] = QStringLiteral("Re-test");
        EnterMidrangeValues = 0;
        UpdateAddDeleteCount = 3;
        for (int i = 0; i <= 3; ++i)
            UpdateAddDeleteFlags[i] = int16_t(i % 2);
        UpdateFieldCount = 11;
        for (int i = 0; i <= 11; ++i)
            UpdateFieldFlags[i] = int16_t((i + 1) % 2);
        SchoolYearStartMonth = 8;
        SchoolYearEndMonth = 7;
        FloatingAttendanceInput = 1;
        StudentReportTitle = QStringLiteral("PROGRESS REPORT");
        CombinedReportTitle = QStringLiteral("ALL SUBJECTS");
        ZeroMarkChoice = 3;
        AdminTeacherId = QStringLiteral("T-042");
        UseEntryButtons = 1;
        ReturnEmailAddress = QStringLiteral("ortiz@example.org");
        ShowStudentPhotos = 0;
        ShowModeAsPercentDefault = 1;
        EsmtpAuthType = 2;
        EsmtpAccount = QStringLiteral("ortiz");
        EsmtpPassword = QStringLiteral("mail secret");
        EncodePasswordForStorage();
        AutoSaveHandheldSummary = 0;
        HtmlUseIndividualCodes = 1;
        BumpUp = 1;
        BumpDown = 1;
        BumpOverallOnly = 1;
        BumpUpLow = 45;
        BumpUpHigh = 49;
        BumpDownLow = 40;
        BumpDownHigh = 44;
        BumpNines = 1;
        StudentReportSortOrder = 4;
        AllowLongRemarks = 1;
        HighlightHigh = 60;
        DefaultTemplateFile = QStringLiteral("C:\\templates\\sci.tpl");
        EmailReportTo = 2;
        EmailReportCc = 1;
        EmailReportFormat = 1;
        RankLowCount = 5;
        RankLowPercent = 55;
        UseButtonsFor100 = 0;
        HideDeletedEntries = 0;
        LastMarkImportFile = QStringLiteral("C:\\marks.csv");
        BackupFolder = QStringLiteral("E:\\Backup");
        LastBackupDate = QStringLiteral("2006 10 01");
        BackupAskBeforeReplace = 1;
        BackupIncludeBanks = 0;
        BackupReminderDays = 30;
        ImportKeepMarks = 0;
        LoanPrintOptions[0] = 1;
        LoanPrintOptions[1] = 1;
        LoanColumn2Heading = 1;
        LoanEnterNext = 0;
        CompareMethodFlags[3] = 1;
        SkillsTitle = QStringLiteral("Work Habits");
        ActiveSkillGroup = 1;
        SkillsInputMode = 1;
        SkillCounts[0] = 6;
        SkillNames[6] = QStringLiteral("Punctuality");
        SkillLevelCounts[1] = 5;
        SkillLevelCodes[14 + 5] = QStringLiteral("U");
        SkillLevelCodes[14 + 12] = QStringLiteral("Unsatisfactory");
        CategoryWord = 1;
        CommentFontName = QStringLiteral("Liberation Sans");
        CommentTrendYellowLine = 1;
    }

    // The settings that the built-in defaults leave alone, moved so a load must set them.
    static void MoveSettingsOutsideTheDefaults()
    {
        DateFormat = 5;
        SchoolYearStartMonth = 9;
        ReturnEmailAddress.clear();
        DefaultTemplateFile.clear();
        LastMarkImportFile.clear();
        std::fill(std::begin(UpdateFieldFlags), std::end(UpdateFieldFlags), int16_t(0));
        std::fill(std::begin(UpdateAddDeleteFlags), std::end(UpdateAddDeleteFlags), int16_t(0));
    }
};

TEST_F(UserConfigTest, NoFileGivesTheDefaultsSilently)
{
    DefaultBlockTitle = QStringLiteral("changed");
    ReturnEmailAddress = QStringLiteral("kept@example.org");
    UserConfigDamaged = 1;
    LoadUserConfig();
    EXPECT_EQ(UserConfigLoaded, 0);
    EXPECT_EQ(UserConfigDamaged, 0);
    EXPECT_EQ(DefaultBlockTitle, QStringLiteral("Unit"));
    EXPECT_EQ(BlockHeading, QStringLiteral("Unit"));
    EXPECT_EQ(ReturnEmailAddress, QStringLiteral("kept@example.org"));
    SaveUserConfig();
    EXPECT_TRUE(QFile::exists(configPath()));
}

// The backup folder and the last mark-import file, set to a path with the given letter, saved and
// read back: a path the file holds comes back as it was; one it cannot hold is never written with
// "?" in its place, the file keeps the path it held before.
TEST_F(UserConfigTest, PathsWithLettersBeyondTheFileAreNeverStoredChanged)
{
    struct Case {
        const char *letter;
        bool held;
    };
    const Case cases[] = {{"ł", false}, {"λ", false}, {"é", true}};
    for (const Case &c : cases) {
        BackupFolder = QStringLiteral("E:\\Backup");
        LastMarkImportFile = QStringLiteral("C:\\marks.csv");
        SaveUserConfig();
        LoadUserConfig();
        const QString letter = QString::fromUtf8(c.letter);
        const QString folder = QStringLiteral("/home/") + letter + QStringLiteral("ukasz/Backup");
        const QString file = QStringLiteral("/home/") + letter + QStringLiteral("ukasz/marks.csv");
        BackupFolder = folder;
        LastMarkImportFile = file;
        SaveUserConfig();
        EXPECT_FALSE(readBytes(configPath()).contains("/home/?")) << c.letter;
        LoadUserConfig();
        EXPECT_EQ(BackupFolder, c.held ? folder : QStringLiteral("E:\\Backup")) << c.letter;
        EXPECT_EQ(LastMarkImportFile, c.held ? file : QStringLiteral("C:\\marks.csv")) << c.letter;
    }
}

// A path saved in this run, then replaced by one the file cannot hold: the next save keeps the path
// just saved, not the one the file held when it was last read.
TEST_F(UserConfigTest, PathsTheFileCannotHoldKeepThePathOfTheLastSave)
{
    BackupFolder = QStringLiteral("E:\\Backup");
    LastMarkImportFile = QStringLiteral("C:\\marks.csv");
    SaveUserConfig();
    LoadUserConfig();
    BackupFolder = QStringLiteral("F:\\Saved now");
    LastMarkImportFile = QStringLiteral("C:\\saved now.csv");
    SaveUserConfig();
    BackupFolder = QStringLiteral("/home/łukasz/Backup");
    LastMarkImportFile = QStringLiteral("/home/łukasz/marks.csv");
    SaveUserConfig();
    const QByteArray bytes = readBytes(configPath());
    EXPECT_TRUE(bytes.contains("\"F:\\Saved now\"")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("\"C:\\saved now.csv\""));
    EXPECT_FALSE(bytes.contains("E:\\Backup"));
    EXPECT_FALSE(bytes.contains("C:\\marks.csv"));
}

TEST_F(UserConfigTest, EveryGroupWrittenAndReadGivesTheSameSettingsAndBytes)
{
    const QByteArray defaults = saved();
    SetEverySetting();
    UserConfigChanged = 1;
    const QByteArray first = saved();
    EXPECT_EQ(UserConfigChanged, 0);
    EXPECT_EQ(QFile(configPath()).permissions() &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              0);
    // Every group and the core part differ from the defaults' file.
    const QList<QByteArray> a = lines(defaults), b = lines(first);
    for (int k = 1; k <= 51; ++k) {
        if (k == 5 || k == 25 || k == 26)
            continue; // placeholders
        const qsizetype at = keyLine(b, GroupKeys[k]);
        const qsizetype end = k < 51 ? keyLine(b, GroupKeys[k + 1]) : b.size();
        ASSERT_GE(at, 0) << k;
        EXPECT_NE(b.mid(at, end - at), a.mid(keyLine(a, GroupKeys[k]), end - at)) << "group " << k;
    }
    EXPECT_FALSE(first.contains("mail secret"));
    EXPECT_FALSE(first.contains("APPLE"));

    SetDefaultSettings();
    MoveSettingsOutsideTheDefaults();
    EsmtpPassword.clear();
    LoadUserConfig();
    EXPECT_EQ(UserConfigLoaded, 1);
    EXPECT_EQ(UserConfigChanged, 0);
    EXPECT_EQ(saved(), first);

    EXPECT_EQ(DateFormat, 2);
    EXPECT_EQ(DefaultBlockTitle, QStringLiteral("Strand, first"));
    EXPECT_EQ(ReportLevelCount, 14);
    EXPECT_EQ(AbsentValues[2], 0.5f);
    EXPECT_EQ(LateValues[3], 1.5f);
    EXPECT_EQ(EsmtpPassword, QStringLiteral("mail secret"));
    EXPECT_EQ(SchoolYearEndMonth, 7);
    EXPECT_EQ(WeightingMethod, 2); // working copies made from what was read
    EXPECT_EQ(RoundOff, 0);
    EXPECT_EQ(ZeroMarkText, QStringLiteral("   0   "));
    EXPECT_TRUE(shownBoxTexts().isEmpty());
}

// The writer never leaves a line empty or blank: a text is quoted (an empty one is two quotation
// marks), a number always has its digits, and a bare line with no text known (no title line yet)
// is written as an empty text. What it writes reads back as it was.
TEST_F(UserConfigTest, TheWriterLeavesNoLineEmptyOrBlank)
{
    SetEverySetting();
    FileTitleLine.clear();
    DefaultSchoolName = QStringLiteral("   ");
    DefaultBlockTitle.clear();
    const QByteArray written = saved();
    const QList<QByteArray> ls = lines(written);
    for (qsizetype i = 0; i < ls.size(); ++i)
        EXPECT_FALSE(ls[i].trimmed().isEmpty()) << "line " << i;
    SetDefaultSettings();
    LoadUserConfig();
    EXPECT_EQ(UserConfigLoaded, 1);
    EXPECT_EQ(DefaultSchoolName, QStringLiteral("   "));
    EXPECT_TRUE(DefaultBlockTitle.isEmpty());
    EXPECT_EQ(saved(), written);
}

// A value line the writer never leaves empty, emptied or made of blanks, is no 0 and no empty
// text: the file does not read whole, as it stands or without its empty lines, and is reported,
// kept aside, with its password still asked for. The lines the reader passes by (the title and
// version, separators, keys and the placeholder of group 5) hold no setting.
TEST_F(UserConfigTest, AValueLineEmptiedOrMadeOfBlanksIsReportedNeverReadAsZeroOrEmpty)
{
    SetEverySetting();
    const QList<QByteArray> good = lines(saved());
    const qsizetype placeholder = keyLine(good, GroupKeys[5]) + 1;
    const QString copyPath = configPath() + QStringLiteral(".damaged");
    QRandomGenerator blanks(7);
    for (qsizetype i = 2; i < good.size(); ++i) {
        const QByteArray &line = good[i];
        if (line == "\"\"" || line.startsWith('[') || line.startsWith("\"[") || i == placeholder)
            continue;
        QList<QByteArray> ls = good;
        ls[i] = QByteArray(int(blanks.bounded(3)), ' ');
        const QByteArray damaged = joined(ls);
        const qsizetype shown = loadDamaged(damaged);
        ASSERT_EQ(shownBoxTitles().mid(shown), QStringList{QStringLiteral("CONFIGURATION FILE ERROR")})
            << "line " << i << ": " << line.toStdString();
        EXPECT_EQ(UserConfigDamaged, 1) << "line " << i;
        EXPECT_EQ(UserConfigLoaded, 0) << "line " << i;
        EXPECT_EQ(DefaultBlockTitle, QStringLiteral("Unit")) << "line " << i;
        EXPECT_EQ(readBytes(copyPath), damaged) << "line " << i;
        EXPECT_FALSE(PasswordStored.isEmpty()) << "line " << i;
    }
}

// A file that announces every group ends after the last one: an item left after it is damage,
// as an empty line put before the last value shows (the real value follows it). Read without the
// empty line, that file reads whole and its last value is its own.
TEST_F(UserConfigTest, AFileEndsAfterItsLastGroupAndAnAddedEmptyLineHidesNoValue)
{
    SetEverySetting();
    const QByteArray good = saved();
    const QList<QByteArray> ls = lines(good);
    const qsizetype last = keyLine(ls, GroupKeys[51]) + 1;
    ASSERT_EQ(last, ls.size() - 1);
    ASSERT_EQ(ls[last], "1");

    QList<QByteArray> added = ls;
    added.insert(last, QByteArray());
    writeBytes(configPath(), joined(added));
    SetDefaultSettings();
    LoadUserConfig();
    EXPECT_EQ(UserConfigLoaded, 1);
    EXPECT_EQ(CommentTrendYellowLine, 1);
    EXPECT_TRUE(shownBoxTitles().isEmpty());
    UserConfigChanged = 1;
    EXPECT_EQ(saved(), good);

    for (const QByteArray &after : {QByteArray("0"), QByteArray("\"\""), QByteArray("[Some Later Group]")}) {
        QList<QByteArray> longer = ls;
        longer << after;
        writeBytes(configPath(), joined(longer));
        SetDefaultSettings();
        const qsizetype shown = shownBoxTitles().size();
        answerBoxes({1});
        LoadUserConfig();
        EXPECT_EQ(shownBoxTitles().mid(shown), QStringList{QStringLiteral("CONFIGURATION FILE ERROR")})
            << after.toStdString();
        EXPECT_EQ(UserConfigDamaged, 1);
        EXPECT_EQ(UserConfigLoaded, 0);
        EXPECT_TRUE(PasswordMatchesStored(QStringLiteral("apple")));
    }
}

TEST_F(UserConfigTest, CommaDecimalLocaleReadsAndWritesTheSameBytes)
{
    SetEverySetting();
    const QByteArray plain = saved();
    const std::string before = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    const QLocale defaultLocale;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    SetDefaultSettings();
    LoadUserConfig();
    const QByteArray german = saved();
    QLocale::setDefault(defaultLocale);
    std::setlocale(LC_ALL, before.c_str());
    EXPECT_EQ(german, plain);
    EXPECT_EQ(LateValues[3], 1.5f);
}

TEST_F(UserConfigTest, FileCutAfterAnyGroupFallsBackToTheDefaults)
{
    SetEverySetting();
    const QList<QByteArray> full = lines(saved());
    for (int k = 0; k <= 50; ++k) {
        // Keep the core part and groups 1..k; the count still says 51.
        const qsizetype cut = keyLine(full, GroupKeys[k + 1]) - 1;
        writeBytes(configPath(), joined(full.mid(0, cut)));
        SetEverySetting();
        ReturnEmailAddress = QStringLiteral("outside the defaults");
        answerBoxes({1}); // the file could not be read
        LoadUserConfig();
        EXPECT_EQ(UserConfigLoaded, 0) << "cut after group " << k;
        EXPECT_EQ(DefaultBlockTitle, QStringLiteral("Unit")) << k;
        EXPECT_EQ(PrinterFontName, QStringLiteral("Arial")) << k;
        EXPECT_EQ(CommentTrendYellowLine, 0) << k;
        EXPECT_EQ(ReturnEmailAddress,
                  k >= 29 ? QStringLiteral("ortiz@example.org") : QStringLiteral("outside the defaults"))
            << k;
    }
    // The same cut with the count of groups the file holds reads as an older file (one without
    // a password: a check number whose password is cut off is a damaged file).
    SetEverySetting();
    PasswordStored.clear();
    PasswordCheckNumber = 0;
    const QList<QByteArray> withoutPassword = lines(saved());
    for (int k : {10, 31, 50}) {
        QList<QByteArray> older = withoutPassword.mid(0, keyLine(withoutPassword, GroupKeys[k + 1]) - 1);
        const qsizetype countLine = keyLine(older, GroupKeys[1]) - 2;
        ASSERT_EQ(older[countLine], "51");
        older[countLine] = QByteArray::number(k);
        writeBytes(configPath(), joined(older));
        SetDefaultSettings();
        CommentTrendYellowLine = 1;
        BackupFolder = QStringLiteral("in memory");
        LoadUserConfig();
        EXPECT_EQ(UserConfigLoaded, 1) << k;
        EXPECT_EQ(DefaultBlockTitle, QStringLiteral("Strand, first")) << k;
        EXPECT_EQ(CommentTrendYellowLine, 1) << k; // group 51 not reached: kept in memory
        EXPECT_EQ(CommentsFileCodeDefault, QStringLiteral("SCIENCE.BNK")) << k;
        // Backup settings are reset before reading, so a file without them has none.
        EXPECT_EQ(BackupFolder, k >= 44 ? QStringLiteral("E:\\Backup") : QString()) << k;
        EXPECT_EQ(EsmtpAccount, k >= 32 ? QStringLiteral("ortiz") : QString()) << k;
        EXPECT_EQ(BackupReminderDays, k >= 44 ? 30 : 15) << k;
    }
    // A count above 51 reads the 51 groups and ignores what follows.
    QList<QByteArray> later = full;
    later[keyLine(later, GroupKeys[1]) - 2] = "60";
    later << "\"\"" << "[Some Later Group]" << "1";
    writeBytes(configPath(), joined(later));
    SetDefaultSettings();
    LoadUserConfig();
    EXPECT_EQ(UserConfigLoaded, 1);
    EXPECT_EQ(CommentTrendYellowLine, 1);
}

TEST_F(UserConfigTest, ReaderCorrections)
{
    SetEverySetting();
    MasterCategories[2] = QStringLiteral("Tests (40,5), more");
    StudentReportHeadingOptionTop = 8;
    PrinterFontName.clear();
    SaveUserConfig();
    EXPECT_EQ(PrinterFontName, QStringLiteral("Arial"));      // empty is written as Arial
    EXPECT_EQ(MasterCategories[2], QStringLiteral("Tests (40.5), more")); // first comma only

    patch("[Screen Font Size for Comment Editor]", 1, "14");
    patch("[School Year Start Month]", 1, "1");
    patch("[HTML Individual Course Codes]", 1, "2");
    patch("[Category/Strand]", 1, "5");
    patch("[Font used in QZ Comments]", 1, "\"\"");
    patch("[Student Report Heading Options]", 1, "5");
    patch("[Calculation and Levels Options]", 1, "30");
    patch("[Calculation and Levels Options]", 24, "-3");
    QList<QByteArray> ls = lines(readBytes(configPath()));
    // Drop the heading options 6..8 so that the top of 5 still matches the values.
    const qsizetype heading = keyLine(ls, "[Student Report Heading Options]");
    ls.remove(heading + 8, 3);
    writeBytes(configPath(), joined(ls));

    StudentReportHeadingOptions[0] = 0;
    LoadUserConfig();
    EXPECT_EQ(UserConfigLoaded, 1);
    EXPECT_EQ(CommentEditorFontSize, 8);
    EXPECT_EQ(SchoolYearStartMonth, 9);
    EXPECT_EQ(SchoolYearEndMonth, 8);
    EXPECT_EQ(HtmlUseIndividualCodes, 0);
    EXPECT_EQ(CategoryWord, 0);
    EXPECT_EQ(CommentFontName, QStringLiteral("Arial"));
    EXPECT_EQ(StudentReportHeadingOptions[0], 1);
    EXPECT_EQ(ReportLevelCount, 21);
    EXPECT_EQ(ReportLevelCodes[21], QStringLiteral("unused row")); // all 22 rows are read
    EXPECT_EQ(ModeLevelCount, -3);
    EXPECT_EQ(ModeLevelCodes[5], QStringLiteral("4+"));
}

TEST_F(UserConfigTest, ListsBeyondTheirTablesFallBackToTheDefaults)
{
    struct Case {
        const char *key;
        int offset;
        QByteArray line;
    };
    SetEverySetting();
    const QByteArray good = saved();
    for (const Case &c : {Case{"[Letter Style Switches]", 1, "13"},
                          Case{"[ERC Font and Fit Values]", 2, "16"},
                          Case{"[Master Category List with Weights]", 1, "51"},
                          Case{"[Attendance Codes]", 2, "47"},
                          Case{"[Entry Remarks]", 2, "16"},
                          Case{"[Text Book Status]", 1, "11"},
                          Case{"[Bump Options]", 1, "1,1,0,45,70000,40,44,1"},
                          Case{"[Use Entry Buttons]", 1, "yes"}}) {
        writeBytes(configPath(), good);
        patch(c.key, c.offset, c.line);
        SetEverySetting();
        answerBoxes({1}); // the file could not be read
        LoadUserConfig();
        EXPECT_EQ(UserConfigLoaded, 0) << c.key;
        EXPECT_EQ(DefaultBlockTitle, QStringLiteral("Unit")) << c.key;
    }
}

TEST_F(UserConfigTest, LearningSkillValuesOutsideTheirTablesTakeTheBuiltInOnes)
{
    struct Case {
        int offset; // lines after "[Learning Skills/Work Habits]"
        QByteArray line;
    };
    SetEverySetting();
    const QByteArray good = saved();
    for (const Case &c : {Case{1, "\"Work Habits\",2,-1"}, Case{2, "13"}, Case{2, "0"}, Case{16, "7"},
                          Case{24, "-4"}, Case{38, "0"}}) {
        SCOPED_TRACE(c.line.toStdString());
        writeBytes(configPath(), good);
        patch("[Learning Skills/Work Habits]", c.offset, c.line);
        SetEverySetting();
        LoadUserConfig();
        EXPECT_EQ(UserConfigLoaded, 1);
        EXPECT_EQ(ActiveSkillGroup, c.offset == 1 ? 0 : 1);
        EXPECT_EQ(SkillsInputMode, c.offset == 1 ? 0 : 1);
        EXPECT_EQ(SkillCounts[0], c.offset == 2 ? 5 : 6);
        EXPECT_EQ(SkillLevelCounts[0], 4);
        EXPECT_EQ(SkillCounts[1], 9);
        EXPECT_EQ(SkillLevelCounts[1], c.offset == 38 ? 4 : 5);
        EXPECT_EQ(SkillNames[6], QStringLiteral("Punctuality"));
    }
}

TEST_F(UserConfigTest, LoanedItemsPrintChoicesThatNameNoLineOrOptionAreTheFirst)
{
    struct Case {
        QByteArray line; // choice 0, choice 1, column 2 heading, Enter moves on
        int16_t choice0, choice1, heading;
    };
    SetEverySetting();
    const QByteArray good = saved();
    for (const Case &c : {Case{"4,3,1,0", 4, 3, 1}, Case{"5,-1,2,0", 0, 0, 0}, Case{"0,4,-1,0", 0, 4, 0}}) {
        SCOPED_TRACE(c.line.toStdString());
        writeBytes(configPath(), good);
        patch("[Loaned Items - Print Options]", 1, c.line);
        SetEverySetting();
        LoadUserConfig();
        EXPECT_EQ(UserConfigLoaded, 1);
        EXPECT_EQ(LoanPrintOptions[0], c.choice0);
        EXPECT_EQ(LoanPrintOptions[1], c.choice1);
        EXPECT_EQ(LoanColumn2Heading, c.heading);
        EXPECT_EQ(LoanEnterNext, 0);
    }
}

TEST_F(UserConfigTest, FitPresetNumberBelowFifteenReadsThatMany)
{
    SetEverySetting();
    SaveUserConfig();
    QList<QByteArray> ls = lines(readBytes(configPath()));
    const qsizetype at = keyLine(ls, "[ERC Font and Fit Values]");
    ls[at + 2] = "13";
    ls.remove(at + 3 + 26, 4); // presets 14 and 15
    writeBytes(configPath(), joined(ls));
    SetDefaultSettings();
    FitPresetNames[13] = FitPresetNames[15] = QStringLiteral("in memory");
    LoadUserConfig();
    EXPECT_EQ(UserConfigLoaded, 1);
    EXPECT_EQ(FitPresetNames[13], QStringLiteral("Other 1"));
    EXPECT_EQ(FitPresetNames[15], QStringLiteral("in memory"));
}

TEST_F(UserConfigTest, BumpErrorSwitchesBothDirectionsOff)
{
    SetEverySetting();
    SaveUserConfig();
    patch("[Bump Options]", 1, "1,1,0,40,50,40,45,0");
    answerBoxes({1});
    LoadUserConfig();
    EXPECT_EQ(UserConfigLoaded, 1);
    EXPECT_EQ(BumpUp, 0);
    EXPECT_EQ(BumpDown, 0);
    EXPECT_EQ(shownBoxTitles(), QStringList{QStringLiteral("'BUMP' ERROR")});
    EXPECT_EQ(CommentTrendYellowLine, 1); // reading went on

    // A width of exactly 5 passes.
    patch("[Bump Options]", 1, "1,1,0,45,50,40,45,0");
    LoadUserConfig();
    EXPECT_EQ(BumpUp, 1);
    EXPECT_EQ(BumpDown, 1);
}

TEST_F(UserConfigTest, DamagedFileWhosePasswordCannotBeReadIsNeverRewritten)
{
    SetPassword();
    const QByteArray good = saved();
    // Cut in half, the file ends inside the password's line: the check number stays, the
    // password does not.
    const QByteArray half = good.left(good.size() / 2);
    ASSERT_TRUE(half.contains("[Password]"));
    ASSERT_FALSE(half.contains(PasswordStored.toLatin1()));
    writeBytes(configPath(), half);
    const QString copyPath = configPath() + QStringLiteral(".damaged");
    // The file is read again at every class opening.
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        answerBoxes({1});
        LoadUserConfig();
        EXPECT_EQ(UserConfigDamaged, 1);
        EXPECT_EQ(UserConfigPasswordUnreadable, 1);
        const QString text = shownBoxTexts().last();
        EXPECT_TRUE(text.contains(QStringLiteral("program password that could not be read, so no password can "
                                                 "be checked: the classes of this data folder stay closed")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("put VORQ9USR.CFG back from a backup, or delete it (this removes "
                                                 "the password and every setting kept in it)")));
        EXPECT_TRUE(text.contains(vb::ShownPath(copyPath)));
        EXPECT_FALSE(PasswordStored.isEmpty()); // a password is set, and nothing matches it
        EXPECT_FALSE(PasswordMatchesStored(QStringLiteral("apple")));

        // A save is refused and says why; the file and its copy stay as they are.
        DefaultSchoolName = QStringLiteral("typed meanwhile");
        UserConfigChanged = 1;
        answerBoxes({1});
        SaveUserConfig();
        EXPECT_EQ(shownBoxTitles().last(), QStringLiteral("SETTINGS NOT SAVED"));
        EXPECT_TRUE(shownBoxTexts().last().contains(QStringLiteral("held a program password that could not be "
                                                                   "read, and a save would replace it")));
        EXPECT_EQ(UserConfigChanged, 1);
        EXPECT_EQ(readBytes(configPath()), half);
        EXPECT_EQ(readBytes(copyPath), half);
        EXPECT_FALSE(QFile::exists(copyPath + u'2'));
    }

    // Another damage later is kept beside the first copy, never over it.
    const QByteArray third = good.left(good.size() / 3);
    writeBytes(configPath(), third);
    answerBoxes({1});
    LoadUserConfig();
    EXPECT_EQ(readBytes(copyPath), half);
    EXPECT_EQ(readBytes(copyPath + u'2'), third);
    EXPECT_TRUE(shownBoxTexts().last().contains(vb::ShownPath(copyPath + u'2')));

    // Deleted, the file takes the password with it.
    QFile::remove(configPath());
    LoadUserConfig();
    EXPECT_EQ(UserConfigPasswordUnreadable, 0);
    EXPECT_TRUE(PasswordStored.isEmpty());

    // Put back from a backup, it reads whole at the next opening and the right password holds.
    writeBytes(configPath(), good);
    LoadUserConfig();
    EXPECT_EQ(UserConfigLoaded, 1);
    EXPECT_EQ(UserConfigPasswordUnreadable, 0);
    EXPECT_TRUE(PasswordMatchesStored(QStringLiteral("apple")));
    UserConfigChanged = 1;
    SaveUserConfig();
    EXPECT_EQ(UserConfigChanged, 0);
    EXPECT_EQ(shownBoxTitles().count(QStringLiteral("SETTINGS NOT SAVED")), 2);
}

TEST_F(UserConfigTest, MailPasswordMarkerWithoutAStoreKeepsThePasswordOfTheRun)
{
    SetEverySetting();
    SaveUserConfig();
    SetSecretStore(std::make_unique<MemorySecretStore>(&secrets, false));
    EsmtpPassword = QStringLiteral("typed this run");
    LoadUserConfig();
    EXPECT_EQ(EsmtpPassword, QStringLiteral("typed this run"));
    EXPECT_EQ(EsmtpAccount, QStringLiteral("ortiz"));
    EXPECT_TRUE(shownBoxTexts().isEmpty());
}

TEST_F(UserConfigTest, DamagedFileIsReportedKeptAsideAndItsPasswordStillHolds)
{
    struct Case {
        const char *what;
        const char *key; // the line `offset` lines after this key becomes `line`; nullptr: none
        int offset;
        QByteArray line;
        const char *cutBefore; // the file ends before this key
        bool passwordKnown;    // false: no password can be checked and the classes stay closed
        bool settingsKept = false; // the file read whole but for its password pair: its settings hold
    };
    SetEverySetting();
    const QByteArray good = saved();
    // A check number that belongs to the password in neither form.
    const QByteArray otherCheck =
        QByteArray::number(PasswordCheckNumber > 101 ? PasswordCheckNumber - 1 : PasswordCheckNumber + 1);
    const Case cases[] = {
        {"list beyond its table before the password", "[Letter Style Switches]", 1, "13", nullptr, true},
        {"word for a number after the password", "[Use Entry Buttons]", 1, "yes", nullptr, true},
        {"word for a number before the check number", "[Calculation and Levels Options]", 1, "yes", nullptr,
         true},
        {"cut after the password", nullptr, 0, "", "[Birthday Alert]", true},
        // Files that read to their end all the same.
        {"group count below the groups the file holds", "[Printer Font]", -2, "20", nullptr, true},
        {"group count below the password's group", "[Printer Font]", -2, "10", nullptr, true},
        {"check number 0 beside a password", "[Calculation and Levels Options]", 51, "0", nullptr, true, true},
        {"another check number beside the password", "[Calculation and Levels Options]", 51, otherCheck,
         nullptr, true, true},
        {"password emptied beside its check number", "[Password]", 1, "\"\"", nullptr, false, true},
        {"older count and end, but a check number without its password", "[Printer Font]", -2, "10",
         GroupKeys[11], false, true},
    };
    const QString copyPath = configPath() + QStringLiteral(".damaged");
    for (const Case &c : cases) {
        QList<QByteArray> ls = lines(good);
        if (c.key)
            ls[keyLine(ls, c.key) + c.offset] = c.line;
        if (c.cutBefore)
            ls = ls.mid(0, keyLine(ls, c.cutBefore) - 1);
        const QByteArray damaged = joined(ls);
        const qsizetype shown = loadDamaged(damaged);
        EXPECT_EQ(UserConfigLoaded, c.settingsKept ? 1 : 0) << c.what;
        EXPECT_EQ(UserConfigDamaged, 1) << c.what;
        EXPECT_EQ(DefaultBlockTitle, c.settingsKept ? QStringLiteral("Strand, first") : QStringLiteral("Unit"))
            << c.what;
        ASSERT_EQ(shownBoxTitles().mid(shown), QStringList{QStringLiteral("CONFIGURATION FILE ERROR")})
            << c.what;
        EXPECT_TRUE(shownBoxTexts()[shown].contains(vb::ShownPath(configPath()))) << c.what;
        EXPECT_TRUE(shownBoxTexts()[shown].contains(vb::ShownPath(copyPath))) << c.what;
        EXPECT_EQ(readBytes(copyPath), damaged) << c.what;
        EXPECT_EQ(QFile::permissions(copyPath) & (QFile::ReadGroup | QFile::ReadOther), 0) << c.what;

        // The password is still asked for, and only the right one opens the files.
        EXPECT_EQ(UserConfigPasswordUnreadable, c.passwordKnown ? 0 : 1) << c.what;
        EXPECT_FALSE(PasswordStored.isEmpty()) << c.what;
        EXPECT_FALSE(PasswordMatchesStored(QString())) << c.what;
        EXPECT_FALSE(PasswordMatchesStored(QStringLiteral("pear"))) << c.what;
        EXPECT_EQ(PasswordMatchesStored(QStringLiteral("apple")), c.passwordKnown) << c.what;
        if (!c.passwordKnown)
            continue; // such a file is never rewritten (its own test)

        // A save writes the settings in memory; the damaged file stays aside, and the password
        // stays with the new file.
        SaveUserConfig();
        EXPECT_EQ(readBytes(copyPath), damaged) << c.what;
        LoadUserConfig();
        EXPECT_EQ(UserConfigLoaded, 1) << c.what;
        EXPECT_TRUE(PasswordMatchesStored(QStringLiteral("apple"))) << c.what;
        EXPECT_EQ(shownBoxTitles().size(), shown + 1) << c.what;
    }
}

// The stored password's line with one character of its `part` (1 iterations, 2 salt, 3 hash)
// replaced by `replacement`, or cut by `cut` characters at its end.
QByteArray DamagedPasswordLine(const QByteArray &line, int part, char replacement, int cut = 0)
{
    QList<QByteArray> parts = line.mid(1, line.size() - 2).split('$');
    QByteArray &field = parts[part];
    if (cut > 0)
        field.chop(cut);
    else
        field[field.size() / 2] = field[field.size() / 2] == replacement ? char(replacement + 1) : replacement;
    return '"' + parts.join('$') + '"';
}

TEST_F(UserConfigTest, DamagedPasswordLinesAndLineEndsNeverOpenWithoutThePassword)
{
    enum Outcome {
        Whole,       // reads whole: every setting kept
        Damaged,     // built-in settings, the file kept aside; its password holds
        Unconfirmed, // damaged, and the password is asked for but saves wait for a match
        Unreadable,  // damaged, and no password can be checked
    };
    struct Case {
        const char *what;
        std::function<QByteArray(QList<QByteArray>)> damage;
        Outcome outcome;
        bool rightOpens;
    };
    SetEverySetting();
    const QByteArray good = saved();
    const qsizetype checkAt = keyLine(lines(good), "[Calculation and Levels Options]") + 51;
    const qsizetype passwordAt = keyLine(lines(good), "[Password]") + 1;
    ASSERT_EQ(lines(good)[checkAt].trimmed(), QByteArray::number(PasswordCheckNumber));
    // "apple" as an earlier build stored it, with the check number it wrote (over the first
    // bytes of the hash only).
    const QByteArray earlier = "\"P1$100000$AQIDBAUGBwgJCgsMDQ4PEA$UeCmww9kx6prHSxAL4eZqaUKztSiHTd11gZHKZ6o3Ko\"";
    const QList<QByteArray> crlf{"\r\n"};
    const Case cases[] = {
        {"stored password changed inside its hash",
         [&](QList<QByteArray> ls) {
             ls[passwordAt] = DamagedPasswordLine(ls[passwordAt], 3, 'A');
             return withLineEnds(ls, crlf);
         },
         Unconfirmed, false},
        {"stored password changed inside its salt",
         [&](QList<QByteArray> ls) {
             ls[passwordAt] = DamagedPasswordLine(ls[passwordAt], 2, 'A');
             return withLineEnds(ls, crlf);
         },
         Unconfirmed, false},
        {"stored password's iterations changed",
         [&](QList<QByteArray> ls) {
             ls[passwordAt] = DamagedPasswordLine(ls[passwordAt], 1, '1');
             return withLineEnds(ls, crlf);
         },
         Unconfirmed, false},
        {"stored password cut short",
         [&](QList<QByteArray> ls) {
             ls[passwordAt] = DamagedPasswordLine(ls[passwordAt], 3, 0, 3);
             return withLineEnds(ls, crlf);
         },
         Unreadable, false},
        {"check number changed",
         [&](QList<QByteArray> ls) {
             ls[checkAt] = QByteArray::number(ls[checkAt].trimmed().toInt() + 1);
             return withLineEnds(ls, crlf);
         },
         Unconfirmed, true},
        {"check number of an earlier build beside a whole stored password",
         [&](QList<QByteArray> ls) {
             ls[checkAt] = " 9 ";
             ls[passwordAt] = earlier;
             return withLineEnds(ls, crlf);
         },
         Whole, true},
        {"check number of an earlier build beside a stored password cut after its first characters",
         [&](QList<QByteArray> ls) {
             ls[checkAt] = " 9 ";
             ls[passwordAt] = DamagedPasswordLine(earlier, 3, 0, 2);
             return withLineEnds(ls, crlf);
         },
         Unreadable, false},
        {"LF CR line ends", [&](QList<QByteArray> ls) { return withLineEnds(ls, {"\n\r"}); }, Whole, true},
        {"mixed line ends",
         [&](QList<QByteArray> ls) { return withLineEnds(ls, {"\r\n", "\n", "\n\r", "\r\r\n", "\r"}); }, Whole,
         true},
        {"LF CR line ends and a damaged line",
         [&](QList<QByteArray> ls) {
             ls[keyLine(ls, "[Use Entry Buttons]") + 1] = "yes";
             return withLineEnds(ls, {"\n\r"});
         },
         Damaged, true},
    };
    const QString copyPath = configPath() + QStringLiteral(".damaged");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray damaged = c.damage(lines(good));
        writeBytes(configPath(), damaged);
        QFile::remove(copyPath);
        SetEverySetting();
        UserConfigChanged = 0;
        const qsizetype shown = shownBoxTitles().size();
        if (c.outcome != Whole)
            answerBoxes({1});
        LoadUserConfig();
        EXPECT_EQ(UserConfigPasswordUnreadable, c.outcome == Unreadable ? 1 : 0);
        EXPECT_EQ(UserConfigPasswordUnconfirmed, c.outcome == Unconfirmed ? 1 : 0);
        if (c.outcome == Whole) {
            EXPECT_EQ(UserConfigLoaded, 1);
            EXPECT_EQ(UserConfigDamaged, 0);
            EXPECT_EQ(DefaultSchoolName, QStringLiteral("North High"));
            EXPECT_EQ(shownBoxTitles().size(), shown);
        } else {
            // Kept aside and reported; the backup asks before it replaces the drive's copy. Only
            // a file damaged beyond its password pair gives the built-in settings.
            EXPECT_EQ(UserConfigDamaged, 1);
            EXPECT_EQ(UserConfigLoaded, c.outcome == Damaged ? 0 : 1);
            if (shownBoxTitles().mid(shown) != QStringList{QStringLiteral("CONFIGURATION FILE ERROR")}) {
                ADD_FAILURE() << "boxes: " << shownBoxTitles().mid(shown).join(u'|').toStdString();
                continue;
            }
            EXPECT_EQ(readBytes(copyPath), damaged);
            const QString text = shownBoxTexts()[shown];
            EXPECT_EQ(text.contains(QStringLiteral("it is still asked for")), c.outcome == Damaged) << text.toStdString();
            if (c.outcome == Unconfirmed) {
                EXPECT_TRUE(text.contains(QStringLiteral("program password and its check number do not agree")));
                EXPECT_TRUE(text.contains(QStringLiteral("put VORQ9USR.CFG back from a backup, or delete it (this "
                                                         "removes the password and every setting kept in it)")));
            }
        }
        if (c.outcome == Unconfirmed || c.outcome == Unreadable) {
            // No save replaces the file before the right password has been typed.
            UserConfigChanged = 1;
            answerBoxes({1});
            SaveUserConfig();
            EXPECT_EQ(shownBoxTitles().last(), QStringLiteral("SETTINGS NOT SAVED"));
            EXPECT_EQ(UserConfigChanged, 1);
        }
        EXPECT_EQ(readBytes(configPath()), damaged);

        // Never opened without the password, and only the right one opens where it is whole.
        EXPECT_FALSE(PasswordStored.isEmpty());
        EXPECT_FALSE(PasswordMatchesStored(QString()));
        EXPECT_FALSE(PasswordMatchesStored(QStringLiteral("pear")));
        EXPECT_EQ(UserConfigPasswordUnconfirmed, c.outcome == Unconfirmed ? 1 : 0);
        EXPECT_EQ(PasswordMatchesStored(QStringLiteral("apple")), c.rightOpens);
        if (!c.rightOpens) {
            answerBoxes({1});
            SaveUserConfig();
            EXPECT_EQ(readBytes(configPath()), damaged);
            continue;
        }
        // Once it has been typed the settings are saved, with the check number over the whole
        // stored password.
        const qsizetype before = shownBoxTitles().size();
        SaveUserConfig();
        EXPECT_EQ(shownBoxTitles().size(), before);
        EXPECT_EQ(UserConfigChanged, 0);
        EXPECT_GT(lines(readBytes(configPath()))[checkAt].trimmed().toInt(), 97);
        LoadUserConfig();
        EXPECT_EQ(UserConfigLoaded, 1);
        EXPECT_TRUE(PasswordMatchesStored(QStringLiteral("apple")));
    }
}

// A file whose only damage is one digit of the password's check number: the password is still
// asked for and the file waits for it before a save, but the teacher's settings stay in force, and
// the save after the right password writes them, not the built-in ones.
TEST_F(UserConfigTest, FileDamagedOnlyInItsCheckNumberKeepsItsSettingsThroughThePasswordAndASave)
{
    SetEverySetting();
    ReportLevelCodes[10] = QStringLiteral("B+");
    ReportLevelCutOffs[10] = 76;
    const QByteArray good = saved();
    QList<QByteArray> ls = lines(good);
    const qsizetype checkAt = keyLine(ls, "[Calculation and Levels Options]") + 51;
    QByteArray check = ls[checkAt].trimmed();
    ASSERT_EQ(check, QByteArray::number(PasswordCheckNumber));
    check[check.size() - 1] = check.back() == '9' ? '8' : char(check.back() + 1);
    ls[checkAt] = check;
    const QByteArray damaged = joined(ls);
    writeBytes(configPath(), damaged);

    SetDefaultSettings();
    answerBoxes({1});
    LoadUserConfig();
    ASSERT_EQ(shownBoxTitles(), QStringList{QStringLiteral("CONFIGURATION FILE ERROR")});
    const QString text = shownBoxTexts()[0];
    EXPECT_FALSE(text.contains(QStringLiteral("built-in settings"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Every other setting in it read whole and is used"))) << text.toStdString();
    // The box says once that the two disagree, then what follows from it.
    EXPECT_EQ(text.count(QStringLiteral("do not agree")), 1) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Only the right password opens the classes"))) << text.toStdString();
    EXPECT_EQ(readBytes(configPath() + QStringLiteral(".damaged")), damaged);
    EXPECT_EQ(UserConfigDamaged, 1);
    EXPECT_EQ(UserConfigPasswordUnconfirmed, 1);
    const auto expectTeachersSettings = [] {
        EXPECT_EQ(ReportLevelCodes[10], QStringLiteral("B+"));
        EXPECT_EQ(ReportLevelCutOffs[10], 76);
        EXPECT_EQ(ReportLevelCutOffs[13], 95);
        EXPECT_EQ(ReportLevelCaption, QStringLiteral("Levels"));
        EXPECT_EQ(DefaultBlockTitle, QStringLiteral("Strand, first"));
        EXPECT_EQ(DefaultSchoolName, QStringLiteral("North High"));
        EXPECT_EQ(DefaultTeacherName, QStringLiteral("M. Ortiz"));
        EXPECT_EQ(CommentsFileCodeDefault, QStringLiteral("SCIENCE.BNK"));
        EXPECT_EQ(MasterCategoryCount, 3);
        EXPECT_EQ(MasterCategories[2], QStringLiteral("Tests (40.5)"));
        EXPECT_EQ(BackupFolder, QStringLiteral("E:\\Backup"));
        EXPECT_EQ(LastBackupDate, QStringLiteral("2006 10 01"));
    };
    expectTeachersSettings();

    // No save before the right password; then the save writes the teacher's settings.
    UserConfigChanged = 1;
    answerBoxes({1});
    SaveUserConfig();
    EXPECT_EQ(shownBoxTitles().last(), QStringLiteral("SETTINGS NOT SAVED"));
    EXPECT_EQ(readBytes(configPath()), damaged);
    EXPECT_FALSE(PasswordMatchesStored(QStringLiteral("pear")));
    EXPECT_TRUE(PasswordMatchesStored(QStringLiteral("apple")));
    SaveUserConfig();
    EXPECT_EQ(UserConfigChanged, 0);
    EXPECT_EQ(shownBoxTitles().size(), 2);
    SetDefaultSettings();
    LoadUserConfig();
    EXPECT_EQ(UserConfigLoaded, 1);
    EXPECT_EQ(UserConfigDamaged, 0);
    EXPECT_EQ(shownBoxTitles().size(), 2);
    expectTeachersSettings();
    EXPECT_TRUE(PasswordMatchesStored(QStringLiteral("apple")));
}

// A file whose every line end was doubled (by tr or a careless copy) reads whole, its password
// with it, and a save keeps the password. With a damaged line as well, the password of the damaged
// file is still the one asked for.
TEST_F(UserConfigTest, DoubledLineEndsKeepThePasswordThroughASave)
{
    SetEverySetting();
    const QByteArray good = saved();
    const QList<QByteArray> ends[] = {{"\n\n"}, {"\r\r"}, {"\r\n\r\n"}, {"\n\r\n"}};
    for (const QList<QByteArray> &end : ends) {
        for (const bool alsoDamaged : {false, true}) {
            SCOPED_TRACE(end[0].toHex().toStdString() + (alsoDamaged ? " and a damaged line" : ""));
            QList<QByteArray> ls = lines(good);
            if (alsoDamaged)
                ls[keyLine(ls, "[Use Entry Buttons]") + 1] = "yes";
            const QByteArray doubled = withLineEnds(ls, end);
            writeBytes(configPath(), doubled);
            QFile::remove(configPath() + QStringLiteral(".damaged"));
            SetDefaultSettings();
            const qsizetype shown = shownBoxTitles().size();
            if (alsoDamaged)
                answerBoxes({1});
            LoadUserConfig();
            EXPECT_EQ(UserConfigPasswordUnreadable, 0);
            EXPECT_EQ(UserConfigPasswordUnconfirmed, 0);
            EXPECT_FALSE(PasswordStored.isEmpty());
            EXPECT_FALSE(PasswordMatchesStored(QString()));
            EXPECT_FALSE(PasswordMatchesStored(QStringLiteral("pear")));
            EXPECT_TRUE(PasswordMatchesStored(QStringLiteral("apple")));
            if (alsoDamaged) {
                EXPECT_EQ(UserConfigDamaged, 1);
                EXPECT_EQ(shownBoxTitles().mid(shown), QStringList{QStringLiteral("CONFIGURATION FILE ERROR")});
            } else {
                EXPECT_EQ(UserConfigLoaded, 1);
                EXPECT_EQ(UserConfigDamaged, 0);
                EXPECT_EQ(shownBoxTitles().size(), shown);
                EXPECT_EQ(DefaultSchoolName, QStringLiteral("North High"));
                EXPECT_EQ(BackupFolder, QStringLiteral("E:\\Backup"));
            }
            UserConfigChanged = 1;
            SaveUserConfig();
            EXPECT_EQ(UserConfigChanged, 0);
            SetDefaultSettings();
            LoadUserConfig();
            EXPECT_EQ(UserConfigLoaded, 1);
            EXPECT_TRUE(PasswordMatchesStored(QStringLiteral("apple")));
            EXPECT_FALSE(PasswordMatchesStored(QStringLiteral("pear")));
            if (!alsoDamaged)
                EXPECT_EQ(DefaultSchoolName, QStringLiteral("North High"));
        }
    }

    // Without a password, such a file damaged before or after the password's place is never taken
    // for one that holds a password.
    PasswordStored.clear();
    PasswordCheckNumber = 0;
    const QByteArray withoutPassword = saved();
    for (const QList<QByteArray> &end : ends) {
        for (const char *damagedKey : {"[Calculation and Levels Options]", "[Use Entry Buttons]"}) {
            SCOPED_TRACE(end[0].toHex().toStdString() + " without a password, damaged after " + damagedKey);
            QList<QByteArray> ls = lines(withoutPassword);
            ls[keyLine(ls, damagedKey) + 1] = "yes";
            writeBytes(configPath(), withLineEnds(ls, end));
            SetDefaultSettings();
            answerBoxes({1});
            LoadUserConfig();
            EXPECT_EQ(UserConfigDamaged, 1);
            EXPECT_EQ(UserConfigPasswordUnreadable, 0);
            EXPECT_TRUE(PasswordStored.isEmpty());
        }
    }
}

// A damaged file whose reading stopped before the password, and that shows its stored password
// only past blank lines or under a damaged key line, still asks for it; one whose stored password
// cannot be checked keeps every class closed: it never reads as a file without a password.
TEST_F(UserConfigTest, DamagedFileHoldingAStoredPasswordNeverOpensWithoutOne)
{
    SetEverySetting();
    const QByteArray good = saved();
    const qsizetype passwordAt = keyLine(lines(good), "[Password]") + 1;
    struct Case {
        const char *what;
        std::function<void(QList<QByteArray> &)> damage;
        bool rightOpens; // false: no password can be checked
    };
    const Case cases[] = {
        {"password key line damaged, the password whole",
         [&](QList<QByteArray> &ls) { ls[passwordAt - 1] = "[Passw@rd]"; }, true},
        {"password key line damaged, the password cut",
         [&](QList<QByteArray> &ls) {
             ls[passwordAt - 1] = "[Passw@rd]";
             ls[passwordAt].chop(5);
         },
         false},
        {"blank lines before the password",
         [&](QList<QByteArray> &ls) {
             ls.insert(passwordAt, QByteArray());
             ls.insert(passwordAt, QByteArray());
         },
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QList<QByteArray> ls = lines(good);
        c.damage(ls);
        // The reading stops before the check number and the password.
        ls[keyLine(ls, "[Calculation and Levels Options]") + 1] = "yes";
        writeBytes(configPath(), withLineEnds(ls, {"\r\n", "\n"}));
        SetDefaultSettings();
        answerBoxes({1});
        LoadUserConfig();
        EXPECT_EQ(UserConfigDamaged, 1);
        EXPECT_EQ(UserConfigPasswordUnreadable, c.rightOpens ? 0 : 1);
        EXPECT_FALSE(PasswordStored.isEmpty());
        EXPECT_FALSE(PasswordMatchesStored(QString()));
        EXPECT_FALSE(PasswordMatchesStored(QStringLiteral("pear")));
        EXPECT_EQ(PasswordMatchesStored(QStringLiteral("apple")), c.rightOpens);
    }
}

TEST_F(UserConfigTest, DamagedFileThatCannotBeKeptAsideIsReplacedOnlyAfterYes)
{
    SaveUserConfig();
    QList<QByteArray> ls = lines(readBytes(configPath()));
    ls[keyLine(ls, "[Use Entry Buttons]") + 1] = "yes";
    const QByteArray damaged = joined(ls);
    writeBytes(configPath(), damaged);
    {
        FileSizeLimit limit(100); // no copy can be written
        answerBoxes({1});
        LoadUserConfig();
    }
    answerBoxes({vb::vbNo, vb::vbYes});
    EXPECT_TRUE(shownBoxTexts()[0].contains(QStringLiteral("No copy of the file could be kept")));
    SaveUserConfig();
    EXPECT_EQ(readBytes(configPath()), damaged);
    SaveUserConfig();
    EXPECT_EQ(shownBoxTitles(), (QStringList{QStringLiteral("CONFIGURATION FILE ERROR"),
                                            QStringLiteral("REPLACE FILE?"), QStringLiteral("REPLACE FILE?")}));
    LoadUserConfig();
    EXPECT_EQ(UserConfigLoaded, 1);
}

TEST_F(UserConfigTest, SaveMergesTheOtherCopysChangesSectionBySection)
{
    struct Case {
        const char *what;
        std::function<void()> theirs, mine, check;
    };
    const Case cases[] = {
        {"a list of the other copy grew, shifting every line after it",
         [] {
             MasterCategoryCount = 4;
             MasterCategories[4] = QStringLiteral("Projects (10)");
             DefaultSchoolName = QStringLiteral("South High");
             BackupFolder = QStringLiteral("F:\\Other");
         },
         [] {
             StudentReportTitle = QStringLiteral("Progress, term 2");
             BackupReminderDays = 7; // on the line of the other copy's backup folder
             LastMarkImportFile = QStringLiteral("/marks/term2.csv");
         },
         [] {
             EXPECT_EQ(MasterCategoryCount, 4);
             EXPECT_EQ(MasterCategories[4], QStringLiteral("Projects (10)"));
             EXPECT_EQ(DefaultSchoolName, QStringLiteral("South High"));
             EXPECT_EQ(BackupFolder, QStringLiteral("F:\\Other"));
             EXPECT_EQ(StudentReportTitle, QStringLiteral("Progress, term 2"));
             EXPECT_EQ(BackupReminderDays, 7);
             EXPECT_EQ(LastMarkImportFile, QStringLiteral("/marks/term2.csv"));
         }},
        {"both copies changed the same setting: this copy's value wins",
         [] {
             DefaultSchoolName = QStringLiteral("South High");
             DefaultTeacherName = QStringLiteral("R. Singh");
         },
         [] { DefaultSchoolName = QStringLiteral("East High"); },
         [] {
             EXPECT_EQ(DefaultSchoolName, QStringLiteral("East High"));
             EXPECT_EQ(DefaultTeacherName, QStringLiteral("R. Singh"));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SetEverySetting();
        SaveUserConfig();
        anotherCopySaves(c.theirs);
        c.mine();
        SaveUserConfig();
        EXPECT_TRUE(shownBoxTitles().isEmpty());
        c.check(); // memory holds the other copy's changes too
        SetDefaultSettings();
        LoadUserConfig();
        EXPECT_EQ(UserConfigLoaded, 1);
        c.check();
        EXPECT_TRUE(PasswordMatchesStored(QStringLiteral("apple")));
    }
}

// Inserts `value` at row `at` of table[at..last], the row at `last` falling off.
template <typename T>
void InsertRow(T *table, int at, int last, const T &value)
{
    for (int r = last; r > at; --r)
        table[r] = table[r - 1];
    table[at] = value;
}

TEST_F(UserConfigTest, ListRowsMovedByOneCopyAndEditedByTheOtherAreNeverMixed)
{
    struct Case {
        const char *what;
        std::function<void()> theirs, mine;
    };
    const Case cases[] = {
        {"a report level inserted, another level's cut-off edited",
         [] {
             InsertRow(ReportLevelCodes, 1, LevelRowTop, QStringLiteral("E"));
             InsertRow(ReportLevelCutOffs, 1, LevelRowTop, int16_t(40));
             ++ReportLevelCount;
         },
         [] { ReportLevelCutOffs[5] = 64; }},
        {"a fit preset inserted, another preset's size edited",
         [] {
             InsertRow(FitPresetNames, 1, FitPresetTop, QStringLiteral("Tiny"));
             InsertRow(FitPresetFontSize, 1, FitPresetTop, int16_t(6));
             InsertRow(FitPresetFrameWidth, 1, FitPresetTop, int16_t(2000));
             InsertRow(FitPresetFrameLines, 1, FitPresetTop, int16_t(3));
             InsertRow(FitPresetMaxChars, 1, FitPresetTop, int16_t(90));
         },
         [] { FitPresetFontSize[2] = 11; }},
        {"a skill inserted, another skill renamed",
         [] {
             InsertRow(SkillNames, 1, 12, QStringLiteral("Punctuality"));
             ++SkillCounts[0];
         },
         [] { SkillNames[2] = QStringLiteral("Works with others"); }},
        {"an absence code inserted and the last removed, another code's description edited",
         [] {
             InsertRow(AbsentCodes, 1, AbsentCodeCount, QStringLiteral("X"));
             InsertRow(AbsentDescriptions, 1, AbsentCodeCount, QStringLiteral("Excursion"));
             InsertRow(AbsentValues, 1, AbsentCodeCount, 0.5f);
         },
         [] { AbsentDescriptions[2] = QStringLiteral("Away, excused"); }},
        {"a category inserted and the last removed, another category renamed",
         [] { InsertRow(MasterCategories, 1, MasterCategoryCount, QStringLiteral("Projects")); },
         [] { MasterCategories[2] = QStringLiteral("Quizzes"); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SetDefaultSettings();
        SetEverySetting();
        SaveUserConfig();
        anotherCopySaves(c.theirs);
        const QByteArray other = readBytes(configPath());
        c.mine();
        const qsizetype shown = shownBoxTitles().size();
        answerBoxes({vb::vbNo, vb::vbOK});
        SaveUserConfig();
        EXPECT_EQ(shownBoxTitles().mid(shown),
                  (QStringList{QStringLiteral("FILE CHANGED ON DISK"), QStringLiteral("SETTINGS NOT SAVED")}));
        EXPECT_EQ(readBytes(configPath()), other);
    }
}

TEST_F(UserConfigTest, SectionBothCopiesChangedWithOtherLinesIsReplacedOnlyAfterYes)
{
    SaveUserConfig();
    const int16_t categories = MasterCategoryCount;
    // The other copy's category list grew; this copy renamed a category of the same list.
    anotherCopySaves([] {
        MasterCategoryCount = int16_t(MasterCategoryCount + 1);
        MasterCategories[MasterCategoryCount] = QStringLiteral("Projects");
    });
    const QByteArray other = readBytes(configPath());

    MasterCategories[1] = QStringLiteral("Quizzes");
    answerBoxes({vb::vbNo, vb::vbOK, vb::vbYes});
    SaveUserConfig();
    EXPECT_EQ(readBytes(configPath()), other);
    EXPECT_EQ(UserConfigChanged, 1);
    SaveUserConfig();
    EXPECT_EQ(shownBoxTitles(), (QStringList{QStringLiteral("FILE CHANGED ON DISK"), QStringLiteral("SETTINGS NOT SAVED"),
                                            QStringLiteral("FILE CHANGED ON DISK")}));
    EXPECT_EQ(UserConfigChanged, 0);
    LoadUserConfig();
    EXPECT_EQ(MasterCategories[1], QStringLiteral("Quizzes"));
    EXPECT_EQ(MasterCategoryCount, categories);
}

TEST_F(UserConfigTest, MergeThatDoesNotReadWholeIsNeitherWrittenNorTaken)
{
    SetEverySetting();
    SaveUserConfig();
    // The other copy's file changed a setting early in the file and holds a damaged line later.
    anotherCopySaves([] { DefaultBlockTitle = QStringLiteral("Theirs"); });
    patch("[Use Entry Buttons]", 1, "yes");
    const QByteArray other = readBytes(configPath());

    DefaultSchoolName = QStringLiteral("East High");
    answerBoxes({vb::vbNo, vb::vbOK});
    SaveUserConfig();
    EXPECT_EQ(shownBoxTitles(),
              (QStringList{QStringLiteral("FILE CHANGED ON DISK"), QStringLiteral("SETTINGS NOT SAVED")}));
    EXPECT_EQ(readBytes(configPath()), other);
    EXPECT_EQ(DefaultBlockTitle, QStringLiteral("Strand, first"));
    EXPECT_EQ(DefaultSchoolName, QStringLiteral("East High"));
    EXPECT_EQ(UseEntryButtons, 1);
}

// A copy that started while the file was missing finds the file another copy wrote since: No at
// FILE CHANGED ON DISK says the settings were not saved and keeps them marked, for the next save
// or Exit.
TEST_F(UserConfigTest, NoToReplacingAFileWrittenSinceSaysTheSettingsWereNotSaved)
{
    // The other copy's file.
    DefaultSchoolName = QStringLiteral("Other School");
    SaveUserConfig();
    const QByteArray other = readBytes(configPath());
    ASSERT_TRUE(other.contains("Other School"));
    // This copy knew the file as missing.
    QFile::remove(configPath());
    LoadUserConfig();
    writeBytes(configPath(), other);

    DefaultSchoolName = QStringLiteral("East High");
    UserConfigChanged = 1;
    answerBoxes({vb::vbNo, vb::vbOK});
    SaveUserConfig();
    EXPECT_EQ(shownBoxTitles(),
              (QStringList{QStringLiteral("FILE CHANGED ON DISK"), QStringLiteral("SETTINGS NOT SAVED")}));
    EXPECT_EQ(shownBoxTexts().value(1),
              QStringLiteral("Your settings were not saved: VORQ9USR.CFG keeps the settings the other copy of "
                             "Tessolin or the other program wrote to it.\n\nYour changes are kept in this copy of "
                             "Tessolin: the next save of your settings writes them, and Exit saves them again or "
                             "asks before it drops them."));
    EXPECT_EQ(UserConfigChanged, 1);
    EXPECT_EQ(readBytes(configPath()), other);
}

TEST_F(UserConfigTest, SaveWaitsForTheOtherCopysLockAndFailsWhenItIsNotGiven)
{
    SaveUserConfig();
    const QByteArray old = readBytes(configPath());
    QLockFile otherCopy(configPath() + QStringLiteral(".lock"));
    ASSERT_TRUE(otherCopy.tryLock(0));
    DefaultSchoolName = QStringLiteral("East High");
    UserConfigChanged = 1;
    answerBoxes({1});
    SaveUserConfig();
    ASSERT_EQ(shownBoxTitles().size(), 1);
    EXPECT_TRUE(shownBoxTitles()[0].startsWith(QStringLiteral("VORQ9USR.CFG SAVE ERROR: ")));
    EXPECT_EQ(UserConfigChanged, 1);
    EXPECT_EQ(readBytes(configPath()), old);

    otherCopy.unlock();
    SaveUserConfig();
    EXPECT_EQ(UserConfigChanged, 0);
    LoadUserConfig();
    EXPECT_EQ(DefaultSchoolName, QStringLiteral("East High"));
}

TEST_F(UserConfigTest, TwoCopiesSavingAtOnceKeepEachOthersLastSetting)
{
    SetPassword();
    SaveUserConfig();
    // Two real copies, each saving its own setting 50 times.
    QProcess school, title;
    school.start(besideTestProgram(CONFIG_SAVER_REL), {dataFolder(), QStringLiteral("school"), QStringLiteral("50")});
    title.start(besideTestProgram(CONFIG_SAVER_REL), {dataFolder(), QStringLiteral("title"), QStringLiteral("50")});
    for (QProcess *copy : {&school, &title}) {
        ASSERT_TRUE(copy->waitForFinished(120000));
        EXPECT_EQ(copy->exitCode(), 0) << copy->readAllStandardError().toStdString();
    }
    LoadUserConfig();
    EXPECT_EQ(UserConfigLoaded, 1);
    EXPECT_EQ(DefaultSchoolName, QStringLiteral("school50"));
    EXPECT_EQ(StudentReportTitle, QStringLiteral("title50"));
    EXPECT_TRUE(PasswordMatchesStored(QStringLiteral("apple")));
}

TEST_F(UserConfigTest, TwoCopiesInsertingAndEditingALevelKeepBothOrAsk)
{
    SaveUserConfig();
    // Both copies read the file; one inserts a level and saves, then the other edits level C.
    QProcess insert, edit;
    for (auto [copy, change] : {std::pair{&insert, "level-insert"}, std::pair{&edit, "level-edit"}}) {
        copy->start(besideTestProgram(CONFIG_SAVER_REL),
                    {dataFolder(), QString::fromLatin1(change), QStringLiteral("1"), QStringLiteral("wait")});
        ASSERT_TRUE(copy->waitForStarted(60000));
    }
    for (QProcess *copy : {&insert, &edit}) {
        while (!copy->canReadLine())
            ASSERT_TRUE(copy->waitForReadyRead(60000)) << copy->readAllStandardError().toStdString();
        ASSERT_EQ(copy->readLine().trimmed(), QByteArray("loaded"));
    }
    insert.write("go\n");
    ASSERT_TRUE(insert.waitForFinished(60000));
    EXPECT_EQ(insert.exitCode(), 0) << insert.readAllStandardError().toStdString();
    edit.write("go\n");
    ASSERT_TRUE(edit.waitForFinished(60000));
    const QString boxes = QString::fromUtf8(edit.readAllStandardError());

    LoadUserConfig();
    EXPECT_EQ(UserConfigLoaded, 1);
    ASSERT_EQ(ReportLevelCount, 13);
    EXPECT_EQ(ReportLevelCodes[1], QStringLiteral("E"));
    // Every level keeps its own cut-off, in order.
    for (int row = 1; row <= ReportLevelCount; ++row)
        EXPECT_GT(ReportLevelCutOffs[row], ReportLevelCutOffs[row - 1]) << row;
    EXPECT_EQ(ReportLevelCodes[5], QStringLiteral("C-"));
    EXPECT_EQ(ReportLevelCutOffs[5], 60);
    EXPECT_EQ(ReportLevelCodes[6], QStringLiteral("C"));
    if (edit.exitCode() == 0) {
        EXPECT_EQ(ReportLevelCutOffs[6], 64); // merged: both changes are in the file
    } else {
        // Asked, and No (the default) kept the other copy's file.
        EXPECT_TRUE(boxes.startsWith(QStringLiteral("FILE CHANGED ON DISK: "))) << boxes.toStdString();
        EXPECT_EQ(boxes.count(QStringLiteral("FILE CHANGED ON DISK: ")), 1) << boxes.toStdString();
        EXPECT_EQ(ReportLevelCutOffs[6], 63);
    }
}

TEST_F(UserConfigTest, FailedSaveReportsKeepsTheChangeAndTheOldFile)
{
    SaveUserConfig();
    const QByteArray old = readBytes(configPath());
    DataRoot = vb::JoinPath(dataFolder(), QStringLiteral("gone"));
    UserConfigChanged = 1;
    answerBoxes({1});
    SaveUserConfig();
    EXPECT_EQ(UserConfigChanged, 1);
    ASSERT_EQ(shownBoxTitles().size(), 1);
    EXPECT_TRUE(shownBoxTitles()[0].startsWith(QStringLiteral("VORQ9USR.CFG SAVE ERROR: ")));
    EXPECT_EQ(shownBoxTexts()[0],
              QStringLiteral("Unexpected Error while trying to save: VORQ9USR.CFG\n\nYour changes are kept in this "
                             "copy of Tessolin: the next save of your settings writes them, and Exit saves them "
                             "again or asks before it drops them.\n\nVORQ9USR.CFG was not written."));
    EXPECT_EQ(ReplyCode, 1);
    EXPECT_EQ(readBytes(configPath()), old);
}

} // namespace
