#include "core/mark_file.h"

#include "core/shared_values.h"

namespace QZ07_98 {

// Placeholder until the mark file reader is built: no mark set is read.
void LoadMarkFile(const int16_t &)
{
    ReplyCode = 0;
}

} // namespace QZ07_98
