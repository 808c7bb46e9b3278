// Starting and stopping the local SMTP test server, and reading what it saved.
#include "smtp_server.h"

#include "fixture.h"
#include "platform/mail.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// Splits a server log into its non-empty lines. A missing or unreadable file gives an empty list,
// so the counters below read zero before anything is logged.
QStringList Lines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

SmtpTestServer::SmtpTestServer(const QString &folder, const SmtpServerOptions &options) : m_folder(folder)
{
    // The server saves into the messages subfolder, and every reader below looks there. mkpath
    // also makes m_folder itself when it is missing.
    QDir().mkpath(m_folder + QStringLiteral("/messages"));
    QStringList args{besideTestProgram(TESSOLIN_SMTP_SERVER_REL), QStringLiteral("--folder"),
                     m_folder + QStringLiteral("/messages")};
    if (options.tls) {
        QProcess openssl;
        openssl.start(QStringLiteral("/usr/bin/openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                       QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                       QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"),
                       QStringLiteral("-subj"), QStringLiteral("/CN=localhost"), QStringLiteral("-addext"),
                       QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost"), QStringLiteral("-keyout"),
                       m_folder + QStringLiteral("/key.pem"), QStringLiteral("-out"), certificate()});
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) {
            ADD_FAILURE() << "openssl could not make the test certificate: "
                          << openssl.readAllStandardError().toStdString();
            return;
        }
        args << QStringLiteral("--cert") << certificate() << QStringLiteral("--key")
             << m_folder + QStringLiteral("/key.pem");
        vb::SetMailTrustedCertificates(certificate());
    }
    // Take adds no argument; only Refuse and Break pass --starttls.
    if (options.startTls == SmtpServerOptions::StartTls::Refuse)
        args << QStringLiteral("--starttls") << QStringLiteral("refuse");
    else if (options.startTls == SmtpServerOptions::StartTls::Break)
        args << QStringLiteral("--starttls") << QStringLiteral("break");
    if (options.loginInClear)
        args << QStringLiteral("--login-in-clear");
    if (!options.user.isEmpty())
        args << QStringLiteral("--user") << options.user << QStringLiteral("--password") << options.password;
    for (const QString &r : options.refuse)
        args << QStringLiteral("--refuse") << r;
    for (const QString &r : options.stallAtRecipient)
        args << QStringLiteral("--stall-rcpt") << r;
    for (const QString &r : options.stallAfterMessage)
        args << QStringLiteral("--stall-data") << r;
    for (const QString &r : options.closeMidMessage)
        args << QStringLiteral("--close-data") << r;
    // Debian's python3: the first one on a PATH may lack aiosmtpd.
    m_process.start(QStringLiteral("/usr/bin/python3"), args);
    if (!m_process.waitForStarted(10000)) {
        ADD_FAILURE() << "the SMTP test server did not start";
        return;
    }
    // The server's first line on standard output is its port. The wait ends when a line is there,
    // when the process stops, or after 15 seconds with no output.
    while (!m_process.canReadLine() && m_process.state() == QProcess::Running) {
        if (!m_process.waitForReadyRead(15000))
            break;
    }
    // A missing or non-numeric line gives 0, which the check below reports with the server's error
    // output.
    m_port = m_process.readLine().trimmed().toInt();
    if (m_port <= 0)
        ADD_FAILURE() << "the SMTP test server did not report its port: "
                      << m_process.readAllStandardError().toStdString();
}

SmtpTestServer::~SmtpTestServer() { stop(); }

// A server that never started is NotRunning and left alone. Otherwise its standard input is closed
// and it gets three seconds to end, then it is asked to terminate, then killed, each step with
// three more seconds.
void SmtpTestServer::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(3000)) {
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
}

QString SmtpTestServer::address() const { return QStringLiteral("127.0.0.1:") + QString::number(m_port); }

QString SmtpTestServer::certificate() const { return m_folder + QStringLiteral("/cert.pem"); }

// Only *.json files count, so the .log files beside them are skipped; name order gives the order
// received. An unreadable file is skipped. A file that is not valid JSON gives an empty object,
// and so a Message with empty fields.
QList<SmtpTestServer::Message> SmtpTestServer::messages() const
{
    QList<Message> out;
    const QDir dir(m_folder + QStringLiteral("/messages"));
    for (const QString &name : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
        Message m;
        m.mailFrom = o.value(QStringLiteral("mail_from")).toString();
        for (const auto &r : o.value(QStringLiteral("rcpt_tos")).toArray())
            m.rcptTos << r.toString();
        m.headers = o.value(QStringLiteral("headers")).toObject();
        m.parts = o.value(QStringLiteral("parts")).toArray();
        // chopped(5) drops ".json", so "x.json" is paired with "x.eml". A missing .eml leaves raw
        // empty.
        QFile raw(dir.filePath(name.chopped(5) + QStringLiteral(".eml")));
        if (raw.open(QIODevice::ReadOnly))
            m.raw = raw.readAll();
        out << m;
    }
    return out;
}

QStringList SmtpTestServer::authCommands() const { return Lines(m_folder + QStringLiteral("/messages/auth.log")); }

int SmtpTestServer::startTlsCommands() const
{
    // Each non-empty line of the log counts as one command; connections below are counted the same
    // way.
    return int(Lines(m_folder + QStringLiteral("/messages/starttls.log")).size());
}

int SmtpTestServer::connections() const
{
    return int(Lines(m_folder + QStringLiteral("/messages/connections.log")).size());
}

// Names are looked up exactly as stored, so case matters. A missing name or an empty array gives
// an empty string.
QString SmtpTestServer::Message::header(const QString &name) const
{
    const QJsonArray values = headers.value(name).toArray();
    return values.isEmpty() ? QString() : values.first().toString();
}

bool SmtpTestServer::Message::hasHeader(const QString &name) const { return headers.contains(name); }

// Only the first part of the given type is used. CRLF becomes LF, so tests can compare against
// text written with \n.
QString SmtpTestServer::Message::text(const QString &type) const
{
    for (const auto &p : parts) {
        const QJsonObject part = p.toObject();
        if (part.value(QStringLiteral("type")).toString() == type) {
            QString t = part.value(QStringLiteral("text")).toString();
            t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            return t;
        }
    }
    return QString();
}
