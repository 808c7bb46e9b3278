#pragma once
// Putting the platform layer back to the state the program starts in. Every test starts from it,
// so that no clock, printer or screen setting leaks from one test into the next.

namespace vb {

// The real clock, the random sequence's start, beeps heard and not silenced, the real screen
// size and mouse pointer, the printers not chosen yet (no page under way, no printout waiting,
// the printouts in the program folder), the system's trusted certificates for mail and its
// spelling dictionaries.
void ResetPlatformState();

// Its parts kept by the printer and the runtime helpers.
// No printers chosen yet, no page under way, no printout waiting, the printouts in the program
// folder.
void ResetPrinters();
// The random sequence from the value the program starts with.
void ResetRandomSequence();

} // namespace vb
