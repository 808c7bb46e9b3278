// View 1 of the class evaluation window: the marks of every student in the selected entries.
// The window already keeps the view's entries format and its rank-lowest caption; the grids come
// with the entries view.
#include "evaluation/frmEVC.h"
#include "evaluation/frmEVC_parts.h"

namespace QZ07_98 {

using namespace evc;

void frmEVC::BuildEntriesView()
{
    QWidget *p = pnlEVC(1);
    picMFFormat = NewOptionHolder(p, "picMFFormat", 900, 5565, 5040, 285);
    AddOptions(optMFFormat, picMFFormat,
               {QStringLiteral("Percent"), QStringLiteral("Actual Mark"), QStringLiteral("ABC"),
                QStringLiteral("Mode Levels")},
               1260, 285);
    chkEVCLow = NewCheck(p, "chkEVCLow", QStringLiteral("Rank lowest"), 6240, 5580, 3000);
}

} // namespace QZ07_98
