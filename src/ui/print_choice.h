#pragma once
// The question every print command asks first: print now, or show the printer-choice dialog
// (frmSelectPrinter) and print only when the teacher did not cancel it.
#include <cstdint>
#include <functional>

class QObject;

namespace QZ07_98 {

// Printer-choice replies (in WorkIndex).
inline constexpr int16_t PrintReplyPrint = 111;
inline constexpr int16_t PrintReplyCancel = 999;

// The reply becomes 111, the dialog is shown modally when ShowPrinterDialog is 1, and the result
// says whether to print (the reply is still 111).
bool ConfirmPrinterChoice();

// The printer choice of a window whose activation redraws its view. The window is activated again
// as the dialog closes; that is no return from another window, and the view and what is picked in
// it (the student, the print options) stay as they are for the print.
class PrinterChoiceKeepingView {
public:
    explicit PrinterChoiceKeepingView(QObject *window) : m_window(window) {}
    PrinterChoiceKeepingView(const PrinterChoiceKeepingView &) = delete;
    PrinterChoiceKeepingView &operator=(const PrinterChoiceKeepingView &) = delete;
    // ConfirmPrinterChoice, marking the window's activation that the dialog's closing brings.
    bool Confirm();
    // Shows the dialog by another route (a window's own Select Printer button), marking the
    // activation its closing brings as Confirm does.
    void Show(const std::function<void()> &showDialog);
    // True for that activation, once: the window's activation then leaves its view as it is.
    bool BackFromChoice();

private:
    QObject *m_window;
    // Set while the dialog is open and until its closing has reactivated the window.
    bool m_back = false;
};

} // namespace QZ07_98
