// The weighting editor in the program's window table.
#include "ui/window_table.h"

#include "weighting/frmWTA.h"

namespace QZ07_98 {

void RegisterWeightingWindows() { RegisterWindowType<frmWTA>(QStringLiteral("frmWTA")); }

} // namespace QZ07_98
