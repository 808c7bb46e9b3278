#pragma once
// What the evaluation windows and the export offer of the loaded mark set: the terms and the
// categories of their filters, and the span of the attendance tallies up to today.
#include "core/calc/calc_keys.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace QZ07_98 {

// The terms offered: the distinct terms of the entries that count (weight not 0 and, under
// category weighting, a category whose weight is not 0), compared by FilterKey, each in its
// first spelling, in entry order.
QStringList OfferedTerms();
// The categories offered for a term ("[ALL]" for every term): those with an entry of weight above
// 0 in the term, never BONUS, and under category weighting not of weight 0; their numbers in
// category order.
QList<int16_t> OfferedCategories(const QString &term);

// Today as "yyyymmdd", the limit of the attendance tallies.
QString Today8();
// The month before the school year's first month: the last month of the tallies.
int16_t MonthBeforeStart();

} // namespace QZ07_98
