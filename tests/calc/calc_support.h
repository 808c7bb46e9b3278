#pragma once
// Helpers of the calculation tests: the built-in level tables.
#include "core/calc/level_tables.h"

namespace calctest {

// The built-in report levels (F 0 ... A+ 90) and mode levels (R 0, 1 50, 2 60, 3 70, 4 80).
inline void SetDefaultLevels()
{
    using namespace QZ07_98;
    const char *codes[] = {"F", "D-", "D", "D+", "C-", "C", "C+", "B-", "B", "B+", "A-", "A", "A+"};
    const int limits[] = {0, 50, 53, 57, 60, 63, 67, 70, 73, 77, 80, 85, 90};
    for (int i = 0; i <= LevelRowTop; ++i) {
        ReportLevelCodes[i] = i <= 12 ? QString(codes[i]) : QString();
        ReportLevelCutOffs[i] = static_cast<int16_t>(i <= 12 ? limits[i] : 0);
        ModeLevelCodes[i] = i == 0 ? QString("R") : i <= 4 ? QString::number(i) : QString();
        ModeLevelCutOffs[i] = static_cast<int16_t>(i == 0 ? 0 : i <= 4 ? 40 + 10 * i : 0);
    }
    ReportLevelCount = 12;
    ModeLevelCount = 4;
}

} // namespace calctest
