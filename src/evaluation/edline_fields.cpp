// The Edline tabs' "Report Setup" fields: their check on leaving and the class ID box's colour.
#include "evaluation/edline_fields.h"

#include "core/html_settings.h"
#include "core/shared_values.h"
#include "core/validation.h"
#include "platform/controls.h"
#include "platform/runtime.h"
#include "ui/control_helpers.h"

namespace QZ07_98 {

bool AcceptEdlineField(vb::TextBox *box, EdlineField field)
{
    QString text = vb::Trim(box->Text());
    ValidateTextLine(text, 0, 0, QString(), 0);
    if (ReplyCode != 0) {
        RefocusLater(box);
        return false;
    }
    box->SetText(text);
    switch (field) {
    case EdlineField::ClassId: EdlineClassId = text; break;
    case EdlineField::Folder: EdlineFolder = text; break;
    case EdlineField::ReportTitle: EdlineReportTitle = text; break;
    }
    return true;
}

void ColourEdlineClassIdBox(vb::TextBox *box)
{
    vb::SetBackColor(box, box->Text().isEmpty() ? vb::RGB(255, 255, 128) : vb::RGB(255, 255, 255));
}

} // namespace QZ07_98
