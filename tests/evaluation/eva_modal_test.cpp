// The Modal Analysis view of the combined evaluation: each student's combined or per-set mode
// with his shares of the mode levels.
#include "eva_fixture.h"

#include "core/calc/calculation.h"
#include "core/user_config.h"
#include "core/line_break.h"

using namespace QZ07_98;

namespace {
}

using EvaModal = EvaFixture;

// Worked by hand in QZEVA06.md ("Combined modes"): the shares are each set's shares weighted by
// the set weights over the student's own weight total.
TEST_F(EvaModal, CombinedAndPerSetModes)
{
    frmMain &main = openClass();
    withWindow(main, [&](frmEVA &w) {
        ASSERT_TRUE(w.cmdEVA(5)->isEnabled());
        ui::Click(w.cmdEVA(5));
        vb::MSGrid *g = w.grdEVALevels;
        EXPECT_EQ(w.cboModeAnal->ListCount(), 4);
        EXPECT_EQ(w.cboModeAnal->List(3), QStringLiteral("Mathematics"));
        EXPECT_EQ(row(g, 0, 1, 2), QStringList({"MODAL ANALYSIS" + LF, LF + "Mode"}));
        EXPECT_EQ(row(g, 0, 3, 7), QStringList({"R" + LF + "(0)", "1" + LF + "(50)", "2" + LF + "(60)",
                                                "3" + LF + "(70)", "4" + LF + "(80)"}));
        EXPECT_EQ(ui::Caption(w.lblEVA_CalcMeth), QStringLiteral("---"));
        EXPECT_TRUE(w.lblOVR_Mode->isVisible());
        EXPECT_TRUE(w.lblModeMessage->isVisible());
        // Abernathy-Quinn: level 3 (21.8 + 300) / 6, level 4 (78.2 + 200) / 6.
        EXPECT_EQ(row(g, 1, 0, 8), QStringList({"1 ", " Abernathy-Quinn, I.", "3", "---", "---", "---", "53.6", "46.4",
                                                ""}));
        EXPECT_EQ(row(g, 4, 2, 7), QStringList({"---", "---", "---", "---", "---", "---"})); // Diaz
        EXPECT_EQ(row(g, 5, 2, 7), QStringList({"4", "---", "---", "---", "40", "60"}));     // Evans
        EXPECT_EQ(row(g, 7, 2, 7), QStringList({"Zero!", "100", "---", "---", "---", "---"})); // Hollingworth

        ui::Click(w.chkEVAModePC);
        EXPECT_EQ(g->TextAt(0, 2), LF + "Mode %");
        EXPECT_EQ(column(g, 2), QStringList({"75.0", "75.0", "65.0", "---", "90.0", "90.0", "Zero!", "90.0"}));

        // Mathematics alone: Fitzgerald-Moss's two marks are both at level 2; the method caption
        // names the Mode method with the set's weighting; no adjusting from here.
        ui::Pick(w.cboModeAnal, 3);
        EXPECT_FALSE(w.lblOVR_Mode->isVisible());
        EXPECT_FALSE(w.lblModeMessage->isVisible());
        EXPECT_EQ(ui::Caption(w.lblEVA_CalcMeth), QStringLiteral("Mode - Entry Weight"));
        EXPECT_EQ(row(g, 6, 2, 7), QStringList({"65.0", "---", "---", "100", "---", "---"}));
        // Evans has no Science result but a combined one.
        ui::Pick(w.cboModeAnal, 1);
        EXPECT_EQ(row(g, 5, 2, 3), QStringList({"---", "---"}));
    });
}

// With set 2 empty the list holds sets 1 and 3 only, and its second item is set 3.
TEST_F(EvaModal, ListItemsFollowTheIncludedSets)
{
    setUpSets({1, 1, 1}, {1, 0, 1});
    addResult(55, 1);
    const int s = 1;
    AcrossSetsUnbumpedResults[3 * StudentStride + s] = 65;
    AcrossSetsResults[3 * StudentStride + s] = 65;
    AcrossSetsClassMeans[3 * StudentStride + s] = 70;
    AcrossSetsModeLevels[3 * StudentStride + s] = 2;
    AcrossSetsModeShares[3 * AcrossModeSetStride + 2 * StudentStride + s] = 75;
    AcrossSetsModeShares[3 * AcrossModeSetStride + 3 * StudentStride + s] = 25;
    AcrossSetsWeightings[1] = 1;
    AcrossSetsWeightings[3] = 2;
    frmEVA &w = loadWindow();
    w.RefreshSetWeighting();
    w.CalcCombinedClassStats();
    w.SetupEvaGrids();
    w.RefreshModalView();
    ASSERT_EQ(w.cboModeAnal->ListCount(), 3);
    EXPECT_EQ(w.cboModeAnal->List(2), QStringLiteral("Set 3"));
    w.cboModeAnal->SetListIndex(2);
    EXPECT_EQ(row(w.grdEVALevels, 1, 2, 7), QStringList({"2", "---", "---", "75", "25", "---"}));
    CalcMethodName(2, 2);
    EXPECT_EQ(ui::Caption(w.lblEVA_CalcMeth), CalcMethodCaption);
}
