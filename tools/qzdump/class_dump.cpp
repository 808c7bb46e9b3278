// The class tables: general information, mark sets, students and the class list orders.
#include "qzdump.h"

#include "core/class_tables.h"
#include "core/course_codes.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace QZ07_98;

namespace {

QJsonValue ClassSection()
{
    return QJsonObject{
        {QStringLiteral("classCode"), ClassCode},
        {QStringLiteral("classFolderName"), ClassFolderName},
        {QStringLiteral("classFileName"), ClassFileName},
        {QStringLiteral("schoolName"), SchoolName},
        {QStringLiteral("classTeacher"), ClassTeacher},
        {QStringLiteral("classHeading"), ClassHeading},
        {QStringLiteral("schoolPhone"), SchoolPhone},
        {QStringLiteral("studentCount"), StudentCount},
        {QStringLiteral("activeStudentCount"), ActiveStudentCount},
        {QStringLiteral("markSetCount"), MarkSetCount},
        {QStringLiteral("defaultMarkSet"), DefaultMarkSet},
        {QStringLiteral("currentMarkSet"), CurrentMarkSet},
        {QStringLiteral("deletedMarkSets"), DeletedMarkSets},
        {QStringLiteral("oneAttendanceFile"), OneAttendanceFile},
        {QStringLiteral("oneSeatingPlan"), OneSeatingPlan},
        {QStringLiteral("importConditions"),
         QJsonArray{ImportCondition1, ImportCondition2, ImportCondition3, ImportCondition4}},
        {QStringLiteral("importConditionFlag"), ImportConditionFlag},
        {QStringLiteral("importedFileKind"), ImportedFileKind},
        {QStringLiteral("classChanged"), ClassChanged},
        {QStringLiteral("spellDictionaryPath"), SpellDictionaryPath},
    };
}

// Rows 0, 1 and 2 of MarkSetTable hold each set's file code, short code and description. The
// master course code is student slot 0 of the set's course code row.
QJsonValue MarkSetsSection()
{
    QJsonArray sets;
    for (int j = 1; j <= MarkSetCount && j <= MaxMarkSets; ++j)
        sets.append(QJsonObject{
            {QStringLiteral("set"), j},
            {QStringLiteral("fileCode"), MarkSetTable[j]},
            {QStringLiteral("shortCode"), MarkSetTable[MarkSetStride + j]},
            {QStringLiteral("description"), MarkSetTable[2 * MarkSetStride + j]},
            {QStringLiteral("weight"), qzdump::JsonSingle(MarkSetWeights[j])},
            {QStringLiteral("masterCourseCode"), CourseCodes[j * StudentStride]},
        });
    return sets;
}

QJsonValue StudentsSection()
{
    QJsonArray students;
    for (int i = 1; i <= StudentCount && i <= MaxStudents; ++i) {
        QString membership;
        QJsonArray courseCodes;
        for (int j = 1; j <= MarkSetCount && j <= MaxMarkSets; ++j) {
            // One character per mark set, in set order. For example, membership in sets 1 and 3 of
            // three sets reads "101".
            membership += StudentMembership[j * StudentStride + i] == 1 ? u'1' : u'0';
            courseCodes.append(CourseCodes[j * StudentStride + i]);
        }
        students.append(QJsonObject{
            {QStringLiteral("record"), i},
            {QStringLiteral("active"), StudentMembership[i]},
            {QStringLiteral("lastName"), StudentLastNames[i]},
            {QStringLiteral("firstName"), StudentFirstNames[i]},
            {QStringLiteral("gender"), StudentGenders[i]},
            {QStringLiteral("studentNumber"), StudentNumbers[i]},
            {QStringLiteral("homeForm"), StudentHomeForms[i]},
            {QStringLiteral("codeName"), StudentCodeNames[i]},
            {QStringLiteral("phone1"), StudentPhones1[i]},
            {QStringLiteral("phone2"), StudentPhones2[i]},
            {QStringLiteral("birthDate"), StudentBirthDates[i]},
            {QStringLiteral("misc"), StudentMisc[i]},
            {QStringLiteral("email"), StudentEmails[i]},
            {QStringLiteral("parentEmail"), ParentEmails[i]},
            {QStringLiteral("program"), StudentPrograms[i]},
            {QStringLiteral("specialUse"), StudentSpecialUse[i]},
            {QStringLiteral("membership"), membership},
            {QStringLiteral("ageYears"), StudentAgeYears[i]},
            {QStringLiteral("ageMonths"), qzdump::JsonSingle(StudentAgeMonths[i])},
            {QStringLiteral("courseCodes"), courseCodes},
        });
    }
    return students;
}

QJsonValue OrdersSection()
{
    // Lists positions 1..SetStudentCount of an order table, capped at MaxStudents.
    auto order = [](const int16_t *table) {
        QJsonArray out;
        for (int p = 1; p <= SetStudentCount && p <= MaxStudents; ++p)
            out.append(table[p]);
        return out;
    };
    return QJsonObject{
        {QStringLiteral("alphabetical"), order(StudentOrder)},
        {QStringLiteral("codeName"), order(CodeNameOrder)},
        {QStringLiteral("studentNumber"), order(NumberOrder)},
        {QStringLiteral("birthday"), order(BirthDateListOrder)},
    };
}

// All four sections are added for every run, with no option needed.
const qzdump::Registration classRegistration([] {
    qzdump::AddSection(QStringLiteral("class"), ClassSection);
    qzdump::AddSection(QStringLiteral("markSets"), MarkSetsSection);
    qzdump::AddSection(QStringLiteral("students"), StudentsSection);
    qzdump::AddSection(QStringLiteral("classListOrders"), OrdersSection);
});

} // namespace
