// The six date formats offered as option buttons, captioned with today's date.
#include "ui/date_format_options.h"

#include "core/dates.h"

namespace QZ07_98 {

// Entry 0 is empty, so format codes 1 to 6 index the table directly.
const char *const DateFormatPrefixes[7] = {"",
                                           "Year Month Day  (",
                                           "Year/Month/Day  (",
                                           "Month/Day/Year  (",
                                           "Day/Month/Year  (",
                                           "Month, Day, Year  (",
                                           "Day, Month, Year  ("};

void CaptionDateFormatOptions(const vb::ControlArray<vb::OptionButton> &options)
{
    for (int k = 1; k <= 6; ++k) {
        // FormatToday leaves today's date, in format k, in FormattedDate, which is read right
        // after; a missing option k is skipped.
        FormatToday(int16_t(k));
        if (vb::OptionButton *o = options(k))
            o->SetCaption(QString::fromLatin1(DateFormatPrefixes[k]) + FormattedDate + QStringLiteral(")"));
    }
}

int BirthOrderOfDateFormat(int format)
{
    // Formats 1 and 2 put the year first (0), 3 and 5 the month (1), 4 and 6 the day (2); any
    // other format gives 0.
    static const int orders[7] = {0, 0, 0, 1, 2, 1, 2};
    return format >= 1 && format <= 6 ? orders[format] : 0;
}

} // namespace QZ07_98
