// The school's locker and timetable files are outside input: a damaged or strange file must end
// in an error the window can show, or in counts, and never reach beyond the tables.
#include "fixture.h"

#include "core/class_tables.h"
#include "core/timetable_import.h"
#include "platform/vberror.h"

#include <QFile>
#include <sys/stat.h>

using namespace QZ07_98;

namespace {

class ImportFilesTest : public TessolinTest {
protected:
    void SetUp() override
    {
        TessolinTest::SetUp();
        StudentCount = 3;
        // Every slot up to MaxStudents is cleared, so only these three students can match.
        for (int s = 1; s <= MaxStudents; ++s)
            StudentNumbers[s].clear();
        StudentNumbers[1] = QStringLiteral("1001");
        StudentNumbers[2] = QStringLiteral("a7");
        StudentNumbers[3] = QStringLiteral("A7"); // two students may share a number
    }

    // The error a reader raised, or 0 when it returned.
    template <class Read>
    static int errorOf(Read read)
    {
        // Returns the number of a vb::VbError; any other exception is passed on to the caller.
        try {
            read();
        } catch (const vb::VbError &e) {
            return e.number();
        }
        return 0;
    }
};

TEST_F(ImportFilesTest, FilesThatCannotBeReadWholeRaiseAndLeaveNothingHalfRead)
{
    struct Case {
        const char *what;
        QByteArray bytes;
        int lockerError;
        int timetableError;
    } cases[] = {
        {"empty", "", vb::errInputPastEnd, vb::errInputPastEnd},
        {"ends inside a record", "1001,12,North\r\n", vb::errInputPastEnd, 0},
        {"whole", "1001,12,North,\"Kim\"\r\n", 0, 0},
    };
    // An empty file fails both readers with errInputPastEnd; a line of three fields fails only the
    // locker reader, which reads four.
    for (const Case &c : cases) {
        const QString path = dataPath(QStringLiteral("import.txt"));
        writeBytes(path, c.bytes);
        LockerImport lockers;
        QStringList timetables;
        EXPECT_EQ(errorOf([&] { ReadLockerImport(path, lockers); }), c.lockerError) << c.what;
        EXPECT_EQ(errorOf([&] { ReadTimetableImport(path, timetables); }), c.timetableError) << c.what;
    }
    const QString fifo = dataPath(QStringLiteral("fifo.txt"));
    // With no writer on the FIFO, both readers must return errPathFileAccess instead of waiting.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    LockerImport lockers;
    QStringList timetables;
    EXPECT_EQ(errorOf([&] { ReadLockerImport(fifo, lockers); }), vb::errPathFileAccess) << "no wait for a writer";
    EXPECT_EQ(errorOf([&] { ReadTimetableImport(fifo, timetables); }), vb::errPathFileAccess);
}

TEST_F(ImportFilesTest, OddLinesAreCountedAndOnlyMatchingStudentsReceiveData)
{
    const QString path = dataPath(QStringLiteral("timetables.txt"));
    // Six lines: A7 with two periods, a line with no comma, an empty student number, 1001 with
    // nothing after its comma, 5000 x's, and bytes holding NUL, 0xFF, a quotation mark and 0x1A.
    writeBytes(path, QByteArray("A7,P1 Math,P2 Art,\r\n") + "no comma here\r\n" + ",P1 Nobody,\r\n" + "1001,\r\n" +
                         QByteArray(5000, 'x') + "\r\n" + QByteArray("\x00\xff\"\x1a,\xfe", 6) + "\r\n");
    QStringList timetables;
    int lines = 0;
    // The callback runs once for each line read, so its count equals counts.records.
    const ImportCounts counts = ReadTimetableImport(path, timetables, [&] { ++lines; });
    EXPECT_EQ(counts.records, 6);
    EXPECT_EQ(lines, 6);
    // "A7" matches both "a7" and "A7", so the one line imports twice, and the 1001 line makes
    // three.
    EXPECT_EQ(counts.imported, 3) << "both students numbered A7 (case aside) and 1001";
    // The fields after the number are joined with CR LF and the empty last field is dropped, so
    // "P1 Math,P2 Art," gives two lines.
    EXPECT_EQ(timetables[2], QStringLiteral("P1 Math\r\nP2 Art"));
    EXPECT_EQ(timetables[3], timetables[2]);
    EXPECT_EQ(timetables[1], QString()) << "a line that ends at its first comma gives an empty timetable";
    EXPECT_EQ(timetables.size(), StudentStride);

    writeBytes(path, QByteArray(",L1,Hall,Nobody\r\n") + "a7,L2,Gym,\"Lee, Pat\"\r\n" + "9999,L3,Annex,X\r\n");
    LockerImport lockers;
    const ImportCounts lockerCounts = ReadLockerImport(path, lockers);
    EXPECT_EQ(lockerCounts.records, 3);
    EXPECT_EQ(lockerCounts.imported, 2) << "an empty student number names nobody";
    EXPECT_EQ(lockers.numbers[2], QStringLiteral("L2"));
    // The quoted partner keeps its comma.
    EXPECT_EQ(lockers.partners[3], QStringLiteral("Lee, Pat"));
    EXPECT_TRUE(lockers.numbers[1].isEmpty());
}

} // namespace
