// The Palm OS companion's exchange files: index records written byte by byte, entry files, the
// week list and week files, and the placing of a week's codes into the attendance months.
#include "fixture.h"

#include "core/attendance_file.h"
#include "core/attendance_stats.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/settings_defaults.h"
#include "core/user_config.h"
#include "exchange/palm_files.h"

#include <QDir>

using namespace QZ07_98;

namespace {

// One index record: the fields the system reads, and the fields it must keep, by their bytes.
QByteArray IndexRecord(int32_t id, const char *title, const char *month, const char *day, const char *type,
                       const char *status, QByteArray unused61 = "\x07\x08\x09\x0A", QByteArray unused87 = "\xBE\xEF")
{
    // Builds one index record of PalmIndexRecordSize bytes: a 4-byte little-endian ID, then the
    // text fields space-padded to fixed widths, so title sits at 4, month at 44, day at 59, type
    // at 65 and status at 75. Text longer than its width is not cut, which would trip the size
    // check at the end.
    QByteArray r;
    // Low byte first, so 70000 (0x00011170) is written as 70 11 01 00.
    for (int i = 0; i < 4; ++i)
        r.append(char((uint32_t(id) >> (8 * i)) & 0xFF));
    r += QByteArray(title).leftJustified(40, ' ');
    r += QByteArray(month).leftJustified(15, ' ');
    r += QByteArray(day).leftJustified(2, ' ');
    r += unused61; // bytes 61-64: two characters and a 2-byte integer
    r += QByteArray(type).leftJustified(10, ' ');
    r += QByteArray(status).leftJustified(12, ' ');
    // These last two bytes end the record at 89, and the marking test expects them to come back
    // unchanged.
    r += unused87;
    EXPECT_EQ(r.size(), PalmIndexRecordSize);
    return r;
}

} // namespace

// Each test works on class "EV", whose folder SetUp creates under the fixture's data folder, so
// the EV-prefixed files are found there.
class PalmFiles : public TessolinTest {
protected:
    void SetUp() override
    {
        TessolinTest::SetUp();
        // DataRoot and ClassCode are the settings the exchange functions use to find a class
        // folder. Tests that change ClassCode to "XX" rely on no "XX-HVL" folder existing.
        DataRoot = dataFolder();
        ClassCode = QStringLiteral("EV");
        QDir().mkpath(folder());
    }
    QString folder() const { return dataPath(QStringLiteral("EV-HVL")); }
    QString file(const QString &name) const { return folder() + u'/' + name; }
    void writeIndex(const QByteArray &bytes) const { writeBytes(file(QStringLiteral("EV-eval.dat")), bytes); }
    QByteArray index() const { return readBytes(file(QStringLiteral("EV-eval.dat"))); }
};

TEST_F(PalmFiles, IndexRecordsAreReadFieldByField)
{
    // A month of " 9" comes back as "9", so padding and leading spaces are trimmed from the
    // fields.
    writeIndex(IndexRecord(12, "Lab 3", " 9", "7", "NUMBER", "New") +
               IndexRecord(70000, "Quiz \xE9t\xE9", "10", "11", "LETTER", "imported"));
    QList<PalmIndexRecord> records;
    ASSERT_TRUE(ReadPalmIndex(records));
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0].id(), 12);
    EXPECT_EQ(records[0].title(), "Lab 3");
    EXPECT_EQ(records[0].month(), "9");
    EXPECT_EQ(records[0].day(), "7");
    EXPECT_EQ(records[0].type(), "NUMBER");
    EXPECT_EQ(records[0].status(), "New");
    EXPECT_EQ(records[1].id(), 70000);
    EXPECT_EQ(records[1].title(), QStringLiteral("Quiz \u00E9t\u00E9"));
    EXPECT_EQ(records[1].status(), "imported");
}

TEST_F(PalmFiles, RecordCountIsTheLengthOver89ToTheNearestWhole)
{
    // Three whole records are 267 bytes. A stray tail of 44 gives 311/89 = 3.49, which rounds to
    // 3. A tail of 45 gives 312/89 = 3.51, which rounds to 4, so a fourth, short record is listed.
    const QByteArray three = IndexRecord(1, "A", "9", "1", "NUMBER", "") + IndexRecord(2, "B", "9", "2", "NUMBER", "") +
                             IndexRecord(3, "C", "9", "3", "NUMBER", "");
    const struct {
        int stray;
        int records;
    } cases[] = {{0, 3}, {30, 3}, {44, 3}, {45, 4}, {50, 4}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stray);
        writeIndex(three + QByteArray(c.stray, '\x01'));
        QList<PalmIndexRecord> records;
        ASSERT_TRUE(ReadPalmIndex(records));
        EXPECT_EQ(records.size(), c.records);
    }
}

TEST_F(PalmFiles, AMissingIndexIsCreatedOnlyWhereTheFolderExists)
{
    QList<PalmIndexRecord> records;
    ASSERT_TRUE(ReadPalmIndex(records));
    EXPECT_TRUE(records.isEmpty());
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("EV-eval.dat"))));

    ClassCode = QStringLiteral("XX");
    EXPECT_FALSE(ReadPalmIndex(records));
    EXPECT_FALSE(QDir(dataPath(QStringLiteral("XX-HVL"))).exists());
}

TEST_F(PalmFiles, MarkingAnEntryChangesOnlyItsStatus)
{
    // The second record carries unusual bytes in its kept fields (FF, 00, 80, 7F and 00 01), and
    // 20 stray bytes follow it. This proves the rewrite copies them back rather than rebuilding
    // the record.
    const QByteArray before = IndexRecord(5, "Lab 1", "9", "12", "NUMBER", "New") +
                              IndexRecord(9, "Quiz", "10", "2", "LETTER", "New", QByteArray("\xFF\x00\x80\x7F", 4),
                                          QByteArray("\x00\x01", 2)) +
                              QByteArray(20, '\x02');
    writeIndex(before);
    // Row 2 holding ID 9 matches the file, so only bytes 75 to 86 of the second record, its
    // status, may change.
    EXPECT_EQ(MarkPalmIndexEntry(2, 9), HandheldIndexMark::Marked);
    const QByteArray after = index();
    ASSERT_EQ(after.size(), before.size());
    for (int i = 0; i < before.size(); ++i) {
        // For record 1 and the stray tail, at is negative or at least 89, so every one of their
        // bytes is compared.
        const int at = i - PalmIndexRecordSize; // place in record 2
        if (at >= 75 && at < 87)
            continue;
        EXPECT_EQ(after[i], before[i]) << "byte " << i;
    }
    EXPECT_EQ(after.mid(PalmIndexRecordSize + 75, 12), QByteArray("Imported    "));
}

TEST_F(PalmFiles, AnIndexThatDiffersFromTheListIsNotWritten)
{
    // A record of ID 0 between two: the list shows 5 and 7 as rows 1 and 2.
    QByteArray bytes = IndexRecord(5, "A", "9", "1", "NUMBER", "") + IndexRecord(0, "", "", "", "", "") +
                       IndexRecord(7, "B", "9", "2", "NUMBER", "");
    writeIndex(bytes);
    // Row 2 of the file holds ID 0, so the request naming ID 7 is refused. Row 4 lies beyond the
    // three records and is refused the same way.
    EXPECT_EQ(MarkPalmIndexEntry(2, 7), HandheldIndexMark::Mismatch);
    EXPECT_EQ(MarkPalmIndexEntry(4, 7), HandheldIndexMark::Mismatch);
    EXPECT_EQ(index(), bytes);

    // A listed record cut short by the end of the file cannot be rewritten.
    bytes = IndexRecord(5, "A", "9", "1", "NUMBER", "") + IndexRecord(8, "B", "9", "2", "NUMBER", "").left(50);
    writeIndex(bytes);
    QList<PalmIndexRecord> records;
    ASSERT_TRUE(ReadPalmIndex(records));
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[1].id(), 8);
    EXPECT_EQ(records[1].title(), "B");
    // Here the ID matches, but the status bytes at 75 to 86 are missing, so nothing is written.
    EXPECT_EQ(MarkPalmIndexEntry(2, 8), HandheldIndexMark::FileError);
    EXPECT_EQ(index(), bytes);
}

TEST_F(PalmFiles, EntryFilesAreReadWholeOrNotAtAll)
{
    // Fields are comma-separated, and quoted ones keep their commas and spaces. Item 6 is the
    // title, item 10 the day, item 12 the out-of value (its spaces kept), and item 14 the type.
    // Each following line is number, mark, name, remark.
    const QByteArray head = "1,2,3,4,5,\"Lab, Part 2\",7,9,9,\"5\",11,\" 40 \",13,\"letter\",15\r\n";
    writeBytes(file(QStringLiteral("Ev-12.dat")),
               head + "\"S101\",\"B+\",\"Fitzgerald-Moss, K.\",\"late\"\r\n\"s104\",\"\",\"Chen, Lily\",\"\"\r\n");
    HandheldEntry entry;
    ASSERT_TRUE(ReadPalmEntryFile(PalmEntryFileName(12), entry));
    EXPECT_EQ(entry.title, "Lab, Part 2");
    EXPECT_EQ(entry.month, "9");
    EXPECT_EQ(entry.day, "5");
    EXPECT_EQ(entry.outOf, " 40 ");
    EXPECT_EQ(entry.type, "letter");
    ASSERT_EQ(entry.records.size(), 2);
    EXPECT_EQ(entry.records[0].name, "Fitzgerald-Moss, K.");
    EXPECT_EQ(entry.records[0].remark, "late");
    EXPECT_EQ(entry.records[1].number, "s104");
    EXPECT_EQ(entry.records[1].mark, "");
    QString outOf;
    ASSERT_TRUE(ReadPalmEntryOutOf(PalmEntryFileName(12), outOf));
    EXPECT_EQ(outOf, " 40 ");

    const struct {
        const char *name;
        QByteArray bytes;
    } refused[] = {
        {"no student record", head},
        {"ends inside a record", head + "\"S101\",\"7\",\"Fitzgerald-Moss, K.\"\r\n"},
        {"ends before its heading items", "1,2,3,4,5,\"Lab\",7,9\r\n"},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.name);
        writeBytes(file(QStringLiteral("Ev-13.dat")), c.bytes);
        // Every refused file is read into a copy of a good entry. The unchanged title shows a
        // failed read leaves its target as it was.
        HandheldEntry kept = entry;
        EXPECT_FALSE(ReadPalmEntryFile(PalmEntryFileName(13), kept));
        EXPECT_EQ(kept.title, entry.title);
    }
    // Entry file 14 was never written, so both readers fail.
    EXPECT_FALSE(ReadPalmEntryFile(PalmEntryFileName(14), entry));
    EXPECT_FALSE(ReadPalmEntryOutOf(PalmEntryFileName(14), outOf));
}

TEST_F(PalmFiles, WeekKeysNameTheirFilesAndDates)
{
    EXPECT_EQ(PalmWeekFileName(QStringLiteral("06/09/11")), "EV-att-06-09-11.dat");
    // A key is put into the name with slashes turned into dashes, and a key without slashes is
    // used as given.
    EXPECT_EQ(PalmWeekFileName(QStringLiteral("060911")), "EV-att-060911.dat");
    DateFormat = 1;
    FormattedDate.clear();
    // With "20" prepended, the two-digit year of a key becomes a four-digit date to format.
    FormatDateForDisplay(QStringLiteral("20") + QStringLiteral("06/09/11"), 0);
    EXPECT_TRUE(FormattedDate.contains(QStringLiteral("2006"))) << FormattedDate.toStdString();
    EXPECT_TRUE(FormattedDate.contains(QStringLiteral("11"))) << FormattedDate.toStdString();

    // A key that would reach outside the folder opens nothing.
    writeBytes(dataPath(QStringLiteral("EV-att-.dat")), "1,2,3,\"20060911\",5,\"S101\",\"AA\"\r\n");
    for (const char *key : {"../", "..", "06/../../x", ""}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(PalmWeekFileName(QString::fromLatin1(key)), QString());
        HandheldWeek week;
        EXPECT_FALSE(ReadPalmWeekFile(QString::fromLatin1(key), week));
    }
}

TEST_F(PalmFiles, WeekFilesAreReadWholeOrNotAtAll)
{
    // The fourth heading item gives the first day as YYYYMMDD, from which month 9 and day 29 are
    // taken. Each record is a student number and a string of one code per day.
    writeBytes(file(QStringLiteral("EV-att-06-09-29.dat")),
               "\"x\",\"y\",\"z\",\"20060929\",\"w\"\r\n\"S101\",\"AL..\"\r\n\"s105\",\".A\"\r\n");
    HandheldWeek week;
    ASSERT_TRUE(ReadPalmWeekFile(QStringLiteral("06/09/29"), week));
    EXPECT_EQ(week.firstDay, "20060929");
    EXPECT_EQ(week.month, 9);
    EXPECT_EQ(week.day, 29);
    ASSERT_EQ(week.records.size(), 2);
    EXPECT_EQ(week.records[1].number, "s105");
    EXPECT_EQ(week.records[1].codes, ".A");

    const struct {
        const char *name;
        QByteArray bytes;
    } refused[] = {
        {"no record", "\"x\",\"y\",\"z\",\"20060929\",\"w\"\r\n"},
        {"ends inside a record", "\"x\",\"y\",\"z\",\"20060929\",\"w\"\r\n\"S101\"\r\n"},
        {"month 13", "\"x\",\"y\",\"z\",\"20061329\",\"w\"\r\n\"S101\",\"A\"\r\n"},
        {"day 0", "\"x\",\"y\",\"z\",\"20060900\",\"w\"\r\n\"S101\",\"A\"\r\n"},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.name);
        // Every refused case reuses one file name, so each read sees only that case's bytes.
        writeBytes(file(QStringLiteral("EV-att-06-10-02.dat")), c.bytes);
        EXPECT_FALSE(ReadPalmWeekFile(QStringLiteral("06/10/02"), week));
    }
    // No file exists for this key.
    EXPECT_FALSE(ReadPalmWeekFile(QStringLiteral("06/10/09"), week));
}

TEST_F(PalmFiles, TheWeekListIsWrittenBackWithEveryWeek)
{
    QByteArray list;
    // Months k % 12 + 1 and days k % 28 + 1 keep each key a valid date. The 60 lines show the list
    // is not cut short when written back.
    for (int k = 1; k <= 60; ++k)
        list += QStringLiteral("\"06/%1/%2\",\"New %3\"\r\n").arg(k % 12 + 1).arg(k % 28 + 1).arg(k).toLatin1();
    const QString path = file(QStringLiteral("EV-att.dat"));
    writeBytes(path, list);
    QList<PalmWeek> weeks;
    ASSERT_TRUE(ReadPalmWeekList(weeks));
    ASSERT_EQ(weeks.size(), 60);
    EXPECT_EQ(weeks[59].status, "New 60");
    WritePalmWeekList(weeks);
    EXPECT_EQ(readBytes(path), list);

    // The second line has no status item, so the whole list is refused.
    writeBytes(path, "\"06/09/11\",\"New\"\r\n\"06/09/18\"\r\n");
    EXPECT_FALSE(ReadPalmWeekList(weeks));
    ClassCode = QStringLiteral("XX");
    EXPECT_FALSE(ReadPalmWeekList(weeks));
}

TEST_F(PalmFiles, WeekCodesWalkTheDaysAndKeepStartAndStopCodes)
{
    SetDefaultSettings();
    BuildAttendanceCodeLists();
    StudentCount = 3;
    StudentNumbers[1] = QStringLiteral("S101");
    StudentNumbers[2] = QStringLiteral("S102");
    StudentNumbers[3] = QStringLiteral("S103");
    StudentMembership[3] = 0; // deleted students are matched too
    for (int m = 1; m <= 12; ++m)
        DaysInMonth[m] = int16_t(m == 2 ? 28 : (m == 4 || m == 6 || m == 9 || m == 11) ? 30 : 31);
    const QString dots = QString(31, u'.');
    // The » sign is one of the codes that the week's own codes must not overwrite.
    const QString startAbsent = QStringLiteral("\u00BB");

    struct Case {
        const char *name;
        int16_t month, day;
        const char *number;
        const char *codes;
        int student;
        // Expected days of two months: the first and the next.
        int firstMonth;
        QString first;
        int nextMonth;
        QString next;
    };
    const Case cases[] = {
        {"29th of a 30-day month", 9, 29, "S101", "ALAAL..", 1, 9, dots.left(28) + QStringLiteral("AL."), 10,
         QStringLiteral("AAL..") + dots.left(26)},
        {"29 December into January", 12, 29, "S102", "LLAA", 2, 12, dots.left(28) + QStringLiteral("LLA"), 1,
         QStringLiteral("A") + dots.left(30)},
        {"lower-case number, deleted student", 3, 1, "s103", "A", 3, 3, QStringLiteral("A") + dots.left(30), 4,
         QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Months are cleared for the case's student alone, so an untouched month reads back empty.
        for (int m = 1; m <= 12; ++m)
            AttendanceDays[m * StudentStride + c.student].clear();
        HandheldWeek week;
        week.month = c.month;
        week.day = c.day;
        week.records = {{QString::fromLatin1(c.number), QString::fromLatin1(c.codes)}};
        ASSERT_TRUE(PlaceWeekCodes(week));
        EXPECT_EQ(AttendanceDays[c.firstMonth * StudentStride + c.student], c.first);
        EXPECT_EQ(AttendanceDays[c.nextMonth * StudentStride + c.student], c.next);
    }

    // Start and stop codes stay; other days take the file's code, "." included.
    QString september = dots;
    // Day 11 is index 10. Days 11 to 13 get », < and A before the week is placed.
    september[10] = QChar(0xBB);
    september[11] = u'<';
    september[12] = u'A';
    AttendanceDays[9 * StudentStride + 1] = september;
    HandheldWeek week;
    week.month = 9;
    week.day = 11;
    // S999 matches no student. Its record is skipped and placing still succeeds.
    week.records = {{QStringLiteral("S101"), QStringLiteral("LA.>")}, {QStringLiteral("S999"), QStringLiteral("A")}};
    ASSERT_TRUE(PlaceWeekCodes(week));
    // Days 11 and 12 keep » and <. Day 13's A is replaced by the file's "." and day 14 takes ">".
    EXPECT_EQ(AttendanceDays[9 * StudentStride + 1],
              dots.left(10) + startAbsent + QStringLiteral("<.>") + dots.left(17));
}
