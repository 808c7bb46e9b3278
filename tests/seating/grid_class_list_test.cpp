// The grid-format class list on the recording printer, over lists made in memory: pages, rows and
// their lines, columns, labels of the extra rows, the identification column and its totals, the
// heading block; the grid panel's number fields and their messages; and the PDF printer's file.
#include "class_list_fixture.h"
#include "printed_page.h"

#include "app/frmSelectPrinter.h"
#include "core/course_codes.h"
#include "core/markset_tables.h"
#include "core/window_codes.h"
#include "seating/class_grid_print.h"
#include "seating/frmPrintClass.h"
#include "platform/msgbox.h"

#include <QDir>
#include <algorithm>

using namespace QZ07_98;
using printed_page::rowLines;

namespace {

// The y at which the grid's vertical lines start. columnLines picks lines by it, and the heading
// tests treat any text above it as part of the heading block.
constexpr double Top = 1512;
// The y at which the slanted lines over the columns end. slantedLines counts lines by it, and the
// teacher's line must print below it.
constexpr double HeadingTop = 360;

// Prints either through PrintClassGrid with a ClassGridChoice built here, or through the window's
// print button. Either way it reads the result back from the printer recorder, where each page is
// its own document.
class GridClassList : public ClassListTest {
protected:
    // The number fields are carried as text, as the teacher would type them. The second argument
    // fills thickText, the interval between thick column lines, not a line width. The defaults of
    // 15 columns and every fifth line thick match the window's own starting values that
    // TheNumberFieldsRefuseValuesOutsideTheirRanges sees.
    static ClassGridChoice choice(int columns = 15, int thick = 5)
    {
        ClassGridChoice c;
        c.columnsText = QString::number(columns);
        c.thickText = QString::number(thick);
        return c;
    }
    // Prints one page and returns it.
    static const vb::PrintPage &page(int first, int last, const ClassGridChoice &c)
    {
        // Clearing first leaves only this print in docs(), so the count below holds exactly the
        // pages of this call.
        vb::PrinterRecorder::Clear();
        PrintClassGrid(int16_t(first), int16_t(last), c);
        EXPECT_EQ(docs().size(), 1);
        return docs().last().pages.first();
    }
    // The recorder's documents in print order, one per printed page in these tests.
    static const QList<vb::PrintedDoc> &docs() { return vb::PrinterRecorder::Docs(); }

    // The grid's vertical lines, left to right.
    static QList<const vb::PrintOp *> columnLines(const vb::PrintPage &page)
    {
        // Collects only lines with x1 equal to x2 that start at Top, so row lines and the slanted
        // heading lines are left out.
        QList<const vb::PrintOp *> out;
        for (const vb::PrintOp &op : page)
            if (op.kind == vb::PrintOp::Line && op.x1 == op.x2 && op.y1 == Top)
                out << &op;
        // The recorded order is not relied on. After sorting, index 0 is the left border, index 1
        // is the first column line at 4032, and the last index is the right border.
        std::sort(out.begin(), out.end(), [](auto *a, auto *b) { return a->x1 < b->x1; });
        return out;
    }
    static int slantedLines(const vb::PrintPage &page)
    {
        // The slanted lines are the non-vertical lines ending at HeadingTop.
        // ColumnsShareTheWidthWithThickLinesByTheInterval expects one per column, and none with 2
        // columns.
        return int(std::count_if(page.begin(), page.end(), [](const vb::PrintOp &op) {
            return op.kind == vb::PrintOp::Line && op.y2 == HeadingTop && op.x1 != op.x2;
        }));
    }
    // The 1-based rows whose line is thick.
    static QList<int> thickRows(const QList<const vb::PrintOp *> &lines, int extraRows)
    {
        QList<int> out;
        // Index 0 is the grid's top line and the next extraRows lines belong to the extra rows, so
        // both are skipped. The result is then numbered from the first student row. For example,
        // with one extra row, lines[2] is reported as row 1.
        for (qsizetype i = 1 + extraRows; i < lines.size(); ++i)
            if (lines[i]->drawWidth == Thick)
                out << int(i - extraRows);
        return out;
    }
    static double heightAt10()
    {
        // The row height factors in TheRowHeightFollowsTheLengthOfTheWholeList multiply this
        // height. It is the height of "A" at 10 points, not bold, in the printer font.
        vb::PrinterDevice &p = vb::Printer();
        p.FontName = PrinterFontName;
        p.FontSize = 10;
        p.FontBold = false;
        return p.TextHeight(QStringLiteral("A"));
    }
    // The texts of the page printed at that size and weight, top down.
    static QStringList textsAt(const vb::PrintPage &page, double points, bool bold)
    {
        // Size and weight must match exactly. Texts that are empty or only blanks are dropped, so
        // blank fillers do not count as lines.
        QStringList out;
        for (const vb::PrintOp *op : printed_page::texts(page))
            if (op->fontSize == points && op->bold == bold && !op->text.trimmed().isEmpty())
                out << op->text;
        return out;
    }

    static frmPrintClass &openWindow()
    {
        // ScreenCode is reset before the window opens, as openBirthDates does for the birth-date
        // panel.
        ScreenCode = 0;
        return ui::Open<frmPrintClass>();
    }
    // Replaces a field's text as the teacher types it and leaves the field.
    static void typeInto(vb::TextBox *field, const QString &text)
    {
        // Leaving the field is what sets off its check and any message box. Settle then lets that
        // check and the answers from answerBoxes run before the test reads the results.
        ui::Type(field, text);
        ui::Leave(field);
        ui::Settle();
    }
};

TEST_F(GridClassList, PagesHoldFiftyRowsWithThreeBlankRowsOnTheLastAndThickLinesEveryFive)
{
    // For example, 12 students print as 15 rows, because three blank rows follow the last student
    // when the page has room for them.
    struct Case {
        int students;
        QList<int> rows;                // per page
        QList<QList<int>> thick;        // per page
    };
    const QList<int> fifty = {5, 10, 15, 20, 25, 30, 35, 40, 45, 50};
    // With 48 students there is no room for three blank rows under the 50-row limit, so the page
    // ends at row 48 and that last line is thick. With 51 students, the second page holds 1
    // student and 3 blanks, and only its last line, row 4, is thick.
    const Case cases[] = {
        {12, {15}, {{5, 10, 15}}},
        {47, {50}, {fifty}},
        {48, {48}, {{5, 10, 15, 20, 25, 30, 35, 40, 45, 48}}},
        {50, {50}, {fifty}},
        {51, {50, 4}, {fifty, {4}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.students << " students");
        makeList(c.students);
        frmPrintClass &w = openWindow();
        // Both extra rows are switched off, so every row line after the grid's top line belongs to
        // a student or blank row and thickRows needs no offset.
        for (int row = 0; row <= 1; ++row)
            w.chkInsert(row)->SetValue(0);
        vb::PrinterRecorder::Clear();
        ui::Click(w.cmdPrintGrid);
        // Each page is sent as a separate document, so the document count is the page count.
        ASSERT_EQ(docs().size(), c.rows.size()) << "one print job a page";
        QList<double> heights;
        for (qsizetype d = 0; d < docs().size(); ++d) {
            const QList<const vb::PrintOp *> lines = rowLines(docs()[d].pages.first());
            // The line count less the grid's top line is the row count.
            EXPECT_EQ(lines.size() - 1, c.rows[d]) << "page " << d + 1;
            EXPECT_EQ(thickRows(lines, 0), c.thick[d]) << "page " << d + 1;
            heights << lines[2]->y1 - lines[1]->y1;
        }
        // On 51 students the second page has only 4 rows, yet its rows keep the first page's
        // height.
        EXPECT_EQ(*std::min_element(heights.begin(), heights.end()), *std::max_element(heights.begin(), heights.end()))
            << "one row height on every page";
        // After printing, the grid picture is hidden and the print button is enabled again.
        EXPECT_FALSE(w.imgHCGrid->isVisible());
        EXPECT_TRUE(w.cmdPrintGrid->isEnabled());
        vb::Unload(&w);
        ui::Settle();
    }
}

TEST_F(GridClassList, TheRowHeightFollowsTheLengthOfTheWholeList)
{
    // Each pair is a list length and its row height factor: 1.7 up to 25 students, 1.6 up to 30,
    // 1.5 up to 35, 1.4 up to 40, 1.2 up to 45, and 1.13 from 46 on.
    const struct {
        int students;
        double factor;
    } cases[] = {{25, 1.7}, {26, 1.6}, {30, 1.6}, {31, 1.5}, {35, 1.5}, {36, 1.4},
                 {40, 1.4}, {41, 1.2}, {45, 1.2}, {46, 1.13}, {51, 1.13}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.students << " students");
        makeList(c.students);
        // The last page of the list is the one printed; its rows keep the whole list's height.
        const int first = c.students > 50 ? 51 : 1;
        const QList<const vb::PrintOp *> lines = rowLines(page(first, c.students, choice()));
        EXPECT_NEAR(lines[2]->y1 - lines[1]->y1, heightAt10() * c.factor, 1e-6);
    }
}

TEST_F(GridClassList, ColumnsShareTheWidthWithThickLinesByTheInterval)
{
    // One short page is enough, since only the columns change from case to case.
    makeList(12);
    struct Case {
        int columns;
        int interval;
        QList<int> thickColumns; // j of the thick column lines
        int slanted;
    };
    const Case cases[] = {
        {15, 0, {0}, 15},
        {15, 5, {0, 5, 10}, 15},
        {3, 1, {0, 1, 2}, 3},
        {2, 0, {0}, 0},
        {10, 12, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10}, // an interval above the columns: every line
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.columns << " columns, interval " << c.interval);
        const vb::PrintPage &p = page(1, 12, choice(c.columns, c.interval));
        const QList<const vb::PrintOp *> lines = columnLines(p);
        // The left border, the column lines from 4032, the right border.
        ASSERT_EQ(lines.size(), c.columns + 2);
        EXPECT_EQ(lines[0]->x1, 432);
        EXPECT_EQ(lines[1]->x1, 4032);
        const double width = lines[2]->x1 - lines[1]->x1;
        EXPECT_EQ(lines.last()->x1, 4032 + c.columns * width);
        // The page's width (Letter) less the name area, the right margin and the lines.
        const int interval = c.interval > c.columns ? 1 : c.interval;
        // Worked case: 15 columns with an interval of 5 leaves 12240 - 4032 - 15 - 504 = 7689
        // twips. Taking away 4 thick lines of 5 twips gives 7669, so each column is floor(7669 /
        // 15) = 511 twips wide. With an interval of 0 it is floor(7689 / 15) = 512.
        double usable = 12240 - 4032 - c.columns - 504;
        if (interval > 0)
            usable -= (c.columns / interval + 1) * Thick;
        EXPECT_EQ(width, std::floor(usable / c.columns));
        QList<int> thick;
        // The line at j = 0, at 4032, is thick even with an interval of 0. After that, every
        // interval-th line is thick: 0, 5 and 10 for an interval of 5.
        for (int j = 0; j < c.columns; ++j)
            if (lines[j + 1]->drawWidth == Thick)
                thick << j;
        EXPECT_EQ(thick, c.thickColumns);
        EXPECT_EQ(lines[0]->drawWidth, Thick);
        EXPECT_EQ(lines.last()->drawWidth, Thick);
        EXPECT_EQ(slantedLines(p), c.slanted);
        // The grid's bottom: the last row's line less 5.
        EXPECT_EQ(lines[0]->y2, rowLines(p).last()->y1 - 5);
    }
}

TEST_F(GridClassList, ExtraRowLabelsEndAtTheColumnsOrStartAfterABlank)
{
    makeList(12);
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right ? "right-justified" : "left");
        ClassGridChoice c = choice();
        // Only the second extra row is inserted. Bold and right justification are switched
        // together, so the two passes cover both label layouts.
        c.insertRows[0] = false;
        c.insertRows[1] = true;
        c.insertLabels[1] = QStringLiteral("Out Of");
        c.boldLabels = right;
        c.rightJustifyLabels = right;
        const vb::PrintPage &p = page(1, 12, c);
        const QList<const vb::PrintOp *> lines = rowLines(p);
        // The count is the grid's top line, one extra row's line and 15 rows (12 students and 3
        // blanks).
        ASSERT_EQ(lines.size(), 1 + 1 + 15);
        EXPECT_EQ(lines[1]->drawWidth, Thick) << "an extra row's line is thick";
        // The label is printed with two trailing blanks, so it is looked up in exactly that form.
        const vb::PrintOp *label = printed_page::find(p, QStringLiteral("Out Of  "));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->bold, right);
        // A right-justified label ends 15 twips before the blank columns. A left-justified one
        // starts one 10-point blank after the left margin.
        if (right)
            EXPECT_NEAR(label->x2, 4032 - 15, 1e-6);
        else
            EXPECT_NEAR(label->x1, 432 + measure(QStringLiteral(" "), 10, false), 1e-6);
        // The label sits in the first row of the grid, its line the first extra row's line.
        EXPECT_LT(label->y1, lines[1]->y1);
        EXPECT_GT(label->y1, Top);
        // The thick rows keep their count of 5, 10, 15 among the student rows; the extra row does
        // not shift them.
        EXPECT_EQ(thickRows(lines, 1), QList<int>({5, 10, 15}));
    }
}

TEST_F(GridClassList, GenderColumnAndTotalsCountTheMembersOfThePage)
{
    makeList(4);
    // The genders are given in mixed case, and record 3 has none. The first three 8-point texts
    // come out as M, F, F in capitals, and the missing gender prints no text of its own.
    StudentGenders[1] = QStringLiteral("m");
    StudentGenders[2] = QStringLiteral("F");
    StudentGenders[3] = QString();
    StudentGenders[4] = QStringLiteral("f");
    ClassGridChoice c = choice();
    // Identification option 1 is the gender column, as the texts checked below show.
    c.identification = 1;
    const vb::PrintPage &p = page(1, 4, c);
    EXPECT_EQ(textsAt(p, 8, false).mid(0, 3), QStringList({"M", "F", "F"}));
    const vb::PrintOp *summary = nullptr;
    for (const vb::PrintOp *op : printed_page::texts(p))
        if (op->text.startsWith(QStringLiteral("1 Males")))
            summary = op;
    ASSERT_NE(summary, nullptr);
    EXPECT_TRUE(summary->text.startsWith(QStringLiteral("1 Males   3 Females     Hillside School - ")))
        << summary->text.toStdString();
    const QList<const vb::PrintOp *> columns = columnLines(p);
    // The totals line is right-aligned on the grid's right border and placed 15 twips below where
    // the vertical lines end.
    EXPECT_NEAR(summary->x2, columns.last()->x1, 1e-6) << "it ends at the grid's right edge";
    EXPECT_EQ(summary->y1, columns.last()->y2 + 15) << "just under the grid";
    // The gender ends a blank before the blank columns.
    const vb::PrintOp *gender = printed_page::find(p, QStringLiteral("M"));
    EXPECT_NEAR(gender->x2, 4032 - measure(QStringLiteral(" "), 8, false), 1e-6);
}

TEST_F(GridClassList, TheCourseCodeFallsBackFromTheStudentToTheSetToTheClass)
{
    makeList(1);
    // Marks student 1 as a member of set 1. In these arrays the index is the set times
    // StudentStride plus the record, and CourseCodes also uses entry 0 of the set.
    StudentMembership[1 * StudentStride + 1] = 1;
    struct Case {
        const char *individual;
        const char *master;
        const char *importCondition;
        const char *markSetCode;
        const char *printed;
    };
    // Each case clears one more source. The expected code falls back from the record's own entry,
    // to entry 0 of set 1, to ImportCondition3, to the mark set's code, and ends empty when all
    // four are empty.
    const Case cases[] = {
        {"MAT8-A", "MAT8", "SCH3", "MSC", "MAT8-A"},
        {"", "MAT8", "SCH3", "MSC", "MAT8"},
        {"", "", "SCH3", "MSC", "SCH3"},
        {"", "", "", "MSC", "MSC"},
        {"", "", "", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.printed);
        CourseCodes[1 * StudentStride + 1] = QString::fromLatin1(c.individual);
        CourseCodes[1 * StudentStride + 0] = QString::fromLatin1(c.master);
        ImportCondition3 = QString::fromLatin1(c.importCondition);
        MarkSetCourseCode = QString::fromLatin1(c.markSetCode);
        EXPECT_EQ(StudentCourseCode(1, 1), QString::fromLatin1(c.printed));
    }
    // The printed list of set 1 shows it at the blank columns' edge.
    CourseCodes[1 * StudentStride + 1] = QStringLiteral("MAT8-A");
    // The list orders are rebuilt for set 1 so the printout lists that set's members.
    BuildClassListOrders(1);
    ClassGridChoice c = choice();
    c.set = 1;
    // Identification option 4 prints the course code. The code is right-aligned one 8-point blank
    // before the blank columns, as the gender and student number are.
    c.identification = 4;
    const vb::PrintOp *code = printed_page::find(page(1, 1, c), QStringLiteral("MAT8-A"));
    ASSERT_NE(code, nullptr);
    EXPECT_NEAR(code->x2, 4032 - measure(QStringLiteral(" "), 8, false), 1e-6);
}

TEST_F(GridClassList, TheHeadingBlockLeavesOutAnEmptyHeadingAndNone)
{
    makeList(3);
    struct Case {
        const char *heading;
        const char *room;
        QStringList big; // the 14-point bold lines
        QStringList small; // the 8-point lines above the grid
    };
    // "[None]" and "[none]" are left out like an empty heading, so the test expects the match to
    // ignore case. The room line appears only when a room is set.
    const Case cases[] = {
        {"[None]", "", {"8C Science"}, {}},
        {"", "", {"8C Science"}, {}},
        {"[none]", "204", {"8C Science"}, {"Room: 204"}},
        {"Term 1 Labs", "204", {"8C Science", "Term 1 Labs"}, {"Room: 204"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.heading);
        SetRoom = QString::fromLatin1(c.room);
        ClassGridChoice g = choice();
        g.heading = QString::fromLatin1(c.heading);
        const vb::PrintPage &p = page(1, 3, g);
        EXPECT_EQ(textsAt(p, 14, true), c.big);
        QStringList small;
        for (const vb::PrintOp *op : printed_page::texts(p))
            if (op->fontSize == 8 && op->y1 < Top && !op->text.trimmed().isEmpty())
                small << op->text;
        EXPECT_EQ(small, c.small);
        // Each line centred over the number and name area, one under the other.
        const vb::PrintOp *teacher = printed_page::find(p, QStringLiteral("Mr. D. Lee"));
        ASSERT_NE(teacher, nullptr);
        // Centred over the 3600-twip number and name area from the left margin. For a text 1000
        // twips wide it would start at 432 + 1300.
        EXPECT_NEAR(teacher->x1, 432 + std::floor((3600 - measure(QStringLiteral("Mr. D. Lee"), 10, false)) / 2), 1e-6);
        EXPECT_GT(teacher->y1, HeadingTop);
    }
}

TEST_F(GridClassList, ALongClassHeadingFitsOverTheNamesWhole)
{
    makeList(3);
    // 36 characters shrink into the 3600 twips over the number and name area; a longer heading
    // wraps at its blanks; neither is cut.
    const struct {
        QString heading;
        int lines;
    } cases[] = {{QStringLiteral("Grade 9 Mathematics & Co - Period 2"), 1},
                 {QStringLiteral("Grade 9 Mathematics & Computer Science with Applications - Period 2"), 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.heading.toStdString());
        ClassHeading = c.heading;
        const vb::PrintPage &p = page(1, 3, choice());
        // headingLines returns the printed lines that make up the heading, one per line it wraps
        // onto.
        const QList<const vb::PrintOp *> lines = printed_page::headingLines(p, c.heading);
        ASSERT_EQ(lines.size(), c.lines);
        for (const vb::PrintOp *op : lines) {
            EXPECT_GE(op->x1, 432);
            EXPECT_LE(op->x2, 432 + 3600);
            EXPECT_TRUE(op->bold);
            EXPECT_LT(op->fontSize, 14);
            EXPECT_GE(op->fontSize, 8);
        }
        // The teacher's line follows under the last line of the heading.
        const vb::PrintOp *teacher = printed_page::find(p, QStringLiteral("Mr. D. Lee"));
        ASSERT_NE(teacher, nullptr);
        // The one-twip allowance lets the teacher's line start on the heading's bottom edge.
        EXPECT_GE(teacher->y1, lines.last()->y2 - 1);
    }
}

TEST_F(GridClassList, ALongNameIsShortenedAndMadeSmaller)
{
    makeList(3);
    StudentLastNames[1] = QStringLiteral("ABERNATHY-QUINNINGTON-FITZROY");
    StudentFirstNames[1] = QStringLiteral("Alexandra");
    StudentLastNames[2] = QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    StudentFirstNames[2] = QStringLiteral("Wanda");
    // The orders are rebuilt after renaming, so rows sort by name. The numbers follow that order:
    // 1 is ABERNATHY, 2 is Kid003, 3 is the W name.
    BuildClassListOrders(0);
    const vb::PrintPage &p = page(1, 3, choice());
    // Shortened, then smaller until it ends short of the blank columns.
    const vb::PrintOp *shortened = printed_page::find(p, QStringLiteral("ABERNATHY-QUINNINGTON-FITZROY, A."));
    ASSERT_NE(shortened, nullptr);
    EXPECT_LT(shortened->fontSize, 10);
    EXPECT_GE(shortened->fontSize, 6);
    EXPECT_LE(shortened->x2, 4032 - 20);
    // Still too long at 6 points, it is cut short of the blank columns.
    const vb::PrintOp *wide = printed_page::find(p, QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW, W."));
    // The full shortened form of the W name must not appear anywhere on the page.
    EXPECT_EQ(wide, nullptr) << "printed whole although it does not fit";
    for (const vb::PrintOp *op : printed_page::texts(p))
        if (op->text.startsWith(QStringLiteral("WWWW")) && op->text.endsWith(QStringLiteral("...")))
            wide = op;
    ASSERT_NE(wide, nullptr);
    EXPECT_LE(wide->x2, 4032 - 20);
    EXPECT_EQ(wide->fontSize, 6);
    EXPECT_FALSE(wide->bold);
    // The cut name is printed 80 twips lower than its row number "3. ".
    EXPECT_EQ(wide->y1 - printed_page::find(p, QStringLiteral("3. "))->y1, 80) << "a smaller name sits lower";
    EXPECT_EQ(printed_page::lineOf(p, QStringLiteral("2. ")), QStringList({"2. ", "Kid003, Pat"}));
}

TEST_F(GridClassList, TheNumberFieldsRefuseValuesOutsideTheirRanges)
{
    makeList(5);
    frmPrintClass &w = openWindow();
    // Both values lie outside 1 to 25. Each is refused, the field goes back to 15, and the stored
    // GridColumns stays 15.
    for (const char *typed : {"0", "30"}) {
        SCOPED_TRACE(typed);
        answerBoxes({vb::vbOK});
        typeInto(w.txtNumberColVal, QString::fromLatin1(typed));
        EXPECT_EQ(shownBoxTexts().last(), "This value may range from 1 to 25");
        EXPECT_EQ(shownBoxTitles().last(), "PRINT OPTION ERROR");
        EXPECT_EQ(w.txtNumberColVal->Text(), "15");
        EXPECT_EQ(GridColumns, 15);
    }

    // Fewer columns than the interval take the interval down with them.
    typeInto(w.txtThickColVal, QStringLiteral("10"));
    EXPECT_EQ(GridThickEvery, 10);
    // Cutting the columns to 8 pulls the interval down to 8, in the field and in storage, and
    // marks the user settings as changed.
    typeInto(w.txtNumberColVal, QStringLiteral("8"));
    EXPECT_EQ(GridColumns, 8);
    EXPECT_EQ(w.txtThickColVal->Text(), "8");
    EXPECT_EQ(GridThickEvery, 8);
    EXPECT_EQ(UserConfigChanged, 1);

    typeInto(w.txtNumberColVal, QStringLiteral("10"));
    answerBoxes({vb::vbOK});
    // 12 is more than the 10 columns now set. The field is set to 0, but GridThickEvery keeps its
    // last stored value of 8.
    typeInto(w.txtThickColVal, QStringLiteral("12"));
    EXPECT_EQ(shownBoxTexts().last(),
              "This value may range from 0 to the number of columns to be printed (currently 10)");
    EXPECT_EQ(w.txtThickColVal->Text(), "0");
    EXPECT_EQ(GridThickEvery, 8) << "the stored interval stays";
    // An empty interval is 0.
    w.txtThickColVal->SetText(QString());
    ui::Enter(w.txtThickColVal);
    ui::Leave(w.txtThickColVal);
    EXPECT_EQ(GridThickEvery, 0);
    EXPECT_EQ(shownBoxTexts().size(), 3);

    // Letters are refused by the character check.
    answerBoxes({vb::vbOK});
    // The character check refuses "1a" with its own title, and the field goes back to the last
    // good value, 10.
    typeInto(w.txtNumberColVal, QStringLiteral("1a"));
    EXPECT_EQ(shownBoxTitles().last(), "INPUT ERROR");
    EXPECT_EQ(w.txtNumberColVal->Text(), "10");
}

TEST_F(GridClassList, TheIdentificationOptionIsStoredWhenClickedAndPrinted)
{
    makeList(3);
    StudentNumbers[1] = QStringLiteral("SN12345");
    StudentNumbers[2] = QStringLiteral("7");
    frmPrintClass &w = openWindow();
    // Option 3 prints the student numbers. Clicking it stores the choice at once, marks the
    // settings changed, and bolds only the chosen option.
    ui::Click(w.opt3dGrid(3));
    ui::Settle();
    EXPECT_EQ(GridIdentification, 3);
    EXPECT_TRUE(w.opt3dGrid(3)->font().bold());
    EXPECT_FALSE(w.opt3dGrid(0)->font().bold());
    EXPECT_EQ(UserConfigChanged, 1);
    vb::PrinterRecorder::Clear();
    ui::Click(w.cmdPrintGrid);
    ASSERT_EQ(docs().size(), 1);
    const vb::PrintPage &p = docs().first().pages.first();
    EXPECT_EQ(textsAt(p, 8, false).mid(0, 2), QStringList({"SN12345", "7"}));
    // The widest number narrows the name column: the name shortens sooner.
    const vb::PrintOp *number = printed_page::find(p, QStringLiteral("SN12345"));
    // The number is right-aligned one 8-point blank before the blank columns, like the other
    // identification texts.
    EXPECT_NEAR(number->x2, 4032 - measure(QStringLiteral(" "), 8, false), 1e-6);
}

TEST_F(GridClassList, AStoredColumnCountOfZeroPrintsFifteenColumns)
{
    makeList(5);
    // A stored count of 0 reaches the window's print button, which prints 15 columns.
    GridColumns = 0;
    frmPrintClass &w = openWindow();
    vb::PrinterRecorder::Clear();
    ui::Click(w.cmdPrintGrid);
    ASSERT_EQ(docs().size(), 1);
    EXPECT_EQ(columnLines(docs().first().pages.first()).size(), 15 + 2);
    // The printout's own guard, for a field that never left the range's check.
    EXPECT_EQ(columnLines(page(1, 5, choice(0, 5))).size(), 15 + 2);
    EXPECT_EQ(columnLines(page(1, 5, choice(40, 5))).size(), 15 + 2);
}

TEST_F(GridClassList, CancellingThePrinterChoicePrintsNothingAndAnEmptySetNoPage)
{
    makeList(5);
    frmPrintClass &w = openWindow();
    ShowPrinterDialog = 1;
    // The hook cancels the printer dialog as soon as it is shown. ShowPrinterDialog is set to 1
    // just before, so the print goes through that dialog.
    ui::WhenShown(QStringLiteral("frmSelectPrinter"),
                  [](vb::Form &d) { ui::Click(static_cast<frmSelectPrinter &>(d).cmdCancel); });
    vb::PrinterRecorder::Clear();
    ui::Click(w.cmdPrintGrid);
    ui::Settle();
    EXPECT_TRUE(docs().isEmpty());
    ShowPrinterDialog = 0;
    // With every record taken out of the list, the button prints no document at all.
    for (int s = 1; s <= 5; ++s)
        StudentMembership[s] = 0;
    ui::Click(w.cmdPrintGrid);
    EXPECT_TRUE(docs().isEmpty());
}

TEST_F(GridClassList, ThePdfPrinterWritesTheList)
{
    makeList(3);
    StudentLastNames[1] = QStringLiteral("Adams");
    StudentFirstNames[1] = QStringLiteral("Emma");
    BuildClassListOrders(0);
    frmPrintClass &w = openWindow();
    // The last printer is selected. The growing PdfFilesWritten count then shows the print went to
    // a PDF file. The OK answer is queued for a message box the click may show.
    vb::SetCurrentPrinter(vb::PrinterCount() - 1);
    const qsizetype before = vb::PdfFilesWritten().size();
    answerBoxes({vb::vbOK});
    ui::Click(w.cmdPrintGrid);
    // Flushing makes the pending PDF printouts be written before the file is read.
    vb::FlushPdfPrintouts(false);
    ASSERT_GT(vb::PdfFilesWritten().size(), before);
    const QString text = printed_page::pdfText(vb::PdfFilesWritten().last());
    // The expected parts include the numbered names, the school in the totals line, and the "Date"
    // and "Out Of" labels of the extra rows, which are on by default here.
    for (const char *part : {"8C Science", "Mr. D. Lee", "1. Adams, Emma", "2. Kid002, Pat", "Hillside School - ",
                             "Date", "Out Of"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part << "\n" << text.toStdString();

    // A picture of the page, for a look, when a folder is named for them.
    const QByteArray folder = qgetenv("TESSOLIN_SHOT_DIR");
    if (!folder.isEmpty()) {
        // The recording printers are restored so the same list can be printed again and drawn at
        // 96 dots per inch into the named folder.
        vb::UseRecordingPrinters();
        vb::PrinterRecorder::Clear();
        ui::Click(w.cmdPrintGrid);
        ASSERT_EQ(docs().size(), 1);
        vb::RenderPrintPage(docs().first(), 0, 96).save(QString::fromLocal8Bit(folder) + QStringLiteral("/grid_class_list.png"));
    }
}

} // namespace
