// The records of a student import file without the window: splitting, cleaning, filters, birth
// dates, staged students and the update preset file.
#include "exchange/import_records.h"

#include "core/class_file.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/line_break.h"
#include "platform/foreign_text.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace QZ07_98 {

// Empty when the last split line held neither a tab nor a comma; otherwise the tab or comma used.
QString ImportDelimiter;
// Fields are stored from position 1, up to ImportFieldCount.
QString ImportFieldValues[MaxImportFields + 1];
int16_t ImportFieldCount = 0;
// Indexed by the row passed to StageImportedRecord; ClearImportedStudents resets every row.
ImportedStudent ImportedStudents[301];
int16_t ImportedCount = 0;

namespace {

const QString Tab = QStringLiteral("\t");

// Indexed by the field constants from 1; entry 0 is unused. CheckPresetMatching and
// ImportFieldNameText never take the birth date's name from here, because its name carries the
// format.
const char *const kFieldNames[ImportFieldNameCount + 1] = {
    "",           "Last Name",      "First Name",   "Program",        "Gender",        "Home Form",
    "Student Number", "",           "Phone #1",     "Phone #2",       "Student e-mail", "Parent e-mail",
    "Miscellaneous",  "Import If #1", "Import If #2", "Special Use",  "Ignore this field"};

// Formats 0 to 2 have separated parts and 3 to 5 have fixed-width digits; ConvertImportBirthDate
// and BirthDateFormatInstruction both rely on that split.
const char *const kBirthDateFormats[BirthDateFormatCount] = {"Year/Mth/Day", "Mth/Day/Year", "Day/Mth/Year",
                                                             "YearMMDD",     "MMDDYear",     "DDMMYear"};

// The field, upper-cased, holds the text (trimmed, upper-cased) anywhere.
bool FieldContains(const QString &field, const QString &text)
{
    // Only the searched text is trimmed. An empty text is contained in any field, so callers check
    // for empty texts first.
    return vb::UCase(field).contains(vb::UCase(vb::Trim(text)));
}

// A year of two characters takes its century; a month or day of one character a leading zero.
QString FullYear(const QString &year)
{
    // A two-character year above 70 goes to the 1900s and any other to the 2000s: 85 becomes 1985,
    // 70 becomes 2070, 05 becomes 2005. Other lengths are returned as given.
    if (year.size() != 2)
        return year;
    return (vb::Val(year) > 70 ? QStringLiteral("19") : QStringLiteral("20")) + year;
}

// For example, 7 becomes 07; parts of two or more characters stay as they are.
QString TwoDigits(const QString &part) { return part.size() == 1 ? u'0' + part : part; }

// Five consonants that no student of the class and no earlier staged row holds, drawn on from
// the sequence MakeCodeNames started: it seeds from the clock, so rows staged within one tick
// would otherwise all get the same code.
QString FreshStagedCodeName(int row)
{
    // Compares the candidate, as it stands, with the upper-cased code names and numbers of the
    // staged rows before this one and of the class. The clamp bounds the loop to 0..MaxStudents
    // whatever StudentCount holds.
    const auto taken = [row](const QString &code) {
        for (int i = 1; i < row; ++i)
            if (vb::UCase(ImportedStudents[i].codeName) == code || vb::UCase(ImportedStudents[i].number) == code)
                return true;
        const int count = std::clamp<int>(StudentCount, 0, MaxStudents);
        for (int i = 1; i <= count; ++i)
            if (vb::UCase(StudentNumbers[i]) == code || vb::UCase(StudentCodeNames[i]) == code)
                return true;
        return false;
    };
    // MakeCodeNames leaves its code in InputLine. Up to 50 times, a taken code is replaced by five
    // characters drawn from the first 21 of CodeNameConsonants. An empty code skips the loop, and
    // an empty or still-taken result returns empty.
    MakeCodeNames();
    QString code = InputLine;
    for (int attempt = 0; !code.isEmpty() && taken(code) && attempt < 50; ++attempt) {
        code.clear();
        for (int k = 0; k < 5; ++k)
            code += CodeNameConsonants.at(static_cast<int>(vb::Int(vb::Rnd() * 21)));
    }
    return code.isEmpty() || taken(code) ? QString() : code;
}

// The numbers of the preset file: the number the value begins with, rounded; 0 when none.
double PresetNumber(const QString &value) { return std::round(vb::Val(value)); }

// Only a value that rounds above 0 turns a choice on: "1" gives 1, while "0.4" and "Y" give 0.
int16_t PresetChoice(const QString &value) { return PresetNumber(value) > 0 ? 1 : 0; }

// The offending position is renamed to Ignore, so the matching and the import carry on without it.
void ReportMatchField(const QString &what, int position)
{
    vb::MsgBox(what + LF + LF + QStringLiteral("Match Field #") + QString::number(position) +
                   QStringLiteral(" has been changed to 'Ignore this field'."),
               vb::vbCritical, QStringLiteral("FIELD MATCH ERROR"));
    ImportFieldMap[position] = QString::fromLatin1(kFieldNames[ifIgnore]);
}

// The checks of the matching read from the preset file.
void CheckPresetMatching()
{
    // A count outside 0..MaxImportFields clears every entry of the map and sets the count to 0.
    // LoadUpdateFieldConfig clamps to one past each end so such counts still reach this check.
    if (ImportFieldMapTop < 0 || ImportFieldMapTop > MaxImportFields) {
        vb::MsgBox(QStringLiteral("The number of fields to be matched must be from 0 to 24"), vb::vbCritical,
                   QStringLiteral("FIELD MATCH COUNT ERROR"));
        ImportFieldMapTop = 0;
        for (QString &entry : ImportFieldMap)
            entry.clear();
    }
    // Marks each real field already matched, so a later position naming it again is turned to
    // Ignore; Ignore itself may repeat.
    bool used[ImportFieldNameCount] = {};
    for (int i = 1; i <= ImportFieldMapTop; ++i) {
        const QString entry = vb::Trim(ImportFieldMap[i]);
        ImportFieldMap[i] = entry;
        // The "DOB (" prefix is compared without case, but the format name and its ")" must match
        // exactly. For example, "DOB (YearMMDD)" gives format 3, which is kept in slot 0 of the
        // map.
        if (vb::UCase(entry.left(5)) == QStringLiteral("DOB (")) {
            used[ifBirthDate] = true;
            const QString ending = entry.mid(5);
            int format = -1;
            for (int f = 0; f < BirthDateFormatCount; ++f)
                if (ending == QString::fromLatin1(kBirthDateFormats[f]) + u')')
                    format = f;
            if (format < 0) {
                ReportMatchField(QStringLiteral("Invalid DOB format: ") + entry, i);
                continue;
            }
            ImportFieldMap[0] = QString::number(format);
            // Written as the window names the field, so that the matching finds it.
            ImportFieldMap[i] = ImportFieldNameText(ifBirthDate, format);
            continue;
        }
        // Other names compare without case and are rewritten in the table's spelling, so "last
        // name" becomes "Last Name".
        int found = 0;
        for (int n = 1; n <= ImportFieldNameCount && found == 0; ++n)
            if (n != ifBirthDate && entry.compare(QString::fromLatin1(kFieldNames[n]), Qt::CaseInsensitive) == 0)
                found = n;
        if (found == 0) {
            ReportMatchField(entry + QStringLiteral(" is not a valid field name."), i);
        } else if (found < ifIgnore && used[found]) {
            ReportMatchField(QStringLiteral("Duplicate Match Fields: ") + entry, i);
        } else {
            ImportFieldMap[i] = QString::fromLatin1(kFieldNames[found]);
            if (found < ifIgnore)
                used[found] = true;
        }
    }
}

} // namespace

QString BirthDateFormatItem(int format)
{
    // Empty for a format outside the table, so ImportFieldNameText then gives "DOB ()".
    return format >= 0 && format < BirthDateFormatCount ? QString::fromLatin1(kBirthDateFormats[format]) : QString();
}

QString BirthDateFormatInstruction(int format)
{
    // Formats 3 to 5 are the fixed-width ones that ConvertImportBirthDate cuts by position.
    if (format >= 3)
        return QStringLiteral("Month and Day MUST be 2 digits; Year may be 2 or 4 digits.") + LF +
               QStringLiteral("There MUST NOT be any separator.");
    return QStringLiteral("Month and Day may be 1 or 2 digits; Year, 2 or 4 digits.") + LF +
           QStringLiteral("Characters other than [ / ] may separate values.");
}

QString ImportFieldNameText(int n, int dobFormat)
{
    if (n == ifBirthDate)
        return QStringLiteral("DOB (") + BirthDateFormatItem(dobFormat) + u')';
    // Empty outside 1..ImportFieldNameCount.
    return n >= 1 && n <= ImportFieldNameCount ? QString::fromLatin1(kFieldNames[n]) : QString();
}

// --- Splitting -------------------------------------------------------------------------------

void SplitImportRecord(const QString &line)
{
    // Every slot is cleared, so no value of an earlier line survives past the new count.
    ImportFieldCount = 0;
    for (QString &field : ImportFieldValues)
        field.clear();
    QString rest = vb::Trim(line);
    // A line with neither tab nor comma, a blank one included, becomes one field with an empty
    // delimiter, which ImportRecordUnseparated detects.
    if (!rest.contains(Tab) && !rest.contains(u',')) {
        ImportDelimiter.clear();
        ImportFieldCount = 1;
        ImportFieldValues[1] = rest;
        return;
    }
    // A tab wins when both occur, so commas inside a tab-separated line stay within their fields.
    ImportDelimiter = rest.contains(Tab) ? Tab : QStringLiteral(",");
    while (SplitNextField(rest)) {
    }
}

// Only a field that begins with a quote is handled. From it to the next quote, each tab, quote or
// comma becomes a space, so "Smith, John",12 splits into Smith  John (two spaces) and 12. Without
// a closing quote, nothing changes.
void BlankQuotedStart(QString &rest)
{
    if (!rest.startsWith(u'"'))
        return;
    const qsizetype close = rest.indexOf(u'"', 1);
    if (close > 0)
        for (qsizetype i = 0; i <= close; ++i)
            if (rest[i] == u'\t' || rest[i] == u'"' || rest[i] == u',')
                rest[i] = u' ';
}

// Takes the next field off the front of rest and returns true while a delimiter was found. A quote
// after a space that follows the delimiter is not treated as quoting.
bool SplitNextField(QString &rest)
{
    BlankQuotedStart(rest);
    // At MaxImportFields fields, the rest of the line is dropped.
    if (ImportFieldCount >= MaxImportFields) {
        rest.clear();
        return false;
    }
    const qsizetype at = rest.indexOf(ImportDelimiter);
    if (at >= 0) {
        ImportFieldValues[++ImportFieldCount] = vb::Trim(rest.left(at));
        rest = rest.mid(at + ImportDelimiter.size());
        return true;
    }
    // An empty remainder adds no field, so "a,b," gives two fields while "a,,b" gives three, the
    // middle one empty.
    if (!rest.isEmpty())
        ImportFieldValues[++ImportFieldCount] = vb::Trim(rest);
    rest.clear();
    return false;
}

QString ImportField(int position)
{
    // Position 0, meaning an unmatched field, or one past the count gives an empty text, so
    // callers pass unmatched columns straight in.
    return position >= 1 && position <= ImportFieldCount ? ImportFieldValues[position] : QString();
}

QString CleanImportField(const QString &field)
{
    // A character the files hold but the boxes refuse (a letter of a list written in another code
    // page) comes in as it stands.
    return CleanReadText(field, 0, 0);
}

bool ImportRecordNameless(const ImportChoices &choices)
{
    // True when both name fields are empty or unmatched, as with a blank line.
    return ImportField(choices.fieldColumn[ifLastName]).isEmpty() &&
           ImportField(choices.fieldColumn[ifFirstName]).isEmpty();
}

bool ImportRecordUnseparated(int matchedCount)
{
    // More than one field was matched, but the line gave a single non-empty field with no
    // delimiter. A blank line is left to ImportRecordNameless.
    return matchedCount > 1 && ImportDelimiter.isEmpty() && ImportFieldCount == 1 && !ImportFieldValues[1].isEmpty();
}

QString NamelessRecordsLine(int count)
{
    return QString::number(count) +
           (count == 1 ? QStringLiteral(" record without a last or first name (a blank line) was skipped.")
                       : QStringLiteral(" records without a last or first name (blank lines) were skipped."));
}

QString ImportSkipsText(const ImportSkips &skips)
{
    // Paragraphs are joined by a blank line, in this order: refused birth dates, skipped lines,
    // foreign letters. The result is empty when none has content.
    QStringList paragraphs;
    if (!skips.refusedBirthDates.isEmpty())
        paragraphs << QString::number(skips.refusedBirthDates.count()) +
                          QStringLiteral(" Birth Date(s) were not accepted. They may be missing or there is a format "
                                         "mis-match.") +
                          LF + skips.refusedBirthDates.joined(LF);
    QStringList skipped;
    if (skips.blankLines > 0)
        skipped << NamelessRecordsLine(skips.blankLines);
    if (!skips.unseparatedLines.isEmpty()) {
        const bool one = skips.unseparatedLines.count() == 1;
        skipped << QString::number(skips.unseparatedLines.count()) +
                       (one ? QStringLiteral(" line without a comma or TAB between its fields was skipped:")
                            : QStringLiteral(" lines without a comma or TAB between their fields were skipped:")) +
                       LF + skips.unseparatedLines.joined(LF);
    }
    if (!skipped.isEmpty())
        paragraphs << skipped.join(LF);
    const QString letters = ForeignLettersText(skips.letters);
    if (!letters.isEmpty())
        paragraphs << letters;
    return paragraphs.join(LF + LF);
}

void ReportNotTextFile(const QString &path)
{
    vb::MsgBox(QStringLiteral("The file") + LF + LF + path + LF + LF +
                   QStringLiteral("is not a text file: it holds NUL characters and cannot be imported.") + LF + LF +
                   QStringLiteral("Please save it from its program as text (comma or tab separated, or Unicode "
                                  "text) and open that file."),
               vb::vbCritical, QStringLiteral("NOT A TEXT FILE"));
}

// --- Filters, genders and birth dates --------------------------------------------------------

void BuildFieldColumns(ImportChoices &choices, const QString matchedNames[], int matchedCount)
{
    // For each field name below ImportFieldNameCount, finds the first matched position holding
    // exactly that name, or 0. The birth date is looked up as "DOB (<format>)" with
    // choices.dobFormat, so only a match written with that format is found.
    for (int n = 1; n < ImportFieldNameCount; ++n) {
        const QString name = ImportFieldNameText(n, choices.dobFormat);
        choices.fieldColumn[n] = 0;
        for (int k = 1; k <= matchedCount && choices.fieldColumn[n] == 0; ++k)
            if (matchedNames[k] == name)
                choices.fieldColumn[n] = k;
    }
}

bool ImportRecordIncluded(const ImportChoices &choices)
{
    const int *col = choices.fieldColumn;
    bool included = true;
    // A second Home Form text without a first stands for the first.
    QString form1 = vb::Trim(choices.homeForm1);
    QString form2 = vb::Trim(choices.homeForm2);
    if (form1.isEmpty())
        std::swap(form1, form2);
    if (!form1.isEmpty() && col[ifHomeForm] > 0) {
        const QString field = ImportField(col[ifHomeForm]);
        included = FieldContains(field, form1) || (!form2.isEmpty() && FieldContains(field, form2));
    }

    const QString text1 = vb::Trim(choices.importIf1);
    const QString text2 = vb::Trim(choices.importIf2);
    const bool matched1 = col[ifImportIf1] > 0;
    const bool matched2 = col[ifImportIf2] > 0;
    // Import If texts whose fields are both unmatched, or that are both empty, leave the record as
    // the Home Form filter decided.
    if (!included || (text1.isEmpty() && text2.isEmpty()) || (!matched1 && !matched2))
        return included;
    const QString field1 = ImportField(col[ifImportIf1]);
    const QString field2 = ImportField(col[ifImportIf2]);
    const bool bothTexts = !text1.isEmpty() && !text2.isEmpty();
    // With both texts, only field 1 matched, and Or chosen, either text may appear in field 1.
    if (bothTexts && matched1 && !matched2 && choices.orSelected)
        return FieldContains(field1, text1) || FieldContains(field1, text2);
    const bool test1 = !text1.isEmpty() && matched1 && FieldContains(field1, text1);
    const bool test2 = !text2.isEmpty() && matched2 && FieldContains(field2, text2);
    // With both texts, both fields matched, and Or not chosen, both tests must hold. Otherwise any
    // test that holds includes the record, and a text whose field is unmatched fails its test.
    if (bothTexts && matched1 && matched2 && !choices.orSelected)
        return test1 && test2;
    return test1 || test2;
}

QString ImportGender(const QString &value, bool defaultMale)
{
    // The first letter, M or F in any case, decides the gender; anything else, including an empty
    // field, takes the default.
    const QString first = vb::UCase(value.left(1));
    if (first == QStringLiteral("M") || first == QStringLiteral("F"))
        return first;
    return defaultMale ? QStringLiteral("M") : QStringLiteral("F");
}

QString ConvertImportBirthDate(const QString &value, int format)
{
    QString year, month, day;
    // Each non-digit moves to the next part, so two separators in a row leave a part empty, and a
    // fourth part stops the scan. For example, format 1 reads "3/7/85" as month 3, day 7, year 85,
    // giving 19850307.
    if (format <= 2) {
        QString parts[3];
        int part = 0;
        for (QChar c : value) {
            if (c >= u'0' && c <= u'9') {
                parts[part] += c;
            } else if (++part > 2) {
                break;
            }
        }
        const int y = format == 0 ? 0 : 2;
        const int m = format == 1 ? 0 : 1;
        const int d = format == 0 ? 2 : (format == 1 ? 1 : 0);
        year = parts[y];
        month = parts[m];
        day = parts[d];
    } else if (format == 3) {
        // Only 8 or 6 characters are accepted: "850307" gives year 85, which becomes 1985.
        if (value.size() == 8) {
            year = value.mid(0, 4);
            month = value.mid(4, 2);
            day = value.mid(6, 2);
        } else if (value.size() == 6) {
            year = value.mid(0, 2);
            month = value.mid(2, 2);
            day = value.mid(4, 2);
        } else {
            return QString();
        }
    } else {
        (format == 4 ? month : day) = value.mid(0, 2);
        (format == 4 ? day : month) = value.mid(2, 2);
        year = value.mid(4);
    }
    year = FullYear(year);
    month = TwoDigits(month);
    day = TwoDigits(day);
    // Each later validation runs only while BirthDateValid is still 1.
    ValidateBirthYear(year);
    if (BirthDateValid == 1)
        ValidateBirthMonth(year, month);
    if (BirthDateValid == 1)
        ValidateBirthDay(day);
    const QString date = year + month + day;
    // Leading zeros on a month or day would make a longer date that no reader takes.
    return BirthDateValid == 1 && date.size() == 8 ? date : QString();
}

// --- Staged students -------------------------------------------------------------------------

void ClearImportedStudents()
{
    // Resets all 301 rows, not only those staged.
    for (ImportedStudent &row : ImportedStudents)
        row = ImportedStudent();
    ImportedCount = 0;
}

void StageImportedRecord(const ImportChoices &choices, int row, ImportSkips &skips)
{
    const int *col = choices.fieldColumn;
    const auto field = [&](int name) { return ImportField(col[name]); };
    ImportedStudent &s = ImportedStudents[row];
    // ProperCaseName leaves its result in WorkText, which is read right after each call.
    ProperCaseName(field(ifLastName), NameLetterStyles[1], 1);
    s.lastName = WorkText;
    ProperCaseName(field(ifFirstName), NameLetterStyles[2], 0);
    s.firstName = WorkText;
    s.gender = ImportGender(field(ifGender), choices.defaultMale);
    // Without a matched number column, the row number is used; without a matched Home Form column,
    // the class code.
    s.number = col[ifStudentNumber] > 0 ? field(ifStudentNumber) : QString::number(row);
    s.homeForm = col[ifHomeForm] > 0 ? field(ifHomeForm) : ClassCode;
    // The uniqueness check looks at rows below this one, so rows are to be staged in ascending
    // order.
    s.codeName = FreshStagedCodeName(row);
    if (s.codeName.isEmpty())
        s.codeName = QStringLiteral("Code Name: ") + QString::number(row);
    s.birthDate.clear();
    if (col[ifBirthDate] > 0) {
        s.birthDate = ConvertImportBirthDate(field(ifBirthDate), choices.dobFormat);
        // A refused date is listed with the student's name and the field as it was read.
        if (s.birthDate.isEmpty())
            skips.refusedBirthDates.add(QStringLiteral("  -> ") + s.firstName + u' ' + s.lastName +
                                        QStringLiteral(" [") + field(ifBirthDate) + u']');
    }
    s.program = field(ifProgram);
    s.phone1 = field(ifPhone1);
    s.phone2 = field(ifPhone2);
    s.studentEmail = field(ifStudentEmail);
    s.parentEmail = field(ifParentEmail);
    s.misc = field(ifMiscellaneous);
    s.specialUse = field(ifSpecialUse);
}

void AddImportedStudent(int row)
{
    // At MaxStudents, a box is shown and nothing is added.
    if (StudentCount >= MaxStudents) {
        vb::MsgBox(QStringLiteral("Sorry, new students may not be added to this class. The limit of active and "
                                  "inactive (deleted) names cannot exceed ") +
                       QString::number(MaxStudents),
                   vb::vbCritical, QStringLiteral("CLASS LIMIT"));
        return;
    }
    const ImportedStudent &r = ImportedStudents[row];
    const int s = ++StudentCount;
    StudentLastNames[s] = r.lastName;
    StudentFirstNames[s] = r.firstName;
    StudentGenders[s] = r.gender;
    StudentNumbers[s] = r.number;
    StudentHomeForms[s] = r.homeForm;
    StudentCodeNames[s] = r.codeName;
    StudentPhones1[s] = r.phone1;
    StudentPhones2[s] = r.phone2;
    StudentMisc[s] = r.misc;
    StudentBirthDates[s] = r.birthDate;
    StudentEmails[s] = r.studentEmail;
    ParentEmails[s] = r.parentEmail;
    StudentPrograms[s] = r.program;
    StudentSpecialUse[s] = r.specialUse;
    StudentAgeValues[s] = 0;
    StudentAgeYears[s] = 0;
    StudentAgeMonths[s] = 0;
    // The ages come from the values AgeFromBirthDate leaves in AgeReal, AgeYears and AgeMonths;
    // without a birth date they stay 0.
    if (!r.birthDate.isEmpty()) {
        AgeFromBirthDate(r.birthDate);
        StudentAgeValues[s] = AgeReal;
        StudentAgeYears[s] = AgeYears;
        StudentAgeMonths[s] = AgeMonths;
    }
    // The new student becomes a member of every mark set from 0 to MaxMarkSets; set 2's flag for
    // student 5 sits at 2 * StudentStride + 5.
    for (int set = 0; set <= MaxMarkSets; ++set)
        StudentMembership[set * StudentStride + s] = 1;
}

// --- The class list as it was ----------------------------------------------------------------

struct ClassListSnapshot::Tables {
    // Holds the counts, the 14 text columns, membership in every set, the ages and the four orders
    // of the class tables.
    int16_t studentCount, activeCount, setCount, averageYears;
    float averageMonths;
    QString texts[14][StudentStride];
    int16_t membership[MarkSetStride * StudentStride];
    float ageValues[StudentStride], ageMonths[StudentStride];
    int16_t ageYears[StudentStride];
    int16_t orders[4][StudentStride];
};

namespace {
// Both the snapshot and Restore walk this one list, so each text column goes back to the table it
// came from.
QString *const kStudentTexts[14] = {StudentLastNames, StudentFirstNames, StudentGenders,    StudentNumbers,
                                    StudentHomeForms, StudentCodeNames,  StudentPhones1,    StudentPhones2,
                                    StudentBirthDates, StudentMisc,      StudentEmails,     ParentEmails,
                                    StudentPrograms,  StudentSpecialUse};
int16_t *const kOrders[4] = {StudentOrder, CodeNameOrder, NumberOrder, BirthDateListOrder};
} // namespace

// The copy is taken at construction; Restore, being const, can write it back any number of times.
ClassListSnapshot::ClassListSnapshot() : m_tables(new Tables)
{
    Tables &t = *m_tables;
    t.studentCount = StudentCount;
    t.activeCount = ActiveStudentCount;
    t.setCount = SetStudentCount;
    t.averageYears = AverageAgeYears;
    t.averageMonths = AverageAgeMonths;
    for (int k = 0; k < 14; ++k)
        std::copy(kStudentTexts[k], kStudentTexts[k] + StudentStride, t.texts[k]);
    std::memcpy(t.membership, StudentMembership, sizeof t.membership);
    std::memcpy(t.ageValues, StudentAgeValues, sizeof t.ageValues);
    std::memcpy(t.ageMonths, StudentAgeMonths, sizeof t.ageMonths);
    std::memcpy(t.ageYears, StudentAgeYears, sizeof t.ageYears);
    for (int k = 0; k < 4; ++k)
        std::memcpy(t.orders[k], kOrders[k], sizeof t.orders[k]);
}

ClassListSnapshot::~ClassListSnapshot() { delete m_tables; }

// Writes every copied table and count back, undoing any change made to the class list since the
// snapshot.
void ClassListSnapshot::Restore() const
{
    const Tables &t = *m_tables;
    StudentCount = t.studentCount;
    ActiveStudentCount = t.activeCount;
    SetStudentCount = t.setCount;
    AverageAgeYears = t.averageYears;
    AverageAgeMonths = t.averageMonths;
    for (int k = 0; k < 14; ++k)
        std::copy(t.texts[k], t.texts[k] + StudentStride, kStudentTexts[k]);
    std::memcpy(StudentMembership, t.membership, sizeof t.membership);
    std::memcpy(StudentAgeValues, t.ageValues, sizeof t.ageValues);
    std::memcpy(StudentAgeMonths, t.ageMonths, sizeof t.ageMonths);
    std::memcpy(StudentAgeYears, t.ageYears, sizeof t.ageYears);
    for (int k = 0; k < 4; ++k)
        std::memcpy(kOrders[k], t.orders[k], sizeof t.orders[k]);
}

// --- The update preset file ------------------------------------------------------------------

bool LoadUpdateFieldConfig(const QString &folder)
{
    // Each key sets one flag, to 1 or 0 by PresetChoice; keys absent from the file leave their
    // flags unchanged.
    struct Choice {
        const char *key;
        int16_t *flag;
    };
    const Choice choices[] = {
        {"ADDNAMES", &UpdateAddDeleteFlags[0]},  {"REACTIVATE", &UpdateAddDeleteFlags[1]},
        {"DELETENAMES", &UpdateAddDeleteFlags[2]}, {"CONFIRMDELETE", &UpdateAddDeleteFlags[3]},
        {"LASTNAME", &UpdateFieldFlags[0]},      {"FIRSTNAME", &UpdateFieldFlags[1]},
        {"GENDER", &UpdateFieldFlags[2]},        {"PROGRAM", &UpdateFieldFlags[3]},
        {"HOMEFORM", &UpdateFieldFlags[4]},      {"DATEOFBIRTH", &UpdateFieldFlags[5]},
        {"PHONE1", &UpdateFieldFlags[6]},        {"PHONE2", &UpdateFieldFlags[7]},
        {"STUDENTEMAIL", &UpdateFieldFlags[8]},  {"PARENTEMAIL", &UpdateFieldFlags[9]},
        {"MISCELLANEOUS", &UpdateFieldFlags[10]}, {"SPECIALUSE", &UpdateFieldFlags[11]},
    };
    const QString path = vb::JoinPath(folder, QStringLiteral("UpdField.cfg"));
    try {
        vb::TextReader in = vb::ReadForeignTextFile(path);
        while (!in.atEnd()) {
            const QString line = in.readLine();
            const qsizetype equals = line.indexOf(u'=');
            // Section lines, comment lines, and lines whose "=" is missing or first are skipped.
            // Keys compare without case, unknown keys are ignored, and a key given twice keeps its
            // last value.
            if (line.startsWith(u'[') || line.startsWith(u';') || equals < 1)
                continue;
            const QString key = vb::UCase(line.left(equals));
            const QString value = line.mid(equals + 1);
            if (key == QStringLiteral("ACTIVEFIELDS")) {
                // A count far outside the table is reported by the checks below.
                ImportFieldMapTop = int16_t(std::clamp(PresetNumber(value), -1.0, double(MaxImportFields + 1)));
                continue;
            }
            // Only plain decimal positions 1..MaxImportFields are taken: FIELD3 sets position 3,
            // while FIELD03, FIELD0 and FIELD alone are ignored. The value is stored untrimmed;
            // CheckPresetMatching trims it.
            if (key.startsWith(QStringLiteral("FIELD"))) {
                const QString digits = key.mid(5);
                bool ok = false;
                const int position = digits.toInt(&ok);
                if (ok && position >= 1 && position <= MaxImportFields && QString::number(position) == digits)
                    ImportFieldMap[position] = value;
                continue;
            }
            for (const Choice &c : choices)
                if (key == QString::fromLatin1(c.key))
                    *c.flag = PresetChoice(value);
        }
    } catch (const vb::VbError &e) {
        // Any VbError from opening or reading returns false before the matching checks; only the
        // not-a-text-file error shows a box.
        if (e.number() == vb::errNotTextFile)
            ReportNotTextFile(path);
        return false;
    }
    // The checks run once the whole file is read, so ACTIVEFIELDS may come before or after the
    // FIELD lines.
    CheckPresetMatching();
    return true;
}

} // namespace QZ07_98
