// The class list editor's birth-date boxes: completing and checking the year, month and day,
// storing the date of an edited student, and the age lines.
#include "classes/frmCLEdit.h"

#include "core/class_tables.h"
#include "core/dates.h"
#include "core/window_codes.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

namespace QZ07_98 {

void frmCLEdit::txtDOB_LostFocus(int Index)
{
    if (m_holdingFocus)
        return;
    vb::TextBox *box = txtDOB(Index);
    const QString text = vb::Trim(box->Text());
    if (text != box->Text())
        box->SetText(text);
    if (text.isEmpty()) {
        // A date taken out of an edited student is stored at once, so that it does not come
        // back when another student is chosen before anything else changes.
        if (ClassEditMode == 1 && !vb::TagOf(box).isEmpty()) {
            StoreStudentFields();
            vb::SetTag(box, QString());
        }
    } else if (Index == m_yearBox) {
        CheckBirthYear();
    } else if (Index == m_monthBox) {
        CheckBirthMonth();
    } else {
        CheckBirthDay();
    }
    if (ClassEditMode == 0)
        ShowNewStudentAge();
}

void frmCLEdit::CheckBirthYear()
{
    vb::TextBox *box = txtDOB(m_yearBox);
    QString year = box->Text();
    if (year.size() == 2) {
        year = (vb::Val(year) > 70 ? QStringLiteral("19") : QStringLiteral("20")) + year;
        box->SetText(year);
    }
    ValidateBirthYear(year);
    if (BirthDateValid != 1) {
        const int thisYear = vb::Today().year();
        vb::MsgBox(QStringLiteral("Please enter a 4 digit year between ") + QString::number(thisYear - 70) +
                       QStringLiteral(" and ") + QString::number(thisYear - 2),
                   vb::vbCritical, QStringLiteral("INVALID YEAR"));
        HoldFocus(box);
        return;
    }
    const QString month = vb::Trim(txtDOB(m_monthBox)->Text());
    if (!month.isEmpty() && vb::Val(month) == 2) {
        ValidateBirthMonth(year, month);
        LowerDayToMonth();
    }
    AcceptBirthDateBox(box);
}

void frmCLEdit::CheckBirthMonth()
{
    vb::TextBox *box = txtDOB(m_monthBox);
    ValidateBirthMonth(vb::Trim(txtDOB(m_yearBox)->Text()), box->Text());
    if (BirthDateValid != 1) {
        vb::MsgBox(QStringLiteral("Please enter a month between 1 (January) and 12 (December)"), vb::vbCritical,
                   QStringLiteral("INVALID MONTH"));
        HoldFocus(box);
        return;
    }
    LowerDayToMonth();
    AcceptBirthDateBox(box);
}

// A day beyond the days of the month just checked becomes its last day.
void frmCLEdit::LowerDayToMonth()
{
    vb::TextBox *day = txtDOB(m_dayBox);
    if (vb::Val(day->Text()) > BirthDayLimit)
        day->SetText(QString::number(BirthDayLimit));
}

// A birth-date box passed its check: an edited student is stored at once.
void frmCLEdit::AcceptBirthDateBox(vb::TextBox *box)
{
    vb::SetTag(box, box->Text());
    if (ClassEditMode == 1)
        StoreStudentFields();
}

void frmCLEdit::CheckBirthDay()
{
    vb::TextBox *box = txtDOB(m_dayBox);
    // The days of the month in the month box (with the year box for February); 31 while the
    // month box is empty. Taking them from the boxes shown keeps another student's month from
    // deciding.
    const QString month = vb::Trim(txtDOB(m_monthBox)->Text());
    int limit = 31;
    if (!month.isEmpty()) {
        ValidateBirthMonth(vb::Trim(txtDOB(m_yearBox)->Text()), month);
        if (BirthDateValid == 1)
            limit = BirthDayLimit;
    }
    BirthDayLimit = int16_t(limit);
    ValidateBirthDay(box->Text());
    if (BirthDateValid != 1) {
        vb::MsgBox(QStringLiteral("Please enter a day between 1 and ") + QString::number(limit), vb::vbCritical,
                   QStringLiteral("INVALID DAY of MONTH"));
        HoldFocus(box);
        return;
    }
    AcceptBirthDateBox(box);
}

// The age line of the student being typed: the age of a whole and valid date, else "n/a".
void frmCLEdit::ShowNewStudentAge()
{
    const QString year = vb::Trim(txtDOB(m_yearBox)->Text());
    const QString month = vb::Trim(txtDOB(m_monthBox)->Text());
    const QString day = vb::Trim(txtDOB(m_dayBox)->Text());
    QString text = QStringLiteral("n/a");
    if (!year.isEmpty() && !month.isEmpty() && !day.isEmpty()) {
        ValidateBirthYear(year);
        bool valid = BirthDateValid == 1;
        ValidateBirthMonth(year, month);
        valid = valid && BirthDateValid == 1;
        ValidateBirthDay(day);
        if (valid && BirthDateValid == 1) {
            AgeFromBirthDate(year + vb::Format(vb::Val(month), QStringLiteral("00")) +
                             vb::Format(vb::Val(day), QStringLiteral("00")));
            text = AgeText(AgeYears, AgeMonths);
        }
    }
    lblKAge->SetCaption(text);
}

void frmCLEdit::ShowAgeLines()
{
    const int s = SelectedStudent;
    lblKAge->SetCaption(s >= 1 && s <= MaxStudents ? AgeText(StudentAgeYears[s], StudentAgeMonths[s])
                                                   : QStringLiteral("n/a"));
    lblAvgAge->SetCaption(AgeText(AverageAgeYears, AverageAgeMonths));
}

} // namespace QZ07_98
