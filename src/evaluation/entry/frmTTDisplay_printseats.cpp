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

#include <algorithm>
#include <cmath>

namespace QZ07_98 {

using namespace entry_print;

namespace {

// Prints one line centred in a box that starts at `left` and is `width` wide, and moves to the
// next line.
void PrintCentredInBox(double left, double width, const QString &text)
{
    vb::PrinterDevice &p = P();
    p.CurrentX = left + std::floor((width - p.TextWidth(text)) / 2);
    p.Print(text);
}

// A name line fitted to the box: from the size in force, one point smaller while the text and a
// "0" are as wide as the box; below 8 points the line is the name's initial at the size it
// started with.
void PrintNameLine(double left, double width, QString text, const QString &name, bool bold)
{
    vb::PrinterDevice &p = P();
    p.FontBold = bold;
    const double start = p.FontSize;
    while (p.TextWidth(text + u'0') >= width) {
        if (p.FontSize - 1 < 8) {
            p.FontSize = start;
            text = vb::UCase(name.left(1)) + u'.';
            break;
        }
        p.FontSize -= 1;
    }
    PrintCentredInBox(left, width, text);
}

} // namespace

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
    const double freeWidth = p.Width() - 936;
    const double bottomLine = p.Height() - 1080;
    const double freeHeight = std::nearbyint(bottomLine - (PrintCursorY + 400));
    const double boxWidth = std::nearbyint((freeWidth - (ThickLineWidth + 50) * (rows - 2)) / rows);
    const double boxHeight = std::nearbyint((freeHeight - (ThickLineWidth + 50) * (seats - 2)) / seats);

    const bool percents = SeatView() == 0 || SeatView() == 1;
    for (int r = 0; r < rows; ++r) {
        const double left = LeftMargin + r * (boxWidth + 50);
        const double right = left + boxWidth;
        for (int position = 1; position <= seats; ++position) {
            const int seat = r * 10 + position;
            if (SeatMarks[seat] != 0)
                continue;
            const double bottom = bottomLine - (position - 1) * (boxHeight + 50);
            const double top = bottom - boxHeight;
            Rule(left, top, right, top);
            Rule(left, bottom, right, bottom);
            Rule(left, top, left, bottom);
            Rule(right, top, right, bottom);
            const int s = SeatOccupants[seat];
            if (s < 1)
                continue;

            // Two name lines and the mark, from a little above the box's middle.
            p.FontName = PrinterFontName;
            p.FontSize = 16;
            p.CurrentY = top + boxHeight / 2 - 1.5 * p.TextHeight(QStringLiteral("M"));
            const QString last = StudentLastNames[s];
            const QString first = StudentFirstNames[s];
            if (SeatNameOrder != 0) {
                PrintNameLine(left, boxWidth, last + u',', last, SeatLastNameBold == 1);
                PrintNameLine(left, boxWidth, first, first, SeatFirstNameBold == 1);
            } else {
                PrintNameLine(left, boxWidth, first, first, SeatFirstNameBold == 1);
                PrintNameLine(left, boxWidth, last, last, SeatLastNameBold == 1);
            }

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
            while (p.FontSize >= 9 && p.TextWidth(mark + u'0') >= boxWidth)
                p.FontSize -= 1;
            PrintCentredInBox(left, boxWidth, mark);
        }
    }

    if (unseated > 0) {
        p.FontSize = 12;
        p.FontBold = true;
        PrintAt(LeftMargin, bottomLine + 200,
                QStringLiteral("NOTE: ") + QString::number(unseated) + QStringLiteral(" student") +
                    (unseated == 1 ? QStringLiteral(" is") : QStringLiteral("s are")) + QStringLiteral(" not shown."));
    }
    PrintPageFooter(0);
    p.EndDoc();
}

} // namespace QZ07_98
