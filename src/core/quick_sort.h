#pragma once
// The quicksort of the program's two sort routines (QuickSortStrings, QuickSortSingles), over any
// sequence that can compare and swap two positions. It is not stable: the order of equal keys
// follows from its steps, and results such as ranks and weighted medians depend on that order,
// so every sort that must agree with the routines uses this one.
#include <cstddef>

namespace QZ07_98 {

// Sorts positions low..high ascending. less(a, b) is true when the key at position a is below the
// key at position b; swapAt(a, b) exchanges the two positions (the key and what goes with it).
// The pivot is the middle element moved to the top; two elements are swapped only when the
// upper one is below the lower one; the lower part is sorted before the upper part.
template <typename Less, typename Swap>
void QuickSortPositions(std::ptrdiff_t low, std::ptrdiff_t high, const Less &less, const Swap &swapAt)
{
    while (low < high) {
        if (high == low + 1) {
            if (less(high, low))
                swapAt(low, high);
            return;
        }
        // A run of equal keys: each round only moves its middle element to the top and goes on
        // with the rest below it. Done in one pass, so that runs of equal marks do not cost a
        // scan per element; the order that comes out is the same.
        bool allEqual = true;
        for (std::ptrdiff_t p = low; p < high && allEqual; ++p)
            allEqual = !less(p, high) && !less(high, p);
        if (allEqual) {
            for (std::ptrdiff_t top = high; top - low >= 2; --top)
                swapAt((low + top) / 2, top);
            return;
        }
        swapAt((low + high) / 2, high);
        // The pivot stays at position high: the scans never reach it. They resume where the last
        // round left them, since the elements they passed stay on their side; the partition is
        // the same as when each round starts again from low and from high.
        std::ptrdiff_t j = low;
        std::ptrdiff_t i = high;
        do {
            while (j <= high - 1 && !less(high, j))
                ++j;
            while (i >= j + 1 && !less(i, high))
                --i;
            if (j < i)
                swapAt(j, i);
        } while (j < i);
        swapAt(j, high);
        QuickSortPositions(low, j - 1, less, swapAt);
        low = j + 1;
    }
}

} // namespace QZ07_98
