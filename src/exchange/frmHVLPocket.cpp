// The Pocket PC exchange window: the companion's transfer folder, the entries list read from
// "evlist.hvl", the selected entry's out-of and file, the week list and the import of a week,
// and the summary written on leaving.
#include "exchange/frmHVLPocket.h"

#include "exchange/handheld_summary.h"

#include "core/attendance_file.h"
#include "core/companions.h"
#include "core/dates.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/line_break.h"
#include "ui/control_helpers.h"
#include "platform/application.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <algorithm>

namespace QZ07_98 {

namespace {
} // namespace

// The Pocket PC window reuses the Palm window's controls under Pocket PC names, and replaces the
// week grid with a list box.
frmHVLPocket::frmHVLPocket()
    : HandheldExchangeForm(QStringLiteral("frmHVLPocket"),
                           {QStringLiteral(" HVL for Pocket PC Handhelds"), QStringLiteral("Pocket PC"),
                            PocketCompanionFile, QStringLiteral("Pocket PC\u00AE"), QStringLiteral("PocketPC")})
{
    vb::SetHelpPlace(this, QStringLiteral("exchange.html"), QStringLiteral("handheld-pocket"));
    // Both pointers name the same frame. Renaming it changes its one object name, so a search by
    // the Palm name no longer finds it.
    fraVorq2PPCClasses = fraVorq2PalmClasses;
    fraVorq2PPCClasses->setObjectName(QStringLiteral("fraVorq2PPCClasses"));
    cmdVorq2PPC = cmdVorq2Palm;
    cmdVorq2PPC->setObjectName(QStringLiteral("cmdVorq2PPC"));
    lblActiveSync = NewLabel(this, QStringLiteral("lblActiveSync"),
                             QStringLiteral("ActiveSync\u00AE is a registered trademark of Microsoft Corporation."),
                             7080, 7260, 4680, 255);

    // The week list takes the place of the Palm window's week grid, which nothing fills.
    lstPPCAttend = new vb::ListBox(fraPalmAttend, QStringLiteral("lstPPCAttend"));
    vb::Move(lstPPCAttend, 120, 540, 3510, 1605);
    // The hidden grid's MouseDown is still connected, and it enables the import button.
    grdPalmAttend->hide();
    connect(lstPPCAttend, &vb::ListBox::Click, this, vb::Guarded([this] { lstPPCAttend_Click(); }));
    connect(lstPPCAttend, &vb::ListBox::DblClick, this, vb::Guarded([this] { lstPPCAttend_DblClick(); }));
    connect(cmdGetAttend, &vb::CommandButton::Click, this, vb::Guarded([this] { cmdGetAttend_Click(); }));
    connect(grdPalmAttend, &vb::MSGrid::MouseDown, this, vb::Guarded([this] { grdPalmAttend_MouseDown(); }));
}

void frmHVLPocket::Form_Load()
{
    // The base Form_Load runs first, so the captions set here replace whatever it set.
    HandheldExchangeForm::Form_Load();
    lblNoPalmEntries2->SetCaption(
        QStringLiteral("If you have not already done so,") + LF + LF +
        QStringLiteral("   - Click on 'Setup your Pocket PC'.") + LF +
        QStringLiteral("   - Select classes to transfer to your Pocket PC through ActiveSync.") + LF +
        QStringLiteral("   - Enter assessment and/or attendance data on the Pocket PC") + LF +
        QStringLiteral("   - Transfer that data back to your computer through ActiveSync.") + LF +
        QStringLiteral("   - Return to this screen to transfer the data to Tessolin."));
    // If no label by this name exists, the caption is left as it is.
    if (auto *updated = findChild<vb::Label *>(QStringLiteral("lblVorq2Palm3")))
        updated->SetCaption(QStringLiteral("Data on your Pocket PC is updated whenever it's connected."));
}

// --- The transfer folder and the lists -------------------------------------------------------

void frmHVLPocket::PPCFilesPath()
{
    TransferFolder.clear();
    // ReplyCode 3 means the transfer folder could not be read; 0 means it was found.
    ReplyCode = ReadPocketTransferFolder(TransferFolder) ? 0 : 3;
}

bool frmHVLPocket::FillEntryList()
{
    // m_transferFound records the outcome for FillWeekList, so this must run before it.
    PPCFilesPath();
    SelectedRow = 0;
    m_transferFound = ReplyCode == 0;
    if (!m_transferFound)
        return false;
    PPCStatusGrid();
    return ReplyCode == 0;
}

bool frmHVLPocket::FillWeekList()
{
    // Without a transfer folder the week list is just emptied.
    if (!m_transferFound) {
        WeekCount = 0;
        lstPPCAttend->Clear();
        return false;
    }
    // PPCAttendGrid adds 2 to ReplyCode on failure rather than setting it, so failure is detected
    // as a change. For example, a failed entry list (1) followed by failed weeks gives 3, and
    // FillWeekList returns false.
    const int16_t before = ReplyCode;
    PPCAttendGrid();
    return ReplyCode == before;
}

void frmHVLPocket::PPCStatusGrid()
{
    // Zeroed first, so a failed read leaves no listed entries and leaves the grid untouched.
    ListedEntryCount = 0;
    QList<PocketListedEntry> entries;
    if (!ReadPocketEntryList(ClassFolder(), entries)) {
        ReplyCode = 1;
        return;
    }
    const int count = int(entries.size());
    vb::MSGrid *g = grdPalmStatus;
    g->SetRows(count + 1);
    g->SetCols(5);
    g->SetFixedRows(1);
    g->SetFixedCols(0);
    g->SetLeftCol(0);
    const char *const headings[5] = {"ID", " Title", "Date", "Type", ""};
    const int widths[5] = {360, 2700, 900, 900, 300};
    const int alignments[5] = {vb::gridAlignCenter, vb::gridAlignLeft, vb::gridAlignCenter, vb::gridAlignCenter,
                               vb::gridAlignLeft};
    for (int c = 0; c < 5; ++c) {
        g->SetTextAt(0, c, QString::fromLatin1(headings[c]));
        g->SetColWidth(c, widths[c]);
        g->SetColAlignment(c, alignments[c]);
        g->SetFixedAlignment(c, alignments[c]);
    }
    // The columns and, beside them, room for the scroll bar.
    vb::SetWidth(g, 360 + 2700 + 900 + 900 + 300 + 555);
    // The row height comes from the first data row if there is one, otherwise from the heading.
    const int rowHeight = g->RowHeight(count >= 1 ? 1 : 0);
    // At most nine entry rows show below the heading. For example, 4 entries give four rows of
    // pixel plus height, two pixels, and the heading's height.
    vb::SetHeight(g, (vb::TwipsPerPixel + rowHeight) * std::min(count, 9) + 2 * vb::TwipsPerPixel + g->RowHeight(0));
    for (int n = 1; n <= count; ++n) {
        const PocketListedEntry &e = entries[n - 1];
        FormattedDate.clear();
        FormatDateForDisplay(e.date, 1);
        g->SetTextAt(n, 0, e.id);
        // The title is trimmed and given one leading space, matching the " Title" heading.
        g->SetTextAt(n, 1, QStringLiteral(" ") + vb::Trim(e.title));
        g->SetTextAt(n, 2, QStringLiteral(" ") + FormattedDate);
        g->SetTextAt(n, 3, e.type);
    }
    ListedEntryCount = int16_t(count);
    // With 10 or more entries the grid scrolls to the last nine. For example, 12 entries give top
    // row 4, showing rows 4 to 12.
    g->SetTopRow(count >= 10 ? count - 8 : 1);
    g->show();
    ReplyCode = 0;
}

void frmHVLPocket::PPCAttendGrid()
{
    WeekCount = 0;
    lstPPCAttend->Clear();
    cmdGetAttend->setEnabled(false);
    QStringList weeks;
    if (!ReadPocketWeekList(ClassFolder(), weeks)) {
        // Adds 2 so the entry list's earlier failure code is kept in the sum.
        ReplyCode = int16_t(ReplyCode + 2);
        return;
    }
    WeekCount = int16_t(weeks.size());
    for (int k = 1; k <= WeekCount; ++k) {
        WeekKeys[k] = weeks[k - 1];
        FormattedDate.clear();
        FormatDateForDisplay(WeekKeys[k], 0);
        lstPPCAttend->AddItem(FormattedDate);
    }
}

// --- The selected entry ----------------------------------------------------------------------

QString frmHVLPocket::SelectListedEntry(int row)
{
    // The ID is the trimmed text of the grid's ID column, as listed, not a parsed number.
    SelectedEntryId = vb::Trim(grdPalmStatus->TextAt(row, 0));
    return PocketEntryFileName(SelectedEntryId);
}

QString frmHVLPocket::SelectedEntryIdShown() const
{
    // An ID beyond any number (a long "&H" one) is shown as listed: raising here, while the entry
    // is being stored, would leave it half made.
    try {
        // This normalises the text. For example, "007" is shown as "7".
        return vb::NumberText(vb::Val(SelectedEntryId));
    } catch (const vb::VbError &) {
        return SelectedEntryId;
    }
}

bool frmHVLPocket::ReadSelectedOutOf(QString &outOf)
{
    return ReadPocketEntryOutOf(ClassFolder(), SelectedEntryId, outOf);
}

void frmHVLPocket::ReportUnreadableSelection()
{
    // The import button keeps its state.
    vb::MsgBox(QStringLiteral("Sorry!") + LF + LF + SelectedTitle +
                   QStringLiteral(" cannot be imported because its file is either missing or damaged.") + LF + LF +
                   QStringLiteral("Please check the file, [") + SelectedEntryFile + QStringLiteral("] in the path: ") +
                   vb::ShownPath(ClassFolder()),
               vb::vbCritical, QStringLiteral("UNABLE TO IMPORT DATA FILE"));
}

void frmHVLPocket::PPCHVL_Update()
{
    // With no row selected, the proposal is cleared: UpdateEntryIndex becomes 0 and both labels
    // are blanked and hidden.
    if (SelectedRow > 0) {
        ProposeEntryToUpdate();
        return;
    }
    UpdateEntryIndex = 0;
    lblUpdate->SetCaption(QString());
    lblUpdate2->SetCaption(QString());
    lblUpdate->hide();
    lblUpdate2->hide();
}

void frmHVLPocket::HVL_ReadPPCEntryFile()
{
    HandheldEntry staged;
    // The entry changes only once the whole file was read.
    if (!ReadPocketEntryFile(ClassFolder(), SelectedEntryId, staged)) {
        ReportUnreadableEntry();
        ReplyCode = 1;
        return;
    }
    StoreStagedEntry(staged);
}

// The folder is shown with a trailing backslash.
QString frmHVLPocket::CompanionFolderShown() const { return vb::ShownPath(ClassFolder() + u'\\'); }

void frmHVLPocket::WriteSummary() { WritePocketPcSummary(); }

// --- Attendance weeks ------------------------------------------------------------------------

void frmHVLPocket::lstPPCAttend_Click() { cmdGetAttend->setEnabled(lstPPCAttend->ListIndex() >= 0); }

// Enables the import button without checking any selection.
void frmHVLPocket::grdPalmAttend_MouseDown() { cmdGetAttend->setEnabled(true); }

// Imports the double-clicked week at once. Unlike the Palm window, it asks nothing about an
// earlier import and keeps no status.
void frmHVLPocket::lstPPCAttend_DblClick()
{
    // With nothing selected, ListIndex is -1, so k is 0 and the call returns.
    const int k = lstPPCAttend->ListIndex() + 1;
    if (k < 1 || k > WeekCount)
        return;
    const QString week = WeekKeys[k];
    // The codes reach the months only once the whole week file was read.
    HandheldWeek staged;
    if (!ReadPocketWeekFile(ClassFolder(), week, staged) || !PlaceWeekCodes(staged)) {
        // This message names the raw week key, not a formatted date.
        vb::MsgBox(QStringLiteral("Sorry!") + LF + LF + QStringLiteral("Attendance data for the week of ") + week +
                       QStringLiteral(" cannot be imported because its file is either missing or damaged.") + LF +
                       LF + QStringLiteral("Please check the file, [") +
                       vb::ShownPath(ClassFolder() + u'\\' + PocketWeekFileName(week)) + QStringLiteral("]"),
                   vb::vbCritical, QStringLiteral("UNABLE TO IMPORT ATTENDANCE"));
        return;
    }
    // The week counts as imported only once the attendance is saved.
    AttendanceChanges = 1;
    SaveAttendance();
    // A failed save returns here without any message from this method.
    if (AttendanceChanges > 0)
        return;
    FormattedDate.clear();
    // The confirmation uses the first day read from the week file.
    FormatDateForDisplay(staged.firstDay, 0);
    vb::MsgBox(QStringLiteral("Attendance data for the week of ") + FormattedDate + QStringLiteral(" has been imported."),
               vb::vbInformation, QStringLiteral("IMPORT ATTENDANCE"));
}

} // namespace QZ07_98
