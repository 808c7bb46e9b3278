// The windows of the marksets folder in the program's window table.
#include "core/window_table.h"

namespace QZ07_98 {

void RegisterMarksetsWindows() {}

} // namespace QZ07_98
