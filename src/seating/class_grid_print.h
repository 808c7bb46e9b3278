#pragma once
// The grid-format class list: the students of the chosen list numbered one to a row, an optional
// identification column, up to two labelled extra rows at the top and a grid of blank columns
// with thick lines every few columns and slanted cells above them, drawn on the current printer.
#include <QString>
#include <cstdint>

namespace QZ07_98 {

// What the grid panel of the class-lists window holds when the list is printed.
struct ClassGridChoice {
    int16_t set = 0;            // the list: 0 the active students of the class, else a mark set
    int16_t identification = 0; // 0 name only, 1 gender, 2 home form, 3 student number, 4 course code
    QString columnsText;        // the number of blank columns, as typed
    QString thickText;          // a thick column line every that many columns, as typed
    bool insertRows[2] = {};    // the extra rows, each with its label
    QString insertLabels[2];
    bool boldLabels = false;
    bool rightJustifyLabels = false;
    QString heading;            // printed under the class's lines unless empty or "[none]"
};

// How many students a page of the grid holds: 50, or, where the paper is too short for them (in
// landscape), as many whole rows as fit under the extra rows and above the summary line.
int ClassGridPageRows(const ClassGridChoice &choice);

// Prints the page of list positions first to last of StudentOrder (at most 50) with the page
// footer, and ends the print job. The number of columns is taken as 15 when the text does not
// give 1 to 25, and an interval above it as 1.
void PrintClassGrid(int16_t first, int16_t last, const ClassGridChoice &choice);

} // namespace QZ07_98
