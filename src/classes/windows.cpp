// The windows of the classes folder in the program's window table.
#include "core/window_table.h"

#include "classes/frmKidNotes.h"
#include "classes/frmLoadClass.h"

namespace QZ07_98 {

void RegisterClassesWindows()
{
    RegisterWindowType<frmLoadClass>(QStringLiteral("frmLoadClass"));
    RegisterWindowType<frmKidNotes>(QStringLiteral("frmKidNotes"));
}

} // namespace QZ07_98
