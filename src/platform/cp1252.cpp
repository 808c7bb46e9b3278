#include "platform/cp1252.h"

#include <QStringDecoder>
#include <QStringView>
#include <array>

namespace vb {
namespace {

// 0x80..0x9F; the five bytes the code page leaves undefined map to the C1 control of the same value.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

QString DecodeCp1252(const QByteArray &bytes)
{
    // Latin-1 agrees with the code page but for 0x80..0x9F, which are patched afterwards.
    QString out = QString::fromLatin1(bytes);
    const char *b = bytes.constData();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(b[i]);
        if (c >= 0x80 && c < 0xA0)
            out[i] = QChar(kHigh[c - 0x80]);
    }
    return out;
}

QByteArray EncodeCp1252(const QString &text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        char b = '?';
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            b = static_cast<char>(c);
        } else {
            for (int k = 0; k < 32; ++k) {
                if (kHigh[k] == c) {
                    b = static_cast<char>(0x80 + k);
                    break;
                }
            }
        }
        out[i] = b;
    }
    return out;
}

} // namespace vb

namespace vb {

QString DecodeUtf8OrCp1252(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    const bool littleEndian = bytes.startsWith("\xFF\xFE");
    if (littleEndian || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(littleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                             QStringDecoder::Flag::Stateless);
        return utf16.decode(bytes.mid(2));
    }
    bool multiByte = false;
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) {
            multiByte = true;
            break;
        }
    if (multiByte) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8.decode(bytes);
        if (!utf8.hasError())
            return text;
    }
    return DecodeCp1252(bytes);
}

} // namespace vb

namespace vb {

QString Cp1252ReadBack(const QString &text) { return DecodeCp1252(EncodeCp1252(text)); }

bool InCp1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return true;
    if (c > 0xFFFF)
        return false;
    // The five bytes the code page leaves undefined come back as the C1 controls they were read as.
    for (const char16_t high : kHigh)
        if (high == c)
            return true;
    return false;
}

qsizetype FirstNotInCp1252(const QString &text)
{
    for (qsizetype p = 0; p < text.size(); ++p) {
        const char16_t u = text.at(p).unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
            continue;
        if (!InCp1252(text.at(p).isHighSurrogate() ? 0x10000u : char32_t(u)))
            return p;
    }
    return -1;
}

QString CharacterAt(const QString &text, qsizetype p)
{
    if (p < 0 || p >= text.size())
        return QString();
    const bool pair = text.at(p).isHighSurrogate() && p + 1 < text.size() && text.at(p + 1).isLowSurrogate();
    return text.mid(p, pair ? 2 : 1);
}

namespace {

// The letters that carry their stroke as part of the letter, so that no decomposition parts
// them: the barred l, d and h, and the dotless i.
char16_t StrokedLetterBase(char32_t c)
{
    switch (c) {
    case 0x0142: return u'l';
    case 0x0141: return u'L';
    case 0x0111: return u'd';
    case 0x0110: return u'D';
    case 0x0127: return u'h';
    case 0x0126: return u'H';
    case 0x0131: return u'i';
    default: return 0;
    }
}

bool IsCombiningMark(char32_t c)
{
    const QChar::Category k = QChar::category(c);
    return k == QChar::Mark_NonSpacing || k == QChar::Mark_SpacingCombining || k == QChar::Mark_Enclosing;
}

// The nearest letter of one character the code page lacks; empty when it has none.
QString NearestLetter(char32_t c)
{
    if (const char16_t base = StrokedLetterBase(c))
        return QString(QChar(base));
    const QString decomposed = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_D);
    QString letters;
    for (const char32_t part : decomposed.toUcs4()) {
        if (IsCombiningMark(part))
            continue;
        if (const char16_t base = StrokedLetterBase(part)) {
            letters += QChar(base);
            continue;
        }
        if (!InCp1252(part))
            return QString();
        letters += QString::fromUcs4(&part, 1);
    }
    return letters;
}

} // namespace

QString NearestCp1252Text(const QString &text, bool &complete)
{
    complete = true;
    if (FirstNotInCp1252(text) < 0)
        return text;
    // Composed first: a letter and its accent given apart (as some systems write file names and
    // texts) become the one letter the code page may hold.
    const QString composed = text.normalized(QString::NormalizationForm_C);
    QString out;
    out.reserve(composed.size());
    for (const char32_t c : composed.toUcs4()) {
        if (InCp1252(c)) {
            out += QString::fromUcs4(&c, 1);
            continue;
        }
        if (IsCombiningMark(c))
            continue;
        const QString nearest = NearestLetter(c);
        if (nearest.isEmpty()) {
            complete = false;
            out += QString::fromUcs4(&c, 1);
        } else {
            out += nearest;
        }
    }
    return out;
}

} // namespace vb
