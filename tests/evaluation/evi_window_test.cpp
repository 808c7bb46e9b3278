// The student evaluation window on the fixture class QZEV06 (fixtures/QZEV06.md holds the
// hand-worked results): opening and leaving, the student chooser, the filters, the entries and
// categories views, the rank message and the stored report options.
#include "evi_fixture.h"

#include "core/adjusted_results.h"
#include "core/calc/calc_results.h"
#include "core/markset_tables.h"
#include "core/student_report_state.h"
#include "core/line_break.h"
#include "ui/window_table.h"
#include "evaluation/student/frmEVI.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <QFile>

using namespace QZ07_98;

namespace {

using EviWindow = EviWindowFixture;

} // namespace

TEST(EviRankMessage, OrdinalSuffixes)
{
    // Ordinal suffixes: 11 to 13 and 111 to 113 take "th" even though they end in 1, 2 or 3. 21,
    // 101 and 121 take "st". The total is fixed at 150 and is printed as given.
    const struct {
        int rank;
        const char *text;
    } cases[] = {{1, "1st"},     {2, "2nd"},     {3, "3rd"},     {4, "4th"},     {11, "11th"},
                 {12, "12th"},   {13, "13th"},   {21, "21st"},   {22, "22nd"},   {101, "101st"},
                 {111, "111th"}, {112, "112th"}, {113, "113th"}, {121, "121st"}};
    for (const auto &c : cases)
        EXPECT_EQ(eviRankMsg(c.rank, 150), QStringLiteral("Rank: ") + QLatin1String(c.text) + QStringLiteral(" of 150"))
            << c.rank;
}

TEST_F(EviWindow, OpensFromTheMainWindowAndFromTheClassSummary)
{
    studentReport(Chen, [this](frmEVI &w) {
        // The class combo's index is the list position minus one, while EviStudent holds the
        // record number, which is a separate value.
        EXPECT_EQ(w.cboEVIClass->ListIndex(), Chen - 1);
        EXPECT_EQ(w.EviStudent, RecChen);
        EXPECT_EQ(CurrentStudentPos, Chen);
        EXPECT_EQ(w.lblEVIAvg100Val->text(), QStringLiteral("81.6%"));
        EXPECT_EQ(w.lblEVICavgVal->text(), QStringLiteral("67.2%"));
        EXPECT_EQ(w.lblMedianVal->text(), QStringLiteral("78.0%"));
        EXPECT_EQ(w.lblEVIMissing->text(), QStringLiteral("Missing of 6"));
        EXPECT_EQ(w.lblSelected->text(), QStringLiteral("Wt. Average"));
        EXPECT_TRUE(w.pnlEVI(0)->isVisible());
        // No report type is ticked yet: the print button waits for one.
        EXPECT_EQ(w.cmdEVIHC->Caption(), QStringLiteral("Print"));
        EXPECT_FALSE(w.cmdEVIHC->isEnabled());
    });
    EXPECT_TRUE(m_main->isVisible());

    // whenReady sets shown only when the student window actually runs the callback. The check
    // after classReport fails if double-clicking the row never opened it.
    bool shown = false;
    classReport([&shown](frmEVC &evc) {
        whenReady(
            [](frmEVI &w) {
                EXPECT_EQ(w.EviStudent, RecBell);
                // Bell: one entry without a mark, two Zero! marks, rank 4 of 4.
                EXPECT_EQ(w.lblEVIMissingNM->text(), QStringLiteral("1"));
                EXPECT_EQ(w.lblEVIMissingZ->text(), QStringLiteral("2"));
                ui::Click(w.chkEVIRank);
                EXPECT_EQ(w.lblSelected->text(), QStringLiteral("Rank: 4th of 4"));
            },
            shown);
        // The summary row is set before the double-click handler runs, so the window opens on
        // Bell.
        evc.EvcSummaryRow = Bell;
        evc.grdEVCSummary_DblClick();
        // Back uncovers the class window, not the main window.
        EXPECT_TRUE(evc.isVisible());
        EXPECT_EQ(ScreenCode, 1);
    });
    EXPECT_TRUE(shown);
}

TEST_F(EviWindow, StudentListsAndTheSpinButton)
{
    // Names of 17 and 18 characters: the range lists shorten only the longer one.
    StudentLastNames[RecChen] = QStringLiteral("Chenoweth-A");
    StudentLastNames[RecDiaz] = QStringLiteral("Diaz-Montoya");
    StudentFirstNames[RecDiaz] = QStringLiteral("Marc");
    studentReport(Abernathy, [](frmEVI &w) {
        EXPECT_EQ(w.cboEVIClass->List(0), QStringLiteral("  1. Abernathy-Quinn, Isabella"));
        EXPECT_EQ(w.cboEVISeq(0)->List(0), QStringLiteral("  1. Abernathy-Quinn, I"));
        EXPECT_EQ(w.cboEVIClass->List(2), QStringLiteral("  3. Chenoweth-A, Lily"));
        EXPECT_EQ(w.lstEVISelect->List(2), QStringLiteral("  3. Chenoweth-A, Lily"));
        EXPECT_EQ(w.cboEVIClass->List(3), QStringLiteral("  4. Diaz-Montoya, Marc"));
        EXPECT_EQ(w.cboEVISeq(1)->List(3), QStringLiteral("  4. Diaz-Montoya, M"));

        // Spinning up at the first student beeps once and stays at index 0. Four downs reach index
        // 4 without a beep. A fifth down at the last student beeps again and does not move.
        vb::ResetBeepCount();
        emit w.spnEVI->SpinUp();
        EXPECT_EQ(vb::BeepCount(), 1);
        EXPECT_EQ(w.cboEVIClass->ListIndex(), 0);
        for (int i = 0; i < 4; ++i)
            emit w.spnEVI->SpinDown();
        EXPECT_EQ(w.cboEVIClass->ListIndex(), 4);
        EXPECT_EQ(CurrentStudentPosition, Fitzgerald);
        EXPECT_EQ(w.EviStudent, RecFitzgerald);
        EXPECT_EQ(vb::BeepCount(), 1);
        emit w.spnEVI->SpinDown();
        EXPECT_EQ(vb::BeepCount(), 2);
        EXPECT_EQ(w.cboEVIClass->ListIndex(), 4);
        // Diaz has no result at all.
        w.cboEVIClass->SetListIndex(Diaz - 1);
        // A student with no result shows Voidel, no grade, "All" missing and "None" Zero!.
        EXPECT_EQ(w.lblEVIAvg100Val->text(), QStringLiteral("Voidel"));
        EXPECT_EQ(w.lblEVISuggGradeVal->text(), QStringLiteral("---"));
        EXPECT_EQ(w.lblEVIMissingNM->text(), QStringLiteral("All"));
        EXPECT_EQ(w.lblEVIMissingZ->text(), QStringLiteral("None"));
    });
}

TEST_F(EviWindow, PositionBeyondTheClassShowsTheFirstStudent)
{
    bool ran = false;
    whenReady(
        [](frmEVI &w) {
            EXPECT_EQ(w.EviStudent, RecAbernathy);
            EXPECT_EQ(CurrentStudentPosition, 1);
        },
        ran);
    // Position 9 lies past the class, so the window shows the first student and resets
    // CurrentStudentPosition to 1. ScreenCode is set before ShowWindowNamed.
    CurrentStudentPosition = 9;
    ScreenCode = 2;
    ShowWindowNamed(QStringLiteral("frmEVI"));
    EXPECT_TRUE(ran);
}

TEST_F(EviWindow, TermAndCategoryListsAndTheRestoreMessage)
{
    studentReport(Abernathy, [this](frmEVI &w) {
        EXPECT_EQ(items(w.cboEVITerm), QStringList({"[ALL]", "T1", "T2", "T4"}));
        EXPECT_EQ(items(w.cboEVICat), QStringList({"[ALL]", "Tests", "Assign"}));
        EXPECT_EQ(w.lblWtFactor->text(), QStringLiteral("Note: Weight Factor combines Entry and Category weights."));

        // A term with one category: the summary options go off.
        w.cboEVITerm->SetListIndex(2);
        EXPECT_EQ(SelectedTerm, QStringLiteral("T2"));
        EXPECT_EQ(items(w.cboEVICat), QStringList({"[ALL]", "Tests"}));
        EXPECT_FALSE(w.c3dEVIHC(12)->isEnabled());
        EXPECT_EQ(w.c3dEVIHC(12)->Value(), 0);
        EXPECT_EQ(w.lblSelected->text(), QStringLiteral("Wt. Average (Selected)"));

        w.cboEVITerm->SetListIndex(1);
        EXPECT_EQ(w.cboEVITerm->toolTip(), QStringLiteral(" Term: T1 is 50.0% of all Categories. "));

        // Hand-adjusted results: the next recalculation says once that they are gone.
        ResultsAdjusted = 1;
        answerBoxes({vb::vbOK});
        w.cboEVICat->SetListIndex(1);
        EXPECT_EQ(shownBoxTitles(), QStringList({"CALCULATED MARKS RESTORED"}));
        EXPECT_EQ(w.cboEVITerm->toolTip(), QStringLiteral(" Term: T1 is 40.0% of Category: Tests. "));
        EXPECT_EQ(w.lblWtFactor->text(), QStringLiteral("Note: Weight Factor is the weight of an entry as a percent."));
        EXPECT_FALSE(w.cmdEVI(1)->isEnabled());
        // Returning to "[ALL]" with two categories re-enables box 12 at its stored value of 1 and
        // enables the categories button again.
        w.cboEVICat->SetListIndex(0);
        EXPECT_EQ(shownBoxTitles().size(), 1);
        // Back on "[ALL]" with two categories: the stored choices, not the last shown ones.
        EXPECT_TRUE(w.c3dEVIHC(12)->isEnabled());
        EXPECT_EQ(w.c3dEVIHC(12)->Value(), 1);
        EXPECT_TRUE(w.cmdEVI(1)->isEnabled());
    });

    // A weight-0 category under category weighting is never listed.
    CategoryWeights[category(QStringLiteral("Assign"))] = 0;
    studentReport(Abernathy, [](frmEVI &w) {
        EXPECT_EQ(items(w.cboEVICat), QStringList({"[ALL]", "Tests"}));
        EXPECT_EQ(items(w.cboEVITerm), QStringList({"[ALL]", "T1", "T2", "T4"}));
    });
}

TEST_F(EviWindow, EntriesGridByCategoryWeighting)
{
    studentReport(Abernathy, [](frmEVI &w) {
        const vb::MSGrid *g = w.grdEVIMarks;
        // Category weighting gives 13 columns. Entry weighting adds one, which moves the
        // weight-factor column to 6.
        ASSERT_EQ(g->Cols(), 13);
        EXPECT_EQ(g->Rows(), 7);
        EXPECT_EQ(g->TextAt(0, 1), LF + "TITLES        Sort by: Entry +");
        EXPECT_EQ(g->TextAt(0, 5), QStringLiteral("Wt.\nFactor"));
        const QStringList first = cells(g, 1);
        EXPECT_EQ(first.mid(0, 2), QStringList({"1 ", "Unit 1 Test"}));
        EXPECT_EQ(first.mid(3, 8), QStringList({"T1", "Tests", "24.0  ", "45/50", "90.0   ", "60.0   ", "30.0   ", "A+"}));
        const int bonus = entryRow(g, 6);
        EXPECT_EQ(row(g, bonus, 5, 7), QStringList({"n/a  ", "10/10", "100.0   "}));
        // Outside BONUS the factors add up to 100.
        double sum = 0;
        for (int r = 1; r < g->Rows(); ++r)
            if (r != bonus)
                sum += g->TextAt(r, 5).trimmed().toDouble();
        // Each factor cell has one decimal, so the sum of the non-BONUS rows is allowed 0.05 of
        // rounding drift around 100.
        EXPECT_NEAR(sum, 100.0, 0.05);

        // Bell in "Mark -": marks first, the entry without a mark last, Zero! as 0/out-of with
        // the class average as its difference.
        w.cboEVIClass->SetListIndex(Bell - 1);
        // Choosing sort option 5 stores it in StudentReportSortOrder and flags the configuration
        // as changed. The sort combo follows it.
        ui::Click(w.optEVISort(5));
        EXPECT_EQ(StudentReportSortOrder, 5);
        EXPECT_EQ(UserConfigChanged, 1);
        EXPECT_EQ(w.cboEVISort->ListIndex(), 5);
        EXPECT_EQ(g->TextAt(0, 1), LF + "TITLES        Sort by: Mark -");
        // Column 2 is compared with itself, so any value is accepted there.
        EXPECT_EQ(row(g, 6, 0, 7), QStringList({"6 ", "Science Fair", g->TextAt(6, 2), "T4", "BONUS", "", "",
                                                 "---      "}));
        const int zero = entryRow(g, 1);
        EXPECT_GE(zero, 4);
        // A Zero! counts as 0, so its difference is 0 minus the class average of 60.0, which is
        // -60.0.
        EXPECT_EQ(row(g, zero, 6, 9), QStringList({"0/50", "Zero!  ", "60.0   ", "-60.0   "}));
        EXPECT_EQ(row(g, 1, 7, 7), QStringList({"50.0   "}));
    });
}

TEST_F(EviWindow, EntriesGridByEntryWeighting)
{
    // A weight of 1 among 2001: below a tenth of a percent. A fractional mark shows its half.
    WeightingMethod = 0;
    EntryWeights[1] = 999;
    EntryWeights[4] = 999;
    RawMarks[2 * StudentStride + RecChen] = 17.5f;
    MarkPercents[2 * StudentStride + RecChen] = 87.5f;
    studentReport(Abernathy, [](frmEVI &w) {
        const vb::MSGrid *g = w.grdEVIMarks;
        ASSERT_EQ(g->Cols(), 14);
        EXPECT_EQ(w.EviWeightFactorCol, 6);
        EXPECT_EQ(g->TextAt(0, 5), QStringLiteral("Wt. /\n2001"));
        EXPECT_EQ(row(g, entryRow(g, 1), 5, 6), QStringList({"999 ", "49.9  "}));
        EXPECT_EQ(row(g, entryRow(g, 7), 5, 6), QStringList({"1 ", "<0.1  "}));
        w.cboEVIClass->SetListIndex(Chen - 1);
        // The fractional mark keeps its half as 17.5/20, while a whole mark prints without
        // decimals as 9/10.
        EXPECT_EQ(row(g, entryRow(g, 2), 7, 8), QStringList({"17.5/20", "87.5   "}));
        EXPECT_EQ(row(g, entryRow(g, 3), 7, 7), QStringList({"9/10"}));
    });
}

TEST_F(EviWindow, CategoryAnalysisGrid)
{
    studentReport(Abernathy, [](frmEVI &w) {
        ui::Click(w.cmdEVI(1));
        ASSERT_TRUE(w.pnlEVI(1)->isVisible());
        const vb::MSGrid *g = w.grdEVICatAnal;
        ASSERT_EQ(g->Cols(), 6);
        EXPECT_EQ(g->TextAt(0, 0), QStringLiteral("CATEGORIES\nTerm: [ALL]"));
        EXPECT_EQ(g->TextAt(0, 4), QStringLiteral("% of\nSCI"));
        // The share column of Tests (60.0) and Assign (40.0) adds up to 100.
        EXPECT_EQ(cells(g, 1), QStringList({"Tests", "3", "82.0", "64.3", "60.0", ""}));
        EXPECT_EQ(cells(g, 2), QStringList({"Assign", "2", "85.0", "71.7", "40.0", ""}));
        EXPECT_TRUE(w.fraeviCatEnt->isVisible());
        // optCatExtra(2) lists the entries of the selected category and disables the category
        // combo while the list is shown.
        ui::Click(w.optCatExtra(2));
        EXPECT_EQ(w.fraeviCatEnt->title(), QStringLiteral("Entries: Tests (3 Entries)"));
        EXPECT_EQ(w.grdeviCatEnt->TextAt(0, 0), QStringLiteral("1. "));
        EXPECT_EQ(w.grdeviCatEnt->TextAt(0, 2), QStringLiteral("90.0"));
        EXPECT_FALSE(w.cboEVICat->isEnabled());
        // The grade format.
        ui::Click(w.optEVI_CAFormat(1));
        EXPECT_EQ(w.EviResultFormat, 1);
        EXPECT_EQ(g->TextAt(1, 2), QStringLiteral("A-"));
        ui::Click(w.optEVI_CAFormat(0));
        // Bell in T1: only a Zero! in Tests.
        ui::Click(w.cmdEVI(0));
        w.cboEVIClass->SetListIndex(Bell - 1);
        w.cboEVITerm->SetListIndex(1);
        ui::Click(w.cmdEVI(1));
        EXPECT_EQ(g->TextAt(1, 2), QStringLiteral("Zero!"));
        EXPECT_EQ(g->TextAt(1, 3), QStringLiteral("60.0"));
        // One listed category carries the whole result.
        w.cboEVIClass->SetListIndex(Abernathy - 1);
        ui::Click(w.cmdEVI(0));
        w.cboEVITerm->SetListIndex(2);
        ui::Click(w.cmdEVI(1));
        EXPECT_EQ(g->Rows(), 2);
        EXPECT_EQ(g->TextAt(1, 4), QStringLiteral("100.0"));
        // No listed category (the BONUS term): an empty grid, frame hidden.
        ui::Click(w.cmdEVI(0));
        // Index 3 is the term that holds only the BONUS entry. The grid keeps one empty data row,
        // and the entries frame is hidden.
        w.cboEVITerm->SetListIndex(3);
        ui::Click(w.cmdEVI(1));
        EXPECT_EQ(g->Rows(), 2);
        EXPECT_EQ(g->TextAt(1, 0), QString());
        EXPECT_FALSE(w.fraeviCatEnt->isVisible());
    });
}

TEST_F(EviWindow, CategorySharesByEqualWeightingAndTheMedianLayout)
{
    // WeightingMethod 2 gives each category a share in proportion to its marks: 3 of 4 is 75.0 and
    // 1 of 4 is 25.0.
    WeightingMethod = 2;
    studentReport(Fitzgerald, [](frmEVI &w) {
        ui::Click(w.cmdEVI(1));
        const vb::MSGrid *g = w.grdEVICatAnal;
        // Three of her four marks are tests.
        EXPECT_EQ(row(g, 1, 1, 1) + row(g, 1, 4, 4), QStringList({"3", "75.0"}));
        EXPECT_EQ(row(g, 2, 1, 1) + row(g, 2, 4, 4), QStringList({"1", "25.0"}));
    });
    WeightingMethod = 1;
    // CalcMethod 1 turns the analysis headers into medians and leaves columns 4 and 5 of the first
    // row blank.
    CalcMethod = 1;
    studentReport(Abernathy, [](frmEVI &w) {
        ui::Click(w.cmdEVI(1));
        const vb::MSGrid *g = w.grdEVICatAnal;
        ASSERT_EQ(g->Cols(), 6);
        EXPECT_EQ(g->ColWidth(0), 2475);
        EXPECT_EQ(row(g, 0, 2, 3), QStringList({"Student\nMedian", "Class\nMedian"}));
        EXPECT_EQ(row(g, 1, 4, 5), QStringList({"", ""}));
    });
}

TEST_F(EviWindow, ReportOptionsFromAnEmptyConfiguration)
{
    studentReport(Abernathy, [](frmEVI &w) {
        // These are the defaults the window ticks when the configuration is empty.
        for (int slot : {1, 3, 5, 6, 7, 9, 12, 13, 14, 15, 16, 17, 18, 19, 21, 24})
            EXPECT_EQ(w.c3dEVIHC(slot)->Value(), 1) << slot;
        for (int slot : {2, 4, 8, 10, 11, 20, 22, 23, 26, 27, 28, 31})
            EXPECT_EQ(w.c3dEVIHC(slot)->Value(), 0) << slot;
        EXPECT_EQ(w.chkMiniReport->Value(), 0);
        EXPECT_TRUE(w.optLastX(1)->Value());
        EXPECT_TRUE(w.optComment(0)->Value());
        for (int i : {1, 2, 6, 7})
            EXPECT_EQ(w.c3dHCHead(i)->Value(), 1) << i;
        for (int i : {3, 4, 5, 8})
            EXPECT_EQ(w.c3dHCHead(i)->Value(), 0) << i;
        EXPECT_TRUE(w.c3dEVIHC(20)->isEnabled());
        EXPECT_EQ(w.chkEVIMark->Value(), 1);
        // "Raw Weight *" does not count under category weighting.
        w.c3dEVIHC(8)->SetValue(1);
        w.EVI_ReadReportOptions();
        EXPECT_EQ(StudentReportOptions[8], 0);
        EXPECT_EQ(w.EviNameIds, 1);
        EXPECT_EQ(UserConfigChanged, 0);
    });
    // Nothing changed: nothing written.
    EXPECT_FALSE(QFile::exists(dataPath(UserConfigFileName)));
}

TEST_F(EviWindow, StoredHeadingAndAClassWithoutBirthDates)
{
    // Heading options 1 to 3 and box 20 are stored as on. With every birth date cleared, option 3
    // and box 20 are disabled and shown off, and the age reads "n/a".
    for (int i = 1; i <= 3; ++i)
        StudentReportHeadingOptions[i] = 1;
    StudentReportOptions[20] = 1;
    for (int s = 1; s < StudentStride; ++s)
        StudentBirthDates[s].clear();
    studentReport(Abernathy, [](frmEVI &w) {
        EXPECT_EQ(w.c3dHCHead(1)->Value(), 1);
        EXPECT_EQ(w.c3dHCHead(2)->Value(), 1);
        EXPECT_EQ(w.c3dHCHead(3)->Value(), 0);
        EXPECT_FALSE(w.c3dHCHead(3)->isEnabled());
        EXPECT_EQ(w.c3dEVIHC(20)->Value(), 0);
        EXPECT_FALSE(w.c3dEVIHC(20)->isEnabled());
        EXPECT_EQ(w.lblEVIAgeYVal->text(), QStringLiteral("n/a"));
    });
}

TEST_F(EviWindow, ChangedOptionsAreWrittenAndReadBack)
{
    studentReport(Abernathy, [](frmEVI &w) {
        ui::Click(w.cmdEVI(3));
        ASSERT_TRUE(w.pnlEVI(3)->isVisible());
        w.tabEVIPrint->SetTab(0);
        // Clicking box 4 on the print tab marks the configuration as changed. Closing the window
        // then writes the file and clears the flag.
        ui::Click(w.c3dEVIHC(4));
        EXPECT_EQ(w.c3dEVIHC(4)->Value(), 1);
        EXPECT_EQ(UserConfigChanged, 1);
    });
    ASSERT_TRUE(QFile::exists(dataPath(UserConfigFileName)));
    EXPECT_EQ(UserConfigChanged, 0);
    // The option is cleared in memory, so only the reload from the written file can bring it back
    // to 1. The window is unloaded before reopening so that the new one reads the stored options.
    StudentReportOptions[4] = 0;
    LoadUserConfig();
    EXPECT_EQ(StudentReportOptions[4], 1);
    vb::Unload(vb::FindForm(QStringLiteral("frmEVI")));
    studentReport(Abernathy, [](frmEVI &w) { EXPECT_EQ(w.c3dEVIHC(4)->Value(), 1); });
}

TEST_F(EviWindow, PopupsOpenFromTheStrips)
{
    studentReport(Bell, [](frmEVI &w) {
        // Bell's two Zero! marks.
        ui::Click(w.lblEVIMissingZ);
        ASSERT_TRUE(w.p3dNMZ->isVisible());
        EXPECT_TRUE(w.p3dNMZ->optNMZShow(1)->Value());
        EXPECT_EQ(w.EviNmzCount, 2);
        EXPECT_EQ(w.p3dNMZ->lstNMZ->List(0), QStringLiteral(" 1. Unit 1 Test"));
        EXPECT_EQ(w.p3dNMZ->lstNMZ->List(1), QStringLiteral(" 7. Quiz"));
        // The method pop-up closes the list.
        ui::DblClick(w.lblSelected);
        EXPECT_TRUE(w.p3dCalcMarkPop->isVisible());
        EXPECT_FALSE(w.p3dNMZ->isVisible());
        // Adjusting the mark closes the method pop-up.
        ui::DblClick(w.lblEVIAvg100Val);
        EXPECT_TRUE(w.pnlEVIOVR->isVisible());
        EXPECT_FALSE(w.p3dCalcMarkPop->isVisible());
        EXPECT_EQ(AdjustMode, 0);
        // Another student closes every pop-up.
        w.cboEVIClass->SetListIndex(Chen - 1);
        EXPECT_FALSE(w.pnlEVIOVR->isVisible());

        // The attendance display: the three choices stand in place of the values until one is
        // chosen.
        ui::Click(w.lblAttend);
        EXPECT_TRUE(w.optATTRep(1)->isVisible());
        EXPECT_FALSE(w.lblEVIAbsentVal->isVisible());
        ui::Click(w.optATTRep(1));
        EXPECT_EQ(AttendanceDisplay, 1);
        EXPECT_FALSE(w.optATTRep(1)->isVisible());
        EXPECT_TRUE(w.lblEVIAbsentVal->isVisible());
        EXPECT_EQ(w.lblEVIAbsent->text(), QStringLiteral("% Absent:"));
    });
}
