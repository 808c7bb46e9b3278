/*
 * Tests the stored-password routines, which work through shared globals. Encode puts the typed
 * text in WorkText, runs EncodeNewPassword and returns NewPasswordEncoded with
 * NewPasswordCheckNumber. The tests copy that pair into PasswordStored and PasswordCheckNumber
 * before each PasswordMatchesStored call. Other tests check which stored strings a check number
 * fits, whether the mail password goes through the fixture's secret store and comes back by
 * DecodeStoredPassword, and whether stored forms that cannot be decoded clear the password and
 * show a box.
 */
#include "config_support.h"
#include "core/stored_passwords.h"

using namespace QZ07_98;

namespace {

class StoredPasswordsTest : public ConfigTest {
protected:
    // Reads and writes only globals, so it returns the most recent encoding and leaves WorkText as
    // EncodeNewPassword changed it.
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
    // The text is trimmed and upper-cased before encoding, so "  secret7 " becomes "SECRET7"; this
    // is why later tries in another case or with a leading space still match.
    EXPECT_EQ(WorkText, QStringLiteral("SECRET7"));
    EXPECT_GT(check, 0);
    // The encoded form holds no quotation mark or comma, only characters from 33 to 126, and never
    // the password text itself.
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
    // A check number that does not belong to it, in neither form.
    PasswordCheckNumber = int16_t(check > 101 ? check - 1 : check + 1);
    EXPECT_FALSE(PasswordMatchesStored(QStringLiteral("secret7")));

    // Each encoding takes a new salt; both forms match the password.
    const auto [again, check2] = Encode(QStringLiteral("SECRET7"));
    // A new salt gives a different string for the same password, and the new pair still matches
    // it.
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
    // Each stored string is broken in a visible way: a part missing, an iteration count of 0, an
    // unknown prefix, or no parts at all; none matches, even with a non-zero check number.
    for (const char *stored : {"P1$100$abc", "P1$0$AAAA$AAAA", "X$1$AAAA$AAAA", "garbage"}) {
        PasswordStored = QString::fromUtf8(stored);
        PasswordCheckNumber = 5;
        EXPECT_FALSE(PasswordMatchesStored(QStringLiteral("abc"))) << stored;
    }
}

TEST_F(StoredPasswordsTest, CheckNumberCoversTheWholeStoredPasswordAndTheEarlierFormOnlyAWholeOne)
{
    // "apple" as an earlier build stored it, with the check number it wrote beside it.
    const QString earlier =
        QStringLiteral("P1$100000$AQIDBAUGBwgJCgsMDQ4PEA$UeCmww9kx6prHSxAL4eZqaUKztSiHTd11gZHKZ6o3Ko");
    const int16_t earlierCheck = 9;
    PasswordStored = earlier;
    PasswordCheckNumber = earlierCheck;
    // The form written by an earlier build, with its small check number 9, still matches its own
    // password and refuses another.
    EXPECT_TRUE(PasswordMatchesStored(QStringLiteral("apple")));
    EXPECT_FALSE(PasswordMatchesStored(QStringLiteral("pear")));
    // StoredPasswordCheckNumber derives the newer check number from the whole stored string; the
    // test expects it above 97, and the match accepts it as well as the earlier 9.
    const int16_t whole = StoredPasswordCheckNumber(earlier);
    EXPECT_GT(whole, 97);
    PasswordCheckNumber = whole;
    EXPECT_TRUE(PasswordMatchesStored(QStringLiteral("apple")));

    // Every character counts: changed anywhere, the stored password no longer fits its check
    // number, in either form.
    for (qsizetype at = 0; at < earlier.size(); ++at) {
        QString damaged = earlier;
        // Writes 'A' at each position, or 'B' where an 'A' already stands, so every
        // single-character change is tried.
        damaged[at] = damaged[at] == u'A' ? u'B' : u'A';
        EXPECT_FALSE(CheckNumberFitsStored(damaged, whole)) << at;
    }
    // The earlier form covers only the first bytes of the hash: it holds only beside a stored
    // password of the whole shape.
    const struct {
        const char *what;
        QString stored;
    } notWhole[] = {
        {"iterations changed", QString(earlier).replace(QStringLiteral("$100000$"), QStringLiteral("$100001$"))},
        {"iterations with a leading zero", QString(earlier).replace(QStringLiteral("$100000$"), QStringLiteral("$0100000$"))},
        {"hash cut short", earlier.left(earlier.size() - 4)},
        {"hash with a character added", earlier + u'A'},
        {"hash with padding", earlier + u'='},
        {"hash with a character base64 does not hold", QString(earlier).replace(u'3', u'#')},
        {"last character with bits base64 does not write", earlier.left(earlier.size() - 1) + u'p'},
    };
    for (const auto &row : notWhole)
        EXPECT_FALSE(CheckNumberFitsStored(row.stored, earlierCheck)) << row.what;
    // An empty stored password fits only check number 0, which is the pair Encode gives for an
    // empty password.
    EXPECT_TRUE(CheckNumberFitsStored(QString(), 0));
    EXPECT_FALSE(CheckNumberFitsStored(QString(), earlierCheck));
}

TEST_F(StoredPasswordsTest, MailPasswordGoesToTheSecretStoreAndOnlyAMarkerIsKept)
{
    EsmtpPassword = QStringLiteral("p@ss, \"word\"");
    EncodePasswordForStorage();
    EXPECT_FALSE(EsmtpPasswordStored.isEmpty());
    EXPECT_FALSE(EsmtpPasswordStored.contains(QStringLiteral("p@ss")));
    // One entry went into the fixture's secret store; EsmtpPasswordStored keeps a marker that does
    // not contain the password.
    EXPECT_EQ(secrets.size(), 1);
    EsmtpPassword.clear();
    DecodeStoredPassword();
    EXPECT_EQ(EsmtpPassword, QStringLiteral("p@ss, \"word\""));
}

TEST_F(StoredPasswordsTest, WithoutAStoreThePasswordStaysInMemoryOnly)
{
    // Swaps in a MemorySecretStore built with false over the same map; the test then expects
    // nothing stored and the password still in EsmtpPassword.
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
        // Each form that cannot be decoded shows one box, answered with 1, so the three forms give
        // three boxes, each reading "Password error".
        answerBoxes({1});
        DecodeStoredPassword();
        EXPECT_TRUE(EsmtpPassword.isEmpty()) << stored;
    }
    EXPECT_EQ(shownBoxTexts(), QStringList(3, QStringLiteral("Password error")));
}

} // namespace
