// The transfer-mode comment screen's display: the shown student's attendance figures and details,
// the trend graph with its reference line, on the class QZCM06 (fixtures/QZCM06.md).
#include "transfer_fixture.h"

#include "core/attendance_file.h"
#include "core/markset_tables.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "platform/charts.h"
#include "platform/msgbox.h"
#include "ui/attendance_details_panel.h"

#include <QAction>

namespace {

// The attendance tests use the transfer screen fixture and add a lookup from a student record to
// its place in the shown order, so a test can pick a record through the student combo.
class TransferAttendance : public TransferScreen {
protected:
    // The list position of a student record.
    static int positionOf(int record)
    {
        // StudentOrder is read from 1 to SetStudentCount, so positions are 1-based, while the
        // combo that selects them is 0-based.
        for (int p = 1; p <= SetStudentCount; ++p)
            if (StudentOrder[p] == record)
                return p;
        // 0 means the record is not in the set's list, so callers assert a position above zero
        // before using it.
        return 0;
    }
};

class TransferTrend : public TransferScreen {
protected:
    // Gives the values plotted for one subset of the trend graph: subset 0 holds the student's
    // marks and subset 1 holds the reference line, as the checks below read them.
    static QList<double> subset(frmERCXFer &w, int subset) { return trendSeries(w, subset); }
};

} // namespace

TEST_F(TransferAttendance, ThreeDisplaysWithTheRatioInTheToolTip)
{
    openClass();
    // Abernathy: 1½ days absent and 1 late in 30 days, worked by hand.
    struct Case {
        int display;
        // Worked figures over 30 days: 1½/30 = 0.05 shows as 5% absent, 28½/30 = 0.95 as 95%
        // present, and 1/30 ≈ 0.033 as 3% late.
        const char *item, *label, *value, *absentLine, *absentTip, *lateLine, *lateTip;
    } cases[] = {
        {0, "Total", "Abs", "1\u00BD", "Total: 1\u00BD", "", "Total: 1", ""},
        {1, "%AB", "%A", "5%", "%A = 5%", "1\u00BD/30 = 5%", "%L = 3%", "1/30 = 3%"},
        {2, "%P", "%P", "95%", "%P = 95%", "28\u00BD/30 = 95%", "%L = 3%", "1/30 = 3%"},
        {0, "Total", "Abs", "1\u00BD", "Total: 1\u00BD", "", "Total: 1", ""},
    };
    transfer("mnuERC1", 1, [&](frmERCXFer &w) {
        EXPECT_TRUE(w.menus->Item(QStringLiteral("mnuDisp_ATT"))->isEnabled());
        EXPECT_TRUE(w.menus->Item(QStringLiteral("mnuATTShow"))->isEnabled());
        // The last case returns to display 0, which shows that the totals display clears the ratio
        // tooltips left by displays 1 and 2.
        for (const Case &c : cases) {
            QAction *item = w.menus->Item(QStringLiteral("mnuATTRep(%1)").arg(c.display));
            EXPECT_EQ(item->text(), QString::fromLatin1(c.item));
            // Triggering the action acts as a menu click, and its checked state then marks it as
            // the current display.
            item->trigger();
            EXPECT_TRUE(item->isChecked());
            EXPECT_EQ(w.lblAbsent->Caption(), QString::fromUtf8(c.label)) << c.display;
            EXPECT_EQ(w.lblAbsentVal->Caption(), QString::fromUtf8(c.value)) << c.display;
            EXPECT_EQ(w.lblAbsentVal2->Caption(), QString::fromUtf8(c.absentLine)) << c.display;
            EXPECT_EQ(w.lblAbsentVal2->toolTip(), QString::fromUtf8(c.absentTip)) << c.display;
            EXPECT_EQ(w.lblLateVal->Caption(), QString::fromUtf8(c.lateLine)) << c.display;
            EXPECT_EQ(w.lblLateVal->toolTip(), QString::fromUtf8(c.lateTip)) << c.display;
        }
        // The figure's own tooltip is the same in every display, so it is checked once, after the
        // loop.
        EXPECT_EQ(w.lblAbsentVal->toolTip(), QStringLiteral(" Click for details. "));

        // The figure opens the details in the right-hand place; "X" returns to the summary.
        ui::Click(w.lblAbsentVal);
        EXPECT_EQ(w.AttendanceDetailsOpen, 1);
        EXPECT_TRUE(w.p3dATTDetails->isVisible());
        EXPECT_FALSE(w.p3dCommAnal->isVisible());
        EXPECT_EQ(w.p3dATTDetails->lstATTDetails->ListCount(), 3);
        // Clicking the late figure while the details are open switches them to option 1, the
        // lates, and the panel stays open.
        ui::Click(w.lblLateVal);
        EXPECT_TRUE(w.p3dATTDetails->optATTDetails(1)->Value());
        EXPECT_EQ(w.p3dATTDetails->lstATTDetails->List(0), QStringLiteral("(L 1)   Sep. 20   (W)"));
        ui::Click(w.p3dATTDetails->cmdATTDetailsClose);
        EXPECT_EQ(w.AttendanceDetailsOpen, 0);
        EXPECT_FALSE(w.p3dATTDetails->isVisible());
        EXPECT_TRUE(w.p3dCommAnal->isVisible());

        // "&Attendance" takes the place of the scratch pad.
        ui::ClickMenu(&w, QStringLiteral("mnuDispAdd"));
        EXPECT_TRUE(w.p3dScratch->isVisible());
        // The scratch pad and the details share the right-hand place, so Attendance hides the pad
        // and unchecks its menu item.
        ui::ClickMenu(&w, QStringLiteral("mnuDisp_ATT"));
        EXPECT_FALSE(w.p3dScratch->isVisible());
        EXPECT_FALSE(w.menus->Item(QStringLiteral("mnuDispAdd"))->isChecked());
        EXPECT_TRUE(w.p3dATTDetails->isVisible());
        EXPECT_EQ(w.AttendanceDetailsOpen, 1);
    });
}

TEST_F(TransferAttendance, OnlyAFigureAboveZeroOpensTheDetails)
{
    openClass();
    // Bell starts on a holiday and has one late only; record 2 has half a day absent only.
    AttendanceDays[9 * StudentStride + 5] = QStringLiteral("...>") + QString(27, u'.');
    DayTypes[9] = QStringLiteral("...H") + QString(27, u'.');
    transfer("mnuERC1", 2, [&](frmERCXFer &w) {
        // With nothing absent the figure reads "-". It still offers a click in its tooltip, but
        // the click leaves the details closed.
        EXPECT_EQ(w.lblAbsentVal->Caption(), QStringLiteral("-"));
        EXPECT_EQ(w.lblAbsentVal->toolTip(), QStringLiteral(" Click for details. "));
        ui::Click(w.lblAbsentVal);
        EXPECT_EQ(w.AttendanceDetailsOpen, 0);
        EXPECT_FALSE(w.p3dATTDetails->isVisible());
        // "&Attendance" opens them, on the lates.
        ui::ClickMenu(&w, QStringLiteral("mnuDisp_ATT"));
        EXPECT_TRUE(w.p3dATTDetails->isVisible());
        EXPECT_TRUE(w.p3dATTDetails->optATTDetails(1)->Value());
        // The absence option is disabled because there is nothing to list, so the panel opens on
        // the lates.
        EXPECT_FALSE(w.p3dATTDetails->optATTDetails(0)->isEnabled());
        ASSERT_EQ(w.p3dATTDetails->lstATTDetails->ListCount(), 1);
        ui::ClickMenu(&w, QStringLiteral("mnuDisp_Cat"));

        const int half = positionOf(2);
        ASSERT_GT(half, 0);
        // positionOf returns a 1-based place, and the combo index is one less.
        w.cboClassList->SetListIndex(half - 1);
        EXPECT_EQ(w.lblAbsentVal->Caption(), QStringLiteral("\u00BD"));
        ui::Click(w.lblAbsentVal);
        EXPECT_FALSE(w.p3dATTDetails->isVisible());
        ui::ClickMenu(&w, QStringLiteral("mnuDisp_ATT"));
        EXPECT_TRUE(w.p3dATTDetails->isVisible());
        EXPECT_EQ(w.p3dATTDetails->lstATTDetails->ListCount(), 2); // the start and the half day
    });
}

TEST_F(TransferAttendance, BusiestWeekdayRedAboveTwo)
{
    openClass();
    transfer("mnuERC1", 1, [&](frmERCXFer &w) {
        ui::Click(w.lblAbsentVal);
        // WeekdayTotals index 2 drives lblADay(1) and index 3 drives lblADay(2). Only a total
        // above two turns red, so 3 is red and 2 is not.
        std::fill(std::begin(WeekdayTotals), std::end(WeekdayTotals), 0.0f);
        WeekdayTotals[2] = 3;
        WeekdayTotals[3] = 2;
        // The redraw is called directly so the details read the altered totals.
        w.ShowStudentAttendance();
        EXPECT_EQ(vb::ForeColorOf(w.p3dATTDetails->lblADay(1)), vb::vbRed);
        EXPECT_NE(vb::ForeColorOf(w.p3dATTDetails->lblADay(2)), vb::vbRed);
    });
}

TEST_F(TransferTrend, BarsThenALineInDarkRedAndTheReferenceLineCycles)
{
    openClass();
    transfer("mnuERC1", 2, [this](frmERCXFer &w) {
        // Bell: five marks, two of them Zero! (plotted at 1.0), as bars.
        vb::PegoLite *g = w.PegoERC_Trends;
        EXPECT_TRUE(g->isVisible());
        // Bell, at position 2, has five marks and is drawn as bars. Switching to Abernathy below
        // changes the graph to a line.
        EXPECT_EQ(g->PlottingMethod, vb::GPM_BAR);
        EXPECT_EQ(g->SubsetColors.value(0), QColor(192, 0, 0));
        EXPECT_EQ(subset(w, 0), QList<double>({1.0, 50, 50, 50, 1.0}));
        // Two subsets are plotted: the marks and the reference line.
        EXPECT_EQ(g->Subsets, 2);
        // Abernathy: six marks make a line of small points.
        w.cboClassList->SetListIndex(0);
        EXPECT_EQ(g->PlottingMethod, vb::GPM_LINE);
        EXPECT_EQ(g->PointSize, 0);
        EXPECT_EQ(subset(w, 0), QList<double>({90, 90, 80, 75, 100, 80}));

        // Three clicks on the graph: 50%, off (one series), back to the class average; the
        // menu alone shows the choice.
        UserConfigChanged = 0;
        // UserConfigChanged is cleared first, so the check after the loop sees only what the three
        // clicks set. It ends at 1.
        const struct {
            int line, subsets;
        } cycle[] = {{1, 2}, {2, 1}, {0, 2}};
        for (const auto &step : cycle) {
            ui::Click(g);
            EXPECT_EQ(CommentTrendYellowLine, step.line);
            EXPECT_EQ(g->Subsets, step.subsets);
            for (int i = 0; i <= 2; ++i)
                EXPECT_EQ(w.menus->Item(QStringLiteral("mnuGraphYellowLine(%1)").arg(i))->isChecked(), i == step.line);
            if (step.line == 1)
                EXPECT_EQ(subset(w, 1), QList<double>(6, 50.0));
        }
        EXPECT_FALSE(w.lblYelLineStat->isVisible());
        EXPECT_EQ(UserConfigChanged, 1);
        ui::ClickMenu(&w, QStringLiteral("mnuGraphYellowLine(2)"));
        EXPECT_EQ(g->Subsets, 1);
    });
}

TEST_F(TransferTrend, NoPlottableEntryHidesTheGraphAndSaysWhy)
{
    openClass();
    transfer("mnuERC1", 1, [this](frmERCXFer &w) {
        // This queues the answer for the box that appears when the chosen student has only Voidel
        // entries.
        answerBoxes({vb::vbOK});
        // Combo index 3 is list position 4, Diaz.
        w.cboClassList->SetListIndex(3);
        EXPECT_FALSE(w.PegoERC_Trends->isVisible());
        // The no-data box is shown exactly once for that student.
        EXPECT_EQ(shownBoxTitles().count(QStringLiteral("TRENDS - NO DATA")), 1);
        EXPECT_EQ(shownBoxTexts().constLast(), QStringLiteral("ALL entries for Diaz, Marco in the category: Tests are "
                                                              "labeled 'Voidel'.\n\nThere is no valid data to display."));
    });
}
