// The single-mark update window's inputs and its store step: the section boxes, level buttons,
// Voidel and Zero!, the option boxes, the remark and Notes, moving to another student or entry,
// and leaving.
#include "marksets/frmMarkUpdate.h"

#include "core/calc/calculation.h"
#include "core/level_tables.h"
#include "core/class_tables.h"
#include "core/entry_sections.h"
#include "core/mark_file.h"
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

#include <algorithm>

namespace QZ07_98 {

// --- Section boxes -------------------------------------------------------------------------------

void frmMarkUpdate::txtMKUPSectMark_LostFocus(int index)
{
    // Focus loss counts only while the window is live and only for boxes 1 to Sections(). Boxes
    // are numbered from 1, so index 0 and any box past the entry's last section are ignored.
    if (!Live() || index < 1 || index > Sections())
        return;
    vb::TextBox *box = txtMKUPSectMark(index);
    QString text = vb::Trim(box->Text());
    // The tag holds the text last stored for this box, because SumSectionMarks copies each box's
    // text into its tag. A text that matches it after trimming needs no check and no store.
    if (text == vb::Trim(vb::TagOf(box)))
        return;
    box->SetText(text);
    const int e = Entry();
    MarkCheckRules rules;
    // Level codes are taken only in the single box of a one-section entry. Every other box must
    // hold a number, checked against its own section's out-of.
    rules.levelCodes = index == 1 && Sections() == 1;
    rules.midRange = int16_t(chkMidRange->Value());
    rules.levelOutOf = EntryOutOf[e];
    rules.checkMax = chkMaxUPD->Value() == vb::vbChecked;
    rules.countsAsNew = true;
    rules.maximum = SectionOutOf[index];
    rules.maximumLine = MaximumMarkLine(index, Sections(), SectionOutOf[index]);
    const MarkCheck outcome = CheckTypedMark(text, rules);
    if (outcome == MarkCheck::Refused || outcome == MarkCheck::OverrideRefused) {
        // A refused text gives back the box's previous value, so that no later store (a remark,
        // a button) takes it for the student's mark.
        box->SetText(vb::TagOf(box));
        RefocusLater(box);
        // Leaving through cmdMKUPExit_Click looks at this flag after clearing the focus and stays
        // in the window when it is set.
        m_refused = true;
        return;
    }
    box->SetText(text);
    // Only a text that differs from the stored one counts as a change. PendingChange is what lets
    // the store branch of StoreChangedMark run.
    if (text != vb::TagOf(box)) {
        ++PendingChange;
        StoreChangedMark();
    }
}

// --- The store step ------------------------------------------------------------------------------

void frmMarkUpdate::StoreChangedMark()
{
    // Two passes. First every non-empty box is checked for characters other than digits, minus and
    // point; any bad box stops the store and lists them all. Otherwise the marks are stored only
    // for a member of the current mark set and only when PendingChange is above zero.
    const int e = Entry();
    const int count = Sections();
    QString lines;
    for (int i = 1; i <= count; ++i) {
        vb::TextBox *box = txtMKUPSectMark(i);
        const QString text = vb::Trim(box->Text());
        box->SetText(text);
        if (text.isEmpty())
            continue;
        // A comma is read as a decimal point before the characters are checked. ValidateChars
        // leaves ReplyCode non-zero when it finds a character outside the allowed set.
        QString reading = CommaAsPoint(text);
        ValidateChars(reading, QStringLiteral("0123456789") + QStringLiteral("-."), 0);
        if (ReplyCode == 0)
            continue;
        // The message names a section by letter from its number: section 1 is 'a' and section 3 is
        // 'c'.
        if (count == 1)
            lines += QStringLiteral(" -> Illegal character entered [") + text + QStringLiteral("]\n");
        else
            lines += QStringLiteral("   -> Illegal character in Section: ") + QChar(u'a' + i - 1) +
                     QStringLiteral(" - [") + text + QStringLiteral("]\n");
    }
    const int s = EditStudent;
    if (!lines.isEmpty()) {
        vb::MsgBox(QStringLiteral("The following ERROR(s) have been found: ") + QStringLiteral("\n\n") + lines +
                       QStringLiteral("\n") + QStringLiteral("Please Re-Enter!"),
                   vb::vbCritical, QStringLiteral("ILLEGAL CHARACTER ERROR"));
        // After an error nothing is stored, and the focus goes back to the first box.
        RefocusLater(txtMKUPSectMark(1));
    } else if (s >= 1 && s <= MaxStudents && StudentMembership[CurrentMarkSet * StudentStride + s] == 1 &&
               PendingChange > 0) {
        // The texts are copied out before StoreSectionTexts gets the array. The boxes are then
        // refilled from that array with m_filling set, so they show what the store left there.
        QString texts[MaxSections + 1];
        for (int i = 1; i <= count; ++i)
            texts[i] = txtMKUPSectMark(i)->Text();
        for (int i = 1; i <= count; ++i)
            SectionValues[i] = texts[i].isEmpty() ? 0.0f : MarkTextNumber(texts[i]);
        StoreSectionTexts(texts, count, int16_t(s));
        m_filling = true;
        for (int i = 1; i <= count; ++i)
            txtMKUPSectMark(i)->SetText(texts[i]);
        m_filling = false;
        // SumSectionMarks also copies the stored texts into the boxes' tags. Retyping the same
        // text afterwards is then seen as unchanged.
        SumSectionMarks();
        StoreStudentTotal(int16_t(e), int16_t(s), StudentTotal, count);
        // The remark box's text is stored with every mark, whether or not the remark changed.
        EntryRemarks[e * StudentStride + s] = cboMKUPRemarks->Text();

        const EntryMarkStatistics st = EntryStatistics(int16_t(e));
        // No member left with a mark: the average reads as in the data-entry window.
        lblMKUPAvg->SetCaption(st.marked > 0 ? vb::Format(st.average, QStringLiteral("##0.0")) : QStringLiteral("---"));
        ShowEntryMedian();

        // EntryChangeCount makes FinishEntry recompute and save the entry. MarkSetChanged makes
        // leaving write the mark file. The exit button now reads Save.
        PendingChange = 0;
        ++MarkSetChanged;
        ++EntryChangeCount;
        cmdMKUPExit->SetCaption(QStringLiteral("&Save"));
    }
    // The raw-mark line is redrawn on every call, even after an illegal-character error.
    ShowRawMarkLine();
}

// The total comes from the stored section marks of EditStudent, not from the box texts. The
// percent is that total taken against the shown entry.
void frmMarkUpdate::SumSectionMarks()
{
    const int count = Sections();
    StudentTotal = SumStudentSections(EditStudent, count);
    for (int i = 1; i <= count; ++i)
        vb::SetTag(txtMKUPSectMark(i), txtMKUPSectMark(i)->Text());
    StudentPercent = MarkPercentOf(Entry(), StudentTotal);
}

// --- Level buttons, Voidel and Zero! -----------------------------------------------------------

void frmMarkUpdate::MkUP_ButtonPanel()
{
    const int t = LayOutLevelButtons(cmdMKUPLG, EntryWindowButtonPlaces());
    vb::Move(chkMidRange, 120, t + 120, 240, 255);
    vb::Move(lblMKUP_MidRange, 360, t + 120, 1440, 255);
    vb::Move(lblMKUPLGMessage, 1740, t + 120, 2280, 255);
    vb::Move(pnlMKUPLG, 420, 2460, 4095, t + 420);
}

void frmMarkUpdate::LabelLevelButtons()
{
    CaptionLevelButtons(cmdMKUPLG, int16_t(chkMidRange->Value()), EntryOutOf[Entry()], QStringLiteral("  "));
}

void frmMarkUpdate::cmdMKUPLG_Click(int index)
{
    // LevelValueText leaves its result in WorkText, and that goes into box 1 only. The button
    // panel is shown only for one-section entries.
    LevelValueText(index, int16_t(chkMidRange->Value()), EntryOutOf[Entry()]);
    txtMKUPSectMark(1)->SetText(WorkText);
    ++PendingChange;
    StoreChangedMark();
}

// The given text goes into box 1 and every other section box is emptied. This is done under
// m_filling, and then the mark is stored as one change. Voidel passes an empty text and Zero!
// passes "0".
void frmMarkUpdate::EnterButtonMark(const QString &first)
{
    m_filling = true;
    txtMKUPSectMark(1)->SetText(first);
    for (int i = 2; i <= Sections(); ++i)
        txtMKUPSectMark(i)->SetText(QString());
    m_filling = false;
    ++PendingChange;
    StoreChangedMark();
}

void frmMarkUpdate::cmdUPVoidel_Click() { EnterButtonMark(QString()); }

void frmMarkUpdate::cmdUPZero_Click() { EnterButtonMark(QStringLiteral("0")); }

// --- Option boxes ----------------------------------------------------------------------------------

void frmMarkUpdate::chkMaxUPD_Click()
{
    // The m_filling guard keeps values set on the box while filling from changing the shared
    // setting.
    if (!m_filling)
        CheckMaxMarks = int16_t(chkMaxUPD->Value() == vb::vbChecked ? 1 : 0);
}

void frmMarkUpdate::chkMKUPRoff_Click()
{
    if (m_filling)
        return;
    // The shared round-off setting changes at once. The raw-mark line and the button captions are
    // redrawn to match it.
    RoundOff = int16_t(chkMKUPRoff->Value() == vb::vbChecked ? 1 : 0);
    ShowRawMarkLine();
    LabelLevelButtons();
}

void frmMarkUpdate::chkMidRange_Click()
{
    if (!m_filling)
        LabelLevelButtons();
}

void frmMarkUpdate::chkABCButtons_Click()
{
    if (m_filling)
        return;
    UseButtonsChoice = chkABCButtons->Value() == vb::vbChecked ? QStringLiteral("1") : QStringLiteral("0");
    // The level buttons are shown only when the entry has one section and the choice is "1".
    pnlMKUPLG->setVisible(Sections() == 1 && UseButtonsChoice == QStringLiteral("1"));
    ShowRawMarkLine();
}

// --- Remark and notes ------------------------------------------------------------------------------

void frmMarkUpdate::cboMKUPRemarks_LostFocus()
{
    if (!Live())
        return;
    // RemarkAccepted is given the remark's stored text from the tag. On a refusal the focus goes
    // back to the remark and leaving is stopped.
    if (!RemarkAccepted(cboMKUPRemarks->Text(), vb::TagOf(cboMKUPRemarks))) {
        RefocusLater(cboMKUPRemarks);
        m_refused = true;
        return;
    }
    // PendingChange is set to 1, so a changed remark is stored even when no mark box changed.
    PendingChange = 1;
    StoreChangedMark();
}

void frmMarkUpdate::lblMEMaxMark_DblClick()
{
    // Long remarks are offered only when AllowLongRemarks is 1. The focus goes back to the remark
    // so that its focus loss checks and stores the new text.
    if (AllowLongRemarks != 1)
        return;
    cboMKUPRemarks->SetText(AskLongRemark(QStringLiteral("LONG REMARKS"), cboMKUPRemarks->Text()));
    cboMKUPRemarks->setFocus(Qt::OtherFocusReason);
}

void frmMarkUpdate::cmdNotes_Click()
{
    // CurrentStudentPos already is the student shown.
    ShowWindowNamed(QStringLiteral("frmKidNotes"));
}

// --- Moving to another student or entry ------------------------------------------------------------

void frmMarkUpdate::grdMKUPClass_GotFocus()
{
    // A change still pending in the boxes is stored before a grid click moves to another student.
    if (PendingChange > 0)
        StoreChangedMark();
}

void frmMarkUpdate::grdMKUPClass_Click()
{
    // Grid rows count from 0 and student positions from 1, so row 0 shows position 1.
    if (SetStudentCount < 1)
        return;
    CurrentStudentPos = int16_t(grdMKUPClass->Row() + 1);
    ShowChosenStudent();
}

void frmMarkUpdate::ShowDisk(bool shown)
{
    imgDS_MKF->setVisible(shown);
    if (shown) {
        imgDS_MKF->raise();
        imgDS_MKF->repaint();
    }
}

// The entry being left: its statistics again and, for several sections, its section data file.
// False when that file could not be written.
bool frmMarkUpdate::FinishEntry()
{
    // With no mark stored for this entry, nothing is recomputed and nothing is written.
    if (EntryChangeCount <= 0)
        return true;
    const int16_t e = Entry();
    SumSectionOutOf();
    CalcEntryStats(e);
    // An entry of one section has no section data to write.
    if (SectionCount < 2)
        return true;
    ShowDisk(true);
    // ReplyCode is cleared first, so any non-zero value afterwards comes from SaveEntrySections.
    ReplyCode = 0;
    SaveEntrySections(e);
    return ReplyCode == 0;
}

void frmMarkUpdate::grdMKUPEntry_Click()
{
    const int row = grdMKUPEntry->Row();
    // Only rows of existing entries are taken: with 8 entries, rows 0 to 7, which become entries 1
    // to 8.
    if (row < 0 || row >= std::clamp<int>(EntryCount, 0, MaxEntries))
        return;
    if (!FinishEntry()) {
        // The section tables still hold the entry's marks: stay on it, so that they are not
        // replaced by the next entry's while its raw marks keep the new totals.
        ShowDisk(false);
        SelectListRow(grdMKUPEntry, Entry() - 1);
        return;
    }
    ShowDisk(false);
    // The entry is shown before the student, so the student's boxes are filled from the new entry.
    CurrentEntry = int16_t(row + 1);
    ShowChosenEntry();
    ShowChosenStudent();
}

// --- Typing that is not confirmed -----------------------------------------------------------------

void frmMarkUpdate::RestoreStoredText(QWidget *box, int &KeyCode)
{
    // Only Esc is handled. KeyCode is set to 0 so the key goes no further.
    if (KeyCode != vb::vbKeyEscape)
        return;
    KeyCode = 0;
    if (auto *text = qobject_cast<vb::TextBox *>(box)) {
        text->SetText(vb::TagOf(text));
        text->selectAll();
    } else if (auto *combo = qobject_cast<vb::ComboBox *>(box)) {
        combo->SetText(vb::TagOf(combo));
        if (combo->lineEdit())
            combo->lineEdit()->selectAll();
    }
}

// --- Leaving ---------------------------------------------------------------------------------------

void frmMarkUpdate::cmdMKUPExit_Click()
{
    // A box or the remark that still has the focus (the close box, a key) is checked and stored
    // first, as leaving it with the mouse would; a refusal keeps the window open.
    m_refused = false;
    // Clearing the focus runs the focus-loss check of the box or remark that held it, and that
    // check may set m_refused.
    if (QWidget *focus = focusWidget())
        focus->clearFocus();
    if (m_refused)
        return;
    // The mark file is written even when FinishEntry reports that the section data could not be
    // written.
    if (EntryChangeCount > 0 || MarkSetChanged > 0) {
        ShowDisk(true);
        FinishEntry();
        SaveMarkFile();
    }
    // EntryChangeCount is cleared so the next visit starts with no stored changes.
    EntryChangeCount = 0;
    ShowDisk(false);
    Hide();
    // ScreenCode 9 is the main window's opener code. Any other opener gets control back through
    // the hide.
    if (ScreenCode == 9)
        if (vb::Form *main = vb::FindForm(QStringLiteral("frmMain")))
            main->Show();
}

} // namespace QZ07_98
