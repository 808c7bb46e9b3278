#pragma once
// The printed learning-skills class sheet: one page of the scheme in use's levels, drawn on the
// current printer.
#include <cstdint>

namespace QZ07_98 {

// How the rows name their students: 0 real name, 1 code name, 2 student number.
enum class SheetNames : int { RealName = 0, CodeName = 1, StudentNumber = 2 };

// Prints the students at list positions first to last (of StudentOrder, CodeNameOrder or
// NumberOrder) with the heading block, key, column headings, legend and frame. Starts a page;
// prints no footer and does not end the page. A page too short for all of them (in landscape)
// ends with the last row that fits above the legend and the page footer. Returns the last
// position printed.
int PrintSkillsSheetPage(int first, int last, SheetNames names);

} // namespace QZ07_98
