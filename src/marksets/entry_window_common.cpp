// What the entry heading editor and the data-entry window have in common.
#include "marksets/entry_window_common.h"

#include "core/class_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <algorithm>

namespace QZ07_98 {

// Creates the label on the parent and places it with vb::Move in one step; the header gives it a
// default height of 255.
vb::Label *NewPlacedLabel(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
                          int height)
{
    auto *l = new vb::Label(parent, name, caption);
    vb::Move(l, left, top, width, height);
    return l;
}

vb::CommandButton *NewPlacedButton(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                                   int width, int height)
{
    auto *b = new vb::CommandButton(parent, name, caption);
    vb::Move(b, left, top, width, height);
    return b;
}

bool AcceptTypedWeight(vb::TextBox *box)
{
    QString text = vb::Trim(box->Text());
    // ReplyCode is cleared first because the character check reports a refusal only by leaving it
    // nonzero; an empty box skips that check and reads as weight 0 below.
    ReplyCode = 0;
    if (!text.isEmpty()) {
        ValidateChars(text, QStringLiteral("0123456789"), 1);
        if (ReplyCode != 0) {
            RefocusLater(box);
            return false;
        }
    }
    // The trimmed text goes back into the box before the range check, so a refused value is shown
    // without its surrounding blanks.
    box->SetText(text);
    const double value = vb::Val(text);
    if (value < 0 || value > 999) {
        vb::MsgBox(QStringLiteral("Weight may have values ranging from 0 to 999"), vb::vbCritical,
                   QStringLiteral("WEIGHT ERROR"));
        RefocusLater(box);
        return false;
    }
    // The zero notice needs a nonzero tag: with tag "5" and an emptied box, Val gives 0, the
    // notice shows and the box is set to "0"; with tag "0" nothing is shown.
    if (value == 0 && vb::Val(vb::TagOf(box)) != 0) {
        vb::MsgBox(QStringLiteral("You have entered a weight of Zero (0) which will remove this entry from ALL "
                                  "calculations.") +
                       QStringLiteral("\n\n") + QStringLiteral("To restore, edit the weight to a non-zero value."),
                   vb::vbInformation, QStringLiteral("CHANGE WEIGHT TO ZERO"));
        box->SetText(QStringLiteral("0"));
    }
    return true;
}

QString ShownStudentName(int16_t student)
{
    // The index is clamped to 0..MaxStudents before the name tables are read. "Smith" and
    // "Alexandra" (14 characters together) give "Smith, Alexandra"; "Worthington-Smythe" and
    // "Jonathan" (26) give "Worthington-Smythe, J. ".
    const int s = std::clamp<int>(student, 0, MaxStudents);
    const QString &last = StudentLastNames[s], &first = StudentFirstNames[s];
    return last.size() + first.size() < 21 ? last + QStringLiteral(", ") + first
                                           : last + QStringLiteral(", ") + first.left(1) + QStringLiteral(". ");
}

} // namespace QZ07_98
