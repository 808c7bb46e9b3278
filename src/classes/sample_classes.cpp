// The sample classes: two classes of a made-up school, written by the program's own writers into
// the samples folder for the school year in which they are installed. Entry dates fall in the
// autumn of that school year and birth dates make the students as old as their grades; marks come
// from a fixed formula, so the same year always gives the same classes.
#include "classes/sample_classes.h"

#include "core/attendance_file.h"
#include "core/calc/calculation.h"
#include "core/class_file.h"
#include "core/class_lock.h"
#include "core/class_tables.h"
#include "core/entry_sections.h"
#include "core/mark_file.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/seating_timetable.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/line_break.h"
#include "platform/disk_files.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/vberror.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace QZ07_98 {

namespace {

// Holds the folder set by SetSampleSourceFolder in a function-local static, so it starts empty.
// SampleSourceFolder treats empty as "use the folder beside the program".
QString &SampleSource()
{
    static QString folder;
    return folder;
}

// One row of a class list. FillStudents gives the row at index s-1 student number s, so the order
// of a table fixes each student's number, marks, attendance and code name.
struct Student {
    const char *last;
    const char *first;
    const char *gender;
    const char *birthday; // "mmdd"
};

// Grade 7: twelve at the start of the school year or soon after; grade 10: fifteen.
const Student Students7A[] = {
    {"Abernathy", "Chloe", "F", "0314"},    {"Baptiste", "Marcus", "M", "0722"},  {"Chen", "Olivia", "F", "1105"},
    {"Delorme", "Ethan", "M", "0130"},      {"Eriksen", "Sofia", "F", "0918"},    {"Fitzgerald", "Liam", "M", "0603"},
    {"Gagnon", "Ava", "F", "1221"},         {"Haddad", "Noah", "M", "0409"},      {"Ivanova", "Mia", "F", "0827"},
    {"Jackson", "Lucas", "M", "1012"},      {"Kowalski", "Emma", "F", "0216"},    {"Lefebvre", "Jacob", "M", "0505"},
    {"MacDonald", "Isabella", "F", "1130"}, {"Nguyen", "William", "M", "0711"},   {"O'Brien", "Charlotte", "F", "0123"},
    {"Patel", "Benjamin", "M", "0902"},     {"Quinn", "Amelia", "F", "0419"},     {"Roussel", "Samuel", "M", "1027"},
    {"Singh", "Harper", "F", "0608"},       {"Tremblay", "Owen", "M", "0310"},    {"Umarov", "Grace", "F", "0814"},
    {"Vasquez", "Daniel", "M", "1218"},     {"Wong", "Lily", "F", "0225"},        {"Young", "Nathan", "M", "0730"},
    {"Zielinski", "Ella", "F", "1109"},
};

// Plans() takes the length of this table with std::size, so adding or removing a row changes
// StudentCount for 10B with no other edit.
const Student Students10B[] = {
    {"Archer", "Hannah", "F", "0411"},    {"Bouchard", "Dylan", "M", "0823"}, {"Costa", "Victoria", "F", "1202"},
    {"Dubois", "Ryan", "M", "0117"},      {"Ellis", "Zoe", "F", "0929"},      {"Fournier", "Tyler", "M", "0614"},
    {"Grant", "Madison", "F", "1108"},    {"Huang", "Kevin", "M", "0321"},    {"Ibrahim", "Leah", "F", "0705"},
    {"Johansson", "Adam", "M", "1030"},   {"Khan", "Sarah", "F", "0228"},     {"Laurent", "Jordan", "M", "0516"},
    {"Morrison", "Emily", "F", "0903"},   {"Novak", "Connor", "M", "0112"},   {"Ortiz", "Natalie", "F", "0619"},
    {"Peters", "Austin", "M", "1125"},    {"Reyes", "Abigail", "F", "0407"},  {"Sato", "Brandon", "M", "0810"},
    {"Thompson", "Jessica", "F", "1216"}, {"Vogel", "Evan", "M", "0302"},     {"Walsh", "Megan", "F", "0725"},
    {"Yilmaz", "Caleb", "M", "1019"},
};

// AddCategory receives only the weight; the name reaches it through WorkText, which WriteMarkSet
// sets just before each call.
struct Category {
    const char *name;
    float weight;
};

// When sections is non-empty, outOf is ignored and the entry's out-of becomes the sum of the
// sections: Unit 1 test {15, 20, 10} is out of 45.
struct Entry {
    int month, day; // in the autumn of the school year
    const char *title;
    const char *category;
    const char *term;
    float weight;
    float outOf;         // one section: the entry's out-of
    QList<int> sections; // several sections: each section's out-of (empty: one section)
};

// fileCode, shortCode and description fill rows 0, 1 and 2 of MarkSetTable. shortCode also builds
// the course code, so "MAT" gives "MAT1D".
struct MarkSetPlan {
    const char *fileCode;
    const char *shortCode;
    const char *description;
    QList<Category> categories;
    const char *defaultCategory;
    QList<Entry> entries;
};

// seed shifts marks, code names and attendance. WriteClass passes plan.seed + k to set k, so 7A's
// sets use 1 to 3 and 10B's use 4 and 5.
struct ClassPlan {
    const char *code;
    const char *heading;
    const Student *students;
    int studentCount;
    int age; // the age the students reach in the first calendar year of the school year
    // Student numbers are firstNumber + s * 17: the first student of 7A gets 307117 and the second
    // gets 307134.
    int firstNumber;
    int seed;
    QList<MarkSetPlan> sets;
};

// The plans are built once, on the first call. Their order is the order in which
// WriteSampleClasses writes the classes and stops at the first failure.
const QList<ClassPlan> &Plans()
{
    static const QList<ClassPlan> plans = {
        {"7A", "Grade 7A - Room 210", Students7A, int(std::size(Students7A)), 12, 307100, 0,
         {{"MA", "MAT", "Mathematics 7",
           {{"Tests", 50}, {"Quizzes", 20}, {"Assignments", 30}},
           "Assignments",
           {{9, 14, "Number sense quiz", "Quizzes", "1", 1, 10, {}},
            {9, 21, "Integers assignment", "Assignments", "1", 1, 20, {}},
            {9, 28, "Unit 1 test", "Tests", "1", 2, 0, {15, 20, 10}},
            {10, 5, "Fractions quiz", "Quizzes", "1", 1, 12, {}},
            {10, 19, "Ratio project", "Assignments", "1", 1.5f, 25, {}},
            {11, 2, "Unit 2 test", "Tests", "1", 2, 0, {20, 20}},
            {11, 16, "Geometry quiz", "Quizzes", "1", 1, 10, {}}}},
          {"SC", "SCI", "Science 7",
           {{"Labs", 40}, {"Tests", 40}, {"Journal", 20}},
           "Labs",
           {{9, 18, "Safety lab", "Labs", "1", 1, 10, {}},
            {10, 2, "Ecosystems test", "Tests", "1", 2, 40, {}},
            {10, 16, "Plant growth lab", "Labs", "1", 1, 0, {10, 15, 5}},
            {10, 30, "Science journal", "Journal", "1", 1, 20, {}},
            {11, 13, "Heat lab", "Labs", "1", 1, 15, {}}}},
          {"FR", "FSL", "French 7",
           {{"Oral", 30}, {"Written", 70}},
           "Written",
           {{9, 20, "Dictee 1", "Written", "1", 1, 20, {}},
            {10, 11, "Presentation", "Oral", "1", 1, 0, {10, 10}},
            {11, 8, "Reading test", "Written", "1", 1, 30, {}}}}}},
        {"10B", "Grade 10B - History and Civics", Students10B, int(std::size(Students10B)), 15, 310200, 3,
         {{"HI", "CHC", "Canadian History 10",
           {{"Essays", 40}, {"Tests", 40}, {"Discussion", 20}},
           "Tests",
           {{9, 17, "Source analysis", "Essays", "1", 1, 25, {}},
            {10, 1, "Unit 1 test", "Tests", "1", 2, 0, {20, 15, 15}},
            {10, 22, "Seminar", "Discussion", "1", 1, 10, {}},
            {11, 5, "Research essay", "Essays", "1", 2, 0, {10, 30, 10}},
            {11, 19, "Unit 2 test", "Tests", "1", 2, 50, {}}}},
          {"CV", "CHV", "Civics 10",
           {{"Assignments", 60}, {"Tests", 40}},
           "Assignments",
           {{9, 24, "Rights and duties", "Assignments", "1", 1, 20, {}},
            {10, 15, "Local government", "Assignments", "1", 1, 30, {}},
            {11, 12, "Civics test", "Tests", "1", 2, 40, {}}}}}},
    };
    return plans;
}

// A mark for student s in entry e out of outOf: steady per student, varied per entry.
float MarkFor(int s, int e, float outOf)
{
    // (s * 37) % 40 lies in 0..39. For s = 1 it is 37, so ability is 92; for s = 2, 74 % 40 = 34
    // gives 89.
    const int ability = 55 + (s * 37) % 40;        // 55 to 94 percent
    // For s = 1 and e = 1, (13 + 7) % 15 = 5, so swing is -2 and the percent is 90.
    const int swing = ((s * 13 + e * 7) % 15) - 7; // -7..7
    // ability + swing ranges from 48 to 101. Only the upper bound acts here, capping 94 + 7 at
    // 100.
    const float percent = std::clamp(ability + swing, 30, 100) / 100.0f;
    // Doubling, rounding and halving gives the nearest half mark. At 90 percent of 25 the raw
    // value is 22.5, so 45 rounds to 45 and the mark stays 22.5; out of 10 it gives 9.
    return std::round(percent * outOf * 2) / 2; // half marks
}

// A day of the school year that starts in schoolYear, as "yyyy mm dd".
QString SchoolDate(int schoolYear, int month, int day)
{
    // August to December belong to the year the school year starts in; January to July belong to
    // the next year. SchoolDate(2024, 9, 14) gives "2024 09 14", with spaces, unlike the birth
    // dates.
    const int year = month >= 8 ? schoolYear : schoolYear + 1;
    return QDate(year, month, day).toString(QStringLiteral("yyyy MM dd"));
}

// The birth date that makes a student `age` years old on the birthday in the school year's
// first calendar year (students born from September on are a year younger at its start).
QString BirthDate(int schoolYear, int age, const char *birthday)
{
    const QString md = QString::fromLatin1(birthday);
    const int month = md.left(2).toInt();
    const int day = md.right(2).toInt();
    // A birthday in the first calendar year of the school year gives that age. For 2024, age 12
    // and "0314", the result is "20120314".
    const int year = schoolYear - age;
    QDate date(year, month, day);
    // Only a 29 February in a non-leap year is invalid here. It falls back to the 28th, so the
    // student keeps the same birth year.
    if (!date.isValid())
        date = QDate(year, month, day - 1); // the 29th of February of a year without one
    return date.toString(QStringLiteral("yyyyMMdd"));
}

// Five consonants, different for every student of the class and from every student number.
QString CodeNameFor(int s, int seed)
{
    static const QString consonants = QStringLiteral("BCDFGHJKLMNPQRSTVWXZ");
    // Each retry moves the letter indexes by 3 more. Only students 1 to s-1 are compared, so the
    // names must be built in ascending s after the earlier ones are stored, as FillStudents does.
    for (int attempt = 0;; ++attempt) {
        QString code;
        for (int k = 0; k < 5; ++k)
            code += consonants.at((s * 7 + k * 11 + seed * 5 + attempt * 3 + s * k * 13) % consonants.size());
        bool taken = false;
        for (int i = 1; i < s && !taken; ++i)
            taken = StudentCodeNames[i] == code;
        if (!taken)
            return code;
    }
}

// The student tables are filled from index 1. markSets is the class's set count; membership is
// switched on for rows 0 up to that count.
void FillStudents(const ClassPlan &plan, int schoolYear, int markSets)
{
    StudentCount = int16_t(plan.studentCount);
    for (int s = 1; s <= plan.studentCount; ++s) {
        const Student &st = plan.students[s - 1];
        StudentLastNames[s] = QString::fromUtf8(st.last);
        StudentFirstNames[s] = QString::fromUtf8(st.first);
        StudentGenders[s] = QString::fromLatin1(st.gender);
        StudentNumbers[s] = QString::number(plan.firstNumber + s * 17);
        StudentHomeForms[s] = QString::fromLatin1(plan.code);
        // 10 + s is padded to two digits. Student 1 gets 555-0111, and the 25th gets 555-0135.
        StudentPhones1[s] = QStringLiteral("555-01%1").arg(10 + s, 2, 10, QLatin1Char('0'));
        // Every third student gets a second phone: student 3 gets 555-0243. The others get an
        // empty string, so values from an earlier class do not remain.
        StudentPhones2[s] = s % 3 == 0 ? QStringLiteral("555-02%1").arg(40 + s, 2, 10, QLatin1Char('0')) : QString();
        StudentBirthDates[s] = BirthDate(schoolYear, plan.age, st.birthday);
        StudentMisc[s] = s % 4 == 0 ? QStringLiteral("Allergies: peanuts, shellfish") : QString();
        // The apostrophe is removed so the address part stays plain: O'Brien gives "obrien", both
        // in the student's address and the family's.
        const QString last = QString::fromUtf8(st.last).toLower().remove(u'\'');
        StudentEmails[s] = QString::fromUtf8(st.first).toLower() + u'.' + last + QStringLiteral("@students.example.org");
        ParentEmails[s] = QStringLiteral("family.") + last + QStringLiteral("@example.net");
        StudentPrograms[s] = s % 7 == 0 ? QStringLiteral("IEP") : QString();
        StudentSpecialUse[s].clear();
        StudentCodeNames[s] = CodeNameFor(s, plan.seed);
        // Each membership row is set*StudentStride + s, with row 0 included alongside the sets
        // 1..markSets.
        for (int set = 0; set <= markSets; ++set)
            StudentMembership[set * StudentStride + s] = 1;
    }
}

// The class's attendance of September to November and its seating plan.
bool WriteAttendanceAndSeating(int schoolYear, int seed)
{
    ClearAttendanceTables();
    for (int m : {9, 10, 11}) {
        const QDate first(schoolYear, m, 1);
        // Each month string has 31 cells: '.' is a school day, 'W' a weekend and 'H' the holiday.
        // Cells past a short month's end stay '.', but the loops below never reach them.
        QString days(31, u'.');
        for (int d = 1; d <= first.daysInMonth(); ++d)
            if (QDate(schoolYear, m, d).dayOfWeek() >= 6)
                days[d - 1] = u'W';
        if (m == 10) {
            // Thanksgiving: the second Monday of October.
            const int firstMonday = 1 + (8 - first.dayOfWeek()) % 7;
            days[firstMonday + 7 - 1] = u'H';
        }
        DayTypes[m] = days;
        for (int s = 1; s <= StudentCount; ++s) {
            QString codes(31, u'.');
            // Absences and lates on school days only.
            auto mark = [&](int day, QChar code) {
                // A day that falls on a 'W' or 'H' moves forward to the next school day. If none
                // is left in the month, no code is written.
                while (day <= first.daysInMonth() && days[day - 1] != u'.')
                    ++day;
                if (day <= first.daysInMonth())
                    codes[day - 1] = code;
            };
            // Absences fall on days 3 to 22 before the shift. If a late lands on the same school
            // day, it replaces the absence.
            if ((s + m + seed) % 6 == 0)
                mark((s * 3 + m) % 20 + 3, u'A');
            if ((s * m + seed) % 9 == 0)
                mark((s + m * 2) % 20 + 4, u'L');
            AttendanceDays[m * StudentStride + s] = codes;
        }
    }
    AttendanceLoaded = 1;
    AttendanceChanges = 1;
    // The flags are set so SaveAttendance writes. If AttendanceChanges is still set afterwards,
    // the write is treated as failed.
    SaveAttendance();
    if (AttendanceChanges != 0)
        return false;

    ClearSeatingTables();
    SeatRows = 5;
    SeatsPerRow = 6;
    // Seat keys are (row - 1) * 10 + pos, so rows step by 10 whatever SeatsPerRow is. Key 16 is
    // row 2, seat 6.
    SeatMarks[16] = 999; // a pillar in the room
    int seat = 0;
    for (int s = 1; s <= StudentCount; ++s) {
        int row = 0, pos = 0;
        do {
            ++seat;
            row = (seat - 1) / SeatsPerRow + 1;
            pos = (seat - 1) % SeatsPerRow + 1;
        } while (SeatMarks[(row - 1) * 10 + pos] == 999);
        StudentSeats[s] = int16_t((row - 1) * 10 + pos);
    }
    SeatingChanged = 1;
    SaveSeatingPlan();
    // As with attendance, a SeatingChanged flag left set after saving means failure.
    return SeatingChanged == 0;
}

bool WriteMarkSet(int set, const MarkSetPlan &plan, int schoolYear, int seed)
{
    // The set number is stored before SetMarkSetFileNames and before the set's tables are filled
    // and saved.
    CurrentMarkSet = int16_t(set);
    SetMarkSetFileNames();
    ClearCategories();
    for (const Category &c : plan.categories) {
        WorkText = QString::fromLatin1(c.name);
        AddCategory(c.weight);
    }
    DefaultCategory = QString::fromLatin1(plan.defaultCategory);
    CurrentSetShortCode = QString::fromLatin1(plan.shortCode);
    CurrentSetDescription = QString::fromLatin1(plan.description);
    MarkSetCourseCode = QString::fromLatin1(plan.shortCode) + QStringLiteral("1D");
    // Set 1 gets room "211" and set 2 gets "212". The period is the set number.
    SetRoom = QStringLiteral("2%1").arg(10 + set);
    SetDay = QStringLiteral("1");
    SetPeriod = QString::number(set);
    WeightingMethod = 1;
    CalcMethod = 0;
    EntryCount = int16_t(plan.entries.size());
    for (int e = 1; e <= EntryCount; ++e) {
        const Entry &en = plan.entries[e - 1];
        EntryDates[e] = SchoolDate(schoolYear, en.month, en.day);
        EntryTitles[e] = QString::fromLatin1(en.title);
        EntryCategories[e] = QString::fromLatin1(en.category);
        EntryTerms[e] = QString::fromLatin1(en.term);
        EntryWeights[e] = en.weight;
        // Entry e's marks occupy e*StudentStride + s, with s running from 1.
        const int row = e * StudentStride;
        if (en.sections.isEmpty()) {
            EntrySectionCounts[e] = 1;
            EntryOutOf[e] = en.outOf;
            for (int s = 1; s <= StudentCount; ++s)
                RawMarks[row + s] = MarkFor(s + seed, e, en.outOf);
        } else {
            // An entry of several sections: the section-data file holds each section's marks,
            // the mark file their sum.
            SectionCount = int16_t(en.sections.size());
            EntrySectionCounts[e] = SectionCount;
            float total = 0;
            for (int k = 1; k <= SectionCount; ++k) {
                SectionTitles[k] = QStringLiteral("Part %1").arg(QChar(u'A' + k - 1));
                SectionOutOf[k] = int16_t(en.sections[k - 1]);
                SectionBonusFlags[k] = 0;
                total += float(en.sections[k - 1]);
            }
            EntryOutOf[e] = total;
            for (int s = 1; s <= StudentCount; ++s) {
                float sum = 0;
                for (int k = 1; k <= SectionCount; ++k) {
                    // Adding k varies the parts of one student. The entry's raw mark is the sum,
                    // out of the sum of the section out-ofs.
                    const float m = MarkFor(s + seed + k, e, float(SectionOutOf[k]));
                    SectionMarks[k * StudentStride + s] = m;
                    sum += m;
                }
                RawMarks[row + s] = sum;
            }
        }
        // A Zero! for a missed assignment and a blank mark for an excused absence.
        if (e % 3 == 1)
            RawMarks[row + 1 + (e * 5 + seed) % StudentCount] = -1;
        // Even entries get a 0. For entry 2 with seed 1 and 25 students, (22 + 1) % 25 + 1 is
        // student 24.
        if (e % 2 == 0)
            RawMarks[row + 1 + (e * 11 + seed) % StudentCount] = 0;
        for (int s = 1; s <= StudentCount; ++s) {
            const float raw = RawMarks[row + s];
            // Only positive marks give a percent: 22.5 out of 25 gives 90. Both -1 and 0 are
            // stored as 0.
            MarkPercents[row + s] = raw > 0 ? raw / EntryOutOf[e] * 100 : 0;
            // A -1 or 0 total is copied into every section, so the section file shows the same
            // code as the mark file.
            if (en.sections.size() > 1 && raw <= 0)
                for (int k = 1; k <= SectionCount; ++k)
                    SectionMarks[k * StudentStride + s] = raw;
        }
        if (en.sections.size() > 1) {
            // ReplyCode is cleared first, so that any nonzero value afterwards comes from this
            // save.
            ReplyCode = 0;
            SaveEntrySections(int16_t(e));
            if (ReplyCode != 0)
                return false;
        }
        // Statistics are computed only after the special marks and the percents are final.
        CalcEntryStats(int16_t(e));
    }
    // Remarks: one on the entry itself and a few on students' marks.
    EntryRemarks[1 * StudentStride + 0] = QStringLiteral("First assessment of the term");
    EntryRemarks[1 * StudentStride + 3] = QStringLiteral("Handed in two days late");
    EntryRemarks[2 * StudentStride + 7] = QStringLiteral("Rewrite offered");
    MarkSetChanged = 1;
    TemporaryWeightsPending = 0;
    SaveMarkFile();
    if (ReplyCode != 0)
        return false;
    // The class keeps one attendance file and one seating plan for all its sets.
    return set > 1 || WriteAttendanceAndSeating(schoolYear, seed);
}

bool WriteClass(const ClassPlan &plan, int schoolYear)
{
    // The tables are emptied first so no data from the previous class leaks into this one. The
    // class code then goes through WorkText to SetClassFileNames, which sets ClassFolderPath.
    ClearClass();
    WorkText = QString::fromLatin1(plan.code);
    SetClassFileNames();
    if (QFileInfo::exists(vb::NormalPath(ClassFolderPath)))
        return true; // installed before: the teacher's changes are kept
    if (!QDir().mkpath(vb::NormalPath(ClassFolderPath)))
        return false;
    SchoolName = QStringLiteral("Lakeview Public School");
    ClassTeacher = QStringLiteral("Ms. R. Alvarez");
    ClassHeading = QString::fromLatin1(plan.heading);
    SchoolPhone = QStringLiteral("555-0100");
    MarkSetCount = int16_t(plan.sets.size());
    // Column k of MarkSetTable describes set k, with rows 0 to 2 holding the file code, the short
    // code and the description. Every set has weight 1.
    for (int k = 1; k <= MarkSetCount; ++k) {
        MarkSetTable[0 * MarkSetStride + k] = QString::fromLatin1(plan.sets[k - 1].fileCode);
        MarkSetTable[1 * MarkSetStride + k] = QString::fromLatin1(plan.sets[k - 1].shortCode);
        MarkSetTable[2 * MarkSetStride + k] = QString::fromLatin1(plan.sets[k - 1].description);
        MarkSetWeights[k] = 1;
    }
    DefaultMarkSet = 1;
    OneAttendanceFile = 1;
    OneSeatingPlan = 1;
    FillStudents(plan, schoolYear, MarkSetCount);
    ClassChanged = 1;
    // As with the other writers, a ClassChanged flag left set after saving counts as failure, and
    // no mark sets are written.
    SaveClassFile();
    if (ClassChanged != 0)
        return false;
    for (int k = 1; k <= MarkSetCount; ++k)
        if (!WriteMarkSet(k, plan.sets[k - 1], schoolYear, plan.seed + k))
            return false;
    return true;
}

} // namespace

int SchoolYearOfToday()
{
    const QDate today = vb::Today();
    // With StartMonthSetting 9, March 2025 gives 2024 and October 2024 gives 2024.
    int year = today.month() >= StartMonthSetting ? today.year() : today.year() - 1;
    // In August of EditionYear the year is EditionYear, not EditionYear - 1, even though August
    // comes before the start month.
    if (today.year() == EditionYear && today.month() == 8)
        year = EditionYear;
    return year;
}

void SetSampleSourceFolder(const QString &folder) { SampleSource() = folder; }

QString SampleSourceFolder()
{
    if (!SampleSource().isEmpty())
        return SampleSource();
    // With no folder set, the samples come from the "samples" folder in the program's own
    // directory.
    return vb::JoinPath(QCoreApplication::applicationDirPath(), QStringLiteral("samples"));
}

QString SamplesFolder()
{
    // A school year of 2024 gives the folder "Sample24" under the program folder.
    return vb::JoinPath(vb::ProgramFolder(), QStringLiteral("Sample") + QString::number(SchoolYearOfToday()).right(2));
}

bool WriteSampleClasses(const QString &folder, int schoolYear)
{
    // The writers take the data folder and the school year from the shared values: those in use
    // come back afterwards, and the class tables are left empty.
    const QString keptRoot = DataRoot, keptYear = SchoolYear, keptShort = SchoolYearShort,
                  keptFirst = SchoolYearFirstText, keptSecond = SchoolYearSecondText;
    const int16_t keptStartMonth = SchoolYearStartMonth;
    DataRoot = vb::NormalPath(folder);
    SchoolYear = QString::number(schoolYear);
    SchoolYearShort = SchoolYear.right(2);
    SchoolYearFirstText = SchoolYear;
    SchoolYearSecondText = QString::number(schoolYear + 1);
    // The sample dates assume a September start, whatever the installation's StartMonthSetting.
    SchoolYearStartMonth = 9;
    bool written = true;
    for (const ClassPlan &plan : Plans()) {
        // The first class that fails stops the loop, and the restoring below still runs.
        if (!WriteClass(plan, schoolYear)) {
            written = false;
            break;
        }
    }
    // ClassCode and the attendance, seating and change flags are reset, so nothing of a sample
    // class looks open or unsaved to the caller.
    ClearClass();
    ClassCode.clear();
    // Writing each class took its lock; none of them stays open.
    ReleaseClassLock();
    ClearAttendanceTables();
    ClearSeatingTables();
    AttendanceLoaded = 0;
    MarkSetChanged = 0;
    DataRoot = keptRoot;
    SchoolYear = keptYear;
    SchoolYearShort = keptShort;
    SchoolYearFirstText = keptFirst;
    SchoolYearSecondText = keptSecond;
    SchoolYearStartMonth = keptStartMonth;
    return written;
}

bool InstallSampleClasses()
{
    const QString target = SamplesFolder();
    // The folder must exist before the configuration is copied into it.
    if (!QDir().mkpath(target))
        return false;
    const QString config = vb::JoinPath(target, UserConfigFileName);
    // Only where nothing has the name: a settings file there, or something that cannot be read
    // (it may hold a password), is the teacher's and stays as it is.
    if (vb::LookAtName(vb::ResolveExistingPath(config)).kind == vb::NameLook::Nothing) {
        try {
            // FileCopy reports failure by throwing VbError, which is turned into a false result
            // before any class is written.
            vb::FileCopy(vb::JoinPath(SampleSourceFolder(), UserConfigFileName), config);
        } catch (const vb::VbError &) {
            return false;
        }
        // The copied configuration is restricted to the owner only after the copy succeeded.
        vb::RestrictToOwner(config);
    }
    // The school year is the one whose last two digits named the folder in SamplesFolder.
    return WriteSampleClasses(target, SchoolYearOfToday());
}

bool AskAndInstallSampleClasses(const std::function<bool()> &beforeInstalling)
{
    const QString folder = vb::ShownPath(SamplesFolder());
    MsgAnswer = int16_t(vb::MsgBox(QStringLiteral("The sample classes will be installed in the folder ") + folder +
                                       QStringLiteral(".") + LF + LF +
                                       QStringLiteral("When they are installed, follow the steps labeled 1, 2, 3."),
                                   vb::vbOKCancel | vb::vbInformation,
                                   ProductName + QStringLiteral(" Sample Files Installation")));
    // Cancel stops at once. beforeInstalling runs only after OK, and its refusal stops before
    // anything is written.
    if (MsgAnswer != vb::vbOK || (beforeInstalling && !beforeInstalling()))
        return false;
    if (!InstallSampleClasses()) {
        vb::MsgBox(QStringLiteral("The sample classes could not be installed in '") + folder + QStringLiteral("'.") +
                       LF + LF + QStringLiteral("However, you may install them at a later time from the File menu."),
                   vb::vbCritical, QStringLiteral("SAMPLE FILES INSTALL ERROR"));
        // On failure the flag is cleared and saved at once. On success it is only set to 1, and
        // this function does not save it.
        SampleInstallPending = 0;
        SaveProgramConfig();
        return false;
    }
    SampleInstallPending = 1;
    return true;
}

} // namespace QZ07_98
