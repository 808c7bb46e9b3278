#pragma once
// Class list orders (alphabetical, by code name, by student number, by birthday) and the two
// quicksorts of the program.
#include <QList>
#include <QString>
#include <cstdint>

namespace QZ07_98 {

// The one shared pair of sort buffers; element 0 unused.
extern QList<QString> SortKeys;
extern QList<int16_t> SortOrder;

// Orders the members of mark set markSet (0: the active students) into SetStudentCount and the
// four order tables; cuts last names longer than 30 characters.
void BuildClassListOrders(int16_t markSet);
// The birthday key of a month and day given as "mmdd": "9" first for a month before
// SchoolYearStartMonth, so that the keys of one school year sort from its first month on
// ("0920" < "1103" < "90210"). For a birth date "yyyymmdd" pass its last four characters.
QString BirthdayKey(const QString &monthDay);
// StudentDisplayNameText and ListStudent for list position p in ListByMode.
void StudentDisplayName(int16_t position);
// Sorts keys[low..high] ascending, moving indexes along. Not stable; equal keys keep the order
// that the algorithm gives.
void QuickSortStrings(QList<QString> &keys, QList<int16_t> &indexes, int low, int high);
void QuickSortSingles(QList<float> &values, QList<int16_t> &indexes, int low, int high);

} // namespace QZ07_98
