// The printed distribution under the class summary: a ruled box titled DISTRIBUTION with how many
// students fall into each percent band, report level or mode level, and when Rank is ticked every
// member of the mark set in rank order with the result, in four columns under it.
#include "evaluation/class/frmEVC.h"
#include "evaluation/frmEVC_parts.h"

#include "core/calc/calc_results.h"
#include "core/class_tables.h"
#include "core/level_tables.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/user_config.h"
#include "evaluation/class/class_report_print.h"
#include "evaluation/distribution_print.h"
#include "evaluation/entry_print_layout.h"
#include "platform/printer.h"
#include "platform/runtime.h"

#include <algorithm>
#include <climits>

namespace QZ07_98 {

using namespace evc;
using namespace class_report;
using entry_print::P;
using entry_print::PrintAt;
using entry_print::PrintEndingAt;

namespace {

// The rank list's columns: 2808 twips apart, the rank ending at ColumnLeft, the result at
// ColumnRight (360 twips before the next column), the leader dots stopping at ColumnMid; closer
// on a page too narrow for four such columns inside the block's right rule.
constexpr int RankColumnStep = 2808;
constexpr int RankColumnSpacing = 360;

// Centred in the title block at y, moving to the next line of the font in force.
void PrintTitleLine(double y, const QString &text)
{
    P().CurrentX = entry_print::LeftMargin + std::floor((entry_print::NameBlockWidth - Width(text)) / 2);
    P().CurrentY = y;
    P().Print(text);
}

// The members of the mark set in the rank list's order: those with a result by rank (a shared rank
// keeps record order, a rank of 0 goes after the ranked), then those without one in record order.
// Every member keeps a line, whatever the ranks hold.
QList<int16_t> RankListOrder()
{
    QList<int16_t> ranked;
    QList<int16_t> unranked;
    for (int s = 1; s <= std::clamp<int>(StudentCount, 0, MaxStudents); ++s) {
        if (!entry_print::IsSetMember(s))
            continue;
        (CategoryClassMeans[s] > 0 ? ranked : unranked) << int16_t(s);
    }
    auto key = [](int16_t s) { return StudentRanks[s] > 0 ? int(StudentRanks[s]) : INT_MAX; };
    std::stable_sort(ranked.begin(), ranked.end(), [&](int16_t a, int16_t b) { return key(a) < key(b); });
    return ranked + unranked;
}

// The student as the class printouts identify students: "Last, F.", the code name or the number.
QString RankListName(int16_t s)
{
    switch (ClassReportIdentify) {
    case 1:
        return StudentCodeNames[s];
    case 2:
        return StudentNumbers[s];
    default:
        return StudentLastNames[s] + QStringLiteral(", ") + vb::Left(StudentFirstNames[s], 1) + u'.';
    }
}

// Prints `before`, the student's name and a blank on the line from the print position; a name
// that would pass `end` prints smaller, down to 6 points (a real name's last name cut there when
// it must), the rest at the size in force.
void PrintRankListName(const QString &before, int16_t s, double end)
{
    vb::PrinterDevice &p = P();
    const QString name = RankListName(s);
    if (p.CurrentX + p.TextWidth(before + name) <= end) {
        p.Print(before + name + u' ', false);
        return;
    }
    p.Print(before, false);
    if (ClassReportIdentify == 0)
        print_drawing::PrintNameShrinking(StudentLastNames[s], name.mid(StudentLastNames[s].size()), end);
    else
        print_drawing::PrintNameShrinking(name, QString(), end);
    p.Print(QStringLiteral(" "), false);
}

// The rank list's lines: a column of four holds every member, one line at the least.
int RankListRows() { return std::max((std::max<int>(SetStudentCount, 0) + 3) / 4, 1); }

} // namespace

double frmEVC::EVC_DistributionHeight()
{
    vb::PrinterDevice &p = P();
    SetFont(10, false);
    const double h = p.TextHeight(QStringLiteral("M"));
    // The gap above the box, its title band of two lines, and the rank list's lines under it.
    double height = 200 + 40 + Whole(h) + Whole(h + 40);
    if (IncludeRank == 1 && EvcResultFormat != 2) {
        SetFont(9, false);
        height += 60 + RankListRows() * p.TextHeight(QStringLiteral("M")) + 60;
    }
    SetFont(10, false);
    return height;
}

void frmEVC::EVC_PrintDistribution(const std::function<void()> &newPage)
{
    vb::PrinterDevice &p = P();
    EVC_ClearColumnTables();
    EVC_CalcDist();
    SetFont(10, false);
    const double h = p.TextHeight(QStringLiteral("M"));
    BlockTop = PrintY + 200;
    PrintColumns[0] = BlockTop + 40;
    PrintColumns[1] = Whole(PrintColumns[0] + h);
    PrintColumns[2] = Whole(PrintColumns[1] + h + 40);
    PrintY = PrintColumns[2];

    const double right = EVC_TableRightBorder();
    p.DrawWidth = ThickLineWidth;
    p.Line(LeftMargin, BlockTop, right, PrintY, vb::LineForm::Box);
    p.Line(LeftMargin + NameColumnWidth, BlockTop, LeftMargin + NameColumnWidth, PrintY);

    SetFont(12, true);
    PrintTitleLine(PrintColumns[0], QStringLiteral("DISTRIBUTION"));
    const int format = std::clamp<int>(EvcResultFormat, 0, 2);
    if (format > 0) {
        SetFont(8, false);
        PrintTitleLine(p.CurrentY, format == 1 ? u'(' + ReportLevelCaption + u')' : QStringLiteral("(Mode)"));
    }
    SetFont(10, false);

    auto count = [this](int i) { return int(EvcDistCounts[std::clamp(i, 0, 25)]); };
    QList<distribution_print::Item> items;
    if (format == 0) {
        items = distribution_print::PercentItems(count);
        ColumnGap = distribution_print::PercentColumns(FirstDataColumnX, DataAreaWidth, ColumnMid, ColumnRight);
    } else {
        const int top = std::clamp<int>(format == 1 ? ReportLevelCount : ModeLevelCount, 0, LevelRowTop);
        for (int level = 0; level <= top; ++level) {
            if (format == 1) {
                items << distribution_print::Item{ReportLevelCodes[level], QStringLiteral(":"), count(level)};
            } else if (ShowModeAsPercent == 1) {
                ModeLevelValue(level, 1, 100);
                items << distribution_print::Item{vb::Format(ModePercent, QStringLiteral("#0")), QStringLiteral(": "),
                                                  count(level)};
            } else {
                items << distribution_print::Item{ModeLevelCodes[level], QStringLiteral(":"), count(level)};
            }
        }
        ColumnGap = distribution_print::LevelColumns(FirstDataColumnX, DataAreaWidth, top, ColumnMid, ColumnRight,
                                                     [](int) { return QStringLiteral(" 88"); });
    }
    distribution_print::PrintItems(items, ColumnMid, ColumnRight, PrintColumns[0], PrintColumns[1]);

    // Ranks mean nothing for modes.
    if (format == 2)
        IncludeRank = 0;
    if (IncludeRank == 1) {
        SetFont(9, false);
        const double lineHeight = p.TextHeight(QStringLiteral("M"));
        const QList<int16_t> order = RankListOrder();
        // Four columns of `rows` lines each; on a page too short for them, as many lines as fit,
        // the list going on in four columns on the next page.
        int rows = RankListRows();
        BlockTop = PrintY;
        PrintY += 60;
        double firstRow = PrintY;
        const double bottom = print_drawing::RowsBottom(60);
        int pageRows = newPage ? print_drawing::RowsThatFit(firstRow, bottom, lineHeight, rows) : rows;
        // The first column's ranks end where two digits fit before it; three where the list goes
        // on on a later page and reaches rank 100, since that page's first column holds later ranks.
        const bool threeDigits = pageRows < rows && order.size() >= 100;
        const double firstLeft = LeftMargin + Width(threeDigits ? QStringLiteral("  888") : QStringLiteral("  88"));
        const double step =
            std::min<double>(RankColumnStep, std::floor((right - print_drawing::TextGap - firstLeft + RankColumnSpacing) / 4));
        for (int k = 1; k <= 4; ++k) {
            ColumnLeft[k] = Whole(firstLeft + (k - 1) * step);
            ColumnRight[k] = int16_t(ColumnLeft[k] + step - RankColumnSpacing);
            ColumnMid[k] = Whole(ColumnRight[k] - Width(QStringLiteral(" 888.8")));
        }
        p.CurrentY = firstRow;
        int column = 1;
        int filled = 0;
        qsizetype onPage = 0;
        for (qsizetype i = 0; i < order.size(); ++i) {
            const int16_t s = order[i];
            if (newPage && onPage == 4 * qsizetype(pageRows)) {
                // The page is full: the list's frame closes on it and the list goes on under the
                // next page's heading, in columns as long as the rest needs.
                p.DrawWidth = ThickLineWidth;
                p.Line(right, BlockTop, right, PrintY);
                p.Line(LeftMargin, BlockTop, LeftMargin, PrintY);
                p.Line(LeftMargin, PrintY, right, PrintY);
                int16_t left[5], mid[5], rightEdge[5];
                std::copy(ColumnLeft, ColumnLeft + 5, left);
                std::copy(ColumnMid, ColumnMid + 5, mid);
                std::copy(ColumnRight, ColumnRight + 5, rightEdge);
                newPage();
                std::copy(left, left + 5, ColumnLeft);
                std::copy(mid, mid + 5, ColumnMid);
                std::copy(rightEdge, rightEdge + 5, ColumnRight);
                SetFont(9, false);
                BlockTop = PrintY + 200;
                p.DrawWidth = ThickLineWidth;
                p.Line(LeftMargin, BlockTop, right, BlockTop);
                PrintY = BlockTop + 60;
                firstRow = PrintY;
                rows = int((order.size() - i + 3) / 4);
                pageRows = print_drawing::RowsThatFit(firstRow, bottom, lineHeight, rows);
                p.CurrentY = firstRow;
                column = 1;
                filled = 0;
                onPage = 0;
            }
            ++onPage;
            const double y = p.CurrentY;
            if (CategoryClassMeans[s] > 0) {
                const QString rank = QString::number(StudentRanks[s]);
                PrintEndingAt(ColumnLeft[column], y, rank);
                const float result = StudentResults[s];
                QString value;
                double valueX = 0;
                if (result < 0.01f) {
                    value = ZeroMarkText;
                    valueX = ColumnRight[column] - Width(ZeroMarkText);
                } else if (format == 1) {
                    PercentToLevel(result);
                    value = LevelCodeResult;
                    valueX = ColumnMid[column] + Width(QStringLiteral("  "));
                } else {
                    value = vb::Format(result, EvcNumberFormat);
                    valueX = ColumnRight[column] - Width(value);
                }
                PrintRankListName(QStringLiteral(". "), s, valueX - print_drawing::TextGap);
                // The leader dots stop where the next would run into the value.
                const double dot = Width(QStringLiteral("."));
                while (p.CurrentX <= ColumnMid[column] && p.CurrentX + dot + print_drawing::TextGap <= valueX)
                    p.Print(QStringLiteral(". "), false);
                p.CurrentX = valueX;
                p.Print(value);
            } else {
                SetFont(8, false);
                const QString voidel = QStringLiteral("Voidel");
                const double voidelX = ColumnRight[column] - Width(voidel);
                p.CurrentX = ColumnLeft[column];
                p.CurrentY = y;
                PrintRankListName(QString(), s, voidelX - print_drawing::TextGap);
                const double dot = Width(QStringLiteral("."));
                while (p.CurrentX + dot + print_drawing::TextGap <= voidelX)
                    p.Print(QStringLiteral(". "), false);
                p.CurrentX = voidelX;
                p.Print(voidel);
                SetFont(9, false);
            }
            if (++filled == pageRows) {
                PrintY = std::max(PrintY, int32_t(Whole(p.CurrentY + 60)));
                p.CurrentY = firstRow;
                filled = 0;
                // The table has room for 25 columns; the rows keep the list within four.
                column = std::min(column + 1, MaxPrintColumns);
            }
        }
        p.DrawWidth = ThickLineWidth;
        p.Line(right, BlockTop, right, PrintY);
        p.Line(LeftMargin, BlockTop, LeftMargin, PrintY);
        p.Line(LeftMargin, PrintY, right, PrintY);
    }
    SetFont(10, false);
}

} // namespace QZ07_98
