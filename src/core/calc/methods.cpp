// The median, mode and blended methods. They run after CalcAverages and read its selection,
// effective weights and per-student weight sums.
#include "core/calc/calc_keys.h"
#include "core/calc/calc_results.h"
#include "core/calc/calculation.h"
#include "core/level_tables.h"

#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/quick_sort.h"
#include "core/markset_tables.h"
#include "core/user_config.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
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

uint32_t BitsOf(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Rows of every student's share of a mark, one per bucket and weight: the entries of a category
// mostly share a few weights, so each row is formed once per calculation instead of once per mark.
class ShareRows {
public:
    explicit ShareRows(int buckets) : m_buckets(size_t(buckets)) {}
    // The row of the bucket and weight; fill(row) forms it the first time.
    template <typename Fill>
    const float *row(int bucket, float w, const Fill &fill)
    {
        auto &rows = m_buckets[size_t(bucket)];
        const uint32_t bits = BitsOf(w);
        for (const auto &[rowBits, values] : rows) {
            if (rowBits == bits)
                return values.data();
        }
        rows.emplace_back(bits, std::vector<float>(StudentStride, 0.0f));
        float *values = rows.back().second.data();
        fill(values);
        return values;
    }

private:
    std::vector<std::vector<std::pair<uint32_t, std::vector<float>>>> m_buckets;
};

// Weight shares of the students' marks for the mode tallies. A mark of student s in an entry of
// effective weight w and category c shares w / W[s, c] x 100 x (target of c / W[s, 0]) under
// Category weighting and w / W[s, 0] x 100 otherwise. When the student has no weight outside
// BONUS (only BONUS marks), the mark shares within its category.
class ModeShares {
public:
    ModeShares() : m_byCategory(EffectiveWeighting == 1)
    {
        if (!m_byCategory)
            return;
        for (int c = 1; c <= Categories(); ++c) {
            for (int s = 1; s <= Students(); ++s) {
                const float total = WeightSum(0, s);
                m_factors[c * StudentStride + s] = total > 0 ? EffectiveCategoryWeights[c] / total : 0;
            }
        }
    }
    // The shares of every student for a mark of weight w counted in category c.
    const float *of(float w, int c)
    {
        return m_rows.row(c, w, [&](float *share) {
            for (int s = 1; s <= Students(); ++s) {
                const float inCategory = WeightSum(c, s);
                const float total = WeightSum(0, s);
                if (!(total > 0))
                    share[s] = inCategory > 0 ? w / inCategory * 100 : 0;
                else if (m_byCategory)
                    share[s] = inCategory > 0 ? w / inCategory * 100 * m_factors[c * StudentStride + s] : 0;
                else
                    share[s] = w / total * 100;
            }
        });
    }

private:
    bool m_byCategory;
    std::vector<float> m_factors = std::vector<float>(CategoryTableSize, 0.0f);
    ShareRows m_rows{CategoryRows};
};

// Mode level of a mark: the last row whose limit its percent reaches (one decimal with RoundOff).
//
// With RoundOff, RoundOneDecimal(p) >= limit exactly when Int(p x 10 + 0.5) >= limit x 10 (the
// limits are whole numbers), that is when p x 10 + 0.5 >= limit x 10, that is when the single
// p x 10 reaches limit x 10 - 0.5, which a single holds exactly. Every level is tested, without
// branches.
class MarkLevels {
public:
    MarkLevels() : m_top(ModeTop()), m_round(RoundOff == 1)
    {
        for (int L = 0; L <= m_top; ++L)
            m_limits[L] = m_round ? static_cast<float>(double(ModeLevelCutOffs[L]) * 10 - 0.5)
                                  : static_cast<float>(ModeLevelCutOffs[L]);
    }
    int of(float percent) const
    {
        const float value = m_round ? percent * 10 : percent;
        int level = 0;
        for (int L = 0; L <= m_top; ++L)
            level = value >= m_limits[L] ? L : level;
        return level;
    }

private:
    int m_top;
    bool m_round;
    float m_limits[ModeTallyTop + 1] = {};
};

// The students who count in the tallies: attached to the mark set.
struct AttachedStudents {
    AttachedStudents()
    {
        for (int s = 1; s <= Students(); ++s)
            in[s] = Attached(s);
    }
    bool in[StudentStride] = {};
};

// Where an entry's shares go: tallies (level x StudentStride + student) and totals, and the same
// for the entry's own category when its tallies are taken in the same pass.
struct Tallies {
    float *tallies;
    float *totals;
    float *ownTallies = nullptr;
    float *ownTotals = nullptr;
};

// Adds the shares of entry e's marks (one row of shares for its category and weight) to the
// tallies: every tally adds its shares entry by entry, in entry order.
void TallyEntry(int e, const float *share, const MarkLevels &levels, const AttachedStudents &attached,
                const Tallies &to)
{
    const float *percents = MarkPercents + e * StudentStride;
    const float *raw = RawMarks + e * StudentStride;
    for (int s = 1; s <= Students(); ++s) {
        if (!attached.in[s] || raw[s] == 0)
            continue;
        const int cell = levels.of(percents[s]) * StudentStride + s;
        to.tallies[cell] += share[s];
        to.totals[s] += share[s];
        if (to.ownTallies) {
            to.ownTallies[cell] += share[s];
            to.ownTotals[s] += share[s];
        }
    }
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

// Sorts positions 1.. of a list of students' medians ascending. Only the values are used, and
// equal values are alike (all of them are 0 or above 0), so any sort gives the same list.
void SortClassValues(QList<float> &list) { std::sort(list.begin() + 1, list.end()); }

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

// Category k's mode level of every student with a tally, and the level's value in BlendedResults
// (0 for a category of only Zero! marks). tallies: level x StudentStride + student.
void SetCategoryModeLevels(int k, const float *tallies, const float *totals)
{
    for (int s = 1; s <= Students(); ++s) {
        if (!(totals[s] > 0))
            continue;
        const int16_t level = ChooseModeLevel(tallies, totals[s], s);
        CategoryModeLevels[k * StudentStride + s] = level;
        ModeLevelValue(level, 1);
        BlendedResults[k * StudentStride + s] = HasRealMark[k * StudentStride + s] == 1 ? ModePercent : 0;
    }
}

// Whether the categories' own tallies can be taken in the overall pass: every category name is
// distinct (blanks around and case ignored) and every entry that counts finds the same category
// with and without its surrounding blanks, so both passes see the same marks in the same order.
bool CategoryTalliesInOnePass(const CalcKeys &keys)
{
    for (int k = 1; k <= Categories(); ++k) {
        for (int j = 1; j < k; ++j) {
            if (keys.categoryKeys[j] == keys.categoryKeys[k])
                return false;
        }
    }
    for (int e = 1; e <= Entries(); ++e) {
        if (!keys.passing[e])
            continue;
        int group = 0;
        for (int k = 1; k <= Categories() && group == 0; ++k) {
            if (keys.categoryKeys[k] == keys.entryCategoryKeys[e])
                group = k;
        }
        if (group != keys.categoryNumbers[e])
            return false;
    }
    return true;
}

} // namespace

void CalcModes(const QString &term, const QString &category)
{
    CalcModes(category, BuildCalcKeys(term, category));
}

void CalcModes(const QString &category, const CalcKeys &keys)
{
    std::fill(std::begin(ModeLevelTallies), std::end(ModeLevelTallies), 0.0f);
    std::fill(std::begin(ModeTallyTotals), std::end(ModeTallyTotals), 0.0f);

    float categoryWeights = 0;
    for (int k = 1; k <= Categories(); ++k)
        categoryWeights += EffectiveCategoryWeights[k];

    // Without a category filter the categories' mode levels follow (CalcModeLevels); where it
    // gives the same result their tallies are taken in this pass.
    bool categoriesDone = false;
    static std::vector<float> categoryTallies; // one thread: kept from one calculation to the next
    static std::vector<float> categoryTotals;
    if (categoryWeights > 0) {
        const bool byCategory = category == AllFilter && CategoryTalliesInOnePass(keys);
        if (byCategory) {
            categoryTallies.assign(size_t(CategoryRows) * (ModeTallyTop + 1) * StudentStride, 0.0f);
            categoryTotals.assign(CategoryTableSize, 0.0f);
        }
        const MarkLevels levels;
        ModeShares shares;
        const AttachedStudents attached;
        for (int e = 1; e <= Entries(); ++e) {
            if (!keys.passing[e])
                continue;
            const int c = keys.categoryNumbers[e];
            if (c == 0) {
                vb::MsgBox(QStringLiteral("Unknown category in entry ") + QString::number(e)
                               + QStringLiteral(" was encountered during Mode calculations. This entry is not included."),
                           vb::vbCritical, QStringLiteral("UNKNOWN CATEGORY"));
                continue;
            }
            if (EffectiveWeighting == 1 && !(EffectiveCategoryWeights[c] > 0))
                continue;
            Tallies to{ModeLevelTallies, ModeTallyTotals};
            if (byCategory && EffectiveCategoryWeights[c] > 0) {
                to.ownTallies = categoryTallies.data() + size_t(c) * (ModeTallyTop + 1) * StudentStride;
                to.ownTotals = categoryTotals.data() + c * StudentStride;
            }
            TallyEntry(e, shares.of(EffectiveEntryWeights[e], c), levels, attached, to);
        }
        categoriesDone = byCategory;
    }

    for (int s = 1; s <= Students(); ++s) {
        StudentModeLevels[s] = 0;
        if (ModeTallyTotals[s] > 0)
            StudentModeLevels[s] = ChooseModeLevel(ModeLevelTallies, ModeTallyTotals[s], s);
    }

    if (category != AllFilter)
        return;
    if (!categoriesDone) {
        CalcModeLevels(keys);
        return;
    }
    std::fill(std::begin(CategoryModeLevels), std::end(CategoryModeLevels), int16_t(0));
    for (int k = 1; k <= Categories(); ++k) {
        if (EffectiveCategoryWeights[k] > 0)
            SetCategoryModeLevels(k, categoryTallies.data() + size_t(k) * (ModeTallyTop + 1) * StudentStride,
                                  categoryTotals.data() + k * StudentStride);
    }
}

void CalcModeLevels(const QString &term) { CalcModeLevels(BuildCalcKeys(term, AllFilter)); }

void CalcModeLevels(const CalcKeys &keys)
{
    std::fill(std::begin(CategoryModeLevels), std::end(CategoryModeLevels), int16_t(0));
    std::vector<float> tallies((ModeTallyTop + 1) * StudentStride);
    std::vector<float> totals(StudentStride);
    // The entries that count in the term, whatever their category.
    const std::vector<char> &counts = keys.passingTerm;
    const MarkLevels levels;
    ModeShares shares;
    const AttachedStudents attached;
    for (int k = 1; k <= Categories(); ++k) {
        if (!(EffectiveCategoryWeights[k] > 0))
            continue;
        std::fill(tallies.begin(), tallies.end(), 0.0f);
        std::fill(totals.begin(), totals.end(), 0.0f);
        for (int e = 1; e <= Entries(); ++e) {
            if (!counts[e] || keys.entryCategoryKeys[e] != keys.categoryKeys[k])
                continue;
            TallyEntry(e, shares.of(EffectiveEntryWeights[e], k), levels, attached, {tallies.data(), totals.data()});
        }
        SetCategoryModeLevels(k, tallies.data(), totals.data());
    }
}

namespace {

// One student's marks for a median: value and entry, from position 1 (position 0 unused).
using MedianMarks = std::vector<std::pair<float, int16_t>>;

// Sorts positions 1.. ascending by value, marks of equal value in the order they came (stable).
// The values are above 0, so their bit patterns order as the values do: a radix sort on them.
void StableSortByValue(MedianMarks &marks, MedianMarks &scratch)
{
    const size_t n = marks.size() - 1;
    if (n < 2)
        return;
    scratch.resize(marks.size());
    auto bitsOf = [](float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        return bits;
    };
    // The four byte counts in one reading; a byte that is the same in every mark needs no pass.
    size_t counts[4][257] = {};
    for (size_t i = 1; i <= n; ++i) {
        const uint32_t bits = bitsOf(marks[i].first);
        for (int d = 0; d < 4; ++d)
            ++counts[d][((bits >> (8 * d)) & 0xFF) + 1];
    }
    MedianMarks *from = &marks;
    MedianMarks *to = &scratch;
    for (int d = 0; d < 4; ++d) {
        size_t *count = counts[d];
        if (std::find(count + 1, count + 257, n) != count + 257)
            continue;
        for (int b = 0; b < 256; ++b)
            count[b + 1] += count[b];
        const int shift = 8 * d;
        for (size_t i = 1; i <= n; ++i)
            (*to)[1 + count[(bitsOf((*from)[i].first) >> shift) & 0xFF]++] = (*from)[i];
        std::swap(from, to);
    }
    if (from != &marks)
        marks.swap(scratch);
}

// Sorts positions 1.. as the program's quicksort (QuickSortSingles) sorts marks listed in entry
// order, the entries carried along.
void QuickSortByValue(MedianMarks &marks)
{
    std::pair<float, int16_t> *m = marks.data();
    const size_t n = marks.size() - 1;
    // Back into entry order first: each entry once, so a long list goes by the entries' slots.
    if (n > 64) {
        static std::vector<float> valueOf; // one thread: reused
        static std::vector<char> taken;
        valueOf.assign(size_t(Entries()) + 1, 0.0f);
        taken.assign(size_t(Entries()) + 1, 0);
        for (size_t i = 1; i <= n; ++i) {
            valueOf[size_t(m[i].second)] = m[i].first;
            taken[size_t(m[i].second)] = 1;
        }
        size_t at = 1;
        for (int e = 1; e <= Entries(); ++e)
            if (taken[size_t(e)])
                m[at++] = {valueOf[size_t(e)], int16_t(e)};
    } else {
        std::sort(marks.begin() + 1, marks.end(), [](const auto &a, const auto &b) { return a.second < b.second; });
    }
    QuickSortPositions(
        1, std::ptrdiff_t(marks.size()) - 1,
        [m](std::ptrdiff_t a, std::ptrdiff_t b) { return m[a].first < m[b].first; },
        [m](std::ptrdiff_t a, std::ptrdiff_t b) { std::swap(m[a], m[b]); });
}

// The share of the running total that the mark of entry e adds for student s and category
// number p (0 for no category filter).
float MedianShare(int e, const std::vector<int16_t> &entryCategory, int s, int p)
{
    const float w = EffectiveEntryWeights[e];
    if (EffectiveWeighting == 1) {
        const int c = entryCategory[e];
        const float inCategory = WeightSum(c, s);
        if (!(inCategory > 0))
            return 0;
        const float share = w / inCategory * 100;
        return p == 0 ? share * (EffectiveCategoryWeights[c] / WeightSum(0, s)) : share;
    }
    return w / WeightSum(p, s) * 100;
}

// The median of student s's sorted marks for the category number p (0 for no category filter);
// false when the student keeps no median.
bool MedianOfSorted(const MedianMarks &marks, const std::vector<int16_t> &entryCategory, int s, int p,
                    float &median)
{
    const int n = static_cast<int>(marks.size()) - 1;
    auto value = [&marks](int i) { return marks[i].first; };
    auto entry = [&marks](int i) { return marks[i].second; };
    if (n == 1) {
        median = value(1);
        return true;
    }
    if (WeightingMethod == 2) {
        const int h = n / 2;
        median = n % 2 == 1 ? value(h + 1) : (value(h) + value(h + 1)) / 2;
        return true;
    }
    if (n == 2 && EffectiveEntryWeights[entry(1)] == EffectiveEntryWeights[entry(2)]) {
        median = (value(1) + value(2)) / 2;
        return true;
    }
    // The weighted median: the first mark at which the running share reaches 50.
    float running = 0;
    for (int g = 1; g <= n; ++g) {
        running += MedianShare(entry(g), entryCategory, s, p);
        if (running < 50)
            continue;
        if (running != 50) {
            median = value(g);
            return true;
        }
        if (g < n) {
            median = (value(g) + value(g + 1)) / 2;
            return true;
        }
        return false;
    }
    vb::MsgBox(QStringLiteral("Median Calculation Error!"), vb::vbOKOnly);
    return false;
}

// The median of student s's marks sorted stably by value (equal marks in entry order), as the
// program's quicksort (QuickSortSingles) would order them; false when the student keeps no median.
//
// Only the running share where the value changes decides which value the median takes and
// whether it is the mean of two, and equal marks that add equal shares give the same sums in any
// order. Otherwise, added up in single precision in any order, the first g shares stay within g
// rounding steps of their exact sum, each at most half a unit in the last place of that sum: a sum
// that far from 50 and more lands on the same side of 50 in any order. Only when a sum where the
// value changes comes nearer, after equal marks with unequal shares, are the marks sorted again by
// the program's quicksort and the median taken in that order.
bool MedianOf(const MedianMarks &marks, const std::vector<int16_t> &entryCategory, int s, int p, float &median)
{
    const int n = static_cast<int>(marks.size()) - 1;
    if (n <= 2 || WeightingMethod == 2)
        return MedianOfSorted(marks, entryCategory, s, p, median); // the values alone decide
    constexpr double HalfUnitOfOne = 1.0 / 16777216.0;           // 2^-24
    float running = 0;
    double exact = 0;
    bool unequalShares = false; // equal marks so far that add unequal shares
    float previous = 0;
    int crossing = 0;
    float atCrossing = 0;
    for (int g = 1; g <= n; ++g) {
        const float share = MedianShare(marks[g].second, entryCategory, s, p);
        if (g > 1 && marks[g].first == marks[g - 1].first && share != previous)
            unequalShares = true;
        previous = share;
        running += share;
        exact += share;
        if (crossing == 0 && running >= 50) {
            crossing = g;
            atCrossing = running;
        }
        if (unequalShares && (g == n || marks[g + 1].first != marks[g].first) &&
            std::abs(exact - 50) <= 1.01 * g * std::max(exact, 50.0) * HalfUnitOfOne) {
            static MedianMarks reordered; // one thread: reused, not allocated for every student
            reordered.assign(marks.begin(), marks.end());
            QuickSortByValue(reordered);
            return MedianOfSorted(reordered, entryCategory, s, p, median);
        }
        // The sums only grow: past 50 by more than any margin, no later one comes near it.
        if (crossing != 0 && exact > 50.5)
            break;
    }
    if (crossing == 0) {
        vb::MsgBox(QStringLiteral("Median Calculation Error!"), vb::vbOKOnly);
        return false;
    }
    // As MedianOfSorted decides at the first mark where the running share reaches 50.
    if (atCrossing != 50) {
        median = marks[crossing].first;
        return true;
    }
    if (crossing < n) {
        median = (marks[crossing].first + marks[crossing + 1].first) / 2;
        return true;
    }
    return false;
}

// The category number of a category filter ("[ALL]": 0); -1 after the invalid-category message.
int MedianCategory(const QString &category)
{
    if (category == AllFilter)
        return 0;
    const int p = CategoryNumber(category);
    if (p == 0) {
        vb::MsgBox(QStringLiteral("Median Calc Error - Invalid category."), vb::vbOKOnly);
        return -1;
    }
    return p;
}

// StudentMedians for the filter, with every attached student's marks sorted stably by value left
// in lists (indexed by student) when lists is given.
void StudentMediansFor(const QString &category, const CalcKeys &keys, std::vector<MedianMarks> *lists)
{
    const std::vector<int16_t> &entryCategory = keys.categoryNumbers;
    std::fill(std::begin(StudentMedians), std::end(StudentMedians), 0.0f);
    const int p = MedianCategory(category);
    // Without the category no median can be formed: the students keep none.
    if (p < 0)
        return;
    const std::vector<char> &passing = keys.passing;
    std::vector<int> candidates;
    for (int e = 1; e <= Entries(); ++e) {
        if (passing[e])
            candidates.push_back(e);
    }
    MedianMarks marks;
    MedianMarks scratch;
    marks.reserve(candidates.size() + 1);
    for (int s = 1; s <= Students(); ++s) {
        if (!Attached(s))
            continue;
        marks.assign(1, {0.0f, int16_t(0)});
        for (int e : candidates) {
            const float v = WorkPercents[e * StudentStride + s];
            if (v != 0)
                marks.emplace_back(v, static_cast<int16_t>(e));
        }
        StableSortByValue(marks, scratch);
        if (lists)
            (*lists)[s] = marks;
        float median = 0;
        if (marks.size() > 1 && WeightSum(p, s) > 0 && MedianOf(marks, entryCategory, s, p, median))
            StudentMedians[s] = median;
    }
}

// Each student's marks without a category filter, grouped by category name (blanks around and
// case ignored, as the category filter compares): within a group the marks keep their stable
// order by value, so a group is what a category filter would have listed and sorted stably.
class CategoryGroups {
public:
    CategoryGroups(std::vector<MedianMarks> &lists, const CalcKeys &calcKeys) : m_lists(lists), m_starts(Students() + 1)
    {
        // The group of a category or an entry: the first category with the same name.
        const std::vector<QString> &keys = calcKeys.categoryKeys;
        for (int k = 1; k <= Categories(); ++k) {
            m_groupOfCategory[k] = k;
            for (int j = 1; j < k; ++j) {
                if (keys[j] == keys[k]) {
                    m_groupOfCategory[k] = m_groupOfCategory[j];
                    break;
                }
            }
        }
        std::vector<int> groupOfEntry(Entries() + 1, 0);
        for (int e = 1; e <= Entries(); ++e) {
            const QString &key = calcKeys.entryCategoryKeys[e];
            for (int k = 1; k <= Categories(); ++k) {
                if (keys[k] == key) {
                    groupOfEntry[e] = m_groupOfCategory[k];
                    break;
                }
            }
        }
        MedianMarks grouped;
        for (int s = 1; s <= Students(); ++s) {
            MedianMarks &marks = m_lists[s];
            auto &starts = m_starts[s];
            starts.fill(0);
            for (size_t i = 1; i < marks.size(); ++i)
                ++starts[groupOfEntry[marks[i].second] + 1];
            for (int g = 0; g < CategoryRows; ++g)
                starts[g + 1] += starts[g];
            grouped.assign(marks.size(), marks.empty() ? std::pair<float, int16_t>() : marks[0]);
            auto next = starts;
            for (size_t i = 1; i < marks.size(); ++i)
                grouped[1 + next[groupOfEntry[marks[i].second]]++] = marks[i];
            marks.swap(grouped);
        }
    }
    // Student s's marks of category k (sorted stably by value) into out, from position 1.
    void marksOf(int s, int k, MedianMarks &out) const
    {
        const int g = m_groupOfCategory[k];
        out.assign(1, {0.0f, int16_t(0)});
        if (m_lists[s].empty())
            return;
        out.insert(out.end(), m_lists[s].begin() + 1 + m_starts[s][g], m_lists[s].begin() + 1 + m_starts[s][g + 1]);
    }

private:
    std::vector<MedianMarks> &m_lists;
    std::vector<std::array<int, CategoryRows + 1>> m_starts;
    int m_groupOfCategory[CategoryRows] = {};
};

// StudentMedians for category k from the students' grouped marks.
void CategoryMediansFrom(const CategoryGroups &groups, const std::vector<int16_t> &entryCategory, int k)
{
    std::fill(std::begin(StudentMedians), std::end(StudentMedians), 0.0f);
    const int p = MedianCategory(CategoryNames[k]);
    if (p < 0)
        return;
    MedianMarks marks;
    for (int s = 1; s <= Students(); ++s) {
        if (!Attached(s))
            continue;
        groups.marksOf(s, k, marks);
        float median = 0;
        if (marks.size() > 1 && WeightSum(p, s) > 0 && MedianOf(marks, entryCategory, s, p, median))
            StudentMedians[s] = median;
    }
}

} // namespace

void CalcStudentMedians(const QString &term, const QString &category)
{
    StudentMediansFor(category, BuildCalcKeys(term, category), nullptr);
}

void CalcMedians(const QString &term, const QString &category)
{
    CalcMedians(category, BuildCalcKeys(term, category));
}

void CalcMedians(const QString &category, const CalcKeys &keys)
{
    std::fill(std::begin(MedianClassMedians), std::end(MedianClassMedians), 0.0f);
    std::fill(std::begin(MedianClassMeans), std::end(MedianClassMeans), 0.0f);
    std::fill(std::begin(MedianResults), std::end(MedianResults), 0.0f);
    // Each student's sorted marks of the whole filter serve the per-category medians as well.
    const std::vector<int16_t> &entryCategory = keys.categoryNumbers;
    std::vector<MedianMarks> lists(Students() + 1);
    StudentMediansFor(category, keys, category == AllFilter ? &lists : nullptr);

    QList<float> list(1, 0.0f);
    for (int s = 1; s <= Students(); ++s) {
        if (!Attached(s))
            continue;
        MedianResults[s] = StudentMedians[s];
        BlendedResults[s] = StudentMedians[s];
        if (VoidelCounts[s] < SelectedEntryCount) {
            list.append(StudentMedians[s]);
        }
    }
    int m = static_cast<int>(list.size()) - 1;
    if (m > 0) {
        SortClassValues(list);
        MedianClassMedians[0] = MiddleOfSorted(list, m, true);
        BlendedClassMeans[0] = MedianClassMedians[0];
    }

    if (category != AllFilter)
        return;
    const CategoryGroups groups(lists, keys);
    for (int k = 1; k <= Categories(); ++k) {
        if (!(CategoryEntryCounts[k] > 0))
            continue;
        CategoryMediansFrom(groups, entryCategory, k);
        list = QList<float>(1, 0.0f);
        float sum = 0;
        for (int s = 1; s <= Students(); ++s) {
            if (!Attached(s))
                continue;
            MedianResults[k * StudentStride + s] = StudentMedians[s];
            BlendedResults[k * StudentStride + s] = StudentMedians[s];
            if (StudentMedians[s] != 0) {
                sum += StudentMedians[s];
                list.append(StudentMedians[s]);
                }
        }
        m = static_cast<int>(list.size()) - 1;
        if (m > 0) {
            MedianClassMeans[k] = sum / m;
            BlendedClassMeans[k] = MedianClassMeans[k];
            SortClassValues(list);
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
