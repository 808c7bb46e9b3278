#pragma once
// The "File Naming" fields of the windows that save student web pages (the student evaluation
// window's HTML tab and the combined report's): the checks on leaving each field, which store the
// accepted text in its setting, and the colour of the course box.
#include <QString>

namespace vb {
class TextBox;
}

namespace QZ07_98 {

enum class HtmlNamingField { Course, School, Separator1, Separator2 };

// Checks the field's trimmed text; when accepted, the course box takes the trimmed text, the
// other fields store it in their setting, ProgramConfigChanged is set and true is returned.
// Refused (a character ValidateTextLine refuses, a separator's "/\:*?<>| " or an empty course):
// the message is shown, the course box turns red, the field takes the focus back, false.
bool AcceptHtmlNamingField(vb::TextBox *box, HtmlNamingField field);

// The course box is white while it holds text, light yellow while empty.
void ColourHtmlCourseBox(vb::TextBox *box);

} // namespace QZ07_98
