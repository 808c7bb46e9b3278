/*
 * Fills the program's shared class and mark-set tables with a seeded, fixed class and writes it to
 * disk through the program's own savers. GenerateMaximalClass first fills the students and the
 * mark-set table and saves the class file. It then fills each mark set in turn (categories,
 * entries, marks) and saves that set's mark file. WriteSections runs inside that loop for each
 * multi-section entry and saves a section file from the same shared tables. Every save reads
 * whatever the globals hold at that moment, so each set's tables are completely filled before its
 * save runs.
 */
#include "markset_generator.h"

#include "core/class_file.h"
#include "core/class_tables.h"
#include "core/entry_sections.h"
#include "core/mark_file.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "platform/paths.h"

#include <QDir>
#include <QRandomGenerator>
#include <cmath>

namespace bench {

using namespace QZ07_98;

namespace {

// The section file of entry e: its out-of split into as many sections as it has, each student's
// mark split in the same proportions (a Zero! is a Zero! in every section).
void WriteSections(int e)
{
    // Starting from cleared section tables means each entry's section file holds only its own
    // sections.
    ClearSectionTables();
    SectionCount = EntrySectionCounts[e];
    int left = static_cast<int>(EntryOutOf[e]);
    for (int k = 1; k <= SectionCount; ++k) {
        SectionTitles[k] = QStringLiteral("Part %1").arg(k);
        // The sections split what is left evenly, and the last takes the remainder, so they always
        // add up to the entry's out-of. Multi-section entries here are out of 10 with 4 sections:
        // 10/4=2 (left 8), 8/3=2 (left 6), 6/2=3 (left 3), and the last gets 3.
        SectionOutOf[k] = static_cast<int16_t>(k == SectionCount ? left : left / (SectionCount - k + 1));
        left -= SectionOutOf[k];
        SectionBonusFlags[k] = 0;
        for (int s = 1; s <= MaxStudents; ++s) {
            const float raw = RawMarks[e * StudentStride + s];
            // A positive mark is scaled by the section's share: 7.5 of 10 in a section out of 3
            // gives 2.25. A blank (0) and a Zero! (-1) pass through unchanged.
            SectionMarks[k * StudentStride + s] = raw > 0 ? raw * SectionOutOf[k] / EntryOutOf[e] : raw;
        }
    }
    // The save takes e as the entry number and reads the section tables just filled.
    SaveEntrySections(static_cast<int16_t>(e));
}

} // namespace

bool GenerateMaximalClass(const QString &dataRoot, int markSets)
{
    // Every roll below comes from this one generator, so changing the seed, or the order of the
    // calls to it, changes every mark.
    QRandomGenerator random(2006); // the same class on every run
    ClearClass();
    DataRoot = dataRoot;
    SchoolYear = QStringLiteral("2006");
    SchoolYearShort = QStringLiteral("06");
    WorkText = QStringLiteral("BENCH");
    // The file names are derived only after DataRoot, the school year and WorkText are set;
    // ClassFolderPath is used on the next line.
    SetClassFileNames();
    QDir().mkpath(vb::NormalPath(ClassFolderPath));

    StudentCount = MaxStudents;
    for (int s = 1; s <= MaxStudents; ++s) {
        StudentLastNames[s] = QStringLiteral("Lastname%1").arg(s, 3, 10, QChar(u'0'));
        StudentFirstNames[s] = QStringLiteral("First%1").arg(s);
        // Odd-numbered students get F and even-numbered students get M.
        StudentGenders[s] = s % 2 ? QStringLiteral("F") : QStringLiteral("M");
        StudentNumbers[s] = QStringLiteral("SN%1").arg(s);
        StudentCodeNames[s] = QStringLiteral("Code%1").arg(s);
        // This is row 0 of the membership table; rows 1 to markSets are filled per set in the loop
        // below.
        StudentMembership[s] = 1;
    }
    MarkSetCount = static_cast<int16_t>(markSets);
    const char *subjects[] = {"Science", "Mathematics", "English", "History", "Geography",
                              "French", "Music", "Art", "Physical Education", "Computers"};
    for (int set = 1; set <= markSets; ++set) {
        // Subjects repeat every 10 sets, so a set count above 10 would reuse names.
        const QString name = QString::fromLatin1(subjects[(set - 1) % 10]);
        // Row 0 holds the set's code (S1, S2, …), and row 1 holds the first two letters uppercased
        // plus the number. For set 2 that is "MA2".
        MarkSetTable[0 * MarkSetStride + set] = QStringLiteral("S%1").arg(set);
        MarkSetTable[1 * MarkSetStride + set] = name.left(2).toUpper() + QString::number(set);
        MarkSetTable[2 * MarkSetStride + set] = name;
        // Weights cycle through sets 1, 2, 3, 4 as 2, 3, 4, 1.
        MarkSetWeights[set] = static_cast<float>(set % 4 + 1);
        for (int s = 1; s <= MaxStudents; ++s)
            StudentMembership[set * StudentStride + s] = 1;
    }
    DefaultMarkSet = 1;
    ClassHeading = QStringLiteral("Benchmark class");
    // The save reports failure through ReplyCode, and any non-zero code stops the generation.
    SaveClassFile();
    if (ReplyCode != 0)
        return false;

    for (int set = 1; set <= markSets; ++set) {
        CurrentMarkSet = static_cast<int16_t>(set);
        // The current set's short code and description are set before SetMarkSetFileNames derives
        // that set's file names.
        CurrentSetShortCode = MarkSetTable[1 * MarkSetStride + set];
        CurrentSetDescription = MarkSetTable[2 * MarkSetStride + set];
        SetMarkSetFileNames();
        ClearCategories();
        CategoryCount = MaxCategories;
        for (int k = 1; k <= MaxCategories; ++k) {
            // Category 3 is BONUS with weight 5. The others get 1 + k % 7, so k=1 gives 2 and k=7
            // and k=14 give 1.
            CategoryNames[k] = k == 3 ? QStringLiteral("BONUS") : QStringLiteral("Category %1").arg(k, 2, 10, QChar(u'0'));
            CategoryWeights[k] = static_cast<float>(k == 3 ? 5 : 1 + k % 7);
        }
        DefaultCategory = CategoryNames[1];
        // Set 1 by category weight and average; the others through the methods and weightings.
        const int16_t methods[] = {0, 1, 3, 4, 0};
        // Set 1 uses weighting 1. The others cycle as (set-1) % 3: set 2 gives 1, set 3 gives 2,
        // set 4 gives 0.
        WeightingMethod = static_cast<int16_t>(set == 1 ? 1 : (set - 1) % 3);
        // The table maps sets 1 to 5 to methods 0, 1, 3, 4, 0, so method 2 is never chosen here.
        CalcMethod = methods[(set - 1) % 5];

        const float outOfs[] = {10, 20, 25, 50, 100};
        EntryCount = MaxEntries;
        for (int e = 1; e <= MaxEntries; ++e) {
            // Months run 9 to 12 by e % 4, and days 1 to 28 are zero-padded. Entry 5 gives month
            // 10, day 06.
            EntryDates[e] = QStringLiteral("2006 %1 %2").arg(9 + e % 4).arg(1 + e % 28, 2, 10, QChar(u'0'));
            EntryTitles[e] = QStringLiteral("Entry %1").arg(e);
            // 1 + e % MaxCategories spreads the entries over every category, BONUS included.
            EntryCategories[e] = CategoryNames[1 + e % MaxCategories];
            EntryTerms[e] = QString::number(1 + e % 3);
            // Every tenth entry has four sections and goes through WriteSections; the rest have
            // one.
            EntrySectionCounts[e] = static_cast<int16_t>(e % 10 == 0 ? 4 : 1);
            // Every 50th entry has weight 0, and the others cycle through weights 2, 3, 4, 5, 1.
            EntryWeights[e] = static_cast<float>(e % 50 == 0 ? 0 : 1 + e % 5);
            // e % 5 picks the out-of, so entry 1 is out of 20 and entry 10 is out of 10.
            EntryOutOf[e] = outOfs[e % 5];
            for (int s = 1; s <= MaxStudents; ++s) {
                // Rolls 0–7 leave a blank and 8–10 give Zero!. Rolls 11–99 give a mark of 40 % to
                // 100 % of the out-of, rounded to 0.1. Out of 20 with a draw of 0.5: 0.7 × 20 =
                // 14.0.
                const int roll = static_cast<int>(random.bounded(100));
                float raw = 0;                         // 8 in 100: no mark
                if (roll >= 8 && roll < 11)
                    raw = -1;                          // 3 in 100: Zero!
                else if (roll >= 11)
                    raw = static_cast<float>(std::round((0.4 + 0.6 * random.generateDouble()) * EntryOutOf[e] * 10) / 10);
                RawMarks[e * StudentStride + s] = raw;
                // A Zero! stored as -1 becomes -100 % and a blank becomes 0 %.
                MarkPercents[e * StudentStride + s] = raw / EntryOutOf[e] * 100;
            }
            // This runs after every student's mark for entry e is in RawMarks, since WriteSections
            // reads that row.
            if (EntrySectionCounts[e] > 1)
                WriteSections(e);
        }
        MarkSetChanged = 1;
        SaveMarkFile();
        if (ReplyCode != 0)
            return false;
    }
    // Only the set number goes back to 1. The category and entry tables still hold the last set
    // written.
    CurrentMarkSet = 1;
    return true;
}

} // namespace bench
