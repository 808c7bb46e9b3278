// The windows of the evaluation folder in the program's window table.
#include "core/window_table.h"

namespace QZ07_98 {

void RegisterEvaluationWindows() {}

} // namespace QZ07_98
