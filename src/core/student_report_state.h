#pragma once
// Shared state of the student evaluation window that its reports read as well.
#include <cstdint>

namespace QZ07_98 {

// 1 while the student's overall mark in percent is shown (and printed in the report heading);
// kept in slot 0 of StudentReportHeadingOptions.
extern int16_t ShowMarkPercent;

// The answer to the blank-comment-box question of the student-report run going on: 0 not asked,
// 6 Yes (an empty comment frame for a student without a comment), 7 No, 2 Cancel.
extern int16_t BlankBoxReply;
// The same answer as the combined student reports name it.
inline int16_t &BlankCommentBoxAnswer = BlankBoxReply;

} // namespace QZ07_98
