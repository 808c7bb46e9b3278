// The first-run welcome pages, their settings and password tab, the sample classes and the
// folder panel of the open-class dialog.
#include "load_class_support.h"

#include "core/dates.h"
#include "core/markset_tables.h"
#include "platform/msgbox.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QTabWidget>

using namespace QZ07_98;

namespace {

class WelcomeTest : public LoadClassTest {
protected:
    void SetUp() override
    {
        LoadClassTest::SetUp();
        // No installation-wide configuration: the first run.
        LoadProgramConfig();
        ASSERT_EQ(FirstRunState, 1);
        SetDefaultSettings();
        ApplySettings();
    }
    static int chosen(const vb::ControlArray<vb::OptionButton> &options)
    {
        int index = -1;
        options.ForEach([&](int i, vb::OptionButton *o) {
            if (o->Value())
                index = i;
        });
        return index;
    }
};

TEST_F(WelcomeTest, FirstRunShowsTheFirstPageWithTheBuiltInSettings)
{
    frmLoadClass &f = open();
    EXPECT_TRUE(ui::IsShown(&f, QStringLiteral("p3dwelcome(1)")));
    EXPECT_FALSE(f.p3dOpenClass->isVisible());
    EXPECT_FALSE(f.p3dPath->isVisible());
    EXPECT_FALSE(f.cmdOkay->isVisible());
    EXPECT_FALSE(f.cmdOpenExisting->isVisible());
    EXPECT_EQ(f.Caption(), ProgramTitle + " - WELCOME");
    EXPECT_EQ(f.HelpContextID(), 560);
    EXPECT_EQ(ui::Caption(f.cmdSample), "Install &Sample Classes");
    EXPECT_TRUE(DefaultDataPath.isEmpty());
    EXPECT_EQ(ui::Caption(f.lblContSetup), "Click here to continue setting up Tessolin and creating your first class.");

    EXPECT_EQ(chosen(f.optWelCalcMark), 0);
    EXPECT_EQ(chosen(f.optCalcMode), 1);
    EXPECT_EQ(vb::ForeColorOf(f.optWelCalcMark(0)), vb::vbRed);
    EXPECT_EQ(vb::ForeColorOf(f.optCalcMode(1)), vb::vbRed);
    EXPECT_EQ(vb::ForeColorOf(f.optCalcMode(0)), vb::vbBlack);
    EXPECT_EQ(f.chkAutoWt->Value(), vb::vbUnchecked);
    EXPECT_EQ(chosen(f.optDFormat), 5);
    EXPECT_EQ(chosen(f.optAgeOrder), 1);
    EXPECT_EQ(f.cboSYSM->Text(), "September");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(f.cboLStyle(i)->Text(), "LeaVE aS tYPeD");
    EXPECT_EQ(f.optDFormat(1)->Caption(), "Year Month Day  (2007 10 16)");
    EXPECT_EQ(f.tabWelcomeSetup->currentIndex(), 0);

    // Next and Back move between the pages; Next on the last page starts the new class.
    ui::Click(f.cmdWelcomeNext(1));
    EXPECT_TRUE(ui::IsShown(&f, QStringLiteral("p3dwelcome(2)")));
    ui::Click(f.cmdWelcomeNext(2));
    EXPECT_TRUE(ui::IsShown(&f, QStringLiteral("p3dwelcome(3)")));
    EXPECT_TRUE(f.cmdWelcomeNext(3)->isEnabled());
    ui::Click(f.cmdWelcomeBack(3));
    EXPECT_TRUE(ui::IsShown(&f, QStringLiteral("p3dwelcome(2)")));
}

TEST_F(WelcomeTest, ChoicesOnTheTabsFollowEachOtherAndReachTheSettings)
{
    frmLoadClass &f = open();
    ui::Click(f.cmdWelcomeNext(1));
    // Blended methods take the category weighting and lock the other two.
    ui::Click(f.optWelCalcMark(3));
    EXPECT_EQ(chosen(f.optCalcMode), 1);
    EXPECT_FALSE(f.optCalcMode(0)->isEnabled());
    EXPECT_FALSE(f.optCalcMode(2)->isEnabled());
    ui::Click(f.optWelCalcMark(0));
    EXPECT_TRUE(f.optWelCalcMark(0)->Value());
    EXPECT_FALSE(f.optWelCalcMark(3)->Value());
    EXPECT_TRUE(f.optCalcMode(0)->isEnabled());
    EXPECT_EQ(chosen(f.optCalcMode), 1);
    ui::Click(f.optWelCalcMark(4));

    f.tabWelcomeSetup->setCurrentIndex(1);
    ui::Click(f.optDFormat(4));
    EXPECT_EQ(chosen(f.optAgeOrder), 2);
    ui::Click(f.chkWYFrmt);
    EXPECT_EQ(f.optDFormat(4)->Caption(), "Day/Month/Year  (16/10/07)");
    EXPECT_EQ(f.optDFormat(1)->Caption(), "Year Month Day  (07 10 16)");
    f.cboSYSM->SetListIndex(0);
    f.cboLStyle(2)->SetListIndex(2);
    f.txtSMTP->SetText(QStringLiteral("  smtp.school.example  "));
    f.txtMyEmailAddr->SetText(QStringLiteral("Pat Lee <pat@school.example>"));

    // Exit answered No keeps the page and every choice.
    answerBoxes({vb::vbNo});
    ui::Click(f.cmdWelcomeCancel(2));
    EXPECT_EQ(shownBoxTitles().last(), "QUIT TESSOLIN");
    EXPECT_EQ(shownBoxTexts().last(), "Are you sure you want to EXIT Tessolin?");
    EXPECT_TRUE(ui::IsShown(&f, QStringLiteral("p3dwelcome(2)")));
    EXPECT_EQ(chosen(f.optDFormat), 4);

    f.ApplyWelcomeSettings();
    EXPECT_EQ(StartMonthSetting, 8);
    EXPECT_EQ(SchoolYearStartMonth, 8);
    EXPECT_EQ(SchoolYearEndMonth, 7);
    EXPECT_EQ(DateFormat, 4);
    EXPECT_EQ(BirthDateEntryOrder, 2);
    EXPECT_EQ(TwoDigitYear, 1);
    EXPECT_EQ(NameLetterStyles[1], 2);
    EXPECT_EQ(HeadingLetterStyles[1], 0);
    EXPECT_EQ(DefaultCalcMethod, 4);
    EXPECT_EQ(DefaultWeighting, 1);
    EXPECT_EQ(SmtpHost, "  smtp.school.example  ");
    EXPECT_EQ(ReturnEmailAddress, "Pat Lee <pat@school.example>");
    EXPECT_EQ(ProgramConfigChanged, 1);
    EXPECT_EQ(UserConfigChanged, 1);
    // Nothing is written before the first class is made.
    EXPECT_FALSE(QFile::exists(vb::JoinPath(programFolder(), ProgramConfigFileName)));
}

TEST_F(WelcomeTest, ExitProgramAnsweredYesEndsWithoutWriting)
{
    frmLoadClass &f = open();
    answerBoxes({vb::vbYes});
    ui::Click(f.cmdWelcomeCancel(1));
    EXPECT_TRUE(programEnded());
    EXPECT_FALSE(QFile::exists(vb::JoinPath(programFolder(), ProgramConfigFileName)));
}

// Settings whose save failed on the first run are not dropped unasked by the ways out there:
// Exit Program on the welcome pages and Cancel of the first class's step save them again, then
// ask; No keeps Tessolin running, and Yes ends it with the welcome choices still unwritten.
TEST_F(WelcomeTest, WaysOutOfTheFirstRunAskBeforeDroppingSettingsWhoseSaveFailed)
{
    frmLoadClass &f = open();
    ASSERT_FALSE(DataRoot.isEmpty());
    const QString settings = settingsThatCannotBeSaved();
    answerBoxes({vb::vbOK});
    SaveUserConfig();
    ASSERT_EQ(UserConfigChanged, 1);

    vb::BoxScript::ClearShown();
    answerBoxes({vb::vbYes, vb::vbOK, vb::vbNo});
    ui::Click(f.cmdWelcomeCancel(1));
    ASSERT_EQ(shownBoxTitles().size(), 3);
    EXPECT_EQ(shownBoxTitles()[0], "QUIT TESSOLIN");
    EXPECT_TRUE(shownBoxTitles()[1].startsWith(QStringLiteral("VORQ9USR.CFG SAVE ERROR")));
    EXPECT_EQ(shownBoxTitles()[2], "UNSAVED SETTINGS");
    EXPECT_FALSE(programEnded());
    EXPECT_TRUE(ui::IsShown(&f, QStringLiteral("p3dwelcome(1)")));

    for (int page = 1; page <= 3; ++page)
        ui::Click(f.cmdWelcomeNext(page));
    ASSERT_TRUE(f.p3dNewClass->isVisible());
    ASSERT_EQ(FirstRunState, 99);
    answerBoxes({vb::vbYes, vb::vbOK, vb::vbNo});
    ui::Click(f.cmdWizCancel);
    EXPECT_EQ(shownBoxTitles().last(), "UNSAVED SETTINGS");
    EXPECT_FALSE(programEnded());
    EXPECT_TRUE(f.p3dNewClass->isVisible());

    answerBoxes({vb::vbYes, vb::vbOK, vb::vbYes});
    ui::Click(f.cmdWizCancel);
    EXPECT_EQ(shownBoxTitles().last(), "UNSAVED SETTINGS");
    EXPECT_TRUE(programEnded());
    EXPECT_FALSE(QFile::exists(settings));
    EXPECT_FALSE(QFile::exists(vb::JoinPath(programFolder(), ProgramConfigFileName)));
}

TEST_F(WelcomeTest, PasswordTabKeepsOnlyTheHashOfAMatchingPassword)
{
    frmLoadClass &f = open();
    ui::Click(f.cmdWelcomeNext(1));
    f.tabWelcomeSetup->setCurrentIndex(3);
    struct Case {
        const char *first, *second, *title;
    };
    const Case refused[] = {{"abc", "abd", "Password Match Error"},
                            {"ab", "abc", "Password Match Error"},
                            {"ab", "AB", "Password Length Error"},
                            // The blank before it is not part of the password.
                            {" ab", " ab", "Password Length Error"}};
    for (const Case &c : refused) {
        f.txtNewPW1->SetText(QString::fromLatin1(c.first));
        f.txtNewPW2->SetText(QString::fromLatin1(c.second));
        answerBoxes({vb::vbOK});
        ui::Click(f.cmdNewPW);
        EXPECT_EQ(shownBoxTitles().last(), c.title);
        EXPECT_TRUE(PasswordStored.isEmpty());
    }
    f.txtNewPW1->SetText(QStringLiteral("maple7"));
    f.txtNewPW2->SetText(QStringLiteral(" MAPLE7"));
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdNewPW);
    EXPECT_EQ(shownBoxTexts().last(), "Your password has been accepted and will be applied to all your classes.");
    EXPECT_EQ(shownBoxTitles().last(), "Tessolin Password");
    EXPECT_FALSE(PasswordStored.contains("MAPLE7", Qt::CaseInsensitive));
    EXPECT_TRUE(PasswordMatchesStored(QStringLiteral("Maple7")));
    EXPECT_EQ(f.txtNewPW1->echoMode(), QLineEdit::Password);
    ui::Click(f.chkPWShow);
    EXPECT_EQ(f.txtNewPW2->echoMode(), QLineEdit::Normal);

    f.txtNewPW1->SetText(QString());
    f.txtNewPW2->SetText(QString());
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdNewPW);
    EXPECT_EQ(shownBoxTexts().last(), "Password protection for your files has been removed.");
    EXPECT_TRUE(PasswordStored.isEmpty());
    EXPECT_EQ(PasswordCheckNumber, 0);
}

TEST_F(WelcomeTest, InstallingTheSamplesLeadsToOpeningOne)
{
    frmLoadClass &f = open();
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdSample);
    EXPECT_EQ(shownBoxTitles().last(), "Tessolin Sample Files Installation");
    const QString samples = vb::JoinPath(programFolder(), QStringLiteral("Sample07"));
    EXPECT_TRUE(QFile::exists(samples + "/QZ7A07/CL7A.Y07"));
    EXPECT_TRUE(QFile::exists(samples + "/VORQ9USR.CFG"));
    // The instructions panel is shown once, in place of the five buttons.
    EXPECT_TRUE(ui::IsShown(&f, QStringLiteral("p3dSample")));
    EXPECT_FALSE(f.cmdOkay->isVisible());
    EXPECT_FALSE(f.p3dwelcome(1)->isVisible());
    EXPECT_EQ(FirstRunState, 0);
    EXPECT_EQ(SampleInstallPending, 0);
    EXPECT_EQ(DataRoot, samples);
    EXPECT_EQ(classList(f), QStringList({"10B", "7A"}));
    // The samples folder is now the default data folder of the installation.
    LoadProgramConfig();
    EXPECT_EQ(FirstRunState, 0);
    EXPECT_EQ(vb::NormalPath(DefaultDataPath), samples);

    ui::Pick(f.cboClassCode, QStringLiteral("7A"));
    ui::Click(f.cmdSampleOpen);
    EXPECT_EQ(ClassCode, "7A");
    EXPECT_EQ(StudentCount, 25);
    EXPECT_EQ(MarkSetCount, 3);
    EXPECT_EQ(CurrentSetDescription, "Mathematics 7");
    EXPECT_FALSE(f.isVisible());
}

TEST_F(WelcomeTest, WhatTheTabsAcceptedIsKeptWhicheverWayTheSamplesAreReached)
{
    // Installing the samples, or opening them when they are there already: either way the
    // password and e-mail settings reach the samples folder's teacher's configuration.
    for (bool installedBefore : {false, true}) {
        SCOPED_TRACE(installedBefore);
        if (installedBefore) {
            QDir(SamplesFolder()).removeRecursively();
            ASSERT_TRUE(InstallSampleClasses());
            QFile::remove(vb::JoinPath(programFolder(), ProgramConfigFileName));
            FirstRunState = 1;
        }
        SetDefaultSettings();
        frmLoadClass &f = open();
        ui::Click(f.cmdWelcomeNext(1));
        f.tabWelcomeSetup->setCurrentIndex(3);
        f.txtNewPW1->SetText(QStringLiteral("maple7"));
        f.txtNewPW2->SetText(QStringLiteral("maple7"));
        answerBoxes({vb::vbOK});
        ui::Click(f.cmdNewPW);
        f.txtSMTP->SetText(QStringLiteral("smtp.school.example"));
        f.txtMyEmailAddr->SetText(QStringLiteral("Pat Lee <pat@school.example>"));
        f.tabWelcomeSetup->setCurrentIndex(0);
        ui::Click(f.optWelCalcMark(1));
        ui::Click(f.cmdWelcomeBack(2));
        if (!installedBefore)
            answerBoxes({vb::vbOK});
        ui::Click(f.cmdSample);
        ASSERT_EQ(DataRoot, SamplesFolder());

        // Read back from the files, as the next start reads them.
        SetDefaultSettings();
        SmtpHost.clear();
        LoadProgramConfig();
        EXPECT_EQ(SmtpHost, "smtp.school.example");
        LoadUserConfig();
        EXPECT_TRUE(PasswordMatchesStored(QStringLiteral("Maple7")));
        EXPECT_EQ(ReturnEmailAddress, "Pat Lee <pat@school.example>");
        EXPECT_EQ(DefaultCalcMethod, 1);
        EXPECT_EQ(DefaultSchoolName, "Lakeview Public School") << "the folder's own settings stay";

        // The next opening asks for the password.
        ui::Pick(f.cboClassCode, QStringLiteral("7A"));
        ui::Click(installedBefore ? f.cmdOkay : f.cmdSampleOpen);
        EXPECT_TRUE(ui::IsShown(&f, QStringLiteral("pnlPassword")));
        EXPECT_TRUE(ClassCode.isEmpty());
        vb::Unload(&f);
        ui::Settle();
    }
}

TEST_F(WelcomeTest, InstalledSamplesAreOpenedFromTheFirstPage)
{
    SchoolYearShort = QStringLiteral("07");
    ASSERT_TRUE(InstallSampleClasses());
    frmLoadClass &f = open();
    EXPECT_EQ(ui::Caption(f.cmdSample), "Open a &Sample Class");
    ui::Click(f.cmdSample);
    EXPECT_TRUE(shownBoxTexts().isEmpty());
    EXPECT_TRUE(f.cmdOkay->isVisible());
    EXPECT_FALSE(f.p3dSample->isVisible());
    EXPECT_EQ(classList(f), QStringList({"10B", "7A"}));
}

TEST_F(WelcomeTest, FailedInstallationStaysOnTheFirstPage)
{
    SetSampleSourceFolder(vb::JoinPath(dataFolder(), QStringLiteral("nothing-here")));
    frmLoadClass &f = open();
    answerBoxes({vb::vbOK, vb::vbOK});
    ui::Click(f.cmdSample);
    EXPECT_EQ(shownBoxTitles().last(), "SAMPLE FILES INSTALL ERROR");
    EXPECT_TRUE(ui::IsShown(&f, QStringLiteral("p3dwelcome(1)")));
    EXPECT_EQ(SampleInstallPending, 0);
    EXPECT_EQ(FirstRunState, 1);
    // Cancel in the first box changes nothing.
    answerBoxes({vb::vbCancel});
    ui::Click(f.cmdSample);
    EXPECT_TRUE(ui::IsShown(&f, QStringLiteral("p3dwelcome(1)")));
}

// --- The folder panel --------------------------------------------------------------------------

TEST_F(LoadClassTest, ClassFolderShownIsWarnedAboutAndGoingUpListsAgain)
{
    makeFolders({"QZ8B07/inner", "QZ7A07", "NOTES"});
    frmLoadClass &f = open();
    // A single click on a class folder of the year selects its class; other folders do nothing.
    const QString inside = vb::JoinPath(dataFolder(), QStringLiteral("QZ8B07"));
    f.dirHDir->SetListIndex(f.dirHDir->ListCount() - 1); // QZ8B07 (NOTES, QZ7A07, QZ8B07)
    EXPECT_EQ(f.cboClassCode->Text(), "8B");
    f.dirHDir->SetListIndex(0);
    EXPECT_EQ(f.cboClassCode->Text(), "8B");

    f.dirHDir->SetPath(inside);
    EXPECT_EQ(InsideClassFolder, 1);
    EXPECT_TRUE(f.p3dWarning->isVisible());
    EXPECT_FALSE(f.imgPelluxLogo->isVisible());
    EXPECT_EQ(f.cboClassCode->ListCount(), 0);
    EXPECT_FALSE(f.cmdOkay->isEnabled());
    EXPECT_FALSE(f.cmdDfltPath->isEnabled());
    EXPECT_EQ(DataRoot, inside);

    f.dirHDir->SetPath(dataFolder());
    EXPECT_EQ(InsideClassFolder, 0);
    EXPECT_FALSE(f.p3dWarning->isVisible());
    EXPECT_EQ(classList(f), QStringList({"7A", "8B"}));
    EXPECT_TRUE(f.cmdOkay->isEnabled());
}

TEST_F(LoadClassTest, DefaultPathIsSavedClearedAndCheckedAtStart)
{
    makeFolders({"Marks/QZ7A07"});
    const QString marks = vb::JoinPath(dataFolder(), QStringLiteral("Marks"));
    frmLoadClass &f = open();
    EXPECT_FALSE(f.cmdDfltPath->isEnabled());
    f.dirHDir->SetPath(marks);
    EXPECT_TRUE(f.cmdDfltPath->isEnabled());
    ui::Click(f.cmdDfltPath);
    EXPECT_EQ(DefaultDataPath, marks); // kept as spelled
    EXPECT_FALSE(f.cmdDfltPath->isEnabled());
    LoadProgramConfig();
    EXPECT_EQ(vb::NormalPath(DefaultDataPath), marks);

    // Clear asks, then empties the default; the folder shown stays.
    answerBoxes({vb::vbYes});
    ui::Click(f.cmdClearPath);
    EXPECT_EQ(shownBoxTitles().last(), "CLEAR DEFAULT PATH");
    EXPECT_EQ(shownBoxTexts().last(), "Clear the Default File Path:\n\n[" + marks + "]");
    EXPECT_TRUE(DefaultDataPath.isEmpty());
    EXPECT_EQ(DataRoot, marks);
    vb::BoxScript::ClearShown();
    f.cmdClearPath_Click(); // nothing to clear: no box
    EXPECT_TRUE(shownBoxTexts().isEmpty());
    vb::Unload(&f);
    ui::Settle();

    // A stored default that is gone: Retry after it was made shows it; Cancel falls back.
    DefaultDataPath = vb::JoinPath(dataFolder(), QStringLiteral("Later"));
    answerBoxes({vb::vbRetry, vb::vbCancel});
    frmLoadClass &g = open();
    EXPECT_EQ(shownBoxTitles(), QStringList({"DEFAULT PATH ERROR", "DEFAULT PATH ERROR"}));
    EXPECT_EQ(DataRoot, programFolder());
    EXPECT_EQ(DefaultDataPath, vb::JoinPath(dataFolder(), QStringLiteral("Later")));
    EXPECT_TRUE(g.cmdDfltPath->isEnabled());
}

// A folder whose path has a letter the settings file cannot hold is refused as the default path,
// with the letter named; its classes stay open to the teacher. An accented letter the file holds
// is kept.
TEST_F(LoadClassTest, DefaultPathWithALetterTheSettingsCannotHoldIsRefused)
{
    struct Case {
        const char *folder;
        const char *named; // the letter the box names; "" when the folder is kept
    };
    const Case cases[] = {{"łukasz", "[ł] (U+0142)"}, {"Αθήνα", "[Α] (U+0391)"}, {"Hélène", ""}};
    for (const Case &c : cases) {
        const QString folder = vb::JoinPath(dataFolder(), QString::fromUtf8(c.folder));
        ASSERT_TRUE(QDir().mkpath(vb::JoinPath(folder, QStringLiteral("QZ7A07"))));
        DefaultDataPath = dataFolder();
        frmLoadClass &f = open();
        vb::BoxScript::ClearShown();
        f.dirHDir->SetPath(folder);
        const bool kept = QByteArray(c.named).isEmpty();
        if (!kept)
            answerBoxes({vb::vbOK});
        ui::Click(f.cmdDfltPath);
        if (kept) {
            EXPECT_TRUE(shownBoxTexts().isEmpty()) << c.folder;
            EXPECT_EQ(vb::NormalPath(DefaultDataPath), folder);
        } else {
            ASSERT_EQ(shownBoxTitles(), QStringList({"DEFAULT PATH ERROR"})) << c.folder;
            EXPECT_TRUE(shownBoxTexts().first().contains(QString::fromUtf8(c.named))) << c.folder;
            EXPECT_EQ(DefaultDataPath, dataFolder());
            EXPECT_TRUE(f.cmdDfltPath->isEnabled());
        }
        EXPECT_EQ(DataRoot, folder) << c.folder; // the folder's classes stay open to the teacher
        EXPECT_EQ(classList(f), QStringList({"7A"})) << c.folder;
        vb::Unload(&f);
        ui::Settle();
    }
}

TEST_F(LoadClassTest, BrowseChoosesTheFolderOfTheSavedName)
{
    makeFolders({"Marks/QZ9C07"});
    frmLoadClass &f = open();
    answerBoxes({vb::vbOK});
    answerDialogs({vb::DialogAnswer::Cancel()});
    ui::Click(f.cmdBrowse);
    EXPECT_EQ(DataRoot, dataFolder());
    answerBoxes({vb::vbOK});
    answerDialogs({vb::DialogAnswer::File(vb::JoinPath(dataFolder(), QStringLiteral("Marks/Don't_Delete_Me")))});
    ui::Click(f.cmdBrowse);
    EXPECT_EQ(shownBoxTitles().last(), "Locate Tessolin Data Folders");
    EXPECT_EQ(DataRoot, vb::JoinPath(dataFolder(), QStringLiteral("Marks")));
    EXPECT_EQ(classList(f), QStringList({"9C"}));
    EXPECT_FALSE(QFile::exists(vb::JoinPath(dataFolder(), QStringLiteral("Marks/Don't_Delete_Me"))));

    // Browse keeps nothing, so a folder whose path has a letter the settings file cannot hold is
    // opened with no box about keeping it (Save As Default Path refuses it by name).
    const QString unheld = vb::JoinPath(dataFolder(), QStringLiteral("łukasz"));
    ASSERT_TRUE(QDir().mkpath(vb::JoinPath(unheld, QStringLiteral("QZ7A07"))));
    vb::BoxScript::ClearShown();
    answerBoxes({vb::vbOK});
    answerDialogs({vb::DialogAnswer::File(vb::JoinPath(unheld, QStringLiteral("Don't_Delete_Me")))});
    ui::Click(f.cmdBrowse);
    EXPECT_EQ(shownBoxTitles(), QStringList({"Locate Tessolin Data Folders"}));
    EXPECT_EQ(DataRoot, unheld);
    EXPECT_EQ(classList(f), QStringList({"7A"}));
}

} // namespace
