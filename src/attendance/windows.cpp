// The windows of the attendance folder in the program's window table.
#include "ui/window_table.h"

namespace QZ07_98 {

void RegisterAttendanceWindows() {}

} // namespace QZ07_98
