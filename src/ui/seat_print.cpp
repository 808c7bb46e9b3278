/*
 * Prints seating plans in twips on the one printer that vb::Printer() returns. PrintSeatBoxes
 * frames the box of each available seat and passes it to a fill callback. That callback uses
 * SeatNamesAroundMiddle, PrintSeatNames and PrintSeatLine to centre text in the box, and
 * PrintSeatNote writes a count under the plan's foot. The printer's font, size, boldness and print
 * position are shared state that each call leaves for the next. So a name's second line starts
 * from the size its first line ended at, and PrintSeatLine shrinks from whatever size is in force.
 */
#include "ui/seat_print.h"

#include "core/program_config.h"
#include "core/seating_timetable.h"
#include "core/user_config.h"
#include "platform/printer.h"
#include "platform/runtime.h"

#include <cmath>

namespace QZ07_98 {

namespace {

void PrintCentred(vb::PrinterDevice &p, const SeatBox &box, const QString &text)
{
    // The text starts half the spare width in, rounded down; text wider than the box starts left
    // of the box's edge.
    p.CurrentX = box.left + std::floor((box.width - p.TextWidth(text)) / 2);
    p.Print(text);
}

// A name line from the size in force: fitted down to 8 points; a name that needs less is printed
// as its initial and "." at the size it started with.
void PrintNameLine(vb::PrinterDevice &p, const SeatBox &box, QString text, bool bold)
{
    p.FontBold = bold;
    // The start is rounded to whole points so that the one-point steps fall on whole sizes and the
    // restored size matches them.
    const double start = std::nearbyint(p.FontSize);
    p.FontSize = start;
    // The extra "0" keeps a digit's width of room. A line that fits at no size down to 8 leaves
    // the loop at 7.
    while (p.FontSize >= 8 && p.TextWidth(text + u'0') >= box.width)
        p.FontSize -= 1;
    // Example: a name started at 16 points that is too wide even at 8 is printed at 16 as "J.".
    if (p.FontSize < 8) {
        p.FontSize = start;
        text = vb::UCase(text.left(1)) + u'.';
    }
    PrintCentred(p, box, text);
}

} // namespace

double PrintSeatBoxes(double left, double rightMargin, double blockBottom, int planRows, int planSeats,
                      const std::function<void(int, const SeatBox &)> &fill, double footMargin)
{
    vb::PrinterDevice &p = vb::Printer();
    const double t = ThickLineWidth;
    p.DrawWidth = ThickLineWidth;
    // Every box is measured up from this whole-twip foot, with position 1 resting on it.
    const double foot = std::nearbyint(p.Height() - footMargin);
    const double usable = p.Width() - (rightMargin + left);
    // The gaps are counted one short, as the plans have always been printed.
    SeatBox box;
    box.width = std::nearbyint((usable - (t + 50) * (planRows - 2)) / planRows);
    // 400 twips are kept clear between the block above and the top of the plan.
    box.height = std::nearbyint((foot - blockBottom - 400 - (planSeats - 2) * (t + 50)) / planSeats);
    for (int row = 0; row < planRows; ++row) {
        box.left = left + row * (box.width + 50);
        for (int position = 1; position <= planSeats; ++position) {
            // Seats are numbered row × 10 + position, as SeatInPlan reads them. A seat with a
            // nonzero SeatMarks entry gets no box and no fill.
            const int seat = row * 10 + position;
            if (SeatMarks[seat] != 0)
                continue;
            // Each further position sits one box height and 50 twips higher than the one before.
            box.top = foot - box.height - (position - 1) * (box.height + 50);
            const double right = box.left + box.width;
            const double bottom = box.top + box.height;
            p.Line(box.left, box.top, right, box.top);
            p.Line(box.left, bottom, right, bottom);
            p.Line(box.left, box.top, box.left, bottom);
            p.Line(right, box.top, right, bottom);
            // fill runs after the frame, so its text is printed over the finished box.
            fill(seat, box);
        }
    }
    // Callers pass this foot to PrintSeatNote.
    return foot;
}

double SeatNamesAroundMiddle(const SeatBox &box, double letters)
{
    vb::PrinterDevice &p = vb::Printer();
    p.FontName = PrinterFontName;
    // Sets the printer font at 16 points, not bold, as a side effect; PrintSeatNames then sets its
    // own starting size.
    p.FontSize = 16;
    p.FontBold = false;
    // Example: letters 1 puts the first line's top one "M" height above the middle, so two lines
    // of that height stand around it.
    return box.top + box.height / 2 - letters * p.TextHeight(QStringLiteral("M"));
}

void PrintSeatNames(const SeatBox &box, const QString &firstName, const QString &lastName, bool lastFirst,
                    const SeatNameStyle &style)
{
    vb::PrinterDevice &p = vb::Printer();
    p.FontName = PrinterFontName;
    // Only the first line starts at style.startSize; the second continues from the size the first
    // was fitted to.
    p.FontSize = style.startSize;
    p.FontBold = false;
    p.CurrentY = style.top;
    // Both lines are pieces of the one name: each printed piece records it whole.
    const vb::TextSourceScope source(lastName + QStringLiteral(", ") + firstName);
    if (lastFirst) {
        PrintNameLine(p, box, style.commaAfterLast ? lastName + u',' : lastName, SeatLastNameBold == 1);
        PrintNameLine(p, box, firstName, SeatFirstNameBold == 1);
    } else {
        PrintNameLine(p, box, firstName, SeatFirstNameBold == 1);
        PrintNameLine(p, box, lastName, SeatLastNameBold == 1);
    }
}

void PrintSeatLine(const SeatBox &box, const QString &text, int limit)
{
    vb::PrinterDevice &p = vb::Printer();
    // Unlike the name lines, the text is printed at the size reached even when it still does not
    // fit, and it is not cut to an initial. The size ends at limit − 1 at the lowest.
    while (p.FontSize >= limit && p.TextWidth(u'0' + text) >= box.width)
        p.FontSize -= 1;
    PrintCentred(p, box, text);
}

void PrintSeatNote(double left, double foot, int count)
{
    vb::PrinterDevice &p = vb::Printer();
    p.FontBold = true;
    p.FontSize = 12;
    p.CurrentX = left;
    p.CurrentY = foot + 200;
    // A count of 1 reads "1 student is"; any other count reads "students are".
    p.Print(QStringLiteral("NOTE: ") + QString::number(count) + QStringLiteral(" student") +
                (count == 1 ? QStringLiteral(" is") : QStringLiteral("s are")) + QStringLiteral(" not shown."),
            false);
}

} // namespace QZ07_98
