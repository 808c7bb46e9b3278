#pragma once
// The choices of an entry that a window outside the heading editor describes before it brings
// marks in: the block box's check, the weight box's checks and colours, the warning on a
// category of weight 0 and the question before an entry of weight 0 is made.
#include "core/message_list.h"
#include "platform/controls.h"

#include <QList>
#include <QString>

#include <utility>

namespace QZ07_98 {

// A required box while it is empty.
constexpr int EmptyBoxColour = 0x80FFFF;

// The block typed in the box, checked when the box is left: the trimmed text is refused when it
// is "[ALL]" or not 1 to 6 characters long, else takes the letter style of units and is checked
// for refused characters; the box shows the result. The focus returns to the box on a refusal.
bool AcceptEntryBlock(vb::ComboBox *box);
// The weight typed in the box, checked when the box is left: digits only, 0 to 999 ("WEIGHT
// ERROR"); the box takes the trimmed text. The focus returns to the box on a refusal. The
// colours are shown whatever the outcome.
bool AcceptEntryWeight(vb::TextBox *box, vb::Label *label);
// A weight of 0 in red on yellow with a red bold label and a tool tip; any other text black on
// white; an empty box light yellow.
void ShowEntryWeightColours(vb::TextBox *box, vb::Label *label);
// Under category weighting, a category of weight 0 shows its list and label in red with a tool
// tip that its entries do not count.
void ShowCategoryWeightWarning(vb::ComboBox *list, vb::Label *label);
// The question before marks go into an entry of weight 0; true when the teacher goes on.
bool ConfirmZeroWeightEntry(const QString &title);

// The number a mark read from a file begins with, as Val reads it (blanks aside), without
// raising: false when the text does not begin with a number, and for an "&H" number beyond Val's
// range.
bool MarkTextValue(const QString &text, double &value);
// Whether an entry of the out-of can hold a mark read from a file: a finite single no further
// from 0 than 999 (the most a mark box takes) or the out-of, whichever is larger.
bool MarkWithinEntryRange(double mark, float outOf);
// The box listing the marks of a file that were not imported ("  -> " lines with what the file
// held), each student keeping the mark the entry had.
void ReportMarksNotImported(const QString &lines);
// The marks of an import above the entry's out-of, each student once: the line of the record
// whose mark the student keeps.
using MarksAboveOutOf = QList<std::pair<int, QString>>; // student, line
// Notes the mark a record gives the student: listed when above an out-of above 0, and the line of
// an earlier record for that student taken back.
void NoteMarkAboveOutOf(MarksAboveOutOf &marks, int student, double mark, float outOf, const QString &line);
// The paragraph a completed import adds to its box on the marks above the entry's out-of that it
// imported as they stand ("  -> " lines with what the file held), after an empty line; "" when
// there are none. A long list shows its first lines and the number of the others.
QString MarksAboveOutOfText(const MarksAboveOutOf &marks, float outOf);

} // namespace QZ07_98
