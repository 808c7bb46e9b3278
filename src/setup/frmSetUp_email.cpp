// The setup window's e-mail page: the SMTP server, the teacher's own address and the ESMTP
// authentication with its account and password. The password goes to the secret store on Save.
#include "setup/frmSetUp.h"
#include "setup/setup_controls.h"

#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/stored_passwords.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

namespace QZ07_98 {

namespace {

// These are the captions of the four authentication options. Each index is the EsmtpAuthType value
// that Email_Setup selects and StoreEmailPage saves.
const char *const kAuthCaptions[4] = {"Not Used", "Plain", "Login", "CRAM-MD5"};

} // namespace

// Builds the page and wires the focus-leaving checks. The help text of lblEmailHelp1 and the
// stored ESMTP values come from Email_Setup, and the host and address come from LoadEmailBoxes.
void frmSetUp::BuildEmailPage(vb::Panel3D *page)
{
    lblEmailHelp1 = NoteLabel(page, QStringLiteral("lblEmailHelp1"), QString(), 240, 480, 8655, 2055);
    // The label keeps a box frame until Email_Setup fills its text and removes the frame.
    lblEmailHelp1->setFrameShape(QFrame::Box);
    lblSMTP = vb::NewLabel(page, QStringLiteral("lblSMTP"), QStringLiteral("SMTP Host Name:"), 240, 2700, 2400, 285);
    txtSMTP = EntryBox(page, QStringLiteral("txtSMTP"), 2700, 2655, 4455);
    lblEmailHelp2 = NoteLabel(
        page, QStringLiteral("lblEmailHelp2"),
        QStringLiteral("As well, you must enter your email address here and the addresses of students and/or their "
                       "parents on the lines provided in the Class List form. This address will appear in the "
                       "From line of the emails and will be used if you check CC (carbon copy) to send a copy to "
                       "yourself:"),
        240, 3195, 8655, 900);
    lblMyEmailAddr = vb::NewLabel(page, QStringLiteral("lblMyEmailAddr"), QStringLiteral("Your Email Address:"), 240,
                                  4215, 2400, 285);
    txtMyEmailAddr = EntryBox(page, QStringLiteral("txtMyEmailAddr"), 2700, 4170, 4455);
    lblEmailFormats = NoteLabel(
        page, QStringLiteral("lblEmailFormats"),
        QStringLiteral("You may use the following formats:\n"
                       "To display your full email address use: pat@example.com   or   <pat@example.com>\n"
                       "To display your name, without the address use:  Pat Teacher <pat@example.com>"),
        240, 4680, 8655, 855);

    fraESMTP = new vb::Frame(page, QStringLiteral("fraESMTP"), QStringLiteral(" SMTP Authentication / ESMTP Server "));
    vb::Move(fraESMTP, 240, 5700, 8655, 2295);
    lblESMTPType = vb::NewLabel(fraESMTP, QStringLiteral("lblESMTPType"), QStringLiteral("Type:"), 240, 435, 1200, 285);
    // The four options sit in one row, 1500 apart: option 2 starts at 2460 + 2 * 1500 = 5460.
    for (int k = 0; k <= 3; ++k) {
        auto *option = optESMTP.Add(k, new vb::OptionButton(fraESMTP, QString(), QString::fromLatin1(kAuthCaptions[k])));
        vb::Move(option, 2460 + k * 1500, 405, 1440, 315);
    }
    lblESMTPAccount = vb::NewLabel(fraESMTP, QStringLiteral("lblESMTPAccount"), QStringLiteral("User/Account Name:"),
                                   240, 1020, 2160, 285);
    txtESMTPAccount = EntryBox(fraESMTP, QStringLiteral("txtESMTPAccount"), 2460, 975, 4455);
    lblESMTP_PW = vb::NewLabel(fraESMTP, QStringLiteral("lblESMTP_PW"), QStringLiteral("Password:"), 240, 1605, 2160,
                               285);
    lblESMTP_PW->setToolTip(QStringLiteral("Double-click to show or hide the password"));
    txtESMTP_Password = EntryBox(fraESMTP, QStringLiteral("txtESMTP_Password"), 2460, 1560, 4455);
    // The password starts masked; double-clicking its label toggles the mask.
    txtESMTP_Password->SetPasswordChar(QStringLiteral("*"));

    connect(vb::On(txtSMTP), &vb::ControlEvents::LostFocus, this, &frmSetUp::txtSMTP_LostFocus);
    connect(vb::On(txtMyEmailAddr), &vb::ControlEvents::LostFocus, this, &frmSetUp::txtMyEmailAddr_LostFocus);
    connect(vb::On(txtESMTPAccount), &vb::ControlEvents::LostFocus, this, &frmSetUp::txtESMTPAccount_LostFocus);
    connect(vb::On(txtESMTP_Password), &vb::ControlEvents::LostFocus, this,
            &frmSetUp::txtESMTP_Password_LostFocus);
    connect(vb::On(lblESMTP_PW), &vb::ControlEvents::DblClick, this, &frmSetUp::lblESMTP_PW_DblClick);
}

void frmSetUp::Email_Setup()
{
    // A stored type outside 0 to 3 is reset to 0, 'Not Used', in the setting itself before it
    // indexes optESMTP. optESMTP only has options 0 to 3.
    if (EsmtpAuthType < 0 || EsmtpAuthType > 3)
        EsmtpAuthType = 0;
    optESMTP(EsmtpAuthType)->SetValue(true);
    txtESMTPAccount->SetText(EsmtpAccount);
    // The stored password is put into the box as it is; only its display is masked.
    txtESMTP_Password->SetText(EsmtpPassword);
    lblEmailHelp1->SetCaption(
        QStringLiteral("You may use Tessolin to send email messages to parents and/or students in the Class List "
                       "(click on Send Email) as well as text based reports in the Student and Combined Reports "
                       "sections. You must be on-line when you use these routines.") +
        QStringLiteral("\n\n") +
        QStringLiteral("Email is sent by connecting directly to your email server rather than using a program such "
                       "as Outlook. In order to do this, you must enter the name (or IP address) of that server - "
                       "your SMTP Host - in the space below.") +
        QStringLiteral(" Look for the name of your server in the Accounts > Servers section of your email "
                       "software."));
    lblEmailHelp1->setFrameShape(QFrame::NoFrame);
}

void frmSetUp::LoadEmailBoxes()
{
    txtSMTP->SetText(SmtpHost);
    txtMyEmailAddr->SetText(ReturnEmailAddress);
}

// Shared by the host, address and account boxes. Trimming happens first so that the check sees the
// text that will be saved. ValidateTextLine reports through the global ReplyCode, where a nonzero
// value means refused. On refusal the focus returns to the box and the result is false.
bool frmSetUp::CheckEmailLine(vb::TextBox *box)
{
    QString text = vb::Trim(box->Text());
    // The text is written back only when trimming changed it.
    if (text != box->Text())
        box->SetText(text);
    ValidateTextLine(text, 0, 0, QString(), 0);
    if (ReplyCode != 0) {
        vb::SetFocus(box);
        return false;
    }
    return true;
}

void frmSetUp::txtSMTP_LostFocus()
{
    // A refused host stops here, so the @ warning only follows an accepted line.
    if (!CheckEmailLine(txtSMTP))
        return;
    // An @ in the host name only brings a warning; the text stays and the focus moves on.
    if (txtSMTP->Text().contains(u'@'))
        vb::MsgBox(QStringLiteral("Warning! The 'at' symbol (@) is not usually part of this address."),
                   vb::vbExclamation, QStringLiteral("SMTP ERROR"));
}

void frmSetUp::txtMyEmailAddr_LostFocus() { CheckEmailLine(txtMyEmailAddr); }

void frmSetUp::txtESMTPAccount_LostFocus() { CheckEmailLine(txtESMTPAccount); }

// The password is checked against PasswordCharacters, not with the line check used by the other
// boxes. A nonzero ReplyCode puts the focus back in the box.
void frmSetUp::txtESMTP_Password_LostFocus()
{
    QString text = vb::Trim(txtESMTP_Password->Text());
    if (text != txtESMTP_Password->Text())
        txtESMTP_Password->SetText(text);
    ValidateChars(text, PasswordCharacters, 2);
    if (ReplyCode != 0)
        vb::SetFocus(txtESMTP_Password);
}

void frmSetUp::lblESMTP_PW_DblClick()
{
    // The mask state is read from the line edit's echo mode, so each double-click switches between
    // the '*' mask and plain text.
    const bool masked = txtESMTP_Password->echoMode() != QLineEdit::Normal;
    txtESMTP_Password->SetPasswordChar(masked ? QString() : QStringLiteral("*"));
}

void frmSetUp::StoreEmailPage()
{
    SmtpHost = txtSMTP->Text();
    ReturnEmailAddress = txtMyEmailAddr->Text();
    // EsmtpAuthType starts at 0, so with no option checked the page saves 'Not Used'. The first
    // checked option in index order wins.
    EsmtpAuthType = 0;
    for (int k = 0; k <= 3; ++k) {
        if (optESMTP(k)->Value()) {
            EsmtpAuthType = int16_t(k);
            break;
        }
    }
    EsmtpAccount = txtESMTPAccount->Text();
    // The password saved here is the one the teacher keeps; the report tabs follow this choice.
    KeepMailPassword(txtESMTP_Password->Text(), true);
}

} // namespace QZ07_98
