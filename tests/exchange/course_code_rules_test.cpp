// Cutting course codes into course, section and grade, and the class's direct-codes file.
#include "fixture.h"

#include "core/program_config.h"
#include "core/settings_defaults.h"
#include "exchange/course_code_rules.h"
#include "platform/vberror.h"

#include <QFileInfo>
#include <array>

using namespace QZ07_98;

namespace {

class CourseCodeRulesTest : public TessolinTest {};

TEST_F(CourseCodeRulesTest, SplitCourseCode)
{
    // Each case's place holds six 1-based rule numbers, read from the cases as course start,
    // course length, section start, section length, grade start and grade length; symbols and
    // values are the two grade conversion pairs.
    struct Case {
        const char *name;
        const char *code;
        std::array<int16_t, 6> place;
        bool convert;
        std::array<const char *, 2> symbols, values;
        const char *course, *section, *grade;
    };
    // With d, "ENG4U101" splits as characters 1 to 6 for the course ("ENG4U1"), character 7 for
    // the section ("0") and character 4 for the grade ("4").
    const std::array<int16_t, 6> d = {1, 6, 7, 1, 4, 1};
    // Across the cases: a part running past the code's end is cut short or left empty, and nothing
    // is trimmed or upper-cased. A grade equal to a symbol, with case ignored, becomes that pair's
    // value only when convert is on and the value is not empty. A length of 0 or a start below 0
    // empties all three parts.
    const Case cases[] = {
        {"defaults", "ENG4U101", d, false, {"", ""}, {"", ""}, "ENG4U1", "0", "4"},
        {"ends inside the section", "ENG4U1", d, false, {"", ""}, {"", ""}, "ENG4U1", "", "4"},
        {"ends inside the course", "ENG4", d, false, {"", ""}, {"", ""}, "ENG4", "", "4"},
        {"too short for the grade", "EN", d, false, {"", ""}, {"", ""}, "EN", "", ""},
        {"a longer section", "ENG4U101", {1, 5, 6, 3, 4, 1}, false, {"", ""}, {"", ""}, "ENG4U", "101", "4"},
        {"kept as it stands", " eng4u1", d, false, {"", ""}, {"", ""}, " eng4u", "1", "g"},
        {"converted", "ENG4U101", d, true, {"4", ""}, {"12", ""}, "ENG4U1", "0", "12"},
        {"converted without regard to case", "eng4u101", {1, 6, 7, 1, 5, 1}, true, {"U", ""}, {"Univ", ""},
         "eng4u1", "0", "Univ"},
        {"no symbol matches", "ENG3U101", d, true, {"4", "2"}, {"12", "10"}, "ENG3U1", "0", "3"},
        {"a pair without value is skipped", "ENG4U101", d, true, {"4", "4"}, {"", "12"}, "ENG4U1", "0", "12"},
        {"conversion off", "ENG4U101", d, false, {"4", ""}, {"12", ""}, "ENG4U1", "0", "4"},
        {"an empty code", "", d, true, {"4", ""}, {"12", ""}, "", "", ""},
        {"a rule of 0", "ENG4U101", {1, 6, 7, 0, 4, 1}, false, {"", ""}, {"", ""}, "", "", ""},
        {"a start below 0", "ENG4U101", {-1, 6, 7, 1, 4, 1}, false, {"", ""}, {"", ""}, "", "", ""},
    };
    // A fresh CourseCodeRules per case, so no place or symbol from an earlier case carries over.
    for (const Case &c : cases) {
        CourseCodeRules rules;
        std::copy(c.place.begin(), c.place.end(), rules.place);
        rules.convert = c.convert;
        // Both pairs are always written, the empty ones included, so a case fills exactly two
        // symbol slots.
        for (int i = 0; i < 2; ++i) {
            rules.symbols[i] = QString::fromLatin1(c.symbols[i]);
            rules.values[i] = QString::fromLatin1(c.values[i]);
        }
        const CourseCodeParts parts = SplitCourseCode(QString::fromLatin1(c.code), rules);
        // The case name tags each failure, since one test runs every case.
        EXPECT_EQ(parts.course, QString::fromLatin1(c.course)) << c.name;
        EXPECT_EQ(parts.section, QString::fromLatin1(c.section)) << c.name;
        EXPECT_EQ(parts.grade, QString::fromLatin1(c.grade)) << c.name;
    }
}

// Without rules passed in, SplitCourseCode works from the stored settings: GradeRuleByTable turns
// conversion on, and a symbol at GradeSymbolTable index i has its value at i + 16.
TEST_F(CourseCodeRulesTest, TheStoredRulesUseTheFirstSixSymbolPairsOnly)
{
    // The defaults split the same way d does above.
    SetDefaultSettings();
    EXPECT_EQ(SplitCourseCode(QStringLiteral("ENG4U101")).course, QStringLiteral("ENG4U1"));
    GradeRuleByTable = 1;
    // The pair at index 6 lies past the pairs that are read, so the grade stays "4".
    GradeSymbolTable[6] = QStringLiteral("4");
    GradeSymbolTable[6 + 16] = QStringLiteral("12");
    EXPECT_EQ(SplitCourseCode(QStringLiteral("ENG4U101")).grade, QStringLiteral("4"));
    // Index 5 is still read; its symbol matches "4", so the grade becomes "11".
    GradeSymbolTable[5] = QStringLiteral("4");
    GradeSymbolTable[5 + 16] = QStringLiteral("11");
    EXPECT_EQ(SplitCourseCode(QStringLiteral("ENG4U101")).grade, QStringLiteral("11"));
    // With conversion off, the table keeps its pairs but the raw grade comes back.
    GradeRuleByTable = 0;
    EXPECT_EQ(SplitCourseCode(QStringLiteral("ENG4U101")).grade, QStringLiteral("4"));
}

TEST_F(CourseCodeRulesTest, TheDirectCodesFileIsOneLineReadBackWhole)
{
    const QString folder = dataFolder();
    const QString path = dataPath(DirectCodesFileName);
    DirectCodes codes;
    // There is no file yet, so the read fails and leaves the defaults: credit index 2 and empty
    // parts.
    EXPECT_FALSE(ReadDirectCodes(folder, codes));
    EXPECT_EQ(codes.creditIndex, 2);
    EXPECT_TRUE(codes.parts.course.isEmpty());

    // Written as one CRLF-ended line, with the three parts quoted and the credit index bare.
    codes.parts = {QStringLiteral("ENG4U1"), QStringLiteral("01"), QStringLiteral("12")};
    codes.creditIndex = 5;
    WriteDirectCodes(folder, codes);
    EXPECT_EQ(readBytes(path), QByteArray("\"ENG4U1\",\"01\",\"12\",5\r\n"));
    DirectCodes read;
    ASSERT_TRUE(ReadDirectCodes(folder, read));
    EXPECT_EQ(read.parts.course, QStringLiteral("ENG4U1"));
    EXPECT_EQ(read.parts.section, QStringLiteral("01"));
    EXPECT_EQ(read.parts.grade, QStringLiteral("12"));
    EXPECT_EQ(read.creditIndex, 5);

    struct Case {
        const char *bytes;
        bool read;
        int16_t credit;
    };
    // 10 is kept, 11 and -1 fall back to 2, and a non-number reads as 0. A line of only two fields
    // fails and leaves creditIndex and the parts untouched.
    const Case cases[] = {
        {"\"A\",\"B\",\"C\",10\r\n", true, 10},
        {"\"A\",\"B\",\"C\",11\r\n", true, 2},
        {"\"A\",\"B\",\"C\",-1\r\n", true, 2},
        {"\"A\",\"B\"\r\n", false, 7},
        {"\"A\",\"B\",\"C\",x\r\n", true, 0},
    };
    for (const Case &c : cases) {
        writeBytes(path, QByteArray(c.bytes));
        DirectCodes found;
        // Preset to 7, so a failed read shows that it left the value alone.
        found.creditIndex = 7;
        EXPECT_EQ(ReadDirectCodes(folder, found), c.read) << c.bytes;
        EXPECT_EQ(found.creditIndex, c.credit) << c.bytes;
        EXPECT_EQ(found.parts.course, c.read ? QStringLiteral("A") : QString()) << c.bytes;
    }

    // A folder that does not exist: nothing is written, and the caller learns of it.
    EXPECT_THROW(WriteDirectCodes(dataPath(QStringLiteral("missing")), codes), vb::VbError);
    // The failed write does not create the folder either.
    EXPECT_FALSE(QFileInfo::exists(dataPath(QStringLiteral("missing"))));
}

} // namespace
