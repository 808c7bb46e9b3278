// The windows of the records folder in the program's window table.
#include "records/frmLS.h"
#include "ui/window_table.h"

namespace QZ07_98 {

void RegisterRecordsWindows() { RegisterWindowType<frmLS>(QStringLiteral("frmLS")); }

} // namespace QZ07_98
