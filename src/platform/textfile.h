#pragma once
// The line-oriented text files of the class folder and the configuration files.
//
// Three kinds of line are written: a bare text line, a bare number line (" 12 ", "-3 ") and a
// quoted item line ("text",12,"more"). Files are Windows-1252 with CR LF line ends and "." as
// the decimal point whatever the locale.
//
// Readers take a file item by item: an item ends at a comma or a line end, blanks around an
// unquoted item are ignored, a quoted item runs to its closing quote (commas inside belong to
// it) and loses its quotes. Whole lines can be read too. Reading past the end raises error 62.
#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <variant>

namespace vb {

// The general number text of a single: up to seven significant digits, no trailing zeros,
// "." as decimal point (12.5, 100, 0.5, -3).
QString NumberText(float value);
// The same for a double, with up to fifteen significant digits.
QString NumberText(double value);
QString NumberText(int value);
// A bare number line's text: one blank (or the minus sign) before, one blank after: " 12 ".
QString PrintNumberText(double value);

// The bytes with every line end written CR LF, whatever line ends a copy or an editor left
// (LF CR, CR CR LF, lone LFs or CRs, mixed): within a run of CRs and LFs each LF ends one line,
// and in a run without an LF each CR does.
QByteArray WithCrLfLineEnds(const QByteArray &bytes);
// The bytes (line ends CR LF) without their empty lines: lines of nothing but blanks, outside a
// quoted text. A writer that quotes every text and writes every number never writes one; a copy
// or an editor that doubled every line end, or a line emptied or added, leaves them.
QByteArray WithoutEmptyLines(const QByteArray &crLfBytes);

class TextReader {
public:
    // Reads an existing file (found without regard to case when the exact name is missing).
    // Raises 53 when there is no such file, 75 when it is not a regular file or cannot be read,
    // and 7 when it is larger than any file the program writes.
    explicit TextReader(const QString &path);
    static TextReader fromBytes(const QByteArray &bytes);
    // The same as the constructor, for a configuration or settings file whose line ends a copy or
    // an editor may have changed: its lines are read as WithCrLfLineEnds gives them, so that no
    // line end is taken for an empty item and no setting moves to the next one's place.
    static TextReader throughAnyLineEnds(const QString &path);

    bool atEnd() const { return m_pos >= m_data.size(); }
    qint64 position() const { return m_pos; }
    qint64 size() const { return m_data.size(); }
    // True when nothing but blanks and line ends is left: every item of the file was read. A
    // reader that stops while this is false has left part of the file unread.
    bool nothingLeft() const;

    // One item as text.
    QString readItem();
    // The same, for an item that must stand whole: a quoted item ends at its closing quotation
    // mark, and any character but a blank between that mark and the delimiter (a quotation mark
    // inside the text, or a stray one), or an opening mark that is never closed, raises 321, the
    // position staying where it was.
    QString readWholeItem();
    // One item read by its numeric value ("." decimal); an empty item is 0.
    double readNumber();
    // One item as a single; raises 6 when the value lies beyond the single's range.
    float readSingle()
    {
        float value;
        return readPlainSingle(value) ? value : readSingleItem();
    }
    // One item as a 16-bit integer (rounded half to even); raises 6 when out of range.
    int16_t readInt16();
    // One item as a 32-bit integer (rounded half to even); raises 6 when out of range.
    int32_t readLong();
    void skipItems(int count = 1);
    // One record's quoted item that must stand whole: it opens with a quotation mark, its
    // closing quotation mark is there, and only blanks follow it up to a comma (`endsLine`
    // false) or to a line end or the end of the file (`endsLine` true). A line end inside is
    // part of the text only when `lineBreaks`, and is then given as CR LF whichever line ends
    // the file has. Anything else means a quotation mark is missing or stray, which would merge
    // or shift every text after it: raises 321, and the position stays where it was.
    QString readQuotedItem(bool endsLine, bool lineBreaks);
    // True when what was read since `from` (a position) was one line: no line end inside, and
    // a line end, or the end of the file, at its end.
    bool oneLineSince(qsizetype from) const;
    // Moves past the next item when it is plainly empty: "" or nothing, directly followed by its
    // delimiter or the end of the file; true then. Any other item is left to be read.
    bool skipEmptyItem()
    {
        const char *const data = m_data.constData();
        const qsizetype n = m_data.size();
        qsizetype p = m_pos;
        if (p >= n)
            return false;
        if (data[p] == '"') {
            if (p + 1 >= n || data[p + 1] != '"')
                return false;
            p += 2;
        }
        const char *const next = pastDelimiter(data + p, data + n);
        if (!next)
            return false;
        m_pos = next - data;
        return true;
    }

    // Raises 321 (invalid file format) when the next item is empty outside quotation marks: only
    // blanks up to its delimiter or the end of the file (an empty or blank line, or nothing
    // between two commas). A writer that quotes every text and writes every number leaves no
    // such item where a value goes, so one there is a line it never wrote.
    void expectFilledItem() const;

    // The rest of the current line, without its line end.
    QString readLine();
    void skipLines(int count = 1);

private:
    TextReader() = default;
    void skipDelimiter();
    void nextItem(qsizetype &start, qsizetype &end, bool whole = false);
    QString readItemText(bool whole);
    // Past the delimiter at p: a comma or one line end (CR LF, CR or LF); p itself at the end of
    // the file; null when anything else stands there.
    static const char *pastDelimiter(const char *p, const char *end)
    {
        if (p == end)
            return p;
        if (*p == ',' || *p == '\n')
            return p + 1;
        if (*p == '\r')
            return p + 1 < end && p[1] == '\n' ? p + 2 : p + 1;
        return nullptr;
    }
    // Mark files hold hundreds of thousands of numbers: their usual form is read inline.
    bool readPlainSingle(float &value);
    float readSingleItem();
    QByteArray m_data; // the file's bytes, Windows-1252
    qsizetype m_pos = 0;
};

namespace text_numbers {
inline constexpr double PowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
inline constexpr double InverseTens[] = {1e0, 1e-1, 1e-2, 1e-3, 1e-4, 1e-5, 1e-6, 1e-7, 1e-8};
} // namespace text_numbers

// The usual number of a data file (" 45.5 ", "-1", "66.66666"): blanks, an optional sign, at most
// 15 digits with at most one point among them, blanks, then its delimiter or the end of the file.
// It is taken in one pass over its bytes, to the single of its exact decimal value rounded to a
// double, which is what the general reader gives; any other form is left to that reader.
inline bool TextReader::readPlainSingle(float &value)
{
    const char *const data = m_data.constData();
    const char *const end = data + m_data.size();
    const char *p = data + m_pos;
    while (p < end && (*p == ' ' || *p == '\t'))
        ++p;
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+'))
        negative = *p++ == '-';
    uint64_t mantissa = 0;
    const char *const first = p;
    while (p < end && unsigned(*p - '0') <= 9)
        mantissa = mantissa * 10 + unsigned(*p++ - '0');
    qsizetype digits = p - first;
    qsizetype decimals = 0;
    if (p < end && *p == '.') {
        const char *const point = ++p;
        while (p < end && unsigned(*p - '0') <= 9)
            mantissa = mantissa * 10 + unsigned(*p++ - '0');
        decimals = p - point;
        digits += decimals;
    }
    if (digits == 0 || digits > 15)
        return false;
    while (p < end && (*p == ' ' || *p == '\t'))
        ++p;
    p = pastDelimiter(p, end);
    if (!p)
        return false;
    // Below 2^53 the digits are an exact double, and one division by the power of ten rounds
    // as a full conversion does. Below 2^27 with at most 8 decimals, multiplying by the
    // power's rounded inverse gives the same single (checked for every such mantissa): the
    // two doubles may differ in their last place, never across a single's rounding point.
    double number;
    if (decimals == 0)
        number = double(mantissa);
    else if (mantissa < (uint64_t(1) << 27) && decimals <= 8)
        number = double(mantissa) * text_numbers::InverseTens[decimals];
    else
        number = double(mantissa) / text_numbers::PowersOfTen[decimals];
    value = static_cast<float>(negative ? -number : number);
    m_pos = p - data;
    return true;
}

// One item of a quoted line: a text (written in quotes) or a number (written bare).
class Item {
public:
    Item(const QString &text) : m_value(text) {}
    Item(const char *text) : m_value(QString::fromUtf8(text)) {}
    Item(int value) : m_value(NumberText(value)), m_number(true) {}
    Item(int16_t value) : m_value(NumberText(int(value))), m_number(true) {}
    Item(long value) : m_value(NumberText(double(value))), m_number(true) {}
    Item(long long value) : m_value(NumberText(double(value))), m_number(true) {}
    Item(float value) : m_value(NumberText(value)), m_number(true) {}
    Item(double value) : m_value(NumberText(value)), m_number(true) {}
    QString text() const { return m_number ? m_value : u'"' + m_value + u'"'; }

private:
    QString m_value;
    bool m_number = false;
};

class ReplacementFile;

class TextWriter {
public:
    enum Mode { Replace, Append };
    // Data files are Windows-1252; web pages and text handed to other programs may be UTF-8.
    enum Encoding { Windows1252, Utf8 };
    // Files that hold settings are readable by their owner only, from the moment they exist.
    enum Access { Shared, OwnerOnly };
    // Writes into a new file that replaces the old one on commit(). Raises 76 when the folder
    // does not exist and 75 when the name is a symbolic link or the file cannot be created.
    explicit TextWriter(const QString &path, Mode mode = Replace, Encoding encoding = Windows1252,
                        Access access = Shared);
    ~TextWriter();
    TextWriter(const TextWriter &) = delete;
    TextWriter &operator=(const TextWriter &) = delete;

    void writeLine(const QString &text = QString());       // bare text line
    void writeNumberLine(double value);                      // bare number line
    void writeItems(const QList<Item> &items);               // quoted item line
    void writeBlankItemLine() { writeItems({Item(QString())}); }
    void write(const QString &text);                         // text without a line end
    // The bytes written so far, and a way to put others in their place before commit().
    const QByteArray &contents() const { return m_buffer; }
    void setContents(const QByteArray &bytes) { m_buffer = bytes; }

    // Writes the file and puts it in place of the old one. Raises 61 (disk full or size limit),
    // 57 or 75 when any byte or the flush to the disk fails; the old file then stays whole.
    void commit();
    // Drops what was written; the old file stays as it was.
    void cancel();

private:
    std::unique_ptr<ReplacementFile> m_file;
    QByteArray m_buffer;
    QString m_path;
    Encoding m_encoding = Windows1252;
    bool m_done = false;
};

} // namespace vb
