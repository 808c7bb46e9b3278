/*
 * Tests the start-up and About-box behaviour of frmAbout, the main window's panel placement, the
 * shared caption tables and the lookup of windows by name. SetUp resets the shared values these
 * windows read and write, and registers a bare form named frmLoadClass. AnswerOpenClassDialog
 * hooks that form's showing so a test can record the next action it was opened for and bring up
 * frmMain. The MainLayoutTest cases need no fixture and call the layout functions directly.
 */
#include "fixture.h"
#include "windows.h"

#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "app/main_layout.h"
#include "core/dates.h"
#include "core/shared_values.h"
#include "core/window_codes.h"

#include <QPointer>
#include <QTest>
#include <functional>

using namespace QZ07_98;

namespace {

// Stands for the open-class dialog that the main window's first activation shows.
class OpenClassStandIn : public vb::Form {
public:
    OpenClassStandIn() : vb::Form(QStringLiteral("frmLoadClass")) {}
};
vb::Form *LoadOpenClassStandIn() { return &vb::FormOf<OpenClassStandIn>(); }

// Answers the dialog: records the next action it was opened for and returns with a refresh.
int16_t g_dialogOpenedFor = -1;
void AnswerOpenClassDialog(std::function<void()> whileShown = {})
{
    ui::WhenShown(QStringLiteral("frmLoadClass"), [whileShown](vb::Form &dialog) {
        // whileShown runs before the dialog is hidden, so it sees the windows as they are at the
        // moment the dialog appears.
        if (whileShown)
            whileShown();
        g_dialogOpenedFor = NextAction;
        NextAction = 0;
        dialog.Hide();
        vb::FormOf<frmMain>().Show();
    });
}

class AboutTest : public TessolinTest {
protected:
    // These values are shared across tests, so each test starts from zero or empty values and an
    // unanswered dialog.
    void SetUp() override
    {
        TessolinTest::SetUp();
        MainLoadedMarker = 0;
        ScreenCode = 0;
        NextAction = 0;
        AboutPanel = 0;
        ProductName.clear();
        ProgramTitle.clear();
        VersionText.clear();
        g_dialogOpenedFor = -1;
        RegisterWindow(QStringLiteral("frmLoadClass"), &LoadOpenClassStandIn);
    }
    // The window that stands for the main window: shown and active, not the About box.
    static vb::Form *mainWindow()
    {
        vb::Form *active = vb::Form::ActiveForm();
        // Returns null when the active window is hidden or is frmAbout itself, so a test can tell
        // whether another window took over.
        return active && active->objectName() != QLatin1String("frmAbout") && active->isVisible() ? active : nullptr;
    }
};

} // namespace

TEST_F(AboutTest, StartUpShowsTheTitlePanelAndHandsOverWhenTheTimerFires)
{
    frmAbout &f = vb::FormOf<frmAbout>(); // loading shows it
    ui::Settle();
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.IsModal());
    EXPECT_EQ(ProductName, QStringLiteral("Tessolin"));
    EXPECT_EQ(ProgramTitle, QStringLiteral("Tessolin 2007"));
    EXPECT_EQ(VersionText, QStringLiteral("Version 9.7.5"));
    EXPECT_EQ(ui::Caption(&f), QStringLiteral("About"));
    EXPECT_EQ(ui::Caption(&f, "lblAboutYear"), QStringLiteral("2007"));
    EXPECT_EQ(ui::Caption(&f, "lblVer"), QStringLiteral("Version 9.7.5"));
    EXPECT_EQ(ui::Caption(&f, "lblAboutDate"), QStringLiteral("2007 01 02"));
    EXPECT_TRUE(ui::IsShown(&f, "pnlVorqTitle"));
    EXPECT_FALSE(ui::IsShown(&f, "pnlAbout"));
    EXPECT_EQ(f.width(), 632);
    EXPECT_EQ(f.height(), 449);
    EXPECT_EQ(f.pnlAbout->geometry(), QRect(8, 84, 617, 359));
    EXPECT_TRUE(f.Timer1->IsRunning());
    // The 2000 ms interval is what the "about two seconds" test waits for.
    EXPECT_EQ(f.Timer1->Interval(), 2000);

    // The start-up window is hidden with its timer stopped when the main window shows the
    // dialog, and the main window's activation unloads it.
    QPointer<frmAbout> about(&f);
    bool hiddenAndStopped = false;
    // The lambda reads through the QPointer, so a window that is already deleted yields false
    // instead of being dereferenced.
    AnswerOpenClassDialog([&] { hiddenAndStopped = about && !about->isVisible() && !about->Timer1->IsRunning(); });
    // FireTimer triggers the timer at once rather than waiting for its interval.
    ui::FireTimer(&f, "Timer1");
    ui::Settle();
    EXPECT_TRUE(hiddenAndStopped) << "the timer fires once and hides the window";
    EXPECT_EQ(g_dialogOpenedFor, 1) << "next action 1: the main window shows the open-class dialog";
    EXPECT_NE(mainWindow(), nullptr) << "the main window is shown";
    EXPECT_EQ(mainWindow()->windowTitle(), QStringLiteral("Tessolin 2007"));
    EXPECT_TRUE(about.isNull()) << "the main window's activation unloads the start-up window";
    EXPECT_EQ(vb::LoadedForm<frmAbout>(), nullptr);
}

TEST_F(AboutTest, WithoutInputTheHandOverComesAboutTwoSecondsAfterStart)
{
    AnswerOpenClassDialog();
    vb::FormOf<frmAbout>();
    // After 1500 ms the timer has not fired yet, so NextAction is still 0.
    QTest::qWait(1500);
    EXPECT_EQ(NextAction, 0);
    // Up to 2000 ms more are allowed; the value 123 in MainLoadedMarker marks that the main window
    // has loaded.
    QTRY_VERIFY_WITH_TIMEOUT(MainLoadedMarker == 123, 2000);
    ui::Settle();
    EXPECT_NE(mainWindow(), nullptr);
}

TEST_F(AboutTest, AboutBoxShowsTheAboutPanelNeverFiresTheTimerAndBackReturns)
{
    // With the main window already marked as loaded and ScreenCode 24, the window opens as the
    // About box instead of the start-up panel.
    MainLoadedMarker = 123;
    ScreenCode = 24;
    AboutPanel = 1;
    frmAbout &f = vb::FormOf<frmAbout>();
    ui::Settle();
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.Timer1->IsRunning());
    EXPECT_TRUE(ui::IsShown(&f, "pnlAbout"));
    EXPECT_TRUE(ui::IsShown(&f, "cmdAboutClose"));
    EXPECT_EQ(ui::Caption(&f, "cmdAboutClose"), QStringLiteral("< &Back"));
    EXPECT_TRUE(ui::IsShown(&f, "fraAboutNews")) << "AboutPanel 1 chooses the newsletter frame";
    EXPECT_FALSE(ui::IsShown(&f, "fraAboutProducts"));

    ui::Click(&f, "lblNewsletter");
    // Each link click adds one recorded shell call: the newsletter makes 1 and the product link
    // makes 2.
    ASSERT_EQ(vb::ShellRecorder::Calls().size(), 1);
    EXPECT_EQ(vb::ShellRecorder::Calls()[0].kind, vb::ShellCall::Open);
    EXPECT_EQ(vb::ShellRecorder::Calls()[0].target, frmAbout::NewsletterAddress());
    ui::Click(&f, "cmdAboutSwitch");
    EXPECT_TRUE(ui::IsShown(&f, "fraAboutProducts"));
    ui::Click(&f, "lblProductHVL");
    EXPECT_EQ(vb::ShellRecorder::Calls().size(), 2);
    ui::Click(&f, "lblMakerWeb");
    EXPECT_EQ(vb::ShellRecorder::Calls().last().target, frmAbout::MakerAddress());

    // Back must leave NextAction as it was.
    const int16_t nextBefore = NextAction;
    QPointer<frmAbout> about(&f);
    ui::Click(&f, "cmdAboutClose");
    EXPECT_TRUE(about.isNull()) << "the main window's refresh unloads the About box";
    EXPECT_NE(mainWindow(), nullptr);
    EXPECT_EQ(NextAction, nextBefore);
}

TEST_F(AboutTest, BackWithAnotherScreenCodeOnlyHidesAndReopeningGivesTheSameTexts)
{
    MainLoadedMarker = 123;
    // With ScreenCode 3, Back only hides the window: it stays loaded and no other window appears.
    ScreenCode = 3;
    frmAbout *f = &vb::FormOf<frmAbout>();
    ui::Settle();
    ui::Click(f, "cmdAboutClose");
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(mainWindow(), nullptr) << "nothing else is shown";
    EXPECT_EQ(vb::LoadedForm<frmAbout>(), f);

    // Unloading and loading again must recompute the same title and version texts. With AboutPanel
    // reset to 0, the products frame is chosen.
    vb::Unload<frmAbout>();
    ui::Settle();
    f = &vb::FormOf<frmAbout>();
    ui::Settle();
    EXPECT_EQ(ProgramTitle, QStringLiteral("Tessolin 2007"));
    EXPECT_EQ(VersionText, QStringLiteral("Version 9.7.5"));
    EXPECT_EQ(ui::Caption(f, "lblVer"), QStringLiteral("Version 9.7.5"));
    EXPECT_TRUE(ui::IsShown(f, "fraAboutProducts")) << "AboutPanel 0 chooses the products frame";
}

TEST(MainLayoutTest, PanelPlacesFollowTheWindowSize)
{
    // The cases fit left = (w - 11655) / 2, rounded half to even and never below 0. For example,
    // 11658 gives 1.5, rounded to 2, and 11656 gives 0.5, rounded to 0. markSetTop is always top +
    // gap + 3855, for example 1140 + 405 + 3855 = 5400.
    struct Case {
        int w, h, gap, top, left, markSetTop;
    } cases[] = {
        {15360, 11520, 405, 1140, 1852, 5400}, {14000, 10500, 270, 705, 1172, 4830},
        {12000, 10000, 210, 480, 172, 4545},   {13000, 9120, 105, 90, 672, 4050},
        {13000, 9119, 90, 90, 672, 4035},      {12000, 9000, 90, 60, 172, 4005},
        {11000, 8000, 90, 60, 0, 4005},
        // Beyond 11520 the gap stays 405; below 9000 it is 90 and the top 60.
        {15360, 13000, 405, 1875, 1852, 6135}, {15360, 8999, 90, 60, 1852, 4005},
        // Halves of a twip round to the even neighbour; never a negative left.
        {11656, 9000, 90, 60, 0, 4005},        {11658, 9000, 90, 60, 2, 4005},
        {11000, 9000, 90, 60, 0, 4005},
    };
    for (const Case &c : cases) {
        const MainPanelPlace p = CalcPanelPlace(c.w, c.h);
        EXPECT_EQ(p.gap, c.gap) << c.w << " x " << c.h;
        EXPECT_EQ(p.top, c.top) << c.w << " x " << c.h;
        EXPECT_EQ(p.left, c.left) << c.w << " x " << c.h;
        EXPECT_EQ(p.markSetTop, c.markSetTop) << c.w << " x " << c.h;
    }
}

TEST(MainLayoutTest, CalcPositionMovesThePanelsWithoutResizingThem)
{
    QWidget window;
    // This window size matches the second case of the table: top 705, left 1172 and mark-set top
    // 4830.
    window.resize(vb::Px(14000), vb::Px(10500));
    QWidget *panels[5];
    for (auto &p : panels) {
        p = new QWidget(&window);
        vb::Move(p, 0, 0, MainPanelWidth, MainPanelHeight);
    }
    CalcPosition(&window, panels[0], panels[1], panels[2], panels[3], panels[4]);
    EXPECT_EQ(vb::TopOf(panels[0]), 705);
    EXPECT_EQ(vb::LeftOf(panels[0]), 1170) << "1172 twips are whole pixels on screen";
    EXPECT_EQ(vb::TopOf(panels[1]), 4830);
    // Panels 2 and 3 take panel 1's place, and panel 4 takes panel 0's.
    EXPECT_EQ(panels[2]->pos(), panels[1]->pos());
    EXPECT_EQ(panels[3]->pos(), panels[1]->pos());
    EXPECT_EQ(panels[4]->pos(), panels[0]->pos());
    // The width set from MainPanelWidth reads back as 11655, so CalcPosition moves the panels
    // without resizing them.
    EXPECT_EQ(vb::WidthOf(panels[1]), 11655);
}

TEST(MainLayoutTest, CaptionTablesHoldTheSharedTexts)
{
    FillCaptionTables();
    EXPECT_EQ(DistributionLabels[1], QStringLiteral("0 to 39.9:"));
    EXPECT_EQ(DistributionLabels[8], QStringLiteral("100 & Over:"));
    // The tables are indexed from 1, so slot 0 stays empty.
    EXPECT_TRUE(DistributionLabels[0].isEmpty());
    EXPECT_EQ(MonthNames[9], QStringLiteral("September"));
    EXPECT_TRUE(MonthNames[0].isEmpty());
    EXPECT_EQ(WeekdayNames[1], QStringLiteral("Sunday"));
    EXPECT_EQ(WeekdayNames[7], QStringLiteral("Saturday"));
    EXPECT_EQ(WeightingNamesLocal[0], QStringLiteral("Entry Weight"));
    EXPECT_EQ(WeightingNamesLocal[2], QStringLiteral("Equal Weight"));
}

TEST_F(AboutTest, EveryFolderRegistersItsWindowsInTheProgramTable)
{
    // Each name must load a window whose object name equals it. An unknown name yields null from
    // LoadWindowNamed and false from ShowWindowNamed.
    for (const char *name : {"frmAbout", "frmMain", "frmLoadClass", "frmSelectPrinter", "frmWTA"}) {
        vb::Form *window = LoadWindowNamed(QString::fromLatin1(name));
        ASSERT_NE(window, nullptr) << name;
        EXPECT_EQ(window->objectName(), name);
    }
    EXPECT_EQ(LoadWindowNamed(QStringLiteral("frmNoSuchWindow")), nullptr);
    EXPECT_FALSE(ShowWindowNamed(QStringLiteral("frmNoSuchWindow")));
}
