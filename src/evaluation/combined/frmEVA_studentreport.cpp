// The combined evaluation window's Student Report view: what a report of each student over all
// mark sets holds, its title, result format and range of students, the page estimate, the summary
// of the current settings on the e-mail, Edline and HTML tabs, and the checks every output runs
// before it starts. The outputs themselves come with their own commands.
#include "evaluation/combined/frmEVA.h"
#include "evaluation/html_file_naming.h"
#include "ui/control_helpers.h"

#include "core/class_tables.h"
#include "core/course_codes.h"
#include "core/loaned_skills.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/stored_passwords.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/calc/across_sets.h"
#include "core/comment_files.h"
#include "core/comment_tables.h"
#include "core/dates.h"
#include "core/html_settings.h"
#include "core/level_tables.h"
#include "core/shared_values.h"
#include "platform/application.h"
#include "platform/msgbox.h"
#include "platform/printing_picture.h"
#include "platform/runtime.h"

#include <algorithm>

namespace QZ07_98 {

// Class-wide option flags, 1 for on and 0 for off. ReadStudentReportOptions copies them from the
// boxes, and the printing code reads them through frmEVA::. The values here hold only until the
// first read.
int16_t frmEVA::IncludeHomeForm = 1;
int16_t frmEVA::IncludeStudentNumber = 0;
int16_t frmEVA::IncludeBanner = 1;
int16_t frmEVA::IncludeAttendance = 1;
int16_t frmEVA::IncludeOverallMark = 1;
int16_t frmEVA::IncludeClassAverage = 1;
int16_t frmEVA::IncludeComment = 0;
int16_t frmEVA::IncludeVoidelSets = 0;
int16_t frmEVA::IncludeConfirmationRequest = 1;
int16_t frmEVA::CommentFromFile = 1;
int16_t frmEVA::IncludeAge = 0;
int16_t frmEVA::IncludeRank = 0;
int16_t frmEVA::EmailToStudents = 0;
int16_t frmEVA::IncludeCategoryMarks = 0;
int16_t frmEVA::IncludeLearningSkills = 0;
int16_t frmEVA::IncludeCourseCode = 0;
// Page-budget state shared by ShowStudentPageCount and PrintStudentReport. HeadingLines is 6 with
// the banner and 4 without. ClosingLines is the room kept on the last page for comment, tear-off
// and learning skills. LinesUsed is a running count that the later of the two methods leaves
// behind.
int16_t frmEVA::HeadingLines = 6;
int16_t frmEVA::ClosingLines = 0;
int16_t frmEVA::PagesPerStudent = 1;
int16_t frmEVA::LinesUsed = 0;
int16_t frmEVA::StudentPageNumber = 1;
int16_t frmEVA::StudentPageTotal = 1;

namespace {

// Only vbChecked counts as ticked; any other value reads as off.
bool Checked(const vb::CheckBox *box) { return box->Value() == vb::vbChecked; }

// The 0/1 form of a box, as the int16_t option flags and the saved option slots store it.
int16_t Bit(const vb::CheckBox *box) { return Checked(box) ? 1 : 0; }

void SetChecked(vb::CheckBox *box, bool on) { box->SetValue(on ? vb::vbChecked : vb::vbUnchecked); }

QString YesNo(bool yes) { return yes ? QStringLiteral("Yes") : QStringLiteral("No"); }

// Every text box made here is 315 high; only its position and width vary.
vb::TextBox *NewBox(QWidget *parent, const char *name, int left, int top, int width)
{
    auto *t = new vb::TextBox(parent, QString::fromLatin1(name));
    vb::Move(t, left, top, width, 315);
    return t;
}

// An option of the group at the stored index, option 0 when the index is beyond the group.
void Choose(vb::ControlArray<vb::OptionButton> &group, int index, int top)
{
    // An out-of-range stored choice falls back to option 0. For example, a stored CC choice of 5
    // with top 2 ticks "No", and so does -1.
    group(index >= 0 && index <= top ? index : 0)->SetValue(true);
}

// Appended to the title proposals as "<MONTH> REPORT", after the fixed titles, so that a month
// report can be picked.
const char *const ReportMonthNames[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                  "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

} // namespace

// Builds every control of the Student Report view on page 4 of the window's panels. Each handler
// is wrapped in vb::Guarded. The four numbers of each Move are left, top, width and height.
void frmEVA::BuildStudentReportView()
{
    QWidget *panel = p3deva(4);
    lblEVCHCTitle = vb::NewLabel(panel, QStringLiteral("lblEVCHCTitle"), QStringLiteral("STUDENT REPORT"), 240, 120,
                                 11055, 255);
    vb::SetFontBold(lblEVCHCTitle, true);
    // Four tabs, indexes 0 to 3. tabEVAHC_Click refreshes the summary of tab 1 (e-mail), 2
    // (Edline) and 3 (HTML) when it is shown.
    tabEVAHC = new vb::TabControl(panel, QStringLiteral("tabEVAHC"), 4);
    const char *const tabs[] = {"General Options / Print", "Email Report", "Edline", "HTML Report"};
    for (int i = 0; i <= 3; ++i)
        tabEVAHC->SetTabCaption(i, QString::fromLatin1(tabs[i]));
    vb::Move(tabEVAHC, 240, 480, 11175, 5280);
    connect(tabEVAHC, &vb::TabControl::Click, this, vb::Guarded([this] { tabEVAHC_Click(); }));

    // General options: range, title, format, what the report includes.
    QWidget *general = tabEVAHC->Page(0);
    // Range options by index: 0 Individual, 1 Sequential, 2 Mark Range. The print command and
    // evaiScanSettings test these indexes.
    fraHCIRange = NewFrame(general, "fraHCIRange", "Range ", 240, 480, 4800, 1740);
    const char *const ranges[] = {"Individual", "Sequential", "Mark Range"};
    for (int i = 0; i <= 2; ++i) {
        auto *o = optHCI_Range.Add(i, new vb::OptionButton(fraHCIRange, QString(), QString::fromLatin1(ranges[i])));
        vb::Move(o, 120, 330 + i * 480, 1320, 285);
    }
    // Picking a name here makes that student current and selects Individual.
    cboHCI_Class = new vb::ComboBox(fraHCIRange, QStringLiteral("cboHCI_Class"), 2);
    vb::Move(cboHCI_Class, 1500, 300, 3180, 315);
    connect(cboHCI_Class, &vb::ComboBox::Click, this, vb::Guarded([this] { cboHCI_Class_Click(); }));
    lblHCISeqFrom = NewLabel(fraHCIRange, QStringLiteral("lblHCISeqFrom"), QStringLiteral("From"), 1500, 840, 420, 255);
    lblHCISeqTo = NewLabel(fraHCIRange, QStringLiteral("lblHCISeqTo"), QStringLiteral("To"), 3120, 840, 240, 255);
    // Index 0 is the From list and index 1 the To list. Both share cboHCI_Seq_Click, which keeps
    // From at or above To in list order and selects Sequential.
    for (int i = 0; i <= 1; ++i) {
        auto *c = cboHCI_Seq.Add(i, new vb::ComboBox(fraHCIRange, QString(), 2));
        vb::Move(c, i == 0 ? 1920 : 3360, 780, i == 0 ? 1140 : 1320, 315);
        connect(c, &vb::ComboBox::Click, this, vb::Guarded([this] { cboHCI_Seq_Click(); }));
    }
    lblHCIRangeFrom = NewLabel(fraHCIRange, QStringLiteral("lblHCIRangeFrom"), QStringLiteral("from:"), 1500, 1320,
                               480, 255);
    lblHCIRangeTo = NewLabel(fraHCIRange, QStringLiteral("lblHCIRangeTo"), QStringLiteral("to"), 2700, 1320, 300, 255);
    lblHCIRangeTo->SetAlignment(2);
    lblHCIRangePercent = NewLabel(fraHCIRange, QStringLiteral("lblHCIRangePercent"), QStringLiteral("%"), 3720, 1320,
                                  240, 255);
    // Index 0 is the low mark and 1 the high mark. A mouse press selects Mark Range, and losing
    // focus checks the digits and keeps low <= high.
    for (int i = 0; i <= 1; ++i) {
        auto *t = txtRange.Add(i, new vb::TextBox(fraHCIRange, QString()));
        vb::Move(t, i == 0 ? 2040 : 3060, 1260, 600, 315);
        vb::On(t)->enterToTab = true;
        connect(vb::On(t), &vb::ControlEvents::GotFocus, this, vb::Guarded([this, i] { txtRange_GotFocus(i); }));
        connect(vb::On(t), &vb::ControlEvents::LostFocus, this, vb::Guarded([this, i] { txtRange_LostFocus(i); }));
        connect(vb::On(t), &vb::ControlEvents::MouseDown, this, vb::Guarded([this, i] { txtRange_MouseDown(i); }));
    }
    fraHCITitle = NewFrame(general, "fraHCITitle", "Report Title", 240, 2340, 4800, 720);
    // The title is only checked and stored when focus leaves the box, so a typed title has no
    // effect until then.
    cboEVAIHCTitle = new vb::ComboBox(fraHCITitle, QStringLiteral("cboEVAIHCTitle"), 0);
    vb::Move(cboEVAIHCTitle, 120, 270, 4440, 315);
    connect(vb::On(cboEVAIHCTitle), &vb::ControlEvents::LostFocus, this,
            vb::Guarded([this] { cboEVAIHCTitle_LostFocus(); }));
    fraHCIFormat = NewFrame(general, "fraHCIFormat", "Report Results as", 240, 3180, 4800, 600);
    const char *const formats[] = {"Percent", "ABC", "Mode "};
    // The option index becomes DisplayFormat directly: 0 Percent, 1 ABC, 2 Mode. With 2 the print
    // command turns class figures off.
    for (int i = 0; i <= 2; ++i) {
        auto *o = optEVAI_HCFormat.Add(i, new vb::OptionButton(fraHCIFormat, QString(),
                                                               QString::fromLatin1(formats[i])));
        vb::Move(o, 120 + i * 1440, 240, 1380, 285);
        connect(o, &QAbstractButton::clicked, this, vb::Guarded([this, i] { optEVAI_HCFormat_Click(i); }));
    }

    fraHCIName = NewFrame(general, "fraHCIName", " Include with the Student's Name ", 5280, 480, 5640, 900);
    chkHCI_HomeForm = NewCheck(fraHCIName, "chkHCI_HomeForm", QStringLiteral("Home Form"), 120, 270, 2640);
    chkHCI_Number = NewCheck(fraHCIName, "chkHCI_Number", QStringLiteral("Student #"), 2880, 270, 2640);
    chkHCI_CCode = NewCheck(fraHCIName, "chkHCI_CCode", QStringLiteral("Course Code"), 120, 555, 2640);
    chkHCI_Age = NewCheck(fraHCIName, "chkHCI_Age", QStringLiteral("Age"), 2880, 555, 2640);

    fraHCIInclude = NewFrame(general, "fraHCIInclude", "Include with the Report", 5280, 1500, 5640, 2400);
    chkHCI_Banner = NewCheck(fraHCIInclude, "chkHCI_Banner", QStringLiteral("School Banner"), 120, 270, 2640);
    chkHCI_Attend = NewCheck(fraHCIInclude, "chkHCI_Attend", QStringLiteral("Attendance"), 120, 555, 2640);
    chkHCI_Overall = NewCheck(fraHCIInclude, "chkHCI_Overall", QStringLiteral("Overall Mark"), 120, 840, 2640);
    // Rank sits indented under Overall Mark and is enabled only while Overall Mark is ticked.
    chkHCI_Rank = NewCheck(fraHCIInclude, "chkHCI_Rank", QStringLiteral("w/ Rank *"), 480, 1125, 2280);
    chkHCI_Average = NewCheck(fraHCIInclude, "chkHCI_Average", QStringLiteral("Class Average Data *"), 120, 1410,
                              2640);
    chkHCI_Voidel = NewCheck(fraHCIInclude, "chkHCI_Voidel", QStringLiteral("'Voidel' Sets"), 120, 1695, 2640);
    chkHCI_Request = NewCheck(fraHCIInclude, "chkHCI_Request", QStringLiteral("Confirmation Request "), 120, 1980,
                              2640);
    chkHCI_LS = NewCheck(fraHCIInclude, "chkHCI_LS", QStringLiteral("Learning Skills"), 2880, 270, 2640);
    lblHCIComments = NewLabel(fraHCIInclude, QStringLiteral("lblHCIComments"), QStringLiteral("Comments"), 2880, 600,
                              2640, 255);
    vb::SetFontBold(lblHCIComments, true);
    const char *const comments[] = {"None", "Empty Frame ", "From the file ->"};
    // Index 0 None, 1 Empty Frame, 2 From the file. ReadStudentReportOptions turns these into
    // IncludeComment and CommentFromFile, and a click re-runs the page estimate because comments
    // take closing lines.
    for (int i = 0; i <= 2; ++i) {
        auto *o = optHCI_Comment.Add(i, new vb::OptionButton(fraHCIInclude, QString(),
                                                             QString::fromLatin1(comments[i])));
        vb::Move(o, 2880, 870 + i * 285, 2640, 285);
        connect(o, &QAbstractButton::clicked, this, vb::Guarded([this] { StudentOption_Click(true); }));
    }
    cboEVAComments = new vb::ComboBox(fraHCIInclude, QStringLiteral("cboEVAComments"), 2);
    vb::Move(cboEVAComments, 2880, 1740, 2640, 315);
    connect(cboEVAComments, &vb::ComboBox::Click, this, vb::Guarded([this] { cboEVAComments_Click(); }));
    // These boxes only mark the configuration as changed. The group in the next loop also re-runs
    // the page estimate, since the banner, learning skills and request change the heading or
    // closing lines.
    for (vb::CheckBox *box : {chkHCI_Age, chkHCI_Attend, chkHCI_Average, chkHCI_HomeForm, chkHCI_Number, chkHCI_Rank})
        connect(box, &QAbstractButton::clicked, this, vb::Guarded([this] { StudentOption_Click(false); }));
    for (vb::CheckBox *box : {chkHCI_Banner, chkHCI_LS, chkHCI_Voidel, chkHCI_Request})
        connect(box, &QAbstractButton::clicked, this, vb::Guarded([this] { StudentOption_Click(true); }));
    // Overall Mark has its own handler because it also enables or clears the Rank box.
    connect(chkHCI_Overall, &QAbstractButton::clicked, this, vb::Guarded([this] { chkHCI_Overall_Click(); }));
    lblHCIModeNote = NewLabel(general, QStringLiteral("lblHCIModeNote"),
                              QStringLiteral("(* items not included if Mode selected)"), 5280, 3960, 5640, 255);

    // The print command; the estimate beside it says how long each report is.
    cmdHCI_Print = NewButton(general, QStringLiteral("cmdHCI_Print"), QStringLiteral("&Print Student Report"), 240,
                             3960, 2880, 450);
    vb::SetFontBold(cmdHCI_Print, true);
    connect(cmdHCI_Print, &QAbstractButton::clicked, this, vb::Guarded([this] { cmdHCI_Print_Click(); }));
    // Hidden until a print run starts. The print paths show it and call DoEvents so it paints
    // before the first page is built.
    imgEVAIHC = new vb::Image(general, QStringLiteral("imgEVAIHC"));
    vb::Move(imgEVAIHC, 3240, 4350, 480, 480);
    imgEVAIHC->SetPicture(vb::PrintingPicture(vb::Px(480)));
    imgEVAIHC->hide();
    // Filled by ShowStudentPageCount with the pages each student's report takes, as "@ 2 pages".
    lblPageCount = NewLabel(general, QStringLiteral("lblPageCount"), QString(), 3240, 4050, 1800, 255);

    // E-mail.
    QWidget *mail = tabEVAHC->Page(1);
    fraEmailTo = NewFrame(mail, "fraEmailTo", "Send To:", 240, 480, 2400, 900);
    const char *const to[] = {"Parents", "Students"};
    for (int i = 0; i <= 1; ++i) {
        auto *o = optEVAI_EmailTo.Add(i, new vb::OptionButton(fraEmailTo, QString(), QString::fromLatin1(to[i])));
        vb::Move(o, 120, 240 + i * 300, 2160, 285);
    }
    fraEmailCC = NewFrame(mail, "fraEmailCC", "Copy to Me:", 2760, 480, 2400, 1200);
    const char *const cc[] = {"No", "CC", "BCC"};
    for (int i = 0; i <= 2; ++i) {
        auto *o = optEVAEmailCC.Add(i, new vb::OptionButton(fraEmailCC, QString(), QString::fromLatin1(cc[i])));
        vb::Move(o, 120, 240 + i * 300, 2160, 285);
    }
    fraEmailFormat = NewFrame(mail, "fraEmailFormat", "Format:", 5280, 480, 5640, 1200);
    const char *const mailFormats[] = {"HTML", "Text (Summary)", "Text and HTML as an attachment  (2 separate emails)"};
    for (int i = 0; i <= 2; ++i) {
        auto *o = optEmailFormat.Add(i, new vb::OptionButton(fraEmailFormat, QString(),
                                                             QString::fromLatin1(mailFormats[i])));
        vb::Move(o, 120, 240 + i * 300, 5400, 285);
    }
    // Stays hidden unless LoadStudentReportView finds an ESMTP authentication type above 0.
    lblESMTP_PW = vb::NewLabel(mail, QStringLiteral("lblESMTP_PW"), QStringLiteral("ESMTP Password:"), 240, 1860, 1500,
                               255);
    txtESMTP_EVA_Password = NewBox(mail, "txtESMTP_EVA_Password", 1800, 1830, 2400);
    txtESMTP_EVA_Password->SetPasswordChar(QStringLiteral("*"));
    lblESMTP_PW->hide();
    txtESMTP_EVA_Password->hide();
    // Its caption comes from LoadStudentReportView. CategoryMarks_Click keeps it equal to the
    // Edline box of the same meaning.
    chkHCI_EmailCats = new vb::CheckBox(mail, QStringLiteral("chkHCI_EmailCats"), QString());
    vb::Move(chkHCI_EmailCats, 240, 2280, 6000, 285);
    connect(chkHCI_EmailCats, &QAbstractButton::clicked, this,
            vb::Guarded([this] { CategoryMarks_Click(chkHCI_EmailCats); }));
    fraEmailCurrentSettings = NewFrame(mail, "fraEmailCurrentSettings", "Current Settings", 240, 2700, 6000, 1920);
    lblEmailCurrentSettings = NewLabel(fraEmailCurrentSettings, QStringLiteral("lblEmailCurrentSettings"), QString(),
                                       120, 270, 5760, 1560);
    lblEmailCurrentSettings->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cmdEVAI_Email = NewButton(mail, QStringLiteral("cmdEVAI_Email"), QStringLiteral("Send Email Reports"), 6480, 2820,
                              2880, 450);
    vb::SetFontBold(cmdEVAI_Email, true);
    BuildEmailTab(mail);

    // Edline.
    QWidget *edl = tabEVAHC->Page(2);
    chkHCI_edlCats = new vb::CheckBox(edl, QStringLiteral("chkHCI_edlCats"), QString());
    vb::Move(chkHCI_edlCats, 240, 480, 6000, 285);
    connect(chkHCI_edlCats, &QAbstractButton::clicked, this,
            vb::Guarded([this] { CategoryMarks_Click(chkHCI_edlCats); }));
    auto *send = NewFrame(edl, "fraedlSave", "Send Options", 240, 900, 5400, 900);
    const char *const sendCaptions[] = {"Create a file for 'Quick-Sync'", "Directly to 'EDLINE'"};
    for (int i = 0; i <= 1; ++i) {
        auto *o = optedlSave.Add(i, new vb::OptionButton(send, QString(), QString::fromLatin1(sendCaptions[i])));
        vb::Move(o, 120, 270 + i * 270, 5160, 255);
    }
    auto *setup = NewFrame(edl, "fraedlSetup", "Report Setup", 240, 1920, 5400, 1500);
    // Each entry holds a reference to the member pointer, so the loop below stores each new box in
    // txtedlClassID, txtedlFolder or txtedlReportTitle.
    const struct {
        const char *caption;
        vb::TextBox *&box;
        const char *name;
    } fields[] = {{"Class ID Code:", txtedlClassID, "txtedlClassID"},
                  {"Folder Name:", txtedlFolder, "txtedlFolder"},
                  {"Report Title:", txtedlReportTitle, "txtedlReportTitle"}};
    // Rows are 390 apart, and each label sits 30 below its box's top so the texts line up.
    int top = 300;
    for (const auto &f : fields) {
        NewLabel(setup, QString(), QString::fromLatin1(f.caption), 120, top + 30, 1500, 255);
        f.box = NewBox(setup, f.name, 1680, top, 3480);
        top += 390;
    }
    auto *edlSettings = NewFrame(edl, "fraedlCurrentSettings", "Current Settings", 5880, 480, 5040, 1920);
    lbledlCurrentSettings = NewLabel(edlSettings, QStringLiteral("lbledlCurrentSettings"), QString(), 120, 270, 4800,
                                     1560);
    lbledlCurrentSettings->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cmdEVAedl = NewButton(edl, QStringLiteral("cmdEVAedl"), QStringLiteral("Create Edline Report"), 5880, 2580, 2880,
                          450);
    vb::SetFontBold(cmdEVAedl, true);
    ConnectEdlineTab(edl);

    BuildStudentHtmlTab(tabEVAHC->Page(3));
}

// The view's part of the window's loading: its title, the e-mail choices, the learning-skills
// box, the category-marks captions and the range.
void frmEVA::LoadStudentReportView()
{
    // Layout and show the title again, since a print run may have left its caption changed.
    vb::Move(lblEVCHCTitle, 240, 120, 11055, 255);
    lblEVCHCTitle->show();
    Choose(optEVAI_EmailTo, EmailReportTo, 1);
    Choose(optEVAEmailCC, EmailReportCc, 2);
    Choose(optEmailFormat, EmailReportFormat, 2);
    // The password box is shown and filled from the stored password only when the server asks for
    // authentication.
    if (EsmtpAuthType > 0) {
        lblESMTP_PW->show();
        txtESMTP_EVA_Password->show();
        txtESMTP_EVA_Password->SetText(EsmtpPassword);
    }
    // Learning skills are loaded at most once here. The second test runs after that attempt, so
    // the box is disabled only when loading also failed.
    if (SkillsLoaded == 0)
        LoadLearningSkills();
    if (SkillsLoaded == 0)
        chkHCI_LS->setEnabled(false);
    // The group is held to 0 or 1, and its first skill name sits at 13 times the group. For
    // example, group 1 gives SkillNames[13] in the caption.
    const int group = std::clamp<int>(ActiveSkillGroup, 0, 1);
    chkHCI_LS->SetCaption(vb::DataCaption(SkillsTitle + QStringLiteral("  (") + SkillNames[group * 13] + u')'));
    // The category word is chosen by CategoryWord (entry 1 when it is 1, else entry 0) and
    // lowercased. The same caption goes on the e-mail and Edline boxes.
    const QString marks = QStringLiteral("Include ") + vb::LCase(WeightingNames[CategoryWord == 1 ? 1 : 0][0]) +
                          QStringLiteral(" marks within a Mark Set.");
    chkHCI_edlCats->SetCaption(marks);
    chkHCI_EmailCats->SetCaption(marks);
    // The view opens on the Individual range.
    optHCI_Range(0)->SetValue(true);
}

// The three range lists: one line per list position, one- and two-digit positions lined up.
void frmEVA::FillStudentReportLists()
{
    // OptionsReady is cleared so that cboHCI_Seq_Click ignores the clicks raised by filling and
    // selecting. Its earlier value is put back at the end.
    const int16_t ready = OptionsReady;
    OptionsReady = 0;
    const int students = std::clamp<int>(SetStudentCount, 0, MaxStudents);
    for (int p = 1; p <= students; ++p) {
        const int s = StudentOrder[p];
        // Positions 1 to 9 get two leading spaces so their dots line up with two-digit positions:
        // "  7. Last, First" above "12. Last, First".
        const QString line = (p <= 9 ? QStringLiteral("  ") : QString()) + vb::Format(p, QStringLiteral("##")) +
                             QStringLiteral(". ") + StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s];
        cboHCI_Class->AddItem(line);
        cboHCI_Seq(0)->AddItem(line);
        cboHCI_Seq(1)->AddItem(line);
    }
    // By default the first student is chosen, and the sequence covers the whole class, from
    // position 1 to the last.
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
    // The list is cleared first, so calling this again does not repeat the proposals.
    cboEVAIHCTitle->Clear();
    for (const char *title : {"COMBINED REPORT", "INTERIM REPORT", "AT RISK REPORT", "SPECIAL REPORT", "FINAL REPORT",
                              "QUARTER REPORT", "TERM REPORT", "MID-TERM REPORT", "PROGRESS REPORT", "SEMESTER REPORT",
                              "MONTHLY REPORT"})
        cboEVAIHCTitle->AddItem(QString::fromLatin1(title));
    for (const char *month : ReportMonthNames)
        cboEVAIHCTitle->AddItem(QString::fromLatin1(month) + QStringLiteral(" REPORT"));
    // The tag keeps the last accepted title. cboEVAIHCTitle_LostFocus compares against it to tell
    // a real change.
    cboEVAIHCTitle->SetText(CombinedReportTitle);
    vb::SetTag(cboEVAIHCTitle, CombinedReportTitle);
    // The mark range starts as the full 0 to 100.
    txtRange(0)->SetText(QStringLiteral("0"));
    txtRange(1)->SetText(QStringLiteral("100"));

    // The course code of the file names: the combined report's master course code when there is
    // one (each student's own code is then offered), else the class's import condition or the
    // mark set's course code.
    const QString master = CourseCodes[0];
    // An empty master code means no combined course code is set, so one code is used for every
    // file name.
    if (!master.isEmpty()) {
        HtmlUseIndividualCodes = 1;
        chkHTML_IndividualCodes->SetValue(vb::vbChecked);
        chkHTML_IndividualCodes->setEnabled(true);
        txtHTML_Course->SetText(master);
    } else {
        HtmlUseIndividualCodes = 0;
        chkHTML_IndividualCodes->SetValue(vb::vbUnchecked);
        chkHTML_IndividualCodes->setEnabled(false);
        // The import condition wins over the mark set's code. A mark-set code of a single
        // character is not used.
        if (!ImportCondition3.isEmpty())
            txtHTML_Course->SetText(vb::UCase(ImportCondition3));
        else if (MarkSetCourseCode.size() > 1)
            txtHTML_Course->SetText(vb::UCase(MarkSetCourseCode));
    }
    // Called after the text is set, so the colour reflects the code now in the box.
    ColourHtmlCourseBox(txtHTML_Course);
    txtHTML_School->SetText(HtmlSchoolId);
    txtHTML_File_Sep1->SetText(HtmlFileSep1);
    txtHTML_File_Sep2->SetText(HtmlFileSep2);
    cboHTML_FileNameOrder->Clear();
    // The list index of these entries is what HtmlFileNameOrder stores; tabEVAHC_Click selects it
    // when the HTML tab opens.
    for (const char *order : {"Student# + Sep1 + Course", "Course + Sep1 + Student#",
                              "School + Sep1 + Student# + Sep2 + Course", "School + Sep1 + Course + Sep2 + Student#",
                              "Student# + Sep1 + Course + Sep2 + School", "Course + Sep1 + Student# + Sep2 + School",
                              "Student# + Sep1 + School + Sep2 + Course", "Course + Sep1 + School + Sep2 + Student#"})
        cboHTML_FileNameOrder->AddItem(QString::fromLatin1(order));
}

// OptionsReady stays 0 during the refresh so list clicks are ignored. The options are read before
// the summary and the page estimate, which both depend on them.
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
        // Makes list position 1 the current report student, matching the list index just set.
        GetStudentName(1);
        cboHCI_Seq(0)->SetListIndex(0);
        // The To list goes to the last student. The smaller of the class size and the list length
        // keeps the index inside the list.
        cboHCI_Seq(1)->SetListIndex(std::min<int>(SetStudentCount, cboHCI_Seq(1)->ListCount()) - 1);
    }
    OptionsReady = 1;
}

// ------------------------------------------------------------------ the options

void frmEVA::ReadStudentReportOptions()
{
    // Reads every box into its flag, then copies the flags into the saved option slots 0 to 15 in
    // the order ApplyStudentReportOptions expects.
    IncludeHomeForm = Bit(chkHCI_HomeForm);
    IncludeStudentNumber = Bit(chkHCI_Number);
    IncludeBanner = Bit(chkHCI_Banner);
    IncludeAttendance = Bit(chkHCI_Attend);
    IncludeOverallMark = Bit(chkHCI_Overall);
    IncludeClassAverage = Bit(chkHCI_Average);
    IncludeVoidelSets = Bit(chkHCI_Voidel);
    IncludeConfirmationRequest = Bit(chkHCI_Request);
    IncludeAge = Bit(chkHCI_Age);
    IncludeRank = Bit(chkHCI_Rank);
    IncludeLearningSkills = Bit(chkHCI_LS);
    IncludeCourseCode = Bit(chkHCI_CCode);
    // Both Empty Frame and From the file count as including a comment. Only From the file sets
    // CommentFromFile.
    IncludeComment = optHCI_Comment(0)->Value() ? 0 : 1;
    CommentFromFile = IncludeComment == 1 && optHCI_Comment(2)->Value() ? 1 : 0;
    EmailToStudents = optEVAI_EmailTo(1)->Value() ? 1 : 0;
    // Taken from the e-mail box alone; CategoryMarks_Click keeps the Edline box equal to it.
    IncludeCategoryMarks = Bit(chkHCI_EmailCats);

    // Slot layout: 0 home form, 1 number, 2 banner, 3 attendance, 4 overall, 5 class average, 6
    // comment, 7 'Voidel' sets, 8 request, 9 from file, 10 age, 11 rank, 12 to students, 13
    // category marks, 14 learning skills, 15 course code.
    int16_t *o = CombinedStudentReportOptions;
    o[0] = IncludeHomeForm;
    o[1] = IncludeStudentNumber;
    o[2] = IncludeBanner;
    o[3] = IncludeAttendance;
    o[4] = IncludeOverallMark;
    o[5] = IncludeClassAverage;
    o[6] = IncludeComment;
    o[7] = IncludeVoidelSets;
    o[8] = IncludeConfirmationRequest;
    o[9] = CommentFromFile;
    o[10] = IncludeAge;
    o[11] = IncludeRank;
    o[12] = EmailToStudents;
    o[13] = IncludeCategoryMarks;
    o[14] = IncludeLearningSkills;
    o[15] = IncludeCourseCode;
}

// Puts the saved slots back on the boxes, turning off and disabling any option the loaded class
// cannot support.
void frmEVA::ApplyStudentReportOptions()
{
    const int16_t *o = CombinedStudentReportOptions;
    SetChecked(chkHCI_Voidel, o[7] == 1);
    SetChecked(chkHCI_Request, o[8] == 1);
    SetChecked(chkHCI_HomeForm, o[0] == 1);
    SetChecked(chkHCI_Number, o[1] == 1);
    SetChecked(chkHCI_Banner, o[2] == 1);

    // Attendance can be reported only from the one attendance file of the class.
    if (AttendanceLoaded == 1 && OneAttendanceFile == 1) {
        chkHCI_Attend->setEnabled(true);
        SetChecked(chkHCI_Attend, o[3] == 1);
    } else {
        SetChecked(chkHCI_Attend, false);
        chkHCI_Attend->setEnabled(false);
        // The HTML tab's attendance box is cleared and disabled for the same reason.
        SetChecked(chkHTML_Attend, false);
        chkHTML_Attend->setEnabled(false);
    }
    if (AverageAgeYears <= 0) {
        // No active student has a birth date.
        SetChecked(chkHCI_Age, false);
        chkHCI_Age->setEnabled(false);
    } else {
        chkHCI_Age->setEnabled(true);
        SetChecked(chkHCI_Age, o[10] == 1);
    }
    SetChecked(chkHCI_Overall, o[4] == 1);
    SetChecked(chkHCI_Average, o[5] == 1);
    // A saved rank is restored only while Overall Mark is ticked. With o[4] 0 and o[11] 1, Rank
    // ends up cleared and disabled.
    SetChecked(chkHCI_Rank, Checked(chkHCI_Overall) && o[11] == 1);
    chkHCI_Rank->setEnabled(Checked(chkHCI_Overall));
    // Slots 6 and 9 pick the comment option: 6 on and 9 on gives From the file (2), 6 on alone
    // gives Empty Frame (1), and 6 off gives None (0).
    optHCI_Comment(o[6] != 0 ? (o[9] == 1 ? 2 : 1) : 0)->SetValue(true);

    // These only tick: a box whose value is 0 stays as loading left it.
    if (o[13] == 1) {
        SetChecked(chkHCI_EmailCats, true);
        SetChecked(chkHCI_edlCats, true);
    }
    if (o[14] == 1)
        SetChecked(chkHCI_LS, true);
    if (o[15] == 1)
        SetChecked(chkHCI_CCode, true);
}

// Estimates the pages each report takes from the boxes and shows it in lblPageCount.
// PrintStudentReport later repeats this count per student when 'Voidel' sets are left out.
void frmEVA::ShowStudentPageCount()
{
    PagesPerStudent = 1;
    ClosingLines = 0;
    // The flags are read first, so the estimate follows the boxes as they are now.
    ReadStudentReportOptions();
    HeadingLines = IncludeBanner == 1 ? 6 : 4;
    // Closing room: 7 lines for a comment, 7 for the confirmation request and 3 for learning
    // skills. Comment and request together give 14.
    if (IncludeComment > 0)
        ClosingLines = 7;
    if (IncludeConfirmationRequest == 1)
        ClosingLines += 7;
    if (IncludeLearningSkills == 1)
        ClosingLines += 3;

    // Every included set costs its category lines and 3; a page ends when the next set and the
    // closing lines no longer fit after it.
    auto cost = [](int position) {
        // List positions map to set numbers through AcrossSetsIncluded. Both indexes are clamped
        // so an out-of-range count cannot read past the tables.
        const int set = AcrossSetsIncluded[std::clamp(position, 0, MaxMarkSets)];
        return AcrossSetsLastSlot[std::clamp(set, 0, MaxMarkSets)] + 3;
    };
    LinesUsed = HeadingLines;
    // The loop stops at the second-to-last set because each step looks at the next set. With 0 or
    // 1 set it does not run, leaving 1 page. Example with a 50-line page, heading 6, closing 14
    // and sets costing 12: after set 1, 18+12+14=44 fits; after set 2, 30+12+14=56 exceeds 50, so
    // a second page starts and the count goes back to 6.
    const int sets = std::clamp<int>(AcrossSetsCount, 0, MaxMarkSets);
    for (int i = 1; i <= sets - 1; ++i) {
        LinesUsed = int16_t(LinesUsed + cost(i));
        if (LinesUsed + cost(i + 1) + ClosingLines > ReportLinesPerPage) {
            ++PagesPerStudent;
            LinesUsed = HeadingLines;
        }
    }
    // Shows "@ 1 page" or "@ n pages".
    lblPageCount->SetCaption(QStringLiteral("@ ") + (PagesPerStudent == 1 ? QStringLiteral("1 page")
                                                                          : QString::number(PagesPerStudent) +
                                                                                QStringLiteral(" pages")));
}

// Builds the multi-line summary of the current settings in MessageText, which the e-mail, Edline
// and HTML tabs show. The sequence numbers are 1-based list positions.
void frmEVA::evaiScanSettings()
{
    QStringList lines;
    if (optHCI_Range(1)->Value()) {
        lines << QStringLiteral("Range: Sequence (") + QString::number(cboHCI_Seq(0)->ListIndex() + 1) +
                     QStringLiteral(" to ") + QString::number(cboHCI_Seq(1)->ListIndex() + 1) + u')';
    } else if (optHCI_Range(2)->Value()) {
        lines << QStringLiteral("Range: Mark Range (") + txtRange(0)->Text() + QStringLiteral(" to ") +
                     txtRange(1)->Text() + u')';
    } else {
        // The name as the reports name the student, without changing the report student.
        const int16_t student = CurrentStudentIndex;
        const QString name = StudentNameText;
        GetStudentName(int16_t(cboHCI_Class->ListIndex() + 1));
        lines << QStringLiteral("Range: Single - ") + StudentNameText;
        CurrentStudentIndex = student;
        StudentNameText = name;
    }
    // Attendance reads Yes only when attendance is loaded and the box is ticked.
    lines << QStringLiteral("Attendance: ") + YesNo(AttendanceLoaded > 0 && IncludeAttendance == 1);
    QString overall = QStringLiteral("No");
    // DisplayFormat 1 shows the report's level caption, 2 shows Mode, and any other value shows
    // Percent.
    if (IncludeOverallMark != 0) {
        const QString format = DisplayFormat == 1   ? ReportLevelCaption
                               : DisplayFormat == 2 ? QStringLiteral("Mode")
                                                    : QStringLiteral("Percent");
        overall = QStringLiteral("Yes  (") + format + u')';
    }
    lines << QStringLiteral("Overall Result: ") + overall;
    lines << QStringLiteral("Show Rank: ") + YesNo(IncludeRank == 1);
    lines << QStringLiteral("Compare to Class Avg: ") + YesNo(IncludeClassAverage == 1);
    lines << WeightingNames[CategoryWord == 1 ? 1 : 0][0] + QStringLiteral(" Marks: ") +
                 YesNo(IncludeCategoryMarks == 1);
    // An Empty Frame comment reads as No here, since only a comment file puts text in the box.
    lines << QStringLiteral("Comments: ") + (IncludeComment == 1 && CommentFromFile == 1
                                                 ? QStringLiteral("Yes  - ") + cboEVAComments->Text()
                                                 : QStringLiteral("No"));
    // Lines are joined with newline characters for the multi-line labels.
    MessageText = lines.join(u'\n');
}

// Runs before any print. ReplyCode 6 (vbYes) lets printing go on, and the print command stops on
// any other value. A needed comment file is loaded first, then the mark range is checked.
void frmEVA::evaiHC_ScanB4Print()
{
    ReplyCode = 6;
    // Comments are loaded only when needed. The file is named from the base and the comment set,
    // so set 3 gives "<base>.R3", and the title label shows the file while it loads.
    if (IncludeComment == 1 && CommentFromFile == 1 && StudentCommentsLoaded != 1) {
        const QString caption = lblEVCHCTitle->text();
        const QString file = AllSetsFileBase + QStringLiteral(".R") + QString::number(CurrentCommentSet);
        lblEVCHCTitle->SetCaption(QStringLiteral("Loading: ") + file);
        lblEVCHCTitle->repaint();
        LoadStudentComments(file, 1);
        lblEVCHCTitle->SetCaption(caption);
        // When loading fails, comments are turned off on the box and in the estimate. The answer
        // then decides: Yes (6) prints without comments, No (7) stops.
        if (StudentCommentsLoaded != 1) {
            IncludeComment = 0;
            optHCI_Comment(0)->SetValue(true);
            ShowStudentPageCount();
            const QString title = CommentSetTitles[std::clamp<int>(CurrentCommentSet, 0, MaxCommentSets)];
            ReplyCode = int16_t(vb::MsgBox(QStringLiteral("The Comment file, ") + title +
                                               QStringLiteral(", did not load.\n\nPlease click on COMMENTS to select "
                                                              "a valid file.\n\nDo you want to continue without "
                                                              "comments?"),
                                           vb::vbYesNo | vb::vbCritical, QStringLiteral("CAN'T LOAD COMMENTS")));
        }
    }
    // RoundOff widens the range by 0.49 on each side. For example, 70 to 80 becomes 69.51 to
    // 80.49, so marks that round to 70 or 80 are counted.
    if (ReplyCode == 6 && optHCI_Range(2)->Value()) {
        float low = float(vb::Val(txtRange(0)->Text()));
        float high = float(vb::Val(txtRange(1)->Text()));
        if (RoundOff == 1) {
            high += 0.49f;
            low -= 0.49f;
        }
        bool any = false;
        for (int p = 1; p <= std::clamp<int>(SetStudentCount, 0, MaxStudents) && !any; ++p) {
            const int s = StudentOrder[p];
            const float r = AcrossSetsResults.value(s);
            const float c = AcrossSetsClassMeans.value(s);
            // A student counts if it has a class mean or a result and the result lies in the
            // range. The loop stops at the first one found.
            any = (c != 0 || r != 0) && low <= r && r <= high;
        }
        if (!any) {
            vb::MsgBox(QStringLiteral("No students have marks that range from ") +
                           vb::Format(low, QStringLiteral("##0")) + QStringLiteral(" to ") +
                           vb::Format(high, QStringLiteral("##0")) + u'%',
                       vb::vbCritical | vb::vbOKOnly, QStringLiteral("NO REPORTS"));
            // 7 is the vbNo value, so the print command stops after this message.
            ReplyCode = 7;
        }
    }
}

// ------------------------------------------------------------------ reactions of the controls

void frmEVA::StudentOption_Click(bool estimate)
{
    // Any change of these options marks the user configuration for saving. Only options that
    // change page length re-run the estimate.
    UserConfigChanged = 1;
    if (estimate)
        ShowStudentPageCount();
}

void frmEVA::chkHCI_Overall_Click()
{
    UserConfigChanged = 1;
    // Without an overall mark, a rank has nothing to attach to, so Rank is cleared and disabled.
    if (!Checked(chkHCI_Overall)) {
        SetChecked(chkHCI_Rank, false);
        chkHCI_Rank->setEnabled(false);
    } else {
        chkHCI_Rank->setEnabled(true);
    }
}

void frmEVA::optEVAI_HCFormat_Click(int index)
{
    // The option index is stored as the display format, and SyncFormatOptions brings the other
    // format-dependent controls in line.
    DisplayFormat = int16_t(index);
    SyncFormatOptions();
}

void frmEVA::CategoryMarks_Click(vb::CheckBox *clicked)
{
    // Whichever category box was clicked, the other takes the same value. The summary on both the
    // e-mail and Edline tabs is then rebuilt.
    vb::CheckBox *other = clicked == chkHCI_EmailCats ? chkHCI_edlCats : chkHCI_EmailCats;
    other->SetValue(clicked->Value());
    ReadStudentReportOptions();
    evaiScanSettings();
    lblEmailCurrentSettings->SetCaption(MessageText);
    lbledlCurrentSettings->SetCaption(MessageText);
}

void frmEVA::cboEVAComments_Click()
{
    // The list is refilled at every activation; only the teacher's choice changes the set.
    if (OptionsReady != 1 || !cboEVAComments->isEnabled())
        return;
    // With no selection the index is -1, giving set 0, which is ignored. A new set clears
    // StudentCommentsLoaded so evaiHC_ScanB4Print loads that set's file before the next print.
    const int set = cboEVAComments->ListIndex() + 1;
    if (set >= 1 && set != CurrentCommentSet) {
        StudentCommentsLoaded = 0;
        CurrentCommentSet = int16_t(set);
    }
}

void frmEVA::cboEVAIHCTitle_LostFocus()
{
    // ValidateChars reports a bad character through ReplyCode, which is cleared first. A title
    // passes only with allowed characters and 1 to 15 characters after trimming.
    QString title = vb::Trim(cboEVAIHCTitle->Text());
    ReplyCode = 0;
    ValidateChars(title, LowerCaseLetters + UpperCaseLetters + DigitChars + SymbolChars, 1);
    bool ok = ReplyCode == 0;
    if (ok && (title.isEmpty() || title.size() > 15)) {
        vb::MsgBox(QStringLiteral("The title for this report must be from 1 to 15 characters in length."),
                   vb::vbCritical | vb::vbOKOnly, QStringLiteral("COMBINED REPORT TITLE"));
        ok = false;
    }
    // A rejected title is not stored; focus goes back to the box when it can take it.
    if (!ok) {
        if (cboEVAIHCTitle->isVisible())
            cboEVAIHCTitle->setFocus();
        return;
    }
    // The title is kept without its surrounding blanks, so that it stays within 15 characters.
    cboEVAIHCTitle->SetText(title);
    // Only a title different from the last accepted one is stored and marks the configuration
    // changed.
    if (title != vb::TagOf(cboEVAIHCTitle)) {
        CombinedReportTitle = title;
        vb::SetTag(cboEVAIHCTitle, title);
        UserConfigChanged = 1;
    }
}

void frmEVA::cboHCI_Class_Click()
{
    // The chosen list position becomes the report student, and the range switches to Individual.
    GetStudentName(int16_t(cboHCI_Class->ListIndex() + 1));
    optHCI_Range(0)->SetValue(true);
}

void frmEVA::cboHCI_Seq_Click()
{
    // Ignored while lists are being filled or refreshed. If To lies above From, the two swap: From
    // 8 and To 3 become From 3 and To 8. OptionsReady is 0 during the swap so the index changes do
    // not re-enter here.
    if (OptionsReady != 1)
        return;
    if (cboHCI_Seq(1)->ListIndex() < cboHCI_Seq(0)->ListIndex()) {
        OptionsReady = 0;
        const int from = cboHCI_Seq(0)->ListIndex();
        cboHCI_Seq(0)->SetListIndex(cboHCI_Seq(1)->ListIndex());
        cboHCI_Seq(1)->SetListIndex(from);
        OptionsReady = 1;
    }
    // Choosing either end of the sequence selects the Sequential range.
    optHCI_Range(1)->SetValue(true);
}

// Selecting the whole text lets a typed number replace the old one.
void frmEVA::txtRange_GotFocus(int index) { txtRange(index)->selectAll(); }

void frmEVA::txtRange_MouseDown(int) { optHCI_Range(2)->SetValue(true); }

void frmEVA::txtRange_LostFocus(int index)
{
    // Only digits pass, so decimals and minus signs are refused. A refused entry empties the box
    // and, where possible, returns focus to it.
    vb::TextBox *box = txtRange(index);
    QString text = box->Text();
    ReplyCode = 0;
    ValidateChars(text, DigitChars, 1);
    if (ReplyCode > 0) {
        box->SetText(QString());
        if (box->isVisible() && box->isEnabled())
            vb::SetFocus(box);
        return;
    }
    // The digits are rewritten as a whole number, so "007" becomes "7", and the Mark Range option
    // is selected.
    box->SetText(QString::number(vb::Val(text), 'f', 0));
    optHCI_Range(2)->SetValue(true);
    // Keeps low at or below high by swapping. For example, 90 and 60 become 60 and 90.
    if (vb::Val(txtRange(1)->Text()) < vb::Val(txtRange(0)->Text())) {
        const QString low = txtRange(0)->Text();
        txtRange(0)->SetText(txtRange(1)->Text());
        txtRange(1)->SetText(low);
    }
}

// Each tab re-reads the options and rebuilds the settings summary when it is shown, so it reflects
// changes made on the general tab.
void frmEVA::tabEVAHC_Click()
{
    switch (tabEVAHC->Tab()) {
    case 1:
        ReadStudentReportOptions();
        evaiScanSettings();
        lblEmailCurrentSettings->SetCaption(MessageText);
        // The e-mail frame's caption also shows the report title currently in the title box.
        fraEmailCurrentSettings->SetCaption(QStringLiteral("Current Settings: ") + cboEVAIHCTitle->Text());
        break;
    case 2:
        ReadStudentReportOptions();
        evaiScanSettings();
        lbledlCurrentSettings->SetCaption(MessageText);
        // Read once after the window loads: later visits keep what the teacher typed.
        LoadGradeServiceSettings(QStringLiteral("All!"));
        txtedlClassID->SetText(EdlineClassId);
        txtedlFolder->SetText(EdlineFolder);
        // With no stored Edline title, the report title is offered.
        if (EdlineReportTitle.isEmpty())
            EdlineReportTitle = vb::Trim(cboEVAIHCTitle->Text());
        txtedlReportTitle->SetText(EdlineReportTitle);
        // The class ID box is tinted yellow while no class ID is stored.
        vb::SetBackColor(txtedlClassID, EdlineClassId.isEmpty() ? vb::RGB(255, 255, 128) : vb::vbWhite);
        // An EdlineSaveOption of 1 chooses sending directly; any other value chooses the
        // Quick-Sync file.
        optedlSave(EdlineSaveOption == 1 ? 1 : 0)->SetValue(true);
        break;
    case 3:
        // The stored file-name order is selected only when it is a valid list index; the example
        // name is shown afterwards.
        if (HtmlFileNameOrder >= 0 && HtmlFileNameOrder < cboHTML_FileNameOrder->ListCount())
            cboHTML_FileNameOrder->SetListIndex(HtmlFileNameOrder);
        HtmlNaming->ShowExample();
        ReadStudentReportOptions();
        evaiScanSettings();
        lblHTML_CS->SetCaption(MessageText);
        break;
    default:
        break;
    }
}

} // namespace QZ07_98
