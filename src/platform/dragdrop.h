#pragma once
// Manual drag and drop of controls: a control's handler starts a drag (usually in its MouseDown),
// the pointer shows the control's drag icon, and releasing the button over a control fires that
// control's DragDrop(Source, X, Y) (On(control)->DragDrop; X, Y in twips within it). A drop over
// a place without a control goes to the nearest enclosing control or window with handlers.
#include <QPixmap>
#include <QWidget>

namespace vb {

enum DragActionKind : int { vbDragCancel = 0, vbBeginDrag = 1, vbEndDrag = 2 };

// Starts (1), cancels (0) or ends (2: drops where the pointer is) a drag of the control.
void Drag(QWidget *source, int action = vbBeginDrag);
void SetDragIcon(QWidget *source, const QPixmap &icon);
QPixmap DragIconOf(const QWidget *source);
// The control being dragged, or nullptr.
QWidget *DragSource();
bool Dragging();
// Drops the dragged control on the target at X, Y twips within it; the drag ends first.
// Nothing happens when no drag is going on.
void DropAt(QWidget *target, float x, float y);

} // namespace vb
