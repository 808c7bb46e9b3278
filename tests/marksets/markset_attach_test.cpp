// Attaching students to a mark set in the mark-set window, on class 8C with MAT loaded: Brown,
// Chen, Adams and Dubois are attached, Evans is not, Gone (record 6) is deleted from the class.
#include "markset_fixture.h"

#include "app/frmMain.h"
#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "platform/dragdrop.h"
#include "platform/msgbox.h"

#include <QTest>
#include <QTimer>
#include <functional>

using namespace QZ07_98;

namespace {

// MAT is set 1, so its memberships are row 1 of StudentMembership; students are record numbers 1
// to 6.
class AttachNamesTest : public MarkSetWindowFixture {
public:
    // The memberships of MAT, students 1 to 6, as "1" and "0".
    static QString memberships()
    {
        QString out;
        for (int s = 1; s <= 6; ++s)
            out += StudentMembership[1 * StudentStride + s] == 1 ? u'1' : u'0';
        return out;
    }
    static void setMemberships(const char *flags)
    {
        // The flags string must hold at least six characters, one per record in order.
        for (int s = 1; s <= 6; ++s)
            StudentMembership[1 * StudentStride + s] = int16_t(flags[s - 1] == '1' ? 1 : 0);
    }
    static int rowOf(const vb::ListBox *list, const char *name)
    {
        // Searches for the first line equal to the name, so with two equal names this finds the
        // upper one.
        for (int i = 0; i < list->ListCount(); ++i)
            if (list->List(i) == QLatin1String(name))
                return i;
        ADD_FAILURE() << "no line " << name;
        return 0;
    }
    // Clicks the named lines (a click toggles a line's selection).
    static void pick(vb::ListBox *list, std::initializer_list<const char *> names)
    {
        for (const char *name : names)
            ui::Pick(list, rowOf(list, name));
    }
    // The panel as the main window's menu opens it: MAT's names, two detached, Back.
    static void checkThePanel(frmMarkSet &f)
    {
        // Without the panel the checks cannot run, so the window is hidden to let the run go on.
        if (!f.p3dAttach->isVisible()) {
            ADD_FAILURE() << "the attach panel is not shown";
            f.Hide();
            return;
        }
        EXPECT_FALSE(f.p3dCSubj->isVisible());
        EXPECT_EQ(f.p3dAttach->Caption(), " ATTACH NAMES - 8C");
        EXPECT_EQ(f.lblMarkSet->Caption(), "Mathematics");
        // The lists are sorted by name; deleted Gone is in neither, so the counts are out of 5.
        EXPECT_EQ(Lines(f.lstAttached),
                  QStringList({"Adams, Emma", "Brown, Alice", "Chen, David", QString::fromUtf8("Dubois, Félix")}));
        EXPECT_EQ(Lines(f.lstXAttached), QStringList{QStringLiteral("Evans, Grace")});
        EXPECT_EQ(f.lblAttached->Caption(), "Attached (4 of 5)");
        EXPECT_EQ(f.lblXAttached->Caption(), "Not Attached (1 of 5)");
        // The attach button is off while its panel is already shown.
        EXPECT_FALSE(f.cmdAttach->isEnabled());
        EXPECT_TRUE(f.cmdCurrSubj->isEnabled());
        EXPECT_TRUE(f.lblAttachHelp->Caption().startsWith(
            QStringLiteral("Select, drag and drop names from one list to the other.\nLEFT CLICK")));

        // Detaching Adams (record 3) and Chen (record 2) leaves Brown and Dubois, records 1 and 4,
        // so "100100" is what gets saved.
        pick(f.lstAttached, {"Adams, Emma", "Chen, David"});
        ui::Click(f.cmdUnAttachSome);
        EXPECT_EQ(f.lblAttached->Caption(), "Attached (2 of 5)");
        EXPECT_EQ(f.lblXAttached->Caption(), "Not Attached (3 of 5)");
        EXPECT_EQ(f.lstAttached->SelCount(), 0);
        EXPECT_EQ(f.cmdCSExit->Caption(), "&Save");
        // A change of memberships asks for the entry means to be worked out again.
        EXPECT_EQ(RecalcEntryMeans, 1);
        // Save writes the memberships and closes the window.
        ui::Click(f.cmdCSExit);
    }
    // Presses on a line, which starts the list's drag, and drops it on the target.
    static void drag(vb::ListBox *list, const char *name, QWidget *target)
    {
        ui::DragTo(list, target, rowOf(list, name));
    }
};

} // namespace

TEST_F(AttachNamesTest, TheMainWindowOpensThePanelAndBackWritesTheMemberships)
{
    frmMain &main = loadMain();
    openClass();
    activate(main);
    ASSERT_TRUE(main.Menu(QStringLiteral("mnuSFAttach"))->isEnabled());
    RecalcEntryMeans = 0;
    // The window's activation lets events through while it builds the list orders; the check
    // waits until the activation is over.
    ui::WhenShown(QStringLiteral("frmMarkSet"), [](vb::Form &w) {
        // The timer has the window as its context, so the check is dropped if the window is gone
        // before it fires.
        QTimer::singleShot(0, &w, [&w] { checkThePanel(static_cast<frmMarkSet &>(w)); });
    });
    ui::ClickMenu(&main, QStringLiteral("mnuSFAttach"));
    ui::Settle();
    // Every answer queued for a message box was used.
    EXPECT_EQ(ui::PendingModalAnswers(), 0);

    // Reading the class back from disk shows what Save wrote.
    reloadClass();
    EXPECT_EQ(memberships(), "100100");
    // The other sets keep theirs.
    EXPECT_EQ(StudentMembership[2 * StudentStride + 3], 1);
}

TEST_F(AttachNamesTest, TheButtonOfTheCurrentSetPageOpensThePanel)
{
    openClass();
    frmMarkSet &f = open(2);
    ASSERT_TRUE(f.cmdAttach->isEnabled());
    // The attach button swaps the current set page for the panel, and cmdCurrSubj swaps it back.
    ui::Click(f.cmdAttach);
    EXPECT_TRUE(f.p3dAttach->isVisible());
    EXPECT_FALSE(f.p3dCSubj->isVisible());
    ui::Click(f.cmdCurrSubj);
    EXPECT_FALSE(f.p3dAttach->isVisible());
    EXPECT_TRUE(f.p3dCSubj->isVisible());
}

// --- Moving names ---------------------------------------------------------------------------------

struct MoveCase {
    const char *name;
    std::function<void()> before; // prepares the class (may be empty)
    std::function<void(AttachNamesTest &, frmMarkSet &)> action;
    // The titles of the message boxes each case expects, in order.
    std::vector<const char *> titles;
    const char *memberships; // MAT's afterwards, students 1 to 6
    int16_t recalc;          // RecalcEntryMeans afterwards
};

class AttachNamesMoveTest : public AttachNamesTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(AttachNamesMoveTest, Case)
{
    const MoveCase &c = GetParam();
    openClass();
    if (c.before)
        c.before();
    RecalcEntryMeans = 0;
    // This opening shows the attach panel at once, as the assertion checks.
    frmMarkSet &f = open(4);
    ASSERT_TRUE(f.p3dAttach->isVisible());
    // One OK is queued for each expected box, so each box is closed.
    for (size_t i = 0; i < c.titles.size(); ++i)
        answerBoxes({vb::vbOK});
    c.action(*this, f);
    QStringList titles;
    for (const char *t : c.titles)
        titles << QString::fromLatin1(t);
    EXPECT_EQ(shownBoxTitles(), titles);
    EXPECT_EQ(memberships(), c.memberships);
    EXPECT_EQ(RecalcEntryMeans, c.recalc);
    // The lists show the memberships.
    EXPECT_EQ(f.lstAttached->ListCount() + f.lstXAttached->ListCount(), 5);
    // The attached count equals the number of 1s, since record 6 is never attached.
    EXPECT_EQ(f.lstAttached->ListCount(), QString::fromLatin1(c.memberships).count(u'1'));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AttachNamesMoveTest,
    ::testing::Values(
        MoveCase{"DetachedWithTheSecondButtonPair", nullptr,
                 [](AttachNamesTest &t, frmMarkSet &f) {
                     // Detaching Brown (1) and Chen (2) leaves records 3 and 4.
                     t.pick(f.lstAttached, {"Brown, Alice", "Chen, David"});
                     ui::Click(f.cmdUnAttachSome_Linux);
                 },
                 {}, "001100", 1},
        MoveCase{"EveryAttachedNameSelected", nullptr,
                 [](AttachNamesTest &t, frmMarkSet &f) {
                     // Picking row 3 as well selects all four attached names; the refusal keeps
                     // the selection and the memberships, and asks for no recalculation.
                     t.pick(f.lstAttached, {"Adams, Emma", "Brown, Alice", "Chen, David"});
                     ui::Pick(f.lstAttached, 3);
                     ui::Click(f.cmdUnAttachSome);
                     EXPECT_EQ(vb::BoxScript::Shown().back().text,
                               "This transfer will remove all students from the Mathematics Set.\n\n"
                               "You MUST have at least one name attached to a Set.\n\nPlease select again.");
                     EXPECT_EQ(f.lstAttached->SelCount(), 4);
                 },
                 {"ATTACH ERROR"}, "111100", 0},
        MoveCase{"AllButOne", nullptr,
                 [](AttachNamesTest &t, frmMarkSet &f) {
                     // Detaching three names leaves Dubois alone, so both detach buttons turn off,
                     // since one name must stay attached.
                     t.pick(f.lstAttached, {"Adams, Emma", "Brown, Alice", "Chen, David"});
                     ui::Click(f.cmdUnAttachSome);
                     EXPECT_FALSE(f.cmdUnAttachSome->isEnabled());
                     EXPECT_FALSE(f.cmdUnAttachSome_Linux->isEnabled());
                 },
                 {}, "000100", 1},
        MoveCase{"TheOnlyAttachedNameDoubleClicked", [] { AttachNamesTest::setMemberships("100000"); },
                 [](AttachNamesTest &, frmMarkSet &f) {
                     EXPECT_FALSE(f.cmdUnAttachSome->isEnabled());
                     ui::DblPick(f.lstAttached, 0);
                 },
                 {"ATTACH ERROR"}, "100000", 0},
        MoveCase{"DraggedToNotAttached", nullptr,
                 [](AttachNamesTest &t, frmMarkSet &f) { t.drag(f.lstAttached, "Chen, David", f.lstXAttached); },
                 {}, "101100", 1},
        MoveCase{"DroppedOnItsOwnList", nullptr,
                 [](AttachNamesTest &t, frmMarkSet &f) { t.drag(f.lstAttached, "Chen, David", f.lstAttached); },
                 {}, "111100", 0},
        MoveCase{"DraggedToAttached", [] { AttachNamesTest::setMemberships("100000"); },
                 [](AttachNamesTest &t, frmMarkSet &f) {
                     // Adams is picked in the not-attached list and Evans is dragged; both move,
                     // so records 1, 3 and 5 end up attached, and the list's selection is cleared.
                     t.pick(f.lstXAttached, {"Adams, Emma"});
                     t.drag(f.lstXAttached, "Evans, Grace", f.lstAttached);
                     EXPECT_EQ(f.lstXAttached->ListIndex(), -1);
                 },
                 {}, "101010", 1},
        MoveCase{"DoubleClickAttaches", nullptr,
                 [](AttachNamesTest &, frmMarkSet &f) {
                     // Evans is the only name not attached, so the list empties and both attach
                     // buttons turn off.
                     ui::DblPick(f.lstXAttached, 0);
                     EXPECT_EQ(f.lblXAttached->Caption(), "Not Attached (0 of 5)");
                     EXPECT_FALSE(f.cmdAttachAll->isEnabled());
                     EXPECT_FALSE(f.cmdAttachSome->isEnabled());
                 },
                 {}, "111110", 1},
        MoveCase{"AllAttachedButNotTheDeletedStudent", [] { AttachNamesTest::setMemberships("010000"); },
                 [](AttachNamesTest &, frmMarkSet &f) { ui::Click(f.cmdAttachAll); }, {}, "111110", 1},
        MoveCase{"NothingSelected", nullptr,
                 [](AttachNamesTest &, frmMarkSet &f) { ui::Click(f.cmdAttachSome_Linux); }, {}, "111100", 1},
        // Two students of the same name: each line stands for its own student.
        MoveCase{"SecondOfTwoEqualNames",
                 [] {
                     // Renaming record 5, Evans, makes two lines read "Brown, Alice".
                     StudentLastNames[5] = QStringLiteral("Brown");
                     StudentFirstNames[5] = QStringLiteral("Alice");
                 },
                 [](AttachNamesTest &t, frmMarkSet &f) {
                     t.pick(f.lstXAttached, {"Brown, Alice"});
                     ui::Click(f.cmdAttachSome);
                     EXPECT_EQ(AttachNamesTest::memberships(), "111110");
                     // Detaching the line of student 5 leaves student 1 attached.
                     const int line = f.lstAttached->ItemData(1) == 5 ? 1 : 2;
                     ASSERT_EQ(f.lstAttached->ItemData(line), 5);
                     ui::Pick(f.lstAttached, line);
                     ui::Click(f.cmdUnAttachSome);
                 },
                 {}, "111100", 1}),
    [](const ::testing::TestParamInfo<MoveCase> &info) { return std::string(info.param.name); });
