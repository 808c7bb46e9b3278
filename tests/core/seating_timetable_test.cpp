/*
 * Tests the class seating plan and the timetable-and-locker side file. A plan file is named from
 * the class code, with the mark set's short code in front when each set keeps its own plan. It
 * holds a fixed header, the sizes, the last student number, a 100-seat mask and one seat per
 * student. A load that fails half way keeps memory as it was, clears the loaded and changed flags,
 * and makes the next save ask before replacing the file. Switching between one plan and per-set
 * plans asks whether to carry the current plan over.
 */
#include "side_files_fixture.h"

#include "core/seating_timetable.h"
#include "core/class_file.h"
#include "platform/msgbox.h"

#include <QFile>

using namespace QZ07_98;

namespace {

// Each test starts from a room of 5 rows of 7 seats, with empty seating and locker tables.
class SeatingFileTest : public SideFilesTest {
protected:
    void SetUp() override
    {
        SideFilesTest::SetUp();
        SeatRows = 5;
        SeatsPerRow = 7;
        ClearSeatingTables();
        ClearLockerTables();
    }

    // Builds the fixed opening lines of a plan file up to the sizes heading. The argument goes
    // right after the class file name to name the plan's scope.
    static QByteArray header(const QByteArray &where)
    {
        return "[Tessolin 2007 - test]\r\n[Version 1.0]\r\n\"\"\r\n[This Seating File belongs "
               "to...    (updated: 2006 10 16)]\r\nFolder: QZ9A06    Class File: CL9A.Y06" +
               where + "\r\n\"\"\r\n[Number of Rows / Seats per Row]\r\n";
    }
};

TEST_F(SeatingFileTest, PlanRoundTripsWithTheExactLinesOfTheFile)
{
    SeatRows = 4;
    SeatsPerRow = 6;
    StudentSeats[1] = 11;
    StudentSeats[2] = 46;
    StudentSeats[5] = 23;
    SeatMarks[3] = 999;
    SeatMarks[100] = 999;
    // With one plan for all sets, the file takes the class code and the save also marks the plan
    // as loaded.
    SaveSeatingPlan();
    EXPECT_EQ(SeatingFileName, QStringLiteral("9A.SPL"));
    EXPECT_EQ(SeatingLoaded, 1);
    // Marks on seats 3 and 100 give a '1' at the third and the last of the 100 characters.
    const QByteArray mask = "001" + QByteArray(96, '0') + "1";
    // After the sizes come an empty quoted line, the last student number 5, the quoted mask, and
    // the seats of students 1 to 5, with 0 for students 3 and 4, who have none.
    const QByteArray expected = header("   Used for ALL Mark Sets") +
                                "4,6\r\n\"\"\r\n[LastStudent]\r\n5\r\n\"" + mask +
                                "\"\r\n11\r\n46\r\n0\r\n0\r\n23\r\n";
    const QByteArray written = readBytes(classFile(QStringLiteral("9A.SPL")));
    EXPECT_EQ(written, expected);

    // The tables and sizes are wiped, so each value checked next must come from the file.
    ClearSeatingTables();
    SeatRows = SeatsPerRow = 2;
    LoadSeatingPlan();
    EXPECT_EQ(SeatingLoaded, 1);
    EXPECT_EQ(SeatRows, 4);
    EXPECT_EQ(SeatsPerRow, 6);
    EXPECT_EQ(StudentSeats[2], 46);
    EXPECT_EQ(StudentSeats[5], 23);
    EXPECT_EQ(SeatMarks[3], 999);
    // Seat 4 has '0' in the mask and stays unmarked.
    EXPECT_EQ(SeatMarks[4], 0);
    EXPECT_EQ(SeatMarks[100], 999);
    // Saving what was loaded reproduces the first file exactly.
    SaveSeatingPlan();
    EXPECT_EQ(readBytes(classFile(QStringLiteral("9A.SPL"))), written);
}

TEST_F(SeatingFileTest, PerSetPlanIsNamedByTheShortCode)
{
    // With per-set plans, the mark set's short code comes before the class code, and the header
    // names the mark set instead of all sets.
    OneSeatingPlan = 0;
    SaveSeatingPlan();
    EXPECT_EQ(SeatingFileName, QStringLiteral("MA9A.SPL"));
    EXPECT_TRUE(readBytes(classFile(QStringLiteral("MA9A.SPL")))
                    .startsWith(header("   Mark Set: Mathematics")));

    // A short code from the class file never leads out of the class folder.
    CurrentSetShortCode = QStringLiteral("../x/");
    // The short code "../x/" appears as "__x_" in the file name.
    SaveSeatingPlan();
    EXPECT_EQ(SeatingFileName, QStringLiteral("__x_9A.SPL"));
    EXPECT_TRUE(QFile::exists(classFile(QStringLiteral("__x_9A.SPL"))));
    // The per-set attendance file name uses the same cleaned prefix.
    OneAttendanceFile = 0;
    EXPECT_EQ(AttendanceFileBase(), QStringLiteral("__x_9A"));
}

TEST_F(SeatingFileTest, ShortFileAndShortMaskLeaveWhatWasInMemory)
{
    StudentSeats[1] = 12;
    StudentCount = 3;
    // The plan is saved while the class has 3 students.
    SaveSeatingPlan();
    StudentCount = 5;
    StudentSeats[4] = 33; // added after the save
    SeatMarks[7] = 999;
    // The file's last student is 2 and its mask is only 4 characters. The mask is ignored, so seat
    // 7 keeps its mark and seat 2 stays unmarked although the mask has '1' there. Student 4,
    // beyond the file's last student, keeps the seat set in memory.
    writeBytes(classFile(QStringLiteral("9A.SPL")),
               header("") + "3,3\r\n\"\"\r\n[LastStudent]\r\n2\r\n\"0101\"\r\n21\r\n22\r\n");
    LoadSeatingPlan();
    EXPECT_EQ(SeatingLoaded, 1);
    EXPECT_EQ(StudentSeats[1], 21);
    EXPECT_EQ(StudentSeats[4], 33);
    EXPECT_EQ(SeatMarks[7], 999);
    EXPECT_EQ(SeatMarks[2], 0);
}

TEST_F(SeatingFileTest, CountsOutsideTheTablesFailTheLoad)
{
    // Each file breaks one bound: 11 rows, 1 seat per row, a last student of 301, a seat of 101,
    // or one seat line fewer than the last student calls for.
    const QByteArray bad[] = {
        header("") + "11,5\r\n\"\"\r\n[LastStudent]\r\n2\r\n\"\"\r\n1\r\n2\r\n",
        header("") + "5,1\r\n\"\"\r\n[LastStudent]\r\n2\r\n\"\"\r\n1\r\n2\r\n",
        header("") + "5,5\r\n\"\"\r\n[LastStudent]\r\n301\r\n\"\"\r\n1\r\n2\r\n",
        header("") + "5,5\r\n\"\"\r\n[LastStudent]\r\n2\r\n\"\"\r\n1\r\n101\r\n",
        header("") + "5,5\r\n\"\"\r\n[LastStudent]\r\n2\r\n\"\"\r\n1\r\n",
    };
    for (const QByteArray &file : bad) {
        writeBytes(classFile(QStringLiteral("9A.SPL")), file);
        // These values differ from every bad file, so the checks can show that the failed load
        // restored them.
        SeatRows = 4;
        SeatsPerRow = 6;
        StudentSeats[1] = 9;
        SeatingLoaded = 1;
        SeatingChanged = 1;
        LoadSeatingPlan();
        EXPECT_EQ(SeatingLoaded, 0) << file.toStdString();
        EXPECT_EQ(SeatingChanged, 0);
        // A file failing half way leaves the plan in memory as it was.
        EXPECT_EQ(SeatRows, 4) << file.toStdString();
        EXPECT_EQ(SeatsPerRow, 6) << file.toStdString();
        EXPECT_EQ(StudentSeats[1], 9) << file.toStdString();
    }
    // The damaged plan is not overwritten without a question.
    answerBoxes({vb::vbNo});
    // After the failed load, the save asks REPLACE FILE? first. Answered No, the last bad file
    // stays as it was written.
    SaveSeatingPlan();
    EXPECT_EQ(shownBoxTitles(), QStringList({QStringLiteral("REPLACE FILE?")}));
    EXPECT_EQ(readBytes(classFile(QStringLiteral("9A.SPL"))), bad[4]);
}

TEST_F(SeatingFileTest, SwitchAnsweredYesWritesThePlanUnderTheNewName)
{
    StudentSeats[2] = 15;
    // The general plan, 9A.SPL, is written while the class still uses one plan for all sets.
    SaveSeatingPlan();
    OneSeatingPlan = 0;
    // Answering Yes saves the current plan under the per-set name and marks the class as changed.
    answerBoxes({vb::vbYes});
    SwitchSeatingFileMode();
    ASSERT_EQ(vb::BoxScript::Shown().size(), 1);
    EXPECT_EQ(vb::BoxScript::Shown()[0].title, QStringLiteral("CHANGE SEATING"));
    EXPECT_EQ(shownBoxTexts()[0],
              QStringLiteral("You have changed from one seating plan for all Mark Sets to separate "
                             "plans for each.\n\nDo you want to save the current general plan as "
                             "the plan for Mathematics?"));
    EXPECT_EQ(SeatingFileName, QStringLiteral("MA9A.SPL"));
    EXPECT_EQ(ClassChanged, 1);
    EXPECT_TRUE(QFile::exists(classFile(QStringLiteral("MA9A.SPL"))));
}

TEST_F(SeatingFileTest, SwitchAnsweredNoStartsAnEmptyPlanOfTheSameRoom)
{
    SeatRows = 4;
    StudentSeats[2] = 15;
    SeatMarks[5] = 999;
    OneSeatingPlan = 0;
    // The per-set file is written first. Its bytes are kept to show that the later save does not
    // replace it unasked.
    SaveSeatingPlan(); // MA9A.SPL
    const QByteArray perSet = readBytes(classFile(QStringLiteral("MA9A.SPL")));
    OneSeatingPlan = 1;
    answerBoxes({vb::vbNo});
    SwitchSeatingFileMode();
    EXPECT_TRUE(shownBoxTexts().value(0).endsWith(
        QStringLiteral("Do you want to save the current plan for Mathematics as the plan for all "
                       "other subjects too?")));
    // Answering No empties the students' seats but keeps the room size and seat marks. The plan
    // counts as loaded and unchanged, and nothing is written under the general name.
    EXPECT_EQ(StudentSeats[2], 0);
    EXPECT_EQ(SeatMarks[5], 999);
    EXPECT_EQ(SeatRows, 4);
    EXPECT_EQ(SeatingLoaded, 1);
    EXPECT_EQ(SeatingChanged, 0);
    EXPECT_FALSE(QFile::exists(classFile(QStringLiteral("9A.SPL"))));

    // Going back to per-set plans: the set's file, not read since, is not replaced silently.
    OneSeatingPlan = 0;
    // Answered No, so the per-set file must keep the bytes it had.
    answerBoxes({vb::vbNo});
    SaveSeatingPlan();
    EXPECT_EQ(shownBoxTitles().last(), QStringLiteral("REPLACE FILE?"));
    EXPECT_EQ(readBytes(classFile(QStringLiteral("MA9A.SPL"))), perSet);
}

TEST_F(SeatingFileTest, SwitchCancelRestoresAndNothingIsAskedWithoutAPlan)
{
    SaveSeatingPlan();
    OneSeatingPlan = 0;
    answerBoxes({vb::vbCancel});
    SwitchSeatingFileMode();
    // Cancel puts the plan mode back as it was before the switch.
    EXPECT_EQ(OneSeatingPlan, 1);
    SeatingLoaded = 0;
    OneSeatingPlan = 0;
    // With no plan loaded, the switch asks nothing, so only the cancelled box is counted.
    SwitchSeatingFileMode();
    EXPECT_EQ(vb::BoxScript::Shown().size(), 1);
}

// ---------------------------------------------------------------- timetables and lockers

TEST_F(SeatingFileTest, TimetablesAndLockersRoundTripWithLineBreaks)
{
    LockerNumbers[1] = QStringLiteral("114");
    LockerLocations[1] = QStringLiteral("East hall");
    LockerPartners[1] = QStringLiteral("Jo");
    StudentTimetables[1] = QStringLiteral("P1 Math\r\nP2 Art");
    StudentTimetables[5] = QStringLiteral("Gym");
    SaveTimetableLockers();
    const QByteArray written = readBytes(classFile(QStringLiteral("9A.TBL")));
    // Fields are quoted and separated by commas, the last student number has a space on each side,
    // and a timetable's CR LF stays inside its quotes. Student 2, with nothing set, gets empty
    // quoted fields.
    EXPECT_TRUE(written.contains("[LastStudent]\r\n 5 \r\n\"114\",\"East hall\",\"Jo\"\r\n"
                                 "\"P1 Math\r\nP2 Art\"\r\n\"\",\"\",\"\"\r\n\"\"\r\n"));

    ClearLockerTables();
    StudentTimetables[1].clear();
    StudentTimetables[5].clear();
    LoadTimetableLockers();
    EXPECT_EQ(LockerNumbers[1], QStringLiteral("114"));
    EXPECT_EQ(LockerPartners[1], QStringLiteral("Jo"));
    EXPECT_EQ(StudentTimetables[1], QStringLiteral("P1 Math\r\nP2 Art"));
    EXPECT_EQ(StudentTimetables[5], QStringLiteral("Gym"));
    // Saving what was loaded reproduces the file exactly, line breaks included.
    SaveTimetableLockers();
    EXPECT_EQ(readBytes(classFile(QStringLiteral("9A.TBL"))), written);
}

TEST_F(SeatingFileTest, MissingTimetableFileKeepsLockersUntilAnotherClassIsOpened)
{
    LockerNumbers[2] = QStringLiteral("7");
    StudentTimetables[2] = QStringLiteral("x");
    SaveTimetableLockers();
    QFile::remove(classFile(QStringLiteral("9A.TBL")));
    LockerNumbers[3] = QStringLiteral("8"); // imported, not saved yet
    // With the file gone, timetables are cleared but lockers in memory are kept, including the
    // unsaved locker 3.
    LoadTimetableLockers();
    EXPECT_EQ(StudentTimetables[2], QString());
    EXPECT_EQ(LockerNumbers[3], QStringLiteral("8"));

    // Opening another class empties the class tables, lockers included.
    ClearClass();
    // ClearClass empties both the saved and the unsaved locker.
    EXPECT_EQ(LockerNumbers[2], QString());
    EXPECT_EQ(LockerNumbers[3], QString());
}

} // namespace
