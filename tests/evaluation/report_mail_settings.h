#pragma once
// What the report e-mail tests of the evaluation windows share: mail settings that reach no
// server until a test names its own, an in-memory secret store, the e-mail tab's choices at
// parents, no copy and text; and the library and the store put back afterwards. Also the progress
// box of a run, the check of a typed password, the box of a run stopped after one report, and the
// lines of an Edline upload file as a test wrote them.
#include "../core/config_support.h"

#include "core/program_config.h"
#include "core/stored_passwords.h"
#include "core/user_config.h"
#include "platform/controls.h"
#include "platform/mail.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QProgressDialog>
#include <QStringList>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

inline void UseReportMailSettings(QHash<QString, QString> *secrets, const QString &teacher)
{
    using namespace QZ07_98;
    SetSecretStore(std::make_unique<MemorySecretStore>(secrets));
    SmtpHost = QStringLiteral("127.0.0.1:1");
    ReturnEmailAddress = teacher;
    EsmtpAuthType = 0;
    EsmtpAccount.clear();
    EsmtpPassword.clear();
    EmailReportTo = 0;
    EmailReportCc = 0;
    EmailReportFormat = 1;
}

inline void EndReportMail()
{
    vb::seeRelease();
    vb::SetMailTimeouts(30, 60);
    vb::SetMailTrustedCertificates(QString());
    QZ07_98::SetSecretStore(nullptr);
}

// The progress box of the e-mail run under way; null when none is shown.
inline QProgressDialog *MailProgressBox()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QStringLiteral("EmailProgress") && w->isVisible())
            return qobject_cast<QProgressDialog *>(w);
    }
    return nullptr;
}

// A password typed into a report tab's box (`leave` takes it as leaving the box does) is kept as
// Setup | Email keeps it: only in memory while the teacher keeps none, in the secret store once
// one is kept there. `secrets` is the test's secret store; the typed password is " pa ss ".
inline void ExpectTypedPasswordKeptAsSetupKeepsIt(vb::TextBox *box, const std::function<bool()> &leave,
                                                  const QHash<QString, QString> &secrets)
{
    using namespace QZ07_98;
    const QString typed = QStringLiteral(" pa ss ");
    struct Case {
        const char *name;
        const char *kept; // saved in Setup before; nullptr: none
    } cases[] = {{"none kept", nullptr}, {"one kept", "old"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        KeepMailPassword(c.kept ? QString::fromLatin1(c.kept) : QString(), true);
        box->SetText(typed);
        EXPECT_TRUE(leave());
        EXPECT_EQ(EsmtpPassword, QStringLiteral("pa ss"));
        EXPECT_FALSE(EsmtpPasswordStored.contains(QStringLiteral("pa ss")));
        EXPECT_EQ(EsmtpPasswordStored.isEmpty(), c.kept == nullptr);
        EXPECT_EQ(secrets.values().contains(QStringLiteral("pa ss")), c.kept != nullptr);
        EXPECT_FALSE(secrets.values().contains(QStringLiteral("old")));
    }
}

// The "EMAIL ERROR" box of a run that an error stopped after one report went out, with Bell
// listed for want of a parent's address: its text from ") occured." on, expected to end with the
// lines of the students not reached, `notSent`.
inline void ExpectStoppedAfterOneReport(const QString &text, const QString &notSent)
{
    EXPECT_EQ(text.mid(text.indexOf(QStringLiteral(") occured."))),
              QStringLiteral(") occured. Email messages cannot be completed.\n\nBefore the error, the message had been "
                             "sent to 1 recipient.\n\nReports for the following students could not be sent because "
                             "there is no email address available for the parent.\n     Bell, Noah\n\nThe reports of "
                             "these students were not sent:\n") +
                  notSent);
}

// The lines of an upload file written with line ends "\r\n", the last one ended too.
inline QStringList UploadFileLines(const QString &path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}
