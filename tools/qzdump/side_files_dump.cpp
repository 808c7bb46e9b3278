// The side files of the open class and its current mark set: attendance (with each student's
// tally over the school year up to today), seating plan, timetables and lockers, loaned items
// and learning skills. --resave writes back each of them that was read.
#include "qzdump.h"

#include "core/attendance_file.h"
#include "core/attendance_stats.h"
#include "core/class_tables.h"
#include "core/loaned_skills.h"
#include "core/markset_tables.h"
#include "core/seating_timetable.h"
#include "core/settings_defaults.h"
#include "core/user_config.h"
#include "platform/paths.h"
#include "platform/runtime.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace QZ07_98;

namespace {

// Loaned items and learning skills are read on demand by their windows; the dump reads them
// once, after the class is open, with the timetables and lockers (which the mark-set load reads
// too: reading them again changes nothing).
void EnsureRecordsRead()
{
    static bool done = false;
    if (done || ClassCode.isEmpty())
        return;
    done = true;
    LoanedItemsFileName();
    LoadLoanedItems();
    LoadLearningSkills();
    LoadTimetableLockers();
}

int Students() { return qBound(0, int(StudentCount), MaxStudents); }

QJsonValue AttendanceSection()
{
    // The tallies run first: they give every month walked a full text, as after a save.
    const bool tally = AttendanceLoaded == 1 && SchoolYearStartMonth >= 1 &&
                       SchoolYearStartMonth <= 12 && SchoolYearEndMonth >= 1 &&
                       SchoolYearEndMonth <= 12;
    const QString today = vb::Today().toString(QStringLiteral("yyyyMMdd"));
    if (tally)
        for (int s = 1; s <= Students(); ++s)
            CalcAttendanceStats(int16_t(s), today, SchoolYearStartMonth, SchoolYearEndMonth);
    QJsonArray calendar;
    for (int m = 1; m <= 12; ++m)
        calendar.append(DayTypes[m]);
    QJsonArray students;
    for (int s = 1; s <= Students(); ++s) {
        QJsonArray months;
        for (int m = 1; m <= 12; ++m)
            months.append(AttendanceDays[m * StudentStride + s]);
        QJsonObject figures;
        if (tally) {
            const int at = s; // month 0 of kind 0
            figures = QJsonObject{
                {QStringLiteral("absences"), AttendanceCounts[at]},
                {QStringLiteral("absenceTotal"), qzdump::JsonSingle(AttendanceTotals[at])},
                {QStringLiteral("lates"), AttendanceCounts[AttendanceKindStride + at]},
                {QStringLiteral("lateTotal"),
                 qzdump::JsonSingle(AttendanceTotals[AttendanceKindStride + at])},
                {QStringLiteral("days"), AttendanceCounts[2 * AttendanceKindStride + at]},
                {QStringLiteral("dayTotal"),
                 qzdump::JsonSingle(AttendanceTotals[2 * AttendanceKindStride + at])},
                {QStringLiteral("startDate"), StartDates[s]},
                {QStringLiteral("stopDate"), StopDates[s]},
            };
        }
        students.append(QJsonObject{{QStringLiteral("record"), s},
                                    {QStringLiteral("months"), months},
                                    {QStringLiteral("tally"), figures}});
    }
    return QJsonObject{
        {QStringLiteral("fileName"), AttendanceFileName},
        {QStringLiteral("loaded"), AttendanceLoaded},
        {QStringLiteral("oneFileForAllSets"), OneAttendanceFile},
        {QStringLiteral("absentChars"), AbsentChars},
        {QStringLiteral("lateChars"), LateChars},
        {QStringLiteral("dayTypeChars"), DayTypeChars},
        {QStringLiteral("dayTypes"), calendar},
        {QStringLiteral("students"), students},
    };
}

QJsonValue SeatingSection()
{
    QString unavailable;
    for (int k = 1; k <= 100; ++k)
        unavailable += SeatMarks[k] == 999 ? u'1' : u'0';
    QJsonArray seats;
    for (int s = 1; s <= Students(); ++s)
        seats.append(StudentSeats[s]);
    return QJsonObject{
        {QStringLiteral("fileName"), SeatingFileName},
        {QStringLiteral("loaded"), SeatingLoaded},
        {QStringLiteral("onePlanForAllSets"), OneSeatingPlan},
        {QStringLiteral("rows"), SeatRows},
        {QStringLiteral("seatsPerRow"), SeatsPerRow},
        {QStringLiteral("unavailableSeats"), unavailable},
        {QStringLiteral("studentSeats"), seats},
    };
}

QJsonValue TimetablesSection()
{
    EnsureRecordsRead();
    QJsonArray students;
    for (int s = 1; s <= Students(); ++s)
        students.append(QJsonObject{
            {QStringLiteral("record"), s},
            {QStringLiteral("lockerNumber"), LockerNumbers[s]},
            {QStringLiteral("lockerLocation"), LockerLocations[s]},
            {QStringLiteral("lockerPartner"), LockerPartners[s]},
            {QStringLiteral("timetable"), StudentTimetables[s]},
        });
    return QJsonObject{{QStringLiteral("fileName"), TimetableFileName},
                       {QStringLiteral("students"), students}};
}

QJsonValue LoanedItemsSection()
{
    EnsureRecordsRead();
    QJsonArray lists;
    for (int j = 0; j <= 9; ++j) {
        if (LoanedListTitles[j].isEmpty())
            continue;
        QJsonArray items;
        for (int s = 1; s <= Students(); ++s)
            items.append(QJsonObject{
                {QStringLiteral("record"), s},
                {QStringLiteral("id"), LoanedItemIds[s * 11 + j]},
                {QStringLiteral("status"), LoanedItemIds[s * 11 + j + LoanedPlaneSize]},
            });
        lists.append(QJsonObject{
            {QStringLiteral("list"), j},
            {QStringLiteral("title"), LoanedListTitles[j]},
            {QStringLiteral("publisher"), LoanedListPublishers[j]},
            {QStringLiteral("value"), qzdump::JsonSingle(LoanedListValues[j])},
            {QStringLiteral("items"), items},
        });
    }
    return QJsonObject{{QStringLiteral("fileName"), LoanedFileName},
                       {QStringLiteral("loaded"), LoanedItemsLoaded},
                       {QStringLiteral("lists"), lists}};
}

QJsonValue LearningSkillsSection()
{
    EnsureRecordsRead();
    QJsonArray groups;
    for (int g = 0; g <= 1; ++g) {
        QJsonArray students;
        for (int s = 1; s <= Students(); ++s) {
            QJsonArray levels;
            for (int k = 0; k <= 12; ++k)
                levels.append(SkillLevels[g * SkillGroupStride + k * StudentStride + s]);
            students.append(levels);
        }
        groups.append(QJsonObject{{QStringLiteral("group"), g},
                                  {QStringLiteral("heading"), SkillNames[g * 13]},
                                  {QStringLiteral("levels"), students}});
    }
    return QJsonObject{{QStringLiteral("fileName"), SkillsFileName},
                       {QStringLiteral("loaded"), SkillsLoaded},
                       {QStringLiteral("activeGroup"), ActiveSkillGroup},
                       {QStringLiteral("groups"), groups}};
}

// Writes back each side file that was read whole; files that were missing stay missing.
void ResaveSideFiles()
{
    EnsureRecordsRead();
    if (AttendanceLoaded == 1) {
        AttendanceChanges = 1;
        SaveAttendance();
    }
    if (SeatingLoaded == 1)
        SaveSeatingPlan();
    if (!TimetableFileName.isEmpty() &&
        vb::FileExists(vb::ResolveExistingPath(vb::JoinPath(ClassFolderPath, TimetableFileName))))
        SaveTimetableLockers();
    if (LoanedItemsLoaded == 1)
        SaveLoanedItems();
    if (SkillsLoaded == 1)
        SaveLearningSkills();
}

// Before the class is read: the attendance code lists (from the built-in settings when no other
// step has set any) and the two calendar years of the school year, as the start-up and the
// open-class dialog leave them.
void PrepareAttendance()
{
    if (AbsentCodeCount == 0 && DayTypeCount == 0)
        SetDefaultSettings();
    BuildAttendanceCodeLists();
    if (SchoolYearFirstText.isEmpty()) {
        SchoolYearFirstText = SchoolYear;
        SchoolYearSecondText = QString::number(int(vb::Val(SchoolYear)) + 1);
    }
}

const qzdump::Registration sideFilesRegistration([] {
    qzdump::AddBeforeLoad(PrepareAttendance);
    qzdump::AddSection(QStringLiteral("attendance"), AttendanceSection);
    qzdump::AddSection(QStringLiteral("seating"), SeatingSection);
    qzdump::AddSection(QStringLiteral("timetables"), TimetablesSection);
    qzdump::AddSection(QStringLiteral("loanedItems"), LoanedItemsSection);
    qzdump::AddSection(QStringLiteral("learningSkills"), LearningSkillsSection);
    qzdump::AddResave(ResaveSideFiles);
});

} // namespace
