// --calc TERM CATEGORY METHOD WEIGHTING [--nobump]: calculates the loaded mark set as a window
// does (CheckCategoryWeights, then CalcMarkSet with the filters and the no-bump flag, under the
// given method and weighting) and prints every result table under "calc", with every entry's
// statistics (class mean, median, ranks, section means) as the entry analysis computes them.
// The settings are the teacher's configuration of the data folder when there is one (bumping,
// round-off, level tables, mid-range values), else the built-in ones.
#include "qzdump.h"

#include "core/calc/calc_results.h"
#include "core/calc/calculation.h"
#include "core/level_tables.h"
#include "core/class_tables.h"
#include "core/entry_sections.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "platform/runtime.h"
#include "platform/vberror.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTextStream>
#include <algorithm>

using namespace QZ07_98;

namespace {

// wanted is set only when --calc is followed by all four values. Otherwise no calc section is
// added.
struct CalcArguments {
    bool wanted = false;
    QString term, category;
    int16_t method = 0, weighting = 0, noBump = 0;
};

CalcArguments ParseArguments()
{
    CalcArguments a;
    const QStringList &extra = qzdump::CurrentOptions().extra;
    const qsizetype at = extra.indexOf(QStringLiteral("--calc"));
    if (at < 0)
        return a;
    // Four values must follow --calc. For example, with --calc at index 0 the list needs at least
    // 5 items.
    if (extra.size() < at + 5) {
        QTextStream(stderr) << "--calc needs TERM CATEGORY METHOD WEIGHTING\n";
        return a;
    }
    a.wanted = true;
    a.term = extra[at + 1];
    a.category = extra[at + 2];
    // A value that is not a number reads as 0. Values out of range are clamped, so a method of 9
    // becomes 4 and a weighting of -1 becomes 0.
    a.method = static_cast<int16_t>(std::clamp(extra[at + 3].toInt(), 0, 4));
    a.weighting = static_cast<int16_t>(std::clamp(extra[at + 4].toInt(), 0, 2));
    // --nobump counts wherever it appears among the extra options, not only after --calc.
    a.noBump = extra.contains(QStringLiteral("--nobump")) ? 1 : 0;
    return a;
}

// Row k of a category × student table as an array over categories 1..CategoryCount.
template <typename T>
QJsonArray ByCategory(const T *table, int s)
{
    QJsonArray values;
    for (int k = 1; k <= CategoryCount; ++k) {
        // Floating-point tables go through JsonSingle and integer tables go out as int. The choice
        // is made at compile time, so one template serves every table passed in below.
        if constexpr (std::is_floating_point_v<T>)
            values.append(qzdump::JsonSingle(table[k * StudentStride + s]));
        else
            values.append(int(table[k * StudentStride + s]));
    }
    return values;
}

// The statistics of every entry, computed one by one as the entry analysis does; the mark
// tables are put back after each.
QJsonArray EntryStatistics()
{
    QJsonArray all;
    // Bounded by MaxEntries as well as EntryCount, so a count that is too large cannot read past
    // the entry tables.
    for (int e = 1; e <= EntryCount && e <= MaxEntries; ++e) {
        // The keeper lives for one pass of the loop, so the entry's mark row is put back before
        // the next entry loads.
        qzdump::EntryRowKeeper keep(e);
        QJsonObject stats{{QStringLiteral("entry"), e}};
        try {
            LoadEntrySections(int16_t(e));
        } catch (const vb::VbError &error) {
            stats.insert(QStringLiteral("error"), error.description());
        }
        // A non-zero ReplyCode is recorded only when nothing was thrown, so a thrown error's own
        // text is kept.
        if (ReplyCode != 0 && !stats.contains(QStringLiteral("error")))
            stats.insert(QStringLiteral("error"), QStringLiteral("section data not read"));
        QJsonArray ranks, means, meanPercents;
        // Also bounded by the size of EntryRanks, so a class larger than the rank table simply
        // lists fewer ranks.
        for (int s = 1; s <= StudentCount && s < EntryRanks.size(); ++s)
            ranks.append(EntryRanks[s]);
        // Section means are listed only when the class has more than one section. With a single
        // section, both arrays stay empty.
        for (int k = 1; k <= SectionCount && k <= MaxSections && SectionCount > 1; ++k) {
            means.append(qzdump::JsonSingle(SectionMeans[k]));
            meanPercents.append(qzdump::JsonSingle(SectionMeanPercents[k]));
        }
        stats.insert(QStringLiteral("classMean"), qzdump::JsonSingle(EntryClassMeans[e]));
        stats.insert(QStringLiteral("classMeanPercent"), qzdump::JsonSingle(EntryClassMeanPercents[e]));
        stats.insert(QStringLiteral("median"), qzdump::JsonSingle(EntryMedian));
        stats.insert(QStringLiteral("ranks"), ranks);
        stats.insert(QStringLiteral("sectionMeans"), means);
        stats.insert(QStringLiteral("sectionMeanPercents"), meanPercents);
        all.append(stats);
    }
    // Cleared so that a code left by the last entry does not reach whatever runs after this
    // section.
    ReplyCode = 0;
    return all;
}

// The settings the calculation ran under.
QJsonObject SettingsUsed()
{
    QJsonArray modeValues;
    for (int row = 0; row <= ModeLevelCount && row <= LevelRowTop; ++row) {
        // ModeLevelValue sets the shared ModePercent for this row, so each value has to be read
        // right after its call.
        ModeLevelValue(row, EnterMidrangeValues);
        modeValues.append(qzdump::JsonSingle(ModePercent));
    }
    return QJsonObject{
        {QStringLiteral("teacherConfiguration"), UserConfigLoaded},
        {QStringLiteral("roundOff"), RoundOff},
        {QStringLiteral("bump"), QJsonArray{BumpUp, BumpDown, BumpOverallOnly, BumpUpLow, BumpUpHigh,
                                            BumpDownLow, BumpDownHigh, BumpNines}},
        {QStringLiteral("reportLevelCodes"), QJsonArray::fromStringList(QStringList(
                                                  ReportLevelCodes, ReportLevelCodes + std::clamp<int>(ReportLevelCount + 1, 0, LevelRowTop + 1)))},
        {QStringLiteral("modeLevelCodes"), QJsonArray::fromStringList(QStringList(
                                                ModeLevelCodes, ModeLevelCodes + std::clamp<int>(ModeLevelCount + 1, 0, LevelRowTop + 1)))},
        {QStringLiteral("midRange"), EnterMidrangeValues},
        {QStringLiteral("modeLevelValues"), modeValues},
    };
}

QJsonValue CalcSection()
{
    const CalcArguments a = ParseArguments();
    // With no mark set loaded there is nothing to calculate, and the section comes out as null.
    if (CurrentMarkSet == 0)
        return QJsonValue();
    // The method and weighting are shared values, so they must be set before CheckCategoryWeights
    // and CalcMarkSet read them.
    CalcMethod = a.method;
    WeightingMethod = a.weighting;
    // The term and category reported at the end are these copies as they stand after CalcMarkSet.
    QString term = a.term;
    QString category = a.category;
    CheckCategoryWeights();
    CalcMarkSet(term, category, a.noBump);
    // Called after the calculation. The captions reported at the end are read from the shared
    // values after this call.
    CalcMethodName(CalcMethod, WeightingMethod);

    QJsonArray entries;
    for (int e = 1; e <= EntryCount; ++e) {
        entries.append(QJsonObject{
            {QStringLiteral("entry"), e},
            {QStringLiteral("effectiveWeight"), qzdump::JsonSingle(EffectiveEntryWeights[e])},
            {QStringLiteral("category"), EntryCategoryIndex[e]},
            {QStringLiteral("classMean"), qzdump::JsonSingle(EntryClassMeans[e])},
            {QStringLiteral("classMeanPercent"), qzdump::JsonSingle(EntryClassMeanPercents[e])},
        });
    }
    QJsonArray selected;
    for (int i = 1; i <= SelectedEntryCount; ++i)
        selected.append(EntryValid[i]);

    QJsonArray categories;
    for (int k = 1; k <= CategoryCount; ++k) {
        categories.append(QJsonObject{
            {QStringLiteral("category"), k},
            {QStringLiteral("name"), CategoryNames[k]},
            {QStringLiteral("effectiveWeight"), qzdump::JsonSingle(EffectiveCategoryWeights[k])},
            {QStringLiteral("entryCount"), CategoryEntryCounts[k]},
            {QStringLiteral("weightTotal"), qzdump::JsonSingle(CategoryWeightTotals[k])},
            {QStringLiteral("classAverage"), qzdump::JsonSingle(StudentClassMeans[k * StudentStride])},
            {QStringLiteral("medianClassMedian"), qzdump::JsonSingle(MedianClassMedians[k])},
            {QStringLiteral("medianClassMean"), qzdump::JsonSingle(MedianClassMeans[k])},
            {QStringLiteral("blendedClassMean"), qzdump::JsonSingle(BlendedClassMeans[k])},
        });
    }

    QJsonArray students;
    for (int s = 1; s <= StudentCount; ++s) {
        // Students who are not members of the loaded mark set are left out of the list.
        if (StudentMembership[CurrentMarkSet * StudentStride + s] != 1)
            continue;
        QJsonArray tallies;
        for (int L = 0; L <= std::min<int>(ModeLevelCount, ModeTallyTop); ++L)
            tallies.append(qzdump::JsonSingle(ModeLevelTallies[L * StudentStride + s]));
        // PercentToLevel writes the shared LevelCodeResult, so it is copied right away before the
        // next student's call replaces it.
        PercentToLevel(StudentResults[s]);
        const QString level = LevelCodeResult;
        students.append(QJsonObject{
            {QStringLiteral("record"), s},
            {QStringLiteral("name"), StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s]},
            {QStringLiteral("result"), qzdump::JsonSingle(StudentResults[s])},
            {QStringLiteral("level"), level},
            {QStringLiteral("classValue"), qzdump::JsonSingle(StudentClassMeans[s])},
            {QStringLiteral("rank"), StudentRanks[s]},
            {QStringLiteral("average"), qzdump::JsonSingle(CategoryAverages[s])},
            {QStringLiteral("classMean"), qzdump::JsonSingle(CategoryClassMeans[s])},
            {QStringLiteral("totalWeight"), qzdump::JsonSingle(CategoryWeightSums[s])},
            {QStringLiteral("zeroCount"), ZeroCounts[s]},
            {QStringLiteral("voidelCount"), VoidelCounts[s]},
            {QStringLiteral("hasRealMark"), HasRealMark[s]},
            {QStringLiteral("modeLevel"), StudentModeLevels[s]},
            {QStringLiteral("modeTallies"), tallies},
            {QStringLiteral("modeTallyTotal"), qzdump::JsonSingle(ModeTallyTotals[s])},
            {QStringLiteral("median"), qzdump::JsonSingle(MedianResults[s])},
            {QStringLiteral("blended"), qzdump::JsonSingle(BlendedResults[s])},
            {QStringLiteral("categoryResults"), ByCategory(StudentResults, s)},
            {QStringLiteral("categoryClassValues"), ByCategory(StudentClassMeans, s)},
            {QStringLiteral("categoryAverages"), ByCategory(CategoryAverages, s)},
            {QStringLiteral("categoryClassMeans"), ByCategory(CategoryClassMeans, s)},
            {QStringLiteral("categoryWeightSums"), ByCategory(CategoryWeightSums, s)},
            {QStringLiteral("categoryMarkCounts"), ByCategory(CategoryMarkCounts, s)},
            {QStringLiteral("categoryModeLevels"), ByCategory(CategoryModeLevels, s)},
            {QStringLiteral("categoryMedians"), ByCategory(MedianResults, s)},
            {QStringLiteral("categoryBlended"), ByCategory(BlendedResults, s)},
        });
    }

    // After the results: an entry's statistics rewrite its percents, which the results read.
    const QJsonArray entryStatistics = EntryStatistics();

    return QJsonObject{
        {QStringLiteral("settings"), SettingsUsed()},
        {QStringLiteral("entryStatistics"), entryStatistics},
        {QStringLiteral("term"), term},
        {QStringLiteral("category"), category},
        {QStringLiteral("method"), CalcMethod},
        {QStringLiteral("weighting"), WeightingMethod},
        {QStringLiteral("noBump"), a.noBump},
        {QStringLiteral("caption"), CalcMethodCaption},
        {QStringLiteral("shortCaption"), CalcMethodShortCaption},
        {QStringLiteral("modeCaption"), ModeMethodCaption},
        {QStringLiteral("effectiveWeighting"), EffectiveWeighting},
        {QStringLiteral("selectedEntryCount"), SelectedEntryCount},
        {QStringLiteral("selectedEntries"), selected},
        {QStringLiteral("bonusCategory"), BonusCategoryIndex},
        {QStringLiteral("totalEntryWeight"), qzdump::JsonSingle(TotalEntryWeight)},
        {QStringLiteral("totalCategoryWeight"), qzdump::JsonSingle(TotalCategoryWeight)},
        {QStringLiteral("classAverage"), qzdump::JsonSingle(ClassAverage)},
        {QStringLiteral("classMedian"), qzdump::JsonSingle(ClassMedian)},
        {QStringLiteral("medianClassMedian"), qzdump::JsonSingle(MedianClassMedians[0])},
        {QStringLiteral("blendedClassMean"), qzdump::JsonSingle(BlendedClassMeans[0])},
        {QStringLiteral("termWeightShare"), qzdump::JsonSingle(TermWeightShare)},
        {QStringLiteral("entries"), entries},
        {QStringLiteral("categories"), categories},
        {QStringLiteral("students"), students},
    };
}

// The options are known once the tool runs: the section is added before the class is opened.
const qzdump::Registration calcRegistration([] {
    qzdump::AddBeforeLoad([] {
        if (!ParseArguments().wanted)
            return;
        // The teacher's configuration is read before the class loads, so the calculation runs
        // under its settings instead of the built-in ones.
        qzdump::ReadConfiguration();
        qzdump::AddSection(QStringLiteral("calc"), CalcSection);
    });
});

} // namespace
