// The windows of the marksets folder in the program's window table.
#include "ui/window_table.h"
#include "marksets/frmHeading.h"
#include "marksets/frmMarkEntry.h"
#include "marksets/frmMarkSet.h"
#include "marksets/frmMarkUpdate.h"
#include "marksets/frmMultiEntry.h"

namespace QZ07_98 {

void RegisterMarksetsWindows()
{
    RegisterWindowType<frmMarkSet>(QStringLiteral("frmMarkSet"));
    RegisterWindowType<frmHeading>(QStringLiteral("frmHeading"));
    RegisterWindowType<frmMarkEntry>(QStringLiteral("frmMarkEntry"));
    RegisterWindowType<frmMultiEntry>(QStringLiteral("frmMultiEntry"));
    RegisterWindowType<frmMarkUpdate>(QStringLiteral("frmMarkUpdate"));
}

} // namespace QZ07_98
