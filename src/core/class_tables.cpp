/*
 * Defines the shared class tables; every count and number starts at 0 and every text starts empty.
 */
#include "core/class_tables.h"

namespace QZ07_98 {

int16_t StudentCount = 0;
QString StudentLastNames[StudentStride];
QString StudentFirstNames[StudentStride];
QString StudentGenders[StudentStride];
QString StudentNumbers[StudentStride];
QString StudentHomeForms[StudentStride];
QString StudentCodeNames[StudentStride];
QString StudentPhones1[StudentStride];
QString StudentPhones2[StudentStride];
QString StudentBirthDates[StudentStride];
QString StudentMisc[StudentStride];
QString StudentEmails[StudentStride];
QString ParentEmails[StudentStride];
QString StudentPrograms[StudentStride];
QString StudentSpecialUse[StudentStride];
// One flat table: student 5 of set 3 sits at 3 * StudentStride + 5.
int16_t StudentMembership[MarkSetStride * StudentStride] = {};
float StudentAgeValues[StudentStride] = {};
int16_t StudentAgeYears[StudentStride] = {};
float StudentAgeMonths[StudentStride] = {};
int16_t ActiveStudentCount = 0;

int16_t MarkSetCount = 0;
// Field-major like the membership table: the description of set 4, field 2, sits at 2 *
// MarkSetStride + 4.
QString MarkSetTable[MarkSetFieldCount * MarkSetStride];
float MarkSetWeights[MarkSetStride] = {};
int16_t MarkSetLoadFailed[MarkSetStride] = {};
int16_t DefaultMarkSet = 0;
int16_t CurrentMarkSet = 0;
QString DeletedMarkSets;
int16_t OneAttendanceFile = 0;
int16_t OneSeatingPlan = 0;

QString SchoolName;
QString ClassTeacher;
QString ClassHeading;
QString SchoolPhone;
QString ImportCondition1;
QString ImportCondition2;
QString ImportCondition3;
QString ImportCondition4;
int16_t ImportConditionFlag = 0;
int16_t ImportedFileKind = 0;

int16_t ClassChanged = 0;
int16_t MarkSetMenuRefresh = 0;
int16_t OldAttendanceAsked = 0;
QString SpellDictionaryPath;

QString ClassCode;
QString ClassFolderName;
QString ClassFileName;
QString ClassFolderPath;
QString TimetableFileName;
QString CourseCodesFileName;
QString SkillsFileName;
QString DataRoot;
QString SchoolYear;
QString SchoolYearShort;
QString SchoolYearFirstText;
QString SchoolYearSecondText;
int16_t ClassMenuCount = 0;

int16_t SetStudentCount = 0;
// A zero here means no student. BuildClassListOrders fills positions 1..SetStudentCount and zeroes
// the rest, so position 0 stays 0.
int16_t StudentOrder[StudentStride] = {};
int16_t CodeNameOrder[StudentStride] = {};
int16_t NumberOrder[StudentStride] = {};
int16_t BirthDateListOrder[StudentStride] = {};
// StudentDisplayName does nothing while this is outside 0..2.
int16_t ListByMode = 0;
QString StudentDisplayNameText;
int16_t ListStudent = 0;

} // namespace QZ07_98
