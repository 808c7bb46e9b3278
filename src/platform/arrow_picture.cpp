/*
 * Paints the move-button arrow picture on a transparent 36 x 18 pixmap: each arrow is a filled
 * navy triangle 12 wide, and the row of arrows is centred with a gap of 2 between neighbours.
 */
#include "platform/arrow_picture.h"

#include <QPainter>
#include <QPolygonF>

namespace vb {

QPixmap MoveArrowPicture(bool left, int arrows)
{
    QPixmap pic(36, 18);
    pic.fill(Qt::transparent);
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 128));
    const double width = 12, gap = 2;
    // Left edge of the centred row: with two arrows (36 - 24 - 2) / 2 = 5, so they span 5 to 17
    // and 19 to 31; one arrow starts at 12.
    const double start = (36 - arrows * width - (arrows - 1) * gap) / 2;
    for (int a = 0; a < arrows; ++a) {
        const double x0 = start + a * (width + gap), x1 = x0 + width;
        QPolygonF arrow;
        if (left)
            arrow << QPointF(x0, 9) << QPointF(x1, 2) << QPointF(x1, 16);
        else
            arrow << QPointF(x1, 9) << QPointF(x0, 2) << QPointF(x0, 16);
        p.drawPolygon(arrow);
    }
    p.end();
    return pic;
}

} // namespace vb
