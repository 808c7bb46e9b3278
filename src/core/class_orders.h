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
// StudentDisplayNameText and ListStudent for list position p in ListByMode.
void StudentDisplayName(int16_t position);
// Sorts keys[low..high] ascending, moving indexes along. Not stable; equal keys keep the order
// that the algorithm gives.
void QuickSortStrings(QList<QString> &keys, QList<int16_t> &indexes, int low, int high);
void QuickSortSingles(QList<float> &values, QList<int16_t> &indexes, int low, int high);

} // namespace QZ07_98
