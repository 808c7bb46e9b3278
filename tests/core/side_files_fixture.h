/*
 * Fills the QZ07_98 globals that the side-file tests read and write. UseSeptemberToAugustYear sets
 * the school-year months and a common-year month-length table. SideFilesTest::SetUp first runs the
 * base fixture's SetUp, then sets the class names, mark sets, attendance codes and day types, and
 * creates the class folder under the data folder. The attendance code lists are built only after
 * the codes and day types they read are set. The attendance tables and counts are cleared last, so
 * each test starts with nothing loaded. classFile builds paths into the folder that SetUp creates.
 */
#pragma once
// A small open class for the side-file tests: class 9A of the school year 2006 (September to
// August) with five students and two mark sets, the attendance codes of the built-in settings
// and Monday to Friday as teaching days.
#include "fixture.h"

#include "core/attendance_file.h"
#include "core/attendance_stats.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/user_config.h"

#include <QDir>

// The school year from September to August, with the month lengths of a common year.
inline void UseSeptemberToAugustYear()
{
    using namespace QZ07_98;
    SchoolYearStartMonth = 9;
    SchoolYearEndMonth = 8;
    StartMonthSetting = 9;
    // Index 0 is a filler, so the table reads by month number 1..12; February has 28 days, so no
    // leap day is counted.
    const int days[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m)
        DaysInMonth[m] = int16_t(days[m]);
}

class SideFilesTest : public TessolinTest {
protected:
    void SetUp() override
    {
        // The base SetUp runs first, so every value set below is laid over whatever it leaves.
        TessolinTest::SetUp();
        using namespace QZ07_98;
        DataRoot = dataFolder();
        ClassCode = QStringLiteral("9A");
        SchoolYear = QStringLiteral("2006");
        SchoolYearShort = QStringLiteral("06");
        SchoolYearFirstText = QStringLiteral("2006");
        SchoolYearSecondText = QStringLiteral("2007");
        ClassFolderName = QStringLiteral("QZ9A06");
        ClassFileName = QStringLiteral("CL9A.Y06");
        ClassFolderPath = DataRoot + QStringLiteral("\\") + ClassFolderName;
        TimetableFileName = QStringLiteral("9A.TBL");
        SkillsFileName = QStringLiteral("9A.MLS");
        // ASSERT ends SetUp here if the folder cannot be made, so no test goes on to write into a
        // folder that is not there.
        ASSERT_TRUE(QDir(dataFolder()).mkpath(ClassFolderName));
        StudentCount = 5;
        MarkSetCount = 2;
        // MarkSetTable holds rows of MarkSetStride entries indexed by set number: offset 0 holds
        // "A1"/"B2", offset MarkSetStride the short code, and offset 2 × MarkSetStride the
        // description.
        MarkSetTable[1] = QStringLiteral("A1");
        MarkSetTable[MarkSetStride + 1] = QStringLiteral("MA");
        MarkSetTable[2 * MarkSetStride + 1] = QStringLiteral("Mathematics");
        MarkSetTable[2] = QStringLiteral("B2");
        MarkSetTable[MarkSetStride + 2] = QStringLiteral("SC");
        MarkSetTable[2 * MarkSetStride + 2] = QStringLiteral("Science");
        // Set 1 is made current, and the short code and description copied here agree with its row
        // above.
        CurrentMarkSet = 1;
        CurrentSetShortCode = QStringLiteral("MA");
        CurrentSetDescription = QStringLiteral("Mathematics");
        FileTitleLine = QStringLiteral("[Tessolin 2007 - test]");
        VersionText = QStringLiteral("Version 1.0");
        UpdatedStamp = QStringLiteral("    (updated: 2006 10 16)]");
        OneAttendanceFile = 1;
        OneSeatingPlan = 1;
        OldAttendanceAsked = 0;
        ClassChanged = 0;

        UseSeptemberToAugustYear();
        AbsentCodeCount = 1;
        AbsentCodes[0] = AbsentCodes[1] = QStringLiteral("A");
        AbsentDescriptions[0] = AbsentDescriptions[1] = QStringLiteral("Absent");
        AbsentValues[1] = 1.0f;
        LateCodeCount = 2;
        LateCodes[0] = LateCodes[1] = QStringLiteral("L");
        LateCodes[2] = QStringLiteral("T");
        LateValues[1] = LateValues[2] = 1.0f;
        FirstClickCode = 1;
        DefaultDayType = 1;
        DayTypeCount = 4;
        // Index 0 is empty so that types read 1..4; only type 1 ("R") carries the value 1, and the
        // other three carry 0.
        const char *types[5] = {"", "R", "H", "N", "W"};
        for (int i = 1; i <= 4; ++i) {
            DayTypeCodes[i] = QString::fromLatin1(types[i]);
            DayTypeValues[i] = i == 1 ? 1.0f : 0.0f;
        }
        // Days 1 and 7 get 0 and days 2..6 get 1: five teaching days.
        for (int d = 1; d <= 7; ++d)
            TeachingWeekdays[d] = (d == 1 || d == 7) ? 0 : 1;
        // Builds the lists from the codes and day types set above, so it must come after them; the
        // clears that follow empty the tables and counts for the new class.
        BuildAttendanceCodeLists();
        ClearAttendanceTables();
        ClearAttendanceCounts();
        AttendanceLoaded = AttendanceChanges = 0;
    }

    static QString classFile(const QString &name)
    {
        // Joins with forward slashes under DataRoot into the QZ9A06 folder that SetUp makes.
        return QZ07_98::DataRoot + QStringLiteral("/QZ9A06/") + name;
    }
};
