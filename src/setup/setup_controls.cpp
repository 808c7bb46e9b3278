// Controls that the setup window's pages build alike.
#include "setup/setup_controls.h"

#include "platform/runtime.h"
#include "platform/simple_combo.h"

#include <QRegularExpressionValidator>

namespace QZ07_98 {

// Wrapping is switched on after the label is made, and the text is held to the top left, so a note
// taller than its text keeps its first line at the top of its room.
vb::Label *NoteLabel(QWidget *parent, const QString &name, const QString &text, int left, int top, int width,
                     int height)
{
    vb::Label *label = vb::NewLabel(parent, name, text, left, top, width, height);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The selection on focus means typing replaces the old value rather than adding to it.
vb::TextBox *EntryBox(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *box = new vb::TextBox(parent, name);
    vb::Move(box, left, top, width, height);
    vb::EnterMovesToNextField(box);
    QObject::connect(vb::On(box), &vb::ControlEvents::GotFocus, box, [box] { box->selectAll(); });
    return box;
}

// The pattern allows from zero to `most` characters of any kind, line breaks included; with most =
// 5 it reads "^.{0,5}$". The box owns the validator.
void LimitTyped(vb::TextBox *box, int most)
{
    box->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^.{0,%1}$").arg(most), QRegularExpression::DotMatchesEverythingOption),
        box));
}

// Scans from the first item, so when two items differ only in case the earlier one wins.
int FindItemNoCase(const vb::SimpleCombo *list, const QString &text)
{
    for (int i = 0; i < list->ListCount(); ++i) {
        if (QString::compare(list->List(i), text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Blank and space-only items are skipped and do not count. The count is raised before the write,
// so table[0] is never touched and the table needs room for `most` + 1 entries.
int16_t CopyListedItems(const vb::SimpleCombo *list, QString *table, int most)
{
    int16_t count = 0;
    for (int i = 0; i < list->ListCount() && count < most; ++i) {
        if (vb::Trim(list->List(i)).isEmpty())
            continue;
        ++count;
        table[count] = list->List(i);
    }
    return count;
}

} // namespace QZ07_98
