// The windows of the evaluation folder in the program's window table.
#include "core/window_table.h"

#include "evaluation/frmEVC.h"
#include "evaluation/frmEVA.h"
#include "evaluation/frmEVI.h"
#include "evaluation/frmTTDisplay.h"

namespace QZ07_98 {

void RegisterEvaluationWindows()
{
    RegisterWindowType<frmEVC>(QStringLiteral("frmEVC"));
    RegisterWindowType<frmEVA>(QStringLiteral("frmEVA"));
    RegisterWindowType<frmEVI>(QStringLiteral("frmEVI"));
    RegisterWindowType<frmTTDisplay>(QStringLiteral("frmTTDisplay"));
}

} // namespace QZ07_98
