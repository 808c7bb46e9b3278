// The windows of the classes folder in the program's window table.
#include "ui/window_table.h"

#include "classes/frmCLEdit.h"
#include "classes/frmKidNotes.h"
#include "classes/frmLoadClass.h"

namespace QZ07_98 {

void RegisterClassesWindows()
{
    RegisterWindowType<frmLoadClass>(QStringLiteral("frmLoadClass"));
    RegisterWindowType<frmKidNotes>(QStringLiteral("frmKidNotes"));
    // The new-class wizard starts in the open-class dialog, goes on in the class list editor and
    // ends in the mark-set window.
    RegisterWindowType<frmLoadClass>(NewClassWizard);
    // The class list editor with its names panel (modes 0 and 1), its description panel (mode 2),
    // its restore panel (mode 3), its attach panel (mode 4), its birth-date list (mode 5), its
    // e-mail panel (mode 6) and its timetable and locker panel (mode 7).
    RegisterWindowType<frmCLEdit>(QStringLiteral("frmCLEdit"));
    for (int mode = 2; mode <= 7; ++mode)
        RegisterWindowType<frmCLEdit>(QStringLiteral("frmCLEdit.pnlClass(%1)").arg(mode));
}

} // namespace QZ07_98
