// The pop-up panels over the views of the class evaluation window (attendance details, the
// Voidel and Zero! list, the calculation method and the adjusting of results) and the window's
// attendance display choice. The panels are placed and kept hidden; what they list and do comes
// with the evaluation pop-ups, so the summary's clicks that would open them leave them closed.
#include "evaluation/frmEVC.h"
#include "evaluation/frmEVC_parts.h"

#include "core/user_config.h"

namespace QZ07_98 {

using namespace evc;

void frmEVC::BuildPopups()
{
    const int viewWidth = vb::WidthOf(pnlEVC(0));
    const int left = (viewWidth - 4035) / 2;

    p3dNMZ = new vb::Panel3D(this, QStringLiteral("p3dNMZ"));
    vb::Move(p3dNMZ, left, 2160, 4035, 3000);
    auto *nmz = NewOptionHolder(p3dNMZ, "picNMZShow", 120, 2580, 3780, 285);
    AddOptions(optEVCNMZShow, nmz, {QStringLiteral("Voidel"), QStringLiteral("Zero!")}, 1500, 285);

    p3dCalcMarkPop = new vb::Panel3D(this, QStringLiteral("p3dCalcMarkPop"));
    vb::Move(p3dCalcMarkPop, left, 2160, 4035, 3000);

    p3dATTDetails = new vb::Panel3D(this, QStringLiteral("p3dATTDetails"));
    p3dATTDetails->SetAlignment(0);
    vb::Move(p3dATTDetails, vb::LeftOf(p3dNMZ), 2160, 4035, 3000);
    auto *details = NewOptionHolder(p3dATTDetails, "picATTDetails", 120, 2580, 3780, 285);
    AddOptions(optATTDetails, details, {QStringLiteral("Absent"), QStringLiteral("Late")}, 1500, 285);

    pnlEVCOVR = new vb::Panel3D(this, QStringLiteral("pnlEVCOVR"));
    vb::Move(pnlEVCOVR, (viewWidth - 5895) / 2, 2040, 5895, 3735);

    for (QWidget *w : {static_cast<QWidget *>(p3dNMZ), static_cast<QWidget *>(p3dCalcMarkPop),
                       static_cast<QWidget *>(p3dATTDetails), static_cast<QWidget *>(pnlEVCOVR)})
        w->hide();
}

void frmEVC::EVC_HideListPopups()
{
    p3dATTDetails->hide();
    p3dNMZ->hide();
}

void frmEVC::EVC_FillVoidelZeroList(int16_t) { p3dNMZ->hide(); }

void frmEVC::EVC_RefreshAttendanceDetails() { p3dATTDetails->hide(); }

void frmEVC::ATTRep_Show()
{
    lblAttendance->show();
    optATTRep.ForEach([](int, vb::OptionButton *o) { o->show(); });
}

void frmEVC::ATTRep_Hide()
{
    lblAttendance->hide();
    optATTRep.ForEach([](int, vb::OptionButton *o) { o->hide(); });
}

void frmEVC::optATTRep_MouseUp(int index)
{
    p3dATTDetails->hide();
    AttendanceDisplay = int16_t(index);
    EVC_RefreshCurrentView();
}

} // namespace QZ07_98
