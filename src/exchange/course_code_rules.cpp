// Cutting course codes by the installation's rules, and the class's direct-codes file.
#include "exchange/course_code_rules.h"

#include "core/program_config.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <algorithm>

namespace QZ07_98 {

// Name of the file in the class folder that holds the directly entered course, section, grade and
// credit index.
const QString DirectCodesFileName = QStringLiteral("OE_DirectCodes.txt");

namespace {

// GradeSymbolTable holds its 16 symbols first and their 16 values after them, so the value paired
// with symbol i sits 16 slots further on.
constexpr int GradeSymbolPairsStored = 16;
// The highest credit index a direct-codes file may hold; indexes 0 to 10 address the eleven credit
// values the transfer window lists.
constexpr int CreditIndexTop = 10;

// The characters from 1-based `start`, at most `length` of them; empty when the code ends first.
QString Part(const QString &code, int start, int length)
{
    // Example with "ENG4U101" (8 characters): start 9 gives an empty part, while start 6 with
    // length 5 gives "101", cut short by the code's end.
    if (code.size() < start)
        return QString();
    return code.mid(start - 1, length);
}

} // namespace

CourseCodeRules CourseCodeRules::Stored()
{
    CourseCodeRules rules;
    const int16_t stored[6] = {CourseRuleStart, CourseRuleLength, SectionRuleStart,
                               SectionRuleLength, GradeRuleStart,  GradeRuleLength};
    // The order of the six values sets what place[0] to place[5] mean: course start and length,
    // then section, then grade.
    std::copy(std::begin(stored), std::end(stored), rules.place);
    rules.convert = GradeRuleByTable == 1;
    for (int i = 0; i < GradeSymbolPairsUsed; ++i) {
        rules.symbols[i] = GradeSymbolTable[i];
        rules.values[i] = GradeSymbolTable[i + GradeSymbolPairsStored];
    }
    return rules;
}

CourseCodeParts SplitCourseCode(const QString &code, const CourseCodeRules &rules)
{
    CourseCodeParts parts;
    // Every place value is checked before any cut is made, so a single unset value returns three
    // empty parts rather than a partial result.
    for (int16_t value : rules.place)
        if (value <= 0)
            return parts;
    parts.section = Part(code, rules.place[2], rules.place[3]);
    parts.course = Part(code, rules.place[0], rules.place[1]);
    parts.grade = Part(code, rules.place[4], rules.place[5]);
    if (parts.grade.isEmpty() || !rules.convert)
        return parts;
    // Both sides are compared in upper case, so a grade "u" matches a symbol "U". The first
    // matching pair wins and the loop stops there.
    const QString grade = parts.grade.toUpper();
    for (int i = 0; i < GradeSymbolPairsUsed; ++i) {
        // A pair with an empty symbol or an empty value is skipped, so an empty symbol can never
        // match.
        if (rules.symbols[i].isEmpty() || rules.values[i].isEmpty())
            continue;
        if (rules.symbols[i].toUpper() == grade) {
            parts.grade = rules.values[i];
            break;
        }
    }
    return parts;
}

CourseCodeParts SplitCourseCode(const QString &code) { return SplitCourseCode(code, CourseCodeRules::Stored()); }

bool ReadDirectCodes(const QString &classFolder, DirectCodes &codes)
{
    try {
        // Everything is read into a local first and copied to `codes` only after all four items
        // have been read. If any read raises, the caller's values stay as they were.
        vb::TextReader in(vb::JoinPath(classFolder, DirectCodesFileName));
        DirectCodes read;
        read.parts.course = in.readItem();
        read.parts.section = in.readItem();
        read.parts.grade = in.readItem();
        read.creditIndex = in.readInt16();
        // Example: a stored 15 or -1 becomes 2, which the transfer window shows as "1.0".
        if (read.creditIndex < 0 || read.creditIndex > CreditIndexTop)
            read.creditIndex = DirectCodes::DefaultCreditIndex;
        codes = read;
        return true;
    } catch (const vb::VbError &) {
        return false;
    }
}

void WriteDirectCodes(const QString &classFolder, const DirectCodes &codes)
{
    vb::TextWriter out(vb::JoinPath(classFolder, DirectCodesFileName));
    out.writeItems({codes.parts.course, codes.parts.section, codes.parts.grade, codes.creditIndex});
    out.commit();
}

} // namespace QZ07_98
