// The printed modal analysis of the class report: for every member the share of the counted marks
// at each mode level, as the last class calculation tallied them, the overall mode beside the name
// and three notes on the values, the weighting and the dashes.
#include "evaluation/class/frmEVC.h"

#include "core/calc/calc_results.h"
#include "core/class_tables.h"
#include "core/level_tables.h"
#include "core/markset_tables.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "evaluation/class/class_report_print.h"
#include "evaluation/entry_print_layout.h"
#include "platform/printer.h"
#include "platform/runtime.h"

#include <algorithm>
#include <cmath>

namespace QZ07_98 {

using namespace class_report;
using entry_print::P;
using entry_print::PrintAt;
using entry_print::PrintEndingAt;

void frmEVC::EVC_PrintModalAnalysis(int16_t &first, int16_t &last)
{
    vb::PrinterDevice &p = P();
    double w = 0;
    // The columns as wide as a whole share, 100.0, so that one in the first column keeps clear of
    // the name column's rule.
    const double h = EVC_BeginStudentTable(QStringLiteral("888.8"), w);
    const int32_t r0 = PrintColumns[0], r1 = PrintColumns[1], r2 = PrintColumns[2];
    // Levels beyond the tallied rows have no shares to show.
    const int n = std::min<int>(ModeLevelCount, ModeTallyTop) + 1;
    if (n < 1)
        return;

    // The three heading rows (the title, the level codes, their lower limits) each at least a
    // whole line of its font under the one above; the rule under them, and the table, move down
    // when they need more than the band.
    SetFont(12, true);
    const double h12 = P().TextHeight(QStringLiteral("M"));
    SetFont(8, false);
    const double h8 = P().TextHeight(QStringLiteral("M"));
    const double titleRow = r0 + 40;
    const double codeRow = std::max<double>(r1 + 60, titleRow + h12);
    const double limitRow = std::max<double>(r2 + 80, codeRow + h12);
    const int32_t r3 = std::max<int32_t>(PrintColumns[3], int32_t(std::ceil(limitRow + h8)));
    PrintColumns[3] = r3;
    PrintY = r3;

    const double nameEnd = LeftMargin + NameColumnWidth;
    const bool modeAsPercent = chkModePercent->Value() == 1;
    const bool withMode = ResultsAdjusted == 0 && IncludeOverall == 1;

    SetFont(12, true);
    PrintCentredFloor(LeftMargin, NameColumnWidth, titleRow, QStringLiteral("MODAL ANALYSIS"));
    PrintAt(FirstDataColumnX, titleRow,
            WeightingMethod == 2 ? QStringLiteral("EQUALLY WEIGHTED") : QStringLiteral("WEIGHTED"));

    SetFont(8, false);
    PrintEndingAt(p.Width() - RightMargin, r0 + 60, QStringLiteral("Bracketed number is that level's lower limit (%)"));
    if (withMode)
        PrintAt(nameEnd - Width(QStringLiteral("Best Level  ")), limitRow,
                modeAsPercent ? QStringLiteral("   Mode %") : QStringLiteral("     Mode"));

    EVC_SpreadColumns(FirstDataColumnX + 72, w, n);
    for (int k = 1; k <= n; ++k) {
        SetFont(12, true);
        PrintCentredFloor(ColumnLeft[k], w, codeRow, ModeLevelCodes[k - 1]);
        SetFont(8, false);
        PrintCentredFloor(ColumnLeft[k], w, limitRow, u'(' + QString::number(ModeLevelCutOffs[k - 1]) + u')');
    }

    SetFont(10, false);
    const QString shareFormat = vb::Trim(EvcNumberFormat);
    // The rows end above the three 8-point notes under them.
    const double bottom = print_drawing::RowsBottom(100 + 3 * h8);
    double y = r3 + 40;
    for (int position = first; position <= last; ++position) {
        // The page holds the rows that fit; the others go on on the next page.
        if (position > first && !print_drawing::RowFits(y, h, bottom)) {
            last = int16_t(position - 1);
            break;
        }
        const int16_t s = EVC_StartStudentRow(int16_t(position), y);
        if (s == 0)
            continue;
        const float total = ModeTallyTotals[s];

        if (withMode) {
            SetFont(10, true);
            QString mode;
            if (total == 0) {
                mode = QStringLiteral("Voidl");
            } else if (StudentResults[s] < 0.01f) {
                mode = ZeroMarkText;
            } else {
                const int16_t level = std::clamp<int16_t>(StudentModeLevels[s], 0, LevelRowTop);
                if (modeAsPercent) {
                    ModeLevelValue(level, 1);
                    mode = vb::Format(ModePercent, EvcNumberFormat);
                } else {
                    mode = ModeLevelCodes[level] + QStringLiteral("    ");
                }
            }
            PrintAt(nameEnd - Width(QStringLiteral("Voidl  ")) / 2 - Width(mode) / 2, y, mode);
        }

        SetFont(10, false);
        for (int k = 1; k <= n; ++k) {
            float share = 0;
            if (total > 0)
                share = RoundOneDecimal(ModeLevelTallies[(k - 1) * StudentStride + s] * 100 / total);
            const QString text = share > 0 ? vb::Format(share, shareFormat) + u' ' : QStringLiteral("-----");
            PrintAt(ColumnRight[k] - Width(text + u' '), y, text);
        }

        y = EVC_EndStudentRow(int16_t(position), y, h);
    }

    const double tableBottom = y;
    SetFont(8, false);
    p.CurrentY = y + 100;
    p.CurrentX = LeftMargin;
    p.Print(QStringLiteral(
        "NOTE: 1. Values indicate the percent of entries at each level. The Mode is the Level with the highest value."));
    const double indent = LeftMargin + Width(QStringLiteral("NOTE: "));
    QString weighting = QStringLiteral("2. The weight of each entry was ") +
                        (WeightingMethod == 2 ? QStringLiteral("not ") : QString()) +
                        QStringLiteral("used in calculations.");
    if (WeightingMethod == 0 || WeightingMethod == 1)
        weighting += QStringLiteral(" The Weighting Method used was: ") + WeightingNamesLocal[WeightingMethod] + u'.';
    p.CurrentX = indent;
    p.Print(weighting);
    QString dashes = QStringLiteral("3. Levels with no entries are shown with dashes (-----).");
    if (RoundOff == 1)
        dashes += QStringLiteral(" Levels with 0 have less than 0.5% of the entries evaluated.");
    p.CurrentX = indent;
    p.Print(dashes);

    // The name column's rule ends with the table, above the notes that run across it.
    EVC_PrintTableFrame(r3, tableBottom);
    SetFont(10, false);
}

} // namespace QZ07_98
