// The printed seating plan with marks: one page with the entry report's header and one box per
// seat, laid out as the mark set's seating plan is (each row of the plan a column of boxes, its
// front seat at the bottom), with the name and the mark in the current entry of the student in
// each seat, and a note on the students of the set who have no seat.
#include "evaluation/entry/frmTTDisplay.h"

#include "core/class_tables.h"
#include "ui/print_choice.h"
#include "core/markset_tables.h"
#include "core/page_footer.h"
#include "core/program_config.h"
#include "core/seating_timetable.h"
#include "core/user_config.h"
#include "evaluation/entry_print_layout.h"
#include "platform/application.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "ui/seat_print.h"

#include <algorithm>

namespace QZ07_98 {

using namespace entry_print;

void frmTTDisplay::cmdHCSeat_Click()
{
    if (!ConfirmPrinterChoice())
        return;
    vb::PrintCommand command(QStringLiteral("Seating Plan"));
    cmdEditSeats->hide();
    imgHCSeat->show();
    vb::DoEvents();
    try {
        PrintEntryPageHeader();
        PrintSeatingMarks();
    } catch (...) {
        // The page in hand is thrown away; the window's handler reports the failure.
        P().KillDoc();
        imgHCSeat->hide();
        cmdEditSeats->show();
        throw;
    }
    imgHCSeat->hide();
    cmdEditSeats->show();
    vb::DoEvents();
}

void frmTTDisplay::PrintSeatingMarks()
{
    vb::PrinterDevice &p = P();
    const int e = CurrentEntry;
    p.DrawWidth = ThickLineWidth;

    // Every seated student of the set, whatever the panel's view shows; the higher record wins
    // a seat that two students hold.
    std::fill(std::begin(SeatOccupants), std::end(SeatOccupants), int16_t(0));
    int unseated = 0;
    for (int s = 1; s <= std::clamp<int>(StudentCount, 0, MaxStudents); ++s) {
        if (!IsSetMember(s))
            continue;
        const int seat = StudentSeats[s];
        if (seat >= 1 && seat <= 100)
            SeatOccupants[seat] = int16_t(s);
        else if (seat < 1)
            ++unseated;
    }

    const int rows = std::clamp<int>(SeatRows, 1, 10);
    const int seats = std::clamp<int>(SeatsPerRow, 1, 10);
    const bool percents = SeatView() == 0 || SeatView() == 1;
    const double foot = PrintSeatBoxes(LeftMargin, 504, PrintCursorY, rows, seats, [&](int seat, const SeatBox &box) {
        const int s = SeatOccupants[seat];
        if (s < 1)
            return;
        // Two name lines and the mark, from a little above the box's middle.
        PrintSeatNames(box, StudentFirstNames[s], StudentLastNames[s], SeatNameOrder != 0,
                       {16, SeatNamesAroundMiddle(box, 1.5), true});

        const float raw = RawMarks[e * StudentStride + s];
        const float pct = MarkPercents[e * StudentStride + s];
        QString mark;
        if (pct > 0 && percents)
            mark = vb::Trim(vb::Format(pct, EntryNumberFormat)) + u'%';
        else if (pct > 0)
            mark = vb::Format(raw, raw != float(vb::Int(raw)) ? QStringLiteral("##0.0") : QStringLiteral("##0")) +
                   u'/' + vb::NumberText(EntryOutOf[e]);
        else if (pct == 0)
            mark = QStringLiteral("Voidel");
        else
            mark = ZeroMarkText;
        p.FontSize = 16;
        p.FontBold = true;
        PrintSeatLine(box, mark, 9);
    });

    if (unseated > 0)
        PrintSeatNote(LeftMargin, foot, unseated);
    PrintPageFooter(0);
    p.EndDoc();
}

} // namespace QZ07_98
