// The charts of the student evaluation window: the shown student's marks against the class
// average over the entries (trends view, with its entry list), the shares of the student's
// weight at each mode level (modal analysis view), the result in each listed category and the
// small trend of all or of one category's marks (categories view).
//
// Each chart is set property by property and drawn with PEactions(0). A trend chart without a
// single plotted entry is hidden and says so; the next drawing with data shows it again.
#include "evaluation/student/frmEVI.h"
#include "evaluation/frmEVC_parts.h"

#include "core/calc/calc_results.h"
#include "core/class_tables.h"
#include "core/level_tables.h"
#include "core/dates.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/line_break.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <algorithm>

namespace QZ07_98 {

using namespace evc;

namespace {

const QString NoDataTitle = QStringLiteral("TRENDS - NO DATA");

// The mark a chart plots for a student in an entry: the percent, a Zero! at 1 so that it shows.
double PlottedMark(int entry, int student)
{
    const float p = MarkPercents[entry * StudentStride + student];
    return p < 0 ? 1.0 : double(p);
}

QString ShortDate(int entry)
{
    FormattedDate.clear();
    FormatDateForDisplay(EntryDates[entry], 1);
    return FormattedDate;
}

// The fonts, legend and style settings the trend, modal and category charts share; the bar
// charts name the title's font.
void SetChartLettering(vb::PegoLite *g, bool fixedFonts, bool arialTitle)
{
    g->FixedFonts = fixedFonts;
    g->BitmapGradientMode = false;
    g->QuickStyle = 1;
    g->SimplePointLegend = true;
    g->SimpleLineLegend = true;
    g->LegendStyle = 1;
    g->GradientBars = 8;
    g->TextShadows = 1;
    if (arialTitle)
        g->MainTitleFont = QStringLiteral("arial");
    g->MainTitleBold = true;
    g->SubTitleBold = true;
    g->LabelBold = true;
    g->LineShadows = true;
}

// The settings the modal and category bar charts share, from the data shadows to the last font
// size. The modal chart sets its percent axis among them; the category chart sets its axis
// with its format before.
void SetStudentBarStyle(vb::PegoLite *g, int firstFontSize, int lastFontSize, bool percentAxis)
{
    g->DataShadows = 1;
    g->FontSize = firstFontSize;
    g->SubTitle.clear();
    if (percentAxis)
        g->YAxisLabel = QStringLiteral("Percent");
    g->FocalRect = false;
    g->PlottingMethod = vb::GPM_BAR;
    g->GridLineControl = vb::PEGLC_YAXIS;
    g->AllowRibbon = true;
    g->AllowZooming = 3;
    g->ZoomStyle = 1;
    g->YAxisWholeNumbers = true;
    if (percentAxis) {
        g->ManualScaleControlY = vb::PEMSC_MIN;
        g->ManualMinY = 0;
    }
    g->SubsetLineTypes(0) = 5;
    g->SubsetPointTypes(0) = 3;
    g->NoStackedData = true;
    SetChartLettering(g, false, true);
    g->FontSize = lastFontSize;
}

// The order the trend charts follow: by date (2) under the report sorts "Date +" and "Date -",
// else by entry number (0), so that a chart always runs forwards.
int16_t GraphOrder() { return StudentReportSortOrder == 2 || StudentReportSortOrder == 3 ? 2 : 0; }

// Rebuilds the window's plotted entries: the selected entries, in the chart order, in which the
// shown student has a mark or a Zero!; only those of one category unless it is 0.
void CollectPlottedEntries(frmEVI &w, int category)
{
    const int s = w.EviStudent;
    w.GraphEntries.fill(0, 1);
    w.GraphEntryCount = 0;
    w.GraphOrderColumn = GraphOrder();
    const QList<int16_t> &order = w.EviEntryOrders[w.GraphOrderColumn];
    for (int k = 1; k <= SelectedEntryCount && k < order.size(); ++k) {
        const int e = order[k];
        if (e < 1 || MarkPercents[e * StudentStride + s] == 0)
            continue;
        if (category != 0 && EntryCategoryIndex[e] != category)
            continue;
        w.GraphEntries << int16_t(e);
        ++w.GraphEntryCount;
    }
}

// The start of both trend charts: bars for up to five entries, else `many` with small points;
// then the student's plotted marks (subset 0) and the class averages (subset 1).
void StartTrendChart(vb::PegoLite *g, const frmEVI &w, int many)
{
    if (w.GraphEntryCount <= 5) {
        g->PlottingMethod = vb::GPM_BAR;
    } else {
        g->PlottingMethod = many;
        g->PointSize = 0;
    }
    g->PrepareImages = false;
    g->Subsets = 2;
    g->Points = w.GraphEntryCount;
    for (int i = 0; i < w.GraphEntryCount; ++i) {
        const int e = w.GraphEntries[i + 1];
        g->YData(1, i) = EntryClassMeanPercents[e];
        g->YData(0, i) = PlottedMark(e, w.EviStudent);
    }
}

} // namespace

QString TrendListLine(int entry, bool byDate)
{
    if (byDate)
        return ShortDate(entry) + QStringLiteral(" - ") + EntryTitles[entry];
    return (entry < 10 ? QStringLiteral("   ") : QStringLiteral(" ")) + vb::Format(entry, QStringLiteral("###")) +
           QStringLiteral(". ") + EntryTitles[entry];
}

void frmEVI::evi_Graph_Setup() { CollectPlottedEntries(*this, 0); }

void frmEVI::evi_Graph_Trends()
{
    const int s = EviStudent;
    evi_Graph_Setup();
    lstEVITrends->Clear();
    const bool byDate = GraphOrderColumn == 2;
    for (int i = 1; i <= GraphEntryCount; ++i)
        lstEVITrends->AddItem(TrendListLine(GraphEntries[i], byDate));
    if (vb::HeightOf(lstEVITrends) < 1005)
        vb::SetHeight(lstEVITrends, 1005);

    if (GraphEntryCount == 0) {
        PegoEVITrends->hide();
        lstEVITrends->AddItem(QStringLiteral("No Data"));
        vb::MsgBox(QStringLiteral("ALL entries for ") + StudentLastNames[s] + QStringLiteral(", ") +
                       StudentFirstNames[s] + LF + QStringLiteral("using ") + CategoryWordForm(0) +
                       QStringLiteral(": ") + cboEVICat->Text() + QStringLiteral(" - ") + BlockHeading +
                       QStringLiteral(": ") + cboEVITerm->Text() + LF + QStringLiteral("are labeled 'Voidel'.") +
                       LF + LF + QStringLiteral("There is no valid data to display."),
                   vb::vbExclamation | vb::vbOKOnly, NoDataTitle);
        return;
    }
    lstEVITrends->SetListIndex(lstEVITrends->ListCount() - 1);

    vb::PegoLite *g = PegoEVITrends;
    StartTrendChart(g, *this, vb::GPM_RIBBON);
    for (int i = 0; i < GraphEntryCount; ++i) {
        const int e = GraphEntries[i + 1];
        g->PointLabels(i) = byDate ? ShortDate(e) : QString::number(e);
    }
    g->DataShadows = 1;
    g->MainTitle = QStringLiteral("TRENDS - ") + BlockHeading + QStringLiteral(": ") + cboEVITerm->Text() +
                   QStringLiteral(" - ") + CategoryWordForm(2) + QStringLiteral(": ") + cboEVICat->Text();
    g->SubTitle.clear();
    g->YAxisLabel = QStringLiteral("Mark (%)");
    g->XAxisLabel.clear();
    g->FocalRect = false;
    g->AllowRibbon = true;
    g->AllowZooming = 0;
    g->ZoomStyle = 1;
    g->ManualScaleControlY = vb::PEMSC_MIN;
    g->ManualMinY = 0;
    g->GridLineControl = vb::PEGLC_YAXIS;
    g->SubsetLabels(1) = QStringLiteral("Class Average");
    g->SubsetLabels(0) = StudentFirstNames[s];
    g->SubsetColors(1) = QColor(255, 255, 0);
    g->SubsetColors(0) = QColor(198, 0, 0);
    for (int k = 0; k <= 1; ++k) {
        g->SubsetLineTypes(k) = 5;
        g->SubsetPointTypes(k) = 3;
    }
    g->NoStackedData = false;
    SetChartLettering(g, true, false);
    g->FontSize = vb::PEFS_MEDIUM;
    g->show();
    g->PEactions(0);
}

void frmEVI::evi_Graph_Mode()
{
    const int s = EviStudent;
    const bool equal = WeightingMethod == 2;
    lblMode->SetCaption(equal ? QStringLiteral("Mode") : QStringLiteral("Wt. Mode"));

    const int top = std::clamp<int>(ModeLevelCount, 0, ModeTallyTop);
    const float total = ModeTallyTotals[s];
    vb::PegoLite *g = PegoEVI_Mode;
    g->MainTitle = (equal ? QStringLiteral("MODAL ANALYSIS - EQUALLY WEIGHTED - ")
                          : QStringLiteral("MODAL ANALYSIS - WEIGHTED - ")) +
                   BlockHeading + QStringLiteral(": ") + cboEVITerm->Text() + QStringLiteral(" - ") +
                   CategoryWordForm(2) + QStringLiteral(": ") + cboEVICat->Text();
    g->PrepareImages = true;
    g->Subsets = 1;
    g->Points = top + 1;
    g->XAxisLabel = QStringLiteral("Mode Levels");
    for (int l = 0; l <= top; ++l) {
        g->PointLabels(l) =
            ModeLevelCodes[l] + QStringLiteral("  (") + QString::number(ModeLevelCutOffs[l]) + QStringLiteral(")");
        g->YData(0, l) = total > 0 ? RoundOneDecimal(ModeLevelTallies[l * StudentStride + s] * 100 / total) : 0;
    }
    g->SubsetColors(0) = QColor(255, 0, 0);
    SetStudentBarStyle(g, vb::PEFS_SMALL, vb::PEFS_MEDIUM, true);
    g->PEactions(0);
}

void frmEVI::evi_Graph_Cat()
{
    const int s = EviStudent;
    const int n = EviCategoryCount;
    const bool modeFormat = EviResultFormat == 2;
    vb::PegoLite *g = PegoEVI_Cat;
    g->PrepareImages = false;
    g->MainTitle = vb::UCase(CategoryWordForm(1)) + QStringLiteral(" - ") + BlockHeading + QStringLiteral(": ") +
                   cboEVITerm->Text();
    g->Subsets = 1;
    g->Points = n;
    if (modeFormat) {
        // Level L is drawn at height L + 1, on the grid line that carries its code.
        const int top = std::clamp<int>(ModeLevelCount, 0, LevelRowTop);
        g->YAxisLabel = QStringLiteral("Mode");
        g->ManualScaleControlY = vb::PEMSC_MINMAX;
        g->ManualMinY = 0;
        g->ManualMaxY = ModeLevelCount + 2;
        g->ShowYAxis = 5;
        for (int l = 0; l <= top; ++l) {
            g->HorzLineAnnotation(l) = l + 1;
            g->HorzLineAnnotationType(l) = 8;
            g->HorzLineAnnotationText(l) = QStringLiteral("|L") + ModeLevelCodes[l];
        }
        g->SubsetColors(0) = QColor(255, 0, 0);
        g->LeftMargin = QStringLiteral("XXX");
        g->ShowAnnotations = true;
        g->LineAnnotationTextSize = 100;
    } else {
        g->ShowYAxis = 0;
        g->ShowAnnotations = false;
        g->YAxisLabel = QStringLiteral("Percent");
        g->ManualScaleControlY = vb::PEMSC_MIN;
        g->ManualMinY = 0;
        g->SubsetColors(0) = EviResultFormat == 1 ? QColor(0, 198, 0) : QColor(0, 0, 198);
    }
    for (int i = 0; i < n; ++i) {
        const int c = EviCategoryList[i + 1];
        const int sc = c * StudentStride + s;
        double value = 0;
        if (CategoryClassMeans[sc] == 0)
            value = 0;
        else if (StudentResults[sc] < 0.01f)
            value = 0.1;
        else if (modeFormat)
            value = CategoryModeLevels[sc] + 1;
        else
            value = StudentResults[sc];
        g->PointLabels(i) = CategoryNames[c];
        g->YData(0, i) = value;
    }
    SetStudentBarStyle(g, vb::PEFS_MEDIUM, vb::PEFS_LARGE, false);
    g->PEactions(0);
    g->show();

    grdEVICatAnal->show();
    fraeviCatEnt->show();
}

void frmEVI::eviCatAnal_TGraph()
{
    const int s = EviStudent;
    const int c = EviChosenCategory;
    if (c < 1 || c > MaxCategories)
        return;
    grdeviCatEnt->hide();
    optCatExtra(1)->SetCaption(vb::DataCaption(CategoryNames[c]));
    optCatExtra(2)->SetCaption(vb::DataCaption(CategoryNames[c]));

    const QString sortText = GraphOrder() == 2 ? QStringLiteral("Sort by: Date") : QStringLiteral("Sort by: Entry");
    if (optCatExtra(0)->Value()) {
        evi_Graph_Setup();
        fraeviCatEnt->SetCaption(QStringLiteral("Trends: ALL Entries    ") + sortText);
    } else {
        CollectPlottedEntries(*this, c);
        fraeviCatEnt->SetCaption(QStringLiteral("Trends: ") + vb::DataCaption(CategoryNames[c]) + QStringLiteral(" (") +
                                 QString::number(CategoryMarkCounts[c * StudentStride + s]) +
                                 QStringLiteral(" Entries)    ") + sortText);
    }

    vb::PegoLite *g = pegoEVI_CatTrends;
    if (GraphEntryCount == 0) {
        g->hide();
        vb::MsgBox(QStringLiteral("ALL entries for ") + StudentLastNames[s] + QStringLiteral(", ") +
                       StudentFirstNames[s] + QStringLiteral(" in the ") + CategoryWordForm(0) + QStringLiteral(" [") +
                       CategoryNames[c] + QStringLiteral("] are labeled 'Voidel'.") + LF + LF +
                       QStringLiteral("There is no valid data to display."),
                   vb::vbExclamation | vb::vbOKOnly, NoDataTitle);
        return;
    }

    StartTrendChart(g, *this, vb::GPM_LINE);
    g->MainTitle.clear();
    g->SubTitle.clear();
    g->YAxisLabel.clear();
    g->GridLineControl = vb::PEGLC_YAXIS;
    g->ManualScaleControlY = vb::PEMSC_MIN;
    g->ManualMinY = 0;
    g->AllowRibbon = false;
    g->AllowZooming = 0;
    g->SubsetLabels(0) = StudentFirstNames[s];
    g->SubsetLabels(1) = QStringLiteral("Class Average");
    g->FontSizeLegendCntl = 1.5;
    g->SubsetColors(0) = QColor(198, 0, 0);
    g->SubsetColors(1) = QColor(225, 225, 0);
    g->ShowXAxis = 3;
    g->SimplePointLegend = true;
    g->SimpleLineLegend = true;
    g->RightEdgeSpacing = 3;
    g->FontSize = vb::PEFS_LARGE;
    g->SubsetLineTypes(0) = 9;
    g->SubsetLineTypes(1) = 9;
    g->QuickStyle = 1;
    g->PEactions(0);
    g->show();
}

} // namespace QZ07_98
