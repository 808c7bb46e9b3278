#pragma once
// The layout of the photo board, on the screen and on the printed photo sheet alike: each row of
// the seating plan a column of cells from the left, the front seat at the bottom, in each cell a
// photo of 3 by 4 proportions with the student's name on a strip over its bottom.
namespace QZ07_98 {

struct PhotoPlace {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

struct PhotoBoardLayout {
    int areaHeight = 0;
    int cellWidth = 0;
    int cellHeight = 0;
    int photoWidth = 0;
    int photoHeight = 0;
    int stripHeight = 0;

    // The photo frame and the name strip of row r (from 0) and position p (from 1), in twips
    // from the photo area's top left corner.
    PhotoPlace Frame(int r, int p) const;
    PhotoPlace Strip(int r, int p) const;
};

// The photo area on the screen, and its name strips' height.
inline constexpr int ScreenBoardWidth = 8055;
inline constexpr int ScreenBoardHeight = 7575;
inline constexpr int ScreenStripHeight = 255;
// The photo area of the printed sheet: 9975 tall, or 7485 on a screen less than 11000 twips tall.
inline constexpr int SheetBoardWidth = 11055;
inline constexpr int SheetStripHeight = 225;
int SheetBoardHeight();

// The cells fill the area less a margin of 120 at either side and 60 at the bottom; the photo is
// as tall as the cell and 1.333 times narrower, or, in a cell that is too wide for that, as wide
// as the cell and 1.33 times taller.
PhotoBoardLayout PhotoBoardGeometry(int areaWidth, int areaHeight, int rows, int seatsPerRow, int stripHeight);

} // namespace QZ07_98
