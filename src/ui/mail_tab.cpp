// The shared pieces of the evaluation windows' e-mail tabs.
#include "ui/mail_tab.h"

#include "core/mail_batch.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/stored_passwords.h"
#include "core/user_config.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <QTimer>

namespace QZ07_98 {

bool MailSettingsReady(const QString &addressWord, const QString &windowName)
{
    // Server and address are checked first; the account check follows only when both are present.
    if (ReturnEmailAddress.isEmpty() || SmtpHost.isEmpty()) {
        vb::MsgBox(QStringLiteral("In order to send email, you must enter the SMTP Host Name and your return ") +
                       addressWord + QStringLiteral(" address.\n\nPlease exit ") + windowName +
                       QStringLiteral(" and then click on Setup Menu > Email to enter this information."),
                   vb::vbCritical, QStringLiteral("EMAIL ERROR"));
        return false;
    }
    // A log-in kind of 0 or less needs no account or password.
    if (EsmtpAuthType > 0 && (EsmtpAccount.isEmpty() || EsmtpPassword.isEmpty())) {
        vb::MsgBox(QStringLiteral("An account name (see Setup > Email) and password are needed to use an ESMTP server."),
                   vb::vbCritical, QStringLiteral("ESMTP Error - Missing Account/Password"));
        return false;
    }
    return true;
}

void StoreMailChoice(int16_t &setting, int index)
{
    // The settings are marked changed even when the index is the one already stored.
    setting = int16_t(index);
    UserConfigChanged = 1;
}

void ConnectMailPasswordBox(QObject *owner, vb::TextBox *box, vb::Label *caption, std::function<void()> leave)
{
    // Selecting all on entry lets the teacher type over the old password.
    QObject::connect(vb::On(box), &vb::ControlEvents::GotFocus, box, [box] { box->selectAll(); });
    vb::EnterMovesToNextField(box);
    // The connection uses `owner` as its context, so it ends when the owner is destroyed; `leave`
    // runs through vb::Guarded.
    QObject::connect(vb::On(box), &vb::ControlEvents::LostFocus, owner, vb::Guarded(std::move(leave)));
    QObject::connect(vb::On(caption), &vb::ControlEvents::DblClick, owner, [box] { ToggleMailPasswordMask(box); });
}

bool TakeTypedMailPassword(vb::TextBox *box)
{
    // Trimmed before the check, so spaces around the password never become part of it.
    const QString typed = vb::Trim(box->Text());
    if (!CheckTypedMailPassword(typed)) {
        // The focus comes back once it has left the box.
        QTimer::singleShot(0, box, [box] { box->setFocus(); });
        return false;
    }
    // KeepMailPassword reports whether anything stored changed; only then are the settings marked
    // for saving.
    if (KeepMailPassword(typed, MailPasswordKept()))
        UserConfigChanged = 1;
    return true;
}

void ToggleMailPasswordMask(vb::TextBox *box)
{
    // The current echo mode picks the way: a masked box is shown in clear, a clear one masked with
    // "*".
    const bool masked = box->echoMode() == QLineEdit::Password;
    box->SetPasswordChar(masked ? QString() : QStringLiteral("*"));
}

} // namespace QZ07_98
