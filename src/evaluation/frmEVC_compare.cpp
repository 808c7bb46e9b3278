// View 8 of the class evaluation window: the results of every student by several calculation
// methods side by side. The window already keeps the ticks of the methods compared and their
// captions; the grid and its calculations come with the comparison view.
#include "evaluation/frmEVC.h"
#include "evaluation/frmEVC_parts.h"

namespace QZ07_98 {

using namespace evc;

void frmEVC::BuildCompareView()
{
    QWidget *p = pnlEVC(8);
    const QStringList captions = {QStringLiteral("Calculate an overall average."), QStringLiteral("Weighted Average"),
                                  QStringLiteral("Weighted Median"), QStringLiteral("Weighted Mode"),
                                  QStringLiteral("Blended Mode *"), QStringLiteral("Blended Median *")};
    for (int i = 0; i <= 5; ++i) {
        auto *c = chkEVC_Compare.Add(i, new vb::CheckBox(p, QString(), captions[i]));
        vb::Move(c, 240 + (i % 3) * 2880, 5280 + (i / 3) * 300, 2760, 255);
    }
    NewLabel(p, "lblBlendNote", QStringLiteral("* Blended Calculations"), 8880, 5280, 2520, 255);
    lblBlendCalc = NewLabel(p, "lblBlendCalc", QString(), 8880, 5580, 2520, 255);
}

} // namespace QZ07_98
