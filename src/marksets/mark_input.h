#pragma once
// The rules that the mark-entry windows (data entry, single-mark update, multiple entries) share
// for what is typed into a mark box: the check of a typed mark, what an accepted mark text means,
// how one student's section boxes are stored, the percent caption beside a mark and the running
// statistics of an entry. The windows keep their boxes; these routines work on texts and on the
// tables of the loaded mark set.
#include <QString>
#include <cstdint>

namespace QZ07_98 {

// ---------------------------------------------------------------- checking a typed mark
// Where the windows differ when a typed mark is checked.
struct MarkCheckRules {
    bool levelCodes = false;  // a level code may stand for its value (a single mark)
    int16_t midRange = 0;     // the window's mid-range switch, for a level code's value
    float levelOutOf = 0;     // the out-of a level code's value is scaled to
    bool checkMax = false;    // the maximum check is on
    bool countsAsNew = false; // the mark counts as new; an old mark is never questioned
    float maximum = 0;        // the question comes for a value above this
    QString maximumLine;      // first line of the question (MaximumMarkLine)
};

enum class MarkCheck {
    Accepted,
    AcceptedOverMaximum, // the user confirmed a value above the maximum
    Refused,             // a message refused the text
    OverrideRefused,     // the user answered No to the maximum question
};

// Checks a typed mark and shows each message: a level code stands for its value, then the
// characters (digits, "-" and "."; the first comma reads as a point), the minus sign in first
// place, the limit 999 and, above the maximum, the override question. `text` is the box's
// trimmed text; a level code comes back replaced by its value.
MarkCheck CheckTypedMark(QString &text, const MarkCheckRules &rules);

// "Maximum Mark for this entry is: 20" for one section, "Maximum Mark for Section b is: 10" for
// section 2 of several.
QString MaximumMarkLine(int section, int sectionCount, float outOf);
// The maximum question: Yes (6) or No (7), No the default. The note line tells how to turn the
// check off.
int AskOverMaximum(const QString &maximumLine, const QString &text, bool withNote);

// The value of a report level typed as its code: compares the text without regard to case with
// the codes of levels 1 to ReportLevelCount and leaves the first match's value (LevelValueText)
// in `value`. False for an empty text, a text that begins with a digit, and no match.
bool LevelCodeValue(const QString &text, int16_t midRange, float outOf, QString &value);

// ---------------------------------------------------------------- what a mark text means
// The text with its first comma read as a decimal point.
QString CommaAsPoint(QString text);
// The number in a mark text, its first comma read as a decimal point; 0 for an empty text.
float MarkTextNumber(const QString &text);
// A single mark: 0 (Voidel) for an empty box, -1 (Zero!) for zero or a negative value, else the
// value.
float SingleMarkValue(const QString &text);
// True for a whole number: a mark shows without decimals then.
bool IsWholeMark(double value);
// How a box shows a stored single mark: empty for a Voidel, "0" for a Zero!, else the mark with
// no decimals when whole and one decimal otherwise.
QString MarkBoxText(float mark);

// ---------------------------------------------------------------- showing and storing one student
// The texts of one student's section boxes texts[1..count] for the stored mark in the entry
// (the section rows hold the entry's sections): empty for no mark, "0" in box 1 for a Zero!,
// else each section's mark with no decimals when whole and one decimal otherwise.
void StudentBoxTexts(int16_t entry, int16_t student, int count, QString texts[]);
// Reads one student's section boxes texts[1..count] as the data-entry and update windows store
// them, and puts the values into the student's section rows. The texts come back as the boxes
// show them: each value rewritten, a Zero! as "0" in box 1 with the other boxes empty.
void StoreSectionTexts(QString texts[], int count, int16_t student);
// The student's raw mark: the sum of the section rows 1..count, each rounded half up to one
// decimal.
float SumStudentSections(int16_t student, int count);
// The percent of a raw mark in the entry (0 when the entry has no out-of).
float MarkPercentOf(int16_t entry, float raw);
// Stores a raw mark and its percent; sections that cancel out to 0 make a Zero!.
void StoreStudentTotal(int16_t entry, int16_t student, float total, int count);

// ---------------------------------------------------------------- captions and statistics
// The caption beside the current mark: empty for a Voidel or a Zero!, else the level of the
// percent when `levels`, else the percent ("##0" with RoundOff, "##0.0") and "%".
QString PercentCaption(float raw, float percent, bool levels);
// The caption of one frame of the multiple-entries window from its out-of and mark texts.
QString FramePercentCaption(const QString &outOfText, const QString &markText, bool levels);

// The running statistics of an entry over the students of the loaded mark set.
struct EntryMarkStatistics {
    int marked = 0;    // students with a mark or a Zero!
    int voidels = 0;   // students without a mark
    int zeros = 0;     // students with a Zero!
    float average = 0; // of the percents, a Zero! as 0
    float median = 0;  // of the percents, Zero! marks with their negative percent; never below 0
};
EntryMarkStatistics EntryStatistics(int16_t entry);

} // namespace QZ07_98
