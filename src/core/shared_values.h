#pragma once
// The shared scratch values of the data module, through which routines take arguments and
// leave results, and the program's name texts formed once at start-up.
#include <QString>
#include <cstdint>

namespace QZ07_98 {

extern int16_t ReplyCode;   // answer of the last box; result of loads and checks (0 done, 99 failed)
extern int16_t MsgAnswer;   // a box's answer where ReplyCode must keep its value
extern QString MessageText; // text of a message, and text results
extern QString WorkText;    // text argument and text result
extern QString InputLine;   // text results such as built names
extern QString CommentWorkText; // a comment handed to a check that may change it (quotation marks)
extern int16_t WorkIndex;   // shared counter; also the printer-choice reply (111 print, 999 cancel)
extern int16_t LoopIndex;   // shared counter
extern float ShellTaskId;    // task number of the last program or document started

// The first calendar year of the school year that this edition serves.
inline constexpr int16_t EditionYear = 2007;
extern QString ProductName;   // the product's name
extern QString ProgramTitle;  // name and year
extern QString FileTitleLine; // first line of every data file
extern QString VersionText;   // the version text of the file frame
extern QString UpdatedStamp;  // "    (updated: yyyy mm dd)]"

} // namespace QZ07_98
