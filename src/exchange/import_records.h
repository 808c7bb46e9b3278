#pragma once
// The records of a student import file without the window: splitting a line into fields,
// cleaning them, the Home Form and "Import If" filters, the birth-date formats, turning a record
// into a staged student and adding staged students to the class, and the update preset file
// "UpdField.cfg" that may lie beside the import file.
#include "core/message_list.h"

#include <QString>
#include <cstdint>

namespace QZ07_98 {

constexpr int MaxImportFields = 24;      // fields taken from one record
constexpr int ImportFieldNameCount = 16; // names of the list "Available Fields"
constexpr int MaxImportedStudents = 200; // staged students of one run (room for 300)

// The field names offered for matching, by their number in the list.
enum ImportFieldName : int {
    ifLastName = 1,
    ifFirstName = 2,
    ifProgram = 3,
    ifGender = 4,
    ifHomeForm = 5,
    ifStudentNumber = 6,
    ifBirthDate = 7,
    ifPhone1 = 8,
    ifPhone2 = 9,
    ifStudentEmail = 10,
    ifParentEmail = 11,
    ifMiscellaneous = 12,
    ifImportIf1 = 13,
    ifImportIf2 = 14,
    ifSpecialUse = 15,
    ifIgnore = 16,
};

// The birth-date formats of the file, by list index: 0 "Year/Mth/Day" to 5 "DDMMYear".
constexpr int BirthDateFormatCount = 6;
QString BirthDateFormatItem(int format);
// The two lines of the instruction shown for a format.
QString BirthDateFormatInstruction(int format);
// Field name n (1 to 16); name 7 is "DOB (" with the format's item and ")".
QString ImportFieldNameText(int n, int dobFormat);

// The record last split: its delimiter (TAB, "," or "" for a line of one field) and its fields
// 1 to ImportFieldCount.
extern QString ImportDelimiter;
extern QString ImportFieldValues[MaxImportFields + 1];
extern int16_t ImportFieldCount;

// Splits one line of the import file into ImportFieldValues: at TABs when the line holds one,
// else at commas; a quoted field at the start of the rest keeps its delimiters as blanks.
void SplitImportRecord(const QString &line);
// A quoted field at the start of the text loses its quotation marks and the TABs and commas
// inside it, each becoming a blank.
void BlankQuotedStart(QString &rest);
// Takes the next field off the rest of the line; false when no field is left.
bool SplitNextField(QString &rest);
// Field at a position of the record last split; "" for position 0 and beyond the last field.
QString ImportField(int position);
// A field as it is taken into the class: cleaned as the class list cleans typed text (quotation
// marks, commas and control characters such as NUL, line ends and TABs blanked), then trimmed.
QString CleanImportField(const QString &field);
// The summary's line on the nameless records skipped.
QString NamelessRecordsLine(int count);

// What a run skipped or could not take, told of with its result: blank lines, lines that hold no
// field separator, and the students staged without the birth date their file gave.
struct ImportSkips {
    int blankLines = 0;
    MessageList unseparatedLines;  // "  -> line n: " and the line's text
    MessageList refusedBirthDates; // "  -> First Last [" the file's value "]"
    vb::ForeignLetters letters;    // lines read with nearest letters, and lines skipped for a letter
};
// The paragraphs of a summary on what was skipped or refused, separated by an empty line; ""
// when nothing was.
QString ImportSkipsText(const ImportSkips &skips);
// The box for an import file that holds NUL characters: no text file does, so it is refused.
void ReportNotTextFile(const QString &path);

// What a run reads of the window: the position of each matched field name (0 not matched), the
// birth-date format, the default gender and the filters.
struct ImportChoices {
    int fieldColumn[ImportFieldNameCount] = {}; // 1 to 15
    int dobFormat = 0;
    bool defaultMale = true;
    QString homeForm1, homeForm2, importIf1, importIf2;
    bool orSelected = true;
};
// The first position whose matched name equals each field name (same letters and case).
void BuildFieldColumns(ImportChoices &choices, const QString matchedNames[], int matchedCount);
// Whether the record last split (cleaned) passes the Home Form and "Import If" filters.
bool ImportRecordIncluded(const ImportChoices &choices);
// True when the record last split (cleaned) names nobody: its last and first name fields are
// both empty, as a blank line of the file is. Such a record is skipped and counted.
bool ImportRecordNameless(const ImportChoices &choices);
// True when the record last split is a line of text without a TAB or a comma while the matching
// takes more than one field: its fields cannot be told apart, so it is no student. Such a line
// is skipped and listed.
bool ImportRecordUnseparated(int matchedCount);
// "M" or "F" from the first letter of the value, else the default.
QString ImportGender(const QString &value, bool defaultMale);
// The birth date "yyyymmdd" of a field in the format; "" when refused.
QString ConvertImportBirthDate(const QString &value, int format);

// One staged student of a run, every field a text.
struct ImportedStudent {
    QString lastName, firstName, gender, number, homeForm, codeName, birthDate;
    QString program, phone1, phone2, studentEmail, parentEmail, misc, specialUse;
};
extern ImportedStudent ImportedStudents[301]; // rows 1 to ImportedCount
extern int16_t ImportedCount;
// Empties the staged rows.
void ClearImportedStudents();
// Fills staged row `row` from the record last split (cleaned); a refused or empty birth date of a
// matched "DOB" field lists the student in skips.refusedBirthDates.
void StageImportedRecord(const ImportChoices &choices, int row, ImportSkips &skips);
// Appends staged row `row` to the class as an active member of every mark set; refuses with
// "CLASS LIMIT" when the class holds 300 records.
void AddImportedStudent(int row);

// The class list tables as they were, put back when the teacher turns an import down.
class ClassListSnapshot {
public:
    ClassListSnapshot();
    ~ClassListSnapshot();
    ClassListSnapshot(const ClassListSnapshot &) = delete;
    ClassListSnapshot &operator=(const ClassListSnapshot &) = delete;
    void Restore() const;

private:
    struct Tables;
    Tables *m_tables;
};

// Reads "UpdField.cfg" in the folder (with or without its trailing separator) into the
// remembered matching (ImportFieldMapTop, ImportFieldMap) and the update choices, checks the
// matching and reports what it changed. True when the file was read to its end, so that the
// update check boxes are to be shown again; false when there is no such file or it failed (a
// file holding NUL characters is refused with its box). The file may be UTF-8 or UTF-16, as the
// import file may.
bool LoadUpdateFieldConfig(const QString &folder);

} // namespace QZ07_98
