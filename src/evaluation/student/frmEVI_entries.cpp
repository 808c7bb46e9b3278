// The entries view of the student evaluation window: one row a selected entry with its date,
// term and category, the weight it carries in the student's result, the student's mark and
// percent, the class average and the difference from it, the level and the remark, in one of six
// orders. Pressing a row opens the single-mark update window on that entry.
#include "evaluation/student/frmEVI.h"
#include "evaluation/frmEVC_parts.h"

#include "core/calc/calc_results.h"
#include "core/level_tables.h"
#include "core/dates.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "ui/window_table.h"
#include "platform/runtime.h"

#include <algorithm>
#include <cmath>

namespace QZ07_98 {

using namespace evc;

namespace {

// The six captions follow StudentReportSortOrder 0 to 5 and the six option buttons, and
// FillEntriesGrid indexes this list with that order, so it must keep six items in this sequence.
const QStringList kSortCaptions = {QStringLiteral("Entry +"), QStringLiteral("Entry -"), QStringLiteral("Date +"),
                                   QStringLiteral("Date -"),  QStringLiteral("Mark +"),  QStringLiteral("Mark -")};

// Seven significant digits with trailing zeros dropped, so a weight total of 100 shows as "100"
// and 12.5 as "12.5".
QString General(float value) { return QString::number(double(value), 'g', 7); }

} // namespace

void frmEVI::BuildEntriesView()
{
    QWidget *panel = pnlEVI(0);
    grdEVIMarks = new vb::MSGrid(panel, QStringLiteral("grdEVIMarks"));
    vb::Move(grdEVIMarks, 120, 240, 11400, 5070);
    connect(grdEVIMarks, &vb::MSGrid::MouseDown, this, &frmEVI::grdEVIMarks_MouseDown);
    lblSortBy = NewLabel(panel, "lblSortBy", QStringLiteral("Sort by:"), 120, 5340, 720, 255);
    QWidget *holder = NewOptionHolder(panel, "picEVISort", 840, 5310, 5760, 255);
    AddOptions(optEVISort, holder, kSortCaptions, 960, 255);
    // Each button's mouse-up calls optEVISort_MouseUp with its own index, captured by value.
    for (int i = 0; i <= 5; ++i)
        AfterMouseUp(optEVISort(i), this, [this, i] { optEVISort_MouseUp(i); });
    lblWtFactor = NewLabel(panel, "lblWtFactor",
                           QStringLiteral("Note: Weight Factor is the weight of an entry as a percent."), 6660, 5340,
                           4860, 255);
}

// With entry weighting (WeightingMethod 0) an extra raw-weight column sits at 5, giving 14 columns
// and the factor at 6; otherwise 13 columns and the factor at 5. EviWeightFactorCol is read by
// FillEntriesGrid, so this must run first.
void frmEVI::SetupEntriesGrid()
{
    vb::MSGrid *g = grdEVIMarks;
    const bool entryWeighting = WeightingMethod == 0;
    const int cols = entryWeighting ? 14 : 13;
    g->SetCols(cols);
    // One fixed row needs at least one row beneath it.
    if (g->Rows() < 2)
        g->SetRows(2);
    g->SetFixedRows(1);
    g->SetFixedCols(2);
    g->SetRowHeight(0, 32 * vb::TwipsPerPixel);
    g->SetScrollBars(vb::flexScrollVertical);
    EviWeightFactorCol = entryWeighting ? 6 : 5;

    // Width and alignment (0 left, 1 right, 2 centre) of each column.
    QList<int> widths = {345, entryWeighting ? 2100 : 2680, 720, 720, 960};
    QList<int> aligns = {1, 0, 2, 2, 2};
    QStringList headings = {QString(), QStringLiteral("\nENTRY TITLES"), QStringLiteral("\nDate"),
                            QStringLiteral("\n") + BlockHeading, QStringLiteral("\n") + CategoryWordForm(0)};
    if (entryWeighting) {
        widths << 645;
        aligns << 2;
        headings << QStringLiteral("Wt. /\n");
    }
    // The factor and percent columns are a little wider than the other number columns, so that
    // their headings are not cut.
    widths << 660 << 780 << 720 << 660 << 660 << 600 << (entryWeighting ? 1320 : 1380) << 255;
    aligns << 1 << 2 << 1 << 1 << 1 << 2 << 2 << 0;
    headings << QStringLiteral("Wt.\nFactor") << QStringLiteral("Actual\nMark") << QStringLiteral("\nMark %")
             << QStringLiteral("Class\nAvg %") << QStringLiteral("± Class\nAvg %") << QStringLiteral("\n") + ReportLevelCaption
             << QStringLiteral("\nRemarks") << QString();
    int total = 0;
    for (int c = 0; c < cols; ++c) {
        g->SetColWidth(c, widths[c]);
        g->SetColAlignment(c, aligns[c]);
        // Fixed-row alignment: column 0 right, column 1 left, the blank last column left, all
        // others centred.
        g->SetFixedAlignment(c, c == 0 ? 1 : c == 1 ? 0 : c < cols - 1 ? 2 : 0);
        g->SetTextAt(0, c, headings[c]);
        total += widths[c];
    }
    vb::SetWidth(g, total + 20 * vb::TwipsPerPixel);
}

void frmEVI::FillEntriesGrid()
{
    vb::MSGrid *g = grdEVIMarks;
    const int n = std::max<int>(SelectedEntryCount, 0);
    const int s = EviStudent;
    // An out-of-range order falls back to 0 before it indexes the captions and the entry orders.
    if (StudentReportSortOrder < 0 || StudentReportSortOrder > 5)
        StudentReportSortOrder = 0;
    const int order = StudentReportSortOrder;
    g->SetTextAt(0, 1, QStringLiteral("\nTITLES        Sort by: ") + kSortCaptions[order]);

    // At least two rows, so with no entries there is still row 1, blanked below.
    const int rows = n <= 1 ? 2 : n + 1;
    if (g->Rows() != rows)
        g->SetRows(rows);
    // Header plus up to 19 data rows, each with a pixel of grid line, plus two pixels; for n = 3
    // that is h0 + 3·(h1 + 1px) + 2px. Capped at the height given in BuildEntriesView.
    const int height = g->RowHeight(0) + (g->RowHeight(1) + vb::TwipsPerPixel) * std::min(n, 19) + 2 * vb::TwipsPerPixel;
    vb::SetHeight(g, std::min(height, 5070));

    const int k = EviWeightFactorCol;
    // Methods 3 and 4 put the entry's effective weight itself in the factor column, headed "Wt.".
    const bool blended = CalcMethod == 3 || CalcMethod == 4;
    const float total = CategoryWeightSums[s];
    g->SetTextAt(0, k, blended ? QStringLiteral("\nWt.") : QStringLiteral("Wt.\nFactor"));
    if (WeightingMethod == 0)
        g->SetTextAt(0, 5, QStringLiteral("Wt. /\n") + General(total));

    const int last = g->Cols() - 1;
    for (int i = 1; i <= n; ++i) {
        // value() gives 0 for a row past the order's end; `at` indexes entry-major, StudentStride
        // students to an entry.
        const int e = EviEntryOrders[order].value(i);
        const int at = e * StudentStride + s;
        g->SetTextAt(i, 0, QString::number(e) + QStringLiteral(" "));
        g->SetTextAt(i, 1, EntryTitles[e]);
        FormatDateForDisplay(EntryDates[e], 1);
        g->SetTextAt(i, 2, FormattedDate);
        g->SetTextAt(i, 3, EntryTerms[e]);
        g->SetTextAt(i, 4, EntryCategories[e]);
        const float raw = RawMarks[at];
        // Only a nonzero raw mark with a positive weight total fills the number columns; other
        // rows are cleared and show "---" as percent.
        if (raw != 0 && total > 0) {
            if (WeightingMethod == 0)
                g->SetTextAt(i, 5, vb::Format(EffectiveEntryWeights[e], QStringLiteral("### ")));
            QString factor;
            if (blended) {
                factor = vb::Format(EffectiveEntryWeights[e], QStringLiteral("###    "));
            } else if (vb::UCase(vb::Trim(EntryCategories[e])) == QLatin1String("BONUS")) {
                factor = QStringLiteral("n/a  ");
            } else {
                float f = 0;
                // Category weighting: the entry's share of its category times the category's share
                // of the total; entry weight 2 of a category sum 10, category weight 30 of total
                // 60, gives 2/10·100·30/60 = 10.0.
                if (EffectiveWeighting == 1) {
                    const int c = EntryCategoryIndex[e];
                    const float inCategory = CategoryWeightSums[c * StudentStride + s];
                    if (inCategory > 0)
                        f = EffectiveEntryWeights[e] / inCategory * 100 * EffectiveCategoryWeights[c] / total;
                } else {
                    // Otherwise the entry's weight over the total; 2 of 40 gives 5.0.
                    f = EffectiveEntryWeights[e] / total * 100;
                }
                // A positive share under 0.1 would round to 0.0 in "##0.0", so it shows as "<0.1".
                factor = f > 0 && f < 0.1f ? QStringLiteral("<0.1  ") : vb::Format(f, QStringLiteral("##0.0  "));
            }
            g->SetTextAt(i, k, factor);
            const QString outOf = vb::Format(EntryOutOf[e], QStringLiteral("##0"));
            // One decimal only for a fractional mark; a negative raw mark shows as 0 out of the
            // entry's total.
            if (raw > 0)
                g->SetTextAt(i, k + 1,
                             vb::Format(raw, raw != std::floor(raw) ? QStringLiteral("##0.0") : QStringLiteral("##0")) +
                                 QStringLiteral("/") + outOf);
            else
                g->SetTextAt(i, k + 1, QStringLiteral("0/") + outOf);
            const float p = MarkPercents[at];
            QString percent;
            // Positive percent formatted, zero as "---", negative as the zero-mark text.
            if (p > 0)
                percent = FormatResult(p) + QStringLiteral("   ");
            else if (p == 0)
                percent = QStringLiteral("---  ");
            else
                percent = ZeroMarkText + QStringLiteral("  ");
            g->SetTextAt(i, k + 2, percent);
            g->SetTextAt(i, k + 3, FormatResult(EntryClassMeanPercents[e]) + QStringLiteral("   "));
            // ResultDifference and PercentToLevel return through DifferenceValue and
            // LevelCodeResult, so each call must come right before the line that reads its result.
            ResultDifference(raw, p, EntryClassMeanPercents[e]);
            g->SetTextAt(i, k + 4, FormatResult(DifferenceValue) + QStringLiteral("   "));
            PercentToLevel(p);
            g->SetTextAt(i, k + 5, LevelCodeResult);
            g->SetTextAt(i, k + 6, EntryRemarks[at]);
        } else {
            for (int c = 5; c <= k + 5; ++c)
                g->SetTextAt(i, c, QString());
            g->SetTextAt(i, k + 2, QStringLiteral("---      "));
            g->SetTextAt(i, k + 6, EntryRemarks[at]);
        }
        g->SetTextAt(i, last, QString());
    }
    // With no entries, the one kept data row is emptied.
    if (n < 1)
        for (int c = 0; c <= last; ++c)
            g->SetTextAt(1, c, QString());

    g->SetCol(1);
    // Orders 1, 3 and 4 show from the first row; the others scroll so the last 19 rows show, e.g.
    // n = 30 gives top row 12.
    const bool fromTop = order == 1 || order == 3 || order == 4;
    g->SetTopRow(!fromTop && n > 19 ? n - 18 : 1);
    if (FormReady == 1)
        g->show();
}

void frmEVI::optEVISort_MouseUp(int index)
{
    // Choosing the current order does nothing, so the user config is not marked changed.
    if (index == StudentReportSortOrder)
        return;
    StudentReportSortOrder = int16_t(index);
    // Keeps the combo in step, since the printed report's sort line reads its text.
    cboEVISort->SetListIndex(index);
    UserConfigChanged = 1;
    FillEntriesGrid();
}

void frmEVI::grdEVIMarks_MouseDown()
{
    const int row = grdEVIMarks->Row();
    // The header row and rows past the entry count, such as the blank row when none are selected,
    // open nothing.
    if (row < 1 || row > SelectedEntryCount)
        return;
    // The clamped order maps the pressed row back to its entry number before the update window
    // opens.
    CurrentEntry = EviEntryOrders[std::clamp<int>(StudentReportSortOrder, 0, 5)].value(row);
    OpenModal(QStringLiteral("frmMarkUpdate"));
}

} // namespace QZ07_98
