// The setup window's dates page: the format of today's date throughout the program, previewed
// with today's date, two-digit years, the order in which birth dates are typed, and the birthday
// alerts of the main window's class list.
#include "setup/frmSetUp.h"
#include "setup/setup_controls.h"

#include "core/dates.h"
#include "core/program_config.h"
#include "core/user_config.h"
#include "ui/control_helpers.h"
#include "ui/date_format_options.h"
#include "ui/option_groups.h"

namespace QZ07_98 {

// Creates the page's controls and wires their click handlers. LoadDatePage puts the stored
// settings into them later, and StoreDatePage reads them back.
void frmSetUp::BuildDatePage(vb::Panel3D *page)
{
    fraDFormat = NewFrame(page, QStringLiteral("fraDFormat"), QStringLiteral("Date Format"), 240, 420, 4335, 2760);
    // The format options are indexed 1 to 6, the same values LoadDatePage selects from DateFormat
    // and StoreDatePage accepts back. Each caption starts from DateFormatPrefixes[k], so that
    // table is read at indexes 1 to 6. Rows step down 330: option 3 sits at 300 + 2 * 330 = 960.
    for (int k = 1; k <= 6; ++k) {
        auto *option = optDFormat.Add(k, new vb::OptionButton(fraDFormat, QString(), QString::fromLatin1(DateFormatPrefixes[k])));
        vb::Move(option, 240, 300 + (k - 1) * 330, 3975, 285);
        // k is captured by value, so each button passes its own index when the mouse is released.
        AfterMouseUp(option, this, [this, k] { optDFormat_MouseUp(k); });
    }
    chkYFrmt = NewCheck(fraDFormat, QStringLiteral("chkYFrmt"), QStringLiteral("Display and print the year as two digits."),
                        240, 2340, 3975);
    lblDFormatNote = NoteLabel(page, QStringLiteral("lblDFormatNote"),
                               QStringLiteral("Today's date is displayed and printed throughout this program. Please "
                                              "select the format you want to use from the list to the left."),
                               4800, 720, 4095, 900);

    fraAgeOrder = NewFrame(page, QStringLiteral("fraAgeOrder"), QStringLiteral("Birth Dates"), 240, 3360, 4335, 1380);
    const char *const orders[3] = {"Year, Month, Day", "Month, Day, Year", "Day, Month, Year"};
    // Orders are indexed 0 to 2 in caption order, the values kept in BirthDateEntryOrder.
    for (int k = 0; k <= 2; ++k) {
        auto *option = optAgeOrder.Add(k, new vb::OptionButton(fraAgeOrder, QString(), QString::fromLatin1(orders[k])));
        vb::Move(option, 240, 300 + k * 330, 3975, 285);
    }
    lblAgeOrderNote = NoteLabel(page, QStringLiteral("lblAgeOrderNote"),
                                QStringLiteral("Select the order you want to use for entering birth dates."), 4800,
                                3660, 4095, 600);

    fraBDAlert = NewFrame(page, QStringLiteral("fraBDAlert"), QStringLiteral("Birth Date Alerts in 'Main' Class List"),
                          240, 4920, 8655, 1380);
    chkBDAlert = NewCheck(fraBDAlert, QStringLiteral("chkBDAlert"), QStringLiteral("Flag the next five birth dates."),
                          240, 300, 8175);
    chkBDToday = NewCheck(fraBDAlert, QStringLiteral("chkBDToday"),
                          QStringLiteral("Always show today's birth dates even if they are not 'flagged'."), 240, 630,
                          8175);
    chkBDLeft = NewCheck(fraBDAlert, QStringLiteral("chkBDLeft"),
                         QStringLiteral("Show birth date and age with left click. (Right click always shows this "
                                        "information.)"),
                         240, 960, 8175);

    // The two-digit box is handled on mouse-up, after its value has changed, so the handler reads
    // the new state.
    AfterMouseUp(chkYFrmt, this, [this] { chkYFrmt_MouseUp(); });
}

void frmSetUp::LoadDatePage()
{
    // Only a stored 1 shows as checked; any other value shows unchecked.
    chkYFrmt->SetValue(TwoDigitYear == 1 ? vb::vbChecked : vb::vbUnchecked);
    SelectOption(optDFormat, DateFormat);
    SelectOption(optAgeOrder, BirthDateEntryOrder);
    // This runs after the selections, so all six captions are rebuilt with the patterns in force
    // when the page loads.
    CaptionDateFormatOptions(optDFormat);
}

void frmSetUp::chkYFrmt_MouseUp()
{
    // The patterns are reset as soon as the box is clicked, before any save, so the captions
    // redrawn next preview the new year width. StoreDatePage sets them again from the same box.
    SetDateFormatPatterns(chkYFrmt->Value() == vb::vbChecked ? 1 : 0);
    CaptionDateFormatOptions(optDFormat);
}

void frmSetUp::optDFormat_MouseUp(int index)
{
    // Picking a format also picks the birth-date order that BirthOrderOfDateFormat gives for it.
    // The teacher can still choose another order afterwards.
    SelectOption(optAgeOrder, BirthOrderOfDateFormat(index));
}

void frmSetUp::StoreDatePage()
{
    // A result outside 1 to 6 leaves DateFormat as it was.
    const int format = SelectedOption(optDFormat);
    if (format >= 1 && format <= 6)
        DateFormat = int16_t(format);
    const int order = SelectedOption(optAgeOrder);
    // A negative result leaves the stored order unchanged.
    if (order >= 0)
        BirthDateEntryOrder = int16_t(order);
    TwoDigitYear = chkYFrmt->Value() == vb::vbChecked ? 1 : 0;
    // The program's patterns follow the width just saved, not only the page's previews.
    SetDateFormatPatterns(TwoDigitYear);
    SchoolYearStartMonth = StartMonthSetting;
    // The end month is the month before the start month: a start of 9 gives 8, and a start of 1
    // wraps to 12.
    SchoolYearEndMonth = int16_t(SchoolYearStartMonth - 1 < 1 ? 12 : SchoolYearStartMonth - 1);
}

} // namespace QZ07_98
