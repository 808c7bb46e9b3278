// make_samples <output folder>
//
// Writes the sample classes that ship with the program: a data folder with its own teacher's
// configuration and two classes of the school year 2007/2008, each with its class list, several
// mark sets with categories, entries of one and of several sections, marks (Zero! and blank marks
// among them), entry remarks, attendance and a seating plan. Every file is written by the
// program's own writers, so the samples always match what the program reads. The same input
// gives the same files: the clock is fixed and the marks come from a fixed formula.
#include "core/attendance_file.h"
#include "core/calc/calculation.h"
#include "core/class_file.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/entry_sections.h"
#include "core/mark_file.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/seating_timetable.h"
#include "core/settings_defaults.h"
#include "core/page_footer.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

using namespace QZ07_98;

namespace {

struct Student {
    const char *last;
    const char *first;
    const char *gender;
    const char *birth; // yyyymmdd
};

const Student Students7A[] = {
    {"Abernathy", "Chloe", "F", "19950314"},  {"Baptiste", "Marcus", "M", "19950722"},
    {"Chen", "Olivia", "F", "19951105"},      {"Delorme", "Ethan", "M", "19950130"},
    {"Eriksen", "Sofia", "F", "19950918"},    {"Fitzgerald", "Liam", "M", "19950603"},
    {"Gagnon", "Ava", "F", "19951221"},       {"Haddad", "Noah", "M", "19950409"},
    {"Ivanova", "Mia", "F", "19950827"},      {"Jackson", "Lucas", "M", "19951012"},
    {"Kowalski", "Emma", "F", "19950216"},    {"Lefebvre", "Jacob", "M", "19950505"},
    {"MacDonald", "Isabella", "F", "19951130"}, {"Nguyen", "William", "M", "19950711"},
    {"O'Brien", "Charlotte", "F", "19950123"}, {"Patel", "Benjamin", "M", "19950902"},
    {"Quinn", "Amelia", "F", "19950419"},     {"Roussel", "Samuel", "M", "19951027"},
    {"Singh", "Harper", "F", "19950608"},     {"Tremblay", "Owen", "M", "19950310"},
    {"Umarov", "Grace", "F", "19950814"},     {"Vasquez", "Daniel", "M", "19951218"},
    {"Wong", "Lily", "F", "19950225"},        {"Young", "Nathan", "M", "19950730"},
    {"Zielinski", "Ella", "F", "19951109"},
};

const Student Students10B[] = {
    {"Archer", "Hannah", "F", "19920411"},    {"Bouchard", "Dylan", "M", "19920823"},
    {"Costa", "Victoria", "F", "19921202"},   {"Dubois", "Ryan", "M", "19920117"},
    {"Ellis", "Zoe", "F", "19920929"},        {"Fournier", "Tyler", "M", "19920614"},
    {"Grant", "Madison", "F", "19921108"},    {"Huang", "Kevin", "M", "19920321"},
    {"Ibrahim", "Leah", "F", "19920705"},     {"Johansson", "Adam", "M", "19921030"},
    {"Khan", "Sarah", "F", "19920228"},       {"Laurent", "Jordan", "M", "19920516"},
    {"Morrison", "Emily", "F", "19920903"},   {"Novak", "Connor", "M", "19920112"},
    {"Ortiz", "Natalie", "F", "19920619"},    {"Peters", "Austin", "M", "19921125"},
    {"Reyes", "Abigail", "F", "19920407"},    {"Sato", "Brandon", "M", "19920810"},
    {"Thompson", "Jessica", "F", "19921216"}, {"Vogel", "Evan", "M", "19920302"},
    {"Walsh", "Megan", "F", "19920725"},      {"Yilmaz", "Caleb", "M", "19921019"},
};

struct Category {
    const char *name;
    float weight;
};

struct Entry {
    const char *date; // "yyyy mm dd"
    const char *title;
    const char *category;
    const char *term;
    float weight;
    float outOf;            // one section: the entry's out-of
    QList<int> sections;    // several sections: each section's out-of (empty: one section)
};

struct MarkSetPlan {
    const char *fileCode;
    const char *shortCode;
    const char *description;
    QList<Category> categories;
    const char *defaultCategory;
    QList<Entry> entries;
};

// A mark for student s in entry e out of outOf: steady per student, varied per entry.
float MarkFor(int s, int e, float outOf)
{
    const int ability = 55 + (s * 37) % 40;         // 55..94 percent
    const int swing = ((s * 13 + e * 7) % 15) - 7;  // -7..7
    const float percent = std::clamp(ability + swing, 30, 100) / 100.0f;
    return std::round(percent * outOf * 2) / 2;     // half marks
}

void Check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "make_samples: %s failed\n", what);
        std::exit(1);
    }
}

void FillStudents(const Student *list, int count, const QString &homeForm, int firstNumber, int markSets)
{
    StudentCount = int16_t(count);
    for (int s = 1; s <= count; ++s) {
        const Student &st = list[s - 1];
        StudentLastNames[s] = QString::fromUtf8(st.last);
        StudentFirstNames[s] = QString::fromUtf8(st.first);
        StudentGenders[s] = QString::fromLatin1(st.gender);
        StudentNumbers[s] = QString::number(firstNumber + s * 17);
        StudentHomeForms[s] = homeForm;
        StudentPhones1[s] = QStringLiteral("555-01%1").arg(10 + s, 2, 10, QLatin1Char('0'));
        StudentPhones2[s] = s % 3 == 0 ? QStringLiteral("555-02%1").arg(40 + s, 2, 10, QLatin1Char('0')) : QString();
        StudentBirthDates[s] = QString::fromLatin1(st.birth);
        StudentMisc[s] = s % 4 == 0 ? QStringLiteral("Allergies: peanuts, shellfish") : QString();
        const QString mail = QString::fromUtf8(st.first).toLower() + u'.' +
                             QString::fromUtf8(st.last).toLower().remove(u'\'');
        StudentEmails[s] = mail + QStringLiteral("@students.example.org");
        ParentEmails[s] = QStringLiteral("family.") + QString::fromUtf8(st.last).toLower().remove(u'\'') +
                          QStringLiteral("@example.net");
        StudentPrograms[s] = s % 7 == 0 ? QStringLiteral("IEP") : QString();
        StudentSpecialUse[s].clear();
        for (int set = 0; set <= markSets; ++set)
            StudentMembership[set * StudentStride + s] = 1;
    }
    // The code names are made by the program's own rule, one student at a time; the rule seeds
    // its random numbers from the clock, so the fixed clock moves on a second per student.
    const QDateTime now = vb::Now();
    for (int s = 1; s <= count; ++s) {
        vb::SetFixedNow(now.addSecs(s));
        StudentCodeNames[s].clear();
        MakeCodeNames();
        StudentCodeNames[s] = InputLine;
    }
    vb::SetFixedNow(now);
}

void WriteMarkSet(int set, const MarkSetPlan &plan, int seed)
{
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
    SetRoom = QStringLiteral("2%1").arg(10 + set);
    SetDay = QStringLiteral("1");
    SetPeriod = QString::number(set);
    WeightingMethod = 1;
    CalcMethod = 0;
    EntryCount = int16_t(plan.entries.size());
    for (int e = 1; e <= EntryCount; ++e) {
        const Entry &en = plan.entries[e - 1];
        EntryDates[e] = QString::fromLatin1(en.date);
        EntryTitles[e] = QString::fromLatin1(en.title);
        EntryCategories[e] = QString::fromLatin1(en.category);
        EntryTerms[e] = QString::fromLatin1(en.term);
        EntryWeights[e] = en.weight;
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
        if (e % 2 == 0)
            RawMarks[row + 1 + (e * 11 + seed) % StudentCount] = 0;
        for (int s = 1; s <= StudentCount; ++s) {
            const float raw = RawMarks[row + s];
            MarkPercents[row + s] = raw > 0 ? raw / EntryOutOf[e] * 100 : 0;
            if (en.sections.size() > 1 && raw <= 0)
                for (int k = 1; k <= SectionCount; ++k)
                    SectionMarks[k * StudentStride + s] = raw;
        }
        if (en.sections.size() > 1) {
            ReplyCode = 0;
            SaveEntrySections(int16_t(e));
            Check(ReplyCode == 0, "a section-data file");
        }
        CalcEntryStats(int16_t(e));
    }
    // Remarks: one on the entry itself and a few on students' marks.
    EntryRemarks[1 * StudentStride + 0] = QStringLiteral("First assessment of the term");
    EntryRemarks[1 * StudentStride + 3] = QStringLiteral("Handed in two days late");
    EntryRemarks[2 * StudentStride + 7] = QStringLiteral("Rewrite offered");
    MarkSetChanged = 1;
    SaveMarkFile();
    Check(ReplyCode == 0, "a mark file");
    if (set > 1)
        return; // the class keeps one attendance file and one seating plan for all its sets

    // Attendance of September to November and the seating plan.
    ClearAttendanceTables();
    for (int m : {9, 10, 11}) {
        QString days(31, u'.');
        const QDate first(2007, m, 1);
        for (int d = 1; d <= first.daysInMonth(); ++d)
            if (QDate(2007, m, d).dayOfWeek() >= 6)
                days[d - 1] = u'W';
        if (m == 10)
            days[7] = u'H'; // Thanksgiving
        DayTypes[m] = days;
        for (int s = 1; s <= StudentCount; ++s) {
            QString codes(31, u'.');
            if ((s + m + seed) % 6 == 0)
                codes[(s * 3 + m) % 20 + 2] = u'A';
            if ((s * m + seed) % 9 == 0)
                codes[(s + m * 2) % 20 + 3] = u'L';
            AttendanceDays[m * StudentStride + s] = codes;
        }
    }
    AttendanceLoaded = 1;
    AttendanceChanges = 1;
    SaveAttendance();
    Check(AttendanceChanges == 0, "an attendance file");

    ClearSeatingTables();
    SeatRows = 5;
    SeatsPerRow = 6;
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
    Check(SeatingChanged == 0, "a seating plan");
}

void WriteClass(const QString &code, const Student *list, int count, const QString &homeForm, int firstNumber,
                const QList<MarkSetPlan> &sets, const QString &heading, int seed)
{
    ClearClass();
    WorkText = code;
    SetClassFileNames();
    Check(QDir().mkpath(vb::NormalPath(ClassFolderPath)), "the class folder");
    SchoolName = QStringLiteral("Lakeview Public School");
    ClassTeacher = QStringLiteral("Ms. R. Alvarez");
    ClassHeading = heading;
    SchoolPhone = QStringLiteral("555-0100");
    MarkSetCount = int16_t(sets.size());
    for (int k = 1; k <= MarkSetCount; ++k) {
        MarkSetTable[0 * MarkSetStride + k] = QString::fromLatin1(sets[k - 1].fileCode);
        MarkSetTable[1 * MarkSetStride + k] = QString::fromLatin1(sets[k - 1].shortCode);
        MarkSetTable[2 * MarkSetStride + k] = QString::fromLatin1(sets[k - 1].description);
        MarkSetWeights[k] = 1;
    }
    DefaultMarkSet = 1;
    OneAttendanceFile = 1;
    OneSeatingPlan = 1;
    FillStudents(list, count, homeForm, firstNumber, MarkSetCount);
    ClassChanged = 1;
    SaveClassFile();
    for (int k = 1; k <= MarkSetCount; ++k)
        WriteMarkSet(k, sets[k - 1], seed + k);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_samples <output folder>\n");
        return 2;
    }
    const QString out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    Check(QDir().mkpath(out), "the output folder");

    // Any box a writer would show is a failure here.
    vb::BoxScript::Begin([](const vb::ShownBox &box) {
        std::fprintf(stderr, "make_samples: %s: %s\n", qPrintable(box.title), qPrintable(box.text));
        std::exit(1);
    });
    vb::SetFixedNow(QDateTime(QDate(2007, 11, 20), QTime(15, 30)));
    QLocale::setDefault(QLocale::c());
    SetPrinterFontCheck([](const QString &) { return true; });
    VersionText = QStringLiteral("Version 1.0");
    FileTitleLine = QStringLiteral("[") + ProgramTitle + QStringLiteral(" - ") + VersionText +
                    QStringLiteral(" - Copyright 2007 ") + MakerName + QStringLiteral("]");
    UpdatedStamp = QStringLiteral("    (updated: 2007 11 20)]");
    DataRoot = out;
    SchoolYear = QStringLiteral("2007");
    SchoolYearShort = QStringLiteral("07");
    StartMonthSetting = 9;
    SetDefaultSettings();
    ApplySettings();

    // The samples folder's own teacher's configuration, without a password.
    DefaultSchoolName = QStringLiteral("Lakeview Public School");
    DefaultTeacherName = QStringLiteral("Ms. R. Alvarez");
    SaveUserConfig();
    Check(UserConfigChanged == 0, "the teacher's configuration");

    const QList<MarkSetPlan> sets7A = {
        {"MA", "MAT", "Mathematics 7",
         {{"Tests", 50}, {"Quizzes", 20}, {"Assignments", 30}},
         "Assignments",
         {{"2007 09 14", "Number sense quiz", "Quizzes", "1", 1, 10, {}},
          {"2007 09 21", "Integers assignment", "Assignments", "1", 1, 20, {}},
          {"2007 09 28", "Unit 1 test", "Tests", "1", 2, 0, {15, 20, 10}},
          {"2007 10 05", "Fractions quiz", "Quizzes", "1", 1, 12, {}},
          {"2007 10 19", "Ratio project", "Assignments", "1", 1.5f, 25, {}},
          {"2007 11 02", "Unit 2 test", "Tests", "1", 2, 0, {20, 20}},
          {"2007 11 16", "Geometry quiz", "Quizzes", "1", 1, 10, {}}}},
        {"SC", "SCI", "Science 7",
         {{"Labs", 40}, {"Tests", 40}, {"Journal", 20}},
         "Labs",
         {{"2007 09 18", "Safety lab", "Labs", "1", 1, 10, {}},
          {"2007 10 02", "Ecosystems test", "Tests", "1", 2, 40, {}},
          {"2007 10 16", "Plant growth lab", "Labs", "1", 1, 0, {10, 15, 5}},
          {"2007 10 30", "Science journal", "Journal", "1", 1, 20, {}},
          {"2007 11 13", "Heat lab", "Labs", "1", 1, 15, {}}}},
        {"FR", "FSL", "French 7",
         {{"Oral", 30}, {"Written", 70}},
         "Written",
         {{"2007 09 20", "Dictee 1", "Written", "1", 1, 20, {}},
          {"2007 10 11", "Presentation", "Oral", "1", 1, 0, {10, 10}},
          {"2007 11 08", "Reading test", "Written", "1", 1, 30, {}}}},
    };
    WriteClass(QStringLiteral("7A"), Students7A, int(std::size(Students7A)), QStringLiteral("7A"), 307100, sets7A,
               QStringLiteral("Grade 7A - Room 210"), 0);

    const QList<MarkSetPlan> sets10B = {
        {"HI", "CHC", "Canadian History 10",
         {{"Essays", 40}, {"Tests", 40}, {"Discussion", 20}},
         "Tests",
         {{"2007 09 17", "Source analysis", "Essays", "1", 1, 25, {}},
          {"2007 10 01", "Unit 1 test", "Tests", "1", 2, 0, {20, 15, 15}},
          {"2007 10 22", "Seminar", "Discussion", "1", 1, 10, {}},
          {"2007 11 05", "Research essay", "Essays", "1", 2, 0, {10, 30, 10}},
          {"2007 11 19", "Unit 2 test", "Tests", "1", 2, 50, {}}}},
        {"CV", "CHV", "Civics 10",
         {{"Assignments", 60}, {"Tests", 40}},
         "Assignments",
         {{"2007 09 24", "Rights and duties", "Assignments", "1", 1, 20, {}},
          {"2007 10 15", "Local government", "Assignments", "1", 1, 30, {}},
          {"2007 11 12", "Civics test", "Tests", "1", 2, 40, {}}}},
    };
    WriteClass(QStringLiteral("10B"), Students10B, int(std::size(Students10B)), QStringLiteral("10B"), 310200,
               sets10B, QStringLiteral("Grade 10B - History and Civics"), 3);

    vb::BoxScript::End();
    std::printf("make_samples: wrote the sample classes into %s\n", qPrintable(out));
    return 0;
}
