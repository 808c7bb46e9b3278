#pragma once
// The program's application object. An error that no routine handled and that reaches a window's
// event handler is reported in a message box with its number, and the program goes on. Its
// controls take the program's style (platform/program_style.h).
#include <QApplication>
#include <functional>

namespace vb {

class Application : public QApplication {
public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

// The report of an unexpected error: its description and number, and that the operation cannot
// be completed.
void ReportUnexpectedError(int number, const QString &description);

// The family name of the program's own Code 39 bar-code face, registered with the font database
// when the application object starts: it lists among the fonts, draws on screen and prints.
inline constexpr const char *kCode39Family = "Tessolin Code 39";

// Runs a window's event handler. An error that no routine handled is reported here, as the
// application object reports it, and never unwinds into the window system's own code: that code
// does not clean up behind an error passing through it (events and their data would leak and its
// state could be left half changed). Every place that calls a handler from the window system
// (the controls' events, forms, menus, timers) goes through it.
void RunHandler(const std::function<void()> &handler);

// Runs program code that asks the window system for something that fires handlers (a property
// set that fires Click or Change, choosing a tab): an error of such a handler is carried past
// the window system's code and raised again here, in the caller, as if the handler had been
// called directly.
void CallWindowSystem(const std::function<void()> &call);

// While it lives (a modal window's or box's own event loop), handlers report their errors
// themselves, even inside CallWindowSystem: their events do not come from the caller.
class ModalLoopScope {
public:
    ModalLoopScope();
    ~ModalLoopScope();
    ModalLoopScope(const ModalLoopScope &) = delete;
    ModalLoopScope &operator=(const ModalLoopScope &) = delete;

private:
    void *m_saved;
};

// A slot for a connection straight to a signal of the window system: runs the handler through
// RunHandler. Signal arguments are not passed on.
template <typename Handler>
auto Guarded(Handler handler)
{
    return [handler = std::move(handler)] { RunHandler(handler); };
}

} // namespace vb
