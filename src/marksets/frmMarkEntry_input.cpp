// The data-entry window's inputs: the section boxes and their keys, the level buttons, Voidel and
// Zero!, the option boxes, the remark box and Notes, and the entry's category and weight with
// their share line.
#include "marksets/frmMarkEntry.h"

#include "core/level_tables.h"
#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/window_codes.h"
#include "ui/window_table.h"
#include "marksets/entry_window_common.h"
#include "marksets/mark_input.h"
#include "marksets/mark_level_buttons.h"
#include "marksets/mark_remarks.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "platform/textfile.h"

#include <algorithm>

namespace QZ07_98 {

namespace {

// Shares between 0 and 0.1 show as "<0.1" so that a small positive share never reads as 0, e.g.
// 0.04 gives "<0.1"; any other share, 0 included, passes through RoundOneDecimal and
// vb::NumberText.
QString ShareText(float share)
{
    if (share > 0 && share < 0.1f)
        return QStringLiteral("<0.1");
    return vb::NumberText(RoundOneDecimal(share));
}

} // namespace

// --- Section boxes -------------------------------------------------------------------------------

void frmMarkEntry::txtMESectMark_LostFocus(int index)
{
    // Runs only while the window is Live and for a box within 1..SectionCount, with SectionCount
    // held to 1..MaxSections, so that a count of 0 still leaves box 1 checked.
    if (!Live() || index < 1 || index > std::clamp<int>(SectionCount, 1, MaxSections))
        return;
    vb::TextBox *box = txtMESectMark(index);
    QString text = vb::Trim(box->Text());
    // The trimmed text is written back before the check so that the box, the tag comparison and
    // CheckTypedMark all see the same text.
    box->SetText(text);
    const int e = Entry();
    MarkCheckRules rules;
    rules.levelCodes = OneSection();
    rules.midRange = int16_t(chkMidRange->Value());
    rules.levelOutOf = EntryOutOf[e];
    rules.checkMax = chkMax->Value() == vb::vbChecked;
    // The box's tag holds the value it had before this edit, as the refusal branch shows by
    // restoring it; only a text that differs from it counts as new for CheckTypedMark.
    rules.countsAsNew = text != vb::TagOf(box);
    rules.maximum = SectionOutOf[index];
    // The maximum and its message line come from the section's own out-of value, while the entry's
    // out-of value only feeds the level codes.
    rules.maximumLine = MaximumMarkLine(index, SectionCount, SectionOutOf[index]);
    const MarkCheck outcome = CheckTypedMark(text, rules);
    if (outcome == MarkCheck::Refused || outcome == MarkCheck::OverrideRefused) {
        // A refused text brings back the box's previous value, as a refused override does, so
        // that the next move cannot store an empty box over the student's mark.
        if (outcome == MarkCheck::OverrideRefused)
            OverrideAccepted[index] = 0;
        box->SetText(vb::TagOf(box));
        RefocusLater(box);
        // The list option that matches the shown form (1 for the grid, else 0) is re-checked with
        // its signals blocked, so that no handler connected to them runs while focus goes back to
        // the box.
        const QSignalBlocker block(optMEList(NameSelectionMode == 1 ? 1 : 0));
        optMEList(NameSelectionMode == 1 ? 1 : 0)->setChecked(true);
        return;
    }
    // An accepted mark above the section's maximum is remembered per section in OverrideAccepted,
    // the same flag a refused override clears.
    if (outcome == MarkCheck::AcceptedOverMaximum)
        OverrideAccepted[index] = 1;
    box->SetText(text);
    // Only a text that differs from the tag counts as an edit and is stored; leaving a box
    // unchanged stores nothing.
    if (text != vb::TagOf(box)) {
        ++PendingEdits;
        StoreStudentMark();
    }
}

void frmMarkEntry::txtMESectMark_KeyDown(int index, int &KeyCode)
{
    Q_UNUSED(index);
    // With the Enter-next box checked, Return moves to the next student and KeyCode is zeroed so
    // the box does not also handle the key; any other key goes to the class-list keys.
    if (KeyCode == vb::vbKeyReturn && chkEnterNext->Value() == vb::vbChecked) {
        KeyCode = 0;
        NextStudent();
        return;
    }
    ClassListKeyDown(KeyCode);
}

// Down and Up move to the next or previous student, each move storing the shown student first;
// zeroing KeyCode consumes the key, and other keys are left as they were.
void frmMarkEntry::ClassListKeyDown(int &KeyCode)
{
    if (KeyCode == vb::vbKeyDown) {
        KeyCode = 0;
        NextStudent();
    } else if (KeyCode == vb::vbKeyUp) {
        KeyCode = 0;
        PreviousStudent();
    }
}

// --- Level buttons, Voidel and Zero! -----------------------------------------------------------

void frmMarkEntry::MKIN_ButtonPanel()
{
    // All placements are in twips and follow t, the value LayOutLevelButtons returns: the
    // mid-range row sits at t + 120 and the panel is t + 420 tall, so for t = 1200 the row is at
    // 1320 and the panel 1620 high.
    const int t = LayOutLevelButtons(cmdLG, EntryWindowButtonPlaces());
    vb::Move(chkMidRange, 120, t + 120, 240, 255);
    vb::Move(lblMkInMidRange, 360, t + 120, 1440, 255);
    vb::Move(lblLGMessage, 1860, t + 120, 2040, 255);
    vb::Move(pnlLG, 915, 2460, 3975, t + 420);
}

void frmMarkEntry::LabelLevelButtons()
{
    // Captions follow the mid-range box and the entry's out-of value, so they are redone whenever
    // either changes, as chkMidRange_Click and chkMERoff_Click do.
    CaptionLevelButtons(cmdLG, int16_t(chkMidRange->Value()), EntryOutOf[Entry()], QStringLiteral("  "));
}

void frmMarkEntry::cmdLG_Click(int index)
{
    // LevelValueText leaves its result in the shared WorkText, which must be read right after it;
    // the level's value always goes to box 1.
    LevelValueText(index, int16_t(chkMidRange->Value()), EntryOutOf[Entry()]);
    txtMESectMark(1)->SetText(WorkText);
    ++PendingEdits;
    StoreStudentMark();
    if (chkEnterNext->Value() == vb::vbChecked)
        NextStudent();
}

// The Voidel and Zero! buttons: box 1 takes the text, the other boxes are emptied, and the
// student is stored at once.
void frmMarkEntry::EnterButtonMark(const QString &first)
{
    txtMESectMark(1)->SetText(first);
    // Boxes 2 up to the clamped SectionCount are emptied so that no earlier section mark is stored
    // with the button's value.
    for (int i = 2; i <= std::clamp<int>(SectionCount, 1, MaxSections); ++i)
        txtMESectMark(i)->SetText(QString());
    ++PendingEdits;
    StoreStudentMark();
    if (chkEnterNext->Value() == vb::vbChecked)
        NextStudent();
}

// Voidel passes an empty text to box 1, and Zero! below passes "0".
void frmMarkEntry::cmdMEVoidel_Click() { EnterButtonMark(QString()); }

void frmMarkEntry::cmdMEZero_Click() { EnterButtonMark(QStringLiteral("0")); }

// --- Option boxes ----------------------------------------------------------------------------------

void frmMarkEntry::chkMax_Click()
{
    // m_filling is set while the window fills its controls; the guard keeps those programmatic
    // changes from being written back to the shared settings.
    if (!m_filling)
        CheckMaxMarks = int16_t(chkMax->Value() == vb::vbChecked ? 1 : 0);
}

void frmMarkEntry::chkMERoff_Click()
{
    if (m_filling)
        return;
    // RoundOff decides whether the list shows whole or one-decimal percents, so the list is
    // rebuilt, and the level captions and the percent caption are redone.
    RoundOff = int16_t(chkMERoff->Value() == vb::vbChecked ? 1 : 0);
    RebuildClassList();
    LabelLevelButtons();
    UpdatePCCaption();
}

void frmMarkEntry::chkMidRange_Click()
{
    if (!m_filling)
        LabelLevelButtons();
}

void frmMarkEntry::chkABCButtons_Click()
{
    if (m_filling)
        return;
    // The level-button panel shows only for a one-section entry with the level box checked; the
    // list is rebuilt since it then shows levels instead of percents.
    pnlLG->setVisible(OneSection() && chkABCButtons->Value() == vb::vbChecked);
    RebuildClassList();
    ShowEntryStatistics();
}

// --- Remark and notes ------------------------------------------------------------------------------

void frmMarkEntry::cboRemarks_LostFocus()
{
    if (!Live())
        return;
    // RemarkAccepted compares the text with the tag; a refused remark keeps focus in the box and
    // stores nothing.
    if (!RemarkAccepted(cboRemarks->Text(), vb::TagOf(cboRemarks))) {
        RefocusLater(cboRemarks);
        return;
    }
    // PendingEdits is set to 1 here, not raised by one as in the other handlers.
    PendingEdits = 1;
    StoreStudentMark();
}

void frmMarkEntry::lblMEMaxMark_DblClick()
{
    // The long-remark dialog opens from a double click on the maximum-mark label only when
    // AllowLongRemarks is 1; its result replaces the box text and focus returns to the box so its
    // LostFocus check runs when the user leaves.
    if (AllowLongRemarks != 1)
        return;
    cboRemarks->SetText(AskLongRemark(QStringLiteral("LONG REMARKS"), cboRemarks->Text()));
    cboRemarks->setFocus(Qt::OtherFocusReason);
}

void frmMarkEntry::cmdNotes_Click()
{
    // The position is set before ShowWindowNamed so that it is in place when the notes window
    // appears.
    CurrentStudentPos = ListPosition;
    ShowWindowNamed(QStringLiteral("frmKidNotes"));
}

// --- Category and weight -------------------------------------------------------------------------

void frmMarkEntry::cboMECat_Click()
{
    // The category is stored on the entry even while the window fills; only a user's change counts
    // as an edit, and the colours and share line are refreshed in both cases.
    const int e = Entry();
    EntryCategories[e] = cboMECat->Text();
    if (!m_filling) {
        ++PendingEdits;
        MarkStored();
    }
    ShowEntryWeightInfo();
}

void frmMarkEntry::txtMEWeight_LostFocus()
{
    // AcceptTypedWeight handles a refused weight; only an accepted text that differs from the tag
    // is stored, after which the tag takes the new text.
    if (!Live() || !AcceptTypedWeight(txtMEWeight))
        return;
    if (txtMEWeight->Text() != vb::TagOf(txtMEWeight)) {
        MarkStored();
        vb::SetTag(txtMEWeight, txtMEWeight->Text());
        ++PendingEdits;
        // The typed weight goes through vb::Val and vb::Int before being stored as a float.
        EntryWeights[Entry()] = float(vb::Int(vb::Val(txtMEWeight->Text())));
        ShowEntryWeightInfo();
    }
    // ReplyCode is cleared even for an unchanged weight, since a non-zero ReplyCode stops the
    // moves between students and the clicks in the class list.
    ReplyCode = 0;
}

// Colours and tips mark in red a category target of 0 (under category weighting only) or an entry
// weight of 0, and the share line tells what part of its category and of the whole the entry is.
void frmMarkEntry::ShowEntryWeightInfo()
{
    const int e = Entry();
    const QString category = cboMECat->Text();
    const int categories = std::clamp<int>(CategoryCount, 0, MaxCategories);
    int k = 0;
    // k ends as the last category whose name matches the shown one, ignoring case, and stays 0
    // when none does.
    for (int c = 1; c <= categories; ++c)
        if (CategoryNames[c].compare(category, Qt::CaseInsensitive) == 0)
            k = c;
    // A category that matches none of the mark set's counts as one whose target is 0.
    const float target = k > 0 ? CategoryWeights[k] : 0.0f;
    // A zero target excludes the entry only under category weighting (method 1); under the other
    // methods the category label stays black.
    const bool zeroTarget = target == 0 && WeightingMethod == 1;
    if (!zeroTarget) {
        for (QWidget *w : {static_cast<QWidget *>(lblMECat), static_cast<QWidget *>(cboMECat)}) {
            vb::SetForeColor(w, vb::vbBlack);
            w->setToolTip(QString());
        }
        vb::SetFontBold(lblMECat, false);
    } else {
        const QString tip =
            QStringLiteral(" Cat. Wt. = 0  -  No [") + EntryCategories[e] + QStringLiteral("] entries 'count'. ");
        for (QWidget *w : {static_cast<QWidget *>(lblMECat), static_cast<QWidget *>(cboMECat)}) {
            vb::SetForeColor(w, vb::vbRed);
            w->setToolTip(tip);
        }
        vb::SetFontBold(lblMECat, true);
    }
    const float weight = EntryWeights[e];
    if (weight != 0) {
        for (QWidget *w : {static_cast<QWidget *>(lblMEWeight), static_cast<QWidget *>(txtMEWeight)}) {
            vb::SetForeColor(w, vb::vbBlack);
            w->setToolTip(QString());
        }
        vb::SetFontBold(lblMEWeight, false);
    } else {
        const QString tip = QStringLiteral(" Wt. = 0  -  [") + EntryTitles[e] + QStringLiteral("] will NOT 'count'. ");
        for (QWidget *w : {static_cast<QWidget *>(lblMEWeight), static_cast<QWidget *>(txtMEWeight)}) {
            vb::SetForeColor(w, vb::vbRed);
            w->setToolTip(tip);
        }
        vb::SetFontBold(lblMEWeight, true);
    }

    QString line;
    if (weight > 0) {
        // used marks each category that holds a positive-weight entry other than BONUS, plus the
        // entry's own category k; with k = 0 only the unused slot 0 is set.
        bool used[MaxCategories + 1] = {};
        used[k] = true;
        float total = 0, inCategory = 0;
        for (int j = 1; j <= std::min<int>(EntryCount, MaxEntries); ++j) {
            const QString &c = EntryCategories[j];
            if (EntryWeights[j] > 0 && c.compare(QStringLiteral("BONUS"), Qt::CaseInsensitive) != 0) {
                for (int m = 1; m <= categories; ++m)
                    if (CategoryNames[m].compare(c, Qt::CaseInsensitive) == 0) {
                        used[m] = true;
                        break;
                    }
            }
            // total sums every entry's weight, BONUS and zero weights included, while inCategory
            // sums only entries whose category matches the shown one, ignoring case.
            total += EntryWeights[j];
            if (c.compare(category, Qt::CaseInsensitive) == 0)
                inCategory += EntryWeights[j];
        }
        // targets adds the targets of the used categories only, so a category with no counting
        // entries does not dilute the others.
        float targets = 0;
        for (int m = 1; m <= categories; ++m)
            if (used[m])
                targets += CategoryWeights[m];
        float overall = 0;
        // Entry weighting gives weight / total × 100; category weighting scales the share in the
        // category by the category's part of the used targets, e.g. weight 10 of inCategory 40
        // with target 30 of targets 60 gives 25 × 0.5 = 12.5% overall.
        if (total != 0) {
            if (WeightingMethod == 0)
                overall = weight / total * 100;
            else if (inCategory > 0 && targets > 0)
                overall = weight / inCategory * 100 * target / targets;
        }
        const float share = inCategory > 0 ? weight / inCategory * 100 : 0.0f;
        // A BONUS entry shows its share in the category but "n/a" overall.
        const bool bonus = EntryCategories[e].compare(QStringLiteral("BONUS"), Qt::CaseInsensitive) == 0;
        line = ShareText(share) + QStringLiteral("% of [") + category + QStringLiteral("] - ") +
               (bonus ? QStringLiteral("% Overall: n/a") : ShareText(overall) + QStringLiteral("% Overall"));
        // Equal weighting replaces the line whenever the total weight is positive.
        if (WeightingMethod == 2 && total > 0)
            line = QStringLiteral("All entries will be Equally Weighted");
    }
    // A zero target under category weighting or a zero weight overrides every other line.
    if (zeroTarget || weight == 0)
        line = QStringLiteral("Not included in ANY calculations!");
    lblMECatData->SetCaption(line);
    // The line is hidden when the entry has a weight and CalcMethod is not 0.
    lblMECatData->setVisible(!(weight != 0 && CalcMethod != 0));
}

} // namespace QZ07_98
