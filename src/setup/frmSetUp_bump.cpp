// The 'Bump' marks frame of the calculation page: results just below a pass mark raised to it,
// results just above a floor lowered to it, and results ending in 9 raised to the next ten. The
// frame keeps its two ranges in line with each other and refuses a save while a range is wrong;
// the calculation engine applies the stored settings.
#include "setup/frmSetUp.h"
#include "setup/setup_controls.h"

#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "ui/control_helpers.h"
#include "ui/option_groups.h"

#include <QRegularExpressionValidator>
#include <cstdlib>

namespace QZ07_98 {

namespace {

// The widest gap allowed between a range's low and high value: a low of 44 and a high of 50 differ
// by 6, so RangeFaults refuses that range.
constexpr int MaxBumpGap = 5;

// An entry box for one bump value, its text centred, used for all four range boxes.
vb::TextBox *BumpBox(QWidget *parent, const QString &name, int left, int top)
{
    vb::TextBox *box = EntryBox(parent, name, left, top, 390, 315);
    // Two characters at most as typed; the frame itself may write -1 or 100 when it adjusts a
    // range, which a length limit would cut.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^.{0,2}$")), box));
    box->setAlignment(Qt::AlignCenter);
    return box;
}

// The signs and words between a range's check box and its boxes: "> =" low "and <" high.
void RangeSigns(QWidget *parent, const QString &prefix, int top)
{
    // The labels sit 30 below the boxes' top so their text lines up with the boxes' text, and the
    // prefix keeps the label names of the two ranges apart.
    NewLabel(parent, prefix + QStringLiteral("GT"), QStringLiteral(">"), 2145, top + 30, 105, 255);
    NewLabel(parent, prefix + QStringLiteral("EQ"), QStringLiteral("="), 2250, top + 30, 105, 255);
    NewLabel(parent, prefix + QStringLiteral("And"), QStringLiteral("and"), 2805, top + 30, 300, 255);
    NewLabel(parent, prefix + QStringLiteral("LT"), QStringLiteral("<"), 3105, top + 30, 105, 255);
}

// Writes the value as decimal text, which BumpValue reads back as a number.
void SetBox(vb::TextBox *box, int value) { box->SetText(QString::number(value)); }

// The lines of one range's faults, and its marker.
QString RangeFaults(int low, int high, vb::Label *marker)
{
    QString lines;
    // The marker is cleared first, so a range that is now right shows no mark.
    marker->SetCaption(QString());
    if (low > high) {
        lines += QStringLiteral("   - The Low value is greater than the High value.\n");
        marker->SetCaption(QStringLiteral("<->"));
    }
    // The gap is taken either way round, so a reversed range also counts. When both faults hold,
    // both lines are listed but the marker keeps the later caption: low 52 and high 40 give "<->",
    // then ">5%".
    if (std::abs(low - high) > MaxBumpGap) {
        lines += QStringLiteral("   - A 'Bump' may not be greater than 5%.\n");
        marker->SetCaption(QStringLiteral(">5%"));
    }
    return lines;
}

} // namespace

void frmSetUp::BuildBumpFrame(vb::Panel3D *page)
{
    // Positions and sizes are in the same units as the page's own, relative to the calculation
    // page.
    fraBump = NewFrame(page, QStringLiteral("fraBump"), QStringLiteral("'Bump' Marks"), 4695, 4740, 4200, 1980);
    chkBumpUp = NewCheck(fraBump, QStringLiteral("chkBumpUp"), QStringLiteral("Bump Up to 50% if:"), 120, 300, 2010);
    RangeSigns(fraBump, QStringLiteral("lblBumpUp"), 285);
    txtBumpUpLow = BumpBox(fraBump, QStringLiteral("txtBumpUpLow"), 2370, 285);
    txtBumpUpHigh = BumpBox(fraBump, QStringLiteral("txtBumpUpHigh"), 3225, 285);
    lblBumpUpERR = NewLabel(fraBump, QStringLiteral("lblBumpUpERR"), QString(), 3660, 315, 450, 255);
    chkBumpDown = NewCheck(fraBump, QStringLiteral("chkBumpDown"), QStringLiteral("Bump Down to 45% if:"), 120, 660,
                           2010);
    RangeSigns(fraBump, QStringLiteral("lblBumpDown"), 645);
    txtBumpDownLow = BumpBox(fraBump, QStringLiteral("txtBumpDownLow"), 2370, 645);
    txtBumpDownHigh = BumpBox(fraBump, QStringLiteral("txtBumpDownHigh"), 3225, 645);
    lblBumpDownERR = NewLabel(fraBump, QStringLiteral("lblBumpDownERR"), QString(), 3660, 675, 450, 255);
    for (vb::Label *marker : {lblBumpUpERR, lblBumpDownERR}) {
        vb::SetForeColor(marker, vb::vbRed);
        vb::SetFontBold(marker, true);
    }
    lblBumpWhat = NewLabel(fraBump, QStringLiteral("lblBumpWhat"), QStringLiteral("Apply to:"), 120, 1050, 780, 255);
    QWidget *what = NewOptionHolder(fraBump, QStringLiteral("fraBumpWhat"), 960, 1020, 3120, 570);
    AddOptions(optBumpWhat, what, {QStringLiteral("Overall and Categories"), QStringLiteral("Overall only")}, 3120,
               285);
    // Option 1 is moved to a second row, 285 below option 0, inside its holder.
    vb::Move(optBumpWhat(1), 0, 285, 3120, 285);
    chkBumpUp9 = NewCheck(fraBump, QStringLiteral("chkBumpUp9"),
                          QStringLiteral("Bump Up 9's     (e.g. 39 -> 40, 59 -> 60, ...)"), 120, 1620, 3960);

    // Ticking or clearing either range re-runs BumpSetup, so the linked boxes, captions and
    // enabling follow the tick at once.
    AfterMouseUp(chkBumpUp, this, [this] { chkBumpUp_MouseUp(); });
    AfterMouseUp(chkBumpDown, this, [this] { chkBumpDown_MouseUp(); });
    // Each box passes itself to the one shared handler, which decides from it which range to
    // recheck.
    for (vb::TextBox *box : {txtBumpUpLow, txtBumpUpHigh, txtBumpDownLow, txtBumpDownHigh})
        connect(vb::On(box), &vb::ControlEvents::LostFocus, this, [this, box] { txtBump_LostFocus(box); });
}

void frmSetUp::LoadBumpFrame()
{
    chkBumpUp->SetValue(BumpUp == 1 ? vb::vbChecked : vb::vbUnchecked);
    chkBumpDown->SetValue(BumpDown == 1 ? vb::vbChecked : vb::vbUnchecked);
    SelectOption(optBumpWhat, BumpOverallOnly == 1 ? 1 : 0);
    SetBox(txtBumpUpLow, BumpUpLow);
    SetBox(txtBumpUpHigh, BumpUpHigh);
    SetBox(txtBumpDownLow, BumpDownLow);
    SetBox(txtBumpDownHigh, BumpDownHigh);
    chkBumpUp9->SetValue(BumpNines == 1 ? vb::vbChecked : vb::vbUnchecked);
    // The markers are cleared before BumpSetup, whose two checks then mark only the faults of the
    // loaded values.
    lblBumpUpERR->SetCaption(QString());
    lblBumpDownERR->SetCaption(QString());
    BumpSetup();
}

int frmSetUp::BumpValue(const vb::TextBox *box) { return int(vb::Val(box->Text())); }

void frmSetUp::BumpSetup()
{
    const bool up = chkBumpUp->Value() == vb::vbChecked;
    // Example with bump-up ticked and both boxes at 50: the low becomes 49. The bump-down low, if
    // 49 or more, then becomes 48, and the bump-down high is copied from 49, giving ranges 48 to
    // 49 and 49 to 50.
    if (BumpValue(txtBumpUpLow) == BumpValue(txtBumpUpHigh))
        SetBox(txtBumpUpLow, BumpValue(txtBumpUpHigh) - 1);
    if (BumpValue(txtBumpDownLow) >= BumpValue(txtBumpUpLow))
        SetBox(txtBumpDownLow, BumpValue(txtBumpUpLow) - 1);
    // The bump-down range ends where the bump-up range begins.
    if (up) {
        txtBumpDownHigh->SetText(txtBumpUpLow->Text());
    } else {
        // With bump-up off, the bump-up low follows the bump-down high instead. For example, a
        // bump-down high of 45 makes the bump-up low 45, and a bump-up high of 45 is pushed to 46.
        txtBumpUpLow->SetText(txtBumpDownHigh->Text());
        if (BumpValue(txtBumpUpHigh) <= BumpValue(txtBumpUpLow))
            SetBox(txtBumpUpHigh, BumpValue(txtBumpUpLow) + 1);
    }
    chkBumpUp->SetCaption(QStringLiteral("Bump Up to ") + txtBumpUpHigh->Text() + QStringLiteral("% if:"));
    chkBumpDown->SetCaption(QStringLiteral("Bump Down to ") + txtBumpDownLow->Text() + QStringLiteral("% if:"));
    const bool down = chkBumpDown->Value() == vb::vbChecked;
    txtBumpUpLow->setEnabled(up);
    txtBumpUpHigh->setEnabled(up);
    txtBumpDownLow->setEnabled(down);
    // The bump-down high is editable only while bump-up is off, because otherwise it is
    // overwritten from the bump-up low.
    txtBumpDownHigh->setEnabled(down && !up);
    // Modes 0 and 1 only refresh the markers: they show no message and leave ReplyCode at 0.
    BumpCheck(0);
    BumpCheck(1);
}

void frmSetUp::BumpCheck(int mode)
{
    // ReplyCode is reset first, so after mode 0 or 1, or after a clean mode 2, callers such as the
    // save read 0. A range whose check box is clear is not checked at all.
    ReplyCode = 0;
    QString upLines, downLines;
    if ((mode == 0 || mode == 2) && chkBumpUp->Value() == vb::vbChecked)
        upLines = RangeFaults(BumpValue(txtBumpUpLow), BumpValue(txtBumpUpHigh), lblBumpUpERR);
    if ((mode == 1 || mode == 2) && chkBumpDown->Value() == vb::vbChecked)
        downLines = RangeFaults(BumpValue(txtBumpDownLow), BumpValue(txtBumpDownHigh), lblBumpDownERR);
    if (mode != 2 || (upLines.isEmpty() && downLines.isEmpty()))
        return;
    QString text = QStringLiteral("The following errors have been found with 'Bump Marks' (Calculation / Remarks). "
                                  "These errors must be corrected before any changes may be saved.\n\n");
    if (!upLines.isEmpty())
        text += QStringLiteral("Bump Up:\n") + upLines + QStringLiteral("\n");
    if (!downLines.isEmpty())
        text += QStringLiteral("Bump Down:\n") + downLines + QStringLiteral("\n");
    vb::MsgBox(text, vb::vbCritical, QStringLiteral("'BUMP' ERRORS"));
    // Set only after the message is shown, which is what makes the save stop with nothing stored.
    ReplyCode = 1;
}

void frmSetUp::chkBumpUp_MouseUp() { BumpSetup(); }

void frmSetUp::chkBumpDown_MouseUp() { BumpSetup(); }

void frmSetUp::txtBump_LostFocus(vb::TextBox *box)
{
    // Checked as the focus left it, not again when its page is switched away.
    if (!box->isVisible())
        return;
    QString text = box->Text();
    // A refusal is reported through ReplyCode. The focus then goes back to the box and the ranges
    // are left unadjusted until the entry is accepted.
    ValidateChars(text, DigitChars, 2);
    if (ReplyCode != 0) {
        vb::SetFocus(box);
        return;
    }
    BumpSetup();
    BumpCheck(box == txtBumpUpLow || box == txtBumpUpHigh ? 0 : 1);
}

void frmSetUp::StoreBumpSettings()
{
    BumpUp = chkBumpUp->Value() == vb::vbChecked ? 1 : 0;
    BumpDown = chkBumpDown->Value() == vb::vbChecked ? 1 : 0;
    BumpOverallOnly = optBumpWhat(1)->Value() ? 1 : 0;
    // The boxes are stored as they read, after BumpSetup's adjustments. The save reaches this only
    // when BumpCheck(2) found no fault in a ticked range.
    BumpUpLow = int16_t(BumpValue(txtBumpUpLow));
    BumpUpHigh = int16_t(BumpValue(txtBumpUpHigh));
    BumpDownLow = int16_t(BumpValue(txtBumpDownLow));
    BumpDownHigh = int16_t(BumpValue(txtBumpDownHigh));
    BumpNines = chkBumpUp9->Value() == vb::vbChecked ? 1 : 0;
}

} // namespace QZ07_98
