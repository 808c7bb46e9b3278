// Side files whose lines were changed outside the program: each reader takes the items whatever
// the line ends (CR LF, LF, CR, mixed), and a reader that stops before the end of its file leaves
// the file guarded, so that the next save asks before replacing it.
#include "side_files_fixture.h"

#include "core/course_codes.h"
#include "core/loaned_skills.h"
#include "core/seating_timetable.h"
#include "core/side_files.h"
#include "platform/msgbox.h"

#include <functional>

using namespace QZ07_98;

namespace {

// One side file: how its sample is written, how memory is emptied before reading it, how it is
// read, and whether memory holds the sample again.
struct SideFile {
    const char *name;
    std::function<void()> save;
    std::function<void()> clear;
    std::function<void()> load;
    std::function<bool()> loaded;
};

QList<QByteArray> Lines(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray &l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QByteArray Joined(const QList<QByteArray> &lines, const QList<QByteArray> &ends)
{
    QByteArray out;
    for (qsizetype i = 0; i < lines.size(); ++i)
        out += lines[i] + ends[i % ends.size()];
    return out;
}

class SideFileGuardTest : public SideFilesTest {
protected:
    void SetUp() override
    {
        SideFilesTest::SetUp();
        CourseCodesFileName = QStringLiteral("9A.ICC");
        LoanedItemsFileName();
        ClearSeatingTables();
        ClearLockerTables();
    }

    static QList<SideFile> files()
    {
        const int levelAt = 2 * StudentStride + 5; // group 0, skill 2, student 5
        const int itemAt = 5 * 11 + 0;             // student 5, list 0
        return {
            {"9A.ATN",
             [] {
                 AttendanceDays[10 * StudentStride + 3] = QStringLiteral("..A.L....");
                 AttendanceChanges = 1;
                 SaveAttendance();
             },
             [] { ClearAttendanceTables(); }, [] { LoadAttendance(); },
             [] { return AttendanceLoaded == 1 && AttendanceDays[10 * StudentStride + 3] == "..A.L...."; }},
            {"9A.TBL",
             [] {
                 LockerNumbers[4] = QStringLiteral("112");
                 StudentTimetables[4] = QStringLiteral("Math P1");
                 SaveTimetableLockers();
             },
             [] { ClearLockerTables(); }, [] { LoadTimetableLockers(); },
             [] { return LockerNumbers[4] == "112" && StudentTimetables[4] == "Math P1"; }},
            {"9A.SPL",
             [] {
                 SeatRows = 4;
                 SeatsPerRow = 6;
                 StudentSeats[5] = 23;
                 SaveSeatingPlan();
             },
             [] { ClearSeatingTables(); }, [] { LoadSeatingPlan(); },
             [] { return SeatingLoaded == 1 && StudentSeats[5] == 23; }},
            {"A19A.TBK",
             [itemAt] {
                 LoanedListTitles[0] = QStringLiteral("Textbook");
                 LoanedItemIds[itemAt] = QStringLiteral("T-5");
                 SaveLoanedItems();
             },
             [] { ClearLoanedItemTables(); }, [] { LoadLoanedItems(); },
             [itemAt] { return LoanedItemsLoaded == 1 && LoanedItemIds[itemAt] == "T-5"; }},
            {"9A.MLS",
             [levelAt] {
                 SkillLevels[levelAt] = 3;
                 SaveLearningSkills();
             },
             [levelAt] { SkillLevels[levelAt] = 0; }, [] { LoadLearningSkills(); },
             [levelAt] { return SkillsLoaded == 1 && SkillLevels[levelAt] == 3; }},
            {"9A.ICC",
             [] {
                 CourseCodes[1 * StudentStride + 5] = QStringLiteral("MAT1D");
                 SaveCourseCodes();
             },
             [] { CourseCodes[1 * StudentStride + 5].clear(); }, [] { LoadCourseCodes(); },
             [] { return CourseCodes[1 * StudentStride + 5] == "MAT1D"; }},
        };
    }

    // A guarded file makes a save ask first (answered No here); any other file is written
    // without a question.
    void expectGuarded(const QString &path, bool expected)
    {
        vb::BoxScript::ClearShown();
        if (expected)
            answerBoxes({vb::vbNo});
        EXPECT_EQ(ConfirmSideFileOverwrite(path), !expected);
        EXPECT_EQ(shownBoxTitles(), expected ? QStringList{"REPLACE FILE?"} : QStringList());
    }
};

TEST_F(SideFileGuardTest, LineEndsAndEditedLinesAreReadByTheItemRulesOrGuardTheFile)
{
    struct Change {
        const char *what;
        std::function<QByteArray(const QByteArray &)> apply;
        bool whole; // read to the end with the sample in memory; otherwise guarded
    };
    const Change changes[] = {
        {"as written", [](const QByteArray &b) { return b; }, true},
        {"LF only", [](const QByteArray &b) { return Joined(Lines(b), {"\n"}); }, true},
        {"CR only", [](const QByteArray &b) { return Joined(Lines(b), {"\r"}); }, true},
        {"mixed", [](const QByteArray &b) { return Joined(Lines(b), {"\r\n", "\n", "\r"}); }, true},
        {"last line end missing", [](const QByteArray &b) { return b.chopped(2); }, true},
        {"LF CR", [](const QByteArray &b) { return Joined(Lines(b), {"\n\r"}); }, false},
        {"a line doubled",
         [](const QByteArray &b) {
             QList<QByteArray> lines = Lines(b);
             const QByteArray line = lines[lines.size() - 2];
             lines.insert(lines.size() - 2, line);
             return Joined(lines, {"\r\n"});
         },
         false},
    };
    for (const SideFile &file : files()) {
        const QString path = SideFilePath(QString::fromLatin1(file.name));
        file.save();
        const QByteArray written = readBytes(path);
        ASSERT_FALSE(written.isEmpty()) << file.name;
        for (const Change &change : changes) {
            SCOPED_TRACE(std::string(file.name) + ", " + change.what);
            writeBytes(path, change.apply(written));
            file.clear();
            file.load();
            if (change.whole)
                EXPECT_TRUE(file.loaded());
            expectGuarded(path, !change.whole);
            ReleaseSideFile(path);
        }
    }
}

// Two lines swapped leave every count in place: the file is read to its end with the values
// where they now stand.
TEST_F(SideFileGuardTest, SwappedLinesAreReadAsTheyStand)
{
    SeatRows = 4;
    SeatsPerRow = 6;
    StudentSeats[1] = 11;
    StudentSeats[2] = 46;
    SaveSeatingPlan();
    const QString path = SideFilePath(QStringLiteral("9A.SPL"));
    QByteArray bytes = readBytes(path);
    bytes.replace("\r\n11\r\n46\r\n", "\r\n46\r\n11\r\n");
    writeBytes(path, bytes);
    ClearSeatingTables();
    LoadSeatingPlan();
    EXPECT_EQ(SeatingLoaded, 1);
    EXPECT_EQ(StudentSeats[1], 46);
    EXPECT_EQ(StudentSeats[2], 11);
    expectGuarded(path, false);
}

// NUL bytes in place of the counts read as no codes at all: the file is kept until the user
// agrees to replace it.
TEST_F(SideFileGuardTest, CourseCodesWithNulBytesAreNotWipedUnasked)
{
    CourseCodes[1 * StudentStride + 5] = QStringLiteral("MAT1D");
    SaveCourseCodes();
    const QString path = SideFilePath(QStringLiteral("9A.ICC"));
    QByteArray bytes = readBytes(path);
    bytes.replace(0, bytes.indexOf('\r'), QByteArray(3, '\0'));
    writeBytes(path, bytes);
    LoadCourseCodes();
    answerBoxes({vb::vbNo});
    EXPECT_FALSE(SaveCourseCodes());
    EXPECT_EQ(shownBoxTitles(), QStringList{"REPLACE FILE?"});
    EXPECT_EQ(readBytes(path), bytes);
}

} // namespace
