// The rules of the calculation on small sets: bumping, captions, ranks and class medians, the
// weighting fall-back, category weighting, modes, medians and the blended methods.
#include "calc_support.h"
#include "fixture.h"

#include "core/calc/calc_results.h"
#include "core/calc/calculation.h"
#include "core/class_orders.h"
#include "core/shared_values.h"
#include "platform/msgbox.h"

#include <cmath>

using namespace QZ07_98;
using namespace calctest;

namespace {

class CalcRulesTest : public TessolinTest {
protected:
    void SetUp() override
    {
        TessolinTest::SetUp();
        ResetCalcSettings();
    }
    void calc(const char *term = "[ALL]", const char *category = "[ALL]", int noBump = 0)
    {
        QString t = term, c = category;
        CalcMarkSet(t, c, static_cast<int16_t>(noBump));
    }
};

} // namespace

TEST_F(CalcRulesTest, BumpRules)
{
    struct Case {
        int up, down, nines, roundOff;
        float in, out;
    } cases[] = {
        {1, 0, 0, 0, 47.9f, 47.9f}, {1, 0, 0, 0, 48.0f, 50}, {1, 0, 0, 0, 49.9f, 50},
        {1, 0, 0, 0, 50.0f, 51},    {1, 0, 0, 0, 50.6f, 51}, {1, 0, 0, 0, 51.2f, 51.2f},
        {1, 0, 0, 1, 47.6f, 50},    {1, 0, 0, 1, 49.5f, 51}, {1, 0, 0, 1, 47.4f, 47.4f},
        {0, 1, 0, 0, 44.9f, 44.9f}, {0, 1, 0, 0, 45.0f, 45}, {0, 1, 0, 0, 47.9f, 45},
        {0, 1, 0, 0, 48.0f, 48},    {0, 0, 1, 0, 9.0f, 10},  {0, 0, 1, 0, 59.99f, 60},
        {0, 0, 1, 0, 60.5f, 60.5f}, {0, 0, 1, 0, 99.5f, 100}, {0, 0, 1, 0, 100, 100},
        {0, 0, 1, 0, 39.4f, 40},    {0, 0, 1, 1, 38.6f, 40}, {1, 1, 1, 0, 46, 45},
        {1, 1, 1, 0, 49, 50},       {0, 0, 0, 1, 49.4f, 49.4f},
    };
    for (const auto &c : cases) {
        BumpUp = static_cast<int16_t>(c.up);
        BumpDown = static_cast<int16_t>(c.down);
        BumpNines = static_cast<int16_t>(c.nines);
        RoundOff = static_cast<int16_t>(c.roundOff);
        float value = c.in;
        ApplyBump(value);
        EXPECT_FLOAT_EQ(BumpedValue, c.out) << c.in << " up " << c.up << " down " << c.down << " nines " << c.nines
                                            << " round " << c.roundOff;
    }
    // With RoundOff 1 and a bump option on, the variable passed in is rounded as well.
    BumpUp = 1;
    RoundOff = 1;
    float value = 60.4f;
    ApplyBump(value);
    EXPECT_FLOAT_EQ(value, 60);
    EXPECT_FLOAT_EQ(BumpedValue, 60.4f);
}

TEST_F(CalcRulesTest, MethodCaptions)
{
    struct Case {
        int method, weighting, word, bump;
        const char *longCaption, *shortCaption, *mode;
    } cases[] = {
        {0, 1, 0, 0, "Average - Category Weight", "Avg-CatWt", "Wt. Mode (Category)"},
        {1, 2, 0, 1, "Median - Equal Weight*", "Mdn-EqWt*", "Mode"},
        {2, 0, 0, 0, "Mode - Entry Weight", "Mode-EntWt", "Wt. Mode (Entry)"},
        {0, 1, 1, 0, "Average - Strand Weight", "Avg-StrWt", "Wt. Mode (Strand)"},
        {3, 1, 0, 0, "Blended Mode", "Blended Mode", "Wt. Mode (Category)"},
        {4, 1, 1, 1, "Blended Median*", "Blended Median*", "Wt. Mode (Strand)"},
    };
    for (const auto &c : cases) {
        CategoryWord = static_cast<int16_t>(c.word);
        BumpNines = static_cast<int16_t>(c.bump);
        CalcMethodName(static_cast<int16_t>(c.method), static_cast<int16_t>(c.weighting));
        EXPECT_EQ(CalcMethodCaption, QString(c.longCaption));
        EXPECT_EQ(CalcMethodShortCaption, QString(c.shortCaption));
        EXPECT_EQ(ModeMethodCaption, QString(c.mode));
    }
}

TEST_F(CalcRulesTest, BumpOverallOnlyAndNoBumpFlag)
{
    // One student at 49 in category A and 48.5 in B: overall 48.75.
    MarkSet(1).category("A", 50).category("B", 50)
        .entry("A", "1", 1, 100, {49})
        .entry("B", "1", 1, 100, {48.5f});
    BumpUp = 1;
    BumpOverallOnly = 1;
    calc();
    EXPECT_FLOAT_EQ(Result(0, 1), 50);   // 48.75 bumped
    EXPECT_FLOAT_EQ(Result(1, 1), 49);   // categories not bumped
    calc("[ALL]", "A");
    EXPECT_FLOAT_EQ(Result(0, 1), 49);   // a category filter: nothing bumped
    BumpOverallOnly = 0;
    calc("[ALL]", "A");
    EXPECT_FLOAT_EQ(Result(0, 1), 50);
    calc();
    EXPECT_FLOAT_EQ(Result(1, 1), 50);
    EXPECT_FLOAT_EQ(Result(2, 1), 50);
    calc("[ALL]", "[ALL]", 1);
    EXPECT_FLOAT_EQ(Result(0, 1), 48.75f);
    EXPECT_FLOAT_EQ(Result(1, 1), 49);
}

TEST_F(CalcRulesTest, RanksAndClassMedian)
{
    MarkSet(3).category("A", 1).entry("A", "1", 1, 100, {80, 70, 80});
    calc();
    EXPECT_EQ(StudentRanks[2], 3);
    EXPECT_EQ(StudentRanks[1] + StudentRanks[3], 3);
    EXPECT_FLOAT_EQ(ClassMedian, 80);

    MarkSet(4).category("A", 1).entry("A", "1", 1, 100, {70, 95, 80, 90});
    calc();
    EXPECT_FLOAT_EQ(ClassMedian, 85);
    EXPECT_EQ(StudentRanks[2], 1);

    MarkSet(2).category("A", 1).entry("A", "1", 1, 100, {70.04f, 70.11f});
    calc();
    EXPECT_FLOAT_EQ(ClassMedian, 70.1f);

    // A student with only Zero! marks counts in the divisor of the class average and adds nothing.
    MarkSet(2).category("A", 1).entry("A", "1", 1, 100, {90, Z});
    calc();
    EXPECT_FLOAT_EQ(Result(0, 2), 0.001f);
    EXPECT_FLOAT_EQ(ClassAverage, 45);
}

TEST_F(CalcRulesTest, CheckCategoryWeightsFallsBackToEntry)
{
    MarkSet(1).category("A", 0).category("B", 0).category("Bonus", 10);
    for (int method : {1, 2}) {
        WeightingMethod = static_cast<int16_t>(method);
        CheckCategoryWeights();
        EXPECT_EQ(WeightingMethod, 0);
    }
    CategoryWeights[2] = 5;
    WeightingMethod = 2;
    CheckCategoryWeights();
    EXPECT_EQ(WeightingMethod, 2);
    // A name with blanks around it is not the bonus category here.
    MarkSet(1).category(" BONUS", 10);
    WeightingMethod = 1;
    CheckCategoryWeights();
    EXPECT_EQ(WeightingMethod, 1);

    MarkSet(1).category("Tests", 40).entry("Tests", "1", 1, 10, {5}).entry("tests", "1", 1, 10, {5});
    EntryCategoryWeight(1);
    EXPECT_FLOAT_EQ(EntryCategoryWeightValue, 40);
    EntryCategoryWeight(2);
    EXPECT_FLOAT_EQ(EntryCategoryWeightValue, 0);
}

TEST_F(CalcRulesTest, CategoryWeightingDropsCategoriesWithoutMarks)
{
    MarkSet(1).category("A", 20).category("B", 30).category("C", 50).category("D", 0)
        .entry("A", "1", 1, 100, {70})
        .entry("B", "1", 1, 100, {90})
        .entry("C", "1", 1, 100, {NM})
        .entry("D", "1", 1, 100, {10});
    WeightingMethod = 1;
    calc();
    EXPECT_FLOAT_EQ(Result(0, 1), 82); // (20 × 70 + 30 × 90) / 50; D's target is 0: not selected
    EXPECT_EQ(SelectedEntryCount, 3);
    WeightingMethod = 0;
    calc();
    EXPECT_NEAR(Result(0, 1), (70 + 90 + 10) / 3.0, 1e-4); // by entry weight D counts
}

TEST_F(CalcRulesTest, BonusAddsTargetShare)
{
    struct Case {
        int weighting;
        float bonusTarget, expected;
    } cases[] = {{0, 5, 74}, {1, 5, 74}, {2, 5, 70.8f}, {2, 0, 70}};
    for (const auto &c : cases) {
        MarkSet(1).category("bonus ", c.bonusTarget).category("Tests", 100)
            .entry("bonus ", "1", 1, 100, {80})
            .entry("Tests", "1", 1, 100, {70});
        WeightingMethod = static_cast<int16_t>(c.weighting);
        calc();
        EXPECT_NEAR(Result(0, 1), c.expected, 1e-4) << c.weighting << " " << c.bonusTarget;
    }
}

TEST_F(CalcRulesTest, OutOfZeroEntryCountsNowhere)
{
    MarkSet(2).category("A", 1)
        .entry("A", "1", 1, 0, {5, 5})
        .entry("A", "1", 1, 100, {60, NM});
    EntryOutOf[1] = 0;
    MarkPercents[1 * StudentStride + 1] = 0;
    MarkPercents[1 * StudentStride + 2] = 0;
    calc();
    EXPECT_EQ(SelectedEntryCount, 1);
    EXPECT_FLOAT_EQ(Result(0, 1), 60);
    EXPECT_FLOAT_EQ(Result(0, 2), 0);
    EXPECT_FLOAT_EQ(EntryClassMeanPercents[1], 0);
    EXPECT_TRUE(std::isfinite(EntryClassMeans[1]));
}

TEST_F(CalcRulesTest, ModeLevelTies)
{
    struct Case {
        int weighting;
        std::vector<float> marks;
        int level;
    } cases[] = {
        {0, {55, 65, 72}, 3},  // a third each: the highest level wins
        {0, {Z, Z, 75}, 0},    // Zero! marks are tallied in R
        {2, {59.6f, 61, 59.7f}, 1},
    };
    for (const auto &c : cases) {
        MarkSet m(1);
        m.category("A", 1);
        for (float mark : c.marks)
            m.entry("A", "1", 1, 100, {mark});
        WeightingMethod = static_cast<int16_t>(c.weighting);
        calc();
        EXPECT_EQ(StudentModeLevels[1], c.level) << c.marks[0];
    }

    // Category weighting: 85 and 88 in a category of target 70, 62 in one of 30.
    MarkSet(1).category("A", 70).category("B", 30)
        .entry("A", "1", 1, 100, {85}).entry("A", "1", 1, 100, {88}).entry("B", "1", 1, 100, {62});
    WeightingMethod = 1;
    calc();
    EXPECT_EQ(StudentModeLevels[1], 4);
    EXPECT_NEAR(ModeLevelTallies[4 * StudentStride + 1], 70, 1e-4);

    // With RoundOff a mark is levelled at one decimal: 59.96 is 60.0 (level 2).
    MarkSet(1).category("A", 1).entry("A", "1", 1, 100, {59.96f});
    RoundOff = 1;
    calc();
    EXPECT_EQ(StudentModeLevels[1], 2);

    // No category with a weight above 0: no tally.
    MarkSet(1).category("A", 0).entry("A", "1", 1, 100, {75});
    WeightingMethod = 0;
    calc();
    EXPECT_EQ(StudentModeLevels[1], 0);
    EXPECT_FLOAT_EQ(ModeTallyTotals[1], 0);
    EXPECT_FLOAT_EQ(Result(0, 1), 75);
}

TEST_F(CalcRulesTest, WeightedMedians)
{
    struct Case {
        int weighting;
        std::vector<float> marks, weights;
        float median;
    } cases[] = {
        {0, {60, 70, 90}, {1, 1, 3}, 90},     {0, {90, 70, 80, 60}, {1, 1, 1, 1}, 75},
        {2, {60, 90, 70}, {1, 1, 3}, 70},     {2, {60, 70, 80, 90}, {1, 5, 1, 1}, 75},
        {0, {60, 90}, {1, 1}, 75},            {0, {60, 90}, {1, 3}, 90},
        {0, {60, 90}, {3, 1}, 60},            {0, {60, Z, 70}, {1, 1, 1}, 60},
        {1, {60, 70, 90}, {1, 1, 3}, 90},     {0, {80}, {4}, 80},
        // All marks alike, whatever their weights.
        {0, {70, 70, 70}, {1, 2, 3}, 70},     {2, {70, 70, 70, 70}, {1, 1, 1, 1}, 70},
        // An entry of weight 0 counts nowhere: two equal weights left.
        {0, {60, 95, 70}, {1, 0, 1}, 65},
        // The running share lands on 50 exactly inside a tie (the mean of two alike), and
        // exactly where the value changes (the mean of the two values).
        {0, {70, 60, 90, 70}, {1, 1, 1, 1}, 70}, {0, {90, 70, 60, 80}, {4, 1, 2, 1}, 85},
        // Only Zero! marks.
        {0, {Z, Z}, {1, 3}, 0.001f},
    };
    for (const auto &c : cases) {
        MarkSet m(1);
        m.category("A", 10);
        for (size_t i = 0; i < c.marks.size(); ++i)
            m.entry("A", "1", c.weights[i], 100, {c.marks[i]});
        WeightingMethod = static_cast<int16_t>(c.weighting);
        CalcMethod = 1;
        calc();
        EXPECT_NEAR(Result(0, 1), c.median, 1e-4) << c.weighting << " " << c.marks[0];
        EXPECT_NEAR(MedianResults[1 * StudentStride + 1], c.median, 1e-4);
    }
}

TEST_F(CalcRulesTest, WeightedMedianAddsEqualMarksInTheOrderOfTheProgramsQuickSort)
{
    // Equal marks of different weights: the order in which their shares are added decides
    // whether the running share lands on 50 exactly.
    MarkSet a(1);
    a.category("A", 100);
    const float weights[] = {1, 1, 2, 7, 7};
    const float marks[] = {4, 4, 6, 4, 8};
    for (int i = 0; i < 5; ++i)
        a.entry("A", "1", weights[i], 10, {marks[i]});
    WeightingMethod = 0;
    CalcMethod = 1;
    calc();
    EXPECT_FLOAT_EQ(MedianResults[1], 40);

    MarkSet b(1);
    b.category("A", 100).category("Z", 0);
    b.entry("A", "1", 1, 10, {6}).entry("A", "1", 1, 10, {8}).entry("Z", "1", 1, 10, {Z}).entry("A", "1", 2, 10, {Z});
    WeightingMethod = 1;
    CalcMethod = 1;
    calc();
    EXPECT_FLOAT_EQ(MedianResults[1], 0.001f);
}

TEST_F(CalcRulesTest, WeightedMediansAgreeWithTheirMarksSortedByQuickSortSingles)
{
    // The median of the steps, with the marks sorted by QuickSortSingles; the engine's own
    // weights and sums of the calculation it has just made.
    auto reference = [](int s, int p) {
        return ReferenceMedian(s, QStringLiteral("[ALL]"), p == 0 ? QStringLiteral("[ALL]") : CategoryNames[p], p);
    };
    // Small sets of few marks and weights, so that the running share often lands on 50 where
    // the value changes, after equal marks of unequal weights; and longer ones of two categories.
    const float weights[] = {1, 1, 2, 7, 7, 3};
    const float marks[] = {4, 4, 6, 8, Z, NM, 5};
    for (int seed = 1; seed <= 400; ++seed) {
        const int entries = seed % 4 == 0 ? 90 : 4 + seed % 6;
        MarkSet m(6);
        m.category("A", 60).category("B", 40);
        for (int e = 1; e <= entries; ++e) {
            std::vector<float> raw;
            for (int s = 1; s <= 6; ++s)
                raw.push_back(marks[(e * 7 + s * 13 + seed * 29 + e * s * seed) % 7]);
            m.entry((e * seed) % 3 ? "A" : "B", "1", weights[(e * 5 + seed * 3) % 6], 10, raw);
        }
        for (int weighting : {0, 1}) {
            WeightingMethod = int16_t(weighting);
            CalcMethod = 1;
            calc();
            for (int s = 1; s <= 6; ++s)
                for (int p = 0; p <= 2; ++p) {
                    EXPECT_FLOAT_EQ(MedianResults[p * StudentStride + s], reference(s, p))
                        << "seed " << seed << " weighting " << weighting << " student " << s << " category " << p;
                }
        }
    }
}

TEST_F(CalcRulesTest, CategoryClassMedianIsNotRounded)
{
    MarkSet(2).category("A", 1).entry("A", "1", 1, 100, {70.04f, 70.11f});
    CalcMethod = 1;
    calc();
    EXPECT_NEAR(MedianClassMedians[1], 70.075f, 1e-4);
    EXPECT_FLOAT_EQ(MedianClassMedians[0], 70.1f);
    EXPECT_FLOAT_EQ(ClassMedian, 70.1f);
}

TEST_F(CalcRulesTest, InvalidMedianCategory)
{
    MarkSet(1).category("A", 1).entry("A", "1", 1, 100, {70});
    CalcAverages("[ALL]", "[ALL]");
    answerBoxes({vb::vbOK});
    CalcStudentMedians("[ALL]", "Nothing");
    EXPECT_EQ(shownBoxTexts(), QStringList{"Median Calc Error - Invalid category."});
    EXPECT_FLOAT_EQ(StudentMedians[1], 0);
}

TEST_F(CalcRulesTest, BlendedCombinesCategoryValuesByTarget)
{
    // Blended Median: category medians 75 and 90 with targets 60 and 40.
    MarkSet(2).category("A", 60).category("B", 40)
        .entry("A", "1", 1, 100, {75, 75})
        .entry("B", "1", 1, 100, {90, NM});
    CalcMethod = 4;
    calc();
    EXPECT_NEAR(Result(0, 1), 81, 1e-4);
    EXPECT_NEAR(Result(0, 2), 75, 1e-4); // no mark in B: A keeps its proportion alone
    EXPECT_NEAR(BlendedClassMeans[0], 78, 1e-4);

    // Blended Mode: level 3 stands for 75, the top level for 90.
    MarkSet(1).category("A", 50).category("B", 50)
        .entry("A", "1", 1, 100, {72}).entry("B", "1", 1, 100, {95});
    CalcMethod = 3;
    calc();
    EXPECT_NEAR(Result(0, 1), 82.5f, 1e-4);
}

TEST_F(CalcRulesTest, TermWeightShareUsesStoredWeights)
{
    MarkSet(1).category("A", 1).category("B", 1)
        .entry("A", "1", 10, 100, {50})
        .entry("B", "1", 20, 100, {60})
        .entry("A", "2", 30, 100, {70});
    WeightingMethod = 2; // the share counts stored weights, not the equal ones
    calc("1");
    EXPECT_FLOAT_EQ(TermWeightShare, 50);
    calc("1", "a");
    EXPECT_FLOAT_EQ(TermWeightShare, 25);
    calc("[ALL]");
    EXPECT_FLOAT_EQ(TermWeightShare, 0);
}
