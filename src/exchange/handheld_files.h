#pragma once
// What a handheld companion hands over, read whole before anything of the class changes: a
// recorded entry and a recorded week of attendance, and the routines that bring them into the
// loaded mark set and the attendance tables. The readers of each companion's files fill these
// (exchange/palm_files.h for Palm OS, exchange/pocket_files.h for Pocket PC); the windows store
// them once a file was read to its end, so that a file that fails midway leaves the class as it
// was.
#include "core/message_list.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <utility>

namespace vb {
class TextReader;
}

namespace QZ07_98 {

// One student record of a recorded entry.
struct HandheldMarkRecord {
    QString number; // student number as the companion wrote it
    QString mark;   // a number, "NM" or empty, "0" or the Zero! code, or a report-level code
    QString name;   // serves only the list of missing students
    QString remark;
};

// A recorded entry as read from its file.
struct HandheldEntry {
    QString title;  // as written (repaired when stored)
    QString year;   // "yyyy" when the companion gives it; empty: the school year's, by the month
    QString month;  // numeric text
    QString day;    // numeric text
    QString outOf;  // numeric text; empty, 0 or below mean 100
    QString type;   // "NUMBER", "LETTER" or "LEVEL" in any case; anything else counts as NUMBER
    QList<HandheldMarkRecord> records; // at least one
};

// One student's codes of a recorded week.
struct HandheldWeekRecord {
    QString number; // student number, matched without regard to case
    QString codes;  // one attendance code character per day from the first day on
};

// A recorded week as read from its file.
struct HandheldWeek {
    QString firstDay; // "yyyymmdd"
    int16_t month = 0; // 1 to 12
    int16_t day = 0;   // 1 to 31
    QList<HandheldWeekRecord> records; // at least one
};

// The student records of an entry file from the reader's place to the end of the file, four items
// each (number, mark, name, remark); raises when the file ends inside a record.
QList<HandheldMarkRecord> ReadHandheldMarkRecords(vb::TextReader &in);

// A week file read whole from its start: three items, the first day "yyyymmdd" (month from
// characters 5-6, day from 7-8), one item, then records of `recordItems` items (student number,
// codes, the rest ignored) to the end. False when the file ends before its first record or inside
// one, or the first day gives no month and day; raises nothing.
bool ReadHandheldWeek(vb::TextReader &in, int recordItems, HandheldWeek &week);

// What storing an entry found that the teacher should hear of.
struct HandheldEntryProblems {
    // The date is no day of the calendar, or the out-of no number an entry holds: the file is
    // damaged and nothing was stored.
    bool damaged = false;
    MessageList missing;      // "  -> name (number)" lines of students the class does not know
    MessageList unknownCodes; // grade codes no report level has, each once
    MessageList refusedMarks; // "  -> name (number): mark" lines of marks the entry cannot hold
    // Student and "  -> name (number): mark" line of the marks above the out-of, stored as they
    // stand (exchange/entry_choices.h, NoteMarkAboveOutOf).
    QList<std::pair<int, QString>> aboveOutOf;
};

// How marking an entry imported in the companion's index went: marked, the record at the list
// row carries another entry ID, or the index could not be read or written.
enum class HandheldIndexMark { Marked, Mismatch, FileError };

// The numeric value of an entry file's out-of: 100 when the text is empty, no number, 0 or
// below. Raises nothing: a number beyond a single's range (1E+40, a long "&H" number) comes back
// as infinity, which no entry holds.
float HandheldOutOf(const QString &text);

// Stores the entry into entry `entry` of the loaded mark set: title (repaired), date in the
// school year (or in the year given), out-of, and the marks and remarks (cleaned as typed
// remarks are) of the active students the records name (by student number); students the file
// does not list keep what they have. A grade code of a LETTER or LEVEL entry becomes its report
// level's value out of 100; a level whose value comes out 0 is stored as a mark of zero (−1), so
// that the lowest grade is never lost as "no mark". A mark the entry cannot hold (not finite, or
// beyond MarkWithinEntryRange) is listed and its student's record not imported; a number above the
// out-of is stored and listed. A date that is no
// day of the calendar (month 13, day 99) or an out-of that is no finite number leaves the entry
// untouched and the problems `damaged`. Heading fields the window chooses (category, block,
// weight, sections) are not touched.
HandheldEntryProblems StoreHandheldEntry(const HandheldEntry &staged, int entry);

// The days of a recorded week: a code string never runs past them.
constexpr int HandheldWeekDays = 7;

// Places the week's codes into the monthly attendance strings of each student the records
// name (by student number without regard to case, deleted students included): day by day from
// the first day, into the next month (December runs into January) past a month's last day, an
// empty month first filled with 31 dots. Days holding a start or stop code (">" "»" "<" "«")
// keep it. Students the file does not name are not touched. Any other character is placed as it
// stands, also a code that is not in use. False, placing nothing, when a record holds more codes
// than the days of a week, a quotation mark or a control character: the week file is damaged.
bool PlaceWeekCodes(const HandheldWeek &week);

} // namespace QZ07_98
