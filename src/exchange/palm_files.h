#pragma once
// The files of the Palm OS companion in the class's companion folder (DataRoot\<class>-HVL\):
// the entry index of 89-byte records, one file per recorded entry, the attendance week list and
// one file per recorded week. Readers take a file whole and hand back what it holds; nothing of
// the class changes here. The index is rewritten whole with one record's status changed and
// every other byte as it was; the week list is rewritten with every week it held.
#include "exchange/handheld_files.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

namespace QZ07_98 {

constexpr int PalmIndexRecordSize = 89;
// The weeks the window lists; a longer list is kept whole when it is rewritten.
constexpr int PalmListedWeeks = 52;

// Paths, with "\" as the program names them.
QString PalmClassFolder();                           // DataRoot\<class>-HVL\ .
QString PalmEntryIndexPath();                        // folder + <class>-eval.dat
QString PalmEntryFileName(int32_t id);               // "Ev-" + id + ".dat"
QString PalmWeekListPath();                          // folder + <class>-att.dat
// <class>-att-<key with "-" for "/">.dat; empty when the key would not make a plain file name.
QString PalmWeekFileName(const QString &key);

// One record of the entry index, its bytes as read.
struct PalmIndexRecord {
    QByteArray bytes;      // 89 bytes; a record cut short by the end of the file is padded with 0
    bool complete = true;  // false for a record cut short by the end of the file
    int32_t id() const;
    QString title() const;  // trimmed
    QString month() const;  // trimmed
    QString day() const;    // trimmed
    QString type() const;   // trimmed
    QString status() const; // trimmed
    // The status field set to the text, left-aligned and padded with blanks to 12 characters.
    void setStatus(const QString &status);
};

// The records of the index: length / 89 to the nearest whole number. The index is created empty
// when the companion folder exists and the file does not. False when the folder is missing or
// the file cannot be read.
bool ReadPalmIndex(QList<PalmIndexRecord> &records);

// Sets the status of record `row` (from 1) to "Imported" when its entry ID is `id`, and writes
// the index back whole. Mismatch when the record carries another ID (or lies past the end);
// FileError when the index cannot be read or written or the record was cut short.
HandheldIndexMark MarkPalmIndexEntry(int row, int32_t id);

// The out-of item (the 12th) of an entry file; false when the file cannot be read that far.
bool ReadPalmEntryOutOf(const QString &fileName, QString &outOf);
// The whole entry file; false when it is missing, cannot be read, ends inside a record or holds
// no student record.
bool ReadPalmEntryFile(const QString &fileName, HandheldEntry &entry);

// One week of the list.
struct PalmWeek {
    QString key;    // "yy/mm/dd" or "yymmdd"
    QString status; // the companion's text, or what the system set
};
// The week list, every pair it holds (the window lists the first 52); false when it cannot be
// opened or read, or ends inside a pair.
bool ReadPalmWeekList(QList<PalmWeek> &weeks);
// Writes the list back: one line per week, key and status quoted, CR LF. Raises on failure.
void WritePalmWeekList(const QList<PalmWeek> &weeks);
// The week file of the key; false when the key makes no plain file name, or the file is
// missing, ends before its first record or inside one, or its first day is not a date.
bool ReadPalmWeekFile(const QString &key, HandheldWeek &week);

} // namespace QZ07_98
