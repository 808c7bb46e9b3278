// View 5 of the class evaluation window: the options of the printed class report, the copy of
// those options into the teacher's settings and back, the page estimate and the view's title.
#include "evaluation/class/frmEVC.h"
#include "evaluation/frmEVC_parts.h"

#include "core/calc/calc_results.h"
#include "core/level_tables.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/window_codes.h"
#include "platform/printing_picture.h"
#include "platform/runtime.h"

#include <QTimer>
#include <algorithm>
#include <utility>

namespace QZ07_98 {

using namespace evc;

namespace {

// Any nonzero slot ticks the box; for example, 3 ticks it.
void Tick(vb::CheckBox *box, int16_t slot) { box->SetValue(slot != 0 ? 1 : 0); }

// The number a threshold box holds, 0 when it holds none.
int16_t BoxNumber(const vb::TextBox *box)
{
    // The number is rounded half up and clamped to 0..32767. For example, "12.6" gives 13, and
    // "-5" or empty text gives 0.
    return int16_t(vb::Int(std::clamp(vb::Val(box->Text()) + 0.5, 0.0, 32767.0)));
}

// Integer ceiling division for positive b; for example, 23 entries in tens gives 3.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }

} // namespace

// Builds view 5: the report title, a page count, the Print button and three frames of options.
// Print stays disabled until EVC_CountPrintPages finds at least one page.
void frmEVC::BuildPrintView()
{
    QWidget *p = pnlEVC(5);
    lblEVCPrint = NewLabel(p, "lblEVCPrint", QString(), 240, 180, 7800, 255);
    vb::SetFontBold(lblEVCPrint, true);
    lblEVCPgCount = NewLabel(p, "lblEVCPgCount", QStringLiteral("No Pages"), 8160, 180, 1800, 255);
    lblEVCPgCount->SetAlignment(1);
    cmdEVCHC_Print = NewButton(p, QStringLiteral("cmdEVCHC_Print"), QStringLiteral("&Print"), 10080, 120, 1335, 420);
    cmdEVCHC_Print->setEnabled(false);
    connect(cmdEVCHC_Print, &vb::CommandButton::Click, this, &frmEVC::cmdEVCHC_Print_Click);
    imgEVCHCIcon = new vb::Image(p, QStringLiteral("imgEVCHCIcon"));
    vb::Move(imgEVCHCIcon, 9600, 120, 420, 420);
    imgEVCHCIcon->SetPicture(vb::PrintingPicture(vb::Px(420)));
    imgEVCHCIcon->hide();

    // ---- "Type of Report"
    fraSummary = new vb::Frame(p, QStringLiteral("fraSummary"), QStringLiteral("Type of Report"));
    vb::Move(fraSummary, 240, 660, 6720, 4980);
    chkEVCHC_Summary = NewCheck(fraSummary, "chkEVCHC_Summary", QStringLiteral("Summary"), 240, 360, 1800, 255);
    vb::SetFontBold(chkEVCHC_Summary, true);
    NewLabel(fraSummary, "lblHCInclude", QStringLiteral("Include:"), 600, 720, 900, 255);
    chkEVCHC_Rank = NewCheck(fraSummary, "chkEVCHC_Rank", QStringLiteral("Rank"), 1560, 720, 1200, 255);
    chkEVCHC_Missing = NewCheck(fraSummary, "chkEVCHC_Missing", QStringLiteral("Missing"), 2880, 720, 1200, 255);
    chkEVCHC_Attend = NewCheck(fraSummary, "chkEVCHC_Attend", QStringLiteral("Attendance"), 4200, 720, 1500, 255);
    chkEVCHC_Age = NewCheck(fraSummary, "chkEVCHC_Age", QStringLiteral("Age"), 1560, 1020, 1200, 255);
    chkEVCHC_Avg = NewCheck(fraSummary, "chkEVCHC_Avg", QStringLiteral("Class Avg/Med*"), 2880, 1020, 1800, 255);
    chkEVCHC_MarkFile = NewCheck(fraSummary, "chkEVCHC_MarkFile", QStringLiteral("Entries"), 240, 1500, 1800, 255);
    vb::SetFontBold(chkEVCHC_MarkFile, true);
    chkEVCHC_Last10 = NewCheck(fraSummary, "chkEVCHC_Last10", QStringLiteral("Print last 10 of 99"), 600, 1830, 3600, 255);
    chkEVCHC_Low = NewCheck(fraSummary, "chkEVCHC_Low", QStringLiteral("Rank lowest"), 600, 2160, 1440, 255);
    txtEVCHC_Low = new vb::TextBox(fraSummary, QStringLiteral("txtEVCHC_Low"));
    vb::Move(txtEVCHC_Low, 2040, 2130, 480, 285);
    NewLabel(fraSummary, "lblHCLowEntries", QStringLiteral("entries <="), 2580, 2160, 900, 255);
    txtEVCHC_LowPC = new vb::TextBox(fraSummary, QStringLiteral("txtEVCHC_LowPC"));
    vb::Move(txtEVCHC_LowPC, 3480, 2130, 480, 285);
    NewLabel(fraSummary, "lblHCLowPercent", QStringLiteral("%"), 4020, 2160, 240, 255);
    NewLabel(fraSummary, "lblHCPrintAs", QStringLiteral("Print as:"), 600, 2520, 900, 255);
    picHCMFFormat = NewOptionHolder(fraSummary, "picHCMFFormat", 1380, 2490, 5280, 285);
    // Option index 0–3 becomes MarkShowMode through optHCMFFormat_MouseUp.
    AddOptions(optHCMFFormat, picHCMFFormat,
               {QStringLiteral("Percent"), QStringLiteral("Actual Mark"), QStringLiteral("GRADE"),
                QStringLiteral("Mode Level")},
               1320, 285);
    chkEVCHC_CatAnal = NewCheck(fraSummary, "chkEVCHC_CatAnal", QStringLiteral("Category Analysis"), 240, 3000, 3000, 255);
    vb::SetFontBold(chkEVCHC_CatAnal, true);
    chkEVCHC_Levels = NewCheck(fraSummary, "chkEVCHC_Levels", QStringLiteral("Modal Analysis"), 240, 3420, 3000, 255);
    vb::SetFontBold(chkEVCHC_Levels, true);
    NewLabel(fraSummary, "lblHCNote", QStringLiteral("* Note:"), 240, 3960, 720, 255);
    auto *note = NewLabel(fraSummary, "lblHCNoteText",
                          QStringLiteral("The Class Avg/Median setting affects the heading of all reports. However, "
                                         "it is not included if the Overall is reported as Mode."),
                          960, 3960, 5520, 600);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // ---- "Report Results as "
    fraEVCHCFormat = new vb::Frame(p, QStringLiteral("fraEVCHCFormat"), QStringLiteral("Report Results as "));
    vb::Move(fraEVCHCFormat, 7200, 660, 4215, 2520);
    auto *overall = NewOptionHolder(fraEVCHCFormat, "picHCCAFormat", 240, 360, 3780, 285);
    // The option index becomes EvcResultFormat; index 2 is the mode format.
    // EVC_RestorePrintOptions replaces option 1's caption with ReportLevelCaption.
    AddOptions(optHCCAFormat, overall, {QStringLiteral("Percent"), QStringLiteral("ABC"), QStringLiteral("Mode")},
               1260, 285);
    chkEVCHC_Mark = NewCheck(fraEVCHCFormat, "chkEVCHC_Mark", QStringLiteral("Include Overall ABC"), 240, 780, 3780, 255);
    cmdEVC_OVR = NewButton(fraEVCHCFormat, QStringLiteral("cmdEVC_OVR"), QStringLiteral("Adjust Results"), 240, 1140,
                           3000, 360);
    NewLabel(fraEVCHCFormat, "lblHCMarkNote", QStringLiteral(" Note:"), 240, 1680, 600, 255);
    lblHC_Mark = NewLabel(fraEVCHCFormat, "lblHC_Mark", QStringLiteral("The overall is always included in the Summary"),
                          840, 1680, 3240, 600);
    lblHC_Mark->setWordWrap(true);
    lblHC_Mark->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // ---- "Identify Students using"
    fraSID = new vb::Frame(p, QStringLiteral("fraSID"), QStringLiteral("Identify Students using"));
    vb::Move(fraSID, 7200, 3300, 4215, 2340);
    const QStringList ids = {QStringLiteral("Real Name"), QStringLiteral("Code Name"), QStringLiteral("Student Number"),
                             QStringLiteral("Real Name + Student Nº")};
    for (int i = 0; i <= 3; ++i) {
        auto *o = optEVCHCKid.Add(i, new vb::OptionButton(fraSID, QString(), ids[i]));
        vb::Move(o, 240, 360 + i * 330, 3600, 285);
    }
    NewLabel(fraSID, "lblSIDSummary", QStringLiteral("(Summary only)"), 240, 1740, 2400, 255);

    // The handlers run on the mouse's release: a choice made with the keyboard alone runs none.
    for (int i = 0; i <= 3; ++i)
        AfterMouseUp(optEVCHCKid(i), this, [this, i] { optEVCHCKid_MouseUp(i); });
    for (int i = 0; i <= 2; ++i)
        AfterMouseUp(optHCCAFormat(i), this, [this, i] { optHCCAFormat_MouseUp(i); });
    for (int i = 0; i <= 3; ++i)
        AfterMouseUp(optHCMFFormat(i), this, [this, i] { optHCMFFormat_MouseUp(i); });
    // Pairs each checkbox with its handler. Every one of these handlers goes through
    // PrintOptionClicked.
    const std::pair<vb::CheckBox *, void (frmEVC::*)()> boxes[] = {
        {chkEVCHC_Summary, &frmEVC::chkEVCHC_Summary_MouseUp}, {chkEVCHC_MarkFile, &frmEVC::chkEVCHC_MarkFile_MouseUp},
        {chkEVCHC_CatAnal, &frmEVC::chkEVCHC_CatAnal_MouseUp}, {chkEVCHC_Levels, &frmEVC::chkEVCHC_Levels_MouseUp},
        {chkEVCHC_Mark, &frmEVC::chkEVCHC_Mark_MouseUp},       {chkEVCHC_Rank, &frmEVC::chkEVCHC_Rank_MouseUp},
        {chkEVCHC_Missing, &frmEVC::chkEVCHC_Missing_MouseUp}, {chkEVCHC_Attend, &frmEVC::chkEVCHC_Attend_MouseUp},
        {chkEVCHC_Age, &frmEVC::chkEVCHC_Age_MouseUp},         {chkEVCHC_Avg, &frmEVC::chkEVCHC_Avg_MouseUp},
        {chkEVCHC_Last10, &frmEVC::chkEVCHC_Last10_MouseUp},   {chkEVCHC_Low, &frmEVC::chkEVCHC_Low_MouseUp},
    };
    // The member pointer is captured by value, so each lambda keeps its own handler after the
    // loop.
    for (const auto &[box, handler] : boxes)
        AfterMouseUp(box, this, [this, handler = handler] { (this->*handler)(); });

    for (vb::TextBox *box : {txtEVCHC_Low, txtEVCHC_LowPC})
        vb::EnterMovesToNextField(box);
    connect(vb::On(txtEVCHC_Low), &vb::ControlEvents::GotFocus, this, &frmEVC::txtEVCHC_Low_GotFocus);
    connect(vb::On(txtEVCHC_LowPC), &vb::ControlEvents::GotFocus, this, &frmEVC::txtEVCHC_LowPC_GotFocus);
    connect(vb::On(txtEVCHC_Low), &vb::ControlEvents::LostFocus, this, &frmEVC::txtEVCHC_Low_LostFocus);
    connect(vb::On(txtEVCHC_LowPC), &vb::ControlEvents::LostFocus, this, &frmEVC::txtEVCHC_LowPC_LostFocus);
}

// Copies the ticks, identification and thresholds into the report globals, then into the saved
// option slots. Last-ten applies only when more than 10 entries are selected. Attendance needs
// attendance loaded, and age needs an average age above 0. Slots 12 and 13 are left alone.
void frmEVC::EVC_ReadPrintOptions()
{
    IncludeRank = Ticked(chkEVCHC_Rank);
    IncludeOverall = Ticked(chkEVCHC_Mark);
    IncludeMissing = Ticked(chkEVCHC_Missing);
    IncludeEntries = Ticked(chkEVCHC_MarkFile);
    IncludeCategoryAnalysis = Ticked(chkEVCHC_CatAnal);
    IncludeSummary = Ticked(chkEVCHC_Summary);
    IncludeModalAnalysis = Ticked(chkEVCHC_Levels);
    IncludeClassAvgMedian = Ticked(chkEVCHC_Avg);
    RankLowestEntries = Ticked(chkEVCHC_Low);
    LastTenState = SelectedEntryCount > 10 && Ticked(chkEVCHC_Last10) ? 1 : 0;
    IncludeAttendance = Ticked(chkEVCHC_Attend) == 1 && AttendanceLoaded == 1 ? 1 : 0;
    IncludeAge = Ticked(chkEVCHC_Age) == 1 && AverageAgeYears > 0 ? 1 : 0;
    // With no option selected, SelectedOption's −1 becomes 0. Option 3 is stored as identify 0
    // plus IdWithStudentNumber 3. For example, option 2 gives identify 2 and number 0.
    const int id = std::max(0, SelectedOption(optEVCHCKid));
    ClassReportIdentify = id == 3 ? int16_t(0) : int16_t(id);
    IdWithStudentNumber = id == 3 ? int16_t(3) : int16_t(0);
    RankLowCount = BoxNumber(txtEVCHC_Low);
    RankLowPercent = BoxNumber(txtEVCHC_LowPC);

    int16_t *slot = ClassReportPrintOptions;
    slot[0] = IncludeRank;
    slot[1] = IncludeOverall;
    slot[2] = IncludeMissing;
    slot[3] = IncludeEntries;
    slot[4] = IncludeCategoryAnalysis;
    // Slot 5 is written only when more than 10 entries are selected, so a smaller selection keeps
    // the saved last-ten tick.
    if (SelectedEntryCount > 10)
        slot[5] = Ticked(chkEVCHC_Last10);
    slot[6] = IncludeSummary;
    slot[7] = IncludeModalAnalysis;
    slot[8] = IncludeAttendance;
    slot[9] = ClassReportIdentify;
    slot[10] = IncludeAge;
    slot[11] = IdWithStudentNumber;
    slot[14] = IncludeClassAvgMedian;
    slot[15] = RankLowestEntries;
}

// Puts the saved slots back on the controls; slots 9 and 11 choose the identification option.
void frmEVC::EVC_RestorePrintOptions()
{
    const int16_t *slot = ClassReportPrintOptions;
    optHCCAFormat(1)->SetCaption(ReportLevelCaption);
    Tick(chkEVCHC_Rank, slot[0]);
    Tick(chkEVCHC_Mark, slot[1]);
    Tick(chkEVCHC_Missing, slot[2]);
    Tick(chkEVCHC_MarkFile, slot[3]);
    Tick(chkEVCHC_CatAnal, slot[4]);
    Tick(chkEVCHC_Last10, slot[5]);
    Tick(chkEVCHC_Summary, slot[6]);
    Tick(chkEVCHC_Levels, slot[7]);
    Tick(chkEVCHC_Attend, slot[8]);
    Tick(chkEVCHC_Age, slot[10]);
    Tick(chkEVCHC_Avg, slot[14]);
    Tick(chkEVCHC_Low, slot[15]);
    txtEVCHC_Low->SetText(QString::number(RankLowCount));
    txtEVCHC_LowPC->SetText(QString::number(RankLowPercent));
    // The student number takes the age's place on the summary.
    const int id = slot[11] == 3 ? 3 : std::clamp<int>(slot[9], 0, 3);
    SelectOption(optEVCHCKid, id);
    if (id == 3)
        chkEVCHC_Age->SetValue(0);
}

// Counts pages per set of students. Summary and modal analysis take one page each. Entries take
// one page with last-ten, else one per 10 selected entries. Category analysis takes one page per 8
// categories. For example, 1 + 1 + 3 (23 entries) + 2 (9 categories) = 7 pages, and 120 students
// make 3 sets, so 21 pages. For 0 students, (−1)/50 truncates to 0, so there is still one set.
int frmEVC::PrintPageCount(int summary, int modal, int entries, int selectedEntries, int last10,
                           int categoryAnalysis, int categories, int students)
{
    int n = summary + modal;
    if (entries != 0 && selectedEntries > 0)
        n += last10 == 1 ? 1 : CeilDiv(selectedEntries, 10);
    if (categoryAnalysis != 0 && categories > 0)
        n += CeilDiv(categories, 8);
    // One set of pages per 50 students: 50 students still fit on one set.
    return n * std::max(1, (students - 1) / 50 + 1);
}

// The options are read first so the page count uses the current ticks. Category analysis counts
// only when every category is selected.
void frmEVC::EVC_CountPrintPages()
{
    EVC_ReadPrintOptions();
    const int n = PrintPageCount(IncludeSummary, IncludeModalAnalysis, IncludeEntries, SelectedEntryCount,
                                 LastTenState, SelectedCategory == All ? IncludeCategoryAnalysis : 0,
                                 EvcCategoryCount, SetStudentCount);
    QString text = n == 0 ? QStringLiteral("No pages")
                   : n == 1 ? QStringLiteral("1 page")
                            : QString::number(n) + QStringLiteral(" pages");
    // With 50 or more students the count is marked as an estimate.
    if (n > 0 && SetStudentCount >= 50)
        text = QStringLiteral("~ ") + text;
    lblEVCPgCount->SetCaption(text);
    cmdEVCHC_Print->setEnabled(n > 0);
}

// ------------------------------------------------------------------ the panel's handlers

void frmEVC::PrintOptionClicked(vb::CheckBox *section)
{
    // A detail option ticks its section's box, so the detail is printed. For example, Rank ticks
    // Summary and Last 10 ticks Entries.
    if (section)
        section->SetValue(1);
    UserConfigChanged = 1;
    EVC_CountPrintPages();
}

void frmEVC::chkEVCHC_Summary_MouseUp() { PrintOptionClicked(nullptr); }
void frmEVC::chkEVCHC_MarkFile_MouseUp() { PrintOptionClicked(nullptr); }
void frmEVC::chkEVCHC_CatAnal_MouseUp() { PrintOptionClicked(nullptr); }
void frmEVC::chkEVCHC_Levels_MouseUp() { PrintOptionClicked(nullptr); }
void frmEVC::chkEVCHC_Mark_MouseUp() { PrintOptionClicked(nullptr); }
void frmEVC::chkEVCHC_Rank_MouseUp() { PrintOptionClicked(chkEVCHC_Summary); }
void frmEVC::chkEVCHC_Missing_MouseUp() { PrintOptionClicked(chkEVCHC_Summary); }
void frmEVC::chkEVCHC_Attend_MouseUp() { PrintOptionClicked(chkEVCHC_Summary); }
void frmEVC::chkEVCHC_Age_MouseUp() { PrintOptionClicked(chkEVCHC_Summary); }
void frmEVC::chkEVCHC_Avg_MouseUp() { PrintOptionClicked(chkEVCHC_Summary); }
void frmEVC::chkEVCHC_Last10_MouseUp() { PrintOptionClicked(chkEVCHC_MarkFile); }
void frmEVC::chkEVCHC_Low_MouseUp() { PrintOptionClicked(chkEVCHC_MarkFile); }

// The index is unused; the selected option is read from the group. Choosing the combined
// name-and-number option unticks Age.
void frmEVC::optEVCHCKid_MouseUp(int index)
{
    (void)index;
    // The student number takes the age's place on the summary.
    if (SelectedOption(optEVCHCKid) == 3)
        chkEVCHC_Age->SetValue(0);
    UserConfigChanged = 1;
}

void frmEVC::optHCCAFormat_MouseUp(int index)
{
    // Whether or not the format changed, evcUpdateFormat(0) runs.
    if (index != EvcResultFormat)
        EvcResultFormat = int16_t(index);
    evcUpdateFormat(0);
}

void frmEVC::optHCMFFormat_MouseUp(int index)
{
    // Choosing the option already in use does nothing.
    if (index == MarkShowMode)
        return;
    UserConfigChanged = 1;
    chkEVCHC_MarkFile->SetValue(1);
    MarkShowMode = int16_t(index);
    evcUpdateFormat(1);
    EVC_CountPrintPages();
}

// Entering either threshold box selects its text, ticks Rank lowest and Entries, and recounts the
// pages.
void frmEVC::ThresholdGotFocus(vb::TextBox *box)
{
    box->selectAll();
    chkEVCHC_Low->SetValue(1);
    chkEVCHC_MarkFile->SetValue(1);
    EVC_CountPrintPages();
    UserConfigChanged = 1;
}

void frmEVC::ThresholdLostFocus(vb::TextBox *box)
{
    QString text = vb::Trim(box->Text());
    // An emptied box is left as it is. Other text is checked against the digit characters, and a
    // nonzero ReplyCode means it failed.
    if (text.isEmpty())
        return;
    ValidateChars(text, DigitChars, 1);
    // The focus comes back once it has left the box.
    if (ReplyCode != 0)
        QTimer::singleShot(0, box, [box] { box->setFocus(); });
}

void frmEVC::txtEVCHC_Low_GotFocus() { ThresholdGotFocus(txtEVCHC_Low); }
void frmEVC::txtEVCHC_LowPC_GotFocus() { ThresholdGotFocus(txtEVCHC_LowPC); }
void frmEVC::txtEVCHC_Low_LostFocus() { ThresholdLostFocus(txtEVCHC_Low); }

void frmEVC::txtEVCHC_LowPC_LostFocus()
{
    ThresholdLostFocus(txtEVCHC_LowPC);
    // Rank lowest is ticked again on leaving the percent box, whether or not the check passed.
    chkEVCHC_Low->SetValue(1);
}

// The title joins the block heading, term, category word and chosen category.
void frmEVC::EVC_ShowPrintTitle()
{
    lblEVCPrint->SetCaption(QStringLiteral("PRINT - ") + BlockHeading + QStringLiteral(": ") + cboEVCTerm->Text() +
                            QStringLiteral(" - ") + CategoryWordForm(0) + QStringLiteral(": ") + cboEVCCat->Text());
}

} // namespace QZ07_98
