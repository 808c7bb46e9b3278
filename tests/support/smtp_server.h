#pragma once
// A local SMTP server for the mail tests: tests/support/smtp_server.py run by Debian's python3
// (with python3-aiosmtpd) on 127.0.0.1 and a free port, saving what it receives into a folder of
// the test. It stops when the object goes. It offers STARTTLS unless told not to, and the mail
// library trusts its certificate from its start (a test may trust another afterwards).
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

struct SmtpServerOptions {
    bool tls = true;         // offer STARTTLS with a certificate made for 127.0.0.1
    // What the server does with STARTTLS when tls is on: takes it, answers 454, or answers 220 and
    // then sends text in place of the TLS handshake.
    enum class StartTls { Take, Refuse, Break } startTls = StartTls::Take;
    bool loginInClear = false; // offer the log-in without TLS too
    QString user;            // log-in account; empty: no login offered
    QString password;
    QStringList refuse;      // recipients answered with 550
    QStringList stallAtRecipient;  // recipients never answered
    QStringList stallAfterMessage; // recipients whose whole message is taken and never answered
    QStringList closeMidMessage;   // recipients whose message the server cuts off by closing
};

class SmtpTestServer {
public:
    // Starts the server with its files in `folder` (made when missing); fails the test when it
    // does not start.
    explicit SmtpTestServer(const QString &folder, const SmtpServerOptions &options = {});
    ~SmtpTestServer();
    SmtpTestServer(const SmtpTestServer &) = delete;
    SmtpTestServer &operator=(const SmtpTestServer &) = delete;

    int port() const { return m_port; }
    // "127.0.0.1:port", as the SMTP host setting names it.
    QString address() const;
    // The certificate the server shows (with tls), for SetMailTrustedCertificates.
    QString certificate() const;

    struct Message {
        QString mailFrom;
        QStringList rcptTos;
        QJsonObject headers; // decoded, each a list of values
        QJsonArray parts;    // {type, filename, text or base64}
        QByteArray raw;
        // The header's first value; empty when it is missing.
        QString header(const QString &name) const;
        bool hasHeader(const QString &name) const;
        // The text of the first part of that type, line ends made LF.
        QString text(const QString &type = QStringLiteral("text/plain")) const;
    };
    // The messages received so far, in order.
    QList<Message> messages() const;
    // The mechanisms of the AUTH commands received, the STARTTLS commands and the connections made.
    QStringList authCommands() const;
    int startTlsCommands() const;
    int connections() const;

    void stop();

private:
    QString m_folder;
    QProcess m_process;
    int m_port = 0;
};
