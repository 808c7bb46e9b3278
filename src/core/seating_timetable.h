#pragma once
// The seating plan (".SPL": rows, seats per row, seats that cannot be used and each student's
// seat; one plan for all mark sets or one per mark set) and the timetable/locker file (".TBL":
// per student a locker number, location and partner and a free timetable text; one per class).
#include "core/table_limits.h"

#include <QString>
#include <cstdint>

namespace QZ07_98 {

// SeatRows and SeatsPerRow (2..10 each) are settings of the teacher's configuration that a
// seating file replaces when it is read.
// StudentSeats[1..300]: row × 10 + position (1..100); 0 not placed.
extern int16_t StudentSeats[StudentStride];
// SeatMarks[1..100]: 999 seat not available, 0 available.
extern int16_t SeatMarks[101];
extern QString SeatingFileName; // the seating file under the scheme of the last read or write
// SeatingLoaded and SeatingChanged live with the status of the loaded mark set.

// Timetables and lockers, students 1..300. TimetableFileName (ClassCode + ".TBL") is built with
// the class's other file names.
extern QString LockerNumbers[StudentStride];
extern QString LockerLocations[StudentStride];
extern QString LockerPartners[StudentStride];
extern QString StudentTimetables[StudentStride];

// Empties StudentSeats and SeatMarks (every seat available, nobody placed).
void ClearSeatingTables();
// Empties the three locker tables. Opening another class calls it, so that a class without a
// ".TBL" file does not take over the lockers of the class opened before.
void ClearLockerTables();

// ClassCode + ".SPL" (one plan) or CurrentSetShortCode + ClassCode + ".SPL" (one per set).
QString CurrentSeatingFileName();

void LoadSeatingPlan();
void SaveSeatingPlan();
// Called right after OneSeatingPlan was changed; asks what to do with the plan in memory.
void SwitchSeatingFileMode();
void LoadTimetableLockers();
// ReplyCode 0 when the file was written (or no class is open), 7 when the user chose not to
// replace an unread file, 99 after a failed write.
void SaveTimetableLockers();

} // namespace QZ07_98
