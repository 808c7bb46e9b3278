#pragma once
// Runtime helpers with the semantics of the platform the program was designed on.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <cstdint>
#include <functional>

namespace vb {

// Numeric value of the leading number of a text ("." decimal, blanks ignored, E exponent,
// &H hex); 0 when the text does not start with a number. Raises 6 for a hex value beyond the
// signed 64-bit range.
double Val(const QString &text);
// Largest whole number not above the value.
double Int(double value);
// The value with its fraction dropped.
double Fix(double value);
// Rounded half to even into 16 bits; raises 6 (overflow) outside -32768..32767.
int16_t CInt(double value);
// Rounded half to even into 32 bits; raises 6 outside the range.
int32_t CLng(double value);
// Checks a 16-bit result; raises 6 when it does not fit.
int16_t CheckedInt16(long long value);

// Formats a number with a pattern of "#", "0" and ".", rounding half away from zero as the
// platform does: "##0", "##0.0", "#0.0", "###.0", "####.00", "#0", "0.0". A float is first
// taken at its own seven significant digits, so 72.45f formats as 72.5 with "#0.0".
QString Format(double value, const QString &pattern);
QString Format(float value, const QString &pattern);
QString Format(int value, const QString &pattern);

// The platform's Str: a blank (or minus sign) before the general number text.
QString Str(double value);

// Text helpers.
QString Left(const QString &s, qsizetype n);
QString Right(const QString &s, qsizetype n);
QString Mid(const QString &s, qsizetype start1, qsizetype length = -1); // start is 1-based
qsizetype InStr(const QString &s, const QString &find);                  // 1-based, 0 not found
qsizetype InStr(qsizetype start1, const QString &s, const QString &find);
// Upper and lower case. A character the data files hold keeps its case when its other case is one
// they cannot hold (the micro sign, whose capital is Greek; the hooked f), so that no change of
// case turns a saved letter into "?".
QString UCase(const QString &s);
QString LCase(const QString &s);
// The one character in upper case, under the same rule.
QChar UpperChar(QChar c);
QString Trim(const QString &s);   // blanks only, as the platform's Trim
QString LTrim(const QString &s);
QString RTrim(const QString &s);
QString Space(qsizetype n);
QString String(qsizetype n, QChar c);
QString Chr(int code);            // Windows-1252 code
int Asc(const QString &s);        // Windows-1252 code of the first character; raises 5 when empty

// The one clock of the program. Tests fix it.
QDateTime Now();
QDate Today();
QTime TimeNow();
double Timer(); // seconds since midnight
void SetFixedNow(const QDateTime &when);
void SetClock(std::function<QDateTime()> clock);
void ResetClock();

// Pseudo-random numbers in [0, 1), with the platform's 24-bit generator.
float Rnd();
void Randomize();            // seeds from the clock
void Randomize(double seed); // repeatable seed

// Lets pending window events run.
void DoEvents();

// The platform's warning sound. Tests make it silent and count it.
void Beep();
void SetSilentBeep(bool silent);
int BeepCount();
void ResetBeepCount();

// Text made safe to stand in an HTML page, as element text or inside a quoted attribute:
// & < > " and ' become character references; everything else stays as it is.
QString HtmlEscape(const QString &text);

} // namespace vb
