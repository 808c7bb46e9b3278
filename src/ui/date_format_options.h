#pragma once
// The six date formats offered as option buttons 1 to 6 (the welcome pages and the setup window):
// each caption shows today's date in its format, and a format goes with a birth-date order.
#include "platform/controls.h"

namespace QZ07_98 {

// The start of each format's caption, 1 to 6 ("Year Month Day  (" ...); the date and ")" follow.
extern const char *const DateFormatPrefixes[7];
// Captions options 1 to 6 with today's date in the date patterns in force.
void CaptionDateFormatOptions(const vb::ControlArray<vb::OptionButton> &options);
// The birth-date order that goes with a date format: 0 year first, 1 month first, 2 day first.
int BirthOrderOfDateFormat(int format);

} // namespace QZ07_98
