// A new class made through the whole wizard as a teacher does it: the open-class dialog's first
// step, the class list editor's description and names, the mark-set window's last step, and the
// new class in the main window's lists and File menu.
#include "fixture.h"
#include "windows.h"

#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "classes/frmCLEdit.h"
#include "classes/frmLoadClass.h"
#include "core/class_file.h"
#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/settings_defaults.h"
#include "core/shared_values.h"
#include "core/stored_passwords.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "marksets/frmHeading.h"
#include "marksets/frmMarkSet.h"
#include "marksets/frmMultiEntry.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

using namespace QZ07_98;

namespace {

class NewClassEndToEndTest : public TessolinTest {
protected:
    void SetUp() override
    {
        TessolinTest::SetUp();
        // A program ended by an earlier test leaves the application quitting, and every modal
        // loop would return at once: one turn of the application's loop clears that.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        // What an earlier test may have left in the shared values.
        SetDefaultSettings();
        DefaultDataPath.clear();
        PasswordStored.clear();
        PasswordCheckNumber = 0;
        NewClassInProgress = 0;
        NextAction = 0;
        ClassMenuCount = 0;
        vb::SetFixedNow(QDateTime(QDate(2007, 9, 15), QTime(9, 30)));
        SetPrinterFontCheck([](const QString &) { return true; });
        SetSampleSourceFolder(besideTestProgram(TESSOLIN_SAMPLES_REL));
        vb::SetScreenSizeSource([] { return QSize(12000, 9000); });
    }
    void TearDown() override
    {
        vb::SetScreenSizeSource(nullptr);
        TessolinTest::TearDown();
    }

    // The program starts as from its icon: the start-up window hands over to the main window,
    // which shows the open-class dialog.
    static void startProgram()
    {
        frmAbout &about = vb::FormOf<frmAbout>();
        ui::Settle();
        ui::FireTimer(&about, QStringLiteral("Timer1"));
        ui::Settle();
    }
    static void typeInto(QWidget *box, const QString &text)
    {
        ui::Enter(box);
        static_cast<vb::TextBox *>(box)->SetText(text);
        ui::Leave(box);
    }
    static void describe(frmCLEdit &f)
    {
        typeInto(f.txtCHead(1), QStringLiteral("Lakeview School"));
        typeInto(f.txtCHead(3), QStringLiteral("Ms. Lee"));
        typeInto(f.txtCHead(4), QStringLiteral("555-0100"));
    }
    static void enterStudent(frmCLEdit &f, const char *last, const char *number)
    {
        typeInto(f.txtKidData(1), QString::fromLatin1(last));
        typeInto(f.txtKidData(2), QStringLiteral("Kim"));
        typeInto(f.txtKidData(4), QStringLiteral("7A"));
        typeInto(f.txtKidData(5), QString::fromLatin1(number));
        ui::Click(f.cmdNewKidAdd);
    }
    // The last step: a mark set, Finish, and no other class for now.
    void finishWithAMarkSet()
    {
        ui::WhenShown(QStringLiteral("frmMarkSet"), [this](vb::Form &w) {
            auto &f = static_cast<frmMarkSet &>(w);
            EXPECT_EQ(f.p3dNSWiz->Caption(), " STEP 4");
            ui::Type(f.txtNSCode, QStringLiteral("mat"));
            ui::Leave(f.txtNSCode);
            ui::Type(f.txtCSDesc, QStringLiteral("Mathematics"));
            ui::Leave(f.txtCSDesc);
            answerBoxes({vb::vbNo}); // "Do you want to create another class?"
            ui::Click(f.cmdWizFinish);
        });
    }
    // A class of one student made through the wizard from the File menu; check looks at the
    // first step before the code is typed.
    void makeClassFromTheFileMenu(frmMain &main, const QString &code, std::function<void(frmLoadClass &)> check)
    {
        ui::WhenShown(QStringLiteral("frmLoadClass"), [code, check](vb::Form &w) {
            ui::Settle();
            auto &f = static_cast<frmLoadClass &>(w);
            check(f);
            typeInto(f.txtCode, code);
            ui::Click(f.cmdWizNext);
        });
        ui::WhenShown(QStringLiteral("frmCLEdit"), [](vb::Form &w) {
            auto &f = static_cast<frmCLEdit &>(w);
            describe(f);
            ui::Click(f.cmdWizNext2);
            enterStudent(f, "Ames", "101");
            ui::Click(f.cmdWizNext3);
        });
        finishWithAMarkSet();
        ui::ClickMenu(&main, QStringLiteral("mnuNewClass"));
        ui::Settle();
    }
    static QStringList lines(const vb::ListBox *list)
    {
        QStringList out;
        for (int i = 0; i < list->ListCount(); ++i)
            out << list->List(i);
        return out;
    }
};

TEST_F(NewClassEndToEndTest, FirstClassFromTheWelcomePagesToTheMarkSetStep)
{
    // The starter comment bank of the data folder, which becomes the teacher's bank.
    const QByteArray starter = "\"ART\",\"1\",\"$ draws with care.\"\r\n\"art\",\"\",\"# colours are bold.\"\r\n";
    writeBytes(vb::JoinPath(programFolder(), QStringLiteral("Comments.txt")), starter);
    QString hash;
    // The welcome pages: a password submitted on the Password tab, then Next to the first step.
    ui::WhenShown(QStringLiteral("frmLoadClass"), [&](vb::Form &w) {
        ui::Settle();
        auto &f = static_cast<frmLoadClass &>(w);
        ASSERT_TRUE(ui::IsShown(&f, QStringLiteral("p3dwelcome(1)")));
        ui::Click(f.cmdWelcomeNext(1));
        f.tabWelcomeSetup->setCurrentIndex(3);
        f.txtNewPW1->SetText(QStringLiteral("Maple7"));
        f.txtNewPW2->SetText(QStringLiteral("maple7"));
        answerBoxes({vb::vbOK});
        ui::Click(f.cmdNewPW);
        hash = PasswordStored;
        ui::Click(f.cmdWelcomeNext(2));
        ui::Click(f.cmdWelcomeNext(3));
        EXPECT_EQ(FirstRunState, 99);
        EXPECT_TRUE(f.cmdWizBack->isVisible());
        EXPECT_FALSE(f.lblNewSY->isVisible()); // 15 September: the class is for 2007/2008
        typeInto(f.txtCode, QStringLiteral(" 7a "));
        EXPECT_EQ(f.txtCode->Text(), "7A");
        ui::Click(f.cmdWizNext);
        EXPECT_EQ(ClassHeading, "7A - 2007/2008");
    });
    // Step 2: the description; Back to the first step.
    ui::WhenShown(QStringLiteral("frmCLEdit"), [&](vb::Form &w) {
        auto &f = static_cast<frmCLEdit &>(w);
        EXPECT_TRUE(f.p3dNewWiz2->isVisible());
        EXPECT_EQ(f.txtCHead(2)->Text(), "7A - 2007/2008");
        describe(f);
        ui::Click(f.cmdWizBack2);
    });
    // The first step again, with the code kept and the password still set.
    ui::WhenShown(QStringLiteral("frmLoadClass"), [&](vb::Form &w) {
        ui::Settle();
        auto &f = static_cast<frmLoadClass &>(w);
        EXPECT_TRUE(f.p3dNewClass->isVisible());
        EXPECT_EQ(f.txtCode->Text(), "7A");
        EXPECT_EQ(PasswordStored, hash);
        ui::Click(f.cmdWizNext);
    });
    // Step 2 with its lines as typed, then step 3 with two students.
    ui::WhenShown(QStringLiteral("frmCLEdit"), [&](vb::Form &w) {
        auto &f = static_cast<frmCLEdit &>(w);
        EXPECT_TRUE(f.p3dNewWiz2->isVisible());
        EXPECT_EQ(f.txtCHead(3)->Text(), "Ms. Lee");
        ASSERT_TRUE(f.cmdWizNext2->isEnabled());
        ui::Click(f.cmdWizNext2);
        enterStudent(f, "Ames", "101");
        enterStudent(f, "Bell", "102");
        ui::Click(f.cmdWizNext3);
        EXPECT_EQ(NextAction, 5);
        EXPECT_NE(vb::FindForm(QStringLiteral("frmCLEdit")), nullptr);
        EXPECT_EQ(PasswordStored, hash);
        // The description became the teacher's defaults on the first run.
        EXPECT_EQ(DefaultTeacherName, "Ms. Lee");
    });
    finishWithAMarkSet();
    startProgram();

    EXPECT_EQ(ui::PendingModalAnswers(), 0);
    ASSERT_FALSE(hash.isEmpty());
    EXPECT_TRUE(shownBoxTitles().contains(QStringLiteral("7A - 2007/2008 is READY!!")));
    EXPECT_EQ(FirstRunState, 0);
    const QString folder = vb::JoinPath(programFolder(), QStringLiteral("QZ7A07"));
    EXPECT_TRUE(QFile::exists(vb::JoinPath(folder, QStringLiteral("CL7A.Y07"))));
    EXPECT_EQ(readBytes(vb::JoinPath(programFolder(), QStringLiteral("COMMENT.BNK"))),
              "\"ART\",\"1\",\"$ draws with care.\"\r\n\"ART\",\"~\",\"# colours are bold.\"\r\n"
              "\xb7" "FIT\xb7,\xb7" "FIT\xb7,Please DO NOT EDIT or DELETE this line: " +
                  ProductName.toLatin1() + "\r\n");

    // The main window lists the new class, selected, and checks it on the File menu.
    frmMain *main = vb::LoadedForm<frmMain>();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(lines(main->lstMClass1), QStringList({"7A - 2007/2008"}));
    EXPECT_EQ(lines(main->lstMCCode), QStringList({"7A"}));
    EXPECT_EQ(main->lstMClass1->ListIndex(), 0);
    QAction *item = main->Menu(QStringLiteral("mnuPrgCode(1)"));
    EXPECT_EQ(item->text(), "7A - 2007/2008");
    EXPECT_TRUE(item->isChecked());

    // Read back: the two students, and the password kept as its hash only.
    const QByteArray config = readBytes(vb::JoinPath(programFolder(), UserConfigFileName));
    EXPECT_FALSE(config.toUpper().contains("MAPLE7"));
    PasswordStored.clear();
    DataRoot = programFolder();
    LoadUserConfig();
    EXPECT_EQ(PasswordStored, hash);
    EXPECT_TRUE(PasswordMatchesStored(QStringLiteral("maple7")));
    ClearClass();
    SchoolYearShort = QStringLiteral("07");
    WorkText = QStringLiteral("7A");
    SetClassFileNames();
    LoadClassFile();
    EXPECT_EQ(StudentCount, 2);
    EXPECT_EQ(StudentLastNames[1], "Ames");
}

TEST_F(NewClassEndToEndTest, AnEleventhClassFromTheFileMenuReachesTheListsNotTheMenu)
{
    // A normal run with ten classes of 2007/2008 in the data folder.
    SetDefaultSettings();
    DefaultDataPath = dataFolder();
    SaveProgramConfig();
    LoadProgramConfig();
    ASSERT_EQ(FirstRunState, 0);
    ASSERT_EQ(DefaultDataPath, dataFolder());
    for (int i = 1; i <= 10; ++i)
        ASSERT_TRUE(QDir(dataFolder()).mkpath(QStringLiteral("QZC%1").arg(i) + QStringLiteral("07")));
    frmMain &main = vb::FormOf<frmMain>();
    ui::Settle();

    makeClassFromTheFileMenu(main, QStringLiteral("11z"), [](frmLoadClass &f) {
        // The File menu's command reaches the first step through the dialog's activation.
        EXPECT_TRUE(f.p3dNewClass->isVisible());
        EXPECT_EQ(ClassMenuCount, 10);
    });

    EXPECT_EQ(ui::PendingModalAnswers(), 0);
    EXPECT_TRUE(QFile::exists(dataPath(QStringLiteral("QZ11Z07/CL11Z.Y07"))));
    ASSERT_EQ(main.lstMClass1->ListCount(), 11);
    EXPECT_EQ(main.lstMClass1->List(10), "11Z - 2007/2008");
    EXPECT_EQ(main.lstMCCode->List(10), "11Z");
    EXPECT_EQ(main.lstMClass1->ListIndex(), 10);
    EXPECT_EQ(ClassMenuCount, 10);
    for (int i = 1; i <= 10; ++i)
        EXPECT_NE(main.Menu(QStringLiteral("mnuPrgCode(%1)").arg(i))->text(), "11Z - 2007/2008") << i;
}

// Today is 14 December 2026: the wizard files the new class under 2026/2027, the open-class
// dialog lists it at the next start and its up arrow reaches that year from 2007, and New Entry
// and Multiple New date their entries today.
TEST_F(NewClassEndToEndTest, SchoolYearOfTodayServesNewClassesTheDialogAndEntryDates)
{
    vb::SetFixedNow(QDateTime(QDate(2026, 12, 14), QTime(9, 30)));
    SetDefaultSettings();
    DefaultDataPath = dataFolder();
    SaveProgramConfig();
    LoadProgramConfig();
    ASSERT_TRUE(QDir(dataFolder()).mkpath(QStringLiteral("QZ7A07")));
    frmMain &main = vb::FormOf<frmMain>();
    ui::Settle();

    makeClassFromTheFileMenu(main, QStringLiteral("9c"), [](frmLoadClass &f) {
        EXPECT_FALSE(f.optNewSY(0)->isVisible());
        EXPECT_EQ(ui::Caption(f.lblSYearText), "2026/2027");
    });
    ASSERT_EQ(ui::PendingModalAnswers(), 0);
    EXPECT_TRUE(QFile::exists(dataPath(QStringLiteral("QZ9C26/CL9C.Y26"))));
    EXPECT_EQ(main.lstMClass1->List(main.lstMClass1->ListIndex()), "9C - 2026/2027");

    ui::WhenShown(QStringLiteral("frmHeading"), [](vb::Form &w) {
        auto &f = static_cast<frmHeading &>(w);
        EXPECT_EQ(f.lblTHYear->Caption(), "2026");
        typeInto(f.txtTHTitle, QStringLiteral("Quiz 1"));
        typeInto(f.txtTHTotal, QStringLiteral("10"));
        ui::Click(f.cmdTHOkay);
    });
    ui::WhenShown(QStringLiteral("frmMarkEntry"), [](vb::Form &w) { w.Hide(); });
    ui::Click(main.cmdNewEntry);
    ui::Settle();
    ASSERT_GE(EntryCount, 1);
    EXPECT_EQ(EntryDates[1], "2026 12 14");
    ui::WhenShown(QStringLiteral("frmMultiEntry"), [](vb::Form &w) {
        auto &f = static_cast<frmMultiEntry &>(w);
        EXPECT_EQ(f.FrameDates[0], "2026 12 14");
        ui::Click(f.cmdMCancel);
    });
    ui::Click(main.cmdMultiNew);
    ui::Settle();
    EXPECT_EQ(ui::PendingModalAnswers(), 0);

    // The next start lists the class; the spin goes back to 2007 and up again to 2026/2027.
    vb::Unload(vb::FindForm(QStringLiteral("frmLoadClass")));
    ui::Settle();
    frmLoadClass &f = ui::Open<frmLoadClass>();
    EXPECT_EQ(ui::Caption(f.lblSYearText), "2026/2027");
    QStringList codes;
    for (int i = 0; i < f.cboClassCode->ListCount(); ++i)
        codes << f.cboClassCode->List(i);
    EXPECT_EQ(codes, QStringList{"9C"});
    for (int i = 0; i < 19; ++i)
        ui::Click(f.spnSyear->DownArrow());
    EXPECT_EQ(ui::Caption(f.lblSYearText), "2007/2008");
    EXPECT_EQ(f.cboClassCode->List(0), "7A");
    for (int i = 0; i < 25; ++i)
        ui::Click(f.spnSyear->UpArrow());
    EXPECT_EQ(ui::Caption(f.lblSYearText), "2026/2027");
    EXPECT_EQ(f.cboClassCode->List(0), "9C");
}

} // namespace
