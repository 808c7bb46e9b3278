// Results across mark sets: every set loaded and computed in turn, then combined by set weights.
#include "core/calc/across_sets.h"

#include "core/attendance_file.h"
#include "core/calc/calculation.h"
#include "core/class_tables.h"
#include "core/level_tables.h"
#include "core/mark_file.h"
#include "core/markset_tables.h"
#include "core/seating_timetable.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/line_break.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <algorithm>
#include <limits>

namespace QZ07_98 {

QList<float> AcrossSetsResults;
QList<float> AcrossSetsClassMeans;
QList<float> AcrossSetsUnbumpedResults;
QList<QString> AcrossSetsSetInfo;
QList<float> AcrossSetsSetWeights;
QList<int16_t> AcrossSetsEntryCounts;
QList<int16_t> AcrossSetsZeroCounts;
QList<int16_t> AcrossSetsVoidelCounts;
QList<int16_t> AcrossSetsEntryTotals;
int16_t AcrossSetsEntryTotal = 0;

int16_t AcrossSetsMethods[MarkSetStride] = {};
int16_t AcrossSetsWeightings[MarkSetStride] = {};
int16_t AcrossSetsModeLevels[MarkSetStride * StudentStride] = {};
float AcrossSetsModeShares[MarkSetStride * AcrossModeSetStride] = {};
int16_t AcrossSetsLastSlot[MarkSetStride] = {};
QString AcrossSetsCategoryNames[AcrossSlotRows * MarkSetStride];
float AcrossSetsCategoryResults[AcrossSlotTableSize] = {};
float AcrossSetsCategoryClassMeans[AcrossSlotTableSize] = {};
float AcrossSetsCategoryShares[AcrossSlotTableSize] = {};
int16_t AcrossSetsCategoryModeLevels[AcrossSlotTableSize] = {};

int16_t AcrossSetsCount = 0;
int16_t AcrossSetsIncluded[MarkSetStride] = {};
float AcrossSetsWeightTotals[StudentStride] = {};
int16_t AcrossSetsModeLevel[StudentStride] = {};
float SavedSetWeights[MarkSetStride] = {};
QList<int16_t> CombinedRanks;

AcrossSetsProgressHooks AcrossSetsProgress;

float ResultInSet(int student, int set) { return AcrossSetsResults.value(set * StudentStride + student); }
float ClassMeanInSet(int student, int set) { return AcrossSetsClassMeans.value(set * StudentStride + student); }
QString SetInfoField(int field, int set) { return AcrossSetsSetInfo.value(field * MarkSetStride + set); }
int IncludedSetCount() { return std::clamp<int>(AcrossSetsCount, 0, MaxMarkSets); }
int IncludedSetAt(int position) { return AcrossSetsIncluded[std::clamp(position, 0, MaxMarkSets)]; }

namespace {

const QString AllTermsFilter = QStringLiteral("[ALL]");

int Students() { return std::clamp<int>(StudentCount, 0, MaxStudents); }
int Sets() { return std::clamp<int>(MarkSetCount, 0, MaxMarkSets); }
int TopModeLevel() { return std::clamp<int>(ModeLevelCount, 0, ModeTallyTop); }

template <typename T, size_t N>
void Clear(T (&table)[N], T value = T())
{
    std::fill(std::begin(table), std::end(table), value);
}

// Sums of 16-bit counts over up to 100 sets of 1000 entries can pass 32767; they stop there
// instead of overflowing.
void AddCount(int16_t &total, int amount)
{
    total = int16_t(std::min<int>(int(total) + amount, std::numeric_limits<int16_t>::max()));
}

float Bumped(float value)
{
    ApplyBump(value);
    return BumpedValue;
}

// The per-set rows (sets 0..this) of the fixed tables below that may hold values of an earlier
// run; every row after it is empty, as all of them are at the start. A class has a few sets of the
// hundred the tables have room for: clearing only their rows spares each run from touching
// megabytes of memory that it never uses.
int RowsInUse = 0;

// Empties rows 0..rows of a table whose row r is [r * rowSize, (r + 1) * rowSize) within each of
// its `blocks` blocks of blockSize.
template <typename T>
void ClearRows(T *table, int rows, int rowSize, int blocks = 1, int blockSize = 0)
{
    for (int b = 0; b < blocks; ++b) {
        T *block = table + size_t(b) * size_t(blockSize);
        std::fill(block, block + size_t(rows + 1) * size_t(rowSize), T());
    }
}

// The tables of this run, recreated or cleared.
void ClearAllSetsTables()
{
    const int perSet = (Sets() + 1) * StudentStride;
    AcrossSetsResults = QList<float>(perSet, 0.0f);
    AcrossSetsClassMeans = QList<float>(perSet, 0.0f);
    AcrossSetsUnbumpedResults = QList<float>(perSet, 0.0f);
    AcrossSetsSetInfo = QList<QString>(MarkSetFieldCount * MarkSetStride);
    AcrossSetsSetWeights = QList<float>(Sets() + 1, 0.0f);
    AcrossSetsEntryCounts = QList<int16_t>(Sets() + 1, 0);
    AcrossSetsZeroCounts = QList<int16_t>(StudentStride, 0);
    AcrossSetsVoidelCounts = QList<int16_t>(StudentStride, 0);
    AcrossSetsEntryTotals = QList<int16_t>(StudentStride, 0);
    AcrossSetsEntryTotal = 0;
    Clear(AcrossSetsMethods);
    Clear(AcrossSetsWeightings);
    Clear(AcrossSetsLastSlot);
    const int rows = std::max(RowsInUse, Sets());
    ClearRows(AcrossSetsModeLevels, rows, StudentStride);
    ClearRows(AcrossSetsModeShares, rows, AcrossModeSetStride);
    ClearRows(AcrossSetsCategoryNames, rows, 1, AcrossSlotRows, MarkSetStride);
    ClearRows(AcrossSetsCategoryResults, rows, StudentStride, AcrossSlotRows, AcrossSlotStride);
    ClearRows(AcrossSetsCategoryClassMeans, rows, StudentStride, AcrossSlotRows, AcrossSlotStride);
    ClearRows(AcrossSetsCategoryShares, rows, StudentStride, AcrossSlotRows, AcrossSlotStride);
    ClearRows(AcrossSetsCategoryModeLevels, rows, StudentStride, AcrossSlotRows, AcrossSlotStride);
    // This run writes the rows of its sets only.
    RowsInUse = Sets();
}

void ShowProgress(int16_t code, int set)
{
    const QString caption = QStringLiteral("Loading: ") + MarkSetTable[2 * MarkSetStride + set];
    const std::function<void(const QString &)> *hook = nullptr;
    if (code == 1)
        hook = &AcrossSetsProgress.combinedLoading;
    else if (code == 3)
        hook = &AcrossSetsProgress.transferCaption;
    else if (code == 6)
        hook = &AcrossSetsProgress.commentCaption;
    if (hook && *hook)
        (*hook)(caption);
    vb::DoEvents();
}

bool HasPendingChanges()
{
    return MarkSetChanged > 0 || AttendanceChanges > 0 || SeatingChanged > 0;
}

// Every mark file is read again below, which would drop unsaved changes of the loaded mark set.
// They are saved first, as the windows save them; what could not be saved (a failed save, or
// weights the user keeps temporary) is lost only when the user says so. Returns false when the
// user keeps the changes: nothing may be loaded then.
bool KeepPendingChanges()
{
    if (MarkSetChanged > 0)
        SaveMarkFile(); // asks first when weights were kept temporary
    if (AttendanceChanges > 0)
        SaveAttendance();
    if (SeatingChanged > 0)
        SaveSeatingPlan();
    if (!HasPendingChanges())
        return true;
    const int answer = vb::MsgBox(
        QStringLiteral("The changes made to the Mark Set [") + CurrentSetDescription +
            QStringLiteral("] have not been saved.") + LF + LF +
            QStringLiteral("To calculate results across all Mark Sets every Mark Set is loaded again "
                           "from its file, and these changes (marks, weights, attendance or seating) "
                           "would be lost.") +
            LF + LF + QStringLiteral("Do you want to continue and LOSE these changes?"),
        vb::vbYesNo | vb::vbExclamation | vb::vbDefaultButton2, QStringLiteral("UNSAVED CHANGES"));
    return answer == vb::vbYes;
}

// What the across-sets views need of the set just computed.
void KeepSetResults(int set)
{
    const int students = Students();
    const int levels = TopModeLevel();
    AddCount(AcrossSetsEntryTotal, SelectedEntryCount);
    for (int s = 1; s <= students; ++s) {
        AcrossSetsModeLevels[set * StudentStride + s] = StudentModeLevels[s];
        if (ModeTallyTotals[s] > 0) {
            for (int L = 0; L <= levels; ++L)
                AcrossSetsModeShares[set * AcrossModeSetStride + L * StudentStride + s] =
                    RoundOneDecimal(ModeLevelTallies[L * StudentStride + s] * 100 / ModeTallyTotals[s]);
        }
        AcrossSetsResults[set * StudentStride + s] = StudentResults[s];
        AcrossSetsUnbumpedResults[set * StudentStride + s] = StudentResults[s];
        AcrossSetsClassMeans[set * StudentStride + s] = StudentClassMeans[s];
        AddCount(AcrossSetsZeroCounts[s], ZeroCounts[s]);
        AddCount(AcrossSetsVoidelCounts[s], VoidelCounts[s]);
        if (StudentMembership[set * StudentStride + s] == 1)
            AddCount(AcrossSetsEntryTotals[s], SelectedEntryCount);
    }
    AcrossSetsClassMeans[set * StudentStride] = AcrossSetsMethods[set] == 1 ? ClassMedian : ClassAverage;

    // Category slots: the categories with counted entries, in category order.
    int slot = 0;
    const int categories = std::clamp<int>(CategoryCount, 0, MaxCategories);
    for (int c = 1; c <= categories; ++c) {
        if (CategoryEntryCounts[c] <= 0)
            continue;
        ++slot;
        AcrossSetsLastSlot[set] = int16_t(slot);
        AcrossSetsCategoryNames[slot * MarkSetStride + set] = CategoryNames[c];
        for (int s = 1; s <= students; ++s) {
            const int at = slot * AcrossSlotStride + set * StudentStride + s;
            AcrossSetsCategoryModeLevels[at] = CategoryModeLevels[c * StudentStride + s];
            if (WeightingMethod == 0 || WeightingMethod == 1) {
                const float total = CategoryWeightSums[s];
                const float own = CategoryWeightSums[c * StudentStride + s];
                float share = 0;
                if (total > 0 && own > 0)
                    share = (WeightingMethod == 0 ? own : CategoryWeights[c]) / total * 100;
                AcrossSetsCategoryShares[at] = share;
            }
            const float result = StudentResults[c * StudentStride + s];
            const float classMean = StudentClassMeans[c * StudentStride + s];
            if (result != 0 || classMean != 0) {
                AcrossSetsCategoryResults[at] = BumpOverallOnly == 1 ? result : Bumped(result);
                AcrossSetsCategoryClassMeans[at] = classMean;
            } else {
                AcrossSetsCategoryResults[at] = 0;
                AcrossSetsCategoryClassMeans[at] = 0;
            }
        }
    }
}

} // namespace

void CalcAllMarkSets(const int16_t &progressCode)
{
    // Unsaved changes are dealt with before anything is cleared or loaded (a save may itself
    // write the handheld summary, which runs this calculation).
    if (!KeepPendingChanges()) {
        ClearAllSetsTables();
        return;
    }

    // The tables start empty; the set and entry on view are remembered for the reload.
    ClearAllSetsTables();
    const int16_t rememberedSet =
        (CurrentMarkSet >= 1 && CurrentMarkSet <= MarkSetCount) ? CurrentMarkSet : int16_t(1);
    const int16_t rememberedEntry = (CurrentEntry >= 1 && CurrentEntry <= EntryCount) ? CurrentEntry : int16_t(1);

    const int sets = Sets();
    for (int set = 1; set <= sets; ++set) {
        ShowProgress(progressCode, set);
        AcrossSetsSetWeights[set] = MarkSetWeights[set];
        AcrossSetsSetInfo[1 * MarkSetStride + set] = MarkSetTable[1 * MarkSetStride + set];
        AcrossSetsSetInfo[2 * MarkSetStride + set] = MarkSetTable[2 * MarkSetStride + set];

        CurrentMarkSet = int16_t(set);
        LoadMarkFileForCalculation();
        const bool loaded = ReplyCode == 0;
        bool counted = false;
        if (loaded && EntryCount > 0) {
            AcrossSetsEntryCounts[set] = EntryCount;
            CheckCategoryWeights();
            AcrossSetsMethods[set] = CalcMethod;
            if (CalcMethod == 3)
                WeightingMethod = 1;
            AcrossSetsWeightings[set] = WeightingMethod;
            QString term = AllTermsFilter;
            QString category = AllTermsFilter;
            CalcMarkSet(term, category, 1);
            counted = SelectedEntryCount > 0;
        }
        if (counted) {
            KeepSetResults(set);
        } else {
            MarkSetMenuRefresh = 1;
            if (!loaded)
                MarkSetLoadFailed[set] = 1;
            AcrossSetsSetWeights[set] = 0;
            AcrossSetsEntryCounts[set] = 0;
        }
    }

    CurrentMarkSet = rememberedSet;
    LoadMarkFile(1);
    CurrentEntry = (rememberedEntry >= 1 && rememberedEntry <= EntryCount) ? rememberedEntry : EntryCount;
}

void CalcAcrossSets()
{
    const int students = Students();
    const int levels = TopModeLevel();
    // Only what a completed CalcAllMarkSets sized can be combined.
    const int sets = std::min<int>(Sets(), int(AcrossSetsResults.size() / StudentStride) - 1);
    const int weighted = std::min<int>(sets, std::min(AcrossSetsSetWeights.size(), AcrossSetsEntryCounts.size()) - 1);

    // Column 0 and the combined shares; every per-set result back to its unbumped value, so
    // that a second run combines and bumps exactly what the first did.
    Clear(AcrossSetsModeLevel);
    Clear(AcrossSetsIncluded);
    Clear(AcrossSetsWeightTotals);
    AcrossSetsCount = 0;
    for (int set = 1; set <= sets; ++set)
        for (int s = 0; s <= students; ++s)
            AcrossSetsResults[set * StudentStride + s] = AcrossSetsUnbumpedResults[set * StudentStride + s];
    for (int s = 0; s <= students && sets >= 0; ++s) {
        AcrossSetsResults[s] = 0;
        AcrossSetsClassMeans[s] = 0;
        for (int L = 0; L <= levels; ++L)
            AcrossSetsModeShares[L * StudentStride + s] = 0;
    }

    for (int set = 1; set <= weighted; ++set) {
        const float w = AcrossSetsSetWeights[set];
        if (!(w > 0 && AcrossSetsEntryCounts[set] > 0))
            continue;
        ++AcrossSetsCount;
        AcrossSetsIncluded[AcrossSetsCount] = int16_t(set);
        for (int s = 1; s <= students; ++s) {
            for (int L = 0; L <= levels; ++L)
                AcrossSetsModeShares[L * StudentStride + s] +=
                    AcrossSetsModeShares[set * AcrossModeSetStride + L * StudentStride + s] * w;
            const int at = set * StudentStride + s;
            if (AcrossSetsClassMeans[at] > 0) {
                if (AcrossSetsResults[at] > 0.01f) {
                    AcrossSetsResults[s] += w * AcrossSetsResults[at];
                    AcrossSetsResults[at] = Bumped(AcrossSetsResults[at]);
                }
                AcrossSetsClassMeans[s] += w * AcrossSetsClassMeans[at];
                AcrossSetsWeightTotals[s] += w;
            }
        }
    }

    // Weighted means of the active students; a result of zero stays told apart from none.
    for (int s = 1; s <= students && sets >= 0; ++s) {
        const float total = AcrossSetsWeightTotals[s];
        if (StudentMembership[s] != 1 || !(total > 0))
            continue;
        AcrossSetsResults[s] /= total;
        AcrossSetsClassMeans[s] /= total;
        if (AcrossSetsResults[s] == 0 && AcrossSetsClassMeans[s] > 0)
            AcrossSetsResults[s] = ZeroResult;
        AcrossSetsResults[s] = Bumped(AcrossSetsResults[s]);
    }

    // The combined mode level: the largest share, the higher level on a tie.
    for (int s = 1; s <= students; ++s) {
        int level = 0;
        float best = 0;
        for (int L = 0; L <= levels; ++L) {
            const float share = AcrossSetsModeShares[L * StudentStride + s];
            if (share >= best) {
                level = L;
                best = share;
            }
        }
        AcrossSetsModeLevel[s] = int16_t(level);
    }

    // Combined shares in percent.
    for (int s = 1; s <= students; ++s) {
        float sum = 0;
        for (int L = 0; L <= levels; ++L)
            sum += AcrossSetsModeShares[L * StudentStride + s];
        if (sum > 0)
            for (int L = 0; L <= levels; ++L)
                AcrossSetsModeShares[L * StudentStride + s] =
                    RoundOneDecimal(AcrossSetsModeShares[L * StudentStride + s] * 100 / sum);
    }
}

} // namespace QZ07_98
