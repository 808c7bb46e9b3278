// The shown student's results beside the comment editor: in the single-set modes the counts, the
// overall result and the category results of the loaded mark set for the chosen term; in the
// combined modes the combined result, the result in each mark set and the categories of one of
// them. Also the choice of result format and of term, and the presses on the result grids.
#include "comments/frmERC.h"

#include "core/calc/across_sets.h"
#include "core/calc/calc_results.h"
#include "core/calc/calculation.h"
#include "core/class_tables.h"
#include "core/level_tables.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "ui/attendance_details_panel.h"
#include "platform/application.h"
#include "platform/help.h"
#include "platform/runtime.h"

#include <QAction>
#include <algorithm>

namespace QZ07_98 {

namespace {

// The place the right-hand panels share.
constexpr int PanelLeft = 8640, PanelTop = 420, PanelWidth = 3135, PanelHeight = 3675;

// The term value that selects every term; ListTermCategories compares SelectedTerm with it before
// any trimming or upper-casing, so only this exact text selects all terms.
const QString AllTerms = QStringLiteral("[ALL]");

// Creates a panel at the place the right-hand panels share and leaves it hidden, so a caller
// decides which panel is shown there.
vb::Panel3D *RightPanel(QWidget *parent, const QString &name)
{
    auto *p = new vb::Panel3D(parent, name);
    vb::Move(p, PanelLeft, PanelTop, PanelWidth, PanelHeight);
    p->SetAlignment(0);
    p->hide();
    return p;
}

// Modes 0, 1, 2 and 5 show one loaded mark set; any other mode is treated as combined, and then
// ShowStudentSummary leaves the panel caption and the student name label unchanged.
bool SingleSetMode() { return CommentScreenMode < 3 || CommentScreenMode == 5; }

// Keeps a mode level inside 0..LevelRowTop before it indexes ModeLevelCodes or reaches
// ModeLevelValue; for example -1 becomes 0.
int Level(int level) { return std::clamp(level, 0, LevelRowTop); }

// The cell of a press on a grid, in twips; false below the last row or on an empty grid.
bool PressedRow(vb::MSGrid *grid, float X, float Y, int *row)
{
    // CellAt also reports the column, which no caller needs; the press arrives in twips and vb::Px
    // turns it into pixels, and the row test rejects presses below the last row.
    int col = 0;
    return grid->Rows() > 0 && grid->CellAt(QPoint(vb::Px(X), vb::Px(Y)), row, &col) && *row >= 0 &&
           *row < grid->Rows();
}

// A result grid of three columns without fixed rows or columns.
void ShapeResultGrid(vb::MSGrid *grid, int rows, const int (&widths)[3])
{
    // The row count may be zero, which leaves an empty grid that SizeResultGrid then gives a
    // height of zero.
    grid->SetFixedRows(0);
    grid->SetFixedCols(0);
    grid->SetCols(3);
    grid->SetRows(rows);
    for (int c = 0; c < 3; ++c)
        grid->SetColWidth(c, widths[c]);
}

// The set descriptions sit in a block of AcrossSetsSetInfo that starts at 2 * MarkSetStride, and
// value() gives an empty text for an index outside the table.
QString SetDescription(int set) { return AcrossSetsSetInfo.value(2 * MarkSetStride + set); }

} // namespace

// --- Building --------------------------------------------------------------------------------

void frmERC::BuildResultPanels(QWidget *client)
{
    // The single-set panel holds the term label, the category grid and the counts beside it.
    p3dCommAnal = RightPanel(client, QStringLiteral("p3dCommAnal"));
    lblBlockName = vb::NewLabel(p3dCommAnal, QStringLiteral("lblBlockName"), QString(), 120, 300, 900, 255);
    lblBlock = vb::NewLabel(p3dCommAnal, QStringLiteral("lblBlock"), QString(), 1020, 300, 1300, 255);
    vb::SetFontBold(lblBlock, true);
    vb::SetMousePointer(lblBlock, vb::vbArrow);
    // A click on the bold term name opens the term choice.
    connect(vb::On(lblBlock), &vb::ControlEvents::Click, this, vb::Guarded([this] { lblBlock_Click(); }));
    grdCommCat = new vb::MSGrid(p3dCommAnal, QStringLiteral("grdCommCat"));
    vb::Move(grdCommCat, 120, 600, 2235, 255);
    connect(grdCommCat, &vb::MSGrid::MouseDown, this,
            [this](int, int, float X, float Y) { vb::RunHandler([&] { grdCommCat_MouseDown(X, Y); }); });
    // The counts and the overall result in a column beside the category grid.
    lblVoidel1 = vb::NewLabel(p3dCommAnal, QStringLiteral("lblVoidel1"), QStringLiteral("Vdl"), 2400, 600, 330, 255);
    lblVoidel = vb::NewLabel(p3dCommAnal, QStringLiteral("lblVoidel"), QString(), 2730, 600, 300, 255);
    lblZero1 = vb::NewLabel(p3dCommAnal, QStringLiteral("lblZero1"), QString(), 2400, 855, 330, 255);
    lblZero = vb::NewLabel(p3dCommAnal, QStringLiteral("lblZero"), QString(), 2730, 855, 300, 255);
    lblAvg = vb::NewLabel(p3dCommAnal, QStringLiteral("lblAvg"), QString(), 2370, 1140, 690, 255);
    vb::SetFontBold(lblAvg, true);
    for (vb::Label *l : {lblVoidel, lblZero})
        vb::SetFontBold(l, true);

    // The combined panel holds the set count, the overall result, one row per included set, and
    // below them the categories of the set chosen in that grid.
    p3dEVAAnal = RightPanel(client, QStringLiteral("p3dEVAAnal"));
    lblSetCount = vb::NewLabel(p3dEVAAnal, QStringLiteral("lblSetCount"), QString(), 120, 300, 900, 255);
    lblCombMode = vb::NewLabel(p3dEVAAnal, QStringLiteral("lblCombMode"), QStringLiteral("Mode"), 1380, 300, 600, 255);
    lblEVAOvrVal = vb::NewLabel(p3dEVAAnal, QStringLiteral("lblEVAOvrVal"), QString(), 2040, 300, 975, 255);
    lblEVAOvrVal->SetAlignment(1);
    vb::SetFontBold(lblEVAOvrVal, true);
    grdSetMarks = new vb::MSGrid(p3dEVAAnal, QStringLiteral("grdSetMarks"));
    vb::Move(grdSetMarks, 120, 600, 2895, 1200);
    connect(grdSetMarks, &vb::MSGrid::MouseDown, this,
            [this](int, int, float X, float Y) { vb::RunHandler([&] { grdSetMarks_MouseDown(X, Y); }); });
    lblEVASetName = vb::NewLabel(p3dEVAAnal, QStringLiteral("lblEVASetName"), QString(), 120, 1980, 2100, 255);
    vb::SetFontBold(lblEVASetName, true);
    lblCatCount = vb::NewLabel(p3dEVAAnal, QStringLiteral("lblCatCount"), QString(), 2280, 1980, 735, 255);
    lblCatCount->SetAlignment(1);
    grdEVASetCats = new vb::MSGrid(p3dEVAAnal, QStringLiteral("grdEVASetCats"));
    vb::Move(grdEVASetCats, 120, 2280, 2895, 1275);

    // The term list with Okay and Cancel; Cancel hands the place back to the single-set panel.
    p3dBlock = RightPanel(client, QStringLiteral("p3dBlock"));
    lstBlock = new vb::ListBox(p3dBlock, QStringLiteral("lstBlock"));
    vb::Move(lstBlock, 120, 300, 2895, 2715);
    cmdBlockOkay = vb::NewButton(p3dBlock, QStringLiteral("cmdBlockOkay"), QStringLiteral("Okay"), 120, 3120, 1380, 375);
    cmdBlockCancel =
        vb::NewButton(p3dBlock, QStringLiteral("cmdBlockCancel"), QStringLiteral("Cancel"), 1635, 3120, 1380, 375);
    connect(lstBlock, &vb::ListBox::DblClick, this, vb::Guarded([this] { lstBlock_DblClick(); }));
    connect(cmdBlockOkay, &vb::CommandButton::Click, this, vb::Guarded([this] { cmdBlockOkay_Click(); }));
    connect(cmdBlockCancel, &vb::CommandButton::Click, this, vb::Guarded([this] { cmdBlockCancel_Click(); }));

    // The casts give the initializer list one element type; the three panels otherwise have
    // different pointer types.
    for (QWidget *p : {static_cast<QWidget *>(p3dCommAnal), static_cast<QWidget *>(p3dEVAAnal),
                       static_cast<QWidget *>(p3dBlock)})
        vb::SetHelpPlace(p, QStringLiteral("evaluation.html"), QStringLiteral("comment-results"));

    // With highlighting off a pressed row is not left marked, because the presses only choose what
    // the other views show.
    for (vb::MSGrid *g : {grdCommCat, grdSetMarks, grdEVASetCats})
        g->SetHighLight(false);
    BuildAttendanceAndTrend(client);
}

void frmERC::ConnectResultMenus()
{
    // Looks up each menu action by name and connects it through the same guard as the controls.
    auto on = [this](const QString &name, auto handler) {
        connect(Menu(name), &QAction::triggered, this, vb::Guarded(handler));
    };
    // The three format items 0..2 set ResultFormat: 0 shows the percentage, 1 the level code and 2
    // the mode.
    for (int i = 0; i <= 2; ++i)
        on(QStringLiteral("mnuERC_CA_Format(%1)").arg(i), [this, i] { mnuERC_CA_Format_Click(i); });
    on(QStringLiteral("mnuModeAsPercent"), [this] { mnuModeAsPercent_Click(); });
    // Fourteen term items; the text of the chosen one becomes SelectedTerm.
    for (int i = 0; i <= 13; ++i)
        on(QStringLiteral("mnuBlk(%1)").arg(i), [this, i] { mnuBlk_Click(i); });
    on(QStringLiteral("mnuBlkALL"), [this] { mnuBlkALL_Click(); });
    on(QStringLiteral("mnuHContent"), [this] { mnuHContent_Click(); });
    on(QStringLiteral("mnuHSearch"), [this] { mnuHSearch_Click(); });
    on(QStringLiteral("mnuHSpecial"), [this] { mnuHSpecial_Click(); });
}

void frmERC::SizeResultGrid(vb::MSGrid *grid, int highest)
{
    // Shows at most `highest` rows and scrolls the rest; for example 8 rows with highest 5, a row
    // height of 240 twips, 15 twips per pixel and a 1-pixel frame give 5 * 255 + 30 = 1305 twips
    // and a vertical scroll bar.
    const int rows = grid->Rows();
    const int shown = std::min(rows, highest);
    // Each row with its grid line, and the grid's own frame.
    const int frame = 2 * grid->frameWidth() * vb::TwipsPerPixel;
    vb::SetHeight(grid, shown > 0 ? shown * (grid->RowHeight(0) + vb::TwipsPerPixel) + frame : 0);
    grid->SetScrollBars(rows > highest ? vb::flexScrollVertical : vb::flexScrollNone);
    // A grid shown narrower or lower before may have scrolled; its rows start at the top.
    if (rows > 0)
        grid->SetTopRow(0);
    if (grid->Cols() > 0)
        grid->SetLeftCol(0);
}

// --- The result text -----------------------------------------------------------------------------

QString frmERC::ResultText(bool hasResult, float value, int level, const QString &empty, bool overall) const
{
    // The checks run in order: no result gives the caller's empty text, a value below 0.01 gives
    // the zero mark text, and only then does the format apply; the percent sign is added only for
    // an overall result.
    if (!hasResult)
        return empty;
    if (value < 0.01f)
        return ZeroMarkText.trimmed();
    const QString percent = overall ? QStringLiteral("%") : QString();
    switch (ResultFormat) {
    case 1:
        // PercentToLevel leaves its answer in LevelCodeResult, so it must run before that value is
        // read; the level argument is not used in this format.
        PercentToLevel(value);
        return LevelCodeResult;
    case 2:
        // With the mode-as-percent option off the mode shows as its level code; with it on,
        // ModeLevelValue puts the mode's percentage in ModePercent.
        if (ShowModeAsPercent != 1)
            return ModeLevelCodes[Level(level)];
        ModeLevelValue(Level(level), 1);
        return vb::Format(ModePercent, QStringLiteral("##0.0")) + percent;
    default:
        // Format 0 and any unknown format show the value with one decimal, for example 73.46 as
        // 73.5.
        return vb::Format(value, QStringLiteral("##0.0")) + percent;
    }
}

QString frmERC::ResultPrefix() const
{
    // The text placed before the result in the student name caption; the percentage format has
    // none.
    switch (ResultFormat) {
    case 1:
        return ReportLevelCaption + QStringLiteral(": ");
    case 2:
        return QStringLiteral("Mode: ");
    default:
        return QString();
    }
}

// --- The loaded mark set -------------------------------------------------------------------------

void frmERC::ListTermCategories()
{
    // Index 0 holds a placeholder so the listed categories are numbered from 1 like CategoryNames,
    // and the count is the size less one.
    ListedCategories = {0};
    const bool all = SelectedTerm == AllTerms;
    const QString term = SelectedTerm.trimmed().toUpper();
    for (int i = 1; i <= CategoryCount; ++i) {
        // Under weighting method 1 a category with zero weight is never listed.
        if (WeightingMethod == 1 && CategoryWeights[i] == 0)
            continue;
        const QString name = CategoryNames[i].toUpper();
        // A category is listed when at least one entry with a positive weight belongs to it, names
        // compared without case, and falls in the chosen term; the break adds it only once.
        for (int e = 1; e <= EntryCount; ++e) {
            if (EntryWeights[e] > 0 && EntryCategories[e].toUpper() == name &&
                (all || EntryTerms[e].trimmed().toUpper() == term)) {
                ListedCategories.append(int16_t(i));
                break;
            }
        }
    }
    ListedCategoryCount = int16_t(ListedCategories.size() - 1);
    // The graph's category goes back to the first listed one, or to 0 when none is listed.
    TrendCategory = ListedCategoryCount > 0 ? ListedCategories[1] : int16_t(0);
}

void frmERC::FillCategoryResultsGrid()
{
    // One row per listed category: the name, the student's result in that category and an empty
    // third column; the grid is shaped before it is sized because sizing reads the row count.
    vb::MSGrid *g = grdCommCat;
    ShapeResultGrid(g, ListedCategoryCount, CategoryGridWidths);
    SizeResultGrid(g, CategoryGridRows);
    g->SetColAlignment(0, vb::gridAlignLeft);
    g->SetColAlignment(1, vb::gridAlignCenter);
    g->SetColAlignment(2, vb::gridAlignCenter);
    const int s = ShownStudent;
    for (int r = 0; r < ListedCategoryCount; ++r) {
        // Category results are stored by category blocks of StudentStride; for example category 3
        // and student 7 with a stride of 50 read index 157.
        const int at = ListedCategories[r + 1] * StudentStride + s;
        g->SetTextAt(r, 0, CategoryNames[ListedCategories[r + 1]]);
        // A category whose class mean is zero shows "----" in place of a result.
        g->SetTextAt(r, 1, ResultText(CategoryClassMeans[at] != 0, StudentResults[at], CategoryModeLevels[at],
                                      QStringLiteral("----"), false));
        g->SetTextAt(r, 2, QString());
    }
    // The category option names the category the graph follows: the first listed one until a
    // row of the grid is pressed.
    optCommTrend(1)->SetCaption(vb::DataCaption(CategoryNames[std::clamp<int>(TrendCategory, 0, MaxCategories)]));
    optCommTrend(0)->show();
    optCommTrend(1)->show();
    g->show();
}

void frmERC::ShowStudentSummary()
{
    // A student number below 1 means no student is shown, and nothing is changed.
    const int s = ShownStudent;
    if (s < 1)
        return;
    int voidels = 0, zeros = 0;
    // Over the selected entries a mark percent of 0 counts as a voidel and a negative one as a
    // zero mark; EntryValid maps the i-th selected entry to its block in MarkPercents.
    for (int i = 1; i <= SelectedEntryCount; ++i) {
        const float p = MarkPercents[EntryValid[i] * StudentStride + s];
        if (p == 0)
            ++voidels;
        else if (p < 0)
            ++zeros;
    }
    // Index s alone is the overall result; a zero class mean there means the student has no
    // result, and the counts read "All" voidels.
    if (CategoryClassMeans[s] != 0) {
        lblVoidel->SetCaption(QString::number(voidels));
        lblZero->SetCaption(QString::number(zeros));
        lblAvg->SetCaption(ResultText(true, StudentResults[s], StudentModeLevels[s], QString(), true));
    } else {
        lblVoidel->SetCaption(QStringLiteral("All"));
        lblZero->SetCaption(QStringLiteral("0"));
        lblAvg->SetCaption(QStringLiteral("Voidl"));
    }
    if (SingleSetMode()) {
        // In the mode format the method caption is taken for method 2 whatever the chosen method;
        // CalcMethodName leaves the caption in CalcMethodShortCaption for the next line.
        CalcMethodName(ResultFormat == 2 ? int16_t(2) : CalcMethod, WeightingMethod);
        p3dCommAnal->SetCaption(u' ' + MarkSetTable[CurrentMarkSet] + QStringLiteral("  -  ") + CalcMethodShortCaption);
        lblKName->SetCaption(ShownStudentName + QStringLiteral(" (") + ResultPrefix() + lblAvg->Caption() + u')');
    }
    // Lets the new captions paint before the caller goes on.
    vb::DoEvents();
}

// --- The combined mark sets ----------------------------------------------------------------------

void frmERC::FillCombinedSetResults()
{
    // The overall result is read at index s and its mode level from AcrossSetsModeLevel, while the
    // per-set values use AcrossSetsModeLevels by set block.
    const int s = ShownStudent;
    const QString overall = ResultText(AcrossSetsClassMeans.value(s) != 0, AcrossSetsResults.value(s),
                                       AcrossSetsModeLevel[s], QStringLiteral("Voidl"), true);
    lblEVAOvrVal->SetCaption(overall);
    lblKName->SetCaption(ShownStudentName + QStringLiteral("  (") + ResultPrefix() + overall + u')');
    // For example 1 gives "1 Set" and 3 gives "3 Sets".
    lblSetCount->SetCaption(QString::number(AcrossSetsCount) + QStringLiteral(" Set") +
                            (AcrossSetsCount > 1 ? QStringLiteral("s") : QString()));
    // The mode label appears only in the mode format.
    lblCombMode->setVisible(ResultFormat == 2);
    SizeResultGrid(grdSetMarks, 5);
    // The grid is not reshaped here, so the loop stops at the grid's own row count; a set beyond
    // the last row is not shown.
    for (int k = 1; k <= AcrossSetsCount && k - 1 < grdSetMarks->Rows(); ++k) {
        const int set = AcrossSetsIncluded[k];
        const int at = set * StudentStride + s;
        grdSetMarks->SetTextAt(k - 1, 0, SetDescription(set));
        grdSetMarks->SetTextAt(k - 1, 1, ResultText(AcrossSetsClassMeans.value(at) != 0, AcrossSetsResults.value(at),
                                                     AcrossSetsModeLevels[at], QStringLiteral("-----"), false));
    }
}

void frmERC::FillCombinedSetCategories()
{
    // The grid is hidden first, so with no valid set it stays hidden under "No Data".
    grdEVASetCats->hide();
    const int set = ShownCombinedSet;
    // Set numbers run from 1 to MarkSetStride - 1, the range the set-block indexes below can take.
    if (set < 1 || set >= MarkSetStride) {
        lblEVASetName->SetCaption(QStringLiteral("No Data"));
        lblCatCount->SetCaption(QString());
        return;
    }
    lblEVASetName->SetCaption(SetDescription(set));
    const int slotCount = std::clamp<int>(AcrossSetsLastSlot[set], 0, MaxCategories);
    // A clamped count of 0 also reads "1 Cat", with an empty grid.
    lblCatCount->SetCaption(slotCount < 2 ? QStringLiteral("1 Cat")
                                          : QString::number(slotCount) + QStringLiteral(" Cats"));
    vb::MSGrid *g = grdEVASetCats;
    ShapeResultGrid(g, slotCount, SetCategoryGridWidths);
    SizeResultGrid(g, SetCategoryGridRows);
    g->SetColAlignment(1, vb::gridAlignCenter);
    g->SetColAlignment(2, vb::gridAlignCenter);
    const int s = ShownStudent;
    for (int h = 1; h <= slotCount; ++h) {
        // Category results sit in slot blocks of AcrossSlotStride, then set blocks of
        // StudentStride, then the student, while the names use slot blocks of MarkSetStride.
        const int at = h * AcrossSlotStride + set * StudentStride + s;
        g->SetTextAt(h - 1, 0, AcrossSetsCategoryNames[h * MarkSetStride + set]);
        g->SetTextAt(h - 1, 1, ResultText(AcrossSetsCategoryClassMeans[at] != 0, AcrossSetsCategoryResults[at],
                                          AcrossSetsCategoryModeLevels[at], QStringLiteral("-----"), false));
    }
    g->show();
}

// --- Format and term -----------------------------------------------------------------------------

void frmERC::mnuERC_CA_Format_Click(int index)
{
    // The format is stored before the view is prepared and refreshed, so both see the new format.
    ResultFormat = int16_t(index);
    PrepareStudentView();
    RefreshStudentView();
}

void frmERC::mnuModeAsPercent_Click()
{
    QAction *item = Menu(QStringLiteral("mnuModeAsPercent"));
    if (ShowModeAsPercent == 1) {
        ShowModeAsPercent = 0;
        item->setChecked(false);
    } else {
        Menu(QStringLiteral("mnuERC_CA_Format(2)"))->setChecked(true);
        ResultFormat = 2;
        ShowModeAsPercent = 1;
        item->setChecked(true);
    }
    PrepareStudentView();
    RefreshStudentView();
}

void frmERC::mnuBlk_Click(int index)
{
    // The term is the chosen menu item's text, taken as it stands.
    SelectedTerm = Menu(QStringLiteral("mnuBlk(%1)").arg(index))->text();
    RecalcAndShowSummary();
}

void frmERC::mnuBlkALL_Click()
{
    SelectedTerm = AllTerms;
    RecalcAndShowSummary();
}

void frmERC::ChooseListedTerm()
{
    const int i = lstBlock->ListIndex();
    // With no row chosen the term is empty, which matches only entries whose term trims to empty.
    SelectedTerm = i >= 0 ? lstBlock->List(i) : QString();
    RecalcAndShowSummary();
}

void frmERC::cmdBlockCancel_Click()
{
    // Cancel goes back to the results without changing the term.
    p3dBlock->hide();
    p3dCommAnal->show();
}

// --- Presses on the grids ------------------------------------------------------------------------

void frmERC::grdCommCat_MouseDown(float X, float Y)
{
    int row = 0;
    // Rows are counted from 0 and listed categories from 1, so row r stands for ListedCategories[r
    // + 1].
    if (!PressedRow(grdCommCat, X, Y, &row) || row + 1 > ListedCategoryCount)
        return;
    // The pressed category becomes the graph's category, its option is selected and the trend
    // graph is drawn again.
    TrendCategory = ListedCategories[row + 1];
    optCommTrend(1)->SetCaption(vb::DataCaption(CategoryNames[TrendCategory]));
    optCommTrend(1)->SetValue(true);
    erc_Graph_Trends();
}

void frmERC::grdSetMarks_MouseDown(float X, float Y)
{
    int row = 0;
    if (!PressedRow(grdSetMarks, X, Y, &row) || row + 1 > AcrossSetsCount)
        return;
    // Row k - 1 shows the k-th included set, so the press chooses AcrossSetsIncluded[row + 1] and
    // shows its categories.
    ShownCombinedSet = AcrossSetsIncluded[row + 1];
    FillCombinedSetCategories();
}

// --- Help ----------------------------------------------------------------------------------------

void frmERC::mnuHContent_Click() { vb::OpenManualAt(QStringLiteral("evaluation.html"), QStringLiteral("comment-results")); }

// The manual has no search of its own: the keyword search opens the same section.
void frmERC::mnuHSearch_Click() { mnuHContent_Click(); }

} // namespace QZ07_98
