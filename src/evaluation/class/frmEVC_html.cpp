// View 7 of the class evaluation window: the options of the class web page, filled from the
// mark set's HTML settings, the count of students left out, the handlers that change the options,
// the command that asks for the file and has the page written, and the saving of the settings.
#include "evaluation/class/frmEVC.h"
#include "evaluation/frmEVC_parts.h"
#include "evaluation/html_class_list.h"
#include "ui/busy_buttons.h"

#include "core/class_tables.h"
#include "core/html_settings.h"
#include "core/html_text.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/runtime.h"

#include <QSignalBlocker>

namespace QZ07_98 {

using namespace evc;

// Builds view 7. Every option control writes straight into the shared HTML settings through its
// handler, and cmdMakeHTML_Click asks for the file and writes the page.
void frmEVC::BuildHtmlView()
{
    QWidget *p = pnlEVC(7);
    lblHTMLReport = NewLabel(p, "lblHTMLReport", QStringLiteral("HTML Report"), 240, 120, 4000, 300);
    vb::SetFontBold(lblHTMLReport, true);
    vb::SetFontSize(lblHTMLReport, 10);

    // ---- "Options"
    fraHTMLOptions = new vb::Frame(p, QStringLiteral("fraHTMLOptions"), QStringLiteral("Options"));
    vb::Move(fraHTMLOptions, 240, 540, 3960, 4740);
    NewLabel(fraHTMLOptions, "lblHTMLInclude", QStringLiteral("Include:"), 180, 300, 1200, 255);
    picHTMLInclude = NewOptionHolder(fraHTMLOptions, "picHTMLInclude", 360, 570, 3480, 1500);
    chkHTML_Mark = NewCheck(picHTMLInclude, "chkHTML_Mark", QStringLiteral("Overall "), 0, 0, 3480, 255);
    chkHTML_Weight = NewCheck(picHTMLInclude, "chkHTML_Weight", QStringLiteral("Weight of Entry"), 0, 300, 3480, 255);
    chkHTML_Avg = NewCheck(picHTMLInclude, "chkHTML_Avg", QStringLiteral("Class Average of Entry"), 0, 600, 3480, 255);
    chkHTML_Missing = NewCheck(picHTMLInclude, "chkHTML_Missing", QStringLiteral("Number of Missing Entries"), 0, 900,
                               3480, 255);
    chkHTML_Attend = NewCheck(picHTMLInclude, "chkHTML_Attend", QStringLiteral("Attendance"), 0, 1200, 3480, 255);
    NewLabel(fraHTMLOptions, "lblHTMLList", QStringLiteral("List:"), 180, 2220, 1200, 255);
    picHTMLHowMany = NewOptionHolder(fraHTMLOptions, "picHTMLHowMany", 360, 2490, 3480, 570);
    const QStringList howMany = {QStringLiteral("All Entries"), QStringLiteral("Last 10"), QStringLiteral("Last 15"),
                                 QStringLiteral("None")};
    // Places the options in two columns of two: 0 at (0,0), 1 at (1740,0), 2 at (0,285) and 3 at
    // (1740,285). Index i is stored as HtmlEntriesShown.
    for (int i = 0; i <= 3; ++i) {
        auto *o = optHTML_HowMany.Add(i, new vb::OptionButton(picHTMLHowMany, QString(), howMany[i]));
        vb::Move(o, (i % 2) * 1740, (i / 2) * 285, 1740, 285);
    }
    NewLabel(fraHTMLOptions, "lblHTMLFormat", QStringLiteral("Format:"), 180, 3210, 1200, 255);
    picHTMLEnt = NewOptionHolder(fraHTMLOptions, "picHTMLEnt", 360, 3480, 3480, 570);
    const QStringList formats = {QStringLiteral("Percent"), QStringLiteral("Actual Mark"), QStringLiteral("ABC"),
                                 QStringLiteral("Mode Levels")};
    // Same layout as above; the index chosen becomes MarkShowMode, which the entries view shares.
    for (int i = 0; i <= 3; ++i) {
        auto *o = optHTMLEntFormat.Add(i, new vb::OptionButton(picHTMLEnt, QString(), formats[i]));
        vb::Move(o, (i % 2) * 1740, (i / 2) * 285, 1740, 285);
    }

    // ---- "Class List"
    fraHTMLClass = new vb::Frame(p, QStringLiteral("fraHTMLClass"), QStringLiteral("Class List"));
    vb::Move(fraHTMLClass, 4320, 540, 3600, 4740);
    lstHTMLClass = new vb::ListBox(fraHTMLClass, QStringLiteral("lstHTMLClass"), 1);
    vb::Move(lstHTMLClass, 120, 300, 3360, 3060);
    lblHTMLClass1 = NewLabel(fraHTMLClass, "lblHTMLClass1",
                             QStringLiteral("Unchecked names will not be included in the report."), 120, 3420, 3360,
                             450);
    lblHTMLClass1->setWordWrap(true);
    NewLabel(fraHTMLClass, "lblHTMLClass2", QStringLiteral("Click on a box to change its status."), 120, 3900, 3360,
             255);
    auto *byCode = NewLabel(fraHTMLClass, "lblHTMLClass3",
                            QStringLiteral("In this report, students are identified by Code Name."), 120, 4200, 3360,
                            450);
    byCode->setWordWrap(true);

    // ---- "Message"
    fraHTMLMsg = new vb::Frame(p, QStringLiteral("fraHTMLMsg"), QStringLiteral("Message"));
    vb::Move(fraHTMLMsg, 8040, 540, 3375, 4020);
    txtHTMLMsg = new vb::SpellText(fraHTMLMsg, QStringLiteral("txtHTMLMsg"));
    vb::Move(txtHTMLMsg, 120, 300, 3135, 1680);
    cmdHTMLMsgClear = NewButton(fraHTMLMsg, QStringLiteral("cmdHTMLMsgClear"), QStringLiteral("Clear Message"), 120,
                                2040, 3135, 360);
    cmdHTMLBackColour = NewButton(fraHTMLMsg, QStringLiteral("cmdHTMLBackColour"),
                                  QStringLiteral("Select a Background Color for the Page"), 120, 2460, 3135, 360);
    auto *msgNote = NewLabel(fraHTMLMsg, "lblHTMLMsgNote",
                             QStringLiteral("If you want a message to appear at the top of the page, enter it here. "
                                            "The color of this box is the background color of the page."),
                             120, 2880, 3135, 1020);
    msgNote->setWordWrap(true);
    msgNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cmdMakeHTML = NewButton(p, QStringLiteral("cmdMakeHTML"), QStringLiteral("Create the HTML Report"), 8040, 4740,
                            3375, 450);
    auto *notice = NewLabel(p, "lblHTMLNotice",
                            QStringLiteral("Users are solely responsible for the accuracy, subject matter and content "
                                           "of this page and must ensure its use complies in all respects with the "
                                           "policies of their Board or District."),
                            240, 5340, 11175, 450);
    notice->setWordWrap(true);
    vb::SetFontBold(cmdMakeHTML, true);
    CMDialog1 = new vb::CommonDialog(this, QStringLiteral("CMDialog1"));

    // A box holds its new value when its handler runs; the keyboard's space changes it too.
    const std::pair<vb::CheckBox *, void (frmEVC::*)()> boxes[] = {
        {chkHTML_Mark, &frmEVC::chkHTML_Mark_MouseUp},       {chkHTML_Weight, &frmEVC::chkHTML_Weight_MouseUp},
        {chkHTML_Avg, &frmEVC::chkHTML_Avg_MouseUp},         {chkHTML_Missing, &frmEVC::chkHTML_Missing_MouseUp},
        {chkHTML_Attend, &frmEVC::chkHTML_Attend_MouseUp},
    };
    // The pairs let one loop connect all five boxes; each box's clicked signal calls its handler
    // through the member pointer.
    for (const auto &[box, handler] : boxes)
        connect(box, &QAbstractButton::clicked, this, vb::Guarded([this, handler = handler] { (this->*handler)(); }));
    for (int i = 0; i <= 3; ++i) {
        connect(optHTML_HowMany(i), &QAbstractButton::clicked, this,
                vb::Guarded([this, i] { optHTML_HowMany_MouseUp(i); }));
        connect(optHTMLEntFormat(i), &QAbstractButton::clicked, this,
                vb::Guarded([this, i] { optHTMLEntFormat_MouseUp(i); }));
    }
    // Checking a name recounts the message and marks the settings changed. EVC_FillHtmlView blocks
    // these signals while it fills the list.
    connect(lstHTMLClass, &vb::ListBox::ItemCheck, this, [this](int) { lstHTMLClass_MouseUp(); });
    connect(vb::On(txtHTMLMsg), &vb::ControlEvents::LostFocus, this, vb::Guarded([this] { txtHTMLMsg_LostFocus(); }));
    connect(cmdHTMLMsgClear, &vb::CommandButton::Click, this, &frmEVC::cmdHTMLMsgClear_Click);
    connect(cmdHTMLBackColour, &vb::CommandButton::Click, this, &frmEVC::cmdHTMLBackColour_Click);
    connect(cmdMakeHTML, &vb::CommandButton::Click, this, &frmEVC::cmdMakeHTML_Click);
}

// The format option follows MarkShowMode. The settings are loaded only while HtmlSettingsLoaded is
// 0, and each box is ticked for any nonzero setting.
void frmEVC::EVC_FillHtmlView()
{
    SelectOption(optHTMLEntFormat, MarkShowMode);
    if (HtmlSettingsLoaded == 0)
        LoadHtmlReportSettings(CurrentSetShortCode);
    vb::SetBackColor(txtHTMLMsg, HtmlBackColor);
    txtHTMLMsg->SetText(HtmlMessage);
    chkHTML_Attend->SetValue(HtmlShowAttendance != 0 ? 1 : 0);
    chkHTML_Missing->SetValue(HtmlShowMissing != 0 ? 1 : 0);
    chkHTML_Avg->SetValue(HtmlShowClassAverage != 0 ? 1 : 0);
    chkHTML_Mark->SetValue(HtmlShowMark != 0 ? 1 : 0);
    // No entry weights on the page under equal weighting.
    if (HtmlEntriesShown > 3)
        HtmlEntriesShown = 0;
    // Enabled first, so a switch away from equal weighting brings the box back. Under
    // WeightingMethod 2 the weight setting is forced to 0 and the box disabled.
    chkHTML_Weight->setEnabled(true);
    if (WeightingMethod == 2) {
        HtmlShowWeight = 0;
        chkHTML_Weight->setEnabled(false);
    }
    chkHTML_Weight->SetValue(HtmlShowWeight != 0 ? 1 : 0);
    SelectOption(optHTML_HowMany, std::max<int>(0, HtmlEntriesShown));
    {
        // The ticks set by the fill are the settings', not the teacher's.
        const QSignalBlocker quiet(lstHTMLClass);
        FillHtmlClassList(lstHTMLClass);
    }
    // The count message is written after the fill, once the ticks are final.
    EVC_HTML_CListMessage();
    evcUpdateFormat(1);
}

void frmEVC::EVC_HTML_CListMessage() { ShowHtmlClassListCount(lstHTMLClass, lblHTMLClass1); }

void frmEVC::EVC_SaveHtmlSettings() { SaveHtmlSettingsOnLeaving(CurrentSetShortCode); }

// ------------------------------------------------------------------ the options

namespace {

// A checked box stores 1 and any other state stores 0. Every change marks the HTML settings for
// saving.
void TakeBox(const vb::CheckBox *box, int16_t &option)
{
    option = int16_t(box->Value() == vb::vbChecked ? 1 : 0);
    HtmlSettingsChanged = 1;
}

} // namespace

void frmEVC::chkHTML_Mark_MouseUp() { TakeBox(chkHTML_Mark, HtmlShowMark); }
void frmEVC::chkHTML_Weight_MouseUp() { TakeBox(chkHTML_Weight, HtmlShowWeight); }
void frmEVC::chkHTML_Avg_MouseUp() { TakeBox(chkHTML_Avg, HtmlShowClassAverage); }
void frmEVC::chkHTML_Missing_MouseUp() { TakeBox(chkHTML_Missing, HtmlShowMissing); }
void frmEVC::chkHTML_Attend_MouseUp() { TakeBox(chkHTML_Attend, HtmlShowAttendance); }

void frmEVC::lstHTMLClass_MouseUp()
{
    EVC_HTML_CListMessage();
    HtmlSettingsChanged = 1;
}

// Only the four options call this, so the index stays within 0..3.
void frmEVC::optHTML_HowMany_MouseUp(int index)
{
    HtmlEntriesShown = int16_t(index);
    HtmlSettingsChanged = 1;
}

void frmEVC::optHTMLEntFormat_MouseUp(int index)
{
    // Choosing the current format does nothing; any other choice marks the user configuration
    // changed.
    if (index == MarkShowMode)
        return;
    UserConfigChanged = 1;
    MarkShowMode = int16_t(index);
    evcUpdateFormat(1);
}

void frmEVC::txtHTMLMsg_LostFocus() { TakeHtmlMessage(txtHTMLMsg); }
void frmEVC::cmdHTMLMsgClear_Click() { ClearHtmlMessage(txtHTMLMsg); }
void frmEVC::cmdHTMLBackColour_Click() { ChooseHtmlBackColour(CMDialog1, txtHTMLMsg); }

// ------------------------------------------------------------------ creating the page

void frmEVC::cmdMakeHTML_Click()
{
    // busy lives until the handler ends, so both buttons stay off through the dialog and the
    // writing.
    const ButtonsOffWhileBusy busy({cmdMakeHTML, cmdEVCExit});
    EVC_ReadPrintOptions();

    // The codes name the file; a code never carries a folder into the name.
    CMDialog1->FileName = vb::CleanNamePart(ClassCode) + u'_' + vb::CleanNamePart(CurrentSetShortCode) +
                          QStringLiteral(".htm");
    CMDialog1->DialogTitle = QStringLiteral("Tessolin Class Report - HTML");
    CMDialog1->DefaultExt = QStringLiteral("htm");
    CMDialog1->Filter = QStringLiteral("HTML File (*.htm)|*.htm");
    // The dialog asks before overwriting and accepts only a folder that exists.
    CMDialog1->Flags = vb::cdlOFNOverwritePrompt | vb::cdlOFNPathMustExist;
    // The folder of the class page last saved, else the class folder.
    CMDialog1->InitDir = HtmlSaveFolder(HtmlFolderOf(HtmlClassPagePath));
    // Cancelling returns before anything is written or saved.
    if (!Chosen(*CMDialog1, &vb::CommonDialog::ShowSave))
        return;

    // The settings are saved also when the page could not be written.
    HtmlClassPagePath = CMDialog1->FileName;
    // An empty file name skips the writing, but the settings below are still saved.
    if (!HtmlClassPagePath.isEmpty())
        EVC_HTML_Report();
    UserConfigChanged = 1;
    SaveHtmlReportSettings(CurrentSetShortCode);
}

} // namespace QZ07_98
