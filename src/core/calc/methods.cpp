// The median, mode and blended methods. They run after CalcAverages and read its selection,
// effective weights and per-student weight sums.
#include "core/calc/calc_results.h"
#include "core/calc/calculation.h"
#include "core/calc/level_tables.h"

#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/user_config.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <algorithm>
#include <vector>

namespace QZ07_98 {

namespace {

const QString AllFilter = QStringLiteral("[ALL]");

int Students() { return std::clamp<int>(StudentCount, 0, MaxStudents); }
int Entries() { return std::clamp<int>(EntryCount, 0, MaxEntries); }
int Categories() { return std::clamp<int>(CategoryCount, 0, MaxCategories); }
int ModeTop() { return std::clamp<int>(ModeLevelCount, 0, ModeTallyTop); }
bool Attached(int s) { return StudentMembership[CurrentMarkSet * StudentStride + s] == 1; }
float WeightSum(int category, int s) { return CategoryWeightSums[category * StudentStride + s]; }

// The first category whose upper-cased name equals the upper-cased name given; 0 when none.
int CategoryNumber(const QString &name)
{
    const QString upper = vb::UCase(name);
    for (int k = 1; k <= Categories(); ++k) {
        if (vb::UCase(CategoryNames[k]) == upper)
            return k;
    }
    return 0;
}

// Weight share of student s's mark in an entry of effective weight w and category c. When the
// student has no weight outside BONUS (only BONUS marks), the mark shares within its category.
float WeightShare(float w, int c, int s)
{
    const float inCategory = WeightSum(c, s);
    const float total = WeightSum(0, s);
    if (!(total > 0))
        return inCategory > 0 ? w / inCategory * 100 : 0;
    if (EffectiveWeighting == 1)
        return inCategory > 0 ? w / inCategory * 100 * (EffectiveCategoryWeights[c] / total) : 0;
    return w / total * 100;
}

// Mode level of a mark: the last row whose limit its percent reaches (one decimal with RoundOff).
int MarkModeLevel(int e, int s)
{
    float p = MarkPercents[e * StudentStride + s];
    if (RoundOff == 1)
        p = RoundOneDecimal(p);
    int level = 0;
    for (int L = 0; L <= ModeTop(); ++L) {
        if (p >= ModeLevelCutOffs[L])
            level = L;
    }
    return level;
}

// The level with the largest rounded share; equal shares go to the higher level.
int16_t ChooseModeLevel(const float *tallies, float total, int s)
{
    int16_t level = 0;
    float best = 0;
    for (int L = 0; L <= ModeTop(); ++L) {
        const float share = RoundOneDecimal(tallies[L * StudentStride + s] * 100 / total);
        if (share >= best) {
            level = static_cast<int16_t>(L);
            best = share;
        }
    }
    return level;
}

// Median of a list sorted from the highest to the lowest (positions 1..m of an ascending list).
float MiddleOfSorted(const QList<float> &ascending, int m, bool roundEven)
{
    auto fromTop = [&](int i) { return ascending[m - i + 1]; };
    if (m == 1)
        return fromTop(1);
    if (m % 2 == 1)
        return fromTop(m / 2 + 1);
    const float mean = (fromTop(m / 2) + fromTop(m / 2 + 1)) / 2;
    return roundEven ? RoundOneDecimal(mean) : mean;
}

} // namespace

void CalcModes(const QString &term, const QString &category)
{
    std::fill(std::begin(ModeLevelTallies), std::end(ModeLevelTallies), 0.0f);
    std::fill(std::begin(ModeTallyTotals), std::end(ModeTallyTotals), 0.0f);

    float categoryWeights = 0;
    for (int k = 1; k <= Categories(); ++k)
        categoryWeights += EffectiveCategoryWeights[k];

    if (categoryWeights > 0) {
        for (int e = 1; e <= Entries(); ++e) {
            if (EffectiveEntryWeights[e] == 0 || !FilterMatches(term, EntryTerms[e])
                || !FilterMatches(category, EntryCategories[e]))
                continue;
            const int c = CategoryNumber(EntryCategories[e]);
            if (c == 0) {
                vb::MsgBox(QStringLiteral("Unknown category in entry ") + QString::number(e)
                               + QStringLiteral(" was encountered during Mode calculations. This entry is not included."),
                           vb::vbCritical, QStringLiteral("UNKNOWN CATEGORY"));
                continue;
            }
            if (EffectiveWeighting == 1 && !(EffectiveCategoryWeights[c] > 0))
                continue;
            for (int s = 1; s <= Students(); ++s) {
                if (!Attached(s) || RawMarks[e * StudentStride + s] == 0)
                    continue;
                const float share = WeightShare(EffectiveEntryWeights[e], c, s);
                ModeLevelTallies[MarkModeLevel(e, s) * StudentStride + s] += share;
                ModeTallyTotals[s] += share;
            }
        }
    }

    for (int s = 1; s <= Students(); ++s) {
        StudentModeLevels[s] = 0;
        if (ModeTallyTotals[s] > 0)
            StudentModeLevels[s] = ChooseModeLevel(ModeLevelTallies, ModeTallyTotals[s], s);
    }

    if (category == AllFilter)
        CalcModeLevels(term);
}

void CalcModeLevels(const QString &term)
{
    std::fill(std::begin(CategoryModeLevels), std::end(CategoryModeLevels), int16_t(0));
    std::vector<float> tallies((ModeTallyTop + 1) * StudentStride);
    std::vector<float> totals(StudentStride);
    // Category names of the entries that count in the term (empty for the others).
    std::vector<QString> entryKeys(Entries() + 1);
    std::vector<char> counts(Entries() + 1, 0);
    for (int e = 1; e <= Entries(); ++e) {
        counts[e] = EffectiveEntryWeights[e] != 0 && FilterMatches(term, EntryTerms[e]);
        if (counts[e])
            entryKeys[e] = vb::UCase(vb::Trim(EntryCategories[e]));
    }
    for (int k = 1; k <= Categories(); ++k) {
        if (!(EffectiveCategoryWeights[k] > 0))
            continue;
        std::fill(tallies.begin(), tallies.end(), 0.0f);
        std::fill(totals.begin(), totals.end(), 0.0f);
        const QString name = vb::UCase(vb::Trim(CategoryNames[k]));
        for (int e = 1; e <= Entries(); ++e) {
            if (!counts[e] || entryKeys[e] != name)
                continue;
            for (int s = 1; s <= Students(); ++s) {
                if (!Attached(s) || RawMarks[e * StudentStride + s] == 0)
                    continue;
                const float share = WeightShare(EffectiveEntryWeights[e], k, s);
                tallies[MarkModeLevel(e, s) * StudentStride + s] += share;
                totals[s] += share;
            }
        }
        for (int s = 1; s <= Students(); ++s) {
            if (!(totals[s] > 0))
                continue;
            const int16_t level = ChooseModeLevel(tallies.data(), totals[s], s);
            CategoryModeLevels[k * StudentStride + s] = level;
            ModeLevelValue(level, 1);
            BlendedResults[k * StudentStride + s] = HasRealMark[k * StudentStride + s] == 1 ? ModePercent : 0;
        }
    }
}

void CalcStudentMedians(const QString &term, const QString &category)
{
    int p = 0;
    if (category != AllFilter) {
        p = CategoryNumber(category);
        if (p == 0) {
            // Without the category no median can be formed: the students keep none.
            std::fill(std::begin(StudentMedians), std::end(StudentMedians), 0.0f);
            vb::MsgBox(QStringLiteral("Median Calc Error - Invalid category."), vb::vbOKOnly);
            return;
        }
    }
    std::fill(std::begin(StudentMedians), std::end(StudentMedians), 0.0f);

    // The entries that count and pass the filters, the same for every student, with their
    // category numbers.
    std::vector<int> candidates;
    std::vector<int> entryCategory(Entries() + 1, 0);
    for (int e = 1; e <= Entries(); ++e) {
        if (EffectiveEntryWeights[e] != 0 && FilterMatches(term, EntryTerms[e])
            && FilterMatches(category, EntryCategories[e])) {
            candidates.push_back(e);
            entryCategory[e] = CategoryNumber(EntryCategories[e]);
        }
    }
    QList<float> values;
    QList<int16_t> entries;
    for (int s = 1; s <= Students(); ++s) {
        if (!Attached(s))
            continue;
        values = QList<float>(1, 0.0f);
        entries = QList<int16_t>(1, 0);
        for (int e : candidates) {
            const float v = WorkPercents[e * StudentStride + s];
            if (v == 0)
                continue;
            values.append(v);
            entries.append(static_cast<int16_t>(e));
        }
        const int n = static_cast<int>(values.size()) - 1;
        if (!(WeightSum(p, s) > 0) || n == 0)
            continue;
        QuickSortSingles(values, entries, 1, n);

        bool found = true;
        float median = 0;
        if (n == 1) {
            median = values[1];
        } else if (WeightingMethod == 2) {
            const int h = n / 2;
            median = n % 2 == 1 ? values[h + 1] : (values[h] + values[h + 1]) / 2;
        } else if (n == 2 && EffectiveEntryWeights[entries[1]] == EffectiveEntryWeights[entries[2]]) {
            median = (values[1] + values[2]) / 2;
        } else {
            float running = 0;
            int g = 0;
            for (int i = 1; i <= n; ++i) {
                const int e = entries[i];
                const float w = EffectiveEntryWeights[e];
                const int c = entryCategory[e];
                float share = 0;
                if (EffectiveWeighting == 1) {
                    const float inCategory = WeightSum(c, s);
                    if (inCategory > 0) {
                        share = w / inCategory * 100;
                        if (p == 0)
                            share = share * (EffectiveCategoryWeights[c] / WeightSum(0, s));
                    }
                } else {
                    share = w / WeightSum(p, s) * 100;
                }
                running += share;
                if (running >= 50) {
                    g = i;
                    break;
                }
            }
            if (g == 0) {
                vb::MsgBox(QStringLiteral("Median Calculation Error!"), vb::vbOKOnly);
                found = false;
            } else if (running != 50) {
                median = values[g];
            } else if (g < n) {
                median = (values[g] + values[g + 1]) / 2;
            } else {
                found = false;
            }
        }
        if (found)
            StudentMedians[s] = median;
    }
}

void CalcMedians(const QString &term, const QString &category)
{
    std::fill(std::begin(MedianClassMedians), std::end(MedianClassMedians), 0.0f);
    std::fill(std::begin(MedianClassMeans), std::end(MedianClassMeans), 0.0f);
    std::fill(std::begin(MedianResults), std::end(MedianResults), 0.0f);
    CalcStudentMedians(term, category);

    QList<float> list(1, 0.0f);
    QList<int16_t> owners(1, 0);
    for (int s = 1; s <= Students(); ++s) {
        if (!Attached(s))
            continue;
        MedianResults[s] = StudentMedians[s];
        BlendedResults[s] = StudentMedians[s];
        if (VoidelCounts[s] < SelectedEntryCount) {
            list.append(StudentMedians[s]);
            owners.append(static_cast<int16_t>(s));
        }
    }
    int m = static_cast<int>(list.size()) - 1;
    if (m > 0) {
        QuickSortSingles(list, owners, 1, m);
        MedianClassMedians[0] = MiddleOfSorted(list, m, true);
        BlendedClassMeans[0] = MedianClassMedians[0];
    }

    if (category != AllFilter)
        return;
    for (int k = 1; k <= Categories(); ++k) {
        if (!(CategoryEntryCounts[k] > 0))
            continue;
        CalcStudentMedians(term, CategoryNames[k]);
        list = QList<float>(1, 0.0f);
        owners = QList<int16_t>(1, 0);
        float sum = 0;
        for (int s = 1; s <= Students(); ++s) {
            if (!Attached(s))
                continue;
            MedianResults[k * StudentStride + s] = StudentMedians[s];
            BlendedResults[k * StudentStride + s] = StudentMedians[s];
            if (StudentMedians[s] != 0) {
                sum += StudentMedians[s];
                list.append(StudentMedians[s]);
                owners.append(static_cast<int16_t>(s));
            }
        }
        m = static_cast<int>(list.size()) - 1;
        if (m > 0) {
            MedianClassMeans[k] = sum / m;
            BlendedClassMeans[k] = MedianClassMeans[k];
            QuickSortSingles(list, owners, 1, m);
            MedianClassMedians[k] = MiddleOfSorted(list, m, false);
        }
    }
}

void CalcBlended()
{
    for (int s = 1; s <= Students(); ++s) {
        const float total = WeightSum(0, s);
        float blended = 0;
        // A student with marks only in BONUS has no total weight and no blended value.
        if (total > 0) {
            for (int k = 1; k <= Categories(); ++k) {
                const int cell = k * StudentStride + s;
                if (CategoryClassMeans[cell] > 0 && CategoryWeightSums[cell] > 0)
                    blended += CategoryWeights[k] / total * BlendedResults[cell];
            }
        }
        BlendedResults[s] = blended;
    }

    int counted = 0;
    for (int s = 1; s <= Students(); ++s) {
        if (CategoryClassMeans[s] > 0)
            ++counted;
    }
    if (counted == 0)
        return;
    for (int k = 0; k <= Categories(); ++k) {
        float sum = 0;
        for (int s = 1; s <= Students(); ++s) {
            if (CategoryClassMeans[s] > 0)
                sum += BlendedResults[k * StudentStride + s];
        }
        BlendedClassMeans[k] = sum / counted;
    }
}

} // namespace QZ07_98
