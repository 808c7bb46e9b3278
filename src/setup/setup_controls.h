#pragma once
// Controls that the setup window's pages build alike: wrapped notes and text boxes that select
// their text on entry and move on with Enter.
#include "platform/controls.h"

namespace vb {
class SimpleCombo;
}

namespace QZ07_98 {

// A label whose text wraps within its room, from its top left corner.
vb::Label *NoteLabel(QWidget *parent, const QString &name, const QString &text, int left, int top, int width,
                     int height);
// A one-line box that selects its whole text when it gets the focus; Enter moves to the next field.
vb::TextBox *EntryBox(QWidget *parent, const QString &name, int left, int top, int width, int height = 375);
// Limits what the teacher types into a box to `most` characters; a text the window puts there
// stays whole.
void LimitTyped(vb::TextBox *box, int most);

// The first item of the list equal to the text without regard to case, -1 when none is.
int FindItemNoCase(const vb::SimpleCombo *list, const QString &text);
// Copies the list's items that are not blank, in the list's order, into table 1 to at most `most`;
// returns how many.
int16_t CopyListedItems(const vb::SimpleCombo *list, QString *table, int most);

} // namespace QZ07_98
