// The SMTP library over libcurl: one easy handle per channel keeps the connection that
// seeSmtpConnect opened (and logged in) for every later send, until seeClose. Messages are built
// here as UTF-8 MIME (quoted-printable text, base64 files, RFC 2047 words in headers) and handed
// to libcurl, which adds the dot-stuffing of the DATA phase. Each transfer runs on a thread of
// its own while the calling thread runs the program's events, so the window never freezes.
#include "platform/mail.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringList>
#include <QThread>

#include "platform/application.h"
#include "platform/cp1252.h"
#include "platform/runtime.h"

#include <curl/curl.h>
#include <atomic>
#include <mutex>
#include <vector>

namespace vb {

namespace {

const QByteArray CRLF = QByteArrayLiteral("\r\n");

struct Channel {
    CURL *curl = nullptr;
    bool login = false;
    bool unencrypted = false; // STARTTLS left out, as the caller allowed
    long methods = 0;
    QString password;
    QString account;
    bool connected = false;
    QString hostPort;
    QByteArray envelopeFrom;   // the bare sender address
    QByteArray fromHeader;     // the sender as the From header shows it
    QByteArray replyToHeader;
    QString serverIp;
    // The server's last refusal (a 4xx or 5xx reply line) and the last command verb sent: error
    // texts are made of them. Nothing the program sends beyond the verb is kept (the login lines
    // hold secrets).
    QString serverReply;
    QByteArray lastVerb;
    int lastError = 0;
    QString lastErrorText;
    // The message being uploaded.
    QByteArray payload;
    qsizetype sent = 0;
    // A transfer failed: the connection may be in the middle of a command, so the next one
    // starts on a new connection (libcurl logs in again).
    bool reconnect = false;
};

struct Library {
    bool attached = false;
    std::vector<Channel> channels;
    QString trustedCertificates;
    long connectSeconds = 30;
    long answerSeconds = 60;
    bool busy = false;              // a transfer is running
    std::atomic<bool> cancel{false}; // read by the transfer's thread
};

Library &Lib()
{
    static Library lib;
    return lib;
}

Channel *ChannelOf(int chan)
{
    Library &lib = Lib();
    if (!lib.attached || chan < 0 || chan >= int(lib.channels.size()))
        return nullptr;
    return &lib.channels[size_t(chan)];
}

// The fixed texts of the error codes.
QString ErrorName(int code)
{
    switch (code) {
    case SEE_NOT_ATTACHED: return QStringLiteral("The e-mail library is not started.");
    case SEE_BAD_ARGUMENT: return QStringLiteral("Unknown e-mail parameter.");
    case SEE_NOT_CONNECTED: return QStringLiteral("Not connected to an SMTP server.");
    case SEE_BAD_HOST: return QStringLiteral("The SMTP server name is not valid.");
    case SEE_CANNOT_CONNECT: return QStringLiteral("Cannot connect to the SMTP server.");
    case SEE_NO_STARTTLS:
        return QStringLiteral("The server offers no encryption (STARTTLS): nothing was sent.");
    case SEE_TLS_FAILED: return QStringLiteral("The secure connection (TLS) to the server failed.");
    case SEE_LOGIN_FAILED: return QStringLiteral("The server refused the account name or password.");
    case SEE_NO_AUTH_METHOD: return QStringLiteral("The server offers none of the chosen login methods.");
    case SEE_MISSING_LOGIN: return QStringLiteral("An account name and password are needed to log in.");
    case SEE_BAD_ADDRESS: return QStringLiteral("An e-mail address is not valid.");
    case SEE_BAD_HEADER: return QStringLiteral("The subject must be one line without control characters.");
    case SEE_NO_RECIPIENT: return QStringLiteral("The message has no recipient.");
    case SEE_BAD_ATTACHMENT: return QStringLiteral("A file to send cannot be read.");
    case SEE_REFUSED: return QStringLiteral("The server refused the message.");
    case SEE_SEND_FAILED: return QStringLiteral("The message could not be sent.");
    case SEE_NOT_CONFIRMED: return QStringLiteral("The server did not confirm the message; it may have been sent.");
    case SEE_CANCELLED: return QStringLiteral("Sending was cancelled.");
    default: return QStringLiteral("Unknown e-mail error.");
    }
}

// Records an error of the channel with its own text (the fixed text when empty) and returns it.
int Fail(Channel &c, int code, const QString &text = QString())
{
    c.lastError = code;
    QString t = text.isEmpty() ? ErrorName(code) : text;
    // No secret ever reaches a text that is shown.
    if (!c.password.isEmpty())
        t.replace(c.password, QStringLiteral("***"));
    c.lastErrorText = t;
    return code;
}

bool HasLineBreak(const QString &s) { return s.contains(u'\r') || s.contains(u'\n'); }

// A line break or any other control character (the tab of a folded header excepted).
bool HasControlCharacter(const QString &s)
{
    for (QChar ch : s) {
        const char16_t u = ch.unicode();
        if ((u < 32 && u != u'\t') || (u >= 127 && u < 160) || u == 0x2028 || u == 0x2029)
            return true;
    }
    return false;
}

// --- Addresses -------------------------------------------------------------------------------

// An address (local@domain) that SMTP can carry without quoting: printable ASCII, one "@", no
// blanks and none of the characters that separate or quote addresses.
bool IsPlainAddress(const QString &a)
{
    static const QString specials = QStringLiteral("<>()[]\\,;:\"");
    const qsizetype at = a.indexOf(u'@');
    if (at <= 0 || at != a.lastIndexOf(u'@') || at == a.size() - 1)
        return false;
    for (QChar ch : a) {
        if (ch.unicode() <= 32 || ch.unicode() >= 127 || specials.contains(ch))
            return false;
    }
    return !a.startsWith(u'.') && !a.endsWith(u'.');
}

struct Mailbox {
    QString name;    // display name, may be empty
    QString address; // bare address
};

// Reads one mailbox: "address", "<address>" or "name <address>" (the name plain or quoted).
// Anything else (a list, a group, stray brackets, a line break) is refused.
bool ParseMailbox(const QString &text, Mailbox &out)
{
    if (HasLineBreak(text))
        return false;
    const QString t = text.trimmed();
    const qsizetype open = t.indexOf(u'<');
    if (open < 0) {
        out = {QString(), t};
        return IsPlainAddress(t);
    }
    if (open != t.lastIndexOf(u'<') || !t.endsWith(u'>') || t.indexOf(u'>') != t.size() - 1)
        return false;
    QString name = t.left(open).trimmed();
    const QString address = t.mid(open + 1, t.size() - open - 2).trimmed();
    if (name.size() >= 2 && name.startsWith(u'"') && name.endsWith(u'"')) {
        name = name.mid(1, name.size() - 2);
        name.replace(QStringLiteral("\\\""), QStringLiteral("\""));
        name.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    } else {
        // An unquoted name with a separator would make several mailboxes.
        for (QChar ch : name) {
            if (ch == u',' || ch == u';' || ch == u':' || ch == u'"' || ch == u'>')
                return false;
        }
    }
    for (QChar ch : name) {
        if (ch.unicode() < 32 || ch.unicode() == 127)
            return false;
    }
    out = {name, address};
    return IsPlainAddress(address);
}

// --- Header encoding -------------------------------------------------------------------------

bool IsAscii(const QString &s)
{
    for (QChar ch : s) {
        if (ch.unicode() >= 128)
            return false;
    }
    return true;
}

// RFC 2047 "B" words for a text: UTF-8 cut between characters, each word at most 75 characters,
// the words separated by a folding line end.
QByteArray EncodedWords(const QString &text)
{
    const QByteArray head = QByteArrayLiteral("=?UTF-8?B?");
    const QByteArray tail = QByteArrayLiteral("?=");
    // 45 bytes of UTF-8 give 60 characters of base64: 72 with the head and tail.
    QList<QByteArray> words;
    QByteArray chunk;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString ch(text[i]);
        if (text[i].isHighSurrogate() && i + 1 < text.size())
            ch += text[++i];
        const QByteArray bytes = ch.toUtf8();
        if (chunk.size() + bytes.size() > 45) {
            words << head + chunk.toBase64() + tail;
            chunk.clear();
        }
        chunk += bytes;
    }
    if (!chunk.isEmpty() || words.isEmpty())
        words << head + chunk.toBase64() + tail;
    return words.join(CRLF + ' ');
}

// An unstructured header value (the subject): as it stands when it is short ASCII, else words.
QByteArray HeaderText(const QString &text)
{
    if (IsAscii(text) && text.size() <= 900)
        return text.toLatin1();
    return EncodedWords(text);
}

// A mailbox as a header shows it.
QByteArray MailboxHeader(const Mailbox &m)
{
    if (m.name.isEmpty())
        return m.address.toLatin1();
    QByteArray name;
    if (!IsAscii(m.name)) {
        name = EncodedWords(m.name);
    } else {
        bool plain = true;
        for (QChar ch : m.name) {
            if (!(ch.isLetterOrNumber() || ch == u' ' || QStringLiteral("!#$%&'*+-/=?^_`{|}~").contains(ch)))
                plain = false;
        }
        if (plain) {
            name = m.name.toLatin1();
        } else {
            QString quoted = m.name;
            quoted.replace(u'\\', QStringLiteral("\\\\"));
            quoted.replace(u'"', QStringLiteral("\\\""));
            name = '"' + quoted.toLatin1() + '"';
        }
    }
    return name + " <" + m.address.toLatin1() + '>';
}

// --- Body encoding ---------------------------------------------------------------------------

// The text's lines, whatever its line ends.
QStringList TextLines(const QString &text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    // A closing line end ends the last line; it does not begin another.
    if (t.endsWith(u'\n'))
        t.chop(1);
    return t.split(u'\n');
}

// Quoted-printable (RFC 2045) of UTF-8 text with CR LF line ends and lines of at most 76.
QByteArray QuotedPrintable(const QString &text)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    for (const QString &line : TextLines(text)) {
        const QByteArray bytes = line.toUtf8();
        QByteArray current;
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const auto b = uchar(bytes[i]);
            const bool last = i == bytes.size() - 1;
            QByteArray piece;
            if ((b >= 33 && b <= 126 && b != '=') || ((b == ' ' || b == '\t') && !last))
                piece = QByteArray(1, char(b));
            else
                piece = QByteArray("=") + hex[b >> 4] + hex[b & 15];
            if (current.size() + piece.size() > 75) {
                out += current + "=" + CRLF;
                current.clear();
            }
            current += piece;
        }
        out += current + CRLF;
    }
    return out;
}

QByteArray Base64Lines(const QByteArray &bytes)
{
    const QByteArray b64 = bytes.toBase64();
    QByteArray out;
    for (qsizetype i = 0; i < b64.size(); i += 76)
        out += b64.mid(i, 76) + CRLF;
    return out;
}

QByteArray RandomHex(int bytes)
{
    QByteArray raw(bytes, 0);
    for (char &c : raw)
        c = char(QRandomGenerator::system()->bounded(256));
    return raw.toHex();
}

// A file name for Content-Disposition: plain when it is printable ASCII, else RFC 2231.
QByteArray FileNameParam(const QString &name)
{
    bool plain = IsAscii(name);
    for (QChar ch : name) {
        if (ch.unicode() < 32 || ch == u'"' || ch == u'\\')
            plain = false;
    }
    if (plain)
        return "filename=\"" + name.toLatin1() + '"';
    return "filename*=UTF-8''" + name.toUtf8().toPercentEncoding();
}

// True when the bytes are UTF-8 throughout.
bool IsUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    (void)QString(decoder.decode(bytes));
    return !decoder.hasError();
}

// A page file as text: UTF-8 when its bytes are UTF-8 throughout, else Windows-1252, the code
// page in which the program writes its own pages.
QString PageText(const QByteArray &bytes) { return IsUtf8(bytes) ? QString::fromUtf8(bytes) : DecodeCp1252(bytes); }

// The content type of an attached file; a web page names its character set, so that a page in
// Windows-1252 reads as written.
QByteArray AttachmentType(const QString &path, const QByteArray &bytes)
{
    static const QMimeDatabase mimes;
    QByteArray type = mimes.mimeTypeForFile(path).name().toLatin1();
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("htm") || suffix == QLatin1String("html")) {
        bool ascii = true;
        for (char b : bytes)
            ascii = ascii && uchar(b) < 128;
        type += !ascii && IsUtf8(bytes) ? "; charset=UTF-8" : "; charset=windows-1252";
    }
    return type;
}

struct Part {
    QByteArray headers; // without the blank line
    QByteArray body;
};

Part TextPart(const QString &text, const char *subtype)
{
    return {QByteArray("Content-Type: text/") + subtype + "; charset=UTF-8" + CRLF +
                "Content-Transfer-Encoding: quoted-printable",
            QuotedPrintable(text)};
}

Part Multipart(const char *subtype, const QList<Part> &parts)
{
    const QByteArray boundary = "=_part_" + RandomHex(12);
    QByteArray body;
    for (const Part &p : parts)
        body += "--" + boundary + CRLF + p.headers + CRLF + CRLF + p.body;
    body += "--" + boundary + "--" + CRLF;
    return {QByteArray("Content-Type: multipart/") + subtype + "; boundary=\"" + boundary + '"', body};
}

// The files of a ";" list as parts; false when one cannot be read.
bool FileParts(const QString &list, bool inlineImages, QList<Part> &parts, QString &failed)
{
    for (const QString &entry : list.split(u';', Qt::SkipEmptyParts)) {
        const QString path = entry.trimmed();
        if (path.isEmpty())
            continue;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            failed = QFileInfo(path).fileName();
            return false;
        }
        const QString name = QFileInfo(path).fileName();
        const QByteArray bytes = f.readAll();
        QByteArray headers = "Content-Type: " + AttachmentType(path, bytes) + CRLF +
                             "Content-Transfer-Encoding: base64" + CRLF + "Content-Disposition: " +
                             (inlineImages ? "inline; " : "attachment; ") + FileNameParam(name);
        if (inlineImages && IsAscii(name) && !name.contains(u'>'))
            headers += CRLF + "Content-ID: <" + name.toLatin1() + '>';
        parts << Part{headers, Base64Lines(bytes)};
    }
    return true;
}

// --- libcurl ---------------------------------------------------------------------------------

void GlobalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Keeps the server's reply lines and the verbs of the commands sent; never what follows a verb.
int Trace(CURL *, curl_infotype type, char *data, size_t size, void *user)
{
    auto *c = static_cast<Channel *>(user);
    if (type == CURLINFO_HEADER_IN) {
        const QString line = QString::fromUtf8(data, qsizetype(size)).trimmed();
        if (line.startsWith(u'4') || line.startsWith(u'5'))
            c->serverReply = line;
    } else if (type == CURLINFO_HEADER_OUT) {
        static const QList<QByteArray> verbs = {"EHLO", "HELO", "STARTTLS", "AUTH", "MAIL",
                                                "RCPT", "DATA", "NOOP", "QUIT"};
        const QByteArray text(data, qsizetype(std::min<size_t>(size, 16)));
        for (const QByteArray &v : verbs) {
            if (text.startsWith(v + ' ') || text.startsWith(v + '\r'))
                c->lastVerb = v;
        }
    }
    return 0;
}

size_t Discard(char *, size_t size, size_t count, void *) { return size * count; }

// Called by libcurl at least once a second, also while it waits for the server.
int Progress(void *, curl_off_t, curl_off_t, curl_off_t, curl_off_t) { return Lib().cancel ? 1 : 0; }

// Runs the channel's transfer on a thread of its own and the program's events meanwhile.
CURLcode Perform(Channel &c)
{
    Library &lib = Lib();
    lib.cancel = false;
    CURL *h = c.curl;
    if (!QCoreApplication::instance())
        return curl_easy_perform(h);
    CURLcode rc = CURLE_OK;
    QEventLoop loop;
    QThread *worker = QThread::create([h, &rc] { rc = curl_easy_perform(h); });
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    lib.busy = true;
    worker->start();
    {
        // The events come from the window system, not from this call's caller.
        ModalLoopScope scope;
        loop.exec();
    }
    // The loop also ends when the program is told to quit: the transfer then stops at once.
    if (!worker->isFinished())
        lib.cancel = true;
    worker->wait();
    delete worker;
    lib.busy = false;
    return rc;
}

size_t Upload(char *buffer, size_t size, size_t count, void *user)
{
    auto *c = static_cast<Channel *>(user);
    const auto n = std::min<qsizetype>(qsizetype(size * count), c->payload.size() - c->sent);
    memcpy(buffer, c->payload.constData() + c->sent, size_t(n));
    c->sent += n;
    return size_t(n);
}

void CloseChannel(Channel &c)
{
    if (c.curl)
        curl_easy_cleanup(c.curl); // says QUIT on the open connection
    c.curl = nullptr;
    c.connected = false;
}

// An error of a transfer as the channel's code and text.
int TransferError(Channel &c, CURLcode rc)
{
    const QString reply = c.serverReply.left(200);
    switch (rc) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
        return Fail(c, SEE_CANNOT_CONNECT, QStringLiteral("Cannot connect to ") + c.hostPort + u'.');
    case CURLE_ABORTED_BY_CALLBACK: return Fail(c, SEE_CANCELLED);
    case CURLE_USE_SSL_FAILED:
        if (c.lastVerb == "STARTTLS")
            return Fail(c, SEE_NO_STARTTLS, QStringLiteral("The server refused encryption (STARTTLS): nothing was sent."));
        return Fail(c, SEE_NO_STARTTLS);
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
        return Fail(c, SEE_TLS_FAILED);
    case CURLE_LOGIN_DENIED:
        if (c.lastVerb != "AUTH")
            return Fail(c, SEE_NO_AUTH_METHOD);
        return Fail(c, SEE_LOGIN_FAILED, reply.isEmpty() ? QString() : QStringLiteral("Login refused: ") + reply);
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_QUOTE_ERROR:
    case CURLE_UPLOAD_FAILED:
        // A refusal of its own (a recipient, say) tells more than the code.
        if (!reply.isEmpty())
            return Fail(c, SEE_REFUSED, reply);
        return Fail(c, SEE_SEND_FAILED);
    default:
        if (!reply.isEmpty())
            return Fail(c, SEE_REFUSED, reply);
        return Fail(c, SEE_SEND_FAILED, QStringLiteral("Sending failed: ") + QString::fromUtf8(curl_easy_strerror(rc)));
    }
}

// "name" or "name:port" ("[v6]" or "[v6]:port") as a URL; false when it is neither.
bool ServerUrl(const QString &server, QByteArray &url, QString &hostPort)
{
    QString host = server.trimmed();
    int port = 25;
    if (host.startsWith(u'[')) {
        const qsizetype close = host.indexOf(u']');
        if (close < 0)
            return false;
        const QString rest = host.mid(close + 1);
        if (!rest.isEmpty()) {
            if (!rest.startsWith(u':'))
                return false;
            bool ok = false;
            port = rest.mid(1).toInt(&ok);
            if (!ok)
                return false;
        }
        host = host.left(close + 1);
        for (QChar ch : host.mid(1, host.size() - 2)) {
            if (!(ch.isDigit() || (ch.toLower() >= u'a' && ch.toLower() <= u'f') || ch == u':' || ch == u'.'))
                return false;
        }
    } else {
        const qsizetype colon = host.indexOf(u':');
        if (colon >= 0) {
            bool ok = false;
            port = host.mid(colon + 1).toInt(&ok);
            if (!ok)
                return false;
            host = host.left(colon);
        }
        if (host.isEmpty())
            return false;
        for (QChar ch : host) {
            if (!(ch.isDigit() || (ch.toLower() >= u'a' && ch.toLower() <= u'z') || ch == u'.' || ch == u'-' ||
                  ch == u'_'))
                return false;
        }
    }
    if (port < 1 || port > 65535 || host == QStringLiteral("[]"))
        return false;
    hostPort = host + u':' + QString::number(port);
    url = "smtp://" + hostPort.toLatin1();
    return true;
}

// Hands one built message to the server over the channel's connection.
int Send(Channel &c, const QList<Mailbox> &recipients, const QByteArray &message)
{
    if (Lib().busy)
        return Fail(c, SEE_BAD_ARGUMENT);
    curl_slist *rcpt = nullptr;
    for (const Mailbox &m : recipients)
        rcpt = curl_slist_append(rcpt, ('<' + m.address.toLatin1() + '>').constData());
    c.payload = message;
    c.sent = 0;
    c.serverReply.clear();
    curl_easy_setopt(c.curl, CURLOPT_CUSTOMREQUEST, nullptr);
    curl_easy_setopt(c.curl, CURLOPT_MAIL_FROM, ('<' + c.envelopeFrom + '>').constData());
    curl_easy_setopt(c.curl, CURLOPT_MAIL_RCPT, rcpt);
    curl_easy_setopt(c.curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c.curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(message.size()));
    curl_easy_setopt(c.curl, CURLOPT_FRESH_CONNECT, long(c.reconnect));
    const CURLcode rc = Perform(c);
    c.reconnect = rc != CURLE_OK;
    curl_easy_setopt(c.curl, CURLOPT_MAIL_RCPT, nullptr);
    curl_slist_free_all(rcpt);
    // The whole message went out: unless the server refused it, it may have been delivered,
    // whatever broke while its confirmation was awaited.
    const bool handedOver = c.sent == c.payload.size();
    c.payload.clear();
    if (rc == CURLE_OK)
        return 0;
    if (handedOver && c.serverReply.isEmpty())
        return Fail(c, SEE_NOT_CONFIRMED);
    if (rc == CURLE_OPERATION_TIMEDOUT)
        return Fail(c, SEE_SEND_FAILED, QStringLiteral("The server stopped answering; the message was not sent."));
    if (rc == CURLE_SEND_ERROR || rc == CURLE_RECV_ERROR)
        if (c.serverReply.isEmpty())
            return Fail(c, SEE_SEND_FAILED, QStringLiteral("The connection broke; the message was not sent."));
    return TransferError(c, rc);
}

// Checks the addresses and the subject and builds the message around the body part; the result
// is 0 or an error code of the channel.
int SendMessage(Channel &c, const QString &to, const QString &cc, const QString &bcc, const QString &subject,
                const Part &content)
{
    if (to.isEmpty())
        return Fail(c, SEE_NO_RECIPIENT);
    Mailbox toBox, ccBox, bccBox;
    const auto bad = [&c](const QString &which) {
        return Fail(c, SEE_BAD_ADDRESS, QStringLiteral("The ") + which + QStringLiteral(" address is not one e-mail address."));
    };
    if (!ParseMailbox(to, toBox))
        return bad(QStringLiteral("To"));
    if (!cc.isEmpty() && !ParseMailbox(cc, ccBox))
        return bad(QStringLiteral("Cc"));
    if (!bcc.isEmpty() && !ParseMailbox(bcc, bccBox))
        return bad(QStringLiteral("Bcc"));
    if (HasControlCharacter(subject))
        return Fail(c, SEE_BAD_HEADER);

    const QString domain = QString::fromLatin1(c.envelopeFrom).section(u'@', 1);
    QByteArray m;
    m += "Date: " + vb::Now().toString(Qt::RFC2822Date).toLatin1() + CRLF;
    m += "From: " + c.fromHeader + CRLF;
    if (!c.replyToHeader.isEmpty())
        m += "Reply-To: " + c.replyToHeader + CRLF;
    m += "To: " + MailboxHeader(toBox) + CRLF;
    if (!cc.isEmpty())
        m += "Cc: " + MailboxHeader(ccBox) + CRLF;
    m += "Subject: " + HeaderText(subject) + CRLF;
    m += "Message-ID: <" + RandomHex(12) + '.' + QByteArray::number(vb::Now().toSecsSinceEpoch()) + '@' +
         domain.toLatin1() + '>' + CRLF;
    m += "MIME-Version: 1.0" + CRLF;
    m += content.headers + CRLF + CRLF + content.body;

    QList<Mailbox> recipients{toBox};
    if (!cc.isEmpty())
        recipients << ccBox;
    if (!bcc.isEmpty())
        recipients << bccBox;
    return Send(c, recipients, m);
}

} // namespace

int seeAttach(int channels, long key)
{
    (void)key;
    if (Lib().busy)
        return SEE_BAD_ARGUMENT;
    if (channels < 1 || channels > 16)
        return SEE_BAD_ARGUMENT;
    GlobalInit();
    seeRelease();
    Library &lib = Lib();
    lib.channels.assign(size_t(channels), Channel{});
    lib.attached = true;
    return channels;
}

int seeRelease()
{
    Library &lib = Lib();
    // A handler running during a transfer must not pull its connection away.
    if (lib.busy) {
        lib.cancel = true;
        return SEE_BAD_ARGUMENT;
    }
    for (Channel &c : lib.channels)
        CloseChannel(c);
    lib.channels.clear();
    lib.attached = false;
    return 0;
}

int seeIntegerParam(int chan, int param, long value)
{
    Channel *c = ChannelOf(chan);
    if (!c)
        return SEE_NOT_ATTACHED;
    switch (param) {
    case SEE_ENABLE_ESMTP:
        c->login = value != 0;
        return 0;
    case SEE_ALLOW_UNENCRYPTED:
        c->unencrypted = value != 0;
        return 0;
    case SEE_AUTHENTICATE:
        if (value < 0 || value > 7)
            return Fail(*c, SEE_BAD_ARGUMENT);
        c->methods = value;
        return 0;
    default:
        return Fail(*c, SEE_BAD_ARGUMENT);
    }
}

int seeStringParam(int chan, int param, const QString &value)
{
    Channel *c = ChannelOf(chan);
    if (!c)
        return SEE_NOT_ATTACHED;
    switch (param) {
    case SEE_SET_PASSWORD:
        c->password = value;
        return 0;
    case SEE_SET_ACCOUNT:
        c->account = value;
        return 0;
    default:
        return Fail(*c, SEE_BAD_ARGUMENT);
    }
}

int seeSmtpConnect(int chan, const QString &server, const QString &from, const QString &replyTo)
{
    Channel *cp = ChannelOf(chan);
    if (!cp)
        return SEE_NOT_ATTACHED;
    Channel &c = *cp;
    if (Lib().busy)
        return Fail(c, SEE_BAD_ARGUMENT);
    CloseChannel(c);
    QByteArray url;
    if (!ServerUrl(server, url, c.hostPort))
        return Fail(c, SEE_BAD_HOST);
    Mailbox sender, reply;
    if (!ParseMailbox(from, sender))
        return Fail(c, SEE_BAD_ADDRESS, QStringLiteral("The sender's address is not one e-mail address."));
    if (!replyTo.isEmpty() && !ParseMailbox(replyTo, reply))
        return Fail(c, SEE_BAD_ADDRESS, QStringLiteral("The reply address is not one e-mail address."));
    if (c.login && (c.account.isEmpty() || c.password.isEmpty()))
        return Fail(c, SEE_MISSING_LOGIN);
    c.envelopeFrom = sender.address.toLatin1();
    c.fromHeader = MailboxHeader(sender);
    c.replyToHeader = replyTo.isEmpty() ? QByteArray() : MailboxHeader(reply);

    c.curl = curl_easy_init();
    if (!c.curl)
        return Fail(c, SEE_CANNOT_CONNECT);
    CURL *h = c.curl;
    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "smtp");
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, Lib().connectSeconds);
    // A stalled server ends the transfer, not the program.
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, Lib().answerSeconds);
    curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, Lib().answerSeconds);
    // One connection at a time: a new one after a failure closes the broken one for good.
    curl_easy_setopt(h, CURLOPT_MAXCONNECTS, 1L);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, Progress);
    // Nothing goes out in clear, with a log-in or without, unless the caller allowed it for a
    // server without encryption: messages carry students' marks.
    curl_easy_setopt(h, CURLOPT_USE_SSL, long(c.unencrypted ? CURLUSESSL_NONE : CURLUSESSL_ALL));
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray ca = QFile::encodeName(Lib().trustedCertificates);
    if (!ca.isEmpty())
        curl_easy_setopt(h, CURLOPT_CAINFO, ca.constData());
    if (c.login) {
        curl_easy_setopt(h, CURLOPT_USERNAME, c.account.toUtf8().constData());
        curl_easy_setopt(h, CURLOPT_PASSWORD, c.password.toUtf8().constData());
        QByteArray options;
        const long methods = c.methods ? c.methods : SEE_AUTH_PLAIN | SEE_AUTH_LOGIN | SEE_AUTH_CRAM_MD5;
        if (methods & SEE_AUTH_PLAIN)
            options += "AUTH=PLAIN;";
        if (methods & SEE_AUTH_LOGIN)
            options += "AUTH=LOGIN;";
        if (methods & SEE_AUTH_CRAM_MD5)
            options += "AUTH=CRAM-MD5;";
        options.chop(1);
        curl_easy_setopt(h, CURLOPT_LOGIN_OPTIONS, options.constData());
    }
    // The trace callback keeps the server's replies for the error texts; libcurl prints nothing.
    curl_easy_setopt(h, CURLOPT_DEBUGFUNCTION, Trace);
    curl_easy_setopt(h, CURLOPT_DEBUGDATA, &c);
    curl_easy_setopt(h, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, Discard);
    curl_easy_setopt(h, CURLOPT_READFUNCTION, Upload);
    curl_easy_setopt(h, CURLOPT_READDATA, &c);

    // Greeting, EHLO, STARTTLS and login happen here; NOOP keeps the connection for the sends.
    c.serverReply.clear();
    c.lastVerb.clear();
    curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, "NOOP");
    const CURLcode rc = Perform(c);
    if (rc != CURLE_OK) {
        const int code = TransferError(c, rc);
        CloseChannel(c);
        return code;
    }
    char *ip = nullptr;
    c.serverIp = curl_easy_getinfo(h, CURLINFO_PRIMARY_IP, &ip) == CURLE_OK && ip ? QString::fromLatin1(ip) : QString();
    c.connected = true;
    return 0;
}

int seeSendEmail(int chan, const QString &to, const QString &cc, const QString &bcc, const QString &subject,
                 const QString &message, const QString &attachments)
{
    Channel *c = ChannelOf(chan);
    if (!c)
        return SEE_NOT_ATTACHED;
    if (!c->connected)
        return Fail(*c, SEE_NOT_CONNECTED);
    Part content = TextPart(message, "plain");
    if (!attachments.trimmed().isEmpty()) {
        QList<Part> parts{content};
        QString failed;
        if (!FileParts(attachments, false, parts, failed))
            return Fail(*c, SEE_BAD_ATTACHMENT, QStringLiteral("Cannot read the file ") + failed + u'.');
        content = Multipart("mixed", parts);
    }
    return SendMessage(*c, to, cc, bcc, subject, content);
}

int seeSendHTML(int chan, const QString &to, const QString &cc, const QString &bcc, const QString &subject,
                const QString &message, const QString &images, const QString &altText,
                const QString &attachments)
{
    Channel *c = ChannelOf(chan);
    if (!c)
        return SEE_NOT_ATTACHED;
    if (!c->connected)
        return Fail(*c, SEE_NOT_CONNECTED);
    QString page = message;
    if (message.startsWith(u'@')) {
        QFile f(message.mid(1));
        if (!f.open(QIODevice::ReadOnly))
            return Fail(*c, SEE_BAD_ATTACHMENT,
                        QStringLiteral("Cannot read the file ") + QFileInfo(message.mid(1)).fileName() + u'.');
        page = PageText(f.readAll());
    }
    QString failed;
    Part content = TextPart(page, "html");
    if (!images.trimmed().isEmpty()) {
        QList<Part> parts{content};
        if (!FileParts(images, true, parts, failed))
            return Fail(*c, SEE_BAD_ATTACHMENT, QStringLiteral("Cannot read the file ") + failed + u'.');
        content = Multipart("related", parts);
    }
    if (!altText.isEmpty())
        content = Multipart("alternative", {TextPart(altText, "plain"), content});
    if (!attachments.trimmed().isEmpty()) {
        QList<Part> parts{content};
        if (!FileParts(attachments, false, parts, failed))
            return Fail(*c, SEE_BAD_ATTACHMENT, QStringLiteral("Cannot read the file ") + failed + u'.');
        content = Multipart("mixed", parts);
    }
    return SendMessage(*c, to, cc, bcc, subject, content);
}

int seeErrorText(int chan, int code, QString &buffer, int size)
{
    const Channel *c = ChannelOf(chan);
    QString text = c && c->lastError == code && code < 0 ? c->lastErrorText : ErrorName(code);
    buffer = text.left(std::max(size, 0));
    return int(buffer.size());
}

int seeDebug(int chan, int index, QString &buffer, int size)
{
    const Channel *c = ChannelOf(chan);
    if (!c)
        return SEE_NOT_ATTACHED;
    if (index != SEE_GET_SERVER_IP)
        return SEE_BAD_ARGUMENT;
    buffer = c->serverIp.left(std::max(size, 0));
    return int(buffer.size());
}

int seeClose(int chan)
{
    Channel *c = ChannelOf(chan);
    if (!c)
        return SEE_NOT_ATTACHED;
    if (Lib().busy) {
        Lib().cancel = true;
        return SEE_BAD_ARGUMENT;
    }
    CloseChannel(*c);
    return 0;
}

void CancelMailTransfer() { Lib().cancel = true; }

void SetMailTimeouts(int connectSeconds, int answerSeconds)
{
    Lib().connectSeconds = std::max(1, connectSeconds);
    Lib().answerSeconds = std::max(1, answerSeconds);
}

void SetMailTrustedCertificates(const QString &file) { Lib().trustedCertificates = file; }

} // namespace vb
