// The Pocket PC companion's exchange files: the transfer folder named in HVLuser.cfg, the entry
// list, entry files, the week list and week files, all read as streams of items.
#include "fixture.h"

#include "core/attendance_file.h"
#include "core/attendance_stats.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/settings_defaults.h"
#include "core/user_config.h"
#include "exchange/pocket_files.h"
#include "platform/runtime.h"

#include <QDir>

using namespace QZ07_98;

namespace {

// Each line is a five-item entry numbered from `from`, with the title "Quiz k". The date's last
// digit is k % 9 + 1, so k = 1 gives 20061002 and k = 9 gives 20061001, and every date has eight
// characters.
QByteArray Entries(int count, int from = 1)
{
    QByteArray bytes;
    for (int k = from; k < from + count; ++k)
        bytes += QStringLiteral("\"%1\",\"Quiz %1\",\"x\",\"2006100%2\",\"NUMBER\"\r\n").arg(k).arg(k % 9 + 1).toLatin1();
    return bytes;
}

} // namespace

class PocketFiles : public TessolinTest {
protected:
    void SetUp() override
    {
        TessolinTest::SetUp();
        // With class code EV and year 06, the class folder is HVLEV06 under the transfer folder.
        DataRoot = dataFolder();
        ClassCode = QStringLiteral("EV");
        SchoolYearShort = QStringLiteral("06");
        QDir().mkpath(dataPath(QStringLiteral("PPC/Tessolin Transfer/HVLEV06")));
        // The second item, "more", shows that only the first item of the configuration is used.
        writeBytes(programFolder() + QStringLiteral("/HVLuser.cfg"), "\"" + dataPath("PPC").toUtf8() + "\",\"more\"\r\n");
    }
    // The class folder as the program names it.
    QString folder() const { return dataPath(QStringLiteral("PPC")) + QStringLiteral("\\Tessolin Transfer\\HVLEV06"); }
    // folder() gives the backslash form the functions receive, while file() reaches the same
    // folder for writing.
    QString file(const QString &name) const { return dataPath(QStringLiteral("PPC/Tessolin Transfer/HVLEV06/") + name); }
};

TEST_F(PocketFiles, TheTransferFolderIsTheConfigurationsFirstItem)
{
    QString transfer;
    // "\Tessolin Transfer" is appended to the configured folder with a backslash, and
    // PocketClassFolder then appends the class folder name.
    ASSERT_TRUE(ReadPocketTransferFolder(transfer));
    EXPECT_EQ(transfer, dataPath(QStringLiteral("PPC")) + QStringLiteral("\\Tessolin Transfer"));
    EXPECT_EQ(PocketClassFolder(transfer), folder());

    struct Case {
        const char *name;
        const char *file; // nullptr: no configuration file
        QByteArray bytes;
        bool found;
    };
    const Case cases[] = {
        {"no file", nullptr, "", false},
        {"an empty file", "HVLuser.cfg", "", false},
        {"the name in other capitals", "HVLUSER.CFG", "C:\\Handheld\r\n", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both spellings are removed, so the configuration only exists in a case that writes it.
        QFile::remove(programFolder() + QStringLiteral("/HVLuser.cfg"));
        QFile::remove(programFolder() + QStringLiteral("/HVLUSER.CFG"));
        if (c.file)
            writeBytes(programFolder() + u'/' + QLatin1String(c.file), c.bytes);
        transfer.clear();
        EXPECT_EQ(ReadPocketTransferFolder(transfer), c.found);
        if (c.found)
            EXPECT_EQ(transfer, "C:\\Handheld\\Tessolin Transfer");
    }
}

TEST_F(PocketFiles, TheEntryListHoldsEntriesOfFiveItems)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        bool read;
        int count;
        const char *firstId, *firstTitle, *lastId;
    };
    const Case cases[] = {
        {"300 entries: the first 250", "\"Entries\"\r\n" + Entries(300), true, 250, "1", "Quiz 1", "250"},
        {"a header of two items shifts every entry",
         "Entries,7\r\n\"1\",\"Lab\",\"x\",\"20061003\",\"NUMBER\",\"\",\"\",\"\",\"\"\r\n", true, 2, "7", "1", "NUMBER"},
        {"a quoted title keeps its comma", "h\r\n\" 12 \",\"Lab, part 2\",\"x\",\"20061003\",\"LETTER\"\r\n", true, 1,
         "12", "Lab, part 2", "12"},
        {"entries sharing one line", "h," + Entries(2).replace("\r\n", ","), true, 2, "1", "Quiz 1", "2"},
        {"only the header", "\"Entries\"\r\n", true, 0, nullptr, nullptr, nullptr},
        {"an empty file", "", false, 0, nullptr, nullptr, nullptr},
        {"cut inside an entry", "h\r\n" + Entries(3) + "\"4\",\"Quiz 4\",\"x\"\r\n", false, 0, nullptr, nullptr,
         nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(file(QStringLiteral("evlist.hvl")), c.bytes);
        // The list starts with a stale entry, so each case shows the list is replaced, on failure
        // too.
        QList<PocketListedEntry> entries{{QStringLiteral("stale")}};
        ASSERT_EQ(ReadPocketEntryList(folder(), entries), c.read);
        ASSERT_EQ(entries.size(), c.count);
        if (c.count == 0)
            continue;
        // The IDs keep their padding, so they are trimmed before the comparison.
        EXPECT_EQ(vb::Trim(entries[0].id), c.firstId);
        EXPECT_EQ(entries[0].title, c.firstTitle);
        EXPECT_EQ(vb::Trim(entries.last().id), c.lastId);
    }
    QFile::remove(file(QStringLiteral("evlist.hvl")));
    QList<PocketListedEntry> entries;
    EXPECT_FALSE(ReadPocketEntryList(folder(), entries));

    writeBytes(file(QStringLiteral("evlist.hvl")), "h\r\n\"3\",\"Lab\",\"x\",\"20061003\",\"Letter\"\r\n");
    ASSERT_TRUE(ReadPocketEntryList(folder(), entries));
    // The date and type are kept as written, without changing case.
    EXPECT_EQ(entries[0].date, "20061003");
    EXPECT_EQ(entries[0].type, "Letter");
}

TEST_F(PocketFiles, AnEntryFileGivesItsHeadingAndRecords)
{
    // The title holds a comma and a doubled quote. The check further down compares only its first
    // five characters.
    const QByteArray heading = "1,2,3,4,5,\"Lab, \"\"2\",7,\"20070115\",9,\"%1\",11,\"%2\",13\r\n";
    struct Case {
        const char *outOf, *type;
        float outOfValue;
        const char *storedType;
    };
    const Case cases[] = {
        {"40", "number", 40, "NUMBER"}, {"", "LETTER", 100, "LETTER"}, {"0", "level", 100, "NUMBER"},
        {"abc", "Grade", 100, "NUMBER"}, {"-5", "letter", 100, "LETTER"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        writeBytes(file(QStringLiteral("evaluation-12.hvl")),
                   QString::fromLatin1(heading).arg(QLatin1String(c.outOf), QLatin1String(c.type)).toLatin1() +
                       "\"S101\",\"7.5\",\"Fitz, K\",\"late\"\r\n\"S102\",\"\",\"Diaz\",\"\",S103,NM,Bell,ok\r\n");
        HandheldEntry entry;
        // The padded ID " 12 " still reaches evaluation-12.hvl.
        ASSERT_TRUE(ReadPocketEntryFile(folder(), QStringLiteral(" 12 "), entry));
        EXPECT_FLOAT_EQ(HandheldOutOf(entry.outOf), c.outOfValue);
        EXPECT_EQ(entry.type, c.storedType);
        EXPECT_EQ(entry.year, "2007");
        EXPECT_EQ(entry.month, "01");
        EXPECT_EQ(entry.day, "15");
        ASSERT_EQ(entry.records.size(), 3);
        EXPECT_EQ(entry.records[0].remark, "late");
        EXPECT_EQ(entry.records[2].number, "S103");
        EXPECT_EQ(entry.records[2].mark, "NM");
        QString outOf;
        ASSERT_TRUE(ReadPocketEntryOutOf(folder(), QStringLiteral("12"), outOf));
        // ReadPocketEntryOutOf returns the raw item, not the value 100 used in its place.
        EXPECT_EQ(outOf, c.outOf);
    }
    HandheldEntry entry;
    ASSERT_TRUE(ReadPocketEntryFile(folder(), QStringLiteral("12"), entry));
    EXPECT_EQ(entry.title.left(5), "Lab, ");

    struct Bad {
        const char *name;
        QByteArray bytes;
    };
    const Bad bad[] = {
        {"no record after item 13", "1,2,3,4,5,Lab,7,20070115,9,40,11,NUMBER,13\r\n"},
        {"cut inside a record", "1,2,3,4,5,Lab,7,20070115,9,40,11,NUMBER,13\r\nS101,5,Fitz,\"\"\r\nS102,6\r\n"},
        {"cut inside the heading", "1,2,3,4,5,Lab,7\r\n"},
    };
    for (const Bad &b : bad) {
        SCOPED_TRACE(b.name);
        writeBytes(file(QStringLiteral("evaluation-12.hvl")), b.bytes);
        HandheldEntry staged;
        // A heading with no record, a record cut short and a heading cut short are all refused.
        EXPECT_FALSE(ReadPocketEntryFile(folder(), QStringLiteral("12"), staged));
    }
    // No file exists for ID 13.
    EXPECT_FALSE(ReadPocketEntryFile(folder(), QStringLiteral("13"), entry));
}

TEST_F(PocketFiles, IdsAndWeeksThatLeaveTheFolderAreRefused)
{
    // Files that a path out of the class folder would reach.
    const QByteArray entryFile = "1,2,3,4,5,Lab,7,20070115,9,40,11,NUMBER,13\r\nS101,5,Fitz,\"\"\r\n";
    const QByteArray weekFile = "1,2,3,20060918,5\r\nS101,AAAAA,x\r\n";
    // Each target file exists, so a refusal means the path was rejected, not that the file was
    // missing.
    writeBytes(dataPath(QStringLiteral("PPC/Tessolin Transfer/evaluation-.hvl")), entryFile);
    writeBytes(dataPath(QStringLiteral("PPC/evaluation-.hvl")), entryFile);
    writeBytes(dataPath(QStringLiteral("PPC/Tessolin Transfer/att-.hvl")), weekFile);
    writeBytes(dataPath(QStringLiteral("PPC/att-..\\..\\ab.hvl")), weekFile);
    // The empty ID would name "evaluation-.hvl", which is refused even though that name exists one
    // and two folders up.
    for (const char *id : {"..", "../..", "..\\..", " .. ", ""}) {
        SCOPED_TRACE(id);
        HandheldEntry entry;
        QString outOf;
        EXPECT_FALSE(ReadPocketEntryFile(folder(), QLatin1String(id), entry));
        EXPECT_FALSE(ReadPocketEntryOutOf(folder(), QLatin1String(id), outOf));
    }
    // Weeks that contain either separator or "..", whichever way they are written, are refused.
    for (const char *week : {"..\\..\\ab", "../../ab", "..", "a/b"}) {
        SCOPED_TRACE(week);
        HandheldWeek staged;
        EXPECT_FALSE(ReadPocketWeekFile(folder(), QLatin1String(week), staged));
    }
}

TEST_F(PocketFiles, TheWeekListTakesItemsOfEightCharacters)
{
    QByteArray sixty = "\"Attendance weeks\"\r\n";
    for (int k = 0; k < 60; ++k)
        sixty += QDate(2006, 9, 4).addDays(7 * k).toString(QStringLiteral("yyyyMMdd")).toLatin1() + "\r\n";
    struct Case {
        const char *name;
        QByteArray bytes;
        bool read;
        int count;
        const char *first, *last;
    };
    const Case cases[] = {
        {"a header and 60 dates: the first 52", sixty, true, 52, "20060904", "20070827"},
        {"other items skipped", "2006091,\"\",\"20060911\",x,200609180,\"20060918\"", true, 2, "20060911", "20060918"},
        {"only a header", "weeks\r\n", true, 0, nullptr, nullptr},
        {"an empty file", "", false, 0, nullptr, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(file(QStringLiteral("attendance.hvl")), c.bytes);
        // The stale item shows that the list is replaced each time.
        QStringList weeks{QStringLiteral("stale")};
        ASSERT_EQ(ReadPocketWeekList(folder(), weeks), c.read);
        ASSERT_EQ(weeks.size(), c.count);
        if (c.count > 0) {
            EXPECT_EQ(weeks.first(), c.first);
            EXPECT_EQ(weeks.last(), c.last);
        }
    }
    QFile::remove(file(QStringLiteral("attendance.hvl")));
    QStringList weeks;
    EXPECT_FALSE(ReadPocketWeekList(folder(), weeks));
}

TEST_F(PocketFiles, AWeekFileGivesItsFirstDayAndCodes)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        bool read;
    };
    const Case cases[] = {
        {"records of three items", "1,2,3,\"20061229\",5\r\nS101,\"ALA..\",x\r\n\"s104\",\"AAAAA\",\"y\"\r\n", true},
        {"no record after item 5", "1,2,3,\"20061229\",5\r\n", false},
        {"cut inside a record", "1,2,3,\"20061229\",5\r\nS101,\"ALA..\",x,S104\r\n", false},
        {"no month to start from", "1,2,3,\"20061329\",5\r\nS101,\"ALA..\",x\r\n", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(file(QStringLiteral("att-20061229.hvl")), c.bytes);
        HandheldWeek week;
        ASSERT_EQ(ReadPocketWeekFile(folder(), QStringLiteral("20061229"), week), c.read);
        if (!c.read)
            continue;
        EXPECT_EQ(week.firstDay, "20061229");
        // The month and day are taken from the week's first day as numbers.
        EXPECT_EQ(week.month, 12);
        EXPECT_EQ(week.day, 29);
        ASSERT_EQ(week.records.size(), 2);
        EXPECT_EQ(week.records[1].number, "s104");
        EXPECT_EQ(week.records[1].codes, "AAAAA");
    }
    HandheldWeek week;
    // No file exists for the week 20061230.
    EXPECT_FALSE(ReadPocketWeekFile(folder(), QStringLiteral("20061230"), week));
}

TEST_F(PocketFiles, CodesPastTheMonthsEndGoOnIntoTheNextMonth)
{
    // The default settings and code lists make A and L known codes for PlaceWeekCodes.
    SetDefaultSettings();
    BuildAttendanceCodeLists();
    writeBytes(file(QStringLiteral("att-20061229.hvl")), "1,2,3,20061229,5\r\nS1,ALAAL,x\r\n");
    StudentCount = 1;
    StudentNumbers[1] = QStringLiteral("S1");
    // Both months are set to 31 days, so the two expected strings are 31 characters long.
    DaysInMonth[12] = 31;
    DaysInMonth[1] = 31;
    AttendanceDays[12 * StudentStride + 1].clear();
    AttendanceDays[1 * StudentStride + 1].clear();
    HandheldWeek week;
    ASSERT_TRUE(ReadPocketWeekFile(folder(), QStringLiteral("20061229"), week));
    ASSERT_TRUE(PlaceWeekCodes(week));
    // Starting on 29 December, "ALAAL" fills 29 to 31 December with ALA and 1 to 2 January with
    // AL.
    EXPECT_EQ(AttendanceDays[12 * StudentStride + 1], QString(28, u'.') + QStringLiteral("ALA"));
    EXPECT_EQ(AttendanceDays[1 * StudentStride + 1], QStringLiteral("AL") + QString(29, u'.'));
}
