#include "app/frmAbout.h"
#include "ui/window_table.h"

#include "platform/application.h"
#include "platform/spelling.h"

int main(int argc, char *argv[])
{
    vb::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessolin"));
    QZ07_98::RegisterProgramWindows();
    vb::StartLoadingSpelling();
    // The start-up window is the first window; it hands over to the main window.
    vb::FormOf<QZ07_98::frmAbout>();
    return app.exec();
}
