#include "side_files_fixture.h"

#include <QFile>

using namespace QZ07_98;

namespace {

class AttendanceStatsTest : public SideFilesTest {
protected:
    static float total(int kind, int month, int s)
    {
        return AttendanceTotals[kind * AttendanceKindStride + month * StudentStride + s];
    }
    static int count(int kind, int month, int s)
    {
        return AttendanceCounts[kind * AttendanceKindStride + month * StudentStride + s];
    }
    static void code(int month, int day, int s, QChar c)
    {
        QString &t = AttendanceDays[month * StudentStride + s];
        if (t.size() != 31)
            t = QString(31, u'.');
        t[day - 1] = c;
    }
};

TEST_F(AttendanceStatsTest, CodeListsEndWithTheStartAndStopCodes)
{
    EXPECT_EQ(AbsentChars, QStringLiteral("A>\u00BB<\u00AB"));
    EXPECT_EQ(LateChars, QStringLiteral("LT"));
    EXPECT_EQ(DayTypeChars, QStringLiteral(".RHNW"));
    EXPECT_EQ(AbsentCodes[3], QStringLiteral("\u00BB"));
    EXPECT_EQ(AbsentDescriptions[3], QStringLiteral("Start/A"));
    EXPECT_EQ(AbsentDescriptions[5], QStringLiteral("Stop/A"));
    EXPECT_EQ(AbsentValues[2], 0.0f);
    EXPECT_EQ(AbsentValues[5], 1.0f);
    EXPECT_EQ(AbsentCodeCount, 1);

    // More absent codes than the tables leave room for: the lists keep 46 of them.
    AbsentCodeCount = 50;
    for (int i = 1; i <= 50; ++i)
        AbsentCodes[i] = QString(QChar(0x100 + i));
    BuildAttendanceCodeLists();
    EXPECT_EQ(AbsentChars.size(), 50);
    EXPECT_EQ(AbsentCodes[47], QStringLiteral(">"));
    EXPECT_EQ(AbsentCodes[50], QStringLiteral("\u00AB"));
}

// September 2006 starts on a Friday; Monday the 4th is the first day of the week tallied.
TEST_F(AttendanceStatsTest, StartDayCountsAsAnAbsenceOfValueZero)
{
    code(9, 4, 1, u'>');
    code(9, 5, 1, u'A');
    CalcAttendanceStats(1, QStringLiteral("20060908"), 9, 8);
    EXPECT_EQ(count(2, 0, 1), 5);
    EXPECT_EQ(total(2, 0, 1), 5.0f);
    EXPECT_EQ(count(0, 0, 1), 2);
    EXPECT_EQ(total(0, 0, 1), 1.0f);
    EXPECT_EQ(AbsenceRecordCount, 2.0f);
    EXPECT_EQ(AbsenceRecordDates[1], QStringLiteral("2006/09/04"));
    EXPECT_EQ(AbsenceRecordCodes[1], QStringLiteral(">"));
    EXPECT_EQ(AbsenceRecordValues[1], 0.0f);
    EXPECT_EQ(AbsenceRecordCodes[2], QStringLiteral("A"));
    EXPECT_EQ(AbsenceRecordValues[2], 1.0f);
    EXPECT_EQ(WeekdayTotals[3], 1.0f); // Tuesday
    EXPECT_EQ(StartDates[1], QStringLiteral("20060904"));
    EXPECT_EQ(StopDates[1], QString());
}

TEST_F(AttendanceStatsTest, StopDayCountsOnceAndLaterCodesWaitForANewStart)
{
    code(9, 4, 1, u'>');
    code(9, 5, 1, u'A');
    code(9, 8, 1, u'<');
    code(9, 12, 1, u'A');
    code(9, 13, 1, u'L');
    CalcAttendanceStats(1, QStringLiteral("20060915"), 9, 8);
    EXPECT_EQ(StopDates[1], QStringLiteral("20060908"));
    EXPECT_EQ(count(2, 0, 1), 5);
    EXPECT_EQ(count(0, 0, 1), 3);
    EXPECT_EQ(total(0, 0, 1), 1.0f);
    EXPECT_EQ(count(1, 0, 1), 0);
    EXPECT_EQ(AbsenceRecordCodes[3], QStringLiteral("<"));

    // A new start counts again from its day.
    code(9, 13, 1, QChar(0xBB));
    CalcAttendanceStats(1, QStringLiteral("20060915"), 9, 8);
    EXPECT_EQ(count(2, 0, 1), 8);          // 4..8 and 13..15
    EXPECT_EQ(total(0, 0, 1), 2.0f);       // A on the 5th, » on the 13th
    EXPECT_EQ(StartDates[1], QStringLiteral("20060904"));
}

TEST_F(AttendanceStatsTest, HolidaysWeekendsAndStudentsWithoutStart)
{
    DayTypes[9] = QString(31, u'.');
    DayTypes[9][5] = u'H'; // Wednesday the 6th is a holiday
    code(9, 4, 1, u'>');
    code(9, 6, 1, u'A');   // on the holiday: a day, not an absence
    code(9, 9, 1, u'A');   // Saturday: not looked at
    code(9, 5, 2, u'A');   // student 2 never started
    CalcAttendanceStats(1, QStringLiteral("20060915"), 9, 8);
    EXPECT_EQ(count(2, 0, 1), 10);
    EXPECT_EQ(total(2, 0, 1), 9.0f);
    EXPECT_EQ(count(0, 0, 1), 1); // the start day only
    EXPECT_EQ(total(0, 0, 1), 0.0f);
    CalcAttendanceStats(2, QStringLiteral("20060915"), 9, 8);
    EXPECT_EQ(count(2, 0, 2), 0);
    EXPECT_EQ(total(0, 0, 2), 0.0f);
    EXPECT_EQ(StartDates[2], QString());
    // Student 1's figures stay in place.
    EXPECT_EQ(count(2, 0, 1), 10);
    // Months walked get a calendar of 31 "." when they had none.
    EXPECT_EQ(DayTypes[10], QString());
    CalcAttendanceStats(2, QStringLiteral("20061016"), 9, 8);
    EXPECT_EQ(DayTypes[10], QString(31, u'.'));
    EXPECT_EQ(DayTypes[11], QString()); // the walk ends with the month of the stop date
}

// The month fixture: October 2006 (the 1st is a Sunday, Monday the 9th a holiday), worked out
// by hand. Student 1 started on 5 September; in October A on the 3rd, L on the 4th, A on the
// holiday, A on Saturday the 7th and T on the 17th. Student 2 starts absent (») on the 10th, is
// absent on the 11th and stops absent («) on the 20th; an A on the 23rd follows the stop.
// Student 3 has an A but no start.
TEST_F(AttendanceStatsTest, MonthFixtureTalliesAsWorkedOutByHand)
{
    ASSERT_TRUE(QFile::copy(fixturePath(QStringLiteral("9A_month.ATN")),
                            classFile(QStringLiteral("9A.ATN"))));
    StudentCount = 3;
    LoadAttendance();
    ASSERT_EQ(AttendanceLoaded, 1);

    // October alone.
    CalcAttendanceStats(1, QStringLiteral("20061031"), 10, 10);
    EXPECT_EQ(count(2, 0, 1), 22);   // every weekday of October
    EXPECT_EQ(total(2, 0, 1), 21.0f); // the holiday weighs 0
    EXPECT_EQ(count(0, 0, 1), 1);
    EXPECT_EQ(total(0, 0, 1), 1.0f);
    EXPECT_EQ(count(1, 0, 1), 2);
    EXPECT_EQ(total(1, 0, 1), 2.0f);
    EXPECT_EQ(count(2, 9, 1), 0);    // September walked before the span: nothing counted
    EXPECT_EQ(StartDates[1], QStringLiteral("20060905"));
    EXPECT_EQ(LateRecordCount, 2.0f);
    EXPECT_EQ(LateRecordDates[2], QStringLiteral("2006/10/17"));
    EXPECT_EQ(LateRecordCodes[2], QStringLiteral("T"));
    EXPECT_EQ(WeekdayTotals[3], 1.0f);  // A on Tuesday the 3rd
    EXPECT_EQ(WeekdayTotals[12], 1.0f); // L on Wednesday the 4th
    EXPECT_EQ(WeekdayTotals[11], 1.0f); // T on Tuesday the 17th
    AttendanceRatioText(total(0, 0, 1), total(2, 0, 1));
    EXPECT_EQ(InputLine, QStringLiteral("1/21"));
    EXPECT_EQ(WorkText, QStringLiteral("5"));

    CalcAttendanceStats(2, QStringLiteral("20061031"), 10, 10);
    EXPECT_EQ(count(2, 0, 2), 9);    // 10th to 20th
    EXPECT_EQ(total(2, 0, 2), 9.0f);
    EXPECT_EQ(count(0, 0, 2), 3);
    EXPECT_EQ(total(0, 0, 2), 3.0f);
    EXPECT_EQ(StartDates[2], QStringLiteral("20061010"));
    EXPECT_EQ(StopDates[2], QStringLiteral("20061020"));
    EXPECT_EQ(AbsenceRecordCodes[3], QStringLiteral("\u00AB"));
    EXPECT_EQ(AbsenceRecordValues[3], 1.0f);
    EXPECT_EQ(WeekdayTotals[6], 1.0f); // « on Friday the 20th
    AttendanceRatioText(total(0, 0, 2), total(2, 0, 2));
    EXPECT_EQ(InputLine, QStringLiteral("3/9"));
    EXPECT_EQ(WorkText, QStringLiteral("33"));

    CalcAttendanceStats(3, QStringLiteral("20061031"), 10, 10);
    EXPECT_EQ(count(2, 0, 3), 0);
    EXPECT_EQ(count(0, 0, 3), 0);

    // The whole school year up to today (Monday 16 October): September from the 5th
    // (19 days, the start day an absence of value 0) and October 2nd to 16th (11 days, one a
    // holiday).
    CalcAttendanceStats(1, QStringLiteral("20061016"), 9, 8);
    EXPECT_EQ(count(2, 9, 1), 19);
    EXPECT_EQ(count(2, 10, 1), 11);
    EXPECT_EQ(count(2, 0, 1), 30);
    EXPECT_EQ(total(2, 0, 1), 29.0f);
    EXPECT_EQ(count(0, 0, 1), 2);
    EXPECT_EQ(total(0, 0, 1), 1.0f);
    EXPECT_EQ(count(1, 0, 1), 1);
}

TEST_F(AttendanceStatsTest, SaveTalliesEveryStudentOverTheSchoolYear)
{
    code(9, 4, 1, u'>');
    code(10, 3, 1, u'A');
    AttendanceLoaded = 1;
    AttendanceChanges = 1;
    SaveAttendance();
    EXPECT_EQ(count(0, 0, 1), 2);
    EXPECT_EQ(total(0, 0, 1), 1.0f);
    EXPECT_EQ(StartDates[1], QStringLiteral("20060904"));
}

TEST_F(AttendanceStatsTest, HalvesAndRatios)
{
    const struct {
        float value;
        const char16_t *text;
    } halves[] = {{0.0f, u"0"}, {0.5f, u"\u00BD"}, {3.0f, u"3"}, {2.5f, u"2\u00BD"},
                  {2.25f, u"2\u00BD"}, {12.0f, u"12"}};
    for (const auto &h : halves) {
        FormatHalves(h.value);
        EXPECT_EQ(WorkText, QString::fromUtf16(h.text)) << h.value;
    }

    const struct {
        float count, total;
        const char16_t *ratio, *percent;
    } ratios[] = {{3.5f, 10.0f, u"3\u00BD/10", u"35"},
                  {1.0f, 8.0f, u"1/8", u"13"},
                  {0.0f, 0.0f, u"0/0", u""},
                  {0.5f, 2.0f, u"\u00BD/2", u"25"}};
    for (const auto &r : ratios) {
        AttendanceRatioText(r.count, r.total);
        EXPECT_EQ(InputLine, QString::fromUtf16(r.ratio));
        EXPECT_EQ(WorkText, QString::fromUtf16(r.percent));
    }
}

} // namespace
