// The distribution bar chart of the evaluation windows.
#include "evaluation/distribution_chart.h"

#include "core/level_tables.h"

#include <QColor>
#include <algorithm>

namespace QZ07_98 {

namespace {

// Eleven labels, indexes 0 to 10, one for each percent bar; bar i is labelled BandLabels[i] and
// its height comes from count(i + 1).
const char *const BandLabels[] = {"0 to 9",   "10 to 19", "20 to 29", "30 to 39", "40 to 49", "50 to 59",
                                  "60 to 69", "70 to 79", "80 to 89", "90 to 99", "100 +"};

} // namespace

bool DrawDistributionChart(vb::PegoLite *graph, const QString &title, int format,
                           const std::function<double(int)> &count)
{
    graph->MainTitle = title;
    graph->PrepareImages = true;
    graph->Subsets = 1;
    graph->YData.clear();
    graph->PointLabels.clear();
    graph->SubsetColors.clear();
    // Only formats 1 and 2 draw levels; 0 and any other value draw the eleven percent ranges.
    const bool levels = format == 1 || format == 2;
    if (!levels) {
        graph->Points = 11;
        for (int i = 0; i <= 10; ++i) {
            graph->PointLabels(i) = QString::fromLatin1(BandLabels[i]);
            // The bars run 0..10 but the bands run 1..11, so bar 0, "0 to 9", takes count(1) and
            // bar 10, "100 +", takes count(11).
            graph->YData(0, i) = count(i + 1);
        }
        graph->XAxisLabel = QStringLiteral("Percent Ranges");
        graph->SubsetColors(0) = QColor(0, 0, 198);
    } else {
        // One bar per level, labelled with its code and lower limit.
        const bool grade = format == 1;
        // Clamping to 0..LevelRowTop keeps the level tables from being read past LevelRowTop. Rows
        // 0..top are all drawn, so there are top + 1 bars: a level count of 5 gives six bars.
        const int top = std::clamp<int>(grade ? ReportLevelCount : ModeLevelCount, 0, LevelRowTop);
        graph->Points = top + 1;
        for (int i = 0; i <= top; ++i) {
            const QString code = grade ? ReportLevelCodes[i] : ModeLevelCodes[i];
            const int limit = grade ? ReportLevelCutOffs[i] : ModeLevelCutOffs[i];
            // A level coded "A" with a lower limit of 80 is labelled "A  (80)", with two spaces
            // before the bracket.
            graph->PointLabels(i) = code + QStringLiteral("  (") + QString::number(limit) + u')';
            // Level bars pass their row 0..top straight to count, unlike the percent bands, which
            // are shifted by one.
            graph->YData(0, i) = count(i);
        }
        graph->XAxisLabel = grade ? ReportLevelCaption : QStringLiteral("Mode Levels");
        graph->SubsetColors(0) = grade ? QColor(0, 198, 0) : QColor(255, 0, 0);
    }
    // The common look; the last value set wins.
    graph->DataShadows = 1;
    graph->SubTitle.clear();
    graph->YAxisLabel = QStringLiteral("Number of Students");
    graph->FocalRect = false;
    graph->PlottingMethod = vb::GPM_BAR;
    graph->AllowRibbon = true;
    graph->AllowZooming = 3;
    graph->ZoomStyle = 1;
    graph->YAxisWholeNumbers = true;
    graph->GridLineControl = vb::PEGLC_NONE;
    graph->GridLineControl = vb::PEGLC_YAXIS;
    graph->SubsetLineTypes(0) = 5;
    graph->SubsetPointTypes(0) = 3;
    graph->NoStackedData = true;
    graph->FixedFonts = false;
    graph->BitmapGradientMode = false;
    graph->QuickStyle = 1;
    graph->SimplePointLegend = true;
    graph->SimpleLineLegend = true;
    graph->LegendStyle = 1;
    graph->GradientBars = 8;
    graph->TextShadows = 1;
    graph->MainTitleFont = QStringLiteral("arial");
    graph->MainTitleBold = true;
    graph->SubTitleBold = true;
    graph->LabelBold = true;
    graph->LineShadows = true;
    graph->FontSize = vb::PEFS_SMALL;
    graph->FontSize = vb::PEFS_MEDIUM;
    // Called only after every property above has been set, so the chart runs with the finished
    // settings.
    graph->PEactions(0);
    // Callers get true only for formats 1 and 2, the charts whose labels carry limits in brackets.
    return levels;
}

} // namespace QZ07_98
