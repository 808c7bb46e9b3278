#include "core/shared_values.h"
#include "core/validation.h"
#include "fixture.h"
#include "platform/cp1252.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <iterator>

using namespace QZ07_98;

namespace {

class ValidationTest : public TessolinTest {};

TEST_F(ValidationTest, EmptyTextIsAcceptedSilentlyByBothValidators)
{
    WorkText.clear();
    ReplyCode = 5;
    ValidateChars(WorkText, DigitChars, 1);
    EXPECT_EQ(ReplyCode, 0);
    ReplyCode = 5;
    ValidateTextLine(WorkText, 0, 0, QString(), 0);
    EXPECT_EQ(ReplyCode, 0);
    EXPECT_TRUE(shownBoxTexts().isEmpty());
}

TEST_F(ValidationTest, ValidateCharsReportsTheFirstRefusedCharacter)
{
    WorkText = QStringLiteral("9A-1");
    answerBoxes({vb::vbOK});
    ValidateChars(WorkText, DigitChars, 1);
    EXPECT_EQ(ReplyCode, 2);
    EXPECT_EQ(MessageText, QStringLiteral("An error has been found in: 9 [A] -1"));
    ASSERT_EQ(shownBoxTexts().size(), 1);
    EXPECT_EQ(shownBoxTexts()[0],
              QStringLiteral("An error has been found in: 9 [A] -1\n\n [A] is not a valid character for this "
                             "line.\n\nValid characters are: 0123456789\n\nPlease ReEnter!"));
    EXPECT_EQ(shownBoxTitles()[0], QStringLiteral("INPUT ERROR"));
    EXPECT_EQ(vb::BoxScript::Shown()[0].icon, vb::vbCritical);

    MessageText = QStringLiteral("kept");
    answerBoxes({vb::vbOK});
    ValidateChars(WorkText, DigitChars, 2);
    EXPECT_EQ(ReplyCode, 2);
    EXPECT_EQ(MessageText, QStringLiteral("kept"));
    EXPECT_EQ(shownBoxTexts()[1], QStringLiteral("Sorry, [A] is not a valid character for this line.\n\nValid "
                                                 "characters are: 0123456789\n\nPlease ReEnter!"));

    ValidateChars(WorkText, DigitChars, 0); // silent
    EXPECT_EQ(ReplyCode, 2);
    EXPECT_EQ(shownBoxTexts().size(), 2);
}

TEST_F(ValidationTest, ValidateCharsComparesCaseAndAccentsExactly)
{
    WorkText = QStringLiteral("ÉCOLE");
    ValidateChars(WorkText, UpperCaseLetters, 0);
    EXPECT_EQ(ReplyCode, 0);
    WorkText = QStringLiteral("Ecole");
    ValidateChars(WorkText, UpperCaseLetters, 0);
    EXPECT_EQ(ReplyCode, 2);
}

TEST_F(ValidationTest, ValidateTextLineReportMessages)
{
    WorkText = QStringLiteral("a,b");
    answerBoxes({vb::vbOK});
    ValidateTextLine(WorkText, 0, 0, QString(), 0);
    EXPECT_EQ(ReplyCode, 2);
    EXPECT_EQ(WorkText, QStringLiteral("a,b"));
    EXPECT_EQ(MessageText, QStringLiteral("An error has been found in: a [,] b\n\n [,] is not a valid character "
                                          "for this line.\n\nNon-printable characters, commas and quotation "
                                          "marks are not allowed on most lines."));
    EXPECT_EQ(shownBoxTexts()[0], MessageText + QStringLiteral("\n\nPlease Re-enter!"));

    // Commas allowed: the quotation mark is refused and ", commas" is left out.
    WorkText = QStringLiteral("a,\"b");
    answerBoxes({vb::vbOK});
    ValidateTextLine(WorkText, 1, 0, QStringLiteral("/\\:*?<>| "), 0);
    EXPECT_EQ(ReplyCode, 3);
    EXPECT_TRUE(MessageText.endsWith(QStringLiteral("Non-printable characters and quotation marks are not allowed "
                                                    "on most lines. As well, the following characters are not "
                                                    "allowed: /\\:*?<>| ")));
}

TEST_F(ValidationTest, ValidateTextLineRefusedCharacters)
{
    struct Case {
        QString text;
        int16_t commas, breaks;
        QString extra;
        int16_t expected;
    };
    const Case cases[] = {
        {QStringLiteral("ab\tc"), 1, 1, QString(), 3},              // tab always refused
        {QStringLiteral("ab\nc"), 0, 0, QString(), 3},              // line break refused
        {QStringLiteral("ab\r\nc"), 0, 1, QString(), 0},            // allowed with the flag
        {QStringLiteral("a\x01"), 1, 1, QString(), 2},              // control character
        {QStringLiteral("é»«§¶ÿ"), 0, 0, QString(), 0},            // the code page's letters accepted
        {QStringLiteral("ab\x7f"), 1, 1, QString(), 3},             // DEL, a control character
        {QStringLiteral("a:b"), 1, 1, QStringLiteral(":"), 2},      // extra list
        {QStringLiteral("a,b"), 2, 0, QString(), 0},                // any non-zero flag allows commas
    };
    for (const Case &c : cases) {
        WorkText = c.text;
        if (c.expected > 0)
            answerBoxes({vb::vbOK});
        ValidateTextLine(WorkText, c.commas, c.breaks, c.extra, 0);
        EXPECT_EQ(ReplyCode, c.expected) << c.text.toStdString();
    }
}

TEST_F(ValidationTest, CharactersTheFilesCannotHoldAreRefusedByName)
{
    // Each is refused where it stands, named whole (both units of a surrogate pair) with its
    // code; the letters the code page holds around it are accepted.
    struct Case {
        const char *text;
        int16_t position;
        const char *name, *code;
    };
    const Case cases[] = {
        {"Łukasz", 1, "Ł", "0141"},      {"Dvořák", 4, "ř", "0159"},   {"Ağa", 2, "ğ", "011F"},
        {"Nguyễn", 5, "ễ", "1EC5"},      {"Ελένη", 1, "Ε", "0395"},    {"Zoé ı", 5, "ı", "0131"},
        {"Ann \U0001F600!", 5, "\U0001F600", "1F600"}, {"Jose\u0301", 5, "\u0301", "0301"},
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const QString name = QString::fromUtf8(c.name);
        const QString sentence = QStringLiteral("The program's files cannot hold this character (U+") +
                                 QString::fromLatin1(c.code) + u')';
        WorkText = text;
        answerBoxes({vb::vbOK});
        ValidateTextLine(WorkText, 0, 0, QString(), 0);
        EXPECT_EQ(ReplyCode, c.position) << c.text;
        EXPECT_EQ(WorkText, text) << "left as typed";
        const QString shown = shownBoxTexts().last();
        EXPECT_TRUE(shown.contains(QStringLiteral(" [") + name +
                                   QStringLiteral("] is not a valid character for this line. ") + sentence))
            << shown.toStdString();
        EXPECT_TRUE(shown.startsWith(QStringLiteral("An error has been found in: ") + text.left(c.position - 1) +
                                     QStringLiteral(" [") + name + QStringLiteral("] ")))
            << shown.toStdString();

        // A box with a list of its own refuses it as well, and names it the same way.
        answerBoxes({vb::vbOK});
        ValidateChars(WorkText, UpperCaseLetters + LowerCaseLetters + SymbolChars, 2);
        EXPECT_EQ(ReplyCode, c.position) << c.text;
        EXPECT_TRUE(shownBoxTexts().last().startsWith(QStringLiteral("Sorry, [") + name + u']'));
        EXPECT_TRUE(shownBoxTexts().last().contains(sentence)) << c.text;
    }

    // Every printable character of the code page a line takes is still taken.
    QString held;
    for (int b = 0x20; b < 0x100; ++b)
        if (b != '"' && b != ',' && (vb::Chr(b).at(0).unicode() < 0x7F || vb::Chr(b).at(0).unicode() > 0x9F))
            held += vb::Chr(b);
    EXPECT_EQ(held.size(), 0x100 - 0x20 - 2 - 6); // all but DEL and the five bytes the code page leaves undefined
    WorkText = held;
    ValidateTextLine(WorkText, 0, 0, QString(), 0);
    EXPECT_EQ(ReplyCode, 0);
    EXPECT_EQ(shownBoxTexts().size(), 2 * int(std::size(cases)));
}

TEST_F(ValidationTest, InvisibleControlCharactersAreRefusedByName)
{
    // DEL and the C1 controls show and print as nothing. Most are saved as "?"; the five the
    // files keep (0x81, 0x8D, 0x8F, 0x90, 0x9D) come back in the class file but are left out of
    // the HTML pages and, after a letter such as "ß", read back from a comment bank as another
    // character. Each is refused where it stands, with its code, in a line and in a list of
    // allowed characters, and cleaning turns it into the replacement.
    for (char16_t code = 0x7F; code <= 0x9F; ++code) {
        const QString c(QChar{code});
        const QString name = QStringLiteral("U+%1").arg(int(code), 4, 16, QLatin1Char('0')).toUpper();
        const QString sentence =
            QStringLiteral(" [") + c + QStringLiteral("] is not a valid character for this line. It is an invisible "
                                                      "control character (") +
            name + QStringLiteral("), which shows and prints as nothing: type the letter or sign you meant instead.");
        WorkText = QStringLiteral("Fuß") + c + QStringLiteral("ball");
        answerBoxes({vb::vbOK});
        ValidateTextLine(WorkText, 1, 1, QString(), 0);
        EXPECT_EQ(ReplyCode, 4) << name.toStdString();
        EXPECT_TRUE(shownBoxTexts().last().contains(sentence)) << shownBoxTexts().last().toStdString();

        answerBoxes({vb::vbOK});
        ValidateChars(WorkText, QStringLiteral("Fußbal"), 2);
        EXPECT_EQ(ReplyCode, 4) << name.toStdString();
        EXPECT_TRUE(shownBoxTexts().last().contains(sentence.mid(sentence.indexOf(QStringLiteral(" It is")))))
            << shownBoxTexts().last().toStdString();

        ValidateTextLine(WorkText, 1, 1, QStringLiteral(":"), 1);
        EXPECT_EQ(WorkText, QStringLiteral("Fuß~ball")) << name.toStdString();

        // Read from a file, DEL and the five the files hold are kept as read; the others, which
        // only a file of another encoding gives (and whose reader lists its line), are cleaned.
        const QString read = QStringLiteral("Fuß") + c + QStringLiteral("ball");
        EXPECT_EQ(CleanReadText(read, 0, 0), vb::InCp1252(code) ? read : QStringLiteral("Fuß ball"))
            << name.toStdString();
    }
    EXPECT_EQ(CleanReadText(QStringLiteral(" \"Kim,\tLee\x7f\" "), 0, 0), QStringLiteral("Kim  Lee\x7f"));
}

TEST_F(ValidationTest, CleaningModeReplacesAndTrims)
{
    WorkText = QStringLiteral("\"Smith,");
    ValidateTextLine(WorkText, 0, 0, QString(), 1);
    EXPECT_EQ(WorkText, QStringLiteral("Smith"));
    EXPECT_EQ(ReplyCode, 0);

    QString text = QStringLiteral("a:b?c");
    ValidateTextLine(text, 0, 0, QStringLiteral("/\\:*?<>| "), 1);
    EXPECT_EQ(text, QStringLiteral("a~b~c"));
    EXPECT_EQ(WorkText, QStringLiteral("a~b~c"));

    WorkText = QStringLiteral("one\ttwo\r\nthree");
    ValidateTextLine(WorkText, 0, 0, QString(), 1);
    EXPECT_EQ(WorkText, QStringLiteral("one two  three"));

    // A letter the files cannot hold becomes its nearest letter, a character without one the
    // replacement; the text keeps its length, unit for unit, until it is trimmed.
    text = QString::fromUtf8("Łukasz Ελ 😀:é");
    ValidateTextLine(text, 0, 0, QStringLiteral("/\\:*?<>| "), 1);
    EXPECT_EQ(text, QString::fromUtf8("Lukasz~~~~~~~é"));
    EXPECT_TRUE(shownBoxTexts().isEmpty());
}

TEST_F(ValidationTest, ProperCaseNameStyles)
{
    struct Case {
        QString in;
        int16_t style, mc;
        QString out;
    };
    const Case cases[] = {
        {QStringLiteral("o'NEIL-smith"), 1, 0, QStringLiteral("O'Neil-Smith")},
        {QStringLiteral("john's"), 1, 0, QStringLiteral("John's")},
        {QStringLiteral("van der berg"), 1, 0, QStringLiteral("Van Der Berg")},
        {QStringLiteral("mcdonald"), 1, 1, QStringLiteral("McDonald")},
        {QStringLiteral("macleod"), 1, 1, QStringLiteral("MacLeod")},
        {QStringLiteral("mcdonald"), 1, 0, QStringLiteral("Mcdonald")},
        {QStringLiteral("macleod"), 1, 0, QStringLiteral("Macleod")},
        {QStringLiteral("mack"), 1, 1, QStringLiteral("Mack")},
        {QStringLiteral("(john)"), 1, 0, QStringLiteral("(john)")},
        {QStringLiteral("élodie ça"), 2, 0, QStringLiteral("ÉLODIE ÇA")},
        // A letter whose capital the files cannot hold keeps its case.
        {QStringLiteral("µg-ÿves"), 1, 0, QStringLiteral("µg-Ÿves")},
        {QStringLiteral("µg ƒ"), 2, 0, QStringLiteral("µG ƒ")},
        {QStringLiteral("miXed"), 0, 1, QStringLiteral("miXed")},
        {QString(), 1, 1, QString()},
    };
    for (const Case &c : cases) {
        ProperCaseName(c.in, c.style, c.mc);
        EXPECT_EQ(WorkText, c.out) << c.in.toStdString();
    }
}

} // namespace
