// The windows of the attendance folder in the program's window table.
#include "attendance/frmAttend.h"
#include "ui/window_table.h"

namespace QZ07_98 {

void RegisterAttendanceWindows()
{
    RegisterWindowType<frmAttend>(QStringLiteral("frmAttend"));
}

} // namespace QZ07_98
