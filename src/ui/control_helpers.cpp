// Building the controls of a window at positions in twips.
#include "ui/control_helpers.h"

#include <QPainter>
#include <QTimer>

namespace QZ07_98 {

vb::CheckBox *NewCheck(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
                       int height)
{
    auto *c = new vb::CheckBox(parent, name, caption);
    vb::Move(c, left, top, width, height);
    return c;
}

vb::Frame *NewFrame(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
                    int height)
{
    auto *f = new vb::Frame(parent, name, caption);
    vb::Move(f, left, top, width, height);
    return f;
}

QPixmap SavingPicture(int width, int height)
{
    QPixmap pic(vb::Px(width), vb::Px(height));
    pic.fill(QColor(255, 255, 230));
    QPainter p(&pic);
    p.setPen(QPen(QColor(20, 120, 40), 2));
    p.drawRect(pic.rect().adjusted(1, 1, -2, -2));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.drawText(pic.rect(), Qt::AlignCenter, QStringLiteral("Saving..."));
    return pic;
}

void RefocusLater(QWidget *box)
{
    QTimer::singleShot(0, box, [box] {
        if (box->isVisible() && box->isEnabled())
            box->setFocus(Qt::OtherFocusReason);
    });
}

} // namespace QZ07_98
