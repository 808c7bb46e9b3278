/*
 * Gives each platform error number its standard description and throws it as a VbError. Raise
 * fills in that description when none is given. The error keeps both its number and its text, so a
 * handler can test the number and still show the message.
 */
#include "platform/vberror.h"

namespace vb {

// The description is stored twice: as the std::runtime_error message (converted with toStdString),
// so what() reports it, and as the QString that description() returns.
VbError::VbError(int number, const QString &description)
    : std::runtime_error(description.toStdString()), m_number(number), m_description(description)
{
}

QString ErrorDescription(int number)
{
    switch (number) {
    case errReturnWithoutGoSub: return QStringLiteral("Return without GoSub");
    case errInvalidCall: return QStringLiteral("Invalid procedure call");
    case errOverflow: return QStringLiteral("Overflow");
    case errOutOfMemory: return QStringLiteral("Out of memory");
    case errSubscriptOutOfRange: return QStringLiteral("Subscript out of range");
    case errDivisionByZero: return QStringLiteral("Division by zero");
    case errTypeMismatch: return QStringLiteral("Type mismatch");
    case errOutOfStringSpace: return QStringLiteral("Out of string space");
    case errDllLoad: return QStringLiteral("Error in loading DLL");
    case errBadFileName: return QStringLiteral("Bad file name or number");
    case errFileNotFound: return QStringLiteral("File not found");
    case errBadFileMode: return QStringLiteral("Bad file mode");
    case errFileAlreadyOpen: return QStringLiteral("File already open");
    case errDeviceIO: return QStringLiteral("Device I/O error");
    case errFileExists: return QStringLiteral("File already exists");
    case errDiskFull: return QStringLiteral("Disk full");
    case errInputPastEnd: return QStringLiteral("Input past end of file");
    case errPermissionDenied: return QStringLiteral("Permission denied");
    case errPathFileAccess: return QStringLiteral("Path/File access error");
    case errPathNotFound: return QStringLiteral("Path not found");
    case errInvalidFileFormat: return QStringLiteral("Invalid file format");
    case errCancel: return QStringLiteral("Cancel was selected.");
    // Any number without a case of its own gets this generic text, for example 0, 1000 or a number
    // raised by the program itself.
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

void Raise(int number, const QString &description)
{
    // Only an empty description is replaced. Raise(53) throws "File not found", but Raise(53,
    // text) keeps the given text.
    throw VbError(number, description.isEmpty() ? ErrorDescription(number) : description);
}

} // namespace vb
