#pragma once
// Helpers of the calculation tests: the built-in level tables.
#include "core/level_tables.h"

namespace calctest {

// The built-in report levels (F 0 ... A+ 90) and mode levels (R 0, 1 50, 2 60, 3 70, 4 80).
inline void SetDefaultLevels()
{
    using namespace QZ07_98;
    const char *codes[] = {"F", "D-", "D", "D+", "C-", "C", "C+", "B-", "B", "B+", "A-", "A", "A+"};
    const int limits[] = {0, 50, 53, 57, 60, 63, 67, 70, 73, 77, 80, 85, 90};
    for (int i = 0; i <= LevelRowTop; ++i) {
        ReportLevelCodes[i] = i <= 12 ? QString(codes[i]) : QString();
        ReportLevelCutOffs[i] = static_cast<int16_t>(i <= 12 ? limits[i] : 0);
        ModeLevelCodes[i] = i == 0 ? QString("R") : i <= 4 ? QString::number(i) : QString();
        ModeLevelCutOffs[i] = static_cast<int16_t>(i == 0 ? 0 : i <= 4 ? 40 + 10 * i : 0);
    }
    ReportLevelCount = 12;
    ModeLevelCount = 4;
}

} // namespace calctest

#include "core/calc/calc_results.h"
#include "core/calc/calculation.h"
#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/user_config.h"
#include "platform/runtime.h"

#include <QList>

#include <vector>

namespace calctest {

constexpr float Z = -1;  // a Zero! mark
constexpr float NM = 0;  // no mark

// Builds a small loaded mark set in the data module: students 1..students, attached to mark set 1
// unless listed as detached, categories in the order given, entries with raw marks per student.
struct MarkSet {
    explicit MarkSet(int students, std::vector<int> detached = {})
    {
        using namespace QZ07_98;
        StudentCount = static_cast<int16_t>(students);
        CurrentMarkSet = 1;
        for (int s = 1; s <= MaxStudents; ++s) {
            bool in = s <= students;
            for (int d : detached)
                in = in && d != s;
            StudentMembership[StudentStride + s] = in ? 1 : 0;
            StudentMembership[s] = s <= students ? 1 : 0;
        }
        CategoryCount = 0;
        EntryCount = 0;
        RecalcEntryMeans = 1;
        CurrentSetDescription = "Science";
        WeightingMethod = 0;
        CalcMethod = 0;
    }
    MarkSet &category(const QString &name, float target)
    {
        using namespace QZ07_98;
        ++CategoryCount;
        CategoryNames[CategoryCount] = name;
        CategoryWeights[CategoryCount] = target;
        return *this;
    }
    // Raw marks of students 1, 2, ... (Z a Zero!, NM no mark).
    MarkSet &entry(const QString &category, const QString &term, float weight, float outOf,
                   std::vector<float> raw)
    {
        using namespace QZ07_98;
        const int e = ++EntryCount;
        EntryCategories[e] = category;
        EntryTerms[e] = term;
        EntryWeights[e] = weight;
        EntryOutOf[e] = outOf;
        for (int s = 1; s <= MaxStudents; ++s) {
            const float r = s <= static_cast<int>(raw.size()) ? raw[s - 1] : 0;
            RawMarks[e * StudentStride + s] = r;
            MarkPercents[e * StudentStride + s] = outOf > 0 ? r / outOf * 100 : 0;
        }
        return *this;
    }
};

inline float Result(int category, int student)
{
    return QZ07_98::StudentResults[category * QZ07_98::StudentStride + student];
}
inline float Average(int category, int student)
{
    return QZ07_98::CategoryAverages[category * QZ07_98::StudentStride + student];
}
inline float ClassMean(int category, int student)
{
    return QZ07_98::CategoryClassMeans[category * QZ07_98::StudentStride + student];
}

// Default levels, results with one decimal, bumping off with the default ranges.
inline void ResetCalcSettings()
{
    using namespace QZ07_98;
    SetDefaultLevels();
    RoundOff = 0;
    BumpUp = BumpDown = BumpNines = BumpOverallOnly = 0;
    BumpUpLow = 48;
    BumpUpHigh = 50;
    BumpDownLow = 45;
    BumpDownHigh = 48;
    CategoryWord = 0;
}

// The first category whose upper-cased name is the entry's upper-cased category; 0 when none.
inline int CategoryOfEntry(int e)
{
    using namespace QZ07_98;
    for (int k = 1; k <= CategoryCount; ++k)
        if (vb::UCase(CategoryNames[k]) == vb::UCase(EntryCategories[e]))
            return k;
    return 0;
}

// The median of student s's marks of the entries that pass the filters (category number p of
// the category filter, 0 for none), worked out plainly from the engine's own weights and sums of
// the calculation it has just made: the marks in entry order sorted by QuickSortSingles, the
// running share added mark by mark.
inline float ReferenceMedian(int s, const QString &term, const QString &category, int p)
{
    using namespace QZ07_98;
    auto weightSum = [s](int k) { return CategoryWeightSums[k * StudentStride + s]; };
    QList<float> v(1, 0.0f);
    QList<int16_t> x(1, 0);
    for (int e = 1; e <= EntryCount; ++e) {
        const float mark = WorkPercents[e * StudentStride + s];
        if (EffectiveEntryWeights[e] != 0 && FilterMatches(term, EntryTerms[e]) &&
            FilterMatches(category, EntryCategories[e]) && mark != 0) {
            v << mark;
            x << int16_t(e);
        }
    }
    const int n = int(v.size()) - 1;
    if (!(weightSum(p) > 0) || n == 0)
        return 0;
    QuickSortSingles(v, x, 1, n);
    if (n == 1)
        return v[1];
    if (WeightingMethod == 2)
        return n % 2 == 1 ? v[n / 2 + 1] : (v[n / 2] + v[n / 2 + 1]) / 2;
    if (n == 2 && EffectiveEntryWeights[x[1]] == EffectiveEntryWeights[x[2]])
        return (v[1] + v[2]) / 2;
    float running = 0;
    for (int g = 1; g <= n; ++g) {
        const int e = x[g];
        const float w = EffectiveEntryWeights[e];
        float share;
        if (EffectiveWeighting == 1) {
            const int c = CategoryOfEntry(e);
            if (!(weightSum(c) > 0))
                share = 0;
            else
                share = p == 0 ? w / weightSum(c) * 100 * (EffectiveCategoryWeights[c] / weightSum(0))
                               : w / weightSum(c) * 100;
        } else {
            share = w / weightSum(p) * 100;
        }
        running += share;
        if (running < 50)
            continue;
        if (running != 50)
            return v[g];
        return g < n ? (v[g] + v[g + 1]) / 2 : 0;
    }
    return 0;
}

} // namespace calctest

