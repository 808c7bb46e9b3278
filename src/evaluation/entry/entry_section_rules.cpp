// Highlighting of section marks and the rating of a section against the class average.
#include "evaluation/entry/entry_section_rules.h"

#include "core/calc/calc_results.h"
#include "core/level_tables.h"
#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"

#include <cmath>

namespace QZ07_98 {

namespace {

// Sections are numbered 1..MaxSections. Every section lookup below is guarded by this check.
bool IsSection(int section) { return section >= 1 && section <= MaxSections; }

} // namespace

bool SectionMarkHighlighted(int16_t mode, int section, float mark)
{
    if (!IsSection(section))
        return false;
    switch (mode) {
    case 0:
        // Single precision throughout, as the comparison is written: 0.9 × 4.8 leaves 4.32.
        return (1.0f - float(HighlightLow) / 100.0f) * SectionMeans[section] > mark;
    case 1: {
        const int16_t outOf = SectionOutOf[section];
        // A section out of 0 would divide by zero, so its marks are never highlighted.
        if (outOf == 0)
            return false;
        // A mark of 6 out of 10 is 60 percent, which is highlighted when HighlightHigh is 65.
        return mark * 100.0f / float(outOf) < float(HighlightHigh);
    }
    default:
        return false;
    }
}

SectionStanding SectionStandingOf(int section, int entry)
{
    SectionStanding standing;
    // Out-of-range input returns a difference of 0, rated Average.
    if (!IsSection(section) || entry < 1 || entry > MaxEntries)
        return standing;
    const float mean = EntryClassMeanPercents[entry];
    // The difference is taken from the average as shown: with RoundOff a mean of 72.5 becomes 73,
    // otherwise the mean is rounded to one decimal.
    const float shown = RoundOff != 0 ? std::floor(mean + 0.5f) : RoundOneDecimal(mean);
    standing.difference = SectionMeanPercents[section] - shown;
    // Both comparisons are strict: with HighlightLow 5, a difference of exactly 5 or -5 stays
    // Average.
    if (standing.difference > float(HighlightLow))
        standing.rating = SectionRating::Above;
    else if (standing.difference < -float(HighlightLow))
        standing.rating = SectionRating::Below;
    return standing;
}

} // namespace QZ07_98
