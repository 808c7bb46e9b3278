/*
 * Defines the two values shared by the student evaluation window and its reports; both start at 0,
 * meaning the mark percent is not shown and the blank-box question has not been asked.
 */
#include "core/student_report_state.h"

namespace QZ07_98 {

int16_t ShowMarkPercent = 0;
int16_t BlankBoxReply = 0;

} // namespace QZ07_98
