// Moving the pop-up panels of the evaluation windows by dragging them.
#include "ui/movable_panels.h"

#include "platform/controls.h"
#include "platform/dragdrop.h"
#include "platform/grid.h"

namespace QZ07_98 {

PanelMover::PanelMover(QWidget *window, int16_t &grabX, int16_t &grabY)
    : QObject(window), m_window(window), m_grabX(grabX), m_grabY(grabY)
{
}

void PanelMover::AddPanel(QWidget *panel)
{
    m_panels << panel;
    connect(vb::On(panel), &vb::ControlEvents::MouseDown, this, [this, panel](int, int, float X, float Y) {
        // A press on a control inside the panel is that control's.
        if (!panel->childAt(vb::Px(X), vb::Px(Y)))
            Grab(panel, X, Y);
    });
}

void PanelMover::AddHandle(QWidget *child, QWidget *panel)
{
    connect(vb::On(child), &vb::ControlEvents::MouseDown, this, [this, child, panel](int, int, float X, float Y) {
        Grab(panel, float(vb::LeftOf(child)) + X, float(vb::TopOf(child)) + Y);
    });
}

void PanelMover::AddTarget(QWidget *target)
{
    connect(vb::On(target), &vb::ControlEvents::DragDrop, this,
            [this, target](QWidget *source, float X, float Y) { Drop(target, source, X, Y); });
}

void PanelMover::IgnoreOtherDrops()
{
    // A drop goes to the nearest control with events; the cells of a grid belong to the grid.
    for (QWidget *w : m_window->findChildren<QWidget *>()) {
        const QString name = w->objectName();
        if (!name.isEmpty() && !name.startsWith(QStringLiteral("qt_")) && !qobject_cast<vb::MSGrid *>(w->parentWidget()))
            vb::On(w);
    }
}

void PanelMover::Grab(QWidget *panel, float x, float y)
{
    m_grabX = int16_t(qRound(x));
    m_grabY = int16_t(qRound(y));
    vb::Drag(panel, vb::vbBeginDrag);
}

void PanelMover::Drop(QWidget *target, QWidget *source, float x, float y)
{
    if (!m_panels.contains(source))
        return;
    // The drop point in the window: the target's position in each container up to the window.
    float left = x;
    float top = y;
    for (QWidget *w = target; w && w != m_window; w = w->parentWidget()) {
        left += float(vb::LeftOf(w));
        top += float(vb::TopOf(w));
    }
    vb::Move(source, qRound(left) - m_grabX, qRound(top) - m_grabY);
}

} // namespace QZ07_98
