// The multiple-entries window's inputs: the heading fields of a frame, the mark and remark boxes
// with their check, the level buttons, Voidel and Zero!, the option boxes and Notes.
#include "marksets/frmMultiEntry.h"

#include "core/calc/calculation.h"
#include "core/class_tables.h"
#include "core/level_tables.h"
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

namespace {

// Background for a weight box that copies its frame's out-of while chkMWt is checked (see
// chkMWt_MouseUp).
constexpr int LightGrey = 0xE0E0E0;

} // namespace

// --- Heading fields --------------------------------------------------------------------------------

void frmMultiEntry::txtMTitle_LostFocus(int frame)
{
    // Nothing is checked or written back unless Live() holds.
    if (!Live())
        return;
    vb::TextBox *box = txtMTitle(frame);
    QString text = vb::Trim(box->Text());
    if (!text.isEmpty()) {
        // ProperCaseName leaves its result in the shared WorkText, so the next line takes the text
        // from there before the line check.
        ProperCaseName(text, EntryLetterStyles[1], 0);
        text = WorkText;
        ValidateTextLine(text, 0, 0, QString(), 0);
        // A nonzero ReplyCode refuses the title: the box keeps what was typed and gets the focus
        // back.
        if (ReplyCode != 0) {
            RefocusLater(box);
            return;
        }
    }
    box->SetText(text);
    // In new-entry mode the frames are refreshed after each accepted title.
    if (NewEntryMode == 1)
        RefreshNewEntryFrames();
}

// A new frame's empty title offers the previous frame's title.
void frmMultiEntry::txtMTitle_MouseMove(int frame)
{
    // The copy is offered only in new-entry mode, for frames 1 to 4, when this title is empty and
    // the previous one is not; otherwise the tooltip is cleared.
    const bool offer = NewEntryMode == 1 && frame >= 1 && txtMTitle(frame)->Text().isEmpty() &&
                       !txtMTitle(frame - 1)->Text().isEmpty();
    txtMTitle(frame)->setToolTip(offer ? QStringLiteral(" Double click to copy previous Title. ") : QString());
}

void frmMultiEntry::txtMTitle_DblClick(int frame)
{
    // These are the tooltip's conditions, so a double click acts only where the copy was offered.
    if (NewEntryMode != 1 || frame < 1 || !txtMTitle(frame)->Text().isEmpty() ||
        txtMTitle(frame - 1)->Text().isEmpty())
        return;
    txtMTitle(frame)->SetText(txtMTitle(frame - 1)->Text());
    // The date goes with the title, and the frame's date label is shown with it.
    FrameDates[frame] = FrameDates[frame - 1];
    ShowFrameDate(frame);
    lblEntryDate(frame)->show();
}

void frmMultiEntry::cboMBlock_LostFocus(int frame)
{
    if (!Live())
        return;
    vb::ComboBox *box = cboMBlock(frame);
    QString text = vb::Trim(box->Text());
    // Only accepted text is written back; a refusal leaves the box as typed and returns the focus
    // to it.
    if (!AcceptUnitText(text)) {
        RefocusLater(box);
        return;
    }
    box->SetText(text);
}

void frmMultiEntry::txtMWt_LostFocus(int frame)
{
    if (!Live())
        return;
    vb::TextBox *box = txtMWt(frame);
    QString text = vb::Trim(box->Text());
    if (!text.isEmpty()) {
        // A weight may hold only digits; an empty weight passes and is stored empty.
        ValidateChars(text, QStringLiteral("0123456789"), 1);
        if (ReplyCode != 0) {
            RefocusLater(box);
            return;
        }
    }
    box->SetText(text);
    EntWtCheck(frame);
    if (NewEntryMode == 1)
        RefreshNewEntryFrames();
}

void frmMultiEntry::txtMMax_LostFocus(int frame)
{
    if (!Live())
        return;
    vb::TextBox *box = txtMMax(frame);
    QString text = vb::Trim(box->Text());
    if (!text.isEmpty()) {
        ValidateChars(text, QStringLiteral("0123456789"), 1);
        // The box keeps what was typed; Save reads its leading digits.
        if (ReplyCode != 0)
            return;
    }
    const float value = float(vb::Val(text));
    // An empty or zero out-of (Val gives 0) turns the box red and stops, so the tag keeps the last
    // accepted out-of.
    if (!(value > 0)) {
        vb::SetBackColor(box, vb::vbRed);
        return;
    }
    // The tag holds the last accepted out-of, so comparing against it detects a change.
    const float old = float(vb::Val(vb::TagOf(box)));
    if (NewEntryMode != 1 && value != old) {
        // The new out-of and the scaled marks stay in the frame until Save writes them.
        MsgAnswer = vb::vbNo;
        RescaleEntryMarks(FrameEntries[frame], value, old, int16_t(chkMWt->Value() == vb::vbChecked ? 1 : 0));
        // Cancel restores the old out-of from the tag.
        if (MsgAnswer == vb::vbCancel) {
            text = vb::TagOf(box);
        } else {
            // Yes scales each positive mark of the frame by new over old: old 20, new 40, a mark
            // of 15 becomes 30. Marks of zero or below stay as they are, and students run from 1
            // to StudentCount, held within 0 to MaxStudents.
            if (MsgAnswer == vb::vbYes && old > 0) {
                for (int s = 1; s <= std::clamp<int>(StudentCount, 0, MaxStudents); ++s)
                    if (FrameMark(frame, s) > 0)
                        FrameMark(frame, s) = FrameMark(frame, s) * value / old;
            }
            // After Yes or No the frame is flagged, and the shown student's marks and the overall
            // mark are redrawn from the frame's values.
            FrameOutOfChanged[frame] = true;
            box->SetText(text);
            ShowMultiStudent();
            ShowOverallMark();
        }
    }
    // Every path that reaches this point stores the accepted or restored out-of in the box and its
    // tag, and CurrentOutOf follows it.
    box->SetText(text);
    vb::SetTag(box, text);
    CurrentOutOf = float(vb::Val(text));
    // In update mode, with chkMWt checked, the weight box copies the out-of.
    if (NewEntryMode == 1)
        RefreshNewEntryFrames();
    else if (chkMWt->Value() == vb::vbChecked)
        txtMWt(frame)->SetText(text);
    // The level buttons are recaptioned for the new out-of.
    ABC_Buttons();
    // With no out-of or no mark the percent label is cleared; otherwise the mark is checked again
    // against the new maximum.
    if (!(CurrentOutOf > 0) || txtMMark(frame)->Text().isEmpty()) {
        lblPCent(frame)->SetCaption(QString());
        ShowOverallMark();
    } else {
        ValidateMultiMark(frame);
    }
}

// --- Marks and remarks -----------------------------------------------------------------------------

bool frmMultiEntry::ValidateMultiMark(int frame)
{
    // The refusal flag is reset first, so only this check decides whether another frame's boxes
    // may take the focus.
    m_markRefused = false;
    // An out-of-range frame or an unchecked entry counts as accepted; only the overall mark is
    // redrawn.
    if (frame < 0 || frame >= FrameCount || chkMEntry(frame)->Value() != vb::vbChecked) {
        ShowOverallMark();
        return true;
    }
    vb::TextBox *box = txtMMark(frame);
    const float outOf = FrameOutOf(frame);
    QString text = vb::Trim(box->Text());
    QString value;
    // A level code typed in the box is replaced by its value for this out-of, following the
    // mid-range option, before the check.
    if (LevelCodeValue(text, int16_t(chkMMidRange->Value()), outOf, value)) {
        text = value;
        box->SetText(text);
    }
    MarkCheckRules rules;
    rules.checkMax = CheckMaxMarks == 1;
    // The mark counts as new when its number differs from that of the last accepted text in the
    // tag.
    rules.countsAsNew = MarkTextNumber(text) != MarkTextNumber(vb::TagOf(box));
    rules.maximum = outOf;
    rules.maximumLine = QStringLiteral("Maximum Mark for this entry is: ") + txtMMax(frame)->Text();
    const MarkCheck outcome = CheckTypedMark(text, rules);
    // On refusal the box turns cyan, reverts to the last accepted text and gets the focus back if
    // it is enabled; nothing is stored.
    if (outcome == MarkCheck::Refused || outcome == MarkCheck::OverrideRefused) {
        m_markRefused = true;
        vb::SetBackColor(box, vb::vbCyan);
        box->SetText(vb::TagOf(box));
        if (box->isEnabled())
            RefocusLater(box);
        ShowOverallMark();
        return false;
    }
    const QString remark = cboMRmk(frame)->Text();
    // MarkSetChanged is raised only when the mark text or the remark differs from its tag.
    if (text != vb::TagOf(box) || remark != vb::TagOf(cboMRmk(frame)))
        MarkSetChanged = 1;
    const int s = ShownStudent;
    // Values are stored only for a student at a position from 1 to MaxStudents; the box then shows
    // the stored value through MarkBoxText.
    if (s >= 1 && s <= MaxStudents) {
        FrameRemark(frame, s) = remark;
        FrameMark(frame, s) = SingleMarkValue(text);
        box->SetText(MarkBoxText(FrameMark(frame, s)));
    }
    UpdPCCaption(frame);
    // The tags take the stored text, so the next check compares against it.
    vb::SetTag(box, box->Text());
    vb::SetTag(cboMRmk(frame), remark);
    vb::SetBackColor(box, vb::vbWhite);
    ShowOverallMark();
    return true;
}

void frmMultiEntry::txtMMark_GotFocus(int frame)
{
    // A refused mark in another frame takes the focus back first.
    if (m_filling || (m_markRefused && frame != CurrentFrame))
        return;
    // A mark box that takes the focus becomes the current frame, which the level buttons, Voidel
    // and Zero! act on.
    CurrentFrame = int16_t(frame);
    vb::TextBox *box = txtMMark(frame);
    vb::SetBackColor(box, vb::vbCyan);
    // The first five characters are selected, so typing replaces them.
    box->setSelection(0, 5);
    CurrentOutOf = FrameOutOf(frame);
    // An out-of of 100 with UseButtonsFor100 set checks the buttons option whatever
    // UseButtonsChoice holds.
    const bool forced = CurrentOutOf == 100 && UseButtonsFor100 == 1;
    m_filling = true;
    chkABCButtons->SetValue(forced || UseButtonsChoice == QStringLiteral("1") ? vb::vbChecked : vb::vbUnchecked);
    m_filling = false;
    ABC_Buttons();
}

void frmMultiEntry::txtMMark_LostFocus(int frame)
{
    if (!Live())
        return;
    ValidateMultiMark(frame);
}

// Up and Down in a mark box move through the class list as in the list itself.
void frmMultiEntry::txtMMark_KeyDown(int frame, int &KeyCode)
{
    // The frame is not needed; KeyCode goes by reference to the class list's handler.
    Q_UNUSED(frame);
    lstMClassList_KeyDown(KeyCode);
}

void frmMultiEntry::cboMRmk_GotFocus(int frame)
{
    if (m_filling || (m_markRefused && frame != CurrentFrame))
        return;
    CurrentFrame = int16_t(frame);
    // Only an editable combo has a line edit, so the select-all is skipped without one.
    if (QLineEdit *edit = cboMRmk(frame)->lineEdit())
        edit->selectAll();
}

void frmMultiEntry::cboMRmk_LostFocus(int frame)
{
    if (!Live())
        return;
    // Leaving a remark box makes its frame the current one even if the remark is refused.
    CurrentFrame = int16_t(frame);
    vb::ComboBox *box = cboMRmk(frame);
    QString text = box->Text();
    // A refused remark keeps the focus; an accepted one is written back and then stored with the
    // mark through ValidateMultiMark.
    if (!FrameRemarkAccepted(text)) {
        RefocusLater(box);
        return;
    }
    box->SetText(text);
    ValidateMultiMark(frame);
}

// Enter in a remark goes on to the mark box of the next frame in use (after the last one, the
// first), so that the next mark typed lands in a mark box.
void frmMultiEntry::cboMRmk_KeyPress(int frame, int &KeyAscii)
{
    // Only Enter (13) is handled; zeroing KeyAscii consumes the key.
    if (KeyAscii != 13)
        return;
    KeyAscii = 0;
    // Frames are tried in turn after this one, wrapping: from frame 3 the order is 4, 0, 1, 2, 3.
    // If none is enabled and checked, the focus stays.
    for (int step = 1; step <= FrameCount; ++step) {
        const int next = (frame + step) % FrameCount;
        if (fraMulti(next)->isEnabled() && chkMEntry(next)->Value() == vb::vbChecked &&
            txtMMark(next)->isEnabled()) {
            txtMMark(next)->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void frmMultiEntry::lblMRmk_DblClick(int frame)
{
    // Long remarks need AllowLongRemarks to be 1 and a checked entry.
    if (AllowLongRemarks != 1 || chkMEntry(frame)->Value() != vb::vbChecked)
        return;
    vb::ComboBox *box = cboMRmk(frame);
    box->SetText(AskLongRemark(QStringLiteral("INPUT LONG REMARKS"), box->Text()));
    box->setFocus(Qt::OtherFocusReason);
}

void frmMultiEntry::cmdNotes_Click()
{
    // The shared CurrentStudentPos carries the shown list position to the notes window.
    CurrentStudentPos = ListPosition;
    ShowWindowNamed(QStringLiteral("frmKidNotes"));
}

// --- Level buttons, Voidel and Zero! ---------------------------------------------------------------

void frmMultiEntry::Multi_ButtonPanel()
{
    const LevelButtonPlaces places{{90, 1110, 2130}, 1005, 345, QStringLiteral("---"), false, 6};
    const int t = LayOutLevelButtons(cmdLG, places);
    // LayOutLevelButtons returns t, the place below the buttons; n counts three buttons per 360
    // rows: t = 1920 gives (1800 / 360) * 3 = 15.
    const int n = (t - 120) / 360 * 3;
    // Voidel and Zero! go at the right of the last button row, 360 above t.
    vb::Move(cmdVd, 3210, t - 360, 540, 345);
    vb::Move(cmdZero, 3810, t - 360, 540, 345);
    const int boxLefts[3] = {90, 1530, 2970};
    auto place = [&](vb::CheckBox *box, vb::Label *label, int column, int top) {
        vb::Move(box, boxLefts[column], top, 240, 255);
        vb::Move(label, boxLefts[column] + 240, top, 1200, 255);
    };
    place(chkMMidRange, lblMidRange, 0, t + 120);
    place(chkMMax, lblChkMax, 1, t + 120);
    place(chkRoff, lblRoff, 2, t + 120);
    place(chkMWt, lblOutOf, 0, t + 390);
    place(chkMOverall, lblOverall, 1, t + 390);
    place(chkABCButtons, lblABCButtons, 2, t + 390);
    // The overall mark stands on its own line under the options.
    vb::Move(lblMOverall, 90, t + 690, 4260, 300);
    // A taller button panel (n of 15, or 18 and up) moves the panel up and shortens the class
    // list: n = 18 gives top 4500 and a list of 3375.
    int top = 5100, listHeight = 3960;
    if (n == 15) {
        top = 4860;
        listHeight = 3765;
    } else if (n >= 18) {
        top = 4500;
        listHeight = 3375;
    }
    vb::Move(pnlLG, 7440, top, 4440, t + 1050);
    vb::SetHeight(lstMClassList, listHeight);
    // The scroll labels and the class-list panel follow the list height.
    vb::SetTop(lblTBScroll, 600 + listHeight + 30);
    vb::SetTop(lblTopBottom, 600 + listHeight + 30);
    vb::SetHeight(pnlMultiIn, 600 + listHeight + 330);
}

void frmMultiEntry::ABC_Buttons()
{
    // CurrentFrame is held to 0 to 4, so FrameOutOf always gets a valid frame.
    const float outOf = FrameOutOf(std::clamp<int>(CurrentFrame, 0, FrameCount - 1));
    if (outOf > 0 && chkABCButtons->Value() == vb::vbChecked) {
        CaptionLevelButtons(cmdLG, int16_t(chkMMidRange->Value()), outOf, QStringLiteral(" "));
        return;
    }
    // Without an out-of or the buttons option, buttons 1 to LevelsWithButtons show the plain level
    // codes, not bold and disabled.
    for (int i = 1; i <= LevelsWithButtons(); ++i) {
        vb::CommandButton *b = cmdLG(i);
        b->SetCaption(ReportLevelCodes[i]);
        vb::SetFontBold(b, false);
        b->setEnabled(false);
    }
}

void frmMultiEntry::UpdPCCaption(int frame)
{
    lblPCent(frame)->SetCaption(FramePercentCaption(txtMMax(frame)->Text(), txtMMark(frame)->Text(),
                                                    UseButtonsChoice == QStringLiteral("1")));
}

void frmMultiEntry::cmdLG_Click(int index)
{
    const int frame = std::clamp<int>(CurrentFrame, 0, FrameCount - 1);
    const float outOf = FrameOutOf(frame);
    if (chkMEntry(frame)->Value() != vb::vbChecked || !(outOf > 0))
        return;
    // LevelValueText leaves the button's value in WorkText.
    LevelValueText(index, int16_t(chkMMidRange->Value()), outOf);
    txtMMark(frame)->SetText(WorkText);
    ValidateMultiMark(frame);
    // MarkSetChanged is raised whatever the check decided.
    MarkSetChanged = 1;
    // The focus moves to the next later frame that is enabled and checked; unlike Enter in a
    // remark, it does not wrap past frame 4.
    for (int next = frame + 1; next < FrameCount; ++next) {
        if (fraMulti(next)->isEnabled() && chkMEntry(next)->Value() == vb::vbChecked) {
            txtMMark(next)->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void frmMultiEntry::ButtonMark(const QString &text)
{
    const int frame = std::clamp<int>(CurrentFrame, 0, FrameCount - 1);
    if (chkMEntry(frame)->Value() != vb::vbChecked)
        return;
    txtMMark(frame)->SetText(text);
    ValidateMultiMark(frame);
    MarkSetChanged = 1;
}

// Voidel enters an empty mark.
void frmMultiEntry::cmdVd_Click() { ButtonMark(QString()); }

void frmMultiEntry::cmdZero_Click() { ButtonMark(QStringLiteral("0")); }

// --- Options -------------------------------------------------------------------------------------

void frmMultiEntry::RefreshFrameCaptions()
{
    // All five frames are recaptioned, checked or not.
    for (int i = 0; i < FrameCount; ++i)
        UpdPCCaption(i);
}

// ValidateMultiMark reads CheckMaxMarks as its maximum check.
void frmMultiEntry::chkMMax_Click() { CheckMaxMarks = int16_t(chkMMax->Value() == vb::vbChecked ? 1 : 0); }

void frmMultiEntry::chkRoff_Click()
{
    // RoundOff changes the percent captions, the overall mark and the button captions, so all
    // three are redrawn.
    RoundOff = int16_t(chkRoff->Value() == vb::vbChecked ? 1 : 0);
    RefreshFrameCaptions();
    ShowOverallMark();
    ABC_Buttons();
}

void frmMultiEntry::chkMMidRange_Click() { ABC_Buttons(); }

void frmMultiEntry::chkABCButtons_Click()
{
    UseButtonsChoice = chkABCButtons->Value() == vb::vbChecked ? QStringLiteral("1") : QStringLiteral("0");
    ABC_Buttons();
    RefreshFrameCaptions();
}

void frmMultiEntry::lblABCButtons_Click()
{
    // Clicking the label toggles the stored choice and sets the check box to match.
    UseButtonsChoice = UseButtonsChoice == QStringLiteral("1") ? QStringLiteral("0") : QStringLiteral("1");
    m_filling = true;
    chkABCButtons->SetValue(UseButtonsChoice == QStringLiteral("1") ? vb::vbChecked : vb::vbUnchecked);
    m_filling = false;
    ABC_Buttons();
    RefreshFrameCaptions();
}

void frmMultiEntry::chkMWt_MouseUp()
{
    const bool on = chkMWt->Value() == vb::vbChecked;
    for (int i = 0; i < FrameCount; ++i) {
        // Only checked entries in enabled frames are touched; the others have their weight box
        // disabled.
        const bool checked = chkMEntry(i)->Value() == vb::vbChecked && fraMulti(i)->isEnabled();
        txtMWt(i)->setEnabled(checked && !on);
        if (checked && on) {
            // With the option on, the weight copies the out-of and is shown grey and locked.
            txtMWt(i)->SetText(txtMMax(i)->Text());
            vb::SetBackColor(txtMWt(i), LightGrey);
        } else if (checked) {
            // With the option off, the typed weight is checked again.
            EntWtCheck(i);
        }
    }
}

} // namespace QZ07_98
