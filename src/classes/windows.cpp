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
    RegisterWindowType<frmCLEdit>(QStringLiteral("frmCLEdit"));
}

} // namespace QZ07_98
