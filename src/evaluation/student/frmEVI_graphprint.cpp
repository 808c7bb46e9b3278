// The two graphs of a printed student report's Summary part, drawn with text and lines on the
// printer: the trends graph (the student's percent marks entry by entry as a thick line, the
// class averages as a dashed one) and the modal analysis (a hatched bar per mode level, as high
// as the share of the student's weighted marks at that level). Title and explanation stand in
// the name column, the graph spans the rest of the page from the name column's right end.
#include "evaluation/student/frmEVI.h"

#include "core/calc/calc_results.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/level_tables.h"
#include "core/markset_tables.h"
#include "ui/print_drawing.h"
#include "platform/printer.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace QZ07_98 {

using print_drawing::Font;
using print_drawing::PrintAt;
using print_drawing::Whole;
using print_drawing::Width;

namespace {

constexpr double kGraphHeight = 2304; // an inch and six tenths

// Where both graphs stand: the vertical axis at the name column's right end, the horizontal one
// across to the right edge of the report's frames, the top 300 twips below the last block.
struct GraphFrame {
    double axisX;
    double width;
    double top;
    double baseline;
};

GraphFrame StartGraph(StudentReportLayout &L)
{
    L.PrintY = Whole(L.NextY + 300);
    return {double(L.LeftMargin + L.NameColumnWidth), double(L.UsableWidth + L.GapWide - L.GapNarrow),
            double(L.PrintY), L.PrintY + kGraphHeight};
}

// Prints the text centred in the name column and ends the line.
void CentredLine(const StudentReportLayout &L, const QString &text)
{
    vb::PrinterDevice &p = vb::Printer();
    p.CurrentX = L.LeftMargin + std::floor((L.NameColumnWidth - Width(text)) / 2);
    p.Print(text, true);
}

// Prints the lines one under another from the current y, each starting at x.
void PrintLines(double x, const QStringList &lines)
{
    vb::PrinterDevice &p = vb::Printer();
    for (const QString &line : lines) {
        p.CurrentX = x;
        p.Print(line, true);
    }
}

// A dotted grid line at y across the graph, its label right-aligned against the axis just above.
void GridLine(const GraphFrame &g, double y, const QString &label)
{
    vb::PrinterDevice &p = vb::Printer();
    p.DrawWidth = 1;
    p.DrawStyle = vb::vbDot;
    p.Line(g.axisX, y, g.axisX + g.width, y);
    PrintAt(g.axisX - Width(label), y - 100, label);
}

void Axes(const GraphFrame &g)
{
    vb::PrinterDevice &p = vb::Printer();
    p.DrawWidth = 2;
    p.DrawStyle = vb::vbSolid;
    p.Line(g.axisX, g.top, g.axisX, g.baseline);
    p.Line(g.axisX, g.baseline, g.axisX + g.width, g.baseline);
}

// What the trends graph shows, in lines of the name column's width.
QStringList TrendExplanation(bool compare, bool allTerms, int voidel)
{
    const QString count = QString::number(voidel);
    if (compare) {
        QStringList lines = {QStringLiteral("This graph compares student"), QStringLiteral("performance to the class")};
        if (allTerms && voidel == 0)
            lines << QStringLiteral("average for all entries.");
        else if (allTerms)
            lines << QStringLiteral("average for all entries except")
                  << QStringLiteral("for ") + count + QStringLiteral(" labeled 'Voidel'.");
        else if (voidel == 0)
            lines << QStringLiteral("average for all selected") << QStringLiteral("entries.");
        else
            lines << QStringLiteral("average for all selected")
                  << QStringLiteral("entries except for ") + count + QStringLiteral(" labeled")
                  << QStringLiteral("'Voidel'.");
        return lines;
    }
    QStringList lines = {QStringLiteral("This graph shows student")};
    if (allTerms && voidel == 0)
        lines << QStringLiteral("performance for all entries.");
    else if (allTerms)
        lines << QStringLiteral("performance for all entries ")
              << QStringLiteral("except for ") + count + QStringLiteral(" labeled 'Voidel'.");
    else if (voidel == 0)
        lines << QStringLiteral("performance for all selected") << QStringLiteral("entries.");
    else
        lines << QStringLiteral("performance for all selected") << QStringLiteral("entries except for ") + count
              << QStringLiteral("labeled 'Voidel'.");
    return lines;
}

QString ShortDate(int entry)
{
    FormattedDate.clear();
    FormatDateForDisplay(EntryDates[entry], 1);
    return FormattedDate;
}

// The step between the modal graph's five grid lines and the top of its scale, for the largest
// share.
struct ModalScale {
    double step;
    double top;
};

ModalScale ScaleFor(float largest)
{
    static const struct {
        float upTo;
        ModalScale scale;
    } steps[] = {{1, {0.2, 1}}, {5, {1, 5}}, {10, {2, 10}}, {25, {5, 25}}, {50, {10, 50}}};
    for (const auto &s : steps)
        if (largest <= s.upTo)
            return s.scale;
    return {20, 100};
}

} // namespace

void frmEVI::PrintTrendsGraph()
{
    vb::PrinterDevice &p = vb::Printer();
    StudentReportLayout &L = ReportLayout;
    const int s = std::clamp<int>(EviStudent, 0, StudentStride - 1);
    const int n = std::min<int>(GraphEntryCount, GraphEntries.size() - 1);
    const bool compare = ColCompare() == 1;
    const GraphFrame g = StartGraph(L);
    auto entry = [&](int k) { return std::clamp<int>(GraphEntries[k], 0, MaxEntries); };

    Font(12, true);
    const QString title = QStringLiteral("TRENDS");
    PrintAt(L.LeftMargin + std::floor((L.NameColumnWidth - Width(title)) / 2), L.PrintY - 100, title);

    Font(8, false);
    p.CurrentY = L.PrintY + 360;
    PrintLines(L.LeftMargin + 2 * L.GapEnd,
               TrendExplanation(compare, cboEVITerm->Text() == QLatin1String("[ALL]"), EviVoidelCount));

    // The legend: a sample of each line after its name, ending short of the scale's numbers.
    if (compare) {
        const double legendY = p.CurrentY + 360;
        const QString &name = StudentFirstNames[s];
        Font(10, false);
        if (Width(name + QStringLiteral("1000000")) > L.NameColumnWidth)
            Font(8, false);
        const double sampleEnd = g.axisX - Width(QStringLiteral("100000"));
        PrintAt(L.LeftMargin + L.GapEnd, legendY, name);
        p.DrawStyle = vb::vbSolid;
        p.DrawWidth = 3;
        p.Line(p.CurrentX + 100, legendY + 120, sampleEnd, legendY + 120);
        PrintAt(L.LeftMargin + L.GapEnd, legendY + 320, QStringLiteral("Class Average"));
        p.DrawWidth = 1;
        p.DrawStyle = vb::vbDash;
        p.Line(p.CurrentX + 100, legendY + 440, sampleEnd, legendY + 440);
    }

    // The scale: bands of 20 percent, at least five, enough for the largest mark or average.
    double largest = 0;
    for (int k = 1; k <= n; ++k) {
        const int e = entry(k);
        largest = std::max({largest, double(MarkPercents[e * StudentStride + s]), double(EntryClassMeanPercents[e])});
    }
    // Kept to a count of lines the page can take, however wild a mark.
    const int bands = int(std::clamp(std::floor((largest - 1) / 20) + 1, 5.0, 2304.0));
    const double bandHeight = std::nearbyint(kGraphHeight / bands);
    const double twipsPerPercent = std::nearbyint(kGraphHeight / (bands * 20.0));

    L.NextY = Whole(g.baseline);
    Font(10, false);
    for (int i = 1; i <= bands; ++i)
        GridLine(g, g.baseline - i * bandHeight, QString::number(i * 20) + u' ');

    // The entry axis: a tick for every entry; numbers or dates under it, on two rows and every
    // fifth only where they would crowd.
    const double entryStep = std::min(500.0, std::nearbyint(g.width / (n - 1.0)));
    auto xOf = [&](int k) { return g.axisX + (k - 1) * entryStep; };
    if (CategoryClassMeans[s] > 0) {
        const bool byDate = GraphOrderColumn == 2;
        const double size = (n >= 50 && n <= 74) || n >= 200 || byDate ? 6 : 8;
        const bool staggered = (n >= 31 && n <= 79) || n > 150 || byDate;
        const bool everyFifth = n >= 75 || (byDate && n >= 40);
        Font(size, false);
        const double row0 = g.baseline;
        const double row1 = std::nearbyint(size * 20 + g.baseline + 20);
        const QString caption = byDate ? QStringLiteral("Date: ") : QStringLiteral("Entry:  ");
        PrintAt(g.axisX - Width(caption), row0, caption);
        p.DrawWidth = 1;
        p.DrawStyle = vb::vbSolid;
        for (int k = 1; k <= n; ++k) {
            const double x = xOf(k);
            p.Line(x, g.baseline, x, g.baseline - 100);
            if (everyFifth && k % 5 != 0)
                continue;
            const QString label = byDate ? ShortDate(entry(k)) : QString::number(entry(k));
            PrintAt(x - Width(label) / 2, staggered && k % 2 == 0 ? row1 : row0, label);
        }
        L.NextY = Whole(p.TextHeight(QStringLiteral("M")) + (staggered ? row1 : row0));
    }

    // A Zero! mark stands at 1 percent, just above the axis.
    auto yOf = [&](float percent) {
        double v = std::nearbyint(double(percent));
        if (v < 0)
            v = 1;
        return g.baseline - v * twipsPerPercent;
    };
    auto plot = [&](auto percentOf) {
        for (int k = 2; k <= n; ++k)
            p.Line(xOf(k - 1), yOf(percentOf(entry(k - 1))), xOf(k), yOf(percentOf(entry(k))));
    };
    p.DrawWidth = 3;
    p.DrawStyle = vb::vbSolid;
    plot([s](int e) { return MarkPercents[e * StudentStride + s]; });
    if (compare) {
        p.DrawWidth = 1;
        p.DrawStyle = vb::vbDash;
        plot([](int e) { return EntryClassMeanPercents[e]; });
    }
    Axes(g);
}

void frmEVI::EVIHC_Levels()
{
    const int s = std::clamp<int>(EviStudent, 0, StudentStride - 1);
    const float total = ModeTallyTotals[s];
    if (!(total > 0))
        return;
    vb::PrinterDevice &p = vb::Printer();
    StudentReportLayout &L = ReportLayout;
    const GraphFrame g = StartGraph(L);

    Font(12, true);
    p.CurrentY = L.PrintY - 100;
    CentredLine(L, QStringLiteral("MODAL"));
    CentredLine(L, QStringLiteral("ANALYSIS"));
    Font(10, true);
    CentredLine(L, WeightingMethod == 2 ? QStringLiteral("(EQUAL WEIGHT)") : QStringLiteral("(WEIGHTED)"));

    // The explanation, its paragraphs parted by half-height lines.
    const double indent = L.LeftMargin + 2 * L.GapEnd;
    Font(8, false);
    PrintLines(indent, {QString(), QStringLiteral("Achievement at each level"),
                        QStringLiteral("is indicated in this graph. The"), QStringLiteral("tallest bar is the Mode.")});
    for (const QString &paragraph : {QStringLiteral("The vertical scale is Percent."),
                                     QStringLiteral("Bracketed number is that\nlevel's lower limit (%).")}) {
        Font(4, false);
        PrintLines(indent, {QString()});
        Font(8, false);
        PrintLines(indent, paragraph.split(u'\n'));
    }

    // The shares of the levels the table has; levels past the tallies have none.
    const int levels = std::clamp<int>(ModeLevelCount, 0, LevelRowTop);
    float shares[LevelRowTop + 1] = {};
    float largest = 0;
    for (int level = 0; level <= std::min(levels, ModeTallyTop); ++level) {
        shares[level] = RoundOneDecimal(ModeLevelTallies[level * StudentStride + s] * 100 / total);
        largest = std::max(largest, shares[level]);
    }
    const ModalScale scale = ScaleFor(largest);

    Font(10, false);
    L.NextY = Whole(g.baseline);
    const double gridStep = std::nearbyint(kGraphHeight / 5);
    for (int i = 1; i <= 5; ++i) {
        const QString label = scale.step < 1 ? QString::number(i * scale.step, 'f', 1) : QString::number(i * scale.step);
        GridLine(g, g.baseline - i * gridStep, label + u' ');
    }

    // The level captions under the graph, each centred in its column.
    Font(levels > 10 ? 6 : 8, false);
    const double levelStep = std::nearbyint(g.width / (levels + 1));
    const QString caption = QStringLiteral("Level:  ");
    PrintAt(g.axisX - Width(caption), g.baseline, caption);
    for (int level = 0; level <= levels; ++level) {
        const QString text =
            ModeLevelCodes[level] + QStringLiteral(" (") + QString::number(ModeLevelCutOffs[level]) + u')';
        PrintAt(g.axisX + level * levelStep + (levelStep - Width(text)) / 2, g.baseline, text);
    }
    L.NextY = Whole(p.TextHeight(QStringLiteral("M")) + g.baseline);

    // The bars: hatched boxes from a small gap after their column's start to the next column.
    const double inset = levels <= 6 ? 200 : 50;
    p.FillStyle = vb::vbDiagonalCross;
    p.DrawWidth = 3;
    p.DrawStyle = vb::vbSolid;
    for (int level = 0; level <= levels; ++level) {
        if (!(shares[level] > 0))
            continue;
        const double start = g.axisX + level * levelStep;
        p.Line(start + inset, g.baseline, start + levelStep, g.baseline - kGraphHeight * shares[level] / scale.top,
               vb::LineForm::Box);
    }
    Axes(g);
    p.FillStyle = vb::vbFSTransparent;
}

} // namespace QZ07_98
