// View 4 of the class evaluation window: the results on the seating plan. The window already
// places the view's title, keeps its filter, range and result format; the seating grid comes with
// the seating view.
#include "evaluation/frmEVC.h"
#include "evaluation/frmEVC_parts.h"

namespace QZ07_98 {

using namespace evc;

void frmEVC::BuildSeatingView()
{
    QWidget *p = pnlEVC(4);
    lblSeatPlan = NewLabel(p, "lblSeatPlan", QString(), 240, 120, 11055, 255);
    picSeatShow = NewOptionHolder(p, "picSeatShow", 240, 5565, 5400, 285);
    AddOptions(optEVCSeat, picSeatShow,
               {QStringLiteral("All Students"), QStringLiteral("From"), QStringLiteral("Voidel"),
                QStringLiteral("Zero!"), QStringLiteral("Both")},
               1080, 285);
    txtMarkLow = new vb::TextBox(p, QStringLiteral("txtMarkLow"));
    vb::Move(txtMarkLow, 5700, 5550, 480, 285);
    txtMarkHigh = new vb::TextBox(p, QStringLiteral("txtMarkHigh"));
    vb::Move(txtMarkHigh, 6240, 5550, 480, 285);
    picevcSPFormat = NewOptionHolder(p, "picevcSPFormat", 7080, 5565, 3780, 285);
    AddOptions(optEVC_Seat_Format, picevcSPFormat,
               {QStringLiteral("Percent"), QStringLiteral("ABC"), QStringLiteral("Mode")}, 1260, 285);
}

} // namespace QZ07_98
