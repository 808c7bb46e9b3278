// The printed seating plan of the class evaluation window: one page with the class heading and
// one box per available seat, laid out as the classroom (each row of the plan a column of boxes,
// the front at the bottom), with the name and the result or the missing marks of the student in
// each seat, as the seating view's filter and format show them.
#include "evaluation/frmEVC.h"

#include "core/calc/calc_results.h"
#include "core/calc/level_tables.h"
#include "core/class_tables.h"
#include "core/frmSelectPrinter.h"
#include "core/markset_tables.h"
#include "core/page_footer.h"
#include "core/program_config.h"
#include "core/seating_timetable.h"
#include "core/user_config.h"
#include "evaluation/seat_grid.h"
#include "platform/application.h"
#include "platform/printer.h"
#include "platform/runtime.h"

#include <algorithm>
#include <cmath>

namespace QZ07_98 {

namespace {

// Lowers the font a point at a time while "0" and the text are as wide as the box and the size
// is not below the limit.
void FitToBox(vb::PrinterDevice &p, const QString &text, double boxWidth, int limit)
{
    while (p.FontSize >= limit && p.TextWidth(u'0' + text) >= boxWidth)
        p.FontSize -= 1;
}

void PrintCentred(vb::PrinterDevice &p, double left, double boxWidth, const QString &text)
{
    p.CurrentX = left + std::floor((boxWidth - p.TextWidth(text)) / 2);
    p.Print(text);
}

// A name line: fitted down to 8 points; a name that needs less is printed as its initial and "."
// at the size it started with.
void PrintNameLine(vb::PrinterDevice &p, double left, double boxWidth, QString text, bool bold)
{
    p.FontBold = bold;
    const double start = std::nearbyint(p.FontSize);
    p.FontSize = start;
    FitToBox(p, text, boxWidth, 8);
    if (p.FontSize <= 7) {
        p.FontSize = start;
        text = vb::UCase(text.left(1)) + u'.';
    }
    PrintCentred(p, left, boxWidth, text);
}

} // namespace

void frmEVC::cmdHCSeat_Click()
{
    cmdHCSeat->setEnabled(false);
    cmdEVCExit->setEnabled(false);
    // Back and the print button come back whatever happens, a failing printer included; the
    // window's handler reports the failure.
    struct Restore {
        frmEVC *f;
        ~Restore()
        {
            f->imgHCSeat->hide();
            f->cmdHCSeat->setEnabled(true);
            f->cmdEVCExit->setEnabled(true);
        }
    } restore{this};
    if (!ConfirmPrinterChoice())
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
    const double t = ThickLineWidth;
    p.DrawWidth = ThickLineWidth;
    const int planRows = std::clamp<int>(SeatRows, 1, 10);
    const int planSeats = std::clamp<int>(SeatsPerRow, 1, 10);

    // The student in each seat on the plan, a later record winning a seat two records hold.
    int16_t occupant[101] = {};
    for (int s = 1; s <= std::clamp<int>(StudentCount, 0, MaxStudents); ++s)
        if (StudentMembership[CurrentMarkSet * StudentStride + s] == 1 && SeatInPlan(StudentSeats[s], planRows, planSeats))
            occupant[StudentSeats[s]] = int16_t(s);

    const double usable = p.Width() - (504 + 432);
    const double y0 = std::nearbyint(p.Height() - 1080);
    const double bw = std::nearbyint((usable - (t + 50) * (planRows - 2)) / planRows);
    const double bh = std::nearbyint((y0 - PrintY - (planSeats - 2) * (t + 50) - 400) / planSeats);
    const bool missing = EvcSeatShow > 1;
    const bool modeAsPercent = chkModePercent->Value() == vb::vbChecked;

    for (int k = 0; k < planRows; ++k) {
        const double left = 432 + k * (bw + 50);
        for (int pos = 1; pos <= planSeats; ++pos) {
            const int seat = k * 10 + pos;
            if (SeatMarks[seat] != 0)
                continue;
            const double top = y0 - bh - (pos - 1) * (bh + 50);
            p.Line(left, top, left + bw, top);
            p.Line(left, top + bh, left + bw, top + bh);
            p.Line(left, top, left, top + bh);
            p.Line(left + bw, top, left + bw, top + bh);
            const int16_t s = occupant[seat];
            if (s < 1 || (EvcSeatShow == 1 && !SeatInRange(s)))
                continue;

            p.FontName = PrinterFontName;
            p.FontSize = 16;
            p.FontBold = false;
            p.CurrentY = top + bh / 2 - 1.5 * p.TextHeight(QStringLiteral("M"));
            if (SeatNameOrder == 1) {
                PrintNameLine(p, left, bw, StudentLastNames[s] + u',', SeatLastNameBold == 1);
                PrintNameLine(p, left, bw, StudentFirstNames[s], SeatFirstNameBold == 1);
            } else {
                PrintNameLine(p, left, bw, StudentFirstNames[s], SeatFirstNameBold == 1);
                PrintNameLine(p, left, bw, StudentLastNames[s], SeatLastNameBold == 1);
            }

            if (missing) {
                QStringList lines;
                if (VoidelCounts[s] > 0)
                    lines << QStringLiteral("Voidel: ") + QString::number(VoidelCounts[s]);
                if (ZeroCounts[s] > 0)
                    lines << vb::Trim(ZeroMarkText) + QStringLiteral(": ") + QString::number(ZeroCounts[s]);
                p.FontBold = true;
                p.FontSize = 10;
                for (const QString &line : lines) {
                    FitToBox(p, line, bw, 7);
                    PrintCentred(p, left, bw, line);
                }
                continue;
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
            FitToBox(p, result, bw, 9);
            PrintCentred(p, left, bw, result);
        }
    }

    if (EvcNotPlacedCount > 0) {
        p.FontBold = true;
        p.FontSize = 12;
        p.CurrentX = 432;
        p.CurrentY = y0 + 200;
        p.Print(QStringLiteral("NOTE: ") + QString::number(EvcNotPlacedCount) + QStringLiteral(" student") +
                    (EvcNotPlacedCount == 1 ? QStringLiteral(" is") : QStringLiteral("s are")) +
                    QStringLiteral(" not shown."),
                false);
    }
    PrintPageFooter(0);
    p.EndDoc();
}

} // namespace QZ07_98
