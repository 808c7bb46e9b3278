#include "core/dates.h"

namespace QZ07_98 {

int16_t DateFormat = 5;
int16_t TwoDigitYear = 0;
QString DatePatterns[5];
QString YearPattern;
QString MonthNames[13];
QString WeekdayNames[8];
int16_t DaysInMonth[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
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

} // namespace QZ07_98
