#pragma once
// What the e-mail tabs of the evaluation windows share: the check of the mail settings before a
// batch, the choices kept in the teacher's settings, and the ESMTP password box.
#include <QString>
#include <cstdint>
#include <functional>

class QObject;

namespace vb {
class Label;
class TextBox;
} // namespace vb

namespace QZ07_98 {

// Whether a batch may start. Without the server's name or the teacher's address: the message
// that asks for them (the address named "return " + `addressWord` + " address", the window to
// leave `windowName`) titled "EMAIL ERROR"; with a log-in kind but no account or password: the
// ESMTP message. False after either message.
bool MailSettingsReady(const QString &addressWord, const QString &windowName);

// A click of an e-mail option: its index into the setting, the settings marked changed.
void StoreMailChoice(int16_t &setting, int index);

// The password box: all selected on entering, Enter to the next field, `leave` on leaving, and a
// double click on its caption that shows or hides the password.
void ConnectMailPasswordBox(QObject *owner, vb::TextBox *box, vb::Label *caption, std::function<void()> leave);
// The typed password, trimmed, becomes EsmtpPassword when it passes the check (true), kept as
// the Setup e-mail page keeps it: in the secret store when the teacher keeps one there, else only
// while the program runs. A refused one (its box names the refused character only) keeps the old
// password and brings the focus back to the box (false).
bool TakeTypedMailPassword(vb::TextBox *box);
void ToggleMailPasswordMask(vb::TextBox *box);

} // namespace QZ07_98
