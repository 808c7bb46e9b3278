// A class of several hundred students written to its files, read back and calculated under every
// method, weighting and filter; the loaded tables, the mode tallies and the medians are compared
// value for value with plain implementations kept here: every mark read as Val of its text, the
// tallies added entry by entry, each student's marks sorted by the program's QuickSortSingles.
#include "../core/markset_support.h"
#include "calc_support.h"

#include "core/calc/calc_results.h"
#include "core/calc/calculation.h"
#include "core/class_file.h"
#include "core/class_orders.h"
#include "core/mark_file.h"
#include "core/markset_file_lines.h"
#include "core/shared_values.h"
#include "platform/runtime.h"
#include "platform/textfile.h"

#include <cstring>

using namespace QZ07_98;
using namespace calctest;

namespace {

// The filter text that selects every term or category; both reference checks compare the category
// filter against it to decide whether the per-category comparisons also run.
const QString All = QStringLiteral("[ALL]");

// A linear congruential generator: each step updates x from its last value, so one seed always
// replays the same sequence and both mark sets are written identically on every run.
struct Random {
    uint32_t x;
    // Advances the state, drops its low 8 bits and returns a value from 0 to n-1; n must not be 0,
    // or the modulo divides by zero.
    uint32_t below(uint32_t n)
    {
        x = x * 1664525u + 1013904223u;
        return (x >> 8) % n;
    }
};

// One mark set as it is written: its categories, entries, marks and remarks.
struct SetPlan {
    // Students written to the file, which may be fewer than the class's StudentCount (240 against
    // 300 for the second plan).
    int students;
    int entries;
    // Category names in list order; targets holds their weights at the same positions, so a 0
    // there (Labs, QUIZ) gives a category with no weight.
    QStringList categories;
    QList<float> targets;
    uint32_t seed;
};

// Compares bit patterns rather than values, so 0 and -0 differ and a NaN matches a NaN; a value
// read back must be exactly the reference.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// What the file keeps of a single: its general number text, read back by Val.
float AsWritten(float value) { return static_cast<float>(vb::Val(vb::NumberText(value))); }

// The class of the mark-file tests (mark sets A1 and B2) with 300 students, some of them not
// attached to the mark sets.
class CalcReferenceTest : public MarkSetTest {
protected:
    // Every student with s % 37 == 5 (5, 42, 79, ...) is detached from both sets, so the tables
    // and tallies must skip them while their neighbours count.
    void SetUp() override
    {
        MarkSetTest::SetUp();
        ResetCalcSettings();
        StudentCount = 300;
        for (int set = 1; set <= 2; ++set) {
            for (int s = 1; s <= StudentCount; ++s)
                StudentMembership[set * StudentStride + s] = s % 37 == 5 ? 0 : 1;
        }
    }

    // Writes mark set `set` and its remarks; the written values are kept in `raw`, `percents`
    // and `remarks` (entry x StudentStride + student).
    void writeSet(int set, const SetPlan &plan)
    {
        // SetMarkSetFileNames reads CurrentMarkSet, so the set number has to be in place first.
        CurrentMarkSet = int16_t(set);
        SetMarkSetFileNames();
        ClearCategories();
        Random random{plan.seed};
        CategoryCount = int16_t(plan.categories.size());
        for (int k = 1; k <= CategoryCount; ++k) {
            CategoryNames[k] = plan.categories[k - 1];
            CategoryWeights[k] = plan.targets[k - 1];
        }
        DefaultCategory = CategoryNames[1];
        // outOfs, weights and levels are indexed by random draws; the weight 0 makes some entries
        // unselected, since Counts rejects them.
        const float outOfs[] = {10, 20, 25, 7, 100, 15};
        const float weights[] = {1, 1, 2, 3, 0.5f, 0, 1.5f};
        const float levels[] = {0.5f, 0.7f, 0.8f, 0.64f};
        // The plan's student count stands in only while the file is written and is restored after
        // the save, so the class keeps its 300 students.
        const int saved = StudentCount;
        StudentCount = int16_t(plan.students);
        EntryCount = int16_t(plan.entries);
        for (int e = 1; e <= plan.entries; ++e) {
            // Day is 1 + e % 28 with two digits: entry 27 gets "2006 10 28", entry 28 wraps to
            // "2006 10 01".
            EntryDates[e] = QStringLiteral("2006 10 %1").arg(1 + e % 28, 2, 10, QChar(u'0'));
            EntryTitles[e] = QStringLiteral("Entry %1").arg(e);
            // Entry categories in another case than the list's.
            const QString name = plan.categories[random.below(uint32_t(plan.categories.size()))];
            // Every seventh entry names its category in upper case, so loading, filtering and
            // category lookup all have to ignore case.
            EntryCategories[e] = e % 7 == 0 ? name.toUpper() : name;
            EntryTerms[e] = QString::number(1 + random.below(3));
            EntrySectionCounts[e] = 1;
            EntryWeights[e] = weights[random.below(7)];
            EntryOutOf[e] = outOfs[random.below(6)];
            // The loop starts at 0 so that column 0 also receives remarks; it then skips to the
            // next student, since column 0 holds no marks.
            for (int s = 0; s <= plan.students; ++s) {
                const int cell = e * StudentStride + s;
                EntryRemarks[cell] = random.below(25) == 0 ? QStringLiteral("seen, late") : QString();
                if (s == 0)
                    continue;
                // Roll bands: 0-7 leave no mark (0), 8-11 a Zero! (-1), 12-59 one of four fixed
                // fractions of the out-of, and 60-99 a tenth-step value, e.g. out-of 25 gives
                // below(251)/10, from 0.0 to 25.0, where a 0.0 also counts as no mark.
                const uint32_t roll = random.below(100);
                float mark = 0; // no mark
                if (roll >= 8 && roll < 12)
                    mark = -1; // Zero!
                else if (roll >= 12 && roll < 60)
                    mark = EntryOutOf[e] * levels[random.below(4)]; // many equal marks
                else if (roll >= 60)
                    mark = float(random.below(uint32_t(EntryOutOf[e]) * 10 + 1)) / 10;
                RawMarks[cell] = mark;
                // The percent comes straight from the raw mark, so a Zero! of -1 out of 10 is
                // stored as -10.
                MarkPercents[cell] = mark / EntryOutOf[e] * 100;
            }
        }
        // The copies are taken before saving, so they hold the values as set; expectLoaded passes
        // them through AsWritten to get what the file text gives back.
        std::copy(std::begin(RawMarks), std::end(RawMarks), raw[set].begin());
        std::copy(std::begin(MarkPercents), std::end(MarkPercents), percents[set].begin());
        std::copy(std::begin(EntryRemarks), std::end(EntryRemarks), remarks[set].begin());
        WeightingMethod = 1;
        MarkSetChanged = 1;
        SaveMarkFile();
        ASSERT_EQ(ReplyCode, 0);
        StudentCount = int16_t(saved);
    }

    // Each load must succeed; ASSERT_EQ here ends only this helper, which is why callers follow it
    // with checks that fail on an unexpected EntryCount.
    void load(int set)
    {
        CurrentMarkSet = int16_t(set);
        LoadMarkFile(0);
        ASSERT_EQ(ReplyCode, 0);
    }

    // Every cell of the whole table is checked, not only the written ones, so a value left over
    // from a set loaded earlier fails here.
    void expectLoaded(int set, const SetPlan &plan)
    {
        ASSERT_EQ(EntryCount, plan.entries);
        for (int e = 0; e <= MaxEntries; ++e) {
            for (int s = 0; s < StudentStride; ++s) {
                const int cell = e * StudentStride + s;
                // Marks exist only for entries 1 to the plan's count and students 1 to its student
                // count; remarks below also include column 0, which writeSet fills.
                const bool inFile = e >= 1 && e <= plan.entries && s >= 1 && s <= plan.students;
                const float wantRaw = inFile ? AsWritten(raw[set][cell]) : 0.0f;
                const float wantPercent = inFile ? AsWritten(percents[set][cell]) : 0.0f;
                ASSERT_TRUE(SameBits(RawMarks[cell], wantRaw)) << "set " << set << " entry " << e << " student " << s;
                ASSERT_TRUE(SameBits(MarkPercents[cell], wantPercent)) << "set " << set << " entry " << e << " student " << s;
                const bool remarkInFile = e >= 1 && e <= plan.entries && s <= plan.students;
                ASSERT_EQ(EntryRemarks[cell], remarkInFile ? remarks[set][cell] : QString())
                    << "set " << set << " entry " << e << " student " << s;
                // An empty remark is held as the null text, which takes no memory of the table:
                // a cell written by the earlier set's load is emptied as well.
                ASSERT_EQ(EntryRemarks[cell].isNull(), EntryRemarks[cell].isEmpty())
                    << "entry " << e << " student " << s;
            }
        }
        // Entry headers past the loaded count must be null or zero, otherwise a shorter set would
        // inherit titles, weights or out-ofs from a longer one.
        for (int e = plan.entries + 1; e <= MaxEntries; ++e) {
            ASSERT_TRUE(EntryTitles[e].isNull() && EntryCategories[e].isNull()) << "entry " << e;
            ASSERT_TRUE(EntryWeights[e] == 0 && EntryOutOf[e] == 0 && EntrySectionCounts[e] == 0) << "entry " << e;
        }
    }

    // Index 0 stays empty so the copies are indexed by set number 1 or 2.
    std::vector<float> raw[3] = {{}, std::vector<float>(EntryTableSize), std::vector<float>(EntryTableSize)};
    std::vector<float> percents[3] = {{}, std::vector<float>(EntryTableSize), std::vector<float>(EntryTableSize)};
    std::vector<QString> remarks[3] = {{}, std::vector<QString>(EntryTableSize), std::vector<QString>(EntryTableSize)};
};

bool Attached(int s) { return StudentMembership[CurrentMarkSet * StudentStride + s] == 1; }
// Category 0 holds the student's overall weight sum.
float WeightSum(int k, int s) { return CategoryWeightSums[k * StudentStride + s]; }

// A mark's share of student s's mode tally, the entry counted in category c.
float ModeShare(int e, int c, int s)
{
    const float w = EffectiveEntryWeights[e];
    const float inCategory = WeightSum(c, s);
    const float total = WeightSum(0, s);
    // Written as !(total > 0) so a NaN total is handled like 0: the share is then taken within the
    // category alone.
    if (!(total > 0))
        return inCategory > 0 ? w / inCategory * 100 : 0;
    // Under Category weighting the share within the category is scaled by the category's weight
    // over the total, e.g. w 2, category sum 4, category weight 30, total 60: 2/4×100×0.5 = 25.
    if (EffectiveWeighting == 1) {
        const float factor = EffectiveCategoryWeights[c] / total;
        return inCategory > 0 ? w / inCategory * 100 * factor : 0;
    }
    // Otherwise the share is simply w over the total: w 2, total 8 gives 25.
    return w / total * 100;
}

// Takes the last level whose cut-off the percent reaches, after rounding to one decimal when
// RoundOff is 1; a percent below every cut-off gives level 0.
int ModeLevelOf(float percent)
{
    const float p = RoundOff == 1 ? RoundOneDecimal(percent) : percent;
    int level = 0;
    for (int L = 0; L <= ModeLevelCount; ++L)
        if (p >= ModeLevelCutOffs[L])
            level = L;
    return level;
}

int16_t ChooseLevel(const std::vector<float> &tallies, float total, int s)
{
    int16_t level = 0;
    float best = 0;
    for (int L = 0; L <= ModeLevelCount; ++L) {
        // Shares are compared after rounding to one decimal and with >=, so a tie goes to the
        // higher level: 50.0 at level 2 and 50.0 at level 4 choose 4.
        const float share = RoundOneDecimal(tallies[L * StudentStride + s] * 100 / total);
        if (share >= best) {
            level = int16_t(L);
            best = share;
        }
    }
    return level;
}

bool Counts(int e, const QString &term, const QString &category)
{
    // Weight-0 entries never count, whatever the filters; the term and category go through
    // FilterMatches as the program does.
    return EffectiveEntryWeights[e] != 0 && FilterMatches(term, EntryTerms[e]) && FilterMatches(category, EntryCategories[e]);
}

// The tallies of the entries that pass, each counted in category `own` (0: the entry's own).
void Tally(const QString &term, const QString &category, int own, std::vector<float> &tallies, std::vector<float> &totals)
{
    tallies.assign(size_t(ModeTallyTop + 1) * StudentStride, 0.0f);
    totals.assign(StudentStride, 0.0f);
    for (int e = 1; e <= EntryCount; ++e) {
        // A nonzero own counts every passing entry in that category, used for the per-category
        // tallies; 0 uses the entry's own category.
        const int c = own ? own : CategoryOfEntry(e);
        if (!Counts(e, term, category) || c == 0 || (EffectiveWeighting == 1 && !(EffectiveCategoryWeights[c] > 0)))
            continue;
        for (int s = 1; s <= StudentCount; ++s) {
            // A raw mark of 0 is no mark and adds nothing; a Zero! is negative and is tallied.
            if (!Attached(s) || RawMarks[e * StudentStride + s] == 0)
                continue;
            const float share = ModeShare(e, c, s);
            tallies[ModeLevelOf(MarkPercents[e * StudentStride + s]) * StudentStride + s] += share;
            totals[s] += share;
        }
    }
}

void ExpectModesAsReference(const QString &term, const QString &category, const std::string &where)
{
    float categoryWeights = 0;
    for (int k = 1; k <= CategoryCount; ++k)
        categoryWeights += EffectiveCategoryWeights[k];
    std::vector<float> tallies, totals;
    Tally(term, category, 0, tallies, totals);
    // When no category has a positive weight the program's tallies are expected to be all zero,
    // whatever the entries give.
    if (!(categoryWeights > 0)) {
        std::fill(tallies.begin(), tallies.end(), 0.0f);
        std::fill(totals.begin(), totals.end(), 0.0f);
    }
    for (int s = 1; s <= StudentCount; ++s) {
        ASSERT_TRUE(SameBits(ModeTallyTotals[s], totals[s])) << where << " student " << s;
        for (int L = 0; L <= ModeLevelCount; ++L)
            ASSERT_TRUE(SameBits(ModeLevelTallies[L * StudentStride + s], tallies[L * StudentStride + s]))
                << where << " student " << s << " level " << L;
        // ChooseLevel is called only for a positive total: with all shares 0 every level ties and
        // the last would win.
        ASSERT_EQ(StudentModeLevels[s], totals[s] > 0 ? ChooseLevel(tallies, totals[s], s) : 0) << where << " student " << s;
    }
    // Category mode levels are compared only when no category filter is set.
    if (category != All)
        return;
    for (int k = 1; k <= CategoryCount; ++k) {
        if (!(EffectiveCategoryWeights[k] > 0))
            continue;
        Tally(term, CategoryNames[k], k, tallies, totals);
        for (int s = 1; s <= StudentCount; ++s) {
            const int16_t level = totals[s] > 0 ? ChooseLevel(tallies, totals[s], s) : 0;
            ASSERT_EQ(CategoryModeLevels[k * StudentStride + s], level) << where << " category " << k << " student " << s;
        }
    }
}

// The list is taken by value, so sorting it (high to low) leaves the caller's list alone; an odd
// count gives the middle value, an even count the mean of the two middle ones, e.g. 90 80 70 60
// gives 75. The list must not be empty.
float Middle(QList<float> list, bool round)
{
    std::sort(list.begin(), list.end(), std::greater<float>());
    const int m = int(list.size());
    if (m % 2 == 1)
        return list[m / 2];
    const float mean = (list[m / 2 - 1] + list[m / 2]) / 2;
    return round ? RoundOneDecimal(mean) : mean;
}

void ExpectMediansAsReference(const QString &term, const QString &category, const std::string &where)
{
    // p is the filter category's index, matched without regard to case; it stays 0 for [ALL] or a
    // name not in the list.
    int p = 0;
    for (int k = 1; k <= CategoryCount && p == 0 && category != All; ++k)
        if (vb::UCase(CategoryNames[k]) == vb::UCase(category))
            p = k;
    QList<float> list;
    for (int s = 1; s <= StudentCount; ++s) {
        if (!Attached(s))
            continue;
        const float median = ReferenceMedian(s, term, category, p);
        ASSERT_TRUE(SameBits(MedianResults[s], median)) << where << " student " << s;
        // A student whose selected entries are all void is left out of the class median.
        if (VoidelCounts[s] < SelectedEntryCount)
            list << median;
    }
    if (!list.isEmpty())
        ASSERT_TRUE(SameBits(MedianClassMedians[0], Middle(list, true))) << where;
    if (category != All)
        return;
    for (int k = 1; k <= CategoryCount; ++k) {
        if (!(CategoryEntryCounts[k] > 0))
            continue;
        list.clear();
        float sum = 0;
        for (int s = 1; s <= StudentCount; ++s) {
            if (!Attached(s))
                continue;
            const float median = ReferenceMedian(s, term, CategoryNames[k], k);
            ASSERT_TRUE(SameBits(MedianResults[k * StudentStride + s], median)) << where << " category " << k << " student " << s;
            // Category class means and medians count only students whose category median is not 0.
            if (median != 0) {
                sum += median;
                list << median;
            }
        }
        if (!list.isEmpty()) {
            ASSERT_TRUE(SameBits(MedianClassMeans[k], sum / float(list.size()))) << where << " category " << k;
            ASSERT_TRUE(SameBits(MedianClassMedians[k], Middle(list, false))) << where << " category " << k;
        }
    }
}

// Index 0 is empty so each plan sits at its set's number.
const SetPlan Plans[3] = {
    {},
    {300, 160, {"Assign", "BONUS", "Tests", "Labs", "Quiz", "Project"}, {20, 5, 40, 0, 15, 25}, 57},
    // Fewer students and entries than the first set, two names of one category.
    {240, 90, {"Tests", "Quiz", "QUIZ", "bonus"}, {60, 30, 0, 10}, 1957},
};

} // namespace

// Marks and remarks read back as they were written; a smaller set loaded after a larger one
// leaves nothing of it behind.
TEST_F(CalcReferenceTest, LoadsEveryMarkAndRemarkAsWrittenAndNothingOfTheSetBefore)
{
    writeSet(1, Plans[1]);
    writeSet(2, Plans[2]);
    load(1);
    expectLoaded(1, Plans[1]);
    load(2);
    expectLoaded(2, Plans[2]);
    // Loading the larger set after the smaller one shows the tables are filled back completely,
    // not only the part the smaller set covered.
    load(1);
    expectLoaded(1, Plans[1]);
}

TEST_F(CalcReferenceTest, ModesAndMediansAgreeWithThePlainWayUnderEveryMethodWeightingAndFilter)
{
    writeSet(1, Plans[1]);
    writeSet(2, Plans[2]);
    // Term filters "2" and "3" and category filters given in another case than the list's
    // ("tests", "QUIZ").
    const QString filters[][2] = {{All, All}, {"2", All}, {All, "tests"}, {"3", "QUIZ"}};
    for (int set : {1, 2}) {
        load(set);
        for (int roundOff : {1, 0}) {
            RoundOff = int16_t(roundOff);
            for (int method = 0; method <= 4; ++method) {
                for (int weighting = 0; weighting <= 2; ++weighting) {
                    for (const auto &filter : filters) {
                        QString term = filter[0];
                        QString category = filter[1];
                        CalcMethod = int16_t(method);
                        WeightingMethod = int16_t(weighting);
                        CheckCategoryWeights();
                        const qsizetype shownBefore = shownBoxTexts().size();
                        CalcMarkSet(term, category, 0);
                        // No message box may appear during any calculation; its texts are joined
                        // into the failure message.
                        ASSERT_EQ(shownBoxTexts().size(), shownBefore) << shownBoxTexts().join(" | ").toStdString();
                        // WeightingMethod is read after CalcMarkSet because the calculation may
                        // change it (the blended methods switch it to 1).
                        const std::string where = "set " + std::to_string(set) + " round " + std::to_string(roundOff)
                                                  + " method " + std::to_string(method) + " weighting "
                                                  + std::to_string(WeightingMethod) + " filter " + term.toStdString() + "/"
                                                  + category.toStdString();
                        ExpectModesAsReference(term, category, where);
                        // Medians are compared only for methods 1 and 4, the Median and Blended
                        // Median methods.
                        if (method == 1 || method == 4)
                            ExpectMediansAsReference(term, category, where);
                    }
                }
            }
        }
    }
}
