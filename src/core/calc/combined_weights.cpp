// The set-weight check of the results across the mark sets, with its two messages.
#include "core/calc/combined_weights.h"

#include "core/calc/across_sets.h"
#include "core/class_tables.h"
#include "core/line_break.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <algorithm>

namespace QZ07_98 {

void CheckCombinedSetWeights(int16_t &alertShown, bool silent)
{
    // The count is capped by MarkSetCount, MaxMarkSets and each table's size less one (index 0 is
    // unused), so the loops below never index past either table. Empty tables give a value below
    // 1, so no loop runs and the function returns at the withEntries check.
    const int sets = std::min<int>({int(MarkSetCount), MaxMarkSets, int(AcrossSetsEntryCounts.size()) - 1,
                                    int(AcrossSetsSetWeights.size()) - 1});
    int withEntries = 0;
    int zeroWeight = 0;
    QString list;
    for (int set = 1; set <= sets; ++set) {
        if (AcrossSetsEntryCounts[set] <= 0)
            continue;
        ++withEntries;
        if (AcrossSetsSetWeights[set] == 0) {
            ++zeroWeight;
            // The line shown for each zero-weight set is row 2 of MarkSetTable at the set's
            // column, indented with "-->" under the message.
            list += LF + QStringLiteral("   --> ") + MarkSetTable[2 * MarkSetStride + set];
        }
    }
    if (withEntries == 0)
        return;

    // Some, but not all, sets are at 0: no weight is changed, and the alert appears once per
    // alertShown flag. A silent call neither shows it nor sets the flag.
    if (zeroWeight > 0 && zeroWeight < withEntries) {
        if (alertShown == 0 && !silent) {
            const QString text =
                (zeroWeight == 1 ? QStringLiteral("This Set has entries but its weight is zero (0). It is not part "
                                                  "of the combined report.")
                                 : QStringLiteral("These Sets have entries but their weights are zero (0). They are "
                                                  "not part of the combined report. ")) +
                LF + list + LF + LF + QStringLiteral("Make changes using [Weighting] in the COMBINED REPORT form.");
            vb::MsgBox(text, vb::vbInformation, QStringLiteral("COMBINED REPORT - WEIGHTING ALERT"));
            alertShown = 1;
        }
        return;
    }
    // With no zero weights there is nothing to report. Past this line, every set with entries has
    // weight 0.
    if (zeroWeight < withEntries)
        return;

    // Every set with entries has weight 0: the combination would divide by zero.
    if (!silent)
        vb::MsgBox(QStringLiteral("The total weight for all Sets is zero! ") + LF + LF +
                       QStringLiteral("Since this will result in a calculation error, ") +
                       QStringLiteral("all valid Sets will be assigned equal weight.") + LF + LF +
                       QStringLiteral("Select 'Combined' in the Report Menu to assign Set Weighting."),
                   vb::vbExclamation, QStringLiteral("MARK SET - ZERO WEIGHT"));
    // The weights are whole numbers, so they need not add up to 100. Example: 3 sets give
    // Int(33.33) = 33 each, a total of 99. Silent callers get the same weights.
    const float equal = float(vb::Int(100.0 / withEntries));
    for (int set = 1; set <= sets; ++set)
        if (AcrossSetsEntryCounts[set] > 0)
            AcrossSetsSetWeights[set] = equal;
}

} // namespace QZ07_98
