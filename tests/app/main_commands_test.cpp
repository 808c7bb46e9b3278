// The main window's commands and menus, switching class or mark set, the mark-set and entry
// housekeeping, and the companion programs with their hand-over blocks.
#include "main_window_fixture.h"

#include "app/frmMain.h"
#include "classes/sample_classes.h"
#include "core/class_file.h"
#include "core/class_lock.h"
#include "core/class_tables.h"
#include "core/companions.h"
#include "core/course_codes.h"
#include "core/mark_file.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "platform/shell.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <string_view>
#include <utility>

using namespace QZ07_98;

namespace {

// Every window that the main window's commands open.
constexpr const char *kWindows[] = {
    "frmCLEdit",  "frmKidNotes", "frmAttend",     "frmSeatingPlan", "frmPrintClass", "frmEVC",     "frmEVI",
    "frmEVA",     "frmLS",       "frmHeading",    "frmMultiEntry",  "frmMarkUpdate", "frmWTA",     "frmBackUp",
    "frmLoadClass", "frmExport", "frmSetUp",      "frmAbout",       "frmMarkSet",    "frmImport",  "frmImportMarks",
    "frmAdmin",   "frmERC",      "frmERCXFer",    "frmCommEdit",    "frmHVLPalm",    "frmHVLPocket", "frmMarkEntry",
    "frmTTDisplay"};
// The count sizes the index sequences, so every entry of kWindows gets its own StandIn<N> type and
// loader.
constexpr int kWindowCount = int(std::size(kWindows));

// What a stand-in window saw of the main window's settings when it was shown.
struct Seen {
    // The name passed to Expect, which is the name of the window whose showing was recorded.
    QString window;
    // -1 marks a value that was not recorded; the frmSelectPrinter handler passes -1 for every
    // mode it does not read.
    int16_t screenCode = -1;
    int16_t classEditMode = -1;
    int16_t markSetEditMode = -1;
    int16_t setupPage = -1;
    int16_t newEntryMode = -1;
    int16_t skillsPage = -1;
    int16_t attendanceMode = -1;
    int16_t commentMode = -1;
    int16_t currentStudent = -1;
    int16_t studentPosition = -1;
    int16_t selectedStudent = -1;
    int16_t currentEntry = -1;
    int16_t workIndex = -1;
    // True when either the class panel or the mark-set panel was visible as the window showed.
    bool panelsShown = false;
    // Whether the main window itself was visible as the window showed; the transfer-mode comment
    // screen expects false.
    bool mainShown = false;
};
// Global, so it outlives each test; SetUp and several loops clear it, so a record always comes
// from the command under test.
QList<Seen> g_seen;

// A distinct type for each index, so FormOf keeps a separate instance for each window, named as
// kWindows[N] and so answering to the real window's name.
template <int N>
class StandIn : public vb::Form {
public:
    StandIn() : vb::Form(QString::fromLatin1(kWindows[N])) {}
};

// Matches the loader signature that RegisterWindow takes; returns the one instance FormOf keeps
// for StandIn<N>.
template <int N>
vb::Form *LoadStandIn()
{
    return &vb::FormOf<StandIn<N>>();
}

template <std::size_t... I>
void RegisterAll(std::index_sequence<I...>)
{
    (RegisterWindow(QString::fromLatin1(kWindows[I]), &LoadStandIn<int(I)>), ...);
}

// The fold compares every entry with name and registers only the match; a name outside kWindows,
// such as frmSelectPrinter, registers nothing.
template <std::size_t... I>
void RegisterOne(const char *name, std::index_sequence<I...>)
{
    ((QLatin1String(kWindows[I]) == QLatin1String(name)
          ? RegisterWindow(QString::fromLatin1(name), &LoadStandIn<int(I)>)
          : void()),
     ...);
}

// The stand-in's answer to its next modal showing: it records what the main window set, hides,
// and shows the main window when ScreenCode still holds its own code.
void Expect(const QString &window)
{
    // window is captured by value because the handler runs after Expect has returned.
    ui::WhenShown(window, [window](vb::Form &w) {
        // LoadedForm gives null when no main window is loaded; both flags then record false
        // instead of dereferencing it.
        auto *main = vb::LoadedForm<frmMain>();
        g_seen.append({window, ScreenCode, ClassEditMode, MarkSetEditMode, SetupPage, NewEntryMode,
                       LearningSkillsPage, AttendanceOpenMode, CommentScreenMode, CurrentStudent,
                       CurrentStudentPosition, SelectedStudent, CurrentEntry, WorkIndex,
                       main && (main->p3dClass->isVisible() || main->p3dSubject->isVisible()),
                       main && main->isVisible()});
        // own is read before Hide, so the comparison after it tells whether anything run by the
        // hiding changed ScreenCode.
        const int16_t own = ScreenCode;
        NextAction = 0;
        w.Hide();
        if (ScreenCode == own)
            vb::FormOf<frmMain>().Show();
    });
}

class MainCommandsTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // g_seen is global and would otherwise still hold the records of the previous test.
        g_seen.clear();
    }
    static void registerWindows()
    {
        // Tests that need the program's real windows do not call this, and ProgramWindows in
        // CommandStatesTest depends on that.
        RegisterAll(std::make_index_sequence<kWindowCount>());
    }
    // A stand-in in place of one window of the table.
    static void registerStandIn(const char *name) { RegisterOne(name, std::make_index_sequence<kWindowCount>()); }
    void touchProgramFile(const QString &relative, const QByteArray &bytes = QByteArray("x"))
    {
        // Relative paths may name a subfolder, as "Manuals/index.html" does; mkpath creates it
        // before the write.
        const QString path = programFolder() + u'/' + relative;
        QDir().mkpath(QFileInfo(path).path());
        // The default content is one byte, for files whose presence alone is checked.
        writeBytes(path, bytes);
    }
    static QAction *menu(const frmMain &f, const char *name) { return f.Menu(QString::fromLatin1(name)); }
    static bool enabled(const frmMain &f, const char *name)
    {
        // A menu action of that name is checked first; only when there is none is the name looked
        // up as a control.
        if (QAction *a = f.Menu(QString::fromLatin1(name)))
            return a->isEnabled();
        return ui::Find(&f, QString::fromLatin1(name))->isEnabled();
    }
    // Presses a mouse button over a row of a list, as the user picks a mark set.
    static void pressRow(vb::ListBox *list, int row)
    {
        // The row rectangle is in viewport coordinates, so the click lands on the row and the
        // list's own mouse handling picks it, instead of the test setting the index directly.
        const QRect r = list->visualItemRect(list->item(row));
        ui::ClickAt(list->viewport(), r.center());
        ui::Settle();
    }
};

// --- Hand-over blocks, transfer settings and the backup reminder -----------------------------

TEST_F(MainCommandsTest, HandOverBlocksAreBuiltExactly)
{
    // With these values the transfer block reads, field by field: DataRoot after '!', ClassCode
    // after '@', mark set 3 after '#', SIS code 12 after '^' and SchoolYear after '&'.
    DataRoot = QStringLiteral("C:\\Data");
    ClassCode = QStringLiteral("MATH9");
    CurrentMarkSet = 3;
    SISCode = 12;
    SchoolYear = QStringLiteral("2006");
    SchoolYearShort = QStringLiteral("06");
    EXPECT_EQ(TransferBlock(), "VORQ2QZT!C:\\Data@MATH9#3^12&2006");
    // The navigator block's fields after '@' and '#' carry year values instead of the class and
    // mark set, and its last field is 0 whatever SISCode holds.
    EXPECT_EQ(TINavigatorBlock(), "VORQ2NAV!C:\\Data@2007#06^0");
    // Each of the four field separators is reported wherever it appears in the text.
    for (const char *text : {"a@b", "a#b", "a^b", "a&b"})
        EXPECT_FALSE(HandOverSeparatorIn(QString::fromLatin1(text)).isEmpty()) << text;
    // Spaces, slashes, digits and parentheses are not separators, so a path like this is handed
    // over.
    EXPECT_TRUE(HandOverSeparatorIn(QStringLiteral("/home/t/Data 2006 (1)")).isEmpty());
}

TEST_F(MainCommandsTest, TransferSettingsGiveTheMenuCaption)
{
    struct Case {
        const char *file; // nullptr: no settings file
        int16_t code;
        const char *caption;
    };
    // Rows: no file, which gives code 0 and the default caption; a key on one line with its value
    // on the next, values padded by spaces; the same keys in the other order with code 0; and all
    // keys and values on one comma-separated line with an unrelated field between them.
    const Case cases[] = {
        {nullptr, 0, "Tessolin to a Student Information System"},
        {"\"QZT settings\"\r\n[SIS Code Number]\r\n 12 \r\n[SIS Name]\r\n\"Maplewood SIS\"\r\n", 12,
         "Tess&olin to Maplewood SIS"},
        {"\"QZT settings\"\r\n[SIS Name]\r\n\"Maplewood SIS\"\r\n[SIS Code Number]\r\n 0 \r\n", 0, "Maplewood SIS"},
        {"\"QZT settings\",\"[SIS Name]\",\"Cedar\",\"other\",\"[SIS Code Number]\",7\r\n", 7, "Tess&olin to Cedar"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption);
        // Removed first so that a case without a file does not read the previous case's file.
        QFile::remove(programFolder() + QStringLiteral("/QZT9_PRG.CFG"));
        if (c.file)
            touchProgramFile(QStringLiteral("QZT9_PRG.CFG"), QByteArray(c.file));
        // Both flags are raised before each read; TransferStarted must come back 0 in every case,
        // with or without a file.
        QZTPresent = 1;
        TransferStarted = 1;
        ReadTransferSettings();
        EXPECT_EQ(SISCode, c.code);
        // With code 0 the caption is the bare SIS name, with no leading words and no '&'
        // accelerator; a nonzero code puts the name after the accelerated prefix.
        EXPECT_EQ(SISMenuCaption, c.caption);
        EXPECT_EQ(TransferStarted, 0);
    }
}

TEST_F(MainCommandsTest, BackupReminderText)
{
    // Today is 2006-10-16; dates show in the default display format.
    struct Case {
        const char *last;
        int16_t reminder;
        const char *days; // the text after the date
    };
    // Worked by age: 0 days gives no bracket; 1 day gives the singular "day"; 20 days against a
    // 15-day reminder gives 20 − 15 = 5 days overdue; 16 days gives 1 day overdue, singular again;
    // a reminder of 0 drops the overdue part; a date after today gives no bracket.
    const Case cases[] = {
        {"2006 10 16", 15, ""},
        {"2006 10 15", 15, "  (1 day ago) "},
        {"2006 09 26", 15, "  (20 days ago - 5 days OVERDUE!) "},
        {"2006 09 30", 15, "  (16 days ago - 1 day OVERDUE!) "},
        {"2006 09 26", 0, "  (20 days ago) "},
        {"2006 10 20", 15, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.last);
        LastBackupDate = QString::fromLatin1(c.last);
        BackupReminderDays = c.reminder;
        const QString text = BackupReminderText();
        // Every case starts with the same prefix; only the tail after the date differs.
        EXPECT_TRUE(text.startsWith(" Most recent: ")) << text.toStdString();
        EXPECT_TRUE(text.endsWith(QString::fromLatin1(c.days))) << text.toStdString();
        // An empty expected tail would match any text, so those cases also check that no bracket
        // appears anywhere.
        if (!*c.days)
            EXPECT_FALSE(text.contains(u'(')) << text.toStdString();
    }
    // An empty LastBackupDate gives the fixed no-backup text instead of a date.
    LastBackupDate.clear();
    EXPECT_EQ(BackupReminderText(), " Most recent: A Backup has not been made. ");
}

// --- Menu and button states --------------------------------------------------------------------

enum class Situation { NoClass, ClassWithoutMarkSets, ClassWithOneMarkSet, ClassWithMarkSets, ProgramWindows };
// One parameter set: the names in states are checked in order through enabled(), then the two
// panels' visibility is compared.
struct StateCase {
    const char *name;
    Situation situation;
    std::vector<std::pair<const char *, bool>> states; // control or menu item, enabled
    bool classPanel;
    bool markSetPanel;
};

// Parameterized over StateCase while keeping MainCommandsTest's helpers and setup.
class CommandStatesTest : public MainCommandsTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(CommandStatesTest, MenusAndButtons)
{
    const StateCase &c = GetParam();
    if (c.situation != Situation::ProgramWindows)
        registerWindows();
    frmMain &f = loadMain();
    // The fixture class is opened, then the counts are overridden, and only then activated, so the
    // enabled states are worked out from the overridden counts.
    if (c.situation != Situation::NoClass) {
        openFixtureClass();
        if (c.situation == Situation::ClassWithoutMarkSets) {
            // No mark sets also means no current set, so CurrentMarkSet goes to 0 with the count.
            MarkSetCount = 0;
            CurrentMarkSet = 0;
        } else if (c.situation == Situation::ClassWithOneMarkSet) {
            MarkSetCount = 1;
        }
        activate(f);
    }
    for (const auto &[name, on] : c.states)
        EXPECT_EQ(enabled(f, name), on) << name;
    if (c.situation == Situation::ProgramWindows) {
        // With the program's own windows the class with mark sets and entries enables all of these.
        for (const char *name :
             {"mnuSFNew", "cmdNewEntry", "mnuCLAdd", "mnuCLGod", "mnuCLEditStudent", "cmdEditKid", "cmdEVC", "mnuEVC",
              "mnuEva", "cmdWeight", "mnuSFAdjWt", "mnuRmk1", "mnuSULevels", "mnuPrgAbout", "mnuPRGLoad", "mnuNewClass",
              "cmdBackUp", "mnuPrgLPSelect", "mnuSFLoad", "cmdMoreSets", "mnuWODelete", "mnuWO_Hide", "mnuXMSet",
              "mnuSFDefault", "cmdHVLMain", "mnuPrgExit", "mnuCLHeading", "mnuCLAttach", "mnuCLBDay", "mnuCLEmail",
              "cmdEmail", "mnuCLTimeTable"})
            EXPECT_TRUE(enabled(f, name)) << name;
        // Picking another entry enables the entry's items again.
        ui::Pick(f.lstEntriesMain, 2);
        EXPECT_TRUE(enabled(f, "mnuRmk1"));
        EXPECT_TRUE(enabled(f, "mnuERC1"));
    }
    EXPECT_EQ(f.p3dClass->isVisible(), c.classPanel);
    EXPECT_EQ(f.p3dSubject->isVisible(), c.markSetPanel);
}

// Test names come from StateCase::name through the lambda, so every name must be unique and a
// valid test name; the ProgramWindows row lists no states because its checks are written into the
// test body.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandStatesTest,
    ::testing::Values(
        StateCase{"NoClass",
                  Situation::NoClass,
                  {{"mnuPrg", true}, {"mnuPRGLoad", true}, {"mnuPrgLPSelect", true},
                   {"mnuCLM", false}, {"mnuSubjFile", false}, {"mnuWorkOn", false}, {"mnuEval", false},
                   {"mnuRmk", false}, {"mnuSetup", false}, {"mnuHelp", false}, {"mnuSkorvane", false},
                   {"mnuCLGod", false}, {"mnuXMSet", false}, {"mnuSFDefault", false}, {"mnuUNXMSet", false}},
                  false,
                  false},
        StateCase{"ClassWithoutMarkSets",
                  Situation::ClassWithoutMarkSets,
                  {{"mnuCLM", true}, {"mnuSubjFile", true}, {"mnuWorkOn", false}, {"mnuEval", false},
                   {"mnuRmk", true}, {"mnuSetup", true}, {"mnuHelp", true}, {"mnuCLAdd", true}, {"mnuCLGod", true},
                   {"mnuSFNewSubj", true}, {"mnuSFEditCat", false}, {"mnuSFNew", false}, {"mnuSFDefault", false},
                   {"mnuXMSet", false}, {"mnuEva", false}, {"mnuRmk1", false}, {"cmdNewEntry", false},
                   {"cmdEVC", false}, {"cmdEVI", false}, {"cmdEVA", false}, {"cmdEditKid", true},
                   {"cmdHVLMain", true}},
                  true,
                  false},
        StateCase{"ClassWithOneMarkSet",
                  Situation::ClassWithOneMarkSet,
                  {{"mnuSFDefault", false}, {"mnuXMSet", false}, {"cmdXMSet", false}, {"cmdXMSet_Linux", false},
                   {"mnuEva", false}, {"cmdEVA", false}, {"cmdMoreSets", false}, {"mnuSFNew", true},
                   {"cmdNewEntry", true}},
                  true,
                  true},
        StateCase{"ClassWithMarkSetsAndEntries",
                  Situation::ClassWithMarkSets,
                  {{"mnuCLM", true},        {"mnuSubjFile", true},   {"mnuWorkOn", true},     {"mnuEval", true},
                   {"mnuRmk", true},        {"mnuSetup", true},      {"mnuHelp", true},       {"mnuSkorvane", true},
                   {"mnuCLAdd", true},      {"mnuCLGod", true},      {"mnuSFEditCat", true},  {"mnuSFDefault", true},
                   {"mnuXMSet", true},      {"mnuUNXMSet", false},   {"mnuSFNew", true},      {"mnuSFUpdate", true},
                   {"mnuSFAdjWt", true},    {"mnuEva", true},        {"mnuWODelete", true},   {"mnuWO_Hide", true},
                   {"mnuRmk1", true},       {"mnuERC1", true},       {"mnuHVL", false},       {"cmdNewEntry", true},
                   {"cmdUpdate", true},     {"cmdWeight", true},     {"cmdEVC", true},        {"cmdEVI", true},
                   {"cmdEVA", true},        {"cmdMoreSets", true},   {"cmdMoreClasses", false}, {"cmdXMSet", true},
                   {"cmdXMSet_Linux", true}, {"cmdHVLMain", true},   {"mnuHelpContent", false}},
                  true,
                  true},
        // The program's own window table.
        StateCase{"ProgramWindows", Situation::ProgramWindows, {}, true, true}),
    [](const ::testing::TestParamInfo<StateCase> &info) { return std::string(info.param.name); });

// Every way into a window works: with the program's own window table each command is on, the hints
// promise their clicks, and the clicks and double clicks that have no state of their own open
// their window (a stand-in takes its place here).
TEST_F(MainCommandsTest, EveryWayIntoAWindowOpensIt)
{
    frmMain &f = loadMain();
    openFixtureClass();
    activate(f);
    // Grouped by where each command sits; every name must resolve in enabled(), as a menu action
    // or as a control.
    const char *const commands[] = {
        // Current-entry panel and the Working On menu.
        "cmdYWOHeading", "cmdYWOMarks", "cmdYWODisplay", "cmdClone", "mnuWOEditHeading", "mnuWOUpdate",
        "mnuWOReport", "mnuWOClone",
        // Mark-set panel and menu.
        "cmdNewEntry", "mnuSFNew", "cmdMultiNew", "cmdMultiUpdate", "cmdUpdate", "mnuSFUpdate", "cmdWeight",
        "mnuSFAdjWt", "cmdBackUp", "mnuSFEditCat", "mnuSFNewSubj", "mnuImportMarks",
        // Class panel and menu.
        "cmdEditKid", "cmdEmail", "mnuCLAdd", "mnuCLEditStudent", "cmdAttend", "cmdSeatPlan", "cmdPrintForms",
        "cmdPrintClassList", "cmdEVC", "cmdEVI", "cmdEVA",
        // File, Reports, Comments and Setup menus.
        "mnuNewClass", "mnuPRGLoad", "mnuExport", "mnuPrgLPSelect", "mnuPrgAbout", "mnuEVC", "mnuRmk1",
        "mnuSULevels",
    };
    // Kept as a lambda so that the same list is checked before and after the entry list is
    // refreshed.
    auto checkCommands = [&] {
        for (const char *command : commands)
            EXPECT_TRUE(enabled(f, command)) << command;
    };
    checkCommands();
    // Picking another entry refreshes the current-entry panel; the states hold.
    ui::Pick(f.lstEntriesMain, 1);
    checkCommands();
    // The hints promise the clicks.
    EXPECT_FALSE(f.pnlYWOTitle->toolTip().isEmpty());
    EXPECT_FALSE(f.lstEntriesMain->toolTip().isEmpty());
    EXPECT_FALSE(f.lstCLMain->toolTip().isEmpty());

    struct Way {
        const char *control;
        bool doubleClick;
        const char *window; // the window it opens
    };
    // The three title, date and category panels open the same window; double clicks on the two
    // lists open the entry and student windows.
    const Way ways[] = {
        {"pnlYWOTitle", false, "frmHeading"},    {"pnlYWODate", false, "frmHeading"},
        {"pnlYWOCat", false, "frmHeading"},      {"pnlTeacher", false, "frmCLEdit"},
        {"lstEntriesMain", true, "frmMarkEntry"}, {"lstCLMain", true, "frmEVI"},
    };
    for (const Way &w : ways) {
        SCOPED_TRACE(w.control);
        const QString window = QString::fromLatin1(w.window);
        registerStandIn(w.window);
        // The handler is installed before the click, because the window is shown while the click
        // is handled.
        Expect(window);
        // Cleared after Expect and before the click, so the one record counted belongs to this way
        // only.
        g_seen.clear();
        QWidget *control = ui::Find(&f, QString::fromLatin1(w.control));
        if (w.doubleClick) {
            // A row is picked before the double click, so the double click acts on row 1 as the
            // current row.
            ui::Pick(control, 1);
            ui::DblPick(control, 1);
        } else {
            ui::Click(control);
        }
        ui::Settle();
        // Exactly one record: the control opened one window, once.
        ASSERT_EQ(g_seen.size(), 1);
        EXPECT_EQ(g_seen[0].window, window);
    }
}

// --- Routing -----------------------------------------------------------------------------------

TEST_F(MainCommandsTest, CommandsOpenTheirWindowsInTheirModes)
{
    registerWindows();
    frmMain &f = loadMain();
    openFixtureClass();
    activate(f);
    // One command with the window it must open, the ScreenCode seen at that moment, whether the
    // panels stay up and, optionally, one recorded value to compare.
    struct Case {
        const char *control; // menu item or button
        const char *window;
        int16_t screenCode;
        bool panelsStay;
        // Pointer to a member of Seen, so one case can check any recorded value; left null when no
        // value is checked.
        int16_t Seen::*mode = nullptr;
        int16_t value = 0;
    };
    // With class-list row 1 picked, the student commands record studentPosition 2 and
    // selectedStudent 1; panels stay up only for the printer chooser and for the Setup menu's
    // frmSetUp pages, while mnuPrgCustom opens frmSetUp with them hidden.
    const Case cases[] = {
        {"cmdEditKid", "frmCLEdit", 10, false, &Seen::classEditMode, 1},
        {"cmdEmail", "frmCLEdit", 10, false, &Seen::classEditMode, 6},
        {"cmdPrintClassList", "frmKidNotes", 23, false},
        {"cmdAttend", "frmAttend", 5, false},
        {"cmdSeatPlan", "frmSeatingPlan", 6, false},
        {"cmdPrintForms", "frmPrintClass", 4, false},
        {"cmdEVC", "frmEVC", 1, false},
        {"cmdEVI", "frmEVI", 2, false, &Seen::studentPosition, 2},
        {"cmdEVA", "frmEVA", 3, false},
        {"cmdNewEntry", "frmHeading", 19, false, &Seen::newEntryMode, 1},
        {"cmdMultiNew", "frmMultiEntry", 9, false, &Seen::newEntryMode, 1},
        {"cmdMultiUpdate", "frmMultiEntry", 9, false, &Seen::newEntryMode, 0},
        {"cmdUpdate", "frmMarkUpdate", 9, false},
        {"cmdWeight", "frmWTA", 11, false},
        {"cmdBackUp", "frmBackUp", 22, false},
        {"mnuBackUp", "frmBackUp", 22, false},
        {"mnuExport", "frmExport", 20, false},
        {"mnuPrgCustom", "frmSetUp", 18, false, &Seen::setupPage, 7},
        {"mnuPrgLPSelect", "frmSelectPrinter", 12, true, &Seen::workIndex, 1},
        {"mnuCLHeading", "frmCLEdit", 10, false, &Seen::classEditMode, 2},
        {"mnuCLAdd", "frmCLEdit", 10, false, &Seen::classEditMode, 0},
        {"mnuCLEditStudent", "frmCLEdit", 10, false, &Seen::selectedStudent, 1},
        {"mnuCLGod", "frmCLEdit", 10, false, &Seen::classEditMode, 3},
        {"mnuCLAttach", "frmCLEdit", 10, false, &Seen::classEditMode, 4},
        {"mnuCLBDay", "frmCLEdit", 10, false, &Seen::classEditMode, 5},
        {"mnuCLEmail", "frmCLEdit", 10, false, &Seen::classEditMode, 6},
        {"mnuCLTimeTable", "frmCLEdit", 10, false, &Seen::classEditMode, 7},
        {"mnuCLNotes", "frmKidNotes", 23, false},
        {"mnuCLAttend", "frmAttend", 5, false},
        {"mnuCLSeat", "frmSeatingPlan", 6, false},
        {"mnuCLTextBook", "frmMarkSet", 15, false, &Seen::markSetEditMode, 3},
        {"mnuCL_ICC", "frmMarkSet", 15, false, &Seen::markSetEditMode, 6},
        {"mnuCL_LS", "frmLS", 26, false, &Seen::skillsPage, 0},
        {"mnuCLBackUp", "frmBackUp", 22, false},
        {"mnuCLSaveAs", "frmExport", 20, false},
        {"mnuCLUpdate", "frmImport", 14, false},
        {"mnuCLPrint", "frmPrintClass", 4, false},
        {"mnuSFNewSubj", "frmMarkSet", 15, false, &Seen::markSetEditMode, 1},
        {"mnuSFEditCat", "frmMarkSet", 15, false, &Seen::markSetEditMode, 2},
        {"mnuSFAttend", "frmAttend", 5, false},
        {"mnuSFSeat", "frmSeatingPlan", 6, false},
        {"mnuSFBookList", "frmMarkSet", 15, false, &Seen::markSetEditMode, 3},
        {"mnuSFAttach", "frmMarkSet", 15, false, &Seen::markSetEditMode, 4},
        {"mnuSF_ICC", "frmMarkSet", 15, false, &Seen::markSetEditMode, 6},
        {"mnuSFNew", "frmHeading", 19, false, &Seen::newEntryMode, 1},
        {"mnuSFMultiNew", "frmMultiEntry", 9, false, &Seen::newEntryMode, 1},
        {"mnuSFUpdate", "frmMarkUpdate", 9, false},
        {"mnuSFMultiUpdate", "frmMultiEntry", 9, false, &Seen::newEntryMode, 0},
        {"mnuSFAdjWt", "frmWTA", 11, false},
        {"mnuImportMarks", "frmImportMarks", 13, false},
        {"mnuEVC", "frmEVC", 1, false},
        {"mnuEVI", "frmEVI", 2, false, &Seen::studentPosition, 2},
        {"mnuEva", "frmEVA", 3, false},
        {"mnuEval_JYRT", "frmAdmin", 25, false},
        {"mnuEval_LS", "frmLS", 26, false, &Seen::skillsPage, 0},
        {"mnuRmk1", "frmERC", 8, false, &Seen::commentMode, 5},
        {"mnuRmkCombo", "frmERC", 8, false, &Seen::commentMode, 6},
        {"mnuMCFEdit", "frmCommEdit", 21, false},
        {"mnuSULevels", "frmSetUp", 18, true, &Seen::setupPage, 7},
        {"mnuSUAttend", "frmAttend", 5, false, &Seen::attendanceMode, 99},
        {"mnuSUCalc", "frmSetUp", 18, true, &Seen::setupPage, 0},
        {"mnuSUComment", "frmSetUp", 18, true, &Seen::setupPage, 3},
        {"mnuSUDate", "frmSetUp", 18, true, &Seen::setupPage, 1},
        {"mnuSUEmail", "frmSetUp", 18, true, &Seen::setupPage, 9},
        {"mnuSU_LS", "frmLS", 26, false, &Seen::skillsPage, 3},
        {"mnuSUStyle", "frmSetUp", 18, true, &Seen::setupPage, 2},
        {"mnuSUPW", "frmSetUp", 18, true, &Seen::setupPage, 8},
        {"mnuSUPrinter", "frmSetUp", 18, true, &Seen::setupPage, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.control);
        // The second student of the class list is selected: Brown, Alice (record 1)... row 1.
        ui::Pick(f.lstCLMain, 1);
        // Clearing after the pick keeps anything the pick itself showed out of the count.
        g_seen.clear();
        // The modes go to -1 so a matching value afterwards proves that the command set it.
        ClassEditMode = MarkSetEditMode = SetupPage = NewEntryMode = LearningSkillsPage = -1;
        AttendanceOpenMode = CommentScreenMode = WorkIndex = -1;
        if (QString::fromLatin1(c.window) == "frmSelectPrinter") {
            ui::WhenShown(QStringLiteral("frmSelectPrinter"), [](vb::Form &w) {
                auto *main = vb::LoadedForm<frmMain>();
                g_seen.append({QStringLiteral("frmSelectPrinter"), ScreenCode, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                               -1, -1, WorkIndex, main->p3dClass->isVisible(), main->isVisible()});
                w.Hide();
            });
        } else {
            Expect(QString::fromLatin1(c.window));
        }
        // A name that is a menu action is triggered; any other name is clicked as a control of the
        // main window.
        if (QAction *a = f.Menu(QString::fromLatin1(c.control)))
            a->trigger();
        else
            ui::Click(&f, QString::fromLatin1(c.control));
        ui::Settle();
        ASSERT_EQ(g_seen.size(), 1);
        EXPECT_EQ(g_seen[0].window, c.window);
        EXPECT_EQ(g_seen[0].screenCode, c.screenCode);
        // Compares the panels as the window opened, not after it closed.
        EXPECT_EQ(g_seen[0].panelsShown, c.panelsStay);
        if (c.mode)
            EXPECT_EQ(g_seen[0].*c.mode, c.value);
        // Only the comment screen records the current student: picked row 1 gives student 2.
        if (QString::fromLatin1(c.window) == "frmERC")
            EXPECT_EQ(g_seen[0].currentStudent, 2);
        if (!c.panelsStay)
            EXPECT_EQ(ScreenCode, 0) << "the main window was not activated again";
        // Every window came back to a main window that shows its panels.
        EXPECT_TRUE(f.p3dSubject->isVisible());
    }
}

// Commands that are not one-to-one window openings: each block checks its own side effect and
// leaves the main window up for the next.
TEST_F(MainCommandsTest, SmallerCommandsInPlace)
{
    registerWindows();
    frmMain &f = loadMain();
    openFixtureClass();
    activate(f);

    // The transfer-mode comment screen hides the whole main window.
    ui::Pick(f.lstCLMain, 2);
    // Class-list row 2 is picked just above, so the comment screen records student 3 at position
    // 3.
    Expect(QStringLiteral("frmERCXFer"));
    menu(f, "mnuERC1")->trigger();
    ui::Settle();
    ASSERT_EQ(g_seen.size(), 1);
    // Unlike the other comment commands, this one hides the main window while its window shows;
    // afterwards the main window is visible again.
    EXPECT_FALSE(g_seen[0].mainShown);
    EXPECT_EQ(g_seen[0].commentMode, 1);
    EXPECT_EQ(g_seen[0].currentStudent, 3);
    EXPECT_EQ(g_seen[0].studentPosition, 3);
    EXPECT_TRUE(f.isVisible());

    // The update command with no current entry opens on the last entry.
    g_seen.clear();
    // CurrentEntry 0 means no entry is current; the update window then opens on entry number
    // EntryCount, the last.
    CurrentEntry = 0;
    Expect(QStringLiteral("frmMarkUpdate"));
    ui::Click(f.cmdUpdate);
    ui::Settle();
    ASSERT_EQ(g_seen.size(), 1);
    EXPECT_EQ(g_seen[0].currentEntry, EntryCount);

    // Clone writes the current entry as the class's cloned entry, panels staying.
    CurrentEntry = 3;
    // Counted first so that the check below sees exactly one more message box from the clone.
    const int boxes = shownBoxTexts().size();
    // answerBoxes queues the answers that the next message boxes receive, in order.
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdClone);
    // The clone is written to the class folder as a file whose presence is checked.
    EXPECT_TRUE(QFile::exists(classFile("clone2.dat")));
    EXPECT_EQ(shownBoxTexts().size(), boxes + 1);
    EXPECT_TRUE(f.p3dSubject->isVisible());

    // The About box is modeless: the main window stays usable.
    menu(f, "mnuPrgAbout")->trigger();
    ui::Settle();
    // The About box sets ScreenCode 24 and AboutPanel 0, while the class panel stays visible
    // behind it.
    EXPECT_EQ(ScreenCode, 24);
    EXPECT_EQ(AboutPanel, 0);
    ASSERT_NE(vb::FindForm(QStringLiteral("frmAbout")), nullptr);
    EXPECT_TRUE(vb::FindForm(QStringLiteral("frmAbout"))->isVisible());
    EXPECT_TRUE(f.p3dClass->isVisible());

    // "&UnDelete Names" does nothing while every student is active.
    g_seen.clear();
    // With every student active no window opens, so g_seen stays empty.
    ActiveStudentCount = StudentCount;
    menu(f, "mnuCLGod")->trigger();
    ui::Settle();
    EXPECT_TRUE(g_seen.isEmpty());

    // With no companion the handheld button only tells so.
    answerBoxes({vb::vbOK});
    // HandheldKind is 0 in the fixture, so the button shows a message instead of starting a
    // program.
    ui::Click(f.cmdHVLMain);
    EXPECT_EQ(shownBoxTitles().last(), "No Tessolin HVL");
    EXPECT_EQ(shownBoxTexts().last(), "Tessolin HVL lets you collect assessment and attendance data using your Palm "
                                      "or Pocket PC. However, it is not installed on this computer.");
    EXPECT_TRUE(f.p3dClass->isVisible());
}

// --- Switching class or mark set --------------------------------------------------------------

TEST_F(MainCommandsTest, MoreClassesPanelOpensAClassAgainFromItsFiles)
{
    frmMain &f = loadMain();
    openFixtureClass();
    // The folder scan lists the class by its code; it is the first of two classes.
    f.lstMClass1->AddItem(QStringLiteral("8C"));
    f.lstMCCode->AddItem(QStringLiteral("8C"));
    f.lstMClass1->AddItem(QStringLiteral("9B"));
    f.lstMCCode->AddItem(QStringLiteral("9B"));
    // ClassMenuCount 2 makes the File menu hold the class item at index 1, which mnuPrgCode[1]
    // stands for.
    ClassMenuCount = 2;
    f.mnuPrgCode[1]->setText(QStringLiteral("8C"));
    f.mnuPrgCode[1]->setVisible(true);
    activate(f);
    // The button is enabled only once other classes are listed; the test stops here if it is not.
    ASSERT_TRUE(f.cmdMoreClasses->isEnabled());

    // Cancel changes nothing.
    ui::Click(f.cmdMoreClasses);
    // The classes panel takes the class panel's place while it is open.
    EXPECT_TRUE(f.p3dMoreClasses->isVisible());
    EXPECT_FALSE(f.p3dClass->isVisible());
    ui::Click(f.cmdMCCancel);
    EXPECT_FALSE(f.p3dMoreClasses->isVisible());
    EXPECT_TRUE(f.p3dClass->isVisible());
    // Cancel leaves the current mark set as it was before the panel opened.
    EXPECT_EQ(CurrentMarkSet, 1);

    // Opening the open class again reads it from its files and its default set becomes current.
    f.OpenMarkSet(2);
    // Set 2 is made current first so that the reopen can be seen returning to default set 1.
    ASSERT_EQ(CurrentMarkSet, 2);
    // A change held only in memory; getting "Brown" back afterwards proves the class was read from
    // its files.
    StudentLastNames[1] = QStringLiteral("Changed in memory only");
    ui::Click(f.cmdMoreClasses);
    ui::Pick(f.lstMClass1, 0);
    // Picking a row puts that row's code in the selection panel before Open is pressed.
    EXPECT_EQ(f.pnlSelMClass->Caption(), "8C");
    ui::Click(f.cmdMCOpen_Linux);
    ui::Settle();
    EXPECT_EQ(StudentLastNames[1], "Brown");
    EXPECT_EQ(CurrentMarkSet, 1);
    // The loading panel's caption names the class code even though the panel is hidden again by
    // the end.
    EXPECT_EQ(f.p3dLoading->Caption(), " Opening... 8C");
    EXPECT_FALSE(f.p3dLoading->isVisible());
    EXPECT_TRUE(f.p3dClass->isVisible());
    EXPECT_TRUE(f.p3dSubject->isVisible());
    // Once opened, the class is listed by its heading, also on the File menu.
    EXPECT_EQ(f.lstMClass1->List(0), "8C Mathematics and Science");
    EXPECT_EQ(f.mnuPrgCode[1]->text(), "8C Mathematics and Science");
    EXPECT_TRUE(f.mnuPrgCode[1]->isChecked());

    // The File menu item opens it the same way.
    f.OpenMarkSet(2);
    // The File menu item reopens the class the same way: set 2 was made current just before, and
    // the default set 1 is current afterwards.
    f.mnuPrgCode[1]->trigger();
    ui::Settle();
    EXPECT_EQ(CurrentMarkSet, 1);
}

// A class whose lock refuses the switch leaves no class open: the window's title no longer names
// the class that was closed for it.
TEST_F(MainCommandsTest, AClassNotOpenedLeavesTheTitleWithoutAClass)
{
    frmMain &f = loadMain();
    openFixtureClass();
    f.lstMClass1->AddItem(QStringLiteral("9B"));
    f.lstMCCode->AddItem(QStringLiteral("9B"));
    // A second listed class gives the classes panel a target different from the open class.
    ClassMenuCount = 2;
    activate(f);
    // The caption names the open class before the switch is attempted.
    ASSERT_EQ(f.Caption(), ProgramTitle + QStringLiteral(" - ") + ClassHeading);
    // Something that is not a file has the lock's name in the other class's folder.
    ASSERT_TRUE(QDir().mkpath(dataPath(QStringLiteral("QZ9B06/") + QString::fromLatin1(ClassLockFileName))));
    ui::Click(f.cmdMoreClasses);
    ui::Pick(f.lstMClass1, 0);
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdMCOpen_Linux);
    ui::Settle();
    // Exactly one message box, and it is the refusal.
    ASSERT_EQ(shownBoxTitles(), QStringList{QStringLiteral("CLASS NOT OPENED")});
    // The open class was closed before the refusal: no students remain and the caption drops the
    // class heading.
    EXPECT_EQ(StudentCount, 0);
    EXPECT_EQ(f.Caption(), ProgramTitle);
}

TEST_F(MainCommandsTest, MarkSetChooserAndMenu)
{
    frmMain &f = loadMain();
    openFixtureClass();
    activate(f);

    // The chooser replaces the mark-set panel while the class panel stays up; it starts on the
    // current set, which is row 0.
    ui::Click(f.cmdMoreSets);
    EXPECT_TRUE(f.p3dMkSets->isVisible());
    EXPECT_FALSE(f.p3dSubject->isVisible());
    EXPECT_TRUE(f.p3dClass->isVisible());
    EXPECT_EQ(f.ChosenMarkSet, 1);
    EXPECT_EQ(f.lstMoreSets->ListIndex(), 0);
    EXPECT_EQ(f.pnlSelMSet->Caption(), "Mathematics");
    // Rows count from 0 and sets from 1, so row 2 chooses set 3 and row 1 set 2; the selection
    // panel follows each press.
    pressRow(f.lstMoreSets, 2);
    EXPECT_EQ(f.ChosenMarkSet, 3);
    EXPECT_EQ(f.pnlSelMSet->Caption(), "History of...World");
    pressRow(f.lstMoreSets, 1);
    EXPECT_EQ(f.ChosenMarkSet, 2);
    // The load button makes the chosen set current, shows the class code on the loading panel and
    // puts the panels back.
    ui::Click(f.cmdMoreLoad_Linux);
    ui::Settle();
    EXPECT_EQ(CurrentMarkSet, 2);
    EXPECT_EQ(CurrentSetDescription, "Science");
    EXPECT_EQ(f.p3dLoading->Caption(), " Opening... 8C");
    EXPECT_FALSE(f.p3dMkSets->isVisible());
    EXPECT_TRUE(f.p3dSubject->isVisible());

    // Choosing the current set reloads nothing and only restores the panels.
    RawMarks[1 * StudentStride + 1] = 77; // in memory only
    // cmdMoreLoad with the current set still chosen: the 77 held only in memory survives, so
    // nothing was read from disk.
    ui::Click(f.cmdMoreSets);
    ui::Click(f.cmdMoreLoad);
    ui::Settle();
    EXPECT_EQ(RawMarks[1 * StudentStride + 1], 77);
    EXPECT_TRUE(f.p3dSubject->isVisible());

    // Cancel.
    ui::Click(f.cmdMoreSets);
    ui::Click(f.cmdMoreCancel);
    EXPECT_FALSE(f.p3dMkSets->isVisible());
    EXPECT_TRUE(f.p3dSubject->isVisible());

    // The Mark Sets menu opens a set directly.
    f.mnuSF[1]->trigger();
    // The Mark Sets menu loads set 1 directly and moves the check mark to its item.
    ui::Settle();
    EXPECT_EQ(CurrentMarkSet, 1);
    EXPECT_TRUE(f.mnuSF[1]->isChecked());
    EXPECT_FALSE(f.mnuSF[2]->isChecked());
}

// --- Housekeeping ------------------------------------------------------------------------------

TEST_F(MainCommandsTest, MakeDefaultSavesTheClassFile)
{
    frmMain &f = loadMain();
    openFixtureClass();
    activate(f);
    ui::Click(f.cmdMoreSets);
    // Row 1 makes set 2 the chosen set that the make-default button acts on.
    pressRow(f.lstMoreSets, 1);
    answerBoxes({vb::vbOK});
    // Only DefaultMarkSet and the class file change; the current set stays 1.
    ui::Click(f.cmdMakeDflt);
    EXPECT_EQ(DefaultMarkSet, 2);
    EXPECT_EQ(CurrentMarkSet, 1) << "nothing is reloaded";
    EXPECT_EQ(shownBoxTitles().last(), "DEFAULT MARK SET");
    EXPECT_EQ(shownBoxTexts().last(),
              "The next time you open 8C Mathematics and Science, the Mark Set, Science, will load first.");
    // The saved class file must hold the new default, 2, in the text checked here.
    EXPECT_TRUE(readBytes(classFile("CL8C.Y06")).contains("]\r\n2,00\r\n"));

    // The current set made the default while it is one already: saved and told all the same.
    DefaultMarkSet = 1;
    // ClassChanged is cleared and the file removed, so its reappearance proves that a write
    // happened without a recorded change.
    ClassChanged = 0;
    QFile::remove(classFile("CL8C.Y06"));
    answerBoxes({vb::vbOK});
    menu(f, "mnuSFDefault")->trigger();
    EXPECT_EQ(DefaultMarkSet, 1);
    EXPECT_TRUE(readBytes(classFile("CL8C.Y06")).contains("]\r\n1,00\r\n"));
    // One message box for each of the two make-default actions.
    EXPECT_EQ(shownBoxTexts().size(), 2);
}

TEST_F(MainCommandsTest, DeletingTheMiddleOfThreeMarkSets)
{
    frmMain &f = loadMain();
    openFixtureClass();
    // Distinct weights and course codes show where each set's rows went.
    MarkSetWeights[3] = 30;
    // Course codes sit at set * StudentStride + column: column 0 is the set's main code and column
    // 2 another code of the same set.
    CourseCodes[2 * StudentStride + 0] = QStringLiteral("SCI8");
    CourseCodes[3 * StudentStride + 0] = QStringLiteral("HIS8");
    CourseCodes[3 * StudentStride + 2] = QStringLiteral("HIS8-B");
    // A copy of set 3's memberships for students 1 to 6, taken before the delete; element 0 is not
    // used.
    int16_t member3[7];
    for (int s = 1; s <= 6; ++s)
        member3[s] = StudentMembership[3 * StudentStride + s];
    activate(f);
    // The delete command needs at least two sets; the fixture has three.
    ASSERT_TRUE(menu(f, "mnuXMSet")->isEnabled());

    menu(f, "mnuXMSet")->trigger();
    // The delete panel replaces the mark-set panel and starts on the current set, 1.
    EXPECT_TRUE(f.pnlXMSets->isVisible());
    EXPECT_FALSE(f.p3dSubject->isVisible());
    EXPECT_EQ(f.ChosenMarkSet, 1);
    EXPECT_EQ(f.pnlXWhatMSet->Caption(), "Mathematics");
    // Row 1 is set 2, the middle set; the Yes queued next answers the confirmation.
    pressRow(f.lstXMSet, 1);
    EXPECT_EQ(f.ChosenMarkSet, 2);
    answerBoxes({vb::vbYes});
    ui::Click(f.cmdXMSet_Linux);
    ui::Settle();

    // The confirmation is the only message box: deleting a set above the default shows no other.
    ASSERT_EQ(shownBoxTitles(), QStringList({"DELETE A MARK SET"}));
    EXPECT_EQ(shownBoxTexts()[0], "You are about to delete the Mark Set: S2 - Science\n\nAre you sure you want to "
                                  "proceed?");
    // Tables: set 3 moved into slot 2; the last slot's course codes are emptied, its other rows stay.
    EXPECT_EQ(MarkSetCount, 2);
    // MarkSetTable is laid out as column * MarkSetStride + set: column 0 holds the set's code, 1
    // its short name and 2 its description; set 3's values are now in slot 2.
    EXPECT_EQ(MarkSetTable[2], "H3");
    EXPECT_EQ(MarkSetTable[MarkSetStride + 2], "HIS");
    EXPECT_EQ(MarkSetTable[2 * MarkSetStride + 2], "History of Canada and the World");
    EXPECT_EQ(MarkSetWeights[2], 30);
    // Set 3's membership rows are copied into slot 2 and left in slot 3 as well.
    for (int s = 1; s <= 6; ++s) {
        EXPECT_EQ(StudentMembership[2 * StudentStride + s], member3[s]) << s;
        EXPECT_EQ(StudentMembership[3 * StudentStride + s], member3[s]) << s;
    }
    EXPECT_EQ(CourseCodes[2 * StudentStride + 0], "HIS8");
    EXPECT_EQ(CourseCodes[2 * StudentStride + 2], "HIS8-B");
    // Only the course codes of the vacated last slot are emptied.
    EXPECT_TRUE(CourseCodes[3 * StudentStride + 0].isEmpty());
    EXPECT_TRUE(CourseCodes[3 * StudentStride + 2].isEmpty());
    // DeletedMarkSets gains one record holding the deleted set's code and description.
    EXPECT_EQ(DeletedMarkSets, QString::fromUtf8("»S2«§Science¶"));
    // The default (set 1) is below the deleted set: it stays and is loaded again.
    EXPECT_EQ(DefaultMarkSet, 1);
    // Set 1 was both the default and current, so it is loaded again after the delete.
    EXPECT_EQ(CurrentMarkSet, 1);
    EXPECT_TRUE(f.p3dSubject->isVisible());
    EXPECT_FALSE(f.pnlXMSets->isVisible());
    // The chooser list and the Mark Sets menu are rebuilt for two sets, and the third menu item is
    // hidden.
    EXPECT_EQ(Lines(f.lstMoreSets), QStringList({" Mathematics", " History of Canada and the World"}));
    EXPECT_EQ(f.mnuSF[2]->text(), "History of Canada and the World");
    EXPECT_FALSE(f.mnuSF[3]->isVisible());

    // Files: the class file lists two sets and the deleted one; the deleted set's files stay.
    EXPECT_TRUE(QFile::exists(classFile("S28C.Y06")));
    EXPECT_TRUE(QFile::exists(classFile("S28C.RMK")));
    // WorkText names the class for SetClassFileNames; LoadClassFile then reads from disk what the
    // delete saved.
    WorkText = QStringLiteral("8C");
    SetClassFileNames();
    LoadClassFile();
    // The saved file matches memory: two sets, slot 2 holding the former set 3 with its weight,
    // course codes, memberships and the deleted-set record.
    EXPECT_EQ(MarkSetCount, 2);
    EXPECT_EQ(MarkSetTable[1], "M1");
    EXPECT_EQ(MarkSetTable[2], "H3");
    EXPECT_EQ(MarkSetWeights[2], 30);
    EXPECT_EQ(DeletedMarkSets, QString::fromUtf8("»S2«§Science¶"));
    EXPECT_EQ(CourseCodes[2 * StudentStride + 0], "HIS8");
    EXPECT_EQ(CourseCodes[2 * StudentStride + 2], "HIS8-B");
    for (int s = 1; s <= 6; ++s)
        EXPECT_EQ(StudentMembership[2 * StudentStride + s], member3[s]) << s;
}

TEST_F(MainCommandsTest, DeletingAtOrBelowTheDefaultAndTheLastSet)
{
    frmMain &f = loadMain();
    openFixtureClass();
    activate(f);

    // No: nothing changes.
    answerBoxes({vb::vbNo});
    // DeleteMarkSet is called directly with the set number; the No queued just before cancels it.
    f.DeleteMarkSet(2);
    EXPECT_EQ(MarkSetCount, 3);
    EXPECT_TRUE(DeletedMarkSets.isEmpty());

    // The default (3) is at or above the deleted set: set 1 becomes the default and is loaded,
    // though set 2 was current.
    DefaultMarkSet = 3;
    // Default 3 is at or above the deleted set 2, and set 2 is current: Yes confirms the delete
    // and OK answers the default message.
    f.OpenMarkSet(2);
    ASSERT_EQ(CurrentMarkSet, 2);
    answerBoxes({vb::vbYes, vb::vbOK});
    f.DeleteMarkSet(2);
    // The default falls back to 1 and set 1 is loaded, even though set 2 was current.
    EXPECT_EQ(DefaultMarkSet, 1);
    EXPECT_EQ(CurrentMarkSet, 1);
    EXPECT_EQ(shownBoxTitles().last(), "DEFAULT MARK SET");
    EXPECT_EQ(shownBoxTexts().last(),
              "You have deleted a Mark Set that is your default or below it. When you click 'Okay' the first Mark "
              "Set, which is now the default, will be loaded.\n\nTo select a new default set:\n  1. Select the Mark "
              "Set you want as the default.\n  2. Select 'Edit' from the Mark Sets menu.\n  3. Click on the 'Make "
              "Default Set' button.");

    // Deleting the last set moves and clears nothing; its rows stay beyond the count.
    CourseCodes[2 * StudentStride + 0] = QStringLiteral("HIS8");
    answerBoxes({vb::vbYes});
    // Set 2 is now the last of two, so nothing moves: the count falls to 1 while the table row and
    // course code stay beyond it.
    f.DeleteMarkSet(2);
    EXPECT_EQ(MarkSetCount, 1);
    EXPECT_EQ(MarkSetTable[2], "H3");
    EXPECT_EQ(CourseCodes[2 * StudentStride + 0], "HIS8");
    // The second deleted set is appended after the first record.
    EXPECT_EQ(DeletedMarkSets, QString::fromUtf8("»S2«§Science¶»H3«§History of Canada and the World¶"));
    EXPECT_EQ(DefaultMarkSet, 1);
    EXPECT_EQ(CurrentMarkSet, 1);

    // The only mark set left cannot be deleted: the command is off and the routine refuses.
    EXPECT_FALSE(menu(f, "mnuXMSet")->isEnabled());
    EXPECT_FALSE(f.cmdXMSet_Linux->isEnabled());
    answerBoxes({vb::vbOK});
    f.DeleteMarkSet(1);
    EXPECT_EQ(MarkSetCount, 1);
    EXPECT_EQ(shownBoxTitles().last(), "DELETE A MARK SET");
    EXPECT_EQ(shownBoxTexts().last(),
              "The Mark Set, Mathematics, is the only Mark Set of 8C Mathematics and Science and cannot be deleted.");
    EXPECT_EQ(DefaultMarkSet, 1);
    // The default never exceeds the number of sets.
    EXPECT_GE(MarkSetCount, DefaultMarkSet);
}

TEST_F(MainCommandsTest, DeletingTheCurrentEntryKeepsItsMarks)
{
    frmMain &f = loadMain();
    openFixtureClass();
    // Deleted entries stay listed, so the deleted entry can be found in the list afterwards.
    HideDeletedEntries = 0;
    activate(f);
    // After activate, entry 11, the fixture's last entry, is current.
    ASSERT_EQ(CurrentEntry, 11);
    // The mark and title are kept, to show that deleting changes only the weight.
    const float mark = RawMarks[11 * StudentStride + 1];
    const QString title = EntryTitles[11];

    // No leaves the weight as it was; the box names the entry by number and title.
    answerBoxes({vb::vbNo});
    menu(f, "mnuWODelete")->trigger();
    EXPECT_NE(EntryWeights[11], 0);
    EXPECT_EQ(shownBoxTitles().last(), "Delete Entry 11");
    EXPECT_EQ(shownBoxTexts().last(),
              "Entries are deleted by changing their weight to zero (0). This effectively removes them from all "
              "calculations but allows re-activation by simply changing the weight to a non-zero value.\n\nDo you "
              "want to 'delete' Entry 11. Fractions test");

    answerBoxes({vb::vbYes});
    menu(f, "mnuWODelete")->trigger();
    ui::Settle();
    EXPECT_EQ(EntryWeights[11], 0);
    // Once the current entry's weight is 0, its delete item is disabled.
    EXPECT_FALSE(menu(f, "mnuWODelete")->isEnabled());
    // Deleted entries are listed at the end in a marked form showing number and title.
    EXPECT_EQ(f.lstEntriesMain->List(f.lstEntriesMain->ListCount() - 1), QString::fromUtf8("«11» «Fractions test»"));
    // Written at once: the file read again has the weight 0 with the marks and title kept.
    EntryWeights[11] = 5;
    // Memory is changed before the reload, so the values read back can only come from the file.
    RawMarks[11 * StudentStride + 1] = 0;
    LoadMarkFile(1);
    EXPECT_EQ(EntryWeights[11], 0);
    EXPECT_EQ(RawMarks[11 * StudentStride + 1], mark);
    EXPECT_EQ(EntryTitles[11], title);

    // The Delete key in the entry list asks about the current entry even when it is deleted.
    activate(f);
    // Entry 4 already has weight 0 in the fixture; the Delete key asks about it even so.
    ui::Pick(f.lstEntriesMain, 3); // «4» «Quiz 4», weight 0
    ASSERT_EQ(CurrentEntry, 4);
    answerBoxes({vb::vbNo});
    // The Delete key in the list opens the same confirmation as the menu item, even though the
    // menu item is disabled for a deleted entry.
    ui::Key(f.lstEntriesMain, Qt::Key_Delete);
    EXPECT_EQ(shownBoxTitles().last(), "Delete Entry 4");
}

TEST_F(MainCommandsTest, HidingDeletedEntriesSwitchesAndIsSaved)
{
    frmMain &f = loadMain();
    openFixtureClass();
    // The user settings file is redirected into the test data folder so that its writing can be
    // checked.
    UserConfigFile = dataPath(QStringLiteral("VORQ9USR.CFG"));
    HideDeletedEntries = 1;
    activate(f);
    const QStringList hidden = Lines(f.lstEntriesMain);
    // 10 entries listed with deleted entries hidden and 11 when shown, so the fixture has one
    // deleted entry.
    ASSERT_EQ(hidden.size(), 10);

    menu(f, "mnuWO_Hide")->trigger();
    EXPECT_EQ(HideDeletedEntries, 0);
    EXPECT_FALSE(menu(f, "mnuWO_Hide")->isChecked());
    EXPECT_EQ(f.lstEntriesMain->ListCount(), 11);
    ASSERT_TRUE(QFile::exists(UserConfigFile));
    // Removed so that its reappearance after switching back proves a second write.
    QFile::remove(UserConfigFile);

    // The line under the list switches back.
    ui::Click(f.lblXEntry(1));
    // Clicking the label under the list switches the option back, checks the menu item again and
    // gives the same list as at the start.
    EXPECT_EQ(HideDeletedEntries, 1);
    EXPECT_TRUE(menu(f, "mnuWO_Hide")->isChecked());
    EXPECT_EQ(Lines(f.lstEntriesMain), hidden);
    EXPECT_TRUE(QFile::exists(UserConfigFile)) << "written again";
}

// --- Companion programs ------------------------------------------------------------------------

TEST_F(MainCommandsTest, WithoutCompanionsTheirItemsAreHidden)
{
    frmMain &f = loadMain();
    // With no companion program in the program folder, each of these items and separators is
    // hidden.
    for (const char *m : {"mnuTIN", "mnuCL_TIN", "mnuPRG_QZT", "mnuPrgSep2", "mnuEvalQZT", "mnuEvalSep1", "mnuQSG",
                          "mnuHelpQSG", "mnuPrgSep4", "mnuHelpRefManual", "mnuHelpPS", "mnuHelpMarkSets",
                          "mnuUsingMS", "mnuSFSep6", "mnuHelpSep2", "mnuSU_HVL"})
        EXPECT_FALSE(menu(f, m)->isVisible()) << m;
    // The Skorvane manual item stays visible without companions; its own handling of a missing
    // file is checked in the next test.
    EXPECT_TRUE(menu(f, "mnuSKManual")->isVisible());
    EXPECT_EQ(QZTPresent, 0);
    EXPECT_EQ(HandheldKind, 0);
    EXPECT_EQ(f.cmdHVLMain->Caption(), "Tessolin HVL");
    // The backup button's hint is BackupReminderText for a class that has never been backed up.
    EXPECT_EQ(f.cmdBackUp->toolTip(), " Most recent: A Backup has not been made. ");

    // A handheld kind that is not installed is refused.
    answerBoxes({vb::vbOK});
    // Choosing a handheld kind that is not installed leaves HandheldKind at 0.
    menu(f, "mnuSU_Palm")->trigger();
    EXPECT_EQ(shownBoxTitles().last(), "NO HVL for PalmOS");
    EXPECT_EQ(shownBoxTexts().last(), "Sorry, HVL for PalmOS is not installed.");
    EXPECT_EQ(HandheldKind, 0);
}

TEST_F(MainCommandsTest, CompanionsFoundInTheProgramFolder)
{
    // Only the presence of these files matters; each one switches on a group of menu items when
    // the main window loads.
    touchProgramFile(QStringLiteral("QZ_Nav.exe"));
    touchProgramFile(QStringLiteral("qzt_2006.exe")); // found whatever its case
    // A settings file with code 12 and a name, which gives the accelerated transfer caption.
    touchProgramFile(QStringLiteral("QZT9_PRG.CFG"),
                     "\"QZT\"\r\n[SIS Code Number]\r\n 12 \r\n[SIS Name]\r\n\"Maplewood SIS\"\r\n");
    // This file makes HandheldKind 2, the button's handheld caption and the matching checked setup
    // item.
    touchProgramFile(QStringLiteral("HVL Host.exe"));
    touchProgramFile(QStringLiteral("Manuals/index.html"));
    touchProgramFile(QStringLiteral("Manuals/marksets.html"));
    frmMain &f = loadMain();
    for (const char *m : {"mnuTIN", "mnuCL_TIN", "mnuPRG_QZT", "mnuPrgSep2", "mnuEvalQZT", "mnuEvalSep1",
                          "mnuHelpRefManual", "mnuHelpMarkSets", "mnuUsingMS", "mnuSFSep6", "mnuHelpSep2", "mnuSU_HVL"})
        EXPECT_TRUE(menu(f, m)->isVisible()) << m;
    // These two items stay hidden even with the companions and manuals present.
    for (const char *m : {"mnuQSG", "mnuHelpPS"})
        EXPECT_FALSE(menu(f, m)->isVisible()) << m;
    // Two menu items carry the same transfer caption.
    EXPECT_EQ(menu(f, "mnuPRG_QZT")->text(), "Tess&olin to Maplewood SIS");
    EXPECT_EQ(menu(f, "mnuEvalQZT")->text(), "Tess&olin to Maplewood SIS");
    EXPECT_EQ(HandheldKind, 2);
    EXPECT_EQ(f.cmdHVLMain->Caption(), "HV&L for Pocket PC");
    EXPECT_TRUE(menu(f, "mnuSU_PPC")->isChecked());

    // A manual opens with the desktop's handler.
    menu(f, "mnuHelpRefManual")->trigger();
    // ShellRecorder records opens and starts instead of running them; exactly one Open of the
    // manual's path is expected.
    ASSERT_EQ(vb::ShellRecorder::Calls().size(), 1);
    EXPECT_EQ(vb::ShellRecorder::Calls()[0].kind, vb::ShellCall::Open);
    EXPECT_TRUE(vb::ShellRecorder::Calls()[0].target.endsWith("/Manuals/index.html"));

    // Web pages open with the desktop's handler too.
    menu(f, "mnuHelpGuideOnLine")->trigger();
    EXPECT_EQ(vb::ShellRecorder::Calls().last().kind, vb::ShellCall::Open);
    EXPECT_TRUE(vb::ShellRecorder::Calls().last().target.startsWith("https://"));

    // A manual that is not there, or a web page that no browser takes, says so.
    QFile::remove(programFolder() + QStringLiteral("/Manuals/index.html"));
    // Two OKs: one for the missing reference manual and one for the missing Skorvane manual.
    answerBoxes({vb::vbOK, vb::vbOK});
    menu(f, "mnuHelpRefManual")->trigger();
    EXPECT_EQ(shownBoxTitles().last(), "Can't find Manual");
    EXPECT_EQ(shownBoxTexts().last(),
              "Sorry, the file <<" + programFolder() + "/Manuals/index.html>> is not available.");
    menu(f, "mnuSKManual")->trigger();
    EXPECT_EQ(shownBoxTitles().last(), "Can't find Skorvane Manual");
    // From here every open is reported as failed, so the web page path shows its message.
    vb::ShellRecorder::FailOpens(true);
    answerBoxes({vb::vbOK});
    menu(f, "mnuHelpGuideOnLine")->trigger();
    EXPECT_EQ(shownBoxTitles().last(), "Can't open web page");
    EXPECT_TRUE(shownBoxTexts().last().startsWith("Sorry, the web page <<https://"));
    // Without a page to go to, the update command does not end the program.
    answerBoxes({vb::vbOK, vb::vbOK});
    menu(f, "mnuHelpUpdate")->trigger();
    ui::Settle();
    EXPECT_EQ(shownBoxTitles().last(), "Can't open web page");
    // The main window is still loaded after the update command.
    EXPECT_NE(vb::LoadedForm<frmMain>(), nullptr);
    // Opens are allowed to succeed again.
    vb::ShellRecorder::FailOpens(false);

    // Choosing the installed kind again tells so.
    answerBoxes({vb::vbOK});
    // Choosing the kind that is already installed shows a confirmation and renames the import
    // item.
    menu(f, "mnuSU_PPC")->trigger();
    EXPECT_EQ(shownBoxTitles().last(), "TESSOLINHVL for POCKET PC");
    EXPECT_EQ(shownBoxTexts().last(), "Tessolin is now configured for the Pocket PC");
    EXPECT_EQ(menu(f, "mnuHVL")->text(), "Import Entries from  HV&L for Pocket PC");
}

TEST_F(MainCommandsTest, TransferProgramGetsItsBlockOnTheClipboard)
{
    touchProgramFile(QStringLiteral("QZT_2006.EXE"));
    touchProgramFile(QStringLiteral("QZ_Nav.exe"));
    touchProgramFile(QStringLiteral("QZT9_PRG.CFG"), "\"QZT\"\r\n[SIS Code Number]\r\n 12 \r\n");
    frmMain &f = loadMain();
    openFixtureClass();
    activate(f);
    ASSERT_EQ(SISCode, 12);

    menu(f, "mnuPRG_QZT")->trigger();
    // The fixture class 8C with mark set 1 and the SIS code 12 from the settings file give this
    // block.
    EXPECT_EQ(vb::Clipboard::GetText(), "VORQ2QZT!" + DataRoot + "@8C#1^12&2006");
    ASSERT_EQ(vb::ShellRecorder::Calls().size(), 1);
    EXPECT_EQ(vb::ShellRecorder::Calls()[0].kind, vb::ShellCall::Start);
    EXPECT_TRUE(vb::ShellRecorder::Calls()[0].target.endsWith("/QZT_2006.EXE"));
    // The program is started with no arguments; the block reaches it only through the clipboard.
    EXPECT_TRUE(vb::ShellRecorder::Calls()[0].arguments.isEmpty());
    EXPECT_EQ(TransferStarted, 1);

    // Opening the Reports menu reads the settings again once the program was started.
    touchProgramFile(QStringLiteral("QZT9_PRG.CFG"), "\"QZT\"\r\n[SIS Name]\r\n\"Cedar\"\r\n");
    // Emitting aboutToShow runs what opening the Reports menu runs: TransferStarted is 1, so the
    // settings are read again and the flag cleared.
    emit menu(f, "mnuEval")->menu()->aboutToShow();
    EXPECT_EQ(menu(f, "mnuEvalQZT")->text(), "Cedar");
    EXPECT_EQ(TransferStarted, 0);

    // Code number 0: the program starts to be set up, with an empty clipboard.
    answerBoxes({vb::vbOK});
    // The settings file now holds no code, so SISCode is 0: a setup message appears, the clipboard
    // is emptied and the program still starts, making the second shell call.
    menu(f, "mnuEvalQZT")->trigger();
    EXPECT_EQ(shownBoxTitles().last(), "Setup SIS");
    EXPECT_EQ(shownBoxTexts().last(), "The Tessolin Transfer Program will now start.\n\nPlease select the appropriate "
                                      "'Student Information Software' and 'Elementary / Secondary' options.");
    EXPECT_TRUE(vb::Clipboard::GetText().isEmpty());
    EXPECT_EQ(vb::ShellRecorder::Calls().size(), 2);

    // The TI-Navigator block carries the two-digit year and no class.
    menu(f, "mnuTIN")->trigger();
    // The navigator block goes on the clipboard and QZ_Nav.exe is started.
    EXPECT_EQ(vb::Clipboard::GetText(), "VORQ2NAV!" + DataRoot + "@2007#06^0");
    EXPECT_TRUE(vb::ShellRecorder::Calls().last().target.endsWith("/QZ_Nav.exe"));

    // A failed start leaves the clipboard empty and says so.
    vb::ShellRecorder::FailStarts(true);
    answerBoxes({vb::vbOK});
    menu(f, "mnuCL_TIN")->trigger();
    EXPECT_TRUE(vb::Clipboard::GetText().isEmpty());
    EXPECT_EQ(shownBoxTitles().last(), "TI-Nav TRANSFER ERROR");
    EXPECT_TRUE(shownBoxTexts().last().startsWith("The program '"));
    // The error message gives the program's file name in capitals.
    EXPECT_TRUE(shownBoxTexts().last().endsWith("QZ_NAV.EXE' is not available."));
    // SISCode is restored to 12 so that the transfer item takes the block path again, this time
    // with a failing start.
    SISCode = 12;
    answerBoxes({vb::vbOK});
    menu(f, "mnuPRG_QZT")->trigger();
    EXPECT_TRUE(vb::Clipboard::GetText().isEmpty());
    EXPECT_EQ(shownBoxTitles().last(), "QZT_2006.EXE TRANSFER ERROR");
    vb::ShellRecorder::FailStarts(false);
}

TEST_F(MainCommandsTest, DataFolderWithASeparatorIsNotHandedOver)
{
    touchProgramFile(QStringLiteral("QZT_2006.EXE"));
    touchProgramFile(QStringLiteral("QZ_Nav.exe"));
    frmMain &f = loadMain();
    // The '&' in the folder is one of the block separators.
    DataRoot = QStringLiteral("/home/teacher/Math & Science");
    ClassCode = QStringLiteral("8C");
    SchoolYear = QStringLiteral("2006");
    SchoolYearShort = QStringLiteral("06");
    // A known clipboard text, so it can be seen that a refused hand-over leaves the clipboard
    // alone.
    vb::Clipboard::SetText(QStringLiteral("before"));
    for (const char *m : {"mnuTIN", "mnuPRG_QZT"}) {
        SCOPED_TRACE(m);
        // Code 12 is set for each pass so that the transfer item takes the block path, not the
        // setup path.
        SISCode = 12;
        answerBoxes({vb::vbOK});
        menu(f, m)->trigger();
        EXPECT_TRUE(vb::ShellRecorder::Calls().isEmpty());
        EXPECT_EQ(vb::Clipboard::GetText(), "before");
        // The message quotes the separator found in the folder.
        EXPECT_TRUE(shownBoxTexts().last().contains("'&'")) << shownBoxTexts().last().toStdString();
        EXPECT_TRUE(shownBoxTitles().last().endsWith("TRANSFER ERROR"));
    }
    // TransferStarted is not raised when no program was started.
    EXPECT_EQ(TransferStarted, 0);
}

TEST_F(MainCommandsTest, InstallSampleClassesWritesThemAndShowsTheStepsForOpeningOne)
{
    // The File menu runs the program's own installation, as the welcome page does; in the
    // school year 2007/2008, which the open-class dialog accepts without asking for the date.
    vb::SetFixedNow(QDateTime(QDate(2007, 10, 16), QTime(9, 30)));
    // The sample source is the folder of samples beside the test program.
    SetSampleSourceFolder(besideTestProgram(TESSOLIN_SAMPLES_REL));
    frmMain &f = loadMain();
    FirstRunState = 0;
    openFixtureClass();
    activate(f);
    // The destination folder inside the program folder that the confirmation names.
    const QString samples = programFolder() + QStringLiteral("/Sample07");
    const QString message = "The sample classes will be installed in the folder " + samples +
                            ".\n\nWhen they are installed, follow the steps labeled 1, 2, 3.";
    // Cancel: nothing happens, the class stays open.
    answerBoxes({vb::vbCancel});
    menu(f, "mnuSample")->trigger();
    EXPECT_EQ(shownBoxTexts().last(), message);
    EXPECT_EQ(shownBoxTitles().last(), "Tessolin Sample Files Installation");
    EXPECT_FALSE(QFile::exists(samples));
    EXPECT_EQ(ClassCode, "8C");
    // Cancel leaves the destination folder absent, the class open and no shell call made.
    EXPECT_TRUE(vb::ShellRecorder::Calls().isEmpty());

    // Nothing to install from: the error, and the flag stays off.
    SetSampleSourceFolder(dataPath(QStringLiteral("nothing-here")));
    // Two OKs: the first confirms the installation, the second answers the error.
    answerBoxes({vb::vbOK, vb::vbOK});
    menu(f, "mnuSample")->trigger();
    EXPECT_EQ(shownBoxTitles().last(), "SAMPLE FILES INSTALL ERROR");
    EXPECT_EQ(shownBoxTexts().last(), "The sample classes could not be installed in '" + samples +
                                          "'.\n\nHowever, you may install them at a later time from the File menu.");
    // A failed install leaves SampleInstallPending at 0.
    EXPECT_EQ(SampleInstallPending, 0);

    // OK: the classes of this school year are written, the open class is put away and the
    // open-class dialog shows its steps with the sample classes listed.
    SetSampleSourceFolder(besideTestProgram(TESSOLIN_SAMPLES_REL));
    // Filled by the handler, captured by reference, and checked after the menu command returns.
    bool steps = false;
    QStringList listed;
    // The handler settles the dialog, notes whether the steps panel shows and which codes the
    // class box lists, then hides the dialog so the command can finish.
    ui::WhenShown(QStringLiteral("frmLoadClass"), [&](vb::Form &dialog) {
        ui::Settle();
        steps = ui::IsShown(&dialog, QStringLiteral("p3dSample"));
        auto *list = ui::Get<vb::ComboBox>(&dialog, QStringLiteral("cboClassCode"));
        for (int i = 0; i < list->ListCount(); ++i)
            listed << list->List(i);
        dialog.Hide();
    });
    // A single OK: after a successful install the open-class dialog is shown instead of a second
    // message box.
    answerBoxes({vb::vbOK});
    menu(f, "mnuSample")->trigger();
    ui::Settle();
    EXPECT_TRUE(steps);
    // The two sample classes, in the order the combo box lists them.
    EXPECT_EQ(listed, QStringList({"10B", "7A"}));
    EXPECT_TRUE(QFile::exists(samples + QStringLiteral("/QZ7A07/CL7A.Y07")));
    // The open class has been closed: ClassCode is empty.
    EXPECT_TRUE(ClassCode.isEmpty());
    // No queued answer is left over, so exactly as many boxes appeared as were answered.
    EXPECT_EQ(ui::PendingModalAnswers(), 0);
}

// --- Leaving the class or the program ----------------------------------------------------------

// Exit, Open a Class, Make a New Class and the window's close box write what the open class still
// holds in memory only (here an entry's title and a student's mark, as a window that was left
// without its save leaves them); a save that fails keeps the class open unless the teacher lets
// the changes go.
TEST_F(MainCommandsTest, LeavingTheClassWritesWhatIsHeldInMemoryFirst)
{
    registerStandIn("frmLoadClass");
    // "close" stands for the window's close box; the other three are menu item names.
    const char *ways[] = {"mnuPrgExit", "mnuPRGLoad", "mnuNewClass", "close"};
    for (const char *way : ways) {
        SCOPED_TRACE(way);
        // The class folder is removed at the start of each round, so the files checked are those
        // written during that round.
        QDir(classFolder()).removeRecursively();
        frmMain &f = loadMain();
        openFixtureClass();
        activate(f);
        // An entry title changed only in memory, flagged as an unsaved mark-set change.
        EntryTitles[1] = QStringLiteral("Integers quiz (held)");
        MarkSetChanged = 1;
        // Only these two ways show the open-class dialog, so only they get a handler that hides
        // it.
        const bool dialog = std::string_view(way) == "mnuPRGLoad" || std::string_view(way) == "mnuNewClass";
        if (dialog)
            ui::WhenShown(QStringLiteral("frmLoadClass"), [](vb::Form &w) { w.Hide(); });
        if (std::string_view(way) == "close")
            f.close();
        else
            menu(f, way)->trigger();
        ui::Settle();
        // The mark file on disk now holds the title, proving the write happened before leaving.
        EXPECT_TRUE(readBytes(classFile(QStringLiteral("M18C.Y06"))).contains("Integers quiz (held)"));
        EXPECT_EQ(MarkSetChanged, 0);
        EXPECT_EQ(ui::PendingModalAnswers(), 0);
        // Every form is unloaded so that the next round loads a new main window.
        vb::UnloadAll();
        ui::Settle();
    }

    // The mark file's place is taken by a folder: its save fails. No keeps the program and the
    // class; Yes lets the changes go.
    QDir(classFolder()).removeRecursively();
    frmMain &f = loadMain();
    openFixtureClass();
    activate(f);
    QFile::remove(classFile(QStringLiteral("M18C.Y06")));
    // A folder takes the mark file's name, so writing the file fails.
    QDir().mkpath(classFile(QStringLiteral("M18C.Y06")));
    EntryTitles[1] = QStringLiteral("Integers quiz (held)");
    MarkSetChanged = 1;
    // OK answers the failed save; No declines to lose the changes, so the program and the class
    // stay open.
    answerBoxes({vb::vbOK, vb::vbNo});
    menu(f, "mnuPrgExit")->trigger();
    ui::Settle();
    EXPECT_EQ(shownBoxTitles().last(), "UNSAVED CHANGES");
    EXPECT_EQ(shownBoxTexts().last(), "Some changes to the class [8C] have not been saved.\n\n"
                                      "Do you want to continue and LOSE these changes?");
    EXPECT_EQ(vb::LoadedForm<frmMain>(), &f);
    EXPECT_EQ(MarkSetChanged, 1);
    // This time Yes lets the changes go, and the close box unloads the main window.
    answerBoxes({vb::vbOK, vb::vbYes});
    f.close();
    ui::Settle();
    EXPECT_EQ(vb::LoadedForm<frmMain>(), nullptr);
}

} // namespace

namespace {

// The overlay panels as the user sees them (looked at as PNG files).
TEST_F(MainCommandsTest, OverlayPanelsLookRight)
{
    frmMain &f = loadMain();
    openFixtureClass();
    // One listed class, so the classes panel has a row to show in the image.
    f.lstMClass1->AddItem(QStringLiteral("8C Mathematics and Science"));
    f.lstMCCode->AddItem(QStringLiteral("8C"));
    activate(f);
    ui::Click(f.cmdMoreSets);
    // Each panel is saved while it is open and then closed, before the next panel is opened.
    EXPECT_TRUE(ui::SavePng(&f, dataPath(QStringLiteral("main-chooser.png"))));
    ui::Click(f.cmdMoreCancel);
    menu(f, "mnuXMSet")->trigger();
    EXPECT_TRUE(ui::SavePng(&f, dataPath(QStringLiteral("main-delete.png"))));
    ui::Click(f.cmdXMSetCancel);
    // OpenMoreClasses is called directly to open the classes panel.
    f.OpenMoreClasses();
    EXPECT_TRUE(ui::SavePng(&f, dataPath(QStringLiteral("main-classes.png"))));
    // Each of the three controls' geometry must fall within the panel's rectangle, so none of them
    // is clipped.
    for (QWidget *w : {static_cast<QWidget *>(f.cmdMCOpen_Linux), static_cast<QWidget *>(f.cmdMCCancel),
                       static_cast<QWidget *>(f.lblMCHelp)})
        EXPECT_TRUE(f.p3dMoreClasses->rect().contains(w->geometry())) << w->objectName().toStdString();
}

} // namespace
