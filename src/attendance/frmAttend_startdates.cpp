// Start and stop dates in the attendance window: the scan for students without a start date (a
// student's attendance counts only from the first start code on), the warning for one student,
// the year-to-date figures computed on the way, and the panel that lists the dates.
#include "attendance/frmAttend.h"

#include "core/attendance_file.h"
#include "core/attendance_stats.h"
#include "core/calc/offered_filters.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/user_config.h"
#include "core/line_break.h"
#include "ui/option_groups.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <algorithm>
#include <cmath>

namespace QZ07_98 {

namespace {

// The character of the default first-click code, as the start and stop codes name it.
QString FirstClickChar()
{
    // Codes 0 to 50 index AbsentCodes. Any other FirstClickCode yields an empty string, so the
    // message then shows "(Start/)".
    return FirstClickCode >= 0 && FirstClickCode <= 50 ? AbsentCodes[FirstClickCode] : QString();
}

} // namespace

// Each pass starts from an empty list and count, which WarnNoStartDate fills with message 0. A
// single box then reports every student without a start date.
void frmAttend::NSDScan()
{
    NoStartDateNames.clear();
    NoStartDateCount = 0;
    // Today is read once, so every student in the scan is measured against the same date.
    const QString today = Today8();
    for (int i = 1; i <= SetStudentCount; ++i) {
        const int16_t s = StudentOrder[i];
        CalcAttendanceStats(s, today, SchoolYearStartMonth, SchoolYearEndMonth);
        // Passing SchoolYearEndMonth makes the year-to-date totals cover the whole school year,
        // not just the shown month.
        WarnNoStartDate(s, SchoolYearEndMonth, 0);
    }
    // PickStartCode is reset on every scan and set to 1 only when no student in the set has a
    // start date.
    PickStartCode = 0;
    if (NoStartDateCount == 0)
        return;

    const QString absent = AbsentDescriptions[0];
    QString text = (NoStartDateCount == 1 ? QStringLiteral("The following student does not have a 'Start Date':")
                                          : QStringLiteral("The following students do not have a 'Start Date':")) +
                   LF + NoStartDateNames;
    // At most five names are listed. With 8 students missing a start date, this adds "This list
    // has 3 more name(s)."
    if (NoStartDateCount > 5)
        text += LF + QStringLiteral("This list has ") + QString::number(NoStartDateCount - 5) +
                QStringLiteral(" more name(s).") + LF;
    text += LF + QStringLiteral("Attendance cannot be calculated unless a 'Start Date' is entered. To do this, use the ") +
            absent + QStringLiteral(" code [ > ] or [ \u00BB ] on each student's 'first day'.") + LF +
            QStringLiteral("    >  Start Date (Start)") + LF + QStringLiteral("   \u00BB  Start Date but ") + absent +
            QStringLiteral(" on that date. (Start/") + FirstClickChar() + u')';
    // When the whole set lacks start dates, CurrentView is set to 3, the page index
    // BuildSingleDayView builds on, so that codes can be applied there.
    if (NoStartDateCount == SetStudentCount) {
        text += QString(LF) + LF +
                QStringLiteral("In the following form, click on individual student names or the [Apply to All] "
                               "button once the Start Code and date are confirmed.");
        CurrentView = 3;
        PickStartCode = 1;
    }
    vb::MsgBox(LF + text, vb::vbCritical | vb::vbOKOnly, QStringLiteral("NO START DATE"));
}

// Sums each month's absent, late and day figures from the school year's start to `lastMonth` into
// YtdCounts and YtdTotals. It then reports a missing start date either by a box (message 1) or by
// adding to the scan's list. Every path returns 0.
int16_t frmAttend::WarnNoStartDate(int16_t s, int16_t lastMonth, int16_t message)
{
    // A student number outside 1..MaxStudents leaves all totals untouched.
    if (s < 1 || s > MaxStudents)
        return 0;
    YtdCounts[s] = 0;
    YtdCounts[StudentStride + s] = 0;
    float absentSum = 0, lateSum = 0, days = 0;
    // Index of kind 0 (absent), 1 (late) or 2 (days) for month `m` of student `s` in the shared
    // arrays.
    const auto at = [s](int kind, int m) { return kind * AttendanceKindStride + m * StudentStride + s; };
    // A start month outside 1..12 falls back to 9.
    int m = SchoolYearStartMonth >= 1 && SchoolYearStartMonth <= 12 ? SchoolYearStartMonth : 9;
    // An invalid `lastMonth` makes the walk stop after the first month.
    const int last = lastMonth >= 1 && lastMonth <= 12 ? lastMonth : m;
    // The walk wraps from December to January and stops at `last` or after 12 months. For example,
    // start 9 and last 6 covers Sep–Dec and then Jan–Jun, 10 months.
    for (int walked = 0; walked < 12; ++walked) {
        YtdCounts[s] = int16_t(YtdCounts[s] + AttendanceCounts[at(0, m)]);
        YtdCounts[StudentStride + s] = int16_t(YtdCounts[StudentStride + s] + AttendanceCounts[at(1, m)]);
        absentSum += AttendanceTotals[at(0, m)];
        lateSum += AttendanceTotals[at(1, m)];
        // The days total is a whole number after each month, halves to the even number.
        days = std::nearbyint(days + AttendanceTotals[at(2, m)]);
        if (m == last)
            break;
        m = m == 12 ? 1 : m + 1;
    }
    YtdTotals[s] = absentSum;
    YtdTotals[StudentStride + s] = lateSum;
    YtdTotals[2 * StudentStride + s] = days;
    // Students with a start date leave here with their totals filled in.
    if (!StartDates[s].isEmpty())
        return 0;

    if (message == 1) {
        const QString absent = AbsentDescriptions[0];
        vb::MsgBox(QStringLiteral("Attendance for ") + StudentFirstNames[s] + u' ' + StudentLastNames[s] +
                       QStringLiteral(" cannot be calculated unless a 'Start Date' is entered. To do this, use the ") +
                       absent + QStringLiteral(" code [ > ] or [ \u00BB ] on ") +
                       (StudentGenders[s] == QStringLiteral("M") ? QStringLiteral("his") : QStringLiteral("her")) +
                       QStringLiteral(" 'first day'.") + LF + QStringLiteral("    >  Start Date") + LF +
                       QStringLiteral("   \u00BB  Start Date but ") + absent + QStringLiteral(" on that date.  (Start/") +
                       FirstClickChar() + u')' + LF + LF,
                   vb::vbCritical | vb::vbOKOnly, QStringLiteral("NO START DATE"));
    } else {
        // Every student is counted, but only the first five are named, which is what NSDScan's
        // "more name(s)" line relies on.
        ++NoStartDateCount;
        if (NoStartDateCount <= 5)
            NoStartDateNames += QStringLiteral("    ") + StudentFirstNames[s] + u' ' + StudentLastNames[s] + LF;
    }
    return 0;
}

void frmAttend::Grid_Setup_SD()
{
    vb::MSGrid *g = grdSD;
    // At least two rows keep one body row under the fixed heading row, even for an empty set.
    g->SetRows(std::max<int>(SetStudentCount + 1, 2));
    g->SetCols(4);
    g->SetFixedRows(1);
    g->SetFixedCols(0);
    g->SetScrollBars(vb::flexScrollVertical);
    const int widths[4] = {300, 2010, 1290, 255};
    for (int c = 0; c < 4; ++c)
        g->SetColWidth(c, widths[c]);
    g->SetColAlignment(0, vb::gridAlignRight);
    g->SetColAlignment(1, vb::gridAlignLeft);
    g->SetColAlignment(2, vb::gridAlignCenter);
    g->SetFixedAlignment(2, vb::gridAlignCenter);
    // Only option 1 shows stop dates; any other selection shows start dates.
    const bool start = SelectedOption(optStartStop) != 1;
    g->ClearCells();
    g->SetTextAt(0, 1, QStringLiteral(" Student"));
    g->SetTextAt(0, 2, start ? QStringLiteral("Start Date") : QStringLiteral("Stop Date"));
    for (int i = 1; i <= SetStudentCount; ++i) {
        const int16_t s = StudentOrder[i];
        const QString date = start ? StartDates[s] : StopDates[s];
        // A student without a date shows "---".
        QString shown = QStringLiteral("---");
        if (!date.isEmpty()) {
            FormatDateForDisplay(date, 0);
            shown = FormattedDate;
        }
        g->SetTextAt(i, 0, QString::number(i) + u' ');
        g->SetTextAt(i, 1, u' ' + StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s]);
        g->SetTextAt(i, 2, shown);
    }
    // The height fits up to six student rows, and longer sets scroll with the vertical scroll bar.
    const int shownRows = std::min<int>(SetStudentCount, 6);
    vb::SetHeight(g, g->RowHeight(0) + 255 + (vb::TwipsPerPixel + g->RowHeight(1)) * shownRows);
    pnlStartDate->show();
    // Raising the panel puts it above the other controls of the window.
    pnlStartDate->raise();
}

// All three entry points redraw the grid from the current option, so switching between start and
// stop dates rebuilds every row.
void frmAttend::optStartStop_MouseUp() { Grid_Setup_SD(); }
void frmAttend::cmdGrid_StartStop_Click() { Grid_Setup_SD(); }
void frmAttend::cmdSD_StartStop_Click() { Grid_Setup_SD(); }
void frmAttend::cmdSSDClose_Click() { pnlStartDate->hide(); }

} // namespace QZ07_98
