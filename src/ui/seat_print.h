#pragma once
// The printed seating plans: one box per available seat, laid out as the classroom (each row of
// the plan a column of boxes from the left, the front seat at the bottom), between the block
// printed last and a margin above the page's foot; two name lines and, on the evaluation
// windows' plans, a value line centred in each box, and the note on the students left off the plan.
#include <QString>
#include <functional>

namespace QZ07_98 {

struct SeatBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// Draws the box of every seat of a plan of planRows rows of planSeats seats that the plan does
// not mark as not available, and calls fill(seat, box) for it. The boxes share the width from
// `left` to `rightMargin` before the page's right edge and the height from `blockBottom` + 400 to
// `footMargin` above the page's bottom; the line width is ThickLineWidth. Returns the y of the
// plan's foot.
double PrintSeatBoxes(double left, double rightMargin, double blockBottom, int planRows, int planSeats,
                      const std::function<void(int seat, const SeatBox &box)> &fill, double footMargin = 1080);

// How a seat's two name lines are set: the size the first line starts at, the top of the first
// line, and whether "," follows the last name when it comes first.
struct SeatNameStyle {
    double startSize = 16;
    double top = 0;
    bool commaAfterLast = true;
};

// The top of a box's first name line when the lines stand around its middle: half the box's
// height less `letters` heights of "M" at 16 points of the printer font.
double SeatNamesAroundMiddle(const SeatBox &box, double letters);

// The student's names as two lines, last name first when lastFirst; each in bold as the plan's
// options say, fitted to the box (one point smaller at a time, each line from the size the
// previous one ended at) and, when even 8 points is too wide, cut to its initial. Leaves the
// print position below them.
void PrintSeatNames(const SeatBox &box, const QString &firstName, const QString &lastName, bool lastFirst,
                    const SeatNameStyle &style);

// A line centred in the box, one point smaller while the text and a "0" are as wide as the box
// and the size is at least `limit`.
void PrintSeatLine(const SeatBox &box, const QString &text, int limit);

// "NOTE: n student(s) ... not shown." at the left margin, 200 below the plan's foot.
void PrintSeatNote(double left, double foot, int count);

} // namespace QZ07_98
