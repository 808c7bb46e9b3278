#pragma once
// Whether the open class holds unsaved changes, and writing them, for the ways out of a class or
// of the program that do not pass through the windows' own saving (closing the class, the program
// ending after a third wrong password).

namespace QZ07_98 {

// True when a class is open (not one the new-class wizard is still creating) and its class file,
// loaded mark set, attendance or seating plan holds changes not yet written.
bool OpenClassHoldsChanges();

// Writes, when their changed flags are set, the class file, the loaded mark set, its attendance
// and its seating plan, then the installation-wide and the teacher's configuration. Each file is
// written by its own routine, which reports its own failure; the others are written all the same.
void SaveOpenClassChanges();

// Writes what the open class holds unsaved (class, mark set, attendance, seating, settings)
// before the class is closed or the program ends. What could not be written is dropped only
// when the teacher agrees; false keeps the class open.
bool SaveBeforeClosingClass();
// The same before the program ends, from any window: settings whose save failed are dropped only
// when the teacher agrees; false keeps the program running. On the first run, before any class
// exists, only settings that a save already tried to write are saved again or asked about.
bool SaveBeforeExit();

} // namespace QZ07_98
