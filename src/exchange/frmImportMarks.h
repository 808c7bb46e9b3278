#pragma once
// The import marks window: brings one column of marks from a delimited text file into an entry of
// the loaded mark set. The teacher opens the file, previews its records, picks the marks column
// and the column that identifies the students, the class field it matches and the rule, and
// describes the entry: an existing single-section entry is updated, any other title makes a new
// entry. The run is in frmImportMarks_run.cpp.
//
// Openers show it modally with ScreenCode 13; it only hides, and shows the main window when
// ScreenCode is still 13.
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/folder_controls.h"
#include "platform/forms.h"

#include <QString>
#include <cstdint>

namespace QZ07_98 {

constexpr int MaxMarkFileFields = 1000;

class frmImportMarks : public vb::Form {
    Q_OBJECT
public:
    frmImportMarks();

    // ---- controls
    vb::Panel3D *p3dImportMarks;
    vb::ComboBox *cboEntryField;
    vb::Label *lblPathToMarks;
    vb::CommandButton *cmdOpen;
    vb::CheckBox *chkHeader;
    vb::ListBox *lstFields;
    vb::Label *lblRecord;
    vb::SpinButton *spnRecords;
    vb::ComboBox *cboSIDField_File;
    vb::ComboBox *cboSIDField_Vorq;
    vb::ControlArray<vb::OptionButton> optSID{QStringLiteral("optSID")}; // 0 Exact, 1 and 2 partial
    vb::ComboBox *cboTitle;
    vb::Label *lblUpdate;
    vb::Label *lblUpdate2;
    vb::TextBox *txtOutOf;
    vb::CheckBox *chkWt;
    vb::Label *lblWeight;
    vb::TextBox *txtPalm_Wt;
    vb::Label *lblBlock;
    vb::ComboBox *cboPalm_Block;
    vb::Label *lblCategory;
    vb::ComboBox *cboPalm_Cat;
    vb::CheckBox *chkVoidel;
    vb::CommandButton *cmdGetIt;
    vb::CommandButton *cmdPalmBack;
    vb::Image *imgSave;
    vb::CommonDialog *CMDialog1;

    // ---- window state
    QString MarkFilePath;
    QString MarkFileDelimiter;
    QString MarkFileFields[MaxMarkFileFields + 1]; // 1 to MarkFileFieldCount
    int16_t MarkFileFieldCount = 0;
    int16_t MarkFileRecordNumber = 1;
    int16_t MarkUpdateEntry = 0;
    QString MarkImportTitle;
    float ImportedMarks[301] = {};

    // ---- procedures
    // Asks for a file and reads its column names; fromBrowse 1 from "Browse", 0 on activation.
    void FindFile(int fromBrowse);
    // Splits InputLine with MarkFileDelimiter, appending to MarkFileFields.
    void SplitDummy2();
    void ShowMarkFileRecord();
    void FillCategoryAndBlockLists();
    // The checks before an import: ReplyCode 1 when something is missing, else 0.
    void CheckB4Get();
    // Update or new entry: mode 1 searches the entries by the title text, mode 0 takes the entry
    // at the title list's position.
    void Check4Update(int mode);
    // Reads the whole file into the target entry (0: a new entry); ReplyCode 0, or 1 after an
    // error.
    void ImportMarkColumn(int16_t target);

    // ---- events
    void cmdOpen_Click();
    void spnRecords_SpinDown();
    void spnRecords_SpinUp();
    void cboEntryField_Click();
    void cboSIDField_File_Click();
    void cboSIDField_Vorq_Click();
    void cboTitle_Change();
    void cboTitle_Click();
    void cboTitle_GotFocus();
    void cboTitle_KeyPress(int &KeyAscii);
    void cboTitle_LostFocus();
    void txtOutOf_Change();
    void txtOutOf_GotFocus();
    void txtOutOf_KeyPress(int &KeyAscii);
    void txtOutOf_LostFocus();
    void txtPalm_Wt_GotFocus();
    void txtPalm_Wt_KeyPress(int &KeyAscii);
    void txtPalm_Wt_LostFocus();
    void cboPalm_Block_KeyPress(int &KeyAscii);
    void cboPalm_Block_LostFocus();
    void cboPalm_Cat_Click();
    void chkWt_MouseUp();
    void chkVoidel_MouseUp();
    void cmdPalmBack_Click();
    void cmdGetIt_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;

private:
    void BuildControls();
    void ReturnToMain();
    void ShowNewEntryState();
    // `error`: what reading the file raised; a file holding NUL characters has its own box.
    void ReportUnreadableFile(int error = 0);
    // The mark of one cell of the marks column in an entry of the out-of; false when the cell is
    // neither empty, "NM", the Zero! code nor a number, or its number is no mark the entry can
    // hold (MarkWithinEntryRange).
    static bool MarkOfText(QString text, float outOf, float &mark);
    // The class field of a student that the match column is compared with, in capitals.
    QString ClassValue(int field, int student) const;
};

} // namespace QZ07_98
