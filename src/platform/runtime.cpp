/*
 * Reimplements conversion, text, clock, random-number and sound helpers with the original
 * platform's rules, on top of Qt. Numbers are parsed by scanning the text by hand. They are
 * formatted by rounding their decimal text digit by digit. Errors are reported through Raise with
 * the platform's error codes, not by return value. Now, Today, TimeNow, Timer and Randomize() all
 * read one replaceable clock, and Rnd and Randomize share a single 24-bit seed, so tests that fix
 * the clock and reset the seed see repeatable results.
 */
#include "platform/runtime.h"
#include "platform/platform_state.h"

#include "platform/cp1252.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <QApplication>
#include <QCoreApplication>
#include <cmath>
#include <cstring>
#include <limits>

namespace vb {

double Val(const QString &text)
{
    // Every space, tab and line break is removed first, even inside the number, so "1 2.5" reads
    // as 12.5.
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
            s += c;
    if (s.size() >= 2 && s[0] == u'&' && (s[1] == u'H' || s[1] == u'h')) {
        // Up to sixteen digits are taken; a value beyond the signed 64-bit range is an overflow.
        qsizetype i = 2;
        uint64_t v = 0;
        // The i < 18 bound stops after the sixteenth digit, and the first character that is not a
        // hex digit ends the number.
        while (i < s.size() && isxdigit(s[i].toLatin1()) && i < 18) {
            // Checked before multiplying, so v * 16 never passes the signed 64-bit maximum; a
            // further digit is refused once v exceeds that maximum divided by 16.
            if (v > uint64_t(std::numeric_limits<int64_t>::max()) >> 4)
                Raise(errOverflow);
            v = v * 16 + uint64_t(QString(s[i++]).toInt(nullptr, 16));
        }
        return double(v);
    }
    qsizetype i = 0;
    const qsizetype n = s.size();
    QString num;
    if (i < n && (s[i] == u'+' || s[i] == u'-'))
        num += s[i++];
    bool digits = false;
    // The unicode() < 128 test keeps out digits of other scripts, which isDigit alone would
    // accept.
    while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
        num += s[i++];
        digits = true;
    }
    if (i < n && s[i] == u'.') {
        num += s[i++];
        while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
            num += s[i++];
            digits = true;
        }
    }
    // A lone sign or point, as in "-" or ".", has no digits and yields 0.
    if (!digits)
        return 0;
    // D is taken as an exponent letter too and rewritten as e; an exponent with no digits, as in
    // "3E", is dropped and the value is 3.
    if (i < n && (s[i] == u'E' || s[i] == u'e' || s[i] == u'D' || s[i] == u'd')) {
        QString exp = QStringLiteral("e");
        qsizetype j = i + 1;
        if (j < n && (s[j] == u'+' || s[j] == u'-'))
            exp += s[j++];
        bool expDigits = false;
        while (j < n && s[j].isDigit() && s[j].unicode() < 128) {
            exp += s[j++];
            expDigits = true;
        }
        if (expDigits)
            num += exp;
    }
    bool ok = false;
    const double v = num.toDouble(&ok); // QString::toDouble is locale-independent
    return ok ? v : 0;
}

double Int(double value) { return std::floor(value); }
double Fix(double value) { return std::trunc(value); }

int16_t CheckedInt16(long long value)
{
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        Raise(errOverflow);
    return static_cast<int16_t>(value);
}

int16_t CInt(double value)
{
    // The bounds follow round-half-to-even: -32768.5 rounds to -32768 and is accepted, while
    // 32767.5 would round to 32768 and is refused. nearbyint uses the current rounding mode, by
    // default to even, so 2.5 gives 2 and 3.5 gives 4.
    if (std::isnan(value) || value < -32768.5 || value >= 32767.5)
        Raise(errOverflow);
    return CheckedInt16(static_cast<long long>(std::nearbyint(value)));
}

int32_t CLng(double value)
{
    // The same rule at 32 bits: 2147483647.5 would round to 2147483648, one past the top.
    if (std::isnan(value) || value < -2147483648.5 || value >= 2147483647.5)
        Raise(errOverflow);
    return static_cast<int32_t>(std::nearbyint(value));
}

namespace {

// Rounds the decimal text of a non-negative number to `decimals` places, half away from zero,
// working on the digits so that binary representation does not move a half.
QString RoundDecimalText(const QString &digitsText, int decimals)
{
    // digitsText is plain "123.456" (no exponent, no sign).
    QString intPart = digitsText.section(u'.', 0, 0);
    QString frac = digitsText.contains(u'.') ? digitsText.section(u'.', 1) : QString();
    if (intPart.isEmpty())
        intPart = QStringLiteral("0");
    // Padding to one digit past the kept ones makes frac[decimals] always exist; only that digit
    // decides, so "2.349" at one place keeps 2.3.
    while (frac.size() < decimals + 1)
        frac += u'0';
    const bool roundUp = frac[decimals] >= u'5';
    QString kept = intPart + frac.left(decimals);
    // The carry runs left through nines and past the point, since kept holds no point: "9.95" at
    // one place becomes "99", then "00", then "100", which the split below turns into "10.0".
    if (roundUp) {
        qsizetype i = kept.size() - 1;
        while (i >= 0) {
            if (kept[i] == u'9') {
                kept[i] = u'0';
                --i;
            } else {
                kept[i] = QChar(kept[i].unicode() + 1);
                break;
            }
        }
        if (i < 0)
            kept.prepend(u'1');
    }
    const qsizetype intLen = kept.size() - decimals;
    QString result = kept.left(intLen);
    if (decimals > 0)
        result += u'.' + kept.mid(intLen);
    return result;
}

QString PlainDecimal(double value, int significant)
{
    // Seven (or fifteen) significant digits, written without exponent.
    if (value == 0)
        return QStringLiteral("0");
    // For 72.45f read as a double (72.4499969...), magnitude is 1 and seven digits give five
    // decimals, so the text is "72.45000", which then rounds to 72.5 at one place. The cap of 30
    // bounds the places for very small values.
    const int magnitude = int(std::floor(std::log10(std::fabs(value))));
    const int decimals = std::max(0, significant - 1 - magnitude);
    return QString::number(value, 'f', std::min(decimals, 30));
}

QString FormatDigits(const QString &absText, const QString &pattern)
{
    // Split the pattern into a literal prefix, the number part and a literal suffix.
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'#' || c == u'0' || c == u'.' || c == u',') {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    // A pattern without any placeholder is returned unchanged, whatever the value.
    if (first < 0)
        return pattern;
    const QString prefix = pattern.left(first);
    const QString suffix = pattern.mid(last + 1);
    QString number = pattern.mid(first, last - first + 1);
    // A comma anywhere in the number part turns on grouping; commas hold no digit place of their
    // own.
    const bool thousands = number.contains(u',');
    number.remove(u',');
    const QString intPat = number.section(u'.', 0, 0);
    const QString fracPat = number.contains(u'.') ? number.section(u'.', 1) : QString();
    const int decimals = int(fracPat.size());

    const QString rounded = RoundDecimalText(absText, decimals);
    QString intDigits = rounded.section(u'.', 0, 0);
    QString fracDigits = decimals > 0 ? rounded.section(u'.', 1) : QString();

    // Integer part: strip leading zeros, then pad to the number of "0" placeholders.
    while (intDigits.size() > 1 && intDigits[0] == u'0')
        intDigits.remove(0, 1);
    const int minInt = int(intPat.count(u'0'));
    // With no "0" before the point, a zero whole part vanishes, so 0.5 under "#.00" gives ".50".
    if (intDigits == QStringLiteral("0") && minInt == 0)
        intDigits.clear();
    while (intDigits.size() < minInt)
        intDigits.prepend(u'0');
    if (thousands) {
        // Commas go in from the right every three digits: "1234567" becomes "1,234,567".
        for (qsizetype i = intDigits.size() - 3; i > 0; i -= 3)
            intDigits.insert(i, u',');
    }
    // Fraction: trailing "#" placeholders drop trailing zeros.
    int minFrac = decimals;
    // Trailing # places may drop their zeros, but the 0 places before them may not: 2.5 under
    // "#0.0#" rounds to "2.50" and prints "2.5".
    while (minFrac > 0 && fracPat[minFrac - 1] == u'#')
        --minFrac;
    while (fracDigits.size() > minFrac && fracDigits.back() == u'0')
        fracDigits.chop(1);

    QString out = intDigits;
    // The point is written whenever the pattern has one, even when no fraction digits are left.
    if (number.contains(u'.'))
        out += u'.' + fracDigits;
    return prefix + out + suffix;
}

bool AllZeroDigits(const QString &s)
{
    for (QChar c : s)
        if (c.isDigit() && c != u'0')
            return false;
    return true;
}

QString FormatValue(double value, int significant, const QString &pattern)
{
    // Infinity and NaN give an empty text.
    if (std::isnan(value) || std::isinf(value))
        return QString();
    const QString body = FormatDigits(PlainDecimal(std::fabs(value), significant), pattern);
    // A value that rounds to zero shows no minus sign: -0.04 under "0.0" prints "0.0".
    if (value < 0 && !AllZeroDigits(body))
        return u'-' + body;
    return body;
}

} // namespace

QString Format(double value, const QString &pattern) { return FormatValue(value, 15, pattern); }
QString Format(float value, const QString &pattern) { return FormatValue(double(value), 7, pattern); }
// An int uses fifteen significant digits, so every 32-bit value is written in full.
QString Format(int value, const QString &pattern) { return FormatValue(double(value), 15, pattern); }

QString Str(double value)
{
    return (value < 0 ? QString() : QStringLiteral(" ")) + NumberText(value);
}

// A negative count is treated as zero.
QString Left(const QString &s, qsizetype n) { return s.left(std::max<qsizetype>(0, n)); }
QString Right(const QString &s, qsizetype n) { return s.right(std::max<qsizetype>(0, n)); }

QString Mid(const QString &s, qsizetype start1, qsizetype length)
{
    if (start1 < 1)
        Raise(errInvalidCall);
    // A negative length takes the rest of the text.
    return s.mid(start1 - 1, length < 0 ? -1 : length);
}

qsizetype InStr(const QString &s, const QString &find) { return InStr(1, s, find); }

qsizetype InStr(qsizetype start1, const QString &s, const QString &find)
{
    if (start1 < 1)
        Raise(errInvalidCall);
    // A start one past the end is still searched, where only an empty find can match.
    if (start1 > s.size() + 1)
        return 0;
    const qsizetype at = s.indexOf(find, start1 - 1);
    // Qt's 0-based index is turned 1-based, so finding "c" in "abc" gives 3.
    return at < 0 ? 0 : at + 1;
}

namespace {

// The case change of the text, each character the data files hold that would turn into one they
// cannot hold kept as it is.
QString ChangeCaseKeepingCp1252(const QString &s, bool upper)
{
    const QString changed = upper ? s.toUpper() : s.toLower();
    // When the whole changed text can be held, it is taken as it is; otherwise each character is
    // decided on its own.
    if (FirstNotInCp1252(changed) < 0)
        return changed;
    QString out;
    out.reserve(s.size());
    for (qsizetype p = 0; p < s.size();) {
        // CharacterAt may return more than one code unit, so p advances by its size.
        const QString c = CharacterAt(s, p);
        p += c.size();
        const QString other = upper ? c.toUpper() : c.toLower();
        // The original is kept only when it could be held and its changed form could not; a
        // character that could not be held either way still changes case.
        out += FirstNotInCp1252(c) < 0 && FirstNotInCp1252(other) >= 0 ? c : other;
    }
    return out;
}

} // namespace

QString UCase(const QString &s) { return ChangeCaseKeepingCp1252(s, true); }
QString LCase(const QString &s) { return ChangeCaseKeepingCp1252(s, false); }

QChar UpperChar(QChar c)
{
    const QChar upper = c.toUpper();
    return InCp1252(c.unicode()) && !InCp1252(upper.unicode()) ? c : upper;
}

QString LTrim(const QString &s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ')
        ++i;
    return s.mid(i);
}

QString RTrim(const QString &s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ')
        --n;
    return s.left(n);
}

QString Trim(const QString &s) { return LTrim(RTrim(s)); }
QString Space(qsizetype n) { return QString(std::max<qsizetype>(0, n), u' '); }
QString String(qsizetype n, QChar c) { return QString(std::max<qsizetype>(0, n), c); }

QString Chr(int code)
{
    if (code < 0 || code > 255)
        Raise(errInvalidCall);
    return DecodeCp1252(QByteArray(1, char(code)));
}

int Asc(const QString &s)
{
    if (s.isEmpty())
        Raise(errInvalidCall);
    // Only the first code unit is encoded.
    return static_cast<unsigned char>(EncodeCp1252(s.left(1))[0]);
}

// ---------------------------------------------------------------- clock

namespace {
std::function<QDateTime()> &ClockSource()
{
    // An empty function means the system clock.
    static std::function<QDateTime()> clock;
    return clock;
}
} // namespace

QDateTime Now()
{
    const auto &clock = ClockSource();
    return clock ? clock() : QDateTime::currentDateTime();
}

QDate Today() { return Now().date(); }
QTime TimeNow() { return Now().time(); }

double Timer()
{
    // Read through Now, so a fixed clock fixes Timer as well; the milliseconds give the fraction.
    const QTime t = TimeNow();
    return t.msecsSinceStartOfDay() / 1000.0;
}

void SetFixedNow(const QDateTime &when)
{
    // The moment is captured by value, so later changes to the caller's object do not move the
    // clock.
    ClockSource() = [when] { return when; };
}

void SetClock(std::function<QDateTime()> clock) { ClockSource() = std::move(clock); }
void ResetClock() { ClockSource() = nullptr; }

// ---------------------------------------------------------------- random numbers

namespace {
constexpr uint32_t RndStart = 0x50000;
uint32_t g_rndSeed = RndStart;
} // namespace

float Rnd()
{
    // A linear congruential step kept to 24 bits. Dividing by 2^24 gives at most
    // 16777215/16777216, which is exact in a float, so the result stays below 1.
    g_rndSeed = (g_rndSeed * 1140671485u + 12820163u) & 0xFFFFFFu;
    return float(g_rndSeed) / float(0x1000000);
}

void Randomize(double seed)
{
    // The same seed always starts the same sequence.
    float f = float(seed);
    uint32_t bits;
    // The seed is narrowed to float and its bits are mixed, so seeds that are equal as floats
    // start the same sequence.
    std::memcpy(&bits, &f, sizeof bits);
    bits ^= bits >> 16;
    // Masked to 24 bits, like every seed Rnd produces.
    g_rndSeed = (0x50000u ^ (bits << 8) ^ bits) & 0xFFFFFFu;
}

// Seeds from the seconds since midnight, so runs made at different moments start differently
// unless the clock is fixed.
void Randomize() { Randomize(Timer()); }

void ResetRandomSequence() { g_rndSeed = RndStart; }

void DoEvents()
{
    // Without an application object there is no event loop to run.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

namespace {
bool g_silentBeep = false;
int g_beepCount = 0;
} // namespace

void Beep()
{
    // Counted before the checks, so a silenced beep, or one made without a GUI application, still
    // counts.
    ++g_beepCount;
    // Only a QApplication can sound; a console QCoreApplication is skipped.
    if (!g_silentBeep && qobject_cast<QApplication *>(QCoreApplication::instance()))
        QApplication::beep();
}

void SetSilentBeep(bool silent) { g_silentBeep = silent; }
int BeepCount() { return g_beepCount; }
void ResetBeepCount() { g_beepCount = 0; }

QString HtmlEscape(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // Each input character is looked at once, so an existing reference such as "&lt;" is escaped
    // again to "&amp;lt;".
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&': out += QLatin1String("&amp;"); break;
        case u'<': out += QLatin1String("&lt;"); break;
        case u'>': out += QLatin1String("&gt;"); break;
        case u'"': out += QLatin1String("&quot;"); break;
        case u'\'': out += QLatin1String("&#39;"); break;
        default: out += c;
        }
    }
    return out;
}

} // namespace vb
