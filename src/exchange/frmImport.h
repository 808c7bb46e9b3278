#pragma once
// The student import window: shows one record of a delimited text file at a time, lets the
// teacher match the field names to the record's fields by position (drag or double click),
// choose the birth-date format, the filters, the header and the default gender, and runs the
// import. In the new-class wizard (NewClassInProgress 1) the students read become the class list
// of the class being made; otherwise the window serves the update of the open class.
//
// Openers show it modally; it only hides, and shows the main window when ScreenCode is 14.
#include "exchange/import_records.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/folder_controls.h"
#include "platform/forms.h"
#include "platform/grid.h"

#include <QString>
#include <cstdint>

namespace QZ07_98 {

class frmImport : public vb::Form {
    Q_OBJECT
public:
    frmImport();

    // ---- controls
    vb::CommandButton *cmdOpen;
    vb::Label *lblFileName;
    vb::MSGrid *grdImport;
    vb::SpinButton *spnRecords;
    vb::Label *lblRecordCount;
    vb::Label *lblMatched;
    vb::Label *lblAvailable;
    vb::PictureBox *picAvailable;
    vb::ControlArray<vb::Label> lblFieldList{QStringLiteral("lblFieldList")}; // 1 to 16
    vb::CommandButton *cmdClearAll;
    vb::CommandButton *cmdClearMatch;
    vb::Panel3D *pnlImportIf;
    vb::Label *lblHas;
    vb::TextBox *txtHFOnly;
    vb::TextBox *txtHFOnly2;
    vb::Label *lblImportIf1;
    vb::Label *lblImportIf2;
    vb::ControlArray<vb::TextBox> txtImportIf{QStringLiteral("txtImportIf")};      // 0, 1
    vb::ControlArray<vb::OptionButton> optImportIf{QStringLiteral("optImportIf")}; // 0 and, 1 or
    vb::Panel3D *pnlWhatIf;
    vb::CheckBox *chkSkip1;
    vb::ControlArray<vb::OptionButton> optSex{QStringLiteral("optSex")}; // 0 M, 1 F
    vb::Panel3D *pnlDOB;
    vb::ComboBox *cboDOB;
    vb::Label *lblDOBInstr;
    vb::CommandButton *cmdUpdOptions;
    vb::Panel3D *pnlUpdateOpts;
    vb::ControlArray<vb::CheckBox> chkCLUpd{QStringLiteral("chkCLUpd")};             // 0 to 3
    vb::ControlArray<vb::CheckBox> chkCLUpdFields{QStringLiteral("chkCLUpdFields")}; // 0 to 11
    vb::CommandButton *cmdUpdClose;
    vb::CommandButton *cmdFinish;
    vb::CommandButton *cmdExitImport;
    vb::CommonDialog *CMDialog1;
    vb::Image *imgLoading;
    vb::Image *imgDisk;
    vb::Image *imgArrow;
    vb::Image *imgHappy;
    vb::Label *Label4;
    vb::Label *Label9;

    // ---- window state (kept while the window stays loaded)
    QString ImportFilePath;
    int16_t ImportRecordIndex = 1;
    int16_t ImportRecordCount = 0;
    QString FieldNameTable[ImportFieldNameCount + 1];   // 1 to 16
    QString MatchedFieldNames[MaxImportFields + 1];     // 1 to 24
    int16_t MatchedCount = 0;

    // ---- procedures
    void OpenImportFile();
    void ShowImportRecord();
    void ApplySavedFieldMatches();
    void ShowUpdateOptions();
    // Brings the open class in line with the staged students by student number, as the update
    // check boxes ask, reports the changes and saves the class or puts it back as it was.
    // `skips`: what the run skipped or refused, told of with the changes.
    void UpdateClassFromImport(const ImportSkips &skips = ImportSkips());

    // ---- events
    void cmdOpen_Click();
    void spnRecords_SpinUp();
    void spnRecords_SpinDown();
    void lblFieldList_MouseDown(int Index);
    void grdImport_DragDrop();
    void lblFieldList_DblClick(int Index);
    void cmdClearAll_Click();
    void cmdClearMatch_Click();
    void cboDOB_Click();
    void FilterBox_LostFocus(vb::TextBox *box);
    void cmdUpdOptions_Click();
    void cmdUpdClose_Click();
    void cmdFinish_Click();
    void cmdExitImport_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;

private:
    void BuildPanels();
    void BuildUpdatePanel();
    void KeepUpdateChoice(vb::CheckBox *box, int16_t *flag);
    // Splits a line and shows the count of matched positions against its fields.
    void SplitAndCount(const QString &line);
    void ShowMatchedCount();
    // The k-th name matched goes to field position k.
    void MatchFieldName(int index);
    void ShowNameAvailable(int index, bool available);
    void ShowProgress(bool shown);
    // A file that could not be read is forgotten with its matching, and the dialog looks for it.
    void LookForFileAgain();
    void HideAndReturn();
    // The run; true when it completed (the window is hidden), false when the window stays.
    bool RunImport(bool skipHeader);
    void ReportLoadError(const QString &description, int recordsRead, const QString &rawRecord);
    void OfferClassCode();

    bool m_openRequest = false;
    QString m_draggedName;
    int m_draggedIndex = 0;
    int m_pressedIndex = 0;
};

} // namespace QZ07_98
