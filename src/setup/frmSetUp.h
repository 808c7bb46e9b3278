#pragma once
// The setup window: a frame of ten pages, one button for each, and Save, Cancel and Help for the
// whole window. The frame loads every page from the settings, switches pages without checking
// them, and on Save stores every page into the settings and writes the configuration files and
// the mark file. Each page lives in a file of its own (frmSetUp_<page>.cpp) with the routines
// that the frame calls while it loads and saves.
//
// A page takes part only once it is built: its door "frmSetUp.p3dSetup(k)" is then in the window
// table. Until then its button is disabled, the frame skips its loading and storing, and its
// settings stay as stored.
//
// Openers set SetupPage (the page to show) and ScreenCode 18, and show the window modally.
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/forms.h"

#include <QString>

namespace vb {
class SimpleCombo;
}

namespace QZ07_98 {

class frmSetUp : public vb::Form {
    Q_OBJECT
public:
    frmSetUp();

    static constexpr int LastPage = 9;
    // The door of a page in the window table.
    static QString PageName(int page);
    // True when the page is built (its door is in the window table).
    static bool PageBuilt(int page);

    // ---- the frame
    vb::ControlArray<vb::Panel3D> p3dSetup{QStringLiteral("p3dSetup")};
    vb::ControlArray<vb::CommandButton> cmdSetup{QStringLiteral("cmdSetup")};
    vb::CommandButton *cmdPrefSave;
    vb::CommandButton *cmdPrefCancel;
    vb::CommandButton *cmdSetupHelp;
    vb::Image *imgSave;

    // ---- the calculation and remarks page
    vb::Frame *fraCalcMark;
    vb::ControlArray<vb::OptionButton> optCalcMark{QStringLiteral("optCalcMark")}; // 2 never shown
    vb::Label *lblCalcNote;
    vb::Label *lblModeNote;
    vb::Frame *fraEvalMode;
    vb::ControlArray<vb::OptionButton> optEvalMode{QStringLiteral("optEvalMode")};
    vb::ControlArray<vb::Label> lblEvalNote{QStringLiteral("lblEvalNote")};
    vb::CheckBox *chkAutoWeight;
    vb::Label *lblAutoWeightNote;
    vb::CheckBox *chkCalcRoff;
    vb::Label *lblRoffStat;
    vb::Frame *fraZero;
    vb::ComboBox *cboZero;
    vb::Label *lblZeroNote;
    vb::Frame *fraRemarks;
    vb::SimpleCombo *cboRemarks;
    vb::Label *lblRemarksNote;
    vb::CheckBox *chkAllowLongRemarks;
    vb::CommandButton *cmdRmkDelete;
    vb::Frame *fraLType;
    vb::Label *lblLType;
    vb::ControlArray<vb::OptionButton> optLType{QStringLiteral("optLType")};
    vb::CheckBox *chkEnterNext;

    // ---- the 'Bump' marks frame
    vb::Frame *fraBump;
    vb::CheckBox *chkBumpUp;
    vb::TextBox *txtBumpUpLow;
    vb::TextBox *txtBumpUpHigh;
    vb::Label *lblBumpUpERR;
    vb::CheckBox *chkBumpDown;
    vb::TextBox *txtBumpDownLow;
    vb::TextBox *txtBumpDownHigh;
    vb::Label *lblBumpDownERR;
    vb::Label *lblBumpWhat;
    vb::ControlArray<vb::OptionButton> optBumpWhat{QStringLiteral("optBumpWhat")};
    vb::CheckBox *chkBumpUp9;

    // ---- the dates page
    vb::Frame *fraDFormat;
    vb::ControlArray<vb::OptionButton> optDFormat{QStringLiteral("optDFormat")}; // 1 to 6
    vb::Label *lblDFormatNote;
    vb::CheckBox *chkYFrmt;
    vb::Frame *fraAgeOrder;
    vb::ControlArray<vb::OptionButton> optAgeOrder{QStringLiteral("optAgeOrder")};
    vb::Label *lblAgeOrderNote;
    vb::Frame *fraBDAlert;
    vb::CheckBox *chkBDAlert;
    vb::CheckBox *chkBDToday;
    vb::CheckBox *chkBDLeft;

    // ---- the letter styles page
    vb::ControlArray<vb::OptionButton> optLSItem{QStringLiteral("optLSItem")}; // 1 to 14
    vb::ControlArray<vb::Label> lblLSGroup{QStringLiteral("lblLSGroup")};
    vb::Frame *fraLStyleSet;
    vb::ControlArray<vb::OptionButton> optLStyleSet{QStringLiteral("optLStyleSet")};
    vb::Label *lblLStyleNote;
    vb::Label *lblApplyNote;
    vb::CommandButton *cmdApplyStyle;
    vb::TextBox *txtDfltSchool;
    vb::TextBox *txtDfltTeacher;
    vb::SimpleCombo *cboTBStat;
    vb::CommandButton *cmdTBStatDelete;
    vb::Label *lblTBStatNote;

    // The letter-style item in view (1 to 14) and the working style (0 to 2) of each item.
    int StyleItem = 1;
    int16_t ItemStyles[15] = {};

    // ---- the password page
    vb::Label *lblPWInstr;
    vb::Label *lblCurrPW;
    vb::TextBox *txtCurrPW;
    vb::Label *lblNewPW1;
    vb::TextBox *txtNewPW1;
    vb::Label *lblNewPW2;
    vb::TextBox *txtNewPW2;
    vb::CheckBox *chkPWShow;
    vb::CommandButton *cmdNewPW;

    // ---- the e-mail page
    vb::Label *lblEmailHelp1;
    vb::Label *lblSMTP;
    vb::TextBox *txtSMTP;
    vb::Label *lblEmailHelp2;
    vb::Label *lblMyEmailAddr;
    vb::TextBox *txtMyEmailAddr;
    vb::Label *lblEmailFormats;
    vb::Frame *fraESMTP;
    vb::Label *lblESMTPType;
    vb::ControlArray<vb::OptionButton> optESMTP{QStringLiteral("optESMTP")};
    vb::Label *lblESMTPAccount;
    vb::TextBox *txtESMTPAccount;
    vb::Label *lblESMTP_PW;
    vb::TextBox *txtESMTP_Password;

    // ---- the frame's routines
    // Shows page SetupPage, its button in bold.
    void ShowSetupPage();
    void cmdSetup_Click(int index);
    void cmdSetupHelp_Click();
    void cmdPrefSave_Click();
    void cmdPrefCancel_Click();

    // ---- the calculation and remarks page
    // Shows the chosen method and weighting in bold red and locks the weightings that a
    // blended method does not allow.
    void ShowMethodChoice();
    void optCalcMark_MouseUp(int index);
    void optEvalMode_MouseUp(int index);
    void chkCalcRoff_Click();
    // Fills the remark list from the settings.
    void ShowRemarkPresets();
    void cboRemarks_LostFocus();
    void cboRemarks_KeyDown(int &KeyCode, int Shift);
    void cboRemarks_KeyPress(int &KeyAscii);
    void cmdRmkDelete_Click();
    void chkAllowLongRemarks_MouseUp();
    // Copies the remark list and "Allow Long Remarks" into the settings.
    void StoreRemarkPresets();

    // ---- the 'Bump' marks frame
    // Brings the four range boxes into line with each other and with the check boxes, captions
    // the check boxes, enables the boxes and refreshes the error markers.
    void BumpSetup();
    // Mode 0 checks the bump-up range, 1 the bump-down range, 2 both with a message; ReplyCode
    // is 1 when mode 2 found errors, else 0.
    void BumpCheck(int mode);
    void chkBumpUp_MouseUp();
    void chkBumpDown_MouseUp();
    void txtBump_LostFocus(vb::TextBox *box);

    // ---- the dates page
    void LoadDatePage();
    void StoreDatePage();
    void chkYFrmt_MouseUp();
    void optDFormat_MouseUp(int index);

    // ---- the letter styles page
    void LoadLetterStyles();
    void StoreLetterStyles();
    void optLSItem_Click(int index);
    void optLStyleSet_Click(int index);
    void cmdApplyStyle_Click();
    void txtDfltSchool_LostFocus();
    void txtDfltTeacher_LostFocus();
    void cboTBStat_LostFocus();
    void cmdTBStatDelete_Click();

    // ---- the password page
    void ShowNewPasswordBoxes();
    void txtCurrPW_LostFocus();
    void txtNewPW_LostFocus(vb::TextBox *box);
    void chkPWShow_Click();
    void cmdNewPW_Click();

    // ---- the e-mail page
    // Fills the authentication choice, the account and password boxes and the help text.
    void Email_Setup();
    void txtSMTP_LostFocus();
    void txtMyEmailAddr_LostFocus();
    void txtESMTPAccount_LostFocus();
    void txtESMTP_Password_LostFocus();
    void lblESMTP_PW_DblClick();

protected:
    void Form_Load() override;

private:
    void BuildCalcPage(vb::Panel3D *page);
    void BuildBumpFrame(vb::Panel3D *page);
    void BuildDatePage(vb::Panel3D *page);
    void BuildStylesPage(vb::Panel3D *page);
    void BuildPasswordPage(vb::Panel3D *page);
    void BuildEmailPage(vb::Panel3D *page);
    // The password page as it opens: the current-password box when a password is set, else the
    // new-password boxes.
    void PreparePasswordPage();
    void LoadPasswordInstructions();
    void LoadEmailBoxes();
    void StoreEmailPage();
    // The calculation page's parts of the load and the save, in the frame's order.
    void LoadZeroChoice();
    void LoadNameSelection();
    void LoadWeightEqualsOutOf();
    void LoadMethodChoice();
    void LoadBumpFrame();
    void StoreCalcChoices();
    void StoreBumpSettings();
    void StoreZeroChoice();
    // The letter styles page's parts: the default names and the status labels.
    void LoadDefaultNames();
    void LoadStatusLabels();
    void StoreDefaultNames();
    void StoreStatusLabels();
    // The number a bump box holds (an empty box counts 0).
    static int BumpValue(const vb::TextBox *box);
    // The box's text trimmed back into it, then checked as a text line; false when refused (the
    // focus is back in the box).
    bool CheckEmailLine(vb::TextBox *box);
    // Hides the window and hands back to the main window when it opened the window.
    void CloseWindow();

    int m_lastPage = LastPage;
    bool m_checkingPassword = false;
    // The remark and the status label last accepted (the status list keeps its as its tag).
    QString m_lastRemark;
};

} // namespace QZ07_98
