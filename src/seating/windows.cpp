// The windows of the seating folder in the program's window table.
#include "core/window_table.h"

namespace QZ07_98 {

void RegisterSeatingWindows() {}

} // namespace QZ07_98
