// The windows of the evaluation folder in the program's window table.
#include "ui/window_table.h"

#include "evaluation/class/frmEVC.h"
#include "evaluation/combined/frmEVA.h"
#include "evaluation/student/frmEVI.h"
#include "evaluation/entry/frmTTDisplay.h"

namespace QZ07_98 {

void RegisterEvaluationWindows()
{
    RegisterWindowType<frmEVC>(QStringLiteral("frmEVC"));
    RegisterWindowType<frmEVA>(QStringLiteral("frmEVA"));
    RegisterWindowType<frmEVI>(QStringLiteral("frmEVI"));
    RegisterWindowType<frmTTDisplay>(QStringLiteral("frmTTDisplay"));
}

} // namespace QZ07_98
