#pragma once
// The comment screen: one report-card comment per student of the loaded mark set (modes 2 and 5)
// or of the combined mark sets (modes 4 and 6), with the student's results beside the editor.
// Opened modally by the student and combined evaluation views and by the main window's Comments
// menu; leaving saves the set and the index and hides the screen.
//
// Files: frmERC.cpp (controls, menus, loading, set-up, panels), frmERC_students.cpp (student
// choice, the shown student, leaving), frmERC_fit.cpp (captions, fit commands),
// frmERC_editor.cpp (editor commands, font sizes, large editor), frmERC_sets.cpp (the set
// operations panel and its fit values), frmERC_views.cpp (the upper view: compare set, anecdotal
// notes, preview), frmERC_textfile.cpp (comments to and from a text file), frmERC_results.cpp
// (the student's results, formats and terms), frmERC_attendance.cpp (attendance and the trend graph),
// frmERC_bank.cpp (the screen's default bank), frmERC_copyto.cpp (Copy To); the bank panel and
// scratch pad are the shared base's (comment_bank_panel.cpp).
#include "comments/comment_screen.h"
#include "core/table_limits.h"
#include "platform/grid.h"

#include <QColor>
#include <QList>
#include <functional>

namespace vb {
class CommonDialog;
class PegoLite;
}

namespace QZ07_98 {

class AttendanceDetailsPanel;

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

    // ---- set operations panel (frmERC_sets.cpp)
    vb::Panel3D *p3dFileOps;
    vb::Label *lblERCSetID;
    vb::ComboBox *cboERCIndex;
    vb::ComboBox *cboFit;
    vb::ControlArray<vb::OptionButton> optFitMode{QStringLiteral("optFitMode")};
    vb::Label *lblMBFont;
    vb::Label *lblERCFont;
    vb::TextBox *txtFitWidth;
    vb::TextBox *txtFitLines;
    vb::TextBox *txtFitSize;
    vb::TextBox *txtMaxChar;
    vb::Label *lblFileHelp;
    vb::CommandButton *cmdOpsAction;
    vb::CommandButton *cmdOpsCancel;
    int16_t ChosenSetSlot = -1; // list position of the set last clicked in the panel; -1 none

    void mnuERCNew_Click();
    void mnuERCOpen_Click();
    void mnuERCSave_Click();
    void mnuERCSaveAs_Click();
    void mnuFit_Click();
    // Sets the panel up for FileOpsAction (1 New, 2 Open, 4 Save As, 5 and 6 Compare, 7 Edit Fit)
    // and shows it; New and Open save a changed set first and stop when that save fails.
    virtual void PrepareFileOpsPanel();
    virtual void RebuildSetList();
    virtual void LoadFitPanel(int16_t n);
    // True when the frame values of the panel are in range; else "MISSING FIT VALUE".
    bool ValidateFitParameters();
    virtual void cmdOpsAction_Click();
    void cmdOpsCancel_Click();
    virtual void cboERCIndex_Click();
    void cboERCIndex_LostFocus();
    void cboFit_Click();
    void cboFit_LostFocus();
    void txtFitBox_GotFocus(vb::TextBox *box);
    void txtFitBox_LostFocus(vb::TextBox *box);

    // ---- upper view (frmERC_views.cpp): a second text beside the editor, never stored
    vb::Panel3D *p3dKCommOld;
    vb::SpellText *txtKCommOld;
    vb::CommandButton *cmdOldCopy;
    vb::CommandButton *cmdOldClose;
    QString SecondComments[StudentStride]; // by student record; what it holds: SecondSetKind
    int16_t CompareSetNumber = 0;          // the set last chosen for comparison; 0 none yet

    void mnuPreview_Click();
    void mnuDCompare_Click();
    void mnuCompare_Click();
    void mnuDNotes_Click() { LoadAnecdotalNotes(); }
    void mnuNotes_Click() { LoadAnecdotalNotes(); }
    virtual void cmdOldClose_Click();
    void txtKCommOld_DblClick();
    // Reads a set file of the class folder into SecondComments; SecondSetKind is then kind, or 0
    // when the file did not read whole. Shows nothing.
    void ReadSecondCommentSet(const QString &fileName, int16_t kind);
    void ShowSecondViewComment();
    void LoadAnecdotalNotes();

    // ---- comments as a text file (frmERC_textfile.cpp)
    vb::CommonDialog *dlgCommentText;
    void mnuExportTXT_Click() { ExportCommentsText(); }
    void ExportCommentsText();
    void mnuImportTxt_Click();
    void dl_ERCText();

    // ---- comment bank (frmERC_bank.cpp; the panel itself is the shared base's)
    vb::Label *lblCodes;
    // Loads the scope's bank from the data folder, or the default bank when the scope names
    // none or its bank does not load.
    void dl_DfltBank_erc();

    // ---- Copy To (frmERC_copyto.cpp): one comment to many students
    vb::Panel3D *pnlCopyTo;
    vb::ControlArray<vb::OptionButton> optCopyTo{QStringLiteral("optCopyTo")};
    vb::ControlArray<vb::TextBox> txtCTMark{QStringLiteral("txtCTMark")};
    vb::ComboBox *cboCTLevel;
    vb::ComboBox *cboCT_ABC;
    vb::ListBox *lstCTClass;
    vb::CheckBox *chkAllowReplace;
    vb::CheckBox *chkAppend;
    vb::CommandButton *cmdCTAll;
    vb::CommandButton *cmdCTClear;
    vb::CommandButton *cmdCopyTo;
    vb::CommandButton *cmdCTCancel;
    float CopyToMark = 0; // the result of the student being looked at

    // The editor's comment into the scratch pad, then PrepareCopyToComment.
    void cmdCT_Click();
    // Turns the scratch pad's comment into symbols, presets the panel from the shown student
    // and shows it in the bank panel's place.
    void PrepareCopyToComment();
    void SelectCopyToStudents();
    void CT_CheckList();
    void cmdCopyTo_Click();
    void optCopyTo_Click(int index);
    void txtCTMark_GotFocus();
    void txtCTMark_LostFocus(int index);
    void cboCTLevel_GotFocus();
    void cboCTLevel_Click();
    void cboCT_ABC_GotFocus();
    void cboCT_ABC_Click();
    void chkAllowReplace_Click();
    void chkAppend_Click();
    void lstCTClass_Click();
    void cmdCTAll_Click();
    void cmdCTClear_Click();
    void mnuED_XCopyAll_Click();

    // ---- right-hand panels
    vb::Panel3D *p3dCommAnal;
    vb::Label *lblBlockName;
    vb::Label *lblBlock;
    vb::MSGrid *grdCommCat;
    vb::Label *lblVoidel1; // "Vdl"
    vb::Label *lblVoidel;
    vb::Label *lblZero1;   // the Zero! code
    vb::Label *lblZero;
    vb::Label *lblAvg;
    vb::Label *lblAbsent;
    vb::Label *lblAbsentVal;
    vb::ControlArray<vb::OptionButton> optCommTrend{QStringLiteral("optCommTrend")};
    vb::PegoLite *PegoERC_Trends;
    vb::Label *lblYelLineStat;
    vb::Panel3D *p3dEVAAnal;
    vb::MSGrid *grdSetMarks;
    vb::MSGrid *grdEVASetCats;
    vb::Label *lblEVAOvrVal;
    vb::Label *lblEVASetName;
    vb::Label *lblSetCount;
    vb::Label *lblCatCount;
    vb::Label *lblCombMode;
    vb::Panel3D *p3dBlock;
    vb::ListBox *lstBlock;
    vb::CommandButton *cmdBlockOkay;
    vb::CommandButton *cmdBlockCancel;
    // The evaluation windows' details panel; its options are the absent and late options.
    AttendanceDetailsPanel *p3dATTDetails;
    vb::Label *lblAbsentVal2;
    vb::Label *lblLateVal;

    // ---- form variables
    int16_t ResultFormat = 0;
    int16_t ShownCombinedSet = 0;
    int16_t PreviewShown = 0;
    int16_t LargeEditor = 0;
    int16_t SecondSetKind = 0;
    int16_t AttendanceDetailsOpen = 0;
    // The categories of the category grid at 1..ListedCategoryCount, in category order.
    QList<int16_t> ListedCategories{0};
    int16_t ListedCategoryCount = 0;
    int16_t TrendCategory = 0; // graphed by the category option; 0 when none is listed

    // ---- set-up
    virtual void SetupSingleMarkSet();
    virtual void SetupCombinedMarkSets();
    void ERCSetup_Common();
    void ShowCommentSetNumber(int16_t n);
    virtual void ShowSummaryPanel();
    void ShowTermList();
    void RecalcAndShowSummary();
    void CalcForSelectedTerm();
    virtual void ResetToDefaultView();
    virtual void ArrangeCommentViews(int16_t restore, int16_t preview);
    virtual void UpdateCommentCaption();

    // ---- students and leaving
    void cboClassList_Click();
    void spnERC_Forward();
    void spnERC_Back();
    virtual void PrepareStudentView();
    void RefreshStudentView() override;
    virtual void SaveAndLeave(int16_t check);
    void mnuExit_Click() { SaveAndLeave(1); }
    void mnuExit1_Click() { SaveAndLeave(1); }

    // ---- editor
    virtual void txtKComment_Change();
    void txtKComment_LostFocus();
    void txtKComment_KeyDown(int &KeyCode);
    void mnuNoRed_Click();
    virtual void SetFontSizeOfViews(int size);
    // Ticks the font size item of that size and names it on "&Make Default Size".
    void ShowFontSizeChoice(int size);
    void mnuD_SaveFS_Click();
    virtual void ToggleLargeEditor();
    virtual void ApplyEditorSize();

    // ---- the student's results (frmERC_results.cpp)
    // A result as text: `empty` without a result, the Zero! wording below 0.01, else by
    // ResultFormat; `overall` adds "%" to a percent.
    QString ResultText(bool hasResult, float value, int level, const QString &empty, bool overall) const;
    void ListTermCategories();
    void FillCategoryResultsGrid();
    virtual void ShowStudentSummary();
    void FillCombinedSetResults();
    void FillCombinedSetCategories();
    void mnuERC_CA_Format_Click(int index);
    void mnuModeAsPercent_Click();
    void mnuBlk_Click(int index);
    void mnuBlkALL_Click();
    void mnuBlkMore_Click() { ShowTermList(); }
    void lblBlock_Click() { ShowTermList(); }
    void lstBlock_DblClick() { ChooseListedTerm(); }
    void cmdBlockOkay_Click() { ChooseListedTerm(); }
    void cmdBlockCancel_Click();
    void mnuDisp_Cat_Click() { ShowSummaryPanel(); }
    void grdCommCat_MouseDown(float X, float Y);
    void grdSetMarks_MouseDown(float X, float Y);
    virtual void mnuHContent_Click();
    void mnuHSearch_Click();

    // ---- attendance and trend graph (frmERC_attendance.cpp)
    // The shown student's attendance up to today in the summary labels (run by PrepareStudentView).
    // With ratioInToolTip the percent lines stay short and carry their ratio in a tool tip.
    void ShowAttendanceSummary(bool ratioInToolTip = false);
    void RefreshAttendanceDetails();
    void ShowStudentAttendance();
    virtual void lblAbsentVal_Click();
    void lblAbsentVal2_Click();
    void lblLateVal_Click();
    virtual void mnuDisp_ATT_Click();
    void cmdATTDetailsClose_Click() { ShowSummaryPanel(); }
    void mnuATTRep_Click(int index);
    virtual void erc_Graph_Trends() { DrawTrendGraph(QColor(198, 0, 0)); }
    // The trend graph of the shown student, the student's series in that colour.
    void DrawTrendGraph(const QColor &studentColour);
    virtual void UpdateERCGraphYellowLine();
    void mnuGraphYellowLine_Click(int index);
    void lblYelLineStat_Click();
    void PegoERC_Trends_Click() { lblYelLineStat_Click(); }
    void optCommTrend_MouseUp() { erc_Graph_Trends(); }

protected:
    // A screen built on this one under its own window name.
    explicit frmERC(const QString &name);
    // Column widths and visible rows of the category grids; a smaller screen narrows them.
    int CategoryGridWidths[3] = {1260, 660, 255};
    int CategoryGridRows = 7;
    int SetCategoryGridWidths[3] = {1980, 660, 225};
    int SetCategoryGridRows = 5;
    // "Font: " and the font's name; a name longer than 20 characters shows its first 15 and " ...".
    static QString FontCaption(const QString &name);
    // Puts a text into the preset box without choosing a preset: an item of the same text is shown
    // chosen, any other text stands alone, and no Click runs.
    static void ShowPresetText(vb::ComboBox *box, const QString &text);
    // Shared steps of the set operations: "NO COMMENT SETS" when ten sets exist (true then); the
    // set titles listed with the open set chosen and its fit mode's option (returns the open set,
    // 0 none); the overwrite question of New and Save As (false: cancelled); a set read for
    // comparison; the end of every action.
    bool RefuseNewSlot();
    // The set chosen in the panel once the fit values and the title passed and an overwrite was
    // confirmed; it becomes the open set unless it is opened for comparison. 0: refused.
    int16_t TakeChosenSet();
    int ListSetTitles();
    bool ConfirmSetOverwrite(int16_t n, const QString &setFile);
    void OpenCompareSet(int16_t n, const QString &setFile);
    void EndFileOpsAction();
    // The combined results of every mark set, the caption showing the progress; the screen going
    // without a word when no set counts.
    void CombineMarkSets(int16_t progressCode);
    // Selects the starting student CurrentStudent in the class list; an empty list leaves the
    // editor panel disabled.
    void ShowStartingStudent();
    void LeaveWithoutSets();
    // The shown student's commands named, the editor black and the format ticked; the stored
    // comment in the editor as the one shown; the editor's text committed before leaving (false:
    // the teacher corrects it); the screen hidden and the main window back.
    void CaptionStudentCommands();
    void ShowStoredComment();
    bool CommitBeforeLeaving();
    void HideAndReturn();
    // True once an opener showed the screen: the next activation sets it up.
    bool m_setupPending = false;
    bool m_leaving = false;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;
    void Form_Unload(int &Cancel) override;
    void showEvent(QShowEvent *e) override;

    void ClearOtherStudentLists() override { lstCTClass->Clear(); }
    void PreviewBankComment(int16_t number, const QString &text) override;
    void OpenCopyTo() override { PrepareCopyToComment(); }
    void ShowScanning(bool scanning) override;
    void EnableUndoClear(bool enabled) override;
    void SelectAllTrend() override;

protected:
    void BuildEditorPanel(QWidget *client);
    void BuildOtherPanels(QWidget *client);
    void BuildMenus();
    void ConnectMenus();
    // Runs the handler (its errors reported) when the menu item of that name is chosen.
    void OnMenu(const char *name, std::function<void()> handler);
    void BuildSetOpsPanel(QWidget *client);
    void ConnectSetOps();
    void BuildUpperView(QWidget *client);
    void BuildCopyToPanel(QWidget *client);
    void ConnectCopyTo();
    // Whether list position i's student may be selected with the boxes as ticked.
    bool CopyToSelectable(int position) const;
    void ConnectViews();
    void LeaveLargeEditor();
    // The right-hand panels: results, combined results, terms (frmERC_results.cpp) and the
    // attendance details with the trend graph's controls (frmERC_attendance.cpp).
    void BuildResultPanels(QWidget *client);
    void ConnectResultMenus();
    void BuildAttendanceAndTrend(QWidget *client);
    void ConnectAttendanceMenus();
    // The term highlighted in the term list becomes the term of the calculation.
    void ChooseListedTerm();
    // "" for Percent, the report-level caption or "Mode" with ": ".
    QString ResultPrefix() const;
    void SetAttendanceCaption();
    // A result grid as high as its rows, at most `highest` of them, scrolling beyond.
    void SizeResultGrid(vb::MSGrid *grid, int highest);
    void CommitBeforeMenu();
    // The term heading and the terms of the loaded mark set, in the term menu and the term list.
    void ListTerms();
};

} // namespace QZ07_98
