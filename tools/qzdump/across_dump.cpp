// --across [--bumpup]: calculates every mark set of the class (CalcAllMarkSets, as the combined
// evaluation does) and combines them twice in a row (CalcAcrossSets), printing under "across"
// the per-set tables and what each of the two combinations left. --bumpup switches bumping up on
// (the built-in range), so that the per-set and combined bumps show.
#include "qzdump.h"

#include "core/calc/across_sets.h"
#include "core/level_tables.h"
#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/user_config.h"

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>

using namespace QZ07_98;

namespace {

// Clamped so that a mark set count outside 0..MaxMarkSets can never drive the loops past the fixed
// table sizes.
int Sets() { return std::clamp<int>(MarkSetCount, 0, MaxMarkSets); }
int Levels() { return std::clamp<int>(ModeLevelCount, 0, ModeTallyTop); }

// Returns Levels() + 1 shares, for levels 0 through Levels(). For example, 4 levels give 5 values.
// Set 0 is the combined row read by Combination, and sets 1 and up are the per-set rows.
QJsonArray ModeShares(int set, int s)
{
    QJsonArray shares;
    for (int L = 0; L <= Levels(); ++L)
        shares.append(qzdump::JsonSingle(AcrossSetsModeShares[set * AcrossModeSetStride + L * StudentStride + s]));
    return shares;
}

QJsonArray SetTable()
{
    QJsonArray sets;
    for (int set = 1; set <= Sets(); ++set) {
        QJsonArray categories;
        // Category slots run from 1 to the set's last used slot. Names are indexed slot-major, as
        // k * MarkSetStride + set.
        for (int k = 1; k <= AcrossSetsLastSlot[set]; ++k)
            categories.append(AcrossSetsCategoryNames[k * MarkSetStride + set]);
        // classValue reads student slot 0 of the set's class-mean row, not any single student's
        // value.
        sets.append(QJsonObject{
            {QStringLiteral("set"), set},
            {QStringLiteral("shortCode"), AcrossSetsSetInfo[1 * MarkSetStride + set]},
            {QStringLiteral("description"), AcrossSetsSetInfo[2 * MarkSetStride + set]},
            {QStringLiteral("weight"), qzdump::JsonSingle(AcrossSetsSetWeights[set])},
            {QStringLiteral("entryCount"), AcrossSetsEntryCounts[set]},
            {QStringLiteral("method"), AcrossSetsMethods[set]},
            {QStringLiteral("weighting"), AcrossSetsWeightings[set]},
            {QStringLiteral("classValue"), qzdump::JsonSingle(AcrossSetsClassMeans[set * StudentStride])},
            {QStringLiteral("loadFailed"), MarkSetLoadFailed[set]},
            {QStringLiteral("categories"), categories},
        });
    }
    return sets;
}

// Called after both combinations have run, so these per-set tables show what the second
// CalcAcrossSets left.
QJsonArray StudentTable()
{
    QJsonArray students;
    for (int s = 1; s <= StudentCount; ++s) {
        QJsonArray perSet;
        for (int set = 1; set <= Sets(); ++set) {
            QJsonArray categories;
            for (int k = 1; k <= AcrossSetsLastSlot[set]; ++k) {
                // One flat index into the category tables: slot-major, then set, then student.
                const int at = k * AcrossSlotStride + set * StudentStride + s;
                categories.append(QJsonObject{
                    {QStringLiteral("result"), qzdump::JsonSingle(AcrossSetsCategoryResults[at])},
                    {QStringLiteral("classMean"), qzdump::JsonSingle(AcrossSetsCategoryClassMeans[at])},
                    {QStringLiteral("share"), qzdump::JsonSingle(AcrossSetsCategoryShares[at])},
                    {QStringLiteral("modeLevel"), AcrossSetsCategoryModeLevels[at]},
                });
            }
            perSet.append(QJsonObject{
                {QStringLiteral("result"), qzdump::JsonSingle(AcrossSetsUnbumpedResults[set * StudentStride + s])},
                {QStringLiteral("classMean"), qzdump::JsonSingle(AcrossSetsClassMeans[set * StudentStride + s])},
                {QStringLiteral("modeLevel"), AcrossSetsModeLevels[set * StudentStride + s]},
                {QStringLiteral("modeShares"), ModeShares(set, s)},
                {QStringLiteral("categories"), categories},
            });
        }
        students.append(QJsonObject{
            {QStringLiteral("record"), s},
            {QStringLiteral("name"), StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s]},
            {QStringLiteral("zeroCount"), AcrossSetsZeroCounts[s]},
            {QStringLiteral("voidelCount"), AcrossSetsVoidelCounts[s]},
            {QStringLiteral("entryTotal"), AcrossSetsEntryTotals[s]},
            {QStringLiteral("sets"), perSet},
        });
    }
    return students;
}

// What one CalcAcrossSets left.
QJsonObject Combination()
{
    QJsonArray included;
    for (int i = 1; i <= AcrossSetsCount; ++i)
        included.append(AcrossSetsIncluded[i]);
    QJsonArray students;
    for (int s = 1; s <= StudentCount; ++s) {
        QJsonArray setResults;
        for (int set = 1; set <= Sets(); ++set)
            setResults.append(qzdump::JsonSingle(AcrossSetsResults[set * StudentStride + s]));
        students.append(QJsonObject{
            {QStringLiteral("record"), s},
            {QStringLiteral("result"), qzdump::JsonSingle(AcrossSetsResults[s])},
            {QStringLiteral("classMean"), qzdump::JsonSingle(AcrossSetsClassMeans[s])},
            {QStringLiteral("weightTotal"), qzdump::JsonSingle(AcrossSetsWeightTotals[s])},
            {QStringLiteral("modeLevel"), AcrossSetsModeLevel[s]},
            {QStringLiteral("modeShares"), ModeShares(0, s)},
            {QStringLiteral("setResults"), setResults},
        });
    }
    return QJsonObject{
        {QStringLiteral("count"), AcrossSetsCount},
        {QStringLiteral("included"), included},
        {QStringLiteral("students"), students},
    };
}

QJsonValue AcrossSection()
{
    // Switched on before any calculation, so that both the per-set and the combined results are
    // bumped.
    if (qzdump::CurrentOptions().extra.contains(QStringLiteral("--bumpup")))
        BumpUp = 1;
    // Every mark set is calculated first, because the combination reads the per-set tables that
    // this call fills in.
    CalcAllMarkSets(0);
    CalcAcrossSets();
    // Taking a snapshot after each of the two runs shows whether a repeated CalcAcrossSets leaves
    // the same tables.
    const QJsonObject first = Combination();
    CalcAcrossSets();
    const QJsonObject second = Combination();
    // The loaded set, current entry and menu flag are read after both runs, so they show what the
    // calculations left in the shared values.
    return QJsonObject{
        {QStringLiteral("entryTotal"), AcrossSetsEntryTotal},
        {QStringLiteral("loadedSet"), CurrentMarkSet},
        {QStringLiteral("currentEntry"), CurrentEntry},
        {QStringLiteral("menuRefresh"), MarkSetMenuRefresh},
        {QStringLiteral("sets"), SetTable()},
        {QStringLiteral("students"), StudentTable()},
        {QStringLiteral("runs"), QJsonArray{first, second}},
    };
}

// Registered for every run, but the section is only added when --across appears in the options.
// The options are checked before the class loads.
const qzdump::Registration acrossRegistration([] {
    qzdump::AddBeforeLoad([] {
        if (qzdump::CurrentOptions().extra.contains(QStringLiteral("--across")))
            qzdump::AddSection(QStringLiteral("across"), AcrossSection);
    });
});

} // namespace
