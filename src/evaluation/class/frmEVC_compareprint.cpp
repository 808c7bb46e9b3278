// The printed comparison of calculation methods of the Compare view: every member's result under
// each ticked method side by side, with their overall, 50 list positions to a page (fewer on a
// page too short for them), each page a document of its own within one print command.
#include "evaluation/class/frmEVC.h"
#include "evaluation/frmEVC_parts.h"
#include "ui/busy_buttons.h"

#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/page_footer.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "evaluation/class/class_report_print.h"
#include "evaluation/entry_print_layout.h"
#include "platform/printer.h"
#include "platform/runtime.h"

#include <algorithm>
#include <cmath>

namespace QZ07_98 {

using namespace evc;
using namespace class_report;
using entry_print::P;
using entry_print::PrintAt;
using entry_print::PrintEndingAt;

void frmEVC::cmdComparePrint_Click()
{
    const ButtonsOffWhileBusy busy({cmdComparePrint, cmdEVCExit});
    EVC_RefreshCurrentView();
    UserConfigChanged = 1;
    vb::PrintCommand command(QStringLiteral("Compare Calculations"));
    try {
        // The heading of these pages shows the print date alone.
        BlockPageCount = 1;
        LastTenState = 0;
        PageLastStudent = 0;
        do {
            PageFirstStudent = int16_t(PageLastStudent + 1);
            PageLastStudent = int16_t(std::min<int>(PageFirstStudent + 49, SetStudentCount));
            int16_t withAverages = 0;
            EVC_PrintPageHeader(withAverages, 0);
            int16_t count = EvcCompareMethodCount;
            EVC_PrintCompareMethods(PageFirstStudent, PageLastStudent, count);
            PrintPageFooter(0);
            vb::Printer().EndDoc();
        } while (PageLastStudent < SetStudentCount);
    } catch (...) {
        vb::Printer().KillDoc();
        throw;
    }
}

void frmEVC::EVC_PrintCompareMethods(int16_t &first, int16_t &last, int16_t &count)
{
    double w = 0;
    const double h = EVC_BeginStudentTable(QStringLiteral("MMMMMMMM"), w);
    const int32_t y0 = PrintColumns[0], y1 = PrintColumns[1], y2 = PrintColumns[2], y3 = PrintColumns[3];
    SetFont(10, true);
    const double nm = std::nearbyint(Width(QStringLiteral(" Voidel ")));
    const double ox = LeftMargin + NameColumnWidth - nm;
    // The cells hold five methods at most.
    const int n = std::min<int>(count, 5);
    if (n < 1)
        return;

    const bool withOverall = chkEVC_Compare(0)->Value() == 1;
    const bool blended = chkEVC_Compare(4)->Value() == 1 || chkEVC_Compare(5)->Value() == 1;

    SetFont(12, true);
    PrintCentredFloor(LeftMargin, NameColumnWidth, y0 + 40, QStringLiteral("COMPARE CALCULATIONS"));
    SetFont(8, false);
    if (withOverall)
        PrintAt(ox + (nm - Width(QStringLiteral("Overall"))) / 2, y2 + 32, QStringLiteral("Overall"));

    // The method columns, each as wide as eight M; a number of the pattern's width centred in its
    // column ends at the column's right edge.
    SetFont(10, true);
    const double f = Width(EvcNumberFormat);
    EVC_SpreadColumns(FirstDataColumnX, w, n);
    for (int k = 1; k <= n; ++k) {
        ColumnRight[k] = Whole(ColumnLeft[k] + std::floor((w - f) / 2) + f);
        PrintCentredFloor(ColumnLeft[k], w, y1, EvcCompareHeaders[k][0]);
        PrintCentredFloor(ColumnLeft[k], w, y2, EvcCompareHeaders[k][1]);
    }

    // The overall's numbers line up under a sample number centred in its column.
    const QString sample = EvcNumberFormat == QStringLiteral("##0  ") ? QStringLiteral(" 888") : QStringLiteral("888.8");
    const double overallEnd = ox + (nm - Width(sample)) / 2 + Width(sample);
    const QString note = blended ? QStringLiteral("NOTE: Blended Calculations use [ALL] ") + CategoryWordForm(1) +
                                       QStringLiteral(" and their Weights")
                                 : QString();
    const double bottom = EVC_RowsBottom(note);
    SetFont(10, false);
    double y = y3 + 40;
    for (int position = first; position <= last; ++position) {
        // The page holds the rows that fit; the others go on on the next page.
        if (position > first && !print_drawing::RowFits(y, h, bottom)) {
            last = int16_t(position - 1);
            break;
        }
        // Students are named and ordered by the identification chosen for the class printouts.
        const int16_t s = EVC_StartStudentRow(int16_t(position), y, withOverall);
        if (s == 0)
            continue;

        if (withOverall) {
            SetFont(10, true);
            PrintEndingAt(overallEnd, y, EvcCompareCells[0][s]);
        }
        SetFont(10, false);
        for (int k = 1; k <= n; ++k)
            PrintEndingAt(ColumnRight[k], y, EvcCompareCells[k][s]);

        y = EVC_EndStudentRow(int16_t(position), y, h);
    }

    if (blended)
        y = EVC_PrintTableNote(y, note);
    EVC_PrintTableFrame(y3, y);
    SetFont(10, false);
}

} // namespace QZ07_98
