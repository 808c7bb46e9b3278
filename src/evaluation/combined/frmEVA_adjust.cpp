// The combined evaluation window's Adjust Results panel: the teacher overrules a student's
// combined result (a percent, a grade or a mode level) by hand. Applied values stand in every
// view and printout of the window until the combination is calculated again.
#include "evaluation/combined/frmEVA.h"

#include "core/adjusted_results.h"
#include "core/calc/across_sets.h"
#include "core/class_tables.h"
#include "ui/adjust_results_panel.h"
#include "platform/application.h"

#include <cmath>

namespace QZ07_98 {

namespace {

// The selected option of a format group; -1 when none is selected.
int SelectedFormat(const vb::ControlArray<vb::OptionButton> &group)
{
    int chosen = -1;
    group.ForEach([&chosen](int i, vb::OptionButton *o) {
        if (o->Value())
            chosen = i;
    });
    return chosen;
}

} // namespace

void frmEVA::BuildAdjustPanel()
{
    AdjustResultsPanel::Hooks hooks;
    hooks.numberFormat = [] { return ResultNumberFormat; };
    hooks.recalculate = [this] { CalcCombinedClassStats(); };
    hooks.redraw = [this] { evaControl(); };
    // The panel works on the combined results.
    hooks.result = [](int s) { return AcrossSetsResults.value(s); };
    hooks.modeLevel = [](int s) { return AcrossSetsModeLevel[s]; };
    hooks.apply = [this] { ApplyAdjustedResults(); };
    hooks.nameSeparator = QStringLiteral(",");
    hooks.noResultWord = QStringLiteral("Voidel");
    pnlEVAOVR = new AdjustResultsPanel(this, QStringLiteral("pnlEVAOVR"), QStringLiteral("NM"), hooks);
    vb::Move(pnlEVAOVR, 2880, 2040, 5895, 3735);
    pnlEVAOVR->hide();

    // The opener of the summary view.
    lblOVR_Marks = vb::NewLabel(p3deva(0), QStringLiteral("lblOVR_Marks"),
                                QStringLiteral("Click here to adjust calculated results."), 120, 5580, 3600, 255);
    vb::SetForeColor(lblOVR_Marks, vb::RGB(0, 0, 192));
    lblOVR_Marks->setCursor(Qt::PointingHandCursor);
    connect(vb::On(lblOVR_Marks), &vb::ControlEvents::Click, this, vb::Guarded([this] { lblOVR_Marks_Click(); }));
}

// ------------------------------------------------------------------ openers

void frmEVA::lblOVR_Marks_Click()
{
    if (const int f = SelectedFormat(optCAFormat); f >= 0)
        AdjustMode = int16_t(f);
    pnlEVAOVR->OverRideSetup();
}

void frmEVA::lblOVR_Mode_Click()
{
    AdjustMode = 2;
    pnlEVAOVR->OverRideSetup();
}

void frmEVA::cmdClassOVR_Click()
{
    if (const int f = SelectedFormat(optEVA_HCFormat); f >= 0)
        AdjustMode = int16_t(f);
    pnlEVAOVR->OverRideSetup();
}

// "Apply": the working values over the combined results. A student with a mark takes the class
// average as his class mean, one without a mark none.
void frmEVA::ApplyAdjustedResults()
{
    for (int i = 1; i <= std::min<int>(StudentCount, MaxStudents); ++i) {
        const float v = AdjustedValues[i];
        if (AdjustMode == 2) {
            AcrossSetsModeLevel[i] = int16_t(std::nearbyint(v));
        } else {
            AcrossSetsResults[i] = v;
            AcrossSetsClassMeans[i] = v != 0 ? CombinedClassAverage : 0.0f;
        }
    }
    // The ranked summary and the printed rank list put each student on the row of his rank:
    // rank again over the adjusted results, so that no two students share a row. The class
    // average and median stay as calculated.
    if (AdjustMode != 2)
        RankCombinedResults([](int s) { return AcrossSetsClassMeans.value(s) > 0; });
}

} // namespace QZ07_98
