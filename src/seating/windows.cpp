// The windows of the seating folder in the program's window table.
#include "ui/window_table.h"

namespace QZ07_98 {

void RegisterSeatingWindows() {}

} // namespace QZ07_98
