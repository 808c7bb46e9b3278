#pragma once
// Files of the class folder that exist but could not be read completely. A save that would
// replace such a file with what is in memory (an empty or partial table) first asks the user and
// keeps a copy of the damaged file, so that no data is lost without the user's knowledge.
#include <QString>

namespace QZ07_98 {

// Remembers the file at path as damaged when it exists (a missing file has nothing to lose).
void RememberDamagedFile(const QString &path);
// The file at path was read or written whole: it is no longer damaged.
void ForgetDamagedFile(const QString &path);
bool IsDamagedFile(const QString &path);

// For a save to path: true when the file is not damaged, or the user agreed to replace it; then
// the damaged file has been copied to path + ".BAD". False when the user answered No; nothing
// is written then. Raises a file error when the copy cannot be made. shownName names the file
// in the question.
bool ConfirmReplaceDamagedFile(const QString &path, const QString &shownName);

} // namespace QZ07_98
