// View 4 of the class evaluation window: the results of the last recalculation laid out on the
// class's seating plan, one cell per seat with the student's short name and either the overall
// result or the counts of missing marks. A filter chooses the students shown, a format how the
// result is written, and a list names the members without a seat.
#include "evaluation/class/frmEVC.h"
#include "evaluation/frmEVC_parts.h"

#include "core/calc/calc_results.h"
#include "core/level_tables.h"
#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/seating_timetable.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "ui/window_table.h"
#include "ui/seat_grid.h"
#include "platform/application.h"
#include "platform/printing_picture.h"
#include "platform/runtime.h"

#include <algorithm>

namespace QZ07_98 {

using namespace evc;

namespace {

// The values are the indexes of the optEVCSeat buttons. Every value from VoidelOnly up is a
// missing-marks filter, which the code tests as show >= VoidelOnly.
enum SeatFilter : int { AllStudents = 0, FromRange = 1, VoidelOnly = 2, ZeroOnly = 3, Both = 4 };

bool SetMember(int s)
{
    // Membership is kept flat, StudentStride entries per mark set. An index outside 1..MaxStudents
    // counts as no member.
    return s >= 1 && s <= MaxStudents && StudentMembership[CurrentMarkSet * StudentStride + s] == 1;
}

// The same test that prints "Voidel": a student has a result only when his category class mean is
// nonzero.
bool HasResult(int s) { return CategoryClassMeans[s] != 0; }

} // namespace

void frmEVC::BuildSeatingView()
{
    QWidget *p = pnlEVC(4);
    lblSeatPlan = NewLabel(p, "lblSeatPlan", QString(), 240, 120, 8775, 255);
    vb::SetFontBold(lblSeatPlan, true);
    grdEVCSeat = new vb::MSGrid(p, QStringLiteral("grdEVCSeat"));
    vb::Move(grdEVCSeat, 240, 480, 8775, 4935);
    grdEVCSeat->SetHighLight(false);
    connect(grdEVCSeat, &vb::MSGrid::MouseDown, this, vb::Guarded([this] { grdEVCSeat_MouseDown(); }));

    // The filters stand in a column right of the plan: the results first, then the missing marks.
    lblAll = NewLabel(p, "lblAll", QStringLiteral("Summary"), 9240, 120, 2175, 255);
    vb::SetFontBold(lblAll, true);
    AfterMouseUp(lblAll, this, [this] { lblAll_MouseUp(); });
    picSeatShow = NewOptionHolder(p, "picSeatShow", 9240, 420, 2175, 2100);
    const QStringList captions = {QStringLiteral("All Students"), QStringLiteral("From"), QStringLiteral("Voidel"),
                                  QStringLiteral("Zero!"), QStringLiteral("Both")};
    // The gap between "From" at 330 and "Voidel" at 1140 leaves room for the "Missing" label
    // placed at 1260 on the panel.
    const int tops[] = {0, 330, 1140, 1455, 1770};
    for (int i = 0; i <= 4; ++i) {
        auto *o = optEVCSeat.Add(i, new vb::OptionButton(picSeatShow, QString(), captions[i]));
        // "From" is only 780 wide, so its button ends at 10020, where the low range box starts.
        vb::Move(o, 0, tops[i], i == FromRange ? 780 : 2175, 285);
        AfterMouseUp(o, this, [this, i] { optEVCSeat_MouseUp(i); });
    }
    txtMarkLow = new vb::TextBox(p, QStringLiteral("txtMarkLow"));
    vb::Move(txtMarkLow, 10020, 735, 480, 285);
    lblTo = NewLabel(p, "lblTo", QStringLiteral("to"), 10560, 765, 300, 255);
    txtMarkHigh = new vb::TextBox(p, QStringLiteral("txtMarkHigh"));
    vb::Move(txtMarkHigh, 10860, 735, 480, 285);
    for (vb::TextBox *box : {txtMarkLow, txtMarkHigh})
        vb::EnterMovesToNextField(box);
    connect(vb::On(txtMarkLow), &vb::ControlEvents::LostFocus, this, vb::Guarded([this] { txtMarkLow_LostFocus(); }));
    connect(vb::On(txtMarkHigh), &vb::ControlEvents::LostFocus, this, vb::Guarded([this] { txtMarkHigh_LostFocus(); }));
    lblSeatMissing = NewLabel(p, "lblSeatMissing", QStringLiteral("Missing"), 9240, 1260, 2175, 255);
    vb::SetFontBold(lblSeatMissing, true);

    lblNotPlaced = NewLabel(p, "lblNotPlaced", QStringLiteral("Not placed."), 9240, 2580, 2175, 255);
    lstXPlaced = new vb::ListBox(p, QStringLiteral("lstXPlaced"));
    vb::Move(lstXPlaced, 9240, 2835, 2175, 1275);
    // The press comes after the line under the pointer is selected.
    connect(lstXPlaced, &QListWidget::itemPressed, this, vb::Guarded([this] { lstXPlaced_MouseDown(); }));
    lblNotPlaced->hide();
    lstXPlaced->hide();
    cmdEditSeats = NewButton(p, "cmdEditSeats", QStringLiteral("&Edit Seating"), 9240, 4260, 2175, 360);
    connect(cmdEditSeats, &vb::CommandButton::Click, this, &frmEVC::cmdEditSeats_Click);
    imgHCSeat = new vb::Image(p, QStringLiteral("imgHCSeat"));
    vb::Move(imgHCSeat, 9240, 4680, 480, 480);
    // The picture stays hidden except while cmdHCSeat_Click is printing.
    imgHCSeat->SetPicture(vb::PrintingPicture(vb::Px(480)));
    imgHCSeat->hide();
    cmdHCSeat = NewButton(p, "cmdHCSeat", QStringLiteral("P&rint 'Summary'"), 9240, 5055, 2175, 360);
    connect(cmdHCSeat, &vb::CommandButton::Click, this, &frmEVC::cmdHCSeat_Click);

    lblSeatFormat = NewLabel(p, "lblSeatFormat", QStringLiteral("Format"), 240, 5595, 780, 255);
    picevcSPFormat = NewOptionHolder(p, "picevcSPFormat", 1080, 5565, 3780, 285);
    AddOptions(optEVC_Seat_Format, picevcSPFormat,
               {QStringLiteral("Percent"), QStringLiteral("ABC"), QStringLiteral("Mode")}, 1260, 285);
    for (int i = 0; i <= 2; ++i)
        AfterMouseUp(optEVC_Seat_Format(i), this, [this, i] { optEVC_Seat_Format_MouseUp(i); });
}

// ------------------------------------------------------------------ values of a student

QString frmEVC::SeatShortName(int16_t s) const
{
    // Order 1 gives "Last, F."; any other order gives "First L.".
    if (SeatNameOrder == 1)
        return StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s].left(1) + u'.';
    return StudentFirstNames[s] + u' ' + StudentLastNames[s].left(1) + u'.';
}

float frmEVC::SeatValue(int16_t s) const
{
    // Under the mode format the range is judged on the mode's percent from ModeLevelValue.
    // Otherwise it is judged on the stored result.
    if (EvcResultFormat == 2) {
        ModeLevelValue(StudentModeLevels[s], 1);
        return ModePercent;
    }
    return StudentResults[s];
}

bool frmEVC::SeatInRange(int16_t s) const
{
    // A student without a result is never in range. Both ends are inclusive and are read from the
    // boxes at each call.
    if (!HasResult(s))
        return false;
    const float low = float(vb::Val(txtMarkLow->Text()));
    const float high = float(vb::Val(txtMarkHigh->Text()));
    const float value = SeatValue(s);
    return low <= value && value <= high;
}

// ------------------------------------------------------------------ the fill

void frmEVC::EVC_FillSeatingView()
{
    // Rows and seats are clamped to 1..10, which keeps every cell inside the 11 by 11 cell table
    // and every seat number at most 100.
    const int planRows = std::clamp<int>(SeatRows, 1, 10);
    const int planSeats = std::clamp<int>(SeatsPerRow, 1, 10);
    const int students = std::clamp<int>(StudentCount, 0, MaxStudents);
    std::fill(&EvcSeatOfCell[0][0], &EvcSeatOfCell[0][0] + 11 * 11, int16_t(0));
    std::fill(std::begin(EvcStudentOfSeat), std::end(EvcStudentOfSeat), int16_t(0));
    // The list of students without a seat is cleared and has one entry per possible student. Only
    // its first EvcNotPlacedCount entries are valid, in the order of the list's lines.
    EvcNotPlacedStudents = QList<int16_t>(students + 1, 0);
    EvcNotPlacedCount = 0;
    // Closes the missing-marks popup so it never shows a student from the previous fill.
    p3dNMZ->hide();

    ShapeSeatGrid(grdEVCSeat, planRows, planSeats, EvaluationSeatBarWidth, EvaluationSeatColumnFloor);
    // "From" needs both ends of the range. With either box blank, the view falls back to all
    // students.
    if (EvcSeatShow == FromRange && (vb::Trim(txtMarkLow->Text()).isEmpty() || vb::Trim(txtMarkHigh->Text()).isEmpty()))
        EvcSeatShow = AllStudents;

    // The missing-marks filters are offered only when some member has such marks.
    lstXPlaced->Clear();
    int voidels = 0, zeros = 0;
    for (int s = 1; s <= students; ++s) {
        if (!SetMember(s))
            continue;
        voidels += VoidelCounts[s] > 0;
        zeros += ZeroCounts[s] > 0;
    }
    // A filter left with nothing to show falls back to all students. "Both" needs voidels and
    // zeros alike.
    if (voidels == 0 && (EvcSeatShow == VoidelOnly || EvcSeatShow == Both))
        EvcSeatShow = AllStudents;
    if (zeros == 0 && (EvcSeatShow == ZeroOnly || EvcSeatShow == Both))
        EvcSeatShow = AllStudents;
    optEVCSeat(VoidelOnly)->setEnabled(voidels > 0);
    optEVCSeat(ZeroOnly)->setEnabled(zeros > 0);
    optEVCSeat(Both)->setEnabled(voidels > 0 && zeros > 0);
    // Shows the filter after any fallback above.
    SelectOption(optEVCSeat, EvcSeatShow);
    const int show = EvcSeatShow;
    const bool missing = show >= VoidelOnly;

    if (missing)
        cmdHCSeat->SetCaption(QStringLiteral("P&rint 'Missing'"));
    else if (EvcResultFormat == 2)
        cmdHCSeat->SetCaption(QStringLiteral("P&rint 'Mode'"));
    else
        cmdHCSeat->SetCaption(QStringLiteral("P&rint 'Summary'"));

    // The title: the method, the range or the missing marks, the filters of the window.
    const QString weighting = WeightingMethod == 2 ? QStringLiteral("EQUALLY WEIGHTED") : QStringLiteral("WEIGHTED");
    const QString range = QStringLiteral(" - ") + txtMarkLow->Text() + QStringLiteral("% to ") + txtMarkHigh->Text() + u'%';
    const QString zeroText = vb::Trim(ZeroMarkText);
    QString lead;
    switch (CalcMethod) {
    case 0: lead = QStringLiteral("AVERAGES - ") + weighting; break;
    case 1: lead = QStringLiteral("MEDIANS - ") + weighting; break;
    case 2: lead = QStringLiteral("MODES - ") + weighting; break;
    default: lead = QStringLiteral("OVERALL - "); break;
    }
    if (show == FromRange)
        lead += range;
    else if (show == VoidelOnly)
        lead = QStringLiteral("MISSING (Voidel)");
    else if (show == ZeroOnly)
        lead = QStringLiteral("MISSING (") + zeroText + u')';
    else if (show == Both)
        lead = QStringLiteral("MISSING (Voidel / ") + zeroText + u')';
    // The mode format replaces the method heading but keeps the range, unless a missing-marks
    // filter is shown.
    if (EvcResultFormat == 2 && !missing) {
        lead = QStringLiteral("MODE ") + (ShowModeAsPercent == 1 ? QStringLiteral("(%)") : QString());
        if (show == FromRange)
            lead += range;
    }
    lblSeatPlan->SetCaption(lead + QStringLiteral(" - ") + BlockHeading + QStringLiteral(": ") + cboEVCTerm->Text() +
                            QStringLiteral(" - Cat: ") + cboEVCCat->Text());

    const QString trimmed = TrimmedNumberFormat();
    const bool modeAsPercent = chkModePercent->Value() == vb::vbChecked;
    // The result after a name: the list's form in brackets, the cell's on its own line.
    auto resultText = [&](int16_t s, bool cell) {
        if (!HasResult(s))
            return cell ? QStringLiteral("Voidel") : QStringLiteral("Voidl");
        const float r = StudentResults[s];
        if (r < 0.01f)
            return cell ? ZeroMarkText : ZeroMarkCode;
        switch (EvcResultFormat) {
        case 1: PercentToLevel(r); return LevelCodeResult;
        case 2:
            if (modeAsPercent) {
                ModeLevelValue(StudentModeLevels[s], 1);
                return vb::Format(ModePercent, cell ? EvcNumberFormat : trimmed);
            }
            return ModeLevelCodes[std::clamp<int>(StudentModeLevels[s], 0, LevelRowTop)];
        default: return vb::Format(r, trimmed);
        }
    };
    // The counts of missing marks; `cell` chooses the cell's words over the list's.
    auto countsText = [&](int16_t s, bool cell) {
        QString text;
        if ((show == VoidelOnly || show == Both) && VoidelCounts[s] >= 1) {
            text = (cell && show == VoidelOnly ? QStringLiteral("Voidel: ") : QStringLiteral("Vd: ")) +
                   QString::number(VoidelCounts[s]);
            if (show == Both && ZeroCounts[s] > 0)
                text += QStringLiteral("  ");
        }
        if ((show == ZeroOnly || show == Both) && ZeroCounts[s] > 0)
            text += (cell && show == ZeroOnly ? zeroText : ZeroMarkCode) + QStringLiteral(": ") +
                    QString::number(ZeroCounts[s]);
        return text;
    };

    // Seats of the members; a member without a seat on the plan is listed when the filter
    // takes him. A seat that lies off the plan (a plan made smaller) counts as none.
    for (int16_t s = 1; s <= students; ++s) {
        if (!SetMember(s))
            continue;
        const int seat = StudentSeats[s];
        if (SeatInPlan(seat, planRows, planSeats)) {
            EvcStudentOfSeat[seat] = s;
            continue;
        }
        QString line = SeatShortName(s);
        if (missing) {
            const QString counts = countsText(s, false);
            if (counts.isEmpty())
                continue;
            line += u' ' + counts;
        } else {
            if (show == FromRange && !SeatInRange(s))
                continue;
            line += QStringLiteral(" (") + resultText(s, false) + u')';
        }
        lstXPlaced->AddItem(line);
        // The list's line i and EvcNotPlacedStudents[i] name the same student, which
        // lstXPlaced_MouseDown relies on.
        EvcNotPlacedStudents[EvcNotPlacedCount] = s;
        ++EvcNotPlacedCount;
    }
    lstXPlaced->setVisible(EvcNotPlacedCount > 0);
    lblNotPlaced->setVisible(EvcNotPlacedCount > 0);

    // The cells: column c is plan row c, the front seat (position 1) at the bottom.
    for (int c = 0; c < planRows; ++c) {
        for (int r = 0; r < planSeats; ++r) {
            const int seat = SeatAtCell(c, r, planSeats);
            // Records each cell's seat so that a click can find the student.
            EvcSeatOfCell[c][r] = int16_t(seat);
            const int16_t s = EvcStudentOfSeat[seat];
            QString text;
            // Empty seats and students the filter drops get blank text, which clears what the
            // previous fill wrote.
            if (s > 0 && SetMember(s) && StudentSeats[s] >= 1) {
                if (missing) {
                    const QString counts = countsText(s, true);
                    if (!counts.isEmpty())
                        text = SeatShortName(s) + u'\n' + counts;
                } else if (show != FromRange || SeatInRange(s)) {
                    text = SeatShortName(s) + u'\n' + resultText(s, true);
                }
            }
            grdEVCSeat->SetTextAt(r, c, text);
        }
    }
    imgHCSeat->hide();
}

// ------------------------------------------------------------------ events

void frmEVC::optEVCSeat_MouseUp(int index)
{
    // The view is refilled only once a seating plan has been loaded. Otherwise only the choice is
    // stored.
    EvcSeatShow = int16_t(index);
    if (SeatingLoaded == 1)
        EVC_FillSeatingView();
}

void frmEVC::lblAll_MouseUp()
{
    // Clicking the heading resets the filter to all students, the same as choosing that option.
    SelectOption(optEVCSeat, AllStudents);
    EvcSeatShow = AllStudents;
    if (SeatingLoaded == 1)
        EVC_FillSeatingView();
}

void frmEVC::optEVC_Seat_Format_MouseUp(int index)
{
    EvcResultFormat = int16_t(index);
    // evcUpdateFormat runs before the refill, so the cells are written in the new format.
    evcUpdateFormat(0);
    if (SeatingLoaded == 1)
        EVC_FillSeatingView();
}

void frmEVC::txtMarkLow_LostFocus() { TakeSeatRange(txtMarkLow); }

void frmEVC::txtMarkHigh_LostFocus() { TakeSeatRange(txtMarkHigh); }

// A whole range, its ends in either order, selects "From" and redraws.
void frmEVC::TakeSeatRange(vb::TextBox *box)
{
    // The shared check decides whether the boxes hold a usable range. If it fails, the filter and
    // the view stay unchanged. Unlike the option handlers, this refills without testing
    // SeatingLoaded.
    if (!QZ07_98::TakeSeatRange(box, txtMarkLow, txtMarkHigh))
        return;
    SelectOption(optEVCSeat, FromRange);
    EvcSeatShow = FromRange;
    EVC_FillSeatingView();
}

// A student chosen on the plan or in the list: his missing marks under a missing-marks filter,
// else the student evaluation window.
void frmEVC::OpenSeatStudent(int16_t s)
{
    if (s > 0) {
        EvcCurrentStudent = s;
        EVC_LocateCurrentStudent();
    }
    // Under a missing-marks filter, an empty seat (s of 0) closes the popup instead of opening
    // one.
    if (EvcSeatShow >= VoidelOnly) {
        if (s > 0)
            EVC_OpenVoidelZeroPopup();
        else
            p3dNMZ->hide();
        return;
    }
    // The student window opens only for a student whose position was found.
    if (s == 0 || CurrentStudentPosition <= 0)
        return;
    // Under the mode format, the student window opens on its first entry and its view 4.
    if (EvcResultFormat == 2) {
        CurrentEntry = 1;
        ActiveEvaluationView = 4;
    }
    EVC_HideListPopups();
    ShowWindowNamed(QStringLiteral("frmEVI"));
}

void frmEVC::grdEVCSeat_MouseDown()
{
    const int c = grdEVCSeat->Col();
    const int r = grdEVCSeat->Row();
    // Rows and columns outside 0..10 lie beyond the cell table. A seat outside 1..100 is treated
    // as an empty seat, s of 0.
    if (c < 0 || c > 10 || r < 0 || r > 10)
        return;
    const int seat = EvcSeatOfCell[c][r];
    OpenSeatStudent(seat >= 1 && seat <= 100 ? EvcStudentOfSeat[seat] : int16_t(0));
}

void frmEVC::lstXPlaced_MouseDown()
{
    const int line = lstXPlaced->ListIndex();
    // The line must be valid for both the count and the list, since the two are only kept in step
    // by EVC_FillSeatingView.
    if (line < 0 || line >= EvcNotPlacedCount || line >= EvcNotPlacedStudents.size())
        return;
    OpenSeatStudent(EvcNotPlacedStudents[line]);
}

void frmEVC::cmdEditSeats_Click()
{
    // Print options and the entry format are settled before the seating plan window opens.
    EVC_ReadPrintOptions();
    EVC_ResetEntryFormat();
    ShowWindowNamed(QStringLiteral("frmSeatingPlan"));
}

} // namespace QZ07_98
