#pragma once
// Common set-up of the configuration tests: built-in defaults in place, the data folder of the
// test as DataRoot, an in-memory secret store and the real printer-font check.
#include "core/class_tables.h"
#include "core/settings_defaults.h"
#include "core/shared_values.h"
#include "core/stored_passwords.h"
#include "fixture.h"

#include <QHash>
#include <QList>
#include <QString>

// A secret store held in memory; `available` false behaves like a desktop without one.
class MemorySecretStore : public QZ07_98::SecretStore {
public:
    explicit MemorySecretStore(QHash<QString, QString> *secrets, bool available = true)
        : m_secrets(secrets), m_available(available) {}
    bool write(const QString &key, const QString &secret) override
    {
        if (!m_available)
            return false;
        m_secrets->insert(key, secret);
        return true;
    }
    bool read(const QString &key, QString &secret) override
    {
        if (!m_available || !m_secrets->contains(key))
            return false;
        secret = m_secrets->value(key);
        return true;
    }

private:
    QHash<QString, QString> *m_secrets;
    bool m_available;
};

class ConfigTest : public TessolinTest {
protected:
    void SetUp() override
    {
        TessolinTest::SetUp();
        QZ07_98::FileTitleLine = QStringLiteral("[Tessolin 2007 - Version 1.0 - test]");
        QZ07_98::VersionText = QStringLiteral("Version 1.0");
        QZ07_98::UpdatedStamp = QStringLiteral("    (updated: 2006 10 16)]");
        QZ07_98::DataRoot = dataFolder();
        QZ07_98::SetSecretStore(std::make_unique<MemorySecretStore>(&secrets));
        QZ07_98::SetPrinterFontCheck(nullptr);
        QZ07_98::SetDefaultSettings();
    }
    void TearDown() override
    {
        QZ07_98::SetSecretStore(nullptr);
        QZ07_98::SetPrinterFontCheck(nullptr);
        TessolinTest::TearDown();
    }

    // The lines of a file without their CR LF ends.
    static QList<QByteArray> lines(const QByteArray &bytes)
    {
        QList<QByteArray> out = bytes.split('\n');
        if (!out.isEmpty() && out.back().isEmpty())
            out.removeLast();
        for (QByteArray &l : out)
            if (l.endsWith('\r'))
                l.chop(1);
        return out;
    }
    static QByteArray joined(const QList<QByteArray> &ls)
    {
        QByteArray out;
        for (const QByteArray &l : ls)
            out += l + "\r\n";
        return out;
    }
    // The lines joined with the line ends a copy or an editor may leave, taken in turn.
    static QByteArray withLineEnds(const QList<QByteArray> &ls, const QList<QByteArray> &ends)
    {
        QByteArray out;
        for (qsizetype i = 0; i < ls.size(); ++i)
            out += ls[i] + ends[i % ends.size()];
        return out;
    }

    QHash<QString, QString> secrets;
};
