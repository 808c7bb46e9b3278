// The data-entry window's commands on the whole class: the flood of one value over the checked
// students, Clear ALL, and leaving, which checks for students without a mark, removes or
// disables an entry that nobody got a mark in, and otherwise saves the entry.
#include "marksets/frmMarkEntry.h"

#include "core/calc/calculation.h"
#include "core/class_tables.h"
#include "core/entry_sections.h"
#include "core/mark_file.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/validation.h"
#include "core/window_codes.h"
#include "marksets/mark_input.h"
#include "ui/control_helpers.h"
#include "platform/dragdrop.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "platform/textfile.h"

#include <QCoreApplication>
#include <algorithm>

namespace QZ07_98 {

namespace {

// The blank line that separates the parts of the message-box texts below.
const QString TwoBreaks = QStringLiteral("\n\n");

// Bounds the record loops: a StudentCount below 0 gives no passes, and one above MaxStudents stops
// at MaxStudents, so no loop indexes past the arrays.
int Students() { return std::clamp<int>(StudentCount, 0, MaxStudents); }

} // namespace

// The mark arrays hold one row per entry, StudentStride wide, so entry 3, record 5 is element
// 3*StudentStride+5. A student counts as marked when their percent in the current entry is not
// zero.
bool frmMarkEntry::HasMark(int student) const { return MarkPercents[Entry() * StudentStride + student] != 0; }

// --- Flood ---------------------------------------------------------------------------------------

void frmMarkEntry::FloodPanelOpen(bool open)
{
    // While the flood panel is up, the mark and class-list panels take no input. raise() puts the
    // panel above the panels it overlaps.
    p3dMECL->setEnabled(!open);
    p3dMarkEntry->setEnabled(!open);
    p3dFlood->setVisible(open);
    if (open)
        p3dFlood->raise();
}

void frmMarkEntry::cmdFlood_Click()
{
    // Each list line is "number." followed by » or a space, then last name and first name. Numbers
    // below 10 get two leading spaces so they line up with two-digit ones. Only students without a
    // mark start checked.
    const int e = Entry();
    p3dFlood->SetCaption(QStringLiteral(" FLOOD a MARK  -  Out Of = ") + vb::NumberText(EntryOutOf[e]));
    // m_filling makes lstFlood_ItemCheck ignore the checks set here, so preselection raises no
    // refusal.
    m_filling = true;
    chkAllowReplace->SetValue(vb::vbUnchecked);
    cmdFloodSelectAll->SetCaption(QStringLiteral("&Select All  (except »)"));
    lstFlood->Clear();
    txtFlood->SetText(QString());
    for (int p = 1; p <= SetStudentCount; ++p) {
        const int s = StudentOrder[p];
        const bool marked = HasMark(s);
        lstFlood->AddItem((p < 10 ? QStringLiteral("  ") : QString()) + QString::number(p) + QStringLiteral(".") +
                          (marked ? QStringLiteral("»") : QStringLiteral(" ")) + StudentLastNames[s] +
                          QStringLiteral(", ") + StudentFirstNames[s]);
        lstFlood->SetSelected(p - 1, !marked);
    }
    m_filling = false;
    FloodPanelOpen(true);
    txtFlood->setFocus(Qt::OtherFocusReason);
}

void frmMarkEntry::lstFlood_ItemCheck(int line)
{
    // Returns early on three cases: checks made by code, lines outside the set, and unchecking.
    // List lines count from 0 while StudentOrder counts from 1, hence line + 1.
    if (m_filling || line < 0 || line >= SetStudentCount || !lstFlood->Selected(line))
        return;
    const int s = StudentOrder[line + 1];
    if (HasMark(s) && chkAllowReplace->Value() != vb::vbChecked) {
        vb::MsgBox(QStringLiteral("Sorry! You may not replace the existing mark for ") + StudentFirstNames[s] +
                       QStringLiteral(" ") + StudentLastNames[s] +
                       QStringLiteral(". Place a check beside 'Allow replacement ...' if that is what you want to do."),
                   vb::vbCritical, QStringLiteral("CANNOT REPLACE EXISTING MARK"));
        // The undo is wrapped in m_filling so unchecking the line does not re-enter this handler.
        m_filling = true;
        lstFlood->SetSelected(line, false);
        m_filling = false;
    }
}

void frmMarkEntry::chkAllowReplace_MouseUp()
{
    // The caption tells whether Select All will also check students who already have a mark.
    cmdFloodSelectAll->SetCaption(chkAllowReplace->Value() == vb::vbChecked
                                      ? QStringLiteral("&Select All")
                                      : QStringLiteral("&Select All  (except »)"));
}

void frmMarkEntry::cmdFloodSelectAll_Click()
{
    // With replacement allowed every line is checked, otherwise only unmarked students. The loop
    // also stops at ListCount.
    const bool all = chkAllowReplace->Value() == vb::vbChecked;
    m_filling = true;
    for (int p = 1; p <= SetStudentCount && p <= lstFlood->ListCount(); ++p)
        if (all || !HasMark(StudentOrder[p]))
            lstFlood->SetSelected(p - 1, true);
    m_filling = false;
}

void frmMarkEntry::cmdFloodClearAll_Click()
{
    m_filling = true;
    for (int i = 0; i < lstFlood->ListCount(); ++i)
        lstFlood->SetSelected(i, false);
    m_filling = false;
}

void frmMarkEntry::cmdFloodCancel_Click() { FloodPanelOpen(false); }

void frmMarkEntry::cmdApplyFlood_Click()
{
    const int e = Entry();
    // ReplyCode is cleared here, so any nonzero value afterwards comes from the checks below. Each
    // failing check leaves the box emptied and the panel open.
    ReplyCode = 0;
    QString text = vb::Trim(txtFlood->Text());
    // Only the first comma becomes a decimal point, so "7,5" reads as 7.5.
    const qsizetype comma = text.indexOf(u',');
    if (comma >= 0)
        text[comma] = u'.';
    if (!text.isEmpty()) {
        QString checked = text;
        ValidateChars(checked, QStringLiteral("0123456789") + QStringLiteral("-."), 1);
        // A minus sign is accepted only as the first character: "-3" passes, "3-" sets ReplyCode
        // 99.
        if (ReplyCode == 0 && text.indexOf(u'-') > 0) {
            ReplyCode = 99;
            vb::MsgBox(QStringLiteral("Place the negative sign on the left.") + TwoBreaks +
                           QStringLiteral("Please re-enter."),
                       vb::vbCritical, QStringLiteral("NEGATIVE SIGN ERROR (") + text + QStringLiteral(")"));
        }
    }
    const double value = vb::Val(text);
    // Values above 999 are refused whatever the entry's out-of is.
    if (value > 999) {
        vb::MsgBox(QStringLiteral("You may not enter a value greater than 999 on this line.") + QStringLiteral("\n") +
                       QStringLiteral("Please re-enter"),
                   vb::vbCritical, QStringLiteral("VALUE OVER 999"));
        ReplyCode = 123;
    }
    auto emptyBox = [this] {
        txtFlood->SetText(QString());
        txtFlood->setFocus(Qt::OtherFocusReason);
    };
    if (ReplyCode != 0) {
        emptyBox();
        return;
    }
    // With chkMax checked, a value above section 1's out-of must be confirmed. ReplyCode 999
    // blocks the flood until a Yes clears it, and OverrideAccepted[1] keeps the answer.
    if (value > SectionOutOf[1] && chkMax->Value() == vb::vbChecked) {
        ReplyCode = 999;
        const int answer = AskOverMaximum(MaximumMarkLine(1, 1, SectionOutOf[1]), text, true);
        {
            // Re-checks the option button that matches NameSelectionMode. Its signals are blocked
            // so its handlers do not run.
            const QSignalBlocker block(optMEList(NameSelectionMode == 1 ? 1 : 0));
            optMEList(NameSelectionMode == 1 ? 1 : 0)->setChecked(true);
        }
        if (answer == vb::vbYes) {
            OverrideAccepted[1] = 1;
            ReplyCode = 0;
        } else {
            OverrideAccepted[1] = 0;
            emptyBox();
        }
    }
    // Empty text, or a refused value, returns with the panel still open.
    if (text.isEmpty() || ReplyCode != 0)
        return;

    FloodPanelOpen(false);
    // Any zero or negative flood value is stored as -1: "0" and "-2" both become -1.
    float v = float(value);
    if (v <= 0)
        v = -1;
    TotalMark = v;
    // The percent is computed once from the flooded value and written for every chosen student.
    // TotalMark and TotalPercent keep that value afterwards.
    TotalPercent = MarkPercentOf(int16_t(e), v);
    // Writes only lines that are checked and whose student has membership 1 in the current mark
    // set. The value goes into section row 1 and into the entry's raw mark and percent.
    for (int p = 1; p <= SetStudentCount && p <= lstFlood->ListCount(); ++p) {
        const int s = StudentOrder[p];
        if (!lstFlood->Selected(p - 1) || StudentMembership[CurrentMarkSet * StudentStride + s] != 1)
            continue;
        SectionMarks[StudentStride + s] = v;
        RawMarks[e * StudentStride + s] = v;
        MarkPercents[e * StudentStride + s] = TotalPercent;
    }
    // After the flood, the class list is rebuilt and the window shows the student at list position
    // 1.
    MarkStored();
    RebuildClassList();
    ListPosition = 1;
    ShowStudentMarks();
}

// The flood panel can be dragged by the mouse over the title panel and the class-list panel.
void frmMarkEntry::p3dFlood_MouseDown(float X, float Y)
{
    // The grab point inside the panel is kept, so the drop leaves that point under the pointer.
    DragOffsetX = int16_t(qRound(X));
    DragOffsetY = int16_t(qRound(Y));
    vb::Drag(p3dFlood, vb::vbBeginDrag);
}

void frmMarkEntry::FloodPanel_DragDrop(QWidget *target, QWidget *Source, float X, float Y)
{
    if (Source != p3dFlood)
        return;
    // A drop target's position is relative to its parent. For targets inside the title panel, the
    // title panel's offset is added. Example: a target at (100,20) in a title panel at (0,300),
    // with a drop at X=50 and DragOffsetX=10, gives left = 100+0+50-10 = 140.
    int left = vb::LeftOf(target), top = vb::TopOf(target);
    if (target->parentWidget() == p3dMETitle) {
        left += vb::LeftOf(p3dMETitle);
        top += vb::TopOf(p3dMETitle);
    }
    vb::Move(p3dFlood, left + qRound(X) - DragOffsetX, top + qRound(Y) - DragOffsetY);
}

// --- Clear ALL -----------------------------------------------------------------------------------

void frmMarkEntry::cmdClearAll_Click()
{
    const int e = Entry();
    // vbDefaultButton2 makes No the default answer, so pressing Enter does not clear.
    const int answer =
        vb::MsgBox(QStringLiteral("You are about to clear all data for all students in ") + EntryTitles[e] +
                       QStringLiteral(". You cannot 'undo' this action.") + TwoBreaks +
                       QStringLiteral("Do you really want to do this?"),
                   vb::vbYesNo | vb::vbCritical | vb::vbDefaultButton2, QStringLiteral("CLEAR ALL DATA"));
    if (answer != vb::vbYes)
        return;
    // Clears the raw mark, percent and every section row from 0 to MaxSections. This covers every
    // record, including students outside the mark set. Remarks are left as they are.
    for (int s = 1; s <= Students(); ++s) {
        RawMarks[e * StudentStride + s] = 0;
        MarkPercents[e * StudentStride + s] = 0;
        for (int i = 0; i <= MaxSections; ++i)
            SectionMarks[i * StudentStride + s] = 0;
    }
    MarkStored();
    RebuildClassList();
    ListPosition = 1;
    ShowStudentMarks();
}

// --- Leaving -------------------------------------------------------------------------------------

void frmMarkEntry::ShowSaving()
{
    imgSave->show();
    imgSave->raise();
    // processEvents lets the save image paint before the save runs.
    QCoreApplication::processEvents();
}

void frmMarkEntry::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    // The close box leaves as Back does: the mark being typed is stored, the entry computed and
    // saved. A refused mark, or the answer to go on entering marks, keeps the window open.
    CloseBoxLeavesAs(this, Cancel, UnloadMode, [this] { cmdMEExit_Click(); });
}

void frmMarkEntry::cmdMEExit_Click()
{
    // The shown student's edits are stored first. A refused mark (ReplyCode not zero) keeps the
    // window open.
    if (PendingEdits > 0) {
        StoreStudentMark();
        if (ReplyCode != 0)
            return;
    }
    const int e = Entry();
    int unmarked = 0;
    QStringList names;
    // Counts the set's students without a mark and keeps at most six of their names.
    for (int p = 1; p <= SetStudentCount; ++p) {
        const int s = StudentOrder[p];
        if (HasMark(s))
            continue;
        ++unmarked;
        if (names.size() < 6)
            names << QStringLiteral("     ") + StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s];
    }
    if (unmarked > 0) {
        QString count;
        if (unmarked == 1)
            count = QStringLiteral("1 Student.");
        else if (unmarked == SetStudentCount)
            count = QStringLiteral("ANY Students!!!");
        else
            count = QString::number(unmarked) + QStringLiteral(" Students.");
        // Names are listed only when some students do have marks. With more than six unmarked,
        // five are listed plus a count: 9 unmarked gives five names and "plus 4 more!". Exactly
        // six lists all six.
        if (unmarked < SetStudentCount) {
            count += QStringLiteral("\n");
            const int listed = unmarked > 6 ? 5 : int(names.size());
            for (int i = 0; i < listed; ++i)
                count += QStringLiteral("\n") + names[i];
            if (unmarked > 6)
                count +=
                    TwoBreaks + QStringLiteral("     plus ") + QString::number(unmarked - 5) + QStringLiteral(" more!");
        }
        const int answer = vb::MsgBox(QStringLiteral("Marks have not been entered for ") + count + TwoBreaks +
                                          QStringLiteral("Continue entering Marks??"),
                                      vb::vbYesNo | vb::vbExclamation, QStringLiteral("MARK ENTRY CHECK"));
        // Yes means "continue entering", so the window stays open.
        if (answer == vb::vbYes)
            return;
    }

    // With nobody in the list, nobody was left without a mark: an entry of the mark set stays
    // as it was, and only a new entry, whose button cancels it, is dropped.
    const bool withoutMarks = unmarked == SetStudentCount && (SetStudentCount > 0 || m_newEntry);
    // The weight is set to 0 before deciding whether the entry is kept.
    if (withoutMarks && e >= 1) {
        EntryWeights[e] = 0;
        // Students who left the mark set keep their marks in the entry: it is removed only when
        // no record at all has one.
        bool anyRecordMarked = false;
        // All records are scanned, not just the set, so a mark held by a former member keeps the
        // entry.
        for (int s = 1; s <= Students() && !anyRecordMarked; ++s)
            anyRecordMarked = HasMark(s);
        // The entry is kept with weight 0 if it is not the last entry or if any record has a mark.
        // Only a last entry with no marks anywhere is erased.
        if (e < EntryCount || anyRecordMarked) {
            vb::MsgBox(QStringLiteral("The WEIGHT of Entry:") + QStringLiteral(" ") + QString::number(e) +
                           QStringLiteral(" has been changed to Zero (0) since there are no valid marks."),
                       vb::vbExclamation, QStringLiteral("REMOVE ENTRY"));
            ShowSaving();
            ++MarkSetChanged;
            SaveMarkFile();
        } else {
            // Erases the entry's heading and its row of raw marks, percents and remarks. It then
            // drops the count, saves, and makes the new last entry current, loading its sections
            // when one is left.
            EntryDates[e].clear();
            EntryTitles[e].clear();
            EntryCategories[e].clear();
            EntrySectionCounts[e] = 0;
            const int row = e * StudentStride;
            std::fill(RawMarks + row, RawMarks + row + StudentStride, 0.0f);
            std::fill(MarkPercents + row, MarkPercents + row + StudentStride, 0.0f);
            std::fill(EntryRemarks + row, EntryRemarks + row + StudentStride, QString());
            vb::MsgBox(QStringLiteral("Entry:") + QStringLiteral(" ") + QString::number(e) +
                           QStringLiteral(" has been removed from the MarkFile!"),
                       vb::vbExclamation, QStringLiteral("DELETE ENTRY"));
            --EntryCount;
            ShowSaving();
            ++MarkSetChanged;
            SaveMarkFile();
            CurrentEntry = EntryCount;
            if (CurrentEntry >= 1) {
                SectionCount = EntrySectionCounts[CurrentEntry];
                LoadEntrySections(CurrentEntry);
            }
        }
    } else if (MarkSetChanged > 0) {
        // An entry with marks is saved only when something changed. The section out-ofs are summed
        // and the stats computed first, and sections are saved only for entries with two or more.
        ShowSaving();
        SumSectionOutOf();
        CalcEntryStats(int16_t(e));
        if (SectionCount >= 2)
            SaveEntrySections(int16_t(e));
        SaveMarkFile();
    }
    // The window hides in every leaving path that reaches here, and NextAction is reset to 0.
    NextAction = 0;
    Hide();
    if (ScreenCode == 9)
        if (vb::Form *main = vb::FindForm(QStringLiteral("frmMain")))
            main->Show();
}

} // namespace QZ07_98
