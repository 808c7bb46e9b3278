#pragma once
// The loaned-items sign-out sheet: one page of up to 50 students (fewer when two-line rows need
// more room) with their item IDs (and
// statuses) in one to three loaned-items lists, drawn on the current printer.
#include <cstdint>
#include <functional>

namespace QZ07_98 {

struct LoanedItemsPrintChoice {
    bool lists[10] = {};        // the print boxes checked, lists 1 to 10
    int16_t namePlus[2] = {};   // "Include Name plus": 0 nothing, 1 phone 1, 2 phone 2, 3 home form,
                                // 4 student number
    std::function<void()> pageStarting; // called as a page with at least one list starts
};

// How many students a page holds on the current printer: 50, or as many as rows tall enough for
// the choice's lines hold above the page footer.
int LoanedItemsPageRows(const LoanedItemsPrintChoice &choice);

// Prints the students at display positions first to last of StudentOrder under the first three
// checked lists that have a title (LoanColumn2Heading chooses the second column of each), with
// the page footer, and ends the print job. Prints nothing when no checked list has a title.
void PrintLoanedItems(int16_t first, int16_t last, const LoanedItemsPrintChoice &choice);

} // namespace QZ07_98
