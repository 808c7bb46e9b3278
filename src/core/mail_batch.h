#pragma once
// One e-mail run of a window over channel 0 of the SMTP library, shared by every window that
// sends e-mail: addresses in angle brackets, the log-in parameters, the connection with its
// status texts and its error box, the outcome of each message with the library's text for a
// failure, and the summary sentences that count what was sent and what was not. The window keeps
// its own controls, recipients, messages and the list of students without an address.
#include "core/message_list.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace vb {
class VbError;
}

namespace QZ07_98 {

// "<" + address + ">" unless the address already holds "<" (a name with its address).
QString BracketedAddress(const QString &address);
// Checks a typed e-mail password as a text line (commas and line breaks refused) in report mode;
// the refusal box shows the refused character between asterisks, never the password. True when
// the text passes.
bool CheckTypedMailPassword(const QString &typed);
// The subject of a message as one line of text: every line break and other control character
// (typed, pasted or from a title) becomes a blank.
QString MailSubjectText(const QString &text);

class MailBatch {
public:
    // What became of one message.
    enum class Outcome { Sent, Refused, Unconfirmed, Cancelled };

    // `status` shows a status text and lets the window repaint; `stopped`, when given, tells
    // whether the teacher has stopped the run; `ending`, when given, runs before Open shows a box
    // that ends the run (the window closes its progress box there).
    explicit MailBatch(std::function<void(const QString &)> status = {}, std::function<bool()> stopped = {},
                       std::function<void()> ending = {});

    // How a run began.
    enum class Start { Connected, NoLibrary, Refused, Cancelled };
    // Begins a run of report messages: the library ("DLL error." when it does not start), the
    // teacher's address in brackets into `from` and, by `copy` (0 none, 1 CC, 2 BCC), into `cc`
    // or `bcc`, then the connection; a refused one shows the library's text and the status
    // "SMTP CONNECTION ERROR", one the teacher stopped the status that nothing was sent.
    Start Open(int copy, QString &from, QString &cc, QString &bcc);
    // Starts the library with one channel; false when it did not start.
    bool Attach();
    // With EsmtpAuthType above 0: the status "Attempting ESMTP Connection - " and the kind's
    // name, and the log-in parameters (the kind, EsmtpPassword, EsmtpAccount). Then the status
    // "Connecting to server " + SmtpHost and the connection from `sender` with no reply address.
    // A server that offers no encryption or refuses it brings the question whether to send
    // unencrypted (No by default; with a log-in it says the password goes unencrypted too): Yes
    // connects again without encryption for the rest of the run, No sends nothing, as a stop does.
    // Returns 0 once connected, with the status "Connected to server IP " and the server's
    // address. A refused connection keeps the library's text for ShowConnectionError, stops the
    // library and returns the error code; a stop before the connection returns vb::SEE_CANCELLED.
    int Connect(const QString &sender);
    // The library's text of the refused connection, titled "SMTP CONNECTION ERROR".
    void ShowConnectionError() const;
    // Says goodbye to the server and stops the library.
    void Close();
    // Counts the result of one send. A refused or unconfirmed message shows the library's text
    // in a plain box; a cancelled one shows nothing.
    Outcome Record(int result);
    // The box of an unexpected error during the run, titled "EMAIL ERROR": the error, then
    // `undone` (StoppedParagraphs: what the run did not send); first the connection is closed and
    // the library stopped, unless the run never connected or the error is a library file that
    // failed to load (48).
    void ReportUnexpected(const vb::VbError &e, const QString &undone = QString());
    // What a run stopped by an unexpected error leaves undone, for that box: two line feeds and
    // "Before the error, the message had been sent to " + "1 recipient" or n " recipients" + ".",
    // the counts of CountsParagraphs, `noAddress` (NoAddressParagraph or the window's own), then
    // two line feeds, `heading` and the lines of `notSent`, those the run did not reach.
    QString StoppedParagraphs(int recipients, const QString &noAddress, const QString &heading,
                              const MessageList &notSent) const;

    // "Done! The message has been sent to " + "1 recipient" or n " recipients" + ". The SMTP
    // connection is closed, however, you are still connected to the Internet."; a cancelled run
    // starts "Sending was cancelled. " in place of "Done! ".
    static QString SentSentence(int recipients, bool cancelled = false);
    // The paragraphs that follow it: the refused, unconfirmed and cancelled messages, each
    // counted and preceded by two line feeds; empty when every message went out.
    QString CountsParagraphs() const;
    // One student's report in the chosen e-mail format: 0 the page at `pagePath` as the HTML body;
    // 1 `text` as the body; 2 two messages, the text under a line that points to the next message,
    // then the page as an attachment with the subject turned into "See attachment: " + subject.
    // Every message is recorded; once the teacher has stopped the run, a message is recorded as
    // cancelled without being sent. True when the server took each of them.
    bool SendReport(int format, const QString &to, const QString &cc, const QString &bcc, QString &subject,
                    const QString &text, const QString &pagePath);
    // The summary's paragraph naming the students without an address of the parents or of the
    // students themselves; empty for an empty list.
    static QString NoAddressParagraph(const QString &list, bool parents);
    // The library's text for an error code, of at most the 80 characters the library offers.
    static QString ErrorText(int code);

    // True once the teacher has stopped the run.
    bool Stopped() const { return m_stopped && m_stopped(); }
    // The messages of one student's report in `format` counted as cancelled: the report is not
    // made once the run has stopped.
    void RecordCancelledReport(int format);

    bool connected() const { return m_connected; }
    int16_t refused() const { return m_refused; }
    int16_t unconfirmed() const { return m_unconfirmed; }
    int16_t cancelled() const { return m_cancelled; }

private:
    void Status(const QString &text) const;
    // The teacher's answer to sending without encryption.
    bool AllowUnencrypted() const;
    std::function<void(const QString &)> m_status;
    std::function<bool()> m_stopped;
    std::function<void()> m_ending;
    bool m_connected = false;
    QString m_connectionError;
    int16_t m_refused = 0;
    int16_t m_unconfirmed = 0;
    int16_t m_cancelled = 0;
};

} // namespace QZ07_98
