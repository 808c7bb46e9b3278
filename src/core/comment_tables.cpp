/*
 * Holds the per-student comment texts and the comment index of the loaded scope; each index array
 * is sized MaxCommentSets + 1 so that a set number indexes its entry directly.
 */
#include "core/comment_tables.h"

namespace QZ07_98 {

QString StudentComments[StudentStride];
int16_t BankLoaded = 0;

int16_t CommentSetCount = 0;
int16_t CurrentCommentSet = 0;
QString CommentSetTitles[MaxCommentSets + 1];
int16_t CommentSetFitMode[MaxCommentSets + 1] = {};
int16_t CommentSetFontSize[MaxCommentSets + 1] = {};
int16_t CommentSetFrameWidth[MaxCommentSets + 1] = {};
int16_t CommentSetFrameLines[MaxCommentSets + 1] = {};
QString CommentSetFontName[MaxCommentSets + 1];
int16_t CommentSetMaxChars[MaxCommentSets + 1] = {};
int16_t CurrentMaxChars = 0;
QString SetBankFileName;
QString SpellExportStamp;

} // namespace QZ07_98
