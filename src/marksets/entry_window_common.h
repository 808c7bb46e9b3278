#pragma once
// What the entry heading editor and the mark-entry windows have in common: placing their labels and
// buttons, the small "saving" picture, giving the focus back to a box that refused its text, and
// the check of a typed entry weight (the check of a unit is AcceptUnitText in core/validation.h).
#include "platform/controls.h"
#include "ui/control_helpers.h"

#include <QPixmap>
#include <QString>
#include <cstdint>

namespace QZ07_98 {

vb::Label *NewPlacedLabel(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
                          int height = 255);
vb::CommandButton *NewPlacedButton(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                                   int width, int height);
// The check of a weight typed into a box, when the box is left: digits only, 0 to 999, and a
// notice when the weight becomes 0 (an empty box then reads "0"). The box keeps the focus after
// a refusal. True when the weight is accepted; the caller compares the box with its tag.
bool AcceptTypedWeight(vb::TextBox *box);
// The shown student's name: "Last, First", or "Last, F. " when the two names together have 21
// characters or more.
QString ShownStudentName(int16_t student);

} // namespace QZ07_98
