// The legend and the skill columns of the printed learning-skills boxes.
#include "ui/skills_print.h"

#include "core/loaned_skills.h"
#include "core/table_limits.h"
#include "core/user_config.h"
#include "platform/printer.h"

#include <algorithm>
#include <cmath>

namespace QZ07_98 {

namespace {

constexpr int MaxSkillLevel = 6;

} // namespace

// Each group has 14 slots of SkillLevelCodes: the code at group × 14 + level and its description 7
// slots further on. Example: group 1, level 2 reads slots 16 and 23.
QString SkillLegendText(int group, int level)
{
    return SkillLevelCodes[group * 14 + level] + QStringLiteral(" = ") + SkillLevelCodes[group * 14 + 7 + level];
}

void PrintSkillLegend(int group, int levels, double middle, double widest)
{
    vb::PrinterDevice &p = vb::Printer();
    // Levels go in pairs: the odd level on the left and the next one on the right.
    for (int i = 1; i <= levels; i += 2) {
        p.CurrentX = middle - widest - p.TextWidth(QStringLiteral("nnnnn"));
        p.Print(QStringLiteral("     ") + SkillLegendText(group, i), false);
        if (i == levels)
            break;
        p.CurrentX = middle + p.TextWidth(QStringLiteral("nn"));
        p.Print(SkillLegendText(group, i + 1), true);
    }
}

int16_t PrintSkillColumns(int group, int skills, int student, const int16_t edges[4], int rows, double top,
                          int16_t bottom)
{
    vb::PrinterDevice &p = vb::Printer();
    // A student index out of range is clamped to the table's ends rather than read outside it.
    const int s = std::clamp(student, 0, MaxStudents);
    int column = 1;
    int inColumn = 0;
    p.CurrentY = top;
    // Skills beyond three full columns are not printed.
    for (int k = 1; k <= skills && column <= 3; ++k) {
        const double edge = edges[column];
        const QString &name = SkillNames[group * 13 + k];
        p.FontBold = false;
        p.CurrentX = edge - p.TextWidth(name);
        p.Print(name + QStringLiteral(": "), false);
        p.FontBold = true;
        p.CurrentX = edge;
        // The level is held to 0..6 so that it stays within the group's seven codes.
        const int level = std::clamp<int>(SkillLevels[group * SkillGroupStride + k * StudentStride + s], 0,
                                          MaxSkillLevel);
        p.Print(QStringLiteral("  ") + SkillLevelCodes[group * 14 + level], true);
        if (++inColumn == rows) {
            // Only a full column moves the bottom. With rows 4 and 10 skills, columns 1 and 2
            // count, but the two lines of column 3 do not.
            bottom = std::max<int16_t>(bottom, int16_t(std::nearbyint(p.CurrentY + 60)));
            ++column;
            inColumn = 0;
            p.CurrentY = top;
        }
    }
    return bottom;
}

} // namespace QZ07_98
