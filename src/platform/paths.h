#pragma once
// Paths. Data and configuration name their paths with "\" as separator; code joins with "/".
#include <QString>

namespace vb {

// Joins folder and name with one "/" between them (either may carry "\" separators).
QString JoinPath(const QString &folder, const QString &name);
// Turns "\" separators into "/".
QString NormalPath(const QString &path);
// The existing file or folder that the path names, matched without regard to case where the
// exact name is missing (files copied from another machine); the path unchanged when none is.
QString ResolveExistingPath(const QString &path);
bool FileExists(const QString &path);
bool FolderExists(const QString &path);
// A name part taken from data (class code, student number) is safe in a path when it is not
// empty and holds no separator, no "..", no drive colon and no control character.
bool IsSafeNamePart(const QString &part);
// The part with separators, colons, control characters and ".." replaced by "_".
QString CleanNamePart(const QString &part);

// The folder of the installation-wide files: TESSOLIN_HOME when set, else the executable's
// folder when it is writable, else the per-user data folder.
QString ProgramFolder();

// A path as messages show it to the user: one separator throughout, the system's own (the
// program builds some paths with "\" and joins others with "/").
QString ShownPath(const QString &path);
// Lets only the file's owner read and write it (files that hold settings).
void RestrictToOwner(const QString &path);

// Copies a file over any file of the destination's name, as the platform's FileCopy: raises 53
// when the source does not exist, 76 when the destination's folder does not, 61 when the disk
// is full, and 75 when the copy cannot be made or the destination is a symbolic link. The
// destination is replaced only by a whole copy.
void FileCopy(const QString &source, const QString &destination);

} // namespace vb
