// View 7 of the class evaluation window: the options of the class web page, filled from the
// mark set's HTML settings, the count of students left out, and the saving of those settings
// when the window is left. The commands that change the options and write the page come with
// the class web page; until then the view shows the options without letting them change.
#include "evaluation/class/frmEVC.h"
#include "evaluation/frmEVC_parts.h"
#include "evaluation/html_class_list.h"

#include "core/class_tables.h"
#include "core/html_settings.h"
#include "core/markset_tables.h"
#include "core/user_config.h"
#include "platform/runtime.h"


namespace QZ07_98 {

using namespace evc;

namespace {

// The web page command and the handlers of its options are not part of the program yet.
constexpr bool kHtmlBuilt = false;

} // namespace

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
    for (int i = 0; i <= 3; ++i) {
        auto *o = optHTML_HowMany.Add(i, new vb::OptionButton(picHTMLHowMany, QString(), howMany[i]));
        vb::Move(o, (i % 2) * 1740, (i / 2) * 285, 1740, 285);
    }
    NewLabel(fraHTMLOptions, "lblHTMLFormat", QStringLiteral("Format:"), 180, 3210, 1200, 255);
    picHTMLEnt = NewOptionHolder(fraHTMLOptions, "picHTMLEnt", 360, 3480, 3480, 570);
    const QStringList formats = {QStringLiteral("Percent"), QStringLiteral("Actual Mark"), QStringLiteral("ABC"),
                                 QStringLiteral("Mode Levels")};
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

    for (QWidget *w : {static_cast<QWidget *>(fraHTMLOptions), static_cast<QWidget *>(fraHTMLClass),
                       static_cast<QWidget *>(fraHTMLMsg), static_cast<QWidget *>(cmdMakeHTML)})
        w->setEnabled(kHtmlBuilt);
}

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
    chkHTML_Weight->setEnabled(true);
    if (WeightingMethod == 2) {
        HtmlShowWeight = 0;
        chkHTML_Weight->setEnabled(false);
    }
    chkHTML_Weight->SetValue(HtmlShowWeight != 0 ? 1 : 0);
    SelectOption(optHTML_HowMany, std::max<int>(0, HtmlEntriesShown));
    FillHtmlClassList(lstHTMLClass);
    EVC_HTML_CListMessage();
    evcUpdateFormat(1);
}

void frmEVC::EVC_HTML_CListMessage() { ShowHtmlClassListCount(lstHTMLClass, lblHTMLClass1); }

void frmEVC::EVC_SaveHtmlSettings() { SaveHtmlSettingsOnLeaving(CurrentSetShortCode); }

} // namespace QZ07_98
