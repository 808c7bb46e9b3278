// The Palm OS window's attendance part: the list of recorded weeks and the import of one week
// into the class's attendance.
#include "exchange/frmHVLPalm.h"

#include "core/attendance_file.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/markset_tables.h"
#include "core/line_break.h"
#include "core/save_errors.h"
#include "platform/forms.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/vberror.h"

#include <algorithm>

namespace QZ07_98 {

namespace {
const QString Imported = QStringLiteral("Imported");
const QString Error = QStringLiteral("Error");
} // namespace

// Reads the companion's week list into the window. Everything is reset first and the import button
// is disabled, so a failed read leaves an empty list with nothing to select. Only the first
// PalmListedWeeks weeks are shown. The rest are kept in m_unlistedWeeks so that RewriteWeekList
// can write them back unchanged.
bool frmHVLPalm::PalmAttendGrid()
{
    WeekCount = 0;
    SelectedWeek = 0;
    m_unlistedWeeks.clear();
    cmdGetAttend->setEnabled(false);
    QList<PalmWeek> weeks;
    if (!ReadPalmWeekList(weeks))
        return false;
    // For example, if the file has 60 weeks and PalmListedWeeks is 52, WeekCount becomes 52 and
    // weeks.mid(52) keeps the last 8.
    WeekCount = int16_t(std::min<qsizetype>(weeks.size(), PalmListedWeeks));
    for (int k = 1; k <= WeekCount; ++k) {
        // WeekKeys and WeekStatuses are 1-based, so week k comes from list position k - 1.
        WeekKeys[k] = weeks[k - 1].key;
        WeekStatuses[k] = weeks[k - 1].status;
    }
    m_unlistedWeeks = weeks.mid(WeekCount);

    vb::MSGrid *g = grdPalmAttend;
    // There is one heading row plus one row per week. The third column has no text.
    g->SetRows(WeekCount + 1);
    g->SetCols(3);
    g->SetFixedRows(1);
    g->SetFixedCols(0);
    // Without a fixed column the first column is the first to show.
    g->SetLeftCol(0);
    const char *const headings[3] = {"Week of ...", "Status", ""};
    const int widths[3] = {1500, 1500, 255};
    for (int c = 0; c < 3; ++c) {
        g->SetTextAt(0, c, QString::fromLatin1(headings[c]));
        g->SetColWidth(c, widths[c]);
        g->SetColAlignment(c, vb::gridAlignCenter);
        g->SetFixedAlignment(c, vb::gridAlignCenter);
    }
    vb::SetWidth(g, 3255 + 255); // and the scroll bar beside the columns
    // The grid is at most 6 rows tall: the heading plus five weeks. Each row counts its height
    // plus one pixel. With 3 weeks it is 4 rows tall; with 20 weeks it stays 6 rows and scrolls.
    vb::SetHeight(g, (vb::TwipsPerPixel + g->RowHeight(0)) * std::min(WeekCount + 1, 6) + vb::TwipsPerPixel);
    for (int k = 1; k <= WeekCount; ++k) {
        g->SetTextAt(k, 0, WeekShown(k));
        g->SetTextAt(k, 1, WeekStatuses[k]);
    }
    // With 6 or more weeks the grid scrolls so that the last five show under the heading. For
    // example, 10 weeks gives top row 6, showing rows 6 to 10. Fewer weeks all fit from row 1.
    g->SetTopRow(WeekCount >= 6 ? WeekCount - 4 : 1);
    return true;
}

// Prefixes "20" to the week key before formatting it. FormatDateForDisplay leaves its result in
// the shared FormattedDate, which is read back here.
QString frmHVLPalm::WeekShown(int week) const
{
    FormattedDate.clear();
    FormatDateForDisplay(QStringLiteral("20") + WeekKeys[week], 0);
    return FormattedDate;
}

// Only rows 1 to WeekCount select a week. A click on the heading leaves SelectedWeek and the
// button as they were.
void frmHVLPalm::grdPalmAttend_MouseDown()
{
    const int row = grdPalmAttend->Row();
    if (row < 1 || row > WeekCount)
        return;
    SelectedWeek = int16_t(row);
    cmdGetAttend->setEnabled(true);
}

// Imports the week that the last grid click selected.
void frmHVLPalm::cmdGetAttend_Click()
{
    const int w = SelectedWeek;
    if (w < 1 || w > WeekCount)
        return;
    // The status is compared in upper case, so the stored Imported and Error both match.
    const QString status = WeekStatuses[w].toUpper();
    const QString shown = grdPalmAttend->TextAt(w, 0);
    if (status == QStringLiteral("ERROR") || status == QStringLiteral("IMPORTED")) {
        const int answer = vb::MsgBox(QStringLiteral("Attendance for the week of ") + shown +
                                          QStringLiteral(" has the status: ") + status + LF + LF +
                                          QStringLiteral("Do you want to import this week again?"),
                                      vb::vbYesNo | vb::vbQuestion, QStringLiteral("IMPORT ATTENDANCE AGAIN?"));
        if (answer != vb::vbYes)
            return;
    }

    // The codes reach the months only once the whole week file was read.
    HandheldWeek week;
    // Reading and placing must both succeed. Either failure marks the week Error, and the list
    // file is not rewritten.
    if (!ReadPalmWeekFile(WeekKeys[w], week) || !PlaceWeekCodes(week)) {
        ReportUnreadableWeek(w, shown);
        return;
    }
    // The confirmation names the first day from the week file, not the listed key.
    FormattedDate.clear();
    FormatDateForDisplay(week.firstDay, 0);
    const QString firstDay = FormattedDate;

    // The week counts as imported only once the attendance is saved.
    AttendanceChanges = 1;
    SaveAttendance();
    // If AttendanceChanges is still above zero after SaveAttendance, this code treats the save as
    // failed: the week shows Error and the list file is left untouched.
    if (AttendanceChanges > 0) {
        WeekStatuses[w] = Error;
        grdPalmAttend->SetTextAt(w, 1, Error);
        return;
    }
    // The status is set before RewriteWeekList so that the rewritten list records Imported.
    WeekStatuses[w] = Imported;
    vb::MsgBox(QStringLiteral("Attendance data for the week of ") + firstDay + QStringLiteral(" has been imported."),
               vb::vbInformation, QStringLiteral("IMPORT ATTENDANCE"));
    grdPalmAttend->SetTextAt(w, 1, Imported);
    try {
        RewriteWeekList();
    } catch (const vb::VbError &e) {
        // The week is in the saved attendance; only the list that records its import is as it
        // was, so the week shows "Error" and asks before it is imported again.
        WeekStatuses[w] = Error;
        grdPalmAttend->SetTextAt(w, 1, Error);
        ShowSaveError(QStringLiteral("Attendance data for the week of ") + firstDay +
                          QStringLiteral(" has been imported, but the Attendance Index could not be saved: ") + LF +
                          LF + vb::ShownPath(PalmWeekListPath()) + LF + LF + QStringLiteral("The error code is: ") +
                          e.description(),
                      PalmWeekListPath(), SaveLeft::FileUnchanged,
                      QStringLiteral("ATTENDANCE INDEX SAVE ERROR: ") + e.description());
    }
}

// Keeps the file's order: the listed weeks with their current statuses, then the unlisted weeks
// exactly as they were read.
void frmHVLPalm::RewriteWeekList()
{
    QList<PalmWeek> weeks;
    for (int k = 1; k <= WeekCount; ++k)
        weeks.append({WeekKeys[k], WeekStatuses[k]});
    weeks += m_unlistedWeeks;
    WritePalmWeekList(weeks);
}

void frmHVLPalm::ReportUnreadableWeek(int week, const QString &shown)
{
    // Slashes in the key become hyphens in the file name shown to the teacher. For example, a key
    // "09/16" is shown as "-att-09-16.dat".
    QString key = WeekKeys[week];
    key.replace(u'/', u'-');
    vb::MsgBox(QStringLiteral("Sorry!") + LF + LF + QStringLiteral("Attendance data for the week of ") + shown +
                   QStringLiteral(" cannot be imported because its file is either missing or damaged.") + LF + LF +
                   QStringLiteral("Please check the file, [") + ClassCode + QStringLiteral("-att-") + key +
                   QStringLiteral(".dat] in the path: ") + CompanionFolderShown(),
               vb::vbCritical, QStringLiteral("UNABLE TO IMPORT ATTENDANCE"));
    // Error is set in memory and in the grid only; the list file is not rewritten here.
    WeekStatuses[week] = Error;
    grdPalmAttend->SetTextAt(week, 1, Error);
}

} // namespace QZ07_98
