#pragma once
// Small drawing helpers of the class report's printed tables: the font in force, widths in it,
// whole twips, and a text centred in a room with the half room rounded down. The rows, rules,
// note and frame those tables share are frmEVC's (frmEVC_printtable.cpp).
#include "core/calc/calc_results.h"
#include "core/program_config.h"
#include "evaluation/entry_print_layout.h"
#include "ui/print_drawing.h"
#include "platform/printer.h"

#include <QString>
#include <cmath>
#include <cstdint>

namespace QZ07_98::class_report {

// The column tables (ColumnLeft, ColumnRight) hold columns 1 to 25.
inline constexpr int MaxPrintColumns = 25;

using print_drawing::Whole;

inline void SetFont(double points, bool bold)
{
    vb::Printer().FontSize = points;
    vb::Printer().FontBold = bold;
}

using print_drawing::Width;

// The entry at a position of the selected entries, 0 outside the table.
inline int16_t SelectedEntryAt(int position)
{
    return position >= 1 && position <= MaxEntries ? EntryValid[position] : int16_t(0);
}

// Prints the text centred in the room from `left`, the half room rounded down.
inline void PrintCentredFloor(double left, double room, double y, const QString &text)
{
    entry_print::PrintAt(left + std::floor((room - Width(text)) / 2), y, text);
}

// Prints a block's two title lines (12 points bold) in the name column, clear of its rules, a whole
// line apart and centred down the heading band between the block's top rule and the rule under
// the headings; where the band is too low for them they shrink and wrap as stacked headings do.
inline void PrintBandTitle(const QString &first, const QString &second, double left, double width, double top,
                           double bottom)
{
    SetFont(12, true);
    const double clear = print_drawing::BelowRule(top, ThickLineWidth);
    const double spare = bottom - clear - 2 * print_drawing::LineHeight();
    const double inset = print_drawing::BoxedHeadingClearance;
    print_drawing::PrintStackedHeadings({{first, width - 2 * inset, 12, true}, {second, width - 2 * inset, 12, true}},
                                        left + inset, width - 2 * inset, clear + std::max(0.0, std::floor(spare / 2)),
                                        bottom);
}

} // namespace QZ07_98::class_report
