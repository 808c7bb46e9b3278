// The setup window's frame: opening at a page from the main window's menus, switching pages, and
// Save and Cancel.
#include "setup_support.h"

#include "core/calc/calc_results.h"
#include "core/mark_file.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/user_config.h"
#include "platform/msgbox.h"
#include "platform/shell.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QUrl>

using namespace QZ07_98;

namespace {

// Every test here opens the setup window through the fixture's helpers, so it starts from the
// folders and scripts that the fixture prepares.
class SetupWindowTest : public SetupFixture {};

TEST_F(SetupWindowTest, EachMenuItemOpensItsPage)
{
    frmMain &main = loadMain();
    openClass();
    activate(main);

    struct Case {
        const char *item;
        int page;
    };
    // Each menu item and the page it should open. Two items, mnuSULevels and mnuPrgCustom, both
    // open page 7; pages 4 and 6 have no item, and their buttons are expected to be disabled.
    const Case built[] = {{"mnuSUCalc", 0},    {"mnuSUDate", 1},     {"mnuSUStyle", 2},   {"mnuSUComment", 3},
                          {"mnuSUPrinter", 5}, {"mnuSULevels", 7},   {"mnuSUPW", 8},      {"mnuSUEmail", 9},
                          {"mnuPrgCustom", 7}};
    for (const Case &c : built) {
        bool seen = false;
        // The handler is registered before the menu click, so its checks run while frmSetUp is on
        // view. It ends by clicking Cancel, which closes the window so that the next case opens it
        // afresh.
        ui::WhenShown(QStringLiteral("frmSetUp"), [&](vb::Form &form) {
            auto &f = static_cast<frmSetUp &>(form);
            seen = true;
            EXPECT_EQ(SetupPage, c.page) << c.item;
            EXPECT_EQ(ScreenCode, 18) << c.item;
            for (int k = 0; k <= frmSetUp::LastPage; ++k) {
                // Only the page that was asked for is visible and only its button is bold; for
                // example, mnuSUPrinter leaves page 5 showing and the other pages hidden.
                EXPECT_EQ(f.p3dSetup(k)->isVisible(), k == c.page) << c.item << " page " << k;
                EXPECT_EQ(vb::FontBoldOf(f.cmdSetup(k)), k == c.page) << c.item << " button " << k;
                EXPECT_EQ(f.cmdSetup(k)->isEnabled(), k != 4 && k != 6) << c.item << " button " << k;
            }
            ui::Click(f.cmdPrefCancel);
        });
        ui::ClickMenu(&main, QString::fromLatin1(c.item));
        // If the handler never ran, none of its checks would fail, so seen is what proves that the
        // window actually opened.
        EXPECT_TRUE(seen) << c.item;
        EXPECT_TRUE(main.isVisible()) << c.item;
    }
}

TEST_F(SetupWindowTest, SwitchingPagesKeepsWhatWasTyped)
{
    frmSetUp &f = openSetup(9);
    ui::Type(f.txtSMTP, QStringLiteral("mail.example.com"));
    ui::Type(f.txtESMTPAccount, QStringLiteral("pteacher"));
    // Moving to page 8 and back must keep what was typed on page 9.
    ui::Click(f.cmdSetup(8));
    EXPECT_EQ(SetupPage, 8);
    EXPECT_TRUE(f.p3dSetup(8)->isVisible());
    EXPECT_FALSE(f.p3dSetup(9)->isVisible());
    ui::Click(f.cmdSetup(9));
    // The button of the page on view changes nothing.
    ui::Click(f.cmdSetup(9));
    EXPECT_TRUE(f.p3dSetup(9)->isVisible());
    EXPECT_TRUE(vb::FontBoldOf(f.cmdSetup(9)));
    EXPECT_FALSE(vb::FontBoldOf(f.cmdSetup(8)));
    EXPECT_EQ(f.txtSMTP->Text(), "mail.example.com");
    EXPECT_EQ(f.txtESMTPAccount->Text(), "pteacher");
}

// For each page, Help must open setup.html at that page's anchor. Pages 4 and 6 are left out
// because their buttons are disabled.
TEST_F(SetupWindowTest, HelpOpensTheManualAtThePageOnView)
{
    // A manual with the setup page, where the program looks for it first.
    const QString manuals = programFolder() + QStringLiteral("/Manuals");
    // Both index.html and setup.html are written, so only the page-specific file can match the
    // path checked below.
    QDir().mkpath(manuals);
    for (const char *page : {"index.html", "setup.html"}) {
        QFile file(manuals + u'/' + QString::fromLatin1(page));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<html></html>");
    }
    vb::ShellRecorder::Begin();
    for (const auto &[page, anchor] : {std::pair{0, "calculation"}, std::pair{1, "dates"},
                                       std::pair{2, "letter-styles"}, std::pair{3, "comments"},
                                       std::pair{5, "printer-options"}, std::pair{7, "analysis"},
                                       std::pair{8, "password"}, std::pair{9, "email"}}) {
        frmSetUp &f = openSetup(int16_t(page));
        ASSERT_TRUE(f.cmdSetupHelp->isEnabled());
        ui::Click(f.cmdSetupHelp);
        ASSERT_FALSE(vb::ShellRecorder::Calls().isEmpty());
        // Only the last recorded shell call is read, so each page's click is judged by the target
        // that it opened.
        const QUrl opened(vb::ShellRecorder::Calls().last().target);
        EXPECT_TRUE(opened.path().endsWith(QStringLiteral("/Manuals/setup.html"))) << opened.toString().toStdString();
        EXPECT_EQ(opened.fragment(), QString::fromLatin1(anchor));
        // Unloading and settling before the next case makes openSetup build a new window at the
        // next page.
        vb::Unload<frmSetUp>();
        ui::Settle();
    }
    vb::ShellRecorder::End();
}

TEST_F(SetupWindowTest, SaveWritesBothConfigurationsAndTheMarkFile)
{
    frmMain &main = loadMain();
    openClass();
    activate(main);
    ASSERT_GE(EntryCount, 1);
    // Marking both the mark set and the class as changed means Save must write the mark file and
    // the class file as well as the two configurations.
    EntryTitles[1] = QStringLiteral("Quiz moved");
    MarkSetChanged = 1;
    ClassHeading = QStringLiteral("Grade 8 Science");
    ClassChanged = 1;

    ui::WhenShown(QStringLiteral("frmSetUp"), [&](vb::Form &form) {
        auto &f = static_cast<frmSetUp &>(form);
        ui::Type(f.txtSMTP, QStringLiteral("smtp.example.com"));
        ui::Type(f.txtMyEmailAddr, QStringLiteral("Pat Teacher <pat@example.com>"));
        ui::Click(f.cmdPrefSave);
    });
    ui::ClickMenu(&main, QStringLiteral("mnuSUEmail"));
    EXPECT_TRUE(main.isVisible());
    // No change of method or weighting: no "CALCULATION CHANGES".
    EXPECT_TRUE(shownBoxTitles().isEmpty()) << shownBoxTitles().join(u'|').toStdString();

    // The in-memory values are cleared before reloading, so matching values can only have come
    // from the files that Save wrote.
    SmtpHost.clear();
    ReturnEmailAddress.clear();
    LoadProgramConfig();
    LoadUserConfig();
    EXPECT_EQ(SmtpHost, "smtp.example.com");
    EXPECT_EQ(ReturnEmailAddress, "Pat Teacher <pat@example.com>");
    EXPECT_EQ(MarkSetChanged, 0);
    EXPECT_EQ(ClassChanged, 0);
    EntryTitles[1].clear();
    LoadMarkFile(0);
    EXPECT_EQ(EntryTitles[1], "Quiz moved");
    ClassHeading.clear();
    // WorkText holds the class code that SetClassFileNames uses, the same order of steps that
    // openFixtureClass follows.
    WorkText = QStringLiteral("8C");
    SetClassFileNames();
    LoadClassFile();
    EXPECT_EQ(ClassHeading, "Grade 8 Science");
}

// A save of the settings that fails in Setup (the lock's place is taken by a folder) says what is
// there and keeps the change marked. Exit saves it again; when that fails too, Exit asks before it
// drops the change, and once the cause is gone Exit saves it and ends.
TEST_F(SetupWindowTest, ASettingsSaveThatFailedIsSavedAgainAtExitOrDroppedOnlyAfterAsking)
{
    frmMain &main = loadMain();
    openClass();
    activate(main);
    const QString lock = dataPath(QStringLiteral("VORQ9USR.CFG.lock"));
    // A folder with the lock's name makes the save of VORQ9USR.CFG fail. The single vbOK answers
    // its error box.
    ASSERT_TRUE(QDir().mkdir(lock));
    answerBoxes({vb::vbOK});
    ui::WhenShown(QStringLiteral("frmSetUp"), [&](vb::Form &form) {
        auto &f = static_cast<frmSetUp &>(form);
        ui::Type(f.txtMyEmailAddr, QStringLiteral("Pat Teacher <pat@example.com>"));
        ui::Click(f.cmdPrefSave);
    });
    ui::ClickMenu(&main, QStringLiteral("mnuSUEmail"));
    ASSERT_EQ(shownBoxTitles().size(), 1);
    EXPECT_TRUE(shownBoxTitles()[0].startsWith(QStringLiteral("VORQ9USR.CFG SAVE ERROR")));
    EXPECT_TRUE(shownBoxTexts()[0].contains(QStringLiteral("is a folder, not a file"))) << shownBoxTexts()[0].toStdString();
    // After the failed save, the change stays marked as unsaved, so that Exit can try again.
    EXPECT_EQ(UserConfigChanged, 1);

    // At Exit, OK answers the second error box and No answers "exit and LOSE", so the program must
    // stay open.
    answerBoxes({vb::vbOK, vb::vbNo});
    ui::ClickMenu(&main, QStringLiteral("mnuPrgExit"));
    ui::Settle();
    ASSERT_EQ(shownBoxTitles().size(), 3);
    EXPECT_TRUE(shownBoxTitles()[1].startsWith(QStringLiteral("VORQ9USR.CFG SAVE ERROR")));
    EXPECT_EQ(shownBoxTitles()[2], QStringLiteral("UNSAVED SETTINGS"));
    EXPECT_EQ(shownBoxTexts()[2], QStringLiteral("Your settings were not saved to VORQ9USR.CFG (the box before this "
                                                 "one says why).\n\nDo you want to exit and LOSE the changes to "
                                                 "your settings?"));
    EXPECT_EQ(vb::LoadedForm<frmMain>(), &main);

    // Once the lock folder is gone, closing the main window saves without showing any box (the
    // count stays at 3) and the program ends.
    ASSERT_TRUE(QDir().rmdir(lock));
    main.close();
    ui::Settle();
    EXPECT_EQ(vb::LoadedForm<frmMain>(), nullptr);
    EXPECT_EQ(shownBoxTitles().size(), 3);
    EXPECT_TRUE(readBytes(dataPath(QStringLiteral("VORQ9USR.CFG"))).contains("pat@example.com"));
}

TEST_F(SetupWindowTest, CancelStoresNothing)
{
    SmtpHost = QStringLiteral("old.example.com");
    frmSetUp &f = openSetup(9);
    ui::Type(f.txtSMTP, QStringLiteral("x"));
    ui::Click(f.cmdPrefCancel);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(SmtpHost, "old.example.com");
    // The temporary folders start empty, so neither file existing shows that Cancel wrote nothing.
    EXPECT_FALSE(QFile::exists(programFolder() + QStringLiteral("/VORQ9PRG.CFG")));
    EXPECT_FALSE(QFile::exists(dataPath(QStringLiteral("VORQ9USR.CFG"))));
}

// The close box saves as Save does when something on the pages was changed, the box still being
// typed in included, and otherwise closes as Cancel does, writing nothing.
TEST_F(SetupWindowTest, TheCloseBoxSavesWhatWasTypedAndWritesNothingUntouched)
{
    openClass();
    SmtpHost = QStringLiteral("old.example.com");
    const QString programFile = programFolder() + QStringLiteral("/VORQ9PRG.CFG");
    const QString userFile = dataPath(QStringLiteral("VORQ9USR.CFG"));
    // readBytes gives an empty array for a missing file, so these comparisons hold whether or not
    // the files already exist.
    const QByteArray programBefore = readBytes(programFile), userBefore = readBytes(userFile);
    frmSetUp &untouched = openSetup(9);
    untouched.close();
    ui::Settle();
    EXPECT_FALSE(untouched.isVisible());
    EXPECT_EQ(readBytes(programFile), programBefore);
    EXPECT_EQ(readBytes(userFile), userBefore);
    vb::Unload<frmSetUp>();
    ui::Settle();

    frmSetUp &typed = openSetup(9);
    // The host typed below replaces what the box held rather than being added to it.
    typed.txtSMTP->selectAll();
    ui::Type(typed.txtSMTP, QStringLiteral("smtp.example.com"));
    typed.close();
    ui::Settle();
    EXPECT_FALSE(typed.isVisible());
    SmtpHost.clear();
    LoadProgramConfig();
    EXPECT_EQ(SmtpHost, "smtp.example.com");
}

// Esc presses Cancel, which drops the changes that the close box saves: with pages changed it
// asks first. Yes saves as the close box does, No drops the changes as Cancel does, Cancel stays.
TEST_F(SetupWindowTest, EscWithPagesChangedAsksWhetherToSaveThem)
{
    openClass();
    SmtpHost = QStringLiteral("old.example.com");
    // Starting at 1, one click on chkBDAlert on page 1 should leave 0 once the change is saved.
    BirthdayAlertNextFive = 1;
    const QString programFile = programFolder() + QStringLiteral("/VORQ9PRG.CFG");
    const QString userFile = dataPath(QStringLiteral("VORQ9USR.CFG"));
    const QByteArray programBefore = readBytes(programFile), userBefore = readBytes(userFile);
    // Opens the window afresh at the e-mail page, changes two pages, and presses Esc in the box
    // being typed in, answering the question with `answer`.
    auto changeAndEscape = [this](int answer) -> frmSetUp & {
        // Any window left by an earlier call is unloaded first, so each call starts from a fresh
        // window.
        vb::Unload<frmSetUp>();
        ui::Settle();
        frmSetUp &f = openSetup(9);
        ui::Click(f.cmdSetup(1));
        ui::Click(f.chkBDAlert);
        ui::Click(f.cmdSetup(9));
        f.txtSMTP->selectAll();
        ui::Type(f.txtSMTP, QStringLiteral("smtp.example.com"));
        answerBoxes({answer});
        ui::Key(f.txtSMTP, Qt::Key_Escape);
        return f;
    };

    // With nothing changed, Esc closes the window without asking anything.
    frmSetUp &untouched = openSetup(9);
    ui::Key(untouched.txtSMTP, Qt::Key_Escape);
    EXPECT_FALSE(untouched.isVisible());
    EXPECT_TRUE(shownBoxTitles().isEmpty());

    // Answering Cancel to the question keeps the window open with the typed text still in it.
    frmSetUp &f = changeAndEscape(vb::vbCancel);
    EXPECT_EQ(shownBoxTitles(), QStringList{"SAVE CHANGES"});
    EXPECT_EQ(shownBoxTexts().last(), "You have made changes that are not saved.\n\nDo you want to save them?");
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.txtSMTP->Text(), "smtp.example.com");
    // Answering No to the same question drops the changes: the host and both files stay as they
    // were before.
    answerBoxes({vb::vbNo});
    ui::Key(f.txtSMTP, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(SmtpHost, "old.example.com");
    EXPECT_EQ(readBytes(programFile), programBefore);
    EXPECT_EQ(readBytes(userFile), userBefore);

    EXPECT_FALSE(changeAndEscape(vb::vbYes).isVisible());
    SmtpHost.clear();
    // BirthdayAlertNextFive is set back to 1 before loading, so reading 0 afterwards shows that
    // the saved file holds the change.
    BirthdayAlertNextFive = 1;
    LoadProgramConfig();
    LoadUserConfig();
    EXPECT_EQ(SmtpHost, "smtp.example.com");
    EXPECT_EQ(BirthdayAlertNextFive, 0);
}

} // namespace
