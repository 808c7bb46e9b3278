// The entry analysis window's panels on the entry tests' class QZTT06, on its Test 1.
#include "pictures.h"

#include "evaluation/entry_analysis_fixture.h"

#include "core/user_config.h"
#include "platform/charts.h"

using namespace QZ07_98;

namespace {

class EntryAnalysisPictures : public EntryAnalysisFixture {
protected:
    // Entry 1 is chosen first, and then RoundOff is set to 0 and SeatNameOrder to 1.
    frmMain &openOnTest1()
    {
        frmMain &main = openClass();
        chooseEntry(main, 1);
        RoundOff = 0;
        SeatNameOrder = 1;
        return main;
    }
};

TEST_F(EntryAnalysisPictures, SummaryRankedAndReport)
{
    frmMain &main = openOnTest1();
    withWindow(main, [](frmTTDisplay &f) {
        pictures::Save(&f, QStringLiteral("frmTTDisplay_summary"));
        ui::Click(f.optAlphaRank(1));
        pictures::Save(&f, QStringLiteral("frmTTDisplay_ranked"));
        // The panel number is set directly, and then LoadEntryAnalysis and TTDControl run in that
        // order before the report picture.
        f.CurrentPanel = 4;
        f.LoadEntryAnalysis();
        f.TTDControl();
        pictures::Save(&f, QStringLiteral("frmTTDisplay_report"));
    });
}

TEST_F(EntryAnalysisPictures, SectionsDistributionAndSeating)
{
    frmMain &main = openOnTest1();
    withWindow(main, [](frmTTDisplay &f) {
        ui::Click(f.cmdTTD(1));
        // Row 2, column 1 of grdTTSectMarks2 is clicked before the sections picture.
        ui::ClickCell(f.grdTTSectMarks2, 2, 1);
        pictures::Save(&f, QStringLiteral("frmTTDisplay_sections"));
        ui::Click(f.cmdTTD(2));
        pictures::Save(&f, QStringLiteral("frmTTDisplay_distribution"));
        const QString folder = pictures::Folder();
        // The chart is rendered on its own at 745 by 353 into the same folder as the window
        // pictures. EXPECT reports a failed save without stopping the scene.
        EXPECT_TRUE(f.pegoTT_Dist->Render(QSize(745, 353)).save(folder + QStringLiteral("/chart_percent.png")));
        // optDistribution(1) switches the chart before the second render and the levels picture.
        ui::Click(f.optDistribution(1));
        EXPECT_TRUE(f.pegoTT_Dist->Render(QSize(745, 353)).save(folder + QStringLiteral("/chart_levels.png")));
        pictures::Save(&f, QStringLiteral("frmTTDisplay_levels"));
        ui::Click(f.cmdTTD(3));
        pictures::Save(&f, QStringLiteral("frmTTDisplay_seating"));
    });
}

} // namespace
