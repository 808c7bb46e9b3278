#pragma once
// Dates and ages: the six display formats of stored dates, weekday and month names, students'
// ages and the class's average age, and the checks of a birth date's three fields.
#include <QString>
#include <cstdint>

namespace QZ07_98 {

// Settings and tables.
extern int16_t DateFormat;            // display format 1..6
extern int16_t TwoDigitYear;          // 1: years shown with two digits
extern QString DatePatterns[5];       // patterns of formats 1..4
extern QString YearPattern;           // "yyyy" or "yy"
extern QString MonthNames[13];        // 1 to 12, "January".."December"
extern QString WeekdayNames[8];       // 1 to 7, "Sunday".."Saturday"
extern int16_t DaysInMonth[13];       // 1 to 12
extern int16_t MonthFirstWeekday;     // weekday (1 Sunday) of the 1st of the attendance month shown
extern float FractionalYear;          // today as a fractional year
extern int16_t LeapYearFlag;          // result of IsLeapYear

// Results.
extern QString FormattedDate;
extern QString WeekdayAbbrev;
extern QString WeekdayNameResult;
extern QString MonthAbbrev;
extern QString MonthNameResult;
extern int16_t AgeYears;
extern float AgeMonths;
extern float AgeReal;
extern int16_t AverageAgeYears;
extern float AverageAgeMonths;
extern int16_t BirthDateValid;
extern int16_t BirthDayLimit;

void SetDateFormatPatterns(int16_t twoDigitYear);
// FractionalYear from today's date (the main window's start-up computes it once).
void ComputeFractionalYear();
void FormatDateForDisplay(const QString &date, int16_t shortForm);
void FormatToday(int16_t format);
void DateNames(const QString &date);
void AgeFromBirthDate(const QString &birthDate);
// An age as whole years, two blanks and the months beyond them with one decimal ("12y  3.5m"),
// or "n/a" when the whole years are 0.
QString AgeText(int years, float months);
void ClassAverageAge(int16_t markSet);
void IsLeapYear(int year);
void ValidateBirthYear(const QString &year);
void ValidateBirthMonth(const QString &year, const QString &month);
void ValidateBirthDay(const QString &day);

} // namespace QZ07_98
