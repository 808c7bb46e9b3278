// The comment bank printed as a numbered list on the recording printer: the heading with its
// legend, the spacing at type and level changes, the page ends, the text lines and their breaks,
// the numbers' right edge, the footer of the last page, and the PDF printer's file.
#include "fixture.h"
#include "printed_page.h"

#include "comments/comment_bank_print.h"
#include "core/class_tables.h"
#include "core/comment_bank.h"
#include "core/dates.h"
#include "core/page_footer.h"
#include "core/user_config.h"
#include "platform/msgbox.h"
#include "platform/printer.h"

#include <algorithm>

using namespace QZ07_98;

namespace {

// One bank entry as setBank writes it.
struct Row {
    const char *type;
    const char *level;
    QString text;
};

class CommentBankPrint : public TessolinTest {
protected:
    // Clearing the recorder makes Docs() hold only what this test prints.
    void SetUp() override
    {
        TessolinTest::SetUp();
        SchoolName = QStringLiteral("Riverbend School");
        PrinterFontName = QStringLiteral("Arial");
        DateFormat = 1;
        vb::PrinterRecorder::Clear();
    }
    // Fills the 1-based bank arrays from rows and sets BankCount to the number of rows.
    static void setBank(const QList<Row> &rows)
    {
        BankCount = int16_t(rows.size());
        for (int i = 1; i <= rows.size(); ++i) {
            BankTypes[i] = QString::fromLatin1(rows[i - 1].type);
            BankLevels[i] = QString::fromLatin1(rows[i - 1].level);
            BankTexts[i] = rows[i - 1].text;
        }
    }
    // n entries with the same A/1 codes, so no type or level change adds space.
    static QList<Row> sameType(int n, const QString &stem = QStringLiteral("$ works hard."))
    {
        QList<Row> rows;
        for (int i = 0; i < n; ++i)
            rows << Row{"A", "1", stem};
        return rows;
    }
    // Prints the bank and expects exactly one recorded document, which it returns.
    static const vb::PrintedDoc &printed(const QString &name = QStringLiteral("COMMENT.BNK"))
    {
        PrintCommentBank(name);
        EXPECT_EQ(vb::PrinterRecorder::Docs().size(), 1);
        return vb::PrinterRecorder::Docs().constLast();
    }
    // Sets the printer's font name, size and bold before measuring, so later measurements start
    // from these settings.
    static double width(const QString &text, double size = 10, bool bold = false)
    {
        vb::PrinterDevice &p = vb::Printer();
        p.FontName = PrinterFontName;
        p.FontSize = size;
        p.FontBold = bold;
        return p.TextWidth(text);
    }
    // The height of one 10 pt text line, the step between comments of the same codes.
    static double mHeight()
    {
        vb::PrinterDevice &p = vb::Printer();
        p.FontName = PrinterFontName;
        p.FontSize = 10;
        p.FontBold = false;
        return p.TextHeight(QStringLiteral("M"));
    }
    // 432 is the left margin in twips, and "888.  " leaves room for a three-digit number. c3 adds
    // two columns of "MMMMM  " for the type and the level.
    static double c1() { return 432 + width(QStringLiteral("888.  ")); }
    static double c3() { return c1() + 2 * width(QStringLiteral("MMMMM  ")); }
    // The page's texts that start at x (within a twip), top down.
    static QList<const vb::PrintOp *> column(const vb::PrintPage &page, double x)
    {
        QList<const vb::PrintOp *> out;
        for (const vb::PrintOp *op : printed_page::texts(page))
            if (std::abs(op->x1 - x) < 1)
                out << op;
        std::sort(out.begin(), out.end(), [](auto *a, auto *b) { return a->y1 < b->y1; });
        return out;
    }
    static int count(const vb::PrintPage &page, const QString &text)
    {
        int n = 0;
        for (const vb::PrintOp *op : printed_page::texts(page))
            n += op->text == text;
        return n;
    }
    // Horizontal lines that run from the left margin to 432 twips short of the page's right edge.
    static QList<const vb::PrintOp *> rules(const vb::PrintPage &page, double pageWidth)
    {
        QList<const vb::PrintOp *> out;
        for (const vb::PrintOp &op : page)
            if (op.kind == vb::PrintOp::Line && op.y1 == op.y2 && op.x1 == 432 && op.x2 == pageWidth - 432)
                out << &op;
        return out;
    }
    static const QString &note()
    {
        static const QString text = QStringLiteral(
            "NOTE: You may select comments by entering their numbers instead of typing text or dragging from the "
            "list. Please see the Help File. (Press the [F1] key.)");
        return text;
    }
};

TEST_F(CommentBankPrint, ThreeCommentsStandUnderOneHeadingWithTheLegend)
{
    setBank({{"A", "1", QStringLiteral("$ is kind.")}, {"A", "1", QStringLiteral("$ is tidy.")},
             {"A", "1", QStringLiteral("$ is quick.")}});
    const vb::PrintedDoc &doc = printed();
    ASSERT_EQ(doc.pages.size(), 1);
    const vb::PrintPage &page = doc.pages[0];
    const QList<const vb::PrintOp *> texts = column(page, c3());
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[0]->text, QStringLiteral("$ is kind."));
    EXPECT_NEAR(texts[1]->y1 - texts[0]->y1, mHeight(), 1);
    EXPECT_NEAR(texts[2]->y1 - texts[1]->y1, mHeight(), 1);
    // lineOf gives the pieces printed on the line that starts with "2. ": number, type, level and
    // text.
    EXPECT_EQ(printed_page::lineOf(page, QStringLiteral("2. ")),
              QStringList({QStringLiteral("2. "), QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("$ is tidy.")}));
    // One rule under the heading, one before the note.
    const auto lines = rules(page, doc.width);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_LT(lines[0]->y1, texts[0]->y1);
    EXPECT_GT(lines[1]->y1, texts[2]->y1);
    EXPECT_EQ(count(page, note()), 1);
    EXPECT_EQ(printed_page::find(page, note())->fontSize, 8);

    // The heading values end 504 twips short of the page width.
    const double right = doc.width - 504;
    // Sets FormattedDate to today's date in DateFormat 1, for comparison with the printed date.
    FormatToday(DateFormat);
    for (const QString &text : {QStringLiteral("COMMENT.BNK"), QStringLiteral("3 Comments"), FormattedDate,
                                QStringLiteral("Page 1")}) {
        const vb::PrintOp *op = printed_page::find(page, text);
        ASSERT_TRUE(op) << text.toStdString();
        EXPECT_NEAR(op->x2, right, 1) << text.toStdString();
    }
    EXPECT_EQ(printed_page::find(page, QStringLiteral("Riverbend School"))->fontSize, 14);
    EXPECT_TRUE(printed_page::find(page, QStringLiteral("Comment Bank"))->bold);
    EXPECT_TRUE(printed_page::find(page, QStringLiteral("Substitutions"))->underline);
    for (const char *legend : {"$ = First Name", "@ = 'he' or 'she'", "# = 'his' or 'her'", " *  = 'him' or 'her'",
                               "~ = 'son' or 'daughter'"})
        EXPECT_TRUE(printed_page::find(page, QString::fromLatin1(legend))) << legend;
    EXPECT_EQ(printed_page::find(page, QStringLiteral("TYPE"))->x1, c1());
    EXPECT_TRUE(printed_page::find(page, QStringLiteral("LEVEL"))->bold);
    EXPECT_TRUE(printed_page::find(page, PageFooterText(1)));
}

TEST_F(CommentBankPrint, TypeAndLevelChangesLeaveSpace)
{
    setBank({{"A", "1", QStringLiteral("one")}, {"A", "1", QStringLiteral("two")}, {"A", "2", QStringLiteral("three")},
             {"B", "2", QStringLiteral("four")}});
    const vb::PrintPage &page = printed().pages[0];
    const QList<const vb::PrintOp *> texts = column(page, c3());
    ASSERT_EQ(texts.size(), 4);
    const double h = mHeight();
    EXPECT_NEAR(texts[1]->y1 - texts[0]->y1, h, 1);
    EXPECT_NEAR(texts[2]->y1 - texts[1]->y1, 2 * h, 1);     // level change: one line more
    EXPECT_NEAR(texts[3]->y1 - texts[2]->y1, 3 * h, 1);     // type change: two lines more
}

TEST_F(CommentBankPrint, APageEndsAfterTheCommentThatReachesFiftyLines)
{
    // 48 one-line comments, then one of three lines: the counter passes 50 during comment 49.
    QList<Row> rows = sameType(48);
    // 60 five-letter words make 299 characters, which fill three lines.
    const QString longText = QString(QStringLiteral("word ")).repeated(60).trimmed();
    rows << Row{"A", "1", longText};
    rows << sameType(3, QStringLiteral("$ is late."));
    setBank(rows);
    const vb::PrintedDoc &doc = printed();
    ASSERT_EQ(doc.pages.size(), 2);
    EXPECT_TRUE(printed_page::find(doc.pages[0], QStringLiteral("49. ")));
    EXPECT_FALSE(printed_page::find(doc.pages[0], QStringLiteral("50. ")));
    // Text at the continuation indent on page 1 shows that comment 49 was finished there, not
    // split across the pages.
    EXPECT_GT(column(doc.pages[0], c3() + width(QStringLiteral("MMM"))).size(), 0);
    EXPECT_EQ(count(doc.pages[0], note()), 1);
    const vb::PrintPage &two = doc.pages[1];
    EXPECT_TRUE(printed_page::find(two, QStringLiteral("Page 2")));
    EXPECT_TRUE(printed_page::find(two, QStringLiteral("Riverbend School")));
    EXPECT_TRUE(printed_page::find(two, QStringLiteral("50. ")));
    EXPECT_EQ(count(two, note()), 1);
    // The program's footer stands on the last page only.
    EXPECT_FALSE(printed_page::find(doc.pages[0], PageFooterText(1)));
    EXPECT_TRUE(printed_page::find(two, PageFooterText(1)));
}

TEST_F(CommentBankPrint, LongTextsBreakAndContinueIndented)
{
    const QString words = QString(QStringLiteral("careful ")).repeated(40).trimmed();
    const QString run = QString(QStringLiteral("W")).repeated(200);
    for (const QString &text : {words, run}) {
        vb::PrinterRecorder::Clear();
        setBank({{"A", "1", text}});
        const vb::PrintedDoc &doc = printed();
        const vb::PrintPage &page = doc.pages[0];
        const QList<const vb::PrintOp *> first = column(page, c3());
        const QList<const vb::PrintOp *> rest = column(page, c3() + width(QStringLiteral("MMM")));
        ASSERT_EQ(first.size(), 1);
        ASSERT_GE(rest.size(), 1);
        QString joined = first[0]->text;
        for (const vb::PrintOp *op : rest)
            joined += op->text;
        EXPECT_EQ(joined, text);
        // The room from the text column to the right edge. Continuations start one "MMM" further
        // in, so they have that much less room.
        const double limit = doc.width - 504 - c3();
        EXPECT_LT(first[0]->x2 - first[0]->x1, limit);
        // Word text breaks at a space, which stays at the end of the first line. The 200 W's have
        // no space and are split inside the run.
        if (text == words)
            EXPECT_TRUE(first[0]->text.endsWith(u' '));
        for (const vb::PrintOp *op : rest)
            EXPECT_LT(op->x2 - op->x1, limit - width(QStringLiteral("MMM")));
    }
}

TEST_F(CommentBankPrint, NumbersEndAtOneEdgeAndAnEmptyBankPrintsOnlyTheFooter)
{
    setBank(sameType(100, QStringLiteral("x")));
    const vb::PrintedDoc &doc = printed();
    // The numbers are right-aligned to where "888. " ends, so "9. ", "10. " and "100. " all share
    // one right edge.
    const double edge = 432 + width(QStringLiteral("888. "));
    for (const char *number : {"9. ", "10. ", "100. "}) {
        const vb::PrintOp *op = nullptr;
        // The 100 comments run onto a second page, so each number is searched on every page.
        for (const vb::PrintPage &page : doc.pages)
            if (!op)
                op = printed_page::find(page, QString::fromLatin1(number));
        ASSERT_TRUE(op) << number;
        EXPECT_NEAR(op->x2, edge, 1) << number;
    }

    vb::PrinterRecorder::Clear();
    BankCount = 0;
    const vb::PrintedDoc &empty = printed();
    ASSERT_EQ(empty.pages.size(), 1);
    // An empty bank prints one page holding the footer text alone.
    EXPECT_EQ(printed_page::texts(empty.pages[0]).size(), 1);
    EXPECT_TRUE(printed_page::find(empty.pages[0], PageFooterText(1)));
}

TEST_F(CommentBankPrint, ThePdfPrinterWritesTheList)
{
    QList<Row> rows = sameType(11, QStringLiteral("$ is steady."));
    rows << Row{"SCI", "2", QStringLiteral("$ works hard.")};
    setBank(rows);
    // Selects the last printer, the PDF printer that the test's name refers to.
    vb::SetCurrentPrinter(vb::PrinterCount() - 1);
    const qsizetype before = vb::PdfFilesWritten().size();
    answerBoxes({vb::vbOK});
    {
        // The print command's scope ends before the flush below writes the PDF.
        vb::PrintCommand command(QStringLiteral("Comment Bank"));
        PrintCommentBank(QStringLiteral("COMMENT.BNK"));
    }
    vb::FlushPdfPrintouts(false);
    ASSERT_GT(vb::PdfFilesWritten().size(), before);
    const QString text = printed_page::pdfText(vb::PdfFilesWritten().last());
    for (const char *part : {"Substitutions", "$ = First Name", "12 Comments", "COMMENT.BNK", "$ works hard.", "12.",
                             "SCI", "TYPE", "LEVEL"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part << "\n" << text.toStdString();
}

} // namespace
