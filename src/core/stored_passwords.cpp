#include "core/stored_passwords.h"

namespace QZ07_98 {

QString PasswordStored;
int16_t PasswordCheckNumber = 0;
QString NewPasswordEncoded;
int16_t NewPasswordCheckNumber = 0;
QString EsmtpPassword;
QString EsmtpPasswordStored;

} // namespace QZ07_98
