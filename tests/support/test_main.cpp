// Test programs run with one QApplication on the offscreen platform, so windows can be tested.
// Every test, whatever its fixture, starts from the data module's and the platform's starting
// values, so that a program passes run whole, in any order, as it does one test at a time.
#include "core/data_module.h"
#include "platform/application.h"
#include "platform/forms.h"
#include "platform/platform_state.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

class StartingValues : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo &) override
    {
        QZ07_98::ResetDataModule();
        vb::ResetPlatformState();
        // A test that ends the program leaves the later tests' modal loops working.
        vb::SetProgramEndHandler([](int) {});
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    vb::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessolin"));
    // The first reset takes the starting values, before any test changes them.
    QZ07_98::ResetDataModule();
    ::testing::UnitTest::GetInstance()->listeners().Append(new StartingValues);
    return RUN_ALL_TESTS();
}
