// The blocks of a printed student report's Summary part on the fixture class QZEV06
// (fixtures/QZEV06.md holds the worked values): the category analysis, the incomplete entries,
// the trends graph and the modal-analysis graph, read back from the recording printer, and a
// whole Summary page from the PDF printer.
#include "student_report_fixture.h"

#include "core/calc/calc_results.h"
#include "core/class_tables.h"
#include "core/level_tables.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/user_config.h"
#include "evaluation/student/frmEVI.h"
#include "evaluation/student/student_report_layout.h"
#include "platform/printer.h"

#include <algorithm>
#include <cmath>

using namespace QZ07_98;
using printed_page::find;
using printed_page::lineOf;

namespace {

// Report boxes: Summary, weight %, marks %, comparisons, grade, modal results in categories.
const QList<int> kAnalysisColumns = {4, 9, 24, 16, 11, 27};

// Helpers that draw one Summary block at a known spot on the recording printer and read back what
// it drew; each test opens a student's report through the fixture and calls them inside it.
class StudentReportSummaryBlocks : public StudentReportFixture {
protected:
    // The page of one block drawn 1400 twips down the page.
    static vb::PrintPage block(frmEVI &w, const std::function<void()> &draw)
    {
        // The lambda sets NextY before the block draws, so each block here starts at 1400; the
        // tests then expect PrintY at 1600 for the category analysis and incomplete entries, and
        // at 1700 for the two graphs.
        return printed(w, [&] {
            w.ReportLayout.NextY = 1400;
            draw();
        });
    }
    // A block that has nothing to show draws nothing and leaves both positions as they were.
    static void expectNothing(frmEVI &w, const std::function<void()> &draw)
    {
        const vb::PrintPage page = block(w, [&] {
            // No block sets PrintY to 77, so finding it unchanged afterwards shows the block
            // returned before moving either position.
            w.ReportLayout.PrintY = 77;
            draw();
        });
        EXPECT_TRUE(page.isEmpty());
        EXPECT_EQ(w.ReportLayout.PrintY, 77);
        EXPECT_EQ(w.ReportLayout.NextY, 1400);
    }
    // The columns the print run lays out before the incomplete entries: date, term, category,
    // weight and the remarks when chosen.
    static void layOutIncompleteColumns(frmEVI &w)
    {
        // Date, term, category and weight percent are switched on here whatever the window's
        // choices; only remarks follow the window. The choices are read from the window's current
        // options, so calling this after choose() picks up the columns just ticked.
        DetailColumnFlags flags;
        flags.date = flags.term = flags.category = flags.weightPercent = 1;
        flags.remarks = w.ColRemarks();
        ReportColumnChoices choices;
        choices.showWeightFactor = w.EviShowPercentColumn;
        choices.headMarkPercent = w.HeadMarkPercent();
        choices.modalInCategories = w.ModalInCategories();
        choices.numberFormat = w.EviNumberFormat;
        // Element 0 of EviCategoryList is a placeholder (the tests rebuild the list from {0}), so
        // the real categories are the EviCategoryCount items from index 1.
        choices.categories = w.EviCategoryList.mid(1, w.EviCategoryCount);
        // PrintIncompleteEntries prints against the DetailColumns table this fills, so every
        // incomplete-entries block here runs this first.
        LayoutDetailedColumns(w.ReportLayout, flags, choices);
    }
    static vb::PrintPage incomplete(frmEVI &w)
    {
        // Layout and printing both run inside the block, after NextY has been set to 1400.
        return block(w, [&w] {
            layOutIncompleteColumns(w);
            w.PrintIncompleteEntries();
        });
    }
    // Chooses the item of a filter box by its text.
    static void pick(vb::ComboBox *box, const QString &text)
    {
        // Every item is compared, so with duplicate texts the last match is selected; with no
        // match the box keeps its current selection.
        for (int i = 0; i < box->ListCount(); ++i)
            if (box->List(i) == text)
                box->SetListIndex(i);
    }
    static QList<const vb::PrintOp *> ops(const vb::PrintPage &page, vb::PrintOp::Kind kind)
    {
        // The returned pointers point into page and stay usable only while that page object lives.
        QList<const vb::PrintOp *> out;
        for (const vb::PrintOp &op : page)
            if (op.kind == kind)
                out << &op;
        return out;
    }
    // The horizontal rules of a width, top to bottom.
    static QList<double> rules(const vb::PrintPage &page, int drawWidth)
    {
        QList<double> out;
        // Only horizontal lines wider than 5000 twips count, which drops ticks, short marks and
        // the vertical frame sides; sorting makes the list read top to bottom whatever order the
        // lines were drawn in.
        for (const vb::PrintOp *op : ops(page, vb::PrintOp::Line))
            if (op->drawWidth == drawWidth && op->y1 == op->y2 && op->x2 - op->x1 > 5000)
                out << op->y1;
        std::sort(out.begin(), out.end());
        return out;
    }
    static QStringList texts(const vb::PrintPage &page)
    {
        QStringList out;
        for (const vb::PrintOp *op : printed_page::texts(page))
            out << op->text;
        return out;
    }
    // The texts of a size printed at y, left to right.
    static QStringList textsAt(const vb::PrintPage &page, double y, double size)
    {
        // Both y and font size must match exactly, so a label one twip off or at another size is
        // left out of the row.
        return printed_page::textsLeftToRight(
            page, [y, size](const vb::PrintOp &op) { return op.y1 == y && op.fontSize == size; });
    }
};

} // namespace

// ------------------------------------------------------------------ category analysis

TEST_F(StudentReportSummaryBlocks, CategoryAnalysisRows)
{
    studentReport(Fitzgerald, [](frmEVI &w) {
        choose(w, kAnalysisColumns, {6});
        const vb::PrintPage page = block(w, [&w] { w.PrintCategoryAnalysis(); });
        const StudentReportLayout &L = w.ReportLayout;
        const ReportColumnTable &t = L.AnalysisColumns;
        // Seven value columns follow the category name: count, weight share, the student's result,
        // class mean, difference, grade and mode, in the order the Tests row shows.
        ASSERT_EQ(t.Count, 7);

        const vb::PrintOp *title = find(page, "CATEGORY ANALYSIS");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->fontSize, 12);
        // 1400 plus the 200-twip gap; the title sits 40 below that at 1640.
        EXPECT_EQ(L.PrintY, 1600);
        EXPECT_EQ(title->y1, 1640);
        // The difference is the student's result minus the class mean: 84.0 − 64.3 = 19.7 for
        // Tests and 60.0 − 70.0 = −10.0 for Assign.
        EXPECT_EQ(lineOf(page, "Tests").join(u'|'), "Tests|3|60.0|84.0|64.3|19.7|A-|4");
        EXPECT_EQ(lineOf(page, "Assign").join(u'|'), "Assign|2|40.0|60.0|70.0|-10.0|C-|2");
        // BONUS gets no row in this analysis.
        EXPECT_EQ(find(page, "BONUS"), nullptr);
        EXPECT_LT(find(page, "Tests")->y1, find(page, "Assign")->y1);

        // Numbers end at their column's value edge, the student's in bold; codes start at LevelX.
        for (const auto &[text, k] : {std::pair{"3", 1}, std::pair{"60.0", 2}, std::pair{"84.0", 3},
                                      std::pair{"64.3", 4}, std::pair{"19.7", 5}})
            EXPECT_NEAR(find(page, text)->x2, t.ValueX[k], 0.5) << text;
        EXPECT_TRUE(find(page, "84.0")->bold);
        EXPECT_FALSE(find(page, "64.3")->bold);
        EXPECT_EQ(find(page, "A-")->x1, t.LevelX[6]);
        EXPECT_EQ(find(page, "4")->x1, t.LevelX[7]);
        // The name is centred in a 3240-twip column starting at 360, the offset floored: a name
        // 1000 twips wide would start at 360 + 1120 = 1480.
        EXPECT_EQ(find(page, "Tests")->x1, 360 + std::floor((3240 - width("Tests", 10, false)) / 2));

        // The last row's thick rule is the block's bottom; the frame closes on it.
        EXPECT_EQ(rules(page, 1), QList<double>());
        const QList<double> thick = rules(page, ThickLineWidth);
        ASSERT_EQ(thick.size(), 3); // top, under the headings, under the last row
        EXPECT_EQ(thick.last(), L.NextY);
        EXPECT_GT(L.NextY, find(page, "Assign")->y1);
        // Vertical lines running exactly from PrintY to NextY are the frame's sides and dividers;
        // three of them end on the bottom thick rule.
        int sides = 0;
        for (const vb::PrintOp *op : ops(page, vb::PrintOp::Line))
            if (op->x1 == op->x2 && op->y1 == L.PrintY && op->y2 == L.NextY)
                ++sides;
        EXPECT_EQ(sides, 3);
        // These pin the printer state the block leaves behind: 10 point, not bold, thick draw
        // width.
        EXPECT_EQ(vb::Printer().FontSize, 10);
        EXPECT_FALSE(vb::Printer().FontBold);
        EXPECT_EQ(vb::Printer().DrawWidth, ThickLineWidth);

        // Mode as a percent: the level's mid-point.
        w.chkModePercent->SetValue(1);
        // The eighth cell, which held the level code 4, now holds a percent instead.
        const vb::PrintPage percent = block(w, [&w] { w.PrintCategoryAnalysis(); });
        EXPECT_EQ(lineOf(percent, "Tests").value(7), "90.0");
    });
}

TEST_F(StudentReportSummaryBlocks, CategoryOutsideTheFilterKeepsItsColumns)
{
    studentReport(Fitzgerald, [](frmEVI &w) {
        // Filtering to Tests puts Assign outside the selection; its row must still fill the same
        // columns rather than shift them.
        pick(w.cboEVICat, "Tests");
        ASSERT_EQ(SelectedCategory, "Tests");
        choose(w, kAnalysisColumns, {6});
        const vb::PrintPage page = block(w, [&w] { w.PrintCategoryAnalysis(); });
        const ReportColumnTable &t = w.ReportLayout.AnalysisColumns;
        // The student-result column's second heading line reads "Selected" once a filter is
        // active.
        EXPECT_EQ(t.Heading2[2], "Selected");
        // Assign shows count 0, "Voidel" in the student's cell and "---" in grade and mode; the
        // share, class mean and difference cells stay empty, so four cells follow the name.
        EXPECT_EQ(lineOf(page, "Assign").join(u'|'), "Assign|0|Voidel|---|---");
        const double y = find(page, "Assign")->y1;
        QList<const vb::PrintOp *> cells;
        for (const vb::PrintOp *op : printed_page::texts(page))
            if (op->y1 == y && op->text != "Assign")
                cells << op;
        ASSERT_EQ(cells.size(), 4);
        EXPECT_NEAR(cells[0]->x2, t.ValueX[1], 0.5);
        EXPECT_TRUE(cells[1]->bold);
        // The bold "Voidel" is centred on the column's sample text measured at 10 point bold, not
        // aligned to the value edge the numbers use.
        EXPECT_NEAR(centre(cells[1]), t.ColumnX[3] + width(t.Sample[3], 10, true) / 2, 0.5);
        EXPECT_EQ(cells[2]->x1, t.LevelX[6]);
        EXPECT_EQ(cells[3]->x1, t.LevelX[7]);
    });
}

TEST_F(StudentReportSummaryBlocks, ShareAndWeightCells)
{
    studentReport(Fitzgerald, [](frmEVI &w) {
        const int s = RecFitzgerald;
        const int tests = category("Tests");
        // sc indexes the category-by-student arrays as category times StudentStride plus the
        // student's record; CategoryWeightSums at s holds the total each share is taken of.
        const int sc = tests * StudentStride + s;
        // Worked cases: 3 of 5 prints 60.0; 0.004 of 5 is 0.08 percent and prints "<0.1  " with
        // two trailing spaces; weighting 2 prints 2 marks of 5 as 40.0, and "n/a" when the mark
        // total is 0.
        const struct {
            int method, weighting, markTotal;
            float inCategory, total;
            const char *share;
        } cases[] = {
            {0, 0, 0, 3, 5, "60.0"},
            {0, 0, 0, 0.004f, 5, "<0.1  "},
            {0, 1, 0, 3, 100, "60.0"},
            {0, 1, 0, 3, 1000000, "<0.1  "},
            {0, 2, 5, 3, 5, "40.0"}, // 2 marks of 5
            {0, 2, 0, 3, 5, "n/a"},
        };
        for (const auto &c : cases) {
            CalcMethod = int16_t(c.method);
            WeightingMethod = int16_t(c.weighting);
            // Columns are chosen again in each case after CalcMethod and WeightingMethod change.
            choose(w, {4, 9, 24}, {6});
            CategoryWeightSums[sc] = c.inCategory;
            CategoryWeightSums[s] = c.total;
            CategoryMarkCounts[sc] = 2;
            w.EviMarkCountTotal = int16_t(c.markTotal);
            const vb::PrintPage page = block(w, [&w] { w.PrintCategoryAnalysis(); });
            // Under weighting 1 the same 3 prints 60.0 against a total of 100 but "<0.1  " against
            // a million, so that total still scales the share.
            EXPECT_EQ(lineOf(page, "Tests").value(2), c.share) << c.weighting << ' ' << c.inCategory;
        }

        // Entry weighting with raw weights: the student's weight in the category, "n/a" under Median.
        WeightingMethod = 0;
        CategoryWeightSums[sc] = 5;
        for (const auto &[method, cell] : {std::pair{0, "5"}, std::pair{1, "n/a"}}) {
            CalcMethod = int16_t(method);
            // Column 8 in place of 9 gives a three-column table whose third cell is the raw
            // weight, 5, rather than a percent.
            choose(w, {4, 8, 24}, {6});
            const vb::PrintPage page = block(w, [&w] { w.PrintCategoryAnalysis(); });
            ASSERT_EQ(w.ReportLayout.AnalysisColumns.Count, 3) << method;
            EXPECT_EQ(lineOf(page, "Tests").value(2), cell) << method;
        }
    });
}

TEST_F(StudentReportSummaryBlocks, ZeroResultAndGradeWithoutStudentColumn)
{
    studentReport(Bell, [](frmEVI &w) {
        // Bell's Tests result made a Zero! result: the Zero! text in the student and mode cells,
        // the lowest grade, minus the class mean as the difference.
        const int sc = category("Tests") * StudentStride + RecBell;
        // ZeroResult in the student's Tests result marks a Zero! result; ZeroMarkText is the text
        // printed in its place.
        StudentResults[sc] = ZeroResult;
        ZeroMarkText = QStringLiteral(" 0! ");
        choose(w, kAnalysisColumns, {6});
        const vb::PrintPage page = block(w, [&w] { w.PrintCategoryAnalysis(); });
        // The difference becomes 0 − 64.3 = −64.3 and the grade falls to F, while the mode cell
        // also shows the Zero! text.
        EXPECT_EQ(lineOf(page, "Tests").join(u'|'), "Tests|3|60.0| 0! |64.3|-64.3|F| 0! ");

        // The heading shows the mode only: no student or comparison cells, but the grade column
        // that the layout keeps gets its cells.
        choose(w, {4, 24, 16, 11, 27}, {5});
        const vb::PrintPage modal = block(w, [&w] { w.PrintCategoryAnalysis(); });
        // Three value columns remain, count, grade and mode, as the Assign row "Assign|2|D-|1"
        // shows.
        ASSERT_EQ(w.ReportLayout.AnalysisColumns.Count, 3);
        EXPECT_EQ(lineOf(modal, "Assign").join(u'|'), "Assign|2|D-|1");
    });
}

TEST_F(StudentReportSummaryBlocks, RulesAfterEveryFifthRow)
{
    studentReport(Chen, [](frmEVI &w) {
        choose(w, {4, 24}, {6});
        // Thin rules number (rows − 1) / 5 in integer division: 5 rows give 0, 6 give 1, 10 give 1
        // and 11 give 2, so no thin rule sits on the bottom thick rule.
        const struct {
            int rows;
            int thin;
        } cases[] = {{5, 0}, {6, 1}, {10, 1}, {11, 2}};
        for (const auto &c : cases) {
            // The list is rebuilt from its placeholder 0 with category numbers from 11 up, named
            // just before; these categories hold no marks, so each row reads count 0 and "Voidel".
            w.EviCategoryList = {0};
            for (int k = 1; k <= c.rows; ++k) {
                CategoryNames[10 + k] = QStringLiteral("Strand %1").arg(k);
                w.EviCategoryList << int16_t(10 + k);
            }
            w.EviCategoryCount = int16_t(c.rows);
            const vb::PrintPage page = block(w, [&w] { w.PrintCategoryAnalysis(); });
            const QList<double> thin = rules(page, 1);
            ASSERT_EQ(thin.size(), c.thin) << c.rows;
            EXPECT_EQ(rules(page, ThickLineWidth).last(), w.ReportLayout.NextY) << c.rows;
            // The row after a thin rule starts 5 twips below it.
            for (int i = 0; i < thin.size(); ++i)
                EXPECT_EQ(find(page, QStringLiteral("Strand %1").arg(5 * (i + 1) + 1))->y1, thin[i] + 5) << c.rows;
            EXPECT_EQ(lineOf(page, "Strand 1").join(u'|'), "Strand 1|0|Voidel");
        }
    });
}

// ------------------------------------------------------------------ incomplete entries

TEST_F(StudentReportSummaryBlocks, IncompleteEntriesOfBell)
{
    studentReport(Bell, [](frmEVI &w) {
        choose(w, {4, 13}, {6});
        // Bell's two Zero! entries are e1 and e7, as IncompleteWeightShares lays out.
        ASSERT_EQ(w.EviZeroCount, 2);
        const vb::PrintPage page = incomplete(w);
        const StudentReportLayout &L = w.ReportLayout;
        const vb::PrintOp *title = find(page, "INCOMPLETE ENTRIES");
        const vb::PrintOp *explanation = find(page, "These entries have Zero!");
        ASSERT_TRUE(title && explanation);
        EXPECT_EQ(title->fontSize, 12);
        EXPECT_EQ(explanation->fontSize, 8);
        EXPECT_EQ(L.PrintY, 1600);
        // The font is set to 10 point bold only to measure the line height th used below; the
        // block has already printed.
        vb::Printer().FontSize = 10;
        vb::Printer().FontBold = true;
        const double th = vb::Printer().TextHeight("M");
        // The explanation sits one rounded line below 1600 plus 60 twips: for a th of 240 it lands
        // at 1900.
        EXPECT_EQ(explanation->y1, std::nearbyint(1600 + th) + 60);
        // The second line of the column headings a whole line under the first (at 1640).
        EXPECT_EQ(find(page, "Date")->y1, 1640 + th);

        // Each row starts with the entry's number, then title, date, term, category and the weight
        // share, which ends on the weight column's value edge.
        EXPECT_EQ(lineOf(page, "Unit 1 Test").join(u'|'), "1. |Unit 1 Test|Sep. 8|T1|Tests|24.0");
        EXPECT_EQ(lineOf(page, "Quiz").join(u'|'), "7. |Quiz|Oct. 11|T2|Tests|12.0");
        EXPECT_NEAR(find(page, "24.0")->x2, L.DetailColumns.ValueX[4], 0.5);
        // RowEntry is left at the number of the last entry printed, 7.
        EXPECT_EQ(w.RowEntry, 7);
        const QList<double> thick = rules(page, ThickLineWidth);
        // Three thick rules: the top at 1600, one under the headings and the bottom at NextY; two
        // rows leave no thin rule.
        EXPECT_EQ(thick, QList<double>({1600.0, thick[1], double(L.NextY)}));
        EXPECT_EQ(rules(page, 1), QList<double>());

        // A student without Zero! marks: nothing, and the positions stay.
        show(w, Abernathy);
        expectNothing(w, [&w] {
            layOutIncompleteColumns(w);
            w.PrintIncompleteEntries();
        });
    });
}

TEST_F(StudentReportSummaryBlocks, IncompleteEntriesInTheRoomLeft)
{
    studentReport(Bell, [](frmEVI &w) {
        // Every following block chosen: banner 2, categories 2 + 2, trends 12, modal graph 12,
        // comment 4, signature 7 = 41 lines, and one more kept free.
        const struct {
            int linesPerPage;
            const char *explanation;
            bool first;
        } cases[] = {
            {44, "These entries have Zero!", true},
            {43, "Last 1 of 2 entries with Zero!", false},
            {42, "Last 1 of 2 entries with Zero!", false},
            // No room at all: still the last entry, never "Last 0" or a negative count.
            {30, "Last 1 of 2 entries with Zero!", false},
        };
        for (const auto &c : cases) {
            // The same columns are chosen in every case, so only EviLinesPerPage differs between
            // them.
            choose(w, {4, 13, 18, 12, 15, 23, 19}, {6});
            w.EviCommentSource = 1;
            w.EviLinesPerPage = int16_t(c.linesPerPage);
            const vb::PrintPage page = incomplete(w);
            EXPECT_NE(find(page, c.explanation), nullptr) << c.linesPerPage;
            EXPECT_EQ(find(page, "Unit 1 Test") != nullptr, c.first) << c.linesPerPage;
            // Quiz, the later entry, prints in every case; Unit 1 Test only when two rows fit.
            EXPECT_NE(find(page, "Quiz"), nullptr) << c.linesPerPage;
        }

        // One Zero! entry (term T1): the singular wording, listed whatever the room.
        pick(w.cboEVITerm, "T1");
        ASSERT_EQ(w.EviZeroCount, 1);
        w.EviLinesPerPage = 0;
        const vb::PrintPage one = incomplete(w);
        EXPECT_NE(find(one, "INCOMPLETE ENTRY"), nullptr);
        EXPECT_NE(find(one, "This entry has a Zero!"), nullptr);
        EXPECT_NE(find(one, "Unit 1 Test"), nullptr);
    });
}

TEST_F(StudentReportSummaryBlocks, IncompleteEntryCutsAndRemarks)
{
    studentReport(Bell, [](frmEVI &w) {
        choose(w, {4, 13, 22}, {6});
        // Entry 7, the Quiz, gets a category and a title too long for their columns.
        EntryCategories[7] = QStringLiteral("Assessments, Investigations and Projects of the Whole Term");
        EntryTitles[7] = QStringLiteral("A quiz title far too long for the name column");
        const vb::PrintPage page = incomplete(w);
        const StudentReportLayout &L = w.ReportLayout;
        // Five detail columns: the four laid out by the helper plus remarks from column 22.
        ASSERT_EQ(L.DetailColumns.Count, 5);
        const vb::PrintOp *remarks = find(page, "Remarks");
        ASSERT_NE(remarks, nullptr);
        // The heading and the remark both start at the fifth column's left edge.
        EXPECT_EQ(remarks->x1, L.DetailColumns.ColumnX[5]);
        // The remark whole, not shortened as in the entries table.
        EXPECT_EQ(find(page, "Missed the test: Zero!")->x1, L.DetailColumns.ColumnX[5]);

        // Too wide at 8 point for the room before the table's first column, the title shrinks
        // on, clear of that column, 40 twips lower as at 8.
        const vb::PrintOp *longTitle = printed_page::sourced(page, EntryTitles[7]);
        ASSERT_NE(longTitle, nullptr);
        // The title drops below 8 point, sits 40 twips under the row's number and ends by
        // TableLeft − 20, allowing half a twip of rounding.
        EXPECT_LT(longTitle->fontSize, 8);
        EXPECT_EQ(longTitle->y1, find(page, "7. ")->y1 + 40);
        EXPECT_LE(longTitle->x2, L.TableLeft - 20 + 0.5);
        // value(4) is the category cell: the longest leading part of the category whose 10-point
        // width fits the heading "Category" plus half the column gap; one more character would not
        // fit.
        const QString cut = lineOf(page, "7. ").value(4);
        const double allowance = width("Category", 10, false) + L.ColumnGap / 2.0;
        EXPECT_TRUE(EntryCategories[7].startsWith(cut) && !cut.isEmpty()) << cut.toStdString();
        EXPECT_LE(width(cut, 10, false), allowance);
        EXPECT_GT(width(EntryCategories[7].left(cut.size() + 1), 10, false), allowance);
    });
}

TEST_F(StudentReportSummaryBlocks, IncompleteEntryCategoryEndsASpaceBeforeTheWeight)
{
    // A long word for the term narrows the table's gaps to less than half the analysis's spacing,
    // which the category may take beyond its word: the weight column is the nearer limit, and
    // the category ends at least a space's width before it.
    studentReport(Bell, [](frmEVI &w) {
        BlockHeading = QStringLiteral("Reporting Period of the School Year");
        // The analysis's share column beside its count (weight and marks ticked): the analysis's
        // spacing at its widest.
        choose(w, {4, 9, 13, 22, 24}, {6});
        // The name is made of wide characters, so the cut depends on width, not on a character
        // count.
        const QString name = QStringLiteral("ŒÆŒÆŒÆŒÆ");
        EntryCategories[1] = name;
        const vb::PrintPage page = incomplete(w);
        const StudentReportLayout &L = w.ReportLayout;
        const ReportColumnTable &t = L.DetailColumns;
        ASSERT_EQ(t.Count, 5);
        const double space = width(QStringLiteral(" "), 10, false);
        // The category may run from its column's left edge to one space's width before the weight
        // column; the next assertion makes sure this is tighter than the heading allowance, so the
        // test exercises the weight-column limit.
        const double limit = t.ColumnX[4] - space - t.ColumnX[3];
        ASSERT_LT(limit, width(QStringLiteral("Category"), 10, false) + L.ColumnGap / 2.0);
        const vb::PrintOp *cut = nullptr;
        // The cut category is the text starting at the third column's left edge on entry 1's row.
        for (const vb::PrintOp *op : printed_page::texts(page))
            if (op->x1 == t.ColumnX[3] && op->y1 == find(page, "1. ")->y1)
                cut = op;
        ASSERT_NE(cut, nullptr);
        EXPECT_TRUE(name.startsWith(cut->text) && !cut->text.isEmpty()) << cut->text.toStdString();
        // Half a twip allows for rounding; the next check shows one more character would pass the
        // limit, so the cut is the longest prefix that fits.
        EXPECT_LE(cut->x2 + space, t.ColumnX[4] + 0.5);
        EXPECT_GT(width(name.left(cut->text.size() + 1), 10, false), limit);
        // The weight text 24.0 starts no nearer than a space after the cut category, so the two
        // never touch.
        EXPECT_GE(find(page, "24.0")->x1, cut->x2 + space);
    });
}

TEST_F(StudentReportSummaryBlocks, IncompleteWeightShares)
{
    // Bell's Zero! entries e1 (weight 2) and e7 (weight 1) among the counted e1, e2, e3, e4, e7,
    // and a Zero! given to him in the BONUS entry e6 (weight 1, the category's weight 10).
    const int bonus = 6 * StudentStride + RecBell;
    // Setting both arrays to −1 at e6 gives Bell the Zero! in BONUS; it is set once, before every
    // report below.
    RawMarks[bonus] = -1;
    MarkPercents[bonus] = -1;
    const struct {
        int method, weighting;
        const char *e1, *e7, *e6;
    } cases[] = {
        {0, 1, "24.0", "12.0", "10.0"}, // 2/5 and 1/5 of the Tests share of 60; all of BONUS's 10
        {0, 0, "28.6", "14.3", "14.3"}, // of the entry weights 7
        {0, 2, "20.0", "20.0", "20.0"}, // one of five marks each
        {3, 1, "24.0", "12.0", "10.0"}, // blended: printed all the same
    };
    for (const auto &c : cases) {
        // The method globals are set before each report is opened, unlike ShareAndWeightCells,
        // which changes them inside one report.
        CalcMethod = int16_t(c.method);
        WeightingMethod = int16_t(c.weighting);
        studentReport(Bell, [&c](frmEVI &w) {
            choose(w, {4, 13}, {6});
            const vb::PrintPage page = incomplete(w);
            // value(5) is the weight-share cell after number, title, date, term and category.
            EXPECT_EQ(lineOf(page, "Unit 1 Test").value(5), c.e1) << c.method << ' ' << c.weighting;
            EXPECT_EQ(lineOf(page, "Quiz").value(5), c.e7) << c.method << ' ' << c.weighting;
            EXPECT_EQ(lineOf(page, "Science Fair").value(5), c.e6) << c.method << ' ' << c.weighting;
        });
    }
}

// ------------------------------------------------------------------ trends graph

TEST_F(StudentReportSummaryBlocks, TrendsOfBell)
{
    studentReport(Bell, [](frmEVI &w) {
        choose(w, {4, 15, 24, 16}, {6});
        // evi_Graph_Setup fills the graph's entry list before printing; Bell's five counted
        // entries are 1, 2, 3, 4 and 7.
        w.evi_Graph_Setup();
        ASSERT_EQ(w.GraphEntryCount, 5);
        const vb::PrintPage page = block(w, [&w] { w.PrintTrendsGraph(); });
        const StudentReportLayout &L = w.ReportLayout;
        const double top = 1700;
        // The graph starts 300 below the NextY of 1400 and its plot is 2304 twips tall, so the
        // baseline is at 4004.
        const double baseline = top + 2304;
        EXPECT_EQ(L.PrintY, top);
        const vb::PrintOp *title = find(page, "TRENDS");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->y1, top - 100);
        EXPECT_EQ(title->fontSize, 12);

        // The explanation names the entry without a mark, line under line at 648.
        const QStringList explanation = {"This graph compares student", "performance to the class",
                                         "average for all entries except", "for 1 labeled 'Voidel'."};
        // Each explanation line starts where the previous one ended (its y2), the first 360 below
        // the top.
        double y = top + 360;
        for (const QString &line : explanation) {
            const vb::PrintOp *op = find(page, line);
            ASSERT_NE(op, nullptr) << line.toStdString();
            EXPECT_EQ(op->x1, 648);
            EXPECT_NEAR(op->y1, y, 0.01);
            y = op->y2;
        }
        const vb::PrintOp *name = find(page, "Noah");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->fontSize, 10);
        // The legend's name starts 360 below the explanation's last line and "Class Average" 680
        // below it.
        EXPECT_NEAR(name->y1, y + 360, 0.01);
        EXPECT_NEAR(find(page, "Class Average")->y1, y + 680, 0.01);

        // Five bands of 461 twips, 23 twips to the percent; the points 500 twips apart; the
        // Zero! marks of e1 and e7 at 1 percent.
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(find(page, QString::number(20 * i) + u' ')->y1, baseline - i * 461 - 100) << i;
        QList<const vb::PrintOp *> student;
        QList<const vb::PrintOp *> classLine;
        // The student's line is drawn 3 wide and the class line dashed; both start at or right of
        // 3600, which keeps out the legend's sample lines drawn further left.
        for (const vb::PrintOp *op : ops(page, vb::PrintOp::Line)) {
            if (op->drawWidth == 3 && op->x1 >= 3600)
                student << op;
            if (op->drawStyle == vb::vbDash && op->x1 >= 3600)
                classLine << op;
        }
        ASSERT_EQ(student.size(), 4);
        // Five points joined by four segments: e1 and e7 plot at 1 percent, 23 twips above the
        // baseline, the middle three at 50, 1150 above.
        const QList<double> heights = {1, 50, 50, 50, 1};
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(student[k]->x1, 3600 + 500 * k);
            EXPECT_EQ(student[k]->x2, 3600 + 500 * (k + 1));
            EXPECT_EQ(student[k]->y1, baseline - heights[k] * 23) << k;
            EXPECT_EQ(student[k]->y2, baseline - heights[k + 1] * 23) << k;
        }
        ASSERT_EQ(classLine.size(), 4);
        EXPECT_EQ(classLine[0]->y1, baseline - 60 * 23); // e1's class average 60.0005
        EXPECT_EQ(classLine[0]->drawWidth, 1);

        // The x-axis labels are the entry numbers at 8 point on the baseline, after the "Entry:  "
        // head.
        EXPECT_EQ(textsAt(page, baseline, 8), QStringList({"Entry:  ", "1", "2", "3", "4", "7"}));
        vb::Printer().FontSize = 8;
        // NextY is the baseline plus one rounded 8-point line.
        EXPECT_EQ(L.NextY, std::nearbyint(baseline + vb::Printer().TextHeight("M")));
        // The axes close the block: width 2, solid.
        const vb::PrintOp &last = page.last();
        // The x-axis, 8208 twips long from 3600, is the last op drawn; the printer is left solid
        // after the dashed class line.
        EXPECT_EQ(last.drawWidth, 2);
        EXPECT_EQ(last.y1, baseline);
        EXPECT_EQ(last.x2, 3600 + 8208);
        EXPECT_EQ(vb::Printer().DrawStyle, vb::vbSolid);
    });
}

TEST_F(StudentReportSummaryBlocks, TrendExplanations)
{
    studentReport(Bell, [](frmEVI &w) {
        const struct {
            bool compare;
            const char *term;
            int voidel;
            QStringList lines;
        } cases[] = {
            {true, "[ALL]", 0,
             {"This graph compares student", "performance to the class", "average for all entries."}},
            {true, "T1", 0,
             {"This graph compares student", "performance to the class", "average for all selected", "entries."}},
            {true, "T1", 2,
             {"This graph compares student", "performance to the class", "average for all selected",
              "entries except for 2 labeled", "'Voidel'."}},
            {false, "[ALL]", 0, {"This graph shows student", "performance for all entries."}},
            {false, "[ALL]", 3,
             {"This graph shows student", "performance for all entries ", "except for 3 labeled 'Voidel'."}},
            {false, "T1", 0, {"This graph shows student", "performance for all selected", "entries."}},
            {false, "T1", 1,
             {"This graph shows student", "performance for all selected", "entries except for 1",
              "labeled 'Voidel'."}},
        };
        // Each case sets the term filter, whether the class comparison (column 16) is chosen, and
        // EviVoidelCount, the last one after evi_Graph_Setup.
        for (const auto &c : cases) {
            pick(w.cboEVITerm, c.term);
            choose(w, c.compare ? QList<int>{4, 15, 16} : QList<int>{4, 15}, {6});
            w.evi_Graph_Setup();
            w.EviVoidelCount = int16_t(c.voidel);
            const vb::PrintPage page = block(w, [&w] { w.PrintTrendsGraph(); });
            QStringList lines;
            // The explanation lines are the 8-point texts starting at x 648.
            for (const vb::PrintOp *op : printed_page::texts(page))
                if (op->fontSize == 8 && op->x1 == 648)
                    lines << op->text;
            EXPECT_EQ(lines, c.lines) << c.term << ' ' << c.voidel;
            // "Class Average" appears in the legend only when column 16 is chosen.
            EXPECT_EQ(find(page, "Class Average") != nullptr, c.compare);
        }
    });
}

TEST_F(StudentReportSummaryBlocks, TrendAxisAndScaleRules)
{
    studentReport(Chen, [](frmEVI &w) {
        choose(w, {4, 15, 24, 16}, {6});
        // 200 entries get Chen's mark 70, class mean 60 and a date string, 28 days to a month from
        // month 9: entry 5 is "2006 9 05", entry 29 "2006 10 01".
        for (int e = 1; e <= 200; ++e) {
            MarkPercents[e * StudentStride + RecChen] = 70;
            EntryClassMeanPercents[e] = 60;
            EntryDates[e] = QStringLiteral("2006 %1 %2").arg(9 + (e - 1) / 28).arg(1 + (e - 1) % 28, 2, 10, QChar(u'0'));
        }
        const struct {
            int entries;
            int order;      // 2 by date
            float largest;  // the first entry's mark
            double size;    // of the labels
            bool twoRows;
            int labels;
            int bands;
        } cases[] = {
            {2, 0, 100, 8, false, 2, 5},    {31, 0, 101, 8, true, 31, 6}, {50, 0, 70, 6, true, 50, 5},
            {75, 0, 70, 8, true, 15, 5},    {80, 0, 70, 8, false, 16, 5}, {151, 0, 70, 8, true, 30, 5},
            {200, 0, 70, 6, true, 40, 5},   {39, 2, 70, 6, true, 39, 5},  {40, 2, 70, 6, true, 8, 5},
        };
        for (const auto &c : cases) {
            const QString label = QStringLiteral("%1 entries, order %2").arg(c.entries).arg(c.order);
            w.GraphEntries = {0};
            for (int e = 1; e <= c.entries; ++e)
                w.GraphEntries << int16_t(e);
            w.GraphEntryCount = int16_t(c.entries);
            w.GraphOrderColumn = int16_t(c.order);
            // This is entry 1's mark for Chen; 101 pushes the scale past 100.
            MarkPercents[StudentStride + RecChen] = c.largest;
            const vb::PrintPage page = block(w, [&w] { w.PrintTrendsGraph(); });
            const double baseline = 1700 + 2304;
            // The second label row sits 20 twips per point plus 20 below the baseline: at 8 point
            // 4004 + 160 + 20 = 4184, at 6 point 4144.
            const double row1 = std::nearbyint(c.size * 20 + baseline + 20);
            const QStringList row0Labels = textsAt(page, baseline, c.size);
            const QStringList row1Labels = textsAt(page, row1, c.size);
            ASSERT_FALSE(row0Labels.isEmpty()) << label.toStdString();
            EXPECT_EQ(row0Labels.first(), c.order == 2 ? "Date: " : "Entry:  ") << label.toStdString();
            // The head label, "Entry:  " or "Date: ", is not counted.
            EXPECT_EQ(row0Labels.size() - 1 + row1Labels.size(), c.labels) << label.toStdString();
            EXPECT_EQ(!row1Labels.isEmpty(), c.twoRows) << label.toStdString();
            // When labels are thinned the first one shown is entry 5, or its date "Sep. 5".
            if (c.labels < c.entries)
                EXPECT_EQ(row0Labels.value(1), c.order == 2 ? "Sep. 5" : "5") << label.toStdString();
            int ticks = 0;
            for (const vb::PrintOp *op : ops(page, vb::PrintOp::Line))
                ticks += op->x1 == op->x2 && op->y1 == baseline && op->y2 == baseline - 100 ? 1 : 0;
            EXPECT_EQ(ticks, c.entries) << label.toStdString();
            vb::Printer().FontSize = c.size;
            // NextY is one rounded line of the label size below the lowest label row.
            EXPECT_EQ(w.ReportLayout.NextY, std::nearbyint((c.twoRows ? row1 : baseline) +
                                                           vb::Printer().TextHeight("M")))
                << label.toStdString();
            // With c.bands bands the top grid label is 20 × bands with none above it: 6 bands show
            // "120 " and no "140 ".
            EXPECT_NE(find(page, QString::number(20 * c.bands) + u' '), nullptr) << label.toStdString();
            EXPECT_EQ(find(page, QString::number(20 * (c.bands + 1)) + u' '), nullptr) << label.toStdString();
        }

        // No counted mark: grid, lines and axes, but no labels, ticks or caption.
        CategoryClassMeans[RecChen] = 0;
        // With no counted mark NextY stays on the baseline, 4004, yet the grid keeps its labels up
        // to 100.
        const vb::PrintPage bare = block(w, [&w] { w.PrintTrendsGraph(); });
        EXPECT_EQ(find(bare, "Entry:  "), nullptr);
        EXPECT_EQ(w.ReportLayout.NextY, 1700 + 2304);
        EXPECT_NE(find(bare, "100 "), nullptr);

        // A first name too long for the legend at 10 point puts both legend lines at 8.
        StudentFirstNames[RecChen] = QStringLiteral("Maximiliana-Bernadette-Josephine Lily");
        // Both legend lines change size together, so the legend keeps one size.
        const vb::PrintPage legend = block(w, [&w] { w.PrintTrendsGraph(); });
        EXPECT_EQ(find(legend, StudentFirstNames[RecChen])->fontSize, 8);
        EXPECT_EQ(find(legend, "Class Average")->fontSize, 8);
    });
}

// ------------------------------------------------------------------ modal-analysis graph

TEST_F(StudentReportSummaryBlocks, ModalGraphOfChen)
{
    studentReport(Chen, [](frmEVI &w) {
        choose(w, {4, 23}, {6});
        const vb::PrintPage page = block(w, [&w] { w.EVIHC_Levels(); });
        const StudentReportLayout &L = w.ReportLayout;
        const double top = 1700;
        // Same geometry as the trends graph: top 1700, a 2304-twip plot, baseline 4004.
        const double baseline = top + 2304;
        EXPECT_EQ(L.PrintY, top);
        for (const char *t : {"MODAL", "ANALYSIS", "(WEIGHTED)", "Achievement at each level",
                              "Bracketed number is that", "level's lower limit (%)."})
            EXPECT_NE(find(page, t), nullptr) << t;
        EXPECT_EQ(find(page, "MODAL")->y1, top - 100);
        // "ANALYSIS" prints above "(WEIGHTED)".
        EXPECT_LT(find(page, "ANALYSIS")->y1, find(page, "(WEIGHTED)")->y1);

        // Shares 9.1, 54.5 and 36.4: a scale to 100 in steps of 20.
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(find(page, QString::number(20 * i) + u' ')->y1, baseline - i * 461 - 100) << i;
        // Each caption is a level's code with its lower limit in brackets, at 8 point on the
        // baseline.
        EXPECT_EQ(textsAt(page, baseline, 8), QStringList({"Level:  ", "R (0)", "1 (50)", "2 (60)", "3 (70)", "4 (80)"}));
        const vb::PrintOp *r = find(page, "R (0)");
        // Five levels share 8208 twips, nearbyint(8208 / 5) = 1642 each, and R centres in the
        // first slot: 3600 + 821 = 4421.
        EXPECT_NEAR(centre(r), 3600 + 1642 / 2.0, 0.5);

        const QList<const vb::PrintOp *> bars = ops(page, vb::PrintOp::Box);
        ASSERT_EQ(bars.size(), 3);
        const struct {
            int level;
            double share;
        } expected[] = {{1, 9.1}, {3, 54.5}, {4, 36.4}};
        for (int i = 0; i < 3; ++i) {
            const vb::PrintOp *bar = bars[i];
            // Each bar starts 200 twips into its level's slot and ends where the next slot begins:
            // level 3 runs from 3600 + 4926 + 200 = 8726 to 10168.
            EXPECT_EQ(bar->x1, 3600 + expected[i].level * 1642 + 200);
            EXPECT_EQ(bar->x2, 3600 + (expected[i].level + 1) * 1642);
            EXPECT_EQ(bar->y1, baseline);
            // Bar height is the share of the 2304-twip plot on the 100 scale: 54.5 percent reaches
            // 2304 × 0.545 = 1255.68 above the baseline.
            EXPECT_NEAR(bar->y2, baseline - 2304 * expected[i].share / 100, 0.01);
            EXPECT_EQ(bar->fillStyle, vb::vbDiagonalCross);
            EXPECT_EQ(bar->drawWidth, 3);
        }
        vb::Printer().FontSize = 8;
        EXPECT_EQ(L.NextY, std::nearbyint(baseline + vb::Printer().TextHeight("M")));
        // After the bars the printer's fill is back to transparent and its draw width is 2.
        EXPECT_EQ(vb::Printer().FillStyle, vb::vbFSTransparent);
        EXPECT_EQ(vb::Printer().DrawWidth, 2);

        // Weighting method 2 changes the subtitle to "(EQUAL WEIGHT)".
        WeightingMethod = 2;
        EXPECT_NE(find(block(w, [&w] { w.EVIHC_Levels(); }), "(EQUAL WEIGHT)"), nullptr);

        // Nothing tallied: nothing printed, the positions stay.
        ModeTallyTotals[RecChen] = 0;
        expectNothing(w, [&w] { w.EVIHC_Levels(); });
    });
}

TEST_F(StudentReportSummaryBlocks, ModalScalesAndLevelCounts)
{
    studentReport(Chen, [](frmEVI &w) {
        choose(w, {4, 23}, {6});
        const int s = RecChen;
        const double baseline = 1700 + 2304;
        // Tallies total 100, so they read as percents: a largest share of 100 gives the 100 scale,
        // 50 the 50 scale in steps of 10; 50.04 still uses 50 and fills it, 50.06 moves to 100; 7
        // or more levels narrow the inset from 200 to 50, and 11 or more drop captions to 6 point.
        const struct {
            int levels;               // ModeLevelCount
            QList<float> tallies;     // from level 0, total 100
            QStringList grid;         // the top grid label, then the first
            double inset;
            double captionSize;
            double fullBarShare;      // the share that reaches the scale's top, 0 for none
        } cases[] = {
            {4, {0, 0, 100}, {"100 ", "20 "}, 200, 8, 100},
            {4, {12.5, 37.5, 50}, {"50 ", "10 "}, 200, 8, 50},
            {4, {49.96, 50.04}, {"50 ", "10 "}, 200, 8, 50},
            {4, {49.94, 50.06}, {"100 ", "20 "}, 200, 8, 0},
            {4, {0.5, 0.3, 99.2}, {"100 ", "20 "}, 200, 8, 0},
            {7, {10, 10, 10, 10, 10, 10, 10, 30}, {"50 ", "10 "}, 50, 8, 0},
            {11, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100}, {"100 ", "20 "}, 50, 6, 100},
            // Levels past the tallies' rows get captions and no bar.
            {21, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100}, {"100 ", "20 "}, 50, 6, 100},
        };
        for (const auto &c : cases) {
            const QString label = QStringLiteral("%1 levels, %2 tallies").arg(c.levels).arg(c.tallies.size());
            ModeLevelCount = int16_t(c.levels);
            for (int l = 0; l <= LevelRowTop; ++l) {
                ModeLevelCodes[l] = QStringLiteral("L%1").arg(l);
                ModeLevelCutOffs[l] = int16_t(l * 4);
            }
            for (int l = 0; l <= ModeTallyTop; ++l)
                ModeLevelTallies[l * StudentStride + s] = c.tallies.value(l);
            ModeTallyTotals[s] = 100;
            const vb::PrintPage page = block(w, [&w] { w.EVIHC_Levels(); });
            const vb::PrintOp *topLabel = find(page, c.grid[0]);
            ASSERT_NE(topLabel, nullptr) << label.toStdString();
            // The top grid label is five bands up and the first one band up, whatever the scale.
            EXPECT_EQ(topLabel->y1, baseline - 5 * 461 - 100) << label.toStdString();
            EXPECT_EQ(find(page, c.grid[1])->y1, baseline - 461 - 100) << label.toStdString();

            const QStringList captions = textsAt(page, baseline, c.captionSize);
            // One caption per level from 0 to levels, plus the "Level:" head: 4 levels give 6.
            ASSERT_EQ(captions.size(), c.levels + 2) << label.toStdString();
            EXPECT_EQ(captions.value(1), "L0 (0)") << label.toStdString();
            EXPECT_EQ(captions.last(), QStringLiteral("L%1 (%2)").arg(c.levels).arg(c.levels * 4)) << label.toStdString();

            // Slot width: 8208 / 5 = 1642 for 4 levels, 8208 / 8 = 1026 for 7, 8208 / 12 = 684 for
            // 11; each bar's inset is measured from its slot start, x2 − step.
            const double step = std::nearbyint(8208.0 / (c.levels + 1));
            int barsExpected = 0;
            for (float t : c.tallies)
                barsExpected += t > 0 ? 1 : 0;
            const QList<const vb::PrintOp *> bars = ops(page, vb::PrintOp::Box);
            ASSERT_EQ(bars.size(), barsExpected) << label.toStdString();
            bool full = false;
            for (const vb::PrintOp *bar : bars) {
                const double start = bar->x2 - step;
                EXPECT_NEAR(bar->x1 - start, c.inset, 0.01) << label.toStdString();
                // A bar is full when its top lies the whole 2304 twips above the baseline.
                full = full || bar->y2 == baseline - 2304;
            }
            EXPECT_EQ(full, c.fullBarShare > 0) << label.toStdString();
        }

        // The smallest scale: tenths up to 1.
        ModeLevelCount = 4;
        for (int l = 0; l <= ModeTallyTop; ++l)
            ModeLevelTallies[l * StudentStride + s] = 0;
        ModeLevelTallies[s] = 0.8f;
        ModeLevelTallies[StudentStride + s] = 99.2f;
        ModeTallyTotals[s] = 10000;
        const vb::PrintPage small = block(w, [&w] { w.EVIHC_Levels(); });
        for (const char *t : {"0.2 ", "0.4 ", "0.6 ", "0.8 ", "1.0 "})
            EXPECT_NE(find(small, t), nullptr) << t;
    });
}

// ------------------------------------------------------------------ a whole Summary page

TEST_F(StudentReportSummaryBlocks, SummaryPageReachesThePdfPrinter)
{
    studentReport(Bell, [](frmEVI &w) {
        // The last printer in the list is chosen; the test reads its output back as a PDF file.
        vb::SetCurrentPrinter(vb::PrinterCount() - 1);
        choose(w, {4, 13, 15, 23, 9, 24, 16, 11}, {1, 4, 6, 7});
        // Page plan, order adjustment and column layout run before anything prints, then PrintY
        // starts at the top margin.
        w.PlanReportPages();
        w.eviHC_AdjOrder();
        w.LayOutReportColumns();
        w.ReportLayout.PrintY = w.ReportLayout.TopMargin;
        w.PrintReportHeading();
        w.PrintCategoryAnalysis();
        const int16_t belowAnalysis = w.ReportLayout.NextY;
        layOutIncompleteColumns(w);
        w.PrintIncompleteEntries();
        // The incomplete entries start 200 below where the analysis ended, the same gap as 1400 to
        // 1600 in the block tests.
        EXPECT_EQ(w.ReportLayout.PrintY, belowAnalysis + 200);
        w.evi_Graph_Setup();
        w.PrintTrendsGraph();
        w.EVIHC_Levels();
        EXPECT_LT(w.ReportLayout.NextY, 15840 - 720);
        // EndDoc closes the document so the flush writes a single PDF, whose extracted text is
        // searched for each block's marker text.
        vb::Printer().EndDoc();
        const QStringList files = vb::FlushPdfPrintouts(false);
        ASSERT_EQ(files.size(), 1);
        const QString text = printed_page::pdfText(files.first());
        for (const char *t : {"CATEGORY ANALYSIS", "INCOMPLETE ENTRIES", "TRENDS", "MODAL", "Unit 1 Test", "Quiz",
                              "Class Average", "R (0)"})
            EXPECT_TRUE(text.contains(QString::fromLatin1(t))) << t;
    });
}
