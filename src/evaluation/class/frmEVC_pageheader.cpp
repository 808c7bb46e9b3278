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
    // rules, in a box as high as its three lines whole at their own sizes, so that the rows of
    // figures right of the divider keep below the teacher and every page's table starts at the
    // same height. Texts too wide shrink and wrap; when the three together are too much for the
    // box they share its height and are cut there.
    p.FontSize = 12;
    p.FontBold = true;
    PrintColumns[0] = 400;
    const double h12 = p.TextHeight(QStringLiteral("M"));
    p.FontSize = 16;
    const double titleBottom = 400 + 2 * h12 + p.TextHeight(QStringLiteral("M"));
    // The mark set takes 16 points while it fits with "MM" after it, else 14, else 12.
    double setPoints = 16;
    if (p.TextWidth(CurrentSetDescription + QStringLiteral("MM")) > NameColumnWidth) {
        setPoints = 14;
        p.FontSize = setPoints;
    }
    if (p.TextWidth(CurrentSetDescription + QStringLiteral("MM")) > NameColumnWidth)
        setPoints = 12;
    const double titleLeft = LeftMargin + print_drawing::BoxedHeadingClearance;
    const double titleWidth = NameColumnWidth - 2 * print_drawing::BoxedHeadingClearance;
    print_drawing::PrintStackedHeadings({{SchoolName, titleWidth, 12, true},
                                         {ClassHeading, titleWidth, 12, true},
                                         {CurrentSetDescription, titleWidth, setPoints, true}},
                                        titleLeft, titleWidth, 400, titleBottom);
    p.FontSize = 12;
    p.FontBold = true;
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
        // It goes on the first line, left of the teacher, where it fits there; else on a line of
        // its own under the teacher when a whole line is free above the row of figures; else
        // left of the teacher, shrunk and wrapped, when it fits there whole; else under the
        // teacher, shrunk and cut. It never reaches the row of figures.
        const double rowTop = PrintColumns[1];
        const double room = teacherLeft - 60 - FirstDataColumnX;
        const double across = DataAreaWidth;
        if (p.TextWidth(title) <= room) {
            print_drawing::PrintAt(FirstDataColumnX, PrintColumns[0], title);
        } else if (teacherBottom + p.TextHeight(QStringLiteral("M")) <= rowTop && p.TextWidth(title) < across) {
            print_drawing::PrintAt(FirstDataColumnX, teacherBottom, title);
        } else {
            const QStringList beside =
                room > 0 ? print_drawing::FitInBox(title, room, rowTop - PrintColumns[0]) : QStringList{};
            print_drawing::Font(12, true);
            if (!beside.isEmpty() && beside.join(u' ') == title)
                print_drawing::PrintInBox(title, FirstDataColumnX, PrintColumns[0], room, rowTop - PrintColumns[0]);
            else
                print_drawing::PrintInBox(title, FirstDataColumnX, teacherBottom, across, rowTop - teacherBottom);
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
