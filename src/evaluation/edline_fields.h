#pragma once
// The "Report Setup" fields of the Edline tabs (the student evaluation window's and the combined
// report's): the check on leaving each field, which keeps the accepted text in its setting, and
// the colour of the class ID box. The edits stay in memory; the command writes the settings file.
#include <QString>

namespace vb {
class TextBox;
}

namespace QZ07_98 {

enum class EdlineField { ClassId, Folder, ReportTitle };

// Trims the field's text and checks it (commas, line breaks, quotation marks and non-printable
// characters refused). Accepted: the box takes the trimmed text, which becomes EdlineClassId,
// EdlineFolder or EdlineReportTitle, and true is returned. Refused: the "INPUT ERROR" message has
// been shown, the box takes the focus back, false.
bool AcceptEdlineField(vb::TextBox *box, EdlineField field);

// The class ID box is white while it holds text, light yellow while empty.
void ColourEdlineClassIdBox(vb::TextBox *box);

} // namespace QZ07_98
