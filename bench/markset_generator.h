#pragma once
// Writes a maximal class for the benchmarks: 300 students and mark sets of 1000 entries in 30
// categories each (one of them BONUS), with a mix of marks, Zero! marks, blanks and multi-section
// entries, through the program's own class-file and mark-file writers.
#include <QString>

namespace bench {

// Creates the class "BENCH" (school year 2006) with markSets (1..10) such mark sets, each with
// its own marks and weight, in dataRoot, and leaves the class tables filled with mark set 1
// current. Returns false when a file could not be written.
bool GenerateMaximalClass(const QString &dataRoot, int markSets = 1);

} // namespace bench
