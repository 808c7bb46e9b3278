/*
 * Defines each result global declared in calc_results.h, zero- or empty-initialised, and registers
 * KeepCalcData with the data module during static initialisation. The two helpers at the end
 * derive category-weighting shares from TotalCategoryWeight, EffectiveCategoryWeights,
 * CategoryEntryCounts and BonusCategoryIndex. They therefore read whatever the last CalcAverages
 * left in those globals.
 */
#include "core/calc/calc_results.h"
#include "core/calc/calc_data_module.h"
#include "core/markset_tables.h"

namespace QZ07_98 {

int16_t EffectiveWeighting = 0;
int16_t SelectedEntryCount = 0;
int16_t BonusCategoryIndex = 0;
float TotalEntryWeight = 0;
float TotalCategoryWeight = 0;
float EffectiveEntryWeights[MaxEntries + 1] = {};
float EffectiveCategoryWeights[CategoryRows] = {};
int16_t EntryValid[MaxEntries + 1] = {};
int16_t EntryCategoryIndex[MaxEntries + 1] = {};
int16_t CategoryEntryCounts[CategoryRows] = {};
float CategoryWeightTotals[CategoryRows] = {};
float CategoryAverages[CategoryTableSize] = {};
float CategoryClassMeans[CategoryTableSize] = {};
float CategoryWeightSums[CategoryTableSize] = {};
int16_t CategoryMarkCounts[CategoryTableSize] = {};
int16_t ZeroCounts[StudentStride] = {};
int16_t VoidelCounts[StudentStride] = {};
float WorkPercents[(MaxEntries + 1) * StudentStride] = {};
float WorkRawMarks[(MaxEntries + 1) * StudentStride] = {};
int16_t HasRealMark[CategoryTableSize] = {};
float EntryCategoryWeightValue = 0;

float StudentResults[CategoryTableSize] = {};
float StudentClassMeans[CategoryTableSize] = {};
int16_t StudentRanks[StudentStride] = {};
float ClassAverage = 0;
float ClassMedian = 0;
float TermWeightShare = 0;
QList<float> RankValues;
QList<int16_t> RankIndexes;
QList<int16_t> ChartValues;
float BumpedValue = 0;
QString CalcMethodCaption;
QString CalcMethodShortCaption;
QString ModeMethodCaption;

float ModeLevelTallies[(ModeTallyTop + 1) * StudentStride] = {};
float ModeTallyTotals[StudentStride] = {};
int16_t StudentModeLevels[StudentStride] = {};
int16_t CategoryModeLevels[CategoryTableSize] = {};
float StudentMedians[StudentStride] = {};
float MedianResults[CategoryTableSize] = {};
float MedianClassMedians[CategoryRows] = {};
float MedianClassMeans[CategoryRows] = {};
float BlendedResults[CategoryTableSize] = {};
float BlendedClassMeans[CategoryRows] = {};

QList<int16_t> EntryRanks;
float SectionMeans[MaxSections + 1] = {};
float SectionMeanPercents[MaxSections + 1] = {};
float EntryMedian = 0;

// The engine's tables join the data module's reset wherever the engine is linked.
[[maybe_unused]] const bool CalcDataKept = data_module::AddPart(&KeepCalcData);

float RegularCategoryWeight()
{
    // BonusCategoryIndex 0 means no BONUS category was met. Only an index in 1..30 that has
    // selected entries is subtracted. Example: total 100 with BONUS weight 10 gives 90, but the
    // same BONUS with 0 selected entries gives 100.
    const int bonus = BonusCategoryIndex;
    if (bonus < 1 || bonus >= CategoryRows || CategoryEntryCounts[bonus] == 0)
        return TotalCategoryWeight;
    return TotalCategoryWeight - EffectiveCategoryWeights[bonus];
}

float CategoryTargetShare(int c)
{
    const float total = RegularCategoryWeight();
    // The test !(total > 0) also catches NaN as well as zero and negative totals. The share uses
    // the category's own target in CategoryWeights, not its effective weight. Example: a target of
    // 30 against a regular weight of 120 gives 25 percent.
    if (!(total > 0) || c < 1 || c > MaxCategories)
        return 0;
    return CategoryWeights[c] / total * 100;
}

} // namespace QZ07_98
