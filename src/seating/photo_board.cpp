// The photo board's cells, photos and name strips in twips.
#include "seating/photo_board.h"

#include "platform/forms.h"

#include <cmath>

namespace QZ07_98 {

namespace {

// Whole twips, halves to the even neighbour.
int Rounded(double twips) { return int(std::nearbyint(twips)); }

} // namespace

// Columns sit cellWidth plus a 30-twip gap apart, starting after the 120 margin, and each photo is
// centred in its cell. Position 1's photo ends 60 above the area's bottom, and each later position
// is one cellHeight plus 30 higher.
PhotoPlace PhotoBoardLayout::Frame(int r, int p) const
{
    const double cellLeft = 120.0 + r * (cellWidth + 30);
    return {cellLeft + (cellWidth - photoWidth) / 2.0,
            double(areaHeight - 60 - photoHeight - (p - 1) * (cellHeight + 30)), double(photoWidth),
            double(photoHeight)};
}

// The strip spans the whole cell width and ends where the photo ends, so it covers the photo's
// lowest stripHeight twips.
PhotoPlace PhotoBoardLayout::Strip(int r, int p) const
{
    const PhotoPlace frame = Frame(r, p);
    return {120.0 + r * (cellWidth + 30), frame.top + photoHeight - stripHeight, double(cellWidth),
            double(stripHeight)};
}

int SheetBoardHeight() { return vb::ScreenSizeTwips().height() < 11000 ? 7485 : 9975; }

PhotoBoardLayout PhotoBoardGeometry(int areaWidth, int areaHeight, int rows, int seatsPerRow, int stripHeight)
{
    PhotoBoardLayout l;
    l.areaHeight = areaHeight;
    l.stripHeight = stripHeight;
    rows = rows < 1 ? 1 : rows;
    seatsPerRow = seatsPerRow < 1 ? 1 : seatsPerRow;
    // Counts below 1 were raised to 1 so nothing divides by zero. On the screen with 4 rows, (8055
    // - 240 - 90) / 4 = 1931.25, which gives 1931.
    l.cellWidth = Rounded(double(areaWidth - 240 - 30 * (rows - 1)) / rows);
    l.cellHeight = Rounded(double(areaHeight - 240 - 15 * (seatsPerRow - 1)) / seatsPerRow);
    if (l.cellWidth * 1.333 >= l.cellHeight) {
        l.photoHeight = l.cellHeight;
        l.photoWidth = Rounded(l.cellHeight / 1.333);
    } else {
        l.photoWidth = l.cellWidth;
        l.photoHeight = Rounded(l.cellWidth * 1.33);
    }
    return l;
}

} // namespace QZ07_98
