#pragma once
// Small drawing helpers of the class report's printed tables: the font in force, widths in it,
// whole twips, and a text centred in a room with the half room rounded down. The rows, rules,
// note and frame those tables share are frmEVC's (frmEVC_printtable.cpp).
#include "core/calc/calc_results.h"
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

} // namespace QZ07_98::class_report
