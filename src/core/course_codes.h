#pragma once
// The individual course codes of the class (".ICC" file): one code per mark set and student.
#include "core/table_limits.h"
#include <QString>

namespace QZ07_98 {

// CourseCodes[set * StudentStride + student], sets 0..100, students 0..300; student 0 of a set
// holds the set's master course code.
extern QString CourseCodes[MarkSetStride * StudentStride];

// The course code printed for a student of a set (0: the class's combined list): the student's
// individual code, else the set's master code, else the class's third import condition, else
// the loaded mark set's course code (which may be empty).
QString StudentCourseCode(int16_t set, int16_t student);

// The master course code of mark set `set` (0: the combined mark sets). An empty one takes, in
// memory only, ImportCondition3 or else a MarkSetCourseCode longer than one character.
QString &FilledMasterCourseCode(int set);

// A file that exists but cannot be read is kept from being replaced unasked (side_files.h).
void LoadCourseCodes();
// True when the file was written; false after its error box, or when the user chose not to
// replace a file that was not read.
bool SaveCourseCodes();

} // namespace QZ07_98
