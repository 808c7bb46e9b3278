// The working values of the adjust results panels.
#include "core/adjusted_results.h"

namespace QZ07_98 {

int16_t AdjustMode = 0;
float AdjustedValues[StudentStride] = {};
int16_t OverrideIndex = -1;
int16_t OverrideListPosition = 0;

} // namespace QZ07_98
