// The learning-skills window on class 9B (six active students, one deleted, levels in EV.MLS):
// opening and closing, the setup page and scheme files, the three entry pages and the printed
// class sheet.
#include "opened_class_fixture.h"
#include "printed_page.h"

#include "core/class_orders.h"
#include "core/dates.h"
#include "core/loaned_skills.h"
#include "core/page_footer.h"
#include "core/program_config.h"
#include "core/settings_defaults.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/printer.h"
#include "platform/runtime.h"
#include "records/frmLS.h"
#include "records/skills_sheet.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QPointer>
#include <QRegularExpression>
#include <QToolButton>
#include <functional>

using namespace QZ07_98;

namespace {

// Opens class 9B from the evaluation tests' QZEV06 folder and gives the learning-skills tests
// their shared helpers. These helpers open the window on a chosen page, reach a level in the
// shared SkillLevels array, type into boxes with their enter and leave events, and read back
// colours. Each test opens the class afresh through openClass, so levels and settings changed by
// one test do not reach the next.
class LearningSkillsTest : public OpenedClassFixture {
protected:
    LearningSkillsTest() : OpenedClassFixture(EvaluationFixtures() + QStringLiteral("/QZEV06"), QStringLiteral("EV")) {}

    // The class and the files beside it belong to the evaluation tests.
    static QString EvaluationFixtures()
    {
        // cleanPath folds the "/../.." away, so the path climbs two folders from this suite's
        // fixtures into evaluation/fixtures.
        return QDir::cleanPath(fixturesFolder() + QStringLiteral("/../../evaluation/fixtures"));
    }

    // The first callback resets every setting to its default before the class opens. prepare, if
    // given, may then delete or swap the class's files before they are read.
    frmMain &openClass(const std::function<void()> &prepare = nullptr)
    {
        frmMain &main = openFixtureClass([] { SetDefaultSettings(); }, prepare);
        // Set after opening. The PDF test formats today's date with this same value and looks for
        // it in the printed text.
        DateFormat = 5;
        return main;
    }
    void withoutLevels()
    {
        // Passed as the prepare step, this makes the class open with no levels file at all.
        QFile::remove(classFile(QStringLiteral("EV.MLS")));
    }
    // Page numbers as the tests use them: 0 summary, 1 one skill for the class, 2 one student, 3
    // setup, 4 the printed sheet.
    static frmLS &open(int16_t page)
    {
        // Both globals must be set before ui::Open, because the window reads them while it opens
        // to pick its first page.
        LearningSkillsPage = page;
        ScreenCode = 26;
        return ui::Open<frmLS>();
    }
    // The level of record s for skill k in the slot in use, or in slot g.
    static int16_t &level(int k, int s, int g = -1)
    {
        // Levels are laid out slot by slot, then skill by skill, then by student record. For
        // example, level(9, 1, 1) reads SkillLevels[SkillGroupStride + 9 * StudentStride + 1]. The
        // reference lets tests write a level directly, as level(1, 4) = 0 does.
        return SkillLevels[(g < 0 ? ActiveSkillGroup : g) * SkillGroupStride + k * StudentStride + s];
    }
    static bool pageShown(const frmLS &w, int page) { return w.pnlLS(page)->isVisible(); }
    // Colours come back with red in the low byte, as Red = 0x0000FF shows.
    static int colour(const QWidget *w) { return vb::BackColorOf(w); }
    // Entering and leaving the box runs the window's own handlers, as typing would; SetText alone
    // would not apply or check the value.
    static void retype(vb::TextBox *box, const QString &text)
    {
        ui::Enter(box);
        box->SetText(text);
        ui::Leave(box);
    }
    QString mlsFile() const { return classFile(QStringLiteral("EV.MLS")); }

    static constexpr int Red = 0x0000FF;
    // Red 255, green 255, blue 128, which is 8454143. The window paints unrated level boxes and
    // emptied skill boxes in this colour.
    static constexpr int LightYellow = 255 + 255 * 256 + 128 * 65536;
    static constexpr int White = 0xFFFFFF;
};

// ------------------------------------------------------------------ opening and closing

TEST_F(LearningSkillsTest, AClassWithoutLevelsOpensOnSetupAndBackWritesBothFiles)
{
    // The class opens with no EV.MLS. The teacher's VORQ9USR.CFG is deleted as well, so the test
    // can show that Back writes both files.
    frmMain &main = openClass([this] { withoutLevels(); });
    QFile::remove(dataPath(QStringLiteral("VORQ9USR.CFG")));
    // sawWarning starts true, so the check below fails unless the handler runs and finds the
    // warning hidden.
    bool sawSetup = false, sawWarning = true;
    // The handler runs while the menu command shows the window. Back closes the window from inside
    // the handler, so ClickMenu returns only after the window has gone.
    ui::WhenShown(QStringLiteral("frmLS"), [&](vb::Form &f) {
        auto &w = static_cast<frmLS &>(f);
        sawSetup = pageShown(w, 3) && !pageShown(w, 0);
        sawWarning = w.lblWarning->isVisible();
        EXPECT_EQ(ui::Caption(w.cmdLSExit), QStringLiteral("< &Back"));
        ui::Click(w.cmdLSExit);
    });
    // With no levels file, the window opens on the setup page (3) rather than the summary, and its
    // exit button reads Back.
    ui::ClickMenu(&main, QStringLiteral("mnuEval_LS"));
    EXPECT_TRUE(sawSetup);
    EXPECT_FALSE(sawWarning);
    EXPECT_TRUE(QFile::exists(mlsFile()));
    EXPECT_TRUE(QFile::exists(dataPath(QStringLiteral("VORQ9USR.CFG"))));
    // No scripted answer is left waiting, so nothing extra was asked on the way.
    EXPECT_EQ(ui::PendingModalAnswers(), 0);

    // The file now exists, so this second opening goes to the summary page. Only a move to setup
    // from there shows the warning.
    bool sawSummary = false;
    ui::WhenShown(QStringLiteral("frmLS"), [&](vb::Form &f) {
        auto &w = static_cast<frmLS &>(f);
        sawSummary = pageShown(w, 0);
        ui::Click(w.cmdLS(3));
        sawWarning = w.lblWarning->isVisible();
        ui::Click(w.cmdLSExit);
    });
    ui::ClickMenu(&main, QStringLiteral("mnuEval_LS"));
    EXPECT_TRUE(sawSummary);
    EXPECT_TRUE(sawWarning);
    // No message box appeared in the whole test; on failure, the texts are listed joined by '|'.
    EXPECT_TRUE(shownBoxTexts().isEmpty()) << shownBoxTexts().join(u'|').toStdString();
}

// The close box leaves as Back does: the levels clicked are written.
TEST_F(LearningSkillsTest, TheCloseBoxWritesTheLevels)
{
    openClass();
    frmLS &w = open(0);
    // Column 0 holds the row number and column 1 the name, so column 2 is skill 1. Row 4 is Diaz,
    // class record 4.
    ui::ClickCell(w.grdLS_Kid, 4, 2); // Diaz, skill 1
    const int16_t clicked = level(1, 4);
    ASSERT_NE(clicked, 0);
    // A QPointer turns null if the window is deleted, so the check below holds whether the close
    // box hid the window or destroyed it.
    const QPointer<frmLS> left = &w;
    w.close();
    ui::Settle();
    // The close box leaves as Back does, which unloads the window.
    EXPECT_TRUE(!left || !left->isVisible());
    // The level is cleared in memory first, so reading it back proves it came from the file
    // written on close.
    level(1, 4) = 0;
    LoadLearningSkills();
    EXPECT_EQ(level(1, 4), clicked);
}

TEST_F(LearningSkillsTest, TheSetupCommandOpensTheSetupPageWithTheWarning)
{
    frmMain &main = openClass();
    bool sawSetup = false, sawWarning = false;
    ui::WhenShown(QStringLiteral("frmLS"), [&](vb::Form &f) {
        auto &w = static_cast<frmLS &>(f);
        sawSetup = pageShown(w, 3);
        sawWarning = w.lblWarning->isVisible();
        ui::Click(w.cmdLSExit);
    });
    // The setup menu command, unlike the evaluation one with a missing file, shows the warning on
    // the setup page.
    ui::ClickMenu(&main, QStringLiteral("mnuSU_LS"));
    EXPECT_TRUE(sawSetup);
    EXPECT_TRUE(sawWarning);
}

TEST_F(LearningSkillsTest, ADamagedFileIsReplacedOnlyWhenTheTeacherSaysSoAndTheLevelsStayInMemory)
{
    openClass([this] {
        QFile::remove(mlsFile());
        // The damaged fixture is copied over the class's file before the class opens, so it is
        // read as the levels file.
        QFile::copy(EvaluationFixtures() + QStringLiteral("/EV_damaged.MLS"), mlsFile());
    });
    // Kept to show that refusing the replacement leaves the file byte for byte as it was.
    const QByteArray damaged = readBytes(mlsFile());
    frmLS &w = open(0);
    // A file that cannot be read sends the window to setup without the warning, the same as no
    // file at all.
    ASSERT_TRUE(pageShown(w, 3));
    EXPECT_FALSE(w.lblWarning->isVisible());
    ui::Click(w.cmdLS(0));
    ASSERT_TRUE(pageShown(w, 0));
    ui::ClickCell(w.grdLS_Kid, 4, 2); // Diaz, skill 1
    // One click on a blank cell gives level 1, the first level ("E").
    EXPECT_EQ(level(1, 4), 1);
    // The exit asks REPLACE FILE?; answering No must leave the file untouched.
    answerBoxes({vb::vbNo});
    ui::Click(w.cmdLSExit);
    ASSERT_EQ(shownBoxTitles(), QStringList{QStringLiteral("REPLACE FILE?")});
    EXPECT_EQ(readBytes(mlsFile()), damaged);
    // The refused save keeps the levels in memory: the next opening does not read the file over them.
    ui::Settle();
    // Opening again goes to the summary and shows the level still held in memory. The damaged file
    // is not read back over it.
    frmLS &again = open(0);
    EXPECT_TRUE(pageShown(again, 0));
    EXPECT_EQ(level(1, 4), 1);
    EXPECT_EQ(again.grdLS_Kid->TextAt(4, 2), QStringLiteral("E"));
}

TEST_F(LearningSkillsTest, LevelsEnteredWithoutAFileSurviveAnotherActivation)
{
    openClass([this] { withoutLevels(); });
    frmLS &w = open(0);
    ui::Click(w.cmdLS(0));
    ui::ClickCell(w.grdLS_Kid, 1, 3);
    // Row 1 is Abernathy-Quinn, record 1, and column 3 is skill 2.
    ASSERT_EQ(level(2, 1), 1);
    // The printer choice closing, or any return to the window, activates it again.
    w.Hide();
    w.Show();
    ui::Settle();
    EXPECT_EQ(level(2, 1), 1);
    EXPECT_TRUE(pageShown(w, 0));
    EXPECT_EQ(w.grdLS_Kid->TextAt(1, 3), QStringLiteral("E"));
}

// ------------------------------------------------------------------ the setup page

TEST_F(LearningSkillsTest, TheHeadingIsCheckedAndProperCased)
{
    // Each case gives what is typed into the heading, the SkillsTitle that results, and the titles
    // of the boxes shown, joined by '|'. Fifteen characters are kept. Sixteen are refused with a
    // box and the title falls back. Lowercase words are proper-cased. Blanks keep the old title.
    struct Case {
        const char *typed;
        const char *stored;
        const char *box;
    };
    const Case cases[] = {
        {"Abcdefghijklmno", "Abcdefghijklmno", ""},
        {"Abcdefghijklmnop", "Learning Skills", "HEADING IS TOO LONG"},
        {"work habits", "Work Habits", ""},
        {"  ", "Learning Skills", ""},
    };
    openClass();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // The title is reset for each case, because a refused or blank heading keeps whatever the
        // title was before.
        SkillsTitle = QStringLiteral("Learning Skills");
        frmLS &w = open(3);
        // An OK is scripted only for the case that expects a box, so an unexpected box in another
        // case finds no answer waiting.
        if (*c.box)
            answerBoxes({vb::vbOK});
        // Only the boxes shown after this point belong to the current case.
        const int before = int(shownBoxTitles().size());
        ui::Enter(w.cboLS_Heading);
        w.cboLS_Heading->SetText(QString::fromUtf8(c.typed));
        // Moving into a skill box makes the heading lose focus, and that is when the heading is
        // checked and stored.
        ui::Enter(w.txtLS_SchemeSkill(1));
        EXPECT_EQ(SkillsTitle, QString::fromUtf8(c.stored));
        const QStringList titles = shownBoxTitles().mid(before);
        EXPECT_EQ(titles.join(u'|'), QString::fromUtf8(c.box));
        // Unloading between cases makes each case open a fresh window on the setup page.
        vb::Unload(&w);
        ui::Settle();
    }
}

TEST_F(LearningSkillsTest, LoweredAndRaisedCountsLeaveEmptyBoxesThatFailTheCheck)
{
    openClass();
    frmLS &w = open(3);
    // Slot 1 holds the scheme with nine skills, so skill box 9 is visible.
    ui::Click(w.optLS_Scheme(1));
    ASSERT_EQ(ActiveSkillGroup, 1);
    ASSERT_TRUE(w.txtLS_SchemeSkill(9)->isVisible());
    // List index 4 means five skills, because the list counts from one skill. Index 8 then means
    // nine.
    ui::Pick(w.cboLS_Setup, 4);
    EXPECT_EQ(SkillCounts[1], 5);
    EXPECT_FALSE(w.txtLS_SchemeSkill(6)->isVisible());
    // Raising the count shows boxes 6 to 9 again, but empty: lowering the count had cleared their
    // names. Slot 1's names start at SkillNames[13], its title, so skill k is at 13 + k.
    ui::Pick(w.cboLS_Setup, 8);
    for (int k = 6; k <= 9; ++k) {
        EXPECT_TRUE(w.txtLS_SchemeSkill(k)->isVisible()) << k;
        EXPECT_TRUE(SkillNames[13 + k].isEmpty()) << k;
        EXPECT_EQ(colour(w.txtLS_SchemeSkill(k)), LightYellow) << k;
    }
    answerBoxes({vb::vbOK});
    // Moving to the summary runs the setup check. The empty skills fail with one SETUP ERRORS box,
    // the window stays on setup, the failing boxes turn red and the rest turn white.
    ui::Click(w.cmdLS(0));
    EXPECT_EQ(shownBoxTitles(), QStringList{QStringLiteral("SETUP ERRORS")});
    EXPECT_TRUE(pageShown(w, 3));
    EXPECT_FALSE(pageShown(w, 0));
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(colour(w.txtLS_SchemeSkill(k)), k >= 6 ? Red : White) << k;
    // The caption changes to Save because the setup was changed.
    EXPECT_EQ(ui::Caption(w.cmdLSExit), QStringLiteral("Sa&ve"));
}

TEST_F(LearningSkillsTest, AnEmptyTitleOfTheOtherSchemeFailsAndBackStays)
{
    openClass();
    // Index 13 is slot 1's title. The check covers both slots, not only the one in use.
    SkillNames[13].clear();
    frmLS &w = open(3);
    const QByteArray before = readBytes(mlsFile());
    answerBoxes({vb::vbOK});
    ui::Click(w.cmdLSExit);
    EXPECT_EQ(shownBoxTitles(), QStringList{QStringLiteral("SETUP ERRORS")});
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(colour(w.txtLS_SchemeTitle(1)), Red);
    // The failed check writes nothing to the levels file.
    EXPECT_EQ(readBytes(mlsFile()), before);
}

TEST_F(LearningSkillsTest, EnteringTheOtherTitleSwitchesEveryPageToThatScheme)
{
    openClass();
    frmLS &w = open(3);
    // Entering slot 1's title box is enough to make slot 1 the one in use, on every page.
    ui::Enter(w.txtLS_SchemeTitle(1));
    EXPECT_EQ(ActiveSkillGroup, 1);
    EXPECT_TRUE(w.optLS_Scheme(1)->Value());
    EXPECT_TRUE(w.txtLS_SchemeSkill(9)->isVisible());
    EXPECT_EQ(w.txtLS_SchemeSkill(9)->Text(), QStringLiteral("Goal setting to improve work"));
    ui::Enter(w.cboLS_Heading);
    w.cboLS_Heading->SetText(QStringLiteral("work habits"));
    ui::Enter(w.txtLS_SchemeSkill(1));
    ui::Click(w.cmdLS(0));
    ASSERT_TRUE(pageShown(w, 0));
    // The summary caption names slot 1's title. The button for page 1 takes the proper-cased
    // heading.
    EXPECT_EQ(ui::Caption(w.pnlLS(0)), QStringLiteral(" SUMMARY: Elementary"));
    EXPECT_EQ(ui::Caption(w.cmdLS(1)), QStringLiteral("Individual Work Habits"));
    // Nine skill columns, plus the number, name and spacer columns.
    EXPECT_EQ(w.grdLS_Kid->Cols(), 9 + 3);
    EXPECT_EQ(w.grdLS_Kid->TextAt(1, 2), QStringLiteral("E"));  // Abernathy-Quinn in slot 1
    EXPECT_EQ(w.grdLS_Kid->TextAt(1, 10), QStringLiteral("G"));
    EXPECT_EQ(w.grdLS_Kid->TextAt(3, 2), QString());            // Chen has no slot 1 level
    ui::Click(w.cmdLSExit);
    // The slot in use goes with the class's levels and with the teacher's settings.
    SkillsLoaded = 0;
    ActiveSkillGroup = 0;
    LoadLearningSkills();
    EXPECT_EQ(ActiveSkillGroup, 1);
}

TEST_F(LearningSkillsTest, LevelFieldsTakeDescriptionsAndKeepCodes)
{
    openClass();
    frmLS &w = open(3);
    // Index 4 means five levels, so the fifth description box appears.
    ui::Pick(w.cboLS_Levels, 4);
    ASSERT_TRUE(w.txtLS_LevelDesc(5)->isVisible());
    // A description is stored at SkillLevelCodes[12] for level 5, and its first letter,
    // upper-cased, becomes level 5's code.
    retype(w.txtLS_LevelDesc(5), QStringLiteral("Outstanding"));
    EXPECT_EQ(SkillLevelCodes[12], QStringLiteral("Outstanding"));
    EXPECT_EQ(SkillLevelCodes[5], QStringLiteral("O"));
    EXPECT_EQ(w.txtLS_LevelCode(5)->Text(), QStringLiteral("O"));

    // An empty code keeps the code in force. A lowercase code is stored upper-cased.
    retype(w.txtLS_LevelCode(1), QString());
    EXPECT_EQ(SkillLevelCodes[1], QStringLiteral("E"));
    retype(w.txtLS_LevelCode(2), QStringLiteral("x"));
    EXPECT_EQ(SkillLevelCodes[2], QStringLiteral("X"));
    retype(w.txtLS_SchemeSkill(2), QStringLiteral("  Team work  "));
    EXPECT_EQ(SkillNames[2], QStringLiteral("Team work"));
    answerBoxes({vb::vbOK});
    // A skill name with a double quote is refused with one box, and the old name stays.
    retype(w.txtLS_SchemeSkill(3), QStringLiteral("Say \"hi\""));
    EXPECT_EQ(shownBoxTitles().size(), 1);
    EXPECT_EQ(SkillNames[3], QStringLiteral("Organization"));

    // Rebuilding the setup page refills the code boxes from the stored codes, so the blanked box
    // shows "E" again.
    ui::Click(w.cmdLS(3)); // rebuilt: the code box shows the code in force again
    EXPECT_EQ(w.txtLS_LevelCode(1)->Text(), QStringLiteral("E"));
}

TEST_F(LearningSkillsTest, SchemesAreSavedAndLoadedWholeIntoTheSlotInUse)
{
    openClass();
    frmLS &w = open(3);
    const QString file = dataPath(QStringLiteral("Secondary.lss"));
    // The file dialog is scripted to return Secondary.lss. Its offered name and title come from
    // slot 0's title.
    answerDialogs({vb::DialogAnswer::File(file)});
    ui::Click(w.cmdLS_SaveScheme);
    ASSERT_FALSE(vb::DialogScript::Shown().isEmpty());
    EXPECT_EQ(vb::DialogScript::Shown().last().fileName, QStringLiteral("Secondary.lss"));
    EXPECT_EQ(vb::DialogScript::Shown().last().title, QStringLiteral("Save 'Secondary' Descriptions and Levels"));
    const QList<QByteArray> lines = readBytes(file).split('\n');
    ASSERT_EQ(lines.size(), 22); // 21 lines ended by CR LF
    EXPECT_EQ(lines[0], QByteArray("5,4\r"));
    EXPECT_EQ(lines[1], QByteArray("\"Secondary\"\r"));
    EXPECT_EQ(lines[15], QByteArray("\"E\",\"Excellent\"\r"));

    // The load goes into the slot in use, so switching to slot 1 first sends the scheme there,
    // replacing its title, count and names.
    ui::Click(w.optLS_Scheme(1));
    ASSERT_EQ(ActiveSkillGroup, 1);
    answerDialogs({vb::DialogAnswer::File(file)});
    ui::Click(w.cmdLS_LoadScheme);
    EXPECT_EQ(SkillNames[13], QStringLiteral("Secondary"));
    EXPECT_EQ(SkillCounts[1], 5);
    EXPECT_EQ(SkillNames[13 + 5], QStringLiteral("Initiative"));
    EXPECT_EQ(w.txtLS_SchemeTitle(1)->Text(), QStringLiteral("Secondary"));
    EXPECT_FALSE(w.txtLS_SchemeSkill(6)->isVisible());
    // Loading a scheme replaces names and levels' descriptions only; slot 1's recorded levels keep
    // their values.
    EXPECT_EQ(level(1, 1, 1), 1);
    EXPECT_EQ(level(9, 1, 1), 2);
}

TEST_F(LearningSkillsTest, TheSavedSchemeNameIsCleanedOfSeparators)
{
    openClass();
    // A title with path separators and "..", which becomes the offered file name.
    SkillNames[0] = QStringLiteral("../Grade 1/2");
    frmLS &w = open(3);
    // Cancelling still leaves the dialog's offered name recorded, and that name is what is
    // checked.
    answerDialogs({vb::DialogAnswer::Cancel()});
    ui::Click(w.cmdLS_SaveScheme);
    ASSERT_FALSE(vb::DialogScript::Shown().isEmpty());
    const QString offered = vb::DialogScript::Shown().last().fileName;
    EXPECT_FALSE(offered.contains(u'/')) << offered.toStdString();
    EXPECT_FALSE(offered.contains(QStringLiteral(".."))) << offered.toStdString();
    EXPECT_TRUE(offered.endsWith(QStringLiteral(".lss")));
}

TEST_F(LearningSkillsTest, AFileThatIsNoSchemeLeavesTheSlotAsItWas)
{
    struct Case {
        const char *name;
        QByteArray bytes;
    };
    // A three-skill, three-level scheme that loads correctly. Each case alters its "3,3" header or
    // cuts the file short, just before the line "","n/a".
    const QByteArray good = readBytes(EvaluationFixtures() + QStringLiteral("/ThreeLevels.lss"));
    QByteArray manySkills = good, manyLevels = good, noLevels = good;
    manySkills.replace("3,3\r\n", "13,3\r\n");
    manyLevels.replace("3,3\r\n", "3,7\r\n");
    noLevels.replace("3,3\r\n", "3,0\r\n");
    const Case cases[] = {
        {"13 skills", manySkills},
        {"7 levels", manyLevels},
        {"no level", noLevels},
        {"short", good.left(good.indexOf("\"\",\"n/a\""))},
    };
    openClass();
    frmLS &w = open(3);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dataPath(QStringLiteral("Bad.lss"));
        // Every case reuses the same Bad.lss path, overwritten each time.
        writeBytes(file, c.bytes);
        answerDialogs({vb::DialogAnswer::File(file)});
        answerBoxes({vb::vbOK});
        const int before = int(shownBoxTitles().size());
        ui::Click(w.cmdLS_LoadScheme);
        // Exactly one box per failed load. Its title starts with the load error text, and its
        // message names the file.
        ASSERT_EQ(shownBoxTitles().size(), before + 1);
        EXPECT_TRUE(shownBoxTitles().last().startsWith(QStringLiteral("LEARNING SKILLS LOAD ERROR: ")));
        EXPECT_TRUE(shownBoxTexts().last().contains(vb::ShownPath(file)));
        // Slot 0 keeps its Secondary scheme of five skills and four levels unchanged after every
        // bad file.
        EXPECT_EQ(SkillNames[0], QStringLiteral("Secondary"));
        EXPECT_EQ(SkillCounts[0], 5);
        EXPECT_EQ(SkillLevelCounts[0], 4);
        EXPECT_EQ(SkillNames[1], QStringLiteral("Works Independently"));
    }
}

TEST_F(LearningSkillsTest, ASchemeOfThreeLevelsBlanksTheFourthLevelOnTheSummary)
{
    openClass();
    frmLS &w = open(3);
    answerDialogs({vb::DialogAnswer::File(EvaluationFixtures() + QStringLiteral("/ThreeLevels.lss"))});
    ui::Click(w.cmdLS_LoadScheme);
    EXPECT_EQ(SkillNames[0], QStringLiteral("Three Step"));
    EXPECT_EQ(SkillLevelCounts[0], 3);
    ui::Click(w.cmdLS(0));
    ASSERT_TRUE(pageShown(w, 0));
    // Three skill columns plus three others.
    EXPECT_EQ(w.grdLS_Kid->Cols(), 3 + 3);
    EXPECT_EQ(w.grdLS_Kid->TextAt(1, 2), QStringLiteral("B")); // Abernathy-Quinn: 1 2 3
    EXPECT_EQ(w.grdLS_Kid->TextAt(1, 4), QStringLiteral("M"));
    // Row 2 is Bell, record 5. A level of 4 above the count of three shows blank, but the value
    // stays in memory.
    EXPECT_EQ(w.grdLS_Kid->TextAt(2, 2), QString()); // Bell holds level 4
    EXPECT_EQ(level(1, 5), 4);
}

// ------------------------------------------------------------------ the summary page

TEST_F(LearningSkillsTest, ClicksRunThroughTheLevelsAndBackToBlank)
{
    openClass();
    frmLS &w = open(0);
    vb::MSGrid *g = w.grdLS_Kid;
    // A header row plus the six active students. The deleted student gets no row.
    ASSERT_EQ(g->Rows(), 7);
    // Column heads show the skill number and the first letter of its name. The headings grid
    // spells the name out.
    EXPECT_EQ(g->TextAt(0, 2), QStringLiteral("1: W"));
    EXPECT_EQ(g->TextAt(1, 0), QStringLiteral("1 "));
    EXPECT_EQ(g->TextAt(1, 1), QStringLiteral(" Abernathy-Quinn, Isabella"));
    EXPECT_EQ(w.grdLS_Headings->TextAt(1, 0), QStringLiteral("   1: W"));
    EXPECT_EQ(w.grdLS_Headings->TextAt(1, 1), QStringLiteral(" Works Independently"));
    EXPECT_EQ(w.grdLS_Headings->TextAt(0, 1), QStringLiteral(" Learning Skills"));
    QStringList shown;
    // Five clicks on a blank cell run through the four levels and back to blank: 1, 2, 3, 4, then
    // 0.
    for (int i = 0; i < 5; ++i) {
        ui::ClickCell(g, 4, 2); // Diaz, skill 1
        shown << g->TextAt(4, 2);
    }
    EXPECT_EQ(shown, (QStringList{"E", "G", "S", "N", ""}));
    EXPECT_EQ(level(1, 4), 0);
    EXPECT_EQ(ui::Caption(w.cmdLSExit), QStringLiteral("Sa&ve"));

    // Neither the name columns nor the spacer take a click.
    QList<int16_t> before(SkillLevels, SkillLevels + 2 * SkillGroupStride);
    // With five skills, columns 2 to 6 are skills and column 7 is the spacer.
    for (int col : {0, 1, 7})
        ui::ClickCell(g, 2, col);
    EXPECT_EQ(QList<int16_t>(SkillLevels, SkillLevels + 2 * SkillGroupStride), before);
}

TEST_F(LearningSkillsTest, ALevelAboveTheCountShowsBlankAndClicksOnFromNoLevel)
{
    openClass();
    SkillLevelCounts[0] = 3;
    frmLS &w = open(0);
    EXPECT_EQ(w.grdLS_Kid->TextAt(2, 2), QString()); // Bell holds 4
    // A level above the count counts as no level, so the first click makes it 0 rather than 5. The
    // next click gives 1.
    ui::ClickCell(w.grdLS_Kid, 2, 2);
    EXPECT_EQ(level(1, 5), 0);
    EXPECT_EQ(w.grdLS_Kid->TextAt(2, 2), QString());
    ui::ClickCell(w.grdLS_Kid, 2, 2);
    EXPECT_EQ(level(1, 5), 1);
}

TEST_F(LearningSkillsTest, SkillColumnsShareTheWidth)
{
    // The cases fit a shared 4860 wide with 900 as the most: 4860 / 12 = 405 and 4860 / 9 = 540,
    // while 4860 / 5 = 972 is held to 900. The spacer column is always 255.
    const struct {
        int skills, width;
    } cases[] = {{12, 405}, {5, 900}, {9, 540}};
    openClass();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.skills);
        SkillCounts[0] = int16_t(c.skills);
        // Every counted skill needs a name for its column heading, so any gaps are filled.
        for (int k = 1; k <= c.skills; ++k)
            if (SkillNames[k].isEmpty())
                SkillNames[k] = QStringLiteral("Skill ") + QString::number(k);
        frmLS &w = open(0);
        EXPECT_EQ(w.grdLS_Kid->Cols(), c.skills + 3);
        EXPECT_EQ(w.grdLS_Kid->ColWidth(2), c.width);
        EXPECT_EQ(w.grdLS_Kid->ColWidth(c.skills + 1), c.width);
        EXPECT_EQ(w.grdLS_Kid->ColWidth(c.skills + 2), 255);
        // x() is in pixels; at 15 twips a pixel, the Clear All button sits at least 4920 twips
        // across.
        EXPECT_GE(w.cmdLS_ClearAll->x() * 15, 4920);
        EXPECT_EQ(w.grdLS_Headings->Rows(), c.skills + 1);
        vb::Unload(&w);
        ui::Settle();
    }
}

TEST_F(LearningSkillsTest, TheDropDownListSetsTheClickedCell)
{
    openClass();
    // Input mode 1 selects the drop-down list instead of clicking through the levels.
    SkillsInputMode = 1;
    frmLS &w = open(0);
    EXPECT_TRUE(w.optLSGridInput(1)->Value());
    // The floating list opens on the cell's current level, G at index 2. Index 0 is "n/a", meaning
    // no level.
    ui::ClickCell(w.grdLS_Kid, 3, 3); // Chen, skill 2: G
    ASSERT_TRUE(w.cboGridFloat->isVisible());
    EXPECT_EQ(w.cboGridFloat->ListIndex(), 2);
    EXPECT_EQ(w.cboGridFloat->List(0), QStringLiteral("n/a"));
    // Picking from the list sets the level, shows its code and hides the list again.
    ui::Pick(w.cboGridFloat, 4);
    EXPECT_EQ(level(2, 3), 4);
    EXPECT_EQ(w.grdLS_Kid->TextAt(3, 3), QStringLiteral("N"));
    EXPECT_FALSE(w.cboGridFloat->isVisible());

    ui::Click(w.optLSGridInput(0));
    EXPECT_EQ(SkillsInputMode, 0);
}

TEST_F(LearningSkillsTest, ClearAllAsksFirstAndClearsDeletedStudentsOfTheSlotInUseOnly)
{
    openClass();
    frmLS &w = open(0);
    // Answering No clears nothing. The box title uses the upper-cased title of the slot in use.
    answerBoxes({vb::vbNo});
    ui::Click(w.cmdLS_ClearAll);
    EXPECT_EQ(shownBoxTitles(), QStringList{QStringLiteral("CLEAR SECONDARY")});
    EXPECT_EQ(shownBoxTexts().first(),
              QStringLiteral("Do you want to clear all Learning Skills for all students in the Secondary list?"));
    EXPECT_EQ(level(1, 1), 1);
    answerBoxes({vb::vbYes});
    ui::Click(w.cmdLS_ClearAll);
    // Record 6 is the deleted student and is cleared along with the others. Slot 1, checked below,
    // is untouched.
    for (int s : {1, 3, 5, 6})
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(level(k, s), 0) << s << " " << k;
    EXPECT_EQ(w.grdLS_Kid->TextAt(1, 2), QString());
    EXPECT_EQ(level(1, 1, 1), 1);
    EXPECT_EQ(level(9, 1, 1), 2);
}

// ------------------------------------------------------------------ one skill, one student

TEST_F(LearningSkillsTest, OneSkillForTheClass)
{
    openClass();
    frmLS &w = open(1);
    ASSERT_TRUE(pageShown(w, 1));
    // One entry for each of slot 0's five skills. The level chooser starts at index 1.
    EXPECT_EQ(w.cboLS1_Skill->ListCount(), 5);
    EXPECT_EQ(w.cboLS1_Level->ListIndex(), 1);
    // Rated students show their code in brackets. The unrated Diaz shows none.
    EXPECT_EQ(w.lstLS1_Class->List(0), QStringLiteral("  1. Abernathy-Quinn, Isabella  (E)"));
    EXPECT_EQ(w.lstLS1_Class->List(3), QStringLiteral("  4. Diaz, Marco"));

    ui::Pick(w.cboLS1_Level, 3);
    // All gives level 3 only to listed students who have no level yet.
    ui::Click(w.cmdLS1_All);
    EXPECT_EQ(level(1, 1), 1); // rated students keep their level
    EXPECT_EQ(level(1, 3), 2);
    EXPECT_EQ(level(1, 5), 4);
    for (int s : {2, 4, 7})
        EXPECT_EQ(level(1, s), 3) << s;
    // Record 6 is deleted and not listed; its 3 is the value it already held.
    EXPECT_EQ(level(1, 6), 3); // the deleted student is not listed: kept as it was

    // Choosing no level disables All. Picking a student then clears that student's level and their
    // code from the list.
    ui::Pick(w.cboLS1_Level, 0);
    EXPECT_FALSE(w.cmdLS1_All->isEnabled());
    ui::Pick(w.lstLS1_Class, 0);
    EXPECT_EQ(level(1, 1), 0);
    EXPECT_EQ(w.lstLS1_Class->List(0), QStringLiteral("  1. Abernathy-Quinn, Isabella"));

    ui::Pick(w.cboLS1_Skill, 1);
    EXPECT_EQ(w.CurrentSkill, 2);
    // The first Clear is cancelled and changes nothing. The second, confirmed, clears skill 2 for
    // listed students only, so the deleted record 6 keeps its 3.
    answerBoxes({vb::vbCancel, vb::vbOK});
    ui::Click(w.cmdLS1_Clear);
    EXPECT_EQ(level(2, 1), 2);
    ui::Click(w.cmdLS1_Clear);
    EXPECT_EQ(shownBoxTitles().last(), QStringLiteral("CLEAR [Teamwork]"));
    EXPECT_EQ(level(2, 1), 0);
    EXPECT_EQ(level(2, 6), 3);
}

TEST_F(LearningSkillsTest, OneStudentForAllSkills)
{
    openClass();
    // With three levels, Bell's level 4 for skill 1 counts as out of range.
    SkillLevelCounts[0] = 3; // Bell's level 4 for skill 1 is reset when Bell is shown
    frmLS &w = open(2);
    ASSERT_TRUE(pageShown(w, 2));
    EXPECT_EQ(w.cboLS_Student->ListCount(), 6);
    EXPECT_EQ(w.cboLS_Student->List(0), QStringLiteral(" 1. Abernathy-Quinn, Isabella"));
    EXPECT_EQ(ui::Caption(w.lblLS_1Kid(1)), QStringLiteral(" Works Independently"));
    // cboLS_1Kid(0) chooses the level for All, and boxes 1 to 5 are the skills. Box 6 is hidden,
    // as there are five skills.
    EXPECT_FALSE(w.cboLS_1Kid(6)->isVisible());
    EXPECT_EQ(w.cboLS_1Kid(1)->ListIndex(), 1);

    vb::ResetBeepCount();
    // Up from the first student beeps once and stays on the first student.
    ui::Click(w.spnLSI->UpArrow());
    EXPECT_EQ(vb::BeepCount(), 1);
    EXPECT_EQ(w.cboLS_Student->ListIndex(), 0);
    ui::Click(w.spnLSI->DownArrow());
    EXPECT_EQ(w.cboLS_Student->ListIndex(), 1); // Bell
    // Showing Bell resets her out-of-range level to 0, and its box turns yellow as unrated.
    EXPECT_EQ(level(1, 5), 0);
    EXPECT_EQ(w.cboLS_1Kid(1)->ListIndex(), 0);
    EXPECT_EQ(colour(w.cboLS_1Kid(1)), LightYellow);

    ui::Pick(w.cboLS_1Kid(0), 3);
    // Skill 2 already holds 3 and skill 4 holds 1, so only skills 1 and 5 change.
    ui::Click(w.cmdLS_1Kid_All); // only the unrated skills 1 and 5 take level 3
    EXPECT_EQ(level(1, 5), 3);
    EXPECT_EQ(level(2, 5), 3);
    EXPECT_EQ(level(4, 5), 1);
    EXPECT_EQ(level(5, 5), 3);
    ui::Pick(w.cboLS_1Kid(0), 2);
    // With Replace checked, All overwrites every skill, rated or not, and the boxes turn white.
    ui::Click(w.chkLS_1Kid_Replace);
    ui::Click(w.cmdLS_1Kid_All);
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(level(k, 5), 2) << k;
    EXPECT_EQ(colour(w.cboLS_1Kid(1)), White);

    // At the last student, moving down beeps a second time and stays.
    w.cboLS_Student->SetListIndex(5);
    ui::Click(w.spnLSI->DownArrow());
    EXPECT_EQ(vb::BeepCount(), 2);
    EXPECT_EQ(w.cboLS_Student->ListIndex(), 5);
}

TEST_F(LearningSkillsTest, AClassWithoutActiveStudentsShowsEmptyPages)
{
    openClass();
    frmLS &w = open(0);
    // Set after the window opens, so each page rebuilds from an empty class when its button is
    // clicked.
    SetStudentCount = 0;
    for (int page : {0, 1, 2}) {
        ui::Click(w.cmdLS(page));
        EXPECT_TRUE(pageShown(w, page)) << page;
    }
    EXPECT_EQ(w.grdLS_Kid->Rows(), 1);
    EXPECT_EQ(w.lstLS1_Class->ListCount(), 0);
    EXPECT_EQ(w.cboLS_Student->ListCount(), 0);
}

// ------------------------------------------------------------------ the printed sheet

class LearningSkillsSheetTest : public LearningSkillsTest {
protected:
    // Every sheet test starts with the class open and the printer dialog off. The thick rule is
    // five wide and the font is Arial. The recorder is cleared so only this test's jobs are
    // counted.
    void SetUp() override
    {
        LearningSkillsTest::SetUp();
        openClass();
        ShowPrinterDialog = 0;
        ThickLineWidth = 5;
        PrinterFontName = QStringLiteral("Arial");
        vb::PrinterRecorder::Clear();
    }
    static const QList<vb::PrintedDoc> &docs() { return vb::PrinterRecorder::Docs(); }
    // A list of 120 students, "Student008, A" and on after the fixture's, in record order.
    static void listOf120()
    {
        for (int s = 8; s <= 120; ++s) {
            // Names are zero-padded to three digits, Student008 to Student120, so they sort in
            // record order.
            StudentLastNames[s] = QStringLiteral("Student%1").arg(s, 3, 10, QLatin1Char('0'));
            StudentFirstNames[s] = QStringLiteral("A");
        }
        StudentCount = 120;
        SetStudentCount = 120;
        // Class order is the record order, so row n prints record n.
        for (int p = 1; p <= 120; ++p)
            StudentOrder[p] = int16_t(p);
    }
    // Row texts ("12. name") of a page, in print order.
    static QStringList rows(const vb::PrintPage &page)
    {
        QStringList out;
        // Rows are the 10-point plain texts that begin with a number, a dot and a space.
        for (const vb::PrintOp *op : printed_page::texts(page))
            if (op->fontSize == 10 && !op->bold && op->text.contains(QRegularExpression(QStringLiteral("^\\d+\\. "))))
                out << op->text;
        return out;
    }
    static QList<const vb::PrintOp *> lines(const vb::PrintPage &page, int width)
    {
        QList<const vb::PrintOp *> out;
        for (const vb::PrintOp &op : page)
            if (op.kind == vb::PrintOp::Line && op.y1 == op.y2 && op.drawWidth == width)
                out << &op;
        return out;
    }
    static QList<const vb::PrintOp *> keyLines(const vb::PrintPage &page)
    {
        QList<const vb::PrintOp *> out;
        for (const vb::PrintOp *op : printed_page::texts(page))
            if (op->fontSize == 6 && !op->bold)
                out << op;
        return out;
    }
};

TEST_F(LearningSkillsSheetTest, StudentsPrintFiftyToAPageEachPageItsOwnJob)
{
    frmLS &w = open(4);
    listOf120();
    ui::Click(w.cmdLS_Print);
    // 120 students make three jobs of 50, 50 and 20, one page each.
    ASSERT_EQ(docs().size(), 3);
    const int expected[] = {50, 50, 20};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(d);
        ASSERT_EQ(docs()[d].pages.size(), 1);
        const vb::PrintPage &page = docs()[d].pages[0];
        const QStringList r = rows(page);
        ASSERT_EQ(r.size(), expected[d]);
        EXPECT_TRUE(r.first().startsWith(QString::number(d * 50 + 1) + QStringLiteral(". ")));
        EXPECT_NE(printed_page::find(page, QStringLiteral("LEARNING SKILLS")), nullptr);
        EXPECT_NE(printed_page::find(page, QStringLiteral("1: W")), nullptr);
        // A thin line after every fifth row but the class's last; the thick one under 120 only.
        EXPECT_EQ(lines(page, 1).size(), d == 2 ? 3 : 10);
        double lowest = 0;
        for (const vb::PrintOp *op : lines(page, 5))
            lowest = std::max(lowest, op->y1);
        int atBottom = 0;
        // Counts the thick rules at the lowest height. There are two on the last page, against one
        // on the full pages.
        for (const vb::PrintOp *op : lines(page, 5))
            atBottom += op->y1 == lowest;
        EXPECT_EQ(atBottom, d == 2 ? 2 : 1);
    }
    // The page bounds stay at those of the last job printed.
    EXPECT_EQ(PageFirstStudent, 101);
    EXPECT_EQ(PageLastStudent, 120);
    EXPECT_TRUE(w.cmdLS_Print->isEnabled());
    EXPECT_TRUE(w.cmdLSExit->isEnabled());
}

// A landscape page, too short for fifty rows, holds as many whole rows as end, with the legend
// under them, above the page footer; the next page goes on with the next student.
TEST_F(LearningSkillsSheetTest, ALandscapePageHoldsTheWholeRowsThatFit)
{
    const printed_page::UprightLetterAfter upright;
    frmLS &w = open(4);
    listOf120();
    for (const double height : {15840.0, 16838.0}) {
        SCOPED_TRACE(height);
        // Letter, 12240 by 15840 twips, and A4, 11906 by 16838 twips, are each printed on their
        // side.
        vb::PrinterRecorder::SetPaper(height == 15840 ? 12240 : 11906, height);
        vb::Printer().SetOrientation(vb::vbPRORLandscape);
        vb::PrinterRecorder::Clear();
        ui::Click(w.cmdLS_Print);
        int listed = 0;
        for (int d = 0; d < docs().size(); ++d) {
            SCOPED_TRACE(d);
            ASSERT_EQ(docs()[d].pages.size(), 1);
            const vb::PrintPage &page = docs()[d].pages[0];
            const QStringList r = rows(page);
            ASSERT_FALSE(r.isEmpty());
            // Each job goes on from the student after the last one printed.
            EXPECT_TRUE(r.first().startsWith(QString::number(listed + 1) + QStringLiteral(". ")));
            listed += int(r.size());
            const vb::PrintOp *footer = printed_page::find(page, PageFooterText(0));
            ASSERT_NE(footer, nullptr);
            const vb::PrintOp *lowest = printed_page::lowestText(page, footer);
            ASSERT_NE(lowest, nullptr);
            // The lowest text other than the footer ends at or above the footer.
            EXPECT_LE(lowest->y2, footer->y1) << lowest->text.toStdString();
            // A full page has no room for one more row of 10 points.
            if (d < docs().size() - 1) {
                EXPECT_LT(r.size(), 50);
                vb::Printer().FontName = PrinterFontName;
                vb::Printer().FontSize = 10;
                vb::Printer().FontBold = false;
                EXPECT_GT(lowest->y2 + vb::Printer().TextHeight(QStringLiteral("M")), footer->y1);
            }
        }
        EXPECT_EQ(listed, 120);
    }
}

TEST_F(LearningSkillsSheetTest, TheKeyFillsUpToThreeColumns)
{
    const struct {
        int skills;
        QList<int> perColumn;
    } cases[] = {{3, {1, 1, 1}}, {5, {2, 2, 1}}, {12, {4, 4, 4}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.skills);
        SkillCounts[0] = int16_t(c.skills);
        for (int k = 1; k <= 12; ++k)
            SkillNames[k] = k <= c.skills ? QStringLiteral("skill ") + QString::number(k) : QString();
        vb::PrinterRecorder::Clear();
        // The sheet page is printed directly for records 1 to SetStudentCount, without the window.
        vb::Printer().KillDoc();
        PrintSkillsSheetPage(1, SetStudentCount, SheetNames::RealName);
        vb::Printer().EndDoc();
        ASSERT_EQ(docs().size(), 1);
        // The map is ordered by x, so its values give the entries in each key column from left to
        // right.
        QMap<double, int> columns;
        for (const vb::PrintOp *op : keyLines(docs()[0].pages[0]))
            ++columns[op->x1];
        EXPECT_EQ(columns.values(), c.perColumn);
        // The key begins at 4176, where the skill columns begin.
        EXPECT_EQ(columns.firstKey(), 4176);
        EXPECT_NE(printed_page::find(docs()[0].pages[0], QStringLiteral("1: S - skill 1")), nullptr);
        // The column heading keeps the name's lowercase first letter; the key upper-cases it.
        EXPECT_NE(printed_page::find(docs()[0].pages[0], QStringLiteral("1: s")), nullptr);
    }
}

TEST_F(LearningSkillsSheetTest, TwelveSkillsShareTheLetterWidthPage)
{
    SkillCounts[0] = 12;
    for (int k = 1; k <= 12; ++k)
        SkillNames[k] = QStringLiteral("Skill ") + QString::number(k);
    vb::Printer().FontName = PrinterFontName;
    vb::Printer().FontSize = 10;
    vb::Printer().FontBold = false;
    // n is the printed width of "888.8" at 10 points.
    const double n = std::round(vb::Printer().TextWidth(QStringLiteral("888.8")));
    // The gap shares 7488 among twelve columns. For a width of 400, (7488 - 4800) / 12 - 1 = 223.
    const double gap = vb::Int((7488 - 12 * n) / 12 - 1);
    ASSERT_LT(gap, 600);
    PrintSkillsSheetPage(1, SetStudentCount, SheetNames::RealName);
    vb::Printer().EndDoc();
    ASSERT_EQ(docs().size(), 1);
    // Portrait letter width: twelve skills still fit without turning the page.
    EXPECT_EQ(docs()[0].width, 12240);
    const vb::PrintOp *first = printed_page::find(docs()[0].pages[0], QStringLiteral("1: S"));
    const vb::PrintOp *second = printed_page::find(docs()[0].pages[0], QStringLiteral("2: S"));
    ASSERT_TRUE(first && second);
    EXPECT_DOUBLE_EQ(second->x1 - first->x1, n + gap);
}

TEST_F(LearningSkillsSheetTest, RowsFollowTheChosenIdentification)
{
    // Each option sets the text of each row. Option 2's rows print no codes, so its expected list
    // is empty.
    const struct {
        int option;
        const char *first, *second;
        QStringList secondCodes;
    } cases[] = {
        {0, "1. Abernathy-Quinn, Isabella", "2. Bell, Noah", {"N", "S", "G", "E"}},
        {1, "1. ASPEN", "2. BIRCH", {"N", "S", "G", "E"}},
        {2, "1. S101", "2. S102", {}},
    };
    frmLS &w = open(4);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.option);
        vb::PrinterRecorder::Clear();
        ui::Click(w.optLS_HCName(c.option));
        ui::Click(w.cmdLS_Print);
        ASSERT_EQ(docs().size(), 1);
        const vb::PrintPage &page = docs()[0].pages[0];
        const QStringList r = rows(page);
        ASSERT_EQ(r.size(), 6);
        EXPECT_EQ(r[0], QString::fromUtf8(c.first));
        EXPECT_EQ(r[1], QString::fromUtf8(c.second));
        // lineOf gives the texts on Bell's row. Dropping the first, the row text, and the blanks
        // leaves the codes printed.
        QStringList codes = printed_page::lineOf(page, r[1]).mid(1);
        codes.removeAll(QString());
        EXPECT_EQ(codes, c.secondCodes);
    }
}

TEST_F(LearningSkillsSheetTest, AWideClassHeadingPrintsSmallerOrWrappedInsideTheNameColumn)
{
    // The name column runs from 432 to 4032; the skill columns start at 4176.
    const struct {
        QString heading;
        double points;
        int lines;
    } cases[] = {
        {QStringLiteral("Grade 9B Science - Period 3 Afternoon"), 10, 1},
        {QStringLiteral("Grade 9B Science and History - Period 3 Afternoon"), 8, 1},
        {QStringLiteral("Grade 9B Science, History, Geography and Civics - Period 3 Afternoon, Section B"), 6, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.heading.toStdString());
        vb::PrinterRecorder::Clear();
        ClassHeading = c.heading;
        PrintSkillsSheetPage(1, SetStudentCount, SheetNames::RealName);
        vb::Printer().EndDoc();
        const vb::PrintPage &page = docs()[0].pages[0];
        // The lines that print the heading whole, top down.
        const QList<const vb::PrintOp *> heading = printed_page::headingLines(page, c.heading);
        ASSERT_EQ(heading.size(), c.lines);
        for (const vb::PrintOp *op : heading) {
            EXPECT_FALSE(op->bold);
            EXPECT_LE(op->fontSize, c.points);
            EXPECT_GE(op->x1, 432);
            EXPECT_LE(op->x2, 4032);
        }
        // The rows begin under the heading's last line.
        const QStringList r = rows(page);
        ASSERT_FALSE(r.isEmpty());
        // The first row must start at or below the bottom of the heading's last line.
        EXPECT_GE(printed_page::find(page, r.first())->y1, heading.last()->y2);
    }
}

// Every text of the sheet lies a quarter inch inside the paper and clear of the frame's thick
// rules: the title under the top rule, the legend under the rule after the last student, the
// class heading inside the name column's side rules and above the rule under the column
// headings, however wide it is.
TEST_F(LearningSkillsSheetTest, TheSheetKeepsItsTextsClearOfTheFrame)
{
    for (const QString &heading :
         {QStringLiteral("9B Science"),
          QStringLiteral("Grade 9B Science, History, Geography and Civics - Period 3 Afternoon, Section B")}) {
        SCOPED_TRACE(heading.toStdString());
        vb::PrinterRecorder::Clear();
        ClassHeading = heading;
        PrintSkillsSheetPage(1, SetStudentCount, SheetNames::RealName);
        vb::Printer().EndDoc();
        ASSERT_EQ(docs().size(), 1);
        const vb::PrintPage &page = docs()[0].pages[0];
        QList<double> rules; // the thick rules across, top down
        for (const vb::PrintOp *op : lines(page, 5))
            rules << op->y1;
        std::sort(rules.begin(), rules.end());
        // At least three thick rules across: one above the title, one under the column headings,
        // and one after the last student.
        ASSERT_GE(rules.size(), 3);
        // 360 twips is a quarter inch from the top of the paper.
        EXPECT_GE(rules.first(), 360);
        const double clear = 5; // more than half the thick rule's ink
        for (const vb::PrintOp *op : printed_page::texts(page))
            if (!op->text.trimmed().isEmpty())
                EXPECT_GE(op->y1, 360) << op->text.toStdString();
        const vb::PrintOp *title = printed_page::find(page, QStringLiteral("LEARNING SKILLS"));
        ASSERT_TRUE(title);
        EXPECT_GT(title->y1, rules[0] + clear);
        const vb::PrintOp *legend = nullptr;
        for (const vb::PrintOp *op : printed_page::texts(page))
            if (op->text.startsWith(QStringLiteral("E - Excellent")))
                legend = op;
        ASSERT_TRUE(legend);
        EXPECT_GT(legend->y1, rules.last() + clear);
        const QList<const vb::PrintOp *> headingLines = printed_page::headingLines(page, heading);
        ASSERT_FALSE(headingLines.isEmpty());
        for (const vb::PrintOp *op : headingLines) {
            EXPECT_GT(op->x1, 432 + clear);
            EXPECT_LT(op->x2, 4032 - clear);
            // rules[1] is the second rule from the top. The heading stays above it however many
            // lines it wraps to.
            EXPECT_LE(op->y2, rules[1]);
        }
    }
}

TEST_F(LearningSkillsSheetTest, NoActiveStudentPrintsOnePageWithTheFooterOnly)
{
    frmLS &w = open(4);
    SetStudentCount = 0;
    ui::Click(w.cmdLS_Print);
    ASSERT_EQ(docs().size(), 1);
    ASSERT_EQ(docs()[0].pages.size(), 1);
    // With no active student the page has no title, though it still prints some text.
    EXPECT_EQ(printed_page::find(docs()[0].pages[0], QStringLiteral("LEARNING SKILLS")), nullptr);
    EXPECT_FALSE(printed_page::texts(docs()[0].pages[0]).isEmpty());
}

TEST_F(LearningSkillsSheetTest, ThePdfPrinterWritesTheSheet)
{
    frmLS &w = open(4);
    // The last printer is the one that writes PDF files.
    vb::SetCurrentPrinter(vb::PrinterCount() - 1);
    const int before = int(vb::PdfFilesWritten().size());
    answerBoxes({vb::vbOK});
    ui::Click(w.cmdLS_Print);
    // Writes out the PDF printouts still pending, so the new file is in the list before it is
    // read.
    vb::FlushPdfPrintouts(false);
    ASSERT_GT(vb::PdfFilesWritten().size(), before);
    const QString text = printed_page::pdfText(vb::PdfFilesWritten().last());
    // Formats today's date with the DateFormat 5 that openClass set, so it can be found in the
    // PDF's text.
    FormatToday(DateFormat);
    for (const QString &part : {QStringLiteral("LEARNING SKILLS"), QStringLiteral("(Secondary)"), ClassHeading,
                                QStringLiteral("1: W"), QStringLiteral("E - Excellent"), FormattedDate})
        EXPECT_TRUE(text.contains(part)) << part.toStdString() << "\n" << text.toStdString();
}

} // namespace
