#pragma once
// The transfer-mode comment screen: the comment screen in a compact window (9600 x 4035 twips) at
// the bottom centre of the screen, so that the school's report-card program stays visible above
// it. The teacher steps through the class beside a short summary of each student's results and
// copies each comment across through the clipboard. Opened from the main window's Comments menu
// for the current mark set (mode 1) or for all mark sets combined (mode 3); the main window hides
// while it is open and unloads it when it takes over again.
//
// It is the comment screen with its own layout, set-ups, set operations panel, side views and
// leaving: the routines it does differently override the comment screen's, everything else runs
// as the comment screen's own.
//
// Files: frmERCXFer.cpp (controls, menus, loading, set-ups, caption, the shown student, leaving),
// frmERCXFer_sets.cpp (the set operations panel and its fit values), frmERCXFer_views.cpp (the
// editing area's arrangement, the right-hand place and the student's results).
#include "comments/frmERC.h"

#include <QStringList>
#include <memory>

namespace QZ07_98 {

class frmERCXFer : public frmERC {
    Q_OBJECT
public:
    frmERCXFer();

    // ---- controls of this screen only
    vb::CommandButton *cmdBank;           // "Ban&k": the large editor or the bank panel
    vb::CommandButton *cmdCloseScratch;   // "X" of the scratch pad
    vb::CommandButton *cmdCloseCalcUsing; // "X" of the term choice

    int16_t NewSetRefused = 0;  // New was asked while ten sets exist
    int16_t FitPresetIndex = 0; // the fit preset (1..15) whose name the preset box shows; 0 none

    // ---- set-up and the shown student
    void SetupSingleMarkSet() override;
    void SetupCombinedMarkSets() override;
    void FillClassList() { FillClassListCombo(); }
    // The results summary of the mode in the right-hand place; the other side panels close.
    void ShowSummaryView();
    void ShowSummaryPanel() override { ShowSummaryView(); }
    void SetCurrentStudent();
    void PrepareStudentView() override { SetCurrentStudent(); }
    void UpdateCommentCaption() override;
    void DisableUndoCommands() { DisableUndoMenus(); }

    // ---- the set operations panel (frmERCXFer_sets.cpp)
    void PrepareFileOpsPanel() override;
    void cmdOpsAction_Click() override;
    void cboERCIndex_Click() override;
    void ShowFitModeSettings(int16_t set);
    void LoadFitPanel(int16_t n) override { ShowFitModeSettings(n); }
    void ShowCommentSetList();
    void RebuildSetList() override { ShowCommentSetList(); }

    // ---- editing and leaving
    void txtKComment_Change() override;
    // Leaves with the set and the index written; with commitFirst 1 the editor's text is stored
    // first and a refused text may keep the screen open.
    void LeaveCommentScreen(int16_t commitFirst);
    void SaveAndLeave(int16_t check) override { LeaveCommentScreen(check); }
    void ShowScratchPad();

    // ---- the exchange files and help (frmERCXFer_spell.cpp)
    // SpellChk.txt and Undo.txt as this screen lays them out: empty lines between the items and
    // index pairs written as printed numbers; the comment screen's readers take both layouts.
    bool ExportSpellCheckFile(int16_t showPanel) override;
    void SaveUndoSnapshot() override;
    // Contents and Search open this screen's section on spelling, undo and export.
    void mnuHContent_Click() override;
    void ResetToDefaultView() override;
    void ToggleLargeEditor() override;
    void cmdOldClose_Click() override;

    // ---- the editing area and the student's results (frmERCXFer_views.cpp)
    void ArrangeCommentArea(int16_t showMain);
    void ArrangeCommentViews(int16_t restore, int16_t preview) override
    {
        (void)preview;
        ArrangeCommentArea(restore);
    }
    void ApplyEditorSize() override;
    void ShowStudentPage();
    void RefreshStudentView() override { ShowStudentPage(); }
    void ShowStudentSummary() override;
    void ShowCategoryResults() { FillCategoryResultsGrid(); }
    void ShowSetCategoryResults() { FillCombinedSetCategories(); }
    void cmdCloseCalcUsing_Click() { ShowSummaryView(); }
    void cmdCloseScratch_Click() { ShowSummaryView(); }
    void mnuDispAdd_Click() { ShowScratchPad(); }

    // ---- display commands (frmERCXFer_display.cpp)
    // The shown student's attendance figures (the comment screen's ShowStudentAttendance).
    void ShowAttendanceFigures();
    void lblAbsentVal_Click() override;
    void mnuDisp_ATT_Click() override;
    void cmdCloseAttend_Click() { ShowSummaryView(); }
    void ercxfr_Graph_Trends();
    void erc_Graph_Trends() override { ercxfr_Graph_Trends(); }
    void UpdateERCGraphYellowLine() override;
    void SetFontSizeOfViews(int size) override;
    void mnuFS8_Click() { SetFontSizeOfViews(8); }
    void mnuFS10_Click() { SetFontSizeOfViews(10); }
    void mnuFS12_Click() { SetFontSizeOfViews(12); }
    // "Ban&k": the large editor on or off, as View > "Large &Editor".
    void cmdBank_Click() { ToggleLargeEditor(); }
    void mnuShowBank_Click();
    void optFitMode_MouseUp();

    // ---- the bank panel (frmERCXFer_bank.cpp)
    void RefreshCommentBankList() override;
    // Loads the teacher's default bank (or the set's bank) from the data folder.
    void dl_DfltBank_ercxfr();

protected:
    void Form_Load() override;

    // Enables or disables a command: the Bank button or a menu item.
    void SetCommandEnabled(const QString &name, bool enabled);
    // The Spell Check menu with its separators, and the return panel laid out for this window.
    void ArrangeSpellCheck();

private:
    // Holds the comment screen's controls that this screen has not (its Clear, Copy To and help
    // buttons, the Copy To panel), out of the window.
    std::unique_ptr<QWidget> m_unused;
    void AdjustMenus();
    void ConnectDisplayCommands();
    void PrepareDisplayMenus();
    void LayOutBankPanel();
    void LayOutScratchPad();
    void PrepareBankPanel();
    bool ScratchFollowsBankPick() const override;
    void BeforeAddingToBank() override { ShowScratchPad(); }
    bool NameBeforeCommaRule() const override { return false; }
    QString BankLoadingName() const override;
    void LayOut();
    void LayOutRightPanels();
    void LayOutFileOpsPanel();
    // The summary, the editing area and the student CurrentStudent, as both set-ups end.
    void ShowFirstStudent();
};

} // namespace QZ07_98
