#pragma once
// The lock a running copy of the program holds in the folder of the class it has open, so that a
// second copy does not open the same class and overwrite the first copy's marks.

namespace QZ07_98 {

// The lock file's name inside the class folder. Backups and copies of a class folder skip it.
inline constexpr const char* ClassLockFileName = "Tessolin.lock";

}  // namespace QZ07_98
