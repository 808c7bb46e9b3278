// The combined evaluation window's Seating view: the combined or per-set results on the class's
// seating plan. The plan itself is not drawn yet, so the view's button stays disabled; its range
// and format choices exist because loading the window sets them.
#include "evaluation/frmEVA.h"

namespace QZ07_98 {

void frmEVA::BuildSeatingView()
{
    QWidget *panel = p3deva(2);
    lblEVASeat = vb::NewLabel(panel, QStringLiteral("lblEVASeat"), QStringLiteral("COMBINED SETS"), 240, 120, 6000, 285);
    vb::SetFontBold(lblEVASeat, true);
    picSeatRange = new vb::PictureBox(panel, QStringLiteral("picSeatRange"));
    picSeatRange->setFrameShape(QFrame::NoFrame);
    vb::Move(picSeatRange, 240, 480, 4200, 405);
    const char *const ranges[] = {"All Students", "From"};
    for (int i = 0; i <= 1; ++i) {
        auto *o = optEVASeat.Add(i, new vb::OptionButton(picSeatRange, QString(), QString::fromLatin1(ranges[i])));
        vb::Move(o, i * 1380, 60, 1320, 285);
    }
    txtMarkLow = new vb::TextBox(panel, QStringLiteral("txtMarkLow"), QStringLiteral("0"));
    vb::Move(txtMarkLow, 3000, 510, 540, 315);
    txtMarkHigh = new vb::TextBox(panel, QStringLiteral("txtMarkHigh"), QStringLiteral("50"));
    vb::Move(txtMarkHigh, 3660, 510, 540, 315);
    picSeatFormat = new vb::PictureBox(panel, QStringLiteral("picSeatFormat"));
    picSeatFormat->setFrameShape(QFrame::NoFrame);
    vb::Move(picSeatFormat, 4560, 480, 3600, 405);
    const char *const formats[] = {"Percent", "GRADE", "Mode"};
    for (int i = 0; i <= 2; ++i) {
        auto *o = optEVASeatFormat.Add(i, new vb::OptionButton(picSeatFormat, QString(),
                                                               QString::fromLatin1(formats[i])));
        vb::Move(o, i * 1200, 60, 1140, 285);
    }
    lblNotPlaced = vb::NewLabel(panel, QStringLiteral("lblNotPlaced"), QStringLiteral("Not placed:"), 9600, 960,
                                1800, 255);
    lstXPlaced = new vb::ListBox(panel, QStringLiteral("lstXPlaced"));
    vb::Move(lstXPlaced, 9600, 1230, 1800, 3000);
}

void frmEVA::FillSeatingSetList() {}

void frmEVA::ShowSeatingChart() {}

void frmEVA::RefreshSeatingView()
{
    FillSeatingSetList();
    optEVASeat(0)->SetValue(true);
    lblModeMessage->setVisible(DisplayFormat == 2);
    ShowSeatingChart();
}

} // namespace QZ07_98
