#pragma once
// The two level tables (report levels and mode levels) and the look-ups every window uses on
// them: a percent to a level, a level back to a percent, the rounded difference of two results,
// and the one-decimal rounding of the calculations.
//
// Each table has rows 0 to 21. Row 0 is the lowest level (what any value below the limit of
// row 1 gets); rows 1 to the count are in ascending order of limit. The count is the index of
// the last row in use. Defaults come from SetDefaultSettings, the teacher's configuration and
// the analysis scheme files.
#include <QString>
#include <cstdint>

namespace QZ07_98 {

constexpr int LevelRowTop = 21; // last row of a level table

extern int16_t ReportLevelCount;                     // highest row in use of the report levels
extern QString ReportLevelCodes[LevelRowTop + 1];    // code of each report level
extern int16_t ReportLevelCutOffs[LevelRowTop + 1];  // lower limit in percent of each report level
extern QString ReportLevelCaption;                   // name of the report-level scheme
extern int16_t ModeLevelCount;                       // highest row in use of the mode levels
extern QString ModeLevelCodes[LevelRowTop + 1];      // code of each mode level
extern int16_t ModeLevelCutOffs[LevelRowTop + 1];    // lower limit in percent of each mode level

// Results of the look-ups.
extern QString LevelCodeResult; // PercentToLevel, PercentToModeLevel
extern int16_t ModeLevelIndex;  // PercentToModeLevel: row found (0 for row 0)
extern float ModePercent;       // ModeLevelValue, LevelValueText
extern float DifferenceValue;   // ResultDifference

// LevelCodeResult := the report level of the value (last row whose limit it reaches; the
// value is first rounded half up to a whole number when RoundOff is set).
void PercentToLevel(double value);
// The same on the mode levels; also sets ModeLevelIndex.
void PercentToModeLevel(double value);
// ModePercent := the lower limit of mode level row, or the middle of its range when midRange
// is 1 (the top level's range ends at 100). The third argument is accepted and ignored.
void ModeLevelValue(int row, int midRange, float unused = 0);
// ModePercent := the report level's value (as ModeLevelValue) scaled to the out-of, and
// WorkText := that value formatted "##0.0" (RoundOff 0) or "##0" (RoundOff 1).
void LevelValueText(int row, int midRange, float outOf);
// Int(value × 10 + 0.5) / 10 (Int: the largest whole number not above its argument). Inline:
// the mode and median calculations call it for every mark.
inline float RoundOneDecimal(float value)
{
    const double scaled = static_cast<double>(value * 10) + 0.5;
    if (!(scaled > -1e15 && scaled < 1e15))
        return value;
    double whole = static_cast<double>(static_cast<long long>(scaled));
    if (whole > scaled)
        whole -= 1;
    return static_cast<float>(whole / 10);
}
// DifferenceValue := value − other, each side rounded as it is shown; −other when test is not
// above 0 (no mark, or a Zero!).
void ResultDifference(float test, float value, float other);

} // namespace QZ07_98
