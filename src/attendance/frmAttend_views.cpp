// The seating, print and setup views of the attendance window as far as the window's own routines
// use them: the controls that loading, the view switch, the month calendar and the code lists
// set. Their buttons stay off while the window table lacks their panels, so the routines of the
// views themselves below do nothing yet.
#include "attendance/frmAttend.h"

#include "ui/control_helpers.h"
#include "ui/option_groups.h"

#include <QApplication>
#include <QStyle>

namespace QZ07_98 {

void frmAttend::BuildSeatingView()
{
    QWidget *view = p3dAttend(1);
    cboMthDay = new vb::ComboBox(view, QStringLiteral("cboMthDay"), 2);
    vb::Move(cboMthDay, 9480, 420, 900, 315);
    cboSeat_TypeOfDay = new vb::ComboBox(view, QStringLiteral("cboSeat_TypeOfDay"), 2);
    vb::Move(cboSeat_TypeOfDay, 9480, 840, 2055, 315);
    cboSeatFloat = new vb::ComboBox(view, QStringLiteral("cboSeatFloat"), 2);
    vb::SetWidth(cboSeatFloat, 2700);
    cboSeatFloat->hide();
    chkSeatFloat = NewCheck(view, QStringLiteral("chkSeatFloat"), QStringLiteral("Use Dropdown List "), 9480, 1260,
                            2055);
    auto *range = NewOptionHolder(view, QStringLiteral("fraRange"), 9480, 1680, 2055, 900);
    auto *show = NewOptionHolder(view, QStringLiteral("fraSeatShow"), 9480, 2640, 2055, 1200);
    auto *report = NewOptionHolder(view, QStringLiteral("fraSeatToR"), 9480, 3900, 2055, 900);
    const QStringList ranges = {QStringLiteral("Today"), QString(), QStringLiteral("Summary")};
    const QStringList shows = {QStringLiteral("All Names"), QStringLiteral("Absent / Late"),
                               QStringLiteral("Absent Only"), QStringLiteral("Late Only")};
    for (int i = 0; i < ranges.size(); ++i)
        vb::Move(optATTSeatRange.Add(i, new vb::OptionButton(range, QString(), ranges[i])), 0, i * 285, 2055, 285);
    for (int i = 0; i < shows.size(); ++i)
        vb::Move(optATTSeatShow.Add(i, new vb::OptionButton(show, QString(), shows[i])), 0, i * 285, 2055, 285);
    for (int i = 0; i <= 2; ++i)
        vb::Move(optATTRepSeat.Add(i, new vb::OptionButton(report, QString())), 0, i * 285, 2055, 285);
    cmdATTEditSeat = NewButton(view, QStringLiteral("cmdATTEditSeat"), QStringLiteral("Edit Seating Plan"), 9240,
                               5640, 2175, 375);
}

void frmAttend::BuildPrintView()
{
    QWidget *view = p3dAttend(2);
    fraATTHCMonth = NewFrame(view, QStringLiteral("fraATTHCMonth"), QString(), 240, 360, 5400, 2400);
    cmdHCMonth = NewButton(fraATTHCMonth, QStringLiteral("cmdHCMonth"), QString(), 240, 1800, 1800, 420);
    chkBlank = NewCheck(fraATTHCMonth, QStringLiteral("chkBlank"), QStringLiteral("Blank Form"), 240, 420, 2400);
    chkBarCode = NewCheck(fraATTHCMonth, QStringLiteral("chkBarCode"), QStringLiteral("Bar Coded Form "), 240, 780,
                          2400);
    fraATTHCSummary = NewFrame(view, QStringLiteral("fraATTHCSummary"), QString(), 5880, 360, 5535, 4200);
    auto *summary = NewOptionHolder(fraATTHCSummary, QStringLiteral("picATTSummary"), 240, 360, 5055, 600);
    vb::Move(optATTSummary.Add(0, new vb::OptionButton(summary, QString(),
                                                       QStringLiteral("Class  (Overall and Month Totals)"))),
             0, 0, 5055, 285);
    cboSummaryClassList = new vb::ComboBox(fraATTHCSummary, QStringLiteral("cboSummaryClassList"), 2);
    vb::Move(cboSummaryClassList, 240, 1080, 3000, 315);
    for (int i = 0; i <= 1; ++i) {
        auto *c = cboSeqSummary.Add(i, new vb::ComboBox(fraATTHCSummary, QString(), 2));
        vb::Move(c, 240 + i * 2580, 1560, 2460, 315);
    }
    cmdHCSummary = NewButton(fraATTHCSummary, QStringLiteral("cmdHCSummary"), QStringLiteral("Print Summary"), 240,
                             3480, 1800, 420);
    auto *report = NewOptionHolder(view, QStringLiteral("picATTRepHC"), 240, 5100, 8000, 300);
    AddOptions(optATTRepHC, report, {QString(), QString(), QString()}, 2600, 285);
    for (int i = 0; i <= 2; ++i)
        AfterMouseUp(optATTRepHC(i), this, [this, i] { optATTRepHC_MouseUp(i); });
    for (int i = 0; i <= 1; ++i) {
        auto *icon = imgATTHCIcon.Add(i, new vb::Image(i == 0 ? static_cast<QWidget *>(fraATTHCMonth) : fraATTHCSummary,
                                                       QString()));
        icon->SetPicture(QApplication::style()->standardIcon(QStyle::SP_FileIcon).pixmap(32, 32));
        vb::Move(icon, 2160, i == 0 ? 1800 : 3480, 480, 480);
        icon->hide();
    }

    fraATTRecordKeep = NewFrame(p3dAttend(4), QStringLiteral("fraATTRecordKeep"), QString(), 240, 4800, 5400, 900);
}

// The routines of the seating and setup views.
void frmAttend::ShowSeatAttendance() {}
void frmAttend::StoreAttendanceSetup() {}
void frmAttend::StoreBarCodeSetup() {}
void frmAttend::AttendCodesLoad() {}
void frmAttend::LoadBarCodeSetup() {}

} // namespace QZ07_98
