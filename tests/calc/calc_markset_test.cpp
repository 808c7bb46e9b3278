// Results of one small mark set, worked out by hand, under every method and weighting, with
// BONUS, a weight-0 entry, term and category filters, Zero! and blank marks and a student who is
// not attached to the mark set.
#include "calc_support.h"
#include "fixture.h"

#include "core/calc/calc_results.h"
#include "core/calc/calculation.h"
#include "core/shared_values.h"
#include "platform/msgbox.h"

using namespace QZ07_98;
using namespace calctest;

namespace {

// Categories: Assign 30, BONUS 5, Tests 70. Students 1 to 4 attached, 5 not.
//   entry  category term   weight out-of  S1   S2   S3   S4   S5
//   1      Assign   T1     1      10      8    Z!   Z!   -    10
//   2      Assign   "t2 "  2      100     60   -    -    -    -
//   3      Tests    T1     3      50      45   30   Z!   -    50
//   4      Tests    "t2 "  1      100     70   Z!   -    -    -
//   5      BONUS    T1     1      100     80   -    -    100  -
//   6      Tests    T1     0      100     10   100  -    -    -
// S1 has marks everywhere, S2 a mix of marks, Zero! and blanks, S3 only Zero! marks, S4 only a
// BONUS mark (no overall result in any method).
void BuildSample()
{
    MarkSet(5, {5})
        .category("Assign", 30)
        .category("BONUS", 5)
        .category("Tests", 70)
        .entry("Assign", "T1", 1, 10, {8, Z, Z, NM, 10})
        .entry("Assign", "t2 ", 2, 100, {60, NM, NM, NM, NM})
        .entry("Tests", "T1", 3, 50, {45, 30, Z, NM, 50})
        .entry("Tests", "t2 ", 1, 100, {70, Z, NM, NM, NM})
        .entry("BONUS", "T1", 1, 100, {80, NM, NM, 100, NM})
        .entry("Tests", "T1", 0, 100, {10, 100, NM, NM, NM});
}

class CalcMarkSetTest : public TessolinTest {
protected:
    void SetUp() override
    {
        TessolinTest::SetUp();
        ResetCalcSettings();
        BuildSample();
    }
};

} // namespace

TEST_F(CalcMarkSetTest, OverallResultsByMethodWeightingAndFilter)
{
    struct Case {
        int method, weighting;
        const char *term, *category;
        float s1, s2, s3, s4, classAverage, classMedian;
    } cases[] = {
        // Average, Entry: S1 (1×80 + 2×60 + 3×90 + 1×70) / 7 + 5 × 80 / 100; S2 (0.001 + 3×60 + 0.001) / 5.
        {0, 0, "[ALL]", "[ALL]", 540.0f / 7 + 4, 180.002f / 5, 0.001f, 0, (540.0f / 7 + 4 + 36.0004f) / 3, 36.0004f},
        // Equal: S1 (80 + 60 + 90 + 70) / 4 + 1 × 80 / 100; S2 (0.001 + 60 + 0.001) / 3.
        {0, 2, "[ALL]", "[ALL]", 75.8f, 60.002f / 3, 0.001f, 0, (75.8f + 60.002f / 3) / 3, 60.002f / 3},
        // Category: S1 0.3 × 200/3 + 0.7 × 85 + 4; S2 0.3 × 0.001 + 0.7 × 180.001/4.
        {0, 1, "[ALL]", "[ALL]", 83.5f, 31.500475f, 0.001f, 0, (83.5f + 31.500475f) / 3, 31.500475f},
        // Term " t1" matches "T1": entries 1, 3 and 5.
        {0, 0, " t1", "[ALL]", 91.5f, 180.001f / 4, 0.001f, 0, (91.5f + 45.00025f) / 3, 45.00025f},
        {0, 1, "T1", "[ALL]", 91, 42.0003f, 0.001f, 0, (91 + 42.0003f) / 3, 42.0003f},
        // Category "tests" matches Tests: no bonus is added.
        {0, 0, "[ALL]", "tests", 85, 45.00025f, 0.001f, 0, (85 + 45.00025f) / 3, 45.00025f},
        // Median, Entry: S1 60 70 80 80 90 with shares 2/7 1/7 1/7 1/7 3/7 reaches 50 at 80;
        // S2 Z! Z! 60 with shares 20 20 60 gives 60; S3 two Zero! marks.
        {1, 0, "[ALL]", "[ALL]", 80, 60, 0.001f, 0, 140.0f / 3, 60},
        // Median, Equal: plain medians; S2's middle value is a Zero!.
        {1, 2, "[ALL]", "[ALL]", 80, 0.001f, 0.001f, 0, 80.0f / 3, 0.001f},
        // Median, Category: S1 shares 20 17.5 10 5 52.5, S2 30 17.5 52.5.
        {1, 1, "[ALL]", "[ALL]", 80, 60, 0.001f, 0, 140.0f / 3, 60},
        // Mode: no overall results.
        {2, 0, "[ALL]", "[ALL]", 0, 0, 0, 0, 0, 0},
        // Blended Mode: S1 0.3×65 + 0.05×90 + 0.7×90; S2 0.3×0 + 0.7×65; only Zero! marks give 0.
        {3, 0, "[ALL]", "tests", 87, 45.5f, 0, 0, 132.5f / 3, 45.5f},
        // Blended Median: S1 0.3×60 + 0.05×80 + 0.7×90; S2 0.3×0.001 + 0.7×60.
        {4, 2, "[ALL]", "[ALL]", 85, 42.0003f, 0.001f, 0, (85 + 42.0003f) / 3, 42.0003f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << c.method << " weighting " << c.weighting << " term "
                                        << c.term << " category " << c.category);
        BuildSample();
        CalcMethod = static_cast<int16_t>(c.method);
        WeightingMethod = static_cast<int16_t>(c.weighting);
        QString term = c.term;
        QString category = c.category;
        CalcMarkSet(term, category, 0);
        EXPECT_NEAR(Result(0, 1), c.s1, 1e-3);
        EXPECT_NEAR(Result(0, 2), c.s2, 1e-3);
        EXPECT_NEAR(Result(0, 3), c.s3, 1e-4);
        EXPECT_NEAR(Result(0, 4), c.s4, 1e-6);
        EXPECT_EQ(Result(0, 5), 0.0f);
        EXPECT_NEAR(ClassAverage, c.classAverage, 1e-3);
        EXPECT_NEAR(ClassMedian, c.classMedian, 1e-3);
        if (c.method > 2) {
            EXPECT_EQ(WeightingMethod, 1);
            EXPECT_EQ(category, "[ALL]");
        }
        if (c.method != 2) {
            EXPECT_EQ(StudentRanks[1], 1);
            // Equal results (S2 and S3 under Median, Equal) get distinct ranks in sort order.
            EXPECT_EQ(StudentRanks[2] + StudentRanks[3], 5);
            EXPECT_NE(StudentRanks[2], StudentRanks[3]);
        }
        EXPECT_EQ(StudentRanks[4], 0);
    }
}

TEST_F(CalcMarkSetTest, WeightedAverageTables)
{
    QString all = "[ALL]";
    CalcMarkSet(all, all, 0);

    EXPECT_EQ(SelectedEntryCount, 5);
    EXPECT_EQ(BonusCategoryIndex, 2);
    EXPECT_FLOAT_EQ(TotalEntryWeight, 7);
    EXPECT_FLOAT_EQ(TotalCategoryWeight, 105);
    EXPECT_EQ(EntryCategoryIndex[6], 0); // weight 0: never selected
    EXPECT_EQ(CategoryEntryCounts[3], 2);

    // Entry class means over attached students with a mark; a Zero! adds 0.001.
    EXPECT_NEAR(EntryClassMeans[1], 8.002f / 3, 1e-5);
    EXPECT_NEAR(EntryClassMeanPercents[3], 75.001f / 3 / 50 * 100, 1e-4);
    EXPECT_FLOAT_EQ(EntryClassMeanPercents[5], 90);
    EXPECT_EQ(RecalcEntryMeans, 0);

    EXPECT_NEAR(Average(1, 1), 200.0f / 3, 1e-4);
    EXPECT_NEAR(Average(3, 1), 85, 1e-4);
    EXPECT_NEAR(Average(2, 1), 80, 1e-4);
    EXPECT_NEAR(Average(1, 2), 0.001f, 1e-6); // only a Zero! in Assign
    EXPECT_NEAR(Average(2, 4), 100, 1e-4);    // BONUS alone: a category value but no overall result
    EXPECT_NEAR(ClassMean(1, 1), (8.002f / 3 / 10 * 100 + 2 * 60) / 3, 1e-3);
    EXPECT_NEAR(ClassMean(0, 1), (3 * ClassMean(1, 1) + 4 * ClassMean(3, 1)) / 7, 1e-3);
    EXPECT_FLOAT_EQ(CategoryWeightSums[1], 7);
    EXPECT_EQ(CategoryMarkCounts[3 * StudentStride + 2], 2);

    struct Counts {
        int student, zeros, voidels, real;
    } counts[] = {{1, 0, 0, 1}, {2, 2, 2, 1}, {3, 2, 3, 0}, {4, 0, 5, 1}, {5, 0, 0, 0}};
    for (const auto &c : counts) {
        EXPECT_EQ(ZeroCounts[c.student], c.zeros) << c.student;
        EXPECT_EQ(VoidelCounts[c.student], c.voidels) << c.student;
        EXPECT_EQ(HasRealMark[c.student], c.real) << c.student;
    }

    // Category results and the class average of each category (students with an overall result).
    EXPECT_NEAR(Result(2, 4), 100, 1e-4);
    EXPECT_NEAR(StudentClassMeans[2 * StudentStride], 80, 1e-4);
    EXPECT_NEAR(StudentClassMeans[1 * StudentStride], (200.0f / 3 + 0.002f) / 3, 1e-3);
    EXPECT_FLOAT_EQ(TermWeightShare, 0);
}

TEST_F(CalcMarkSetTest, ModeLevels)
{
    QString all = "[ALL]";
    CalcMarkSet(all, all, 0);
    // S1: level 4 holds 1/7 + 3/7 + 1/7 (BONUS) against 2/7 at level 2; S2: Zero! marks in R hold
    // 40 % against 60 % at level 2; S3 only Zero! marks; S4 only BONUS marks (shared in BONUS).
    EXPECT_EQ(StudentModeLevels[1], 4);
    EXPECT_EQ(StudentModeLevels[2], 2);
    EXPECT_EQ(StudentModeLevels[3], 0);
    EXPECT_EQ(StudentModeLevels[4], 4);
    EXPECT_EQ(StudentModeLevels[5], 0);
    EXPECT_NEAR(ModeTallyTotals[1], 800.0f / 7, 1e-3);
    EXPECT_EQ(CategoryModeLevels[1 * StudentStride + 1], 2);
    EXPECT_EQ(CategoryModeLevels[3 * StudentStride + 1], 4);
    EXPECT_FLOAT_EQ(BlendedResults[1 * StudentStride + 1], 65);
    EXPECT_FLOAT_EQ(BlendedResults[3 * StudentStride + 1], 90);
    EXPECT_FLOAT_EQ(BlendedResults[1 * StudentStride + 2], 0); // only a Zero! in Assign
}

TEST_F(CalcMarkSetTest, TermShareAndNoSelection)
{
    // Stored weights of all entries: 1 + 2 + 3 + 1 + 1 + 0; in T1: 1 + 3 + 1 + 0.
    QString term = "T1", all = "[ALL]";
    CalcMarkSet(term, all, 0);
    EXPECT_NEAR(TermWeightShare, 5.0f / 8 * 100, 1e-4);

    QString none = "T9", tests = "Tests";
    answerBoxes({vb::vbOK});
    CalcMarkSet(none, tests, 0);
    ASSERT_EQ(shownBoxTitles(), QStringList{"INVALID MARK SET"});
    EXPECT_EQ(shownBoxTexts().first(),
              "Calculation results for [Science] cannot be displayed because there are no valid entries "
              "for any student.\n\nThis may be caused by:\n\n  -> The total weight for all entries is zero (0)\n"
              "  -> The weight is zero (0) in all categories with entries.\n  -> An error in the T9 and Tests "
              "combination.\n\nPlease edit these weights.");
    EXPECT_EQ(vb::BoxScript::Shown().first().icon, vb::vbCritical);
    EXPECT_EQ(Result(0, 1), 0);
    EXPECT_EQ(ClassAverage, 0);
    EXPECT_EQ(StudentRanks[1], 0);
}

TEST_F(CalcMarkSetTest, CategoryModeLevelsAloneMatchTheCalculation)
{
    // CalcMarkSet takes the categories' mode tallies in its overall pass; CalcModeLevels on its
    // own must give the same levels and values, for each weighting and with a term filter.
    for (int weighting : {0, 1, 2}) {
        for (const char *term : {"[ALL]", "T1"}) {
            BuildSample();
            WeightingMethod = static_cast<int16_t>(weighting);
            QString t = term, all = "[ALL]";
            CalcMarkSet(t, all, 0);
            const std::vector<int16_t> levels(std::begin(CategoryModeLevels), std::end(CategoryModeLevels));
            const std::vector<float> values(std::begin(BlendedResults), std::end(BlendedResults));
            std::fill(std::begin(BlendedResults), std::end(BlendedResults), 0.0f);
            CalcModeLevels(t);
            for (int k = 1; k <= 3; ++k) {
                for (int s = 1; s <= 5; ++s) {
                    EXPECT_EQ(CategoryModeLevels[k * StudentStride + s], levels[k * StudentStride + s])
                        << weighting << term << k << s;
                    EXPECT_EQ(BlendedResults[k * StudentStride + s], values[k * StudentStride + s]);
                }
            }
        }
    }
    EXPECT_EQ(CategoryModeLevels[1 * StudentStride + 1], 4); // T1, Equal: Assign holds only the 80
}
