// The student reports by e-mail, sent from the student window of QZEV06 to the local SMTP test
// server: the formats and recipients, the summary, refused messages and addresses, the settings
// checks, the connection and its log-in, and the tab's own fields.
#include "file_size_limit.h"
#include "report_mail_settings.h"
#include "smtp_server.h"
#include "student_report_fixture.h"

#include "core/class_tables.h"
#include "core/html_settings.h"
#include "core/program_config.h"
#include "core/stored_passwords.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "evaluation/student/frmEVI.h"
#include "platform/cp1252.h"
#include "platform/dialogs.h"
#include "platform/mail.h"
#include "platform/msgbox.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace QZ07_98;

namespace {

// The teacher's address, handed to the mail settings in SetUp. With a copy chosen, the tests
// expect it in the Cc header and among the envelope recipients.
const QString Teacher = QStringLiteral("lee@school.example");
// Summary after a parent run over the whole class. Three reports go out, to Abernathy, Chen and
// Fitzgerald: Bell has no parent address and Diaz has no mark. The count stays at 3 when each
// parent gets two messages, so it counts recipients, not messages.
const QString Done3 = QStringLiteral("Done! The message has been sent to 3 recipients. The SMTP connection is closed, "
                                     "however, you are still connected to the Internet.");

// Each test opens the student window on the Print / Communicate view. The mail settings name
// Teacher, and the report title "TERM REPORT" starts every expected subject.
class EviMail : public StudentReportFixture {
protected:
    void SetUp() override
    {
        StudentReportFixture::SetUp();
        // Set before any test opens the window through studentReport, so the window starts on this
        // view.
        ActiveEvaluationView = 3; // Print / Communicate
        // The same m_secrets hash later goes to ExpectTypedPasswordKeptAsSetupKeepsIt, so both the
        // settings and that check use one password store.
        UseReportMailSettings(&m_secrets, Teacher);
        // subject() builds on this title. RefusedMessages swaps in a title with a line break to
        // check how subjects are cleaned.
        StudentReportTitle = QStringLiteral("TERM REPORT");
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse order: the report mail ends before the base fixture is torn
        // down.
        EndReportMail();
        StudentReportFixture::TearDown();
    }
    // Addresses of the five members: Bell has no parent address, Diaz (no mark) has both.
    static void addresses()
    {
        StudentEmails[RecAbernathy] = QStringLiteral("isabella@home.example");
        // A display name with the address: the HTML run expects this whole string, unchanged, as
        // the To header.
        ParentEmails[RecAbernathy] = QStringLiteral("Quinn Family <quinns@home.example>");
        StudentEmails[RecBell] = QStringLiteral("noah@home.example");
        StudentEmails[RecChen] = QStringLiteral("lily@home.example");
        ParentEmails[RecChen] = QStringLiteral("chens@home.example");
        StudentEmails[RecDiaz] = QStringLiteral("marco@home.example");
        ParentEmails[RecDiaz] = QStringLiteral("diaz@home.example");
        StudentEmails[RecFitzgerald] = QStringLiteral("kate@home.example");
        ParentEmails[RecFitzgerald] = QStringLiteral("moss@home.example");
    }
    // The whole class as the range, the report's mark line, and the e-mail tab shown.
    static void everyone(frmEVI &w)
    {
        choose(w, {}, {6});
        // Range option 1 is the sequence. List indices 0 and 4 are the first and last of the five
        // members, so the whole class is in range.
        w.optHCOne_Seq(1)->SetValue(true);
        w.cboEVISeq(0)->SetListIndex(0);
        w.cboEVISeq(1)->SetListIndex(4);
        // Tab 3 is the e-mail tab, the one whose output button is cmdEmail.
        w.tabEVIPrint->SetTab(3);
    }
    // Example: subject("Chen, Lily") gives "TERM REPORT - Chen, Lily - Science".
    static QString subject(const QString &name) { return QStringLiteral("TERM REPORT - ") + name + QStringLiteral(" - Science"); }
    // value() with size() - 1 returns an empty string when no box was shown, instead of indexing
    // out of range.
    QString lastBoxTitle() const { return shownBoxTitles().value(shownBoxTitles().size() - 1); }
    QString lastBoxText() const { return shownBoxTexts().value(shownBoxTexts().size() - 1); }
    QHash<QString, QString> m_secrets;
};

TEST_F(EviMail, FormatsAndRecipients)
{
    // The server keeps each message it accepts under the data folder. A port of 0 means it did not
    // start, so the test stops before sending anything.
    SmtpTestServer server(dataPath(QStringLiteral("smtp")));
    ASSERT_GT(server.port(), 0);
    // Points every mail run of this test at the local server.
    SmtpHost = server.address();
    addresses();
    // A name that HTML must escape, and one with an accented letter.
    StudentLastNames[RecFitzgerald] = QStringLiteral("Fitz<Moss");
    StudentFirstNames[RecChen] = QStringLiteral("Zoé");
    studentReport(Chen, [&](frmEVI &w) {
        everyone(w);
        EXPECT_TRUE(w.cmdEmail->isVisible() && w.cmdEmail->isEnabled());
        EXPECT_TRUE(w.opteviEmailTo(0)->Value()) << "a stored 0 chooses the parents";
        EXPECT_EQ(w.opteviEmailTo(0)->text(), QStringLiteral("Parents"));
        // In sending order: Bell is skipped for lack of a parent address and Diaz for lack of a
        // mark, so index i matches the i-th message.
        const QString names[] = {QStringLiteral("Abernathy-Quinn, Isabella"), QStringLiteral("Chen, Zoé"),
                                 QStringLiteral("Fitz<Moss, Katharine")};

        // HTML to the parents with a copy; an HTML batch ran before and left no page name behind.
        const QString out = dataPath(QStringLiteral("out"));
        // The file dialog's answer below must point into an existing folder.
        QDir().mkpath(out);
        w.txtHTML_Course->SetText(QStringLiteral("SCI1"));
        // The HTML batch shows two boxes, answered OK and then No.
        answerBoxes({vb::vbOK, vb::vbNo});
        answerDialogs({vb::DialogAnswer::File(out + QStringLiteral("/sample.htm"))});
        w.cmdHTML_EVI_Click();
        // The batch runs from the HTML tab, so the e-mail tab is shown again before its options
        // are clicked.
        w.tabEVIPrint->SetTab(3);
        ui::Click(w.optEmailFormat(0));
        ui::Click(w.optEmailCC(1));
        // The option clicks are stored in the user settings at once, before any sending.
        EXPECT_EQ(EmailReportFormat, 0);
        EXPECT_EQ(EmailReportCc, 1);
        // One OK for the summary box the run ends with.
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdEmail);
        EXPECT_EQ(lastBoxTitle(), QStringLiteral("EMAIL REPORTS"));
        EXPECT_EQ(lastBoxText(), Done3 + QStringLiteral("\n\nReports for the following students could not be sent "
                                                        "because there is no email address available for the "
                                                        "parent.\n     Bell, Noah\n"));
        EXPECT_EQ(w.lblEVIEmail->text(), QStringLiteral("Done"));
        auto got = server.messages();
        // One message per parent with an address: Abernathy, Chen and Fitzgerald.
        ASSERT_EQ(got.size(), 3);
        const QString parentTo[] = {QStringLiteral("Quinn Family <quinns@home.example>"),
                                    QStringLiteral("chens@home.example"), QStringLiteral("moss@home.example")};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(got[i].header(QStringLiteral("Subject")), subject(names[i]));
            EXPECT_EQ(got[i].header(QStringLiteral("To")), parentTo[i]);
            EXPECT_EQ(got[i].header(QStringLiteral("Cc")), Teacher);
            // A Cc copy is both a header and an SMTP recipient, so the teacher is in rcptTos too.
            EXPECT_TRUE(got[i].rcptTos.contains(Teacher));
            ASSERT_EQ(got[i].parts.size(), 1);
            EXPECT_EQ(got[i].parts[0].toObject().value(QStringLiteral("type")).toString(), QStringLiteral("text/html"));
            const QStringList page = got[i].text(QStringLiteral("text/html")).split(u'\n');
            // The page's second line holds only an empty HTML comment, so the earlier batch left
            // no page name in it.
            EXPECT_EQ(page.value(1).trimmed(), QStringLiteral("<!---->"));
        }
        // The accented letter arrives intact in the HTML body.
        EXPECT_TRUE(got[1].text(QStringLiteral("text/html")).contains(QStringLiteral("Chen, Zoé")));
        // The "<" in the last name reaches the page escaped, not as markup.
        EXPECT_TRUE(got[2].text(QStringLiteral("text/html")).contains(QStringLiteral("Fitz&lt;Moss, Katharine")));
        // The HTML format writes its page as HTML_Email.htm in the class folder.
        EXPECT_TRUE(QFile::exists(vb::JoinPath(ClassFolderPath, QStringLiteral("HTML_Email.htm"))));

        // Text to the students with a blind copy: the body is the text report.
        ui::Click(w.opteviEmailTo(1));
        // Format 1 is text and copy option 2 is a blind copy.
        ui::Click(w.optEmailFormat(1));
        ui::Click(w.optEmailCC(2));
        EXPECT_EQ(EmailReportTo, 1);
        // Changing the recipient option marks the user settings as changed.
        EXPECT_EQ(UserConfigChanged, 1);
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdEmail);
        // Four students have their own address; Diaz has no mark. Bell has a student address, so
        // no report is left out this time.
        EXPECT_TRUE(lastBoxText().startsWith(QStringLiteral("Done! The message has been sent to 4 recipients.")));
        EXPECT_FALSE(lastBoxText().contains(QStringLiteral("could not be sent")));
        got = server.messages().mid(3);
        ASSERT_EQ(got.size(), 4);
        EXPECT_EQ(got[0].header(QStringLiteral("To")), QStringLiteral("isabella@home.example"));
        // A blind copy shows only in the envelope, after the student, and never as a header.
        EXPECT_EQ(got[0].rcptTos, QStringList({QStringLiteral("isabella@home.example"), Teacher}));
        EXPECT_FALSE(got[0].hasHeader(QStringLiteral("Bcc")));
        EXPECT_FALSE(got[0].hasHeader(QStringLiteral("Cc")));
        w.ShowStudentAt(Abernathy);
        // Rebuilds Abernathy's text report so its EmailText can be compared with the body she was
        // sent.
        w.BuildTextReport();
        QString body = got[0].text();
        // The received body may end with one extra newline; it is dropped before comparing.
        if (body.endsWith(u'\n'))
            body.chop(1);
        EXPECT_EQ(body, w.EmailText);

        // Text and HTML to the parents, no copy: two messages for each, the second with the page.
        ui::Click(w.opteviEmailTo(0));
        ui::Click(w.optEmailFormat(2));
        // Parents again, format 2 (text and HTML), and no copy.
        ui::Click(w.optEmailCC(0));
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdEmail);
        // Six messages go out, yet the summary still says 3 recipients.
        EXPECT_TRUE(lastBoxText().startsWith(Done3));
        // The first 3 + 4 messages belong to the two earlier runs.
        got = server.messages().mid(7);
        ASSERT_EQ(got.size(), 6);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            // Each student's messages come in pairs: first the text note pointing to the
            // attachment, then the HTML page.
            const auto &first = got[2 * i];
            const auto &second = got[2 * i + 1];
            EXPECT_EQ(first.header(QStringLiteral("Subject")), subject(names[i]));
            EXPECT_TRUE(first.text().startsWith(QStringLiteral("Please open the HTML attachment in the next email "
                                                               "message for a more detailed report.\n\n")));
            EXPECT_EQ(second.header(QStringLiteral("Subject")), QStringLiteral("See attachment: ") + subject(names[i]));
            // Both messages of a pair go to the same envelope recipients.
            EXPECT_EQ(second.rcptTos, first.rcptTos);
            EXPECT_FALSE(second.hasHeader(QStringLiteral("Cc")));
        }
        // Fitzgerald's HTML message, the last of the run. Its attachment is compared with the page
        // left on disk.
        const auto &last = got[5];
        ASSERT_EQ(last.parts.size(), 2);
        const QJsonObject attached = last.parts[1].toObject();
        EXPECT_EQ(attached.value(QStringLiteral("filename")).toString(), QStringLiteral("HTML_Report.htm"));
        // The attachment is sent as windows-1252, so the file on disk is decoded the same way.
        // Line ends are made "\n" on both sides before comparing.
        EXPECT_TRUE(last.raw.contains("charset=windows-1252"));
        QFile page(vb::JoinPath(ClassFolderPath, QStringLiteral("HTML_Report.htm")));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        QString expected = vb::DecodeCp1252(page.readAll());
        expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QString text = attached.value(QStringLiteral("text")).toString();
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        EXPECT_EQ(text, expected);
        // The page left on disk is Fitzgerald's, with the escaped name.
        EXPECT_TRUE(expected.contains(QStringLiteral("Fitz&lt;Moss, Katharine")));
    });
}

// A run that an error stops part way (here Chen's page, too large for a full disk) names the
// reports it did not send.
TEST_F(EviMail, ARunStoppedByAnErrorNamesTheReportsNotSent)
{
    SmtpTestServer server(dataPath(QStringLiteral("smtp")));
    ASSERT_GT(server.port(), 0);
    SmtpHost = server.address();
    addresses();
    // A 20000-letter first name makes Chen's page larger than the 16000 limit set below.
    const QString longName(20000, u'z');
    StudentFirstNames[RecChen] = longName;
    studentReport(Abernathy, [&](frmEVI &w) {
        everyone(w);
        ui::Click(w.optEmailFormat(0));
        answerBoxes({vb::vbOK});
        {
            // The limit lasts only for this block, so only the e-mail run meets it.
            FileSizeLimit full(16000);
            ui::Click(w.cmdEmail);
        }
        EXPECT_EQ(lastBoxTitle(), QStringLiteral("EMAIL ERROR"));
        // Abernathy's report went out before Chen's page failed.
        EXPECT_EQ(server.messages().size(), 1);
        // Diaz, without a mark, has no report to send.
        ExpectStoppedAfterOneReport(lastBoxText(), QStringLiteral("     Chen, ") + longName +
                                                       QStringLiteral("\n     Fitzgerald-Moss, Katharine\n"));
    });
}

TEST_F(EviMail, RefusedMessagesAreShownAndNotCounted)
{
    SmtpServerOptions options;
    // The server refuses only Chen's parent address.
    options.refuse = {QStringLiteral("chens@home.example")};
    SmtpTestServer server(dataPath(QStringLiteral("smtp")), options);
    ASSERT_GT(server.port(), 0);
    SmtpHost = server.address();
    addresses();
    studentReport(Chen, [&](frmEVI &w) {
        everyone(w);
        // Two boxes: the server's refusal and the summary.
        answerBoxes({vb::vbOK, vb::vbOK});
        ui::Click(w.cmdEmail);
        QStringList texts = shownBoxTexts();
        ASSERT_EQ(texts.size(), 2);
        // The refusal box shows the server's own reply, starting with its 550 code.
        EXPECT_TRUE(texts[0].startsWith(QStringLiteral("550 5.1.1"))) << texts[0].toStdString();
        // Abernathy and Fitzgerald are counted; Chen's refused message is not.
        EXPECT_TRUE(texts[1].startsWith(QStringLiteral("Done! The message has been sent to 2 recipients.")));
        EXPECT_TRUE(texts[1].contains(QStringLiteral("\n\n1 message was refused and has not been sent.\n\n")));
        EXPECT_EQ(server.messages().size(), 2);

        // An address with a line break, or of two mailboxes, never goes out; a line break in the
        // subject becomes a blank.
        ParentEmails[RecAbernathy] = QStringLiteral("quinns@home.example\r\nBcc: all@school.example");
        ParentEmails[RecFitzgerald] = QStringLiteral("moss@home.example, other@home.example");
        ParentEmails[RecChen] = QStringLiteral("chen2@home.example");
        // The line break must come out of the subject as a blank: "TERM REPORT - ...".
        StudentReportTitle = QStringLiteral("TERM\nREPORT");
        answerBoxes({vb::vbOK, vb::vbOK, vb::vbOK});
        ui::Click(w.cmdEmail);
        texts = shownBoxTexts().mid(2);
        // The two bad addresses each give the same box, then the summary follows.
        ASSERT_EQ(texts.size(), 3);
        EXPECT_EQ(texts[0], QStringLiteral("The To address is not one e-mail address."));
        EXPECT_EQ(texts[1], texts[0]);
        EXPECT_TRUE(texts[2].startsWith(QStringLiteral("Done! The message has been sent to 1 recipient.")));
        EXPECT_TRUE(texts[2].contains(QStringLiteral("\n\n2 messages were refused and have not been sent.")));
        // Only Chen's new address gets through, adding one to the two earlier messages.
        ASSERT_EQ(server.messages().size(), 3);
        EXPECT_EQ(server.messages()[2].header(QStringLiteral("Subject")), subject(QStringLiteral("Chen, Lily")));

        // Text and HTML: the first message counts too; a student counts only when both went out.
        ParentEmails[RecAbernathy] = QStringLiteral("quinns@home.example");
        ParentEmails[RecFitzgerald] = QStringLiteral("moss@home.example");
        ParentEmails[RecChen] = QStringLiteral("chens@home.example");
        // With text and HTML, Chen's two messages are both refused, giving two 550 boxes.
        ui::Click(w.optEmailFormat(2));
        answerBoxes({vb::vbOK, vb::vbOK, vb::vbOK});
        ui::Click(w.cmdEmail);
        texts = shownBoxTexts().mid(5);
        ASSERT_EQ(texts.size(), 3);
        EXPECT_TRUE(texts[0].startsWith(QStringLiteral("550 5.1.1"))) << texts[0].toStdString();
        EXPECT_TRUE(texts[1].startsWith(QStringLiteral("550 5.1.1"))) << texts[1].toStdString();
        EXPECT_TRUE(texts[2].startsWith(QStringLiteral("Done! The message has been sent to 2 recipients.")));
        EXPECT_TRUE(texts[2].contains(QStringLiteral("\n\n2 messages were refused and have not been sent.")));
        // 3 earlier messages plus two each for Abernathy and Fitzgerald.
        EXPECT_EQ(server.messages().size(), 7);
    });
}

TEST_F(EviMail, TheRunShowsItsProgressKeepsItsStudentAndCancels)
{
    SmtpServerOptions options;
    // The server holds the message at Chen's recipient, so the run can be cancelled in the middle
    // of Chen.
    options.stallAtRecipient = {QStringLiteral("chens@home.example")};
    SmtpTestServer server(dataPath(QStringLiteral("smtp")), options);
    ASSERT_GT(server.port(), 0);
    SmtpHost = server.address();
    vb::SetMailTimeouts(5, 5);
    addresses();
    studentReport(Chen, [&](frmEVI &w) {
        everyone(w);
        // As the first report goes out the teacher presses the arrow key on the student list;
        // while the server keeps Chen's report waiting, the teacher cancels.
        QList<bool> enabledWhileSending;
        QString statusWhileStalled;
        QTimer teacher;
        // A 0 ms timer runs this check on each turn of the event loop, including inside the
        // sending run.
        QObject::connect(&teacher, &QTimer::timeout, [&] {
            // The controls are captured once, during Abernathy's send. The Down key then tests
            // that the student list ignores input while sending.
            if (enabledWhileSending.isEmpty() && w.lblEVIEmail->text().startsWith(QStringLiteral("Sending: Abernathy"))) {
                enabledWhileSending = {w.cboEVIClass->isEnabled(), w.spnEVI->isEnabled(), w.tabEVIPrint->isEnabled(),
                                       w.chkEVIRoff->isEnabled(), w.cmdEVI(0)->isEnabled(), w.cmdEVIExit->isEnabled()};
                QTest::keyClick(w.cboEVIClass, Qt::Key_Down);
            }
            QProgressDialog *box = MailProgressBox();
            // The cancel waits until Abernathy's message has arrived and the progress box names
            // Chen.
            if (box && box->labelText().startsWith(QStringLiteral("Sending: Chen")) && !server.messages().isEmpty()) {
                teacher.stop();
                statusWhileStalled = box->labelText();
                // The progress box's only button cancels the run.
                ui::Click(box->findChild<QPushButton *>());
            }
        });
        teacher.start(0);
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdEmail);
        // Stops the timer in case the cancel was never reached.
        teacher.stop();

        EXPECT_EQ(enabledWhileSending, QList<bool>({false, false, false, false, false, false}));
        EXPECT_EQ(statusWhileStalled, QStringLiteral("Sending: Chen, Lily to <chens@home.example>"));
        EXPECT_EQ(shownBoxTitles(), QStringList{QStringLiteral("EMAIL REPORTS")});
        // One recipient reached; Chen and Fitzgerald make the 2 messages not sent. Bell is still
        // listed for his missing parent address.
        EXPECT_EQ(lastBoxText(),
                  QStringLiteral("Sending was cancelled. The message has been sent to 1 recipient. The SMTP connection "
                                 "is closed, however, you are still connected to the Internet.\n\n2 messages were not "
                                 "sent because sending was cancelled.\n\nReports for the following students could not "
                                 "be sent because there is no email address available for the parent.\n     Bell, "
                                 "Noah\n"));
        // After the run, the progress box is gone and the controls are usable again.
        EXPECT_EQ(MailProgressBox(), nullptr);
        EXPECT_TRUE(w.cboEVIClass->isEnabled());
        EXPECT_TRUE(w.cmdEVIExit->isEnabled());
        EXPECT_TRUE(w.cmdEmail->isEnabled());
        const auto got = server.messages();
        ASSERT_EQ(got.size(), 1);
        EXPECT_EQ(got[0].header(QStringLiteral("To")), QStringLiteral("Quinn Family <quinns@home.example>"));
        EXPECT_EQ(got[0].header(QStringLiteral("Subject")), subject(QStringLiteral("Abernathy-Quinn, Isabella")));
    });
}

TEST_F(EviMail, SettingsChecksAndConnectionFailures)
{
    addresses();
    studentReport(Chen, [&](frmEVI &w) {
        everyone(w);
        // One bad setting per case: the run must stop with the given box before any connection.
        struct Case {
            const char *host;
            const char *from;
            int16_t auth;
            const char *account;
            const char *password;
            const char *title;
            const char *text;
        };
        const Case cases[] = {
            {"", "lee@school.example", 0, "", "", "EMAIL ERROR",
             "In order to send email, you must enter the SMTP Host Name and your return e-mail address.\n\nPlease exit "
             "Student Report and then click on Setup Menu > Email to enter this information."},
            {"smtp.example", "", 0, "", "", "EMAIL ERROR", nullptr},
            {"smtp.example", "lee@school.example", 2, "lee", "", "ESMTP Error - Missing Account/Password",
             "An account name (see Setup > Email) and password are needed to use an ESMTP server."},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.title);
            SmtpHost = QString::fromUtf8(c.host);
            ReturnEmailAddress = QString::fromUtf8(c.from);
            EsmtpAuthType = c.auth;
            EsmtpAccount = QString::fromUtf8(c.account);
            EsmtpPassword = QString::fromUtf8(c.password);
            answerBoxes({vb::vbOK});
            ui::Click(w.cmdEmail);
            EXPECT_EQ(lastBoxTitle(), QString::fromUtf8(c.title));
            if (c.text)
                EXPECT_EQ(lastBoxText(), QString::fromUtf8(c.text));
            EXPECT_TRUE(w.lblEVIEmail->text().isEmpty()) << "the library was called";
        }

        // No server: the library's text, the status, and the command off until the tab shows again.
        SmtpTestServer server(dataPath(QStringLiteral("smtp")));
        ASSERT_GT(server.port(), 0);
        SmtpHost = server.address();
        server.stop();
        ReturnEmailAddress = Teacher;
        EsmtpAuthType = 0;
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdEmail);
        EXPECT_EQ(shownBoxTitles().last(), QStringLiteral("SMTP CONNECTION ERROR"));
        EXPECT_EQ(lastBoxText(), QStringLiteral("Cannot connect to ") + SmtpHost + u'.');
        EXPECT_EQ(w.lblEVIEmail->text(), QStringLiteral("SMTP CONNECTION ERROR"));
        // After a connection error only the e-mail command is off; switching to tab 7 and back to
        // tab 3 turns it on again.
        EXPECT_FALSE(w.cmdEmail->isEnabled());
        EXPECT_TRUE(w.cmdEVIExit->isEnabled());
        EXPECT_TRUE(w.cmdHTML_EVI->isEnabled());
        w.tabEVIPrint->SetTab(7);
        w.tabEVIPrint->SetTab(3);
        EXPECT_TRUE(w.cmdEmail->isEnabled());
    });
}

TEST_F(EviMail, AServerWithoutEncryptionGetsTheReportsOnlyWhenTheTeacherSaysSo)
{
    SmtpServerOptions options;
    // No STARTTLS is offered, but the server accepts a log-in in clear text.
    options.tls = false;
    options.loginInClear = true;
    options.user = QStringLiteral("lee");
    // A password with a space must reach the server as it is.
    options.password = QStringLiteral("pa ss");
    SmtpTestServer server(dataPath(QStringLiteral("smtp")), options);
    ASSERT_GT(server.port(), 0);
    SmtpHost = server.address();
    // Auth type 2 logs in with LOGIN, as authCommands shows.
    EsmtpAuthType = 2;
    EsmtpAccount = QStringLiteral("lee");
    EsmtpPassword = QStringLiteral("pa ss");
    addresses();
    studentReport(Chen, [&](frmEVI &w) {
        everyone(w);
        // No, the default: nothing goes out, and the command stays on for another try.
        answerBoxes({vb::vbNo});
        ui::Click(w.cmdEmail);
        ASSERT_EQ(shownBoxTitles(), QStringList{QStringLiteral("NO ENCRYPTION")});
        EXPECT_EQ(shownBoxTexts()[0],
                  QStringLiteral("The server offers no encryption: send these messages unencrypted?\n\nYour ESMTP "
                                 "account name and password would go to the server unencrypted too."));
        // No is the default button, so just confirming the box sends nothing.
        EXPECT_EQ(vb::BoxScript::Shown()[0].defaultButton, int(vb::vbDefaultButton2));
        EXPECT_EQ(w.lblEVIEmail->text(), QStringLiteral("Sending cancelled: nothing was sent."));
        EXPECT_TRUE(server.messages().isEmpty());
        // Refusing comes before any log-in, so no AUTH command reaches the server.
        EXPECT_TRUE(server.authCommands().isEmpty());
        EXPECT_TRUE(w.cmdEmail->isEnabled());

        // Yes: the log-in and every report of the run go unencrypted.
        answerBoxes({vb::vbYes, vb::vbOK});
        ui::Click(w.cmdEmail);
        EXPECT_EQ(shownBoxTitles().mid(1), QStringList({QStringLiteral("NO ENCRYPTION"), QStringLiteral("EMAIL REPORTS")}));
        EXPECT_TRUE(shownBoxTexts().last().startsWith(Done3)) << shownBoxTexts().last().toStdString();
        EXPECT_EQ(server.messages().size(), 3);
        // One LOGIN for the whole run of three messages.
        EXPECT_EQ(server.authCommands(), QStringList{QStringLiteral("LOGIN")});
    });
}

TEST_F(EviMail, PlainLoginOverStartTlsWithThePasswordKeptAsSetupKeepsIt)
{
    SmtpServerOptions options;
    options.tls = true;
    options.user = QStringLiteral("lee");
    options.password = QStringLiteral("pa ss");
    SmtpTestServer server(dataPath(QStringLiteral("smtp")), options);
    ASSERT_GT(server.port(), 0);
    // Trusts the server's own certificate so STARTTLS can succeed.
    vb::SetMailTrustedCertificates(server.certificate());
    SmtpHost = server.address();
    // Auth type 1 logs in with PLAIN.
    EsmtpAuthType = 1;
    EsmtpAccount = QStringLiteral("lee");
    EsmtpPassword = QStringLiteral("old");
    addresses();
    studentReport(Chen, [&](frmEVI &w) {
        // Range not set to the class and the e-mail tab shown, so only Chen's report goes out: "1
        // recipient" below.
        choose(w, {}, {6});
        w.tabEVIPrint->SetTab(3);
        EXPECT_TRUE(w.lblESMTP_PW->isVisible());
        EXPECT_EQ(w.txtESMTP_EVI_Password->Text(), QStringLiteral("old"));

        // A refused character keeps the old password and never shows the typed one.
        ui::Enter(w.txtESMTP_EVI_Password);
        // The comma is the refused character.
        w.txtESMTP_EVI_Password->SetText(QStringLiteral("qz,xkw"));
        answerBoxes({vb::vbOK});
        // Leaving the box returns false, rejecting the value.
        EXPECT_FALSE(w.txtESMTP_EVI_Password_LostFocus());
        EXPECT_EQ(lastBoxTitle(), QStringLiteral("INPUT ERROR"));
        EXPECT_FALSE(lastBoxText().contains(QStringLiteral("qz")));
        // The box masks the typed text and shows only the refused character in brackets.
        EXPECT_TRUE(lastBoxText().contains(QStringLiteral("** [,] ***")));
        EXPECT_EQ(EsmtpPassword, QStringLiteral("old"));
        // The one typed is used trimmed and kept as Setup keeps it.
        ExpectTypedPasswordKeptAsSetupKeepsIt(
            w.txtESMTP_EVI_Password, [&w] { return w.txtESMTP_EVI_Password_LostFocus(); }, m_secrets);
        // Double-clicking the label switches between showing and hiding the password; a second
        // double-click hides it again.
        ui::DblClick(w.lblESMTP_PW);
        EXPECT_EQ(w.txtESMTP_EVI_Password->echoMode(), QLineEdit::Normal);
        ui::DblClick(w.lblESMTP_PW);
        EXPECT_EQ(w.txtESMTP_EVI_Password->echoMode(), QLineEdit::Password);

        answerBoxes({vb::vbOK});
        ui::Click(w.cmdEmail);
        EXPECT_EQ(lastBoxText(), QStringLiteral("Done! The message has been sent to 1 recipient. The SMTP connection "
                                                "is closed, however, you are still connected to the Internet."));
        EXPECT_EQ(server.authCommands(), QStringList{QStringLiteral("PLAIN")});
        ASSERT_EQ(server.messages().size(), 1);
        // Only Chen's parent is in the envelope, with no copy to the teacher.
        EXPECT_EQ(server.messages()[0].rcptTos, QStringList{QStringLiteral("chens@home.example")});
    });
}

} // namespace
