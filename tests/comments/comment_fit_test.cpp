// Fitting comments into their report frame: line breaks, widths measured on the printer, the
// shrinking font of the program's own comment box, the frame's line limit, words wider than the
// frame, and the report of a range check.
#include "comments_fixture.h"

#include "core/comment_fit.h"
#include "platform/printer.h"

#include <cmath>

using namespace QZ07_98;

namespace {

class CommentFitTest : public CommentsTest {
protected:
    void SetUp() override
    {
        CommentsTest::SetUp();
        vb::Printer().FontName = QStringLiteral("Arial");
        vb::Printer().FontBold = true; // the wrap turns bold off
        WrapFitMode = 0;
        CurrentMaxChars = 100;
    }
    static double width(const QString &text, int size)
    {
        vb::Printer().FontSize = size;
        vb::Printer().FontBold = false;
        return vb::Printer().TextWidth(text);
    }
    // n lines "l1" .. "ln" joined by line breaks.
    static QString numberedLines(int n, const QString &lineEnd = QStringLiteral("\r\n"))
    {
        QStringList parts;
        for (int i = 1; i <= n; ++i)
            parts << QStringLiteral("l%1").arg(i);
        return parts.join(lineEnd);
    }
    static QStringList keptLines()
    {
        QStringList out;
        for (int i = 0; i <= WrappedLineCount; ++i)
            out << WrappedLineStarts[i];
        return out;
    }
    static void wrap(const QString &comment, int16_t size, int16_t lines, int16_t frame = 7776)
    {
        StudentComments[1] = comment;
        WrapMaxLines = frame;
        WrapCommentForPrint(1, size, lines);
    }
};

TEST_F(CommentFitTest, LineBreaksBecomeOneMark)
{
    const struct {
        const char *in;
        const char16_t *out;
    } cases[] = {
        {"a\r\nb", u"a\u00b6b"}, {"a\nb", u"ab"}, {"a\rb", u"a\u00b6b"}, {"a\r\n\r\nb\n", u"a\u00b6\u00b6b"}};
    for (const auto &c : cases) {
        MessageText = QString::fromLatin1(c.in);
        MarkLineBreaks();
        EXPECT_EQ(MessageText, QString::fromUtf16(c.out)) << c.in;
    }
}

// The lines of one comment: forced breaks, the frame's last line, and the font of the own box.
TEST_F(CommentFitTest, BreaksLinesAndTheShrinkingFont)
{
    struct Case {
        const char *name;
        int16_t mode;
        QString comment;
        int16_t size, lines;
        int16_t font, overflow;
        int count;           // lines produced
        QStringList kept;    // mode 0
    };
    const QStringList firstEight = numberedLines(8).split(QStringLiteral("\r\n"));
    const Case cases[] = {
        {"CR LF", 0, QStringLiteral(" one\r\ntwo "), 10, 3, 10, 0, 2, {"one", "two"}},
        {"LF alone", 0, QStringLiteral("one\ntwo"), 10, 3, 10, 0, 1, {"onetwo"}},
        {"CR alone", 0, QStringLiteral("one\rtwo"), 10, 3, 10, 0, 2, {"one", "two"}},
        {"an empty line counts", 1, QStringLiteral("one\r\n\r\ntwo"), 10, 2, 10, 1, 2, {}},
        // A break that completes the frame's last line overflows, even with nothing after it.
        {"frame: final break", 1, QStringLiteral("one\r\ntwo\r\n"), 10, 2, 10, 1, 2, {}},
        {"frame: no final break", 1, QStringLiteral("one\r\ntwo"), 10, 2, 10, 0, 2, {}},
        {"own box: final break", 0, QStringLiteral("one\r\ntwo\r\n"), 10, 2, 9, 0, 2, {"one", "two"}},
        // The own box at 10 points on 3 lines: 9 points on 7 lines, then 8 points on 8 lines.
        {"3 lines", 0, numberedLines(3), 10, 3, 10, 0, 3, numberedLines(3).split(QStringLiteral("\r\n"))},
        {"5 lines", 0, numberedLines(5), 10, 3, 9, 0, 5, numberedLines(5).split(QStringLiteral("\r\n"))},
        {"7 lines", 0, numberedLines(7), 10, 3, 9, 0, 7, numberedLines(7).split(QStringLiteral("\r\n"))},
        {"8 lines", 0, numberedLines(8), 10, 3, 8, 0, 8, firstEight},
        {"9 lines", 0, numberedLines(9), 10, 3, 8, 1, 8, firstEight},
        {"12 points", 0, numberedLines(4), 12, 3, 9, 0, 4, numberedLines(4).split(QStringLiteral("\r\n"))},
        {"12 points, 3 lines", 0, numberedLines(3), 12, 3, 12, 0, 3, numberedLines(3).split(QStringLiteral("\r\n"))},
        {"11 points never shrinks", 0, numberedLines(4), 11, 3, 11, 1, 3, numberedLines(3).split(QStringLiteral("\r\n"))},
        {"frame never shrinks", 1, numberedLines(4), 10, 3, 10, 1, 3, {}},
        // No more than 101 lines, whatever is asked.
        {"200 lines asked", 0, numberedLines(150), 11, 200, 11, 1, 101,
         numberedLines(101).split(QStringLiteral("\r\n"))},
    };
    for (const Case &c : cases) {
        WrapFitMode = c.mode;
        wrap(c.comment, c.size, c.lines);
        EXPECT_EQ(CommentFitChecked, 1) << c.name;
        EXPECT_FALSE(vb::Printer().FontBold) << c.name;
        EXPECT_EQ(WrapFontSize, c.font) << c.name;
        EXPECT_EQ(vb::Printer().FontSize, c.font) << c.name;
        EXPECT_EQ(CommentFitOverflow, c.overflow) << c.name;
        EXPECT_EQ(WrappedLineCount + 1, c.count) << c.name;
        EXPECT_EQ(keptLines(), c.mode == 0 ? c.kept : QStringList(c.count, QString())) << c.name;
    }
    // After an overflow WorkText holds what did not fit.
    WrapFitMode = 0;
    wrap(numberedLines(10), 10, 3);
    EXPECT_EQ(WorkText, QStringLiteral("l9\u00b6l10"));
}

TEST_F(CommentFitTest, WidthsOnThePrinterDecideTheLines)
{
    const QString text = QStringLiteral("Works hard and asks good questions in class.");
    const int16_t exact = int16_t(std::ceil(width(QStringLiteral("Works hard and asks"), 10)));
    // A line as wide as the frame (to the whole twip above its width) fits; one twip less does not.
    StudentComments[1] = QStringLiteral("Works hard and asks");
    WrapMaxLines = exact;
    WrapCommentForPrint(1, 10, 3);
    EXPECT_EQ(keptLines(), QStringList({QStringLiteral("Works hard and asks")}));
    WrapMaxLines -= 1;
    WrapCommentForPrint(1, 10, 3);
    EXPECT_EQ(keptLines(), QStringList({QStringLiteral("Works hard and"), QStringLiteral("asks")}));

    wrap(text, 10, 5, exact);
    EXPECT_EQ(CommentFitOverflow, 0);
    EXPECT_EQ(keptLines().join(u' '), text);
    for (const QString &line : keptLines())
        EXPECT_LE(width(line, 10), exact) << line.toStdString();
    EXPECT_GT(keptLines().size(), 1);
}

TEST_F(CommentFitTest, AWordWiderThanTheFrameIsCutAndKeptWhole)
{
    const QString word = QStringLiteral("Supercalifragilisticexpialidocious");
    const int16_t frame = int16_t(width(QStringLiteral("Super"), 10));
    wrap(word, 11, 100, frame);
    EXPECT_EQ(CommentFitOverflow, 0);
    const QStringList lines = keptLines();
    EXPECT_GT(lines.size(), 3);
    EXPECT_EQ(lines.join(QString()), word);
    for (const QString &line : lines) {
        EXPECT_FALSE(line.isEmpty());
        EXPECT_LE(width(line, 11), frame) << line.toStdString();
    }
    // Not room for it: the lines that fit are kept and the rest is what did not fit.
    wrap(word, 11, 2, frame);
    EXPECT_EQ(CommentFitOverflow, 1);
    EXPECT_EQ(keptLines().join(QString()) + WorkText, word);
    // A frame narrower than any character still moves on, one character a line.
    wrap(QStringLiteral("abc"), 11, 10, 1);
    EXPECT_EQ(keptLines(), QStringList({"a", "b", "c"}));
}

TEST_F(CommentFitTest, BlankCommentsAreNotWrapped)
{
    wrap(QStringLiteral("l1\r\nl2"), 10, 3);
    wrap(QStringLiteral("    "), 12, 1);
    EXPECT_EQ(CommentFitChecked, 0);
    EXPECT_EQ(CommentFitOverflow, 0);
    EXPECT_EQ(WrapFontSize, 10); // the previous call's results stay
    EXPECT_EQ(keptLines(), QStringList({"l1", "l2"}));
}

TEST_F(CommentFitTest, RangeChecksReportMissingAndLongComments)
{
    // List position p shows record 7 - p: Ames, Bell, Cole, Dunn, Eng, Fox; then Gray.
    StudentLastNames[7] = QStringLiteral("Gray");
    StudentFirstNames[7] = QStringLiteral("Gus");
    StudentOrder[7] = 7;
    const QString hundred(100, u'x');
    const QString fine = QStringLiteral("Fine.");
    const QString tall = numberedLines(3);
    struct Case {
        const char *name;
        QString comments[8]; // by record
        int16_t last;        // last list position checked
        int16_t mode;
        QString message;
        int16_t missing;
    };
    const QString sixNames = QStringLiteral("     --> Ames, Al\n     --> Bell, Bo\n     --> Cole, Cal\n"
                                            "     --> Dunn, Dee\n     --> Eng, Ed\n");
    const Case cases[] = {
        {"all present", {"", fine, fine, fine, fine, fine, fine, fine}, 6, 1, QString(), 0},
        {"one missing", {"", fine, fine, "  ", fine, fine, fine, fine}, 6, 1,
         QStringLiteral("Comments have not been entered for: Dunn, Dee\n"), 1},
        {"six missing", {}, 6, 1,
         QStringLiteral("Comments have not been entered for 6 students: \n\n") + sixNames +
             QStringLiteral("     --> Fox, Fay\n"),
         1},
        {"seven missing", {}, 7, 0,
         QStringLiteral("Comments have not been entered for 7 students: \n\n") + sixNames +
             QStringLiteral("     --> ...plus 2 more!\n"),
         1},
        {"one too long", {"", fine, fine, tall, fine, fine, fine, fine}, 6, 1,
         QStringLiteral("The comment for Dunn, Dee may be too long for the Report Card frame."), 0},
        // Characters: a trimmed comment of exactly the limit fits, one more is too long.
        {"missing, then too long", {"", hundred, " " + hundred + " ", hundred + "y", hundred + "y", hundred, "", ""},
         6, 2,
         QStringLiteral("Comments have not been entered for: Ames, Al\n\n"
                        "2 students have comments that may be too long for the Report Card frame.\n\n"
                        "     --> Cole, Cal\n     --> Dunn, Dee\n"),
         1},
    };
    for (const Case &c : cases) {
        StudentCount = 7;
        for (int s = 1; s <= 7; ++s)
            StudentComments[s] = c.comments[s];
        CommentsMissing = 5;
        const int16_t frame = int16_t(width(QStringLiteral("l1 l2 l3 l4 l5 l6 l7 l8 l9"), 10));
        CheckCommentsFit(1, c.last, frame, 10, 2, c.mode, QStringLiteral("Report Card"));
        EXPECT_EQ(CommentFitMessage, c.message) << c.name;
        EXPECT_EQ(CommentsMissing, c.missing) << c.name;
        // Reports that wrap next keep their lines.
        EXPECT_EQ(WrapFitMode, 0) << c.name;
    }
    // The results of the last student checked.
    StudentComments[1] = tall;
    CheckCommentsFit(6, 6, 7776, 10, 2, 1, QStringLiteral("Report Card"));
    EXPECT_EQ(FitResultFontSize, 10);
    EXPECT_EQ(FitResultLineCount, 2);
    EXPECT_EQ(CommentFitOverflow, 1);
    CheckCommentsFit(6, 6, 7776, 10, 2, 0, QStringLiteral("Report Card"));
    EXPECT_EQ(FitResultFontSize, 9);
    EXPECT_EQ(FitResultLineCount, 3);
    EXPECT_EQ(CommentFitOverflow, 0);
}

} // namespace
