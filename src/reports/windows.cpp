// The windows of the reports folder in the program's window table.
#include "core/window_table.h"

namespace QZ07_98 {

void RegisterReportsWindows() {}

} // namespace QZ07_98
