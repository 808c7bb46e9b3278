// View 3 of the class evaluation window: how many students of the mark set fall into each
// ten-percent range, report level or mode level of their overall result, as a bar chart. The
// class printout counts the same distribution through EVC_CalcDist.
#include "evaluation/class/frmEVC.h"
#include "evaluation/frmEVC_parts.h"

#include "core/calc/calc_results.h"
#include "core/level_tables.h"
#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/user_config.h"
#include "evaluation/distribution_chart.h"
#include "platform/runtime.h"

#include <algorithm>
#include <cmath>

namespace QZ07_98 {

using namespace evc;

// Builds view 3. Option index 0, 1 or 2 is passed to optDistribution_MouseUp, which stores it as
// EvcResultFormat: 0 is ten-percent ranges, 1 is report levels and 2 is mode levels.
void frmEVC::BuildDistributionView()
{
    QWidget *p = pnlEVC(3);
    Pego1 = new vb::PegoLite(p);
    Pego1->setObjectName(QStringLiteral("Pego1"));
    vb::Move(Pego1, 240, 240, 11175, 5235);
    picDistFormat = NewOptionHolder(p, "picDistFormat", 900, 5565, 3780, 285);
    AddOptions(optDistribution, picDistFormat,
               {QStringLiteral("Percent"), QStringLiteral("ABC"), QStringLiteral("Mode")}, 1260, 285);
    for (int i = 0; i <= 2; ++i)
        AfterMouseUp(optDistribution(i), this, [this, i] { optDistribution_MouseUp(i); });
    lblEVCDistMsg = NewLabel(p, "lblEVCDistMsg", QStringLiteral("Bracketed number is that level's lower limit (%)."),
                             4920, 5595, 6480, 255);
    // The note stays hidden until evc_Graph_Dist shows it, which happens only when
    // DrawDistributionChart returns true.
    lblEVCDistMsg->hide();
}

// Recounts EvcDistCounts from zero on every call. A student is counted only with membership 1 in
// the current mark set and a positive category class mean. The student's overall result picks the
// counter according to EvcResultFormat.
void frmEVC::EVC_CalcDist()
{
    std::fill(std::begin(EvcDistCounts), std::end(EvcDistCounts), int16_t(0));
    // Points at the current mark set's block of StudentMembership, indexed by student number from
    // 1.
    const int16_t *member = StudentMembership + CurrentMarkSet * StudentStride;
    // Stops at the smaller of StudentCount and MaxStudents.
    for (int s = 1; s <= StudentCount && s <= MaxStudents; ++s) {
        if (member[s] != 1 || !(CategoryClassMeans[s] > 0))
            continue;
        const float r = StudentResults[s];
        int index = 0;
        switch (EvcResultFormat) {
        case 1: {
            // With RoundOff 1 the result is rounded to the nearest whole before the cut-offs are
            // compared, so 79.5 becomes 80.
            const double value = RoundOff == 1 ? std::floor(double(r) + 0.5) : double(r);
            // Keeps the last level whose cut-off the value reaches; a value below every cut-off
            // stays at index 0.
            for (int i = 0; i <= std::clamp<int>(ReportLevelCount, 0, LevelRowTop); ++i)
                if (value >= ReportLevelCutOffs[i])
                    index = i;
            break;
        }
        case 2:
            index = std::clamp<int>(StudentModeLevels[s], 0, 25);
            break;
        default: {
            // RoundOff 1 adds 0.5 before the floor. 59.6 becomes 60.1 and falls in range 7;
            // unrounded it gives floor(5.96)+1 = 6. A result of 100 or more goes to range 11, and
            // anything at or below zero goes to range 1.
            const double value = RoundOff == 1 ? double(r) + 0.5 : double(r);
            const double band = std::floor(value / 10) + 1;
            index = band > 10 ? 11 : band <= 0 ? 1 : int(band);
            break;
        }
        }
        ++EvcDistCounts[index];
    }
}

// Counts first so the chart reads fresh counts. The lambda hands DrawDistributionChart the count
// of each band it asks for.
void frmEVC::evc_Graph_Dist()
{
    EVC_CalcDist();
    const QString weighting = WeightingMethod == 2 ? QStringLiteral("EQUALLY ") : QString();
    const QString filters = weighting + QStringLiteral("WEIGHTED - ") + BlockHeading + QStringLiteral(": ") +
                            cboEVCTerm->Text() + QStringLiteral(" - ") + CategoryWordForm(0) + QStringLiteral(": ") +
                            cboEVCCat->Text();
    // Clamped so that an out-of-range EvcResultFormat still draws as one of the three chart kinds.
    const int format = std::clamp<int>(EvcResultFormat, 0, 2);
    const QString title = (format == 2 ? QStringLiteral("MODES - ") : QStringLiteral("AVERAGES - ")) + filters;
    const bool levels =
        DrawDistributionChart(Pego1, title, format, [this](int band) { return double(EvcDistCounts[band]); });
    // The lower-limit note is shown only when the chart reports that it drew levels.
    lblEVCDistMsg->setVisible(levels);
}

// Runs evcUpdateFormat(0) and refreshes the current view even when the same option is chosen
// again.
void frmEVC::optDistribution_MouseUp(int index)
{
    if (index != EvcResultFormat)
        EvcResultFormat = int16_t(index);
    evcUpdateFormat(0);
    EVC_RefreshCurrentView();
}

} // namespace QZ07_98
