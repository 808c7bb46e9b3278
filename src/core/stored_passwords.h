#pragma once
// The two passwords of the user configuration. The program password is kept as a salted hash
// with a check number; the e-mail password is kept in the desktop's secret store and only a
// marker goes into the file.
#include <QString>
#include <cstdint>
#include <memory>

namespace QZ07_98 {

extern QString PasswordStored;         // encoded program password; empty when none is set
// 0 when none is set; else a number over the whole stored password (101 and above), or in files
// of earlier builds one over the first bytes of its hash (1 to 97).
extern int16_t PasswordCheckNumber;
extern QString NewPasswordEncoded;     // results of EncodeNewPassword
extern int16_t NewPasswordCheckNumber;
extern QString EsmtpPassword;          // the e-mail password, in memory only
extern QString EsmtpPasswordStored;    // what the file keeps for it; empty when there is none
// Failed tries at the program password, shared by the open-class dialog's prompt and the setup
// window's password page; the third ends the program.
extern int16_t PasswordTries;
// The characters a password (program or e-mail) may hold.
extern const QString PasswordCharacters;
// How every stored program password begins: a text holding it holds one, whole or damaged.
inline constexpr char StoredPasswordTag[] = "P1$";

// Encodes the trimmed, upper-cased WorkText into NewPasswordEncoded and NewPasswordCheckNumber.
void EncodeNewPassword();
// The check number written with a stored program password; 0 when the text is not a whole one.
int16_t StoredPasswordCheckNumber(const QString &stored);
// True when `check` belongs with `stored`: 0 with no password; with a password whole in shape,
// its check number, or the earlier form of it.
bool CheckNumberFitsStored(const QString &stored, int16_t check);
// True when the typed text matches the stored pair. A match also ends
// UserConfigPasswordUnconfirmed: the stored password is shown to be whole.
bool PasswordMatchesStored(const QString &typed);
// Puts EsmtpPassword into the secret store and sets EsmtpPasswordStored to the marker.
void EncodePasswordForStorage();
// Takes the password named by EsmtpPasswordStored back from the secret store into EsmtpPassword.
void DecodeStoredPassword();
// An e-mail password the teacher typed, kept as the Setup e-mail page keeps it: EsmtpPassword
// becomes `password`; with `keep` it goes to the secret store (an empty one, or one the store
// refuses, leaves nothing stored), else it lives only while the program runs and the stored form
// stays as it was. True when the stored form changed, so that the settings are to be saved.
bool KeepMailPassword(const QString &password, bool keep);
// Whether the teacher keeps an e-mail password in the secret store (one was saved in Setup).
bool MailPasswordKept();

// The desktop's secret store. Tests install an in-memory one.
class SecretStore {
public:
    virtual ~SecretStore() = default;
    // False when the store is not available or refused the write.
    virtual bool write(const QString &key, const QString &secret) = 0;
    // False when there is no such secret or the store is not available.
    virtual bool read(const QString &key, QString &secret) = 0;
};
// Replaces the store (nullptr: the desktop's store again).
void SetSecretStore(std::unique_ptr<SecretStore> store);
SecretStore &CurrentSecretStore();

} // namespace QZ07_98
