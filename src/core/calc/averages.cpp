// Weighted averages: the selection of entries, the effective weights and each student's weighted
// average per category and overall with the class mean over the same entries.
#include "core/calc/calc_keys.h"
#include "core/calc/calc_results.h"
#include "core/calc/calculation.h"

#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <algorithm>

namespace QZ07_98 {

namespace {

// Filters are compared with this text exactly, without trimming or case folding, so only "[ALL]"
// itself means every term or every category.
const QString AllFilter = QStringLiteral("[ALL]");

// Clamped so that a negative or oversized count can never drive a loop past the fixed tables; a
// negative count gives 0 and no loop runs.
int Entries() { return std::clamp<int>(EntryCount, 0, MaxEntries); }
int Categories() { return std::clamp<int>(CategoryCount, 0, MaxCategories); }

} // namespace

// Trims and uppercases, so " Test " and "TEST" give the same key.
QString FilterKey(const QString &text) { return vb::UCase(vb::Trim(text)); }

bool IsBonusName(const QString &name) { return FilterKey(name) == QLatin1String("BONUS"); }

// The all-filter must match as typed; any other filter matches after both sides are normalised,
// e.g. "term 1" matches " TERM 1 ".
bool FilterMatches(const QString &filter, const QString &value)
{
    return filter == AllFilter || FilterKey(filter) == FilterKey(value);
}

// Reads EffectiveEntryWeights, so the weights must be set first, as CalcAverages does. passingTerm
// needs a nonzero weight and a term match; passing also needs a category match. categoryNumbers
// maps each entry to a category number, or 0 when no category matches.
CalcKeys BuildCalcKeys(const QString &term, const QString &category)
{
    const int entries = Entries();
    const int categories = Categories();
    CalcKeys keys;
    keys.passing.assign(entries + 1, 0);
    keys.passingTerm.assign(entries + 1, 0);
    keys.categoryNumbers.assign(entries + 1, 0);
    keys.entryCategoryKeys.resize(entries + 1);
    keys.categoryKeys.resize(categories + 1);
    // Only indices 1..categories are used; categories is clamped to MaxCategories, and
    // CategoryRows holds that range.
    QString upper[CategoryRows];
    for (int k = 1; k <= categories; ++k) {
        keys.categoryKeys[k] = FilterKey(CategoryNames[k]);
        upper[k] = vb::UCase(CategoryNames[k]);
    }
    const bool allTerms = term == AllFilter;
    const bool allCategories = category == AllFilter;
    const QString termKey = FilterKey(term);
    const QString categoryKey = FilterKey(category);
    for (int e = 1; e <= entries; ++e) {
        keys.entryCategoryKeys[e] = FilterKey(EntryCategories[e]);
        const QString entryUpper = vb::UCase(EntryCategories[e]);
        // The match here is uppercased but untrimmed, unlike entryCategoryKeys. The first equal
        // name wins, so with duplicate category names the entry gets the lower number.
        for (int k = 1; k <= categories; ++k) {
            if (upper[k] == entryUpper) {
                keys.categoryNumbers[e] = static_cast<int16_t>(k);
                break;
            }
        }
        keys.passingTerm[e] = EffectiveEntryWeights[e] != 0 && (allTerms || FilterKey(EntryTerms[e]) == termKey);
        keys.passing[e] = keys.passingTerm[e] && (allCategories || keys.entryCategoryKeys[e] == categoryKey);
    }
    return keys;
}

void CalcAverages(const QString &term, const QString &category)
{
    CalcKeys keys;
    CalcAverages(term, category, keys);
}

// keys comes back filled, so callers can reuse the selection that this calculation made.
void CalcAverages(const QString &term, const QString &category, CalcKeys &keys)
{
    const int students = std::clamp<int>(StudentCount, 0, MaxStudents);
    const int entries = std::clamp<int>(EntryCount, 0, MaxEntries);
    const int categories = std::clamp<int>(CategoryCount, 0, MaxCategories);
    // Row CurrentMarkSet of StudentMembership: a student counts in this set only where the value
    // is 1.
    const int16_t *attached = StudentMembership + CurrentMarkSet * StudentStride;

    // Fresh tables.
    std::fill(std::begin(EffectiveEntryWeights), std::end(EffectiveEntryWeights), 0.0f);
    std::fill(std::begin(EffectiveCategoryWeights), std::end(EffectiveCategoryWeights), 0.0f);
    std::fill(std::begin(EntryValid), std::end(EntryValid), int16_t(0));
    std::fill(std::begin(EntryCategoryIndex), std::end(EntryCategoryIndex), int16_t(0));
    std::fill(std::begin(CategoryEntryCounts), std::end(CategoryEntryCounts), int16_t(0));
    std::fill(std::begin(CategoryWeightTotals), std::end(CategoryWeightTotals), 0.0f);
    std::fill(std::begin(CategoryAverages), std::end(CategoryAverages), 0.0f);
    std::fill(std::begin(CategoryClassMeans), std::end(CategoryClassMeans), 0.0f);
    std::fill(std::begin(CategoryWeightSums), std::end(CategoryWeightSums), 0.0f);
    std::fill(std::begin(CategoryMarkCounts), std::end(CategoryMarkCounts), int16_t(0));
    std::fill(std::begin(ZeroCounts), std::end(ZeroCounts), int16_t(0));
    std::fill(std::begin(VoidelCounts), std::end(VoidelCounts), int16_t(0));
    // The working copies: every cell of the entries' rows is written below, the rest cleared here.
    std::fill(WorkPercents, WorkPercents + StudentStride, 0.0f);
    std::fill(WorkRawMarks, WorkRawMarks + StudentStride, 0.0f);
    // Rows 1..entries are written in full by the loop below, including the tail past the last
    // student, so only row 0 and the rows after the entries need clearing here.
    std::fill(WorkPercents + (entries + 1) * StudentStride, std::end(WorkPercents), 0.0f);
    std::fill(WorkRawMarks + (entries + 1) * StudentStride, std::end(WorkRawMarks), 0.0f);
    std::fill(std::begin(HasRealMark), std::end(HasRealMark), int16_t(0));
    std::fill(std::begin(BlendedResults), std::end(BlendedResults), 0.0f);
    std::fill(std::begin(BlendedClassMeans), std::end(BlendedClassMeans), 0.0f);
    BonusCategoryIndex = 0;
    TotalEntryWeight = 0;
    TotalCategoryWeight = 0;
    SelectedEntryCount = 0;
    // Only category weighting (1) turns on category weights. Methods 0 and 2 both use entry
    // weights; 2 just makes every weight equal.
    EffectiveWeighting = WeightingMethod == 1 ? 1 : 0;
    const bool equalWeights = WeightingMethod == 2;

    // Entry weights and working copies of the marks (a Zero! as 0.001). An entry without an
    // out-of cannot be turned into percents and counts nowhere, like an entry of weight 0.
    for (int e = 1; e <= entries; ++e) {
        // Equal weights turn every positive weight into 1: weights 2, 0, 5 become 1, 0, 1.
        float w = equalWeights ? (EntryWeights[e] > 0 ? 1.0f : 0.0f) : EntryWeights[e];
        if (!(EntryOutOf[e] > 0))
            w = 0;
        EffectiveEntryWeights[e] = w;
        const int row = e * StudentStride;
        WorkPercents[row] = 0;
        WorkRawMarks[row] = 0;
        for (int s = 1; s <= students; ++s) {
            const float p = MarkPercents[row + s];
            // A positive percent is kept, a negative one (a Zero!) becomes ZeroResult, and 0 (no
            // mark) stays 0. This lets later tests tell a Zero! from a blank by sign alone.
            WorkPercents[row + s] = p > 0 ? p : p < 0 ? ZeroResult : 0.0f;
            WorkRawMarks[row + s] = p > 0 ? RawMarks[row + s] : p < 0 ? ZeroResult : 0.0f;
        }
        std::fill(WorkPercents + row + students + 1, WorkPercents + row + StudentStride, 0.0f);
        std::fill(WorkRawMarks + row + students + 1, WorkRawMarks + row + StudentStride, 0.0f);
    }

    // Category weights.
    for (int k = 1; k <= categories; ++k)
        EffectiveCategoryWeights[k] = equalWeights ? (CategoryWeights[k] > 0 ? 1.0f : 0.0f) : CategoryWeights[k];

    // Entry class means and the selection.
    keys = BuildCalcKeys(term, category);
    const std::vector<char> &passing = keys.passing;
    const std::vector<int16_t> &categoryNumbers = keys.categoryNumbers;
    const std::vector<QString> &categoryKeys = keys.categoryKeys;
    bool bonusName[CategoryRows] = {};
    for (int k = 1; k <= categories; ++k)
        bonusName[k] = categoryKeys[k] == QLatin1String("BONUS");
    for (int e = 1; e <= entries; ++e) {
        const int row = e * StudentStride;
        // Class means are recomputed only while the flag is set, and it is reset after the loop.
        // Otherwise the means of an earlier run are kept.
        if (RecalcEntryMeans > 0) {
            int count = 0;
            float sum = 0;
            for (int s = 1; s <= students; ++s) {
                // Blanks are skipped, but a Zero! counts. For example, raw marks 8, Zero! and
                // blank, out of 10, give count 2 and a mean of about 4, which is about 40 percent.
                if (attached[s] != 1 || WorkRawMarks[row + s] == 0)
                    continue;
                ++count;
                if (WorkRawMarks[row + s] > 0)
                    sum += WorkRawMarks[row + s];
            }
            EntryClassMeans[e] = count > 0 ? sum / count : 0;
            // An out-of of 0 gives no percent rather than an infinite one.
            EntryClassMeanPercents[e] = count > 0 && EntryOutOf[e] > 0 ? EntryClassMeans[e] / EntryOutOf[e] * 100 : 0;
        }

        bool selected = passing[e] != 0;

        const QString &entryKey = keys.entryCategoryKeys[e];
        for (int j = 1; j <= categories; ++j) {
            if (bonusName[j])
                BonusCategoryIndex = static_cast<int16_t>(j);
            if (categoryKeys[j] == entryKey) {
                // Under category weighting, an entry whose category weighs 0 would add nothing, so
                // it is left out of the selection.
                if (EffectiveCategoryWeights[j] == 0 && EffectiveWeighting == 1)
                    selected = false;
                break;
            }
        }
        // An entry whose category is not listed (the mark-file reader prevents it) would land
        // in the overall column; it is left out instead.
        const int k = categoryNumbers[e];
        if (!selected || k == 0)
            continue;
        // EntryValid becomes a 1-based list of the selected entry numbers, in entry order.
        // SelectedEntryCount is its length.
        EntryValid[++SelectedEntryCount] = static_cast<int16_t>(e);
        EntryCategoryIndex[e] = static_cast<int16_t>(k);
        ++CategoryEntryCounts[k];
        CategoryWeightTotals[k] += EffectiveEntryWeights[e];
        if (k != BonusCategoryIndex)
            TotalEntryWeight += EffectiveEntryWeights[e];
    }

    RecalcEntryMeans = 0;

    // The selected entries' marks of every attached student, entry by entry in entry order
    // (each student's sums are built in the same order as student by student).
    for (int i = 1; i <= SelectedEntryCount; ++i) {
        const int e = EntryValid[i];
        const int row = e * StudentStride;
        const int k = EntryCategoryIndex[e];
        const float w = EffectiveEntryWeights[e];
        const float classPercent = EntryClassMeanPercents[e];
        for (int s = 1; s <= students; ++s) {
            if (attached[s] != 1)
                continue;
            const float p = WorkPercents[row + s];
            const int cell = k * StudentStride + s;
            // A Zero! passes this test through ZeroResult, and its negative raw mark counts it in
            // ZeroCounts instead of as a real mark. A blank only adds to VoidelCounts and adds no
            // weight.
            if (p > 0) {
                CategoryAverages[cell] += p * w;
                if (RawMarks[row + s] >= 0) {
                    HasRealMark[s] = 1;
                    HasRealMark[cell] = 1;
                } else {
                    ++ZeroCounts[s];
                }
                CategoryClassMeans[cell] += w * classPercent;
                CategoryWeightSums[cell] += w;
                ++CategoryMarkCounts[cell];
            } else {
                ++VoidelCounts[s];
            }
        }
    }

    // Each attached student's category averages and overall result.
    const int bonus = BonusCategoryIndex;
    for (int s = 1; s <= students; ++s) {
        if (attached[s] != 1)
            continue;
        // Row 0 of CategoryWeightSums holds the student's overall divisor, built from the
        // categories below.
        float &totalWeight = CategoryWeightSums[s];
        for (int k = 1; k <= categories; ++k) {
            const int cell = k * StudentStride + s;
            if (!(CategoryWeightSums[cell] > 0))
                continue;
            // A category holding only Zero! marks gets ZeroResult rather than a weighted average
            // of near-zero values.
            if (HasRealMark[cell] == 0)
                CategoryAverages[cell] = ZeroResult;
            else
                CategoryAverages[cell] /= CategoryWeightSums[cell];
            CategoryClassMeans[cell] /= CategoryWeightSums[cell];
            // The bonus category never enters the divisor, so it cannot dilute the regular
            // categories.
            if (k != bonus)
                totalWeight += EffectiveWeighting == 1 ? EffectiveCategoryWeights[k] : CategoryWeightSums[cell];
        }

        if (totalWeight > 0) {
            for (int k = 1; k <= categories; ++k) {
                if (k == bonus)
                    continue;
                const int cell = k * StudentStride + s;
                // f is the category weight under category weighting, otherwise the student's own
                // entry-weight sum in that category. For example, averages of 80 and 50 with
                // weights 60 and 40 give 68; with entry-weight sums of 3 and 1 they give 72.5.
                const float f = EffectiveWeighting == 1 ? EffectiveCategoryWeights[k] : CategoryWeightSums[cell];
                CategoryAverages[s] += f * CategoryAverages[cell] / totalWeight;
                CategoryClassMeans[s] += f * CategoryClassMeans[cell] / totalWeight;
            }
            if (bonus != 0)
                CategoryAverages[s] += EffectiveCategoryWeights[bonus] * CategoryAverages[bonus * StudentStride + s] / 100;
            if (HasRealMark[s] == 0)
                CategoryAverages[s] = ZeroResult;
        } else {
            // With no weighted category, every selected entry counts as without a mark.
            // HasRealMark is set so the result stays 0 instead of becoming ZeroResult.
            VoidelCounts[s] = SelectedEntryCount;
            HasRealMark[s] = 1;
        }
    }

    // This sum includes the bonus category's weight whenever it has selected entries.
    for (int k = 1; k <= categories; ++k) {
        if (CategoryEntryCounts[k] > 0)
            TotalCategoryWeight += EffectiveCategoryWeights[k];
    }

    if (SelectedEntryCount == 0) {
        const QString lf = QStringLiteral("\n");
        MessageText = QStringLiteral("Calculation results for [") + CurrentSetDescription
                      + QStringLiteral("] cannot be displayed ")
                      + QStringLiteral("because there are no valid entries for any student.") + lf + lf
                      + QStringLiteral("This may be caused by:") + lf + lf
                      + QStringLiteral("  -> The total weight for all entries is zero (0)") + lf
                      + QStringLiteral("  -> The weight is zero (0) in all categories with entries.");
        // The filter line is added only when a term or category filter was actually narrowing the
        // selection.
        if (term != AllFilter || category != AllFilter)
            MessageText += lf + QStringLiteral("  -> An error in the ") + term + QStringLiteral(" and ") + category
                           + QStringLiteral(" combination.");
        MessageText += lf + lf + QStringLiteral("Please edit these weights.");
        vb::MsgBox(MessageText, vb::vbCritical | vb::vbOKOnly, QStringLiteral("INVALID MARK SET"));
    }
}

// When the non-bonus category weights sum to 0, category weighting could not divide, so the code
// falls back to entry weights (method 0). The bonus test here uppercases without trimming.
void CheckCategoryWeights()
{
    float sum = 0;
    for (int k = 1; k <= std::clamp<int>(CategoryCount, 0, MaxCategories); ++k) {
        if (vb::UCase(CategoryNames[k]) != QLatin1String("BONUS"))
            sum += CategoryWeights[k];
    }
    if (sum == 0)
        WeightingMethod = 0;
}

void EntryCategoryWeight(int16_t entry)
{
    EntryCategoryWeightValue = 0;
    if (entry < 1 || entry > MaxEntries)
        return;
    for (int k = 1; k <= std::clamp<int>(CategoryCount, 0, MaxCategories); ++k) {
        if (CategoryNames[k] == EntryCategories[entry]) {
            EntryCategoryWeightValue = CategoryWeights[k];
            return;
        }
    }
}

} // namespace QZ07_98
