// The entry analysis window's Summary panel: every student of the mark set with his rank, raw
// mark, percent, difference from the class average, level and remark, in list order or by rank,
// the count of missing and Zero! marks, and the press on a student's row that opens the
// single-mark update window.
#include "evaluation/entry/frmTTDisplay.h"

#include "core/calc/calc_results.h"
#include "core/level_tables.h"
#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/window_codes.h"
#include "ui/window_table.h"
#include "platform/application.h"
#include "platform/runtime.h"

#include <algorithm>

namespace QZ07_98 {

namespace {

// Nine columns: row number, name, rank, raw mark, percent, difference from the class, level,
// remarks, and an empty last column.
constexpr int SummaryCols = 9;
// Column 0 holds row numbers up to 200 and a blank: 420 twips, so that the grid's cell margins
// and fonts do not cut two- and three-digit numbers off.
const int SummaryWidths[SummaryCols] = {420, 2700, 540, 780, 780, 780, 630, 1500, 225};
// Trailing padding after numbers, so that right-aligned values stand clear of the cell's right
// edge and line up.
const QString FourBlanks = QStringLiteral("    ");

// A student counts for the current mark set only when the index is within 1..MaxStudents and the
// membership flag for this mark set is exactly 1.
bool Member(int student)
{
    return student >= 1 && student <= MaxStudents &&
           StudentMembership[CurrentMarkSet * StudentStride + student] == 1;
}

} // namespace

// Builds panel 0: the Alpha/Ranked choice, the summary grid and the count label below it.
void frmTTDisplay::BuildSummaryPanel()
{
    QWidget *panel = pnlTTD(0);
    lblShowSummary = new vb::Label(panel, QStringLiteral("lblShowSummary"), QStringLiteral("Order:"));
    vb::Move(lblShowSummary, 240, 240, 1200, 255);
    vb::SetFontBold(lblShowSummary, true);
    // Two option buttons stacked 300 twips apart (tops 540 and 840); index 0 is Alpha, index 1 is
    // Ranked.
    for (int i = 0; i <= 1; ++i) {
        auto *o = optAlphaRank.Add(i, new vb::OptionButton(panel, QString()));
        vb::Move(o, 240, 540 + i * 300, 1260, 285);
        // MouseUp of the original sees the new choice: the user's click, after it took effect.
        connect(o, &QAbstractButton::clicked, this, vb::Guarded([this] { optAlphaRank_MouseUp(); }));
    }
    optAlphaRank(0)->SetCaption(QStringLiteral("Alpha"));
    optAlphaRank(1)->SetCaption(QStringLiteral("Ranked "));
    grdTTDisplay = new vb::MSGrid(panel, QStringLiteral("grdTTDisplay"));
    vb::Move(grdTTDisplay, 1620, 240, 8415, 1200);
    connect(grdTTDisplay, &vb::MSGrid::MouseDown, this, &frmTTDisplay::grdTTDisplay_MouseDown);
    lblNMZ = new vb::Label(panel, QStringLiteral("lblNMZ"), QStringLiteral("Voidel/Zero Count"));
    vb::Move(lblNMZ, 1620, 5610, 5000, 255);
}

// Sizes and heads the grid before either fill writes rows; it also sets CellPad, which
// WriteSummaryRow appends to every nonzero mark that is not a Zero!.
void frmTTDisplay::LayoutSummaryGrid()
{
    vb::MSGrid *g = grdTTDisplay;
    CellPad = FourBlanks;
    const int students = std::clamp<int>(SetStudentCount, 0, MaxStudents);
    g->SetCols(SummaryCols);
    // There is always at least one body row, so with no students the grid still has a heading row
    // and one empty row.
    g->SetRows(std::max(students, 1) + 1);
    g->SetFixedRows(1);
    g->SetFixedCols(1);
    g->SetRowHeight(0, 32 * vb::TwipsPerPixel);
    g->SetScrollBars(vb::flexScrollVertical);

    g->SetFixedAlignment(0, vb::gridAlignRight);
    for (int c = 2; c <= 7; ++c)
        g->SetFixedAlignment(c, vb::gridAlignCenter);
    g->SetFixedAlignment(8, vb::gridAlignLeft);
    g->SetColAlignment(2, vb::gridAlignCenter);
    for (int c = 3; c <= 5; ++c)
        g->SetColAlignment(c, vb::gridAlignRight);
    g->SetColAlignment(6, vb::gridAlignCenter);
    g->SetColAlignment(7, vb::gridAlignCenter);
    int width = 0;
    for (int c = 0; c < SummaryCols; ++c) {
        g->SetColWidth(c, SummaryWidths[c]);
        width += SummaryWidths[c];
    }

    g->SetTextAt(0, 2, QStringLiteral("\nRank"));
    g->SetTextAt(0, 4, QStringLiteral("\nMark %"));
    g->SetTextAt(0, 5, QStringLiteral("±Class\nAvg %"));
    g->SetTextAt(0, 6, u'\n' + ReportLevelCaption);
    g->SetTextAt(0, 7, QStringLiteral("\nRemarks"));
    g->SetTextAt(0, 8, QString());
    vb::SetFontSize(g, 8.25);

    // Tall enough for every student and one more row, up to 20 rows; never above 5310.
    const int rows = students < 20 ? students + 1 : 20;
    int height = (vb::TwipsPerPixel + g->RowHeight(1)) * rows + g->RowHeight(0) + 2 * vb::TwipsPerPixel;
    height = std::min(height, 5310);
    // Width is the sum of the column widths (8355 twips) plus one pixel for each of the ten column
    // lines.
    vb::Move(g, 1620, vb::TopOf(g), width + (SummaryCols + 1) * vb::TwipsPerPixel, height);
    // The count label follows the grid's bottom edge, 120 twips below it.
    vb::SetTop(lblNMZ, vb::TopOf(g) + height + 120);
}

void frmTTDisplay::FillSummaryGrid()
{
    if (optAlphaRank(0)->Value())
        TT_FillSummaryAlphabetical();
    else
        TT_FillSummaryRanked();
    grdTTDisplay->show();
    // Both fills move ReportStudent through the list; this brings the window's own student back.
    TT_SelectListStudent();
}

// One student's row; `marked` without `zeroMark` is a mark above 0.
void frmTTDisplay::WriteSummaryRow(int row, int student, bool marked, bool zeroMark)
{
    vb::MSGrid *g = grdTTDisplay;
    const int e = CurrentEntry;
    const int at = e * StudentStride + student;
    g->SetTextAt(row, 1, StudentDisplayNameText);
    QString rank, raw, percent, difference, level;
    // An unmarked student gets only the void text in the mark column; rank, percent, difference
    // and level stay empty, but the remark is still written.
    if (!marked) {
        raw = QStringLiteral("Voidl   ");
    } else {
        const float mark = RawMarks[at];
        const float pct = MarkPercents[at];
        // The rank comes from EntryRanks; value() gives 0 for an index outside the vector instead
        // of failing.
        rank = QString::number(EntryRanks.value(student));
        if (zeroMark) {
            raw = ZeroMarkText + FourBlanks;
            percent = ZeroMarkText + FourBlanks;
        } else {
            // Whole marks are formatted with "###   " and decimal marks with one decimal, then
            // CellPad is appended, so whole and decimal marks line up.
            raw = (mark == float(vb::Int(mark)) ? vb::Format(mark, QStringLiteral("###   "))
                                                : vb::Format(mark, QStringLiteral("##0.0"))) +
                  CellPad;
            percent = vb::Format(pct, EntryNumberFormat) + FourBlanks;
        }
        // ResultDifference and PercentToLevel return their results through DifferenceValue and
        // LevelCodeResult, which are read straight after each call.
        ResultDifference(mark, pct, EntryClassMeanPercents[e]);
        difference = vb::Format(DifferenceValue, EntryNumberFormat) + FourBlanks;
        PercentToLevel(pct);
        level = LevelCodeResult;
    }
    g->SetTextAt(row, 2, rank);
    g->SetTextAt(row, 3, raw);
    g->SetTextAt(row, 4, percent);
    g->SetTextAt(row, 5, difference);
    g->SetTextAt(row, 6, level);
    g->SetTextAt(row, 7, EntryRemarks[at]);
    g->SetTextAt(row, 8, QString());
}

void frmTTDisplay::ShowNoMarkCount(int missing, int zeroMarks)
{
    // The current cell moves to the first student's name only when a body row exists.
    if (grdTTDisplay->Rows() > 1) {
        grdTTDisplay->SetRow(1);
        grdTTDisplay->SetCol(1);
    }
    // With 2 missing and 1 Zero!, this reads "Voidel: 2  -  " followed by ZeroMarkText and ": 1".
    lblNMZ->SetCaption(QStringLiteral("Voidel: ") + QString::number(missing) + QStringLiteral("  -  ") +
                       ZeroMarkText + QStringLiteral(": ") + QString::number(zeroMarks));
}

void frmTTDisplay::TT_FillSummaryAlphabetical()
{
    vb::MSGrid *g = grdTTDisplay;
    g->SetTextAt(0, 1, QStringLiteral("SUMMARY\nALPHABETICAL ORDER"));
    int missing = 0, zeroMarks = 0;
    for (int p = 1; p <= std::min<int>(SetStudentCount, MaxStudents); ++p) {
        TT_StudentListName(int16_t(p));
        const int s = ReportStudent;
        const float raw = RawMarks[CurrentEntry * StudentStride + s];
        g->SetTextAt(p, 0, QString::number(p) + u' ');
        // Row p is list position p; a raw mark of 0 is missing, a negative one is a Zero!, and
        // each case is counted once.
        WriteSummaryRow(p, s, raw != 0, raw < 0);
        if (raw == 0)
            ++missing;
        else if (raw < 0)
            ++zeroMarks;
    }
    ShowNoMarkCount(missing, zeroMarks);
}

void frmTTDisplay::TT_FillSummaryRanked()
{
    vb::MSGrid *g = grdTTDisplay;
    const int e = CurrentEntry;
    const int students = std::clamp<int>(StudentCount, 0, MaxStudents);
    g->SetTextAt(0, 1, QStringLiteral("SUMMARY\nRANKED ORDER"));

    // The students without a mark follow the marked ones, in list order.
    int16_t m = 0;
    // m becomes the number of members that have a mark, so the unmarked members can be numbered
    // after them.
    for (int s = 1; s <= students; ++s)
        if (Member(s) && RawMarks[e * StudentStride + s] != 0)
            ++m;
    // Walks the list order and gives each unmarked member the next rank: with 3 marked and 2
    // unmarked, the unmarked members take rows 4 and 5 in list order.
    for (int p = 1; p <= students; ++p) {
        StudentDisplayName(int16_t(p));
        const int s = ListStudent;
        if (s < 1 || !Member(s) || RawMarks[e * StudentStride + s] != 0)
            continue;
        ++m;
        if (s < EntryRanks.size())
            EntryRanks[s] = m;
    }

    int missing = 0, zeroMarks = 0;
    for (int p = 1; p <= std::min<int>(SetStudentCount, MaxStudents); ++p) {
        TT_StudentListName(int16_t(p));
        const int s = ReportStudent;
        // The rank is the grid row; a student without a rank (0) gets no row.
        const int row = EntryRanks.value(s);
        if (row <= 0)
            continue;
        const int at = e * StudentStride + s;
        // Here a student counts as marked when the percent is nonzero; a marked student whose raw
        // mark is not above 0 is shown as a Zero!.
        const bool marked = MarkPercents[at] != 0;
        const bool zeroMark = marked && !(RawMarks[at] > 0);
        // In ranked order the number column is blanked, since the rank column already gives the
        // position.
        g->SetTextAt(row, 0, QStringLiteral(" "));
        WriteSummaryRow(row, s, marked, zeroMark);
        if (!marked)
            ++missing;
        else if (zeroMark)
            ++zeroMarks;
    }
    ShowNoMarkCount(missing, zeroMarks);
}

// Changing the order rebuilds the grid in the newly chosen order.
void frmTTDisplay::optAlphaRank_MouseUp() { FillSummaryGrid(); }

void frmTTDisplay::grdTTDisplay_MouseDown()
{
    const int r = grdTTDisplay->Row();
    // A press on the headings names no student.
    if (r < 1)
        return;
    // In Alpha order the row is the list position; in Ranked order the row is matched against
    // EntryRanks.
    if (optAlphaRank(0)->Value()) {
        TT_StudentListName(int16_t(r));
    } else {
        // A linear search for the student whose rank equals the row; if none matches,
        // ReportStudent keeps its previous value.
        for (int i = 1; i <= std::min<int>(StudentCount, MaxStudents); ++i)
            if (EntryRanks.value(i) == r) {
                ReportStudent = int16_t(i);
                break;
            }
    }
    // The update window opens for whichever student ReportStudent names after the lookup.
    TT_LocateReportStudent();
    ShowWindowNamed(QStringLiteral("frmMarkUpdate"));
}

} // namespace QZ07_98
