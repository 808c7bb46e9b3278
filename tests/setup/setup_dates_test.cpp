// The setup window's dates page: the six formats previewed with today's date, two-digit years
// at once and undone by Cancel, the birth-date order that goes with a format, and what Save
// stores with the school year's months.
#include "setup_support.h"

#include "core/dates.h"
#include "core/program_config.h"
#include "core/user_config.h"
#include "platform/runtime.h"
#include "ui/option_groups.h"

using namespace QZ07_98;

namespace {

// Fixture that fixes the clock so the date previews do not depend on the day the tests run.
class SetupDatesTest : public SetupFixture {
protected:
    void SetUp() override
    {
        SetupFixture::SetUp();
        // December 12 has the same day and month, so every format shows "12" for both.
        vb::SetFixedNow(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
    }
    // The six format options are numbered from 1.
    static QStringList captions(const frmSetUp &f)
    {
        QStringList out;
        for (int k = 1; k <= 6; ++k)
            out << f.optDFormat(k)->Caption();
        return out;
    }
};

TEST_F(SetupDatesTest, TheFormatsShowTodayAndTwoDigitYearsAtOnceUntilCancel)
{
    const QStringList fourDigits = {"Year Month Day  (2026 12 12)", "Year/Month/Day  (2026/12/12)",
                                    "Month/Day/Year  (12/12/2026)", "Day/Month/Year  (12/12/2026)",
                                    "Month, Day, Year  (Dec. 12, 2026)", "Day, Month, Year  (12 Dec. 2026)"};
    const QStringList twoDigits = {"Year Month Day  (26 12 12)", "Year/Month/Day  (26/12/12)",
                                   "Month/Day/Year  (12/12/26)", "Day/Month/Year  (12/12/26)",
                                   "Month, Day, Year  (Dec. 12, 26)", "Day, Month, Year  (12 Dec. 26)"};
    // Set before the window opens, so the window shows these values as selected.
    DateFormat = 3;
    BirthDateEntryOrder = 1;
    frmSetUp &f = openSetup(1);
    EXPECT_EQ(captions(f), fourDigits);
    EXPECT_EQ(SelectedOption(f.optDFormat), 3);
    EXPECT_EQ(SelectedOption(f.optAgeOrder), 1);
    EXPECT_EQ(f.chkYFrmt->Value(), vb::vbUnchecked);

    // The two-digit check changes the captions at once.
    ui::Click(f.chkYFrmt);
    EXPECT_EQ(captions(f), twoDigits);
    // Before any Save the global date setting already gives two-digit years.
    FormatToday(1);
    EXPECT_EQ(FormattedDate, "26 12 12");
    // Cancel undoes the two-digit setting, and today's date is four-digit again.
    ui::Click(f.cmdPrefCancel);
    EXPECT_EQ(TwoDigitYear, 0);
    FormatToday(1);
    EXPECT_EQ(FormattedDate, "2026 12 12");

    // In May the short month name has no point.
    vb::Unload<frmSetUp>();
    ui::Settle();
    vb::SetFixedNow(QDateTime(QDate(2027, 5, 3), QTime(10, 0)));
    frmSetUp &may = openSetup(1);
    // May gets no abbreviation point, unlike "Dec.".
    EXPECT_EQ(may.optDFormat(5)->Caption(), "Month, Day, Year  (May 3, 2027)");
    EXPECT_EQ(may.optDFormat(6)->Caption(), "Day, Month, Year  (3 May 2027)");
}

TEST_F(SetupDatesTest, AFormatChoosesItsBirthDateOrder)
{
    // Indexed by format 1 to 6, with slot 0 unused: formats 1 and 2 give order 0, formats 3 and 5
    // give order 1, and formats 4 and 6 give order 2.
    const int orderOf[7] = {-1, 0, 0, 1, 2, 1, 2};
    DateFormat = 1;
    frmSetUp &f = openSetup(1);
    // The formats are clicked out of order, so each click changes the order that was chosen
    // before.
    for (int k : {4, 2, 5, 1, 6, 3}) {
        ui::Click(f.optDFormat(k));
        EXPECT_EQ(SelectedOption(f.optAgeOrder), orderOf[k]) << "format " << k;
    }
    // The order may be changed afterwards.
    ui::Click(f.optAgeOrder(2));
    EXPECT_EQ(SelectedOption(f.optAgeOrder), 2);
    // Changing the order does not change the format.
    EXPECT_EQ(SelectedOption(f.optDFormat), 3);
}

TEST_F(SetupDatesTest, SaveStoresThePageAndTheSchoolYearsMonths)
{
    openClass();
    struct Case {
        int16_t start, end;
    };
    // The end month is the month before the start: 1 gives 12, and 9 gives 8.
    for (const Case c : {Case{1, 12}, Case{9, 8}}) {
        SCOPED_TRACE(c.start);
        StartMonthSetting = c.start;
        frmSetUp &f = openSetup(1);
        ui::Click(f.optDFormat(6));
        ui::Click(f.chkYFrmt);
        ui::Click(f.chkBDAlert);
        ui::Click(f.chkBDLeft);
        ui::Click(f.cmdPrefSave);
        EXPECT_EQ(SchoolYearStartMonth, c.start);
        EXPECT_EQ(SchoolYearEndMonth, c.end);
        EXPECT_EQ(DateFormat, 6);
        // Format 6 brought birth-date order 2 with it.
        EXPECT_EQ(BirthDateEntryOrder, 2);
        EXPECT_EQ(TwoDigitYear, 1);
        FormatToday(6);
        EXPECT_EQ(FormattedDate, "12 Dec. 26");
        // The built-in alerts: the next five on, today's on, left click off; each click turns one.
        EXPECT_EQ(BirthdayAlertNextFive, 0);
        EXPECT_EQ(BirthdayAlertToday, 1);
        EXPECT_EQ(BirthdayAlertLeftClick, 1);
        vb::Unload<frmSetUp>();
        ui::Settle();
        // Each click toggles a value, so the globals are put back before the next pass starts from
        // the same state.
        TwoDigitYear = 0;
        SetDateFormatPatterns(0);
        BirthdayAlertNextFive = 1;
        BirthdayAlertLeftClick = 0;
    }
    // Reading the teacher's file after the last pass shows the page was written there.
    LoadUserConfig();
    EXPECT_EQ(BirthDateEntryOrder, 2);
    EXPECT_EQ(TwoDigitYear, 1);
    EXPECT_EQ(BirthdayAlertLeftClick, 1);
}

} // namespace
