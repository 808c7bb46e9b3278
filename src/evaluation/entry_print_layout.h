#pragma once
// Small drawing helpers of the printed entry report and seating plan: texts placed at explicit
// positions on the printer (left-aligned, right-aligned at a column's edge, centred in the name
// block) and straight rules, all in twips of the page.
#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "ui/print_drawing.h"
#include "platform/printer.h"

#include <QString>
#include <cmath>

namespace QZ07_98::entry_print {

// The page's left margin, the name block's width and its right end, the gap between the right
// rule and the page's edge.
inline constexpr double LeftMargin = 432;
inline constexpr double NameBlockWidth = 3600;
inline constexpr double NameBlockEnd = LeftMargin + NameBlockWidth;
inline constexpr double RightMargin = 432;

// Whether the student record belongs to the current mark set.
inline bool IsSetMember(int student)
{
    return student >= 1 && student <= MaxStudents &&
           StudentMembership[CurrentMarkSet * StudentStride + student] == 1;
}

using print_drawing::P;
using print_drawing::PrintAt;
using print_drawing::PrintEndingAt;

// Prints the text centred in the name block, in the font in force.
inline void PrintInNameBlock(double y, const QString &text)
{
    PrintAt(LeftMargin + std::floor((NameBlockWidth - P().TextWidth(text)) / 2), y, text);
}

inline void Rule(double x1, double y1, double x2, double y2) { P().Line(x1, y1, x2, y2); }

// A rule across the page from the left margin to the right rule.
inline void RuleAcross(double y) { Rule(LeftMargin, y, P().Width() - RightMargin, y); }

} // namespace QZ07_98::entry_print
