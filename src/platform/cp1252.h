#pragma once
// Windows-1252, the single-byte code page of every data and configuration file.
#include <QByteArray>
#include <QString>

namespace vb {

QString DecodeCp1252(const QByteArray &bytes);
// Characters the code page lacks become "?".
QByteArray EncodeCp1252(const QString &text);
// Text that another program wrote (spelling corrections, import lists): by its byte-order mark when
// it starts with one (UTF-8, UTF-16 little- or big-endian; the mark is dropped), else UTF-8 when it
// is valid UTF-8 with at least one multi-byte character, else Windows-1252.
QString DecodeUtf8OrCp1252(const QByteArray &bytes);

// The text as a Windows-1252 file gives it back: each character the code page lacks as "?".
QString Cp1252ReadBack(const QString &text);
// Whether the code page holds the character (a code point, so that a character of two UTF-16
// units is one character).
bool InCp1252(char32_t c);
// The position (in UTF-16 units) of the first character of the text the code page lacks, -1
// when it holds them all.
qsizetype FirstNotInCp1252(const QString &text);
// The character that starts at position p, whole: both units of a surrogate pair.
QString CharacterAt(const QString &text, qsizetype p);
// How a text from another program is given in letters the code page holds: each letter the code
// page lacks becomes its nearest letter, the letter without its accents (by its canonical
// decomposition), and l, d, h, i for the barred l, the barred d, the barred h and the dotless i;
// a combining accent left over with no letter before it goes. Characters the code page holds
// stay as they are. `complete` is false when a character has no nearest letter; it then stays
// in the text.
QString NearestCp1252Text(const QString &text, bool &complete);

} // namespace vb
