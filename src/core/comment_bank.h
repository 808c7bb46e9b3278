#pragma once
// The comment bank held in memory (ready-made comments with a type and a level code, written with
// the personalising symbols) and its file: one quoted line of type, level and text per comment,
// then the closing line that names the bank's fit preset.
#include <QString>
#include <cstdint>

namespace QZ07_98 {

constexpr int MaxBankComments = 10000;

// Rows 1..BankCount; BankLoaded (core/comment_tables.h) tells whether they may be used, and
// BankFitPreset (core/user_config.h) is the preset named by the file's closing line.
extern int16_t BankCount;
extern QString BankTypes[MaxBankComments + 1];
extern QString BankLevels[MaxBankComments + 1];
extern QString BankTexts[MaxBankComments + 1];

// The bank file in use: every load, save and reload of the comment screens' bank panel and of the
// bank editor uses BankFilePath; BankFolder is its folder (without the last separator).
extern QString BankFilePath;
extern QString BankFolder;

// The closing line of every bank file, followed by BankFitPreset.
extern const QString BankTrailerText;

// Reads the bank file at path (any name) into the tables, sorted. Codes are upper-cased and
// trimmed, empty codes become "~", and a code longer than 8 characters asks "COMMENT ERROR"
// (OK cuts it, Cancel stops reading). A closing line anywhere sets BankFitPreset and is not
// counted. A missing file, or a failure before two comments were read, leaves BankLoaded 0
// without a message; a later failure shows "GENERAL COMMENT LOAD ERROR" and keeps the comments
// read, unsorted. A record that is not one line, or whose field holds a quotation mark (one
// mark of a pair missing), is such a failure, said even before two comments were read. A file
// read only in part is marked (core/side_files.h), so that saving over it asks first.
void LoadCommentBank(const QString &path);
// Writes rows 1..BankCount and the closing line to path; does nothing unless the name ends in
// ".BNK" (any case). A file marked as read only in part, or changed on the disk since it was
// read, is replaced only after the user's Yes to "REPLACE FILE?" (No writes nothing and leaves
// BankLoaded as it was). BankLoaded = 1 after a whole write; a failure shows "GENERAL COMMENT
// SAVE ERROR", keeps the old file and sets BankLoaded 0. True only when the file was written.
// ReplyCode is left alone.
bool SaveCommentBank(const QString &path);
// Orders rows 1..BankCount by the type upper-cased, the level and the text upper-cased, joined
// without a separator.
void SortCommentBank();
// Turns every double quotation mark of CommentWorkText into an apostrophe, with one
// "REPLACE QUOTES" box when any was found.
void ReplaceDoubleQuotes();

// When the bank editor last exported its bank for a spell check in this run, as
// "yyyy mm dd hh nn ss"; empty before the first export.
extern QString BankSpellExportStamp;

} // namespace QZ07_98
