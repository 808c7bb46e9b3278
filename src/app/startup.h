#pragma once
// The hand-over from the start-up window to the main window.
#include "platform/forms.h"

namespace QZ07_98 {

// Shows the main window (it loads on first use). Until the main window exists, a placeholder
// window captioned with the product's name stands in for it.
void ShowMainWindow();

// The stand-in for the main window: an empty window captioned with the product's name. Its
// activation unloads the start-up window, as the main window's refresh does.
class frmPlaceholder : public vb::Form {
    Q_OBJECT
public:
    frmPlaceholder();

protected:
    void Form_Load() override;
    void Form_Activate() override;
};

} // namespace QZ07_98
