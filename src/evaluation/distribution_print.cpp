// The places and the printing of a printed distribution's counts, shared by the class report and
// the combined report.
#include "evaluation/distribution_print.h"

#include "core/window_codes.h"
#include "evaluation/entry_print_layout.h"
#include "ui/print_drawing.h"
#include "platform/printer.h"
#include "platform/runtime.h"

#include <algorithm>
#include <cmath>

namespace QZ07_98::distribution_print {

using entry_print::P;
using entry_print::PrintAt;
using entry_print::PrintEndingAt;
using print_drawing::Whole;

QList<Item> PercentItems(const std::function<int(int)> &band)
{
    QList<Item> items;
    // The four lowest bands are summed into the first item, so band counts 1, 0, 2 and 3 give one
    // item of 6.
    items << Item{DistributionLabels[1], QString(), band(1) + band(2) + band(3) + band(4)};
    for (int i = 2; i <= 8; ++i)
        items << Item{DistributionLabels[i], QString(), band(i + 3)};
    return items;
}

int16_t PercentColumns(double left, double width, int16_t textEdge[], int16_t figureEdge[])
{
    double sample = 0;
    for (int i = 1; i <= 4; ++i)
        sample += P().TextWidth(DistributionLabels[i] + u'8');
    // The four labels, each with a sample digit, are measured together, and what is left of the
    // width is split into the three gaps between four columns.
    const auto gap = int16_t(vb::Int((width - sample) / 3));
    const double label = P().TextWidth(DistributionLabels[1]);
    for (int c = 1; c <= 4; ++c) {
        // Every column is measured with the first label's width, so text edges are evenly spaced.
        // Captions are printed to end at these edges.
        textEdge[c] = Whole(c == 1 ? left + label : textEdge[c - 1] + gap + label);
        // The figure edge leaves room for a space and two digits after the caption.
        figureEdge[c] = Whole(textEdge[c] + P().TextWidth(QStringLiteral(" 88")));
    }
    return gap;
}

int16_t LevelColumns(double left, double width, int top, int16_t textEdge[], int16_t figureEdge[],
                     const std::function<QString(int)> &figure)
{
    // Two levels share a column, so top 5 (levels 0..5) needs 5 / 2 + 1 = 3 columns. A negative
    // top counts as 0 and gives one column.
    const int columns = std::max(top, 0) / 2 + 1;
    // With one column the divisor is still 1, so there is no division by zero. Three columns give
    // two gaps.
    const int divisor = std::max(columns, 2) - 1;
    const double sample = P().TextWidth(QStringLiteral("M: 8").repeated(columns + 1));
    // However wide the area, columns are never set more than 800 apart.
    const auto gap = int16_t(std::min(vb::Int((width - sample) / divisor), 800.0));
    for (int c = 1; c <= columns; ++c) {
        textEdge[c] = Whole(c == 1 ? left + P().TextWidth(QStringLiteral("N:"))
                                   : textEdge[c - 1] + gap + P().TextWidth(QStringLiteral("  NN:")));
        figureEdge[c] = Whole(textEdge[c] + P().TextWidth(figure(c)));
    }
    return gap;
}

void PrintItems(const QList<Item> &items, const int16_t textEdge[], const int16_t figureEdge[], double row0,
                double row1)
{
    for (int i = 0; i < items.size(); ++i) {
        // Items fill down and then across: item 0 goes to row0 of column 1, item 1 to row1 of
        // column 1, and item 2 to row0 of column 2.
        const int c = i / 2 + 1;
        const double y = i % 2 == 0 ? row0 : row1;
        PrintEndingAt(textEdge[c], y, items[i].caption);
        // The optional text starts where the caption ends, so it follows the caption directly, as
        // the colon after a level code does.
        if (!items[i].after.isEmpty())
            PrintAt(textEdge[c], y, items[i].after);
        PrintEndingAt(figureEdge[c], y, vb::Format(items[i].count, QStringLiteral("#0")));
    }
}

} // namespace QZ07_98::distribution_print
