// The open-class dialog: school year, class folders, clock check, password and opening a class.
#include "load_class_support.h"

#include "app/frmMain.h"
#include "core/attendance_file.h"
#include "core/dates.h"
#include "core/markset_tables.h"
#include "core/window_codes.h"
#include "platform/disk_files.h"
#include "platform/msgbox.h"
#include "platform/shell.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QUrl>

#include <functional>
#include <sys/stat.h>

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

    // The spin button walks the years between 1997 and the school year of today.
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
    frmMain &main = vb::FormOf<frmMain>();
    ui::Settle();
    FirstRunState = 0;
    frmLoadClass &f = open();
    EXPECT_EQ(f.cboClassCode->ListCount(), 12);
    EXPECT_EQ(ClassMenuCount, 10);
    ASSERT_EQ(main.lstMClass1->ListCount(), 12);
    // Each of the ten items is captioned with the class it opens: the class at its place in the list.
    for (int i = 1; i <= 10; ++i) {
        EXPECT_TRUE(main.mnuPrgCode[i]->isVisible()) << i;
        EXPECT_EQ(main.mnuPrgCode[i]->text(), main.lstMClass1->List(i - 1)) << i;
    }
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

TEST_F(LoadClassTest, ARefusedCodeLeavesTheTeacherChoosingAClassAgain)
{
    // From the sample steps (Open and Cancel beside the list, no other button) ...
    DefaultDataPath = installSamples();
    SampleInstallPending = 1;
    frmLoadClass &f = open();
    ASSERT_TRUE(ui::IsShown(&f, QStringLiteral("p3dSample")));
    f.cboClassCode->setEditText(QStringLiteral("../x"));
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdSampleOpen);
    EXPECT_EQ(shownBoxTitles().last(), "FILE CODE ERROR");
    EXPECT_TRUE(ui::IsShown(&f, QStringLiteral("p3dSample")));
    EXPECT_TRUE(ui::IsShown(&f, QStringLiteral("cboClassCode")));
    EXPECT_TRUE(ui::IsShown(&f, QStringLiteral("lblSelect")));
    // ... a new code and Enter open the class.
    f.cboClassCode->setEditText(QStringLiteral("7a"));
    EXPECT_TRUE(f.cmdSampleOpen->isEnabled());
    ui::Key(f.cboClassCode->lineEdit(), Qt::Key_Return);
    ui::Settle();
    EXPECT_EQ(ClassCode, "7A");
    EXPECT_FALSE(f.isVisible());

    // From the open-class panel: Open and the other buttons stay; Open waits for another code.
    f.Show();
    ui::Settle();
    ASSERT_TRUE(f.cmdOkay->isVisible());
    f.cboClassCode->setEditText(QStringLiteral("../x"));
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdOkay);
    EXPECT_TRUE(f.isVisible());
    for (const char *name : {"cmdOkay", "cmdNewClass", "cmdQStart", "cmdHelp", "cmdExit", "cboClassCode"})
        EXPECT_TRUE(ui::IsShown(&f, QString::fromLatin1(name))) << name;
    EXPECT_FALSE(f.cmdOkay->isEnabled());
    ui::Pick(f.cboClassCode, QStringLiteral("10B"));
    EXPECT_TRUE(f.cmdOkay->isEnabled());
}

TEST_F(LoadClassTest, AClassThatCannotBeReadLeavesTheTeacherAtTheClassList)
{
    makeFolders({"QZ7A07"});
    frmLoadClass &f = open();
    f.cboClassCode->setEditText(QStringLiteral("9C"));
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdOkay);
    // The path in the message has one separator throughout.
    EXPECT_EQ(shownBoxTexts().last(), "Unexpected Error while trying to load: \n\n" + dataFolder() + "/QZ9C07/CL9C.Y07");
    EXPECT_TRUE(shownBoxTitles().last().startsWith("CLASS LIST LOAD ERROR: "));
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(ui::Caption(f.p3dOpenClass), " OPEN a CLASS");
    EXPECT_TRUE(ui::IsShown(&f, QStringLiteral("cboClassCode")));
    EXPECT_TRUE(f.cmdOkay->isVisible());
    EXPECT_TRUE(ClassCode.isEmpty());
    EXPECT_EQ(StudentCount, 0);
    // The class that is there opens as usual.
    ui::Pick(f.cboClassCode, QStringLiteral("7A"));
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdOkay);
    EXPECT_TRUE(f.isVisible()) << "QZ7A07 holds no class file either";
}

TEST_F(LoadClassTest, SampleClassesAreWrittenForTheSchoolYearOfTheirInstallation)
{
    struct Case {
        QDate today;
        const char *year;
        const char *firstEntry, *firstBirthDate;
        int octoberHoliday; // the second Monday of October
        int octoberSaturday;
        int lastStudentsAge; // Zielinski, born on the 9th of November
    };
    const Case cases[] = {
        {{2007, 10, 16}, "2007", "2007 09 14", "19950314", 8, 6, 11},
        {{2027, 1, 20}, "2026", "2026 09 14", "20140314", 12, 3, 12},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.year);
        vb::SetFixedNow(QDateTime(c.today, QTime(9, 0)));
        ASSERT_TRUE(InstallSampleClasses());
        DefaultDataPath = SamplesFolder();
        EXPECT_TRUE(DefaultDataPath.endsWith(QStringLiteral("/Sample") + QString::fromLatin1(c.year).right(2)));
        frmLoadClass &f = open();
        // Listed at once, without spinning the school year.
        EXPECT_EQ(SchoolYear, c.year);
        EXPECT_EQ(classList(f), QStringList({"10B", "7A"}));
        ui::Pick(f.cboClassCode, QStringLiteral("7A"));
        ui::Click(f.cmdOkay);
        ASSERT_EQ(StudentCount, 25);
        EXPECT_EQ(EntryDates[1], c.firstEntry);
        EXPECT_EQ(StudentBirthDates[1], c.firstBirthDate);
        // Grade 7: the first student is twelve, the last one (born in November) eleven.
        AgeFromBirthDate(StudentBirthDates[25]);
        EXPECT_EQ(AgeYears, c.lastStudentsAge);
        AgeFromBirthDate(StudentBirthDates[1]);
        EXPECT_EQ(AgeYears, 12);
        EXPECT_EQ(DayTypes[10].at(c.octoberHoliday - 1), u'H');
        EXPECT_EQ(DayTypes[10].at(c.octoberSaturday - 1), u'W');
        EXPECT_TRUE(shownBoxTexts().isEmpty());
        vb::Unload(&f);
        ui::Settle();
    }
}

// Exit from the start window saves settings whose save failed earlier; when that fails again it
// asks, No keeps the program running, and Yes (here from the close box) ends it without them.
TEST_F(LoadClassTest, ExitSavesSettingsAgainAndDropsThemOnlyAfterAsking)
{
    frmLoadClass &f = open();
    ASSERT_FALSE(DataRoot.isEmpty());
    const QString settings = settingsThatCannotBeSaved();

    answerBoxes({vb::vbOK, vb::vbNo});
    ui::Click(f.cmdExit);
    ui::Settle();
    ASSERT_EQ(shownBoxTitles().size(), 2);
    EXPECT_TRUE(shownBoxTitles()[0].startsWith(QStringLiteral("VORQ9USR.CFG SAVE ERROR")));
    EXPECT_EQ(shownBoxTitles()[1], QStringLiteral("UNSAVED SETTINGS"));
    EXPECT_FALSE(programEnded());
    EXPECT_EQ(UserConfigChanged, 1);

    answerBoxes({vb::vbOK, vb::vbYes});
    f.close();
    ui::Settle();
    EXPECT_TRUE(programEnded());
    ASSERT_EQ(shownBoxTitles().size(), 4);
    EXPECT_EQ(shownBoxTitles()[3], QStringLiteral("UNSAVED SETTINGS"));
    EXPECT_FALSE(readBytes(settings).contains("Pat Teacher"));
}

TEST_F(LoadClassTest, HelpButtonsAndF1OpenTheManualAtThePanelShown)
{
    FirstRunState = 1;
    frmLoadClass &f = open();
    // No manual: the Help buttons and the notes that point to F1 are off.
    for (int page = 1; page <= 3; ++page)
        EXPECT_FALSE(f.cmdWelcomeHelp(page)->isEnabled()) << page;
    EXPECT_FALSE(f.cmdHelp->isEnabled());
    EXPECT_FALSE(f.findChild<QWidget *>(QStringLiteral("lblStepsF1"))->isVisibleTo(f.p3dwelcome(3)));
    // With the manual the welcome pages' Help and F1 open its welcome section, the open-class
    // panel's its own.
    QDir(programFolder()).mkdir(QStringLiteral("Manuals"));
    for (const char *page : {"index.html", "start.html"})
        writeBytes(vb::JoinPath(programFolder(), QStringLiteral("Manuals/") + QLatin1String(page)), "<html></html>");
    vb::Unload(&f);
    ui::Settle();
    frmLoadClass &g = open();
    ASSERT_TRUE(g.cmdWelcomeHelp(1)->isEnabled());
    ui::Click(g.cmdWelcomeHelp(1));
    QTest::keyClick(&g, Qt::Key_F1);
    vb::Unload(&g);
    ui::Settle();
    FirstRunState = 0;
    frmLoadClass &h = open();
    ui::Click(h.cmdHelp);
    QStringList opened;
    for (const vb::ShellCall &c : vb::ShellRecorder::Calls())
        opened << QUrl(c.target).fileName() + QLatin1Char('#') + QUrl(c.target).fragment();
    EXPECT_EQ(opened, QStringList({QStringLiteral("start.html#welcome"), QStringLiteral("start.html#welcome"),
                                   QStringLiteral("start.html#open-class")}));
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

// A settings file whose stored password was damaged refuses the right password; put back from a
// backup while the prompt waits, as the box says, it is read again before the next try, and the
// tries against the damaged file do not count toward the three.
TEST_F(PasswordTest, RightPasswordIsAcceptedOnceTheFileIsPutBackWhileThePromptWaits)
{
    const QString file = vb::JoinPath(DefaultDataPath, UserConfigFileName);
    const QByteArray good = readBytes(file);
    QByteArray damaged = good;
    const qsizetype hashAt = damaged.lastIndexOf('$', damaged.indexOf("\r\n", damaged.indexOf("[Password]\r\n") + 12)) + 8;
    damaged[hashAt] = damaged[hashAt] == 'A' ? 'B' : 'A';
    writeBytes(file, damaged);
    frmLoadClass &f = open();
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdOkay);
    ASSERT_EQ(shownBoxTitles(), QStringList{QStringLiteral("CONFIGURATION FILE ERROR")});
    answerBoxes({vb::vbOK, vb::vbOK});
    enter(f, QStringLiteral("maple7"));
    enter(f, QStringLiteral("maple7"));
    EXPECT_EQ(PasswordTries, 2);
    EXPECT_TRUE(ClassCode.isEmpty());

    writeBytes(file, good);
    answerBoxes({vb::vbOK});
    enter(f, QStringLiteral("oak"));
    EXPECT_EQ(shownBoxTexts().last(), wrongText("Please try again!"));
    ASSERT_FALSE(programEnded());
    enter(f, QStringLiteral("maple7"));
    EXPECT_EQ(ClassCode, "10B");
    EXPECT_EQ(shownBoxTitles().size(), 4);
    EXPECT_EQ(readBytes(file), good);
}

TEST_F(PasswordTest, ConfigurationThatLostItsPasswordOpensNothingUntilItIsPutBack)
{
    const QString file = vb::JoinPath(DefaultDataPath, UserConfigFileName);
    const QByteArray good = readBytes(file);
    // The file ends inside the password's line: only the check number is left of it.
    const QByteArray cut = good.left(good.indexOf("[Password]\r\n") + 20);
    writeBytes(file, cut);
    frmLoadClass &f = open();
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdOkay);
    ASSERT_EQ(shownBoxTitles(), QStringList{QStringLiteral("CONFIGURATION FILE ERROR")});
    EXPECT_TRUE(shownBoxTexts()[0].contains(QStringLiteral("no password can be checked: the classes of this data "
                                                           "folder stay closed")));
    EXPECT_FALSE(f.pnlPassword->isVisible());
    EXPECT_TRUE(ClassCode.isEmpty());
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.cmdOkay->isEnabled());
    EXPECT_EQ(readBytes(file), cut);

    // The backup put back, the next Open asks for the password and the right one opens the class.
    writeBytes(file, good);
    ui::Click(f.cmdOkay);
    enter(f, QStringLiteral("maple7"));
    EXPECT_EQ(ClassCode, "10B");
    EXPECT_EQ(shownBoxTitles().size(), 1);
}

// The settings file being replaced while the prompt waits: the name shows nothing for a moment (on
// an NTFS or network drive a rename leaves it empty). The typed password is checked against the
// file once it is back, never against the built-in settings, which hold none.
TEST_F(PasswordTest, ASettingsFileMissingForAMomentWhileThePromptWaitsIsLookedAtAgain)
{
    const QString file = vb::JoinPath(DefaultDataPath, UserConfigFileName);
    const QByteArray good = readBytes(file);
    frmLoadClass &f = open();
    ui::Click(f.cmdOkay);
    ASSERT_TRUE(f.pnlPassword->isVisible());
    QFile::remove(file);
    vb::SetLookAgainHook([&](int) { writeBytes(file, good); });
    answerBoxes({vb::vbOK});
    enter(f, QStringLiteral("oak"));
    vb::SetLookAgainHook({});
    EXPECT_TRUE(ClassCode.isEmpty());
    EXPECT_EQ(shownBoxTexts(), QStringList{wrongText("Please try again!")});
    EXPECT_EQ(PasswordTries, 1);
    enter(f, QStringLiteral("maple7"));
    EXPECT_EQ(ClassCode, "10B");
}

// The settings file swapped, while the prompt waits, for something that cannot be read: it may
// hold another password, so the typed password, right or wrong, opens nothing. The prompt closes
// and the box says what is there; put back, the file's password opens the class.
TEST_F(PasswordTest, ASettingsFileThatCannotBeReadWhileThePromptWaitsOpensNothing)
{
    const QString file = vb::JoinPath(DefaultDataPath, UserConfigFileName);
    const QByteArray good = readBytes(file);
    struct Case {
        const char *what;
        std::function<void()> plant;
        const char *says;
    };
    const Case cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0); },
         "is a FIFO (named pipe), not a file"},
        {"a folder", [&] { ASSERT_TRUE(QDir().mkdir(file)); }, "is a folder, not a file"},
        {"a link to nothing", [&] { ASSERT_TRUE(QFile::link(file + QStringLiteral(".gone"), file)); },
         ".gone, which does not exist"},
        {"a file larger than the reader takes",
         [&] {
             QFile big(file);
             ASSERT_TRUE(big.open(QIODevice::WriteOnly));
             ASSERT_TRUE(big.resize(qint64(64) * 1024 * 1024 + 1));
         },
         "cannot be read (File too large)"},
    };
    frmLoadClass &f = open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (const char *typed : {"oak", "maple7"}) {
            ui::Click(f.cmdOkay);
            ASSERT_TRUE(f.pnlPassword->isVisible());
            QFile::remove(file);
            c.plant();
            const qsizetype shown = shownBoxTitles().size();
            answerBoxes({vb::vbOK});
            enter(f, QString::fromLatin1(typed));
            ASSERT_EQ(shownBoxTitles().mid(shown), QStringList{QStringLiteral("CONFIGURATION FILE ERROR")});
            EXPECT_TRUE(shownBoxTexts()[shown].contains(QLatin1String(c.says))) << shownBoxTexts()[shown].toStdString();
            EXPECT_TRUE(ClassCode.isEmpty());
            EXPECT_FALSE(f.pnlPassword->isVisible());
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(PasswordTries, 0);
            QFile::remove(file);
            QDir().rmdir(file);
            writeBytes(file, good);
        }
    }
    ui::Click(f.cmdOkay);
    enter(f, QStringLiteral("maple7"));
    EXPECT_EQ(ClassCode, "10B");
}

} // namespace
