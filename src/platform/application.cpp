#include "platform/application.h"

#include "platform/msgbox.h"
#include "platform/program_style.h"
#include "platform/vberror.h"

#include <exception>
#include <new>
#include <utility>

namespace vb {

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    // The application takes the style over.
    setStyle(new ProgramStyle);
}

namespace {

// The error of a handler, carried to the CallWindowSystem that is running.
struct CarriedError {
    std::exception_ptr error;
};
CarriedError *g_carrier = nullptr;

// Reports the error in flight; called from a catch block.
void ReportCurrentError()
{
    try {
        throw;
    } catch (const VbError &e) {
        ReportUnexpectedError(e.number(), e.description());
    } catch (const std::bad_alloc &) {
        ReportUnexpectedError(errOutOfMemory, ErrorDescription(errOutOfMemory));
    } catch (const std::exception &e) {
        ReportUnexpectedError(errInvalidCall, QString::fromLocal8Bit(e.what()));
    }
}

} // namespace

bool Application::notify(QObject *receiver, QEvent *event)
{
    // The last line of defence: handlers run through RunHandler, so nothing should reach here.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &) {
        ReportCurrentError();
    }
    return false;
}

void RunHandler(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &) {
        if (!g_carrier)
            ReportCurrentError();
        else if (!g_carrier->error)
            g_carrier->error = std::current_exception();
    }
}

void CallWindowSystem(const std::function<void()> &call)
{
    CarriedError carried;
    CarriedError *outer = std::exchange(g_carrier, &carried);
    try {
        call();
    } catch (...) {
        g_carrier = outer;
        throw;
    }
    g_carrier = outer;
    if (carried.error)
        std::rethrow_exception(carried.error);
}

ModalLoopScope::ModalLoopScope() : m_saved(std::exchange(g_carrier, nullptr)) {}

ModalLoopScope::~ModalLoopScope() { g_carrier = static_cast<CarriedError *>(m_saved); }

void ReportUnexpectedError(int number, const QString &description)
{
    MsgBox(QStringLiteral("An unexpected error (") + description + QStringLiteral(" - Code: ") +
               QString::number(number) + QStringLiteral(") occurred.") + QStringLiteral("\n\n") +
               QStringLiteral("The operation cannot be completed."),
           vbCritical, QStringLiteral("UNEXPECTED ERROR"));
}

} // namespace vb
