#pragma once
// The question every print command asks first: print now, or show the printer-choice dialog
// (frmSelectPrinter) and print only when the teacher did not cancel it.
#include <cstdint>

namespace QZ07_98 {

// Printer-choice replies (in WorkIndex).
inline constexpr int16_t PrintReplyPrint = 111;
inline constexpr int16_t PrintReplyCancel = 999;

// The reply becomes 111, the dialog is shown modally when ShowPrinterDialog is 1, and the result
// says whether to print (the reply is still 111).
bool ConfirmPrinterChoice();

} // namespace QZ07_98
