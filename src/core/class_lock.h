#pragma once
// The lock a running copy of the program holds in the folder of the class it has open, so that a
// second copy does not open the same class and overwrite the first copy's marks.

namespace QZ07_98 {

// The lock file's name inside the class folder. Backups and copies of a class folder skip it.
inline constexpr const char* ClassLockFileName = "Tessolin.lock";

// Takes the lock of the class in ClassFolderPath for this copy, in place of the lock of the class
// it had open. A lock left by a copy that no longer runs is taken over. When another running
// copy holds it, a box names the class and where it is open, this copy holds no lock, and the
// result is false: the class must not be opened. Something that is not a file in the lock's
// place (a FIFO, a folder, a link), or a lock file this account may not read, is named in a box
// and the result is false too. A folder where
// no lock can be made (missing or read-only) gives true: there is nothing there to protect.
bool LockClassFolder();
// Gives the lock up (no class is open any more).
void ReleaseClassLock();

}  // namespace QZ07_98
