/*
 * Paints graphs and pies with QPainter, on screen, into images and on the printer. GraphYScale
 * fixes the Y range and step, and PieSlices turns pie values into shares and groups the small
 * ones; the painters lay texts out from the edges inwards and draw the chart in what is left. The
 * unit argument scales every pixel size, so 15 gives the same proportions in printer twips. The
 * two widgets copy their property part into m_drawn on PEactions(0), and every paint, render and
 * print draws that copy, so property changes show only after the next PEactions(0).
 */
#include "platform/charts.h"

#include "platform/printer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace vb {
namespace {

// Twelve fallback colours. The index wraps modulo 12 and std::abs keeps negative indexes in the
// table, so subset 13 gets the second colour.
const QColor &PaletteColor(int i)
{
    static const QColor colors[] = {
        QColor(0, 0, 198),   QColor(198, 0, 0),   QColor(0, 150, 0),   QColor(230, 140, 0),
        QColor(128, 0, 160), QColor(0, 150, 160), QColor(150, 90, 40), QColor(110, 110, 110),
        QColor(220, 0, 140), QColor(90, 160, 255), QColor(160, 200, 0), QColor(255, 90, 90),
    };
    return colors[std::abs(i) % int(std::size(colors))];
}

QColor SubsetColor(const IndexedProperty<QColor> &colors, int i)
{
    // A colour never set reads as a default QColor, which is invalid, so that subset falls back to
    // the palette.
    const QColor c = colors.value(i);
    return c.isValid() ? c : PaletteColor(i);
}

// Base text size in screen pixels for the FontSize property.
double BasePixels(int fontSize)
{
    switch (fontSize) {
    case PEFS_LARGE: return 12;
    case PEFS_SMALL: return 9;
    default: return 10.5;
    }
}

QFont ChartFont(double pixels, bool bold, const QString &family = QString())
{
    // With no family the charts use Liberation Sans. Otherwise PrinterFont only resolves the
    // family, since the size is replaced below.
    QFont f(family.isEmpty() ? QStringLiteral("Liberation Sans") : PrinterFont(family, 10).family());
    // Rounded, and at least 1 pixel, so a very small unit never gives a zero size.
    f.setPixelSize(std::max(1, int(std::lround(pixels))));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// A readable number for axis ticks.
QString TickText(double v, double step)
{
    // A value within a billionth of a step of zero, left by the repeated additions of the tick
    // loops, prints as 0 rather than a negative zero.
    if (std::fabs(v) < step * 1e-9)
        v = 0;
    // Fewest decimals, at most 4, that make the step whole: a step of 5 gives 0, 2.5 gives 1, 0.25
    // gives 2.
    int decimals = 0;
    while (decimals < 4 && std::fabs(step * std::pow(10, decimals) - std::round(step * std::pow(10, decimals))) > 1e-6)
        ++decimals;
    return QString::number(v, 'f', decimals);
}

// Aims at about five steps: the smallest of 1, 2, 2.5, 5 or 10 times the power of ten that is not
// below range / 5. For range 12, raw is 2.4 and the step 2.5; with whole numbers it is rounded up
// to 3.
double NiceStep(double range, bool whole)
{
    // An empty or inverted range gets step 1, which also keeps log10 away from zero and negatives.
    if (range <= 0)
        return 1;
    const double raw = range / 5;
    const double mag = std::pow(10, std::floor(std::log10(raw)));
    double step = mag;
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        step = m * mag;
        if (step >= raw)
            break;
    }
    if (whole)
        step = std::max(1.0, std::ceil(step));
    return step;
}

} // namespace

// Grows the rows and then the one row so the cell exists; new cells are 0 and rows may differ in
// length. A negative index hands back a scratch cell reset to 0, so writes there are dropped.
double &DataTable::operator()(int subset, int point)
{
    if (subset < 0 || point < 0) {
        m_scratch = 0;
        return m_scratch;
    }
    if (size_t(subset) >= m_rows.size())
        m_rows.resize(size_t(subset) + 1);
    auto &row = m_rows[size_t(subset)];
    if (size_t(point) >= row.size())
        row.resize(size_t(point) + 1, 0.0);
    return row[size_t(point)];
}

// Reads outside the table give 0 and never grow it.
double DataTable::value(int subset, int point) const
{
    if (subset < 0 || point < 0 || size_t(subset) >= m_rows.size())
        return 0;
    const auto &row = m_rows[size_t(subset)];
    return size_t(point) < row.size() ? row[size_t(point)] : 0;
}

// Scans Subsets x Points cells, starting lo and hi from the first value. Shown annotations can
// only raise the top. An automatic minimum is never above 0. Example: values -7 to 47 give range
// 54, raw 10.8, step 20; min floors to -20, max becomes -20 + ceil(67 / 20) * 20 = 60.
GraphScale GraphYScale(const GraphProperties &g)
{
    double lo = 0, hi = 0;
    bool any = false;
    for (int s = 0; s < g.Subsets; ++s)
        for (int p = 0; p < g.Points; ++p) {
            const double v = g.YData.value(s, p);
            lo = any ? std::min(lo, v) : v;
            hi = any ? std::max(hi, v) : v;
            any = true;
        }
    for (int i = 0; g.ShowAnnotations && i < g.HorzLineAnnotation.size(); ++i)
        hi = std::max(hi, g.HorzLineAnnotation.value(i));
    GraphScale scale;
    const bool manualMin = g.ManualScaleControlY == PEMSC_MIN || g.ManualScaleControlY == PEMSC_MINMAX;
    const bool manualMax = g.ManualScaleControlY == PEMSC_MAX || g.ManualScaleControlY == PEMSC_MINMAX;
    scale.min = manualMin ? g.ManualMinY : std::min(0.0, lo);
    scale.max = manualMax ? g.ManualMaxY : hi;
    // A flat or inverted range is opened to one unit, so the later divisions by max - min never
    // divide by zero.
    if (scale.max <= scale.min)
        scale.max = scale.min + 1;
    scale.step = NiceStep(scale.max - scale.min, g.YAxisWholeNumbers);
    if (!manualMin && scale.min < 0)
        scale.min = std::floor(scale.min / scale.step) * scale.step;
    if (!manualMax)
        scale.max = scale.min + std::ceil((scale.max - scale.min) / scale.step - 1e-9) * scale.step;
    return scale;
}

void PaintGraph(QPainter &p, const QRectF &rect, const GraphProperties &g, double u)
{
    // Saved here and restored on both returns, so the caller's painter keeps its pen, font, clip
    // and transform.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setClipRect(rect);
    p.fillRect(rect, Qt::white);
    // Medium text is 10.5 pixels, so on the printer with unit 15 it is 157.5 twips.
    const double base = BasePixels(g.FontSize) * u;
    const QFont titleFont = ChartFont(base * 1.3, g.MainTitleBold, g.MainTitleFont);
    const QFont subFont = ChartFont(base * 1.1, g.SubTitleBold);
    const QFont labelFont = ChartFont(base, g.LabelBold);
    const QFont tickFont = ChartFont(base * 0.95, false);
    // The legend size factor is held between 0.5 and 2, then drawn at 80% of the base.
    const QFont legendFont = ChartFont(base * std::clamp(g.FontSizeLegendCntl, 0.5, 2.0) * 0.8, false);
    const double pad = 6 * u;
    QRectF area = rect.adjusted(pad, pad, -pad, -pad);

    // Titles.
    p.setPen(Qt::black);
    if (!g.MainTitle.isEmpty()) {
        p.setFont(titleFont);
        const double h = QFontMetricsF(titleFont).height();
        p.drawText(QRectF(area.left(), area.top(), area.width(), h), Qt::AlignHCenter | Qt::AlignTop,
                   g.MainTitle);
        area.setTop(area.top() + h + 2 * u);
    }
    if (!g.SubTitle.isEmpty()) {
        p.setFont(subFont);
        const double h = QFontMetricsF(subFont).height();
        p.drawText(QRectF(area.left(), area.top(), area.width(), h), Qt::AlignHCenter | Qt::AlignTop,
                   g.SubTitle);
        area.setTop(area.top() + h + 2 * u);
    }

    // Legend at the bottom, when there are named subsets.
    bool legend = false;
    // A legend appears only when ShowLegend is set and at least one subset is named; then every
    // subset gets a swatch, named or not.
    for (int s = 0; g.ShowLegend && s < g.Subsets; ++s)
        legend = legend || !g.SubsetLabels.value(s).isEmpty();
    if (legend) {
        const QFontMetricsF fm(legendFont);
        const double h = fm.height();
        double total = 0;
        for (int s = 0; s < g.Subsets; ++s)
            total += h + 4 * u + fm.horizontalAdvance(g.SubsetLabels.value(s)) + 14 * u;
        double x = area.center().x() - total / 2;
        const double y = area.bottom() - h;
        p.setFont(legendFont);
        for (int s = 0; s < g.Subsets; ++s) {
            p.fillRect(QRectF(x, y + h * 0.2, h * 0.6, h * 0.6), SubsetColor(g.SubsetColors, s));
            x += h * 0.6 + 4 * u;
            p.setPen(Qt::black);
            const QString label = g.SubsetLabels.value(s);
            p.drawText(QPointF(x, y + fm.ascent()), label);
            x += fm.horizontalAdvance(label) + 14 * u;
        }
        area.setBottom(y - 4 * u);
    }

    // Axis labels.
    const QFontMetricsF lfm(labelFont);
    if (!g.XAxisLabel.isEmpty()) {
        p.setFont(labelFont);
        p.drawText(QRectF(area.left(), area.bottom() - lfm.height(), area.width(), lfm.height()),
                   Qt::AlignHCenter, g.XAxisLabel);
        area.setBottom(area.bottom() - lfm.height() - 2 * u);
    }
    if (!g.YAxisLabel.isEmpty()) {
        p.save();
        p.setFont(labelFont);
        // The label is rotated to read bottom to top and centred on the area's vertical middle.
        // The left margin then grows by one text line.
        p.translate(area.left(), area.center().y());
        p.rotate(-90);
        p.drawText(QRectF(-area.height() / 2, 0, area.height(), lfm.height()), Qt::AlignHCenter,
                   g.YAxisLabel);
        p.restore();
        area.setLeft(area.left() + lfm.height() + 2 * u);
    }

    const GraphScale scale = GraphYScale(g);
    const QFontMetricsF tfm(tickFont);
    // Only ShowYAxis 5 hides the numbers; every other value shows them.
    const bool yNumbers = g.ShowYAxis != 5;
    double tickWidth = 0;
    // The tolerance of a millionth of a step keeps the last tick at max despite accumulated error.
    if (yNumbers)
        for (double v = scale.min; v <= scale.max + scale.step * 1e-6; v += scale.step)
            tickWidth = std::max(tickWidth, tfm.horizontalAdvance(TickText(v, scale.step)));
    // Left-placed annotation texts and the LeftMargin sample text widen the margin too, so they
    // fit left of the plot.
    for (int i = 0; g.ShowAnnotations && i < g.HorzLineAnnotationText.size(); ++i) {
        QString t = g.HorzLineAnnotationText.value(i);
        if (t.startsWith(QLatin1String("|L")))
            tickWidth = std::max(tickWidth, tfm.horizontalAdvance(t.mid(2)));
    }
    if (!g.LeftMargin.isEmpty())
        tickWidth = std::max(tickWidth, tfm.horizontalAdvance(g.LeftMargin));
    area.setLeft(area.left() + tickWidth + 4 * u);
    // Each unit of RightEdgeSpacing adds 4 pixels on the right.
    area.setRight(area.right() - (4 + 4 * g.RightEdgeSpacing) * u);

    const bool xLabels = g.ShowXAxis != 3;
    if (xLabels)
        area.setBottom(area.bottom() - tfm.height() - 3 * u);
    const QRectF plot = area;
    // Too little room left for a plot: nothing more is drawn.
    if (plot.width() <= 0 || plot.height() <= 0) {
        p.restore();
        return;
    }
    // Values outside the scale (a manual range) are drawn at its edge; min maps to the plot's
    // bottom and max to its top.
    auto yOf = [&](double v) {
        const double c = std::clamp(v, scale.min, scale.max);
        return plot.bottom() - (c - scale.min) / (scale.max - scale.min) * plot.height();
    };

    // Grid and Y axis numbers, every k-th number when a short graph would make them overlap.
    const QPen gridPen(QColor(190, 190, 190), 0.8 * u, Qt::DotLine);
    p.setFont(tickFont);
    const double stepHeight = scale.step / (scale.max - scale.min) * plot.height();
    // Numbers keep at least one text ascent apart, while grid lines stay on every tick: with
    // ascent 10 and steps 4 apart, every third tick is numbered.
    const int numberEvery = stepHeight > 0 ? std::max(1, int(std::ceil(tfm.ascent() / stepHeight))) : 1;
    int tick = 0;
    for (double v = scale.min; v <= scale.max + scale.step * 1e-6; v += scale.step, ++tick) {
        const double y = yOf(v);
        if (g.GridLineControl == PEGLC_BOTH || g.GridLineControl == PEGLC_YAXIS) {
            p.setPen(gridPen);
            p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        }
        if (yNumbers && tick % numberEvery == 0) {
            p.setPen(Qt::black);
            const QString t = TickText(v, scale.step);
            p.drawText(QPointF(plot.left() - 3 * u - tfm.horizontalAdvance(t), y + tfm.ascent() / 2 - u), t);
        }
    }
    const int points = std::max(0, g.Points);
    // Each point gets an equal slot and sits at its centre, (i + 0.5) slots from the left.
    const double slot = points > 0 ? plot.width() / points : plot.width();
    if (g.GridLineControl == PEGLC_BOTH || g.GridLineControl == PEGLC_XAXIS) {
        p.setPen(gridPen);
        for (int i = 0; i < points; ++i) {
            const double x = plot.left() + slot * (i + 0.5);
            p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        }
    }

    // Annotation lines.
    for (int i = 0; g.ShowAnnotations && i < g.HorzLineAnnotation.size(); ++i) {
        const double y = yOf(g.HorzLineAnnotation.value(i));
        p.setPen(QPen(QColor(120, 120, 120), 0.8 * u, Qt::DashLine));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        QString t = g.HorzLineAnnotationText.value(i);
        p.setPen(Qt::black);
        if (t.startsWith(QLatin1String("|L"))) {
            t = t.mid(2);
            p.drawText(QPointF(plot.left() - 3 * u - tfm.horizontalAdvance(t), y + tfm.ascent() / 2 - u), t);
        } else if (!t.isEmpty()) {
            p.drawText(QPointF(plot.right() - tfm.horizontalAdvance(t) - 2 * u, y - 2 * u), t);
        }
    }

    // Data.
    const int subsets = std::max(0, g.Subsets);
    // Bars rise from 0 brought into the range: from the bottom when a manual minimum is above 0,
    // from the top when the whole range is below 0.
    const double zeroY = yOf(std::max(scale.min, std::min(0.0, scale.max)));
    if (g.PlottingMethod == GPM_BAR && subsets > 0) {
        // A point's bars fill the middle 70% of its slot, split evenly by subset. With slot 50 and
        // 3 subsets each bar is about 11.7 wide, the first starting 7.5 in.
        const double groupWidth = slot * 0.7;
        const double barWidth = groupWidth / subsets;
        for (int i = 0; i < points; ++i)
            for (int s = 0; s < subsets; ++s) {
                const double x = plot.left() + slot * i + (slot - groupWidth) / 2 + barWidth * s;
                const double y = yOf(g.YData.value(s, i));
                QRectF bar(QPointF(x, std::min(y, zeroY)), QPointF(x + barWidth, std::max(y, zeroY)));
                const QColor c = SubsetColor(g.SubsetColors, s);
                p.fillRect(bar, c);
                p.setPen(QPen(c.darker(140), 0.8 * u));
                p.setBrush(Qt::NoBrush);
                // A value on the baseline leaves no outline.
                if (bar.height() > 0)
                    p.drawRect(bar);
            }
    } else if (subsets > 0) {
        // Only GPM_POINT draws markers alone; line, area and ribbon methods all draw a polyline.
        const bool lines = g.PlottingMethod != GPM_POINT;
        for (int s = 0; s < subsets; ++s) {
            const QColor c = SubsetColor(g.SubsetColors, s);
            const int lineType = g.SubsetLineTypes.value(s, 0);
            // Line type 9 and up gives width 4, 5 to 8 gives 2.5, anything lower 1.5; a ribbon is
            // always 4.
            double width = lineType >= 9 ? 4 : lineType >= 5 ? 2.5 : 1.5;
            if (g.PlottingMethod == GPM_RIBBON)
                width = 4;
            QPolygonF line;
            for (int i = 0; i < points; ++i)
                line << QPointF(plot.left() + slot * (i + 0.5), yOf(g.YData.value(s, i)));
            // One point alone has no line, only its marker.
            if (lines && line.size() > 1) {
                p.setPen(QPen(c, width * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                p.drawPolyline(line);
            }
            const double r = (g.PointSize == 0 ? 2.5 : 3.5) * u;
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            for (const QPointF &pt : line)
                p.drawEllipse(pt, r, r);
        }
    }

    // Axes.
    p.setPen(QPen(Qt::black, 1 * u));
    p.setBrush(Qt::NoBrush);
    // Axes come after the data so bars never cover them.
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());

    // Point labels, every k-th when they would overlap.
    if (xLabels && points > 0) {
        double widest = 0;
        for (int i = 0; i < points; ++i)
            widest = std::max(widest, tfm.horizontalAdvance(g.PointLabels.value(i)));
        // Labels are skipped so the widest one plus a gap fits: widest 60, gap 4 and slot 20 give
        // every fourth label.
        const int every = std::max(1, int(std::ceil((widest + 4 * u) / slot)));
        p.setFont(tickFont);
        p.setPen(Qt::black);
        for (int i = 0; i < points; i += every) {
            const QString t = g.PointLabels.value(i);
            const double x = plot.left() + slot * (i + 0.5) - tfm.horizontalAdvance(t) / 2;
            p.drawText(QPointF(x, plot.bottom() + 2 * u + tfm.ascent()), t);
        }
    }
    p.restore();
}

// Only subset 0 is read and negative values count as 0.
std::vector<PieSlice> PieSlices(const PieProperties &pie)
{
    std::vector<PieSlice> all;
    double total = 0;
    for (int i = 0; i < pie.Points; ++i) {
        const double v = std::max(0.0, pie.XData.value(0, i));
        all.push_back({pie.PointLabels.value(i), v, 0, i});
        total += v;
    }
    for (auto &s : all)
        s.share = total > 0 ? s.value / total : 0;
    // Small slices are grouped when there are two or more of them; one alone keeps its label.
    std::vector<PieSlice> small, out;
    for (const auto &s : all)
        (s.share > 0 && s.share * 100 < pie.GroupingPercent ? small : out).push_back(s);
    // With shares 50, 47, 2 and 1 percent and grouping at 4, the two small ones become one 3%
    // "Other" after the kept slices. A single small slice keeps its own place and label.
    if (small.size() >= 2) {
        PieSlice other{QStringLiteral("Other"), 0, 0, -1};
        for (const auto &s : small) {
            other.value += s.value;
            other.share += s.share;
        }
        out.push_back(other);
    } else {
        out = all;
    }
    return out;
}

void PaintPie(QPainter &p, const QRectF &rect, const PieProperties &pie, double u)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setClipRect(rect);
    p.fillRect(rect, Qt::white);
    const double base = BasePixels(pie.FontSize) * u;
    const QFont titleFont = ChartFont(base * 1.3, true);
    const QFont labelFont = ChartFont(base, false);
    const double pad = 6 * u;
    QRectF area = rect.adjusted(pad, pad, -pad, -pad);
    p.setPen(Qt::black);
    // Main title in bold at 1.3 times the base; the subtitle uses the label font.
    for (int i = 0; i < 2; ++i) {
        const QString &t = i == 0 ? pie.MainTitle : pie.SubTitle;
        if (t.isEmpty())
            continue;
        const QFont &f = i == 0 ? titleFont : labelFont;
        p.setFont(f);
        const double h = QFontMetricsF(f).height();
        p.drawText(QRectF(area.left(), area.top(), area.width(), h), Qt::AlignHCenter, t);
        area.setTop(area.top() + h + 2 * u);
    }
    const std::vector<PieSlice> slices = PieSlices(pie);
    const QFontMetricsF fm(labelFont);
    auto labelOf = [&](const PieSlice &s) {
        const QString percent = QString::number(s.share * 100, 'f', std::clamp(pie.DataPrecision, 0, 4))
                                + QLatin1Char('%');
        switch (pie.ShowPieLabels) {
        case PEPL_NONE: return QString();
        case PEPL_PERCENT: return percent;
        case PEPL_LABEL: return s.label;
        // Any code other than the three named ones shows the label and percent; an empty label
        // shows the percent alone.
        default: return s.label.isEmpty() ? percent : s.label + QLatin1Char(' ') + percent;
        }
    };
    double labelWidth = 0;
    for (const auto &s : slices)
        labelWidth = std::max(labelWidth, fm.horizontalAdvance(labelOf(s)));
    const double margin = labelWidth + 10 * u;
    // The radius leaves the widest label's room on both sides and a text line above and below; it
    // can shrink to 0.
    const double radius = std::max(0.0, std::min(area.width() / 2 - margin, area.height() / 2 - fm.height() - 6 * u));
    const QPointF centre = area.center();
    // Each slice is pushed 5% of the radius outwards along its middle angle.
    const double explode = pie.AutoExplode ? radius * 0.05 : 0;
    double angle = 90; // degrees, counter-clockwise from three o'clock: the first slice starts at twelve
    p.setFont(labelFont);
    for (size_t k = 0; k < slices.size(); ++k) {
        const PieSlice &s = slices[k];
        // A negative sweep runs clockwise.
        const double sweep = -s.share * 360;
        const double mid = qDegreesToRadians(angle + sweep / 2);
        // Y is negated because screen y grows downwards.
        const QPointF offset(std::cos(mid) * explode, -std::sin(mid) * explode);
        // The grouped "Other" slice is grey.
        const QColor c = s.point >= 0 ? SubsetColor(pie.SubsetColors, s.point) : QColor(170, 170, 170);
        if (s.share > 0) {
            const QRectF box(centre + offset - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
            p.setBrush(c);
            p.setPen(QPen(Qt::white, 1 * u));
            if (s.share >= 1)
                p.drawEllipse(box);
            else
                p.drawPie(box, int(std::lround(angle * 16)), int(std::lround(sweep * 16)));
            const QString label = labelOf(s);
            if (!label.isEmpty()) {
                const QPointF edge = centre + offset + QPointF(std::cos(mid) * radius, -std::sin(mid) * radius);
                const QPointF out = centre + offset + QPointF(std::cos(mid) * (radius + 8 * u), -std::sin(mid) * (radius + 8 * u));
                p.setPen(QPen(Qt::black, 0.8 * u));
                p.drawLine(edge, out);
                const double w = fm.horizontalAdvance(label);
                // On the right half the label starts after the leader's end; on the left half it
                // ends before it.
                const double x = std::cos(mid) >= 0 ? out.x() + 2 * u : out.x() - 2 * u - w;
                p.drawText(QPointF(x, out.y() + fm.ascent() / 2 - u), label);
            }
        }
        angle += sweep;
    }
    // When there are no slices and there is room, an empty grey circle outlines where the pie
    // would be.
    if (slices.empty() || radius <= 0) {
        p.setPen(QPen(Qt::gray, 1 * u));
        p.setBrush(Qt::NoBrush);
        if (radius > 0)
            p.drawEllipse(centre, radius, radius);
    }
    p.restore();
}

// ---- the widgets ---------------------------------------------------------------------------

PegoLite::PegoLite(QWidget *parent) : QWidget(parent)
{
    // Both paint branches fill the whole rectangle, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PegoLite::PEactions(int action)
{
    if (action == 0) {
        // The cast copies only the property part of the widget, making the snapshot that painting,
        // rendering and printing use.
        m_drawn = static_cast<const GraphProperties &>(*this);
        m_built = true;
    }
    update();
}

void PegoLite::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_built)
        PaintGraph(p, rect(), m_drawn);
    else
        p.fillRect(rect(), Qt::white);
}

// Draws m_drawn whether or not it was built, so before the first PEactions(0) it paints the
// default properties.
QImage PegoLite::Render(const QSize &size) const
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    PaintGraph(p, QRectF(QPointF(0, 0), QSizeF(size)), m_drawn);
    return image;
}

void PegoLite::PrintOn(PrinterDevice &printer, double x, double y, double width, double height) const
{
    // The lambda holds its own copy of the snapshot and paints with unit 15, the twips of one
    // screen pixel.
    printer.PaintDrawing(QStringLiteral("graph"), x, y, width, height,
                         [graph = m_drawn](QPainter &p, const QRectF &r) {
                             PaintGraph(p, r, graph, 15);
                         });
}

PepcoLite::PepcoLite(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PepcoLite::PEactions(int action)
{
    if (action == 0) {
        m_drawn = static_cast<const PieProperties &>(*this);
        m_built = true;
    }
    update();
}

void PepcoLite::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_built)
        PaintPie(p, rect(), m_drawn);
    else
        p.fillRect(rect(), Qt::white);
}

QImage PepcoLite::Render(const QSize &size) const
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    PaintPie(p, QRectF(QPointF(0, 0), QSizeF(size)), m_drawn);
    return image;
}

void PepcoLite::PrintOn(PrinterDevice &printer, double x, double y, double width, double height) const
{
    printer.PaintDrawing(QStringLiteral("pie"), x, y, width, height,
                         [pie = m_drawn](QPainter &p, const QRectF &r) { PaintPie(p, r, pie, 15); });
}

void FillWeightPie(PepcoLite *pie, const std::vector<double> &values, const QStringList &labels)
{
    pie->Subsets = 1;
    pie->Points = int(values.size());
    // Old data and labels are cleared so a longer earlier series leaves no extra cells;
    // labels.value gives an empty label for values that have none.
    pie->XData.clear();
    pie->PointLabels.clear();
    for (int i = 0; i < pie->Points; ++i) {
        pie->XData(0, i) = values[size_t(i)];
        pie->PointLabels(i) = labels.value(i);
    }
    pie->MainTitle.clear();
    pie->SubTitle.clear();
    pie->FocalRect = false;
    pie->DataPrecision = 1;
    pie->GroupingPercent = 4;
    pie->DataShadows = 2;
    pie->Disable3dShadow = false;
    pie->AutoExplode = 1;
    pie->PrepareImages = true;
    pie->CacheBmp = true;
    pie->FontSize = PEFS_SMALL;
    pie->FixedFonts = true;
    pie->BitmapGradientMode = false;
}

} // namespace vb
