// Prints a sample page (texts in several fonts and sizes, lines, boxes, a hatched box, a chart and
// the page footer) to the PDF printer, and renders a bar chart and a pie chart as PNG files.
#include "core/page_footer.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "platform/charts.h"
#include "platform/printer.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

using namespace vb;

namespace {

// Fills the bar chart from two parallel tables, with one label and one count per band. Points must
// stay at 11 to match both tables. The counts add up to 29 students, and the 70 to 79 band is the
// tallest at 9.
void SetBarChart(PegoLite &g)
{
    const char *bands[] = {"0 to 9", "10 to 19", "20 to 29", "30 to 39", "40 to 49", "50 to 59",
                           "60 to 69", "70 to 79", "80 to 89", "90 to 99", "100 +"};
    const double counts[] = {0, 0, 1, 0, 2, 3, 6, 9, 5, 2, 1};
    g.MainTitle = QStringLiteral("AVERAGES - WEIGHTED - Term: [ALL] - Category: [ALL]");
    g.PrepareImages = true;
    g.Subsets = 1;
    g.Points = 11;
    // Subset 0 is the only series, since Subsets is 1, so every count goes into YData row 0 at the
    // same index as its band label.
    for (int i = 0; i < 11; ++i) {
        g.PointLabels(i) = QString::fromLatin1(bands[i]);
        g.YData(0, i) = counts[i];
    }
    g.XAxisLabel = QStringLiteral("Percent Ranges");
    g.SubsetColors(0) = QColor(0, 0, 198);
    g.YAxisLabel = QStringLiteral("Number of Students");
    g.PlottingMethod = GPM_BAR;
    g.GridLineControl = PEGLC_YAXIS;
    g.YAxisWholeNumbers = true;
    g.FontSize = PEFS_MEDIUM;
    // Each chart setup here calls PEactions(0) last, after every property has been set.
    g.PEactions(0);
}

// Fills the pie with five weight shares that add up to 100, one slice per code, in a single
// subset.
void SetPie(PepcoLite &pie)
{
    const char *codes[] = {"TERM1", "TERM2", "EXAM", "QZ1", "QZ2"};
    const double shares[] = {35, 35, 25, 3, 2};
    pie.Subsets = 1;
    pie.Points = 5;
    for (int i = 0; i < 5; ++i) {
        pie.XData(0, i) = shares[i];
        pie.PointLabels(i) = QString::fromLatin1(codes[i]);
    }
    pie.DataPrecision = 1;
    // QZ1 at 3 and QZ2 at 2 are the only shares below this grouping percent of 4.
    pie.GroupingPercent = 4;
    pie.AutoExplode = 1;
    pie.FontSize = PEFS_SMALL;
    pie.ShowPieLabels = PEPL_LABEL;
    pie.PEactions(0);
}

// A student's trend: marks and class averages over 8 entries, as a ribbon with a legend.
void SetTrend(PegoLite &g)
{
    // The third mark (1) lies far below its class average (61). This keeps a deep dip in the
    // ribbon, and the fixed floor of 0 set below keeps that dip in view.
    const double marks[] = {72, 65, 1, 88, 91, 77, 84, 69};
    const double means[] = {70, 68, 61, 75, 80, 72, 74, 71};
    g.PlottingMethod = GPM_RIBBON;
    g.PointSize = 0;
    g.Subsets = 2;
    g.Points = 8;
    // Row 0 holds the student's marks and row 1 the class averages. The subset labels and colours
    // further down use the same two indices. The labels run i * 3 + 2, so entry 0 is "Oct 2" and
    // entry 7 is "Oct 23".
    for (int i = 0; i < 8; ++i) {
        g.YData(1, i) = means[i];
        g.YData(0, i) = marks[i];
        g.PointLabels(i) = QStringLiteral("Oct %1").arg(i * 3 + 2);
    }
    g.MainTitle = QStringLiteral("TRENDS - Term: [ALL] - Cat: [ALL]");
    g.YAxisLabel = QStringLiteral("Mark (%)");
    g.ManualScaleControlY = PEMSC_MIN;
    g.ManualMinY = 0;
    g.GridLineControl = PEGLC_YAXIS;
    g.SubsetLabels(1) = QStringLiteral("Class Average");
    g.SubsetLabels(0) = QStringLiteral("Jordan");
    g.SubsetColors(1) = QColor(255, 255, 0);
    g.SubsetColors(0) = QColor(198, 0, 0);
    g.SubsetLineTypes(0) = 5;
    g.SubsetLineTypes(1) = 5;
    g.PEactions(0);
}

// Categories in the Mode format: bars at level + 1 against annotation lines named by level.
void SetModeCategories(PegoLite &g)
{
    // Level index l is drawn as a line at height l + 1. So "R" sits at 1 and "4" at 5, and a bar
    // of 4 reaches the line for level "3".
    const char *levels[] = {"R", "1", "2", "3", "4"};
    const char *cats[] = {"Knowledge", "Thinking", "Communication", "Application"};
    const double bars[] = {4, 3, 5, 2};
    g.MainTitle = QStringLiteral("CATEGORIES - Term: [ALL]");
    g.Subsets = 1;
    g.Points = 4;
    g.YAxisLabel = QStringLiteral("Mode");
    g.ManualScaleControlY = PEMSC_MINMAX;
    g.ManualMinY = 0;
    // The top level line is at 4 + 1 = 5, and one more unit above it gives a maximum of 6. This
    // leaves room over the highest line and over the bar of 5.
    g.ManualMaxY = 4 + 2;
    g.ShowYAxis = 5;
    for (int l = 0; l <= 4; ++l) {
        g.HorzLineAnnotation(l) = l + 1;
        g.HorzLineAnnotationType(l) = 8;
        g.HorzLineAnnotationText(l) = QStringLiteral("|L") + QString::fromLatin1(levels[l]);
    }
    g.SubsetColors(0) = QColor(255, 0, 0);
    g.LeftMargin = QStringLiteral("XXX");
    g.ShowAnnotations = true;
    for (int i = 0; i < 4; ++i) {
        g.PointLabels(i) = QString::fromLatin1(cats[i]);
        g.YData(0, i) = bars[i];
    }
    g.PlottingMethod = GPM_BAR;
    g.GridLineControl = PEGLC_YAXIS;
    g.FontSize = PEFS_LARGE;
    g.PEactions(0);
}

// A bold Arial heading at (x, 720).
void PrintHeading(PrinterDevice &p, const QString &text, double size, double x)
{
    p.FontName = QStringLiteral("Arial");
    p.FontSize = size;
    p.FontBold = true;
    p.CurrentX = x;
    p.CurrentY = 720;
    p.Print(text);
}

} // namespace

int main(int argc, char **argv)
{
    // Runs without a display unless the caller has already chosen a Qt platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // With no argument, every file is written to the current folder. mkpath's result is not
    // checked, so a folder that cannot be made shows up later as failed saves.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(out);
    UseRecordingPrinters({});
    SetCurrentPrinter(0); // the PDF printer
    // The lambda captures out by value, so the PDF printouts land in the same folder as the PNG
    // files.
    SetPrintoutFolderProvider([out] { return out; });
    QZ07_98::PrinterFontName = QStringLiteral("Arial");

    PegoLite bar;
    SetBarChart(bar);
    PepcoLite pie;
    SetPie(pie);
    // The charts are set up once and used twice: rendered here to PNG, then printed on the page
    // through PrintOn further down.
    bar.Render(QSize(640, 400)).save(out + QStringLiteral("/bar_chart.png"));
    pie.Render(QSize(400, 300)).save(out + QStringLiteral("/pie_chart.png"));
    PegoLite trend;
    SetTrend(trend);
    trend.Render(QSize(560, 300)).save(out + QStringLiteral("/trend_chart.png"));
    PegoLite modes;
    SetModeCategories(modes);
    modes.Render(QSize(560, 320)).save(out + QStringLiteral("/mode_chart.png"));

    PrinterDevice &p = Printer();
    PrintHeading(p, QStringLiteral("SAMPLE PAGE"), 16, 1440);
    p.FontBold = false;
    p.FontSize = 10;
    p.CurrentX = 1440;
    p.CurrentY = 1440;
    p.Print(QStringLiteral("Arial 10 at x 1440, y 1440"));
    p.FontName = QStringLiteral("Times New Roman");
    p.FontSize = 12;
    p.CurrentX = 1440;
    p.CurrentY = 1800;
    // Passing false keeps the print position on this line, so the italic text that follows
    // continues right after it.
    p.Print(QStringLiteral("Times New Roman 12 at x 1440, y 1800 "), false);
    p.FontItalic = true;
    p.Print(QStringLiteral("then italic on the same line"));
    p.FontItalic = false;
    p.FontName = QStringLiteral("Courier New");
    p.FontSize = 8;
    p.CurrentX = 7200;
    p.CurrentY = 2300;
    p.Print(QStringLiteral("Courier 8 at x 7200"));
    p.FontName = QStringLiteral("Arial");
    p.FontSize = 10;
    p.DrawWidth = 5;
    // A thick rule running 432 units in from each side of the page, followed by a dotted and a
    // dashed rule at the same inset. DrawStyle and DrawWidth stay in force until they are set
    // again, which is why each one is reset after use.
    p.Line(432, 2700, p.Width() - 432, 2700);
    p.DrawWidth = 1;
    p.DrawStyle = vbDot;
    p.Line(432, 2900, p.Width() - 432, 2900);
    p.DrawStyle = vbDash;
    p.Line(432, 3100, p.Width() - 432, 3100);
    p.DrawStyle = vbSolid;
    p.DrawWidth = 2;
    p.Line(1440, 3400, 4320, 4400, LineForm::Box);
    p.CurrentX = 1540;
    p.CurrentY = 3500;
    p.Print(QStringLiteral("Box"));
    p.FillStyle = vbDiagonalCross;
    p.Line(5040, 3400, 7920, 4400, LineForm::Box);
    // The fill style is put back to transparent so the diagonal-cross hatch does not carry over to
    // the shapes drawn after it.
    p.FillStyle = vbFSTransparent;
    p.Line(8640, 3400, 11520, 4400, LineForm::BoxFilled);
    p.CurrentX = 1440;
    p.CurrentY = 4600;
    p.Print(QStringLiteral("Right-aligned at 11808:"));
    const QString right = QStringLiteral("Total 88.5");
    // Right-aligns the text by starting it one text width before the edge. For example, a width of
    // 1000 puts x at 10808, so the text ends at 11808.
    p.CurrentX = 11808 - p.TextWidth(right);
    p.CurrentY = 4600;
    p.Print(right);
    bar.PrintOn(p, 1440, 5200, 9360, 5400);
    pie.PrintOn(p, 3600, 10900, 5040, 3600);
    // Set before PrintPageFooter is called, so any program title the footer shows is fixed for
    // this sample.
    QZ07_98::ProgramTitle = QStringLiteral("Tessolin 2007");
    QZ07_98::PrintPageFooter(1);
    // Ends the first document before the orientation changes, so the landscape page below is a
    // separate printout.
    p.EndDoc();

    // A second page in landscape: the footer follows the turned page.
    p.SetOrientation(vbPRORLandscape);
    PrintHeading(p, QStringLiteral("LANDSCAPE PAGE"), 14, 720);
    p.FontBold = false;
    p.FontSize = 10;
    const QString edge = QStringLiteral("ends at x 15120");
    p.CurrentX = 15120 - p.TextWidth(edge);
    p.CurrentY = 1440;
    p.Print(edge);
    p.DrawWidth = 3;
    p.Line(720, 1800, 15120, 1800);
    QZ07_98::PrintPageFooter(0);
    p.EndDoc();
    // The exit code is 1 when no PDF file came out, so a caller can detect a failed run even
    // though the PNG files were written.
    const QStringList files = FlushPdfPrintouts(false);
    for (const QString &f : files)
        std::printf("%s\n", qPrintable(f));
    return files.isEmpty() ? 1 : 0;
}
