#pragma once
// Fitting report-card comments into the frame they are printed in: a comment is cut into lines no
// wider than the frame on the printer, in the caller's font; the program's own report comment box
// lets the font shrink until the comment fits; a range of students is checked for comments that
// are missing or too long. The routines take their inputs and leave their results in the shared
// values below: a caller sets the inputs just before a call and reads the results at once.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace QZ07_98 {

constexpr int MaxWrappedLineIndex = 100;
// The mark that stands for a line break inside the fitting: a pilcrow.
inline constexpr char16_t LineBreakMark = u'\u00b6';

extern int16_t WrapMaxLines;      // width of the frame in twips
extern int16_t WrapMaxLineIndex;  // index of the frame's last line (lines - 1), at most 100
extern int16_t WrapFontSize;      // points; on return the size used, which may have shrunk
extern int16_t WrapFitMode;       // 0 own box (lines kept, font shrinks), 1 frame (lines counted), 2 characters
extern QString WrappedLineStarts[MaxWrappedLineIndex + 1]; // the kept lines, first at 0
extern int16_t WrappedLineCount;  // index of the last line; -1 when none
extern int16_t CommentFitChecked; // 1 when the comment, trimmed, is not empty
extern int16_t CommentFitOverflow; // 1 when the comment does not fit
extern QString CommentFitMessage; // what a range check found; empty when all is well
extern int16_t CommentsMissing;   // 1 when a range check found a student without a comment
extern int16_t FitResultFontSize; // font size after the last student of a range check
extern int16_t FitResultLineCount; // lines after the last student of a range check

// In MessageText: drops every line feed and turns every carriage return into the mark.
void MarkLineBreaks();
// Wraps MessageText (already marked) into lines no wider than WrapMaxLines at WrapFontSize, on
// at most WrapMaxLineIndex + 1 lines, measuring on the printer in its current font name and
// weight. In mode 0 an overflowing comment is tried again smaller: 12 -> 10 points, 10 -> 9
// points on 7 lines, 9 -> 8 points on 8 lines. A word wider than the frame is cut after its last
// character that fits. Leaves WrappedLineStarts, WrappedLineCount, CommentFitOverflow and the
// text that did not fit (or the last line) in WorkText.
void WrapLines();
// Wraps the trimmed comment of that student record at fontSize on lines lines; the caller has set
// WrapMaxLines and the printer's font name. An empty comment sets CommentFitChecked 0 and leaves
// the lines of the previous call.
void WrapCommentForPrint(int16_t student, int16_t fontSize, int16_t lines);
// The trimmed comment of that student record as the plain-text reports show it: wrapped for
// 10-point text in CommentFontName on lines no wider than `width` twips, at most 10 lines; none
// for a blank comment. The lines are kept whatever fit mode a comment check left; the printer's
// font and the fit mode are as they were afterwards.
QStringList ReportCommentLines(int16_t student, int16_t width);
// Checks the comments of the class-list positions first..last against a frame (fit modes 0 and 1)
// or against CurrentMaxChars (mode 2) and builds CommentFitMessage, which names the frame. Sets
// WrapFitMode back to 0 when done, so that the reports that wrap comments keep their lines.
void CheckCommentsFit(int16_t first, int16_t last, int16_t frameWidth, int16_t fontSize, int16_t lines,
                      int16_t fitMode, const QString &frameName);
// Prints the kept lines of the last wrap in a report's comment frame, in CommentFontName at
// WrapFontSize, not bold, from x: the first line 100 twips under the frame's top at 10 points, 40
// at a smaller size, each further one a line height lower (whole twips). The lines' tops go into
// PrintColumns from firstColumn on.
void PrintKeptCommentLines(double x, double frameTop, int firstColumn);

} // namespace QZ07_98
