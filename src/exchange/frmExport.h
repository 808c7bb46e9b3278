#pragma once
// The export window: the teacher builds a delimited text file of the class for a spreadsheet or
// for TI-Navigator (TM): which fields in which order, the separator and header, and from which
// mark set, term, category, comment set and loaned-items list the marks and texts come. Export
// setups keep the field choices in ".qzx" files.
//
// The main window opens it modally with ScreenCode 20. Choosing a mark set loads it (saving the
// loaded set's changes first); Back restores the set that was loaded when the window opened.
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/tab_control.h"

#include <QString>
#include <cstdint>

namespace QZ07_98 {

// The catalogue of export fields: codes 0..27, the code being the entry's place in the list.
constexpr int ExportFieldCount = 28;
constexpr int ExportFieldMax = 25;   // fields the window adds
constexpr int ExportSetupMax = 50;   // fields a setup file may hold
constexpr int ExportFieldMark = 23;
constexpr int ExportFieldComment = 24;

// The label of field `code` (the list text and the header text); codes 14 and 15 name the
// absent and late terms of the settings.
QString ExportFieldLabel(int code);
// A stored birth date ("yyyymmdd") in birth-date format 0..5.
QString ExportBirthDate(const QString &stored, int format);

class frmExport : public vb::Form {
    Q_OBJECT
public:
    frmExport();

    // ---- the file construction panel
    vb::Panel3D *pnlFileConstruct;
    vb::Label *lblFileHead;
    vb::Label *lblAvail;
    vb::ListBox *lstAvailFields;
    vb::Label *lblSelected;
    vb::ListBox *lstSelectedFields;
    vb::CommandButton *cmdClearAll;
    vb::CommandButton *cmdClearLast;
    vb::Frame *fraFileProps;
    vb::Label *lblSeparator;
    vb::ControlArray<vb::OptionButton> optSepChar{QStringLiteral("optSepChar")};
    vb::CheckBox *chkHeader;
    vb::Label *lblCheckYes;
    vb::CheckBox *chkTINav;
    vb::Label *lblTI_Info;
    vb::CommandButton *cmdQZX_Load;
    vb::CommandButton *cmdQZX_Save;

    // ---- the options panel
    vb::Panel3D *pnlFieldOptions;
    vb::Label *lblOptionsHead;
    vb::TabControl *tabOptions;
    // Current Settings
    vb::Label *lblWhatCombName;
    vb::Label *lblWhatDOB;
    vb::Label *lblWhatLoaned;
    vb::Label *lblWhatCCode;
    vb::Label *lblWhatCDesc;
    vb::Label *lblWhatMkSet;
    vb::Label *lblWhatSelected;
    vb::Label *lblWhatComment;
    // Combined Name Format
    vb::ControlArray<vb::OptionButton> optCombinedName{QStringLiteral("optCombinedName")};
    // Date of Birth
    vb::ComboBox *cboDOB;
    // Loaned Item
    vb::ComboBox *cboTBook;
    // Course/Subject
    vb::Label *lblICCMaster;
    vb::ComboBox *cboSC_Subj;
    // Mark and Comment
    vb::ComboBox *cboMkSet;
    vb::Label *lblBlockHead;
    vb::ComboBox *cboTerm;
    vb::Label *lblCat;
    vb::ComboBox *cboCat;
    vb::ControlArray<vb::OptionButton> optMarkFormat{QStringLiteral("optMarkFormat")};
    vb::ComboBox *cboComments;

    // ---- outside the panels
    vb::CommandButton *cmdExportBack;
    vb::CommandButton *cmdSave;
    vb::Image *imgSave;
    vb::CommonDialog *cdXFile;

    // ---- window state
    int16_t SelectedFieldCodes[ExportSetupMax + 1] = {};
    int16_t ExportMarkFormat = 0; // 0 Percent, 1 ABC, 2 Mode
    int16_t OpeningMarkSet = 0;
    QString ExportFileName;

    // ---- public operations
    // Writes ExportFileName from the window's choices.
    void ds_XFile();
    // The number of selected fields.
    int SelectedCount() const { return lstSelectedFields->ListCount(); }

    // ---- events
    void lstAvailFields_DblClick();
    void lstAvailFields_MouseDown(int button);
    void lstSelectedFields_DragDrop(QWidget *source);
    void cmdClearAll_Click();
    void cmdClearLast_Click();
    void chkHeader_MouseUp();
    void lblCheckYes_Click();
    void lblTI_Info_Click();
    void optCombinedName_MouseUp();
    void optMarkFormat_MouseUp(int index);
    void cboMkSet_Click();
    void cboTerm_Click();
    void cboCat_Click();
    void cboComments_Click();
    void cboDOB_Click();
    void cboTBook_Click();
    void cboSC_Subj_KeyPress(int &keyAscii);
    void cboSC_Subj_LostFocus();
    void cmdSave_Click();
    void cmdQZX_Save_Click();
    void cmdQZX_Load_Click();
    void cmdExportBack_Click();

protected:
    void Form_Load() override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;

private:
    void BuildFilePanel();
    void BuildOptionsPanel();
    void BuildSummaryTab(QWidget *page);
    void BuildTabs();

    // Appends catalogue field `code` to the selected list (the 25-field limit is the caller's).
    void AppendField(int code);
    void AddCurrentField();
    void SetFieldButtons(bool enabled);
    void ShowMarkSetSummary();
    void ShowCourseCode();
    // The name chosen in the window's file dialog; empty when the teacher cancels.
    QString AskFileName(const QString &title, const QString &defaultExt, const QString &filter, int flags, bool save);
    QString SetupFilter() const;
    // The setup file's reset after a load error.
    void ResetSetup();
    // The writer's work from the preparation to the message; false when nothing was written.
    bool WriteExport();
    // The value of a field for a student, as stored (without quotation marks).
    QString FieldValue(int code, int student) const;
    // The field stands in quotation marks whatever it holds.
    bool AlwaysQuoted(int code) const;
    QString MarkValue(int student) const;
    QString CourseCodeValue(int student) const;

    int m_shownMarkSet = 0;    // the entry of cboMkSet in force
    bool m_filling = false;    // lists being filled by the window: their events do nothing
    int16_t m_alertShown = 0;  // the weighting alert of this export was shown
};

} // namespace QZ07_98
