// The entry analysis window's Seating panel: the marks of the entry laid out on the seating plan
// of the mark set, one cell per seat with the student's short name and mark, so that the teacher
// sees where the weak, missing or Zero! marks sit. Five views filter the students; those without
// a seat are listed beside the plan.
#include "evaluation/entry/frmTTDisplay.h"

#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/seating_timetable.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "ui/window_table.h"
#include "core/validation.h"
#include "ui/seat_grid.h"
#include "platform/application.h"
#include "platform/printing_picture.h"
#include "platform/runtime.h"
#include "platform/textfile.h"

#include <algorithm>

namespace QZ07_98 {

namespace {

// The views of optTTDSeat.
enum SeatViewKind : int { PercentAll = 0, PercentFrom = 1, ActualAll = 2, MissingMarks = 3, ZeroMarks = 4 };

bool Member(int student)
{
    return student >= 1 && student <= MaxStudents &&
           StudentMembership[CurrentMarkSet * StudentStride + student] == 1;
}

// "Smith, J." (SeatNameOrder 1) or "John S." (0).
QString ShortName(int s)
{
    if (SeatNameOrder == 1)
        return StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s].left(1) + u'.';
    return StudentFirstNames[s] + u' ' + StudentLastNames[s].left(1) + u'.';
}

// Whether the view shows a student whose percent in the entry is p (0 no mark, below 0 Zero!).
bool ViewShows(int view, float p, float low, float high)
{
    switch (view) {
    case PercentAll:
    case ActualAll: return true;
    case PercentFrom: return p > 0 ? low <= p && p <= high : p < 0 && low == 0;
    case MissingMarks: return p == 0;
    case ZeroMarks: return p < 0;
    default: return false;
    }
}

int PlanRows() { return std::clamp<int>(SeatRows, 1, 10); }
int PlanSeats() { return std::clamp<int>(SeatsPerRow, 1, 10); }

} // namespace

void frmTTDisplay::BuildSeatingPanel()
{
    QWidget *panel = pnlTTD(3);
    lblSeatPlan = NewLabel(panel, "lblSeatPlan", QStringLiteral("Label1"), 240, 120, 8895, 285);
    vb::SetFontBold(lblSeatPlan, true);
    vb::SetFontSize(lblSeatPlan, 9.75);
    grdTTDSeat = new vb::MSGrid(panel, QStringLiteral("grdTTDSeat"));
    vb::Move(grdTTDSeat, 240, 480, 8895, 5205);
    grdTTDSeat->SetHighLight(false);
    connect(grdTTDSeat, &vb::MSGrid::MouseDown, this, &frmTTDisplay::grdTTDSeat_MouseDown);

    // The two headings end at the options they stand for.
    lblActual = NewLabel(panel, "lblActual", QStringLiteral("Summary"), 9120, 510, 1020, 255, 1);
    vb::SetFontBold(lblActual, true);
    connect(vb::On(lblActual), &vb::ControlEvents::Click, this, &frmTTDisplay::lblActual_Click);
    const struct {
        int index;
        const char *caption;
        int top;
        int width;
    } views[] = {{2, "Actual (All)", 480, 1395},  {0, "Percent (All)", 795, 1395}, {1, "From", 1110, 780},
                 {3, "Voidel (99)", 2040, 1395},  {4, "Zero!", 2340, 1395}};
    for (const auto &v : views) {
        auto *o = optTTDSeat.Add(v.index, new vb::OptionButton(panel, QString(), QString::fromLatin1(v.caption)));
        vb::Move(o, 10200, v.top, v.width, 285);
        // MouseUp of the original sees the new choice: the user's click, after it took effect.
        connect(o, &QAbstractButton::clicked, this, vb::Guarded([this] { optTTDSeat_MouseUp(); }));
        if (v.index == PercentFrom) {
            txtMarkLow = new vb::TextBox(panel, QStringLiteral("txtMarkLow"), QStringLiteral("0"));
            vb::Move(txtMarkLow, 11010, 1065, 390, 285);
            lblSeatTo = NewLabel(panel, "lblSeatTo", QStringLiteral("to"), 10560, 1440, 360);
            txtMarkHigh = new vb::TextBox(panel, QStringLiteral("txtMarkHigh"), QStringLiteral("50"));
            vb::Move(txtMarkHigh, 11010, 1410, 390, 285);
        }
    }
    for (vb::TextBox *box : {txtMarkLow, txtMarkHigh}) {
        box->SetMaxLength(3);
        vb::EnterMovesToNextField(box);
    }
    connect(vb::On(txtMarkLow), &vb::ControlEvents::LostFocus, this, &frmTTDisplay::txtMarkLow_LostFocus);
    connect(vb::On(txtMarkHigh), &vb::ControlEvents::LostFocus, this, &frmTTDisplay::txtMarkHigh_LostFocus);
    lblSeatMissing = NewLabel(panel, "lblSeatMissing", QStringLiteral("Missing"), 9240, 2070, 900, 255, 1);
    vb::SetFontBold(lblSeatMissing, true);

    lblXPlaced = NewLabel(panel, "lblXPlaced", QStringLiteral("Not placed"), 9360, 2880, 2055);
    lstXPlaced = new vb::ListBox(panel, QStringLiteral("lstXPlaced"));
    vb::Move(lstXPlaced, 9360, 3120, 2055, 840);
    // The press of the original comes after the line under the pointer is selected.
    connect(lstXPlaced, &QListWidget::itemPressed, this, vb::Guarded([this] { lstXPlaced_MouseDown(); }));
    cmdEditSeats = new vb::CommandButton(panel, QStringLiteral("cmdEditSeats"), QStringLiteral("&Edit Seating"));
    vb::Move(cmdEditSeats, 9360, 4200, 2055, 345);
    connect(cmdEditSeats, &vb::CommandButton::Click, this, &frmTTDisplay::cmdEditSeats_Click);
    cmdHCSeat = new vb::CommandButton(panel, QStringLiteral("cmdHCSeat"), QStringLiteral("&Print"));
    vb::Move(cmdHCSeat, 9360, 5340, 2055, 345);
    connect(cmdHCSeat, &vb::CommandButton::Click, this, &frmTTDisplay::cmdHCSeat_Click);
    imgHCSeat = new vb::Image(panel, QStringLiteral("imgHCSeat"));
    vb::Move(imgHCSeat, 10140, 4680, 480, 480);
    imgHCSeat->SetPicture(vb::PrintingPicture(vb::Px(480)));
    imgHCSeat->hide();
}

void frmTTDisplay::SetUpSeatingPanel()
{
    txtMarkLow->SetText(QStringLiteral("0"));
    txtMarkHigh->SetText(QStringLiteral("50"));
    ChooseSeatView(MarkShowMode == 0 ? PercentAll : ActualAll);
    vb::Move(lblSeatPlan, 240, 120, vb::WidthOf(lblSeatPlan), vb::HeightOf(lblSeatPlan));
    optTTDSeat(ZeroMarks)->SetCaption(vb::Trim(ZeroMarkText));
}

int frmTTDisplay::SeatView() const
{
    for (int i = PercentAll; i <= ZeroMarks; ++i)
        if (optTTDSeat(i)->Value())
            return i;
    return PercentAll;
}

void frmTTDisplay::ChooseSeatView(int view) { optTTDSeat(view)->SetValue(true); }

void frmTTDisplay::ShowSeatingMarks()
{
    const int e = CurrentEntry;
    if (e < 1 || e > MaxEntries)
        return;
    const int students = std::clamp<int>(StudentCount, 0, MaxStudents);
    const int planRows = PlanRows();
    const int planSeats = PlanSeats();
    auto percentOf = [e](int s) { return MarkPercents[e * StudentStride + s]; };
    auto rawOf = [e](int s) { return RawMarks[e * StudentStride + s]; };

    // A "From" range with an empty end shows every percent.
    std::fill(&SeatCellNumbers[0][0], &SeatCellNumbers[0][0] + 100, int16_t(0));
    std::fill(std::begin(SeatOccupants), std::end(SeatOccupants), int16_t(0));
    NotPlacedStudents = QList<int16_t>(students + 1, 0);
    const QString lowText = vb::Trim(txtMarkLow->Text());
    const QString highText = vb::Trim(txtMarkHigh->Text());
    if (SeatView() == PercentFrom && (lowText.isEmpty() || highText.isEmpty()))
        ChooseSeatView(PercentAll);
    NotPlacedCount = 0;
    ShapeSeatGrid(grdTTDSeat, planRows, planSeats, EvaluationSeatBarWidth, EvaluationSeatColumnFloor);

    // The missing-mark views name their counts and cannot be chosen when empty.
    lstXPlaced->Clear();
    int missing = 0, zeroMarks = 0;
    for (int s = 1; s <= students; ++s) {
        if (!Member(s))
            continue;
        if (percentOf(s) == 0)
            ++missing;
        else if (percentOf(s) < 0)
            ++zeroMarks;
    }
    optTTDSeat(MissingMarks)->SetCaption(QStringLiteral("Voidel  (") + QString::number(missing) + u')');
    optTTDSeat(ZeroMarks)->SetCaption(ZeroMarkText + QStringLiteral("  (") + QString::number(zeroMarks) + u')');
    // The teacher's usual view replaces an empty one; when that is empty too, "Percent (All)".
    auto fallBack = [&] {
        const int usual = MarkShowMode;
        const bool empty = usual < PercentAll || usual > ZeroMarks || (usual == MissingMarks && missing == 0) ||
                           (usual == ZeroMarks && zeroMarks == 0);
        ChooseSeatView(empty ? PercentAll : usual);
    };
    if (missing == 0 && SeatView() == MissingMarks)
        fallBack();
    optTTDSeat(MissingMarks)->setEnabled(missing > 0);
    if (zeroMarks == 0 && SeatView() == ZeroMarks)
        fallBack();
    optTTDSeat(ZeroMarks)->setEnabled(zeroMarks > 0);
    const int view = SeatView();

    // The print button and the caption of the view.
    if (view == MissingMarks || view == ZeroMarks) {
        cmdHCSeat->SetCaption(QStringLiteral("Print"));
        cmdHCSeat->setEnabled(false);
    } else {
        cmdHCSeat->SetCaption(view == ActualAll ? QStringLiteral("P&rint 'Actual'") : QStringLiteral("P&rint 'Percent'"));
        cmdHCSeat->setEnabled(true);
    }
    switch (view) {
    case ActualAll: lblSeatPlan->SetCaption(QStringLiteral("ACTUAL MARKS - ALL STUDENTS")); break;
    case PercentFrom:
        lblSeatPlan->SetCaption(QStringLiteral("STUDENTS WITH MARKS FROM ") + txtMarkLow->Text() +
                                QStringLiteral("% TO ") + txtMarkHigh->Text() + u'%');
        break;
    case MissingMarks: lblSeatPlan->SetCaption(QStringLiteral("STUDENTS WITH 'Voidel'")); break;
    case ZeroMarks: lblSeatPlan->SetCaption(QStringLiteral("STUDENTS WITH ") + ZeroMarkText); break;
    default: lblSeatPlan->SetCaption(QStringLiteral("PERCENTAGE MARKS - ALL STUDENTS")); break;
    }

    // What a student shows beside his name, by his mark and the view.
    const float low = float(vb::Val(txtMarkLow->Text()));
    const float high = float(vb::Val(txtMarkHigh->Text()));
    auto markText = [&](int s, const QString &noMark, const QString &zeroMark) {
        const float raw = rawOf(s);
        if (raw > 0) {
            if (view == ActualAll)
                return vb::Format(raw, raw == float(vb::Int(raw)) ? QStringLiteral("##0") : QStringLiteral("##0.0")) +
                       u'/' + vb::NumberText(EntryOutOf[e]);
            return vb::Trim(vb::Format(percentOf(s), EntryNumberFormat)) + u'%';
        }
        return raw == 0 ? noMark : zeroMark;
    };

    // Seats of the members; those without one are listed when the view shows them.
    for (int s = 1; s <= students; ++s) {
        if (!Member(s))
            continue;
        const int seat = StudentSeats[s];
        if (seat >= 1 && seat <= 100) {
            SeatOccupants[seat] = int16_t(s);
        } else if (seat == 0 && ViewShows(view, percentOf(s), low, high)) {
            QString line = ShortName(s) + QStringLiteral(" (") + markText(s, QStringLiteral("Voidl"), vb::Trim(ZeroMarkText));
            const QString remark = EntryRemarks[e * StudentStride + s];
            if (!remark.isEmpty())
                line += QStringLiteral(" - ") + remark;
            lstXPlaced->AddItem(line + u')');
            NotPlacedStudents[NotPlacedCount] = int16_t(s);
            ++NotPlacedCount;
        }
    }
    lblXPlaced->setVisible(NotPlacedCount > 0);
    lstXPlaced->setVisible(NotPlacedCount > 0);

    // Column c shows plan row c, the front seat (position 1) at the bottom.
    for (int c = 0; c < planRows; ++c)
        for (int g = 0; g < planSeats; ++g)
            SeatCellNumbers[c][g] = int16_t(SeatAtCell(c, g, planSeats));
    for (int c = 0; c < planRows; ++c) {
        for (int g = 0; g < planSeats; ++g) {
            const int n = SeatCellNumbers[c][g];
            const int s = SeatOccupants[n];
            QString text;
            if (s < 1 || !Member(s) || StudentSeats[s] < 1 || !ViewShows(view, percentOf(s), low, high)) {
                SeatOccupants[n] = 0;
            } else {
                text = ShortName(s) + u'\n' + markText(s, QStringLiteral("Voidel"), ZeroMarkText);
                const QString remark = EntryRemarks[e * StudentStride + s];
                if (!remark.isEmpty() && planSeats < 7)
                    text += u'\n' + remark;
            }
            grdTTDSeat->SetTextAt(g, c, text);
        }
    }

    imgHCSeat->hide();
}

// ------------------------------------------------------------------ events

void frmTTDisplay::optTTDSeat_MouseUp()
{
    if (SeatingLoaded == 1)
        ShowSeatingMarks();
}

void frmTTDisplay::lblActual_Click()
{
    ChooseSeatView(ActualAll);
    if (SeatingLoaded == 1)
        ShowSeatingMarks();
}

void frmTTDisplay::txtMarkLow_LostFocus() { TakeMarkRange(txtMarkLow); }

void frmTTDisplay::txtMarkHigh_LostFocus() { TakeMarkRange(txtMarkHigh); }

// A range box gives up the focus: a whole range (ends in either order) chooses "From"; anything
// but digits is reported and the box is emptied and keeps the focus.
void frmTTDisplay::TakeMarkRange(vb::TextBox *box)
{
    if (!TakeSeatRange(box, txtMarkLow, txtMarkHigh))
        return;
    ChooseSeatView(PercentFrom);
    if (SeatingLoaded == 1)
        ShowSeatingMarks();
}

void frmTTDisplay::OpenMarkUpdateFor(int16_t student)
{
    if (student < 1)
        return;
    ReportStudent = student;
    TT_LocateReportStudent();
    ShowWindowNamed(QStringLiteral("frmMarkUpdate"));
}

void frmTTDisplay::grdTTDSeat_MouseDown()
{
    const int c = grdTTDSeat->Col();
    const int g = grdTTDSeat->Row();
    if (c < 0 || c >= 10 || g < 0 || g >= 10)
        return;
    const int n = SeatCellNumbers[c][g];
    if (n >= 1 && n <= 100)
        OpenMarkUpdateFor(SeatOccupants[n]);
}

void frmTTDisplay::lstXPlaced_MouseDown()
{
    const int line = lstXPlaced->ListIndex();
    if (line >= 0 && line < NotPlacedCount && line < NotPlacedStudents.size())
        OpenMarkUpdateFor(NotPlacedStudents[line]);
}

void frmTTDisplay::cmdEditSeats_Click()
{
    TT_ReadReportOptions();
    ShowWindowNamed(QStringLiteral("frmSeatingPlan"));
}

} // namespace QZ07_98
