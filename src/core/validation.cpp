#include "core/validation.h"

namespace QZ07_98 {

const QString UpperCaseLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÀÂÇÈÉÊÎÔÖÙ");
const QString LowerCaseLetters = QStringLiteral("abcdefghijklmnopqrstuvwxyzàâçèéêîôöù");
const QString DigitChars = QStringLiteral("0123456789");
const QString SymbolChars = QStringLiteral("!@#$%&*()[]{}:;_-+=?|\\/<>~' .");
const QString PasswordChars =
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!@#$%&_~");
const QString CodeNameConsonants = QStringLiteral("BCDFGHJKLMNPQRSTVWXYZ");

} // namespace QZ07_98
