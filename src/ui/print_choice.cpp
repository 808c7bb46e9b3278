// The printer-choice question of the print commands; the dialog is opened by name.
#include "ui/print_choice.h"

#include "ui/window_table.h"

#include "core/program_config.h"
#include "core/shared_values.h"
#include "platform/forms.h"

namespace QZ07_98 {

bool ConfirmPrinterChoice()
{
    WorkIndex = PrintReplyPrint;
    if (ShowPrinterDialog == 1)
        ShowWindowNamed(QStringLiteral("frmSelectPrinter"), vb::vbModal);
    return WorkIndex == PrintReplyPrint;
}

} // namespace QZ07_98
