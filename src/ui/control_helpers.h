#pragma once
// Building the controls of a window at positions in twips: check boxes and frames, besides the
// labels and buttons of the platform (vb::NewLabel, vb::NewButton).
#include "platform/controls.h"

#include <QPixmap>
#include <QString>
#include <QStringList>
#include <functional>

namespace QZ07_98 {

using vb::NewButton;
using vb::NewLabel;

// The control placed at a position in twips and returned, so that a window builds and places a
// control in one line.
template <class W>
W *Placed(W *control, int left, int top, int width, int height)
{
    vb::Move(control, left, top, width, height);
    return control;
}

// A check box of that name and caption, placed at a position in twips.
vb::CheckBox *NewCheck(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
                       int height = 285);
// A captioned frame of that name, placed at a position in twips.
vb::Frame *NewFrame(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
                    int height);

// Gives the focus back to the box once the focus change that is under way has finished (a box
// that refused its text keeps the focus).
void RefocusLater(QWidget *box);
// Takes the focus out of the window's field that holds it, so that the field's LostFocus stores
// or refuses what was typed there, as a click on one of the window's buttons does. A close box
// leaves a window this way before it runs the window's own Back or Save. False when the field
// refused its text (ReplyCode not 0): the window stays open with the field to correct.
bool LeaveTypedField(QWidget *window);
// For a window's Form_QueryUnload: its close box leaves it as `leave` (one of its own buttons)
// does, after the field being typed in was taken (LeaveTypedField); the window stays loaded, for
// `leave` hides it or keeps it open. The program's own unloading is let through.
void CloseBoxLeavesAs(QWidget *window, int &Cancel, int UnloadMode, const std::function<void()> &leave);
// For a window whose close box keeps what was typed and whose Cancel button drops it: while
// `typed` tells of changes not saved (the field being typed in counts), Esc asks whether to
// save them. Yes leaves as `save` does, after the field being typed in was taken (a refused text
// keeps the window open); No presses `cancel`; Cancel stays. Without changes, or while Esc
// belongs to another Cancel (a pop-up panel's), Esc presses Cancel as in every window.
void EscapeAsksBeforeDropping(QWidget *window, vb::CommandButton *cancel, const std::function<bool()> &typed,
                              const std::function<void()> &save);
// What every input control inside the widget holds (texts, choices, ticks, grid cells), to tell
// later whether the user changed any of them.
QStringList ControlStates(const QWidget *root);
// "Saving..." in a framed picture of the given size in twips, shown while a window writes.
QPixmap SavingPicture(int width, int height);

} // namespace QZ07_98
