#pragma once
// The working values of the adjust results panels of the evaluation windows: the results a
// teacher overrules by hand before "Apply" writes them over the calculated ones. The flag that
// overruled results are shown (ResultsAdjusted) lives with the window codes.
#include "core/table_limits.h"

#include <cstdint>

namespace QZ07_98 {

extern int16_t AdjustMode;                    // 0 mark, 1 grade, 2 mode
extern float AdjustedValues[StudentStride];   // by student record 1..300: a percent (modes 0 and 1)
                                              // or a mode level index (mode 2)
extern int16_t OverrideIndex;                 // record of the student being adjusted; -1 none
extern int16_t OverrideListPosition;          // that student's position (1-based) in the list

} // namespace QZ07_98
