// The windows of the seating folder in the program's window table.
#include "seating/frmSeatingPlan.h"
#include "ui/window_table.h"

namespace QZ07_98 {

void RegisterSeatingWindows() { RegisterWindowType<frmSeatingPlan>(QStringLiteral("frmSeatingPlan")); }

} // namespace QZ07_98
