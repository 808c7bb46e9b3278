#pragma once
// The files the Pocket PC companion leaves for a class in its transfer folder: the transfer
// folder named by the first item of the program folder's HVLuser.cfg, the class folder
// HVL<class><yy> under it, the list of recorded entries ("evlist.hvl"), one file per entry, the
// list of recorded attendance weeks ("attendance.hvl") and one file per week. The files are read
// as streams of items, whatever their line breaks, and never written. Readers take a file whole
// and hand back what it holds; nothing of the class changes here.
//
// An entry ID and a week item name files: one that would not make a plain file name of the class
// folder (a separator, "..") is refused and its file is never opened.
#include "exchange/handheld_files.h"

#include <QList>
#include <QString>

namespace QZ07_98 {

constexpr int PocketListedEntries = 250;
constexpr int PocketListedWeeks = 52;

// The first item of the program folder's HVLuser.cfg (found without regard to case) followed by
// "\Tessolin Transfer"; false when the file cannot be opened or holds no item.
bool ReadPocketTransferFolder(QString &transferFolder);
// transferFolder + "\HVL" + ClassCode + SchoolYearShort, as the program names it (no closing "\").
QString PocketClassFolder(const QString &transferFolder);

// One entry of "evlist.hvl", its items as read.
struct PocketListedEntry {
    QString id;
    QString title;
    QString date; // "yyyymmdd"
    QString type;
};
// The entries of "evlist.hvl" after its header item, at most 250; false when the file is
// missing or empty or ends inside an entry's five items.
bool ReadPocketEntryList(const QString &classFolder, QList<PocketListedEntry> &entries);

// "evaluation-" + the ID without surrounding blanks + ".hvl".
QString PocketEntryFileName(const QString &id);
// The out-of item (the 10th) of the ID's entry file; false when the ID makes no plain file name
// or the file cannot be read that far.
bool ReadPocketEntryOutOf(const QString &classFolder, const QString &id, QString &outOf);
// The ID's whole entry file: the year given with the date, and the grade type LETTER or NUMBER
// (any other type, LEVEL included, gives numeric marks). False when the ID makes no plain file
// name, or the file is missing, ends inside its heading or a record, or holds no student record.
bool ReadPocketEntryFile(const QString &classFolder, const QString &id, HandheldEntry &entry);

// The items of "attendance.hvl" exactly 8 characters long, in file order, at most 52; false when
// the file is missing or empty.
bool ReadPocketWeekList(const QString &classFolder, QStringList &weeks);
// "att-" + week + ".hvl".
QString PocketWeekFileName(const QString &week);
// The week's file; false when the week makes no plain file name, or the file is missing, ends
// before its first record or inside one, or its first day gives no month and day.
bool ReadPocketWeekFile(const QString &classFolder, const QString &week, HandheldWeek &staged);

} // namespace QZ07_98
