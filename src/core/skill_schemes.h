#pragma once
// A learning-skills scheme (title, skills, levels) as one unit: taken from and put into a slot of
// the teacher's skill settings, and its scheme file (".lss", 21 lines), through which teachers
// pass a scheme between slots, computers and colleagues.
#include <QString>
#include <cstdint>

namespace QZ07_98 {

struct SkillScheme {
    int16_t skillCount = 1;   // 1 to 12
    int16_t levelCount = 1;   // 1 to 6
    QString title;
    QString skills[13];       // 1 to 12
    QString codes[7];         // 0 the no-level code, 1 to 6 the levels
    QString descriptions[7];
};

SkillScheme SchemeOfSlot(int slot);
void PutSchemeInSlot(const SkillScheme &scheme, int slot);

// Writes the scheme file; raises the platform's error when the file cannot be written (the old
// file then stays as it was).
void WriteSkillScheme(const QString &path, const SkillScheme &scheme);
// Reads a whole scheme file. A missing or short file raises its error; counts outside 1 to 12 and
// 1 to 6 raise error 9 (subscript out of range). Nothing is returned half read.
SkillScheme ReadSkillScheme(const QString &path);

} // namespace QZ07_98
