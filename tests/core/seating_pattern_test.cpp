/*
 * Tests the seating-pattern file, which holds the room size and a mask of the seats marked 999. A
 * pattern is written from the seating globals, read into a SeatingPattern, and then applied back
 * as a separate step. A read returns false and leaves the pattern object untouched when the sizes
 * are missing, out of range or not whole numbers. A mask replaces the marks only when it is
 * exactly 100 characters long.
 */
#include "fixture.h"

#include "core/seating_pattern.h"
#include "core/seating_timetable.h"
#include "core/user_config.h"

#include <QFile>

using namespace QZ07_98;

namespace {

// Each test starts with empty seating tables and a room of 5 rows of 7 seats.
class SeatingPatternTest : public TessolinTest {
protected:
    void SetUp() override
    {
        TessolinTest::SetUp();
        ClearSeatingTables();
        SeatRows = 5;
        SeatsPerRow = 7;
    }
    // Builds a mask of '0' characters with a '1' at each given seat, counting seats from 1. For
    // example, maskWith({4, 15}) puts '1' at indexes 3 and 14 of 100.
    static QByteArray maskWith(std::initializer_list<int> seats, int length = 100)
    {
        QByteArray mask(length, '0');
        for (int seat : seats)
            mask[seat - 1] = '1';
        return mask;
    }
};

TEST_F(SeatingPatternTest, SavedPatternHoldsTheSizesAndTheXMaskAndReadsBack)
{
    SeatMarks[4] = 999;
    SeatMarks[15] = 999;
    SeatMarks[80] = 999; // row 7 is not in use: never written
    const QString path = dataPath(QStringLiteral("room.spx"));
    WriteSeatingPattern(path);
    // The file is "rows,perRow" followed by the quoted mask, each line ending in CR LF. Only seats
    // 4 and 15 appear as '1'.
    EXPECT_EQ(readBytes(path), "5,7\r\n\"" + maskWith({4, 15}) + "\"\r\n");

    ClearSeatingTables();
    // The sizes are changed, so the checks below prove that they came from the file.
    SeatRows = SeatsPerRow = 2;
    SeatingPattern pattern;
    ASSERT_TRUE(ReadSeatingPattern(path, pattern));
    ApplySeatingPattern(pattern);
    EXPECT_EQ(SeatRows, 5);
    EXPECT_EQ(SeatsPerRow, 7);
    // Every seat other than 4 and 15, including seat 80, must be unmarked after applying.
    for (int seat = 1; seat <= 100; ++seat)
        EXPECT_EQ(SeatMarks[seat], seat == 4 || seat == 15 ? 999 : 0) << seat;
}

TEST_F(SeatingPatternTest, FilesAreReadOrRefusedByTheirFields)
{
    struct Case {
        const char *file;
        bool read;
        int rows, perRow;
        bool marksChange; // a whole mask replaces the X seats (seat 9 set, seat 3 cleared)
    };
    const QByteArray mask = maskWith({9});
    // '@' stands for the 100-character mask with seat 9 set and '#' for its first 99 characters.
    // Both are substituted before each file is written.
    const Case cases[] = {
        {"6,6\r\n\"@\"\r\n", true, 6, 6, true},
        {"  \"4\" , 3\r\n\"@\"\r\n", true, 4, 3, true}, // quotes and blanks before a field
        {"4\r\n3\r\n\"@\"\r\n", true, 4, 3, true},      // fields on lines of their own
        {"6,6\r\n\"@0\"\r\n", true, 6, 6, false},       // 101 characters
        {"6,6\r\n\"#\"\r\n", true, 6, 6, false},        // 99 characters
        {"6,6\r\n", true, 6, 6, false},                 // no mask
        {"0,7\r\n\"@\"\r\n", false, 0, 0, false},
        {"12,7\r\n\"@\"\r\n", false, 0, 0, false},
        {"5,1\r\n\"@\"\r\n", false, 0, 0, false},
        {"5.5,7\r\n\"@\"\r\n", false, 0, 0, false},
        {"five,7\r\n\"@\"\r\n", false, 0, 0, false},
        {"5\r\n", false, 0, 0, false},
        {"", false, 0, 0, false},
    };
    const QString path = dataPath(QStringLiteral("p.spx"));
    for (const Case &c : cases) {
        QByteArray file(c.file);
        file.replace("@", mask).replace("#", mask.left(99));
        writeBytes(path, file);
        SeatRows = 5;
        SeatsPerRow = 7;
        ClearSeatingTables();
        // Seat 3 is marked, so a whole mask visibly clears it while a rejected or missing mask
        // leaves it at 999.
        SeatMarks[3] = 999;
        SeatingPattern pattern;
        // Set beforehand, so a failed read can be shown to have left the pattern as it was.
        pattern.rows = 3;
        const bool read = ReadSeatingPattern(path, pattern);
        EXPECT_EQ(read, c.read) << c.file;
        if (!read) {
            EXPECT_EQ(pattern.rows, 3) << c.file;
            continue;
        }
        ApplySeatingPattern(pattern);
        EXPECT_EQ(SeatRows, c.rows) << c.file;
        EXPECT_EQ(SeatsPerRow, c.perRow) << c.file;
        EXPECT_EQ(SeatMarks[9], c.marksChange ? 999 : 0) << c.file;
        EXPECT_EQ(SeatMarks[3], c.marksChange ? 0 : 999) << c.file;
    }
    SeatingPattern pattern;
    // A file that does not exist is refused like a bad one.
    EXPECT_FALSE(ReadSeatingPattern(dataPath(QStringLiteral("missing.spx")), pattern));
}

} // namespace
