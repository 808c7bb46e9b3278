// The entry analysis window's printed and HTML entry report, driven from the Report panel, and
// the printed seating plan with marks of the Seating panel. The print and HTML commands are not
// part of the window yet, so the Report panel reports itself not ready and its button stays
// disabled, and the seating panel's print button stays disabled.
#include "evaluation/frmTTDisplay.h"

namespace QZ07_98 {

bool frmTTDisplay::ReportPanelReady() const { return false; }

bool frmTTDisplay::SeatingPrintReady() const { return false; }

void frmTTDisplay::TT_UpdatePrintButton() {}

void frmTTDisplay::TT_HTML_CListMessage() {}

void frmTTDisplay::cmdHCSeat_Click() {}

} // namespace QZ07_98
