#pragma once
// The class list of the HTML class pages: one checkable line per student in the window's list
// order, ticked when the student is listed on the page, and the label that counts the names left
// out.
namespace vb {
class Label;
class ListBox;
} // namespace vb

namespace QZ07_98 {

// Refills the list from HtmlClassListStatus, positions 1..SetStudentCount of StudentOrder.
void FillHtmlClassList(vb::ListBox *list);
// Copies the ticks into HtmlClassListStatus and shows the count of unticked names in the label.
void ShowHtmlClassListCount(const vb::ListBox *list, vb::Label *label);

} // namespace QZ07_98
