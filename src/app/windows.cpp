// The start-up and main windows in the program's window table, and the one call that fills the
// table with every folder's windows.
#include "ui/window_table.h"

#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "app/frmSelectPrinter.h"

namespace QZ07_98 {

void RegisterAppWindows()
{
    RegisterWindowType<frmAbout>(QStringLiteral("frmAbout"));
    RegisterWindowType<frmMain>(QStringLiteral("frmMain"));
    RegisterWindowType<frmSelectPrinter>(QStringLiteral("frmSelectPrinter"));
}

void RegisterProgramWindows()
{
    RegisterWeightingWindows();
    RegisterAppWindows();
    RegisterClassesWindows();
    RegisterMarksetsWindows();
    RegisterEvaluationWindows();
    RegisterReportsWindows();
    RegisterAttendanceWindows();
    RegisterSeatingWindows();
    RegisterCommentsWindows();
    RegisterRecordsWindows();
    RegisterExchangeWindows();
    RegisterSetupWindows();
}

} // namespace QZ07_98
