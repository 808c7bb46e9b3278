// The windows of the attendance folder in the program's window table.
#include "attendance/frmAttend.h"
#include "ui/window_table.h"

namespace QZ07_98 {

void RegisterAttendanceWindows()
{
    RegisterWindowType<frmAttend>(QStringLiteral("frmAttend"));
    // The seating view, which needs a seating plan besides.
    RegisterWindowType<frmAttend>(QStringLiteral("frmAttend.p3dAttend(1)"));
    // The print view, which the class-lists window's "Attendance Forms" opens.
    RegisterWindowType<frmAttend>(QStringLiteral("frmAttend.p3dAttend(2)"));
    // The setup view, which the Setup menu's "Attendance" opens.
    RegisterWindowType<frmAttend>(QStringLiteral("frmAttend.p3dAttend(4)"));
}

} // namespace QZ07_98
