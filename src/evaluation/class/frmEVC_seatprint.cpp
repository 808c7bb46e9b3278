// The printed seating plan of the class evaluation window: one page with the class heading and
// one box per available seat, laid out as the classroom (each row of the plan a column of boxes,
// the front at the bottom), with the name and the result or the missing marks of the student in
// each seat, as the seating view's filter and format show them.
#include "evaluation/class/frmEVC.h"
#include "ui/busy_buttons.h"

#include "core/calc/calc_results.h"
#include "core/level_tables.h"
#include "core/class_tables.h"
#include "ui/print_choice.h"
#include "core/markset_tables.h"
#include "core/page_footer.h"
#include "core/program_config.h"
#include "core/seating_timetable.h"
#include "core/user_config.h"
#include "ui/seat_grid.h"
#include "ui/seat_print.h"
#include "platform/application.h"
#include "platform/printer.h"
#include "platform/runtime.h"

#include <algorithm>

namespace QZ07_98 {

void frmEVC::cmdHCSeat_Click()
{
    const ButtonsOffWhileBusy busy({cmdHCSeat, cmdEVCExit}, imgHCSeat);
    if (!m_printerChoice.Confirm())
        return;
    vb::PrintCommand command(QStringLiteral("Seating Plan"));
    imgHCSeat->show();
    vb::DoEvents();
    try {
        int16_t withAverages = 1;
        EVC_PrintPageHeader(withAverages, EvcResultFormat == 2 ? int16_t(2) : int16_t(0));
        EVC_PrintSeatingPlan();
    } catch (...) {
        vb::Printer().KillDoc();
        throw;
    }
    imgHCSeat->hide();
    vb::DoEvents();
}

void frmEVC::EVC_PrintSeatingPlan()
{
    vb::PrinterDevice &p = vb::Printer();
    const int planRows = std::clamp<int>(SeatRows, 1, 10);
    const int planSeats = std::clamp<int>(SeatsPerRow, 1, 10);

    // The student in each seat on the plan, a later record winning a seat two records hold.
    int16_t occupant[101] = {};
    for (int s = 1; s <= std::clamp<int>(StudentCount, 0, MaxStudents); ++s)
        if (StudentMembership[CurrentMarkSet * StudentStride + s] == 1 && SeatInPlan(StudentSeats[s], planRows, planSeats))
            occupant[StudentSeats[s]] = int16_t(s);

    const bool missing = EvcSeatShow > 1;
    const bool modeAsPercent = chkModePercent->Value() == vb::vbChecked;
    const double foot = PrintSeatBoxes(432, 504, PrintY, planRows, planSeats, [&](int seat, const SeatBox &box) {
        const int16_t s = occupant[seat];
        if (s < 1 || (EvcSeatShow == 1 && !SeatInRange(s)))
            return;
        PrintSeatNames(box, StudentFirstNames[s], StudentLastNames[s], SeatNameOrder == 1,
                       {16, SeatNamesAroundMiddle(box, 1.5), true});

        if (missing) {
            QStringList lines;
            if (VoidelCounts[s] > 0)
                lines << QStringLiteral("Voidel: ") + QString::number(VoidelCounts[s]);
            if (ZeroCounts[s] > 0)
                lines << vb::Trim(ZeroMarkText) + QStringLiteral(": ") + QString::number(ZeroCounts[s]);
            p.FontBold = true;
            p.FontSize = 10;
            for (const QString &line : lines)
                PrintSeatLine(box, line, 7);
            return;
        }

        QString result;
        const float r = StudentResults[s];
        if (CategoryClassMeans[s] == 0) {
            result = QStringLiteral("Voidel");
        } else if (r < 0.01f) {
            result = ZeroMarkText;
        } else if (EvcResultFormat == 1) {
            PercentToLevel(r);
            result = LevelCodeResult;
        } else if (EvcResultFormat == 2) {
            if (modeAsPercent) {
                ModeLevelValue(StudentModeLevels[s], 1);
                result = vb::Format(ModePercent, EvcNumberFormat);
            } else {
                result = ModeLevelCodes[std::clamp<int>(StudentModeLevels[s], 0, LevelRowTop)];
            }
        } else {
            result = vb::Format(r, TrimmedNumberFormat()) + u'%';
        }
        p.FontBold = true;
        p.FontSize = 16;
        PrintSeatLine(box, result, 9);
    });

    if (EvcNotPlacedCount > 0)
        PrintSeatNote(432, foot, EvcNotPlacedCount);
    PrintPageFooter(0);
    p.EndDoc();
}

} // namespace QZ07_98
