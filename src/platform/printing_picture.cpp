// Draws the printing picture with the painter, so that it needs no image file.
#include "platform/printing_picture.h"

#include <QPainter>
#include <algorithm>

namespace vb {

QPixmap PrintingPicture(int pixels)
{
    const int n = std::max(pixels, 12);
    QPixmap picture(n, n);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const double u = n / 16.0;
    const QColor outline(60, 60, 70);
    p.setPen(QPen(outline, std::max(1.0, u * 0.8)));
    // The page waiting at the back, the printer's body, and the printed page coming out in front.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4 * u, 1 * u, 8 * u, 5 * u));
    p.setBrush(QColor(150, 160, 175));
    p.drawRoundedRect(QRectF(1 * u, 6 * u, 14 * u, 6 * u), u, u);
    p.setBrush(QColor(60, 200, 90));
    p.drawEllipse(QRectF(12 * u, 7.5 * u, 1.5 * u, 1.5 * u));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4 * u, 10 * u, 8 * u, 5 * u));
    p.setPen(QPen(QColor(90, 110, 200), std::max(1.0, u * 0.6)));
    for (double y : {11.8, 13.4})
        p.drawLine(QPointF(5.5 * u, y * u), QPointF(10.5 * u, y * u));
    return picture;
}

} // namespace vb
