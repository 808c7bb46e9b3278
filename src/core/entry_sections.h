#pragma once
// The files beside a mark file: the section data of each entry of two or more sections, the
// entry remarks of the mark set, and the cloned entry ("clone2.dat", with "clone2.raw" for an
// entry of several sections) through which an entry with its marks is copied into another mark
// set of the class.
#include <QString>
#include <QVector>
#include <cstdint>

namespace QZ07_98 {

// The section-data file of entry e: SectionFilePrefix + e ("MATH7B.7").
QString SectionFileName(int entry);

// Empties the section tables (titles, out-ofs, bonus flags, marks).
void ClearSectionTables();

// A copy of the loaded entry's section tables, for work that reads other entries' sections
// through the same tables and must leave the loaded entry's as they were.
struct SectionTablesCopy {
    int16_t count = 0;
    int16_t regularOutOf = 0;
    int16_t bonusOutOf = 0;
    int16_t failedEntry = 0;
    QVector<QString> titles;
    QVector<int16_t> outOf;
    QVector<int16_t> bonus;
    QVector<float> marks;

    static SectionTablesCopy Take();
    void Restore() const;
};

// Fills the section tables for the entry: from the entry itself when it has one section, else
// from its section-data file; then the entry's statistics (SumSectionOutOf, CalcEntryStats).
// ReplyCode := 99 when the file could not be read (no statistics then), else 0. The calculation
// engine defines it (beside CalcEntryStats), so that the core never links the engine.
void LoadEntrySections(const int16_t &entry);
// LoadEntrySections without the statistics; false (ReplyCode 99) when the file could not be read.
bool ReadEntrySections(const int16_t &entry);
// The entry whose section data the last LoadEntrySections could not read (the section tables
// are then empty); 0 when that load succeeded.
extern int16_t SectionLoadFailedEntry;
// Writes the section tables to the entry's section-data file; on failure ReplyCode := the
// answer of the error box.
void SaveEntrySections(const int16_t &entry);
// Reads RemarksFileName into EntryRemarks; a missing file leaves the remarks empty, silently.
void LoadEntryRemarks();
// Writes EntryRemarks of entries 1..EntryCount; on failure ReplyCode := the error box's answer.
void SaveEntryRemarks();
// Writes CurrentEntry as the class's cloned entry and tells the user how to load it; on failure
// ReplyCode := the error box's answer.
void SaveCloneEntry();

} // namespace QZ07_98
