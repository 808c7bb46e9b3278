#pragma once
// Windows-1252, the single-byte code page of every data and configuration file.
#include <QByteArray>
#include <QString>

namespace vb {

QString DecodeCp1252(const QByteArray &bytes);
// Characters the code page lacks become "?".
QByteArray EncodeCp1252(const QString &text);

} // namespace vb
