/*
 * Holds the seating plan and timetable/locker tables and reads and writes their side files next to
 * the class. Loading the seating plan parses the whole file into locals and copies them into the
 * tables only once every field has been read, so a damaged file leaves the plan in memory as it
 * was. Saves first ask whether to replace the file, write through vb::TextWriter and commit at the
 * end, then release the side file; a failed write goes to ShowSideFileSaveError. SeatingLoaded,
 * SeatingChanged, ClassChanged and ReplyCode are shared flags that these routines set for their
 * callers. SwitchSeatingFileMode must run after OneSeatingPlan changes, because the file name is
 * rebuilt from it.
 */
#include "core/class_tables.h"
#include "core/seating_timetable.h"

#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/side_files.h"
#include "core/user_config.h"
#include "core/line_break.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

namespace QZ07_98 {

int16_t StudentSeats[StudentStride];
// Index 0 is not used by the loops, which run from 1 to 100.
int16_t SeatMarks[101];
QString SeatingFileName;
QString LockerNumbers[StudentStride];
QString LockerLocations[StudentStride];
QString LockerPartners[StudentStride];
QString StudentTimetables[StudentStride];

namespace {

} // namespace

// The whole arrays are zeroed, index 0 included.
void ClearSeatingTables()
{
    for (int16_t &s : StudentSeats)
        s = 0;
    for (int16_t &m : SeatMarks)
        m = 0;
}

void ClearLockerTables()
{
    for (int s = 0; s < StudentStride; ++s) {
        LockerNumbers[s].clear();
        LockerLocations[s].clear();
        LockerPartners[s].clear();
    }
}

QString CurrentSeatingFileName()
{
    // Example: with OneSeatingPlan 1 and ClassCode "9A" the name is "9A.SPL". Otherwise the mark
    // set's short code, passed through vb::CleanNamePart, goes in front, so each mark set has its
    // own file.
    return (OneSeatingPlan == 1 ? ClassCode : vb::CleanNamePart(CurrentSetShortCode) + ClassCode) +
           QStringLiteral(".SPL");
}

void LoadSeatingPlan()
{
    // The name is stored before reading, so a later save or scheme switch uses the same file even
    // when this read fails.
    SeatingFileName = CurrentSeatingFileName();
    const QString path = SideFilePath(SeatingFileName);
    try {
        vb::TextReader in(path);
        // The seven leading items before the room size are skipped unread.
        in.skipItems(7);
        // The whole file is read into locals first, so that a file failing half way leaves the
        // plan in memory as it was.
        const int16_t rows = ReadSideCount(in, 2, 10);
        const int16_t perRow = ReadSideCount(in, 2, 10);
        // These two items match the blank item line and the "[LastStudent]" label that
        // SaveSeatingPlan writes between the sizes and the count.
        in.skipItems(2);
        // n is the count stored in the file. Students above n keep the seats they already had,
        // because only entries 1..n are replaced below.
        const int16_t n = ReadSideCount(in, 0, MaxStudents);
        const QString mask = in.readItem();
        int16_t seats[StudentStride] = {};
        for (int s = 1; s <= n; ++s) {
            const int16_t seat = in.readInt16();
            // A seat outside 0..100 raises a subscript error. The catch below treats it like any
            // other read failure, so nothing in memory changes.
            if (seat < 0 || seat > 100)
                vb::Raise(vb::errSubscriptOutOfRange);
            seats[s] = seat;
        }
        SeatRows = rows;
        SeatsPerRow = perRow;
        for (int s = 1; s <= n; ++s)
            StudentSeats[s] = seats[s];
        // A mask of any length other than 100 leaves SeatMarks unchanged. A "1" becomes 999, which
        // marks the seat as unavailable.
        if (mask.size() == 100)
            for (int k = 1; k <= 100; ++k)
                SeatMarks[k] = mask[k - 1] == u'1' ? 999 : 0;
        SeatingLoaded = 1;
        SeatingChanged = 0;
        FinishSideFileRead(in, path);
    } catch (const vb::VbError &) {
        // Every read failure lands here: the plan counts as neither loaded nor changed.
        SeatingLoaded = 0;
        SeatingChanged = 0;
        GuardSideFile(path);
    }
}

void SaveSeatingPlan()
{
    SeatingFileName = CurrentSeatingFileName();
    const QString path = SideFilePath(SeatingFileName);
    // If the user declines, the function returns with the flags and the file untouched.
    if (!ConfirmSideFileOverwrite(SideFileShownPath(SeatingFileName)))
        return;
    QString mask;
    // The mask is taken from SeatMarks alone, with no check against the current rows and seats per
    // row.
    for (int k = 1; k <= 100; ++k)
        mask += SeatMarks[k] == 999 ? u'1' : u'0';
    try {
        vb::TextWriter out(path);
        WriteSideFileHeader(out, QStringLiteral("Seating File"), SideFileScheme(OneSeatingPlan == 1));
        out.writeLine(QStringLiteral("[Number of Rows / Seats per Row]"));
        out.writeItems({int(SeatRows), int(SeatsPerRow)});
        out.writeBlankItemLine();
        out.writeLine(QStringLiteral("[LastStudent]"));
        out.writeLine(QString::number(StudentCount));
        // The mask goes out as one item, so LoadSeatingPlan gets it back with a single readItem.
        out.writeItems({mask});
        // StudentCount seats are written, so that count is what the next load reads as n.
        for (int s = 1; s <= StudentCount; ++s)
            out.writeLine(QString::number(StudentSeats[s]));
        out.commit();
        ReleaseSideFile(path);
    } catch (const vb::VbError &e) {
        // After a failure the flags keep their values, so unsaved changes still count as changed.
        ShowSideFileSaveError(SeatingFileName, QStringLiteral("SEATING SAVE ERROR: "), e);
        return;
    }
    SeatingLoaded = 1;
    SeatingChanged = 0;
}

void SwitchSeatingFileMode()
{
    // Nothing happens unless a plan was loaded or saved; there is no plan in memory to carry over.
    if (SeatingLoaded != 1)
        return;
    const int answer = AskSideFileSchemeSwitch(
        SeatingFileName, QStringLiteral(".SPL"), OneSeatingPlan,
        QStringLiteral("You have changed from one seating plan for all Mark Sets to separate plans "
                       "for each.") +
            LF + LF +
            QStringLiteral("Do you want to save the current general plan as the plan for ") +
            CurrentSetDescription + u'?',
        QStringLiteral("You have changed from separate seating plans for each Mark Set to one plan "
                       "for all.") +
            LF + LF + QStringLiteral("Do you want to save the current plan for ") +
            CurrentSetDescription + QStringLiteral(" as the plan for all other subjects too?"),
        QStringLiteral("CHANGE SEATING"));
    // SaveSeatingPlan rebuilds the file name from the new OneSeatingPlan, so Yes stores the plan
    // in memory under the new scheme.
    if (answer == vb::vbYes) {
        ClassChanged = 1;
        SeatingChanged = 1;
        SaveSeatingPlan();
    } else if (answer == vb::vbNo) {
        // Nobody is placed in the new scheme; the room's size and unavailable seats stay.
        for (int16_t &s : StudentSeats)
            s = 0;
        SeatingChanged = 0;
        ClassChanged = 1;
        SeatingLoaded = 1;
    }
}

void LoadTimetableLockers()
{
    // Only the timetables are cleared here; the locker tables are emptied by ClearLockerTables.
    for (QString &t : StudentTimetables)
        t.clear();
    // An empty name means there is no timetable file, and the timetables stay empty.
    if (TimetableFileName.isEmpty())
        return;
    const QString path = SideFilePath(TimetableFileName);
    try {
        vb::TextReader in(path);
        in.skipItems(7);
        const int16_t n = ReadSideCount(in, 0, MaxStudents);
        // Each student takes four items in the order SaveTimetableLockers writes them: locker
        // number, location, partner, then the timetable on its own line.
        for (int s = 1; s <= n; ++s) {
            LockerNumbers[s] = in.readItem();
            LockerLocations[s] = in.readItem();
            LockerPartners[s] = in.readItem();
            StudentTimetables[s] = in.readItem();
        }
        FinishSideFileRead(in, path);
    } catch (const vb::VbError &) {
        GuardSideFile(path);
    }
}

void SaveTimetableLockers()
{
    // ReplyCode is reset first, so that an early return because of an empty name reports 0.
    ReplyCode = 0;
    if (TimetableFileName.isEmpty())
        return;
    const QString path = SideFilePath(TimetableFileName);
    if (!ConfirmSideFileOverwrite(SideFileShownPath(TimetableFileName))) {
        // vb::vbNo tells the caller that the user chose not to replace the file.
        ReplyCode = vb::vbNo;
        return;
    }
    try {
        vb::TextWriter out(path);
        WriteSideFileHeader(out, QStringLiteral("Timetable/Locker File"));
        out.writeLine(QStringLiteral("[LastStudent]"));
        out.writeNumberLine(StudentCount);
        for (int s = 1; s <= StudentCount; ++s) {
            out.writeItems({LockerNumbers[s], LockerLocations[s], LockerPartners[s]});
            out.writeItems({StudentTimetables[s]});
        }
        out.commit();
        ReleaseSideFile(path);
        ReplyCode = 0;
    } catch (const vb::VbError &e) {
        ShowSideFileSaveError(TimetableFileName, QStringLiteral("TIMETABLE SAVE ERROR: "), e);
        // 99 tells the caller that the write failed after the error box was shown.
        ReplyCode = 99;
    }
}

} // namespace QZ07_98
