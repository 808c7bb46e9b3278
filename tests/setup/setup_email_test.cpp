// The setup window's e-mail page: the checks of its four boxes, the authentication choice, and
// saving: the host to the installation-wide file, address and account to the teacher's file,
// the password only to the secret store; the class e-mail then goes out with these settings.
#include "setup_support.h"
#include "smtp_server.h"

#include "core/class_tables.h"
#include "core/program_config.h"
#include "core/user_config.h"
#include "platform/mail.h"
#include "platform/msgbox.h"

using namespace QZ07_98;

namespace {

class SetupEmailTest : public SetupFixture {
protected:
    // Clears the trusted mail certificates that the mail test sets, then runs the base teardown.
    void TearDown() override
    {
        vb::seeRelease();
        vb::SetMailTrustedCertificates(QString());
        SetupFixture::TearDown();
    }
};

TEST_F(SetupEmailTest, EachBoxIsTrimmedAndChecked)
{
    // The values index the boxes array in the same order.
    enum Box { Host, Address, Account, Password };
    struct Case {
        Box box;
        const char *typed;
        const char *kept;  // the box's text afterwards
        const char *title; // the box shown, if any
    };
    // Hosts and addresses are trimmed; an '@' in the host raises SMTP ERROR but keeps the text. An
    // address with a display name is taken, while two addresses or a quoted name are refused. The
    // password may hold the symbols shown but no space or '*'.
    const Case cases[] = {
        {Host, "  mail.example.com  ", "mail.example.com", nullptr},
        {Host, "mail@example.com", "mail@example.com", "SMTP ERROR"},
        {Host, "mail,example.com", "mail,example.com", "INPUT ERROR"},
        {Address, " Pat Teacher <pat@example.com> ", "Pat Teacher <pat@example.com>", nullptr},
        {Address, "pat@example.com, lee@example.com", "pat@example.com, lee@example.com", "INPUT ERROR"},
        {Address, "\"Pat\" <pat@example.com>", "\"Pat\" <pat@example.com>", "INPUT ERROR"},
        {Account, "pteacher,1", "pteacher,1", "INPUT ERROR"},
        {Password, "Ab9!@#$%&_~", "Ab9!@#$%&_~", nullptr},
        {Password, "pass word", "pass word", "INPUT ERROR"},
        {Password, "pass*", "pass*", "INPUT ERROR"},
    };
    frmSetUp &f = openSetup(9);
    vb::TextBox *const boxes[] = {f.txtSMTP, f.txtMyEmailAddr, f.txtESMTPAccount, f.txtESMTP_Password};
    for (const Case &c : cases) {
        // Each case starts with no shown boxes, so its title list is compared exactly.
        vb::BoxScript::ClearShown();
        // An answer is queued only when a box is expected.
        if (c.title)
            answerBoxes({vb::vbOK});
        vb::TextBox *box = boxes[c.box];
        typeAndLeave(box, QString::fromUtf8(c.typed));
        EXPECT_EQ(box->Text(), QString::fromUtf8(c.kept)) << c.typed;
        EXPECT_EQ(shownBoxTitles(), c.title ? QStringList{QString::fromLatin1(c.title)} : QStringList()) << c.typed;
        // A refused text keeps the focus in its box.
        EXPECT_EQ(box->hasFocus(), c.title && QString::fromLatin1(c.title) == "INPUT ERROR") << c.typed;
        // The teacher corrects a refused text before going on.
        if (box->hasFocus())
            box->SetText(QString());
    }

    // The '@' warning comes each time the host box is left.
    vb::BoxScript::ClearShown();
    // Two answers, because the warning comes once for each exit.
    answerBoxes({vb::vbOK, vb::vbOK});
    typeAndLeave(f.txtSMTP, QStringLiteral("a@b"));
    // Entering and leaving again without typing raises the second warning.
    ui::Enter(f.txtSMTP);
    ui::Leave(f.txtSMTP);
    EXPECT_EQ(shownBoxTitles(), QStringList({QStringLiteral("SMTP ERROR"), QStringLiteral("SMTP ERROR")}));

    // A double click on "Password:" shows the password, a second one hides it again.
    EXPECT_EQ(f.txtESMTP_Password->echoMode(), QLineEdit::Password);
    ui::DblClick(f.lblESMTP_PW);
    EXPECT_EQ(f.txtESMTP_Password->echoMode(), QLineEdit::Normal);
    ui::DblClick(f.lblESMTP_PW);
    EXPECT_EQ(f.txtESMTP_Password->echoMode(), QLineEdit::Password);
}

TEST_F(SetupEmailTest, AnAuthenticationTypeOutOfRangeShowsNotUsedAndSavesZero)
{
    openClass();
    // Auth type 7 is outside the options, so the window selects option 0.
    EsmtpAuthType = 7;
    frmSetUp &f = openSetup(9);
    EXPECT_TRUE(f.optESMTP(0)->Value());
    ui::Click(f.cmdPrefSave);
    // Setting 7 again means the reload below can show only what the file holds.
    EsmtpAuthType = 7;
    LoadUserConfig();
    EXPECT_EQ(EsmtpAuthType, 0);
}

TEST_F(SetupEmailTest, SavedSettingsGoToTheirFilesAndTheSecretStoreAndTheClassMailUsesThem)
{
    SmtpServerOptions options;
    options.tls = true;
    options.user = QStringLiteral("pteacher");
    options.password = QStringLiteral("Secret9!");
    // A local SMTP server with TLS that requires the account and password set below.
    SmtpTestServer server(dataPath(QStringLiteral("smtp")), options);
    // A port of zero or less would mean the server did not start.
    ASSERT_GT(server.port(), 0);
    vb::SetMailTrustedCertificates(server.certificate());
    openClass();

    frmSetUp &f = openSetup(9);
    // The leading space is trimmed, so the stored host equals the server's address.
    typeAndLeave(f.txtSMTP, QStringLiteral(" ") + server.address());
    typeAndLeave(f.txtMyEmailAddr, QStringLiteral("pat@example.com"));
    // The later send shows this choice as a single LOGIN exchange.
    ui::Click(f.optESMTP(2));
    typeAndLeave(f.txtESMTPAccount, QStringLiteral("pteacher"));
    typeAndLeave(f.txtESMTP_Password, QStringLiteral("Secret9!"));
    ui::Click(f.cmdPrefSave);
    EXPECT_FALSE(f.isVisible());

    // The host may be only in the installation-wide file, the address and account only in the
    // teacher's file, and the password in neither.
    const QByteArray program = readBytes(programFolder() + QStringLiteral("/VORQ9PRG.CFG"));
    const QByteArray user = readBytes(dataPath(QStringLiteral("VORQ9USR.CFG")));
    EXPECT_TRUE(program.contains(server.address().toLatin1()));
    EXPECT_FALSE(user.contains(server.address().toLatin1()));
    EXPECT_TRUE(user.contains("pat@example.com"));
    EXPECT_TRUE(user.contains("pteacher"));
    EXPECT_FALSE(user.contains("Secret9!"));
    EXPECT_FALSE(program.contains("Secret9!"));
    // The secret store holds exactly one value, the password.
    EXPECT_EQ(secrets.values(), QStringList{QStringLiteral("Secret9!")});

    // The settings as the program reads them at its next start.
    SmtpHost.clear();
    ReturnEmailAddress.clear();
    EsmtpAccount.clear();
    EsmtpPassword.clear();
    LoadProgramConfig();
    LoadUserConfig();
    EXPECT_EQ(EsmtpPassword, "Secret9!");

    // Student 1's address is the only recipient the server should see; the editor is opened with
    // the mode and screen values it reads.
    StudentEmails[1] = QStringLiteral("student@home.example");
    ClassEditMode = 6;
    ScreenCode = 10;
    vb::Form *editor = LoadWindowNamed(QStringLiteral("frmCLEdit"));
    ASSERT_NE(editor, nullptr);
    editor->Show();
    ui::Settle();
    ui::Click(editor, QStringLiteral("chkEmailKid"));
    ui::Get<vb::SpellText>(editor, QStringLiteral("txtEMailSubject"))->SetText(QStringLiteral("Trip"));
    ui::Get<vb::SpellText>(editor, QStringLiteral("txtEmailMessage"))->SetText(QStringLiteral("Friday."));
    answerBoxes({vb::vbOK});
    ui::Click(editor, QStringLiteral("cmdEMail"));
    EXPECT_TRUE(shownBoxTexts().last().startsWith(QStringLiteral("Done!"))) << shownBoxTexts().last().toStdString();
    // Option 2 made the client authenticate with LOGIN.
    EXPECT_EQ(server.authCommands(), QStringList{QStringLiteral("LOGIN")});
    const auto received = server.messages();
    ASSERT_EQ(received.size(), 1);
    // The sender is the return address saved on the e-mail page.
    EXPECT_EQ(received[0].mailFrom, "pat@example.com");
    EXPECT_EQ(received[0].rcptTos, QStringList{QStringLiteral("student@home.example")});
}

} // namespace
