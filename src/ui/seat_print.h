#pragma once
// The printed seating plans of the evaluation windows: one box per available seat, laid out as
// the classroom (each row of the plan a column of boxes from the left, the front seat at the
// bottom), between the block printed last and 1080 twips above the page's foot; two name lines
// and a value line centred in each box, and the note on the students left off the plan.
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
// 1080 above the foot; the line width is ThickLineWidth. Returns the y of the plan's foot.
double PrintSeatBoxes(double left, double rightMargin, double blockBottom, int planRows, int planSeats,
                      const std::function<void(int seat, const SeatBox &box)> &fill);

// The student's names as two lines from 16 points, last name first (followed by ",") when
// lastFirst; each in bold as the plan's options say, fitted to the box and, when even 8 points
// is too wide, cut to its initial. Leaves the print position below them.
void PrintSeatNames(const SeatBox &box, const QString &firstName, const QString &lastName, bool lastFirst);

// A line centred in the box, one point smaller while the text and a "0" are as wide as the box
// and the size is at least `limit`.
void PrintSeatLine(const SeatBox &box, const QString &text, int limit);

// "NOTE: n student(s) ... not shown." at the left margin, 200 below the plan's foot.
void PrintSeatNote(double left, double foot, int count);

} // namespace QZ07_98
