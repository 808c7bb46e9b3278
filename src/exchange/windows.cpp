// The windows of the exchange folder in the program's window table.
#include "ui/window_table.h"

#include "exchange/frmAdmin.h"
#include "exchange/frmExport.h"
#include "exchange/frmHVLPalm.h"
#include "exchange/frmHVLPocket.h"
#include "exchange/frmImport.h"
#include "exchange/frmImportMarks.h"
#include "exchange/handheld_summary.h"

namespace QZ07_98 {

// Registers each of the six exchange window types under a string identical to its class name, so a
// name and its type must stay in step if either is renamed; the handheld summary windows are then
// registered by RegisterHandheldSummaries.
void RegisterExchangeWindows()
{
    RegisterWindowType<frmAdmin>(QStringLiteral("frmAdmin"));
    RegisterWindowType<frmExport>(QStringLiteral("frmExport"));
    RegisterWindowType<frmImport>(QStringLiteral("frmImport"));
    RegisterWindowType<frmImportMarks>(QStringLiteral("frmImportMarks"));
    RegisterWindowType<frmHVLPalm>(QStringLiteral("frmHVLPalm"));
    RegisterWindowType<frmHVLPocket>(QStringLiteral("frmHVLPocket"));
    RegisterHandheldSummaries();
}

} // namespace QZ07_98
