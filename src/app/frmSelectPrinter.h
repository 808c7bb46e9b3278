#pragma once
// The printer-choice dialog: picks the printer and the page orientation. Print commands show it
// before printing when the setting asks for it and print only when the reply in WorkIndex is
// still 111; the select-printer commands show it only to change printer and orientation.
#include "ui/print_choice.h"

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/forms.h"

namespace QZ07_98 {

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

} // namespace QZ07_98
