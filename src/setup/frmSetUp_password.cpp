// The setup window's password page: the current password is asked for first when one is set;
// the new password is stored and the teacher's configuration written at once, whatever the
// window's Save or Cancel do afterwards. A third wrong current password ends the program.
#include "setup/frmSetUp.h"

#include "core/dates.h"
#include "core/open_class_changes.h"
#include "core/shared_values.h"
#include "core/stored_passwords.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/window_codes.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

namespace QZ07_98 {

namespace {

// Caps each of the three boxes, so no typed password can be longer than the 12 characters the
// instructions name.
constexpr int MaxPasswordLength = 12;

// Only the top varies between boxes. Because gaining the focus selects the whole text, typing into
// a box that was returned to after a refusal replaces the old entry instead of adding to it.
vb::TextBox *PasswordBox(QWidget *page, const QString &name, int top)
{
    auto *box = new vb::TextBox(page, name);
    vb::Move(box, 5040, top, 2655, 375);
    box->SetMaxLength(MaxPasswordLength);
    box->SetPasswordChar(QStringLiteral("*"));
    vb::EnterMovesToNextField(box);
    QObject::connect(vb::On(box), &vb::ControlEvents::GotFocus, box, [box] { box->selectAll(); });
    return box;
}

} // namespace

// Lays out the page in fixed positions, with the same left edge and width for every box. The
// current-password label and box sit at nearly the same top as the first new-password pair, so the
// two pairs overlap. For that reason PreparePasswordPage and ShowNewPasswordBoxes show only one
// pair at a time.
void frmSetUp::BuildPasswordPage(vb::Panel3D *page)
{
    lblPWInstr = vb::NewLabel(page, QStringLiteral("lblPWInstr"), QString(), 480, 720, 8175, 1335);
    lblPWInstr->setWordWrap(true);
    lblPWInstr->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblCurrPW = vb::NewLabel(page, QStringLiteral("lblCurrPW"), QStringLiteral("Please enter your current password:"),
                             480, 2385, 4440, 285);
    txtCurrPW = PasswordBox(page, QStringLiteral("txtCurrPW"), 2340);
    // This label and the box below share the position of lblCurrPW and txtCurrPW.
    lblNewPW1 = vb::NewLabel(page, QStringLiteral("lblNewPW1"),
                             QStringLiteral("Enter a new password or leave blank:"), 480, 2385, 4440, 285);
    txtNewPW1 = PasswordBox(page, QStringLiteral("txtNewPW1"), 2340);
    lblNewPW2 = vb::NewLabel(page, QStringLiteral("lblNewPW2"),
                             QStringLiteral("Please enter again to confirm the change:"), 480, 2925, 4440, 285);
    txtNewPW2 = PasswordBox(page, QStringLiteral("txtNewPW2"), 2880);
    chkPWShow = new vb::CheckBox(page, QStringLiteral("chkPWShow"), QStringLiteral("Show as plain text"));
    vb::Move(chkPWShow, 5040, 3420, 2655, 315);
    cmdNewPW = vb::NewButton(page, QStringLiteral("cmdNewPW"), QStringLiteral("Update Password"), 5040, 3960,
                             2655, 450);

    connect(vb::On(txtCurrPW), &vb::ControlEvents::LostFocus, this, &frmSetUp::txtCurrPW_LostFocus);
    // Both new-password boxes share one handler, which is told which box lost the focus.
    connect(vb::On(txtNewPW1), &vb::ControlEvents::LostFocus, this, [this] { txtNewPW_LostFocus(txtNewPW1); });
    connect(vb::On(txtNewPW2), &vb::ControlEvents::LostFocus, this, [this] { txtNewPW_LostFocus(txtNewPW2); });
    connect(chkPWShow, &vb::CheckBox::Click, this, &frmSetUp::chkPWShow_Click);
    connect(cmdNewPW, &vb::CommandButton::Click, this, &frmSetUp::cmdNewPW_Click);
}

void frmSetUp::LoadPasswordInstructions()
{
    lblPWInstr->SetCaption(
        QStringLiteral("To enter a new password, type it in each of the text boxes below and click on [Update "
                       "Password]. Passwords may be 3 to 12 characters in length.") +
        QStringLiteral("\n\n") +
        QStringLiteral("To remove password protection, leave both lines empty and click on [Update Password]."));
}

// Runs each time the page is shown. It empties all three boxes so that nothing typed on an earlier
// visit remains. With no stored password the current-password step is skipped; otherwise only the
// current-password pair is shown until that password is accepted.
void frmSetUp::PreparePasswordPage()
{
    txtNewPW1->SetText(QString());
    txtNewPW2->SetText(QString());
    txtCurrPW->SetText(QString());
    vb::SetTop(lblPWInstr, 720);
    if (PasswordStored.isEmpty()) {
        ShowNewPasswordBoxes();
        return;
    }
    for (QWidget *w : std::initializer_list<QWidget *>{lblPWInstr, lblNewPW1, lblNewPW2, txtNewPW1, txtNewPW2,
                                                       cmdNewPW, chkPWShow})
        w->hide();
    lblCurrPW->show();
    txtCurrPW->show();
}

// The current-password pair is hidden first because it occupies the place of the first new pair.
void frmSetUp::ShowNewPasswordBoxes()
{
    lblCurrPW->hide();
    txtCurrPW->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{lblPWInstr, cmdNewPW, lblNewPW1, lblNewPW2, txtNewPW1,
                                                       txtNewPW2, chkPWShow})
        w->show();
}

void frmSetUp::txtCurrPW_LostFocus()
{
    // The focus also leaves the box when the page or the window goes; only a typed password on
    // view is checked, and once.
    if (m_checkingPassword || !txtCurrPW->isVisible() || !isVisible())
        return;
    // Message boxes and SetFocus calls below move the focus and can run this handler again. The
    // flag turns those calls away, and Done clears it on every return path.
    m_checkingPassword = true;
    struct Done {
        bool &flag;
        ~Done() { flag = false; }
    } done{m_checkingPassword};

    WorkText = vb::Trim(txtCurrPW->Text());
    // An empty box is neither checked nor counted as a try.
    if (WorkText.isEmpty())
        return;
    // A nonzero ReplyCode means the characters were refused. The box keeps its text and the focus,
    // and no try is counted.
    ValidateChars(WorkText, PasswordCharacters, 2);
    if (ReplyCode != 0) {
        WorkText.clear();
        vb::SetFocus(txtCurrPW);
        return;
    }
    const bool right = PasswordMatchesStored(WorkText);
    // WorkText is cleared right after each use so that the typed password does not stay in the
    // shared value.
    WorkText.clear();
    if (right) {
        ShowNewPasswordBoxes();
        vb::SetFocus(txtNewPW1);
        return;
    }
    txtCurrPW->SetText(QString());
    // `third` is judged before the count goes up. For example, failures with PasswordTries at 0
    // and 1 say "try again". A failure with PasswordTries at 2 says "third", raises the count to 3
    // and ends the program.
    const bool third = PasswordTries >= 2;
    ++PasswordTries;
    vb::MsgBox(QStringLiteral("Sorry, The password you have entered is incorrect") + QStringLiteral("\n") +
                   (third ? QStringLiteral("This is your third unsuccessful try to enter the password. ") +
                                ProductName + QStringLiteral(" will now end.")
                          : QStringLiteral("Please try again!")),
               vb::vbCritical, QStringLiteral("Password Error"));
    if (PasswordTries > 2) {
        // The program ends, but what the open class holds unsaved is written first; the setup
        // window's own edits are dropped, as by Cancel.
        SetDateFormatPatterns(TwoDigitYear);
        SaveOpenClassChanges();
        vb::EndProgram();
        return;
    }
    vb::SetFocus(txtCurrPW);
}

// Checks a trimmed, uppercased copy only, and the box text is left as typed. Matching and length
// are checked only by the Update button.
void frmSetUp::txtNewPW_LostFocus(vb::TextBox *box)
{
    if (!box->isVisible() || !isVisible())
        return;
    QString typed = vb::UCase(vb::Trim(box->Text()));
    ValidateChars(typed, PasswordCharacters, 2);
    if (ReplyCode != 0)
        vb::SetFocus(box);
}

// Only the two new-password boxes change mask; the current-password box always stays masked.
void frmSetUp::chkPWShow_Click()
{
    const QString mask = chkPWShow->Value() == vb::vbChecked ? QString() : QStringLiteral("*");
    txtNewPW1->SetPasswordChar(mask);
    txtNewPW2->SetPasswordChar(mask);
}

void frmSetUp::cmdNewPW_Click()
{
    // Both texts are compared trimmed and uppercased, so "abc " and "ABC" count as the same
    // password.
    const QString first = vb::UCase(vb::Trim(txtNewPW1->Text()));
    const QString second = vb::UCase(vb::Trim(txtNewPW2->Text()));
    // A box whose characters were refused when it was left is not taken.
    for (vb::TextBox *box : {txtNewPW1, txtNewPW2}) {
        QString typed = vb::UCase(vb::Trim(box->Text()));
        ValidateChars(typed, PasswordCharacters, 0);
        if (ReplyCode != 0) {
            vb::SetFocus(box);
            return;
        }
    }
    if (first != second) {
        vb::MsgBox(QStringLiteral("The passwords do not match.\n\nPlease try again."), vb::vbCritical,
                   QStringLiteral("Password Match Error"));
        return;
    }
    // The length rule looks at the raw text of the first box. An empty box passes, which removes
    // protection, while "ab" is refused.
    if (!txtNewPW1->Text().isEmpty() && txtNewPW1->Text().size() < 3) {
        vb::MsgBox(QStringLiteral("A password must be at least three characters long.\n\nPlease try again."),
                   vb::vbCritical, QStringLiteral("Password Length Error"));
        return;
    }
    // Blanks alone are no password: encoded untrimmed they would become one that cannot be typed.
    WorkText = vb::Trim(txtNewPW1->Text());
    // EncodeNewPassword works from WorkText. Its results, NewPasswordEncoded and
    // NewPasswordCheckNumber, become the stored values just below.
    EncodeNewPassword();
    WorkText.clear();
    PasswordStored = NewPasswordEncoded;
    PasswordCheckNumber = NewPasswordCheckNumber;
    // Written here rather than on the window's Save, which is why the message says Cancel cannot
    // undo it.
    SaveUserConfig();
    vb::MsgBox((PasswordStored.isEmpty() ? QStringLiteral("Password protection for your files has been removed.")
                                         : QStringLiteral("Your new password has been saved.")) +
                   QStringLiteral("\n\nNote: Clicking on [Cancel] will not 'Undo' this change."),
               vb::vbInformation, ProductName + QStringLiteral(" Password"));
    txtNewPW1->SetText(QString());
    txtNewPW2->SetText(QString());
    // The window goes on at the calculation page.
    SetupPage = 0;
    ShowSetupPage();
}

} // namespace QZ07_98
