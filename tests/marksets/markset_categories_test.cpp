// Categories with their targets and the master category list in the mark-set window, on class 8C
// with MAT loaded: Homework 20, Quizzes 30 and Tests 50 (the default), four of the eleven entries
// filed under Tests. The master list starts as Labs (15.0), Quizzes (25.0), Tests (20.0).
#include "markset_fixture.h"

#include "core/mark_file.h"
#include "core/markset_tables.h"
#include "core/settings_defaults.h"
#include "core/user_config.h"
#include "platform/dragdrop.h"
#include "platform/msgbox.h"
#include "platform/textfile.h"

#include <QTest>
#include <functional>

using namespace QZ07_98;

namespace {

// Fixture for the category tests; the helpers read and write the global category and master tables
// directly, and those tables are used from index 1 to their count, never index 0.
class MarkSetCategoriesTest : public MarkSetWindowFixture {
public:
    // Per-test reset in a fixed order: the base fixture first, then the default settings, then the
    // master list, because resetting the settings leaves only one master item and would wipe a
    // master list written earlier.
    void SetUp() override
    {
        MarkSetWindowFixture::SetUp();
        SetDefaultSettings();     // the words Category and Strand
        EntryLetterStyles[3] = 0; // names as typed
        setMaster({"Labs (15.0)", "Quizzes (25.0)", "Tests (20.0)"});
    }
    // Writes items into MasterCategories[1..n] and sets the count; slots past n keep their old
    // text, and only the count hides them.
    static void setMaster(const QStringList &items)
    {
        MasterCategoryCount = int16_t(items.size());
        for (int i = 1; i <= items.size(); ++i)
            MasterCategories[i] = items[i - 1];
    }
    // The loaded set's categories as "name target".
    static QStringList categories()
    {
        QStringList out;
        // vb::NumberText prints whole targets without decimals and others with them, so the tests
        // compare "Homework 20" and "Labs 12.5", unlike the target box's one-decimal "50.0".
        for (int i = 1; i <= CategoryCount; ++i)
            out << CategoryNames[i] + u' ' + vb::NumberText(CategoryWeights[i]);
        return out;
    }
    // Replaces the set's categories outright, giving each the target 10, so {"Labs"} later reads
    // back as "Labs 10".
    static void setCategories(const QStringList &names)
    {
        CategoryCount = int16_t(names.size());
        for (int i = 1; i <= names.size(); ++i) {
            CategoryNames[i] = names[i - 1];
            CategoryWeights[i] = 10;
        }
    }
    // Rows are 0-based here, so row 0 of the set's list is Homework and row 0 of the master list
    // is Labs.
    static void dragRow(vb::ListBox *list, int row, QWidget *target) { ui::DragTo(list, target, row); }
    // Opens MAT's page once before() has prepared the tables; the boxes to come take the answers.
    frmMarkSet &openAnswering(const std::function<void()> &before, const std::vector<int> &answers)
    {
        // The order matters: the class is loaded first, so before() edits tables that the load has
        // already filled and will not overwrite, and the window then opens on the edited tables.
        openClass();
        if (before)
            before();
        frmMarkSet &f = open(2);
        // Answers are queued only after the window is open, so they serve the boxes raised by the
        // test's own action, in order, one reply per box.
        for (int a : answers)
            answerBoxes({a});
        // Forgets any box recorded so far, so shownBoxTitles() later lists only the boxes that the
        // action raised.
        vb::BoxScript::ClearShown();
        return f;
    }
    // An empty vector gives an empty list, which is how a case says that no box may appear.
    static QStringList titlesOf(const std::vector<const char *> &titles)
    {
        QStringList out;
        for (const char *t : titles)
            out << QString::fromLatin1(t);
        return out;
    }
    // The comparison is case-sensitive, so after a respelling "Tests" and "tests" are counted
    // apart.
    static int entriesFiledUnder(const char *category)
    {
        int n = 0;
        for (int e = 1; e <= EntryCount; ++e)
            n += EntryCategories[e] == QLatin1String(category) ? 1 : 0;
        return n;
    }
};

// A free helper, unlike the fixture's members, so the parameter tables below can build expected
// lists with it.
QStringList Texts(std::initializer_list<const char *> items)
{
    QStringList out;
    for (const char *s : items)
        out << QString::fromLatin1(s);
    return out;
}

} // namespace

TEST_F(MarkSetCategoriesTest, ANewCategoryIsTypedThenItsTarget)
{
    openClass();
    frmMarkSet &f = open(2);
    // The list shows targets rounded as whole numbers while the box shows one decimal; the total
    // is 20 + 30 + 50 = 100.0.
    EXPECT_EQ(Lines(f.lstCSCat), Texts({"Homework (20)", "Quizzes (30)", "Tests (50)"}));
    EXPECT_EQ(f.txtCatName->Text(), "Tests");
    EXPECT_EQ(f.txtCatVal->Text(), "50.0");
    EXPECT_EQ(f.lblCatVal->Caption(), "(Total: 100.0)");
    EXPECT_EQ(f.lblCSCatDflt->Caption(), "Default Cat.: Tests");

    // Typing a new name over the shown "Tests" adds a category rather than renaming Tests, which
    // keeps its 50; the new one takes its alphabetical place with target 0.
    typeInto(f.txtCatName, QStringLiteral("Labs"));
    EXPECT_EQ(categories(), Texts({"Homework 20", "Labs 0", "Quizzes 30", "Tests 50"}));
    EXPECT_EQ(f.lstCSCat->Text(), "Labs (0)");
    EXPECT_EQ(f.txtCatVal->Text(), "");
    EXPECT_TRUE(f.txtCatVal->hasFocus());
    // The master list learns the new category; its item of that name takes the target 0.
    EXPECT_EQ(Lines(f.lstMstrCat), Texts({"Labs (0)", "Quizzes (25.0)", "Tests (20.0)"}));
    EXPECT_EQ(MasterCategories[1], "Labs (0)");
    EXPECT_EQ(f.cmdCSExit->Caption(), "&Save");

    // The decimal comma is read as a point: "12,5" becomes 12.5 and the total becomes 100 + 12.5 =
    // 112.5.
    ui::Type(f.txtCatVal, QStringLiteral("12,5"));
    ui::Leave(f.txtCatVal);
    EXPECT_EQ(categories(), Texts({"Homework 20", "Labs 12.5", "Quizzes 30", "Tests 50"}));
    EXPECT_EQ(f.txtCatVal->Text(), "12.5");
    EXPECT_EQ(f.lstCSCat->Text(), "Labs (12.5)");
    EXPECT_EQ(f.lblCatVal->Caption(), "(Total: 112.5)");
    EXPECT_EQ(MasterCategories[1], "Labs (12.5)");

    // Back writes the categories into MAT's mark file and the master list into the teacher's
    // settings.
    ui::Click(f.cmdCSExit);
    EXPECT_FALSE(f.isVisible());
    // The tables are cleared before reloading, so the following checks can only pass on what the
    // mark file holds.
    ClearCategories();
    LoadMarkFile(0);
    // Stops the test here if the load reports a nonzero ReplyCode, rather than comparing
    // categories that were never read.
    ASSERT_EQ(ReplyCode, 0);
    EXPECT_EQ(categories(), Texts({"Homework 20", "Labs 12.5", "Quizzes 30", "Tests 50"}));
    EXPECT_EQ(DefaultCategory, "Tests");
    // Resetting drops the master list to a single item, so reading three afterwards proves they
    // come from the saved settings.
    SetDefaultSettings();
    EXPECT_EQ(MasterCategoryCount, 1);
    LoadUserConfig();
    ASSERT_EQ(MasterCategoryCount, 3);
    EXPECT_EQ(MasterCategories[1], "Labs (12.5)");
    EXPECT_EQ(MasterCategories[3], "Tests (20.0)");
}

// --- Targets --------------------------------------------------------------------------------------

struct TargetCase {
    const char *name;
    const char *typed;
    // Replies for the boxes, in the order they appear.
    std::vector<int> answers;
    // Titles of the boxes expected, in order; empty means that no box may show.
    std::vector<const char *> titles;
    float target;    // Quizzes afterwards
    const char *box; // the target box afterwards
    bool kept;       // the box keeps the focus
};

class MarkSetCategoriesTargetTest : public MarkSetCategoriesTest, public ::testing::WithParamInterface<TargetCase> {};

// Row 1 of the list is Quizzes, which is CategoryWeights[2] because the tables start at 1.
TEST_P(MarkSetCategoriesTargetTest, Case)
{
    const TargetCase &c = GetParam();
    frmMarkSet &f = openAnswering(nullptr, c.answers);
    ui::Pick(f.lstCSCat, 1);
    ASSERT_EQ(f.txtCatName->Text(), "Quizzes");
    ASSERT_EQ(f.txtCatVal->Text(), "30.0");
    typeInto(f.txtCatVal, QString::fromLatin1(c.typed));
    EXPECT_EQ(shownBoxTitles(), titlesOf(c.titles));
    EXPECT_FLOAT_EQ(CategoryWeights[2], c.target);
    EXPECT_EQ(f.txtCatVal->Text(), c.box);
    EXPECT_EQ(f.txtCatVal->hasFocus(), c.kept);
}

// Worked cases: "7.25" is stored as 7.3; "150" raises Target Weight, and No keeps 30 with "150"
// left in the focused box while Yes stores 150; "1a" raises INPUT ERROR and keeps 30. Each case's
// name becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarkSetCategoriesTargetTest,
    ::testing::Values(TargetCase{"DecimalComma", "12,5", {}, {}, 12.5f, "12.5", false},
                      TargetCase{"RoundedToOneDecimal", "7.25", {}, {}, 7.3f, "7.3", false},
                      TargetCase{"Zero", "0", {}, {}, 0.0f, "0.0", false},
                      TargetCase{"AboveHundredKept", "150", {vb::vbNo}, {"Target Weight"}, 30.0f, "150", true},
                      TargetCase{"AboveHundredTaken", "150", {vb::vbYes}, {"Target Weight"}, 150.0f, "150.0", false},
                      TargetCase{"Letter", "1a", {vb::vbOK}, {"INPUT ERROR"}, 30.0f, "1a", true}),
    [](const ::testing::TestParamInfo<TargetCase> &info) { return std::string(info.param.name); });

// --- Names ----------------------------------------------------------------------------------------

struct NameCase {
    const char *name;
    std::function<void()> before;   // prepares the tables before the window opens (may be empty)
    const char *typed;              // nullptr: the box is entered and left without typing
    std::vector<int> answers;
    std::vector<const char *> titles;
    // Runs after the name box has been typed into or left, and holds the case's own expectations.
    std::function<void(frmMarkSet &)> check;
};

class MarkSetCategoriesNameTest : public MarkSetCategoriesTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(MarkSetCategoriesNameTest, Case)
{
    const NameCase &c = GetParam();
    frmMarkSet &f = openAnswering(c.before, c.answers);
    // With no text given, the box is only entered and left, which tests what leaving an unchanged
    // name does.
    if (c.typed) {
        typeInto(f.txtCatName, QString::fromLatin1(c.typed));
    } else {
        ui::Enter(f.txtCatName);
        ui::Leave(f.txtCatName);
    }
    EXPECT_EQ(shownBoxTitles(), titlesOf(c.titles));
    c.check(f);
}

namespace {

// The window opens on Tests, so a refused name restores that text, keeps the focus in the box, and
// adds nothing to the three categories.
void ExpectRefusedName(frmMarkSet &f)
{
    EXPECT_EQ(f.txtCatName->Text(), "Tests");
    EXPECT_TRUE(f.txtCatName->hasFocus());
    EXPECT_EQ(CategoryCount, 3);
}

// 27 two-digit padded names C01..C27 plus the three real ones make 30; the padded names sort
// before Homework, and Tests keeps its spelling, so the entries filed under it still match.
void FillThirtyCategories()
{
    QStringList names;
    for (int i = 1; i <= 27; ++i)
        names << QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0'));
    names << QStringLiteral("Homework") << QStringLiteral("Quizzes") << QStringLiteral("Tests");
    MarkSetCategoriesTest::setCategories(names);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Cases, MarkSetCategoriesNameTest,
    ::testing::Values(
        NameCase{"Bonus", nullptr, " bonus ", {vb::vbOK}, {"RESERVED CATEGORY"},
                 [](frmMarkSet &f) {
                     ExpectRefusedName(f);
                     // The message shows "bonus" without the typed spaces, so the name is trimmed
                     // before it is checked.
                     EXPECT_EQ(vb::BoxScript::Shown().back().text, "Sorry! bonus is a reserved category name.");
                 }},
        NameCase{"All", nullptr, "[All]", {vb::vbOK}, {"RESERVED CATEGORY"}, ExpectRefusedName},
        NameCase{"UnchangedNameCountsAsChange", nullptr, nullptr, {}, {},
                 [](frmMarkSet &f) {
                     // Leaving an unchanged name adds nothing yet still marks the set changed and
                     // turns Back into Save.
                     EXPECT_EQ(CategoryCount, 3);
                     EXPECT_GT(MarkSetChanged, 0);
                     EXPECT_EQ(f.cmdCSExit->Caption(), "&Save");
                 }},
        NameCase{"RespellingConvertsTheEntries", nullptr, "tests", {vb::vbYes}, {"CATEGORY STYLE CHANGE"},
                 [](frmMarkSet &f) {
                     EXPECT_EQ(vb::BoxScript::Shown().back().text, "Convert ALL [Tests] entries to [tests]?");
                     // Yes converts all four entries filed under Tests, the category itself and
                     // the default, and the respelled row stays selected.
                     EXPECT_EQ(MarkSetCategoriesTest::entriesFiledUnder("tests"), 4);
                     EXPECT_EQ(MarkSetCategoriesTest::entriesFiledUnder("Tests"), 0);
                     EXPECT_EQ(CategoryNames[3], "tests");
                     EXPECT_EQ(DefaultCategory, "tests");
                     EXPECT_EQ(f.lstCSCat->List(2), "tests (50)");
                     EXPECT_EQ(f.lstCSCat->ListIndex(), 2);
                     // The converted entries are written at once.
                     ClearCategories();
                     // Reloading from the file still finds the converted entries, so the
                     // conversion was saved without pressing Save.
                     LoadMarkFile(0);
                     EXPECT_EQ(MarkSetCategoriesTest::entriesFiledUnder("tests"), 4);
                 }},
        NameCase{"RespellingRefused", nullptr, "tests", {vb::vbNo}, {"CATEGORY STYLE CHANGE"},
                 [](frmMarkSet &f) {
                     EXPECT_EQ(MarkSetCategoriesTest::entriesFiledUnder("Tests"), 4);
                     EXPECT_EQ(CategoryNames[3], "Tests");
                     EXPECT_EQ(f.txtCatName->Text(), "Tests");
                 }},
        NameCase{"RespellingWithOneEntryAsksNothing",
                 [] {
                     // One entry under Tests, so the respelling below raises no box.
                     EntryCount = 1;
                     EntryCategories[1] = QStringLiteral("Tests");
                 },
                 "TESTS", {}, {},
                 [](frmMarkSet &) {
                     // The category takes the new spelling, while the one entry keeps the old one.
                     EXPECT_EQ(CategoryNames[3], "TESTS");
                     EXPECT_EQ(EntryCategories[1], "Tests");
                 }},
        NameCase{"LongNameShownCutIsLeftAlone",
                 [] {
                     // The name is longer than the box shows, so the box holds only its first
                     // eight characters.
                     CategoryNames[1] = QStringLiteral("Assignments");
                     DefaultCategory = QStringLiteral("Assignments");
                 },
                 nullptr, {}, {},
                 [](frmMarkSet &f) {
                     EXPECT_EQ(f.txtCatName->Text(), "Assignme");
                     EXPECT_EQ(CategoryCount, 3);
                     EXPECT_EQ(CategoryNames[1], "Assignments");
                     // Leaving the shortened text neither renames the category nor adds a category
                     // named after it, and the default keeps the full name.
                     EXPECT_EQ(DefaultCategory, "Assignments");
                 }},
        NameCase{"ThirtyCategoriesAreTheLimit", FillThirtyCategories, "Labs", {vb::vbOK}, {"CATEGORY LIMIT"},
                 [](frmMarkSet &f) {
                     // The 31st name is refused with a box, and the name box goes back to Tests.
                     EXPECT_EQ(CategoryCount, 30);
                     EXPECT_EQ(f.txtCatName->Text(), "Tests");
                 }},
        NameCase{"MasterItemBeginningWithTheNameIsReplaced", nullptr, "Test", {}, {},
                 [](frmMarkSet &f) {
                     // "Test" is a new category beside Tests; in the master list the item starting
                     // with "Test", "Tests (20.0)", is replaced by "Test (0)".
                     EXPECT_EQ(MarkSetCategoriesTest::categories(), Texts({"Homework 20", "Quizzes 30", "Test 0", "Tests 50"}));
                     EXPECT_EQ(MarkSetCategoriesTest::Lines(f.lstMstrCat), Texts({"Labs (15.0)", "Quizzes (25.0)", "Test (0)"}));
                 }},
        NameCase{"FullMasterListLearnsNothing",
                 [] {
                     // Fifty master items; the check below shows that a list this long takes no
                     // new item.
                     QStringList items;
                     for (int i = 1; i <= 50; ++i)
                         items << QStringLiteral("M%1 (1.0)").arg(i, 2, 10, QLatin1Char('0'));
                     MarkSetCategoriesTest::setMaster(items);
                 },
                 "Labs", {}, {},
                 [](frmMarkSet &f) {
                     // The set still gains Labs; only the master list stays as it was.
                     EXPECT_EQ(CategoryCount, 4);
                     EXPECT_EQ(f.lstMstrCat->ListCount(), 50);
                     EXPECT_FALSE(MarkSetCategoriesTest::Lines(f.lstMstrCat).join(u'|').contains(QStringLiteral("Labs")));
                 }}),
    [](const ::testing::TestParamInfo<NameCase> &info) { return std::string(info.param.name); });

// --- Deleting -------------------------------------------------------------------------------------

struct DeleteCase {
    const char *name;
    std::function<void()> before;
    // Receives the fixture as well, so an action can call dragRow.
    std::function<void(MarkSetCategoriesTest &, frmMarkSet &)> action;
    std::vector<int> answers;
    std::vector<const char *> titles;
    QStringList categories; // afterwards
    // The default category expected after the action.
    const char *defaultCategory;
};

class MarkSetCategoriesDeleteTest : public MarkSetCategoriesTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(MarkSetCategoriesDeleteTest, Case)
{
    const DeleteCase &c = GetParam();
    frmMarkSet &f = openAnswering(c.before, c.answers);
    c.action(*this, f);
    EXPECT_EQ(shownBoxTitles(), titlesOf(c.titles));
    EXPECT_EQ(categories(), c.categories);
    EXPECT_EQ(DefaultCategory, c.defaultCategory);
    // The window's list must hold as many rows as the tables hold categories.
    EXPECT_EQ(Lines(f.lstCSCat).size(), c.categories.size());
}

namespace {

// The name box shows Tests, the default, so this deletes the default unless a case's own tables
// differ.
void DeleteKeyInNameBox(MarkSetCategoriesTest &, frmMarkSet &f) { ui::Key(f.txtCatName, Qt::Key_Delete); }

// With no entries, no category counts as used, so only the questions decide.
void NoEntries() { EntryCount = 0; }

const QStringList AllThree = Texts({"Homework 20", "Quizzes 30", "Tests 50"});

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Cases, MarkSetCategoriesDeleteTest,
    ::testing::Values(
        DeleteCase{"OnlyCategory",
                   [] {
                       // A lone unused category with no entries, so the only reason left to refuse
                       // is that it is the last one.
                       EntryCount = 0;
                       MarkSetCategoriesTest::setCategories({QStringLiteral("Labs")});
                       DefaultCategory = QStringLiteral("Labs");
                   },
                   DeleteKeyInNameBox, {vb::vbOK}, {"DELETE CATEGORY - ERROR"}, Texts({"Labs 10"}), "Labs"},
        DeleteCase{"UsedCategory", nullptr,
                   [](MarkSetCategoriesTest &, frmMarkSet &f) {
                       // Row 1 is Quizzes, which some of the class's entries are filed under.
                       ui::Pick(f.lstCSCat, 1);
                       ui::Key(f.lstCSCat, Qt::Key_Delete);
                       EXPECT_EQ(vb::BoxScript::Shown().back().text,
                                 "Sorry! [Quizzes] has been used for at least one entry. It may not be deleted!");
                   },
                   {vb::vbOK}, {"DELETE CATEGORY - ERROR"}, AllThree, "Tests"},
        DeleteCase{"OnlyCategoryUsedGivesTheUsedReason",
                   [] { MarkSetCategoriesTest::setCategories({QStringLiteral("Tests")}); },
                   [](MarkSetCategoriesTest &t, frmMarkSet &f) {
                       DeleteKeyInNameBox(t, f);
                       // Tests is both the only category and used, and the box gives the used
                       // reason.
                       EXPECT_TRUE(vb::BoxScript::Shown().back().text.contains(QStringLiteral("has been used")));
                   },
                   {vb::vbOK}, {"DELETE CATEGORY - ERROR"}, Texts({"Tests 10"}), "Tests"},
        DeleteCase{"UnusedDraggedToTheTrash", NoEntries,
                   [](MarkSetCategoriesTest &t, frmMarkSet &f) { t.dragRow(f.lstCSCat, 0, f.imgMCLTrash); },
                   {vb::vbYes}, {"DELETE CATEGORY"}, Texts({"Quizzes 30", "Tests 50"}), "Tests"},
        DeleteCase{"UnusedNotConfirmed", NoEntries,
                   [](MarkSetCategoriesTest &t, frmMarkSet &f) { t.dragRow(f.lstCSCat, 0, f.lblMCLDelete); },
                   {vb::vbNo}, {"DELETE CATEGORY"}, AllThree, "Tests"},
        DeleteCase{"DefaultAskedTwice", NoEntries, DeleteKeyInNameBox, {vb::vbYes, vb::vbYes},
                   {"DELETE CATEGORY", "DELETE DEFAULT CATEGORY!"}, Texts({"Homework 20", "Quizzes 30"}), "Homework"},
        DeleteCase{"DefaultKeptAtTheSecondQuestion", NoEntries, DeleteKeyInNameBox, {vb::vbYes, vb::vbNo},
                   {"DELETE CATEGORY", "DELETE DEFAULT CATEGORY!"}, AllThree, "Tests"},
        DeleteCase{"NameNotInTheList", NoEntries,
                   [](MarkSetCategoriesTest &, frmMarkSet &f) {
                       ui::Enter(f.txtCatName);
                       // SetText changes the box without typing, so no new category is added
                       // before Delete acts on a name the list lacks.
                       f.txtCatName->SetText(QStringLiteral("Xyz"));
                       ui::Key(f.txtCatName, Qt::Key_Delete);
                   },
                   {vb::vbYes, vb::vbOK}, {"DELETE CATEGORY", "CATEGORY ERROR"}, AllThree, "Tests"}),
    [](const ::testing::TestParamInfo<DeleteCase> &info) { return std::string(info.param.name); });

// --- The master list ------------------------------------------------------------------------------

TEST_F(MarkSetCategoriesTest, MasterCategoriesAreTakenByDraggingOrDoubleClicking)
{
    openClass();
    frmMarkSet &f = open(2);
    ASSERT_EQ(Lines(f.lstMstrCat), Texts({"Labs (15.0)", "Quizzes (25.0)", "Tests (20.0)"}));

    // Labs dragged onto the category list joins the set with its master target.
    dragRow(f.lstMstrCat, 0, f.lstCSCat);
    // Labs joins with its master target, 15.0, written as 15.
    EXPECT_EQ(categories(), Texts({"Homework 20", "Labs 15", "Quizzes 30", "Tests 50"}));
    EXPECT_EQ(f.lstCSCat->Text(), "Labs (15)");
    EXPECT_EQ(f.txtCatName->Text(), "Labs");
    EXPECT_EQ(f.txtCatVal->Text(), "15.0");
    // The drop clears the master selection, so a later drop takes nothing unless rows are picked
    // again.
    EXPECT_EQ(f.lstMstrCat->SelCount(), 0);
    EXPECT_EQ(DefaultCategory, "Tests");
    EXPECT_EQ(f.cmdCSExit->Caption(), "&Save");

    // A master item whose category exists gives it the master spelling and target; the default
    // category follows the spelling.
    f.lstMstrCat->SetList(2, QStringLiteral("TESTS (20.0)"));
    // Rows 1 and 2 are Quizzes and the respelled TESTS; both match set categories, so dropping
    // them on the target box updates those two rather than adding any.
    f.lstMstrCat->SetSelected(1, true);
    f.lstMstrCat->SetSelected(2, true);
    vb::Drag(f.lstMstrCat);
    vb::DropAt(f.txtCatVal, 30, 30);
    // Quizzes takes 25 and Tests becomes TESTS with 20 instead of 50.
    EXPECT_EQ(categories(), Texts({"Homework 20", "Labs 15", "Quizzes 25", "TESTS 20"}));
    EXPECT_EQ(DefaultCategory, "TESTS");
    EXPECT_EQ(f.txtCatName->Text(), "TESTS");

    // A drop on the name box with nothing selected in the master list adds nothing.
    ui::Pick(f.lstCSCat, 0);
    // Dragging a row of the set's own list while nothing is selected in the master list, so the
    // drop on the name box has nothing to add.
    vb::Drag(f.lstCSCat);
    vb::DropAt(f.txtCatName, 30, 30);
    EXPECT_EQ(CategoryCount, 4);
    EXPECT_EQ(f.txtCatName->Text(), "TESTS");

    // With 30 categories even a selected item of an existing category gives the limit.
    FillThirtyCategories();
    f.lstMstrCat->SetSelected(1, true);
    // The answer is queued and the shown boxes forgotten before the drag, so only the limit box is
    // expected.
    answerBoxes({vb::vbOK});
    vb::BoxScript::ClearShown();
    dragRow(f.lstMstrCat, 0, f.lstCSCat);
    EXPECT_EQ(shownBoxTitles(), QStringList{QStringLiteral("CATEGORY LIMIT")});
    EXPECT_EQ(CategoryCount, 30);
}

TEST_F(MarkSetCategoriesTest, DoubleClicksCopyBetweenTheLists)
{
    openClass();
    frmMarkSet &f = open(2);
    // A double click on master row 0 adds Labs with its 15 and moves the focus to the target box.
    ui::DblPick(f.lstMstrCat, 0);
    EXPECT_EQ(categories(), Texts({"Homework 20", "Labs 15", "Quizzes 30", "Tests 50"}));
    EXPECT_TRUE(f.txtCatVal->hasFocus());

    // The current category goes into the master list, in its sorted place.
    ui::DblPick(f.lstCSCat, 0);
    EXPECT_EQ(Lines(f.lstMstrCat), Texts({"Homework (20.0)", "Labs (15.0)", "Quizzes (25.0)", "Tests (20.0)"}));
    EXPECT_EQ(MasterCategoryCount, 4);
    EXPECT_EQ(MasterCategories[1], "Homework (20.0)");
}

TEST_F(MarkSetCategoriesTest, SelectedMasterItemsAreRemovedWithoutAQuestion)
{
    // Tests appears twice, so selecting rows 2 and 3 removes both copies together.
    setMaster(Texts({"Labs (15.0)", "Quizzes (25.0)", "Tests (20.0)", "Tests (20.0)", "Units (5.0)"}));
    openClass();
    frmMarkSet &f = open(2);
    // Each pick adds to the selection rather than replacing it, as the count of 3 confirms.
    for (int row : {0, 2, 3})
        ui::Pick(f.lstMstrCat, row);
    ASSERT_EQ(f.lstMstrCat->SelCount(), 3);
    // Delete removes the selected items with no box, shifts Units up to item 2, and marks the user
    // settings changed.
    ui::Key(f.lstMstrCat, Qt::Key_Delete);
    EXPECT_EQ(Lines(f.lstMstrCat), Texts({"Quizzes (25.0)", "Units (5.0)"}));
    EXPECT_EQ(MasterCategoryCount, 2);
    EXPECT_EQ(MasterCategories[2], "Units (5.0)");
    EXPECT_GT(UserConfigChanged, 0);

    // Dragged to the trash.
    dragRow(f.lstMstrCat, 1, f.imgMCLTrash);
    // Row 1 is Units; the set's own three categories are untouched.
    EXPECT_EQ(Lines(f.lstMstrCat), Texts({"Quizzes (25.0)"}));
    EXPECT_EQ(CategoryCount, 3);
}

TEST_F(MarkSetCategoriesTest, AFullMasterListTakesNoTarget)
{
    QStringList items;
    // 49 padded items plus Quizzes make 50, with Quizzes last at row 49.
    for (int i = 1; i <= 49; ++i)
        items << QStringLiteral("M%1 (1.0)").arg(i, 2, 10, QLatin1Char('0'));
    items << QStringLiteral("Quizzes (25.0)");
    setMaster(items);
    openClass();
    frmMarkSet &f = open(2);
    ui::Pick(f.lstCSCat, 1);
    // Quizzes is already in the master list, so the double click leaves row 49 as it was.
    ui::DblPick(f.lstCSCat, 1);
    EXPECT_EQ(f.lstMstrCat->List(49), "Quizzes (25.0)");
    answerBoxes({vb::vbOK});
    // Typing a target raises the master limit box; the set still takes 40, while the master item
    // keeps 25.0.
    typeInto(f.txtCatVal, QStringLiteral("40"));
    EXPECT_EQ(shownBoxTitles(), QStringList{QStringLiteral("MASTER CATEGORY LIMIT")});
    EXPECT_FLOAT_EQ(CategoryWeights[2], 40);
    EXPECT_EQ(f.lstMstrCat->List(49), "Quizzes (25.0)");
}

// --- The default category and the word for categories ---------------------------------------------

TEST_F(MarkSetCategoriesTest, TheDefaultCategoryAndTheCategoryWord)
{
    openClass();
    frmMarkSet &f = open(2);
    // Disabled because the shown category, Tests, is already the default.
    EXPECT_FALSE(f.cmdCSCatDflt->isEnabled());
    ui::Pick(f.lstCSCat, 1);
    EXPECT_EQ(f.cmdCSCatDflt->Caption(), "Make [Quizzes] the default category.");
    ASSERT_TRUE(f.cmdCSCatDflt->isEnabled());
    EXPECT_TRUE(vb::FontBoldOf(f.cmdCSCatDflt));
    // Making Quizzes the default updates the label, disables the button again and marks the set
    // changed.
    ui::Click(f.cmdCSCatDflt);
    EXPECT_EQ(DefaultCategory, "Quizzes");
    EXPECT_EQ(f.lblCSCatDflt->Caption(), "Default Cat.: Quizzes");
    EXPECT_FALSE(f.cmdCSCatDflt->isEnabled());
    EXPECT_GT(MarkSetChanged, 0);

    // Row 1 of the heading box sets CategoryWord to 1, and every caption switches from category to
    // strand, the label abbreviating it to "Str.".
    ui::Pick(f.cboCatHead, 1);
    EXPECT_EQ(CategoryWord, 1);
    EXPECT_EQ(f.optSubjWt(1)->Caption(), "Strand");
    EXPECT_EQ(f.lblMCLDelete->Caption(), "Drag a strand here to delete it.");
    EXPECT_EQ(f.lblCatHelp->Caption(),
              "Create new strands by replacing the one in the Description box or by dragging from the Master List.");
    EXPECT_EQ(f.cmdCSCatDflt->Caption(), "Make [Quizzes] the default strand.");
    EXPECT_EQ(f.lblCSCatDflt->Caption(), "Default Str.: Quizzes");
}
