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
    void BuildPasswordPage(vb::Panel3D *page);
    void BuildEmailPage(vb::Panel3D *page);
    // The password page as it opens: the current-password box when a password is set, else the
    // new-password boxes.
    void PreparePasswordPage();
    void LoadPasswordInstructions();
    void LoadEmailBoxes();
    void StoreEmailPage();
    // The box's text trimmed back into it, then checked as a text line; false when refused (the
    // focus is back in the box).
    bool CheckEmailLine(vb::TextBox *box);
    // Hides the window and hands back to the main window when it opened the window.
    void CloseWindow();

    int m_lastPage = LastPage;
    bool m_checkingPassword = false;
};

} // namespace QZ07_98
