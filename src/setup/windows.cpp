// The windows of the setup folder in the program's window table.
#include "ui/window_table.h"

#include "setup/frmBackUp.h"
#include "setup/frmSetUp.h"

namespace QZ07_98 {

void RegisterSetupWindows()
{
    // The setup window with its pages; each page joins under its own door (pages 4 and 6 are
    // empty placeholders that nothing opens).
    RegisterWindowType<frmSetUp>(QStringLiteral("frmSetUp"));
    for (int page : {0, 1, 2, 3, 5, 7, 8, 9})
        RegisterWindowType<frmSetUp>(frmSetUp::PageName(page));
    RegisterWindowType<frmBackUp>(QStringLiteral("frmBackUp"));
}

} // namespace QZ07_98
