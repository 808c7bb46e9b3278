// Storing a recorded handheld entry and placing a recorded week, whichever companion wrote them:
// what a damaged file is refused for, the marks no entry holds, and the lists of what was not
// taken.
#include "fixture.h"

#include "core/attendance_file.h"
#include "core/attendance_stats.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/markset_tables.h"
#include "core/settings_defaults.h"
#include "core/user_config.h"
#include "exchange/handheld_files.h"
#include "platform/cp1252.h"

using namespace QZ07_98;

namespace {

// Gives each test five students S1 to S5, each with membership 1, and entry 3 as a file would find
// it: titled Lab, dated 2006 10 02, out of 20, every mark 5 and every remark "kept". A test reads
// these back after StoreHandheldEntry to tell what was stored from what was left alone.
class HandheldFiles : public TessolinTest {
protected:
    void SetUp() override
    {
        TessolinTest::SetUp();
        SetDefaultSettings();
        // The zero-mark code is set here because the NUMBER case "Z!" in
        // NumbersAboveTheOutOfAreStoredAndListed expects it to store -1, a mark of zero.
        ZeroMarkCode = QStringLiteral("Z!");
        BuildAttendanceCodeLists();
        // The school year starts in September of 2006 and runs into 2007, so an entry without a
        // year takes 2006 for month 9 and 2007 for month 1, as the date cases show.
        SchoolYearStartMonth = 9;
        SchoolYearFirstText = QStringLiteral("2006");
        SchoolYearSecondText = QStringLiteral("2007");
        StudentCount = 5;
        for (int s = 1; s <= StudentCount; ++s) {
            StudentNumbers[s] = QStringLiteral("S%1").arg(s);
            StudentMembership[s] = 1;
        }
        // Entry 3 as it was before a file came in.
        EntryTitles[3] = QStringLiteral("Lab");
        EntryDates[3] = QStringLiteral("2006 10 02");
        EntryOutOf[3] = 20;
        for (int s = 1; s <= StudentCount; ++s) {
            // Marks and remarks share one flat layout: the entry number times StudentStride, plus
            // the student number. Student 2 of entry 3 therefore sits at 3 * StudentStride + 2.
            RawMarks[3 * StudentStride + s] = 5;
            EntryRemarks[3 * StudentStride + s] = QStringLiteral("kept");
        }
    }

    // Builds a NUMBER entry titled Quiz from the four date and out-of texts. It holds one record,
    // student S1 with mark 7, and an empty year leaves the year to the school year.
    static HandheldEntry entry(const char *year, const char *month, const char *day, const char *outOf)
    {
        HandheldEntry e;
        e.title = QStringLiteral("Quiz");
        e.year = QString::fromLatin1(year);
        e.month = QString::fromLatin1(month);
        e.day = QString::fromLatin1(day);
        e.outOf = QString::fromLatin1(outOf);
        e.type = QStringLiteral("NUMBER");
        e.records = {{QStringLiteral("S1"), QStringLiteral("7"), QStringLiteral("A"), QString()}};
        return e;
    }
};

TEST_F(HandheldFiles, ADateThatIsNoDayOrAnOutOfThatIsNoNumberLeavesTheEntryAsItWas)
{
    struct Case {
        const char *name;
        HandheldEntry staged;
        const char *date; // nullptr: refused as damaged
    };
    // An empty out-of is accepted (the January case stores). 29 February stands only in a leap
    // year such as 2008, and 30 February 2007 is refused. 1E+40 is beyond a float's range, and the
    // &H text is beyond any number.
    const Case cases[] = {
        {"a September day", entry("", "9", "5", "40"), "2006 09 05"},
        {"a January day, in the second year", entry("", "1", "15", ""), "2007 01 15"},
        {"29 February of a leap year", entry("2008", "02", "29", "40"), "2008 02 29"},
        {"month 13", entry("", "13", "5", "40"), nullptr},
        {"day 99", entry("", "9", "99", "40"), nullptr},
        {"30 February", entry("2007", "02", "30", "40"), nullptr},
        {"month 0", entry("", "0", "5", "40"), nullptr},
        {"letters for a month", entry("", "ab", "5", "40"), nullptr},
        {"letters for a year", entry("20x6", "09", "05", "40"), nullptr},
        {"an out-of beyond a single", entry("", "9", "5", "1E+40"), nullptr},
        {"an out-of beyond any number", entry("", "9", "5", "&HFFFFFFFFFFFFFFFFF"), nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Date and mark are put back before each case: a case that stores overwrites them, and the
        // next case compares against 2006 10 02 and 5.
        EntryDates[3] = QStringLiteral("2006 10 02");
        RawMarks[3 * StudentStride + 1] = 5;
        const HandheldEntryProblems problems = StoreHandheldEntry(c.staged, 3);
        EXPECT_EQ(problems.damaged, c.date == nullptr);
        // A stored entry writes its date as year, two-digit month and day, so month 9, day 5 with
        // no year gives 2006 09 05. A refused one leaves every field as it was.
        EXPECT_EQ(EntryDates[3], QString::fromLatin1(c.date ? c.date : "2006 10 02"));
        // Student 1 takes the 7 of the S1 record only when the entry is stored.
        EXPECT_FLOAT_EQ(RawMarks[3 * StudentStride + 1], c.date ? 7 : 5);
        EXPECT_EQ(EntryTitles[3], c.date ? "Quiz" : "Lab");
        // The title is reset as well, for the same reason as the date and mark.
        EntryTitles[3] = QStringLiteral("Lab");
    }
}

TEST_F(HandheldFiles, MarksTheEntryCannotHoldAreListedAndRemarksCleaned)
{
    HandheldEntry staged = entry("", "9", "5", "40");
    staged.records = {
        {QStringLiteral("S1"), QStringLiteral("1E+40"), QStringLiteral("Ames, K."), QStringLiteral("new")},
        {QStringLiteral("S2"), QStringLiteral("&HFFFFFFFFFFFFFFFFF"), QStringLiteral("Bell, L."), QString()},
        {QStringLiteral("S3"), QStringLiteral("1000"), QStringLiteral("Cole, J."), QString()},
        {QStringLiteral("S4"), QStringLiteral("37.5"), QStringLiteral("Dunn, A."),
         QStringLiteral("said \"late\", again\x01")},
        {QStringLiteral("S5"), QStringLiteral("-2"), QStringLiteral("Eady, B."),
         vb::DecodeCp1252("\x8Dast\x9D\x7F")},
    };
    // The handheld's file may be written in another code page: Windows-1250's "Ť" and "ť" (0x8D,
    // 0x9D), which Windows-1252 leaves undefined, and DEL are kept as the file has them.
    staged.title = vb::DecodeCp1252("Quiz \x8F");
    const HandheldEntryProblems problems = StoreHandheldEntry(staged, 3);
    EXPECT_FALSE(problems.damaged);
    // Each refused mark is listed as "  -> name (number): mark", in record order. 1E+40 and the &H
    // text fit no float. 1000 is refused although it is a number, while 999 above an out-of of 40
    // is stored in the next test.
    EXPECT_EQ(problems.refusedMarks.lines(), "  -> Ames, K. (S1): 1E+40\n  -> Bell, L. (S2): &HFFFFFFFFFFFFFFFFF\n"
                                             "  -> Cole, J. (S3): 1000\n");
    // A refused mark also leaves that student's remark untouched. S1's "new" is therefore not
    // stored, and all three students keep 5 and "kept".
    for (int s : {1, 2, 3}) {
        EXPECT_FLOAT_EQ(RawMarks[3 * StudentStride + s], 5) << s;
        EXPECT_EQ(EntryRemarks[3 * StudentStride + s], "kept") << s;
    }
    EXPECT_FLOAT_EQ(RawMarks[3 * StudentStride + 4], 37.5f);
    // Quotation marks become blanks, the comma stays and the control character 0x01 is dropped:
    // said "late", again becomes said  late , again.
    EXPECT_EQ(EntryRemarks[3 * StudentStride + 4], "said  late , again");
    // A negative mark is stored as it stands, without being refused or listed.
    EXPECT_FLOAT_EQ(RawMarks[3 * StudentStride + 5], -2);
    EXPECT_EQ(EntryRemarks[3 * StudentStride + 5], vb::DecodeCp1252("\x8Dast\x9D\x7F"));
    EXPECT_EQ(EntryTitles[3], vb::DecodeCp1252("Quiz \x8F"));
}

TEST_F(HandheldFiles, NumbersAboveTheOutOfAreStoredAndListed)
{
    struct Case {
        const char *type;
        const char *mark;
        float stored;
        bool listed;
    };
    // Marks above the out-of of 40 are stored as they stand and listed; 40 itself is not above it.
    // The type is matched without regard to case ("number" lists 41). "Z!" stores -1, and a LETTER
    // entry stores NM as 0 without listing it.
    const Case cases[] = {
        {"NUMBER", "40.5", 40.5f, true}, {"NUMBER", "999", 999, true},  {"NUMBER", "40", 40, false},
        {"NUMBER", "Z!", -1, false},     {"number", "41", 41, true},    {"LETTER", "NM", 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mark);
        HandheldEntry staged = entry("", "9", "5", "40");
        staged.type = QString::fromLatin1(c.type);
        staged.records = {{QStringLiteral("S2"), QString::fromLatin1(c.mark), QStringLiteral("Bell, L."), QString()}};
        const HandheldEntryProblems problems = StoreHandheldEntry(staged, 3);
        EXPECT_FLOAT_EQ(RawMarks[3 * StudentStride + 2], c.stored);
        // Each listed mark pairs the student's record number with its line, so S2's 40.5 is the
        // pair (2, "  -> Bell, L. (S2): 40.5").
        ASSERT_EQ(problems.aboveOutOf.size(), c.listed ? 1 : 0);
        if (c.listed)
            EXPECT_EQ(problems.aboveOutOf[0],
                      std::make_pair(2, QStringLiteral("  -> Bell, L. (S2): ") + QString::fromLatin1(c.mark)));
    }
}

TEST_F(HandheldFiles, AFileOfManyUnknownRecordsListsTheFirstOnes)
{
    HandheldEntry staged = entry("", "9", "5", "40");
    // 200000 default records, each with an empty student number and name, so none is found and
    // each is listed as "  ->  ()".
    staged.records = QList<HandheldMarkRecord>(200000);
    const HandheldEntryProblems problems = StoreHandheldEntry(staged, 3);
    EXPECT_EQ(problems.missing.count(), 200000);
    const QString lines = problems.missing.lines();
    // Only the first ShownLines records are listed, followed by one line counting the rest. With
    // 200000 records, "199980 more" means 20 lines are shown.
    EXPECT_EQ(lines.count(u'\n'), MessageList::ShownLines + 1);
    EXPECT_TRUE(lines.endsWith(QStringLiteral("  ->  ()\n  \u2026 and 199980 more\n")));
}

// A code no table holds is placed as it stands (the attendance counts it as "? Code"); a week of
// more days, or with a character the attendance file cannot hold, is damaged.
TEST_F(HandheldFiles, AWeekOfMoreDaysOrOfCharactersNoAttendanceFileHoldsIsPlacedNowhere)
{
    // A month's days are 31 characters, one per day, with a dot for a day without a code.
    const QString dots(31, u'.');
    struct Case {
        const char *name;
        QString codes;
        bool placed;
    };
    const Case cases[] = {
        {"a week of codes and dots", QStringLiteral("ALA..>"), true},
        {"eight days", QStringLiteral("AAAAAAAA"), false},
        {"400 days", QString(400, u'A'), false},
        {"a code not in use", QStringLiteral("AQ"), true},
        {"a lower-case letter, a digit and a question mark", QStringLiteral("a7?"), true},
        {"a blank and a letter of the code page", QStringLiteral(" \u00e9"), true},
        {"a quotation mark", QStringLiteral("A\""), false},
        {"a NUL character", QStringLiteral("A") + QChar(0), false},
        {"a TAB", QStringLiteral("A\t"), false},
        {"DEL", QStringLiteral("A") + QChar(0x7f), false},
        {"a control character beyond DEL", QStringLiteral("A") + QChar(0x81), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // All twelve months of student 1 are cleared before each case, so a week placed by an
        // earlier case cannot show up in this one.
        for (int m = 1; m <= 12; ++m)
            AttendanceDays[m * StudentStride + 1].clear();
        HandheldWeek week;
        // The week begins on 11 September, so its first code lands at index 10 of the September
        // string.
        week.firstDay = QStringLiteral("20060911");
        week.month = 9;
        week.day = 11;
        // S2 comes before S1: codes are placed by student number, not by the order of the records.
        week.records = {{QStringLiteral("S2"), QStringLiteral("L")}, {QStringLiteral("S1"), c.codes}};
        AttendanceDays[9 * StudentStride + 2].clear();
        EXPECT_EQ(PlaceWeekCodes(week), c.placed);
        // Placed codes fill the month from day 11. "ALA..>" gives 10 dots, the six codes and 15
        // more dots, 31 in all.
        EXPECT_EQ(AttendanceDays[9 * StudentStride + 1],
                  c.placed ? dots.left(10) + c.codes + dots.left(31 - 10 - c.codes.size()) : QString());
        // A damaged week places nothing, not even S2's valid "L": both students' September strings
        // stay empty.
        EXPECT_EQ(AttendanceDays[9 * StudentStride + 2], c.placed ? dots.left(10) + u'L' + dots.left(20) : QString());
        // A week that starts on the 11th stays within September, so October is never written.
        EXPECT_EQ(AttendanceDays[10 * StudentStride + 1], QString());
    }
}

} // namespace
