// The open-class dialog: the password prompt and the opening of the chosen class.
#include "classes/frmLoadClass.h"

#include "core/class_file.h"
#include "core/class_tables.h"
#include "core/program_config.h"
#include "core/settings_defaults.h"
#include "core/shared_values.h"
#include "core/stored_passwords.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/window_codes.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QProgressBar>

namespace QZ07_98 {

namespace {


} // namespace

void frmLoadClass::CheckPasswordThenOpen()
{
    p3dSample->hide();
    cmdExit->show();
    txtPassword->SetText(QString());
    vb::SetBackColor(pnlPassword, vb::vbRed);
    LoadUserConfig();
    LoadSchemeFiles();
    // A password that could not be read can check nothing: no prompt, and no class opens or is
    // made. The configuration's box has said why and what brings the classes back.
    if (UserConfigPasswordUnreadable == 1) {
        NewClassInProgress = 0;
        ReturnToChoosing(!cboClassCode->Text().isEmpty());
        return;
    }
    if (!PasswordStored.isEmpty()) {
        ShowPasswordPrompt(p3dOpenClass);
        return;
    }
    m_checkedFolder = DataRoot;
    if (NewClassInProgress == 1)
        StartNewClass();
    else
        OpenSelectedClass();
}

void frmLoadClass::txtPassword_GotFocus()
{
    txtPassword->selectAll();
}

void frmLoadClass::txtPassword_LostFocus()
{
    // The check runs while the prompt is open; hiding the prompt or the window moves the focus
    // too and must not check again.
    if (m_passwordChecking || !pnlPassword->isVisible() || !isVisible())
        return;
    m_passwordChecking = true;
    struct Done {
        bool &flag;
        ~Done() { flag = false; }
    } done{m_passwordChecking};

    WorkText = vb::Trim(txtPassword->Text());
    ValidateChars(WorkText, PasswordCharacters, 2);
    if (WorkText.isEmpty()) {
        ClosePasswordPrompt();
        return;
    }
    if (ReplyCode != 0) {
        vb::SetFocus(txtPassword);
        return;
    }
    // The configuration put back from a backup, deleted or changed while the prompt waits (as the
    // box of a damaged file tells the teacher to) is read again: the typed password is checked
    // against the file as it is, and only tries against that file count toward the three.
    if (UserConfigChangedOnDisk()) {
        LoadUserConfig();
        LoadSchemeFiles();
        PasswordTries = 0;
        // A password that could not be read checks nothing: its box has said what to do.
        if (UserConfigPasswordUnreadable == 1) {
            WorkText.clear();
            txtPassword->SetText(QString());
            ClosePasswordPrompt();
            return;
        }
    }
    // The typed password is checked against the stored hash; with none stored, the class opens.
    const bool right = PasswordStored.isEmpty() || PasswordMatchesStored(WorkText);
    WorkText.clear();
    if (!right) {
        txtPassword->SetText(QString());
        ++PasswordTries;
        const QString second = PasswordTries >= 3
                                   ? QStringLiteral("This is your third unsuccessful try to enter the password. ") +
                                         ProductName + QStringLiteral(" will now end.")
                                   : QStringLiteral("Please try again!");
        vb::MsgBox(QStringLiteral("Sorry, The password you have entered is incorrect.\n\n") + second,
                   vb::vbCritical, QStringLiteral("Password Error"));
        if (PasswordTries >= 3) {
            EndTheProgram();
            return;
        }
        vb::SetFocus(txtPassword);
        return;
    }
    txtPassword->SetText(QString());
    vb::SetBackColor(pnlPassword, vb::vbGreen);
    pnlPassword->repaint();
    QCoreApplication::processEvents();
    m_checkedFolder = DataRoot;
    if (m_promptForNext) {
        m_promptForNext = false;
        pnlPassword->hide();
        ContinueNewClassNext();
    } else if (NewClassInProgress == 1) {
        StartNewClass();
    } else {
        OpenSelectedClass();
    }
}

// The prompt closes and the teacher chooses again, from the panel the Open came from.
void frmLoadClass::ClosePasswordPrompt()
{
    pnlPassword->hide();
    if (m_promptForNext) {
        // The folder chosen for the new class keeps the step waiting until its password is given.
        m_promptForNext = false;
        vb::SetFocus(txtCode);
        return;
    }
    // A new class asked for is not started: the teacher chooses again.
    NewClassInProgress = 0;
    ReturnToChoosing(!cboClassCode->Text().isEmpty());
}

void frmLoadClass::OpenSelectedClass()
{
    // A code reaches a path only when it is a safe name part.
    WorkText = vb::UCase(vb::Trim(cboClassCode->Text()));
    if (WorkText.isEmpty() || WorkText.size() > MaxClassCodeLength || !vb::IsSafeNamePart(WorkText)) {
        vb::MsgBox(QStringLiteral("Invalid Class Code\n\nPlease check path and select again"), vb::vbCritical,
                   QStringLiteral("FILE CODE ERROR"));
        // Open stays disabled until the code is changed or a class is chosen.
        ReturnToChoosing(false);
        return;
    }
    cmdOkay->setEnabled(false);
    lblSelect->hide();
    lblLoading->show();
    p3dOpenClass->SetCaption(QStringLiteral(" OPENING: ..."));
    cboClassCode->hide();
    lblOpenMkSet->SetCaption(QString());
    repaint();
    QCoreApplication::processEvents();
    SaveProgramConfig();
    SetClassFileNames();
    LoadClassFile();
    // A class that could not be read (LoadClassFile has said why) leaves nothing to show: the
    // teacher stays here and chooses again, with no class in memory.
    if (StudentCount == 0) {
        ClearClass();
        ClassCode.clear();
        ReturnToChoosing(true);
        return;
    }
    RestingState();
    cmdOkay->setEnabled(true);
    NextAction = 0;
    Hide();
    if (vb::Form *main = vb::FindForm(QStringLiteral("frmMain")))
        main->Show();
}

// After a refused or failed opening, or a closed password prompt: the panel the Open came from
// (the class chooser with its buttons, or the sample-class steps) with the class list, and the
// focus on the list with its text selected.
void frmLoadClass::ReturnToChoosing(bool openEnabled)
{
    RestingState();
    lblSelect->show();
    if (m_openFromSamples) {
        ShowFiveButtons(false);
        p3dSample->show();
    } else {
        ShowFiveButtons(true);
    }
    SetOpenButtons(openEnabled && InsideClassFolder == 0);
    vb::SetFocus(cboClassCode);
    if (QLineEdit *edit = cboClassCode->lineEdit())
        edit->selectAll();
}

void frmLoadClass::OpenWithEnter()
{
    if (cmdOkay->isVisible() && cmdOkay->isEnabled())
        cmdOkay_Click();
    else if (p3dSample->isVisible() && cmdSampleOpen->isEnabled())
        cmdSampleOpen_Click();
}

// The panel without the signs of an opening: caption, progress, labels, warning and prompt.
void frmLoadClass::RestingState()
{
    p3dOpenClass->SetCaption(QStringLiteral(" OPEN a CLASS"));
    picProgress1->reset();
    picProgress1->hide();
    lblLoading->SetCaption(QString());
    lblOpenMkSet->SetCaption(QString());
    lblLoading->hide();
    lblOpenMkSet->hide();
    p3dSample->hide();
    p3dWarning->hide();
    imgPelluxLogo->show();
    cboClassCode->show();
    imgOpen->hide();
    pnlPassword->hide();
}

} // namespace QZ07_98
