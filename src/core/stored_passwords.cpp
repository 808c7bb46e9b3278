#include "core/stored_passwords.h"

#include "core/class_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QTimer>
#include <optional>
#include <qt6keychain/keychain.h>

namespace QZ07_98 {

QString PasswordStored;
int16_t PasswordCheckNumber = 0;
QString NewPasswordEncoded;
int16_t NewPasswordCheckNumber = 0;
QString EsmtpPassword;
QString EsmtpPasswordStored;
int16_t PasswordTries = 0;
const QString PasswordCharacters =
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!@#$%&_~");

namespace {

// The program password is kept as "P1$" iterations "$" salt "$" hash, salt and hash in base64
// without padding: printable, and never a quotation mark or a comma.
const QString HashTag = QString::fromLatin1(StoredPasswordTag).chopped(1);
constexpr int HashIterations = 100000;
constexpr int SaltBytes = 16;
constexpr int HashBytes = 32;
constexpr int CheckModulus = 97;

// The marker that stands in the file for an e-mail password kept in the secret store.
const QString StoreMarker = QStringLiteral("KEYCHAIN:");
const QString StoreService = QStringLiteral("Tessolin");
constexpr int StoreTimeoutMs = 15000;

QString Base64(const QByteArray &bytes)
{
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals));
}

QByteArray Derive(const QString &password, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt,
                                              iterations, HashBytes);
}

// The check number of files written by earlier builds: it covers the first two bytes of the hash
// only, so it is trusted only beside a stored password that is whole in shape.
int16_t FirstBytesCheckNumber(const QByteArray &hash)
{
    const unsigned value = (unsigned(uint8_t(hash[0])) << 8) | uint8_t(hash[1]);
    return int16_t(value % CheckModulus + 1);
}

// The check number written now covers every character of the stored password. Its values lie
// above those of the earlier form, so a file tells which form it holds.
constexpr int WholeCheckFirst = 101;
constexpr int WholeCheckValues = 32000;

int16_t WholeTextCheckNumber(const QString &stored)
{
    const QByteArray digest = QCryptographicHash::hash(stored.toUtf8(), QCryptographicHash::Sha256);
    const quint32 value = (quint32(uint8_t(digest[0])) << 24) | (quint32(uint8_t(digest[1])) << 16) |
                          (quint32(uint8_t(digest[2])) << 8) | uint8_t(digest[3]);
    return int16_t(WholeCheckFirst + int(value % WholeCheckValues));
}

// The parts of a stored password: "P1", iterations, salt and hash.
struct StoredHash {
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

// A stored password whole in shape: the tag, the iterations as plain digits, and the salt and
// the hash of their own sizes in base64 that reads back to the same text, so that no character
// of it was cut, added or turned into one base64 does not write.
std::optional<StoredHash> WholeStoredHash(const QString &stored)
{
    const QStringList parts = stored.split(u'$');
    if (parts.size() != 4 || parts[0] != HashTag)
        return std::nullopt;
    bool ok = false;
    StoredHash h;
    h.iterations = parts[1].toInt(&ok);
    if (!ok || h.iterations < 1 || h.iterations > 10000000 || QString::number(h.iterations) != parts[1])
        return std::nullopt;
    h.salt = QByteArray::fromBase64(parts[2].toLatin1());
    h.hash = QByteArray::fromBase64(parts[3].toLatin1());
    if (h.salt.size() != SaltBytes || h.hash.size() != HashBytes || Base64(h.salt) != parts[2] ||
        Base64(h.hash) != parts[3])
        return std::nullopt;
    return h;
}

QString Normalized(const QString &typed) { return vb::UCase(vb::Trim(typed)); }

// The secret of the e-mail password belongs to the data folder whose configuration names it.
QString StoreKey()
{
    const QString file = vb::JoinPath(DataRoot, UserConfigFileName);
    const QByteArray digest = QCryptographicHash::hash(file.toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("esmtp-") + QString::fromLatin1(digest.toHex().left(16));
}

// The desktop's secret store through qtkeychain, with the plain-text fall-back switched off.
class KeychainStore : public SecretStore {
public:
    bool write(const QString &key, const QString &secret) override
    {
        QKeychain::WritePasswordJob job(StoreService);
        job.setAutoDelete(false);
        job.setInsecureFallback(false);
        job.setKey(key);
        job.setTextData(secret);
        return run(job);
    }
    bool read(const QString &key, QString &secret) override
    {
        QKeychain::ReadPasswordJob job(StoreService);
        job.setAutoDelete(false);
        job.setInsecureFallback(false);
        job.setKey(key);
        if (!run(job))
            return false;
        secret = job.textData();
        return true;
    }

private:
    static bool run(QKeychain::Job &job)
    {
        QEventLoop loop;
        bool finished = false;
        QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
            finished = true;
            loop.quit();
        });
        QTimer::singleShot(StoreTimeoutMs, &loop, &QEventLoop::quit);
        job.start();
        if (!finished)
            loop.exec();
        return finished && job.error() == QKeychain::NoError;
    }
};

std::unique_ptr<SecretStore> &StoreSlot()
{
    static std::unique_ptr<SecretStore> store;
    return store;
}

} // namespace

void SetSecretStore(std::unique_ptr<SecretStore> store) { StoreSlot() = std::move(store); }

SecretStore &CurrentSecretStore()
{
    if (!StoreSlot())
        StoreSlot() = std::make_unique<KeychainStore>();
    return *StoreSlot();
}

void EncodeNewPassword()
{
    NewPasswordEncoded.clear();
    NewPasswordCheckNumber = 0;
    if (WorkText.isEmpty())
        return;
    WorkText = Normalized(WorkText);
    QByteArray salt(SaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()),
                                          SaltBytes / 4);
    const QByteArray hash = Derive(WorkText, salt, HashIterations);
    NewPasswordEncoded = HashTag + u'$' + QString::number(HashIterations) + u'$' + Base64(salt) +
                         u'$' + Base64(hash);
    NewPasswordCheckNumber = WholeTextCheckNumber(NewPasswordEncoded);
}

int16_t StoredPasswordCheckNumber(const QString &stored)
{
    return WholeStoredHash(stored) ? WholeTextCheckNumber(stored) : 0;
}

bool CheckNumberFitsStored(const QString &stored, int16_t check)
{
    if (stored.isEmpty())
        return check == 0;
    const std::optional<StoredHash> h = WholeStoredHash(stored);
    if (!h)
        return false;
    if (check == WholeTextCheckNumber(stored))
        return true;
    // Earlier builds always hashed with these iterations.
    return h->iterations == HashIterations && check == FirstBytesCheckNumber(h->hash);
}

bool PasswordMatchesStored(const QString &typed)
{
    const QString password = Normalized(typed);
    if (PasswordStored.isEmpty())
        return password.isEmpty() && PasswordCheckNumber == 0;
    const std::optional<StoredHash> stored = WholeStoredHash(PasswordStored);
    if (!stored || !CheckNumberFitsStored(PasswordStored, PasswordCheckNumber))
        return false;
    const QByteArray hash = Derive(password, stored->salt, stored->iterations);
    // Every byte is compared, so the time taken does not tell how much matched.
    unsigned char diff = 0;
    for (int i = 0; i < HashBytes; ++i)
        diff |= uint8_t(hash[i]) ^ uint8_t(stored->hash[i]);
    if (diff != 0)
        return false;
    UserConfigPasswordUnconfirmed = 0;
    return true;
}

void EncodePasswordForStorage()
{
    const QString key = StoreKey();
    if (CurrentSecretStore().write(key, EsmtpPassword)) {
        EsmtpPasswordStored = StoreMarker + key;
    } else {
        // No secret store: the password is kept for this run only and asked for again later.
        EsmtpPasswordStored.clear();
    }
}

bool KeepMailPassword(const QString &password, bool keep)
{
    const QString before = EsmtpPasswordStored;
    EsmtpPassword = password;
    if (keep) {
        EsmtpPasswordStored.clear();
        if (!EsmtpPassword.isEmpty())
            EncodePasswordForStorage();
    }
    return EsmtpPasswordStored != before;
}

bool MailPasswordKept() { return !EsmtpPasswordStored.isEmpty(); }

void DecodeStoredPassword()
{
    if (!EsmtpPasswordStored.startsWith(StoreMarker) ||
        EsmtpPasswordStored.size() == StoreMarker.size()) {
        EsmtpPassword.clear();
        vb::MsgBox(QStringLiteral("Password error"), vb::vbOKOnly, ProgramTitle);
        return;
    }
    QString secret;
    if (CurrentSecretStore().read(EsmtpPasswordStored.mid(StoreMarker.size()), secret))
        EsmtpPassword = secret;
    // A store that is not available leaves the password as it is in memory; the mail window
    // asks for it when it is missing.
}

} // namespace QZ07_98
