/*
 * Runs a manual drag of a control through one shared DragState. Drag records the source and, in a
 * GUI application, installs an application-wide DragWatcher and an override cursor showing the
 * source's drag icon. The watcher turns the next button release into DropAt, and Escape into a
 * cancel. DropAt and every cancel go through EndDrag, which clears the source and removes the
 * filter and cursor. DropAt then emits DragDrop on the control that owns the widget hit, with the
 * coordinates moved into that control.
 */
#include "platform/dragdrop.h"

#include "platform/application.h"
#include "platform/controls.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>

namespace vb {
namespace {

// Watches the whole program while a drag is going on: the button's release drops.
class DragWatcher : public QObject {
public:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonRelease) {
            auto *m = static_cast<QMouseEvent *>(e);
            const QPoint global = m->globalPosition().toPoint();
            QWidget *target = QApplication::widgetAt(global);
            // A release outside every widget of the program falls back to the source's window, so
            // the drop still lands somewhere; only when the source is gone too is the drag
            // cancelled.
            if (!target)
                target = DragSource() ? DragSource()->window() : nullptr;
            if (target) {
                const QPoint local = target->mapFromGlobal(global);
                RunHandler([&] { DropAt(target, float(local.x() * TwipsPerPixel), float(local.y() * TwipsPerPixel)); });
            } else {
                Drag(DragSource(), vbDragCancel);
            }
            // The release is swallowed, so the widget under the pointer never sees a click that
            // ends the drag.
            return true;
        }
        // The drag has the mouse: the controls under the pointer do not see it move (a list
        // would otherwise select the rows that the pointer passes over on its way).
        if (e->type() == QEvent::MouseMove)
            return true;
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape) {
            Drag(DragSource(), vbDragCancel);
            return true;
        }
        return false;
    }
};

struct DragState {
    // QPointer turns null if the source widget is destroyed during the drag, so Dragging() then
    // reports false instead of pointing at a dead widget.
    QPointer<QWidget> source;
    DragWatcher *watcher = nullptr;
    // True only while this module holds an override cursor; override cursors stack, so EndDrag
    // restores just the one that Drag set.
    bool cursorSet = false;
};

DragState &State()
{
    static DragState s;
    return s;
}

void EndDrag()
{
    DragState &s = State();
    s.source = nullptr;
    // The instance check lets EndDrag run when no application object is left.
    if (s.watcher && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(s.watcher);
    if (s.cursorSet) {
        QApplication::restoreOverrideCursor();
        s.cursorSet = false;
    }
}

// The control that takes a drop at a widget: the nearest one with event handlers (inner parts
// of a control such as a list's viewport belong to the control).
QWidget *DropReceiver(QWidget *w)
{
    for (QWidget *p = w; p; p = p->parentWidget()) {
        if (p->findChild<ControlEvents *>(QStringLiteral("vbEvents"), Qt::FindDirectChildrenOnly))
            return p;
        if (p->isWindow())
            return p;
    }
    // Reached only for a null widget, since a widget's parent chain always ends at a window.
    return w;
}

} // namespace

void Drag(QWidget *source, int action)
{
    DragState &s = State();
    if (action == vbBeginDrag) {
        if (!source)
            return;
        // A second drag started during one ends the old one first, so neither the filter nor a
        // second override cursor piles up.
        if (s.source)
            EndDrag();
        s.source = source;
        // Without a QApplication the source is still recorded, but no watcher or cursor is set up.
        if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
            if (!s.watcher)
                s.watcher = new DragWatcher;
            QCoreApplication::instance()->installEventFilter(s.watcher);
            const QPixmap icon = DragIconOf(source);
            // A control that never had SetDragIcon called gives a null pixmap and gets the stock
            // move cursor.
            QApplication::setOverrideCursor(icon.isNull() ? QCursor(Qt::DragMoveCursor) : QCursor(icon));
            s.cursorSet = true;
        }
        return;
    }
    // A cancel or end that names a control other than the one dragged is ignored; a null source
    // applies to the current drag.
    if (!s.source || (source && s.source.data() != source))
        return;
    if (action == vbEndDrag) {
        const QPoint global = QCursor::pos();
        QWidget *target = QApplication::widgetAt(global);
        // With no widget under the pointer, the end falls through to EndDrag and acts as a cancel.
        if (target) {
            const QPoint local = target->mapFromGlobal(global);
            DropAt(target, float(local.x() * TwipsPerPixel), float(local.y() * TwipsPerPixel));
            return;
        }
    }
    EndDrag();
}

void SetDragIcon(QWidget *source, const QPixmap &icon) { source->setProperty("vbDragIcon", QVariant::fromValue(icon)); }

QPixmap DragIconOf(const QWidget *source) { return source->property("vbDragIcon").value<QPixmap>(); }

QWidget *DragSource() { return State().source.data(); }

bool Dragging() { return !State().source.isNull(); }

void DropAt(QWidget *target, float x, float y)
{
    // Copied before EndDrag clears the shared state, so the source is still known when DragDrop is
    // emitted.
    QPointer<QWidget> source = State().source;
    if (!source || !target)
        return;
    EndDrag();
    QWidget *receiver = DropReceiver(target);
    // The offset of the hit widget inside the receiver in pixels. For example, a viewport 2 pixels
    // in from its list's corner adds 2 * TwipsPerPixel to X and Y.
    const QPoint offset = target->mapTo(receiver->window(), QPoint(0, 0)) -
                          receiver->mapTo(receiver->window(), QPoint(0, 0));
    const float rx = x + float(offset.x() * TwipsPerPixel);
    const float ry = y + float(offset.y() * TwipsPerPixel);
    emit On(receiver)->DragDrop(source.data(), rx, ry);
}

} // namespace vb
