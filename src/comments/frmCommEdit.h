#pragma once
// The comment bank editor: the teacher opens or starts a bank of ready-made comments, adds,
// replaces and deletes comments, prints the bank, has its spelling checked in a word processor and
// makes it the default bank. It edits a working copy of its own; the shared bank of the data
// module is filled from a loaded file and receives the working copy when the bank is saved,
// printed or exported for spell checking. Opened modally by the main window (ScreenCode 21).
//
// Files: frmCommEdit.cpp (controls, menus, loading, the list, fit, printing, help, leaving),
// frmCommEdit_files.cpp (opening, saving, the default bank), frmCommEdit_editing.cpp (picking,
// checks, adding, replacing, deleting, sorting), frmCommEdit_spell.cpp (the spell-check exchange
// with the word processor).
#include "core/comment_bank.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/menus.h"

#include <QString>
#include <cstdint>
#include <vector>

class QAction;

namespace vb {
class CommonDialog;
class SimpleCombo;
}

namespace QZ07_98 {

class frmCommEdit : public vb::Form {
    Q_OBJECT
public:
    frmCommEdit();

    vb::MenuBar *menus;
    vb::CommonDialog *CMDialog1;

    // ---- editor panel
    vb::Panel3D *p3dBankEdit;
    vb::SpellText *txtCommEdit;
    vb::SimpleCombo *cboTypeEdit;
    vb::SimpleCombo *cboToneEdit;
    vb::CommandButton *cmdAdd;
    vb::CommandButton *cmdReplace;
    vb::ComboBox *cboFit;
    vb::CheckBox *chkBigFontEditor;
    vb::Label *lblCharCount;
    vb::Label *lblInsert;

    // ---- return panel (spell check)
    vb::Panel3D *p3dSpellRet;
    vb::CommandButton *cmdSpellRet;
    vb::CommandButton *cmdSpellCancel;

    // ---- list panel
    vb::Panel3D *p3dGenComm;
    vb::ListBox *lstGenComment;
    vb::ComboBox *cboCommType;
    vb::ComboBox *cboCommTone;
    vb::TextBox *txtCommWith;
    vb::CheckBox *chkBigFont;
    vb::CheckBox *chkOKDelete;
    vb::Image *imgCommTrash;

    // ---- working copy, slots 1..EditorCount
    std::vector<QString> EditorTexts = std::vector<QString>(MaxBankComments + 1);
    std::vector<QString> EditorTypes = std::vector<QString>(MaxBankComments + 1);
    std::vector<QString> EditorLevels = std::vector<QString>(MaxBankComments + 1);
    int16_t EditorCount = 0;
    int16_t EditIndex = 0;      // the picked comment's slot; 0 none
    QString PickedText;         // the picked list line without its number
    int16_t BankChanged = 0;    // the working copy holds changes not yet written
    int16_t ShowNumbers = 0;
    float FitBudget = 0;        // twips the editor's text may reach on one printer line
    int16_t FitWarningShown = 0;
    QString BankFileName;       // the edited bank's name without its folder
    int16_t FiltersArmed = 0;

    QAction *Menu(const QString &name) const;

    // ---- the working copy and the list
    void LoadBankIntoEditor();
    void StoreEditorBank();
    void BuildEditorCodeLists();
    void RefreshBankEditorList();
    void cboCommType_Click();
    void cboCommTone_Click();
    void txtCommWith_LostFocus();
    void mnuNumOn_Click();

    // ---- bank files
    void OpenOrNewBank(bool fromMenu);
    // Writes the bank under BankFilePath. True when a file was written whole; false when the bank
    // was refused (ReplyCode 1) or the write failed (BankLoaded 0).
    bool SaveBank(bool announce);
    // True when the bank was written.
    bool SaveBankAs();
    void mnuDflt_Click();

    // ---- fit
    void SelectBankFitPreset();
    void cboFit_Click();
    void ShowEditorFitCaption();
    void CheckEditorFit();
    void ApplyFitWarningSetting();
    void mnuNoRed_Click();
    void mnuAboutFit_Click();

    // ---- printing, help, fonts, leaving
    void mnuPrintComm_Click();
    void mnuEDHelp_Contents_Click();
    void mnuEDHelpSearch_Click();
    void chkBigFont_MouseUp();
    void chkBigFontEditor_Click();
    void ExitBankEditor();

    // ---- editing (frmCommEdit_editing.cpp)
    void lstGenComment_MouseDown();
    void lstGenComment_DblClick();
    void txtCommEdit_DragDrop();
    void imgCommTrash_DragDrop();
    void txtCommEdit_LostFocus();
    void cboTypeEdit_LostFocus();
    void cboToneEdit_LostFocus();
    void txtCommEdit_Change();
    void cmdAdd_Click();
    void cmdReplace_Click();
    void mnuED_Clear_Click();
    // The editor-text check; ReplyCode not 0 when it refused the text.
    void CheckEditorText();
    // The Type or Level check (level true: the Level box).
    void CheckCode(bool level);
    // The three checks in order; true when all passed.
    bool RunStoreChecks();
    void AddCommentToBank();
    void SortBank();

    // ---- spell check (frmCommEdit_spell.cpp)
    void mnuSpellOut_Click();
    void ExportBankSpellCheck(bool switchPanel);
    void mnuSpellIn_Click();
    void cmdSpellRet_Click();
    void cmdSpellCancel_Click();
    void ImportBankSpellCheck();
    void mnuWP_Path_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;

private:
    void BuildEditorPanel(QWidget *client);
    void BuildReturnPanel(QWidget *client);
    void BuildListPanel(QWidget *client);
    void BuildMenus();
    // Shows the open or save dialog as set up; false when the teacher cancelled it.
    bool ChooseFile(bool save);
    void ShowLoading(const QString &path);
    void ShowListCaption();
    void SetWindowCaptionFor(const QString &name);
    // The selected positions of the filters, put back after the code lists were rebuilt where the
    // entry now there is still the code of a comment.
    struct FilterPlaces {
        int type = 0;
        int level = 0;
    };
    FilterPlaces NoteFilterPlaces() const;
    void RestoreFilterPlaces(const FilterPlaces &places);
    void EmptyEditor();
    void RefocusLater(QWidget *w);
    QString EditorText() const;
    bool m_defaultBankTried = false; // the first activation has looked for the default bank
    bool m_leaving = false;          // ExitBankEditor is running (the close it causes asks nothing)
};

} // namespace QZ07_98
