// Building the controls of a window at positions in twips.
#include "ui/control_helpers.h"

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

} // namespace QZ07_98
