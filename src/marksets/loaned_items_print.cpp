// The loaned-items sign-out sheet: the school block and the lists' headings over a grid of one
// row per student, the name column on the left and two columns per list (item ID, then status or
// room for initials), a thick line after every fifth row.
#include "marksets/loaned_items_print.h"

#include "core/class_tables.h"
#include "core/loaned_skills.h"
#include "core/markset_tables.h"
#include "core/page_footer.h"
#include "core/user_config.h"
#include "ui/print_drawing.h"
#include "platform/printer.h"
#include "platform/runtime.h"

#include <QList>
#include <algorithm>
#include <cmath>

namespace QZ07_98 {

namespace {

// The page starts a quarter inch in, inside what every printer prints: the school block at its
// top, the lists' heading block and the grid at their places under it.
constexpr double PageTop = 360;
constexpr double PrintGridLeft = 432;
constexpr double NameColumnWidth = 3600;
constexpr double FirstListColumn = 4032;
constexpr double PrintGridTop = PageTop + 1224;
constexpr double HeadingTop = PageTop + 200;
constexpr double TitlesTop = PageTop + 260;
constexpr int MostRows = 50;
// A two-line row's name starts this far under the rule over the row, its extras end twice as
// far over the rule under it.
constexpr double TwoLineClearance = 10;
constexpr double MaxColumnWidth = 2050;
constexpr int Thin = 1;
constexpr int Thick = 3;

struct PrintedList {
    int slot;
    QString title;
    QString author; // empty when the list has none
    QString value;  // "Cost: " and the value; empty when the value is 0
};

using print_drawing::Font;
using print_drawing::P;
using print_drawing::PrintAt;
using print_drawing::Rule;

bool TwoLineRows(const LoanedItemsPrintChoice &choice) { return choice.namePlus[0] > 0 || choice.namePlus[1] > 0; }

// The height of a row: the list's row factor times a 10-point line, as tall as a two-line row's
// name (8 points bold) and extras (6 points) need at their real line heights. The printer is set
// up for the page beforehand; its font comes back at 10 points.
double RowHeight(const LoanedItemsPrintChoice &choice)
{
    Font(10, false);
    double height = P().TextHeight(QStringLiteral("A")) * print_drawing::ClassListRowFactor(SetStudentCount);
    if (TwoLineRows(choice)) {
        Font(8, true);
        double lines = P().TextHeight(QStringLiteral("M"));
        Font(6, false);
        lines += P().TextHeight(QStringLiteral("M"));
        height = std::max(height, lines + 3 * TwoLineClearance);
    }
    Font(10, false);
    return height;
}

// The page measured in twips from the paper's top left corner, in the printout's font.
void StartSheet()
{
    P().ResetScale();
    P().FontName = PrinterFontName;
    P().FontItalic = false;
    P().FontUnderline = false;
    P().DrawWidth = 1;
}

// The students the page's rows hold above the page footer, 50 at the most.
int SheetRows(double rowHeight)
{
    return print_drawing::RowsThatFit(PrintGridTop, PageFooterTop() - print_drawing::TextGap, rowHeight, MostRows);
}

// A value on its line from x, cut with "..." where it would pass `room`.
void PrintCut(const QString &text, double x, double y, double room)
{
    const vb::TextSourceScope source(text);
    PrintAt(x, y, P().TextWidth(text) < room ? text : print_drawing::CutToWidth(text, room));
}

// Two values side by side in the room from x to end, five blanks apart: whole when both fit,
// else each cut to its share, so that neither is lost: a value that fits in half the room keeps
// its width and leaves the rest to the other, else each gets half.
void PrintExtras(const QString &first, const QString &second, double x, double end)
{
    const double room = end - x;
    const double y = P().CurrentY;
    if (first.isEmpty() || second.isEmpty()) {
        if (!first.isEmpty() || !second.isEmpty())
            PrintCut(first.isEmpty() ? second : first, x, y, room);
        return;
    }
    const QString blanks = QStringLiteral("     ");
    if (P().TextWidth(first + blanks + second) < room) {
        PrintAt(x, y, first + blanks);
        PrintAt(P().CurrentX, y, second);
        return;
    }
    const double apart = P().TextWidth(blanks);
    const double shared = std::max(0.0, room - apart);
    const double firstWidth = P().TextWidth(first) + 1, secondWidth = P().TextWidth(second) + 1;
    double firstRoom = shared / 2;
    if (firstWidth <= shared / 2)
        firstRoom = firstWidth;
    else if (secondWidth <= shared / 2)
        firstRoom = shared - secondWidth;
    PrintCut(first, x, y, firstRoom);
    PrintCut(second, x + firstRoom + apart, y, shared - firstRoom);
}

// A value centred in its cell of a list's column, `width` wide from x; a value too long prints
// smaller, then cut, short of the cell's rules.
void PrintInCell(const QString &text, double x, double width, double top)
{
    const double gap = print_drawing::TextGap;
    print_drawing::PrintInWidth(text, x + gap, top, width - 2 * gap, print_drawing::Align::Centre);
}

// The student's value of a "Name plus" choice with its label; empty when the value is empty.
QString Extra(int choice, int s)
{
    const std::pair<const char *, const QString *> extras[] = {{"P1: ", StudentPhones1}, {"P2: ", StudentPhones2},
                                                               {"HF: ", StudentHomeForms}, {"SN: ", StudentNumbers}};
    if (choice < 1 || choice > 4 || extras[choice - 1].second[s].isEmpty())
        return QString();
    return QString::fromLatin1(extras[choice - 1].first) + extras[choice - 1].second[s];
}

} // namespace

int LoanedItemsPageRows(const LoanedItemsPrintChoice &choice)
{
    StartSheet();
    return SheetRows(RowHeight(choice));
}

void PrintLoanedItems(int16_t first, int16_t last, const LoanedItemsPrintChoice &choice)
{
    QList<PrintedList> lists;
    for (int j = 0; j < 10 && lists.size() < 3; ++j) {
        if (!choice.lists[j] || LoanedListTitles[j].isEmpty())
            continue;
        PrintedList list{j, LoanedListTitles[j], LoanedListPublishers[j], QString()};
        if (LoanedListValues[j] != 0)
            list.value = QStringLiteral("Cost: ") + vb::Format(LoanedListValues[j], QStringLiteral("###0.00"));
        lists << list;
    }
    if (lists.isEmpty() || first < 1 || last < first || last > MaxStudents)
        return;
    if (choice.pageStarting)
        choice.pageStarting();

    StartSheet();
    Font(24, false);
    PrintAt(432, PageTop, QStringLiteral(" "));
    const bool twoLineRows = TwoLineRows(choice);
    const double rowHeight = RowHeight(choice);
    const int pageRows = SheetRows(rowHeight);

    // The last page gets three empty rows after its students when they fit.
    int rows = last - first + 1;
    if (SetStudentCount - first < pageRows - 3)
        rows += 3;
    rows = std::min(rows, pageRows);

    const int n = int(lists.size());
    const int columns = 2 * n;
    const double width = P().Width();
    // The grid ends a right margin as wide as its left one in from the paper's edge (the columns
    // narrower with two lists or more), so that every printer prints its right border.
    const double cw = std::min(std::floor((width - FirstListColumn - PrintGridLeft) / columns), MaxColumnWidth);
    QList<double> x(columns + 1);
    x[0] = FirstListColumn;
    for (int j = 1; j <= columns; ++j)
        x[j] = x[j - 1] + cw;
    const double right = x[columns];

    // The grid: its top, a line under every row (thick after every fifth and the last), the
    // edges of the name column and of each list's two columns.
    QList<double> y(rows + 1);
    y[0] = PrintGridTop;
    Rule(PrintGridLeft, PrintGridTop, right, PrintGridTop, Thick);
    for (int r = 1; r <= rows; ++r) {
        y[r] = y[r - 1] + rowHeight;
        Rule(PrintGridLeft, y[r], right, y[r], r % 5 == 0 || r == rows ? Thick : Thin);
    }
    const double bottom = y[rows] - 10;
    Rule(PrintGridLeft, PrintGridTop, PrintGridLeft, bottom, Thick);
    for (int j = 0; j <= columns; ++j)
        Rule(x[j], j % 2 == 0 ? HeadingTop : PrintGridTop, x[j], bottom, j % 2 == 0 ? Thick : Thin);
    Rule(x[0], HeadingTop, right, HeadingTop, Thick);
    auto rowBottom = [&y](int r) { return std::round(y[r] - 10); };

    Font(10, false);
    const double numbersEnd = print_drawing::RowNumbersEnd(PrintGridLeft, QStringLiteral("888"), last);
    for (int p = first; p <= last; ++p) {
        const int r = p - first + 1;
        const int s = StudentOrder[p];
        Font(10, false);
        const QString number = QString::number(p);
        const double numberX = numbersEnd - P().TextWidth(number);
        const double extrasX = std::round(PrintGridLeft + P().TextWidth(QStringLiteral("888. ")));
        const double textTop = rowBottom(r) - P().TextHeight(QStringLiteral("M"));
        if (s < 1 || s > MaxStudents || StudentMembership[s] != 1)
            continue;
        const QString name = number + QStringLiteral(". ") + StudentLastNames[s] + QStringLiteral(", ") +
                             StudentFirstNames[s];
        // A name too long for the name column prints smaller, then cut, on its line.
        const double nameEnd = x[0] - print_drawing::TextGap;
        const double nameRoom = nameEnd - numberX;
        if (!twoLineRows) {
            print_drawing::FitRowName(name, nameRoom);
            print_drawing::PrintInWidth(name, numberX, textTop + (10 - P().FontSize) * 20, nameRoom);
        } else {
            // The name under the rule over the row, the extras over the rule under it: the row is
            // tall enough for both lines.
            Font(6, false);
            const double extrasTop = y[r] - 2 * TwoLineClearance - P().TextHeight(QStringLiteral("M"));
            Font(8, true);
            print_drawing::PrintInWidth(name, numberX, y[r - 1] + TwoLineClearance, nameRoom);
            // The second line keeps to the name column, each value in its share of it.
            Font(6, false);
            P().CurrentY = extrasTop;
            PrintExtras(Extra(choice.namePlus[0], s), Extra(choice.namePlus[1], s), extrasX, nameEnd);
        }
        for (int k = 0; k < n; ++k) {
            const QString id = LoanedItemIds[s * 11 + lists[k].slot];
            const QString status = LoanedItemIds[s * 11 + lists[k].slot + LoanedPlaneSize];
            Font(10, true);
            if (!id.isEmpty())
                PrintInCell(id, x[2 * k], cw, textTop);
            Font(10, false);
            if (LoanColumn2Heading == 0 && !status.isEmpty())
                PrintInCell(status, x[2 * k + 1], cw, textTop);
        }
    }

    // The lists' headings: titles, then authors and values under them, each centred over its
    // list and kept clear of the list's side rules.
    auto overList = [&x, cw](int k, double top, const QString &text) {
        const double clearance = print_drawing::BoxedHeadingClearance;
        print_drawing::PrintInWidth(text, x[2 * k] + clearance, top, 2 * cw - 2 * clearance, print_drawing::Align::Centre);
    };
    Font(10, true);
    double top = TitlesTop;
    for (int k = 0; k < n; ++k)
        overList(k, top, lists[k].title);
    Font(10, false);
    top += P().TextHeight(QStringLiteral("M"));
    Font(8, false);
    for (int k = 0; k < n; ++k)
        if (!lists[k].author.isEmpty())
            overList(k, top, lists[k].author);
    top += P().TextHeight(QStringLiteral("M"));
    for (int k = 0; k < n; ++k)
        if (!lists[k].value.isEmpty())
            overList(k, top, lists[k].value);

    // The mark set over the names, and the columns' headings.
    Font(12, true);
    print_drawing::PrintInWidth(CurrentSetDescription, PrintGridLeft, PrintGridTop - (P().TextHeight(QStringLiteral("M")) + 80),
                                NameColumnWidth, print_drawing::Align::Centre);
    Font(10, true);
    const double headingTop = PrintGridTop - (P().TextHeight(QStringLiteral("M")) + 10);
    const QString second = LoanColumn2Heading == 1 ? QStringLiteral("Initials") : QStringLiteral("Status");
    for (int k = 0; k < n; ++k) {
        const QString ident = QStringLiteral("Ident.");
        PrintAt(x[2 * k] + (cw - P().TextWidth(ident)) / 2, headingTop, ident);
        PrintAt(x[2 * k + 1] + (cw - P().TextWidth(second)) / 2, headingTop, second);
    }
    Font(10, false);

    // The school block over the name column, each line centred in a box of one line of its
    // size, clear of the lists' rule at its right, so that the block stays above the mark set's
    // name: a line too long prints smaller, then on the lines its box holds, then cut.
    top = PageTop;
    const double clearance = print_drawing::BoxedHeadingClearance;
    const auto blockLine = [&top, clearance](const QString &text, double points, bool bold) {
        Font(points, bold);
        const double height = P().TextHeight(QStringLiteral("M"));
        top = print_drawing::PrintHeadingInBox(text, PrintGridLeft + clearance, NameColumnWidth - 2 * clearance, top,
                                               height, points, bold);
    };
    blockLine(SchoolName, 12, false);
    blockLine(ClassHeading, 14, true);
    {
        // The line is the teacher's, the room added to it.
        const vb::TextSourceScope source(ClassTeacher);
        blockLine(ClassTeacher + QStringLiteral("  -  Room: ") + SetRoom, 10, false);
    }
    Font(10, false);

    PrintPageFooter(1);
    P().EndDoc();
}

} // namespace QZ07_98
