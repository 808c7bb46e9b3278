// View 2 of the class evaluation window: the results of every student by category. The window
// already keeps the view's result format; the grids come with the categories view.
#include "evaluation/frmEVC.h"
#include "evaluation/frmEVC_parts.h"

namespace QZ07_98 {

using namespace evc;

void frmEVC::BuildCategoriesView()
{
    picCAFormat = NewOptionHolder(pnlEVC(2), "picCAFormat", 900, 5565, 3780, 285);
    AddOptions(optCAFormat, picCAFormat, {QStringLiteral("Percent"), QStringLiteral("ABC"), QStringLiteral("Mode")},
               1260, 285);
}

} // namespace QZ07_98
