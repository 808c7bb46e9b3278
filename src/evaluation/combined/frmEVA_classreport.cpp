// The combined evaluation window's Class Report view: the options of the printed combined class
// report, kept in the teacher's settings between runs, the page estimate, and the print command
// that prints the report in groups of mark-set columns, 50 students a page, every page a print job
// of its own. The view's second tab, the class page in HTML, is in frmEVA_classhtml.cpp.
#include "evaluation/combined/frmEVA.h"
#include "ui/busy_buttons.h"
#include "ui/control_helpers.h"

#include "core/calc/across_sets.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "ui/print_choice.h"
#include "core/markset_tables.h"
#include "core/page_footer.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "platform/application.h"
#include "platform/printer.h"
#include "platform/printing_picture.h"
#include "platform/runtime.h"

#include <QStyle>
#include <algorithm>
#include <cmath>

namespace QZ07_98 {

namespace {

// Rows of students on one printed page; the page estimate and the print loop both divide the class
// by it.
constexpr int StudentsPerPage = 50;

// Only the vbChecked state counts as on; every other value of the box reads as off.
bool Checked(const vb::CheckBox *box) { return box->Value() == vb::vbChecked; }

void SetChecked(vb::CheckBox *box, bool on) { box->SetValue(on ? vb::vbChecked : vb::vbUnchecked); }

// Closes the page with the footer and sends it as a print job of its own.
void ClosePage()
{
    PrintPageFooter(0);
    vb::Printer().EndDoc();
}

} // namespace

void frmEVA::BuildClassReportView()
{
    // Panel 6 of the window holds this view; the Printed Report tab is laid out here and the
    // second tab page goes to BuildHtmlTab at the end.
    QWidget *panel = p3deva(6);
    lblHTMLReport = vb::NewLabel(panel, QStringLiteral("lblHTMLReport"), QStringLiteral("CLASS REPORT"), 240, 120,
                                 3000, 285);
    vb::SetFontBold(lblHTMLReport, true);
    tabEVAC_HC = new vb::TabControl(panel, QStringLiteral("tabEVAC_HC"), 2);
    tabEVAC_HC->SetTabCaption(0, QStringLiteral("Printed Report"));
    tabEVAC_HC->SetTabCaption(1, QStringLiteral("HTML Report"));
    vb::Move(tabEVAC_HC, 240, 480, 11175, 5280);
    connect(tabEVAC_HC, &vb::TabControl::Click, this, vb::Guarded([this] { tabEVAC_HC_Click(); }));

    QWidget *page = tabEVAC_HC->Page(0);
    f3dEVAHC_Class = new vb::Frame(page, QStringLiteral("f3dEVAHC_Class"),
                                   QStringLiteral("Include with the Summary Report"));
    vb::Move(f3dEVAHC_Class, 240, 480, 5400, 2820);
    chkEVACHC_Overall = NewCheck(f3dEVAHC_Class, "chkEVACHC_Overall", QStringLiteral("Combined Mark "), 240, 300, 4920);
    chkEVAHC_Rank = NewCheck(f3dEVAHC_Class, "chkEVAHC_Rank",
                             QStringLiteral("Rank Order  (Combined Mark must be checked.)"), 240, 600, 4920);
    chkEVACHC_OverallAvg = NewCheck(f3dEVAHC_Class, "chkEVACHC_OverallAvg", QStringLiteral("with Class Avg/Median"), 240,
                                    900, 4920);
    chkEVACHC_Avg = NewCheck(f3dEVAHC_Class, "chkEVACHC_Avg", QStringLiteral("'Mark Set' Class Average"), 240, 1200, 4920);
    chkEVACHC_Age = NewCheck(f3dEVAHC_Class, "chkEVACHC_Age",
                             QStringLiteral("Age  (May be included with 'Modal' Report.)"), 240, 1500, 4920);
    // Rank and Class Avg/Median are made at the common left edge and then moved in, so they sit
    // indented under Combined Mark, the option they depend on.
    vb::Move(chkEVAHC_Rank, 600, 600, 4560, 285);
    vb::Move(chkEVACHC_OverallAvg, 600, 900, 4560, 285);
    Label4 = vb::NewLabel(f3dEVAHC_Class, QStringLiteral("Label4"), QStringLiteral("Note:"), 240, 2040, 600, 255);
    vb::SetFontBold(Label4, true);
    Label3 = vb::NewLabel(f3dEVAHC_Class, QStringLiteral("Label3"),
                          QStringLiteral("Rank, Class Avg/Median and Mark Set Averages are not included if the format "
                                         "selected is Mode."),
                          840, 2040, 4440, 720);
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(chkEVACHC_Overall, &QAbstractButton::clicked, this, vb::Guarded([this] { chkEVACHC_Overall_Click(); }));
    // These four boxes only mark the settings changed; Combined Mark has its own handler because
    // it also drives Rank and Class Avg/Median.
    for (vb::CheckBox *box : {chkEVAHC_Rank, chkEVACHC_OverallAvg, chkEVACHC_Avg, chkEVACHC_Age})
        connect(box, &QAbstractButton::clicked, this, vb::Guarded([this] { chkEVAHC_Option_Click(); }));

    f3dEVAC_type = new vb::Frame(page, QStringLiteral("f3dEVAC_type"), QStringLiteral("Report Results as"));
    vb::Move(f3dEVAC_type, 5880, 480, 2880, 1620);
    const char *const formats[] = {"Percent", "ABC", "Mode"};
    for (int i = 0; i <= 2; ++i) {
        // Each button joins the control array under index i, and the lambda captures i so the
        // handler learns which format was clicked: 0 Percent, 1 ABC, 2 Mode.
        auto *o = optEVA_HCFormat.Add(i, new vb::OptionButton(f3dEVAC_type, QString(), QString::fromLatin1(formats[i])));
        vb::Move(o, 240, 300 + i * 270, 2400, 270);
        connect(o, &QAbstractButton::clicked, this, vb::Guarded([this, i] { optEVA_HCFormat_Click(i); }));
    }
    // Opens the Adjust Results panel on the chosen format's results.
    cmdClassOVR = vb::NewButton(f3dEVAC_type, QStringLiteral("cmdClassOVR"), QStringLiteral("Adjust Results"), 240,
                                1140, 2400, 360);
    connect(cmdClassOVR, &vb::CommandButton::Click, this, &frmEVA::cmdClassOVR_Click);

    p3dEVCHCAllUsing = new vb::Frame(page, QStringLiteral("p3dEVCHCAllUsing"), QStringLiteral("Print using "));
    vb::Move(p3dEVCHCAllUsing, 5880, 2220, 5040, 1440);
    const char *const using_[] = {"Real Name", "Code Name", "Student Number", "Real Name and Student Number"};
    for (int i = 0; i <= 3; ++i) {
        auto *o = optEVAHCUsing.Add(i, new vb::OptionButton(p3dEVCHCAllUsing, QString(),
                                                            QString::fromLatin1(using_[i])));
        vb::Move(o, 240, 300 + i * 270, 4560, 270);
        connect(o, &QAbstractButton::clicked, this, vb::Guarded([this, i] { optEVAHCUsing_Click(i); }));
    }

    cmdEVAHC_Print = vb::NewButton(page, QStringLiteral("cmdEVAHC_Print"), QStringLiteral("&Print Class Report"), 240,
                                   3720, 2880, 450);
    vb::SetFontBold(cmdEVAHC_Print, true);
    connect(cmdEVAHC_Print, &vb::CommandButton::Click, this, &frmEVA::cmdEVAHC_Print_Click);
    lblEVAHC1Pages = vb::NewLabel(page, QStringLiteral("lblEVAHC1Pages"), QStringLiteral("pages"), 3240, 3810, 1800,
                                  285);
    // The printing icon starts hidden and is shown only while the print command runs.
    imgEVCHCIcon = new vb::Image(page, QStringLiteral("imgEVCHCIcon"));
    vb::Move(imgEVCHCIcon, 5160, 3690, 480, 480);
    imgEVCHCIcon->SetPicture(vb::PrintingPicture(vb::Px(480)));
    imgEVCHCIcon->hide();

    BuildHtmlTab(tabEVAC_HC->Page(1));
}

// ------------------------------------------------------------------ the options

void frmEVA::ApplyClassReportOptions()
{
    // Slots of the stored options: 0 Combined Mark, 1 Rank, 2 mark-set averages, 3 the name
    // option, 4 Age, 5 the number column, 7 Class Avg/Median. Rank is checked and enabled only
    // when Combined Mark is stored on.
    const int16_t *o = CombinedReportOptions;
    if (o[0] == 1) {
        SetChecked(chkEVACHC_Overall, true);
        SetChecked(chkEVAHC_Rank, o[1] == 1);
        chkEVAHC_Rank->setEnabled(true);
    } else {
        SetChecked(chkEVACHC_Overall, false);
        SetChecked(chkEVAHC_Rank, false);
        chkEVAHC_Rank->setEnabled(false);
    }
    if (AverageAgeYears <= 0) {
        // No active student has a birth date.
        SetChecked(chkEVACHC_Age, false);
        chkEVACHC_Age->setEnabled(false);
    } else {
        chkEVACHC_Age->setEnabled(true);
        SetChecked(chkEVACHC_Age, o[4] == 1);
    }
    SetChecked(chkEVACHC_OverallAvg, o[7] == 1);
    SetChecked(chkEVACHC_Avg, o[2] == 1);
    // The stored choice is only shown here: ReportIdentifyMode keeps what the window read while
    // the program runs, and the window's loading selects that option afterwards.
    if (o[5] == 3) {
        // A stored number column of 3 means Real Name and Student Number, so Age is cleared as
        // optEVAHCUsing_Click does.
        optEVAHCUsing(3)->SetValue(true);
        SetChecked(chkEVACHC_Age, false);
    } else {
        // An out-of-range stored name option still selects a button, e.g. 7 selects Student Number
        // (2) and -1 selects Real Name (0).
        optEVAHCUsing(std::clamp<int16_t>(o[3], 0, 2))->SetValue(true);
    }

    // The page's attendance columns need the attendance of every mark set in one file.
    if (!(AttendanceLoaded > 0 && OneAttendanceFile == 1)) {
        SetChecked(chkHTML_Attend, false);
        chkHTML_Attend->setEnabled(false);
    } else {
        chkHTML_Attend->setEnabled(true);
    }
}

void frmEVA::ReadClassReportOptions()
{
    // Copies the boxes into the Summary values and then into CombinedReportOptions, in the slot
    // layout ApplyClassReportOptions reads back.
    SummaryRankOrder = Checked(chkEVAHC_Rank) ? 1 : 0;
    SummaryCombinedMark = Checked(chkEVACHC_Overall) ? 1 : 0;
    SummaryClassAvgMedian = Checked(chkEVACHC_OverallAvg) ? 1 : 0;
    SummarySetAverages = Checked(chkEVACHC_Avg) ? 1 : 0;
    SummaryAge = Checked(chkEVACHC_Age) ? 1 : 0;
    // Stays -1 when no name option is selected; ReportIdentifyMode then keeps its value and the
    // number column becomes 0.
    int chosen = -1;
    optEVAHCUsing.ForEach([&chosen](int i, vb::OptionButton *o) {
        if (o->Value())
            chosen = i;
    });
    if (chosen >= 0)
        ReportIdentifyMode = int16_t(chosen);
    // Real Name and Student Number is stored as name option 0 plus number column 3, e.g. o[3] = 0
    // and o[5] = 3, which ApplyClassReportOptions turns back into option 3.
    if (chosen == 3) {
        ReportIdentifyMode = 0;
        SummaryNumberColumn = 3;
    } else {
        SummaryNumberColumn = 0;
    }
    // Slot 6 is not written here and keeps whatever it held.
    int16_t *o = CombinedReportOptions;
    o[0] = SummaryCombinedMark;
    o[1] = SummaryRankOrder;
    o[2] = SummarySetAverages;
    o[3] = ReportIdentifyMode;
    o[4] = SummaryAge;
    o[5] = SummaryNumberColumn;
    o[7] = SummaryClassAvgMedian;
}

void frmEVA::chkEVACHC_Overall_Click()
{
    // Keeps Rank usable only with Combined Mark: checking Combined Mark also turns Class
    // Avg/Median on, and unchecking it clears both and disables Rank.
    if (Checked(chkEVACHC_Overall)) {
        chkEVAHC_Rank->setEnabled(true);
        SetChecked(chkEVACHC_OverallAvg, true);
    } else {
        SetChecked(chkEVAHC_Rank, false);
        chkEVAHC_Rank->setEnabled(false);
        SetChecked(chkEVACHC_OverallAvg, false);
    }
    UserConfigChanged = 1;
}

void frmEVA::chkEVAHC_Option_Click() { UserConfigChanged = 1; }

void frmEVA::optEVAHCUsing_Click(int index)
{
    // Student numbers take the column the ages would use.
    if (index == 3) {
        SetChecked(chkEVACHC_Age, false);
        chkEVACHC_Age->setEnabled(false);
    } else {
        chkEVACHC_Age->setEnabled(true);
    }
    UserConfigChanged = 1;
}

void frmEVA::optEVA_HCFormat_Click(int index)
{
    // The format is held in DisplayFormat, where the print command later treats 2 as Mode.
    DisplayFormat = int16_t(index);
    SyncFormatOptions();
}

void frmEVA::tabEVAC_HC_Click()
{
    // Any tab but the first, the HTML tab, calls ATTRepVis; the printed tab calls ATTRepNotVis.
    if (tabEVAC_HC->Tab() != 0)
        ATTRepVis();
    else
        ATTRepNotVis();
}

// ------------------------------------------------------------------ showing the view

void frmEVA::RefreshClassReportView()
{
    FillHtmlTab();
    // The options are read back before the estimate so the Summary values and stored settings
    // match the boxes shown; the tab handler then runs for the tab currently selected.
    ReadClassReportOptions();
    ShowClassReportPages();
    tabEVAC_HC_Click();
}

// The estimate: every group of mark-set columns takes one page per 50 students.
void frmEVA::ShowClassReportPages()
{
    // CountReportPages sets PageCount, the number of mark-set column groups, with an argument
    // chosen by Combined Mark.
    CountReportPages(Checked(chkEVACHC_Overall) ? 5 : 6);
    const int students = std::max<int>(SetStudentCount, 0);
    // Worked number: 120 students take ceil(120 / 50) = 3 student pages, and with PageCount 2 that
    // is 6 pages; no students still counts one page per group.
    const int pages = std::max(1, (students + StudentsPerPage - 1) / StudentsPerPage) * PageCount;
    QString text = pages <= 1 ? QStringLiteral("1 page") : QString::number(pages) + QStringLiteral(" pages");
    // Past one student page the count is shown as approximate, since the print loop lets a page
    // hold fewer than 50 rows.
    if (students > StudentsPerPage)
        text = QStringLiteral("~ ") + text;
    lblEVAHC1Pages->SetCaption(text);
}

// ------------------------------------------------------------------ the print command

void frmEVA::cmdEVAHC_Print_Click()
{
    const ButtonsOffWhileBusy busy({cmdEVAHC_Print, cmdEVAExit}, imgEVCHCIcon);
    // Declining the printer choice returns before any option or printer state changes.
    if (!m_printerChoice.Confirm())
        return;

    // The current student is put back on both the normal and the failing exit.
    const int16_t keptStudent = CurrentStudentIndex;
    ReadClassReportOptions();
    imgEVCHCIcon->show();
    // Lets the icon paint before printing starts.
    vb::DoEvents();
    if (DisplayFormat == 2) {
        // Class figures and ranks mean nothing for modes; the boxes keep the teacher's choice.
        SummaryClassAvgMedian = 0;
        SummaryRankOrder = 0;
    }

    const int sets = std::max<int>(AcrossSetsCount, 0);
    CountReportPages(SummaryCombinedMark == 1 ? 5 : 6);
    // Every group but the last holds Ceil(sets / groups) sets.
    int step = 0;
    // Worked number: 7 sets in 3 groups leave a remainder, so step is 2 and the groups are sets
    // 1-3, 4-6 and 7; 6 sets in 3 groups give step 1 and sets 1-2, 3-4, 5-6. With PageCount 0 the
    // loop does not run.
    if (PageCount > 0)
        step = sets % PageCount == 0 ? sets / PageCount - 1 : sets / PageCount;
    const int students = std::max<int>(SetStudentCount, 0);

    vb::PrintCommand command(QStringLiteral("Combined Class Report"));
    try {
        int first = 1;
        for (PageNumber = 1; PageNumber <= PageCount; ++PageNumber) {
            vb::DoEvents();
            const int last = std::min(first + step, sets);
            // Reset for every group so each column group prints the class again from its first
            // student.
            PageFirstStudent = 0;
            PageLastStudent = 0;
            // The rows a page holds: 50, or those of a page too short for them.
            int perPage = StudentsPerPage;
            // Each pass is one student page; PageLastStudent is planned at up to 50 rows, and the
            // next page starts after whatever row the summary actually ended on.
            while (PageLastStudent < students) {
                PageFirstStudent = int16_t(PageLastStudent + 1);
                PageLastStudent = int16_t(std::min(PageFirstStudent + StudentsPerPage - 1, students));
                const int16_t window = PageLastStudent;
                EVA_SetupReportPrinter();
                PrintCombinedHeader();
                PrintMarkSetList(int16_t(first), int16_t(last));
                PrintClassSummary(int16_t(first), int16_t(last), PageFirstStudent, PageLastStudent);
                // PrintClassSummary ended the page before the planned last row; the smallest such
                // count becomes the room used for the distribution check.
                if (PageLastStudent < window)
                    perPage = std::min(perPage, PageLastStudent - PageFirstStudent + 1);
                // Student pages before the last are closed now; the last stays open so the
                // distribution can be added to it.
                if (PageLastStudent < students) {
                    ClosePage();
                    continue;
                }
                if (PageNumber == PageCount && SummaryCombinedMark == 1) {
                    // The distribution and its rank list go on a page of their own when the rows
                    // leave too little room.
                    const int lines = (last - first) / 2 + 1 + students / 4 + 1 + (PageLastStudent - PageFirstStudent);
                    if (lines > perPage + 1) {
                        ClosePage();
                        EVA_SetupReportPrinter();
                        PrintCombinedHeader();
                    }
                    PrintDistribution();
                }
            }
            // Every group but the last is closed here; the last group's page, or the distribution
            // page, is closed after the loop.
            if (PageNumber < PageCount) {
                ClosePage();
                first = last + 1;
            }
        }
        ClosePage();
    } catch (...) {
        // The page in hand is thrown away; the window's handler reports the failure.
        vb::Printer().KillDoc();
        CurrentStudentIndex = keptStudent;
        throw;
    }
    CurrentStudentIndex = keptStudent;
}

} // namespace QZ07_98
