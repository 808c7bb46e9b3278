#pragma once
// Writing what the open class holds unsaved, for the ways out of the program that do not pass
// through the windows' own saving (the program ending after a third wrong password).

namespace QZ07_98 {

// Writes, when their changed flags are set, the class file, the loaded mark set, its attendance
// and its seating plan, then the installation-wide and the teacher's configuration. Each file is
// written by its own routine, which reports its own failure; the others are written all the same.
void SaveOpenClassChanges();

} // namespace QZ07_98
