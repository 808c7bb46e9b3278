#pragma once
// Seating plan, timetable and locker tables of the open class.
#include "core/class_tables.h"
#include <QString>

namespace QZ07_98 {

extern QString StudentTimetables[StudentStride];  // timetable text per student 1..300

} // namespace QZ07_98
