// Building the controls of a window at positions in twips.
#include "ui/control_helpers.h"

#include "core/shared_values.h"
#include "platform/application.h"
#include "platform/forms.h"
#include "platform/msgbox.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>

namespace QZ07_98 {

namespace {

// Takes the Esc that would press the window's Cancel while changes are typed.
class EscapeQuestion : public QObject {
public:
    // Parented to the window, so the filter lives and dies with it; the two callbacks are kept as
    // copies.
    EscapeQuestion(QWidget *window, vb::CommandButton *cancel, std::function<bool()> typed,
                   std::function<void()> save)
        : QObject(window), m_window(window), m_cancel(cancel), m_typed(std::move(typed)), m_save(std::move(save))
    {
    }

protected:
    // Only key presses aimed at the window itself are examined; returning false lets every other
    // event take its usual path, so Esc then presses the Cancel button as usual.
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (watched != m_window || e->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(e);
        // Esc alone, or Esc from the keypad, counts; with Shift, Ctrl or Alt held the key passes
        // through untouched.
        if (key->key() != Qt::Key_Escape || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        // When the window's current Cancel button is another one (a pop-up panel's), or nothing
        // was typed, Esc is left to that button.
        if (vb::CancelButtonOf(m_window) != m_cancel || !m_typed())
            return false;
        // The key is taken before the question opens, and the question runs through vb::RunHandler
        // rather than inside the filter.
        key->accept();
        vb::RunHandler([this] {
            const int answer = vb::MsgBox(QStringLiteral("You have made changes that are not saved.\n\nDo you "
                                                         "want to save them?"),
                                          vb::vbYesNoCancel | vb::vbQuestion, QStringLiteral("SAVE CHANGES"));
            // Yes saves only when the field being typed in gives up its text; a refused text
            // leaves the window open with nothing saved.
            if (answer == vb::vbYes) {
                if (LeaveTypedField(m_window))
                    m_save();
            } else if (answer == vb::vbNo) {
                // No drops the changes by pressing the window's own Cancel; the third answer does
                // nothing, so the window stays as it was.
                m_cancel->click();
            }
        });
        // True keeps this Esc from also reaching the Cancel button.
        return true;
    }

private:
    QWidget *m_window;
    vb::CommandButton *m_cancel;
    std::function<bool()> m_typed;
    std::function<void()> m_save;
};

} // namespace

// Positions and sizes are in twips, converted by vb::Move.
vb::CheckBox *NewCheck(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
                       int height)
{
    auto *c = new vb::CheckBox(parent, name, caption);
    vb::Move(c, left, top, width, height);
    return c;
}

vb::Frame *NewFrame(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
                    int height)
{
    auto *f = new vb::Frame(parent, name, caption);
    vb::Move(f, left, top, width, height);
    return f;
}

// The twip size becomes pixels through vb::Px; the frame is inset by one pixel so the two-pixel
// pen stays inside the picture.
QPixmap SavingPicture(int width, int height)
{
    QPixmap pic(vb::Px(width), vb::Px(height));
    pic.fill(QColor(255, 255, 230));
    QPainter p(&pic);
    p.setPen(QPen(QColor(20, 120, 40), 2));
    p.drawRect(pic.rect().adjusted(1, 1, -2, -2));
    // A fixed pixel size keeps the text the same whatever size the picture is given.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.drawText(pic.rect(), Qt::AlignCenter, QStringLiteral("Saving..."));
    return pic;
}

// The zero-delay timer runs after the focus change now under way; tying it to `box` drops it if
// the box is destroyed first.
void RefocusLater(QWidget *box)
{
    QTimer::singleShot(0, box, [box] {
        // The window may have hidden or disabled the box in the meantime; then the focus is left
        // where it went.
        if (box->isVisible() && box->isEnabled())
            box->setFocus(Qt::OtherFocusReason);
    });
}

bool LeaveTypedField(QWidget *window)
{
    // Reset first: the field's LostFocus, run as its focus is cleared, sets ReplyCode when it
    // refuses the text.
    ReplyCode = 0;
    QWidget *field = QApplication::focusWidget();
    // With no focus anywhere, or focus outside this window, nothing is left and the result is
    // true.
    if (field && field != window && window->isAncestorOf(field))
        field->clearFocus();
    return ReplyCode == 0;
}

void CloseBoxLeavesAs(QWidget *window, int &Cancel, int UnloadMode, const std::function<void()> &leave)
{
    // Only the close box is redirected; any other unload mode returns with Cancel untouched.
    if (UnloadMode != vb::vbFormControlMenu)
        return;
    // The unload is stopped even when the field refuses its text, so the window stays loaded and
    // `leave` alone decides whether it hides.
    Cancel = 1;
    if (LeaveTypedField(window))
        leave();
}

void EscapeAsksBeforeDropping(QWidget *window, vb::CommandButton *cancel, const std::function<bool()> &typed,
                              const std::function<void()> &save)
{
    // The filter is parented to the window, which owns it from here on.
    window->installEventFilter(new EscapeQuestion(window, cancel, typed, save));
}

// Each entry is "name=value"; comparing two lists taken from the same window tells whether any
// input changed. Widgets of other kinds, and buttons that cannot be ticked, add nothing.
QStringList ControlStates(const QWidget *root)
{
    QStringList states;
    for (const QWidget *w : root->findChildren<QWidget *>()) {
        const QString name = w->objectName() + u'=';
        if (auto *line = qobject_cast<const QLineEdit *>(w))
            states << name + line->text();
        else if (auto *plain = qobject_cast<const QPlainTextEdit *>(w))
            states << name + plain->toPlainText();
        else if (auto *rich = qobject_cast<const QTextEdit *>(w))
            states << name + rich->toPlainText();
        else if (auto *combo = qobject_cast<const QComboBox *>(w))
            states << name + QString::number(combo->currentIndex()) + u' ' + combo->currentText();
        else if (auto *button = qobject_cast<const QAbstractButton *>(w); button && button->isCheckable())
            states << name + QString::number(int(button->isChecked()));
        else if (auto *spin = qobject_cast<const QAbstractSpinBox *>(w))
            states << name + spin->text();
        else if (auto *table = qobject_cast<const QTableWidget *>(w)) {
            // One entry per cell that has an item, row by row; the cell's position is not part of
            // the entry.
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    if (const QTableWidgetItem *item = table->item(r, c))
                        states << name + item->text();
        } else if (auto *list = qobject_cast<const QListWidget *>(w)) {
            for (int r = 0; r < list->count(); ++r) {
                const QListWidgetItem *item = list->item(r);
                // Text, a space, the selected flag and the check state as Qt numbers it, e.g.
                // "lstX=Smith 12" for a selected, checked item.
                states << name + item->text() + u' ' + QString::number(int(item->isSelected())) +
                              QString::number(int(item->checkState()));
            }
        }
    }
    // Entries follow the order of findChildren, which is the same for an unchanged window.
    return states;
}

} // namespace QZ07_98
