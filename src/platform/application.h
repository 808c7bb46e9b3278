#pragma once
// The program's application object. An error that no routine handled and that reaches a window's
// event handler is reported in a message box with its number, and the program goes on.
#include <QApplication>

namespace vb {

class Application : public QApplication {
public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

// The report of an unexpected error: its description and number, and that the operation cannot
// be completed.
void ReportUnexpectedError(int number, const QString &description);

} // namespace vb
