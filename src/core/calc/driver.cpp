// The calculation driver: runs the methods, takes each student's result by method, bumps it and
// works out the class average, ranks, class median, category class averages and term share.
#include "core/calc/calc_keys.h"
#include "core/calc/calc_results.h"
#include "core/calc/calculation.h"
#include "core/level_tables.h"

#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/user_config.h"
#include "platform/runtime.h"

#include <algorithm>

namespace QZ07_98 {

namespace {

// In this file "[ALL]" is compared with plain string equality, not through FilterMatches.
const QString AllFilter = QStringLiteral("[ALL]");

// The overall or category result and class value of one student by method; false for Mode.
bool ResultByMethod(int row, int s, float &result, float &classValue)
{
    // Mode (2), and any other method value, leaves result and classValue untouched and returns
    // false. The median and blended class values are one per row, shared by all students, while
    // the weighted-average class mean is per student.
    switch (CalcMethod) {
    case 0:
        result = CategoryAverages[row * StudentStride + s];
        classValue = CategoryClassMeans[row * StudentStride + s];
        return true;
    case 1:
        result = MedianResults[row * StudentStride + s];
        classValue = MedianClassMedians[row];
        return true;
    case 3:
    case 4:
        result = BlendedResults[row * StudentStride + s];
        classValue = BlendedClassMeans[row];
        return true;
    default:
        return false;
    }
}

} // namespace

void CalcMarkSet(QString &term, QString &category, int16_t noBump)
{
    // The counts are clamped to the table limits, so a corrupt StudentCount or CategoryCount
    // cannot index past StudentStride rows.
    const int students = std::clamp<int>(StudentCount, 0, MaxStudents);
    const int categories = std::clamp<int>(CategoryCount, 0, MaxCategories);

    // Results, class means and ranks are cleared first, so a student or cell that gets no result
    // below reads 0. The rank lists use slots 1..n, hence the size of students + 2.
    std::fill(std::begin(StudentResults), std::end(StudentResults), 0.0f);
    std::fill(std::begin(StudentClassMeans), std::end(StudentClassMeans), 0.0f);
    std::fill(std::begin(StudentRanks), std::end(StudentRanks), int16_t(0));
    RankValues = QList<float>(students + 2, 0.0f);
    RankIndexes = QList<int16_t>(students + 2, 0);
    TermWeightShare = 0;

    // The blended methods work on the whole mark set by category weight.
    if (CalcMethod > 2) {
        // These are changed in place: the caller's WeightingMethod and category stay forced after
        // the call. This must happen before CalcAverages builds the keys from the filter.
        WeightingMethod = 1;
        category = AllFilter;
    }

    CalcKeys keys;
    // CalcAverages fills the keys that CalcModes and CalcMedians read, and CalcBlended combines
    // the mode and median category values. The calls must therefore keep this order.
    CalcAverages(term, category, keys);
    CalcModes(category, keys);
    if (CalcMethod == 1 || CalcMethod == 4)
        CalcMedians(category, keys);
    if (CalcMethod == 3 || CalcMethod == 4)
        CalcBlended();

    // Results by method, bumped.
    ClassAverage = 0;
    ClassMedian = 0;
    // BumpOverallOnly 0 bumps overall and category results. A value of 1 bumps the overall result
    // only without a category filter, and categories never. Any other value bumps nothing. noBump
    // nonzero overrides all of this.
    const bool bumpOverall = noBump == 0 && (BumpOverallOnly == 0 || (BumpOverallOnly == 1 && category == AllFilter));
    const bool bumpCategories = noBump == 0 && BumpOverallOnly == 0;
    int n = 0;
    for (int s = 1; s <= students; ++s) {
        // Whether a student enters the ranking depends on the weighted average and its class mean,
        // whatever the method. Under Mode the return value is ignored and result starts at 0.
        if (CategoryAverages[s] > 0 && CategoryClassMeans[s] > 0) {
            float result = 0;
            float classValue = 0;
            ResultByMethod(0, s, result, classValue);
            ++n;
            if (bumpOverall) {
                ApplyBump(result);
                result = BumpedValue;
            }
            StudentResults[s] = result;
            StudentClassMeans[s] = classValue;
            RankValues[n] = result;
            RankIndexes[n] = static_cast<int16_t>(s);
            // Results of 0.01 or less, such as ZeroResult (0.001), still count in n but add
            // nothing to the sum. Example: 80 and 0.001 average to 40.
            if (result > 0.01f)
                ClassAverage += result;
        }
        for (int k = 1; k <= categories; ++k) {
            const int cell = k * StudentStride + s;
            float result = 0;
            float classValue = 0;
            // Short-circuit order means ResultByMethod runs only for a cell with an average and a
            // class mean above 0, and the bump follows only when it returns true. Any other cell
            // stores 0, or the method's unbumped value when bumpCategories is false.
            if (CategoryAverages[cell] > 0 && CategoryClassMeans[cell] > 0
                && ResultByMethod(k, s, result, classValue) && bumpCategories) {
                ApplyBump(result);
                result = BumpedValue;
            }
            StudentResults[cell] = result;
            StudentClassMeans[cell] = classValue;
        }
    }

    // Class average, ranks and class median.
    if (n > 0) {
        ClassAverage = ClassAverage / n;
        // RankResults leaves RankValues sorted ascending, so the highest result sits at slot n, as
        // fromTop relies on.
        RankResults(n);
        // Position i from the highest is RankValues[n - i + 1].
        auto fromTop = [n](int i) { return RankValues[n - i + 1]; };
        // Example: results 60, 70, 80 and 90 give (70 + 80) / 2 = 75.0. With five results the
        // third from the top is taken. The n == 1 branch gives the same value as the odd case.
        if (n == 1)
            ClassMedian = fromTop(1);
        else if (n % 2 == 1)
            ClassMedian = fromTop(n / 2 + 1);
        else
            ClassMedian = RoundOneDecimal((fromTop(n / 2) + fromTop(n / 2 + 1)) / 2);
    }

    // Class average of each category's results.
    for (int k = 1; k <= categories; ++k) {
        // Only students whose overall class value (row 0 of StudentClassMeans) is above 0 are
        // counted. The average is stored at student 0 of the category's row.
        int count = 0;
        float sum = 0;
        for (int s = 1; s <= students; ++s) {
            const float result = StudentResults[k * StudentStride + s];
            if (StudentClassMeans[s] > 0 && result > 0) {
                sum += result;
                ++count;
            }
        }
        StudentClassMeans[k * StudentStride] = count > 0 ? sum / count : 0;
    }

    // Share of the selected term in the mark set's entry weight.
    if (term != AllFilter) {
        float total = 0;
        float termSum = 0;
        const QString categoryKey = FilterKey(category);
        for (int e = 1; e <= std::clamp<int>(EntryCount, 0, MaxEntries); ++e) {
            if (category != AllFilter && keys.entryCategoryKeys[e] != categoryKey)
                continue;
            total += EntryWeights[e];
            if (FilterMatches(term, EntryTerms[e]))
                termSum += EntryWeights[e];
        }
        if (total > 0)
            TermWeightShare = termSum / total * 100;
    }
}

void RankResults(int count)
{
    // Equal results receive distinct ranks, in whatever order the sort leaves them. Example: 70,
    // 90 and 80 sort to 70, 80, 90, giving ranks 3, 2 and 1.
    QuickSortSingles(RankValues, RankIndexes, 1, count);
    for (int i = 1; i <= count; ++i)
        StudentRanks[RankIndexes[i]] = static_cast<int16_t>(count - i + 1);
}

void RankOverruledResults()
{
    const int students = std::clamp<int>(StudentCount, 0, MaxStudents);
    std::fill(std::begin(StudentRanks), std::end(StudentRanks), int16_t(0));
    RankValues = QList<float>(students + 2, 0.0f);
    RankIndexes = QList<int16_t>(students + 2, 0);
    int n = 0;
    for (int s = 1; s <= students; ++s) {
        // The class-mean test reads CategoryClassMeans, not StudentClassMeans. ClassAverage and
        // ClassMedian are left as they were.
        if (StudentResults[s] > 0 && CategoryClassMeans[s] > 0) {
            ++n;
            RankValues[n] = StudentResults[s];
            RankIndexes[n] = static_cast<int16_t>(s);
        }
    }
    if (n > 0)
        RankResults(n);
}

void ApplyBump(float &value)
{
    // BumpedValue keeps the value as passed when no rule applies, even if value itself was rounded
    // below. Rounding happens only once an option is on, and repeating it changes nothing.
    BumpedValue = value;
    auto roundIfWhole = [&value] {
        if (RoundOff == 1)
            value = static_cast<float>(vb::Int(value + 0.5));
    };
    bool found = false;
    float result = 0;
    if (BumpUp > 0) {
        roundIfWhole();
        // The rules are tried in order (up, down, nines), and the first match wins. Example with
        // BumpUpLow 78 and BumpUpHigh 80: 79 gives 80, and 80.7 (Int 80) gives 81.
        if (vb::Int(value) == BumpUpHigh) {
            result = BumpUpHigh + 1;
            found = true;
        } else if (BumpUpLow <= value && value < BumpUpHigh) {
            result = BumpUpHigh;
            found = true;
        }
    }
    if (BumpDown > 0 && !found) {
        roundIfWhole();
        if (BumpDownLow <= value && value < BumpDownHigh) {
            result = BumpDownLow;
            found = true;
        }
    }
    if (BumpNines > 0 && !found) {
        roundIfWhole();
        // Example: 89.3 reaches i = 8, is not below 89 but is below 90, so it becomes 90. A value
        // of 8.5 breaks at i = 0 and is not bumped.
        for (int i = 0; i <= 9; ++i) {
            if (value < 10 * i + 9)
                break;
            if (value < 10 * i + 10) {
                result = static_cast<float>(vb::Int(value) + 1);
                found = true;
                break;
            }
        }
    }
    if (found)
        BumpedValue = result;
}

void CalcMethodName(int16_t method, int16_t weighting)
{
    const bool strand = CategoryWord == 1;
    const QString word = strand ? QStringLiteral("Strand") : QStringLiteral("Category");
    const QString shortWord = strand ? QStringLiteral("Str") : QStringLiteral("Cat");
    // Methods 0 to 2 set the base caption, and the weighting switch appends to it. Example: method
    // 1 with weighting 1 and CategoryWord 1 gives "Median - Strand Weight" and "Mdn-StrWt".
    switch (method) {
    case 0:
        CalcMethodCaption = QStringLiteral("Average");
        CalcMethodShortCaption = QStringLiteral("Avg");
        break;
    case 1:
        CalcMethodCaption = QStringLiteral("Median");
        CalcMethodShortCaption = QStringLiteral("Mdn");
        break;
    case 2:
        CalcMethodCaption = QStringLiteral("Mode");
        CalcMethodShortCaption = QStringLiteral("Mode");
        break;
    default:
        break;
    }
    switch (weighting) {
    case 0:
        CalcMethodCaption += QStringLiteral(" - Entry Weight");
        CalcMethodShortCaption += QStringLiteral("-EntWt");
        ModeMethodCaption = QStringLiteral("Wt. Mode (Entry)");
        break;
    case 1:
        CalcMethodCaption += QStringLiteral(" - ") + word + QStringLiteral(" Weight");
        CalcMethodShortCaption += QStringLiteral("-") + shortWord + QStringLiteral("Wt");
        ModeMethodCaption = QStringLiteral("Wt. Mode (") + word + QStringLiteral(")");
        break;
    case 2:
        CalcMethodCaption += QStringLiteral(" - Equal Weight");
        CalcMethodShortCaption += QStringLiteral("-EqWt");
        ModeMethodCaption = QStringLiteral("Mode");
        break;
    default:
        break;
    }
    // The blended methods replace both captions after the weighting text was added.
    // ModeMethodCaption keeps the weighting's text.
    if (method == 3) {
        CalcMethodCaption = QStringLiteral("Blended Mode");
        CalcMethodShortCaption = QStringLiteral("Blended Mode");
    } else if (method == 4) {
        CalcMethodCaption = QStringLiteral("Blended Median");
        CalcMethodShortCaption = QStringLiteral("Blended Median");
    }
    // The asterisk marks that a bump option is on, whether or not any result was actually bumped.
    if (BumpUp > 0 || BumpDown > 0 || BumpNines > 0) {
        CalcMethodCaption += QStringLiteral("*");
        CalcMethodShortCaption += QStringLiteral("*");
    }
}

} // namespace QZ07_98
