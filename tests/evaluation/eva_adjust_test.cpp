// The Adjust Results panel of the combined evaluation: typed marks, chosen grades and modes,
// what "Apply" writes and what every view then shows, the ranks after Apply, and the return of
// the calculated values.
#include "eva_fixture.h"

#include "core/adjusted_results.h"
#include "ui/adjust_results_panel.h"
#include "core/calc/calc_results.h"
#include "core/level_tables.h"
#include "core/user_config.h"
#include "platform/msgbox.h"

#include <set>

using namespace QZ07_98;

using EvaAdjust = EvaFixture;

namespace {

// Picks the student on that line of the panel's list (from 1).
void pick(frmEVA &w, int line) { ui::Pick(w.pnlEVAOVR->lstOverride, line - 1); }

} // namespace

// Bell (line 2) gets 90: the summary and the distribution show it, the class average and median
// stay as calculated; typed texts as a table, a refused character keeping the value before it.
TEST_F(EvaAdjust, TypedMarkShowsInEveryView)
{
    frmMain &main = openClass();
    withWindow(main, [&](frmEVA &w) {
        ui::Click(w.lblOVR_Marks);
        ASSERT_TRUE(w.pnlEVAOVR->isVisible());
        EXPECT_EQ(w.pnlEVAOVR->Caption(), QStringLiteral("ADJUST CALCULATED MARK"));
        EXPECT_EQ(ui::Caption(w.pnlEVAOVR->lblOVR_Who), QStringLiteral("Select a student.  Edit mark ->"));
        EXPECT_FALSE(w.pnlEVAOVR->txtNewMark->isEnabled());
        EXPECT_FALSE(w.pnlEVAOVR->cmdOVR_Restore->isVisible());
        ASSERT_EQ(w.pnlEVAOVR->lstOverride->ListCount(), 8);
        EXPECT_EQ(w.pnlEVAOVR->lstOverride->List(1), QStringLiteral("  2. Bell, Noah  (57.0%)"));
        EXPECT_EQ(w.pnlEVAOVR->lstOverride->List(3), QStringLiteral("  4. Diaz, Marco  (Voidel)"));
        EXPECT_EQ(w.pnlEVAOVR->lstOverride->List(6), QStringLiteral("  7. Hollingworth, Amelia  (Zero!)"));

        pick(w, 2);
        EXPECT_EQ(ui::Caption(w.pnlEVAOVR->lblOVR_Who), QStringLiteral("Bell,Noah"));
        EXPECT_EQ(w.pnlEVAOVR->txtNewMark->Text(), QStringLiteral("57.0"));
        const struct {
            const char *typed;
            float value;
            const char *line;
        } cases[] = {
            {"85,5", 85.5f, "  2. Bell, Noah  (85.5%)"}, {"0", 0.001f, "  2. Bell, Noah  (Zero!)"},
            {"0.0", 0.001f, "  2. Bell, Noah  (Zero!)"}, {"", 0.0f, "  2. Bell, Noah  (Voidel)"},
            {"90", 90.0f, "  2. Bell, Noah  (90.0%)"},   {"9x", 90.0f, "  2. Bell, Noah  (90.0%)"},
        };
        for (const auto &c : cases) {
            const bool refused = QString::fromLatin1(c.typed).contains(u'x');
            if (refused)
                answerBoxes({vb::vbOK});
            w.pnlEVAOVR->txtNewMark->SetText(QString::fromLatin1(c.typed));
            w.pnlEVAOVR->txtNewMark_LostFocus();
            EXPECT_FLOAT_EQ(AdjustedValues[5], c.value) << c.typed;
            EXPECT_EQ(w.pnlEVAOVR->lstOverride->List(1), QString::fromLatin1(c.line)) << c.typed;
        }
        EXPECT_EQ(shownBoxTitles(), QStringList({QStringLiteral("INPUT ERROR")}));
        w.pnlEVAOVR->txtNewMark->SetText(QStringLiteral("90"));
        ui::Click(w.pnlEVAOVR->cmdOVR_Apply);

        EXPECT_FALSE(w.pnlEVAOVR->isVisible());
        EXPECT_EQ(ResultsAdjusted, 1);
        EXPECT_FLOAT_EQ(AcrossSetsResults[5], 90.0f);
        EXPECT_FLOAT_EQ(AcrossSetsClassMeans[5], frmEVA::CombinedClassAverage);
        EXPECT_EQ(w.grdEVA1->TextAt(2, 3), QStringLiteral("90.0"));
        EXPECT_EQ(w.grdEVA1->TextAt(2, 2), QStringLiteral("1"));
        EXPECT_EQ(ui::Caption(w.lblEVCAvg100Val), QStringLiteral("63.6%"));
        EXPECT_EQ(ui::Caption(w.lblEVCMedianVal), QStringLiteral("75.3%"));
        ui::Click(w.cmdEVA(1));
        // Percent bands: "50 to 59" lost Bell, "90 to 99" has him.
        EXPECT_EQ(ChartValues[6], 0);
        EXPECT_EQ(ChartValues[10], 1);

        // Restore is offered now, and brings the calculated values back with its notice.
        ui::Click(w.cmdEVA(0));
        ui::Click(w.lblOVR_Marks);
        ASSERT_TRUE(w.pnlEVAOVR->cmdOVR_Restore->isVisible());
        answerBoxes({vb::vbOK});
        ui::Click(w.pnlEVAOVR->cmdOVR_Restore);
        EXPECT_EQ(shownBoxTitles().last(), QStringLiteral("CALCULATED MARKS RESTORED"));
        EXPECT_EQ(ResultsAdjusted, 0);
        EXPECT_EQ(w.grdEVA1->TextAt(2, 3), QStringLiteral("57.0"));
    });
}

// "NM" in grade mode zeroes the result and its class mean; a grade gives its level's middle.
TEST_F(EvaAdjust, GradesAndModes)
{
    frmMain &main = openClass();
    withWindow(main, [&](frmEVA &w) {
        ui::Click(w.optCAFormat(1));
        ui::Click(w.lblOVR_Marks);
        EXPECT_EQ(w.pnlEVAOVR->Caption(), QStringLiteral("ADJUST CALCULATED ABC"));
        EXPECT_EQ(w.pnlEVAOVR->cboOVRMode->List(0), QStringLiteral("NM"));
        EXPECT_EQ(w.pnlEVAOVR->cboOVRMode->ListIndex(), -1);
        EXPECT_FALSE(w.pnlEVAOVR->cboOVRMode->isEnabled());
        pick(w, 3); // Chen 75.3: B (73) is the highest level reached
        EXPECT_EQ(w.pnlEVAOVR->cboOVRMode->List(w.pnlEVAOVR->cboOVRMode->ListIndex()), QStringLiteral("B"));
        ui::Pick(w.pnlEVAOVR->cboOVRMode, QStringLiteral("A+"));
        EXPECT_FLOAT_EQ(AdjustedValues[3], 95.0f);
        EXPECT_EQ(w.pnlEVAOVR->lstOverride->List(2), QStringLiteral("  3. Chen, Lily  (A+)"));
        ui::Pick(w.pnlEVAOVR->cboOVRMode, 0);
        EXPECT_EQ(w.pnlEVAOVR->lstOverride->List(2), QStringLiteral("  3. Chen, Lily  (Voidel)"));
        ui::Click(w.pnlEVAOVR->cmdOVR_Apply);
        EXPECT_EQ(AcrossSetsResults[3], 0.0f);
        EXPECT_EQ(AcrossSetsClassMeans[3], 0.0f);
        EXPECT_EQ(w.grdEVA1->TextAt(3, 3), QStringLiteral("Voidl"));

        // Modes: no mode for a student whose combined result is a zero.
        ui::Click(w.optCAFormat(2));
        ui::Click(w.lblOVR_Marks);
        EXPECT_EQ(w.pnlEVAOVR->Caption(), QStringLiteral("ADJUST CALCULATED MODE"));
        EXPECT_EQ(w.pnlEVAOVR->lstOverride->List(6), QStringLiteral("  7. Hollingworth, Amelia  (Zero!)"));
        answerBoxes({vb::vbOK});
        pick(w, 7);
        EXPECT_EQ(shownBoxTexts().last(), QStringLiteral("Sorry! A Mode for 'Voidel' or 'Zero!' cannot be assigned."));
        EXPECT_EQ(shownBoxTitles().last(), QStringLiteral("Can't Edit Mode"));
        EXPECT_FALSE(w.pnlEVAOVR->cboOVRMode->isEnabled());
        EXPECT_EQ(w.pnlEVAOVR->cboOVRMode->ListIndex(), -1);
        pick(w, 2); // Bell: mode 3
        EXPECT_EQ(w.pnlEVAOVR->cboOVRMode->ListIndex(), 3);
        ui::Pick(w.pnlEVAOVR->cboOVRMode, 1);
        ui::Click(w.pnlEVAOVR->cmdOVR_Apply);
        EXPECT_EQ(AcrossSetsModeLevel[5], 1);
        EXPECT_EQ(w.grdEVA1->TextAt(2, 3), QStringLiteral("1"));

        // A changed set weight calculates again and says so once.
        ui::Click(w.cmdEVA(3));
        ui::ClickCell(w.grdEVAWt, 2, 2); // History 4: Bell keeps mode 3
        w.txtEVATarget->SetText(QStringLiteral("4"));
        answerBoxes({vb::vbOK});
        const int before = int(shownBoxTitles().size());
        ui::Leave(w.txtEVATarget);
        ui::Settle();
        EXPECT_EQ(shownBoxTitles().mid(before), QStringList({QStringLiteral("CALCULATED MARKS RESTORED")}));
        EXPECT_EQ(ResultsAdjusted, 0);
        EXPECT_EQ(AcrossSetsModeLevel[5], 3);
    });
}

// Diaz had no result and gets 80: by rank every student shows once, in the order of the
// adjusted results (Evans 82, then Vanderbilt and Diaz at 80, ...).
TEST_F(EvaAdjust, RanksFollowTheAdjustedResults)
{
    frmMain &main = openClass();
    withWindow(main, [&](frmEVA &w) {
        ui::Click(w.lblOVR_Marks);
        pick(w, 4);
        w.pnlEVAOVR->txtNewMark->SetText(QStringLiteral("80"));
        w.pnlEVAOVR->txtNewMark_LostFocus();
        pick(w, 1); // Abernathy-Quinn loses his result
        w.pnlEVAOVR->txtNewMark->SetText(QString());
        w.pnlEVAOVR->txtNewMark_LostFocus();
        ui::Click(w.pnlEVAOVR->cmdOVR_Apply);
        ui::Click(w.optEVARanked(1));
        vb::MSGrid *g = w.grdEVA1;
        QStringList names = column(g, 1);
        for (QString &n : names)
            n = n.trimmed();
        EXPECT_EQ(std::set<QString>(names.begin(), names.end()).size(), size_t(8));
        EXPECT_EQ(names.first(), QStringLiteral("Evans, Ruth"));
        EXPECT_EQ(names.last(), QStringLiteral("Abernathy-Quinn, I."));
        EXPECT_EQ(column(g, 3), QStringList({"82.0", "80.0", "80.0", "75.3", "72.4", "57.0", "Zero!", "Voidl"}));
        EXPECT_EQ(column(g, 2).mid(0, 7), QStringList({"1", "2", "3", "4", "5", "6", "7"}));
        EXPECT_EQ(CombinedRanks[1], 8);
    });
}
