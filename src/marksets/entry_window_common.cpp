// What the entry heading editor and the data-entry window have in common.
#include "marksets/entry_window_common.h"

#include "core/class_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <QPainter>
#include <QTimer>
#include <algorithm>

namespace QZ07_98 {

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

QPixmap SavingPicture(int width, int height)
{
    QPixmap pic(vb::Px(width), vb::Px(height));
    pic.fill(QColor(255, 255, 230));
    QPainter p(&pic);
    p.setPen(QPen(QColor(20, 120, 40), 2));
    p.drawRect(pic.rect().adjusted(1, 1, -2, -2));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.drawText(pic.rect(), Qt::AlignCenter, QStringLiteral("Saving..."));
    return pic;
}

void RefocusLater(QWidget *box)
{
    QTimer::singleShot(0, box, [box] {
        if (box->isVisible() && box->isEnabled())
            box->setFocus(Qt::OtherFocusReason);
    });
}

bool AcceptTypedWeight(vb::TextBox *box)
{
    QString text = vb::Trim(box->Text());
    ReplyCode = 0;
    if (!text.isEmpty()) {
        ValidateChars(text, QStringLiteral("0123456789"), 1);
        if (ReplyCode != 0) {
            RefocusLater(box);
            return false;
        }
    }
    box->SetText(text);
    const double value = vb::Val(text);
    if (value < 0 || value > 999) {
        vb::MsgBox(QStringLiteral("Weight may have values ranging from 0 to 999"), vb::vbCritical,
                   QStringLiteral("WEIGHT ERROR"));
        RefocusLater(box);
        return false;
    }
    if (value == 0 && vb::Val(vb::TagOf(box)) != 0) {
        vb::MsgBox(QStringLiteral("You have entered a weight of Zero (0) which will remove this entry from ALL "
                                  "calculations.") +
                       QStringLiteral("\n\n") + QStringLiteral("To restore, edit the weight to a non-zero value."),
                   vb::vbInformation, QStringLiteral("CHANGE WEIGHT TO ZERO"));
        box->SetText(QStringLiteral("0"));
    }
    return true;
}

bool AcceptUnitText(QString &text)
{
    const QString heading = vb::UCase(BlockHeading);
    if (vb::UCase(text) == QStringLiteral("[ALL]")) {
        vb::MsgBox(QStringLiteral("Sorry! ") + text + QStringLiteral(" is reserved."), vb::vbCritical,
                   QStringLiteral("RESERVED ") + heading);
        return false;
    }
    if (text.isEmpty() || text.size() > 6) {
        vb::MsgBox(QStringLiteral("A '") + BlockHeading + QStringLiteral("' may be from 1 to 6 characters in length.") +
                       QStringLiteral("\n\n") + QStringLiteral("Please Re-Enter"),
                   vb::vbCritical, heading + QStringLiteral(" ERROR"));
        return false;
    }
    ProperCaseName(text, EntryLetterStyles[3], 0);
    text = WorkText;
    ValidateTextLine(text, 0, 0, QString(), 0);
    return ReplyCode == 0;
}

QString ShownStudentName(int16_t student)
{
    const int s = std::clamp<int>(student, 0, MaxStudents);
    const QString &last = StudentLastNames[s], &first = StudentFirstNames[s];
    return last.size() + first.size() < 21 ? last + QStringLiteral(", ") + first
                                           : last + QStringLiteral(", ") + first.left(1) + QStringLiteral(". ");
}

} // namespace QZ07_98
