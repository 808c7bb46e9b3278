// The learning-skills class sheet: heading block over the name column, a key of the skills beside
// it, a column per skill, a row per student with a line after every fifth, the legend with the
// date, and the frame.
#include "records/skills_sheet.h"

#include "core/class_tables.h"
#include "core/dates.h"
#include "core/loaned_skills.h"
#include "core/program_config.h"
#include "core/user_config.h"
#include "ui/print_drawing.h"
#include "platform/printer.h"
#include "platform/runtime.h"

#include <algorithm>
#include <cmath>

namespace QZ07_98 {

namespace {

constexpr double FrameLeft = 432;       // three tenths of an inch
constexpr double NameColumn = 3600;     // two and a half inches
constexpr double FirstSkillColumn = 4176;
constexpr double FrameTop = 360;        // a quarter inch in, inside what every printer prints
// The room between a thick rule of the frame and the text next to it, so that the rule's ink
// stays off the letters.
constexpr double RuleClearance = 40;

using print_drawing::Font;
using print_drawing::P;
using print_drawing::PrintAt;
using print_drawing::Rule;

} // namespace

int PrintSkillsSheetPage(int first, int last, SheetNames names)
{
    const int g = ActiveSkillGroup;
    const int n = SkillCounts[g];
    const int m = SkillLevelCounts[g];
    auto skillName = [g](int k) { return SkillNames[g * 13 + k]; };
    auto levelCode = [g, m](int level) { return level >= 0 && level <= m ? SkillLevelCodes[g * 14 + level] : QString(); };

    P().ResetScale();
    P().FontName = PrinterFontName;
    P().FontItalic = false;
    P().FontUnderline = false;
    Font(10, false);
    const double width = P().Width();
    const double right = width - 432;
    const double available = width - 4752;
    const double columnWidth = std::round(P().TextWidth(QStringLiteral("888.8")));
    double gap = 0;
    if (n > 1)
        gap = std::min(vb::Int((available - columnWidth * n) / n - 1), 600.0);
    auto columnLeft = [&](int k) { return FirstSkillColumn + (k - 1) * (columnWidth + gap); };
    // The heading block's lines are centred over the name column and kept clear of the frame's
    // rules at its sides.
    constexpr double headingLeft = FrameLeft + print_drawing::BoxedHeadingClearance;
    constexpr double headingWidth = NameColumn - 2 * print_drawing::BoxedHeadingClearance;
    // One line centred over the name column, smaller or cut when it is too long for it.
    auto centredInNames = [](const QString &text, double y) {
        print_drawing::PrintInWidth(text, headingLeft, y, headingWidth, print_drawing::Align::Centre);
    };

    // The heading block over the name column.
    Font(12, true);
    QString text = vb::UCase(SkillsTitle);
    centredInNames(text, FrameTop + RuleClearance);
    double y = FrameTop + RuleClearance + P().TextHeight(text);
    Font(6, true);
    text = u'(' + skillName(0) + u')';
    centredInNames(text, y);
    y += P().TextHeight(text) + 80;
    // The class heading: a heading too wide for the name column at 12 points prints at 10, and
    // one too wide at 10 prints smaller still, down to 6 points, then on the lines that two
    // 10-point lines hold, the last cut, rather than into the skill columns or down the page.
    Font(12, false);
    QStringList headingLines{ClassHeading};
    if (P().TextWidth(ClassHeading) > NameColumn) {
        Font(10, false);
        headingLines = print_drawing::FitInBox(ClassHeading, headingWidth, 2 * P().TextHeight(QStringLiteral("M")));
    } else if (P().TextWidth(ClassHeading) > headingWidth) {
        headingLines = print_drawing::FitInBox(ClassHeading, headingWidth, P().TextHeight(QStringLiteral("M")));
    }
    double bottom = y; // B: the lowest of the class heading's last line's top and the key columns' feet
    double headingFoot = y; // under the class heading's last line
    {
        const vb::TextSourceScope source(ClassHeading);
        for (qsizetype i = 0; i < headingLines.size(); ++i) {
            if (i > 0) {
                y += P().TextHeight(headingLines[i - 1]);
                bottom = y;
            }
            PrintAt(headingLeft + vb::Int((headingWidth - P().TextWidth(headingLines[i])) / 2), y, headingLines[i]);
            headingFoot = y + P().TextHeight(headingLines[i]);
        }
    }

    // The key of the skills in up to three columns.
    Font(6, false);
    const int perColumn = n <= 3 ? 1 : n <= 6 ? 2 : n <= 9 ? 3 : 4;
    double keyLeft[3];
    keyLeft[0] = FirstSkillColumn;
    keyLeft[1] = std::round(available / 3 + keyLeft[0] + 72);
    keyLeft[2] = std::round(available / 3 + keyLeft[1] + 72);
    double keyY = FrameTop + 60;
    for (int k = 1; k <= n; ++k) {
        const int column = std::min((k - 1) / perColumn, 2);
        if ((k - 1) % perColumn == 0)
            keyY = FrameTop + 60;
        text = QString::number(k) + QStringLiteral(": ") + vb::UCase(skillName(k).left(1)) + QStringLiteral(" - ") +
               skillName(k);
        // Each key keeps to its column, the last to the frame.
        const double keyEnd = (column < 2 ? keyLeft[column + 1] : right) - print_drawing::TextGap;
        print_drawing::PrintInWidth(text, keyLeft[column], keyY, keyEnd - keyLeft[column]);
        keyY += P().TextHeight(text);
        if (k % perColumn == 0 || k == n)
            bottom = std::max(bottom, keyY + 60);
    }

    // The column headings.
    Font(10, true);
    const double headingY = bottom + 40;
    for (int k = 1; k <= n; ++k) {
        text = QString::number(k) + QStringLiteral(": ") + skillName(k).left(1);
        PrintAt(columnLeft(k) + vb::Int((columnWidth - P().TextWidth(text)) / 2), headingY, text);
    }
    // The rule under the column headings runs under the class heading too, below its descenders.
    const double underHeadings = std::max(headingY + P().TextHeight(QStringLiteral("M")), headingFoot);

    // The students, as many as fit above the legend and the page footer.
    const double rowsEnd = print_drawing::RowsAboveFootLine(RuleClearance);
    Font(10, false);
    const double rowHeight = P().TextHeight(QStringLiteral("M"));
    const double numberEnd = 576 + P().TextWidth(QStringLiteral("88"));
    double line = underHeadings + 40;
    double rowBottom = line;
    int printed = first - 1;
    for (int p = first; p <= last; ++p) {
        if (p > first && std::round(line + rowHeight) > rowsEnd)
            break;
        printed = p;
        int s = 0;
        QString name;
        switch (names) {
        case SheetNames::CodeName:
            s = CodeNameOrder[p];
            name = StudentCodeNames[s];
            break;
        case SheetNames::StudentNumber:
            s = NumberOrder[p];
            name = StudentNumbers[s];
            break;
        default:
            s = StudentOrder[p];
            name = StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s];
            break;
        }
        // A row too long for the name column prints smaller, on its line, then cut.
        const QString number = QString::number(p);
        const QString row = number + QStringLiteral(". ") + name;
        const double rowLeft = numberEnd - P().TextWidth(number);
        const double rowRoom = FrameLeft + NameColumn - print_drawing::TextGap - rowLeft;
        print_drawing::FitRowName(row, rowRoom);
        print_drawing::PrintInWidth(row, rowLeft, line + (10 - P().FontSize) * 20, rowRoom);
        Font(10, false);
        for (int k = 1; k <= n; ++k) {
            text = levelCode(SkillLevels[g * SkillGroupStride + k * StudentStride + s]);
            PrintAt(columnLeft(k) + vb::Int((columnWidth - P().TextWidth(text)) / 2), line, text);
        }
        line += rowHeight;
        rowBottom = std::round(line);
        if (p == SetStudentCount) {
            Rule(FrameLeft, rowBottom, right, rowBottom, ThickLineWidth);
        } else if (p % 5 == 0) {
            Rule(FrameLeft, rowBottom, right, rowBottom, 1);
            line += 5;
        }
    }

    // The legend with the date, ending at the legend's right edge; a legend too long is cut
    // before the date, which stays whole.
    Font(8, false);
    text.clear();
    for (int k = 1; k <= m; ++k)
        text += SkillLevelCodes[g * 14 + k] + QStringLiteral(" - ") + SkillLevelCodes[g * 14 + 7 + k] +
                QStringLiteral("      ");
    FormatToday(DateFormat);
    const QString dated = QStringLiteral("      ") + FormattedDate;
    // It starts clear of the rule under the last row.
    const double legendTop = std::max(line, rowBottom + RuleClearance);
    print_drawing::PrintInWidthKeepingEnd(text, dated, FirstSkillColumn, legendTop, width - 504 - FirstSkillColumn,
                                          print_drawing::Align::Right);
    const double underLegend = legendTop + P().TextHeight(text + dated);

    // The frame.
    Rule(right, FrameTop, right, rowBottom, ThickLineWidth);
    Rule(FrameLeft, FrameTop, right, FrameTop, ThickLineWidth);
    Rule(FrameLeft, underHeadings, right, underHeadings, ThickLineWidth);
    Rule(FrameLeft, rowBottom, right, rowBottom, ThickLineWidth);
    Rule(FrameLeft, FrameTop, FrameLeft, rowBottom, ThickLineWidth);
    Rule(FrameLeft + NameColumn, FrameTop, FrameLeft + NameColumn, underLegend, ThickLineWidth);
    return std::max(printed, first);
}

} // namespace QZ07_98
