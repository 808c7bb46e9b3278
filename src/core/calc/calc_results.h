#pragma once
// What a calculation of the loaded mark set leaves: the selection and weights of the weighted
// averages, each student's overall and per-category results, class means, ranks, class average
// and median, mode levels, medians, blended values, counts of Zero! and missing marks, and the
// statistics of one entry. Every table lives until the next calculation; the windows, reports
// and exports read them between calculations.
//
// Tables by category (or level, or entry) and student are flat with rows of StudentStride:
// category k, student s at k * StudentStride + s; row 0 is the overall value. Categories run
// 1 to 30, students 1..300, entries 1..1000. Result convention: 0 no result, 0.001 a result of
// zero (a student whose marks are all Zero!), above 0 a result.
#include "core/table_limits.h"

#include <QList>
#include <QString>
#include <cstdint>

namespace QZ07_98 {

constexpr int CategoryRows = MaxCategories + 1;               // categories 0..30
constexpr int CategoryTableSize = CategoryRows * StudentStride; // category * StudentStride + s
constexpr int ModeTallyTop = 18;                              // mode levels tallied: rows 0..18
constexpr float ZeroResult = 0.001f;                          // a result of zero

// ---------------------------------------------------------------- weighted averages
extern int16_t EffectiveWeighting;  // 0 by entry weight (Entry, Equal), 1 by category weight
extern int16_t SelectedEntryCount;  // entries selected by the filters
extern int16_t BonusCategoryIndex;  // the BONUS category, 0 when none was met
extern float TotalEntryWeight;      // effective weights of the selected entries outside BONUS
extern float TotalCategoryWeight;   // effective weights of the categories with selected entries
// The weight the categories' shares are taken of under category weighting: TotalCategoryWeight
// without BONUS, which adds to the results beyond the regular categories (as TotalEntryWeight
// leaves BONUS out under entry weighting).
float RegularCategoryWeight();
// The share of the overall result that category c's target carries under category weighting, in
// percent of RegularCategoryWeight(), as the student reports give it; BONUS gets its share beside
// the regular categories'. Every window and printout that shows a category's share under
// category weighting takes it here. 0 when no regular category counts.
float CategoryTargetShare(int c);
extern float EffectiveEntryWeights[MaxEntries + 1];
extern float EffectiveCategoryWeights[CategoryRows];
extern int16_t EntryValid[MaxEntries + 1];         // selected entries at 1..SelectedEntryCount
extern int16_t EntryCategoryIndex[MaxEntries + 1]; // category of each selected entry, else 0
extern int16_t CategoryEntryCounts[CategoryRows];  // selected entries per category
extern float CategoryWeightTotals[CategoryRows];   // effective weights of them per category
// category * StudentStride + student; row 0 overall.
extern float CategoryAverages[CategoryTableSize];    // weighted average percent
extern float CategoryClassMeans[CategoryTableSize];  // weighted class mean over the same entries
extern float CategoryWeightSums[CategoryTableSize];  // weights of the entries marked; row 0 the total weight
extern int16_t CategoryMarkCounts[CategoryTableSize]; // marks and Zero! marks
extern int16_t ZeroCounts[StudentStride];            // Zero! marks among the selected entries
extern int16_t VoidelCounts[StudentStride];          // selected entries without a mark
// entry * StudentStride + student: the marks as the calculation uses them (a Zero! as 0.001).
extern float WorkPercents[(MaxEntries + 1) * StudentStride];
extern float WorkRawMarks[(MaxEntries + 1) * StudentStride];
// category * StudentStride + student (row 0 any category): 1 when a mark other than Zero! exists.
extern int16_t HasRealMark[CategoryTableSize];
extern float EntryCategoryWeightValue; // EntryCategoryWeight

// ---------------------------------------------------------------- driver results
extern float StudentResults[CategoryTableSize];    // by method, bumped; row 0 overall
extern float StudentClassMeans[CategoryTableSize]; // class value beside each result; rows 1..30 at
                                                   // student 0: class average of the category
extern int16_t StudentRanks[StudentStride];        // 1 highest; 0 no result
extern float ClassAverage;
extern float ClassMedian;
extern float TermWeightShare;                      // percent of the entry weight in the term
extern QList<float> RankValues;                    // ranking scratch, 0..StudentCount + 1
extern QList<int16_t> RankIndexes;
extern QList<int16_t> ChartValues;                 // the charts' counts or shares, sized by each chart
extern float BumpedValue;                          // ApplyBump
extern QString CalcMethodCaption;                  // CalcMethodName
extern QString CalcMethodShortCaption;
extern QString ModeMethodCaption;

// ---------------------------------------------------------------- median, mode and blended
extern float ModeLevelTallies[(ModeTallyTop + 1) * StudentStride]; // level * StudentStride + s
extern float ModeTallyTotals[StudentStride];
extern int16_t StudentModeLevels[StudentStride];
extern int16_t CategoryModeLevels[CategoryTableSize];
extern float StudentMedians[StudentStride];        // medians of the last CalcStudentMedians
extern float MedianResults[CategoryTableSize];     // row 0 overall, rows 1..30 per category
extern float MedianClassMedians[CategoryRows];
extern float MedianClassMeans[CategoryRows];
extern float BlendedResults[CategoryTableSize];    // rows 1..30 category values, row 0 the result
extern float BlendedClassMeans[CategoryRows];

// ---------------------------------------------------------------- one entry's statistics
extern QList<int16_t> EntryRanks;            // 0 to StudentCount; 0 for students not attached
extern float SectionMeans[MaxSections + 1];
extern float SectionMeanPercents[MaxSections + 1];
extern float EntryMedian;

} // namespace QZ07_98
