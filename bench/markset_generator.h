#pragma once
// Writes a maximal class for the benchmarks: 300 students and one mark set of 1000 entries in
// 30 categories (one of them BONUS), with a mix of marks, Zero! marks, blanks and multi-section
// entries, through the program's own class-file and mark-file writers.
#include <QString>

namespace bench {

// Creates the class "BENCH" (school year 2006) in dataRoot and leaves it open as the program
// would: class tables filled, mark set 1 current. Returns false when a file could not be written.
bool GenerateMaximalClass(const QString &dataRoot);

} // namespace bench
