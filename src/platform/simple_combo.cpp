// The simple combo box: an edit line over an always-open list, taking the focus as one control.
#include "platform/simple_combo.h"

#include "platform/application.h"
#include "platform/forms.h"
#include "platform/vberror.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

namespace vb {

SimpleCombo::SimpleCombo(QWidget *parent, const QString &name) : QFrame(parent)
{
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(name + QStringLiteral(".edit"));
    // The line and the list hand the focus to the control, which passes the keys on to the line,
    // as a drop-down combo box does with its line.
    m_edit->setFocusProxy(this);
    m_list = new QListWidget(this);
    m_list->setObjectName(name + QStringLiteral(".list"));
    m_list->setFocusPolicy(Qt::ClickFocus);
    m_list->setFocusProxy(this);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_edit, &QLineEdit::textEdited, this, [this] {
        m_filling = true;
        m_list->setCurrentRow(-1);
        m_list->clearSelection();
        m_filling = false;
        RunHandler([this] { emit Change(); });
    });
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_filling || row < 0)
            return;
        m_edit->setText(m_list->item(row)->text());
        m_edit->selectAll();
        RunHandler([this] { emit Click(); });
    });
}

void SimpleCombo::resizeEvent(QResizeEvent *e)
{
    QFrame::resizeEvent(e);
    const int line = m_edit->sizeHint().height();
    m_edit->setGeometry(0, 0, width(), line);
    m_list->setGeometry(0, line, width(), qMax(0, height() - line));
}

void SimpleCombo::AddItem(const QString &text)
{
    int at = m_list->count();
    if (m_sorted) {
        at = 0;
        while (at < m_list->count() && QString::compare(m_list->item(at)->text(), text, Qt::CaseInsensitive) <= 0)
            ++at;
    }
    m_filling = true;
    m_list->insertItem(at, text);
    m_filling = false;
    m_newIndex = at;
}

void SimpleCombo::RemoveItem(int index)
{
    if (index < 0 || index >= m_list->count())
        Raise(5);
    m_filling = true;
    delete m_list->takeItem(index);
    m_list->setCurrentRow(-1);
    m_list->clearSelection();
    m_filling = false;
}

void SimpleCombo::Clear()
{
    m_filling = true;
    m_list->clear();
    m_filling = false;
    m_edit->clear();
    m_newIndex = -1;
}

int SimpleCombo::ListCount() const { return m_list->count(); }

QString SimpleCombo::List(int index) const
{
    const QListWidgetItem *item = m_list->item(index);
    return item ? item->text() : QString();
}

void SimpleCombo::SetList(int index, const QString &text)
{
    QListWidgetItem *item = m_list->item(index);
    if (!item)
        Raise(381, QStringLiteral("Invalid property array index"));
    item->setText(text);
    if (index == m_list->currentRow())
        m_edit->setText(text);
}

int SimpleCombo::ListIndex() const { return m_list->currentRow(); }

void SimpleCombo::SetListIndex(int index)
{
    if (index < -1 || index >= m_list->count())
        Raise(380, QStringLiteral("Invalid property value"));
    CallWindowSystem([&] { Choose(index, true); });
}

void SimpleCombo::Choose(int index, bool fire)
{
    m_filling = true;
    m_list->setCurrentRow(index);
    if (index < 0)
        m_list->clearSelection();
    m_filling = false;
    if (index >= 0) {
        m_edit->setText(m_list->item(index)->text());
        m_list->scrollToItem(m_list->item(index));
        if (fire)
            emit Click();
    }
}

QString SimpleCombo::Text() const { return m_edit->text(); }

void SimpleCombo::SetText(const QString &text)
{
    m_edit->setText(text);
    // A text that is not the chosen item's leaves no item chosen.
    if (m_list->currentRow() >= 0 && m_list->currentItem()->text() != text) {
        m_filling = true;
        m_list->setCurrentRow(-1);
        m_list->clearSelection();
        m_filling = false;
    }
}

void SimpleCombo::SetMaxLength(int length) { m_edit->setMaxLength(length > 0 ? length : 32767); }

// The line's events are handed to it directly: an event it leaves unaccepted must not travel
// up to its parent, the control, which would hand it back again.
bool SimpleCombo::event(QEvent *e)
{
    if (e->type() == QEvent::ShortcutOverride)
        return m_edit->event(e);
    return QFrame::event(e);
}

void SimpleCombo::focusInEvent(QFocusEvent *e)
{
    QFrame::focusInEvent(e);
    m_edit->event(e);
}

void SimpleCombo::focusOutEvent(QFocusEvent *e)
{
    QFrame::focusOutEvent(e);
    m_edit->event(e);
}

void SimpleCombo::keyPressEvent(QKeyEvent *e)
{
    // The arrow keys walk the list; every other key is the line's.
    if ((e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) && m_list->count() > 0) {
        const int row = m_list->currentRow();
        const int next = e->key() == Qt::Key_Up ? qMax(0, row - 1) : qMin(m_list->count() - 1, row + 1);
        if (next != row)
            RunHandler([&] { Choose(next, true); });
        m_edit->selectAll();
        return;
    }
    m_edit->event(e);
}

void SimpleCombo::keyReleaseEvent(QKeyEvent *e) { m_edit->event(e); }

void SimpleCombo::inputMethodEvent(QInputMethodEvent *e) { m_edit->event(e); }

QVariant SimpleCombo::inputMethodQuery(Qt::InputMethodQuery query) const { return m_edit->inputMethodQuery(query); }

} // namespace vb
