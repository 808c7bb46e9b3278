#pragma once
// The chart controls: a graph (bars, lines, points) and a pie. A window sets their properties one
// after another, as it would on the original controls, and ends with PEactions(0), which takes
// the properties as they stand and redraws. The same picture can be painted onto the printer.
//
// Indexed properties are set through call syntax, as on the original controls:
//     graph->YData(0, i) = value;  graph->PointLabels(i) = "0 to 9";
// Properties that only change the look of the original (shadows, gradients, zooming, ...) are
// accepted and kept; they change nothing in the drawing.
#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

class QPainter;

namespace vb {

class PrinterDevice;

// A property indexed from 0 that grows as it is set. Reading past the end gives the default.
template <class T>
class IndexedProperty {
public:
    T &operator()(int i)
    {
        if (i < 0) {
            m_scratch = T();
            return m_scratch;
        }
        if (size_t(i) >= m_values.size())
            m_values.resize(size_t(i) + 1);
        return m_values[size_t(i)];
    }
    T value(int i, const T &fallback = T()) const
    {
        return i >= 0 && size_t(i) < m_values.size() ? m_values[size_t(i)] : fallback;
    }
    bool has(int i) const { return i >= 0 && size_t(i) < m_values.size(); }
    int size() const { return int(m_values.size()); }
    void clear() { m_values.clear(); }

private:
    std::vector<T> m_values;
    T m_scratch{};
};

// A property indexed by subset and point, from 0.
class DataTable {
public:
    double &operator()(int subset, int point);
    double value(int subset, int point) const;
    void clear() { m_rows.clear(); }

private:
    std::vector<std::vector<double>> m_rows;
    double m_scratch = 0;
};

// Enumerated values, with the meanings of the original controls.
enum GraphPlottingMethod : int { GPM_LINE = 0, GPM_BAR = 1, GPM_POINT = 2, GPM_AREA = 3,
                                 GPM_RIBBON = 21 };
enum ManualScaleControl : int { PEMSC_NONE = 0, PEMSC_MIN = 1, PEMSC_MAX = 2, PEMSC_MINMAX = 3 };
enum GridLineControlCode : int { PEGLC_BOTH = 0, PEGLC_YAXIS = 1, PEGLC_XAXIS = 2, PEGLC_NONE = 3 };
enum ChartFontSize : int { PEFS_LARGE = 0, PEFS_MEDIUM = 1, PEFS_SMALL = 2 };
enum ShowPieLabelsCode : int { PEPL_NONE = 0, PEPL_PERCENT = 1, PEPL_LABEL = 2,
                               PEPL_LABEL_PERCENT = 3 };

struct GraphProperties {
    QString MainTitle, SubTitle, XAxisLabel, YAxisLabel;
    int Subsets = 1;
    int Points = 0;
    DataTable YData;
    DataTable XData;
    IndexedProperty<QString> PointLabels;
    IndexedProperty<QString> SubsetLabels;
    IndexedProperty<QColor> SubsetColors;
    IndexedProperty<int> SubsetLineTypes;
    IndexedProperty<int> SubsetPointTypes;
    int PlottingMethod = GPM_LINE;
    int ManualScaleControlY = PEMSC_NONE;
    double ManualMinY = 0;
    double ManualMaxY = 0;
    bool YAxisWholeNumbers = false;
    int GridLineControl = PEGLC_BOTH;
    int ShowYAxis = 0;   // 0 the whole axis; 5 an empty axis (no numbers)
    int ShowXAxis = 0;   // 0 the whole axis; 3 no axis labels
    IndexedProperty<double> HorzLineAnnotation;
    IndexedProperty<int> HorzLineAnnotationType;
    IndexedProperty<QString> HorzLineAnnotationText; // "|L" starts a text placed at the left
    bool ShowAnnotations = false;
    int LineAnnotationTextSize = 100;
    bool ShowLegend = true;
    int FontSize = PEFS_MEDIUM;
    int PointSize = 1;
    QString LeftMargin; // a sample text that widens the left margin
    int RightEdgeSpacing = 0;
    double FontSizeLegendCntl = 1;
    QString MainTitleFont;
    // Accepted, without effect on the drawing.
    bool PrepareImages = false, FocalRect = true, AllowRibbon = false, NoStackedData = false;
    bool FixedFonts = false, BitmapGradientMode = false, SimplePointLegend = false;
    bool SimpleLineLegend = false, MainTitleBold = true, SubTitleBold = true, LabelBold = false;
    bool LineShadows = false;
    int DataShadows = 0, AllowZooming = 0, ZoomStyle = 0, QuickStyle = 0, LegendStyle = 0;
    int GradientBars = 0, TextShadows = 0;
};

struct PieProperties {
    QString MainTitle, SubTitle;
    int Subsets = 1;
    int Points = 0;
    DataTable XData;
    IndexedProperty<QString> PointLabels;
    IndexedProperty<QColor> SubsetColors; // colours of the slices
    int DataPrecision = 1;                // decimals of percent labels
    double GroupingPercent = 0;           // slices below this share are joined into "Other"
    int ShowPieLabels = PEPL_LABEL_PERCENT;
    int AutoExplode = 0;                  // 1: slices drawn slightly apart
    int FontSize = PEFS_MEDIUM;
    // Accepted, without effect on the drawing.
    bool FocalRect = true, Disable3dShadow = false, PrepareImages = false, CacheBmp = false;
    bool FixedFonts = false, BitmapGradientMode = false;
    int DataShadows = 0, BorderTypes = 0;
};

// Paints a chart into a rectangle. unit is the size of one screen pixel in the painter's units
// (1 on screen, 15 on the printer's twips), so texts and lines keep their proportions.
void PaintGraph(QPainter &painter, const QRectF &rect, const GraphProperties &graph, double unit = 1);
void PaintPie(QPainter &painter, const QRectF &rect, const PieProperties &pie, double unit = 1);

// The graph control.
class PegoLite : public QWidget, public GraphProperties {
    Q_OBJECT
public:
    explicit PegoLite(QWidget *parent = nullptr);
    // 0 rebuilds the chart from the properties and redraws it; other actions redraw.
    void PEactions(int action);
    // Draws the chart as last built onto the printer in the rectangle (twips of the scale).
    void PrintOn(PrinterDevice &printer, double x, double y, double width, double height) const;
    // The chart as last built, in an image of the given size.
    QImage Render(const QSize &size) const;
    const GraphProperties &Drawn() const { return m_drawn; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    GraphProperties m_drawn;
    bool m_built = false;
};

// The pie control.
class PepcoLite : public QWidget, public PieProperties {
    Q_OBJECT
public:
    explicit PepcoLite(QWidget *parent = nullptr);
    void PEactions(int action);
    void PrintOn(PrinterDevice &printer, double x, double y, double width, double height) const;
    QImage Render(const QSize &size) const;
    const PieProperties &Drawn() const { return m_drawn; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PieProperties m_drawn;
    bool m_built = false;
};

// Fills a pie of one subset with the values and their labels in the small, flat look of the
// weight pies: no titles, percents with one decimal, slices under 4% joined, slices apart.
// The caller sets what its pie does differently and draws it with PEactions(0).
void FillWeightPie(PepcoLite *pie, const std::vector<double> &values, const QStringList &labels);

// The slices a pie draws: its points in order, those under the grouping share joined into one
// slice labelled "Other" at the end. Shares are fractions of the total (0 when the total is 0).
struct PieSlice {
    QString label;
    double value = 0;
    double share = 0;
    int point = -1; // -1 for the grouped slice
};
std::vector<PieSlice> PieSlices(const PieProperties &pie);

// The value range and step of a graph's Y axis.
struct GraphScale {
    double min = 0, max = 1, step = 1;
};
GraphScale GraphYScale(const GraphProperties &graph);

} // namespace vb
