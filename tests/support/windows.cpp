/*
 * Drives the program's windows from tests as a user would. Clicks, keys, picks, drags, menu items
 * and timers first check that the control is visible and enabled, and each ends with Settle, so
 * posted events and deferred deletions are done before the test looks at results. Modal windows
 * are scripted: BeginWindowScript installs a hook that runs, at each modal showing, the first
 * queued answer for that window's name or else a standing one. A window with no answer fails the
 * test and is unloaded. After an answer, an idle clock on the event dispatcher fails the test and
 * unloads the window if its loop waits idle past a limit, and EndWindowScript unloads every window
 * and removes the hook.
 */
#include "windows.h"

#include "platform/controls.h"
#include "platform/dragdrop.h"
#include "platform/grid.h"
#include "platform/menus.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <deque>
#include <memory>

namespace ui {
namespace {

// One scripted answer: the object name of the window it is for, and the action run on that window
// once it shows.
struct ModalAnswer {
    QString form;
    std::function<void(vb::Form &)> action;
};

// One-shot answers. The modal hook uses the first whose form name matches and erases it.
std::deque<ModalAnswer> &Answers()
{
    static std::deque<ModalAnswer> a;
    return a;
}

// The answers given to every showing of a window that no queued answer takes.
std::deque<ModalAnswer> &StandingAnswers()
{
    // The hook never erases from this queue; it copies a matching entry into Answers each time one
    // is needed.
    static std::deque<ModalAnswer> a;
    return a;
}

// A null control returns false without a new failure, since Find has already reported it. A hidden
// or disabled one fails the test, because a user could not use it.
bool CheckUsable(const QWidget *control)
{
    if (!control)
        return false;
    if (!control->isVisible()) {
        ADD_FAILURE() << "control " << control->objectName().toStdString() << " is not visible";
        return false;
    }
    if (!control->isEnabled()) {
        ADD_FAILURE() << "control " << control->objectName().toStdString() << " is disabled";
        return false;
    }
    return true;
}

// Scroll areas take mouse input on their viewport, not on their frame.
QWidget *MouseTarget(QWidget *control)
{
    if (auto *area = qobject_cast<QAbstractScrollArea *>(control))
        return area->viewport();
    return control;
}

} // namespace

// Three rounds let chains of posted events run out, each round of events bounded to 20 ms. The
// last pass deletes widgets that the final round scheduled with deleteLater.
void Settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The window matches its own name, so a test may name the form itself. Otherwise the first
// descendant of that name at any depth is returned.
QWidget *Find(const QWidget *form, const QString &name)
{
    if (!form) {
        ADD_FAILURE() << "no window to look for " << name.toStdString() << " in";
        return nullptr;
    }
    if (form->objectName() == name)
        return const_cast<QWidget *>(form);
    QWidget *w = form->findChild<QWidget *>(name);
    if (!w)
        ADD_FAILURE() << "no control " << name.toStdString() << " in " << form->objectName().toStdString();
    return w;
}

// A missing control is no failure here; it only counts as not shown. form must not be null.
bool IsShown(const QWidget *form, const QString &name)
{
    const QWidget *w = form->objectName() == name ? form : form->findChild<QWidget *>(name);
    return w && w->isVisible();
}

void ClickAt(QWidget *control, QPoint pixels)
{
    if (!CheckUsable(control))
        return;
    QWidget *target = MouseTarget(control);
    // pixels are relative to control and are mapped into the viewport's coordinates when the
    // viewport is the target.
    const QPoint p = target == control ? pixels : target->mapFrom(control, pixels);
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, p);
    Settle();
}

void Click(QWidget *control)
{
    if (!control)
        return;
    // A null control, as Find returns on failure, does nothing; the failure is already reported.
    ClickAt(control, control->rect().center());
}

void Click(const QWidget *form, const QString &name) { Click(Find(form, name)); }

void DblClick(QWidget *control)
{
    if (!CheckUsable(control))
        return;
    QWidget *target = MouseTarget(control);
    const QPoint p = target->rect().center();
    // A plain click comes first, so the widget sees a press and release before the double-click,
    // as from a real mouse.
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, p);
    Settle();
}

void DblClick(const QWidget *form, const QString &name) { DblClick(Find(form, name)); }

// Runs run once, on an event loop turn after the form's first Activated signal. The shared
// connection lets the lambda disconnect itself, and with the form as the timer's context the call
// is dropped if the form goes first.
void AfterActivation(vb::Form &form, std::function<void()> run)
{
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = QObject::connect(&form, &vb::Form::Activated, &form, [once, &form, run] {
        QObject::disconnect(*once);
        QTimer::singleShot(0, &form, run);
    });
}

// For a list and a row, the press is on that item, so the drag starts from it; anything else is
// pressed at its centre. No mouse release is sent; x and y go unchanged to vb::DropAt.
void DragTo(QWidget *source, QWidget *target, int row, float x, float y)
{
    auto *list = qobject_cast<QListWidget *>(source);
    if (list && row >= 0) {
        QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(row)).center());
    } else {
        QTest::mousePress(source, Qt::LeftButton, Qt::NoModifier, source->rect().center());
    }
    // Without a drag begun by the press, the drop would test nothing, so the test fails here.
    if (!vb::Dragging()) {
        ADD_FAILURE() << "a press on " << source->objectName().toStdString() << " started no drag";
        return;
    }
    vb::DropAt(target, x, y);
    Settle();
}

void Enter(QWidget *control)
{
    if (!CheckUsable(control))
        return;
    // Focus is given with MouseFocusReason, as a click would give it, after the control's window
    // is made active.
    control->activateWindow();
    control->setFocus(Qt::MouseFocusReason);
    Settle();
}

void Leave(QWidget *control)
{
    if (!control)
        return;
    // Tab moves the focus on as a user leaving the field would, so the control's focus-out
    // handling runs. When nothing else takes the focus, clearFocus ends it anyway.
    if (control->hasFocus()) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(control, &tab);
        if (control->hasFocus()) // nothing else takes the focus: drop it
            control->clearFocus();
    }
    Settle();
}

// The text is set through the control's SetText rather than by keystrokes, between focus in and
// focus out. A widget that is neither TextBox nor ComboBox only gets the focus change.
void TypeAndLeave(QWidget *box, const QString &text)
{
    Enter(box);
    if (auto *t = qobject_cast<vb::TextBox *>(box))
        t->SetText(text);
    else if (auto *c = qobject_cast<vb::ComboBox *>(box))
        c->SetText(text);
    Leave(box);
}

void Type(QWidget *control, const QString &text)
{
    if (!CheckUsable(control))
        return;
    // Key events go to the focused control, so focus is given first through Enter, which also
    // settles.
    if (!control->hasFocus())
        Enter(control);
    QTest::keyClicks(control, text);
    Settle();
}

void Type(const QWidget *form, const QString &name, const QString &text) { Type(Find(form, name), text); }

void Key(QWidget *control, int qtKey, Qt::KeyboardModifiers mods)
{
    if (!CheckUsable(control))
        return;
    if (!control->hasFocus())
        Enter(control);
    QTest::keyClick(control, Qt::Key(qtKey), mods);
    Settle();
}

// A list item is scrolled into view and clicked at its centre, so selection goes through the
// list's mouse handling. A combo box gets its index set and then activated emitted by hand, the
// signal a user's choice emits and setCurrentIndex alone does not.
void Pick(QWidget *list, int index)
{
    if (!CheckUsable(list))
        return;
    if (auto *l = qobject_cast<QListWidget *>(list)) {
        QListWidgetItem *item = l->item(index);
        if (!item) {
            ADD_FAILURE() << "list " << list->objectName().toStdString() << " has no item " << index;
            return;
        }
        l->scrollToItem(item);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, l->visualItemRect(item).center());
    } else if (auto *c = qobject_cast<QComboBox *>(list)) {
        if (index < 0 || index >= c->count()) {
            ADD_FAILURE() << "combo " << list->objectName().toStdString() << " has no item " << index;
            return;
        }
        c->setCurrentIndex(index);
        emit c->activated(index);
    } else {
        ADD_FAILURE() << list->objectName().toStdString() << " is not a list";
    }
    Settle();
}

// The same scroll-and-click route as Pick, then a double-click on the same point; a non-list, an
// unusable list or a missing row fails the test.
void DblPick(QWidget *list, int row)
{
    auto *l = qobject_cast<QListWidget *>(list);
    if (!l || !CheckUsable(list) || !l->item(row)) {
        ADD_FAILURE() << "cannot double-click row " << row;
        return;
    }
    l->scrollToItem(l->item(row));
    const QPoint p = l->visualItemRect(l->item(row)).center();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    Settle();
}

// The whole text must match exactly, and the first match wins. Usability is checked by Pick(list,
// index). A null list, or a widget that is neither kind, falls through to the failure, named "?"
// when null.
void Pick(QWidget *list, const QString &text)
{
    if (auto *l = qobject_cast<QListWidget *>(list)) {
        for (int i = 0; i < l->count(); ++i) {
            if (l->item(i)->text() == text)
                return Pick(list, i);
        }
    } else if (auto *c = qobject_cast<QComboBox *>(list)) {
        const int at = c->findText(text, Qt::MatchExactly);
        if (at >= 0)
            return Pick(list, at);
    }
    ADD_FAILURE() << "no item \"" << text.toStdString() << "\" in " << (list ? list->objectName().toStdString() : "?");
}

void Pick(const QWidget *form, const QString &name, int index) { Pick(Find(form, name), index); }
void Pick(const QWidget *form, const QString &name, const QString &text) { Pick(Find(form, name), text); }

// The casts are tried in order, so a Panel3D is read before the generic types, and anything else
// falls back to its window title. Mnemonic ampersands stay in the text; ShownCaption removes them.
QString Caption(const QWidget *w)
{
    if (!w)
        return QString();
    if (auto *p = qobject_cast<const vb::Panel3D *>(w))
        return p->Caption();
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (auto *g = qobject_cast<const QGroupBox *>(w))
        return g->title();
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    if (auto *t = qobject_cast<const QPlainTextEdit *>(w))
        return t->toPlainText();
    if (auto *c = qobject_cast<const QComboBox *>(w))
        return c->currentText();
    return w->windowTitle();
}

QString Caption(const QWidget *form, const QString &name) { return Caption(Find(form, name)); }

// Measures each shown caption against its control and lists those that do not fit, as name, text,
// pixels needed and pixels there. Only widgets of the form's own window with no hidden ancestor up
// to the form, and with a non-blank caption, are measured.
QStringList CutCaptions(const QWidget *form)
{
    QStringList cut;
    // The parent chain is walked because isHidden on a child of a hidden parent is still false.
    const auto shown = [form](const QWidget *w) {
        for (; w && w != form; w = w->parentWidget())
            if (w->isHidden())
                return false;
        return true;
    };
    // A caption of several lines needs the width of its widest line.
    const auto widest = [](const QFontMetrics &fm, const QString &text) {
        int width = 0;
        for (const QString &line : text.split(u'\n'))
            width = std::max(width, fm.horizontalAdvance(line));
        return width;
    };
    for (const QWidget *w : form->findChildren<QWidget *>()) {
        if (w->window() != form || !shown(w))
            continue;
        const QString text = ShownCaption(w);
        if (text.trimmed().isEmpty())
            continue;
        const QFontMetrics fm(w->font());
        int needed = 0, room = 0;
        if (const auto *l = qobject_cast<const QLabel *>(w)) {
            // Pixmap and rich-text labels are skipped, since plain-text metrics cannot measure
            // them.
            if (!l->pixmap().isNull() || l->textFormat() == Qt::RichText)
                continue;
            if (l->wordWrap()) {
                // Wrapped labels are measured by height at the label's width, with 10000 as an
                // open height.
                const QRect r = fm.boundingRect(QRect(0, 0, l->contentsRect().width(), 10000),
                                                int(l->alignment()) | Qt::TextWordWrap, text);
                needed = r.height();
                room = l->contentsRect().height();
                // A word wider than the label is cut even where the lines fit.
                for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                    if (fm.horizontalAdvance(word) > l->contentsRect().width())
                        needed = std::max(needed, room + 1);
            } else {
                needed = widest(fm, text);
                room = l->contentsRect().width();
            }
        } else if (const auto *p = qobject_cast<const vb::Panel3D *>(w)) {
            needed = widest(fm, text);
            // The room is the panel's width less 4.
            room = p->width() - 4;
        } else if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w)) {
            const auto *b = static_cast<const QAbstractButton *>(w);
            const int indicator = w->style()->pixelMetric(qobject_cast<const QCheckBox *>(w) ? QStyle::PM_IndicatorWidth
                                                                                               : QStyle::PM_ExclusiveIndicatorWidth,
                                                          nullptr, w);
            // Text, indicator, 4 pixels, and an icon with 4 more pixels. Example: text 60 and
            // indicator 13 with no icon need 77; a width of 76 passes, and 75 is reported as cut.
            needed = widest(fm, text) + indicator + 4 + (b->icon().isNull() ? 0 : b->iconSize().width() + 4);
            room = w->width();
        } else if (const auto *b = qobject_cast<const QAbstractButton *>(w)) {
            needed = widest(fm, text) + 6 + (b->icon().isNull() ? 0 : b->iconSize().width() + 4);
            room = w->width();
        } else if (qobject_cast<const QGroupBox *>(w)) {
            needed = widest(fm, text) + 12;
            room = w->width();
        } else {
            continue;
        }
        // One pixel of slack allows for rounding in the metrics.
        if (needed > room + 1)
            cut << w->objectName() + QStringLiteral(": \"") + text + QStringLiteral("\" needs ") + QString::number(needed) +
                       QStringLiteral(", has ") + QString::number(room);
    }
    return cut;
}

// Only button and group captions lose the mnemonic ampersand, keeping the character after it:
// "&Save" shows "Save", "a&&b" shows "a&b", and a trailing "&" stays.
QString ShownCaption(const QWidget *w)
{
    const QString caption = Caption(w);
    if (!qobject_cast<const QAbstractButton *>(w) && !qobject_cast<const QGroupBox *>(w))
        return caption;
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

namespace {
// An empty rect means the cell is out of view. Scrolling makes it the top row or left column;
// fixed rows and columns are not scrolled. If the rect is still empty, the test fails and the
// centre of the empty rect is returned.
QPoint CellPoint(vb::MSGrid *grid, int row, int col)
{
    QRect r = grid->CellRect(row, col);
    if (r.isEmpty()) {
        if (row >= grid->FixedRows())
            grid->SetTopRow(row);
        if (col >= grid->FixedCols())
            grid->SetLeftCol(col);
        r = grid->CellRect(row, col);
    }
    if (r.isEmpty())
        ADD_FAILURE() << "cell " << row << "," << col << " of " << grid->objectName().toStdString() << " cannot be shown";
    return r.center();
}
} // namespace

void ClickCell(vb::MSGrid *grid, int row, int col)
{
    if (!CheckUsable(grid))
        return;
    const QPoint p = CellPoint(grid, row, col);
    QWidget *vp = grid->table()->viewport();
    // CellRect is in grid coordinates, so the point is mapped into the table's viewport, which
    // takes the clicks.
    QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, vp->mapFrom(grid, p));
    Settle();
}

void DblClickCell(vb::MSGrid *grid, int row, int col)
{
    if (!CheckUsable(grid))
        return;
    const QPoint p = CellPoint(grid, row, col);
    QWidget *vp = grid->table()->viewport();
    QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, vp->mapFrom(grid, p));
    QTest::mouseDClick(vp, Qt::LeftButton, Qt::NoModifier, vp->mapFrom(grid, p));
    Settle();
}

// The action is triggered directly, without opening the menu. vb::MenuItemUsable decides whether a
// user could reach it.
void ClickMenu(const QWidget *form, const QString &name)
{
    QAction *item = form ? form->findChild<QAction *>(name) : nullptr;
    if (!item) {
        ADD_FAILURE() << "no menu item " << name.toStdString();
        return;
    }
    if (!vb::MenuItemUsable(item)) {
        ADD_FAILURE() << "menu item " << name.toStdString() << " is disabled or hidden";
        return;
    }
    item->trigger();
    Settle();
}

// Fire runs the timer now rather than waiting for its interval.
void FireTimer(const QWidget *form, const QString &name)
{
    auto *t = form ? form->findChild<vb::TimerControl *>(name) : nullptr;
    if (!t) {
        ADD_FAILURE() << "no timer " << name.toStdString();
        return;
    }
    t->Fire();
    Settle();
}

// Answers are per showing: two calls for the same form answer its first two showings in order.
void WhenShown(const QString &formName, std::function<void(vb::Form &)> action)
{
    Answers().push_back({formName, std::move(action)});
}

// Used only when no one-shot answer for that form is queued.
void WheneverShown(const QString &formName, std::function<void(vb::Form &)> action)
{
    StandingAnswers().push_back({formName, std::move(action)});
}

// Lets a test check that every queued answer was used.
int PendingModalAnswers() { return int(Answers().size()); }

// ensurePolished applies the style before grabbing. A null widget, an empty grab or a failed save
// gives false.
bool SavePng(QWidget *w, const QString &path)
{
    if (!w)
        return false;
    w->ensurePolished();
    const QPixmap shot = w->grab();
    return !shot.isNull() && shot.save(path, "PNG");
}

namespace {

// How long the modal loop of a scripted window may wait with nothing to do, after the window's
// action returned, before the window counts as left open.
constexpr int kDefaultModalIdleLimitMs = 30000;
// Set on a form to the number of its current scripted showing, so watches left from an earlier
// showing see that they are stale.
constexpr const char *kShowingProperty = "scriptedShowing";

int &ModalIdleLimitMs()
{
    static int limit = kDefaultModalIdleLimitMs;
    return limit;
}

// Only ever increases, never reset, so every showing gets its own number.
int &ModalShowings()
{
    static int count = 0;
    return count;
}

// The time the main thread's event loops have spent waiting for an event: from the dispatcher's
// aboutToBlock to the first event delivered after it. The glib dispatcher reports awake only once
// the events it woke for were handled, so its awake alone would count the handlers' work as
// waiting. A slow or loaded machine makes handlers take longer, never the loop wait longer.
class IdleClock : public QObject {
public:
    static IdleClock &instance()
    {
        static IdleClock *clock = new IdleClock(qApp);
        return *clock;
    }
    // Adds the wait still in progress, so idle time reads right while the loop is blocked.
    qint64 idleMs() const { return (m_idleNs + (m_waiting ? m_since.nsecsElapsed() : 0)) / 1000000; }

protected:
    // Any event delivered through the application ends a wait, before its handler runs.
    bool eventFilter(QObject *, QEvent *) override
    {
        wake();
        return false;
    }

private:
    explicit IdleClock(QObject *parent) : QObject(parent)
    {
        auto *dispatcher = QAbstractEventDispatcher::instance();
        // Direct connections run block and wake at the moment the dispatcher emits.
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { block(); },
                Qt::DirectConnection);
        connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] { wake(); }, Qt::DirectConnection);
        qApp->installEventFilter(this);
    }
    void block()
    {
        // Repeated aboutToBlock with no wake in between keeps the first start.
        if (m_waiting)
            return;
        m_waiting = true;
        m_since.start();
    }
    void wake()
    {
        if (!m_waiting)
            return;
        m_idleNs += m_since.nsecsElapsed();
        m_waiting = false;
    }
    bool m_waiting = false;
    QElapsedTimer m_since;
    qint64 m_idleNs = 0;
};

// Fails the test and unloads the window once its modal loop has waited idle for the limit since
// `idleAtStart`, while the window is still shown modally by the same showing. A window still at
// work (drawing, printing, computing) is not left open, however long the work takes.
void WatchModalIdle(QPointer<vb::Form> shown, int showing, qint64 idleAtStart)
{
    // Only idle time counts. With the 30000 ms limit and 12000 ms idle, the check comes back after
    // 18000 ms, since handler work in that time does not count toward the limit.
    const qint64 idle = IdleClock::instance().idleMs() - idleAtStart;
    const qint64 left = ModalIdleLimitMs() - idle;
    if (left > 0) {
        QTimer::singleShot(std::chrono::milliseconds(left), Qt::PreciseTimer, shown.data(),
                           [shown, showing, idleAtStart] {
                               // The watch ends once the window is gone, no longer modal, or shown
                               // by a later showing.
                               if (shown && shown->IsModal() && shown->property(kShowingProperty).toInt() == showing)
                                   WatchModalIdle(shown, showing, idleAtStart);
                           });
        return;
    }
    ADD_FAILURE() << "Modal window " << shown->objectName().toStdString()
                  << " is still open after its scripted action, its loop idle for " << idle << " ms";
    vb::Unload(shown.data());
}

} // namespace

// Lasts until the next BeginWindowScript restores the default.
void SetModalIdleLimit(int ms) { ModalIdleLimitMs() = ms; }

void BeginWindowScript()
{
    Answers().clear();
    StandingAnswers().clear();
    ModalIdleLimitMs() = kDefaultModalIdleLimitMs;
    // Made here so idle time is already counted when the first modal loop runs.
    IdleClock::instance();
    vb::SetModalHook([](vb::Form &form) {
        auto &answers = Answers();
        // With no answer queued for it, a window answered whenever it shows takes its standing
        // answer.
        const auto named = [&form](const ModalAnswer &a) { return a.form == form.objectName(); };
        if (std::none_of(answers.begin(), answers.end(), named)) {
            const auto &standing = StandingAnswers();
            const auto it = std::find_if(standing.begin(), standing.end(), named);
            if (it != standing.end())
                answers.push_back(*it);
        }
        for (auto it = answers.begin(); it != answers.end(); ++it) {
            if (it->form == form.objectName()) {
                // The action is moved out and erased before it runs, so if it shows the same
                // window again, the next answer is found.
                auto action = std::move(it->action);
                answers.erase(it);
                QPointer<vb::Form> shown(&form);
                // Numbered before the action runs, so a showing nested in the action gets a higher
                // number.
                const int showing = ++ModalShowings();
                form.setProperty(kShowingProperty, showing);
                action(form);
                // An action may close its window some events later (once the window is drawn,
                // say). One still shown modally by this same showing once its loop has waited
                // idle for the limit would keep the test waiting in its loop: the test fails and
                // the window is unloaded.
                if (shown && shown->IsModal())
                    WatchModalIdle(shown, showing, IdleClock::instance().idleMs());
                return;
            }
        }
        // Unloading ends the window's modal loop, so the test goes on instead of waiting.
        ADD_FAILURE() << "Unexpected modal window " << form.objectName().toStdString();
        vb::Unload(&form);
    });
}

void EndWindowScript()
{
    // Windows are unloaded and settled while the hook is still in place; the answers are then
    // cleared so none carries into the next test.
    vb::UnloadAll();
    Settle();
    vb::SetModalHook(nullptr);
    Answers().clear();
    StandingAnswers().clear();
}

} // namespace ui
