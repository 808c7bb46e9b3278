#pragma once
// The per-student texts of the loaded report-card comment set or of the anecdotal notes.
#include "core/class_tables.h"

#include <QString>
#include <cstdint>

namespace QZ07_98 {

// StudentComments[1..300]; what it holds is told by StudentCommentsLoaded (core/markset_tables.h).
extern QString StudentComments[StudentStride];
// 1 while a comment bank is loaded.
extern int16_t BankLoaded;

} // namespace QZ07_98
