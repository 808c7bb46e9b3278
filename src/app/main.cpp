#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessolin"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tessolin"));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
