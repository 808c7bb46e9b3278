#pragma once
// The data-entry window: the teacher types the marks of the current entry student by student, one
// box per section (up to 12), with level buttons, a remark per student, a flood of one value over
// many students and Clear ALL. Every move to another student stores the shown one. Leaving has
// the calculation engine recompute the entry and the data store save it; an entry that nobody
// got a mark in is removed when it is the last one, else given weight 0.
//
// The main window opens it modally with ScreenCode 9 after the entry's sections are loaded; it
// hides when left and shows the main window while ScreenCode is still 9.
#include "platform/controls.h"
#include "platform/folder_controls.h"
#include "platform/forms.h"
#include "platform/grid.h"

#include <QString>
#include <cstdint>

namespace QZ07_98 {

class frmMarkEntry : public vb::Form {
    Q_OBJECT
public:
    frmMarkEntry();

    // ---- title panel: the entry, its category and weight
    vb::Panel3D *p3dMETitle;
    vb::Label *lblMEDate;
    vb::Label *lblMETitle;
    vb::Label *lblMECat;
    vb::ComboBox *cboMECat;
    vb::Label *lblMEWeight;
    vb::TextBox *txtMEWeight;
    vb::Label *lblMECatData;

    // ---- mark panel: the shown student
    vb::Panel3D *p3dMarkEntry;
    vb::Panel3D *p3dName;
    vb::SpinButton *spnKname;
    vb::ControlArray<vb::Label> lblMESectID{QStringLiteral("lblMESectID")};
    vb::ControlArray<vb::Label> lblMESectDesc{QStringLiteral("lblMESectDesc")};
    vb::ControlArray<vb::Label> lblMESectMax{QStringLiteral("lblMESectMax")};
    vb::ControlArray<vb::Label> lblMEBonusID{QStringLiteral("lblMEBonusID")}; // 0 to 12
    vb::ControlArray<vb::TextBox> txtMESectMark{QStringLiteral("txtMESectMark")};
    vb::Label *lblMEBonus;
    vb::Label *lblZeroTotal;
    vb::Label *lblMERawMark;
    vb::Label *lblMEPercentVal;
    vb::Label *lblMEMaxMark; // "Remark"
    vb::ComboBox *cboRemarks;
    vb::CheckBox *chkMax;
    vb::CheckBox *chkMERoff;
    vb::CheckBox *chkABCButtons;
    vb::CommandButton *cmdMEZero;
    vb::CommandButton *cmdMEVoidel;
    vb::CommandButton *cmdNotes;
    vb::Panel3D *pnlLG;
    vb::ControlArray<vb::CommandButton> cmdLG{QStringLiteral("cmdLG")};
    vb::CheckBox *chkMidRange;
    vb::Label *lblMkInMidRange;
    vb::Label *lblLGMessage;

    // ---- class-list panel
    vb::Panel3D *p3dMECL;
    vb::ListBox *lstMEClassList;
    vb::MSGrid *grdMEClassList;
    vb::Label *lblABC;
    vb::ControlArray<vb::OptionButton> optMEList{QStringLiteral("optMEList")};
    vb::CheckBox *chkEnterNext;
    vb::Label *lblUpDown;
    vb::Label *lblTopBottom;
    vb::CommandButton *cmdFlood;
    vb::CommandButton *cmdClearAll;
    vb::CommandButton *cmdMEExit;
    vb::Label *lblAvg;
    vb::Label *lblAvgVal;
    vb::Label *lblMed;
    vb::Label *lblMedVal;
    vb::Label *lblVoidel;
    vb::Label *lblVoidel_Count;
    vb::Label *lblZero;
    vb::Label *lblZero_Count;
    vb::Image *imgSave;

    // ---- flood panel
    vb::Panel3D *p3dFlood;
    vb::Label *lblFloodNote;
    vb::Label *lblFloodMark;
    vb::TextBox *txtFlood;
    vb::ListBox *lstFlood;
    vb::CheckBox *chkAllowReplace;
    vb::CommandButton *cmdFloodSelectAll;
    vb::CommandButton *cmdFloodClearAll;
    vb::CommandButton *cmdApplyFlood;
    vb::CommandButton *cmdFloodCancel;

    // ---- window state
    int16_t ListPosition = 1; // list position of the shown student
    int16_t PendingEdits = 0; // edits of the shown student not stored yet
    float TotalMark = 0;      // the shown student's raw mark as last summed
    float TotalPercent = 0;
    int16_t OverrideAccepted[13] = {}; // 1 to SectionCount: a value above the out-of was confirmed
    int16_t DragOffsetX = 0;
    int16_t DragOffsetY = 0;

    // ---- the shown student
    void LayoutSectionBoxes();
    void ShowStudentMarks();
    void StoreStudentMark();
    void SumSectionMarks();
    void ShowEntryStatistics();

    // ---- the class list and moves
    void MECLListData(int p);
    void FillClassList();
    void LayoutClassGrid();
    void FillClassGrid();
    void ShowGridRow(int p);
    void NextStudent();
    void PreviousStudent();

    // ---- mark input and level buttons
    void MKIN_ButtonPanel();
    void LabelLevelButtons();
    void UpdatePCCaption();

    // ---- category and weight
    void ShowEntryWeightInfo();

    // ---- events
    void txtMESectMark_LostFocus(int index);
    void txtMESectMark_KeyDown(int index, int &KeyCode);
    void cmdLG_Click(int index);
    void cmdMEVoidel_Click();
    void cmdMEZero_Click();
    void chkMax_Click();
    void chkMERoff_Click();
    void chkMidRange_Click();
    void chkABCButtons_Click();
    void cboRemarks_LostFocus();
    void lblMEMaxMark_DblClick();
    void cmdNotes_Click();
    void optMEList_MouseUp(int index);
    void lstMEClassList_MouseUp();
    void grdMEClassList_Click();
    void grdMEClassList_GotFocus();
    void cboMECat_Click();
    void txtMEWeight_LostFocus();
    void cmdFlood_Click();
    void lstFlood_ItemCheck(int line);
    void chkAllowReplace_MouseUp();
    void cmdFloodSelectAll_Click();
    void cmdFloodClearAll_Click();
    void cmdFloodCancel_Click();
    void cmdApplyFlood_Click();
    void p3dFlood_MouseDown(float X, float Y);
    void FloodPanel_DragDrop(QWidget *target, QWidget *Source, float X, float Y);
    void cmdClearAll_Click();
    void cmdMEExit_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;

private:
    void BuildTitlePanel();
    void BuildMarkPanel();
    void BuildClassListPanel();
    void BuildFloodPanel();
    void RebuildClassList();
    void EnableMarkInput(bool anyStudent);
    void ClassListKeyDown(int &KeyCode);
    void EnterButtonMark(const QString &first);
    void MarkStored();
    void ShowSaving();
    void FloodPanelOpen(bool open);
    bool HasMark(int student) const;
    bool Live() const;
    int16_t Entry() const;
    bool OneSection() const;

    bool m_filling = false;
    // Opened for a new entry that the heading editor made (Back reads "Cancel").
    bool m_newEntry = false;
};

} // namespace QZ07_98
