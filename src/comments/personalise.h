#pragma once
// The personalising symbols of bank and Copy To comments: "$" the first name, "@" he/she (only
// before a blank), "#" his/her, "*" him/her, "~" son/daughter. One routine writes a symbol comment
// out for a student; the other turns a comment written for the shown student back into symbols.
#include <QString>
#include <cstdint>

namespace QZ07_98 {

// The comment to personalise, and the personalised comment afterwards.
extern QString PersonaliseText;
// 1 after a conversion turned "her" into "#", which may have been meant as "*": the converted
// text waits for the teacher's review.
extern int16_t HerReviewPending;

// Replaces every symbol of PersonaliseText for that student record; the gender "M" (any case)
// gives the male words, every other value the female ones. A word after a sentence end (or at
// the start) gets a capital. Each "$" of the text is replaced once, never inside the name.
void PersonaliseComment(int16_t student);
// Turns WorkText, written for the shown student (CurrentStudent) or another student of the list,
// into symbols: the first name, then him, his, her, she, he, daughter and son as whole words.
// Mode 1 (a bank comment) refuses more than one paragraph with "PARAGRAPH ERROR" (ReplyCode 1);
// a refused character is reported by the line check (ReplyCode its position). ReplyCode 0 when
// converted. With nameBeforeComma false a first name followed by ", " does not pick the student
// and "Name," gets no replacement of its own (the transfer screen's rule): a name after a blank
// still becomes "$", one at the very start of the text stays.
void ConvertToBankSymbols(int16_t mode, bool nameBeforeComma = true);
// Replaces word (any case) by symbol in WorkText where it stands as a whole word: at the start
// followed by a blank, or after a blank followed by a blank, ".", ",", "?" or "!".
void ReplaceWordWithSymbol(const QString &word, const QString &symbol);
// The legend of the symbols, and its "SPECIAL CHARACTERS" box.
QString SpecialCharactersText();
void ShowSpecialCharacters();

} // namespace QZ07_98
