// The loaded mark set (the class's default mark set): its settings, categories, entries with
// their marks and remarks, and the sections of every entry of two or more sections.
// --resave writes the mark file, the entry remarks and the section-data files back.
#include "qzdump.h"

#include "core/class_tables.h"
#include "core/entry_sections.h"
#include "core/mark_file.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "platform/vberror.h"

#include <QJsonArray>
#include <QJsonObject>
#include <vector>

using namespace QZ07_98;

namespace {

// Reads the entry's section file and returns one object per section, or a null value when the read
// leaves a non-zero ReplyCode. The keeper declared first is destroyed last, so the entry's row is
// put back after the array is built, and also on the early null return.
QJsonValue SectionsOf(int e)
{
    // Holds this entry's class mean, mean percent and percent row. The section load recalculates
    // them, and the dump must show them as the mark file left them.
    qzdump::EntryRowKeeper keep(e);
    const int16_t entry = int16_t(e);
    try {
        LoadEntrySections(entry);
    } catch (const vb::VbError &) {
        // The entry's statistics failed (an out-of of 0): the sections are shown all the same.
        ReplyCode = 0;
    }
    // A read that fails without throwing gives "sections" a null value, not an empty array.
    if (ReplyCode != 0)
        return QJsonValue();
    QJsonArray sections;
    // Sections and students are bounded by both their counts and the array sizes. A section's
    // marks sit in one row of StudentStride slots, starting at column 1, so section 2, student 3
    // is SectionMarks[2 * StudentStride + 3].
    for (int k = 1; k <= SectionCount && k <= MaxSections; ++k) {
        QJsonArray marks;
        for (int s = 1; s <= StudentCount && s <= MaxStudents; ++s)
            marks.append(qzdump::JsonSingle(SectionMarks[k * StudentStride + s]));
        sections.append(QJsonObject{
            {QStringLiteral("title"), SectionTitles[k]},
            {QStringLiteral("outOf"), SectionOutOf[k]},
            {QStringLiteral("bonus"), SectionBonusFlags[k]},
            {QStringLiteral("marks"), marks},
        });
    }
    return sections;
}

// Runs when main builds the "markSet" key, after the class file is loaded and after any --resave
// steps.
QJsonValue MarkSetSection()
{
    QJsonArray categories;
    for (int k = 1; k <= CategoryCount && k <= MaxCategories; ++k)
        categories.append(QJsonObject{{QStringLiteral("name"), CategoryNames[k]},
                                      {QStringLiteral("weight"), qzdump::JsonSingle(CategoryWeights[k])}});
    QJsonArray entries;
    for (int e = 1; e <= EntryCount && e <= MaxEntries; ++e) {
        QJsonArray marks;
        for (int s = 1; s <= StudentCount && s <= MaxStudents; ++s) {
            // Entry 1, student 1 is at StudentStride + 1. Column 0 of each row is left for the
            // entry's own remark, read below as EntryRemarks[e * StudentStride].
            const int at = e * StudentStride + s;
            marks.append(QJsonObject{{QStringLiteral("student"), s},
                                     {QStringLiteral("raw"), qzdump::JsonSingle(RawMarks[at])},
                                     {QStringLiteral("percent"), qzdump::JsonSingle(MarkPercents[at])},
                                     {QStringLiteral("remark"), EntryRemarks[at]}});
        }
        QJsonObject entry{
            {QStringLiteral("entry"), e},
            {QStringLiteral("date"), EntryDates[e]},
            {QStringLiteral("category"), EntryCategories[e]},
            {QStringLiteral("title"), EntryTitles[e]},
            {QStringLiteral("term"), EntryTerms[e]},
            {QStringLiteral("sectionCount"), EntrySectionCounts[e]},
            {QStringLiteral("weight"), qzdump::JsonSingle(EntryWeights[e])},
            {QStringLiteral("outOf"), qzdump::JsonSingle(EntryOutOf[e])},
            {QStringLiteral("classMean"), qzdump::JsonSingle(EntryClassMeans[e])},
            {QStringLiteral("classMeanPercent"), qzdump::JsonSingle(EntryClassMeanPercents[e])},
            {QStringLiteral("remark"), EntryRemarks[e * StudentStride]},
            {QStringLiteral("marks"), marks},
        };
        // Entries of zero or one section get no "sections" key. For the others, the value may be
        // null when their file could not be read.
        if (EntrySectionCounts[e] >= 2)
            entry.insert(QStringLiteral("sections"), SectionsOf(e));
        entries.append(entry);
    }
    return QJsonObject{
        {QStringLiteral("currentMarkSet"), CurrentMarkSet},
        {QStringLiteral("shortCode"), CurrentSetShortCode},
        {QStringLiteral("description"), CurrentSetDescription},
        {QStringLiteral("markFileName"), MarkFileName},
        {QStringLiteral("updatedDate"), MarkFileUpdatedDate},
        {QStringLiteral("courseCode"), MarkSetCourseCode},
        {QStringLiteral("room"), SetRoom},
        {QStringLiteral("day"), SetDay},
        {QStringLiteral("period"), SetPeriod},
        {QStringLiteral("weightingMethod"), WeightingMethod},
        {QStringLiteral("calcMethod"), CalcMethod},
        {QStringLiteral("templateFile"), MarkSetTemplateFile},
        {QStringLiteral("blockHeading"), BlockHeading},
        {QStringLiteral("defaultCategory"), DefaultCategory},
        {QStringLiteral("categories"), categories},
        {QStringLiteral("entryCount"), EntryCount},
        {QStringLiteral("entries"), entries},
    };
}

// Does nothing when no mark set is open (CurrentMarkSet below 1).
void ResaveMarkSet()
{
    if (CurrentMarkSet < 1)
        return;
    // Flags the set as changed, as an edit would, before the save.
    MarkSetChanged = 1;
    SaveMarkFile();
    // A non-zero ReplyCode from the mark file save also skips every section file.
    if (ReplyCode != 0)
        return;
    for (int e = 1; e <= EntryCount && e <= MaxEntries; ++e) {
        if (EntrySectionCounts[e] < 2)
            continue;
        // Main builds the JSON sections after the resave steps, so without this keeper the reload
        // here would change the means and percents printed under "markSet".
        qzdump::EntryRowKeeper keep(e);
        const int16_t entry = int16_t(e);
        try {
            LoadEntrySections(entry);
        } catch (const vb::VbError &) {
            ReplyCode = 0; // the statistics failed; the sections were read
        }
        // Only a file that was read is written back (not one of another class or mark set).
        if (ReplyCode == 0 && SectionCount == EntrySectionCounts[e])
            SaveEntrySections(entry);
    }
}

// The static object runs its lambda before main. The resave step is added after main's
// SaveClassFile and runs only when the class loaded.
const qzdump::Registration marksetRegistration([] {
    qzdump::AddSection(QStringLiteral("markSet"), MarkSetSection);
    qzdump::AddResave(ResaveMarkSet);
});

} // namespace
