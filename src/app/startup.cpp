/*
 * Hands start-up over by showing the main window, loaded on first use.
 */
#include "app/startup.h"

#include "app/frmMain.h"

namespace QZ07_98 {

void ShowMainWindow() { vb::FormOf<frmMain>().Show(); }

} // namespace QZ07_98
