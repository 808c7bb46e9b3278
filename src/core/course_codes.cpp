#include "core/course_codes.h"

namespace QZ07_98 {

QString CourseCodes[MarkSetStride * StudentStride];

} // namespace QZ07_98
