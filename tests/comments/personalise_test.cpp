// The personalising symbols: symbol comments written out for a student, comments turned back into
// symbols, and the legend of the symbols.
#include "comments_fixture.h"

#include "comments/personalise.h"
#include "core/window_codes.h"
#include "platform/msgbox.h"

using namespace QZ07_98;

namespace {

class PersonaliseTest : public CommentsTest {};

TEST_F(PersonaliseTest, SymbolsWrittenOutForAStudent)
{
    struct Case {
        const char *first;
        const char *gender;
        const char *in;
        const char *out;
    };
    const char *const sample = "@ worked hard. # effort was great and I thank *. $ is a fine ~.";
    const Case cases[] = {
        {"Tom", "M", sample, "He worked hard. His effort was great and I thank him. Tom is a fine son."},
        {"Ann", "F", sample, "She worked hard. Her effort was great and I thank her. Ann is a fine daughter."},
        {"Tom", "m", "# and *", "His and him"},
        {"Ann", "", "So # and *", "So her and her"},
        {"Chris", "M", "$'s work", "Chris' work"},
        {"CHRIS", "M", "$'s work", "CHRIS's work"},
        {"James", "M", "$'s essay raised the class's average.", "James' essay raised the class' average."},
        {"Tom", "M", "Read @.", "Read @."},
        {"Tom", "M", "@ tried, and $ said @, then @.", "He tried, and Tom said @, then @."},
        {"Ann", "F", "@ ", "She "},
        {"Tom", "M", "Well done!  # project", "Well done!  His project"},
        {"Tom", "M", "Well done? * too", "Well done? Him too"},
        {"Tom", "M", "well done - # project", "well done - his project"},
        {"Tom", "M", ". # x", ". his x"}, // a sentence end before the fourth character
        {"", "M", "$ works.", " works."},
        // A name holding the symbol is put in once for each symbol of the text.
        {"$am", "M", "$ and $, @ said.", "$am and $am, he said."},
    };
    for (const Case &c : cases) {
        StudentFirstNames[3] = QString::fromLatin1(c.first);
        StudentGenders[3] = QString::fromLatin1(c.gender);
        PersonaliseText = QString::fromLatin1(c.in);
        PersonaliseComment(3);
        EXPECT_EQ(PersonaliseText, QString::fromLatin1(c.out)) << c.in << " for " << c.first;
    }
}

TEST_F(PersonaliseTest, CommentsTurnedIntoSymbols)
{
    struct Case {
        const char *first; // of the shown student (list position 6, record 1)
        int16_t mode;
        const char *in;
        const char *out;
        int16_t her;
        int16_t reply;
        const char *box;
    };
    const Case cases[] = {
        {"Tom", 1, "Tom has worked hard. He is proud of his work.", "$ has worked hard. @ is proud of # work.", 0, 0, ""},
        {"Mary", 1, "Mary helped herself and her friend.", "$ helped *self and # friend.", 1, 0, ""},
        {"Tom", 1, "The other one is there, so they thank him!", "The other one is there, so they thank *!", 0, 0, ""},
        // Another student of the list, named and not the shown one.
        {"Tom", 1, "Well done, Bo.", "Well done, $.", 0, 0, ""},
        {"Chris", 1, "Chris' work is neat.", "$'s work is neat.", 0, 0, ""},
        {"Tom", 1, "Tom's and Tom, and Tom.", "$'s and $, and $.", 0, 0, ""},
        // At the start only a blank ends a word; later " .,?!" do too.
        {"Tom", 1, "He, as ever, he, tried.", "He, as ever, @, tried.", 0, 0, ""},
        {"Tom", 1, "Tom did it himself.", "$ did it himself.", 0, 0, ""},
        // Two paragraphs: a bank comment refuses them, a Copy To comment keeps them; a word after a
        // line break is not a whole word.
        {"Tom", 1, "Tom works.\r\nHe reads.", "Tom works.\r\nHe reads.", 0, 1, "PARAGRAPH ERROR"},
        {"Tom", 0, "Tom works.\r\nHe reads her book.", "$ works.\r\nHe reads # book.", 1, 0, ""},
        {"Tom", 0, "Tom\tworks.", "Tom\tworks.", 0, 4, "INPUT ERROR"},
    };
    for (const Case &c : cases) {
        StudentFirstNames[1] = QString::fromLatin1(c.first);
        CurrentStudent = 6;
        WorkText = QString::fromLatin1(c.in);
        HerReviewPending = 1 - c.her;
        vb::BoxScript::ClearShown();
        if (*c.box)
            answerBoxes({vb::vbOK});
        ConvertToBankSymbols(c.mode);
        EXPECT_EQ(WorkText, QString::fromLatin1(c.out)) << c.in;
        EXPECT_EQ(ReplyCode, c.reply) << c.in;
        if (c.reply != 1) // a paragraph error stops before the review flag is touched
            EXPECT_EQ(HerReviewPending, c.her) << c.in;
        EXPECT_EQ(shownBoxTitles(), *c.box ? QStringList({QString::fromLatin1(c.box)}) : QStringList()) << c.in;
    }
}

// The transfer screen's rule: a first name before a comma neither picks the student nor gets a
// replacement of its own; the comment screen's rule does both.
TEST_F(PersonaliseTest, NameBeforeACommaUnderBothRules)
{
    struct Case {
        bool nameBeforeComma;
        const char *in;
        const char *out;
    };
    const Case cases[] = {
        {true, "Tom, you did well.", "$, you did well."},
        {false, "Tom, you did well.", "Tom, you did well."},
        {true, "Tom, Tom is here.", "$, $ is here."},
        {false, "Tom, Tom is here.", "Tom, $ is here."},
        {false, "Well done, Tom, and Tom's book.", "Well done, $, and $'s book."},
        // Another student of the list (Bo) named only before a comma.
        {true, "Thanks, Bo, for this.", "Thanks, $, for this."},
        {false, "Thanks, Bo, for this.", "Thanks, Bo, for this."},
        {false, "Thanks, Bo.", "Thanks, $."},
    };
    for (const Case &c : cases) {
        StudentFirstNames[1] = QStringLiteral("Tom");
        CurrentStudent = 6;
        WorkText = QString::fromLatin1(c.in);
        ConvertToBankSymbols(1, c.nameBeforeComma);
        EXPECT_EQ(ReplyCode, 0) << c.in;
        EXPECT_EQ(WorkText, QString::fromLatin1(c.out)) << c.in << " comma rule " << c.nameBeforeComma;
    }
}

TEST_F(PersonaliseTest, TheLegendOfTheSymbols)
{
    answerBoxes({vb::vbOK});
    ShowSpecialCharacters();
    ASSERT_EQ(shownBoxTitles(), QStringList({QStringLiteral("SPECIAL CHARACTERS")}));
    EXPECT_EQ(shownBoxTexts()[0],
              QStringLiteral("The symbols below are used to 'personalize' comments by replacing each as indicated "
                             "when a student is selected.\n\n  $ - First name of the student.\n  @ - 'he' or 'she'\n"
                             "  # - 'his' or 'her'\n  * - 'him' or 'her'\n  ~ - 'son' or 'daughter'"));
    EXPECT_EQ(vb::BoxScript::Shown()[0].icon, vb::vbInformation);
}

} // namespace
