// The update of the open class from a revised class list: the staged students of a run are
// matched to the class by student number; students missing from the list are deleted, new ones
// added, deleted ones re-activated and changed fields copied, every change written into a report
// that the teacher sees and accepts or cancels.
#include "exchange/frmImport.h"

#include "core/class_file.h"
#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/loaned_skills.h"
#include "core/shared_values.h"
#include "core/line_break.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

namespace QZ07_98 {

namespace {

// The reports in the order they are shown: deleted, re-activated, new, student numbers, then
// one for each field of the update options.
enum Report : int { rDeleted, rReactivated, rNew, rNumbers, rFirstField };
// Twelve update fields follow the four fixed reports, giving the 16 entries that kReportTitles
// holds.
constexpr int FieldCount = 12;
constexpr int ReportCount = rFirstField + FieldCount;

// The titles are indexed by Report and then by field, so this order must match kFields and the
// order of the Report values.
const char *const kReportTitles[ReportCount] = {
    " - DELETED STUDENTS",      " - RE-ACTIVATED STUDENTS", " - NEW STUDENTS",         " - UPDATED STUDENT NUMBERS",
    " - UPDATED LAST NAMES",    " - UPDATED FIRST NAMES",   " - UPDATED GENDER",       " - UPDATED PROGRAM",
    " - UPDATED HOME FORM",     " - UPDATED DATE OF BIRTH", " - UPDATED PHONE #1",     " - UPDATED PHONE #2",
    " - UPDATED STUDENT E-MAIL", " - UPDATED PARENT E-MAIL", " - UPDATED MISC. INFO.", " - UPDATED SPECIAL USE"};

// One field of the update options: its words in the report, the file's field name that supplies
// it, the class table and the staged value.
struct UpdateField {
    const char *words;
    int fileField;
    QString *table;
    QString ImportedStudent::*staged;
};
// Entry f here is also the index of the checkbox chkCLUpdFields(f) and of the report rFirstField +
// f. Reordering one of these without the others would mix up fields and titles.
const UpdateField kFields[FieldCount] = {
    {": LAST NAME is now [", ifLastName, StudentLastNames, &ImportedStudent::lastName},
    {": FIRST NAME is now [", ifFirstName, StudentFirstNames, &ImportedStudent::firstName},
    {": GENDER is now [", ifGender, StudentGenders, &ImportedStudent::gender},
    {": PROGRAM is now [", ifProgram, StudentPrograms, &ImportedStudent::program},
    {": HOME FORM is now [", ifHomeForm, StudentHomeForms, &ImportedStudent::homeForm},
    {": DOB is now [", ifBirthDate, StudentBirthDates, &ImportedStudent::birthDate},
    {": PHONE #1 is now [", ifPhone1, StudentPhones1, &ImportedStudent::phone1},
    {": PHONE #2 is now [", ifPhone2, StudentPhones2, &ImportedStudent::phone2},
    {": STUDENT E-MAIL is now [", ifStudentEmail, StudentEmails, &ImportedStudent::studentEmail},
    {": PARENT E-MAIL is now [", ifParentEmail, ParentEmails, &ImportedStudent::parentEmail},
    {": MISC. is now [", ifMiscellaneous, StudentMisc, &ImportedStudent::misc},
    {": SPECIAL USE is now [", ifSpecialUse, StudentSpecialUse, &ImportedStudent::specialUse},
};
// The position of the date of birth in kFields; its report lines get a "(yyyymmdd)" note.
constexpr int BirthDateField = 5;

// Only the row of mark set 0 is read. SetMembership keeps every set's row equal to it.
bool IsActive(int s) { return StudentMembership[s] == 1; }

// A deletion or re-activation writes the student's membership into every mark set, from 0 to
// MaxMarkSets.
void SetMembership(int s, int16_t value)
{
    for (int set = 0; set <= MaxMarkSets; ++set)
        StudentMembership[set * StudentStride + s] = value;
}

bool SameText(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QString FullName(int s) { return StudentFirstNames[s] + u' ' + StudentLastNames[s]; }

// Any gender other than "M", an empty one included, gives "her".
QString Pronoun(int s) { return StudentGenders[s] == QStringLiteral("M") ? QStringLiteral("his") : QStringLiteral("her"); }

// The class record holding the number, other than `except`; 0 when none.
int RecordWithNumber(const QString &number, int except = 0)
{
    for (int s = 1; s <= StudentCount; ++s)
        if (s != except && SameText(StudentNumbers[s], number))
            return s;
    return 0;
}

// The loaned-items note of a student, empty when none.
QString LoanNote(int s)
{
    // The name and index are copied first because LoanedItemsNote takes them by reference. Its
    // result is read back from LoanedItemsNoteText.
    QString name = FullName(s);
    int16_t student = int16_t(s);
    LoanedItemsNote(name, student);
    return LoanedItemsNoteText;
}

// The state of one update run.
class ClassUpdate {
public:
    // A field is updated only when its box is checked and the file actually has a column for it.
    // The snapshot and the ClassChanged value are taken at construction, before any pass changes
    // the class.
    ClassUpdate(const int fieldColumn[], bool addNew, bool reactivate, bool deleteMissing, bool confirm,
                const bool fieldChecked[], const QString &skipped)
        : m_addNew(addNew), m_reactivate(reactivate), m_deleteMissing(deleteMissing), m_confirm(confirm),
          m_skipped(skipped)
    {
        for (int f = 0; f < FieldCount; ++f)
            m_fieldOn[f] = fieldChecked[f] && fieldColumn[kFields[f].fileField] > 0;
    }

    // Deletions come first, so that students who were removed free space under the limit. The
    // orders are rebuilt after each membership pass so that SetStudentCount, and with it
    // ActiveStudentCount, is current for AtLimit and the field pass.
    void Run()
    {
        if (m_deleteMissing)
            DeletionPass();
        BuildClassListOrders(0);
        ActiveStudentCount = SetStudentCount;
        AdditionPass();
        BuildClassListOrders(0);
        ActiveStudentCount = SetStudentCount;
        FieldPass();
        Ending();
    }

private:
    // Each report line counts as one change, and Ending uses that count to decide whether anything
    // changed.
    void Note(int report, const QString &line)
    {
        m_reports[report] += line + LF;
        ++m_changes;
    }

    void ChangeNumber(int s, const QString &number)
    {
        StudentNumbers[s] = number;
        Note(rNumbers, FullName(s) + QStringLiteral(": STUDENT NUMBER is now [") + number + u']');
    }

    void DeletionPass()
    {
        // A student is a candidate for deletion only when active and when no staged record has the
        // same number, ignoring case.
        for (int s = 1; s <= StudentCount; ++s) {
            if (!IsActive(s))
                continue;
            bool listed = false;
            for (int h = 1; h <= ImportedCount && !listed; ++h)
                listed = SameText(ImportedStudents[h].number, StudentNumbers[s]);
            if (listed)
                continue;
            int answer = vb::vbYes;
            bool asked = false;
            // Every staged record with the same first and last name is offered in turn, and the
            // last answer decides.
            for (int h = 1; h <= ImportedCount; ++h) {
                const ImportedStudent &r = ImportedStudents[h];
                if (!SameText(r.lastName, StudentLastNames[s]) || !SameText(r.firstName, StudentFirstNames[s]))
                    continue;
                // Student numbers are the key of every later update: a number that another record
                // holds is never offered.
                if (RecordWithNumber(r.number, s) > 0)
                    continue;
                asked = true;
                answer = AskIncorrectNumber(s, r.number);
            }
            // When no record with the same name was offered and confirmation is off, the answer
            // stays Yes and the student is deleted without a question.
            if (m_confirm && !asked)
                answer = AskDeleteName(s);
            if (answer == vb::vbYes) {
                SetMembership(s, 0);
                Note(rDeleted, FullName(s) + QStringLiteral(" has been deleted."));
            } else if (answer == vb::vbCancel) {
                // Cancel stops the whole pass: the students after this one are not checked.
                break;
            }
        }
    }

    // Yes gives the student the number of the file and keeps it; the answer returned decides the
    // deletion (Yes deletes, No keeps).
    int AskIncorrectNumber(int s, const QString &number)
    {
        const QString name = FullName(s);
        QString text = ProductName + QStringLiteral(" would like to delete ") + name + QStringLiteral(" because ") +
                       Pronoun(s) + QStringLiteral(" Student Number, ") + StudentNumbers[s] +
                       QStringLiteral(", is not in this revised class list.") + LF + LF + QStringLiteral("However, ") +
                       name + QStringLiteral(" with the Student Number, ") + number +
                       QStringLiteral(", is still listed in the class.");
        const QString note = LoanNote(s);
        if (!note.isEmpty())
            text += LF + LF + note;
        text += LF + LF + QStringLiteral("Do you want to:") + LF + QStringLiteral("  --> Update ") + Pronoun(s) +
                QStringLiteral(" Student Number from: ") + StudentNumbers[s] + QStringLiteral(" to ") + number +
                QStringLiteral(". (Click on YES)") + LF + QStringLiteral("  --> Delete ") + name +
                QStringLiteral(". (Click on NO)") + LF +
                QStringLiteral("  --> Do NOT delete or make changes. (Click on Cancel)");
        // The answer is mapped for the deletion step: Yes renumbers the student and keeps them, No
        // deletes, and Cancel keeps the student unchanged.
        switch (vb::MsgBox(text, vb::vbQuestion | vb::vbYesNoCancel, QStringLiteral("Incorrect Student Number"))) {
        case vb::vbYes:
            ChangeNumber(s, number);
            return vb::vbNo;
        case vb::vbNo:
            return vb::vbYes;
        default:
            return vb::vbNo;
        }
    }

    int AskDeleteName(int s)
    {
        QString text = FullName(s) + QStringLiteral(" (") + StudentNumbers[s] +
                       QStringLiteral(") does not appear in this revised class list.") + LF + LF +
                       QStringLiteral("Do you want to delete this name?") + LF + LF;
        const QString note = LoanNote(s);
        if (!note.isEmpty())
            text += note + LF;
        text += QStringLiteral("Note: Deleted names may be 'UnDeleted' at a later time.");
        return vb::MsgBox(text, vb::vbQuestion | vb::vbYesNoCancel, QStringLiteral("DELETE NAME"));
    }

    // True when the class is full; the message is shown once per update.
    bool AtLimit(bool recordsToo)
    {
        // The class counts as full once the active students plus those added in this run exceed
        // 199. For example, 195 active plus 5 added gives 200, which is full. With recordsToo set,
        // more than 299 records, deleted ones included, also count as full.
        if (ActiveStudentCount + m_added <= 199 && !(recordsToo && StudentCount > 299))
            return false;
        if (!m_limitShown) {
            m_limitShown = true;
            vb::MsgBox(QStringLiteral("Sorry!  No more students may be added to this class.") + LF + LF +
                           QStringLiteral("The limits are ") + QStringLiteral("200") + QStringLiteral(" active names; ") +
                           QStringLiteral("300") + QStringLiteral(" including deleted."),
                       vb::vbCritical, QStringLiteral("CLASS LIMIT"));
        }
        return true;
    }

    void AdditionPass()
    {
        for (int h = 1; h <= ImportedCount; ++h) {
            const ImportedStudent &r = ImportedStudents[h];
            const int s = RecordWithNumber(r.number);
            if (s > 0) {
                // Re-activating adds no record, so only the active limit is checked. A student who
                // is already active is left as they are.
                if (IsActive(s) || !m_reactivate || AtLimit(false) || m_limitShown)
                    continue;
                SetMembership(s, 1);
                Note(rReactivated, FullName(s) + QStringLiteral(" has been re-activated."));
                ++m_added;
                continue;
            }
            if (!m_addNew || AtLimit(true) || m_limitShown)
                continue;
            if (!AskAddSameLastName(r))
                continue;
            // The new student becomes record StudentCount, which is the record the report line
            // names.
            AddImportedStudent(h);
            Note(rNew, FullName(StudentCount) + QStringLiteral(" has been added."));
            ++m_added;
        }
    }

    // False when the staged student is not to be added (the teacher said it may be a student of
    // the class with another number).
    bool AskAddSameLastName(const ImportedStudent &r)
    {
        // Only active students are compared, by last name and ignoring case. With none found, the
        // student is added without a question.
        QStringList same;
        for (int s = 1; s <= StudentCount; ++s)
            if (IsActive(s) && SameText(StudentLastNames[s], r.lastName))
                same << QStringLiteral("  --> ") + FullName(s) + QStringLiteral(" (") + StudentNumbers[s] + u')';
        if (same.isEmpty())
            return true;
        const QString who = r.firstName + u' ' + r.lastName;
        const QString text =
            ProductName + QStringLiteral(" would like to add the following student to your class:") + LF + LF +
            QStringLiteral("  --> ") + who + QStringLiteral(" (") + r.number + u')' + LF + LF +
            QStringLiteral("However, you already have ") +
            (same.size() == 1 ? QStringLiteral("a student") : QStringLiteral("students")) +
            QStringLiteral(" with the same last name:") + LF + LF + same.join(LF) + LF + LF +
            QStringLiteral("This may be the same student with a different Student Number. Do you want to add ") + who +
            QStringLiteral(" (") + r.number + QStringLiteral(") to your class?");
        // Any answer but No adds the student. No offers, at most once, a number change to the
        // first active student with the same first and last name, and the staged student is not
        // added.
        if (vb::MsgBox(text, vb::vbQuestion | vb::vbYesNo, QStringLiteral("Duplicate Last Names")) != vb::vbNo)
            return true;
        for (int s = 1; s <= StudentCount; ++s) {
            if (!IsActive(s) || !SameText(StudentLastNames[s], r.lastName) ||
                !SameText(StudentFirstNames[s], r.firstName))
                continue;
            if (vb::MsgBox(QStringLiteral("Do you want to change the Student Number of ") + FullName(s) +
                               QStringLiteral(" from (") + StudentNumbers[s] + QStringLiteral(") to (") + r.number +
                               QStringLiteral(") ?"),
                           vb::vbQuestion | vb::vbYesNo, QStringLiteral("Update Student Number")) == vb::vbYes)
                ChangeNumber(s, r.number);
            break;
        }
        return false;
    }

    void FieldPass()
    {
        for (int h = 1; h <= ImportedCount; ++h) {
            const ImportedStudent &r = ImportedStudents[h];
            // Every record with the number is updated, deleted ones included.
            for (int s = 1; s <= StudentCount; ++s) {
                if (!SameText(StudentNumbers[s], r.number))
                    continue;
                for (int f = 0; f < FieldCount; ++f) {
                    if (!m_fieldOn[f])
                        continue;
                    const QString &value = r.*kFields[f].staged;
                    QString &held = kFields[f].table[s];
                    // An empty staged value never clears a field. The comparison here is
                    // case-sensitive, so "smith" against "Smith" is reported and copied.
                    if (value.isEmpty() || value == held)
                        continue;
                    Note(rFirstField + f, FullName(s) + QString::fromLatin1(kFields[f].words) + value +
                                              (f == BirthDateField ? QStringLiteral("]  (yyyymmdd)") : QStringLiteral("]")));
                    held = value;
                }
            }
        }
    }

    void Ending()
    {
        const QString skipped = m_skipped.isEmpty() ? QString() : LF + LF + m_skipped;
        if (m_changes == 0) {
            vb::MsgBox(QStringLiteral("There are no changes to ") + ClassHeading + skipped, vb::vbInformation,
                       ClassHeading + QStringLiteral(" - NO UPDATES"));
            return;
        }
        // The flag is set before the question, and Cancel puts back the value it had when the
        // update began.
        ClassChanged = 1;
        const bool one = m_changes == 1;
        int answer = vb::MsgBox(QString::number(m_changes) +
                                    (one ? QStringLiteral(" change has") : QStringLiteral(" changes have")) +
                                    QStringLiteral(" been made to this class. Do you want to see a report?") + skipped +
                                    LF + LF + QStringLiteral("Click CANCEL to 'undo' all changes."),
                                vb::vbQuestion | vb::vbYesNoCancel, ClassHeading + QStringLiteral(" - UPDATE REPORT"));
        // Yes shows each non-empty report in Report order and then asks for acceptance, where No
        // counts as Cancel. No at the first question keeps the changes without showing them.
        if (answer == vb::vbYes) {
            for (int k = 0; k < ReportCount; ++k)
                if (!m_reports[k].isEmpty())
                    vb::MsgBox(m_reports[k], vb::vbInformation, ClassHeading + QString::fromLatin1(kReportTitles[k]));
            answer = vb::MsgBox(QStringLiteral("Do you accept") +
                                    (one ? QStringLiteral(" this change?") : QStringLiteral(" these changes?")),
                                vb::vbQuestion | vb::vbYesNo, ClassHeading + QStringLiteral(" - UPDATE"));
            if (answer == vb::vbNo)
                answer = vb::vbCancel;
        }
        if (answer == vb::vbCancel) {
            // The class as it was when the update began, without reading the class file again:
            // marks typed before the update stay in memory.
            m_before.Restore();
            ClassChanged = m_classChanged;
            vb::MsgBox(QStringLiteral("All changes to ") + ClassHeading + QStringLiteral(" have been cancelled."),
                       vb::vbInformation, ClassHeading + QStringLiteral(" - CANCEL UPDATES"));
            return;
        }
        // After saving, ages are worked out again for active students whose birth date has exactly
        // 8 characters.
        SaveClassFile();
        for (int s = 1; s <= StudentCount; ++s) {
            if (!IsActive(s) || StudentBirthDates[s].size() != 8)
                continue;
            AgeFromBirthDate(StudentBirthDates[s]);
            StudentAgeValues[s] = AgeReal;
            StudentAgeYears[s] = AgeYears;
            StudentAgeMonths[s] = AgeMonths;
        }
    }

    // Members are initialised in declaration order, so the snapshot and the saved flag are taken
    // before any other member, at construction.
    const ClassListSnapshot m_before;
    const int16_t m_classChanged = ClassChanged;
    bool m_addNew, m_reactivate, m_deleteMissing, m_confirm;
    QString m_skipped;
    bool m_fieldOn[FieldCount] = {};
    QString m_reports[ReportCount];
    int m_changes = 0;
    int m_added = 0;
    bool m_limitShown = false;
};

} // namespace

void frmImport::UpdateClassFromImport(const ImportSkips &skips)
{
    ImportChoices choices;
    BuildFieldColumns(choices, MatchedFieldNames, MatchedCount);
    bool fieldChecked[FieldCount];
    for (int f = 0; f < FieldCount; ++f)
        fieldChecked[f] = chkCLUpdFields(f)->Value() == vb::vbChecked;
    // Boxes 0 to 3 are, in order: add new students, re-activate, delete missing students, confirm
    // deletions.
    auto checked = [this](int i) { return chkCLUpd(i)->Value() == vb::vbChecked; };
    ClassUpdate(choices.fieldColumn, checked(0), checked(1), checked(2), checked(3), fieldChecked,
                ImportSkipsText(skips))
        .Run();
}

} // namespace QZ07_98
