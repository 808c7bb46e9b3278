/*
 * Checks the date helpers: display formats, today's date, ages from birth dates, the class average
 * age, leap years and the birth-date field checks. Results come back through globals such as
 * FormattedDate, AgeYears, BirthDateValid and BirthDayLimit, which each test reads after the call.
 * vb::SetFixedNow fixes the current date for the helpers that depend on today.
 */
#include "core/class_tables.h"
#include "core/dates.h"
#include "fixture.h"
#include "platform/runtime.h"

using namespace QZ07_98;

namespace {

class DatesTest : public TessolinTest {
protected:
    void SetUp() override
    {
        TessolinTest::SetUp();
        // Pattern set 0 gives four-digit years; set 1, used later, gives two-digit years, as in 07
        // 01 02.
        SetDateFormatPatterns(0);
    }
    static QString display(const QString &date, int16_t format, int16_t shortForm = 0)
    {
        DateFormat = format;
        // A marker is preset so that a call which writes nothing is visible in the result.
        FormattedDate = QStringLiteral("(none)");
        FormatDateForDisplay(date, shortForm);
        return FormattedDate;
    }
    static void setToday(int y, int m, int d) { vb::SetFixedNow(QDateTime(QDate(y, m, d), QTime(12, 0))); }
};

TEST_F(DatesTest, DisplayFormatsFullAndShort)
{
    const struct {
        int16_t format;
        QString full, shortText;
    } cases[] = {
        {1, QStringLiteral("2007 01 02"), QStringLiteral("01 02")},
        {2, QStringLiteral("2007/1/2"), QStringLiteral("1/2")},
        {3, QStringLiteral("1/2/2007"), QStringLiteral("1/2")},
        {4, QStringLiteral("2/1/2007"), QStringLiteral("2/1")},
        {5, QStringLiteral("Jan. 2, 2007"), QStringLiteral("Jan. 2")},
        {6, QStringLiteral("2 Jan. 2007"), QStringLiteral("2 Jan.")},
    };
    // Every format must read the spaced, packed and slash forms of the same date alike, and the
    // short form drops the year.
    for (const auto &c : cases) {
        EXPECT_EQ(display(QStringLiteral("2007 01 02"), c.format), c.full) << c.format;
        EXPECT_EQ(display(QStringLiteral("20070102"), c.format), c.full) << c.format;
        EXPECT_EQ(display(QStringLiteral("2007/1/2"), c.format), c.full) << c.format;
        EXPECT_EQ(display(QStringLiteral("2007 01 02"), c.format, 1), c.shortText) << c.format;
    }
    SetDateFormatPatterns(1);
    EXPECT_EQ(display(QStringLiteral("2007 01 02"), 1), QStringLiteral("07 01 02"));
    EXPECT_EQ(display(QStringLiteral("2007 01 02"), 3), QStringLiteral("1/2/07"));
    EXPECT_EQ(display(QStringLiteral("2007 01 02"), 5), QStringLiteral("Jan. 2, 07"));
    EXPECT_EQ(display(QStringLiteral("2007 01 02"), 6), QStringLiteral("2 Jan. 07"));
}

TEST_F(DatesTest, MonthNamesAndUnreadableDates)
{
    // May is written in full with no period, while June is cut to "Jun.".
    EXPECT_EQ(display(QStringLiteral("2007 05 09"), 5), QStringLiteral("May 9, 2007"));
    EXPECT_EQ(display(QStringLiteral("2007 06 09"), 5), QStringLiteral("Jun. 9, 2007"));
    EXPECT_EQ(display(QStringLiteral("2007 12 25"), 3, 1), QStringLiteral("12/25"));
    // The weekday and month globals come from the last readable date, here 2007 12 25.
    EXPECT_EQ(WeekdayNameResult, QStringLiteral("Tuesday"));
    EXPECT_EQ(WeekdayAbbrev, QStringLiteral("Tue."));
    EXPECT_EQ(MonthNameResult, QStringLiteral("December"));
    // An empty or unreadable date leaves the last result.
    FormattedDate = QStringLiteral("last");
    // All three dates fail to read, so none of them replaces the marker.
    FormatDateForDisplay(QString(), 0);
    FormatDateForDisplay(QStringLiteral("2007 13 01"), 0);
    FormatDateForDisplay(QStringLiteral("garbage"), 0);
    EXPECT_EQ(FormattedDate, QStringLiteral("last"));
}

TEST_F(DatesTest, FormatTodayAlwaysHasTheYear)
{
    // No today is set in this test, so the date is the one in force when the test starts.
    FormatToday(6);
    EXPECT_EQ(FormattedDate, QStringLiteral("16 Oct. 2006"));
    EXPECT_EQ(WeekdayNameResult, QStringLiteral("Monday"));
    FormatToday(1);
    EXPECT_EQ(FormattedDate, QStringLiteral("2006 10 16"));
}

TEST_F(DatesTest, AgeFromBirthDateCases)
{
    // ComputeFractionalYear is run before the ages; AgeReal is checked against a fractional-year
    // difference further down.
    ComputeFractionalYear();
    struct Case {
        QDate today;
        QString birth;
        int years;
        float months;
    };
    const Case cases[] = {
        {QDate(2007, 4, 15), QStringLiteral("19950131"), 12, 2.5f},  // day 31 falls on the 30th
        {QDate(2006, 10, 16), QStringLiteral("19920415"), 14, 6.0f}, // 1/31 is below 0.1
        {QDate(2006, 10, 30), QStringLiteral("19920101"), 14, 9.9f}, // 29/31 above 0.9
        {QDate(2006, 10, 16), QStringLiteral("19921016"), 14, 0.0f},
        {QDate(2006, 10, 16), QStringLiteral("19921231"), 13, 9.5f}, // 1 - 15/31 = 0.516
    };
    for (const Case &c : cases) {
        vb::SetFixedNow(QDateTime(c.today, QTime(12, 0)));
        AgeFromBirthDate(c.birth);
        EXPECT_EQ(AgeYears, c.years) << c.birth.toStdString();
        EXPECT_NEAR(AgeMonths, c.months, 0.02) << c.birth.toStdString();
    }
    setToday(2006, 10, 16);
    ComputeFractionalYear();
    AgeFromBirthDate(QStringLiteral("19920415"));
    // Today's fraction counts 9 months of 30.41667 days plus 16 days and the birth's counts 3
    // months of 30.5 days plus 15, each over 365: 2006.7938 minus 1992.2918 gives about 14.502.
    EXPECT_NEAR(AgeReal, 2006 + (16 + 30.41667 * 9) / 365 - (1992 + (3 * 30.5 + 15) / 365), 1e-3);
}

TEST_F(DatesTest, ClassAverageAge)
{
    // Students 1 and 2, aged 10.5 and 11.0, average 10.75, that is 10 years and 9 months.
    StudentCount = 3;
    const float ages[] = {0, 10.5f, 11.0f, 30.0f};
    for (int i = 1; i <= 3; ++i) {
        StudentAgeValues[i] = ages[i];
        StudentAgeYears[i] = int16_t(ages[i]);
        StudentAgeMonths[i] = (ages[i] - int(ages[i])) * 12;
        StudentBirthDates[i] = QStringLiteral("19960101");
        StudentMembership[i] = 1;
    }
    StudentMembership[3] = 0; // not active
    ClassAverageAge(0);
    EXPECT_EQ(AverageAgeYears, 10);
    EXPECT_NEAR(AverageAgeMonths, 9.0f, 1e-4);
    StudentMembership[2] = 0;
    ClassAverageAge(0); // one student: that student's years and months
    EXPECT_EQ(AverageAgeYears, 10);
    EXPECT_NEAR(AverageAgeMonths, 6.0f, 1e-4);
    // With argument 5 no student is counted here, and both results are 0.
    ClassAverageAge(5);
    EXPECT_EQ(AverageAgeYears, 0);
    EXPECT_EQ(AverageAgeMonths, 0.0f);
}

TEST_F(DatesTest, LeapYearsAndBirthDateFields)
{
    // 1900 divides by 100 but not 400, so it is not a leap year; 2000 divides by 400 and is one.
    IsLeapYear(1900);
    EXPECT_EQ(LeapYearFlag, 0);
    IsLeapYear(2000);
    EXPECT_EQ(LeapYearFlag, 1);
    IsLeapYear(2004);
    EXPECT_EQ(LeapYearFlag, 1);

    // With today in 2007, 1937 and 2005 pass while 1936 and 2006 fail; a year must also be four
    // digits.
    setToday(2007, 3, 1);
    const struct {
        QString year;
        int valid;
    } years[] = {{QStringLiteral("1937"), 1}, {QStringLiteral("2005"), 1}, {QStringLiteral("1936"), 0},
                 {QStringLiteral("2006"), 0}, {QStringLiteral("199"), 0},  {QStringLiteral("19a5"), 0}};
    for (const auto &y : years) {
        ValidateBirthYear(y.year);
        EXPECT_EQ(BirthDateValid, y.valid) << y.year.toStdString();
    }

    ValidateBirthMonth(QStringLiteral("2004"), QStringLiteral("2"));
    EXPECT_EQ(BirthDateValid, 1);
    EXPECT_EQ(BirthDayLimit, 29);
    ValidateBirthDay(QStringLiteral("29"));
    EXPECT_EQ(BirthDateValid, 1);
    // An unreadable year such as "20x4" gets February's non-leap limit of 28.
    for (const QString &year : {QStringLiteral("2005"), QStringLiteral("20x4")}) {
        ValidateBirthMonth(year, QStringLiteral("02"));
        EXPECT_EQ(BirthDateValid, 1);
        EXPECT_EQ(BirthDayLimit, 28);
        ValidateBirthDay(QStringLiteral("29"));
        EXPECT_EQ(BirthDateValid, 0);
    }
    // An out-of-range month is refused and clears the day limit to 0.
    ValidateBirthMonth(QStringLiteral("2000"), QStringLiteral("13"));
    EXPECT_EQ(BirthDateValid, 0);
    EXPECT_EQ(BirthDayLimit, 0);
    ValidateBirthMonth(QStringLiteral("2000"), QStringLiteral("4"));
    EXPECT_EQ(BirthDayLimit, 30);
    ValidateBirthDay(QStringLiteral("0"));
    EXPECT_EQ(BirthDateValid, 0);
    // A letter O in place of a zero is refused.
    ValidateBirthDay(QStringLiteral("3O"));
    EXPECT_EQ(BirthDateValid, 0);
}

} // namespace
