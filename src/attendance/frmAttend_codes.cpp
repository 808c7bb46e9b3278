// The code tables of the attendance window's setup view: adding a code, applying the editors to a
// code, deleting a code, and choosing a code or a table's default in the codes grid. Every change
// stays in the view's working copy until the teacher keeps the setup.
#include "attendance/frmAttend.h"

#include "core/shared_values.h"
#include "ui/option_groups.h"
#include "platform/msgbox.h"


namespace QZ07_98 {

namespace {

// Paragraph break used twice in the delete warning.
const QString TwoBreaks = QStringLiteral("\n\n");
const QString DayTypeErrorTitle = QStringLiteral("TYPE OF DAY ERROR");
const QString CodeErrorTitle = QStringLiteral("ATTENDANCE CODE ERROR");

// The refusal of a type of day of value 0 as the default.
void RefuseZeroDefault(const QString &code, const QString &description)
{
    // Only shows the refusal and changes nothing; the caller keeps the table as it was. Deleting a
    // row and clicking the default column of the grid both use it.
    vb::MsgBox(QStringLiteral("The 'Type of Day' code, [") + code + QStringLiteral(" - ") + description +
                   QStringLiteral("] has a value of zero (0). Since this will cause errors, it may not be selected "
                                  "as the default."),
               vb::vbCritical | vb::vbOKOnly, DayTypeErrorTitle);
}

} // namespace

// Category 0 is the absent table and any other category is the late table. The default's
// description becomes both the text and the tag of that table's term box, and the captions built
// from the term are then refreshed. r is a table row, 1 to Count.
void frmAttend::TakeDefaultAsTerm(int category, int16_t r)
{
    SetupCodeTable &table = category == 0 ? SetupAbsent : SetupLate;
    vb::TextBox *term = category == 0 ? txtABTerm : txtLateTerm;
    table.DefaultCode = r;
    term->SetText(table.Descriptions[r]);
    vb::SetTag(term, table.Descriptions[r]);
    UpdateAB_LateCaptions();
}

void frmAttend::cmdATTNew_Click()
{
    // A click while a new code is already being entered does not start another. It puts the
    // table's default code back in the editors and rebuilds the grid.
    if (NewCodeMode == 1) {
        EditIndex = ChosenTable().DefaultCode;
        ShowChosenCode();
        ATTCodeGrid();
        return;
    }
    // The shared tables have room for 46 absent codes and 36 late codes and types of day.
    const SetupCodeTable &table = ChosenTable();
    // Count is the number of codes in use and Top is the table's capacity. A full table is refused
    // before any editor or control changes.
    if (table.Count >= table.Top) {
        vb::MsgBox(QStringLiteral("Sorry! No more codes can be added to this list."), vb::vbCritical | vb::vbOKOnly,
                   CodeErrorTitle);
        return;
    }
    NewCodeMode = 1;
    m_refusedCode.clear();
    m_refusedDesc.clear();
    cmdATTNew->SetCaption(QStringLiteral("Cancel New Code"));
    txtATTCode->setEnabled(true);
    txtATTCode->SetText(QString());
    txtATTDesc->SetText(QString());
    cboATTValue->SetListIndex(2);
    // The three table options and the delete button stay disabled while the new code is entered,
    // so the chosen table cannot change under it. The grid gives way to the list of codes still
    // available.
    for (int i = 0; i <= 2; ++i)
        optATTCodes(i)->setEnabled(false);
    cmdATTDel->setEnabled(false);
    grdATTCodes->hide();
    lblATTHelp->hide();
    lblAvailableCodes->show();
    lblATTOKCodes->show();
    txtATTCode->setFocus(Qt::OtherFocusReason);
}

void frmAttend::cmdATTApply_Click()
{
    // A new code is appended at row Count + 1 and then written like an edited one. Its character
    // joins the used set of its kind: the day-type set for category 2, the attendance-code set
    // otherwise.
    if (!CodeEditorsAcceptable())
        return;
    const int category = SelectedOption(optATTCodes);
    SetupCodeTable &table = ChosenTable();
    if (NewCodeMode == 1) {
        // A full table stores nothing, and the count is left as it was.
        if (table.Count >= table.Top)
            return;
        ++table.Count;
        EditIndex = table.Count;
        (category == 2 ? UsedDayTypeChars : UsedCodeChars) += txtATTCode->Text();
    }
    // Outside 1 to Count there is no row to write, so the editors are ignored.
    if (EditIndex < 1 || EditIndex > table.Count)
        return;
    const int16_t s = EditIndex;
    table.Codes[s] = txtATTCode->Text();
    table.Descriptions[s] = txtATTDesc->Text();
    const int p = cboATTValue->ListIndex();
    // The list index maps to a value: index 1 gives 0.5, and any higher index p gives p - 1. Index
    // 2, the new-code preset, gives 1 and index 4 gives 3. Index -1, meaning no choice, leaves the
    // value unchanged.
    if (p >= 1) {
        table.Values[s] = p == 1 ? 0.5f : float(p - 1);
    } else if (p == 0) {
        // Code and description are already stored at this point. Only the value 0 is refused, and
        // only for the row that is the type-of-day default.
        if (category == 2 && s == table.DefaultCode)
            vb::MsgBox(QStringLiteral("The 'Type of Day' code, [") + table.Codes[s] + QStringLiteral(" - ") +
                           table.Descriptions[s] +
                           QStringLiteral("] is the default. It must have a value greater than zero (0)."),
                       vb::vbCritical | vb::vbOKOnly, DayTypeErrorTitle);
        else
            table.Values[s] = 0;
    }
    ATTCodeGrid();
}

void frmAttend::cmdATTDel_Click()
{
    MsgAnswer = int16_t(vb::MsgBox(QStringLiteral("Warning!") + TwoBreaks +
                                       QStringLiteral("DO NOT delete any codes that have been used. Attendance "
                                                      "calculations will not be correct.") +
                                       TwoBreaks + QStringLiteral("Are you sure you want to continue?"),
                                   vb::vbExclamation | vb::vbYesNo, QStringLiteral("DELETE ATTENDANCE CODE")));
    if (MsgAnswer != vb::vbYes)
        return;
    const int category = SelectedOption(optATTCodes);
    SetupCodeTable &table = ChosenTable();
    // At least one row must stay so that the default still names a code.
    if (table.Count < 2) {
        vb::MsgBox(QStringLiteral("Sorry! You must leave at least one code."), vb::vbCritical | vb::vbOKOnly,
                   CodeErrorTitle);
        return;
    }
    const int16_t s = EditIndex;
    if (s < 1 || s > table.Count)
        return;
    // The default is reassigned whenever it sits at or after the deleted row, because the shift
    // below changes which code that row number holds.
    const bool defaultMoves = table.DefaultCode >= s;

    // A default type of day must count: it becomes the first type left that has a value, and
    // when every type left is worth 0 the deletion is refused.
    int16_t newDayDefault = 0;
    if (category == 2 && defaultMoves) {
        // left is the row number r will have after the shift. For example, deleting row 2 of 4
        // when row 1 is worth 0 and row 3 is worth 1: r=1 gives left=1 but no value, r=2 is
        // skipped, and r=3 gives left=2, so the new default is 2.
        for (int r = 1, left = 0; r <= table.Count && newDayDefault == 0; ++r) {
            if (r == s)
                continue;
            ++left;
            if (table.Values[r] > 0)
                newDayDefault = int16_t(left);
        }
        if (newDayDefault == 0) {
            // The refusal names the first row that would remain: row 2 when row 1 is the one
            // deleted.
            const int first = s == 1 ? 2 : 1;
            RefuseZeroDefault(table.Codes[first], table.Descriptions[first]);
            return;
        }
    }

    // Rows after s move up one place, overwriting s. The old last row is left in place beyond the
    // new Count.
    for (int i = s; i < table.Count; ++i) {
        table.Codes[i] = table.Codes[i + 1];
        table.Descriptions[i] = table.Descriptions[i + 1];
        table.Values[i] = table.Values[i + 1];
    }
    --table.Count;
    // The absent and late tables fall back to row 1, and its description becomes the term.
    if (defaultMoves) {
        if (category == 2)
            table.DefaultCode = newDayDefault;
        else
            TakeDefaultAsTerm(category, 1);
    }
    RebuildUsedChars();
    ATTCodeGrid();
    EditIndex = table.DefaultCode;
    ShowChosenCode();
}

void frmAttend::grdATTCodes_Click()
{
    const int category = SelectedOption(optATTCodes);
    SetupCodeTable &table = ChosenTable();
    const int r = grdATTCodes->Row();
    const int c = grdATTCodes->Col();
    // Grid row r is table row r; row 0 is the header. Columns 0 to 3 load the row into the
    // editors, and column 3 also makes it the table's default.
    if (r < 1 || r > table.Count)
        return;
    EditIndex = int16_t(r);
    if (c >= 0 && c <= 3)
        ShowChosenCode();
    if (c != 3)
        return;
    if (category == 2) {
        // A type of day worth 0 cannot be the default, because the calendar gives unmarked days
        // the default's value.
        if (table.Values[r] != 0)
            table.DefaultCode = int16_t(r);
        else
            RefuseZeroDefault(table.Codes[r], table.Descriptions[r]);
    } else {
        TakeDefaultAsTerm(category, int16_t(r));
    }
    ATTCodeGrid();
}

} // namespace QZ07_98
