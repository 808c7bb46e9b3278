// The windows of the setup folder in the program's window table.
#include "ui/window_table.h"

#include "setup/frmBackUp.h"
#include "setup/frmSetUp.h"

namespace QZ07_98 {

void RegisterSetupWindows()
{
    // The setup window with the pages that are built: calculation and remarks, dates, letter
    // styles, password and e-mail. Each page joins under its own door; the menu items of the
    // others stay disabled.
    RegisterWindowType<frmSetUp>(QStringLiteral("frmSetUp"));
    for (int page : {0, 1, 2, 8, 9})
        RegisterWindowType<frmSetUp>(frmSetUp::PageName(page));
    RegisterWindowType<frmBackUp>(QStringLiteral("frmBackUp"));
}

} // namespace QZ07_98
