#pragma once
// The attendance of the open class (or of its current mark set): one code character per student
// and day, one type-of-day character per day for the whole class, and the attendance file
// (".ATN") that holds them. A class keeps either one file for all its mark sets or one file per
// mark set (`OneAttendanceFile`, a class-file switch). The older ".ATT" file of school years
// before 2005 can be converted once into the current form.
#include "core/table_limits.h"

#include <QString>
#include <cstdint>

namespace QZ07_98 {

// AttendanceDays[month * 301 + student], months 1..12 (calendar months, 1 = January), students
// 1 to 300: 31 characters, character d for day d. "." no code, otherwise an absent code, a late code
// or one of the start and stop codes ">" "»" "<" "«". An empty text counts as 31 times ".".
constexpr int AttendanceDaysSize = 13 * StudentStride;
extern QString AttendanceDays[AttendanceDaysSize];
// DayTypes[1..12]: the class calendar, 31 characters per month; "." the default type of day.
extern QString DayTypes[13];
// StartDates / StopDates[1..300]: each student's first start date and last stop date
// ("yyyymmdd"), derived by CalcAttendanceStats and never stored.
extern QString StartDates[StudentStride];
extern QString StopDates[StudentStride];

// AttendanceLoaded and AttendanceChanges live with the status of the loaded mark set.
extern QString AttendanceFileName;   // name of the current attendance file
extern QString OldAttendanceFileName; // name of the older-format file of the same base

// Empties AttendanceDays, DayTypes and the tallies (AttendanceTotals); used before every
// mark-set load and by the file-mode switch.
void ClearAttendanceTables();

// The base of the attendance file names: ClassCode (one file for all mark sets) or the current
// set's short code followed by ClassCode.
QString AttendanceFileBase();

// Reads the current attendance file into the tables; AttendanceLoaded 1 on success, 0 on
// failure. A failed load may offer the conversion of an older ".ATT" file.
void LoadAttendance();
// Writes the tables when AttendanceChanges is above 0, then recomputes every student's tally.
void SaveAttendance();
// Reads the older file, converts it into the tables and saves the current file.
void ConvertOldAttendance();
// Called right after the caller changed OneAttendanceFile; asks what to do with the attendance
// in memory.
void SwitchAttendanceFileMode();

} // namespace QZ07_98
