// The mark-set list and the student data panel beside the combined summary. They are not part of
// the window yet: the summary fills call these routines, which leave the list and the panel as
// the grid layout set them.
#include "evaluation/frmEVA.h"

namespace QZ07_98 {

void frmEVA::FillMarkSetList() {}

void frmEVA::ShowStudentData() {}

} // namespace QZ07_98
