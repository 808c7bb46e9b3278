// The print / communicate view of the student evaluation window: the report options on the tabs
// "T&ype and Range", "&General Options" and "&Optional Columns" with the rules that tie them
// together and their reading into the window's copies and the stored tables. The delivery tabs
// are built in frmEVI_print.cpp.
#include "evaluation/student/frmEVI.h"
#include "evaluation/frmEVC_parts.h"

#include "core/calc/calc_results.h"
#include "core/class_tables.h"
#include "core/comment_tables.h"
#include "core/dates.h"
#include "core/loaned_skills.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/window_codes.h"
#include "platform/application.h"
#include "platform/msgbox.h"
#include "platform/printing_picture.h"
#include "platform/runtime.h"

#include <QAbstractButton>

namespace QZ07_98 {

using namespace evc;

namespace {

// Where a report option box sits: on a tab page (2 optional columns) or in one of the frames of
// the first two tabs.
enum BoxHolder { TypeFrame, NameExtras, ContentsFrame, ColumnsTab };

// One row of kBoxes says where a report check box goes. Every box is built with a height of 255 in
// BuildPrintView.
struct BoxPlace {
    // The slot is the box's index in c3dEVIHC, and the same index in StudentReportOptions and
    // EviOpt. The rows cover every slot from 1 to 31 except 25, which is the hidden mirror, and
    // 29, which holds the comment source.
    int slot;
    const char *caption;
    // The holder chooses the parent frame. ColumnsTab places the box on tab page 2 directly.
    BoxHolder holder;
    // The box's left edge, in its holder's coordinates.
    int left;
    // The box's top edge, in its holder's coordinates. Boxes in one column step by 270 or 300.
    int top;
    // The box's width. The wider entries, up to 7080 for Learning Skills, leave room for longer
    // captions, such as the one EVI_ApplyReportOptions sets on slot 30.
    int width;
};

// The captions set at load are given their designed text here.
const BoxPlace kBoxes[] = {
    {3, "Detailed", TypeFrame, 120, 300, 1800},
    {4, "Summary", TypeFrame, 120, 570, 1800},
    {26, "Category Summary (mark only)", TypeFrame, 120, 1110, 3240},
    {12, "Cat Analysis", TypeFrame, 120, 1380, 3240},
    {13, "[Zero!] Entry list. ", TypeFrame, 120, 1650, 3240},
    {1, "Home Form", NameExtras, 120, 300, 2280},
    {2, "Student #", NameExtras, 120, 570, 2280},
    {31, "Course Code", NameExtras, 120, 840, 2280},
    {20, "Age", NameExtras, 120, 1110, 2280},
    {15, "Trends Graph", ContentsFrame, 120, 300, 2400},
    {23, "Modal Analysis Graph", ContentsFrame, 120, 570, 2400},
    {18, "School Banner", ContentsFrame, 120, 840, 2400},
    {19, "Signature section", ContentsFrame, 120, 1110, 2400},
    {21, "with number of 'Zero! entries'.", ContentsFrame, 2640, 1110, 3600},
    {30, "Learning Skills", ContentsFrame, 120, 1380, 7080},
    {14, "Attendance", ColumnsTab, 7740, 2460, 1800},
    {17, "Entry Numbers *", ColumnsTab, 240, 420, 2400},
    {5, "Date *", ColumnsTab, 240, 720, 2400},
    {6, "Term *", ColumnsTab, 240, 1020, 2400},
    {7, "Category *", ColumnsTab, 240, 1320, 2400},
    {8, "Raw Weight *", ColumnsTab, 240, 1620, 2400},
    {9, "Weight (% of Mark Set)", ColumnsTab, 240, 1920, 3600},
    {10, "Actual Mark *", ColumnsTab, 240, 2220, 2400},
    {24, "Marks (%)", ColumnsTab, 3960, 420, 2400},
    {16, "Comparisons to the Class Average", ColumnsTab, 3960, 720, 3600},
    {11, "Grade (ABC)", ColumnsTab, 3960, 1020, 2400},
    {28, "Mode Level *", ColumnsTab, 3960, 1320, 2400},
    {22, "Remarks *", ColumnsTab, 3960, 1620, 2400},
    {27, "Modal Results in Categories", ColumnsTab, 3960, 1920, 6000},
};

// Index 0 is empty because c3dHCHead is filled from 1 to 8, and box i takes caption i. The click
// rules rely on these positions: 1–3 allow at most two, 4 and 5 exclude each other, and 8 needs 6.
const char *const kHeadCaptions[9] = {"",      "Class Average", "Class Median", "Average Age of the Class",
                                      "Grade", "Mode *",        "Mark (%)",     "Number of Missing Entries",
                                      "w/ Rank"};

} // namespace

// The print view is built on panel pnlEVI(3) as one tab control with eight pages. The first three
// tabs are filled here and the rest by BuildDeliveryTabs at the end; the report boxes come from
// kBoxes, while the range, heading and comment groups are built inline.
void frmEVI::BuildPrintView()
{
    QWidget *panel = pnlEVI(3);
    lblEVIPrint = NewLabel(panel, "lblEVIPrint", QString(), 240, 120, 7095, 255);
    lblPage1 = NewLabel(panel, "lblPage1", QString(), 9480, 120, 1935, 255);
    // The control is created with 8 pages, one for each caption in the list that follows.
    tabEVIPrint = new vb::TabControl(panel, QStringLiteral("tabEVIPrint"), 8);
    vb::Move(tabEVIPrint, 120, 420, 11415, 4440);
    const QStringList tabs = {QStringLiteral("T&ype and Range"), QStringLiteral(" &General Options"),
                              QStringLiteral("&Optional Columns"), QStringLiteral("Email &Report"),
                              QStringLiteral("&SchoolConnects"), QStringLiteral("E&dline"),
                              QStringLiteral("TeacherWeb"), QStringLiteral("&HTML Report")};
    for (int i = 0; i < tabs.size(); ++i)
        tabEVIPrint->SetTabCaption(i, tabs[i]);

    QWidget *type = tabEVIPrint->Page(0);
    QWidget *general = tabEVIPrint->Page(1);
    f3dEVIHCType = new vb::Frame3D(type, QStringLiteral("f3dEVIHCType"), QStringLiteral("Report Type"));
    vb::Move(f3dEVIHCType, 120, 360, 7080, 2220);
    f3dEVIRange = new vb::Frame3D(type, QStringLiteral("f3dEVIRange"), QStringLiteral("Range"));
    vb::Move(f3dEVIRange, 7320, 360, 3960, 4020);
    f3dSIDExtra = new vb::Frame3D(general, QStringLiteral("f3dSIDExtra"), QStringLiteral("With the Name"));
    vb::Move(f3dSIDExtra, 120, 360, 2520, 1500);
    f3dHCOptDetail = new vb::Frame3D(general, QStringLiteral("f3dHCOptDetail"), QStringLiteral("Report Contents"));
    vb::Move(f3dHCOptDetail, 120, 1980, 7380, 1800);
    // Every holder except ColumnsTab returns its frame. ColumnsTab leaves the switch and returns
    // tab page 2.
    const auto holder = [&](BoxHolder h) -> QWidget * {
        switch (h) {
        case TypeFrame: return f3dEVIHCType;
        case NameExtras: return f3dSIDExtra;
        case ContentsFrame: return f3dHCOptDetail;
        case ColumnsTab: break;
        }
        return tabEVIPrint->Page(2);
    };
    // Each box's click is tied to its slot, and the slot is copied into the lambda so that each
    // handler reports its own box.
    for (const BoxPlace &b : kBoxes) {
        auto *box = c3dEVIHC.Add(b.slot, NewCheck(holder(b.holder), "", QString::fromUtf8(b.caption), b.left, b.top,
                                                  b.width, 255));
        const int slot = b.slot;
        connect(box, &QAbstractButton::clicked, this, vb::Guarded([this, slot] { c3dEVIHC_Click(slot); }));
    }
    // Slot 25 is shown as "Mini Report"; its array member only mirrors it.
    chkMiniReport = NewCheck(f3dEVIHCType, "chkMiniReport", QStringLiteral("Mini Report"), 120, 840, 1800, 255);
    connect(chkMiniReport, &QAbstractButton::clicked, this, vb::Guarded([this] { chkMiniReport_Click(); }));
    auto *mirror = c3dEVIHC.Add(25, NewCheck(type, "", QString(), 0, 0, 0, 255));
    mirror->hide();

    NewLabel(f3dEVIHCType, "lblEntries", QStringLiteral("Entries:"), 3480, 300, 900, 255);
    picLastX = NewOptionHolder(f3dEVIHCType, "picLastX", 3360, 570, 3660, 255);
    // The option indexes 0 ALL, 1 Last and 2 First are the 0..2 range that EVI_ReadReportOptions
    // keeps in EviEntryRange.
    AddOptions(optLastX, picLastX, {QStringLiteral("ALL Entries"), QStringLiteral("Last"), QStringLiteral("First")},
               1220, 255);
    for (int i = 0; i <= 2; ++i)
        connect(optLastX(i), &QAbstractButton::clicked, this, vb::Guarded([this, i] { optLastX_Click(i); }));
    txtLastX = new vb::TextBox(f3dEVIHCType, QStringLiteral("txtLastX"));
    vb::Move(txtLastX, 3480, 870, 600, 285);
    lblLastX = NewLabel(f3dEVIHCType, "lblLastX", QStringLiteral("of "), 4140, 900, 1200, 255);
    NewLabel(f3dEVIHCType, "lblSort", QStringLiteral("Sort:"), 3480, 1290, 600, 255);
    cboEVISort = new vb::ComboBox(f3dEVIHCType, QStringLiteral("cboEVISort"), 2);
    vb::Move(cboEVISort, 4080, 1245, 1500, 315);

    // Each range box stands on the row of the option it serves, behind its label; "Single" has
    // none, since it prints the student shown. The sequence's "From:" and "To:" sit under
    // "Sequential", in the options' holder so that they line up with the options.
    picHCOne_Seq = NewOptionHolder(f3dEVIRange, "picHCOne_Seq", 120, 300, 1500, 1995);
    const QStringList range = {QStringLiteral("Single"), QStringLiteral("Sequential  "), QStringLiteral("Marks"),
                               QStringLiteral("Selected ")};
    // The tops are offsets within picHCOne_Seq, which itself sits 300 down the frame. Marks at
    // 1380 lands at 1680 in the frame, beside txtRange at 1665, and Selected at 1740 lands at
    // 2040, level with lstEVISelect. The gap from 300 to 1380 holds the From and To labels.
    const int rangeRow[] = {0, 300, 1380, 1740};
    for (int i = 0; i < range.size(); ++i) {
        auto *o = optHCOne_Seq.Add(i, new vb::OptionButton(picHCOne_Seq, QString(), range[i]));
        vb::Move(o, 0, rangeRow[i], 1500, 255);
        connect(o, &QAbstractButton::clicked, this, vb::Guarded([this, i] { optHCOne_Seq_Click(i); }));
    }
    NewLabel(picHCOne_Seq, "lblSeqFrom", QStringLiteral("From:"), 240, 660, 1200, 255)->SetAlignment(1);
    NewLabel(picHCOne_Seq, "lblSeqTo", QStringLiteral("To:"), 240, 1020, 1200, 255)->SetAlignment(1);
    // Index 0 of each pair is the From control and index 1 the To control. The combos sit 360
    // apart vertically, and the percent boxes sit 840 apart on one row at 2220 and 3060.
    for (int i = 0; i <= 1; ++i) {
        auto *c = cboEVISeq.Add(i, new vb::ComboBox(f3dEVIRange, QString(), 2));
        vb::Move(c, 1680, 930 + i * 360, 2160, 315);
        connect(c, &vb::ComboBox::Click, this, vb::Guarded([this, i] { cboEVISeq_Click(i); }));
        auto *t = txtRange.Add(i, new vb::TextBox(f3dEVIRange, QString()));
        vb::Move(t, 2220 + i * 840, 1665, 540, 285);
    }
    NewLabel(f3dEVIRange, "lblRangeFrom", QStringLiteral("From:"), 1680, 1695, 540, 255);
    NewLabel(f3dEVIRange, "lblRangeTo", QStringLiteral("to"), 2820, 1695, 240, 255);
    NewLabel(f3dEVIRange, "lblRangePercent", QStringLiteral("%"), 3660, 1695, 180, 255);
    lstEVISelect = new vb::ListBox(f3dEVIRange, QStringLiteral("lstEVISelect"), 1);
    QObject::connect(vb::On(lstEVISelect), &vb::ControlEvents::MouseDown, this,
                     vb::Guarded([this] { lstEVISelect_MouseDown(); }));
    vb::Move(lstEVISelect, 1680, 2040, 2160, 1860);

    fraEVIReportTitle = new vb::Frame(type, QStringLiteral("fraEVIReportTitle"), QStringLiteral("Report Title"));
    vb::Move(fraEVIReportTitle, 120, 2760, 3000, 720);
    cboEVIHCTitle = new vb::ComboBox(fraEVIReportTitle, QStringLiteral("cboEVIHCTitle"), 0);
    vb::Move(cboEVIHCTitle, 120, 300, 2760, 315);
    QObject::connect(vb::On(cboEVIHCTitle), &vb::ControlEvents::LostFocus, this,
                     vb::Guarded([this] { cboEVIHCTitle_LostFocus(); }));
    vb::EnterMovesToNextField(cboEVIHCTitle);

    fraHCHead = new vb::Frame(general, QStringLiteral("fraHCHead"), QStringLiteral("Report Heading"));
    vb::Move(fraHCHead, 7620, 360, 3600, 3420);
    // The heading boxes are stacked 255 apart from top 300, so box 8 sits at 2085, just above the
    // Attendance box moved in below.
    for (int i = 1; i <= 8; ++i) {
        auto *box = c3dHCHead.Add(
            i, NewCheck(fraHCHead, "", QString::fromLatin1(kHeadCaptions[i]), 120, 300 + (i - 1) * 255, 3360, 255));
        connect(box, &QAbstractButton::clicked, this, vb::Guarded([this, i] { c3dHCHead_Click(i); }));
    }
    // The Attendance box, first placed on tab page 2 from kBoxes, is reparented into the heading
    // frame. In Qt a reparented widget stays hidden until it is shown again.
    c3dEVIHC(14)->setParent(fraHCHead);
    vb::Move(c3dEVIHC(14), 120, 2355, 1800, 255);
    c3dEVIHC(14)->show();
    cmdOverRide = NewButton(fraHCHead, QStringLiteral("cmdOverRide"), QStringLiteral("Adjust Results"), 120, 2760,
                            1560, 375);
    cmdSetup = NewButton(fraHCHead, QStringLiteral("cmdSetup"), QStringLiteral("Set&up"), 1800, 2760, 1560, 375);
    connect(cmdSetup, &vb::CommandButton::Click, this, &frmEVI::cmdSetup_Click);

    NewLabel(general, "lblComment", QStringLiteral("Comments:"), 2880, 420, 1200, 255);
    picComment = NewOptionHolder(general, "picComment", 2880, 720, 1800, 900);
    const QStringList comment = {QStringLiteral("none"), QStringLiteral("empty frame"), QStringLiteral("from the file -->")};
    for (int i = 0; i < comment.size(); ++i) {
        auto *o = optComment.Add(i, new vb::OptionButton(picComment, QString(), comment[i]));
        vb::Move(o, 0, i * 300, 1800, 255);
        // A comment option click marks the settings changed and redoes the line count, entry fit
        // and page plan. It does not redo the column layout.
        connect(o, &QAbstractButton::clicked, this, vb::Guarded([this] {
                    UserConfigChanged = 1;
                    CountSummaryLines();
                    FitLastEntries();
                    PlanReportPages();
                }));
    }
    cboComments = new vb::ComboBox(general, QStringLiteral("cboComments"), 2);
    vb::Move(cboComments, 4740, 1275, 2700, 315);
    connect(cboComments, &vb::ComboBox::Click, this, &frmEVI::cboComments_Click);

    cmdEVISelectPrinter =
        NewButton(panel, QStringLiteral("cmdEVISelectPrinter"), QStringLiteral("&Select Printer"), 240, 4980, 1800, 495);
    connect(cmdEVISelectPrinter, &vb::CommandButton::Click, this, &frmEVI::cmdEVISelectPrinter_Click);
    lblEVIHC_Who = NewLabel(panel, "lblEVIHC_Who", QStringLiteral("Student Name"), 2160, 5100, 3360, 255);
    vb::SetFontBold(lblEVIHC_Who, true);
    // These delivery buttons share one position and size, so they overlap.
    cmdEVIHC = NewButton(panel, QStringLiteral("cmdEVIHC"), QStringLiteral("P&rint Detailed and Summary Reports"), 5640,
                         4980, 5775, 495);
    connect(cmdEVIHC, &vb::CommandButton::Click, this, &frmEVI::cmdEVIHC_Click);
    cmdTW = NewButton(panel, QStringLiteral("cmdTW"), QStringLiteral("Create TeacherWeb File"), 5640, 4980, 5775, 495);
    cmdSConnects =
        NewButton(panel, QStringLiteral("cmdSConnects"), QStringLiteral("Create SchoolConnects File"), 5640, 4980, 5775, 495);
    cmdEmail = NewButton(panel, QStringLiteral("cmdEmail"), QStringLiteral("Send Email Reports"), 5640, 4980, 5775, 495);
    cmdEdline = NewButton(panel, QStringLiteral("cmdEdline"), QStringLiteral("Create Edline File"), 5640, 4980, 5775, 495);
    cmdHTML_EVI =
        NewButton(panel, QStringLiteral("cmdHTML_EVI"), QStringLiteral("Create HTML Student Reports"), 5640, 4980, 5775, 495);
    imgEVIHCIcon = new vb::Image(panel, QStringLiteral("imgEVIHCIcon"));
    vb::Move(imgEVIHCIcon, 5160, 5040, 360, 360);
    // The icon is hidden here and shown by PrintMiniRun when printing starts.
    imgEVIHCIcon->SetPicture(vb::PrintingPicture(vb::Px(360)));
    imgEVIHCIcon->hide();

    NewLabel(tabEVIPrint->Page(2), "lblAsterisk",
             QStringLiteral("Columns marked with an asterisk (*) apply to Detailed Reports only."), 240, 3840, 10800, 255);
    BuildDeliveryTabs();
}

// ------------------------------------------------------------------ reading and applying

void frmEVI::EVI_ReadReportOptions()
{
    // With no option selected, SelectedOption gives a negative value and the stored range is kept.
    // A stored value outside 0..2 then falls back to 0.
    const int range = SelectedOption(optLastX);
    if (range >= 0)
        EviEntryRange = int16_t(range);
    if (EviEntryRange < 0 || EviEntryRange > 2)
        EviEntryRange = 0;
    StudentReportOptions[0] = EviEntryRange;

    StudentReportOptions[1] = Ticked(c3dEVIHC(1));
    StudentReportOptions[2] = Ticked(c3dEVIHC(2));
    // Home Form adds 1 and Student # adds 2, so EviNameIds is 0, 1, 2 or 3.
    EviNameIds = int16_t(StudentReportOptions[1] + 2 * StudentReportOptions[2]);

    // Slot 29 is skipped because it holds the comment source, stored after the loop. A box's tick
    // can be overruled: Raw Weight is off unless WeightingMethod is 0, Cat Analysis needs the
    // category choice to be All, Attendance needs AttendanceLoaded 1, and Learning Skills needs
    // skills loaded. The box itself keeps its tick.
    for (int slot = 3; slot <= 31; ++slot) {
        if (slot == 29)
            continue;
        int16_t on = slot == 25 ? Ticked(chkMiniReport) : Ticked(c3dEVIHC(slot));
        if (slot == 8 && WeightingMethod != 0)
            on = 0;
        if (slot == 12 && cboEVICat->Text() != All)
            on = 0;
        if (slot == 14 && AttendanceLoaded != 1)
            on = 0;
        if (slot == 30 && SkillsLoaded == 0)
            on = 0;
        StudentReportOptions[slot] = on;
        EviOpt[slot] = on;
    }
    const int comment = SelectedOption(optComment);
    if (comment >= 0)
        EviCommentSource = int16_t(comment);
    StudentReportOptions[29] = EviCommentSource;

    for (int i = 1; i <= 7; ++i)
        StudentReportHeadingOptions[i] = Ticked(c3dHCHead(i));
    // Rank counts only together with Mark (%). If Grade and Mode are both ticked, Mode is dropped
    // from the stored heading.
    StudentReportHeadingOptions[8] = Ticked(c3dHCHead(6)) == 1 && Ticked(c3dHCHead(8)) == 1 ? 1 : 0;
    if (StudentReportHeadingOptions[4] == 1 && StudentReportHeadingOptions[5] == 1)
        StudentReportHeadingOptions[5] = 0;
    for (int i = 1; i <= 8; ++i)
        EviHead[i] = StudentReportHeadingOptions[i];

    // The percent column is shown unless one of three conditions clears it. For example,
    // CalcMethod 2 clears it, as do Mode ticked without Grade or Mark (%), and an unticked Marks
    // (%) column.
    EviShowPercentColumn = 1;
    if (CalcMethod == 1 || CalcMethod == 2)
        EviShowPercentColumn = 0;
    if (EviHead[5] == 1 && EviHead[6] == 0 && EviHead[4] == 0)
        EviShowPercentColumn = 0;
    if (StudentReportOptions[24] == 0)
        EviShowPercentColumn = 0;
}

void frmEVI::EVI_ApplyReportOptions()
{
    // Boxes set here keep their click rules silent: nothing is shown and nothing marked changed.
    m_applying = true;
    for (int slot = 1; slot <= 31; ++slot)
        if (slot != 29)
            c3dEVIHC(slot)->SetValue(StudentReportOptions[slot] == 1 ? 1 : 0);
    chkMiniReport->SetValue(StudentReportOptions[25] == 1 ? 1 : 0);
    const int group = ActiveSkillGroup >= 0 && ActiveSkillGroup <= 1 ? ActiveSkillGroup : 0;
    // Skill group 0 or 1 picks SkillNames[0] or SkillNames[13] for the caption; any other group is
    // treated as 0.
    c3dEVIHC(30)->SetCaption(SkillsTitle + QStringLiteral("  (") + SkillNames[group * 13] + QStringLiteral(")"));
    for (int i = 1; i <= 8; ++i)
        c3dHCHead(i)->SetValue(StudentReportHeadingOptions[i] == 1 ? 1 : 0);
    // Stored options that tick all three of class average, median and age lose the third.
    if (Ticked(c3dHCHead(1)) && Ticked(c3dHCHead(2)) && Ticked(c3dHCHead(3)))
        c3dHCHead(3)->SetValue(0);
    // ClassAverageAge sets AverageAgeYears. When it is zero, both age boxes are cleared and
    // disabled.
    ClassAverageAge(CurrentMarkSet);
    const bool ages = AverageAgeYears != 0;
    for (vb::CheckBox *box : {c3dHCHead(3), c3dEVIHC(20)}) {
        if (!ages)
            box->SetValue(0);
        box->setEnabled(ages);
    }
    if (Ticked(c3dHCHead(6))) {
        c3dHCHead(8)->setEnabled(true);
    } else {
        c3dHCHead(8)->SetValue(0);
        c3dHCHead(8)->setEnabled(false);
    }
    const int range = StudentReportOptions[0];
    SelectOption(optLastX, range >= 0 && range <= 2 ? range : 0);
    EviCommentSource = StudentReportOptions[29] >= 0 && StudentReportOptions[29] <= 2 ? StudentReportOptions[29] : 0;
    SelectOption(optComment, EviCommentSource);
    // A stored Mini report with Single range selected moves the range to Sequential.
    if (optHCOne_Seq(0)->Value() && StudentReportOptions[25] == 1)
        SelectOption(optHCOne_Seq, 1);
    m_applying = false;
}

// ------------------------------------------------------------------ option rules

void frmEVI::c3dEVIHC_Click(int index)
{
    if (m_applying)
        return;
    UserConfigChanged = 1;
    // The rules run at every click, whichever box was clicked. Clearing the signature box clears
    // its Zero! note; ticking Detailed or Summary clears Mini and shows the print button.
    if (!Ticked(c3dEVIHC(19)))
        c3dEVIHC(21)->SetValue(0);
    if (Ticked(c3dEVIHC(3)) || Ticked(c3dEVIHC(4))) {
        chkMiniReport->SetValue(0);
        cmdEVIHC->show();
    }
    // Grade and Mode Level exclude each other: the box clicked stays and the other is cleared. A
    // click on any third box while both are ticked clears Grade.
    if (Ticked(c3dEVIHC(11)) && Ticked(c3dEVIHC(28)))
        c3dEVIHC(index == 11 ? 28 : 11)->SetValue(0);
    CountSummaryLines();
    FitLastEntries();
    PlanReportPages();
    LayOutReportColumns();
    // The clicked box keeps its state; the teacher is told again at every click until it fits.
    if (EviOpt[3] == 1 && ReplyCode > 0)
        vb::MsgBox(QStringLiteral("The number of columns you have selected will not fit the available width in the "
                                  "Detailed Report.\n\nPlease 'uncheck' one or more of the Optional Columns."),
                   vb::vbCritical | vb::vbOKOnly, QStringLiteral("DETAILED REPORT"));
}

// The Zero! entry list fixes its own four columns. Otherwise each column follows its EviOpt slot,
// and Remarks follows slot 22 in both cases.
void frmEVI::LayOutReportColumns(bool incompleteEntries)
{
    DetailColumnFlags flags;
    flags.remarks = EviOpt[22];
    if (incompleteEntries) {
        // The list of Zero! entries has columns of its own: date, term, category and weight.
        flags.date = flags.term = flags.category = flags.weightPercent = 1;
    } else {
        flags.date = EviOpt[5];
        flags.term = EviOpt[6];
        flags.category = EviOpt[7];
        flags.rawWeight = EviOpt[8];
        flags.weightPercent = EviOpt[9];
        flags.actualMark = EviOpt[10];
        flags.markPercent = EviOpt[24];
        flags.compare = EviOpt[16];
        flags.grade = EviOpt[11];
        flags.modeLevel = EviOpt[28];
    }
    ReportColumnChoices choices;
    choices.showWeightFactor = EviShowPercentColumn;
    choices.headMarkPercent = EviHead[6];
    choices.modalInCategories = EviOpt[27];
    choices.numberFormat = EviNumberFormat;
    choices.modeAsPercent = chkModePercent->Value() == 1;
    // EviCategoryList is used from index 1, so this takes the EviCategoryCount categories starting
    // there.
    choices.categories = EviCategoryList.mid(1, EviCategoryCount);
    eviHC_PageSetup(ReportLayout);
    LayoutDetailedColumns(ReportLayout, flags, choices);
}

void frmEVI::c3dHCHead_Click(int index)
{
    if (m_applying)
        return;
    UserConfigChanged = 1;
    if (Ticked(c3dHCHead(index))) {
        // A tick that makes all three of class average, median and age is undone after the
        // message, so at most two stay.
        if (Ticked(c3dHCHead(1)) && Ticked(c3dHCHead(2)) && Ticked(c3dHCHead(3))) {
            vb::MsgBox(QStringLiteral("Sorry! You may not select all three options.\n\nSelect any two of: \n"
                                      "  -> Class Average\n  -> Class Median\n  -> Average Age"),
                       vb::vbCritical | vb::vbOKOnly, QStringLiteral("PLEASE SELECT AGAIN"));
            c3dHCHead(index)->SetValue(0);
        }
        // Grade and Mode exclude each other: the box just ticked stays and the other is cleared.
        if (Ticked(c3dHCHead(4)) && Ticked(c3dHCHead(5)))
            c3dHCHead(index == 4 ? 5 : 4)->SetValue(0);
    }
    if (Ticked(c3dHCHead(6))) {
        c3dHCHead(8)->setEnabled(true);
    } else {
        c3dHCHead(8)->SetValue(0);
        c3dHCHead(8)->setEnabled(false);
    }
    // The heading copies are refreshed at once, so EviHead reflects this click.
    EVI_ReadReportOptions();
}

void frmEVI::chkMiniReport_Click()
{
    UserConfigChanged = 1;
    // Ticking Mini clears Detailed and Summary, the reverse of the rule in c3dEVIHC_Click.
    if (Ticked(chkMiniReport)) {
        c3dEVIHC(3)->SetValue(0);
        c3dEVIHC(4)->SetValue(0);
    }
    EVI_ReadReportOptions();
    PlanReportPages();
}

void frmEVI::cboComments_Click()
{
    // ListIndex counts from 0 and comment sets from 1. No selection (-1) gives 0 and is ignored,
    // as are an empty comment file and the set already in use.
    const int set = cboComments->ListIndex() + 1;
    if (set < 1 || CommentSetCount == 0 || set == CurrentCommentSet)
        return;
    // Choosing another set marks the student comments as not loaded.
    StudentCommentsLoaded = 0;
    CurrentCommentSet = int16_t(set);
}

void frmEVI::cmdSetup_Click()
{
    // The report columns are set from the heading. Mark (%) drives class average, median, trends,
    // marks % and comparisons, and Grade drives the grade column. With Mode ticked the grade
    // column is cleared and the three mode boxes are ticked; for example, Mode on and Grade off
    // gives 11 off and 28, 23 and 27 on.
    const int16_t mark = Ticked(c3dHCHead(6));
    for (vb::CheckBox *box : {c3dHCHead(1), c3dHCHead(2), c3dEVIHC(15), c3dEVIHC(24), c3dEVIHC(16)})
        box->SetValue(mark);
    c3dEVIHC(11)->SetValue(Ticked(c3dHCHead(4)));
    const int16_t mode = Ticked(c3dHCHead(5));
    if (mode == 1)
        c3dEVIHC(11)->SetValue(0);
    for (vb::CheckBox *box : {c3dEVIHC(28), c3dEVIHC(23), c3dEVIHC(27)})
        box->SetValue(mode);
    // The heading takes two of class average, class median and average age.
    if (Ticked(c3dHCHead(1)) && Ticked(c3dHCHead(2)))
        c3dHCHead(3)->SetValue(0);
    CountSummaryLines();
    FitLastEntries();
    PlanReportPages();
    LayOutReportColumns();
}

void frmEVI::cboEVIHCTitle_LostFocus()
{
    // The title is trimmed, checked against the allowed characters, where ReplyCode 0 means it
    // passed, and must be 1 to 15 long. On failure the focus returns to the box; for example, "
    // Term 1 " is kept as "Term 1".
    QString title = vb::Trim(cboEVIHCTitle->Text());
    ValidateChars(title, UpperCaseLetters + LowerCaseLetters + DigitChars + SymbolChars, 1);
    bool ok = ReplyCode == 0;
    if (ok && (title.isEmpty() || title.size() > 15)) {
        vb::MsgBox(QStringLiteral("The title for this report must be from 1 to 15 characters in length."),
                   vb::vbCritical | vb::vbOKOnly, QStringLiteral("STUDENT REPORT TITLE"));
        ok = false;
    }
    if (!ok) {
        cboEVIHCTitle->setFocus();
        return;
    }
    // The reports allow 15 characters: the title is kept without its surrounding blanks.
    cboEVIHCTitle->SetText(title);
    // The Tag holds the last accepted title, so only a real change updates StudentReportTitle and
    // marks the settings changed.
    if (title != cboEVIHCTitle->property("Tag").toString()) {
        StudentReportTitle = title;
        cboEVIHCTitle->setProperty("Tag", title);
        UserConfigChanged = 1;
    }
}

} // namespace QZ07_98
