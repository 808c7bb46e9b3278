#pragma once
// The hand-over from the start-up window to the main window.

namespace QZ07_98 {

// Shows the main window (it loads on first use).
void ShowMainWindow();

} // namespace QZ07_98
