// The combined evaluation window's frame: its controls outside the views, loading and the
// one-time calculation of every mark set at the first activation, the view switch, the
// window-wide options (list-by, result format, Round Off, Mode as %, attendance display), the
// display-name helpers, and the ways out.
#include "evaluation/combined/frmEVA.h"
#include "ui/adjust_results_panel.h"

#include "core/calc/across_sets.h"
#include "core/level_tables.h"
#include "core/class_file.h"
#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/comment_files.h"
#include "core/comment_tables.h"
#include "core/data_module.h"
#include "core/dates.h"
#include "core/html_settings.h"
#include "core/mark_file.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "ui/control_helpers.h"
#include "ui/window_table.h"
#include "platform/application.h"
#include "platform/help.h"
#include "platform/runtime.h"

#include <algorithm>

namespace QZ07_98 {

// CurrentView starts on the Summary view; Form_Load and the end of the first activation both set
// it back to 0.
int16_t frmEVA::CurrentView = 0;
// LastView bounds every loop over the view panels and buttons; Form_Load sets it to 6 again before
// those loops run.
int16_t frmEVA::LastView = 6;
int16_t frmEVA::DisplayFormat = 0;
// This default is what NumberFormatFor gives for Round Off off; Form_Activate replaces it from
// RoundOff on every activation.
QString frmEVA::ResultNumberFormat = QStringLiteral("##0.0");
float frmEVA::CombinedClassAverage = 0;
float frmEVA::CombinedClassMedian = 0;
int16_t frmEVA::CombinedResultCount = 0;
int16_t frmEVA::CurrentStudentIndex = 0;
int16_t frmEVA::PickedStudentPosition = 0;
QString frmEVA::StudentNameText;
int16_t frmEVA::OptionsReady = 0;
int16_t frmEVA::LayoutStale = 0;
int16_t frmEVA::ReportIdentifyMode = 0;
// Form_Load resets the page length to 57 lines at each loading.
int16_t frmEVA::ReportLinesPerPage = 57;
int16_t frmEVA::SummaryColumn = 0;
int16_t frmEVA::SummaryRow = 0;
float frmEVA::TotalSetWeight = 0;
int16_t frmEVA::PieSetCount = 0;
QStringList frmEVA::PieSetCodes;
int16_t frmEVA::WeightAlertShown = 0;
// Starts at 1, the first set's row, because mark sets are counted from 1.
int16_t frmEVA::WeightRow = 1;
int16_t frmEVA::TargetBoxRow = 0;

namespace {

// The window's remembered values start afresh with the data module, as at the program's start:
// a test program that opens the window in one test must not hand its picks to the next.
std::vector<data_module::Kept> KeepRemembered()
{
    using data_module::Keep;
    using W = frmEVA;
    // Each Keep names one remembered static, including those of the view files (MarkSetListRow to
    // UnplacedShownCount); a static left out of this list would keep its value when the data
    // module starts afresh.
    return {Keep(W::CurrentView), Keep(W::LastView), Keep(W::DisplayFormat), Keep(W::ResultNumberFormat),
            Keep(W::CombinedClassAverage), Keep(W::CombinedClassMedian), Keep(W::CombinedResultCount),
            Keep(W::CurrentStudentIndex), Keep(W::PickedStudentPosition), Keep(W::StudentNameText),
            Keep(W::OptionsReady), Keep(W::LayoutStale), Keep(W::ReportIdentifyMode),
            Keep(W::ReportLinesPerPage), Keep(W::SummaryColumn), Keep(W::SummaryRow), Keep(W::TotalSetWeight),
            Keep(W::PieSetCount), Keep(W::PieSetCodes), Keep(W::WeightAlertShown), Keep(W::WeightRow),
            Keep(W::TargetBoxRow), Keep(W::MarkSetListRow), Keep(W::RankedRowStudents),
            Keep(W::SeatingMarkSet), Keep(W::SeatGridSeats), Keep(W::SeatStudents),
            Keep(W::UnplacedListStudents), Keep(W::UnplacedShownCount)};
}

// AddPart runs during static initialisation of this file; the flag only exists to make that call
// happen and is not read.
[[maybe_unused]] const bool RememberedKept = data_module::AddPart(&KeepRemembered);

} // namespace

namespace {

// Captions by view number, 0 to 6, in the same order as p3deva and cmdEVA; "&" marks each button's
// access key.
const char *const ViewCaptions[] = {"S&ummary",       "&Distribution",   "S&eating",    "Set &Weighting",
                                    "&Student Report", "&Modal Analysis", "Class &Report"};

// Only a RoundOff of exactly 1 gives the whole-number format; 0 or any other value gives one
// decimal.
QString NumberFormatFor(int16_t roundOff)
{
    return roundOff == 1 ? QStringLiteral("##0  ") : QStringLiteral("##0.0");
}

// A list position within the order tables.
int Position(int16_t p) { return std::clamp<int>(p, 0, MaxStudents); }

// last name, ", ", first name; shortened to the first name's initial from `limit` characters on.
QString ShortenedName(int student, int limit)
{
    // Example: a 10-character last name and an 8-character first name make 20 characters; at limit
    // 16 the result is the last name, ", ", the initial and "." (14 characters).
    const QString name = StudentLastNames[student] + QStringLiteral(", ") + StudentFirstNames[student];
    // A name of exactly `limit` characters is shortened too, because the test is strictly less
    // than.
    if (name.size() < limit)
        return name;
    // The shortened form can still be longer than `limit` when the last name alone is long;
    // nothing cuts it further.
    return StudentLastNames[student] + QStringLiteral(", ") + vb::Left(StudentFirstNames[student], 1) + u'.';
}

} // namespace

frmEVA::frmEVA() : vb::Form(QStringLiteral("frmEVA"))
{
    // Sets the help page and the place within it that the help system opens for this window.
    vb::SetHelpPlace(this, QStringLiteral("evaluation.html"), QStringLiteral("combined"));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8);
    setFont(font);

    BuildTopPanel();
    // All seven view panels get the same rectangle and exist before any view builder runs;
    // evaControl shows only the current one.
    for (int i = 0; i <= 6; ++i) {
        auto *p = p3deva.Add(i, new vb::Panel3D(this, QString()));
        vb::Move(p, 120, 1620, 11655, 5895);
    }
    BuildSummaryView();
    BuildDistributionView();
    BuildSeatingView();
    BuildWeightingView();
    BuildStudentReportView();
    BuildModalView();
    BuildClassReportView();
    BuildAdjustPanel();

    // Below the views: the view buttons, the ways out and the window-wide options.
    for (int i = 0; i <= 6; ++i) {
        // Button i starts at x = 120 + i * 1290, so button 6 spans 7860 to 9090, left of "< &Back"
        // at 10380.
        auto *b = cmdEVA.Add(i, vb::NewButton(this, QString(), QString::fromLatin1(ViewCaptions[i]),
                                              120 + i * 1290, 7620, 1230, 420));
        // The index is captured by value, so each button switches to its own view.
        connect(b, &vb::CommandButton::Click, this, [this, i] { cmdEVA_Click(i); });
    }
    cmdEVAExit = vb::NewButton(this, QStringLiteral("cmdEVAExit"), QStringLiteral("< &Back"), 10380, 7620, 1395, 420);
    vb::SetFontBold(cmdEVAExit, true);
    cmdEVAComments = vb::NewButton(this, QStringLiteral("cmdEVAComments"), QStringLiteral("&Comments"), 9150, 8220,
                                   1230, 420);
    cmdEVANotes = vb::NewButton(this, QStringLiteral("cmdEVANotes"), QStringLiteral("&Notes"), 10440, 8220, 1335, 420);
    connect(cmdEVAExit, &vb::CommandButton::Click, this, &frmEVA::cmdEVAExit_Click);
    connect(cmdEVAComments, &vb::CommandButton::Click, this, &frmEVA::cmdEVAComments_Click);
    connect(cmdEVANotes, &vb::CommandButton::Click, this, &frmEVA::cmdEVANotes_Click);
    BuildOptionPanel();

    // The loading label lies over the view area and stays hidden until the progress callback of
    // the first activation shows it.
    lblEVALoading = vb::NewLabel(this, QStringLiteral("lblEVALoading"), QStringLiteral("Loading Sets"), 2400, 3900,
                                 7200, 600);
    lblEVALoading->SetAlignment(2);
    vb::SetFontSize(lblEVALoading, 14);
    vb::SetFontBold(lblEVALoading, true);
    lblEVALoading->setAutoFillBackground(true);
    lblEVALoading->setFrameShape(QFrame::Box);
    lblEVALoading->hide();
}

void frmEVA::BuildTopPanel()
{
    p3dEVATop = new vb::Panel3D(this, QStringLiteral("p3dEVATop"));
    vb::Move(p3dEVATop, 120, 120, 11655, 1380);
    p3dEVATop->SetAlignment(0);
    vb::SetFontBold(p3dEVATop, true);
    QWidget *top = p3dEVATop;
    // Entries 3 to 5 start empty; lblMSet(3) and lblMSet(4) are the only bold legend labels and
    // sit beside "SHORT CODE:" and "CLASS AVG:".
    const char *const legend[] = {"The top of each Set column shows:", "SHORT CODE:", "CLASS AVG:", "", "", "",
                                  "CALCULATION METHOD"};
    // The legend explains the two heading lines of a set column by the example of one set: its
    // short code, its class figure and its description.
    const int place[7][4] = {{120, 360, 3480, 255},  {120, 660, 1260, 255},  {120, 960, 1260, 255},
                             {1440, 660, 2160, 255}, {1440, 960, 2160, 255}, {6600, 660, 4900, 255},
                             {6600, 360, 2400, 255}};
    for (int i = 0; i <= 6; ++i) {
        auto *l = lblMSet.Add(i, vb::NewLabel(top, QString(), QString::fromLatin1(legend[i]), place[i][0],
                                              place[i][1], place[i][2], place[i][3]));
        vb::SetFontBold(l, i == 3 || i == 4);
    }
    lblMSet(1)->SetAlignment(1);
    lblMSet(2)->SetAlignment(1);
    lblEVA_CalcMeth = vb::NewLabel(top, QStringLiteral("lblEVA_CalcMeth"), QStringLiteral("---"), 6600, 960, 4900, 255);
    vb::SetFontBold(lblEVA_CalcMeth, true);
    lblEVCAvg100 = vb::NewLabel(top, QStringLiteral("lblEVCAvg100"), QStringLiteral("Average:"), 3720, 960, 1080, 255);
    lblEVCAvg100->SetAlignment(1);
    lblEVCAvg100Val = vb::NewLabel(top, QStringLiteral("lblEVCAvg100Val"), QString(), 4860, 960, 900, 255);
    lblEVCMedian = vb::NewLabel(top, QStringLiteral("lblEVCMedian"), QStringLiteral("Median:"), 3720, 1200, 1080, 255);
    lblEVCMedian->SetAlignment(1);
    lblEVCMedianVal = vb::NewLabel(top, QStringLiteral("lblEVCMedianVal"), QString(), 4860, 1200, 900, 255);
    vb::SetFontBold(lblEVCAvg100Val, true);
    vb::SetFontBold(lblEVCMedianVal, true);
    // evaControl shows this message only on the Summary view while DisplayFormat is 2 (mode).
    lblModeMessage = vb::NewLabel(
        top, QStringLiteral("lblModeMessage"),
        QStringLiteral(" 'Mode' combines all levels in selected Mark Sets and categories within Sets.  Averaging is "
                       "not used."),
        3720, 120, 2775, 705);
    lblModeMessage->setWordWrap(true);
    vb::SetForeColor(lblModeMessage, vb::RGB(0, 0, 192));
    lblModeMessage->hide();
}

void frmEVA::BuildOptionPanel()
{
    p3devaXtra = new vb::Panel3D(this, QStringLiteral("p3devaXtra"));
    vb::Move(p3devaXtra, 120, 8160, 8910, 540);
    QWidget *x = p3devaXtra;
    lblListBy = vb::NewLabel(x, QStringLiteral("lblListBy"), QStringLiteral("Use:"), 120, 150, 420, 255);
    lblListBy->SetAlignment(1);
    cboListBy = new vb::ComboBox(x, QStringLiteral("cboListBy"), 2);
    vb::Move(cboListBy, 600, 90, 1560, 345);
    connect(cboListBy, &vb::ComboBox::Click, this, &frmEVA::cboListBy_Click);
    chkEVARoff = new vb::CheckBox(x, QStringLiteral("chkEVARoff"), QStringLiteral("Round Off"));
    vb::Move(chkEVARoff, 2340, 120, 1080, 285);
    // MouseUp of the original reads the box's new value: the user's click, after the toggle.
    connect(chkEVARoff, &QAbstractButton::clicked, this, vb::Guarded([this] { chkEVARoff_MouseUp(); }));
    chkEVAModePC = new vb::CheckBox(x, QStringLiteral("chkEVAModePC"), QStringLiteral("Mode as %"));
    vb::Move(chkEVAModePC, 3480, 120, 1140, 285);
    connect(chkEVAModePC, &QAbstractButton::clicked, this, vb::Guarded([this] { chkEVAModePC_MouseUp(); }));
    lblAttendance = vb::NewLabel(x, QStringLiteral("lblAttendance"), QStringLiteral("Attendance:"), 4740, 150, 960, 255);
    lblAttendance->SetAlignment(1);
    // Three attendance choices side by side, 1050 apart; Form_Load captions them from the
    // attendance words, and only ATTRepVis shows them, only when attendance is loaded.
    for (int i = 0; i <= 2; ++i) {
        auto *o = optATTRep.Add(i, new vb::OptionButton(x, QString()));
        vb::Move(o, 5760 + i * 1050, 120, 1020, 285);
        // The handler only stores AttendanceDisplay; nothing is redrawn.
        connect(o, &QAbstractButton::clicked, this, vb::Guarded([this, i] { optATTRep_MouseUp(i); }));
    }
}

// ------------------------------------------------------------------ loading and activation

void frmEVA::Form_Load()
{
    SetFixedSizeTwips(12000, 9000);
    SetCaption(ProgramTitle + QStringLiteral(" - COMBINED REPORT - ") + ClassHeading);
    p3dEVATop->SetCaption(u' ' + ClassHeading);
    // Clearing these flags at each loading means the HTML and Edline settings are not treated as
    // already read.
    HtmlSettingsLoaded = 0;
    EdlineSettingsLoaded = 0;
    // FormReady stays 0 until the first activation finishes, so cboListBy_Click ignores the list
    // being filled below.
    FormReady = 0;
    optEVASeat(0)->SetValue(true);
    lblEVA_CalcMeth->SetCaption(QString());
    // A stored ReportFormat outside 0 to 2 is clamped to the nearest of the three formats.
    DisplayFormat = std::clamp<int16_t>(ReportFormat, 0, 2);

    // The student-report view's title, e-mail options and learning-skills box.
    LoadStudentReportView();

    // The level option of every format group takes the report levels' caption.
    for (auto *group : {&optCAFormat, &optEVADistFormat, &optEVASeatFormat, &optHTMLEntFormat, &optEVA_HCFormat,
                        &optEVAI_HCFormat})
        (*group)(1)->SetCaption(ReportLevelCaption);
    // Only a ShowModeAsPercent of 1 checks the box.
    chkEVAModePC->SetValue(ShowModeAsPercent == 1 ? vb::vbChecked : vb::vbUnchecked);

    // Are part of the student-report view's loading above.
    // The attendance display choice in the words of the attendance codes.
    const QString absent = AbsentDescriptions[0];
    // The first entry of each description table supplies the words, giving captions like
    // "<absent>/<late>", "% <absent>/<late>" and "% <present>/<late>".
    const QString late = LateDescriptions[0];
    optATTRep(0)->SetCaption(absent + u'/' + late);
    optATTRep(1)->SetCaption(QStringLiteral("% ") + absent + u'/' + late);
    optATTRep(2)->SetCaption(QStringLiteral("% ") + PresentTerm + u'/' + late);
    // An out-of-range AttendanceDisplay selects the nearest end option; the stored value itself
    // stays as it is.
    optATTRep(std::clamp<int16_t>(AttendanceDisplay, 0, 2))->SetValue(true);
    // The attendance choices start hidden whatever view is shown.
    ATTRepNotVis();

    tabEVAHC->SetTab(0);
    tabEVAC_HC->SetTab(0);
    // LastView is set before the panel loop and before the button loop at the end, which both
    // depend on it.
    LastView = 6;
    // Every panel returns to the shared rectangle, with no caption, hidden until evaControl shows
    // the current one.
    p3deva.ForEach([](int, vb::Panel3D *p) {
        vb::Move(p, 120, 1620, 11655, 5895);
        p->SetCaption(QString());
        p->hide();
    });
    // Centres the adjust panel across view panel 0: with a width of 11655, x = (11655 - 5895) / 2
    // = 2880.
    vb::Move(pnlEVAOVR, (vb::WidthOf(p3deva(0)) - 5895) / 2, 2040, 5895, 3735);
    pnlEVAOVR->hide();
    ResultsAdjusted = 0;
    // Only the position changes; the label keeps its own width and height.
    vb::Move(lblHTMLReport, 240, 120, vb::WidthOf(lblHTMLReport), vb::HeightOf(lblHTMLReport));
    vb::Move(lblEVASeat, 240, 120, vb::WidthOf(lblEVASeat), vb::HeightOf(lblEVASeat));
    vb::Move(lblSetWt, 240, 120, vb::WidthOf(lblSetWt), vb::HeightOf(lblSetWt));
    vb::SetTop(lblSetWeight, 120);
    vb::Move(lblModeMessage, 3720, 120, 2775, 705);
    lblModeMessage->hide();

    // The class list is that of the whole class while the window is open.
    BuildClassListOrders(0);
    cboHCI_Class->Clear();
    cboHCI_Seq(0)->Clear();
    cboHCI_Seq(1)->Clear();
    CurrentCommentSet = 0;
    ClassAverageAge(0);
    ApplyClassReportOptions();
    ApplyStudentReportOptions();
    FillStudentReportLists();

    cboListBy->Clear();
    for (const char *item : {"Real Name", "Code Name", "Student Number"})
        cboListBy->AddItem(QString::fromLatin1(item));
    // A stored ListByMode outside 0 to 2 leaves no item selected; GetListName then returns
    // WorkText unchanged.
    if (ListByMode >= 0 && ListByMode <= 2)
        cboListBy->SetListIndex(ListByMode);

    // The report title, mark range and HTML file-name fields of the student reports.
    SetUpStudentReportFields();

    // The zero-weight alert may be shown again once in each opening.
    WeightAlertShown = 0;
    CurrentView = 0;
    SummaryColumn = 0;
    SummaryRow = 0;
    MarkSetListRow = 0;
    // "Real Name and Student Number" is held as real names with the number column.
    if (CombinedReportOptions[5] != 3)
        optEVAHCUsing(std::clamp<int16_t>(ReportIdentifyMode, 0, 2))->SetValue(true);
    lstXPlaced->hide();
    lblNotPlaced->hide();
    optEVARanked(0)->SetValue(true);
    txtMarkLow->SetText(QStringLiteral("0"));
    txtMarkHigh->SetText(QStringLiteral("50"));
    ReportLinesPerPage = 57;
    CommentsFileCode = CommentsFileCodeDefault;
    CommentScreenMode = 0;

    // All buttons start enabled; evaControl then disables Seating while SeatingLoaded and
    // OneSeatingPlan are not both 1.
    for (int i = 0; i <= LastView; ++i)
        cmdEVA(i)->setEnabled(true);
}

void frmEVA::Form_Activate()
{
    if (m_printerChoice.BackFromChoice())
        return;
    FormReady = 0;
    // The check box and the number format follow RoundOff on every activation, including returns
    // from other windows.
    chkEVARoff->SetValue(RoundOff == 1 ? vb::vbChecked : vb::vbUnchecked);
    ResultNumberFormat = NumberFormatFor(RoundOff);
    // OptionsReady is held at 0 while the comment-set list is refilled and set to 1 afterwards.
    OptionsReady = 0;
    RefreshCommentSetList();
    OptionsReady = 1;

    // A return from another window redraws the current view from the tables.
    if (CommentScreenMode != 0) {
        FormReady = 1;
        evaControl();
        return;
    }

    // The first activation loads and calculates every mark set, once.
    CommentScreenMode = 4;
    // The callback lets CalcAllMarkSets show each progress caption on the loading label; it is
    // cleared straight after so that no later calculation reaches this window's label.
    AcrossSetsProgress.combinedLoading = [this](const QString &caption) {
        lblEVALoading->SetCaption(caption);
        lblEVALoading->show();
        lblEVALoading->raise();
    };
    CalcAllMarkSets(1);
    AcrossSetsProgress.combinedLoading = nullptr;
    lblEVALoading->hide();
    // With no entry that counts, the window hides itself and, when opened from the main window
    // (ScreenCode 3), shows that window again.
    if (AcrossSetsEntryTotal <= 0) {
        // No mark set has an entry that counts: nothing to show, and nothing to say.
        Hide();
        if (ScreenCode == 3) {
            if (vb::Form *main = vb::FindForm(QStringLiteral("frmMain")))
                main->Show();
        }
        return;
    }
    // The weights are refreshed before the combined class figures are computed, and the grids are
    // laid out only after both.
    RefreshSetWeighting();
    CalcCombinedClassStats();
    SetupEvaGrids();
    // The weights as loaded are kept per set in SavedSetWeights; a set beyond AcrossSetsSetWeights
    // gets 0. Example: MarkSetCount 5 with a list of size 4 (indexes 0 to 3) gives sets 4 and 5 a
    // weight of 0.
    for (int set = 1; set <= std::clamp<int>(MarkSetCount, 0, MaxMarkSets); ++set)
        SavedSetWeights[set] = set < AcrossSetsSetWeights.size() ? AcrossSetsSetWeights[set] : 0.0f;
    // FormReady becomes 1 only here, once everything is calculated and laid out.
    FormReady = 1;
    CurrentView = 0;
    evaControl();
}

void frmEVA::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    // The close box leaves the window as "< &Back" does.
    CloseBoxLeavesAs(this, Cancel, UnloadMode, [this] { cmdEVAExit_Click(); });
}

// The comment sets that serve all mark sets, for the student reports' comment choice.
void frmEVA::RefreshCommentSetList()
{
    LoadCommentIndex(AllSetsFileBase);
    cboEVAComments->Clear();
    // Titles count from 1 and list items from 0, hence the index CurrentCommentSet - 1.
    if (CurrentCommentSet != 0 && CommentSetCount != 0) {
        for (int i = 1; i <= std::min<int>(CommentSetCount, MaxCommentSets); ++i)
            cboEVAComments->AddItem(CommentSetTitles[i]);
        cboEVAComments->SetListIndex(CurrentCommentSet - 1);
        cboEVAComments->setEnabled(true);
        optHCI_Comment(0)->setEnabled(true);
        optHCI_Comment(2)->setEnabled(true);
    } else {
        cboEVAComments->AddItem(QStringLiteral("None"));
        cboEVAComments->SetListIndex(0);
        cboEVAComments->setEnabled(false);
        optHCI_Comment(0)->SetValue(true);
        optHCI_Comment(2)->setEnabled(false);
    }
}

// ------------------------------------------------------------------ view switch

void frmEVA::evaControl()
{
    // Only the other views' panels and buttons are touched in this loop; the current view's button
    // keeps its enabled state and is made bold below.
    for (int i = 0; i <= LastView; ++i) {
        if (i == CurrentView)
            continue;
        p3deva(i)->hide();
        vb::SetFontBold(cmdEVA(i), false);
        // Only button 2 depends on the seating data: it is enabled when SeatingLoaded and
        // OneSeatingPlan are both 1; every other button is enabled.
        const bool seating = i != 2 || (SeatingLoaded == 1 && OneSeatingPlan == 1);
        cmdEVA(i)->setEnabled(seating);
    }
    vb::SetFontBold(cmdEVA(CurrentView), true);
    // Pending events are processed so the panel and button changes are painted before the view is
    // refilled.
    vb::DoEvents();

    // A weight change sets LayoutStale; the grids and the seating set list are rebuilt once, at
    // the next redraw of any view.
    if (LayoutStale > 0) {
        SetupEvaGrids();
        FillSeatingSetList();
        LayoutStale = 0;
    }
    // The shared controls of the frame are set for the new view before the view itself redraws.
    ShowListByOption();
    SyncFormatOptions();
    ATTRepNotVis();

    switch (CurrentView) {
    case 0:
        // In mode format only the first order option is allowed: option 0 is forced and option 1
        // disabled until another format is chosen.
        if (DisplayFormat == 2) {
            lblModeMessage->show();
            optEVARanked(0)->SetValue(true);
            optEVARanked(1)->setEnabled(false);
        } else {
            lblModeMessage->hide();
            optEVARanked(1)->setEnabled(true);
        }
        ShowSummary();
        break;
    case 1:
        lblModeMessage->hide();
        eva_Graph_Dist();
        break;
    case 2:
        RefreshSeatingView();
        break;
    case 3:
        lblModeMessage->hide();
        RefreshSetWeighting();
        break;
    case 4:
        RefreshStudentReportView();
        break;
    case 5:
        RefreshModalView();
        break;
    case 6:
        RefreshClassReportView();
        break;
    default:
        break;
    }

    // The panel is shown only after its contents have been refreshed.
    p3deva(CurrentView)->show();
}

void frmEVA::ShowListByOption()
{
    // The legend appears only on the Summary view; the Seating view shows only lblMSet(6), the
    // calculation-method heading.
    const bool legend = CurrentView == 0;
    const bool listBy = CurrentView == 0 || CurrentView == 5;
    const bool method = CurrentView == 0 || CurrentView == 2 || CurrentView == 5;
    for (int i = 0; i <= 6; ++i)
        lblMSet(i)->setVisible(legend || (CurrentView == 2 && i == 6));
    lblListBy->setVisible(listBy);
    cboListBy->setVisible(listBy);
    // On the Class Report view the calculation-method label keeps whatever visibility it had.
    if (CurrentView != 6)
        lblEVA_CalcMeth->setVisible(method);
}

void frmEVA::SyncFormatOptions()
{
    // Every format group follows DisplayFormat; a group with no button at that index is skipped by
    // the null check.
    for (auto *group : {&optEVA_HCFormat, &optEVASeatFormat, &optHTMLEntFormat, &optCAFormat, &optEVAI_HCFormat,
                        &optEVADistFormat})
        if (vb::OptionButton *o = (*group)(DisplayFormat))
            o->SetValue(true);
}

void frmEVA::ATTRepVis()
{
    lblModeMessage->hide();
    if (AttendanceLoaded > 0) {
        lblAttendance->show();
        optATTRep.ForEach([](int, vb::OptionButton *o) { o->show(); });
    }
}

void frmEVA::ATTRepNotVis()
{
    lblAttendance->hide();
    optATTRep.ForEach([](int, vb::OptionButton *o) { o->hide(); });
}

// ------------------------------------------------------------------ students by list position

QString frmEVA::GetListName(int16_t position)
{
    // The position is clamped to 0..MaxStudents before it indexes the order tables.
    const int p = Position(position);
    // 0 gives the real name shortened from 16 characters, 1 the code name, 2 the student number;
    // any other mode leaves CurrentStudentIndex and WorkText as they were.
    switch (ListByMode) {
    case 0:
        CurrentStudentIndex = StudentOrder[p];
        WorkText = ShortenedName(CurrentStudentIndex, 16);
        break;
    case 1:
        CurrentStudentIndex = CodeNameOrder[p];
        WorkText = StudentCodeNames[CurrentStudentIndex];
        break;
    case 2:
        CurrentStudentIndex = NumberOrder[p];
        WorkText = StudentNumbers[CurrentStudentIndex];
        break;
    default:
        break;
    }
    // WorkText keeps the name as well as returning it.
    return WorkText;
}

QString frmEVA::GetReportName(int16_t position)
{
    // ListByMode is switched to the report's mode only for this call and restored after, so the
    // window's list-by choice is unaffected; CurrentStudentIndex still ends on the named student.
    const int16_t listBy = ListByMode;
    ListByMode = ReportIdentifyMode;
    const QString name = GetListName(position);
    ListByMode = listBy;
    return name;
}

void frmEVA::GetStudentName(int16_t position)
{
    // Always real-name order and a limit of 26, whatever ListByMode is.
    CurrentStudentIndex = StudentOrder[Position(position)];
    StudentNameText = ShortenedName(CurrentStudentIndex, 26);
}

void frmEVA::FindStudentRow()
{
    // When CurrentStudentIndex is not found, PickedStudentPosition keeps its old value; only a
    // value beyond SetStudentCount is reset to 1, e.g. 25 with 20 students becomes 1.
    for (int p = 1; p <= std::clamp<int>(SetStudentCount, 0, MaxStudents); ++p)
        if (StudentOrder[p] == CurrentStudentIndex) {
            PickedStudentPosition = int16_t(p);
            break;
        }
    if (PickedStudentPosition > SetStudentCount)
        PickedStudentPosition = 1;
}

// ------------------------------------------------------------------ events of the frame

void frmEVA::cmdEVA_Click(int index)
{
    // Clicking the current view's button does nothing, so the view is not refilled.
    if (index == CurrentView)
        return;
    CurrentView = int16_t(index);
    evaControl();
}

void frmEVA::cboListBy_Click()
{
    // Ignored until the first activation has finished, and while no item is selected.
    if (FormReady != 1 || cboListBy->ListIndex() < 0)
        return;
    // The list items are in the same order as the modes, so the index is the mode.
    ListByMode = int16_t(cboListBy->ListIndex());
    evaControl();
}

void frmEVA::chkEVAModePC_MouseUp()
{
    ShowModeAsPercent = int16_t(chkEVAModePC->Value() == vb::vbChecked ? 1 : 0);
    evaControl();
}

void frmEVA::chkEVARoff_MouseUp()
{
    RoundOff = int16_t(chkEVARoff->Value() == vb::vbChecked ? 1 : 0);
    // The class average and median lie outside the views, so they are reformatted here before the
    // view redraws.
    ResultNumberFormat = NumberFormatFor(RoundOff);
    ShowClassAverageMedian();
    evaControl();
}

void frmEVA::optATTRep_MouseUp(int index)
{
    AttendanceDisplay = int16_t(index);
}

void frmEVA::optCAFormat_MouseUp(int index)
{
    if (index == DisplayFormat)
        return;
    DisplayFormat = int16_t(index);
    // evaControl calls SyncFormatOptions as well, so the other format groups follow DisplayFormat
    // for both handlers.
    SyncFormatOptions();
    evaControl();
}

void frmEVA::optEVADistFormat_MouseUp(int index)
{
    if (index == DisplayFormat)
        return;
    DisplayFormat = int16_t(index);
    evaControl();
}

// The options shown are stored, and the teacher's settings and the class written when they
// changed, before another window is opened or the window is left.
void frmEVA::SaveBeforeLeaving()
{
    // The shown options are read into the stored values first, so the saved settings include the
    // current choices.
    ReadClassReportOptions();
    ReadStudentReportOptions();
    if (UserConfigChanged > 0)
        SaveUserConfig();
    if (ClassChanged == 1)
        SaveClassFile();
}

void frmEVA::cmdEVAComments_Click()
{
    SaveBeforeLeaving();
    CommentScreenMode = 4;
    // The comment screen gets the picked student's list position (0 when none); CommentScreenMode
    // 4 makes the return activation only redraw.
    CurrentStudent = PickedStudentPosition;
    ShowWindowNamed(QStringLiteral("frmERC"));
}

void frmEVA::cmdEVANotes_Click()
{
    SaveBeforeLeaving();
    // The notes window gets the same position, through CurrentStudentPos.
    CurrentStudentPos = PickedStudentPosition;
    ShowWindowNamed(QStringLiteral("frmKidNotes"));
}

void frmEVA::cmdEVAExit_Click()
{
    // Leaving also writes the handheld summary, the program settings and the HTML settings, which
    // SaveBeforeLeaving does not.
    ReadClassReportOptions();
    ReadStudentReportOptions();
    // A handheld summary is written only with auto-save on, for handheld kind 1 or 2, and only
    // when the matching writer is set.
    if (AutoSaveHandheldSummary == 1) {
        if (HandheldKind == 1 && HandheldSummaries.writePalmSummary)
            HandheldSummaries.writePalmSummary();
        else if (HandheldKind == 2 && HandheldSummaries.writePocketPcSummary)
            HandheldSummaries.writePocketPcSummary();
    }
    if (UserConfigChanged > 0)
        SaveUserConfig();
    if (ProgramConfigChanged > 0)
        SaveProgramConfig();
    if (HtmlSettingsChanged > 0)
        SaveHtmlSettingsOnLeaving(QStringLiteral("All"));
    if (ClassChanged == 1)
        SaveClassFile();
    Hide();
    // The main window is shown again only when ScreenCode is 3.
    if (ScreenCode == 3) {
        if (vb::Form *main = vb::FindForm(QStringLiteral("frmMain")))
            main->Show();
    }
}

} // namespace QZ07_98
