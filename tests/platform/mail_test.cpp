// The SMTP library against the local test server: what arrives (decoded as the server's own mail
// parser reads it), logging in over STARTTLS, and what is refused before anything is sent.
#include "fixture.h"
#include "smtp_server.h"

#include "platform/mail.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QTcpServer>
#include <functional>

using namespace vb;

namespace {

// The display name goes only into the From header; the envelope sender checked later is the bare
// address.
const QString Sender = QStringLiteral("Ruth Lee <lee@school.example>");

// Gets the library's text for a result code on channel 0, with 80 passed as the length limit that
// later checks hold texts to.
QString ErrorOf(int code)
{
    QString text;
    seeErrorText(0, code, text, 80);
    return text;
}

} // namespace

// Tests change the global mail timeouts, the trusted certificates and the attached channels.
// TearDown puts all three back so the next test starts from defaults.
class MailTest : public TessolinTest {
protected:
    void TearDown() override
    {
        // These are the values the stall test shortens to 5 and 2.
        SetMailTimeouts(30, 60);
        seeRelease();
        // An empty path clears the certificate that the TLS test sets for each of its servers.
        SetMailTrustedCertificates(QString());
        TessolinTest::TearDown();
    }
    // Each test server keeps its files in its own data folder.
    QString folder(const char *name) const { return dataPath(QString::fromLatin1(name)); }

    // Attaches one channel (unless `attach` is false), sets the login (when `method` is above 0)
    // and connects.
    static int connect(const SmtpTestServer &server, int method = 0, const QString &password = QString(),
                       bool attach = true)
    {
        if (attach)
            EXPECT_EQ(seeAttach(1, 0), 1);
        if (method > 0) {
            // ESMTP is enabled first, then the SEE_AUTH_* method, then the password and the
            // account; the account "lee" matches the user the TLS test's servers expect.
            seeIntegerParam(0, SEE_ENABLE_ESMTP, 1);
            seeIntegerParam(0, SEE_AUTHENTICATE, method);
            seeStringParam(0, SEE_SET_PASSWORD, password);
            seeStringParam(0, SEE_SET_ACCOUNT, QStringLiteral("lee"));
        }
        // Returns 0 on success or one of the SEE_* error codes, which the tests compare directly.
        return seeSmtpConnect(0, server.address(), Sender, QString());
    }
};

TEST_F(MailTest, MessagesArriveAsSentOverOneConnection)
{
    SmtpTestServer server(folder("smtp"));
    ASSERT_GT(server.port(), 0);
    const QString attachment = dataPath(QStringLiteral("Marks é.bin"));
    // The length is given because the literal starts with a NUL byte. The CR LF "." CR LF in the
    // middle would end an SMTP DATA section if it were sent unescaped.
    const QByteArray binary("\x00\x01\xff\r\n.\r\nend", 12);
    writeBytes(attachment, binary);
    const QString page = dataPath(QStringLiteral("report.html"));
    writeBytes(page, QStringLiteral("<html><body><p>Félix: 87%</p></body></html>").toUtf8());
    // The program writes its own pages in Windows-1252: "é" is the one byte E9 there.
    const QString ansiPage = dataPath(QStringLiteral("HTML_Report.htm"));
    writeBytes(ansiPage, QByteArray("<html><body><p>F\xe9lix: 87% \xb1 2</p></body></html>\r\n"));

    using Msg = SmtpTestServer::Message;
    // Each case sends one message and checks the message the server recorded at the same position,
    // so the order of the cases matters.
    struct Case {
        const char *name;
        std::function<int()> send;
        std::function<void(const Msg &)> check;
    };
    const Case cases[] = {
        {"non-ASCII subject and name",
         [] {
             // Both the display name and a long subject contain non-ASCII characters. The check
             // compares them after the server's parser has decoded them.
             return seeSendEmail(0, QStringLiteral("Félix Dubois <felix@home.example>"), QString(), QString(),
                                 QStringLiteral("Résumé des notes — août, élève Félix Dubois, trimestre un et deux"),
                                 QStringLiteral("Très bien."), QString());
         },
         [](const Msg &m) {
             EXPECT_EQ(m.header(QStringLiteral("Subject")),
                       QStringLiteral("Résumé des notes — août, élève Félix Dubois, trimestre un et deux"));
             EXPECT_EQ(m.header(QStringLiteral("To")), QStringLiteral("Félix Dubois <felix@home.example>"));
             // The envelope recipient is the bare address, without the display name.
             EXPECT_EQ(m.rcptTos, QStringList{QStringLiteral("felix@home.example")});
             // A single-part body arrives with a line end added after its last line.
             EXPECT_EQ(m.text(), QStringLiteral("Très bien.\n"));
         }},
        {"dots and LF-only line ends",
         [] {
             // A line holding only "." and a line starting with ".." must come through unchanged,
             // as must LF-only line ends and a trailing space.
             return seeSendEmail(0, QStringLiteral("<a@home.example>"), QString(), QString(), QStringLiteral("Dots"),
                                 QStringLiteral("first\n.\n..x\n\nlast line with a trailing blank "), QString());
         },
         [](const Msg &m) {
             EXPECT_EQ(m.text(), QStringLiteral("first\n.\n..x\n\nlast line with a trailing blank \n"));
         }},
        {"blind copy",
         [] {
             return seeSendEmail(0, QStringLiteral("a@home.example"), QString(), QStringLiteral("<copy@school.example>"),
                                 QStringLiteral("Copy"), QStringLiteral("Body"), QString());
         },
         [](const Msg &m) {
             // The blind copy is an envelope recipient only: it is in no header and nowhere in the
             // raw message.
             EXPECT_EQ(m.rcptTos, QStringList({QStringLiteral("a@home.example"), QStringLiteral("copy@school.example")}));
             EXPECT_FALSE(m.hasHeader(QStringLiteral("Bcc")));
             EXPECT_FALSE(m.raw.contains("copy@school.example"));
         }},
        {"copy and attachment",
         [&] {
             return seeSendEmail(0, QStringLiteral("a@home.example"), QStringLiteral("b@home.example"), QString(),
                                 QStringLiteral("Marks"), QStringLiteral("See the file."), attachment);
         },
         [&](const Msg &m) {
             EXPECT_EQ(m.header(QStringLiteral("Cc")), QStringLiteral("b@home.example"));
             EXPECT_EQ(m.rcptTos.size(), 2);
             // Inside a multipart the last line end belongs to the boundary.
             EXPECT_EQ(m.text(), QStringLiteral("See the file."));
             ASSERT_EQ(m.parts.size(), 2);
             // parts[0] is the text and parts[1] the attachment. Its non-ASCII file name and its
             // binary bytes must both survive the base64 transfer.
             const QJsonObject file = m.parts[1].toObject();
             EXPECT_EQ(file.value(QStringLiteral("filename")).toString(), QStringLiteral("Marks é.bin"));
             EXPECT_EQ(QByteArray::fromBase64(file.value(QStringLiteral("base64")).toString().toLatin1()), binary);
         }},
        {"HTML page from a file",
         [&] {
             // A leading '@' makes the library read the HTML from the named file, as the check
             // shows by finding that file's text in the message.
             return seeSendHTML(0, QStringLiteral("a@home.example"), QString(), QString(), QStringLiteral("Report"),
                                QLatin1Char('@') + page, QString(), QString(), QString());
         },
         [](const Msg &m) {
             EXPECT_EQ(m.text(QStringLiteral("text/html")),
                       QStringLiteral("<html><body><p>Félix: 87%</p></body></html>\n"));
         }},
        {"Windows-1252 page from a file",
         [&] {
             return seeSendHTML(0, QStringLiteral("a@home.example"), QString(), QString(), QStringLiteral("Report"),
                                QLatin1Char('@') + ansiPage, QString(), QString(), QString());
         },
         [](const Msg &m) {
             // The Windows-1252 bytes E9 and B1 arrive as é and ±, so the library took the file's
             // encoding into account.
             EXPECT_EQ(m.text(QStringLiteral("text/html")),
                       QStringLiteral("<html><body><p>Félix: 87% ± 2</p></body></html>\n"));
         }},
        {"attached Windows-1252 page",
         [&] {
             // An empty body with a Windows-1252 page attached: the part is labelled with that
             // charset and decodes to the same text.
             return seeSendEmail(0, QStringLiteral("a@home.example"), QString(), QString(), QStringLiteral("Page"),
                                 QString(), ansiPage);
         },
         [](const Msg &m) {
             ASSERT_EQ(m.parts.size(), 2);
             const QJsonObject file = m.parts[1].toObject();
             EXPECT_EQ(file.value(QStringLiteral("filename")).toString(), QStringLiteral("HTML_Report.htm"));
             EXPECT_TRUE(m.raw.contains("Content-Type: text/html; charset=windows-1252"));
             EXPECT_TRUE(file.value(QStringLiteral("text")).toString().startsWith(
                 QStringLiteral("<html><body><p>Félix: 87% ± 2</p>")));
         }},
    };

    // A single connect serves all cases; the connection count checked at the end holds the library
    // to it.
    ASSERT_EQ(connect(server), 0);
    QString ip;
    // The server listens on the local host, so the address the library reports is 127.0.0.1.
    seeDebug(0, SEE_GET_SERVER_IP, ip, 80);
    EXPECT_EQ(ip, QStringLiteral("127.0.0.1"));
    for (const Case &c : cases) {
        const int result = c.send();
        // The error text is printed only when a case fails.
        EXPECT_EQ(result, 0) << c.name << ": " << ErrorOf(result).toStdString();
    }
    seeClose(0);

    const QList<Msg> received = server.messages();
    // If the counts differ, the index-based checks below would pair the wrong messages and cases,
    // so the test stops here.
    ASSERT_EQ(received.size(), qsizetype(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        const Msg &m = received[qsizetype(i)];
        EXPECT_EQ(m.mailFrom, QStringLiteral("lee@school.example"));
        EXPECT_EQ(m.header(QStringLiteral("From")), Sender);
        EXPECT_EQ(m.header(QStringLiteral("MIME-Version")), QStringLiteral("1.0"));
        EXPECT_TRUE(m.hasHeader(QStringLiteral("Date")));
        // The Message-ID ends in the sender's domain.
        EXPECT_TRUE(m.header(QStringLiteral("Message-ID")).endsWith(QStringLiteral("@school.example>")));
        cases[i].check(m);
    }
    EXPECT_EQ(server.connections(), 1) << "every message logged in again";
}

TEST_F(MailTest, NothingGoesOutWithoutCheckedTlsUnlessAllowedAndLoginOnlyInside)
{
    const QString password = QStringLiteral("s3cret pass");
    using StartTls = SmtpServerOptions::StartTls;
    struct Case {
        const char *name;
        bool tls;
        StartTls startTls;
        bool trusted;
        bool allowed; // SEE_ALLOW_UNENCRYPTED set
        int method;
        const char *typed;
        int result;
        // The list is empty wherever no login may take place, which shows that no password went
        // out before encryption.
        QStringList auth; // AUTH commands the server saw
        const char *text; // the error's text, where it matters
    };
    const QStringList none;
    const Case cases[] = {
        {"PLAIN", true, StartTls::Take, true, false, SEE_AUTH_PLAIN, "s3cret pass", 0, {"PLAIN"}, nullptr},
        {"LOGIN", true, StartTls::Take, true, false, SEE_AUTH_LOGIN, "s3cret pass", 0, {"LOGIN"}, nullptr},
        {"CRAM-MD5", true, StartTls::Take, true, false, SEE_AUTH_CRAM_MD5, "s3cret pass", 0, {"CRAM-MD5"}, nullptr},
        {"wrong password", true, StartTls::Take, true, false, SEE_AUTH_PLAIN, "guess", SEE_LOGIN_FAILED, {"PLAIN"},
         nullptr},
        {"no STARTTLS offered", false, StartTls::Take, true, false, SEE_AUTH_PLAIN, "s3cret pass", SEE_NO_STARTTLS,
         none, "The server offers no encryption (STARTTLS): nothing was sent."},
        {"STARTTLS refused", true, StartTls::Refuse, true, false, SEE_AUTH_PLAIN, "s3cret pass", SEE_NO_STARTTLS,
         none, "The server refused encryption (STARTTLS): nothing was sent."},
        {"certificate not trusted", true, StartTls::Take, false, false, SEE_AUTH_PLAIN, "s3cret pass",
         SEE_TLS_FAILED, none, nullptr},
        {"no TLS handshake", true, StartTls::Break, true, false, SEE_AUTH_PLAIN, "s3cret pass", SEE_TLS_FAILED, none,
         nullptr},
        // Without a log-in the marks still never travel in clear unless allowed.
        {"no log-in over TLS", true, StartTls::Take, true, false, 0, "", 0, none, nullptr},
        {"no log-in, no STARTTLS offered", false, StartTls::Take, true, false, 0, "", SEE_NO_STARTTLS, none, nullptr},
        {"no log-in, STARTTLS refused", true, StartTls::Refuse, true, false, 0, "", SEE_NO_STARTTLS, none, nullptr},
        {"no log-in, certificate not trusted", true, StartTls::Take, false, false, 0, "", SEE_TLS_FAILED, none,
         nullptr},
        {"allowed: no STARTTLS offered, log-in in clear", false, StartTls::Take, true, true, SEE_AUTH_PLAIN,
         "s3cret pass", 0, {"PLAIN"}, nullptr},
        {"allowed: STARTTLS refused, no log-in", true, StartTls::Refuse, true, true, 0, "", 0, none, nullptr},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SmtpServerOptions options;
        options.tls = c.tls;
        options.startTls = c.startTls;
        options.loginInClear = c.allowed;
        options.user = QStringLiteral("lee");
        options.password = password;
        // Each case gets a fresh server in its own numbered folder, so messages and counted
        // commands never carry over between cases.
        SmtpTestServer server(folder("smtp") + QString::number(++n), options);
        ASSERT_GT(server.port(), 0);
        // An untrusted case points at an empty certificate file, so no certificate checks the
        // server's one.
        SetMailTrustedCertificates(c.trusted ? server.certificate() : dataPath(QStringLiteral("none.pem")));
        if (!c.trusted)
            writeBytes(dataPath(QStringLiteral("none.pem")), QByteArray());
        const QString typed = QString::fromUtf8(c.typed);
        // The channel is attached here and not in connect, so SEE_ALLOW_UNENCRYPTED can be set on
        // it before connecting.
        ASSERT_EQ(seeAttach(1, 0), 1);
        if (c.allowed)
            ASSERT_EQ(seeIntegerParam(0, SEE_ALLOW_UNENCRYPTED, 1), 0);
        const int result = connect(server, c.method, typed, false);
        EXPECT_EQ(result, c.result) << ErrorOf(result).toStdString();
        if (result == 0) {
            EXPECT_EQ(seeSendEmail(0, QStringLiteral("a@home.example"), QString(), QString(), QStringLiteral("Hi"),
                                   QStringLiteral("Body"), QString()),
                      0);
            EXPECT_EQ(server.messages().size(), 1);
            // In both allowed cases the server saw no STARTTLS command at all.
            if (c.allowed)
                EXPECT_EQ(server.startTlsCommands(), 0);
        } else {
            const QString text = ErrorOf(result);
            // Every failure text fits the 80-character limit given to seeErrorText.
            EXPECT_LE(text.size(), 80);
            // The typed password must never show up in an error text.
            if (!typed.isEmpty())
                EXPECT_FALSE(text.contains(typed)) << text.toStdString();
            if (c.text)
                EXPECT_EQ(text, QString::fromUtf8(c.text));
            // For a failed login the text includes the server's own 535 reply.
            if (c.result == SEE_LOGIN_FAILED)
                EXPECT_TRUE(text.contains(QStringLiteral("535"))) << "the server's own text is shown";
            // After a failed connect, the channel reports not connected and the server records
            // nothing.
            EXPECT_EQ(seeSendEmail(0, QStringLiteral("a@home.example"), QString(), QString(), QStringLiteral("Hi"),
                                   QStringLiteral("Body"), QString()),
                      SEE_NOT_CONNECTED);
            EXPECT_TRUE(server.messages().isEmpty());
        }
        EXPECT_EQ(server.authCommands(), c.auth);
        // Releasing after each case means the next case's attach starts from a new channel.
        seeRelease();
    }
    // A new start of the library requires STARTTLS again.
    SmtpServerOptions clear;
    clear.tls = false;
    SmtpTestServer server(folder("smtp-again"), clear);
    ASSERT_GT(server.port(), 0);
    ASSERT_EQ(seeAttach(1, 0), 1);
    seeIntegerParam(0, SEE_ALLOW_UNENCRYPTED, 1);
    // Attaching again after setting the allowance does not keep it, so the plain-text server is
    // refused.
    ASSERT_EQ(seeAttach(1, 0), 1);
    EXPECT_EQ(connect(server, 0, QString(), false), SEE_NO_STARTTLS);
}

TEST_F(MailTest, RefusedMessagesSendNothingAndTheConnectionGoesOn)
{
    SmtpServerOptions options;
    // The server rejects this one recipient at RCPT time.
    options.refuse = {QStringLiteral("gone@home.example")};
    SmtpTestServer server(folder("smtp"), options);
    ASSERT_GT(server.port(), 0);
    ASSERT_EQ(connect(server), 0);
    struct Case {
        const char *name;
        const char *to;
        const char *bcc;
        const char *subject;
        int result;
    };
    // Every case but the last is refused by the library before the server is asked. Each checks
    // either a line break or control character that could inject headers, or an address field that
    // is not exactly one mailbox.
    const Case cases[] = {
        {"subject with CR LF", "a@home.example", "", "Marks\r\nBcc: x@evil.example", SEE_BAD_HEADER},
        {"subject with LF", "a@home.example", "", "Marks\nX: y", SEE_BAD_HEADER},
        {"subject with a control character", "a@home.example", "", "Marks\x1b[2J", SEE_BAD_HEADER},
        {"address with a line break", "a@home.example\r\nBcc: x@evil.example", "", "Marks", SEE_BAD_ADDRESS},
        {"two addresses", "a@home.example, x@evil.example", "", "Marks", SEE_BAD_ADDRESS},
        {"two bracketed addresses", "A <a@home.example> <x@evil.example>", "", "Marks", SEE_BAD_ADDRESS},
        {"no address at all", "Alice", "", "Marks", SEE_BAD_ADDRESS},
        {"blind copy not one address", "a@home.example", "me@x.example;y@x.example", "Marks", SEE_BAD_ADDRESS},
        {"empty recipient", "", "", "Marks", SEE_NO_RECIPIENT},
        {"recipient refused by the server", "gone@home.example", "", "Marks", SEE_REFUSED},
    };
    for (const Case &c : cases) {
        const int result = seeSendEmail(0, QString::fromUtf8(c.to), QString(), QString::fromUtf8(c.bcc),
                                        QString::fromUtf8(c.subject), QStringLiteral("Body"), QString());
        EXPECT_EQ(result, c.result) << c.name;
    }
    // The refusal text starts with the server's own reply code, not a fixed library message.
    EXPECT_TRUE(ErrorOf(SEE_REFUSED).startsWith(QStringLiteral("550 5.1.1"))) << ErrorOf(SEE_REFUSED).toStdString();
    // No refused message, including the one the server itself rejected, was recorded.
    EXPECT_TRUE(server.messages().isEmpty());

    // The same connection still sends after all those refusals.
    EXPECT_EQ(seeSendEmail(0, QStringLiteral("\"Brown, Alice\" <a@home.example>"), QString(), QString(),
                           QStringLiteral("Marks"), QStringLiteral("Body"), QString()),
              0)
        << "a quoted name with a comma is one mailbox";
    ASSERT_EQ(server.messages().size(), 1);
    EXPECT_EQ(server.messages()[0].header(QStringLiteral("To")), QStringLiteral("\"Brown, Alice\" <a@home.example>"));
}

TEST_F(MailTest, ConnectionErrors)
{
    // A port with no server: taken from the system, then freed.
    QTcpServer probe;
    // Listening on port 0 makes the system pick a free port; closing the probe leaves that port
    // with nothing on it.
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const QString closed = QStringLiteral("127.0.0.1:") + QString::number(probe.serverPort());
    probe.close();

    struct Case {
        const char *name;
        QString host;
        QString from;
        int result;
    };
    const Case cases[] = {
        {"no server on the port", closed, Sender, SEE_CANNOT_CONNECT},
        {"host with a path", QStringLiteral("smtp.example/x"), Sender, SEE_BAD_HOST},
        {"host with a blank", QStringLiteral("smtp example"), Sender, SEE_BAD_HOST},
        {"port out of range", QStringLiteral("127.0.0.1:70000"), Sender, SEE_BAD_HOST},
        {"sender not one address", closed, QStringLiteral("a@x.example, b@x.example"), SEE_BAD_ADDRESS},
    };
    for (const Case &c : cases) {
        ASSERT_EQ(seeAttach(1, 0), 1);
        const int result = seeSmtpConnect(0, c.host, c.from, QString());
        EXPECT_EQ(result, c.result) << c.name;
        // After each failed connect the channel stays unusable for sending.
        EXPECT_EQ(seeSendEmail(0, QStringLiteral("a@home.example"), QString(), QString(), QStringLiteral("S"),
                               QStringLiteral("B"), QString()),
                  SEE_NOT_CONNECTED)
            << c.name;
        seeRelease();
    }
    ASSERT_EQ(seeAttach(1, 0), 1);
    seeIntegerParam(0, SEE_ENABLE_ESMTP, 1);
    seeStringParam(0, SEE_SET_ACCOUNT, QStringLiteral("lee"));
    // The closed port would give SEE_CANNOT_CONNECT, so the missing password is caught before
    // connecting.
    EXPECT_EQ(seeSmtpConnect(0, closed, Sender, QString()), SEE_MISSING_LOGIN) << "login without a password";
}

TEST_F(MailTest, AStallingOrBreakingServerIsReportedForWhatReachedItWhileTheWindowRuns)
{
    SmtpServerOptions options;
    options.stallAtRecipient = {QStringLiteral("slow@home.example")};
    options.stallAfterMessage = {QStringLiteral("silent@home.example")};
    options.closeMidMessage = {QStringLiteral("cut@home.example")};
    SmtpTestServer server(folder("smtp"), options);
    ASSERT_GT(server.port(), 0);
    // Shortened from the 30 and 60 that TearDown restores, so each stalling call gives up within
    // seconds.
    SetMailTimeouts(5, 2);
    ASSERT_EQ(connect(server), 0);

    struct Case {
        const char *name;
        const char *to;
        QList<int> results; // the result, or any one of them when the timing decides
        const char *text;   // the start of the error text
        bool stalls;        // the call waits for the server until it gives up
    };
    const Case cases[] = {
        {"no answer to the recipient", "slow@home.example", {SEE_SEND_FAILED},
         "The server stopped answering; the message was not sent.", true},
        {"no answer after the whole message", "silent@home.example", {SEE_NOT_CONFIRMED},
         "The server did not confirm the message; it may have been sent.", true},
        // Whether the message was all out before the connection closed depends on the system.
        {"connection closed in the message", "cut@home.example", {SEE_NOT_CONFIRMED, SEE_SEND_FAILED}, "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The 50 ms timer ticks only while the event loop runs during the blocking send; more than
        // 5 ticks means it ran for over 250 ms of the wait.
        int ticks = 0;
        QTimer window;
        QObject::connect(&window, &QTimer::timeout, [&ticks] { ++ticks; });
        window.start(50);
        const int result = seeSendEmail(0, QString::fromLatin1(c.to), QString(), QString(), QStringLiteral("Marks"),
                                        QStringLiteral("Body"), QString());
        window.stop();
        EXPECT_TRUE(c.results.contains(result)) << result << ": " << ErrorOf(result).toStdString();
        // The cut case has an empty expected text, which matches the start of any text.
        EXPECT_TRUE(ErrorOf(result).startsWith(QString::fromLatin1(c.text))) << ErrorOf(result).toStdString();
        if (c.stalls)
            EXPECT_GT(ticks, 5) << "the program's events stopped while the server was awaited";
        // The next message goes out over a new connection.
        EXPECT_EQ(seeSendEmail(0, QStringLiteral("ok@home.example"), QString(), QString(), QStringLiteral("Marks"),
                               QStringLiteral("Body"), QString()),
                  0);
    }
    const auto received = server.messages();
    // Only the three follow-up messages were recorded; none of the stalled or cut ones was kept by
    // the server.
    ASSERT_EQ(received.size(), 3);
    for (const auto &m : received)
        EXPECT_EQ(m.rcptTos, QStringList{QStringLiteral("ok@home.example")});
}

TEST_F(MailTest, CancelStopsTheTransferAtOnce)
{
    SmtpServerOptions options;
    options.stallAtRecipient = {QStringLiteral("slow@home.example")};
    SmtpTestServer server(folder("smtp"), options);
    ASSERT_GT(server.port(), 0);
    ASSERT_EQ(connect(server), 0); // the usual 60 seconds of patience

    // The cancel fires from the event loop 300 ms into the send, so it works only if the send
    // keeps processing events while it waits.
    QTimer::singleShot(300, [] { CancelMailTransfer(); });
    QElapsedTimer clock;
    clock.start();
    const int result = seeSendEmail(0, QStringLiteral("slow@home.example"), QString(), QString(),
                                    QStringLiteral("Marks"), QStringLiteral("Body"), QString());
    EXPECT_EQ(result, SEE_CANCELLED);
    EXPECT_EQ(ErrorOf(result), QStringLiteral("Sending was cancelled."));
    // Ten seconds is far below the 60-second patience, so the send stopped because of the cancel
    // and not a timeout.
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_EQ(seeSendEmail(0, QStringLiteral("ok@home.example"), QString(), QString(), QStringLiteral("Marks"),
                           QStringLiteral("Body"), QString()),
              0)
        << "a cancel stops one transfer, not the next";
    // Only the follow-up message arrived; the cancelled one left nothing on the server.
    EXPECT_EQ(server.messages().size(), 1);
}
