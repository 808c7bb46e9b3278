/*
 * Tests the category list, the mark-set file names with the emptying of per-set tables, and the
 * location text. Each test sets QZ07_98 globals directly, calls one routine and reads the globals
 * back. It relies on MarkSetTest's SetUp for class 7A of 2006, mark sets A1 and B2, and an empty
 * category list.
 */
#include "core/attendance_file.h"
#include "core/attendance_stats.h"
#include "core/comment_tables.h"
#include "core/seating_timetable.h"
#include "markset_support.h"

#include <algorithm>

using namespace QZ07_98;

namespace {

// Adds nothing to MarkSetTest; it gives these tests a suite name of their own.
class MarkSetTablesTest : public MarkSetTest {};

TEST_F(MarkSetTablesTest, AddedCategoriesStayInAlphabeticalOrderWithTheirWeights)
{
    const struct {
        const char *name;
        float weight;
    } added[] = {{"Test", 50}, {"quiz", 20}, {"Assignment", 30}};
    // AddCategory takes its name from WorkText, so WorkText is set before each call.
    for (const auto &a : added) {
        WorkText = a.name;
        AddCategory(a.weight);
    }
    ASSERT_EQ(CategoryCount, 3);
    // The list starts at index 1 and sorts without regard to case: "quiz" falls between
    // "Assignment" and "Test", and each weight moves with its name.
    EXPECT_EQ(CategoryNames[1], "Assignment");
    EXPECT_EQ(CategoryNames[2], "quiz");
    EXPECT_EQ(CategoryNames[3], "Test");
    EXPECT_FLOAT_EQ(CategoryWeights[1], 30);
    EXPECT_FLOAT_EQ(CategoryWeights[2], 20);
    EXPECT_FLOAT_EQ(CategoryWeights[3], 50);

    // A weight passed from the list itself is read before the list moves.
    WorkText = "Bonus";
    // CategoryWeights[3] is Test's 50, and inserting Bonus at 2 shifts quiz's 20 into index 3, so
    // the weight must be taken before the shift.
    AddCategory(CategoryWeights[3]);
    EXPECT_EQ(CategoryNames[2], "Bonus");
    EXPECT_FLOAT_EQ(CategoryWeights[2], 50);

    // A 31st category is not written beyond the list.
    for (int k = CategoryCount + 1; k <= 31; ++k) {
        WorkText = QStringLiteral("C%1").arg(k);
        AddCategory(1.0f);
    }
    EXPECT_EQ(CategoryCount, MaxCategories);
    EXPECT_FALSE(std::count(std::begin(CategoryNames), std::end(CategoryNames), QStringLiteral("C31")));

    // Set so that the test can show that ClearCategories empties DefaultCategory too.
    DefaultCategory = "Test";
    ClearCategories();
    EXPECT_EQ(CategoryCount, 0);
    EXPECT_TRUE(CategoryNames[1].isEmpty());
    EXPECT_FLOAT_EQ(CategoryWeights[1], 0);
    EXPECT_TRUE(DefaultCategory.isEmpty());
}

TEST_F(MarkSetTablesTest, FileNamesAndEmptying)
{
    // Indices such as 1000 * StudentStride + 300 reach far past EntryCount, so the emptying is
    // shown not to stop at the counts.
    CurrentMarkSet = 2;
    EntryCount = 5;
    CategoryCount = 4;
    CurrentEntry = 3;
    MarkSetChanged = 1;
    AttendanceLoaded = SeatingLoaded = StudentCommentsLoaded = 1;
    AttendanceChanges = SeatingChanged = 2;
    EntryTitles[5] = "Quiz";
    EntrySectionCounts[5] = 3;
    RawMarks[1000 * StudentStride + 300] = 7;
    MarkPercents[1 * StudentStride + 1] = 70;
    EntryRemarks[5 * StudentStride + 0] = "Note";
    SeatMarks[100] = 999;
    StudentSeats[300] = 45;
    StudentComments[12] = "Works well";
    DayTypes[12] = "H..";
    AttendanceDays[12 * StudentStride + 300] = "A..";
    AttendanceTotals[0] = 2;
    SetMarkSetFileNames();
    EXPECT_EQ(SeatMarks[100] + StudentSeats[300], 0);
    EXPECT_TRUE(StudentComments[12].isEmpty());
    EXPECT_TRUE(DayTypes[12].isEmpty());
    EXPECT_TRUE(AttendanceDays[12 * StudentStride + 300].isEmpty());
    EXPECT_FLOAT_EQ(AttendanceTotals[0], 0);
    // Mark set 2's file code B2, class code 7A and year 06 give B27A.Y06, and the other names
    // share the stem B27A.
    EXPECT_EQ(MarkFileName, "B27A.Y06");
    EXPECT_EQ(SectionFilePrefix, "B27A.");
    EXPECT_EQ(SetFileBase, "B27A");
    EXPECT_EQ(AllSetsFileBase, "ALL!7A");
    EXPECT_EQ(RemarksFileName, "B27A.RMK");
    EXPECT_EQ(EntryCount, 0);
    EXPECT_EQ(CurrentEntry, 0);
    EXPECT_EQ(MarkSetChanged, 0);
    EXPECT_EQ(AttendanceLoaded + SeatingLoaded + StudentCommentsLoaded, 0);
    EXPECT_EQ(AttendanceChanges + SeatingChanged, 0);
    EXPECT_TRUE(EntryTitles[5].isEmpty());
    EXPECT_EQ(EntrySectionCounts[5], 0);
    EXPECT_FLOAT_EQ(RawMarks[1000 * StudentStride + 300], 0);
    EXPECT_FLOAT_EQ(MarkPercents[1 * StudentStride + 1], 0);
    EXPECT_TRUE(EntryRemarks[5 * StudentStride + 0].isEmpty());
    EXPECT_EQ(CategoryCount, 4); // the categories are emptied by ClearCategories

    // No mark set: names from an empty file code.
    CurrentMarkSet = 0;
    // Mark set 0 has an empty file code, leaving the class code and year: 7A.Y07.
    SchoolYearShort = "07";
    SetMarkSetFileNames();
    EXPECT_EQ(MarkFileName, "7A.Y07");

    // A file code that would leave the class folder is cleaned.
    CurrentMarkSet = 1;
    MarkSetTable[0 * MarkSetStride + 1] = "..\\X";
    SetMarkSetFileNames();
    EXPECT_FALSE(MarkFileName.contains("..")) << MarkFileName.toStdString();
    EXPECT_FALSE(MarkFileName.contains(u'\\'));
}

TEST_F(MarkSetTablesTest, LocationTextJoinsThePartsThatAreSet)
{
    const struct {
        const char *room, *day, *period, *text;
    } cases[] = {
        {"12", "A", "3", "Room: 12 - Day: A - Period: 3"},
        {"", "", "3", "Period: 3"},
        {"", "B", "", "Day: B"},
        {"12", "", "3", "Room: 12 - Period: 3"},
        {"", "B", "4", "Day: B - Period: 4"},
        {"", "", "", ""},
    };
    // A part appears as "Label: value" only when its text is non-empty, parts are joined with " -
    // ", and the result comes back in MessageText.
    for (const auto &c : cases) {
        SetRoom = c.room;
        SetDay = c.day;
        SetPeriod = c.period;
        MarkSetLocationText();
        EXPECT_EQ(MessageText, c.text);
    }
}

} // namespace
