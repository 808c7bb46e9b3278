// The printer-choice question of the print commands; the dialog is opened by name.
#include "ui/print_choice.h"

#include "ui/window_table.h"

#include "core/program_config.h"
#include "core/shared_values.h"
#include "platform/forms.h"

#include <QTimer>

#include <utility>

namespace QZ07_98 {

bool ConfirmPrinterChoice()
{
    WorkIndex = PrintReplyPrint;
    if (ShowPrinterDialog == 1)
        ShowWindowNamed(QStringLiteral("frmSelectPrinter"), vb::vbModal);
    return WorkIndex == PrintReplyPrint;
}

bool PrinterChoiceKeepingView::Confirm()
{
    const bool dialog = ShowPrinterDialog == 1;
    m_back = dialog;
    const bool print = ConfirmPrinterChoice();
    // Where the dialog's closing did not activate the window, the mark goes once the events it
    // left have run, so that a later activation redraws the view.
    if (dialog)
        QTimer::singleShot(0, m_window, [this] { m_back = false; });
    return print;
}

bool PrinterChoiceKeepingView::BackFromChoice()
{
    return std::exchange(m_back, false);
}

} // namespace QZ07_98
