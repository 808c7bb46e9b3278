// The windows of the exchange folder in the program's window table.
#include "ui/window_table.h"

#include "exchange/frmExport.h"
#include "exchange/frmImport.h"

namespace QZ07_98 {

void RegisterExchangeWindows()
{
    RegisterWindowType<frmExport>(QStringLiteral("frmExport"));
    RegisterWindowType<frmImport>(QStringLiteral("frmImport"));
}

} // namespace QZ07_98
