// The windows of the marksets folder in the program's window table.
#include "core/window_table.h"
#include "marksets/frmHeading.h"
#include "marksets/frmMarkEntry.h"
#include "marksets/frmMarkSet.h"

namespace QZ07_98 {

void RegisterMarksetsWindows()
{
    RegisterWindowType<frmMarkSet>(QStringLiteral("frmMarkSet"));
    RegisterWindowType<frmHeading>(QStringLiteral("frmHeading"));
    RegisterWindowType<frmMarkEntry>(QStringLiteral("frmMarkEntry"));
}

} // namespace QZ07_98
