// The windows of the exchange folder in the program's window table.
#include "exchange/frmExport.h"
#include "ui/window_table.h"

namespace QZ07_98 {

void RegisterExchangeWindows() { RegisterWindowType<frmExport>(QStringLiteral("frmExport")); }

} // namespace QZ07_98
