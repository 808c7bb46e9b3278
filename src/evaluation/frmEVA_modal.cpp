// The combined evaluation window's Modal Analysis view: each student's combined or per-set mode
// with his shares of the mode levels. The analysis itself is not shown yet, so the view's
// button stays disabled; its grid is laid out with the others and its list of sets is filled.
#include "evaluation/frmEVA.h"

#include "core/calc/across_sets.h"
#include "core/class_tables.h"

#include <algorithm>

namespace QZ07_98 {

void frmEVA::BuildModalView()
{
    QWidget *panel = p3deva(5);
    grdEVALevels = new vb::MSGrid(panel, QStringLiteral("grdEVALevels"));
    vb::Move(grdEVALevels, 240, 240, 6000, 3000);
    cboModeAnal = new vb::ComboBox(panel, QStringLiteral("cboModeAnal"), 2);
    vb::Move(cboModeAnal, 600, 465, 1800, 315);
}

void frmEVA::RefreshModalView()
{
    lblModeMessage->show();
    cboModeAnal->Clear();
    cboModeAnal->AddItem(QStringLiteral("Combined"));
    for (int k = 1; k <= std::clamp<int>(AcrossSetsCount, 0, MaxMarkSets); ++k)
        cboModeAnal->AddItem(AcrossSetsSetInfo.value(2 * MarkSetStride + AcrossSetsIncluded[k]));
    cboModeAnal->SetListIndex(0);
}

} // namespace QZ07_98
