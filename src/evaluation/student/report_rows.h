#pragma once
// Pieces that the printed entries table and the list of incomplete entries share: the column
// headings, and in a row the entry number and title in the name column, the cut category name
// and the entry's share of the weight behind the student's result.
#include "evaluation/student/student_report_layout.h"

#include <QString>

namespace QZ07_98::report_rows {

// A category name as the category column `column` of `table` prints it, measured in the font in
// force: cut from its end, one character at a time, until it is no wider than the category word
// and half the spacing `layout.ColumnGap` holds, and, where one of the first `printed` columns
// follows it placed to its right (a layout that did not fit leaves it unplaced), until it ends
// at least a space's width before that column starts. The heading's spacing grows with the
// page's width while the table's columns stay at most 600 twips apart, so on a wide page the
// column that follows is the nearer limit. No mark is added for the letters dropped; an
// allowance of 0 or less leaves nothing.
QString CutCategory(QString name, const StudentReportLayout &layout, const ReportColumnTable &table, int column,
                    int printed);

// The entry's share in percent of the weight the calculation counted for the student (weighting
// by entry, equal or by category); 0 when the student has no counted weight there.
float EntryWeightShare(int entry, int student);

// A share as printed: "<0.1" above 0 and below 0.1, else one decimal.
QString ShareText(float share);

// Prints at 10 point, on the row at y: the entry number and ". " (its digits ending at the same
// place on every row) when numbered, then the title, shrunk to 8 point at the most while it is
// too wide for the name column and lowered by the points it lost; a title still too wide is
// shrunk on and cut clear of the name column's rule. Leaves the font at 10 point.
void PrintNumberAndTitle(const StudentReportLayout &layout, int entry, double y, bool numbered);

// Prints the first `count` columns' two heading lines in the font in force: the first at `top`,
// the second at `second` but never closer under the first than a line of the font.
void PrintColumnHeadings(const ReportColumnTable &table, int count, double top, double second);

} // namespace QZ07_98::report_rows
