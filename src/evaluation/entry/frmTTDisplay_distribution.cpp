// The entry analysis window's Distribution panel: how many students of the mark set reached each
// percent range (0 to 9, 10 to 19, ..., 100 and over) or each report level, as a bar chart.
#include "evaluation/entry/frmTTDisplay.h"

#include "core/level_tables.h"
#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/user_config.h"
#include "evaluation/distribution_chart.h"
#include "platform/application.h"
#include "platform/charts.h"
#include "platform/runtime.h"
#include "platform/textfile.h"

#include <algorithm>
#include <cmath>

namespace QZ07_98 {

// All positions and sizes are in twips on panel 2. A click on either option button recounts the
// distribution and redraws the chart.
void frmTTDisplay::BuildDistributionPanel()
{
    QWidget *panel = pnlTTD(2);
    pegoTT_Dist = new vb::PegoLite(panel);
    pegoTT_Dist->setObjectName(QStringLiteral("pegoTT_Dist"));
    vb::Move(pegoTT_Dist, 240, 240, 11175, 5295);
    lblEVCDist = new vb::Label(panel, QStringLiteral("lblEVCDist"), QStringLiteral("Show Distribution by:"));
    vb::Move(lblEVCDist, 240, 5610, 2055, 255);
    vb::SetFontBold(lblEVCDist, true);
    const int left[] = {2400, 3480};
    for (int i = 0; i <= 1; ++i) {
        auto *o = optDistribution.Add(i, new vb::OptionButton(panel, QString()));
        vb::Move(o, left[i], 5610, 975, 285);
        connect(o, &QAbstractButton::clicked, this, vb::Guarded([this] { optDistribution_MouseUp(); }));
    }
    optDistribution(0)->SetCaption(QStringLiteral("Percent"));
    optDistribution(1)->SetCaption(QStringLiteral("ABC"));
    lblTTDistMsg = new vb::Label(panel, QStringLiteral("lblTTDistMsg"),
                                 QStringLiteral("Bracketed number is that level's lower limit (%)."));
    vb::Move(lblTTDistMsg, 6240, 5610, 5175, 255);
}

void frmTTDisplay::SetUpDistributionPanel()
{
    // The starting view follows the report format: format 1 opens on levels. The second button's
    // caption is replaced with the configured level caption.
    optDistribution(ReportFormat == 1 ? 1 : 0)->SetValue(true);
    optDistribution(1)->SetCaption(ReportLevelCaption);
}

// The first option button picks percent ranges. Anything else counts by report level.
void frmTTDisplay::TT_CountDistribution() { TT_CountDistribution(optDistribution(0)->Value() ? 0 : 1); }

void frmTTDisplay::TT_CountDistribution(int16_t byLevel)
{
    // The counts are cleared first, so an entry number out of range leaves an empty chart instead
    // of the previous entry's bars.
    std::fill(std::begin(DistributionCounts), std::end(DistributionCounts), int16_t(0));
    const int e = CurrentEntry;
    if (e < 1 || e > MaxEntries)
        return;
    const bool byPercent = byLevel == 0;
    const int levels = std::clamp<int>(ReportLevelCount, 0, LevelRowTop);
    for (int i = 1; i <= std::clamp<int>(StudentCount, 0, MaxStudents); ++i) {
        // Only students whose membership flag for the current mark set is exactly 1 are counted.
        if (StudentMembership[CurrentMarkSet * StudentStride + i] != 1)
            continue;
        const float r = RawMarks[e * StudentStride + i];
        const float p = MarkPercents[e * StudentStride + i];
        if (byPercent) {
            // The range is floor(q / 10) + 1. With RoundOff, 67.5 rounds to 68 and lands in range
            // 7. Without it, 99.6 stays in range 10, and 100 or more goes to range 11.
            const double q = RoundOff != 0 ? std::floor(double(p) + 0.5) : double(p);
            const int b = int(std::floor(q / 10)) + 1;
            // The test order matters. Range 11 is checked first, a Zero! (negative raw mark) falls
            // into range 1, and a percent of 0 (no mark) is not counted at all.
            if (b > 10)
                ++DistributionCounts[11];
            else if (r < 0) // a Zero! is a mark of 0 %
                ++DistributionCounts[1];
            else if (p > 0)
                ++DistributionCounts[b];
        } else {
            // In the level view, no mark (raw 0) is skipped, and a Zero! keeps level 0. For
            // example, with a cut-off of 60 and RoundOff on, 59.6 becomes 60 and reaches that
            // level; without RoundOff it stays below.
            if (r == 0)
                continue;
            int level = 0;
            if (r > 0) {
                const double h = std::floor(RoundOff != 0 ? double(p) + 0.5 : double(p));
                // The loop keeps the last level in the table whose cut-off does not exceed h.
                for (int l = 0; l <= levels; ++l)
                    if (ReportLevelCutOffs[l] <= h)
                        level = l;
            }
            ++DistributionCounts[level];
        }
    }
}

void frmTTDisplay::tt_Graph_Dist()
{
    // The chart reads each band's bar height through the callback. It returns whether it drew by
    // levels, which is the only case where the bracketed lower limits need explaining.
    const bool levels = DrawDistributionChart(pegoTT_Dist, QStringLiteral("DISTRIBUTION"),
                                              optDistribution(0)->Value() ? 0 : 1,
                                              [this](int band) { return double(DistributionCounts[band]); });
    lblTTDistMsg->setVisible(levels);
}

void frmTTDisplay::optDistribution_MouseUp()
{
    // The choice is read again by TT_CountDistribution, so the counts always match the button that
    // was just clicked.
    TT_CountDistribution();
    tt_Graph_Dist();
}

} // namespace QZ07_98
