#include "evaluation/html_file_naming.h"

#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/validation.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <QTimer>

namespace QZ07_98 {

namespace {

// Characters a separator may not hold, besides those every text line refuses.
const QString SeparatorRefused = QStringLiteral("/\\:*?<>| ");

// The box takes the focus back once it has left it.
void RefocusLater(vb::TextBox *box)
{
    QTimer::singleShot(0, box, [box] { box->setFocus(); });
}

} // namespace

bool AcceptHtmlNamingField(vb::TextBox *box, HtmlNamingField field)
{
    QString text = vb::Trim(box->Text());
    const bool separator = field == HtmlNamingField::Separator1 || field == HtmlNamingField::Separator2;
    ValidateTextLine(text, 0, 0, separator ? SeparatorRefused : QString(), 0);
    bool ok = ReplyCode == 0;
    if (ok && field == HtmlNamingField::Course && text.isEmpty()) {
        vb::MsgBox(QStringLiteral("This field may not be blank."), vb::vbCritical, QStringLiteral("COURSE is REQUIRED"));
        ok = false;
    }
    if (!ok) {
        if (field == HtmlNamingField::Course)
            vb::SetBackColor(box, vb::RGB(255, 0, 0));
        RefocusLater(box);
        return false;
    }
    switch (field) {
    case HtmlNamingField::Course: box->SetText(text); break;
    case HtmlNamingField::School: HtmlSchoolId = text; break;
    case HtmlNamingField::Separator1: HtmlFileSep1 = text; break;
    case HtmlNamingField::Separator2: HtmlFileSep2 = text; break;
    }
    ProgramConfigChanged = 1;
    return true;
}

void ColourHtmlCourseBox(vb::TextBox *box)
{
    vb::SetBackColor(box, box->Text().isEmpty() ? vb::RGB(255, 255, 128) : vb::RGB(255, 255, 255));
}

} // namespace QZ07_98
