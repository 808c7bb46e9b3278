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

constexpr double PrintGridLeft = 432;
constexpr double NameColumnWidth = 3600;
constexpr double FirstListColumn = 4032;
constexpr double PrintGridTop = 1512;
constexpr double HeadingTop = 488;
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

// A line centred over the name column.
void PrintOverNames(double top, const QString &text)
{
    PrintAt(PrintGridLeft + std::floor((NameColumnWidth - P().TextWidth(text)) / 2), top, text);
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

    P().ResetScale();
    P().FontName = PrinterFontName;
    P().FontItalic = false;
    P().FontUnderline = false;
    P().DrawWidth = 1;
    Font(24, false);
    PrintAt(432, 288, QStringLiteral(" "));
    const bool twoLineRows = choice.namePlus[0] > 0 || choice.namePlus[1] > 0;
    Font(10, false);

    int rows = last - first + 1;
    if (SetStudentCount - first < 47)
        rows += 3;
    rows = std::min(rows, 50);
    const double factor = print_drawing::ClassListRowFactor(SetStudentCount);

    const int n = int(lists.size());
    const int columns = 2 * n;
    const double width = P().Width();
    const double cw = std::min(std::floor((width - FirstListColumn - columns - 3 * (n + 1)) / columns), MaxColumnWidth);
    QList<double> x(columns + 1);
    x[0] = FirstListColumn;
    for (int j = 1; j <= columns; ++j)
        x[j] = x[j - 1] + cw;
    const double right = x[columns];

    // The grid: its top, a line under every row (thick after every fifth and the last), the
    // edges of the name column and of each list's two columns.
    const double rowHeight = P().TextHeight(QStringLiteral("A")) * factor;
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
    auto rowTop = [&y](int r) { return r == 1 ? PrintGridTop : std::round(y[r - 1] - 10); };
    auto rowBottom = [&y](int r) { return std::round(y[r] - 10); };

    for (int p = first; p <= last; ++p) {
        const int r = p - first + 1;
        const int s = StudentOrder[p];
        Font(10, false);
        const QString number = QString::number(p);
        const double numberX = PrintGridLeft + P().TextWidth(QStringLiteral("888")) - P().TextWidth(number);
        const double extrasX = std::round(PrintGridLeft + P().TextWidth(QStringLiteral("888. ")));
        const double textTop = rowBottom(r) - P().TextHeight(QStringLiteral("M"));
        if (s < 1 || s > MaxStudents || StudentMembership[s] != 1)
            continue;
        const QString name = number + QStringLiteral(". ") + StudentLastNames[s] + QStringLiteral(", ") +
                             StudentFirstNames[s];
        // A name too long for the name column prints smaller: in a one-line row on its line, in
        // a two-line row from the row's top.
        const double nameRoom = x[0] - print_drawing::TextGap - numberX;
        if (!twoLineRows) {
            print_drawing::FitRowName(name, nameRoom);
            PrintAt(numberX, textTop + (10 - P().FontSize) * 20, name);
        } else {
            Font(8, true);
            print_drawing::FitRowName(name, nameRoom);
            PrintAt(numberX, rowTop(r) + 10, name);
            Font(6, false);
            const double extrasTop = rowBottom(r) - P().TextHeight(QStringLiteral("M")) - 10;
            P().CurrentX = extrasX;
            P().CurrentY = extrasTop;
            const QString firstExtra = Extra(choice.namePlus[0], s);
            if (!firstExtra.isEmpty())
                P().Print(firstExtra + QStringLiteral("     "), false);
            const QString secondExtra = Extra(choice.namePlus[1], s);
            if (!secondExtra.isEmpty())
                PrintAt(P().CurrentX, extrasTop, secondExtra);
        }
        for (int k = 0; k < n; ++k) {
            const QString id = LoanedItemIds[s * 11 + lists[k].slot];
            const QString status = LoanedItemIds[s * 11 + lists[k].slot + LoanedPlaneSize];
            Font(10, true);
            if (!id.isEmpty())
                PrintAt(x[2 * k] + std::max(0.0, std::round((cw - P().TextWidth(id)) / 2)), textTop, id);
            Font(10, false);
            if (LoanColumn2Heading == 0 && !status.isEmpty())
                PrintAt(x[2 * k + 1] + (cw - P().TextWidth(status)) / 2, textTop, status);
        }
    }

    // The lists' headings: titles, then authors and values under them.
    auto centredOverList = [&x, cw](int k, const QString &text) {
        return x[2 * k] + std::max(0.0, std::round((2 * cw - P().TextWidth(text)) / 2));
    };
    Font(10, true);
    double top = 548;
    for (int k = 0; k < n; ++k)
        PrintAt(centredOverList(k, lists[k].title), top, lists[k].title);
    Font(10, false);
    top += P().TextHeight(QStringLiteral("M"));
    Font(8, false);
    for (int k = 0; k < n; ++k)
        if (!lists[k].author.isEmpty())
            PrintAt(centredOverList(k, lists[k].author), top, lists[k].author);
    top += P().TextHeight(QStringLiteral("M"));
    for (int k = 0; k < n; ++k)
        if (!lists[k].value.isEmpty())
            PrintAt(centredOverList(k, lists[k].value), top, lists[k].value);

    // The mark set over the names, and the columns' headings.
    Font(12, true);
    PrintOverNames(PrintGridTop - (P().TextHeight(QStringLiteral("M")) + 80), CurrentSetDescription);
    Font(10, true);
    const double headingTop = PrintGridTop - (P().TextHeight(QStringLiteral("M")) + 10);
    const QString second = LoanColumn2Heading == 1 ? QStringLiteral("Initials") : QStringLiteral("Status");
    for (int k = 0; k < n; ++k) {
        const QString ident = QStringLiteral("Ident.");
        PrintAt(x[2 * k] + (cw - P().TextWidth(ident)) / 2, headingTop, ident);
        PrintAt(x[2 * k + 1] + (cw - P().TextWidth(second)) / 2, headingTop, second);
    }
    Font(10, false);

    // The school block over the name column, each line fitted into it.
    top = 288;
    top = print_drawing::PrintFittedHeading(SchoolName, PrintGridLeft, NameColumnWidth, top, 12, false);
    top = print_drawing::PrintFittedHeading(ClassHeading, PrintGridLeft, NameColumnWidth, top, 14, true);
    print_drawing::PrintFittedHeading(ClassTeacher + QStringLiteral("  -  Room: ") + SetRoom, PrintGridLeft, NameColumnWidth,
                                      top, 10, false);
    Font(10, false);

    PrintPageFooter(1);
    P().EndDoc();
}

} // namespace QZ07_98
