// The windows of the setup folder in the program's window table.
#include "ui/window_table.h"

namespace QZ07_98 {

void RegisterSetupWindows() {}

} // namespace QZ07_98
