// The new-class wizard's last step in the mark-set window, for a class of three student records
// (two active) held in memory, as the earlier steps leave it.
#include "main_window_fixture.h"

#include "app/frmMain.h"
#include "core/class_file.h"
#include "core/class_tables.h"
#include "core/course_codes.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/window_codes.h"
#include "marksets/frmMarkSet.h"
#include "platform/msgbox.h"

#include <QDir>
#include <QFile>
#include <QTimer>

using namespace QZ07_98;

namespace {

class MarkSetWindowWizardTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        FileTitleLine = QStringLiteral("[Tessolin 2007 - Version 9.7.5]");
        VersionText = QStringLiteral("Version 9.7.5");
        UpdatedStamp = QStringLiteral("    (updated: 2006 10 16)]");
    }
    // The class that the wizard's first steps leave in memory.
    void enterClass()
    {
        // Class files for these tests are written under the fixture's data folder, so each test
        // starts without the class folder.
        DataRoot = dataFolder();
        SchoolYear = QStringLiteral("2006");
        SchoolYearShort = QStringLiteral("06");
        WorkText = QStringLiteral("7a");
        // SetClassFileNames runs only after the year and class text are set. The tests then expect
        // the folder QZ7A06 and files such as CL7A.Y06, built from "7a" in capitals and "06".
        SetClassFileNames();
        ClassHeading = QStringLiteral("7A - 2006/2007");
        // Records are numbered from 1, so names[s - 1] fills records 1 to 3.
        const char *const names[][2] = {{"Ames", "Ada"}, {"Bell", "Bo"}, {"Cole", "Cy"}};
        StudentCount = 3;
        for (int s = 1; s <= 3; ++s) {
            StudentLastNames[s] = QString::fromLatin1(names[s - 1][0]);
            StudentFirstNames[s] = QString::fromLatin1(names[s - 1][1]);
            // Records 1 and 2 get membership 1 and record 3 gets 0, which makes two active
            // students. The first test reads these back from the file as StudentMembership[1 *
            // StudentStride + 2] == 1 and [1 * StudentStride + 3] == 0.
            StudentMembership[s] = s == 3 ? 0 : 1;
        }
        // FirstRunState 0 makes the step's Cancel ask to cancel the class, not to quit.
        // NewClassInProgress 1 marks the wizard as under way, and only a finished class sets it
        // back to 0.
        FirstRunState = 0;
        NewClassInProgress = 1;
        // With no set code the step's full code shows only the class code, "7A", and Finish starts
        // disabled.
        CurrentSetShortCode.clear();
        CurrentSetDescription.clear();
    }
    QString classPath(const char *name) const
    {
        return dataPath(QStringLiteral("QZ7A06/") + QString::fromLatin1(name));
    }
    static frmMarkSet &openStep()
    {
        ScreenCode = 0;
        return ui::Open<frmMarkSet>();
    }
    // Leaving the box runs the window's leave handling. The Back test shows "mat" coming back as
    // "MAT" only after that.
    static void type(QWidget *box, const QString &text)
    {
        ui::Type(box, text);
        ui::Leave(box);
    }
    // Gives the mark set MAT, whose full code is then MAT7A and whose file is MAT7A.Y06.
    static void enterSet(frmMarkSet &f)
    {
        type(f.txtNSCode, QStringLiteral("mat"));
        type(f.txtCSDesc, QStringLiteral("Mathematics"));
    }
};

} // namespace

TEST_F(MarkSetWindowWizardTest, FinishWritesTheClassAndListsIt)
{
    frmMain &main = loadMain();
    enterClass();
    // The answer is queued before the step appears. No to another class ends the wizard at the
    // "READY" box.
    answerBoxes({vb::vbNo}); // "Do you want to create another class?"
    // The handler runs when the step opens from the main window. It checks that Finish is the
    // step's only way on and is disabled until a set code is typed.
    ui::WhenShown(QStringLiteral("frmMarkSet"), [](vb::Form &w) {
        auto &f = static_cast<frmMarkSet &>(w);
        EXPECT_EQ(f.p3dNSWiz->Caption(), " STEP 4");
        EXPECT_TRUE(f.cmdWizFinish->isVisible());
        EXPECT_FALSE(f.cmdNSCreate->isVisible());
        EXPECT_FALSE(f.cmdWizFinish->isEnabled());
        EXPECT_EQ(f.txtFullCode->Text(), "7A");
        enterSet(f);
        ui::Click(f.cmdWizFinish);
    });
    // NextAction 5 is the action under which activating the main window leads to the mark-set
    // step, and the handler above then runs.
    NextAction = 5;
    activate(main);

    EXPECT_TRUE(shownBoxTitles().contains(QStringLiteral("7A - 2006/2007 is READY!!")));
    // A successful finish writes all three files: the class file, the MAT mark file and the .ICC
    // file.
    for (const char *file : {"CL7A.Y06", "MAT7A.Y06", "7A.ICC"})
        EXPECT_TRUE(QFile::exists(classPath(file))) << file;
    EXPECT_EQ(NewClassInProgress, 0);
    EXPECT_EQ(Lines(main.lstMClass1).last(), "7A - 2006/2007");
    EXPECT_EQ(Lines(main.lstMCCode).last(), "7A");
    // The new class becomes menu item 1 and is checked as the open class.
    EXPECT_EQ(ClassMenuCount, 1);
    QAction *item = main.Menu(QStringLiteral("mnuPrgCode(1)"));
    EXPECT_EQ(item->text(), "7A - 2006/2007");
    EXPECT_TRUE(item->isChecked());

    // The class is cleared and read back from disk with the upper-case WorkText. So every check
    // below proves what the class file holds, not what was left in memory.
    ClearClass();
    WorkText = QStringLiteral("7A");
    SetClassFileNames();
    LoadClassFile();
    ASSERT_EQ(StudentCount, 3);
    ASSERT_EQ(MarkSetCount, 1);
    // MarkSetTable is read by row times MarkSetStride plus set number. Row 1 holds the code,
    // stored upper-case, and row 2 holds the description of set 1.
    EXPECT_EQ(MarkSetTable[1 * MarkSetStride + 1], "MAT");
    EXPECT_EQ(MarkSetTable[2 * MarkSetStride + 1], "Mathematics");
    EXPECT_EQ(DefaultMarkSet, 1);
    // Membership survives the round trip: record 2 stays active and record 3 inactive.
    EXPECT_EQ(StudentMembership[1 * StudentStride + 2], 1);
    EXPECT_EQ(StudentMembership[1 * StudentStride + 3], 0);
    EXPECT_EQ(CourseCodes[0], "7A");
    EXPECT_EQ(CourseCodes[1 * StudentStride + 0], "7A");
    // The new class gets one category, "Misc.".
    EXPECT_EQ(CategoryCount, 1);
    EXPECT_EQ(CategoryNames[1], "Misc.");
}

TEST_F(MarkSetWindowWizardTest, AnExistingClassFolderIsNotTouched)
{
    enterClass();
    // The class folder exists but is empty before Finish, which is enough for the class to count
    // as existing.
    ASSERT_TRUE(QDir().mkpath(dataPath(QStringLiteral("QZ7A06"))));
    frmMarkSet &f = openStep();
    enterSet(f);
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdWizFinish);
    EXPECT_EQ(shownBoxTitles(), QStringList{QStringLiteral("ERROR creating: 7A - 2006/2007")});
    EXPECT_TRUE(shownBoxTexts()[0].contains(QStringLiteral("   -> The class already exists.")));
    // The folder is still empty, so nothing was written into it. The step stays open at STEP 4
    // with no mark set added and the wizard still under way.
    EXPECT_TRUE(QDir(dataPath(QStringLiteral("QZ7A06"))).isEmpty());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.p3dNSWiz->Caption(), " STEP 4");
    EXPECT_EQ(MarkSetCount, 0);
    EXPECT_EQ(NewClassInProgress, 1);
}

TEST_F(MarkSetWindowWizardTest, AClassFileThatCannotBeWrittenIsNotReady)
{
    enterClass();
    frmMarkSet &f = openStep();
    enterSet(f);
    // Once the class folder is made, a folder takes the class file's place.
    QTimer blocker;
    const QString folder = dataPath(QStringLiteral("QZ7A06"));
    // The class folder is made by Finish itself, so the check can only succeed while Finish runs
    // and turns the event loop, for example under the save error box.
    QObject::connect(&blocker, &QTimer::timeout, [&] {
        if (QDir(folder).exists()) {
            QDir(folder).mkdir(QStringLiteral("CL7A.Y06"));
            blocker.stop();
        }
    });
    // An interval of 0 fires on every pass of the event loop until the folder is planted and the
    // timer stops itself.
    blocker.start(0);
    answerBoxes({vb::vbOK}); // the class file's save error; no "READY" question may follow
    ui::Click(f.cmdWizFinish);
    ASSERT_EQ(shownBoxTitles().size(), 1);
    EXPECT_TRUE(shownBoxTitles()[0].startsWith(QStringLiteral("CL7A.Y06 ERROR"))) << shownBoxTitles()[0].toStdString();
    // The mark file is still written although the class file failed.
    EXPECT_TRUE(QFile::exists(classPath("MAT7A.Y06")));
    EXPECT_EQ(NewClassInProgress, 1);
    EXPECT_EQ(ClassMenuCount, 0);
    // The step closes although the class is not ready: no menu item is added and
    // NewClassInProgress stays 1.
    EXPECT_FALSE(f.isVisible());
}

TEST_F(MarkSetWindowWizardTest, BackKeepsWhatWasEnteredAndCancelDropsTheClass)
{
    enterClass();
    frmMarkSet &f = openStep();
    // Back without a code asks first; No keeps the step.
    answerBoxes({vb::vbNo});
    ui::Click(f.cmdWizBack4);
    EXPECT_EQ(shownBoxTitles(), QStringList{QStringLiteral("MISSING MARK SET CODE")});
    EXPECT_TRUE(f.isVisible());
    // With a code it goes back to the class list at once, and the step shows the code again.
    enterSet(f);
    ui::Click(f.cmdWizBack4);
    // NextAction 3 sends the wizard back to the class list, and the step window hides without any
    // box.
    EXPECT_EQ(NextAction, 3);
    EXPECT_FALSE(f.isVisible());
    // Showing the step again proves the entered code and description were kept, in capitals, with
    // full code MAT7A and Finish enabled.
    f.Show();
    ui::Settle();
    EXPECT_EQ(f.txtNSCode->Text(), "MAT");
    EXPECT_EQ(f.txtCSDesc->Text(), "Mathematics");
    EXPECT_EQ(f.txtFullCode->Text(), "MAT7A");
    EXPECT_TRUE(f.cmdWizFinish->isEnabled());

    // On the very first run Cancel offers to quit instead.
    vb::BoxScript::ClearShown();
    FirstRunState = 1;
    answerBoxes({vb::vbNo});
    ui::Click(f.cmdWizCancel4);
    EXPECT_EQ(shownBoxTitles(), QStringList{QStringLiteral("QUIT TESSOLIN")});
    EXPECT_TRUE(f.isVisible());
    // FirstRunState goes back to 0, so Cancel asks "CANCEL NEW CLASS". Yes drops the class: no
    // students, NextAction 1 and no class folder.
    FirstRunState = 0;
    answerBoxes({vb::vbYes});
    ui::Click(f.cmdWizCancel4);
    EXPECT_EQ(shownBoxTitles().last(), "CANCEL NEW CLASS");
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(NewClassInProgress, 0);
    EXPECT_EQ(StudentCount, 0);
    EXPECT_EQ(NextAction, 1);
    EXPECT_FALSE(QDir(dataPath(QStringLiteral("QZ7A06"))).exists());
}
