/*
 * Defines the storage of the loaded mark set that markset_tables.h declares, with starting values
 * of empty texts, zero counts and flags, and zero-filled number tables. The sizes come from
 * EntryRows, SectionRows and StudentStride, so the flat per-student tables span every entry row by
 * every student slot.
 */
#include "core/markset_tables.h"


namespace QZ07_98 {

QString CurrentSetShortCode;
QString CurrentSetDescription;
QString MarkSetCourseCode;
QString SetRoom;
QString SetDay;
QString SetPeriod;
QString MarkSetTemplateFile;
QString MarkFileUpdatedDate;

int16_t CategoryCount = 0;
QString CategoryNames[MaxCategories + 1];
// "= {}" sets every element to 0.
float CategoryWeights[MaxCategories + 1] = {};
QString DefaultCategory;

int16_t EntryCount = 0;
QString EntryDates[EntryRows];
QString EntryTitles[EntryRows];
QString EntryCategories[EntryRows];
QString EntryTerms[EntryRows];
int16_t EntrySectionCounts[EntryRows] = {};
float EntryWeights[EntryRows] = {};
float EntryOutOf[EntryRows] = {};
float EntryClassMeans[EntryRows] = {};
float EntryClassMeanPercents[EntryRows] = {};
// A 0 mark means no mark, so both mark tables start with every student unmarked.
float RawMarks[EntryTableSize] = {};
float MarkPercents[EntryTableSize] = {};

int16_t MarkSetChanged = 0;
int16_t RecalcEntryMeans = 0;
int16_t TemporaryWeightsPending = 0;
int16_t TemplatesLoaded = 0;
int16_t CurrentEntry = 0;
int16_t LoanedItemsLoaded = 0;
int16_t AttendanceLoaded = 0;
int16_t SeatingLoaded = 0;
int16_t StudentCommentsLoaded = 0;
int16_t AttendanceChanges = 0;
int16_t SeatingChanged = 0;

QString MarkFileName;
QString SectionFilePrefix;
QString SetFileBase;
QString AllSetsFileBase;
QString RemarksFileName;

int16_t SectionCount = 0;
QString SectionTitles[SectionRows];
int16_t SectionOutOf[SectionRows] = {};
int16_t SectionBonusFlags[SectionRows] = {};
// Sized for sections 0..12, with one row of StudentStride per section.
float SectionMarks[SectionRows * StudentStride] = {};
int16_t RegularSectionsOutOf = 0;
int16_t BonusSectionsOutOf = 0;

QString EntryRemarks[EntryTableSize];

} // namespace QZ07_98
