#pragma once
// What the entry heading editor and the mark-entry windows have in common: placing their labels and
// buttons, the small "saving" picture, giving the focus back to a box that refused its text, and
// the checks of a typed entry weight and unit.
#include "platform/controls.h"

#include <QPixmap>
#include <QString>
#include <cstdint>

namespace QZ07_98 {

vb::Label *NewPlacedLabel(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
                          int height = 255);
vb::CommandButton *NewPlacedButton(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                                   int width, int height);
// "Saving..." in a framed picture of the given size in twips.
QPixmap SavingPicture(int width, int height);
// Gives the focus back to the box once the focus change that is under way has finished.
void RefocusLater(QWidget *box);
// The check of a weight typed into a box, when the box is left: digits only, 0 to 999, and a
// notice when the weight becomes 0 (an empty box then reads "0"). The box keeps the focus after
// a refusal. True when the weight is accepted; the caller compares the box with its tag.
bool AcceptTypedWeight(vb::TextBox *box);
// The check of a unit (the block heading's field) typed for an entry, on the trimmed text: not
// the reserved "[ALL]", 1 to 6 characters, then set in the units' letter style and checked for
// refused characters. Shows each message. True when accepted; `text` is then the styled unit.
bool AcceptUnitText(QString &text);
// The shown student's name: "Last, First", or "Last, F. " when the two names together have 21
// characters or more.
QString ShownStudentName(int16_t student);

} // namespace QZ07_98
