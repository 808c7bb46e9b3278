// What the combined printouts draw on a page: the page geometry they share, the boxed page header,
// and for the class report the MARK SETS list, the SUMMARY table of up to 50 students and the
// DISTRIBUTION block with its rank list; for the seating summary the sets' shares of the combined
// result and the plan's seat boxes. Everything is placed in twips of the page.
#include "evaluation/combined/frmEVA.h"
#include "evaluation/combined/student_report_drawing.h"

#include "core/calc/across_sets.h"
#include "core/calc/calc_results.h"
#include "core/calc/calculation.h"
#include "core/level_tables.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/page_footer.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/seating_timetable.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "evaluation/distribution_print.h"
#include "evaluation/entry_print_layout.h"
#include "ui/seat_grid.h"
#include "ui/seat_print.h"
#include "platform/printer.h"
#include "platform/runtime.h"

#include <algorithm>
#include <cmath>

namespace QZ07_98 {

using entry_print::P;
using entry_print::PrintAt;
using entry_print::PrintEndingAt;
using entry_print::Rule;
using student_report_drawing::SetFont;
using student_report_drawing::Whole;

// The Summary flags are read by the summary and header code as on when 1; SummaryNumberColumn is
// tested for a value above 0, and SummaryNameFontSize is working state rewritten for every student
// row.
int16_t frmEVA::SummaryCombinedMark = 1;
int16_t frmEVA::SummaryRankOrder = 1;
int16_t frmEVA::SummaryClassAvgMedian = 1;
int16_t frmEVA::SummarySetAverages = 1;
int16_t frmEVA::SummaryAge = 0;
int16_t frmEVA::SummaryNumberColumn = 0;
int16_t frmEVA::SummaryNameFontSize = 10;
// EVA_SetupReportPrinter sets the margins and widths below again, so these starting values hold
// only until it runs; they agree with it, for example 0.3 × 1440 = 432 for PrintLeftMargin.
float frmEVA::LeftMarginInches = 0.3f;
int16_t frmEVA::PrintLeftMargin = 432;
float frmEVA::NameColumnInches = 2.5f;
// 2.5 inches × 1440 = 3600; the name column runs from PrintLeftMargin to PrintLeftMargin +
// NameColumnWidth, 432 to 4032, where every block draws its divider.
int16_t frmEVA::NameColumnWidth = 3600;
int16_t frmEVA::NameColumnGap = 144;
int16_t frmEVA::RightMargin = 504;
int16_t frmEVA::RuleOverhang = 72;
int16_t frmEVA::DataAreaGap = 144;
int16_t frmEVA::TopMargin = 360;
// DataAreaLeft = 432 + 3600 + 144 = 4176, and DataAreaWidth = page width − 4896; a page 12240 wide
// gives the 7344 shown here.
int16_t frmEVA::DataAreaLeft = 4176;
int16_t frmEVA::DataAreaWidth = 7344;
// Each block starts 200 below the BlockBottom the previous block left, and moves BlockBottom down
// as it prints.
int16_t frmEVA::BlockTop = 0;
int16_t frmEVA::BlockBottom = 0;
// Column positions are used from index 1 upwards; index 0 is left unused by the code here.
int16_t frmEVA::ColumnLeft[26] = {};
int16_t frmEVA::ColumnTextX[26] = {};
int16_t frmEVA::ColumnRight[26] = {};
// The gap between summary columns, or the value the distribution layout helpers return.
int16_t frmEVA::ColumnStep = 0;
// PageCount comes from CountReportPages; the header prints "Page: PageNumber of PageCount" only
// when PageCount is above 1.
int16_t frmEVA::PageCount = 0;
int16_t frmEVA::PageNumber = 0;

namespace {

// The right end of the page's rules.
double RuleEnd() { return P().Width() - (frmEVA::RightMargin - frmEVA::RuleOverhang); }

// Every block starts with all three column arrays zeroed, so no position from the block printed
// before can slip into this one.
void ClearColumns()
{
    std::fill(std::begin(frmEVA::ColumnLeft), std::end(frmEVA::ColumnLeft), int16_t(0));
    std::fill(std::begin(frmEVA::ColumnTextX), std::end(frmEVA::ColumnTextX), int16_t(0));
    std::fill(std::begin(frmEVA::ColumnRight), std::end(frmEVA::ColumnRight), int16_t(0));
}

// Leader dots from the print position, each ". " whole before `end` so that none reaches the
// text that starts there.
void PrintLeaderDots(double end)
{
    vb::PrinterDevice &p = P();
    // The loop measures one dot but prints ". ", and stops once a dot plus TextGap would pass end;
    // if CurrentX is already that close to end, no dots are printed.
    const double dot = p.TextWidth(QStringLiteral("."));
    while (p.CurrentX + dot + print_drawing::TextGap <= end)
        p.Print(QStringLiteral(". "), false);
}

// The text centred in the name column at y, ending the line.
void PrintInNameColumn(double y, const QString &text)
{
    // Half of the slack left beside the text, truncated with vb::Int; a 1600-wide title in the
    // 3600 column starts 1000 in from PrintLeftMargin.
    P().CurrentX = frmEVA::PrintLeftMargin + vb::Int((frmEVA::NameColumnWidth - P().TextWidth(text)) / 2);
    P().CurrentY = y;
    P().Print(text);
}

QString LevelCode(double percent)
{
    // PercentToLevel gives its answer through the global LevelCodeResult, so the code is read
    // right after the call.
    PercentToLevel(percent);
    return LevelCodeResult;
}

QString ModeAsPercent(int level, const QString &format)
{
    // ModeLevelValue likewise writes ModePercent, which the next line formats.
    ModeLevelValue(level, 1);
    return vb::Format(ModePercent, format);
}

// A box of rules from the left margin to the page's rule end, with the name column closed.
void DrawBlockFrame(double top, double bottom)
{
    // The thick width is set before any rule, because the callers may leave a thin one from row
    // separators.
    P().DrawWidth = ThickLineWidth;
    const double right = RuleEnd();
    Rule(frmEVA::PrintLeftMargin, top, right, top);
    Rule(frmEVA::PrintLeftMargin, bottom, right, bottom);
    Rule(right, top, right, bottom);
    Rule(frmEVA::PrintLeftMargin, top, frmEVA::PrintLeftMargin, bottom);
    const double divider = frmEVA::PrintLeftMargin + frmEVA::NameColumnWidth;
    Rule(divider, top, divider, bottom);
}

// Opens a MARK SETS block 200 below the block printed last: its three lines (PrintColumns 0 to
// 2, the last one its bottom rule until the sets need more), the title and the subtitle centred
// in the name column, the top rule and the right edge. Returns the y of the first line.
int OpenMarkSetsBlock(const QString &subtitle, double subtitleSize)
{
    // Example with h = 240 and the last block ending at 1000: BlockTop 1200, lines at 1240, 1480
    // and 1760, and BlockBottom 1760 until the set rows push it further down.
    vb::PrinterDevice &p = P();
    SetFont(10, false);
    const double h = p.TextHeight(QStringLiteral("M"));
    frmEVA::BlockTop = int16_t(frmEVA::BlockBottom + 200);
    PrintColumns[0] = frmEVA::BlockBottom + 240;
    PrintColumns[1] = Whole(PrintColumns[0] + h);
    PrintColumns[2] = Whole(PrintColumns[1] + h + 40);
    frmEVA::BlockBottom = int16_t(PrintColumns[2]);

    SetFont(12, true);
    PrintInNameColumn(PrintColumns[0], QStringLiteral("MARK SETS"));
    SetFont(subtitleSize, false);
    // Print ended the title's line, so CurrentY is already one title line lower when the subtitle
    // is placed.
    PrintInNameColumn(p.CurrentY, subtitle);

    // The block's rules are drawn at 10 points, the size the caller's set rows are measured
    // against.
    SetFont(10, false);
    p.DrawWidth = ThickLineWidth;
    const double right = RuleEnd();
    Rule(frmEVA::PrintLeftMargin, frmEVA::BlockTop, right, frmEVA::BlockTop);
    Rule(right, frmEVA::BlockTop, right, frmEVA::BlockBottom);
    return PrintColumns[0];
}

// The right, left and bottom rules of a block under a top rule already drawn, and the name
// column's divider from the top down to dividerEnd.
void DrawBlockSides(double top, double bottom, double dividerEnd)
{
    P().DrawWidth = ThickLineWidth;
    const double right = RuleEnd();
    Rule(right, top, right, bottom);
    Rule(frmEVA::PrintLeftMargin, top, frmEVA::PrintLeftMargin, bottom);
    Rule(frmEVA::PrintLeftMargin, bottom, right, bottom);
    const double divider = frmEVA::PrintLeftMargin + frmEVA::NameColumnWidth;
    Rule(divider, top, divider, dividerEnd);
}

} // namespace

// ------------------------------------------------------------------ page set-up and header

void frmEVA::EVA_SetupReportPrinter()
{
    // PrintColumns holds indices 0 to 20, all zero, before any block fills in its line positions.
    ClearColumns();
    PrintColumns = QList<int32_t>(21, 0);
    vb::PrinterDevice &p = P();
    p.FontName = PrinterFontName;
    SetFont(10, false);
    // The scale is reset before the page width is read for DataAreaWidth, so all geometry is
    // measured in the same units.
    p.ResetScale();
    LeftMarginInches = 0.3f;
    PrintLeftMargin = Whole(1440 * double(LeftMarginInches));
    NameColumnInches = 2.5f;
    NameColumnWidth = Whole(1440 * double(NameColumnInches));
    NameColumnGap = 144;
    RightMargin = 504;
    RuleOverhang = 72;
    DataAreaGap = 144;
    TopMargin = 360;
    // The data area is whatever is left after the margin, name column, right margin, rule overhang
    // and both gaps; 12240 − 4896 = 7344.
    DataAreaWidth = Whole(p.Width() - (PrintLeftMargin + NameColumnWidth + RightMargin + RuleOverhang +
                                       DataAreaGap + NameColumnGap));
    DataAreaLeft = int16_t(PrintLeftMargin + NameColumnWidth + NameColumnGap);
}

void frmEVA::PrintCombinedHeader()
{
    vb::PrinterDevice &p = P();
    // The header always starts at TopMargin; its first text line sits 40 below the box's top rule.
    BlockTop = TopMargin;
    SetFont(12, true);
    PrintColumns[0] = BlockTop + 40;

    // The school, the class heading and the title centred in the box's left part, clear of its
    // rules, in a box as high as the three lines whole at their sizes, so that the rows of
    // figures right of the divider keep inside it. Texts too wide shrink and wrap; when the three
    // together are too much for the box they share its height and are cut there.
    const double h12 = p.TextHeight(QStringLiteral("M"));
    p.FontSize = 16;
    // The seating summary of one mark set is titled with the set's description.
    const bool seating = CurrentView == 2;
    QString title = QStringLiteral("COMBINED REPORT");
    if (seating) {
        if (SeatingMarkSet > 0)
            title = MarkSetTable[2 * MarkSetStride + SeatingMarkSet];
        // A seating title wider than the whole name column drops from 16 to 12 points before the
        // box height is worked out.
        if (p.TextWidth(title) > NameColumnWidth)
            p.FontSize = 12;
    }
    const double titlePoints = p.FontSize;
    const double titleWidth = NameColumnWidth - 2 * print_drawing::BoxedHeadingClearance;
    // The bottom allows two 12-point lines and one line at the title's size, measured at the font
    // size currently set, so the box fits the three headings whole.
    const double titleBottom = PrintColumns[0] + 2 * h12 + p.TextHeight(QStringLiteral("M"));
    print_drawing::PrintStackedHeadings({{SchoolName, titleWidth, 12, true},
                                         {ClassHeading, titleWidth, 12, true},
                                         {title, titleWidth, titlePoints, true}},
                                        PrintLeftMargin + print_drawing::BoxedHeadingClearance, titleWidth,
                                        PrintColumns[0], titleBottom);
    // The box closes 40 below the headings, rounded down to a whole twip.
    BlockBottom = Whole(std::floor(titleBottom + 40));

    // The header box is drawn three units heavier than the other blocks.
    p.DrawWidth = ThickLineWidth + 3;
    const double right = RuleEnd();
    Rule(PrintLeftMargin, BlockTop, right, BlockTop);
    Rule(PrintLeftMargin, BlockTop, PrintLeftMargin, BlockBottom);
    Rule(right, BlockTop, right, BlockBottom);
    Rule(PrintLeftMargin, BlockBottom, right, BlockBottom);
    // The divider stops 40 above the bottom rule.
    Rule(PrintLeftMargin + NameColumnWidth, BlockTop, PrintLeftMargin + NameColumnWidth, BlockBottom - 40);

    const double dataRight = DataAreaLeft + DataAreaWidth;
    p.FontSize = 12;
    if (seating)
        PrintEndingAt(dataRight, PrintColumns[0],
                      u'(' + optEVASeatFormat(std::clamp<int>(DisplayFormat, 0, 2))->Caption() + u')');
    const double h = p.TextHeight(QStringLiteral("M"));
    // The two figure lines sit at the foot of the box: the second ends one line plus 40 above
    // BlockBottom, and the first is one line above that.
    PrintColumns[2] = Whole(BlockBottom - h - 40);
    PrintColumns[1] = Whole(PrintColumns[2] - h);

    // Both the combined mark and the class average/median must be switched on; otherwise the line
    // is left out.
    if (SummaryCombinedMark == 1 && SummaryClassAvgMedian == 1) {
        QString average;
        QString median;
        if (DisplayFormat == 0) {
            const QString format = vb::Trim(ResultNumberFormat);
            average = vb::Format(CombinedClassAverage, format) + u'%';
            median = vb::Format(CombinedClassMedian, format) + u'%';
        } else {
            average = LevelCode(CombinedClassAverage);
            median = LevelCode(CombinedClassMedian);
        }
        const QString label = QStringLiteral("Combined Class Average:");
        ColumnLeft[1] = DataAreaLeft;
        // ColumnTextX[1] marks where the label ends, so "Median:" is printed ending there and both
        // values start at the same x.
        ColumnTextX[1] = Whole(ColumnLeft[1] + p.TextWidth(label));
        PrintAt(ColumnLeft[1], PrintColumns[1], label);
        p.Print(u' ' + average, false);
        PrintEndingAt(ColumnTextX[1], PrintColumns[2], QStringLiteral("Median:"));
        p.Print(u' ' + median, false);
    }

    SetFont(10, false);
    // FormatToday leaves the formatted date in FormattedDate, which is read next.
    FormatToday(DateFormat);
    // With more than one page the date moves up to the first figure line plus 80, and an 8-point
    // page line goes 260 below it; a single page puts the date on the second line plus 40.
    if (PageCount > 1) {
        PrintEndingAt(dataRight, PrintColumns[1] + 80, FormattedDate);
        p.FontSize = 8;
        PrintEndingAt(dataRight, PrintColumns[1] + 80 + 260,
                      QStringLiteral("Page: ") + QString::number(PageNumber) + QStringLiteral(" of ") +
                          QString::number(PageCount));
    } else {
        PrintEndingAt(dataRight, PrintColumns[2] + 40, FormattedDate);
    }

    // Thick rules, 10 points and black are restored for the next block.
    p.DrawWidth = ThickLineWidth;
    SetFont(10, false);
    p.ForeColor = Qt::black;
}

void frmEVA::CountReportPages(int16_t setsPerPage)
{
    // Rounds up: 7 sets at 3 per page give (7 + 2) / 3 = 3 pages; no sets give 0, and a per-page
    // count of 0 or less counts as 1.
    const int sets = std::max<int>(AcrossSetsCount, 0);
    const int per = std::max<int>(setsPerPage, 1);
    PageCount = int16_t((sets + per - 1) / per);
}

// ------------------------------------------------------------------ MARK SETS

void frmEVA::PrintMarkSetList(int16_t first, int16_t last)
{
    vb::PrinterDevice &p = P();
    // The block is opened here, but the column positions below are set only after the font size is
    // chosen, because the text x depends on it.
    ClearColumns();
    OpenMarkSetsBlock(QStringLiteral("(CODE, Description and Calculation Method)"), 6);

    // One long description makes every line of the block smaller, on every page.
    double size = 10;
    // Each line is judged against 3528 less the width of a share figure; the sample code "MMMMM"
    // and "(CalcMeth)" stand in for the parts printed around the description.
    const double room = 3528 - p.TextWidth(QStringLiteral("888.8%"));
    for (int k = 1; k <= IncludedSetCount(); ++k)
        if (p.TextWidth(QStringLiteral("MMMMM") + SetInfoField(2, IncludedSetAt(k)) + QStringLiteral("  (CalcMeth)")) > room)
            size = 8;

    ColumnLeft[1] = DataAreaLeft;
    // Column 2 starts 72 past the middle of the data area: 7344 / 2 + 4176 + 72 = 7920.
    ColumnLeft[2] = Whole(DataAreaWidth / 2.0 + DataAreaLeft + 72);
    for (int c = 1; c <= 2; ++c)
        ColumnTextX[c] = Whole(ColumnLeft[c] + p.TextWidth(QStringLiteral("MMMMM")));

    const int count = last - first + 1;
    // Column 1 takes the extra set when the count is odd: 5 sets give 3 rows, three sets in column
    // 1 and two in column 2.
    const int rows = (count + 1) / 2;
    int column = 1;
    int filled = 0;
    // Sets start 60 below the title's line.
    p.CurrentY = PrintColumns[0] + 60;
    for (int k = first; k <= last; ++k) {
        const int t = IncludedSetAt(k);
        p.CurrentX = ColumnLeft[column];
        SetFont(size, false);
        p.Print(SetInfoField(1, t) + u'.', false);
        PrintLeaderDots(ColumnTextX[column]);
        // The description and its method end before the next column (the right rule for the
        // second): a description too wide for what the method leaves shrinks and is cut.
        CalcMethodName(AcrossSetsMethods[t], AcrossSetsWeightings[t]);
        const QString method = QStringLiteral(" (") + CalcMethodShortCaption + u')';
        // The method is measured at the smaller size it is printed in, so the description's room
        // is exact.
        p.FontSize = size - 4;
        const double methodWidth = p.TextWidth(method);
        p.FontSize = size;
        const double columnEnd = (column == 1 ? ColumnLeft[2] : RuleEnd()) - print_drawing::TextGap;
        const double y = p.CurrentY;
        print_drawing::PrintInWidth(SetInfoField(2, t), ColumnTextX[column], y,
                                    columnEnd - methodWidth - ColumnTextX[column]);
        p.FontSize = size - 4;
        // The method is printed 80 below the description's line at the smaller size; Print then
        // moves CurrentY to the following line.
        p.CurrentY = y + 80;
        p.Print(method);
        // The next set a whole line of the list's size under this one.
        p.FontSize = size;
        // The next set starts at least one 10-point line below this one, even when the smaller
        // method line advanced less.
        p.CurrentY = std::max(p.CurrentY, y + p.TextHeight(QStringLiteral("M")));
        if (++filled == rows) {
            // On each column change BlockBottom grows to 60 below that column's last set, so it
            // covers the taller column; with an even count the column index ends at 3 but nothing
            // more is printed.
            BlockBottom = std::max<int16_t>(BlockBottom, Whole(p.CurrentY + 60));
            p.CurrentY = PrintColumns[0] + 60;
            filled = 0;
            ++column;
        }
    }

    // The name column's divider ends where column 2 ended, or at the first line when it is full.
    DrawBlockSides(BlockTop, BlockBottom, p.CurrentY);
    SetFont(10, false);
}

// ------------------------------------------------------------------ SUMMARY

void frmEVA::PrintClassSummary(int16_t first, int16_t last, int16_t pageFirst, int16_t &pageLast)
{
    vb::PrinterDevice &p = P();
    ClearColumns();
    // The summary has its own geometry instead of OpenMarkSetsBlock: the heading rows start right
    // at BlockTop.
    BlockTop = int16_t(BlockBottom + 200);
    SetFont(10, false);
    // A cell is as wide as a result figure followed by " / ##0.0", the widest text under a set
    // code.
    const double W = p.TextWidth(ResultNumberFormat + QStringLiteral(" / ##0.0"));
    const double F = p.TextWidth(ResultNumberFormat);
    const double H = p.TextHeight(QStringLiteral("M"));
    // The extra column is ten 8s wide when ages or numbers are shown, and 0 otherwise, so the name
    // then keeps the whole column.
    const double E = (SummaryAge == 1 || SummaryNumberColumn > 0) ? p.TextWidth(QStringLiteral("8888888888")) : 0;
    const double X = PrintLeftMargin + NameColumnWidth - E;
    const int y0 = BlockTop;
    // Heading rows: half a line of space, a code row, then a value row and 40 more; with H = 240
    // and y0 = 2000, y1 = 2120, y2 = 2360 and y3 = 2640.
    const int y1 = Whole(y0 + H / 2);
    const int y2 = Whole(y1 + H);
    const int y3 = Whole(y2 + H + 40);
    PrintColumns[0] = y0;
    PrintColumns[1] = y1;
    PrintColumns[2] = y2;
    PrintColumns[3] = y3;
    BlockBottom = int16_t(y3);

    // One column per set on the page, plus one for the combined mark when it is shown: sets 3 to 8
    // with the mark give 7.
    const int n = last - first + 1 + SummaryCombinedMark;
    SetFont(12, true);
    PrintInNameColumn(y0 + 40, QStringLiteral("SUMMARY"));
    if (DisplayFormat == 1 || DisplayFormat == 2) {
        SetFont(8, false);
        PrintInNameColumn(p.CurrentY, DisplayFormat == 1 ? u'(' + ReportLevelCaption + u')' : QStringLiteral("(Mode)"));
    }

    if (SummaryAge == 1 && SummaryNumberColumn == 0) {
        SetFont(8, true);
        const QString heading = QStringLiteral("Age  (Avg.)");
        PrintAt(X + (E - p.TextWidth(heading)) / 2, y1 + 96, heading);
        const QString average = u'(' + QString::number(AverageAgeYears) + QStringLiteral("y  ") +
                                vb::Format(AverageAgeMonths, QStringLiteral("#0.0")) + QStringLiteral("m)");
        PrintAt(X + (E - p.TextWidth(average)) / 2, y2 + 60, average);
    }

    SetFont(10, true);
    ColumnLeft[1] = DataAreaLeft;
    if (n > 1) {
        // The gap shares out the width the cells leave, capped at 600: (7344 − 7 × 900) / 7 − 1 =
        // 148.1, so 148 with 900-wide cells.
        ColumnStep = int16_t(std::min(vb::Int((DataAreaWidth - W * n) / n - 1), 600.0));
        for (int k = 2; k <= n; ++k)
            ColumnLeft[k] = Whole(ColumnLeft[k - 1] + W + ColumnStep);
    }
    for (int k = 1; k <= n; ++k)
        ColumnRight[k] = Whole(ColumnLeft[k] + vb::Int((W - F) / 2) + F);
    auto heading = [&](int k, double y, const QString &text) {
        PrintAt(ColumnLeft[k] + vb::Int((W - p.TextWidth(text)) / 2), y, text);
    };
    if (SummaryCombinedMark == 1) {
        QString overall = QStringLiteral("Overall");
        if (DisplayFormat == 2)
            overall = ShowModeAsPercent == 1 ? QStringLiteral("Mode %") : QStringLiteral("Mode");
        heading(1, y2, overall);
    }
    // With neither set averages nor the combined mark, there is no value row and the codes move
    // down to y2.
    const bool figures = SummaryCombinedMark == 1 || SummarySetAverages == 1;
    for (int pos = first; pos <= last; ++pos) {
        const int t = IncludedSetAt(pos);
        const int k = pos - first + 1 + SummaryCombinedMark;
        heading(k, figures ? y1 : y2, SetInfoField(1, t));
        // Mode format shows no values under the codes, even when figures are switched on.
        if (DisplayFormat == 2 || !figures)
            continue;
        QString under;
        if (SummarySetAverages == 1) {
            const float mean = ClassMeanInSet(0, t);
            under = DisplayFormat == 0 ? vb::Format(mean, vb::Trim(ResultNumberFormat)) : LevelCode(mean);
        }
        if (SummarySetAverages == 1 && SummaryCombinedMark == 1)
            under += QStringLiteral(" / ");
        if (SummaryCombinedMark == 1) {
            const float weight = AcrossSetsSetWeights.value(t);
            // The set's share of the total weight, for example 2 of 8 gives 25.0; a total of 0
            // gives 0.0.
            under += vb::Format(TotalSetWeight > 0 ? weight / TotalSetWeight * 100 : 0.0f, QStringLiteral("##0.0"));
        }
        heading(k, y2, under);
    }

    // ---- the students of the page
    p.CurrentY = y3 + 40;
    // The zero text with two leading spaces is both the set cell's zero entry and the width used
    // to centre level codes.
    const QString zero = QStringLiteral("  ") + ZeroMarkText;
    // The rows reach down to the page footer, less the note and the closing rule under them.
    p.FontSize = 8;
    // The bottom is measured with 8-point lines, the size of the note that must still fit under
    // the rows.
    const double rowsBottom = print_drawing::RowsBottom(p.TextHeight(QStringLiteral("M")));
    p.FontSize = 10;
    for (int r = pageFirst; r <= pageLast; ++r) {
        // The page holds the rows that fit; the others go on on the next page, the table closed
        // here by its thick rule.
        if (r > pageFirst && !print_drawing::RowFits(p.CurrentY, H, rowsBottom)) {
            pageLast = int16_t(r - 1);
            p.DrawWidth = ThickLineWidth;
            Rule(PrintLeftMargin, BlockBottom, RuleEnd(), BlockBottom);
            break;
        }
        // GetReportName sets CurrentStudentIndex as it builds the name, so the index is read only
        // after the call.
        const QString shown = GetReportName(int16_t(r));
        const int s = CurrentStudentIndex;
        SetFont(10, false);
        // A row with no valid member student prints nothing and moves no line, and it also skips
        // the five-row separator.
        if (s < 1 || s > MaxStudents || StudentMembership[s] != 1)
            continue;
        const double y = p.CurrentY;
        // Row numbers are right-aligned to end two digits' width past the gap, so "9." and "19."
        // line up.
        PrintEndingAt(PrintLeftMargin + DataAreaGap + p.TextWidth(QStringLiteral("88")), y, QString::number(r));
        p.Print(QStringLiteral(". "), false);
        const double nameX = p.CurrentX;

        // Every row starts again at 10 points, so one shrunk name does not shrink the next.
        SummaryNameFontSize = 10;
        QString name = shown;
        const double room = NameColumnWidth - E;
        const QString pad = QStringLiteral("88.   ");
        const double nameEnd = PrintLeftMargin + room - print_drawing::TextGap;
        // Only in name mode 0 is a long name shortened to "Last, F."; it first shrinks to 8 points
        // while name and padding fill the room, then to 6 while it still passes nameEnd.
        if (ReportIdentifyMode == 0 && (p.TextWidth(name + pad) >= room || nameX + p.TextWidth(name) > nameEnd)) {
            name = StudentLastNames[s] + QStringLiteral(", ") + vb::Left(StudentFirstNames[s], 1) + u'.';
            while (p.TextWidth(name + pad) >= room && SummaryNameFontSize > 8) {
                --SummaryNameFontSize;
                p.FontSize = SummaryNameFontSize;
            }
            // Still reaching the end of its room, it shrinks on, down to 6 points.
            while (SummaryNameFontSize > 6 && nameX + p.TextWidth(name) > nameEnd) {
                --SummaryNameFontSize;
                p.FontSize = SummaryNameFontSize;
            }
        }
        {
            // Too wide even so, it is cut.
            const vb::TextSourceScope source(shown);
            // Smaller names are moved down to the row's baseline: 10 points print at y, 8 at y +
            // 40, 6 at y + 80.
            print_drawing::PrintInWidth(name, nameX, y + 200 - 20 * SummaryNameFontSize, nameEnd - nameX);
        }

        if (SummaryAge == 1 && SummaryNumberColumn == 0) {
            SetFont(8, false);
            // An age of 0 years prints "n/a" rather than a figure.
            const QString age = StudentAgeYears[s] != 0
                                    ? QString::number(StudentAgeYears[s]) + QStringLiteral("y  ") +
                                          vb::Format(StudentAgeMonths[s], QStringLiteral("#0.0")) + u'm'
                                    : QStringLiteral("n/a");
            PrintAt(X + (E - p.TextWidth(age)) / 2, y + 20, age);
        }
        if (SummaryNumberColumn > 0) {
            SetFont(8, false);
            // The student number is right-aligned two spaces short of the extra column's right
            // end.
            PrintAt(X + E - p.TextWidth(StudentNumbers[s] + QStringLiteral("  ")), y + 20, StudentNumbers[s]);
        }

        // The cells: right-aligned figures; level and mode codes centred where the zero text
        // would stand.
        auto cell = [&](int k, int set) {
            const float result = ResultInSet(s, set);
            const float mean = ClassMeanInSet(s, set);
            const bool combined = set == 0;
            auto right = [&](const QString &text) { PrintEndingAt(ColumnRight[k], y, text); };
            auto centred = [&](const QString &code) {
                PrintAt(ColumnRight[k] - (p.TextWidth(zero) + p.TextWidth(code)) / 2, y, code);
            };
            // Cases are tested in order: both result and class value 0; result under 0.01 where
            // the zero text applies; otherwise by DisplayFormat.
            if (result == 0 && mean == 0)
                right(combined ? QStringLiteral("Voidl") : QStringLiteral("-------"));
            else if (result < 0.01f && (combined || mean > 0))
                right(combined ? u' ' + ZeroMarkText : zero);
            else if (DisplayFormat == 0)
                right(vb::Format(result, ResultNumberFormat));
            else if (DisplayFormat == 1)
                centred(LevelCode(result));
            else {
                // Set mode levels are stored per set in rows of StudentStride; the combined column
                // uses AcrossSetsModeLevel, and the code index is clamped into the table.
                const int level = combined ? AcrossSetsModeLevel[s] : AcrossSetsModeLevels[set * StudentStride + s];
                if (ShowModeAsPercent == 1)
                    right(ModeAsPercent(level, ResultNumberFormat));
                else
                    centred(ModeLevelCodes[std::clamp(level, 0, LevelRowTop)]);
            }
        };
        SetFont(10, false);
        // The combined mark is bold in column 1; the set cells that follow are back to regular.
        if (SummaryCombinedMark == 1) {
            p.FontBold = true;
            cell(1, 0);
            p.FontBold = false;
        }
        for (int pos = first; pos <= last; ++pos)
            cell(pos - first + 1 + SummaryCombinedMark, IncludedSetAt(pos));

        p.CurrentY = y + H;
        BlockBottom = Whole(p.CurrentY);
        // The page's last row closes with a thick rule; rows 5, 10, 15 and so on get a thin rule,
        // with the next row starting 5 below it.
        if (r == pageLast) {
            p.DrawWidth = ThickLineWidth;
            Rule(PrintLeftMargin, BlockBottom, RuleEnd(), BlockBottom);
        } else if (r % 5 == 0) {
            p.DrawWidth = 1;
            Rule(PrintLeftMargin, BlockBottom, RuleEnd(), BlockBottom);
            p.CurrentY = BlockBottom + 5;
        }
    }

    // ---- the note under the table, and the frame
    QString note;
    // The note is chosen to match the values printed under the codes, and is left out when there
    // are none.
    if (DisplayFormat == 2) {
        p.FontSize = 8;
        note = QStringLiteral("Note: 'Mode' combines all levels in selected Mark Sets and categories within Sets.  "
                              "Averaging is not used.");
    } else if (figures) {
        p.FontSize = 8;
        note = QStringLiteral("NOTE: Values under the Codes represent: ");
        if (SummarySetAverages == 1)
            note += QStringLiteral("Class Average or Median");
        if (SummarySetAverages == 1 && SummaryCombinedMark == 1)
            note += QStringLiteral(" / ");
        if (SummaryCombinedMark == 1)
            note += QStringLiteral("Percent of Overall");
    }
    // The note starts clear of the table's closing rule.
    if (!note.isEmpty())
        PrintEndingAt(p.Width() - RightMargin, print_drawing::BelowRule(BlockBottom, ThickLineWidth), note);
    p.FontSize = 10;

    // The frame is drawn last, once BlockBottom holds the final row; the rules at y0 and y3
    // enclose the heading rows.
    p.DrawWidth = ThickLineWidth;
    const double right = RuleEnd();
    Rule(right, BlockTop, right, BlockBottom);
    Rule(PrintLeftMargin, y0, right, y0);
    Rule(PrintLeftMargin, y3, right, y3);
    Rule(PrintLeftMargin, BlockBottom, right, BlockBottom);
    Rule(PrintLeftMargin, BlockTop, PrintLeftMargin, BlockBottom);
    Rule(PrintLeftMargin + NameColumnWidth, BlockTop, PrintLeftMargin + NameColumnWidth, BlockBottom);
}

// ------------------------------------------------------------------ DISTRIBUTION and rank list

void frmEVA::PrintDistribution()
{
    vb::PrinterDevice &p = P();
    ClearColumns();
    // The counts are prepared first; the items read them from ChartValues, where value() gives 0
    // for a missing index.
    EVA_CountDistribution();
    SetFont(10, false);
    const double h = p.TextHeight(QStringLiteral("M"));
    BlockTop = int16_t(BlockBottom + 200);
    PrintColumns[0] = BlockTop + 40;
    PrintColumns[1] = Whole(PrintColumns[0] + h);
    PrintColumns[2] = Whole(PrintColumns[1] + h + 40);
    BlockBottom = int16_t(PrintColumns[2]);

    SetFont(12, true);
    PrintAt(PrintLeftMargin + vb::Int((NameColumnWidth - p.TextWidth(QStringLiteral("DISTRIBUTION"))) / 2),
            PrintColumns[0], QStringLiteral("DISTRIBUTION"));
    SetFont(10, true);

    // The items with their counts, two to a column: captions end at the column's text x.
    auto count = [](int i) { return int(ChartValues.value(i)); };
    QList<distribution_print::Item> items;
    if (DisplayFormat == 0) {
        items = distribution_print::PercentItems(count);
        ColumnStep = distribution_print::PercentColumns(DataAreaLeft, DataAreaWidth, ColumnTextX, ColumnRight);
    } else {
        const bool grade = DisplayFormat == 1;
        // The last level shown is clamped into the code tables, so a count above LevelRowTop
        // cannot index past them.
        const int top = std::clamp<int>(grade ? ReportLevelCount : ModeLevelCount, 0, LevelRowTop);
        for (int level = 0; level <= top; ++level) {
            QString caption;
            if (grade)
                caption = ReportLevelCodes[level];
            else if (ShowModeAsPercent == 1)
                caption = ModeAsPercent(level, QStringLiteral("#0"));
            else
                caption = ModeLevelCodes[level];
            items << distribution_print::Item{caption, QStringLiteral(":"), count(level)};
        }
        ColumnStep = distribution_print::LevelColumns(DataAreaLeft, DataAreaWidth, top, ColumnTextX, ColumnRight,
                                                      [grade](int c) {
                                                          // Sample widths for the counts: " 88" for grades and
                                                          // for the first column of modes, "  88" for the
                                                          // other mode columns.
                                                          return (grade || c == 1) ? QStringLiteral(" 88")
                                                                                   : QStringLiteral("  88");
                                                      });
    }
    // The items print between the first two lines, inside the box framed next.
    distribution_print::PrintItems(items, ColumnTextX, ColumnRight, PrintColumns[0], PrintColumns[1]);
    DrawBlockFrame(BlockTop, BlockBottom);

    if (SummaryRankOrder == 1) {
        SetFont(8, false);
        // The first column leaves room for the widest rank before it; the four columns keep their
        // spacing where the paper holds it, and share the room between the box's rules otherwise
        // (A4).
        const QString widestRank = QString::number(std::max<int>(SetStudentCount, 1)) + QStringLiteral(". ");
        const double firstLeft =
            PrintLeftMargin + std::max(p.TextWidth(QStringLiteral("  88")), p.TextWidth(widestRank) + print_drawing::TextGap);
        // Four columns need 3 × 2880 + 2376 = 11016; with 10000 available the scale is 0.908,
        // giving columns about 2615 apart and 2157 wide.
        const double scale = std::min(1.0, (RuleEnd() - print_drawing::TextGap - firstLeft) / (3 * 2880 + 2376));
        for (int c = 1; c <= 4; ++c) {
            ColumnLeft[c] = Whole(c == 1 ? firstLeft : ColumnLeft[c - 1] + 2880 * scale);
            ColumnRight[c] = int16_t(ColumnLeft[c] + Whole(2376 * scale));
        }
        // Ranked students first, best first; then those without a combined result, in record order.
        QList<int> ranked;
        QList<int> unranked;
        const int students = std::clamp<int>(StudentCount, 0, MaxStudents);
        for (int s = 1; s <= students; ++s) {
            if (StudentMembership[s] != 1)
                continue;
            (ClassMeanInSet(s, 0) > 0 ? ranked : unranked) << s;
        }
        // The sort is stable, so students with equal ranks keep their record order.
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](int a, int b) { return CombinedRanks.value(a) < CombinedRanks.value(b); });

        // Rows per column round up: 27 students give 7 rows, the fourth column holding 6.
        const int rows = (std::max<int>(SetStudentCount, 0) + 3) / 4;
        // The list hangs right under the distribution box, whose bottom rule serves as its top.
        BlockTop = BlockBottom;
        const double firstLine = BlockTop + 60;
        PrintColumns[0] = Whole(firstLine);
        BlockBottom = Whole(firstLine);
        p.CurrentY = firstLine;
        int column = 1;
        int filled = 0;
        auto line = [&](int s, bool hasResult) {
            // Students without a result get no rank, and their name starts at the column's left.
            const QString rank = hasResult ? QString::number(CombinedRanks.value(s)) + QStringLiteral(". ") : QString();
            QString name;
            switch (ReportIdentifyMode) {
            case 1: name = StudentCodeNames[s]; break;
            case 2: name = StudentNumbers[s]; break;
            default: name = StudentLastNames[s] + QStringLiteral(", ") + vb::Left(StudentFirstNames[s], 1) + u'.'; break;
            }
            const float result = ResultInSet(s, 0);
            QString value;
            if (!hasResult)
                value = QStringLiteral("Voidl");
            else if (result < 0.01f)
                value = vb::Trim(ZeroMarkText);
            else if (DisplayFormat == 1)
                value = LevelCode(result);
            else
                value = vb::Format(result, ResultNumberFormat);
            const double y = p.CurrentY;
            // A name that would run into its value prints smaller, down to 6 points.
            const double nameEnd = ColumnRight[column] - p.TextWidth(value) - print_drawing::TextGap;
            const double rankX = ColumnLeft[column] - p.TextWidth(rank);
            if (rankX + p.TextWidth(rank + name) <= nameEnd) {
                PrintAt(rankX, y, rank + name + u' ');
            } else {
                PrintAt(rankX, y, rank);
                if (ReportIdentifyMode == 0)
                    print_drawing::PrintNameShrinking(StudentLastNames[s], name.mid(StudentLastNames[s].size()), nameEnd);
                else
                    print_drawing::PrintNameShrinking(name, QString(), nameEnd);
                p.Print(QStringLiteral(" "), false);
            }
            // Dots stop with two letters' width to spare before the value.
            const double dotsEnd = ColumnRight[column] - p.TextWidth(value + QStringLiteral("XX"));
            while (p.CurrentX <= dotsEnd)
                p.Print(QStringLiteral(". "), false);
            p.CurrentX = ColumnRight[column] - p.TextWidth(value);
            p.Print(value);
            // After rows lines the list goes to the top of the next column, BlockBottom covering
            // the tallest column so far.
            if (++filled == rows) {
                BlockBottom = std::max<int16_t>(BlockBottom, Whole(p.CurrentY + 60));
                p.CurrentY = firstLine;
                filled = 0;
                ++column;
            }
        };
        for (int s : ranked)
            line(s, true);
        for (int s : unranked)
            line(s, false);
        // Only the sides and the bottom are drawn; the top is the distribution box's bottom rule.
        p.DrawWidth = ThickLineWidth;
        const double right = RuleEnd();
        Rule(right, BlockTop, right, BlockBottom);
        Rule(PrintLeftMargin, BlockTop, PrintLeftMargin, BlockBottom);
        Rule(PrintLeftMargin, BlockBottom, right, BlockBottom);
    }
    SetFont(10, false);
}

// ------------------------------------------------------------------ the seating summary

void frmEVA::PrintSeatingSetList()
{
    vb::PrinterDevice &p = P();
    const int y0 = OpenMarkSetsBlock(QStringLiteral("(Percent of Combined)"), 8);

    // One long description makes the whole list smaller.
    const QString widest = QStringLiteral("888.8%");
    const int sets = IncludedSetCount();
    // The size is set once for all descriptions, to 8 when any one passes 3528 less a share's
    // width; OpenMarkSetsBlock left it at 10.
    for (int k = 1; k <= sets; ++k)
        if (p.TextWidth(SetInfoField(2, IncludedSetAt(k))) > 3528 - p.TextWidth(widest))
            p.FontSize = 8;

    ColumnLeft[1] = DataAreaLeft;
    ColumnLeft[2] = Whole(DataAreaWidth / 2.0 + DataAreaLeft + 72);
    for (int c = 1; c <= 2; ++c) {
        // Each column is 3528 wide; shares end at ColumnRight, so ColumnTextX is where the widest
        // share would start and the dots stop.
        ColumnRight[c] = int16_t(ColumnLeft[c] + 3528);
        ColumnTextX[c] = Whole(ColumnRight[c] - p.TextWidth(widest));
    }

    const int rows = (sets + 1) / 2;
    int column = 1;
    int filled = 0;
    p.CurrentY = y0 + 60;
    for (int k = 1; k <= sets; ++k) {
        const int t = IncludedSetAt(k);
        // A description too wide for the room before the share column shrinks and is cut.
        print_drawing::PrintInWidth(SetInfoField(2, t), ColumnLeft[column], p.CurrentY,
                                    ColumnTextX[column] - print_drawing::TextGap - ColumnLeft[column]);
        PrintLeaderDots(ColumnTextX[column]);
        const float weight = AcrossSetsSetWeights.value(t);
        const double share = TotalSetWeight > 0 ? double(weight) / double(TotalSetWeight) * 100 : 0;
        // A set with weight whose share rounds below 0.1 shows "<0.1%" instead of 0.0%: 1 of 2000
        // gives 0.05.
        const QString text = share < 0.1 && weight > 0 ? QStringLiteral("<0.1%")
                                                       : vb::Format(share, QStringLiteral("##0.0")) + u'%';
        p.CurrentX = ColumnRight[column] - p.TextWidth(text);
        p.Print(text);
        if (++filled == rows) {
            BlockBottom = std::max<int16_t>(BlockBottom, Whole(p.CurrentY + 60));
            p.CurrentY = y0 + 60;
            filled = 0;
            ++column;
        }
    }

    // The name column's divider ends below the last set, or at the first line when it filled its
    // column.
    DrawBlockSides(BlockTop, BlockBottom, p.CurrentY);
    SetFont(10, false);
}

void frmEVA::PrintSeatingChart()
{
    // Rows and seats are each clamped to 1–10, so seat numbers up to 100 index occupant.
    const int planRows = std::clamp<int>(SeatRows, 1, 10);
    const int planSeats = std::clamp<int>(SeatsPerRow, 1, 10);
    // The active student in each seat on the plan, a later record winning a seat two records hold.
    int16_t occupant[101] = {};
    for (int s = 1; s <= std::clamp<int>(StudentCount, 0, MaxStudents); ++s)
        if (StudentMembership[s] == 1 && SeatInPlan(StudentSeats[s], planRows, planSeats))
            occupant[StudentSeats[s]] = int16_t(s);

    vb::PrinterDevice &p = P();
    // The boxes are laid out below the last block; the callback fills each seat, and the returned
    // y is where the note can go.
    const double foot = PrintSeatBoxes(PrintLeftMargin, RightMargin, BlockBottom, planRows, planSeats,
                                       [&](int seat, const SeatBox &box) {
                                           const int s = occupant[seat];
                                           // Empty seats, and students outside the shown range,
                                           // keep a blank box.
                                           if (s < 1 || !SeatPassesRange(s))
                                               return;
                                           PrintSeatNames(box, StudentFirstNames[s], StudentLastNames[s],
                                                          SeatNameOrder != 0,
                                                          {16, SeatNamesAroundMiddle(box, 1.5), true});
                                           SetFont(16, true);
                                           // The result line uses the seating mark set; students
                                           // without a result get the placeholder text.
                                           PrintSeatLine(box,
                                                         SeatHasResult(s) ? ResultText(s, SeatingMarkSet)
                                                                          : QStringLiteral("Voidel"),
                                                         9);
                                       });
    if (UnplacedShownCount > 0)
        PrintSeatNote(PrintLeftMargin, foot, UnplacedShownCount);
    // The footer goes on the page before EndDoc closes the print job, so nothing can print after
    // it.
    PrintPageFooter(0);
    p.EndDoc();
}

} // namespace QZ07_98
