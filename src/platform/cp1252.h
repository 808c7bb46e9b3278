#pragma once
// Windows-1252, the single-byte code page of every data and configuration file.
#include <QByteArray>
#include <QString>

namespace vb {

QString DecodeCp1252(const QByteArray &bytes);
// Characters the code page lacks become "?".
QByteArray EncodeCp1252(const QString &text);
// Text that another program wrote: UTF-8 when it starts with the UTF-8 byte-order mark (which is
// dropped) or is valid UTF-8 with at least one multi-byte character, else Windows-1252.
QString DecodeUtf8OrCp1252(const QByteArray &bytes);

} // namespace vb
