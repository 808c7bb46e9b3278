// View 6 of the class evaluation window: for every student the share of the counted marks at
// each mode level and the overall mode, and the window's "Mode as %" choice.
#include "evaluation/class/frmEVC.h"
#include "evaluation/frmEVC_parts.h"

#include "core/calc/calc_results.h"
#include "core/level_tables.h"
#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "core/line_break.h"
#include "ui/window_table.h"
#include "platform/runtime.h"

#include <algorithm>

namespace QZ07_98 {

using namespace evc;

namespace {

// The highest mode level shown: the level table's count, within the rows the tallies have.
int TopLevel() { return std::clamp<int>(ModeLevelCount, 0, ModeTallyTop); }

} // namespace

// Builds view 6: the mode grid, a note on what its level columns show, and a blue label under the
// grid's right end. BuildPopups connects the label's click to lblOVRMode_Click. The grid's width
// of 11175 is also the cap EVC_LayoutModeGrid puts on the laid-out width.
void frmEVC::BuildModeView()
{
    QWidget *p = pnlEVC(6);
    grdEVCMode = new vb::MSGrid(p, QStringLiteral("grdEVCMode"));
    vb::Move(grdEVCMode, 240, 240, 11175, 5310);
    connect(grdEVCMode, &vb::MSGrid::Click, this, &frmEVC::grdEVCMode_Click);
    lblModeLimit = NewLabel(p, "lblModeLimit",
                            QStringLiteral("Frequency of results at each level is shown as a percent. - Bracketed "
                                           "number is that level's lower limit (%)."),
                            240, 5595, 8040, 255);
    lblOVRMode = NewLabel(p, "lblOVRMode", QStringLiteral("Click here to adjust calculated modes."), 8400, 5595,
                          3000, 255);
    vb::SetForeColor(lblOVRMode, vb::RGB(0, 0, 160));
}

// Sizes the grid for the current set. There is one heading row plus one row per student. The
// columns are: position (0), name (1), mode (2), one column per level from 0 to top (3 to top+3),
// and one trailing empty column. For example, top 5 gives 10 columns, with levels in 3–8 and
// column 9 empty.
void frmEVC::EVC_LayoutModeGrid()
{
    vb::MSGrid *g = grdEVCMode;
    const int top = TopLevel();
    // With no students the grid still gets one body row under the fixed heading row.
    g->SetRows(SetStudentCount > 0 ? SetStudentCount + 1 : 2);
    g->SetCols(top + 5);
    g->SetFixedRows(1);
    g->SetFixedCols(1);
    g->ClearCells();
    g->SetRowHeight(0, 32 * vb::TwipsPerPixel);

    // The more levels there are, the narrower each level column is. For example, top 10 gives 555
    // per column and top 16 gives 390.
    const int levelWidth = top <= 6 ? 900 : top <= 12 ? 555 : top <= 15 ? 465 : 390;
    g->SetColWidth(0, PositionColumnWidth());
    g->SetFixedAlignment(0, vb::gridAlignRight);
    g->SetColAlignment(0, vb::gridAlignRight);
    g->SetColWidth(1, 2280);
    g->SetFixedAlignment(1, vb::gridAlignCenter);
    g->SetColWidth(2, top <= 6 ? 720 : 570);
    g->SetFixedAlignment(2, vb::gridAlignCenter);
    g->SetColAlignment(2, vb::gridAlignCenter);
    // The running width starts with the three fixed columns. Each level column is added in the
    // loop below.
    int width = PositionColumnWidth() + 2280 + g->ColWidth(2);
    for (int l = 0; l <= top; ++l) {
        const int c = l + 3;
        g->SetColWidth(c, levelWidth);
        g->SetFixedAlignment(c, vb::gridAlignCenter);
        g->SetColAlignment(c, vb::gridAlignCenter);
        g->SetTextAt(0, c, ModeLevelCodes[l] + LF + QStringLiteral("(") + QString::number(ModeLevelCutOffs[l]) +
                               QStringLiteral(")"));
        width += levelWidth;
    }
    // The last, empty column lies beyond the visible width.
    width += 2 * (top + 6) * vb::TwipsPerPixel;
    // The last, empty column needs no scroll bar; levels cut off by the view's width do.
    g->SetScrollBars(width > 11175 ? vb::flexScrollBoth : vb::flexScrollVertical);
    // The width is capped at the grid's own width from BuildModeView, so PlaceStudentGrid never
    // gets more than the view holds.
    if (width > 11175)
        width = 11175;
    PlaceStudentGrid(g, width, SetStudentCount);
}

// Fills the headings and one row per position; EVC_LayoutModeGrid must already have sized the
// grid. For each position p, EVC_StudentScreenName sets EvcCurrentStudent and
// StudentDisplayNameText, which are read back straight after. The percent choice is read from the
// checkbox itself, not from ShowModeAsPercent.
void frmEVC::EVCModeLoad()
{
    vb::MSGrid *g = grdEVCMode;
    const int top = TopLevel();
    const bool asPercent = chkModePercent->Value() == 1;
    g->SetTextAt(0, 1, LF + QStringLiteral("MODAL ANALYSIS"));
    g->SetTextAt(0, 2, LF + (asPercent ? QStringLiteral("Mode %") : QStringLiteral("Mode")));
    const QString shareFormat = TrimmedNumberFormat();
    for (int p = 1; p <= SetStudentCount; ++p) {
        EVC_StudentScreenName(int16_t(p));
        const int16_t s = EvcCurrentStudent;
        g->SetTextAt(p, 0, QString::number(p) + QStringLiteral(" "));
        g->SetTextAt(p, 1, StudentDisplayNameText);
        const float total = ModeTallyTotals[s];
        // This test also catches a negative or NaN total. Such a student gets "Voidl" and dashes
        // in every level column, and the share division is never reached.
        if (!(total > 0)) {
            g->SetTextAt(p, 2, QStringLiteral("Voidl"));
            for (int l = 0; l <= top; ++l)
                g->SetTextAt(p, l + 3, QStringLiteral("-----"));
            continue;
        }
        // A result under 0.01 shows the zero-mark text instead of a mode.
        if (StudentResults[s] < 0.01f) {
            g->SetTextAt(p, 2, ZeroMarkText);
        } else if (asPercent) {
            // ModeLevelValue leaves its answer in ModePercent, which the next line formats.
            ModeLevelValue(StudentModeLevels[s], 1);
            g->SetTextAt(p, 2, FormatResult(ModePercent));
        } else {
            // The stored mode level is clamped to 0..LevelRowTop before it indexes the level
            // codes.
            g->SetTextAt(p, 2, ModeLevelCodes[std::clamp<int>(StudentModeLevels[s], 0, LevelRowTop)]);
        }
        for (int l = 0; l <= top; ++l) {
            // Tallies are stored level by level, StudentStride apart. A share is the level's tally
            // over the total as a percent, rounded to one decimal. For example, 3 of 8 gives 37.5.
            // A share that rounds to 0 shows dashes.
            const float v = RoundOneDecimal(ModeLevelTallies[l * StudentStride + s] * 100 / total);
            g->SetTextAt(p, l + 3, v > 0 ? vb::Format(v, shareFormat) : QStringLiteral("-----"));
        }
    }
}

// Keeps the choice in ShowModeAsPercent and redraws the current view, which reloads from the
// checkbox.
void frmEVC::chkModePercent_MouseUp()
{
    ShowModeAsPercent = int16_t(chkModePercent->Value() == 1 ? 1 : 0);
    EVC_RefreshCurrentView();
}

// A click on a student row opens frmEVI for that student at entry 1 with view 4. Clicks on the
// heading row are ignored.
void frmEVC::grdEVCMode_Click()
{
    EVC_HideListPopups();
    const int row = grdEVCMode->Row();
    if (row < 1 || row > SetStudentCount)
        return; // the headings
    EVC_StudentScreenName(int16_t(row));
    EVC_LocateCurrentStudent();
    CurrentEntry = 1;
    ActiveEvaluationView = 4;
    ShowWindowNamed(QStringLiteral("frmEVI"));
}

} // namespace QZ07_98
