#include "platform/textfile.h"

#include "platform/cp1252.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/vberror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool IsLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }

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

TextReader::TextReader(const QString &path)
{
    const QString found = ResolveExistingPath(path);
    QFileInfo info(found);
    if (!info.exists() || info.isDir())
        Raise(errFileNotFound);
    QFile f(found);
    if (!f.open(QIODevice::ReadOnly))
        Raise(errPathFileAccess);
    m_data = DecodeCp1252(f.readAll());
}

TextReader TextReader::fromBytes(const QByteArray &bytes)
{
    TextReader r;
    r.m_data = DecodeCp1252(bytes);
    return r;
}

QString TextReader::readItem()
{
    if (atEnd())
        Raise(errInputPastEnd);
    const qsizetype n = m_data.size();
    while (m_pos < n && IsBlank(m_data[m_pos]))
        ++m_pos;
    QString item;
    if (m_pos < n && m_data[m_pos] == u'"') {
        const qsizetype start = ++m_pos;
        while (m_pos < n && m_data[m_pos] != u'"')
            ++m_pos;
        item = m_data.mid(start, m_pos - start);
        if (m_pos < n)
            ++m_pos; // closing quote
        // Anything up to the delimiter after a closing quote is dropped.
        while (m_pos < n && m_data[m_pos] != u',' && !IsLineEnd(m_data[m_pos]))
            ++m_pos;
    } else {
        const qsizetype start = m_pos;
        while (m_pos < n && m_data[m_pos] != u',' && !IsLineEnd(m_data[m_pos]))
            ++m_pos;
        item = m_data.mid(start, m_pos - start);
        while (!item.isEmpty() && IsBlank(item.back()))
            item.chop(1);
    }
    // Consume the delimiter: a comma, or one line end (CR LF, CR or LF).
    if (m_pos < n) {
        if (m_data[m_pos] == u',') {
            ++m_pos;
        } else if (m_data[m_pos] == u'\r') {
            ++m_pos;
            if (m_pos < n && m_data[m_pos] == u'\n')
                ++m_pos;
        } else if (m_data[m_pos] == u'\n') {
            ++m_pos;
        }
    }
    return item;
}

double TextReader::readNumber() { return Val(readItem()); }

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
    for (int i = 0; i < count; ++i)
        readItem();
}

QString TextReader::readLine()
{
    if (atEnd())
        Raise(errInputPastEnd);
    const qsizetype n = m_data.size();
    const qsizetype start = m_pos;
    while (m_pos < n && !IsLineEnd(m_data[m_pos]))
        ++m_pos;
    QString line = m_data.mid(start, m_pos - start);
    if (m_pos < n && m_data[m_pos] == u'\r')
        ++m_pos;
    if (m_pos < n && m_data[m_pos] == u'\n')
        ++m_pos;
    return line;
}

void TextReader::skipLines(int count)
{
    for (int i = 0; i < count; ++i)
        readLine();
}

// ---------------------------------------------------------------- writer

TextWriter::TextWriter(const QString &path, Mode mode) : m_path(path)
{
    QFileInfo info(path);
    if (!QFileInfo(info.absolutePath()).isDir())
        Raise(errPathNotFound);
    if (mode == Append) {
        QFile old(ResolveExistingPath(path));
        if (old.exists()) {
            if (!old.open(QIODevice::ReadOnly))
                Raise(errPathFileAccess);
            m_buffer = old.readAll();
        }
    }
    m_file = std::make_unique<QSaveFile>(path);
    if (!m_file->open(QIODevice::WriteOnly))
        Raise(errPathFileAccess);
}

TextWriter::~TextWriter()
{
    if (!m_done && m_file)
        m_file->cancelWriting();
}

void TextWriter::write(const QString &text) { m_buffer += EncodeCp1252(text); }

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
    if (m_file->write(m_buffer) != m_buffer.size()) {
        m_file->cancelWriting();
        Raise(errDiskFull);
    }
    if (!m_file->commit())
        Raise(errPathFileAccess);
}

void TextWriter::cancel()
{
    if (!m_done && m_file)
        m_file->cancelWriting();
    m_done = true;
}

} // namespace vb
