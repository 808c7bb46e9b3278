#pragma once
// The SMTP library the program sends its e-mail through: channels, parameters, one connection to
// the server per channel, text and HTML messages with attachments, and error texts. It speaks
// SMTP through libcurl: STARTTLS with the certificate and host name checked against the system's
// certificates, required for every connection unless the caller allows a channel to go without
// encryption (SEE_ALLOW_UNENCRYPTED, after the server offered no STARTTLS or refused it); a failed
// handshake or certificate check always ends the connection. Every header value and address is
// checked for line breaks, so that nothing from class data can add a header or a recipient.
//
// Results below 0 are error codes; seeErrorText turns one into its text. An empty text argument
// (the callers' "empty text") means "none".
//
// The calls that talk to the server return when the server has answered, but the window does not
// wait meanwhile: the transfer runs on a thread of its own while the program's events go on, so
// windows repaint and a Cancel button works (CancelMailTransfer). The calls are not re-entrant.
#include <QString>

namespace vb {

// Parameter codes of seeIntegerParam and seeStringParam.
enum SeeParam : int {
    SEE_ENABLE_ESMTP = 29,   // 1: log in to the server with the account and password
    SEE_AUTHENTICATE = 62,   // login methods, added up: 4 Plain, 2 Login, 1 CRAM-MD5
    SEE_SET_PASSWORD = 57,
    SEE_SET_ACCOUNT = 58,
    SEE_GET_SERVER_IP = 25,  // seeDebug: the connected server's IP address
    // 1: the channel's connections go without STARTTLS, the log-in included (until seeAttach
    // starts the library again); 0, the start: STARTTLS is required.
    SEE_ALLOW_UNENCRYPTED = 100,
};
enum SeeAuthMethod : int { SEE_AUTH_CRAM_MD5 = 1, SEE_AUTH_LOGIN = 2, SEE_AUTH_PLAIN = 4 };

// Error codes (all below 0).
enum SeeError : int {
    SEE_NOT_ATTACHED = -1,       // seeAttach was not called, or the channel does not exist
    SEE_BAD_ARGUMENT = -2,       // a parameter code or value the library does not know
    SEE_NOT_CONNECTED = -3,      // a send without seeSmtpConnect
    SEE_BAD_HOST = -4,           // the server is not "name" or "name:port"
    SEE_CANNOT_CONNECT = -5,     // no answer from the server
    SEE_NO_STARTTLS = -6,        // the server offers no STARTTLS or refuses it: nothing was sent
    SEE_TLS_FAILED = -7,         // the TLS handshake or the certificate check failed
    SEE_LOGIN_FAILED = -8,       // the server refused the account or password
    SEE_NO_AUTH_METHOD = -9,     // the server offers none of the chosen login methods
    SEE_MISSING_LOGIN = -10,     // login asked for without an account or password
    SEE_BAD_ADDRESS = -11,       // an address that is not one mailbox
    SEE_BAD_HEADER = -12,        // a subject holding a line break or another control character
    SEE_NO_RECIPIENT = -13,      // a message without a "To" address
    SEE_BAD_ATTACHMENT = -14,    // an attachment or message file that cannot be read
    SEE_REFUSED = -15,           // the server refused the sender, a recipient or the message
    SEE_SEND_FAILED = -16,       // the connection broke or the server stopped answering before the
                                 // whole message was handed over: it was not sent
    SEE_NOT_CONFIRMED = -17,     // the whole message went out, but the server never confirmed it
    SEE_CANCELLED = -18,         // CancelMailTransfer stopped the call
};

// Starts the library with `channels` channels (1 to 16); the key is accepted and not used.
// Returns the number of channels.
int seeAttach(int channels, long key);
// Closes every channel's connection and stops the library.
int seeRelease();
int seeIntegerParam(int chan, int param, long value);
int seeStringParam(int chan, int param, const QString &value);
// Opens the connection: greeting, EHLO, STARTTLS, login. `server` is "name" or "name:port"
// (port 25 when none is given). `from` is the sender: an address, "<address>" or
// "Name <address>"; `replyTo` the same or empty. The connection serves every send until seeClose.
int seeSmtpConnect(int chan, const QString &server, const QString &from, const QString &replyTo);
// One plain-text message. `to`, `cc` and `bcc` each hold one mailbox or are empty (`to` must be
// given); the blind copy goes into the envelope only. `attachments` holds file paths separated
// by ";". Line ends of the body may be LF, CR LF or CR.
int seeSendEmail(int chan, const QString &to, const QString &cc, const QString &bcc, const QString &subject,
                 const QString &message, const QString &attachments);
// One HTML message: `message` is the page, or "@" and the path of a page file, read as UTF-8
// when its bytes are UTF-8 throughout and else as Windows-1252 (the program's own pages);
// `images` are files the page refers to by their file names (separated by ";"), `altText` an
// optional plain-text alternative. An attached web page (".htm", ".html") names its character
// set: UTF-8 when it holds UTF-8 beyond ASCII, else windows-1252.
int seeSendHTML(int chan, const QString &to, const QString &cc, const QString &bcc, const QString &subject,
                const QString &message, const QString &images, const QString &altText,
                const QString &attachments);
// The text of an error code, cut to `size` characters, into `buffer`; returns its length. For
// the channel's last error it holds the server's own reply where there was one.
int seeErrorText(int chan, int code, QString &buffer, int size);
// Queries the channel: SEE_GET_SERVER_IP puts the server's address into `buffer`. Returns the
// length of the text.
int seeDebug(int chan, int index, QString &buffer, int size);
// Says goodbye to the server and closes the channel's connection.
int seeClose(int chan);

// Stops the connection or message in progress at once: its call returns SEE_CANCELLED, or
// SEE_NOT_CONFIRMED when the whole message had already gone to the server.
void CancelMailTransfer();
// How long a connection may take, and how long the server may stay silent in a transfer, before
// the call gives up (30 and 60 seconds unless set).
void SetMailTimeouts(int connectSeconds, int answerSeconds);

// Tests: the file of certificates to trust in place of the system's (empty: the system's).
void SetMailTrustedCertificates(const QString &file);

} // namespace vb
