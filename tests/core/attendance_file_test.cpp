#include "side_files_fixture.h"

#include "platform/msgbox.h"

#include <QFile>

using namespace QZ07_98;

namespace {

class AttendanceFileTest : public SideFilesTest {
protected:
    void fillSample()
    {
        DayTypes[10] = QString(31, u'.');
        DayTypes[10][8] = u'H';
        AttendanceDays[9 * StudentStride + 1] = QString(31, u'.');
        AttendanceDays[9 * StudentStride + 1][4] = u'>';
        AttendanceDays[10 * StudentStride + 1] = QStringLiteral("..A.L....H.....T......\u00AB........");
        AttendanceDays[10 * StudentStride + 5] = QString(31, u'.');
        AttendanceDays[10 * StudentStride + 5][9] = QChar(0xBB);
    }

    void expectSample()
    {
        EXPECT_EQ(DayTypes[10].mid(8, 1), QStringLiteral("H"));
        EXPECT_EQ(DayTypes[1], QString());
        EXPECT_EQ(AttendanceDays[9 * StudentStride + 1].mid(4, 1), QStringLiteral(">"));
        EXPECT_EQ(AttendanceDays[10 * StudentStride + 1],
                  QStringLiteral("..A.L....H.....T......\u00AB........"));
        EXPECT_EQ(AttendanceDays[10 * StudentStride + 5].mid(9, 1), QStringLiteral("\u00BB"));
    }

    void copyFixture(const QString &name, const QString &as)
    {
        QFile::remove(classFile(as));
        ASSERT_TRUE(QFile::copy(fixturePath(name), classFile(as)));
    }
};

TEST_F(AttendanceFileTest, SaveThenLoadGivesTheSameTablesAndBytes)
{
    fillSample();
    AttendanceLoaded = 1;
    AttendanceChanges = 1;
    SaveAttendance();
    EXPECT_EQ(AttendanceChanges, 0);
    EXPECT_EQ(AttendanceLoaded, 1);
    EXPECT_EQ(AttendanceFileName, QStringLiteral("9A.ATN"));
    const QByteArray first = readBytes(classFile(QStringLiteral("9A.ATN")));
    const QList<QByteArray> lines = first.split('\n');
    ASSERT_GT(lines.size(), 20);
    EXPECT_EQ(lines[3], QByteArray("[This Attendance File belongs to...    (updated: 2006 10 16)]\r"));
    EXPECT_EQ(lines[4],
              QByteArray("Folder: QZ9A06    Class File: CL9A.Y06   Used for ALL Mark Sets\r"));
    EXPECT_EQ(lines[7], QByteArray(" 5 \r"));
    EXPECT_EQ(lines[10], QByteArray(" 9 \r"));
    EXPECT_EQ(lines[13].left(2), QByteArray("\"["));
    // Month 10 of student 1, written in the Windows code page.
    EXPECT_TRUE(first.contains("\"..A.L....H.....T......\xAB........\"\r\n"));

    ClearAttendanceTables();
    LoadAttendance();
    EXPECT_EQ(AttendanceLoaded, 1);
    EXPECT_EQ(AttendanceChanges, 0);
    expectSample();

    AttendanceChanges = 1;
    SaveAttendance();
    EXPECT_EQ(readBytes(classFile(QStringLiteral("9A.ATN"))), first);
}

TEST_F(AttendanceFileTest, AQuotationMarkOrControlCharacterIsWrittenAsNoCode)
{
    // A day string holding characters that would end or break its quoted item.
    AttendanceDays[9 * StudentStride + 1] = QStringLiteral("A\".") + QChar(0) + QStringLiteral("\r\nL") + QString(24, u'.');
    DayTypes[9] = QStringLiteral("H\"\t") + QString(28, u'.');
    // DEL and a byte Windows-1252 leaves undefined (a code read from a file of another code page)
    // break nothing: they are kept.
    const QString kept = QStringLiteral("..A") + QChar(0x7F) + QChar(0x8D) + QString(26, u'.');
    AttendanceDays[9 * StudentStride + 2] = kept;
    AttendanceLoaded = 1;
    AttendanceChanges = 1;
    SaveAttendance();
    ClearAttendanceTables();
    LoadAttendance();
    ASSERT_EQ(AttendanceLoaded, 1);
    EXPECT_EQ(AttendanceDays[9 * StudentStride + 1], QStringLiteral("A.....L") + QString(24, u'.'));
    EXPECT_EQ(DayTypes[9], QStringLiteral("H..") + QString(28, u'.'));
    EXPECT_EQ(AttendanceDays[9 * StudentStride + 2], kept);
}

TEST_F(AttendanceFileTest, PerSetFileIsNamedByTheShortCodeAndNamesTheSet)
{
    OneAttendanceFile = 0;
    AttendanceLoaded = 0; // a file created after a failed load carries the start-month setting
    StartMonthSetting = 8;
    AttendanceChanges = 1;
    SaveAttendance();
    EXPECT_EQ(AttendanceFileName, QStringLiteral("MA9A.ATN"));
    const QList<QByteArray> lines = readBytes(classFile(QStringLiteral("MA9A.ATN"))).split('\n');
    EXPECT_EQ(lines[4], QByteArray("Folder: QZ9A06    Class File: CL9A.Y06   Mark Set: Mathematics\r"));
    EXPECT_EQ(lines[10], QByteArray(" 8 \r"));
    EXPECT_FALSE(QFile::exists(classFile(QStringLiteral("9A.ATN"))));
}

TEST_F(AttendanceFileTest, FileOfFewerStudentsLeavesTheOthersEmptyAndIgnoresItsStartMonth)
{
    copyFixture(QStringLiteral("9A_month.ATN"), QStringLiteral("9A.ATN"));
    AttendanceDays[10 * StudentStride + 5] = QStringLiteral("stale");
    LoadAttendance();
    EXPECT_EQ(AttendanceLoaded, 1);
    EXPECT_EQ(SchoolYearStartMonth, 9); // the file says 1
    EXPECT_EQ(AttendanceDays[10 * StudentStride + 1].mid(2, 3), QStringLiteral("AL."));
    EXPECT_EQ(AttendanceDays[10 * StudentStride + 4], QString());
    EXPECT_EQ(AttendanceDays[10 * StudentStride + 5], QString());
}

// A file cut off in its second month: the month read before the cut must not stay behind.
TEST_F(AttendanceFileTest, FileThatStopsHalfWayLeavesTheTablesEmpty)
{
    writeBytes(classFile(QStringLiteral("9A.ATN")),
               "[T]\r\n[V]\r\n\"\"\r\n[This]\r\nFolder\r\n\"\"\r\n[LastStudent]\r\n 2 \r\n\"\"\r\n"
               "[School Year Starts]\r\n 9 \r\n\"\"\r\n[Attendance Data - DO NOT EDIT!!!]\r\n"
               "\"[January]\"\r\n\"..H\"\r\n\"..A\"\r\n\"..L\"\r\n\"[February]\"\r\n\"...\"\r\n");
    LoadAttendance();
    EXPECT_EQ(AttendanceLoaded, 0);
    EXPECT_EQ(DayTypes[1], QString());
    EXPECT_EQ(AttendanceDays[1 * StudentStride + 1], QString());
    EXPECT_EQ(AttendanceDays[1 * StudentStride + 2], QString());
}

TEST_F(AttendanceFileTest, MissingFileLoadsNothingAndASaveCreatesIt)
{
    LoadAttendance();
    EXPECT_EQ(AttendanceLoaded, 0);
    EXPECT_EQ(AttendanceChanges, 0);
    AttendanceChanges = 1;
    SaveAttendance(); // no question: there is no file to protect
    EXPECT_TRUE(QFile::exists(classFile(QStringLiteral("9A.ATN"))));
}

// A file that exists but cannot be read (here: it claims 301 students) is never replaced by
// the next save without the user's consent.
TEST_F(AttendanceFileTest, UnreadableFileIsReplacedOnlyWhenTheUserAgrees)
{
    const QByteArray damaged("[T]\r\n[V]\r\n\"\"\r\n[This]\r\nFolder\r\n\"\"\r\n[LastStudent]\r\n 301 \r\n");
    writeBytes(classFile(QStringLiteral("9A.ATN")), damaged);
    LoadAttendance();
    EXPECT_EQ(AttendanceLoaded, 0);

    AttendanceChanges = 1;
    answerBoxes({vb::vbNo});
    SaveAttendance();
    EXPECT_EQ(shownBoxTitles().value(0), QStringLiteral("REPLACE FILE?"));
    EXPECT_EQ(readBytes(classFile(QStringLiteral("9A.ATN"))), damaged);
    EXPECT_EQ(AttendanceChanges, 1);

    answerBoxes({vb::vbYes});
    SaveAttendance();
    EXPECT_NE(readBytes(classFile(QStringLiteral("9A.ATN"))), damaged);
    EXPECT_EQ(AttendanceChanges, 0);
}

TEST_F(AttendanceFileTest, FailedSaveReportsAndKeepsTheChanges)
{
    ClassFolderPath = DataRoot + QStringLiteral("\\NoSuchFolder");
    AttendanceLoaded = 1;
    AttendanceChanges = 3;
    answerBoxes({vb::vbOK});
    SaveAttendance();
    ASSERT_EQ(vb::BoxScript::Shown().size(), 1);
    const vb::ShownBox box = vb::BoxScript::Shown()[0];
    EXPECT_TRUE(box.title.startsWith(QStringLiteral("ATTENDANCE SAVE ERROR: ")));
    EXPECT_EQ(box.icon, int(vb::vbCritical));
    EXPECT_EQ(box.text, QStringLiteral("Unexpected Error while trying to Save: \n\n") + DataRoot +
                            QStringLiteral("/NoSuchFolder/9A.ATN\n\n9A.ATN was not written."));
    EXPECT_EQ(AttendanceChanges, 3);
}

// ---------------------------------------------------------------- conversion of the older file

class OldAttendanceTest : public AttendanceFileTest {
protected:
    void SetUp() override
    {
        AttendanceFileTest::SetUp();
        SchoolYear = QStringLiteral("2004");
        SchoolYearFirstText = QStringLiteral("2004");
        SchoolYearSecondText = QStringLiteral("2005");
        copyFixture(QStringLiteral("9A_old.ATT"), QStringLiteral("9A.ATT"));
    }
};

TEST_F(OldAttendanceTest, ConvertsWeeksOfFiveWeekdaysIntoCalendarDays)
{
    const QByteArray old = readBytes(classFile(QStringLiteral("9A.ATT")));
    TeachingWeekdays[1] = 1; // the conversion resets the teaching days to Monday to Friday
    answerBoxes({vb::vbYes, vb::vbOK});
    LoadAttendance();
    ASSERT_EQ(shownBoxTitles(),
              QStringList({QStringLiteral("CONVERT ATTENDANCE DATA"),
                           QStringLiteral("ATTENDANCE CONVERSION")}));
    EXPECT_EQ(MsgAnswer, vb::vbYes);
    EXPECT_EQ(OldAttendanceAsked, 123);
    EXPECT_EQ(AttendanceLoaded, 1);
    EXPECT_EQ(AttendanceChanges, 0);
    EXPECT_EQ(TeachingWeekdays[1], 0);
    EXPECT_EQ(TeachingWeekdays[2], 1);

    // September 2004 began on a Wednesday: positions 1 and 2 are skipped, 3 is day 1, 6 day 6.
    EXPECT_EQ(AttendanceDays[9 * StudentStride + 1], QStringLiteral("CDE..FGHIJ..KLMNO..PQRST..UVWXY"));
    // January 2005 began on a Saturday, May 2005 on a Sunday.
    EXPECT_EQ(AttendanceDays[1 * StudentStride + 1], QStringLiteral("..abcde..fghij..klmno..pqrst..u"));
    EXPECT_EQ(AttendanceDays[5 * StudentStride + 1], QStringLiteral(".ABCDE..FGHIJ..KLMNO..PQRST..UV"));
    EXPECT_EQ(DayTypes[3], QString(31, u'.'));
    // A month text that is not 25 characters long is not converted (the tally after the save
    // then fills the empty text with ".").
    EXPECT_EQ(AttendanceDays[9 * StudentStride + 2], QString(31, u'.'));

    // The current file is written; the older one is left as it was.
    EXPECT_TRUE(QFile::exists(classFile(QStringLiteral("9A.ATN"))));
    EXPECT_EQ(readBytes(classFile(QStringLiteral("9A.ATT"))), old);
}

TEST_F(OldAttendanceTest, OfferIsMadeOncePerOpenedClassAndNotFrom2005On)
{
    answerBoxes({vb::vbNo});
    LoadAttendance();
    EXPECT_EQ(shownBoxTexts().size(), 1);
    LoadAttendance(); // asked already
    EXPECT_EQ(shownBoxTexts().size(), 1);
    EXPECT_FALSE(QFile::exists(classFile(QStringLiteral("9A.ATN"))));

    OldAttendanceAsked = 0; // the class is opened again
    SchoolYear = QStringLiteral("2005");
    LoadAttendance();
    EXPECT_EQ(shownBoxTexts().size(), 1);
}

TEST_F(OldAttendanceTest, UnreadableOlderFileIsReportedAndNothingIsWritten)
{
    writeBytes(classFile(QStringLiteral("9A.ATT")), QByteArray("[T]\r\n"));
    answerBoxes({vb::vbYes, vb::vbOK});
    LoadAttendance();
    ASSERT_EQ(shownBoxTitles().size(), 2);
    EXPECT_TRUE(shownBoxTitles()[1].startsWith(QStringLiteral("ATTENDANCE CONVERSION ERROR: ")));
    EXPECT_TRUE(shownBoxTexts()[1].endsWith(QStringLiteral("9A.ATT\n\nThe file cannot be converted.")));
    EXPECT_EQ(ReplyCode, 1);
    EXPECT_EQ(AttendanceLoaded, 0);
    EXPECT_FALSE(QFile::exists(classFile(QStringLiteral("9A.ATN"))));
}

// ---------------------------------------------------------------- one file or one per set

TEST_F(AttendanceFileTest, SwitchToPerSetFilesAnsweredYesSavesTheGeneralFileForTheSet)
{
    fillSample();
    AttendanceLoaded = 1;
    AttendanceChanges = 1;
    SaveAttendance();
    OneAttendanceFile = 0;
    answerBoxes({vb::vbYes});
    SwitchAttendanceFileMode();
    ASSERT_EQ(vb::BoxScript::Shown().size(), 1);
    EXPECT_EQ(vb::BoxScript::Shown()[0].title, QStringLiteral("Change Attendance File"));
    EXPECT_EQ(vb::BoxScript::Shown()[0].buttons, int(vb::vbYesNoCancel));
    EXPECT_EQ(shownBoxTexts()[0],
              QStringLiteral("You have changed from one attendance file for all Mark Sets to "
                             "separate files for each one.\n\nDo you want to save the current "
                             "general file as the file for Mathematics?"));
    EXPECT_EQ(ClassChanged, 1);
    EXPECT_EQ(AttendanceFileName, QStringLiteral("MA9A.ATN"));
    ClearAttendanceTables();
    LoadAttendance();
    expectSample();
}

TEST_F(AttendanceFileTest, SwitchAnsweredNoEmptiesMemoryAndProtectsBothFiles)
{
    fillSample();
    AttendanceLoaded = 1;
    AttendanceChanges = 1;
    SaveAttendance();
    const QByteArray general = readBytes(classFile(QStringLiteral("9A.ATN")));
    OneAttendanceFile = 0;
    answerBoxes({vb::vbNo});
    SwitchAttendanceFileMode();
    EXPECT_EQ(AttendanceLoaded, 1);
    EXPECT_EQ(AttendanceChanges, 0);
    EXPECT_EQ(AttendanceDays[10 * StudentStride + 1], QString());
    EXPECT_EQ(DayTypes[10], QString());
    EXPECT_FALSE(QFile::exists(classFile(QStringLiteral("MA9A.ATN"))));

    // Back to one file without a question (the name matches neither case): the general file,
    // not read since, is not replaced by the emptied attendance unless the user agrees.
    OneAttendanceFile = 1;
    SwitchAttendanceFileMode();
    EXPECT_EQ(vb::BoxScript::Shown().size(), 1);
    AttendanceChanges = 1;
    answerBoxes({vb::vbNo});
    SaveAttendance();
    EXPECT_EQ(shownBoxTitles().last(), QStringLiteral("REPLACE FILE?"));
    EXPECT_EQ(readBytes(classFile(QStringLiteral("9A.ATN"))), general);
}

TEST_F(AttendanceFileTest, SwitchAnsweredCancelRestoresTheMode)
{
    OneAttendanceFile = 0;
    AttendanceLoaded = 1;
    AttendanceChanges = 1;
    SaveAttendance(); // MA9A.ATN
    OneAttendanceFile = 1;
    answerBoxes({vb::vbCancel});
    SwitchAttendanceFileMode();
    EXPECT_TRUE(shownBoxTexts().value(0).startsWith(
        QStringLiteral("You have changed from separate attendance files for each Mark Set to one "
                       "file for all.\n\nDo you want to save the current file for Mathematics as "
                       "the one file for all other subjects too?")));
    EXPECT_EQ(OneAttendanceFile, 0);
    EXPECT_EQ(ClassChanged, 0);
}

TEST_F(AttendanceFileTest, SwitchAsksNothingWhenNotLoadedOrTheNameMatchesNeitherScheme)
{
    AttendanceLoaded = 0;
    OneAttendanceFile = 0;
    AttendanceFileName = QStringLiteral("9A.ATN");
    SwitchAttendanceFileMode();
    AttendanceLoaded = 1;
    AttendanceFileName = QStringLiteral("OLD9A.ATN"); // the short code changed since
    OneAttendanceFile = 1;
    SwitchAttendanceFileMode();
    EXPECT_TRUE(vb::BoxScript::Shown().isEmpty());
    EXPECT_EQ(OneAttendanceFile, 1);
}

} // namespace
