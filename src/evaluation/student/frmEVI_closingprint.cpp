// The closing blocks of a printed student report: the learning-skills box (title and legend of the
// level codes in the name column, the student's code in each skill in up to three columns), the
// comment box with the student's report-card comment or left empty to write in, and the
// sign-and-return form at the foot of the page with the class, the student's result and a line
// for the parent's or guardian's signature.
#include "evaluation/student/frmEVI.h"

#include "core/class_tables.h"
#include "core/comment_fit.h"
#include "core/dates.h"
#include "core/loaned_skills.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/student_report_state.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "ui/print_drawing.h"
#include "ui/skills_print.h"
#include "platform/printer.h"
#include "platform/runtime.h"

#include <algorithm>
#include <cmath>

namespace QZ07_98 {

using print_drawing::Font;
using print_drawing::PrintAt;
using print_drawing::Whole;
using print_drawing::Width;

namespace {

constexpr int kMaxSkills = 12;
constexpr int kMaxSkillLevel = 6;
constexpr double kCommentFrameHeight = 1584;
// The sign-and-return form starts no higher than this below the top margin.
constexpr double kSignatureFormLowest = 12816;
constexpr double kSignatureLineLength = 5760;

// Skill rows to a column: three columns always hold the twelve skills a group can have.
int SkillRowsPerColumn(int skills)
{
    if (skills <= 2)
        return 1;
    if (skills <= 6)
        return 2;
    if (skills <= 9)
        return 3;
    return 4;
}

// The sign-and-return form from its first line down. Draws it when `draw` (and sets PrintY to its
// dotted line), else only walks its lines with the same fonts. Every line ends as a printed line
// ends, one line of its font lower. Returns the y under the signature's caption.
double SignatureForm(frmEVI &w, double top, bool draw)
{
    vb::PrinterDevice &p = vb::Printer();
    StudentReportLayout &L = w.ReportLayout;
    const double pageWidth = p.Width();
    double y = top;
    auto line = [&](double x, const QString &text) {
        if (draw) {
            p.CurrentX = x;
            p.CurrentY = y;
            p.Print(text, true);
            y = p.CurrentY;
        } else {
            y += p.TextHeight(QStringLiteral("M"));
        }
    };
    // Centred on half the width right of the left margin, as the class lines of the form are.
    auto centredLine = [&](const QString &text) { line(((pageWidth - L.LeftMargin) - Width(text)) / 2, text); };

    p.FontName = PrinterFontName;
    Font(8, false);
    const QString please = QStringLiteral("Please sign and return the form below.  Thank you.");
    line(((pageWidth - L.LeftMargin) - Width(please)) / 2 + L.LeftMargin, please);

    const int16_t tearOff = Whole(y + 60);
    if (draw) {
        L.PrintY = tearOff;
        p.DrawWidth = 1;
        p.DrawStyle = vb::vbDot;
        p.Line(L.LeftMargin, tearOff, RightEdge(L), tearOff);
        p.DrawStyle = vb::vbSolid;
    }

    y = tearOff + 20;
    Font(12, true);
    FormatToday(DateFormat);
    const QString dash = QStringLiteral(" - ");
    const QString classText = SchoolName + dash + ClassHeading + dash + CurrentSetDescription + dash + ClassTeacher;
    const QString dated = dash + FormattedDate;
    if (Width(classText + dated) + L.LeftMargin >= pageWidth)
        p.FontSize = 10;
    // Centred as they are, the form's lines stay 432 twips clear of the paper's edges only
    // while they are this wide; a wider one shrinks, down to 6 points, then wraps onto the lines
    // of its room (two of its own) and is cut there, so that the form keeps to the foot of its
    // page. A cut cuts the text and keeps the date or result at its end whole.
    const double formWidth = pageWidth - L.LeftMargin - 2 * (L.GapWide - L.GapNarrow);
    const auto fittedLines = [&](const QString &text, const QString &end, double lines) {
        if (Width(text + end) <= formWidth) {
            centredLine(text + end);
            return;
        }
        const vb::TextSourceScope source(text + end);
        for (const QString &part :
             print_drawing::FitInBoxKeepingEnd(text, end, formWidth, lines * p.TextHeight(QStringLiteral("M"))))
            centredLine(part);
    };
    fittedLines(classText, dated, 2);

    y += 80;
    Font(22, true);
    QString result;
    if (w.HeadMarkPercent() == 1)
        result = w.lblEVIAvg100Val->Caption();
    else if (w.HeadGrade() == 1)
        result = w.lblEVISuggGradeVal->Caption();
    else if (w.HeadMode() == 1)
        result = w.lblEVIModeVal->Caption();
    const QString resultText = QStringLiteral(": ") + result;
    const QString nameLine = w.EviStudentName + resultText;
    for (const double smaller : {20.0, 18.0, 16.0, 14.0}) {
        if (Width(nameLine) + L.LeftMargin < pageWidth)
            break;
        p.FontSize = smaller;
    }
    fittedLines(w.EviStudentName, resultText, 2);

    p.FontSize = 10;
    if (w.EviZeroCount > 0 && w.ZeroCount() == 1 && (w.ZeroEntries() == 1 || w.Detailed() == 1)) {
        const QString zero = vb::Trim(ZeroMarkText);
        centredLine(w.EviZeroCount == 1 ? QStringLiteral(" With one incomplete (") + zero + QStringLiteral(") entry.")
                                        : QStringLiteral("With ") + QString::number(w.EviZeroCount) +
                                              QStringLiteral(" incomplete (") + zero + QStringLiteral(") entries."));
    }

    y += 400;
    const double x1 = std::nearbyint((pageWidth - kSignatureLineLength) / 2);
    if (draw) {
        p.DrawWidth = 1;
        p.DrawStyle = vb::vbSolid;
        p.Line(x1, y, x1 + kSignatureLineLength, y);
    }
    Font(8, false);
    y += 20;
    const QString caption = QStringLiteral("(Signature of Parent or Guardian)");
    line((kSignatureLineLength - Width(caption)) / 2 + x1, caption);
    return y;
}

} // namespace

void frmEVI::eviHC_LS()
{
    vb::PrinterDevice &p = vb::Printer();
    StudentReportLayout &L = ReportLayout;
    const int g = std::clamp<int>(ActiveSkillGroup, 0, 1);
    const int s = std::clamp<int>(EviStudent, 0, StudentStride - 1);
    const int skills = std::clamp<int>(SkillCounts[g], 0, kMaxSkills);
    const int levels = std::clamp<int>(SkillLevelCounts[g], 0, kMaxSkillLevel);
    const double right = RightEdge(L);

    Font(10, false);
    L.PrintY = Whole(L.NextY + 200);
    const double y0 = L.PrintY + 40;

    // The title, in capitals, centred in the name column.
    Font(12, true);
    const QString title = vb::UCase(SkillsTitle);
    p.CurrentX = InNameColumn(L, title);
    p.CurrentY = y0;
    p.Print(title, true);
    Font(5, false);
    p.CurrentY += 40;

    // The legend, two levels to a line on either side of the name column's middle; a last line
    // with one level does not end, so the box closes just under it.
    double legendWidth = 0;
    for (int j = 1; j <= levels; ++j)
        legendWidth = std::max(legendWidth, Width(SkillLegendText(g, j)));
    PrintSkillLegend(g, levels, L.LeftMargin + L.NameColumnWidth / 2.0, legendWidth);
    L.NextY = Whole(p.CurrentY + 60);

    p.DrawWidth = ThickLineWidth;
    p.DrawStyle = vb::vbSolid;
    p.Line(L.LeftMargin, L.PrintY, right, L.PrintY);

    // Three columns across the table area; the skill names end at an edge measured in 8 point,
    // also when the rows are printed smaller. Slots 1 to 3 of the block columns take the columns'
    // left edges and their name edges.
    Font(8, false);
    double nameWidth = 0;
    for (int k = 1; k <= skills; ++k)
        nameWidth = std::max(nameWidth, Width(SkillNames[g * 13 + k]));
    L.BlockColumnX[1] = L.TableLeft;
    L.BlockColumnX[2] = Whole(L.UsableWidth / 3.0 + L.BlockColumnX[1] + 72);
    L.BlockColumnX[3] = Whole(L.UsableWidth / 3.0 + L.BlockColumnX[2] + 72);
    for (int c = 1; c <= 3; ++c)
        L.BlockValueX[c] = Whole(L.BlockColumnX[c] + nameWidth);
    const int rows = SkillRowsPerColumn(skills);
    if (skills >= 10)
        p.FontSize = 6;

    // The skills fill the first column from the top, then the second, then the third; a column
    // left unfinished by the last skill is never the longest.
    L.NextY = PrintSkillColumns(g, skills, s, L.BlockValueX, rows, y0 + 60, L.NextY);

    if (rows <= 2)
        L.NextY = int16_t(L.NextY + 60);
    CloseBlockFrame();
}

void frmEVI::CloseBlockFrame()
{
    vb::PrinterDevice &p = vb::Printer();
    const StudentReportLayout &L = ReportLayout;
    const double right = RightEdge(L);
    p.DrawWidth = ThickLineWidth;
    p.DrawStyle = vb::vbSolid;
    p.Line(right, L.PrintY, right, L.NextY);
    p.Line(L.LeftMargin, L.PrintY, L.LeftMargin, L.NextY);
    p.Line(L.LeftMargin, L.NextY, right, L.NextY);
    p.Line(L.LeftMargin + L.NameColumnWidth, L.PrintY, L.LeftMargin + L.NameColumnWidth, L.NextY);
    Font(10, false);
}

void frmEVI::eviHC_CommentBox()
{
    vb::PrinterDevice &p = vb::Printer();
    StudentReportLayout &L = ReportLayout;
    L.PrintY = Whole(L.NextY + 200);
    L.NextY = Whole(L.PrintY + kCommentFrameHeight);

    p.DrawWidth = ThickLineWidth;
    p.DrawStyle = vb::vbSolid;
    p.FillStyle = vb::vbFSTransparent;
    p.Line(L.LeftMargin, L.PrintY, RightEdge(L), L.NextY, vb::LineForm::Box);
    p.Line(L.LeftMargin + L.NameColumnWidth, L.PrintY, L.LeftMargin + L.NameColumnWidth, L.NextY);

    p.FontName = PrinterFontName;
    Font(12, true);
    const QString label = QStringLiteral("COMMENT");
    PrintAt(InNameColumn(L, label), L.PrintY + 40, label);
}

void frmEVI::PrintCommentSection()
{
    vb::PrinterDevice &p = vb::Printer();
    StudentReportLayout &L = ReportLayout;
    if (CommentChoice() == 1) {
        eviHC_CommentBox();
    } else if (CommentChoice() == 2) {
        // The report prints the kept lines, which only the wrap's own mode keeps, whatever mode
        // the comment screens used last.
        WrapMaxLines = L.UsableWidth;
        WrapFitMode = 0;
        p.FontName = CommentFontName;
        WrapCommentForPrint(EviStudent, 10, 6);
        const bool hasComment = CommentFitChecked == 1;
        if (hasComment || BlankBoxReply == 6)
            eviHC_CommentBox();
        if (hasComment)
            PrintKeptCommentLines(L.TableLeft, L.PrintY, 1);
    }
    p.FontName = PrinterFontName;
}

void frmEVI::PrintCommentBlock()
{
    const int16_t above = ReportLayout.NextY;
    PrintCommentSection();
    ReportLayout.NextY = std::max(ReportLayout.NextY, int16_t(std::nearbyint(above + 200 + kCommentFrameHeight)));
}

double frmEVI::SignatureFormTop()
{
    const StudentReportLayout &L = ReportLayout;
    // The form stands 12816 below the top margin; on a page too short for that (a landscape
    // page) it starts as low as it still ends above the page footer, its dotted line rounded to
    // whole twips.
    const double lowest =
        std::min<double>(L.TopMargin + kSignatureFormLowest, std::floor(ReportFooterTop() - SignatureFormHeight()) - 1);
    return std::max<double>(lowest, L.NextY + 200);
}

void frmEVI::PrintSignatureForm() { SignatureForm(*this, SignatureFormTop(), true); }

double frmEVI::SignatureFormHeight()
{
    vb::PrinterDevice &p = vb::Printer();
    const QString fontName = p.FontName;
    const double fontSize = p.FontSize;
    const bool bold = p.FontBold;
    const double height = SignatureForm(*this, 0, false);
    p.FontName = fontName;
    p.FontSize = fontSize;
    p.FontBold = bold;
    return height;
}

} // namespace QZ07_98
