#include "core/seating_timetable.h"

namespace QZ07_98 {

QString StudentTimetables[StudentStride];

} // namespace QZ07_98
