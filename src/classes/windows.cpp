// The windows of the classes folder in the program's window table.
#include "core/window_table.h"

#include "classes/frmLoadClass.h"

namespace QZ07_98 {

void RegisterClassesWindows() { RegisterWindowType<frmLoadClass>(QStringLiteral("frmLoadClass")); }

} // namespace QZ07_98
