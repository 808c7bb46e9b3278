#pragma once
// The class lists and forms window: the teacher picks the students to list (the whole class or
// one mark set), one of three panels of class lists (grid format, list format, birth dates) and
// their print options, and reaches the attendance forms, the loaned-items lists and the seating
// plan. The print options come from the teacher's settings when the window loads and are written
// back when it is left after a change.
//
// The main window shows it with ScreenCode 4 and is shown again on leaving; the class list editor
// and the mark-set window (ScreenCode 15: it opens on the list panel) simply regain control.
#include "platform/controls.h"
#include "platform/forms.h"

#include <cstdint>

namespace QZ07_98 {

class frmPrintClass : public vb::Form {
    Q_OBJECT
public:
    frmPrintClass();

    // ---- controls
    vb::Label *lblMarkSet;
    vb::ComboBox *cboMarkSet;
    vb::ControlArray<vb::CommandButton> cmdList{QStringLiteral("cmdList")};
    vb::ControlArray<vb::Panel3D> p3dHC{QStringLiteral("p3dHC")};
    // The grid panel.
    vb::Label *lblIdentification;
    vb::ControlArray<vb::Option3D> opt3dGrid{QStringLiteral("opt3dGrid")};
    vb::TextBox *txtNumberColVal;
    vb::Label *lblThickEvery;
    vb::TextBox *txtThickColVal;
    vb::Label *lblColumns;
    vb::Label *lblHeading;
    vb::TextBox *txtHeading;
    vb::Label *lblHeadingHelp;
    vb::Frame *fraFormat;
    vb::CheckBox *chkBold;
    vb::CheckBox *chkRJust;
    vb::Frame *fraExtraRows;
    vb::ControlArray<vb::CheckBox> chkInsert{QStringLiteral("chkInsert")};
    vb::ControlArray<vb::TextBox> txtInsert{QStringLiteral("txtInsert")};
    vb::CommandButton *cmdPrintGrid;
    vb::Image *imgHCGrid;
    // The list panel.
    vb::Label *lblListFields;
    vb::ControlArray<vb::CheckBox> chkList{QStringLiteral("chkList")};
    vb::CheckBox *chkList_NotesOnly;
    vb::Label *lblNotesOnly;
    vb::CommandButton *cmdPrintList;
    vb::Image *imgHCList;
    // The birth-date panel.
    vb::Label *lblBDayHelp;
    vb::CheckBox *chkBDayToday;
    vb::CommandButton *cmdPrintBDay;
    vb::Image *imgHCBday;
    // The other windows and leaving.
    vb::CommandButton *cmdAttend;
    vb::CommandButton *cmdLoan;
    vb::CommandButton *cmdSeatPlan;
    vb::CommandButton *cmdCancel;

    // ---- window state, read by the printouts
    int16_t ListMarkSet = 0;  // 0 all active students of the class, else the mark set
    QString ListSetCaption;   // "Combined Sets", or the set's short code and "  (MS: n)"
    int16_t PrintPanel = 0;   // 0 grid, 1 list, 2 birth dates
    int16_t NotesOnlySaved[11] = {}; // the field boxes as they were when the notes were turned on

    // Shows the panel PrintPanel with its button's caption bold, and hides the others.
    void HCControl();

    // ---- events
    void cboMarkSet_Click();
    void cmdList_Click(int index);
    void chkBold_Click();
    void chkInsert_MouseUp(int index);
    void chkRJust_MouseUp();
    void chkList_MouseUp(int index);
    void chkList_NotesOnly_MouseUp();
    void opt3dGrid_MouseUp(int index);
    void txtHeading_LostFocus();
    void txtInsert_LostFocus(int index);
    void txtNumberColVal_LostFocus();
    void txtThickColVal_LostFocus();
    void cmdPrintGrid_Click();
    void cmdAttend_Click();
    void cmdLoan_Click();
    void cmdSeatPlan_Click();
    void cmdCancel_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int &Cancel) override;

private:
    void BuildControls();
    void BuildGridPanel(QWidget *panel);
    void BuildListPanel(QWidget *panel);
    void BuildBirthDatePanel(QWidget *panel);
    void ToggleNotesOnly();
    // The stored options into the controls, and back.
    void ShowPrintOptions();
    void SavePrintOptions();
    // The doors to the other windows follow what the program has built.
    void EnableDoors();
    // Puts the focus back into a field whose text was refused.
    static void KeepFocus(QWidget *field);
};

} // namespace QZ07_98
