// The table of the program's windows by name (see window_table.h).
#include "ui/window_table.h"

#include <QHash>

namespace QZ07_98 {

namespace {

// A function-local static is built on its first use, so a registration from any start-up code
// finds the table ready.
QHash<QString, WindowLoader> &Table()
{
    static QHash<QString, WindowLoader> table;
    return table;
}

} // namespace

// insert replaces any loader already under that name.
void RegisterWindow(const QString &name, WindowLoader loader) { Table().insert(name, loader); }

vb::Form *LoadWindowNamed(const QString &name)
{
    // An unknown name yields a null loader, hence nullptr.
    const WindowLoader loader = Table().value(name, nullptr);
    return loader ? loader() : nullptr;
}

bool ShowWindowNamed(const QString &name, int modal)
{
    vb::Form *form = LoadWindowNamed(name);
    if (!form)
        return false;
    form->Show(modal);
    return true;
}

void ClearWindowTable() { Table().clear(); }

} // namespace QZ07_98
