// The windows of the comments folder in the program's window table.
#include "ui/window_table.h"

#include "comments/frmERC.h"

namespace QZ07_98 {

void RegisterCommentsWindows() { RegisterWindowType<frmERC>(QStringLiteral("frmERC")); }

} // namespace QZ07_98
