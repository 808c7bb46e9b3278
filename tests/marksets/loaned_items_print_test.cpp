// The loaned-items sign-out sheet on class 8C (lists 1 "Math Textbook" and 5 "Calculator" of
// M18C.TBK): the print command's checks and pages of the mark-set window, the page itself on the
// recording printer, and the PDF printer's file.
#include "markset_fixture.h"
#include "printed_page.h"

#include "core/class_orders.h"
#include "core/loaned_skills.h"
#include "core/markset_tables.h"
#include "core/user_config.h"
#include "marksets/loaned_items_print.h"
#include "platform/msgbox.h"
#include "platform/printer.h"

#include <algorithm>

using namespace QZ07_98;

namespace {

class LoanedItemsPrint : public MarkSetWindowFixture {
public:
    static const QList<vb::PrintedDoc> &docs() { return vb::PrinterRecorder::Docs(); }
    static QString &id(int s, int list = 0) { return LoanedItemIds[s * 11 + list]; }

    // A class of n active students (records 1 to n), the panel's order built.
    static void makeClass(int n)
    {
        for (int s = 1; s <= n; ++s) {
            StudentLastNames[s] = QStringLiteral("Kid%1").arg(s, 3, 10, QLatin1Char('0'));
            StudentFirstNames[s] = QStringLiteral("Pat");
            StudentMembership[s] = 1;
        }
        StudentCount = int16_t(n);
        BuildClassListOrders(0);
    }
    // The texts printed within a band of the page, line by line, left to right.
    static QStringList textsBetween(const vb::PrintPage &page, double top, double bottom, double left = 0)
    {
        QList<const vb::PrintOp *> found;
        for (const vb::PrintOp *op : printed_page::texts(page))
            if (op->y1 >= top && op->y1 < bottom && op->x1 >= left && !op->text.trimmed().isEmpty())
                found << op;
        std::sort(found.begin(), found.end(),
                  [](auto *a, auto *b) { return std::pair(a->y1, a->x1) < std::pair(b->y1, b->x1); });
        QStringList out;
        for (const vb::PrintOp *op : found)
            out << op->text;
        return out;
    }
    static double textHeightAt10(const QString &text)
    {
        vb::PrinterDevice &p = vb::Printer();
        p.FontName = PrinterFontName;
        p.FontSize = 10;
        p.FontBold = false;
        return p.TextHeight(text);
    }
    static LoanedItemsPrintChoice lists(std::initializer_list<int> boxes)
    {
        LoanedItemsPrintChoice c;
        for (int b : boxes)
            c.lists[b] = true;
        return c;
    }
    frmMarkSet &openPanel()
    {
        openClass();
        frmMarkSet &f = open(3);
        vb::PrinterRecorder::Clear();
        return f;
    }
    static void check(frmMarkSet &f, std::initializer_list<int> boxes)
    {
        for (int j = 0; j < 10; ++j)
            f.chkHCTBook(j)->SetValue(0);
        for (int b : boxes)
            f.chkHCTBook(b)->SetValue(1);
    }
};

TEST_F(LoanedItemsPrint, TheCommandChecksTheBoxesAndPrintsTheChosenListsInOrder)
{
    frmMarkSet &f = openPanel();
    LoanedListTitles[8] = QStringLiteral("Lab Coat");
    f.EnableLoanListPrintBoxes();
    struct Case {
        std::initializer_list<int> boxes;
        const char *refusal;
    };
    for (const Case &c : {Case{{0, 1, 4, 8}, "A MAXIMUM of three (3) items may be printed on a page."},
                          Case{{}, "You must select at least one item to print"}}) {
        SCOPED_TRACE(c.refusal);
        check(f, c.boxes);
        PageLastStudent = 77;
        answerBoxes({vb::vbOK});
        ui::Click(f.cmdTBPrint);
        EXPECT_EQ(shownBoxTitles().last(), "LOANED ITEMS - PRINT ERROR");
        EXPECT_EQ(shownBoxTexts().last(), c.refusal);
        EXPECT_TRUE(docs().isEmpty());
        EXPECT_EQ(PageLastStudent, 77);
    }
    check(f, {8, 0, 4});
    ui::Click(f.cmdTBPrint);
    ASSERT_EQ(docs().size(), 1);
    const vb::PrintPage &page = docs()[0].pages[0];
    EXPECT_EQ(textsBetween(page, 612, 632, 4032), QStringList({"Math Textbook", "Calculator", "Lab Coat"}));
    EXPECT_FALSE(f.imgTBPrintIcon->isVisible());
    EXPECT_TRUE(f.cmdTBPrint->isEnabled());
    EXPECT_EQ(PageFirstStudent, 1);
    EXPECT_EQ(PageLastStudent, 5);
    // The rows: numbers, names and the IDs and statuses of each list.
    EXPECT_EQ(printed_page::lineOf(page, "1. Adams, Emma"), QStringList({"1. Adams, Emma", "MT-103", "Lost"}));
    EXPECT_EQ(printed_page::lineOf(page, "2. Brown, Alice"),
              QStringList({"2. Brown, Alice", "MT-101", "Returned"}));
}

TEST_F(LoanedItemsPrint, FiftyStudentsToAPageWithThreeEmptyRowsAfterTheLast)
{
    struct Case {
        int students;
        QList<int> rows; // of each page
    };
    const Case cases[] = {{5, {8}}, {47, {50}}, {48, {48}}, {50, {50}}, {51, {50, 4}}};
    frmMarkSet &f = openPanel();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.students);
        makeClass(c.students);
        ui::Click(f.cmdCurrSubj);
        ui::Click(f.cmdTBook);
        vb::PrinterRecorder::Clear();
        ui::Click(f.cmdTBPrint);
        ASSERT_EQ(docs().size(), c.rows.size());
        for (int d = 0; d < c.rows.size(); ++d)
            EXPECT_EQ(printed_page::rowLines(docs()[d].pages[0]).size(), c.rows[d] + 1) << d;
        EXPECT_EQ(PageLastStudent, c.students);
    }
    // The row height follows the whole class: 51 students give the smallest on both pages.
    const QList<const vb::PrintOp *> lines = printed_page::rowLines(docs()[1].pages[0]);
    EXPECT_NEAR(lines[2]->y1 - lines[1]->y1, textHeightAt10(QStringLiteral("A")) * 1.13, 0.01);
    EXPECT_EQ(printed_page::find(docs()[1].pages[0], "51. Kid051, Pat")->fontSize, 10);
}

// A long class with extras under the names: every row holds its name and its extras at their
// own line heights between its rules, so a page holds fewer students; an extra too long for the
// name column leaves the other its share of the line.
TEST_F(LoanedItemsPrint, TwoLineRowsHoldBothLinesAndPagesHoldWhatFits)
{
    frmMarkSet &f = openPanel();
    makeClass(60);
    for (int s = 1; s <= 60; ++s) {
        StudentNumbers[s] = QStringLiteral("SN%1").arg(s);
        StudentHomeForms[s] = QStringLiteral("9B");
    }
    StudentNumbers[1] = QString(60, u'8');
    ui::Click(f.cmdCurrSubj);
    ui::Click(f.cmdTBook);
    f.cboNamePlus(0)->SetListIndex(4);
    f.cboNamePlus(1)->SetListIndex(3);
    vb::PrinterRecorder::Clear();
    ui::Click(f.cmdTBPrint);
    ASSERT_EQ(docs().size(), 2);
    EXPECT_EQ(PageLastStudent, 60);
    int position = 0;
    for (const vb::PrintedDoc &doc : docs()) {
        const vb::PrintPage &page = doc.pages[0];
        const QList<const vb::PrintOp *> lines = printed_page::rowLines(page);
        for (int r = 1; r < lines.size() && position < 60; ++r) {
            ++position;
            SCOPED_TRACE(position);
            const double top = lines[r - 1]->y1, bottom = lines[r]->y1;
            const QStringList row = textsBetween(page, top, bottom, 0);
            const vb::PrintOp *name =
                printed_page::find(page, QStringLiteral("%1. Kid%2, Pat").arg(position).arg(position, 3, 10, QLatin1Char('0')));
            ASSERT_TRUE(name);
            EXPECT_GT(name->y1, top);
            const vb::PrintOp *extras = nullptr;
            for (const vb::PrintOp *op : printed_page::texts(page))
                if (op->fontSize == 6 && op->y1 > top && op->y1 < bottom && op->text.startsWith(QStringLiteral("SN: ")))
                    extras = op;
            ASSERT_TRUE(extras) << row.join(u'|').toStdString();
            EXPECT_LE(name->y2, extras->y1);
            EXPECT_LE(extras->y2, bottom);
            EXPECT_TRUE(std::any_of(row.begin(), row.end(), [](const QString &t) { return t.contains(QStringLiteral("HF: 9B")); }))
                << row.join(u'|').toStdString();
        }
        if (&doc == &docs().first())
            EXPECT_LT(position, 50);
    }
    EXPECT_EQ(position, 60);
}

TEST_F(LoanedItemsPrint, ALongClassHeadingFitsOverTheNamesWhole)
{
    openClass();
    BuildClassListOrders(0);
    LoanedItemsFileName();
    LoadLoanedItems();
    ClassHeading = QStringLiteral("Grade 9 Mathematics & Co - Period 2");
    vb::PrinterRecorder::Clear();
    PrintLoanedItems(1, 5, lists({0}));
    ASSERT_EQ(docs().size(), 1);
    const vb::PrintPage &page = docs()[0].pages[0];
    const QList<const vb::PrintOp *> lines = printed_page::headingLines(page, ClassHeading);
    ASSERT_EQ(lines.size(), 1);
    // Within the name column's 3600 twips, smaller than 14 point, whole.
    EXPECT_GE(lines[0]->x1, 432);
    EXPECT_LE(lines[0]->x2, 432 + 3600);
    EXPECT_LT(lines[0]->fontSize, 14);
    EXPECT_TRUE(printed_page::find(page, QStringLiteral("Mrs. R. Okafor  -  Room: 204")));
}

TEST_F(LoanedItemsPrint, ColumnsHeadingsAndExtras)
{
    openClass();
    BuildClassListOrders(0);
    LoanedItemsFileName();
    LoadLoanedItems();
    const int adams = 3, brown = 1;

    // Checked lists without a title are passed over; with none left there is no page.
    vb::PrinterRecorder::Clear();
    PrintLoanedItems(1, 5, lists({1, 3}));
    EXPECT_TRUE(docs().isEmpty());
    PrintLoanedItems(1, 5, lists({1, 4}));
    ASSERT_EQ(docs().size(), 1);
    EXPECT_EQ(textsBetween(docs()[0].pages[0], 612, 632, 4032), QStringList({"Calculator"}));

    // One list on a letter sheet: two columns of 2050 twips, the grid ending at 8132.
    vb::PrinterRecorder::Clear();
    PrintLoanedItems(1, 5, lists({0}));
    ASSERT_EQ(docs().size(), 1);
    const vb::PrintPage &one = docs()[0].pages[0];
    EXPECT_EQ(printed_page::rowLines(one).first()->x2, 8132);
    QList<double> edges;
    for (const vb::PrintOp &op : one)
        if (op.kind == vb::PrintOp::Line && op.x1 == op.x2 && op.x1 > 432)
            edges << op.x1;
    EXPECT_EQ(edges, QList<double>({4032, 6082, 8132}));
    EXPECT_EQ(textsBetween(one, 620, 1172, 4032), QStringList({"Math Textbook", "Nelson", "Cost: 12.50"}));
    EXPECT_EQ(printed_page::lineOf(one, "Ident."), QStringList({"Ident.", "Status"}));
    EXPECT_TRUE(printed_page::find(one, "Mathematics"));
    EXPECT_TRUE(printed_page::find(one, QStringLiteral("Mrs. R. Okafor  -  Room: 204")));

    // Initials in place of statuses; a list without author and value shows its title alone.
    LoanColumn2Heading = 1;
    vb::PrinterRecorder::Clear();
    PrintLoanedItems(1, 5, lists({4, 0}));
    const vb::PrintPage &two = docs()[0].pages[0];
    EXPECT_TRUE(printed_page::find(two, "Initials"));
    EXPECT_FALSE(printed_page::find(two, "Status"));
    EXPECT_FALSE(printed_page::find(two, "Lost"));
    // Two lists share the room up to the right margin, as wide as the left one: the grid's right
    // border keeps the quarter inch from the paper's edge.
    EXPECT_EQ(printed_page::rowLines(two).first()->x2, 12240 - 432);
    const double split = 4032 + 2 * 1944; // the first list's columns, then the second's
    EXPECT_EQ(textsBetween(two, 620, 1172, split), QStringList({"Calculator"}));

    // Extras make every row two lines: the name small and bold, the extras under it.
    LoanColumn2Heading = 0;
    StudentPhones1[adams] = QStringLiteral("555-0101");
    StudentPhones1[brown].clear();
    id(adams) = QStringLiteral("WWWWWWWWWWWWWWW");
    LoanedListTitles[2] = QStringLiteral("Novel");
    LoanedItemsPrintChoice choice = lists({0, 2, 4});
    choice.namePlus[0] = 1;
    choice.namePlus[1] = 4;
    vb::PrinterRecorder::Clear();
    PrintLoanedItems(1, 5, choice);
    const vb::PrintPage &three = docs()[0].pages[0];
    const vb::PrintOp *name = printed_page::find(three, "1. Adams, Emma");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->fontSize, 8);
    EXPECT_TRUE(name->bold);
    const vb::PrintOp *phone = printed_page::find(three, "P1: 555-0101     ");
    ASSERT_TRUE(phone);
    EXPECT_EQ(phone->fontSize, 6);
    EXPECT_GT(phone->y1, name->y1);
    EXPECT_TRUE(printed_page::find(three, "SN: SN803"));
    EXPECT_FALSE(printed_page::find(three, "P1: "));
    // Brown has no phone: the student number starts the extras.
    EXPECT_EQ(printed_page::find(three, "SN: SN801")->x1, phone->x1);
    // An ID wider than its column prints smaller, then cut, inside the column's rules.
    EXPECT_FALSE(printed_page::find(three, "WWWWWWWWWWWWWWW"));
    const vb::PrintOp *cut = nullptr;
    for (const vb::PrintOp *op : printed_page::texts(three))
        if (op->text.startsWith(QStringLiteral("WWW")) && op->text.endsWith(QStringLiteral("...")))
            cut = op;
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->fontSize, 6);
    EXPECT_GE(cut->x1, 4032);
    EXPECT_LE(cut->x2, 4032 + (12240 - 4032 - 6 - 12) / 6);
}

TEST_F(LoanedItemsPrint, ThePdfPrinterWritesTheSheet)
{
    frmMarkSet &f = openPanel();
    vb::SetCurrentPrinter(vb::PrinterCount() - 1);
    const qsizetype before = vb::PdfFilesWritten().size();
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdTBPrint);
    vb::FlushPdfPrintouts(false);
    ASSERT_GT(vb::PdfFilesWritten().size(), before);
    const QString text = printed_page::pdfText(vb::PdfFilesWritten().last());
    for (const char *part : {"Lakeview School", "Room:", "Mathematics", "Math Textbook", "Ident.", "Status",
                             "Cost: 12.50", "Adams, Emma", "MT-103"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part << "\n" << text.toStdString();
}

} // namespace
