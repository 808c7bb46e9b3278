// The windows of the setup folder in the program's window table.
#include "ui/window_table.h"

#include "setup/frmBackUp.h"
#include "setup/frmSetUp.h"

namespace QZ07_98 {

void RegisterSetupWindows()
{
    RegisterWindowType<frmSetUp>(QStringLiteral("frmSetUp"));
    RegisterWindowType<frmBackUp>(QStringLiteral("frmBackUp"));
}

} // namespace QZ07_98
