// The entry analysis window's Seating panel: the marks of the entry laid out on the seating plan.
// The seat grid is not part of the window yet, so the panel reports itself not ready and its
// button stays disabled.
#include "evaluation/frmTTDisplay.h"

namespace QZ07_98 {

void frmTTDisplay::BuildSeatingPanel() {}

void frmTTDisplay::SetUpSeatingPanel() {}

bool frmTTDisplay::SeatingPanelReady() const { return false; }

void frmTTDisplay::ShowSeatingMarks() {}

} // namespace QZ07_98
