// The combined reports by e-mail, sent from the combined window of QZEVA06 to the local SMTP test
// server: the three formats, the subject, the students who are and are not contacted, Mode without
// class figures, refused messages, the settings checks, the buttons during the batch and the
// tab's own fields.
#include "file_size_limit.h"
#include "report_mail_settings.h"
#include "eva_fixture.h"
#include "smtp_server.h"

#include "core/calc/across_sets.h"
#include "core/program_config.h"
#include "core/stored_passwords.h"
#include "core/user_config.h"
#include "platform/mail.h"
#include "platform/msgbox.h"
#include "platform/paths.h"

#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace QZ07_98;

namespace {

// Return address handed to UseReportMailSettings. The tests expect it among a message's recipients
// whenever a copy option is chosen, and restore ReturnEmailAddress to it after the settings
// checks.
const QString TeacherAddress = QStringLiteral("lee@school.example");
// Records of QZEVA06.
constexpr int Abernathy = 1, Fitzgerald = 2, Chen = 3, Diaz = 4, Bell = 5, Evans = 7, Hollingworth = 8,
              Vanderbilt = 9;

// Fixture for the e-mail tab. SetUp installs the report mail settings through m_secrets and fixes
// the report title. TearDown ends report mail and only then tears down the fixture, the reverse of
// SetUp's order.
class EvaStudentMail : public EvaFixture {
protected:
    void SetUp() override
    {
        EvaFixture::SetUp();
        // m_secrets goes in here and is later passed to ExpectTypedPasswordKeptAsSetupKeepsIt, so
        // both see the same stored secrets.
        UseReportMailSettings(&m_secrets, TeacherAddress);
        // Subject() relies on this exact title: every expected subject is "COMBINED REPORT - "
        // plus the student's name, unless a test changes the title first.
        CombinedReportTitle = QStringLiteral("COMBINED REPORT");
    }
    void TearDown() override
    {
        // Runs before EvaFixture::TearDown so mail state is finished while the fixture's own state
        // still exists.
        EndReportMail();
        EvaFixture::TearDown();
    }

    // Parent addresses for every student but Bell; Diaz has no combined result.
    static void addresses()
    {
        for (int s : {Abernathy, Fitzgerald, Chen, Diaz, Bell, Evans, Hollingworth, Vanderbilt}) {
            ParentEmails[s] = StudentLastNames[s].toLower() + QStringLiteral("@home.example");
            StudentEmails[s] = StudentFirstNames[s].toLower() + QStringLiteral("@pupil.example");
        }
        // Bell gets an address in the loop and loses it here, so he is the one student the parent
        // run lists as having no address.
        ParentEmails[Bell].clear();
    }

    // QZEVA06 in the combined window's e-mail tab, the whole class list as the range.
    // `settings` runs once the main window has read the teacher's settings.
    void withMailTab(const std::function<void(frmEVA &)> &body, const std::function<void()> &settings = {})
    {
        // The addresses and the optional settings are applied after openClass, so their values are
        // the ones in force when the tab opens. The password test relies on this to see "old" in
        // the password box.
        frmMain &main = openClass();
        addresses();
        if (settings)
            settings();
        withWindow(main, [&](frmEVA &w) {
            // Sets up the combined report: comment option 0, range option 1, and the sequence from
            // index 0 to SetStudentCount - 1, so the range spans the whole student list.
            ui::Click(w.cmdEVA(4));
            w.optHCI_Comment(0)->SetValue(true);
            w.optHCI_Range(1)->SetValue(true);
            w.cboHCI_Seq(0)->SetListIndex(0);
            w.cboHCI_Seq(1)->SetListIndex(SetStudentCount - 1);
            // The tab's click handler is called directly after SetTab, so its setup has run before
            // body sees the window.
            w.tabEVAHC->SetTab(1);
            w.tabEVAHC_Click();
            body(w);
        });
    }

    // Sets the report format option and calls its click handler directly. In these tests index 2
    // produces "(Mode)" figures and index 0 produces percentages. This is separate from
    // optEmailFormat, which picks the e-mail format.
    static void format(frmEVA &w, int index)
    {
        w.optEVAI_HCFormat(index)->SetValue(true);
        w.optEVAI_HCFormat_Click(index);
    }

    // value() at index -1 returns an empty string when no box was shown, where last() would fail
    // on an empty list.
    QString lastBoxText() const { return shownBoxTexts().value(shownBoxTexts().size() - 1); }
    // Secrets store shared by SetUp and the password test.
    QHash<QString, QString> m_secrets;
};

// Expected subject for one student under the default title set in SetUp.
QString Subject(const QString &name) { return QStringLiteral("COMBINED REPORT - ") + name; }

} // namespace

TEST_F(EvaStudentMail, FormatsSubjectsAndRecipients)
{
    // The server records every message it accepts. A port above zero shows it is listening, and
    // SmtpHost points the program at it.
    SmtpTestServer server(dataPath(QStringLiteral("smtp")));
    ASSERT_GT(server.port(), 0);
    SmtpHost = server.address();
    withMailTab([&](frmEVA &w) {
        EXPECT_TRUE(w.cmdEVAI_Email->isEnabled());
        EXPECT_EQ(w.optEmailFormat(1)->text(), QStringLiteral("Text (Summary)"));
        EXPECT_EQ(ui::Caption(w.fraEmailTo), QStringLiteral("Send To:"));
        EXPECT_EQ(ui::Caption(w.fraEmailCC), QStringLiteral("Copy to Me:"));
        EXPECT_EQ(ui::Caption(w.fraEmailFormat), QStringLiteral("Format:"));
        // Deleting the page first lets the exists checks below reflect this run. The text case
        // runs first and expects no page.
        QFile::remove(vb::JoinPath(ClassFolderPath, QStringLiteral("HTML_Report.htm")));

        // The seven students with a combined result but Bell (no parent address), in list order;
        // a name of 26 characters or more is shortened to the initial.
        const QStringList names = {"Abernathy-Quinn, Isabella", "Chen, Lily", "Evans, Ruth", "Fitzgerald-Moss, K.",
                                   "Hollingworth, Amelia", "Vanderbilt, Josephine"};
        // Kept in the same order as names, so to[i] is the parent address for names[i].
        const QStringList to = {"abernathy-quinn@home.example", "chen@home.example", "evans@home.example",
                                "fitzgerald-moss@home.example", "hollingworth@home.example",
                                "vanderbilt@home.example"};
        // Appended to every parent-run summary because Bell alone has no parent address.
        const QString noAddress = QStringLiteral("\n\nReports for the following students could not be sent because "
                                                 "there is no email address available for the parent.\n     Bell, "
                                                 "Noah\n");
        // Six recipients: the seven students with a result, less Bell.
        const QString done6 = QStringLiteral("Done! The message has been sent to 6 recipients. The SMTP connection is "
                                             "closed, however, you are still connected to the Internet.");
        // copy 1 expects a Cc header and the teacher among the recipients. copy 2 expects the
        // teacher among the recipients without a Cc header. copy 0 expects neither. perStudent is
        // 2 only for format 2, which sends a text message followed by one with the HTML
        // attachment.
        const struct {
            int format;
            int copy;
            int perStudent;
            const char *type; // of the first message's first part
        } cases[] = {{1, 1, 1, "text/plain"}, {0, 0, 1, "text/html"}, {2, 2, 2, "text/plain"}};
        // The server keeps every message across cases, so each case takes only those after seen.
        qsizetype seen = 0;
        for (const auto &c : cases) {
            SCOPED_TRACE(c.format);
            ui::Click(w.optEmailFormat(c.format));
            ui::Click(w.optEVAEmailCC(c.copy));
            // Clicking an option stores it into EmailReportFormat and EmailReportCc at once,
            // before any sending.
            EXPECT_EQ(EmailReportFormat, c.format);
            EXPECT_EQ(EmailReportCc, c.copy);
            // Queues the answer for the summary box shown at the end of the batch.
            answerBoxes({vb::vbOK});
            ui::Click(w.cmdEVAI_Email);
            EXPECT_EQ(shownBoxTitles().last(), QStringLiteral("EMAIL REPORTS"));
            EXPECT_EQ(lastBoxText(), done6 + noAddress);
            EXPECT_EQ(ui::Caption(w.lblEVAIEmail), QStringLiteral("Ready"));
            const auto got = server.messages().mid(seen);
            seen += got.size();
            // Six students times perStudent, for example 12 messages for format 2.
            ASSERT_EQ(got.size(), names.size() * c.perStudent);
            for (int i = 0; i < names.size(); ++i) {
                SCOPED_TRACE(names[i].toStdString());
                // With two messages per student, student i's messages sit at 2i and 2i+1.
                const auto &first = got[i * c.perStudent];
                EXPECT_EQ(first.header(QStringLiteral("Subject")), Subject(names[i]));
                EXPECT_EQ(first.header(QStringLiteral("To")), to[i]);
                EXPECT_EQ(first.hasHeader(QStringLiteral("Cc")), c.copy == 1);
                EXPECT_EQ(first.rcptTos.contains(TeacherAddress), c.copy != 0);
                EXPECT_EQ(first.parts[0].toObject().value(QStringLiteral("type")).toString(),
                          QString::fromLatin1(c.type));
                if (c.format == 2) {
                    const auto &second = got[i * 2 + 1];
                    // In format 2 the second message repeats the subject behind "See attachment: "
                    // and carries the page as its second part.
                    EXPECT_EQ(second.header(QStringLiteral("Subject")), QStringLiteral("See attachment: ") + Subject(names[i]));
                    ASSERT_EQ(second.parts.size(), 2);
                    EXPECT_EQ(second.parts[1].toObject().value(QStringLiteral("filename")).toString(),
                              QStringLiteral("HTML_Report.htm"));
                    EXPECT_TRUE(first.text().startsWith(QStringLiteral(
                        "Please open the HTML attachment in the next email message for a more detailed report.\n\n")));
                }
            }
            // The text body is the student's text report.
            if (c.format == 1) {
                // Rebuilds EmailText for that student so it can be compared with got[3], the
                // fourth message, which is Fitzgerald-Moss in list order.
                w.GetStudentName(6); // Fitzgerald-Moss
                w.evai_EmailMessage();
                QString body = got[3].text();
                // The received body may end with one newline more than the built text, so one
                // trailing newline is dropped before comparing.
                if (body.endsWith(u'\n'))
                    body.chop(1);
                EXPECT_EQ(body, w.EmailText);
                EXPECT_FALSE(QFile::exists(vb::JoinPath(ClassFolderPath, QStringLiteral("HTML_Report.htm"))));
            } else {
                // Format 0 puts the report in the HTML part of the first message; format 2 instead
                // attaches it to the second.
                EXPECT_TRUE(got[0].text(QStringLiteral("text/html")).contains(QStringLiteral("Abernathy-Quinn")) ||
                            got[1].parts.size() == 2);
                EXPECT_TRUE(QFile::exists(vb::JoinPath(ClassFolderPath, QStringLiteral("HTML_Report.htm"))));
            }
            // Whatever the format, no HTML_Email.htm is left in the class folder after the batch.
            EXPECT_FALSE(QFile::exists(vb::JoinPath(ClassFolderPath, QStringLiteral("HTML_Email.htm"))));
        }

        // To the students: Bell is sent his report; Diaz, without a combined result, is neither
        // contacted nor listed, even without an address.
        StudentEmails[Diaz].clear();
        // Option 1 sends to the students. Bell has a student address, so 6 + 1 gives 7 recipients.
        // Diaz is dropped for having no combined result, not for his missing address.
        ui::Click(w.optEVAI_EmailTo(1));
        ui::Click(w.optEmailFormat(1));
        EXPECT_EQ(EmailReportTo, 1);
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdEVAI_Email);
        EXPECT_TRUE(lastBoxText().startsWith(QStringLiteral("Done! The message has been sent to 7 recipients.")));
        EXPECT_FALSE(lastBoxText().contains(QStringLiteral("could not be sent")));
        EXPECT_EQ(server.messages().size(), seen + 7);
    });
}

// A run that an error stops part way (here Chen's page, with a home form too long for a full
// disk) names the reports it did not send.
TEST_F(EvaStudentMail, ARunStoppedByAnErrorNamesTheReportsNotSent)
{
    SmtpTestServer server(dataPath(QStringLiteral("smtp")));
    ASSERT_GT(server.port(), 0);
    SmtpHost = server.address();
    withMailTab([&](frmEVA &w) {
        // A 20000-character form on Chen's page, with the form included, makes his page larger
        // than the 16000 limit below.
        StudentHomeForms[Chen] = QString(20000, u'z');
        w.chkHCI_HomeForm->SetValue(vb::vbChecked);
        ui::Click(w.optEmailFormat(0));
        answerBoxes({vb::vbOK});
        {
            // The limit is scoped to this block, so it is lifted before the checks run.
            FileSizeLimit full(16000);
            ui::Click(w.cmdEVAI_Email);
        }
        EXPECT_EQ(shownBoxTitles().last(), QStringLiteral("EMAIL ERROR"));
        // Only Abernathy's report went out before Chen's page failed.
        EXPECT_EQ(server.messages().size(), 1);
        // The five students after Abernathy with a parent address, full names this time. Bell is
        // not in this list.
        ExpectStoppedAfterOneReport(lastBoxText(), QStringLiteral("     Chen, Lily\n     Evans, Ruth\n     Fitzgerald-Moss, "
                                                                  "Katharine\n     Hollingworth, Amelia\n     "
                                                                  "Vanderbilt, Josephine\n"));
    });
}

TEST_F(EvaStudentMail, ModeLeavesOutClassFiguresAndButtonsAreOffDuringTheBatch)
{
    SmtpTestServer server(dataPath(QStringLiteral("smtp")));
    ASSERT_GT(server.port(), 0);
    SmtpHost = server.address();
    withMailTab([&](frmEVA &w) {
        // The class figures are ticked so the test can show that Mode leaves them out anyway.
        for (vb::CheckBox *box : {w.chkHCI_Overall, w.chkHCI_Rank, w.chkHCI_Average})
            box->SetValue(vb::vbChecked);
        // Range 0 with the first class entry limits the run to one student, so e-mail format 2
        // yields exactly two messages.
        w.optHCI_Range(0)->SetValue(true);
        w.cboHCI_Class->SetListIndex(0);
        ui::Click(w.optEmailFormat(2));

        // The buttons, as the batch's first pause for the window finds them.
        QList<bool> during;
        // A zero-delay shot runs at the first event processing after the click starts, which
        // happens inside the batch.
        QTimer::singleShot(0, &w, [&] {
            for (QWidget *b : {static_cast<QWidget *>(w.cmdHCI_Print), static_cast<QWidget *>(w.cmdEVAExit),
                               static_cast<QWidget *>(w.cmdEVAI_Email)})
                during << b->isEnabled();
        });
        format(w, 2);
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdEVAI_Email);
        // All three buttons are off during the batch and back on once the click returns.
        EXPECT_EQ(during, QList<bool>({false, false, false}));
        for (QWidget *b : {static_cast<QWidget *>(w.cmdHCI_Print), static_cast<QWidget *>(w.cmdEVAExit),
                           static_cast<QWidget *>(w.cmdEVAI_Email)})
            EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        ASSERT_EQ(server.messages().size(), 2);
        const QString text = server.messages()[0].text();
        // The Mode figure shows, but neither rank nor class average appears, despite the ticked
        // boxes.
        EXPECT_TRUE(text.contains(QStringLiteral("OVERALL: 3  (Mode)\n"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Rank")));
        EXPECT_FALSE(text.contains(QStringLiteral("Class Average")));
        // The page is the text of the second message's attachment.
        const QString page = server.messages()[1].parts[1].toObject().value(QStringLiteral("text")).toString();
        EXPECT_FALSE(page.contains(QStringLiteral("Rank:")));
        EXPECT_FALSE(page.contains(QStringLiteral("Class Avg.:")));
        // The boxes keep their ticks for the next report.
        EXPECT_EQ(w.chkHCI_Rank->Value(), vb::vbChecked);

        // In Percent the same run carries both.
        format(w, 0);
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdEVAI_Email);
        // Messages 2 and 3 belong to this second run, which uses the Percent format.
        ASSERT_EQ(server.messages().size(), 4);
        EXPECT_TRUE(server.messages()[2].text().contains(
            QStringLiteral("OVERALL: 78.9% - Rank: 3rd of 7 - Class Average: 63.6%\n")));
        const QString percentPage = server.messages()[3].parts[1].toObject().value(QStringLiteral("text")).toString();
        EXPECT_TRUE(percentPage.contains(QStringLiteral("Rank: 3rd of 7")));
        EXPECT_TRUE(percentPage.contains(QStringLiteral("Class Avg.:")));
    });
}

TEST_F(EvaStudentMail, RefusedMessagesChecksAndConnectionFailures)
{
    SmtpServerOptions options;
    options.refuse = {QStringLiteral("chen@home.example")};
    SmtpTestServer server(dataPath(QStringLiteral("smtp")), options);
    ASSERT_GT(server.port(), 0);
    withMailTab([&](frmEVA &w) {
        // Settings missing: the message, no batch, the buttons usable.
        struct Case {
            // Each case pairs a settings combination with the box title and text it must produce.
            const char *host;
            const char *from;
            int16_t auth;
            const char *title;
            const char *text;
        };
        const Case cases[] = {
            {"", "lee@school.example", 0, "EMAIL ERROR",
             "In order to send email, you must enter the SMTP Host Name and your return email address.\n\nPlease exit "
             "Combined Report and then click on Setup Menu > Email to enter this information."},
            {"smtp.example", "lee@school.example", 2, "ESMTP Error - Missing Account/Password",
             "An account name (see Setup > Email) and password are needed to use an ESMTP server."},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.title);
            // Each setting is assigned separately, because a missing host and an auth type without
            // an account trip different checks.
            SmtpHost = QString::fromUtf8(c.host);
            ReturnEmailAddress = QString::fromUtf8(c.from);
            EsmtpAuthType = c.auth;
            answerBoxes({vb::vbOK});
            ui::Click(w.cmdEVAI_Email);
            EXPECT_EQ(shownBoxTitles().last(), QString::fromUtf8(c.title));
            EXPECT_EQ(lastBoxText(), QString::fromUtf8(c.text));
            // An empty status label shows the batch stopped before reaching the mail library.
            EXPECT_TRUE(ui::Caption(w.lblEVAIEmail).isEmpty()) << "the library was called";
            EXPECT_TRUE(w.cmdEVAI_Email->isEnabled());
            EXPECT_TRUE(w.cmdEVAExit->isEnabled());
        }
        // Restores working settings for the runs below.
        EsmtpAuthType = 0;
        ReturnEmailAddress = TeacherAddress;

        // A refused recipient is named by the server's text, not counted, and counted as refused;
        // a line break in the title becomes a blank in the subject.
        SmtpHost = server.address();
        // Gives the title a line break, which must become a blank in the subject.
        CombinedReportTitle = QStringLiteral("TERM\nREPORT");
        // Two answers: one for the refusal box and one for the summary.
        answerBoxes({vb::vbOK, vb::vbOK});
        ui::Click(w.cmdEVAI_Email);
        // The first two boxes came from the settings cases above.
        const QStringList texts = shownBoxTexts().mid(2);
        ASSERT_EQ(texts.size(), 2);
        EXPECT_TRUE(texts[0].startsWith(QStringLiteral("550 5.1.1"))) << texts[0].toStdString();
        // Five recipients: the six parents less Chen, whose address the server refuses with its
        // 550 reply.
        EXPECT_TRUE(texts[1].startsWith(QStringLiteral("Done! The message has been sent to 5 recipients.")));
        EXPECT_TRUE(texts[1].contains(QStringLiteral("\n\n1 message was refused and has not been sent.\n\n")));
        ASSERT_EQ(server.messages().size(), 5);
        EXPECT_EQ(server.messages()[0].header(QStringLiteral("Subject")),
                  QStringLiteral("TERM REPORT - Abernathy-Quinn, Isabella"));

        // No server: the library's text, the status, and the command on again when the click ends.
        server.stop();
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdEVAI_Email);
        EXPECT_EQ(shownBoxTitles().last(), QStringLiteral("SMTP CONNECTION ERROR"));
        EXPECT_EQ(ui::Caption(w.lblEVAIEmail), QStringLiteral("SMTP CONNECTION ERROR"));
        EXPECT_TRUE(w.cmdEVAI_Email->isEnabled());
    });
}

TEST_F(EvaStudentMail, PasswordIsUsedAndKeptAsSetupKeepsIt)
{
    SmtpServerOptions options;
    // The server only accepts this account and password, which contains a blank.
    options.user = QStringLiteral("lee");
    options.password = QStringLiteral("pa ss");
    SmtpTestServer server(dataPath(QStringLiteral("smtp")), options);
    ASSERT_GT(server.port(), 0);
    // Runs after openClass, so the tab starts with authentication type 1, the account and the old
    // password.
    const auto settings = [&] {
        SmtpHost = server.address();
        EsmtpAuthType = 1;
        EsmtpAccount = QStringLiteral("lee");
        EsmtpPassword = QStringLiteral("old");
    };
    withMailTab([&](frmEVA &w) {
        // The password label and box show because authentication is on.
        EXPECT_TRUE(w.lblESMTP_PW->isVisible());
        EXPECT_EQ(w.txtESMTP_EVA_Password->Text(), QStringLiteral("old"));
        w.optHCI_Range(0)->SetValue(true);
        w.cboHCI_Class->SetListIndex(0);

        // A refused character keeps the old password and never shows the typed one.
        w.txtESMTP_EVA_Password->SetText(QStringLiteral("qz,xkw"));
        answerBoxes({vb::vbOK});
        // LostFocus returns false on refusal. The box text must not echo any of the typed text,
        // and the stored password stays "old".
        EXPECT_FALSE(w.txtESMTP_EVA_Password_LostFocus());
        EXPECT_EQ(shownBoxTitles().last(), QStringLiteral("INPUT ERROR"));
        EXPECT_FALSE(lastBoxText().contains(QStringLiteral("qz")));
        EXPECT_EQ(EsmtpPassword, QStringLiteral("old"));
        // The one accepted is used by the next batch and kept as Setup keeps it.
        ExpectTypedPasswordKeptAsSetupKeepsIt(
            w.txtESMTP_EVA_Password, [&w] { return w.txtESMTP_EVA_Password_LostFocus(); }, m_secrets);
        // Each double click on the label flips the box between plain and hidden echo.
        ui::DblClick(w.lblESMTP_PW);
        EXPECT_EQ(w.txtESMTP_EVA_Password->echoMode(), QLineEdit::Normal);
        ui::DblClick(w.lblESMTP_PW);
        EXPECT_EQ(w.txtESMTP_EVA_Password->echoMode(), QLineEdit::Password);

        answerBoxes({vb::vbOK});
        ui::Click(w.cmdEVAI_Email);
        EXPECT_EQ(lastBoxText(), QStringLiteral("Done! The message has been sent to 1 recipient. The SMTP connection "
                                                "is closed, however, you are still connected to the Internet."));
        // The server received exactly one AUTH command, using PLAIN.
        EXPECT_EQ(server.authCommands(), QStringList{QStringLiteral("PLAIN")});
        ASSERT_EQ(server.messages().size(), 1);
    }, settings);
}

TEST_F(EvaStudentMail, TheRunShowsItsProgressKeepsItsStudentAndCancels)
{
    SmtpServerOptions options;
    // The server holds the transaction at Chen's recipient, leaving the batch waiting on his
    // report.
    options.stallAtRecipient = {QStringLiteral("chen@home.example")};
    SmtpTestServer server(dataPath(QStringLiteral("smtp")), options);
    ASSERT_GT(server.port(), 0);
    SmtpHost = server.address();
    vb::SetMailTimeouts(5, 5);
    withMailTab([&](frmEVA &w) {
        // As the first report goes out the teacher presses the arrow key on the student list;
        // while the server keeps Chen's report waiting, the teacher cancels.
        QList<bool> enabledWhileSending;
        QString statusWhileStalled;
        QTimer teacher;
        // With a zero interval the slot runs on every event pass during the batch. It acts once on
        // Abernathy's status and once Chen's report is held after the first message has arrived.
        QObject::connect(&teacher, &QTimer::timeout, [&] {
            if (enabledWhileSending.isEmpty() &&
                ui::Caption(w.lblEVAIEmail).startsWith(QStringLiteral("Sending report for Abernathy"))) {
                // Records the state of five controls while sending; all are expected off. The Down
                // key is then sent to the class list, and the run must keep going to its own
                // students.
                enabledWhileSending = {w.cboHCI_Class->isEnabled(), w.tabEVAHC->isEnabled(), w.cmdEVA(0)->isEnabled(),
                                       w.cboListBy->isEnabled(), w.cmdEVAExit->isEnabled()};
                QTest::keyClick(w.cboHCI_Class, Qt::Key_Down);
            }
            QProgressDialog *box = MailProgressBox();
            if (box && box->labelText().startsWith(QStringLiteral("Sending report for Chen")) &&
                !server.messages().isEmpty()) {
                teacher.stop();
                statusWhileStalled = box->labelText();
                // Clicking the progress box's button cancels the batch while Chen's report waits.
                ui::Click(box->findChild<QPushButton *>());
            }
        });
        teacher.start(0);
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdEVAI_Email);
        // Stops the timer in case the cancel branch never ran.
        teacher.stop();

        EXPECT_EQ(enabledWhileSending, QList<bool>({false, false, false, false, false}));
        EXPECT_EQ(statusWhileStalled, QStringLiteral("Sending report for Chen, Lily to <chen@home.example>"));
        // Cancelling shows only the summary box, with no error box.
        EXPECT_EQ(shownBoxTitles(), QStringList{QStringLiteral("EMAIL REPORTS")});
        // Of the six parents to contact, Abernathy got his report; the other five, Chen included,
        // count as not sent.
        EXPECT_EQ(lastBoxText(),
                  QStringLiteral("Sending was cancelled. The message has been sent to 1 recipient. The SMTP connection "
                                 "is closed, however, you are still connected to the Internet.\n\n5 messages were not "
                                 "sent because sending was cancelled.\n\nReports for the following students could not "
                                 "be sent because there is no email address available for the parent.\n     Bell, "
                                 "Noah\n"));
        EXPECT_EQ(MailProgressBox(), nullptr);
        EXPECT_TRUE(w.cboHCI_Class->isEnabled());
        EXPECT_TRUE(w.cmdEVAExit->isEnabled());
        const auto got = server.messages();
        ASSERT_EQ(got.size(), 1);
        // The one message that went out is Abernathy's, under the default subject.
        EXPECT_EQ(got[0].header(QStringLiteral("To")), QStringLiteral("abernathy-quinn@home.example"));
        EXPECT_EQ(got[0].header(QStringLiteral("Subject")), Subject(QStringLiteral("Abernathy-Quinn, Isabella")));
    });
}
