// View 0 of the class evaluation window: every student of the mark set on one row with the
// overall result, rank, comparison with the class, Voidel and Zero! counts, the attendance of the
// year so far and the age, in Percent, GRADE or Mode format, alphabetical or ranked.
#include "evaluation/class/frmEVC.h"
#include "evaluation/frmEVC_parts.h"

#include "core/attendance_stats.h"
#include "core/calc/calc_results.h"
#include "core/level_tables.h"
#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "core/line_break.h"
#include "ui/window_table.h"
#include "platform/runtime.h"

#include <algorithm>

namespace QZ07_98 {

using namespace evc;

namespace {

// Each grid heading is two lines joined by LF; the heading row is set 32 pixels tall in
// EVC_LayoutSummaryGrid so both lines show.
QString Heading(const QString &first, const QString &second) { return first + LF + second; }

// A student has a result only when the index is 1..MaxStudents and the class mean of the category
// is above zero, so index 0 (no student) is false without reading the tables; rows that fail are
// shown as "Voidel" with "ALL" missing.
bool HasResult(int16_t s) { return s >= 1 && s <= MaxStudents && CategoryClassMeans[s] > 0; }

// The " of n" line under the Voidel and Zero! headings.
QString OfSelected() { return QStringLiteral("of ") + QString::number(SelectedEntryCount); }

// The heading of the name column and the Voidel and Zero! headings with the number of entries.
void SetFillHeadings(vb::MSGrid *g, const QString &order, int voidelCol)
{
    // Percent and GRADE pass column 6 for Voidel, and Mode passes 3, matching the column lists in
    // EVC_LayoutSummaryGrid; the Zero! heading always goes in the column after it.
    g->SetTextAt(0, 1, Heading(QStringLiteral(" SUMMARY"), order));
    g->SetTextAt(0, voidelCol, Heading(QStringLiteral("Voidl"), OfSelected()));
    g->SetTextAt(0, voidelCol + 1, Heading(vb::Trim(ZeroMarkText), OfSelected()));
}

// The class's average age: "(14y  7.5m)".
QString AverageAgeText()
{
    // The months always show one decimal with at least one whole digit, so 7 months prints as
    // "7.0m".
    return QStringLiteral("(") + QString::number(AverageAgeYears) + QStringLiteral("y  ") +
           vb::Format(AverageAgeMonths, QStringLiteral("#0.0")) + QStringLiteral("m)");
}

} // namespace

void frmEVC::BuildSummaryView()
{
    QWidget *p = pnlEVC(0);
    // The grid sits on panel 0 and stays hidden until EVC_ShowClassSummary has laid it out and
    // filled it.
    grdEVCSummary = new vb::MSGrid(p, QStringLiteral("grdEVCSummary"));
    // Positions are in twips; 5310 is also the height cap that PlaceStudentGrid uses.
    vb::Move(grdEVCSummary, 240, 240, 11175, 5310);
    // The last column is a margin: it may lose a few pixels to the border without a scroll bar.
    grdEVCSummary->SetScrollBars(vb::flexScrollVertical);
    grdEVCSummary->hide();
    // MouseDown stores the clicked row in EvcSummaryRow, and DblClick and MouseUp both read that
    // stored row.
    connect(grdEVCSummary, &vb::MSGrid::MouseDown, this, &frmEVC::grdEVCSummary_MouseDown);
    connect(grdEVCSummary, &vb::MSGrid::DblClick, this, &frmEVC::grdEVCSummary_DblClick);
    connect(grdEVCSummary, &vb::MSGrid::MouseUp, this, &frmEVC::grdEVCSummary_MouseUp);

    lblSummFormat = NewLabel(p, "lblSummFormat", QStringLiteral("Format:"), 240, 5595, 660, 255);
    picSummFormat = NewOptionHolder(p, "picSummFormat", 900, 5565, 3240, 285);
    AddOptions(optSummCAFormat, picSummFormat,
               {QStringLiteral("Percent"), QStringLiteral("GRADE"), QStringLiteral("Mode")}, 1080, 285);
    lblSummOrder = NewLabel(p, "lblSummOrder", QStringLiteral("Order:"), 4440, 5595, 600, 255);
    picOrder = NewOptionHolder(p, "picOrder", 5040, 5565, 2160, 285);
    AddOptions(optAlphaRank, picOrder, {QStringLiteral("Alpha"), QStringLiteral("Ranked")}, 1080, 285);
    // The index is captured by value, so each option button reports its own index to the handler.
    for (int i = 0; i <= 2; ++i)
        AfterMouseUp(optSummCAFormat(i), this, [this, i] { optSummCAFormat_MouseUp(i); });
    for (int i = 0; i <= 1; ++i)
        AfterMouseUp(optAlphaRank(i), this, [this, i] { optAlphaRank_MouseUp(i); });
    lblOVRSumm = NewLabel(p, "lblOVRSumm", QStringLiteral("Click here to adjust calculated results."), 7500, 5595,
                          3900, 255);
    vb::SetForeColor(lblOVRSumm, vb::RGB(0, 0, 160));
}

// ------------------------------------------------------------------ layout and filling

void frmEVC::PlaceStudentGrid(vb::MSGrid *grid, int gridWidth, int students)
{
    // The height counts 1 to 20 rows: with no students it keeps one row, and past 20 the cap below
    // applies. Each row adds one pixel for its grid line, and two more pixels go to the border;
    // for example, 3 students with 240-twip rows and 15 twips per pixel give 3*255 + heading + 30.
    const int n = std::clamp(students, 1, 20);
    int height = n * (grid->RowHeight(1) + vb::TwipsPerPixel) + grid->RowHeight(0) + 2 * vb::TwipsPerPixel;
    // Above 5310 twips the grid stops growing and the vertical scroll bar takes over.
    if (height > 5310)
        height = 5310;
    // The grid is centred across panel 0 at the width summed from its columns.
    vb::Move(grid, (vb::WidthOf(pnlEVC(0)) - gridWidth) / 2, 240, gridWidth, height);
}

void frmEVC::EVC_LayoutSummaryGrid()
{
    vb::MSGrid *g = grdEVCSummary;
    // Mode (format 2) uses 9 columns and Percent and GRADE use 12; the fill methods write to fixed
    // column numbers that depend on this choice.
    const bool mode = EvcResultFormat == 2;
    const bool attendance = AttendanceLoaded == 1;
    const int cols = mode ? 9 : 12;
    // At least two rows are kept, so the single fixed row is still valid and there is one empty
    // body row when the set has no students.
    g->SetRows(SetStudentCount > 0 ? SetStudentCount + 1 : 2);
    g->SetCols(cols);
    g->SetFixedRows(1);
    g->SetFixedCols(1);
    g->ClearCells();
    // The heading row is 32 pixels tall so the two-line headings fit.
    g->SetRowHeight(0, 32 * vb::TwipsPerPixel);

    // Widths, alignments (heading and cells) and the two heading lines of every column.
    struct Column {
        int width;
        // A value of -1 leaves the grid's alignment as it is, because the loop below applies only
        // values of zero or more.
        int headAlign; // -1 standard
        int cellAlign;
        QString first, second;
    };
    const QString absentTerm = AbsentDescriptions[0];
    const QString lateTerm = LateDescriptions[0];
    QString absentHead = absentTerm, lateHead = lateTerm;
    // AttendanceDisplay 0 heads the columns with the bare terms, 1 prefixes "% " to both, and 2
    // turns the absence column into "% " plus the present term.
    if (AttendanceDisplay == 1) {
        absentHead = QStringLiteral("% ") + absentTerm;
        lateHead = QStringLiteral("% ") + lateTerm;
    } else if (AttendanceDisplay == 2) {
        absentHead = QStringLiteral("% ") + PresentTerm;
        lateHead = QStringLiteral("% ") + lateTerm;
    }
    const QString zero = vb::Trim(ZeroMarkText);
    QList<Column> columns;
    if (!mode) {
        QString c4a, c4b, c5a, c5b;
        // CalcMethod 2 and any other value leave the class and difference headings empty, so the
        // loop writes no heading for those columns.
        switch (CalcMethod) {
        case 0:
            c4a = QStringLiteral("Adj. Class"), c4b = QStringLiteral("Avg. %");
            c5a = QStringLiteral("± Adjusted"), c5b = QStringLiteral("Class Avg.");
            break;
        case 1:
            c4a = QStringLiteral("Class"), c4b = QStringLiteral("Median %");
            c5a = QStringLiteral("± Class"), c5b = QStringLiteral("Median");
            break;
        case 3:
        case 4:
            c4a = QStringLiteral("Class"), c4b = QStringLiteral("Avg. %");
            c5a = QStringLiteral("± Class"), c5b = QStringLiteral("Average");
            break;
        default:
            break;
        }
        // Columns: 0 position, 1 name, 2 rank, 3 result, 4 class value, 5 difference, 6 Voidel, 7
        // Zero!, 8 absences, 9 lates, 10 age, 11 margin; FillResultCells and FillSummaryRow write
        // to these numbers.
        columns = {{PositionColumnWidth(), 1, 1, QString(), QString()},
                   {2400, 0, -1, QStringLiteral(" SUMMARY"), QString()},
                   {600, 2, 2, QStringLiteral(" "), QStringLiteral("Rank")},
                   {840, 2, 2, QString(), EvcResultFormat == 1 ? ReportLevelCaption : QStringLiteral("Mark %")},
                   {960, 2, 2, c4a, c4b},
                   {960, 2, 2, c5a, c5b},
                   {840, 2, 2, QStringLiteral("Voidl"), QString()},
                   {840, 2, 2, zero, QString()},
                   {900, 2, 2, QStringLiteral("YTD"), absentHead},
                   {900, 2, 2, QStringLiteral("YTD"), lateHead},
                   {1200, 2, 2, QStringLiteral("Age  (Avg.)"), AverageAgeText()},
                   {300, -1, -1, QString(), QString()}};
        if (!attendance) {
            // Without attendance the age moves into column 8, where FillSummaryRow then writes it,
            // and column 9 becomes the margin. Columns 10 and 11 shrink to 1 twip, so the count
            // stays at 12 but they take no room.
            columns[8] = {1200, 2, 2, QStringLiteral("Age  (Avg.)"), AverageAgeText()};
            columns[9] = {300, 2, 2, QString(), QString()};
            columns[10] = {1, 2, 2, QString(), QString()};
            columns[11] = {1, -1, -1, QString(), QString()};
        }
    } else {
        // The ratios of the percent displays ("28½/30 = 95%") need wider columns than counts.
        const int attendanceWidth = AttendanceDisplay == 0 ? 900 : 1320;
        // Mode columns: 0 position, 1 name, 2 mode, 3 Voidel, 4 Zero!, 5 absences, 6 lates, 7 age,
        // 8 margin, as EVCSummary_Mode fills them.
        columns = {{PositionColumnWidth(), 1, 1, QString(), QString()},
                   {2400, 0, -1, QStringLiteral(" SUMMARY"), QString()},
                   {900, 2, 2, QString(), ShowModeAsPercent == 1 ? QStringLiteral("Mode %") : QStringLiteral("Mode")},
                   {900, 2, 2, QStringLiteral("Voidl"), QString()},
                   {900, 2, 2, zero, QString()},
                   {attendanceWidth, 2, 2, QStringLiteral("YTD"), absentHead},
                   {attendanceWidth, 2, 2, QStringLiteral("YTD"), lateHead},
                   {1200, 2, 2, QStringLiteral("Age  (Avg.)"), AverageAgeText()},
                   {300, 2, 2, QString(), QString()}};
        if (!attendance) {
            // As in the Percent layout, the age moves to column 5 and the spare columns shrink to
            // 1 twip.
            columns[5] = {1200, 2, 2, QStringLiteral("Age  (Avg.)"), AverageAgeText()};
            columns[6] = {300, 2, 2, QString(), QString()};
            columns[7] = {1, 2, 2, QString(), QString()};
            columns[8] = {1, 2, 2, QString(), QString()};
        }
    }
    int width = 0;
    for (int c = 0; c < cols; ++c) {
        const Column &col = columns[c];
        g->SetColWidth(c, col.width);
        width += col.width;
        if (col.headAlign >= 0)
            g->SetFixedAlignment(c, col.headAlign);
        if (col.cellAlign >= 0)
            g->SetColAlignment(c, col.cellAlign);
        // Column 0 and columns with two empty heading lines get no text; ClearCells above has
        // already emptied them.
        if (c > 0 && !(col.first.isEmpty() && col.second.isEmpty()))
            g->SetTextAt(0, c, Heading(col.first, col.second));
    }
    // The summed width both sizes the grid and centres it.
    PlaceStudentGrid(g, width, SetStudentCount);
}

void frmEVC::EVC_ShowClassSummary()
{
    // The layout must come first, because it sets the row and column counts and clears the cells
    // that the fill methods then write.
    EVC_LayoutSummaryGrid();
    vb::DoEvents();
    // Mode has a single order, so the Alpha/Ranked option matters only in Percent and GRADE.
    if (EvcResultFormat == 2)
        EVCSummary_Mode();
    else if (optAlphaRank(1)->Value())
        EVC_FillSummaryRanked();
    else
        EVC_FillSummaryAlpha();
    grdEVCSummary->SetRow(1);
    grdEVCSummary->SetCol(1);
    grdEVCSummary->show();
}

namespace {

// The cells of one student row in Percent and GRADE format, from the rank on.
void FillResultCells(vb::MSGrid *g, int row, int16_t s, int format, const QString &numberFormat)
{
    // With no result, columns 2 to 8 are cleared first and then only the result and Voidel cells
    // get text. Column 8 is then rewritten by the attendance or age writer that FillSummaryRow
    // calls next.
    if (!HasResult(s)) {
        for (int c = 2; c <= 8; ++c)
            g->SetTextAt(row, c, QString());
        g->SetTextAt(row, 3, QStringLiteral("Voidel "));
        g->SetTextAt(row, 6, QStringLiteral("ALL"));
        return;
    }
    const float r = StudentResults[s];
    const float classValue = StudentClassMeans[s];
    g->SetTextAt(row, 2, QString::number(StudentRanks[s]));
    // A result below 0.01 shows the zero mark text in both Percent and GRADE, instead of a number
    // or a level.
    if (r < 0.01f) {
        g->SetTextAt(row, 3, ZeroMarkText);
    } else if (format == 1) {
        // PercentToLevel leaves its code in LevelCodeResult, which is read right after the call.
        PercentToLevel(r);
        g->SetTextAt(row, 3, LevelCodeResult);
    } else {
        g->SetTextAt(row, 3, vb::Format(r, numberFormat));
    }
    g->SetTextAt(row, 4, vb::Format(classValue, numberFormat));
    // ResultDifference leaves the student-minus-class difference in DifferenceValue, which the
    // next line formats.
    ResultDifference(r, r, classValue);
    g->SetTextAt(row, 5, vb::Format(DifferenceValue, numberFormat));
    // Zero counts stay blank, so only students with missing or zero entries stand out.
    g->SetTextAt(row, 6, VoidelCounts[s] != 0 ? QString::number(VoidelCounts[s]) : QString());
    g->SetTextAt(row, 7, ZeroCounts[s] != 0 ? QString::number(ZeroCounts[s]) : QString());
}

} // namespace

void frmEVC::SetAttendanceCells(vb::MSGrid *g, int row, int absentCol, int16_t s, bool modeLayout)
{
    // Without loaded attendance nothing is written; the cells keep what the layout and the earlier
    // writers left.
    if (AttendanceLoaded != 1)
        return;
    // The tallies are absences, lates and days, in that order; the days are the divisor for every
    // percent.
    const float a = AttendanceTally(0, 0, s);
    const float l = AttendanceTally(1, 0, s);
    const float d = AttendanceTally(2, 0, s);
    QString absentCell, lateCell;
    // Display 0 shows counts in halves, and a count of "0" is left blank.
    if (AttendanceDisplay == 0) {
        absentCell = FormatHalves(a);
        if (absentCell == QStringLiteral("0"))
            absentCell.clear();
        lateCell = FormatHalves(l);
        if (lateCell == QStringLiteral("0"))
            lateCell.clear();
    } else {
        // Display 2 shows presence: with 30 days and 1.5 absences, 28.5 is passed against 30.
        // AttendanceRatioText leaves the ratio in InputLine and the percent in WorkText.
        const float absentCount = AttendanceDisplay == 2 ? d - a : a;
        AttendanceRatioText(absentCount, d);
        // The Mode layout shows the ratio and the percent, the wider Mode columns make room for
        // both, and the others show only the percent.
        if (modeLayout) {
            absentCell = InputLine + QStringLiteral(" = ") + WorkText + QStringLiteral("%");
        } else if (AttendanceDisplay == 1 && WorkText == QStringLiteral("0")) {
            absentCell.clear();
        } else {
            absentCell = WorkText + QStringLiteral("%");
        }
        // With no days counted there is no percent to show, so the absence cell is blanked.
        if (!(d != 0))
            absentCell.clear();
        AttendanceRatioText(l, d);
        lateCell = modeLayout ? InputLine + QStringLiteral(" = ") + WorkText + QStringLiteral("%")
                              : WorkText + QStringLiteral("%");
        // The late cell is blanked by the count of lates being zero, not by the text of its
        // percent.
        if (l == 0)
            lateCell.clear();
    }
    g->SetTextAt(row, absentCol, absentCell);
    g->SetTextAt(row, absentCol + 1, lateCell);
}

void frmEVC::SetAgeCell(vb::MSGrid *g, int row, int col, int16_t s)
{
    // An age of zero years is treated as unknown and shows "n/a".
    g->SetTextAt(row, col, StudentAgeYears[s] != 0
                               ? QString::number(StudentAgeYears[s]) + QStringLiteral("y  ") +
                                     vb::Format(StudentAgeMonths[s], QStringLiteral("#0.0")) + QStringLiteral("m")
                               : QStringLiteral("n/a"));
}

void frmEVC::EVC_FillSummaryAlpha()
{
    // In Alpha order, row p is list position p and the first cell numbers it.
    SetFillHeadings(grdEVCSummary, QStringLiteral(" ALPHA ORDER"), 6);
    for (int p = 1; p <= SetStudentCount; ++p) {
        // EVC_StudentScreenName sets EvcCurrentStudent and StudentDisplayNameText, which
        // FillSummaryRow reads, so it must run before each row is filled.
        EVC_StudentScreenName(int16_t(p));
        FillSummaryRow(p, QString::number(p) + QStringLiteral(" "));
    }
}

void frmEVC::FillSummaryRow(int row, const QString &firstCell)
{
    vb::MSGrid *g = grdEVCSummary;
    // The student comes from EvcCurrentStudent, not from the row, so callers must set it first.
    const int16_t s = EvcCurrentStudent;
    g->SetTextAt(row, 0, firstCell);
    g->SetTextAt(row, 1, StudentDisplayNameText);
    // The result cells come before the attendance and age cells because FillResultCells blanks
    // column 8 for students without a result, and column 8 is where those later writers put their
    // text.
    FillResultCells(g, row, s, EvcResultFormat, EvcNumberFormat);
    SetAttendanceCells(g, row, 8, s, false);
    // The age goes to column 10 with attendance and to column 8 without it, matching the layout.
    SetAgeCell(g, row, AttendanceLoaded == 1 ? 10 : 8, s);
}

void frmEVC::EVC_FillSummaryRanked()
{
    SetFillHeadings(grdEVCSummary, QStringLiteral(" RANKED ORDER"), 6);

    // The students without a result rank behind the others, in list order.
    const int16_t *member = StudentMembership + CurrentMarkSet * StudentStride;
    // k counts the set's members that have a result, so the students without a result are numbered
    // from k + 1 upward in list order. For example, with 4 results a Voidel student gets rank 5.
    int k = 0;
    for (int s = 1; s <= StudentCount && s <= MaxStudents; ++s)
        if (member[s] == 1 && HasResult(int16_t(s)))
            ++k;
    for (int p = 1; p <= StudentCount && p <= MaxStudents; ++p) {
        StudentDisplayName(int16_t(p));
        // StudentDisplayName sets ListStudent for position p; positions past the set's size give 0
        // and are skipped.
        const int16_t s = p <= SetStudentCount ? ListStudent : int16_t(0);
        if (s == 0)
            continue;
        if (member[s] == 1 && !HasResult(s))
            StudentRanks[s] = int16_t(++k);
    }

    // A rank outside the rows (a stale rank after hand adjustment) writes no row: never
    // over the headings.
    for (int p = 1; p <= SetStudentCount; ++p) {
        EVC_StudentScreenName(int16_t(p));
        // The rank is used as the row, so rank 1 fills row 1; the first cell is left blank because
        // list positions are not in order here.
        const int row = StudentRanks[EvcCurrentStudent];
        if (row >= 1 && row < grdEVCSummary->Rows())
            FillSummaryRow(row, QStringLiteral(" "));
    }
}

void frmEVC::EVCSummary_Mode()
{
    vb::MSGrid *g = grdEVCSummary;
    const bool attendance = AttendanceLoaded == 1;
    // In Mode the Voidel and Zero! headings sit at columns 3 and 4; column 8 is the margin, and
    // its heading is cleared.
    SetFillHeadings(g, QStringLiteral(" MODE"), 3);
    g->SetTextAt(0, 8, QString());
    for (int p = 1; p <= SetStudentCount; ++p) {
        EVC_StudentScreenName(int16_t(p));
        const int16_t s = EvcCurrentStudent;
        g->SetTextAt(p, 0, QString::number(p) + QStringLiteral(" "));
        g->SetTextAt(p, 1, StudentDisplayNameText);
        if (HasResult(s)) {
            QString mode;
            // A result below 0.01 shows the zero mark text, as in the other formats.
            if (StudentResults[s] < 0.01f) {
                mode = ZeroMarkText;
            } else if (chkModePercent->Value() == 1) {
                // ModeLevelValue leaves ModePercent, which is then formatted as the cell.
                ModeLevelValue(StudentModeLevels[s], 1);
                mode = FormatResult(ModePercent);
            } else {
                // The level is clamped to 0..LevelRowTop, so a level outside the table still picks
                // an existing code.
                mode = ModeLevelCodes[std::clamp<int>(StudentModeLevels[s], 0, LevelRowTop)];
            }
            g->SetTextAt(p, 2, mode);
            g->SetTextAt(p, 3, VoidelCounts[s] != 0 ? QString::number(VoidelCounts[s]) : QString());
            g->SetTextAt(p, 4, ZeroCounts[s] != 0 ? QString::number(ZeroCounts[s]) : QString());
        } else {
            g->SetTextAt(p, 2, QStringLiteral("Voidel "));
            g->SetTextAt(p, 3, QStringLiteral("ALL"));
            g->SetTextAt(p, 4, QString());
        }
        // true selects the ratio-and-percent text that the wider Mode columns make room for.
        SetAttendanceCells(g, p, 5, s, true);
        // The age column is 7 with attendance and 5 without, matching the Mode layout.
        SetAgeCell(g, p, attendance ? 7 : 5, s);
        g->SetTextAt(p, 8, QString());
    }
}

// ------------------------------------------------------------------ format, order and the grid

void frmEVC::optAlphaRank_MouseUp(int)
{
    // The option's index is not needed: EVC_ShowClassSummary reads the option values itself and
    // rebuilds the whole view.
    EVC_HideListPopups();
    EVC_ShowClassSummary();
}

void frmEVC::optSummCAFormat_MouseUp(int index)
{
    // Index 0 is Percent, 1 GRADE and 2 Mode. The format is stored before evcUpdateFormat and the
    // rebuild, and both of them read it.
    EvcResultFormat = int16_t(index);
    evcUpdateFormat(0);
    EVC_ShowClassSummary();
}

// Row 0 is the heading; DblClick and MouseUp ignore it by testing for a row below 1.
void frmEVC::grdEVCSummary_MouseDown() { EvcSummaryRow = int16_t(grdEVCSummary->Row()); }

namespace {

// The student on a row of the Ranked order: the first whose rank is the row; 0 when none.
int16_t StudentRankedAt(int row)
{
    // The scan covers every student up to StudentCount and returns the lowest index whose rank
    // equals the row.
    for (int s = 1; s <= StudentCount && s <= MaxStudents; ++s)
        if (StudentRanks[s] == row)
            return int16_t(s);
    return 0;
}

} // namespace

void frmEVC::grdEVCSummary_DblClick()
{
    EVC_HideListPopups();
    pnlEVCOVR->hide();
    if (EvcSummaryRow < 1)
        return; // a heading
    // In Alpha order the row is the list position. In Ranked order the student is looked up by
    // rank, and if none has that rank, EvcCurrentStudent keeps its earlier value.
    if (optAlphaRank(0)->Value()) {
        EVC_StudentScreenName(EvcSummaryRow);
    } else if (const int16_t s = StudentRankedAt(EvcSummaryRow)) {
        EvcCurrentStudent = s;
    }
    EVC_LocateCurrentStudent();
    // The individual window opens on its first entry for the student just located.
    CurrentEntry = 1;
    ShowWindowNamed(QStringLiteral("frmEVI"));
}

void frmEVC::grdEVCSummary_MouseUp()
{
    if (EvcSummaryRow < 1)
        return; // a heading
    // The student of the row.
    if (optAlphaRank(0)->Value() || EvcResultFormat == 2) {
        EVC_StudentScreenName(EvcSummaryRow);
        EvcPopupStudentName = WorkText;
    } else {
        if (const int16_t s = StudentRankedAt(EvcSummaryRow))
            EvcCurrentStudent = s;
        const int16_t s = EvcCurrentStudent;
        QString name;
        // The ranked path builds the names itself and puts the display name in the attendance
        // panel's caption.
        StudentNames(ListByMode, s, 15, name, EvcPopupStudentName);
        StudentDisplayNameText = name;
        p3dATTDetails->SetCaption(QStringLiteral(" ") + name);
    }
    EVC_LocateCurrentStudent();
    const int16_t s = EvcCurrentStudent;
    // Which count the column holds: 0 Voidel, 1 Zero!, 2 absences, 3 lates.
    const int v = grdEVCSummary->Col() - (EvcResultFormat == 2 ? 3 : 6);
    if (v == 0 || v == 1) {
        p3dATTDetails->hide();
        SelectOption(p3dNMZ->optNMZShow, v);
        // The Voidel or Zero! list opens only when that count is nonzero; otherwise the panel is
        // hidden.
        if ((v == 0 ? VoidelCounts[s] : ZeroCounts[s]) != 0) {
            int16_t kind = int16_t(v);
            EVC_FillVoidelZeroList(kind);
        } else
            p3dNMZ->hide();
    } else {
        p3dNMZ->hide();
    }
    if ((v == 2 || v == 3) && AttendanceLoaded == 1) {
        // The absences or lates option is selected only when the student has some of that kind;
        // either way the statistics are recalculated up to today before the details refresh.
        if (v == 2 && AttendanceCounts[s] > 0)
            SelectOption(p3dATTDetails->optATTDetails, 0);
        if (v == 3 && AttendanceCounts[AttendanceKindStride + s] > 0)
            SelectOption(p3dATTDetails->optATTDetails, 1);
        CalcAttendanceStats(s, Today8(), SchoolYearStartMonth, MonthBeforeStart());
        EVC_RefreshAttendanceDetails();
    } else {
        p3dATTDetails->hide();
    }
}

} // namespace QZ07_98
