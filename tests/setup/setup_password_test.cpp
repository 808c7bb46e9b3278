// The setup window's password page: the current password first when one is set, the third
// wrong try ending the program after the open class's pending changes are written, and setting,
// changing and removing the password.
#include "setup_support.h"

#include "core/class_file.h"
#include "core/mark_file.h"
#include "core/markset_tables.h"
#include "core/user_config.h"
#include "platform/msgbox.h"

using namespace QZ07_98;

namespace {

// Opening sentence of every wrong-password box; the tests append the second sentence, which
// differs between a retry and the third try.
const QString Wrong = QStringLiteral("Sorry, The password you have entered is incorrect\n");

class SetupPasswordTest : public SetupFixture {
protected:
    // Sets the current password through the program's own new-password path: the text goes in
    // through WorkText, EncodeNewPassword fills the new pair, and that pair is copied into the
    // stored pair the page checks against. The update test passes an empty text to mean no
    // password.
    static void setPassword(const QString &password)
    {
        WorkText = password;
        EncodeNewPassword();
        // Cleared so the password text is not left in the shared work value for later steps.
        WorkText.clear();
        PasswordStored = NewPasswordEncoded;
        PasswordCheckNumber = NewPasswordCheckNumber;
    }
    // True only once the page is unlocked: both new-password boxes and the update button are
    // visible and the current-password box is hidden.
    static bool newBoxesShown(const frmSetUp &f)
    {
        return f.txtNewPW1->isVisible() && f.txtNewPW2->isVisible() && f.cmdNewPW->isVisible() &&
               !f.txtCurrPW->isVisible();
    }
};

// Each case starts from "maple7" in a fresh window. Traced: "  MAPLE7 " opens because case and
// outer blanks are ignored; an empty box neither opens nor counts; "map*le7" and "ma ple7" are
// refused with INPUT ERROR and not counted; only "oak", a well-formed wrong try, counts one and
// shows Password Error.
TEST_F(SetupPasswordTest, CurrentPasswordIsCheckedWithoutCaseOrBlanksAndOnlyRealTriesCount)
{
    struct Case {
        const char *typed;
        bool opens;
        int tries;
        const char *title; // the box shown, if any
    };
    const Case cases[] = {
        {"  MAPLE7 ", true, 0, nullptr},
        {"maple7", true, 0, nullptr},
        {"", false, 0, nullptr},
        {"map*le7", false, 0, "INPUT ERROR"},
        {"ma ple7", false, 0, "INPUT ERROR"},
        {"oak", false, 1, "Password Error"},
    };
    for (const Case &c : cases) {
        setPassword(QStringLiteral("maple7"));
        // Unloading and settling closes the previous window, and clearing the record leaves only
        // this case's boxes to compare.
        vb::Unload<frmSetUp>();
        ui::Settle();
        vb::BoxScript::ClearShown();
        frmSetUp &f = openSetup(8);
        EXPECT_FALSE(newBoxesShown(f)) << c.typed;
        if (c.title)
            answerBoxes({vb::vbOK});
        typeAndLeave(f.txtCurrPW, QString::fromLatin1(c.typed));
        EXPECT_EQ(newBoxesShown(f), c.opens) << c.typed;
        EXPECT_EQ(PasswordTries, c.tries) << c.typed;
        EXPECT_EQ(shownBoxTitles(), c.title ? QStringList{QString::fromLatin1(c.title)} : QStringList()) << c.typed;
    }
    // The last case shows the retry wording, not the third-try wording.
    EXPECT_EQ(shownBoxTexts().last(), Wrong + QStringLiteral("Please try again!"));
}

// Wrong tries count up and empty the box, a later right try opens the boxes whatever its case, and
// the unlocking lasts only while the page stays shown.
TEST_F(SetupPasswordTest, TwoWrongTriesThenTheRightOneOpenTheNewBoxes)
{
    setPassword(QStringLiteral("maple7"));
    frmSetUp &f = openSetup(8);
    // One OK for each of the two Password Error boxes.
    answerBoxes({vb::vbOK, vb::vbOK});
    typeAndLeave(f.txtCurrPW, QStringLiteral("oak"));
    typeAndLeave(f.txtCurrPW, QStringLiteral("birch"));
    EXPECT_EQ(PasswordTries, 2);
    EXPECT_TRUE(f.txtCurrPW->Text().isEmpty());
    typeAndLeave(f.txtCurrPW, QStringLiteral("Maple7"));
    EXPECT_TRUE(newBoxesShown(f));
    // Showing the page again asks again.
    ui::Click(f.cmdSetup(9));
    ui::Click(f.cmdSetup(8));
    EXPECT_FALSE(newBoxesShown(f));
}

// Pending changes are made to the open class and its mark set and flagged, so the test can see
// whether ending the program writes them.
TEST_F(SetupPasswordTest, TheThirdWrongTryWritesThePendingClassChangesAndEndsTheProgram)
{
    loadMain();
    openClass();
    ClassHeading = QStringLiteral("Grade 8 Science - Room 12");
    ClassChanged = 1;
    EntryTitles[1] = QStringLiteral("Quiz moved");
    MarkSetChanged = 1;
    setPassword(QStringLiteral("maple7"));
    frmSetUp &f = openSetup(8);
    // Three OK answers, one for each wrong try's box; both windows unload after the third.
    answerBoxes({vb::vbOK, vb::vbOK, vb::vbOK});
    typeAndLeave(f.txtCurrPW, QStringLiteral("oak"));
    typeAndLeave(f.txtCurrPW, QStringLiteral("birch"));
    typeAndLeave(f.txtCurrPW, QStringLiteral("elm"));
    ui::Settle();
    EXPECT_EQ(shownBoxTexts().last(),
              Wrong + QStringLiteral("This is your third unsuccessful try to enter the password. Tessolin will now end."));
    EXPECT_EQ(vb::FindForm(QStringLiteral("frmSetUp")), nullptr);
    EXPECT_EQ(vb::FindForm(QStringLiteral("frmMain")), nullptr);

    // The heading is cleared so it can only come back from disk; WorkText carries the class name
    // to SetClassFileNames before the load.
    ClassHeading.clear();
    WorkText = QStringLiteral("8C");
    SetClassFileNames();
    LoadClassFile();
    EXPECT_EQ(ClassHeading, "Grade 8 Science - Room 12");
    // The entry title read back shows the mark set change was written as well.
    EXPECT_EQ(EntryTitles[1], "Quiz moved");
}

// Each case unlocks the page if a password is set, types both new boxes and clicks update, which
// shows one box. Traced: "  Birch9 " and "birch9" match once blanks and case are set aside; empty
// or blank entries remove protection; "ab" is too short; "abc" and "abd" differ, so "maple7"
// stays.
TEST_F(SetupPasswordTest, UpdatingSetsChangesOrRemovesThePasswordAtOnce)
{
    openClass();
    struct Case {
        const char *current; // the password set before; empty: none
        const char *first;
        const char *second;
        const char *title;
        const char *text;
        const char *storedAfter; // the password afterwards; empty: none
    };
    const Case cases[] = {
        {"", "abc", "ABC", "Tessolin Password", "Your new password has been saved.", "abc"},
        {"maple7", "  Birch9 ", "birch9", "Tessolin Password", "Your new password has been saved.", "BIRCH9"},
        {"maple7", "", "", "Tessolin Password", "Password protection for your files has been removed.", ""},
        {"", "   ", "", "Tessolin Password", "Password protection for your files has been removed.", ""},
        {"", "ab", "ab", "Password Length Error",
         "A password must be at least three characters long.\n\nPlease try again.", ""},
        {"maple7", "abc", "abd", "Password Match Error", "The passwords do not match.\n\nPlease try again.",
         "maple7"},
    };
    for (const Case &c : cases) {
        const QString current = QString::fromLatin1(c.current);
        setPassword(current);
        vb::Unload<frmSetUp>();
        ui::Settle();
        vb::BoxScript::ClearShown();
        frmSetUp &f = openSetup(8);
        // With a password set, the new boxes appear only after the current one is typed.
        if (!current.isEmpty())
            typeAndLeave(f.txtCurrPW, current);
        ASSERT_TRUE(newBoxesShown(f)) << c.first;
        typeAndLeave(f.txtNewPW1, QString::fromLatin1(c.first));
        typeAndLeave(f.txtNewPW2, QString::fromLatin1(c.second));
        answerBoxes({vb::vbOK});
        ui::Click(f.cmdNewPW);
        ASSERT_EQ(shownBoxTitles().size(), 1) << c.first;
        EXPECT_EQ(shownBoxTitles().first(), QString::fromLatin1(c.title)) << c.first;
        EXPECT_TRUE(shownBoxTexts().first().startsWith(QString::fromLatin1(c.text))) << c.first;
        const QString after = QString::fromLatin1(c.storedAfter);
        // Only emptiness is compared directly; the password itself is checked through
        // PasswordMatchesStored, since the stored form is encoded.
        EXPECT_EQ(PasswordStored.isEmpty(), after.isEmpty()) << c.first;
        if (!after.isEmpty())
            EXPECT_TRUE(PasswordMatchesStored(after)) << c.first;
        // Cancel does not undo it: the teacher's configuration on disk holds it already.
        ui::Click(f.cmdPrefCancel);
        // Only saves and removals are checked against disk: PasswordStored is overwritten, then
        // reloading the user configuration must bring back the kept value.
        if (QString::fromLatin1(c.title) == "Tessolin Password") {
            const QString kept = PasswordStored;
            PasswordStored = QStringLiteral("x");
            LoadUserConfig();
            EXPECT_EQ(PasswordStored, kept) << c.first;
        }
    }
}

// No password is set here, so the new boxes show at once; the Show box switches only the two new
// boxes to plain text and back.
TEST_F(SetupPasswordTest, NewBoxesRefuseOddCharactersHoldTwelveAndShowPlainTextOnRequest)
{
    frmSetUp &f = openSetup(8);
    ASSERT_TRUE(newBoxesShown(f));
    answerBoxes({vb::vbOK});
    typeAndLeave(f.txtNewPW1, QStringLiteral("ab*cd"));
    EXPECT_EQ(shownBoxTitles(), QStringList{QStringLiteral("INPUT ERROR")});
    EXPECT_TRUE(f.txtNewPW1->hasFocus());
    // Thirteen letters go in and the box keeps twelve, dropping "m".
    typeAndLeave(f.txtNewPW1, QStringLiteral("abcdefghijklm"));
    EXPECT_EQ(f.txtNewPW1->Text(), "abcdefghijkl");
    EXPECT_EQ(f.txtNewPW1->echoMode(), QLineEdit::Password);
    ui::Click(f.chkPWShow);
    EXPECT_EQ(f.txtNewPW1->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(f.txtNewPW2->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(f.txtCurrPW->echoMode(), QLineEdit::Password);
    ui::Click(f.chkPWShow);
    EXPECT_EQ(f.txtNewPW2->echoMode(), QLineEdit::Password);
}

} // namespace
