#pragma once
// The files of per-student texts in the class folder: a report-card comment set (".R1" ...) or
// the anecdotal notes (ClassCode + "Note.txt"), both in one layout: seven header lines,
// "[Comments]" among them, the number of student records, then one quoted text per record.
// Also the comment index (base name + ".IDX") that lists the comment sets of one scope.
#include "core/table_limits.h"

#include <QString>
#include <cstdint>

namespace QZ07_98 {

// Reads the file of that name in the class folder into StudentComments[1..n]. Empties every
// entry and sets StudentCommentsLoaded to 0 first; on success StudentCommentsLoaded = kind
// (1 a comment set, 2 the anecdotal notes). A failure shows nothing; an existing file that could
// not be read is marked, so that saving over it asks first.
void LoadStudentComments(const QString &fileName, int16_t kind);
// Reads a file of that name in the class folder, in the same layout, into a table of the
// caller's (a second set shown beside the loaded one): every entry is emptied first, then
// table[1..n] is filled. True when the file was read whole; a failure shows nothing and leaves
// the entries read before it.
bool ReadCommentTable(const QString &fileName, QString (&table)[StudentStride]);
// Writes StudentComments[1..StudentCount] to the file of that name in the class folder. On a
// failure shows "STUDENT COMMENTS SAVE ERROR: " and leaves the box's answer in ReplyCode; when the
// user refuses to replace a file that could not be read, writes nothing and sets ReplyCode 7. On
// success ReplyCode is untouched.
void SaveStudentComments(const QString &fileName);

// Reads the comment index base + ".IDX" of the class folder into CommentSetCount,
// CurrentCommentSet (brought into 1..CommentSetCount), the comment-set tables and, in the current
// layout, CurrentMaxChars and SetBankFileName. The tables are cleared first. An index whose first
// line is a count above 0 has the older layout: titles only. Any failure (no file, a missing or
// non-numeric number, more than ten sets) sets CurrentCommentSet to 0 and shows nothing; what was
// read before it stays. A bank name that is not a plain file name is read as empty (the default
// bank), so that no bank outside the data folder is ever read or written through an index.
void LoadCommentIndex(const QString &base);
// Writes the comment index base + ".IDX" of the class folder, replacing it. With no sets it shows
// "INDEX COUNT IS ZERO" and writes nothing. Raises, in memory too, CurrentMaxChars to 100, the set
// in use into 1..CommentSetCount and each set's font size, frame width and frame lines to 6, 50
// and 1. An existing index that could not be read is replaced only when the user says so. A
// failed write shows "ERC Index Save Error" and leaves the old index whole.
void SaveCommentIndex(const QString &base);
// ReplyCode = 1 when the file of that name in the class folder can be opened for reading, else 0.
// Shows nothing.
void CommentFileExists(const QString &fileName);

} // namespace QZ07_98
