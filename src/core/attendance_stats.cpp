/*
 * Tallies one student's attendance over a span of months of the school year, and builds the code
 * lists the tally reads. BuildAttendanceCodeLists must run first: it fills AbsentChars, LateChars
 * and DayTypeChars and appends the four start and stop rows to the absent tables.
 * CalcAttendanceStats then walks AttendanceDays and DayTypes month by month from the school year's
 * start month. It fills AttendanceTotals, AttendanceCounts, the absence and late records,
 * WeekdayTotals and the student's start and stop dates. FormatHalves and AttendanceRatioText turn
 * the resulting numbers into display text in WorkText and InputLine.
 */
#include "core/attendance_stats.h"

#include "core/attendance_file.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <QDate>

namespace QZ07_98 {

QString AbsentChars;
QString LateChars;
QString DayTypeChars;
float AttendanceTotals[AttendanceTallySize];
int16_t AttendanceCounts[AttendanceTallySize];
float AbsenceRecordCount = 0;
float LateRecordCount = 0;
QString AbsenceRecordDates[AttendanceRecordSize];
QString LateRecordDates[AttendanceRecordSize];
QString AbsenceRecordCodes[AttendanceRecordSize];
QString LateRecordCodes[AttendanceRecordSize];
float AbsenceRecordValues[AttendanceRecordSize];
float LateRecordValues[AttendanceRecordSize];
float WeekdayTotals[16];
float RatioCount = 0;
float RatioTotal = 0;

namespace {

// The start and stop codes take the four rows after the last absent code.
const QString StartStopChars = QStringLiteral(">\u00BB<\u00AB");
constexpr int MaxAbsentCodes = 46; // the absent tables have rows 0..50

// The bound keeps the four start and stop rows, written at n+1..n+4, inside rows 0..50. For
// example, 46 codes put "«" at row 50.
int AbsentListCount() { return qBound(0, int(AbsentCodeCount), MaxAbsentCodes); }

float FirstClickValue()
{
    // An out-of-range first-click code gives 0, so "»" and "«" then weigh nothing.
    return (FirstClickCode >= 0 && FirstClickCode <= 50) ? AbsentValues[FirstClickCode] : 0.0f;
}

int Tally(int kind, int month, int student)
{
    // The flat index of a tally cell. For example, kind 1, month 3, student 5 gives 3913 + 903 + 5
    // = 4821.
    return kind * AttendanceKindStride + month * StudentStride + student;
}

QString Two(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

} // namespace

QString TermLetter(const QString &term) { return term.isEmpty() ? QString() : QString(vb::UpperChar(term.at(0))); }

void BuildAttendanceCodeLists()
{
    const int n = AbsentListCount();
    AbsentChars.clear();
    for (int i = 1; i <= n; ++i)
        AbsentChars += AbsentCodes[i];
    LateChars.clear();
    for (int i = 1; i <= qBound(0, int(LateCodeCount), 36); ++i)
        LateChars += LateCodes[i];
    DayTypeChars = QStringLiteral(".");
    for (int i = 1; i <= qBound(0, int(DayTypeCount), 36); ++i)
        DayTypeChars += DayTypeCodes[i];

    const QString absentLetter = AbsentCodes[0];
    const float firstValue = FirstClickValue();
    // With n = 10 absent codes, ">", "»", "<" and "«" land at rows 11 to 14. They also sit at
    // positions 11 to 14 of AbsentChars, so a character's position is its row. "Start" and "Stop"
    // weigh 0; the absent variants weigh the first-click value.
    const QString codes[4] = {QStringLiteral(">"), QStringLiteral("\u00BB"), QStringLiteral("<"),
                              QStringLiteral("\u00AB")};
    const QString descriptions[4] = {QStringLiteral("Start"), QStringLiteral("Start/") + absentLetter,
                                     QStringLiteral("Stop"), QStringLiteral("Stop/") + absentLetter};
    const float values[4] = {0.0f, firstValue, 0.0f, firstValue};
    for (int k = 0; k < 4; ++k) {
        AbsentCodes[n + 1 + k] = codes[k];
        AbsentDescriptions[n + 1 + k] = descriptions[k];
        AbsentValues[n + 1 + k] = values[k];
    }
    AbsentChars += StartStopChars;
}

void ClearAttendanceCounts()
{
    for (int16_t &c : AttendanceCounts)
        c = 0;
}

void ClearAttendanceTotals()
{
    for (float &t : AttendanceTotals)
        t = 0;
}

void CalcAttendanceStats(int16_t student, const QString &stopDate, int16_t firstMonth,
                         int16_t lastMonth)
{
    // The student and months index the tables directly, so a bad value raises a subscript error
    // instead of writing elsewhere.
    if (student < 1 || student > MaxStudents || firstMonth < 1 || firstMonth > 12 ||
        lastMonth < 1 || lastMonth > 12 || SchoolYearStartMonth < 1 || SchoolYearStartMonth > 12)
        vb::Raise(vb::errSubscriptOutOfRange);
    const int s = student;

    for (int i = 0; i < AttendanceRecordSize; ++i) {
        AbsenceRecordDates[i].clear();
        LateRecordDates[i].clear();
        AbsenceRecordCodes[i].clear();
        LateRecordCodes[i].clear();
        AbsenceRecordValues[i] = 0;
        LateRecordValues[i] = 0;
    }
    AbsenceRecordCount = 0;
    LateRecordCount = 0;
    for (float &w : WeekdayTotals)
        w = 0;
    // Only month 0 and the dates of this student are reset here; each month's cells are zeroed as
    // the walk reaches them, and months not walked keep earlier values.
    for (int kind = 0; kind < 3; ++kind) {
        AttendanceTotals[Tally(kind, 0, s)] = 0;
        AttendanceCounts[Tally(kind, 0, s)] = 0;
    }
    StartDates[s].clear();
    StopDates[s].clear();

    bool started = false;
    bool counting = false;
    float dayValue = 0;

    auto addAbsence = [&](const QString &date, const QString &code, float value, int weekday) {
        // Record 0 stays unused; records fill 1..375 and any further absence is dropped without
        // being counted in the list (the totals still grow).
        if (AbsenceRecordCount + 1 >= AttendanceRecordSize)
            return;
        AbsenceRecordCount += 1;
        const int r = int(AbsenceRecordCount);
        AbsenceRecordDates[r] = date;
        AbsenceRecordCodes[r] = code;
        AbsenceRecordValues[r] = value;
        // Absences add at weekday 1..7, lates at weekday + 8 (9..15).
        WeekdayTotals[weekday] += value;
    };
    auto addLate = [&](const QString &date, const QString &code, float value, int weekday) {
        if (LateRecordCount + 1 >= AttendanceRecordSize)
            return;
        LateRecordCount += 1;
        const int r = int(LateRecordCount);
        LateRecordDates[r] = date;
        LateRecordCodes[r] = code;
        LateRecordValues[r] = value;
        WeekdayTotals[weekday + 8] += value;
    };
    auto absentValueAt = [](qsizetype pos) {
        return (pos >= 1 && pos <= 50) ? AbsentValues[pos] : 0.0f;
    };

    // The first counted month lies in the second calendar year when it comes before the start
    // month. For example, start month 9 with firstMonth 2 counts from February of
    // SchoolYearSecondText.
    const int yearOfFirst = int(vb::Val(firstMonth < SchoolYearStartMonth ? SchoolYearSecondText
                                                                         : SchoolYearFirstText));
    QString yearText = SchoolYearFirstText;
    int m = SchoolYearStartMonth;
    for (;;) {
        const int year = int(vb::Val(yearText));
        // Once set, counting stays on. Months before firstMonth are still walked, so start and
        // stop codes there still decide whether the student is enrolled.
        if (year == yearOfFirst && m >= firstMonth)
            counting = true;
        for (int kind = 0; kind < 3; ++kind) {
            AttendanceTotals[Tally(kind, m, s)] = 0;
            AttendanceCounts[Tally(kind, m, s)] = 0;
        }
        if (DayTypes[m].isEmpty())
            DayTypes[m] = QString(31, u'.');
        const QDate firstDay(year, m, 1);
        // Converts Qt's Monday=1..Sunday=7 to Sunday=1..Saturday=7. A year that makes no valid
        // date counts as starting on a Sunday.
        const int firstWeekday = firstDay.isValid() ? firstDay.dayOfWeek() % 7 + 1 : 1;
        QString &days = AttendanceDays[m * StudentStride + s];
        const int absent = Tally(0, m, s), late = Tally(1, m, s), total = Tally(2, m, s);

        for (int d = 1; d <= 31; ++d) {
            const QString dateText = yearText + Two(m) + Two(d);
            // For example, a month whose 1st is a Wednesday (4) puts day 5 on (3 + 4) % 7 + 1 = 1,
            // a Sunday.
            const int weekday = (firstWeekday - 1 + d - 1) % 7 + 1;
            // Fixed-width "yyyymmdd" texts compare in date order, so every day after the stop date
            // is skipped.
            if (d > DaysInMonth[m] || TeachingWeekdays[weekday] != 1 || dateText > stopDate)
                continue;
            const QString recordDate = yearText + u'/' + Two(m) + u'/' + Two(d);

            // The value of the day, from the class calendar.
            const QString type = DayTypes[m].mid(d - 1, 1);
            // dayValue is declared outside the loop and is not reset, so a day whose type gives no
            // value inherits the last value set.
            if (type == QStringLiteral(".")) {
                if (DefaultDayType >= 0 && DefaultDayType <= 36)
                    dayValue = DayTypeValues[DefaultDayType];
            } else if (!type.isEmpty()) {
                const qsizetype pos = DayTypeChars.indexOf(type);
                if (pos >= 0 && pos <= 36)
                    dayValue = DayTypeValues[pos];
                // A character that is no longer a type of day keeps the previous day's value.
            }

            // days is a reference, so a text of the wrong length, empty included, is replaced in
            // AttendanceDays itself.
            if (days.size() != 31)
                days = QString(31, u'.');
            const QString c = days.mid(d - 1, 1);

            if (c == QStringLiteral(">") || c == QStringLiteral("\u00BB")) {
                started = true;
                if (StartDates[s].isEmpty())
                    StartDates[s] = dateText;
            }
            // "«" stops only on a day with a positive value; on a zero-value day it falls through
            // as an ordinary code.
            if (c == QStringLiteral("<") || (c == QStringLiteral("\u00AB") && dayValue > 0)) {
                started = false;
                StopDates[s] = dateText;
                // A stop counts only within the span asked for.
                if (counting) {
                    AttendanceCounts[absent] += 1;
                    AttendanceCounts[total] += 1;
                    if (c == QStringLiteral("\u00AB"))
                        AttendanceTotals[absent] += FirstClickValue();
                    AttendanceTotals[total] += dayValue;
                    // The record's value is read from the stop row of the absent tables: 0 for
                    // "<", the first-click value for "«".
                    addAbsence(recordDate, c, absentValueAt(AbsentChars.indexOf(c) + 1), weekday);
                }
                continue;
            }
            // Start codes fall through to here as well: a ">" on a counted day adds its row's
            // value of 0 as an absence, and a "»" adds the first-click value.
            if (started && counting) {
                AttendanceTotals[total] += dayValue;
                AttendanceCounts[total] += 1;
                if (dayValue > 0 && c != QStringLiteral(".")) {
                    const qsizetype p = AbsentChars.indexOf(c) + 1;
                    if (p > 0) {
                        const float v = absentValueAt(p);
                        AttendanceTotals[absent] += v;
                        AttendanceCounts[absent] += 1;
                        addAbsence(recordDate, c, v, weekday);
                    } else {
                        const qsizetype q = LateChars.indexOf(c) + 1;
                        if (q > 0) {
                            // A late code past position 36 weighs 0.
                            const float v = q <= 36 ? LateValues[q] : 0.0f;
                            AttendanceTotals[late] += v;
                            AttendanceCounts[late] += 1;
                            addLate(recordDate, c, v, weekday);
                        }
                    }
                }
            }
        }

        for (int kind = 0; kind < 3; ++kind) {
            AttendanceTotals[Tally(kind, 0, s)] += AttendanceTotals[Tally(kind, m, s)];
            AttendanceCounts[Tally(kind, 0, s)] += AttendanceCounts[Tally(kind, m, s)];
        }

        // The walk ends after lastMonth, or once a month's day 31 is not before the stop date, or
        // when it would wrap back to the start month.
        if (m == lastMonth)
            break;
        const QString lastDayText = yearText + Two(m) + QStringLiteral("31");
        int next = m + 1;
        if (m == 12) {
            yearText = SchoolYearSecondText;
            next = 1;
        }
        if (!(lastDayText < stopDate) || next == SchoolYearStartMonth)
            break;
        m = next;
    }
}

QString FormatHalves(float value)
{
    const double whole = vb::Int(value);
    // Any fraction is shown as a half: 2.5 and 2.25 both give "2½", and 0.5 gives "½" rather than
    // "0½".
    if (double(value) == whole)
        WorkText = vb::NumberText(whole);
    else if (value == 0.5f)
        WorkText = QStringLiteral("\u00BD");
    else
        WorkText = vb::NumberText(whole) + QStringLiteral("\u00BD");
    return WorkText;
}

void AttendanceRatioText(float count, float total)
{
    const QString countText = FormatHalves(count);
    const QString totalText = FormatHalves(total);
    InputLine = countText + u'/' + totalText;
    // A zero total leaves WorkText empty instead of dividing by 0. For example, count 5 and total
    // 20 give InputLine "5/20" and a percent of 25.
    if (total > 0) {
        const float percent = count / total * 100.0f;
        WorkText = vb::Format(percent, QStringLiteral("##0"));
    } else {
        WorkText.clear();
    }
}

} // namespace QZ07_98
