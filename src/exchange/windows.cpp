// The windows of the exchange folder in the program's window table.
#include "ui/window_table.h"

namespace QZ07_98 {

void RegisterExchangeWindows() {}

} // namespace QZ07_98
