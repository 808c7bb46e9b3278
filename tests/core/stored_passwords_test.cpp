#include "config_support.h"
#include "core/stored_passwords.h"

using namespace QZ07_98;

namespace {

class StoredPasswordsTest : public ConfigTest {
protected:
    static std::pair<QString, int16_t> Encode(const QString &typed)
    {
        WorkText = typed;
        EncodeNewPassword();
        return {NewPasswordEncoded, NewPasswordCheckNumber};
    }
};

TEST_F(StoredPasswordsTest, ProgramPasswordIsASaltedHashCheckedByRecomputing)
{
    const auto [encoded, check] = Encode(QStringLiteral("  secret7 "));
    EXPECT_EQ(WorkText, QStringLiteral("SECRET7"));
    EXPECT_GT(check, 0);
    EXPECT_FALSE(encoded.contains(u'"'));
    EXPECT_FALSE(encoded.contains(u','));
    EXPECT_FALSE(encoded.contains(QStringLiteral("SECRET7")));
    for (QChar c : encoded)
        EXPECT_TRUE(c.unicode() > 32 && c.unicode() < 127) << encoded.toStdString();

    PasswordStored = encoded;
    PasswordCheckNumber = check;
    EXPECT_TRUE(PasswordMatchesStored(QStringLiteral("Secret7")));
    EXPECT_TRUE(PasswordMatchesStored(QStringLiteral(" SECRET7")));
    EXPECT_FALSE(PasswordMatchesStored(QStringLiteral("secret8")));
    EXPECT_FALSE(PasswordMatchesStored(QString()));
    PasswordCheckNumber = int16_t(check % 97 + 1); // a check number that does not belong to it
    EXPECT_FALSE(PasswordMatchesStored(QStringLiteral("secret7")));

    // Each encoding takes a new salt; both forms match the password.
    const auto [again, check2] = Encode(QStringLiteral("SECRET7"));
    EXPECT_NE(again, encoded);
    PasswordStored = again;
    PasswordCheckNumber = check2;
    EXPECT_TRUE(PasswordMatchesStored(QStringLiteral("secret7")));
}

TEST_F(StoredPasswordsTest, EmptyPasswordMeansNoneAndDamagedFormsNeverMatch)
{
    const auto [encoded, check] = Encode(QString());
    EXPECT_TRUE(encoded.isEmpty());
    EXPECT_EQ(check, 0);
    for (const char *stored : {"P1$100$abc", "P1$0$AAAA$AAAA", "X$1$AAAA$AAAA", "garbage"}) {
        PasswordStored = QString::fromUtf8(stored);
        PasswordCheckNumber = 5;
        EXPECT_FALSE(PasswordMatchesStored(QStringLiteral("abc"))) << stored;
    }
}

TEST_F(StoredPasswordsTest, MailPasswordGoesToTheSecretStoreAndOnlyAMarkerIsKept)
{
    EsmtpPassword = QStringLiteral("p@ss, \"word\"");
    EncodePasswordForStorage();
    EXPECT_FALSE(EsmtpPasswordStored.isEmpty());
    EXPECT_FALSE(EsmtpPasswordStored.contains(QStringLiteral("p@ss")));
    EXPECT_EQ(secrets.size(), 1);
    EsmtpPassword.clear();
    DecodeStoredPassword();
    EXPECT_EQ(EsmtpPassword, QStringLiteral("p@ss, \"word\""));
}

TEST_F(StoredPasswordsTest, WithoutAStoreThePasswordStaysInMemoryOnly)
{
    SetSecretStore(std::make_unique<MemorySecretStore>(&secrets, false));
    EsmtpPassword = QStringLiteral("mailpw");
    EncodePasswordForStorage();
    EXPECT_TRUE(EsmtpPasswordStored.isEmpty());
    EXPECT_EQ(EsmtpPassword, QStringLiteral("mailpw"));
}

TEST_F(StoredPasswordsTest, StoredFormsThatCannotBeDecodedReportPasswordError)
{
    for (const char *stored : {"0A1B2C3D4E", "ZZ12345678901234", "KEYCHAIN:"}) {
        EsmtpPasswordStored = QString::fromUtf8(stored);
        EsmtpPassword = QStringLiteral("old");
        answerBoxes({1});
        DecodeStoredPassword();
        EXPECT_TRUE(EsmtpPassword.isEmpty()) << stored;
    }
    EXPECT_EQ(shownBoxTexts(), QStringList(3, QStringLiteral("Password error")));
}

} // namespace
