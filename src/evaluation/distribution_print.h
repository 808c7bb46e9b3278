#pragma once
// The counts of a printed DISTRIBUTION box, as the class and the combined reports draw them: two
// rows of items, column after column, each a caption ending at its column's text edge and the
// count ending at the column's figure edge. Only the columns' places and the items' printing live
// here; each report draws its own box, title and fonts around them.
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

namespace QZ07_98::distribution_print {

struct Item {
    QString caption; // ends at the column's text edge
    QString after;   // printed from the text edge on (a colon after a level's code)
    int count = 0;
};

// The eight percent bands: the bands below 40 summed into the first item, then 40 to 99.9 and
// "100 & Over:" (DistributionLabels as they stand); `band` gives the count of bands 1 to 11.
QList<Item> PercentItems(const std::function<int(int)> &band);

// Four columns of the percent bands in the data area from `left`, `width` wide, each measured
// with the first label in the font in force; fills textEdge and figureEdge 1 to 4 and returns
// the gap between the columns.
int16_t PercentColumns(double left, double width, int16_t textEdge[], int16_t figureEdge[]);

// The columns of the levels 0 to `top`, two to a column, the gap at most 800; figure(c) is the
// sample the figure of column c is measured with. Fills 1 to top / 2 + 1 and returns the gap.
int16_t LevelColumns(double left, double width, int top, int16_t textEdge[], int16_t figureEdge[],
                     const std::function<QString(int)> &figure);

// Prints the items in the rows at row0 and row1, the counts as "#0", in the font in force.
void PrintItems(const QList<Item> &items, const int16_t textEdge[], const int16_t figureEdge[], double row0,
                double row1);

} // namespace QZ07_98::distribution_print
