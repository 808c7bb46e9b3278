// The categories view of the student evaluation window: the shown student's result broken down
// by the listed categories (marks counted, the student's and the class's result, the category's
// share of the overall result) in three formats, and the frame with the chosen category's
// entries, with the category chart and the small trend chart beside it. The click on the trends
// view's entry list opens the single-mark update window.
#include "evaluation/student/frmEVI.h"
#include "evaluation/frmEVC_parts.h"

#include "core/calc/calc_results.h"
#include "core/level_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "platform/runtime.h"

#include <algorithm>

namespace QZ07_98 {

using namespace evc;

namespace {

QString General(float value) { return QString::number(double(value), 'g', 7); }

} // namespace

// Builds the categories view on panel 1, with positions in twips. The category chart and the
// entries frame start hidden. Inside the frame, the small trend chart and the entries grid take
// the same spot, so only one of them is meant to be visible: FillCategoryEntriesGrid hides the
// chart and eviCatAnal_TGraph hides the grid.
void frmEVI::BuildCategoriesView()
{
    QWidget *panel = pnlEVI(1);
    grdEVICatAnal = new vb::MSGrid(panel, QStringLiteral("grdEVICatAnal"));
    vb::Move(grdEVICatAnal, 120, 240, 5160, 1710);
    connect(grdEVICatAnal, &vb::MSGrid::MouseDown, this, &frmEVI::grdEVICatAnal_MouseDown);
    connect(grdEVICatAnal, &vb::MSGrid::Click, this, &frmEVI::grdEVICatAnal_Click);
    lblEVI_CAFormat = NewLabel(panel, "lblEVI_CAFormat", QStringLiteral("Format:"), 120, 2010, 660, 255);
    picEVI_CAFormat = NewOptionHolder(panel, "picEVI_CAFormat", 780, 2010, 3600, 255);
    AddOptions(optEVI_CAFormat, picEVI_CAFormat,
               {QStringLiteral("Percent"), QStringLiteral("GRADE"), QStringLiteral("Mode")}, 1200, 255);
    // Each option's index (0 Percent, 1 GRADE, 2 Mode) is what optEVI_CAFormat_MouseUp stores as
    // EviResultFormat.
    for (int i = 0; i <= 2; ++i)
        AfterMouseUp(optEVI_CAFormat(i), this, [this, i] { optEVI_CAFormat_MouseUp(i); });

    PegoEVI_Cat = new vb::PegoLite(panel);
    PegoEVI_Cat->setObjectName(QStringLiteral("PegoEVI_Cat"));
    vb::Move(PegoEVI_Cat, 5520, 240, 6015, 5175);
    PegoEVI_Cat->hide();

    fraeviCatEnt = new vb::Frame(panel, QStringLiteral("fraeviCatEnt"));
    vb::Move(fraeviCatEnt, 120, 2400, 4905, 2640);
    pegoEVI_CatTrends = new vb::PegoLite(fraeviCatEnt);
    pegoEVI_CatTrends->setObjectName(QStringLiteral("pegoEVI_CatTrends"));
    vb::Move(pegoEVI_CatTrends, 180, 360, 4545, 1815);
    grdeviCatEnt = new vb::MSGrid(fraeviCatEnt, QStringLiteral("grdeviCatEnt"));
    vb::Move(grdeviCatEnt, 180, 360, 4545, 1695);
    connect(grdeviCatEnt, &vb::MSGrid::MouseDown, this, &frmEVI::grdeviCatEnt_MouseDown);
    lblCatTrends = NewLabel(fraeviCatEnt, "lblCatTrends", QStringLiteral("Trends:"), 180, 2280, 660, 255);
    QWidget *extra = NewOptionHolder(fraeviCatEnt, "picCatExtra", 840, 2280, 3960, 255);
    // Option 0 shows the trend of all entries, option 1 the trend of the chosen category and
    // option 2 its entries. Options 1 and 2 get the category's name as caption once a category is
    // chosen.
    auto *all = optCatExtra.Add(0, new vb::OptionButton(extra, QString(), QStringLiteral("ALL")));
    vb::Move(all, 0, 0, 660, 255);
    auto *trend = optCatExtra.Add(1, new vb::OptionButton(extra, QString()));
    vb::Move(trend, 660, 0, 1260, 255);
    lblCatEntries = NewLabel(extra, "lblCatEntries", QStringLiteral("Entries:"), 1980, 0, 660, 255);
    auto *entries = optCatExtra.Add(2, new vb::OptionButton(extra, QString()));
    vb::Move(entries, 2640, 0, 1260, 255);
    for (int i = 0; i <= 2; ++i)
        AfterMouseUp(optCatExtra(i), this, [this, i] { optCatExtra_MouseUp(i); });
    fraeviCatEnt->hide();
}

// Lays out the analysis grid for the calculation and weighting methods, fills a row for each
// listed category, then chooses the first category and redraws the frame below and the category
// chart.
void frmEVI::FillCategoryAnalysisGrid()
{
    vb::MSGrid *g = grdEVICatAnal;
    const int n = EviCategoryCount;
    const int s = EviStudent;
    const bool median = CalcMethod == 1;
    const bool entryWeighting = WeightingMethod == 0;
    const int format = EviResultFormat;

    QList<int> widths;
    int centredTo = 0;
    int cols = 0;
    if (median) {
        // The median layout lists five widths for six or seven columns; any column past the list
        // keeps the width the grid already gives it.
        cols = entryWeighting ? 7 : 6;
        widths = {2475, 480, 840, 840, 255};
        centredTo = 3;
    } else if (entryWeighting) {
        // Averaging with entry weighting gives name, count, student, class, category weight, share
        // and a narrow last column, with columns 1 to 5 aligned alike.
        cols = 7;
        widths = {1455, 480, 720, 660, 660, 660, 255};
        centredTo = 5;
    } else {
        cols = 6;
        widths = {1635, 480, 840, 840, 840, 255};
        centredTo = 4;
    }
    g->SetCols(cols);
    // One heading row plus one row per category, and at least one body row even when no category
    // is listed.
    g->SetRows(std::max(n, 1) + 1);
    g->SetFixedRows(1);
    g->SetFixedCols(1);
    g->SetRowHeight(0, 32 * vb::TwipsPerPixel);
    g->SetScrollBars(vb::flexScrollVertical);
    g->ClearCells();
    int width = 0;
    for (int c = 0; c < cols; ++c) {
        if (c < widths.size())
            g->SetColWidth(c, widths[c]);
        const int align = c >= 1 && c <= centredTo ? 2 : 0;
        g->SetColAlignment(c, align);
        g->SetFixedAlignment(c, align);
        width += g->ColWidth(c);
    }
    // The grid is as wide as its columns plus 20 pixels.
    vb::SetWidth(g, width + 20 * vb::TwipsPerPixel);

    g->SetTextAt(0, 0, vb::UCase(CategoryWordForm(1)) + QStringLiteral("\n") + BlockHeading + QStringLiteral(": ") +
                           cboEVITerm->Text());
    g->SetTextAt(0, 1, QStringLiteral("# of\nEnt."));
    QString student;
    // The Mode format overrides the heading the calculation method would give; methods other than
    // 0 and 3 are headed Median.
    if (format == 2)
        student = QStringLiteral("Mode");
    else if (CalcMethod == 0)
        student = QStringLiteral("Avg.");
    else if (CalcMethod == 3)
        student = QStringLiteral("Mode (%)");
    else
        student = QStringLiteral("Median");
    g->SetTextAt(0, 2, QStringLiteral("Student\n") + student);
    g->SetTextAt(0, 3, median ? QStringLiteral("Class\nMedian") : QStringLiteral("Class\nAvg."));
    // With entry weighting, column 4 holds the category weight, so the share moves to column 5.
    const int shareCol = entryWeighting ? 5 : 4;
    if (!median) {
        if (entryWeighting)
            g->SetTextAt(0, 4, QStringLiteral("Cat Wt."));
        g->SetTextAt(0, shareCol, QStringLiteral("% of\n") + CurrentSetShortCode);
    }

    const int rowHeight = g->RowHeight(1);
    // Shows at most seven body rows, each with a one-pixel rule, so more categories scroll. For
    // example, three categories make the height the heading plus three rows and three pixels, plus
    // two pixels; the result is capped at the build height of 1710.
    const int height = g->RowHeight(0) + (rowHeight + vb::TwipsPerPixel) * std::min(std::max(n, 1), 7) +
                       2 * vb::TwipsPerPixel;
    vb::SetHeight(g, std::min(height, 1710));
    const int below = vb::TopOf(g) + vb::HeightOf(g) + 60;
    vb::SetTop(lblEVI_CAFormat, below);
    vb::SetTop(picEVI_CAFormat, below);

    // With no listed category (every selected entry in BONUS) there is nothing to break down.
    if (n < 1) {
        // Keeps the frame and chart hidden so nothing refers to a category that is not listed.
        EviChosenCategory = 0;
        fraeviCatEnt->hide();
        PegoEVI_Cat->hide();
        g->show();
        return;
    }

    // The student's overall weight sum is the category-0 slot, since c * StudentStride + s is s
    // when c is 0.
    const float total = CategoryWeightSums[s];
    for (int i = 1; i <= n; ++i) {
        const int c = EviCategoryList[i];
        const int sc = c * StudentStride + s;
        g->SetTextAt(i, 0, CategoryNames[c]);
        g->SetTextAt(i, 1, QString::number(CategoryMarkCounts[sc]));
        const float result = StudentResults[sc];
        // A zero class mean marks a category without a result for this student.
        if (CategoryClassMeans[sc] == 0) {
            g->SetTextAt(i, 2, QStringLiteral("---"));
        } else if (result < 0.01f) {
            g->SetTextAt(i, 2, vb::Trim(ZeroMarkText));
        } else if (format == 1) {
            PercentToLevel(result);
            g->SetTextAt(i, 2, LevelCodeResult);
        } else if (format == 2) {
            if (chkModePercent->Value() == 1) {
                ModeLevelValue(CategoryModeLevels[sc], 1);
                g->SetTextAt(i, 2, FormatResult(ModePercent));
            } else {
                g->SetTextAt(i, 2, ModeLevelCodes[std::clamp<int>(CategoryModeLevels[sc], 0, LevelRowTop)]);
            }
        } else {
            g->SetTextAt(i, 2, FormatResult(result));
        }
        // The class, weight and share cells are filled only for a positive class mean; median
        // layouts stop after the class cell.
        if (CategoryClassMeans[sc] > 0) {
            const float classValue = StudentClassMeans[sc];
            if (format == 1) {
                PercentToLevel(classValue);
                g->SetTextAt(i, 3, LevelCodeResult);
            } else {
                g->SetTextAt(i, 3, format == 2 ? QStringLiteral("n/a") : FormatResult(classValue));
            }
            if (median)
                continue;
            if (entryWeighting)
                g->SetTextAt(i, 4, format == 2 ? QStringLiteral("n/a") : General(CategoryWeightSums[sc]));
            if (total > 0) {
                QString text;
                float share = 0;
                bool known = true;
                // For example, a category weight sum of 30 out of 120 gives 25.0, and under equal
                // weighting (method 2) 4 of 16 marks also gives 25.0. Method 1 uses the category's
                // own weight, not the student's sum. With no marks counted the share is n/a.
                if (WeightingMethod == 0) {
                    share = CategoryWeightSums[sc] / total * 100;
                } else if (WeightingMethod == 1) {
                    share = CategoryWeights[c] / total * 100;
                } else if (EviMarkCountTotal >= 1) {
                    share = float(CategoryMarkCounts[sc]) * 100 / EviMarkCountTotal;
                } else {
                    known = false;
                }
                if (format == 2 || !known)
                    text = QStringLiteral("n/a");
                else if (share < 0.1f)
                    text = QStringLiteral("<0.1  ");
                else
                    text = vb::Format(RoundOneDecimal(share), QStringLiteral("##0.0"));
                g->SetTextAt(i, shareCol, text);
            }
        }
    }
    // Puts the grid's current cell in the first body row before the first listed category becomes
    // the chosen one.
    g->SetRow(1);
    g->SetCol(1);

    EviChosenCategory = EviCategoryList[1];
    optCatExtra(1)->SetCaption(vb::DataCaption(CategoryNames[EviChosenCategory]));
    optCatExtra(2)->SetCaption(vb::DataCaption(CategoryNames[EviChosenCategory]));
    // Option 2 decides whether the frame lists the entries or draws the trend; the category chart
    // is redrawn either way.
    if (optCatExtra(2)->Value())
        FillCategoryEntriesGrid();
    else
        eviCatAnal_TGraph();
    evi_Graph_Cat();
}

// Does nothing for a category outside 1 to MaxCategories. The grid is sized from the category's
// entry count (at least one row, at most eight shown, capped at 1830 twips) before its rows are
// filled.
void frmEVI::FillCategoryEntriesGrid()
{
    const int c = EviChosenCategory;
    if (c < 1 || c > MaxCategories)
        return;
    const int s = EviStudent;
    const int m = CategoryEntryCounts[c];
    EviCategoryEntries.clear();
    pegoEVI_CatTrends->hide();
    optCatExtra(1)->SetCaption(vb::DataCaption(CategoryNames[c]));
    optCatExtra(2)->SetCaption(vb::DataCaption(CategoryNames[c]));
    fraeviCatEnt->SetCaption(QStringLiteral("Entries: ") + vb::DataCaption(CategoryNames[c]) + QStringLiteral(" (") +
                             QString::number(CategoryMarkCounts[c * StudentStride + s]) + QStringLiteral(" Entries)"));

    vb::MSGrid *g = grdeviCatEnt;
    g->SetFixedRows(0);
    g->SetFixedCols(0);
    g->SetRows(std::max(m, 1));
    g->SetCols(4);
    g->SetScrollBars(vb::flexScrollVertical);
    g->ClearCells();
    const int widths[4] = {420, 2820, 900, 255};
    const int aligns[4] = {1, 0, 2, 0};
    for (int col = 0; col < 4; ++col) {
        g->SetColWidth(col, widths[col]);
        g->SetColAlignment(col, aligns[col]);
    }
    vb::SetHeight(g, std::min(2 * vb::TwipsPerPixel + g->RowHeight(0) * std::min(std::max(m, 1), 8), 1830));

    // Row j of the grid holds EviCategoryEntries[j], in selection order; grdeviCatEnt_MouseDown
    // relies on this to find a clicked row's entry.
    for (int k = 1; k <= SelectedEntryCount; ++k)
        if (EntryCategoryIndex[EntryValid[k]] == c)
            EviCategoryEntries << EntryValid[k];
    for (int j = 0; j < EviCategoryEntries.size(); ++j) {
        const int e = EviCategoryEntries[j];
        const float p = MarkPercents[e * StudentStride + s];
        g->SetTextAt(j, 0, QString::number(e) + QStringLiteral(". "));
        g->SetTextAt(j, 1, EntryTitles[e]);
        QString mark;
        // A negative percent is a Zero!, zero means no mark (Voidel), format 1 shows the level
        // code, and any other format, Mode included, shows the percent.
        if (p < 0) {
            mark = ZeroMarkText;
        } else if (p == 0) {
            mark = QStringLiteral("Voidel");
        } else if (EviResultFormat == 1) {
            PercentToLevel(p);
            mark = LevelCodeResult;
        } else {
            mark = vb::Trim(FormatResult(p));
        }
        g->SetTextAt(j, 2, mark);
    }
    g->show();
}

// Only records the category of a body row; the heading row and rows past the list leave the choice
// as it was. The click handler then redraws.
void frmEVI::grdEVICatAnal_MouseDown()
{
    const int row = grdEVICatAnal->Row();
    if (row >= 1 && row <= EviCategoryCount)
        EviChosenCategory = EviCategoryList[row];
}

void frmEVI::grdEVICatAnal_Click()
{
    // With nothing listed there is no chosen category to show.
    if (EviCategoryCount < 1)
        return;
    if (optCatExtra(2)->Value())
        FillCategoryEntriesGrid();
    else
        eviCatAnal_TGraph();
}

void frmEVI::optCatExtra_MouseUp(int index)
{
    // eviControl reads the options' values itself, so the index is not needed.
    Q_UNUSED(index);
    eviControl();
}

void frmEVI::optEVI_CAFormat_MouseUp(int index)
{
    // Clicking the format already shown does not rebuild the window.
    if (index == EviResultFormat)
        return;
    EviResultFormat = int16_t(index);
    eviUpdate();
}

void frmEVI::grdeviCatEnt_MouseDown()
{
    const int row = grdeviCatEnt->Row();
    // Rows past the list, for example the single blank row of an empty category, open nothing.
    if (row < 0 || row >= EviCategoryEntries.size())
        return;
    CurrentEntry = EviCategoryEntries[row];
    OpenModal(QStringLiteral("frmMarkUpdate"));
}

void frmEVI::lstEVITrends_MouseUp()
{
    // The list holds the plotted entries in order; "No Data" stands for none.
    const int i = lstEVITrends->ListIndex();
    // List indexes start at 0 and GraphEntries at 1, hence i + 1. When nothing is plotted, the
    // lone "No Data" line fails the check because GraphEntryCount is 0.
    if (i < 0 || i >= GraphEntryCount)
        return;
    CurrentEntry = GraphEntries[i + 1];
    OpenModal(QStringLiteral("frmMarkUpdate"));
}

} // namespace QZ07_98
