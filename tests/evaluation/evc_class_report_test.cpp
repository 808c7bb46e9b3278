// The printed class report as "&Print" makes it: the page groups, the page heading with its page
// counters, the distribution with its rank list, and the whole print command on the recorder and
// the PDF printer. On the fixture class QZEV06 (Science, all terms and categories;
// fixtures/QZEV06.md has the hand-worked results) and on classes and entry lists made in memory.
#include "evc_fixture.h"
#include "evc_positions.h"

#include "app/frmSelectPrinter.h"
#include "evaluation/frmEVC_parts.h"
#include "core/adjusted_results.h"
#include "core/calc/calc_results.h"
#include "core/level_tables.h"
#include "core/page_footer.h"
#include "core/program_config.h"
#include "core/user_config.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/runtime.h"
#include "platform/vberror.h"

#include <QImage>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <functional>

using namespace QZ07_98;

namespace {

using printed_page::find;

// What the recorder holds, and whether a text is anywhere in a document.
const QList<vb::PrintedDoc> &docs() { return vb::PrinterRecorder::Docs(); }
bool holds(const vb::PrintedDoc &doc, const QString &text)
{
    for (const vb::PrintPage &page : doc.pages)
        if (find(page, text))
            return true;
    return false;
}

class EvcClassReport : public EvcPrintFixture {
protected:
    // The parts and the rank column exactly as given; last 10 and rank lowest off; students by
    // their real names.
    struct Parts {
        bool summary = false, entries = false, categories = false, modal = false, rank = false;
    };
    static void tick(frmEVC &w, Parts parts)
    {
        w.chkEVCHC_Summary->SetValue(parts.summary ? 1 : 0);
        w.chkEVCHC_MarkFile->SetValue(parts.entries ? 1 : 0);
        w.chkEVCHC_CatAnal->SetValue(parts.categories ? 1 : 0);
        w.chkEVCHC_Levels->SetValue(parts.modal ? 1 : 0);
        w.chkEVCHC_Rank->SetValue(parts.rank ? 1 : 0);
        w.chkEVCHC_Last10->SetValue(0);
        w.chkEVCHC_Low->SetValue(0);
        w.optEVCHCKid(0)->SetValue(true);
    }

    // Shows the Print view with the parts ticked and presses "&Print".
    static void printReport(frmEVC &w, Parts parts)
    {
        ui::Click(w.cmdEVC(5));
        tick(w, parts);
        w.EVC_CountPrintPages();
        vb::PrinterRecorder::Clear();
        ui::Click(w.cmdEVCHC_Print);
    }

    // `count` selected entries made in memory, each a copy of one of the fixture's six selected
    // entries (marks included) titled "Entry k" after its position k, numbered 100 + k.
    static void selectEntries(int count)
    {
        const int16_t fixture[] = {1, 2, 3, 4, 6, 7};
        for (int k = 1; k <= count; ++k) {
            const int from = fixture[(k - 1) % 6];
            const int e = 100 + k;
            EntryTitles[e] = QStringLiteral("Entry ") + QString::number(k);
            EntryDates[e] = EntryDates[from];
            EntryTerms[e] = EntryTerms[from];
            EntryCategories[e] = EntryCategories[from];
            EntryWeights[e] = EntryWeights[from];
            EntryOutOf[e] = EntryOutOf[from];
            EntryClassMeanPercents[e] = EntryClassMeanPercents[from];
            EntryCategoryIndex[e] = EntryCategoryIndex[from];
            for (int s = 1; s <= MaxStudents; ++s) {
                MarkPercents[e * StudentStride + s] = MarkPercents[from * StudentStride + s];
                RawMarks[e * StudentStride + s] = RawMarks[from * StudentStride + s];
            }
            EntryValid[k] = int16_t(e);
        }
        EntryCount = int16_t(100 + count);
        SelectedEntryCount = int16_t(count);
    }

    // The positions k of the "Entry k" titles a document describes, in print order.
    static QList<int> describedEntries(const vb::PrintedDoc &doc)
    {
        QList<int> out;
        for (const vb::PrintPage &page : doc.pages)
            for (const vb::PrintOp *op : printed_page::texts(page))
                if (op->text.startsWith(QStringLiteral("Entry ")))
                    out << op->text.mid(6).toInt();
        return out;
    }

    // The count printed after a distribution label on its row: the nearest number to its right.
    static QString countAfter(const vb::PrintPage &page, const QString &label)
    {
        const vb::PrintOp *at = find(page, label);
        if (!at)
            return QStringLiteral("(no label)");
        const vb::PrintOp *best = nullptr;
        for (const vb::PrintOp *op : printed_page::texts(page))
            if (std::abs(op->y1 - at->y1) < 1 && op->x1 > at->x1 && !op->text.startsWith(u':') &&
                (!best || op->x1 < best->x1))
                best = op;
        return best ? best->text : QStringLiteral("(no count)");
    }

    static vb::PrintPage distribution(frmEVC &w)
    {
        return print(w, [&] { w.EVC_PrintDistribution(); });
    }

    // The texts of the rank list that end at a rank edge, column by column.
    static QList<QStringList> rankColumns(const frmEVC &w, const vb::PrintPage &page)
    {
        QList<QStringList> out(4);
        for (const vb::PrintOp *op : printed_page::texts(page))
            for (int k = 1; k <= 4; ++k)
                if (op->fontSize == 9 && std::abs(op->x2 - w.ColumnLeft[k]) < 0.5 && op->y1 > w.BlockTop)
                    out[k - 1] << op->text;
        return out;
    }
    // The rank list's names (the text after each rank, or an 8-point name), column by column,
    // top down.
    static QStringList rankNames(const frmEVC &w, const vb::PrintPage &page)
    {
        QList<const vb::PrintOp *> names;
        for (const vb::PrintOp *op : printed_page::texts(page)) {
            if (op->y1 <= w.BlockTop)
                continue;
            const bool afterRank = op->fontSize == 9 && op->text.startsWith(QStringLiteral(". ")) && op->text.size() > 2;
            const bool voidel = op->fontSize == 8 && op->text.endsWith(u' ') && op->text != QStringLiteral(". ");
            if (afterRank || voidel)
                names << op;
        }
        auto column = [](const vb::PrintOp *op) { return int(std::floor((op->x1 - 432) / 2808)); };
        std::stable_sort(names.begin(), names.end(), [&](auto *a, auto *b) {
            return column(a) != column(b) ? column(a) < column(b) : a->y1 < b->y1;
        });
        QStringList out;
        for (const vb::PrintOp *op : names)
            out << op->text;
        return out;
    }
};

} // namespace

// ------------------------------------------------------------------ page groups

TEST_F(EvcClassReport, GroupsShareTheEntriesAndCategoriesEvenly)
{
    using Groups = QList<QPair<int16_t, int16_t>>;
    struct Case {
        int count, perPage;
        Groups groups;
    };
    const Case cases[] = {
        {25, 10, {{1, 9}, {10, 18}, {19, 25}}},
        {30, 10, {{1, 10}, {11, 20}, {21, 30}}},
        {31, 10, {{1, 8}, {9, 16}, {17, 24}, {25, 31}}},
        {10, 10, {{1, 10}}},
        {6, 10, {{1, 6}}},
        {9, 8, {{1, 5}, {6, 9}}},
        {17, 8, {{1, 6}, {7, 12}, {13, 17}}},
        {0, 10, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(frmEVC::PrintGroups(c.count, c.perPage), c.groups) << c.count << " by " << c.perPage;
}

// ------------------------------------------------------------------ the page heading

TEST_F(EvcClassReport, HeadingTitleSizesShrinkToFit)
{
    report([](frmEVC &w) {
        ui::Click(w.cmdEVC(5));
        // A school name about 3700 twips wide at 12 point prints at the first size below 12 at
        // which it is narrower than the box's left part less its clearance from the rules (3480);
        // one far too wide goes down to 6 points and wraps there; one that just fills the column
        // at 12 points shrinks too, clear of the rules.
        QString school = QStringLiteral("Riverbend Collegiate Institute");
        while (widthAt(school, 12, true) < 3700)
            school += u'e';
        double fits = 11;
        while (fits > 6 && widthAt(school, fits, true) >= 3480)
            --fits;
        ASSERT_LT(widthAt(school, fits, true), 3480);
        QString filling = QStringLiteral("Riverbend Collegiate");
        while (widthAt(filling + u'e', 12, true) < 3600)
            filling += u'e';
        const QString tooWide = school.repeated(3);
        const struct {
            QString name;
            double size;
            int lines;
        } schools[] = {{school, fits, 1}, {tooWide, 6.0, 2}, {filling, 11.0, 1}};
        for (const auto &c : schools) {
            SchoolName = c.name;
            const vb::PrintPage page = print(w, [] {});
            const QList<const vb::PrintOp *> lines = printed_page::headingLines(page, c.name);
            ASSERT_EQ(lines.size(), c.lines) << c.name.toStdString();
            for (const vb::PrintOp *op : lines) {
                EXPECT_EQ(op->fontSize, c.size) << c.name.toStdString();
                EXPECT_TRUE(op->bold);
                EXPECT_GE(op->x1, 432 + 60);
                EXPECT_LE(op->x2, 4032 - 60);
            }
        }

        // The class heading stays inside the box's left part, clear of its rules at 432 and
        // 4032: a 36-character one shrinks, a longer one wraps; the box closes under it.
        SchoolName = QStringLiteral("Riverbend School");
        for (const QString &heading : {QStringLiteral("Grade 9 Mathematics & Co - Period 2"),
                                       QStringLiteral("Grade 10B - History and Civics & Law"),
                                       QStringLiteral("Grade 9 Mathematics & Computer Science with Applications - P2")}) {
            ClassHeading = heading;
            const vb::PrintPage page = print(w, [] {});
            const QList<const vb::PrintOp *> lines = printed_page::headingLines(page, heading);
            ASSERT_FALSE(lines.isEmpty()) << heading.toStdString();
            for (const vb::PrintOp *op : lines) {
                EXPECT_GE(op->x1, 432 + 60) << heading.toStdString();
                EXPECT_LE(op->x2, 4032 - 60) << heading.toStdString();
                EXPECT_LE(op->y2, w.PrintY);
            }
        }

        // The description prints at 16 point while it fits with "MM" after it, then 14, then 12;
        // too wide even at 12 for the box's left part less its clearance from the rules, it
        // shrinks on.
        QString at14 = QStringLiteral("Science");
        while (widthAt(at14 + QStringLiteral("MM"), 16, true) <= 3600)
            at14 += u'x';
        QString at12 = at14;
        while (widthAt(at12 + QStringLiteral("MM"), 14, true) <= 3600)
            at12 += u'x';
        const std::pair<QString, double> descriptions[] = {
            {QStringLiteral("Science"), 16}, {at14, 14}, {at12, 12}, {at12 + at12, 7}};
        for (const auto &[description, size] : descriptions) {
            CurrentSetDescription = description;
            const vb::PrintOp *op = find(print(w, [] {}), description);
            ASSERT_NE(op, nullptr);
            EXPECT_EQ(op->fontSize, size) << description.toStdString();
            EXPECT_GE(op->x1, 432 + 60);
            EXPECT_LE(op->x2, 4032 - 60);
        }

        // School, class and mark set each far too long, with blanks or without: they share the
        // box, which keeps the height it has for short ones, every piece inside its left part.
        CurrentSetDescription = QStringLiteral("Science");
        print(w, [] {});
        const int32_t usualBottom = w.PrintY;
        const QString words = QStringLiteral("WMWMWMW ").repeated(15).trimmed();
        const QString noBlanks = QStringLiteral("WM").repeated(60);
        for (const QString &text : {words, noBlanks}) {
            SchoolName = text + u'S';
            ClassHeading = text + u'C';
            CurrentSetDescription = text + u'D';
            const vb::PrintPage page = print(w, [] {});
            EXPECT_EQ(w.PrintY, usualBottom);
            for (const QString &whole : {SchoolName, ClassHeading, CurrentSetDescription}) {
                int pieces = 0;
                for (const vb::PrintOp *op : printed_page::texts(page)) {
                    if (op->source != whole)
                        continue;
                    ++pieces;
                    EXPECT_GE(op->x1, 432 + 60) << op->text.toStdString();
                    EXPECT_LE(op->x2, 4032 - 60) << op->text.toStdString();
                    EXPECT_GE(op->y1, 400) << op->text.toStdString();
                    EXPECT_LE(op->y2, w.PrintY - 40) << op->text.toStdString();
                }
                EXPECT_GT(pieces, 0) << whole.toStdString();
            }
        }
    });
}

TEST_F(EvcClassReport, HeadingTeacherLineAndClassFigures)
{
    report([](frmEVC &w) {
        ui::Click(w.cmdEVC(5));
        SetRoom.clear();
        SetDay.clear();
        SetPeriod.clear();
        const vb::PrintPage alone = print(w, [] {});
        const vb::PrintOp *teacher = find(alone, ClassTeacher);
        ASSERT_NE(teacher, nullptr);
        EXPECT_EQ(teacher->fontSize, 8);
        EXPECT_NEAR(teacher->x1 + widthAt(ClassTeacher + QStringLiteral("  "), 8, true), 12240 - 432, 0.01);
        SetRoom = QStringLiteral("214");
        EXPECT_NE(find(print(w, [] {}), ClassTeacher + QStringLiteral(" - Room: 214")), nullptr);
        SetRoom.clear();

        // "Class Avg/Med*" as read into IncludeClassAvgMedian decides, for formats 0 and 1; format 2
        // never shows them and clears the caller's flag.
        w.lblEVCAvg100Val->SetCaption(QStringLiteral("72.5%"));
        w.lblEVCMedianVal->SetCaption(QStringLiteral("78.0%"));
        struct Case {
            int box;
            int16_t format;
            const char *average, *median;
        };
        const Case cases[] = {
            {1, 0, "Average: 72.5%", "Median: 78.0%"},
            {1, 1, "Average: B-", "Median: B+"},
            {1, 2, nullptr, nullptr},
            {0, 0, nullptr, nullptr},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << "box " << c.box << " format " << c.format);
            w.chkEVCHC_Avg->SetValue(c.box);
            w.EVC_ReadPrintOptions();
            EXPECT_EQ(w.IncludeClassAvgMedian, c.box);
            vb::PrinterRecorder::Clear();
            int16_t flag = 1;
            w.EVC_PrintPageHeader(flag, c.format);
            vb::Printer().EndDoc();
            const vb::PrintPage &page = docs().constLast().pages[0];
            EXPECT_EQ(flag, c.format == 2 ? 0 : 1);
            EXPECT_NE(find(page, BlockHeading + QStringLiteral(": ") + SelectedTerm), nullptr);
            EXPECT_NE(find(page, evc::CategoryWordForm(0) + QStringLiteral(": ") + SelectedCategory), nullptr);
            for (const vb::PrintOp *op : printed_page::texts(page))
                if (!c.average)
                    EXPECT_FALSE(op->text.startsWith(QStringLiteral("Average:")) ||
                                 op->text.startsWith(QStringLiteral("Median:")));
            if (c.average) {
                const vb::PrintOp *average = find(page, QString::fromUtf8(c.average));
                const vb::PrintOp *median = find(page, QString::fromUtf8(c.median));
                ASSERT_NE(average, nullptr);
                ASSERT_NE(median, nullptr);
                EXPECT_EQ(average->y1, w.PrintColumns[1]);
                EXPECT_EQ(median->y1, w.PrintColumns[2]);
                EXPECT_NEAR(average->x1 + widthAt(QStringLiteral("Average:"), 12, true), w.ColumnMid[2], 0.5);
            }
        }
    });
}

TEST_F(EvcClassReport, HeadingDateAndPageCounters)
{
    report([](frmEVC &w) {
        ui::Click(w.cmdEVC(5));
        SelectedEntryCount = 14;
        struct Case {
            const char *title;
            int16_t pages, number, lastTen, view;
            const char *line; // under the date in 8 point; none: the date alone in 10 point
        };
        const Case cases[] = {
            {"one page", 1, 1, 0, 5, nullptr},
            {"page 2 of 3", 3, 2, 0, 5, "Page: 2 of 3"},
            {"last 10 of 14", 1, 1, 2, 5, "Last 10 of 14 entries"},
            {"last 10 still to print", 1, 1, 1, 5, nullptr},
            {"comparison", 1, 1, 0, 8, nullptr},
            {"seating, whatever the counters", 3, 2, 2, 4, nullptr},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.title);
            w.BlockPageCount = c.pages;
            w.BlockPageNumber = c.number;
            w.LastTenState = c.lastTen;
            w.EvcCurrentView = c.view;
            const vb::PrintPage page = print(w, [] {});
            const vb::PrintOp *date = find(page, FormattedDate);
            ASSERT_NE(date, nullptr);
            EXPECT_NEAR(date->x2, 12240 - 576, 0.01);
            EXPECT_TRUE(date->bold);
            if (!c.line) {
                EXPECT_EQ(date->fontSize, 10);
                EXPECT_EQ(date->y1, w.PrintColumns[2] + 40);
                for (const vb::PrintOp *op : printed_page::texts(page))
                    EXPECT_FALSE(op->text.startsWith(QStringLiteral("Page:")) ||
                                 op->text.startsWith(QStringLiteral("Last 10")));
                continue;
            }
            EXPECT_EQ(date->fontSize, 8);
            EXPECT_EQ(date->y1, w.PrintColumns[2] - 80);
            const vb::PrintOp *line = find(page, QString::fromUtf8(c.line));
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->fontSize, 8);
            EXPECT_EQ(line->y1, w.PrintColumns[2] + 100);
            EXPECT_NEAR(line->x2, 12240 - 576, 0.01);
        }
        w.EvcCurrentView = 5;
    });
}

// ------------------------------------------------------------------ the distribution

TEST_F(EvcClassReport, DistributionBandsInThePercentFormat)
{
    report([](frmEVC &w) {
        // The fixture: 32.0, 74.4, 81.6 and 93.2; Diaz has no result.
        const vb::PrintPage page = distribution(w);
        const vb::PrintOp *title = find(page, QStringLiteral("DISTRIBUTION"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->fontSize, 12);
        EXPECT_TRUE(title->bold);
        const QStringList expected = {"1", "0", "0", "0", "1", "1", "1", "0"};
        for (int i = 1; i <= 8; ++i) {
            EXPECT_EQ(countAfter(page, DistributionLabels[i]), expected[i - 1]) << DistributionLabels[i].toStdString();
            const vb::PrintOp *label = find(page, DistributionLabels[i]);
            ASSERT_NE(label, nullptr);
            const int column = (i - 1) / 2 + 1;
            EXPECT_NEAR(label->x2, w.ColumnMid[column], 0.01);
            EXPECT_EQ(label->y1, w.PrintColumns[(i - 1) % 2]);
            EXPECT_FALSE(label->bold);
        }
        EXPECT_EQ(w.ColumnMid[2] - w.ColumnMid[1],
                  std::nearbyint(w.ColumnGap + widthAt(DistributionLabels[1], 10)));

        // A band's edge: 39.95 stays below 40 without Round Off; with it 39.5 is 40, 99.5 is
        // 100; a result just above 0 counts in the first band.
        struct Case {
            int roundOff;
            float bell, chen, abernathy;
            QStringList counts;
        };
        const Case cases[] = {
            {0, 39.95f, 81.6f, 100.0f, {"1", "0", "0", "0", "1", "1", "0", "1"}},
            {1, 39.5f, 81.6f, 99.5f, {"0", "1", "0", "0", "1", "1", "0", "1"}},
            {0, 0.005f, 99.94f, 120.0f, {"1", "0", "0", "0", "1", "0", "1", "1"}},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << c.bell << " round off " << c.roundOff);
            RoundOff = int16_t(c.roundOff);
            StudentResults[5] = c.bell;
            StudentResults[3] = c.chen;
            StudentResults[1] = c.abernathy;
            const vb::PrintPage edge = distribution(w);
            for (int i = 1; i <= 8; ++i)
                EXPECT_EQ(countAfter(edge, DistributionLabels[i]), c.counts[i - 1]) << DistributionLabels[i].toStdString();
        }
        RoundOff = 0;
    });
}

TEST_F(EvcClassReport, DistributionLevelColumnsAndModePercents)
{
    report([](frmEVC &w) {
        // The 13 report levels fill 7 columns of two rows, at most 800 twips apart.
        w.EvcResultFormat = 1;
        for (int16_t orientation : {vb::vbPRORPortrait, vb::vbPRORLandscape}) {
            vb::Printer().SetOrientation(orientation);
            const vb::PrintPage page = distribution(w);
            SCOPED_TRACE(orientation);
            EXPECT_NE(w.ColumnMid[7], 0);
            EXPECT_EQ(w.ColumnMid[8], 0);
            EXPECT_LE(w.ColumnGap, 800);
            if (orientation == vb::vbPRORLandscape)
                EXPECT_EQ(w.ColumnGap, 800);
            const vb::PrintOp *caption = find(page, QStringLiteral("(ABC)"));
            ASSERT_NE(caption, nullptr);
            EXPECT_EQ(caption->fontSize, 8);
            EXPECT_FALSE(caption->bold);
            const vb::PrintOp *top = find(page, QStringLiteral("A+"));
            ASSERT_NE(top, nullptr);
            EXPECT_NEAR(top->x2, w.ColumnMid[7], 0.01);
            EXPECT_EQ(top->y1, w.PrintColumns[0]);
            for (const auto &[level, count] : {std::pair{"A+", "1"}, {"A-", "1"}, {"B", "1"}, {"F", "1"}, {"C", "0"}})
                EXPECT_EQ(countAfter(page, QString::fromUtf8(level)), count) << level;
        }
        vb::Printer().SetOrientation(vb::vbPRORPortrait);

        // Mode levels as percents: the mid-points 25, 55, 65, 75 and 90 with ": " after each;
        // no rank list even with "Rank" ticked, which is cleared.
        w.EvcResultFormat = 2;
        ShowModeAsPercent = 1;
        w.IncludeRank = 1;
        const vb::PrintPage page = distribution(w);
        EXPECT_EQ(w.IncludeRank, 0);
        EXPECT_NE(find(page, QStringLiteral("(Mode)")), nullptr);
        int i = 0;
        for (const char *label : {"25", "55", "65", "75", "90"}) {
            const vb::PrintOp *op = find(page, QString::fromUtf8(label));
            ASSERT_NE(op, nullptr) << label;
            EXPECT_NEAR(op->x2, w.ColumnMid[i / 2 + 1], 0.01) << label;
            EXPECT_EQ(op->y1, w.PrintColumns[i % 2]) << label;
            ++i;
        }
        // The row also holds the title, at the left.
        EXPECT_EQ(printed_page::lineOf(page, QStringLiteral("25")).mid(1, 3),
                  QStringList({"25", ": ", QString::number(w.EvcDistCounts[0])}));
        for (const vb::PrintOp *op : printed_page::texts(page))
            EXPECT_NE(op->fontSize, 9) << op->text.toStdString();
        ShowModeAsPercent = 0;
    });
}

TEST_F(EvcClassReport, RankListOfThirtyInFourColumns)
{
    report([](frmEVC &w) {
        makeClass(30);
        for (int s = 1; s <= 30; ++s)
            StudentRanks[s] = int16_t(s);
        w.IncludeRank = 1;
        const vb::PrintPage page = distribution(w);
        const QList<QStringList> columns = rankColumns(w, page);
        EXPECT_EQ(columns[0].size(), 8);
        EXPECT_EQ(columns[1].size(), 8);
        EXPECT_EQ(columns[2].size(), 8);
        EXPECT_EQ(columns[3].size(), 6);
        EXPECT_EQ(columns[0].value(0), "1");
        EXPECT_EQ(columns[1].value(0), "9");
        EXPECT_EQ(columns[3].value(5), "30");
        for (int k = 2; k <= 4; ++k)
            EXPECT_EQ(w.ColumnLeft[k] - w.ColumnLeft[k - 1], 2808);
        EXPECT_EQ(w.ColumnLeft[1], std::nearbyint(432 + widthAt(QStringLiteral("  88"), 9)));
        EXPECT_EQ(w.ColumnRight[1], w.ColumnLeft[1] + 2448);

        // On A4 the four columns draw closer, so that the last one's results end inside the box.
        vb::PrinterRecorder::SetPaper(11906, 16838);
        distribution(w);
        vb::PrinterRecorder::SetPaper(12240, 15840);
        EXPECT_LT(w.ColumnLeft[2] - w.ColumnLeft[1], 2808);
        EXPECT_LE(w.ColumnRight[4] + 20, 11906 - 432);
        distribution(w);

        // The list hangs from the box's bottom: sides down to PrintY and a bottom rule there.
        int sides = 0, bottoms = 0;
        for (const vb::PrintOp &op : page) {
            if (op.kind != vb::PrintOp::Line || op.drawWidth != ThickLineWidth)
                continue;
            if (op.x1 == op.x2 && (op.x1 == 432 || op.x1 == 12240 - 432) && op.y1 == w.BlockTop && op.y2 == w.PrintY)
                ++sides;
            if (op.y1 == op.y2 && op.y1 == w.PrintY && op.x1 == 432 && op.x2 == 12240 - 432)
                ++bottoms;
        }
        EXPECT_EQ(sides, 2);
        EXPECT_EQ(bottoms, 1);
        // The bottom is 60 twips under the eighth row of the full columns.
        const vb::PrintOp *eighth = nullptr;
        for (const vb::PrintOp *op : printed_page::texts(page))
            if (op->text == QStringLiteral("8") && op->fontSize == 9)
                eighth = op;
        ASSERT_NE(eighth, nullptr);
        EXPECT_NEAR(w.PrintY, eighth->y2 + 60, 1);
    });
}

TEST_F(EvcClassReport, RankListOrderValuesAndVoidel)
{
    report([](frmEVC &w) {
        w.IncludeRank = 1;
        const QString zebra = StudentCodeNames[1];
        // The fixture's ranks: Abernathy-Quinn 1, Chen 2, Fitzgerald-Moss 3, Bell 4; Diaz has no
        // result and no rank, in 8 point with "Voidel".
        vb::PrintPage page = distribution(w);
        EXPECT_EQ(rankColumns(w, page), QList<QStringList>({{"1", "2"}, {"3", "4"}, {}, {}}));
        EXPECT_EQ(rankNames(w, page), QStringList({". Abernathy-Quinn, I. ", ". Chen, L. ", ". Fitzgerald-Moss, K. ",
                                                   ". Bell, N. ", "Diaz, M. "}));
        const vb::PrintOp *best = find(page, QStringLiteral("93.2"));
        ASSERT_NE(best, nullptr);
        EXPECT_NEAR(best->x2, w.ColumnRight[1], 0.01);
        EXPECT_EQ(best->fontSize, 9);
        const vb::PrintOp *voidel = find(page, QStringLiteral("Voidel"));
        ASSERT_NE(voidel, nullptr);
        EXPECT_EQ(voidel->fontSize, 8);
        EXPECT_NEAR(voidel->x2, w.ColumnRight[3], 0.01);
        const vb::PrintOp *diaz = find(page, QStringLiteral("Diaz, M. "));
        ASSERT_NE(diaz, nullptr);
        EXPECT_EQ(diaz->x1, w.ColumnLeft[3]);

        // A shared rank and a rank of 0 lose nobody: ranks in order, shared ones in record order,
        // the rank 0 after them; a result below 0.01 shows the Zero! text.
        StudentRanks[2] = 1;  // Fitzgerald-Moss shares the first rank
        StudentRanks[3] = 0;  // Chen
        StudentResults[5] = 0; // Bell: every mark a Zero!
        page = distribution(w);
        EXPECT_EQ(rankColumns(w, page), QList<QStringList>({{"1", "1"}, {"4", "0"}, {}, {}}));
        EXPECT_EQ(rankNames(w, page), QStringList({". Abernathy-Quinn, I. ", ". Fitzgerald-Moss, K. ", ". Bell, N. ",
                                                   ". Chen, L. ", "Diaz, M. "}));
        const vb::PrintOp *zero = find(page, ZeroMarkText);
        ASSERT_NE(zero, nullptr);
        EXPECT_NEAR(zero->x2, w.ColumnRight[2], 0.01);

        // Levels stand two blanks after the leader stop; code names identify.
        w.EvcResultFormat = 1;
        ClassReportIdentify = 1;
        page = distribution(w);
        const vb::PrintOp *level = find(page, QStringLiteral("A+"));
        ASSERT_NE(level, nullptr);
        // The first "A+" is the box's; the rank list's is the one in 9 point.
        for (const vb::PrintOp *op : printed_page::texts(page))
            if (op->text == QStringLiteral("A+") && op->fontSize == 9)
                level = op;
        EXPECT_NEAR(level->x1, w.ColumnMid[1] + widthAt(QStringLiteral("  "), 9), 0.01);
        EXPECT_NE(find(page, QStringLiteral(". ") + zebra + u' '), nullptr);
    });
}

// ------------------------------------------------------------------ the print command

TEST_F(EvcClassReport, PartsInOrderWithTheirCaptionsOneDocumentAPage)
{
    report([](frmEVC &w) {
        // The printer records what the panel shows while each page goes out.
        struct Watching : vb::PrinterBackend {
            explicit Watching(frmEVC &window) : w(window) {}
            QString deviceName() const override { return QStringLiteral("Watching"); }
            void print(const vb::PrintedDoc &doc) override
            {
                captions << w.lblEVCPrint->Caption();
                busy << (w.imgEVCHCIcon->isVisible() && !w.cmdEVCHC_Print->isEnabled() && !w.cmdEVCExit->isEnabled());
                printed << doc;
            }
            frmEVC &w;
            QStringList captions;
            QList<bool> busy;
            QList<vb::PrintedDoc> printed;
        };
        const auto watching = std::make_shared<Watching>(w);
        vb::Printer().SetBackend(watching);
        printReport(w, {.summary = true, .entries = true, .categories = true, .modal = true, .rank = true});
        EXPECT_EQ(watching->captions, QStringList({"PRINTING SCIENCE CLASS SUMMARY", "PRINTING MARK FILE - Page: 1 of 1",
                                                   "PRINTING CATEGORY ANALYSIS - Page: 1 of 1",
                                                   "PRINTING SCIENCE MODAL ANALYSIS"}));
        EXPECT_EQ(watching->busy, QList<bool>(4, true));
        const QList<vb::PrintedDoc> &printed = watching->printed;
        ASSERT_EQ(printed.size(), 4);
        const char *titles[][2] = {{"SUMMARY", "DISTRIBUTION"},
                                   {"ENTRIES", "ENTRY DESCRIPTIONS"},
                                   {"CATEGORY ANALYSIS", "OVERALL"},
                                   {"MODAL ANALYSIS", "MODAL ANALYSIS"}};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(titles[i][0]);
            ASSERT_EQ(printed[i].pages.size(), 1);
            EXPECT_TRUE(holds(printed[i], QString::fromUtf8(titles[i][0])));
            EXPECT_TRUE(holds(printed[i], QString::fromUtf8(titles[i][1])));
            EXPECT_TRUE(holds(printed[i], PageFooterText(0)));
            EXPECT_TRUE(holds(printed[i], QStringLiteral("Abernathy-Quinn, I.")) ||
                        holds(printed[i], QStringLiteral("Abernathy-Quinn, Isabella")));
        }
        // The rank list is on the summary's page.
        EXPECT_TRUE(holds(printed[0], QStringLiteral(". Chen, L. ")));
        // Afterwards the panel's title, the picture hidden and the buttons back.
        EXPECT_EQ(w.lblEVCPrint->Caption(), "PRINT - " + BlockHeading + ": [ALL] - " + evc::CategoryWordForm(0) + ": [ALL]");
        EXPECT_FALSE(w.imgEVCHCIcon->isVisible());
        EXPECT_TRUE(w.cmdEVCHC_Print->isEnabled());
        EXPECT_TRUE(w.cmdEVCExit->isEnabled());
        EXPECT_EQ(w.LastTenState, 0);
        vb::SetCurrentPrinter(0);
    });
}

TEST_F(EvcClassReport, StudentWindowsAndTheDistributionsPage)
{
    report([](frmEVC &w) {
        struct Case {
            int students;
            bool rank;
            int documents;
            int distributionIn; // document index
        };
        // 25 with Rank: 7 rank lines + 24 fit; 50 with Rank: 13 + 49 do not; 120 with Rank: the
        // last window of 20 and 31 rank lines make 50, which still fit.
        const Case cases[] = {
            {25, true, 1, 0}, {50, true, 2, 1}, {50, false, 1, 0}, {51, false, 2, 1}, {120, true, 3, 2}};
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << c.students << " students, rank " << c.rank);
            makeClass(c.students);
            for (int s = 1; s <= c.students; ++s)
                StudentRanks[s] = int16_t(s);
            printReport(w, {.summary = true, .rank = c.rank});
            ASSERT_EQ(docs().size(), c.documents);
            for (int d = 0; d < c.documents; ++d) {
                ASSERT_EQ(docs()[d].pages.size(), 1);
                EXPECT_EQ(holds(docs()[d], QStringLiteral("DISTRIBUTION")), d == c.distributionIn);
                EXPECT_TRUE(holds(docs()[d], PageFooterText(0)));
                EXPECT_TRUE(holds(docs()[d], SchoolName));
            }
            EXPECT_TRUE(holds(docs()[0], QStringLiteral("1. ")));
            EXPECT_TRUE(holds(docs()[0], QString::number(std::min(c.students, 50)) + QStringLiteral(". ")));
            if (c.students > 50) {
                EXPECT_FALSE(holds(docs()[0], QStringLiteral("51. ")));
                EXPECT_TRUE(holds(docs()[1], QStringLiteral("51. ")));
                EXPECT_TRUE(holds(docs()[1], QStringLiteral("SUMMARY")));
            }
            if (c.students == 120) {
                EXPECT_TRUE(holds(docs()[1], QStringLiteral("100. ")));
                EXPECT_FALSE(holds(docs()[1], QStringLiteral("101. ")));
                EXPECT_TRUE(holds(docs()[2], QStringLiteral("120. ")));
                EXPECT_TRUE(holds(docs()[2], QStringLiteral(". Student, 1. ")));
            }
            if (c.documents == 2 && c.students == 50)
                EXPECT_FALSE(holds(docs()[1], QStringLiteral("SUMMARY")));
        }
    });
}

TEST_F(EvcClassReport, EntriesPagesByGroupLastTenAndDescriptions)
{
    report([](frmEVC &w) {
        struct Case {
            const char *title;
            int students, entries;
            bool lastTen;
            QList<QList<int>> described; // per document
            QStringList pageLines;       // per document, under the date
        };
        const Case cases[] = {
            {"30 entries", 5, 30, false,
             {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
              {21, 22, 23, 24, 25, 26, 27, 28, 29, 30}},
             {"Page: 1 of 3", "Page: 2 of 3", "Page: 3 of 3"}},
            {"25 entries", 5, 25, false, {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {10, 11, 12, 13, 14, 15, 16, 17, 18},
                                          {19, 20, 21, 22, 23, 24, 25}},
             {"Page: 1 of 3", "Page: 2 of 3", "Page: 3 of 3"}},
            {"last 10 of 14", 5, 14, true, {{5, 6, 7, 8, 9, 10, 11, 12, 13, 14}}, {"Last 10 of 14 entries"}},
            // 44 + 4 = 48 lines keep the descriptions under the table; 44 + 5 move them.
            {"45 students, 5 entries", 45, 5, false, {{1, 2, 3, 4, 5}}, {QString()}},
            {"45 students, 6 entries", 45, 6, false, {{}, {1, 2, 3, 4, 5, 6}}, {QString(), QString()}},
            {"51 students, 14 entries", 51, 14, false,
             {{}, {1, 2, 3, 4, 5, 6, 7}, {}, {8, 9, 10, 11, 12, 13, 14}},
             {"Page: 1 of 2", "Page: 1 of 2", "Page: 2 of 2", "Page: 2 of 2"}},
        };
        // The descriptions print the entries' dates into FormattedDate: today's is taken first.
        FormatToday(DateFormat);
        const QString today = FormattedDate;
        for (const Case &c : cases) {
            SCOPED_TRACE(c.title);
            makeClass(c.students);
            selectEntries(c.entries);
            ui::Click(w.cmdEVC(5));
            tick(w, {.entries = true});
            w.chkEVCHC_Last10->SetValue(c.lastTen ? 1 : 0);
            w.EVC_CountPrintPages();
            vb::PrinterRecorder::Clear();
            ui::Click(w.cmdEVCHC_Print);
            ASSERT_EQ(docs().size(), c.described.size());
            for (int d = 0; d < docs().size(); ++d) {
                SCOPED_TRACE(d);
                ASSERT_EQ(docs()[d].pages.size(), 1);
                EXPECT_EQ(describedEntries(docs()[d]), c.described[d]);
                EXPECT_TRUE(holds(docs()[d], PageFooterText(0)));
                if (c.pageLines[d].isEmpty()) {
                    EXPECT_TRUE(holds(docs()[d], today));
                } else {
                    const vb::PrintOp *line = find(docs()[d].pages[0], c.pageLines[d]);
                    ASSERT_NE(line, nullptr);
                    EXPECT_EQ(line->fontSize, 8);
                }
            }
            // The entries table's headings are the entries' numbers.
            if (c.lastTen) {
                EXPECT_EQ(find(docs()[0].pages[0], QStringLiteral("104")), nullptr);
                EXPECT_NE(find(docs()[0].pages[0], QStringLiteral("105")), nullptr);
                EXPECT_NE(find(docs()[0].pages[0], QStringLiteral("114")), nullptr);
                EXPECT_EQ(w.LastTenState, 0);
            }
        }
    });
}

TEST_F(EvcClassReport, EachPartHoldsTheWholeRowsThatFitAboveThePageFooter)
{
    // Each part's tables on upright Letter hold 50 list positions a page; on landscape Letter and
    // A4 they hold the rows that fit above the page footer and go on on the next page, every
    // position once, and the rank list under the distribution goes on on a page of its own when
    // it is longer than a page holds.
    const printed_page::UprightLetterAfter upright;
    report([](frmEVC &w) {
        const Parts parts[] = {{.summary = true, .rank = true}, {.entries = true}, {.categories = true}, {.modal = true}};
        const int students = 200;
        makeClass(students);
        for (int s = 1; s <= students; ++s)
            StudentRanks[s] = int16_t(s);
        const QRegularExpression rowNumber(QStringLiteral("^(\\d+)\\. $"));
        const QRegularExpression digits(QStringLiteral("^\\d+$"));
        for (const printed_page::Paper &paper : printed_page::UprightAndTurnedPapers) {
            const bool landscape = paper.landscape();
            paper.use();
            for (int part = 0; part < 4; ++part) {
                SCOPED_TRACE(testing::Message() << (landscape ? "landscape " : "portrait ") << paper.height << ", part "
                                                << part);
                printReport(w, parts[part]);
                ASSERT_FALSE(docs().isEmpty());
                QList<int> positions;
                QList<int> ranks;
                int rankPages = 0;
                for (int d = 0; d < docs().size(); ++d) {
                    SCOPED_TRACE(d);
                    ASSERT_EQ(docs()[d].pages.size(), 1);
                    const vb::PrintPage &page = docs()[d].pages[0];
                    const vb::PrintOp *footer = find(page, PageFooterText(0));
                    ASSERT_NE(footer, nullptr);
                    const vb::PrintOp *lowest = printed_page::lowestText(page, footer);
                    ASSERT_NE(lowest, nullptr);
                    EXPECT_LE(lowest->y2, footer->y1) << lowest->text.toStdString();
                    // The entry descriptions number their entries: only the rows above them count.
                    const vb::PrintOp *descriptions = find(page, QStringLiteral("ENTRY DESCRIPTIONS"));
                    int rows = 0;
                    bool ranked = false;
                    for (const vb::PrintOp *op : printed_page::texts(page)) {
                        const QRegularExpressionMatch m = rowNumber.match(op->text);
                        if (m.hasMatch() && op->x1 < 1000 && op->fontSize == 10 && (!descriptions || op->y1 < descriptions->y1)) {
                            positions << m.captured(1).toInt();
                            ++rows;
                        }
                        if (op->fontSize == 9 && digits.match(op->text).hasMatch()) {
                            ranks << op->text.toInt();
                            ranked = true;
                        }
                    }
                    rankPages += ranked ? 1 : 0;
                    if (!landscape && rows > 0 && positions.size() < students)
                        EXPECT_EQ(rows, 50);
                }
                QList<int> expected;
                for (int s = 1; s <= students; ++s)
                    expected << s;
                EXPECT_EQ(positions, expected);
                if (part == 0) {
                    std::sort(ranks.begin(), ranks.end());
                    EXPECT_EQ(ranks, expected);
                    // Upright, the whole rank list fits on the distribution's page; a landscape
                    // page holds fewer than its 50 lines.
                    EXPECT_EQ(rankPages, landscape ? 2 : 1);
                }
            }
        }
    });
}

TEST_F(EvcClassReport, TablesKeepTheirTextsApartAndTheirNotesClearOfTheRules)
{
    // The two-line titles and column headings of the summary, entries, category and modal pages
    // stand a whole line apart, and each note under a table starts clear of the table's closing
    // rule.
    report([](frmEVC &w) {
        printReport(w, {.summary = true, .entries = true, .categories = true, .modal = true, .rank = true});
        ASSERT_GE(docs().size(), 4);
        int notes = 0;
        for (int d = 0; d < docs().size(); ++d) {
            SCOPED_TRACE(d);
            for (const vb::PrintPage &page : docs()[d].pages) {
                EXPECT_EQ(printed_page::overlappingTexts(page), QStringList());
                for (const vb::PrintOp *note : printed_page::texts(page)) {
                    if (!note->text.startsWith(QStringLiteral("NOTE:")))
                        continue;
                    ++notes;
                    for (const vb::PrintOp &rule : page)
                        if (rule.kind == vb::PrintOp::Line && rule.y1 == rule.y2 && rule.x2 > note->x1 &&
                            rule.y1 <= note->y1 + 1 && rule.y1 > note->y1 - 100)
                            EXPECT_GT(note->y1, rule.y1 + rule.drawWidth * vb::TwipsPerDevicePixel / 2)
                                << note->text.toStdString();
                }
            }
        }
        EXPECT_GE(notes, 3);
    });
}

TEST_F(EvcClassReport, CategoryPartsModeAndNoPageOfFooterAlone)
{
    report([](frmEVC &w) {
        // Under one category the category part prints nothing: the summary is the only page,
        // and no page of a footer alone follows it.
        SelectedCategory = QStringLiteral("Tests");
        printReport(w, {.summary = true, .categories = true});
        ASSERT_EQ(docs().size(), 1);
        EXPECT_TRUE(holds(docs()[0], QStringLiteral("SUMMARY")));
        SelectedCategory = QStringLiteral("[ALL]");

        // Nothing to print at all sends nothing.
        const int16_t selected = SelectedEntryCount;
        SelectedEntryCount = 0;
        printReport(w, {.summary = true, .modal = true});
        EXPECT_TRUE(docs().isEmpty());
        SelectedEntryCount = selected;

        // Mode: the category table without the summary block; other formats have it.
        for (int16_t format : {int16_t(2), int16_t(0)}) {
            SCOPED_TRACE(format);
            w.EvcResultFormat = format;
            printReport(w, {.categories = true});
            ASSERT_EQ(docs().size(), 1);
            EXPECT_TRUE(holds(docs()[0], QStringLiteral("CATEGORY ANALYSIS")));
            EXPECT_EQ(holds(docs()[0], QStringLiteral("OVERALL")), format != 2);
            EXPECT_EQ(holds(docs()[0], QStringLiteral("of Entries")), format != 2);
        }

        // Nine categories go out as two groups, 1-5 and 6-9, each its page "n of 2".
        w.EvcResultFormat = 0;
        for (int i = 1; i <= 9; ++i)
            w.EvcCategoryList[i] = w.EvcCategoryList[(i - 1) % 2 + 1];
        w.EvcCategoryCount = 9;
        printReport(w, {.categories = true});
        ASSERT_EQ(docs().size(), 2);
        EXPECT_NE(find(docs()[0].pages[0], QStringLiteral("Page: 1 of 2")), nullptr);
        EXPECT_NE(find(docs()[1].pages[0], QStringLiteral("Page: 2 of 2")), nullptr);
    });
}

TEST_F(EvcClassReport, CancelledChoiceAndFailingPrinter)
{
    report([this](frmEVC &w) {
        // Cancel in the printer choice: nothing printed, the caption and picture as they were,
        // the buttons back.
        ShowPrinterDialog = 1;
        ui::WhenShown(QStringLiteral("frmSelectPrinter"),
                      [](vb::Form &d) { ui::Click(static_cast<frmSelectPrinter &>(d).cmdCancel); });
        ui::Click(w.cmdEVC(5));
        const QString caption = w.lblEVCPrint->Caption();
        printReport(w, {.summary = true, .entries = true});
        EXPECT_TRUE(docs().isEmpty());
        EXPECT_EQ(w.lblEVCPrint->Caption(), caption);
        EXPECT_FALSE(w.imgEVCHCIcon->isVisible());
        EXPECT_TRUE(w.cmdEVCHC_Print->isEnabled());
        EXPECT_TRUE(w.cmdEVCExit->isEnabled());
        ShowPrinterDialog = 0;

        // A printer that fails: the window reports it, the page in hand is dropped, and the
        // buttons, picture and caption come back.
        vb::Printer().SetBackend(std::make_shared<JammedPrinter>());
        answerBoxes({vb::vbOK});
        printReport(w, {.summary = true, .entries = true});
        ASSERT_EQ(shownBoxTexts().size(), 1);
        EXPECT_TRUE(shownBoxTexts()[0].contains(QStringLiteral("482")));
        EXPECT_FALSE(vb::Printer().DocumentOpen());
        EXPECT_FALSE(w.imgEVCHCIcon->isVisible());
        EXPECT_TRUE(w.cmdEVCHC_Print->isEnabled());
        EXPECT_TRUE(w.cmdEVCExit->isEnabled());
        EXPECT_TRUE(w.lblEVCPrint->Caption().startsWith(QStringLiteral("PRINT - ")));
        vb::SetCurrentPrinter(0);
    });
}

TEST_F(EvcClassReport, ThePrinterChoiceKeepsTheResultsAdjusted)
{
    report([this](frmEVC &w) {
        // Chen's result adjusted by hand to 68.
        AdjustResultsPanel *p = w.pnlEVCOVR;
        ui::Click(w.lblOVRSumm);
        ui::Pick(p->lstOverride, Chen - 1);
        p->txtNewMark->SetText(QString());
        ui::Type(p->txtNewMark, QStringLiteral("68"));
        ui::Leave(p->txtNewMark);
        ui::Click(p->cmdOVR_Apply);
        ASSERT_EQ(ResultsAdjusted, 1);

        // The window is activated again as the printer choice closes; the report and the seat
        // print still hold the results as adjusted, as printed without the choice, and no box
        // says they were restored.
        const auto choosingPrint = [](const std::function<void()> &print) {
            ShowPrinterDialog = 1;
            ui::WhenShown(QStringLiteral("frmSelectPrinter"),
                          [](vb::Form &d) { ui::Click(static_cast<frmSelectPrinter &>(d).cmdApply); });
            print();
            ui::Settle();
            ShowPrinterDialog = 0;
        };
        const auto report = [&w] { printReport(w, {.summary = true, .entries = true}); };
        report();
        const QStringList direct = printed_page::allTexts(docs());
        ASSERT_TRUE(direct.contains(QStringLiteral("68.0"))) << direct.join(u'|').toStdString();
        choosingPrint(report);
        EXPECT_EQ(printed_page::allTexts(docs()), direct);
        EXPECT_EQ(ResultsAdjusted, 1);
        EXPECT_TRUE(shownBoxTitles().isEmpty()) << shownBoxTitles().join(u'|').toStdString();

        const auto seats = [&w] {
            ui::Click(w.cmdEVC(4));
            vb::PrinterRecorder::Clear();
            ui::Click(w.cmdHCSeat);
        };
        seats();
        const QStringList seatsDirect = printed_page::allTexts(docs());
        choosingPrint(seats);
        EXPECT_EQ(printed_page::allTexts(docs()), seatsDirect);
        EXPECT_EQ(ResultsAdjusted, 1);
    });
}

TEST_F(EvcClassReport, TheWholeReportIsOnePdf)
{
    report([this](frmEVC &w) {
        vb::SetCurrentPrinter(vb::PrinterCount() - 1);
        const int before = vb::PdfFilesWritten().size();
        answerBoxes({vb::vbOK}); // where the file went
        printReport(w, {.summary = true, .entries = true, .categories = true, .modal = true, .rank = true});
        const QStringList files = vb::PdfFilesWritten().mid(before);
        ASSERT_EQ(files.size(), 1);
        const QString text = printed_page::pdfText(files[0]);
        EXPECT_EQ(text.count(u'\f'), 4);
        for (const char *t : {"SUMMARY", "DISTRIBUTION", "0 to 39.9:", "100 & Over:", "ENTRIES", "ENTRY DESCRIPTIONS",
                              "CATEGORY ANALYSIS", "MODAL ANALYSIS", "Chen, Lily", "Bell, N.", "Unit 1 Test", "93.2",
                              "81.6", "Voidel"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
        vb::SetCurrentPrinter(0);
    });
}

TEST_F(EvcClassReport, PanelChoicesTheReportRelies)
{
    report([](frmEVC &w) {
        ui::Click(w.cmdEVC(5));
        // Unticking Rank leaves Summary ticked.
        w.chkEVCHC_Summary->SetValue(1);
        w.chkEVCHC_Rank->SetValue(1);
        ui::Click(w.chkEVCHC_Rank);
        EXPECT_EQ(w.chkEVCHC_Rank->Value(), 0);
        EXPECT_EQ(w.chkEVCHC_Summary->Value(), 1);

        // "Print last 10" counts and is stored only while more than 10 entries are selected.
        w.chkEVCHC_Last10->SetValue(1);
        ClassReportPrintOptions[5] = 0;
        w.EVC_ReadPrintOptions();
        EXPECT_EQ(w.LastTenState, 0);
        EXPECT_EQ(ClassReportPrintOptions[5], 0);
        selectEntries(11);
        w.EVC_ReadPrintOptions();
        EXPECT_EQ(w.LastTenState, 1);
        EXPECT_EQ(ClassReportPrintOptions[5], 1);
    });
}

TEST_F(EvcClassReport, ComparisonOfFiftyNeedsNoPrinterChoice)
{
    report([](frmEVC &w) {
        // With the printer choice on, a dialog shown here would be an unexpected modal window.
        ShowPrinterDialog = 1;
        w.chkEVC_Compare(1)->SetValue(1);
        CompareMethodFlags[1] = 1;
        ui::Click(w.cmdEVC(8));
        makeClass(50);
        vb::PrinterRecorder::Clear();
        ui::Click(w.cmdComparePrint);
        ASSERT_EQ(docs().size(), 1);
        EXPECT_TRUE(holds(docs()[0], QStringLiteral("50. ")));
        ShowPrinterDialog = 0;
    });
}
