// The Voidel and Zero! pop-up: the selected entries in which one student has no mark or a Zero!
// mark, the entry numbers aligned (" 7. ", "12. "), and the single-mark update window opened on
// the entry of a pressed row or, with "&Update", on the first row.
#include "ui/voidel_zero_panel.h"
#include "ui/control_helpers.h"
#include "ui/option_groups.h"

#include "core/calc/calc_results.h"
#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/user_config.h"
#include "ui/window_table.h"
#include "platform/application.h"
#include "platform/runtime.h"

#include <QTimer>
#include <algorithm>

namespace QZ07_98 {

namespace {

const QString UpdateWindow = QStringLiteral("frmMarkUpdate");

} // namespace

VoidelZeroPanel::VoidelZeroPanel(QWidget *parent, const QString &optionName, bool chooseOnPress)
    : vb::Panel3D(parent, QStringLiteral("p3dNMZ")), optNMZShow(optionName)
{
    SetAlignment(0);
    vb::Move(this, 0, 0, 4035, 3000);
    lstNMZ = new vb::ListBox(this, QStringLiteral("lstNMZ"));
    QFont fixed(QStringLiteral("Liberation Mono"));
    fixed.setPointSizeF(8);
    lstNMZ->setFont(fixed);
    m_optionHolder = NewOptionHolder(this, "picNMZShow", 120, 2520, 1860, 285);
    AddOptions(optNMZShow, m_optionHolder, {QStringLiteral("Voidel"), QStringLiteral("Zero!")}, 930, 285);
    for (int i = 0; i <= 1; ++i) {
        auto choose = [this, i] {
            if (kindChosen)
                kindChosen(int16_t(i));
        };
        if (chooseOnPress)
            connect(vb::On(optNMZShow(i)), &vb::ControlEvents::MouseDown, this, vb::Guarded(choose));
        else
            AfterMouseUp(optNMZShow(i), this, choose);
    }
    cmdNMZUpdate = NewButton(this, QStringLiteral("cmdNMZUpdate"), QStringLiteral("&Update"), 2040, 2490, 900, 360);
    cmdNMZClose = NewButton(this, QStringLiteral("cmdNMZClose"), QStringLiteral("&Close"), 3000, 2490, 900, 360);
    connect(cmdNMZUpdate, &vb::CommandButton::Click, this, &VoidelZeroPanel::cmdNMZUpdate_Click);
    connect(cmdNMZClose, &vb::CommandButton::Click, this, [this] { hide(); });
    // The row under the press is current once the list has taken the press.
    connect(vb::On(lstNMZ), &vb::ControlEvents::MouseDown, this,
            [this] { QTimer::singleShot(0, this, vb::Guarded([this] { lstNMZ_MouseDown(); })); });
    Layout();
}

void VoidelZeroPanel::resizeEvent(QResizeEvent *e)
{
    vb::Panel3D::resizeEvent(e);
    Layout();
}

void VoidelZeroPanel::Layout()
{
    // The list fills the panel above one row of the option buttons and the two commands.
    const int w = vb::WidthOf(this);
    const int bottom = vb::HeightOf(this) - 510;
    vb::Move(lstNMZ, 120, 300, w - 255, bottom - 390);
    vb::Move(m_optionHolder, 120, bottom + 30);
    vb::Move(cmdNMZUpdate, w - 1995, bottom);
    vb::Move(cmdNMZClose, w - 1035, bottom);
}

int16_t VoidelZeroPanel::Fill(int16_t kind, int16_t student, bool enableBoth)
{
    const int16_t s = student >= 1 && student <= MaxStudents ? student : int16_t(0);
    const int selected = std::clamp<int>(SelectedEntryCount, 0, MaxEntries);
    NmzEntries = QList<int16_t>(selected + 1, 0);
    if (enableBoth) {
        optNMZShow(0)->setEnabled(true);
        optNMZShow(1)->setEnabled(true);
    }
    int16_t k = kind == 1 ? int16_t(1) : int16_t(0);
    SelectOption(optNMZShow, k);
    if (VoidelCounts[s] != 0) {
        optNMZShow(0)->setEnabled(true);
    } else {
        optNMZShow(0)->setEnabled(false);
        if (k == 0 && ZeroCounts[s] > 0) {
            SelectOption(optNMZShow, 1);
            k = 1;
        }
    }
    if (ZeroCounts[s] != 0) {
        optNMZShow(1)->setEnabled(true);
    } else {
        optNMZShow(1)->setEnabled(false);
        if (k == 1 && VoidelCounts[s] > 0) {
            SelectOption(optNMZShow, 0);
            k = 0;
        }
    }
    if (beforeRows)
        beforeRows();

    NmzEntryCount = 0;
    lstNMZ->Clear();
    for (int i = 1; i <= selected; ++i) {
        const int e = EntryValid[i];
        if (e < 1 || e > MaxEntries)
            continue;
        const float v = MarkPercents[e * StudentStride + s];
        if ((k == 0 && v == 0) || (k == 1 && v < 0)) {
            lstNMZ->AddItem(vb::Format(e, e < 10 ? QStringLiteral(" #") : QStringLiteral("##")) + QStringLiteral(". ") +
                            EntryTitles[e]);
            NmzEntries[++NmzEntryCount] = int16_t(e);
        }
    }
    CurrentEntry = NmzEntryCount > 0 ? NmzEntries[1] : int16_t(0);
    show();
    raise();
    setFocus();
    return k;
}

void VoidelZeroPanel::lstNMZ_MouseDown()
{
    // The single-mark update window is where a missing mark is entered. A press below the last
    // row has no entry to open.
    const int row = lstNMZ->ListIndex() + 1;
    if (row < 1 || row > NmzEntryCount)
        return;
    CurrentEntry = NmzEntries[row];
    hide();
    ShowWindowNamed(UpdateWindow);
}

void VoidelZeroPanel::cmdNMZUpdate_Click() { ShowWindowNamed(UpdateWindow); }

} // namespace QZ07_98
