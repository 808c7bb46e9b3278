// The terms and categories the filters offer, and the limits of the attendance tallies.
#include "core/calc/offered_filters.h"

#include "core/markset_tables.h"
#include "core/user_config.h"
#include "platform/runtime.h"

#include <QDate>

namespace QZ07_98 {

namespace {

// The target weight of the category named like the entry's category (upper case), or -1 when
// the mark set has no such category.
float CategoryWeightOf(const QString &category)
{
    const QString upper = vb::UCase(category);
    for (int k = 1; k <= CategoryCount && k <= MaxCategories; ++k)
        if (vb::UCase(CategoryNames[k]) == upper)
            return CategoryWeights[k];
    return -1;
}

} // namespace

QStringList OfferedTerms()
{
    QStringList terms;
    QStringList keys;
    for (int e = 1; e <= EntryCount && e <= MaxEntries; ++e) {
        const QString key = FilterKey(EntryTerms[e]);
        if (keys.contains(key))
            continue;
        if (EntryWeights[e] == 0)
            continue;
        if (WeightingMethod == 1 && CategoryWeightOf(EntryCategories[e]) == 0)
            continue;
        keys << key;
        terms << EntryTerms[e];
    }
    return terms;
}

QList<int16_t> OfferedCategories(const QString &term)
{
    QList<int16_t> listed;
    const bool allTerms = term == QLatin1String("[ALL]");
    const QString key = FilterKey(term);
    for (int k = 1; k <= CategoryCount && k <= MaxCategories; ++k) {
        if (CategoryWeights[k] == 0 && WeightingMethod == 1)
            continue;
        if (IsBonusName(CategoryNames[k]))
            continue;
        const QString name = vb::UCase(CategoryNames[k]);
        bool found = false;
        for (int e = 1; e <= EntryCount && e <= MaxEntries && !found; ++e)
            found = (allTerms || FilterKey(EntryTerms[e]) == key) && EntryWeights[e] > 0 &&
                    vb::UCase(EntryCategories[e]) == name;
        if (found)
            listed << int16_t(k);
    }
    return listed;
}

QString Today8() { return vb::Today().toString(QStringLiteral("yyyyMMdd")); }

int16_t MonthBeforeStart()
{
    return SchoolYearStartMonth <= 1 ? int16_t(12) : int16_t(SchoolYearStartMonth - 1);
}

} // namespace QZ07_98
