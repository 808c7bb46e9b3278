// The printed category analysis of the class report: each member's result in the listed
// categories of a page, with the overall in the name column's last stretch, and the summary under
// it of each category's entries, class figure and share of the mark set's weight.
#include "evaluation/class/frmEVC.h"
#include "evaluation/frmEVC_parts.h"

#include "core/calc/calc_results.h"
#include "core/class_tables.h"
#include "core/level_tables.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/user_config.h"
#include "evaluation/class/class_report_print.h"
#include "evaluation/entry_print_layout.h"
#include "platform/printer.h"
#include "platform/runtime.h"
#include "platform/textfile.h"

#include <algorithm>
#include <cmath>

namespace QZ07_98 {

using namespace evc;
using namespace class_report;
using entry_print::P;
using entry_print::PrintAt;
using entry_print::PrintEndingAt;

namespace {

int16_t ListedCategory(const int16_t *list, int position)
{
    return position >= 1 && position <= MaxCategories ? list[position] : int16_t(0);
}

// A category's share of the mark set's weight in percent, as printed: "<0.1", one decimal, or
// "n/a" when the total it is taken of is 0. The totals are those of the regular categories, as
// the student reports take them: BONUS adds beyond them and gets its share beside them.
QString ShareText(int16_t c, int16_t entryTotal)
{
    float share = 0;
    if (WeightingMethod == 0) {
        if (TotalEntryWeight == 0)
            return QStringLiteral("n/a");
        share = CategoryWeightTotals[c] * 100 / TotalEntryWeight;
    } else if (WeightingMethod == 1) {
        if (!(RegularCategoryWeight() > 0))
            return QStringLiteral("n/a");
        share = CategoryTargetShare(c);
    } else {
        if (entryTotal == 0)
            return QStringLiteral("n/a");
        share = float(CategoryEntryCounts[c]) / entryTotal * 100;
    }
    if (share < 0.1f)
        return QStringLiteral("<0.1");
    return vb::Format(RoundOneDecimal(share), QStringLiteral("##0.0"));
}

} // namespace

void frmEVC::EVC_PrintCategoryAnalysisPage(int16_t &first, int16_t &last, int16_t &firstStudent, int16_t &lastStudent)
{
    vb::PrinterDevice &p = P();
    double m8 = 0;
    const double lineHeight = EVC_BeginStudentTable(QStringLiteral("MMMMMMMM"), m8);
    const int32_t a = PrintColumns[0], c = PrintColumns[2], d = PrintColumns[3];
    SetFont(10, true);
    const double overallWidth = Width(QStringLiteral(" Voidel "));
    // A range wider than the column tables prints its first 25 categories.
    const int n = std::min(last - first + 1, MaxPrintColumns);
    if (n < 1)
        return;

    const double pageWidth = p.Width();
    const double nameEnd = LeftMargin + NameColumnWidth;
    const double overallLeft = nameEnd - overallWidth;
    const bool modeAsPercent = chkModePercent->Value() == 1;
    const int format = EvcResultFormat;

    SetFont(12, true);
    const QString title = vb::UCase(CategoryWordForm(0)) + QStringLiteral(" ANALYSIS");
    PrintAt(LeftMargin + vb::Int((NameColumnWidth - Width(title)) / 2), a + 40, title);

    SetFont(8, false);
    const QString closing = format == 2 && modeAsPercent ? QStringLiteral(" %)") : QStringLiteral(")");
    PrintEndingAt(pageWidth - RightMargin, a + 40,
                  u'(' + optHCCAFormat(std::clamp(format, 0, 2))->Caption() + closing);

    if (IncludeOverall == 1) {
        const QString heading = format == 2 ? QStringLiteral("Mode") : QStringLiteral("Overall");
        PrintAt(overallLeft + (overallWidth - Width(heading)) / 2, c + 32, heading);
    }

    // The columns, each as wide as eight M, their headings at 8 point from eight categories on.
    SetFont(n < 8 ? 10 : 8, true);
    const double pattern = Width(EvcNumberFormat);
    ColumnLeft[1] = int16_t(FirstDataColumnX);
    if (n > 1) {
        ColumnGap = int32_t(vb::Int((DataAreaWidth - n * m8) / n - 1));
        ColumnGap = std::min(ColumnGap, int32_t(600));
    }
    for (int i = 1; i <= n; ++i) {
        if (i > 1)
            ColumnLeft[i] = Whole(ColumnLeft[i - 1] + m8 + ColumnGap);
        ColumnRight[i] = Whole(ColumnLeft[i] + vb::Int((m8 - pattern) / 2) + pattern);
        const QString &name = CategoryNames[ListedCategory(EvcCategoryList, first + i - 1)];
        PrintAt(ColumnLeft[i] + vb::Int((m8 - Width(name)) / 2), c, name);
    }

    // The rows.
    SetFont(10, false);
    const QString sample = EvcNumberFormat == QStringLiteral("##0.0") ? QStringLiteral("888.8") : QStringLiteral(" 888");
    // The class's result in the chosen format: the level code, the mode level's code or
    // mid-point, or the number.
    auto resultText = [&](float value, int16_t modeLevel) {
        if (format == 1) {
            PercentToLevel(value);
            return LevelCodeResult;
        }
        if (format == 2) {
            const int16_t level = std::clamp<int16_t>(modeLevel, 0, LevelRowTop);
            if (!modeAsPercent)
                return ModeLevelCodes[level];
            ModeLevelValue(level, 1);
            return vb::Format(ModePercent, EvcNumberFormat);
        }
        return vb::Format(value, EvcNumberFormat);
    };
    const QString method = format == 2 ? ModeMethodCaption : CalcMethodCaption;
    const QString note = QStringLiteral("NOTE: 'Voidel' (---) ") + vb::LCase(CategoryWordForm(1)) +
                         QStringLiteral(" are NOT included in calculations - CALCULATION METHOD: ") + method;
    const double bottom = EVC_RowsBottom(note);
    double y = d + 40;
    for (int position = firstStudent; position <= lastStudent; ++position) {
        // The page holds the rows that fit; the others go on on the next page.
        if (position > firstStudent && !print_drawing::RowFits(y, lineHeight, bottom)) {
            lastStudent = int16_t(position - 1);
            break;
        }
        const int16_t s = EVC_StartStudentRow(int16_t(position), y);
        if (s == 0)
            continue;

        if (IncludeOverall == 1) {
            SetFont(10, true);
            QString text;
            if (CategoryClassMeans[s] == 0)
                text = QStringLiteral("Voidel");
            else if (StudentResults[s] < 0.01f)
                text = ZeroMarkText;
            else
                text = resultText(StudentResults[s], StudentModeLevels[s]);
            const bool percent = format == 0 && CategoryClassMeans[s] != 0 && StudentResults[s] >= 0.01f;
            if (percent)
                PrintAt(overallLeft + (overallWidth - Width(sample)) / 2 + Width(sample) - Width(text), y, text);
            else
                PrintAt(overallLeft + (overallWidth - Width(text)) / 2, y, text);
        }

        SetFont(10, false);
        for (int i = 1; i <= n; ++i) {
            const int16_t k = ListedCategory(EvcCategoryList, first + i - 1);
            const int slot = k * StudentStride + s;
            if (CategoryClassMeans[slot] == 0) {
                PrintEndingAt(ColumnRight[i], y, QStringLiteral("-----  "));
            } else if (StudentResults[slot] < 0.01f) {
                PrintEndingAt(ColumnRight[i], y, ZeroMarkText + QStringLiteral("  "));
            } else {
                const QString text = resultText(StudentResults[slot], CategoryModeLevels[slot]);
                if (format == 0)
                    PrintEndingAt(ColumnRight[i], y, text);
                else
                    PrintAt(ColumnLeft[i] + (m8 - Width(text)) / 2, y, text);
            }
        }

        y = EVC_EndStudentRow(int16_t(position), y, lineHeight);
    }

    const double afterNote = EVC_PrintTableNote(y, note);
    EVC_PrintTableFrame(d, afterNote);
    SetFont(10, false);
}

void frmEVC::EVC_PrintCategorySummary(int16_t &first, int16_t &last)
{
    vb::PrinterDevice &p = P();
    EVC_ClearColumnTables();
    SetFont(10, false);
    const double lineHeight = std::nearbyint(p.TextHeight(QStringLiteral("M")));
    EVC_SetHeadingBand(40, 240, 280);
    const int32_t b = PrintColumns[1], d = PrintColumns[3];

    PrintBandTitle(vb::UCase(CategoryWordForm(0)) + QStringLiteral(" ANALYSIS"), QStringLiteral("OVERALL"), LeftMargin,
                   NameColumnWidth, BlockTop, d);
    SetFont(10, true);

    // The columns: entries and the class figure always; the weight total under entry weighting
    // and the share, both except under the Median method.
    const bool median = CalcMethod == 1;
    const bool weightColumn = !median && WeightingMethod == 0;
    struct Column {
        QString line1, line2;
        double width;   // the heading's width
        QString sample; // where its right-aligned numbers end, were the sample centred under it
        bool small = false;
    };
    QList<Column> columns;
    columns.append({QStringLiteral("Number"), QStringLiteral("of Entries"), Width(QStringLiteral("of Entries")),
                    QStringLiteral("88")});
    const QString figureWord = median ? QStringLiteral("Median") : QStringLiteral("Average");
    columns.append({QStringLiteral("Class"), figureWord, Width(figureWord), EvcNumberFormat});
    int weightIndex = 0, shareIndex = 0;
    if (weightColumn) {
        columns.append({QStringLiteral("Weight"),
                        QStringLiteral("(Total: ") + vb::NumberText(TotalEntryWeight) + u')',
                        Width(QStringLiteral("Weight")), QStringLiteral("888"), true});
        weightIndex = int(columns.size());
    }
    if (!median) {
        columns.append({QStringLiteral("Percent"), QStringLiteral("of ") + CurrentSetShortCode,
                        Width(QStringLiteral("Percent")), QStringLiteral("88.8")});
        shareIndex = int(columns.size());
    }
    double headings = 0;
    for (const Column &col : columns)
        headings += col.width;
    ColumnGap = int32_t(vb::Int((DataAreaWidth - headings) / (columns.size() - 1)));
    ColumnGap = std::min(ColumnGap, int32_t(1200));
    for (int k = 1; k <= columns.size(); ++k) {
        const Column &col = columns[k - 1];
        ColumnLeft[k] = k == 1 ? int16_t(FirstDataColumnX) : Whole(ColumnLeft[k - 1] + columns[k - 2].width + ColumnGap);
        const double sample = Width(col.sample);
        ColumnRight[k] = Whole(ColumnLeft[k] + vb::Int((col.width - sample) / 2) + sample);
    }
    for (int k = 1; k <= columns.size(); ++k) {
        const Column &col = columns[k - 1];
        // The second line a whole line under the first; a small one 20 twips lower still.
        const double second = b + 40 + p.TextHeight(QStringLiteral("M"));
        PrintAt(ColumnLeft[k], b + 40, col.line1);
        if (col.small) {
            SetFont(8, true);
            PrintAt(ColumnLeft[k], second + 20, col.line2);
            SetFont(10, true);
        } else {
            PrintAt(ColumnLeft[k], second, col.line2);
        }
    }

    double y = d + 40;
    for (const int16_t k : EVC_CategorySummaryRows(first, last)) {
        SetFont(10, true);
        PrintAt(LeftMargin + NumberIndent + (NameColumnWidth - Width(CategoryNames[k])) / 2, y, CategoryNames[k]);
        SetFont(10, false);
        PrintEndingAt(ColumnRight[1], y, vb::Format(int(CategoryEntryCounts[k]), QStringLiteral("##0")));
        const float figure = StudentClassMeans[k * StudentStride];
        if (EvcResultFormat == 1) {
            PercentToLevel(figure);
            PrintAt(ColumnLeft[2] + vb::Int((Width(QStringLiteral("Average")) - Width(LevelCodeResult)) / 2), y,
                    LevelCodeResult);
        } else {
            PrintEndingAt(ColumnRight[2], y, vb::Format(figure, EvcNumberFormat));
        }
        if (weightIndex > 0)
            PrintEndingAt(ColumnRight[weightIndex], y, vb::Format(CategoryWeightTotals[k], QStringLiteral("##0")));
        if (shareIndex > 0)
            PrintEndingAt(ColumnRight[shareIndex], y, ShareText(k, EvcCategoryEntryTotal));
        y += lineHeight;
        PrintY = int32_t(std::nearbyint(y));
    }

    EVC_PrintTableFrame(d, PrintY);
    SetFont(10, false);
}

QList<int16_t> frmEVC::EVC_CategorySummaryRows(int16_t first, int16_t last) const
{
    // A row per category; BONUS, when it has selected entries, after the last one.
    QList<int16_t> rows;
    for (int position = first; position <= last; ++position) {
        const int16_t k = ListedCategory(EvcCategoryList, position);
        if (k >= 1)
            rows << k;
    }
    const int16_t bonus = BonusCategoryIndex;
    if (last >= EvcCategoryCount && bonus >= 1 && bonus <= MaxCategories && CategoryEntryCounts[bonus] > 0)
        rows << bonus;
    return rows;
}

double frmEVC::EVC_CategorySummaryHeight(int16_t first, int16_t last)
{
    // The heading band under the gap above the block, then a 10-point line a row.
    SetFont(10, false);
    const double lineHeight = std::nearbyint(P().TextHeight(QStringLiteral("M")));
    return 200 + 40 + 240 + 280 + 40 + double(EVC_CategorySummaryRows(first, last).size()) * lineHeight;
}

} // namespace QZ07_98
