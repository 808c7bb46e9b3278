// The open-class dialog: school year, class folders, clock check, password and opening a class.
#include "load_class_support.h"

#include "core/dates.h"
#include "core/markset_tables.h"
#include "platform/msgbox.h"

#include <QFile>

using namespace QZ07_98;

namespace {

TEST_F(LoadClassTest, ListsTheClassFoldersOfTheSchoolYearShown)
{
    makeFolders({"QZ7A07", "qz8b07", "QZ7A06", "NOTES", "QZ9C07X"});
    frmLoadClass &f = open();
    EXPECT_EQ(SchoolYear, "2007");
    EXPECT_EQ(ui::Caption(f.lblSYearText), "2007/2008");
    EXPECT_EQ(DaysInMonth[2], 29);
    EXPECT_EQ(classList(f), QStringList({"7A", "8B"}));
    EXPECT_EQ(f.cboClassCode->ListIndex(), 0);
    EXPECT_TRUE(f.cmdOkay->isEnabled());
    EXPECT_TRUE(ui::IsShown(&f, QStringLiteral("p3dOpenClass")));
    EXPECT_EQ(f.Caption(), ProgramTitle + " - OPEN a CLASS");
    EXPECT_EQ(DataRoot, dataFolder());

    // The spin button walks the years between 1997 and the edition's year.
    ui::Click(f.spnSyear->UpArrow());
    EXPECT_EQ(SchoolYear, "2007");
    ui::Click(f.spnSyear->DownArrow());
    EXPECT_EQ(ui::Caption(f.lblSYearText), "2006/2007");
    EXPECT_EQ(DaysInMonth[2], 28);
    EXPECT_EQ(classList(f), QStringList({"7A"}));
    SchoolYear = QStringLiteral("1998");
    ui::Click(f.spnSyear->DownArrow());
    ui::Click(f.spnSyear->DownArrow());
    EXPECT_EQ(ui::Caption(f.lblSYearText), "1997/1998");
    EXPECT_TRUE(classList(f).isEmpty());
    EXPECT_FALSE(f.cmdOkay->isEnabled());

    // Typing a code enables Open; emptying it disables Open again.
    f.cboClassCode->setEditText(QStringLiteral("9z"));
    EXPECT_TRUE(f.cmdOkay->isEnabled());
    f.cboClassCode->setEditText(QString());
    EXPECT_FALSE(f.cmdOkay->isEnabled());
}

TEST_F(LoadClassTest, ListsEveryClassButTheMenuTakesTen)
{
    for (int i = 1; i <= 12; ++i)
        ASSERT_TRUE(QDir(dataFolder()).mkpath(QStringLiteral("QZC%1").arg(i) + "07"));
    frmLoadClass &f = open();
    EXPECT_EQ(f.cboClassCode->ListCount(), 12);
    EXPECT_EQ(ClassMenuCount, 10);
}

TEST_F(LoadClassTest, SchoolYearFollowsTheDateAndTheStartMonth)
{
    struct Case {
        QDate today;
        int startMonth;
        const char *year;
    };
    const Case cases[] = {{{2007, 8, 15}, 9, "2007"}, {{2008, 8, 15}, 9, "2007"}, {{2008, 9, 1}, 9, "2008"},
                          {{2008, 8, 1}, 8, "2008"},  {{2008, 1, 10}, 8, "2007"}};
    for (const Case &c : cases) {
        vb::SetFixedNow(QDateTime(c.today, QTime(9, 0)));
        StartMonthSetting = int16_t(c.startMonth);
        frmLoadClass &f = open();
        EXPECT_EQ(SchoolYear, c.year) << c.today.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(SchoolYearShort, QString::fromLatin1(c.year).right(2));
        vb::Unload(&f);
        ui::Settle();
    }
}

TEST_F(LoadClassTest, ClockBeforeTheEditionAsksForTheDateAndLeavesTheComputerClockAlone)
{
    vb::SetFixedNow(QDateTime(QDate(2005, 3, 1), QTime(9, 0)));
    answerInputs({"9-3-2007", "13-01-2007", "01-32-2007", "01-15-1996", "", "01-15-2007"});
    answerBoxes({vb::vbOK, vb::vbOK, vb::vbOK, vb::vbOK, vb::vbNo, vb::vbOK});
    frmLoadClass &f = open();
    const QStringList titles = shownBoxTitles();
    EXPECT_EQ(titles.count("INVALID YEAR"), 6);
    EXPECT_EQ(titles.count("INVALID DATE"), 4);
    EXPECT_TRUE(titles.contains("EXIT TESSOLIN"));
    const QStringList texts = shownBoxTexts();
    EXPECT_TRUE(texts.contains("[9-3-2007] is not an acceptable date.\n\nPlease enter a valid date."));
    EXPECT_TRUE(texts.first().startsWith("Your computer is reporting 2005 as the current year.This likely"));
    EXPECT_EQ(texts.last(), "The program will use Monday, January 15, 2007 as today's date until it ends.\n\n"
                            "Please correct the date of your computer's clock.");
    // The program's own date moved; its school year follows it.
    EXPECT_EQ(vb::Today(), QDate(2007, 1, 15));
    EXPECT_EQ(SchoolYear, "2006");
    EXPECT_FALSE(programEnded());
    (void)f;
}

TEST_F(LoadClassTest, CancellingTheDatePromptCanEndTheProgram)
{
    vb::SetFixedNow(QDateTime(QDate(2005, 3, 1), QTime(9, 0)));
    answerInputs({""});
    answerBoxes({vb::vbYes});
    vb::FormOf<frmLoadClass>();
    ui::Settle();
    EXPECT_TRUE(programEnded());
}

TEST_F(LoadClassTest, OpensTheChosenClassAndReadsItsDefaultMarkSet)
{
    DefaultDataPath = installSamples();
    frmLoadClass &f = open();
    EXPECT_EQ(classList(f), QStringList({"10B", "7A"}));
    f.cboClassCode->setEditText(QStringLiteral(" 7a "));
    ui::Click(f.cmdOkay);
    EXPECT_EQ(ClassCode, "7A");
    EXPECT_EQ(ClassFolderName, "QZ7A07");
    EXPECT_EQ(ClassFileName, "CL7A.Y07");
    EXPECT_EQ(StudentCount, 25);
    EXPECT_EQ(ClassHeading, "Grade 7A - Room 210");
    EXPECT_EQ(CurrentMarkSet, 1);
    EXPECT_EQ(CurrentSetDescription, "Mathematics 7");
    EXPECT_EQ(EntryCount, 7);
    EXPECT_EQ(NextAction, 0);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(ui::Caption(f.p3dOpenClass), " OPEN a CLASS");
    EXPECT_TRUE(f.cmdOkay->isEnabled());
    EXPECT_TRUE(shownBoxTexts().isEmpty());
    // The installation-wide configuration was written before the class was read.
    EXPECT_TRUE(QFile::exists(ProgramConfigFile));
}

TEST_F(LoadClassTest, RefusesAClassCodeThatIsEmptyTooLongOrNotAName)
{
    makeFolders({"QZ7A07"});
    frmLoadClass &f = open();
    for (const char *typed : {"ABCDEFGHIJKLMNOP", "../7A", "7A/..", "   "}) {
        f.cboClassCode->setEditText(QString::fromLatin1(typed));
        answerBoxes({vb::vbOK});
        f.OpenSelectedClass();
        EXPECT_EQ(shownBoxTitles().last(), "FILE CODE ERROR") << typed;
        EXPECT_EQ(shownBoxTexts().last(), "Invalid Class Code\n\nPlease check path and select again");
        EXPECT_TRUE(ClassCode.isEmpty());
        EXPECT_TRUE(f.isVisible());
    }
}

class PasswordTest : public LoadClassTest {
protected:
    void SetUp() override
    {
        LoadClassTest::SetUp();
        DefaultDataPath = installSamples();
        storePassword(QStringLiteral("Maple7"), DefaultDataPath);
    }
    // Types the password into the prompt and ends the entry as Enter does.
    void enter(frmLoadClass &f, const QString &typed)
    {
        ASSERT_TRUE(f.pnlPassword->isVisible());
        f.txtPassword->SetText(typed);
        f.txtPassword_LostFocus();
        ui::Settle();
    }
    static QString wrongText(const char *second)
    {
        return QStringLiteral("Sorry, The password you have entered is incorrect.\n\n") + QString::fromLatin1(second);
    }
};

TEST_F(PasswordTest, AcceptsTheStoredPasswordWhateverItsCaseAndBlanks)
{
    for (const char *typed : {"maple7", " MAPLE7 "}) {
        frmLoadClass &f = open();
        ui::Click(f.cmdOkay);
        EXPECT_TRUE(ui::IsShown(&f, QStringLiteral("pnlPassword")));
        EXPECT_EQ(vb::BackColorOf(f.pnlPassword), vb::vbRed);
        EXPECT_TRUE(ClassCode.isEmpty());
        enter(f, QString::fromLatin1(typed));
        EXPECT_EQ(ClassCode, "10B") << typed;
        EXPECT_EQ(StudentCount, 22);
        EXPECT_FALSE(f.isVisible());
        EXPECT_TRUE(f.txtPassword->Text().isEmpty());
        EXPECT_TRUE(shownBoxTexts().isEmpty());
    }
}

TEST_F(PasswordTest, RefusedCharacterIsNotATry)
{
    frmLoadClass &f = open();
    ui::Click(f.cmdOkay);
    answerBoxes({vb::vbOK});
    enter(f, QStringLiteral("map le7"));
    EXPECT_EQ(shownBoxTitles().last(), "INPUT ERROR");
    EXPECT_TRUE(shownBoxTexts().last().startsWith("Sorry, [ ] is not a valid character for this line."));
    EXPECT_EQ(PasswordTries, 0);
    enter(f, QStringLiteral("Maple7"));
    EXPECT_EQ(ClassCode, "10B");
}

TEST_F(PasswordTest, TwoWrongThenRightOpensTheClass)
{
    frmLoadClass &f = open();
    ui::Click(f.cmdOkay);
    answerBoxes({vb::vbOK, vb::vbOK});
    enter(f, QStringLiteral("oak"));
    enter(f, QStringLiteral("birch"));
    EXPECT_EQ(PasswordTries, 2);
    EXPECT_EQ(shownBoxTexts().last(), wrongText("Please try again!"));
    EXPECT_EQ(shownBoxTitles().last(), "Password Error");
    enter(f, QStringLiteral("maple7"));
    EXPECT_EQ(ClassCode, "10B");
}

TEST_F(PasswordTest, ThirdWrongPasswordEndsTheProgramEvenAfterTheEmptyEntry)
{
    frmLoadClass &f = open();
    ui::Click(f.cmdOkay);
    answerBoxes({vb::vbOK, vb::vbOK});
    enter(f, QStringLiteral("oak"));
    enter(f, QStringLiteral("birch"));
    // An empty entry closes the prompt and enables Open again; the tries are kept.
    enter(f, QString());
    EXPECT_FALSE(f.pnlPassword->isVisible());
    EXPECT_TRUE(f.cmdOkay->isEnabled());
    ui::Click(f.cmdOkay);
    answerBoxes({vb::vbOK});
    enter(f, QStringLiteral("elm"));
    EXPECT_EQ(shownBoxTexts().last(),
              wrongText("This is your third unsuccessful try to enter the password. Tessolin will now end."));
    EXPECT_TRUE(programEnded());
    EXPECT_TRUE(ClassCode.isEmpty());
}

} // namespace
