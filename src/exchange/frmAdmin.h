#pragma once
// The transfer window: the teacher prepares a transfer file (".OXT") for the administrators'
// edition: the data (one mark set with a term and a category, or all mark sets combined, and a
// comment set), how course, section and grade are found (typed in directly, or cut from the
// mark set's master and individual codes by the rules of the rules panel), a credit value and
// the teacher's identification code.
//
// The main window opens it modally with ScreenCode 25. Choosing a mark set loads it (saving the
// loaded set's changes first); Back restores the set that was loaded when the window opened.
#include "core/table_limits.h"
#include "exchange/course_code_rules.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/forms.h"

#include <QString>
#include <cstdint>

namespace QZ07_98 {

constexpr int TransferResultColumns = 6;

class frmAdmin : public vb::Form {
    Q_OBJECT
public:
    frmAdmin();

    // ---- the transfer panel
    vb::Panel3D *pnlTransfer;
    vb::Frame *fraGetData;
    vb::Label *lblDataHelp;
    vb::Label *lblMkSet;
    vb::ComboBox *cboMkSet;
    vb::Label *lblBlock;
    vb::ComboBox *cboTerm;
    vb::Label *lblCat;
    vb::ComboBox *cboCat;
    vb::Label *lblComment;
    vb::ComboBox *cboComments;
    vb::Frame *fraCourse;
    vb::ControlArray<vb::OptionButton> optCCode{QStringLiteral("optCCode")};
    vb::Label *lblDirect;
    vb::Label *lblMaster;
    vb::Label *lblCourse;
    vb::TextBox *txtCourse;
    vb::Label *lblSection;
    vb::TextBox *txtSection;
    vb::Label *lblGrade;
    vb::TextBox *txtGrade;
    vb::Label *lblCredit;
    vb::ComboBox *cboCreditValue;
    vb::CommandButton *cmdRules;
    vb::Label *lblMCC_Heading;
    vb::Label *lblMasterCC;
    vb::Label *lblCourseHelp;
    vb::Frame *fraTeacherID;
    vb::TextBox *txtTeacherID;
    vb::Label *lblTIDHelp;

    // ---- the rules panel
    vb::Panel3D *pnlRules;
    vb::Label *lblRuleHelp1;
    vb::Label *lblSubjID;
    vb::Label *lblCID;
    vb::Label *lblGLY;
    vb::ControlArray<vb::Label> lblStartAt{QStringLiteral("lblStartAt")};
    vb::ControlArray<vb::Label> lblAndIs{QStringLiteral("lblAndIs")};
    vb::ControlArray<vb::Label> lblLong{QStringLiteral("lblLong")};
    // Course start and length, section start and length, grade start and length.
    vb::ControlArray<vb::ComboBox> cboRule{QStringLiteral("cboRule")};
    vb::ControlArray<vb::OptionButton> optRule_GradeConv{QStringLiteral("optRule_GradeConv")};
    vb::ControlArray<vb::Label> lblGradeConv{QStringLiteral("lblGradeConv")};
    vb::ControlArray<vb::TextBox> txtRule_GSymbol{QStringLiteral("txtRule_GSymbol")};
    vb::ControlArray<vb::Label> lblRuleIs{QStringLiteral("lblRuleIs")};
    vb::ControlArray<vb::TextBox> txtRule_GActual{QStringLiteral("txtRule_GActual")};
    vb::Frame *fraTestRules;
    vb::Label *lblTestCode;
    vb::TextBox *txtAdminTest;
    vb::Label *lblTestCourse;
    vb::Label *lblCourseTest;
    vb::Label *lblTestClass;
    vb::Label *lblClassTest;
    vb::Label *lblTestGrade;
    vb::Label *lblGradeTest;
    vb::CommandButton *cmdSaveRules;
    vb::ControlArray<vb::CommandButton> cmdRulesCancel{QStringLiteral("cmdRulesCancel")};
    vb::Label *lblWelcome3;

    // ---- outside the panels
    vb::CommandButton *cmdExportBack;
    vb::CommandButton *cmdSave;
    vb::Image *imgSave;
    vb::CommonDialog *CD_JYRT;

    // ---- window state
    int16_t OpeningMarkSet = 0;
    QString CourseText;
    QString SectionText;
    QString GradeText;
    QString TransferResults[StudentStride][TransferResultColumns];

    // ---- public operations
    // Sets the captions and fills the mark-set list.
    void SpeakEnglish_Admin();
    // Shows the course, section and grade of the chosen source.
    void Setup_CC();
    // Writes and reads the class's direct entry.
    void ds_DirectCodes();
    void dl_DirectCodes();
    // The file name the export proposes (without its folder).
    QString ProposedFileName() const;
    // Whether a required box refused its text and still holds it.
    bool HasRefusedBox() const { return m_refusedBoxes != 0; }

    // ---- events
    void cboMkSet_Click();
    void cboTerm_Click();
    void cboCat_Click();
    void optCCode_MouseUp(int index);
    void txtTeacherID_LostFocus();
    void CodeBox_LostFocus(vb::TextBox *box);
    void cmdRules_Click();
    void cmdSaveRules_Click();
    void cmdRulesCancel_Click();
    void RuleBox_LostFocus(vb::TextBox *box);
    void lblGradeConv_Click(int index);
    void cmdSave_Click();
    void cmdExportBack_Click();

protected:
    void Form_Load() override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;

private:
    static vb::Label *AddLabel(QWidget *parent, const QString &name, int left, int top, int width, int height = 255,
                               int alignment = 0);
    static vb::ComboBox *AddCombo(QWidget *parent, const QString &name, int left, int top, int width);
    // A text box of the window: its whole text is selected when it takes the focus, also by a
    // click, and Enter moves on to the next control.
    static vb::TextBox *AddTextBox(QWidget *parent, const QString &name, int left, int top, int width);

    void BuildTransferPanel();
    void BuildDataFrame();
    void BuildCourseFrame();
    void BuildRulesPanel();
    void BuildRuleRows(QWidget *p, int top);
    void BuildConversion(QWidget *p, int top);
    void BuildTestFrame(QWidget *p, int top);
    void SetRuleCaptions();
    void ShowStoredRules();
    void ShowPanel(bool rules);
    // The list index of cboMkSet: 0 combined, n mark set n.
    int ChosenSource() const;

    void CheckAdminFields();
    // Computes the results of the chosen data into TransferResults; false when the teacher kept
    // unsaved changes that the combined calculation needs saved.
    bool CalcAdminResults();
    void SplitCourseCode(const QString &code);
    // The rules as the panel shows them.
    CourseCodeRules PanelRules() const;
    void TestCourseCodeRules();
    bool WriteTransferFile(const QString &path, int source);
    // The folder proposed for the file: the remembered one, else the data folder.
    QString ProposedFolder() const;

    void SetRefused(vb::TextBox *box, bool refused);
    void ShowBoxColour(vb::TextBox *box);

    bool m_filling = false;     // lists being filled by the window: their events do nothing
    int m_shownMarkSet = 0;     // the entry of cboMkSet in force
    unsigned m_refusedBoxes = 0; // one bit per required box whose text was refused
};

} // namespace QZ07_98
