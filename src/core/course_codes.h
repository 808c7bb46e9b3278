#pragma once
// The individual course codes of the class (".ICC" file): one code per mark set and student.
#include "core/class_tables.h"
#include <QString>

namespace QZ07_98 {

// CourseCodes[set * StudentStride + student], sets 0..100, students 0..300; student 0 of a set
// holds the set's master course code.
extern QString CourseCodes[MarkSetStride * StudentStride];

void LoadCourseCodes();
void SaveCourseCodes();

} // namespace QZ07_98
