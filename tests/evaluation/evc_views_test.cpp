// The entries, categories, distribution and comparison views of the class evaluation window on
// the fixture class QZEV06 (fixtures/QZEV06.md holds the hand-worked results).
#include "evc_fixture.h"

#include "core/calc/calc_results.h"
#include "core/level_tables.h"
#include "core/markset_tables.h"
#include "core/line_break.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <QKeySequence>
#include <QMap>
#include <QSet>

using namespace QZ07_98;

namespace {

class EvcViews : public EvcWindowFixture {
protected:
    void SetUp() override
    {
        EvcWindowFixture::SetUp();
        openFixtureClassWithAll();
    }
    // Opens the window on a view and runs the steps there.
    void onView(int view, std::function<void(frmEVC &)> steps)
    {
        classReport([view, steps](frmEVC &w) {
            ui::Click(w.cmdEVC(view));
            ASSERT_TRUE(w.pnlEVC(view)->isVisible());
            steps(w);
        });
    }
    // The texts of a grid's row from column `from` on, up to its last column.
    static QStringList rowFrom(const vb::MSGrid *g, int r, int from) { return row(g, r, from, g->Cols() - 1); }
};

// Alphabetical list positions of the five members of "Science".
enum Pos { Abernathy = 1, Bell, Chen, Diaz, Fitzgerald };
// Student records.
enum Rec { RecAbernathy = 1, RecFitzgerald, RecChen, RecDiaz, RecBell, RecGorman, RecEvans };

} // namespace

// ------------------------------------------------------------------ entries

TEST_F(EvcViews, EntriesGridInItsFourFormats)
{
    // A fractional raw mark (7.5 of 10) for Bell in Lab 2, as the mark file can hold.
    RawMarks[3 * StudentStride + RecBell] = 7.5f;
    MarkPercents[3 * StudentStride + RecBell] = 75;
    onView(1, [](frmEVC &w) {
        const vb::MSGrid *g = w.grdEVCMarkFile;
        // Entries 1, 2, 3, 4, 6 and 7 (5 weighs nothing), the spacer last.
        ASSERT_EQ(g->Cols(), 6 + 4);
        EXPECT_EQ(g->Rows(), 6);
        EXPECT_EQ(g->FixedCols(), 3);
        EXPECT_EQ(vb::WidthOf(g), 3645 + 6 * 615);
        EXPECT_EQ(row(g, 0, 1, 9), QStringList({LF + " ENTRIES - PERCENT", LF + "Overall", LF + "1", LF + "2",
                                                  LF + "3", LF + "4", LF + "6", LF + "7", ""}));
        EXPECT_EQ(rowFrom(g, Abernathy, 0),
                  QStringList({"1 ", " Abernathy-Quinn, Isabella", "93.2", "90.0", "90.0", "80.0", "75.0", "100.0",
                               "80.0", ""}));
        EXPECT_EQ(rowFrom(g, Bell, 3), QStringList({"Zero!", "50.0", "75.0", "50.0", "---", "Zero!", ""}));
        EXPECT_EQ(rowFrom(g, Diaz, 2), QStringList({"Voidl", "---", "---", "---", "---", "---", "---", "---"}));

        // Actual Mark: the raw marks under "x/" and the out-of; the overall stays a percent.
        ui::Click(w.optMFFormat(1));
        EXPECT_EQ(MarkShowMode, 1);
        EXPECT_EQ(UserConfigChanged, 1);
        EXPECT_EQ(g->TextAt(0, 1), LF + " ENTRIES - ACTUAL MARK");
        EXPECT_EQ(row(g, 0, 3, 4), QStringList({"1" + LF + "x/50", "2" + LF + "x/20"}));
        EXPECT_EQ(rowFrom(g, Bell, 3), QStringList({"Zero!", "10  ", "7.5", "20  ", "---", "Zero!", ""}));
        EXPECT_EQ(row(g, Abernathy, 2, 3), QStringList({"93.2", "45  "}));

        // The report levels, and the result format follows.
        ui::Click(w.optMFFormat(2));
        EXPECT_EQ(w.EvcResultFormat, 1);
        EXPECT_EQ(g->TextAt(0, 1), LF + " ENTRIES - ABC");
        EXPECT_EQ(row(g, Abernathy, 2, 6), QStringList({"A+", "A+", "A+", "A-", "B"}));
        EXPECT_EQ(w.lblMF2AvgTxt->Caption(), "C-"); // entry 1's class average 60.0

        // Mode levels: codes, then the levels' mid-points with "Mode as %".
        ui::Click(w.optMFFormat(3));
        EXPECT_EQ(w.EvcResultFormat, 2);
        EXPECT_EQ(row(g, 0, 1, 2), QStringList({LF + " ENTRIES - MODE LEVELS", LF + "Mode"}));
        EXPECT_EQ(row(g, Abernathy, 2, 6), QStringList({"4", "4", "4", "4", "3"}));
        EXPECT_EQ(w.lblMF2AvgTxt->Caption(), "n/a");
        ui::Click(w.chkModePercent);
        EXPECT_EQ(g->TextAt(0, 1), LF + " ENTRIES - MODE LEVELS (%)");
        EXPECT_EQ(row(g, Abernathy, 2, 6), QStringList({"90.0", "90.0", "90.0", "90.0", "75.0"}));
        EXPECT_EQ(row(g, Chen, 2, 3), QStringList({"75.0", "75.0"}));
        EXPECT_EQ(g->TextAt(Bell, 3), "Zero!");
    });
}

TEST_F(EvcViews, RankLowestFlagsEachStudentsLowestMarksAtOrBelowTheLimit)
{
    onView(1, [](frmEVC &w) {
        // The rule itself on Abernathy-Quinn's marks 45, none, Zero!, 70 and 55 in entries 1 to 5.
        const int16_t savedValid[7] = {EntryValid[0], EntryValid[1], EntryValid[2], EntryValid[3],
                                       EntryValid[4], EntryValid[5], EntryValid[6]};
        const int16_t savedCount = SelectedEntryCount;
        const float marks[] = {45, 0, -1, 70, 55};
        for (int i = 0; i < 5; ++i) {
            EntryValid[i + 1] = int16_t(i + 1);
            MarkPercents[(i + 1) * StudentStride + RecAbernathy] = marks[i];
        }
        SelectedEntryCount = 5;
        struct Case {
            int16_t n, p;
            QList<int> flags; // of entries 1..5
        } cases[] = {
            {3, 60, {2, 0, 1, 0, 3}},
            {3, 55, {2, 0, 1, 0, 3}}, // a mark exactly at the limit counts
            {3, 0, {0, 0, 1, 0, 0}},  // only Zero! marks lie below 0
            {9, 100, {2, 0, 1, 4, 3}}, // more than there are: the selected entries only, never a missing mark
        };
        for (const Case &c : cases) {
            RankLowCount = c.n;
            RankLowPercent = c.p;
            w.EVC_RankEntries();
            QList<int> flags;
            for (int e = 1; e <= 5; ++e)
                flags << w.EvcLowestEntryFlags[e * StudentStride + RecAbernathy];
            EXPECT_EQ(flags, c.flags) << "N " << c.n << ", P " << c.p;
        }
        // Every member is ranked, not only the first.
        EXPECT_NE(w.EvcLowestEntryFlags[1 * StudentStride + RecChen], 0);
        std::copy(std::begin(savedValid), std::end(savedValid), EntryValid);
        SelectedEntryCount = savedCount;
    });
}

TEST_F(EvcViews, RankLowestCellsShowTheRankAndTheMark)
{
    onView(1, [](frmEVC &w) {
        EXPECT_EQ(w.chkEVCLow->Caption(), "Rank lowest 3 <= 50%");
        ui::Click(w.chkEVCLow);
        const vb::MSGrid *g = w.grdEVCMarkFile;
        EXPECT_EQ(g->ColWidth(3), 720); // room for "2 (55.0)"
        // Chen: only entry 6's 50 lies at the limit.
        EXPECT_EQ(rowFrom(g, Chen, 2), QStringList({"81.6", "---", "---", "---", "---", "1 (50.0)", "---", ""}));
        // Bell: both Zero! marks first (as codes), then one of the three marks of 50.
        const QString zero = vb::Trim(ZeroMarkCode);
        EXPECT_EQ(QSet<QString>({g->TextAt(Bell, 3), g->TextAt(Bell, 8)}),
                  QSet<QString>({"1 (" + zero + ")", "2 (" + zero + ")"}));
        EXPECT_EQ(QStringList({g->TextAt(Bell, 4), g->TextAt(Bell, 5), g->TextAt(Bell, 6)}).count("3 (50.0)"), 1);
        EXPECT_EQ(g->TextAt(Bell, 7), "---");
        EXPECT_EQ(rowFrom(g, Diaz, 2).mid(0, 1), QStringList({"Voidl"}));
        ui::Click(w.chkEVCLow);
        EXPECT_EQ(g->TextAt(Bell, 3), "Zero!");
    });
}

TEST_F(EvcViews, EntryDetailsShowTheSharesByWeightingAndMethod)
{
    struct Case {
        const char *name;
        int16_t method, weighting;
        QString term;
        int entry;      // a selected entry, picked in the titles grid
        bool change;    // entry 1 weighs 2000
        QString category, overall;
    } cases[] = {
        // Of the regular categories' 100, the bonus's 10 beyond them: 2/5 × 60/100.
        {"category weighting", 0, 1, "[ALL]", 1, false, "40% of [Tests]", "24% Overall"},
        {"bonus", 0, 1, "[ALL]", 6, false, "100% of [BONUS]", "% Overall: n/a"},
        {"entry weighting", 0, 0, "T2", 7, false, "33.3% of [Tests]", "33.3% Overall"},
        {"a tiny share", 0, 0, "[ALL]", 2, true, "50% of [Assign]", "<0.1% Overall"},
        {"median factor", 1, 1, "T2", 7, false, "", "33.3"},
        // Only bonus entries: no entry weight in the total, so no share.
        {"bonus only", 0, 0, "T4", 6, false, "100% of [BONUS]", "% Overall: n/a"},
        {"bonus only, median", 1, 0, "T4", 6, false, "", "n/a"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CalcMethod = c.method;
        WeightingMethod = c.weighting;
        SelectedTerm = c.term;
        if (c.change)
            EntryWeights[1] = 2000;
        onView(1, [&c](frmEVC &w) {
            int r = 1;
            while (r <= SelectedEntryCount && EntryValid[r] != c.entry)
                ++r;
            ASSERT_LE(r, SelectedEntryCount);
            ui::ClickCell(w.grdEVCMarkFile2, r, 1);
            EXPECT_EQ(w.lblMF2Title->Caption(), EntryTitles[c.entry]);
            EXPECT_EQ(w.lblMF2WTCat->Caption(), c.category);
            EXPECT_EQ(w.lblMF2WtOver->Caption(), c.overall);
            EXPECT_EQ(w.lblWtFactor->isVisible(), c.method == 1);
            EXPECT_EQ(vb::LeftOf(w.lblMF2WtOver), c.method == 1 ? 1050 : 1440);
            EXPECT_TRUE(w.picMF2->isVisible());
            // The marks grid's column of the entry is selected.
            EXPECT_EQ(w.grdEVCMarkFile->SelStartCol(), r + 2);
        });
        EntryWeights[1] = 2;
    }
}

TEST_F(EvcViews, EntryDetailsOfTheFirstEntryAndHiddenWeightsUnderEqualWeighting)
{
    onView(1, [](frmEVC &w) {
        EXPECT_EQ(w.lblMF2Term->Caption(), "Term:");
        EXPECT_EQ(w.lblMF2Title->Caption(), "Unit 1 Test");
        EXPECT_EQ(w.lblMF2CatTxt->Caption(), "Tests");
        EXPECT_EQ(w.lblMF2TermTxt->Caption(), "T1");
        EXPECT_FALSE(w.lblMF2DateTxt->Caption().isEmpty());
        EXPECT_EQ(w.lblMF2AvgTxt->Caption(), "60.0%");
        EXPECT_EQ(w.lblMF2WtTxt->Caption(), "2");
        // A click on a mark selects the entry's title and shows its details.
        ui::ClickCell(w.grdEVCMarkFile, Chen, 5);
        EXPECT_EQ(w.grdEVCMarkFile2->SelStartRow(), 3);
        EXPECT_EQ(w.lblMF2Title->Caption(), "Lab 2");
        // A double click on a mark opens the mark window on that student and entry.
        // (Coming back, the view is filled afresh, as after any window opened from here.)
        QString title, student;
        ui::WhenShown(QStringLiteral("frmMarkUpdate"), [&](vb::Form &f) {
            EXPECT_EQ(CurrentEntry, 3);
            EXPECT_EQ(w.EvcCurrentStudent, RecChen);
            EXPECT_EQ(CurrentStudentPos, Chen);
            title = f.findChild<vb::Label *>(QStringLiteral("lblMKUPTT"))->Caption();
            student = f.findChild<vb::Panel3D *>(QStringLiteral("p3dKName"))->Caption();
            f.Hide();
        });
        ui::DblClickCell(w.grdEVCMarkFile, Chen, 5);
        EXPECT_EQ(title, "Lab 2");
        EXPECT_TRUE(student.startsWith("Chen")) << student.toStdString();
    });
    WeightingMethod = 2;
    onView(1, [](frmEVC &w) {
        for (const vb::Label *l : {w.lblMF2Wt, w.lblMF2WtTxt, w.lblMF2WTCat, w.lblMF2WtOver, w.lblWtFactor})
            EXPECT_FALSE(l->isVisible()) << l->objectName().toStdString();
    });
}

// ------------------------------------------------------------------ categories

TEST_F(EvcViews, CategoriesByStudentWithTheSummaryAndTheStudentsEntries)
{
    onView(2, [](frmEVC &w) {
        const vb::MSGrid *g = w.grdEVCCatAnal;
        ASSERT_EQ(g->Cols(), 2 + 4);
        EXPECT_EQ(row(g, 0, 1, 5), QStringList({LF + "CATEGORIES - PERCENT", LF + "Overall", LF + "Tests",
                                                  LF + "Assign", ""}));
        EXPECT_EQ(rowFrom(g, Abernathy, 2), QStringList({"93.2", "82.0", "85.0", ""}));
        EXPECT_EQ(rowFrom(g, Bell, 2), QStringList({"32.0", "20.0", "50.0", ""}));
        EXPECT_EQ(rowFrom(g, Diaz, 2), QStringList({"Voidl", "-----", "-----", ""}));
        EXPECT_EQ(rowFrom(g, Fitzgerald, 2), QStringList({"74.4", "84.0", "60.0", ""}));

        const vb::MSGrid *m = w.grdEVCCatAnal2;
        ASSERT_EQ(m->Cols(), 4);
        EXPECT_EQ(row(m, 0, 0, 3), QStringList({"CATEGORY" + LF + "SUMMARIES", "Nº of" + LF + "Ent.",
                                                  "Class" + LF + "Avg", "% of" + LF + "SCI"}));
        EXPECT_EQ(row(m, 1, 0, 1), QStringList({"Tests", "3 "}));
        // Shares of the regular targets 60 and 40; the bonus's 10 adds beyond them.
        EXPECT_EQ(m->TextAt(1, 3), "60.0");
        EXPECT_EQ(row(m, 2, 0, 1), QStringList({"Assign", "2 "}));
        EXPECT_EQ(m->TextAt(2, 3), "40.0");

        // The first student's entries of the first category.
        EXPECT_TRUE(w.fraCatEntries->isVisible());
        EXPECT_EQ(w.fraCatEntries->Caption(), "Abernathy-Quinn, Isabella - Tests");
        const vb::MSGrid *e = w.grdevcCatEnt;
        EXPECT_EQ(e->Rows(), 3);
        EXPECT_EQ(row(e, 0, 0, 2), QStringList({"1.", "Unit 1 Test", "90.0"}));
        EXPECT_EQ(row(e, 2, 0, 2), QStringList({"7.", "Quiz", "80.0"}));

        // A click on Bell's Assign result: Bell's marks in Assign, the summary row chosen.
        ui::ClickCell(w.grdEVCCatAnal, Bell, 4);
        EXPECT_EQ(w.fraCatEntries->Caption(), "Bell, Noah - Assign");
        EXPECT_EQ(row(e, 0, 0, 2), QStringList({"2.", "Lab 1", "50.0"}));
        EXPECT_EQ(w.grdEVCCatAnal2->SelStartRow(), 2);
        EXPECT_EQ(w.grdEVCCatAnal2->SelEndCol(), 3);
        // The summary's Tests row: Bell's Tests marks, Zero! as its code.
        ui::ClickCell(w.grdEVCCatAnal2, 1, 1);
        EXPECT_EQ(w.fraCatEntries->Caption(), "Bell, Noah - Tests");
        EXPECT_EQ(e->TextAt(0, 2), vb::Trim(ZeroMarkCode));
        EXPECT_EQ(w.grdEVCCatAnal->SelStartCol(), 3);

        // Modes: class values and shares "n/a", the student's marks still percents.
        ui::Click(w.optCAFormat(2));
        EXPECT_EQ(MarkShowMode, 3);
        EXPECT_EQ(g->TextAt(0, 2), LF + "Mode");
        EXPECT_EQ(rowFrom(g, Diaz, 2), QStringList({"Voidl", "-----", "-----", ""}));
        EXPECT_EQ(row(m, 1, 2, 3), QStringList({"n/a", "n/a"}));
        EXPECT_EQ(e->TextAt(0, 2), "90.0");
    });
}

// A name from the class list shows its "&" in the caption of the student's entries, and no key
// is taken from it.
using EvcDataLabel = EvcViews;

TEST_F(EvcDataLabel, TheStudentsEntriesFrameShowsTheNameAsTyped)
{
    StudentLastNames[RecBell] = QStringLiteral("Bell & Jo");
    onView(2, [](frmEVC &w) {
        ui::ClickCell(w.grdEVCCatAnal, Bell, 4);
        EXPECT_EQ(ui::ShownCaption(w.fraCatEntries), "Bell & Jo, Noah - Assign");
        EXPECT_TRUE(QKeySequence::mnemonic(w.fraCatEntries->Caption()).isEmpty());
    });
}

TEST_F(EvcViews, CategoryShareByWeightingAndMethod)
{
    // Term T1 has no bonus entry: the targets 60 and 40 alone.
    SelectedTerm = QStringLiteral("T1");
    onView(2, [](frmEVC &w) {
        EXPECT_EQ(w.grdEVCCatAnal2->TextAt(1, 3), "60.0");
        EXPECT_EQ(w.grdEVCCatAnal2->TextAt(2, 3), "40.0");
    });
    SelectedTerm = QStringLiteral("[ALL]");
    // Equal weighting: entry 4 moved to Assign and the quiz weighing nothing leave Tests 1 of 4.
    WeightingMethod = 2;
    EntryCategories[4] = QStringLiteral("Assign");
    EntryWeights[7] = 0;
    onView(2, [](frmEVC &w) {
        EXPECT_EQ(w.grdEVCCatAnal2->TextAt(1, 1), "1 ");
        EXPECT_EQ(w.grdEVCCatAnal2->TextAt(1, 3), "25.0");
        EXPECT_EQ(w.grdEVCCatAnal2->TextAt(2, 3), "75.0");
    });
    // Median: three columns, the class median.
    WeightingMethod = 1;
    CalcMethod = 1;
    onView(2, [](frmEVC &w) {
        const vb::MSGrid *m = w.grdEVCCatAnal2;
        EXPECT_EQ(m->Cols(), 3);
        EXPECT_EQ(m->TextAt(0, 2), "Class" + LF + "Mdn");
        ui::ClickCell(w.grdEVCCatAnal, Chen, 3);
        EXPECT_EQ(m->SelEndCol(), 2);
    });
    // A tiny target.
    CalcMethod = 0;
    CategoryWeights[1] = 0.03f;
    onView(2, [](frmEVC &w) { EXPECT_EQ(w.grdEVCCatAnal2->TextAt(1, 3), "<0.1"); });
}

TEST_F(EvcViews, OnlyBonusEntriesListNoCategory)
{
    SelectedTerm = QStringLiteral("T4");
    onView(2, [](frmEVC &w) {
        ASSERT_EQ(SelectedEntryCount, 1);
        EXPECT_EQ(w.grdEVCCatAnal->Cols(), 4); // position, name, overall, spacer
        EXPECT_EQ(rowFrom(w.grdEVCCatAnal, Abernathy, 2), QStringList({"Voidl", ""}));
        EXPECT_EQ(w.grdEVCCatAnal2->Rows(), 2);
        EXPECT_EQ(row(w.grdEVCCatAnal2, 1, 0, 3), QStringList({"", "", "", ""}));
        EXPECT_FALSE(w.fraCatEntries->isVisible());
        ui::ClickCell(w.grdEVCCatAnal2, 1, 1);
        EXPECT_FALSE(w.fraCatEntries->isVisible());
    });
}

// ------------------------------------------------------------------ distribution

TEST_F(EvcViews, DistributionCountsByFormatAndRoundOff)
{
    onView(3, [](frmEVC &w) {
        // Results set by hand for the members; Evans (not a member) and Diaz (no mark) never count.
        auto set = [](int s, float result, int16_t level = 0) {
            StudentResults[s] = result;
            CategoryClassMeans[s] = 50;
            StudentModeLevels[s] = level;
        };
        set(RecEvans, 95);
        CategoryClassMeans[RecDiaz] = 0;
        StudentResults[RecDiaz] = 55;
        struct Case {
            int16_t format, roundOff;
            float results[4]; // Abernathy, Fitzgerald, Chen, Bell
            QMap<int, int> counts;
        } cases[] = {
            {0, 0, {99.9f, 100.0f, 0.001f, 120}, {{10, 1}, {11, 2}, {1, 1}}},
            {0, 1, {99.5f, 9.4f, 89.5f, 99.4f}, {{11, 1}, {1, 1}, {10, 2}}},
            {1, 0, {72.9f, 73, 49.9f, 90}, {{7, 1}, {8, 1}, {0, 1}, {12, 1}}}, // B-, B, F, A+
            {1, 1, {72.9f, 73, 49.4f, 89.5f}, {{8, 2}, {0, 1}, {12, 1}}},
        };
        const int recs[] = {RecAbernathy, RecFitzgerald, RecChen, RecBell};
        for (const Case &c : cases) {
            w.EvcResultFormat = c.format;
            RoundOff = c.roundOff;
            for (int i = 0; i < 4; ++i)
                set(recs[i], c.results[i]);
            w.EVC_CalcDist();
            for (int b = 0; b <= 25; ++b)
                EXPECT_EQ(w.EvcDistCounts[b], c.counts.value(b)) << "format " << c.format << ", round off "
                                                                  << c.roundOff << ", band " << b;
        }
        // Modes count the stored level, a level set by hand included.
        w.EvcResultFormat = 2;
        for (int i = 0; i < 4; ++i)
            set(recs[i], 60, int16_t(i < 3 ? 3 : 0));
        w.EVC_CalcDist();
        EXPECT_EQ(w.EvcDistCounts[3], 3);
        EXPECT_EQ(w.EvcDistCounts[0], 1);
        RoundOff = 0;
    });
}

TEST_F(EvcViews, DistributionChartInItsThreeFormats)
{
    onView(3, [](frmEVC &w) {
        const vb::GraphProperties &d = w.Pego1->Drawn();
        EXPECT_EQ(d.MainTitle, "AVERAGES - WEIGHTED - Term: [ALL] - Category: [ALL]");
        EXPECT_EQ(d.Points, 11);
        EXPECT_EQ(d.XAxisLabel, "Percent Ranges");
        EXPECT_EQ(d.YAxisLabel, "Number of Students");
        EXPECT_EQ(d.PointLabels.value(0), "0 to 9");
        EXPECT_EQ(d.PointLabels.value(10), "100 +");
        // 93.2, 32.0, 81.6 and 74.4; Diaz has no result.
        QList<double> bars;
        for (int i = 0; i <= 10; ++i)
            bars << d.YData.value(0, i);
        EXPECT_EQ(bars, QList<double>({0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 0}));
        EXPECT_EQ(d.SubsetColors.value(0), QColor(0, 0, 198));
        EXPECT_EQ(d.PlottingMethod, vb::GPM_BAR);
        EXPECT_EQ(d.GridLineControl, vb::PEGLC_YAXIS);
        EXPECT_EQ(d.FontSize, vb::PEFS_MEDIUM);
        EXPECT_FALSE(w.lblEVCDistMsg->isVisible());

        ui::Click(w.optDistribution(1));
        EXPECT_EQ(w.Pego1->Drawn().Points, 13);
        EXPECT_EQ(w.Pego1->Drawn().XAxisLabel, "ABC");
        EXPECT_EQ(w.Pego1->Drawn().PointLabels.value(8), "B  (73)");
        EXPECT_EQ(w.Pego1->Drawn().YData.value(0, 12), 1); // A+
        EXPECT_TRUE(w.lblEVCDistMsg->isVisible());
        EXPECT_EQ(MarkShowMode, 2);

        ui::Click(w.optDistribution(2));
        const vb::GraphProperties &m = w.Pego1->Drawn();
        EXPECT_EQ(m.MainTitle, "MODES - WEIGHTED - Term: [ALL] - Category: [ALL]");
        EXPECT_EQ(m.Points, 5);
        EXPECT_EQ(m.XAxisLabel, "Mode Levels");
        EXPECT_EQ(m.PointLabels.value(0), "R  (0)");
        EXPECT_EQ(m.SubsetColors.value(0), QColor(255, 0, 0));
        // Modes 4, 1, 3 and 4.
        EXPECT_EQ(m.YData.value(0, 4), 2);
        EXPECT_EQ(m.YData.value(0, 1), 1);
    });
    WeightingMethod = 2;
    SelectedTerm = QStringLiteral("T1");
    onView(3, [](frmEVC &w) {
        EXPECT_EQ(w.Pego1->Drawn().MainTitle, "AVERAGES - EQUALLY WEIGHTED - Term: T1 - Category: [ALL]");
    });
}

// ------------------------------------------------------------------ method comparison

TEST_F(EvcViews, ComparisonOfModeAloneFollowsTheLastCalculation)
{
    std::fill(std::begin(CompareMethodFlags), std::end(CompareMethodFlags), int16_t(0));
    CompareMethodFlags[0] = 1;
    CompareMethodFlags[3] = 1;
    onView(8, [](frmEVC &w) {
        const vb::MSGrid *g = w.grdEVC_Compare;
        ASSERT_TRUE(g->isVisible());
        ASSERT_EQ(g->Cols(), 5);
        EXPECT_EQ(row(g, 0, 1, 3), QStringList({"COMPARE CALCULATION" + LF + "METHODS", LF + "Overall", "Weighted " + LF + "Mode"}));
        // The mid-points of the modes of the mark set's own calculation; the overall equals them.
        EXPECT_EQ(rowFrom(g, Abernathy, 0), QStringList({"1 ", " Abernathy-Quinn, Isabella", "90.0", "90.0", ""}));
        EXPECT_EQ(rowFrom(g, Bell, 2), QStringList({"55.0", "55.0", ""}));
        EXPECT_EQ(rowFrom(g, Diaz, 2), QStringList({"---", "---", ""}));
        EXPECT_EQ(vb::WidthOf(g), 300 + 2160 + 720 + 885 + 15 * 4 + 255);

        // Unticking the overall leaves the method alone; unticking it too hides the grid.
        ui::Click(w.chkEVC_Compare(0));
        EXPECT_EQ(CompareMethodFlags[0], 0);
        EXPECT_EQ(UserConfigChanged, 1);
        EXPECT_EQ(g->Cols(), 4);
        EXPECT_EQ(g->TextAt(Chen, 2), "75.0");
        ui::Click(w.chkEVC_Compare(3));
        EXPECT_FALSE(g->isVisible());
    });
}

TEST_F(EvcViews, ComparisonAveragesTheMethodsAndRestoresTheOwnResults)
{
    std::fill(std::begin(CompareMethodFlags), std::end(CompareMethodFlags), int16_t(0));
    for (int i : {0, 1, 2, 5})
        CompareMethodFlags[i] = 1;
    SelectedTerm = QStringLiteral("T1");
    SelectedCategory = QStringLiteral("Tests");
    classReport([this](frmEVC &w) {
        const QStringList before = rowFrom(w.grdEVCSummary, Bell, 0) + rowFrom(w.grdEVCSummary, Chen, 0);
        const QString average = w.lblEVCAvg100Val->Caption();

        // Results adjusted by hand give way, and say so.
        ResultsAdjusted = 1;
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdEVC(8));
        EXPECT_EQ(shownBoxTitles(), QStringList({"CALCULATED MARKS RESTORED"}));
        EXPECT_EQ(ResultsAdjusted, 0);

        const vb::MSGrid *g = w.grdEVC_Compare;
        ASSERT_EQ(g->Cols(), 7);
        EXPECT_EQ(row(g, 0, 3, 5), QStringList({"Weighted " + LF + "Average", "Weighted " + LF + "Median",
                                                  "Blended" + LF + "Median"}));
        EXPECT_EQ(SelectedCategory, "Tests"); // the blended methods leave the filter
        // Entry 1 alone for Average and Median; the blended median takes every category of T1.
        EXPECT_EQ(row(g, Chen, 3, 4), QStringList({"70.0", "70.0"}));
        EXPECT_EQ(rowFrom(g, Diaz, 2), QStringList({"---", "---", "---", "---", ""}));
        // Bell's Zero! counts as 0 in the overall beside the blended value.
        EXPECT_EQ(row(g, Bell, 3, 4), QStringList({"Zero!", "Zero!"}));
        const float blended = g->TextAt(Bell, 5).toFloat();
        ASSERT_GT(blended, 0);
        EXPECT_EQ(g->TextAt(Bell, 2), vb::Format(blended / 3, QStringLiteral("##0.0")));

        // Round Off turns every value into a whole number.
        ui::Click(w.chkEVCRoff);
        EXPECT_EQ(g->TextAt(Chen, 3), "70  ");
        ui::Click(w.chkEVCRoff);

        // The mark set's own method and results are back.
        EXPECT_EQ(CalcMethod, 0);
        EXPECT_EQ(WeightingMethod, 1);
        ui::Click(w.cmdEVC(0));
        EXPECT_EQ(rowFrom(w.grdEVCSummary, Bell, 0) + rowFrom(w.grdEVCSummary, Chen, 0), before);
        EXPECT_EQ(w.lblEVCAvg100Val->Caption(), average);
        EXPECT_TRUE(w.cmdComparePrint->isEnabled());
    });
}

TEST_F(EvcViews, ViewButtonsOfTheBuiltViews)
{
    classReport([](frmEVC &w) {
        for (int i = 0; i <= 8; ++i)
            EXPECT_TRUE(w.cmdEVC(i)->isEnabled()) << "view " << i;
        ui::Pick(w.cboEVCCat, QStringLiteral("Tests"));
        EXPECT_FALSE(w.cmdEVC(2)->isEnabled());
        // The seating view needs a seating plan.
        SeatingLoaded = 0;
        ui::Click(w.cmdEVC(1));
        EXPECT_FALSE(w.cmdEVC(4)->isEnabled());
        SeatingLoaded = 1;
    });
}
