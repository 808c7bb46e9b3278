// View 3 of the class evaluation window: the distribution of the class's results. The window
// already keeps the view's result format; the chart comes with the distribution view.
#include "evaluation/frmEVC.h"
#include "evaluation/frmEVC_parts.h"

namespace QZ07_98 {

using namespace evc;

void frmEVC::BuildDistributionView()
{
    picDistFormat = NewOptionHolder(pnlEVC(3), "picDistFormat", 900, 5565, 3780, 285);
    AddOptions(optDistribution, picDistFormat,
               {QStringLiteral("Percent"), QStringLiteral("ABC"), QStringLiteral("Mode")}, 1260, 285);
}

} // namespace QZ07_98
