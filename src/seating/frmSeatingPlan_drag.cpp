// The seating plan editor's drags: students from the class list, X from its icon, and seats to
// other seats, back to the list or to the trash.
#include "seating/frmSeatingPlan.h"

#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "platform/dragdrop.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

namespace QZ07_98 {

namespace {

constexpr int LightGrey = 12632256;

} // namespace

void frmSeatingPlan::ConnectDropTargets()
{
    auto onDrop = [this](QWidget *target, auto handler) {
        connect(vb::On(target), &vb::ControlEvents::DragDrop, this, handler);
    };
    // The trash empties the seat the drag came from and gives it the plain look.
    for (QWidget *w : {static_cast<QWidget *>(imgTrash), static_cast<QWidget *>(lblClearSeat)})
        onDrop(w, [this] { EmptySourceSeat(true); });
    // Back to the class list.
    for (QWidget *w : {static_cast<QWidget *>(lblPlaced), static_cast<QWidget *>(lstClass),
                       static_cast<QWidget *>(p3dClass)})
        onDrop(w, [this] { EmptySourceSeat(false); });
    // Anywhere else the drag ends without a change; the refresh gives a dragged seat its look back.
    // The class panel's other controls take their drops themselves, so that they do not reach the
    // panel and empty the seat.
    const QList<QWidget *> others = {this,          p3dSeatPlan,   p3dX,           cboRows,         cboSPR,
                                     lblRows,       lblSPR,        cmdApply,       cmdClearAll,     cmdClearX,
                                     cmdSeatFinished, cmdPrint1,   lblXSeatIcon,   lblXSeat,        imgSeat_DSave,
                                     imgSPHCIcon,   fraArrange,    fraPlacement,   cmdPlaceAlpha,   cmdPlaceAlphaLR,
                                     cmdPlaceRND,   lblPlaceName,  cmdShowNames,   cmdMugShot,      p3dSPClass};
    for (QWidget *w : others)
        onDrop(w, [this] { RefreshPlacement(); });
    // The print panel in the class panel's place takes drops without a change as well.
    QList<QWidget *> printPanel = {p3dHCSeat, fraGrid,  fraNOrder, chkGrid,      chkLines,     chkFBold,
                                   chkLBold,  chkBlank, cmdPrint2, cmdHCCancel, lblFirstName, lblLastName};
    for (int i = 0; i <= 2; ++i)
        printPanel << optGNumber(i);
    for (int i = 0; i <= 1; ++i)
        printPanel << optNOrder(i);
    for (QWidget *w : printPanel)
        onDrop(w, [this] { RefreshPlacement(); });
}

void frmSeatingPlan::lstClass_MouseDown(float x, float y)
{
    // The row under the pointer is selected by the press; a press beside the rows drags nothing.
    const QPoint p(int(x / vb::TwipsPerPixel), int(y / vb::TwipsPerPixel));
    const int row = lstClass->indexAt(lstClass->viewport()->mapFrom(lstClass, p)).row();
    if (row < 0 || row + 1 >= UnplacedStudents.size() || UnplacedStudents[row + 1] == 0)
        return;
    lstClass->SetListIndex(row);
    DragSourceSeat = 0;
    DragItem = UnplacedStudents[row + 1];
    LastListPick = int16_t(row);
    vb::Drag(lstClass);
}

void frmSeatingPlan::lblXSeatIcon_MouseDown()
{
    DragSourceSeat = 0;
    DragItem = 999;
    vb::Drag(lblXSeatIcon);
}

void frmSeatingPlan::p3dSeat_MouseDown(int index)
{
    vb::Panel3D *seat = p3dSeat(index);
    const QString tag = vb::TagOf(seat);
    if (index < 1 || tag.isEmpty())
        return;
    DragSourceSeat = int16_t(index);
    DragItem = int16_t(vb::Val(tag));
    if (DragItem > StudentCount) {
        vb::SetDragIcon(seat, m_xDragIcon);
    } else {
        vb::SetDragIcon(seat, m_listDragIcon);
        vb::SetForeColor(seat, LightGrey);
    }
    vb::Drag(seat);
}

void frmSeatingPlan::p3dSeat_DragDrop(int index)
{
    vb::Panel3D *target = p3dSeat(index);
    vb::Panel3D *source = p3dSeat(DragSourceSeat);
    const bool isX = DragItem > StudentCount;
    if (!vb::TagOf(target).isEmpty()) {
        if (vb::TagOf(target) != QString::number(DragItem)) {
            const QString text = isX ? QStringLiteral("Sorry! This is not an empty location!")
                                     : QStringLiteral("Sorry! You can not move ") + StudentFirstNames[DragItem] +
                                           QStringLiteral(" here. It is not an empty location.");
            vb::MsgBox(text, vb::vbCritical, QStringLiteral("SEAT LOCATION ERROR"));
        }
        if (DragSourceSeat > 0) {
            vb::SetTag(source, QString::number(DragItem));
            if (isX)
                ShowXLook(source);
            else
                ShowStudentLook(source, DragItem);
        }
    } else if (DragItem > 0) {
        vb::SetTag(target, QString::number(DragItem));
        if (!isX) {
            EmptySeat(source);
            ShowStudentLook(target, DragItem);
        } else {
            // The source seat keeps its X: dragging an X seat copies it.
            ShowXLook(target);
        }
        MarkChanged();
    }
    RefreshPlacement();
}

void frmSeatingPlan::EmptySourceSeat(bool resetLook)
{
    vb::Panel3D *source = p3dSeat(DragSourceSeat);
    EmptySeat(source);
    if (resetLook)
        ResetSeatLook(source);
    MarkChanged();
    RefreshPlacement();
}

void frmSeatingPlan::p3dSeat_MouseMove(int index)
{
    const QString tag = vb::TagOf(p3dSeat(index));
    p3dSeat(index)->setToolTip(tag.isEmpty() || tag == QStringLiteral("999")
                                   ? QStringLiteral(" Double click to insert a line of 'X' ")
                                   : QString());
}

} // namespace QZ07_98
