// The multiple-entries window's class list: showing a student's marks in the five frames,
// moving through the list, the date panel of a frame and the overall mark.
#include "marksets/frmMultiEntry.h"

#include "core/class_tables.h"
#include "core/dates.h"
#include "core/markset_tables.h"
#include "core/user_config.h"
#include "marksets/entry_window_common.h"
#include "marksets/mark_input.h"
#include "platform/runtime.h"

#include <QSignalBlocker>
#include <algorithm>

namespace QZ07_98 {

// --- Students ----------------------------------------------------------------------------------

void frmMultiEntry::ShowMultiStudent()
{
    // With an empty list no student is shown, and ShownStudent 0 makes ShowOverallMark treat every
    // mark as 0.
    if (SetStudentCount < 1) {
        ShownStudent = 0;
        lblMKid->SetCaption(QString());
        return;
    }
    // ListPosition is forced into 1 to min(SetStudentCount, MaxStudents) before it indexes
    // StudentOrder.
    ListPosition = int16_t(std::clamp<int>(ListPosition, 1, std::min<int>(SetStudentCount, MaxStudents)));
    ShownStudent = StudentOrder[ListPosition];
    const int s = ShownStudent;
    lblMKid->SetCaption(ShownStudentName(ShownStudent));
    // While the boxes and list are refilled, m_filling makes lstMClassList_MouseDown ignore the
    // changes. The earlier value is restored rather than false, so that a caller already filling
    // keeps its flag.
    const bool filling = m_filling;
    m_filling = true;
    for (int i = 0; i < FrameCount; ++i) {
        vb::TextBox *box = txtMMark(i);
        box->SetText(MarkBoxText(FrameMark(i, s)));
        UpdPCCaption(i);
        vb::SetTag(box, box->Text());
        cboMRmk(i)->SetText(FrameRemark(i, s));
        vb::SetTag(cboMRmk(i), cboMRmk(i)->Text());
    }
    {
        // Blocks the list's signals so that moving its row does not re-enter the list's handlers.
        const QSignalBlocker block(lstMClassList);
        lstMClassList->setCurrentRow(ListPosition - 1);
    }
    m_filling = filling;
    // A refusal made for the previous student no longer applies.
    m_markRefused = false;
    // Focus goes to the first active frame only, and only while the window is visible: to its
    // cyan-highlighted mark box when it has a title, else to its title box.
    for (int i = 0; i < FrameCount; ++i) {
        if (!FrameActive(i))
            continue;
        if (!isVisible())
            break;
        if (!txtMTitle(i)->Text().isEmpty()) {
            vb::SetBackColor(txtMMark(i), vb::vbCyan);
            txtMMark(i)->setFocus(Qt::OtherFocusReason);
        } else {
            txtMTitle(i)->setFocus(Qt::OtherFocusReason);
        }
        break;
    }
}

// Takes any open date and checks the current frame's mark before moving; a refused mark leaves the
// student in place.
void frmMultiEntry::NextStudent()
{
    ApplyOpenDate();
    if (!ValidateMultiMark(CurrentFrame))
        return;
    // At the last position, say 25 of 25, the position stays and the end-of-list notice shows with
    // a beep.
    if (ListPosition >= SetStudentCount) {
        lblTopBottom->SetCaption(QStringLiteral("End of Class List"));
        lblTopBottom->show();
        vb::Beep();
        return;
    }
    lblTopBottom->hide();
    ++ListPosition;
    ShowMultiStudent();
    ShowOverallMark();
}

void frmMultiEntry::PreviousStudent()
{
    ApplyOpenDate();
    if (!ValidateMultiMark(CurrentFrame))
        return;
    if (ListPosition <= 1) {
        lblTopBottom->SetCaption(QStringLiteral("Top of Class List"));
        lblTopBottom->show();
        vb::Beep();
        return;
    }
    lblTopBottom->hide();
    --ListPosition;
    ShowMultiStudent();
    ShowOverallMark();
}

void frmMultiEntry::lstMClassList_MouseDown()
{
    if (m_filling)
        return;
    lblTopBottom->hide();
    // ListIndex counts from 0 and ListPosition from 1, so row 0 is position 1.
    const int row = lstMClassList->ListIndex();
    // A mark refused as the list took the focus keeps the student where it was.
    if (m_markRefused || !ValidateMultiMark(CurrentFrame) || row < 0) {
        const QSignalBlocker block(lstMClassList);
        lstMClassList->setCurrentRow(ListPosition - 1);
        return;
    }
    ListPosition = int16_t(row + 1);
    ShowMultiStudent();
    ShowOverallMark();
}

// KeyCode is zeroed so the list does not move its own selection; moving always goes through the
// validating Next and Previous.
void frmMultiEntry::lstMClassList_KeyDown(int &KeyCode)
{
    if (KeyCode == vb::vbKeyDown) {
        KeyCode = 0;
        NextStudent();
    } else if (KeyCode == vb::vbKeyUp) {
        KeyCode = 0;
        PreviousStudent();
    }
}

// --- Date panel ----------------------------------------------------------------------------------

void frmMultiEntry::lblEntryDate_MouseDown(int frame)
{
    if (!lblEntryDate(frame)->isEnabled())
        return;
    DateFrame = int16_t(frame);
    QString date = FrameDates[frame];
    // A date shorter than the 10 characters of "yyyy MM dd" is replaced with today's.
    if (date.size() < 10)
        date = vb::Today().toString(QStringLiteral("yyyy MM dd"));
    // Characters 6 and 7 hold the month.
    const int month = std::clamp(int(vb::Val(date.mid(5, 2))), 1, 12);
    DateDay = int16_t(vb::Val(date.right(2)));
    const int start = std::clamp<int>(SchoolYearStartMonth, 1, 12);
    // Counts months from the school year's start: with a start of 9, month 10 gives 1, and month 2
    // gives 2 − 9 + 12 = 5.
    const int position = month - start + (month < start ? 12 : 0);
    {
        const QSignalBlocker block(cboMultiMonth);
        cboMultiMonth->SetListIndex(position);
    }
    // The selection above was made with signals blocked, so the day list is rebuilt here exactly
    // once.
    cboMultiMonth_Click();
    vb::Move(pnlMDate, 3840, vb::TopOf(fraMulti(frame)) + 360);
    pnlMDate->show();
    pnlMDate->raise();
}

void frmMultiEntry::cboMultiMonth_Click()
{
    const int p = std::max(cboMultiMonth->ListIndex(), 0);
    const int start = std::clamp<int>(SchoolYearStartMonth, 1, 12);
    // Inverse of the mapping above: with a start of 9, position 5 is past 3, so it is month 2 of
    // the second year. Position 1 is month 10 of the first year.
    if (p > 12 - start) {
        DateMonth = int16_t(p + start - 12);
        DateYearText = SchoolYearSecondText;
    } else {
        DateMonth = int16_t(p + start);
        DateYearText = SchoolYearFirstText;
    }
    DateMonth = int16_t(std::clamp<int>(DateMonth, 1, 12));
    const bool filling = m_filling;
    m_filling = true;
    cboMultiDay->Clear();
    const int days = std::clamp<int>(DaysInMonth[DateMonth], 1, 31);
    for (int d = 1; d <= days; ++d)
        cboMultiDay->AddItem(QString::number(d));
    // A day carried over from a longer month is pulled back, so day 31 becomes 30 in a 30-day
    // month.
    DateDay = int16_t(std::clamp<int>(DateDay, 1, days));
    cboMultiDay->SetListIndex(DateDay - 1);
    m_filling = filling;
}

void frmMultiEntry::cmdMultiDate_Click()
{
    // Clamped so that a stale DateFrame still names one of the frames.
    const int frame = std::clamp<int>(DateFrame, 0, FrameCount - 1);
    // Month 3 and day 7 give DateYearText followed by " 03 07".
    FrameDates[frame] = DateYearText + QStringLiteral(" ") + vb::Format(int(DateMonth), QStringLiteral("00")) +
                        QStringLiteral(" ") + vb::Format(int(DateDay), QStringLiteral("00"));
    ShowFrameDate(frame);
    MarkSetChanged = 1;
    pnlMDate->hide();
}

// Every click or mouse movement elsewhere takes the date of an open date panel.
void frmMultiEntry::ApplyOpenDate()
{
    if (pnlMDate->isVisible())
        cmdMultiDate_Click();
}

// --- Overall mark --------------------------------------------------------------------------------

void frmMultiEntry::ShowOverallMark()
{
    // Sums the out-of of checked frames and their positive marks. The indicator takes the first
    // positive mark; before that, it adds up the marks that are not positive. Marks 0, −1, 8 give
    // 0, −1, then 8, which is positive; marks 0 and −1 alone leave −1, which gives ZeroMarkText;
    // all zeros leave 0, which gives "Voidel".
    float outOfSum = 0, markSum = 0, indicator = 0;
    const int s = ShownStudent;
    for (int i = 0; i < FrameCount; ++i) {
        if (chkMEntry(i)->Value() != vb::vbChecked)
            continue;
        outOfSum += FrameOutOf(i);
        const float mark = s > 0 ? FrameMark(i, s) : 0.0f;
        if (mark > 0)
            markSum += mark;
        if (!(indicator > 0))
            indicator = mark > 0 ? mark : indicator + mark;
    }
    int colour = vb::vbWhite;
    QString text;
    if (chkMOverall->Value() != vb::vbChecked) {
        text = ModeText;
    } else if (outOfSum == 0) {
        colour = vb::vbRed;
        text = QStringLiteral("All 'Out Of' Values = 0");
    } else if (indicator < 0) {
        text = vb::Trim(ZeroMarkText);
    } else if (indicator > 0) {
        // A mark sum of 45 over 60 shows "45 ÷ 60 = 75%", or "75.0%" when RoundOff is not 1.
        text = vb::Format(markSum, vb::Int(markSum) == markSum ? QStringLiteral("####") : QStringLiteral("###0.0")) +
               QStringLiteral(" ÷ ") + vb::Format(outOfSum, QStringLiteral("#####")) + QStringLiteral(" = ") +
               vb::Format(markSum * 100 / outOfSum, RoundOff == 1 ? QStringLiteral("##0") : QStringLiteral("##0.0")) +
               QStringLiteral("%");
    } else {
        text = QStringLiteral("Voidel");
    }
    vb::SetBackColor(lblMOverall, colour);
    lblMOverall->SetCaption(text);
}

} // namespace QZ07_98
