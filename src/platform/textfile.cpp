#include "platform/textfile.h"

#include "platform/cp1252.h"
#include "platform/disk_files.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/vberror.h"

#include <QFileInfo>
#include <charconv>
#include <cmath>
#include <limits>

namespace vb {
namespace {

QString GeneralNumber(double value, int digits)
{
    if (value == 0 || std::isnan(value))
        return QStringLiteral("0");
    QString s = QString::number(value, 'g', digits);
    const qsizetype e = s.indexOf(u'e');
    if (e >= 0) {
        // 1e+07 -> 1E+07, 1e-05 -> 1E-05, as the platform writes exponents.
        QString mant = s.left(e);
        QString exp = s.mid(e + 1);
        const QChar sign = exp[0];
        exp = exp.mid(1);
        while (exp.size() < 2)
            exp.prepend(u'0');
        s = mant + u'E' + sign + exp;
    }
    return s;
}


} // namespace

QString NumberText(float value) { return GeneralNumber(double(value), 7); }
QString NumberText(double value) { return GeneralNumber(value, 15); }
QString NumberText(int value) { return QString::number(value); }

QString PrintNumberText(double value)
{
    const QString n = NumberText(value);
    return (value < 0 ? QString() : QStringLiteral(" ")) + n + u' ';
}

// ---------------------------------------------------------------- reader
//
// The file is kept as its bytes: the delimiters are ASCII, so items are found on the bytes and
// only the texts that are asked for are decoded. Numbers are converted where they stand.

namespace {
inline bool IsBlankByte(char c) { return c == ' ' || c == '\t'; }
inline bool IsLineEndByte(char c) { return c == '\r' || c == '\n'; }
} // namespace

QByteArray WithCrLfLineEnds(const QByteArray &bytes)
{
    QByteArray out;
    out.reserve(bytes.size() + bytes.size() / 16);
    for (qsizetype i = 0; i < bytes.size();) {
        const char c = bytes[i];
        if (!IsLineEndByte(c)) {
            out += c;
            ++i;
            continue;
        }
        qsizetype crs = 0, lfs = 0;
        for (; i < bytes.size() && IsLineEndByte(bytes[i]); ++i)
            (bytes[i] == '\n' ? lfs : crs) += 1;
        for (qsizetype n = lfs > 0 ? lfs : crs; n > 0; --n)
            out += "\r\n";
    }
    return out;
}

QByteArray WithoutEmptyLines(const QByteArray &crLfBytes)
{
    QByteArray out;
    out.reserve(crLfBytes.size());
    bool quoted = false; // a quoted text runs on from an earlier line
    for (qsizetype start = 0; start < crLfBytes.size();) {
        const qsizetype lf = crLfBytes.indexOf('\n', start);
        const qsizetype end = lf < 0 ? crLfBytes.size() : lf + 1;
        const QByteArray line = crLfBytes.mid(start, end - start);
        if (quoted || !line.trimmed().isEmpty())
            out += line;
        quoted = (int(quoted) + line.count('"')) % 2 == 1;
        start = end;
    }
    return out;
}

void TextReader::expectFilledItem() const
{
    const char *const data = m_data.constData();
    const char *const end = data + m_data.size();
    const char *p = data + m_pos;
    while (p < end && (*p == ' ' || *p == '\t'))
        ++p;
    if (p == end || *p == ',' || *p == '\r' || *p == '\n')
        Raise(errInvalidFileFormat);
}

TextReader::TextReader(const QString &path) : m_data(ReadWholeFile(ResolveExistingPath(path))) {}

TextReader TextReader::fromBytes(const QByteArray &bytes)
{
    TextReader r;
    r.m_data = bytes;
    return r;
}

TextReader TextReader::throughAnyLineEnds(const QString &path)
{
    return fromBytes(WithCrLfLineEnds(ReadWholeFile(ResolveExistingPath(path))));
}

bool TextReader::nothingLeft() const
{
    for (qsizetype i = m_pos; i < m_data.size(); ++i)
        if (!IsBlankByte(m_data[i]) && !IsLineEndByte(m_data[i]))
            return false;
    return true;
}

// Inline: it follows every item and number read.
inline void TextReader::skipDelimiter()
{
    // A comma, or one line end (CR LF, CR or LF).
    const char *d = m_data.constData();
    const qsizetype n = m_data.size();
    if (m_pos < n) {
        if (d[m_pos] == ',') {
            ++m_pos;
        } else if (d[m_pos] == '\r') {
            ++m_pos;
            if (m_pos < n && d[m_pos] == '\n')
                ++m_pos;
        } else if (d[m_pos] == '\n') {
            ++m_pos;
        }
    }
}

// Finds the next item: [start, end) of its text, and moves past it and its delimiter. With
// `whole`, a quoted item followed by anything but blanks before its delimiter, or whose closing
// quotation mark never comes, raises 321 and leaves the position where it was.
void TextReader::nextItem(qsizetype &start, qsizetype &end, bool whole)
{
    if (atEnd())
        Raise(errInputPastEnd);
    const char *d = m_data.constData();
    const qsizetype n = m_data.size();
    const qsizetype from = m_pos;
    while (m_pos < n && IsBlankByte(d[m_pos]))
        ++m_pos;
    if (m_pos < n && d[m_pos] == '"') {
        start = ++m_pos;
        while (m_pos < n && d[m_pos] != '"')
            ++m_pos;
        end = m_pos;
        // An item that must stand whole cannot run to the end of the file without its closing
        // quotation mark: taken so, it would hold whatever followed its opening mark.
        if (whole && m_pos >= n) {
            m_pos = from;
            Raise(errInvalidFileFormat);
        }
        if (m_pos < n)
            ++m_pos; // closing quote
        // Anything up to the delimiter after a closing quote is dropped, unless the item must
        // stand whole.
        while (m_pos < n && d[m_pos] != ',' && !IsLineEndByte(d[m_pos])) {
            if (whole && !IsBlankByte(d[m_pos])) {
                m_pos = from;
                Raise(errInvalidFileFormat);
            }
            ++m_pos;
        }
    } else {
        start = m_pos;
        while (m_pos < n && d[m_pos] != ',' && !IsLineEndByte(d[m_pos]))
            ++m_pos;
        end = m_pos;
        while (end > start && IsBlankByte(d[end - 1]))
            --end;
    }
    skipDelimiter();
}

QString TextReader::readItem() { return readItemText(false); }

QString TextReader::readWholeItem() { return readItemText(true); }

QString TextReader::readItemText(bool whole)
{
    qsizetype start = 0, end = 0;
    nextItem(start, end, whole);
    // Empty items (most remarks) need no decoding: the same empty, not null, text.
    if (start == end)
        return QStringLiteral("");
    return DecodeCp1252(QByteArray::fromRawData(m_data.constData() + start, end - start));
}

QString TextReader::readQuotedItem(bool endsLine, bool lineBreaks)
{
    if (atEnd())
        Raise(errInputPastEnd);
    const char *d = m_data.constData();
    const qsizetype n = m_data.size();
    qsizetype p = m_pos;
    while (p < n && IsBlankByte(d[p]))
        ++p;
    if (p >= n || d[p] != '"')
        Raise(errInvalidFileFormat);
    const qsizetype start = ++p;
    bool broken = false;
    while (p < n && d[p] != '"') {
        broken = broken || IsLineEndByte(d[p]);
        ++p;
    }
    if (p >= n || (broken && !lineBreaks))
        Raise(errInvalidFileFormat);
    const qsizetype end = p++;
    while (p < n && IsBlankByte(d[p]))
        ++p;
    const bool delimited = endsLine ? p >= n || IsLineEndByte(d[p]) : p < n && d[p] == ',';
    if (!delimited)
        Raise(errInvalidFileFormat);
    m_pos = p;
    skipDelimiter();
    if (start == end)
        return QStringLiteral("");
    QString text = DecodeCp1252(QByteArray::fromRawData(d + start, end - start));
    if (broken) {
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
        text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    }
    return text;
}

bool TextReader::oneLineSince(qsizetype from) const
{
    const char *d = m_data.constData();
    qsizetype end = m_pos;
    if (end > from && d[end - 1] == '\n')
        --end;
    if (end > from && d[end - 1] == '\r')
        --end;
    if (end == m_pos && !atEnd())
        return false;
    for (qsizetype i = from; i < end; ++i)
        if (IsLineEndByte(d[i]))
            return false;
    return true;
}

namespace {

constexpr double PowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A number as it stands in the bytes from `at`: blanks, a sign, digits with at most one point
// among them, blanks, and then whether the delimiter (or the end) follows.
struct PlainNumber {
    bool negative = false;
    uint64_t mantissa = 0; // the digits as a whole number, exact up to 19 digits
    int digits = 0;        // all digits, before and after the point
    int decimals = 0;      // digits after the point
    qsizetype first = 0;   // the digits and the point: [first, last)
    qsizetype last = 0;
    qsizetype next = 0;    // where the delimiter stands
    bool delimited = false;
};

inline PlainNumber ScanNumber(const char *d, qsizetype n, qsizetype p)
{
    PlainNumber number;
    while (p < n && IsBlankByte(d[p]))
        ++p;
    if (p < n && (d[p] == '+' || d[p] == '-'))
        number.negative = d[p++] == '-';
    number.first = p;
    while (p < n && unsigned(d[p] - '0') <= 9)
        number.mantissa = number.mantissa * 10 + uint64_t(d[p++] - '0');
    if (p < n && d[p] == '.') {
        const qsizetype point = ++p;
        while (p < n && unsigned(d[p] - '0') <= 9)
            number.mantissa = number.mantissa * 10 + uint64_t(d[p++] - '0');
        number.decimals = int(p - point);
        number.digits = int(p - number.first - 1);
    } else {
        number.digits = int(p - number.first);
    }
    number.last = p;
    while (p < n && IsBlankByte(d[p]))
        ++p;
    number.next = p;
    number.delimited = p >= n || d[p] == ',' || IsLineEndByte(d[p]);
    return number;
}

} // namespace

double TextReader::readNumber()
{
    // A plain number (" 12 ", "-3.5") is converted where it stands, without forming the item's
    // text: mark files hold hundreds of thousands of them. Anything else (quotes, exponents,
    // "&H", blanks inside, stray characters) takes the general way through Val, which gives the
    // same value for the plain forms.
    const char *d = m_data.constData();
    const PlainNumber number = ScanNumber(d, m_data.size(), m_pos);
    if (atEnd() || number.digits == 0 || !number.delimited)
        return Val(readItem());
    double value = 0;
    if (number.digits <= 19 && number.mantissa <= (uint64_t(1) << 53) && number.decimals <= 22) {
        // Both parts are exact doubles, so one division rounds exactly as a full conversion.
        value = double(number.mantissa) / PowersOfTen[number.decimals];
    } else {
        const auto read = std::from_chars(d + number.first, d + number.last, value);
        if (read.ec != std::errc() || read.ptr != d + number.last)
            return Val(readItem());
    }
    m_pos = number.next;
    skipDelimiter();
    return number.negative ? -value : value;
}

float TextReader::readSingleItem()
{
    const double v = readNumber();
    if (!std::isfinite(v) || std::fabs(v) > double(std::numeric_limits<float>::max()))
        Raise(errOverflow);
    return static_cast<float>(v);
}

int16_t TextReader::readInt16() { return CInt(readNumber()); }

int32_t TextReader::readLong() { return CLng(readNumber()); }

void TextReader::skipItems(int count)
{
    qsizetype start = 0, end = 0;
    for (int i = 0; i < count; ++i)
        nextItem(start, end);
}

QString TextReader::readLine()
{
    if (atEnd())
        Raise(errInputPastEnd);
    const char *d = m_data.constData();
    const qsizetype n = m_data.size();
    const qsizetype start = m_pos;
    while (m_pos < n && !IsLineEndByte(d[m_pos]))
        ++m_pos;
    const qsizetype end = m_pos;
    if (m_pos < n && d[m_pos] == '\r')
        ++m_pos;
    if (m_pos < n && d[m_pos] == '\n')
        ++m_pos;
    return DecodeCp1252(QByteArray::fromRawData(d + start, end - start));
}

void TextReader::skipLines(int count)
{
    for (int i = 0; i < count; ++i)
        readLine();
}

// ---------------------------------------------------------------- writer

TextWriter::TextWriter(const QString &path, Mode mode, Encoding encoding, Access access)
    : m_path(path), m_encoding(encoding)
{
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
        Raise(errPathNotFound);
    if (mode == Append) {
        const QString old = ResolveExistingPath(path);
        if (QFileInfo::exists(old))
            m_buffer = ReadWholeFile(old);
    }
    m_file = std::make_unique<ReplacementFile>(
        path, access == OwnerOnly ? ReplacementFile::OwnerOnly : ReplacementFile::Shared);
}

TextWriter::~TextWriter() = default;

void TextWriter::write(const QString &text)
{
    m_buffer += m_encoding == Utf8 ? text.toUtf8() : EncodeCp1252(text);
}

void TextWriter::writeLine(const QString &text)
{
    write(text);
    m_buffer += "\r\n";
}

void TextWriter::writeNumberLine(double value) { writeLine(PrintNumberText(value)); }

void TextWriter::writeItems(const QList<Item> &items)
{
    QString line;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i)
            line += u',';
        line += items[i].text();
    }
    writeLine(line);
}

void TextWriter::commit()
{
    if (m_done)
        return;
    m_done = true;
    m_file->write(m_buffer);
    m_file->commit();
}

void TextWriter::cancel()
{
    m_done = true;
    m_file->cancel();
}

} // namespace vb
