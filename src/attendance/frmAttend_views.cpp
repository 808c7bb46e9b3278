// The print view of the attendance window, whole; its commands are in frmAttend_printing.cpp.
// The seating view is in frmAttend_seating.cpp, the setup view in frmAttend_setup.cpp.
#include "attendance/frmAttend.h"

#include "ui/control_helpers.h"
#include "ui/option_groups.h"

#include <QApplication>
#include <QStyle>

namespace QZ07_98 {

// Lays out the attendance window's print page inside p3dAttend(2). It holds a Month frame with
// three checks and a Print button, and a Summary frame whose three options choose the class, one
// student or a run of students, with combo boxes beside the last two. Below both frames sits a row
// of three report options. Each print button, combo box and report option is wired to a handler of
// this class by its index. A hidden picture is placed in each frame next to that frame's print
// button.
void frmAttend::BuildPrintView()
{
    QWidget *view = p3dAttend(2);

    // The month's form.
    fraATTHCMonth = NewFrame(view, QStringLiteral("fraATTHCMonth"), QStringLiteral("Month"), 240, 360, 5400, 4200);
    chkBlank = NewCheck(fraATTHCMonth, QStringLiteral("chkBlank"), QStringLiteral("Blank Form"), 240, 420, 3000);
    chkSNumber = NewCheck(fraATTHCMonth, QStringLiteral("chkSNumber"), QStringLiteral("Include Student Numbers "), 240,
                          900, 3000);
    // Indented to 540 so the note reads as part of the student-number check above it, in the gap
    // before the bar-code check.
    lblSNumberNote = NewLabel(fraATTHCMonth, QStringLiteral("lblSNumberNote"),
                              QStringLiteral("(Not optional on Bar Coded forms)"), 540, 1185, 3600, 255);
    chkBarCode = NewCheck(fraATTHCMonth, QStringLiteral("chkBarCode"), QStringLiteral("Bar Coded Form "), 240, 1680,
                          3000);
    cmdHCMonth = NewButton(fraATTHCMonth, QStringLiteral("cmdHCMonth"), QStringLiteral("Print"), 240, 3480, 1800, 420);
    connect(cmdHCMonth, &vb::CommandButton::Click, this, &frmAttend::cmdHCMonth_Click);

    // The summaries: the class, one student, or a run of students in list order. The lists sit
    // beside their options, over the options' holder.
    fraATTHCSummary =
        NewFrame(view, QStringLiteral("fraATTHCSummary"), QStringLiteral("Summary"), 5880, 360, 5535, 4200);
    auto *summary = NewOptionHolder(fraATTHCSummary, QStringLiteral("picATTSummary"), 240, 420, 5055, 1800);
    const QStringList summaryCaptions = {QStringLiteral("Class  (Overall and Month Totals)"),
                                         QStringLiteral("Individual for "), QStringLiteral("Sequentially from ")};
    // Option 0 takes the holder's full width, while options 1 and 2 stay narrow so the combo boxes
    // at left 1980 fit beside them.
    const int summaryWidths[3] = {5055, 1560, 1680};
    // Options stand 540 apart inside a holder whose top is 420, so in frame terms they sit at tops
    // 420, 960 and 1500.
    for (int i = 0; i <= 2; ++i)
        vb::Move(optATTSummary.Add(i, new vb::OptionButton(summary, QString(), summaryCaptions[i])), 0, i * 540,
                 summaryWidths[i], 285);
    cboSummaryClassList = new vb::ComboBox(fraATTHCSummary, QStringLiteral("cboSummaryClassList"), 2);
    // Top 915 puts this list beside option 1 ("Individual for "), whose frame top is 960.
    vb::Move(cboSummaryClassList, 1980, 915, 3315, 315);
    connect(cboSummaryClassList, &vb::ComboBox::Click, this, &frmAttend::cboSummaryClassList_Click);
    lblSeqTo = NewLabel(fraATTHCSummary, QStringLiteral("lblSeqTo"), QStringLiteral("to"), 1380, 1935, 480, 255);
    lblSeqTo->SetAlignment(1);
    // The first box at 1455 sits beside option 2 ("Sequentially from "); the second, 435 lower at
    // 1890, lines up with the "to" label at 1935.
    for (int i = 0; i <= 1; ++i) {
        auto *c = cboSeqSummary.Add(i, new vb::ComboBox(fraATTHCSummary, QString(), 2));
        vb::Move(c, 1980, 1455 + i * 435, 3315, 315);
        // i is captured by value, so each box reports its own index to the shared handler.
        connect(c, &vb::ComboBox::Click, this, [this, i] { cboSeqSummary_Click(i); });
    }
    cmdHCSummary = NewButton(fraATTHCSummary, QStringLiteral("cmdHCSummary"), QStringLiteral("Print Summary"), 240,
                             3480, 1800, 420);
    connect(cmdHCSummary, &vb::CommandButton::Click, this, &frmAttend::cmdHCSummary_Click);

    auto *report = NewOptionHolder(view, QStringLiteral("picATTRepHC"), 240, 4860, 8000, 300);
    AddOptions(optATTRepHC, report, {QString(), QString(), QString()}, 2600, 285);
    for (int i = 0; i <= 2; ++i)
        AfterMouseUp(optATTRepHC(i), this, [this, i] { optATTRepHC_MouseUp(i); });
    // The printing pictures, each beside its frame's print button while a page is drawn.
    for (int i = 0; i <= 1; ++i) {
        // Picture 0 goes in the Month frame and picture 1 in the Summary frame; the cast gives
        // both branches of the conditional one pointer type.
        auto *icon = imgATTHCIcon.Add(i, new vb::Image(i == 0 ? static_cast<QWidget *>(fraATTHCMonth) : fraATTHCSummary,
                                                       QString()));
        icon->SetPicture(QApplication::style()->standardIcon(QStyle::SP_FileIcon).pixmap(32, 32));
        // The print buttons span left 240 to 2040 at top 3480, so 2160 and 3450 put the 480-square
        // picture just right of each.
        vb::Move(icon, 2160, 3450, 480, 480);
        icon->hide();
    }
}

} // namespace QZ07_98
