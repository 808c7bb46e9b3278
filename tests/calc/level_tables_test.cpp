/*
 * Checks how percentages map to report level codes and mode levels through the shared cut-off
 * tables, how a row maps back to a percent, and the rounding and difference helpers. Each routine
 * writes its answer into a shared global (LevelCodeResult, ModeLevelIndex, ModePercent, WorkText
 * or DifferenceValue) and reads the global RoundOff. So every check reads its result right after
 * its own call, before the next call overwrites it. The fixture loads the default tables before
 * each test.
 */
#include "calc_support.h"
#include "fixture.h"

#include "core/shared_values.h"
#include "core/user_config.h"

using namespace QZ07_98;

class LevelTablesTest : public TessolinTest {
protected:
    void SetUp() override
    {
        TessolinTest::SetUp();
        // The expected codes and limits below hold only for the default tables, so they are loaded
        // fresh before each test.
        calctest::SetDefaultLevels();
    }
};

TEST_F(LevelTablesTest, ReportLevelAtAndAroundEachLimit)
{
    // With RoundOff 1 the value is rounded to a whole number, half up, before the lookup: 52.5
    // becomes 53 and reaches D, while 52.49 becomes 52 and stays D-. Values at or below zero give
    // F, and 120 stays in the top row.
    struct Case {
        double value;
        int roundOff;
        const char *level;
    } cases[] = {
        {79.5, 0, "B+"}, {79.5, 1, "A-"}, {90, 0, "A+"},   {120, 1, "A+"},   {49.99, 0, "F"},
        {49.99, 1, "D-"}, {-1, 0, "F"},   {0, 1, "F"},     {50, 0, "D-"},    {52.99, 0, "D-"},
        {53, 0, "D"},     {52.5, 1, "D"}, {52.49, 1, "D-"}, {89.99, 0, "A"}, {89.5, 1, "A+"},
        {84.4, 1, "A-"},  {60, 0, "C-"},  {59.5, 1, "C-"},
    };
    for (const auto &c : cases) {
        // RoundOff is a global that PercentToLevel reads, so it is set before every call.
        RoundOff = static_cast<int16_t>(c.roundOff);
        PercentToLevel(c.value);
        EXPECT_EQ(LevelCodeResult, QString(c.level)) << c.value << " RoundOff " << c.roundOff;
    }
}

TEST_F(LevelTablesTest, EveryLimitOfBothTables)
{
    // At each limit the level is that row's; just below it the row before, unless RoundOff rounds
    // the value up to the limit (half up).
    for (int row = 1; row <= 12; ++row) {
        // Rows 1 to 12 each have a limit. A value below row 1's limit lands in row 0.
        const double limit = ReportLevelCutOffs[row];
        struct Probe {
            double value;
            int roundOff, row;
        } probes[] = {{limit, 0, row},        {limit - 0.01, 0, row - 1}, {limit + 0.99, 0, row},
                      {limit - 0.5, 1, row},  {limit - 0.51, 1, row - 1}, {limit, 1, row}};
        for (const auto &p : probes) {
            RoundOff = static_cast<int16_t>(p.roundOff);
            PercentToLevel(p.value);
            EXPECT_EQ(LevelCodeResult, ReportLevelCodes[p.row]) << p.value << " RoundOff " << p.roundOff;
        }
    }
    for (int row = 1; row <= 4; ++row) {
        const double limit = ModeLevelCutOffs[row];
        for (int roundOff : {0, 1}) {
            RoundOff = static_cast<int16_t>(roundOff);
            // Mode limits: 0.6 under drops a row either way, while 0.4 under is rounded up to the
            // limit only when RoundOff is 1.
            PercentToModeLevel(limit);
            EXPECT_EQ(ModeLevelIndex, row);
            PercentToModeLevel(limit - 0.6);
            EXPECT_EQ(ModeLevelIndex, row - 1);
            PercentToModeLevel(limit - 0.4);
            EXPECT_EQ(ModeLevelIndex, roundOff == 1 ? row : row - 1);
        }
    }
}

TEST_F(LevelTablesTest, ModeLevelSetsIndex)
{
    struct Case {
        double value;
        int roundOff;
        const char *level;
        int index;
    } cases[] = {{69.9, 0, "2", 2}, {69.9, 1, "3", 3}, {49.5, 1, "1", 1}, {49.4, 1, "R", 0},
                 {80, 0, "4", 4},   {100, 0, "4", 4},  {-1, 0, "R", 0}};
    for (const auto &c : cases) {
        RoundOff = static_cast<int16_t>(c.roundOff);
        PercentToModeLevel(c.value);
        EXPECT_EQ(LevelCodeResult, QString(c.level)) << c.value;
        EXPECT_EQ(ModeLevelIndex, c.index) << c.value;
    }
}

TEST_F(LevelTablesTest, EmptyTableGivesRowZero)
{
    // With a count of zero no row is searched, so the result falls back to row 0 of each table.
    ReportLevelCount = 0;
    PercentToLevel(95);
    EXPECT_EQ(LevelCodeResult, "F");
    ModeLevelCount = 0;
    PercentToModeLevel(95);
    EXPECT_EQ(LevelCodeResult, "R");
    EXPECT_EQ(ModeLevelIndex, 0);
}

TEST_F(LevelTablesTest, LevelBackToValue)
{
    struct Case {
        int row, mid;
        float value;
    } cases[] = {{0, 1, 25}, {3, 1, 75}, {4, 1, 90}, {0, 0, 0}, {3, 0, 70}, {4, 0, 80}};
    for (const auto &c : cases) {
        ModeLevelValue(c.row, c.mid);
        EXPECT_FLOAT_EQ(ModePercent, c.value) << c.row << " " << c.mid;
    }
    RoundOff = 0;
    // The band's middle is scaled to a total of 20. It is kept at one decimal with RoundOff 0 and
    // rounded to a whole number with 1.
    LevelValueText(9, 1, 20);
    EXPECT_FLOAT_EQ(ModePercent, 15.7f);
    EXPECT_EQ(WorkText, "15.7");
    RoundOff = 1;
    LevelValueText(9, 1, 20);
    EXPECT_EQ(WorkText, "16");
    LevelValueText(12, 1, 100); // A+: 90 to 100
    EXPECT_EQ(WorkText, "95");
}

TEST_F(LevelTablesTest, RoundingAndDifference)
{
    // The result is rounded to one decimal: 70.04 drops to 70.0, 70.05 reaches 70.1, and small
    // negatives go to 0 or -0.1.
    EXPECT_FLOAT_EQ(RoundOneDecimal(70.04f), 70.0f);
    EXPECT_FLOAT_EQ(RoundOneDecimal(70.05f), 70.1f);
    EXPECT_FLOAT_EQ(RoundOneDecimal(-0.04f), 0.0f);
    EXPECT_FLOAT_EQ(RoundOneDecimal(-0.06f), -0.1f);

    RoundOff = 1;
    // With RoundOff 1 both values are rounded first (80 - 70 = 10), and with 0 the raw 9.2 is
    // kept. A first argument other than 1 gives the negated second value.
    ResultDifference(1, 79.6f, 70.4f);
    EXPECT_FLOAT_EQ(DifferenceValue, 10);
    ResultDifference(-1, 79.6f, 70.4f);
    EXPECT_FLOAT_EQ(DifferenceValue, -70);
    RoundOff = 0;
    ResultDifference(1, 79.6f, 70.4f);
    EXPECT_NEAR(DifferenceValue, 9.2, 1e-5);
    ResultDifference(0, 79.6f, 70.4f);
    EXPECT_FLOAT_EQ(DifferenceValue, -70.4f);
}
