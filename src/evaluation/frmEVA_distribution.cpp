// The combined evaluation window's Distribution view: how many students' combined results fall
// in each ten-point band, report level or mode level, as a bar chart.
#include "evaluation/frmEVA.h"

#include "core/calc/calc_results.h"
#include "core/calc/level_tables.h"
#include "platform/application.h"
#include "platform/runtime.h"

#include <QColor>
#include <algorithm>

namespace QZ07_98 {

namespace {

// Labels of the eleven percent bands, in order from 0 to 9 up to 100 and above; eva_Graph_Dist
// uses them as the point labels in Percent format only.
const char *const BandLabels[] = {"0 to 9",   "10 to 19", "20 to 29", "30 to 39", "40 to 49", "50 to 59",
                                  "60 to 69", "70 to 79", "80 to 89", "90 to 99", "100 +"};

} // namespace

void frmEVA::BuildDistributionView()
{
    QWidget *panel = p3deva(1);
    pegoeva_Dist = new vb::PegoLite(panel);
    pegoeva_Dist->setObjectName(QStringLiteral("pegoeva_Dist"));
    vb::Move(pegoeva_Dist, 240, 600, 11175, 4800);
    picDistFormat = new vb::PictureBox(panel, QStringLiteral("picDistFormat"));
    picDistFormat->setFrameShape(QFrame::NoFrame);
    vb::Move(picDistFormat, 240, 120, 3600, 405);
    const char *const formats[] = {"Percent", "GRADE", "Mode"};
    for (int i = 0; i <= 2; ++i) {
        auto *o = optEVADistFormat.Add(i, new vb::OptionButton(picDistFormat, QString(),
                                                               QString::fromLatin1(formats[i])));
        vb::Move(o, i * 1200, 60, 1140, 285);
        // Each button's index is captured by value, so a click reports which of the three formats
        // was chosen, and the handler runs through vb::Guarded.
        connect(o, &QAbstractButton::clicked, this, vb::Guarded([this, i] { optEVADistFormat_MouseUp(i); }));
    }
    lblEVADistMsg = vb::NewLabel(panel, QStringLiteral("lblEVADistMsg"),
                                 QStringLiteral("Bracketed number is that level's lower limit (%)."), 240, 5475, 6000,
                                 255);
    // Starts hidden; eva_Graph_Dist shows it only for the Grade and Mode formats, whose point
    // labels carry the lower limits it explains.
    lblEVADistMsg->hide();
}

void frmEVA::eva_Graph_Dist()
{
    // The counts must be refreshed before ChartValues is read below, or the bars would show the
    // previous tally.
    EVA_CountDistribution();
    vb::PegoLite *graph = pegoeva_Dist;
    // Clamping keeps the format a valid index into the three option buttons whose caption goes
    // into the title.
    const int format = std::clamp<int>(DisplayFormat, 0, 2);
    graph->MainTitle = QStringLiteral("COMBINED REPORT - DISTRIBUTION (") +
                       vb::UCase(optEVADistFormat(format)->Caption()) + u')';
    graph->PrepareImages = true;
    graph->Subsets = 1;
    // The data, labels and colours are cleared so that a switch from 11 percent bands to fewer
    // levels leaves no stale points behind.
    graph->YData.clear();
    graph->PointLabels.clear();
    graph->SubsetColors.clear();
    if (format == 0) {
        graph->Points = 11;
        for (int i = 0; i <= 10; ++i)
            graph->PointLabels(i) = QString::fromLatin1(BandLabels[i]);
        graph->XAxisLabel = QStringLiteral("Percent Ranges");
        // Percent bands read ChartValues from 1: band 0 ("0 to 9") is ChartValues(1) and band 10
        // ("100 +") is ChartValues(11).
        for (int i = 0; i <= 10; ++i)
            graph->YData(0, i) = ChartValues.value(i + 1);
        lblEVADistMsg->hide();
        graph->SubsetColors(0) = QColor(0, 0, 198);
    } else {
        // One bar per level, labelled with its code and lower limit.
        const bool grade = format == 1;
        // Levels run from 0 to top inclusive, so a count of 5 gives six bars; the clamp keeps the
        // index within the level tables' rows.
        const int top = std::clamp<int>(grade ? ReportLevelCount : ModeLevelCount, 0, LevelRowTop);
        graph->Points = top + 1;
        graph->XAxisLabel = grade ? ReportLevelCaption : QStringLiteral("Mode Levels");
        for (int i = 0; i <= top; ++i) {
            const QString code = grade ? ReportLevelCodes[i] : ModeLevelCodes[i];
            const int limit = grade ? ReportLevelCutOffs[i] : ModeLevelCutOffs[i];
            // For example, code "B" with a lower limit of 70 is labelled "B  (70)".
            graph->PointLabels(i) = code + QStringLiteral("  (") + QString::number(limit) + u')';
            // Unlike the percent bands, level i reads ChartValues(i) with no offset.
            graph->YData(0, i) = ChartValues.value(i);
        }
        lblEVADistMsg->show();
        graph->SubsetColors(0) = grade ? QColor(0, 198, 0) : QColor(255, 0, 0);
    }
    graph->DataShadows = 1;
    graph->FontSize = vb::PEFS_SMALL;
    graph->SubTitle.clear();
    graph->YAxisLabel = QStringLiteral("Number of Students");
    graph->FocalRect = false;
    graph->PlottingMethod = vb::GPM_BAR;
    graph->GridLineControl = vb::PEGLC_NONE;
    graph->AllowRibbon = true;
    graph->AllowZooming = 3;
    graph->ZoomStyle = 1;
    graph->YAxisWholeNumbers = true;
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
    graph->FontSize = vb::PEFS_MEDIUM;
    // Called after every property is set, so that the chart is built from the finished settings.
    graph->PEactions(0);
}

} // namespace QZ07_98
