// The month grid of the attendance window: the calendar of the shown month, one row per student
// with the month's and the year's tallies and a cell per day, the type-of-day row above it, and
// codes entered by the click sequence or from a drop-down list.
#include "attendance/frmAttend.h"

#include "core/attendance_file.h"
#include "core/attendance_stats.h"
#include "core/calc/offered_filters.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "core/line_break.h"
#include "ui/control_helpers.h"
#include "ui/option_groups.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <QDate>
#include <algorithm>

namespace QZ07_98 {

namespace {

// Indexed by weekday - 1, with weekday 1 for Sunday through 7 for Saturday.
const QString WeekdayLetters = QStringLiteral("SMTWTFS");
// The header row is 30 pixels tall, expressed in twips.
constexpr int kHeaderHeight = 30 * vb::TwipsPerPixel;

// The type of day (index into the type-of-day tables) of a calendar character; "." and a
// character that is no type of day give the default type 0.
int TypeOfDay(QChar c)
{
    // A position past 36 is also treated as the default type 0, so a longer DayTypeChars never
    // indexes the 37-entry type tables out of range.
    const qsizetype pos = DayTypeChars.indexOf(c);
    return pos >= 0 && pos <= 36 ? int(pos) : 0;
}

// The first character of a code, or "." for an empty one.
QChar CodeChar(const QString &code) { return code.isEmpty() ? u'.' : code.at(0); }

// The tables are flat arrays laid out as kind × AttendanceKindStride + month × StudentStride +
// student. Kind 0 is absences, 1 is lates and 2 is the days counted. Count reads the entry counts
// in the same layout.
float Tally(const float *table, int kind, int month, int16_t s)
{
    return table[kind * AttendanceKindStride + month * StudentStride + s];
}
int16_t Count(int kind, int month, int16_t s)
{
    return AttendanceCounts[kind * AttendanceKindStride + month * StudentStride + s];
}

// One tally cell: the value with halves (method 0), percent of the days (method 1), percent
// present (method 2, absences only). "0" shows empty except as the percent present.
QString TallyText(float value, float days, bool absence)
{
    // AttendanceRatioText writes its result into the shared WorkText, which is copied out at once.
    // Method 2 turns absences into days present: 2 absences over 20 days is the ratio of 18 to 20.
    // Because that branch returns early, a percent present of "0" is still shown.
    QString text;
    if (AttendanceDisplay == 1 || AttendanceDisplay == 2) {
        if (AttendanceDisplay == 2 && absence) {
            AttendanceRatioText(days - value, days);
            return WorkText;
        }
        AttendanceRatioText(value, days);
        text = WorkText;
    } else {
        text = FormatHalves(value);
    }
    return text == QStringLiteral("0") ? QString() : text;
}

} // namespace

// Returns a reference into the shared table, so callers write codes in place. The text is padded
// with "." to at least 31 characters first, so any day index from 0 to 30 can be written: "AL"
// becomes "AL" followed by 29 dots.
QString &frmAttend::DayText(int16_t student)
{
    QString &days = AttendanceDays[ShownMonth * StudentStride + student];
    if (days.size() < 31)
        days += QString(31 - days.size(), u'.');
    return days;
}

void frmAttend::BuildGridView()
{
    QWidget *view = p3dAttend(0);
    grdAttend = new vb::MSGrid(view, QStringLiteral("grdAttend"));
    vb::Move(grdAttend, 120, 480, 11415, 3000);
    grdActiveDay = new vb::MSGrid(view, QStringLiteral("grdActiveDay"));
    p3dGMth = new vb::Panel3D(view, QStringLiteral("p3dGMth"));
    p3dGYTD = new vb::Panel3D(view, QStringLiteral("p3dGYTD"), QStringLiteral("YTD"));
    chkGridFloat = NewCheck(view, QStringLiteral("chkGridFloat"), QStringLiteral("Use Dropdown List "), 240, 495,
                            1740, kHeaderHeight);
    vb::SetFontSize(chkGridFloat, 7); // its caption fits the grid's corner
    // The box is handled after the mouse is released, not on its click.
    AfterMouseUp(chkGridFloat, this, [this] { chkGridFloat_Click(); });
    cboGridFloat = new vb::ComboBox(view, QStringLiteral("cboGridFloat"), 2);
    vb::SetWidth(cboGridFloat, 2700);
    cboGridFloat->hide();
    cboGrid_TypeOfDay = new vb::ComboBox(view, QStringLiteral("cboGrid_TypeOfDay"), 2);
    vb::SetWidth(cboGrid_TypeOfDay, 2400);
    cboGrid_TypeOfDay->hide();

    lblATTRepShow = NewLabel(view, QStringLiteral("lblATTRepShow"), QStringLiteral("Report: "), 120, 5805, 780, 255);
    lblATTRepShow->SetAlignment(1);
    auto *holder = NewOptionHolder(view, QStringLiteral("picATTRep"), 960, 5775, 6600, 300);
    AddOptions(optATTRep, holder, {QString(), QString(), QString()}, 2200, 285);
    for (int i = 0; i <= 2; ++i)
        AfterMouseUp(optATTRep(i), this, [this, i] { optATTRep_MouseUp(i); });
    cmdGrid_StartStop = NewButton(view, QStringLiteral("cmdGrid_StartStop"), QStringLiteral("Start/Stop Dates"), 9600,
                                  5715, 1935, 375);
    connect(cmdGrid_StartStop, &vb::CommandButton::Click, this, &frmAttend::cmdGrid_StartStop_Click);

    // MouseDown only records the cell; MouseUp acts on it.
    connect(grdAttend, &vb::MSGrid::MouseDown, this, [this] { grdAttend_MouseDown(); });
    connect(grdAttend, &vb::MSGrid::MouseUp, this, [this] { grdAttend_MouseUp(); });
    connect(grdActiveDay, &vb::MSGrid::MouseDown, this, [this] { grdActiveDay_MouseDown(); });
    connect(grdActiveDay, &vb::MSGrid::MouseUp, this, [this] { grdActiveDay_MouseUp(); });
    connect(cboGridFloat, &vb::ComboBox::Click, this, &frmAttend::cboGridFloat_Click);
    connect(vb::On(cboGridFloat), &vb::ControlEvents::LostFocus, this, &frmAttend::cboGridFloat_LostFocus);
    connect(cboGrid_TypeOfDay, &vb::ComboBox::Click, this, &frmAttend::cboGrid_TypeOfDay_Click);
    connect(vb::On(cboGrid_TypeOfDay), &vb::ControlEvents::LostFocus, this,
            &frmAttend::cboGrid_TypeOfDay_LostFocus);
}

void frmAttend::LayoutMonthGrid()
{
    vb::MSGrid *g = grdAttend;
    // Column 0 holds the position, 1 the name, 2 and 3 the month's absent and late figures, 4 and
    // 5 the year's, and 6 to 36 days 1 to 31. At least 2 rows are kept so there is a non-fixed row
    // even with no students.
    g->SetRows(std::max<int>(SetStudentCount + 1, 2));
    g->SetCols(37);
    g->SetFixedRows(1);
    g->SetFixedCols(6);
    g->SetRowHeight(0, kHeaderHeight);
    g->SetScrollBars(vb::flexScrollVertical);
    const int widths[6] = {300, 1650, 315, 315, 315, 315};
    for (int c = 0; c < 37; ++c) {
        g->SetColWidth(c, c < 6 ? widths[c] : 240);
        if (c >= 2) {
            g->SetFixedAlignment(c, vb::gridAlignCenter);
            g->SetColAlignment(c, vb::gridAlignCenter);
        }
    }
    g->SetColAlignment(0, vb::gridAlignRight);
    g->SetFixedAlignment(0, vb::gridAlignRight);
    // The grid grows to show up to 19 students, and its height is capped at 5265.
    const int shown = std::min<int>(SetStudentCount, 19);
    const int height = kHeaderHeight + 255 + (vb::TwipsPerPixel + g->RowHeight(1)) * shown;
    vb::Move(g, 120, 480, 11415, std::min(height, 5265));

    const int top = vb::TopOf(g);
    const int left = vb::LeftOf(g);
    // The month and YTD panels cover the top half of the header over columns 2–3 and 4–5, and are
    // raised above the grid.
    vb::Move(p3dGMth, left + g->ColWidth(0) + g->ColWidth(1) + 30, top, g->ColWidth(2) + g->ColWidth(3) + 45,
             kHeaderHeight / 2);
    vb::Move(p3dGYTD, left + g->ColWidth(0) + g->ColWidth(1) + g->ColWidth(2) + g->ColWidth(3) + 60, top,
             g->ColWidth(4) + g->ColWidth(5) + 45, kHeaderHeight / 2);
    p3dGMth->raise();
    p3dGYTD->raise();

    vb::MSGrid *d = grdActiveDay;
    d->SetRows(1);
    d->SetCols(32);
    d->SetFixedRows(0);
    d->SetFixedCols(1);
    d->SetScrollBars(vb::flexScrollNone);
    // Column 0 spans the two panels, so columns 1 to 31, each 240 wide like the month grid's day
    // columns, start after the tally columns.
    d->SetColWidth(0, vb::WidthOf(p3dGMth) + vb::WidthOf(p3dGYTD) - 45);
    d->SetColAlignment(0, vb::gridAlignCenter);
    for (int c = 1; c <= 31; ++c) {
        d->SetColWidth(c, 240);
        d->SetColAlignment(c, vb::gridAlignCenter);
    }
    d->SetRowHeight(0, 255);
    const int dayLeft = vb::LeftOf(p3dGMth);
    vb::Move(d, dayLeft, 120, vb::WidthOf(g) - dayLeft - 60, 255);

    vb::Move(chkGridFloat, left + 120, top + 15, 1740, kHeaderHeight);
    chkGridFloat->raise();

    // Row r shows student StudentOrder[r], the same mapping the click handlers use.
    for (int r = 1; r <= SetStudentCount; ++r) {
        const int16_t s = StudentOrder[r];
        g->SetTextAt(r, 0, QString::number(r) + u' ');
        g->SetTextAt(r, 1, u' ' + StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s]);
    }
}

void frmAttend::SetupMonthCalendar()
{
    // MonthKey 1 to 12 falls in the school year's first calendar year and 13 to 24 in the second;
    // for example, 14 is month 2 of the second year.
    const bool secondYear = MonthKey > 12;
    ShownMonth = int16_t(secondYear ? MonthKey - 12 : MonthKey);
    ShownYear = secondYear ? SchoolYearSecondText : SchoolYearFirstText;
    const QString monthName = ShownMonth >= 1 && ShownMonth <= 12 ? MonthNames[ShownMonth] : QString();

    cmdHCMonth->SetCaption(QStringLiteral("&Print ") + monthName.left(3) + QStringLiteral(".'") + ShownYear.right(2));
    optATTSeatRange(1)->SetCaption(cboMthName->Text());
    fraATTHCMonth->SetCaption(QStringLiteral("Grid for ") + monthName + u' ' + ShownYear);
    cmdAttend(0)->SetCaption(cboMthName->Text());
    // The text takes the form year/month/1, with the month not padded.
    MonthFirstDate = ShownYear + u'/' + QString::number(ShownMonth) + QStringLiteral("/1");

    ReplyCode = 0;
    const QDate first(int(vb::Val(ShownYear)), ShownMonth, 1);
    if (!first.isValid() || ShownYear.trimmed().isEmpty()) {
        // The year text cannot make a date: the headers and day lists keep the last month.
        ReplyCode = 1;
        return;
    }
    // Qt numbers Monday 1 to Sunday 7; % 7 + 1 turns this into Sunday 1 to Saturday 7. Sunday: 7 %
    // 7 + 1 = 1. Saturday: 6 % 7 + 1 = 7.
    MonthFirstWeekday = int16_t(first.dayOfWeek() % 7 + 1);
    ShownMonthDays = DaysInMonth[ShownMonth];
    p3dGMth->SetCaption(cboMthName->Text().left(3) + u'.');

    cboMthDay->Clear();
    cboSD_Date->Clear();
    int weekday = MonthFirstWeekday;
    // All 31 headings are written, with days past the month's end getting only the letter. Only
    // teaching weekdays enter the two day lists.
    for (int day = 1; day <= 31; ++day) {
        QString heading = WeekdayLetters.at(weekday - 1);
        if (day <= ShownMonthDays) {
            heading += LF + QString::number(day);
            if (TeachingWeekdays[weekday] == 1) {
                cboMthDay->AddItem(QString::number(day));
                cboSD_Date->AddItem(QString::number(day));
            }
        }
        grdAttend->SetTextAt(0, day + 5, heading);
        weekday = weekday == 7 ? 1 : weekday + 1;
    }

    // When the shown month's number is today's, the chosen day is the last listed day not after
    // today; otherwise it is the first.
    ChosenDayIndex = 0;
    const QDate today = vb::Today();
    if (ShownMonth == today.month()) {
        for (int i = 0; i < cboSD_Date->ListCount(); ++i)
            if (cboSD_Date->List(i).toInt() <= today.day())
                ChosenDayIndex = int16_t(i);
    }
}

void frmAttend::FillMonthGrid()
{
    // Both are cleared before the students' figures are recalculated below. A day keeps the value
    // 0 unless it is a teaching weekday up to today.
    std::fill(std::begin(DayValues), std::end(DayValues), 0.0f);
    std::fill(std::begin(YtdTotals), std::end(YtdTotals), 0.0f);
    grdActiveDay->SetTextAt(0, 0, QStringLiteral("Type of Day"));
    if (ShownMonth < 1 || ShownMonth > 12)
        return;
    QString &types = DayTypes[ShownMonth];
    if (types.isEmpty())
        types = QString(31, u'.');

    const QString today = Today8();
    int weekday = MonthFirstWeekday >= 1 && MonthFirstWeekday <= 7 ? MonthFirstWeekday : 1;
    for (int day = 1; day <= 31; ++day) {
        const QString date = ShownYearDate(ShownMonth, day);
        QString shown;
        // "~" marks days past the month or non-teaching weekdays. A typed day shows its character.
        // An unmarked day up to today shows the default type's code and counts at its value, while
        // a later one shows "*" and counts nothing. Dates are compared as text.
        if (day > ShownMonthDays || TeachingWeekdays[weekday] != 1) {
            shown = QStringLiteral("~");
        } else {
            const QChar c = day - 1 < types.size() ? types.at(day - 1) : u'.';
            const int defaultType = std::clamp<int>(DefaultDayType, 0, 36);
            if (c != u'.') {
                shown = c;
                if (date <= today)
                    DayValues[day] = DayTypeValues[TypeOfDay(c)];
            } else if (date <= today) {
                shown = DayTypeCodes[defaultType];
                DayValues[day] = DayTypeValues[defaultType];
            } else {
                shown = QStringLiteral("*");
            }
        }
        grdActiveDay->SetTextAt(0, day, shown);
        weekday = weekday == 7 ? 1 : weekday + 1;
    }

    // The headings use the first letter of the first absent and late codes. A percent method adds
    // "%", and method 2 heads the absent columns with the present term's letter.
    const QString absentLetter = AbsentCodes[0].left(1);
    const QString lateLetter = LateCodes[0].left(1);
    QString absentHeading = absentLetter, lateHeading = lateLetter;
    if (AttendanceDisplay == 1) {
        absentHeading = u'%' + absentLetter;
        lateHeading = u'%' + lateLetter;
    } else if (AttendanceDisplay == 2) {
        absentHeading = u'%' + TermLetter(PresentTerm);
        lateHeading = u'%' + lateLetter;
    }
    for (int c : {2, 4})
        grdAttend->SetTextAt(0, c, LF + absentHeading);
    for (int c : {3, 5})
        grdAttend->SetTextAt(0, c, LF + lateHeading);

    for (int i = 1; i <= SetStudentCount; ++i) {
        const int16_t s = StudentOrder[i];
        // The row is set first because Grid_Update1_ATT writes to the grid's current row.
        grdAttend->SetRow(i);
        CalcAttendanceStats(s, today, SchoolYearStartMonth, SchoolYearEndMonth);
        WarnNoStartDate(s, ShownMonth, 0);
        Grid_Update1_ATT(s);
    }
}

void frmAttend::Grid_Update1_ATT(int16_t s)
{
    // The caller must have set the grid's current row to this student's. Month figures come from
    // AttendanceTotals. Year figures come from YtdTotals and YtdCounts, laid out as kind ×
    // StudentStride + student.
    const int row = grdAttend->Row();
    const int m = ShownMonth;
    if (m < 1 || m > 12 || s < 1 || s > MaxStudents)
        return;
    const float days = Tally(AttendanceTotals, 2, m, s);
    const bool counted = Count(2, m, s) > 0;
    grdAttend->SetTextAt(row, 2, counted ? TallyText(Tally(AttendanceTotals, 0, m, s), days, true) : QString());
    grdAttend->SetTextAt(row, 3, Count(1, m, s) > 0 ? TallyText(Tally(AttendanceTotals, 1, m, s), days, false)
                                                    : QString());
    const float ytdDays = YtdTotals[2 * StudentStride + s];
    grdAttend->SetTextAt(row, 4, YtdCounts[s] > 0 ? TallyText(YtdTotals[s], ytdDays, true) : QString());
    grdAttend->SetTextAt(row, 5, YtdCounts[StudentStride + s] > 0
                                     ? TallyText(YtdTotals[StudentStride + s], ytdDays, false)
                                     : QString());

    QString &types = DayTypes[m];
    if (types.isEmpty())
        types = QString(31, u'.');
    const QString &codes = AttendanceDays[m * StudentStride + s];
    int weekday = MonthFirstWeekday >= 1 && MonthFirstWeekday <= 7 ? MonthFirstWeekday : 1;
    for (int d = 1; d <= 31; ++d) {
        QString cell;
        if (d > DaysInMonth[m] || TeachingWeekdays[weekday] != 1) {
            cell = QStringLiteral("~");
        } else if (DayTypeValues[TypeOfDay(d - 1 < types.size() ? types.at(d - 1) : QChar(u'.'))] == 0) {
            cell = QStringLiteral("\u00A4");
        } else if (d - 1 < codes.size() && codes.at(d - 1) != u'.') {
            cell = codes.at(d - 1);
        }
        grdAttend->SetTextAt(row, d + 5, cell);
        weekday = weekday == 7 ? 1 : weekday + 1;
    }
}

// ------------------------------------------------------------------------ entering codes

void frmAttend::grdAttend_MouseDown()
{
    ClickedCol = int16_t(grdAttend->Col());
    ClickedRow = int16_t(grdAttend->Row());
}

void frmAttend::grdAttend_MouseUp()
{
    // Only student rows and day columns 6 to 36 take a code; day d is the column minus 5.
    if (ClickedRow < 1 || ClickedRow > SetStudentCount || ClickedCol < 6 || ClickedCol > 36)
        return;
    const int16_t d = int16_t(ClickedCol - 5);
    const int16_t s = StudentOrder[ClickedRow];
    ChosenDate = ShownYearDate(ShownMonth, d);

    const QString start = StartDates[s];
    // The click is refused for a date before the student's start date, or a date up to today that
    // counts nothing; this includes non-teaching and past-the-end days, whose DayValues stay 0.
    // The message lists every possible reason, not the one found.
    if ((!start.isEmpty() && start > ChosenDate) || (ChosenDate <= Today8() && DayValues[d] == 0)) {
        QStringList lines = {QStringLiteral("You've clicked on: "), QStringLiteral("   -> a non teaching day."),
                             QStringLiteral("   -> a date beyond the end of the month.")};
        if (!start.isEmpty()) {
            FormatDateForDisplay(start, 0);
            lines << QStringLiteral("   -> a date earlier than this student's 'Start Date' - ") + FormattedDate +
                         u'.';
        }
        lines << QString() << QStringLiteral("Please select again.");
        vb::MsgBox(lines.join(LF), vb::vbCritical | vb::vbOKOnly, QStringLiteral("INVALID DATE"));
        return;
    }

    FutureWarn();
    // With the drop-down on, the code is stored when the list loses focus. Otherwise the click
    // cycles the day's code at once.
    if (UseCodeDropDown == 1) {
        vb::PlaceBoxOverCell(cboGridFloat, grdAttend, ClickedRow, ClickedCol, vb::WidthOf(cboGridFloat));
        ShowCodeList(cboGridFloat);
    } else {
        grdAttend->SetRow(ClickedRow);
        CycleDayCode(s, d);
        Grid_Update1_ATT(s);
    }

    // The chosen day follows the clicked one: the last teaching day not after d.
    ChosenDayIndex = 0;
    for (int i = 0; i < cboMthDay->ListCount(); ++i)
        if (cboMthDay->List(i).toInt() <= d)
            ChosenDayIndex = int16_t(i);
}

void frmAttend::ShowCodeList(vb::ComboBox *list)
{
    const int preset = FirstClickCode + LateCodeCount;
    // An index outside the list leaves the list's current choice.
    if (preset >= 0 && preset < list->ListCount()) {
        FormReady = 0; // presetting is no choice of the teacher's
        list->SetListIndex(preset);
        FormReady = 1;
    }
    list->show();
    list->raise();
    vb::SetFocus(list);
}

void frmAttend::CycleDayCode(int16_t student, int16_t day)
{
    if (day <= 0 || day > 31 || student <= 0 || ShownMonth < 1 || ShownMonth > 12)
        return;
    // Codes are cycled only in view 0, or in view 1 with its first seat option chosen.
    const bool seatDay = CurrentView == 1 && optATTSeatRange(0)->Value();
    if (CurrentView != 0 && !seatDay)
        return;
    QString &days = DayText(student);
    // The cycle runs: empty → the code chosen in cboClick1 → the code chosen in cboClick2 → empty.
    // A character that is not an absent code also clears. With cboClick1 at index 0, "." becomes
    // the first character of AbsentCodes[1].
    const QChar c = days.at(day - 1);
    if (c == u'.')
        days[day - 1] = CodeChar(AbsentCodes[std::clamp(cboClick1->ListIndex() + 1, 1, 50)]);
    else if (AbsentChars.contains(c))
        days[day - 1] = CodeChar(LateCodes[std::clamp(cboClick2->ListIndex() + 1, 1, 36)]);
    else
        days[day - 1] = u'.';
    // Each change is counted, and the exit button now offers to save.
    ++AttendanceChanges;
    cmdATTExit->SetCaption(QStringLiteral("Sa&ve"));
    CalcAttendanceStats(student, Today8(), SchoolYearStartMonth, SchoolYearEndMonth);
    WarnNoStartDate(student, ShownMonth, 1);
}

void frmAttend::cboGridFloat_Click()
{
    // FormReady is 0 while a choice is preset, so only the teacher's choice tabs away. Leaving
    // fires LostFocus, which stores the code.
    if (FormReady == 1 && cboGridFloat->isVisible())
        vb::SendKeys(QStringLiteral("{TAB}"));
}

void frmAttend::cboGridFloat_LostFocus()
{
    // Only a list that was opened on a cell stores its entry (hiding it hands the focus on too).
    if (!cboGridFloat->isVisible() || ClickedRow < 1 || ClickedRow > SetStudentCount || ClickedCol < 6)
        return;
    cboGridFloat->hide();
    const int16_t s = StudentOrder[ClickedRow];
    const int d = ClickedCol - 5;
    const int index = cboGridFloat->ListIndex();
    QString &days = DayText(s);
    // The list index selects from CodeChars; no choice, or an index past its end, clears the day.
    days[d - 1] = index >= 0 && size_t(index) < CodeChars.size() ? CodeChar(CodeChars[size_t(index)]) : u'.';
    ++AttendanceChanges;
    cmdATTExit->SetCaption(QStringLiteral("&Save"));
    CalcAttendanceStats(s, Today8(), SchoolYearStartMonth, SchoolYearEndMonth);
    WarnNoStartDate(s, ShownMonth, 1);
    grdAttend->SetRow(ClickedRow);
    Grid_Update1_ATT(s);
}

void frmAttend::grdActiveDay_MouseDown() { ClickedCol = int16_t(grdActiveDay->Col()); }

void frmAttend::grdActiveDay_MouseUp()
{
    // Text() is the cell the mouse went down on.
    if (grdActiveDay->Text() == QStringLiteral("~")) {
        vb::MsgBox(QStringLiteral("You've clicked on a non teaching weekday (~).") + LF + LF +
                       QStringLiteral("Please select again."),
                   vb::vbCritical, QStringLiteral("NON TEACHING WEEKDAY"));
        return;
    }
    if (ClickedCol == 0)
        return;
    const QRect cell = grdActiveDay->CellRect(0, ClickedCol);
    const int left = vb::LeftOf(grdActiveDay) + vb::Twips(cell.left());
    // The list opens at the clicked day's left edge, a quarter of the row's height down.
    vb::Move(cboGrid_TypeOfDay, std::max(0, left), vb::TopOf(grdActiveDay) + vb::HeightOf(grdActiveDay) / 4);
    FormReady = 0;
    if (cboGrid_TypeOfDay->ListCount() > 0)
        cboGrid_TypeOfDay->SetListIndex(0);
    FormReady = 1;
    cboGrid_TypeOfDay->show();
    cboGrid_TypeOfDay->raise();
    vb::SetFocus(cboGrid_TypeOfDay);
}

void frmAttend::cboGrid_TypeOfDay_Click()
{
    if (FormReady == 1 && cboGrid_TypeOfDay->isVisible())
        vb::SendKeys(QStringLiteral("{TAB}"));
}

void frmAttend::cboGrid_TypeOfDay_LostFocus()
{
    if (!cboGrid_TypeOfDay->isVisible() || ClickedCol < 1 || ClickedCol > 31 || ShownMonth < 1 || ShownMonth > 12)
        return;
    cboGrid_TypeOfDay->hide();
    QString &types = DayTypes[ShownMonth];
    if (types.size() < 31)
        types += QString(31 - types.size(), u'.');
    const int index = std::clamp(cboGrid_TypeOfDay->ListIndex(), 0, 36);
    // Entry 0 stores "." so the day falls back to the default type.
    types[ClickedCol - 1] = index == 0 ? QChar(u'.') : CodeChar(DayTypeCodes[index]);
    ++AttendanceChanges;
    cmdATTExit->SetCaption(QStringLiteral("&Save"));
    const QString today = Today8();
    // A type of day changes what the day counts for every student, so all are recalculated and the
    // whole grid redrawn.
    for (int i = 1; i <= SetStudentCount; ++i)
        CalcAttendanceStats(StudentOrder[i], today, SchoolYearStartMonth, SchoolYearEndMonth);
    FillMonthGrid();
}

void frmAttend::chkGridFloat_Click()
{
    // The seating chart's box is kept in step, since both share UseCodeDropDown.
    if (chkGridFloat->Value() == vb::vbChecked) {
        chkSeatFloat->SetValue(vb::vbChecked);
        UseCodeDropDown = 1;
        HideClickSeq();
    } else {
        chkSeatFloat->SetValue(vb::vbUnchecked);
        UseCodeDropDown = 0;
        ShowClickSeq();
    }
}

} // namespace QZ07_98
