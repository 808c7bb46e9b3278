#pragma once
// A failure of a platform operation, carrying the platform's error number and its description.
// Routines that have an error handler catch it; others let it rise to the window's event handler.
#include <QString>
#include <stdexcept>

namespace vb {

enum ErrorNumber : int {
    errReturnWithoutGoSub = 3,
    errInvalidCall = 5,
    errOverflow = 6,
    errOutOfMemory = 7,
    errSubscriptOutOfRange = 9,
    errDivisionByZero = 11,
    errTypeMismatch = 13,
    errOutOfStringSpace = 14,
    errDllLoad = 48,
    errBadFileName = 52,
    errFileNotFound = 53,
    errBadFileMode = 54,
    errFileAlreadyOpen = 55,
    errDeviceIO = 57,
    errFileExists = 58,
    errDiskFull = 61,
    errInputPastEnd = 62,
    errPermissionDenied = 70,
    errPathFileAccess = 75,
    errPathNotFound = 76,
    errInvalidFileFormat = 321,
    errCancel = 32755,
};

class VbError : public std::runtime_error {
public:
    VbError(int number, const QString &description);
    int number() const { return m_number; }
    const QString &description() const { return m_description; }

private:
    int m_number;
    QString m_description;
};

// The platform's standard description of an error number ("File not found", ...).
QString ErrorDescription(int number);

// Throws VbError with the number and, when description is empty, the standard description.
[[noreturn]] void Raise(int number, const QString &description = QString());

} // namespace vb
