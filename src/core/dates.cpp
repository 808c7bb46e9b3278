/*
 * Turns stored dates into display text, computes students' ages and the class's average age, and
 * checks the fields of a birth date. Results pass through shared globals and not return values: a
 * caller runs a routine, then reads FormattedDate, the weekday and month names, AgeYears and
 * AgeMonths, or BirthDateValid. Stored dates are read as year/month/day. ComputeFractionalYear
 * must run before AgeFromBirthDate uses FractionalYear, and ValidateBirthMonth sets the
 * BirthDayLimit that ValidateBirthDay then checks against.
 */
#include "core/dates.h"

#include "core/class_tables.h"
#include "platform/runtime.h"

#include <QDate>
#include <QStringList>
#include <optional>

using namespace vb;

namespace QZ07_98 {

int16_t DateFormat = 5;
int16_t TwoDigitYear = 0;
// Index 0 is unused; SetDateFormatPatterns rebuilds entries 1..4 whenever the year width changes.
QString DatePatterns[5] = {QString(), QStringLiteral("yyyy mm dd"), QStringLiteral("yyyy/m/d"),
                           QStringLiteral("m/d/yyyy"), QStringLiteral("d/m/yyyy")};
QString YearPattern = QStringLiteral("yyyy");
QString MonthNames[13] = {QString(),
                          QStringLiteral("January"),
                          QStringLiteral("February"),
                          QStringLiteral("March"),
                          QStringLiteral("April"),
                          QStringLiteral("May"),
                          QStringLiteral("June"),
                          QStringLiteral("July"),
                          QStringLiteral("August"),
                          QStringLiteral("September"),
                          QStringLiteral("October"),
                          QStringLiteral("November"),
                          QStringLiteral("December")};
QString WeekdayNames[8] = {QString(),
                           QStringLiteral("Sunday"),
                           QStringLiteral("Monday"),
                           QStringLiteral("Tuesday"),
                           QStringLiteral("Wednesday"),
                           QStringLiteral("Thursday"),
                           QStringLiteral("Friday"),
                           QStringLiteral("Saturday")};
// February holds 28 here; ValidateBirthMonth supplies 29 itself for a leap year.
int16_t DaysInMonth[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
int16_t MonthFirstWeekday = 1;
float FractionalYear = 0;
int16_t LeapYearFlag = 0;

QString FormattedDate;
QString WeekdayAbbrev;
QString WeekdayNameResult;
QString MonthAbbrev;
QString MonthNameResult;
int16_t AgeYears = 0;
float AgeMonths = 0;
float AgeReal = 0;
int16_t AverageAgeYears = 0;
float AverageAgeMonths = 0;
int16_t BirthDateValid = 0;
int16_t BirthDayLimit = 0;

namespace {

bool AllDigits(const QString &text)
{
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// A date written as year/month/day with one to four digits in each part.
std::optional<QDate> ReadSlashDate(const QString &text)
{
    // Each of the three parts, after trimming, must be one to four digits. An impossible calendar
    // date, such as month 13 or day 30 of month 2, gives nothing.
    const QStringList parts = text.split(u'/');
    if (parts.size() != 3)
        return std::nullopt;
    for (const QString &part : parts) {
        const QString t = Trim(part);
        if (t.isEmpty() || t.size() > 4 || !AllDigits(t))
            return std::nullopt;
    }
    const QDate date(Trim(parts[0]).toInt(), Trim(parts[1]).toInt(), Trim(parts[2]).toInt());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// A date by a pattern of d, dd, m, mm, yy and yyyy; every other character stands as it is.
QString FormatByPattern(const QDate &date, const QString &pattern)
{
    QString out;
    qsizetype i = 0;
    // Counts how many times c repeats, starting at position i.
    auto run = [&](QChar c) {
        qsizetype n = 0;
        while (i + n < pattern.size() && pattern.at(i + n) == c)
            ++n;
        return n;
    };
    while (i < pattern.size()) {
        const QChar c = pattern.at(i);
        if (c == u'd' || c == u'm') {
            // A run of one writes the number bare and a run of two pads it to two digits, so day 4
            // gives "4" or "04". A longer run takes two characters and leaves the rest as another
            // run.
            const qsizetype n = std::min<qsizetype>(run(c), 2);
            const int value = c == u'd' ? date.day() : date.month();
            out += n == 2 ? QStringLiteral("%1").arg(value, 2, 10, QChar(u'0')) : QString::number(value);
            i += n;
        } else if (c == u'y') {
            const qsizetype n = run(c);
            // Four or more y write the whole year; one to three write its last two digits, padded,
            // so "yyy" acts like "yy".
            out += n >= 4 ? QString::number(date.year())
                          : QStringLiteral("%1").arg(date.year() % 100, 2, 10, QChar(u'0'));
            i += n;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

void SetDateNames(const QDate &date)
{
    // Qt numbers Monday 1 to Sunday 7; % 7 + 1 moves this to Sunday 1 to Saturday 7, so Sunday's 7
    // becomes 1 and Monday's 1 becomes 2.
    const int weekday = date.dayOfWeek() % 7 + 1; // Sunday is 1
    WeekdayNameResult = WeekdayNames[weekday];
    WeekdayAbbrev = WeekdayNameResult.left(3) + QStringLiteral(".");
    MonthNameResult = MonthNames[date.month()];
    // May is already three letters long, so its short form takes no period.
    MonthAbbrev = MonthNameResult.left(3) + (date.month() == 5 ? QString() : QStringLiteral("."));
}

// The full form of a date in a display format; empty for a format outside 1..6.
QString FullForm(const QDate &date, int format)
{
    switch (format) {
    case 5:
        return MonthAbbrev + QStringLiteral(" ") + FormatByPattern(date, QStringLiteral("d, ") + YearPattern);
    case 6:
        return QString::number(date.day()) + QStringLiteral(" ") + MonthAbbrev + QStringLiteral(" ") +
               FormatByPattern(date, YearPattern);
    case 1:
    case 2:
    case 3:
    case 4:
        return FormatByPattern(date, DatePatterns[format]);
    default:
        return QString();
    }
}

// "yyyymmdd" and "yyyy mm dd" as "yyyy/mm/dd"; a text holding a "/" stays as it is.
QString SlashForm(const QString &date)
{
    if (date.contains(u'/'))
        return date;
    // Expects eight digits or ten characters with separators: the month starts at 4 in the first
    // and at 5 in the second, and the day is the last two characters in both.
    return date.left(4) + u'/' + date.mid(date.size() == 8 ? 4 : 5, 2) + u'/' + date.right(2);
}

int TodayDaysOfMonth(int month)
{
    // A month outside 1..12 falls back to 31 days.
    return month >= 1 && month <= 12 ? DaysInMonth[month] : 31;
}

} // namespace

void SetDateFormatPatterns(int16_t twoDigitYear)
{
    YearPattern = twoDigitYear == 0 ? QStringLiteral("yyyy") : QStringLiteral("yy");
    DatePatterns[1] = YearPattern + QStringLiteral(" mm dd");
    DatePatterns[2] = YearPattern + QStringLiteral("/m/d");
    DatePatterns[3] = QStringLiteral("m/d/") + YearPattern;
    DatePatterns[4] = QStringLiteral("d/m/") + YearPattern;
}

void ComputeFractionalYear()
{
    const QDate today = Today();
    // IsLeapYear reports only through LeapYearFlag, which is read on the next line.
    IsLeapYear(today.year());
    if (LeapYearFlag == 1)
        FractionalYear = float(today.year() + (today.day() + 30.5 * (today.month() - 1)) / 366.0);
    else
        FractionalYear = float(today.year() + (today.day() + 30.41667 * (today.month() - 1)) / 365.0);
}

void DateNames(const QString &date)
{
    if (const auto d = ReadSlashDate(SlashForm(date)))
        SetDateNames(*d);
}

void FormatDateForDisplay(const QString &date, int16_t shortForm)
{
    // An empty date updates neither FormattedDate nor the names.
    if (date.isEmpty())
        return;
    const auto d = ReadSlashDate(SlashForm(date));
    if (!d)
        return; // a date that cannot be read leaves the last result
    SetDateNames(*d);
    // The short form drops the year; formats 2 and 3, and any number outside the cases, share
    // "m/d".
    if (shortForm == 1) {
        switch (DateFormat) {
        case 1:
            FormattedDate = FormatByPattern(*d, QStringLiteral("mm dd"));
            break;
        case 4:
            FormattedDate = FormatByPattern(*d, QStringLiteral("d/m"));
            break;
        case 5:
            FormattedDate = MonthAbbrev + QStringLiteral(" ") + QString::number(d->day());
            break;
        case 6:
            FormattedDate = QString::number(d->day()) + QStringLiteral(" ") + MonthAbbrev;
            break;
        default:
            FormattedDate = FormatByPattern(*d, QStringLiteral("m/d"));
            break;
        }
        return;
    }
    // Outside 1..6 the names are updated, but FormattedDate keeps its earlier value.
    if (DateFormat >= 1 && DateFormat <= 6)
        FormattedDate = FullForm(*d, DateFormat);
}

void FormatToday(int16_t format)
{
    const QDate today = Today();
    SetDateNames(today);
    if (format >= 1 && format <= 6)
        FormattedDate = FullForm(today, format);
}

QString AgeText(int years, float months)
{
    if (years == 0)
        return QStringLiteral("n/a");
    return QString::number(years) + QStringLiteral("y  ") + Format(months, QStringLiteral("#0.0")) + u'm';
}

void AgeFromBirthDate(const QString &birthDate)
{
    // The birth date is read by position as yyyymmdd.
    const double by = Val(birthDate.mid(0, 4));
    const double bm = Val(birthDate.mid(4, 2));
    double bd = Val(birthDate.mid(6, 2));
    // AgeReal uses 30.5-day months over a 365-day year, apart from the calendar arithmetic below,
    // and relies on FractionalYear having been computed.
    AgeReal = float(FractionalYear - (by + ((bm - 1) * 30.5 + bd) / 365.0));

    const QDate today = Today();
    const int month = today.month();
    const double daysOfMonth = TodayDaysOfMonth(month);
    // A birth day past the end of this month is capped, so someone born on the 31st reaches the
    // day in a 30-day month on the 30th.
    if (bd >= daysOfMonth)
        bd = daysOfMonth;
    double years = today.year() - by;
    double months = month - bm;
    if (months < 0) {
        months += 12;
        years -= 1;
    }
    const double dayDifference = today.day() - bd;
    double fraction = 0;
    // Example: today is day 10 of month 6 (30 days) and the birth day is 20 of month 3. Months
    // starts at 3 and drops to 2, and the fraction is 1 - 10/30, about 0.67, giving about 2.7
    // months.
    if (dayDifference < 0) {
        months -= 1;
        if (months < 0) {
            months += 12;
            years -= 1;
        }
        fraction = 1 - (bd - today.day()) / daysOfMonth;
    } else if (dayDifference > 0) {
        fraction = dayDifference / daysOfMonth;
    }
    // A fraction under 0.1 drops to 0 and one over 0.9 is held at 0.9, so the months shown with
    // one decimal never reach the next whole month.
    if (fraction < 0.1)
        fraction = 0;
    if (fraction > 0.9)
        fraction = 0.9;
    AgeYears = CheckedInt16(static_cast<long long>(years));
    AgeMonths = float(months + fraction);
}

void ClassAverageAge(int16_t markSet)
{
    AverageAgeYears = 0;
    AverageAgeMonths = 0;
    if (markSet < 0 || markSet > MaxMarkSets)
        return;
    int count = 0;
    float sum = 0;
    int16_t firstYears = 0;
    float firstMonths = 0;
    for (int i = 1; i <= StudentCount && i <= MaxStudents; ++i) {
        // A student counts only with a positive age value, an eight-character birth date and
        // membership 1 in the set.
        if (StudentAgeValues[i] > 0 && StudentBirthDates[i].size() == 8 &&
            StudentMembership[markSet * StudentStride + i] == 1) {
            if (count == 0) {
                firstYears = StudentAgeYears[i];
                firstMonths = StudentAgeMonths[i];
            }
            ++count;
            sum += StudentAgeValues[i];
        }
    }
    // A single student's own years and months are used as they stand; averaging applies only from
    // two students on.
    if (count == 1) {
        AverageAgeYears = firstYears;
        AverageAgeMonths = firstMonths;
    } else if (count > 1) {
        // Example: an average of 12.25 gives 12 years and 0.25 × 12 = 3.0 months; the months are
        // held at 11.9 at most.
        const float average = sum / float(count);
        const double whole = Int(average);
        AverageAgeYears = CheckedInt16(static_cast<long long>(whole));
        AverageAgeMonths = std::min(float((average - whole) * 12), 11.9f);
    }
}

void IsLeapYear(int year)
{
    // Every fourth year is a leap year, except century years, which are leap years only when
    // divisible by 400.
    LeapYearFlag = ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0) ? 1 : 0;
}

void ValidateBirthYear(const QString &year)
{
    const int thisYear = Today().year();
    const bool digits = year.size() == 4 && AllDigits(year);
    const int value = digits ? year.toInt() : 0;
    // Accepts four digits for a year from 70 to 2 years before the current year.
    BirthDateValid = digits && value >= thisYear - 70 && value <= thisYear - 2 ? 1 : 0;
}

void ValidateBirthMonth(const QString &year, const QString &month)
{
    const double value = Val(month);
    if (!AllDigits(month) || value < 1 || value > 12) {
        BirthDateValid = 0;
        BirthDayLimit = 0;
        return;
    }
    const int m = static_cast<int>(value);
    BirthDayLimit = DaysInMonth[m];
    // In February the limit depends on the year: 29 only when the year passes ValidateBirthYear
    // and is a leap year; an unusable year gives 28.
    if (m == 2) {
        ValidateBirthYear(year);
        bool leap = false;
        if (BirthDateValid == 1) {
            IsLeapYear(year.toInt());
            leap = LeapYearFlag == 1;
        }
        BirthDayLimit = leap ? 29 : 28;
    }
    // Set to 1 after the February year check has run, so the result speaks for the month alone.
    BirthDateValid = 1;
}

void ValidateBirthDay(const QString &day)
{
    const double value = Val(day);
    // Relies on BirthDayLimit from ValidateBirthMonth; after a rejected month the limit is 0 and
    // every day fails.
    BirthDateValid = AllDigits(day) && value >= 1 && value <= BirthDayLimit ? 1 : 0;
}

} // namespace QZ07_98
