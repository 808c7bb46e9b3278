// The windows of the comments folder in the program's window table.
#include "ui/window_table.h"

namespace QZ07_98 {

void RegisterCommentsWindows() {}

} // namespace QZ07_98
