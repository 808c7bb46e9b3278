#pragma once
// The per-student texts of the loaded report-card comment set or of the anecdotal notes, and the
// comment index of the loaded comment scope (a mark set's comment sets, or those that serve all
// mark sets): its sets with their titles and fit parameters.
#include "core/table_limits.h"

#include <QString>
#include <cstdint>

namespace QZ07_98 {

constexpr int MaxCommentSets = 10; // comment sets per scope

// StudentComments[1..300]; what it holds is told by StudentCommentsLoaded (core/markset_tables.h).
extern QString StudentComments[StudentStride];
// 1 while a comment bank is loaded.
extern int16_t BankLoaded;

// The comment index: sets 1..CommentSetCount.
extern int16_t CommentSetCount;   // 0 to 10
extern int16_t CurrentCommentSet; // the set in use, 1..CommentSetCount; 0 no index loaded
extern QString CommentSetTitles[MaxCommentSets + 1];
extern int16_t CommentSetFitMode[MaxCommentSets + 1];    // 0 the report's box, 1 the frame, 2 characters
extern int16_t CommentSetFontSize[MaxCommentSets + 1];   // points
extern int16_t CommentSetFrameWidth[MaxCommentSets + 1]; // millimetres
extern int16_t CommentSetFrameLines[MaxCommentSets + 1];
extern QString CommentSetFontName[MaxCommentSets + 1];   // the set's fit description
extern int16_t CommentSetMaxChars[MaxCommentSets + 1];
extern int16_t CurrentMaxChars;   // maximum characters of the set in use
extern QString SetBankFileName;   // the comment bank of the scope; empty: the user's default bank
// The "yyyy mm dd hh nn ss" stamp of the latest spell-check export of this run; only the file
// that carries it can be imported. Never stored.
extern QString SpellExportStamp;

} // namespace QZ07_98
