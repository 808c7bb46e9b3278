#pragma once
// The class tables of the data module: the open class's students, their mark-set membership,
// the list of mark sets, the general information, the names of the class folder and its files,
// and the class list orders. Every window reads and writes these directly.
#include <QString>
#include <cstdint>

#include "core/table_limits.h"

namespace QZ07_98 {

// Students, records 1..StudentCount (deleted students included; deletion clears the active flag).
extern int16_t StudentCount;
extern QString StudentLastNames[StudentStride];
extern QString StudentFirstNames[StudentStride];
extern QString StudentGenders[StudentStride];
extern QString StudentNumbers[StudentStride];
extern QString StudentHomeForms[StudentStride];
extern QString StudentCodeNames[StudentStride];
extern QString StudentPhones1[StudentStride];
extern QString StudentPhones2[StudentStride];
extern QString StudentBirthDates[StudentStride];  // "yyyymmdd" or empty
extern QString StudentMisc[StudentStride];        // the one student field that may hold commas
extern QString StudentEmails[StudentStride];
extern QString ParentEmails[StudentStride];
extern QString StudentPrograms[StudentStride];
extern QString StudentSpecialUse[StudentStride];
// Membership at set * StudentStride + student, sets 0..100: set 0 is the active flag.
extern int16_t StudentMembership[MarkSetStride * StudentStride];
extern float StudentAgeValues[StudentStride];
extern int16_t StudentAgeYears[StudentStride];
extern float StudentAgeMonths[StudentStride];
extern int16_t ActiveStudentCount;

// Mark sets of the class, 1..MarkSetCount.
extern int16_t MarkSetCount;
// Field * MarkSetStride + set: field 0 file code, 1 short code, 2 description.
extern QString MarkSetTable[MarkSetFieldCount * MarkSetStride];
extern float MarkSetWeights[MarkSetStride];
extern int16_t MarkSetLoadFailed[MarkSetStride];  // 1 when the set's mark file failed to load
extern int16_t DefaultMarkSet;
extern int16_t CurrentMarkSet;                    // the loaded mark set; 0 none
extern QString DeletedMarkSets;                   // "»code«§description¶" per deleted set
extern int16_t OneAttendanceFile;
extern int16_t OneSeatingPlan;

// General information and import settings of the class.
extern QString SchoolName;
extern QString ClassTeacher;
extern QString ClassHeading;
extern QString SchoolPhone;
extern QString ImportCondition1;
extern QString ImportCondition2;
extern QString ImportCondition3;
extern QString ImportCondition4;
extern int16_t ImportConditionFlag;
extern int16_t ImportedFileKind;

// State of the open class.
extern int16_t ClassChanged;
extern int16_t MarkSetMenuRefresh;
extern int16_t OldAttendanceAsked;
extern QString SpellDictionaryPath;

// Names of the class and its files.
extern QString ClassCode;            // upper case; empty when no class is open
extern QString ClassFolderName;      // "QZ" + code + SchoolYearShort
extern QString ClassFileName;        // "CL" + code + ".Y" + SchoolYearShort
extern QString ClassFolderPath;      // DataRoot + "\" + ClassFolderName
extern QString TimetableFileName;    // code + ".TBL"
extern QString CourseCodesFileName;  // code + ".ICC"
extern QString SkillsFileName;       // code + ".MLS"
extern QString DataRoot;             // the data folder, without a trailing backslash
extern QString SchoolYear;           // the school year, e.g. "2006"
extern QString SchoolYearShort;      // its last two digits, e.g. "06"
extern QString SchoolYearFirstText;  // the calendar year of the months from the start month on
extern QString SchoolYearSecondText; // the calendar year of the months before the start month
extern int16_t ClassMenuCount;       // items of the main window's class menu in use

// Class list orders: list position to student record, positions 1..SetStudentCount.
extern int16_t SetStudentCount;
extern int16_t StudentOrder[StudentStride];
extern int16_t CodeNameOrder[StudentStride];
extern int16_t NumberOrder[StudentStride];
extern int16_t BirthDateListOrder[StudentStride];
extern int16_t ListByMode;           // 0 by name, 1 by code name, 2 by student number
extern QString StudentDisplayNameText;
extern int16_t ListStudent;

} // namespace QZ07_98
