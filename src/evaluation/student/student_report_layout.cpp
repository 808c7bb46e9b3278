// The page geometry of the student reports and the column layout of their entries table and
// category analysis.
#include "evaluation/student/student_report_layout.h"

#include "core/calc/calc_results.h"
#include "core/level_tables.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "ui/print_drawing.h"
#include "platform/printer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace QZ07_98 {

using print_drawing::Whole;
using print_drawing::Width;

namespace {

// Compared with SelectedCategory and SelectedTerm: the share column is headed "Selected" unless
// both are this value.
const QString kAll = QStringLiteral("[ALL]");

// How a column's values sit under it.
enum class ValueKind { Text, Number, Code };

// Describes one column before placement: its two heading lines, the sample whose printed width
// stands for the column, and how its values align.
struct ColumnSpec {
    ColumnSpec(QString h1, QString h2, QString s, ValueKind k = ValueKind::Text, QString v = QString())
        : heading1(std::move(h1)), heading2(std::move(h2)), sample(std::move(s)), kind(k), valueSample(std::move(v))
    {
    }
    QString heading1;
    QString heading2;
    QString sample;
    ValueKind kind;
    QString valueSample; // numbers: the width of a typical value
};

// The first n characters of a run of eights, n the digits of a whole number (at least one).
QString Eights(double wholeNumber)
{
    // Negative input counts as 0 and fractions are cut: 12.7 gives "12", which gives "88", and 0
    // gives "8".
    const QString digits = QString::number(qint64(std::max(0.0, wholeNumber)));
    return QString(digits.size(), u'8');
}

// Fills the next slot from 1. A thirteenth column is dropped silently. Widths are measured in the
// printer font in force, bold 10 point as set by LayoutDetailedColumns.
void Append(ReportColumnTable &table, const ColumnSpec &c)
{
    if (table.Count >= ReportColumnTable::MaxColumns)
        return;
    const int i = ++table.Count;
    table.Heading1[i] = c.heading1;
    table.Heading2[i] = c.heading2;
    table.Sample[i] = c.sample;
    double offset = 0;
    // Number offset: the right edge of a value-sample-wide value centred under the column. A
    // 600-wide sample with a 400-wide value gives 300 + 200 = 500. Code offset: the left edge of
    // an "M"-wide letter centred; text keeps 0.
    if (c.kind == ValueKind::Number)
        offset = std::nearbyint(Width(c.valueSample) / 2 + Width(c.sample) / 2);
    else if (c.kind == ValueKind::Code)
        offset = std::nearbyint(Width(c.sample) / 2 - Width(QStringLiteral("M")) / 2);
    // The offset is kept in ValueX until the columns are spaced.
    table.ValueX[i] = int16_t(offset);
}

// Spreads the columns from TableLeft across the usable width, gaps at most `widest`. Returns
// the even gap (0 for fewer than two columns). With a refusal limit, a gap below it leaves the
// columns after the first unplaced.
int16_t Space(ReportColumnTable &table, const StudentReportLayout &layout, int widest, int refuseBelow,
              bool &refused)
{
    refused = false;
    int16_t gapKept = 0;
    table.ColumnX[1] = layout.TableLeft;
    if (table.Count > 1) {
        QString all;
        for (int i = 1; i <= table.Count; ++i)
            all += table.Sample[i];
        // Example: usable width 7000, samples 4000 wide, 5 columns gives (7000 - 4000) / 4 = 750.
        // Detail columns are then placed 600 apart, but 750 is returned.
        int gap = int(std::floor((layout.UsableWidth - Width(all)) / (table.Count - 1)));
        gapKept = int16_t(gap);
        // When refused, columns 2 onward keep the ColumnX they had, which is 0 after
        // LayoutDetailedColumns resets the tables.
        if (gap < refuseBelow) {
            refused = true;
        } else {
            gap = std::min(gap, widest);
            for (int i = 2; i <= table.Count; ++i)
                table.ColumnX[i] = Whole(Width(table.Sample[i - 1]) + table.ColumnX[i - 1] + gap);
        }
    }
    // Turns each stored offset into a page position, for placed and unplaced columns alike.
    for (int i = 1; i <= table.Count; ++i)
        table.ValueX[i] = int16_t(table.ColumnX[i] + table.ValueX[i]);
    return gapKept;
}

} // namespace

double RightEdge(const StudentReportLayout &layout)
{
    // Page width minus 432 (504 - 72), where the report's frames and rules end.
    return vb::Printer().Width() - (layout.GapWide - layout.GapNarrow);
}

double InNameColumn(const StudentReportLayout &layout, const QString &text)
{
    // Half the spare width, rounded down; text wider than 3240 starts left of the margin.
    return layout.LeftMargin + std::floor((layout.NameColumnWidth - Width(text)) / 2);
}

void eviHC_PageSetup(StudentReportLayout &layout)
{
    // Slots 0..20, all zero.
    PrintColumns = QList<int32_t>(21, 0);
    vb::PrinterDevice &p = vb::Printer();
    p.FontName = PrinterFontName;
    p.FontSize = 10;
    p.FontBold = false;
    p.ResetScale();

    layout.LeftMarginInches = 0.25;
    layout.LeftMargin = 360;
    layout.NameColumnInches = 2.25;
    layout.NameColumnWidth = 3240;
    layout.GapAfterName = 144;
    layout.GapWide = 504;
    layout.GapNarrow = 72;
    layout.GapEnd = 144;
    layout.TopMargin = 360;
    layout.TableFontSize = 10;
    // Page width minus 4464 (360 + 3240 + 504 + 72 + 144 + 144).
    layout.UsableWidth = int16_t(p.Width() - (layout.LeftMargin + layout.NameColumnWidth + layout.GapWide +
                                              layout.GapNarrow + layout.GapEnd + layout.GapAfterName));
    // 360 + 3240 + 144 = 3744.
    layout.TableLeft = int16_t(layout.LeftMargin + layout.NameColumnWidth + layout.GapAfterName);
}

void LayoutDetailedColumns(StudentReportLayout &layout, const DetailColumnFlags &flags,
                           const ReportColumnChoices &choices)
{
    // Both tables are emptied so no column from an earlier layout survives. The font is set to 10
    // point bold because Append and Space measure in it.
    layout.DetailColumns = ReportColumnTable();
    layout.AnalysisColumns = ReportColumnTable();
    vb::Printer().FontBold = true;
    vb::Printer().FontSize = 10;

    ReportColumnTable &detail = layout.DetailColumns;
    ReportColumnTable &analysis = layout.AnalysisColumns;
    const QString &numberFormat = choices.numberFormat;
    // Row of WeightingNames: 1 when CategoryWord is 1, otherwise 0.
    const int word = CategoryWord == 1 ? 1 : 0;
    // The share, student and class columns of the analysis go with the percent columns.
    const bool analysisResults = choices.headMarkPercent != 0 || choices.modalInCategories != 1;

    // The largest entry count and rounded weight total over the listed categories size those
    // number columns; indices outside 0..CategoryRows - 1 are skipped. A largest count of 14 gives
    // the sample "88".
    int largestCount = 0;
    double largestWeight = 0;
    for (int16_t k : choices.categories) {
        if (k < 0 || k >= CategoryRows)
            continue;
        largestCount = std::max<int>(largestCount, CategoryEntryCounts[k]);
        largestWeight = std::max<double>(largestWeight, std::nearbyint(CategoryWeightTotals[k]));
    }
    // Number of Entries is always the analysis's first column.
    Append(analysis, {QStringLiteral("Number of"), QStringLiteral("Entries"), QStringLiteral("Number of"),
                      ValueKind::Number, Eights(largestCount)});

    if (flags.date == 1)
        Append(detail, {QString(), QStringLiteral("Date"), QStringLiteral("888 88")});
    if (flags.term == 1)
        Append(detail, {QString(), BlockHeading, BlockHeading});
    if (flags.category == 1)
        Append(detail, {QString(), WeightingNames[word][0], WeightingNames[word][0]});
    // Raw weights appear only under WeightingMethod 0. EntryValid maps selected positions
    // 1..SelectedEntryCount to entry rows, and rows out of range are skipped.
    if (flags.rawWeight == 1 && WeightingMethod == 0) {
        double largestEntry = 0;
        for (int k = 1; k <= SelectedEntryCount && k <= MaxEntries; ++k) {
            const int e = EntryValid[k];
            if (e >= 0 && e < EntryRows)
                largestEntry = std::max<double>(largestEntry, std::trunc(EntryWeights[e]));
        }
        Append(detail, {QString(), QStringLiteral("Wt."), QStringLiteral("Wt."), ValueKind::Number, Eights(largestEntry)});
        const QString heading = WeightingNames[word][2] + QStringLiteral(". Weight");
        Append(analysis, {heading, QStringLiteral("(Total: ") + QString::number(TotalEntryWeight) + u')', heading,
                          ValueKind::Number, Eights(largestWeight)});
    }
    if (flags.weightPercent == 1) {
        // For CalcMethod 3 or 4 the heading is "Weight" on the second line alone; otherwise it
        // reads "Weight" over "Factor".
        const bool blended = CalcMethod == 3 || CalcMethod == 4;
        Append(detail, {blended ? QString() : QStringLiteral("Weight"),
                        blended ? QStringLiteral("Weight") : QStringLiteral("Factor"), QStringLiteral("Weight"),
                        ValueKind::Number, QStringLiteral("88.8")});
        if (choices.showWeightFactor == 1) {
            const QString of = QStringLiteral("% of");
            const QString share =
                SelectedCategory != kAll || SelectedTerm != kAll ? QStringLiteral("Selected") : CurrentSetShortCode;
            // The sample is the longer heading text, so the column is as wide as "% of" or the
            // share word, whichever is longer.
            Append(analysis, {of, share, share.size() > of.size() ? share : of, ValueKind::Number,
                              QStringLiteral("88.8")});
        }
    }
    if (flags.actualMark == 1)
        Append(detail, {QStringLiteral("Actual"), QStringLiteral("Mark"), QStringLiteral("Actual"), ValueKind::Number,
                        QStringLiteral("88/88")});
    if (flags.markPercent == 1) {
        Append(detail, {QString(), QStringLiteral("Mark %"), QStringLiteral("Mark %"), ValueKind::Number, numberFormat});
        if (analysisResults) {
            // A CalcMethod outside 0, 1, 3 and 4 leaves the student column's second heading empty.
            QString student;
            if (CalcMethod == 0)
                student = QStringLiteral("Average %");
            else if (CalcMethod == 1 || CalcMethod == 4)
                student = QStringLiteral("Median %");
            else if (CalcMethod == 3)
                student = QStringLiteral("Mode %");
            Append(analysis, {QStringLiteral("Student"), student, QStringLiteral("Student"), ValueKind::Number,
                              numberFormat});
        }
    }
    if (flags.compare == 1) {
        const QString classWord = CalcMethod == 1 ? QStringLiteral("Median") : QStringLiteral("Average");
        const QString avg = QStringLiteral("Avg. %");
        Append(detail, {QStringLiteral("Class"), avg, avg, ValueKind::Number, numberFormat});
        if (analysisResults)
            Append(analysis, {QStringLiteral("Class"), classWord, classWord, ValueKind::Number, numberFormat});
        Append(detail, {QStringLiteral("± Class"), avg, avg, ValueKind::Number, numberFormat});
        if (analysisResults)
            Append(analysis, {QStringLiteral("± Class"), classWord, classWord, ValueKind::Number, numberFormat});
    }
    if (flags.grade == 1) {
        Append(detail, {QString(), ReportLevelCaption, ReportLevelCaption, ValueKind::Code});
        Append(analysis, {QString(), ReportLevelCaption, ReportLevelCaption, ValueKind::Code});
    }
    if (flags.modeLevel == 1)
        Append(detail, {QStringLiteral("Mode"), QStringLiteral("Level"), QStringLiteral("Level"), ValueKind::Code});
    if (flags.remarks == 1)
        Append(detail, {QString(), QStringLiteral("Remarks"), QString(12, u'N')});
    if (choices.modalInCategories == 1) {
        const QString mode = QStringLiteral("Mode") + (choices.modeAsPercent ? QStringLiteral(" (%)") : QString());
        Append(analysis, {QString(), mode, mode, ValueKind::Code});
    }

    bool refused = false;
    // Detail columns sit at most 600 apart, and fewer than 100 twips between them refuses the
    // layout; ReplyCode reports that.
    Space(detail, layout, 600, 100, refused);
    ReplyCode = refused ? 1 : 0;
    bool never = false;
    // The analysis is never refused, at most 770 apart. ColumnGap receives the even gap before
    // that cap, so it can exceed 770.
    layout.ColumnGap = Space(analysis, layout, 770, INT32_MIN, never);
    // Columns whose second heading is the level caption or starts with "Mode" record their value
    // position in LevelX; the others keep 0.
    for (int i = 1; i <= analysis.Count; ++i)
        if (analysis.Heading2[i] == ReportLevelCaption || analysis.Heading2[i].startsWith(QStringLiteral("Mode")))
            analysis.LevelX[i] = analysis.ValueX[i];
}

} // namespace QZ07_98
