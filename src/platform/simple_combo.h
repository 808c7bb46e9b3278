#pragma once
// The simple combo box: an edit line above a list that is always open. The teacher types over
// the line or clicks an item of the list, which puts its text into the line. The control takes
// the focus as one piece (the list never holds it), so its GotFocus and LostFocus come when the
// focus enters or leaves the whole control, and its keys (On(control)) are those of the line.
#include <QFrame>

class QLineEdit;
class QListWidget;

namespace vb {

class SimpleCombo : public QFrame {
    Q_OBJECT
public:
    SimpleCombo(QWidget *parent, const QString &name);

    // Items go to their place without regard to case when the list is sorted, else to the end.
    void AddItem(const QString &text);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const;
    QString List(int index) const;
    // Replaces an item's text where it stands.
    void SetList(int index, const QString &text);
    // The chosen item, -1 when none (typing in the line clears the choice).
    int ListIndex() const;
    // Chooses an item (its text goes into the line) and fires Click; -1 chooses none.
    void SetListIndex(int index);
    int NewIndex() const { return m_newIndex; }
    QString Text() const;
    void SetText(const QString &text);
    void SetSorted(bool sorted) { m_sorted = sorted; }
    void SetMaxLength(int length);

    QLineEdit *EditLine() const { return m_edit; }
    QListWidget *ListPart() const { return m_list; }

signals:
    // An item was chosen (by a click in the list, the arrow keys or from code).
    void Click();
    // The teacher typed in the line.
    void Change();

protected:
    bool event(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    void Choose(int index, bool fire);
    QLineEdit *m_edit;
    QListWidget *m_list;
    int m_newIndex = -1;
    bool m_sorted = false;
    bool m_filling = false;
};

} // namespace vb
