// The Edline tabs' "Report Setup" fields, their save dialog and the choice of the upload file's place.
#include "evaluation/edline_fields.h"

#include "core/edline_file.h"
#include "core/html_settings.h"
#include "core/shared_values.h"
#include "core/validation.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"
#include "platform/vberror.h"
#include "platform/runtime.h"
#include "ui/control_helpers.h"

namespace QZ07_98 {

bool AcceptEdlineField(vb::TextBox *box, EdlineField field)
{
    QString text = vb::Trim(box->Text());
    // The check does not return its verdict. It leaves it in ReplyCode, and any nonzero value
    // means the text was refused.
    ValidateTextLine(text, 0, 0, QString(), 0);
    if (ReplyCode != 0) {
        // On refusal the setting and the box text are both left as they were.
        RefocusLater(box);
        return false;
    }
    // The box is rewritten first so that it shows exactly the trimmed text the setting receives.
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
    // The colour follows the box text alone, not the stored EdlineClassId.
    vb::SetBackColor(box, box->Text().isEmpty() ? vb::RGB(255, 255, 128) : vb::RGB(255, 255, 255));
}

bool AskFileToSave(vb::CommonDialog *dialog, const QString &name, const QString &title, const QString &ext,
                   const QString &filter)
{
    dialog->FileName = name;
    dialog->DialogTitle = title;
    dialog->DefaultExt = ext;
    dialog->Filter = filter;
    dialog->Flags = vb::cdlOFNPathMustExist | vb::cdlOFNOverwritePrompt;
    // With CancelError set, a Cancel shows up as a VbError numbered errCancel, which the catch
    // below turns into false.
    dialog->CancelError = true;
    try {
        dialog->ShowSave();
    } catch (const vb::VbError &e) {
        // Any other error number falls through to true, leaving FileName as it was set above.
        if (e.number() == vb::errCancel)
            return false;
    }
    return true;
}

bool ChooseEdlineFile(vb::CommonDialog *dialog, vb::TextBox *classIdBox, bool direct, const QString &code,
                      QString &path)
{
    // The class ID is checked before anything else, so on false neither the dialog is shown nor
    // `path` changed.
    if (classIdBox->Text().isEmpty()) {
        vb::MsgBox(QStringLiteral("Please enter a Class ID code."), vb::vbCritical,
                   QStringLiteral("MISSING CLASS ID CODE"));
        vb::SetBackColor(classIdBox, vb::RGB(255, 0, 0));
        return false;
    }
    if (direct) {
        // The direct option never opens the dialog.
        path = EdlineDirectPath();
        return true;
    }
    if (!AskFileToSave(dialog, EdlineQuickSyncName(code), QStringLiteral("Save Edline Quick-Sync File"),
                       QStringLiteral("txt"), QStringLiteral(" (*.txt)|*.txt")))
        return false;
    // FileName now holds the file the teacher picked in ShowSave.
    path = dialog->FileName;
    return true;
}

} // namespace QZ07_98
