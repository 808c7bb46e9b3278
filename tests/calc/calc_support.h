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
#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/user_config.h"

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

} // namespace calctest
