// The data-entry window on class 8C (mark set MAT: Adams, Brown, Chen and Dubois; Evans is
// attached where a test needs five students) and on a class of 25 built in memory: typing marks
// student by student, sections, level buttons, flood, Clear ALL, the class list, leaving, and the
// entry's category and weight.
#include "entry_windows_fixture.h"

#include "app/frmMain.h"
#include "core/calc/calculation.h"
#include "core/entry_sections.h"
#include "marksets/frmHeading.h"
#include "marksets/frmMarkEntry.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <QFileInfo>

using namespace QZ07_98;

namespace {

class MarkEntryTest : public EntryWindowsTest {
protected:
    // Entry 12 of one section, out of `outOf`, added in memory as the heading editor leaves it.
    static void addEntry(float outOf)
    {
        // EntryCount and CurrentEntry both become 12, so the new entry sits after 8C's eleven and
        // is the one the window shows, as a freshly made heading would be.
        EntryCount = 12;
        CurrentEntry = 12;
        EntryTitles[12] = QStringLiteral("Quiz 12");
        EntryDates[12] = QStringLiteral("2006 10 16");
        EntryCategories[12] = QStringLiteral("Quizzes");
        EntryTerms[12] = QStringLiteral("1");
        // Weight 1 and a single section, so the entry is out of `outOf` alone, with no bonus rows.
        EntryWeights[12] = 1;
        EntrySectionCounts[12] = 1;
        EntryOutOf[12] = outOf;
        // Runs last, once the count of sections and the out-of are in place, to load the section
        // rows of the entry just described.
        LoadEntrySections(CurrentEntry);
    }
    // Stores a mark as the window would: raw and percent in the entry's row, indexed entry *
    // StudentStride + student, and section row 1 so the one section box shows it. A Zero! of -1 in
    // an entry out of 20 gives -1 / 20 * 100 = -5 %, the value the tests expect for Zero!.
    static void giveMark(int entry, int student, float mark)
    {
        RawMarks[entry * StudentStride + student] = mark;
        MarkPercents[entry * StudentStride + student] = mark / EntryOutOf[entry] * 100;
        SectionMarks[StudentStride + student] = mark;
    }
    // Attaches Evans (record 5) to MAT, after the four members.
    static void attachEvans()
    {
        // Row 1 of StudentMembership is mark set 1; rebuilding the list orders is what brings
        // SetStudentCount from four to five.
        StudentMembership[1 * StudentStride + 5] = 1;
        BuildClassListOrders(1);
        ASSERT_EQ(SetStudentCount, 5);
    }
    // A class of 25 students S01 .. S25 in mark set 1, in place of 8C's students.
    static void buildClassOf25()
    {
        StudentCount = 25;
        for (int s = 1; s <= 25; ++s) {
            // The two-digit padding keeps S01 .. S25 in number order when the list is sorted by
            // name, so list position p holds record p, which the later tests rely on.
            StudentLastNames[s] = QStringLiteral("S%1").arg(s, 2, 10, QLatin1Char('0'));
            StudentFirstNames[s] = QStringLiteral("Kid");
            StudentMembership[s] = 1;
            // Both the row at index s and the mark-set-1 row are set, the same two rows the
            // empty-class test clears.
            StudentMembership[StudentStride + s] = 1;
        }
        BuildClassListOrders(1);
        ASSERT_EQ(SetStudentCount, 25);
    }
    frmMarkEntry &open(int16_t newEntryMode = 0)
    {
        // Read by the window as it opens: 1 opens it as for an entry the heading editor has just
        // made, where the exit button reads "&Cancel"; 0 opens it for an existing entry, where it
        // reads "< &Back".
        NewEntryMode = newEntryMode;
        return ui::Open<frmMarkEntry>();
    }
    static vb::TextBox *box(frmMarkEntry &f, int i = 1) { return f.txtMESectMark(i); }
    // Types into the first box and presses Down, as a teacher going down the list.
    static void markAndDown(frmMarkEntry &f, const QString &text)
    {
        ui::Type(box(f), text);
        ui::Key(box(f), Qt::Key_Down);
    }
    // Maps a 1-based list position to a student record; in 8C position 1 is record 3 (Adams),
    // position 2 is record 1 (Brown).
    static int student(int position) { return StudentOrder[position]; }
};

// Runs the whole road with five students: heading editor, marks typed for each student, the checks
// on leaving, and the files read back.
TEST_F(MarkEntryTest, NewEntryRoadFromTheHeadingEditorToTheSavedFiles)
{
    frmMain &main = vb::FormOf<frmMain>();
    ui::Settle();
    openClass8C();
    attachEvans();
    // The main window is shown afresh after Evans is attached, before New Entry is checked and
    // pressed.
    main.Hide();
    main.Show();
    ui::Settle();
    ASSERT_TRUE(main.cmdNewEntry->isEnabled());
    NameSelectionMode = 0; // the list box

    // Each WhenShown handler runs when its window opens, inside the click on New Entry below, so
    // the two windows are driven in turn.
    ui::WhenShown(QStringLiteral("frmHeading"), [](vb::Form &w) {
        auto &f = static_cast<frmHeading &>(w);
        typeAndLeave(f.txtTHTitle, QStringLiteral("Quiz 12"));
        typeAndLeave(f.txtTHTotal, QStringLiteral("20"));
        ui::Click(f.cmdTHOkay);
    });
    // The exit button reads "&Cancel" until a first mark is stored, then "&Save".
    ui::WhenShown(QStringLiteral("frmMarkEntry"), [this](vb::Form &w) {
        auto &f = static_cast<frmMarkEntry &>(w);
        EXPECT_EQ(f.cmdMEExit->Caption(), "&Cancel");
        EXPECT_EQ(f.p3dName->Caption(), "Adams, Emma");
        EXPECT_EQ(f.chkEnterNext->Value(), vb::vbChecked);
        f.chkMERoff->SetValue(vb::vbUnchecked);
        // With Roff and mid-range off, b+ becomes 77 % of 20 = 15.4 rather than the mid-range
        // value.
        f.chkMidRange->SetValue(vb::vbUnchecked);
        markAndDown(f, QStringLiteral("12"));
        EXPECT_EQ(f.cmdMEExit->Caption(), "&Save");
        markAndDown(f, QStringLiteral("b+"));
        // A typed 0 is a Zero!: Chen is stored as -1, which is -5 % of 20.
        markAndDown(f, QStringLiteral("0"));
        // Down without typing passes Dubois with no mark, the one student named in the check on
        // leaving.
        ui::Key(box(f), Qt::Key_Down);
        ASSERT_EQ(f.p3dName->Caption(), "Evans, Grace");
        // 25 is above the out-of of 20, so the maximum question comes when the box is left for the
        // remark; Yes keeps 25 (125 %).
        answerBoxes({vb::vbYes}); // "CHECK MAXIMUM MARK" when the box is left for the remark
        ui::Type(box(f), QStringLiteral("25"));
        ui::Type(f.cboRemarks, QStringLiteral("Late, Absent"));
        // A move down past the last student shows "Finished Class List" and beeps once.
        ui::Key(box(f), Qt::Key_Down);
        EXPECT_EQ(f.lblTopBottom->Caption(), "Finished Class List");
        EXPECT_EQ(vb::BeepCount(), 1);
        // List lines give the percent to one decimal, and a Zero! as "(Z!)".
        EXPECT_EQ(f.lstMEClassList->List(0), "   1.  Adams, Emma  (60.0)");
        EXPECT_EQ(f.lstMEClassList->List(2), "   3.  Chen, David  (Z!)");
        answerBoxes({vb::vbNo});
        ui::Click(f.cmdMEExit);
    });
    ui::Click(main.cmdNewEntry);
    ui::Settle();
    const QStringList titles = shownBoxTitles();
    // Exactly two boxes were shown on the whole road, the maximum question and the check on
    // leaving.
    ASSERT_EQ(titles, (QStringList{"CHECK MAXIMUM MARK", "MARK ENTRY CHECK"}));
    EXPECT_EQ(shownBoxTexts().last(), "Marks have not been entered for 1 Student.\n\n     Dubois, Félix"
                                      "\n\nContinue entering Marks??");

    // Reading the mark set back proves the marks reached the files, not only memory.
    reloadMarkSet();
    ASSERT_EQ(EntryCount, 12);
    EXPECT_EQ(EntryTitles[12], "Quiz 12");
    const int adams = 3, brown = 1, chen = 2, dubois = 4, evans = 5;
    EXPECT_FLOAT_EQ(raw(12, adams), 12);
    EXPECT_FLOAT_EQ(percent(12, adams), 60);
    EXPECT_FLOAT_EQ(raw(12, brown), 15.4f);
    EXPECT_FLOAT_EQ(percent(12, brown), 77);
    EXPECT_FLOAT_EQ(raw(12, chen), -1);
    EXPECT_FLOAT_EQ(percent(12, chen), -5);
    EXPECT_FLOAT_EQ(raw(12, dubois), 0);
    EXPECT_FLOAT_EQ(raw(12, evans), 25);
    EXPECT_FLOAT_EQ(percent(12, evans), 125);
    EXPECT_EQ(remark(12, evans), "Late, Absent");
    // The Zero! counts as 0 and stays in the divisor while Dubois, without a mark, is left out:
    // (12 + 15.4 + 0 + 25) / 4 = 13.1.
    EXPECT_NEAR(EntryClassMeans[12], (12 + 15.4 + 25) / 4, 1e-4);
    // Remarks are written to the class's .RMK file.
    EXPECT_TRUE(readBytes(classFile(QStringLiteral("M18C.RMK"))).contains("Late, Absent"));
}

TEST_F(MarkEntryTest, StatisticsFollowEveryStore)
{
    openClass8C();
    addEntry(20);
    frmMarkEntry &f = open(1);
    // With no marks yet, average and median show "---" and the current student's mark reads
    // "Voidel".
    EXPECT_EQ(f.lblAvgVal->Caption(), "---");
    EXPECT_EQ(f.lblMedVal->Caption(), "---");
    EXPECT_EQ(f.lblMERawMark->Caption(), "Voidel");
    markAndDown(f, QStringLiteral("10"));
    markAndDown(f, QStringLiteral("14"));
    // Adams 10 of 20 (50 %) and Brown 14 of 20 (70 %) average 60 %; Chen and Dubois, still
    // unmarked, are the two Voidels.
    EXPECT_EQ(f.lblAvgVal->Caption(), "60.0%");
    EXPECT_EQ(f.lblVoidel_Count->Caption(), "2");
    // Moving back up shows Brown's stored mark and percent.
    ui::Key(box(f), Qt::Key_Up);
    EXPECT_EQ(f.lblMERawMark->Caption(), "14 out of 20");
    EXPECT_EQ(f.lblMEPercentVal->Caption(), "70.0%");
    markAndDown(f, QStringLiteral("0")); // Brown becomes a Zero! (-5 %) beside Adams's 50 %
    EXPECT_EQ(f.lblAvgVal->Caption(), "25.0%");
    // The two percents are 0 and 50, so the average and the median are both 25 %.
    EXPECT_EQ(f.lblMedVal->Caption(), "25.0%"); // the Zero! counts as 0 %, as in the average
    EXPECT_EQ(f.lblZero_Count->Caption(), "1");
    EXPECT_EQ(f.lblZero->Caption(), "Zero!:");
}

TEST_F(MarkEntryTest, TwoSectionsWithABonusSection)
{
    openClass8C();
    NewEntryMode = 1;
    frmHeading &h = ui::Open<frmHeading>();
    typeAndLeave(h.txtTHTitle, QStringLiteral("Lab"));
    // Item 1 of the section list gives the two section rows filled below; section 2 is then marked
    // as a bonus.
    ui::Pick(h.cboTHSect, 1);
    typeAndLeave(h.txtTHSectDesc(1), QStringLiteral("Report"));
    typeAndLeave(h.txtTHSectMarks(1), QStringLiteral("10"));
    typeAndLeave(h.txtTHSectDesc(2), QStringLiteral("Extra"));
    typeAndLeave(h.txtTHSectMarks(2), QStringLiteral("3"));
    ui::Click(h.chkBonus(2));
    ui::Click(h.cmdTHOkay);
    // The bonus section's 3 marks are not added to the out-of, which stays 10.
    ASSERT_EQ(EntryOutOf[12], 10);

    frmMarkEntry &f = open(1);
    EXPECT_TRUE(f.lblMEBonus->isVisible());
    EXPECT_TRUE(f.lblMEBonusID(2)->isVisible());
    // Flood and the ABC buttons are off for an entry of several sections, where level codes are
    // not taken.
    EXPECT_FALSE(f.cmdFlood->isEnabled());
    EXPECT_FALSE(f.chkABCButtons->isEnabled());
    EXPECT_TRUE(f.lblUpDown->isVisible());
    ui::Type(box(f, 1), QStringLiteral("8"));
    ui::Type(box(f, 2), QStringLiteral("3"));
    ui::Key(box(f, 2), Qt::Key_Down);
    EXPECT_FLOAT_EQ(raw(12, student(1)), 11);
    // 8 + 3 = 11 of 10, so a bonus can lift the percent to 110 %.
    EXPECT_FLOAT_EQ(percent(12, student(1)), 110);
    ui::Type(box(f, 1), QStringLiteral("4"));
    ui::Type(box(f, 2), QStringLiteral("-4"));
    ui::Key(box(f, 2), Qt::Key_Down);
    EXPECT_FLOAT_EQ(raw(12, student(2)), -1);
    // Sections that cancel to 0 make a Zero!: raw -1, and here the percent is -1 as well.
    EXPECT_FLOAT_EQ(percent(12, student(2)), -1);
    ui::Key(box(f, 1), Qt::Key_Up);
    EXPECT_EQ(box(f, 1)->Text(), "4");
    // Going back shows the section rows as typed, 4 and -4, not the stored total.
    EXPECT_EQ(box(f, 2)->Text(), "-4");
    EXPECT_TRUE(f.lblZeroTotal->isVisible());
    // No to the check on leaving (Chen and Dubois have no mark), so the entry is saved and the
    // window closes.
    answerBoxes({vb::vbNo});
    ui::Click(f.cmdMEExit);
    // The section rows go to a file named for the entry number, which LoadEntrySections reads back
    // below together with the bonus flag.
    ASSERT_TRUE(QFileInfo::exists(classFile(QStringLiteral("M18C.12"))));
    reloadMarkSet();
    ASSERT_EQ(EntryCount, 12);
    LoadEntrySections(12);
    EXPECT_FLOAT_EQ(SectionMarks[1 * StudentStride + student(1)], 8);
    EXPECT_FLOAT_EQ(SectionMarks[2 * StudentStride + student(1)], 3);
    EXPECT_EQ(SectionBonusFlags[2], 1);
    EXPECT_FLOAT_EQ(raw(12, student(1)), 11);
}

TEST_F(MarkEntryTest, RefusedTextKeepsTheStoredMark)
{
    openClass8C();
    addEntry(20);
    frmMarkEntry &f = open(0);
    ui::Type(box(f), QStringLiteral("15"));
    // Leaving the box stores the mark at once.
    ui::Leave(box(f));
    EXPECT_FLOAT_EQ(raw(12, student(1)), 15);
    // Refused when the box is left: the box gives back 15 and keeps the focus.
    ui::Type(box(f), QStringLiteral("1a"));
    answerBoxes({vb::vbOK});
    ui::Leave(box(f));
    EXPECT_EQ(box(f)->Text(), "15");
    EXPECT_TRUE(box(f)->hasFocus());
    EXPECT_EQ(shownBoxTitles().last(), "INPUT ERROR");
    // Refused by the store of a move: the student stays and keeps 15.
    box(f)->selectAll();
    ui::Type(box(f), QStringLiteral("1a"));
    answerBoxes({vb::vbOK});
    // The store made by the move is refused, so the position stays at 1.
    ui::Key(box(f), Qt::Key_Down);
    EXPECT_EQ(f.ListPosition, 1);
    EXPECT_EQ(box(f)->Text(), "15");
    // With the refused text gone, the next Down moves on, and Adams keeps 15.
    ui::Key(box(f), Qt::Key_Down);
    EXPECT_EQ(f.ListPosition, 2);
    EXPECT_FLOAT_EQ(raw(12, student(1)), 15);
    // A refused override brings back the previous mark too.
    ui::Type(box(f), QStringLiteral("25"));
    // 25 is above the out-of of 20; No brings back Brown's previous state, an empty box and no
    // mark.
    answerBoxes({vb::vbNo});
    ui::Leave(box(f));
    EXPECT_EQ(box(f)->Text(), "");
    EXPECT_FLOAT_EQ(raw(12, student(2)), 0);
}

TEST_F(MarkEntryTest, LevelButtonsVoidelAndZero)
{
    openClass8C();
    addEntry(100);
    frmMarkEntry &f = open(1);
    // An entry out of 100 turns the ABC buttons on by itself.
    EXPECT_EQ(f.chkABCButtons->Value(), vb::vbChecked); // out of 100
    EXPECT_EQ(f.chkABCButtons->Caption(), "Display 'ABC' Buttons");
    EXPECT_TRUE(f.pnlLG->isVisible());
    f.chkMidRange->SetValue(vb::vbUnchecked);
    EXPECT_EQ(f.cmdLG(9)->Caption(), "B+  (77.0)");
    // The default table has 12 levels, so button 13 is hidden.
    EXPECT_FALSE(f.cmdLG(13)->isVisible());
    // A level button stores its percent of the out-of (77 of 100) and, with Enter-next checked,
    // moves to the next student.
    ui::Click(f.cmdLG(9));
    EXPECT_FLOAT_EQ(raw(12, student(1)), 77);
    EXPECT_EQ(f.ListPosition, 2); // "[Enter] key selects the next name." is checked
    ui::Click(f.cmdMEZero);
    EXPECT_FLOAT_EQ(raw(12, student(2)), -1);
    ui::Key(box(f), Qt::Key_Up);
    ui::Key(box(f), Qt::Key_Up);
    // With ABC buttons on, Adams's 77 is shown as its level code rather than as a percent.
    EXPECT_EQ(f.lblMEPercentVal->Caption(), "B+");
    ui::Click(f.cmdMEVoidel);
    // Voidel clears the mark back to 0, no mark.
    EXPECT_FLOAT_EQ(raw(12, student(1)), 0);
    // Notes opens the anecdotal notes of the student shown.
    int16_t notesStudent = 0;
    // The handler records which student the notes window opened for, then hides it so the test
    // goes on.
    ui::WhenShown(QStringLiteral("frmKidNotes"), [&notesStudent](vb::Form &w) {
        notesStudent = EditStudent;
        w.Hide();
    });
    ui::Click(f.cmdNotes);
    EXPECT_EQ(notesStudent, student(f.ListPosition));
}

// A class whose list holds nobody: there is no student to hold a mark, so nothing can be typed
// that a move would drop.
TEST_F(MarkEntryTest, AnEmptyClassListTakesNoMark)
{
    openClass8C();
    for (int s = 1; s <= StudentCount; ++s) {
        // Clears both membership rows for every record, leaving mark set 1 with nobody in its
        // list.
        StudentMembership[s] = 0;
        StudentMembership[StudentStride + s] = 0;
    }
    BuildClassListOrders(1);
    ASSERT_EQ(SetStudentCount, 0);
    addEntry(10);
    frmMarkEntry &f = open(1);
    for (QWidget *w : {static_cast<QWidget *>(box(f)), static_cast<QWidget *>(f.cboRemarks),
                       static_cast<QWidget *>(f.cmdMEZero), static_cast<QWidget *>(f.cmdMEVoidel),
                       static_cast<QWidget *>(f.cmdNotes), static_cast<QWidget *>(f.cmdFlood),
                       static_cast<QWidget *>(f.cmdLG(1))})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // Exit stays enabled so the window can still be left.
    EXPECT_TRUE(f.cmdMEExit->isEnabled());
}

TEST_F(MarkEntryTest, FloodGivesTheCheckedStudentsOneValue)
{
    openClass8C();
    addEntry(20);
    // Brown holds a mark before the window opens, to show how flood treats existing marks.
    giveMark(12, student(2), 12); // Brown
    frmMarkEntry &f = open(0);
    ui::Click(f.cmdFlood);
    ASSERT_TRUE(f.p3dFlood->isVisible());
    // The class list panel is disabled while the flood panel is open.
    EXPECT_FALSE(f.p3dMECL->isEnabled());
    EXPECT_EQ(f.p3dFlood->Caption(), " FLOOD a MARK  -  Out Of = 20");
    EXPECT_EQ(f.lstFlood->List(0), "  1. Adams, Emma");
    // "»" marks a student who already has a mark; only students without one start checked.
    EXPECT_EQ(f.lstFlood->List(1), "  2.»Brown, Alice");
    EXPECT_TRUE(f.lstFlood->Selected(0));
    EXPECT_FALSE(f.lstFlood->Selected(1));
    // A student with a mark cannot be checked without "Allow replacement".
    answerBoxes({vb::vbOK});
    // Checking Brown is refused with a message and undone, since "Allow replacement" is off.
    f.lstFlood->SetSelected(1, true);
    EXPECT_EQ(shownBoxTitles().last(), "CANNOT REPLACE EXISTING MARK");
    EXPECT_FALSE(f.lstFlood->Selected(1));
    // Above the out-of with "Check Max.": No leaves the panel open and stores nothing.
    f.txtFlood->SetText(QStringLiteral("25"));
    // 25 is above the out-of; No clears the text, keeps the panel open and stores nothing.
    answerBoxes({vb::vbNo});
    ui::Click(f.cmdApplyFlood);
    EXPECT_TRUE(f.p3dFlood->isVisible());
    EXPECT_EQ(f.txtFlood->Text(), "");
    EXPECT_FLOAT_EQ(raw(12, student(1)), 0);
    f.txtFlood->SetText(QStringLiteral("15"));
    ui::Click(f.cmdApplyFlood);
    EXPECT_FALSE(f.p3dFlood->isVisible());
    EXPECT_FLOAT_EQ(raw(12, student(1)), 15);
    EXPECT_FLOAT_EQ(percent(12, student(1)), 75);
    // Brown was not checked, so his 12 stays while Adams gets 15 (75 %).
    EXPECT_FLOAT_EQ(raw(12, student(2)), 12);
    EXPECT_EQ(f.cmdMEExit->Caption(), "&Save");

    ui::Click(f.cmdFlood);
    ui::Click(f.chkAllowReplace);
    EXPECT_EQ(f.cmdFloodSelectAll->Caption(), "&Select All");
    ui::Click(f.cmdFloodSelectAll);
    f.txtFlood->SetText(QStringLiteral("0"));
    // With replacement allowed and every student selected, flooding 0 makes each a Zero!, -1 or -5
    // % of 20.
    ui::Click(f.cmdApplyFlood);
    for (int p = 1; p <= 4; ++p) {
        EXPECT_FLOAT_EQ(raw(12, student(p)), -1);
        EXPECT_FLOAT_EQ(percent(12, student(p)), -5);
    }
}

TEST_F(MarkEntryTest, ClearAllEmptiesTheMarksAndKeepsTheRemarks)
{
    openClass8C();
    // Entry 1 of 8C, where record 1 holds 11, so the cleared marks can be seen.
    CurrentEntry = 1;
    LoadEntrySections(1);
    frmMarkEntry &f = open(0);
    EntryRemarks[1 * StudentStride + 2] = QStringLiteral("Late");
    // No to the question leaves every mark and MarkSetChanged untouched.
    answerBoxes({vb::vbNo});
    ui::Click(f.cmdClearAll);
    EXPECT_EQ(shownBoxTitles().last(), "CLEAR ALL DATA");
    EXPECT_FLOAT_EQ(raw(1, 1), 11);
    EXPECT_EQ(MarkSetChanged, 0);
    answerBoxes({vb::vbYes});
    ui::Click(f.cmdClearAll);
    for (int s = 1; s <= StudentCount; ++s)
        EXPECT_FLOAT_EQ(raw(1, s), 0);
    EXPECT_EQ(remark(1, 2), "Late");
    // Yes clears every raw mark of the entry, keeps the remarks and marks the set as changed.
    EXPECT_GT(MarkSetChanged, 0);
}

TEST_F(MarkEntryTest, ClassListLinesGridRowsAndMoves)
{
    openClass8C();
    buildClassOf25();
    addEntry(20);
    // 14.48 of 20 is 72.4 %, shown to one decimal in the list and rounded in the grid.
    giveMark(12, 3, 14.48f);  // 72.4 %
    giveMark(12, 12, -1);
    giveMark(12, 25, 10);
    // The list shows ZeroMarkCode for a Zero!, here "Z".
    ZeroMarkCode = QStringLiteral("Z");
    frmMarkEntry &f = open(0);
    EXPECT_EQ(f.lstMEClassList->List(2), "   3.  S03, Kid  (72.4)");
    // The number is padded to a fixed width, so two-digit positions start one space further left
    // than one-digit ones.
    EXPECT_EQ(f.lstMEClassList->List(11), " 12.  S12, Kid  (Z)");
    EXPECT_EQ(f.lstMEClassList->List(0), "   1.  S01, Kid");
    // Roff rounds the list percents to whole numbers; the second click turns it off again.
    ui::Click(f.chkMERoff);
    EXPECT_EQ(f.lstMEClassList->List(2), "   3.  S03, Kid  (72)");
    ui::Click(f.chkMERoff);

    // At the top the previous move beeps; a move down hides the message again.
    ui::Key(box(f), Qt::Key_Up);
    EXPECT_EQ(f.lblTopBottom->Caption(), "Top of Class List");
    EXPECT_TRUE(f.lblTopBottom->isVisible());
    EXPECT_EQ(vb::BeepCount(), 1);
    // Moving past a student never touched stores "no mark" and turns Back into Save.
    ui::Key(box(f), Qt::Key_Down);
    EXPECT_FALSE(f.lblTopBottom->isVisible());
    EXPECT_EQ(f.cmdMEExit->Caption(), "&Save");
    EXPECT_FLOAT_EQ(raw(12, 1), 0);

    f.optMEList(1)->SetValue(true);
    // SetValue is followed by a direct call to the MouseUp handler, the step that shows the grid
    // and sets NameSelectionMode to 1.
    f.optMEList_MouseUp(1);
    vb::MSGrid *g = f.grdMEClassList;
    ASSERT_TRUE(g->isVisible());
    EXPECT_EQ(NameSelectionMode, 1);
    EXPECT_EQ(g->TextAt(0, 2), "X out\nof 20");
    EXPECT_EQ(g->TextAt(3, 1), " S03, Kid");
    // Grid rows follow list positions; column 2 holds the raw mark to one decimal (14.48 gives
    // 14.5), column 3 the percent.
    EXPECT_EQ(g->TextAt(3, 2), "14.5");
    EXPECT_EQ(g->TextAt(3, 3), "72.4");
    EXPECT_EQ(g->TextAt(4, 2), "Voidl");
    EXPECT_EQ(g->TextAt(12, 3), "Zero!");
    EXPECT_EQ(g->TextAt(25, 2), "10");
    // 23 moves down take the position from 2 to 25.
    for (int p = 2; p < 25; ++p)
        ui::Key(box(f), Qt::Key_Down);
    EXPECT_EQ(f.ListPosition, 25);
    // The grid has scrolled down as the position moved, so the last row stays in view.
    EXPECT_EQ(g->TopRow(), 7);
    ui::Key(box(f), Qt::Key_Down);
    EXPECT_EQ(f.lblTopBottom->Caption(), "Finished Class List");
}

TEST_F(MarkEntryTest, LeavingNamesTheStudentsWithoutAMark)
{
    openClass8C();
    buildClassOf25();
    addEntry(20);
    // 18 of the 25 have marks, so seven are missing.
    for (int s = 1; s <= 18; ++s)
        giveMark(12, s, 10);
    frmMarkEntry &f = open(0);
    answerBoxes({vb::vbYes});
    ui::Click(f.cmdMEExit);
    // With seven missing, five are named and the other two counted; with six, all six are named,
    // as the checks below show.
    EXPECT_EQ(shownBoxTexts().last(), "Marks have not been entered for 7 Students.\n"
                                      "\n     S19, Kid\n     S20, Kid\n     S21, Kid\n     S22, Kid\n     S23, Kid"
                                      "\n\n     plus 2 more!\n\nContinue entering Marks??");
    // Yes means continue entering, so the window stays open.
    EXPECT_TRUE(f.isVisible());
    giveMark(12, 19, 10);
    answerBoxes({vb::vbYes});
    ui::Click(f.cmdMEExit);
    EXPECT_TRUE(shownBoxTexts().last().contains("6 Students.\n\n     S20, Kid"));
    EXPECT_TRUE(shownBoxTexts().last().contains("     S25, Kid\n\nContinue"));
    for (int s = 20; s <= 24; ++s)
        giveMark(12, s, 10);
    // No leaves even with S25 still unmarked, and the window closes.
    answerBoxes({vb::vbNo});
    ui::Click(f.cmdMEExit);
    EXPECT_TRUE(shownBoxTexts().last().startsWith("Marks have not been entered for 1 Student.\n\n     S25, Kid"));
    EXPECT_FALSE(f.isVisible());
}

// The close box leaves as Back does: the mark still being typed is stored, and the new entry the
// heading editor left in memory is computed and written. A refused mark keeps the window open.
TEST_F(MarkEntryTest, TheCloseBoxStoresAndWritesAsBackDoes)
{
    openClass8C();
    addEntry(20);
    const int adams = student(1), brown = student(2), chen = student(3), dubois = student(4);
    frmMarkEntry &f = open(1);
    markAndDown(f, QStringLiteral("12"));
    markAndDown(f, QStringLiteral("15"));
    markAndDown(f, QStringLiteral("18"));
    // The OK answers the INPUT ERROR that "9x" raises when the close box tries to store it.
    answerBoxes({vb::vbOK});
    ui::Type(box(f), QStringLiteral("9x"));
    f.close();
    ui::Settle();
    EXPECT_EQ(shownBoxTitles().last(), "INPUT ERROR");
    // A refused mark keeps the window open.
    EXPECT_TRUE(f.isVisible());
    ui::Type(box(f), QStringLiteral("9"));
    f.close();
    ui::Settle();
    EXPECT_FALSE(f.isVisible());
    // All four students have marks by now, so the close asks no question and every scripted answer
    // has been used.
    EXPECT_EQ(ui::PendingModalAnswers(), 0);

    reloadMarkSet();
    ASSERT_EQ(EntryCount, 12);
    EXPECT_EQ(EntryTitles[12], "Quiz 12");
    EXPECT_FLOAT_EQ(raw(12, adams), 12);
    EXPECT_FLOAT_EQ(raw(12, brown), 15);
    EXPECT_FLOAT_EQ(raw(12, chen), 18);
    EXPECT_FLOAT_EQ(raw(12, dubois), 9);
    // 9 of 20 is 45 %.
    EXPECT_FLOAT_EQ(percent(12, dubois), 45);
}

TEST_F(MarkEntryTest, AnEntryNobodyHasAMarkInIsRemovedOrSetToWeightZero)
{
    struct Case {
        const char *name;
        int entry;
        int markedOutsider; // a record outside the mark set with a mark, 0 none
        const char *title;
        int entriesAfter;
        float weightAfter;
    };
    const Case cases[] = {
        {"last entry", 11, 0, "DELETE ENTRY", 10, 0},
        {"last entry with a mark of a student who left", 11, 5, "REMOVE ENTRY", 11, 0},
        {"entry in the middle", 5, 0, "REMOVE ENTRY", 11, 0},
    };
    for (const Case &c : cases) {
        openClass8C();
        // Empties the entry for every record, so nobody in the list has a mark.
        for (int s = 1; s <= StudentCount; ++s) {
            RawMarks[c.entry * StudentStride + s] = 0;
            MarkPercents[c.entry * StudentStride + s] = 0;
        }
        // Record 5, Evans, is not in MAT, so his mark is that of a student outside the list.
        if (c.markedOutsider)
            giveMark(c.entry, c.markedOutsider, 9);
        MarkSetChanged = 1;
        // Saving first makes the file hold the blank entry, so what happens on leaving is read
        // back from disk.
        SaveMarkFile(); // the file holds the entry without marks
        ASSERT_EQ(MarkSetChanged, 0);
        CurrentEntry = int16_t(c.entry);
        LoadEntrySections(CurrentEntry);
        frmMarkEntry &f = open(0);
        vb::BoxScript::ClearShown();
        // No answers the first box, which says no student has a mark; OK answers the notice of
        // what is done with the entry.
        answerBoxes({vb::vbNo, vb::vbOK});
        ui::Click(f.cmdMEExit);
        // The last entry with no marks at all is deleted, leaving 10; otherwise it is kept with
        // weight 0 under "REMOVE ENTRY", so outside marks and later entries survive.
        EXPECT_EQ(shownBoxTitles(), (QStringList{"MARK ENTRY CHECK", QString::fromUtf8(c.title)})) << c.name;
        EXPECT_TRUE(shownBoxTexts().first().contains("ANY Students!!!")) << c.name;
        reloadMarkSet();
        EXPECT_EQ(EntryCount, c.entriesAfter) << c.name;
        if (c.entriesAfter == 11)
            EXPECT_FLOAT_EQ(EntryWeights[c.entry], c.weightAfter) << c.name;
        if (c.markedOutsider)
            EXPECT_FLOAT_EQ(raw(c.entry, c.markedOutsider), 9) << c.name;
        vb::Unload<frmMarkEntry>();
        ui::Settle();
    }
}

TEST_F(MarkEntryTest, WithNobodyInTheListBackLeavesAnEntryAsItWas)
{
    struct Case {
        const char *name;
        int entry;
        bool newEntry; // made by the heading editor: Back reads "Cancel"
        QStringList titles;
        int entriesAfter;
    };
    const Case cases[] = {
        {"entry in the middle, with marks of students who left", 5, false, {}, 11},
        {"last entry, without marks", 11, false, {}, 11},
        {"a new entry", 12, true, {"DELETE ENTRY"}, 11},
    };
    for (const Case &c : cases) {
        openClass8C();
        if (c.entry == 11) {
            for (int s = 1; s <= StudentCount; ++s) {
                RawMarks[11 * StudentStride + s] = 0;
                MarkPercents[11 * StudentStride + s] = 0;
            }
            MarkSetChanged = 1;
            SaveMarkFile();
        }
        // Only the mark-set row is cleared, so the class keeps its students while MAT's list is
        // empty.
        for (int s = 1; s <= StudentCount; ++s)
            StudentMembership[StudentStride + s] = 0;
        BuildClassListOrders(1);
        ASSERT_EQ(SetStudentCount, 0);
        if (c.newEntry) {
            addEntry(10);
        } else {
            CurrentEntry = int16_t(c.entry);
            LoadEntrySections(CurrentEntry);
        }
        // Weight, mark and file bytes are taken before the window opens, to show that leaving
        // changes none of them.
        const float weight = EntryWeights[c.entry];
        const float mark = raw(c.entry, 1);
        const QByteArray file = readBytes(markFile());
        frmMarkEntry &f = open(c.newEntry ? 1 : 0);
        EXPECT_EQ(f.cmdMEExit->Caption(), c.newEntry ? "&Cancel" : "< &Back") << c.name;
        vb::BoxScript::ClearShown();
        // Only the new entry raises a box, the notice that it is deleted, which takes the count
        // back to 11.
        if (!c.titles.isEmpty())
            answerBoxes({vb::vbOK});
        ui::Click(f.cmdMEExit);
        EXPECT_EQ(shownBoxTitles(), c.titles) << c.name;
        EXPECT_EQ(EntryCount, c.entriesAfter) << c.name;
        if (!c.newEntry) {
            EXPECT_EQ(readBytes(markFile()), file) << c.name;
            EXPECT_FLOAT_EQ(EntryWeights[c.entry], weight) << c.name;
            EXPECT_FLOAT_EQ(raw(c.entry, 1), mark) << c.name;
        }
        vb::Unload<frmMarkEntry>();
        ui::Settle();
    }
}

TEST_F(MarkEntryTest, CategoryAndWeightOfTheEntry)
{
    struct Case {
        const char *name;
        MarkSetShape set;
        int shown;
        const char *line;
        bool lineShown;
    };
    // Going by the case names, the first field of the shape picks entry (0), category (1) or equal
    // (2) weighting and the second field a median (1); then come the categories with their weights
    // and the entries with their category and weight.
    const Case cases[] = {
        {"entry weighting", {0, 0, {{"Labs", 40}, {"Tests", 60}}, {{"Labs", 10}, {"Tests", 20}, {"Tests", 70}}}, 2,
         "22.2% of [Tests] - 20% Overall", true},
        {"category weighting",
         {1, 0, {{"Labs", 40}, {"Tests", 60}}, {{"Labs", 10}, {"Tests", 20}, {"Tests", 70}}}, 2,
         "22.2% of [Tests] - 13.3% Overall", true},
        {"tiny share", {0, 0, {{"Tests", 100}}, {{"Tests", 2499}, {"Tests", 1}}}, 2, "<0.1% of [Tests] - <0.1% Overall",
         true},
        {"bonus", {0, 0, {{"BONUS", 0}, {"Tests", 100}}, {{"Tests", 4}, {"BONUS", 1}}}, 2,
         "100% of [BONUS] - % Overall: n/a", true},
        {"equal weighting", {2, 0, {{"Tests", 100}}, {{"Tests", 4}, {"Tests", 1}}}, 2,
         "All entries will be Equally Weighted", true},
        {"median", {0, 1, {{"Tests", 100}}, {{"Tests", 4}, {"Tests", 1}}}, 2, "20% of [Tests] - 20% Overall", false},
        {"category target 0", {1, 0, {{"Labs", 0}, {"Tests", 60}}, {{"Tests", 4}, {"Labs", 1}}}, 2,
         "Not included in ANY calculations!", true},
    };
    for (const Case &c : cases) {
        openClass8C();
        buildMarkSet(c.set);
        CurrentEntry = int16_t(c.shown);
        LoadEntrySections(CurrentEntry);
        frmMarkEntry &f = open(0);
        EXPECT_EQ(f.lblMECatData->Caption(), QString::fromUtf8(c.line)) << c.name;
        EXPECT_EQ(f.lblMECatData->isVisible(), c.lineShown) << c.name;
        EXPECT_EQ(f.cmdMEExit->Caption(), "< &Back") << c.name;
        vb::Unload<frmMarkEntry>();
        ui::Settle();
    }

    // A weight of 0 over 10 warns once and is kept; the category can be changed too.
    openClass8C();
    // Category weighting with a median, so the line starts hidden.
    buildMarkSet({1, 1, {{"Labs", 40}, {"Tests", 60}}, {{"Labs", 10}, {"Tests", 20}}});
    CurrentEntry = 2;
    LoadEntrySections(CurrentEntry);
    frmMarkEntry &f = open(0);
    EXPECT_FALSE(f.lblMECatData->isVisible());
    answerBoxes({vb::vbOK});
    // A weight of 0 warns once, is kept, and shows the line with its notice, a red label and a
    // tooltip naming the entry.
    typeAndLeave(f.txtMEWeight, QStringLiteral("0"));
    EXPECT_EQ(shownBoxTitles().last(), "CHANGE WEIGHT TO ZERO");
    EXPECT_FLOAT_EQ(EntryWeights[2], 0);
    EXPECT_EQ(f.lblMECatData->Caption(), "Not included in ANY calculations!");
    EXPECT_TRUE(f.lblMECatData->isVisible());
    EXPECT_EQ(vb::ForeColorOf(f.lblMEWeight), vb::vbRed);
    EXPECT_EQ(f.lblMEWeight->toolTip(), " Wt. = 0  -  [E2] will NOT 'count'. ");
    EXPECT_EQ(f.cmdMEExit->Caption(), "&Save");
    vb::BoxScript::ClearShown();
    // A second 0 on an entry already weighted 0 raises no box.
    typeAndLeave(f.txtMEWeight, QStringLiteral("0"));
    EXPECT_TRUE(shownBoxTitles().isEmpty());
    // Picking a category in the list changes the entry's category at once.
    ui::Pick(f.cboMECat, QStringLiteral("Labs"));
    EXPECT_EQ(EntryCategories[2], "Labs");
}

} // namespace
