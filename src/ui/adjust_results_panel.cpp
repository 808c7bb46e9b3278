// The adjust results panel: a list of the students with their working values, a box for a new
// mark or a list of grades or mode levels, and "Apply", "Cancel" and "Restore". A mark of zero
// is kept as 0.001, since 0 means no mark; values above 0 and below 0.01 show the Zero! word.
#include "ui/adjust_results_panel.h"
#include "ui/control_helpers.h"
#include "ui/option_groups.h"

#include "core/adjusted_results.h"
#include "core/calc/calc_results.h"
#include "core/calc/calculation.h"
#include "core/level_tables.h"
#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/window_codes.h"
#include "platform/application.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <QTimer>
#include <algorithm>
#include <cmath>

namespace QZ07_98 {

namespace {

// Rounds to the nearest whole level, with halves away from zero, and keeps the result between 0
// and LevelRowTop so it can index ModeLevelCodes and the combo. For example, 2.5 gives 3 and -1
// gives 0.
int16_t ModeLevelAt(float value) { return int16_t(std::clamp<long>(std::lround(value), 0, LevelRowTop)); }

} // namespace

// Places are in twips. txtNewMark and cboOVRMode share one rectangle, and OverRideSetup shows only
// the one that suits AdjustMode. Apply and Restore go through the hooks, while Cancel only hides
// the panel, since the next OverRideSetup refills the working values anyway.
AdjustResultsPanel::AdjustResultsPanel(QWidget *parent, const QString &panelName, const QString &noMarkItem,
                                       Hooks hooks)
    : vb::Panel3D(parent, panelName), m_noMarkItem(noMarkItem), m_hooks(std::move(hooks))
{
    SetAlignment(6); // the caption centred at the top
    vb::SetFontBold(this, true);
    lblOVR_Who = NewLabel(this, "lblOVR_Who", QString(), 240, 330, 2700, 255);
    vb::SetFontBold(lblOVR_Who, false);
    lstOverride = new vb::ListBox(this, QStringLiteral("lstOverride"));
    vb::Move(lstOverride, 240, 660, 2700, 2880);
    vb::SetFontBold(lstOverride, false);
    txtNewMark = new vb::TextBox(this, QStringLiteral("txtNewMark"));
    vb::Move(txtNewMark, 3000, 600, 1200, 315);
    cboOVRMode = new vb::ComboBox(this, QStringLiteral("cboOVRMode"), 2);
    vb::Move(cboOVRMode, 3000, 600, 1200, 315);
    cmdOVR_Apply = NewButton(this, QStringLiteral("cmdOVR_Apply"), QStringLiteral("Apply"), 3000, 1140, 1200, 375);
    cmdOVR_Cancel = NewButton(this, QStringLiteral("cmdOVR_Cancel"), QStringLiteral("Cancel"), 4440, 1140, 1200,
                                   375);
    cmdOVR_Restore = NewButton(this, QStringLiteral("cmdOVR_Restore"), QStringLiteral("Restore"), 3000, 1620,
                                    1200, 375);
    Label32 = NewLabel(this, "Label32", QStringLiteral("IMPORTANT!"), 3000, 2280, 2640, 255);
    vb::SetForeColor(Label32, vb::RGB(192, 0, 0));
    lblOVRWarn = NewLabel(this, "lblOVRWarn",
                               QStringLiteral("Calculated values are restored when this Report is exited or any "
                                              "parameter is changed."),
                               3000, 2520, 2640, 900);
    vb::SetFontBold(lblOVRWarn, false);
    lblOVRWarn->setWordWrap(true);

    // The handler is queued to run after the mouse event has finished, instead of running inside
    // it.
    connect(vb::On(lstOverride), &vb::ControlEvents::MouseUp, this,
            [this] { QTimer::singleShot(0, this, vb::Guarded([this] { lstOverride_MouseUp(); })); });
    connect(vb::On(txtNewMark), &vb::ControlEvents::GotFocus, this, [this] { txtNewMark->selectAll(); });
    vb::EnterMovesToNextField(txtNewMark);
    // Leaving the box is the point where typed text becomes the working value; Enter moves on and
    // so triggers it too.
    connect(vb::On(txtNewMark), &vb::ControlEvents::LostFocus, this, vb::Guarded([this] { txtNewMark_LostFocus(); }));
    connect(cboOVRMode, &vb::ComboBox::Click, this, vb::Guarded([this] { cboOVRMode_Click(); }));
    connect(cmdOVR_Apply, &vb::CommandButton::Click, this, &AdjustResultsPanel::cmdOVR_Apply_Click);
    connect(cmdOVR_Cancel, &vb::CommandButton::Click, this, [this] { hide(); });
    connect(cmdOVR_Restore, &vb::CommandButton::Click, this, &AdjustResultsPanel::cmdOVR_Restore_Click);
}

QString AdjustResultsPanel::TrimmedFormat() const { return vb::Trim(m_hooks.numberFormat()); }

// Without a result hook the panel reads the loaded mark set's StudentResults directly.
float AdjustResultsPanel::ResultOf(int student) const
{
    return m_hooks.result ? m_hooks.result(student) : StudentResults[student];
}

void AdjustResultsPanel::OverRideSetup()
{
    if (m_hooks.hideOtherPopups)
        m_hooks.hideOtherPopups();
    // A mode outside 0 to 2 falls back to editing marks.
    if (AdjustMode < 0 || AdjustMode > 2)
        AdjustMode = 0;
    // Restore is offered only after an earlier Apply has overruled the results.
    cmdOVR_Restore->setVisible(ResultsAdjusted == 1);

    // Every slot is cleared first, so students past StudentCount and slot 0 stay at 0. Slots 1 to
    // StudentCount, capped at MaxStudents, start from the current level or result.
    std::fill(std::begin(AdjustedValues), std::end(AdjustedValues), 0.0f);
    for (int s = 1; s <= StudentCount && s <= MaxStudents; ++s)
        AdjustedValues[s] = AdjustMode == 2 ? float(m_hooks.modeLevel ? m_hooks.modeLevel(s) : StudentModeLevels[s])
                                            : ResultOf(s);

    // Filling the combo chooses nothing while no student is chosen.
    OverrideIndex = -1;
    cboOVRMode->Clear();
    if (AdjustMode == 1) {
        SetCaption(QStringLiteral("ADJUST CALCULATED ") + ReportLevelCaption.toUpper());
        lblOVR_Who->SetCaption(QStringLiteral("Select a student.  Edit ") + ReportLevelCaption + QStringLiteral(" ->"));
        // In grade mode combo index 0 is no mark, 1 is the zero mark, and a level L sits at index
        // L + 2. lstOverride_MouseUp and cboOVRMode_Click both rely on this offset.
        cboOVRMode->AddItem(m_noMarkItem);
        cboOVRMode->AddItem(ZeroMarkCode);
        for (int i = 0; i <= std::clamp<int>(ReportLevelCount, 0, LevelRowTop); ++i)
            cboOVRMode->AddItem(ReportLevelCodes[i]);
    } else if (AdjustMode == 2) {
        SetCaption(QStringLiteral("ADJUST CALCULATED MODE"));
        lblOVR_Who->SetCaption(QStringLiteral("Select a student.  Edit mode ->"));
        // In mode-level mode the combo index equals the level itself, so a click stores the index
        // directly.
        for (int i = 0; i <= std::clamp<int>(ModeLevelCount, 0, LevelRowTop); ++i)
            cboOVRMode->AddItem(ModeLevelCodes[i]);
    } else {
        SetCaption(QStringLiteral("ADJUST CALCULATED MARK"));
        lblOVR_Who->SetCaption(QStringLiteral("Select a student.  Edit mark ->"));
    }
    if (AdjustMode == 0) {
        cboOVRMode->hide();
        txtNewMark->show();
    } else {
        vb::Move(cboOVRMode, 3000, 600);
        txtNewMark->hide();
        cboOVRMode->show();
    }

    // Nothing can be edited before a student is chosen.
    vb::SetFontSize(lblOVR_Who, 8);
    // The editing control is disabled until lstOverride_MouseUp picks a student.
    if (AdjustMode == 0) {
        txtNewMark->SetText(QString());
        txtNewMark->setEnabled(false);
    } else {
        cboOVRMode->SetListIndex(-1);
        cboOVRMode->setEnabled(false);
    }
    OverRideClassList();
    show();
    raise();
}

// A position is mapped through StudentOrder to a student, so the list follows the current order.
// Positions below 10 get two spaces so the numbers line up, as in "  3. Last, First  (72.5%)".
QString AdjustResultsPanel::RowText(int position) const
{
    const int16_t s = StudentOrder[position];
    const float v = AdjustedValues[s];
    // Mode levels carry no zero: the calculated result tells whether the student has one.
    const float test = AdjustMode == 2 ? ResultOf(s) : v;
    QString value;
    // A zero value counts as no mark and shows the fixed word. A value above 0 but below 0.01,
    // such as ZeroResult, shows ZeroMarkText.
    if (test == 0) {
        value = QStringLiteral("Voidel");
    } else if (test < 0.01f) {
        value = ZeroMarkText;
    } else if (AdjustMode == 1) {
        // PercentToLevel leaves its code in the shared LevelCodeResult, which is read right after.
        PercentToLevel(v);
        value = LevelCodeResult;
    } else if (AdjustMode == 2) {
        value = ModeLevelCodes[ModeLevelAt(v)];
    } else {
        value = vb::Format(v, TrimmedFormat()) + QStringLiteral("%");
    }
    return (position < 10 ? QStringLiteral("  ") : QString()) + QString::number(position) + QStringLiteral(". ") +
           StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s] + QStringLiteral("  (") + value +
           QStringLiteral(")");
}

void AdjustResultsPanel::OverRideClassList()
{
    lstOverride->Clear();
    // One row per position from 1 to SetStudentCount, capped at MaxStudents.
    for (int p = 1; p <= SetStudentCount && p <= MaxStudents; ++p)
        lstOverride->AddItem(RowText(p));
}

void AdjustResultsPanel::ReplaceChosenRow()
{
    // List rows count from 0 and positions from 1. With no student chosen the position is 0, the
    // row becomes -1, and nothing is replaced.
    const int row = OverrideListPosition - 1;
    if (row >= 0 && row < lstOverride->ListCount())
        lstOverride->SetList(row, RowText(OverrideListPosition));
}

void AdjustResultsPanel::lstOverride_MouseUp()
{
    const int row = lstOverride->ListIndex();
    // Clicks on empty space or on rows past the set's students are ignored.
    if (row < 0 || row >= SetStudentCount)
        return;
    OverrideListPosition = int16_t(row + 1);
    OverrideIndex = StudentOrder[OverrideListPosition];
    const int16_t s = OverrideIndex;
    lblOVR_Who->SetCaption(StudentLastNames[s] + m_hooks.nameSeparator + StudentFirstNames[s]);
    // The prompt was set at size 8 in OverRideSetup; the chosen name shows at size 10.
    vb::SetFontSize(lblOVR_Who, 10);
    const float v = AdjustedValues[s];

    if (AdjustMode == 0) {
        txtNewMark->setEnabled(true);
        // No mark shows an empty box, a zero mark shows "0", and any other value is formatted with
        // the window's number format.
        txtNewMark->SetText(v == 0 ? QString() : v < 0.01f ? QStringLiteral("0") : vb::Format(v, TrimmedFormat()));
        vb::SetFocus(txtNewMark);
    } else if (AdjustMode == 1) {
        cboOVRMode->setEnabled(true);
        int index = 0;
        if (v == 0) {
            index = 0;
        } else if (v < 0.01f) {
            index = 1;
        } else {
            // With RoundOff on, the value is rounded half up before it is compared, so 79.5 counts
            // as 80. The level is the one below the first cutoff above the value, or the top level
            // when no cutoff is higher. With cutoffs 50, 60 and 70, a value of 65 stops at i = 3,
            // giving level 2 and combo index 4.
            const float compared = RoundOff == 1 ? float(vb::Int(v + 0.5)) : v;
            int level = ReportLevelCount;
            for (int i = 1; i <= ReportLevelCount; ++i) {
                if (ReportLevelCutOffs[i] > compared) {
                    level = i - 1;
                    break;
                }
            }
            index = level + 2;
        }
        // Choosing the level moves the working value to the level's mid-range.
        cboOVRMode->SetListIndex(std::min(index, cboOVRMode->ListCount() - 1));
        vb::SetFocus(cboOVRMode);
    } else {
        // A student with no result or a zero result cannot take a mode. The combo is cleared and
        // disabled so nothing is stored for them.
        if (ResultOf(s) <= 0.01f) {
            vb::MsgBox(QStringLiteral("Sorry! A Mode for '") + m_hooks.noResultWord + QStringLiteral("' or '") +
                           ZeroMarkText +
                           QStringLiteral("' cannot be assigned."),
                       vb::vbCritical | vb::vbOKOnly, QStringLiteral("Can't Edit Mode"));
            cboOVRMode->SetListIndex(-1);
            cboOVRMode->setEnabled(false);
            return;
        }
        cboOVRMode->setEnabled(true);
        cboOVRMode->SetListIndex(std::min<int>(ModeLevelAt(v), cboOVRMode->ListCount() - 1));
        vb::SetFocus(cboOVRMode);
    }
}

void AdjustResultsPanel::txtNewMark_LostFocus()
{
    // Nothing is stored before a student is chosen.
    if (OverrideIndex <= 0)
        return;
    QString text = vb::Trim(txtNewMark->Text());
    if (!text.isEmpty()) {
        // A decimal comma is read as a decimal point.
        const qsizetype comma = text.indexOf(u',');
        // Only the first comma is changed, so "12,5" becomes "12.5".
        if (comma >= 0)
            text[comma] = u'.';
        ValidateChars(text, QStringLiteral("0123456789."), 1);
        if (ReplyCode > 0) {
            // The working value stays as it was until the text is a number.
            QTimer::singleShot(0, txtNewMark, [box = txtNewMark] {
                if (box->isVisible() && box->isEnabled())
                    box->setFocus(Qt::OtherFocusReason);
            });
            return;
        }
    }
    // An empty box stores 0, which means no mark.
    float value = 0;
    if (!text.isEmpty()) {
        value = float(vb::Val(text));
        // Any text that reads as zero is a mark of zero, so that the row and the value agree.
        if (value == 0)
            value = ZeroResult;
    }
    AdjustedValues[OverrideIndex] = value;
    ReplaceChosenRow();
}

void AdjustResultsPanel::cboOVRMode_Click()
{
    const int i = cboOVRMode->ListIndex();
    if (OverrideIndex <= 0 || i < 0)
        return;
    // In mark mode the combo is hidden, so nothing here changes the value.
    float &value = AdjustedValues[OverrideIndex];
    if (AdjustMode == 2) {
        value = float(i);
    } else if (AdjustMode == 1) {
        if (i == 0) {
            value = 0;
        } else if (i == 1) {
            value = ZeroResult;
        } else {
            // The level's value comes back as text in WorkText and is read as a number. Combo
            // index i stands for level i - 2.
            LevelValueText(i - 2, 1, 100);
            value = float(vb::Val(WorkText));
        }
    }
    ReplaceChosenRow();
}

void AdjustResultsPanel::cmdOVR_Apply_Click()
{
    if (m_hooks.apply) {
        m_hooks.apply();
    } else {
        // Without an apply hook the working values overwrite the loaded mark set's results in
        // memory. Slots beyond StudentCount are left alone.
        for (int s = 1; s <= StudentCount && s <= MaxStudents; ++s) {
            const float v = AdjustedValues[s];
            if (AdjustMode == 2) {
                StudentModeLevels[s] = ModeLevelAt(v);
            } else {
                // A result shows beside the class average; no mark leaves the student without one.
                StudentResults[s] = v;
                // A student with no mark gets no class mean either, so nothing is shown beside
                // them.
                CategoryClassMeans[s] = v != 0 ? ClassAverage : 0.0f;
                StudentClassMeans[s] = CategoryClassMeans[s];
            }
        }
        // The ranks follow the overruled results, so that the Ranked order has one student a row.
        if (AdjustMode != 2)
            RankOverruledResults();
    }
    // Marks the results as overruled, which makes Restore visible the next time the panel opens.
    ResultsAdjusted = 1;
    hide();
    if (m_hooks.redraw)
        m_hooks.redraw();
}

// Restore depends on the host's recalculate hook; without it the panel only hides and redraws.
void AdjustResultsPanel::cmdOVR_Restore_Click()
{
    if (m_hooks.recalculate)
        m_hooks.recalculate();
    hide();
    if (m_hooks.redraw)
        m_hooks.redraw();
}

} // namespace QZ07_98
