#pragma once
// The mark-set window: the teacher creates mark sets, chooses among the class's sets and edits the
// loaded set's codes, description, course code, block title, day, period, room, methods and
// categories; the new-class wizard takes its last step here. A column of mode buttons on the right
// picks the panel shown on the left, and MarkSetEditMode says which panel the window opens on.
// Edits stay in memory; Back/Save and the choice of another set write what changed.
//
// Openers set MarkSetEditMode (and ScreenCode 15 from the main window) and show the window
// modally by name.
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/grid.h"

#include <QString>
#include <cstdint>

namespace QZ07_98 {

class frmMarkSet : public vb::Form {
    Q_OBJECT
public:
    frmMarkSet();

    // ---- window variables
    int16_t PreviousMarkSet = 0;       // the set loaded when the new-set page opened or another set was chosen
    int16_t LoansChanged = 0;          // the loaned-items panel changed loaned items (written on Back/Save)
    int16_t ICCChanged = 0;            // a master or individual course code changed
    int16_t NewCodeEntered = 0;        // the new-set page's code box holds an accepted code
    int16_t NewDescriptionEntered = 0; // ... and its description box an accepted description
    int16_t SavedWeighting = 0;        // the weighting in force before the new-set page was prepared
    int16_t SavedCalcMethod = 0;       // the calculation method the new-set page set
    float TargetTotal = 0;             // targets of the categories other than BONUS
    // Where the drag under way began: the master list (123), the category list (987), the
    // Attached list (798) or the Not Attached list (321).
    int16_t DragSource = 0;
    int16_t ICCMarkSet = 0;     // the set the course-code panel shows, 0 the combined report
    int16_t ICCPosition = 0;    // the current student's position in that panel's list, from 1
    int16_t ICCStudent = 0;     // the current student's record; 0 while the set lists nobody
    int16_t ICCActiveCount = 0; // the class's active students when the panel opened
    int16_t CurrentLoanList = 0;    // slot (0..9) of the loaned-items list shown
    int16_t CurrentLoanStudent = 0; // the student whose item ID and status are edited; 0 none
    int16_t CurrentLoanRow = 0;     // that student's position in the panel's list and grid, from 1

    // ---- mode buttons and general buttons
    vb::CommandButton *cmdNewSubj;
    vb::CommandButton *cmdCurrSubj;
    vb::CommandButton *cmdAttach;
    vb::CommandButton *cmdTBook;
    vb::CommandButton *cmdICC;
    vb::CommandButton *cmdUNXMSet;
    vb::CommandButton *cmdCSExit;
    vb::CommandButton *cmdPrintedForms;
    vb::CommandButton *cmdUsingMS;
    vb::CommandButton *cmdMSetHelp;
    vb::CommonDialog *dlg1;

    // ---- panels
    vb::Panel3D *p3dCSubj;  // the set panel: current mark set and new-set page
    vb::Panel3D *p3dNSWiz;  // the new-set side panel
    vb::Panel3D *p3dAttach; // attach names
    vb::Panel3D *p3dICC;    // individual course codes
    vb::Panel3D *p3dTBook;  // loaned items

    // ---- set panel
    vb::Panel3D *p3dSetTitle;
    vb::Label *lblSubjFiles;
    vb::ComboBox *cboSubjFiles;
    vb::TextBox *txtNSCode;
    vb::Label *lblSubjDesc;
    vb::ComboBox *cboSubjDesc;
    vb::TextBox *txtCSDesc;
    vb::Label *lblSampleCodes;
    vb::Label *lblSampleList;
    vb::Label *lblSampleMax;
    vb::Label *lblSetInfo2;
    vb::Label *lblFullCode;
    vb::TextBox *txtFullCode;
    vb::Label *lblBlock;
    vb::ComboBox *cboBlock;
    vb::Label *lblSubjDay;
    vb::TextBox *txtSubjDay;
    vb::Label *lblSubjPeriod;
    vb::TextBox *txtSubjPeriod;
    vb::Label *lblSubjRoom;
    vb::TextBox *txtSubjRoom;
    vb::CommandButton *cmdSFDflt;
    vb::Label *lblSFDflt;
    vb::Frame *fraCalcMethod;
    vb::PictureBox *picCalcMethod;
    vb::ControlArray<vb::OptionButton> optCalcMark{QStringLiteral("optCalcMark")};
    vb::Frame *fraWeighting;
    vb::ControlArray<vb::OptionButton> optSubjWt{QStringLiteral("optSubjWt")};
    vb::Label *lblMode;
    vb::Label *lblTargetInfo;
    vb::Image *imgMkSetLoading;
    vb::Image *imgUpdate;

    // categories frame
    vb::Frame *fraCats;
    vb::ComboBox *cboCatHead;
    vb::ListBox *lstCSCat;
    vb::Label *lblCatName;
    vb::TextBox *txtCatName;
    vb::Label *lblCatTarget;
    vb::TextBox *txtCatVal;
    vb::Label *lblCatVal;
    vb::Label *lblCSCatDflt;
    vb::CommandButton *cmdCSCatDflt;
    vb::Label *lblCatHelp;
    vb::Label *lblMstrCat;
    vb::ListBox *lstMstrCat;
    vb::Image *imgMCLTrash;
    vb::Label *lblMCLDelete;

    // attach names
    vb::Label *lblMarkSet;
    vb::Label *lblAttached;
    vb::ListBox *lstAttached;
    vb::Label *lblXAttached;
    vb::ListBox *lstXAttached;
    vb::CommandButton *cmdAttachAll;
    vb::CommandButton *cmdAttachSome;
    vb::CommandButton *cmdUnAttachSome;
    vb::CommandButton *cmdAttachSome_Linux;
    vb::CommandButton *cmdUnAttachSome_Linux;
    vb::Label *lblAttachHelp;

    // individual course codes
    vb::Label *lblICCMarkSet;
    vb::ComboBox *cboICCMarkSet;
    vb::Label *lblMstrCC;
    vb::TextBox *txtMstrCC;
    vb::MSGrid *grdICC;
    vb::Label *lblICC_Kid;
    vb::ComboBox *cboICC_Kid;
    vb::Label *lblICCCode;
    vb::TextBox *txtICC;
    vb::CheckBox *chkICCEnter;
    vb::Label *lblICCUpDown;
    vb::Label *lblICC_Copy;
    vb::ComboBox *cboICC_Copy;
    vb::CommandButton *cmdICC_Clear;
    vb::Label *lblICC_Attached;

    // loaned items
    vb::Label *lblLoanList;
    vb::ComboBox *cboLoanList;
    vb::Label *lblTBTitle;
    vb::TextBox *txtTBTitle;
    vb::Label *lblTBPub;
    vb::TextBox *txtTBPub;
    vb::Label *lblTBCost;
    vb::TextBox *txtTBCost;
    vb::MSGrid *grdText;
    vb::Label *lblTB_Kid;
    vb::ComboBox *cboTB_Kid;
    vb::Label *lblTextID;
    vb::TextBox *txtTextID;
    vb::Label *lblLoanStatus;
    vb::ComboBox *cboLoanStatus;
    vb::CheckBox *chkLoanedEnter;
    vb::Label *lblTBScroll;
    vb::CommandButton *cmdAutoFill;
    vb::CommandButton *cmdClearIDs;
    vb::Frame *fraTBPrint;
    vb::Label *lblTBPrintList;
    vb::Label *lblTBPrintMax;
    vb::ControlArray<vb::CheckBox> chkHCTBook{QStringLiteral("chkHCTBook")};
    vb::Label *lblNamePlus;
    vb::ControlArray<vb::ComboBox> cboNamePlus{QStringLiteral("cboNamePlus")};
    vb::Label *lblCol2Heading;
    vb::ControlArray<vb::OptionButton> optCol2Heading{QStringLiteral("optCol2Heading")};
    vb::CommandButton *cmdTBPrint;
    vb::Image *imgTBPrintIcon;

    // "Mark Set Options": the setup files
    vb::Frame *fraMSOptions;
    vb::CommandButton *cmdAttachTemplate;
    vb::CommandButton *cmdSaveMSS;
    vb::CommandButton *cmdLoadMSS;

    // ---- new-set side panel
    vb::Label *lblNSStep1;
    vb::Label *lblNSStep2;
    vb::Label *lblNSDirect;
    vb::Label *lblNSOr;
    vb::Label *lblNSDrag;
    vb::Label *lblNSEdit;
    vb::Label *lblNSMethod;
    vb::Label *lblNSModal;
    vb::Label *lblNSF1;
    vb::CommandButton *cmdNSCreate;
    vb::CommandButton *cmdNSCancel;
    vb::CommandButton *cmdWizBack4;
    vb::CommandButton *cmdWizFinish;
    vb::CommandButton *cmdWizCancel4;
    vb::Image *imgNSWizSave;

    // ---- the frame: panels, buttons and saving
    void ResetMarkSetPanels();
    void ShowCurrentMarkSetPage();
    void EnableSetFields();
    void DisableSetFields();
    // Writes every file whose change counter is set, and always the teacher's configuration.
    // Returns (and leaves in ReplyCode) 0 when every save that was due succeeded.
    int16_t SaveChangedClassData();

    // ---- new mark sets
    void ShowNewMarkSetStep();
    void ShowDeletedMarkSets();

    // ---- the loaded set's settings
    void ShowCurrentMarkSet();
    void LoadMarkSetIntoWindow(int16_t set);
    void ShowMethodOptions();

    // ---- categories and targets
    // Refills the category list; with selectFlag 1 it also selects the default category and
    // shows it in the name and target boxes.
    void FillCategoryList(int16_t selectFlag);
    void UpdateTargetTotal();
    void CheckTargets();
    void DeleteCategory();
    void ShowCategoryLimit();
    void AddFromMasterList();

    // ---- the master category list
    void AddToMasterList(const QString &name, const QString &targetText);
    void StoreMasterList();
    void DeleteMasterCategories();

    // ---- attaching students
    void ShowAttachPanel();
    void FillAttachLists();
    void AttachSelectedNames();
    void DetachSelectedNames();

    // ---- individual course codes
    void ICC_Start();
    void ICC_GridLoad();
    void ICC_ThisMS();
    void ICC_ThisKid();
    // 1 moves to the previous student, 2 to the next.
    void ICC_Spin(int16_t direction);

    // ---- loaned items
    void ShowLoanedItemsPanel();
    void EnableLoanListPrintBoxes();
    void ShowLoanList();
    void FillLoanGrid();
    void LayoutLoanGrid();
    void TB_ThisKid();
    // 1 moves to the previous student, 2 to the next.
    void TB_Spin(int16_t direction);

    // ---- setup files
    // Applies the setup block of the file at path to the mark set on screen; true when it was
    // applied (false after "NO SETUP INFO" or a file that could not be read).
    bool dl_MkSetSetup(const QString &path);
    // Asks before a setup is applied; the answer goes to MsgAnswer (1 OK, 2 Cancel).
    void MSS_Warn();

    // ---- the new-class wizard
    void CancelNewClass();

    // ---- events
    void cmdCSExit_Click();
    void cmdCurrSubj_Click();
    void cmdNewSubj_Click();
    void cmdUNXMSet_Click();
    void cmdPrintedForms_Click();
    void cmdUsingMS_Click();
    void cmdMSetHelp_Click();

    void txtNSCode_Change();
    void txtNSCode_LostFocus();
    void txtCSDesc_Change();
    void txtCSDesc_LostFocus();
    void cmdNSCreate_Click();
    void cmdNSCancel_Click();

    void cboSubjFiles_Click();
    void cboSubjFiles_Change();
    void cboSubjFiles_LostFocus();
    void cboSubjDesc_Click();
    void cboSubjDesc_Change();
    void cboSubjDesc_LostFocus();
    void txtFullCode_Change();
    void txtFullCode_LostFocus();
    void cboBlock_LostFocus();
    void txtSubjDay_LostFocus();
    void txtSubjPeriod_LostFocus();
    void txtSubjRoom_LostFocus();
    void optCalcMark_MouseUp(int index);
    void optSubjWt_MouseUp(int index);
    void cmdSFDflt_Click();

    void cmdWizBack4_Click();
    void cmdWizFinish_Click();
    void cmdWizCancel4_MouseDown();

    void cboCatHead_Click();
    void cmdCSCatDflt_Click();
    void lstCSCat_MouseDown(float x, float y);
    void lstCSCat_DblClick();
    void lstCSCat_KeyDown(int &KeyCode);
    void lstCSCat_DragDrop();
    void txtCatName_KeyDown(int &KeyCode);
    void txtCatName_LostFocus();
    void txtCatVal_LostFocus();
    void lstMstrCat_MouseDown(float x, float y);
    void lstMstrCat_DblClick();
    void lstMstrCat_KeyDown(int &KeyCode);
    void imgMCLTrash_DragDrop();
    void lblMCLDelete_DragDrop();

    void cmdAttach_Click();
    void cmdAttachAll_Click();
    void cmdAttachSome_Click();
    void cmdAttachSome_Linux_Click();
    void cmdUnAttachSome_Click();
    void cmdUnAttachSome_Linux_Click();
    void lstAttached_DblClick();
    void lstAttached_DragDrop();
    void lstAttached_MouseDown(float x, float y);
    void lstXAttached_DblClick();
    void lstXAttached_DragDrop();
    void lstXAttached_MouseDown(float x, float y);

    void cmdICC_Click();
    void cboICCMarkSet_Click();
    void cboICC_Kid_Click();
    void cboICC_Copy_Click();
    void cmdICC_Clear_Click();
    void chkICCEnter_MouseUp();
    void grdICC_Click();
    void txtICC_GotFocus();
    void txtICC_KeyDown(int &KeyCode);
    void txtICC_KeyPress(int &KeyAscii);
    void txtICC_LostFocus();
    void txtMstrCC_Change();
    void txtMstrCC_GotFocus();
    void txtMstrCC_LostFocus();

    void cmdTBook_Click();
    void cboLoanList_Click();
    void cboTB_Kid_Click();
    void grdText_MouseDown();
    void txtTextID_KeyDown(int &KeyCode);
    void txtTextID_KeyPress(int &KeyAscii);
    void txtTextID_LostFocus();
    void cboLoanStatus_LostFocus();
    void cboLoanStatus_Click();
    void txtTBTitle_Change();
    void txtTBTitle_LostFocus();
    void txtTBPub_LostFocus();
    void txtTBCost_LostFocus();
    void cmdAutoFill_Click();
    void cmdClearIDs_Click();
    void chkLoanedEnter_MouseUp();
    void optCol2Heading_Click();
    void cboNamePlus_Click(int index);
    void cmdTBPrint_Click();

    void cmdSaveMSS_Click();
    void cmdLoadMSS_Click();
    void cmdAttachTemplate_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;

private:
    void BuildModeButtons();
    void BuildSetPanel();
    void BuildCategoriesFrame();
    void BuildSidePanel();
    void ConnectCategoriesFrame();
    void BuildAttachPanel();
    void BuildCourseCodePanel();
    void BuildSetupButtons();
    void BuildLoansPanel();
    void FillLoansChoices();
    // The panel of modes 3 (loaned items), 4 (attaching names, with a set loaded) and 6 (course
    // codes); false for the other modes.
    bool ShowModePanel(int16_t mode);
    void MarkChanged();
    void LeaveWindow();
    void ShowMainWindow();

    // New-set page.
    bool CodeTaken(const QString &code);
    bool ReactivateMarkSet(const QString &code);
    bool RoomForAnotherSet();
    void AddNewSetRow(const QString &code, const QString &description);
    void TakeNewSetFromPage();
    void FollowNewSetEntries();
    void RefuseNewCode();

    // Settings fields.
    int ChosenItem(const vb::ComboBox *combo) const;
    void ChooseMarkSet(vb::ComboBox *combo);
    void SetListClicked(vb::ComboBox *combo);
    void SetListLeft(vb::ComboBox *combo, void (frmMarkSet::*typed)());
    void RenameShortCode();
    void RenameDescription();
    void TakeTextField(vb::TextBox *box, QString &value);
    void SelectMethodOptions();

    // Categories.
    QString CategoryInNameBox() const;
    int FindCategory(const QString &name) const;
    void ShowCategoryInBoxes(int category);
    void ShowDefaultButton(const QString &name, bool offer);
    void TrashDrop();
    // The row under a press at x, y twips in the list, else its current row.
    static int PressedRow(const vb::ListBox *list, float x, float y);

    // Course codes.
    void ICC_GridSetup();
    // Stores the code box's text as the current student's code; false when it was refused.
    bool StoreIndividualCode();
    // The hint under a student list's box: dark blue, or red and bold at either end of the list.
    static void ShowListHint(vb::Label *label, bool end, const QString &text);
    QString CourseCodeSetName(int set) const;
    // The information labels of the set panel, back in their places on it.
    void PlaceSetInfoLabels(bool onCourseCodes);

    // Loaned items.
    // Stores the ID box's text as the current student's item ID; false when it was refused.
    bool StoreLoanId();
    void LoanStored();
    void EnableLoanEntry(bool titled);
    bool m_loansActivation = false; // the window is being activated on the loaned-items panel

    // Setup files.
    bool SetupTargetReady() const;
    // The three setup buttons on or off.
    void EnableSetupButtons(bool on);
    bool AskForSetupFile(const QString &title, const QString &filter, const QString &proposed);

    // Wizard.
    bool MakeClassFolder();
    void AddClassToLists();

    // Shared by the window's files.
    static constexpr int LightYellow = vb::RGB(255, 255, 128); // a required box while empty
    static const QString Blank;                                  // two line feeds between parts of a message
    // Gives the focus back to a box once the focus change under way has finished.
    static void KeepFocus(QWidget *box);
    // Shows a value in a text box or combo and makes it the remembered value (the Tag).
    static void ShowRemembered(QWidget *box, const QString &value);
    // A small notice (loading, saving, printing), hidden until shown.
    static vb::Image *Notice(QWidget *parent, const char *name, const QString &text, int left, int top, int width,
                             int height);
    QString CategoryWordOf(int form) const;
    bool m_filling = false;      // the window itself fills or selects a control
    bool m_codeRefused = false;  // the code box's last check refused it
    bool m_descRefused = false;  // the description box's last check refused it
};

} // namespace QZ07_98
