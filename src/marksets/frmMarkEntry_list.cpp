// The data-entry window's class list, as a list box with each student's percent, level or Zero!
// code, or as a grid with the raw mark and remark; and the moves from student to student, each of
// which stores the shown student first.
#include "marksets/frmMarkEntry.h"
#include "marksets/mark_input.h"

#include "core/level_tables.h"
#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "platform/runtime.h"
#include "platform/textfile.h"

#include <algorithm>
#include <cstdlib>

namespace QZ07_98 {

namespace {

// The percent or level of a mark as the class list shows it, without brackets.
QString ListMarkText(float percent, bool levels)
{
    // PercentToLevel leaves its code in the shared LevelCodeResult, read at once; otherwise
    // RoundOff 1 shows whole percents and any other value one decimal.
    if (levels) {
        PercentToLevel(percent);
        return LevelCodeResult;
    }
    return vb::Format(percent, RoundOff == 1 ? QStringLiteral("##0") : QStringLiteral("##0.0"));
}

} // namespace

// p is a position in list order; StudentOrder maps it to the student index s used in the flat
// tables, and positions past the student count or past the list box's rows are ignored.
void frmMarkEntry::MECLListData(int p)
{
    if (p < 1 || p > SetStudentCount || p > lstMEClassList->ListCount())
        return;
    const int e = Entry();
    const int s = StudentOrder[p];
    // Positions below 10 get two extra leading spaces so the names line up roughly with two-digit
    // positions: 5 gives "   5.  " and 12 gives " 12.  ".
    QString line = (p < 10 ? QStringLiteral("  ") : QString()) + QStringLiteral(" ") + QString::number(p) +
                   QStringLiteral(". ") + QStringLiteral(" ") + StudentLastNames[s] + QStringLiteral(", ") +
                   StudentFirstNames[s];
    // Marks sit in a flat table indexed entry × StudentStride + student.
    const float raw = RawMarks[e * StudentStride + s];
    // A negative raw mark is a Zero! and shows the trimmed ZeroMarkCode; a raw 0 appends nothing;
    // a positive one shows its percent, or its level when the level box is checked.
    if (raw < 0)
        line += QStringLiteral("  (") + vb::Trim(ZeroMarkCode) + QStringLiteral(")");
    else if (raw > 0)
        line += QStringLiteral("  (") +
                ListMarkText(MarkPercents[e * StudentStride + s], chkABCButtons->Value() == vb::vbChecked) +
                QStringLiteral(")");
    // The list box counts rows from 0, so position p goes to row p - 1.
    lstMEClassList->SetList(p - 1, line);
}

void frmMarkEntry::FillClassList()
{
    grdMEClassList->hide();
    lstMEClassList->Clear();
    for (int p = 1; p <= SetStudentCount; ++p) {
        // An empty row is added first because MECLListData ignores a position beyond the list's
        // row count.
        lstMEClassList->AddItem(QString());
        MECLListData(p);
    }
    vb::Move(lstMEClassList, 240, 720, 5340, 5130);
    // NameSelectionMode 0 marks the list form and 1 the grid; the other handlers choose by it.
    NameSelectionMode = 0;
    lstMEClassList->show();
}

void frmMarkEntry::LayoutClassGrid()
{
    vb::MSGrid *g = grdMEClassList;
    lstMEClassList->hide();
    g->SetFixedRows(1);
    g->SetFixedCols(1);
    // At least two rows, so that one non-fixed row stays under the heading row even with no
    // students.
    g->SetRows(std::max<int>(SetStudentCount + 1, 2));
    g->SetCols(6);
    // Up to 19 rows fit; only longer classes get a vertical scroll bar.
    g->SetScrollBars(SetStudentCount > 19 ? vb::flexScrollVertical : vb::flexScrollNone);
    // The number column is 420 twips wide so that two digits fit in this font; the name column is
    // narrower by as much.
    const int widths[6] = {420, 1980, 600, 600, 1440, 225};
    for (int c = 0; c < 6; ++c) {
        g->SetColWidth(c, widths[c]);
        g->SetFixedAlignment(c, vb::gridAlignCenter);
        g->SetColAlignment(c, vb::gridAlignCenter);
    }
    // The loop centres every column; the number column then goes right and the name column left.
    g->SetColAlignment(0, vb::gridAlignRight);
    g->SetColAlignment(1, vb::gridAlignLeft);
    g->SetRowHeight(0, vb::Twips(28));
    g->SetTextAt(0, 2,
                 QStringLiteral("X out") + QStringLiteral("\n") + QStringLiteral("of ") +
                     vb::NumberText(EntryOutOf[Entry()]));
    g->SetTextAt(0, 3,
                 QStringLiteral("\n") +
                     (chkABCButtons->Value() == vb::vbChecked ? ReportLevelCaption : QStringLiteral("%")));
    g->SetTextAt(0, 4, QStringLiteral("\n") + QStringLiteral("Remarks"));
    // Row 1 is cleared so that a grid with no students shows no text left from an earlier fill.
    for (int c = 0; c < 6; ++c)
        g->SetTextAt(1, c, QString());
    // The height covers the heading and 1 to 19 rows with their lines, plus 225 for the bottom,
    // capped at 5235.
    const int rows = std::clamp<int>(SetStudentCount, 1, 19);
    const int height = g->RowHeight(0) + (g->RowHeight(1) + vb::Twips(1)) * rows + vb::Twips(2) + 225;
    vb::Move(g, 240, 720, 5340, std::min(height, 5235));
}

void frmMarkEntry::FillClassGrid()
{
    vb::MSGrid *g = grdMEClassList;
    lblABC->SetCaption(ReportLevelCaption);
    // A short heading stands on the second line of the two-line heading row; a longer one takes
    // both lines, broken at the blank nearest its middle, so that the column shows it whole.
    QString heading = ClassHeading;
    if (heading.size() <= 20) {
        heading.prepend(u'\n');
    } else {
        const qsizetype middle = heading.size() / 2;
        qsizetype at = -1;
        // Picks the blank closest to the middle, the earlier one on a tie; with blanks at 8 and 15
        // and a middle of 12, 15 wins at distance 3.
        for (qsizetype i = 0; i < heading.size(); ++i)
            if (heading[i] == u' ' && (at < 0 || std::abs(i - middle) < std::abs(at - middle)))
                at = i;
        // A heading with no blank after its first character stays on one line.
        if (at > 0)
            heading[at] = u'\n';
    }
    g->SetTextAt(0, 1, heading);
    g->SetTextAt(0, 3,
                 QStringLiteral("\n") +
                     (chkABCButtons->Value() == vb::vbChecked ? ReportLevelCaption : QStringLiteral("%")));
    lblABC->setVisible(chkABCButtons->Value() == vb::vbChecked);
    // Rows are filled only as far as the grid has rows, since LayoutClassGrid sizes them.
    for (int p = 1; p <= SetStudentCount && p < g->Rows(); ++p) {
        const int s = StudentOrder[p];
        // The trailing space keeps the right-aligned number off the column edge.
        g->SetTextAt(p, 0, QString::number(p) + QStringLiteral(" "));
        g->SetTextAt(p, 1, QStringLiteral(" ") + StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s]);
        ShowGridRow(p);
    }
    NameSelectionMode = 1;
    g->show();
}

void frmMarkEntry::ShowGridRow(int p)
{
    vb::MSGrid *g = grdMEClassList;
    if (p < 1 || p > SetStudentCount || p >= g->Rows())
        return;
    const int e = Entry();
    const int s = StudentOrder[p];
    const float raw = RawMarks[e * StudentStride + s];
    if (raw > 0) {
        // Whole raw marks show without decimals, others with one; a raw 0 shows "Voidl" and a
        // negative one ZeroMarkText, where the list form uses ZeroMarkCode.
        g->SetTextAt(p, 2, vb::Format(raw, IsWholeMark(raw) ? QStringLiteral("###") : QStringLiteral("##0.0")));
        g->SetTextAt(p, 3, ListMarkText(MarkPercents[e * StudentStride + s], chkABCButtons->Value() == vb::vbChecked));
    } else if (raw == 0) {
        g->SetTextAt(p, 2, QStringLiteral("Voidl"));
        g->SetTextAt(p, 3, QStringLiteral("Voidl"));
    } else {
        g->SetTextAt(p, 2, ZeroMarkText);
        g->SetTextAt(p, 3, ZeroMarkText);
    }
    g->SetTextAt(p, 4, EntryRemarks[e * StudentStride + s]);
}

// The list in the form in use, after a flood, Clear ALL or a change of how marks are shown.
void frmMarkEntry::RebuildClassList()
{
    if (NameSelectionMode == 1) {
        LayoutClassGrid();
        FillClassGrid();
    } else {
        FillClassList();
    }
}

// --- Moving between students ----------------------------------------------------------------------

namespace {
// Keeps the student within the 19 visible rows: positions up to 18 leave row 1 on top, and
// position 25 puts row 7 on top so that it is the 19th visible row.
int FirstGridRow(int position) { return position > 18 ? position - 18 : 1; }
} // namespace

void frmMarkEntry::NextStudent()
{
    // The shown student is stored before moving; a non-zero ReplyCode from a refused value stops
    // the move.
    ++PendingEdits;
    StoreStudentMark();
    if (ReplyCode != 0)
        return;
    // At the last student the position stays put, with a beep and a notice.
    if (ListPosition < SetStudentCount) {
        lblTopBottom->hide();
        ++ListPosition;
        if (NameSelectionMode == 1 && grdMEClassList->Rows() > 1)
            grdMEClassList->SetTopRow(std::min(FirstGridRow(ListPosition), grdMEClassList->Rows() - 1));
        ShowStudentMarks();
    } else {
        vb::Beep();
        lblTopBottom->SetCaption(QStringLiteral("Finished Class List"));
        lblTopBottom->show();
    }
}

void frmMarkEntry::PreviousStudent()
{
    ++PendingEdits;
    StoreStudentMark();
    if (ReplyCode != 0)
        return;
    // At the first student the position stays put, with a beep and a notice.
    if (ListPosition < 2) {
        vb::Beep();
        lblTopBottom->SetCaption(QStringLiteral("Top of Class List"));
        lblTopBottom->show();
        return;
    }
    lblTopBottom->hide();
    --ListPosition;
    if (NameSelectionMode == 1 && grdMEClassList->Rows() > 1)
        grdMEClassList->SetTopRow(std::min(FirstGridRow(ListPosition), grdMEClassList->Rows() - 1));
    ShowStudentMarks();
}

void frmMarkEntry::optMEList_MouseUp(int index)
{
    if (ReplyCode != 0)
        return;
    // Index 0 shows the list and any other the grid, which needs its layout before its fill.
    if (index == 0) {
        FillClassList();
    } else {
        LayoutClassGrid();
        FillClassGrid();
    }
    ShowStudentMarks();
}

void frmMarkEntry::lstMEClassList_MouseUp()
{
    // A refused box keeps the student in place.
    if (ReplyCode != 0 || lstMEClassList->ListIndex() < 0)
        return;
    lblTopBottom->hide();
    // The list's row, counted from 0, becomes the position counted from 1.
    ListPosition = int16_t(lstMEClassList->ListIndex() + 1);
    ShowStudentMarks();
}

void frmMarkEntry::grdMEClassList_Click()
{
    if (ReplyCode != 0)
        return;
    // The grid is refilled, the row of ListPosition is selected over columns 1 to 3, and
    // ListStudent follows it.
    const int position = ListPosition;
    if (position < 1 || position > SetStudentCount)
        return;
    lblTopBottom->hide();
    FillClassGrid();
    grdMEClassList->SetRow(position);
    grdMEClassList->SetSelStartRow(position);
    grdMEClassList->SetSelEndRow(position);
    grdMEClassList->SetSelStartCol(1);
    grdMEClassList->SetSelEndCol(3);
    ListStudent = StudentOrder[position];
    ShowStudentMarks();
}

void frmMarkEntry::grdMEClassList_GotFocus()
{
    // Focus on the grid stores any pending edits of the shown student.
    if (Live() && PendingEdits > 0)
        StoreStudentMark();
}

} // namespace QZ07_98
