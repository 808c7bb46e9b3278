// The combined class figures (average, median, ranks), the distribution counts in every format
// with and without Round Off, and the distribution chart on the fixture class.
#include "eva_fixture.h"

#include "core/calc/calc_results.h"
#include "core/user_config.h"
#include "platform/msgbox.h"

using namespace QZ07_98;

namespace {

// The non-zero counters as "counter:count".
QStringList Counts()
{
    QStringList out;
    for (int i = 0; i < ChartValues.size(); ++i)
        if (ChartValues[i] != 0)
            out << QStringLiteral("%1:%2").arg(i).arg(ChartValues[i]);
    return out;
}

} // namespace

using EvaStats = EvaFixture;

TEST_F(EvaStats, AverageMedianAndRanks)
{
    // Two students: the median is the mean of the two, rounded to one decimal.
    setUpSets({1}, {1});
    addResult(70);
    addResult(75.55f);
    addResult(0); // active, without a result: ranked last, counted nowhere
    frmEVA &w = loadWindow();
    w.CalcCombinedClassStats();
    EXPECT_FLOAT_EQ(frmEVA::CombinedClassMedian, 72.8f);
    EXPECT_NEAR(frmEVA::CombinedClassAverage, 72.775f, 1e-4);
    EXPECT_EQ(frmEVA::CombinedResultCount, 2);
    EXPECT_EQ(ui::Caption(w.lblEVCMedianVal), QStringLiteral("72.8%"));
    EXPECT_EQ(ui::Caption(w.lblEVCAvg100Val), QStringLiteral("72.8%"));
    EXPECT_EQ(CombinedRanks.mid(1, 3), QList<int16_t>({2, 1, 3}));
    w.chkEVARoff->SetValue(vb::vbChecked);
    w.chkEVARoff_MouseUp();
    EXPECT_EQ(ui::Caption(w.lblEVCMedianVal), QStringLiteral("73%"));
    EXPECT_EQ(ui::Caption(w.lblEVCAvg100Val), QStringLiteral("73%"));

    // Three students: the middle value as it is.
    setUpSets({1}, {1});
    addResult(60.04f);
    addResult(80);
    addResult(70.06f);
    w.CalcCombinedClassStats();
    EXPECT_FLOAT_EQ(frmEVA::CombinedClassMedian, 70.06f);

    // No active student: the figures of an earlier calculation do not stay.
    setUpSets({1}, {1});
    frmEVA::CombinedClassMedian = 66;
    w.CalcCombinedClassStats();
    EXPECT_EQ(frmEVA::CombinedClassMedian, 0);
    EXPECT_EQ(ui::Caption(w.lblEVCMedianVal), QStringLiteral("n/a"));
    EXPECT_EQ(ui::Caption(w.lblEVCAvg100Val), QStringLiteral("n/a"));
}

TEST_F(EvaStats, RecalculatingRestoresAdjustedResults)
{
    setUpSets({1}, {1});
    addResult(70);
    frmEVA &w = loadWindow();
    ResultsAdjusted = 1;
    answerBoxes({vb::vbOK});
    w.CalcCombinedClassStats();
    EXPECT_EQ(shownBoxTitles(), QStringList({QStringLiteral("CALCULATED MARKS RESTORED")}));
    EXPECT_EQ(shownBoxTexts(), QStringList({QStringLiteral("Calculated values have been restored.")}));
    EXPECT_EQ(ResultsAdjusted, 0);
    w.CalcCombinedClassStats(); // once only
}

TEST_F(EvaStats, DistributionCounts)
{
    // Results 89.5, 99.5, 79.5, 100 and a zero, at mode levels 3, 4, 3, 4 and 0.
    setUpSets({1}, {1});
    addResult(89.5f, 3);
    addResult(99.5f, 4);
    addResult(79.5f, 3);
    addResult(100, 4);
    addResult(ZeroResult, 0);
    addResult(0); // no result: counted nowhere
    frmEVA &w = loadWindow();
    w.CalcCombinedClassStats();
    const struct {
        int16_t format;
        int16_t roundOff;
        QStringList counts;
    } cases[] = {
        // Percent bands: 1 "0 to 9" ... 9 "80 to 89", 10 "90 to 99", 11 "100 +".
        {0, 0, {"1:1", "8:1", "9:1", "10:1", "11:1"}},
        {0, 1, {"1:1", "9:1", "10:1", "11:2"}},
        // Report levels: 0 F, 9 B+, 10 A-, 11 A, 12 A+.
        {1, 0, {"0:1", "9:1", "11:1", "12:2"}},
        {1, 1, {"0:1", "10:1", "12:3"}},
        {2, 0, {"0:1", "3:2", "4:2"}},
        {2, 1, {"0:1", "3:2", "4:2"}},
    };
    for (const auto &c : cases) {
        frmEVA::DisplayFormat = c.format;
        RoundOff = c.roundOff;
        w.EVA_CountDistribution();
        EXPECT_EQ(Counts(), c.counts) << "format " << c.format << ", Round Off " << c.roundOff;
    }
}

// The chart of the fixture class in the three formats.
TEST_F(EvaStats, DistributionChart)
{
    frmMain &main = openClass();
    withWindow(main, [&](frmEVA &w) {
        ui::Click(w.cmdEVA(1));
        const vb::GraphProperties &g = w.pegoeva_Dist->Drawn();
        EXPECT_EQ(g.MainTitle, QStringLiteral("COMBINED REPORT - DISTRIBUTION (PERCENT)"));
        EXPECT_EQ(g.XAxisLabel, QStringLiteral("Percent Ranges"));
        EXPECT_EQ(g.YAxisLabel, QStringLiteral("Number of Students"));
        EXPECT_EQ(g.PlottingMethod, vb::GPM_BAR);
        ASSERT_EQ(g.Points, 11);
        EXPECT_EQ(g.PointLabels.value(0), QStringLiteral("0 to 9"));
        EXPECT_EQ(g.PointLabels.value(10), QStringLiteral("100 +"));
        QList<double> bars;
        for (int i = 0; i < g.Points; ++i)
            bars << g.YData.value(0, i);
        EXPECT_EQ(bars, QList<double>({1, 0, 0, 0, 0, 1, 0, 3, 2, 0, 0}));
        EXPECT_FALSE(w.lblEVADistMsg->isVisible());

        ui::Click(w.optEVADistFormat(1));
        const vb::GraphProperties &grade = w.pegoeva_Dist->Drawn();
        EXPECT_EQ(grade.MainTitle, QStringLiteral("COMBINED REPORT - DISTRIBUTION (ABC)"));
        ASSERT_EQ(grade.Points, 13);
        EXPECT_EQ(grade.PointLabels.value(0), QStringLiteral("F  (0)"));
        EXPECT_EQ(grade.PointLabels.value(12), QStringLiteral("A+  (90)"));
        bars.clear();
        for (int i = 0; i < grade.Points; ++i)
            bars << grade.YData.value(0, i);
        EXPECT_EQ(bars, QList<double>({1, 0, 0, 1, 0, 0, 0, 1, 1, 1, 2, 0, 0}));
        EXPECT_TRUE(w.lblEVADistMsg->isVisible());
        EXPECT_TRUE(w.optCAFormat(1)->Value()); // one format for every view

        ui::Click(w.optEVADistFormat(2));
        const vb::GraphProperties &mode = w.pegoeva_Dist->Drawn();
        EXPECT_EQ(mode.XAxisLabel, QStringLiteral("Mode Levels"));
        ASSERT_EQ(mode.Points, 5);
        EXPECT_EQ(mode.PointLabels.value(1), QStringLiteral("1  (50)"));
        bars.clear();
        for (int i = 0; i < mode.Points; ++i)
            bars << mode.YData.value(0, i);
        EXPECT_EQ(bars, QList<double>({1, 0, 1, 2, 3}));
    });
}
