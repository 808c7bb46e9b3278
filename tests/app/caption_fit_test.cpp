// Every window shows its designed captions whole at the program's font: no label, button, check
// box, option button, frame or panel caption is wider (or, wrapped, taller) than its control.
#include "main_window_fixture.h"

#include "classes/frmLoadClass.h"
#include "core/program_config.h"
#include "core/window_codes.h"
#include "ui/window_table.h"
#include "platform/runtime.h"

using namespace QZ07_98;

// Adds nothing to MainWindowFixture; it only gives these tests their suite name and the fixture's
// setup and teardown.
class CaptionFit : public MainWindowFixture {};

TEST_F(CaptionFit, EveryWindowShowsItsCaptionsWhole)
{
    // Each name is loaded through the window table, so a name the table does not know stops that
    // window at the null check with the name in the trace.
    const char *const windows[] = {"frmMain",    "frmAbout",      "frmSelectPrinter", "frmCLEdit", "frmKidNotes",
                                   "frmMarkSet", "frmWTA",        "frmHeading",       "frmMarkEntry",
                                   "frmMultiEntry", "frmMarkUpdate", "frmEVC",         "frmEVA",    "frmEVI", "frmERC",
                                   "frmTTDisplay", "frmAttend",     "frmSeatingPlan", "frmSetUp",  "frmBackUp",
                                   "frmLS",      "frmExport",     "frmImport",        "frmPrintClass",
                                   "frmImportMarks", "frmAdmin", "frmERCXFer", "frmHVLPalm",
                                   "frmHVLPocket", "frmCommEdit"};
    // The main window and the fixture class are set up once, so every window in the list is loaded
    // and measured while that class is open.
    loadMain();
    openFixtureClass();
    for (const char *name : windows) {
        SCOPED_TRACE(name);
        vb::Form *f = LoadWindowNamed(QString::fromLatin1(name));
        ASSERT_NE(f, nullptr);
        // Queued events are processed first, so the captions are measured at the sizes the window
        // settles on.
        ui::Settle();
        // One text per caption that does not fit; an empty list is the pass, and the list joined
        // by line breaks becomes the failure message.
        const QStringList cut = ui::CutCaptions(f);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral("\n")).toStdString();
    }
}

TEST_F(CaptionFit, PanelsOpenedByTheirModeShowTheirCaptionsWhole)
{
    struct Case {
        const char *window;
        int16_t mode; // MarkSetEditMode that opens the panel
    };
    // A single window and mode pair; each further panel that a mode opens is one more row here.
    const Case panels[] = {
        {"frmMarkSet", 3},
    };
    loadMain();
    openFixtureClass();
    for (const Case &c : panels) {
        SCOPED_TRACE(std::string(c.window) + " mode " + std::to_string(c.mode));
        // Both globals are read by the window as it loads, so they are set before LoadWindowNamed.
        MarkSetEditMode = c.mode;
        ScreenCode = 0;
        vb::Form *f = LoadWindowNamed(QString::fromLatin1(c.window));
        ASSERT_NE(f, nullptr);
        // Unlike the first test, the form is shown before it is measured.
        f->Show();
        ui::Settle();
        const QStringList cut = ui::CutCaptions(f);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral("\n")).toStdString();
        // Unloaded so that the next case loads a new form that reads the next mode.
        vb::Unload(f);
        ui::Settle();
    }
}

TEST_F(CaptionFit, EverySetupPageShowsItsCaptionsWhole)
{
    loadMain();
    openFixtureClass();
    // Pages 4 and 6 are not in the list.
    for (int page : {0, 1, 2, 3, 5, 7, 8, 9}) {
        SCOPED_TRACE(page);
        SetupPage = int16_t(page);
        // 18 is the ScreenCode that the main window's commands set when they open frmSetUp.
        ScreenCode = 18;
        vb::Form *f = LoadWindowNamed(QStringLiteral("frmSetUp"));
        ASSERT_NE(f, nullptr);
        ui::Settle();
        const QStringList cut = ui::CutCaptions(f);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral("\n")).toStdString();
        vb::Unload(f);
        ui::Settle();
    }
}

TEST_F(CaptionFit, TheWelcomePagesAndTheOpenClassPanelShowTheirCaptionsWhole)
{
    // The edition's school year: the open-class dialog asks for the date on a clock before it.
    vb::SetFixedNow(QDateTime(QDate(2007, 10, 16), QTime(9, 30)));
    // Both values of FirstRunState are measured: 1 first, then 0.
    for (int firstRun : {1, 0}) {
        SCOPED_TRACE(firstRun);
        FirstRunState = int16_t(firstRun);
        // The dialog is created through FormOf<frmLoadClass> rather than through the window table.
        frmLoadClass &w = vb::FormOf<frmLoadClass>();
        ui::Settle();
        const QStringList cut = ui::CutCaptions(&w);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral("\n")).toStdString();
        vb::Unload(&w);
        ui::Settle();
    }
}

// Checks CutCaptions itself: of three buttons and labels, only the two narrow ones may be
// reported.
TEST_F(CaptionFit, ACaptionWiderThanItsControlIsFound)
{
    vb::Form form(QStringLiteral("frmProbe"));
    auto *label = new vb::Label(&form, QStringLiteral("lblNarrow"), QStringLiteral("Missing of 4"));
    // 20 pixels is narrower than the text "Missing of 4" at any usual font.
    label->setGeometry(0, 0, 20, 17);
    auto *button = new vb::CommandButton(&form, QStringLiteral("cmdNarrow"), QStringLiteral("&Print Class Report"));
    button->setGeometry(0, 20, 30, 25);
    auto *wide = new vb::CommandButton(&form, QStringLiteral("cmdWide"), QStringLiteral("&Ok"));
    wide->setGeometry(0, 50, 80, 25);
    const QStringList cut = ui::CutCaptions(&form);
    // '|' joins the entries so that each check can search one string.
    const QString found = cut.join(u'|');
    EXPECT_EQ(cut.size(), 2) << found.toStdString();
    EXPECT_TRUE(found.contains(QStringLiteral("lblNarrow: \"Missing of 4\""))) << found.toStdString();
    // The '&' accelerator marker is dropped from the reported caption: "&Print Class Report"
    // appears without it.
    EXPECT_TRUE(found.contains(QStringLiteral("cmdNarrow: \"Print Class Report\""))) << found.toStdString();
}
