// The class report's page of each student's lowest entries, its modal analysis and the Compare
// view's printed comparison of methods, drawn under the page heading on the fixture class QZEV06
// (Science, all terms and categories; fixtures/QZEV06.md has the hand-worked values), and on a
// class of 51 made in memory for the comparison's pages.
#include "evc_fixture.h"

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
#include <QSet>
#include <cmath>
#include <functional>

using namespace QZ07_98;

namespace {

using printed_page::find;

// List positions of the fixture's members in alphabetical order.
const QString Abernathy = QStringLiteral("1. ");
const QString Bell = QStringLiteral("2. ");
const QString Chen = QStringLiteral("3. ");
const QString Diaz = QStringLiteral("4. ");
const QString Fitzgerald = QStringLiteral("5. ");

class EvcClassPagesPrint : public EvcPrintFixture {
protected:
    // Sets the lowest-entry thresholds as typed and ranks the entries as the print run does.
    static void rankLowest(frmEVC &w, int count, int percent)
    {
        w.txtEVCHC_Low->SetText(QString::number(count));
        w.txtEVCHC_LowPC->SetText(QString::number(percent));
        RankLowCount = int16_t(count);
        RankLowPercent = int16_t(percent);
        w.EVC_RankEntries();
    }

    static vb::PrintPage lowest(frmEVC &w, int16_t firstEntry = 1, int16_t lastEntry = 6)
    {
        int16_t first = 1, last = 5;
        return print(w, [&] { w.EVC_PrintEntriesRankLowest(firstEntry, lastEntry, first, last); });
    }
    static vb::PrintPage modal(frmEVC &w)
    {
        int16_t first = 1, last = 5;
        return print(w, [&] { w.EVC_PrintModalAnalysis(first, last); });
    }
    static vb::PrintPage compared(frmEVC &w)
    {
        int16_t first = 1, last = 5, count = w.EvcCompareMethodCount;
        return print(w, [&] { w.EVC_PrintCompareMethods(first, last, count); });
    }

    // Ticks exactly the Compare view's boxes listed and shows the view.
    static void compare(frmEVC &w, std::initializer_list<int> ticked)
    {
        std::fill(std::begin(CompareMethodFlags), std::end(CompareMethodFlags), int16_t(0));
        for (int i = 0; i <= 5; ++i)
            w.chkEVC_Compare(i)->SetValue(0);
        for (int i : ticked) {
            CompareMethodFlags[i] = 1;
            w.chkEVC_Compare(i)->SetValue(1);
        }
        ui::Click(w.cmdEVC(8));
        w.EVC_RefreshCurrentView();
    }

    // A printed row of the lowest entries: the position, the overall and each entry's cell, a rank
    // followed by its small value 60 twips lower; the name left out.
    static QStringList rankRow(const vb::PrintPage &page, const QString &position)
    {
        const vb::PrintOp *at = find(page, position);
        if (!at)
            return {};
        QList<const vb::PrintOp *> line;
        for (const vb::PrintOp *op : printed_page::texts(page))
            if (op->y1 > at->y1 - 1 && op->y1 < at->y1 + 61 && !op->text.isEmpty())
                line << op;
        std::sort(line.begin(), line.end(), [](auto *a, auto *b) { return a->x1 < b->x1; });
        QStringList out;
        for (const vb::PrintOp *op : line)
            out << op->text;
        if (out.size() >= 2)
            out.removeAt(1);
        return out;
    }

    // The row cells of the entries at positions 1..6 of the fixture's selection (entries 1, 2, 3,
    // 4, 6, 7): the rank and its small value where marked, else "---".
    static QStringList unmarked(int columns = 6) { return QStringList(columns, QStringLiteral("---")); }
    static QStringList markedAt(int column, const QString &rank, const QString &value)
    {
        QStringList out = unmarked();
        out[column - 1] = rank;
        out.insert(column, QStringLiteral(" (") + value + u')');
        return out;
    }
    // The first text of a content at a size.
    static const vb::PrintOp *findAt(const vb::PrintPage &page, const QString &text, double points)
    {
        for (const vb::PrintOp *op : printed_page::texts(page))
            if (op->text == text && op->fontSize == points)
                return op;
        return nullptr;
    }
    // The entries (mark-set numbers) that carry a rank on a student's row, with their ranks.
    static QMap<int, QString> ranksOf(const frmEVC &w, const vb::PrintPage &page, const QString &position)
    {
        QMap<int, QString> out;
        const vb::PrintOp *row = find(page, position);
        if (!row)
            return out;
        for (const vb::PrintOp *op : printed_page::texts(page)) {
            if (op->fontSize != 10 || op->bold || std::abs(op->y1 - row->y1) > 1 || op->text == QStringLiteral("---"))
                continue;
            for (int k = 1; k <= 6; ++k)
                if (op->x1 >= w.ColumnLeft[k] && op->x2 <= w.ColumnRight[k])
                    out[EntryValid[k]] = op->text;
        }
        return out;
    }
};

} // namespace

// ------------------------------------------------------------------ lowest entries

TEST_F(EvcClassPagesPrint, LowestEntryOfEachStudent)
{
    report([](frmEVC &w) {
        ASSERT_EQ(SelectedEntryCount, 6);
        rankLowest(w, 1, 75);
        const vb::PrintPage page = lowest(w);
        struct Case {
            const QString &position;
            QStringList cells;
        };
        const Case cases[] = {
            {Abernathy, QStringList{Abernathy, "93.2  "} + markedAt(4, "1", "75.0")},
            {Chen, QStringList{Chen, "81.6  "} + markedAt(5, "1", "50.0")},
            {Fitzgerald, QStringList{Fitzgerald, "74.4  "} + markedAt(2, "1", "60.0")},
            // Diaz has no mark: nothing ranks, the overall says so.
            {Diaz, QStringList{Diaz, "Voidl "} + unmarked()},
        };
        for (const Case &c : cases)
            EXPECT_EQ(rankRow(page, c.position), c.cells) << c.position.toStdString();
        // Bell's two Zero! marks tie for the lowest: one of them takes the rank, with the code.
        const QStringList bell = rankRow(page, Bell);
        const QStringList zeroFirst = QStringList{Bell, "32.0  "} + markedAt(1, "1", vb::Trim(ZeroMarkCode));
        const QStringList zeroLast = QStringList{Bell, "32.0  "} + markedAt(6, "1", vb::Trim(ZeroMarkCode));
        EXPECT_TRUE(bell == zeroFirst || bell == zeroLast) << bell.join(u'|').toStdString();

        // The heading: the title, the thresholds as typed with the entries' format, the overall.
        const vb::PrintOp *subtitle = find(page, QStringLiteral("(Rank lowest 1 entries  <=  75%  -  Percent)"));
        ASSERT_NE(subtitle, nullptr);
        EXPECT_EQ(subtitle->fontSize, 8);
        EXPECT_NEAR(subtitle->x2, 12240 - 504, 0.01);
        EXPECT_NE(find(page, QStringLiteral("ENTRIES")), nullptr);
        EXPECT_NE(find(page, QStringLiteral("(Percent)")), nullptr);
        const vb::PrintOp *seven = findAt(page, QStringLiteral("7"), 12);
        ASSERT_NE(seven, nullptr);
        EXPECT_EQ(seven->fontSize, 12);
        EXPECT_TRUE(seven->bold);

        // The rank is centred with the room of two more characters; its value follows it at 6
        // point, 60 twips lower.
        const double w10 = std::nearbyint(widthAt(QStringLiteral("888.8"), 10));
        const vb::PrintOp *rank = findAt(page, QStringLiteral("1"), 10);
        const vb::PrintOp *value = find(page, QStringLiteral(" (75.0)"));
        ASSERT_NE(rank, nullptr);
        ASSERT_NE(value, nullptr);
        EXPECT_NEAR(rank->x1, w.ColumnLeft[4] + (w10 - widthAt(QStringLiteral("1XX"), 10)) / 2, 0.01);
        EXPECT_EQ(value->fontSize, 6);
        EXPECT_NEAR(value->x1, rank->x2, 0.01);
        EXPECT_NEAR(value->y1, rank->y1 + 60, 0.01);
        const vb::PrintOp *dash = find(page, QStringLiteral("---"));
        EXPECT_NEAR(dash->x1, w.ColumnLeft[1] + (w10 - widthAt(QStringLiteral("---"), 10)) / 2, 0.01);
        EXPECT_NE(find(page, QStringLiteral("NOTE: 'Voidel' (---) entries are NOT included in mark calculations - "
                                            "CALCULATION METHOD: ") +
                                 CalcMethodCaption),
                  nullptr);
        EXPECT_GT(verticalEnd(page, 4032), w.PrintY);
    });
}

TEST_F(EvcClassPagesPrint, LowestEntriesByCountAndFormat)
{
    report([](frmEVC &w) {
        // None to rank: every cell is a dash, the overall still shows.
        rankLowest(w, 0, 75);
        vb::PrintPage page = lowest(w);
        EXPECT_EQ(cells(page, Abernathy), QStringList({Abernathy, "93.2  "}) + unmarked());
        EXPECT_TRUE(ranksOf(w, page, Chen).isEmpty());

        // More than the entries: every mark at or below 75 ranks, a mark of exactly 75 included;
        // tied marks take neighbouring ranks in the sort's order.
        rankLowest(w, 10, 75);
        page = lowest(w);
        EXPECT_EQ(ranksOf(w, page, Abernathy), (QMap<int, QString>{{4, "1"}}));
        EXPECT_EQ(ranksOf(w, page, Fitzgerald), (QMap<int, QString>{{2, "1"}}));
        const QMap<int, QString> chen = ranksOf(w, page, Chen);
        EXPECT_EQ(chen.keys(), QList<int>({1, 4, 6, 7}));
        EXPECT_EQ(chen.value(6), "1");
        EXPECT_EQ(QSet<QString>({chen.value(1), chen.value(4)}), QSet<QString>({"2", "3"}));
        EXPECT_EQ(chen.value(7), "4");
        const QMap<int, QString> bell = ranksOf(w, page, Bell);
        EXPECT_EQ(bell.keys(), QList<int>({1, 2, 3, 4, 7}));
        EXPECT_EQ(QSet<QString>({bell.value(1), bell.value(7)}), QSet<QString>({"1", "2"}));
        EXPECT_EQ(QSet<QString>({bell.value(2), bell.value(3), bell.value(4)}), QSet<QString>({"3", "4", "5"}));

        // Ranks count over the whole selection: on a page of entries 4, 6 and 7 Chen's quiz keeps
        // its rank 4 though two lower marks lie on an earlier page.
        page = lowest(w, 4, 6);
        EXPECT_EQ(rankRow(page, Chen), QStringList({Chen, "81.6  ", chen.value(4), " (70.0)", "1", " (50.0)", "4",
                                                   " (75.0)"}));

        // The entries' format shapes the small value and the subtitle; the overall format its cell.
        rankLowest(w, 1, 75);
        struct Case {
            const char *title;
            int16_t marks, overall;
            bool modeAsPercent;
            const char *subtitle, *abernathy, *chen, *overallCell, *overallCaption;
        };
        const Case cases[] = {
            {"actual mark", 1, 0, false, "Actual Mark)", "30/40", "5/10", "93.2  ", "(Percent)"},
            {"grade", 2, 1, false, "ABC)", "B", "D-", "A+", "(ABC)"},
            {"mode level", 3, 2, false, "Mode Level)", "3", "1", "4", "(Mode)"},
            {"mode level as percent", 3, 2, true, "Mode Level %)", "75.0", "55.0", "90.0  ", "(Mode)"},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.title);
            MarkShowMode = c.marks;
            w.EvcResultFormat = c.overall;
            w.chkModePercent->SetValue(c.modeAsPercent ? 1 : 0);
            page = lowest(w);
            EXPECT_NE(find(page, QStringLiteral("(Rank lowest 1 entries  <=  75%  -  ") + QString::fromUtf8(c.subtitle)),
                      nullptr);
            EXPECT_EQ(rankRow(page, Abernathy),
                      QStringList({Abernathy, QString::fromUtf8(c.overallCell)}) +
                          markedAt(4, "1", QString::fromUtf8(c.abernathy)));
            EXPECT_EQ(rankRow(page, Chen).mid(2), markedAt(5, "1", QString::fromUtf8(c.chen)));
            EXPECT_NE(find(page, QString::fromUtf8(c.overallCaption)), nullptr);
        }
        w.chkModePercent->SetValue(0);

        // The overall shows even when the class report leaves it out elsewhere.
        MarkShowMode = 0;
        w.EvcResultFormat = 0;
        w.IncludeOverall = 0;
        page = lowest(w);
        EXPECT_NE(find(page, QStringLiteral("Overall")), nullptr);
        EXPECT_EQ(cells(page, Chen).value(1), "81.6  ");

        // One entry: its column at the table's left; none prints nothing.
        lowest(w, 4, 4);
        EXPECT_EQ(w.ColumnLeft[1], 4176);
        EXPECT_EQ(w.ColumnLeft[2], 0);
        page = lowest(w, 4, 3);
        EXPECT_EQ(find(page, QStringLiteral("ENTRIES")), nullptr);
        EXPECT_EQ(w.PrintY, w.PrintColumns[3]);
    });
}

// ------------------------------------------------------------------ modal analysis

TEST_F(EvcClassPagesPrint, ModalAnalysisShares)
{
    report([this](frmEVC &w) {
        const QString dash = QStringLiteral("-----");
        struct Case {
            const QString &position;
            QStringList cells;
        };
        const Case cases[] = {
            {Abernathy, {Abernathy, "4    ", dash, dash, dash, "21.8 ", "78.2 "}},
            {Bell, {Bell, "1    ", "36.0 ", "64.0 ", dash, dash, dash}},
            {Chen, {Chen, "3    ", dash, "9.1 ", dash, "54.5 ", "36.4 "}},
            {Diaz, {Diaz, "Voidl", dash, dash, dash, dash, dash}},
            {Fitzgerald, {Fitzgerald, "4    ", dash, dash, "40.0 ", dash, "60.0 "}},
        };
        vb::PrintPage page = modal(w);
        for (const Case &c : cases)
            EXPECT_EQ(cells(page, c.position), c.cells) << c.position.toStdString();

        // The heading: titles, legend, the Mode heading and each level's code over its cut-off.
        for (const char *t : {"MODAL ANALYSIS", "WEIGHTED", "Bracketed number is that level's lower limit (%)",
                              "     Mode", "R", "(0)", "4", "(80)"})
            EXPECT_NE(find(page, QString::fromUtf8(t)), nullptr) << t;
        // The columns hold a whole share: 100.0 in the first keeps clear of the name column's rule.
        const double w888 = std::nearbyint(widthAt(QStringLiteral("888.8"), 10));
        EXPECT_EQ(w.ColumnLeft[1], 4176 + 72);
        EXPECT_EQ(w.ColumnRight[5], w.ColumnLeft[5] + w888);
        EXPECT_GT(w.ColumnRight[1] - widthAt(QStringLiteral("100.0  "), 10), 4032 + 20);
        // The title, the level codes and their lower limits stand a whole line apart.
        EXPECT_EQ(printed_page::overlappingTexts(page), QStringList());
        EXPECT_LE(w.ColumnGap, 600);
        // A share ends one space before its column's right edge; the mode is centred on a point.
        const vb::PrintOp *share = find(page, QStringLiteral("78.2 "));
        EXPECT_NEAR(share->x1, w.ColumnRight[5] - widthAt(QStringLiteral("78.2  "), 10), 0.01);
        const vb::PrintOp *voidl = find(page, QStringLiteral("Voidl"));
        EXPECT_TRUE(voidl->bold);
        EXPECT_NEAR((voidl->x1 + voidl->x2) / 2, 4032 - widthAt(QStringLiteral("Voidl  "), 10, true) / 2, 0.01);

        // The notes under the table; the name column's rule ends with the table, above them.
        const QString note2 = QStringLiteral("2. The weight of each entry was used in calculations. The Weighting "
                                             "Method used was: Category Weight.");
        for (const QString &t :
             {QStringLiteral("NOTE: 1. Values indicate the percent of entries at each level. The Mode is the Level "
                             "with the highest value."),
              note2, QStringLiteral("3. Levels with no entries are shown with dashes (-----).")})
            EXPECT_NE(find(page, t), nullptr) << t.toStdString();
        const vb::PrintOp *note1 = find(page, QStringLiteral("NOTE: 1. Values indicate the percent of entries at each "
                                                             "level. The Mode is the Level with the highest value."));
        EXPECT_EQ(note1->x1, 432);
        EXPECT_NEAR(note1->y1, w.PrintY + 100, 0.01);
        EXPECT_NEAR(find(page, note2)->x1, 432 + widthAt(QStringLiteral("NOTE: "), 8), 0.01);
        EXPECT_EQ(verticalEnd(page, 4032), w.PrintY);
        EXPECT_EQ(verticalEnd(page, 432), w.PrintY);

        // "Mode as %": the mid-points and their heading.
        w.chkModePercent->SetValue(1);
        page = modal(w);
        EXPECT_NE(find(page, QStringLiteral("   Mode %")), nullptr);
        EXPECT_EQ(cells(page, Abernathy).value(1), "90.0");
        EXPECT_EQ(cells(page, Chen).value(1), "75.0");
        w.chkModePercent->SetValue(0);

        // Round Off: whole shares, and note 3 says what a 0 means.
        ui::Click(w.chkEVCRoff);
        ASSERT_EQ(RoundOff, 1);
        page = modal(w);
        EXPECT_EQ(cells(page, Chen), QStringList({Chen, "3    ", dash, "9 ", dash, "55 ", "36 "}));
        EXPECT_NE(find(page, QStringLiteral("3. Levels with no entries are shown with dashes (-----). Levels with 0 "
                                            "have less than 0.5% of the entries evaluated.")),
                  nullptr);
        ui::Click(w.chkEVCRoff);
    });
}

TEST_F(EvcClassPagesPrint, ModalAnalysisModeColumnAndWeighting)
{
    report([](frmEVC &w) {
        // Without the mode: results adjusted by hand, or the overall not included.
        struct Case {
            const char *title;
            int16_t adjusted, overall;
        };
        for (const Case &c : {Case{"adjusted", 1, 1}, Case{"not included", 0, 0}}) {
            SCOPED_TRACE(c.title);
            ResultsAdjusted = c.adjusted;
            w.IncludeOverall = c.overall;
            const vb::PrintPage page = modal(w);
            EXPECT_EQ(find(page, QStringLiteral("     Mode")), nullptr);
            EXPECT_EQ(cells(page, Abernathy),
                      QStringList({Abernathy, "-----", "-----", "-----", "21.8 ", "78.2 "}));
            EXPECT_EQ(cells(page, Diaz).size(), 1 + 5);
        }
        ResultsAdjusted = 0;
        w.IncludeOverall = 1;

        // A result below 0.01 with tallies shows the Zero! text as its mode.
        StudentResults[5] = 0.001f;
        vb::PrintPage page = modal(w);
        EXPECT_EQ(cells(page, Bell).value(1), ZeroMarkText);

        // The weighting names itself in the title and in note 2.
        WeightingMethod = 0;
        page = modal(w);
        EXPECT_NE(find(page, QStringLiteral("2. The weight of each entry was used in calculations. The Weighting "
                                            "Method used was: Entry Weight.")),
                  nullptr);
        WeightingMethod = 2;
        page = modal(w);
        EXPECT_NE(find(page, QStringLiteral("EQUALLY WEIGHTED")), nullptr);
        EXPECT_EQ(find(page, QStringLiteral("WEIGHTED")), nullptr);
        EXPECT_NE(find(page, QStringLiteral("2. The weight of each entry was not used in calculations.")), nullptr);
        WeightingMethod = 1;
    });
}

// ------------------------------------------------------------------ method comparison

TEST_F(EvcClassPagesPrint, ComparisonAsTheViewShowsIt)
{
    report([](frmEVC &w) {
        compare(w, {0, 1, 2});
        ASSERT_EQ(w.EvcCompareMethodCount, 2);
        const vb::MSGrid *g = w.grdEVC_Compare;
        const vb::PrintPage page = compared(w);
        // Each row: the overall and the two methods, as the grid has them.
        for (int p = 1; p <= 5; ++p) {
            const QString number = QString::number(p) + QStringLiteral(". ");
            EXPECT_EQ(cells(page, number), QStringList({number}) + row(g, p, 2, 4)) << p;
        }
        EXPECT_EQ(row(g, 1, 3, 3), QStringList({"93.2"}));
        EXPECT_EQ(row(g, 4, 2, 4), QStringList({"---", "---", "---"}));

        EXPECT_NE(find(page, QStringLiteral("COMPARE CALCULATIONS")), nullptr);
        for (const char *t : {"Average", "Median"}) {
            const vb::PrintOp *heading = find(page, QString::fromUtf8(t));
            ASSERT_NE(heading, nullptr) << t;
            EXPECT_TRUE(heading->bold);
            EXPECT_EQ(heading->y1, w.PrintColumns[2]);
        }
        const vb::PrintOp *overall = find(page, QStringLiteral("Overall"));
        ASSERT_NE(overall, nullptr);
        EXPECT_EQ(overall->fontSize, 8);
        const vb::PrintOp *value = find(page, g->TextAt(1, 2));
        ASSERT_NE(value, nullptr);
        EXPECT_TRUE(value->bold);
        // Method columns eight M wide, at most 600 apart; numbers end where a centred pattern would.
        const double m8 = std::nearbyint(widthAt(QStringLiteral("MMMMMMMM"), 10));
        EXPECT_EQ(w.ColumnLeft[1], 4176);
        EXPECT_EQ(w.ColumnLeft[2] - w.ColumnLeft[1] - m8, 600);
        const double f = widthAt(QStringLiteral("##0.0"), 10, true);
        EXPECT_EQ(w.ColumnRight[2], std::nearbyint(w.ColumnLeft[2] + std::floor((m8 - f) / 2) + f));
        EXPECT_NEAR(find(page, QStringLiteral("81.6"))->x2, w.ColumnRight[1], 0.01);
        // No blended method, no note: the name column's rule ends with the frame.
        EXPECT_EQ(find(page, QStringLiteral("NOTE: Blended Calculations use [ALL] Categories and their Weights")),
                  nullptr);
        EXPECT_EQ(verticalEnd(page, 4032), w.PrintY);
    });
}

TEST_F(EvcClassPagesPrint, ComparisonBlendedNoteRealNamesAndNothingTicked)
{
    report([](frmEVC &w) {
        // Only the blended median: its note, no overall, the name column's rule through the note.
        compare(w, {5});
        ClassReportIdentify = 1;
        vb::PrintPage page = compared(w);
        const vb::PrintOp *note =
            find(page, QStringLiteral("NOTE: Blended Calculations use [ALL] Categories and their Weights"));
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->fontSize, 8);
        EXPECT_NEAR(note->x2, 12240 - 504, 0.01);
        EXPECT_NEAR(verticalEnd(page, 4032), note->y2, 1);
        EXPECT_EQ(find(page, QStringLiteral("Overall")), nullptr);
        EXPECT_EQ(cells(page, Chen).size(), 2);
        // Code names, in code-name order, as every class printout names the students: BIRCH
        // (Bell) first, MAPLE (Chen) third with Chen's result, no real name anywhere.
        EXPECT_EQ(printed_page::lineOf(page, QStringLiteral("1. ")).value(1), StudentCodeNames[5]);
        EXPECT_EQ(printed_page::lineOf(page, QStringLiteral("3. ")),
                  QStringList({Chen, StudentCodeNames[3], w.EvcCompareCells[1][3]}));
        for (const QString &real : {QStringLiteral("Chen, Lily"), QStringLiteral("Bell, Noah")})
            EXPECT_EQ(find(page, real), nullptr) << real.toStdString();
        // Under real names a name too long for the column is shortened and shrinks as on every
        // class printout, on below 8 points while it would reach the column's rule.
        StudentLastNames[2] = QStringLiteral("FITZGERALD-MOSS-WOLFENBUTTEL");
        ClassReportIdentify = 0;
        page = compared(w);
        const vb::PrintOp *shortened = find(page, QStringLiteral("FITZGERALD-MOSS-WOLFENBUTTEL, K."));
        ASSERT_NE(shortened, nullptr);
        EXPECT_LT(shortened->fontSize, 8);
        EXPECT_LE(shortened->x2, 4032 - 20);

        // Nothing ticked: no table, but the block still moves down.
        compare(w, {});
        ASSERT_EQ(w.EvcCompareMethodCount, 0);
        page = compared(w);
        EXPECT_EQ(find(page, QStringLiteral("COMPARE CALCULATIONS")), nullptr);
        EXPECT_EQ(find(page, QStringLiteral("1. ")), nullptr);
        widthAt(QStringLiteral("M"), 10);
        const double h = std::nearbyint(vb::Printer().TextHeight(QStringLiteral("M")));
        EXPECT_EQ(w.PrintY, w.BlockTop + 3 * h + 40);
    });
}

TEST_F(EvcClassPagesPrint, ComparisonOfFiftyOneStudentsThroughTheButton)
{
    report([](frmEVC &w) {
        compare(w, {0, 1});
        ASSERT_TRUE(w.cmdComparePrint->isEnabled());
        makeClass(51);
        UserConfigChanged = 0;
        vb::PrinterRecorder::Clear();
        ui::Click(w.cmdComparePrint);
        EXPECT_EQ(UserConfigChanged, 1);
        // Every page its own document, with the heading's date alone and the footer.
        const QList<vb::PrintedDoc> &docs = vb::PrinterRecorder::Docs();
        ASSERT_EQ(docs.size(), 2);
        ASSERT_EQ(docs[0].pages.size(), 1);
        ASSERT_EQ(docs[1].pages.size(), 1);
        const vb::PrintPage &first = docs[0].pages[0];
        const vb::PrintPage &second = docs[1].pages[0];
        EXPECT_NE(find(first, QStringLiteral("50. ")), nullptr);
        EXPECT_EQ(find(first, QStringLiteral("51. ")), nullptr);
        EXPECT_EQ(printed_page::texts(second).size() > 0, true);
        EXPECT_EQ(find(second, QStringLiteral("1. ")), nullptr);
        EXPECT_NE(find(second, QStringLiteral("51. ")), nullptr);
        EXPECT_NE(find(second, QStringLiteral("Student, 51")), nullptr);
        for (const vb::PrintPage *page : {&first, &second}) {
            EXPECT_NE(find(*page, PageFooterText(0)), nullptr);
            EXPECT_NE(find(*page, QStringLiteral("COMPARE CALCULATIONS")), nullptr);
            // The heading shows neither page numbers nor the class average and median.
            for (const vb::PrintOp *op : printed_page::texts(*page))
                for (const char *t : {"Page:", "Average:", "Median:"})
                    EXPECT_FALSE(op->text.startsWith(QString::fromUtf8(t))) << op->text.toStdString();
        }
        // The thick rule under a row only after the list's last student: on the first page the
        // fiftieth row has the thin rule and the frame's bottom.
        const QList<double> thin = rules(first, 1);
        EXPECT_EQ(thin.size(), 10);
        EXPECT_EQ(rules(first, ThickLineWidth).count(thin.constLast()), 1);
        EXPECT_TRUE(rules(second, 1).isEmpty());
        EXPECT_EQ(rules(second, ThickLineWidth).count(double(w.PrintY)), 2);
        EXPECT_TRUE(w.cmdComparePrint->isEnabled());
        EXPECT_TRUE(w.cmdEVCExit->isEnabled());
    });
}

TEST_F(EvcClassPagesPrint, ComparisonToThePdfPrinterAndAFailingPrinter)
{
    report([this](frmEVC &w) {
        compare(w, {0, 1, 2});
        vb::SetCurrentPrinter(vb::PrinterCount() - 1);
        const int before = vb::PdfFilesWritten().size();
        answerBoxes({vb::vbOK}); // where the file went
        ui::Click(w.cmdComparePrint);
        const QStringList files = vb::PdfFilesWritten().mid(before);
        ASSERT_EQ(files.size(), 1);
        const QString text = printed_page::pdfText(files[0]);
        for (const char *t : {"COMPARE CALCULATIONS", "Abernathy-Quinn, Isabella", "Chen, Lily", "Weighted", "Median",
                              "93.2", "81.6", "74.4"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;

        // A printer that fails: the buttons are off while it prints; the window reports the
        // failure, the document is dropped and the buttons come back.
        struct FailingPrinter : vb::PrinterBackend {
            explicit FailingPrinter(frmEVC &window) : w(window) {}
            QString deviceName() const override { return QStringLiteral("Jammed"); }
            void print(const vb::PrintedDoc &) override
            {
                buttonsOn = w.cmdComparePrint->isEnabled() || w.cmdEVCExit->isEnabled();
                vb::Raise(482, QStringLiteral("Printer error"));
            }
            frmEVC &w;
            bool buttonsOn = true;
        };
        const auto jammed = std::make_shared<FailingPrinter>(w);
        vb::Printer().SetBackend(jammed);
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdComparePrint);
        EXPECT_FALSE(jammed->buttonsOn);
        EXPECT_EQ(shownBoxTexts().size(), 2);
        EXPECT_FALSE(vb::Printer().DocumentOpen());
        EXPECT_TRUE(w.cmdComparePrint->isEnabled());
        EXPECT_TRUE(w.cmdEVCExit->isEnabled());
        vb::SetCurrentPrinter(0);
    });
}
