// The class evaluation window itself: the two strips and the view buttons, loading and
// activation, the switch between views and the redraw of the current one, the coupling of the
// result and entries formats, the names of students on screen and on paper, and the commands
// "< &Back", "&Weight", "&Notes", the identification choice and "Round Off".
#include "evaluation/class/frmEVC.h"
#include "evaluation/frmEVC_parts.h"

#include "core/attendance_stats.h"
#include "core/calc/calc_results.h"
#include "core/calc/calculation.h"
#include "core/level_tables.h"
#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/html_settings.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "ui/control_helpers.h"
#include "ui/window_table.h"
#include "platform/application.h"
#include "platform/help.h"
#include "platform/runtime.h"

#include <QCoreApplication>
#include <QEvent>

namespace QZ07_98 {

namespace evc {

// The value of the term and category filters that stands for no filter; the category analysis view
// and its button are available only while SelectedCategory equals it.
const QString All = QStringLiteral("[ALL]");

// Reads WeightingNames row 1 when CategoryWord is 1 and row 0 for any other setting; `form` picks
// the column: 0 for the category label and the analysis caption, 1 for the view button and the
// blended-calculation note.
QString CategoryWordForm(int form)
{
    const int word = CategoryWord == 1 ? 1 : 0;
    return WeightingNames[word][form];
}

// A box value of 1 gives 1; any other value gives 0.
int16_t Ticked(const vb::CheckBox *box) { return box->Value() == 1 ? 1 : 0; }

// A set of 10 or more students gets 450, a smaller one 300; e.g. 9 students give 300 and 10 give
// 450.
int PositionColumnWidth() { return SetStudentCount >= 10 ? 450 : 300; }

} // namespace evc

using namespace evc;

// BuildStrips runs first because it creates the strips, the nine view buttons and the nine empty
// view panels; the view builders follow in view-index order, 0 Summary to 8 Compare, and
// BuildPopups comes last.
frmEVC::frmEVC() : vb::Form(QStringLiteral("frmEVC"))
{
    vb::SetHelpPlace(this, QStringLiteral("evaluation.html"), QStringLiteral("class-evaluation"));
    // The font is set on the form before any control exists, so each child widget built below
    // inherits the 8-point font unless it sets its own.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8);
    setFont(font);
    BuildStrips();
    BuildSummaryView();
    BuildEntriesView();
    BuildCategoriesView();
    BuildDistributionView();
    BuildSeatingView();
    BuildPrintView();
    BuildModeView();
    BuildHtmlView();
    BuildCompareView();
    BuildPopups();
}

void frmEVC::BuildStrips()
{
    // ---- results strip
    pnlEVCTop = new vb::Panel3D(this, QStringLiteral("pnlEVCTop"));
    pnlEVCTop->SetAlignment(0);
    vb::SetFontBold(pnlEVCTop, true);
    vb::Move(pnlEVCTop, 120, 60, 11655, 1020);
    lblEVCTerm = NewLabel(pnlEVCTop, "lblEVCTerm", QString(), 120, 375, 1260, 255);
    lblEVCTerm->SetAlignment(1);
    cboEVCTerm = new vb::ComboBox(pnlEVCTop, QStringLiteral("cboEVCTerm"), 2);
    vb::Move(cboEVCTerm, 1440, 330, 1920, 315);
    lblEVCCat = NewLabel(pnlEVCTop, "lblEVCCat", QString(), 120, 735, 1260, 255);
    lblEVCCat->SetAlignment(1);
    cboEVCCat = new vb::ComboBox(pnlEVCTop, QStringLiteral("cboEVCCat"), 2);
    vb::Move(cboEVCCat, 1440, 690, 1920, 315);
    lblEVCCalcMethHeading = NewLabel(pnlEVCTop, "lblEVCCalcMethHeading", QStringLiteral("Calc. Method:"), 3600,
                                     375, 1140, 255);
    lblEVCCalcMethHeading->SetAlignment(1);
    lblEvalMode = NewLabel(pnlEVCTop, "lblEvalMode", QString(), 4800, 375, 3420, 255);
    vb::SetFontBold(lblEvalMode, true);
    lblSelected = NewLabel(pnlEVCTop, "lblSelected", QStringLiteral("Selected Entries"), 4800, 735, 2400, 255);
    vb::SetFontBold(lblSelected, true);
    vb::SetForeColor(lblSelected, vb::RGB(192, 0, 0));
    lblSelected->hide();
    lblEVCAvg100 = NewLabel(pnlEVCTop, "lblEVCAvg100", QStringLiteral("Average:"), 8400, 375, 1080, 255);
    lblEVCAvg100->SetAlignment(1);
    lblEVCAvg100Val = NewLabel(pnlEVCTop, "lblEVCAvg100Val", QString(), 9540, 375, 1200, 255);
    vb::SetFontBold(lblEVCAvg100Val, true);
    lblEVCMedian = NewLabel(pnlEVCTop, "lblEVCMedian", QStringLiteral("Median:"), 8400, 735, 1080, 255);
    lblEVCMedian->SetAlignment(1);
    lblEVCMedianVal = NewLabel(pnlEVCTop, "lblEVCMedianVal", QString(), 9540, 735, 1200, 255);
    vb::SetFontBold(lblEVCMedianVal, true);
    connect(cboEVCTerm, &vb::ComboBox::Click, this, &frmEVC::cboEVCTerm_Click);
    connect(cboEVCCat, &vb::ComboBox::Click, this, &frmEVC::cboEVCCat_Click);

    // ---- the view buttons between "< &Back" and "&Weight", "&Notes"
    cmdEVCExit = NewButton(this, QStringLiteral("cmdEVCExit"), QStringLiteral("< &Back"), 120, 1140, 840, 420);
    // Index 2 gets no caption here: Form_Load gives it the category word of the teacher's setting.
    const QStringList captions = {QStringLiteral("S&ummary"),  QStringLiteral("&Entries"), QString(),
                                  QStringLiteral("&Distribution"), QStringLiteral("&Seating"), QStringLiteral("&Print"),
                                  QStringLiteral("&Mode"),     QStringLiteral("HTML"),    QStringLiteral("&Compare")};
    // Button i sits at x = 1020 + 975·i and is 975 wide, so the nine abut; e.g. button 8 spans
    // 8820 to 9795, just left of Weight at 9840. Each lambda passes its own index to the one
    // shared handler.
    for (int i = 0; i <= 8; ++i) {
        auto *b = cmdEVC.Add(i, NewButton(this, QString(), captions[i], 1020 + i * 975, 1140, 975, 420));
        connect(b, &vb::CommandButton::Click, this, [this, i] { cmdEVC_Click(i); });
    }
    cmdEVCAdjWt = NewButton(this, QStringLiteral("cmdEVCAdjWt"), QStringLiteral("&Weight"), 9840, 1140, 945, 420);
    cmdEVCNotes = NewButton(this, QStringLiteral("cmdEVCNotes"), QStringLiteral("&Notes"), 10830, 1140, 945, 420);
    connect(cmdEVCExit, &vb::CommandButton::Click, this, &frmEVC::cmdEVCExit_Click);
    connect(cmdEVCAdjWt, &vb::CommandButton::Click, this, &frmEVC::cmdEVCAdjWt_Click);
    connect(cmdEVCNotes, &vb::CommandButton::Click, this, &frmEVC::cmdEVCNotes_Click);

    // ---- the view panels, all at one place; exactly one is shown
    for (int i = 0; i <= 8; ++i) {
        // Every panel starts hidden at the same rectangle; Form_Activate hides them all again, and
        // EVC_ShowViewPanel shows the current one.
        auto *p = pnlEVC.Add(i, new vb::Panel3D(this, QString()));
        vb::Move(p, 120, 1620, 11655, 5915);
        p->hide();
    }

    // ---- options strip
    p3dEVCXtra = new vb::Panel3D(this, QStringLiteral("p3dEVCXtra"));
    vb::Move(p3dEVCXtra, 120, 7620, 11655, 600);
    lblAttendance = NewLabel(p3dEVCXtra, "lblAttendance", QStringLiteral("Attendance:"), 120, 180, 1020, 255);
    // The three attendance choices sit at x = 1140, 2940 and 4740, take their captions from the
    // teacher's attendance words in Form_Load, and report their index on mouse-up.
    for (int i = 0; i <= 2; ++i) {
        auto *o = optATTRep.Add(i, new vb::OptionButton(p3dEVCXtra, QString()));
        vb::Move(o, 1140 + i * 1800, 165, 1740, 285);
        AfterMouseUp(o, this, [this, i] { optATTRep_MouseUp(i); });
    }
    chkModePercent = NewCheck(p3dEVCXtra, "chkModePercent", QStringLiteral("Mode as %"), 6720, 180, 1260, 255);
    AfterMouseUp(chkModePercent, this, [this] { chkModePercent_MouseUp(); });
    chkEVCRoff = NewCheck(p3dEVCXtra, "chkEVCRoff", QStringLiteral("Round Off"), 8040, 180, 1200, 255);
    AfterMouseUp(chkEVCRoff, this, [this] { chkEVCRoff_MouseUp(); });
    lblListBy = NewLabel(p3dEVCXtra, "lblListBy", QStringLiteral("Use:"), 9300, 180, 480, 255);
    lblListBy->SetAlignment(1);
    cboListBy = new vb::ComboBox(p3dEVCXtra, QStringLiteral("cboListBy"), 2);
    vb::Move(cboListBy, 9840, 135, 1680, 315);
    connect(cboListBy, &vb::ComboBox::Click, this, &frmEVC::cboListBy_Click);
}

// ------------------------------------------------------------------ loading and activation

void frmEVC::Form_Load()
{
    SetSizeTwips(12000, 9000);
    SetCaption(ProgramTitle + QStringLiteral(" - CLASS REPORT - ") + ClassHeading + QStringLiteral(" - ") +
               CurrentSetDescription);
    // FormReady stays 0 through loading so that the handlers of the lists filled below ignore
    // those clicks; only EVC_RefreshCurrentView sets it back to 1.
    FormReady = 0;

    // lblEvalMode is set from CalcMethodCaption right after this call, which is given the
    // calculation and weighting methods.
    CalcMethodName(CalcMethod, WeightingMethod);
    lblEvalMode->SetCaption(CalcMethodCaption);

    // The category word of the teacher's setting.
    cmdEVC(2)->SetCaption(CategoryWordForm(1));
    lblEVCCat->SetCaption(CategoryWordForm(0) + QStringLiteral(":"));
    chkEVCHC_CatAnal->SetCaption(CategoryWordForm(0) + QStringLiteral(" Analysis"));
    lblBlendCalc->SetCaption(QStringLiteral("use [ALL] ") + CategoryWordForm(1) + QStringLiteral(" and their Weights."));

    // A double click on the method opens the method pop-up.
    for (vb::Label *l : {lblEvalMode, lblEVCCalcMethHeading}) {
        l->setToolTip(QStringLiteral("Double click to change method"));
        l->setCursor(Qt::PointingHandCursor);
    }

    // A stored report format outside 0..2 falls back to 0; e.g. 5 gives 0. evcUpdateFormat(0) then
    // brings the entries format into step with it.
    EvcResultFormat = ReportFormat >= 0 && ReportFormat <= 2 ? ReportFormat : int16_t(0);
    evcUpdateFormat(0);

    // The attendance and age steps below run after this and either set their boxes from
    // ClassReportPrintOptions[8] and [10] or clear and disable them.
    EVC_RestorePrintOptions();

    // Without an attendance file nothing shows or prints attendance.
    if (AttendanceLoaded == 1) {
        chkEVCHC_Attend->SetValue(ClassReportPrintOptions[8] != 0 ? 1 : 0);
        ATTRep_Show();
    } else {
        chkEVCHC_Attend->SetValue(0);
        chkEVCHC_Attend->setEnabled(false);
        chkHTML_Attend->SetValue(0);
        chkHTML_Attend->setEnabled(false);
        ATTRep_Hide();
        AttendanceDisplay = 0;
    }

    chkModePercent->SetValue(ShowModeAsPercent == 1 ? 1 : 0);

    // Without a birth date in the mark set no age is printed.
    ClassAverageAge(CurrentMarkSet);
    // Index 10 of the print options is cleared as well, so the print options no longer ask for the
    // age while its box is disabled.
    if (AverageAgeYears < 1) {
        ClassReportPrintOptions[10] = 0;
        IncludeAge = 0;
        chkEVCHC_Age->SetValue(0);
        chkEVCHC_Age->setEnabled(false);
    } else {
        chkEVCHC_Age->SetValue(ClassReportPrintOptions[10] != 0 ? 1 : 0);
    }

    // View indices follow the button captions: 0 Summary, 1 Entries, 2 categories, 3 Distribution,
    // 4 Seating, 5 Print, 6 Mode, 7 HTML, 8 Compare. A mode result format (2) opens on Mode; any
    // other format opens on Summary.
    EvcLastView = 8;
    EvcCurrentView = EvcResultFormat == 2 ? 6 : 0;

    // The attendance words of the teacher's codes.
    const QString absent = AbsentDescriptions[0];
    const QString late = LateDescriptions[0];
    optATTRep(0)->SetCaption(absent + u'/' + late);
    optATTRep(1)->SetCaption(QStringLiteral("% ") + absent + u'/' + late);
    optATTRep(2)->SetCaption(QStringLiteral("% ") + PresentTerm + u'/' + late);
    SelectOption(optATTRep, AttendanceDisplay);
    p3dATTDetails->optATTDetails(0)->SetCaption(absent);
    p3dATTDetails->optATTDetails(1)->SetCaption(late);

    pnlEVCTop->SetCaption(QStringLiteral(" ") + CurrentSetDescription);
    lblMF2Term->SetCaption(BlockHeading + QStringLiteral(":"));
    lblEVCTerm->SetCaption(BlockHeading + QStringLiteral(":"));

    // The level option of every format group, and the Zero! options.
    for (vb::OptionButton *o : {optMFFormat(2), optCAFormat(1), optHCMFFormat(2), optHCCAFormat(1),
                                optDistribution(1), optHTMLEntFormat(2), optEVC_Seat_Format(1), optSummCAFormat(1)})
        o->SetCaption(ReportLevelCaption);
    optEVCSeat(3)->SetCaption(vb::Trim(ZeroMarkText));
    p3dNMZ->optNMZShow(1)->SetCaption(vb::Trim(ZeroMarkText));

    // The HTML settings of this mark set are read when the HTML view is first drawn.
    HtmlSettingsLoaded = 0;
    chkHTML_Attend->SetValue(HtmlShowAttendance != 0 ? 1 : 0);
    chkHTML_Weight->SetValue(HtmlShowWeight != 0 ? 1 : 0);
    chkHTML_Avg->SetValue(HtmlShowClassAverage != 0 ? 1 : 0);
    chkHTML_Missing->SetValue(HtmlShowMissing != 0 ? 1 : 0);
    chkHTML_Mark->SetValue(HtmlShowMark != 0 ? 1 : 0);
    SelectOption(optHTML_HowMany, HtmlEntriesShown);

    SelectOption(optAlphaRank, 0);
    SelectOption(optEVCSeat, 0);
    EvcSeatShow = 0;
    ResultsAdjusted = 0;
    EvcCurrentStudent = 1;
    lblListBy->hide();
    cboListBy->hide();
    txtMarkLow->SetText(QStringLiteral("0"));
    txtMarkHigh->SetText(QStringLiteral("50"));

    // Selecting the item runs the list-by handler, which waits for FormReady.
    cboListBy->Clear();
    cboListBy->AddItem(QStringLiteral("Real Name"));
    cboListBy->AddItem(QStringLiteral("Code Name"));
    cboListBy->AddItem(QStringLiteral("Student Number"));
    // The items are added in identification order (0 real name, 1 code name, 2 student number), so
    // the list index is ListByMode itself; a stored value outside 0..2 selects Real Name.
    cboListBy->SetListIndex(ListByMode >= 0 && ListByMode <= 2 ? ListByMode : 0);

    for (int i = 0; i <= 5; ++i)
        chkEVC_Compare(i)->SetValue(CompareMethodFlags[i] != 0 ? 1 : 0);
}

void frmEVC::Form_Activate()
{
    // When the activation is the return from the printer choice, the view stays as it was and
    // nothing below is redone.
    if (m_printerChoice.BackFromChoice())
        return;
    const QString prefix = WeightingMethod == 2 ? QString() : QStringLiteral("Weighted ");
    chkEVC_Compare(1)->SetCaption(prefix + QStringLiteral("Average"));
    chkEVC_Compare(2)->SetCaption(prefix + QStringLiteral("Median"));
    chkEVC_Compare(3)->SetCaption(prefix + QStringLiteral("Mode"));

    p3dATTDetails->hide();
    p3dNMZ->hide();
    pnlEVCOVR->hide();
    p3dCalcMarkPop->hide();

    // The entries format follows a grade result format.
    if (EvcResultFormat == 1)
        MarkShowMode = 2;
    else if (EvcResultFormat == 0 && MarkShowMode == 2)
        MarkShowMode = 0;

    // Filling the lists below runs their handlers, which wait for FormReady.
    FormReady = 0;
    m_leftWindow = false;
    for (int i = 0; i <= EvcLastView; ++i)
        pnlEVC(i)->hide();
    ActiveEvaluationView = 0;

    EVC_LocateCurrentStudent();
    cmdEVCExit->setEnabled(true);

    // Windows opened from here may have changed the lists and the weights.
    BuildClassListOrders(CurrentMarkSet);
    CheckCategoryWeights();

    EVC_FillTermCombo();
    EVC_FillCategoryCombo();
    // The category analysis view cannot stay current under a category filter, so it falls back to
    // Summary.
    if (SelectedCategory != All && EvcCurrentView == 2)
        EvcCurrentView = 0;

    chkEVCRoff->SetValue(RoundOff == 1 ? 1 : 0);
    // Both formats are five characters wide: the rounded one pads with two blanks where the other
    // shows a point and a tenth; e.g. 72.46 gives "72  " or "72.5".
    EvcNumberFormat = RoundOff == 1 ? QStringLiteral("##0  ") : QStringLiteral("##0.0");

    EVC_LayoutModeGrid();

    // The attendance of the year so far, student by student.
    if (AttendanceLoaded == 1) {
        ClearAttendanceCounts();
        ClearAttendanceTotals();
        BuildAttendanceCodeLists();
        const QString today = Today8();
        for (int p = 1; p <= SetStudentCount; ++p)
            if (StudentOrder[p] > 0)
                CalcAttendanceStats(StudentOrder[p], today, SchoolYearStartMonth, MonthBeforeStart());
    }

    EVC_RecalculateClass();

    // Without a selected entry the calculation has said so; the main window takes over.
    if (SelectedEntryCount <= 0) {
        // The window hides before any view is drawn or shown, so FormReady stays 0.
        Hide();
        return;
    }
    // The view is drawn before its panel is shown, and the redraw sets FormReady to 1, which lets
    // the list and combo handlers act again.
    EVC_RefreshCurrentView();
    EVC_ShowViewPanel();
}

void frmEVC::Form_Deactivate() { EVC_HideListPopups(); }

// A window deactivation runs Form_Deactivate first and is then passed on to vb::Form, so its
// default handling still happens.
bool frmEVC::event(QEvent *e)
{
    if (e->type() == QEvent::WindowDeactivate)
        Form_Deactivate();
    return vb::Form::event(e);
}

// ------------------------------------------------------------------ views

void frmEVC::cmdEVC_Click(int index)
{
    // A click on the current view's button does nothing, not even a redraw; indexes outside
    // 0..EvcLastView are ignored.
    if (index == EvcCurrentView || index < 0 || index > EvcLastView)
        return;
    EvcCurrentView = int16_t(index);
    EVC_RefreshCurrentView();
    EVC_ShowViewPanel();
}

void frmEVC::EVC_ShowViewPanel()
{
    // The other views are hidden; their buttons are enabled when they can be shown.
    for (int i = 0; i <= EvcLastView; ++i) {
        if (i == EvcCurrentView)
            continue;
        pnlEVC(i)->hide();
        vb::CommandButton *b = cmdEVC(i);
        // Seating (4) stays disabled without a seating plan. While a category filter is chosen,
        // the category button (2) is left as EVC_RefreshCurrentView set it: disabled and not bold.
        if (i == 4 && SeatingLoaded == 0) {
            vb::SetFontBold(b, false);
            b->setEnabled(false);
        } else if (!(i == 2 && SelectedCategory != All)) {
            b->setEnabled(true);
            vb::SetFontBold(b, false);
        }
    }

    vb::SetFontBold(cmdEVC(EvcCurrentView), true);
    vb::DoEvents();

    pnlEVCOVR->hide();
    p3dCalcMarkPop->hide();
    // The list pop-ups stay open only on the Summary view.
    if (EvcCurrentView != 0)
        EVC_HideListPopups();

    // The list-by and attendance choices of the view.
    const int v = EvcCurrentView;
    // The list-by combo belongs to Summary, Entries, categories and Mode (0, 1, 2, 6). The
    // attendance choices belong to Summary, Print and HTML (0, 5, 7), and only when attendance is
    // loaded.
    const bool listBy = v == 0 || v == 1 || v == 2 || v == 6;
    lblListBy->setVisible(listBy);
    cboListBy->setVisible(listBy);
    if (AttendanceLoaded == 1 && (v == 0 || v == 5 || v == 7))
        ATTRep_Show();
    else
        ATTRep_Hide();
    // E.g. boxes holding 5 and 50 give "Rank lowest 5 <= 50%".
    if (v == 1)
        chkEVCLow->SetCaption(QStringLiteral("Rank lowest ") + txtEVCHC_Low->Text() + QStringLiteral(" <= ") +
                              txtEVCHC_LowPC->Text() + QStringLiteral("%"));
    if (v == 5) {
        EVC_CountPrintPages();
        EVC_ShowPrintTitle();
    }

    pnlEVC(v)->show();
}

// Redraws the current view from the current filters and formats, then sets the category button and
// combo, and finally sets FormReady to 1.
void frmEVC::EVC_RefreshCurrentView()
{
    switch (EvcCurrentView) {
    case 0:
        EVC_ShowClassSummary();
        break;
    case 1:
        EVC_LayoutEntriesGrid();
        EVC_FillEntriesGrid();
        break;
    case 2:
        if (SelectedCategory == All) {
            EVC_LayoutCategoryGrids();
            EVC_FillCategoryAnalysisGrid();
        }
        break;
    case 3:
        evc_Graph_Dist();
        break;
    case 4:
        if (SeatingLoaded == 1)
            EVC_FillSeatingView();
        break;
    case 6:
        EVCModeLoad();
        break;
    case 7:
        EVC_FillHtmlView();
        break;
    case 8:
        CompareCalc();
        break;
    default:
        // The print view is kept up to date by the view switch and the filters.
        break;
    }
    // With a category filter the category button is disabled and unbolded. Without one it is
    // enabled, unless it belongs to the current view, in which case it keeps its state.
    if (SelectedCategory != All) {
        vb::SetFontBold(cmdEVC(2), false);
        cmdEVC(2)->setEnabled(false);
    } else if (EvcCurrentView != 2) {
        cmdEVC(2)->setEnabled(true);
    }
    // The category combo is usable only outside the categories view and while CalcMethod is 2 or
    // less.
    cboEVCCat->setEnabled(EvcCurrentView != 2 && CalcMethod <= 2);
    FormReady = 1;
}

// Keeps the result format (0 percent, 1 grade, 2 mode) and the entries format (MarkShowMode) in
// step, in the direction `fromEntries` gives. It then redoes the overall captions and reselects
// every format group.
void frmEVC::evcUpdateFormat(int16_t fromEntries)
{
    // One format follows the other: percent and actual mark go with a percent result, the level
    // with the grade, the mode level with the mode.
    if (fromEntries != 0) {
        // From the entries side, MarkShowMode 0 or 1 gives result 0, 2 gives 1 and 3 gives 2. From
        // the result side, result 1 gives MarkShowMode 2 and result 2 gives 3; result 0 keeps 0 or
        // 1 and turns a higher value into 0.
        EvcResultFormat = MarkShowMode > 1 ? int16_t(MarkShowMode - 1) : int16_t(0);
    } else if (EvcResultFormat > 0) {
        MarkShowMode = int16_t(EvcResultFormat + 1);
    } else if (MarkShowMode > 1) {
        MarkShowMode = 0;
    }
    // Blended Mode has no mode format.
    if (CalcMethod == 3) {
        if (EvcResultFormat == 2)
            EvcResultFormat = 0;
        if (MarkShowMode > 2)
            MarkShowMode = EvcResultFormat;
    }
    // Modes are shown in list order only.
    if (EvcResultFormat == 2) {
        SelectOption(optAlphaRank, 0);
        optAlphaRank(1)->setEnabled(false);
    } else {
        optAlphaRank(1)->setEnabled(true);
    }
    // The caption of the overall result's options.
    QString overall;
    // The caption follows MarkShowMode: 2 names the level, 3 the mode (with "(%)" when Mode as %
    // is ticked), and any other value the percent. E.g. 3 with the box ticked gives "Adjust
    // Overall Mode (%)".
    if (MarkShowMode == 2)
        overall = QStringLiteral("Overall ") + ReportLevelCaption;
    else if (MarkShowMode == 3)
        overall = chkModePercent->Value() == 1 ? QStringLiteral("Overall Mode (%)") : QStringLiteral("Overall Mode");
    else
        overall = QStringLiteral("Overall Percent");
    chkHTML_Mark->SetCaption(overall);
    chkEVCHC_Mark->SetCaption(QStringLiteral("Include ") + overall);
    cmdEVC_OVR->SetCaption(QStringLiteral("Adjust ") + overall);
    lblHC_Mark->SetCaption(overall + QStringLiteral(" is always included in the Summary."));
    // Every format group in step; selecting by program runs none of their handlers.
    for (const auto *group : {&optHCCAFormat, &optCAFormat, &optDistribution, &optEVC_Seat_Format, &optSummCAFormat})
        SelectOption(*group, EvcResultFormat);
    for (const auto *group : {&optHCMFFormat, &optMFFormat, &optHTMLEntFormat})
        SelectOption(*group, MarkShowMode);
}

// ------------------------------------------------------------------ names

bool evc::StudentNames(int16_t identify, int16_t student, int limit, QString &name, QString &shortName)
{
    // Real names are "Last, First", cut to "Last, F." when longer than `limit`. E.g. a 12-letter
    // last name and a 9-letter first name make 23 characters, over 15, so the 16-character short
    // form is used even though it still exceeds 15. Any other identification returns false and
    // leaves both names untouched.
    switch (identify) {
    case 0:
        name = StudentLastNames[student] + QStringLiteral(", ") + StudentFirstNames[student];
        shortName = name.size() <= limit ? name
                                         : StudentLastNames[student] + QStringLiteral(", ") +
                                               StudentFirstNames[student].left(1) + QStringLiteral(".");
        return true;
    case 1:
        name = shortName = StudentCodeNames[student];
        return true;
    case 2:
        name = shortName = StudentNumbers[student];
        return true;
    default:
        return false;
    }
}

namespace {

// The student at a list position of the order that goes with the identification.
int16_t StudentAtPosition(int16_t identify, int16_t position)
{
    // Returns -1 for a position outside 0..MaxStudents or an identification other than 0, 1 or 2;
    // otherwise it returns whatever the matching order table holds.
    if (position < 0 || position > MaxStudents)
        return -1;
    switch (identify) {
    case 0:
        return StudentOrder[position];
    case 1:
        return CodeNameOrder[position];
    case 2:
        return NumberOrder[position];
    default:
        return -1;
    }
}

bool NameAtPosition(int16_t identify, int16_t position, int limit, int16_t &student, QString &name,
                    QString &shortName)
{
    student = StudentAtPosition(identify, position);
    return student >= 0 && StudentNames(identify, student, limit, name, shortName);
}

} // namespace

// Follows ListByMode and puts the short form, cut past 25 characters, into WorkText. On success
// the student becomes current and the attendance details panel takes the name with a leading
// blank; a failed lookup changes none of these.
void frmEVC::EVC_StudentScreenName(int16_t position)
{
    int16_t s = 0;
    QString name;
    if (!NameAtPosition(ListByMode, position, 25, s, name, WorkText))
        return;
    EvcCurrentStudent = s;
    StudentDisplayNameText = QStringLiteral(" ") + name;
    p3dATTDetails->SetCaption(StudentDisplayNameText);
}

// The print counterpart follows ClassReportIdentify and cuts real names past 15 characters. It
// sets StudentDisplayNameText with no leading blank and sets no caption.
void frmEVC::EVC_StudentPrintName(int16_t position)
{
    int16_t s = 0;
    QString name;
    if (!NameAtPosition(ClassReportIdentify, position, 15, s, name, WorkText))
        return;
    EvcCurrentStudent = s;
    StudentDisplayNameText = name;
}

// When the student is not found, the previous position is kept unless it now lies beyond
// SetStudentCount; e.g. a kept position 30 in a class of 25 becomes 1. The result is copied to
// both shared position codes.
void frmEVC::EVC_LocateCurrentStudent()
{
    for (int p = 1; p <= SetStudentCount; ++p) {
        if (StudentOrder[p] == EvcCurrentStudent) {
            EvcCurrentStudentPos = int16_t(p);
            break;
        }
    }
    if (EvcCurrentStudentPos > SetStudentCount)
        EvcCurrentStudentPos = 1;
    CurrentStudentPos = EvcCurrentStudentPos;
    CurrentStudentPosition = EvcCurrentStudentPos;
}

// Clears EvcPrintInProgress, puts the entries format options back on MarkShowMode and redraws the
// current view.
void frmEVC::EVC_ResetEntryFormat()
{
    EvcPrintInProgress = 0;
    SelectOption(optMFFormat, MarkShowMode);
    EVC_RefreshCurrentView();
}

// ------------------------------------------------------------------ common commands

void frmEVC::ReturnToMain()
{
    // frmMain is shown again only when ScreenCode is 1 and a form of that name exists.
    if (ScreenCode == 1) {
        if (vb::Form *main = vb::FindForm(QStringLiteral("frmMain")))
            main->Show();
    }
}

void frmEVC::cmdEVCExit_Click()
{
    // The print options are read from the boxes before the saves. The user settings and the HTML
    // settings are written only when their change counters are above 0.
    EVC_ReadPrintOptions();
    if (UserConfigChanged > 0)
        SaveUserConfig();
    if (HtmlSettingsChanged > 0)
        EVC_SaveHtmlSettings();
    Hide();
    ReturnToMain();
}

void frmEVC::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    // The close box leaves as Back does, so that the print options and the web-page settings
    // typed are saved.
    CloseBoxLeavesAs(this, Cancel, UnloadMode, [this] { cmdEVCExit_Click(); });
}

void frmEVC::cmdEVCAdjWt_Click()
{
    // The print options are read and the pop-ups closed before the weights window opens. When this
    // window is activated again, Form_Activate rebuilds the orders, rechecks the weights and
    // recalculates.
    EVC_ReadPrintOptions();
    EVC_HideListPopups();
    ShowWindowNamed(QStringLiteral("frmWTA"));
}

void frmEVC::cmdEVCNotes_Click()
{
    EVC_ReadPrintOptions();
    EVC_HideListPopups();
    ShowWindowNamed(QStringLiteral("frmKidNotes"));
}

void frmEVC::cboListBy_Click()
{
    // Ignored while FormReady is not 1, as when Form_Load selects the stored item. A user's choice
    // sets ListByMode to the index and redraws the current view.
    if (FormReady != 1)
        return;
    ListByMode = int16_t(cboListBy->ListIndex());
    EVC_RefreshCurrentView();
}

void frmEVC::chkEVCRoff_MouseUp()
{
    // Any box value other than 1 turns rounding off. The number format is then set as in
    // Form_Activate, and the average and median labels and the current view are redone in it.
    RoundOff = int16_t(chkEVCRoff->Value() == 1 ? 1 : 0);
    EVC_HideListPopups();
    EvcNumberFormat = RoundOff == 1 ? QStringLiteral("##0  ") : QStringLiteral("##0.0");
    EVC_ShowClassAverageMedian();
    EVC_RefreshCurrentView();
}

// ------------------------------------------------------------------ helpers of the views

QString frmEVC::FormatResult(float value) const { return vb::Format(value, EvcNumberFormat); }

// The number format without its padding: "##0" when rounding, "##0.0" otherwise.
QString frmEVC::TrimmedNumberFormat() const { return vb::Trim(EvcNumberFormat); }

} // namespace QZ07_98
