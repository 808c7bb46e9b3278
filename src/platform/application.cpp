#include "platform/application.h"

#include "platform/msgbox.h"
#include "platform/program_style.h"
#include "platform/vberror.h"

#include <QAbstractButton>
#include <QFont>
#include <QFontDatabase>
#include <QKeySequence>
#include <QShortcutEvent>
#include <csignal>
#include <exception>
#include <new>
#include <utility>

namespace vb {

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    // The application takes the style over.
    setStyle(new ProgramStyle);
    // The windows are laid out for an 8-point sans-serif font of Arial's widths. Liberation Sans has
    // those widths, so each caption shows whole whatever font the desktop would give.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(8);
    setFont(font);
    // The bar-code face ships inside the program (no Code 39 font comes with the system).
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/tessolin_code39.ttf"));
    // Under a file-size limit the system would end the program in the middle of a save; ignored,
    // the write fails with its error instead, and the save reports it and leaves the old file.
    std::signal(SIGXFSZ, SIG_IGN);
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

namespace {

// How many containers the control shares with the focused one, counted from the window down.
int SharedDepth(const QWidget *control, const QWidget *focus)
{
    QList<const QWidget *> line;
    for (const QWidget *w = control; w; w = w->isWindow() ? nullptr : w->parentWidget())
        line.prepend(w);
    QList<const QWidget *> other;
    for (const QWidget *w = focus; w; w = w->isWindow() ? nullptr : w->parentWidget())
        other.prepend(w);
    int depth = 0;
    while (depth < line.size() && depth < other.size() && line[depth] == other[depth])
        ++depth;
    return depth;
}

// Two buttons of one window with the same keyboard key (a panel's "&Male" and the window's
// "E&mail"): the key clicks the one nearest the focused control instead of only moving the focus
// between them in turn. Returns true when it took the key.
bool TakeClashingMnemonic(QObject *receiver, QEvent *event)
{
    auto *target = qobject_cast<QAbstractButton *>(receiver);
    const auto *shortcut = static_cast<QShortcutEvent *>(event);
    if (!target || !shortcut->isAmbiguous())
        return false;
    QWidget *window = target->window();
    const QWidget *focus = window->focusWidget();
    QAbstractButton *nearest = nullptr;
    int nearestDepth = -1;
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        if (!b->isVisible() || !b->isEnabled() || QKeySequence::mnemonic(b->text()) != shortcut->key())
            continue;
        const int depth = focus ? SharedDepth(b, focus) : 0;
        if (depth > nearestDepth) {
            nearest = b;
            nearestDepth = depth;
        }
    }
    if (!nearest)
        return false;
    nearest->setFocus(Qt::ShortcutFocusReason);
    nearest->click();
    return true;
}

} // namespace

bool Application::notify(QObject *receiver, QEvent *event)
{
    if (event->type() == QEvent::Shortcut && TakeClashingMnemonic(receiver, event))
        return true;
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
