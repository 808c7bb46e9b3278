#pragma once
// The two halves of a printed learning-skills box that the student reports share: the legend of
// the level codes and the skills with the student's level code in up to three columns. Both draw
// on the current printer in twips and leave the framing to the report.
#include <QString>
#include <cstdint>

namespace QZ07_98 {

// A level's legend text, "E = Excellent": the code and the description of the group's level.
QString SkillLegendText(int group, int level);

// The legend of the group's levels 1..levels from the current line, in the font in force, two to
// a line on either side of x = middle: the left items start at middle − widest − w("nnnnn") behind
// five blanks, the right ones at middle + w("nn"). A last line with one level does not end, so the
// print position stays on its top.
void PrintSkillLegend(int group, int levels, double middle, double widest);

// The group's skills 1..skills with the student's level codes, filling the columns downwards from
// y = top, `rows` to a column: each name (not bold, with ": ") ends at its column's edge (edges[1]
// to edges[3]) and the code follows in bold after two blanks. Returns the larger of `bottom` and
// 60 twips under the last line of each full column, in whole twips.
int16_t PrintSkillColumns(int group, int skills, int student, const int16_t edges[4], int rows, double top,
                          int16_t bottom);

} // namespace QZ07_98
