// The windows of the marksets folder in the program's window table.
#include "core/window_table.h"

#include "marksets/frmMarkSet.h"

namespace QZ07_98 {

void RegisterMarksetsWindows() { RegisterWindowType<frmMarkSet>(QStringLiteral("frmMarkSet")); }

} // namespace QZ07_98
