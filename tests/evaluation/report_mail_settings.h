#pragma once
// What the report e-mail tests of the evaluation windows share: mail settings that reach no
// server until a test names its own, an in-memory secret store, the e-mail tab's choices at
// parents, no copy and text; and the library and the store put back afterwards. Also the lines
// of an Edline upload file as a test wrote them.
#include "../core/config_support.h"

#include "core/program_config.h"
#include "core/stored_passwords.h"
#include "core/user_config.h"
#include "platform/mail.h"

#include <QFile>
#include <QHash>
#include <QStringList>
#include <gtest/gtest.h>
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
    vb::SetMailTrustedCertificates(QString());
    QZ07_98::SetSecretStore(nullptr);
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
