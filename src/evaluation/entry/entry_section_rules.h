#pragma once
// The two rules by which an entry's sections are judged wherever they are shown (the Section
// Data panel of the entry analysis, the printed entry report and its web page): which section
// marks are highlighted, and how a section's average compares with the class average of the
// entry. They read the loaded entry's section tables and the statistics CalcEntryStats left.
#include <cstdint>

namespace QZ07_98 {

// Whether a student's stored section mark (0 none, -1 Zero!, above 0 a mark) of section 1..12 is
// highlighted under the highlight mode: 0 when it lies more than HighlightLow percent below the
// section's class average, 1 when it is less than HighlightHigh percent of the section's
// out-of, 2 never. A section out of 0 has no percent: rule 1 never highlights its marks.
bool SectionMarkHighlighted(int16_t mode, int section, float mark);

enum class SectionRating : int8_t { Below = -1, Average = 0, Above = 1 };

struct SectionStanding {
    // The section's average percent less the entry's class average percent rounded as it is
    // shown (a whole percent, half up, with RoundOff; else one decimal); not rounded itself.
    float difference = 0;
    // Above when the difference exceeds HighlightLow, Below when it is under -HighlightLow;
    // both limits rate Average.
    SectionRating rating = SectionRating::Average;
};

// How section 1..12 of the entry stands against the entry's class average.
SectionStanding SectionStandingOf(int section, int entry);

} // namespace QZ07_98
