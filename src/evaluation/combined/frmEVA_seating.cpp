// The combined evaluation window's Seating view: the class's seating plan with each seated
// student's combined result, or his result in one chosen mark set, in the window's format; a
// range filter blanks the results outside it, and active students without a seat are listed
// apart. The view is offered only for one seating plan serving every mark set.
#include "evaluation/combined/frmEVA.h"
#include "ui/busy_buttons.h"

#include "core/calc/across_sets.h"
#include "core/calc/calculation.h"
#include "core/calc/calc_results.h"
#include "core/level_tables.h"
#include "core/class_tables.h"
#include "ui/print_choice.h"
#include "core/markset_tables.h"
#include "core/seating_timetable.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "ui/window_table.h"
#include "ui/seat_grid.h"
#include "platform/application.h"
#include "platform/printer.h"
#include "platform/printing_picture.h"
#include "platform/runtime.h"

#include <QStyle>
#include <algorithm>

namespace QZ07_98 {

int16_t frmEVA::SeatingMarkSet = 0;
int16_t frmEVA::SeatGridSeats[10][10] = {};
int16_t frmEVA::SeatStudents[101] = {};
QList<int16_t> frmEVA::UnplacedListStudents;
int16_t frmEVA::UnplacedShownCount = 0;

namespace {

int Students() { return std::clamp<int>(StudentCount, 0, MaxStudents); }
int PlanRows() { return std::clamp<int>(SeatRows, 1, 10); }
int PlanSeats() { return std::clamp<int>(SeatsPerRow, 1, 10); }
bool Active(int s) { return s >= 1 && s <= MaxStudents && StudentMembership[s] == 1; }

} // namespace

void frmEVA::BuildSeatingView()
{
    QWidget *panel = p3deva(2);
    lblEVASeat = vb::NewLabel(panel, QStringLiteral("lblEVASeat"), QStringLiteral("COMBINED SETS"), 240, 120, 8400, 285);
    vb::SetFontBold(lblEVASeat, true);
    grdEVCSeat = new vb::MSGrid(panel, QStringLiteral("grdEVCSeat"));
    vb::Move(grdEVCSeat, 240, 480, 8400, 5175);
    grdEVCSeat->SetHighLight(false);
    connect(grdEVCSeat, &vb::MSGrid::Click, this, &frmEVA::grdEVCSeat_Click);

    // The right-hand column: the sets, the range, the format, those without a seat, the buttons.
    lblSeatMissing = vb::NewLabel(panel, QStringLiteral("lblSeatMissing"), QStringLiteral("Mark Sets"), 8880, 480, 2535, 255);
    vb::SetFontBold(lblSeatMissing, true);
    lstEVASeatSubj = new vb::ListBox(panel, QStringLiteral("lstEVASeatSubj"));
    vb::Move(lstEVASeatSubj, 8880, 735, 2535, 1140);
    connect(vb::On(lstEVASeatSubj), &vb::ControlEvents::MouseUp, this,
            vb::Guarded([this] { lstEVASeatSubj_MouseUp(); }));

    picSeatRange = new vb::PictureBox(panel, QStringLiteral("picSeatRange"));
    picSeatRange->setFrameShape(QFrame::NoFrame);
    vb::Move(picSeatRange, 8880, 1980, 2535, 660);
    auto *all = optEVASeat.Add(0, new vb::OptionButton(picSeatRange, QString(), QStringLiteral("All Students")));
    vb::Move(all, 0, 0, 1380, 285);
    auto *from = optEVASeat.Add(1, new vb::OptionButton(picSeatRange, QString(), QStringLiteral("From")));
    vb::Move(from, 0, 345, 720, 285);
    for (int i = 0; i <= 1; ++i)
        connect(optEVASeat(i), &QAbstractButton::clicked, this, vb::Guarded([this] { optEVASeat_MouseUp(); }));
    lblAll = vb::NewLabel(picSeatRange, QStringLiteral("lblAll"), QStringLiteral("Summary"), 1500, 30, 960, 255);
    vb::SetFontBold(lblAll, true);
    connect(vb::On(lblAll), &vb::ControlEvents::MouseUp, this, vb::Guarded([this] { lblAll_MouseUp(); }));
    txtMarkLow = new vb::TextBox(picSeatRange, QStringLiteral("txtMarkLow"), QStringLiteral("0"));
    vb::Move(txtMarkLow, 780, 330, 540, 315);
    Label5 = vb::NewLabel(picSeatRange, QStringLiteral("Label5"), QStringLiteral("to"), 1380, 375, 300, 255);
    Label5->SetAlignment(2);
    txtMarkHigh = new vb::TextBox(picSeatRange, QStringLiteral("txtMarkHigh"), QStringLiteral("50"));
    vb::Move(txtMarkHigh, 1740, 330, 540, 315);
    for (vb::TextBox *box : {txtMarkLow, txtMarkHigh}) {
        vb::On(box)->enterToTab = true;
        connect(vb::On(box), &vb::ControlEvents::GotFocus, box, [box] { box->selectAll(); });
        connect(vb::On(box), &vb::ControlEvents::LostFocus, this, vb::Guarded([this, box] { SeatRange_LostFocus(box); }));
    }

    pnlSeatFormat = new vb::PictureBox(panel, QStringLiteral("pnlSeatFormat"));
    pnlSeatFormat->setFrameShape(QFrame::NoFrame);
    vb::Move(pnlSeatFormat, 8880, 2700, 2535, 915);
    lblSeatFormat = vb::NewLabel(pnlSeatFormat, QStringLiteral("lblSeatFormat"), QStringLiteral("Format"), 0, 30, 660, 255);
    vb::SetFontBold(lblSeatFormat, true);
    const char *const formats[] = {"Percent", "ABC", "Mode"};
    for (int i = 0; i <= 2; ++i) {
        auto *o = optEVASeatFormat.Add(i, new vb::OptionButton(pnlSeatFormat, QString(), QString::fromLatin1(formats[i])));
        vb::Move(o, 720, i * 300, 960, 285);
        connect(o, &QAbstractButton::clicked, this, vb::Guarded([this, i] { optEVASeatFormat_MouseUp(i); }));
    }

    lblNotPlaced = vb::NewLabel(panel, QStringLiteral("lblNotPlaced"), QStringLiteral("Not placed."), 8880, 3675,
                                2535, 255);
    vb::SetFontBold(lblNotPlaced, true);
    lstXPlaced = new vb::ListBox(panel, QStringLiteral("lstXPlaced"));
    vb::Move(lstXPlaced, 8880, 3930, 2535, 1080);
    connect(lstXPlaced, &vb::ListBox::Click, this, vb::Guarded([this] { lstXPlaced_Click(); }));

    cmdEVAEditSeat = vb::NewButton(panel, QStringLiteral("cmdEVAEditSeat"), QStringLiteral("Edit Seating"), 8880, 5160,
                                   1215, 420);
    connect(cmdEVAEditSeat, &vb::CommandButton::Click, this, &frmEVA::cmdEVAEditSeat_Click);
    cmdHCSeat = vb::NewButton(panel, QStringLiteral("cmdHCSeat"), QStringLiteral("&Print Summary"), 10200, 5160, 1215,
                              420);
    connect(cmdHCSeat, &vb::CommandButton::Click, this, &frmEVA::cmdHCSeat_Click);
    imgHCSeat = new vb::Image(panel, QStringLiteral("imgHCSeat"));
    vb::Move(imgHCSeat, 10560, 4680, 480, 480);
    imgHCSeat->SetPicture(vb::PrintingPicture(vb::Px(480)));
    imgHCSeat->hide();
}

void frmEVA::FillSeatingSetList()
{
    lstEVASeatSubj->Clear();
    lstEVASeatSubj->AddItem(QStringLiteral("[ALL]"));
    for (int k = 1; k <= std::clamp<int>(AcrossSetsCount, 0, MaxMarkSets); ++k)
        lstEVASeatSubj->AddItem(MarkSetTable[2 * MarkSetStride + AcrossSetsIncluded[k]]);
    lstEVASeatSubj->SetListIndex(0);
    SeatingMarkSet = 0;
}

void frmEVA::RefreshSeatingView()
{
    FillSeatingSetList();
    optEVASeat(0)->SetValue(true);
    lblModeMessage->setVisible(DisplayFormat == 2 && SeatingMarkSet == 0);
    ShowSeatingChart();
}

// ------------------------------------------------------------------ the value of a student

bool frmEVA::SeatHasResult(int student) const
{
    return AcrossSetsClassMeans.value(SeatingMarkSet * StudentStride + student) != 0;
}

// His mode level in the set shown (the combined one for "[ALL]").
static int SeatModeLevel(int set, int student)
{
    return std::clamp<int>(set == 0 ? AcrossSetsModeLevel[student] : AcrossSetsModeLevels[set * StudentStride + student],
                           0, LevelRowTop);
}

QString frmEVA::SeatValueText(int student, const QString &missing) const
{
    if (!SeatHasResult(student))
        return missing;
    // As the summary shows it, with the short zero text.
    if (AcrossSetsResults.value(SeatingMarkSet * StudentStride + student) < 0.01f)
        return ZeroMarkCode;
    return ResultText(student, SeatingMarkSet);
}

// Whether the range filter keeps the student: always with "All Students"; with "From" only a
// result (unrounded, or in the Mode format his level's mid-range percent) within the range.
bool frmEVA::SeatPassesRange(int student) const
{
    if (!optEVASeat(1)->Value())
        return true;
    if (!SeatHasResult(student))
        return false;
    float value = AcrossSetsResults.value(SeatingMarkSet * StudentStride + student);
    if (DisplayFormat == 2) {
        ModeLevelValue(SeatModeLevel(SeatingMarkSet, student), 1);
        value = ModePercent;
    }
    const double low = vb::Val(txtMarkLow->Text());
    const double high = vb::Val(txtMarkHigh->Text());
    return !(low > value || high < value);
}

QString frmEVA::SeatShortName(int student) const
{
    if (SeatNameOrder != 0)
        return StudentLastNames[student] + QStringLiteral(", ") + vb::Left(StudentFirstNames[student], 1) + u'.';
    return StudentFirstNames[student] + u' ' + vb::Left(StudentLastNames[student], 1) + u'.';
}

// ------------------------------------------------------------------ the chart

void frmEVA::ShowSeatingChart()
{
    const int t = SeatingMarkSet;
    // The method of the set shown.
    if (t > 0) {
        CalcMethodName(DisplayFormat == 2 ? int16_t(2) : AcrossSetsMethods[t], AcrossSetsWeightings[t]);
        lblEVA_CalcMeth->SetCaption(CalcMethodCaption);
    } else {
        lblEVA_CalcMeth->SetCaption(QStringLiteral("---"));
    }

    // Everything is rebuilt from the plan.
    const int planRows = PlanRows();
    const int planSeats = PlanSeats();
    UnplacedShownCount = 0;
    std::fill(&SeatGridSeats[0][0], &SeatGridSeats[0][0] + 100, int16_t(0));
    std::fill(std::begin(SeatStudents), std::end(SeatStudents), int16_t(0));
    UnplacedListStudents = QList<int16_t>(Students() + 1, 0);
    vb::MSGrid *g = grdEVCSeat;

    // A range with an empty end is no range.
    if (optEVASeat(1)->Value() && (vb::Trim(txtMarkLow->Text()).isEmpty() || vb::Trim(txtMarkHigh->Text()).isEmpty()))
        optEVASeat(0)->SetValue(true);

    // The grid's shape; its height never exceeds 5175 twips.
    ShapeSeatGrid(g, planRows, planSeats, EvaluationSeatBarWidth, EvaluationSeatColumnFloor);
    vb::SetHeight(g, std::min(vb::HeightOf(g), 5175));

    // The title.
    QString title = t > 0 ? MarkSetTable[2 * MarkSetStride + t].toUpper() : QStringLiteral("COMBINED SETS");
    if (optEVASeat(1)->Value())
        title += QStringLiteral(" (") + txtMarkLow->Text() + QStringLiteral("% to ") + txtMarkHigh->Text() +
                 QStringLiteral("%)");
    title += QStringLiteral(" - Format: ") + optEVASeatFormat(std::clamp<int>(DisplayFormat, 0, 2))->Caption().toUpper();
    lblEVASeat->SetCaption(title);

    // Seated students into their seats; the others listed apart. A seat outside the plan is
    // no seat: its student would show nowhere.
    lstXPlaced->Clear();
    for (int s = 1; s <= Students(); ++s) {
        if (!Active(s))
            continue;
        const int seat = StudentSeats[s];
        if (SeatInPlan(seat, planRows, planSeats)) {
            SeatStudents[seat] = int16_t(s);
        } else if (SeatPassesRange(s)) {
            UnplacedListStudents[UnplacedShownCount] = int16_t(s);
            ++UnplacedShownCount;
            lstXPlaced->AddItem(SeatShortName(s) + QStringLiteral("  (") + SeatValueText(s, QStringLiteral("Vdl")) +
                                u')');
        }
    }

    // The not-placed list, then every cell from its seat.
    lstXPlaced->setVisible(UnplacedShownCount > 0);
    lblNotPlaced->setVisible(UnplacedShownCount > 0);
    for (int c = 0; c < planRows; ++c)
        for (int r = 0; r < planSeats; ++r)
            SeatGridSeats[c][r] = int16_t(SeatAtCell(c, r, planSeats));
    for (int c = 0; c < planRows; ++c) {
        for (int r = 0; r < planSeats; ++r) {
            const int s = SeatStudents[SeatGridSeats[c][r]];
            QString text;
            if (s > 0 && Active(s) && SeatPassesRange(s))
                text = SeatShortName(s) + QChar(10) + SeatValueText(s, QStringLiteral("Voidel"));
            g->SetTextAt(r, c, text);
        }
    }
    imgHCSeat->hide();
}

// ------------------------------------------------------------------ events of the view

void frmEVA::lstEVASeatSubj_MouseUp()
{
    const int line = lstEVASeatSubj->ListIndex();
    if (line < 0)
        return;
    SeatingMarkSet = line >= 1 && line <= AcrossSetsCount ? AcrossSetsIncluded[line] : int16_t(0);
    lblModeMessage->setVisible(DisplayFormat == 2 && SeatingMarkSet == 0);
    ShowSeatingChart();
}

void frmEVA::optEVASeat_MouseUp()
{
    if (SeatingLoaded == 1)
        ShowSeatingChart();
}

void frmEVA::optEVASeatFormat_MouseUp(int index)
{
    DisplayFormat = int16_t(index);
    SyncFormatOptions();
    lblModeMessage->setVisible(DisplayFormat == 2);
    if (SeatingLoaded == 1)
        ShowSeatingChart();
}

void frmEVA::lblAll_MouseUp()
{
    optEVASeat(0)->SetValue(true);
    if (SeatingLoaded == 1)
        ShowSeatingChart();
}

void frmEVA::SeatRange_LostFocus(vb::TextBox *box)
{
    if (!TakeSeatRange(box, txtMarkLow, txtMarkHigh))
        return;
    optEVASeat(1)->SetValue(true);
    ShowSeatingChart();
}

void frmEVA::PickSeatStudent(int student)
{
    if (student <= 0)
        return;
    CurrentStudentIndex = int16_t(student);
    FindStudentRow();
}

void frmEVA::grdEVCSeat_Click()
{
    const int c = grdEVCSeat->Col();
    const int r = grdEVCSeat->Row();
    if (c < 0 || c >= 10 || r < 0 || r >= 10)
        return;
    const int seat = SeatGridSeats[c][r];
    PickSeatStudent(seat >= 0 && seat <= 100 ? SeatStudents[seat] : 0);
}

void frmEVA::lstXPlaced_Click()
{
    const int line = lstXPlaced->ListIndex();
    if (line >= 0 && line < UnplacedListStudents.size())
        PickSeatStudent(UnplacedListStudents[line]);
}

void frmEVA::cmdEVAEditSeat_Click() { ShowWindowNamed(QStringLiteral("frmSeatingPlan")); }

// ------------------------------------------------------------------ the printed summary

// One page in one print job: the combined printouts' header, for the combination in percent or
// by grade the sets' shares, then the plan as the view shows it.
void frmEVA::cmdHCSeat_Click()
{
    if (!m_printerChoice.Confirm())
        return;
    const ButtonsOffWhileBusy busy({cmdHCSeat, cmdEVAExit}, imgHCSeat);
    imgHCSeat->show();
    vb::DoEvents();
    // Screen and paper show the same students, and the note counts the screen's list.
    ShowSeatingChart();

    vb::PrintCommand command(QStringLiteral("Seating Summary"));
    try {
        EVA_SetupReportPrinter();
        PageCount = 0;
        // The class report reads its own options afresh before it prints.
        const int16_t figures = SeatingMarkSet == 0 && DisplayFormat < 2 ? 1 : 0;
        SummaryCombinedMark = figures;
        SummaryClassAvgMedian = figures;
        PrintCombinedHeader();
        if (figures == 1)
            PrintSeatingSetList();
        PrintSeatingChart();
    } catch (...) {
        vb::Printer().KillDoc();
        throw;
    }
    imgHCSeat->hide();
    vb::DoEvents();
}

} // namespace QZ07_98
