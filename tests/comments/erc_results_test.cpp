// Beside the comment editor: the student's results in each format, by term and across the mark
// sets, the attendance so far with its details, and the trend graph with its yellow line, on the
// class QZCM06 (its Science and History worked by hand in ../evaluation/fixtures/QZEV06.md).
#include "erc_fixture.h"

#include "core/attendance_file.h"
#include "core/attendance_stats.h"
#include "core/calc/across_sets.h"
#include "core/user_config.h"
#include "ui/attendance_details_panel.h"
#include "platform/charts.h"
#include "platform/msgbox.h"

#include <QAction>

using namespace QZ07_98;

namespace {

// Groups the single-mode result checks; every helper flattens what the screen shows into plain
// strings so one whole view compares in a single EXPECT_EQ.
class ErcResults : public ErcScreen {
protected:
    // The category grid as "name value" rows, then "/", the two counts and the overall result.
    static QString summary(frmERC &w)
    {
        // For the first member in the percent format this gives "Tests 82.0, Assign 85.0, BONUS
        // 100.0 / 0 0 93.2%"; the two middle numbers are the captions of lblVoidel and then
        // lblZero, which read "1 2" for the second position.
        QStringList rows;
        for (int r = 0; r < w.grdCommCat->Rows(); ++r)
            rows << w.grdCommCat->TextAt(r, 0) + u' ' + w.grdCommCat->TextAt(r, 1);
        return rows.join(QStringLiteral(", ")) + QStringLiteral(" / ") + w.lblVoidel->Caption() + u' ' +
               w.lblZero->Caption() + u' ' + w.lblAvg->Caption();
    }
    // Gives the same "name value" rows as summary without the counts, so it also serves the
    // combined screen's set and category grids.
    static QStringList gridRows(vb::MSGrid *g)
    {
        QStringList rows;
        for (int r = 0; r < g->Rows(); ++r)
            rows << g->TextAt(r, 0) + u' ' + g->TextAt(r, 1);
        return rows;
    }
    // Shows a list position; Diaz (4) has no mark, so his trend graph warns once.
    void show(frmERC &w, int position)
    {
        // The answer is queued before the list moves because the warning box comes up while the
        // change is being handled; other positions queue nothing.
        if (position == 4)
            answerBoxes({vb::vbOK});
        // The class list counts from 0, so list position 1 is index 0.
        w.cboClassList->SetListIndex(position - 1);
    }
};

// Adds nothing to ErcScreen; it only gives the attendance tests their own group.
class ErcAttendance : public ErcScreen {};

class ErcTrend : public ErcScreen {
protected:
    // Subset 0 holds the student's marks and subset 1 the reference line, whose values the tests
    // compare with the class averages or with 50.
    static QList<double> subset(frmERC &w, int subset) { return trendSeries(w, subset); }
};

} // namespace

// The four cases run in this order and build on each other: the opening percent format, ABC, then
// two presses on "Mode as %", the first from ABC and the second from Mode.
TEST_F(ErcResults, EachMemberInEveryFormat)
{
    openClass();
    // A null menu stands for the format the screen opens with; it is called "Percent" only in the
    // failure messages.
    struct Case {
        const char *menu; // the menu item that sets the format
        const char *rows[5]; // list positions 1 to 5
        const char *name;    // the name label of position 1
    } cases[] = {
        {nullptr,
         {"Tests 82.0, Assign 85.0, BONUS 100.0 / 0 0 93.2%", "Tests 20.0, Assign 50.0, BONUS ---- / 1 2 32.0%",
          "Tests 71.0, Assign 85.0, BONUS 50.0 / 0 0 81.6%", "Tests ----, Assign ----, BONUS ---- / All 0 Voidl",
          "Tests 84.0, Assign 60.0, BONUS ---- / 2 0 74.4%"},
         "Abernathy-Quinn, I. (93.2%)"},
        {"mnuERC_CA_Format(1)",
         {"Tests A-, Assign A, BONUS A+ / 0 0 A+", "Tests F, Assign D-, BONUS ---- / 1 2 F",
          "Tests B-, Assign A, BONUS D- / 0 0 A-", "Tests ----, Assign ----, BONUS ---- / All 0 Voidl",
          "Tests A-, Assign C-, BONUS ---- / 2 0 B"},
         "Abernathy-Quinn, I. (ABC: A+)"},
        // "Mode as %" from another format switches to Mode.
        {"mnuModeAsPercent",
         {"Tests 90.0, Assign 90.0, BONUS 90.0 / 0 0 90.0%", "Tests 25.0, Assign 55.0, BONUS ---- / 1 2 55.0%",
          "Tests 75.0, Assign 90.0, BONUS 55.0 / 0 0 75.0%", "Tests ----, Assign ----, BONUS ---- / All 0 Voidl",
          "Tests 90.0, Assign 65.0, BONUS ---- / 2 0 90.0%"},
         "Abernathy-Quinn, I. (Mode: 90.0%)"},
        {"mnuModeAsPercent",
         {"Tests 4, Assign 4, BONUS 4 / 0 0 4", "Tests R, Assign 1, BONUS ---- / 1 2 1",
          "Tests 3, Assign 4, BONUS 1 / 0 0 3", "Tests ----, Assign ----, BONUS ---- / All 0 Voidl",
          "Tests 4, Assign 2, BONUS ---- / 2 0 4"},
         "Abernathy-Quinn, I. (Mode: 4)"},
    };
    comments("mnuRmk1", 1, [&](frmERC &w) {
        for (const Case &c : cases) {
            // The menu name labels each failure message, so a broken row shows which format it
            // belongs to.
            const QString menu = c.menu ? QString::fromLatin1(c.menu) : QStringLiteral("Percent");
            if (c.menu) {
                // Returns to position 1 before each format change, so every format is checked on
                // the same student before the loop walks positions 1 to 5.
                w.cboClassList->SetListIndex(0);
                ui::ClickMenu(&w, menu);
            }
            // Position 4 reads "----" in each category with "All 0 Voidl" in every format, because
            // that student has no mark.
            for (int p = 1; p <= 5; ++p) {
                show(w, p);
                EXPECT_EQ(summary(w), QString::fromLatin1(c.rows[p - 1]))
                    << menu.toStdString() << " position " << p << ": " << summary(w).toStdString();
                // Only position 1's name label is checked; its bracket follows the format:
                // "(93.2%)", "(ABC: A+)", "(Mode: 90.0%)" and then "(Mode: 4)".
                if (p == 1)
                    EXPECT_EQ(w.lblKName->Caption(), QString::fromLatin1(c.name)) << menu.toStdString();
            }
        }
        // The Mode format names the Mode method in the panel's caption; the ticks follow the format.
        EXPECT_EQ(w.ResultFormat, 2);
        // The second "Mode as %" press turned percent display off again, which is why the last
        // case shows levels such as "4" and "R" instead of percentages.
        EXPECT_EQ(ShowModeAsPercent, 0);
        EXPECT_EQ(w.p3dCommAnal->Caption(), QStringLiteral(" S1  -  Mode-CatWt"));
        // The tick sits on the format item, not on "Mode as %", once percent display is off.
        EXPECT_TRUE(w.menus->Item(QStringLiteral("mnuERC_CA_Format(2)"))->isChecked());
        EXPECT_FALSE(w.menus->Item(QStringLiteral("mnuModeAsPercent"))->isChecked());
        // Going back to format 0 changes the panel's method word from Mode to Avg and moves the
        // tick with it.
        ui::ClickMenu(&w, QStringLiteral("mnuERC_CA_Format(0)"));
        EXPECT_EQ(w.p3dCommAnal->Caption(), QStringLiteral(" S1  -  Avg-CatWt"));
        EXPECT_TRUE(w.menus->Item(QStringLiteral("mnuERC_CA_Format(0)"))->isChecked());
        EXPECT_FALSE(w.menus->Item(QStringLiteral("mnuERC_CA_Format(2)"))->isChecked());
    });
}

// Picks one term from the term menu, then a term without weighted entries, then goes back to all
// terms, all on list position 5.
TEST_F(ErcResults, ATermRecalculatesAndListsItsCategories)
{
    openClass();
    comments("mnuRmk1", 5, [this](frmERC &w) {
        EXPECT_EQ(w.lblBlockName->Caption(), QStringLiteral("Term:"));
        // The item at index 1 of the term menu carries the term T2, which the next click selects.
        EXPECT_EQ(w.menus->Item(QStringLiteral("mnuBlk(1)"))->text(), QStringLiteral("T2"));
        ui::ClickMenu(&w, QStringLiteral("mnuBlk(1)"));
        EXPECT_EQ(w.lblBlock->Caption(), QStringLiteral("T2"));
        // In T2 only Tests has weighted entries, so its 86.7 is also the overall result.
        EXPECT_EQ(summary(w), QStringLiteral("Tests 86.7 / 0 0 86.7%"));
        // The trend graph and its first option follow the first listed category, here Tests.
        EXPECT_EQ(w.TrendCategory, 1);
        EXPECT_EQ(w.optCommTrend(1)->Caption(), QStringLiteral("Tests"));

        // A term in which no entry has a weight: the calculation says so, the grid is empty.
        ui::Click(w.lblBlock);
        EXPECT_TRUE(w.p3dBlock->isVisible());
        EXPECT_FALSE(w.p3dCommAnal->isVisible());
        // T3 is added to the term list by hand; no entry in the class is in that term, so no entry
        // can carry a weight there.
        w.lstBlock->AddItem(QStringLiteral("T3"));
        w.lstBlock->SetListIndex(w.lstBlock->ListCount() - 1);
        // Two answers are queued so that each box raised by the failing calculation is answered;
        // only the INVALID MARK SET title is checked.
        answerBoxes({vb::vbOK, vb::vbOK});
        ui::Click(w.cmdBlockOkay);
        EXPECT_TRUE(shownBoxTitles().contains(QStringLiteral("INVALID MARK SET")));
        EXPECT_EQ(w.grdCommCat->Rows(), 0);
        // With the category grid empty there is nothing left to graph, so the trend category drops
        // to 0.
        EXPECT_EQ(w.TrendCategory, 0);
        EXPECT_FALSE(w.p3dBlock->isVisible());
        EXPECT_TRUE(w.p3dCommAnal->isVisible());

        // Cancel leaves the term as it was; "[ALL] Terms" lists every category with a weighted entry.
        ui::Click(w.lblBlock);
        ui::Click(w.cmdBlockCancel);
        EXPECT_TRUE(w.p3dCommAnal->isVisible());
        // Cancel keeps the earlier choice, which is still the empty term T3, not T2.
        EXPECT_EQ(SelectedTerm, QStringLiteral("T3"));
        ui::ClickMenu(&w, QStringLiteral("mnuBlkALL"));
        EXPECT_EQ(SelectedTerm, QStringLiteral("[ALL]"));
        // Back at all terms, the row equals the position-5 row of the percent case in
        // EachMemberInEveryFormat.
        EXPECT_EQ(summary(w), QStringLiteral("Tests 84.0, Assign 60.0, BONUS ---- / 2 0 74.4%"));
    });
}

TEST_F(ErcResults, ACategoryOfWeightZeroIsNeverListed)
{
    openClass();
    // Stops early unless the class uses weighting method 1, which is the method under which the
    // test expects CategoryWeights to decide the grid.
    ASSERT_EQ(WeightingMethod, 1);
    // The weight is changed before the screen opens, so the first calculation the screen makes
    // already sees it.
    CategoryWeights[2] = 0; // Assign, which has entries
    comments("mnuRmk1", 1, [](frmERC &w) {
        // Tests and BONUS keep their values 82.0 and 100.0 from position 1; only the Assign row
        // disappears.
        EXPECT_EQ(gridRows(w.grdCommCat), QStringList({QStringLiteral("Tests 82.0"), QStringLiteral("BONUS 100.0")}));
    });
}

// Combined mode shows one row per mark set, then the categories of one chosen set, and the overall
// result across the sets.
TEST_F(ErcResults, CombinedSetsAndTheCategoriesOfTheChosenSet)
{
    openClass();
    comments("mnuRmkCombo", 1, [this](frmERC &w) {
        EXPECT_TRUE(w.p3dEVAAnal->isVisible());
        EXPECT_FALSE(w.p3dCommAnal->isVisible());
        EXPECT_EQ(w.lblSetCount->Caption(), QStringLiteral("2 Sets"));
        EXPECT_EQ(gridRows(w.grdSetMarks), QStringList({QStringLiteral("Science 93.2"), QStringLiteral("History 70.0")}));
        EXPECT_EQ(w.lblEVASetName->Caption(), QStringLiteral("Science"));
        // The count label uses the plural here, "3 Cats", and the singular "1 Cat" for History
        // below.
        EXPECT_EQ(w.lblCatCount->Caption(), QStringLiteral("3 Cats"));
        EXPECT_EQ(gridRows(w.grdEVASetCats), QStringList({QStringLiteral("Tests 82.0"), QStringLiteral("Assign 85.0"),
                                                          QStringLiteral("BONUS 100.0")}));
        // The combined mode label stays hidden in the percent format; it is only shown after the
        // change to format 2 further down.
        EXPECT_FALSE(w.lblCombMode->isVisible());
        const QString overall = w.lblEVAOvrVal->Caption();
        // The overall 83.9% lies between the set results of 93.2 for Science and 70.0 for History,
        // so both sets count in it.
        EXPECT_EQ(overall, QStringLiteral("83.9%"));
        // The combined name caption has two spaces before the bracket, where single mode has one,
        // as in "Abernathy-Quinn, I. (93.2%)".
        EXPECT_EQ(w.lblKName->Caption(), QStringLiteral("Abernathy-Quinn, I.  (83.9%)"));

        // A press on a set's row lists that set's categories; below the last row nothing happens.
        ui::ClickCell(w.grdSetMarks, 1, 0);
        EXPECT_EQ(w.ShownCombinedSet, 2);
        EXPECT_EQ(w.lblEVASetName->Caption(), QStringLiteral("History"));
        EXPECT_EQ(w.lblCatCount->Caption(), QStringLiteral("1 Cat"));
        EXPECT_EQ(gridRows(w.grdEVASetCats), QStringList({QStringLiteral("Essays 70.0")}));
        // The press lands 300 below the grid's own height, where there is no row, so the shown set
        // stays 2.
        w.grdSetMarks_MouseDown(60, float(vb::HeightOf(w.grdSetMarks) + 300));
        EXPECT_EQ(w.ShownCombinedSet, 2);

        // Evans is in History only; Diaz has no mark anywhere; Mode names its column.
        w.cboClassList->SetListIndex(4);
        EXPECT_EQ(gridRows(w.grdSetMarks), QStringList({QStringLiteral("Science -----"), QStringLiteral("History 90.0")}));
        EXPECT_EQ(gridRows(w.grdEVASetCats), QStringList({QStringLiteral("Essays 90.0")}));
        EXPECT_EQ(w.lblKName->Caption(), QStringLiteral("Evans, Ruth  (90.0%)"));
        // Index 3 is the student with no mark: the overall reads "Voidl", and the History category
        // row again reads "-----".
        w.cboClassList->SetListIndex(3);
        EXPECT_EQ(w.lblEVAOvrVal->Caption(), QStringLiteral("Voidl"));
        EXPECT_EQ(gridRows(w.grdEVASetCats), QStringList({QStringLiteral("Essays -----")}));
        ui::ClickMenu(&w, QStringLiteral("mnuERC_CA_Format(2)"));
        EXPECT_TRUE(w.lblCombMode->isVisible());
        EXPECT_EQ(w.lblKName->Caption(), QStringLiteral("Diaz, Marco  (Mode: Voidl)"));
    });
    // No box at all was shown, so showing the student without marks in combined mode raises no
    // trend warning, where single mode needs one answer.
    EXPECT_TRUE(shownBoxTitles().isEmpty()) << shownBoxTitles().join(u'|').toStdString();
}

TEST_F(ErcAttendance, ThreeDisplaysOfAStudentWithHalfDays)
{
    openClass();
    // A display number is also the index of its mnuATTRep menu item, and the labels' wording
    // follows it.
    struct Case {
        int display;
        const char *label, *value, *absentLine, *lateLine;
    } cases[] = {
        {0, "Abs", "1\u00BD", "Total: 1\u00BD", "Total: 1"},
        {1, "%A", "5%", "%A = 5% (1\u00BD/30)", "%L = 3% (1/30)"},
        {2, "%P", "95%", "%P = 95% (28\u00BD/30)", "%L = 3% (1/30)"},
    };
    comments("mnuRmk1", 1, [&](frmERC &w) {
        for (const Case &c : cases) {
            ui::ClickMenu(&w, QStringLiteral("mnuATTRep(%1)").arg(c.display));
            EXPECT_EQ(AttendanceDisplay, c.display);
            EXPECT_EQ(w.lblAbsent->Caption(), QString::fromUtf8(c.label)) << c.display;
            EXPECT_EQ(w.lblAbsentVal->Caption(), QString::fromUtf8(c.value)) << c.display;
            EXPECT_EQ(w.lblAbsentVal2->Caption(), QString::fromUtf8(c.absentLine)) << c.display;
            EXPECT_EQ(w.lblLateVal->Caption(), QString::fromUtf8(c.lateLine)) << c.display;
        }
        // The custom pointer and the tooltip mark the value as clickable because this student has
        // attendance records.
        EXPECT_EQ(vb::MousePointerOf(w.lblAbsentVal), vb::vbCustom);
        EXPECT_EQ(w.lblAbsentVal->toolTip(), QStringLiteral(" Click for details. "));

        // The details: one line per absence, and the total lines choose the kind listed.
        ui::Click(w.lblAbsentVal);
        // The flag, the swap of the details panel for the results panel, and the tick on
        // mnuDisp_ATT change together.
        EXPECT_EQ(w.AttendanceDetailsOpen, 1);
        EXPECT_TRUE(w.p3dATTDetails->isVisible());
        EXPECT_FALSE(w.p3dCommAnal->isVisible());
        EXPECT_TRUE(w.menus->Item(QStringLiteral("mnuDisp_ATT"))->isChecked());
        vb::ListBox *list = w.p3dATTDetails->lstATTDetails;
        // The start code is listed with the absences (it counts nothing).
        ASSERT_EQ(list->ListCount(), 3);
        // Each line reads code and amount, then date, then day letter; both counted absences fall
        // on "T".
        EXPECT_EQ(list->List(0), QStringLiteral("(> 0)   Sep. 5   (T)"));
        EXPECT_EQ(list->List(1), QStringLiteral("(A 1)   Sep. 12   (T)"));
        EXPECT_EQ(list->List(2), QStringLiteral("(H \u00BD)   Oct. 3   (T)"));
        // Day labels start at Sunday with index 0, so lblADay(2) holds Tuesday's total: the 1 of
        // Sep. 12 plus the ½ of Oct. 3 make 1½.
        EXPECT_EQ(w.p3dATTDetails->lblADay(2)->Caption(), QStringLiteral("1\u00BD"));
        // A click on the late line switches the panel to its second option and lists the one late
        // day.
        ui::Click(w.lblLateVal);
        EXPECT_TRUE(w.p3dATTDetails->optATTDetails(1)->Value());
        EXPECT_EQ(list->List(0), QStringLiteral("(L 1)   Sep. 20   (W)"));
        // A click on the absent total line switches back to the absences, so the three lines
        // return.
        ui::Click(w.lblAbsentVal2);
        EXPECT_EQ(list->ListCount(), 3);

        // "X" returns to the results.
        ui::Click(w.p3dATTDetails->cmdATTDetailsClose);
        // Closing clears the flag, brings the results back and moves the tick to mnuDisp_Cat.
        EXPECT_EQ(w.AttendanceDetailsOpen, 0);
        EXPECT_FALSE(w.p3dATTDetails->isVisible());
        EXPECT_TRUE(w.p3dCommAnal->isVisible());
        EXPECT_TRUE(w.menus->Item(QStringLiteral("mnuDisp_Cat"))->isChecked());
    });
}

TEST_F(ErcAttendance, WithoutRecordsADashAndOnlyLatesOpenOnLate)
{
    openClass();
    // Chen never starts; Bell starts on the holiday before the first school day, which lists
    // nothing, so that his one late is all he has.
    AttendanceDays[9 * StudentStride + 3] = QString(31, u'.');
    AttendanceDays[9 * StudentStride + 5] = QStringLiteral("...>") + QString(27, u'.');
    // The 'H' sits at the same day as Bell's '>', so the day he starts is a holiday.
    DayTypes[9] = QStringLiteral("...H") + QString(27, u'.');
    comments("mnuRmk1", 3, [](frmERC &w) {
        // List position 3 has no records: the value shows "-", the pointer and tooltip stay plain,
        // and a click opens nothing.
        EXPECT_EQ(w.lblAbsentVal->Caption(), QStringLiteral("-"));
        EXPECT_EQ(vb::MousePointerOf(w.lblAbsentVal), vb::vbDefault);
        EXPECT_EQ(w.lblAbsentVal->toolTip(), QString());
        ui::Click(w.lblAbsentVal);
        EXPECT_EQ(w.AttendanceDetailsOpen, 0);
        EXPECT_FALSE(w.p3dATTDetails->isVisible());

        // Index 1 is Bell: he still has no absence, so "-" is shown, but his late makes the value
        // clickable.
        w.cboClassList->SetListIndex(1);
        EXPECT_EQ(w.lblAbsentVal->Caption(), QStringLiteral("-"));
        EXPECT_EQ(vb::MousePointerOf(w.lblAbsentVal), vb::vbCustom);
        ui::Click(w.lblAbsentVal);
        EXPECT_TRUE(w.p3dATTDetails->isVisible());
        // The details open at the lates, and the absence option cannot be chosen since he has
        // none.
        EXPECT_TRUE(w.p3dATTDetails->optATTDetails(1)->Value());
        EXPECT_FALSE(w.p3dATTDetails->optATTDetails(0)->isEnabled());
        ASSERT_EQ(w.p3dATTDetails->lstATTDetails->ListCount(), 1);
        EXPECT_EQ(w.p3dATTDetails->lstATTDetails->List(0), QStringLiteral("(L 1)   Oct. 4   (W)"));

        // The open details follow the next student, at the absences; "&Summary" closes them.
        w.cboClassList->SetListIndex(0);
        EXPECT_TRUE(w.p3dATTDetails->isVisible());
        EXPECT_TRUE(w.p3dATTDetails->optATTDetails(0)->Value());
        EXPECT_TRUE(w.p3dATTDetails->optATTDetails(0)->isEnabled());
        EXPECT_EQ(w.p3dATTDetails->lstATTDetails->ListCount(), 3);
        ui::ClickMenu(&w, QStringLiteral("mnuDisp_Cat"));
        EXPECT_FALSE(w.p3dATTDetails->isVisible());
        EXPECT_TRUE(w.p3dCommAnal->isVisible());

        // "&Attendance" opens the details even for a student without records.
        w.cboClassList->SetListIndex(2);
        ui::ClickMenu(&w, QStringLiteral("mnuDisp_ATT"));
        EXPECT_TRUE(w.p3dATTDetails->isVisible());
        EXPECT_FALSE(w.p3dCommAnal->isVisible());
        // The menu opens an empty list there, with the late option disabled.
        EXPECT_EQ(w.p3dATTDetails->lstATTDetails->ListCount(), 0);
        EXPECT_TRUE(w.p3dATTDetails->optATTDetails(0)->Value());
        EXPECT_FALSE(w.p3dATTDetails->optATTDetails(1)->isEnabled());
    });
}

// The cases expect red only on the day or days with the highest total, and only when that total is
// above 2: two days at 3 both turn red, 2.5 beside 3 stays black, and a top of 2 colours nothing.
TEST_F(ErcAttendance, BusiestWeekdaysRedOnlyAboveTwo)
{
    openClass();
    struct Case {
        float mon, tue, wed;
        bool monRed, tueRed, wedRed;
    } cases[] = {
        {2, 2, 0, false, false, false},
        {3, 3, 1, true, true, false},
        {2.5f, 3, 1, false, true, false},
    };
    comments("mnuRmk1", 1, [&](frmERC &w) {
        // The details are opened first so that ShowStudentAttendance fills and colours the day
        // labels checked below.
        ui::Click(w.lblAbsentVal);
        for (const Case &c : cases) {
            // All totals are cleared so that a value left by the previous case cannot become the
            // highest one.
            std::fill(std::begin(WeekdayTotals), std::end(WeekdayTotals), 0.0f);
            // WeekdayTotals is indexed one above the day labels: index 2 is shown by lblADay(1),
            // Monday.
            WeekdayTotals[2] = c.mon;
            WeekdayTotals[3] = c.tue;
            WeekdayTotals[4] = c.wed;
            // The screen is redrawn straight from the totals set above; the expectations rely on
            // it not reading the attendance again.
            w.ShowStudentAttendance();
            const bool red[] = {c.monRed, c.tueRed, c.wedRed};
            for (int d = 1; d <= 3; ++d) {
                const int colour = vb::ForeColorOf(w.p3dATTDetails->lblADay(d));
                EXPECT_EQ(colour == vb::vbRed, red[d - 1]) << c.mon << " " << c.tue << " day " << d;
                // The day's name label must take the same colour as its total.
                EXPECT_EQ(vb::ForeColorOf(w.p3dATTDetails->lblDName(d)), colour);
            }
            EXPECT_EQ(w.p3dATTDetails->lblDName(1)->Caption(), QStringLiteral("M"));
            // isVisibleTo is checked against the panel, so the result does not depend on whether
            // the window itself is on screen.
            EXPECT_FALSE(w.p3dATTDetails->lblDName(0)->isVisibleTo(w.p3dATTDetails)); // Sunday
        }
    });
}

// Checks the graph's form, its values, the category picked from the grid, and the three states of
// the reference line.
TEST_F(ErcTrend, PointsBarsLinesAndTheReferenceLine)
{
    openClass();
    comments("mnuRmk1", 2, [this](frmERC &w) {
        // Bell: five marks, two of them Zero!, as bars over the entries' class averages.
        vb::PegoLite *g = w.PegoERC_Trends;
        EXPECT_TRUE(g->isVisible());
        EXPECT_EQ(g->PlottingMethod, vb::GPM_BAR);
        EXPECT_EQ(g->Subsets, 2);
        // The two Zero! marks appear as 1.0 in the graph, not as 0.
        EXPECT_EQ(subset(w, 0), QList<double>({1.0, 50, 50, 50, 1.0}));
        const QList<double> means = subset(w, 1);
        ASSERT_EQ(means.size(), 5);
        // The class averages are compared with a tolerance of 0.001 since they come as floating
        // point values.
        EXPECT_NEAR(means[0], 60.0005, 1e-3);
        EXPECT_NEAR(means[2], 73.333, 1e-3);
        EXPECT_NEAR(means[4], 61.25125, 1e-3);

        // Abernathy: six marks make a line.
        w.cboClassList->SetListIndex(0);
        // With six marks the graph turns from bars to a line.
        EXPECT_EQ(g->PlottingMethod, vb::GPM_LINE);
        EXPECT_EQ(subset(w, 0), QList<double>({90, 90, 80, 75, 100, 80}));

        // A press on the Assign row graphs that category and names it on the option.
        ui::ClickCell(w.grdCommCat, 1, 0);
        EXPECT_EQ(w.TrendCategory, 2);
        EXPECT_TRUE(w.optCommTrend(1)->Value());
        EXPECT_EQ(w.optCommTrend(1)->Caption(), QStringLiteral("Assign"));
        EXPECT_EQ(subset(w, 0), QList<double>({90, 80}));
        // Another student keeps the clicked category, on the option and in the graph.
        w.cboClassList->SetListIndex(2);
        EXPECT_EQ(w.optCommTrend(1)->Caption(), QStringLiteral("Assign"));
        EXPECT_EQ(subset(w, 0), QList<double>({80, 90}));

        // The yellow line cycles class average, 50%, off, and is saved with the settings.
        UserConfigChanged = 0;
        const struct {
            int line;
            const char *word;
            int subsets;
        } cycle[] = {{1, "50%", 2}, {2, "Off", 1}, {0, "CAvg", 2}};
        for (const auto &step : cycle) {
            ui::Click(w.lblYelLineStat);
            EXPECT_EQ(CommentTrendYellowLine, step.line);
            EXPECT_EQ(w.lblYelLineStat->Caption(), QString::fromLatin1(step.word));
            EXPECT_EQ(g->Subsets, step.subsets);
            // Each line value is also the index of its menu item, and the tick moves to that item.
            EXPECT_TRUE(w.menus->Item(QStringLiteral("mnuGraphYellowLine(%1)").arg(step.line))->isChecked());
            if (step.line == 1)
                EXPECT_EQ(subset(w, 1), QList<double>({50, 50}));
        }
        EXPECT_EQ(UserConfigChanged, 1);
    });
}

TEST_F(ErcTrend, AStudentWithoutMarksWarnsOnceAndHidesTheGraph)
{
    openClass();
    comments("mnuRmk1", 1, [this](frmERC &w) {
        // The answer is queued before the move, as show() does, because the box appears during the
        // list change.
        answerBoxes({vb::vbOK});
        w.cboClassList->SetListIndex(3);
        EXPECT_FALSE(w.PegoERC_Trends->isVisible());
        // The title is counted so that exactly one warning is proven, not one per redraw.
        EXPECT_EQ(shownBoxTitles().count(QStringLiteral("TRENDS - NO DATA")), 1);
        EXPECT_EQ(shownBoxTexts().constLast(), QStringLiteral("ALL entries for Diaz, Marco in the category: Tests are "
                                                              "labeled 'Voidel'.\n\nThere is no valid data to display."));
        // Moving on to position 5 shows the graph again without any further box being answered.
        w.cboClassList->SetListIndex(4);
        EXPECT_TRUE(w.PegoERC_Trends->isVisible());
    });
}
