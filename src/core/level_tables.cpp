#include "core/level_tables.h"

#include "core/shared_values.h"
#include "core/user_config.h"
#include "platform/runtime.h"

#include <cmath>

namespace QZ07_98 {

int16_t ReportLevelCount = 0;
QString ReportLevelCodes[LevelRowTop + 1];
int16_t ReportLevelCutOffs[LevelRowTop + 1] = {};
QString ReportLevelCaption;
int16_t ModeLevelCount = 0;
QString ModeLevelCodes[LevelRowTop + 1];
int16_t ModeLevelCutOffs[LevelRowTop + 1] = {};

QString LevelCodeResult;
int16_t ModeLevelIndex = 0;
float ModePercent = 0;
float DifferenceValue = 0;

namespace {

// Int(x + 0.5): rounded half up to a whole number.
double HalfUp(double value) { return std::floor(value + 0.5); }

// Index of the last row 1..count whose limit the value reaches; 0 when none. A count beyond
// the table is read as its last row.
int LookUp(double value, int count, const int16_t *cutOffs)
{
    const double compared = RoundOff != 0 ? HalfUp(value) : value;
    int found = 0;
    for (int i = 1; i <= std::min(count, LevelRowTop); ++i) {
        if (compared >= cutOffs[i])
            found = i;
    }
    return found;
}

// The lower limit of row, or the middle of its range.
float LevelValue(int row, int midRange, int count, const int16_t *cutOffs)
{
    if (row < 0 || row > LevelRowTop)
        return 0;
    float v = cutOffs[row];
    if (midRange == 1) {
        const float upper = (row >= count || row >= LevelRowTop) ? 100.0f : cutOffs[row + 1];
        v = v + (upper - v) / 2;
    }
    return v;
}

} // namespace

void PercentToLevel(double value)
{
    LevelCodeResult = ReportLevelCodes[LookUp(value, ReportLevelCount, ReportLevelCutOffs)];
}

void PercentToModeLevel(double value)
{
    ModeLevelIndex = static_cast<int16_t>(LookUp(value, ModeLevelCount, ModeLevelCutOffs));
    LevelCodeResult = ModeLevelCodes[ModeLevelIndex];
}

void ModeLevelValue(int row, int midRange, float)
{
    ModePercent = LevelValue(row, midRange, ModeLevelCount, ModeLevelCutOffs);
}

void LevelValueText(int row, int midRange, float outOf)
{
    ModePercent = LevelValue(row, midRange, ReportLevelCount, ReportLevelCutOffs) * outOf / 100;
    WorkText = vb::Format(ModePercent, RoundOff == 0 ? QStringLiteral("##0.0") : QStringLiteral("##0"));
}

void ResultDifference(float test, float value, float other)
{
    DifferenceValue = 0;
    if (RoundOff != 0)
        DifferenceValue = static_cast<float>(test > 0 ? HalfUp(value) - HalfUp(other) : -HalfUp(other));
    else
        DifferenceValue = test > 0 ? RoundOneDecimal(value) - RoundOneDecimal(other) : -RoundOneDecimal(other);
}

} // namespace QZ07_98
