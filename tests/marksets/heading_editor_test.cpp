// The entry heading editor on class 8C (mark set MAT, today 2006-10-16): a new heading and its
// hand-over to mark entry, an edited heading written at once, the field checks, rescaled marks,
// Cancel, and the weight share line with the proposed weight.
#include "heading_fixture.h"

#include "app/frmMain.h"
#include "core/calc/calculation.h"
#include "core/entry_sections.h"
#include "marksets/frmHeading.h"
#include "platform/msgbox.h"

#include <vector>

using namespace QZ07_98;

namespace {

class HeadingEditorTest : public HeadingWindowTest {};

TEST_F(HeadingEditorTest, NewEntryShowsDefaultsAndNextAddsItInMemoryOnly)
{
    openClass8C();
    const QByteArray before = readBytes(markFile());
    frmHeading &f = openNew();
    // MAT has 11 entries, so a new heading is numbered 12. The term, weight, today's date and the
    // category are offered as defaults.
    EXPECT_EQ(f.p3dTHEntry->Caption(), "ENTRY: 12  (New)");
    EXPECT_EQ(f.cmdTHOkay->Caption(), "&Next >");
    EXPECT_EQ(f.cboTHTerm->Text(), EntryTerms[11]);
    EXPECT_EQ(f.txtTHWeight->Text(), "1");
    EXPECT_EQ(f.cboTHMonth->Text(), "October");
    EXPECT_EQ(f.cboTHDay->Text(), "16");
    EXPECT_EQ(f.lblTHYear->Caption(), "2006");
    EXPECT_EQ(f.cboTHCat->Text(), "Tests");
    EXPECT_EQ(f.lblTHTerm->Caption(), "Unit:");
    EXPECT_EQ(f.fraMask->Caption(), "Templates (NONE)");
    EXPECT_TRUE(f.fraMask->isVisible());
    EXPECT_FALSE(f.fraSelect->isVisible());
    EXPECT_EQ(f.lblClone->Caption(), "Not Available");
    EXPECT_FALSE(f.cmdClone->isEnabled());
    // "Import Marks" hands over to the import marks window.
    EXPECT_TRUE(f.cmdImportMarks->isVisible());
    EXPECT_TRUE(f.cmdImportMarks->isEnabled());

    typeAndLeave(f.txtTHTitle, QStringLiteral("Fractions"));
    // Pick index 1 selects two sections. Only the description boxes of sections 1 and 2 show, and
    // txtTHTotal is disabled because the total is built from the sections.
    ui::Pick(f.cboTHSect, 1);
    EXPECT_TRUE(f.txtTHSectDesc(2)->isVisible());
    EXPECT_FALSE(f.txtTHSectDesc(3)->isVisible());
    EXPECT_FALSE(f.txtTHTotal->isEnabled());
    typeAndLeave(f.txtTHSectDesc(1), QStringLiteral("Part A"));
    typeAndLeave(f.txtTHSectMarks(1), QStringLiteral("10"));
    typeAndLeave(f.txtTHSectDesc(2), QStringLiteral("Challenge"));
    typeAndLeave(f.txtTHSectMarks(2), QStringLiteral("10"));
    // Marking section 2 as bonus moves its 10 out of the total. The total becomes 10 (section 1
    // alone), and the bonus becomes 10.
    ui::Click(f.chkBonus(2));
    EXPECT_EQ(f.txtTHTotal->Text(), "10");
    EXPECT_EQ(f.txtTHBonus->Text(), "10");
    EXPECT_TRUE(f.txtTHBonus->isVisible());

    // Slot 12 gets a stale mark and a stale remark. Next must clear every student's mark and
    // remark in that slot, from 0 to MaxStudents, as the loop below checks.
    RawMarks[12 * StudentStride + 2] = 7; // left behind by an entry that no longer exists
    EntryRemarks[12 * StudentStride + 3] = QStringLiteral("old");
    ui::Click(f.cmdTHOkay);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(EntryCount, 12);
    EXPECT_EQ(CurrentEntry, 12);
    EXPECT_EQ(EntryTitles[12], "Fractions");
    EXPECT_EQ(EntryDates[12], "2006 10 16");
    EXPECT_EQ(EntryCategories[12], "Tests");
    EXPECT_EQ(EntryWeights[12], 1);
    EXPECT_EQ(EntryOutOf[12], 10);
    EXPECT_EQ(EntrySectionCounts[12], 2);
    EXPECT_EQ(SectionCount, 2);
    EXPECT_EQ(SectionTitles[2], "Challenge");
    EXPECT_EQ(SectionBonusFlags[2], 1);
    EXPECT_EQ(BonusSectionsOutOf, 10);
    for (int s = 0; s <= MaxStudents; ++s) {
        EXPECT_EQ(raw(12, s), 0);
        EXPECT_TRUE(remark(12, s).isEmpty());
    }
    // NextAction 6, an unchanged MarkSetChanged and a mark file identical to the bytes read at the
    // start show that the entry exists in memory only.
    EXPECT_EQ(NextAction, 6);
    EXPECT_EQ(MarkSetChanged, 0);
    EXPECT_EQ(readBytes(markFile()), before);
}

TEST_F(HeadingEditorTest, EditedTitleIsWrittenAtOnceAndShownByTheMainWindow)
{
    frmMain &main = vb::FormOf<frmMain>();
    ui::Settle();
    openClass8C();
    main.Hide();
    // Hiding and showing the main window after the class is loaded lets it show entry 11 before
    // cmdYWOHeading is clicked.
    main.Show();
    ui::Settle();
    ASSERT_EQ(CurrentEntry, 11);
    // The heading window is opened by the main window's button, so its checks and its Save run in
    // a handler called when the window is shown.
    ui::WhenShown(QStringLiteral("frmHeading"), [this](vb::Form &w) {
        auto &f = static_cast<frmHeading &>(w);
        EXPECT_EQ(f.cmdTHOkay->Caption(), "&Save");
        EXPECT_TRUE(f.fraSelect->isVisible());
        EXPECT_EQ(f.lstEntries->ListCount(), 11);
        typeAndLeave(f.txtTHTitle, QStringLiteral("Test 11 (redo)"));
        ui::Click(f.cmdTHOkay);
    });
    ui::Click(main.cmdYWOHeading);
    ui::Settle();
    // The title in the mark file, together with MarkSetChanged 0, shows that Save wrote the edit
    // at once. Reloading reads the title back from disk.
    EXPECT_TRUE(readBytes(markFile()).contains("Test 11 (redo)"));
    EXPECT_EQ(main.pnlYWOTitle->Caption(), "Test 11 (redo)");
    EXPECT_EQ(MarkSetChanged, 0);
    reloadMarkSet();
    EXPECT_EQ(EntryTitles[11], "Test 11 (redo)");
    EXPECT_EQ(EntryCount, 11);
}

TEST_F(HeadingEditorTest, FieldsRefuseWhatTheyCannotHold)
{
    openClass8C();
    struct Case {
        const char *box;
        const char *typed;
        std::vector<int> answers;
        std::vector<QString> inputs;
        std::vector<const char *> titles;
        const char *after; // the box's text afterwards
    };
    // Each case gives the answers queued for message boxes, the texts queued for input boxes, the
    // expected box titles in order, and the box's text afterwards. For "Labs", the targets 0, 1000
    // and abc are each refused with "TARGET ERROR" and asked for again, and "2,5" is accepted as
    // 2.5. An empty input for "Essays" drops the new category.
    const Case cases[] = {
        {"cboTHCat", "bonus", {vb::vbOK}, {}, {"RESERVED CATEGORY"}, "Quizzes"},
        {"cboTHCat", "[all]", {vb::vbOK}, {}, {"RESERVED CATEGORY"}, "Quizzes"},
        {"cboTHCat", "Homeworks", {vb::vbOK}, {}, {"CATEGORY ERROR"}, "Quizzes"},
        {"cboTHCat", "Labs", {vb::vbOK, vb::vbOK, vb::vbOK}, {"0", "1000", "abc", "2,5"},
         {"NEW CATEGORY", "TARGET ERROR", "NEW CATEGORY", "TARGET ERROR", "NEW CATEGORY", "TARGET ERROR",
          "NEW CATEGORY"},
         "Labs"},
        {"cboTHCat", "Essays", {}, {""}, {"NEW CATEGORY"}, "Quizzes"},
        {"cboTHTerm", "Semester", {vb::vbOK}, {}, {"UNIT ERROR"}, "1"},
        {"cboTHTerm", "[ALL]", {vb::vbOK}, {}, {"RESERVED UNIT"}, "1"},
        {"txtTHWeight", "0", {vb::vbOK}, {}, {"CHANGE WEIGHT TO ZERO"}, "0"},
        {"txtTHWeight", "1x", {vb::vbOK}, {}, {"INPUT ERROR"}, "1x"},
        {"txtTHTotal", "40", {vb::vbNo}, {}, {"SCALE MARKS"}, "40"},
        {"txtTHTitle", "Quiz \"one\"", {vb::vbOK}, {}, {"INPUT ERROR"}, "Quiz \"one\""},
    };
    for (const Case &c : cases) {
        // Every case reopens entry 1 (Quizzes) and closes it again, so no case sees the edits of
        // another.
        frmHeading &f = openExisting(1);
        ASSERT_EQ(f.cboTHCat->Text(), "Quizzes");
        vb::BoxScript::ClearShown();
        for (int a : c.answers)
            vb::BoxScript::Answer(a);
        for (const QString &t : c.inputs)
            vb::BoxScript::Input(t);
        QWidget *box = ui::Find(&f, QString::fromLatin1(c.box));
        typeAndLeave(box, QString::fromUtf8(c.typed));
        QStringList titles;
        for (const char *t : c.titles)
            titles << QString::fromUtf8(t);
        EXPECT_EQ(shownBoxTitles(), titles) << c.typed;
        EXPECT_EQ(ui::Caption(box), QString::fromUtf8(c.after)) << c.typed;
        closeWindow();
    }
    // The new category with the target 2,5 was added and saved at once.
    ASSERT_EQ(CategoryCount, 4);
    EXPECT_EQ(CategoryNames[2], "Labs");
    EXPECT_FLOAT_EQ(CategoryWeights[2], 2.5f);
    EXPECT_TRUE(readBytes(markFile()).contains("Labs"));

    // A zero weight over a zero weight says nothing.
    frmHeading &f = openExisting(4);
    ASSERT_EQ(f.txtTHWeight->Text(), "0");
    vb::BoxScript::ClearShown();
    typeAndLeave(f.txtTHWeight, QStringLiteral("0"));
    EXPECT_TRUE(shownBoxTitles().isEmpty());
    // A section out-of of 0 keeps the focus.
    ui::Pick(f.cboTHSect, 2);
    answerBoxes({vb::vbOK});
    typeAndLeave(f.txtTHSectMarks(1), QStringLiteral("0"));
    EXPECT_EQ(shownBoxTitles().last(), "Section Error");
    EXPECT_TRUE(f.txtTHSectMarks(1)->hasFocus());
    // Sections added to an existing entry: Save asks whether to enter their data now.
    for (int i = 1; i <= 3; ++i) {
        typeAndLeave(f.txtTHSectMarks(i), QStringLiteral("5"));
        typeAndLeave(f.txtTHSectDesc(i), QStringLiteral("Part"));
    }
    // Answering No to "NEW SECTIONS" leaves NextAction at 0, yet the entry still saves with three
    // sections.
    answerBoxes({vb::vbNo});
    ui::Click(f.cmdTHOkay);
    EXPECT_EQ(shownBoxTitles().last(), "NEW SECTIONS");
    EXPECT_EQ(NextAction, 0);
    EXPECT_EQ(EntrySectionCounts[4], 3);
    // Fewer sections than the entry has are refused.
    frmHeading &h = openExisting(4);
    answerBoxes({vb::vbOK});
    // Dropping to two sections on an entry that now has three is refused. The count returns to 3,
    // and section 3 stays shown.
    ui::Pick(h.cboTHSect, 1);
    EXPECT_EQ(shownBoxTitles().last(), "REMOVE SECTION");
    EXPECT_EQ(h.cboTHSect->Text(), "3");
    EXPECT_TRUE(h.txtTHSectDesc(3)->isVisible());
    closeWindow();

    // A 31st category.
    while (CategoryCount < MaxCategories) {
        WorkText = QStringLiteral("C") + QString::number(CategoryCount);
        AddCategory(1);
    }
    frmHeading &g = openExisting(1);
    answerBoxes({vb::vbOK});
    typeAndLeave(g.cboTHCat, QStringLiteral("Extra"));
    EXPECT_EQ(shownBoxTitles().last(), "CATEGORY LIMIT");
    EXPECT_EQ(g.cboTHCat->Text(), "Quizzes");
}

TEST_F(HeadingEditorTest, ValidationListsEveryProblem)
{
    openClass8C();
    frmHeading &f = openNew();
    // SetText does not enter or leave a field, so no per-field check runs. UpdateSectionTotals is
    // called by hand so the totals follow the three bonus sections and section 2's empty out-of.
    f.cboTHTerm->SetText(QString());
    ui::Pick(f.cboTHSect, 2);
    for (int i = 1; i <= 3; ++i) {
        f.txtTHSectDesc(i)->SetText(QStringLiteral("Part"));
        f.txtTHSectMarks(i)->SetText(QStringLiteral("10"));
        f.chkBonus(i)->SetValue(vb::vbChecked);
    }
    f.txtTHSectMarks(2)->SetText(QString());
    f.UpdateSectionTotals();
    answerBoxes({vb::vbOK});
    // A single box lists every problem. The window stays open, no entry is added, and the empty
    // title is painted red.
    ui::Click(f.cmdTHOkay);
    ASSERT_EQ(vb::BoxScript::Shown().size(), 1);
    EXPECT_EQ(shownBoxTitles().first(), "ENTRY TEMPLATE ERROR");
    EXPECT_EQ(shownBoxTexts().first(), "The following problems have been detected:\n\n"
                                       "   -> A [Unit] has not been entered.\n"
                                       "   -> A [Title] has not been entered.\n"
                                       "   -> The [Out Of] value is less than 1.\n"
                                       "   -> Invalid Description and/or 'Out Of' in Section: b.\n"
                                       "   -> The [Bonus] is greater than the [Out Of] value.\n"
                                       "\n\nPlease check and correct or press 'Cancel'.");
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(EntryCount, 11);
    EXPECT_EQ(vb::BackColorOf(f.txtTHTitle), vb::vbRed);
}

TEST_F(HeadingEditorTest, ScaledMarksFollowTheOutOfAndCancelPutsThemBack)
{
    openClass8C();
    // Entry 1 is set out of 10. Student 1 has 6 (60%), and student 2 has the negative -1, which
    // must stay negative when the marks are scaled.
    EntryOutOf[1] = 10;
    RawMarks[1 * StudentStride + 1] = 6;
    MarkPercents[1 * StudentStride + 1] = 60;
    RawMarks[1 * StudentStride + 2] = -1;
    MarkPercents[1 * StudentStride + 2] = -10;
    MarkSetChanged = 2; // earlier unsaved changes survive a Cancel
    frmHeading &f = openExisting(1);
    answerBoxes({vb::vbYes});
    typeAndLeave(f.txtTHTotal, QStringLiteral("20"));
    // Answering Yes scales by the new out-of over the old: 6 × 20 / 10 = 12. The percent stays 60,
    // and section 1 follows the raw mark.
    EXPECT_EQ(shownBoxTitles().last(), "SCALE MARKS");
    EXPECT_FLOAT_EQ(raw(1, 1), 12);
    EXPECT_FLOAT_EQ(percent(1, 1), 60);
    EXPECT_LT(raw(1, 2), 0);
    EXPECT_FLOAT_EQ(SectionMarks[StudentStride + 1], 12);
    // Cancel restores the marks, the section mark and the out-of. MarkSetChanged keeps the 2 set
    // before the window opened.
    ui::Click(f.cmdTHCancel);
    EXPECT_FLOAT_EQ(raw(1, 1), 6);
    EXPECT_FLOAT_EQ(raw(1, 2), -1);
    EXPECT_FLOAT_EQ(SectionMarks[StudentStride + 1], 6);
    EXPECT_FLOAT_EQ(EntryOutOf[1], 10);
    EXPECT_EQ(MarkSetChanged, 2);

    // Yes and Save keep the scaled marks under the new out-of; Cancel in the question keeps both.
    frmHeading &g = openExisting(1);
    // Cancel in the "SCALE MARKS" question puts the total back to 10. Yes and then Save keep 20
    // and 12, which the reload confirms from disk.
    answerBoxes({vb::vbCancel});
    typeAndLeave(g.txtTHTotal, QStringLiteral("30"));
    EXPECT_EQ(g.txtTHTotal->Text(), "10");
    answerBoxes({vb::vbYes});
    typeAndLeave(g.txtTHTotal, QStringLiteral("20"));
    ui::Click(g.cmdTHOkay);
    reloadMarkSet();
    EXPECT_FLOAT_EQ(EntryOutOf[1], 20);
    EXPECT_FLOAT_EQ(raw(1, 1), 12);
    EXPECT_FLOAT_EQ(percent(1, 1), 60);
}

TEST_F(HeadingEditorTest, NewCategoryThenNextStillAddsTheEntry)
{
    openClass8C();
    frmHeading &f = openNew();
    typeAndLeave(f.txtTHTitle, QStringLiteral("Lab 1"));
    typeAndLeave(f.txtTHTotal, QStringLiteral("15"));
    // The queued input "40" answers the target question for the new category Labs. That category
    // is saved at once, and Next then still adds entry 12 under it.
    answerInputs({QStringLiteral("40")});
    typeAndLeave(f.cboTHCat, QStringLiteral("Labs"));
    EXPECT_EQ(MarkSetChanged, 0); // the new category was saved at once
    ui::Click(f.cmdTHOkay);
    EXPECT_EQ(EntryCount, 12);
    EXPECT_EQ(EntryCategories[12], "Labs");
    EXPECT_EQ(EntryOutOf[12], 15);
    EXPECT_EQ(NextAction, 6);
}

TEST_F(HeadingEditorTest, CancelOfANewHeadingLeavesTheMarkSetAsItWas)
{
    openClass8C();
    // A mark set without entries: nothing to load back.
    CurrentMarkSet = 2;
    LoadMarkFile(1);
    ASSERT_EQ(EntryCount, 0);
    ASSERT_EQ(CurrentEntry, 0);
    frmHeading &f = openNew();
    EXPECT_EQ(f.cboTHTerm->Text(), "1");
    typeAndLeave(f.txtTHTitle, QStringLiteral("First"));
    ui::Click(f.cmdTHCancel);
    EXPECT_EQ(EntryCount, 0);
    EXPECT_EQ(CurrentEntry, 0);
    EXPECT_EQ(MarkSetChanged, 0);
    EXPECT_EQ(NewEntryMode, 0);
    EXPECT_EQ(NextAction, 0);
}

// The close box saves as Save does once the heading was typed into (the field still being typed in
// counts), and leaves an untouched heading as Cancel does: no empty entry is added.
TEST_F(HeadingEditorTest, TheCloseBoxSavesATypedHeadingAndCancelsAnUntouchedOne)
{
    openClass8C();
    frmHeading &untouched = openNew();
    untouched.close();
    ui::Settle();
    EXPECT_FALSE(untouched.isVisible());
    EXPECT_EQ(EntryCount, 11);
    EXPECT_EQ(NewEntryMode, 0);
    EXPECT_EQ(NextAction, 0);

    frmHeading &typed = openNew();
    typeAndLeave(typed.txtTHTotal, QStringLiteral("20"));
    // ui::Type leaves the focus in the title box. The close box must still count that typing and
    // add entry 12.
    ui::Type(typed.txtTHTitle, QStringLiteral("Fractions"));
    typed.close();
    ui::Settle();
    EXPECT_FALSE(typed.isVisible());
    EXPECT_EQ(EntryCount, 12);
    EXPECT_EQ(EntryTitles[12], "Fractions");
    EXPECT_EQ(NextAction, 6);

    // openClass8C copies the class files again, so entry 11 is back as it was before the existing
    // heading is edited.
    openClass8C();
    frmHeading &existing = openExisting(11);
    // selectAll makes the typed text replace the old title instead of adding to it.
    existing.txtTHTitle->selectAll();
    ui::Type(existing.txtTHTitle, QStringLiteral("Test 11 (redo)"));
    existing.close();
    ui::Settle();
    EXPECT_FALSE(existing.isVisible());
    EXPECT_TRUE(readBytes(markFile()).contains("Test 11 (redo)"));
}

// Esc presses Cancel, which drops what the close box saves: with the heading typed into (the
// field still being typed in counts) it asks first. Yes saves as the close box does, No drops the
// heading as Cancel does, Cancel stays.
TEST_F(HeadingEditorTest, EscWithAHeadingTypedAsksWhetherToSaveIt)
{
    openClass8C();
    const QByteArray before = readBytes(markFile());
    frmHeading &untouched = openNew();
    // Esc on an untouched new heading closes it without a box and adds nothing.
    ui::Key(untouched.txtTHTitle, Qt::Key_Escape);
    EXPECT_FALSE(untouched.isVisible());
    EXPECT_TRUE(shownBoxTitles().isEmpty());
    EXPECT_EQ(EntryCount, 11);

    auto typeHeading = [](frmHeading &f) {
        typeAndLeave(f.txtTHTotal, QStringLiteral("20"));
        ui::Type(f.txtTHTitle, QStringLiteral("Fractions"));
    };
    frmHeading &f = openNew();
    typeHeading(f);
    // Cancel in "SAVE CHANGES" keeps the window open. No closes it and drops the heading. Yes
    // saves as the close box does, adding entry 12 in memory with the mark file unchanged.
    answerBoxes({vb::vbCancel});
    ui::Key(f.txtTHTitle, Qt::Key_Escape);
    EXPECT_EQ(shownBoxTitles(), QStringList{"SAVE CHANGES"});
    EXPECT_TRUE(f.isVisible());
    answerBoxes({vb::vbNo});
    ui::Key(f.txtTHTitle, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(EntryCount, 11);
    EXPECT_EQ(NewEntryMode, 0);

    frmHeading &g = openNew();
    typeHeading(g);
    answerBoxes({vb::vbYes});
    ui::Key(g.txtTHTitle, Qt::Key_Escape);
    EXPECT_FALSE(g.isVisible());
    EXPECT_EQ(EntryCount, 12);
    EXPECT_EQ(EntryTitles[12], "Fractions");
    EXPECT_EQ(EntryOutOf[12], 20);
    EXPECT_EQ(NextAction, 6);
    EXPECT_EQ(readBytes(markFile()), before);

    // An existing heading with only the field being typed in changed.
    openClass8C();
    frmHeading &existing = openExisting(11);
    existing.txtTHTitle->selectAll();
    ui::Type(existing.txtTHTitle, QStringLiteral("Test 11 (redo)"));
    vb::BoxScript::ClearShown();
    // For an existing entry, Yes writes the title into the mark file before the window closes.
    answerBoxes({vb::vbYes});
    ui::Key(existing.txtTHTitle, Qt::Key_Escape);
    EXPECT_EQ(shownBoxTitles(), QStringList{"SAVE CHANGES"});
    EXPECT_FALSE(existing.isVisible());
    EXPECT_TRUE(readBytes(markFile()).contains("Test 11 (redo)"));
}

TEST_F(HeadingEditorTest, ChoosingAnotherEntryStoresTheShownHeading)
{
    openClass8C();
    frmHeading &f = openExisting(11);
    typeAndLeave(f.txtTHTitle, QStringLiteral("Renamed"));
    // Leaving the title box already renames the entry's line in the list. Row 10 is entry 11.
    EXPECT_EQ(f.lstEntries->List(10), "11. Renamed");
    // Row 2 is entry 3. lstEntries_MouseUp is called directly to act on the chosen row: it stores
    // entry 11's title and loads entry 3.
    f.lstEntries->setCurrentRow(2);
    f.lstEntries_MouseUp();
    EXPECT_EQ(EntryTitles[11], "Renamed");
    EXPECT_EQ(CurrentEntry, 3);
    EXPECT_EQ(f.txtTHTitle->Text(), EntryTitles[3]);
    EXPECT_EQ(f.cmdClone->Caption(), "Clone #3");
    // A one-section entry's stored heading waits in memory for the next save; Cancel keeps it
    // counted.
    ui::Click(f.cmdTHCancel);
    EXPECT_GT(MarkSetChanged, 0);
}

TEST_F(HeadingEditorTest, EntryListMarksEntriesThatDoNotCount)
{
    openClass8C();
    // Entry 4 has weight 0; entry 2's category gets target 0.4, whose product with weight 1
    // rounds to 0 at opening but not after "Select a Different Entry".
    EntryWeights[2] = 1;
    for (int k = 1; k <= CategoryCount; ++k)
        if (CategoryNames[k] == EntryCategories[2])
            CategoryWeights[k] = 0.4f;
    WeightingMethod = 1;
    frmHeading &f = openExisting(1);
    EXPECT_EQ(f.lstEntries->List(0), "1. " + EntryTitles[1]);
    EXPECT_EQ(f.lstEntries->List(1), "«2» «" + EntryTitles[2] + "»");
    EXPECT_EQ(f.lstEntries->List(3), "«4» «" + EntryTitles[4] + "»");
    ui::Click(f.cmdSelect);
    EXPECT_EQ(f.cmdSelect->Caption(), "Select a Different Entry");
    EXPECT_TRUE(f.fraMask->isVisible());
    ui::Click(f.cmdSelect);
    EXPECT_EQ(f.cmdSelect->Caption(), "View Templates and Clone");
    EXPECT_EQ(f.lstEntries->List(1), "2. " + EntryTitles[2]);
    EXPECT_EQ(f.lstEntries->List(3), "«4» «" + EntryTitles[4] + "»");
}

// The share line on small mark sets built in memory.
class HeadingShareLineTest : public HeadingEditorTest {
protected:
    using Set = MarkSetShape;
    // build passes the shape to buildMarkSet, which replaces the loaded MAT tables in memory.
    static void build(const Set &set) { buildMarkSet(set); }
};

TEST_F(HeadingShareLineTest, ShareLineCases)
{
    struct Case {
        const char *name;
        Set set;
        const char *weight; // typed into the last entry's weight box
        const char *category;
        const char *categoryPart, *overallPart;
        bool bold, shown, categoryRed;
    };
    // With entry weighting, three Tests entries and the last at weight 2, the share is 2/(1+1+2) =
    // 50% of Tests and of the whole. With category weighting and A=60, B=40, the last A entry has
    // 1 of A's 2, giving 50% of A and 50% × 60% = 30% overall. In "tiny share", 1/(1999+1) = 0.05%
    // is shown as "<0.1%".
    const Case cases[] = {
        {"entry weighting", {0, 0, {{"Tests", 100}}, {{"Tests", 1}, {"Tests", 1}, {"Tests", 1}}}, "2", "Tests",
         "50% of [Tests]", "50% Overall", false, true, false},
        {"category weighting",
         {1, 0, {{"A", 60}, {"B", 40}}, {{"B", 1}, {"A", 1}, {"A", 1}}}, "1", "A", "50% of [A]", "30% Overall",
         false, true, false},
        {"tiny share", {0, 0, {{"Tests", 100}}, {{"Tests", 1999}, {"Tests", 1}}}, "1", "Tests", "<0.1% of [Tests]",
         "<0.1% Overall", false, true, false},
        {"bonus", {0, 0, {{"BONUS", 0}, {"Tests", 100}}, {{"Tests", 1}, {"BONUS", 1}}}, "1", "BONUS",
         "100% of [BONUS]", "% Overall: n/a", false, true, false},
        {"weight 0 under the median",
         {0, 1, {{"Tests", 100}}, {{"Tests", 1}, {"Tests", 1}}}, "0", "Tests", "Not included in",
         "ANY calculations!", true, true, false},
        {"median hides the shares", {0, 1, {{"Tests", 100}}, {{"Tests", 1}, {"Tests", 1}}}, "1", "Tests",
         "50% of [Tests]", "50% Overall", false, false, false},
        {"target 0", {1, 0, {{"A", 0}, {"B", 40}}, {{"B", 1}, {"A", 1}}}, "1", "A", "Not included in",
         "ANY calculations!", true, true, true},
        {"equal weighting", {2, 0, {{"Tests", 100}}, {{"Tests", 1}, {"Tests", 1}}}, "1", "Tests", "", "", false,
         true, false},
    };
    for (const Case &c : cases) {
        openClass8C();
        build(c.set);
        frmHeading &f = openExisting(EntryCount);
        // SetText sets the category without leaving the box, so no category check runs.
        // ShowHeadingWeightInfo is then called to refresh the share line.
        f.cboTHCat->SetText(QString::fromUtf8(c.category));
        if (QString::fromUtf8(c.weight) == "0")
            answerBoxes({vb::vbOK}); // "CHANGE WEIGHT TO ZERO"
        typeAndLeave(f.txtTHWeight, QString::fromUtf8(c.weight));
        f.ShowHeadingWeightInfo();
        EXPECT_EQ(f.lblTHCatData->Caption(), QString::fromUtf8(c.categoryPart)) << c.name;
        EXPECT_EQ(f.lblTHAllCatData->Caption(), QString::fromUtf8(c.overallPart)) << c.name;
        EXPECT_EQ(vb::FontBoldOf(f.lblTHCatData), c.bold) << c.name;
        EXPECT_EQ(f.lblTHCatData->isVisible(), c.shown) << c.name;
        EXPECT_EQ(f.lblCatWtZero->isVisible(), c.categoryRed) << c.name;
        EXPECT_EQ(vb::ForeColorOf(f.lblTHCat) == vb::vbRed, c.categoryRed) << c.name;
        if (QString::fromUtf8(c.weight) == "0")
            EXPECT_EQ(f.lblTHWeight->toolTip(), " Wt. = 0  -  This entry will NOT 'count'. ") << c.name;
        closeWindow();
        // Shown boxes are cleared so the next case's "CHANGE WEIGHT TO ZERO" answer starts from an
        // empty list.
        vb::BoxScript::ClearShown();
    }
}

TEST_F(HeadingShareLineTest, NewEntryProposesTheWeightOfTheLatestEntryOfItsCategory)
{
    struct Case {
        const char *name;
        std::vector<std::pair<const char *, float>> entries;
        bool followsOutOf;
        const char *proposed;
    };
    // The proposal is the weight of the latest entry of the chosen category. That is 5 (entry 3),
    // since the Labs entries are ignored. A latest weight of 0 gives 1, and so does an empty set.
    // With chkAutoWt on, the weight follows the out-of of 25.
    const Case cases[] = {
        {"latest Tests entry", {{"Tests", 3}, {"Labs", 7}, {"Tests", 5}, {"Labs", 2}}, false, "5"},
        {"latest of weight 0", {{"Tests", 3}, {"Tests", 0}}, false, "1"},
        {"weight follows the out-of", {{"Tests", 3}}, true, "25"},
        {"no entries", {}, false, "1"},
    };
    for (const Case &c : cases) {
        openClass8C();
        build({0, 0, {{"Labs", 50}, {"Tests", 50}}, c.entries});
        CurrentEntry = EntryCount;
        frmHeading &f = openNew();
        if (c.followsOutOf) {
            ui::Click(f.chkAutoWt);
            typeAndLeave(f.txtTHTotal, QStringLiteral("25"));
        }
        f.cboTHCat->SetText(QStringLiteral("Tests"));
        // Entering and leaving the category box runs its check, which proposes the weight.
        ui::Enter(f.cboTHCat);
        ui::Leave(f.cboTHCat);
        EXPECT_EQ(f.txtTHWeight->Text(), QString::fromUtf8(c.proposed)) << c.name;
        closeWindow();
    }
}

} // namespace
