#pragma once
// The loaded mark set: its header, categories, entries and marks, the sections of the entry being
// worked on and the entry remarks. One mark set at a time lives in these fixed-size tables; the
// mark file fills them and is written from them, and every window reads and writes them directly.
//
// Per-student tables are flat with rows of StudentStride: the value of entry e and student
// record s lies at e * StudentStride + s.
#include "core/table_limits.h"
#include "core/user_config.h"

#include <QString>
#include <cstdint>

namespace QZ07_98 {

constexpr int EntryRows = MaxEntries + 1;              // entries 0..1000 (0 unused)
constexpr int EntryTableSize = EntryRows * StudentStride; // entry * StudentStride + student
constexpr int SectionRows = MaxSections + 1;           // sections 0..12 (0 unused)

// ---------------------------------------------------------------- header of the loaded set
// CurrentMarkSet (index into MarkSetTable, 0 none) lives with the class tables.
extern QString CurrentSetShortCode;   // field 1 of MarkSetTable; prefix of attendance/seating files
extern QString CurrentSetDescription; // field 2 of MarkSetTable
extern QString MarkSetCourseCode;     // replaced on load by the set's master course code, if any
extern QString SetRoom;
extern QString SetDay;
extern QString SetPeriod;
// WeightingMethod (0 Entry, 1 Category, 2 Equal), CalcMethod (0 Average .. 4 Blended Median) and
// BlockHeading are working copies of settings and live in core/user_config.h.
extern QString MarkSetTemplateFile;   // heading template file attached to the mark set
// "yyyy mm dd": the date in the mark file's fourth line after a load, today after a save
// (the main window calls it the mark set's updated date).
extern QString MarkFileUpdatedDate;

// ---------------------------------------------------------------- categories, 1..CategoryCount
extern int16_t CategoryCount;                       // 0 to 30
extern QString CategoryNames[MaxCategories + 1];    // "BONUS" in any case is the bonus category
extern float CategoryWeights[MaxCategories + 1];    // target weight, paired by index with the name
extern QString DefaultCategory;                     // given to an entry whose category is unlisted

// ---------------------------------------------------------------- entries, 1..EntryCount
extern int16_t EntryCount;                          // 0 to 1000
extern QString EntryDates[EntryRows];               // "yyyy mm dd"
extern QString EntryTitles[EntryRows];
extern QString EntryCategories[EntryRows];
extern QString EntryTerms[EntryRows];
extern int16_t EntrySectionCounts[EntryRows];       // 1 to 12
extern float EntryWeights[EntryRows];               // 0 to 999; 0 leaves the entry out of every calculation
extern float EntryOutOf[EntryRows];
extern float EntryClassMeans[EntryRows];            // class mean of the raw marks
extern float EntryClassMeanPercents[EntryRows];     // class mean as a percent
// Marks: 0 no mark, negative (-1) a Zero!, above 0 the mark.
extern float RawMarks[EntryTableSize];              // raw mark of student s in entry e
extern float MarkPercents[EntryTableSize];          // the same mark as a percent of the out-of

// ---------------------------------------------------------------- status of the loaded set
extern int16_t MarkSetChanged;          // above 0: unsaved changes
extern int16_t RecalcEntryMeans;        // 1: recompute the entry class means at the next calculation
extern int16_t TemporaryWeightsPending; // 1: weights kept by the weighting editor's temporary save
extern int16_t TemplatesLoaded;         // 1: the heading templates of the template file are loaded
extern int16_t CurrentEntry;            // entry being edited; 0 none
extern int16_t LoanedItemsLoaded;
extern int16_t AttendanceLoaded;
extern int16_t SeatingLoaded;
extern int16_t StudentCommentsLoaded;   // 0 nothing, 1 a comment set, 2 the anecdotal notes
extern int16_t AttendanceChanges;       // unsaved changes of the attendance
extern int16_t SeatingChanged;          // unsaved changes of the seating plan

// ---------------------------------------------------------------- file names of the loaded set
extern QString MarkFileName;      // file code + ClassCode + ".Y" + SchoolYearShort
extern QString SectionFilePrefix; // file code + ClassCode + "." (the entry number follows)
extern QString SetFileBase;       // file code + ClassCode
extern QString AllSetsFileBase;   // "ALL!" + ClassCode: side files that serve all mark sets
extern QString RemarksFileName;   // file code + ClassCode + ".RMK"

// ---------------------------------------------------------------- sections of the loaded entry
extern int16_t SectionCount;                        // 1 to 12
extern QString SectionTitles[SectionRows];
extern int16_t SectionOutOf[SectionRows];
extern int16_t SectionBonusFlags[SectionRows];      // 1 bonus section, 0 regular
extern float SectionMarks[SectionRows * StudentStride]; // section * StudentStride + student
extern int16_t RegularSectionsOutOf;                // sum of the regular sections' out-of
extern int16_t BonusSectionsOutOf;                  // sum of the bonus sections' out-of

// ---------------------------------------------------------------- entry remarks
// EntryRemarks[entry * StudentStride + student], students 0..300; student 0 is the remark of the
// entry itself.
extern QString EntryRemarks[EntryTableSize];

// ---------------------------------------------------------------- routines
// Builds the five file names of CurrentMarkSet and empties the loaded mark set's entries, marks,
// remarks and side tables (not the categories). Lets pending window events run.
void SetMarkSetFileNames();
// Empties the category list and the default category.
void ClearCategories();
// Appends the category named by WorkText with the given weight and sorts the list. The caller
// makes sure fewer than 30 categories are listed.
void AddCategory(const float &weight);
// Sorts the category list by name without regard to case, each weight staying with its name.
void BuildSortedCategories();
// MessageText := "Room: r - Day: d - Period: p", leaving out the parts that are empty.
void MarkSetLocationText();

} // namespace QZ07_98
