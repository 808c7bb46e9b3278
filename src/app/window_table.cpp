// The windows that the main window opens by name. A window joins the table when it is built;
// until then its name gives nullptr and the main window comes straight back to itself.
#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "app/frmSelectPrinter.h"
#include "classes/frmLoadClass.h"
#include "core/calc/frmWTA.h"

#include <QHash>

namespace QZ07_98 {

namespace {

using Loader = vb::Form *(*)();

template <class T>
vb::Form *Load()
{
    return &vb::FormOf<T>();
}

QHash<QString, Loader> &Table()
{
    static QHash<QString, Loader> table = {
        {QStringLiteral("frmAbout"), &Load<frmAbout>},
        {QStringLiteral("frmLoadClass"), &Load<frmLoadClass>},
        {QStringLiteral("frmMain"), &Load<frmMain>},
        {QStringLiteral("frmSelectPrinter"), &Load<frmSelectPrinter>},
        {QStringLiteral("frmWTA"), &Load<frmWTA>},
    };
    return table;
}

} // namespace

void RegisterWindow(const QString &name, vb::Form *(*loader)())
{
    Table().insert(name, loader);
}

bool IsWindowBuilt(const QString &name) { return Table().contains(name); }

vb::Form *LoadWindowNamed(const QString &name)
{
    const Loader loader = Table().value(name, nullptr);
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

} // namespace QZ07_98
