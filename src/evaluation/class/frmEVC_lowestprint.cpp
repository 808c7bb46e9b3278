// The printed entries of the class report when only each student's lowest entries are to show: a
// marked cell holds the entry's rank among the student's lowest with its value in small type
// beside it, every other cell "---"; the overall stands at the name column's end on every page.
#include "evaluation/class/frmEVC.h"

#include "core/calc/calc_results.h"
#include "core/class_tables.h"
#include "core/level_tables.h"
#include "core/markset_tables.h"
#include "core/user_config.h"
#include "evaluation/class/class_report_print.h"
#include "evaluation/entry_print_layout.h"
#include "platform/printer.h"
#include "platform/runtime.h"
#include "platform/textfile.h"

#include <algorithm>
#include <cmath>

namespace QZ07_98 {

using namespace class_report;
using entry_print::P;
using entry_print::PrintAt;
using entry_print::PrintEndingAt;

namespace {

// The value of a student's mark in an entry as the entries format shows it: the Zero! code, "---"
// without a mark, the percent, the raw mark over the out-of, the report level or the mode level
// (its mid-point with "Mode as %").
QString LowestValueText(int16_t e, int16_t s, bool modeAsPercent, const QString &numberFormat)
{
    const int at = e * StudentStride + s;
    const float m = MarkPercents[at];
    if (m < 0)
        return ZeroMarkCode;
    if (m == 0)
        return QStringLiteral("---");
    switch (MarkShowMode) {
    case 1: {
        const float raw = RawMarks[at];
        const QString mark = raw != float(vb::Int(raw)) ? vb::Format(raw, QStringLiteral("##0.0"))
                                                        : vb::Format(raw, QStringLiteral("##0"));
        return vb::Trim(mark) + u'/' + vb::Trim(vb::NumberText(EntryOutOf[e]));
    }
    case 2:
        PercentToLevel(m);
        return LevelCodeResult;
    case 3:
        PercentToModeLevel(m);
        if (!modeAsPercent)
            return LevelCodeResult;
        ModeLevelValue(ModeLevelIndex, 1);
        return vb::Format(ModePercent, numberFormat);
    default:
        return vb::Format(m, numberFormat);
    }
}

} // namespace

void frmEVC::EVC_PrintEntriesRankLowest(int16_t &firstEntry, int16_t &lastEntry, int16_t &firstStudent,
                                        int16_t &lastStudent)
{
    vb::PrinterDevice &p = P();
    double w = 0, h = 0;
    const int n = EVC_BeginEntriesTable(firstEntry, lastEntry, w, h);
    const int32_t r0 = PrintColumns[0], r1 = PrintColumns[1], r2 = PrintColumns[2], r3 = PrintColumns[3];
    if (n < 1)
        return;

    const bool modeAsPercent = chkModePercent->Value() == 1;
    const int mode = std::clamp<int>(MarkShowMode, 0, 3);

    SetFont(8, false);
    const QString ending = mode == 3 && modeAsPercent ? QStringLiteral(" %)") : QStringLiteral(")");
    PrintEndingAt(p.Width() - RightMargin, r0 + 40,
                  QStringLiteral("(Rank lowest ") + txtEVCHC_Low->Text() + QStringLiteral(" entries  <=  ") +
                      txtEVCHC_LowPC->Text() + QStringLiteral("%  -  ") + optHCMFFormat(mode)->Caption() + ending);

    // The overall shows on every page of this printout, whether or not it is included elsewhere.
    EVC_PrintOverallHeading(r1, r2);
    EVC_SpreadColumns(FirstDataColumnX, w, n);

    auto entryAt = [&](int column) { return SelectedEntryAt(firstEntry + column - 1); };
    SetFont(12, true);
    for (int i = 1; i <= n; ++i)
        PrintCentredFloor(ColumnLeft[i], w, r2, QString::number(entryAt(i)));

    SetFont(10, false);
    const bool flagsReady = EvcLowestEntryFlags.size() >= (MaxEntries + 1) * StudentStride;
    const double bottom = EVC_RowsBottom(EVC_EntriesTableNote());
    double y = r3 + 40;
    for (int position = firstStudent; position <= lastStudent; ++position) {
        // The page holds the rows that fit; the others go on on the next page.
        if (position > firstStudent && !print_drawing::RowFits(y, h, bottom)) {
            lastStudent = int16_t(position - 1);
            break;
        }
        const int16_t s = EVC_StartStudentRow(int16_t(position), y);
        if (s == 0)
            continue;
        EVC_PrintOverallCell(s, y);

        for (int i = 1; i <= n; ++i) {
            const int16_t e = entryAt(i);
            const int16_t rank = flagsReady ? EvcLowestEntryFlags[e * StudentStride + s] : int16_t(0);
            SetFont(10, false);
            if (rank == 0) {
                PrintAt(ColumnLeft[i] + (w - Width(QStringLiteral("---"))) / 2, y, QStringLiteral("---"));
                continue;
            }
            const QString r = QString::number(rank);
            PrintAt(ColumnLeft[i] + (w - Width(r + QStringLiteral("XX"))) / 2, y, r);
            const double after = p.CurrentX;
            SetFont(6, false);
            PrintAt(after, y + 60,
                    QStringLiteral(" (") + vb::Trim(LowestValueText(e, s, modeAsPercent, EvcNumberFormat)) + u')');
            p.CurrentY = y;
        }

        SetFont(10, false);
        y = EVC_EndStudentRow(int16_t(position), y, h);
    }

    EVC_EndEntriesTable(y, r3);
}

} // namespace QZ07_98
