#pragma once
// Moving the pop-up panels of an evaluation window with the mouse: a press on a panel's bare
// surface grabs it, and a drop on one of the window's drop targets puts the grabbed point under
// the pointer. Every other control of the window takes a drop and ignores it, so that a drop never
// falls through to a target behind it.
#include <QList>
#include <QObject>
#include <QWidget>
#include <cstdint>

namespace QZ07_98 {

class PanelMover : public QObject {
public:
    // The grab point lives in the window (`grabX`, `grabY`, twips from the panel's top left).
    PanelMover(QWidget *window, int16_t &grabX, int16_t &grabY);

    // A press on the panel's bare surface (any button) starts its drag.
    void AddPanel(QWidget *panel);
    // A press on `child` of a panel starts the panel's drag, grabbed at the child's position plus
    // the press point.
    void AddHandle(QWidget *child, QWidget *panel);
    // A drop on the control moves the dragged panel.
    void AddTarget(QWidget *target);
    // Every other named control of the window ignores drops; call once all controls exist.
    void IgnoreOtherDrops();

private:
    void Grab(QWidget *panel, float x, float y);
    void Drop(QWidget *target, QWidget *source, float x, float y);
    QWidget *m_window;
    int16_t &m_grabX;
    int16_t &m_grabY;
    QList<QWidget *> m_panels;
};

} // namespace QZ07_98
