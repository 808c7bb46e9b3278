#pragma once
// Loaned items and learning skills of the open class.
#include "core/class_tables.h"
#include <cstdint>

namespace QZ07_98 {

constexpr int SkillGroupStride = 13 * StudentStride; // 3913: one group of skills 0..12
// Level of group g, skill k, student s at g * SkillGroupStride + k * StudentStride + s.
extern int16_t SkillLevels[2 * SkillGroupStride];
extern int16_t SkillsLoaded;                          // the learning skills file is in memory

} // namespace QZ07_98
