#pragma once
// Loaned items (".TBK": up to ten lists of items lent to the students, each student's item ID and
// status in every list) and learning skills (".MLS": each student's learning-skill and work-habit
// levels in two groups), and the note on a student's loaned items shown before a deletion.
#include "core/table_limits.h"

#include <QString>
#include <cstdint>

namespace QZ07_98 {

// Loaned items; lists 0..9 (the tables have room for 0..10), students 1..300.
extern QString LoanedListTitles[11];     // a list exists when its title is not empty
extern QString LoanedListPublishers[11];
extern float LoanedListValues[11];       // value of one item; 0 none
// Two planes: student × 11 + list holds the item ID, the same index + 3311 the item's status.
constexpr int LoanedPlaneSize = StudentStride * 11;
extern QString LoanedItemIds[2 * LoanedPlaneSize];
// LoanedItemsLoaded lives with the status of the loaded mark set.
extern QString LoanedFileName;
extern QString LoanedItemsNoteText;

// Learning skills: the levels of each student, index group × 3913 + skill × 301 + student
// (groups 0..1, skills 0..12). Names, level codes, counts, the title and the active group are
// settings of the teacher's configuration.
constexpr int SkillGroupStride = 13 * StudentStride;
extern int16_t SkillLevels[2 * SkillGroupStride];
extern int16_t SkillsLoaded;

// Sets LoanedFileName: the current mark set's file code (mark set 1's from the 2005 school year
// on) + ClassCode + ".TBK".
void LoanedItemsFileName();
// Empties the titles, publishers, values and both planes of LoanedItemIds.
void ClearLoanedItemTables();
void LoadLoanedItems();
// Writes the lists up to the last titled one. With no titled list, a file on disk is written
// holding only an untitled first list (no file is made where there is none). False only when
// the write failed (reported here); the user's No to replacing an unread file is no failure.
bool SaveLoanedItems();
// The note on the student's loaned items, in LoanedItemsNoteText; empty when no loaned items are
// in memory.
void LoanedItemsNote(QString &name, int16_t &student);

void LoadLearningSkills();
void SaveLearningSkills();

} // namespace QZ07_98
