// The multiple-entries window on class 8C (mark set MAT with 11 entries; its list holds Adams,
// Brown, Chen and Dubois, records 3, 1, 2 and 4; Evans, record 5, is outside it): new entries
// typed and saved, the checks of Save, the numbering of the frames, update mode with its range of
// entries and an out-of change, the overall mark, the date panel and the heading fields.
#include "entry_windows_fixture.h"

#include "app/frmMain.h"
#include "core/calc/calculation.h"
#include "core/level_tables.h"
#include "marksets/frmMultiEntry.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "platform/textfile.h"

#include <QApplication>
#include <QTest>

using namespace QZ07_98;

namespace {

// These are the student record numbers. Cells are addressed as entry * StudentStride + record, and
// the list order Adams, Brown, Chen, Dubois is not record order.
constexpr int adams = 3, brown = 1, chen = 2, dubois = 4, evans = 5;

// This is the fixed start of every "ERRORS FOUND" text. Each case's expected lines are appended to
// it.
const QString ErrorsHead = QStringLiteral("Sorry!  Entries cannot be saved until the following problems are "
                                          "corrected:\n(Note: 'Unchecked' entries are not scanned or saved.)\n\n");

class MultiEntryTest : public EntryWindowsTest {
protected:
    // NewEntryMode is set before the window opens because it picks the window's mode on load: 1
    // shows "MULTIPLE NEW" and 0 shows "MULTIPLE UPDATE".
    frmMultiEntry &open(int16_t newEntryMode)
    {
        NewEntryMode = newEntryMode;
        return ui::Open<frmMultiEntry>();
    }
    // Fills the heading of a frame as a teacher who types each box and moves on.
    static void heading(frmMultiEntry &f, int frame, const QString &title, const QString &outOf,
                        const QString &weight = QString())
    {
        typeAndLeave(f.txtMTitle(frame), title);
        typeAndLeave(f.txtMMax(frame), outOf);
        // An empty weight leaves the frame's weight box as the window filled it.
        if (!weight.isEmpty())
            typeAndLeave(f.txtMWt(frame), weight);
    }
    // Puts a mark into a frame's box and leaves it.
    static void mark(frmMultiEntry &f, int frame, const QString &text) { typeAndLeave(f.txtMMark(frame), text); }
    // Down in the current frame's mark box moves to the next student in the class list.
    static void down(frmMultiEntry &f) { ui::Key(f.txtMMark(f.CurrentFrame), Qt::Key_Down); }
    static QString caption(frmMultiEntry &f, int frame) { return f.fraMulti(frame)->Caption(); }
};

TEST_F(MultiEntryTest, NewEntriesTypedForThreeStudentsAreSavedWithTheirPercentsAndRemarks)
{
    frmMain &main = vb::FormOf<frmMain>();
    ui::Settle();
    openClass8C();
    // Entry 12's row holds a mark and a remark of Evans, who is not in MAT's list.
    RawMarks[12 * StudentStride + evans] = 9;
    MarkPercents[12 * StudentStride + evans] = 90;
    EntryRemarks[12 * StudentStride + evans] = QStringLiteral("Old");
    // The main window is shown again after the class is opened, and its multiple-new button must
    // then be enabled.
    main.Hide();
    main.Show();
    ui::Settle();
    ASSERT_TRUE(main.cmdMultiNew->isEnabled());

    ui::WhenShown(QStringLiteral("frmMultiEntry"), [this](vb::Form &w) {
        auto &f = static_cast<frmMultiEntry &>(w);
        EXPECT_EQ(f.lblMOverall->Caption(), "MULTIPLE NEW");
        // With 11 entries, frames 0 and 1 start checked as new entries 12 and 13. Frame 2 starts
        // unchecked and only offers to start another.
        EXPECT_EQ(caption(f, 0), "     New Entry: 12  (Enter Title, Out Of and Weight)");
        EXPECT_EQ(caption(f, 1), "     New Entry: 13  (Enter Title, Out Of and Weight)");
        EXPECT_EQ(caption(f, 2), "       <- Click here to start another new entry.");
        EXPECT_EQ(f.cboMBlock(0)->Text(), "1");
        EXPECT_EQ(f.cboMCat(0)->Text(), "Tests");
        // With mid-range and round-off off, the level "b+" becomes 7.7 of 10 and its percent keeps
        // one decimal, 77.0%.
        f.chkMMidRange->SetValue(vb::vbUnchecked);
        f.chkRoff->SetValue(vb::vbUnchecked);
        heading(f, 0, QStringLiteral("Quiz A"), QStringLiteral("10"), QStringLiteral("1"));
        heading(f, 1, QStringLiteral("Quiz B"), QStringLiteral("20"), QStringLiteral("2"));
        // The caption drops its prompt once the frame's title, out-of and weight are filled.
        EXPECT_EQ(caption(f, 0), "     New Entry: 12");
        ui::Pick(f.cboMCat(1), QStringLiteral("Quizzes"));

        ASSERT_EQ(f.lblMKid->Caption(), "Adams, Emma");
        mark(f, 0, QStringLiteral("b+"));
        EXPECT_EQ(f.txtMMark(0)->Text(), "7.7");
        EXPECT_EQ(f.lblPCent(0)->Caption(), "77.0%");
        // "0" is a Zero! mark: the label shows "Z!", and it is stored as raw -1 with percent -5.
        mark(f, 1, QStringLiteral("0"));
        EXPECT_EQ(f.lblPCent(1)->Caption(), "Z!");
        typeAndLeave(f.cboMRmk(0), QStringLiteral("Late"));
        // Brown gets no mark in frame 0, so raw 0 is stored as a blank. Brown's 15 of 20 is stored
        // as 75%.
        down(f);
        ASSERT_EQ(f.lblMKid->Caption(), "Brown, Alice");
        mark(f, 1, QStringLiteral("15"));
        down(f);
        // This is Chen, the third in the list, at 8 of 10, so 80%. His frame 1 stays blank.
        mark(f, 0, QStringLiteral("8"));
        down(f);
        ASSERT_EQ(f.lblMKid->Caption(), "Dubois, Félix");
        // Down past Dubois, the last in the list, stops with "End of Class List".
        down(f);
        EXPECT_EQ(f.lblTopBottom->Caption(), "End of Class List");
        answerBoxes({vb::vbOK});
        ui::Click(f.cmdMSave);
    });
    ui::Click(main.cmdMultiNew);
    ui::Settle();

    ASSERT_EQ(shownBoxTitles(), QStringList{"MULTIPLE SAVE"});
    // Quiz A's average counts only the real marks: Adams 77% and Chen 80% give (77 + 80) / 2 =
    // 78.5%. Blank marks are left out.
    EXPECT_TRUE(shownBoxTexts().last().startsWith("The following entries have been created:\n\n"
                                                  "  -> Entry: 12 - Quiz A\n         (Average:  78.5% - Median: "))
        << shownBoxTexts().last().toStdString();
    // CurrentEntry moves to the last entry created, 13, and the window resets NewEntryMode to 0.
    EXPECT_EQ(CurrentEntry, 13);
    EXPECT_EQ(NewEntryMode, 0);
    // The stale cells outside the list were cleared before the new entry was stored.
    EXPECT_FLOAT_EQ(raw(12, evans), 0);
    EXPECT_EQ(remark(12, evans), "");

    // Reloading from the file proves that what follows was written, not only kept in the tables.
    reloadMarkSet();
    ASSERT_EQ(EntryCount, 13);
    EXPECT_EQ(EntryTitles[12], "Quiz A");
    EXPECT_EQ(EntryTitles[13], "Quiz B");
    EXPECT_EQ(EntryCategories[12], "Tests");
    EXPECT_EQ(EntryCategories[13], "Quizzes");
    EXPECT_FLOAT_EQ(EntryOutOf[12], 10);
    EXPECT_FLOAT_EQ(EntryOutOf[13], 20);
    EXPECT_FLOAT_EQ(EntryWeights[13], 2);
    EXPECT_EQ(EntryDates[12], "2006 10 16");
    // A new entry from this window has one section.
    EXPECT_EQ(EntrySectionCounts[13], 1);
    EXPECT_FLOAT_EQ(raw(12, adams), 7.7f);
    EXPECT_FLOAT_EQ(percent(12, adams), 77);
    EXPECT_EQ(remark(12, adams), "Late");
    EXPECT_FLOAT_EQ(raw(13, adams), -1);
    EXPECT_FLOAT_EQ(percent(13, adams), -5);
    EXPECT_FLOAT_EQ(raw(12, brown), 0);
    EXPECT_FLOAT_EQ(raw(13, brown), 15);
    EXPECT_FLOAT_EQ(percent(13, brown), 75);
    EXPECT_FLOAT_EQ(raw(12, chen), 8);
    EXPECT_FLOAT_EQ(percent(12, chen), 80);
    EXPECT_FLOAT_EQ(raw(13, chen), 0);
    EXPECT_FLOAT_EQ(raw(12, dubois), 0);
}

// A teacher who types a mark, Enter, a remark, Enter, and so on through three entries: Enter in a
// mark box goes to its remark and Enter in a remark to the next entry's mark box (after the last,
// the first), so no key is lost.
TEST_F(MultiEntryTest, EnterLeadsThroughTheMarksAndRemarksOfThreeEntries)
{
    openClass8C();
    // The window opens with frames 0 and 1 checked. Clicking frame 2's box adds it, so three
    // entries 12 to 14 are typed.
    frmMultiEntry &f = open(1);
    ui::Click(f.chkMEntry(2));
    heading(f, 0, QStringLiteral("Quiz A"), QStringLiteral("10"), QStringLiteral("1"));
    heading(f, 1, QStringLiteral("Quiz B"), QStringLiteral("10"), QStringLiteral("1"));
    heading(f, 2, QStringLiteral("Quiz C"), QStringLiteral("10"), QStringLiteral("1"));
    ASSERT_EQ(f.lblMKid->Caption(), "Adams, Emma");
    // The walk starts in frame 0's mark box with Adams current.
    ui::Enter(f.txtMMark(0));
    // After each text and Return, focus must be on the listed box. The last remark's Return wraps
    // to frame 0's mark box.
    const QWidget *expected[] = {f.cboMRmk(0), f.txtMMark(1), f.cboMRmk(1),
                                 f.txtMMark(2), f.cboMRmk(2), f.txtMMark(0)};
    const char *typed[] = {"7", "Late", "8", "Neat", "9", "Ok"};
    for (int k = 0; k < 6; ++k) {
        QWidget *at = QApplication::focusWidget();
        ASSERT_NE(at, nullptr) << k;
        QTest::keyClicks(at, QString::fromLatin1(typed[k]));
        QTest::keyClick(at, Qt::Key_Return);
        ui::Settle();
        QWidget *now = QApplication::focusWidget();
        // Focus may land on a box's inner edit widget, so that widget's parent is accepted too.
        EXPECT_TRUE(now == expected[k] || (now && now->parentWidget() == expected[k])) << "after " << typed[k];
    }
    EXPECT_EQ(f.txtMMark(0)->Text(), "7");
    EXPECT_EQ(f.txtMMark(1)->Text(), "8");
    EXPECT_EQ(f.txtMMark(2)->Text(), "9");
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdMSave);
    // 11 existing entries plus three new ones give 14.
    ASSERT_EQ(EntryCount, 14);
    const struct {
        int entry;
        float raw;
        const char *remark;
    } stored[] = {{12, 7, "Late"}, {13, 8, "Neat"}, {14, 9, "Ok"}};
    for (const auto &c : stored) {
        EXPECT_FLOAT_EQ(raw(c.entry, adams), c.raw) << c.entry;
        EXPECT_EQ(remark(c.entry, adams), c.remark) << c.entry;
    }
}

TEST_F(MultiEntryTest, SaveListsEveryProblemOfTheActiveFramesAndStoresNothing)
{
    openClass8C();
    // The max-mark check is off for all cases, so the only problems reported are the ones each
    // case lists.
    CheckMaxMarks = 0;
    struct Frame {
        const char *title, *unit, *outOf, *weight;
        // For Adams's mark, 0 is a Voidel (no mark) and -1 is a Zero!.
        float adamsMark; // the only mark of the frame
    };
    struct Case {
        const char *what;
        Frame first, second;
        const char *lines; // "" when Save goes through
    };
    const Frame good{"Good", "1", "10", "1", 5};
    const Case cases[] = {
        {"no title, out-of 0", {"", "1", "0", "1", 5}, good,
         "   Entry: 12 - needs a Title\n   Entry: 12 - needs an 'Out Of' greater than 0\n\n\n"},
        {"no unit", {"T", "", "10", "1", 5}, good, "   Entry: 12 - needs a +Unit\n\n\n"},
        {"no weight", good, {"T", "1", "10", "", 5}, "   Entry: 13 - needs a Weight (0 to 999)\n\n"},
        {"only Voidel marks", good, {"T", "1", "10", "1", 0},
         "   Entry: 13 - There are no valid marks for any student.\n\n"},
        {"out-of with refused characters reads its digits", good, {"T", "1", "12a", "1", 5}, ""},
        {"only Zero! marks", good, {"T", "1", "10", "1", -1}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // EntryCount is reset for each case because a passing case raises it to 13.
        EntryCount = 11;
        frmMultiEntry &f = open(1);
        const Frame frames[2] = {c.first, c.second};
        for (int i = 0; i < 2; ++i) {
            // SetText fills the boxes without leaving them, so refused values reach Save
            // unchecked.
            f.txtMTitle(i)->SetText(QString::fromUtf8(frames[i].title));
            f.cboMBlock(i)->SetText(QString::fromUtf8(frames[i].unit));
            f.txtMMax(i)->SetText(QString::fromUtf8(frames[i].outOf));
            f.txtMWt(i)->SetText(QString::fromUtf8(frames[i].weight));
            // FrameMarks is addressed as frame * StudentStride + record.
            f.FrameMarks[i * StudentStride + adams] = frames[i].adamsMark;
        }
        // Boxes shown by earlier cases are skipped, so each case compares only its own boxes.
        const qsizetype seen = shownBoxTitles().size();
        const bool passes = QString::fromUtf8(c.lines).isEmpty();
        answerBoxes({vb::vbOK});
        ui::Click(f.cmdMSave);
        // Exactly one box is expected: "MULTIPLE SAVE" when the case passes, "ERRORS FOUND" when
        // it does not.
        const QStringList titles = shownBoxTitles().mid(seen), texts = shownBoxTexts().mid(seen);
        ASSERT_EQ(titles.size(), 1);
        if (passes) {
            EXPECT_EQ(titles[0], "MULTIPLE SAVE");
            EXPECT_EQ(EntryCount, 13);
            EXPECT_FALSE(f.isVisible());
            // The out-of "12a" is saved from its digits as 12. The other passing case keeps 10.
            EXPECT_FLOAT_EQ(EntryOutOf[13], QString::fromUtf8(c.second.outOf) == "12a" ? 12 : 10);
        } else {
            EXPECT_EQ(titles[0], "ERRORS FOUND");
            EXPECT_EQ(texts[0], ErrorsHead + QString::fromUtf8(c.lines));
            EXPECT_EQ(EntryCount, 11);
            EXPECT_TRUE(f.isVisible());
        }
        // The window is closed and the file reloaded, so a passing case's saved entries do not
        // carry over into the next case's tables.
        vb::Unload(&f);
        reloadMarkSet();
    }
}

TEST_F(MultiEntryTest, RefusedHeadingBoxesTurnRed)
{
    openClass8C();
    frmMultiEntry &f = open(1);
    // Frame 0 gets an out-of but no title. Frame 1, checked by default, is left empty. Save turns
    // every refused box red, and frame 0's accepted out-of stays as it was.
    f.txtMMax(0)->SetText(QStringLiteral("5"));
    f.txtMWt(0)->SetText(QStringLiteral("5"));
    f.FrameMarks[adams] = 5;
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdMSave);
    EXPECT_EQ(vb::BackColorOf(f.txtMTitle(0)), vb::vbRed);
    EXPECT_EQ(vb::BackColorOf(f.txtMTitle(1)), vb::vbRed);
    EXPECT_EQ(vb::BackColorOf(f.txtMMax(1)), vb::vbRed);
    EXPECT_NE(vb::BackColorOf(f.txtMMax(0)), vb::vbRed);
}

TEST_F(MultiEntryTest, CheckedFramesAreNumberedAfterTheExistingEntries)
{
    openClass8C();
    frmMultiEntry &f = open(1);
    // Frame 1 starts checked, so this unchecks it and checks frames 2 and 3.
    ui::Click(f.chkMEntry(1));
    ui::Click(f.chkMEntry(2));
    ui::Click(f.chkMEntry(3));
    // Only checked frames are numbered: frame 0 is 12, frames 2 and 3 are 13 and 14, and unchecked
    // frame 1 shows its red prompt with its title disabled.
    EXPECT_EQ(caption(f, 0), "     New Entry: 12  (Enter Title, Out Of and Weight)");
    EXPECT_EQ(caption(f, 1), "       <- Click here to start another new entry.");
    EXPECT_EQ(vb::ForeColorOf(f.fraMulti(1)), vb::vbRed);
    EXPECT_EQ(caption(f, 2), "     New Entry: 13  (Enter Title, Out Of and Weight)");
    EXPECT_EQ(caption(f, 3), "     New Entry: 14  (Enter Title, Out Of and Weight)");
    EXPECT_FALSE(f.txtMTitle(1)->isEnabled());
    // Unchecking frame 2 renumbers frame 3 from 14 down to 13.
    ui::Click(f.chkMEntry(2));
    EXPECT_EQ(caption(f, 3), "     New Entry: 13  (Enter Title, Out Of and Weight)");
    EXPECT_EQ(f.FrameEntries[3], 13);
    vb::Unload(&f);

    // Near the mark set's limit only the entries up to 1000 are offered.
    EntryCount = 998;
    frmMultiEntry &g = open(1);
    EXPECT_EQ(caption(g, 1), "     New Entry: 1000  (Enter Title, Out Of and Weight)");
    for (int i = 2; i <= 4; ++i)
        EXPECT_FALSE(g.fraMulti(i)->isVisible()) << i;
    vb::Unload(&g);

    // At 1000 entries no new entry fits. Save reports "NO UPDATES" and closes the window without
    // adding one.
    EntryCount = 1000;
    frmMultiEntry &h = open(1);
    answerBoxes({vb::vbOK});
    ui::Click(h.cmdMSave);
    EXPECT_EQ(shownBoxTitles(), QStringList{"NO UPDATES"});
    EXPECT_EQ(shownBoxTexts().last(), "Entries have not been created or updated.");
    EXPECT_EQ(EntryCount, 1000);
    EXPECT_FALSE(h.isVisible());
}

TEST_F(MultiEntryTest, UpdateModeShowsFiveEntriesAroundTheCurrentOne)
{
    openClass8C();
    struct Case {
        int entries, current, first;
        int shownFrames;
    };
    // The first frame shows the current entry, kept between 1 and the count minus 4. With 11
    // entries, current 10 gives 7 and current 40 gives 7, current 0 gives 1, and current 3 shows
    // entries 3 to 7. With 3 entries only three frames show, from entry 1.
    const Case cases[] = {
        {11, 10, 7, 5}, {11, 3, 3, 5}, {11, 7, 7, 5}, {11, 0, 1, 5}, {11, 40, 7, 5}, {3, 2, 1, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.entries << " entries, current " << c.current);
        // Each case reloads the file, so the titles and out-ofs compared are the file's.
        reloadMarkSet();
        EntryCount = int16_t(c.entries);
        CurrentEntry = int16_t(c.current);
        frmMultiEntry &f = open(0);
        EXPECT_EQ(f.lblMOverall->Caption(), "MULTIPLE UPDATE");
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(f.fraMulti(i)->isVisible(), i < c.shownFrames) << i;
            if (i >= c.shownFrames)
                continue;
            const int e = c.first + i;
            EXPECT_EQ(caption(f, i), QStringLiteral("     Update Entry: ") + QString::number(e)) << i;
            EXPECT_EQ(f.txtMTitle(i)->Text(), EntryTitles[e]) << i;
            EXPECT_EQ(f.txtMMax(i)->Text(), vb::NumberText(EntryOutOf[e])) << i;
        }
        vb::Unload(&f);
    }
}

TEST_F(MultiEntryTest, UpdateModeLeavesMultiSectionEntriesAlone)
{
    openClass8C();
    // Entry 9 is made a two-section entry. With current 10, frames 0 to 4 show entries 7 to 11, so
    // frame 2 holds entry 9.
    EntrySectionCounts[9] = 2;
    CurrentEntry = 10;
    frmMultiEntry &f = open(0);
    EXPECT_EQ(caption(f, 2), "       Unable to update Entry: 9. Use regular Update to edit multi-section entries.");
    EXPECT_FALSE(f.fraMulti(2)->isEnabled());
    EXPECT_EQ(f.chkMEntry(2)->Value(), vb::vbUnchecked);
    // The frame is disabled and unchecked and is not counted as active, so Save leaves entry 9
    // alone.
    EXPECT_FALSE(f.FrameActive(2));

    // Cancel without a change closes at once.
    ui::Click(f.cmdMCancel);
    EXPECT_TRUE(shownBoxTitles().isEmpty());
    EXPECT_FALSE(f.isVisible());
}

TEST_F(MultiEntryTest, UpdateModeSavesAChangedTitleAlone)
{
    openClass8C();
    CurrentEntry = 10;
    frmMultiEntry &f = open(0);
    // Frames 1 to 4 are unchecked, so only frame 0, entry 7, is saved.
    for (int i = 1; i < 5; ++i)
        ui::Click(f.chkMEntry(i));
    EXPECT_EQ(caption(f, 1), "       <- Click here to Update Entry: 8 ");
    typeAndLeave(f.txtMTitle(0), QStringLiteral("Renamed"));
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdMSave);
    ASSERT_EQ(shownBoxTitles(), QStringList{"MULTIPLE SAVE"});
    EXPECT_TRUE(shownBoxTexts().last().startsWith("The following entry has been updated:\n\n  -> Entry: 7 - Renamed"));
    // An update keeps CurrentEntry at 10 and the entry count at 11.
    EXPECT_EQ(CurrentEntry, 10);
    reloadMarkSet();
    EXPECT_EQ(EntryTitles[7], "Renamed");
    EXPECT_EQ(EntryCount, 11);
}

TEST_F(MultiEntryTest, AnOutOfChangeWaitsForSave)
{
    openClass8C();
    const QByteArray before = readBytes(markFile());
    // With current 10 the first frame shows entry 7.
    CurrentEntry = 10; // entry 7 in the first frame: out of 20, Brown 17, Evans 15
    ASSERT_FLOAT_EQ(EntryOutOf[7], 20);
    ASSERT_FLOAT_EQ(raw(7, brown), 17);

    // Yes to the scaling, then Cancel: the tables and the file stay as they were.
    {
        frmMultiEntry &f = open(0);
        answerBoxes({vb::vbYes});
        // Raising the out-of from 20 to 40 asks "SCALE MARKS". Yes doubles the window's marks, 17
        // to 34, but the tables keep 20 and 17 until Save.
        typeAndLeave(f.txtMMax(0), QStringLiteral("40"));
        EXPECT_EQ(shownBoxTitles(), QStringList{"SCALE MARKS"});
        EXPECT_FLOAT_EQ(f.FrameMarks[brown], 34);
        EXPECT_FLOAT_EQ(EntryOutOf[7], 20);
        EXPECT_FLOAT_EQ(raw(7, brown), 17);
        answerBoxes({vb::vbYes});
        // Yes to "CONFIRM CANCEL" drops the scaling. The mark file's bytes and MarkSetChanged show
        // that nothing was written.
        ui::Click(f.cmdMCancel);
        EXPECT_EQ(shownBoxTitles().last(), "CONFIRM CANCEL");
        EXPECT_FALSE(f.isVisible());
        EXPECT_FLOAT_EQ(EntryOutOf[7], 20);
        EXPECT_FLOAT_EQ(raw(7, brown), 17);
        EXPECT_FLOAT_EQ(percent(7, brown), 85);
        EXPECT_EQ(MarkSetChanged, 0);
        EXPECT_EQ(readBytes(markFile()), before);
        vb::Unload(&f);
    }

    // Yes, then Save: every record's mark is scaled, also Evans's outside the list.
    frmMultiEntry &f = open(0);
    answerBoxes({vb::vbYes});
    typeAndLeave(f.txtMMax(0), QStringLiteral("40"));
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdMSave);
    EXPECT_EQ(shownBoxTitles().last(), "MULTIPLE SAVE");
    reloadMarkSet();
    EXPECT_FLOAT_EQ(EntryOutOf[7], 40);
    EXPECT_FLOAT_EQ(raw(7, brown), 34);
    EXPECT_FLOAT_EQ(percent(7, brown), 85);
    // Save scales every record of entry 7, including Evans outside the list: 15 of 20 becomes 30
    // of 40. Percents stay as they were, 75% and Brown's 85%.
    EXPECT_FLOAT_EQ(raw(7, evans), 30);
    EXPECT_FLOAT_EQ(percent(7, evans), 75);
}

// The close box asks as Cancel does once a mark was typed, the box still being typed in included:
// No keeps the window and the mark, Yes leaves without writing and the mark set counts as unchanged.
TEST_F(MultiEntryTest, TheCloseBoxAsksBeforeDroppingATypedMark)
{
    openClass8C();
    const QByteArray before = readBytes(markFile());
    frmMultiEntry &f = open(1);
    heading(f, 0, QStringLiteral("Quiz A"), QStringLiteral("10"), QStringLiteral("1"));
    // The mark is typed but the box is not left, so the close box must still count it as a change.
    ui::Type(f.txtMMark(0), QStringLiteral("7"));
    answerBoxes({vb::vbNo});
    f.close();
    ui::Settle();
    EXPECT_EQ(shownBoxTitles(), QStringList{"CONFIRM CANCEL"});
    EXPECT_TRUE(f.isVisible());
    EXPECT_FLOAT_EQ(f.FrameMarks[adams], 7); // frame 0

    answerBoxes({vb::vbYes});
    f.close();
    ui::Settle();
    EXPECT_FALSE(f.isVisible());
    // No queued answer is left over, so each close asked exactly one question.
    EXPECT_EQ(ui::PendingModalAnswers(), 0);
    EXPECT_EQ(NewEntryMode, 0);
    EXPECT_EQ(MarkSetChanged, 0);
    EXPECT_EQ(EntryCount, 11);
    EXPECT_EQ(readBytes(markFile()), before);
}

TEST_F(MultiEntryTest, OverallMarkAddsTheCheckedFrames)
{
    openClass8C();
    frmMultiEntry &f = open(1);
    f.chkMMidRange->SetValue(vb::vbUnchecked);
    heading(f, 0, QStringLiteral("A"), QStringLiteral("10"), QStringLiteral("1"));
    heading(f, 1, QStringLiteral("B"), QStringLiteral("20"), QStringLiteral("1"));
    // The overall label adds the checked frames' marks over their out-ofs, 10 + 20 = 30.
    ui::Click(f.chkMOverall);
    struct Case {
        const char *first, *second;
        int16_t roundOff;
        const char *shown;
    };
    // 8 ÷ 30 is 26.67, shown as 26.7% or, with round-off, 27%. 7.5 + 4 = 11.5 gives 38.3%. No
    // marks show "Voidel" and only a 0 shows "Zero!".
    const Case cases[] = {
        {"8", "", 0, "8 ÷ 30 = 26.7%"},
        {"8", "", 1, "8 ÷ 30 = 27%"},
        {"7.5", "4", 0, "11.5 ÷ 30 = 38.3%"},
        {"", "", 0, "Voidel"},
        {"0", "", 0, "Zero!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.shown);
        f.chkRoff->SetValue(c.roundOff);
        mark(f, 0, QString::fromUtf8(c.first));
        mark(f, 1, QString::fromUtf8(c.second));
        EXPECT_EQ(f.lblMOverall->Caption(), QString::fromUtf8(c.shown));
    }
    // Unchecking the overall box brings back the mode caption.
    ui::Click(f.chkMOverall);
    EXPECT_EQ(f.lblMOverall->Caption(), "MULTIPLE NEW");
}

TEST_F(MultiEntryTest, FrameMarkAndRemarkChecks)
{
    openClass8C();
    frmMultiEntry &f = open(1);
    heading(f, 0, QStringLiteral("A"), QStringLiteral("10"), QStringLiteral("1"));
    heading(f, 1, QStringLiteral("B"), QStringLiteral("20"), QStringLiteral("1"));
    mark(f, 0, QStringLiteral("6"));
    ASSERT_EQ(f.lblMKid->Caption(), "Adams, Emma");

    // Over the frame's out-of: the question names it; No brings the earlier mark back.
    answerBoxes({vb::vbNo});
    // 12 is above frame 0's out-of of 10. The question names the maximum, and No restores the
    // earlier 6 in both the box and the frame's marks.
    mark(f, 0, QStringLiteral("12"));
    EXPECT_EQ(shownBoxTitles().last(), "CHECK MAXIMUM MARK");
    EXPECT_TRUE(shownBoxTexts().last().startsWith("Maximum Mark for this entry is: 10\n\nOVER RIDE?: Enter [12]"));
    EXPECT_EQ(f.txtMMark(0)->Text(), "6");
    EXPECT_FLOAT_EQ(f.FrameMarks[adams], 6);

    // A refused mark keeps the student.
    answerBoxes({vb::vbOK});
    // 1000 is refused when Down leaves the box. Adams stays current and the box goes back to 6.
    ui::Type(f.txtMMark(0), QStringLiteral("1000"));
    down(f);
    EXPECT_EQ(shownBoxTitles().last(), "VALUE OVER 999");
    EXPECT_EQ(f.lblMKid->Caption(), "Adams, Emma");
    EXPECT_EQ(f.txtMMark(0)->Text(), "6");

    // Remarks: commas and more than 15 characters are refused, 15 are accepted.
    answerBoxes({vb::vbOK});
    // A comma and a 16-character remark are each refused. The 15-character remark passes without a
    // box and is stored.
    typeAndLeave(f.cboMRmk(0), QStringLiteral("Late, Absent"));
    EXPECT_EQ(shownBoxTitles().last(), "INPUT ERROR");
    answerBoxes({vb::vbOK});
    typeAndLeave(f.cboMRmk(0), QStringLiteral("Sixteen letters!"));
    EXPECT_EQ(shownBoxTitles().last(), "REMARK ERROR");
    const int boxes = int(shownBoxTitles().size());
    typeAndLeave(f.cboMRmk(0), QStringLiteral("Fifteen letters"));
    EXPECT_EQ(shownBoxTitles().size(), boxes);
    EXPECT_EQ(f.FrameRemarks[adams], "Fifteen letters");

    // Buttons: a level fills the frame's box with its value for the frame's out-of.
    f.chkMMidRange->SetValue(vb::vbUnchecked);
    // Entering frame 1's mark box makes the level buttons work on frame 1, out of 20.
    ui::Enter(f.txtMMark(1));
    ui::Click(f.chkABCButtons);
    ASSERT_TRUE(f.cmdLG(10)->isEnabled());
    // The button shows the level code and its cut-off scaled to the out-of. For example, a cut-off
    // of 80 would show 80 * 20 / 100 = 16.0.
    EXPECT_EQ(f.cmdLG(10)->Caption(), ReportLevelCodes[10] + " (" +
                                          vb::Format(ReportLevelCutOffs[10] * 20 / 100, QStringLiteral("##0.0")) +
                                          ")");
    ui::Click(f.cmdLG(10));
    EXPECT_FLOAT_EQ(f.FrameMarks[StudentStride + adams], ReportLevelCutOffs[10] * 20 / 100);
    // The zero button stores -1, a Zero!, and the label shows "Z!".
    ui::Click(f.cmdZero);
    EXPECT_FLOAT_EQ(f.FrameMarks[StudentStride + adams], -1);
    EXPECT_EQ(f.lblPCent(1)->Caption(), "Z!");
}

TEST_F(MultiEntryTest, DatePanelKeepsTheDateInTheSchoolYear)
{
    openClass8C();
    frmMultiEntry &f = open(1);
    // October 31 is the start date for the panel.
    f.FrameDates[0] = QStringLiteral("2006 10 31");
    ui::ClickAt(f.lblEntryDate(0), QPoint(2, 2));
    ASSERT_TRUE(f.pnlMDate->isVisible());
    EXPECT_EQ(f.cboMultiMonth->Text(), MonthNames[10]);
    EXPECT_EQ(f.cboMultiDay->Text(), "31");
    ui::Pick(f.cboMultiMonth, MonthNames[11]);
    // November has no 31st, so the day is clamped to 30.
    EXPECT_EQ(f.cboMultiDay->Text(), "30");
    ui::Pick(f.cboMultiMonth, 4); // January
    ui::Click(f.fraMulti(2));
    EXPECT_FALSE(f.pnlMDate->isVisible());
    // January falls in the school year's second calendar year, so the date becomes 2007 with day
    // 30 kept. Clicking elsewhere closes the panel, stores the date and marks the set changed.
    EXPECT_EQ(f.FrameDates[0], "2007 01 30");
    EXPECT_EQ(MarkSetChanged, 1);
}

TEST_F(MultiEntryTest, UnitTitleAndWeightFields)
{
    openClass8C();
    frmMultiEntry &f = open(1);
    struct Case {
        const char *typed;
        const char *title; // "" when accepted
        const char *kept;
    };
    // "[all]" and "Sevens7" are each refused with their own box. "Unit 2" is kept as typed.
    const Case cases[] = {
        {"[all]", "RESERVED UNIT", nullptr},
        {"Sevens7", "UNIT ERROR", nullptr},
        {"Unit 2", "", "Unit 2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const qsizetype seen = shownBoxTitles().size();
        if (*c.title)
            answerBoxes({vb::vbOK});
        typeAndLeave(f.cboMBlock(0), QString::fromUtf8(c.typed));
        if (*c.title)
            EXPECT_EQ(shownBoxTitles().mid(seen), QStringList{QString::fromUtf8(c.title)});
        else
            EXPECT_EQ(f.cboMBlock(0)->Text(), QString::fromUtf8(c.kept));
    }

    // Frame 1's empty title offers frame 0's title and date.
    typeAndLeave(f.txtMTitle(0), QStringLiteral("Lab"));
    f.FrameDates[0] = QStringLiteral("2006 10 02");
    // The empty title of frame 1 gets a tooltip offering the copy. A double click copies frame 0's
    // title and date.
    f.txtMTitle_MouseMove(1);
    EXPECT_EQ(f.txtMTitle(1)->toolTip(), " Double click to copy previous Title. ");
    ui::DblClick(f.txtMTitle(1));
    EXPECT_EQ(f.txtMTitle(1)->Text(), "Lab");
    EXPECT_EQ(f.FrameDates[1], "2006 10 02");

    // A weight of 0 is flagged; "00" is not.
    typeAndLeave(f.txtMWt(0), QStringLiteral("0"));
    EXPECT_EQ(vb::ForeColorOf(f.lblMWt(0)), vb::vbRed);
    EXPECT_EQ(f.txtMWt(0)->toolTip(), " Wt. = 0  -  This entry will NOT 'count'. ");
    typeAndLeave(f.txtMWt(0), QStringLiteral("00"));
    EXPECT_EQ(vb::ForeColorOf(f.lblMWt(0)), vb::vbBlack);

    // "Wt. = 'Out Of'" copies each checked frame's out-of into its weight.
    typeAndLeave(f.txtMMax(0), QStringLiteral("25"));
    // The box copies the out-of, 25, into the weight and disables the weight box.
    ui::Click(f.chkMWt);
    EXPECT_EQ(f.txtMWt(0)->Text(), "25");
    EXPECT_FALSE(f.txtMWt(0)->isEnabled());
}

TEST_F(MultiEntryTest, ZeroCategoryWeightIsFlaggedOnlyUnderCategoryWeighting)
{
    openClass8C();
    // Homework's category weight is 0. It is flagged red with a tooltip only when WeightingMethod
    // is 1, and stays black with no tooltip under 0.
    CategoryWeights[1] = 0; // Homework
    for (int16_t weighting : {int16_t(0), int16_t(1)}) {
        SCOPED_TRACE(weighting);
        WeightingMethod = weighting;
        frmMultiEntry &f = open(1);
        ui::Pick(f.cboMCat(0), QStringLiteral("Homework"));
        EXPECT_EQ(vb::ForeColorOf(f.lblMCat(0)), weighting == 1 ? vb::vbRed : vb::vbBlack);
        EXPECT_EQ(f.cboMCat(0)->toolTip(),
                  weighting == 1 ? " Cat. Wt = 0  -  ALL [Homework] entries will NOT 'count'. " : "");
        vb::Unload(&f);
    }
}

} // namespace
