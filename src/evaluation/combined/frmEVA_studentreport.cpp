// The combined evaluation window's Student Report view: reports of each student over all mark
// sets, printed, by e-mail, for Edline and as HTML. The reports are not produced yet, so the
// view's button stays disabled; the view's controls exist and loading fills them (range lists,
// report title, e-mail choices, HTML file-name fields), so that the stored report settings are
// shown as the teacher left them once the reports come.
#include "evaluation/combined/frmEVA.h"
#include "ui/control_helpers.h"

#include "core/class_tables.h"
#include "core/course_codes.h"
#include "core/loaned_skills.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/stored_passwords.h"
#include "core/user_config.h"
#include "platform/runtime.h"

#include <algorithm>

namespace QZ07_98 {

namespace {

vb::TextBox *NewBox(QWidget *parent, const char *name, int left, int top, int width)
{
    auto *t = new vb::TextBox(parent, QString::fromLatin1(name));
    vb::Move(t, left, top, width, 315);
    return t;
}

// An option of the group at the stored index, option 0 when the index is beyond the group.
void Choose(vb::ControlArray<vb::OptionButton> &group, int index, int top)
{
    group(index >= 0 && index <= top ? index : 0)->SetValue(true);
}

const char *const MonthNames[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                  "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

} // namespace

void frmEVA::BuildStudentReportView()
{
    QWidget *panel = p3deva(4);
    lblEVCHCTitle = vb::NewLabel(panel, QStringLiteral("lblEVCHCTitle"), QStringLiteral("STUDENT REPORT"), 240, 120,
                                 11055, 255);
    vb::SetFontBold(lblEVCHCTitle, true);
    tabEVAHC = new vb::TabControl(panel, QStringLiteral("tabEVAHC"), 4);
    const char *const tabs[] = {"General Options / Print", "Email Report", "Edline", "HTML Report"};
    for (int i = 0; i <= 3; ++i)
        tabEVAHC->SetTabCaption(i, QString::fromLatin1(tabs[i]));
    vb::Move(tabEVAHC, 240, 480, 11175, 5280);

    // General options: range, title, format, what the report includes.
    QWidget *general = tabEVAHC->Page(0);
    fraHCIRange = NewFrame(general, "fraHCIRange", "Range ", 240, 600, 4800, 1800);
    const char *const ranges[] = {"Individual", "Sequential", "Mark Range"};
    for (int i = 0; i <= 2; ++i) {
        auto *o = optHCI_Range.Add(i, new vb::OptionButton(fraHCIRange, QString(), QString::fromLatin1(ranges[i])));
        vb::Move(o, 120, 300 + i * 480, 1320, 285);
    }
    cboHCI_Class = new vb::ComboBox(fraHCIRange, QStringLiteral("cboHCI_Class"), 2);
    vb::Move(cboHCI_Class, 1500, 270, 3000, 315);
    for (int i = 0; i <= 1; ++i) {
        auto *c = cboHCI_Seq.Add(i, new vb::ComboBox(fraHCIRange, QString(), 2));
        vb::Move(c, 1500 + i * 1560, 750, 1500, 315);
    }
    for (int i = 0; i <= 1; ++i) {
        auto *t = txtRange.Add(i, new vb::TextBox(fraHCIRange, QString()));
        vb::Move(t, 1500 + i * 840, 1230, 600, 315);
    }
    fraHCITitle = NewFrame(general, "fraHCITitle", "Report Title", 240, 2520, 4800, 720);
    cboEVAIHCTitle = new vb::ComboBox(fraHCITitle, QStringLiteral("cboEVAIHCTitle"), 0);
    vb::Move(cboEVAIHCTitle, 120, 270, 4440, 315);
    fraHCIFormat = NewFrame(general, "fraHCIFormat", "Report Results as", 240, 3360, 4800, 600);
    const char *const formats[] = {"Percent", "ABC", "Mode "};
    for (int i = 0; i <= 2; ++i) {
        auto *o = optEVAI_HCFormat.Add(i, new vb::OptionButton(fraHCIFormat, QString(),
                                                               QString::fromLatin1(formats[i])));
        vb::Move(o, 120 + i * 1440, 240, 1380, 285);
    }
    fraHCIInclude = NewFrame(general, "fraHCIInclude", "Include with the Report", 5280, 600, 5640, 2400);
    chkHCI_LS = new vb::CheckBox(fraHCIInclude, QStringLiteral("chkHCI_LS"), QStringLiteral("Learning Skills"));
    vb::Move(chkHCI_LS, 120, 300, 3000, 285);
    const char *const comments[] = {"None", "Empty Frame ", "From the file ->"};
    for (int i = 0; i <= 2; ++i) {
        auto *o = optHCI_Comment.Add(i, new vb::OptionButton(fraHCIInclude, QString(),
                                                             QString::fromLatin1(comments[i])));
        vb::Move(o, 120, 780 + i * 300, 1800, 285);
    }
    cboEVAComments = new vb::ComboBox(fraHCIInclude, QStringLiteral("cboEVAComments"), 2);
    vb::Move(cboEVAComments, 1980, 1350, 3000, 315);

    // E-mail.
    QWidget *mail = tabEVAHC->Page(1);
    fraEmailTo = NewFrame(mail, "fraEmailTo", "Send to", 240, 600, 2400, 900);
    const char *const to[] = {"Parents", "Students"};
    for (int i = 0; i <= 1; ++i) {
        auto *o = optEVAI_EmailTo.Add(i, new vb::OptionButton(fraEmailTo, QString(), QString::fromLatin1(to[i])));
        vb::Move(o, 120, 240 + i * 300, 2160, 285);
    }
    fraEmailCC = NewFrame(mail, "fraEmailCC", "Copy to me", 2760, 600, 2400, 1200);
    const char *const cc[] = {"No", "CC", "BCC"};
    for (int i = 0; i <= 2; ++i) {
        auto *o = optEVAEmailCC.Add(i, new vb::OptionButton(fraEmailCC, QString(), QString::fromLatin1(cc[i])));
        vb::Move(o, 120, 240 + i * 300, 2160, 285);
    }
    fraEmailFormat = NewFrame(mail, "fraEmailFormat", "Format:", 5280, 600, 5640, 1200);
    const char *const mailFormats[] = {"HTML", "Text ('Mini')", "Text and HTML as an attachment  (2 separate emails)"};
    for (int i = 0; i <= 2; ++i) {
        auto *o = optEmailFormat.Add(i, new vb::OptionButton(fraEmailFormat, QString(),
                                                             QString::fromLatin1(mailFormats[i])));
        vb::Move(o, 120, 240 + i * 300, 5400, 285);
    }
    lblESMTP_PW = vb::NewLabel(mail, QStringLiteral("lblESMTP_PW"), QStringLiteral("ESMTP Password:"), 240, 2040, 1500,
                               255);
    txtESMTP_EVA_Password = NewBox(mail, "txtESMTP_EVA_Password", 1800, 2010, 2400);
    txtESMTP_EVA_Password->SetPasswordChar(QStringLiteral("*"));
    lblESMTP_PW->hide();
    txtESMTP_EVA_Password->hide();
    chkHCI_EmailCats = new vb::CheckBox(mail, QStringLiteral("chkHCI_EmailCats"), QString());
    vb::Move(chkHCI_EmailCats, 240, 2520, 6000, 285);

    // Edline.
    chkHCI_edlCats = new vb::CheckBox(tabEVAHC->Page(2), QStringLiteral("chkHCI_edlCats"), QString());
    vb::Move(chkHCI_edlCats, 240, 600, 6000, 285);

    // HTML file naming.
    QWidget *html = tabEVAHC->Page(3);
    chkHTML_IndividualCodes = new vb::CheckBox(html, QStringLiteral("chkHTML_IndividualCodes"),
                                               QStringLiteral("Use Individual Course Codes"));
    vb::Move(chkHTML_IndividualCodes, 240, 600, 3600, 285);
    txtHTML_Course = NewBox(html, "txtHTML_Course", 240, 1020, 1800);
    txtHTML_School = NewBox(html, "txtHTML_School", 2160, 1020, 1800);
    txtHTML_File_Sep1 = NewBox(html, "txtHTML_File_Sep1", 4080, 1020, 600);
    txtHTML_File_Sep2 = NewBox(html, "txtHTML_File_Sep2", 4800, 1020, 600);
    cboHTML_FileNameOrder = new vb::ComboBox(html, QStringLiteral("cboHTML_FileNameOrder"), 2);
    vb::Move(cboHTML_FileNameOrder, 240, 1500, 4800, 315);
}

// The view's part of the window's loading: its title, the e-mail choices, the learning-skills
// box, the category-marks captions and the range.
void frmEVA::LoadStudentReportView()
{
    vb::Move(lblEVCHCTitle, 240, 120, 11055, 255);
    lblEVCHCTitle->show();
    Choose(optEVAI_EmailTo, EmailReportTo, 1);
    Choose(optEVAEmailCC, EmailReportCc, 2);
    Choose(optEmailFormat, EmailReportFormat, 2);
    if (EsmtpAuthType > 0) {
        lblESMTP_PW->show();
        txtESMTP_EVA_Password->show();
        txtESMTP_EVA_Password->SetText(EsmtpPassword);
    }
    if (SkillsLoaded == 0)
        LoadLearningSkills();
    if (SkillsLoaded == 0)
        chkHCI_LS->setEnabled(false);
    const QString marks = QStringLiteral("Include ") + vb::LCase(WeightingNames[CategoryWord == 1 ? 1 : 0][0]) +
                          QStringLiteral(" marks within a Mark Set.");
    chkHCI_edlCats->SetCaption(marks);
    chkHCI_EmailCats->SetCaption(marks);
    optHCI_Range(0)->SetValue(true);
}

// The three range lists: one line per list position, one- and two-digit positions lined up.
void frmEVA::FillStudentReportLists()
{
    const int16_t ready = OptionsReady;
    OptionsReady = 0;
    const int students = std::clamp<int>(SetStudentCount, 0, MaxStudents);
    for (int p = 1; p <= students; ++p) {
        const int s = StudentOrder[p];
        const QString line = (p <= 9 ? QStringLiteral("  ") : QString()) + vb::Format(p, QStringLiteral("##")) +
                             QStringLiteral(". ") + StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s];
        cboHCI_Class->AddItem(line);
        cboHCI_Seq(0)->AddItem(line);
        cboHCI_Seq(1)->AddItem(line);
    }
    if (students > 0) {
        cboHCI_Class->SetListIndex(0);
        cboHCI_Seq(0)->SetListIndex(0);
        cboHCI_Seq(1)->SetListIndex(students - 1);
    }
    OptionsReady = ready;
}

// The report title proposals, the mark range and the HTML file-name fields.
void frmEVA::SetUpStudentReportFields()
{
    cboEVAIHCTitle->Clear();
    for (const char *title : {"COMBINED REPORT", "INTERIM REPORT", "AT RISK REPORT", "SPECIAL REPORT", "FINAL REPORT",
                              "QUARTER REPORT", "TERM REPORT", "MID-TERM REPORT", "PROGRESS REPORT", "SEMESTER REPORT",
                              "MONTHLY REPORT"})
        cboEVAIHCTitle->AddItem(QString::fromLatin1(title));
    for (const char *month : MonthNames)
        cboEVAIHCTitle->AddItem(QString::fromLatin1(month) + QStringLiteral(" REPORT"));
    cboEVAIHCTitle->SetText(CombinedReportTitle);
    vb::SetTag(cboEVAIHCTitle, CombinedReportTitle);
    txtRange(0)->SetText(QStringLiteral("0"));
    txtRange(1)->SetText(QStringLiteral("100"));

    // The course code of the file names: the combined report's master course code when there is
    // one (each student's own code is then offered), else the class's import condition or the
    // mark set's course code.
    const QString master = CourseCodes[0];
    if (!master.isEmpty()) {
        HtmlUseIndividualCodes = 1;
        chkHTML_IndividualCodes->SetValue(vb::vbChecked);
        chkHTML_IndividualCodes->setEnabled(true);
        txtHTML_Course->SetText(master);
    } else {
        HtmlUseIndividualCodes = 0;
        chkHTML_IndividualCodes->SetValue(vb::vbUnchecked);
        chkHTML_IndividualCodes->setEnabled(false);
        if (!ImportCondition3.isEmpty())
            txtHTML_Course->SetText(vb::UCase(ImportCondition3));
        else if (MarkSetCourseCode.size() > 1)
            txtHTML_Course->SetText(vb::UCase(MarkSetCourseCode));
    }
    vb::SetBackColor(txtHTML_Course, txtHTML_Course->Text().isEmpty() ? 0x80FFFF : vb::vbWhite);
    txtHTML_School->SetText(HtmlSchoolId);
    txtHTML_File_Sep1->SetText(HtmlFileSep1);
    txtHTML_File_Sep2->SetText(HtmlFileSep2);
    cboHTML_FileNameOrder->Clear();
    for (const char *order : {"Student# + Sep1 + Course", "Course + Sep1 + Student#",
                              "School + Sep1 + Student# + Sep2 + Course", "School + Sep1 + Course + Sep2 + Student#",
                              "Student# + Sep1 + Course + Sep2 + School", "Course + Sep1 + Student# + Sep2 + School",
                              "Student# + Sep1 + School + Sep2 + Course", "Course + Sep1 + School + Sep2 + Student#"})
        cboHTML_FileNameOrder->AddItem(QString::fromLatin1(order));
}

void frmEVA::RefreshStudentReportView()
{
    ATTRepVis();
    OptionsReady = 0;
    lblModeMessage->hide();
    ReadStudentReportOptions();
    evaiScanSettings();
    ShowStudentPageCount();
    optHCI_Range(0)->SetValue(true);
    if (cboHCI_Class->ListCount() > 0) {
        cboHCI_Class->SetListIndex(0);
        cboHCI_Seq(0)->SetListIndex(0);
        cboHCI_Seq(1)->SetListIndex(std::min<int>(SetStudentCount, cboHCI_Seq(1)->ListCount()) - 1);
    }
    OptionsReady = 1;
}

// The stored combined student-report settings and the report's page estimate belong to the
// reports themselves; until they exist there is nothing to show or store.
void frmEVA::ApplyStudentReportOptions() {}

void frmEVA::ReadStudentReportOptions() {}

void frmEVA::evaiScanSettings() {}

void frmEVA::ShowStudentPageCount() {}

} // namespace QZ07_98
