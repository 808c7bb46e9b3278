// The new-class wizard's first step in the open-class dialog: the school year proposed for the
// new class, the class code, the folder it is made in, Next, Back and Cancel.
#include "load_class_support.h"

#include "platform/msgbox.h"
#include "platform/paths.h"

#include <QFile>

using namespace QZ07_98;

namespace {

class NewClassTest : public LoadClassTest {
protected:
    void SetUp() override
    {
        LoadClassTest::SetUp();
        NewClassInProgress = 0;
    }
    void TearDown() override
    {
        NewClassInProgress = 0;
        LoadClassTest::TearDown();
    }
    frmLoadClass &startNewClass()
    {
        frmLoadClass &f = open();
        ui::Click(f.cmdNewClass);
        return f;
    }
    // Types the code into the field and leaves it as Tab does.
    static void typeCode(frmLoadClass &f, const QString &code)
    {
        ui::Enter(f.txtCode);
        f.txtCode->SetText(code);
        ui::Leave(f.txtCode);
    }
    static void clearBoxes() { vb::BoxScript::ClearShown(); }
    static bool stepShown(frmLoadClass &f)
    {
        return f.isVisible() && f.p3dNewClass->isVisible() && f.p3dNewWiz->isVisible() && f.p3dPath->isVisible();
    }
};

TEST_F(NewClassTest, NewClassShowsTheStepForTheSchoolYearOfTheDate)
{
    // The class is made for the school year of today (by the start month), or the one before it
    // while that year's first calendar year has not reached September.
    struct Case {
        QDate today;
        int startMonth;
        bool choice;         // the two options are offered
        int chosen;          // the option selected
        const char *year;    // the school year of the new class
        const char *message; // the box shown, if any
        const char *code;    // the class of that year in the folder
    };
    const Case cases[] = {{{2007, 1, 10}, 9, false, -1, "2006", nullptr, "7A"},
                          {{2007, 4, 1}, 9, false, -1, "2006", nullptr, "7A"},
                          {{2007, 8, 20}, 9, true, 1, "2007", "SCHOOL YEAR for NEW CLASS", "8B"},
                          {{2007, 9, 15}, 9, false, -1, "2007", nullptr, "8B"},
                          {{2008, 2, 1}, 9, false, -1, "2007", nullptr, "8B"},
                          {{2008, 6, 10}, 9, false, -1, "2007", "NEW CLASS CAUTION", "8B"},
                          {{2026, 12, 14}, 9, false, -1, "2026", nullptr, "9C"},
                          {{2026, 8, 3}, 8, true, 1, "2026", "SCHOOL YEAR for NEW CLASS", "9C"}};
    makeFolders({"QZ7A06", "QZ8B07", "QZ9C26"});
    for (const Case &c : cases) {
        const std::string when = c.today.toString(Qt::ISODate).toStdString();
        vb::SetFixedNow(QDateTime(c.today, QTime(9, 0)));
        StartMonthSetting = int16_t(c.startMonth);
        if (c.message)
            answerBoxes({vb::vbOK});
        frmLoadClass &f = startNewClass();
        EXPECT_EQ(shownBoxTitles().value(0), c.message ? QString::fromLatin1(c.message) : QString()) << when;
        ASSERT_TRUE(stepShown(f)) << when;
        EXPECT_EQ(NewClassInProgress, 1);
        EXPECT_EQ(f.lblNewSY->isVisible(), c.choice) << when;
        EXPECT_EQ(f.optNewSY(0)->isVisible(), c.choice);
        const int year = QString::fromLatin1(c.year).toInt();
        const auto span = [](int first) { return QString::number(first) + u'/' + QString::number(first + 1); };
        if (c.choice) {
            EXPECT_EQ(f.optNewSY(0)->Caption(), span(year - 1));
            EXPECT_EQ(f.optNewSY(1)->Caption(), span(year));
            EXPECT_TRUE(f.optNewSY(c.chosen)->Value()) << when;
        }
        EXPECT_EQ(SchoolYear, c.year) << when;
        EXPECT_EQ(ui::Caption(f.lblSYearText), span(year));
        // The class list holds the classes of that year, against which the code is tested.
        EXPECT_EQ(classList(f), QStringList({QString::fromLatin1(c.code)})) << when;
        EXPECT_FALSE(f.spnSyear->isEnabled());
        EXPECT_EQ(f.Caption(), ProgramTitle + " - NEW CLASS");
        EXPECT_EQ(ui::Caption(f.lblSelectPath), "Save the Class To:");
        EXPECT_EQ(f.HelpContextID(), 500);
        EXPECT_FALSE(f.cmdOkay->isVisible());
        EXPECT_FALSE(f.cmdWizBack->isVisible());
        EXPECT_FALSE(f.cmdWizNext->isEnabled());
        EXPECT_EQ(vb::BackColorOf(f.txtCode), vb::RGB(255, 255, 128));
        // Normal run: Next alone, across the panel.
        EXPECT_EQ(vb::LeftOf(f.cmdWizNext), 240);
        EXPECT_EQ(vb::WidthOf(f.cmdWizNext), 1875);
        vb::Unload(&f);
        ui::Settle();
        NewClassInProgress = 0;
        clearBoxes();
    }

    // The year chosen by the options lists the classes of that year.
    StartMonthSetting = 9;
    vb::SetFixedNow(QDateTime(QDate(2007, 8, 2), QTime(9, 0)));
    answerBoxes({vb::vbOK});
    frmLoadClass &f = startNewClass();
    ui::Click(f.optNewSY(1));
    EXPECT_EQ(SchoolYear, "2007");
    EXPECT_EQ(classList(f), QStringList({"8B"}));
    ui::Click(f.optNewSY(0));
    EXPECT_EQ(SchoolYear, "2006");
    EXPECT_EQ(classList(f), QStringList({"7A"}));
}

TEST_F(NewClassTest, CautionCancelledReturnsToTheOpenClassPanel)
{
    vb::SetFixedNow(QDateTime(QDate(2008, 6, 10), QTime(9, 0)));
    answerBoxes({vb::vbCancel});
    frmLoadClass &f = startNewClass();
    EXPECT_EQ(shownBoxTexts().value(0),
              "Do you really want to create a new class for the 2007/2008 school year?  At this time of year, it's "
              "more likely that you're ready to create classes for next year.\n\nClick 'OK' to create a new class "
              "for 2007/2008.");
    EXPECT_EQ(NewClassInProgress, 0);
    EXPECT_FALSE(f.p3dNewClass->isVisible());
    EXPECT_TRUE(f.p3dOpenClass->isVisible());
    EXPECT_TRUE(f.cmdNewClass->isVisible());
    EXPECT_TRUE(f.spnSyear->isEnabled());
}

TEST_F(NewClassTest, CodeIsCheckedWhenTheFieldIsLeft)
{
    vb::SetFixedNow(QDateTime(QDate(2007, 1, 10), QTime(9, 0))); // 2006/2007 proposed
    makeFolders({"QZ8C06"});
    struct Case {
        const char *typed;
        const char *shown;  // the field after it is left
        QStringList titles; // the boxes shown
        int reply;          // ReplyCode left by the check
    };
    const Case cases[] = {
        {" mat2aoc ", "MAT2AOC", {}, 0},
        {"7A-B_2", "7A-B_2", {}, 0},
        {"É1", "É1", {}, 0},
        {"7a b", "7A B", {"INPUT ERROR"}, 3},
        {"7A.1", "7A.1", {"INPUT ERROR", "RESERVED CHARACTERS"}, 3},
        {" 8c ", "8C", {"CLASS CODE ERROR"}, 99},
    };
    frmLoadClass &f = startNewClass();
    for (const Case &c : cases) {
        clearBoxes();
        for (int i = 0; i < c.titles.size(); ++i)
            answerBoxes({vb::vbOK});
        typeCode(f, QString::fromUtf8(c.typed));
        EXPECT_EQ(f.txtCode->Text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(shownBoxTitles(), c.titles) << c.typed;
        EXPECT_EQ(ReplyCode, c.reply) << c.typed;
        EXPECT_EQ(f.cmdWizNext->isEnabled(), c.reply == 0) << c.typed;
        EXPECT_EQ(vb::BackColorOf(f.txtCode), vb::vbWhite);
    }
    EXPECT_EQ(shownBoxTexts().last(), "Duplicate Class Code [8C] found!\n\nPlease Re-Enter");
    // Next is off after a refused code; were it reached, it would only give the focus back.
    // Typing enables Next again.
    EXPECT_FALSE(f.cmdWizNext->isEnabled());
    f.cmdWizNext_Click();
    EXPECT_EQ(shownBoxTitles(), QStringList({"CLASS CODE ERROR"}));
    EXPECT_TRUE(stepShown(f));
    f.txtCode->SetText(QStringLiteral("8D"));
    EXPECT_TRUE(f.cmdWizNext->isEnabled());
    // Sixteen characters cannot be typed.
    f.txtCode->SetText(QString());
    EXPECT_FALSE(f.cmdWizNext->isEnabled());
    ui::Type(f.txtCode, QStringLiteral("ABCDEFGHIJKLMNOP"));
    EXPECT_EQ(f.txtCode->Text(), "ABCDEFGHIJKLMNO");
}

TEST_F(NewClassTest, NextHandsTheClassToTheClassListEditor)
{
    vb::SetFixedNow(QDateTime(QDate(2007, 9, 15), QTime(9, 0)));
    frmLoadClass &f = startNewClass();
    typeCode(f, QStringLiteral("7a"));
    ui::Click(f.cmdWizNext);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(ClassCode, "7A");
    EXPECT_EQ(ClassFolderName, "QZ7A07");
    EXPECT_EQ(vb::NormalPath(ClassFolderPath), vb::JoinPath(dataFolder(), QStringLiteral("QZ7A07")));
    EXPECT_EQ(ClassFileName, "CL7A.Y07");
    EXPECT_EQ(ClassHeading, "7A - 2007/2008");
    EXPECT_EQ(NextAction, 2);
    EXPECT_EQ(NewClassInProgress, 1);
    // Nothing is written in this step.
    EXPECT_TRUE(QDir(dataFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());

    // Back from the class list editor: the step shows again with the code kept.
    f.Show();
    ui::Settle();
    EXPECT_TRUE(stepShown(f));
    EXPECT_EQ(f.txtCode->Text(), "7A");
    EXPECT_TRUE(f.cmdWizNext->isEnabled());
    EXPECT_FALSE(f.spnSyear->isEnabled());
}

TEST_F(NewClassTest, NextRefusesACodeOfTheFolderOrYearChosenAfterItWasTyped)
{
    // Early August, with school years from September: 2006/2007 or 2007/2008 offered.
    StartMonthSetting = 9;
    vb::SetFixedNow(QDateTime(QDate(2007, 8, 2), QTime(9, 0)));
    makeFolders({"QZ8C07", "other/QZ9D06"});
    answerBoxes({vb::vbOK});
    frmLoadClass &f = startNewClass();
    struct Case {
        const char *code;
        std::function<void()> afterTyping;
    };
    const Case cases[] = {
        // The year changed to the one of an existing class.
        {"8c", [&] { ui::Click(f.optNewSY(1)); }},
        // The folder changed to one holding the class.
        {"9d", [&] { f.dirHDir->SetPath(vb::JoinPath(dataFolder(), QStringLiteral("other"))); }},
        // A class folder made meanwhile, in another case, and a file of that name.
        {"5E", [this] { makeFolders({"Qz5e06"}); }},
        {"6F", [this] { writeBytes(vb::JoinPath(dataFolder(), QStringLiteral("qz6f06")), QByteArray()); }},
    };
    for (const Case &c : cases) {
        f.dirHDir->SetPath(dataFolder());
        ui::Click(f.optNewSY(0));
        typeCode(f, QString::fromLatin1(c.code));
        ASSERT_TRUE(f.cmdWizNext->isEnabled()) << c.code;
        c.afterTyping();
        clearBoxes();
        answerBoxes({vb::vbOK});
        ui::Click(f.cmdWizNext);
        EXPECT_EQ(shownBoxTitles(), QStringList({"CLASS CODE ERROR"})) << c.code;
        EXPECT_TRUE(stepShown(f)) << c.code;
        EXPECT_EQ(NextAction, 0);
        EXPECT_FALSE(f.cmdWizNext->isEnabled());
    }
}

TEST_F(NewClassTest, NextInAClassFolderIsRefused)
{
    makeFolders({"QZ8B07"});
    frmLoadClass &f = startNewClass();
    typeCode(f, QStringLiteral("7A"));
    f.dirHDir->SetPath(vb::JoinPath(dataFolder(), QStringLiteral("QZ8B07")));
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdWizNext);
    EXPECT_EQ(shownBoxTitles(), QStringList({"NEW CLASS PATH ERROR"}));
    EXPECT_EQ(shownBoxTexts().last(),
              "Sorry! You may not create a class to the current path.\n\nPlease see the instructions beside the list "
              "of folders.");
    EXPECT_TRUE(stepShown(f));
    EXPECT_TRUE(ClassCode.isEmpty());
}

TEST_F(NewClassTest, AFolderChosenAfterNewClassHasItsPasswordAsked)
{
    const QString guarded = vb::JoinPath(dataFolder(), QStringLiteral("guarded"));
    ASSERT_TRUE(QDir().mkpath(guarded));
    storePassword(QStringLiteral("Cedar9"), guarded);
    frmLoadClass &f = startNewClass();
    EXPECT_TRUE(PasswordStored.isEmpty()); // the data folder has none
    typeCode(f, QStringLiteral("7A"));
    f.dirHDir->SetPath(guarded);
    ui::Click(f.cmdWizNext);
    ASSERT_TRUE(ui::IsShown(&f, QStringLiteral("pnlPassword")));
    EXPECT_TRUE(stepShown(f));
    EXPECT_EQ(NextAction, 0);

    // An empty entry leaves the step waiting; Next asks again.
    f.txtPassword->SetText(QString());
    f.txtPassword_LostFocus();
    EXPECT_FALSE(f.pnlPassword->isVisible());
    EXPECT_EQ(NewClassInProgress, 1);
    ui::Click(f.cmdWizNext);
    ASSERT_TRUE(f.pnlPassword->isVisible());
    answerBoxes({vb::vbOK});
    f.txtPassword->SetText(QStringLiteral("oak"));
    f.txtPassword_LostFocus();
    EXPECT_EQ(shownBoxTitles().last(), "Password Error");
    EXPECT_EQ(PasswordTries, 1);
    f.txtPassword->SetText(QStringLiteral("cedar9"));
    f.txtPassword_LostFocus();
    EXPECT_EQ(NextAction, 2);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(vb::NormalPath(DataRoot), guarded);
    // The folder's configuration is the one the finish writes: its password is kept.
    EXPECT_TRUE(PasswordMatchesStored(QStringLiteral("Cedar9")));

    // Back to the step and Next again in the same folder: nothing more is asked.
    f.Show();
    ui::Settle();
    EXPECT_TRUE(PasswordMatchesStored(QStringLiteral("Cedar9")));
    ui::Click(f.cmdWizNext);
    EXPECT_EQ(NextAction, 2);
}

TEST_F(NewClassTest, AFolderWhosePasswordCouldNotBeReadGetsNoClassUntilItsFileIsPutBack)
{
    const QString guarded = vb::JoinPath(dataFolder(), QStringLiteral("guarded"));
    ASSERT_TRUE(QDir().mkpath(guarded));
    storePassword(QStringLiteral("Cedar9"), guarded);
    const QString file = vb::JoinPath(guarded, UserConfigFileName);
    const QByteArray good = readBytes(file);
    // The file ends inside the password's line: only the check number is left of it.
    const QByteArray cut = good.left(good.indexOf("[Password]\r\n") + 20);
    writeBytes(file, cut);
    frmLoadClass &f = startNewClass();
    typeCode(f, QStringLiteral("7A"));
    f.dirHDir->SetPath(guarded);
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdWizNext);
    EXPECT_EQ(shownBoxTitles(), QStringList{QStringLiteral("CONFIGURATION FILE ERROR")});
    EXPECT_FALSE(f.pnlPassword->isVisible());
    EXPECT_TRUE(stepShown(f));
    EXPECT_EQ(NextAction, 0);
    EXPECT_EQ(readBytes(file), cut);

    writeBytes(file, good);
    ui::Click(f.cmdWizNext);
    ASSERT_TRUE(f.pnlPassword->isVisible());
    f.txtPassword->SetText(QStringLiteral("cedar9"));
    f.txtPassword_LostFocus();
    EXPECT_EQ(NextAction, 2);
}

TEST_F(NewClassTest, NewClassInAFolderWithAPasswordAsksForItFirst)
{
    storePassword(QStringLiteral("Cedar9"), dataFolder());
    frmLoadClass &f = open();
    ui::Click(f.cmdNewClass);
    ASSERT_TRUE(ui::IsShown(&f, QStringLiteral("pnlPassword")));
    EXPECT_FALSE(f.p3dNewClass->isVisible());
    // Closing the prompt empty drops the new class: Open opens a class again.
    f.txtPassword->SetText(QString());
    f.txtPassword_LostFocus();
    EXPECT_EQ(NewClassInProgress, 0);
    ui::Click(f.cmdNewClass);
    f.txtPassword->SetText(QStringLiteral("CEDAR9"));
    f.txtPassword_LostFocus();
    EXPECT_TRUE(stepShown(f));
    EXPECT_EQ(NewClassInProgress, 1);
}

TEST_F(NewClassTest, CancelReturnsToTheOpenClassPanel)
{
    makeFolders({"QZ8B07"});
    frmLoadClass &f = startNewClass();
    // An empty code: nothing to lose, no question.
    ui::Click(f.cmdWizCancel);
    EXPECT_TRUE(shownBoxTitles().isEmpty());
    EXPECT_EQ(NewClassInProgress, 0);
    EXPECT_FALSE(f.p3dNewClass->isVisible());
    EXPECT_FALSE(f.p3dNewWiz->isVisible());
    EXPECT_TRUE(f.p3dOpenClass->isVisible());
    EXPECT_TRUE(f.cmdNewClass->isVisible());
    EXPECT_TRUE(f.spnSyear->isEnabled());
    EXPECT_EQ(f.Caption(), ProgramTitle + " - OPEN CLASS");
    EXPECT_EQ(ui::Caption(f.lblSelectPath), "Open the Class From:");
    EXPECT_EQ(f.HelpContextID(), 30);
    EXPECT_TRUE(f.cmdOkay->isEnabled());

    // A code typed: the question, No keeps the step.
    ui::Click(f.cmdNewClass);
    typeCode(f, QStringLiteral("7A"));
    answerBoxes({vb::vbNo, vb::vbYes});
    ui::Click(f.cmdWizCancel);
    EXPECT_EQ(shownBoxTitles().last(), "CANCEL NEW CLASS");
    EXPECT_EQ(shownBoxTexts().last(),
              "If you CANCEL now, ALL the names and other information entered for this NEW class WILL BE LOST!\n\nAre "
              "you sure you want to CANCEL this new class?");
    EXPECT_TRUE(stepShown(f));
    ui::Click(f.cmdWizCancel);
    EXPECT_EQ(NewClassInProgress, 0);
    EXPECT_TRUE(f.p3dOpenClass->isVisible());
    EXPECT_EQ(NextAction, 0);
}

TEST_F(NewClassTest, FirstRunStepGoesBackToTheWelcomePageAndItsCancelEndsTheProgram)
{
    // No installation-wide configuration: the first run.
    LoadProgramConfig();
    ASSERT_EQ(FirstRunState, 1);
    SetDefaultSettings();
    ApplySettings();
    frmLoadClass &f = open();
    for (int page = 1; page <= 3; ++page)
        ui::Click(f.cmdWelcomeNext(page));
    ASSERT_TRUE(stepShown(f));
    EXPECT_EQ(FirstRunState, 99);
    // Back and Next side by side.
    EXPECT_TRUE(f.cmdWizBack->isVisible());
    EXPECT_EQ(vb::LeftOf(f.cmdWizNext), 1260);
    EXPECT_EQ(vb::WidthOf(f.cmdWizNext), 855);
    typeCode(f, QStringLiteral("7a"));

    // Back shows the last welcome page; its Next returns with the code kept.
    ui::Click(f.cmdWizBack);
    EXPECT_TRUE(ui::IsShown(&f, QStringLiteral("p3dwelcome(3)")));
    EXPECT_FALSE(f.p3dNewClass->isVisible());
    EXPECT_EQ(f.Caption(), ProgramTitle + " - WELCOME");
    ui::Click(f.cmdWelcomeNext(3));
    ASSERT_TRUE(stepShown(f));
    EXPECT_EQ(f.txtCode->Text(), "7A");
    EXPECT_TRUE(f.cmdWizNext->isEnabled());

    // Cancel asks to quit: No keeps the step, Yes ends the program with nothing written.
    answerBoxes({vb::vbNo, vb::vbYes});
    ui::Click(f.cmdWizCancel);
    EXPECT_EQ(shownBoxTitles().last(), "QUIT TESSOLIN");
    EXPECT_EQ(shownBoxTexts().last(), "If you CANCEL now, you will exit the program!\n\nAre you sure you want to QUIT?");
    EXPECT_TRUE(stepShown(f));
    ui::Click(f.cmdWizCancel);
    EXPECT_TRUE(programEnded());
    EXPECT_TRUE(QDir(programFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_TRUE(QDir(dataFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

} // namespace
