// The combined evaluation window's Modal Analysis view: for every student of the class list the
// mode level of his marks, combined over the included sets or within one chosen set, and the
// share of his marks at each mode level.
#include "evaluation/combined/frmEVA.h"

#include "core/calc/across_sets.h"
#include "core/calc/calculation.h"
#include "core/calc/calc_results.h"
#include "core/level_tables.h"
#include "core/class_tables.h"
#include "core/user_config.h"
#include "core/line_break.h"
#include "platform/application.h"
#include "platform/runtime.h"

#include <algorithm>
#include <cmath>

namespace QZ07_98 {

namespace {

// A share as a plain number: one decimal at most, no trailing zeros.
QString PlainNumber(float value) { return QString::number(std::round(double(value) * 10) / 10, 'g', 15); }

} // namespace

// Builds the Modal Analysis controls on panel 5. The grid and combo positions here are
// provisional, because SetupEvaGrids moves both once the student and level counts are known. A
// click on the combo reaches ShowModalAnalysis through cboModeAnal_Click.
void frmEVA::BuildModalView()
{
    QWidget *panel = p3deva(5);
    grdEVALevels = new vb::MSGrid(panel, QStringLiteral("grdEVALevels"));
    vb::Move(grdEVALevels, 240, 240, 6000, 3000);
    cboModeAnal = new vb::ComboBox(panel, QStringLiteral("cboModeAnal"), 2);
    vb::Move(cboModeAnal, 600, 465, 1800, 315);
    connect(cboModeAnal, &vb::ComboBox::Click, this, &frmEVA::cboModeAnal_Click);
    lblModeLimit = vb::NewLabel(panel, QStringLiteral("lblModeLimit"),
                                QStringLiteral("Frequency of results at each level is shown as a percent. - Bracketed "
                                               "number is that level's lower limit (%)."),
                                240, 5580, 7800, 255);
    lblOVR_Mode = vb::NewLabel(panel, QStringLiteral("lblOVR_Mode"),
                               QStringLiteral("Click here to adjust calculated modes."), 8160, 5580, 3300, 255);
    lblOVR_Mode->SetAlignment(1);
    vb::SetForeColor(lblOVR_Mode, vb::RGB(0, 0, 192));
    lblOVR_Mode->setCursor(Qt::PointingHandCursor);
    connect(vb::On(lblOVR_Mode), &vb::ControlEvents::Click, this, vb::Guarded([this] { lblOVR_Mode_Click(); }));
}

// Lists "Combined" first and then each included set in order, so that list index k stands for
// AcrossSetsIncluded[k]. ShowModalAnalysis relies on this mapping.
void frmEVA::RefreshModalView()
{
    lblModeMessage->show();
    cboModeAnal->Clear();
    cboModeAnal->AddItem(QStringLiteral("Combined"));
    // The count is clamped to MaxMarkSets so that the loop never reads past AcrossSetsIncluded.
    for (int k = 1; k <= std::clamp<int>(AcrossSetsCount, 0, MaxMarkSets); ++k)
        cboModeAnal->AddItem(AcrossSetsSetInfo.value(2 * MarkSetStride + AcrossSetsIncluded[k]));
    cboModeAnal->SetListIndex(0);
}

void frmEVA::cboModeAnal_Click()
{
    // The mode message and the adjust-modes link are shown only for the combined view.
    const bool combined = cboModeAnal->ListIndex() == 0;
    lblModeMessage->setVisible(combined);
    lblOVR_Mode->setVisible(combined);
    ShowModalAnalysis();
}

void frmEVA::ShowModalAnalysis()
{
    vb::MSGrid *g = grdEVALevels;
    // With no selection (-1) or an index beyond the included sets, t falls back to 0, the combined
    // slot. For example, with AcrossSetsIncluded = {_, 4, 7}, sel 2 gives t = 7.
    const int sel = std::max(cboModeAnal->ListIndex(), 0);
    const int t = sel >= 1 && sel <= AcrossSetsCount ? AcrossSetsIncluded[sel] : 0;
    const int top = std::clamp<int>(ModeLevelCount, 0, LevelRowTop);
    const QString pattern = vb::Trim(ResultNumberFormat);

    // The heading takes the upper line; the list of sets sits on the lower one.
    g->SetTextAt(0, 1, QStringLiteral("MODAL ANALYSIS") + LF);
    g->SetTextAt(0, 2, LF + (ShowModeAsPercent == 1 ? QStringLiteral("Mode %") : QStringLiteral("Mode")));
    lblMSet(6)->show();
    // Only a single set has a calculation method to name.
    if (t == 0) {
        lblEVA_CalcMeth->SetCaption(QStringLiteral("---"));
    } else {
        CalcMethodName(2, AcrossSetsWeightings[t]);
        lblEVA_CalcMeth->SetCaption(CalcMethodCaption);
    }

    // One row per student of the class list.
    const int students = std::clamp<int>(SetStudentCount, 0, g->Rows() - 1);
    for (int f = 1; f <= students; ++f) {
        // f is the position in the class list; GetListName leaves that student's record index in
        // CurrentStudentIndex.
        GetListName(int16_t(f));
        const int r = CurrentStudentIndex;
        g->SetTextAt(f, 0, QString::number(f) + u' ');
        g->SetTextAt(f, 1, u' ' + SummaryName(r));
        // Slot 0 is the combined one: a student without a combined result gets dashes in every
        // column from the mode to the last level.
        const bool shown = AcrossSetsClassMeans.value(r) > 0;
        if (!shown) {
            for (int c = 2; c <= top + 3; ++c)
                g->SetTextAt(f, c, QStringLiteral("---"));
        } else {
            QString mode;
            // The per-set slot is t * StudentStride + r. No result there gives "---", and a result
            // below 0.01 gives the zero text instead of a level.
            if (AcrossSetsClassMeans.value(t * StudentStride + r) == 0)
                mode = QStringLiteral("---");
            else if (AcrossSetsResults.value(t * StudentStride + r) < 0.01f)
                mode = ZeroMarkText;
            else {
                // The level is clamped so that it stays a valid index of ModeLevelCodes.
                const int m = std::clamp<int>(t == 0 ? AcrossSetsModeLevel[r] : AcrossSetsModeLevels[t * StudentStride + r],
                                              0, LevelRowTop);
                if (ShowModeAsPercent == 1) {
                    // ModeLevelValue leaves the level's percent in ModePercent, which the next
                    // line formats.
                    ModeLevelValue(m, 1);
                    mode = vb::Format(ModePercent, pattern);
                } else {
                    mode = ModeLevelCodes[m];
                }
            }
            g->SetTextAt(f, 2, mode);
            for (int L = 0; L <= top; ++L) {
                // Shares are laid out by set, then level, then student. For t = 1 and L = 2 the
                // index is AcrossModeSetStride + 2 * StudentStride + r. Levels at or beyond
                // AcrossModeLevels count as 0 and show "---".
                const float share = L < AcrossModeLevels
                                        ? AcrossSetsModeShares[t * AcrossModeSetStride + L * StudentStride + r]
                                        : 0.0f;
                // PlainNumber shows 33.333 as 33.3 and 25.0 as 25.
                g->SetTextAt(f, 3 + L, share > 0 ? PlainNumber(share) : QStringLiteral("---"));
            }
        }
        // Blanks the trailing spacer column, but only when the grid has it.
        if (top + 4 < g->Cols())
            g->SetTextAt(f, top + 4, QString());
    }
}

} // namespace QZ07_98
