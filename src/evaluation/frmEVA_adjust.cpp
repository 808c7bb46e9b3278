// The combined evaluation window's Adjust Results panel. It is not part of the window yet: the
// panel is placed and stays hidden, and nothing opens it.
#include "evaluation/frmEVA.h"

namespace QZ07_98 {

void frmEVA::BuildAdjustPanel()
{
    pnlEVAOVR = new vb::Panel3D(this, QStringLiteral("pnlEVAOVR"));
    pnlEVAOVR->hide();
}

} // namespace QZ07_98
