#pragma once
// What the HTML class pages of the class and combined evaluation windows share: the class list
// (one checkable line per student in the window's list order, ticked when the student is listed
// on the page) with the label that counts the names left out, the message box with the page's
// colour, and the attendance columns of the page.
#include <QString>
#include <cstdint>

namespace vb {
class CommonDialog;
class Label;
class ListBox;
class SpellText;
} // namespace vb

namespace QZ07_98 {

// Refills the list from HtmlClassListStatus, positions 1..SetStudentCount of StudentOrder.
void FillHtmlClassList(vb::ListBox *list);
// Copies the ticks into HtmlClassListStatus and shows the count of unticked names in the label.
void ShowHtmlClassListCount(const vb::ListBox *list, vb::Label *label);

// The message box was left: its text, trimmed, becomes HtmlMessage unless the validator refuses
// it (it has said why); then the box takes the focus back and the message stays as it was.
void TakeHtmlMessage(vb::SpellText *box);
// Empties the box and the message.
void ClearHtmlMessage(vb::SpellText *box);
// The colour dialog, starting from HtmlBackColor: the colour chosen becomes the page's and the
// box's background. A cancelled dialog changes nothing.
void ChooseHtmlBackColour(vb::CommonDialog *dialog, vb::SpellText *box);

// The headings of the two attendance columns after AttendanceDisplay, ready for the page.
void HtmlAttendanceCaptions(QString &absent, QString &late);
// A student's attendance of the school year so far, tallied afresh, as the two cells show it:
// counts with halves, or a ratio with its percent ("3½/120 = 3%"); under a ratio display a
// student without a school day has empty cells.
void HtmlAttendanceCells(int16_t student, QString &absent, QString &late);

} // namespace QZ07_98
