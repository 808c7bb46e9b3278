#pragma once
// Shared state of the student evaluation window that its reports read as well.
#include <cstdint>

namespace QZ07_98 {

// 1 while the student's overall mark in percent is shown (and printed in the report heading);
// kept in slot 0 of StudentReportHeadingOptions.
extern int16_t ShowMarkPercent;

} // namespace QZ07_98
