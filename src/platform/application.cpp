#include "platform/application.h"

#include "platform/msgbox.h"
#include "platform/vberror.h"

#include <new>

namespace vb {

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const VbError &e) {
        ReportUnexpectedError(e.number(), e.description());
    } catch (const std::bad_alloc &) {
        ReportUnexpectedError(errOutOfMemory, ErrorDescription(errOutOfMemory));
    } catch (const std::exception &e) {
        ReportUnexpectedError(errInvalidCall, QString::fromLocal8Bit(e.what()));
    }
    return false;
}

void ReportUnexpectedError(int number, const QString &description)
{
    MsgBox(QStringLiteral("An unexpected error (") + description + QStringLiteral(" - Code: ") +
               QString::number(number) + QStringLiteral(") occurred.") + QStringLiteral("\n\n") +
               QStringLiteral("The operation cannot be completed."),
           vbCritical, QStringLiteral("UNEXPECTED ERROR"));
}

} // namespace vb
