// View 2 of the class evaluation window: the results of every student by category, each
// category's number of entries, class value and share of the mark set, and the marks of the
// chosen student in the chosen category. Shown only while the category filter is "[ALL]".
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

// The category at a position of the listed categories; 0 when nothing is listed there.
int16_t ListedCategory(const int16_t *list, int count, int position)
{
    // Positions are counted from 1, so list[0] is never read. A position outside 1..count, such as
    // 4 with three listed categories, gives 0, which callers take to mean no category.
    return position >= 1 && position <= count ? list[position] : int16_t(0);
}

} // namespace

// Builds the three grids of panel 2 and leaves them hidden until the fill shows them. The entries
// grid lives inside its frame, so hiding the frame hides it too.
void frmEVC::BuildCategoriesView()
{
    QWidget *p = pnlEVC(2);
    grdEVCCatAnal = new vb::MSGrid(p, QStringLiteral("grdEVCCatAnal"));
    vb::Move(grdEVCCatAnal, 120, 240, 7935, 5295);
    grdEVCCatAnal->hide();
    grdEVCCatAnal2 = new vb::MSGrid(p, QStringLiteral("grdEVCCatAnal2"));
    vb::Move(grdEVCCatAnal2, 8175, 240, 2880, 2910);
    grdEVCCatAnal2->hide();
    fraCatEntries = new vb::Frame(p, QStringLiteral("fraCatEntries"));
    vb::Move(fraCatEntries, 8175, 3210, 3360, 2310);
    fraCatEntries->hide();
    grdevcCatEnt = new vb::MSGrid(fraCatEntries, QStringLiteral("grdevcCatEnt"));
    vb::Move(grdevcCatEnt, 120, 270, 3120, 1950);
    connect(grdEVCCatAnal, &vb::MSGrid::MouseDown, this, &frmEVC::grdEVCCatAnal_MouseDown);
    connect(grdEVCCatAnal, &vb::MSGrid::Click, this, &frmEVC::grdEVCCatAnal_Click);
    connect(grdEVCCatAnal, &vb::MSGrid::DblClick, this, &frmEVC::grdEVCCatAnal_DblClick);
    connect(grdEVCCatAnal2, &vb::MSGrid::MouseDown, this, &frmEVC::grdEVCCatAnal2_MouseDown);
    connect(grdEVCCatAnal2, &vb::MSGrid::Click, this, &frmEVC::grdEVCCatAnal2_Click);
    connect(grdevcCatEnt, &vb::MSGrid::MouseDown, this, &frmEVC::grdevcCatEnt_MouseDown);

    picCAFormat = NewOptionHolder(p, "picCAFormat", 900, 5565, 3780, 285);
    AddOptions(optCAFormat, picCAFormat, {QStringLiteral("Percent"), QStringLiteral("ABC"), QStringLiteral("Mode")},
               1260, 285);
    // Option index i is the result format number, 0 to 2, as later read back through
    // EvcResultFormat and optCAFormat(format).
    for (int i = 0; i <= 2; ++i)
        AfterMouseUp(optCAFormat(i), this, [this, i] { optCAFormat_MouseUp(i); });
}

// ------------------------------------------------------------------ layout

void frmEVC::EVC_LayoutCategoryGrids()
{
    fraCatEntries->hide();
    // Makes list position 1 the current student before the grids are sized.
    EVC_StudentScreenName(1);
    EVC_LocateCurrentStudent();

    // The analysis: a row per student, a column per listed category.
    const int k = std::max<int>(EvcCategoryCount, 0);
    LayoutResultGrid(grdEVCCatAnal, k, 845);

    // The summary: a row per listed category, at least one.
    const int rows = std::max(k, 1);
    const bool median = CalcMethod == 1;
    vb::MSGrid *m = grdEVCCatAnal2;
    m->SetRows(rows + 1);
    // With the median method the share column is dropped and column 0 is widened. Both layouts
    // then come to 2820: 1710+540+570 or 1140+540+570+570.
    m->SetCols(median ? 3 : 4);
    m->SetFixedRows(1);
    m->SetFixedCols(1);
    m->ClearCells();
    m->SetRowHeight(0, 32 * vb::TwipsPerPixel);
    m->SetScrollBars(vb::flexScrollVertical);
    const int widths[] = {median ? 1710 : 1140, 540, 570, 570};
    const QString headings[] = {
        vb::UCase(CategoryWordForm(0)) + LF + QStringLiteral("SUMMARIES"),
        QStringLiteral("Nº of") + LF + QStringLiteral("Ent."),
        QStringLiteral("Class") + LF + (median ? QStringLiteral("Mdn") : QStringLiteral("Avg")),
        QStringLiteral("% of") + LF + CurrentSetShortCode,
    };
    int summaryWidth = 0;
    for (int c = 0; c < m->Cols(); ++c) {
        m->SetColWidth(c, widths[c]);
        const int align = c == 0 ? vb::gridAlignLeft : vb::gridAlignCenter;
        m->SetFixedAlignment(c, align);
        m->SetColAlignment(c, align);
        m->SetTextAt(0, c, headings[c]);
        summaryWidth += widths[c];
    }
    // The height shows at most 10 body rows (each row height plus one pixel, plus the heading) and
    // never exceeds 2910, the height the grid was built with. For example, 3 categories give three
    // row heights plus the heading.
    vb::Move(m, vb::LeftOf(m), vb::TopOf(m), summaryWidth + 2 * vb::TwipsPerPixel + 255,
             std::min((vb::TwipsPerPixel + m->RowHeight(1)) * std::min(rows, 10) + m->RowHeight(0) +
                          2 * vb::TwipsPerPixel,
                      2910));

    // The student's entries of the chosen category.
    vb::MSGrid *e = grdevcCatEnt;
    // The entries grid starts with a single row; EVC_ShowStudentCategoryEntries sets its real row
    // count. Its columns are number, title, mark and a narrow blank.
    e->SetRows(1);
    e->SetCols(4);
    e->SetFixedRows(0);
    e->SetFixedCols(0);
    e->SetScrollBars(vb::flexScrollVertical);
    const int entryWidths[] = {300, 1800, 540, 255};
    const int entryAligns[] = {vb::gridAlignRight, vb::gridAlignLeft, vb::gridAlignCenter, vb::gridAlignLeft};
    for (int c = 0; c < 4; ++c) {
        e->SetColWidth(c, entryWidths[c]);
        e->SetColAlignment(c, entryAligns[c]);
    }
}

// ------------------------------------------------------------------ filling

void frmEVC::EVC_FillCategoryAnalysisGrid()
{
    vb::MSGrid *g = grdEVCCatAnal;
    const int k = std::max<int>(EvcCategoryCount, 0);
    const int format = std::clamp<int>(EvcResultFormat, 0, 2);
    QString heading = LF + vb::UCase(CategoryWordForm(1)) + QStringLiteral(" - ") +
                      vb::UCase(optCAFormat(format)->Caption());
    // The "(%)" tag is added only for the Mode format with the percent box ticked.
    if (format == 2 && chkModePercent->Value() == 1)
        heading += QStringLiteral(" (%)");
    g->SetTextAt(0, 1, heading);
    g->SetTextAt(0, 2, LF + (format == 2 ? QStringLiteral("Mode") : QStringLiteral("Overall")));
    // Grid column c shows listed category position c-2, so column 3 is EvcCategoryList[1].
    for (int c = 3; c <= k + 2; ++c)
        g->SetTextAt(0, c, LF + CategoryNames[EvcCategoryList[c - 2]]);
    g->SetTextAt(0, k + 3, QString());

    for (int p = 1; p <= SetStudentCount; ++p) {
        // List position p is turned into the student index s, which need not equal p.
        EVC_StudentScreenName(int16_t(p));
        const int16_t s = EvcCurrentStudent;
        g->SetTextAt(p, 0, QString::number(p) + QStringLiteral(" "));
        g->SetTextAt(p, 1, StudentDisplayNameText);
        // Result arrays are laid out category by category, each block StudentStride long, and
        // block 0 holds the overall result. A class mean of 0 marks a value with nothing behind
        // it.
        g->SetTextAt(p, 2, CategoryClassMeans[s] == 0 ? QStringLiteral("Voidl")
                                                      : ResultCell(StudentResults[s], StudentModeLevels[s], format));
        for (int c = 3; c <= k + 2; ++c) {
            // For example, category 2 and student 5 with a stride of 60 read slot 125.
            const int at = EvcCategoryList[c - 2] * StudentStride + s;
            g->SetTextAt(p, c, CategoryClassMeans[at] == 0 ? QStringLiteral("-----")
                                                           : ResultCell(StudentResults[at], CategoryModeLevels[at], format));
        }
        g->SetTextAt(p, k + 3, QString());
    }
    EVC_FillCategorySummaryGrid();
}

void frmEVC::EVC_FillCategorySummaryGrid()
{
    vb::MSGrid *m = grdEVCCatAnal2;
    const bool median = CalcMethod == 1;
    // The loop stops at the grid's last row as well, so a count larger than the laid-out rows
    // writes no cell outside the grid.
    for (int r = 1; r <= EvcCategoryCount && r < m->Rows(); ++r) {
        const int g = EvcCategoryList[r];
        m->SetTextAt(r, 0, CategoryNames[g]);
        m->SetTextAt(r, 1, vb::Format(int(CategoryEntryCounts[g]), QStringLiteral("### ")));
        // The class value of category g sits at student slot 0 of its block.
        const float v = StudentClassMeans[g * StudentStride];
        QString value;
        if (EvcResultFormat == 1) {
            // PercentToLevel leaves its answer in LevelCodeResult. The Mode format has no class
            // value to show.
            PercentToLevel(v);
            value = LevelCodeResult;
        } else if (EvcResultFormat == 2) {
            value = QStringLiteral("n/a");
        } else {
            value = FormatResult(v);
        }
        m->SetTextAt(r, 2, value);
        // The median layout has no share column.
        if (median)
            continue;
        // The category's share of the mark set; a total of 0 has no share.
        QString share = QStringLiteral("n/a");
        if (EvcResultFormat != 2) {
            // Method 2 uses the share of entries: 3 of 12 entries gives 25.0. The other methods
            // use a weight total, and a total of 0 or less leaves "n/a". With method 0, a category
            // weighing 2 of 40 gives 5.0.
            if (WeightingMethod == 2) {
                if (EvcCategoryEntryTotal != 0)
                    share = vb::Format(float(CategoryEntryCounts[g]) / EvcCategoryEntryTotal * 100,
                                       QStringLiteral("##0.0"));
            } else {
                const float total = WeightingMethod == 1 ? RegularCategoryWeight() : TotalEntryWeight;
                if (total > 0) {
                    const float d =
                        WeightingMethod == 1 ? CategoryTargetShare(g) : CategoryWeightTotals[g] * 100 / total;
                    share = d < 0.1f ? QStringLiteral("<0.1") : vb::Format(RoundOneDecimal(d), QStringLiteral("##0.0"));
                }
            }
        }
        m->SetTextAt(r, 3, share);
    }
    // The fill resets the selection to the first summary row and the first student. It keeps the
    // chosen category position if one is already set, otherwise it uses 1.
    m->SetRow(1);
    m->SetCol(1);
    EVC_StudentScreenName(1);
    EVC_LocateCurrentStudent();
    if (EvcSelectedCategoryPos <= 0)
        EvcSelectedCategoryPos = 1;
    EVC_ShowStudentCategoryEntries();
    grdEVCCatAnal->show();
    m->show();
    // Without a listed category (every selected entry is a bonus) there is nothing to list.
    fraCatEntries->setVisible(EvcCategoryCount >= 1);
}

void frmEVC::EVC_ShowStudentCategoryEntries()
{
    const int16_t g = ListedCategory(EvcCategoryList, EvcCategoryCount, EvcSelectedCategoryPos);
    if (g <= 0) {
        EvcCatEntries.clear();
        fraCatEntries->hide();
        return;
    }
    const int16_t s = EvcCurrentStudent;
    // EvcCatEntries maps each row of the entries grid to an entry number. A 0 in it means the row
    // has no entry, and grdevcCatEnt_MouseDown ignores such rows.
    const int m = std::max<int>(CategoryEntryCounts[g], 0);
    EvcCatEntries.fill(0, m + 1);
    QString name, shortName;
    StudentNames(ListByMode, s, 25, name, shortName);
    fraCatEntries->SetCaption(vb::DataCaption(shortName + QStringLiteral(" - ") + CategoryNames[g]));

    vb::MSGrid *t = grdevcCatEnt;
    // With no entries in the category, the frame caption still names the student and category, but
    // the table is hidden.
    if (m == 0) {
        t->hide();
        return;
    }
    t->SetRows(m);
    t->ClearCells();
    // The table is tall enough for at most 8 rows.
    vb::Move(t, vb::LeftOf(t), vb::TopOf(t), vb::WidthOf(t), 2 * vb::TwipsPerPixel + t->RowHeight(0) * std::min(m, 8));
    int j = 0;
    // Walks the selected entries through EntryValid and keeps those filed under category g. It
    // stops once m rows are filled, so j never exceeds the rows set above.
    for (int i = 1; i <= SelectedEntryCount && j < m; ++i) {
        const int e = EntryValid[i];
        if (EntryCategoryIndex[e] != g)
            continue;
        EvcCatEntries[j] = int16_t(e);
        const float v = MarkPercents[e * StudentStride + s];
        QString mark;
        // A negative percent shows the zero-mark code and exactly 0 shows dashes. Only the ABC
        // format converts to a level, so Mode still shows the number.
        if (v < 0) {
            mark = ZeroMarkCode;
        } else if (v == 0) {
            mark = QStringLiteral("-----");
        } else if (EvcResultFormat == 1) {
            PercentToLevel(v);
            mark = LevelCodeResult;
        } else {
            mark = vb::Format(v, TrimmedNumberFormat());
        }
        t->SetTextAt(j, 0, QString::number(e) + QStringLiteral("."));
        t->SetTextAt(j, 1, EntryTitles[e]);
        t->SetTextAt(j, 2, mark);
        ++j;
    }
    t->show();
}

// ------------------------------------------------------------------ format choice and grids

void frmEVC::optCAFormat_MouseUp(int index)
{
    // Clicking the option already chosen does nothing. Otherwise both grids are refilled, because
    // the analysis fill ends by filling the summary.
    if (index == EvcResultFormat)
        return;
    EvcResultFormat = int16_t(index);
    evcUpdateFormat(0);
    EVC_FillCategoryAnalysisGrid();
}

void frmEVC::grdEVCCatAnal_MouseDown()
{
    // MouseDown records the cell before Click uses it. Column c becomes category position c-2,
    // clamped to 1..count: column 5 gives 3, and columns 0 to 2 give 1.
    EvcCatGridCol = int16_t(grdEVCCatAnal->Col());
    EvcCatGridRow = int16_t(grdEVCCatAnal->Row());
    EvcSelectedCategoryPos = int16_t(std::max(std::min<int>(EvcCatGridCol - 2, EvcCategoryCount), 1));
}

void frmEVC::grdEVCCatAnal_Click()
{
    const int c = EvcCatGridCol;
    const int cols = grdEVCCatAnal->Cols();
    // Only category columns react to a click.
    if (c < 3 || c >= cols)
        return;
    if (EvcCatGridRow >= 1 && EvcCatGridRow <= SetStudentCount) {
        EVC_StudentScreenName(EvcCatGridRow);
        EVC_LocateCurrentStudent();
    }
    SelectGridColumn(grdEVCCatAnal, c);
    vb::MSGrid *m = grdEVCCatAnal2;
    const int rows = m->Rows();
    // Scrolls the summary so that row c-2 stays in view. For example, column 15 with 14 summary
    // rows gives a top row of 4.
    if (c < rows - 12)
        m->SetTopRow(c - 2);
    else if (c > 11)
        m->SetTopRow(c - 11);
    // The summary row is selected only when the summary has that row.
    if (c - 2 < rows) {
        m->SetRow(c - 2);
        m->SetCol(1);
        m->SetSelStartRow(c - 2);
        m->SetSelEndRow(c - 2);
        m->SetSelStartCol(1);
        m->SetSelEndCol(m->Cols() - 1);
    }
    EVC_ShowStudentCategoryEntries();
}

void frmEVC::grdEVCCatAnal_DblClick()
{
    EVC_LocateCurrentStudent();
    EVC_HideListPopups();
    ShowWindowNamed(QStringLiteral("frmEVI"));
}

void frmEVC::grdEVCCatAnal2_MouseDown()
{
    EvcCatSummaryRow = int16_t(grdEVCCatAnal2->Row());
    // Summary row r becomes category position r, clamped to 1..count, which is the same position
    // that analysis column r+2 gives.
    EvcSelectedCategoryPos = int16_t(std::max(std::min<int>(EvcCatSummaryRow, EvcCategoryCount), 1));
}

void frmEVC::grdEVCCatAnal2_Click()
{
    const int r = EvcCatSummaryRow;
    // A click on the heading row selects nothing.
    if (r <= 0)
        return;
    const int cols = grdEVCCatAnal->Cols();
    SelectGridColumn(grdEVCCatAnal, r + 2);
    // Scrolls the analysis so that column r+2 is at the left while enough columns follow it;
    // otherwise it holds the view at cols-6.
    if (r <= cols - 9)
        grdEVCCatAnal->SetLeftCol(r + 2);
    else if (r > 5)
        grdEVCCatAnal->SetLeftCol(cols - 6);
    EVC_ShowStudentCategoryEntries();
}

void frmEVC::grdevcCatEnt_MouseDown()
{
    const int row = grdevcCatEnt->Row();
    // Rows outside EvcCatEntries, or rows holding 0, open nothing.
    if (row < 0 || row >= EvcCatEntries.size() || EvcCatEntries[row] <= 0)
        return;
    CurrentEntry = EvcCatEntries[row];
    EVC_LocateCurrentStudent();
    EVC_HideListPopups();
    ShowWindowNamed(QStringLiteral("frmMarkUpdate"));
}

} // namespace QZ07_98
