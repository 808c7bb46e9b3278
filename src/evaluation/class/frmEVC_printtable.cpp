// The pieces every student table of the printed class report shares: the row number and the name
// fitted into the name column, the overall at the name column's end, the spread of the value
// columns, the rules between the rows, the note under the table and its frame.
#include "evaluation/class/frmEVC.h"

#include "core/calc/calc_results.h"
#include "core/class_tables.h"
#include "core/level_tables.h"
#include "core/program_config.h"
#include "core/user_config.h"
#include "evaluation/entry_print_layout.h"
#include "ui/print_drawing.h"
#include "platform/printer.h"
#include "platform/runtime.h"

#include <algorithm>
#include <cmath>

namespace QZ07_98 {

using entry_print::P;
using entry_print::PrintAt;
using entry_print::PrintEndingAt;
using entry_print::Rule;

void frmEVC::EVC_ClearColumnTables()
{
    // Zeroes the left, middle and right column-edge tables so that a new table never inherits
    // column positions from the table printed before it.
    std::fill(std::begin(ColumnLeft), std::end(ColumnLeft), int16_t(0));
    std::fill(std::begin(ColumnMid), std::end(ColumnMid), int16_t(0));
    std::fill(std::begin(ColumnRight), std::end(ColumnRight), int16_t(0));
}

// Measures at 10-point regular type. columnWidth is the rounded width of columnSample, and the row
// height is the rounded height of "M". The heading band steps h, h and h+40; for h = 240 the
// band's rows lie 240, 480 and 760 below BlockTop. The caller gets h back to use as its row step.
double frmEVC::EVC_BeginStudentTable(const QString &columnSample, double &columnWidth)
{
    vb::PrinterDevice &p = P();
    EVC_ClearColumnTables();
    p.FontSize = 10;
    p.FontBold = false;
    columnWidth = std::nearbyint(p.TextWidth(columnSample));
    const double h = std::nearbyint(p.TextHeight(QStringLiteral("M")));
    EVC_SetHeadingBand(int32_t(h), int32_t(h), int32_t(h + 40));
    return h;
}

// Columns are numbered from 1. The gap is the room left in DataAreaWidth after n column widths,
// shared by n, less one, floored and capped at 600. With a width of 6000, w = 500 and n = 4, the
// gap is 999, capped to 600, so the columns start at left, left+1100, left+2200 and left+3300.
// With n of 1 or less, only column 1 is set and ColumnGap keeps its old value.
void frmEVC::EVC_SpreadColumns(double left, double w, int n)
{
    ColumnLeft[1] = int16_t(std::nearbyint(left));
    ColumnRight[1] = int16_t(std::nearbyint(ColumnLeft[1] + w));
    if (n <= 1)
        return;
    ColumnGap = int32_t(std::floor((DataAreaWidth - w * n) / n - 1));
    ColumnGap = std::min(ColumnGap, int32_t(600));
    for (int i = 2; i <= n; ++i) {
        ColumnLeft[i] = int16_t(std::nearbyint(ColumnLeft[i - 1] + w + ColumnGap));
        ColumnRight[i] = int16_t(std::nearbyint(ColumnLeft[i] + w));
    }
}

void frmEVC::EVC_PrintOverallHeading(double row1, double row2)
{
    vb::PrinterDevice &p = P();
    p.FontSize = 8;
    p.FontBold = false;
    // The word starts where "Overall" followed by three spaces would end exactly at the name
    // column's rule. This leaves the same room that EVC_PrintOverallCell centres its figure in.
    const double x0 = LeftMargin + NameColumnWidth - p.TextWidth(QStringLiteral("Overall   "));
    PrintAt(x0, row1 + 64, QStringLiteral("Overall"));
    // The format index is clamped to 0..2, so an out-of-range EvcResultFormat still names one of
    // the three format options. The caption is centred under "Overall" on the second heading row.
    const QString caption = u'(' + optHCCAFormat(std::clamp<int>(EvcResultFormat, 0, 2))->Caption() + u')';
    PrintAt(x0 + (p.TextWidth(QStringLiteral("Overall")) - p.TextWidth(caption)) / 2, row2 + 32, caption);
}

void frmEVC::EVC_PrintOverallCell(int16_t s, double y)
{
    vb::PrinterDevice &p = P();
    p.FontSize = 10;
    p.FontBold = true;
    const double nameEnd = LeftMargin + NameColumnWidth;
    const float r = StudentResults[s];
    // Centres text within the width of "Overall" plus three spaces, starting one "Overall " width
    // before the name column's end.
    auto centred = [&](const QString &text) {
        PrintAt(nameEnd - p.TextWidth(QStringLiteral("Overall ")) +
                    (p.TextWidth(QStringLiteral("Overall   ")) - p.TextWidth(text)) / 2,
                y, text);
    };
    // The order of the tests matters. A student without a class mean prints "Voidl" before his
    // result is looked at, so a missing result never reads as a zero. Only a real result below
    // 0.01 prints the zero mark.
    if (CategoryClassMeans[s] == 0) {
        PrintEndingAt(nameEnd, y, QStringLiteral("Voidl "));
    } else if (r < 0.01f) {
        PrintEndingAt(nameEnd, y, ZeroMarkText + QStringLiteral("   "));
    } else if (EvcResultFormat == 1) {
        // PercentToLevel leaves its answer in LevelCodeResult, which is read on the next line.
        PercentToLevel(r);
        centred(LevelCodeResult);
    } else if (EvcResultFormat == 2) {
        // The mode level is clamped to 0..LevelRowTop before it indexes ModeLevelCodes or is
        // passed to ModeLevelValue, which sets ModePercent.
        const int16_t level = std::clamp<int16_t>(StudentModeLevels[s], 0, LevelRowTop);
        if (chkModePercent->Value() == 1) {
            ModeLevelValue(level, 1);
            centred(vb::Format(ModePercent, EvcNumberFormat) + QStringLiteral("  "));
        } else {
            centred(ModeLevelCodes[level]);
        }
    } else {
        PrintEndingAt(nameEnd, y, vb::Format(r, EvcNumberFormat) + QStringLiteral("  "));
    }
    // Restores regular 10-point type for the rest of the row.
    p.FontBold = false;
    p.FontSize = 10;
}

void frmEVC::EVC_SetHeadingBand(int32_t step1, int32_t step2, int32_t step3)
{
    // The band starts 200 below the current print position. PrintY is then moved to the band's
    // foot, so the student rows start under the headings.
    BlockTop = PrintY + 200;
    PrintColumns[0] = BlockTop;
    PrintColumns[1] = PrintColumns[0] + step1;
    PrintColumns[2] = PrintColumns[1] + step2;
    PrintColumns[3] = PrintColumns[2] + step3;
    PrintY = PrintColumns[3];
}

// The right edge of the table sits RightBorderInset inside the right margin.
double frmEVC::EVC_TableRightBorder() const { return P().Width() - (RightMargin - RightBorderInset); }

// The name has to fit beside the row number (measured as "88.   ") and leave "Voidel" room for the
// figure at the column's end. Only with ClassReportIdentify at 0 does a name that fails get
// replaced by "Last, F.". NameFontSize is then stepped down from 10, setting the printer's size
// each time so that the test measures the new size, until the name fits or the size is 8. The
// printer goes back to 10 points, but NameFontSize keeps the smaller size for
// EVC_PrintStudentLabel.
QString frmEVC::EVC_FitPrintName()
{
    vb::PrinterDevice &p = P();
    p.FontSize = 10;
    NameFontSize = 10;
    QString name = StudentDisplayNameText;
    const auto fits = [&] {
        return NameColumnWidth - p.TextWidth(QStringLiteral("Voidel")) > p.TextWidth(QStringLiteral("88.   ") + name);
    };
    if (ClassReportIdentify == 0 && !fits()) {
        const int16_t s = EvcCurrentStudent;
        name = StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s].left(1) + u'.';
        while (!fits() && NameFontSize != 8) {
            --NameFontSize;
            p.FontSize = NameFontSize;
        }
    }
    p.FontSize = 10;
    return name;
}

void frmEVC::EVC_PrintRowNumber(int number, double y, const QString &sample)
{
    // The digits end where the sample would end after NumberIndent, so one- and two-digit numbers
    // line up on their last digit.
    const QString digits = QString::number(number);
    PrintAt(LeftMargin + NumberIndent + P().TextWidth(sample) - P().TextWidth(digits), y, digits + QStringLiteral(". "));
}

void frmEVC::EVC_PrintStudentLabel(int16_t position, double y, bool figureAtNameEnd)
{
    vb::PrinterDevice &p = P();
    p.FontSize = 10;
    p.FontBold = false;
    EVC_PrintRowNumber(position, y, QStringLiteral("88"));
    // The name starts where printing the row number left the print position.
    const double x = p.CurrentX;
    QString name = EVC_FitPrintName();
    // The name ends before the room kept for the figure at the name column's end (or, without
    // one, the column's rule): a real name that reaches it is shortened to the first initial, and
    // a shortened name that still does shrinks on, down to 6 points, and is then cut.
    const double nameEnd = LeftMargin + NameColumnWidth - (figureAtNameEnd ? p.TextWidth(QStringLiteral("Voidel")) : 0) -
                           print_drawing::TextGap;
    const int16_t s = EvcCurrentStudent;
    // This catches a display name that EVC_FitPrintName kept but that overruns once the actual
    // start x and the text gap are counted.
    if (ClassReportIdentify == 0 && name == StudentDisplayNameText && x + p.TextWidth(name) > nameEnd)
        name = StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s].left(1) + u'.';
    p.FontSize = NameFontSize;
    while (name != StudentDisplayNameText && NameFontSize > 6 && x + p.TextWidth(name) > nameEnd) {
        --NameFontSize;
        p.FontSize = NameFontSize;
    }
    {
        const vb::TextSourceScope source(StudentDisplayNameText);
        // The baseline drops by 20 for each point below 10, so a 10-point name prints at y and an
        // 8-point one at y+40. PrintInWidth cuts whatever still exceeds the room up to nameEnd.
        print_drawing::PrintInWidth(name, x, y + 200 - 20 * NameFontSize, nameEnd - x);
    }
    p.FontSize = 10;
    // Resets the print position to the row's top so that the row's other cells start level with
    // it.
    p.CurrentY = y;
}

int16_t frmEVC::EVC_StartStudentRow(int16_t position, double y, bool figureAtNameEnd)
{
    // EVC_StudentPrintName is expected to set EvcCurrentStudent for this position. Clearing it
    // first makes a position with no student come back as 0, which fails the membership test.
    // Callers take a 0 return as a row to skip.
    EvcCurrentStudent = 0;
    EVC_StudentPrintName(position);
    const int16_t s = EvcCurrentStudent;
    if (!entry_print::IsSetMember(s))
        return 0;
    EVC_PrintStudentLabel(position, y, figureAtNameEnd);
    return s;
}

double frmEVC::EVC_EndStudentRow(int16_t position, double y, double h)
{
    vb::PrinterDevice &p = P();
    y += h;
    PrintY = int32_t(std::nearbyint(y));
    // The last member's row gets the thick closing rule. Every fifth row gets a thin rule and 5
    // extra units of space. A last row that falls on a multiple of 5 gets only the thick rule and
    // no extra space.
    if (position == SetStudentCount) {
        p.DrawWidth = ThickLineWidth;
        Rule(LeftMargin, PrintY, EVC_TableRightBorder(), PrintY);
    } else if (position % 5 == 0) {
        p.DrawWidth = 1;
        Rule(LeftMargin, PrintY, EVC_TableRightBorder(), PrintY);
        y += 5;
    }
    return y;
}

double frmEVC::EVC_PrintTableNote(double y, const QString &note)
{
    vb::PrinterDevice &p = P();
    p.FontSize = 8;
    p.FontBold = false;
    // Right-aligned under the table; a note that would reach the name column's rule, which runs
    // down beside it, shrinks (down to 6 points) and wraps clear of it.
    const double noteRight = p.Width() - RightMargin;
    const double room = noteRight - (LeftMargin + NameColumnWidth) - print_drawing::TextGap;
    // A note narrower than the room stays on one line. A wider note goes to FitHeading with sizes
    // from 8 down to 6. EVC_RowsBottom repeats this same choice, so the room it reserves matches
    // what is printed here.
    const QStringList lines = p.TextWidth(note) < room ? QStringList{note} : print_drawing::FitHeading(note, room, 8, false, 6);
    // It starts clear of the table's closing rule at PrintY.
    p.CurrentY = std::max(y, print_drawing::BelowRule(PrintY, ThickLineWidth));
    for (const QString &line : lines) {
        p.CurrentX = noteRight - p.TextWidth(line);
        p.Print(line);
    }
    // Returns the print position under the note's last line.
    return p.CurrentY;
}

double frmEVC::EVC_RowsBottom(const QString &note)
{
    vb::PrinterDevice &p = P();
    // The caller's font size and boldness are saved here and restored below, so measuring the note
    // leaves the printer's type as it was.
    const double size = p.FontSize;
    const bool bold = p.FontBold;
    p.FontSize = 8;
    p.FontBold = false;
    const double room = p.Width() - RightMargin - (LeftMargin + NameColumnWidth) - print_drawing::TextGap;
    const qsizetype lines =
        note.isEmpty() ? 0 : (p.TextWidth(note) < room ? 1 : print_drawing::FitHeading(note, room, 8, false, 6).size());
    const double noteHeight = double(lines) * p.TextHeight(QStringLiteral("M"));
    p.FontSize = size;
    p.FontBold = bold;
    return print_drawing::RowsBottom(noteHeight);
}

// Tests only against the rows' floor without a note, so a block that fits here can still leave no
// room for a note.
bool frmEVC::EVC_BlockFits(double height) { return PrintY + height <= print_drawing::RowsBottom(); }

// Must follow the rows, because PrintY is taken as the table's bottom. The name column's divider
// runs from the top only down to dividerBottom, not necessarily to the foot.
void frmEVC::EVC_PrintTableFrame(double headingBottom, double dividerBottom)
{
    const double right = EVC_TableRightBorder();
    P().DrawWidth = ThickLineWidth;
    Rule(right, BlockTop, right, PrintY);
    Rule(LeftMargin, BlockTop, right, BlockTop);
    Rule(LeftMargin, headingBottom, right, headingBottom);
    Rule(LeftMargin, PrintY, right, PrintY);
    Rule(LeftMargin, BlockTop, LeftMargin, PrintY);
    const double divider = LeftMargin + NameColumnWidth;
    Rule(divider, BlockTop, divider, dividerBottom);
}

} // namespace QZ07_98
