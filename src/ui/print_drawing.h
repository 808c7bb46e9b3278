#pragma once
// Drawing steps that the printouts share on the current printer: a page's start, the font's size
// and weight, whole-twip positions, widths and line heights in the font in force, text with its
// top left corner at a position, and a solid line of a width in printer pixels.
#include "platform/printer.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace QZ07_98::print_drawing {

inline void Font(double points, bool bold)
{
    vb::Printer().FontSize = points;
    vb::Printer().FontBold = bold;
}

// A page's start: the font at 10 points, plain, and the page measured in twips from its
// top-left corner.
inline void StartPage(const QString &fontName)
{
    vb::PrinterDevice &p = vb::Printer();
    p.FontName = fontName;
    p.FontItalic = false;
    p.FontUnderline = false;
    Font(10, false);
    p.ResetScale();
}

inline vb::PrinterDevice &P() { return vb::Printer(); }

// A position kept in a 16-bit field: whole twips, halves to even.
inline int16_t Whole(double twips) { return int16_t(std::nearbyint(twips)); }

inline double Width(const QString &text) { return P().TextWidth(text); }

// The height of a line in the font in force.
inline double LineHeight() { return P().TextHeight(QStringLiteral("M")); }

// Prints text with its left edge at x and its top at y; the position stays on the line unless
// the line is ended.
inline void PrintAt(double x, double y, const QString &text, bool endLine = false)
{
    P().CurrentX = x;
    P().CurrentY = y;
    P().Print(text, endLine);
}

// Prints the text so that it ends at x.
inline void PrintEndingAt(double x, double y, const QString &text, bool endLine = false)
{
    PrintAt(x - P().TextWidth(text), y, text, endLine);
}

inline void Rule(double x1, double y1, double x2, double y2, int width)
{
    vb::PrinterDevice &p = vb::Printer();
    p.DrawWidth = width;
    p.DrawStyle = vb::vbSolid;
    p.Line(x1, y1, x2, y2);
    p.DrawWidth = 1;
}

// Where a text printed under a horizontal rule at y, drawn `drawWidth` printer pixels wide,
// starts: clear of the rule's ink, so that the rule does not run through its accents.
inline double BelowRule(double y, int drawWidth) { return y + std::ceil(drawWidth * vb::TwipsPerDevicePixel / 2) + 1; }

// The lines a heading prints in, never cut: the whole text at `points` when it is narrower than
// `width`, else at the largest size down to `smallest` at which it is, else at `smallest`
// wrapped at its blanks (a word wider than the width broken between its characters). Leaves
// the printer's font at the size taken, bold as asked.
QStringList FitHeading(const QString &text, double width, double points, bool bold, double smallest = 8);

// The least room between two texts printed side by side on one line.
inline constexpr double TextGap = 20;

// Fits a name into the one line it has (a student's in a row, a teacher's beside another text),
// from the printer's font in force: the font itself when the name is narrower than `width`, else
// the largest size down to 6 points at which it is, else 6 points in regular type. Names never
// wrap, so that rows keep their height. Leaves the printer's font at the size and weight taken
// and returns the text to print: the name, or, when even 6 points is too wide, its start cut
// with "...".
QString FitRowName(const QString &name, double width);

// The size of a report heading's name, in bold, from `points` down to 6: the largest at which
// the name, followed by its identification text (at the name's size, 8 points at most), ends by
// `end` when it starts at x; 6 when none does. The printer's size is left as it was.
double HeadingNameSize(const QString &name, const QString &id, double x, double end, double points = 16);

// Prints a name in a list (`last` followed by `rest`, e.g. ", P.") on the line from the print
// position, fitted by FitRowName to end before `end`; a name still too long at 6 points has its
// `last` part cut, "..." and `rest` after it, and keeps its first letter at the least. The font in
// force comes back afterwards.
void PrintNameShrinking(const QString &last, const QString &rest, double end);

// A report's banner: the school at 24 points bold from `left` at `top`, smaller (or on more lines
// of its one 24-point line, cut after the last) only where it would run into the teacher (10
// points bold, from 40 twips lower) and, on the line under the teacher, the phone (regular, at
// `phonePoints`), both ending at `right`, each shrunk and then cut to the banner's right half.
// Returns the height of a 24-point line; the printer is left at the phone's font, on the line
// after it.
double PrintSchoolBanner(const QString &school, const QString &teacher, const QString &phone, double left, double right,
                         double top, double phonePoints);

// Where the digits of a page's row numbers end when a rule runs at `left`: at `left` + the width
// of `sample` (e.g. "88. "), or further right when the page's widest number, its last, would
// otherwise start closer than TextGap to the rule. Measured in the font in force.
inline double RowNumbersEnd(double left, const QString &sample, int lastNumber)
{
    return left + std::max(Width(sample), TextGap + Width(QString::number(lastNumber)));
}

// The room a heading printed in a ruled box keeps between itself and the box's rules on each
// side, so that its first and last letters do not run into them.
inline constexpr double BoxedHeadingClearance = 60;

// Prints the heading as FitHeading lays it out, each line centred in the span from `left`
// `width` wide, from `top` down one line of its font at a time; returns the y under the last.
double PrintFittedHeading(const QString &text, double left, double width, double top, double points, bool bold);

// Where a fitted text sits across its box.
enum class Align { Left, Centre, Right };

// The general rule for a text that must stay inside a box, measured at print time: from the font
// in force, the whole text on one line when it fits the width and the height; else the largest
// size down to `smallest` at which it does; else, at `smallest`, wrapped at its blanks onto the
// lines the box's height holds (a word too wide for a line broken between its characters); when
// the text does not end there, the last line holds the longest start of all the text the lines
// above leave that fits with "..." after it, never a cut of one wrapped line, so that a short word
// before a word wider than the line does not stand alone. A box lower than one line still gets
// one. Leaves the printer's font at the size taken.
QStringList FitInBox(const QString &text, double width, double height, double smallest = 6);

// FitInBox's rule for a text followed by `end`, a date or a number that must stay whole: where
// the lines are cut, the text is cut and `end` follows the dots whole (unless not even the dots
// and `end` fit a line, when the whole is cut as FitInBox cuts it).
QStringList FitInBoxKeepingEnd(const QString &text, const QString &end, double width, double height,
                               double smallest = 6);

// Prints FitInBox's lines, each aligned across the box, from its top down one line of the size
// taken at a time; returns the y under the last line. The font in force comes back afterwards.
double PrintInBox(const QString &text, double left, double top, double width, double height, Align align = Align::Left,
                  double smallest = 6);

// PrintInBox for a text followed by `end`, a date or a number that must stay whole, fitted as
// FitInBoxKeepingEnd fits it.
double PrintInBoxKeepingEnd(const QString &text, const QString &end, double left, double top, double width,
                            double height, Align align = Align::Left, double smallest = 6);

// Prints the text on the one line at y, aligned in [left, left + width]: from the font in force,
// shrunk down to `smallest` until it fits, then cut: the longest start of the whole text that
// fits with "..." after it. The font in force comes back
// afterwards; the print position is left after the text.
void PrintInWidth(const QString &text, double left, double y, double width, Align align = Align::Left, double smallest = 6);

// PrintInWidth for a text followed by `end`, a date or a number that must stay whole: a cut cuts
// the text and keeps `end` whole after the dots, as FitInBoxKeepingEnd does.
void PrintInWidthKeepingEnd(const QString &text, const QString &end, double left, double y, double width,
                            Align align = Align::Left, double smallest = 6);

// A heading centred in the span from `left` `width` wide, from `top`, kept inside `height`: laid
// out as FitHeading lays it out from `points` (down to 8 points, then wrapped) when those lines
// fit the height, else by PrintInBox's rule in that height from `points`. Returns the y under
// the last line; the font in force comes back afterwards.
double PrintHeadingInBox(const QString &text, double left, double width, double top, double height, double points,
                         bool bold);

// The text's longest start that fits `width` with "..." and `end` after it, in the font in force;
// empty when not even those fit.
QString CutToWidth(const QString &text, double width, const QString &end = QString());

// One line of a heading stacked over a printout's grid.
struct StackedLine {
    QString text;
    double width;  // the room across, centred in the stack's span
    double points; // its size while it fits
    bool bold;
};

// Prints the lines under one another from `top`, each centred in the span from `left` `width`
// wide and never lower than `bottom`: at their sizes, shrunk to 8 points and wrapped as
// FitHeading does while the whole stack fits; else shrunk to 6 points; else each line keeps the
// height it needs where it is short and the others share what is left, inside which they are
// shrunk, wrapped and cut as FitInBox does. Returns the y under the last line.
double PrintStackedHeadings(const QList<StackedLine> &lines, double left, double width, double top, double bottom);

// The room a list's row number takes at the left of its row, "88. " for lists of up to 99
// students and one digit more for each further place of `last`.
double RowNumberRoom(int last);

// How many rows `rowHeight` high a page holds from `top` down to `bottom`: `most`, the count
// the printout gives every page, where that many fit, else as many whole rows as fit there (a
// page never holds part of a row), and one at the least.
inline int RowsThatFit(double top, double bottom, double rowHeight, int most)
{
    most = std::max(most, 1);
    if (!(rowHeight > 0))
        return most;
    // A row that ends within a hundredth of a twip of the bottom still fits: the heights are
    // sums of fractions of a twip.
    const double fit = std::floor((bottom - top) / rowHeight + 1e-6);
    return fit >= most ? most : std::max(int(fit), 1);
}

// The last of the list positions `first` to `count` that a page of `perPage` rows holds.
inline int16_t PageLast(int first, int perPage, int count)
{
    return int16_t(std::min(count, first + std::max(perPage, 1) - 1));
}

// The rows of a list's grid on the page of list positions first..last of `count`: its students
// and, on the list's last page when it holds 47 students or fewer, three blank rows for students
// who join, as far as the page's `perPage` rows go.
inline int RowsWithBlanks(int first, int last, int count, int perPage)
{
    const int rows = last - first + 1;
    if (last == count && count - first < 47)
        return std::min(rows + 3, std::max(perPage, rows));
    return rows;
}

// The row height factor of the class-list grids, by the length of the whole list: short lists
// get taller rows, and every page of one list the same.
inline double ClassListRowFactor(int students)
{
    if (students <= 25)
        return 1.7;
    if (students <= 30)
        return 1.6;
    if (students <= 35)
        return 1.5;
    if (students <= 40)
        return 1.4;
    if (students <= 45)
        return 1.2;
    return 1.13;
}

// How low a framed table's rows may reach on the page: above the page footer, with `below` twips
// kept under them for what follows the rows (a note) and room for the thick rule that closes the
// table.
double RowsBottom(double below = 0);

// How low a list's last row may end where a line of 8-point text (a legend, a date, a summary
// line) stands `gap` under it and still ends above the page footer. The font in force comes back
// afterwards.
double RowsAboveFootLine(double gap);

// Whether a table's next row, `height` high from y, still fits on the page above `bottom` (the
// page footer, less what must follow the rows). A page holds whole rows only: a table whose
// count of rows a page holds is fixed stops at the first row that does not fit (on a page too
// short for them all, a landscape page) and the rest go on on the next page.
inline bool RowFits(double y, double height, double bottom) { return y + height <= bottom; }

} // namespace QZ07_98::print_drawing
