// The calculation-method pop-up: Average, Median, Blended Modes or Blended Medians for the
// loaded mark set, saved in its mark file at once. A blended method always weighs by category.
#include "ui/method_panel.h"
#include "ui/control_helpers.h"
#include "ui/option_groups.h"

#include "core/mark_file.h"
#include "core/markset_tables.h"
#include "core/user_config.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <QPainter>

namespace QZ07_98 {

namespace {

// The picture shown while the mark file is written: a small disk.
QPixmap DiskPicture()
{
    // 480 twips square on a transparent ground, so only the disk covers the panel.
    QPixmap pic(vb::Px(480), vb::Px(480));
    pic.fill(Qt::transparent);
    QPainter p(&pic);
    const QRect r = pic.rect().adjusted(2, 2, -3, -3);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(40, 60, 140));
    p.drawRect(r);
    p.setBrush(QColor(200, 200, 210));
    // The shutter spans the middle half of the width over the top third; the label below spans two
    // thirds of the width over the lower half.
    p.drawRect(QRect(r.left() + r.width() / 4, r.top(), r.width() / 2, r.height() / 3));
    p.setBrush(Qt::white);
    p.drawRect(QRect(r.left() + r.width() / 6, r.top() + r.height() / 2, r.width() * 2 / 3, r.height() / 2));
    return pic;
}

} // namespace

CalcMethodPanel::CalcMethodPanel(QWidget *parent, const QString &bumpLabelName)
    : vb::Panel3D(parent, QStringLiteral("p3dCalcMarkPop"), QStringLiteral(" Calculation Method"))
{
    SetAlignment(0);
    // The positions below are those of a panel 3000 twips high; Layout, run last, moves them for
    // other heights.
    vb::Move(this, 0, 0, 4035, 3000);
    m_intro = NewLabel(this, "lblCalcMethIntro",
                                QStringLiteral("Select a method from the list below. Changes affect results in this Mark "
                                               "Set only."),
                                240, 360, 3555, 450);
    m_intro->setWordWrap(true);
    cboCalcMarkPop = new vb::ComboBox(this, QStringLiteral("cboCalcMarkPop"), 2);
    vb::Move(cboCalcMarkPop, 240, 960, 2400, 315);
    // The label's name passes as Latin-1 bytes, so it should use Latin-1 characters only.
    lblBump = NewLabel(this, bumpLabelName.toLatin1().constData(), QString(), 240, 1440, 2400, 255);
    vb::SetFontBold(lblBump, true);
    m_vary = NewLabel(this, "lblCalcMethVary",
                               QStringLiteral("Results may vary considerably from one method to another."), 240, 1860,
                               3555, 450);
    m_vary->setWordWrap(true);
    cmdCalcMethPopApply = NewButton(this, QStringLiteral("cmdCalcMethPopApply"), QStringLiteral("Apply"), 1560,
                                         2460, 1035, 375);
    cmdCalcMethPopCancel = NewButton(this, QStringLiteral("cmdCalcMethPopCancel"), QStringLiteral("Cancel"), 2760,
                                          2460, 1035, 375);
    imgDS_MKF = new vb::Image(this, QStringLiteral("imgDS_MKF"));
    imgDS_MKF->SetPicture(DiskPicture());
    vb::Move(imgDS_MKF, 3120, 900, 480, 480);
    // The disk shows only while "Apply" writes the file.
    imgDS_MKF->hide();
    connect(cmdCalcMethPopApply, &vb::CommandButton::Click, this, &CalcMethodPanel::cmdCalcMethPopApply_Click);
    // Cancel hides the panel and stores nothing.
    connect(cmdCalcMethPopCancel, &vb::CommandButton::Click, this, [this] { hide(); });
    Layout();
}

void CalcMethodPanel::resizeEvent(QResizeEvent *e)
{
    vb::Panel3D::resizeEvent(e);
    Layout();
}

void CalcMethodPanel::Layout()
{
    // The rows close up in a panel lower than 3000 twips; the buttons stay at the foot.
    const int h = vb::HeightOf(this);
    // E.g. a panel 2700 twips high puts the rows at the closer places and the buttons at 2160; at
    // 3000 the buttons sit at 2460, where the constructor put them.
    const bool roomy = h >= 3000;
    const int buttons = h - 540;
    vb::Move(m_intro, 240, roomy ? 360 : 300);
    vb::Move(cboCalcMarkPop, 240, roomy ? 960 : 840);
    vb::Move(imgDS_MKF, 3120, roomy ? 900 : 780);
    vb::Move(lblBump, 240, roomy ? 1440 : 1230);
    vb::Move(m_vary, 240, roomy ? 1860 : 1530);
    vb::Move(cmdCalcMethPopApply, 1560, buttons);
    vb::Move(cmdCalcMethPopCancel, 2760, buttons);
}

// Method 2 (Mode) has no entry in the list: methods 0 and 1 keep their index, 3 and 4 become 2 and
// 3, e.g. Blended Medians (4) is index 3. The inverse maps index 2 back to 3; neither checks its
// range.
int CalcMethodPanel::ListIndexOfMethod(int method) { return method >= 3 ? method - 1 : method; }

int CalcMethodPanel::MethodOfListIndex(int index) { return index >= 2 ? index + 1 : index; }

// Each rule that is on adds its text and two spaces, and the trailing spaces are trimmed: rounding
// up to 80 with the 9's rule gives "Up to 80  9's"; with no rule on the tip is empty.
QString CalcMethodPanel::BumpRules()
{
    QString tip;
    if (BumpUp > 0)
        tip += QStringLiteral("Up to ") + QString::number(BumpUpHigh) + QStringLiteral("  ");
    if (BumpDown > 0)
        tip += QStringLiteral("Down to ") + QString::number(BumpDownLow) + QStringLiteral("  ");
    if (BumpNines > 0)
        tip += QStringLiteral("9's");
    return tip.trimmed();
}

void CalcMethodPanel::Open()
{
    // The list is cleared and refilled on every opening, so it always holds exactly the four
    // methods.
    imgDS_MKF->hide();
    cboCalcMarkPop->Clear();
    for (const char *item : {"Average", "Median", "Blended Modes", "Blended Medians"})
        cboCalcMarkPop->AddItem(QString::fromLatin1(item));
    // Refused before the bumping label and the list index are set, and before show().
    if (CalcMethod == 2) {
        vb::MsgBox(QStringLiteral("Calculation Method error!"), vb::vbCritical | vb::vbOKOnly,
                   QStringLiteral("Calculation Method Error"));
        return;
    }
    // Bumping counts as on when any of the three settings is above 0.
    const bool bumping = BumpUp > 0 || BumpDown > 0 || BumpNines > 0;
    lblBump->SetCaption(bumping ? QStringLiteral("Bumping is ON") : QStringLiteral("Bumping is OFF"));
    lblBump->setToolTip(BumpRules());
    cboCalcMarkPop->SetListIndex(ListIndexOfMethod(CalcMethod));
    show();
    raise();
}

void CalcMethodPanel::cmdCalcMethPopApply_Click()
{
    // Repainting at once gets the disk on screen before the save holds up the window.
    imgDS_MKF->show();
    imgDS_MKF->repaint();
    // With nothing chosen (a negative index) the panel takes index 0, Average.
    CalcMethod = int16_t(MethodOfListIndex(std::max(0, cboCalcMarkPop->ListIndex())));
    const bool blended = CalcMethod == 3 || CalcMethod == 4;
    if (blended)
        WeightingMethod = 1;
    // Counted as changed before the save and before afterApply, so the host recalculates with the
    // stored method.
    MarkSetChanged = int16_t(MarkSetChanged + 1);
    SaveMarkFile();
    if (afterApply)
        afterApply(blended);
    imgDS_MKF->hide();
    hide();
}

} // namespace QZ07_98
