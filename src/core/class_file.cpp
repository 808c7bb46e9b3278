#include "core/class_file.h"

namespace QZ07_98 {

ClassFileWindowHooks ClassFileWindows;

} // namespace QZ07_98
