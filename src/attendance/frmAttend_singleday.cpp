// The single-day view of the attendance window: one teaching day of the shown month, its type of
// day, and one code given to single students or to the whole class at once.
#include "attendance/frmAttend.h"

#include "core/attendance_file.h"
#include "core/attendance_stats.h"
#include "core/calc/offered_filters.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "ui/control_helpers.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <algorithm>

namespace QZ07_98 {

// Creates the single-day controls on the view that p3dAttend(3) returns and connects their events.
// Every handler below uses these members, so this must run before any of them can fire.
void frmAttend::BuildSingleDayView()
{
    QWidget *view = p3dAttend(3);
    lblSD_Date = NewLabel(view, QStringLiteral("lblSD_Date"), QString(), 120, 420, 1560, 255);
    lblSD_Date->SetAlignment(1);
    cboSD_Date = new vb::ComboBox(view, QStringLiteral("cboSD_Date"), 2);
    vb::Move(cboSD_Date, 1740, 375, 900, 315);
    lblSD_TypeOfDay = NewLabel(view, QStringLiteral("lblSD_TypeOfDay"), QStringLiteral("Type of Day:"), 120, 900,
                               1560, 255);
    lblSD_TypeOfDay->SetAlignment(1);
    cboSD_TypeOfDay = new vb::ComboBox(view, QStringLiteral("cboSD_TypeOfDay"), 2);
    vb::Move(cboSD_TypeOfDay, 1740, 855, 2940, 315);
    Label4 = NewLabel(view, QStringLiteral("Label4"), QStringLiteral("Attendance Code:"), 120, 1380, 1560, 255);
    Label4->SetAlignment(1);
    cboSD_AbLate = new vb::ComboBox(view, QStringLiteral("cboSD_AbLate"), 2);
    vb::Move(cboSD_AbLate, 1740, 1335, 2940, 315);
    pnlSD_XDay = new vb::Panel3D(view, QStringLiteral("pnlSD_XDay"));
    pnlSD_XDay->SetAlignment(0);
    pnlSD_XDay->SetBevelOuter(0);
    vb::Move(pnlSD_XDay, 2760, 375, 6600, 315);
    Label8 = NewLabel(view, QStringLiteral("Label8"),
                      QStringLiteral("Click on each student who is to receive the selected Attendance Code or use "
                                     "the buttons below."),
                      240, 2040, 4260, 735);
    Label8->setWordWrap(true);
    Label5 = NewLabel(view, QStringLiteral("Label5"), QStringLiteral("Apply the Code to:"), 4800, 900, 3000, 255);
    lstSD_Class = new vb::ListBox(view, QStringLiteral("lstSD_Class"));
    vb::Move(lstSD_Class, 4800, 1200, 4500, 4680);
    cmdSD_All = NewButton(view, QStringLiteral("cmdSD_All"), QStringLiteral("Apply to All"), 9480, 1200, 1935, 375);
    cmdSD_ClearAll = NewButton(view, QStringLiteral("cmdSD_ClearAll"), QStringLiteral("Clear All"), 9480, 1680,
                               1935, 375);
    cmdSD_StartStop = NewButton(view, QStringLiteral("cmdSD_StartStop"), QStringLiteral("Start/Stop Dates"), 9480,
                                5505, 1935, 375);

    connect(cboSD_Date, &vb::ComboBox::Click, this, &frmAttend::cboSD_Date_Click);
    connect(cboSD_TypeOfDay, &vb::ComboBox::Click, this, &frmAttend::cboSD_TypeOfDay_Click);
    // The class list reacts on MouseUp rather than on a click event, and it reads the row that the
    // list has selected at that moment.
    connect(vb::On(lstSD_Class), &vb::ControlEvents::MouseUp, this, [this] { lstSD_Class_MouseUp(); });
    connect(cmdSD_All, &vb::CommandButton::Click, this, &frmAttend::cmdSD_All_Click);
    connect(cmdSD_ClearAll, &vb::CommandButton::Click, this, &frmAttend::cmdSD_ClearAll_Click);
    connect(cmdSD_StartStop, &vb::CommandButton::Click, this, &frmAttend::cmdSD_StartStop_Click);
}

// `position` is the 1-based place in StudentOrder, and the list row is `position - 1`. Positions
// up to 9 get two leading blanks so the names line up with two-digit numbers. For example,
// position 3 with suffix "  (A)" gives "  3. Last, First  (A)".
QString frmAttend::SingleDayEntry(int position, const QString &suffix) const
{
    const int16_t s = StudentOrder[position];
    return (position <= 9 ? QStringLiteral("  ") : QString()) + QString::number(position) + QStringLiteral(". ") +
           StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s] + suffix;
}

void frmAttend::cboSD_Date_Click()
{
    // FormReady is 1 only while the form is idle, so Click events raised while the form is being
    // filled or set up are ignored.
    if (FormReady != 1)
        return;
    if (cboSD_Date->ListCount() == 0 || cboSD_Date->ListIndex() < 0 || ShownMonth < 1 || ShownMonth > 12) {
        // A month without a teaching weekday has no day to work on.
        lstSD_Class->Clear();
        for (QWidget *w : std::initializer_list<QWidget *>{lstSD_Class, cmdSD_All, cmdSD_ClearAll})
            w->setEnabled(false);
        return;
    }
    // The date combo holds bare day numbers, so the text "14" selects the 14th of ShownMonth.
    SingleDayNumber = int16_t(cboSD_Date->Text().toInt());
    QString &types = DayTypes[ShownMonth];
    // A month that has no stored day types starts as 31 dots.
    if (types.isEmpty())
        types = QString(31, u'.');
    // A day past the end of a short type string reads as '.'.
    const QChar c = SingleDayNumber - 1 < types.size() ? types.at(SingleDayNumber - 1) : QChar(u'.');
    const qsizetype pos = DayTypeChars.indexOf(c);
    // The day's character picks the type-combo row with the same index in DayTypeChars. A
    // character that is not found, or an index beyond the combo's rows, falls back to row 0.
    ChosenDayType = int16_t(pos >= 0 && pos < cboSD_TypeOfDay->ListCount() ? pos : 0);
    // While FormReady is 0, cboSD_TypeOfDay_Click ignores any Click raised by setting the index,
    // so SD_ClassList runs once below instead of twice.
    FormReady = 0; // the type shown is the day's own: nothing to store yet
    if (ChosenDayType < cboSD_TypeOfDay->ListCount())
        cboSD_TypeOfDay->SetListIndex(ChosenDayType);
    FormReady = 1;
    ChosenDayIndex = int16_t(cboSD_Date->ListIndex());
    // SD_ClassList writes the type back, but it counts a change only if the character differs.
    // Since the combo now shows the day's own type, redisplaying a day counts no edit.
    SD_ClassList();
}

void frmAttend::cboSD_TypeOfDay_Click()
{
    // Only a type the user picks reaches SD_ClassList here, and that choice is then stored as the
    // day's type.
    if (FormReady == 1)
        SD_ClassList();
}

// Shared by the date, type, Apply to All and Clear All handlers. It stores the chosen day type,
// lists every student with the day's code, and sets the caption and the enabled state of the list
// and buttons.
void frmAttend::SD_ClassList()
{
    if (cboSD_Date->ListCount() == 0 || cboSD_Date->ListIndex() < 0 || ShownMonth < 1 || ShownMonth > 12)
        return;
    const int m = ShownMonth;
    // The clamp keeps `day - 1` a valid index into the 31-character month strings.
    SingleDayNumber = int16_t(std::clamp(cboSD_Date->Text().toInt(), 1, 31));
    const int day = SingleDayNumber;
    QString &types = DayTypes[m];
    // Padding to 31 characters makes `types.at(day - 1)` and the write below valid for any day.
    if (types.size() < 31)
        types += QString(31 - types.size(), u'.');

    // The type of day chosen is the class calendar's from now on; a change of it is an edit to save.
    ChosenDayType = int16_t(std::clamp(cboSD_TypeOfDay->ListIndex(), 0, 36));
    DayValues[day] = DayTypeValues[ChosenDayType];
    const QChar typeChar = ChosenDayType < DayTypeChars.size() ? DayTypeChars.at(ChosenDayType) : QChar(u'.');
    // Only a real change of the stored character counts as an edit, so picking the same type again
    // leaves AttendanceChanges alone.
    if (types.at(day - 1) != typeChar) {
        types[day - 1] = typeChar;
        ++AttendanceChanges;
    }

    lstSD_Class->Clear();
    // A type whose value is 0 is not counted. Every student then shows "(¤)" instead of any code
    // held for the day.
    const bool notCounted = DayValues[day] == 0;
    for (int i = 1; i <= SetStudentCount; ++i) {
        const QString &codes = AttendanceDays[m * StudentStride + StudentOrder[i]];
        QString suffix;
        if (notCounted)
            suffix = QStringLiteral("  (\u00A4)");
        else if (codes.size() == 31 && codes.at(day - 1) != u'.')
            suffix = QStringLiteral("  (") + codes.at(day - 1) + u')';
        lstSD_Class->AddItem(SingleDayEntry(i, suffix));
    }

    // DateNames leaves the month and weekday names in MonthNameResult and WeekdayNameResult, which
    // are read right after the call.
    DateNames(ShownYear + u'/' + QString::number(m) + u'/' + QString::number(day));
    lblSD_Date->SetCaption(MonthNameResult + u':');
    const QString weekday = WeekdayNameResult;
    ChosenDate = ShownYearDate(m, day);
    FutureWarn();

    // ChosenDate and Today8() are compared as text.
    const bool future = ChosenDate > Today8();
    // A counted day up to today shows its weekday and enables the list and both buttons.
    if (!future && !notCounted) {
        vb::SetForeColor(pnlSD_XDay, 32768);
        pnlSD_XDay->SetCaption(QStringLiteral("  (") + weekday + u')');
        for (QWidget *w : std::initializer_list<QWidget *>{lstSD_Class, cmdSD_All, cmdSD_ClearAll})
            w->setEnabled(true);
        return;
    }
    vb::SetForeColor(pnlSD_XDay, 255);
    FormatDateForDisplay(ChosenDate, 0);
    const QString date = FormattedDate;
    if (future) {
        FormatToday(DateFormat);
        pnlSD_XDay->SetCaption(date + QStringLiteral(" is a date beyond today - ") + FormattedDate + u'.');
    } else {
        pnlSD_XDay->SetCaption(date + QStringLiteral(" is not a teaching date. See 'Type of Day'."));
    }
    pnlSD_XDay->show();
    // A future date keeps the list and buttons enabled under its warning, even for a day that is
    // not counted. A past or current day that is not counted disables them.
    for (QWidget *w : std::initializer_list<QWidget *>{lstSD_Class, cmdSD_All, cmdSD_ClearAll})
        w->setEnabled(future);
}

// List rows are 0-based, so row `index` belongs to StudentOrder[index + 1].
void frmAttend::lstSD_Class_MouseUp()
{
    const int index = lstSD_Class->ListIndex();
    // Clicks on a disabled list, such as on a past day that is not counted, change nothing.
    if (index < 0 || index >= SetStudentCount || cboSD_Date->ListCount() == 0 || ShownMonth < 1 ||
        ShownMonth > 12 || !lstSD_Class->isEnabled())
        return;
    const int16_t s = StudentOrder[index + 1];
    const int day = std::clamp(cboSD_Date->Text().toInt(), 1, 31);
    const int code = cboSD_AbLate->ListIndex();
    // No selected code, an index beyond CodeChars, or an empty entry all write '.', which clears
    // the student's day.
    const QString c = code >= 0 && size_t(code) < CodeChars.size() ? CodeChars[size_t(code)] : QStringLiteral(".");
    QString &days = DayText(s);
    days[day - 1] = c.isEmpty() ? QChar(u'.') : c.at(0);
    // Only this student's row is rewritten, so the rest of the list keeps its contents and the
    // selection stays where it is.
    lstSD_Class->SetList(index, SingleDayEntry(index + 1, days.at(day - 1) == u'.'
                                                              ? QString()
                                                              : QStringLiteral("  (") + days.at(day - 1) + u')'));
    ++AttendanceChanges;
    // The student's statistics are recalculated with the new code. WarnNoStartDate with message 1
    // then shows a box if the student still has no start date.
    CalcAttendanceStats(s, Today8(), SchoolYearStartMonth, SchoolYearEndMonth);
    WarnNoStartDate(s, ShownMonth, 1);
}

// Asks for confirmation first, then fills only the days still '.', so codes already entered are
// kept.
void frmAttend::cmdSD_All_Click()
{
    if (cboSD_Date->ListCount() == 0 || ShownMonth < 1 || ShownMonth > 12)
        return;
    SingleDayNumber = int16_t(std::clamp(cboSD_Date->Text().toInt(), 1, 31));
    FormatDateForDisplay(ShownYearDate(ShownMonth, SingleDayNumber), 0);
    const QString entry = cboSD_AbLate->Text();
    const int answer = vb::MsgBox(QStringLiteral("You are about to apply the code [") + entry +
                                      QStringLiteral("] to all students who do not already have an attendance "
                                                     "code for ") +
                                      FormattedDate,
                                  vb::vbQuestion | vb::vbOKCancel, QStringLiteral("APPLY ") + entry);
    if (answer != vb::vbOK)
        return;
    const int code = cboSD_AbLate->ListIndex();
    const QString c = code >= 0 && size_t(code) < CodeChars.size() ? CodeChars[size_t(code)] : QStringLiteral(".");
    for (int i = 1; i <= SetStudentCount; ++i) {
        QString &days = DayText(StudentOrder[i]);
        if (days.at(SingleDayNumber - 1) == u'.')
            days[SingleDayNumber - 1] = c.isEmpty() ? QChar(u'.') : c.at(0);
    }
    // NSDScan recalculates every student's statistics and repeats the no-start-date warning, since
    // a start code may just have been given to many students.
    NSDScan();
    ++AttendanceChanges;
    SD_ClassList();
}

// Runs without confirmation and sets every listed student's day back to '.', before the same
// rescan and redraw as Apply to All.
void frmAttend::cmdSD_ClearAll_Click()
{
    if (cboSD_Date->ListCount() == 0 || ShownMonth < 1 || ShownMonth > 12)
        return;
    SingleDayNumber = int16_t(std::clamp(cboSD_Date->Text().toInt(), 1, 31));
    for (int i = 1; i <= SetStudentCount; ++i)
        DayText(StudentOrder[i])[SingleDayNumber - 1] = u'.';
    NSDScan();
    ++AttendanceChanges;
    SD_ClassList();
}

} // namespace QZ07_98
