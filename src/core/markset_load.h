#pragma once
// What the mark-file load needs beyond SetMarkSetFileNames: it fills the marks and the remarks
// itself, so they are emptied only where its files leave them, never cleared only to be
// overwritten.

namespace QZ07_98 {

// SetMarkSetFileNames without emptying RawMarks, MarkPercents and EntryRemarks.
void SetMarkSetFileNamesForLoad();
// Empties RawMarks and MarkPercents outside entries 1..entries x students 1..students.
void EmptyMarksOutside(int entries, int students);
// Empties (nulls) EntryRemarks outside entries 1..entries x students 0..students and the first
// `partial` cells (students 0..partial - 1) of the entry after them.
void EmptyRemarksOutside(int entries, int students, int partial);

} // namespace QZ07_98
