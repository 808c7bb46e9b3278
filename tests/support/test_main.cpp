// Test programs run with one QApplication on the offscreen platform, so windows can be tested.
#include "platform/application.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    vb::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessolin"));
    return RUN_ALL_TESTS();
}
