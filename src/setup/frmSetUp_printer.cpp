// The setup window's printer options page: the width of thick lines on printed forms, the font of
// all printouts beside an Arial sample of the same sentence, whether the printer-choice dialog
// comes before each print job, and the printer itself (chosen at once, not undone by Cancel).
#include "setup/frmSetUp.h"
#include "setup/setup_controls.h"

#include "core/program_config.h"
#include "core/settings_defaults.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "ui/control_helpers.h"
#include "ui/option_groups.h"
#include "ui/window_table.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <algorithm>

namespace QZ07_98 {

namespace {

// Gives ten options, index 0 to 9; option i stands for width i + 2, as its tooltip shows.
constexpr int ThinnestLine = 2, ThickestLine = 11;
const QString ArialFont = QStringLiteral("Arial");

// Kept 0-based here and copied into FontSamples slots 1 to 5.
const char *const Samples[5] = {
    "How many Teachers does it take to change a light bulb?  NONE... That's what students are for!",
    "How many bureaucrats does it take to change a light bulb?  TWO... One to screw it in and one to screw it up.",
    "How many statisticians does it take to change a light bulb?  ONE - plus or minus 3 (small sample size).",
    "How many psychologists does it take to change a light bulb?  Just ONE but the bulb has to really WANT to change.",
    "How many psychologists does it take to change a light bulb?  None; the bulb will change itself when it's ready.",
};

// Returns 1 to 5 when Rnd gives a value from 0 up to but not including 1. For example, 0.73 × 5 =
// 3.65, Int gives 3, and the result is 4.
int PickSample() { return int(vb::Int(vb::Rnd() * 5)) + 1; }

} // namespace

void frmSetUp::BuildPrinterPage(vb::Panel3D *page)
{
    fraThickLine = NewFrame(page, QStringLiteral("fraThickLine"), QStringLiteral("Thick Lines"), 240, 420, 8655, 900);
    QWidget *widths = NewOptionHolder(fraThickLine, QStringLiteral("fraThickLineOptions"), 240, 300, 3600, 285);
    // Option i is placed 360 units to the right of the one before it. For example, width 5 is
    // index 3 at x = 1080.
    for (int i = 0; i <= ThickestLine - ThinnestLine; ++i) {
        auto *option = optThickLine.Add(i, new vb::OptionButton(widths, QString()));
        vb::Move(option, i * 360, 0, 300, 285);
        option->setToolTip(QString::number(i + ThinnestLine));
    }
    lblThickLine = NoteLabel(fraThickLine, QStringLiteral("lblThickLine"),
                             QStringLiteral("Adjust the width of thick lines on printed forms."), 4080, 300, 4400, 285);

    fraHCFont = NewFrame(page, QStringLiteral("fraHCFont"), QStringLiteral("Printer Font"), 240, 1440, 8655, 3780);
    lblHCFontName = NewLabel(fraHCFont, QStringLiteral("lblHCFontName"), QString(), 240, 330, 4000, 285);
    vb::SetFontBold(lblHCFontName, true);
    cmdHCFont = NewButton(fraHCFont, QStringLiteral("cmdHCFont"), QStringLiteral("Select a Font"), 6840, 270, 1575, 375);
    lblHCFSample = NoteLabel(fraHCFont, QStringLiteral("lblHCFSample"), QString(), 240, 780, 8175, 780);
    vb::SetFontSize(lblHCFSample, 10);
    lblArialTitle = NewLabel(fraHCFont, QStringLiteral("lblArialTitle"), QStringLiteral("Arial "), 240, 1650, 1000, 255);
    vb::SetFontBold(lblArialTitle, true);
    lblHCFArial = NoteLabel(fraHCFont, QStringLiteral("lblHCFArial"), QString(), 240, 1920, 8175, 780);
    // Fixed to Arial, while lblHCFSample takes the chosen printer font, so the same sentence can
    // be compared in both.
    vb::SetFontName(lblHCFArial, ArialFont);
    vb::SetFontSize(lblHCFArial, 10);
    lblHCFArial->setToolTip(QStringLiteral("Double-click for another sentence."));
    lblHCFInstr1 = NoteLabel(fraHCFont, QStringLiteral("lblHCFInstr1"),
                             QStringLiteral("All the printed forms in this program were designed using the Arial Font.  "
                                            "If you choose a font that is very different, these forms may not print as "
                                            "expected."),
                             240, 2820, 8175, 480);
    lblHCFInstr2 = NoteLabel(fraHCFont, QStringLiteral("lblHCFInstr2"),
                             QStringLiteral("Please compare your selection to the Arial sample."), 240, 3360, 8175, 255);

    fraHCSetup = NewFrame(page, QStringLiteral("fraHCSetup"), QStringLiteral("Printer Setup"), 240, 5340, 8655, 2760);
    chkHCDialog = NewCheck(fraHCSetup, QStringLiteral("chkHCDialog"), QStringLiteral("Show Printer Dialog Box"), 240,
                           330, 3000);
    lblHCDialog = NoteLabel(fraHCSetup, QStringLiteral("lblHCDialog"),
                            QStringLiteral("Check this box if your system requires a printer dialog box be displayed "
                                           "each time you print."),
                            3360, 330, 5055, 480);
    cmdHCSelect = NewButton(fraHCSetup, QStringLiteral("cmdHCSelect"), QStringLiteral("Select Printer"), 240, 1080, 1935,
                            375);
    lblHCSelect1 = NoteLabel(fraHCSetup, QStringLiteral("lblHCSelect1"),
                             QStringLiteral("Click to select a different printer.  "), 2400, 1140, 6015, 255);
    lblHCSelect2 = NoteLabel(fraHCSetup, QStringLiteral("lblHCSelect2"),
                             QStringLiteral("Note: Other options may be set through the Printers section of the Windows"),
                             240, 1800, 8175, 255);
    lblHCSelect3 = NoteLabel(fraHCSetup, QStringLiteral("lblHCSelect3"),
                             QStringLiteral("Windows Control Panel. Right click on the printer; then, select Properties."),
                             240, 2070, 8175, 255);

    connect(cmdHCFont, &vb::CommandButton::Click, this, &frmSetUp::cmdHCFont_Click);
    connect(vb::On(lblHCFArial), &vb::ControlEvents::DblClick, this, &frmSetUp::lblHCFArial_DblClick);
    connect(cmdHCSelect, &vb::CommandButton::Click, this, &frmSetUp::cmdHCSelect_Click);
}

// Randomize seeds Rnd so that the first sentence can differ from run to run. Both labels get the
// same index, so the comparison is always made on one sentence.
void frmSetUp::LoadFontSamples()
{
    for (int k = 1; k <= 5; ++k)
        FontSamples[k] = QString::fromUtf8(Samples[k - 1]);
    vb::Randomize();
    const int k = PickSample();
    lblHCFSample->SetCaption(FontSamples[k]);
    lblHCFArial->SetCaption(FontSamples[k]);
}

// For example, a stored width of 15 selects the 11 option (index 9), and a width of 0 selects the
// 2 option (index 0).
void frmSetUp::LoadPrinterPage()
{
    // A stored width beyond the options shows as the nearest one.
    SelectOption(optThickLine, std::clamp<int>(ThickLineWidth, ThinnestLine, ThickestLine) - ThinnestLine);
}

// Italic is switched off each time. When the font fails, WorkingPrinterFont itself becomes Arial,
// so the substitute is what the window keeps and what the name label shows.
void frmSetUp::ShowPrinterFontSample()
{
    vb::SetFontItalic(lblHCFSample, false);
    // The font database takes any name, so the printer's own check decides whether the font can
    // be used.
    if (!PrinterFontUsable(WorkingPrinterFont)) {
        vb::MsgBox(QStringLiteral("An error has occurred with the font: ") + WorkingPrinterFont +
                       QStringLiteral("\n\n") + QStringLiteral("ARIAL will be substituded."),
                   vb::vbCritical, QStringLiteral("PRINTER FONT ERROR"));
        WorkingPrinterFont = ArialFont;
        lblHCFontName->SetCaption(ArialFont);
    }
    vb::SetFontName(lblHCFSample, WorkingPrinterFont);
}

void frmSetUp::cmdHCFont_Click()
{
    // A false reply from ChooseFont, such as a closed dialog, leaves the working font and the
    // sample as they were.
    QString chosen;
    if (!ChooseFont(WorkingPrinterFont, chosen))
        return;
    WorkingPrinterFont = chosen;
    lblHCFontName->SetCaption(chosen);
    ShowPrinterFontSample();
}

void frmSetUp::lblHCFArial_DblClick()
{
    // The sentence is drawn at random, so the one already shown can be picked again.
    const int k = PickSample();
    lblHCFSample->SetCaption(FontSamples[k]);
    lblHCFArial->SetCaption(FontSamples[k]);
}

void frmSetUp::cmdHCSelect_Click()
{
    // Any reply but 111 captions the dialog's button "Apply": it sets the printer and returns.
    WorkIndex = 1;
    // Shown modally, so this returns only after the printer dialog has closed; WorkIndex must be
    // set before it opens.
    ShowWindowNamed(QStringLiteral("frmSelectPrinter"), vb::vbModal);
}

} // namespace QZ07_98
