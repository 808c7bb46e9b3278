// The remark box of the mark-entry windows: presets, checks and long remarks.
#include "marksets/mark_remarks.h"

#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <algorithm>

namespace QZ07_98 {

void PrepareRemarkBox(vb::ComboBox *box, QWidget *remarkLabel)
{
    box->Clear();
    // Presets 1..RemarkPresetCount go into the list, capped at 15; a count of 0 or less leaves the
    // list empty.
    for (int i = 1; i <= std::clamp<int>(RemarkPresetCount, 0, 15); ++i)
        box->AddItem(RemarkPresets[i]);
    // The empty tooltip clears any earlier one when long remarks are off.
    remarkLabel->setToolTip(AllowLongRemarks == 1 ? QStringLiteral(" Double click to enter longer remarks. ")
                                                  : QString());
}

bool RemarkAccepted(const QString &text, const QString &stored)
{
    QString trimmed = vb::Trim(text);
    // An empty text never takes this shortcut, so an empty remark is always checked.
    if (!trimmed.isEmpty() && trimmed == vb::Trim(stored))
        return true;
    ValidateTextLine(trimmed, 1, 0, QString(), 0);
    bool ok = ReplyCode == 0;
    // The length check runs even after a failed validation, so two messages can follow one
    // another.
    if (trimmed.size() > ShortRemarkLength && AllowLongRemarks == 0) {
        vb::MsgBox(QStringLiteral("Sorry! Remarks may not be longer than 15 characters.") + QStringLiteral("\n\n") +
                       QStringLiteral("Please re-enter."),
                   vb::vbCritical, QStringLiteral("REMARK IS TOO LONG."));
        ok = false;
    }
    return ok;
}

bool FrameRemarkAccepted(QString &text)
{
    text = vb::Trim(text);
    // The length is checked first, and a long remark returns here before the character check can
    // run.
    if (text.size() > ShortRemarkLength && AllowLongRemarks == 0) {
        vb::MsgBox(QStringLiteral("A remark may be up to 15 characters long.") + QStringLiteral("\n\n") +
                       QStringLiteral("Please Re-Enter"),
                   vb::vbCritical, QStringLiteral("REMARK ERROR"));
        return false;
    }
    // The remark is accepted only when the validation leaves ReplyCode at 0.
    ValidateTextLine(text, 0, 0, QString(), 0);
    return ReplyCode == 0;
}

QString AskLongRemark(const QString &title, const QString &current)
{
    return vb::InputBox(QStringLiteral("Please note: HTML reports will display long remarks in full but 15 characters "
                                       "is the limit on screen displays and printed reports.") +
                            QStringLiteral("\n\n") + QStringLiteral("Click on Cancel to clear the current remark."),
                        title, vb::Trim(current));
}

} // namespace QZ07_98
