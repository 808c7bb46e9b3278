// The setup window's printer options page: the thick-line width, the printer font with its
// samples and its fallback to Arial, the printer dialog option, and choosing the printer.
#include "setup_support.h"

#include "core/program_config.h"
#include "core/settings_defaults.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "ui/option_groups.h"
#include "platform/runtime.h"

#include <QSet>

using namespace QZ07_98;

namespace {

// Installs, for every test of this fixture, a printer font check under which only "Nowhere Sans"
// is missing; TearDown clears it before the base fixture's own teardown.
class SetupPrinterTest : public SetupFixture {
protected:
    void SetUp() override
    {
        SetupFixture::SetUp();
        // Every font but "Nowhere Sans" can be printed.
        SetPrinterFontCheck([](const QString &family) { return family != QStringLiteral("Nowhere Sans"); });
    }
    void TearDown() override
    {
        SetPrinterFontCheck(nullptr);
        SetupFixture::TearDown();
    }
    // Unloads the window and settles, so the next openSetup builds a fresh one from the stored
    // values.
    static void reopen(frmSetUp &f)
    {
        vb::Unload(&f);
        ui::Settle();
    }
};

// Options 0 to 9 stand for widths 2 to 11, the option being the width less two. Traced: a stored 5
// opens on option 3 and clicking option 0 saves 2; a stored 15 beyond the range opens on the last
// option and a stored 0 on the first.
TEST_F(SetupPrinterTest, TheThickLineOptionsStandForWidthsTwoToEleven)
{
    struct Case {
        int stored;
        int shown;   // option selected on opening
        int clicked; // option clicked before Save
        int saved;
    };
    const Case cases[] = {{5, 3, 0, 2}, {2, 0, 9, 11}, {11, 9, 4, 6}, {15, 9, 9, 11}, {0, 0, 3, 5}};
    openClass();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        ThickLineWidth = int16_t(c.stored);
        frmSetUp &f = openSetup(5);
        EXPECT_EQ(SelectedOption(f.optThickLine), c.shown);
        ui::Click(f.optThickLine(c.clicked));
        ui::Click(f.cmdPrefSave);
        EXPECT_EQ(ThickLineWidth, c.saved);
        // Zeroed so the reload can only get the saved width from disk.
        ThickLineWidth = 0;
        LoadProgramConfig();
        EXPECT_EQ(ThickLineWidth, c.saved);
        reopen(f);
    }
}

// A font the check rejects, whether stored or chosen in the font dialog, is replaced by Arial
// after a PRINTER FONT ERROR box; a usable choice is kept.
TEST_F(SetupPrinterTest, AFontThePrinterLacksTurnsToArial)
{
    openClass();
    PrinterFontName = QStringLiteral("Nowhere Sans");
    // One OK for the error box shown while the page opens.
    answerBoxes({vb::vbOK});
    frmSetUp &f = openSetup(5);
    ASSERT_EQ(shownBoxTitles(), QStringList{"PRINTER FONT ERROR"});
    EXPECT_EQ(shownBoxTexts().first(), "An error has occurred with the font: Nowhere Sans\n\nARIAL will be substituded.");
    EXPECT_EQ(f.lblHCFontName->Caption(), "Arial");
    EXPECT_EQ(vb::FontNameOf(f.lblHCFSample), "Arial");
    ui::Click(f.cmdPrefSave);
    EXPECT_EQ(PrinterFontName, "Arial");
    PrinterFontName.clear();
    LoadUserConfig();
    EXPECT_EQ(PrinterFontName, "Arial");

    // Chosen in the font dialog, the same font turns to Arial; a usable one stays.
    reopen(f);
    frmSetUp &g = openSetup(5);
    answerBoxes({vb::vbOK});
    // Two font answers, used in order by the two clicks below.
    answerDialogs({vb::DialogAnswer::Font(QStringLiteral("Nowhere Sans"), 12),
                   vb::DialogAnswer::Font(QStringLiteral("Liberation Serif"), 10)});
    ui::Click(g.cmdHCFont);
    EXPECT_EQ(shownBoxTitles().last(), "PRINTER FONT ERROR");
    EXPECT_EQ(g.lblHCFontName->Caption(), "Arial");
    const vb::ShownDialog &dialog = vb::DialogScript::Shown().first();
    EXPECT_EQ(dialog.kind, vb::DialogKind::Font);
    // The font dialog is asked for printer fonts only.
    EXPECT_EQ(dialog.flags, vb::cdlCFPrinterFonts);
    ui::Click(g.cmdHCFont);
    EXPECT_EQ(g.lblHCFontName->Caption(), "Liberation Serif");
    EXPECT_EQ(vb::FontNameOf(g.lblHCFSample), "Liberation Serif");
    // The Arial sample keeps its font.
    EXPECT_EQ(vb::FontNameOf(g.lblHCFArial), "Arial");

    // A cancelled dialog keeps the font and its sample.
    answerDialogs({vb::DialogAnswer::Cancel()});
    ui::Click(g.cmdHCFont);
    EXPECT_EQ(g.lblHCFontName->Caption(), "Liberation Serif");
    EXPECT_EQ(vb::FontNameOf(g.lblHCFSample), "Liberation Serif");
    ui::Click(g.cmdPrefSave);
    EXPECT_EQ(PrinterFontName, "Liberation Serif");
}

// The sample and Arial labels show the same one of the five sentences, and double-clicking the
// Arial label draws a new one for both.
TEST_F(SetupPrinterTest, BothSamplesShowTheSameSentence)
{
    frmSetUp &f = openSetup(5);
    // Element 0 of FontSamples is left out; the sentences start at index 1.
    const QStringList samples(std::begin(f.FontSamples) + 1, std::end(f.FontSamples));
    ASSERT_EQ(samples.size(), 5);
    EXPECT_EQ(samples.first(),
              "How many Teachers does it take to change a light bulb?  NONE... That's what students are for!");
    EXPECT_TRUE(samples.contains(f.lblHCFSample->Caption()));
    EXPECT_EQ(f.lblHCFArial->Caption(), f.lblHCFSample->Caption());
    // A fixed seed: the sentences follow one another the same way at every run.
    vb::Randomize(7);
    QSet<QString> seen;
    for (int i = 0; i < 40; ++i) {
        ui::DblClick(f.lblHCFArial);
        EXPECT_EQ(f.lblHCFArial->Caption(), f.lblHCFSample->Caption());
        seen.insert(f.lblHCFArial->Caption());
    }
    // Forty draws from the fixed seed must reach more than one sentence.
    EXPECT_GT(seen.size(), 1);
    EXPECT_TRUE(samples.contains(*seen.begin()));
}

// A printer chosen in the select dialog takes effect at once and Cancel keeps it, while the dialog
// option is stored only by Save.
TEST_F(SetupPrinterTest, SelectPrinterChoosesAtOnceAndCancelKeepsIt)
{
    openClass();
    vb::UseRecordingPrinters({QStringLiteral("Laser A"), QStringLiteral("Inkjet B")});
    ShowPrinterDialog = 0;
    frmSetUp &f = openSetup(5);
    EXPECT_EQ(f.chkHCDialog->Value(), vb::vbUnchecked);
    QString caption;
    // Registered before the click because the select dialog is shown during it and must be
    // answered from inside.
    ui::WhenShown(QStringLiteral("frmSelectPrinter"), [&](vb::Form &dialog) {
        caption = ui::Caption(&dialog, QStringLiteral("cmdApply"));
        ui::Pick(&dialog, QStringLiteral("cboPrinterList"), QStringLiteral("Inkjet B"));
        ui::Click(&dialog, QStringLiteral("cmdApply"));
    });
    ui::Click(f.cmdHCSelect);
    EXPECT_EQ(caption, "Apply");
    EXPECT_EQ(vb::Printer().DeviceName(), "Inkjet B");
    ui::Click(f.chkHCDialog);
    ui::Click(f.cmdPrefCancel);
    EXPECT_EQ(vb::Printer().DeviceName(), "Inkjet B");
    // Cancel dropped the click on the dialog option.
    EXPECT_EQ(ShowPrinterDialog, 0);

    reopen(f);
    frmSetUp &g = openSetup(5);
    ui::Click(g.chkHCDialog);
    ui::Click(g.cmdPrefSave);
    EXPECT_EQ(ShowPrinterDialog, 1);
    ShowPrinterDialog = 0;
    LoadProgramConfig();
    EXPECT_EQ(ShowPrinterDialog, 1);
}

} // namespace
