#pragma once
// The line break that messages, captions and file texts put between their lines.

#include <QString>

namespace QZ07_98 {

inline const QString LF = QStringLiteral("\n");

}  // namespace QZ07_98
