/*
 * Drives the main window, frmMain, through the shared globals and its controls, and checks what it
 * shows and where it sends control. Each test loads the window and usually opens the fixture
 * class. It then calls activate, so that the window's activation either refreshes the panels or
 * acts on NextAction. The windows the main window opens by name are registered as NavStandIn
 * forms. ExpectNavWindow queues a handler that copies ScreenCode and the other globals at the
 * moment of showing, stores g_leaveWith as the next action, and hands control back. g_navSeen and
 * g_leaveWith are file-wide state, and MainWindowTest::SetUp resets both before each test.
 */
#include "main_window_fixture.h"

#include "app/frmMain.h"
#include "weighting/frmWTA.h"
#include "core/class_file.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/mark_file.h"
#include "core/program_config.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "platform/controls.h"
#include "platform/msgbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QFile>
#include <QMenu>

using namespace QZ07_98;

namespace {

// A stand-in for a window of the navigation tables: it records what the main window set before
// showing it, and leaves as every such window does.
struct NavSeen {
    // The name the handler was queued under, which is compared with each case's expected window.
    QString window;
    // Copied from ScreenCode when the window is shown. ExpectNavWindow's aggregate sets every
    // field, so the -1 defaults here never reach a check.
    int16_t screenCode = -1;
    int16_t classEditMode = -1;
    int16_t newEntryMode = -1;
    int16_t studentPosition = -1;
    int16_t selectedStudent = -1;
    // True only when the main window is loaded and both its class and subject panels are hidden at
    // showing time. If no main window is loaded, this gives false.
    bool panelsHidden = false;
};
// One entry for each showing an ExpectNavWindow handler answered, in order. Tests clear it before
// each case and check its size to prove that exactly one window opened.
QList<NavSeen> g_navSeen;
int16_t g_leaveWith = 0; // the next action the stand-in stores when it leaves

// The template parameter is the address of a constexpr char array, so each kXxx constant yields
// its own form type. FormOf<NavStandIn<kLoadClass>> and FormOf<NavStandIn<kEVC>> are different
// forms.
template <const char *Name>
class NavStandIn : public vb::Form {
public:
    // The form is named with the same text as its constant, and ui::WhenShown and vb::FindForm are
    // called with that text.
    NavStandIn() : vb::Form(QString::fromLatin1(Name)) {}
};

// Queues the stand-in's answer to its next modal showing: it records what the main window set,
// stores its next action, hides, and shows the main window when ScreenCode still holds its code.
void ExpectNavWindow(const QString &window)
{
    // The window name is captured by value because the handler runs later, when the window is
    // shown, and the caller's string may be gone by then.
    ui::WhenShown(window, [window](vb::Form &w) {
        // LoadedForm is used rather than FormOf, so taking the snapshot never loads the main
        // window as a side effect.
        auto *main = vb::LoadedForm<frmMain>();
        // The globals are read before NextAction is touched, so the record holds what the main
        // window set rather than what the handler leaves.
        g_navSeen.append({window, ScreenCode, ClassEditMode, NewEntryMode, CurrentStudentPosition, SelectedStudent,
                       main && !main->p3dClass->isVisible() && !main->p3dSubject->isVisible()});
        // Hiding the window may run code that changes ScreenCode. The comparison after Hide uses
        // this copy to decide whether the handler must show the main window itself.
        const int16_t own = ScreenCode;
        // Stored before Hide and Show, so the main window's activation triggered by the Show below
        // acts on it.
        NextAction = g_leaveWith;
        w.Hide();
        if (ScreenCode == own)
            vb::FormOf<frmMain>().Show();
    });
}

// Each name is a char array with static storage, which a pointer template argument for NavStandIn
// and LoadNavStandIn needs. The texts are the window names the main window asks for.
constexpr char kLoadClass[] = "frmLoadClass";
constexpr char kCLEdit[] = "frmCLEdit";
constexpr char kMarkSet[] = "frmMarkSet";
constexpr char kMarkEntry[] = "frmMarkEntry";
constexpr char kImportMarks[] = "frmImportMarks";
constexpr char kHeading[] = "frmHeading";
constexpr char kEVI[] = "frmEVI";
constexpr char kTTDisplay[] = "frmTTDisplay";
constexpr char kEVC[] = "frmEVC";
constexpr char kHVLPalm[] = "frmHVLPalm";
constexpr char kHVLPocket[] = "frmHVLPocket";

// A loader with the signature RegisterWindow takes. It returns the form FormOf gives for that
// name's NavStandIn type, and loads the form on first use.
template <const char *Name>
vb::Form *LoadNavStandIn()
{
    return &vb::FormOf<NavStandIn<Name>>();
}

// Routes each of these names to a NavStandIn form, so showing the window records state instead of
// running a real window. frmWTA is not among them, so the weighting test below uses the real
// editor from frmWTA.h.
void RegisterStandIns()
{
    RegisterWindow(kLoadClass, &LoadNavStandIn<kLoadClass>);
    RegisterWindow(kCLEdit, &LoadNavStandIn<kCLEdit>);
    RegisterWindow(kMarkSet, &LoadNavStandIn<kMarkSet>);
    RegisterWindow(kMarkEntry, &LoadNavStandIn<kMarkEntry>);
    RegisterWindow(kImportMarks, &LoadNavStandIn<kImportMarks>);
    RegisterWindow(kHeading, &LoadNavStandIn<kHeading>);
    RegisterWindow(kEVI, &LoadNavStandIn<kEVI>);
    RegisterWindow(kTTDisplay, &LoadNavStandIn<kTTDisplay>);
    RegisterWindow(kEVC, &LoadNavStandIn<kEVC>);
    RegisterWindow(kHVLPalm, &LoadNavStandIn<kHVLPalm>);
    RegisterWindow(kHVLPocket, &LoadNavStandIn<kHVLPocket>);
}

// Adds two things to the fixture: a reset of the navigation capture and a fixed VersionText.
class MainWindowTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        g_navSeen.clear();
        g_leaveWith = 0;
        // Set before any test loads the main window. FileTitleLine, which is checked right after
        // loading, carries this text.
        VersionText = QStringLiteral("Version 9.7.5");
    }
    // Menu looks up a menu item by its name. enabled and caption read the item's state and its
    // text, ampersands included.
    static bool enabled(const frmMain &f, const char *menu) { return f.Menu(QString::fromLatin1(menu))->isEnabled(); }
    static QString caption(const frmMain &f, const char *menu) { return f.Menu(QString::fromLatin1(menu))->text(); }
};

// A fresh load with no class open: only the program menu is usable, both panels are hidden, and
// the tables the load fills hold their defaults.
TEST_F(MainWindowTest, LoadingLeavesOnlyTheFileMenuAndNoPanels)
{
    frmMain &f = loadMain();
    // The marker reads 123 only after the load has run. ScreenSizeIsCheckedAndCapped relies on it
    // reading otherwise when the load ends early.
    EXPECT_EQ(MainLoadedMarker, 123);
    EXPECT_EQ(f.Caption(), "Tessolin 2007");
    // Twips converts the window's pixel size back. At the fixture's 12000 by 9000 screen, the
    // window fills the screen exactly.
    EXPECT_EQ(vb::Twips(f.width()), 12000);
    EXPECT_EQ(vb::Twips(f.height()), 9000);
    EXPECT_TRUE(enabled(f, "mnuPrg"));
    for (const char *m : {"mnuCLM", "mnuSubjFile", "mnuWorkOn", "mnuEval", "mnuRmk", "mnuSetup", "mnuHelp", "mnuSkorvane"})
        EXPECT_FALSE(enabled(f, m)) << m;
    EXPECT_EQ(caption(f, "mnuRmk1"), "Normal Mode");
    EXPECT_EQ(caption(f, "mnuEval_JYRT"), "Tessolin &Ostrel Edition");
    EXPECT_EQ(caption(f, "mnuPrgAbout"), "&About Tessolin");
    EXPECT_FALSE(f.Menu("mnuHelpUpdate")->isVisible());
    EXPECT_FALSE(f.Menu("mnuNews")->isVisible());
    EXPECT_FALSE(f.p3dClass->isVisible());
    EXPECT_FALSE(f.p3dSubject->isVisible());
    // The caption keeps a leading space, as the other panel captions checked below do.
    EXPECT_EQ(f.p3dMoreClasses->Caption(), " Tessolin 2007 CLASSES");
    EXPECT_EQ(DistributionLabels[8], "100 & Over:");
    EXPECT_EQ(WeightingNamesLocal[2], "Equal Weight");
    EXPECT_EQ(SchoolYearStartMonth, 9);
    EXPECT_EQ(SchoolYearEndMonth, 8);
    EXPECT_EQ(UpdatedStamp, "    (updated: 2006 10 16)]");
    EXPECT_TRUE(FileTitleLine.startsWith("[Tessolin 2007 - Version 9.7.5 - "));
    EXPECT_EQ(HandheldName, "Tessolin HVL");
    EXPECT_FALSE(f.Menu("mnuHVL")->isEnabled());
    EXPECT_FALSE(f.Menu("mnuSU_HVL")->isVisible());
    // Both are 0 after a load. NextActionTable treats those values as a plain refresh.
    EXPECT_EQ(ScreenCode, 0);
    EXPECT_EQ(NextAction, 0);
}

TEST_F(MainWindowTest, ScreenSizeIsCheckedAndCapped)
{
    struct Case {
        QSize screen;
        bool asks;
        QSize window;
    };
    // Each case loads the window once. Exactly 12000 by 9000 passes silently. Being 15 twips short
    // in either direction asks, and on Cancel the window keeps the screen's size. A 20000 by 15000
    // screen caps the window at 15360 by 11520.
    const Case cases[] = {
        {{12000, 9000}, false, {12000, 9000}},
        {{11985, 9000}, true, {11985, 9000}},
        {{12000, 8985}, true, {12000, 8985}},
        {{20000, 15000}, false, {15360, 11520}},
    };
    for (const Case &c : cases) {
        vb::SetScreenSizeSource([c] { return c.screen; });
        if (c.asks)
            answerBoxes({vb::vbCancel});
        frmMain &f = loadMain();
        EXPECT_EQ(QSize(vb::Twips(f.width()), vb::Twips(f.height())), c.window) << c.screen.width();
        // Unloading between cases makes the next loadMain run the size check again instead of
        // returning the window that is already loaded.
        vb::UnloadAll();
        ui::Settle();
    }
    // The two boxes come from the two undersized cases. Only the first box's title and text are
    // checked.
    ASSERT_EQ(shownBoxTitles().size(), 2);
    EXPECT_EQ(shownBoxTitles()[0], "ADJUST SCREEN RESOLUTION");
    EXPECT_EQ(shownBoxTexts()[0],
              "This version of Tessolin requires a screen resolution of at least 800 x 600. Please adjust "
              "your screen settings.\n\nClick [Cancel] to use your current settings anyway.");

    // OK ends the program before anything is read.
    MainLoadedMarker = 0;
    // 9600 by 7200 is below both limits, so the box appears and the queued OK answers it.
    vb::SetScreenSizeSource([] { return QSize(9600, 7200); });
    answerBoxes({vb::vbOK});
    // FormOf starts the load. Afterwards no main window is loaded, and the marker, reset to 0
    // above, never reached 123.
    vb::FormOf<frmMain>();
    ui::Settle();
    EXPECT_EQ(vb::LoadedForm<frmMain>(), nullptr);
    EXPECT_NE(MainLoadedMarker, 123);
}

// One refresh after the fixture class opens, checked in every panel, caption and menu the class
// and mark set reach.
TEST_F(MainWindowTest, ShowsTheOpenedFixtureClass)
{
    // The windows that clicks and double clicks open stand in, so that the hints offer them.
    RegisterStandIns();
    frmMain &f = loadMain();
    openFixtureClass();
    activate(f);

    EXPECT_EQ(f.Caption(), "Tessolin 2007 - 8C Mathematics and Science");
    EXPECT_TRUE(f.p3dClass->isVisible());
    EXPECT_TRUE(f.p3dSubject->isVisible());
    EXPECT_FALSE(f.p3dMkSets->isVisible());

    // Class panel: the members of Mathematics in alphabetical order, birthdays from today on
    // lettered in birthday order (Alice's is today; Emma's has passed; Grace is not attached).
    EXPECT_EQ(f.pnlCTitle->Caption(), "8C Mathematics and Science");
    EXPECT_EQ(f.pnlTeacher->Caption(), "Mrs. R. Okafor");
    // A line with a numbered prefix has no upcoming letter. 'a*>' marks today's birthday and 'x->'
    // a later one, so the letters follow birthday order, not list order.
    EXPECT_EQ(Lines(f.lstCLMain), QStringList({"   1. Adams, Emma", "  a*>Brown, Alice", "  b->Chen, David",
                                               QString::fromUtf8("  c->Dubois, Félix")}));
    EXPECT_EQ(f.lblBDay->text(), "Today, Alice Brown is 12.");
    EXPECT_TRUE(f.lblBDay->isVisible());
    EXPECT_EQ(vb::ForeColorOf(f.lblBDay), vb::vbRed);
    // The 4 matches the four attached students listed above.
    EXPECT_EQ(f.lblAttachNum->text(), "4 of 5 students are attached to");
    EXPECT_EQ(f.lblAttachSet->text(), "Mathematics");
    EXPECT_TRUE(f.lblAttachNum->isVisible());
    EXPECT_EQ(f.p3dMkSets->Caption(), " MARK SETS for 8C Mathematics and Science");
    // Contrast TheLoadedClassIsMarkedInTheClassMenu..., which fills the class lists first and
    // finds this button enabled.
    EXPECT_FALSE(f.cmdMoreClasses->isEnabled());
    EXPECT_EQ(f.lstCLMain->toolTip(), " Double click for Student Report. ");

    // Mark-set panel: entry 4 has weight 0 and is hidden (the default setting).
    EXPECT_EQ(f.pnlMSetTitle->Caption(), "Mathematics");
    const QStringList entries = Lines(f.lstEntriesMain);
    ASSERT_EQ(entries.size(), 10);
    EXPECT_EQ(entries[0], "   1. Integers quiz  [Quizzes]");
    EXPECT_EQ(entries[3], "   5. Test 5  [Tests]");
    EXPECT_EQ(entries[7], "   9. Homework 9  [Homework]");
    // Numbers with two digits get one leading space fewer than single-digit numbers, so the dots
    // line up.
    EXPECT_EQ(entries[8], " 10. Quiz 10  [Quizzes]");
    EXPECT_EQ(entries[9], " 11. Fractions test  [Tests]");
    EXPECT_EQ(f.EntryListCount, 10);
    // EntryListMap is indexed by list line counted from 1. The fourth line, which is index 3 in
    // the list box, maps to entry 5.
    EXPECT_EQ(f.EntryListMap[4], 5);
    EXPECT_EQ(f.lblXEntry(1)->text(), "1 deleted entry is hidden.");
    EXPECT_EQ(f.lblXEntry(1)->toolTip(), " Click to show deleted entries. ");
    EXPECT_FALSE(f.lblXEntry(2)->isVisible());
    // The update range spans all 11 entries, including the hidden one.
    EXPECT_EQ(f.cmdUpdate->Caption(), "&Update All (1 - 11)");
    EXPECT_EQ(f.lblUpdated_Saving->text(), "Updated: Oct. 10, 2006");
    EXPECT_EQ(caption(f, "mnuSFUpdate"), "&Update Entries 1 to 11");
    EXPECT_EQ(caption(f, "mnuSFEditCat"), "&Edit: [Mathematics] ");
    EXPECT_EQ(caption(f, "mnuSFAttend"), "&Attendance: [Mathematics]");
    EXPECT_EQ(caption(f, "mnuRmk1"), "Mathematics - &Normal Mode");

    // Current entry: the entry on the last line.
    EXPECT_EQ(CurrentEntry, 11);
    // The current entry, 11, sits on list index 9, the last of the ten lines.
    EXPECT_EQ(f.lstEntriesMain->ListIndex(), 9);
    EXPECT_EQ(f.pnlYWOTitle->Caption(), "Fractions test");
    EXPECT_EQ(f.pnlYWOCat->Caption(), "Tests");
    EXPECT_EQ(f.pnlYWODate->Caption(), "Oct. 17, 2006");
    EXPECT_EQ(f.pnlYWOTitle->toolTip(), " Click to edit heading for Entry 11: Fractions test");
    EXPECT_EQ(f.cmdYWOHeading->Caption(), "Entry &11 Heading");
    EXPECT_EQ(f.cmdYWOMarks->Caption(), "Entry 11 Up&date");
    EXPECT_EQ(f.cmdYWODisplay->Caption(), "Entry 11 Anal&ysis");
    EXPECT_EQ(f.cmdClone->Caption(), "Clone Entry 11");
    // Multi update covers five entries ending at the current one when the current entry is last:
    // current entry 11 gives 7 to 11.
    EXPECT_EQ(f.cmdMultiUpdate->Caption(), "Multi Upd (7 - 11)");
    EXPECT_EQ(caption(f, "mnuSFMultiUpdate"), "Update Multiple Entries (7 - 11)");
    EXPECT_EQ(caption(f, "mnuWODelete"), "&Delete Entry 11");
    EXPECT_TRUE(enabled(f, "mnuWODelete"));

    // Menus.
    for (const char *m : {"mnuCLM", "mnuSubjFile", "mnuWorkOn", "mnuEval", "mnuRmk", "mnuSetup", "mnuHelp",
                          "mnuSkorvane", "mnuSFDefault"})
        EXPECT_TRUE(enabled(f, m)) << m;
    // Not enabled because no mark set is hidden.
    EXPECT_FALSE(enabled(f, "mnuUNXMSet"));
    EXPECT_EQ(Lines(f.lstMoreSets),
              QStringList({" Mathematics", " Science", " History of Canada and the World"}));
    // mnuSF is indexed by mark-set number, so index 1 is Mathematics and the index 4 past the
    // three sets is not visible.
    EXPECT_EQ(f.mnuSF[1]->text(), "Mathematics");
    EXPECT_TRUE(f.mnuSF[1]->isChecked());
    EXPECT_FALSE(f.mnuSF[2]->isChecked());
    EXPECT_TRUE(f.mnuSF[3]->isVisible());
    EXPECT_FALSE(f.mnuSF[4]->isVisible());
    EXPECT_FALSE(f.Menu("mnuSFMore")->isVisible());
    EXPECT_EQ(vb::MousePointerOf(f.pnlMSetTitle), vb::vbCustom);
    EXPECT_EQ(MarkSetMenuRefresh, 0);

    // Deleted entries shown in brackets.
    HideDeletedEntries = 0;
    activate(f);
    // With HideDeletedEntries at 0, the deleted entry 4 returns as its own line, index 3, with its
    // number and title in « » brackets.
    EXPECT_EQ(f.lstEntriesMain->List(3), QString::fromUtf8("«4» «Quiz 4»"));
    EXPECT_EQ(f.lblXEntry(1)->text(), "Entries in brackets (");
    EXPECT_TRUE(f.lblXEntry(3)->isVisible());

    // A picture of the window for a look (TESSOLIN_SCREENSHOTS names a folder to keep it in).
    const QString folder = qEnvironmentVariable("TESSOLIN_SCREENSHOTS", dataFolder());
    // The test fails if the picture cannot be written to the chosen folder.
    ASSERT_TRUE(ui::SavePng(&f, folder + QStringLiteral("/main-window.png")));
}

TEST_F(MainWindowTest, EntryListClicksMoveTheCurrentEntry)
{
    frmMain &f = loadMain();
    openFixtureClass();
    HideDeletedEntries = 0;
    activate(f);
    ui::Pick(f.lstEntriesMain, 3); // the deleted entry 4
    EXPECT_EQ(CurrentEntry, 4);
    EXPECT_EQ(f.pnlYWOTitle->Caption(), "Quiz 4");
    // A deleted entry can't be deleted again, so the menu item turns off. The multi-update range
    // starts at entry 4 and spans 4 to 8.
    EXPECT_FALSE(enabled(f, "mnuWODelete"));
    EXPECT_EQ(f.cmdMultiUpdate->Caption(), "Multi Upd (4 - 8)");
    // After the next refresh the deleted current entry gives way to the last line's entry.
    activate(f);
    EXPECT_EQ(CurrentEntry, 11);
}

TEST_F(MainWindowTest, MultipleUpdateRange)
{
    frmMain &f = loadMain();
    openFixtureClass();
    activate(f);
    struct Case {
        int entries, current;
        const char *range;
    };
    // The cases trace this range rule: start at the current entry, span five, and shift back so
    // the end does not pass EntryCount, never going below 1. For example, 10 of 12 gives 10 to 14,
    // shifted back to 8 to 12, and 2 of 3 gives 1 to 3. The spaces around the dash go once the
    // first number has three digits, as 101-105 against 99 - 103.
    const Case cases[] = {{3, 2, "1 - 3"},     {12, 10, "8 - 12"},    {12, 3, "3 - 7"}, {120, 101, "101-105"},
                          {120, 99, "99 - 103"}, {5, 1, "1 - 5"},      {5, 5, "1 - 5"}};
    for (const Case &c : cases) {
        EntryCount = int16_t(c.entries);
        // Weight 1 on every entry keeps all of them visible, so no hidden entry bends the range.
        for (int e = 1; e <= c.entries; ++e)
            EntryWeights[e] = 1;
        CurrentEntry = int16_t(c.current);
        f.RefreshEntryPanel();
        EXPECT_EQ(f.cmdMultiUpdate->Caption(), QStringLiteral("Multi Upd (") + c.range + ")") << c.entries << "/" << c.current;
    }
    // With no current entry, the Work On menu turns off and the entry title is hidden.
    CurrentEntry = 0;
    f.RefreshEntryPanel();
    EXPECT_FALSE(enabled(f, "mnuWorkOn"));
    EXPECT_FALSE(f.pnlYWOTitle->isVisible());
}

// The next-action table: what each activation does.
TEST_F(MainWindowTest, NextActionTable)
{
    RegisterStandIns();
    frmMain &f = loadMain();
    openFixtureClass();
    activate(f);
    struct Case {
        int16_t action;
        int16_t currentEntry;
        int16_t handheld;
        const char *window;      // the window shown, or "" for a refresh or nothing
        int16_t screenCode;      // ScreenCode while it is up
        int16_t classEditMode;
        bool refreshes;          // the panels are shown again at the end
    };
    // Actions 0, 4, 9 and -3 only refresh. Action 6 without a current entry and action 7 with no
    // handheld kind open nothing, and they leave NextAction and ScreenCode as they were set.
    // Actions 2 and 3 both open frmCLEdit, with ClassEditMode 2 and 0.
    const Case cases[] = {
        {0, 11, 0, "", 0, -1, true},
        {1, 11, 0, "frmLoadClass", 0, -1, true},
        {2, 11, 0, "frmCLEdit", 0, 2, true},
        {3, 11, 0, "frmCLEdit", 0, 0, true},
        {4, 11, 0, "", 0, -1, true},
        {5, 11, 0, "frmMarkSet", 0, -1, true},
        {6, 11, 0, "frmMarkEntry", 9, -1, true},
        {6, 0, 0, "", 9, -1, false},
        {7, 11, 0, "", 7, -1, false},
        {7, 11, 1, "frmHVLPalm", 7, -1, true},
        {7, 11, 2, "frmHVLPocket", 7, -1, true},
        {8, 11, 0, "frmImportMarks", 13, -1, true},
        {9, 11, 0, "", 0, -1, true},
        {-3, 11, 0, "", 0, -1, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.action);
        g_navSeen.clear();
        // Reset so that a case expecting -1 proves the action left ClassEditMode alone.
        ClassEditMode = -1;
        CurrentEntry = c.currentEntry;
        HandheldKind = c.handheld;
        // Hiding the panels first means p3dClass's visibility at the end shows whether this
        // activation refreshed.
        f.HideMainPanels();
        // Cases with "" expect no window, so no handler is queued and g_navSeen must stay empty.
        if (*c.window)
            ExpectNavWindow(c.window);
        NextAction = c.action;
        activate(f);
        if (*c.window) {
            ASSERT_EQ(g_navSeen.size(), 1);
            EXPECT_EQ(g_navSeen[0].window, c.window);
            EXPECT_EQ(g_navSeen[0].screenCode, c.screenCode);
            EXPECT_EQ(g_navSeen[0].classEditMode, c.classEditMode);
            EXPECT_TRUE(g_navSeen[0].panelsHidden);
        } else {
            EXPECT_TRUE(g_navSeen.isEmpty());
        }
        EXPECT_EQ(f.p3dClass->isVisible(), c.refreshes);
        if (c.refreshes) {
            EXPECT_EQ(NextAction, 0);
            EXPECT_EQ(ScreenCode, 0);
        } else {
            EXPECT_EQ(NextAction, c.action); // acted on by nothing: kept
            EXPECT_EQ(ScreenCode, c.screenCode);
        }
    }
}

// The screen codes that the panels' own controls set, and the return through the protocol.
TEST_F(MainWindowTest, PanelControlsOpenTheirWindowsWithTheirScreenCodes)
{
    RegisterStandIns();
    frmMain &f = loadMain();
    openFixtureClass();
    activate(f);
    struct Case {
        const char *control;
        bool doubleClick;
        const char *window;
        int16_t screenCode;
    };
    // The heading button and the three entry captions all open frmHeading with screen code 19. The
    // two list controls need a pick and a double click instead of a click.
    const Case cases[] = {
        {"cmdYWOHeading", false, "frmHeading", 19}, {"pnlYWOTitle", false, "frmHeading", 19},
        {"pnlYWODate", false, "frmHeading", 19},    {"pnlYWOCat", false, "frmHeading", 19},
        {"cmdYWOMarks", false, "frmMarkEntry", 9},  {"cmdYWODisplay", false, "frmTTDisplay", 17},
        {"lstEntriesMain", true, "frmMarkEntry", 9}, {"pnlTeacher", false, "frmCLEdit", 10},
        {"lstCLMain", true, "frmEVI", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.control);
        g_navSeen.clear();
        // Reset so that the check for 0 on frmHeading shows that the click set NewEntryMode.
        NewEntryMode = -1;
        ExpectNavWindow(c.window);
        QWidget *control = ui::Find(&f, c.control);
        if (c.doubleClick) {
            ui::Pick(control, 1);
            // The DblClick signal is emitted directly rather than built from mouse events.
            emit static_cast<vb::ListBox *>(control)->DblClick();
        } else {
            ui::Click(control);
        }
        ui::Settle();
        ASSERT_EQ(g_navSeen.size(), 1);
        EXPECT_EQ(g_navSeen[0].window, c.window);
        EXPECT_EQ(g_navSeen[0].screenCode, c.screenCode);
        EXPECT_TRUE(g_navSeen[0].panelsHidden);
        if (QString::fromLatin1(c.window) == "frmHeading")
            EXPECT_EQ(g_navSeen[0].newEntryMode, 0);
        if (QString::fromLatin1(c.control) == "pnlTeacher")
            EXPECT_EQ(g_navSeen[0].classEditMode, 2);
        if (QString::fromLatin1(c.control) == "lstCLMain")
            EXPECT_EQ(g_navSeen[0].studentPosition, 2);
        // The window returned: the main window refreshed and shows its panels.
        EXPECT_EQ(ScreenCode, 0);
        EXPECT_TRUE(f.p3dSubject->isVisible());
    }

    // A mark set without entries: a double click on a student edits him instead.
    g_navSeen.clear();
    // Set 2 has no entries, as OpeningMarkSets shows.
    f.OpenMarkSet(2);
    ASSERT_EQ(CurrentMarkSet, 2);
    ui::Pick(f.lstCLMain, 0);
    ExpectNavWindow("frmCLEdit");
    emit f.lstCLMain->DblClick();
    ui::Settle();
    ASSERT_EQ(g_navSeen.size(), 1);
    EXPECT_EQ(g_navSeen[0].window, "frmCLEdit");
    EXPECT_EQ(g_navSeen[0].screenCode, 10);
    EXPECT_EQ(g_navSeen[0].classEditMode, 1);
    EXPECT_EQ(g_navSeen[0].selectedStudent, StudentOrder[1]);
}

TEST_F(MainWindowTest, RefreshUnloadsSecondaryWindowsButOnlyHidesTheOpenClassDialog)
{
    RegisterStandIns();
    frmMain &f = loadMain();
    // Both windows are loaded but never shown before the activation below.
    vb::Form *dialog = LoadWindowNamed("frmLoadClass");
    vb::Form *evc = LoadWindowNamed("frmEVC");
    ASSERT_TRUE(dialog && evc);
    activate(f);
    EXPECT_NE(vb::FindForm("frmLoadClass"), nullptr);
    EXPECT_FALSE(vb::FindForm("frmLoadClass")->isVisible());
    EXPECT_EQ(vb::FindForm("frmEVC"), nullptr);
}

TEST_F(MainWindowTest, OpeningMarkSets)
{
    // The windows that clicks and double clicks open stand in, so that the hints offer them.
    RegisterStandIns();
    frmMain &f = loadMain();
    openFixtureClass();
    activate(f);

    // A set without entries.
    f.OpenMarkSet(2);
    EXPECT_EQ(CurrentMarkSet, 2);
    EXPECT_EQ(f.pnlMSetTitle->Caption(), "Science");
    EXPECT_EQ(f.lstEntriesMain->ListCount(), 0);
    EXPECT_FALSE(f.lstEntriesMain->isEnabled());
    EXPECT_FALSE(f.pnlYWOTitle->isVisible());
    EXPECT_EQ(f.cmdYWOHeading->Caption(), "Entry Heading");
    EXPECT_FALSE(f.cmdYWOHeading->isEnabled());
    EXPECT_FALSE(enabled(f, "mnuWorkOn"));
    EXPECT_FALSE(enabled(f, "mnuEval"));
    EXPECT_EQ(f.lstCLMain->toolTip(), " Double click to edit student information. ");
    EXPECT_FALSE(f.lblUpdated_Saving->isVisible());
    EXPECT_TRUE(f.p3dSubject->isVisible());
    EXPECT_TRUE(f.mnuSF[2]->isChecked());
    EXPECT_FALSE(f.mnuSF[1]->isChecked());
    // Science: Adams, Brown, Chen and Evans; Evans has no birth date.
    EXPECT_EQ(Lines(f.lstCLMain), QStringList({"   1. Adams, Emma", "  a*>Brown, Alice", "  b->Chen, David",
                                               "   4. Evans, Grace"}));
    EXPECT_EQ(f.lblAttachSet->text(), "Science");

    // Choosing the loaded set reloads nothing.
    EntryTitles[1] = "kept";
    f.OpenMarkSet(2);
    EXPECT_EQ(EntryTitles[1], "kept");

    // A set whose mark file is missing: no set is loaded and the set is marked as failed.
    answerBoxes({vb::vbOK});
    f.OpenMarkSet(3);
    // CurrentMarkSet 0 means no set is loaded. The class panel stays, while the subject panel and
    // the set-only menu items go.
    EXPECT_EQ(CurrentMarkSet, 0);
    EXPECT_EQ(MarkSetLoadFailed[3], 1);
    EXPECT_FALSE(f.p3dSubject->isVisible());
    EXPECT_TRUE(f.p3dClass->isVisible());
    EXPECT_FALSE(f.mnuSF[3]->isChecked());
    EXPECT_FALSE(enabled(f, "mnuSFSeat"));
    EXPECT_TRUE(enabled(f, "mnuSFLoad"));
    EXPECT_EQ(caption(f, "mnuSFEditCat"), "&Edit Current Mark Set");
    // The flag makes the next refresh rebuild the set menu, and the failed set 3 comes back
    // disabled there.
    MarkSetMenuRefresh = 1;
    activate(f);
    EXPECT_FALSE(f.mnuSF[3]->isEnabled());
    EXPECT_TRUE(f.mnuSF[1]->isEnabled());

    // A name too long for the caption is cut to its first ten characters, '...', and its last
    // five: 'History of Canada and the World' becomes 'History of...World'.
    f.ShowSelectedMarkSetName(3);
    EXPECT_EQ(f.pnlSelMSet->Caption(), "History of...World");
    EXPECT_EQ(f.pnlXWhatMSet->Caption(), "History of...World");
    // Set 3's name sits at 2 * MarkSetStride + 3, as set 1's name sits at + 1 further on. A name
    // of twenty characters shows whole.
    MarkSetTable[2 * MarkSetStride + 3] = "Twenty characters!!!";
    f.ShowSelectedMarkSetName(3);
    EXPECT_EQ(f.pnlSelMSet->Caption(), "Twenty characters!!!");
}

TEST_F(MainWindowTest, UnsavedMarksAreSavedBeforeAnotherSetIsOpened)
{
    frmMain &f = loadMain();
    openFixtureClass();
    activate(f);
    // The changed title exists only in memory. Seeing it again after switching away and back
    // proves that the switch wrote the file and that reopening read it.
    EntryTitles[1] = "Integers quiz (marked)";
    MarkSetChanged = 1;
    f.OpenMarkSet(2);
    EXPECT_EQ(CurrentMarkSet, 2);
    f.OpenMarkSet(1);
    EXPECT_EQ(EntryTitles[1], "Integers quiz (marked)");
}

TEST_F(MainWindowTest, ARefreshWithoutAMarkSetSavesChangesStillHeldBeforeClearingTheFlag)
{
    frmMain &f = loadMain();
    openFixtureClass();
    activate(f);
    EntryTitles[1] = "Integers quiz (held)";
    MarkSetChanged = 1;
    CurrentMarkSet = 0; // the set was let go without a save
    activate(f);
    EXPECT_EQ(MarkSetChanged, 0);
    // The mark file in the class folder now holds the changed title, so the refresh wrote it
    // before clearing MarkSetChanged.
    EXPECT_TRUE(readBytes(dataPath("QZ8C06/M18C.Y06")).contains("Integers quiz (held)"));
}

TEST_F(MainWindowTest, MarkSetTitleOpensTheChooserOnTheCurrentSet)
{
    frmMain &f = loadMain();
    openFixtureClass();
    activate(f);
    ui::Click(f.pnlMSetTitle);
    EXPECT_TRUE(f.p3dMkSets->isVisible());
    EXPECT_FALSE(f.p3dSubject->isVisible());
    EXPECT_EQ(f.ChosenMarkSet, 1);
    EXPECT_EQ(f.lstMoreSets->ListIndex(), 0);
    EXPECT_EQ(f.pnlSelMSet->Caption(), "Mathematics");
}

TEST_F(MainWindowTest, RightClickTellsDateAndAge)
{
    frmMain &f = loadMain();
    openFixtureClass();
    // The label still starts with today's alert, as the check below shows.
    BirthdayAlertLeftClick = 0;
    activate(f);
    EXPECT_EQ(f.lblBDay->text(), "Today, Alice Brown is 12.");
    struct Case {
        int line;
        const char *text;
        int color;
    };
    const Case cases[] = {
        {0, "Emma Adams was 12 on Sep. 20.", vb::vbBlack},
        {1, "Alice Brown is 12 today.", vb::vbRed},
        {2, "David Chen will be 12 on Nov. 3.", vb::vbBlack},
        {3, "F\xc3\xa9lix Dubois will be 12 on Feb. 10.", vb::vbBlack},
    };
    // Each case selects the line, then sends a right-button press at the line's centre to the
    // list's viewport, where the list takes mouse input. The label states a past, today's or
    // coming birthday, in red only for today, and CurrentStudentPos is the line counted from 1.
    for (const Case &c : cases) {
        f.lstCLMain->SetListIndex(c.line);
        const QRect r = f.lstCLMain->visualItemRect(f.lstCLMain->item(c.line));
        QMouseEvent press(QEvent::MouseButtonPress, r.center(), f.lstCLMain->viewport()->mapToGlobal(r.center()),
                          Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(f.lstCLMain->viewport(), &press);
        EXPECT_EQ(f.lblBDay->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(vb::ForeColorOf(f.lblBDay), c.color);
        EXPECT_EQ(CurrentStudentPos, c.line + 1);
    }
}

} // namespace

namespace {

TEST_F(MainWindowTest, OpeningBannerAndTheLoaderProgress)
{
    frmMain &f = loadMain();
    // Loading sets the hourglass, and it still shows right after the load.
    EXPECT_EQ(f.MousePointer(), vb::vbHourglass);
    openFixtureClass();
    activate(f);
    f.OpenMarkSet(2);
    // 1200 becomes the banner's top, as TopOf reports. Opening set 2 first leaves set 1 to load
    // through the banner below.
    f.ShowOpeningBanner(QStringLiteral("8c"), 1200);
    EXPECT_TRUE(f.p3dLoading->isVisible());
    EXPECT_EQ(f.p3dLoading->Caption(), " Opening... 8C");
    EXPECT_EQ(vb::TopOf(f.p3dLoading), 1200);
    EXPECT_EQ(f.lblMainMkSet->text(), "");
    // A fresh banner has an empty set name and an empty bar. Loading set 1 through the mark-file
    // loader fills the bar to 1.0.
    EXPECT_EQ(f.picProgress2->Bar(), 0);
    // The mark-file loader writes the set's name and draws its progress on the banner.
    f.OpenMarkSet(1);
    EXPECT_EQ(f.lblMainMkSet->text(), "Mathematics");
    EXPECT_DOUBLE_EQ(f.picProgress2->Bar(), 1.0);
    EXPECT_FALSE(f.p3dLoading->isVisible()) << "showing the panels hides the banner";
}

TEST_F(MainWindowTest, AnAmpersandInAClassHeadingShowsInTheFileMenu)
{
    frmMain &f = loadMain();
    // Both lists get one code per class, standing for a two-item class menu, and ClassMenuCount is
    // set to match.
    for (const char *code : {"7B", "8C"}) {
        f.lstMCCode->AddItem(QString::fromLatin1(code));
        f.lstMClass1->AddItem(QString::fromLatin1(code));
    }
    ClassMenuCount = 2;
    const QString heading = QStringLiteral("Grade 9 Mathematics & Co - Period 2");
    ClassFileWindows.markLoadedClass(QStringLiteral("8C"), heading);
    // The item shows the heading as it is, "&" and all, and marks no key with it.
    EXPECT_EQ(f.mnuPrgCode[2]->iconText(), heading);
    EXPECT_EQ(f.lstMClass1->List(1), heading);
    // The mark sets' items in the Mark Sets menu alike.
    openFixtureClass();
    // Set 1's name. MarkSetMenuRefresh makes RefreshClassPanel rebuild the set menu with it.
    MarkSetTable[2 * MarkSetStride + 1] = QStringLiteral("Math & Science");
    MarkSetMenuRefresh = 1;
    f.RefreshClassPanel();
    EXPECT_EQ(f.mnuSF[1]->iconText(), QStringLiteral("Math & Science"));
}

TEST_F(MainWindowTest, TheLoadedClassIsMarkedInTheClassMenuAndTheTitleOpensMoreClasses)
{
    frmMain &f = loadMain();
    for (const char *code : {"7B", "8C", "9A"}) {
        f.lstMCCode->AddItem(QString::fromLatin1(code));
        f.lstMClass1->AddItem(QString::fromLatin1(code));
    }
    ClassMenuCount = 3;
    // Item 1 is checked beforehand, to show that loading 8C moves the check rather than adding a
    // second one.
    f.mnuPrgCode[1]->setChecked(true);
    openFixtureClass();
    EXPECT_FALSE(f.mnuPrgCode[1]->isChecked());
    EXPECT_TRUE(f.mnuPrgCode[2]->isChecked());
    EXPECT_EQ(f.mnuPrgCode[2]->text(), "8C Mathematics and Science");
    EXPECT_EQ(f.lstMClass1->ListIndex(), 1);
    EXPECT_EQ(f.lstMClass1->List(1), "8C Mathematics and Science");

    activate(f);
    EXPECT_TRUE(f.cmdMoreClasses->isEnabled());
    EXPECT_TRUE(vb::FontBoldOf(f.cmdMoreClasses));
    ui::Click(f.pnlCTitle);
    EXPECT_TRUE(f.p3dMoreClasses->isVisible());
    EXPECT_FALSE(f.p3dClass->isVisible());
    EXPECT_EQ(f.pnlSelMClass->Caption(), "8C Mathematics and Science");
}

TEST_F(MainWindowTest, ShowOpenClassDialogLeavesOnlyTheFileMenu)
{
    RegisterStandIns();
    frmMain &f = loadMain();
    openFixtureClass();
    activate(f);
    ExpectNavWindow("frmLoadClass");
    // Set to 1 to show that ShowOpenClassDialog clears it before the dialog is shown.
    NewClassInProgress = 1;
    f.ShowOpenClassDialog();
    ASSERT_EQ(g_navSeen.size(), 1);
    EXPECT_TRUE(g_navSeen[0].panelsHidden);
    EXPECT_EQ(g_navSeen[0].screenCode, 0);
    EXPECT_EQ(NewClassInProgress, 0);
    ui::Settle();
    EXPECT_TRUE(f.p3dClass->isVisible()) << "the dialog's return refreshes";
}

// Birthdays from today (16 October, school year from September) in birthday order: between
// five and ten students, a run of one day not cut after the fifth.
TEST_F(MainWindowTest, BirthdayScanTakesFiveToTenStudents)
{
    frmMain &f = loadMain();
    struct Case {
        QStringList birthDates;
        QString letters; // the letter on each student's line, in record order ("." none)
    };
    // Case one: eleven students share one day, so the letters stop at ten and the twelfth waits.
    // Case two: the fifth and sixth share the 21st, so both get letters, and the 22nd does not.
    // Case three: the September date has passed, and the August date comes after tomorrow's in
    // school-year order.
    const QList<Case> cases = {
        {{"19941020", "19941020", "19941020", "19941020", "19941020", "19941020", "19941020", "19941020",
          "19941020", "19941020", "19941020", "19941101"},
         "abcdefghij.."},
        {{"19941017", "19941018", "19941019", "19941020", "19941021", "19941021", "19941022"}, "abcdef."},
        {{"19940915", "19950815", "19941017"}, ".ba"},
    };
    // All three alert flags are on, and the label then shows the next-birthday hint in every case.
    BirthdayAlertNextFive = 1;
    BirthdayAlertToday = 1;
    BirthdayAlertLeftClick = 1;
    for (const Case &c : cases) {
        // Both counts are set equal, so every record counts as active.
        StudentCount = ActiveStudentCount = int16_t(c.birthDates.size());
        for (int i = 1; i <= StudentCount; ++i) {
            StudentLastNames[i] = QStringLiteral("Name%1").arg(i, 2, 10, QChar(u'0'));
            StudentFirstNames[i] = QStringLiteral("F");
            StudentBirthDates[i] = c.birthDates[i - 1];
            StudentMembership[i] = 1;
        }
        ClassHeading = QStringLiteral("Birthdays");
        // No mark set is open, so every student with membership 1 is listed.
        CurrentMarkSet = 0;
        MarkSetCount = 0;
        AverageAgeYears = 12;
        f.RefreshClassPanel();
        QString letters;
        for (int i = 0; i < f.lstCLMain->ListCount(); ++i) {
            const QString line = f.lstCLMain->List(i);
            // line.at(2) is the letter in '  a->'. A line without '->', numbered or today's,
            // counts as '.'.
            letters += line.contains(QStringLiteral("->")) ? line.at(2) : QChar(u'.');
        }
        EXPECT_EQ(letters, c.letters);
        EXPECT_EQ(f.lblBDay->text(), "Next birthdays (a->, b->, ...)   Click for date and age.");
    }
}

TEST_F(MainWindowTest, NoClassOrANewClassInTheWizardShowsNoPanels)
{
    frmMain &f = loadMain();
    openFixtureClass();
    activate(f);
    // With NewClassInProgress set, the activation treats the window as having no class even though
    // 8C is loaded.
    NewClassInProgress = 1;
    activate(f);
    EXPECT_EQ(f.ClassPanelOn, 0);
    EXPECT_EQ(f.MarkSetPanelOn, 0);
    EXPECT_FALSE(f.p3dClass->isVisible());
    EXPECT_FALSE(f.p3dSubject->isVisible());
    for (const char *m : {"mnuCLM", "mnuSubjFile", "mnuWorkOn", "mnuSetup", "mnuRmk", "mnuEval", "mnuHelp", "mnuSkorvane",
                          "mnuRmk1"})
        EXPECT_FALSE(enabled(f, m)) << m;
    EXPECT_EQ(caption(f, "mnuRmk1"), "Normal Mode");
}

TEST_F(MainWindowTest, WeightButtonAndMenuItemOpenTheWeightingEditorWhichReturnsHere)
{
    frmMain &f = loadMain();
    openFixtureClass();
    activate(f);
    ASSERT_TRUE(f.cmdWeight->isEnabled());
    ASSERT_TRUE(enabled(f, "mnuSFAdjWt"));

    int16_t seenCode = -1;
    bool panelsHidden = false;
    // The real frmWTA runs here. The handler reads screen code 11 and checks the panels while the
    // editor is shown modally.
    ui::WhenShown(QStringLiteral("frmWTA"), [&](vb::Form &w) {
        seenCode = ScreenCode;
        panelsHidden = !f.p3dSubject->isVisible() && !f.p3dClass->isVisible();
        EXPECT_TRUE(w.IsModal());
        ui::Click(&w, "cmdCancel"); // nothing changed: no question, no reload
    });
    ui::Click(f.cmdWeight);
    ui::Settle();
    EXPECT_EQ(seenCode, 11);
    EXPECT_TRUE(panelsHidden);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(ScreenCode, 0);
    EXPECT_TRUE(f.p3dSubject->isVisible());

    // Temporary Save from the menu item: the main window refreshes (next action 0), which
    // unloads the editor.
    seenCode = -1;
    // Starting from 5, which NextActionTable shows opening frmMarkSet, means the expected refresh
    // proves that the save stored next action 0.
    NextAction = 5;
    ui::WhenShown(QStringLiteral("frmWTA"), [&](vb::Form &w) {
        seenCode = ScreenCode;
        ui::Click(&w, "cmdXSave");
    });
    f.Menu(QStringLiteral("mnuSFAdjWt"))->trigger();
    ui::Settle();
    EXPECT_EQ(seenCode, 11);
    // The temporary save leaves TemporaryWeightsPending at 1, and the refresh unloads the editor.
    EXPECT_EQ(TemporaryWeightsPending, 1);
    EXPECT_EQ(ScreenCode, 0);
    EXPECT_EQ(vb::LoadedForm<frmWTA>(), nullptr);
    EXPECT_TRUE(f.p3dSubject->isVisible());
}

} // namespace
