// The main window's look-out for companion programs and manuals, and its backup reminder.
// On this platform no companion program is installed unless its file lies in the program
// folder; until the companion code finds one, none is reported.
#include "app/frmMain.h"

#include "core/program_config.h"

namespace QZ07_98 {

void frmMain::LastBackup_Main() {}

void frmMain::Check4TINav() {}

void frmMain::Check4Manuals() {}

bool frmMain::Check4QZT() { return false; }

void frmMain::Check4HVL_Palm() {}

void frmMain::Check4HVL_PPC() {}

} // namespace QZ07_98
