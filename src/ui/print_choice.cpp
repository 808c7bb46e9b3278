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
    if (ShowPrinterDialog != 1)
        return ConfirmPrinterChoice();
    bool print = false;
    Show([&print] { print = ConfirmPrinterChoice(); });
    return print;
}

void PrinterChoiceKeepingView::Show(const std::function<void()> &showDialog)
{
    m_back = true;
    showDialog();
    // Where the dialog's closing did not activate the window, the mark goes once the events it
    // left have run, so that a later activation redraws the view.
    QTimer::singleShot(0, m_window, [this] { m_back = false; });
}

bool PrinterChoiceKeepingView::BackFromChoice()
{
    return std::exchange(m_back, false);
}

} // namespace QZ07_98
