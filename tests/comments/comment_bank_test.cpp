// The comment bank file: hand-made files read with their repairs, questions and errors, the
// order of a loaded bank, the file written and read back, and a bank read only in part that is
// never replaced without asking.
#include "comments_fixture.h"

#include "core/comment_bank.h"
#include "core/user_config.h"
#include "platform/msgbox.h"
#include "platform/paths.h"

#include <QFile>
#include <vector>

using namespace QZ07_98;

namespace {

class CommentBankTest : public CommentsTest {
protected:
    void SetUp() override
    {
        CommentsTest::SetUp();
        BankLoaded = 0;
        BankFitPreset = QStringLiteral("previous");
    }
    // The rows held, one "TYPE|LEVEL|text" each.
    static QStringList rows()
    {
        QStringList out;
        for (int i = 1; i <= BankCount; ++i)
            out << BankTypes[i] + u'|' + BankLevels[i] + u'|' + BankTexts[i];
        return out;
    }
    static QByteArray trailer(const QByteArray &preset)
    {
        return "\xb7" "FIT\xb7,\xb7" "FIT\xb7,Please DO NOT EDIT or DELETE this line: " + preset + "\r\n";
    }
};

TEST_F(CommentBankTest, ReadingHandMadeBanks)
{
    QByteArray tenThousand;
    for (int i = 1; i <= 10001; ++i)
        tenThousand += "\"T\",\"1\",\"c" + QByteArray::number(100000 + i) + "\"\r\n";
    QByteArray exactlyTenThousand = tenThousand.left(tenThousand.lastIndexOf("\"T\"")) + trailer("Unread");
    struct Case {
        const char *name;
        QByteArray bytes;            // the file, or empty for the fixture of that name
        std::vector<int> answers;    // to the boxes it shows
        int16_t loaded;
        QStringList rows;            // empty: only count and first and last row are checked
        int16_t count;
        const char *preset;
        QStringList titles;
    };
    const QString loadError = QStringLiteral("GENERAL COMMENT LOAD ERROR");
    const QString codeError = QStringLiteral("COMMENT ERROR");
    const Case cases[] = {
        // Codes upper-cased and trimmed, an empty level "~", texts as read, then sorted.
        {"repairs.bnk", {}, {}, 1,
         {"ART|~|Apply #self.", "ART|~|Use $ with care.", "SCIENCE|B+|$ asks good questions, and listens."}, 3,
         "Report Card", {}},
        {"long_code.BNK", {}, {vb::vbOK}, 1,
         {"A|1|After.", "ARITHMET|LEVELCOD|A comment that is longer than forty characters in all.", "Z|1|Kept before."},
         3, "previous", {codeError}},
        {"long_code.BNK", {}, {vb::vbCancel}, 1, {"Z|1|Kept before."}, 1, "previous", {codeError}},
        // The closing line sets the preset wherever it stands and is not counted.
        {"trailer_mid.BNK", {}, {}, 1, {"A|1|First.", "B|1|Second."}, 2, "Middle Frame", {}},
        // An empty line after the last comment: the comments read stay usable, in file order.
        {"empty_line_end.BNK", {}, {vb::vbOK}, 1, {"B|1|Second.", "A|1|First.", "C|1|Third."}, 3, "previous",
         {loadError}},
        // A failure before the second comment: nothing to use, and nothing said.
        {"one comment, then a broken one", "\"A\",\"1\",\"x\"\r\n\"B\"", {}, 0, {"A|1|x"}, 1, "previous", {}},
        {"no closing line", "\"B\",\"2\",\"y\"\r\n\"A\",\"1\",\"x\"", {}, 1, {"A|1|x", "B|2|y"}, 2, "previous", {}},
        {"only a closing line", trailer("Alone"), {}, 0, {}, 0, "Alone", {}},
        // A quotation mark missing: the record runs on into the next line, or ends before its
        // line does. Said at once, whatever was read before it, and never read shifted.
        {"a closing quotation mark missing",
         "\"B\",\"1\",\"second\r\n\"A\",\"1\",\"first\"\r\n\"C\",\"1\",\"third\"\r\n", {vb::vbOK}, 0, {}, 0,
         "previous", {loadError}},
        {"an opening quotation mark missing",
         "\"B\",\"1\",\"second\"\r\n\"A\",\"1\",\"first\"\r\n\"C\",\"1\",a,b,c,d\"\r\n", {vb::vbOK}, 1,
         {"B|1|second", "A|1|first"}, 2, "previous", {loadError}},
        // A field that lost its opening quotation mark would keep the closing one and be sorted
        // out of its place: said at once, with the comments before it kept in file order.
        {"the type's opening quotation mark missing",
         "\"B\",\"1\",\"second\"\r\n\"A\",\"1\",\"first\"\r\nC\",\"1\",\"third\"\r\n", {vb::vbOK}, 1,
         {"B|1|second", "A|1|first"}, 2, "previous", {loadError}},
        {"the level's", "\"B\",\"1\",\"second\"\r\n\"A\",\"1\",\"first\"\r\n\"C\",1\",\"third\"\r\n", {vb::vbOK}, 1,
         {"B|1|second", "A|1|first"}, 2, "previous", {loadError}},
        {"the text's", "\"B\",\"1\",\"second\"\r\n\"A\",\"1\",\"first\"\r\n\"C\",\"1\",third\"\r\n", {vb::vbOK}, 1,
         {"B|1|second", "A|1|first"}, 2, "previous", {loadError}},
        {"the text's, in the first comment", "\"B\",\"1\",second\"\r\n\"A\",\"1\",\"first\"\r\n", {vb::vbOK}, 0,
         {}, 0, "previous", {loadError}},
        // A quotation mark inside a quoted field ends it early: the rest of the field is never
        // taken cut short, and the comments before it stay, in file order.
        {"a quotation mark inside the text",
         "\"B\",\"1\",\"second\"\r\n\"A\",\"1\",\"first\"\r\n\"C\",\"1\",\"He said \"hi\" there\"\r\n",
         {vb::vbOK}, 1, {"B|1|second", "A|1|first"}, 2, "previous", {loadError}},
        {"inside the type", "\"B\",\"1\",\"second\"\r\n\"A\",\"1\",\"first\"\r\n\"C\"D\",\"1\",\"third\"\r\n",
         {vb::vbOK}, 1, {"B|1|second", "A|1|first"}, 2, "previous", {loadError}},
        {"inside the level", "\"B\",\"1\",\"second\"\r\n\"A\",\"1\",\"first\"\r\n\"C\",\"1\"2\",\"third\"\r\n",
         {vb::vbOK}, 1, {"B|1|second", "A|1|first"}, 2, "previous", {loadError}},
        {"inside the first comment's text", "\"B\",\"1\",\"a \"b\" c\"\r\n\"A\",\"1\",\"first\"\r\n", {vb::vbOK}, 0,
         {}, 0, "previous", {loadError}},
        // Blanks after a closing quotation mark are no damage.
        {"blanks after the closing marks", "\"B\" ,\"1\"  ,\"second\" \r\n\"A\",\"1\",\"first\"\t\r\n", {}, 1,
         {"A|1|first", "B|1|second"}, 2, "previous", {}},
        {"line ends CR only", "\"B\",\"1\",\"second\"\r\"A\",\"1\",\"first\"\r", {}, 1, {"A|1|first", "B|1|second"}, 2,
         "previous", {}},
        // The joined key: type «AB» comes between two comments of type «A».
        {"joined key", "\"A\",\"Z\",\"x\"\r\n\"AB\",\"A\",\"y\"\r\n\"A\",\"A\",\"z\"\r\n", {}, 1,
         {"A|A|z", "AB|A|y", "A|Z|x"}, 3, "previous", {}},
        // At most 10000 comments: what follows them, a closing line too, is not read.
        {"10000 and a closing line", exactlyTenThousand, {}, 1, {}, 10000, "previous", {}},
        {"10001", tenThousand, {}, 1, {}, 10000, "previous", {}},
    };
    for (const Case &c : cases) {
        const QString path = dataPath(QStringLiteral("bank.txt"));
        QFile::remove(path);
        if (c.bytes.isEmpty())
            QFile::copy(fixturePath(QString::fromLatin1(c.name)), path);
        else
            writeBytes(path, c.bytes);
        for (int a : c.answers)
            vb::BoxScript::Answer(a);
        vb::BoxScript::ClearShown();
        BankFitPreset = QStringLiteral("previous");
        BankLoaded = 1;
        LoadCommentBank(path);
        EXPECT_EQ(BankLoaded, c.loaded) << c.name;
        EXPECT_EQ(BankCount, c.count) << c.name;
        if (!c.rows.isEmpty())
            EXPECT_EQ(rows(), c.rows) << c.name;
        EXPECT_EQ(BankFitPreset, QString::fromLatin1(c.preset)) << c.name;
        EXPECT_EQ(shownBoxTitles(), c.titles) << c.name;
    }
    EXPECT_EQ(BankTexts[1], QStringLiteral("c100001"));
    EXPECT_EQ(BankTexts[10000], QStringLiteral("c110000"));

    QFile::remove(dataPath(QStringLiteral("bank.txt")));
    BankLoaded = 1;
    LoadCommentBank(dataPath(QStringLiteral("bank.txt")));
    EXPECT_EQ(BankLoaded, 0);
    EXPECT_EQ(BankCount, 0);
}

TEST_F(CommentBankTest, TheCodeQuestionShowsTheCommentItStopsAt)
{
    QFile::copy(fixturePath(QStringLiteral("long_code.BNK")), dataPath(QStringLiteral("long.BNK")));
    answerBoxes({vb::vbCancel});
    LoadCommentBank(dataPath(QStringLiteral("long.BNK")));
    ASSERT_EQ(shownBoxTexts().size(), 1);
    EXPECT_EQ(shownBoxTexts()[0],
              QStringLiteral("Comment #2 has a TYPE and/or LEVEL code longer than 8 characters.\n\n"
                             "   TYPE: ARITHMETIC\n   LEVEL: LEVELCODE9\n"
                             "   TEXT: A comment that is longer than forty char...\n\n"
                             "Do you want the Type and/or Level code trimmed and then continue to load this file "
                             "(Click 'OK') or do you want to Cancel loading the rest of this file?"));
    EXPECT_EQ(vb::BoxScript::Shown()[0].buttons, vb::vbOKCancel);
    EXPECT_EQ(vb::BoxScript::Shown()[0].icon, vb::vbCritical);
}

TEST_F(CommentBankTest, WritesTheFileAndReadsItBack)
{
    BankCount = 3;
    const char *const rowsIn[3][3] = {{"ART", "1", "$ draws with care, and # colours are bold."},
                                      {"ART", "~", "Caf\xe9 visit."},
                                      {"MATH", "B+", "Use \"this\" well."}};
    for (int i = 0; i < 3; ++i) {
        BankTypes[i + 1] = QString::fromLatin1(rowsIn[i][0]);
        BankLevels[i + 1] = QString::fromLatin1(rowsIn[i][1]);
        BankTexts[i + 1] = QString::fromLatin1(rowsIn[i][2]);
    }
    BankFitPreset = QStringLiteral("Report Card");
    BankLoaded = 0;
    const QString path = dataPath(QStringLiteral("my.bnk"));
    SaveCommentBank(path);
    EXPECT_EQ(BankLoaded, 1);
    // A quotation mark would end its field early: it goes out as an apostrophe.
    EXPECT_EQ(readBytes(path), "\"ART\",\"1\",\"$ draws with care, and # colours are bold.\"\r\n"
                               "\"ART\",\"~\",\"Caf\xe9 visit.\"\r\n"
                               "\"MATH\",\"B+\",\"Use 'this' well.\"\r\n" +
                                   trailer("Report Card"));
    BankFitPreset.clear();
    LoadCommentBank(path);
    EXPECT_EQ(rows(), QStringList({QStringLiteral("ART|1|$ draws with care, and # colours are bold."),
                                   QStringLiteral("ART|~|Caf\u00e9 visit."),
                                   QStringLiteral("MATH|B+|Use 'this' well.")}));
    EXPECT_EQ(BankFitPreset, QStringLiteral("Report Card"));
}

TEST_F(CommentBankTest, OnlyBankNamesAreWrittenAndAFailureIsReported)
{
    BankCount = 1;
    BankTypes[1] = QStringLiteral("A");
    BankLevels[1] = QStringLiteral("1");
    BankTexts[1] = QStringLiteral("x");
    BankLoaded = 0;
    for (const char *name : {"COMMENTS.TXT", "BNK", "bank.bnk.txt"}) {
        SaveCommentBank(dataPath(QString::fromLatin1(name)));
        EXPECT_FALSE(QFile::exists(dataPath(QString::fromLatin1(name)))) << name;
    }
    SaveCommentBank(QString());
    EXPECT_EQ(BankLoaded, 0);
    EXPECT_TRUE(shownBoxTitles().isEmpty());

    const QString missing = dataPath(QStringLiteral("none/b.BNK"));
    BankLoaded = 1;
    answerBoxes({vb::vbOK});
    SaveCommentBank(missing);
    EXPECT_EQ(BankLoaded, 0);
    EXPECT_EQ(shownBoxTitles(), QStringList({QStringLiteral("GENERAL COMMENT SAVE ERROR")}));
    EXPECT_EQ(shownBoxTexts()[0], QStringLiteral("An error occurred while saving the General Comments file (") +
                                      vb::ShownPath(missing) + QStringLiteral(").\n\nb.BNK was not written."));
}

// Writing back a bank read only in part would drop the rest of the file.
TEST_F(CommentBankTest, ABankReadOnlyInPartIsReplacedOnlyOnYes)
{
    struct Case {
        const char *fixture; // the fixture of that name, or what the bytes show
        int answer;          // to the question of the load
        QByteArray bytes;    // the file, or empty for the fixture
    };
    const QByteArray two = "\"B\",\"1\",\"second\"\r\n\"A\",\"1\",\"first\"\r\n";
    const Case cases[] = {
        {"long_code.BNK", vb::vbCancel, {}},
        {"empty_line_end.BNK", vb::vbOK, {}},
        {"missing_quote.BNK", vb::vbOK, {}},
        {"inner_quote.BNK", vb::vbOK, {}},
        // The last line opens a quotation mark that never closes, in each field, with or
        // without its line end.
        {"the last text's closing mark missing", vb::vbOK, two + "\"C\",\"1\",\"third\r\n"},
        {"the last text's closing mark missing, no line end", vb::vbOK, two + "\"C\",\"1\",\"third"},
        {"the last level's closing mark missing", vb::vbOK, two + "\"C\",\"1,third\r\n"},
        {"the last type's closing mark missing", vb::vbOK, two + "\"C,1,third\r\n"},
        {"a lone quotation mark on the last line", vb::vbOK, two + "\""},
    };
    for (const Case &c : cases) {
        const QString path = dataPath(QStringLiteral("COMMENT.BNK"));
        QFile::remove(path);
        if (c.bytes.isEmpty())
            QFile::copy(fixturePath(QString::fromLatin1(c.fixture)), path);
        else
            writeBytes(path, c.bytes);
        const QByteArray before = readBytes(path);
        answerBoxes({c.answer});
        LoadCommentBank(path);
        ASSERT_EQ(BankLoaded, 1) << c.fixture;
        EXPECT_EQ(vb::BoxScript::PendingAnswers(), 0) << c.fixture << ": the load says what it met";

        vb::BoxScript::ClearShown();
        answerBoxes({vb::vbNo});
        SaveCommentBank(path);
        EXPECT_EQ(shownBoxTitles(), QStringList({QStringLiteral("REPLACE FILE?")})) << c.fixture;
        EXPECT_EQ(readBytes(path), before) << c.fixture;
        EXPECT_EQ(BankLoaded, 1) << c.fixture;

        answerBoxes({vb::vbYes});
        SaveCommentBank(path);
        EXPECT_NE(readBytes(path), before) << c.fixture;
        // Written once, the file holds what memory holds: no more questions.
        SaveCommentBank(path);
        EXPECT_EQ(shownBoxTitles().size(), 2) << c.fixture;
    }
    // A bank read whole is saved without a question.
    const QString whole = dataPath(QStringLiteral("WHOLE.BNK"));
    QFile::copy(fixturePath(QStringLiteral("trailer_mid.BNK")), whole);
    LoadCommentBank(whole);
    vb::BoxScript::ClearShown();
    SaveCommentBank(whole);
    EXPECT_TRUE(shownBoxTitles().isEmpty());
}

// A bank written as UTF-8 by another program: its letters beyond the code page come in as their
// nearest letters, a line with one that has none is skipped, and one box lists both; the micro
// sign of a type stays itself when the type is upper-cased, where its capital would be saved as "?".
TEST_F(CommentBankTest, LettersTheFilesCannotHoldAreListedAndTheMicroSignKeepsItsCase)
{
    const QString path = dataPath(QStringLiteral("COMMENT.BNK"));
    writeBytes(path, QString::fromUtf8("\"µg\",\"1\",\"Łukasz measures in µg.\"\r\n"
                                       "\"GR\",\"1\",\"Καλή δουλειά.\"\r\n"
                                       "\"art\",\"ß\",\"Très bien, Zoé.\"\r\n")
                         .toUtf8());
    answerBoxes({vb::vbOK});
    LoadCommentBank(path);
    EXPECT_EQ(rows(), QStringList({QString::fromUtf8("ART|SS|Très bien, Zoé."),
                                   QString::fromUtf8("µG|1|Lukasz measures in µg.")}));
    ASSERT_EQ(shownBoxTitles(), QStringList({QStringLiteral("LETTERS CHANGED")}));
    EXPECT_EQ(shownBoxTexts()[0],
              QStringLiteral("The file\n\n") + vb::ShownPath(path) +
                  QString::fromUtf8("\n\nheld letters that the program's files cannot hold.\n\n"
                                    "1 line held letters that the program's files cannot hold and was read with the "
                                    "nearest letters:\n  -> line 1: Łukasz as Lukasz\n\n"
                                    "1 line held a character that the program's files cannot hold and that has no "
                                    "nearest letter (such as a Greek or Cyrillic letter); it was skipped:\n"
                                    "  -> line 2: \"GR\",\"1\",\"Καλή δουλειά.\""));

    // The skipped line is not lost unasked; the rest is saved and read back as it was.
    vb::BoxScript::ClearShown();
    answerBoxes({vb::vbYes});
    SaveCommentBank(path);
    EXPECT_EQ(shownBoxTitles(), QStringList({QStringLiteral("REPLACE FILE?")}));
    const QStringList saved = rows();
    LoadCommentBank(path);
    EXPECT_EQ(rows(), saved);
    EXPECT_EQ(shownBoxTitles().size(), 1);
}

TEST_F(CommentBankTest, QuotationMarksBecomeApostrophesWithOneBox)
{
    CommentWorkText = QStringLiteral("He said \"yes\" and \"no");
    answerBoxes({vb::vbOK});
    ReplaceDoubleQuotes();
    EXPECT_EQ(CommentWorkText, QStringLiteral("He said 'yes' and 'no"));
    EXPECT_EQ(shownBoxTitles(), QStringList({QStringLiteral("REPLACE QUOTES")}));
    EXPECT_EQ(shownBoxTexts()[0], QStringLiteral("Quotation marks ( \" ) are not allowed on this line. Each has been "
                                                 "replaced with single quotation mark / apostrophe ( ' )."));
    ReplaceDoubleQuotes();
    EXPECT_EQ(shownBoxTitles().size(), 1);
}

} // namespace
