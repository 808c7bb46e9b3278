// The e-mail run that the windows share: connection, log-in, the outcome of each message and the
// summary sentences, over channel 0 of the SMTP library.
#include "core/mail_batch.h"

#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/stored_passwords.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/line_break.h"
#include "platform/mail.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "platform/vberror.h"

#include <algorithm>

namespace QZ07_98 {

namespace {

// The library's text buffers hold this many characters.
constexpr int TextBufferSize = 80;
// The run-time error of a library file that fails to load: nothing was opened then.
constexpr int LibraryLoadError = 48;

// "1 ..." for one, else the count and the plural text.
QString Counted(int n, const QString &one, const QString &more)
{
    // With n = 1 only the singular text is returned, so it must carry its own "1"; any other
    // count, zero included, is prefixed to the plural text, as 3 with " recipients" gives "3
    // recipients".
    return n == 1 ? one : QString::number(n) + more;
}

} // namespace

QString BracketedAddress(const QString &address)
{
    return address.contains(u'<') ? address : QStringLiteral("<") + address + u'>';
}

bool CheckTypedMailPassword(const QString &typed)
{
    // The check runs on a copy in which every accepted character is an asterisk, so that its
    // box names the refused character and nothing of the password.
    QString cleaned = typed;
    ValidateTextLine(cleaned, 0, 0, QString(), 1);
    // A character becomes an asterisk only where the first check's copy still holds the same
    // character at the same position.
    QString masked = typed;
    for (qsizetype i = 0; i < masked.size(); ++i) {
        if (i < cleaned.size() && cleaned[i] == masked[i])
            masked[i] = u'*';
    }
    ValidateTextLine(masked, 0, 0, QString(), 0);
    // The answer is read from ReplyCode as the second check leaves it.
    return ReplyCode == 0;
}

QString MailSubjectText(const QString &text)
{
    QString line = text;
    // CRLF pairs go first, so "a\r\nb" becomes "a b" with one space, not two.
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar &ch : line) {
        const char16_t u = ch.unicode();
        // Control characters, the 127..159 range and the line and paragraph separators each become
        // one space, so the subject stays on one line.
        if (u < 32 || (u >= 127 && u < 160) || u == 0x2028 || u == 0x2029)
            ch = u' ';
    }
    return line;
}

MailBatch::MailBatch(std::function<void(const QString &)> status, std::function<bool()> stopped,
                     std::function<void()> ending)
    : m_status(std::move(status)), m_stopped(std::move(stopped)), m_ending(std::move(ending))
{
}

void MailBatch::Status(const QString &text) const
{
    if (m_status)
        m_status(text);
}

MailBatch::Start MailBatch::Open(int copy, QString &from, QString &cc, QString &bcc)
{
    // On each failure m_ending runs before any box is shown, and the caller learns which of the
    // three ways it failed from the Start value.
    if (!Attach()) {
        if (m_ending)
            m_ending();
        vb::MsgBox(QStringLiteral("DLL error."), vb::vbOKOnly, QStringLiteral("EMAIL ERROR"));
        return Start::NoLibrary;
    }
    from = BracketedAddress(ReturnEmailAddress);
    // copy 1 copies each message to the sender as cc, copy 2 as bcc, and any other value sends no
    // copy.
    cc = copy == 1 ? from : QString();
    bcc = copy == 2 ? from : QString();
    const int connected = Connect(from);
    if (connected < 0) {
        if (m_ending)
            m_ending();
        if (connected == vb::SEE_CANCELLED) {
            Status(QStringLiteral("Sending cancelled: nothing was sent."));
            return Start::Cancelled;
        }
        ShowConnectionError();
        Status(QStringLiteral("SMTP CONNECTION ERROR"));
        return Start::Refused;
    }
    return Start::Connected;
}

bool MailBatch::Attach() { return vb::seeAttach(1, 0) >= 0; }

int MailBatch::Connect(const QString &sender)
{
    if (EsmtpAuthType > 0) {
        // A stored type above 3 is used as 3, so it indexes both the methods table and
        // EsmtpAuthNames within their bounds; 0 or less skips ESMTP entirely.
        const int type = std::clamp<int>(EsmtpAuthType, 1, 3);
        Status(QStringLiteral("Attempting ESMTP Connection - ") + EsmtpAuthNames[type]);
        static const int methods[4] = {0, vb::SEE_AUTH_PLAIN, vb::SEE_AUTH_LOGIN, vb::SEE_AUTH_CRAM_MD5};
        // The ESMTP settings go to channel 0 before the connection is attempted.
        vb::seeIntegerParam(0, vb::SEE_ENABLE_ESMTP, 1);
        vb::seeIntegerParam(0, vb::SEE_AUTHENTICATE, methods[type]);
        vb::seeStringParam(0, vb::SEE_SET_PASSWORD, EsmtpPassword);
        vb::seeStringParam(0, vb::SEE_SET_ACCOUNT, EsmtpAccount);
    }
    Status(QStringLiteral("Connecting to server ") + SmtpHost);
    // Stopped() is asked before every connection attempt, so a stop gives SEE_CANCELLED without
    // reaching the server.
    int result = Stopped() ? int(vb::SEE_CANCELLED) : vb::seeSmtpConnect(0, SmtpHost, sender, QString());
    // Only a server that offers no encryption or refuses it may get the messages in clear, and
    // only when the teacher says so; a failed handshake or certificate check never asks.
    if (result == vb::SEE_NO_STARTTLS && !Stopped()) {
        if (AllowUnencrypted()) {
            vb::seeIntegerParam(0, vb::SEE_ALLOW_UNENCRYPTED, 1);
            Status(QStringLiteral("Connecting to server ") + SmtpHost);
            result = Stopped() ? int(vb::SEE_CANCELLED) : vb::seeSmtpConnect(0, SmtpHost, sender, QString());
        } else {
            // Declining turns the refusal into a cancellation, so Open reports "Sending cancelled"
            // rather than a connection error.
            result = vb::SEE_CANCELLED;
        }
    }
    if (result < 0) {
        // The text goes with the library's channel: it is taken before the library stops.
        m_connectionError = ErrorText(result);
        // The library is released on failure and m_connected stays false, so ReportUnexpected will
        // not close a channel that never opened.
        vb::seeRelease();
        return result;
    }
    QString ip;
    const int n = vb::seeDebug(0, vb::SEE_GET_SERVER_IP, ip, TextBufferSize);
    // A negative count from seeDebug is taken as 0, which shows an empty address.
    Status(QStringLiteral("Connected to server IP ") + ip.left(std::max(n, 0)));
    m_connected = true;
    return 0;
}

bool MailBatch::AllowUnencrypted() const
{
    QString question = QStringLiteral("The server offers no encryption: send these messages unencrypted?");
    if (EsmtpAuthType > 0)
        question += LF + LF +
                    QStringLiteral("Your ESMTP account name and password would go to the server unencrypted too.");
    return vb::MsgBox(question, vb::vbYesNo | vb::vbExclamation | vb::vbDefaultButton2,
                      QStringLiteral("NO ENCRYPTION")) == vb::vbYes;
}

void MailBatch::ShowConnectionError() const
{
    vb::MsgBox(m_connectionError, vb::vbOKOnly, QStringLiteral("SMTP CONNECTION ERROR"));
}

void MailBatch::Close()
{
    // The channel is closed before the library is released, the reverse of the order Open uses.
    vb::seeClose(0);
    vb::seeRelease();
    m_connected = false;
}

MailBatch::Outcome MailBatch::Record(int result)
{
    // Cancelled and unconfirmed results are tested before the general failure, so each result adds
    // to one count only; a cancellation shows no box.
    if (result == vb::SEE_CANCELLED) {
        m_cancelled = vb::CheckedInt16(m_cancelled + 1);
        return Outcome::Cancelled;
    }
    if (result == vb::SEE_NOT_CONFIRMED) {
        m_unconfirmed = vb::CheckedInt16(m_unconfirmed + 1);
        vb::MsgBox(ErrorText(result), vb::vbOKOnly);
        return Outcome::Unconfirmed;
    }
    if (result < 0) {
        m_refused = vb::CheckedInt16(m_refused + 1);
        vb::MsgBox(ErrorText(result), vb::vbOKOnly);
        return Outcome::Refused;
    }
    return Outcome::Sent;
}

void MailBatch::ReportUnexpected(const vb::VbError &e, const QString &undone)
{
    // Close runs only on an open connection, and never after a library load failure, when nothing
    // was opened.
    if (m_connected && e.number() != LibraryLoadError)
        Close();
    vb::MsgBox(QStringLiteral("An unexpected error (") + e.description() + QStringLiteral(" - Code: ") +
                   QString::number(e.number()) + QStringLiteral(") occured. Email messages cannot be completed.") +
                   undone,
               vb::vbCritical, QStringLiteral("EMAIL ERROR"));
}

QString MailBatch::StoppedParagraphs(int recipients, const QString &noAddress, const QString &heading,
                                     const MessageList &notSent) const
{
    // The counts come from the Record calls made so far, so the paragraphs describe only the
    // messages tried before the error.
    QString text = LF + LF + QStringLiteral("Before the error, the message had been sent to ") +
                   Counted(recipients, QStringLiteral("1 recipient"), QStringLiteral(" recipients")) + u'.' +
                   CountsParagraphs() + noAddress;
    if (!notSent.isEmpty()) {
        // The list of those without an address ends with its line feed already.
        if (!text.endsWith(LF))
            text += LF;
        text += LF + heading + LF + notSent.lines();
    }
    return text;
}

QString MailBatch::SentSentence(int recipients, bool cancelled)
{
    return (cancelled ? QStringLiteral("Sending was cancelled. ") : QStringLiteral("Done! ")) +
           QStringLiteral("The message has been sent to ") +
           Counted(recipients, QStringLiteral("1 recipient"), QStringLiteral(" recipients")) +
           QStringLiteral(". The SMTP connection is closed, however, you are still connected to the Internet.");
}

QString MailBatch::CountsParagraphs() const
{
    QString text;
    // Each count adds its paragraph only when it is above zero; with nothing refused, unconfirmed
    // or cancelled the text is empty.
    if (m_refused > 0)
        text += LF + LF +
                Counted(m_refused, QStringLiteral("1 message was refused and has not been sent."),
                        QStringLiteral(" messages were refused and have not been sent."));
    if (m_unconfirmed > 0)
        text += LF + LF +
                Counted(m_unconfirmed,
                        QStringLiteral("1 message went to the server, but the server did not confirm it: it may or "
                                       "may not have been delivered."),
                        QStringLiteral(" messages went to the server, but the server did not confirm them: they may "
                                       "or may not have been delivered."));
    if (m_cancelled > 0)
        text += LF + LF +
                Counted(m_cancelled, QStringLiteral("1 message was not sent because sending was cancelled."),
                        QStringLiteral(" messages were not sent because sending was cancelled."));
    return text;
}

bool MailBatch::SendReport(int format, const QString &to, const QString &cc, const QString &bcc, QString &subject,
                           const QString &text, const QString &pagePath)
{
    // What the library takes for an argument left empty.
    const QString none;
    bool allTaken = true;
    // Record runs before allTaken is read, so every message is counted even after an earlier one
    // failed.
    const auto send = [this, &allTaken](const std::function<int()> &message) {
        const int result = Stopped() ? int(vb::SEE_CANCELLED) : message();
        allTaken = Record(result) == Outcome::Sent && allTaken;
    };
    // Format 1 sends one plain message, format 2 sends a text message and then one carrying the
    // attachment, and any other format sends the page as HTML.
    if (format == 1) {
        send([&] { return vb::seeSendEmail(0, to, cc, bcc, subject, text, none); });
    } else if (format == 2) {
        send([&] {
            return vb::seeSendEmail(0, to, cc, bcc, subject,
                                    QStringLiteral("Please open the HTML attachment in the next email message for a "
                                                   "more detailed report.") +
                                        LF + LF + text,
                                    none);
        });
        // The subject is changed through the reference, so the caller keeps the prefixed subject
        // after the call.
        subject = QStringLiteral("See attachment: ") + subject;
        send([&] { return vb::seeSendEmail(0, to, cc, bcc, subject, none, pagePath); });
    } else {
        send([&] { return vb::seeSendHTML(0, to, cc, bcc, subject, QStringLiteral("@") + pagePath, none, none, none); });
    }
    return allTaken;
}

void MailBatch::RecordCancelledReport(int format)
{
    // Format 2 counts two cancelled messages and every other format one, matching the number of
    // messages SendReport would have sent.
    for (int n = format == 2 ? 2 : 1; n > 0; --n)
        Record(vb::SEE_CANCELLED);
}

QString MailBatch::NoAddressParagraph(const QString &list, bool parents)
{
    // With no students listed there is no paragraph, so callers can append the result
    // unconditionally.
    if (list.isEmpty())
        return QString();
    return LF + LF +
           QStringLiteral("Reports for the following students could not be sent because there is no email address "
                          "available for the ") +
           (parents ? QStringLiteral("parent") : QStringLiteral("student")) + u'.' + LF + list;
}

QString MailBatch::ErrorText(int code)
{
    QString buffer;
    // The buffer is cut to the length the library returns, and a negative length leaves the text
    // empty.
    const int n = vb::seeErrorText(0, code, buffer, TextBufferSize);
    return buffer.left(std::max(n, 0));
}

} // namespace QZ07_98
