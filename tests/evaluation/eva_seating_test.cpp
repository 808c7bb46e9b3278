// The Seating view of the combined evaluation on QZEVA06 with the plan EVA_seating.SPL: 3 rows of
// 4 seats, seat 12 not available; Abernathy-Quinn 1, Hollingworth 2, Fitzgerald-Moss 3,
// Vanderbilt 13, Chen 14, Bell 22, Evans 24, Gorman (deleted) 23, Diaz without a seat.
#include "eva_fixture.h"

#include "core/adjusted_results.h"
#include "ui/adjust_results_panel.h"
#include "core/seating_timetable.h"
#include "core/user_config.h"
#include "core/line_break.h"
#include "platform/msgbox.h"

using namespace QZ07_98;

namespace {
}

class EvaSeating : public EvaFixture {
protected:
    frmMain &openWithPlan()
    {
        return openClass([this] { QFile::copy(fixturePath(QStringLiteral("EVA_seating.SPL")), classFile("EVA.SPL")); });
    }
};

TEST_F(EvaSeating, PlanRangeAndFormats)
{
    frmMain &main = openWithPlan();
    withWindow(main, [&](frmEVA &w) {
        ASSERT_EQ(SeatingLoaded, 1);
        ASSERT_TRUE(w.cmdEVA(2)->isEnabled());
        ui::Click(w.cmdEVA(2));
        vb::MSGrid *g = w.grdEVCSeat;
        ASSERT_EQ(g->Cols(), 3);
        ASSERT_EQ(g->Rows(), 4);
        EXPECT_EQ(ui::Caption(w.lblEVASeat), QStringLiteral("COMBINED SETS - Format: PERCENT"));
        EXPECT_EQ(ui::Caption(w.lblEVA_CalcMeth), QStringLiteral("---"));
        // Column c is plan row c; the front seat at the bottom. Seat 12 (not available) and
        // Gorman's seat 23 (not active) are empty.
        const QString cells[4][3] = {
            {"", "Lily C." + LF + "75.3", "Ruth E." + LF + "82.0"},
            {"Katharine F." + LF + "72.4", "Josephine V." + LF + "80.0", ""},
            {"Amelia H." + LF + "Z!", "", "Noah B." + LF + "57.0"},
            {"Isabella A." + LF + "78.9", "", ""},
        };
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(g->TextAt(r, c), cells[r][c]) << r << "," << c;
        EXPECT_TRUE(w.lstXPlaced->isVisible());
        EXPECT_EQ(w.lstXPlaced->ListCount(), 1);
        EXPECT_EQ(w.lstXPlaced->List(0), QStringLiteral("Marco D.  (Vdl)"));
        EXPECT_EQ(frmEVA::UnplacedShownCount, 1);

        // Clicks on a seat and on the list make that student current.
        ui::ClickCell(g, 2, 2);
        EXPECT_EQ(frmEVA::CurrentStudentIndex, 5);
        EXPECT_EQ(frmEVA::PickedStudentPosition, 2);
        ui::Pick(w.lstXPlaced, 0);
        EXPECT_EQ(frmEVA::CurrentStudentIndex, 4);

        // One set: Mathematics by grade.
        ui::Pick(w.lstEVASeatSubj, 3);
        ui::Click(w.optEVASeatFormat(1));
        EXPECT_EQ(ui::Caption(w.lblEVASeat), QStringLiteral("MATHEMATICS - Format: ABC"));
        EXPECT_EQ(ui::Caption(w.lblEVA_CalcMeth), QStringLiteral("Average - Entry Weight"));
        EXPECT_EQ(g->TextAt(0, 2), "Ruth E." + LF + "B-");
        EXPECT_EQ(g->TextAt(3, 0), "Isabella A." + LF + "A");
        EXPECT_TRUE(w.optCAFormat(1)->Value());

        // Back to the combination in percent; the range 0 to 50 keeps only the zero.
        ui::Pick(w.lstEVASeatSubj, 0);
        ui::Click(w.optEVASeatFormat(0));
        ui::Click(w.optEVASeat(1));
        EXPECT_EQ(ui::Caption(w.lblEVASeat), QStringLiteral("COMBINED SETS (0% to 50%) - Format: PERCENT"));
        EXPECT_EQ(g->TextAt(2, 0), "Amelia H." + LF + "Z!");
        EXPECT_EQ(g->TextAt(2, 2), QString());
        EXPECT_FALSE(w.lstXPlaced->isVisible());

        // 80 typed over 50: the bounds swap and "From" stays chosen.
        ui::Enter(w.txtMarkLow);
        w.txtMarkLow->SetText(QStringLiteral("80"));
        ui::Leave(w.txtMarkLow);
        EXPECT_EQ(w.txtMarkLow->Text(), QStringLiteral("50"));
        EXPECT_EQ(w.txtMarkHigh->Text(), QStringLiteral("80"));
        EXPECT_EQ(g->TextAt(0, 1), "Lily C." + LF + "75.3");
        EXPECT_EQ(g->TextAt(0, 2), QString());
        // A decimal point is refused and the box emptied.
        answerBoxes({vb::vbOK});
        ui::Enter(w.txtMarkHigh);
        w.txtMarkHigh->SetText(QStringLiteral("12.5"));
        ui::Leave(w.txtMarkHigh);
        EXPECT_EQ(shownBoxTitles(), QStringList({QStringLiteral("INPUT ERROR")}));
        EXPECT_EQ(w.txtMarkHigh->Text(), QString());

        // The range compares the unrounded result: 49.6 shows as 50 but fails 50 to 50.
        ui::Click(w.chkEVARoff);
        ui::Click(w.cmdEVA(2));
        AcrossSetsResults[5] = 49.6f;
        ui::Click(w.lblAll);
        EXPECT_EQ(g->TextAt(2, 2), "Noah B." + LF + "50");
        w.txtMarkLow->SetText(QStringLiteral("50"));
        ui::Enter(w.txtMarkHigh);
        w.txtMarkHigh->SetText(QStringLiteral("50"));
        ui::Leave(w.txtMarkHigh);
        EXPECT_TRUE(w.optEVASeat(1)->Value());
        EXPECT_EQ(g->TextAt(2, 2), QString());
        ui::Click(w.chkEVARoff);

        // A seat outside the plan is no seat: its student is listed with those without one.
        StudentSeats[9] = 33;
        ui::Click(w.lblAll);
        EXPECT_EQ(g->TextAt(1, 1), QString());
        EXPECT_EQ(w.lstXPlaced->ListCount(), 2);
        EXPECT_EQ(w.lstXPlaced->List(1), QStringLiteral("Josephine V.  (80.0)"));
        StudentSeats[9] = 13;

        // A mark applied by hand shows on the plan.
        ui::Click(w.cmdEVA(0));
        ui::Click(w.lblOVR_Marks);
        ui::Pick(w.pnlEVAOVR->lstOverride, 1); // Bell
        w.pnlEVAOVR->txtNewMark->SetText(QStringLiteral("66"));
        w.pnlEVAOVR->txtNewMark_LostFocus();
        ui::Click(w.pnlEVAOVR->cmdOVR_Apply);
        ui::Click(w.cmdEVA(2));
        EXPECT_EQ(g->TextAt(2, 2), "Noah B." + LF + "66.0");

        // A plan of 7 rows by 8 seats scrolls both ways.
        SeatRows = 7;
        SeatsPerRow = 8;
        ui::Click(w.lblAll);
        EXPECT_EQ(g->ScrollBars(), vb::flexScrollBoth);
        EXPECT_GE(g->ColWidth(0), 1185);
        EXPECT_GE(g->RowHeight(0), 480);
        SeatRows = 3;
        SeatsPerRow = 4;
        ui::Click(w.lblAll);
        EXPECT_EQ(g->ScrollBars(), vb::flexScrollNone);
        EXPECT_TRUE(w.cmdEVAEditSeat->isEnabled());
    });
}
