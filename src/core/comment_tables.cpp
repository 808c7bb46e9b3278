#include "core/comment_tables.h"

namespace QZ07_98 {

QString StudentComments[StudentStride];
int16_t BankLoaded = 0;

} // namespace QZ07_98
