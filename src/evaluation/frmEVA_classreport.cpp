// The combined evaluation window's Class Report view: the printed combined class report and the
// class page in HTML. Neither is produced yet, so the view's button stays disabled; its format
// and identification choices exist because loading the window and the format switch set them.
#include "evaluation/frmEVA.h"

namespace QZ07_98 {

void frmEVA::BuildClassReportView()
{
    QWidget *panel = p3deva(6);
    lblHTMLReport = vb::NewLabel(panel, QStringLiteral("lblHTMLReport"), QStringLiteral("CLASS REPORT"), 240, 120,
                                 3000, 285);
    vb::SetFontBold(lblHTMLReport, true);
    tabEVAC_HC = new vb::TabControl(panel, QStringLiteral("tabEVAC_HC"), 2);
    tabEVAC_HC->SetTabCaption(0, QStringLiteral("Printed Report"));
    tabEVAC_HC->SetTabCaption(1, QStringLiteral("HTML Report"));
    vb::Move(tabEVAC_HC, 240, 480, 11175, 5280);

    fraHCFormat = new vb::Frame(tabEVAC_HC->Page(0), QStringLiteral("fraHCFormat"), QStringLiteral("Format"));
    vb::Move(fraHCFormat, 240, 600, 2400, 1200);
    const char *const formats[] = {"Percent", "ABC", "Mode"};
    for (int i = 0; i <= 2; ++i) {
        auto *o = optEVA_HCFormat.Add(i, new vb::OptionButton(fraHCFormat, QString(), QString::fromLatin1(formats[i])));
        vb::Move(o, 120, 240 + i * 300, 2160, 285);
    }
    fraHCUsing = new vb::Frame(tabEVAC_HC->Page(0), QStringLiteral("fraHCUsing"), QStringLiteral("Identify Students"));
    vb::Move(fraHCUsing, 2880, 600, 3600, 1500);
    const char *const using_[] = {"Real Name", "Code Name", "Student Number", "Real Name and Student Number"};
    for (int i = 0; i <= 3; ++i) {
        auto *o = optEVAHCUsing.Add(i, new vb::OptionButton(fraHCUsing, QString(), QString::fromLatin1(using_[i])));
        vb::Move(o, 120, 240 + i * 300, 3360, 285);
    }

    fraHTMLFormat = new vb::Frame(tabEVAC_HC->Page(1), QStringLiteral("fraHTMLFormat"),
                                  QStringLiteral("Report Results as:"));
    vb::Move(fraHTMLFormat, 240, 600, 2400, 1200);
    for (int i = 0; i <= 2; ++i) {
        auto *o = optHTMLEntFormat.Add(i, new vb::OptionButton(fraHTMLFormat, QString(),
                                                               QString::fromLatin1(formats[i])));
        vb::Move(o, 120, 240 + i * 300, 2160, 285);
    }
}

void frmEVA::RefreshClassReportView() {}

void frmEVA::ApplyClassReportOptions() {}

void frmEVA::ReadClassReportOptions() {}

} // namespace QZ07_98
