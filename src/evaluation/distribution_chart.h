#pragma once
// The distribution bar chart that the evaluation windows draw: how many students fall into each
// ten-percent range (with a bar for 100 and over), each report level or each mode level.
#include "platform/charts.h"

#include <QString>
#include <functional>

namespace QZ07_98 {

// Sets every property of the chart for the format (0 percent ranges, 1 report levels, 2 mode
// levels) and redraws it. `count` gives the number of students of a band: for the percent
// ranges bands 1..11 (1 "0 to 9" .. 11 "100 +"), for the levels the level's row 0..count.
// True when the bars are levels, whose labels carry the lower limit in brackets.
bool DrawDistributionChart(vb::PegoLite *graph, const QString &title, int format,
                           const std::function<double(int)> &count);

} // namespace QZ07_98
