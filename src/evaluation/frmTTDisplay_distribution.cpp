// The entry analysis window's Distribution panel: the marks of the entry by percent range or
// level as a chart. The chart is not part of the window yet, so the panel reports itself not
// ready and its button stays disabled.
#include "evaluation/frmTTDisplay.h"

namespace QZ07_98 {

void frmTTDisplay::BuildDistributionPanel() {}

void frmTTDisplay::SetUpDistributionPanel() {}

bool frmTTDisplay::DistributionPanelReady() const { return false; }

void frmTTDisplay::TT_CountDistribution() {}

void frmTTDisplay::tt_Graph_Dist() {}

} // namespace QZ07_98
