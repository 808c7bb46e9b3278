#pragma once
// The small printer that a window shows beside its print buttons while a printout is being made.
#include <QPixmap>

namespace vb {

// A printer with a page coming out of it, drawn in a square of that many pixels.
QPixmap PrintingPicture(int pixels);

} // namespace vb
