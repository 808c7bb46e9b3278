// The learning-skills table of a student's web page.
#include "evaluation/html_skills_table.h"

#include "core/html_text.h"
#include "core/loaned_skills.h"
#include "core/table_limits.h"
#include "core/user_config.h"
#include "platform/textfile.h"

#include <algorithm>

namespace QZ07_98 {

void WriteSkillsTable(vb::TextWriter &page, int student)
{
    auto w = [&page](const QString &line) { page.writeLine(line); };
    // The record is clamped so every index below stays inside StudentStride.
    const int s = std::clamp(student, 0, StudentStride - 1);
    // Group 1 is used only when ActiveSkillGroup is exactly 1; every other value uses group 0.
    const int g = ActiveSkillGroup == 1 ? 1 : 0;
    w(QStringLiteral("<font size = 3>"));
    w(QStringLiteral("<font color =\"#000000\"><B>") + HtmlPageText(SkillsTitle.toUpper()) +
      QStringLiteral("&nbsp;&nbsp </B></font>"));
    // Each group has 13 name slots. Slot 0 holds the group's title, which goes in brackets here,
    // and slots 1..12 hold its skills.
    w(QStringLiteral("<font color = \"#000000\"><font size = 1><b>&nbsp;&nbsp; (") + HtmlPageText(SkillNames[g * 13]) +
      QStringLiteral(")</b>"));
    w(QStringLiteral("</font><br>"));
    w(QStringLiteral("<font face = \"arial, verdana\" size = 2>"));
    w(QStringLiteral("<TABLE BORDER = 3 cellpadding = 3 cellspacing = 4>"));
    w(QStringLiteral("<TR><TD><font size = 2><font color=\"#0000FF\"><B><CENTER>Description</CENTER></B></TD>"));
    w(QStringLiteral("<TD><font size = 2><font COLOR = \"#0000ff\"><B><CENTER>Level</CENTER></B></TD>"));
    w(QStringLiteral("</font>"));
    // At most 12 skills are written, matching the 12 skill slots of a group.
    const int skills = std::clamp<int>(SkillCounts[g], 0, 12);
    for (int k = 1; k <= skills; ++k) {
        // SkillLevels holds one block of SkillGroupStride per group and one row of StudentStride
        // per skill. The level is clamped to 0..6.
        const int level = std::clamp<int>(SkillLevels[g * SkillGroupStride + k * StudentStride + s], 0, 6);
        w(QStringLiteral("<TR><TD><font size = 2><center>") + HtmlPageText(SkillNames[g * 13 + k]) +
          QStringLiteral("</center></TD>"));
        // Each group has 14 code slots, and levels 0..6 read slots 7..13. For example, level 3 in
        // group 0 reads slot 10.
        w(QStringLiteral("<TD><font size = 2><center><B>") + HtmlPageText(SkillLevelCodes[g * 14 + 7 + level]) +
          QStringLiteral("</B></center></TD>"));
        w(QStringLiteral("</TR>"));
    }
    w(QStringLiteral("</TABLE>"));
}

} // namespace QZ07_98
