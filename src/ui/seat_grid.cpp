// The seat grid's shape for the plan and the grid's size.
#include "ui/seat_grid.h"

#include "core/class_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/grid.h"
#include "platform/runtime.h"

#include <algorithm>

namespace QZ07_98 {

// Columns share the width left after one TwipsPerPixel gridline per column and, when tall, the
// vertical bar. Rows share the height left after one gridline per row and, when wide, the 300-twip
// horizontal bar. Example: 4 rows of 5 seats in a grid W twips wide gives no scroll bars and
// columns of (W − 4 × TwipsPerPixel) / 4, divided as integers.
SeatGridShape SeatGridShapeFor(int gridWidth, int gridHeight, int seatRows, int seatsPerRow, int barWidth,
                               int columnFloor)
{
    SeatGridShape shape;
    // A count below 1 still gives one column and one row, so the divisions below never divide by
    // zero.
    shape.cols = std::max(seatRows, 1);
    shape.rows = std::max(seatsPerRow, 1);
    // Seven or more rows of the plan, or eight or more seats, no longer fit; each of these turns
    // on one scroll bar.
    const bool wide = seatRows > 6;
    const bool tall = seatsPerRow > 7;
    shape.scrollBars = (tall ? vb::flexScrollVertical : 0) | (wide ? vb::flexScrollHorizontal : 0);
    shape.colWidth = (gridWidth - (tall ? barWidth : 0) - shape.cols * vb::TwipsPerPixel) / shape.cols;
    // The floor applies only with the horizontal bar, which lets the columns together grow wider
    // than the grid.
    if (wide)
        shape.colWidth = std::max(shape.colWidth, columnFloor);
    shape.rowHeight = (gridHeight - (wide ? 300 : 0) - shape.rows * vb::TwipsPerPixel) / shape.rows;
    // Likewise, rows keep at least 480 twips once the vertical bar can scroll them.
    if (tall)
        shape.rowHeight = std::max(shape.rowHeight, 480);
    // A grid smaller than its bars and gridlines would give negative sizes, so they are held at 0.
    shape.colWidth = std::max(shape.colWidth, 0);
    shape.rowHeight = std::max(shape.rowHeight, 0);
    return shape;
}

void ShapeSeatGrid(vb::MSGrid *grid, int seatRows, int seatsPerRow, int barWidth, int columnFloor)
{
    const SeatGridShape shape =
        SeatGridShapeFor(vb::WidthOf(grid), vb::HeightOf(grid), seatRows, seatsPerRow, barWidth, columnFloor);
    // With no fixed rows or columns, cell (col, row) maps straight to a seat through SeatAtCell.
    grid->SetFixedRows(0);
    grid->SetFixedCols(0);
    grid->SetCols(shape.cols);
    grid->SetRows(shape.rows);
    grid->SetScrollBars(shape.scrollBars);
    for (int c = 0; c < shape.cols; ++c) {
        grid->SetColWidth(c, shape.colWidth);
        grid->SetColAlignment(c, vb::gridAlignCenter);
    }
    for (int r = 0; r < shape.rows; ++r)
        grid->SetRowHeight(r, shape.rowHeight);
    // A grid about to be shown starts at its first row and column, the current cell there too; one
    // in view keeps its scrolling while it is drawn again.
    if (!grid->isVisible()) {
        grid->SetTopRow(0);
        grid->SetLeftCol(0);
        grid->SetRow(0);
        grid->SetCol(0);
        grid->SetSelStartRow(0);
        grid->SetSelEndRow(0);
        grid->SetSelStartCol(0);
        grid->SetSelEndCol(0);
    }
}

QString SeatShortName(int student)
{
    // An empty first name gives "Smith, .", since left(1) of it is empty.
    if (SeatNameOrder != 0)
        return StudentLastNames[student] + QStringLiteral(", ") + StudentFirstNames[student].left(1) + u'.';
    return StudentFirstNames[student] + u' ' + StudentLastNames[student].left(1) + u'.';
}

bool TakeSeatRange(vb::TextBox *box, vb::TextBox *low, vb::TextBox *high)
{
    QString text = vb::Trim(box->Text());
    if (text.isEmpty())
        return false;
    // ValidateChars reports a rejected character only by raising ReplyCode, so ReplyCode is
    // cleared first.
    ReplyCode = 0;
    ValidateChars(text, QStringLiteral("0123456789"), 1);
    if (ReplyCode > 0) {
        box->SetText(QString());
        if (box->isVisible() && box->isEnabled())
            vb::SetFocus(box);
        return false;
    }
    if (vb::Trim(low->Text()).isEmpty() || vb::Trim(high->Text()).isEmpty())
        return false;
    // The ends are compared as numbers: low "12" and high "3" swap to 3 and 12, where a text
    // comparison would leave them as they are. The texts themselves are exchanged, as typed.
    if (vb::Val(low->Text()) > vb::Val(high->Text())) {
        const QString first = low->Text();
        low->SetText(high->Text());
        high->SetText(first);
    }
    return true;
}

} // namespace QZ07_98
