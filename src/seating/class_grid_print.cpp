// The grid-format class list page: rows as tall as the list's length allows, the number and name
// area on the left with the identification column at its right edge, the blank columns to the
// right edge of the page, the class's heading block above the names and a summary line under the
// grid.
#include "seating/class_grid_print.h"

#include "core/class_tables.h"
#include "core/course_codes.h"
#include "core/dates.h"
#include "core/markset_tables.h"
#include "core/page_footer.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "ui/print_drawing.h"
#include "platform/printer.h"
#include "platform/runtime.h"

#include <QList>
#include <algorithm>
#include <cmath>

namespace QZ07_98 {

namespace {

constexpr double GridLeft = 432;     // numbers and grid
constexpr double NameArea = 3600;    // from the grid's left edge to the blank columns
constexpr double ColumnsLeft = 4032; // GridLeft + NameArea
constexpr double RightMargin = 504;
// The heading block starts a quarter inch in, inside what every printer prints; the grid keeps
// its 1152 twips of room under it.
constexpr double HeadingTop = 360;   // also where the slanted cells end
constexpr double GridTop = 1512;
constexpr int Thin = 1;

using print_drawing::Font;
using print_drawing::P;
using print_drawing::PrintAt;
using print_drawing::Rule;

// Twips are rounded to the nearest whole twip, halves to the even neighbour.
double Round(double twips) { return std::nearbyint(twips); }

bool IsMember(int set, int student)
{
    return student >= 1 && student <= MaxStudents && StudentMembership[set * StudentStride + student] == 1;
}

// The number of columns the text asks for: its whole part, 15 when outside 1 to 25.
int ColumnCount(const QString &text)
{
    const double n = vb::Int(vb::Val(text));
    return n >= 1 && n <= 25 ? int(n) : 15;
}

// The interval of thick column lines; above the number of columns every line is thick.
int ThickInterval(const QString &text, int columns)
{
    const double t = vb::Int(vb::Val(text));
    if (t > columns)
        return 1;
    return t > 0 ? int(t) : 0;
}

int InsertedRows(const ClassGridChoice &c) { return (c.insertRows[0] ? 1 : 0) + (c.insertRows[1] ? 1 : 0); }

// The rows' height: a line of 10 points times the factor of the whole list's length.
double GridRowHeight()
{
    print_drawing::StartPage(PrinterFontName);
    return P().TextHeight(QStringLiteral("A")) * print_drawing::ClassListRowFactor(SetStudentCount);
}

} // namespace

int ClassGridPageRows(const ClassGridChoice &c)
{
    const double rowHeight = GridRowHeight();
    // The summary line stands 10 twips under the last row's line and ends above the page footer.
    return print_drawing::RowsThatFit(GridTop + InsertedRows(c) * rowHeight, print_drawing::RowsAboveFootLine(10),
                                      rowHeight, 50);
}

void PrintClassGrid(int16_t first, int16_t last, const ClassGridChoice &c)
{
    if (first < 1 || last < first || last > MaxStudents || last - first > 49)
        return;
    const int set = std::clamp<int>(c.set, 0, MaxMarkSets);
    vb::PrinterDevice &p = P();
    const int pageRows = ClassGridPageRows(c);
    const double rowHeight = GridRowHeight();
    p.DrawWidth = Thin;

    // The last page (47 students or fewer) gets three blank rows after the students, as far as
    // the page's rows go.
    const int rows = print_drawing::RowsWithBlanks(first, last, SetStudentCount, pageRows);

    // The identification column's width, measured over the members on this page.
    Font(8, false);
    double reserved = 0;
    if (c.identification == 1) {
        reserved = Round(p.TextWidth(QStringLiteral("M")));
    } else if (c.identification == 2 || c.identification == 3) {
        const QString *field = c.identification == 2 ? StudentHomeForms : StudentNumbers;
        for (int pos = first; pos <= last; ++pos) {
            const int i = StudentOrder[pos];
            if (IsMember(set, i))
                reserved = std::max(reserved, Round(p.TextWidth(field[i])));
        }
    }
    // The identification text never takes more than half the name area; a longer one is fitted
    // into that half.
    const double columnRoom = NameArea / 2;
    reserved = std::min(reserved, columnRoom);
    Font(24, false);
    PrintAt(250, 250, QStringLiteral(" "));
    Font(10, false);
    const double nameWidth = NameArea - reserved;

    // The blank columns share the page's width right of the name area.
    const int n = ColumnCount(c.columnsText);
    const int t = ThickInterval(c.thickText, n);
    const int thick = ThickLineWidth;
    double usable = Round(p.Width() - ColumnsLeft - n * Thin - RightMargin);
    if (t > 0)
        usable = Round(usable - (n / t + 1) * thick);
    const double columnWidth = std::floor(usable / n);
    QList<double> columnX(n + 1);
    columnX[0] = ColumnsLeft;
    for (int j = 1; j <= n; ++j)
        columnX[j] = columnX[j - 1] + columnWidth;
    const double right = columnX[n];

    // Row lines: the top rule, the extra rows, then the rows of the page, thick after every
    // fifth row of the page and under the last.
    QList<double> rowY(rows + 3);
    rowY[0] = GridTop;
    Rule(GridLeft, GridTop, right, GridTop, thick);
    double y = GridTop;
    int k = 0;
    for (int b = 0; b <= 1; ++b) {
        if (!c.insertRows[b])
            continue;
        y += rowHeight;
        rowY[++k] = y;
        Rule(GridLeft, y, right, y, thick);
    }
    for (int i = 1; i <= rows; ++i) {
        y += rowHeight;
        rowY[k + i] = y - 5;
        Rule(GridLeft, y, right, y, i % 5 == 0 || i == rows ? thick : Thin);
    }
    const double bottom = rowY[k + rows];
    Rule(GridLeft, GridTop, GridLeft, bottom, thick);
    Rule(right, GridTop, right, bottom, thick);
    for (int j = 0; j < n; ++j) {
        const int width = j == 0 || (t > 0 && j % t == 0) ? thick : Thin;
        Rule(columnX[j], GridTop, columnX[j], bottom, width);
        if (n > 2)
            Rule(columnX[j], GridTop, columnX[j + 1], HeadingTop, width);
    }
    p.DrawWidth = Thin;

    // The extra rows' labels, the n-th ticked box naming the n-th extra row.
    int labelled = 0;
    for (int b = 0; b <= 1; ++b) {
        if (!c.insertRows[b])
            continue;
        ++labelled;
        Font(10, c.boldLabels);
        // A label too long for the name area prints smaller, then cut, inside it.
        const QString text = c.insertLabels[b] + QStringLiteral("  ");
        const double left = GridLeft + p.TextWidth(QStringLiteral(" "));
        print_drawing::PrintInWidth(text, left, rowY[labelled] - p.TextHeight(QStringLiteral("M")), columnX[0] - 15 - left,
                                    c.rightJustifyLabels ? print_drawing::Align::Right : print_drawing::Align::Left);
    }
    Font(10, false);

    // The students: number, name (shortened and made smaller when it does not fit) and the
    // identification text right-aligned at the blank columns. A position whose student is not
    // in the list stays an empty row.
    int males = 0, others = 0;
    Font(10, false);
    const double numbersEnd = print_drawing::RowNumbersEnd(GridLeft, QStringLiteral("88. "), last);
    for (int pos = first; pos <= last; ++pos) {
        const int r = pos - first + 1;
        const int i = StudentOrder[pos];
        Font(10, false);
        const QString digits = QString::number(pos);
        p.CurrentX = numbersEnd - p.TextWidth(digits);
        p.CurrentY = rowY[k + r] - p.TextHeight(QStringLiteral("M"));
        double size = 10;
        QString name;
        QString column;
        double nameEnd = ColumnsLeft - print_drawing::TextGap;
        double columnWidth = 0;
        if (IsMember(set, i)) {
            p.Print(digits + QStringLiteral(". "), false);
            name = StudentLastNames[i] + QStringLiteral(", ") + StudentFirstNames[i];
            const QString numberRoom = QStringLiteral("88.   ");
            if (p.TextWidth(numberRoom + name) >= nameWidth) {
                name = StudentLastNames[i] + QStringLiteral(", ") + StudentFirstNames[i].left(1) + u'.';
                while (size > 8 && p.TextWidth(name) >= nameWidth - p.TextWidth(numberRoom)) {
                    size -= 1;
                    p.FontSize = size;
                }
            }
            switch (c.identification) {
            case 1:
                column = StudentGenders[i].toUpper();
                (column == QStringLiteral("M") ? males : others) += 1;
                break;
            case 2: column = StudentHomeForms[i]; break;
            case 3: column = StudentNumbers[i]; break;
            case 4: column = StudentCourseCode(int16_t(set), int16_t(i)); break;
            default: break;
            }
            // A name still too long to end short of the identification text or the blank
            // columns prints smaller still, down to 6 points, then cut.
            if (c.identification != 0 && !column.isEmpty()) {
                p.FontSize = 8;
                columnWidth = std::min(p.TextWidth(column + u' '), columnRoom);
                nameEnd -= columnWidth;
            }
            p.FontSize = size;
            print_drawing::FitRowName(name, nameEnd - p.CurrentX);
            size = p.FontSize;
        }
        // A smaller name sits lower, so that it keeps to the row's base line.
        const double drop = (10 - size) * 20;
        p.FontSize = size;
        p.CurrentY += drop;
        if (!name.isEmpty())
            print_drawing::PrintInWidth(name, p.CurrentX, p.CurrentY, nameEnd - p.CurrentX);
        p.FontSize = 10;
        p.CurrentY -= drop;
        p.FontSize = 8;
        p.CurrentY += 40;
        if (c.identification != 0 && !column.isEmpty()) {
            // The text ends a blank short of the blank columns; its room takes in a text of
            // exactly the reserved width.
            const double end = ColumnsLeft - p.TextWidth(QStringLiteral(" "));
            const double room = columnWidth - p.TextWidth(QStringLiteral(" ")) + 1;
            print_drawing::PrintInWidth(column, end - room, p.CurrentY, room, print_drawing::Align::Right);
        }
        p.FontSize = 10;
    }

    // The heading block, each line centred over the number and name area and fitted into it,
    // the block kept above the grid: a line gets the room the lines under it leave at one line
    // each; too long for it, the line prints smaller, then on the lines its room holds, then cut.
    struct HeadingLine {
        QString text;
        double points;
        bool bold;
        double height = 0;
    };
    QList<HeadingLine> block{{ClassHeading, 14, true}, {ClassTeacher, 10, false}};
    MarkSetLocationText();
    if (!MessageText.isEmpty())
        block.append({MessageText, 8, false});
    if (!c.heading.isEmpty() && c.heading.toUpper() != QStringLiteral("[NONE]"))
        block.append({c.heading, 14, true});
    double below = 0;
    for (HeadingLine &line : block) {
        Font(line.points, line.bold);
        line.height = p.TextHeight(QStringLiteral("M"));
        below += line.height;
    }
    y = HeadingTop;
    for (const HeadingLine &line : block) {
        below -= line.height;
        const double room = std::max(line.height, GridTop - y - below);
        y = print_drawing::PrintHeadingInBox(line.text, GridLeft, nameWidth + reserved, y, room, line.points, line.bold);
    }

    // The summary line ends at the grid's right edge just under it; a school too long for the
    // room right of the names prints smaller, then cut, between the counts and the date.
    Font(8, false);
    QString counts;
    if (c.identification == 1)
        counts = QString::number(males) + QStringLiteral(" Males   ") + QString::number(others) +
                 QStringLiteral(" Females     ");
    FormatToday(DateFormat);
    const QString dated = QStringLiteral(" - ") + FormattedDate;
    const QString summary = counts + SchoolName + dated;
    if (p.TextWidth(summary) < right - ColumnsLeft) {
        PrintAt(right - p.TextWidth(summary), bottom + 15, summary);
    } else {
        const double schoolLeft = ColumnsLeft + p.TextWidth(counts);
        const double dateLeft = right - p.TextWidth(dated);
        PrintAt(ColumnsLeft, bottom + 15, counts);
        PrintAt(dateLeft, bottom + 15, dated);
        print_drawing::PrintInWidth(SchoolName, schoolLeft, bottom + 15, dateLeft - schoolLeft, print_drawing::Align::Right);
    }

    PrintPageFooter(1);
    p.EndDoc();
}

} // namespace QZ07_98
