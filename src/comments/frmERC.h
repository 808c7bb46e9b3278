#pragma once
// The comment screen: one report-card comment per student of the loaded mark set (modes 2 and 5)
// or of the combined mark sets (modes 4 and 6), with the student's results beside the editor.
// Opened modally by the student and combined evaluation views and by the main window's Comments
// menu; leaving saves the set and the index and hides the screen.
//
// Files: frmERC.cpp (controls, menus, loading, set-up, panels), frmERC_students.cpp (student
// choice, the shown student, leaving), frmERC_fit.cpp (captions, fit commands),
// frmERC_editor.cpp (editor commands, font sizes, large editor).
#include "comments/comment_screen.h"
#include "platform/grid.h"

namespace QZ07_98 {

class frmERC : public CommentScreen {
    Q_OBJECT
public:
    frmERC();

    // ---- editor panel
    vb::Label *lblKName;
    vb::Label *lblScanning;
    vb::CommandButton *cmdCopy;
    vb::CommandButton *cmdCommPaste;
    vb::CommandButton *cmdClear;
    vb::CommandButton *cmdFit;
    vb::CommandButton *cmdScan;
    vb::CommandButton *cmdCT;
    vb::CommandButton *cmdHelp;
    vb::Panel3D *p3dSpellRet;

    // ---- set operations panel
    vb::Panel3D *p3dFileOps;
    vb::Label *lblERCSetID;
    vb::ComboBox *cboERCIndex;
    vb::ComboBox *cboFit;
    vb::ControlArray<vb::OptionButton> optFitMode{QStringLiteral("optFitMode")};

    // ---- upper view, Copy To, comment bank
    vb::Panel3D *p3dKCommOld;
    vb::SpellText *txtKCommOld;
    vb::CommandButton *cmdOldCopy;
    vb::Panel3D *pnlCopyTo;
    vb::ControlArray<vb::OptionButton> optCopyTo{QStringLiteral("optCopyTo")};
    vb::ComboBox *cboCTLevel;
    vb::ComboBox *cboCT_ABC;
    vb::ListBox *lstCTClass;
    vb::Panel3D *p3dGenComm;
    vb::ListBox *lstGenComment;
    vb::SpellText *txtAddComm;
    vb::Label *lblCodes;

    // ---- right-hand panels
    vb::Panel3D *p3dCommAnal;
    vb::Label *lblBlockName;
    vb::Label *lblBlock;
    vb::Label *lblAbsent;
    vb::Label *lblAbsentVal;
    vb::Label *lblZero1;
    vb::ControlArray<vb::OptionButton> optCommTrend{QStringLiteral("optCommTrend")};
    vb::Panel3D *p3dEVAAnal;
    vb::MSGrid *grdSetMarks;
    vb::MSGrid *grdEVASetCats;
    vb::Panel3D *p3dBlock;
    vb::ListBox *lstBlock;
    vb::Panel3D *p3dATTDetails;
    vb::ControlArray<vb::OptionButton> optAttDetails{QStringLiteral("optAttDetails")};
    vb::Panel3D *p3dScratch;

    // ---- form variables
    int16_t ResultFormat = 0;
    int16_t ShownCombinedSet = 0;
    QString UndoStamp;
    int16_t ScratchPreviewMode = 0;
    int16_t PreviewShown = 0;
    int16_t LargeEditor = 0;
    int16_t SecondSetKind = 0;
    int16_t AttendanceDetailsOpen = 0;

    // ---- set-up
    void SetupSingleMarkSet();
    void SetupCombinedMarkSets();
    void ERCSetup_Common();
    void ShowCommentSetNumber(int16_t n);
    void ShowSummaryPanel();
    void ShowTermList();
    void RecalcAndShowSummary();
    void CalcForSelectedTerm();
    void ResetToDefaultView();
    void ArrangeCommentViews(int16_t restore, int16_t preview);
    void UpdateCommentCaption();

    // ---- students and leaving
    void cboClassList_Click();
    void spnERC_Forward();
    void spnERC_Back();
    void PrepareStudentView();
    void RefreshStudentView() override;
    void SaveAndLeave(int16_t check);
    void mnuExit_Click() { SaveAndLeave(1); }
    void mnuExit1_Click() { SaveAndLeave(1); }

    // ---- editor
    void txtKComment_Change();
    void txtKComment_LostFocus();
    void txtKComment_KeyDown(int &KeyCode);
    void mnuNoRed_Click();
    void SetFontSizeOfViews(int size);
    void mnuD_SaveFS_Click();
    void ToggleLargeEditor();
    void ApplyEditorSize();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;
    void Form_Unload(int &Cancel) override;
    void showEvent(QShowEvent *e) override;

    void ClearOtherStudentLists() override { lstCTClass->Clear(); }
    void ShowScanning(bool scanning) override;
    void EnableUndoClear(bool enabled) override;
    void SelectAllTrend() override;

private:
    void BuildEditorPanel(QWidget *client);
    void BuildOtherPanels(QWidget *client);
    void BuildMenus();
    void ConnectMenus();
    void CommitBeforeMenu();
    void ListTerms();
    // True once an opener showed the screen: the next activation sets it up.
    bool m_setupPending = false;
    bool m_leaving = false;
};

} // namespace QZ07_98
