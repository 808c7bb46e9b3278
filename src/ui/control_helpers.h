#pragma once
// Building the controls of a window at positions in twips: check boxes and frames, besides the
// labels and buttons of the platform (vb::NewLabel, vb::NewButton).
#include "platform/controls.h"

#include <QPixmap>
#include <QString>

namespace QZ07_98 {

using vb::NewButton;
using vb::NewLabel;

// A check box of that name and caption, placed at a position in twips.
vb::CheckBox *NewCheck(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
                       int height = 285);
// A captioned frame of that name, placed at a position in twips.
vb::Frame *NewFrame(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
                    int height);

// Gives the focus back to the box once the focus change that is under way has finished (a box
// that refused its text keeps the focus).
void RefocusLater(QWidget *box);
// "Saving..." in a framed picture of the given size in twips, shown while a window writes.
QPixmap SavingPicture(int width, int height);

} // namespace QZ07_98
