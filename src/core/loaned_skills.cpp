#include "core/loaned_skills.h"

namespace QZ07_98 {

int16_t SkillLevels[2 * SkillGroupStride] = {};
int16_t SkillsLoaded = 0;

} // namespace QZ07_98
