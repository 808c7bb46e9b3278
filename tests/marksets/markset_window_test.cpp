// The mark-set window's frame, new sets and the loaded set's fields, on a copy of class 8C.
#include "markset_fixture.h"

#include "app/frmMain.h"
#include "core/class_file.h"
#include "core/class_tables.h"
#include "core/course_codes.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "ui/window_table.h"
#include "marksets/frmMarkSet.h"
#include "platform/msgbox.h"
#include "platform/shell.h"

#include <QDir>
#include <QFile>
#include <functional>

using namespace QZ07_98;

namespace {

// The shared fixture for the window tests; it adds nothing to the mark-set fixture.
class MarkSetWindowTest : public MarkSetWindowFixture {};

} // namespace

TEST_F(MarkSetWindowTest, NewMarkSetFromTheMainWindow)
{
    frmMain &main = loadMain();
    openClass();
    activate(main);
    // The window is driven inside this handler, which runs when the menu shows it. The code after
    // ClickMenu checks the state once the window has closed.
    ui::WhenShown(QStringLiteral("frmMarkSet"), [](vb::Form &w) {
        auto &f = static_cast<frmMarkSet &>(w);
        EXPECT_EQ(MarkSetEditMode, 1);
        EXPECT_EQ(f.p3dSetTitle->Caption(), " NEW MARK SET");
        EXPECT_EQ(f.p3dNSWiz->Caption(), " SETUP");
        EXPECT_FALSE(f.cmdNSCreate->isEnabled());
        EXPECT_EQ(f.txtFullCode->Text(), "8C");
        // Typed lower case is upper-cased.
        typeInto(f.txtNSCode, QStringLiteral("eng"));
        EXPECT_EQ(f.txtNSCode->Text(), "ENG");
        // Create stays disabled until a description is given too.
        EXPECT_FALSE(f.cmdNSCreate->isEnabled());
        typeInto(f.txtCSDesc, QStringLiteral("English"));
        ASSERT_TRUE(f.cmdNSCreate->isEnabled());
        ui::Click(f.cmdNSCreate);
        // The new set is loaded and shown on the current mark set page.
        EXPECT_EQ(CurrentMarkSet, 4);
        EXPECT_EQ(f.p3dSetTitle->Caption(), "CURRENT MARK SET");
        EXPECT_EQ(f.cboSubjFiles->Text(), "ENG");
        EXPECT_EQ(f.cboSubjDesc->Text(), "English");
        EXPECT_EQ(f.lstCSCat->List(0), "Misc. (100)");
        EXPECT_EQ(f.cmdCSExit->Caption(), "&Save");
        ui::Click(f.cmdCSExit);
    });
    ui::ClickMenu(&main, QStringLiteral("mnuSFNewSubj"));
    // Settle lets pending events run, so the window closes and the main window's panels return.
    ui::Settle();

    // The main window is back and lists the new set.
    EXPECT_TRUE(main.p3dSubject->isVisible());
    EXPECT_EQ(main.Menu(QStringLiteral("mnuSF(4)"))->text(), "English");
    EXPECT_TRUE(QFile::exists(dataPath(QStringLiteral("VORQ9USR.CFG"))));
    // The mark file name joins the file code, the class and Y06, as M18C.Y06 does for MAT's code
    // M1.
    const QString markText = QString::fromLatin1(readBytes(markFile("ENG8C.Y06")));
    EXPECT_TRUE(markText.contains(QStringLiteral("Misc.,100"))) << markText.toStdString();

    // Reloading from disk proves that the new set reached the class file.
    reloadClass();
    ASSERT_EQ(MarkSetCount, 4);
    // MarkSetTable is stored field by field with the stride: field 0 is the file code, field 1 the
    // short code and field 2 the description, each indexed by set number.
    EXPECT_EQ(MarkSetTable[0 * MarkSetStride + 4], "ENG");
    EXPECT_EQ(MarkSetTable[1 * MarkSetStride + 4], "ENG");
    EXPECT_EQ(MarkSetTable[2 * MarkSetStride + 4], "English");
    // The first five students are members of the new set and the sixth is not.
    for (int s = 1; s <= 6; ++s)
        EXPECT_EQ(StudentMembership[4 * StudentStride + s], s <= 5 ? 1 : 0) << "student " << s;
    EXPECT_EQ(DefaultMarkSet, 1);
}

// --- Codes and fields of the new-set page and the current set page ------------------------------

struct FieldCase {
    const char *name;
    std::function<void(MarkSetWindowTest &)> before; // prepares the class (may be empty)
    // The edit mode the window opens in: 1 for the new-set page, 2 for the current-set page.
    int16_t mode;
    // Picks the box that the typed text goes into before the box is left.
    std::function<QWidget *(frmMarkSet &)> field;
    const char *typed;
    // One box answer is queued per entry, in order.
    std::vector<int> answers;
    std::vector<const char *> titles; // boxes shown, in order
    std::function<void(MarkSetWindowTest &, frmMarkSet &)> check;
};

// Each FieldCase value runs as its own test, named by its name field.
class MarkSetWindowFieldTest : public MarkSetWindowTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(MarkSetWindowFieldTest, Case)
{
    const FieldCase &c = GetParam();
    openClass();
    if (c.before)
        c.before(*this);
    frmMarkSet &f = open(c.mode);
    for (int a : c.answers)
        answerBoxes({a});
    // Boxes shown while the window opened are cleared, so only those caused by typing are
    // compared.
    vb::BoxScript::ClearShown();
    typeInto(c.field(f), QString::fromLatin1(c.typed));
    QStringList titles;
    for (const char *t : c.titles)
        titles << QString::fromLatin1(t);
    EXPECT_EQ(shownBoxTitles(), titles);
    c.check(*this, f);
}

namespace {

// A deleted mark set "E4" (English) whose files are still in the class folder: a copy of MAT's.
void DeletedEnglish(MarkSetWindowTest &t)
{
    // The deleted list holds only E4, described as English.
    DeletedMarkSets = QStringLiteral("»E4«§English¶");
    // MAT's mark file is copied under E4's file name, so a reactivated E4 loads MAT's eleven
    // entries.
    QFile::copy(besideTestProgram(TESSOLIN_CLASS_FIXTURES_REL "/QZ8C06/M18C.Y06"),
                t.classPath(QStringLiteral("E48C.Y06")));
}

// A refused code leaves the box empty, NewCodeEntered at 0, three sets, and the new-set page still
// up.
void ExpectRefusedCode(MarkSetWindowTest &, frmMarkSet &f)
{
    EXPECT_EQ(f.txtNSCode->Text(), "");
    EXPECT_EQ(f.NewCodeEntered, 0);
    EXPECT_EQ(MarkSetCount, 3);
    EXPECT_EQ(MarkSetEditMode, 1);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Cases, MarkSetWindowFieldTest,
    ::testing::Values(
        FieldCase{"ReservedCode", nullptr, 1, [](frmMarkSet &f) { return f.txtNSCode; }, "cl1", {vb::vbOK},
                  {"RESERVED CODE"}, ExpectRefusedCode},
        FieldCase{"RenamedSetsFileCodeIsTaken",
                  [](MarkSetWindowTest &) {
                      // MAT was renamed ALG; its files keep the code M1.
                      MarkSetTable[1 * MarkSetStride + 1] = QStringLiteral("ALG");
                  },
                  1, [](frmMarkSet &f) { return f.txtNSCode; }, "m1", {vb::vbOK}, {"DUPLICATE CODE"},
                  ExpectRefusedCode},
        FieldCase{"DeletedCodeNotReactivated", DeletedEnglish, 1, [](frmMarkSet &f) { return f.txtNSCode; }, "e4",
                  {vb::vbNo}, {"RE-ACTIVATE a MARK SET"},
                  [](MarkSetWindowTest &t, frmMarkSet &f) {
                      // Answering No refuses the code as for a reserved one and keeps the deleted
                      // entry.
                      ExpectRefusedCode(t, f);
                      EXPECT_EQ(DeletedMarkSets, "»E4«§English¶");
                  }},
        FieldCase{"DeletedCodeReactivated", DeletedEnglish, 1, [](frmMarkSet &f) { return f.txtNSCode; }, "e4",
                  {vb::vbYes}, {"RE-ACTIVATE a MARK SET"},
                  [](MarkSetWindowTest &t, frmMarkSet &f) {
                      // Yes adds E4 back as set 4, removes it from the deleted list and loads it.
                      EXPECT_EQ(MarkSetCount, 4);
                      EXPECT_EQ(CurrentMarkSet, 4);
                      EXPECT_EQ(DeletedMarkSets, "");
                      EXPECT_EQ(EntryCount, 11); // the set comes back with its entries
                      EXPECT_EQ(CurrentSetDescription, "English");
                      EXPECT_EQ(f.p3dSetTitle->Caption(), "CURRENT MARK SET");
                      EXPECT_EQ(f.cboSubjFiles->Text(), "E4");
                      // The class file already holds the set again.
                      t.reloadClass();
                      EXPECT_EQ(MarkSetCount, 4);
                      EXPECT_EQ(MarkSetTable[0 * MarkSetStride + 4], "E4");
                      EXPECT_EQ(DeletedMarkSets, "");
                  }},
        FieldCase{"BlockTitleOfSix", nullptr, 2, [](frmMarkSet &f) { return f.cboBlock; }, "clustr", {}, {},
                  [](MarkSetWindowTest &, frmMarkSet &f) {
                      // Six letters are accepted and capitalised, so clustr becomes Clustr, which
                      // is also kept as the default block title.
                      EXPECT_EQ(f.cboBlock->Text(), "Clustr");
                      EXPECT_EQ(BlockHeading, "Clustr");
                      EXPECT_EQ(DefaultBlockTitle, "Clustr");
                      EXPECT_GT(MarkSetChanged, 0);
                      EXPECT_EQ(f.cmdCSExit->Caption(), "&Save");
                  }},
        FieldCase{"BlockTitleOfSeven", nullptr, 2, [](frmMarkSet &f) { return f.cboBlock; }, "quarter", {vb::vbOK},
                  {"BLOCK TITLE LENGTH ERROR"},
                  [](MarkSetWindowTest &, frmMarkSet &f) {
                      // Seven letters are refused: the heading stays Unit and nothing counts as
                      // changed.
                      EXPECT_EQ(BlockHeading, "Unit");
                      EXPECT_EQ(MarkSetChanged, 0);
                      EXPECT_EQ(f.cmdCSExit->Caption(), "< &Back");
                  }},
        FieldCase{"EmptiedMasterCode", nullptr, 2, [](frmMarkSet &f) { return f.txtFullCode; }, "", {vb::vbOK},
                  {"MASTER CODE ERROR"},
                  [](MarkSetWindowTest &, frmMarkSet &f) {
                      // An emptied master code is refused, and MPM1D is put back without marking
                      // any change.
                      EXPECT_EQ(f.txtFullCode->Text(), "MPM1D");
                      EXPECT_EQ(MarkSetCourseCode, "MPM1D");
                      EXPECT_EQ(MarkSetChanged, 0);
                      EXPECT_EQ(f.ICCChanged, 0);
                  }},
        FieldCase{"OwnShortCodeInLowerCase", nullptr, 2, [](frmMarkSet &f) { return f.cboSubjFiles; }, "mat",
                  {vb::vbOK}, {"DUPLICATE CODE"},
                  [](MarkSetWindowTest &, frmMarkSet &f) {
                      // Typing the set's own code in lower case is taken as a duplicate, and the
                      // combo returns to MAT.
                      EXPECT_EQ(f.cboSubjFiles->Text(), "MAT");
                      EXPECT_EQ(ClassChanged, 0);
                  }},
        FieldCase{"RenamedShortCode", nullptr, 2, [](frmMarkSet &f) { return f.cboSubjFiles; }, "alg", {}, {},
                  [](MarkSetWindowTest &, frmMarkSet &f) {
                      // Renaming changes only the short code. The file code stays M1, so the set's
                      // files keep their names.
                      EXPECT_EQ(MarkSetTable[1 * MarkSetStride + 1], "ALG");
                      EXPECT_EQ(MarkSetTable[0 * MarkSetStride + 1], "M1");
                      // The default button's caption follows the new code.
                      EXPECT_EQ(f.cmdSFDflt->Caption(), "Make [ALG] the default Mark Set.");
                      EXPECT_GT(ClassChanged, 0);
                  }}),
    [](const ::testing::TestParamInfo<FieldCase> &info) { return std::string(info.param.name); });

// --- Choosing another set ------------------------------------------------------------------------

TEST_F(MarkSetWindowTest, AFailedLoadFallsBackOnceAndPendingChangesAreWrittenFirst)
{
    openClass();
    frmMarkSet &f = open(2);
    // HIS has no mark file: its load fails and MAT comes back, once.
    answerBoxes({vb::vbOK});
    // Description index 2 is HIS, which has no mark file.
    ui::Pick(f.cboSubjDesc, 2);
    EXPECT_EQ(shownBoxTitles().size(), 1);
    EXPECT_EQ(CurrentMarkSet, 1);
    // The failed load is recorded for set 3.
    EXPECT_EQ(MarkSetLoadFailed[3], 1);
    EXPECT_EQ(f.cboSubjFiles->Text(), "MAT");
    EXPECT_EQ(EntryCount, 11);

    // A change of MAT is written before SCI is loaded.
    typeInto(f.txtSubjRoom, QStringLiteral("B12"));
    EXPECT_EQ(SetRoom, "B12");
    // Picking SCI first writes MAT's pending room change to its mark file.
    ui::Pick(f.cboSubjFiles, 1);
    EXPECT_EQ(CurrentMarkSet, 2);
    EXPECT_EQ(f.cboSubjDesc->Text(), "Science");
    EXPECT_TRUE(QString::fromLatin1(readBytes(markFile("M18C.Y06"))).contains(QStringLiteral("\"B12\"")));
}

TEST_F(MarkSetWindowTest, WhenTheFallbackFailsTooNoSetIsLoadedAndNothingIsWritten)
{
    openClass();
    frmMarkSet &f = open(2);
    // MAT's file now belongs to another folder: it cannot be loaded again.
    QByteArray other = readBytes(markFile("M18C.Y06"));
    // Changing the folder recorded in MAT's mark file makes that file refuse to load.
    other.replace("Folder: QZ8C06", "Folder: QZ9X06");
    writeBytes(markFile("M18C.Y06"), other);
    // Two boxes follow: HIS's load error, then MAT's failed fallback.
    answerBoxes({vb::vbOK, vb::vbOK});
    ui::Pick(f.cboSubjDesc, 2);
    const QStringList titles = shownBoxTitles();
    ASSERT_EQ(titles.size(), 2);
    EXPECT_TRUE(titles[0].startsWith(QStringLiteral("DATA FILE LOAD ERROR"))) << titles[0].toStdString();
    EXPECT_EQ(titles[1], "MARK FILE LOAD ERROR");
    // CurrentMarkSet 0 means no set is loaded, so the set's fields are disabled.
    EXPECT_EQ(CurrentMarkSet, 0);
    EXPECT_FALSE(f.txtFullCode->isEnabled());
    // Nor is there a setup to save or to change.
    EXPECT_FALSE(f.cmdSaveMSS->isEnabled());
    EXPECT_FALSE(f.cmdLoadMSS->isEnabled());
    EXPECT_EQ(readBytes(markFile("M18C.Y06")), other);
    // Leaving with no set writes nothing more.
    ui::Click(f.cmdCSExit);
    EXPECT_EQ(readBytes(markFile("M18C.Y06")), other);
}

TEST_F(MarkSetWindowTest, ASetWhoseChangesCannotBeWrittenStaysLoaded)
{
    openClass();
    frmMarkSet &f = open(2);
    // A folder in the place of MAT's mark file: the file cannot be replaced.
    QFile::remove(markFile("M18C.Y06"));
    QDir().mkdir(markFile("M18C.Y06"));
    typeInto(f.txtSubjRoom, QStringLiteral("B12"));
    answerBoxes({vb::vbOK});
    // Picking SCI tries to write MAT first. The failure keeps MAT loaded, with its unsaved room
    // and change count intact.
    ui::Pick(f.cboSubjFiles, 1);
    ASSERT_EQ(shownBoxTitles().size(), 1);
    EXPECT_TRUE(shownBoxTitles()[0].startsWith(QStringLiteral("MARK FILE SAVE ERROR")));
    EXPECT_EQ(CurrentMarkSet, 1);
    EXPECT_EQ(SetRoom, "B12");
    EXPECT_GT(MarkSetChanged, 0);
    EXPECT_EQ(f.cboSubjFiles->Text(), "MAT");
}

// --- The new-set page and the loaded set -----------------------------------------------------------

TEST_F(MarkSetWindowTest, TheNewSetPageWritesTheLoadedSetsChangesFirstAndCancelRestoresIt)
{
    openClass();
    frmMarkSet &f = open(2);
    typeInto(f.txtSubjRoom, QStringLiteral("B12"));
    // Opening the new-set page writes MAT's pending change first.
    ui::Click(f.cmdNewSubj);
    EXPECT_EQ(MarkSetEditMode, 1);
    EXPECT_EQ(CategoryCount, 1); // the page starts the new set with "Misc." alone
    EXPECT_TRUE(QString::fromLatin1(readBytes(markFile("M18C.Y06"))).contains(QStringLiteral("\"B12\"")));
    // A code alone is cancelled without a question; MAT comes back from its file.
    typeInto(f.txtNSCode, QStringLiteral("ART"));
    // Cancel with only a code typed asks nothing, and MAT is reloaded from its file, so the saved
    // B12 and its three categories come back.
    ui::Click(f.cmdNSCancel);
    EXPECT_EQ(MarkSetEditMode, 2);
    EXPECT_EQ(CurrentMarkSet, 1);
    EXPECT_EQ(CategoryCount, 3);
    EXPECT_EQ(SetRoom, "B12");
    EXPECT_EQ(MarkSetCount, 3);
    // The window stays open, on the current-set page.
    EXPECT_TRUE(f.isVisible());
}

TEST_F(MarkSetWindowTest, UndeleteIsOfferedOnlyWhileThereIsRoomForAnotherSet)
{
    frmMain &main = loadMain();
    openClass();
    // One deleted set makes Undelete available while there is room for another set.
    DeletedMarkSets = QStringLiteral("»E4«§English¶");
    activate(main);
    EXPECT_TRUE(main.Menu(QStringLiteral("mnuUNXMSet"))->isEnabled());
    // A class of 100 sets.
    for (int j = 4; j <= MaxMarkSets; ++j)
        for (int field = 0; field < 3; ++field)
            MarkSetTable[field * MarkSetStride + j] = QStringLiteral("X") + QString::number(j);
    // Sets 4 up to MaxMarkSets are filled, so the class holds the most sets allowed.
    MarkSetCount = MaxMarkSets;
    // Activating again makes the main window re-evaluate its menus against the full count.
    activate(main);
    EXPECT_FALSE(main.Menu(QStringLiteral("mnuUNXMSet"))->isEnabled());
    EXPECT_FALSE(main.Menu(QStringLiteral("mnuSFNewSubj"))->isEnabled());

    // Asked for the undelete page all the same, the window shows its buttons and no panel.
    ui::WhenShown(QStringLiteral("frmMarkSet"), [](vb::Form &w) {
        auto &f = static_cast<frmMarkSet &>(w);
        EXPECT_FALSE(f.cmdUNXMSet->isEnabled());
        EXPECT_FALSE(f.cmdNewSubj->isEnabled());
        EXPECT_FALSE(f.p3dCSubj->isVisible());
        EXPECT_FALSE(f.p3dNSWiz->isVisible());
        EXPECT_EQ(MarkSetCount, MaxMarkSets);
        ui::Click(f.cmdCSExit);
    });
    // Mode 5 asks for the undelete page directly, as the menu would.
    MarkSetEditMode = 5;
    ScreenCode = 15;
    main.HideMainPanels();
    ShowWindowNamed(QStringLiteral("frmMarkSet"));
    ui::Settle();
    // Nothing was undeleted: the count and the deleted list are unchanged.
    EXPECT_EQ(MarkSetCount, MaxMarkSets);
    EXPECT_EQ(DeletedMarkSets, "»E4«§English¶");
}

TEST_F(MarkSetWindowTest, UndeleteListsTheDeletedCodes)
{
    openClass();
    DeletedMarkSets = QStringLiteral("»E4«§English¶»FR«§French¶");
    // One OK answers the box that lists the deleted codes.
    answerBoxes({vb::vbOK});
    frmMarkSet &f = open(5);
    ASSERT_EQ(shownBoxTitles(), QStringList{QStringLiteral("UNDELETE a MARK SET")});
    // The codes are listed in their stored order, separated by commas.
    EXPECT_TRUE(shownBoxTexts()[0].endsWith(QStringLiteral("for the 'New' Mark Set: E4, FR")));
    // After the box, the window turns to the new-set page so that a code can be typed.
    EXPECT_EQ(MarkSetEditMode, 1);
    EXPECT_TRUE(f.txtNSCode->isVisible());
}

TEST_F(MarkSetWindowTest, MethodsAndTheDefaultSet)
{
    openClass();
    frmMarkSet &f = open(2);
    // MAT is the default set, so the label shows and the default button is disabled.
    ASSERT_EQ(CurrentMarkSet, DefaultMarkSet);
    EXPECT_TRUE(f.lblSFDflt->isVisible());
    EXPECT_FALSE(f.cmdSFDflt->isEnabled());
    // A blended method forces Category weighting and offers no other.
    // (an option takes a click on its circle or caption)
    auto choose = [](vb::OptionButton *o) { ui::ClickAt(o, QPoint(6, o->height() / 2)); };
    // Method 3 forces weighting 1 and disables weighting options 0 and 2.
    choose(f.optCalcMark(3));
    EXPECT_EQ(CalcMethod, 3);
    EXPECT_EQ(WeightingMethod, 1);
    EXPECT_FALSE(f.optSubjWt(0)->isEnabled());
    EXPECT_FALSE(f.optSubjWt(2)->isEnabled());
    // Returning to method 0 re-enables the options but keeps weighting 1.
    choose(f.optCalcMark(0));
    EXPECT_TRUE(f.optSubjWt(0)->isEnabled());
    EXPECT_EQ(WeightingMethod, 1);
    EXPECT_GT(MarkSetChanged, 0);

    // SCI made the default is written with the class file on Back.
    ui::Pick(f.cboSubjFiles, 1);
    ASSERT_EQ(CurrentMarkSet, 2);
    ui::Click(f.cmdSFDflt);
    EXPECT_EQ(DefaultMarkSet, 2);
    EXPECT_FALSE(f.cmdSFDflt->isEnabled());
    // Back hides the window, and the reload shows the class file was written with SCI as the
    // default.
    ui::Click(f.cmdCSExit);
    EXPECT_FALSE(f.isVisible());
    reloadClass();
    EXPECT_EQ(DefaultMarkSet, 2);
}

TEST_F(MarkSetWindowTest, TheCloseBoxLeavesAPageAsItsOwnButtonsDo)
{
    openClass();
    // MAT's mark file bytes are kept to show that leaving writes nothing.
    const QByteArray mat = readBytes(markFile("M18C.Y06"));
    frmMarkSet &f = open(2);
    ui::Click(f.cmdNewSubj);
    // A day typed on the new-set page belongs to the new set, never to MAT, whose tables the
    // page has emptied.
    typeInto(f.txtNSCode, QStringLiteral("ART"));
    // Typing a day counts as a change, to the new set only.
    typeInto(f.txtSubjDay, QStringLiteral("Mon"));
    EXPECT_GT(MarkSetChanged, 0);
    // Closing on the new-set page acts as Cancel: it returns to the current-set page and MAT is
    // reloaded with its eleven entries.
    f.close();
    ui::Settle();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(MarkSetEditMode, 2);
    EXPECT_EQ(EntryCount, 11);
    EXPECT_EQ(readBytes(markFile("M18C.Y06")), mat);
    // On the current set page it is Back.
    f.close();
    ui::Settle();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(readBytes(markFile("M18C.Y06")), mat);
}

TEST_F(MarkSetWindowTest, UsingMarkSetsOpensTheManualWithTheDesktop)
{
    openClass();
    // The manual is placed under the program folder's Manuals folder, where the button looks for
    // it.
    QDir().mkpath(programFolder() + QStringLiteral("/Manuals"));
    writeBytes(programFolder() + QStringLiteral("/Manuals/marksets.html"), "<html></html>");
    frmMarkSet &f = open(2);
    // Earlier shell calls are cleared, so the count covers only this click.
    vb::ShellRecorder::ClearCalls();
    ui::Click(f.cmdUsingMS);
    // The click makes exactly one desktop open call, on the HTML manual.
    ASSERT_EQ(vb::ShellRecorder::Calls().size(), 1);
    EXPECT_EQ(vb::ShellRecorder::Calls()[0].kind, vb::ShellCall::Open);
    EXPECT_TRUE(vb::ShellRecorder::Calls()[0].target.endsWith(QStringLiteral("/Manuals/marksets.html")));
}
