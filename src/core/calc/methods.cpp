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
#include <span>
#include <vector>

namespace QZ07_98 {

namespace {

const QString AllCategoriesFilter = QStringLiteral("[ALL]");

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

// The median of positions 1..m of a list of students' medians, as the middle of the list sorted
// from the highest to the lowest. Only the values are used, and equal values are alike (all of
// them are 0 or above 0), so the middle values are selected rather than the whole list sorted.
float MiddleOf(QList<float> &list, int m, bool roundEven)
{
    float *first = list.data() + 1;
    float *last = first + m;
    // From the top, position i is the (m - i + 1)-th lowest.
    const int upper = m / 2; // the (m / 2 + 1)-th lowest, from 0
    std::nth_element(first, first + upper, last);
    if (m % 2 == 1)
        return first[upper];
    const float mean = (first[upper] + *std::max_element(first, first + upper)) / 2;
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
    // A category's tallies: the levels in use, level x StudentStride + student.
    const int levelRows = (ModeTop() + 1) * StudentStride;
    if (categoryWeights > 0) {
        const bool byCategory = category == AllCategoriesFilter && CategoryTalliesInOnePass(keys);
        if (byCategory) {
            categoryTallies.assign(size_t(Categories() + 1) * size_t(levelRows), 0.0f);
            categoryTotals.assign(size_t(Categories() + 1) * StudentStride, 0.0f);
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
                to.ownTallies = categoryTallies.data() + size_t(c) * size_t(levelRows);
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

    if (category != AllCategoriesFilter)
        return;
    if (!categoriesDone) {
        CalcModeLevels(keys);
        return;
    }
    std::fill(std::begin(CategoryModeLevels), std::end(CategoryModeLevels), int16_t(0));
    for (int k = 1; k <= Categories(); ++k) {
        if (EffectiveCategoryWeights[k] > 0)
            SetCategoryModeLevels(k, categoryTallies.data() + size_t(k) * size_t(levelRows),
                                  categoryTotals.data() + k * StudentStride);
    }
}

void CalcModeLevels(const QString &term) { CalcModeLevels(BuildCalcKeys(term, AllCategoriesFilter)); }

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

// A mark in a student's list for a median: its value and its entry.
struct Mark {
    float value;
    int16_t entry;
};
using Marks = std::span<const Mark>;

// Sorts marks stably by value. The values are above 0, so their bit patterns order as the values
// do: a radix sort on them, a byte at a time, where only the bytes in which the values differ at
// all need a pass. Each pass takes the first and the second half of the marks side by side, each
// half with its own counts and places: a run of marks in the same bucket then makes two short
// chains of counter updates rather than one long one, and the first half's marks of a bucket still
// come before the second half's.
void StableSortByValue(Mark *marks, Mark *scratch, int n)
{
    if (n < 2)
        return;
    const uint32_t firstBits = BitsOf(marks[0].value);
    uint32_t differing = 0;
    for (int i = 1; i < n; ++i)
        differing |= BitsOf(marks[i].value) ^ firstBits;
    int shifts[4];
    int passes = 0;
    for (int d = 0; d < 4; ++d) {
        if ((differing >> (8 * d)) & 0xFF)
            shifts[passes++] = 8 * d;
    }
    if (passes == 0)
        return;
    Mark *from = marks;
    Mark *to = scratch;
    const int half = n / 2; // the second half, [half, n), has the odd mark
    for (int p = 0; p < passes; ++p) {
        const int shift = shifts[p];
        auto bucket = [shift](const Mark &m) { return (BitsOf(m.value) >> shift) & 0xFF; };
        uint16_t first[256] = {}; // n is at most the 1000 entries
        uint16_t second[256] = {};
        for (int i = 0; i < half; ++i) {
            ++first[bucket(from[i])];
            ++second[bucket(from[half + i])];
        }
        if (n % 2 == 1)
            ++second[bucket(from[n - 1])];
        uint16_t start = 0;
        for (int b = 0; b < 256; ++b) {
            const uint16_t inFirst = first[b];
            const uint16_t inBucket = uint16_t(inFirst + second[b]);
            first[b] = start;
            second[b] = uint16_t(start + inFirst);
            start = uint16_t(start + inBucket);
        }
        for (int i = 0; i < half; ++i) {
            const Mark a = from[i];
            const Mark z = from[half + i];
            to[first[bucket(a)]++] = a;
            to[second[bucket(z)]++] = z;
        }
        if (n % 2 == 1)
            to[second[bucket(from[n - 1])]++] = from[n - 1];
        std::swap(from, to);
    }
    if (from != marks)
        std::copy(from, from + n, marks);
}

// The shares of the running total for a median, per entry: row[s] is the share that the mark
// of the entry adds for student s, for the category number p of the filter (0 for none).
class MedianShares {
public:
    MedianShares() : m_rows(3 * CategoryRows) {}
    // rowOf[e] for the entries listed.
    void forCategory(int p, const std::vector<int> &entries, const std::vector<int16_t> &entryCategory,
                     std::vector<const float *> &rowOf)
    {
        rowOf.assign(size_t(Entries()) + 1, nullptr);
        for (int e : entries)
            rowOf[size_t(e)] = row(e, entryCategory[size_t(e)], p);
    }

private:
    const float *row(int e, int c, int p)
    {
        const float w = EffectiveEntryWeights[e];
        if (EffectiveWeighting == 1) {
            return m_rows.row(p == 0 ? c : CategoryRows + c, w, [&](float *out) {
                for (int s = 1; s <= Students(); ++s) {
                    const float inCategory = WeightSum(c, s);
                    // Only students with a weight in the filter keep a median.
                    if (!(inCategory > 0) || (p == 0 && !(WeightSum(0, s) > 0)))
                        continue;
                    const float share = w / inCategory * 100;
                    out[s] = p == 0 ? share * (EffectiveCategoryWeights[c] / WeightSum(0, s)) : share;
                }
            });
        }
        return m_rows.row(2 * CategoryRows + p, w, [&](float *out) {
            for (int s = 1; s <= Students(); ++s) {
                if (WeightSum(p, s) > 0)
                    out[s] = w / WeightSum(p, s) * 100;
            }
        });
    }
    ShareRows m_rows;
};

// The median of student s's marks in the order given; false when the student keeps no median.
bool MedianOfSorted(Marks marks, const std::vector<const float *> &rowOf, int s, float &median)
{
    const int n = static_cast<int>(marks.size());
    auto value = [&marks](int i) { return marks[size_t(i - 1)].value; };
    auto entry = [&marks](int i) { return marks[size_t(i - 1)].entry; };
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
        running += rowOf[size_t(entry(g))][s];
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

// Sorts marks as the program's quicksort (QuickSortSingles) sorts them listed in entry order,
// the entries carried along, and takes the median in that order.
bool MedianInQuickSortOrder(Marks sorted, const std::vector<const float *> &rowOf, int s, float &median)
{
    // Back in entry order: each entry holds at most one mark of the student.
    static std::vector<Mark> marks; // one thread: reused
    static std::vector<float> valueOf;
    static std::vector<char> listed;
    listed.assign(size_t(MaxEntries) + 1, 0);
    valueOf.resize(size_t(MaxEntries) + 1);
    int first = MaxEntries;
    int last = 0;
    for (const Mark &mark : sorted) {
        listed[size_t(mark.entry)] = 1;
        valueOf[size_t(mark.entry)] = mark.value;
        first = std::min<int>(first, mark.entry);
        last = std::max<int>(last, mark.entry);
    }
    marks.clear();
    for (int e = first; e <= last; ++e) {
        if (listed[size_t(e)])
            marks.push_back({valueOf[size_t(e)], int16_t(e)});
    }
    Mark *m = marks.data();
    // Positions 1..n, as the program's routine sorts them.
    QuickSortPositions(
        1, std::ptrdiff_t(marks.size()),
        [m](std::ptrdiff_t a, std::ptrdiff_t b) { return m[a - 1].value < m[b - 1].value; },
        [m](std::ptrdiff_t a, std::ptrdiff_t b) { std::swap(m[a - 1], m[b - 1]); });
    return MedianOfSorted(marks, rowOf, s, median);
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
bool CheckedMedianOf(Marks marks, const std::vector<const float *> &rowOf, int s, float &median)
{
    const int n = static_cast<int>(marks.size());
    constexpr double HalfUnitOfOne = 1.0 / 16777216.0; // 2^-24
    float running = 0;
    double exact = 0;
    bool unequalShares = false; // equal marks so far that add unequal shares
    float previous = 0;
    int crossing = 0;
    float atCrossing = 0;
    for (int g = 0; g < n; ++g) {
        const float share = rowOf[size_t(marks[size_t(g)].entry)][s];
        if (g > 0 && marks[size_t(g)].value == marks[size_t(g - 1)].value && share != previous)
            unequalShares = true;
        previous = share;
        running += share;
        exact += share;
        if (crossing == 0 && running >= 50) {
            crossing = g + 1;
            atCrossing = running;
        }
        if (unequalShares && (g == n - 1 || marks[size_t(g + 1)].value != marks[size_t(g)].value) &&
            std::abs(exact - 50) <= 1.01 * (g + 1) * std::max(exact, 50.0) * HalfUnitOfOne)
            return MedianInQuickSortOrder(marks, rowOf, s, median);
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
        median = marks[size_t(crossing - 1)].value;
        return true;
    }
    if (crossing < n) {
        median = (marks[size_t(crossing - 1)].value + marks[size_t(crossing)].value) / 2;
        return true;
    }
    return false;
}

// As CheckedMedianOf, first in one cheap pass with the same running sums: where no sum at which
// the value changes comes within the rounding bound of 50, the crossing decides as there; only
// otherwise does the checked pass run.
bool MedianOf(Marks marks, const std::vector<const float *> &rowOf, int s, float &median)
{
    const int n = static_cast<int>(marks.size());
    if (n <= 2 || WeightingMethod == 2)
        return MedianOfSorted(marks, rowOf, s, median); // the values alone decide
    constexpr double HalfUnitOfOne = 1.0 / 16777216.0; // 2^-24
    float running = 0;
    double exact = 0;
    int crossing = 0;
    float atCrossing = 0;
    for (int g = 0; g < n; ++g) {
        running += rowOf[size_t(marks[size_t(g)].entry)][s];
        exact += rowOf[size_t(marks[size_t(g)].entry)][s];
        if (crossing == 0 && running >= 50) {
            crossing = g + 1;
            atCrossing = running;
        }
        if ((g == n - 1 || marks[size_t(g + 1)].value != marks[size_t(g)].value) &&
            std::abs(exact - 50) <= 1.01 * (g + 1) * std::max(exact, 50.0) * HalfUnitOfOne)
            return CheckedMedianOf(marks, rowOf, s, median);
        if (crossing != 0 && exact > 50.5)
            break;
    }
    if (crossing == 0)
        return CheckedMedianOf(marks, rowOf, s, median); // shows the calculation error
    if (atCrossing != 50) {
        median = marks[size_t(crossing - 1)].value;
        return true;
    }
    if (crossing < n) {
        median = (marks[size_t(crossing - 1)].value + marks[size_t(crossing)].value) / 2;
        return true;
    }
    return false;
}

// The category number of a category filter ("[ALL]": 0); -1 after the invalid-category message.
int MedianCategory(const QString &category)
{
    if (category == AllCategoriesFilter)
        return 0;
    const int p = CategoryNumber(category);
    if (p == 0) {
        vb::MsgBox(QStringLiteral("Median Calc Error - Invalid category."), vb::vbOKOnly);
        return -1;
    }
    return p;
}

// Every attached student's marks of the entries that pass, sorted stably by value: student s's
// list starts at s x room and holds count[s] marks.
struct MedianLists {
    std::vector<int> entries; // the entries that pass, in entry order
    size_t room = 0;
    Mark *marks = nullptr;
    int count[StudentStride] = {};
    Marks of(int s) const { return Marks(marks + size_t(s) * room, size_t(count[s])); }
};

// Room for `size` marks that stays from one calculation to the next (the calculation runs on one
// thread), so that its pages are not taken afresh for every calculation.
Mark *Reused(std::vector<Mark> &store, size_t size)
{
    if (store.size() < size)
        store.resize(size);
    return store.data();
}

void ListMarks(const CalcKeys &keys, MedianLists &lists)
{
    for (int e = 1; e <= Entries(); ++e) {
        if (keys.passing[size_t(e)])
            lists.entries.push_back(e);
    }
    lists.room = std::max<size_t>(lists.entries.size(), 1);
    static std::vector<Mark> store;
    lists.marks = Reused(store, size_t(StudentStride) * lists.room);
    int attached[StudentStride] = {};
    for (int s = 1; s <= Students(); ++s)
        attached[s] = Attached(s);
    // Entry by entry: each entry's row of marks is read once, in order.
    for (int e : lists.entries) {
        const float *row = WorkPercents + e * StudentStride;
        for (int s = 1; s <= Students(); ++s) {
            if (attached[s] && row[s] != 0)
                lists.marks[size_t(s) * lists.room + size_t(lists.count[s]++)] = {row[s], int16_t(e)};
        }
    }
    static std::vector<Mark> scratchStore;
    Mark *scratch = Reused(scratchStore, lists.room);
    for (int s = 1; s <= Students(); ++s)
        StableSortByValue(lists.marks + size_t(s) * lists.room, scratch, lists.count[s]);
}

// StudentMedians for the filter, with the students' sorted lists left in lists.
void StudentMediansFor(const QString &category, const CalcKeys &keys, MedianLists &lists)
{
    std::fill(std::begin(StudentMedians), std::end(StudentMedians), 0.0f);
    const int p = MedianCategory(category);
    // Without the category no median can be formed: the students keep none.
    if (p < 0)
        return;
    ListMarks(keys, lists);
    MedianShares shares;
    std::vector<const float *> rowOf;
    shares.forCategory(p, lists.entries, keys.categoryNumbers, rowOf);
    for (int s = 1; s <= Students(); ++s) {
        if (!Attached(s))
            continue;
        float median = 0;
        const Marks marks = lists.of(s);
        if (!marks.empty() && WeightSum(p, s) > 0 && MedianOf(marks, rowOf, s, median))
            StudentMedians[s] = median;
    }
}

// Each student's marks without a category filter, grouped by category name (blanks around and
// case ignored, as the category filter compares): within a group the marks keep their stable
// order by value, so a group is what a category filter would have listed and sorted stably.
class CategoryGroups {
public:
    CategoryGroups(const MedianLists &lists, const CalcKeys &keys)
        : m_room(lists.room), m_starts(Students() + 1)
    {
        // The group of a category or an entry: the first category with the same name.
        for (int k = 1; k <= Categories(); ++k) {
            m_groupOfCategory[k] = k;
            for (int j = 1; j < k; ++j) {
                if (keys.categoryKeys[j] == keys.categoryKeys[k]) {
                    m_groupOfCategory[k] = m_groupOfCategory[j];
                    break;
                }
            }
        }
        static std::vector<Mark> store;
        m_marks = Reused(store, size_t(StudentStride) * m_room);
        m_groupOfEntry.assign(size_t(Entries()) + 1, 0);
        for (int e : lists.entries) {
            for (int k = 1; k <= Categories(); ++k) {
                if (keys.categoryKeys[k] == keys.entryCategoryKeys[e]) {
                    m_groupOfEntry[size_t(e)] = m_groupOfCategory[k];
                    break;
                }
            }
        }
        for (int s = 1; s <= Students(); ++s) {
            const Marks marks = lists.of(s);
            auto &starts = m_starts[size_t(s)];
            starts.fill(0);
            for (const Mark &mark : marks)
                ++starts[size_t(m_groupOfEntry[size_t(mark.entry)] + 1)];
            for (int g = 0; g < CategoryRows; ++g)
                starts[size_t(g + 1)] += starts[size_t(g)];
            auto next = starts;
            Mark *grouped = m_marks + size_t(s) * m_room;
            for (const Mark &mark : marks)
                grouped[next[size_t(m_groupOfEntry[size_t(mark.entry)])]++] = mark;
        }
    }
    int groupOf(int k) const { return m_groupOfCategory[k]; }
    int groupOfEntry(int e) const { return m_groupOfEntry[size_t(e)]; }
    // Student s's marks of category k, sorted stably by value.
    Marks marksOf(int s, int k) const
    {
        const int g = m_groupOfCategory[k];
        const auto &starts = m_starts[size_t(s)];
        return Marks(m_marks + size_t(s) * m_room + size_t(starts[size_t(g)]),
                     size_t(starts[size_t(g + 1)] - starts[size_t(g)]));
    }

private:
    size_t m_room;
    Mark *m_marks = nullptr;
    std::vector<std::array<int, CategoryRows + 1>> m_starts;
    std::vector<int> m_groupOfEntry;
    int m_groupOfCategory[CategoryRows] = {};
};

// StudentMedians for category k from the students' grouped marks.
void CategoryMediansFrom(const CategoryGroups &groups, const MedianLists &lists, const CalcKeys &keys,
                         MedianShares &shares, int k)
{
    std::fill(std::begin(StudentMedians), std::end(StudentMedians), 0.0f);
    const int p = MedianCategory(CategoryNames[k]);
    if (p < 0)
        return;
    std::vector<int> entries;
    for (int e : lists.entries) {
        if (groups.groupOfEntry(e) == groups.groupOf(k))
            entries.push_back(e);
    }
    std::vector<const float *> rowOf;
    shares.forCategory(p, entries, keys.categoryNumbers, rowOf);
    for (int s = 1; s <= Students(); ++s) {
        if (!Attached(s))
            continue;
        const Marks marks = groups.marksOf(s, k);
        float median = 0;
        if (!marks.empty() && WeightSum(p, s) > 0 && MedianOf(marks, rowOf, s, median))
            StudentMedians[s] = median;
    }
}

} // namespace

void CalcStudentMedians(const QString &term, const QString &category)
{
    MedianLists lists;
    StudentMediansFor(category, BuildCalcKeys(term, category), lists);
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
    auto lists = std::make_unique<MedianLists>();
    StudentMediansFor(category, keys, *lists);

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
        MedianClassMedians[0] = MiddleOf(list, m, true);
        BlendedClassMeans[0] = MedianClassMedians[0];
    }

    if (category != AllCategoriesFilter)
        return;
    const CategoryGroups groups(*lists, keys);
    MedianShares shares;
    for (int k = 1; k <= Categories(); ++k) {
        if (!(CategoryEntryCounts[k] > 0))
            continue;
        CategoryMediansFrom(groups, *lists, keys, shares, k);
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
            MedianClassMedians[k] = MiddleOf(list, m, false);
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
