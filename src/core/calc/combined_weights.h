#pragma once
// The check of the set weights before the results of all mark sets are combined, as the export,
// the transfer file, the handheld summaries and the comment screen make it after CalcAllMarkSets.
#include <cstdint>

namespace QZ07_98 {

// Counts the mark sets with entries (AcrossSetsEntryCounts above 0) and those of them whose
// weight in AcrossSetsSetWeights is 0. When some but not all have weight 0 it shows the
// weighting alert, unless alertShown is already 1 (it then becomes 1); when every set with
// entries has weight 0 it shows the zero-weight warning and gives each of them the weight
// Int(100 / count) in AcrossSetsSetWeights only (the class's set weights stay as they are).
// The silent form shows nothing and gives the equal weights all the same.
void CheckCombinedSetWeights(int16_t &alertShown, bool silent = false);

} // namespace QZ07_98
