// The closing blocks of a printed combined student report's last page: the learning-skills box
// (the list's title and a legend of its level codes on the left, each skill with the student's
// code in up to three columns on the right), the comment box (empty, or the student's comment
// wrapped into it and printed smaller when long), and the form a parent signs and returns.
#include "evaluation/combined/frmEVA.h"
#include "evaluation/combined/student_report_drawing.h"
#include "ui/skills_print.h"

#include "core/calc/across_sets.h"
#include "core/class_tables.h"
#include "core/comment_fit.h"
#include "core/dates.h"
#include "core/level_tables.h"
#include "core/loaned_skills.h"
#include "core/markset_tables.h"
#include "core/page_footer.h"
#include "core/program_config.h"
#include "core/student_report_state.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "platform/printer.h"
#include "platform/runtime.h"

#include <algorithm>
#include <cmath>

namespace QZ07_98 {

int16_t frmEVA::ReportItemEnd[4] = {};

using namespace student_report_drawing;

namespace {

constexpr int MaxSkills = 12;
constexpr int MaxSkillLevel = 6; // levels of a group
constexpr double CommentFrameHeight = 1584;
// The sign-and-return form starts no higher than this below the top margin.
constexpr double TearOffLowest = 12816;
constexpr double SignatureLineLength = 5760;

// Skill rows to a column: three columns hold the twelve skills a group can have.
int SkillRows(int skills)
{
    if (skills <= 3)
        return 1;
    if (skills <= 6)
        return 2;
    if (skills <= 9)
        return 3;
    return 4;
}

} // namespace

void frmEVA::evaiHC_LS()
{
    vb::PrinterDevice &p = P();
    const int g = std::clamp<int>(ActiveSkillGroup, 0, 1);
    const int s = std::clamp<int>(CurrentStudentIndex, 0, MaxStudents);
    const int skills = std::clamp<int>(SkillCounts[g], 0, MaxSkills);
    const int levels = std::clamp<int>(SkillLevelCounts[g], 0, MaxSkillLevel);
    const double left = PrintLeftMargin;
    const double right = FrameRight();

    // The rows are measured at 10 points in the weight in force.
    p.FontSize = 10;
    const double lineHeight = p.TextHeight(QStringLiteral("M"));
    const int top = BlockBottom + 200;
    BlockTop = int16_t(top);
    const int row0 = top + 40;
    const int row1 = Whole(row0 + lineHeight);
    const int row2 = Whole(row1 + lineHeight + 40);
    if (PrintColumns.size() < 3)
        PrintColumns.resize(21);
    PrintColumns[0] = row0;
    PrintColumns[1] = row1;
    PrintColumns[2] = row2;
    BlockBottom = int16_t(row2);

    SetFont(14, true);
    const QString title = vb::UCase(SkillsTitle);
    PrintAt(InLeftColumn(title), row0, title, true);

    // The legend, two levels to a line on either side of the left column's middle; a last line
    // with one level does not end, so the box closes just under its top.
    SetFont(5, false);
    p.CurrentY = p.CurrentY + 40;
    double legendWidth = 0;
    for (int i = 1; i <= levels; ++i)
        legendWidth = std::max<double>(legendWidth, Whole(Width(SkillLegendText(g, i))));
    PrintSkillLegend(g, levels, left + NameColumnWidth / 2.0, legendWidth);
    BlockBottom = Whole(p.CurrentY + 60);
    p.DrawStyle = vb::vbSolid;
    p.Line(left, top, right, top);

    // Three columns across the right area; the names end at one edge per column, measured at
    // 8 points also when the rows print smaller.
    SetFont(8, false);
    double nameWidth = 0;
    for (int k = 1; k <= skills; ++k)
        nameWidth = std::max<double>(nameWidth, Whole(Width(SkillNames[g * 13 + k])));
    ReportItemX[1] = DataAreaLeft;
    ReportItemX[2] = Whole(ReportItemX[1] + DataAreaWidth / 3.0 + 72);
    ReportItemX[3] = Whole(ReportItemX[2] + DataAreaWidth / 3.0 + 72);
    for (int c = 1; c <= 3; ++c)
        ReportItemEnd[c] = Whole(ReportItemX[c] + nameWidth);
    const int rows = SkillRows(skills);
    if (rows == 4)
        p.FontSize = 6;

    // The skills fill the columns downwards, the first column first.
    BlockBottom = PrintSkillColumns(g, skills, s, ReportItemEnd, rows, row0 + 60, BlockBottom);
    if (rows < 3)
        BlockBottom = int16_t(BlockBottom + 60);

    const int bottom = BlockBottom;
    Rule(right, top, right, bottom, ThickLineWidth);
    Rule(left, top, left, bottom, ThickLineWidth);
    Rule(left, bottom, right, bottom, ThickLineWidth);
    Rule(left + NameColumnWidth, top, left + NameColumnWidth, bottom, ThickLineWidth);
    SetFont(10, false);
}

void frmEVA::PrintCommentBox()
{
    vb::PrinterDevice &p = P();
    const double left = PrintLeftMargin;
    const double right = FrameRight();
    const int top = BlockBottom + 200;
    BlockTop = int16_t(top);
    p.FontName = PrinterFontName;
    SetFont(14, true);
    const int bottom = Whole(top + CommentFrameHeight);
    BlockBottom = int16_t(bottom);
    const QString label = QStringLiteral("COMMENT");
    PrintAt(InLeftColumn(label), top + 40, label);

    Rule(left, top, right, top, ThickLineWidth);
    Rule(left, top, left, bottom, ThickLineWidth);
    Rule(right, top, right, bottom, ThickLineWidth);
    Rule(left, bottom, right, bottom, ThickLineWidth);
    Rule(left + NameColumnWidth, top, left + NameColumnWidth, bottom, ThickLineWidth);
}

void frmEVA::PrintStudentComment()
{
    vb::PrinterDevice &p = P();
    if (CommentFromFile == 1) {
        // The comment's lines are kept at the size that lets it fit: 10 points on 6 lines, 9 on 7,
        // 8 on 8, where a longer comment keeps its first 8 lines.
        p.FontName = CommentFontName;
        WrapMaxLines = DataAreaWidth;
        WrapFitMode = 0;
        WrapCommentForPrint(CurrentStudentIndex, 10, 6);
        const bool hasComment = CommentFitChecked == 1;
        if (hasComment || BlankCommentBoxAnswer == 6)
            PrintCommentBox();
        if (hasComment)
            PrintKeptCommentLines(DataAreaLeft, BlockTop, 0);
    } else {
        PrintCommentBox();
    }
    p.FontName = PrinterFontName;
}

double frmEVA::ParentTearOff(double top, bool draw)
{
    vb::PrinterDevice &p = P();
    const double pageWidth = p.Width();
    const double left = PrintLeftMargin;
    const int s = std::clamp<int>(CurrentStudentIndex, 0, MaxStudents);
    // Each line ends as a printed line ends, one line of its font lower; a walk only counts them.
    double y = top;
    const auto line = [&](double x, const QString &text) {
        if (draw) {
            PrintAt(x, y, text, true);
            y = p.CurrentY;
        } else {
            y += LineHeight();
        }
    };

    SetFont(8, false);
    const QString please = QStringLiteral("Please sign and return the form below.  Thank you.");
    line(left + (pageWidth - left - Width(please)) / 2, please);
    const int16_t cut = Whole(y + 60);
    if (draw) {
        BlockTop = cut;
        p.DrawWidth = 1;
        p.DrawStyle = vb::vbDot;
        p.Line(left, BlockTop, FrameRight(), BlockTop);
        p.DrawStyle = vb::vbSolid;
    }

    // The class line and the name line are centred on the width less the margin.
    SetFont(12, true);
    FormatToday(DateFormat);
    const QString dash = QStringLiteral(" - ");
    const QString classText = SchoolName + dash + ClassHeading + dash + ClassTeacher;
    const QString dated = dash + FormattedDate;
    if (Width(classText + dated) + left >= pageWidth)
        p.FontSize = 10;
    // Centred as they are, the lines stay 432 twips clear of the paper's edges only while they
    // are this wide; a wider one shrinks, down to 6 points, then wraps onto the lines of its room
    // (two of its own) and is cut there, so that the form keeps to the foot of its page. A cut
    // cuts the text and keeps the date or result at its end whole.
    const double formWidth = pageWidth - left - 2 * (RightMargin - RuleOverhang);
    const auto fittedLines = [&](double from, const QString &text, const QString &end, double rows) {
        const vb::TextSourceScope source(text + end);
        const QStringList lines = Width(text + end) <= formWidth
                                      ? QStringList{text + end}
                                      : print_drawing::FitInBoxKeepingEnd(text, end, formWidth, rows * LineHeight());
        y = from;
        for (const QString &part : lines)
            line((pageWidth - left - Width(part)) / 2, part);
    };
    fittedLines(cut + 20, classText, dated, 2);

    // The name with the combined result; a student without one gets the heading's texts, not a
    // result of 0 that no mark gave.
    const double nameY = y + 80;
    SetFont(24, true);
    QString resultText;
    if (IncludeOverallMark == 1 && DisplayFormat != 2)
        resultText = QStringLiteral(": ") + OverallResultText(s);
    for (const double smaller : {22.0, 20.0, 18.0, 16.0, 14.0}) {
        if (Width(StudentNameText + resultText) + left < pageWidth)
            break;
        p.FontSize = smaller;
    }
    fittedLines(nameY, StudentNameText, resultText, 2);

    const double lineY = y + 400;
    const double x0 = std::nearbyint((pageWidth - SignatureLineLength) / 2);
    if (draw)
        Rule(x0, lineY, x0 + SignatureLineLength, lineY, 1);
    SetFont(8, false);
    const QString caption = QStringLiteral("(Signature of Parent or Guardian)");
    y = lineY + 20;
    line(x0 + (SignatureLineLength - Width(caption)) / 2, caption);
    return y;
}

double frmEVA::ParentTearOffTop()
{
    // The tear-off stands 12816 below the top margin; on a page too short for that (a landscape
    // page) it starts as low as it still ends above the page footer.
    const double height = ParentTearOff(0, false);
    const double lowest = std::min<double>(TopMargin + TearOffLowest, std::floor(PageFooterTop() - height) - 1);
    return std::max<double>(lowest, BlockBottom + 200);
}

bool frmEVA::ParentTearOffFits()
{
    return ParentTearOffTop() + ParentTearOff(0, false) <= PageFooterTop();
}

void frmEVA::PrintParentTearOff() { ParentTearOff(ParentTearOffTop(), true); }

} // namespace QZ07_98
