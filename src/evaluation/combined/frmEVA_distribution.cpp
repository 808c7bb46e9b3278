// The combined evaluation window's Distribution view: how many students' combined results fall
// in each ten-point band, report level or mode level, as a bar chart.
#include "evaluation/combined/frmEVA.h"

#include "core/calc/calc_results.h"
#include "core/level_tables.h"
#include "evaluation/distribution_chart.h"
#include "platform/application.h"
#include "platform/runtime.h"

#include <algorithm>

namespace QZ07_98 {

void frmEVA::BuildDistributionView()
{
    QWidget *panel = p3deva(1);
    // The chart control that DrawDistributionChart fills with the bands.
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
        // The three format buttons sit side by side in one strip, 1200 apart.
        vb::Move(o, i * 1200, 60, 1140, 285);
        connect(o, &QAbstractButton::clicked, this, vb::Guarded([this, i] { optEVADistFormat_MouseUp(i); }));
    }
    lblEVADistMsg = vb::NewLabel(panel, QStringLiteral("lblEVADistMsg"),
                                 QStringLiteral("Bracketed number is that level's lower limit (%)."), 240, 5475, 6000,
                                 255);
    lblEVADistMsg->hide();
}

void frmEVA::eva_Graph_Dist()
{
    // EVA_CountDistribution fills ChartValues before drawing. DisplayFormat is clamped, so a value
    // out of range draws as Percent or Mode, and the title uses the upper-cased caption, e.g.
    // format 1 gives "(GRADE)".
    EVA_CountDistribution();
    const int format = std::clamp<int>(DisplayFormat, 0, 2);
    const QString title = QStringLiteral("COMBINED REPORT - DISTRIBUTION (") +
                          vb::UCase(optEVADistFormat(format)->Caption()) + u')';
    const bool levels = DrawDistributionChart(pegoeva_Dist, title, format,
                                              [](int band) { return double(ChartValues.value(band)); });
    // The note on bracketed lower limits is shown only when the chart reports that it drew levels.
    lblEVADistMsg->setVisible(levels);
}

} // namespace QZ07_98
