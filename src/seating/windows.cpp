// The windows of the seating folder in the program's window table.
#include "seating/frmPrintClass.h"
#include "seating/frmSeatingPlan.h"
#include "ui/window_table.h"

namespace QZ07_98 {

void RegisterSeatingWindows()
{
    RegisterWindowType<frmSeatingPlan>(QStringLiteral("frmSeatingPlan"));
    RegisterWindowType<frmPrintClass>(QStringLiteral("frmPrintClass"));
}

} // namespace QZ07_98
