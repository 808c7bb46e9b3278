// The windows of the comments folder in the program's window table.
#include "ui/window_table.h"

#include "comments/frmCommEdit.h"
#include "comments/frmERC.h"
#include "comments/frmERCXFer.h"

namespace QZ07_98 {

void RegisterCommentsWindows()
{
    RegisterWindowType<frmERC>(QStringLiteral("frmERC"));
    RegisterWindowType<frmERCXFer>(QStringLiteral("frmERCXFer"));
    RegisterWindowType<frmCommEdit>(QStringLiteral("frmCommEdit"));
}

} // namespace QZ07_98
