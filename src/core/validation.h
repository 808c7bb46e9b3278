#pragma once
// The shared field validators and name helpers, and the character sets from which the windows
// build their lists of allowed characters.
#include <QString>
#include <cstdint>

namespace QZ07_98 {

extern const QString UpperCaseLetters;    // A-Z and ÀÂÇÈÉÊÎÔÖÙ
extern const QString LowerCaseLetters;    // a-z and àâçèéêîôöù
extern const QString DigitChars;          // 0-9
extern const QString SymbolChars;         // !@#$%&*()[]{}:;_-+=?|\/<>~' .
extern const QString PasswordChars;       // letters, digits and !@#$%&_~
extern const QString CodeNameConsonants;  // BCDFGHJKLMNPQRSTVWXYZ

// Accepts only the characters of the allowed list. ReplyCode: position of the first refused
// character, 0 when accepted. Mode 1 long message, 2 short message, other silent.
void ValidateChars(QString &text, const QString &allowed, int16_t mode);
// Refuses non-printable characters, quotation marks and, unless allowed, commas and line
// breaks, plus the extra list. Cleaning mode (clean 1) repairs the text in place instead and
// leaves its trimmed form in WorkText.
void ValidateTextLine(QString &text, int16_t commas, int16_t lineBreaks, const QString &refused,
                      int16_t clean);
// The cleaning mode for a text read from a file (a class file, a student list, a handheld's file):
// the same, but DEL and the five bytes Windows-1252 leaves undefined, which the boxes refuse, are
// kept, since the files give them back byte for byte (a name written in another code page keeps
// its letters). Returns the trimmed text, also left in WorkText; an empty text leaves WorkText as
// it was.
QString CleanReadText(const QString &text, int16_t commas, int16_t lineBreaks);
// Whether the name of a file picked in a dialog, which the class files or the teacher's settings
// keep, holds only characters those files hold; when not, the box titled `title` names the first
// one the files cannot hold and asks for another name.
bool FileNameHeld(const QString &name, const QString &title);
// Whether a folder or file path the teacher chose, which the settings keep, holds only characters
// the settings file holds; when not, the box titled `title` names the first one the file cannot
// hold. `forSession`: the path stays in use until the program closes (the box says so), else the
// teacher is asked for another.
bool PathHeld(const QString &path, const QString &title, bool forSession);
// The path a settings file keeps: `path` when the file holds each of its characters, else `stored`,
// what the file held before, so that no path is ever kept with its letters changed to "?".
QString HeldPathOr(const QString &path, const QString &stored);
// Letter style of names: 0 as typed, 1 initial capitals (mcRule 1: McX, MacX), 2 upper case.
// Result in WorkText.
void ProperCaseName(const QString &text, int16_t style, int16_t mcRule);
// The check of a unit (the block heading's field) typed for an entry, on the trimmed text: not
// the reserved "[ALL]", 1 to 6 characters, then set in the units' letter style and checked for
// refused characters. Shows each message. True when accepted; `text` is then the styled unit.
bool AcceptUnitText(QString &text);
// The text on one line: each line break (CR LF, CR or LF) becomes one blank.
QString OneLineText(const QString &text);
// The empty step through which a loader passes a failed step it skips.
void DoNothing();

} // namespace QZ07_98
