// The whole first run: an empty program folder, the start-up window, the main window's first
// activation showing the open-class dialog's welcome pages, installing the sample classes, opening
// one and the main window showing it.
#include "fixture.h"
#include "windows.h"

#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "classes/frmLoadClass.h"
#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/settings_defaults.h"
#include "core/window_codes.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <QDir>

using namespace QZ07_98;

namespace {

class FirstRunTest : public TessolinTest {
protected:
    void SetUp() override
    {
        TessolinTest::SetUp();
        vb::SetFixedNow(QDateTime(QDate(2007, 10, 16), QTime(9, 30)));
        SetPrinterFontCheck([](const QString &) { return true; });
        SetSampleSourceFolder(besideTestProgram(TESSOLIN_SAMPLES_REL));
        ASSERT_TRUE(QDir(programFolder()).isEmpty());
    }
};

// The samples' settings ship beside the program, which an administrator may install for every
// account: each account can read them to install the samples (the copy installed is its own).
TEST_F(FirstRunTest, TheShippedSampleSettingsAreReadableByEveryAccount)
{
    const QFile::Permissions rights =
        QFile::permissions(besideTestProgram(TESSOLIN_SAMPLES_REL) + QStringLiteral("/VORQ9USR.CFG"));
    EXPECT_TRUE(rights.testFlags(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther)) << int(rights);
    EXPECT_FALSE(rights & (QFile::WriteGroup | QFile::WriteOther)) << int(rights);
}

TEST_F(FirstRunTest, NewUserInstallsTheSamplesOpensOneAndTheMainWindowShowsIt)
{
    bool welcomed = false;
    ui::WhenShown(QStringLiteral("frmLoadClass"), [&](vb::Form &dialog) {
        ui::Settle();
        auto &f = static_cast<frmLoadClass &>(dialog);
        welcomed = ui::IsShown(&f, QStringLiteral("p3dwelcome(1)"));
        answerBoxes({vb::vbOK});
        ui::Click(&f, QStringLiteral("cmdSample"));
        ASSERT_TRUE(ui::IsShown(&f, QStringLiteral("p3dSample")));
        ui::Pick(&f, QStringLiteral("cboClassCode"), QStringLiteral("7A"));
        ui::Click(&f, QStringLiteral("cmdSampleOpen"));
    });
    frmAbout &about = vb::FormOf<frmAbout>();
    ui::Settle();
    ui::FireTimer(&about, QStringLiteral("Timer1"));
    ui::Settle();

    EXPECT_TRUE(welcomed);
    EXPECT_EQ(ui::PendingModalAnswers(), 0);
    EXPECT_EQ(shownBoxTitles(), QStringList({"Tessolin Sample Files Installation"}));
    frmMain *main = vb::LoadedForm<frmMain>();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->Caption(), "Tessolin 2007 - Grade 7A - Room 210");
    EXPECT_TRUE(ui::IsShown(main, QStringLiteral("p3dClass")));
    EXPECT_EQ(main->lstCLMain->ListCount(), 25);
    EXPECT_EQ(CurrentSetDescription, "Mathematics 7");
    // The samples folder is the installation's data folder from now on: no second first run.
    LoadProgramConfig();
    EXPECT_EQ(FirstRunState, 0);
    EXPECT_TRUE(QDir(programFolder()).exists(QStringLiteral("Sample07/QZ7A07")));
}

} // namespace
