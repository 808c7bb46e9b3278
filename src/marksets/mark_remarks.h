#pragma once
// The remark box beside a student's mark in the mark-entry windows: the preset remarks, the
// checks made when the box is left, and the input box for a long remark.
#include <QString>

class QWidget;

namespace vb {
class ComboBox;
}

namespace QZ07_98 {

// Remarks are at most this long on screen and in printouts, unless long remarks are allowed.
constexpr int ShortRemarkLength = 15;

// Fills the remark box's list with the preset remarks and gives the remark label its tooltip
// when long remarks are allowed.
void PrepareRemarkBox(vb::ComboBox *box, QWidget *remarkLabel);
// The check of the data-entry and update windows, on the trimmed text: no quotation marks, line
// breaks or other non-printable characters (commas are allowed), and at most 15 characters
// unless long remarks are allowed. Shows each message; both may follow one another. True when
// the remark may be stored. The remark the mark already holds (`stored`), left as it is, is
// accepted without a check: it may have been made while long remarks were allowed.
bool RemarkAccepted(const QString &text, const QString &stored = QString());
// The check of the multiple-entries window: the length first (a message of its own), then
// commas too are refused. `text` is trimmed in place. True when the remark may be stored.
bool FrameRemarkAccepted(QString &text);
// The long-remark input box with the current remark as its default; Cancel gives "".
QString AskLongRemark(const QString &title, const QString &current);

} // namespace QZ07_98
