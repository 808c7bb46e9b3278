// The globals of the calculation engine's results, for ResetDataModule. A new global of a
// calculation header joins the list below.
#include "core/calc/calc_data_module.h"

#include "core/data_module.h"

#include "core/calc/across_sets.h"
#include "core/calc/calc_results.h"

namespace QZ07_98 {

// Called through the function pointer that calc_results.cpp registers with data_module::AddPart,
// so this list reaches the data module wherever the engine is linked. The function reads no table
// itself; it only hands each global to Keep and returns the records in one vector.
std::vector<data_module::Kept> KeepCalcData()
{
    using data_module::Keep;
    // The groups follow the two headers: the across-sets globals first, then every global defined
    // in calc_results.cpp. Scalars such as ClassAverage, the QList scratch lists and the QString
    // captions are listed alongside the arrays. A global of these headers that is left out here is
    // never handed to the data module by this function.
    return {
        // core/calc/across_sets.h
        Keep(AcrossSetsResults),
        Keep(AcrossSetsClassMeans),
        Keep(AcrossSetsUnbumpedResults),
        Keep(AcrossSetsSetInfo),
        Keep(AcrossSetsSetWeights),
        Keep(AcrossSetsEntryCounts),
        Keep(AcrossSetsZeroCounts),
        Keep(AcrossSetsVoidelCounts),
        Keep(AcrossSetsEntryTotals),
        Keep(AcrossSetsEntryTotal),
        Keep(AcrossSetsMethods),
        Keep(AcrossSetsWeightings),
        Keep(AcrossSetsModeLevels),
        Keep(AcrossSetsModeShares),
        Keep(AcrossSetsLastSlot),
        Keep(AcrossSetsCategoryNames),
        Keep(AcrossSetsCategoryResults),
        Keep(AcrossSetsCategoryClassMeans),
        Keep(AcrossSetsCategoryShares),
        Keep(AcrossSetsCategoryModeLevels),
        Keep(AcrossSetsCount),
        Keep(AcrossSetsIncluded),
        Keep(AcrossSetsWeightTotals),
        Keep(AcrossSetsModeLevel),
        Keep(SavedSetWeights),
        Keep(CombinedRanks),
        Keep(AcrossSetsProgress),
        // core/calc/calc_results.h
        Keep(EffectiveWeighting),
        Keep(SelectedEntryCount),
        Keep(BonusCategoryIndex),
        Keep(TotalEntryWeight),
        Keep(TotalCategoryWeight),
        Keep(EffectiveEntryWeights),
        Keep(EffectiveCategoryWeights),
        Keep(EntryValid),
        Keep(EntryCategoryIndex),
        Keep(CategoryEntryCounts),
        Keep(CategoryWeightTotals),
        Keep(CategoryAverages),
        Keep(CategoryClassMeans),
        Keep(CategoryWeightSums),
        Keep(CategoryMarkCounts),
        Keep(ZeroCounts),
        Keep(VoidelCounts),
        Keep(WorkPercents),
        Keep(WorkRawMarks),
        Keep(HasRealMark),
        Keep(EntryCategoryWeightValue),
        Keep(StudentResults),
        Keep(StudentClassMeans),
        Keep(StudentRanks),
        Keep(ClassAverage),
        Keep(ClassMedian),
        Keep(TermWeightShare),
        Keep(RankValues),
        Keep(RankIndexes),
        Keep(ChartValues),
        Keep(BumpedValue),
        Keep(CalcMethodCaption),
        Keep(CalcMethodShortCaption),
        Keep(ModeMethodCaption),
        Keep(ModeLevelTallies),
        Keep(ModeTallyTotals),
        Keep(StudentModeLevels),
        Keep(CategoryModeLevels),
        Keep(StudentMedians),
        Keep(MedianResults),
        Keep(MedianClassMedians),
        Keep(MedianClassMeans),
        Keep(BlendedResults),
        Keep(BlendedClassMeans),
        Keep(EntryRanks),
        Keep(SectionMeans),
        Keep(SectionMeanPercents),
        Keep(EntryMedian),
    };
}

} // namespace QZ07_98
