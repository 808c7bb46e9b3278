#pragma once
// Results across the mark sets of the open class. CalcAllMarkSets loads and computes every mark
// set in turn and keeps each student's results per set in the tables below; CalcAcrossSets then
// combines the per-set results by the set weights (AcrossSetsSetWeights), and may be run again
// after every change of those weights. The combined evaluation, the combined reports, the
// comment screens, the export and the handheld summaries read these tables.
//
// Layout (flat tables, rows of StudentStride as everywhere):
//   per set and student:        set * StudentStride + s            (set 0: the combination)
//   mode shares:                set * AcrossModeSetStride + level * StudentStride + s
//   per category slot:          slot * AcrossSlotStride + set * StudentStride + s
//   category names:             slot * MarkSetStride + set
//   set info:                   field * MarkSetStride + set         (field 1 short code, 2 description)
// Slot k of a set is its k-th category (in category order) that has at least one counted entry.
#include "core/calc/calc_results.h"
#include "core/table_limits.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

namespace QZ07_98 {

constexpr int AcrossModeLevels = ModeTallyTop + 1;                      // levels 0..18
constexpr int AcrossModeSetStride = AcrossModeLevels * StudentStride;   // 5719
constexpr int AcrossSlotRows = MaxCategories + 1;                       // slots 0..30
constexpr int AcrossSlotStride = MarkSetStride * StudentStride;         // 30401
constexpr int AcrossSlotTableSize = AcrossSlotRows * AcrossSlotStride;

// ---------------------------------------------------------------- recreated by CalcAllMarkSets
// Overall result of each student in each set: unbumped as CalcAllMarkSets stores it, bumped by
// CalcAcrossSets for the sets it includes; set 0 the combined result.
extern QList<float> AcrossSetsResults;
// Class mean beside each result (0: no result in that set); student 0 of a set: the set's class
// average, or its class median under the Median method; set 0 the combined class mean.
extern QList<float> AcrossSetsClassMeans;
// The per-set results exactly as CalcAllMarkSets computed them, before any bump. Every
// CalcAcrossSets starts from these, so that running it again never bumps a result twice.
extern QList<float> AcrossSetsUnbumpedResults;
extern QList<QString> AcrossSetsSetInfo;       // field * MarkSetStride + set
extern QList<float> AcrossSetsSetWeights;      // per set; 0 for a set that gave nothing
extern QList<int16_t> AcrossSetsEntryCounts;   // per set: EntryCount; 0 for a set that gave nothing
extern QList<int16_t> AcrossSetsZeroCounts;    // per student: Zero! marks over the computed sets
extern QList<int16_t> AcrossSetsVoidelCounts;  // per student: entries without a mark
extern QList<int16_t> AcrossSetsEntryTotals;   // per student: counted entries of the sets attached to
extern int16_t AcrossSetsEntryTotal;           // counted entries of all sets; 0 nothing to show

// ---------------------------------------------------------------- fixed tables
extern int16_t AcrossSetsMethods[MarkSetStride];     // calculation method of each set
extern int16_t AcrossSetsWeightings[MarkSetStride];  // weighting of each set before its calculation
extern int16_t AcrossSetsModeLevels[MarkSetStride * StudentStride];
extern float AcrossSetsModeShares[MarkSetStride * AcrossModeSetStride];
extern int16_t AcrossSetsLastSlot[MarkSetStride];
extern QString AcrossSetsCategoryNames[AcrossSlotRows * MarkSetStride];
extern float AcrossSetsCategoryResults[AcrossSlotTableSize];
extern float AcrossSetsCategoryClassMeans[AcrossSlotTableSize];
extern float AcrossSetsCategoryShares[AcrossSlotTableSize];
extern int16_t AcrossSetsCategoryModeLevels[AcrossSlotTableSize];

// ---------------------------------------------------------------- written by CalcAcrossSets
extern int16_t AcrossSetsCount;                     // sets in the combination
extern int16_t AcrossSetsIncluded[MarkSetStride];   // their numbers, ascending, at 1..AcrossSetsCount
extern float AcrossSetsWeightTotals[StudentStride]; // weight of the included sets with a result
extern int16_t AcrossSetsModeLevel[StudentStride];  // combined mode level

// Readers of the tables above, bounded where a count or position indexes a fixed table.
float ResultInSet(int student, int set);                 // AcrossSetsResults
float ClassMeanInSet(int student, int set);              // AcrossSetsClassMeans
QString SetInfoField(int field, int set);                // AcrossSetsSetInfo
int IncludedSetCount();                                  // AcrossSetsCount, 0..MaxMarkSets
int IncludedSetAt(int position);                         // AcrossSetsIncluded

// ---------------------------------------------------------------- kept by the combined evaluation
// The working set weights as they stood after the combined evaluation's first calculation; its
// "Undo All Changes" returns to them. Per set 1..MarkSetCount.
extern float SavedSetWeights[MarkSetStride];
// Rank of each active student by his combined result, 1 the highest, students without a combined
// result after all others; 0 for every other record. Index 0..StudentCount + 1.
extern QList<int16_t> CombinedRanks;

// Where CalcAllMarkSets shows its progress, one caption per set ("Loading: " + the set's
// description). The windows concerned set these; the core calls a hook only when it is set.
struct AcrossSetsProgressHooks {
    // Progress code 1: the combined evaluation's loading label takes the caption and is shown.
    std::function<void(const QString &caption)> combinedLoading;
    // Progress code 3: the caption of the transfer-mode comment screen.
    std::function<void(const QString &caption)> transferCaption;
    // Progress code 6: the caption of the comment screen.
    std::function<void(const QString &caption)> commentCaption;
};
extern AcrossSetsProgressHooks AcrossSetsProgress;

// Loads and computes every mark set of the class (no bumping) and fills the tables above; then
// reloads the mark set that was current, with its attendance, and makes the remembered entry
// current again (the last entry when the set now has fewer). Unsaved changes of the current
// mark set are saved first; when they cannot be saved (a failed save, or temporary weights the
// user keeps), the user is asked whether to go on and lose them. Declined: the tables stay
// cleared (AcrossSetsEntryTotal 0) and the loaded mark set is not touched.
// progressCode: 1, 3 or 6 choose the hook above; any other value shows nothing.
void CalcAllMarkSets(const int16_t &progressCode);

// Combines the per-set results of the sets whose weight and entry count are above 0 by their
// weights: column 0 of the results and class means, the weight totals, the combined mode shares
// and levels. Starts from the unbumped per-set results each time, then bumps the included sets'
// results in place. Needs a completed CalcAllMarkSets of the open class.
void CalcAcrossSets();

} // namespace QZ07_98
