#pragma once
// The school's two files for timetables and lockers: the locker export of the locker manager
// (records of student number, locker number, location and partner) and the timetable file
// (one line per student: number, then the periods separated by commas). The readers fill
// tables of their own; the caller puts them in place of the class's tables.
#include <QString>
#include <QStringList>
#include <functional>

namespace QZ07_98 {

struct ImportCounts {
    int records = 0;  // records (locker file) or lines (timetable file) read
    int imported = 0; // students that received one; a record may reach several students
};

// Locker tables indexed by student 1..300, every entry empty at the start.
struct LockerImport {
    QStringList numbers;
    QStringList locations;
    QStringList partners;
    LockerImport();
};

// Reads the locker export field by field, four fields a record, whatever the line ends: every
// student 1..StudentCount (deleted ones too) whose number matches the record's student number,
// letter case aside, gets its locker. Raises the reader's error (62) when the file is empty or
// ends inside a record, and any other read error.
ImportCounts ReadLockerImport(const QString &path, LockerImport &lockers);

// Reads the timetable file line by line. A line's key is the text before its first comma; the
// matching students get the rest of the line but its last character (the school's file ends a
// line with a comma), each comma a line break. Lines without a key are counted and skipped.
// afterLine runs after each line. Raises 62 for an empty file and any read error.
ImportCounts ReadTimetableImport(const QString &path, QStringList &timetables,
                                 const std::function<void()> &afterLine = {});

} // namespace QZ07_98
