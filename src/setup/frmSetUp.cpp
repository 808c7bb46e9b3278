// The setup window's frame: the ten page panels and their buttons, loading, switching pages,
// Help, Save and Cancel.
#include "setup/frmSetUp.h"

#include "core/calc/calculation.h"
#include "core/calc/calc_results.h"
#include "core/class_file.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/mark_file.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/stored_passwords.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "ui/control_helpers.h"
#include "ui/option_groups.h"
#include "ui/window_table.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <QApplication>
#include <algorithm>
#include <QStyle>

namespace QZ07_98 {

namespace {

struct PageButton {
    const char *caption;
    const char *heading;
    int top; // the buttons stand in the alphabetical order of their captions
};
// Pages 4 and 6 are placeholders whose buttons lie outside the window.
const PageButton kPages[frmSetUp::LastPage + 1] = {
    {"Calculation / &Remarks", " CALCULATION / REMARKS", 600},
    {"&Dates / Birth Dates", " DATES / BIRTH DATES", 1560},
    {"&Letter Styles", " LETTER STYLES", 2520},
    {"&Comments", " COMMENTS", 1080},
    {"Button #4", "Panel #4 - Available", -1},
    {"&Printer Options", " PRINTER OPTIONS", 3480},
    {"Button #6", "Panel #6 - Available", -1},
    {"&Analysis / Reporting", " ANALYSIS / REPORTING", 120},
    {"Pass&word", " PASSWORD", 3000},
    {"&Email ", " EMAIL", 2040},
};

constexpr int PageLeft = 120, PageTop = 120, PageWidth = 9135, PageHeight = 8355;
constexpr int ButtonLeft = 9360, ButtonWidth = 2415;

} // namespace

bool frmSetUp::PageInUse(int page) { return page >= 0 && page <= LastPage && page != 4 && page != 6; }

frmSetUp::frmSetUp() : vb::Form(QStringLiteral("frmSetUp"))
{
    for (int k = 0; k <= LastPage; ++k) {
        auto *page = p3dSetup.Add(k, new vb::Panel3D(this, QString(), QString::fromUtf8(kPages[k].heading)));
        page->SetAlignment(0);
        vb::Move(page, PageLeft, PageTop, PageWidth, PageHeight);
        page->hide();
        auto *button = cmdSetup.Add(k, new vb::CommandButton(this, QString(), QString::fromUtf8(kPages[k].caption)));
        // The placeholders' buttons stand beyond the window's right edge.
        vb::Move(button, kPages[k].top < 0 ? 12600 : ButtonLeft, kPages[k].top < 0 ? 120 : kPages[k].top,
                 ButtonWidth, 375);
        connect(button, &vb::CommandButton::Click, this, [this, k] { cmdSetup_Click(k); });
    }
    cmdSetupHelp = vb::NewButton(this, QStringLiteral("cmdSetupHelp"), QStringLiteral("Help"), ButtonLeft, 5400,
                                 ButtonWidth, 555);
    cmdPrefSave = vb::NewButton(this, QStringLiteral("cmdPrefSave"), QStringLiteral("&Save"), ButtonLeft, 7320,
                                ButtonWidth, 555);
    cmdPrefCancel = vb::NewButton(this, QStringLiteral("cmdPrefCancel"), QStringLiteral("Cancel"), ButtonLeft, 7920,
                                  ButtonWidth, 555);
    connect(cmdSetupHelp, &vb::CommandButton::Click, this, &frmSetUp::cmdSetupHelp_Click);
    connect(cmdPrefSave, &vb::CommandButton::Click, this, &frmSetUp::cmdPrefSave_Click);
    connect(cmdPrefCancel, &vb::CommandButton::Click, this, &frmSetUp::cmdPrefCancel_Click);
    // Esc would drop what the close box saves: with pages changed it asks first.
    EscapeAsksBeforeDropping(
        this, cmdPrefCancel, [this] { return PagesChanged(); }, [this] { cmdPrefSave_Click(); });
    vb::SetHelpPlace(this, QStringLiteral("setup.html"), QStringLiteral("setup"));
    vb::SetHelpPlace(p3dSetup(0), QStringLiteral("setup.html"), QStringLiteral("calculation"));
    vb::SetHelpPlace(p3dSetup(1), QStringLiteral("setup.html"), QStringLiteral("dates"));
    vb::SetHelpPlace(p3dSetup(2), QStringLiteral("setup.html"), QStringLiteral("letter-styles"));
    vb::SetHelpPlace(p3dSetup(3), QStringLiteral("setup.html"), QStringLiteral("comments"));
    vb::SetHelpPlace(p3dSetup(5), QStringLiteral("setup.html"), QStringLiteral("printer-options"));
    vb::SetHelpPlace(p3dSetup(7), QStringLiteral("setup.html"), QStringLiteral("analysis"));
    vb::SetHelpPlace(p3dSetup(8), QStringLiteral("setup.html"), QStringLiteral("password"));
    vb::SetHelpPlace(p3dSetup(9), QStringLiteral("setup.html"), QStringLiteral("email"));
    // F1 right after a page's button was clicked (the focus stays on it) opens that page's section.
    for (int k = 0; k <= LastPage; ++k)
        vb::SetHelpPlaceAs(cmdSetup(k), p3dSetup(k));

    imgSave = new vb::Image(this, QStringLiteral("imgSave"));
    imgSave->SetPicture(QApplication::style()->standardIcon(QStyle::SP_DialogSaveButton).pixmap(32, 32));
    vb::Move(imgSave, ButtonLeft, 6600, 480, 480);
    imgSave->hide();
    CMDialog1 = new vb::CommonDialog(this, QStringLiteral("CMDialog1"));

    BuildCalcPage(p3dSetup(0));
    BuildDatePage(p3dSetup(1));
    BuildStylesPage(p3dSetup(2));
    BuildCommentsPage(p3dSetup(3));
    BuildPrinterPage(p3dSetup(5));
    BuildLevelsPage(p3dSetup(7));
    BuildPasswordPage(p3dSetup(8));
    BuildEmailPage(p3dSetup(9));
}

void frmSetUp::Form_Load()
{
    SetFixedSizeTwips(12000, 9000);
    SetCaption(ProgramTitle + QStringLiteral(" - SETUP"));
    m_lastPage = LastPage;
    PasswordTries = 0;
    for (int k = 0; k <= LastPage; ++k) {
        vb::Move(p3dSetup(k), PageLeft, PageTop, PageWidth, PageHeight);
        p3dSetup(k)->hide();
    }
    Email_Setup();
    txtDfltSchool->SetText(DefaultSchoolName);
    ResetFitEdit();
    LoadZeroChoice();
    imgSave->hide();
    LoadFontSamples();
    chkEnterNext->SetValue(EnterMeansNext == 1 ? vb::vbChecked : vb::vbUnchecked);
    LoadLetterStyles();
    // The stored names stand in the boxes whatever the choice of item 1 did to them.
    LoadDefaultNames();
    LoadPasswordInstructions();
    LoadNameSelection();
    LoadWordProcessorPath();
    LoadWeightEqualsOutOf();
    LoadPrinterPage();
    LoadMethodChoice();
    chkModeAsPC->SetValue(ShowModeAsPercentDefault == 1 ? vb::vbChecked : vb::vbUnchecked);
    LoadEmailBoxes();
    LoadStatusLabels();
    ShowLevelSchemes();
    LoadDatePage();
    WorkingPrinterFont = PrinterFontName;
    lblHCFontName->SetCaption(WorkingPrinterFont);
    ShowPrinterFontSample();
    LoadCommentsPage();
    SetupFitGrid();
    FillFitGrid();
    ShowRemarkPresets();
    chkHCDialog->SetValue(ShowPrinterDialog == 1 ? vb::vbChecked : vb::vbUnchecked);
    chkBDAlert->SetValue(BirthdayAlertNextFive == 1 ? vb::vbChecked : vb::vbUnchecked);
    chkBDToday->SetValue(BirthdayAlertToday == 1 ? vb::vbChecked : vb::vbUnchecked);
    chkBDLeft->SetValue(BirthdayAlertLeftClick == 1 ? vb::vbChecked : vb::vbUnchecked);
    LoadLevelOptions();
    LoadBumpFrame();
    // A page that is not in use cannot be shown: the first page stands in for it.
    if (!PageInUse(SetupPage))
        SetupPage = 0;
    ShowSetupPage();
    m_loadedStates = ControlStates(this);
}

void frmSetUp::ShowSetupPage()
{
    for (int k = 0; k <= m_lastPage; ++k) {
        if (k == SetupPage)
            continue;
        p3dSetup(k)->hide();
        cmdSetup(k)->setEnabled(PageInUse(k));
        vb::SetFontBold(cmdSetup(k), false);
    }
    vb::SetFontBold(cmdSetup(SetupPage), true);
    if (SetupPage == 8)
        PreparePasswordPage();
    p3dSetup(SetupPage)->show();
    vb::DoEvents();
}

void frmSetUp::cmdSetup_Click(int index)
{
    if (index == SetupPage)
        return;
    SetupPage = int16_t(index);
    ShowSetupPage();
}

// The manual at the section of the page on view.
void frmSetUp::cmdSetupHelp_Click() { vb::ShowHelpFor(p3dSetup(SetupPage)); }

void frmSetUp::cmdPrefSave_Click()
{
    // Level problems the teacher wants to correct, or wrong 'Bump' ranges, keep the window open
    // with nothing stored (the bump check runs and reports either way).
    bool stopped = !CheckLevelsForSave();
    BumpCheck(2);
    if (ReplyCode >= 1)
        stopped = true;
    if (stopped)
        return;
    imgSave->show();
    vb::DoEvents();
    StoreLetterStyles();
    StoreDefaultNames();
    StoreEmailPage();
    StoreLevelOptions();
    StoreStatusLabels();
    EnterMeansNext = chkEnterNext->Value() == vb::vbChecked ? 1 : 0;
    ThickLineWidth = int16_t(std::max(SelectedOption(optThickLine), 0) + 2);
    BirthdayAlertNextFive = chkBDAlert->Value() == vb::vbChecked ? 1 : 0;
    BirthdayAlertToday = chkBDToday->Value() == vb::vbChecked ? 1 : 0;
    BirthdayAlertLeftClick = chkBDLeft->Value() == vb::vbChecked ? 1 : 0;
    DefaultRoundOff = chkCalcRoff->Value() == vb::vbChecked ? 1 : 0;
    NameSelectionModeDefault = optLType(1)->Value() ? 1 : 0;
    WordProcessorPath = WorkingWPPath;

    // The default calculation method and weighting as they were, for the message below.
    CalcMethodName(DefaultCalcMethod, DefaultWeighting);
    const QString oldCaption = CalcMethodCaption;
    const int16_t oldMethod = DefaultCalcMethod, oldWeighting = DefaultWeighting;
    StoreCalcChoices();
    ShowPrinterDialog = chkHCDialog->Value() == vb::vbChecked ? 1 : 0;

    RoundOff = DefaultRoundOff;
    NameSelectionMode = NameSelectionModeDefault;
    StoreZeroChoice();
    StoreBumpSettings();
    StoreRemarkPresets();
    StoreCommentsPage();
    StoreDatePage();
    PrinterFontName = WorkingPrinterFont;
    // The open class keeps its own attendance-file switch (it is stored in its class file and
    // names the file its attendance is in); the default applies when no class is open.
    if (ClassCode.isEmpty())
        OneAttendanceFile = OneAttendanceFileDefault;
    if (ClassChanged > 0)
        SaveClassFile();
    SaveProgramConfig();
    SaveUserConfig();
    SaveMarkFile();

    CalcMethodName(DefaultCalcMethod, DefaultWeighting);
    if (DefaultCalcMethod != oldMethod || DefaultWeighting != oldWeighting) {
        vb::MsgBox(QStringLiteral("You have changed the Default Calculation and/or Weighting Methods from [") +
                       oldCaption + QStringLiteral("] to [") + CalcMethodCaption +
                       QStringLiteral("] for all new Mark Sets.") + QStringLiteral("\n\n") +
                       QStringLiteral("However, to change the Methods used by existing Mark Sets attached to this "
                                      "class or other classes, ") +
                       QStringLiteral(" use Edit [Mark Set] when they are loaded."),
                   vb::vbInformation, QStringLiteral("CALCULATION CHANGES"));
    }
    imgSave->hide();
    CloseWindow();
}

void frmSetUp::cmdPrefCancel_Click()
{
    // The two-digit-year box switches the date patterns at once for its preview.
    SetDateFormatPatterns(TwoDigitYear);
    CloseWindow();
}

void frmSetUp::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    // The close box saves as Save does when anything on the pages was changed, and otherwise
    // closes as Cancel does.
    CloseBoxLeavesAs(this, Cancel, UnloadMode, [this] {
        if (PagesChanged())
            cmdPrefSave_Click();
        else
            cmdPrefCancel_Click();
    });
}

bool frmSetUp::PagesChanged() const { return ControlStates(this) != m_loadedStates; }

void frmSetUp::CloseWindow()
{
    Hide();
    if (ScreenCode == 18) {
        if (vb::Form *main = vb::FindForm(QStringLiteral("frmMain")))
            main->Show();
    }
}

} // namespace QZ07_98
