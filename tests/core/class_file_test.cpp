/*
 * Tests of loading and saving a class's files: the class file CL9A.Y06 in folder QZ9A06 and its
 * course codes file 9A.ICC, checked through the shared class tables, the lines written and the
 * message boxes shown. Each test starts from the fixture's class settings, an existing class
 * folder, the class opened as "9a" and an empty mark file for each default set, so that loading a
 * class does not stop at a missing mark file. Message boxes are scripted. `answerBoxes` must run
 * before the call that shows the box, and `shownBoxTexts`/`shownBoxTitles` then tell what was
 * shown. Round trips compare `snapshot` strings taken before and after a load, and then compare
 * the rewritten bytes.
 */
#include "class_file_support.h"
#include "core/class_file.h"
#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/course_codes.h"
#include "core/dates.h"
#include "core/program_config.h"
#include "core/seating_timetable.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "fixture.h"
#include "platform/cp1252.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <QDir>
#include <QFile>
#include <functional>

using namespace QZ07_98;

namespace {

// Fixture shared by every test below. Its file helpers all point at class 9A, whatever class was
// opened last.
class ClassFileTest : public TessolinTest {
protected:
    // The order matters: the folder must exist before the mark files are written, and `open` sets
    // the names `classFile` and the mark paths rely on.
    void SetUp() override
    {
        TessolinTest::SetUp();
        UseClassFileTestSettings(dataFolder());
        QDir(dataFolder()).mkpath(QStringLiteral("QZ9A06"));
        // Opening "9a" gives code 9A, folder QZ9A06 and file CL9A.Y06, as
        // `NamesOfTheClassAndItsFiles` shows.
        open(QStringLiteral("9a"));
        // Loading the class ends by loading its default mark set: an empty one for each of the
        // default sets these tests use.
        for (const char *fileCode : {"A1", "B2", "S2", "F37"})
            writeBytes(dataPath(QStringLiteral("QZ9A06/%1").arg(fileCode) + "9A.Y06"),
                       "[Gradebook file]\r\n[v1.0]\r\n\" \"\r\n[This Mark File belongs to...    "
                       "(updated: 2006 10 01)]\r\nFolder: QZ9A06    Class File: CL9A.Y06\r\n\"\"\r\n"
                       "[Misc Info]\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"1\"\r\n\"0\"\r\n\"0\"\r\n"
                       "\"\"\r\n[Categories]\r\n0\r\n\"Unit\"\r\n[LastStudent]\r\n 0 \r\n\"\"\r\n"
                       "[Marks]\r\n 0 \r\n");
    }
    // The code goes through `WorkText` because that is where `SetClassFileNames` takes it from.
    // Afterwards `WorkText` holds the code in upper case.
    static void open(const QString &code)
    {
        WorkText = code;
        SetClassFileNames();
    }
    // Fixed to class 9A, so it does not follow a later `open` of another class.
    QString classFile() const { return dataPath(QStringLiteral("QZ9A06/CL9A.Y06")); }
    void installFixture(const QByteArray &bytes) { writeBytes(classFile(), bytes); }
    // Reads the fixture's own copy, which no test writes. `installFixture` puts bytes in the data
    // folder's class file.
    static QByteArray fixture() { return readBytes(fixturePath(QStringLiteral("QZ9A06/CL9A.Y06"))); }

    // Every class table as text, for comparing two loads.
    static QString snapshot(bool withAges = true)
    {
        // The values are joined with '|' so that a single EXPECT_EQ compares every table. Ages are
        // left out on request because loading computes them.
        QStringList out;
        out << QString::number(StudentCount) << QString::number(MarkSetCount) << DeletedMarkSets
            << QString::number(DefaultMarkSet) << QString::number(OneAttendanceFile)
            << QString::number(OneSeatingPlan) << SchoolPhone << SchoolName << ClassHeading << ClassTeacher
            << ImportCondition1 << ImportCondition2 << ImportCondition3 << ImportCondition4
            << QString::number(ImportConditionFlag) << QString::number(ImportedFileKind);
        // Each mark set has three rows, MarkSetStride apart: file code, short code and name (for
        // example A1, MATH, Mathematics).
        for (int j = 1; j <= MarkSetCount; ++j)
            out << MarkSetTable[j] << MarkSetTable[MarkSetStride + j] << MarkSetTable[2 * MarkSetStride + j]
                << QString::number(MarkSetWeights[j]);
        for (int i = 1; i <= StudentCount; ++i) {
            out << StudentLastNames[i] << StudentFirstNames[i] << StudentGenders[i] << StudentNumbers[i]
                << StudentHomeForms[i] << StudentCodeNames[i] << StudentPhones1[i] << StudentPhones2[i]
                << StudentBirthDates[i] << StudentMisc[i] << StudentEmails[i] << ParentEmails[i]
                << StudentPrograms[i] << StudentSpecialUse[i];
            // Ages are computed on loading, so a table filled by hand and the same table reloaded
            // differ here. Round trips therefore pass false.
            if (withAges)
                out << QString::number(StudentAgeValues[i]);
            // Membership column 0 is the student's own active flag. Columns 1 and up are the mark
            // sets.
            for (int j = 0; j <= MarkSetCount; ++j)
                out << QString::number(StudentMembership[j * StudentStride + i]);
            for (int j = 0; j <= MarkSetCount; ++j)
                out << CourseCodes[j * StudentStride + i];
        }
        // Row 0 of the course codes, with student index 0, holds each mark set's own code.
        for (int j = 0; j <= MarkSetCount; ++j)
            out << CourseCodes[j * StudentStride];
        return out.join(u'|');
    }
};

// The class names come from the typed code, and the paths come from DataRoot.
TEST_F(ClassFileTest, NamesOfTheClassAndItsFiles)
{
    // The trailing backslash is there to show that it is removed from DataRoot (checked a few
    // lines below).
    DataRoot = QStringLiteral("/data/Sample\\");
    open(QStringLiteral("9a"));
    EXPECT_EQ(WorkText, QStringLiteral("9A"));
    EXPECT_EQ(ClassCode, QStringLiteral("9A"));
    EXPECT_EQ(ClassFolderName, QStringLiteral("QZ9A06"));
    EXPECT_EQ(ClassFileName, QStringLiteral("CL9A.Y06"));
    EXPECT_EQ(DataRoot, QStringLiteral("/data/Sample"));
    EXPECT_EQ(ClassFolderPath, QStringLiteral("/data/Sample\\QZ9A06"));
    EXPECT_EQ(TimetableFileName, QStringLiteral("9A.TBL"));
    EXPECT_EQ(CourseCodesFileName, QStringLiteral("9A.ICC"));
    EXPECT_EQ(SkillsFileName, QStringLiteral("9A.MLS"));
    EXPECT_EQ(PhotoFolder, QStringLiteral("/data/Sample\\Photos\\"));
    EXPECT_EQ(PhotoExtension, QStringLiteral(".jpg"));

    // A set photo folder stays; a code that would leave the folder is cleaned in the names.
    PhotoFolder = QStringLiteral("/photos");
    // PhotoFolder is set beforehand to show that an existing photo folder is not replaced on
    // opening.
    DataRoot = QStringLiteral("/data/SAMPLE07");
    // A code with path steps in it: only the derived names are cleaned, while `WorkText` keeps it
    // upper-cased as typed.
    open(QStringLiteral("a/../b"));
    EXPECT_EQ(PhotoFolder, QStringLiteral("/photos"));
    EXPECT_EQ(WorkText, QStringLiteral("A/../B"));
    EXPECT_FALSE(ClassCode.contains(u'/'));
    EXPECT_FALSE(ClassCode.contains(QStringLiteral("..")));
    EXPECT_FALSE(ClassFileName.contains(u'/'));
    EXPECT_FALSE(ClassFolderName.contains(QStringLiteral("..")));
}

// Loads the fixture class and checks a sample of every section.
TEST_F(ClassFileTest, ReadsTheFixtureClass)
{
    installFixture(fixture());
    // A phone different from the file's, so 555-0199 below can only have come from the file.
    DefaultSchoolPhone = QStringLiteral("unused");
    LoadClassFile();
    EXPECT_TRUE(shownBoxTexts().isEmpty());
    EXPECT_EQ(MarkSetCount, 3);
    EXPECT_EQ(MarkSetTable[1], QStringLiteral("A1"));
    EXPECT_EQ(MarkSetTable[MarkSetStride + 1], QStringLiteral("MATH"));
    EXPECT_EQ(MarkSetTable[2 * MarkSetStride + 2], QStringLiteral("Science"));
    EXPECT_EQ(MarkSetTable[3], QStringLiteral("HIST"));
    EXPECT_EQ(MarkSetTable[MarkSetStride + 3], QStringLiteral("HIST"));
    EXPECT_FLOAT_EQ(MarkSetWeights[2], 12.5f);
    EXPECT_EQ(DeletedMarkSets, QStringLiteral("»C3«§Old Set¶"));
    EXPECT_EQ(DefaultMarkSet, 2);
    // Loading makes the default mark set the current one.
    EXPECT_EQ(CurrentMarkSet, 2);
    EXPECT_EQ(OneAttendanceFile, 1);
    EXPECT_EQ(OneSeatingPlan, 0);
    EXPECT_EQ(SchoolPhone, QStringLiteral("555-0199"));
    EXPECT_EQ(ClassHeading, QStringLiteral("Grade 9A Mathematics"));
    EXPECT_EQ(StudentCount, 4);
    EXPECT_EQ(StudentLastNames[2], QStringLiteral("Éloïse"));
    EXPECT_EQ(StudentBirthDates[1], QStringLiteral("19920415"));
    // Born 15 April 1992: 14 whole years, and 6 months in the month part.
    EXPECT_EQ(StudentAgeYears[1], 14);
    EXPECT_NEAR(StudentAgeMonths[1], 6.0f, 1e-4);
    EXPECT_EQ(StudentAgeValues[3], 0.0f); // deleted: no age
    EXPECT_EQ(StudentMisc[1], QStringLiteral("Likes maths, chess"));
    EXPECT_EQ(StudentMisc[2], QStringLiteral("plain misc"));
    EXPECT_EQ(StudentEmails[1], QStringLiteral("john@school.example"));
    EXPECT_EQ(StudentSpecialUse[1], QStringLiteral("special"));
    // Membership: 101; TBA; deleted; a string shorter than the set count.
    const int expected[5][4] = {{}, {1, 1, 0, 1}, {1, 1, 1, 1}, {0, 0, 0, 0}, {1, 1, 0, 0}};
    for (int i = 1; i <= 4; ++i)
        for (int j = 0; j <= 3; ++j)
            EXPECT_EQ(StudentMembership[j * StudentStride + i], expected[i][j]) << i << "," << j;
    EXPECT_EQ(ImportCondition1, QStringLiteral("9A"));
    EXPECT_EQ(ImportConditionFlag, 1);
    EXPECT_EQ(ImportedFileKind, 2);
    // Four students, one of them deleted (student 3), leaves three active.
    EXPECT_EQ(ActiveStudentCount, 3);
    EXPECT_EQ(StudentOrder[1], 4); // Short, Smith, Éloïse
    EXPECT_EQ(StudentOrder[3], 2);
    EXPECT_EQ(ClassChanged, 0);
    // MarkSetMenuRefresh is expected to be 1 after loading.
    EXPECT_EQ(MarkSetMenuRefresh, 1);
    // The dictionary is named after the last word of the teacher's name, "Mr. J. Smith" giving
    // Smith.cud.
    EXPECT_EQ(SpellDictionaryPath, DataRoot + QStringLiteral("\\Smith.cud"));
}

// The window hooks get the caption and the loaded class's code and heading.
TEST_F(ClassFileTest, WindowHooksSeeTheHeadingAndTheClass)
{
    installFixture(fixture());
    QString caption, code, heading;
    ClassFileWindows.showOpeningCaption = [&](const QString &c) { caption = c; };
    ClassFileWindows.markLoadedClass = [&](const QString &c, const QString &h) {
        code = c;
        heading = h;
    };
    LoadClassFile();
    // The hooks capture locals by reference, so they are emptied before those locals go out of
    // scope and before any later load could call them.
    ClassFileWindows = {};
    EXPECT_EQ(caption, QStringLiteral(" OPENING: Grade 9A Mathematics"));
    EXPECT_EQ(code, QStringLiteral("9A"));
    EXPECT_EQ(heading, QStringLiteral("Grade 9A Mathematics"));
}

// Saves the loaded fixture after two edits, then checks the file line by line, the course codes
// file and a reload.
TEST_F(ClassFileTest, SaveWritesTheFormatAndFillsNumbersAndCodeNames)
{
    installFixture(fixture());
    LoadClassFile();
    StudentMisc[2] = QStringLiteral("two\r\nlines, kept");
    // The code name is emptied so that the save has to make one: five characters, all from
    // CodeNameConsonants.
    StudentCodeNames[2].clear();
    ClassChanged = 1;
    SaveClassFile();
    EXPECT_EQ(ClassChanged, 0);
    EXPECT_EQ(StudentNumbers[4], QStringLiteral("SN4"));
    EXPECT_EQ(StudentCodeNames[2].size(), 5);
    for (QChar c : StudentCodeNames[2])
        EXPECT_TRUE(CodeNameConsonants.contains(c));
    // The lines are split on CRLF, so a file ending in CRLF gives an empty last element (checked
    // below).
    const QStringList lines = QString::fromLatin1(readBytes(classFile())).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines[0], QStringLiteral("[Gradebook file]"));
    EXPECT_EQ(lines[1], QStringLiteral("[v1.0]"));
    EXPECT_EQ(lines[3], QStringLiteral("[This file belongs in folder...    (updated: 2006 10 16)]"));
    EXPECT_EQ(lines[6], QStringLiteral("[Mark Sets created for this class] "));
    EXPECT_EQ(lines[7], QStringLiteral(" 3 "));
    // A mark set line reads "file&short,name,weight".
    EXPECT_EQ(lines[8], QStringLiteral("A1&MATH,Mathematics,50"));
    // The fixture's set line "HIST,History,0.5" has no '&'. It is written back with the short code
    // repeated.
    EXPECT_EQ(lines[10], QStringLiteral("HIST&HIST,History,0.5"));
    // Default set, then the one-attendance-file and one-seating-plan flags as digits: set 2,
    // attendance 1, seating 0.
    EXPECT_EQ(lines[13], QStringLiteral("2,10"));
    // When this line reads 0 instead of 3, the student items are read differently (see the "level
    // 0" case).
    EXPECT_EQ(lines[19], QStringLiteral("3"));
    EXPECT_EQ(lines[20], QStringLiteral("9"));
    // Active flag, last and first name, gender, number, home form, code name, two phones, birth
    // date, then one membership digit per set. Here "101" means sets 1 and 3.
    EXPECT_EQ(lines[23], QStringLiteral(" 1 ,Smith,John,M,SN1,9A,BKTRW,555-0100,,19920415,101"));
    // A deleted student is written with active flag 0 and no membership.
    EXPECT_EQ(lines[25], QStringLiteral(" 0 ,Gone,Gary,M,SN3,9A,QQQQQ,,,19920101,000"));
    EXPECT_EQ(lines[26], QStringLiteral(" 1 ,Short,Sam,M,SN4,9A,XYZZY,,,,100"));
    EXPECT_EQ(lines[34], QStringLiteral("two lines, kept")); // the break became a blank
    EXPECT_EQ(lines.last(), QString());
    // The file ends with the default mark set, followed by the final CRLF.
    EXPECT_EQ(lines[lines.size() - 2], QStringLiteral(" 2 "));
    // The course codes file: counts, then (students + 1) x (sets + 1) quoted lines.
    const QStringList icc =
        QString::fromLatin1(readBytes(dataPath(QStringLiteral("QZ9A06/9A.ICC")))).split(QStringLiteral("\r\n"));
    EXPECT_EQ(icc[0], QStringLiteral("4,3"));
    // One count line, plus 5 rows (students 0 to 4) times 4 sets (0 to 3), which is 20 quoted
    // lines, plus the empty element after the last CRLF: 22.
    EXPECT_EQ(icc.size(), 1 + 5 * 4 + 1);

    // Reading it back keeps the comma of the miscellaneous field.
    LoadClassFile();
    EXPECT_EQ(StudentMisc[2], QStringLiteral("two lines, kept"));
}

// The tables are filled by hand with no mark sets, to check the file's layout when the set list is
// empty.
TEST_F(ClassFileTest, ClassWithoutMarkSets)
{
    StudentCount = 1;
    StudentLastNames[1] = QStringLiteral("Solo");
    // Index 1 is membership column 0, the active flag of student 1.
    StudentMembership[1] = 1;
    StudentNumbers[1] = QStringLiteral("S1");
    StudentCodeNames[1] = QStringLiteral("BBBBB");
    DefaultMarkSet = 7;
    OneSeatingPlan = 1;
    DeletedMarkSets = QStringLiteral("»X«§Y¶");
    SaveClassFile();
    const QStringList lines = QString::fromLatin1(readBytes(classFile())).split(QStringLiteral("\r\n"));
    // A set count of 0 is followed directly by the general section.
    EXPECT_EQ(lines[7], QStringLiteral(" 0 "));
    EXPECT_EQ(lines[8], QStringLiteral("[General Information]"));
    // With no sets, the line ends after the empty birth date and has no membership digits.
    EXPECT_EQ(lines[17], QStringLiteral(" 1 ,Solo,,,S1,,BBBBB,,,,"));
    LoadClassFile();
    EXPECT_EQ(StudentCount, 1);
    EXPECT_EQ(DefaultMarkSet, 7); // left as it was
    EXPECT_EQ(OneSeatingPlan, 1);
    EXPECT_TRUE(DeletedMarkSets.isEmpty()); // emptied by the clearing
}

// Saving into a missing folder must change neither the class in memory nor the class file on disk.
TEST_F(ClassFileTest, FailedSaveKeepsTheClassAndTheOldFile)
{
    installFixture(fixture());
    LoadClassFile();
    ClassChanged = 1;
    ClassFolderPath = DataRoot + QStringLiteral("\\missing");
    answerBoxes({vb::vbOK});
    SaveClassFile();
    ASSERT_EQ(shownBoxTexts().size(), 1);
    EXPECT_TRUE(shownBoxTexts()[0].startsWith(QStringLiteral("Unexpected Error while trying to save: \n\n") +
                                              DataRoot + QStringLiteral("/missing/CL9A.Y06\n\nThe error code is: ")));
    EXPECT_TRUE(shownBoxTexts()[0].endsWith(QStringLiteral("\n\nCL9A.Y06 was not written.")));
    EXPECT_TRUE(shownBoxTitles()[0].startsWith(QStringLiteral("CL9A.Y06 ERROR: ")));
    EXPECT_EQ(ReplyCode, vb::vbOK);
    EXPECT_EQ(StudentCount, 4);
    EXPECT_EQ(ClassChanged, 1);
    // The course codes file is not written either when the class file fails.
    EXPECT_FALSE(QFile::exists(dataPath(QStringLiteral("QZ9A06/9A.ICC"))));
    EXPECT_EQ(readBytes(classFile()), fixture());
}

// Checks that a drawn code name is never an existing code name (compared without case) and never a
// student number.
TEST_F(ClassFileTest, MakeCodeNamesAvoidsNumbersAndOtherCodeNames)
{
    // The fixed clock seeds the generator, so every call draws the same candidates in turn.
    StudentCount = 5;
    QStringList candidates;
    for (int k = 0; k < 5; ++k) {
        MakeCodeNames();
        ASSERT_EQ(InputLine.size(), 5);
        EXPECT_FALSE(candidates.contains(InputLine));
        candidates << InputLine;
        // Stored in lower case, so the next draw only differs if taken names are compared without
        // regard to case.
        StudentCodeNames[k + 1] = InputLine.toLower(); // taken, whatever its case
    }
    // All five candidates the fixed draw yields are now taken, so no name is found.
    MakeCodeNames();
    EXPECT_TRUE(InputLine.isEmpty());
    for (int i = 1; i <= 5; ++i) {
        StudentCodeNames[i].clear();
        StudentNumbers[i] = candidates[i - 1];
    }
    // With the code names emptied but the same five strings used as student numbers, nothing is
    // free either.
    MakeCodeNames();
    EXPECT_TRUE(InputLine.isEmpty());
    StudentNumbers[3].clear();
    MakeCodeNames();
    // Freeing the third candidate returns it, since the first two still clash with numbers 1 and
    // 2.
    EXPECT_EQ(InputLine, candidates[2]);
}

// Broken class files: each loads to a defined state or shows the load error, never more.
TEST_F(ClassFileTest, BrokenClassFiles)
{
    // Each case below is built from the fixture by changing one line or one block.
    const QByteArray good = fixture();
    // Splitting on '\n' leaves the '\r' at the end of each element, so the new text gets its own
    // '\r' before the lines are joined again.
    auto replaceLine = [&](int index, const QByteArray &text) {
        QList<QByteArray> lines = good.split('\n');
        lines[index] = text + "\r";
        return lines.join('\n');
    };
    QByteArray manySets = good;
    {
        QByteArray sets = " 120 \r\n";
        for (int j = 1; j <= 120; ++j)
            sets += "S" + QByteArray::number(j) + ",Set " + QByteArray::number(j) + "," + QByteArray::number(j) + "\r\n";
        // The replaced block must match the fixture's bytes exactly. Otherwise this case would
        // load the three original sets.
        manySets.replace(" 3 \r\nA1&MATH,Mathematics,50\r\nB2&SCI,Science,12.5\r\nHIST,History,0.5\r\n", sets);
    }
    // Keeps the file up to the miscellaneous section and sets the line holding 3 to 0, so only the
    // older student fields are present.
    QByteArray levelZero = good.left(good.indexOf("\r\n\"\"\r\n\"Likes"));
    levelZero.replace("\r\n3\r\n9\r\n", "\r\n0\r\n9\r\n");
    levelZero += "\r\n";

    // The path in the message uses '/' even though ClassFolderPath is joined with '\\'.
    const QString loadError = QStringLiteral("Unexpected Error while trying to load: \n\n") + DataRoot +
                              QStringLiteral("/QZ9A06/CL9A.Y06");
    // What the load tells: nothing, the load error, or that the file was not read to its end.
    enum Told { Nothing, LoadError, NotWhole };
    struct Case {
        const char *name;
        QByteArray bytes;
        Told told;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"truncated", good.left(good.indexOf("plain misc")), LoadError, [] { EXPECT_EQ(StudentCount, 4); }},
        {"empty", QByteArray(), LoadError, [] { EXPECT_EQ(StudentCount, 0); }},
        {"student count lies", replaceLine(22, " 9 "), LoadError, [] { EXPECT_EQ(CurrentMarkSet, 0); }},
        {"negative count", replaceLine(22, " -4 "), LoadError, [] { EXPECT_EQ(StudentCount, 0); }},
        {"non-numeric set count", replaceLine(7, "three"), NotWhole, [] { EXPECT_EQ(MarkSetCount, 0); }},
        {"huge count", replaceLine(22, " 99999 "), LoadError, [] { EXPECT_EQ(StudentCount, 0); }},
        {"120 mark sets", manySets, Nothing,
         [] {
             EXPECT_EQ(MarkSetCount, 100);
             EXPECT_EQ(MarkSetTable[2 * MarkSetStride + 100], QStringLiteral("Set 100"));
             // Student 2's membership string is shorter than 100 sets, yet set 100 comes out as 1.
             EXPECT_EQ(StudentMembership[100 * StudentStride + 2], 1); // TBA
             EXPECT_EQ(ImportedFileKind, 2); // read to the end
         }},
        {"level 0", levelZero, Nothing,
         [] {
             EXPECT_EQ(StudentCount, 4);
             // At level 0 the item in the birth-date position is read into the miscellaneous
             // field, and the birth date, age and email stay empty.
             EXPECT_EQ(StudentMisc[1], QStringLiteral("19920415"));
             EXPECT_TRUE(StudentBirthDates[1].isEmpty());
             EXPECT_EQ(StudentAgeValues[1], 0.0f);
             EXPECT_TRUE(StudentEmails[1].isEmpty());
         }},
        {"default set 0", replaceLine(13, "0,1"), Nothing,
         [] {
             // A default set of 0 becomes set 1, and the following "1" sets the
             // one-attendance-file flag.
             EXPECT_EQ(DefaultMarkSet, 1);
             EXPECT_EQ(OneAttendanceFile, 1);
         }},
        {"default set 250", replaceLine(13, "250,01"), Nothing,
         [] {
             // Set 250 is beyond the sets and becomes 1. "01" gives attendance 0 and seating 1.
             EXPECT_EQ(DefaultMarkSet, 1);
             EXPECT_EQ(OneAttendanceFile, 0);
             EXPECT_EQ(OneSeatingPlan, 1);
         }},
        {"deleted sets without pilcrow", replaceLine(11, "\"\xbb" "C3\xab\xa7Old\""), Nothing,
         [] { EXPECT_TRUE(DeletedMarkSets.isEmpty()); }},
        {"phone heading", replaceLine(15, "\"[none]\""), Nothing,
         [] { EXPECT_EQ(SchoolPhone, QStringLiteral("default phone")); }},
    };
    // Every case resets the shown boxes and the two values some checks depend on, so cases do not
    // affect one another.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        vb::BoxScript::ClearShown();
        installFixture(c.bytes);
        DefaultSchoolPhone = QStringLiteral("default phone");
        OneSeatingPlan = 0;
        // Only the cases that show a box get an OK answer scripted.
        if (c.told != Nothing)
            answerBoxes({vb::vbOK});
        LoadClassFile();
        if (c.told == LoadError) {
            ASSERT_EQ(shownBoxTexts().size(), 1);
            EXPECT_EQ(shownBoxTexts()[0], loadError);
            EXPECT_TRUE(shownBoxTitles()[0].startsWith(QStringLiteral("CLASS LIST LOAD ERROR: ")));
            EXPECT_EQ(CurrentMarkSet, 0);
        } else if (c.told == NotWhole) {
            EXPECT_EQ(shownBoxTitles(), QStringList{"CLASS LIST LOAD WARNING"});
        } else {
            EXPECT_TRUE(shownBoxTexts().isEmpty());
        }
        // These hold for every case, whatever was shown.
        EXPECT_EQ(ClassChanged, 0);
        EXPECT_GE(StudentCount, 0);
        EXPECT_LE(StudentCount, MaxStudents);
        c.check();
    }
}

// A file claiming 301 students, each with a full line.
TEST_F(ClassFileTest, MoreThan300StudentsEndsInTheLoadError)
{
    QByteArray bytes = fixture();
    // The span runs from the student count line through the CRLF before the miscellaneous section.
    // end + 2 includes that CRLF, which the last block line supplies again.
    const qsizetype start = bytes.indexOf(" 4 \r\n 1 ,Smith");
    const qsizetype end = bytes.indexOf("\r\n\"\"\r\n\"Likes");
    QByteArray blocks = " 301 \r\n";
    for (int i = 1; i <= 301; ++i)
        blocks += " 1 ,Last" + QByteArray::number(i) + ",F,M,SN" + QByteArray::number(i) + ",9A,C,,,,111\r\n";
    bytes.replace(start, end + 2 - start, blocks);
    installFixture(bytes);
    answerBoxes({vb::vbOK});
    LoadClassFile();
    ASSERT_EQ(shownBoxTitles().size(), 1);
    EXPECT_TRUE(shownBoxTitles()[0].startsWith(QStringLiteral("CLASS LIST LOAD ERROR: ")));
    // The first 300 students are kept. Reading stops there, so the miscellaneous section is never
    // reached.
    EXPECT_EQ(StudentCount, 300);
    EXPECT_EQ(StudentLastNames[300], QStringLiteral("Last300"));
    EXPECT_TRUE(StudentMisc[1].isEmpty());
}

// A folder line that differs from the class folder only in case is refused, and nothing is loaded.
TEST_F(ClassFileTest, LocationMismatchAndMissingFile)
{
    QByteArray bytes = fixture();
    bytes.replace("\r\nQZ9A06\r\n", "\r\nqz9a06\r\n");
    installFixture(bytes);
    answerBoxes({vb::vbOK});
    LoadClassFile();
    ASSERT_EQ(shownBoxTexts().size(), 1);
    EXPECT_EQ(shownBoxTexts()[0],
              QStringLiteral("Sorry! Can't load Class File [CL9A.Y06]\n\nIt belongs in the folder: qz9a06"));
    EXPECT_EQ(shownBoxTitles()[0], QStringLiteral("CLASS LIST LOAD ERROR"));
    EXPECT_EQ(StudentCount, 0);
    EXPECT_EQ(MarkSetCount, 0);

    vb::BoxScript::ClearShown();
    // Class 7B has no file. The Cancel answer is what `ReplyCode` holds afterwards.
    open(QStringLiteral("7B"));
    answerBoxes({vb::vbCancel});
    LoadClassFile();
    ASSERT_EQ(shownBoxTitles().size(), 1);
    EXPECT_EQ(shownBoxTitles()[0], QStringLiteral("CLASS LIST LOAD ERROR: File not found"));
    EXPECT_EQ(ReplyCode, vb::vbCancel);
}

// The dictionary name is the teacher's last space-separated word. With "Ms Brown " that word is
// empty, giving ".cud".
TEST_F(ClassFileTest, TeacherDictionaryName)
{
    const struct {
        QString teacher, dictionary;
    } cases[] = {{QStringLiteral("Mr. J. Smith"), QStringLiteral("Smith.cud")},
                 {QStringLiteral("Ms Brown "), QStringLiteral(".cud")},
                 {QStringLiteral("Lee"), QStringLiteral("Lee.cud")}};
    for (const auto &c : cases) {
        installFixture(fixture().replace("Mr. J. Smith", c.teacher.toLatin1()));
        LoadClassFile();
        EXPECT_EQ(SpellDictionaryPath, DataRoot + QStringLiteral("\\") + c.dictionary);
    }
}

// A full class: 300 students, 100 mark sets, every field filled with the characters the
// validators let through, read back into the same tables and written again byte for byte.
TEST_F(ClassFileTest, FullClassRoundTrip)
{
    const QString accents = QStringLiteral("ÀÂÇÈÉÊÎÔÖÙàâçèéêîôöù»«§¶");
    MarkSetCount = 100;
    for (int j = 1; j <= 100; ++j) {
        MarkSetTable[j] = QStringLiteral("F%1").arg(j);
        MarkSetTable[MarkSetStride + j] = QStringLiteral("SC%1").arg(j);
        // `accents` has 24 characters, and j % 20 is at most 19, so the four characters taken
        // always exist.
        MarkSetTable[2 * MarkSetStride + j] = QStringLiteral("Set %1 ").arg(j) + accents.mid(j % 20, 4);
        // Every third set gets a quarter weight, for example set 99 gets 24.75.
        MarkSetWeights[j] = j % 3 == 0 ? j / 4.0f : float(j);
        CourseCodes[j * StudentStride] = QStringLiteral("MCC%1").arg(j);
    }
    DeletedMarkSets = QStringLiteral("»Z1«§Gone one¶»Z2«§Gone two¶");
    DefaultMarkSet = 37;
    OneAttendanceFile = 1;
    OneSeatingPlan = 1;
    SchoolPhone = QStringLiteral("555-0100 ext. 12");
    SchoolName = QStringLiteral("École Saint-Jérôme");
    ClassHeading = QStringLiteral("Mathématiques 9 » §2 ¶");
    ClassTeacher = QStringLiteral("Mme Léa Côté");
    ImportCondition1 = QStringLiteral("9A");
    ImportCondition3 = QStringLiteral("IEP");
    ImportConditionFlag = 1;
    ImportedFileKind = 2;
    StudentCount = 300;
    for (int i = 1; i <= 300; ++i) {
        const QString n = QString::number(i);
        // i % 21 is at most 20, so three characters fit in the 24.
        const QString a = accents.mid(i % 21, 3);
        StudentLastNames[i] = QStringLiteral("Nom") + a + n;
        StudentFirstNames[i] = QStringLiteral("Prénom ") + n;
        StudentGenders[i] = i % 2 ? QStringLiteral("F") : QStringLiteral("M");
        StudentNumbers[i] = QStringLiteral("SN-") + n;
        StudentHomeForms[i] = QStringLiteral("9") + a;
        StudentCodeNames[i] = QStringLiteral("CODE") + n;
        StudentPhones1[i] = QStringLiteral("(555) 010-") + n;
        StudentPhones2[i] = QStringLiteral("x") + n;
        // For example i = 1 gives 19910202. Months run 1 to 12 and days 1 to 28, so every date is
        // valid.
        StudentBirthDates[i] = QStringLiteral("199%1%2%3").arg(i % 10).arg(i % 12 + 1, 2, 10, QChar(u'0')).arg(i % 28 + 1, 2, 10, QChar(u'0'));
        StudentMisc[i] = QStringLiteral("Misc, with commas; ") + a + QStringLiteral(" !@#$%&*()[]{}:;_-+=?|\\/<>~'. ") + n;
        StudentEmails[i] = QStringLiteral("s%1@école.example").arg(i);
        ParentEmails[i] = QStringLiteral("p%1@home.example").arg(i);
        StudentPrograms[i] = QStringLiteral("IEP ") + a;
        StudentSpecialUse[i] = QStringLiteral("use ") + n;
        // Every 17th student is deleted, and the next lines give deleted students no sets.
        StudentMembership[i] = i % 17 == 0 ? 0 : 1;
        for (int j = 1; j <= 100; ++j) {
            StudentMembership[j * StudentStride + i] = StudentMembership[i] == 1 && (i + j) % 3 != 0 ? 1 : 0;
            // Only one pair in five gets a course code, so empty codes are carried too.
            CourseCodes[j * StudentStride + i] = (i + j) % 5 == 0 ? QStringLiteral("C%1-%2").arg(j).arg(i) : QString();
        }
    }
    SaveClassFile();
    // Taken before reloading, because loading replaces every table.
    const QString saved = snapshot(false);
    const QByteArray firstBytes = readBytes(classFile());
    const QByteArray firstIcc = readBytes(dataPath(QStringLiteral("QZ9A06/9A.ICC")));

    // Ages are computed on loading; the rest must equal what was saved.
    LoadClassFile();
    EXPECT_TRUE(shownBoxTexts().isEmpty());
    EXPECT_EQ(snapshot(false), saved);
    EXPECT_GT(StudentAgeValues[1], 0.0f);
    EXPECT_EQ(StudentCount, 300);
    EXPECT_EQ(MarkSetCount, 100);
    EXPECT_EQ(StudentMisc[5], QStringLiteral("Misc, with commas; ") + accents.mid(5, 3) +
                                  QStringLiteral(" !@#$%&*()[]{}:;_-+=?|\\/<>~'. 5"));
    EXPECT_EQ(MarkSetTable[2 * MarkSetStride + 42], QStringLiteral("Set 42 ") + accents.mid(2, 4));
    EXPECT_FLOAT_EQ(MarkSetWeights[99], 24.75f);
    EXPECT_EQ(StudentMembership[1 * StudentStride + 17], 0);
    EXPECT_EQ(CourseCodes[4 * StudentStride + 1], QStringLiteral("C4-1"));
    EXPECT_EQ(CourseCodes[100 * StudentStride], QStringLiteral("MCC100"));
    EXPECT_EQ(ClassTeacher, QStringLiteral("Mme Léa Côté"));

    // Only the stamp changes, so once it is swapped back the second save must equal the first byte
    // for byte.
    UpdatedStamp = QStringLiteral("    (updated: 2007 01 02)]");
    SaveClassFile();
    QByteArray second = readBytes(classFile());
    second.replace("(updated: 2007 01 02)]", "(updated: 2006 10 16)]");
    EXPECT_EQ(second, firstBytes);
    EXPECT_EQ(readBytes(dataPath(QStringLiteral("QZ9A06/9A.ICC"))), firstIcc);
}

// Every character the text boxes take comes back exactly as typed once the class is opened again:
// the one-line boxes (no commas), a box that takes commas, and the letters
// whose other case lies beyond the files' code page, after the name styles changed their case.
TEST_F(ClassFileTest, EveryTextTheBoxesTakeComesBackAsTyped)
{
    // Each byte from 0x21 up except quote and comma. A byte in 0x7F to 0x9F is kept only when
    // `vb::Chr` turns it into a character above 0x9F.
    QString held; // every character of the code page a one-line box takes
    for (int b = 0x21; b < 0x100; ++b)
        if (b != '"' && b != ',' && (b < 0x7F || b > 0x9F || vb::Chr(b).at(0).unicode() > 0x9F))
            held += vb::Chr(b);
    struct Kind {
        const char *name;
        int16_t commasAndBreaks;
        QString *field; // the field of student 1 the box stores into, student by student
    };
    const Kind kinds[] = {
        {"last name", 0, StudentLastNames}, {"first name", 0, StudentFirstNames},
        {"home form", 0, StudentHomeForms}, {"program", 0, StudentPrograms},
        {"miscellaneous", 1, StudentMisc},
    };
    QStringList texts;
    // The characters are split into 24-character texts, one per student.
    for (qsizetype p = 0; p < held.size(); p += 24)
        texts << held.mid(p, 24);
    texts << QStringLiteral("Zoë O'Brien-Ÿves µg ƒ Œuvre €5 ½ « » – “ ”");
    // The outputs of both name styles are added, to cover letters whose case changed.
    for (int16_t style : {1, 2}) {
        ProperCaseName(QStringLiteral("µarie-ÿves ƒ œ"), style, 0);
        texts << WorkText;
    }
    texts << QStringLiteral("Misc, with commas");

    // One student per text.
    StudentCount = int(texts.size());
    for (int s = 1; s <= StudentCount; ++s)
        StudentNumbers[s] = QStringLiteral("N%1").arg(s);
    for (const Kind &k : kinds) {
        for (int s = 1; s <= StudentCount; ++s) {
            const QString &text = texts.at(s - 1);
            WorkText = text;
            // A comma in a one-line box shows a message, which gets an OK answer.
            if (text.contains(u',') && k.commasAndBreaks == 0)
                answerBoxes({vb::vbOK});
            ValidateTextLine(WorkText, k.commasAndBreaks, k.commasAndBreaks, QString(), 0);
            // `ReplyCode` 0 means the box took the text. A refused text is stored empty and left
            // out of the final check.
            const bool taken = ReplyCode == 0;
            EXPECT_EQ(taken, !text.contains(u',') || k.commasAndBreaks == 1) << k.name << ": " << text.toStdString();
            k.field[s] = taken ? text : QString();
        }
    }
    // The class's own lines get texts too.
    ClassHeading = texts.at(0);
    SchoolName = texts.at(1);
    ClassTeacher = texts.at(texts.size() - 3);
    // Drops the validation messages, so the check after loading sees only what the load showed.
    vb::BoxScript::ClearShown();
    SaveClassFile();
    const QString saved = snapshot(false);
    LoadClassFile();
    EXPECT_TRUE(shownBoxTexts().isEmpty());
    EXPECT_EQ(snapshot(false), saved);
    for (const Kind &k : kinds)
        for (int s = 1; s <= StudentCount; ++s)
            if (!k.field[s].isEmpty())
                EXPECT_EQ(k.field[s], texts.at(s - 1)) << k.name;
    EXPECT_EQ(ClassTeacher, texts.at(texts.size() - 3));
}

// A class file written in another code page holds bytes that Windows-1252 leaves undefined
// (Windows-1250's "Ť" 0x8D, "Ź" 0x8F and "ť" 0x9D, and 0x81, 0x90) and DEL. The boxes refuse
// them, but what the file holds is written back byte for byte, in every student text and in the
// class's own lines.
TEST_F(ClassFileTest, BytesOnlyTheBoxesRefuseComeBackFromTheFileByteForByte)
{
    // Every student text field the class file stores, 13 in all.
    QString *const fields[] = {StudentLastNames, StudentFirstNames, StudentGenders,  StudentNumbers,
                               StudentHomeForms, StudentCodeNames,  StudentPhones1,  StudentPhones2,
                               StudentMisc,      StudentEmails,     ParentEmails,    StudentPrograms,
                               StudentSpecialUse};
    StudentCount = 2;
    for (int s = 1; s <= StudentCount; ++s) {
        for (qsizetype f = 0; f < qsizetype(std::size(fields)); ++f)
            fields[f][s] = QStringLiteral("^^%1 %2^^").arg(f).arg(s);
        StudentBirthDates[s] = QStringLiteral("19920415");
        StudentMembership[s] = 1;
    }
    SchoolName = QStringLiteral("^^School");
    ClassHeading = QStringLiteral("Heading^^");
    ClassTeacher = QStringLiteral("T^^");
    SaveClassFile();
    QByteArray planted = readBytes(classFile());
    // Two markers × 2 students × 13 fields, plus one marker in each of the three class lines,
    // makes 55.
    ASSERT_EQ(planted.count("^^"), 2 * 2 * qsizetype(std::size(fields)) + 3);
    planted.replace("^^", "\x8Do\x9D\x8F\x7F\x81\x90");
    installFixture(planted);

    LoadClassFile();
    EXPECT_TRUE(shownBoxTexts().isEmpty());
    const QString read = vb::DecodeCp1252("\x8Do\x9D\x8F\x7F\x81\x90");
    EXPECT_EQ(StudentLastNames[1], read + QStringLiteral("0 1") + read);
    EXPECT_EQ(StudentMisc[2], read + QStringLiteral("8 2") + read);
    // Marked as changed so that the save writes the file.
    ClassChanged = 1;
    SaveClassFile();
    EXPECT_EQ(readBytes(classFile()), planted);
}

// The course codes file's own counts, not the current set count, decide what is read.
TEST_F(ClassFileTest, CourseCodesFileDrivesItsOwnCounts)
{
    StudentCount = 2;
    MarkSetCount = 3;
    CourseCodes[0] = QStringLiteral("unused");
    CourseCodes[3 * StudentStride + 2] = QStringLiteral("SCI3-2");
    SaveCourseCodes();
    // Set 4 is not in the file, which has 3 sets, so its stale code is cleared.
    MarkSetCount = 4;
    CourseCodes[4 * StudentStride + 2] = QStringLiteral("stale");
    LoadCourseCodes();
    EXPECT_EQ(CourseCodes[3 * StudentStride + 2], QStringLiteral("SCI3-2"));
    EXPECT_TRUE(CourseCodes[4 * StudentStride + 2].isEmpty());

    // A file whose counts lie keeps what was read after the clearing, silently.
    writeBytes(dataPath(QStringLiteral("QZ9A06/9A.ICC")), "900,3\r\n\"a\"\r\n");
    // A count of 900 students runs past the file's end. The earlier code has been cleared by then,
    // and no message is shown.
    LoadCourseCodes();
    EXPECT_TRUE(CourseCodes[3 * StudentStride + 2].isEmpty());
    writeBytes(dataPath(QStringLiteral("QZ9A06/9A.ICC")), "1,1\r\n\"m0\"\r\n\"m1\"\r\n\"s1\"\r\n");
    LoadCourseCodes();
    // The file goes student by student through sets 0 to n: m0 is student 0 set 0, m1 student 0
    // set 1, s1 student 1 set 0.
    EXPECT_EQ(CourseCodes[1 * StudentStride], QStringLiteral("m1"));
    EXPECT_EQ(CourseCodes[1], QStringLiteral("s1"));

    ClassFolderPath = DataRoot + QStringLiteral("\\nowhere");
    answerBoxes({vb::vbOK});
    SaveCourseCodes();
    ASSERT_EQ(shownBoxTexts().size(), 1);
    EXPECT_EQ(shownBoxTexts()[0], QStringLiteral("No ICC Saved\n\n9A.ICC was not written."));
    // The message shows no icon.
    EXPECT_EQ(vb::BoxScript::Shown()[0].icon, 0);
}

// A class file with lines after its last section was read with the items shifted: the class in
// memory lacks students, and saving it, or any file of the class, would cut them from the disk.
TEST_F(ClassFileTest, AClassFileNotReadToItsEndIsNotReplacedUnasked)
{
    for (const char *damaged : {"\r\n2,10,\r\n", "\r\n2,10,,,\r\n"}) {
        SCOPED_TRACE(damaged);
        vb::BoxScript::ClearShown();
        QByteArray bytes = fixture();
        bytes.replace("\r\n2,10\r\n", damaged);
        installFixture(bytes);
        const QByteArray timetable = "[Timetables]\r\n";
        writeBytes(dataPath(QStringLiteral("QZ9A06/9A.TBL")), timetable);
        answerBoxes({vb::vbOK});
        LoadClassFile();
        // The message is shown once, at loading, and not again on each save.
        ASSERT_EQ(shownBoxTitles(), QStringList{"CLASS LIST LOAD WARNING"}) << "told once, at opening";
        EXPECT_LT(StudentCount, 4);

        // No: nothing is written and the class still needs saving.
        vb::BoxScript::ClearShown();
        ClassChanged = 1;
        // One No for the class file and one for the timetable file.
        answerBoxes({vb::vbNo, vb::vbNo});
        SaveClassFile();
        // Set again because a class file not read to its end may not have set it.
        TimetableFileName = QStringLiteral("9A.TBL");
        SaveTimetableLockers();
        EXPECT_EQ(shownBoxTitles(), (QStringList{"REPLACE FILE?", "REPLACE FILE?"}));
        EXPECT_EQ(readBytes(classFile()), bytes);
        EXPECT_EQ(readBytes(dataPath(QStringLiteral("QZ9A06/9A.TBL"))), timetable);
        EXPECT_EQ(ClassChanged, 1);
    }

    // Yes replaces the class file, and it is not asked about again.
    vb::BoxScript::ClearShown();
    answerBoxes({vb::vbYes});
    SaveClassFile();
    // The second save shows no question, since the Yes answer already covered it.
    SaveClassFile();
    EXPECT_EQ(shownBoxTitles(), QStringList{"REPLACE FILE?"});
    EXPECT_EQ(ClassChanged, 0);
    EXPECT_NE(readBytes(classFile()), fixture());

    // Opening the class again, now whole, asks nothing.
    vb::BoxScript::ClearShown();
    // Reinstalling the whole fixture and loading it clears the damaged state, so saving asks
    // nothing.
    installFixture(fixture());
    LoadClassFile();
    SaveClassFile();
    EXPECT_TRUE(shownBoxTitles().isEmpty());
}

TEST_F(ClassFileTest, ACourseCodesFileThatCouldNotBeReadIsNotReplacedUnasked)
{
    installFixture(fixture());
    // Four students and three sets: twenty codes, of which only the first eleven are left.
    QByteArray codes = "4,3\r\n";
    for (int k = 0; k < 20; ++k)
        codes += "\"C" + QByteArray::number(k) + "\"\r\n";
    // The cut falls before "C11", leaving C0 to C10: 11 of the 20 codes.
    const QByteArray cut = codes.left(codes.indexOf("\"C11\""));
    const QString icc = dataPath(QStringLiteral("QZ9A06/9A.ICC"));
    writeBytes(icc, cut);
    LoadClassFile();
    EXPECT_TRUE(shownBoxTitles().isEmpty()) << "the course codes are read silently";

    ClassChanged = 1;
    answerBoxes({vb::vbNo});
    SaveClassFile();
    EXPECT_EQ(shownBoxTitles(), QStringList{"REPLACE FILE?"});
    EXPECT_EQ(readBytes(icc), cut);
    EXPECT_EQ(ClassChanged, 1) << "the course codes are still not saved";

    answerBoxes({vb::vbYes});
    SaveClassFile();
    EXPECT_EQ(ClassChanged, 0);
    // Once agreed, the whole table is written again, starting from the counts and the first code.
    EXPECT_TRUE(readBytes(icc).startsWith("4,3\r\n\"C0\""));
}

} // namespace
