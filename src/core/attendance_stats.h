#pragma once
// Attendance statistics: the tally of one student over a span of months (school days, absences
// and lates weighed by the values of their codes and of the days, start and stop dates, the list
// of every absence and late, sums by weekday), the code-character lists the attendance windows
// and the tally use, and the texts of values with halves ("2½") and of ratios with their percent.
#include "core/table_limits.h"

#include <QString>
#include <cstdint>

namespace QZ07_98 {

// Code lists built by BuildAttendanceCodeLists. The position of a character in AbsentChars or
// LateChars (from 1) is its index in the absent or late tables; in DayTypeChars the position
// less one is the index in the type-of-day tables.
extern QString AbsentChars;  // absent codes 1..AbsentCodeCount, then ">»<«"
extern QString LateChars;    // late codes 1..LateCodeCount
extern QString DayTypeChars; // "." then the type-of-day codes 1..DayTypeCount

// Tally results. Index kind * 3913 + month * 301 + student: kind 0 absences, 1 lates, 2 days;
// month 1..12 per calendar month, month 0 for the whole span tallied.
constexpr int AttendanceKindStride = 13 * StudentStride;
constexpr int AttendanceTallySize = 3 * AttendanceKindStride;
extern float AttendanceTotals[AttendanceTallySize]; // value sums
extern int16_t AttendanceCounts[AttendanceTallySize]; // how many codes / days were counted
// A student's value sum of a kind in a month, or with month 0 over the whole span tallied.
inline float AttendanceTally(int kind, int month, int16_t student)
{
    return AttendanceTotals[kind * AttendanceKindStride + month * StudentStride + student];
}

// The absences and lates of the student of the last CalcAttendanceStats call, 1..375.
constexpr int AttendanceRecordSize = 376;
extern float AbsenceRecordCount;
extern float LateRecordCount;
extern QString AbsenceRecordDates[AttendanceRecordSize]; // "yyyy/mm/dd"
extern QString LateRecordDates[AttendanceRecordSize];
extern QString AbsenceRecordCodes[AttendanceRecordSize];
extern QString LateRecordCodes[AttendanceRecordSize];
extern float AbsenceRecordValues[AttendanceRecordSize];
extern float LateRecordValues[AttendanceRecordSize];
// Absence values by weekday at 1..7 (Sunday to Saturday), late values at 9..15.
extern float WeekdayTotals[16];

// Scratch values that callers of AttendanceRatioText often fill.
extern float RatioCount;
extern float RatioTotal;

// Builds AbsentChars, LateChars and DayTypeChars and the four start and stop rows of the absent
// tables. Runs after the settings are applied and whenever the code tables change.
// The letter of an attendance term (the absent, late or present term) that heads the tally
// columns: its first character in upper case, kept as one character the teacher's settings hold
// (the micro sign stays itself, "ß" stays one letter). "" for an empty term.
QString TermLetter(const QString &term);
void BuildAttendanceCodeLists();
// Empties AttendanceCounts (every student, kind and month).
void ClearAttendanceCounts();
// Empties AttendanceTotals.
void ClearAttendanceTotals();
// The tally of one student (1..300) up to the stop date ("yyyymmdd") over the calendar months
// firstMonth..lastMonth of the school year.
void CalcAttendanceStats(int16_t student, const QString &stopDate, int16_t firstMonth,
                         int16_t lastMonth);
// The value as a whole number or with a half ("½", "2½"); the text is left in WorkText and
// returned.
QString FormatHalves(float value);
// InputLine = count "/" total (with halves); WorkText = the percent count / total × 100 as a
// whole number, or empty when the total is 0.
void AttendanceRatioText(float count, float total);

} // namespace QZ07_98
