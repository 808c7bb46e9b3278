// The entry analysis window's HTML entry report, driven from the Report panel. The web page is
// not part of the window yet: the panel has no HTML command and its class list says nothing.
#include "evaluation/frmTTDisplay.h"

namespace QZ07_98 {

void frmTTDisplay::TT_HTML_CListMessage() {}

} // namespace QZ07_98
