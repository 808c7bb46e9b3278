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

} // namespace vb
