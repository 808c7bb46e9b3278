// The class evaluation window on the fixture class QZEV06, opened by "Class Report" of the main
// window: the summary in every format and order, the filters, the modal analysis, the print page
// estimate, leaving the window and the weighting editor's round trip. The expected values are the
// hand-worked results of fixtures/QZEV06.md.
#include "evc_positions.h"
#include "evc_fixture.h"

#include "core/calc/calc_results.h"
#include "core/html_settings.h"
#include "core/level_tables.h"
#include "core/line_break.h"
#include "platform/msgbox.h"

#include <QPointer>

using namespace QZ07_98;

namespace {

// Fixture shared by every test below: each one starts with the fixture class already open.
// classReport then shows the window on that class and runs the given lambda while the window is
// up. The checks after that lambda run once the window has been left.
class EvcWindowTest : public EvcWindowFixture {
protected:
    // Runs the base fixture's SetUp before openFixtureClass. This means the class is opened on top
    // of whatever the base prepares, and every test starts from that same current class.
    void SetUp() override
    {
        EvcWindowFixture::SetUp();
        openFixtureClass();
    }
};

// Alphabetical list positions of the five members of "Science".

} // namespace

// The window opens on view 0 in percent format, alphabetical order, with no term or category
// filter, so lblSelected stays hidden.
TEST_F(EvcWindowTest, SummaryOpensInPercentAlphaOrderWithEveryStudentsResult)
{
    classReport([](frmEVC &w) {
        EXPECT_EQ(w.Caption(), "Tessolin 2007 - CLASS REPORT - 9B Science and History - Science");
        EXPECT_EQ(ScreenCode, 1);
        EXPECT_TRUE(w.pnlEVC(0)->isVisible());
        EXPECT_TRUE(vb::FontBoldOf(w.cmdEVC(0)));
        EXPECT_EQ(w.pnlEVCTop->Caption(), " Science");
        EXPECT_EQ(w.lblEvalMode->Caption(), "Average - Category Weight");
        // The strip averages only the four students with a result; the voided one is left out.
        // Average: (93.2 + 32.0 + 81.6 + 74.4) / 4 = 281.2 / 4 = 70.3. Median: the sorted marks
        // are 32.0, 74.4, 81.6, 93.2, and the middle two give (74.4 + 81.6) / 2 = 78.0.
        EXPECT_EQ(w.lblEVCAvg100Val->Caption(), "70.3%");
        EXPECT_EQ(w.lblEVCMedianVal->Caption(), "78.0%");
        EXPECT_FALSE(w.lblSelected->isVisible());
        EXPECT_EQ(w.lblEVCTerm->Caption(), "Term:");
        EXPECT_EQ(w.lblEVCCat->Caption(), "Category:");
        EXPECT_EQ(w.cmdEVC(2)->Caption(), "Categories");

        // The views that the program has, and the commands whose windows it has.
        for (int i = 0; i <= 8; ++i)
            EXPECT_TRUE(w.cmdEVC(i)->isEnabled()) << "view " << i;
        // The weighting and notes commands are enabled here because later tests open their windows
        // through them.
        EXPECT_TRUE(w.cmdEVCAdjWt->isEnabled());
        EXPECT_TRUE(w.cmdEVCNotes->isEnabled());
        EXPECT_TRUE(w.cboListBy->isVisible());
        EXPECT_TRUE(w.optATTRep(0)->isVisible());
        EXPECT_EQ(w.optATTRep(0)->Caption(), "Absent/Late");
        EXPECT_EQ(w.optATTRep(1)->Caption(), "% Absent/Late");
        EXPECT_EQ(w.optATTRep(2)->Caption(), "% Present/Late");

        // One heading row plus one row per student gives 6 rows. The heading cells are compared
        // from column 1 to 10, the columns with text.
        const vb::MSGrid *g = w.grdEVCSummary;
        EXPECT_EQ(g->Rows(), 6);
        EXPECT_EQ(g->Cols(), 12);
        EXPECT_EQ(row(g, 0, 1, 10),
                  QStringList({" SUMMARY" + LF + " ALPHA ORDER", " " + LF + "Rank", LF + "Mark %",
                               "Adj. Class" + LF + "Avg. %", "± Adjusted" + LF + "Class Avg.", "Voidl" + LF + "of 6",
                               "Zero!" + LF + "of 6", "YTD" + LF + "Absent", "YTD" + LF + "Late",
                               "Age  (Avg.)" + LF + "(14y  7.2m)"}));
        // Column 0 holds the list position with a trailing blank. The adjusted column is mark
        // minus adjusted class average, for example 93.2 - 67.2 = 26.0 and 32.0 - 67.2 = -35.2.
        // Ranks follow the marks: 93.2 is 1, 81.6 is 2, 74.4 is 3, 32.0 is 4. The voided student
        // has no rank, shows "Voidel " in the mark cell and "ALL" in the void count, and has no
        // age on record.
        const QStringList expected[] = {
            {"1 ", " Abernathy-Quinn, Isabella", "1", "93.2", "67.2", "26.0", "", "", "1½", "1", "14y  7.5m"},
            {"2 ", " Bell, Noah", "4", "32.0", "67.2", "-35.2", "1", "2", "", "1", "14y  2.0m"},
            {"3 ", " Chen, Lily", "2", "81.6", "67.2", "14.4", "", "", "", "", "15y  0.0m"},
            {"4 ", " Diaz, Marco", "", "Voidel ", "", "", "ALL", "", "2", "", "n/a"},
            {"5 ", " Fitzgerald-Moss, Katharine", "3", "74.4", "66.6", "7.8", "2", "", "½", "", "n/a"},
        };
        // The expected array is zero-based while grid rows start at 1 below the heading, hence the
        // r - 1.
        for (int r = 1; r <= 5; ++r)
            EXPECT_EQ(row(g, r, 0, 10), expected[r - 1]) << "row " << r;
        // Twelve columns, heading row 32 pixels high, five rows of the grid's own height.
        EXPECT_EQ(g->RowHeight(0), 480);
        // The twelve widths add up to 11040 twips. The first and last columns are narrow 300-twip
        // margins.
        EXPECT_EQ(vb::WidthOf(g), 300 + 2400 + 600 + 840 + 960 + 960 + 840 + 840 + 900 + 900 + 1200 + 300);
        // Each data row is counted with 15 twips above its own height, and the heading adds 480 +
        // 30.
        EXPECT_EQ(vb::HeightOf(g), 5 * (g->RowHeight(1) + 15) + 480 + 30);
    });
    // "< &Back" hands over to the main window, which unloads the window; no setting changed.
    EXPECT_TRUE(m_main->isVisible());
    // Settle lets the unload that follows "< &Back" finish; otherwise FindForm could still see the
    // window.
    ui::Settle();
    EXPECT_EQ(vb::FindForm(QStringLiteral("frmEVC")), nullptr);
    // No user config file is written because nothing changed. Compare
    // BackWritesTheSettingsOnlyWhenTheyChanged, where a change does write it.
    EXPECT_FALSE(QFile::exists(dataPath(UserConfigFileName)));
}

TEST_F(EvcWindowTest, SummaryFormatsOrdersAndRoundOff)
{
    classReport([](frmEVC &w) {
        const vb::MSGrid *g = w.grdEVCSummary;
        // GRADE: the report level of each result, headed by the level scheme's caption.
        ui::Click(w.optSummCAFormat(1));
        EXPECT_EQ(g->TextAt(0, 3), LF + "ABC");
        EXPECT_EQ(MarkShowMode, 2); // the entries format follows
        // Letters for 93.2, 32.0, 81.6 and 74.4 respectively. The voided student keeps "Voidel "
        // in every format.
        EXPECT_EQ(row(g, Abernathy, 3, 3), QStringList({"A+"}));
        EXPECT_EQ(row(g, Bell, 3, 3), QStringList({"F"}));
        EXPECT_EQ(row(g, Chen, 3, 3), QStringList({"A-"}));
        EXPECT_EQ(row(g, Diaz, 3, 3), QStringList({"Voidel "}));
        EXPECT_EQ(row(g, Fitzgerald, 3, 3), QStringList({"B"}));

        // Ranked: by rank, the student without a result after the others.
        ui::Click(w.optSummCAFormat(0));
        // The format goes back to percent first, because in mode format the ranked option is
        // disabled.
        ui::Click(w.optAlphaRank(1));
        EXPECT_EQ(g->TextAt(0, 1), " SUMMARY" + LF + " RANKED ORDER");
        const char *ranked[] = {" Abernathy-Quinn, Isabella", " Chen, Lily", " Fitzgerald-Moss, Katharine",
                                " Bell, Noah", " Diaz, Marco"};
        for (int r = 1; r <= 5; ++r) {
            // In ranked order the position column holds a single blank, since positions no longer
            // match the row order.
            EXPECT_EQ(g->TextAt(r, 0), " ");
            EXPECT_EQ(g->TextAt(r, 1), ranked[r - 1]) << "row " << r;
        }
        EXPECT_EQ(row(g, 5, 2, 6), QStringList({"", "Voidel ", "", "", "ALL"}));
        // The voided student still holds the last rank in StudentRanks even though its rank cell
        // is empty.
        EXPECT_EQ(StudentRanks[4], 5);

        // Round Off: whole numbers and two blanks; the strip without decimals.
        ui::Click(w.chkEVCRoff);
        EXPECT_EQ(RoundOff, 1);
        // With Round Off the adjusted column is worked from the rounded values, not rounded
        // itself. For row 2: 82 - 67 = 15, although 14.4 would round to 14. For row 3: 74 - 67 =
        // 7, although 7.8 would round to 8.
        EXPECT_EQ(row(g, 1, 3, 5), QStringList({"93  ", "67  ", "26  "}));
        EXPECT_EQ(row(g, 2, 3, 5), QStringList({"82  ", "67  ", "15  "}));
        EXPECT_EQ(row(g, 3, 3, 5), QStringList({"74  ", "67  ", "7  "}));
        EXPECT_EQ(row(g, 4, 3, 5), QStringList({"32  ", "67  ", "-35  "}));
        EXPECT_EQ(w.lblEVCAvg100Val->Caption(), "70%");
        EXPECT_EQ(w.lblEVCMedianVal->Caption(), "78%");
        // A second click clears RoundOff and restores one decimal.
        ui::Click(w.chkEVCRoff);
        EXPECT_EQ(RoundOff, 0);
        EXPECT_EQ(row(g, 1, 3, 5), QStringList({"93.2", "67.2", "26.0"}));

        // Mode: list order only, the mode level or its mid-point, counts, attendance and age.
        ui::Click(w.optSummCAFormat(2));
        EXPECT_FALSE(w.optAlphaRank(1)->isEnabled());
        EXPECT_TRUE(w.optAlphaRank(0)->Value());
        EXPECT_EQ(g->Cols(), 9);
        EXPECT_EQ(row(g, 0, 1, 4), QStringList({" SUMMARY" + LF + " MODE", LF + "Mode", "Voidl" + LF + "of 6",
                                                "Zero!" + LF + "of 6"}));
        EXPECT_EQ(row(g, Abernathy, 1, 7),
                  QStringList({" Abernathy-Quinn, Isabella", "4", "", "", "1½", "1", "14y  7.5m"}));
        EXPECT_EQ(row(g, Bell, 2, 4), QStringList({"1", "1", "2"}));
        EXPECT_EQ(row(g, Chen, 2, 2), QStringList({"3"}));
        EXPECT_EQ(row(g, Diaz, 2, 4), QStringList({"Voidel ", "ALL", ""}));
        EXPECT_EQ(row(g, Fitzgerald, 2, 3), QStringList({"4", "2"}));
        // Mode as percent shows the middle of the mode level's range. Using the cut-offs seen in
        // the modal analysis: level 4 from 80 to 100 gives 90.0, level 1 from 50 to 60 gives 55.0,
        // and level 3 from 70 to 80 gives 75.0.
        ui::Click(w.chkModePercent);
        EXPECT_EQ(ShowModeAsPercent, 1);
        EXPECT_EQ(g->TextAt(0, 2), LF + "Mode %");
        EXPECT_EQ(row(g, Abernathy, 2, 2), QStringList({"90.0"}));
        EXPECT_EQ(row(g, Bell, 2, 2), QStringList({"55.0"}));
        EXPECT_EQ(row(g, Chen, 2, 2), QStringList({"75.0"}));
    });
}

TEST_F(EvcWindowTest, TiedResultsTakeConsecutiveRanks)
{
    // A category stored before opening preselects it in the combo, and lblSelected then shows that
    // a filter is active.
    SelectedCategory = QStringLiteral("Assign");
    classReport([](frmEVC &w) {
        EXPECT_EQ(w.cboEVCCat->Text(), "Assign");
        EXPECT_TRUE(w.lblSelected->isVisible());
        ui::Click(w.optAlphaRank(1));
        const vb::MSGrid *g = w.grdEVCSummary;
        // Abernathy-Quinn and Chen both have 85: the engine's sort leaves Abernathy-Quinn first.
        EXPECT_EQ(row(g, 1, 1, 7), QStringList({" Abernathy-Quinn, Isabella", "1", "85.0", "71.7", "13.3", "", ""}));
        EXPECT_EQ(row(g, 2, 1, 7), QStringList({" Chen, Lily", "2", "85.0", "71.7", "13.3", "", ""}));
        // Tied marks still take ranks 1 and 2 rather than sharing one. The rest continue at 3 and
        // 4.
        EXPECT_EQ(row(g, 3, 1, 7), QStringList({" Fitzgerald-Moss, Katharine", "3", "60.0", "70.0", "-10.0", "1", ""}));
        EXPECT_EQ(row(g, 4, 1, 7), QStringList({" Bell, Noah", "4", "50.0", "71.7", "-21.7", "", ""}));
        EXPECT_EQ(row(g, 5, 1, 3), QStringList({" Diaz, Marco", "", "Voidel "}));
        // The void count heading counts only the entries in the chosen category: "of 2" here
        // against "of 6" unfiltered.
        EXPECT_EQ(g->TextAt(0, 6), "Voidl" + LF + "of 2");
    });
}

TEST_F(EvcWindowTest, AttendanceInItsThreeDisplaysAndWithoutAttendance)
{
    classReport([](frmEVC &w) {
        const vb::MSGrid *g = w.grdEVCSummary;
        struct Case {
            int display;
            bool mode;
            const char *absentHeading;
            QStringList abernathy, bell, chen, diaz, fitzgerald; // absence and late cells
        };
        // Each case is a display choice in summary or mode format. It gives the expected heading
        // and the absent and late cells for all five students.
        const Case cases[] = {
            {1, false, "% Absent", {"5%", "3%"}, {"", "3%"}, {"", ""}, {"7%", ""}, {"2%", ""}},
            {2, false, "% Present", {"95%", "3%"}, {"100%", "3%"}, {"100%", ""}, {"93%", ""}, {"98%", ""}},
            {1, true, "% Absent", {"1½/30 = 5%", "1/30 = 3%"}, {"0/30 = 0%", "1/30 = 3%"}, {"0/30 = 0%", ""},
             {"2/30 = 7%", ""}, {"½/30 = 2%", ""}},
            {2, true, "% Present", {"28½/30 = 95%", "1/30 = 3%"}, {"30/30 = 100%", "1/30 = 3%"},
             {"30/30 = 100%", ""}, {"28/30 = 93%", ""}, {"29½/30 = 98%", ""}},
            {0, false, "Absent", {"1½", "1"}, {"", "1"}, {"", ""}, {"2", ""}, {"½", ""}},
        };
        for (const Case &c : cases) {
            // Format is set before the display option because the attendance columns sit at 8 in
            // percent format and at 5 in mode format.
            ui::Click(w.optSummCAFormat(c.mode ? 2 : 0));
            ui::Click(w.optATTRep(c.display));
            EXPECT_EQ(AttendanceDisplay, c.display);
            const int col = c.mode ? 5 : 8;
            SCOPED_TRACE(testing::Message() << "display " << c.display << (c.mode ? " mode" : " percent"));
            EXPECT_EQ(g->TextAt(0, col), "YTD" + LF + c.absentHeading);
            EXPECT_EQ(row(g, Abernathy, col, col + 1), c.abernathy);
            EXPECT_EQ(row(g, Bell, col, col + 1), c.bell);
            EXPECT_EQ(row(g, Chen, col, col + 1), c.chen);
            EXPECT_EQ(row(g, Diaz, col, col + 1), c.diaz);
            EXPECT_EQ(row(g, Fitzgerald, col, col + 1), c.fitzgerald);
        }
    });

    // Without attendance the age follows the Zero! count and the choice is hidden.
    AttendanceLoaded = 0;
    AttendanceDisplay = 1;
    classReport([](frmEVC &w) {
        EXPECT_FALSE(w.optATTRep(0)->isVisible());
        EXPECT_EQ(AttendanceDisplay, 0);
        EXPECT_FALSE(w.chkEVCHC_Attend->isEnabled());
        const vb::MSGrid *g = w.grdEVCSummary;
        EXPECT_EQ(g->TextAt(0, 8), "Age  (Avg.)" + LF + "(14y  7.2m)");
        EXPECT_EQ(row(g, Abernathy, 8, 9), QStringList({"14y  7.5m", ""}));
        // The age takes column 8 at full width. Column 10 is squeezed to a single twip so it takes
        // no visible room.
        EXPECT_EQ(g->ColWidth(8), 1200);
        EXPECT_LT(g->ColWidth(10), 15); // 1 twip: less than a pixel
    });
}

TEST_F(EvcWindowTest, StudentNamesOnScreenAndOnPaper)
{
    classReport([](frmEVC &w) {
        // "Abernathy-Quinn, Isabella" has 25 characters, "Fitzgerald-Moss, Katharine" 26.
        w.EVC_StudentScreenName(Abernathy);
        EXPECT_EQ(WorkText, "Abernathy-Quinn, Isabella");
        EXPECT_EQ(w.EvcCurrentStudent, 1);
        w.EVC_StudentScreenName(Fitzgerald);
        EXPECT_EQ(WorkText, "Fitzgerald-Moss, K.");
        EXPECT_EQ(StudentDisplayNameText, " Fitzgerald-Moss, Katharine");
        EXPECT_EQ(w.p3dATTDetails->Caption(), " Fitzgerald-Moss, Katharine");

        struct Case {
            int16_t identify;
            int16_t position;
            const char *printed;
            int16_t student;
        };
        // ClassReportIdentify picks the printed identity: 0 is the name, shortened once longer
        // than 15 characters; 1 is the code name; 2 is the student number. The student field is
        // the student number behind each list position, which differs from the position, for
        // example position Bell is student 5.
        const Case cases[] = {
            {0, Chen, "Chen, Lily", 3},               // 10 characters
            {0, Bell, "Bell, Noah", 5},
            {0, Abernathy, "Abernathy-Quinn, I.", 1}, // beyond 15
            {1, 1, "BIRCH", 5},
            {2, 1, "S101", 2},
        };
        for (const Case &c : cases) {
            ClassReportIdentify = c.identify;
            w.EVC_StudentPrintName(c.position);
            EXPECT_EQ(WorkText, c.printed);
            EXPECT_EQ(w.EvcCurrentStudent, c.student);
        }
        // Resets identification to names before the list-by checks further on.
        ClassReportIdentify = 0;

        // Code names and student numbers: their own orders, never shortened.
        ui::Pick(w.cboListBy, 1);
        EXPECT_EQ(ListByMode, 1);
        const vb::MSGrid *g = w.grdEVCSummary;
        EXPECT_EQ(row(g, 1, 1, 3), QStringList({" BIRCH", "4", "32.0"}));
        EXPECT_EQ(row(g, 5, 1, 3), QStringList({" ZEBRA", "1", "93.2"}));
        ui::Pick(w.cboListBy, 2);
        EXPECT_EQ(row(g, 1, 1, 3), QStringList({" S101", "3", "74.4"}));
        // Returns to alphabetical listing.
        ui::Pick(w.cboListBy, 0);
    });
}

TEST_F(EvcWindowTest, FiltersOfferEachTermOnceAndNeverBonusOrWeightlessTerms)
{
    classReport([this](frmEVC &w) {
        // "t1 " is "T1"; "T3" has only an entry of weight 0; BONUS is no filter.
        EXPECT_EQ(items(w.cboEVCTerm), QStringList({"[ALL]", "T1", "T2", "T4"}));
        EXPECT_EQ(items(w.cboEVCCat), QStringList({"[ALL]", "Tests", "Assign"}));
        // The entries print option counts the entries the current filter selects: six unfiltered.
        EXPECT_EQ(w.chkEVCHC_Last10->Caption(), "Print 6 entries.");

        // Results adjusted by hand last until the next recalculation, which says so once.
        ResultsAdjusted = 1;
        answerBoxes({vb::vbOK});
        ui::Pick(w.cboEVCTerm, QStringLiteral("T1"));
        EXPECT_EQ(shownBoxTitles(), QStringList({"CALCULATED MARKS RESTORED"}));
        EXPECT_EQ(shownBoxTexts(), QStringList({"Calculated values have been restored."}));
        EXPECT_EQ(ResultsAdjusted, 0);
        EXPECT_EQ(SelectedTerm, "T1");
        EXPECT_TRUE(w.lblSelected->isVisible());
        // T1 selects three entries and carries half of all category weight.
        EXPECT_EQ(SelectedEntryCount, 3);
        EXPECT_EQ(items(w.cboEVCCat), QStringList({"[ALL]", "Tests", "Assign"}));
        EXPECT_EQ(w.lblEVCAvg100Val->Caption(), "64.0%");
        EXPECT_EQ(w.lblEVCMedianVal->Caption(), "74.0%");
        EXPECT_EQ(w.cboEVCTerm->toolTip(), " Term: T1 is 50.0% of all Categories. ");
        EXPECT_EQ(w.lblEVCTerm->toolTip(), w.cboEVCTerm->toolTip());
        EXPECT_EQ(w.chkEVCHC_Last10->Caption(), "Print 3 entries.");
        EXPECT_FALSE(w.chkEVCHC_Last10->isEnabled());
        // The adjusted value is 88.0 - 64.7 = 23.3.
        EXPECT_EQ(row(w.grdEVCSummary, Abernathy, 2, 5), QStringList({"1", "88.0", "64.7", "23.3"}));

        // One entry: Bell's only mark is a Zero!, shown as such and still ranked.
        ui::Pick(w.cboEVCCat, QStringLiteral("Tests"));
        EXPECT_EQ(SelectedEntryCount, 1);
        EXPECT_EQ(w.chkEVCHC_Last10->Caption(), "Print 1 entry.");
        EXPECT_FALSE(w.chkEVCHC_CatAnal->isEnabled());
        EXPECT_EQ(w.chkEVCHC_CatAnal->Value(), 0);
        EXPECT_FALSE(w.cmdEVC(2)->isEnabled());
        EXPECT_EQ(w.cboEVCTerm->toolTip(), " Term: T1 is 40.0% of Category: Tests. ");
        // A Zero! counts as 0 in the adjusted value, 0 - 60.0 = -60.0, and adds 1 to the Zero!
        // count. The student still takes rank 4.
        EXPECT_EQ(row(w.grdEVCSummary, Bell, 2, 7), QStringList({"4", "Zero!", "60.0", "-60.0", "", "1"}));
        EXPECT_EQ(w.lblEVCAvg100Val->Caption(), "60.0%");
        EXPECT_EQ(w.lblEVCMedianVal->Caption(), "75.0%");

        // A term without the chosen category falls back to all categories.
        ui::Pick(w.cboEVCCat, QStringLiteral("Assign"));
        ui::Pick(w.cboEVCTerm, QStringLiteral("T2"));
        EXPECT_EQ(items(w.cboEVCCat), QStringList({"[ALL]", "Tests"}));
        EXPECT_EQ(SelectedCategory, "[ALL]");
        EXPECT_TRUE(w.chkEVCHC_CatAnal->isEnabled());
        EXPECT_EQ(row(w.grdEVCSummary, Fitzgerald, 2, 3), QStringList({"1", "86.7"}));

        // T4 holds only a BONUS entry: nobody has a result.
        ui::Pick(w.cboEVCTerm, QStringLiteral("T4"));
        EXPECT_EQ(items(w.cboEVCCat), QStringList({"[ALL]"}));
        for (int r = 1; r <= 5; ++r)
            EXPECT_EQ(row(w.grdEVCSummary, r, 3, 6), QStringList({"Voidel ", "", "", "ALL"})) << "row " << r;
    });
}

TEST_F(EvcWindowTest, StoredFiltersNoLongerOfferedFallBackToAll)
{
    // Neither stored value is offered, since the term has only a weightless entry and BONUS is
    // never a filter. Both combos fall back to [ALL], and the globals are overwritten with it.
    SelectedTerm = QStringLiteral("T3");
    SelectedCategory = QStringLiteral("BONUS");
    classReport([](frmEVC &w) {
        EXPECT_EQ(w.cboEVCTerm->Text(), "[ALL]");
        EXPECT_EQ(w.cboEVCCat->Text(), "[ALL]");
        EXPECT_EQ(SelectedTerm, "[ALL]");
        EXPECT_EQ(SelectedCategory, "[ALL]");
        EXPECT_FALSE(w.lblSelected->isVisible());
    });
    // Stored values are matched to the listed names without regard to case, and the listed
    // spelling is the one shown.
    SelectedTerm = QStringLiteral("t1");
    SelectedCategory = QStringLiteral("assign");
    classReport([](frmEVC &w) {
        EXPECT_EQ(w.cboEVCTerm->Text(), "T1");
        EXPECT_EQ(w.cboEVCCat->Text(), "Assign");
        EXPECT_TRUE(w.lblSelected->isVisible());
    });
}

TEST_F(EvcWindowTest, AChoiceWithoutEntriesShowsInvalidMarkSetOnceAndTheMainWindow)
{
    classReport([this](frmEVC &w) {
        // The weights of T2's entries are gone while the window is open.
        EntryWeights[4] = 0;
        EntryWeights[7] = 0;
        answerBoxes({vb::vbOK});
        ui::Pick(w.cboEVCTerm, QStringLiteral("T2"));
    });
    ui::Settle();
    // The failed recalculation shows its box once and leaves the window. After Settle, the main
    // window is back and frmEVC is gone.
    EXPECT_EQ(shownBoxTitles(), QStringList({"INVALID MARK SET"}));
    EXPECT_TRUE(shownBoxTexts().value(0).contains("  -> An error in the T2 and [ALL] combination."));
    EXPECT_TRUE(m_main->isVisible());
    EXPECT_EQ(vb::FindForm(QStringLiteral("frmEVC")), nullptr);
}

TEST_F(EvcWindowTest, ModalAnalysisSharesAndMidPoints)
{
    classReport([](frmEVC &w) {
        // Switching view shows panel 6 alone and moves the bold font to its button. The attendance
        // options are hidden in this view.
        ui::Click(w.cmdEVC(6));
        EXPECT_TRUE(w.pnlEVC(6)->isVisible());
        EXPECT_FALSE(w.pnlEVC(0)->isVisible());
        EXPECT_TRUE(vb::FontBoldOf(w.cmdEVC(6)));
        EXPECT_FALSE(vb::FontBoldOf(w.cmdEVC(0)));
        EXPECT_FALSE(w.optATTRep(0)->isVisible());
        const vb::MSGrid *g = w.grdEVCMode;
        EXPECT_EQ(g->Cols(), 9);
        // Each level heading gives the level code and, in parentheses, its cut-off. R is the
        // lowest level with cut-off 0.
        EXPECT_EQ(row(g, 0, 1, 7), QStringList({LF + "MODAL ANALYSIS", LF + "Mode", "R" + LF + "(0)", "1" + LF + "(50)",
                                                "2" + LF + "(60)", "3" + LF + "(70)", "4" + LF + "(80)"}));
        // Per student, the mode then the share of marks in each level, R to 4. The shares of a row
        // add up to 100, for example 9.1 + 54.5 + 36.4. An empty level shows "-----", and the
        // voided student shows "Voidl" with no shares.
        const QStringList expected[] = {
            {"4", "-----", "-----", "-----", "21.8", "78.2"},
            {"1", "36.0", "64.0", "-----", "-----", "-----"},
            {"3", "-----", "9.1", "-----", "54.5", "36.4"},
            {"Voidl", "-----", "-----", "-----", "-----", "-----"},
            {"4", "-----", "-----", "40.0", "-----", "60.0"},
        };
        for (int r = 1; r <= 5; ++r)
            EXPECT_EQ(row(g, r, 2, 7), expected[r - 1]) << "row " << r;
        // 300 + 2280 + 720 + five levels of 900, and 2 x (4 + 6) pixels.
        EXPECT_EQ(vb::WidthOf(g), 7800 + 300);

        // Mode as %: the middle of the level's range; shares follow Round Off.
        ui::Click(w.chkModePercent);
        EXPECT_EQ(g->TextAt(0, 2), LF + "Mode %");
        EXPECT_EQ(row(g, Abernathy, 2, 2), QStringList({"90.0"}));
        EXPECT_EQ(row(g, Chen, 2, 2), QStringList({"75.0"}));
        // Round Off turns shares into whole numbers (9.1 to 9, 54.5 to 55, 36.4 to 36) and pads
        // the mode with two blanks.
        ui::Click(w.chkEVCRoff);
        EXPECT_EQ(row(g, Chen, 2, 7), QStringList({"75  ", "-----", "9", "-----", "55", "36"}));

        // A student whose only mark is a Zero! has tallies but no result to show.
        ui::Pick(w.cboEVCTerm, QStringLiteral("T1"));
        ui::Pick(w.cboEVCCat, QStringLiteral("Tests"));
        // The Zero! mark still tallies 100% in level R, but the mode cell shows "Zero!" instead of
        // a mid-point. Round Off is still on from above.
        EXPECT_EQ(row(g, Bell, 2, 4), QStringList({"Zero!", "100", "-----"}));
        EXPECT_EQ(row(g, Chen, 2, 7), QStringList({"75  ", "-----", "-----", "-----", "100", "-----"}));
    });
}

TEST_F(EvcWindowTest, ModeColumnsNarrowWithMoreLevels)
{
    classReport([](frmEVC &w) {
        struct Case {
            int16_t levels;  // ModeLevelCount
            int modeWidth, levelWidth, gridWidth;
        };
        // Level widths shrink as the level count grows, and the mode column narrows from 720 to
        // 570 past six levels. Each sum adds the fixed columns, levels + 1 level columns, and 2 ×
        // (levels + 6) pixels of 15 twips. With 18 levels: 3150 + 19 × 390 + 720 = 11280, which is
        // cut to 11175.
        const Case cases[] = {
            {6, 720, 900, 300 + 2280 + 720 + 7 * 900 + 2 * 12 * 15},
            {7, 570, 555, 300 + 2280 + 570 + 8 * 555 + 2 * 13 * 15},
            {13, 570, 465, 300 + 2280 + 570 + 14 * 465 + 2 * 19 * 15},
            {16, 570, 390, 300 + 2280 + 570 + 17 * 390 + 2 * 22 * 15},
            {18, 570, 390, 11175}, // cut to the view
        };
        for (const Case &c : cases) {
            // Codes and cut-offs are filled for levels 0 to c.levels, so each case's cut-offs are
            // l × 5.
            for (int l = 0; l <= c.levels; ++l) {
                ModeLevelCodes[l] = QString::number(l);
                ModeLevelCutOffs[l] = int16_t(l * 5);
            }
            ModeLevelCount = c.levels;
            w.EVC_LayoutModeGrid();
            const vb::MSGrid *g = w.grdEVCMode;
            SCOPED_TRACE(testing::Message() << c.levels << " levels");
            EXPECT_EQ(g->Cols(), c.levels + 5);
            EXPECT_EQ(g->ColWidth(2), c.modeWidth);
            EXPECT_EQ(g->ColWidth(3), c.levelWidth);
            EXPECT_EQ(vb::WidthOf(g), std::min(c.gridWidth, 11175));
            // Columns 3 onward hold levels 0 upward, so column c.levels + 3 heads the highest
            // level.
            EXPECT_EQ(g->TextAt(0, c.levels + 3), QString::number(c.levels) + LF + "(" + QString::number(c.levels * 5) + ")");
        }
    });
}

TEST_F(EvcWindowTest, PrintPageEstimateCountsEachFiftyStudentsOnce)
{
    classReport([](frmEVC &w) {
        ui::Click(w.cmdEVC(5));
        EXPECT_EQ(w.lblEVCPrint->Caption(), "PRINT - Term: [ALL] - Category: [ALL]");
        // The default options print the summary only.
        EXPECT_EQ(w.lblEVCPgCount->Caption(), "1 page");
        EXPECT_TRUE(w.cmdEVCHC_Print->isEnabled());
        w.chkEVCHC_Levels->SetValue(1);
        struct Case {
            int16_t students;
            const char *estimate;
        };
        // Each started block of 50 students adds a page per printed part, and the estimate gains
        // "~ " from 50 on. With the summary and levels both on: 51 students gives 2 parts × 2 = 4
        // pages, and 101 gives 2 × 3 = 6 pages.
        const Case cases[] = {{49, "2 pages"}, {50, "~ 2 pages"}, {51, "~ 4 pages"}, {101, "~ 6 pages"}};
        for (const Case &c : cases) {
            SetStudentCount = c.students;
            w.EVC_CountPrintPages();
            EXPECT_EQ(w.lblEVCPgCount->Caption(), c.estimate) << c.students << " students";
        }
        // Restores the fixture's five students for the remaining estimates.
        SetStudentCount = 5;
        // Entries: a page per 10 selected entries; category analysis: a page per 8 categories.
        w.chkEVCHC_Summary->SetValue(0);
        w.chkEVCHC_Levels->SetValue(0);
        w.EVC_CountPrintPages();
        // With every part off, the estimate reads "No pages" and the print command is disabled.
        EXPECT_EQ(w.lblEVCPgCount->Caption(), "No pages");
        EXPECT_FALSE(w.cmdEVCHC_Print->isEnabled());
        w.chkEVCHC_MarkFile->SetValue(1);
        w.chkEVCHC_CatAnal->SetValue(1);
        w.EVC_CountPrintPages();
        // Six selected entries fill one page and two categories fill one, so 2 pages.
        EXPECT_EQ(w.lblEVCPgCount->Caption(), "2 pages");
    });
    // PrintPageCount is static, so its arithmetic is checked directly without a window.
    EXPECT_EQ(frmEVC::PrintPageCount(1, 1, 1, 25, 0, 1, 9, 30), 7);
    EXPECT_EQ(frmEVC::PrintPageCount(0, 0, 1, 25, 1, 0, 9, 100), 2);
    EXPECT_EQ(frmEVC::PrintPageCount(1, 0, 0, 0, 0, 0, 0, 0), 1);
}

TEST_F(EvcWindowTest, BackWritesTheSettingsOnlyWhenTheyChanged)
{
    classReport([](frmEVC &w) {
        // A print option read back at "< &Back" and kept with the teacher's settings.
        ui::Click(w.cmdEVC(5));
        // Clicking the rank print option changes a print setting. UserConfigChanged is then raised
        // so that "< &Back" writes the teacher's settings.
        ui::Click(w.chkEVCHC_Rank);
        UserConfigChanged = 1;
    });
    // Leaving wrote the config file, cleared the flag, and kept the rank option as
    // ClassReportPrintOptions[0].
    EXPECT_TRUE(QFile::exists(dataPath(UserConfigFileName)));
    EXPECT_EQ(UserConfigChanged, 0);
    EXPECT_EQ(ClassReportPrintOptions[0], 1);

    // Changed HTML settings are written; a failed write is told, and the window still closes.
    const QString htmlFile = classFile(QStringLiteral("HTML_EV_SCI.CFG"));
    // The HTML settings file is named after the mark set's short code and is written only when
    // flagged as changed.
    classReport([](frmEVC &) { HtmlSettingsChanged = 1; });
    EXPECT_TRUE(QFile::exists(htmlFile));
    ASSERT_TRUE(QFile::remove(htmlFile));
    // A folder at the file's path makes the write fail, which exercises the error box.
    ASSERT_TRUE(QDir().mkpath(htmlFile)); // a folder where the file should go
    classReport([this](frmEVC &) {
        HtmlSettingsChanged = 1;
        answerBoxes({vb::vbOK});
    });
    EXPECT_EQ(shownBoxTitles(), QStringList({"HTML_EV_SCI.CFG SAVE ERROR"}));
    EXPECT_EQ(shownBoxTexts(),
              QStringList({"Unexpected Error while trying to save: " + HtmlSettingsShownPath(QStringLiteral("SCI")) +
                           "\n\nHTML_EV_SCI.CFG was not written."}));
    // After the failure box, leaving still returns to the main window.
    EXPECT_TRUE(m_main->isVisible());
}

TEST_F(EvcWindowTest, WeightReturnsThroughTheWeightingEditorWithTheNewWeights)
{
    classReport([](frmEVC &w) {
        // The handler runs when the weighting editor shows. It edits both category weights in
        // column 2 of the category grid and commits each by leaving the text box, then saves.
        ui::WhenShown(QStringLiteral("frmWTA"), [](vb::Form &f) {
            auto *grid = f.findChild<vb::MSGrid *>(QStringLiteral("grdAllCat"));
            auto *box = f.findChild<vb::TextBox *>(QStringLiteral("txtAllCatWeight"));
            ASSERT_TRUE(grid && box);
            for (int r : {1, 2}) { // Tests 60 and Assign 40 both become 50
                ui::ClickCell(grid, r, 2);
                box->SetText(QStringLiteral("50"));
                ui::Leave(box);
            }
            ui::Click(&f, QStringLiteral("cmdSave"));
        });
        // The editor returns to this window, which recalculates with the new weights before the
        // marks below are read.
        ui::Click(w.cmdEVCAdjWt);
        EXPECT_TRUE(w.isVisible());
        const vb::MSGrid *g = w.grdEVCSummary;
        EXPECT_EQ(row(g, Abernathy, 3, 3), QStringList({"93.5"}));
        EXPECT_EQ(row(g, Bell, 3, 3), QStringList({"35.0"}));
        EXPECT_EQ(row(g, Chen, 3, 3), QStringList({"83.0"}));
        EXPECT_EQ(row(g, Fitzgerald, 3, 3), QStringList({"72.0"}));
    });
    // The saved weights are in the class file as one "name,weight" line per category ending in
    // CRLF.
    EXPECT_TRUE(readBytes(classFile(QStringLiteral("S1EV.Y06"))).contains("Tests,50\r\nAssign,50\r\n"));
}

TEST_F(EvcWindowTest, NotesOpenAtTheStudentLastPickedAndReturnHere)
{
    classReport([](frmEVC &w) {
        // Clicking a name cell makes that student current, both as student number 3 and as list
        // position.
        ui::ClickCell(w.grdEVCSummary, Chen, 1);
        EXPECT_EQ(w.EvcCurrentStudent, 3);
        EXPECT_EQ(CurrentStudentPos, Chen);
        int16_t opened = 0;
        ui::WhenShown(QStringLiteral("frmKidNotes"), [&opened](vb::Form &notes) {
            opened = EditStudent;
            ui::Click(&notes, QStringLiteral("cmdExit"));
        });
        ui::Click(w.cmdEVCNotes);
        EXPECT_EQ(opened, 3);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(ScreenCode, 1);
        EXPECT_EQ(row(w.grdEVCSummary, Chen, 1, 3), QStringList({" Chen, Lily", "2", "81.6"}));
    });
}

TEST_F(EvcWindowTest, RankedOrderWritesNoRowForAStaleRank)
{
    classReport([](frmEVC &w) {
        const vb::MSGrid *g = w.grdEVCSummary;
        // Ranks left behind by hand adjustment: 0 for one student, beyond the list for another.
        StudentRanks[1] = 0;
        StudentRanks[3] = 9;
        ui::Click(w.optAlphaRank(1));
        EXPECT_EQ(g->TextAt(0, 1), " SUMMARY" + LF + " RANKED ORDER");
        EXPECT_EQ(g->TextAt(0, 2), " " + LF + "Rank");
        EXPECT_EQ(g->TextAt(3, 1), " Fitzgerald-Moss, Katharine");
        EXPECT_EQ(g->TextAt(4, 1), " Bell, Noah");
    });
}

TEST_F(EvcWindowTest, WebPageViewShowsTheClassListAndItsSettings)
{
    // The mark set's settings file: Chen left out, no missing entries, a message.
    LoadHtmlReportSettings(CurrentSetShortCode);
    HtmlMessage = QStringLiteral("Lab reports are due Friday.");
    HtmlClassListStatus[3] = 0;
    HtmlShowMissing = 0;
    SaveHtmlReportSettings(CurrentSetShortCode);
    HtmlMessage.clear();
    HtmlClassListStatus[3] = 1;
    HtmlShowMissing = 1;
    classReport([](frmEVC &w) {
        ui::Click(w.cmdEVC(7));
        EXPECT_TRUE(w.pnlEVC(7)->isVisible());
        EXPECT_EQ(HtmlSettingsLoaded, 1);
        EXPECT_EQ(w.txtHTMLMsg->Text(), "Lab reports are due Friday.");
        EXPECT_EQ(w.chkHTML_Missing->Value(), 0);
        EXPECT_EQ(w.chkHTML_Mark->Caption(), "Overall Percent");
        ASSERT_EQ(w.lstHTMLClass->ListCount(), 5);
        EXPECT_EQ(w.lstHTMLClass->List(0), "   1. Abernathy-Quinn, Isabella");
        EXPECT_EQ(w.lstHTMLClass->List(2), "   3. Chen, Lily");
        // Status index 3 is list item 2, because the list counts from 0.
        EXPECT_FALSE(w.lstHTMLClass->Selected(2));
        EXPECT_TRUE(w.lstHTMLClass->Selected(3));
        EXPECT_EQ(w.lblHTMLClass1->Caption(), "1 name will not be included in the report.");
        EXPECT_TRUE(vb::FontBoldOf(w.lblHTMLClass1));
        // The options and the page command work.
        EXPECT_TRUE(w.cmdMakeHTML->isEnabled());
        EXPECT_TRUE(w.chkHTML_Missing->isEnabled());
        // Filling the list is not a change of the teacher's.
        EXPECT_EQ(HtmlSettingsChanged, 0);
        EXPECT_TRUE(w.optATTRep(0)->isVisible());
        // This view keeps the attendance options but hides the list-by combo.
        EXPECT_FALSE(w.cboListBy->isVisible());
    });
}

TEST_F(EvcWindowTest, ModeReportFormatOpensOnTheModeViewExceptUnderBlendedMode)
{
    // Report format 2 opens the window on the mode view, with mode entries and an "Overall Mode"
    // web page caption.
    ReportFormat = 2;
    classReport([](frmEVC &w) {
        EXPECT_EQ(w.EvcCurrentView, 6);
        EXPECT_TRUE(w.pnlEVC(6)->isVisible());
        EXPECT_EQ(MarkShowMode, 3);
        EXPECT_EQ(w.chkHTML_Mark->Caption(), "Overall Mode");
    });
    // Lets the first window finish unloading before the second one opens.
    ui::Settle();
    CalcMethod = 3; // Blended Mode: no mode format; the category filter always [ALL]
    // Under Blended Mode the stored mode format is ignored: the window opens on the summary in
    // percent, with the category combo disabled and WeightingMethod set to 1.
    classReport([](frmEVC &w) {
        EXPECT_EQ(w.EvcCurrentView, 0);
        EXPECT_EQ(w.EvcResultFormat, 0);
        EXPECT_FALSE(w.cboEVCCat->isEnabled());
        EXPECT_EQ(w.lblEvalMode->Caption(), "Blended Mode");
        EXPECT_EQ(WeightingMethod, 1);
    });
}
