// The shape of the combined evaluation window's grids: the summary grid and the mark-set list
// beside it, the category grid of the student data panel, and the modal-analysis grid with its
// list of sets. Rows follow the active students, columns the included sets and the mode levels;
// each grid is sized to its content up to a limit, beyond which it scrolls. The views' fills
// only write cell texts.
#include "evaluation/combined/frmEVA.h"

#include "core/calc/across_sets.h"
#include "core/level_tables.h"
#include "core/class_tables.h"
#include "core/line_break.h"

#include <algorithm>

namespace QZ07_98 {

namespace {

constexpr int Pixel = vb::TwipsPerPixel;

// The height that shows `visible` data rows under the heading row.
int GridHeight(const vb::MSGrid *g, int visible, int limit)
{
    return std::min((Pixel + g->RowHeight(1)) * visible + g->RowHeight(0) + 2 * Pixel, limit);
}

// The width of the grid's columns with a pixel for each grid line.
int ColumnsWidth(const vb::MSGrid *g)
{
    int width = Pixel;
    for (int c = 0; c < g->Cols(); ++c)
        width += g->ColWidth(c) + Pixel;
    return width;
}

void Align(vb::MSGrid *g, int col, int heading, int cells)
{
    g->SetFixedAlignment(col, heading);
    g->SetColAlignment(col, cells);
}

// A grid without fixed columns starts at its first column: one scrolled out of view would count
// for nothing in ColumnsWidth, and the grid would stay too narrow to show it.
void NoFixedColumns(vb::MSGrid *g)
{
    g->SetFixedCols(0);
    g->SetLeftCol(0);
}

} // namespace

void frmEVA::SetupEvaGrids()
{
    const int m = std::max<int>(std::clamp<int>(SetStudentCount, 0, MaxStudents), 1);
    const int n = std::clamp<int>(AcrossSetsCount, 0, MaxMarkSets);

    // The summary grid: number, name, rank and overall fixed, then one column per set and a spacer.
    vb::MSGrid *g = grdEVA1;
    g->SetRows(m + 1);
    g->SetCols(n + 5);
    g->SetFixedRows(1);
    g->SetFixedCols(4);
    g->SetRowHeight(0, 32 * Pixel);
    g->SetScrollBars(vb::flexScrollBoth);
    Align(g, 0, vb::gridAlignRight, vb::gridAlignRight);
    Align(g, 1, vb::gridAlignLeft, vb::gridAlignLeft);
    Align(g, 2, vb::gridAlignCenter, vb::gridAlignCenter);
    Align(g, 3, vb::gridAlignCenter, vb::gridAlignCenter);
    g->SetColWidth(0, 300);
    g->SetColWidth(1, 1800);
    g->SetColWidth(2, 540);
    g->SetColWidth(3, 720);
    for (int c = 4; c <= n + 3; ++c) {
        Align(g, c, vb::gridAlignCenter, vb::gridAlignCenter);
        g->SetColWidth(c, 645);
    }
    g->SetColWidth(n + 4, 255);
    vb::SetWidth(g, std::min(3615 + 660 * n, 7635));
    vb::SetHeight(g, GridHeight(g, m < 20 ? m + 1 : 20, 5310));
    g->SetTextAt(0, 2, LF + QStringLiteral("Rank"));
    g->SetTextAt(0, n + 4, QString());

    // The mark-set list.
    vb::MSGrid *list = grdEVA2;
    list->SetRows(n + 1);
    list->SetCols(4);
    list->SetFixedRows(1);
    NoFixedColumns(list);
    list->SetRowHeight(0, 32 * Pixel);
    list->SetScrollBars(vb::flexScrollVertical);
    Align(list, 0, vb::gridAlignCenter, vb::gridAlignCenter);
    Align(list, 1, vb::gridAlignLeft, vb::gridAlignLeft);
    Align(list, 2, vb::gridAlignCenter, vb::gridAlignCenter);
    const int listWidths[] = {660, 1800, 750, 255};
    for (int c = 0; c < 4; ++c)
        list->SetColWidth(c, listWidths[c]);
    list->SetTextAt(0, 0, LF + QStringLiteral("Code"));
    list->SetTextAt(0, 1, LF + QStringLiteral("Description"));
    list->SetTextAt(0, 2, QStringLiteral("% of") + LF + QStringLiteral("Overall"));
    vb::SetWidth(list, ColumnsWidth(list));
    vb::SetHeight(list, GridHeight(list, std::min(n, 8), 2430));

    // The category grid of the student data panel (its rows and height follow the set shown).
    vb::MSGrid *cats = grdEVA3;
    cats->SetScrollBars(vb::flexScrollVertical);
    cats->SetCols(4);
    cats->SetFixedRows(1);
    NoFixedColumns(cats);
    Align(cats, 0, vb::gridAlignLeft, vb::gridAlignLeft);
    Align(cats, 1, vb::gridAlignCenter, vb::gridAlignCenter);
    Align(cats, 2, vb::gridAlignCenter, vb::gridAlignCenter);
    const int catWidths[] = {1200, 780, 1020, 255};
    for (int c = 0; c < 4; ++c)
        cats->SetColWidth(c, catWidths[c]);
    vb::SetWidth(cats, ColumnsWidth(cats));

    // The modal-analysis grid: number, name and one more column, one column per mode level, and
    // a last column; centred in its view, with the list of sets over the name column's heading.
    vb::MSGrid *levels = grdEVALevels;
    const int top = std::clamp<int>(ModeLevelCount, 0, LevelRowTop);
    levels->SetFixedRows(1);
    levels->SetFixedCols(1);
    levels->SetRows(m + 1);
    // The heading row holds the heading over the list of sets: 42 pixels, so that the list
    // clears the heading's line.
    levels->SetRowHeight(0, 42 * Pixel);
    levels->SetScrollBars(vb::flexScrollVertical);
    levels->SetCols(top + 5);
    levels->SetFixedAlignment(0, vb::gridAlignRight);
    levels->SetFixedAlignment(1, vb::gridAlignCenter);
    Align(levels, 2, vb::gridAlignCenter, vb::gridAlignCenter);
    levels->SetColWidth(0, 300);
    levels->SetColWidth(1, 2280);
    int levelWidth = 900;
    levels->SetColWidth(2, top < 7 ? 720 : 570);
    if (top >= 7)
        levelWidth = top < 13 ? 555 : top <= 15 ? 465 : 390;
    for (int L = 0; L <= top; ++L) {
        Align(levels, L + 3, vb::gridAlignCenter, vb::gridAlignCenter);
        levels->SetColWidth(L + 3, levelWidth);
        levels->SetTextAt(0, L + 3, ModeLevelCodes[L] + LF + u'(' + QString::number(ModeLevelCutOffs[L]) + u')');
    }
    levels->SetColWidth(top + 4, 255);
    const int levelsWidth =
        std::min(ColumnsWidth(levels) - levels->ColWidth(top + 4) + (levels->Cols() + 1) * Pixel, 11175);
    const int students = std::clamp<int>(SetStudentCount, 0, MaxStudents);
    vb::Move(levels, (vb::WidthOf(p3deva(5)) - levelsWidth) / 2, 240, levelsWidth,
             GridHeight(levels, m < 20 ? students : 20, 5370));
    vb::Move(cboModeAnal, vb::LeftOf(levels) + 360, 240 + levels->RowHeight(0) - vb::HeightOf(cboModeAnal),
             vb::WidthOf(cboModeAnal), vb::HeightOf(cboModeAnal));
}

} // namespace QZ07_98
