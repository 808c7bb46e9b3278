#pragma once
// The printer-choice dialog: picks the printer and the page orientation. Print commands show it
// before printing when the setting asks for it and print only when the reply in WorkIndex is
// still 111; the select-printer commands show it only to change printer and orientation.
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/forms.h"

#include <cstdint>

namespace QZ07_98 {

// Printer-choice replies (in WorkIndex).
inline constexpr int16_t PrintReplyPrint = 111;
inline constexpr int16_t PrintReplyCancel = 999;

class frmSelectPrinter : public vb::Form {
    Q_OBJECT
public:
    frmSelectPrinter();

    vb::Label *lblPrinterList;
    vb::ComboBox *cboPrinterList;
    vb::Frame *fraOrientation;
    vb::ControlArray<vb::OptionButton> optOrientation{QStringLiteral("optOrientation")};
    vb::CommandButton *cmdApply;
    vb::CommandButton *cmdCancel;
    vb::CommandButton *cmdLPDialog;
    vb::CommonDialog *CommonDialog1;

    void cmdApply_Click();
    void cmdCancel_Click();
    void cmdLPDialog_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;
};

// Steps 1 to 3 of every print command: the reply becomes 111, the dialog is shown modally when
// ShowPrinterDialog is 1, and the result says whether to print (the reply is still 111).
bool ConfirmPrinterChoice();

} // namespace QZ07_98
