// View 1 of the class evaluation window: the marks of every student in the selected entries, in
// one of four formats (percent, actual mark, report level, mode level), beside the list of entry
// titles and the details of the chosen entry; "Rank lowest" flags each student's lowest marks at
// or below the print options' limit.
#include "evaluation/class/frmEVC.h"
#include "evaluation/frmEVC_parts.h"

#include "core/calc/calc_results.h"
#include "core/level_tables.h"
#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "core/line_break.h"
#include "ui/window_table.h"
#include "platform/runtime.h"
#include "platform/textfile.h"

#include <algorithm>
#include <cmath>

namespace QZ07_98 {

using namespace evc;

namespace {

// A share of the weight as the details show it: "<0.1" below 0.1, else one decimal at most.
QString ShareText(float share)
{
    // The test keeps very small shares from reading as 0; for example, 0.04 shows "<0.1" while
    // 12.34 goes through RoundOneDecimal.
    if (share < 0.1f)
        return QStringLiteral("<0.1");
    return vb::NumberText(RoundOneDecimal(share));
}

} // namespace

// Builds view 1. Both grids stay hidden until EVC_FillEntryTitles shows them. Each grid's
// MouseDown stores the cell that its Click and DblClick handlers later read.
void frmEVC::BuildEntriesView()
{
    QWidget *p = pnlEVC(1);
    grdEVCMarkFile = new vb::MSGrid(p, QStringLiteral("grdEVCMarkFile"));
    vb::Move(grdEVCMarkFile, 120, 240, 7935, 5295);
    grdEVCMarkFile->hide();
    grdEVCMarkFile2 = new vb::MSGrid(p, QStringLiteral("grdEVCMarkFile2"));
    vb::Move(grdEVCMarkFile2, 8175, 240, 3360, 3630);
    grdEVCMarkFile2->hide();
    // The marks grid's MouseDown stores the column and row in EvcEntriesGridCol and
    // EvcEntriesGridRow; the click and double-click handlers read only these stored values.
    connect(grdEVCMarkFile, &vb::MSGrid::MouseDown, this, &frmEVC::grdEVCMarkFile_MouseDown);
    connect(grdEVCMarkFile, &vb::MSGrid::Click, this, &frmEVC::grdEVCMarkFile_Click);
    connect(grdEVCMarkFile, &vb::MSGrid::DblClick, this, &frmEVC::grdEVCMarkFile_DblClick);
    connect(grdEVCMarkFile2, &vb::MSGrid::MouseDown, this, &frmEVC::grdEVCMarkFile2_MouseDown);
    connect(grdEVCMarkFile2, &vb::MSGrid::Click, this, &frmEVC::grdEVCMarkFile2_Click);
    connect(grdEVCMarkFile2, &vb::MSGrid::DblClick, this, &frmEVC::grdEVCMarkFile2_DblClick);

    // The details of the chosen entry, under the titles.
    picMF2 = new vb::PictureBox(p, QStringLiteral("picMF2"));
    vb::Move(picMF2, 8175, 3930, 3360, 1575);
    picMF2->hide();
    auto caption = [this](const char *name, const QString &text, int left, int top, int width) {
        return NewLabel(picMF2, name, text, left, top, width, 225);
    };
    lblMF2Title = caption("lblMF2Title", QString(), 60, 45, 3240);
    vb::SetFontBold(lblMF2Title, true);
    lblMF2Cat = caption("lblMF2Cat", QStringLiteral("Category:"), 60, 285, 960);
    lblMF2CatTxt = caption("lblMF2CatTxt", QString(), 1050, 285, 2250);
    lblMF2Term = caption("lblMF2Term", QString(), 60, 495, 960);
    lblMF2TermTxt = caption("lblMF2TermTxt", QString(), 1050, 495, 2250);
    lblMF2Date = caption("lblMF2Date", QStringLiteral("Date:"), 60, 705, 960);
    lblMF2DateTxt = caption("lblMF2DateTxt", QString(), 1050, 705, 2250);
    lblMF2Avg = caption("lblMF2Avg", QStringLiteral("Class Avg:"), 60, 915, 960);
    lblMF2AvgTxt = caption("lblMF2AvgTxt", QString(), 1050, 915, 780);
    lblMF2Wt = caption("lblMF2Wt", QStringLiteral("Raw Wt:"), 1890, 915, 720);
    lblMF2WtTxt = caption("lblMF2WtTxt", QString(), 2640, 915, 660);
    lblMF2WTCat = caption("lblMF2WTCat", QString(), 60, 1125, 3240);
    lblWtFactor = caption("lblWtFactor", QStringLiteral("Wt Factor:"), 60, 1335, 960);
    lblMF2WtOver = caption("lblMF2WtOver", QString(), 1440, 1335, 1860);
    // The weight-factor caption appears only under CalcMethod 1; EVC_LayoutEntriesGrid and
    // EVC_ShowEntryDetails switch it.
    lblWtFactor->hide();

    picMFFormat = NewOptionHolder(p, "picMFFormat", 900, 5565, 5760, 285);
    AddOptions(optMFFormat, picMFFormat,
               {QStringLiteral("Percent"), QStringLiteral("Actual Mark"), QStringLiteral("ABC"),
                QStringLiteral("Mode Levels")},
               1440, 285);
    // Option i becomes MarkShowMode i: 0 Percent, 1 Actual Mark, 2 ABC, 3 Mode Levels.
    for (int i = 0; i <= 3; ++i)
        AfterMouseUp(optMFFormat(i), this, [this, i] { optMFFormat_MouseUp(i); });
    chkEVCLow = NewCheck(p, "chkEVCLow", QStringLiteral("Rank lowest"), 6840, 5580, 3000, 255);
    AfterMouseUp(chkEVCLow, this, [this] { chkEVCLow_MouseUp(); });
}

// ------------------------------------------------------------------ layout

int frmEVC::ResultGridWidth(int columns, int columnWidth)
{
    // Position, name (2400), overall (690), the spacer (255) and the grid lines.
    return std::min(3645 + (PositionColumnWidth() - 300) + (columnWidth + vb::TwipsPerPixel) * columns, 7935);
}

// Column 0 holds the position, 1 the name, 2 the overall result, 3 to columns+2 the entries, and
// columns+3 a narrow spacer. The three fixed columns stay in place while the entries scroll.
void frmEVC::LayoutResultGrid(vb::MSGrid *g, int columns, int columnWidth)
{
    // At least one data row is kept under the heading, even for a mark set with no students.
    const int n = std::max<int>(SetStudentCount, 1);
    g->SetRows(n + 1);
    g->SetCols(columns + 4);
    g->SetFixedRows(1);
    g->SetFixedCols(3);
    g->ClearCells();
    g->SetRowHeight(0, 32 * vb::TwipsPerPixel);
    g->SetScrollBars(vb::flexScrollBoth);
    g->SetColWidth(0, PositionColumnWidth());
    g->SetFixedAlignment(0, vb::gridAlignRight);
    g->SetColAlignment(0, vb::gridAlignRight);
    g->SetColWidth(1, 2400);
    g->SetFixedAlignment(1, vb::gridAlignLeft);
    g->SetColAlignment(1, vb::gridAlignLeft);
    // Column 2, the overall, gets 690; every entry column gets columnWidth.
    for (int c = 2; c <= columns + 2; ++c) {
        g->SetColWidth(c, c == 2 ? 690 : columnWidth);
        g->SetFixedAlignment(c, vb::gridAlignCenter);
        g->SetColAlignment(c, vb::gridAlignCenter);
    }
    g->SetColWidth(columns + 3, 255);
    // Up to 20 rows are shown, the heading's included.
    const int shown = n < 20 ? n + 1 : 20;
    vb::Move(g, vb::LeftOf(g), vb::TopOf(g), ResultGridWidth(columns, columnWidth),
             std::min((vb::TwipsPerPixel + g->RowHeight(1)) * shown + vb::TwipsPerPixel + g->RowHeight(0), 5295));
}

void frmEVC::EVC_LayoutEntriesGrid()
{
    const int k = std::max<int>(SelectedEntryCount, 0);
    lblWtFactor->setVisible(CalcMethod == 1);
    // Under CalcMethod 1 the overall share moves left to 1050, just after the "Wt Factor:"
    // caption, which ends at 1020.
    vb::Move(lblMF2WtOver, CalcMethod == 1 ? 1050 : 1440, vb::TopOf(lblMF2WtOver));

    // The marks: a row per student, a column per entry; the fill sizes the entry columns.
    LayoutResultGrid(grdEVCMarkFile, k, 600);

    // The titles: a row per entry.
    vb::MSGrid *t = grdEVCMarkFile2;
    t->SetRows(k + 1);
    t->SetCols(3);
    t->SetFixedRows(1);
    t->SetFixedCols(1);
    t->ClearCells();
    t->SetRowHeight(0, 32 * vb::TwipsPerPixel);
    t->SetScrollBars(vb::flexScrollVertical);
    t->SetColWidth(0, 300);
    t->SetFixedAlignment(0, vb::gridAlignRight);
    t->SetColAlignment(0, vb::gridAlignRight);
    t->SetColWidth(1, 2820);
    t->SetFixedAlignment(1, vb::gridAlignLeft);
    t->SetColAlignment(1, vb::gridAlignLeft);
    t->SetColWidth(2, 255);
    t->SetColAlignment(2, vb::gridAlignLeft);
    t->SetTextAt(0, 1, LF + QStringLiteral("ENTRY TITLES"));
    // Up to 13 title rows plus the heading are sized, capped at 3630. The details panel is then
    // placed 120 below the grid, so it follows the grid's actual height.
    const int titlesHeight = std::min(
        (vb::TwipsPerPixel + t->RowHeight(1)) * std::min(k, 13) + t->RowHeight(0) + 2 * vb::TwipsPerPixel, 3630);
    vb::Move(t, vb::LeftOf(t), vb::TopOf(t), vb::WidthOf(t), titlesHeight);
    vb::Move(picMF2, vb::LeftOf(picMF2), vb::TopOf(t) + titlesHeight + 120);
}

// ------------------------------------------------------------------ filling

QString frmEVC::ResultCell(float value, int16_t modeLevel, int format) const
{
    // Zero and negative results show ZeroMarkText in every format.
    if (value < 0.01f)
        return ZeroMarkText;
    switch (format) {
    case 1:
        // PercentToLevel leaves its answer in the shared LevelCodeResult, which is read straight
        // after.
        PercentToLevel(value);
        return LevelCodeResult;
    case 2:
        // With the mode-percent box ticked, ModeLevelValue fills ModePercent for the level.
        // Otherwise the level's code is shown, with the index clamped into the code table.
        if (chkModePercent->Value() == 1) {
            ModeLevelValue(modeLevel, 1);
            return FormatResult(ModePercent);
        }
        return ModeLevelCodes[std::clamp<int>(modeLevel, 0, LevelRowTop)];
    default:
        return FormatResult(value);
    }
}

// Ranks first when "Rank lowest" is ticked, so EvcLowestEntryFlags matches the current marks. It
// then writes the headings and one row per student, and ends by filling the titles, which also
// shows both grids and the details.
void frmEVC::EVC_FillEntriesGrid()
{
    const bool rankLowest = chkEVCLow->Value() == 1;
    if (rankLowest)
        EVC_RankEntries();
    vb::MSGrid *g = grdEVCMarkFile;
    const int k = std::max<int>(SelectedEntryCount, 0);
    // Clamped so that optMFFormat(mode) is always one of the four options.
    const int mode = std::clamp<int>(MarkShowMode, 0, 3);

    // The entry columns; a ranked mark ("2 (55.0)") needs a wider column than the mark alone.
    const int entryWidth = rankLowest ? 720 : 600;
    for (int c = 3; c <= k + 2; ++c)
        g->SetColWidth(c, entryWidth);
    vb::Move(g, vb::LeftOf(g), vb::TopOf(g), ResultGridWidth(k, entryWidth), vb::HeightOf(g));

    // Headings.
    QString heading = LF + QStringLiteral(" ENTRIES - ") + vb::UCase(optMFFormat(mode)->Caption());
    if (mode == 3 && chkModePercent->Value() == 1)
        heading += QStringLiteral(" (%)");
    g->SetTextAt(0, 1, heading);
    g->SetTextAt(0, 2, LF + (mode == 3 ? QStringLiteral("Mode") : QStringLiteral("Overall")));
    for (int i = 1; i <= k; ++i) {
        const int e = EntryValid[i];
        // Under Actual Mark the heading shows the out-of under the entry number; entry 4 out of 20
        // reads "4", then "x/20".
        g->SetTextAt(0, i + 2, mode == 1 ? QString::number(e) + LF + QStringLiteral("x/") + vb::NumberText(EntryOutOf[e])
                                         : LF + QString::number(e));
    }
    g->SetTextAt(0, k + 3, QString());

    for (int p = 1; p <= SetStudentCount; ++p) {
        // EVC_StudentScreenName sets EvcCurrentStudent and StudentDisplayNameText for position p.
        // The result tables are indexed by the student s it yields, not by p.
        EVC_StudentScreenName(int16_t(p));
        const int16_t s = EvcCurrentStudent;
        g->SetTextAt(p, 0, QString::number(p) + QStringLiteral(" "));
        g->SetTextAt(p, 1, StudentDisplayNameText);
        // A student without a positive category class mean gets "---" in every column, with a
        // fixed marker in the overall cell.
        if (!(CategoryClassMeans[s] > 0)) {
            for (int c = 2; c <= k + 3; ++c)
                g->SetTextAt(p, c, QStringLiteral("---"));
            g->SetTextAt(p, 2, QStringLiteral("Voidl"));
            continue;
        }
        // The overall result in the format of the entries (Actual Mark shows the percent).
        const int overallFormat = mode == 2 ? 1 : mode == 3 ? 2 : 0;
        g->SetTextAt(p, 2, ResultCell(StudentResults[s], StudentModeLevels[s], overallFormat));
        for (int i = 1; i <= k; ++i) {
            const int e = EntryValid[i];
            // Marks are stored per entry in blocks of StudentStride, so entry 3 for student 7 is
            // at 3*StudentStride+7.
            const int at = e * StudentStride + s;
            const float v = MarkPercents[at];
            QString cell;
            // A percent of 0 shows "---", a negative percent shows the zero-mark text, or the
            // zero-mark code under ranking, and a positive percent follows the chosen format.
            if (v == 0) {
                cell = QStringLiteral("---");
            } else if (v < 0) {
                cell = rankLowest ? ZeroMarkCode : ZeroMarkText;
            } else {
                switch (mode) {
                case 1: {
                    const float raw = RawMarks[at];
                    // Marks with a fraction show one decimal; whole marks show none, followed by
                    // two trailing spaces.
                    cell = vb::Format(raw, raw != std::floor(raw) ? QStringLiteral("##0.0") : QStringLiteral("##0  "));
                    break;
                }
                case 2:
                    PercentToLevel(v);
                    cell = LevelCodeResult;
                    break;
                case 3:
                    PercentToModeLevel(v);
                    if (chkModePercent->Value() == 1) {
                        ModeLevelValue(ModeLevelIndex, 1);
                        cell = FormatResult(ModePercent);
                    } else {
                        cell = LevelCodeResult;
                    }
                    break;
                default:
                    cell = FormatResult(v);
                    break;
                }
            }
            // A flagged cell shows its rank and the trimmed mark, as in "2 (55.0)", and an
            // unflagged one shows "---". An index past the end of the flags reads as unflagged.
            if (rankLowest) {
                const int f = at < EvcLowestEntryFlags.size() ? EvcLowestEntryFlags[at] : 0;
                cell = f != 0 ? QString::number(f) + QStringLiteral(" (") + vb::Trim(cell) + QStringLiteral(")")
                              : QStringLiteral("---");
            }
            g->SetTextAt(p, i + 2, cell);
        }
        g->SetTextAt(p, k + 3, QString());
    }
    EVC_FillEntryTitles();
}

// Row r lists the r-th selected entry, stopping at the grid's last row. The marks cursor is then
// set to row 1 and the name column before the details are shown.
void frmEVC::EVC_FillEntryTitles()
{
    vb::MSGrid *t = grdEVCMarkFile2;
    for (int r = 1; r <= SelectedEntryCount && r < t->Rows(); ++r) {
        const int e = EntryValid[r];
        t->SetTextAt(r, 0, QString::number(e) + QStringLiteral(" "));
        t->SetTextAt(r, 1, EntryTitles[e]);
    }
    grdEVCMarkFile->SetRow(1);
    grdEVCMarkFile->SetCol(1);
    grdEVCMarkFile->show();
    grdEVCMarkFile2->show();
    EVC_ShowEntryDetails();
}

// Does nothing with no selected entries. An out-of-range selection in the titles falls back to the
// first entry.
void frmEVC::EVC_ShowEntryDetails()
{
    if (SelectedEntryCount <= 0)
        return;
    vb::MSGrid *t = grdEVCMarkFile2;
    int r = std::min(t->SelStartRow(), t->SelEndRow());
    if (r <= 0 || r > SelectedEntryCount)
        r = 1;
    const int e = EntryValid[r];
    // The category index is clamped so that CategoryWeightTotals and CategoryNames are read within
    // 0..MaxCategories.
    const int c = std::clamp<int>(EntryCategoryIndex[e], 0, MaxCategories);
    const float w = EffectiveEntryWeights[e];
    const float categoryTotal = CategoryWeightTotals[c];
    lblMF2Title->SetCaption(EntryTitles[e]);
    lblMF2TermTxt->SetCaption(EntryTerms[e]);
    lblMF2CatTxt->SetCaption(CategoryNames[c]);

    // The entry's share of its category and of the overall. A total of 0 (a term whose entries
    // are all bonus keeps every weight out of the totals) has no share: "n/a".
    QString categoryText;
    QString share2Text = QStringLiteral("n/a");
    bool hasShare2 = false;
    if (categoryTotal > 0) {
        // A weight of 5 in a category totalling 20 gives 25, shown as "25% of [category]".
        const float s1 = w * 100 / categoryTotal;
        categoryText = ShareText(s1) + QStringLiteral("% of [") + CategoryNames[c] + QStringLiteral("]");
        float s2 = 0;
        // Under EffectiveWeighting 1 the overall share is the entry's fraction of its category
        // times the category's target share: 5/20 * 30 = 7.5. It needs RegularCategoryWeight above
        // 0. Otherwise the share is taken of the total entry weight: 5*100/50 = 10.
        if (EffectiveWeighting == 1) {
            if (RegularCategoryWeight() > 0) {
                s2 = w / categoryTotal * CategoryTargetShare(c);
                hasShare2 = true;
            }
        } else if (TotalEntryWeight > 0) {
            s2 = w * 100 / TotalEntryWeight;
            hasShare2 = true;
        }
        if (hasShare2)
            share2Text = ShareText(s2);
    }
    // A category named "Bonus", in any case, reads "% Overall: n/a" even when a share was
    // computed.
    const bool bonus = vb::UCase(CategoryNames[c]) == QLatin1String("BONUS");
    const QString overallText =
        hasShare2 && !bonus ? share2Text + QStringLiteral("% Overall") : QStringLiteral("% Overall: n/a");

    FormatDateForDisplay(EntryDates[e], 0);
    lblMF2DateTxt->SetCaption(FormattedDate);
    lblMF2WtTxt->SetCaption(vb::NumberText(w));

    // Equal weighting hides the raw weight and both share captions, and the shares appear only
    // under CalcMethod 0 or 1. Method 0 shows both texts; method 1 shows only the bare overall
    // number beside "Wt Factor:".
    const bool equal = WeightingMethod == 2;
    const bool shares = !equal && (CalcMethod == 0 || CalcMethod == 1);
    lblMF2Wt->setVisible(!equal);
    lblMF2WtTxt->setVisible(!equal);
    lblMF2WTCat->setVisible(shares);
    lblMF2WtOver->setVisible(shares);
    lblWtFactor->setVisible(!equal && CalcMethod == 1);
    if (shares && CalcMethod == 0) {
        lblMF2WTCat->SetCaption(categoryText);
        lblMF2WtOver->SetCaption(overallText);
    } else if (shares) {
        lblMF2WTCat->SetCaption(QString());
        lblMF2WtOver->SetCaption(share2Text);
    }

    // The class average follows the marks format: a level code for ABC, "n/a" for mode levels, and
    // otherwise the percent with "%".
    switch (MarkShowMode) {
    case 2:
        PercentToLevel(EntryClassMeanPercents[e]);
        lblMF2AvgTxt->SetCaption(LevelCodeResult);
        break;
    case 3:
        lblMF2AvgTxt->SetCaption(QStringLiteral("n/a"));
        break;
    default:
        lblMF2AvgTxt->SetCaption(vb::Trim(FormatResult(EntryClassMeanPercents[e])) + QStringLiteral("%"));
        break;
    }
    picMF2->show();
}

// For each student in StudentOrder, the selected entries' percents are sorted together with their
// entry numbers. Among the first RankLowCount after the sort, each value not above RankLowPercent
// is flagged with its place.
void frmEVC::EVC_RankEntries()
{
    // Every entry and student flag is cleared first, so marks that no longer qualify show "---".
    EvcLowestEntryFlags.fill(0, (MaxEntries + 1) * StudentStride);
    const int n = std::max<int>(SelectedEntryCount, 0);
    const float limit = float(RankLowPercent);
    for (int p = 1; p <= SetStudentCount && p <= MaxStudents; ++p) {
        const int s = StudentOrder[p];
        if (s <= 0)
            continue;
        // The scratch arrays are 1-based and reset for each student.
        RankValues.fill(0, n + 2);
        RankIndexes.fill(0, n + 2);
        for (int i = 1; i <= n; ++i) {
            const int e = EntryValid[i];
            const float v = MarkPercents[e * StudentStride + s];
            // A missing mark (0) becomes 9999, so it sorts behind real marks and passes no limit
            // below 9999. Negative zero marks keep their value and can rank.
            RankValues[i] = v == 0 ? 9999.0f : v;
            RankIndexes[i] = int16_t(e);
        }
        if (n > 1)
            QuickSortSingles(RankValues, RankIndexes, 1, n);
        // With RankLowCount 3, a limit of 60 and sorted values 45, 58, 72, only the first two are
        // flagged, as 1 and 2.
        for (int k = 1; k <= std::min<int>(n, RankLowCount); ++k) {
            if (!(RankValues[k] > limit))
                EvcLowestEntryFlags[RankIndexes[k] * StudentStride + s] = int16_t(k);
        }
    }
}

// ------------------------------------------------------------------ format and rank choices

void frmEVC::optMFFormat_MouseUp(int index)
{
    // The popups close even when the current format is clicked again; nothing else happens in that
    // case.
    EVC_HideListPopups();
    if (index == MarkShowMode)
        return;
    MarkShowMode = int16_t(index);
    // Marks the user configuration as changed so the new format is kept.
    UserConfigChanged = 1;
    evcUpdateFormat(1);
    EVC_FillEntriesGrid();
}

void frmEVC::chkEVCLow_MouseUp() { EVC_FillEntriesGrid(); }

// ------------------------------------------------------------------ the two grids

void frmEVC::SelectGridColumn(vb::MSGrid *grid, int col)
{
    const int last = grid->Rows() - 1;
    // Selects the whole column from row 1 to the last row. It does nothing when there are no data
    // rows or the column is outside the grid.
    if (last < 1 || col < 0 || col >= grid->Cols())
        return;
    grid->SetRow(1);
    grid->SetCol(col);
    grid->SetSelStartRow(1);
    grid->SetSelEndRow(last);
    grid->SetSelStartCol(col);
    grid->SetSelEndCol(col);
}

void frmEVC::grdEVCMarkFile_MouseDown()
{
    EvcEntriesGridCol = int16_t(grdEVCMarkFile->Col());
    EvcEntriesGridRow = int16_t(grdEVCMarkFile->Row());
}

void frmEVC::grdEVCMarkFile_Click()
{
    const int c = EvcEntriesGridCol;
    const int cols = grdEVCMarkFile->Cols();
    // Only entry columns (3 and up) respond; clicks on the position, name and overall columns are
    // ignored.
    if (c < 3 || c >= cols)
        return;
    SelectGridColumn(grdEVCMarkFile, c);
    vb::MSGrid *t = grdEVCMarkFile2;
    const int rows = t->Rows();
    // The titles grid scrolls so that title row c-2 is visible. With 31 rows, column 5 makes row 3
    // the top row, and column 25 makes row 11 the top.
    if (c < rows - 15)
        t->SetTopRow(c - 2);
    else if (c > 14)
        t->SetTopRow(c - 14);
    const int r = std::min(c - 2, rows - 1);
    if (r >= 1) {
        t->SetRow(r);
        t->SetCol(1);
        t->SetSelStartRow(r);
        t->SetSelEndRow(r);
        t->SetSelStartCol(1);
        t->SetSelEndCol(1);
    }
    EVC_ShowEntryDetails();
}

void frmEVC::grdEVCMarkFile2_MouseDown() { EvcEntriesGrid2Row = int16_t(grdEVCMarkFile2->Row()); }

void frmEVC::grdEVCMarkFile2_Click()
{
    // Uses the row stored by MouseDown; a heading row (0) is ignored.
    const int r = EvcEntriesGrid2Row;
    if (r <= 0)
        return;
    EVC_ShowEntryDetails();
    const int cols = grdEVCMarkFile->Cols();
    SelectGridColumn(grdEVCMarkFile, r + 2);
    // The marks grid scrolls so the entry column shows. With 30 columns, row 5 makes column 7 the
    // left column, and row 24 makes column 22 the left.
    if (r < cols - 9)
        grdEVCMarkFile->SetLeftCol(r + 2);
    else if (r >= 7)
        grdEVCMarkFile->SetLeftCol(cols - 8);
}

// A position outside 1..SetStudentCount goes to the first student. The current student is set
// before the other window opens.
void frmEVC::OpenForStudent(int position, const QString &window)
{
    if (position < 1 || position > SetStudentCount)
        position = 1;
    EVC_StudentScreenName(int16_t(position));
    EVC_LocateCurrentStudent();
    EVC_HideListPopups();
    ShowWindowNamed(window);
}

void frmEVC::grdEVCMarkFile_DblClick()
{
    const int c = EvcEntriesGridCol;
    if (EvcEntriesGridRow < 1 || SelectedEntryCount <= 0)
        return; // the headings
    // In an entry column the entry becomes CurrentEntry, with the column clamped to the last
    // selected entry. The name and overall columns open the individual evaluation instead.
    if (c > 2)
        CurrentEntry = EntryValid[std::min<int>(c - 2, SelectedEntryCount)];
    OpenForStudent(EvcEntriesGridRow, c < 3 ? QStringLiteral("frmEVI") : QStringLiteral("frmMarkUpdate"));
}

// Opens the mark update at the chosen entry for the student last picked in the marks grid, or for
// the first student.
void frmEVC::grdEVCMarkFile2_DblClick()
{
    const int r = EvcEntriesGrid2Row;
    if (r < 1 || r > SelectedEntryCount)
        return; // the heading
    CurrentEntry = EntryValid[r];
    OpenForStudent(EvcEntriesGridRow > 0 ? EvcEntriesGridRow : 1, QStringLiteral("frmMarkUpdate"));
}

} // namespace QZ07_98
