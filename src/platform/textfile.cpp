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

TextReader::TextReader(const QString &path) : m_data(ReadWholeFile(ResolveExistingPath(path))) {}

TextReader TextReader::fromBytes(const QByteArray &bytes)
{
    TextReader r;
    r.m_data = bytes;
    return r;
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

// Finds the next item: [start, end) of its text, and moves past it and its delimiter.
void TextReader::nextItem(qsizetype &start, qsizetype &end)
{
    if (atEnd())
        Raise(errInputPastEnd);
    const char *d = m_data.constData();
    const qsizetype n = m_data.size();
    while (m_pos < n && IsBlankByte(d[m_pos]))
        ++m_pos;
    if (m_pos < n && d[m_pos] == '"') {
        start = ++m_pos;
        while (m_pos < n && d[m_pos] != '"')
            ++m_pos;
        end = m_pos;
        if (m_pos < n)
            ++m_pos; // closing quote
        // Anything up to the delimiter after a closing quote is dropped.
        while (m_pos < n && d[m_pos] != ',' && !IsLineEndByte(d[m_pos]))
            ++m_pos;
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

QString TextReader::readItem()
{
    qsizetype start = 0, end = 0;
    nextItem(start, end);
    // Empty items (most remarks) need no decoding: the same empty, not null, text.
    if (start == end)
        return QStringLiteral("");
    return DecodeCp1252(QByteArray::fromRawData(m_data.constData() + start, end - start));
}

double TextReader::readNumber()
{
    // A plain number (" 12 ", "-3.5") is converted where it stands, without forming the item's
    // text: mark files hold hundreds of thousands of them. Anything else (quotes, exponents,
    // "&H", blanks inside, stray characters) takes the general way through Val, which gives the
    // same value for the plain forms.
    static constexpr double PowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const char *d = m_data.constData();
    const qsizetype n = m_data.size();
    qsizetype p = m_pos;
    while (p < n && IsBlankByte(d[p]))
        ++p;
    bool negative = false;
    if (p < n && (d[p] == '+' || d[p] == '-'))
        negative = d[p++] == '-';
    const qsizetype first = p;
    // The digits as a whole number while it stays exact: at most 19 digits fit 64 bits.
    uint64_t mantissa = 0;
    int digits = 0;
    auto readDigits = [&] {
        for (; p < n && unsigned(d[p] - '0') <= 9; ++p, ++digits) {
            if (digits < 19)
                mantissa = mantissa * 10 + uint64_t(d[p] - '0');
        }
    };
    readDigits();
    const bool dot = p < n && d[p] == '.';
    int decimals = 0; // digits after the point
    if (dot) {
        ++p;
        const int before = digits;
        readDigits();
        decimals = digits - before;
    }
    const qsizetype length = p - first;
    const bool anyDigit = digits > 0;
    while (p < n && IsBlankByte(d[p]))
        ++p;
    const bool delimited = p >= n || d[p] == ',' || IsLineEndByte(d[p]);
    if (atEnd() || !anyDigit || !delimited)
        return Val(readItem());
    double value = 0;
    if (digits <= 19 && mantissa <= (uint64_t(1) << 53) && decimals <= 22) {
        // Both parts are exact doubles, so one division rounds exactly as a full conversion.
        value = double(mantissa) / PowersOfTen[decimals];
    } else {
        const auto read = std::from_chars(d + first, d + first + length, value);
        if (read.ec != std::errc() || read.ptr != d + first + length)
            return Val(readItem());
    }
    m_pos = p;
    skipDelimiter();
    return negative ? -value : value;
}

float TextReader::readSingle()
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
