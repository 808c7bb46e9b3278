// The class list editor's e-mail panel: choosing recipients, the checks before sending, and
// sending runs against the local SMTP test server.
#include "class_editor_support.h"
#include "smtp_server.h"

#include "core/stored_passwords.h"
#include "platform/mail.h"

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTimer>

using namespace QZ07_98;

namespace {

// Class 8C in list order: 1 Adams Emma (F), 2 Brown Alice (F), 3 Chen David (M), 4 Dubois Félix
// (M), 5 Evans Grace (F).
enum Student { Brown = 1, Chen = 2, Adams = 3, Dubois = 4, Evans = 5 };

// Clicks the check box of a row, as the teacher does.
void ClickRowBox(vb::ListBox *list, int row)
{
    // The option is built as the list's item view builds it, so the style returns the same check
    // box rectangle the list draws; clicking its centre toggles the row as a mouse click would.
    QStyleOptionViewItem option;
    option.initFrom(list->viewport());
    option.rect = list->visualItemRect(list->item(row));
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = list->item(row)->text();
    const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
    // The rectangle is in viewport coordinates, so it is mapped to the list before the click.
    ui::ClickAt(list, list->viewport()->mapTo(list, box.center()));
}

// The e-mail list's check marks are read through Selected, giving the 0-based rows that are
// checked.
QList<int> CheckedRows(const vb::ListBox *list)
{
    QList<int> rows;
    for (int r = 0; r < list->ListCount(); ++r) {
        if (list->Selected(r))
            rows << r;
    }
    return rows;
}

} // namespace

class ClassEmailTest : public ClassEditorTest {
protected:
    // Every test starts with no log-in, no account or password and no copy to the sender. A host
    // is set, but tests that send replace it with the test server's address.
    void SetUp() override
    {
        ClassEditorTest::SetUp();
        SmtpHost = QStringLiteral("127.0.0.1:1");
        ReturnEmailAddress = QStringLiteral("lee@school.example");
        EsmtpAuthType = 0;
        EsmtpAccount.clear();
        EsmtpPassword.clear();
        EmailReportCc = 0;
    }
    void TearDown() override
    {
        // The trusted certificates are reset so that a certificate one test trusts does not carry
        // into the next.
        vb::seeRelease();
        vb::SetMailTrustedCertificates(QString());
        ClassEditorTest::TearDown();
    }

    // Class 8C with Adams's parent, Brown and Chen (both) having addresses, no one else.
    void openClassWithAddresses()
    {
        // The arrays are indexed by record, not by list row: record 3 is first in the list. Record
        // 3 has only a parent address, and records 4 and 5, the last two rows, have none of either
        // kind.
        openFixtureClass();
        StudentEmails[Brown] = QStringLiteral("alice@home.example");
        ParentEmails[Brown] = QStringLiteral("Brown Family <browns@home.example>");
        StudentEmails[Chen] = QStringLiteral("david@home.example");
        ParentEmails[Chen] = QStringLiteral("chens@home.example");
        ParentEmails[Adams] = QStringLiteral("adams@home.example");
    }

    // Page 6 is the e-mail page.
    static frmCLEdit &openEmailPanel()
    {
        frmCLEdit &f = openEditor(6);
        EXPECT_TRUE(f.pnlClass(6)->isVisible());
        return f;
    }
    // Checking a kind box checks every row that has an address of a chosen kind.
    static void checkBoth(frmCLEdit &f)
    {
        ui::Click(f.chkEmailKid);
        ui::Click(f.chkEMailParent);
    }
    static void write(frmCLEdit &f, const QString &subject, const QString &message)
    {
        f.txtEMailSubject->SetText(subject);
        f.txtEmailMessage->SetText(message);
    }
    // The e-mail panel of class 8C ready to send "Trip" to students and parents through the server.
    frmCLEdit &readyToSend(const SmtpTestServer &server)
    {
        SmtpHost = server.address();
        openClassWithAddresses();
        frmCLEdit &f = openEmailPanel();
        checkBoth(f);
        write(f, QStringLiteral("Trip"), QStringLiteral("Friday."));
        return f;
    }
};

TEST_F(ClassEmailTest, BothKindsSendOneMessagePerAddressAndOneCopy)
{
    SmtpTestServer server(dataPath(QStringLiteral("smtp")));
    ASSERT_GT(server.port(), 0);
    SmtpHost = server.address();
    // Asks for one copy to the return address; the copy box on the page shows it checked.
    EmailReportCc = 1;
    openClassWithAddresses();
    frmCLEdit &f = openEmailPanel();
    EXPECT_TRUE(f.cmdClass(6)->isEnabled());
    EXPECT_EQ(f.chkCL_BCC->Value(), vb::vbChecked);
    // The password box shows only for an ESMTP log-in type, and SetUp chose none.
    EXPECT_FALSE(f.txtESMTP_Password->isVisible());
    EXPECT_EQ(lines(f.lstEmail), lines(f.lstClassList));
    EXPECT_TRUE(CheckedRows(f.lstEmail).isEmpty()) << "nothing is chosen before a kind is";

    // Rows 0 to 2 are checked because they have an address of at least one kind; rows 3 and 4 have
    // none.
    checkBoth(f);
    ASSERT_EQ(CheckedRows(f.lstEmail), QList<int>({0, 1, 2}));
    // Pasted line breaks and control characters become blanks: a header is one line of text.
    write(f, QStringLiteral("Field\x01trip\r\nFriday"), QStringLiteral("Dear family,\n\nThe trip is on Friday.\n"));
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdEMail);

    ASSERT_EQ(lastBoxTitle(), QStringLiteral("EMAIL MESSAGE"));
    // Five addresses: row 0's parent, then student and parent of rows 1 and 2. Row 0's missing
    // student address is listed in the summary rather than counted.
    EXPECT_EQ(lastBoxText(),
              QStringLiteral("Done! The message has been sent to 5 recipients. The SMTP connection is closed, however, "
                             "you are still connected to the Internet.\n\nMessages to the following recipients could "
                             "not be sent because there is no email address available.\n     Adams, Emma (Student)\n"));
    EXPECT_EQ(ui::Caption(f.lblEmailAction), QStringLiteral("Ready"));
    EXPECT_TRUE(f.cmdEMail->isEnabled());
    EXPECT_TRUE(f.cmdFinish->isEnabled());

    const auto received = server.messages();
    ASSERT_EQ(received.size(), 5);
    // Messages go in list order, with the student's address before the parent's.
    const QStringList expected = {"adams@home.example", "alice@home.example", "browns@home.example",
                                  "david@home.example", "chens@home.example"};
    // Exactly one message also carries the return address. The skipped student address of row 0
    // does not take it, so it goes with the first message handed over.
    int copies = 0;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const auto &m = received[i];
        EXPECT_EQ(m.rcptTos.first(), expected[i]);
        copies += m.rcptTos.contains(QStringLiteral("lee@school.example")) ? 1 : 0;
        EXPECT_EQ(m.mailFrom, QStringLiteral("lee@school.example"));
        // \x01 becomes one blank and the \r\n pair another, so the header reads as three words.
        EXPECT_EQ(m.header(QStringLiteral("Subject")), QStringLiteral("Field trip Friday"));
        EXPECT_EQ(m.text(), QStringLiteral("Dear family,\n\nThe trip is on Friday.\n"));
    }
    EXPECT_EQ(copies, 1);
    EXPECT_TRUE(received[0].rcptTos.contains(QStringLiteral("lee@school.example")))
        << "the copy goes with the first message handed over, not with the skipped one";
    // The To header keeps the display name given in the parent's address field.
    EXPECT_EQ(received[2].header(QStringLiteral("To")), QStringLiteral("Brown Family <browns@home.example>"));
    // All five messages go over one SMTP connection.
    EXPECT_EQ(server.connections(), 1);
}

TEST_F(ClassEmailTest, ARefusedMessageIsReportedOnceAndNotCounted)
{
    SmtpServerOptions options;
    // The server refuses one parent address at RCPT time.
    options.refuse = {QStringLiteral("browns@home.example")};
    SmtpTestServer server(dataPath(QStringLiteral("smtp")), options);
    ASSERT_GT(server.port(), 0);
    frmCLEdit &f = readyToSend(server);
    answerBoxes({vb::vbOK, vb::vbOK});
    ui::Click(f.cmdEMail);

    const QStringList texts = shownBoxTexts();
    ASSERT_EQ(texts.size(), 2);
    // The server's reply is shown as given, starting with its status code, and is at most 80
    // characters long.
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("550 5.1.1"))) << texts[0].toStdString();
    EXPECT_LE(texts[0].size(), 80);
    // The refused address is left out of the count, 5 − 1 = 4, and mentioned once in the summary.
    EXPECT_TRUE(texts[1].startsWith(QStringLiteral("Done! The message has been sent to 4 recipients.")));
    EXPECT_TRUE(texts[1].contains(QStringLiteral("\n\n1 message was refused and has not been sent.\n\n")));
    EXPECT_EQ(server.messages().size(), 4);
}

TEST_F(ClassEmailTest, LoginAndConnectionFailures)
{
    SmtpServerOptions options;
    // A TLS server that wants a test account with a password containing a blank; trusting its
    // certificate lets the handshake succeed.
    options.tls = true;
    options.user = QStringLiteral("lee");
    options.password = QStringLiteral("pa ss");
    SmtpTestServer server(dataPath(QStringLiteral("smtp")), options);
    ASSERT_GT(server.port(), 0);
    vb::SetMailTrustedCertificates(server.certificate());
    SmtpHost = server.address();
    // Log-in type 2 shows the password box with the stored password, masked.
    EsmtpAuthType = 2;
    EsmtpAccount = QStringLiteral("lee");
    EsmtpPassword = QStringLiteral("wrong");
    openClassWithAddresses();
    frmCLEdit &f = openEmailPanel();
    EXPECT_TRUE(f.txtESMTP_Password->isVisible());
    EXPECT_EQ(f.txtESMTP_Password->Text(), QStringLiteral("wrong"));
    EXPECT_EQ(f.txtESMTP_Password->echoMode(), QLineEdit::Password);
    // Only the student kind: rows 1 and 2 have student addresses, so a successful run sends 2.
    ui::Click(f.chkEmailKid);
    write(f, QStringLiteral("Trip"), QStringLiteral("Friday."));

    // A refused login: the server's text, nothing sent, no summary.
    answerBoxes({vb::vbOK});
    // The wrong password gets the server's 535 reply in one box, without the password in the text;
    // no summary follows, and the status keeps the connecting line.
    ui::Click(f.cmdEMail);
    EXPECT_EQ(shownBoxTitles(), QStringList{QStringLiteral("SMTP CONNECTION ERROR")});
    EXPECT_TRUE(lastBoxText().contains(QStringLiteral("535"))) << lastBoxText().toStdString();
    EXPECT_FALSE(lastBoxText().contains(QStringLiteral("wrong")));
    EXPECT_EQ(ui::Caption(f.lblEmailAction), QStringLiteral("Connecting to server ") + server.address());
    EXPECT_TRUE(f.cmdEMail->isEnabled());

    // The password typed into the box (kept as typed, used trimmed) logs in with Login.
    ui::Enter(f.txtESMTP_Password);
    // Entering and leaving the box commits it. The text stays as typed but the stored password is
    // trimmed, so the blanks around it are dropped for the log-in.
    f.txtESMTP_Password->SetText(QStringLiteral(" pa ss "));
    ui::Leave(f.txtESMTP_Password);
    EXPECT_EQ(EsmtpPassword, QStringLiteral("pa ss"));
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdEMail);
    EXPECT_TRUE(lastBoxText().startsWith(QStringLiteral("Done! The message has been sent to 2 recipients.")));
    // One AUTH per run, both LOGIN: the failed run and this one.
    EXPECT_EQ(server.authCommands(), QStringList({QStringLiteral("LOGIN"), QStringLiteral("LOGIN")}));
    EXPECT_EQ(server.messages().size(), 2);

    // No server at all.
    server.stop();
    // With the server stopped, the connection attempt itself fails and the box names the host.
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdEMail);
    EXPECT_EQ(lastBoxTitle(), QStringLiteral("SMTP CONNECTION ERROR"));
    EXPECT_EQ(lastBoxText(), QStringLiteral("Cannot connect to ") + server.address() + u'.');
}

TEST_F(ClassEmailTest, AServerWithoutEncryptionGetsTheMessagesOnlyWhenTheTeacherSaysSo)
{
    const QString question = QStringLiteral("The server offers no encryption: send these messages unencrypted?");
    const QString withLogin =
        question + QStringLiteral("\n\nYour ESMTP account name and password would go to the server unencrypted too.");
    using StartTls = SmtpServerOptions::StartTls;
    struct Case {
        // The case fields give whether the server offers TLS, how it answers STARTTLS, whether a
        // log-in is set, the queued answers, the expected box titles and the messages the server
        // receives.
        const char *name;
        bool tls;
        StartTls startTls;
        bool login;
        std::initializer_list<int> answers;
        QStringList titles; // the boxes shown
        int sent;
    };
    const QStringList asked{QStringLiteral("NO ENCRYPTION"), QStringLiteral("EMAIL MESSAGE")};
    const QStringList refused{QStringLiteral("SMTP CONNECTION ERROR")};
    // Yes to the question sends all five and No sends none; a broken handshake or an untrusted
    // certificate fails without the question being asked.
    const Case cases[] = {
        {"no STARTTLS offered, Yes", false, StartTls::Take, false, {vb::vbYes, vb::vbOK}, asked, 5},
        {"STARTTLS refused, with a log-in, Yes", true, StartTls::Refuse, true, {vb::vbYes, vb::vbOK}, asked, 5},
        {"no STARTTLS offered, No", false, StartTls::Take, false, {vb::vbNo}, {QStringLiteral("NO ENCRYPTION")}, 0},
        // A failed handshake or certificate check is never followed by the question.
        {"certificate not trusted", true, StartTls::Take, false, {vb::vbOK}, refused, 0},
        {"no TLS handshake", true, StartTls::Break, true, {vb::vbOK}, refused, 0},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SmtpServerOptions options;
        options.tls = c.tls;
        options.startTls = c.startTls;
        options.loginInClear = true;
        options.user = QStringLiteral("lee");
        options.password = QStringLiteral("pa ss");
        // Each case gets its own server folder, numbered by n.
        SmtpTestServer server(dataPath(QStringLiteral("smtp") + QString::number(++n)), options);
        ASSERT_GT(server.port(), 0);
        // Only the certificate case trusts an empty certificate file, so the server's certificate
        // cannot be verified.
        if (c.tls && c.startTls == StartTls::Take)
            vb::SetMailTrustedCertificates(dataPath(QStringLiteral("none.pem")));
        writeBytes(dataPath(QStringLiteral("none.pem")), QByteArray());
        // Log-in type 1 when the case logs in; every case sets the same account and password.
        EsmtpAuthType = c.login ? 1 : 0;
        EsmtpAccount = QStringLiteral("lee");
        EsmtpPassword = QStringLiteral("pa ss");
        frmCLEdit &f = readyToSend(server);
        vb::BoxScript::ClearShown();
        answerBoxes(c.answers);
        ui::Click(f.cmdEMail);

        EXPECT_EQ(shownBoxTitles(), c.titles);
        EXPECT_EQ(server.messages().size(), c.sent);
        // One AUTH is expected only when messages went out and a log-in was set.
        EXPECT_EQ(server.authCommands().size(), c.sent > 0 && c.login ? 1 : 0);
        // No box text may contain the password.
        for (const QString &text : shownBoxTexts())
            EXPECT_FALSE(text.contains(QStringLiteral("pa ss")));
        // The question is a Yes/No box with No as the default; with a log-in, its text adds that
        // the account and password would also go unencrypted.
        if (c.titles.first() == QStringLiteral("NO ENCRYPTION")) {
            const vb::ShownBox &box = vb::BoxScript::Shown().first();
            EXPECT_EQ(box.text, c.login ? withLogin : question);
            EXPECT_EQ(box.buttons, int(vb::vbYesNo));
            EXPECT_EQ(box.defaultButton, int(vb::vbDefaultButton2)) << "No is the default";
        }
        if (c.sent == 0) {
            EXPECT_TRUE(ui::Caption(f.lblEmailAction) != QStringLiteral("Ready"));
        } else {
            // STARTTLS is sent once only when the server offers it and then refuses it.
            EXPECT_EQ(server.startTlsCommands(), c.startTls == StartTls::Refuse ? 1 : 0)
                << "after Yes the run asks the server for no encryption";
            // The next run asks again.
            vb::BoxScript::ClearShown();
            // No stops the run before anything is sent, so the server's count stays at the first
            // run's number.
            answerBoxes({vb::vbNo});
            ui::Click(f.cmdEMail);
            EXPECT_EQ(shownBoxTitles(), QStringList{QStringLiteral("NO ENCRYPTION")});
            EXPECT_EQ(ui::Caption(f.lblEmailAction), QStringLiteral("Sending cancelled: nothing was sent."));
            EXPECT_EQ(server.messages().size(), c.sent);
        }
        // Whatever the outcome, the Send button is enabled again when the run ends.
        EXPECT_TRUE(f.cmdEMail->isEnabled());
        closeEditor();
        // Trust is reset after each case because the certificate case changed it.
        vb::SetMailTrustedCertificates(QString());
    }
}

TEST_F(ClassEmailTest, CannotSendWithoutRecipientsTextsOrSettings)
{
    // The head is followed by one line per reason, in the order recipients, subject, text, host.
    const QString head = QStringLiteral("Sorry, your message cannot be sent for the following reason(s).\n\n");
    const QString none = QStringLiteral("   - You have not selected any recipients.\n");
    const QString noSubject = QStringLiteral("   - Your message does not have a subject.\n");
    const QString noText = QStringLiteral("   - There is no message to send.\n");
    const QString noHost = QStringLiteral("   - Missing SMTP Host Name and/or return email address.\n");
    const QString esmtp =
        QStringLiteral("   - An account name (see Setup > Email) and password are needed to use an ESMTP server.");
    struct Case {
        const char *name;
        bool rows;
        const char *subject;
        const char *message;
        const char *host;
        int16_t auth;
        const char *account;
        QString expected;
    };
    // Reasons add up, and a subject of blanks counts as present. For an ESMTP type without an
    // account or password, that one reason replaces all the others: the first ESMTP row has no
    // rows and no subject, yet shows only it.
    const Case cases[] = {
        {"nothing at all", false, "", "", "", 0, "", none + noSubject + noText + noHost},
        {"a subject of blanks passes", false, "   ", "Hi", "smtp.example", 0, "", none},
        {"no subject", true, "", "Hi", "smtp.example", 0, "", noSubject},
        {"no message", true, "Trip", "", "smtp.example", 0, "", noText},
        {"no host", true, "Trip", "Hi", "", 0, "", noHost},
        {"ESMTP reason replaces the others", false, "", "Hi", "smtp.example", 2, "", esmtp},
        {"ESMTP without password", true, "Trip", "Hi", "smtp.example", 1, "lee", esmtp},
    };
    openClassWithAddresses();
    frmCLEdit &f = openEmailPanel();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no row checked, then checks row 1, which has an address.
        f.cmdEMailNone_Click();
        if (c.rows)
            ClickRowBox(f.lstEmail, 1);
        write(f, QString::fromUtf8(c.subject), QString::fromUtf8(c.message));
        SmtpHost = QString::fromUtf8(c.host);
        EsmtpAuthType = c.auth;
        EsmtpAccount = QString::fromUtf8(c.account);
        answerBoxes({vb::vbOK});
        ui::Click(f.cmdEMail);
        EXPECT_EQ(lastBoxTitle(), QStringLiteral("CAN'T SEND EMAIL"));
        EXPECT_EQ(lastBoxText(), head + c.expected);
        // The run stops at the checks, so the status label is left empty.
        EXPECT_TRUE(ui::Caption(f.lblEmailAction).isEmpty()) << "the library was called";
    }
}

TEST_F(ClassEmailTest, ARowWithoutAnAddressCannotBeChecked)
{
    struct Case {
        const char *name;
        bool kids;
        bool parents;
        int student;
        const char *who; // nullptr: the click stands
    };
    // who is the wording expected in the box: the student alone, the parents, or both, with her or
    // his chosen by the student's gender.
    const Case cases[] = {
        {"student without address", true, false, Adams, "Emma Adams"},
        {"parent without address", false, true, Evans, "the parent(s) of Grace Evans"},
        {"both empty, a girl", true, true, Evans, "Grace Evans or her parent(s)"},
        {"both empty, a boy", true, true, Dubois, "Félix Dubois or his parent(s)"},
        {"one of both present", true, true, Adams, nullptr},
        {"no kind chosen", false, false, Dubois, nullptr},
    };
    openClassWithAddresses();
    frmCLEdit &f = openEmailPanel();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        f.chkEmailKid->SetValue(c.kids ? vb::vbChecked : vb::vbUnchecked);
        f.chkEMailParent->SetValue(c.parents ? vb::vbChecked : vb::vbUnchecked);
        f.cmdEMailNone_Click();
        // StudentOrder holds the record at each 1-based list position, so row = position − 1.
        // Record 4 is at position 4, row 3, and record 3 at position 1, row 0.
        int row = 0;
        while (StudentOrder[row + 1] != c.student)
            ++row;
        const qsizetype before = shownBoxTexts().size();
        if (c.who)
            answerBoxes({vb::vbOK});
        // A refused click leaves the row unchecked; one that stands checks it without a box.
        ClickRowBox(f.lstEmail, row);
        if (c.who) {
            EXPECT_EQ(lastBoxTitle(), QStringLiteral("NO EMAIL ADDRESS"));
            EXPECT_EQ(lastBoxText(), QStringLiteral("Sorry! There is no email address available for ") +
                                         QString::fromUtf8(c.who) + u'.');
            EXPECT_FALSE(f.lstEmail->Selected(row));
        } else {
            EXPECT_EQ(shownBoxTexts().size(), before);
            EXPECT_TRUE(f.lstEmail->Selected(row));
        }
    }
    // A kind box re-derives every row; checks made by hand are lost.
    ui::Click(f.cmdEMailNone);
    // Row 3 has no address, but no kind is chosen, so the hand check stands until chkEmailKid
    // re-derives the rows; only rows 1 and 2 have student addresses.
    ClickRowBox(f.lstEmail, 3);
    ASSERT_TRUE(f.lstEmail->Selected(3));
    ui::Click(f.chkEmailKid);
    EXPECT_EQ(CheckedRows(f.lstEmail), QList<int>({1, 2}));
}

TEST_F(ClassEmailTest, PasswordFieldNeverShowsThePasswordInAMessage)
{
    EsmtpAuthType = 1;
    // Log-in type 1 shows the password box over the stored password.
    EsmtpPassword = QStringLiteral("old");
    openClassWithAddresses();
    frmCLEdit &f = openEmailPanel();
    ui::Enter(f.txtESMTP_Password);
    // A comma is refused in the password. The box names the comma in brackets and replaces the
    // other characters with asterisks, so two letters before it give ** and three after it give
    // ***.
    f.txtESMTP_Password->SetText(QStringLiteral("qz,xkw"));
    answerBoxes({vb::vbOK});
    ui::Leave(f.txtESMTP_Password);
    EXPECT_EQ(lastBoxTitle(), QStringLiteral("INPUT ERROR"));
    EXPECT_FALSE(lastBoxText().contains(QStringLiteral("qz")) || lastBoxText().contains(QStringLiteral("xkw")))
        << lastBoxText().toStdString();
    EXPECT_TRUE(lastBoxText().contains(QStringLiteral("** [,] ***")));
    // The refused text is not stored.
    EXPECT_EQ(EsmtpPassword, QStringLiteral("old"));

    // Double-clicking the label toggles between plain and masked text.
    ui::DblClick(f.lblESMTP_Password);
    EXPECT_EQ(f.txtESMTP_Password->echoMode(), QLineEdit::Normal);
    ui::DblClick(f.lblESMTP_Password);
    EXPECT_EQ(f.txtESMTP_Password->echoMode(), QLineEdit::Password);
}

// Sending runs that a server breaks off or that the teacher cancels: the window goes on while the
// server is awaited, and the summary counts only what the server confirmed as sent.
class ClassMailRun : public ClassEmailTest {
protected:
    // Restores the timeouts the other tests use, since a test here shortens them.
    void TearDown() override
    {
        vb::SetMailTimeouts(30, 60);
        ClassEmailTest::TearDown();
    }
    // The progress dialog is found by its object name among the visible top-level windows; the
    // result is nullptr once the dialog is gone.
    static QProgressDialog *progressBox()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QStringLiteral("EmailProgress") && w->isVisible())
                return qobject_cast<QProgressDialog *>(w);
        }
        return nullptr;
    }
};

TEST_F(ClassMailRun, CancelInTheProgressBoxStopsTheRunAndTheSummarySaysWhatWasSent)
{
    SmtpServerOptions options;
    // The server hangs at the RCPT of the second message's address, so the run is still waiting
    // when it is cancelled.
    options.stallAtRecipient = {QStringLiteral("alice@home.example")};
    SmtpTestServer server(dataPath(QStringLiteral("smtp")), options);
    ASSERT_GT(server.port(), 0);
    frmCLEdit &f = readyToSend(server);

    // The teacher waits for the first message and then cancels while the second hangs.
    QString statusWhileStalled;
    // Polls every 100 ms while the run keeps the event loop going. It waits until the server has
    // the first message and the label has moved past row 0, then records the label, checks that
    // Send and Back are disabled, and presses the dialog's button.
    QTimer teacher;
    QObject::connect(&teacher, &QTimer::timeout, [&] {
        // The server takes the first message a moment before the window names the next recipient.
        QProgressDialog *box = progressBox();
        if (!box || server.messages().size() < 1 || box->labelText().contains(QStringLiteral("Adams")))
            return;
        teacher.stop();
        statusWhileStalled = box->labelText();
        EXPECT_FALSE(f.cmdEMail->isEnabled());
        EXPECT_FALSE(f.cmdFinish->isEnabled());
        ui::Click(box->findChild<QPushButton *>());
    });
    teacher.start(100);
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdEMail);

    EXPECT_EQ(statusWhileStalled, QStringLiteral("Sending email to Brown,Alice (Student)"));
    EXPECT_EQ(shownBoxTitles(), QStringList{QStringLiteral("EMAIL MESSAGE")});
    // Sent 1, and the remaining 5 − 1 = 4 are counted as not sent because of the cancel; the
    // missing address is still listed.
    EXPECT_EQ(lastBoxText(),
              QStringLiteral("Sending was cancelled. The message has been sent to 1 recipient. The SMTP connection is "
                             "closed, however, you are still connected to the Internet.\n\n4 messages were not sent "
                             "because sending was cancelled.\n\nMessages to the following recipients could not be "
                             "sent because there is no email address available.\n     Adams, Emma (Student)\n"));
    EXPECT_EQ(progressBox(), nullptr);
    EXPECT_TRUE(f.cmdEMail->isEnabled());
    EXPECT_TRUE(f.cmdFinish->isEnabled());
    ASSERT_EQ(server.messages().size(), 1);
    // The one message received is the first, to row 0's parent.
    EXPECT_EQ(server.messages()[0].rcptTos.first(), QStringLiteral("adams@home.example"));
}

TEST_F(ClassMailRun, AMessageTheServerNeverConfirmedIsNeitherSentNorRefused)
{
    SmtpServerOptions options;
    // The server takes the second message's data but never confirms it, and refuses a later
    // address.
    options.stallAfterMessage = {QStringLiteral("alice@home.example")};
    options.refuse = {QStringLiteral("david@home.example")};
    SmtpTestServer server(dataPath(QStringLiteral("smtp")), options);
    ASSERT_GT(server.port(), 0);
    // Short timeouts make the run give up on the unconfirmed message and go on with the rest.
    vb::SetMailTimeouts(5, 2);
    frmCLEdit &f = readyToSend(server);
    answerBoxes({vb::vbOK, vb::vbOK, vb::vbOK});
    ui::Click(f.cmdEMail);

    const QStringList texts = shownBoxTexts();
    ASSERT_EQ(texts.size(), 3);
    // The boxes come in run order: the unconfirmed message, the refusal, then the summary.
    EXPECT_EQ(texts[0], QStringLiteral("The server did not confirm the message; it may have been sent."));
    EXPECT_TRUE(texts[1].startsWith(QStringLiteral("550 5.1.1"))) << texts[1].toStdString();
    // Of five addresses, 3 are confirmed, 1 refused and 1 unconfirmed, and the summary counts each
    // group separately; the server's own list also holds 3.
    EXPECT_TRUE(texts[2].startsWith(QStringLiteral("Done! The message has been sent to 3 recipients.")));
    EXPECT_TRUE(texts[2].contains(QStringLiteral("\n\n1 message was refused and has not been sent.\n\n1 message went "
                                                 "to the server, but the server did not confirm it: it may or may "
                                                 "not have been delivered.\n\n")))
        << texts[2].toStdString();
    EXPECT_EQ(server.messages().size(), 3);
}
