// Learning-skills schemes: moving one between its slot and the scheme file.
#include "core/skill_schemes.h"

#include "core/user_config.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

namespace QZ07_98 {

SkillScheme SchemeOfSlot(int slot)
{
    // Each slot owns 13 entries of SkillNames (the title, then 12 skills) and 14 of
    // SkillLevelCodes (7 codes, then 7 descriptions). Slot 2, for example, uses names 26 to 38 and
    // codes 28 to 41.
    SkillScheme s;
    s.skillCount = SkillCounts[slot];
    s.levelCount = SkillLevelCounts[slot];
    s.title = SkillNames[slot * 13];
    for (int k = 1; k <= 12; ++k)
        s.skills[k] = SkillNames[slot * 13 + k];
    for (int k = 0; k <= 6; ++k) {
        s.codes[k] = SkillLevelCodes[slot * 14 + k];
        s.descriptions[k] = SkillLevelCodes[slot * 14 + 7 + k];
    }
    return s;
}

void PutSchemeInSlot(const SkillScheme &s, int slot)
{
    // Writes exactly the entries that SchemeOfSlot reads, so putting a taken scheme back leaves
    // the slot unchanged.
    SkillCounts[slot] = s.skillCount;
    SkillLevelCounts[slot] = s.levelCount;
    SkillNames[slot * 13] = s.title;
    for (int k = 1; k <= 12; ++k)
        SkillNames[slot * 13 + k] = s.skills[k];
    for (int k = 0; k <= 6; ++k) {
        SkillLevelCodes[slot * 14 + k] = s.codes[k];
        SkillLevelCodes[slot * 14 + 7 + k] = s.descriptions[k];
    }
}

void WriteSkillScheme(const QString &path, const SkillScheme &s)
{
    vb::TextWriter out(path);
    out.writeItems({int(s.skillCount), int(s.levelCount)});
    out.writeItems({s.title});
    // All 12 skills and all 7 levels are written whatever the counts, so the file is always 21
    // lines and unused entries survive a round trip.
    for (int k = 1; k <= 12; ++k)
        out.writeItems({s.skills[k]});
    for (int k = 0; k <= 6; ++k)
        out.writeItems({s.codes[k], s.descriptions[k]});
    out.commit();
}

SkillScheme ReadSkillScheme(const QString &path)
{
    vb::TextReader in(path);
    SkillScheme s;
    s.skillCount = in.readInt16();
    s.levelCount = in.readInt16();
    // The counts are checked before any other line is read; a skill count of 13, for example,
    // raises error 9 at once.
    if (s.skillCount < 1 || s.skillCount > 12 || s.levelCount < 1 || s.levelCount > 6)
        vb::Raise(vb::errSubscriptOutOfRange);
    s.title = in.readItem();
    for (int k = 1; k <= 12; ++k)
        s.skills[k] = in.readItem();
    for (int k = 0; k <= 6; ++k) {
        s.codes[k] = in.readItem();
        s.descriptions[k] = in.readItem();
    }
    return s;
}

} // namespace QZ07_98
