// The class list editor's birth-date panel: the active students in the order of their birthdays
// through the school year, with birth date and age, and a row for today before the next
// birthday to come. Read-only; rebuilt each time the panel is entered.
#include "classes/frmCLEdit.h"

#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/user_config.h"
#include "platform/runtime.h"

namespace QZ07_98 {

namespace {

// Converts pixel counts to twips for the row and border heights below.
constexpr int Pixel = vb::TwipsPerPixel;

} // namespace

void frmCLEdit::BuildBirthdayPanel()
{
    grdBDay = new vb::MSGrid(pnlClass(5), QStringLiteral("grdBDay"));
    vb::Move(grdBDay, 1320, 600, 6495, 6990);
    grdBDay->SetScrollBars(vb::flexScrollVertical);
}

// Picks the top row that keeps the today row in view; 0 means leave the grid at row 1. For
// example, with 40 students and the marker at row 30, neither early case applies, 15 <= 14 fails,
// and the result is 40 - 25 = 15.
int frmCLEdit::BirthdayTopRow(int students, int marker)
{
    // A marker within the first 15 rows, or with 20 or more students after it, is already visible
    // from the top.
    if (marker <= 15 || students - marker >= 20)
        return 0;
    if (students < 26)
        return 1;
    if (marker - 15 <= students - 26 || students == 26)
        return marker - 15;
    return students - 25;
}

void frmCLEdit::CLBDay_Setup()
{
    // The class orders are built first because the grid is filled in BirthDateListOrder.
    BuildClassListOrders(0);
    FillBirthdayGrid();
}

void frmCLEdit::FillBirthdayGrid()
{
    // n is at least 1, so an empty class still gets a grid. The rows are the header, n names and
    // the today row.
    const int n = SetStudentCount > 0 ? SetStudentCount : 1;
    grdBDay->ClearCells();
    grdBDay->SetCols(3);
    grdBDay->SetRows(n + 2);
    grdBDay->SetFixedRows(1);
    grdBDay->SetFixedCols(0);
    grdBDay->SetLeftCol(0);
    const int widths[3] = {3300, 1470, 1470};
    for (int c = 0; c < 3; ++c) {
        grdBDay->SetColWidth(c, widths[c]);
        const int align = c == 0 ? vb::gridAlignLeft : vb::gridAlignCenter;
        grdBDay->SetColAlignment(c, align);
        grdBDay->SetFixedAlignment(c, align);
    }
    grdBDay->SetRowHeight(0, 16 * Pixel);
    // At most 28 rows are shown. Each row adds a pixel of grid line, plus the header and a
    // two-pixel border, capped at the built height. With 10 students that is 11 rows.
    const int visible = n < 28 ? n + 1 : 28;
    const int height = visible * (Pixel + grdBDay->RowHeight(1)) + grdBDay->RowHeight(0) + 2 * Pixel;
    vb::SetHeight(grdBDay, std::min(height, 6990));
    vb::SetWidth(grdBDay, 6495);
    grdBDay->SetTextAt(0, 1, QStringLiteral("Birth Date"));
    grdBDay->SetTextAt(0, 2, QStringLiteral("Age (Today)"));
    grdBDay->SetTopRow(1);

    const QDate today = vb::Today();
    const QString todayKey = BirthdayKey(today.toString(QStringLiteral("MMdd")));
    int r = 0, marker = 0;
    for (int p = 1; p <= SetStudentCount; ++p) {
        const int s = BirthDateListOrder[p];
        if (s < 1 || s > MaxStudents)
            continue;
        ++r;
        const QString &born = StudentBirthDates[s];
        const bool known = !born.isEmpty();
        const QString key = BirthdayKey(born.mid(4, 4));
        // The today row goes in once, before the first student whose key is not earlier than
        // today's or who has no date. If every birthday falls earlier, no row and no highlight
        // appear.
        if (marker == 0 && (todayKey <= key || !known)) {
            FormatToday(DateFormat);
            grdBDay->SetTextAt(r, 0, QStringLiteral("  ---- Today is ") + FormattedDate + QStringLiteral(" ----"));
            grdBDay->SetTextAt(r, 1, QStringLiteral("-------"));
            grdBDay->SetTextAt(r, 2, QStringLiteral("-------"));
            marker = r;
            if (const int top = BirthdayTopRow(SetStudentCount, marker))
                grdBDay->SetTopRow(top);
            ++r;
        }
        grdBDay->SetTextAt(r, 0, u' ' + StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s]);
        QString date = QStringLiteral("n/a");
        if (known) {
            // FormattedDate is shared with the today row, so it is cleared before each student's
            // date is formatted.
            FormattedDate.clear();
            FormatDateForDisplay(born, 0);
            date = FormattedDate;
        }
        grdBDay->SetTextAt(r, 1, date);
        grdBDay->SetTextAt(r, 2, AgeText(StudentAgeYears[s], StudentAgeMonths[s]));
    }
    // The today row is the selection; without one nothing is highlighted.
    grdBDay->SetHighLight(marker > 0);
    if (marker > 0) {
        grdBDay->SetRow(marker);
        grdBDay->SetCol(0);
        // The selection covers all three columns of the today row.
        grdBDay->SetSelStartRow(marker);
        grdBDay->SetSelEndRow(marker);
        grdBDay->SetSelStartCol(0);
        grdBDay->SetSelEndCol(2);
    }
}

} // namespace QZ07_98
