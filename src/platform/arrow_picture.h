#pragma once

#include <QPixmap>

namespace vb {

// The picture of a list-move button: one or two arrows pointing left (towards the
// attached list) or right, drawn for a 36 x 18 button face.
QPixmap MoveArrowPicture(bool left, int arrows);

} // namespace vb
