#pragma once
// The seat grid of the seating views (the evaluation windows' and the attendance window's): one
// column per row of the seating plan (front row on the left), one grid row per seat position (the
// front seat at the bottom), sized to fill the grid control, with scroll bars once the plan is too
// large for it.
#include <QString>

namespace vb {
class MSGrid;
class TextBox;
}

namespace QZ07_98 {

struct SeatGridShape {
    int cols = 0;       // the plan's rows
    int rows = 0;       // seats per row
    int colWidth = 0;   // twips
    int rowHeight = 0;  // twips
    int scrollBars = 0; // 0 none, 1 horizontal, 2 vertical, 3 both
};

// What the views' grids keep for a vertical scroll bar and the narrowest column they allow
// beside a horizontal one, in twips: the evaluation views' and the attendance window's.
constexpr int EvaluationSeatBarWidth = 180;
constexpr int EvaluationSeatColumnFloor = 1185;
constexpr int AttendanceSeatBarWidth = 120;
constexpr int AttendanceSeatColumnFloor = 1220;

// The shape of a seat grid of gridWidth × gridHeight twips for a plan of seatRows rows of
// seatsPerRow seats (2..10 each). Beyond 6 rows a horizontal scroll bar takes 300 twips of the
// height and columns are at least columnFloor wide; beyond 7 seats a vertical one takes barWidth
// twips of the width and rows are at least 480 high.
SeatGridShape SeatGridShapeFor(int gridWidth, int gridHeight, int seatRows, int seatsPerRow, int barWidth,
                               int columnFloor);

// Gives the grid that shape for its own size: no fixed rows or columns, every column centred. A
// grid not in view (being drawn before it is shown) is scrolled back to its first row and column.
void ShapeSeatGrid(vb::MSGrid *grid, int seatRows, int seatsPerRow, int barWidth, int columnFloor);

// A student's name on a seat: "Smith, J." when SeatNameOrder is set, else "John S.".
QString SeatShortName(int student);

// The seat number (row × 10 + position, rows from 0) that grid cell (col, row) shows.
constexpr int SeatAtCell(int col, int row, int seatsPerRow) { return col * 10 + seatsPerRow - row; }

// A range box of a seating view gave up the focus. Anything but digits is reported and the box
// is emptied and keeps the focus; an empty box leaves the range unfinished. A whole range (its
// ends put in order) gives true: the view then chooses "From" and redraws.
bool TakeSeatRange(vb::TextBox *box, vb::TextBox *low, vb::TextBox *high);

// Whether a seat number lies on a plan of seatRows rows of seatsPerRow seats: row (seat − 1) / 10
// below seatRows, position (seat − 1) % 10 + 1 up to seatsPerRow.
constexpr bool SeatInPlan(int seat, int seatRows, int seatsPerRow)
{
    return seat >= 1 && seat <= 100 && (seat - 1) / 10 < seatRows && (seat - 1) % 10 + 1 <= seatsPerRow;
}

} // namespace QZ07_98
