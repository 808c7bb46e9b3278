/*
 * Tests the reading and writing of the program configuration file, which LoadProgramConfig and
 * SaveProgramConfig move between disk and a set of global settings. Each test puts values in the
 * globals, or writes raw bytes to the file's path in the fixture's program folder, then loads or
 * saves. It checks the globals, FirstRunState, ProgramConfigChanged, the file's bytes and the
 * message boxes shown. Box answers are queued beforehand with answerBoxes, and the titles and
 * texts shown are counted afterwards. A load that stops early or finds no file sets FirstRunState
 * to 1, and a later save then asks before replacing the file.
 */
#include "config_support.h"
#include "core/data_module.h"
#include "core/dates.h"
#include "core/program_config.h"
#include "core/user_config.h"
#include "platform/disk_files.h"
#include "platform/msgbox.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <utility>

using namespace QZ07_98;

namespace {

class ProgramConfigTest : public ConfigTest {
protected:
    // The file under test lies in the fixture's program folder, so each test reads and writes its
    // own copy.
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
        // Bar-code fields have three slots, 0 to 2; a stored index of 3 is what the reading tests
        // use to make a load stop.
        for (int i = 0; i <= 2; ++i) {
            BarCodeFieldDescriptions[i] = QStringLiteral("Field %1").arg(i);
            // Keys run 4 to 6, so field 1 is saved as the line "Field 1,5", description and key
            // together.
            BarCodeFieldKeys[i] = int16_t(i + 4);
        }
        WordProcessorPath = QStringLiteral("/usr/bin/writer");
        AdminFolder = QStringLiteral("D:\\Admin");
        LastImportPath = QStringLiteral("C:\\class.txt");
        // The top of 3 matches the four map entries filled below; the index tests swap the "3"
        // that follows the import path for 25.
        ImportFieldMapTop = 3;
        for (int i = 0; i <= 3; ++i)
            ImportFieldMap[i] = QStringLiteral("map %1").arg(i);
        DateFormat = 6;
        ShowPrinterDialog = 1;
        ThickLineWidth = 9;
        // These eight rule values are saved on one line in this order, "2,5,8,2,3,2,1,0".
        CourseRuleStart = 2;
        CourseRuleLength = 5;
        SectionRuleStart = 8;
        SectionRuleLength = 2;
        GradeRuleStart = 3;
        GradeRuleLength = 2;
        GradeRuleByTable = 1;
        CourseCodeSource = 0;
        // The 32-entry table is filled in pairs, entry i with entry i + 16, and each pair is saved
        // on one line, for example "S15","G15".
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
        // Saved at the end of the next-to-last line, but a load does not set it from this file.
        HtmlUseIndividualCodes = 1;
        HtmlReportFolder = QStringLiteral("C:\\Web");
    }

    // Every setting the file holds, one "name=value" line each, to compare two readings.
    static std::string SettingsText()
    {
        // Building one text lets a single EXPECT_EQ compare two readings, and on a mismatch the
        // differing lines show the setting's name.
        QString out;
        // QString::arg formats both the text and the numeric settings, so a single lambda serves
        // both kinds.
        const auto add = [&out](const QString &name, const auto &value) {
            out += name + u'=' + QStringLiteral("%1").arg(value) + u'\n';
        };
        // std::size covers every element of each fixed array, so no table entry can be left out of
        // the comparison.
        const auto addAll = [&add](const char *name, const auto &table) {
            for (size_t i = 0; i < std::size(table); ++i)
                add(QStringLiteral("%1[%2]").arg(QLatin1String(name)).arg(i), table[i]);
        };
        // Pointers are stored so each call reads the current values. DefaultPathLocked and
        // HtmlUseIndividualCodes are not listed, so comparisons ignore them.
        for (auto [name, text] : {std::pair{"DefaultDataPath", &DefaultDataPath}, {"BarCodeFont", &BarCodeFont},
                                  {"WordProcessorPath", &WordProcessorPath}, {"AdminFolder", &AdminFolder},
                                  {"LastImportPath", &LastImportPath}, {"PhotoFolder", &PhotoFolder},
                                  {"PhotoExtension", &PhotoExtension}, {"SmtpHost", &SmtpHost},
                                  {"HtmlSchoolId", &HtmlSchoolId}, {"HtmlFileSep1", &HtmlFileSep1},
                                  {"HtmlFileSep2", &HtmlFileSep2}, {"HtmlReportFolder", &HtmlReportFolder}})
            add(QLatin1String(name), *text);
        for (auto [name, number] :
             {std::pair{"StartMonthSetting", &StartMonthSetting}, {"SampleInstallPending", &SampleInstallPending},
              {"BarCodeMode", &BarCodeMode}, {"ImportFieldMapTop", &ImportFieldMapTop}, {"DateFormat", &DateFormat},
              {"ShowPrinterDialog", &ShowPrinterDialog}, {"ThickLineWidth", &ThickLineWidth},
              {"CourseRuleStart", &CourseRuleStart}, {"CourseRuleLength", &CourseRuleLength},
              {"SectionRuleStart", &SectionRuleStart}, {"SectionRuleLength", &SectionRuleLength},
              {"GradeRuleStart", &GradeRuleStart}, {"GradeRuleLength", &GradeRuleLength},
              {"GradeRuleByTable", &GradeRuleByTable}, {"CourseCodeSource", &CourseCodeSource},
              {"HtmlFileNameOrder", &HtmlFileNameOrder}})
            add(QLatin1String(name), *number);
        addAll("BarCodeFieldDescriptions", BarCodeFieldDescriptions);
        addAll("BarCodeFieldKeys", BarCodeFieldKeys);
        addAll("ImportFieldMap", ImportFieldMap);
        addAll("GradeSymbolTable", GradeSymbolTable);
        return out.toStdString();
    }
};

TEST_F(ProgramConfigTest, MissingFileIsTheFirstRunAndKeepsEveryValue)
{
    // With no file present, the load counts as a first run and clears the pending-change flag. It
    // keeps the values it finds, except PhotoFolder, which it clears.
    SetEverySetting();
    ProgramConfigChanged = 1;
    LoadProgramConfig();
    EXPECT_EQ(FirstRunState, 1);
    EXPECT_EQ(ProgramConfigChanged, 0);
    EXPECT_EQ(DefaultDataPath, QStringLiteral("C:\\Marks, 2006"));
    EXPECT_EQ(SmtpHost, QStringLiteral("smtp.example.org"));
    EXPECT_TRUE(PhotoFolder.isEmpty()); // cleared before the file is opened
}

// Another copy saving the settings renames its new file over the name, which a drive may show
// empty, or not yet openable, for a moment: the file is looked at once more before the start is
// taken for a first run.
TEST_F(ProgramConfigTest, AFileBeingReplacedIsLookedAtAgainBeforeAFirstRun)
{
    // The saved bytes are used to put a readable file back in place when the loader looks a second
    // time.
    SetEverySetting();
    SaveProgramConfig();
    const QByteArray good = readBytes(configPath());
    for (const bool fifo : {false, true}) {
        SCOPED_TRACE(fifo ? "not yet openable" : "empty for a moment");
        QFile::remove(configPath());
        if (fifo)
            ASSERT_EQ(::mkfifo(QFile::encodeName(configPath()).constData(), 0600), 0);
        // The hook runs when the loader looks again; it swaps the path for the good file. Its int
        // argument is ignored.
        vb::SetLookAgainHook([&](int) {
            QFile::remove(configPath());
            writeBytes(configPath(), good);
        });
        // Cleared so that only a successful second look can bring the host back.
        SmtpHost.clear();
        LoadProgramConfig();
        // Removing the hook keeps it from running on the next pass or in later tests.
        vb::SetLookAgainHook({});
        EXPECT_EQ(FirstRunState, 0);
        EXPECT_EQ(SmtpHost, QStringLiteral("smtp.example.org"));
    }
}

TEST_F(ProgramConfigTest, OlderFileFillsItsSectionsAndLeavesTheRest)
{
    ASSERT_TRUE(QFile::copy(fixturePath(QStringLiteral("VORQ9PRG-five-sections.CFG")), configPath()));
    // These settings lie beyond the five sections of the older file, so they must come out of the
    // load unchanged.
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
    // The lock is on only for "on"; "OFF", "N" and an empty line all leave it off. Months 8 and 9
    // are kept, while 10 and 0 become 9.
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
    // A save leaves no read or write permission for group or others.
    EXPECT_EQ(QFile(configPath()).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther), 0);

    // DateFormat is set away from both its default and the saved 6, so only a real read can make
    // it 6 again.
    SetDefaultSettings();
    DateFormat = 1;
    HtmlUseIndividualCodes = 0;
    LoadProgramConfig();
    EXPECT_EQ(FirstRunState, 0);
    EXPECT_EQ(HtmlUseIndividualCodes, 0); // read from the user configuration, not from here
    // Put back to its saved value, since the writer puts it in the file and the bytes must match.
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
    // The file's encoding can hold é but not ł or λ.
    const Case cases[] = {{"ł", false}, {"λ", false}, {"é", true}};
    QString *const paths[] = {&DefaultDataPath, &WordProcessorPath, &AdminFolder,
                              &LastImportPath,  &PhotoFolder,       &HtmlReportFolder};
    for (const Case &c : cases) {
        // A save and a load come first, so "before" holds the paths exactly as the file gives them
        // back.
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
        // A path the file cannot hold is read back as its earlier value, because that save kept
        // the stored path unchanged.
        for (int i = 0; i < std::size(paths); ++i)
            EXPECT_EQ(*paths[i], c.held ? chosen[i] : before[i]) << c.letter << ' ' << i;
    }
}

// On a first run there is no earlier path to keep, so a data folder the file cannot hold is
// written as an empty text; the next load turns that blank into the program folder.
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
    // The " 2 " after the font is the last bar-code index; changing it to 3 goes past the three
    // slots.
    bad.replace("\"Free 3 of 9\"\r\n 2 \r\n", "\"Free 3 of 9\"\r\n 3 \r\n");
    writeBytes(configPath(), bad);
    SetDefaultSettings();
    WordProcessorPath = QStringLiteral("before");
    LoadProgramConfig();
    // Reading stops at the bad index, which counts as a first run; settings read earlier stay, and
    // later ones such as the word processor path are not touched.
    EXPECT_EQ(FirstRunState, 1);
    EXPECT_EQ(BarCodeFont, QStringLiteral("Free 3 of 9")); // read before the fault
    EXPECT_EQ(WordProcessorPath, QStringLiteral("before"));

    // An import map index of 25: the top is not kept, so a later save stays within the map.
    bad = file;
    // The "3" after the import path is the map top; 25 lies beyond the map.
    bad.replace("\"C:\\class.txt\"\r\n3\r\n", "\"C:\\class.txt\"\r\n25\r\n");
    writeBytes(configPath(), bad);
    ImportFieldMapTop = 1;
    LoadProgramConfig();
    EXPECT_EQ(FirstRunState, 1);
    EXPECT_EQ(LastImportPath, QStringLiteral("C:\\class.txt"));
    EXPECT_EQ(ImportFieldMapTop, 1);
}

// A value item left empty or made of blanks is read as any item is: a number as 0, a text as an
// empty one. The start month then becomes 9 and the default path the program folder, and a section
// count read as 0 leaves every section unread, which a save then asks before replacing; none of them
// is a first run. A file whose every line end was doubled reads whole without its empty lines; the
// writer leaves no line empty, also when no title line is known.
TEST_F(ProgramConfigTest, AnEmptiedValueReadsAsAnEmptyItemAndDoubledLineEndsReadWhole)
{
    // The start-up values, DateFormat among them, are taken once; PutBack restores them before
    // each load, so every reading starts from the same state.
    std::vector<data_module::Kept> startUp = data_module::KeepProgramSettings();
    startUp.push_back(data_module::Keep(DateFormat));
    SetEverySetting();
    // With no title line known, the writer must still leave no line empty.
    FileTitleLine.clear();
    SaveProgramConfig();
    const QByteArray good = readBytes(configPath());
    const QList<QByteArray> ls = lines(good);
    for (qsizetype i = 0; i < ls.size(); ++i)
        EXPECT_FALSE(ls[i].trimmed().isEmpty()) << "line " << i;

    struct Case {
        const char *row;
        QByteArray line;             // as written
        int earlier;                 // lines of the same text before it
        std::function<void()> read;  // what the reading gives there, over the whole file's settings
        // Set for cases that leave sections unread, where a save must ask before replacing the
        // file.
        bool guarded = false;
    };
    const Case cases[] = {
        {"default path", "\"C:\\Marks, 2006\"", 0, [] { DefaultDataPath = vb::ProgramFolder(); }},
        {"start month", " 8 ", 0, [] { StartMonthSetting = 9; }},
        {"section count", " 12 ", 0,
         [&] {
             // No section is read: each keeps the value it held before.
             const QString path = DefaultDataPath;
             const int16_t month = StartMonthSetting;
             data_module::PutBack(startUp);
             DefaultDataPath = path;
             StartMonthSetting = month;
         },
         true},
        {"sample install", " 1 ", 0, [] { SampleInstallPending = 0; }},
        {"bar-code mode", " 1 ", 1, [] { BarCodeMode = 0; }},
        {"bar-code font", "\"Free 3 of 9\"", 0, [] { BarCodeFont.clear(); }},
        {"word processor", "\"/usr/bin/writer\"", 0, [] { WordProcessorPath.clear(); }},
        {"admin folder", "\"D:\\Admin\"", 0, [] { AdminFolder.clear(); }},
        {"import file", "\"C:\\class.txt\"", 0, [] { LastImportPath.clear(); }},
        {"import map element", "\"map 2\"", 0, [] { ImportFieldMap[2].clear(); }},
        {"date format", " 6 ", 0, [] { DateFormat = 0; }},
        {"printer dialog", " 1 ", 2, [] { ShowPrinterDialog = 0; }},
        {"thick lines", "9", 0, [] { ThickLineWidth = 0; }},
        {"SMTP host", "\"smtp.example.org\"", 0, [] { SmtpHost.clear(); }},
        {"report folder, the last line", "\"C:\\Web\"", 0, [] { HtmlReportFolder.clear(); }},
    };
    // A fixed seed makes the blank runs the same on every run.
    std::mt19937 rng(20061016);
    for (const Case &c : cases) {
        // Finds occurrence earlier + 1 of the line. For "printer dialog", earlier is 2, so it
        // picks the third " 1 ", after the sample-install and bar-code-mode lines.
        qsizetype at = -1;
        for (int n = 0; n <= c.earlier; ++n)
            at = ls.indexOf(c.line, at + 1);
        ASSERT_GE(at, 0) << c.row;
        // The expected text is what the good file gives with this case's change applied on top.
        data_module::PutBack(startUp);
        writeBytes(configPath(), good);
        LoadProgramConfig();
        c.read();
        const std::string expected = SettingsText();
        for (const bool blanks : {false, true}) {
            const std::string row = std::string(c.row) + (blanks ? " made of blanks" : " emptied");
            QList<QByteArray> damaged = ls;
            damaged[at].clear();
            // Makes a run of 1 to 4 characters, each a blank or a tab at random.
            for (int n = 1 + int(rng() % 4); blanks && n > 0; --n)
                damaged[at] += rng() % 2 ? ' ' : '\t';
            writeBytes(configPath(), joined(damaged));
            data_module::PutBack(startUp);
            LoadProgramConfig();
            EXPECT_EQ(FirstRunState, 0) << row;
            EXPECT_EQ(SettingsText(), expected) << row;
            // A file with items left unread is replaced only after the user's Yes.
            const qsizetype shown = shownBoxTitles().size();
            if (c.guarded)
                answerBoxes({vb::vbNo});
            SaveProgramConfig();
            EXPECT_EQ(shownBoxTitles().size() - shown, c.guarded ? 1 : 0) << row;
        }
    }

    // Every line end is doubled, so the file has an empty line after each line.
    writeBytes(configPath(), withLineEnds(ls, {"\r\n\r\n"}));
    SetDefaultSettings();
    // Set away from 6, so only a whole reading can restore it.
    DateFormat = 1;
    LoadProgramConfig();
    EXPECT_EQ(FirstRunState, 0);
    EXPECT_EQ(DefaultDataPath, QStringLiteral("C:\\Marks, 2006"));
    EXPECT_EQ(StartMonthSetting, 8);
    EXPECT_EQ(DateFormat, 6);
    EXPECT_EQ(HtmlReportFolder, QStringLiteral("C:\\Web"));
    HtmlUseIndividualCodes = 1; // the user configuration's
    SaveProgramConfig();
    // After reading the doubled file, a save writes the same bytes as the original save.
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
    // The first save is answered No: the file stays as it was and the change stays pending. The
    // second is answered Yes: the file is written and the flag is cleared.
    answerBoxes({vb::vbNo, vb::vbYes});
    SaveProgramConfig();
    EXPECT_EQ(readBytes(configPath()), bad);
    EXPECT_EQ(ProgramConfigChanged, 1);
    SaveProgramConfig();
    EXPECT_EQ(ProgramConfigChanged, 0);
    ASSERT_EQ(shownBoxTitles(), (QStringList{QStringLiteral("REPLACE FILE?"), QStringLiteral("REPLACE FILE?")}));
    EXPECT_TRUE(shownBoxTexts()[0].contains(configPath()));
    // The replaced file now reads whole, so the next load is no first run.
    LoadProgramConfig();
    EXPECT_EQ(FirstRunState, 0);
    // Once replaced, later saves ask nothing.
    SaveProgramConfig();
    EXPECT_EQ(shownBoxTitles().size(), 2);
}

TEST_F(ProgramConfigTest, FailedSaveReportsAndKeepsTheChangePending)
{
    // The home variable is pointed at a folder that does not exist, so the save cannot write its
    // file.
    qputenv("TESSOLIN_HOME", QDir(programFolder()).filePath(QStringLiteral("missing")).toLocal8Bit());
    ProgramConfigChanged = 1;
    // Answers the error box that the failed save shows.
    answerBoxes({1});
    SaveProgramConfig();
    ASSERT_EQ(shownBoxTitles().size(), 1);
    EXPECT_TRUE(shownBoxTitles()[0].startsWith(QStringLiteral("VORQ9PRG.CFG SAVE ERROR: ")));
    EXPECT_EQ(shownBoxTexts()[0],
              QStringLiteral("Unexpected Error while trying to save: VORQ9PRG.CFG\n\nVORQ9PRG.CFG was not written."));
    // The failed write leaves the change pending, so a later save tries again.
    EXPECT_EQ(ProgramConfigChanged, 1);
}

} // namespace
