// The windows of the reports folder in the program's window table.
#include "ui/window_table.h"

namespace QZ07_98 {

void RegisterReportsWindows() {}

} // namespace QZ07_98
