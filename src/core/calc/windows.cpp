// The windows of the calculation folder in the program's window table.
#include "core/window_table.h"

#include "core/calc/frmWTA.h"

namespace QZ07_98 {

void RegisterCalcWindows() { RegisterWindowType<frmWTA>(QStringLiteral("frmWTA")); }

} // namespace QZ07_98
