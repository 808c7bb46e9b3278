#pragma once
// Seating pattern files (".spx"): the arrangement of a classroom without its students, that is
// the rows, the seats per row and the seats without a desk. Two lines: "5,7" and the X mask in
// double quotes, 100 characters, "1" for a seat without a desk (seat row × 10 + position).
#include <QString>
#include <cstdint>

namespace QZ07_98 {

// The X mask of SeatMarks: character i is "1" when seat i is an X seat of the plan in use.
QString SeatingPatternMask();

// Writes SeatRows, SeatsPerRow and the X mask to the file. A failure raises the platform error
// and leaves a file that was there as it was.
void WriteSeatingPattern(const QString &path);

struct SeatingPattern {
    int16_t rows = 0;
    int16_t seatsPerRow = 0;
    // The third field; a mask of any length but 100 changes no X seats.
    QString mask;
};

// Reads a pattern file. False, with the pattern untouched, when the file cannot be read or its
// first two fields are not whole numbers from 2 to 10. A missing mask reads as an empty one.
bool ReadSeatingPattern(const QString &path, SeatingPattern &pattern);

// Puts a read pattern into SeatRows, SeatsPerRow and, when its mask is whole, SeatMarks.
void ApplySeatingPattern(const SeatingPattern &pattern);

} // namespace QZ07_98
