// The windows of the records folder in the program's window table.
#include "ui/window_table.h"

namespace QZ07_98 {

void RegisterRecordsWindows() {}

} // namespace QZ07_98
