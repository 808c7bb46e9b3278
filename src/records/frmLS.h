#pragma once
// The learning-skills window: each active student's level for every skill of the scheme in use,
// set on a summary grid, one skill for the class or one student for all skills; the setup of the
// two schemes (titles, skills, levels, the heading) and their scheme files; and the printed class
// sheet. The levels are read from the class's learning-skills file once per opened class and
// written with the teacher's configuration every time the window closes.
//
// Openers set LearningSkillsPage (0 summary, 3 setup) and ScreenCode 26, and show it modally.
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/folder_controls.h"
#include "platform/forms.h"
#include "platform/grid.h"

#include <QString>
#include <cstdint>

namespace QZ07_98 {

class frmLS : public vb::Form {
    Q_OBJECT
public:
    frmLS();

    // ---- the frame
    vb::Panel3D *pnlLSTop;
    vb::ControlArray<vb::CommandButton> cmdLS{QStringLiteral("cmdLS")};
    vb::CommandButton *cmdLSExit;
    vb::CommonDialog *CMDialog1;
    vb::ControlArray<vb::Panel3D> pnlLS{QStringLiteral("pnlLS")};

    // ---- the summary page
    vb::MSGrid *grdLS_Kid;
    vb::MSGrid *grdLS_Headings;
    vb::Label *lblInputMethod;
    vb::ControlArray<vb::OptionButton> optLSGridInput{QStringLiteral("optLSGridInput")};
    vb::Frame *fraClickSeq;
    vb::Label *lblClickSeq;
    vb::ComboBox *cboGridFloat;
    vb::CommandButton *cmdLS_ClearAll;

    // ---- the individual-skill page
    vb::Label *lblLS1_Skill;
    vb::ComboBox *cboLS1_Skill;
    vb::Label *lblLS1_Level;
    vb::ComboBox *cboLS1_Level;
    vb::Label *lblLS1_Class;
    vb::ListBox *lstLS1_Class;
    vb::CommandButton *cmdLS1_All;
    vb::CommandButton *cmdLS1_Clear;
    vb::Label *lblILSHelp;

    // ---- the individual-student page
    vb::ComboBox *cboLS_Student;
    vb::SpinButton *spnLSI;
    vb::ControlArray<vb::Label> lblLS_1Kid{QStringLiteral("lblLS_1Kid")};
    vb::ControlArray<vb::ComboBox> cboLS_1Kid{QStringLiteral("cboLS_1Kid")};
    vb::Frame *fraLS_1Kid_Reset;
    vb::CheckBox *chkLS_1Kid_Replace;
    vb::CommandButton *cmdLS_1Kid_All;

    // ---- the setup page
    vb::ControlArray<vb::OptionButton> optLS_Scheme{QStringLiteral("optLS_Scheme")};
    vb::ControlArray<vb::TextBox> txtLS_SchemeTitle{QStringLiteral("txtLS_SchemeTitle")};
    vb::Label *lblLS_Heading;
    vb::ComboBox *cboLS_Heading;
    vb::Label *lblLS_Setup;
    vb::ComboBox *cboLS_Setup;
    vb::Label *lblLS_List;
    vb::ControlArray<vb::TextBox> txtLS_SchemeSkill{QStringLiteral("txtLS_SchemeSkill")};
    vb::Label *lblLS_Levels;
    vb::ComboBox *cboLS_Levels;
    vb::Label *lblLS_CodeDesc;
    vb::ControlArray<vb::TextBox> txtLS_LevelCode{QStringLiteral("txtLS_LevelCode")};
    vb::ControlArray<vb::TextBox> txtLS_LevelDesc{QStringLiteral("txtLS_LevelDesc")};
    vb::CommandButton *cmdLS_SaveScheme;
    vb::CommandButton *cmdLS_LoadScheme;
    vb::Image *imgWarning;
    vb::Label *lblWarning;

    // ---- the print page
    vb::Frame *fraLS_HCName;
    vb::ControlArray<vb::OptionButton> optLS_HCName{QStringLiteral("optLS_HCName")};
    vb::CommandButton *cmdLS_Print;

    // ---- window state
    int16_t SetupCheckPending = 0; // the setup page was built and its check has not passed since
    int16_t ClickedGridCol = 0;
    int16_t ClickedGridRow = 0;
    int16_t CurrentSkillStudent = 0;
    int16_t CurrentSkill = 1;

    // ---- public operations
    void LSControl();
    void LS_Setup();
    void LS_Setup_LoadSkills();
    void LS_Setup_LoadLevels();
    // ReplyCode 0 when the setup is complete, 1 (after the "SETUP ERRORS" box) when not.
    void LS_Check();
    void LS_Summary();
    void LS_1Skill();
    void LS1_ClassList();
    void LS_1Kid();
    // Prints the students at list positions first to last on one page, or those of them that
    // fit the paper; neither the footer nor the end of the page. Returns the last position
    // printed.
    int HC_LS(int first, int last);

    // ---- events
    void cmdLS_Click(int index);
    void cmdLSExit_Click();
    void optLS_Scheme_Click(int index);
    void txtLS_SchemeTitle_GotFocus(int index);
    void cboLS_Setup_Click();
    void cboLS_Levels_Click();
    void cmdLS_SaveScheme_Click();
    void cmdLS_LoadScheme_Click();
    void optLSGridInput_Click(int index);
    void grdLS_Kid_MouseDown(float x, float y);
    void grdLS_Kid_MouseUp(float x, float y);
    void cboGridFloat_Click();
    void cboGridFloat_LostFocus();
    void cmdLS_ClearAll_Click();
    void cboLS1_Skill_Click();
    void cboLS1_Level_Click();
    void lstLS1_Class_Click();
    void cmdLS1_All_Click();
    void cmdLS1_Clear_Click();
    void cboLS_Student_Click();
    void cboLS_1Kid_Click(int index);
    void spnLSI_SpinDown();
    void spnLSI_SpinUp();
    void cmdLS_1Kid_All_Click();
    void cmdLS_Print_Click();

protected:
    void Form_Load() override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;

private:
    void BuildFrame();
    void BuildSummaryPage();
    void BuildSkillPage();
    void BuildStudentPage();
    void BuildSetupPage();
    void BuildPrintPage();

    // The Back button's caption turns to "Sa&ve".
    void Changed();
    // Setup fields are taken when their box loses the focus.
    void TakeHeading();
    void TakeTitle(int slot);
    void TakeSkill(int k);
    void TakeCode(int k);
    void TakeDescription(int k);
    // A refused or over-long field keeps the focus in its box.
    void KeepFocus(QWidget *box);
    void ColourBox(vb::TextBox *box);
    void ColourHeading();
    void RebuildSetup();
    // The grid's cell of list position r for skill k shows the student's level.
    void ShowGridCell(int row, int k);
    QString SkillLine(int position) const;
    void SetKidLevel(int k, int index);

    bool m_building = false; // controls being filled by the window itself: their events do nothing
    bool m_floatShown = false;
};

// Learning-skills levels of the slot in use: the index of student s's level for skill k.
int SkillLevelIndex(int skill, int student);
// The code shown for a level: empty for a level above the slot's level count.
QString SkillLevelCode(int level);

} // namespace QZ07_98
