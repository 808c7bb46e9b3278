/*
 * Tests the chart controls: the Y-axis scale worked out from graph properties, the grouping of
 * small pie slices, that property changes show only after PEactions, and charts printed into
 * rectangles of a recorded printer page. Two helpers support them: one counts pixels close to a
 * colour in a region, the other fills a graph as an eleven-band bar chart. Each test sets
 * properties, then either calls the scale or slice functions directly or calls PEactions and
 * checks the rendered or printed pixels.
 */
#include "fixture.h"

#include "platform/charts.h"
#include "platform/printer.h"

using namespace vb;

namespace {

// Counts the pixels whose red, green and blue each differ from c by less than 20, so shaded or
// smoothed bar edges still count; for example (0, 0, 210) matches (0, 0, 198) because 12 < 20. The
// rectangle is first clipped to the image, so a region reaching past the edge never reads outside
// it.
int colourPixels(const QImage &img, const QColor &c, const QRect &r)
{
    int n = 0;
    const QRect area = r.intersected(img.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor p = img.pixelColor(x, y);
            if (std::abs(p.red() - c.red()) < 20 && std::abs(p.green() - c.green()) < 20
                && std::abs(p.blue() - c.blue()) < 20)
                ++n;
        }
    return n;
}

// The distribution chart of the class views: eleven bands in dark blue.
void SetDistribution(PegoLite &g, const std::vector<double> &counts)
{
    // The loop below reads indexes 0 to 10 of both this table and counts, so counts must hold at
    // least eleven values; counts is indexed without a check.
    static const char *bands[] = {"0 to 9",   "10 to 19", "20 to 29", "30 to 39",
                                  "40 to 49", "50 to 59", "60 to 69", "70 to 79",
                                  "80 to 89", "90 to 99", "100 +"};
    g.MainTitle = QStringLiteral("DISTRIBUTION");
    g.Subsets = 1;
    g.Points = 11;
    for (int i = 0; i < 11; ++i) {
        g.PointLabels(i) = QString::fromLatin1(bands[i]);
        g.YData(0, i) = counts[size_t(i)];
    }
    g.XAxisLabel = QStringLiteral("Percent Ranges");
    // This dark blue is the colour the tests later count in rendered images to find the bars.
    g.SubsetColors(0) = QColor(0, 0, 198);
    g.YAxisLabel = QStringLiteral("Number of Students");
    g.PlottingMethod = GPM_BAR;
    g.GridLineControl = PEGLC_YAXIS;
    g.YAxisWholeNumbers = true;
}

} // namespace

using ChartsTest = TessolinTest;

TEST_F(ChartsTest, TheYAxisFollowsTheManualScaleAndWholeNumbers)
{
    // Each case gives the manual-scale mode, the manual limits, the whole-number flag, the data,
    // and the minimum and maximum GraphYScale is expected to return.
    struct Case {
        int control;
        double minY, maxY;
        bool whole;
        std::vector<double> data;
        double expMin, expMax;
    };
    // Worked rows: data topping at 7 gives an axis of 0 to 8. With PEMSC_MINMAX the axis stays at
    // 0 to 5 even though 6 is above it. All-zero data still gets 0 to 1. A value of -3 pulls the
    // bottom down to -4, mirroring the top of 4.
    const Case cases[] = {
        {PEMSC_NONE, 0, 0, true, {3, 7, 1}, 0, 8},         // automatic top, rounded up to a step
        {PEMSC_MIN, 0, 0, false, {72.5, 91.0}, 0, 100},     // marks in percent
        {PEMSC_MINMAX, 0, 5, true, {1, 2, 6}, 0, 5},        // mode levels: fixed both ends
        {PEMSC_NONE, 0, 0, true, {0, 0, 0}, 0, 1},          // nothing to show still has an axis
        {PEMSC_NONE, 0, 0, false, {-3, 4}, -4, 4},          // negative values below zero
    };
    for (const Case &c : cases) {
        // A fresh GraphProperties for each case, so no setting carries over from the case before;
        // only subset 0 is filled.
        GraphProperties g;
        g.Points = int(c.data.size());
        for (int i = 0; i < g.Points; ++i)
            g.YData(0, i) = c.data[size_t(i)];
        g.ManualScaleControlY = c.control;
        g.ManualMinY = c.minY;
        g.ManualMaxY = c.maxY;
        g.YAxisWholeNumbers = c.whole;
        const GraphScale s = GraphYScale(g);
        // The data size is streamed so a failure message shows which case failed.
        EXPECT_DOUBLE_EQ(s.min, c.expMin) << c.data.size();
        EXPECT_DOUBLE_EQ(s.max, c.expMax) << c.data.size();
        // With whole numbers on, the step must be at least 1, so no tick falls between integers.
        if (c.whole)
            EXPECT_GE(s.step, 1.0);
    }
}

TEST_F(ChartsTest, PieGroupsSmallSlicesOnlyWhenThereAreSeveral)
{
    PieProperties pie;
    pie.Points = 5;
    const double values[] = {50, 40, 3, 2, 5};
    const char *codes[] = {"T1", "T2", "Q1", "Q2", "EX"};
    for (int i = 0; i < 5; ++i) {
        pie.XData(0, i) = values[i];
        pie.PointLabels(i) = QString::fromLatin1(codes[i]);
    }
    // The values total 100. Q1 (3) and Q2 (2) are below 4 percent and EX (5) is not, so the two
    // small ones merge into one "Other" slice worth 5, placed last. That leaves 4 slices, and T1
    // keeps a share of 50/100 = 0.5.
    pie.GroupingPercent = 4;
    auto slices = PieSlices(pie);
    ASSERT_EQ(slices.size(), 4u);
    EXPECT_EQ(slices.back().label, QStringLiteral("Other"));
    EXPECT_DOUBLE_EQ(slices.back().value, 5);
    EXPECT_DOUBLE_EQ(slices[0].share, 0.5);

    // Now the total is 108 and only Q1 (3/108, about 2.8 percent) is below 4 percent; a single
    // small slice is not grouped, so all 5 slices stay.
    pie.XData(0, 3) = 10; // one small slice alone keeps its own label
    slices = PieSlices(pie);
    ASSERT_EQ(slices.size(), 5u);
    EXPECT_EQ(slices[2].label, QStringLiteral("Q1"));

    // With no data set the total is zero, and every share comes out as 0.
    PieProperties empty;
    empty.Points = 2;
    for (const auto &s : PieSlices(empty))
        EXPECT_DOUBLE_EQ(s.share, 0);
}

TEST_F(ChartsTest, PropertiesTakeEffectOnlyWithPEactions)
{
    PegoLite graph;
    graph.resize(500, 300);
    SetDistribution(graph, {0, 0, 0, 0, 0, 1, 4, 9, 6, 2, 1});
    // Setting properties alone changes nothing drawn: Drawn() still has no points until
    // PEactions(0) takes them in.
    EXPECT_EQ(graph.Drawn().Points, 0);
    graph.PEactions(0);
    EXPECT_EQ(graph.Drawn().Points, 11);
    const QImage before = graph.Render(QSize(500, 300));
    const int blue = colourPixels(before, QColor(0, 0, 198), before.rect());
    // More than 1000 dark blue pixels in a 500×300 render shows the bars were painted.
    EXPECT_GT(blue, 1000);

    // Zeroing the data without PEactions must leave the render exactly as before, with the same
    // blue count.
    for (int i = 0; i < 11; ++i)
        graph.YData(0, i) = 0; // set, but not yet drawn
    EXPECT_EQ(colourPixels(graph.Render(QSize(500, 300)), QColor(0, 0, 198), before.rect()), blue);
    graph.PEactions(0);
    // Once PEactions takes the zeros in, every bar is empty and no blue remains.
    EXPECT_EQ(colourPixels(graph.Render(QSize(500, 300)), QColor(0, 0, 198), before.rect()), 0);

    // Indexed properties read past their end give the default; negative indexes are ignored.
    graph.PointLabels(-1) = QStringLiteral("ignored");
    // Reading past the end gives the default: an empty label for point 40, and 0 for subset 3,
    // which was never set.
    EXPECT_EQ(graph.PointLabels.value(40), QString());
    EXPECT_DOUBLE_EQ(graph.YData.value(3, 2), 0);
}

TEST_F(ChartsTest, TheSameChartIsPaintedOntoThePrinterInItsRectangle)
{
    PegoLite graph;
    SetDistribution(graph, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    graph.PEactions(0);
    PepcoLite pie;
    pie.Subsets = 1;
    pie.Points = 3;
    pie.XData(0, 0) = 50;
    pie.XData(0, 1) = 30;
    pie.XData(0, 2) = 20;
    pie.SubsetColors(0) = QColor(198, 0, 0);
    pie.PEactions(0);

    // Rectangles are given in twips as left, top, width and height: the bar chart spans 1440 to
    // 8640 across and 1440 to 5760 down, which the checks at x2 and y2 confirm. The pie sits below
    // it at 1440, 7200 and is 4320 twips square.
    graph.PrintOn(Printer(), 1440, 1440, 7200, 4320);
    pie.PrintOn(Printer(), 1440, 7200, 4320, 4320);
    // EndDoc closes the document, so the recorder holds exactly one, with both charts as two
    // drawing operations on its first page.
    Printer().EndDoc();
    ASSERT_EQ(PrinterRecorder::Docs().size(), 1);
    const PrintedDoc &doc = PrinterRecorder::Docs().first();
    ASSERT_EQ(doc.pages[0].size(), 2);
    EXPECT_EQ(doc.pages[0][0].kind, PrintOp::Drawing);
    EXPECT_DOUBLE_EQ(doc.pages[0][0].x2, 8640);
    EXPECT_DOUBLE_EQ(doc.pages[0][0].y2, 5760);

    const QImage page = RenderPrintPage(doc, 0, 144); // 10 twips per pixel
    // At 10 twips per pixel the bar chart covers pixels 144 to 864 across and 144 to 576 down,
    // which is this rectangle.
    EXPECT_GT(colourPixels(page, QColor(0, 0, 198), QRect(144, 144, 720, 432)), 2000);
    // This region starts at pixel row 600, below the bar chart's bottom edge at 576, so none of
    // its blue may appear there.
    EXPECT_EQ(colourPixels(page, QColor(0, 0, 198), QRect(0, 600, 1224, 984)), 0);
    // The pie starts at 7200 twips, which is pixel row 720, and is 432 pixels square; its red must
    // fill much of that area.
    EXPECT_GT(colourPixels(page, QColor(198, 0, 0), QRect(144, 720, 432, 432)), 2000);
}
