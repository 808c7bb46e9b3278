// The class report's entries table with its descriptions and its category analysis with the
// category summary, each drawn under the page heading: on the fixture class QZEV06 (Science, all
// terms and categories; see fixtures/QZEV06.md for the hand-worked results), and on tables set in
// memory where a case needs other weights, methods or a larger class.
#include "evc_fixture.h"
#include "printed_page.h"

#include "core/calc/calc_results.h"
#include "core/level_tables.h"
#include "core/program_config.h"
#include "platform/printer.h"

#include <QImage>
#include <cmath>
#include <functional>

using namespace QZ07_98;

namespace {

using printed_page::find;
using printed_page::lineOf;

class EvcReportBlocks : public EvcPrintFixture {
protected:

    static vb::PrintPage entries(frmEVC &w, int16_t firstEntry, int16_t lastEntry, int16_t first = 1,
                                 int16_t last = 5)
    {
        return print(w, [&] { w.EVC_PrintEntriesPage(firstEntry, lastEntry, first, last); });
    }
    static vb::PrintPage descriptions(frmEVC &w, int16_t firstEntry, int16_t lastEntry)
    {
        return print(w, [&] { w.EVC_PrintEntryDescriptions(firstEntry, lastEntry); });
    }
    static vb::PrintPage categories(frmEVC &w, int16_t firstCategory, int16_t lastCategory, int16_t first = 1,
                                    int16_t last = 5)
    {
        return print(w, [&] { w.EVC_PrintCategoryAnalysisPage(firstCategory, lastCategory, first, last); });
    }
    static vb::PrintPage summary(frmEVC &w, int16_t firstCategory, int16_t lastCategory)
    {
        return print(w, [&] { w.EVC_PrintCategorySummary(firstCategory, lastCategory); });
    }

    static QList<const vb::PrintOp *> textsOf(const vb::PrintPage &page, double points, bool bold)
    {
        QList<const vb::PrintOp *> out;
        for (const vb::PrintOp *op : printed_page::texts(page))
            if (op->fontSize == points && op->bold == bold)
                out << op;
        return out;
    }

    // The text on the row of the list position `number`.
    static const vb::PrintOp *cellOf(const vb::PrintPage &page, const QString &number, const QString &text)
    {
        const vb::PrintOp *row = find(page, number);
        if (!row)
            return nullptr;
        for (const vb::PrintOp *op : printed_page::texts(page))
            if (op->text == text && std::abs(op->y1 - row->y1) < 45)
                return op;
        return nullptr;
    }
    static double heightAt(double points)
    {
        vb::PrinterDevice &p = vb::Printer();
        p.FontName = PrinterFontName;
        p.FontSize = points;
        p.FontBold = false;
        return p.TextHeight(QStringLiteral("M"));
    }

    // The fixture's selection: entries 1, 2, 3, 4, 6 and 7; categories Tests and Assign.
    static void expectFixtureSelection(frmEVC &w)
    {
        ASSERT_EQ(SelectedEntryCount, 6);
        ASSERT_EQ(EntryValid[5], 6);
        ASSERT_EQ(w.EvcCategoryCount, 2);
        ASSERT_EQ(CategoryNames[w.EvcCategoryList[1]], "Tests");
        ASSERT_EQ(CategoryNames[w.EvcCategoryList[2]], "Assign");
    }
};

} // namespace

// ------------------------------------------------------------------ the entries table

TEST_F(EvcReportBlocks, EntriesInEachFormat)
{
    report([](frmEVC &w) {
        expectFixtureSelection(w);
        w.IncludeOverall = 1;
        ClassReportIdentify = 0;
        struct Case {
            const char *title;
            int16_t marks, overall;
            bool modeAsPercent;
            const char *label;
            QStringList abernathy, bell;
        };
        const QStringList dashes(6, QStringLiteral("-----  "));
        const Case cases[] = {
            {"percent", 0, 0, false, "(Percent)",
             {"1. ", "93.2  ", "90.0", "90.0", "80.0", "75.0", "100.0", "80.0"},
             {"2. ", "32.0  ", "Zero!", "50.0", "50.0", "50.0", "-----  ", "Zero!"}},
            {"actual mark", 1, 0, false, "(Actual Mark)",
             {"1. ", "93.2  ", "45   ", "18   ", "8   ", "30   ", "10   ", "16   "},
             {"2. ", "32.0  ", "Zero!", "10   ", "5   ", "20   ", "-----  ", "Zero!"}},
            {"grade", 2, 1, false, "(ABC)",
             {"1. ", "A+", "A+", "A+", "A-", "B", "A+", "A-"},
             {"2. ", "F", "Zero!", "D-", "D-", "D-", "-----  ", "Zero!"}},
            {"mode level", 3, 2, false, "(Mode Level)",
             {"1. ", "4", "4", "4", "4", "3", "4", "4"},
             {"2. ", "1", "Zero!", "1", "1", "1", "-----  ", "Zero!"}},
            {"mode level as percent", 3, 2, true, "(Mode Level %)",
             {"1. ", "90.0  ", "90.0", "90.0", "90.0", "75.0", "90.0", "90.0"},
             {"2. ", "55.0  ", "Zero!", "55.0", "55.0", "55.0", "-----  ", "Zero!"}},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.title);
            MarkShowMode = c.marks;
            w.EvcResultFormat = c.overall;
            w.chkModePercent->SetValue(c.modeAsPercent ? 1 : 0);
            const vb::PrintPage page = entries(w, 1, 6);
            EXPECT_EQ(cells(page, QStringLiteral("1. ")), c.abernathy);
            EXPECT_EQ(cells(page, QStringLiteral("2. ")), c.bell);
            EXPECT_EQ(cells(page, QStringLiteral("4. ")), QStringList({"4. ", "Voidl "}) + dashes);
            const vb::PrintOp *label = find(page, QString::fromUtf8(c.label));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->fontSize, 8);
            EXPECT_NEAR(label->x2, 12240 - 504, 0.01);
            EXPECT_EQ(label->y1, w.BlockTop + 40);

            // Numbers end at the column's right edge, codes are centred in the column.
            const vb::PrintOp *cell = cellOf(page, QStringLiteral("1. "), c.abernathy[5]);
            ASSERT_NE(cell, nullptr);
            const double w4 = w.ColumnRight[4] - w.ColumnLeft[4];
            if (c.marks <= 1)
                EXPECT_NEAR(cell->x2, w.ColumnRight[4], 0.01);
            else
                EXPECT_NEAR(cell->x1 + (cell->x2 - cell->x1) / 2, w.ColumnLeft[4] + w4 / 2, 0.01);
            // The overall: a bold number ending at the name column's edge, or a centred code.
            const vb::PrintOp *overall = cellOf(page, QStringLiteral("2. "), c.bell[1]);
            ASSERT_NE(overall, nullptr);
            EXPECT_TRUE(overall->bold);
            if (c.overall == 0)
                EXPECT_NEAR(overall->x2, 4032, 0.01);
            const vb::PrintOp *voidl = find(page, QStringLiteral("Voidl "));
            EXPECT_NEAR(voidl->x2, 4032, 0.01);
            EXPECT_NE(find(page, QStringLiteral("Overall")), nullptr);
        }
        w.chkModePercent->SetValue(0);
    });
}

TEST_F(EvcReportBlocks, EntryHeadingsAndWholeAndHalfRawMarks)
{
    report([](frmEVC &w) {
        w.IncludeOverall = 1;
        MarkShowMode = 1;
        w.EvcResultFormat = 0;
        RawMarks[7 * StudentStride + 1] = 15.5f; // Abernathy-Quinn's quiz
        const vb::PrintPage page = entries(w, 1, 6);
        // The entry numbers of the mark set at 12 point over the out-of, in bold.
        const vb::PrintOp *six = find(page, QStringLiteral("7"));
        ASSERT_NE(six, nullptr);
        EXPECT_EQ(six->fontSize, 12);
        EXPECT_TRUE(six->bold);
        EXPECT_EQ(six->y1, w.PrintColumns[1] - 20);
        for (const char *t : {"x/50", "x/20", "x/10", "x/40"}) {
            const vb::PrintOp *op = find(page, QString::fromUtf8(t));
            ASSERT_NE(op, nullptr) << t;
            EXPECT_EQ(op->fontSize, 10);
            EXPECT_EQ(op->y1, w.PrintColumns[2]);
        }
        // 15 keeps three spaces where 15.5 has its point and digit: the digits line up.
        const vb::PrintOp *half = find(page, QStringLiteral("15.5"));
        const vb::PrintOp *whole = find(page, QStringLiteral("15   "));
        ASSERT_NE(half, nullptr);
        ASSERT_NE(whole, nullptr);
        EXPECT_NEAR(half->x2, w.ColumnRight[6], 0.01);
        EXPECT_NEAR(whole->x2, w.ColumnRight[6], 0.01);
        EXPECT_NEAR(half->x1 + widthAt(QStringLiteral("15"), 10), whole->x1 + widthAt(QStringLiteral("15"), 10), 1);
        // Other formats print the number alone, one row lower.
        MarkShowMode = 0;
        const vb::PrintPage percent = entries(w, 1, 6);
        EXPECT_EQ(find(percent, QStringLiteral("7"))->y1, w.PrintColumns[2]);
        EXPECT_EQ(find(percent, QStringLiteral("x/20")), nullptr);
    });
}

TEST_F(EvcReportBlocks, EntryColumnsShareTheDataAreaUpTo600Apart)
{
    report([](frmEVC &w) {
        w.IncludeOverall = 1;
        MarkShowMode = 0;
        // Ten and thirty positions of the selection, from the fixture's entries.
        for (int k = 1; k <= 30; ++k)
            EntryValid[k] = int16_t(k <= 6 ? EntryValid[k] : EntryValid[(k - 1) % 6 + 1]);
        const double w10 = std::nearbyint(widthAt(QStringLiteral("888.8"), 10));
        entries(w, 1, 10);
        ASSERT_EQ(w.DataAreaWidth, 7488);
        EXPECT_EQ(w.ColumnGap, int(std::floor((7488 - 10 * w10) / 10 - 1)));
        EXPECT_EQ(w.ColumnLeft[10], 4176 + 9 * (w10 + w.ColumnGap));
        EXPECT_EQ(w.ColumnRight[10], w.ColumnLeft[10] + w10);
        entries(w, 2, 4);
        EXPECT_EQ(w.ColumnGap, 600);
        // More entries than the column tables hold: the first 25 print, nothing is written past.
        const vb::PrintPage wide = entries(w, 1, 30);
        int numbers = 0;
        for (const vb::PrintOp *op : textsOf(wide, 12, true))
            numbers += op->y1 == w.PrintColumns[2] ? 1 : 0;
        EXPECT_EQ(numbers, 25);
        EXPECT_EQ(w.ColumnGap, int(std::floor((7488 - 25 * w10) / 25 - 1)));
        EXPECT_EQ(cells(wide, QStringLiteral("4. ")).size(), 2 + 25);
        // An empty group prints nothing and moves past the heading band.
        const vb::PrintPage empty = entries(w, 3, 2);
        EXPECT_EQ(find(empty, QStringLiteral("ENTRIES")), nullptr);
        EXPECT_EQ(w.PrintY, w.PrintColumns[3]);
    });
}

TEST_F(EvcReportBlocks, EntryRowsRulesNoteAndFrame)
{
    report([](frmEVC &w) {
        makeClass(12);
        StudentMembership[CurrentMarkSet * StudentStride + 7] = 0; // position 7 left the mark set
        w.IncludeOverall = 0;
        MarkShowMode = 0;
        w.EvcResultFormat = 0;
        const double h = std::nearbyint(heightAt(10));
        for (int16_t last : {int16_t(12), int16_t(10)}) {
            SCOPED_TRACE(last);
            const vb::PrintPage page = entries(w, 1, 6, 1, last);
            // Thin rules after positions 5 and 10 but not after the list's last; each 5 twips
            // above the next row.
            const QList<double> thin = rules(page, 1);
            ASSERT_EQ(thin.size(), 2);
            EXPECT_NEAR(find(page, QStringLiteral("6. "))->y1, thin[0] + 5, 0.01);
            // The non-member takes no row and no number.
            EXPECT_EQ(find(page, QStringLiteral("7. ")), nullptr);
            EXPECT_NEAR(find(page, QStringLiteral("8. "))->y1, find(page, QStringLiteral("6. "))->y1 + h, 0.01);
            const QList<double> thick = rules(page, ThickLineWidth);
            EXPECT_EQ(thick.count(double(w.PrintY)), last == 12 ? 2 : 1);
            if (last == 10)
                EXPECT_EQ(thin[1], w.PrintY);

            // The note under the last row (5 lower after a thin rule), ending at the right margin;
            // at 8 points it would reach the name column's divider, so it prints smaller, clear
            // of it.
            const vb::PrintOp *note = find(page, QStringLiteral("NOTE: 'Voidel' (---) entries are NOT included in mark "
                                                                "calculations - CALCULATION METHOD: ") +
                                                     CalcMethodCaption);
            ASSERT_NE(note, nullptr);
            EXPECT_LT(note->fontSize, 8);
            EXPECT_GT(note->x1, 4032 + 20);
            EXPECT_NEAR(note->x2, 12240 - 504, 0.01);
            // It starts right under the closing rule, clear of its ink.
            EXPECT_GT(note->y1, w.PrintY + ThickLineWidth * vb::TwipsPerDevicePixel / 2);
            EXPECT_LT(note->y1, w.PrintY + 20);
            // The frame ends at the bottom rule; the name-column divider runs on through the note.
            EXPECT_EQ(verticalEnd(page, 432), w.PrintY);
            EXPECT_EQ(verticalEnd(page, 12240 - 432), w.PrintY);
            EXPECT_NEAR(verticalEnd(page, 4032), note->y2, 1);
            EXPECT_GT(verticalEnd(page, 4032), w.PrintY);
            EXPECT_TRUE(rules(page, ThickLineWidth).contains(double(w.BlockTop)));
            EXPECT_TRUE(rules(page, ThickLineWidth).contains(double(w.PrintColumns[3])));
            // Without the overall there is neither its heading nor its cells.
            EXPECT_EQ(find(page, QStringLiteral("Overall")), nullptr);
            EXPECT_EQ(cells(page, QStringLiteral("1. ")).size(), 1 + 6);
        }
    });
}

// A real name that does not fit becomes "Last, F." and shrinks; a code name stays whole: the
// same rule on the entries and the category tables. A shortened name that would still reach the
// room of the overall average at the name column's end shrinks on, down to 6 points.
TEST_F(EvcReportBlocks, NamesFitTheNameColumnOnBothTables)
{
    report([](frmEVC &w) {
        // The rule: the name and the row number's room fit when the width of "Voidel" stays free.
        auto fits = [](const QString &name, double size) {
            return 3600 - widthAt(QStringLiteral("Voidel"), size) > widthAt(QStringLiteral("88.   ") + name, size);
        };
        struct Case {
            int16_t student;
            const char *position, *lastName, *printed;
            double size;
        };
        const Case cases[] = {
            {3, "3. ", "Chen", "Chen, Lily", 10},
            {1, "1. ", "Abernathy-Quinn-Worthington", "Abernathy-Quinn-Worthington, I.", 9},
            // Too long even shortened at 8 point: printed so all the same.
            {2, "5. ", "FITZGERALD-MOSS-WOLFENBUTTEL", "FITZGERALD-MOSS-WOLFENBUTTEL, K.", 8},
        };
        for (const Case &c : cases) {
            StudentLastNames[c.student] = QString::fromUtf8(c.lastName);
            ASSERT_EQ(fits(QString::fromUtf8(c.printed), c.size), c.size > 8) << c.printed;
            if (c.size < 10)
                ASSERT_FALSE(fits(QString::fromUtf8(c.printed), c.size + 1)) << c.printed;
        }
        StudentCodeNames[2] = QStringLiteral("OTTER-OF-THE-VERY-LONG-RIVER-BANK");
        const std::function<vb::PrintPage()> tables[] = {[&] { return entries(w, 1, 6); },
                                                         [&] { return categories(w, 1, 2); }};
        for (const auto &table : tables) {
            ClassReportIdentify = 0;
            const vb::PrintPage page = table();
            for (const Case &c : cases) {
                SCOPED_TRACE(c.printed);
                const vb::PrintOp *name = find(page, QString::fromUtf8(c.printed));
                ASSERT_NE(name, nullptr);
                const double averageRoom = 4032 - widthAt(QStringLiteral("Voidel"), 10) - 20;
                if (c.size == 10) {
                    EXPECT_EQ(name->fontSize, c.size);
                } else {
                    EXPECT_LE(name->fontSize, c.size);
                    EXPECT_TRUE(name->fontSize == 6 || name->x2 <= averageRoom + 0.5) << name->x2;
                    // The largest size at which it ends in time.
                    EXPECT_TRUE(name->fontSize == c.size ||
                                name->x1 + widthAt(name->text, name->fontSize + 1) > averageRoom);
                }
                EXPECT_NEAR(name->y1 - find(page, QString::fromUtf8(c.position))->y1, 200 - 20 * name->fontSize, 0.01);
            }
            // Code names are never shortened: one too wide for the name column shrinks to end
            // before the room kept for the average, cut with "..." at 6 points.
            ClassReportIdentify = 1;
            const vb::PrintPage coded = table();
            const vb::PrintOp *code = nullptr;
            for (const vb::PrintOp &op : coded)
                if (op.kind == vb::PrintOp::Text && op.source == StudentCodeNames[2])
                    code = &op;
            ASSERT_NE(code, nullptr);
            EXPECT_LT(code->fontSize, 10);
            EXPECT_LE(code->x2, 4032 - widthAt(QStringLiteral("Voidel"), 10) - 20 + 0.5);
            EXPECT_TRUE(code->text == StudentCodeNames[2] || code->fontSize == 6) << code->text.toStdString();
        }
        ClassReportIdentify = 0;
    });
}

// ------------------------------------------------------------------ the entry descriptions

TEST_F(EvcReportBlocks, DescriptionsByMethodAndWeighting)
{
    report([](frmEVC &w) {
        // Three entries: weights 10, 30 and 0 (entry weighting), categories set per case.
        for (int k = 1; k <= 3; ++k)
            EntryValid[k] = int16_t(k);
        EntryWeights[1] = 10;
        EntryWeights[2] = 30;
        EntryWeights[3] = 0;
        TotalEntryWeight = 40;
        struct Case {
            const char *title;
            int16_t method, weighting, format;
            int16_t categories[3]; // EntryCategoryIndex of entries 1 to 3 (3 is BONUS)
            QStringList line1, line2;   // the first two lines of headings
            int gaps;
            const char *gapSample;
            QStringList tails[3];       // each row from the class average on
        };
        const Case cases[] = {
            {"average, entry", 0, 0, 0, {1, 2, 2}, {"Class", "Weight"},
             {"Date", "Term", "Category", "Average", "Weight", "Factor"}, 5, "AverageWeightWeight",
             {{"60.0", "10", "25.0"}, {"70.0", "30", "75.0"}, {"73.3", "<0.1"}}},
            {"average, entry, bonus", 0, 0, 0, {1, 3, 2}, {"Class", "Weight"},
             {"Date", "Term", "Category", "Average", "Weight", "Factor"}, 5, "AverageWeightWeight",
             {{"60.0", "10", "25.0"}, {"70.0", "30", "n/a  "}, {"73.3", "<0.1"}}},
            {"average, category", 0, 1, 0, {1, 3, 2}, {"Class", "Weight"},
             {"Date", "Term", "Category", "Average", "Factor"}, 4, "AverageWeight",
             {{"60.0", "25.0"}, {"70.0", "n/a  "}, {"73.3", "<0.1"}}},
            {"median, equal, grade", 1, 2, 1, {1, 2, 2}, {"Class"},
             {"Date", "Term", "Category", "Average"}, 3, "Average",
             {{"C-"}, {"B-"}, {"B"}}},
            {"mode", 2, 0, 2, {1, 2, 2}, {"Class"},
             {"Date", "Term", "Category", "Average", "Weight"}, 4, "AverageWeight",
             {{"n/a", "10"}, {"n/a", "30"}, {"n/a"}}},
            {"blended mode", 3, 1, 0, {1, 2, 2}, {"Class", "Raw"},
             {"Date", "Term", "Category", "Average", "Weight"}, 4, "AverageWeight",
             {{"60.0", "10"}, {"70.0", "30"}, {"73.3"}}},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.title);
            CalcMethod = c.method;
            WeightingMethod = c.weighting;
            w.EvcResultFormat = c.format;
            for (int k = 0; k < 3; ++k)
                EntryCategoryIndex[k + 1] = c.categories[k];
            // Category weighting: entry 1 weighs 10 of its category's 20 (as 2 of 4), the category
            // 30 of the regular categories' 60 (the 70 of all less the fixture's BONUS 10).
            CategoryWeightTotals[1] = 20;
            CategoryWeights[1] = 30;
            CategoryWeightTotals[2] = 0;
            TotalCategoryWeight = 70;
            const vb::PrintPage page = descriptions(w, 1, 3);

            QStringList line1, line2;
            for (const vb::PrintOp *op : textsOf(page, 10, true)) {
                // The second line of headings a whole line under the first.
                if (op->y1 == w.PrintColumns[1] + 60)
                    line1 << op->text;
                else if (op->y1 == w.PrintColumns[1] + 60 + lineHeightAt(10, true))
                    line2 << op->text;
            }
            EXPECT_EQ(line1, c.line1);
            EXPECT_EQ(line2, c.line2);
            EXPECT_EQ(w.ColumnGap,
                      int(std::floor((7488 - widthAt(QStringLiteral("DateMM MMMMCategory") + c.gapSample, 10, true)) /
                                     c.gaps)));
            for (int k = 0; k < 3; ++k) {
                const QStringList line = lineOf(page, QString::number(k + 1) + QStringLiteral(". ")).mid(5);
                QStringList shown = line;
                shown.removeAll(QString());
                EXPECT_EQ(shown, c.tails[k]) << "entry " << k + 1;
            }
        }
        // The title's two lines a whole line apart between the block's top rule and the rule
        // under the headings.
        const vb::PrintPage page = descriptions(w, 1, 3);
        const vb::PrintOp *title = find(page, QStringLiteral("ENTRY DESCRIPTIONS"));
        const vb::PrintOp *second = find(page, QStringLiteral("and ANALYSIS"));
        ASSERT_TRUE(title && second);
        EXPECT_EQ(title->fontSize, 12);
        EXPECT_GT(title->y1, w.BlockTop + ThickLineWidth * vb::TwipsPerDevicePixel / 2);
        EXPECT_GE(second->y1, title->y2);
        EXPECT_LE(second->y2, w.PrintColumns[3]);
    });
}

TEST_F(EvcReportBlocks, TheFixturesEntriesDescribed)
{
    report([](frmEVC &w) {
        expectFixtureSelection(w);
        w.EvcResultFormat = 0;
        // Category weighting: each entry's share of its category's weight times the category's
        // share of the 100 of the regular categories (BONUS's 10 adds beyond them); the bonus
        // entry itself has none.
        const QStringList expected[] = {
            {"1. ", "Unit 1 Test", "Sep. 8", "T1", "Tests", "60.0", "24.0"},
            {"2. ", "Lab 1", "Sep. 12", "t1 ", "Assign", "70.0", "20.0"},
            {"3. ", "Lab 2", "Sep. 19", "T1", "Assign", "73.3", "20.0"},
            {"4. ", "Unit 2 Test", "Sep. 27", "T2", "Tests", "70.0", "24.0"},
            {"6. ", "Science Fair", "Oct. 5", "T4", "BONUS", "75.0", "n/a  "},
            {"7. ", "Quiz", "Oct. 11", "T2", "Tests", "61.3", "12.0"},
        };
        const vb::PrintPage page = descriptions(w, 1, 6);
        for (const QStringList &row : expected)
            EXPECT_EQ(lineOf(page, row[0]), row);
        EXPECT_EQ(w.PrintY, w.PrintColumns[3] + 40 + 6 * std::nearbyint(heightAt(10)));

        // A title too long at 8 point shrinks on (and is cut at 6), ending before the name
        // column's rule; a date that cannot be read prints nothing.
        EntryTitles[4] = QStringLiteral("The second unit test on forces, motion, energy and waves");
        EntryDates[7] = QStringLiteral("2006 13 45");
        const vb::PrintPage shrunk = descriptions(w, 1, 6);
        const vb::PrintOp *title = nullptr;
        for (const vb::PrintOp &op : shrunk)
            if (op.kind == vb::PrintOp::Text && op.source == EntryTitles[4])
                title = &op;
        ASSERT_NE(title, nullptr);
        EXPECT_LT(title->fontSize, 8);
        EXPECT_TRUE(title->text == EntryTitles[4] || (title->fontSize == 6 && title->text.endsWith(QStringLiteral("..."))))
            << title->text.toStdString();
        EXPECT_LE(title->x2, 4032 - 20 + 0.5);
        QStringList quiz = lineOf(shrunk, QStringLiteral("7. "));
        quiz.removeAll(QString());
        EXPECT_EQ(quiz.mid(1, 2), QStringList({"Quiz", "T2"}));
    });
}

// ------------------------------------------------------------------ the category analysis

TEST_F(EvcReportBlocks, CategoryAnalysisCells)
{
    report([](frmEVC &w) {
        expectFixtureSelection(w);
        w.IncludeOverall = 1;
        struct Case {
            const char *title;
            int16_t format;
            bool roundOff, modeAsPercent;
            const char *label;
            QStringList abernathy, bell, diaz;
        };
        const Case cases[] = {
            {"percent", 0, false, false, "(Percent)",
             {"1. ", "93.2", "82.0", "85.0"}, {"2. ", "32.0", "20.0", "50.0"}, {"4. ", "Voidel", "-----  ", "-----  "}},
            {"round off", 0, true, false, "(Percent)",
             {"1. ", "93  ", "82  ", "85  "}, {"2. ", "32  ", "20  ", "50  "}, {"4. ", "Voidel", "-----  ", "-----  "}},
            {"grade", 1, false, false, "(ABC)",
             {"1. ", "A+", "A-", "A"}, {"2. ", "F", "F", "D-"}, {"4. ", "Voidel", "-----  ", "-----  "}},
            {"mode as percent", 2, false, true, "(Mode %)",
             {"1. ", "90.0", "90.0", "90.0"}, {"2. ", "55.0"}, {"4. ", "Voidel", "-----  ", "-----  "}},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.title);
            if ((RoundOff == 1) != c.roundOff)
                ui::Click(w.chkEVCRoff);
            w.chkModePercent->SetValue(c.modeAsPercent ? 1 : 0);
            w.EvcResultFormat = c.format;
            const vb::PrintPage page = categories(w, 1, 2);
            EXPECT_EQ(cells(page, QStringLiteral("1. ")), c.abernathy);
            EXPECT_EQ(cells(page, QStringLiteral("2. ")).mid(0, c.bell.size()), c.bell);
            EXPECT_EQ(cells(page, QStringLiteral("4. ")), c.diaz);
            EXPECT_NE(find(page, QString::fromUtf8(c.label)), nullptr);
            EXPECT_NE(find(page, c.format == 2 ? QStringLiteral("Mode") : QStringLiteral("Overall")), nullptr);
            for (const char *t : {"CATEGORY ANALYSIS", "Tests", "Assign"})
                EXPECT_NE(find(page, QString::fromUtf8(t)), nullptr) << t;

            // Percents end where the sample would end, centred in the overall column; other
            // texts are centred in it.
            const double ow = widthAt(QStringLiteral(" Voidel "), 10, true);
            const vb::PrintOp *overall = find(page, c.abernathy[1]);
            ASSERT_NE(overall, nullptr);
            EXPECT_TRUE(overall->bold);
            if (c.format == 0) {
                const double sample = widthAt(c.roundOff ? QStringLiteral(" 888") : QStringLiteral("888.8"), 10, true);
                EXPECT_NEAR(overall->x2, 4032 - ow + (ow - sample) / 2 + sample, 0.01);
                EXPECT_NEAR(find(page, c.abernathy[2])->x2, w.ColumnRight[1], 0.01);
            } else {
                EXPECT_NEAR((overall->x1 + overall->x2) / 2, 4032 - ow / 2, 0.01);
            }
            const vb::PrintOp *voidel = find(page, QStringLiteral("Voidel"));
            EXPECT_NEAR((voidel->x1 + voidel->x2) / 2, 4032 - ow / 2, 0.01);
        }
        if (RoundOff == 1)
            ui::Click(w.chkEVCRoff);
        w.chkModePercent->SetValue(0);
        w.EvcResultFormat = 0;

        // A category made of Zero! marks only, and a result of zero overall.
        StudentResults[w.EvcCategoryList[1] * StudentStride + 5] = ZeroResult;
        StudentResults[5] = ZeroResult;
        const vb::PrintPage zero = categories(w, 1, 2);
        EXPECT_EQ(cells(zero, QStringLiteral("2. ")), QStringList({"2. ", "Zero!", "Zero!  ", "50.0"}));
        EXPECT_NEAR(find(zero, QStringLiteral("Zero!  "))->x2, w.ColumnRight[1], 0.01);

        // The note names the plural category word and the method; Mode names the mode method.
        const vb::PrintOp *note = find(zero, QStringLiteral("NOTE: 'Voidel' (---) categories are NOT included in "
                                                            "calculations - CALCULATION METHOD: ") +
                                                 CalcMethodCaption);
        ASSERT_NE(note, nullptr);
        EXPECT_NEAR(note->x2, 12240 - 504, 0.01);
        EXPECT_EQ(verticalEnd(zero, 432), w.PrintY);
        EXPECT_NEAR(verticalEnd(zero, 4032), note->y2, 1);
        CategoryWord = 1;
        w.EvcResultFormat = 2;
        const vb::PrintPage strands = categories(w, 1, 2);
        EXPECT_NE(find(strands, QStringLiteral("STRAND ANALYSIS")), nullptr);
        EXPECT_NE(find(strands, QStringLiteral("NOTE: 'Voidel' (---) strands are NOT included in calculations - "
                                               "CALCULATION METHOD: ") +
                                    ModeMethodCaption),
                  nullptr);
        CategoryWord = 0;
        w.EvcResultFormat = 0;
    });
}

TEST_F(EvcReportBlocks, CategoryColumnsAndHeadingSizes)
{
    report([](frmEVC &w) {
        // Eight categories listed: headings at 8 point, and on a letter page the columns lie
        // closer together than their width.
        CategoryCount = 8;
        for (int k = 1; k <= 8; ++k) {
            CategoryNames[k] = QStringLiteral("Cat%1").arg(k);
            w.EvcCategoryList[k] = int16_t(k);
        }
        w.EvcCategoryCount = 8;
        const double m8 = std::nearbyint(widthAt(QStringLiteral("MMMMMMMM"), 10));
        for (int16_t n : {int16_t(8), int16_t(7), int16_t(2)}) {
            SCOPED_TRACE(n);
            const vb::PrintPage page = categories(w, 1, n);
            const vb::PrintOp *heading = find(page, QStringLiteral("Cat1"));
            ASSERT_NE(heading, nullptr);
            EXPECT_EQ(heading->fontSize, n >= 8 ? 8 : 10);
            EXPECT_EQ(heading->y1, w.PrintColumns[2]);
            const int gap = std::min(600, int(std::floor((7488 - n * m8) / n - 1)));
            EXPECT_EQ(w.ColumnGap, gap);
            EXPECT_EQ(w.ColumnLeft[n], 4176 + (n - 1) * (m8 + gap));
            if (n == 8)
                EXPECT_LT(gap, 0);
        }
        // An empty range prints nothing and moves down to the heading's bottom.
        const vb::PrintPage empty = categories(w, 2, 1);
        EXPECT_EQ(find(empty, QStringLiteral("CATEGORY ANALYSIS")), nullptr);
        EXPECT_EQ(w.PrintY, w.PrintColumns[3]);
    });
}

TEST_F(EvcReportBlocks, CategoryRowsContinueOnTheSecondBlockOfStudents)
{
    report([](frmEVC &w) {
        makeClass(55);
        for (int s = 1; s <= 55; ++s) {
            CategoryClassMeans[w.EvcCategoryList[1] * StudentStride + s] = 60;
            StudentResults[w.EvcCategoryList[1] * StudentStride + s] = 70;
        }
        w.IncludeOverall = 1;
        const vb::PrintPage page = categories(w, 1, 2, 51, 55);
        const QStringList row = cells(page, QStringLiteral("51. "));
        ASSERT_EQ(row.size(), 4);
        EXPECT_EQ(row.mid(2), QStringList({"70.0", "-----  "}));
        EXPECT_NE(find(page, QStringLiteral("52. ")), nullptr);
        EXPECT_EQ(find(page, QStringLiteral("50. ")), nullptr);
        // The list's last student closes with a thick rule; no fifth position falls before it.
        EXPECT_EQ(rules(page, ThickLineWidth).count(double(w.PrintY)), 2);
        EXPECT_TRUE(rules(page, 1).isEmpty());
    });
}

// ------------------------------------------------------------------ the category summary

TEST_F(EvcReportBlocks, CategorySummaryColumnsAndShares)
{
    report([](frmEVC &w) {
        expectFixtureSelection(w);
        const int16_t tests = w.EvcCategoryList[1], assign = w.EvcCategoryList[2];
        w.EvcResultFormat = 0;
        // The fixture as calculated: category weighting, Tests 60 and Assign 40 of the 100 of the
        // regular categories, as the student reports show them, and BONUS's 10 beside them on a
        // row after the last category.
        const vb::PrintPage fixture = summary(w, 1, 2);
        EXPECT_EQ(lineOf(fixture, QStringLiteral("Tests")), QStringList({"Tests", "3", "64.3", "60.0"}));
        EXPECT_EQ(lineOf(fixture, QStringLiteral("Assign")), QStringList({"Assign", "2", "70.0", "40.0"}));
        EXPECT_EQ(lineOf(fixture, QStringLiteral("BONUS")), QStringList({"BONUS", "1", "75.0", "10.0"}));
        EXPECT_GT(find(fixture, QStringLiteral("BONUS"))->y1, find(fixture, QStringLiteral("Assign"))->y1);
        // A page that does not hold the last category has no BONUS row.
        EXPECT_EQ(find(summary(w, 1, 1), QStringLiteral("BONUS")), nullptr);
        for (const char *t : {"CATEGORY ANALYSIS", "OVERALL", "Number", "of Entries", "Class", "Average", "Percent",
                              "of SCI"})
            EXPECT_NE(find(fixture, QString::fromUtf8(t)), nullptr) << t;

        struct Case {
            const char *title;
            int16_t method, weighting, format;
            float testsWeight, assignWeight, totalEntry, totalCategory;
            int16_t entryTotal;
            QStringList tests, assign;
            int columns;
        };
        const Case cases[] = {
            {"median", 1, 0, 0, 5, 2, 7, 100, 5, {"Tests", "3", "64.3"}, {"Assign", "2", "70.0"}, 2},
            {"entry weighting", 0, 0, 0, 0.0035f, 0.8641f, 7, 100, 5,
             {"Tests", "3", "64.3", "0", "<0.1"}, {"Assign", "2", "70.0", "1", "12.3"}, 4},
            {"category weighting, grade", 0, 1, 1, 5, 2, 7, 110, 5,
             {"Tests", "3", "C", "60.0"}, {"Assign", "2", "B-", "40.0"}, 3},
            {"equal weighting", 4, 2, 0, 5, 2, 7, 100, 5,
             {"Tests", "3", "64.3", "60.0"}, {"Assign", "2", "70.0", "40.0"}, 3},
            {"entry total 0", 0, 0, 0, 5, 2, 0, 100, 5,
             {"Tests", "3", "64.3", "5", "n/a"}, {"Assign", "2", "70.0", "2", "n/a"}, 4},
            {"only BONUS weighs", 0, 1, 0, 5, 2, 7, 10, 5,
             {"Tests", "3", "64.3", "n/a"}, {"Assign", "2", "70.0", "n/a"}, 3},
            {"no entries listed", 0, 2, 0, 5, 2, 7, 100, 0,
             {"Tests", "3", "64.3", "n/a"}, {"Assign", "2", "70.0", "n/a"}, 3},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.title);
            CalcMethod = c.method;
            WeightingMethod = c.weighting;
            w.EvcResultFormat = c.format;
            CategoryWeightTotals[tests] = c.testsWeight;
            CategoryWeightTotals[assign] = c.assignWeight;
            TotalEntryWeight = c.totalEntry;
            TotalCategoryWeight = c.totalCategory;
            w.EvcCategoryEntryTotal = c.entryTotal;
            const vb::PrintPage page = summary(w, 1, 2);
            EXPECT_EQ(lineOf(page, QStringLiteral("Tests")), c.tests);
            EXPECT_EQ(lineOf(page, QStringLiteral("Assign")), c.assign);
            EXPECT_EQ(w.ColumnLeft[c.columns + 1], 0);
            EXPECT_NE(w.ColumnLeft[c.columns], 0);
        }

        // Median: two columns, the gap capped at 1200.
        CalcMethod = 1;
        const vb::PrintPage median = summary(w, 1, 2);
        EXPECT_EQ(w.ColumnGap, 1200);
        EXPECT_NE(find(median, QStringLiteral("Median")), nullptr);
        EXPECT_EQ(find(median, QStringLiteral("Percent")), nullptr);

        // Entry weighting: the total's heading at 8 point, 20 twips below the other second lines.
        CalcMethod = 0;
        WeightingMethod = 0;
        TotalEntryWeight = 7;
        const vb::PrintPage entry = summary(w, 1, 2);
        const vb::PrintOp *total = find(entry, QStringLiteral("(Total: 7)"));
        const vb::PrintOp *entriesHeading = find(entry, QStringLiteral("of Entries"));
        ASSERT_NE(total, nullptr);
        EXPECT_EQ(total->fontSize, 8);
        EXPECT_EQ(total->y1, entriesHeading->y1 + 20);
        const double headings = widthAt(QStringLiteral("of Entries"), 10, true) +
                                widthAt(QStringLiteral("Average"), 10, true) + widthAt(QStringLiteral("Weight"), 10, true) +
                                widthAt(QStringLiteral("Percent"), 10, true);
        EXPECT_EQ(w.ColumnGap, std::min(1200, int(std::floor((7488 - headings) / 3))));
        // Right-aligned numbers end where the column's sample would end, centred under the heading.
        const double sample = widthAt(QStringLiteral("88.8"), 10, true);
        const double heading = widthAt(QStringLiteral("Percent"), 10, true);
        EXPECT_EQ(w.ColumnRight[4], std::nearbyint(w.ColumnLeft[4] + std::floor((heading - sample) / 2) + sample));
        // Tests, Assign and the BONUS row.
        EXPECT_EQ(w.PrintY, w.PrintColumns[3] + 40 + 3 * std::nearbyint(heightAt(10)));
        EXPECT_EQ(verticalEnd(entry, 4032), w.PrintY);
    });
}

// ------------------------------------------------------------------ on paper

TEST_F(EvcReportBlocks, EachBlockOnThePdfPrinter)
{
    report([](frmEVC &w) {
        w.IncludeOverall = 1;
        MarkShowMode = 0;
        w.EvcResultFormat = 0;
        struct Case {
            const char *title;
            std::function<void()> block;
            QStringList texts;
        };
        int16_t one = 1, two = 2, six = 6, first = 1, last = 5;
        const Case cases[] = {
            {"entries", [&] { w.EVC_PrintEntriesPage(one, six, first, last); },
             {"ENTRIES", "Chen, Lily", "93.2", "Voidl", "NOTE: 'Voidel' (---) entries are NOT included"}},
            {"descriptions", [&] { w.EVC_PrintEntryDescriptions(one, six); },
             {"ENTRY DESCRIPTIONS", "and ANALYSIS", "Unit 1 Test", "24.0", "Factor"}},
            {"category analysis", [&] { w.EVC_PrintCategoryAnalysisPage(one, two, first, last); },
             {"CATEGORY ANALYSIS", "Bell, Noah", "82.0", "Voidel", "categories are NOT included"}},
            {"category summary", [&] { w.EVC_PrintCategorySummary(one, two); },
             {"OVERALL", "of Entries", "Assign", "64.3", "of SCI"}},
        };
        vb::SetCurrentPrinter(vb::PrinterCount() - 1);
        for (const Case &c : cases) {
            SCOPED_TRACE(c.title);
            printOn(w, c.block);
            const QStringList files = vb::FlushPdfPrintouts(false);
            ASSERT_EQ(files.size(), 1);
            const QString text = printed_page::pdfText(files[0]);
            for (const QString &t : c.texts)
                EXPECT_TRUE(text.contains(t)) << t.toStdString();
        }
        vb::SetCurrentPrinter(0);
    });
}
