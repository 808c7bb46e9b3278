// The pieces every student table of the printed class report shares: the row number and the name
// fitted into the name column, the rules between the rows, the note under the table and its frame.
#include "evaluation/class/frmEVC.h"

#include "core/class_tables.h"
#include "core/program_config.h"
#include "core/user_config.h"
#include "evaluation/entry_print_layout.h"
#include "platform/printer.h"

#include <algorithm>
#include <cmath>

namespace QZ07_98 {

using entry_print::P;
using entry_print::PrintAt;
using entry_print::Rule;

void frmEVC::EVC_ClearColumnTables()
{
    std::fill(std::begin(ColumnLeft), std::end(ColumnLeft), int16_t(0));
    std::fill(std::begin(ColumnRight), std::end(ColumnRight), int16_t(0));
}

void frmEVC::EVC_SetHeadingBand(int32_t step1, int32_t step2, int32_t step3)
{
    BlockTop = PrintY + 200;
    PrintColumns[0] = BlockTop;
    PrintColumns[1] = PrintColumns[0] + step1;
    PrintColumns[2] = PrintColumns[1] + step2;
    PrintColumns[3] = PrintColumns[2] + step3;
    PrintY = PrintColumns[3];
}

double frmEVC::EVC_TableRightBorder() const { return P().Width() - (RightMargin - RightBorderInset); }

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
    const QString digits = QString::number(number);
    PrintAt(LeftMargin + NumberIndent + P().TextWidth(sample) - P().TextWidth(digits), y, digits + QStringLiteral(". "));
}

void frmEVC::EVC_PrintStudentLabel(int16_t position, double y)
{
    vb::PrinterDevice &p = P();
    p.FontSize = 10;
    p.FontBold = false;
    EVC_PrintRowNumber(position, y, QStringLiteral("88"));
    const double x = p.CurrentX;
    const QString name = EVC_FitPrintName();
    p.FontSize = NameFontSize;
    PrintAt(x, y + 200 - 20 * NameFontSize, name);
    p.FontSize = 10;
    p.CurrentY = y;
}

int16_t frmEVC::EVC_StartStudentRow(int16_t position, double y)
{
    EvcCurrentStudent = 0;
    EVC_StudentPrintName(position);
    const int16_t s = EvcCurrentStudent;
    if (!entry_print::IsSetMember(s))
        return 0;
    EVC_PrintStudentLabel(position, y);
    return s;
}

double frmEVC::EVC_EndStudentRow(int16_t position, double y, double h)
{
    vb::PrinterDevice &p = P();
    y += h;
    PrintY = int32_t(std::nearbyint(y));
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
    p.CurrentX = p.Width() - RightMargin - p.TextWidth(note);
    p.CurrentY = y;
    p.Print(note);
    return p.CurrentY;
}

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
