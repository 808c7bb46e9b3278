// The heading of every printed page of the class evaluation window: a ruled box across the top
// with the school, class and mark set on the left and the teacher, term, category, class figures,
// print date and page on the right. It also fixes the page geometry the class printouts use.
#include "evaluation/class/frmEVC.h"
#include "evaluation/frmEVC_parts.h"

#include "core/calc/calc_results.h"
#include "core/level_tables.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "ui/print_drawing.h"
#include "platform/printer.h"
#include "platform/runtime.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace QZ07_98 {

using namespace evc;

void frmEVC::EVC_PrintPageHeader(int16_t &withAverages, int16_t format)
{
    vb::PrinterDevice &p = vb::Printer();
    std::fill(std::begin(ColumnLeft), std::end(ColumnLeft), int16_t(0));
    std::fill(std::begin(ColumnMid), std::end(ColumnMid), int16_t(0));
    std::fill(std::begin(ColumnRight), std::end(ColumnRight), int16_t(0));
    std::fill(std::begin(PrintColumns), std::end(PrintColumns), 0);
    if (format > 1)
        withAverages = 0;

    p.FontName = PrinterFontName;
    p.FontSize = 10;
    p.FontBold = false;
    p.ResetScale();
    const double w = p.Width();

    LeftMargin = 432;
    NameColumnWidth = 3600;
    NameColumnGap = 144;
    RightMargin = 504;
    RightBorderInset = 72;
    NumberIndent = 144;
    BlockTop = 360;
    FirstDataColumnX = LeftMargin + NameColumnWidth + NameColumnGap;
    DataAreaWidth = int32_t(w) - (LeftMargin + NameColumnWidth + RightMargin + RightBorderInset + NumberIndent);
    const double right = w - (RightMargin - RightBorderInset);

    // The title block: school, class and mark set centred left of the divider, clear of the box's
    // rules. A text too wide shrinks, then wraps onto the lines of its room and is cut there.
    auto centred = [&](const QString &text, double lines) {
        p.CurrentY = print_drawing::PrintInBox(text, LeftMargin + print_drawing::BoxedHeadingClearance, p.CurrentY,
                                               NameColumnWidth - 2 * print_drawing::BoxedHeadingClearance,
                                               lines * p.TextHeight(QStringLiteral("M")), print_drawing::Align::Centre);
    };
    p.FontSize = 12;
    p.FontBold = true;
    PrintColumns[0] = 400;
    // The box is never lower than with each of its three lines whole at its own size, so that the
    // rows of figures right of the divider keep below the teacher.
    const double h12 = p.TextHeight(QStringLiteral("M"));
    p.FontSize = 16;
    const double lowest = 400 + 2 * h12 + p.TextHeight(QStringLiteral("M"));
    p.FontSize = 12;
    p.CurrentY = 400;
    centred(SchoolName, 2);
    centred(ClassHeading, 2);
    p.FontSize = 16;
    if (p.TextWidth(CurrentSetDescription + QStringLiteral("MM")) > NameColumnWidth)
        p.FontSize = 14;
    if (p.TextWidth(CurrentSetDescription + QStringLiteral("MM")) > NameColumnWidth)
        p.FontSize = 12;
    centred(CurrentSetDescription, 1);
    const double titleBottom = std::max<double>(p.CurrentY, lowest);
    PrintY = int32_t(titleBottom + 40);

    p.DrawWidth = ThickLineWidth + 3;
    p.ForeColor = Qt::black;
    p.Line(LeftMargin, BlockTop, right, BlockTop);
    p.Line(LeftMargin, BlockTop, LeftMargin, PrintY);
    p.Line(right, BlockTop, right, PrintY);
    p.Line(LeftMargin, PrintY, right, PrintY);
    p.Line(4032, BlockTop, 4032, titleBottom);

    // The teacher, and where the class meets, at the top right.
    p.CurrentY = 400;
    p.FontSize = 8;
    MarkSetLocationText();
    QString teacher = ClassTeacher;
    if (!MessageText.isEmpty())
        teacher += QStringLiteral(" - ") + MessageText;
    // A teacher's line wider than the room right of the divider shrinks and is cut there.
    const double teacherRoom = right - p.TextWidth(QStringLiteral("  ")) - (4032 + print_drawing::TextGap);
    double teacherLeft = right - p.TextWidth(teacher + QStringLiteral("  "));
    if (p.TextWidth(teacher) < teacherRoom) {
        p.CurrentX = teacherLeft;
        p.Print(teacher);
    } else {
        teacherLeft = 4032 + print_drawing::TextGap;
        print_drawing::PrintInWidth(teacher, teacherLeft, 400, teacherRoom, print_drawing::Align::Right);
        p.CurrentY = 400 + p.TextHeight(QStringLiteral("M"));
    }
    const double teacherBottom = p.CurrentY;

    p.FontSize = 12;
    const double h = p.TextHeight(QStringLiteral("M"));
    PrintColumns[2] = int32_t(PrintY - h - 40);
    PrintColumns[1] = int32_t(PrintColumns[2] - h);

    const QString category = CategoryWordForm(0);
    const double sample = p.TextWidth(QStringLiteral("Average: ") + category + QStringLiteral(": Printed: 8888 88 88") +
                                      SelectedCategory + lblEVCAvg100Val->Caption());
    ColumnGap = int32_t(std::floor((DataAreaWidth - sample) / 2));
    ColumnLeft[1] = int16_t(FirstDataColumnX);
    ColumnLeft[2] = int16_t(ColumnLeft[1] + ColumnGap + p.TextWidth(category + QStringLiteral(": ") + SelectedCategory));

    // The seating printout names what its boxes show.
    if (EvcCurrentView == 4 && (EvcResultFormat == 2 || EvcSeatShow <= 1)) {
        const QString title =
            EvcResultFormat == 2
                ? QStringLiteral("MODAL ANALYSIS - ") +
                      (WeightingMethod >= 2 ? QStringLiteral("EQUALLY WEIGHTED") : QStringLiteral("WEIGHTED"))
                : QStringLiteral("SUMMARY: ") + CalcMethodCaption;
        p.CurrentX = FirstDataColumnX;
        p.CurrentY = PrintColumns[0];
        // A long teacher's line on the same height would run into it: it goes below that line,
        // unless it would reach the row of figures under it there; then it stays on the line,
        // smaller (down to 6 points) and, when it must, wrapped, to the left of the teacher.
        const double room = teacherLeft - 60 - FirstDataColumnX;
        const QFontMetricsF metrics(vb::PrinterFont(p.FontName, p.FontSize, true));
        if (p.TextWidth(title) <= room) {
            p.Print(title);
        } else if (teacherBottom + metrics.ascent() <= PrintColumns[1] + metrics.ascent() - metrics.capHeight()) {
            p.CurrentY = teacherBottom;
            p.Print(title);
        } else {
            for (const QString &line : print_drawing::FitHeading(title, room, p.FontSize, true, 6)) {
                p.CurrentX = FirstDataColumnX;
                p.Print(line);
            }
            p.FontSize = 12;
        }
    }

    ColumnMid[1] = int16_t(ColumnLeft[1] + p.TextWidth(category + QStringLiteral(":")));
    ColumnMid[2] = int16_t(ColumnLeft[2] + p.TextWidth(QStringLiteral("Average:")));
    auto labelled = [&](double edge, double y, const QString &label, const QString &value) {
        p.CurrentX = edge - p.TextWidth(label);
        p.CurrentY = y;
        p.Print(label + u' ' + value, false);
    };
    // The class figure of a caption such as "72.5%": as it stands, or as its report level.
    auto figure = [&](const QString &caption) {
        if (format != 1)
            return caption;
        PercentToLevel(vb::Val(caption.left(caption.size() - 1)));
        return LevelCodeResult;
    };
    const bool averages = withAverages == 1 && chkEVCHC_Avg->Value() == vb::vbChecked;
    labelled(ColumnMid[1], PrintColumns[1], BlockHeading + u':', SelectedTerm);
    if (averages)
        labelled(ColumnMid[2], PrintColumns[1], QStringLiteral("Average:"), figure(lblEVCAvg100Val->Caption()));
    labelled(ColumnMid[1], PrintColumns[2], category + u':', SelectedCategory);
    if (averages)
        labelled(ColumnMid[2], PrintColumns[2], QStringLiteral("Median:"), figure(lblEVCMedianVal->Caption()));

    // The print date, and the page within the block.
    const double dateEdge = DataAreaWidth + FirstDataColumnX;
    FormatToday(DateFormat);
    if ((BlockPageCount <= 1 && LastTenState <= 1) || EvcCurrentView == 4) {
        p.FontSize = 10;
        p.CurrentX = dateEdge - p.TextWidth(FormattedDate);
        p.CurrentY = PrintColumns[2] + 40;
        p.Print(FormattedDate, false);
    } else {
        p.FontSize = 8;
        p.CurrentX = dateEdge - p.TextWidth(FormattedDate);
        p.CurrentY = PrintColumns[2] - 80;
        p.Print(FormattedDate, false);
        const QString page =
            LastTenState == 2
                ? QStringLiteral("Last 10 of ") + QString::number(SelectedEntryCount) + QStringLiteral(" entries")
                : QStringLiteral("Page: ") + QString::number(BlockPageNumber) + QStringLiteral(" of ") +
                      QString::number(BlockPageCount);
        p.CurrentX = dateEdge - p.TextWidth(page);
        p.CurrentY = PrintColumns[2] + 100;
        p.Print(page, false);
    }

    p.FontSize = 10;
    p.FontBold = false;
    p.ForeColor = Qt::black;
    p.DrawWidth = ThickLineWidth;
}

} // namespace QZ07_98
