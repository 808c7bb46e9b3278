// The single-mark update window on class 8C (mark set MAT: Adams, Brown, Chen and Dubois in list
// order) with a two-section entry 12 "Lab" added: changing marks in several entries in one
// visit, what a box text stores, the median line, the grids, and leaving.
#include "entry_windows_fixture.h"

#include "app/frmMain.h"
#include "core/calc/calculation.h"
#include "core/level_tables.h"
#include "core/entry_sections.h"
#include "ui/window_table.h"
#include "marksets/frmMarkUpdate.h"
#include "platform/grid.h"
#include "platform/msgbox.h"

#include <QFileInfo>

using namespace QZ07_98;

namespace {

constexpr int Adams = 3, Brown = 1, Chen = 2, Dubois = 4;

class MarkUpdateTest : public EntryWindowsTest {
protected:
    // Entry 12 "Lab" of two sections, Report out of 10 and Extra out of 5, with its section file:
    // Adams 8 and 4, Brown 6 and 0, the others without a mark.
    void addLab()
    {
        // Raising EntryCount to 12 makes the Lab the last entry, so in the entry grid it is row 11
        // and entry 1 is row 0.
        EntryCount = 12;
        EntryTitles[12] = QStringLiteral("Lab");
        EntryDates[12] = QStringLiteral("2006 10 12");
        EntryCategories[12] = QStringLiteral("Tests");
        EntryTerms[12] = QStringLiteral("1");
        EntryWeights[12] = 1;
        EntrySectionCounts[12] = 2;
        // The entry's out-of is the sum of its section out-ofs, 10 + 5 = 15.
        EntryOutOf[12] = 15;
        SectionCount = 2;
        SectionTitles[1] = QStringLiteral("Report");
        SectionTitles[2] = QStringLiteral("Extra");
        SectionOutOf[1] = 10;
        SectionOutOf[2] = 5;
        SectionBonusFlags[1] = 0;
        SectionBonusFlags[2] = 0;
        // Both section rows are cleared for every student first, so Chen and Dubois hold 0, which
        // these tests read as no mark. A section mark sits at section * StudentStride + student.
        for (int s = 1; s <= MaxStudents; ++s)
            SectionMarks[StudentStride + s] = SectionMarks[2 * StudentStride + s] = 0;
        SectionMarks[StudentStride + Adams] = 8;
        SectionMarks[2 * StudentStride + Adams] = 4;
        SectionMarks[StudentStride + Brown] = 6;
        ReplyCode = 0;
        // The section file is written and checked before the mark file; a ReplyCode of 0 is what
        // the tests take as success.
        SaveEntrySections(12);
        ASSERT_EQ(ReplyCode, 0);
        // The entry's raw mark is the sum of the student's section marks and its percent is taken
        // of 15: Adams 8 + 4 = 12, giving 80 %; Brown 6 + 0 = 6, giving 40 %.
        for (int s : {Adams, Brown}) {
            const float total = SectionMarks[StudentStride + s] + SectionMarks[2 * StudentStride + s];
            RawMarks[12 * StudentStride + s] = total;
            MarkPercents[12 * StudentStride + s] = total / 15 * 100;
        }
        // The set is flagged as changed before SaveMarkFile writes it.
        ++MarkSetChanged;
        SaveMarkFile();
        ASSERT_EQ(ReplyCode, 0);
    }
    // Path of the Lab's section file in the class folder, which the tests read, delete or replace.
    QString sectionFile() const { return classFile(QStringLiteral("M18C.12")); }

    // The window reads the entry and the list position from these globals when it opens; position
    // 1 is the first name in list order, Adams.
    frmMarkUpdate &open(int16_t entry, int16_t position)
    {
        CurrentEntry = entry;
        CurrentStudentPos = position;
        return ui::Open<frmMarkUpdate>();
    }
    // Box i holds the mark of section i; a one-section entry uses box 1 alone.
    static vb::TextBox *box(frmMarkUpdate &f, int i = 1) { return f.txtMKUPSectMark(i); }
    // SectionMarks holds the sections of one entry at a time, so read it only after that entry's
    // sections have been loaded or saved.
    static float section(int i, int student) { return SectionMarks[i * StudentStride + student]; }
};

TEST_F(MarkUpdateTest, MarksChangedInTwoEntriesAreWrittenWhenLeft)
{
    frmMain &main = vb::FormOf<frmMain>();
    ui::Settle();
    openClass8C();
    addLab();
    // Hiding and showing the main window again runs its show handling after the Lab was added; the
    // update button must then be enabled.
    main.Hide();
    main.Show();
    ui::Settle();
    ASSERT_TRUE(main.cmdUpdate->isEnabled());
    // Entry 1's mean before the visit, so the test can show that it is recomputed on leaving.
    const float oldMean = EntryClassMeanPercents[1];
    RoundOff = 0; // the main window starts it from the settings
    // With no current entry or student set, the window opens at the last entry, the Lab, and at
    // Adams, as the first checks show.
    CurrentEntry = 0;
    CurrentStudentPos = 0;

    // The update window is modal, so the checks run from this handler while the click on cmdUpdate
    // is still under way.
    ui::WhenShown(QStringLiteral("frmMarkUpdate"), [this](vb::Form &w) {
        auto &f = static_cast<frmMarkUpdate &>(w);
        EXPECT_EQ(f.lblMKUPTT->Caption(), "Lab");
        EXPECT_EQ(f.p3dKName->Caption(), "Adams, Emma");
        EXPECT_EQ(f.p3dMKUPEntries->Caption(), " Entries - MAT");
        EXPECT_EQ(f.cmdMKUPExit->Caption(), "< &Back");
        // The boxes show the Lab's section marks, and the raw mark line shows their sum of 12 out
        // of 15.
        EXPECT_EQ(box(f, 1)->Text(), "8");
        EXPECT_EQ(box(f, 2)->Text(), "4");
        EXPECT_TRUE(f.lblMKUPSectID(2)->isVisible());
        // The level buttons cannot be chosen for an entry of more than one section.
        EXPECT_FALSE(f.chkABCButtons->isEnabled());
        EXPECT_EQ(f.lblMKUPRawMark->Caption(), "12 out of 15");

        // Storing 9.5 gives Adams 9.5 + 4 = 13.5 of 15 = 90.0 % in row 0, column 2 of the class
        // grid, and the exit button turns into Save.
        typeAndLeave(box(f, 1), QStringLiteral("9.5"));
        EXPECT_EQ(f.cmdMKUPExit->Caption(), "&Save");
        EXPECT_EQ(f.grdMKUPClass->TextAt(0, 2), "90.0%");

        ui::ClickCell(f.grdMKUPEntry, 0, 1); // Integers quiz: the same student is shown
        EXPECT_EQ(f.lblMKUPTT->Caption(), "Integers quiz");
        EXPECT_EQ(f.p3dKName->Caption(), "Adams, Emma");
        // Adams has 13 in entry 1, which is 65 %; 15 becomes 75 %, so entry 1 is marked out of 20.
        EXPECT_EQ(box(f)->Text(), "13");
        typeAndLeave(box(f), QStringLiteral("15"));
        // Row 1 of the class grid is Brown.
        ui::ClickCell(f.grdMKUPClass, 1, 1);
        EXPECT_EQ(f.p3dKName->Caption(), "Brown, Alice");
        typeAndLeave(f.cboMKUPRemarks, QStringLiteral("Late"));

        // Moving to another entry writes the Lab's section file first, so 9.5 is on disk before
        // the window is left.
        ui::ClickCell(f.grdMKUPEntry, 11, 1); // back to the Lab: its section file was written
        QFile sections(sectionFile());
        ASSERT_TRUE(sections.open(QIODevice::ReadOnly));
        EXPECT_TRUE(sections.readAll().contains("9.5"));
        EXPECT_EQ(f.p3dKName->Caption(), "Brown, Alice");
        // Row 0 selects Adams again; the boxes now show the stored 9.5 and the kept 4.
        ui::ClickCell(f.grdMKUPClass, 0, 1);
        EXPECT_EQ(box(f, 1)->Text(), "9.5");
        EXPECT_EQ(box(f, 2)->Text(), "4");
        // The exit button, now Save, closes the window and writes the set.
        ui::Click(f.cmdMKUPExit);
    });
    // Opens the update window; the click returns only after the handler above has clicked Save.
    ui::Click(main.cmdUpdate);
    ui::Settle();
    EXPECT_TRUE(main.isVisible());
    // Adams's 65 % became 75 %.
    EXPECT_NE(EntryClassMeanPercents[1], oldMean);
    // Entry 1's mean is taken over three marks: Adams's new 75 %, Brown's 11 of 20 = 55 % and 60
    // %.
    EXPECT_FLOAT_EQ(EntryClassMeanPercents[1], (75.0f + 55 + 60) / 3);

    // Reading the set back from disk shows that the changes were written, not just held in memory.
    reloadMarkSet();
    ASSERT_EQ(EntryCount, 12);
    EXPECT_FLOAT_EQ(raw(1, Adams), 15);
    EXPECT_FLOAT_EQ(percent(1, Adams), 75);
    EXPECT_EQ(remark(1, Brown), "Late");
    EXPECT_FLOAT_EQ(raw(1, Brown), 11);
    // The Lab's raw mark is the stored sum, 9.5 + 4 = 13.5.
    EXPECT_FLOAT_EQ(raw(12, Adams), 13.5f);
    // The Lab's section marks live in their own file and are loaded separately from the mark set.
    LoadEntrySections(12);
    EXPECT_FLOAT_EQ(section(1, Adams), 9.5f);
    EXPECT_FLOAT_EQ(section(2, Adams), 4);
}

TEST_F(MarkUpdateTest, WhatABoxTextStores)
{
    openClass8C();
    addLab();
    struct Case {
        int16_t entry;
        const char *first;
        const char *second; // nullptr: a one-section entry
        float raw;
        const char *shown; // box 1 after the store
    };
    // One-section texts: "-5", "00", ".0" and "-0" store -1, a Zero!, shown as "0"; "0,5" is read
    // as 0.5; an empty box stores 0, no mark. In the Lab, 5 and -5 total 0 and store -1, while 5
    // and -8 store -3 as they are.
    const Case cases[] = {
        {1, "-5", nullptr, -1, "0"},   {1, "00", nullptr, -1, "0"},  {1, ".0", nullptr, -1, "0"},
        {1, "0,5", nullptr, 0.5f, "0.5"}, {1, "", nullptr, 0, ""},     {1, "-0", nullptr, -1, "0"},
        {12, "0", "", -1, "0"},        {12, "", "0", 0, ""},          {12, "5", "-5", -1, "5"},
        {12, "5", "-8", -3, "5"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + (c.second ? c.second : "(one section)"));
        // Start from a mark, so that every case changes the box.
        RawMarks[c.entry * StudentStride + Adams] = 7;
        MarkPercents[c.entry * StudentStride + Adams] = 35;
        if (c.entry == 12) {
            // For the Lab, sections 4 and 3 are written to its file so that the window loads them
            // when it opens.
            LoadEntrySections(12);
            SectionMarks[StudentStride + Adams] = 4;
            SectionMarks[2 * StudentStride + Adams] = 3;
            SaveEntrySections(12);
        }
        // Position 1 is Adams, whose marks every case reads back.
        frmMarkUpdate &f = open(c.entry, 1);
        typeAndLeave(box(f, 1), QString::fromUtf8(c.first));
        if (c.second)
            typeAndLeave(box(f, 2), QString::fromUtf8(c.second));
        EXPECT_FLOAT_EQ(raw(c.entry, Adams), c.raw);
        EXPECT_EQ(box(f, 1)->Text(), c.shown);
        // Only the Lab case of "0" then "" ends with section 1 stored as -1 and box 2 left empty.
        if (c.entry == 12 && c.raw == -1 && QString::fromUtf8(c.first) == "0") {
            EXPECT_FLOAT_EQ(section(1, Adams), -1);
            EXPECT_EQ(box(f, 2)->Text(), "");
        }
        // The window is unloaded after each case so that the next open builds it afresh from the
        // changed marks.
        vb::Unload<frmMarkUpdate>();
        ui::Settle();
    }
    // None of these texts raised a message box.
    EXPECT_TRUE(shownBoxTitles().isEmpty());
}

TEST_F(MarkUpdateTest, IllegalCharactersAreListedPerSectionAndNothingIsStored)
{
    openClass8C();
    addLab();
    struct Case {
        int16_t entry;
        const char *first;
        const char *second;
        const char *lines;
    };
    // A one-section entry gives a single line with the text; a two-section entry gives a line for
    // each bad section, named by letter.
    const Case cases[] = {
        {1, "1a", nullptr, " -> Illegal character entered [1a]\n"},
        {12, "5x", "1,2,3",
         "   -> Illegal character in Section: a - [5x]\n   -> Illegal character in Section: b - [1,2,3]\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lines);
        // The raw mark before the store, to show that nothing is stored.
        const float before = raw(c.entry, Adams);
        frmMarkUpdate &f = open(c.entry, 1);
        // Texts that reach the store without a box's own check (a key that stores at once).
        box(f, 1)->SetText(QString::fromUtf8(c.first));
        if (c.second)
            box(f, 2)->SetText(QString::fromUtf8(c.second));
        // One OK is queued to answer the error box.
        answerBoxes({vb::vbOK});
        // Setting PendingChange makes StoreChangedMark treat the box texts as a change when it is
        // called directly.
        f.PendingChange = 1;
        f.StoreChangedMark();
        ASSERT_EQ(shownBoxTitles().last(), "ILLEGAL CHARACTER ERROR");
        EXPECT_EQ(shownBoxTexts().last(), QStringLiteral("The following ERROR(s) have been found: \n\n") +
                                              QString::fromUtf8(c.lines) + QStringLiteral("\nPlease Re-Enter!"));
        EXPECT_FLOAT_EQ(raw(c.entry, Adams), before);
        // Since nothing was stored, the exit button is still Back.
        EXPECT_EQ(f.cmdMKUPExit->Caption(), "< &Back");
        vb::Unload<frmMarkUpdate>();
        ui::Settle();
    }
}

TEST_F(MarkUpdateTest, MedianAndCountsOfTheShownEntry)
{
    openClass8C();
    struct Case {
        float marks[4]; // Adams, Brown, Chen, Dubois, out of 20; -1 a Zero!, 0 no mark
        const char *median;
        const char *voidels;
        const char *zeros;
    };
    // Marks out of 20 give percents five times larger. 8, 10, 12, 14 are 40, 50, 60, 70, so the
    // median is 55.0. With Dubois at 0 the median of 40, 50, 60 is 50.0, with one voidel. Three
    // Zero!s count as 0, so 0, 0, 0, 60 gives 0.0. With no marks the median is "---".
    const Case cases[] = {
        {{8, 10, 12, 14}, "55.0", "0", "0"},
        {{8, 10, 12, 0}, "50.0", "1", "0"},
        {{-1, -1, -1, 12}, "0.0", "0", "3"},
        {{0, 0, 0, 0}, "---", "4", "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.median);
        const int students[4] = {Adams, Brown, Chen, Dubois};
        for (int k = 0; k < 4; ++k) {
            RawMarks[1 * StudentStride + students[k]] = c.marks[k];
            MarkPercents[1 * StudentStride + students[k]] = c.marks[k] * 5;
        }
        frmMarkUpdate &f = open(1, 1);
        EXPECT_EQ(f.lblMedVal->Caption(), c.median);
        EXPECT_EQ(f.lblVoidel_Count->Caption(), c.voidels);
        EXPECT_EQ(f.lblZero_Count->Caption(), c.zeros);
        vb::Unload<frmMarkUpdate>();
        ui::Settle();
    }
}

TEST_F(MarkUpdateTest, AStoreThatLeavesNoMarkShowsNoAverage)
{
    openClass8C();
    // The other three students lose their marks, so Adams holds the only mark in entry 1.
    for (int s : {Brown, Chen, Dubois})
        RawMarks[1 * StudentStride + s] = MarkPercents[1 * StudentStride + s] = 0;
    frmMarkUpdate &f = open(1, 1);
    // The voidel button clears Adams's mark, which leaves the entry with no mark at all, so the
    // average, the median and the grid show "---".
    ui::Click(f.cmdUPVoidel);
    EXPECT_FLOAT_EQ(raw(1, Adams), 0);
    EXPECT_EQ(f.lblMKUPAvg->Caption(), "---");
    EXPECT_EQ(f.lblMedVal->Caption(), "---");
    EXPECT_EQ(f.grdMKUPClass->TextAt(0, 2), "---");
    // Zero! stores -1, which counts as a mark of 0: the average becomes 0.0 and the grid shows
    // "Z!".
    ui::Click(f.cmdUPZero);
    EXPECT_FLOAT_EQ(raw(1, Adams), -1);
    EXPECT_EQ(f.lblMKUPAvg->Caption(), "0.0");
    EXPECT_EQ(f.lblMKUPRawMark->Caption(), "Zero!");
    EXPECT_EQ(f.grdMKUPClass->TextAt(0, 2), "Z!");
}

TEST_F(MarkUpdateTest, LevelButtonsServeAOneSectionEntry)
{
    openClass8C();
    EntryOutOf[1] = 100;
    RawMarks[1 * StudentStride + Adams] = 65;
    // With midrange values off, a level button stores the level's cut-off, as checked below.
    RoundOff = 0;
    EnterMidrangeValues = 0;
    frmMarkUpdate &f = open(1, 1);
    // An out-of of 100 turns the buttons on; the remark "A" stays a remark.
    EXPECT_EQ(f.chkABCButtons->Value(), vb::vbChecked);
    EXPECT_TRUE(f.pnlMKUPLG->isVisible());
    EXPECT_EQ(f.cmdUPZero->Caption(), "&Zero!");
    EXPECT_EQ(f.cmdNotes->Caption(), "N&otes");
    // Each button shows a level code and its cut-off; button 9 is B+ at 77.
    EXPECT_EQ(f.cmdMKUPLG(9)->Caption(), "B+  (77.0)");
    // The top level's button stores its cut-off, and the percent line shows its code.
    ui::Click(f.cmdMKUPLG(ReportLevelCount));
    EXPECT_FLOAT_EQ(raw(1, Adams), ReportLevelCutOffs[ReportLevelCount]);
    EXPECT_EQ(f.lblMKUPPercentVal->Caption(), ReportLevelCodes[ReportLevelCount]);
    typeAndLeave(f.cboMKUPRemarks, QStringLiteral("A"));
    EXPECT_EQ(remark(1, Adams), "A");
    EXPECT_FLOAT_EQ(raw(1, Adams), ReportLevelCutOffs[ReportLevelCount]);
    // A level code typed into the box stands for its value.
    typeAndLeave(box(f), QStringLiteral("b+"));
    EXPECT_FLOAT_EQ(raw(1, Adams), 77);
}

// A long remark made while long remarks were allowed is shown and kept without a message once
// they are not; a new long remark is still refused.
TEST_F(MarkUpdateTest, AStoredLongRemarkIsKeptWithoutAMessage)
{
    openClass8C();
    const QString stored = QStringLiteral("Handed in two days late");
    EntryRemarks[1 * StudentStride + Adams] = stored;
    // Long remarks are turned off only after Adams's long remark was stored.
    AllowLongRemarks = 0;
    frmMarkUpdate &f = open(1, 1);
    EXPECT_EQ(f.cboMKUPRemarks->Text(), stored);
    // Leaving the box with the stored remark unchanged raises no message.
    typeAndLeave(f.cboMKUPRemarks, stored);
    EXPECT_TRUE(shownBoxTitles().isEmpty());
    EXPECT_EQ(remark(1, Adams), stored);
    // One OK is queued for the refusal of the new long remark.
    answerBoxes({vb::vbOK});
    typeAndLeave(f.cboMKUPRemarks, QStringLiteral("Handed in three days late"));
    EXPECT_EQ(shownBoxTitles(), QStringList({"REMARK IS TOO LONG."}));
    EXPECT_EQ(remark(1, Adams), stored);
}

TEST_F(MarkUpdateTest, EntryGridMarksTheEntriesThatDoNotCount)
{
    openClass8C();
    struct Case {
        int16_t weighting;
        bool guillemets;
        bool categoryRed;
    };
    // With weighting 0 the Homework entry is shown plainly. Methods 1 and 2 put it in guillemets
    // because its category weight is 0, and only method 1 colours the category red and gives it
    // the tool tip.
    const Case cases[] = {{0, false, false}, {1, true, true}, {2, true, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.weighting);
        WeightingMethod = c.weighting;
        CategoryWeights[1] = 0; // Homework: entry 3
        frmMarkUpdate &f = open(3, 1);
        // Row 2 of the entry grid is entry 3.
        EXPECT_EQ(f.grdMKUPEntry->TextAt(2, 0), c.guillemets ? "«3» " : "3. ");
        EXPECT_EQ(f.grdMKUPEntry->TextAt(2, 1), c.guillemets ? "«Homework 3»" : "Homework 3");
        EXPECT_EQ(vb::ForeColorOf(f.lblMKUPCat), c.categoryRed ? vb::vbRed : vb::RGB(0, 0, 128));
        EXPECT_EQ(f.lblMKUPCat->toolTip(),
                  c.categoryRed ? " Cat. Wt = 0  -  ALL [Homework] entries will NOT 'count'. " : "");
        vb::Unload<frmMarkUpdate>();
        ui::Settle();
    }
    // An entry of weight 0 counts under no weighting.
    WeightingMethod = 0;
    EntryWeights[2] = 0;
    frmMarkUpdate &f = open(2, 1);
    // Row 1 is entry 2; its weight line turns red and gets the tool tip.
    EXPECT_EQ(f.grdMKUPEntry->TextAt(1, 1), "«Test 2»");
    EXPECT_EQ(vb::ForeColorOf(f.lblMKUPWt), vb::vbRed);
    EXPECT_EQ(f.lblMKUPWt->toolTip(), " Wt. = 0  -  [Test 2] will NOT 'count'. ");
}

TEST_F(MarkUpdateTest, OpenedByAnotherViewItReturnsWithoutTheMainWindow)
{
    frmMain &main = vb::FormOf<frmMain>();
    ui::Settle();
    openClass8C();
    main.Hide();
    // A ScreenCode of 1 stands for a view other than the main window, which stays hidden.
    ScreenCode = 1;
    CurrentEntry = 2;
    // Position 3 in list order is Chen.
    CurrentStudentPos = 3;
    ui::WhenShown(QStringLiteral("frmMarkUpdate"), [](vb::Form &w) {
        auto &f = static_cast<frmMarkUpdate &>(w);
        EXPECT_EQ(f.p3dKName->Caption(), "Chen, David");
        EXPECT_EQ(f.lblMKUPTT->Caption(), "Test 2");
        ui::Click(f.cmdMKUPExit);
    });
    // The window is opened by its name, as another view would open it.
    ASSERT_TRUE(ShowWindowNamed(QStringLiteral("frmMarkUpdate")));
    ui::Settle();
    // On leaving, the main window is not shown again, and ScreenCode is kept.
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(ScreenCode, 1);
}

TEST_F(MarkUpdateTest, ChangesOfTheSetMadeBeforeOpeningAreWrittenOnLeaving)
{
    openClass8C();
    RawMarks[1 * StudentStride + Chen] = 19; // changed elsewhere, not written yet
    MarkPercents[1 * StudentStride + Chen] = 95;
    // The set is flagged as changed before the window opens.
    MarkSetChanged = 1;
    frmMarkUpdate &f = open(1, 1);
    // The window itself has changed nothing, so the button still reads Back, yet leaving writes
    // the pending change.
    EXPECT_EQ(f.cmdMKUPExit->Caption(), "< &Back");
    ui::Click(f.cmdMKUPExit);
    reloadMarkSet();
    EXPECT_FLOAT_EQ(raw(1, Chen), 19);
}

// Esc gives a box back its stored value; the close box leaves as Back does: the mark still being
// typed is checked, stored and written with the others.
TEST_F(MarkUpdateTest, EscDropsTypingAndTheCloseBoxStoresIt)
{
    openClass8C();
    RoundOff = 0;
    frmMarkUpdate &f = open(1, 1);
    ASSERT_EQ(box(f)->Text(), "13");
    // Everything is selected so that typing replaces the text instead of adding to it.
    box(f)->selectAll();
    ui::Type(box(f), QStringLiteral("11"));
    ui::Key(box(f), Qt::Key_Escape);
    EXPECT_EQ(box(f)->Text(), "13");
    // After Esc, leaving the box stores nothing: the mark stays 13 and the button stays Back.
    ui::Leave(box(f));
    EXPECT_FLOAT_EQ(raw(1, Adams), 13);
    EXPECT_EQ(f.cmdMKUPExit->Caption(), "< &Back");

    typeAndLeave(box(f), QStringLiteral("14"));
    // 14 of 20 is 70.0 %.
    EXPECT_EQ(f.grdMKUPClass->TextAt(0, 2), "70.0%");
    ui::Type(f.cboMKUPRemarks, QStringLiteral("Late"));
    // Esc empties the remark just typed, since none was stored.
    ui::Key(f.cboMKUPRemarks, Qt::Key_Escape);
    EXPECT_EQ(f.cboMKUPRemarks->Text(), "");

    box(f)->selectAll();
    ui::Type(box(f), QStringLiteral("17"));
    // Closing with 17 still typed stores it and writes the set: 17 of 20 is 85 %.
    f.close();
    ui::Settle();
    EXPECT_FALSE(f.isVisible());
    reloadMarkSet();
    EXPECT_FLOAT_EQ(raw(1, Adams), 17);
    EXPECT_FLOAT_EQ(percent(1, Adams), 85);
    EXPECT_EQ(remark(1, Adams), "");
}

TEST_F(MarkUpdateTest, AnEntryWhoseSectionsCannotBeWrittenIsNotLeft)
{
    openClass8C();
    addLab();
    frmMarkUpdate &f = open(12, 1);
    // Section 1 becomes 10, so the Lab's raw mark is 10 + 4 = 14.
    typeAndLeave(box(f, 1), QStringLiteral("10"));
    // The section file's place is taken by a folder: it cannot be written.
    ASSERT_TRUE(QFile::remove(sectionFile()));
    ASSERT_TRUE(QDir().mkdir(sectionFile()));
    // One OK is queued for the single message the failed write raises.
    answerBoxes({vb::vbOK});
    // The move to entry 1 needs the Lab's sections written; when that fails, the window stays on
    // the Lab and keeps the new marks in memory.
    ui::ClickCell(f.grdMKUPEntry, 0, 1);
    EXPECT_EQ(shownBoxTitles().size(), 1);
    EXPECT_EQ(f.lblMKUPTT->Caption(), "Lab");
    EXPECT_EQ(CurrentEntry, 12);
    EXPECT_FLOAT_EQ(section(1, Adams), 10);
    EXPECT_FLOAT_EQ(raw(12, Adams), 14);

    // Once the place is free, leaving writes the entry.
    ASSERT_TRUE(QDir().rmdir(sectionFile()));
    // Leaving retries the write, which now succeeds.
    ui::Click(f.cmdMKUPExit);
    LoadEntrySections(12);
    EXPECT_FLOAT_EQ(section(1, Adams), 10);
    EXPECT_FLOAT_EQ(section(2, Adams), 4);
}

} // namespace
