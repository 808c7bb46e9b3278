// The seating view of the attendance window: the seating plan with each member's code of one day
// or the figures of the shown month or of the summary range, the members without a seat beside
// it, codes entered by clicking students in the room, and the details panel of one student's
// absences and lates.
#include "attendance/frmAttend.h"

#include "core/attendance_file.h"
#include "core/attendance_stats.h"
#include "core/calc/offered_filters.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/markset_tables.h"
#include "core/seating_timetable.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "core/line_break.h"
#include "ui/attendance_details_panel.h"
#include "ui/control_helpers.h"
#include "ui/movable_panels.h"
#include "ui/option_groups.h"
#include "ui/seat_grid.h"
#include "ui/window_table.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <algorithm>

namespace QZ07_98 {

namespace {

// The ranges of the view (optATTSeatRange) and its show filters (optATTSeatShow).
enum Range { DayRange = 0, MonthRange = 1, SummaryRange = 2 };
// The values are the option indexes of optATTSeatShow and are compared against SelectedOption.
// AllNames shows every member; each of the other values keeps only the members who have absences,
// lates, or both.
enum Show { AllNames = 0, AbsentOrLate = 1, AbsentOnly = 2, LateOnly = 3 };

// The plan as drawn: 1..10 rows of 1..10 seats.
int PlanRows() { return std::clamp<int>(SeatRows, 1, 10); }
// Out-of-range shared values are pulled into 1..10, so a plan of 0 rows still draws one row, and
// no seat falls outside the 10 by 10 SeatCellMap.
int PlanSeats() { return std::clamp<int>(SeatsPerRow, 1, 10); }

// The calendar month of slot `index` of the summary lists.
int16_t SummaryMonth(int index)
{
    // The slots count months from the start of the school year and wrap past December once. For
    // example, with a start month of 9, slot 5 gives 14, which becomes 2. A negative list index
    // (nothing chosen) counts as slot 0.
    const int m = SchoolYearStartMonth + std::max(0, index);
    return int16_t(m > 12 ? m - 12 : m);
}

// A figure of the month or summary: "0" counts as none.
QString Figure(const QString &text) { return text == QStringLiteral("0") ? QString() : text; }

} // namespace

// ------------------------------------------------------------------------ the controls

void frmAttend::BuildSeatingView()
{
    // The view is built on page 1 of p3dAttend. The numbers are positions and sizes in the form's
    // own units.
    QWidget *view = p3dAttend(1);
    grdATTSeat = new vb::MSGrid(view, QStringLiteral("grdATTSeat"));
    vb::Move(grdATTSeat, 240, 480, 8895, 5535);
    // The label stays hidden until a redraw finds the chosen day is after today or is a day that
    // does not count.
    lblSeat_XDay = NewLabel(view, QStringLiteral("lblSeat_XDay"), QStringLiteral("Not a teaching Day"), 5880, 120,
                            5535, 255);
    vb::SetForeColor(lblSeat_XDay, vb::vbRed);
    lblSeat_XDay->hide();

    fraRange = NewFrame(view, QStringLiteral("fraRange"), QStringLiteral("Range"), 9240, 390, 2175, 1695);
    // The month option gets no caption here. The day and summary captions are rewritten by every
    // redraw.
    const int rangeTops[3] = {240, 1170, 1410};
    const int rangeWidths[3] = {1095, 1815, 1815};
    const QStringList ranges = {QStringLiteral("Today"), QString(), QStringLiteral("Summary")};
    for (int i = 0; i <= 2; ++i) {
        auto *o = optATTSeatRange.Add(i, new vb::OptionButton(fraRange, QString(), ranges[i]));
        vb::Move(o, 240, rangeTops[i], rangeWidths[i], 255);
        // Each range option redraws the whole view on mouse-up.
        AfterMouseUp(o, this, [this] { optATTSeatRange_MouseUp(); });
    }
    // Choosing a day here while the summary range is selected switches the view to the day range.
    cboMthDay = new vb::ComboBox(fraRange, QStringLiteral("cboMthDay"), 2);
    vb::Move(cboMthDay, 1380, 210, 675, 315);
    Label3 = NewLabel(fraRange, QStringLiteral("Label3"), QStringLiteral("Day"), 60, 600, 375, 255);
    Label3->SetAlignment(1);
    cboSeat_TypeOfDay = new vb::ComboBox(fraRange, QStringLiteral("cboSeat_TypeOfDay"), 2);
    vb::Move(cboSeat_TypeOfDay, 540, 540, 1515, 315);
    chkSeatFloat = NewCheck(fraRange, QStringLiteral("chkSeatFloat"), QStringLiteral("Use Dropdown List"), 240, 870,
                            1695, 255);
    // The tick chooses between the drop-down list and the click sequence for entering codes.
    AfterMouseUp(chkSeatFloat, this, [this] { chkSeatFloat_MouseUp(); });

    fraSeatShow = NewFrame(view, QStringLiteral("fraSeatShow"), QStringLiteral("Show"), 9240, 2160, 2175, 1265);
    const QStringList shows = {QStringLiteral("All Names"), QStringLiteral("Absent / Late"),
                               QStringLiteral("Absent Only"), QStringLiteral("Late Only")};
    for (int i = 0; i <= 3; ++i) {
        auto *o = optATTSeatShow.Add(i, new vb::OptionButton(fraSeatShow, QString(), shows[i]));
        vb::Move(o, 240, 240 + 240 * i, 1815, 255);
        AfterMouseUp(o, this, [this] { optATTSeatShow_MouseUp(); });
    }
    fraSeatToR = NewFrame(view, QStringLiteral("fraSeatToR"), QStringLiteral("Report"), 9240, 3495, 2175, 1035);
    const QStringList reports = {QStringLiteral("Absent/Late"), QStringLiteral("% Absent/Late"),
                                 QStringLiteral("% Present/Late")};
    for (int i = 0; i <= 2; ++i) {
        auto *o = optATTRepSeat.Add(i, new vb::OptionButton(fraSeatToR, QString(), reports[i]));
        vb::Move(o, 240, 240 + 240 * i, 1695, 255);
        // The option's index is passed on and becomes AttendanceDisplay: 0 for counts, 1 for
        // percent absent, 2 for percent present.
        AfterMouseUp(o, this, [this, i] { optATTRepSeat_MouseUp(i); });
    }

    lblPlaced = NewLabel(view, QStringLiteral("lblPlaced"), QString(), 9240, 4590, 1335, 225);
    lstXPlaced = new vb::ListBox(view, QStringLiteral("lstXPlaced"));
    vb::Move(lstXPlaced, 9240, 4800, 2175, 1230);
    cmdATTEditSeat = NewButton(view, QStringLiteral("cmdATTEditSeat"), QStringLiteral("Edit Seating"), 9240, 5640,
                               2175, 375);
    // The floating code list stays hidden until a seat is clicked in the day range while the
    // drop-down is in use. It is then moved under the pointer.
    cboSeatFloat = new vb::ComboBox(view, QStringLiteral("cboSeatFloat"), 2);
    vb::SetWidth(cboSeatFloat, 1575);
    cboSeatFloat->hide();

    // MouseDown records the clicked cell and MouseUp reads it back, so both connections are needed
    // and MouseDown must come first.
    connect(grdATTSeat, &vb::MSGrid::MouseDown, this, [this] { grdATTSeat_MouseDown(); });
    connect(grdATTSeat, &vb::MSGrid::MouseUp, this, &frmAttend::grdATTSeat_MouseUp);
    connect(vb::On(lstXPlaced), &vb::ControlEvents::MouseUp, this, [this] { lstXPlaced_MouseUp(); });
    connect(cboMthDay, &vb::ComboBox::Click, this, &frmAttend::cboMthDay_Click);
    connect(cboSeat_TypeOfDay, &vb::ComboBox::Click, this, &frmAttend::cboSeat_TypeOfDay_Click);
    connect(cboSeatFloat, &vb::ComboBox::Click, this, &frmAttend::cboSeatFloat_Click);
    // KeyAscii is passed by reference so the handler can swallow the Enter key.
    connect(vb::On(cboSeatFloat), &vb::ControlEvents::KeyPress, this,
            [this](int &KeyAscii) { cboSeatFloat_KeyPress(KeyAscii); });
    // Losing focus is the point where a choice in the floating list is written to the day's code.
    connect(vb::On(cboSeatFloat), &vb::ControlEvents::LostFocus, this, &frmAttend::cboSeatFloat_LostFocus);
    connect(cmdATTEditSeat, &vb::CommandButton::Click, this, &frmAttend::cmdATTEditSeat_Click);
}

void frmAttend::AddSeatingDropTargets(PanelMover &mover)
{
    // The details panel is also grabbed by its list, at the list's place in the panel.
    mover.AddHandle(p3dATTDetails->lstATTDetails, p3dATTDetails);
    // The three frames and the grid each become a drop target. The option buttons are added one by
    // one below, because a click on a button does not count as a click on its frame.
    for (QWidget *target : std::initializer_list<QWidget *>{fraRange, fraSeatShow, fraSeatToR, grdATTSeat})
        mover.AddTarget(target);
    for (const auto *group : {&optATTRepSeat, &optATTSeatRange, &optATTSeatShow})
        group->ForEach([&mover](int, vb::OptionButton *o) { mover.AddTarget(o); });
}

// ------------------------------------------------------------------------ drawing

QString frmAttend::SeatEntry(int16_t s, bool cell, bool &shown)
{
    // A negative result (no option chosen) counts as the first option: the day range, or all
    // names.
    const int range = std::max(0, SelectedOption(optATTSeatRange));
    const int show = std::max(0, SelectedOption(optATTSeatShow));
    const QString name = SeatShortName(s);
    // The flag starts true only under All Names. The filters below may set it, and the callers
    // draw nothing for an entry whose flag stays false.
    shown = show == AllNames;

    if (range == DayRange) {
        // When the month has no teaching day, the entry is the bare name.
        if (SeatDay < 1)
            return name;
        // On a day type whose value is 0, a cell shows the type's description under the name, and
        // a list entry gets a marker in brackets.
        if (DayTypeValues[ChosenDayType] == 0)
            return name + (cell ? LF + DayTypeDescriptions[ChosenDayType] : QStringLiteral(" (\u00A4)"));
        QChar code = u'.';
        // On an out-of-range month the message is shown and the code stays '.', so the bare name
        // is returned.
        if (ShownMonth < 1 || ShownMonth > 12) {
            vb::MsgBox(QStringLiteral("Mth_val error"), vb::vbOKOnly);
        } else {
            // Each member has one string per month, with one character per day. A string that is
            // not 31 characters long is read as having no code.
            const QString &days = AttendanceDays[ShownMonth * StudentStride + s];
            if (days.size() == 31)
                code = days.at(SeatDay - 1);
        }
        if (code == u'.')
            return name;
        // Adding 1 turns "not found" into 0 and a found code into a 1-based index into the
        // description arrays, whose slot 0 holds the term itself. For example, the second
        // character of AbsentChars gives p = 2 and AbsentDescriptions[2].
        const qsizetype p = AbsentChars.indexOf(code) + 1;
        const qsizetype q = LateChars.indexOf(code) + 1;
        // Under AbsentOrLate a code of either kind shows the member; AbsentOnly and LateOnly need
        // p or q respectively.
        shown = shown || (show == AbsentOrLate && (p > 0 || q > 0)) || (show == AbsentOnly && p > 0) ||
                (show == LateOnly && q > 0);
        // A list entry keeps to one line, such as the name followed by the raw code in brackets.
        if (!cell)
            return name + QStringLiteral(" (") + code + u')';
        QString text = name;
        if (p > 0)
            text += LF + AbsentDescriptions[p];
        if (q > 0)
            text += LF + LateDescriptions[q];
        return text;
    }

    // The month or the summary: the student's tally over it, as counts or percents.
    const bool summary = range == SummaryRange;
    // The tallies read below come from this call. For the month range, the first and last month
    // are both ShownMonth.
    CalcAttendanceStats(s, Today8(), summary ? SummaryFirstMonth : ShownMonth,
                        summary ? SummaryLastMonth : ShownMonth);
    // Summary tallies sit in row 0 and a month's tallies in that month's row. The first index
    // picks absent (0), late (1) or days (2).
    const int row = summary ? 0 : ShownMonth;
    const float absent = AttendanceTally(0, row, s);
    const float late = AttendanceTally(1, row, s);
    const float days = AttendanceTally(2, row, s);
    QString absentFigure, lateFigure, absentLabel = AbsentCodes[0], lateLabel = LateCodes[0];
    if (AttendanceDisplay == 1 || AttendanceDisplay == 2) {
        // Display 1 gives absences as a share of the days, and display 2 gives days present, which
        // is days minus absent. Each ratio is left in WorkText.
        AttendanceRatioText(AttendanceDisplay == 2 ? days - absent : absent, days);
        absentFigure = Figure(WorkText);
        AttendanceRatioText(late, days);
        lateFigure = Figure(WorkText);
        // In percent mode the labels get a leading '%'. Under display 2 the absent label becomes
        // the present term's letter.
        absentLabel = u'%' + (AttendanceDisplay == 2 ? TermLetter(PresentTerm) : absentLabel);
        lateLabel = u'%' + lateLabel;
    } else {
        // Counts go through FormatHalves, and Figure then blanks a "0".
        absentFigure = Figure(FormatHalves(absent));
        lateFigure = Figure(FormatHalves(late));
    }

    // Summary cells are filtered by the record counts left by CalcAttendanceStats. List entries
    // and the month are filtered by the figures as drawn.
    if (summary && cell) {
        shown = shown || (show == AbsentOrLate && AttendanceDetailsPanel::HasRecords()) ||
                (show == AbsentOnly && AbsenceRecordCount > 0) || (show == LateOnly && LateRecordCount > 0);
    } else {
        shown = shown || (show == AbsentOrLate && (!absentFigure.isEmpty() || !lateFigure.isEmpty())) ||
                (show == AbsentOnly && !absentFigure.isEmpty()) || (show == LateOnly && !lateFigure.isEmpty());
    }
    if (absentFigure.isEmpty() && lateFigure.isEmpty())
        return name;
    // A figure is dropped when the filter asks only for the other kind, even if the member is
    // shown because of that other kind.
    const bool withAbsent = !absentFigure.isEmpty() && show != LateOnly;
    const bool withLate = !lateFigure.isEmpty() && show != AbsentOnly;
    const QString separator = cell ? QStringLiteral(": ") : QStringLiteral(":");
    QString parts;
    // For example, with an absent figure of 2 and a late figure of 1, a cell reads the name, a
    // line break, then the absent label ": 2  " and the late label ": 1". A list entry reads the
    // name, then both parts in brackets.
    if (withAbsent)
        parts += absentLabel + separator + absentFigure + (cell ? QStringLiteral("  ") : QStringLiteral(" "));
    if (withLate)
        parts += lateLabel + separator + lateFigure;
    if (cell)
        return name + LF + parts;
    // Trim removes the trailing space that an absent part leaves when no late part follows, before
    // the closing bracket is added.
    return vb::Trim(name + QStringLiteral(" (") + parts) + u')';
}

// Every handler that changes the view ends here. The whole plan, the list of members who are not
// placed, the captions and the enabled states are rebuilt from the shared values each time.
void frmAttend::ShowSeatAttendance()
{
    // A redraw may tally every member: the details panel would list another student's records.
    p3dATTDetails->hide();
    const int planRows = PlanRows();
    const int planSeats = PlanSeats();
    const int students = std::clamp<int>(StudentCount, 0, MaxStudents);
    // There are 100 cells, the full 10 by 10 map. A cleared cell maps to seat 0, which a click
    // treats as empty.
    std::fill(&SeatCellMap[0][0], &SeatCellMap[0][0] + 100, int16_t(0));
    std::fill(std::begin(SeatStudent), std::end(SeatStudent), int16_t(0));
    // Rows of the list of members who are not placed map to students through this vector, which is
    // sized so that every member fits.
    UnplacedStudent.assign(size_t(students) + 1, 0);
    const int range = std::max(0, SelectedOption(optATTSeatRange));
    const bool dayRange = range == DayRange;

    // The report options: the day range draws no figures.
    optATTRepSeat(1)->setEnabled(!dayRange);
    optATTRepSeat(2)->setEnabled(!dayRange);
    SelectOption(optATTRepSeat, dayRange ? 0 : AttendanceDisplay);

    // The captions that name the terms follow the report method.
    const QString absentTerm = AttendanceDisplay == 2 ? PresentTerm : AbsentDescriptions[0];
    const QString lateTerm = LateDescriptions[0];
    optATTSeatShow(1)->SetCaption(absentTerm + QStringLiteral(" / ") + lateTerm);
    optATTSeatShow(2)->SetCaption(absentTerm + QStringLiteral(" Only"));
    optATTSeatShow(3)->SetCaption(lateTerm + QStringLiteral(" Only"));
    p3dATTDetails->optATTDetails(0)->SetCaption(AbsentDescriptions[0]);
    p3dATTDetails->optATTDetails(1)->SetCaption(lateTerm);

    UnplacedCount = 0;
    ShapeSeatGrid(grdATTSeat, planRows, planSeats, AttendanceSeatBarWidth, AttendanceSeatColumnFloor);

    // The chosen day takes the chosen type of day in the class calendar; a new type is an edit to
    // save. A month without a teaching weekday has no day: nothing is written or entered then.
    ChosenDayType = int16_t(std::clamp(cboSeat_TypeOfDay->ListIndex(), 0, 36));
    // Text that is not a number gives 0, which means there is no day.
    SingleDayNumber = int16_t(std::clamp<double>(vb::Val(cboMthDay->Text()), 0, 31));
    const bool haveDay = SingleDayNumber >= 1 && ShownMonth >= 1 && ShownMonth <= 12;
    if (haveDay) {
        // The day's value follows its chosen type, so later tests of DayValues see the new type at
        // once.
        DayValues[SingleDayNumber] = DayTypeValues[ChosenDayType];
        QString &types = DayTypes[ShownMonth];
        // The month's type string is padded with '.' to 31 characters before a day's character is
        // written into it.
        if (types.size() < 31)
            types += QString(31 - types.size(), u'.');
        const QChar typeChar = ChosenDayType < DayTypeChars.size() ? DayTypeChars.at(ChosenDayType) : QChar(u'.');
        // Only a changed character counts as an edit, so repeated redraws of the same day do not
        // add to AttendanceChanges.
        if (types.at(SingleDayNumber - 1) != typeChar) {
            types[SingleDayNumber - 1] = typeChar;
            ++AttendanceChanges;
        }
        // The date text is built as year/month/day. WeekdayAbbrev and MonthAbbrev are read right
        // after DateNames.
        MonthFirstDate = ShownYear + u'/' + QString::number(ShownMonth) + u'/' + cboMthDay->Text();
        DateNames(MonthFirstDate);
        optATTSeatRange(0)->SetCaption(WeekdayAbbrev + u' ' + MonthAbbrev);
    }
    const QString summaryText = cboSumMth(0)->Text() + QStringLiteral(" to ") + cboSumMth(1)->Text();
    optATTSeatRange(2)->SetCaption(summaryText);

    // The page caption shows the full date in the day range, the month span in the summary range,
    // and otherwise the month's name.
    if (range == DayRange && haveDay) {
        FormatDateForDisplay(MonthFirstDate, 0);
        p3dAttend(1)->SetCaption(u' ' + FormattedDate + QStringLiteral(" (") + WeekdayNameResult + u')');
    } else if (range == SummaryRange) {
        p3dAttend(1)->SetCaption(u' ' + summaryText);
    } else {
        p3dAttend(1)->SetCaption(u' ' + cboMthName->Text());
    }

    // The click sequence is offered only in the day range when the drop-down is not in use.
    chkSeatFloat->setEnabled(dayRange);
    if (dayRange && UseCodeDropDown == 0)
        ShowClickSeq();
    else
        HideClickSeq();

    lstXPlaced->Clear();
    // SeatDay is 0 when there is no day. SeatEntry and the click handlers all test for SeatDay <
    // 1.
    SeatDay = haveDay ? SingleDayNumber : int16_t(0);
    SummaryFirstMonth = SummaryMonth(cboSumMth(0)->ListIndex());
    SummaryLastMonth = SummaryMonth(cboSumMth(1)->ListIndex());
    // For example, list indexes 2 and 5 give 4 months.
    SummaryMonthCount = int16_t(cboSumMth(1)->ListIndex() - cboSumMth(0)->ListIndex() + 1);

    // The members on their seats: of two on one seat the later record takes it, as in the seating
    // editor. The others are listed as not placed: no seat on the plan as drawn (none, or one a
    // smaller plan left out), or a seat that a later record took.
    auto member = [this](int16_t s) { return StudentMembership[AttendanceSet * StudentStride + s] == 1; };
    // In this first pass a later student overwrites an earlier one, so the highest index on a seat
    // keeps it.
    for (int16_t s = 1; s <= students; ++s)
        if (member(s) && SeatInPlan(StudentSeats[s], planRows, planSeats))
            SeatStudent[StudentSeats[s]] = s;
    for (int16_t s = 1; s <= students; ++s) {
        if (!member(s))
            continue;
        const int seat = StudentSeats[s];
        // A member who holds a seat on the plan as drawn is skipped here.
        if (SeatInPlan(seat, planRows, planSeats) && SeatStudent[seat] == s)
            continue;
        bool shown = false;
        const QString text = SeatEntry(s, false, shown);
        // A member hidden by the show filter is not listed, so list rows and UnplacedStudent stay
        // aligned.
        if (!shown)
            continue;
        UnplacedStudent[size_t(UnplacedCount)] = s;
        ++UnplacedCount;
        lstXPlaced->AddItem(text);
    }
    const bool listed = lstXPlaced->ListCount() > 0;
    // The edit button and the list share the same space, so only one of them is shown at a time.
    cmdATTEditSeat->setVisible(!listed);
    lblPlaced->SetCaption(QStringLiteral("Not placed"));
    lblPlaced->setVisible(listed);
    lstXPlaced->setVisible(listed);

    // The cells, column by column from the top: column c is plan row c, the front seat at the bottom.
    for (int c = 0; c < planRows; ++c) {
        for (int g = 0; g < planSeats; ++g) {
            // SeatCellMap holds, for each cell, the seat that grid clicks read back. SetTextAt
            // takes the grid row first, then the column.
            const int seat = SeatAtCell(c, g, planSeats);
            SeatCellMap[c][g] = int16_t(seat);
            const int16_t s = SeatStudent[seat];
            bool shown = false;
            QString text;
            if (s > 0)
                text = SeatEntry(s, true, shown);
            if (!shown) {
                text.clear();
                // A hidden cell maps to no seat, so clicking it does nothing.
                SeatCellMap[c][g] = 0;
            }
            grdATTSeat->SetTextAt(g, c, vb::Trim(text));
        }
    }

    // The day range tells of a day to come or a day that does not count; only a past day that
    // does not count takes no codes.
    bool enabled = true;
    lblSeat_XDay->hide();
    // The type of day can be changed only in the day range when there is a day.
    cboSeat_TypeOfDay->setEnabled(dayRange && haveDay);
    if (dayRange && haveDay) {
        ChosenDate = ShownYearDate(ShownMonth, SingleDayNumber);
        FutureWarn();
        const QString today = Today8();
        // The dates are compared as text. A day after today still takes codes, while a past day
        // that does not count turns off the grid and the list.
        if (ChosenDate > today || DayValues[SingleDayNumber] == 0 || DayTypeValues[ChosenDayType] == 0) {
            FormatDateForDisplay(ChosenDate, 0);
            const QString chosen = FormattedDate;
            if (ChosenDate > today) {
                FormatToday(DateFormat);
                lblSeat_XDay->SetCaption(chosen + QStringLiteral(" is a date beyond today - ") + FormattedDate + u'.');
            } else {
                lblSeat_XDay->SetCaption(chosen + QStringLiteral(" is not a teaching date. See 'Type of Day'."));
                enabled = false;
            }
            lblSeat_XDay->show();
        }
    }
    // Both the grid and the list of members who are not placed follow the same enabled state.
    grdATTSeat->setEnabled(enabled);
    lstXPlaced->setEnabled(enabled);
}

// ------------------------------------------------------------------------ the day and its type

void frmAttend::cboMthDay_Click()
{
    // Nothing is redrawn while the form is not yet ready.
    if (FormReady != 1)
        return;
    // The month range stays as it is; only the summary range is switched to the day range.
    if (optATTSeatRange(SummaryRange)->Value())
        SelectOption(optATTSeatRange, DayRange);
    SingleDayNumber = int16_t(std::clamp<double>(vb::Val(cboMthDay->Text()), 0, 31));
    if (SingleDayNumber >= 1 && ShownMonth >= 1 && ShownMonth <= 12) {
        QString &types = DayTypes[ShownMonth];
        // A month with no stored types is read as all '.'.
        if (types.isEmpty())
            types = QString(31, u'.');
        const QChar c = SingleDayNumber - 1 < types.size() ? types.at(SingleDayNumber - 1) : QChar(u'.');
        // A character that is not in DayTypeChars gives type 0.
        ChosenDayType = int16_t(std::max<qsizetype>(0, DayTypeChars.indexOf(c)));
        if (ChosenDayType < cboSeat_TypeOfDay->ListCount())
            cboSeat_TypeOfDay->SetListIndex(ChosenDayType);
    }
    // A list index of -1 is stored as 0.
    ChosenDayIndex = int16_t(std::max(0, cboMthDay->ListIndex()));
    ShowSeatAttendance();
}

void frmAttend::cboSeat_TypeOfDay_Click()
{
    // A new type of day reaches the calendar through the redraw, which writes it and counts the
    // change.
    if (FormReady == 1)
        ShowSeatAttendance();
}

// ------------------------------------------------------------------------ entering codes

void frmAttend::grdATTSeat_MouseDown()
{
    // The cell is kept for MouseUp and for the floating list's LostFocus, which both map it to a
    // student.
    ClickedCol = int16_t(grdATTSeat->Col());
    ClickedRow = int16_t(grdATTSeat->Row());
}

void frmAttend::grdATTSeat_MouseUp(int Button, int Shift, float X, float Y)
{
    (void)Button;
    (void)Shift;
    // The bounds test keeps a cell outside 0..9 from indexing the 10 by 10 map; such a click finds
    // no student.
    const bool inGrid = ClickedCol >= 0 && ClickedCol < 10 && ClickedRow >= 0 && ClickedRow < 10;
    const int seat = inGrid ? SeatCellMap[ClickedCol][ClickedRow] : 0;
    const int16_t s = seat > 0 ? SeatStudent[seat] : int16_t(0);
    // Outside the day range a click shows the student's details, and a click on an empty cell
    // closes the panel.
    if (!optATTSeatRange(DayRange)->Value()) {
        if (s > 0)
            ShowDetailsOf(s);
        else
            p3dATTDetails->hide();
        return;
    }
    // No code can be entered on an empty cell or when there is no day.
    if (s <= 0 || SeatDay < 1)
        return;

    ChosenDate = ShownYearDate(ShownMonth, SeatDay);
    const QString start = StartDates[s];
    // An empty start date skips the test.
    if (!start.isEmpty() && start > ChosenDate) {
        FormatDateForDisplay(ChosenDate, 0);
        const QString chosen = FormattedDate;
        FormatDateForDisplay(start, 0);
        vb::MsgBox(QStringLiteral("Sorry! ") + chosen + QStringLiteral(" is before the 'Start Date' of ") +
                       FormattedDate + QStringLiteral(" for ") + StudentFirstNames[s] + u' ' + StudentLastNames[s] +
                       u'.' + LF + LF + QStringLiteral("Please select again."),
                   vb::vbCritical | vb::vbOKOnly, QStringLiteral("INVALID DATE"));
        return;
    }

    // In drop-down mode nothing is written here. The entry is stored when the floating list loses
    // focus.
    if (UseCodeDropDown == 1) {
        // The list opens under the pointer, the pointer's place in the grid taken in the view.
        const int width = vb::WidthOf(cboSeatFloat);
        // The list is centred horizontally on the pointer and placed 300 units below it.
        vb::Move(cboSeatFloat, qRound(X) - width / 2, qRound(Y) + 300);
        ShowCodeList(cboSeatFloat);
        return;
    }
    // Without the drop-down, each click moves the day's code on one step, and the redraw shows the
    // result.
    CycleDayCode(s, SeatDay);
    ShowSeatAttendance();
}

void frmAttend::lstXPlaced_MouseUp()
{
    // Any click on the list closes the panel first. A details click then opens it again for the
    // new student.
    p3dATTDetails->hide();
    const int row = lstXPlaced->ListIndex();
    // The row must be within both the drawn count and the vector, because the list can be clicked
    // after its contents have been rebuilt.
    if (row < 0 || row >= UnplacedCount || size_t(row) >= UnplacedStudent.size())
        return;
    const int16_t s = UnplacedStudent[size_t(row)];
    if (s < 1)
        return;
    if (!optATTSeatRange(DayRange)->Value()) {
        ShowDetailsOf(s);
        return;
    }
    // The list takes the click sequence, also while the drop-down list is in use, and makes no
    // start-date test.
    if (SeatDay < 1)
        return;
    // The list uses the same code step as the grid's click sequence.
    CycleDayCode(s, SeatDay);
    ShowSeatAttendance();
}

void frmAttend::cboSeatFloat_Click()
{
    // Tabbing away moves the focus, so LostFocus stores the choice.
    if (FormReady == 1 && cboSeatFloat->isVisible())
        vb::SendKeys(QStringLiteral("{TAB}"));
}

void frmAttend::cboSeatFloat_KeyPress(int &KeyAscii)
{
    // Enter (13) is swallowed and acts as a choice, like a click.
    if (KeyAscii == 13) {
        KeyAscii = 0;
        vb::SendKeys(QStringLiteral("{TAB}"));
    }
}

void frmAttend::cboSeatFloat_LostFocus()
{
    // Only a list opened on a seat stores its entry (hiding it hands the focus on too).
    if (!cboSeatFloat->isVisible())
        return;
    cboSeatFloat->hide();
    // The student is found from the stored cell, the same way MouseUp found them.
    const bool inGrid = ClickedCol >= 0 && ClickedCol < 10 && ClickedRow >= 0 && ClickedRow < 10;
    const int seat = inGrid ? SeatCellMap[ClickedCol][ClickedRow] : 0;
    const int16_t s = seat > 0 ? SeatStudent[seat] : int16_t(0);
    if (s < 1 || SeatDay < 1 || ShownMonth < 1 || ShownMonth > 12)
        return;
    const int index = cboSeatFloat->ListIndex();
    // An index outside CodeChars, or an empty code, writes '.', which clears the day.
    const QString code = index >= 0 && size_t(index) < CodeChars.size() ? CodeChars[size_t(index)] : QString();
    DayText(s)[SeatDay - 1] = code.isEmpty() ? QChar(u'.') : code.at(0);
    ++AttendanceChanges;
    // The whole school year is tallied again for this student before the start-date warning runs.
    CalcAttendanceStats(s, Today8(), SchoolYearStartMonth, SchoolYearEndMonth);
    WarnNoStartDate(s, ShownMonth, 1);
    ShowSeatAttendance();
    // Any stored entry turns the exit button into a save button.
    cmdATTExit->SetCaption(QStringLiteral("&Save"));
}

void frmAttend::chkSeatFloat_MouseUp()
{
    // The choice holds for the grid too, until the program ends.
    const bool ticked = chkSeatFloat->Value() == vb::vbChecked;
    // The grid view's checkbox and the shared flag follow this tick.
    chkGridFloat->SetValue(ticked ? vb::vbChecked : vb::vbUnchecked);
    UseCodeDropDown = ticked ? 1 : 0;
    if (ticked)
        HideClickSeq();
    else
        ShowClickSeq();
}

void frmAttend::cmdATTEditSeat_Click()
{
    // Pending changes are handled before the other window opens.
    SaveBeforeAnotherWindow();
    // The editor returns here; the activation then draws the view from the plan as edited.
    ShowWindowNamed(QStringLiteral("frmSeatingPlan"));
}

// ------------------------------------------------------------------------ options

void frmAttend::optATTRepSeat_MouseUp(int index)
{
    // The index becomes the shared report method. The details panel is closed because its figures
    // may no longer match.
    AttendanceDisplay = int16_t(index);
    p3dATTDetails->hide();
    ShowSeatAttendance();
}

void frmAttend::optATTSeatRange_MouseUp()
{
    // A new range changes the figures, so the panel of the old range is closed before the redraw.
    p3dATTDetails->hide();
    ShowSeatAttendance();
}

void frmAttend::optATTSeatShow_MouseUp()
{
    p3dATTDetails->hide();
    ShowSeatAttendance();
}

// ------------------------------------------------------------------------ the details panel

void frmAttend::ShowDetailsOf(int16_t s)
{
    // The panel caption is the student's last name, a comma, then the first name.
    p3dATTDetails->SetCaption(u' ' + StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s]);
    const bool summary = optATTSeatRange(SummaryRange)->Value();
    // The months are mapped as in the redraw, so the panel tallies the same span as the cells.
    const int16_t from = summary ? SummaryMonth(cboSumMth(0)->ListIndex()) : ShownMonth;
    const int16_t to = summary ? SummaryMonth(cboSumMth(1)->ListIndex()) : ShownMonth;
    CalcAttendanceStats(s, Today8(), from, to);
    // The panel opens only when the fresh tally found records. Otherwise it is hidden.
    if (AttendanceDetailsPanel::HasRecords())
        OpenAttendanceDetails(s);
    else
        p3dATTDetails->hide();
}

void frmAttend::OpenAttendanceDetails(int16_t student)
{
    // When the counts leave no kind to show, the panel is not filled.
    if (!p3dATTDetails->SetOptionsFromCounts())
        return;
    // The show filter of one kind keeps the panel to that kind when the student has it.
    vb::OptionButton *absences = p3dATTDetails->optATTDetails(0);
    vb::OptionButton *lates = p3dATTDetails->optATTDetails(1);
    // Under Absent Only or Late Only the panel is held to that kind by disabling the other option,
    // but only when the student has records of that kind.
    const int show = SelectedOption(optATTSeatShow);
    if (show == AbsentOnly && absences->isEnabled()) {
        absences->SetValue(true);
        lates->setEnabled(false);
    } else if (show == LateOnly && lates->isEnabled()) {
        lates->SetValue(true);
        absences->setEnabled(false);
    }
    // The student is kept so that switching kinds in the panel refills it for the same student.
    DetailsStudent = student;
    ATT_ShowDetails();
}

void frmAttend::ATT_ShowDetails()
{
    if (!p3dATTDetails->Fill(DetailsStudent))
        return; // reported; the panel stays as it was
    // The panel is shown only while records remain, and is brought in front of the view.
    p3dATTDetails->setVisible(AttendanceDetailsPanel::HasRecords());
    if (p3dATTDetails->isVisible())
        p3dATTDetails->raise();
}

// Switching between absences and lates refills the panel for DetailsStudent.
void frmAttend::optATTDetails_Click() { ATT_ShowDetails(); }

} // namespace QZ07_98
