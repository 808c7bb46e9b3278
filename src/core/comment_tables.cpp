#include "core/comment_tables.h"

namespace QZ07_98 {

QString StudentComments[StudentStride];

} // namespace QZ07_98
