// View 8 of the class evaluation window: every student's overall result under each calculation
// method the teacher ticks, side by side, with their average across the methods. The class is
// calculated once per method and then again by the mark set's own method, so the other views
// keep showing its results.
#include "evaluation/class/frmEVC.h"
#include "evaluation/frmEVC_parts.h"

#include "core/calc/calc_results.h"
#include "core/calc/calculation.h"
#include "core/level_tables.h"
#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <algorithm>

namespace QZ07_98 {

using namespace evc;

void frmEVC::BuildCompareView()
{
    QWidget *p = pnlEVC(8);
    grdEVC_Compare = new vb::MSGrid(p, QStringLiteral("grdEVC_Compare"));
    vb::Move(grdEVC_Compare, 240, 240, 7980, 5535);
    grdEVC_Compare->hide();

    fraCompare = new vb::Frame(p, QStringLiteral("fraCompare"), QStringLiteral("Calculation Methods"));
    vb::Move(fraCompare, 8400, 240, 3015, 3480);
    const QStringList captions = {QStringLiteral("Calculate an overall average."), QStringLiteral("Weighted Average"),
                                  QStringLiteral("Weighted Median"), QStringLiteral("Weighted Mode"),
                                  QStringLiteral("Blended Mode *"), QStringLiteral("Blended Median *")};
    for (int i = 0; i <= 5; ++i) {
        auto *c = chkEVC_Compare.Add(i, new vb::CheckBox(fraCompare, QString(), captions[i]));
        vb::Move(c, 180, 330 + i * 330 + (i > 0 ? 120 : 0), 2700, 255);
        AfterMouseUp(c, this, [this, i] { chkEVC_Compare_MouseUp(i); });
    }
    NewLabel(fraCompare, "lblBlendNote", QStringLiteral("* Blended Calculations"), 180, 2550, 2700, 255);
    lblBlendCalc = NewLabel(fraCompare, "lblBlendCalc", QString(), 180, 2805, 2700, 480);
    lblBlendCalc->setWordWrap(true);
    cmdComparePrint = NewButton(p, QStringLiteral("cmdComparePrint"), QStringLiteral("Print"), 8400, 3840, 1200, 420);
    connect(cmdComparePrint, &vb::CommandButton::Click, this, &frmEVC::cmdComparePrint_Click);
}

void frmEVC::CompareCalc()
{
    // Adjusted results give way to the comparison's calculations, as to every recalculation.
    if (ResultsAdjusted == 1) {
        vb::MsgBox(QStringLiteral("Calculated values have been restored."), vb::vbInformation | vb::vbOKOnly,
                   QStringLiteral("CALCULATED MARKS RESTORED"));
        ResultsAdjusted = 0;
    }
    const int16_t savedMethod = CalcMethod;
    const int16_t savedWeighting = WeightingMethod;
    EvcCompareMethodCount = 0;
    const QString prefix = WeightingMethod < 2 ? QStringLiteral("Weighted ") : QString();
    for (auto &column : EvcCompareCells)
        std::fill(std::begin(column), std::end(column), QString());
    for (auto &tally : EvcCompareTally)
        tally[0] = tally[1] = 0;
    EvcCompareHeaders[0][0] = QString();
    EvcCompareHeaders[0][1] = QStringLiteral("Overall");

    const int students = std::clamp<int>(StudentCount, 0, MaxStudents);
    // One compared method: its column of cells from the results the calculation left.
    auto collect = [&](const QString &first, const QString &second, bool mode) {
        const int c = ++EvcCompareMethodCount;
        EvcCompareHeaders[c][0] = first;
        EvcCompareHeaders[c][1] = second;
        for (int s = 1; s <= students; ++s) {
            QString &cell = EvcCompareCells[c][s];
            if (CategoryClassMeans[s] == 0) {
                cell = QStringLiteral("---");
                continue;
            }
            EvcCompareTally[s][0] += 1;
            if (StudentResults[s] < 0.01f) {
                cell = ZeroMarkText;
                continue;
            }
            float v = StudentResults[s];
            if (mode) {
                ModeLevelValue(StudentModeLevels[s], 1, 100);
                v = ModePercent;
            }
            cell = FormatResult(v);
            EvcCompareTally[s][1] += v;
        }
    };
    // Each calculation of its own filters: a blended method sets its category to "[ALL]".
    auto calculate = [](int16_t method, const QString &category) {
        CalcMethod = method;
        QString term = SelectedTerm;
        QString cat = category;
        CalcMarkSet(term, cat, 0);
    };
    const auto ticked = [](int i) { return CompareMethodFlags[i] != 0; };
    if (ticked(1)) {
        calculate(0, SelectedCategory);
        collect(prefix, QStringLiteral("Average"), false);
    }
    if (ticked(2)) {
        calculate(1, SelectedCategory);
        collect(prefix, QStringLiteral("Median"), false);
    }
    if (ticked(3))
        collect(prefix, QStringLiteral("Mode"), true);
    WeightingMethod = 1;
    if (ticked(4)) {
        calculate(3, All);
        collect(QStringLiteral("Blended"), QStringLiteral("Mode"), false);
    }
    if (ticked(5)) {
        calculate(4, All);
        collect(QStringLiteral("Blended"), QStringLiteral("Median"), false);
    }

    // The overall across the methods that gave the student a value; the zero text counts as 0.
    for (int s = 1; s <= students; ++s) {
        const float count = EvcCompareTally[s][0];
        const float sum = EvcCompareTally[s][1];
        if (count == 0)
            EvcCompareCells[0][s] = QStringLiteral("---");
        else if (sum != 0)
            EvcCompareCells[0][s] = FormatResult(sum / count);
        else
            EvcCompareCells[0][s] = ZeroMarkText;
    }

    // Every shared result is again the mark set's own.
    CalcMethod = savedMethod;
    WeightingMethod = savedWeighting;
    CalcMarkSet(SelectedTerm, SelectedCategory, 0);

    if (EvcCompareMethodCount < 1)
        grdEVC_Compare->hide();
    else
        CompareGrid(int16_t(EvcCompareMethodCount + 1));
}

void frmEVC::CompareGrid(int16_t columns)
{
    vb::MSGrid *g = grdEVC_Compare;
    const int n = columns;
    const int ov = chkEVC_Compare(0)->Value() == 1 ? 1 : 0;
    const int students = std::max<int>(SetStudentCount, 1);
    g->SetRows(students + 1);
    g->SetCols(n + 2 + ov);
    g->SetFixedRows(1);
    g->SetFixedCols(2 + ov);
    g->ClearCells();
    g->SetRowHeight(0, 32 * vb::TwipsPerPixel);
    g->SetScrollBars(vb::flexScrollVertical);

    const int methodWidth = ov == 1 ? 885 : 990;
    int width = 0;
    auto column = [&](int c, int w, int align) {
        g->SetColWidth(c, w);
        g->SetFixedAlignment(c, align);
        g->SetColAlignment(c, align);
        width += w;
    };
    column(0, 300, vb::gridAlignRight);
    column(1, 2160, vb::gridAlignLeft);
    // Two lines in the two-line heading row: on one the title is wider than its column.
    g->SetTextAt(0, 1, QStringLiteral("COMPARE CALCULATION") + QChar(10) + QStringLiteral("METHODS"));
    const int last = n + 1 + ov;
    for (int c = 2; c < last; ++c)
        column(c, c == 2 && ov == 1 ? 720 : methodWidth, vb::gridAlignCenter);
    column(last, 15 * last + 255, vb::gridAlignLeft);
    const int shown = std::min(students + 1, 21);
    const int height =
        std::min((vb::TwipsPerPixel + g->RowHeight(1)) * shown + vb::TwipsPerPixel + g->RowHeight(0), 5535);
    vb::Move(g, 240, 240, width, height);

    // The table's columns from grid column 2 on: the overall (only when ticked), then the methods.
    const int first = ov == 1 ? 0 : 1;
    for (int k = first; k <= n - 1; ++k)
        g->SetTextAt(0, k - first + 2, EvcCompareHeaders[k][0] + QChar(10) + EvcCompareHeaders[k][1]);
    for (int p = 1; p <= SetStudentCount; ++p) {
        EVC_StudentScreenName(int16_t(p));
        g->SetTextAt(p, 0, QString::number(p) + QStringLiteral(" "));
        g->SetTextAt(p, 1, StudentDisplayNameText);
        const int16_t s = EvcCurrentStudent;
        for (int k = first; k <= n - 1; ++k)
            g->SetTextAt(p, k - first + 2, EvcCompareCells[k][s]);
        g->SetTextAt(p, last, QString());
    }
    g->show();
}

void frmEVC::chkEVC_Compare_MouseUp(int index)
{
    CompareMethodFlags[index] = int16_t(chkEVC_Compare(index)->Value() == 1 ? 1 : 0);
    EVC_RefreshCurrentView();
    UserConfigChanged = 1;
}

} // namespace QZ07_98
