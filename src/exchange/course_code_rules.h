#pragma once
// Course-code rules: how a course code such as "ENG4U101" is cut into its course, section and
// grade parts for the transfer file, and the class's file of directly entered parts
// ("OE_DirectCodes.txt"). No widgets: the transfer window and its tests use these alike.
#include <QString>
#include <cstdint>

namespace QZ07_98 {

// The symbol pairs that a rule set converts grades with; the configuration keeps 16, the window
// edits and uses the first 6.
constexpr int GradeSymbolPairsUsed = 6;
// The highest position or length the rule lists offer.
constexpr int CourseRuleTop = 20;

struct CourseCodeRules {
    // Course start and length, section start and length, grade start and length (1-based).
    int16_t place[6] = {};
    bool convert = false; // grade characters go through the symbol pairs
    QString symbols[GradeSymbolPairsUsed];
    QString values[GradeSymbolPairsUsed];

    // The rules kept in the program configuration.
    static CourseCodeRules Stored();
};

struct CourseCodeParts {
    QString course;
    QString section;
    QString grade;
};

// Cuts the code by the rules. A position or length of 0 or below leaves all three parts empty;
// a part whose start lies beyond the code's end is empty, one that runs past it is shorter. The
// code is used as it stands (no trimming, no change of case).
CourseCodeParts SplitCourseCode(const QString &code, const CourseCodeRules &rules);
// The same by the stored rules.
CourseCodeParts SplitCourseCode(const QString &code);

// The direct entry of a class: the three parts and the index (0..10) of the credit value.
struct DirectCodes {
    CourseCodeParts parts;
    int16_t creditIndex = DefaultCreditIndex;
    static constexpr int16_t DefaultCreditIndex = 2; // "1.0"
};
extern const QString DirectCodesFileName; // "OE_DirectCodes.txt"

// Reads the class folder's direct-codes file; false when it is missing or cannot be read whole.
// A credit index outside 0..10 reads as "1.0".
bool ReadDirectCodes(const QString &classFolder, DirectCodes &codes);
// Writes the file (replacing it). Raises when it cannot be written; the file on the disk then
// stays as it was. Shows nothing.
void WriteDirectCodes(const QString &classFolder, const DirectCodes &codes);

} // namespace QZ07_98
