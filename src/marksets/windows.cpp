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
    // The parts of the mark-set window that are built: category editing, attaching names,
    // loaned items, individual course codes and the setup files.
    RegisterWindowType<frmMarkSet>(frmMarkSet::PanelName("fraCats"));
    RegisterWindowType<frmMarkSet>(frmMarkSet::PanelName("p3dAttach"));
    RegisterWindowType<frmMarkSet>(frmMarkSet::PanelName("p3dTBook"));
    RegisterWindowType<frmMarkSet>(frmMarkSet::PanelName("p3dICC"));
    RegisterWindowType<frmMarkSet>(frmMarkSet::PanelName("fraMSOptions"));
}

} // namespace QZ07_98
