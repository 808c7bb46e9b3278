/*
 * Tests the qzdump command-line tool end to end by running it as a child process on a copy of the
 * class folder QZ7B06 and parsing its standard output as JSON. Each test passes the data folder,
 * the year and a class code, then checks the printed class, mark set and side-file tables, the
 * exit code, the message titles, or the bytes left on disk after --resave. The fixtures build on
 * each other: QzdumpTest copies the class and mark-set files, QzdumpSideFilesTest adds the side
 * files, and QzdumpBadFilesTest adds helpers that compare every file with its fixture and resave
 * under a child-process hook. withoutStamp masks the save date, so files written on another day
 * still compare equal.
 */
#include "fixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Gives each test its own copy of the class and mark-set files under the data folder, so a test
// can edit or resave them while the fixture copies stay as they are for comparison.
class QzdumpTest : public TessolinTest {
protected:
    void SetUp() override
    {
        TessolinTest::SetUp();
        // QFile::copy creates no folders, so QZ7B06 must exist before the copies below.
        QDir(dataFolder()).mkpath(QStringLiteral("QZ7B06"));
        // ASSERT_TRUE inside SetUp returns from SetUp at the first failed copy, and gtest then
        // skips the test body; QFile::copy also fails when the target already exists.
        for (const QString name : {QStringLiteral("CL7B.Y06"), QStringLiteral("7B.ICC"), QStringLiteral("E17B.Y06"),
                                   QStringLiteral("E17B.RMK"), QStringLiteral("E17B.1")})
            ASSERT_TRUE(QFile::copy(fixturePath(QStringLiteral("QZ7B06/") + name),
                                    dataPath(QStringLiteral("QZ7B06/") + name)));
    }
    // Runs qzdump and returns its JSON output; the exit code goes to exitCode. The child runs
    // childSetUp between its start and the tool.
    QJsonObject run(const QStringList &args, int *exitCode = nullptr, std::function<void()> childSetUp = {})
    {
        QProcess p;
        // An empty std::function is not installed, so a plain run has no hook; Qt calls the
        // modifier in the child after fork and before exec, so limits and signal settings made
        // there reach only the tool.
        if (childSetUp)
            p.setChildProcessModifier(childSetUp);
        p.start(besideTestProgram(QZDUMP_REL), args);
        // EXPECT rather than ASSERT: a run that passes the 30 second wait is reported, but
        // whatever it printed is still read and parsed.
        EXPECT_TRUE(p.waitForFinished(30000));
        // Callers that pass no pointer ignore the exit code.
        if (exitCode)
            *exitCode = p.exitCode();
        const QByteArray out = p.readAllStandardOutput();
        QJsonParseError error{};
        // Output that is not JSON leaves doc null; doc.object() is then an empty object, so later
        // lookups in the test see empty values, while the EXPECT below prints the raw output.
        const QJsonDocument doc = QJsonDocument::fromJson(out, &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << out.toStdString();
        return doc.object();
    }
    // Masks the save date: "(updated: 2006 09 30)]" becomes "(updated)]". Latin-1 maps each byte
    // to one character and back, so all other bytes, accented ones included, come out unchanged.
    static QByteArray withoutStamp(QByteArray bytes)
    {
        return QString::fromLatin1(bytes)
            .replace(QRegularExpression(QStringLiteral("\\(updated: \\d{4} \\d\\d \\d\\d\\)\\]")), QStringLiteral("(updated)]"))
            .toLatin1();
    }
};

TEST_F(QzdumpTest, PrintsTheClassTables)
{
    int code = -1;
    // The class code is given in lower case and comes back as 7B, so the tool matches it without
    // regard to case.
    const QJsonObject out = run({dataFolder(), QStringLiteral("2006"), QStringLiteral("7b")}, &code);
    EXPECT_EQ(code, 0);
    const QJsonObject cls = out[QStringLiteral("class")].toObject();
    EXPECT_EQ(cls[QStringLiteral("classCode")].toString(), QStringLiteral("7B"));
    EXPECT_EQ(cls[QStringLiteral("classTeacher")].toString(), QStringLiteral("Ms. Côté"));
    EXPECT_EQ(cls[QStringLiteral("studentCount")].toInt(), 2);
    // Two students, one active; the inactive one is the second, checked below by its active flag
    // of 0.
    EXPECT_EQ(cls[QStringLiteral("activeStudentCount")].toInt(), 1);
    EXPECT_EQ(cls[QStringLiteral("oneSeatingPlan")].toInt(), 1);
    const QJsonArray sets = out[QStringLiteral("markSets")].toArray();
    ASSERT_EQ(sets.size(), 2);
    EXPECT_EQ(sets[1].toObject()[QStringLiteral("shortCode")].toString(), QStringLiteral("ART"));
    // Compared exactly: the JSON number parses to the same double as the literal 0.1.
    EXPECT_EQ(sets[1].toObject()[QStringLiteral("weight")].toDouble(), 0.1);
    EXPECT_EQ(sets[1].toObject()[QStringLiteral("masterCourseCode")].toString(), QStringLiteral("ART1O"));
    const QJsonArray students = out[QStringLiteral("students")].toArray();
    ASSERT_EQ(students.size(), 2);
    const QJsonObject zoe = students[0].toObject();
    EXPECT_EQ(zoe[QStringLiteral("lastName")].toString(), QStringLiteral("Lévesque"));
    EXPECT_EQ(zoe[QStringLiteral("misc")].toString(), QStringLiteral("Allergy: peanuts, shellfish"));
    EXPECT_EQ(zoe[QStringLiteral("membership")].toString(), QStringLiteral("11"));
    EXPECT_EQ(zoe[QStringLiteral("program")].toString(), QStringLiteral("Gifted"));
    EXPECT_EQ(zoe[QStringLiteral("courseCodes")].toArray()[0].toString(), QStringLiteral("ENG1D-01"));
    EXPECT_EQ(students[1].toObject()[QStringLiteral("active")].toInt(), 0);
    EXPECT_EQ(out[QStringLiteral("classListOrders")].toObject()[QStringLiteral("alphabetical")].toArray(),
              QJsonArray{1});
    // An empty messages array means the load raised no warning or error.
    EXPECT_TRUE(out[QStringLiteral("messages")].toArray().isEmpty());
}

TEST_F(QzdumpTest, ResaveWritesTheSameClassBack)
{
    // Read before the run, because --resave rewrites the file in place.
    const QByteArray before = readBytes(dataPath(QStringLiteral("QZ7B06/CL7B.Y06")));
    const QJsonObject first = run({dataFolder(), QStringLiteral("2006"), QStringLiteral("7B"), QStringLiteral("--resave")});
    const QByteArray after = readBytes(dataPath(QStringLiteral("QZ7B06/CL7B.Y06")));
    // Both sides are masked, since the resave stamps the file with the day of the run.
    EXPECT_EQ(withoutStamp(after), withoutStamp(before));
    // 7B.ICC is compared with the fixture byte for byte, with no stamp masked.
    EXPECT_EQ(readBytes(dataPath(QStringLiteral("QZ7B06/7B.ICC"))),
              readBytes(fixturePath(QStringLiteral("QZ7B06/7B.ICC"))));
    // A plain run over the resaved files prints the same JSON as the resaving run, so everything
    // the tool shows survives a write and a read back.
    EXPECT_EQ(run({dataFolder(), QStringLiteral("2006"), QStringLiteral("7B")}), first);
    // The mark set, its remarks and its section data are written back as they were read.
    for (const char *name : {"E17B.Y06", "E17B.RMK", "E17B.1"})
        EXPECT_EQ(withoutStamp(readBytes(dataPath(QStringLiteral("QZ7B06/") + name))),
                  withoutStamp(readBytes(fixturePath(QStringLiteral("QZ7B06/") + name))))
            << name;
}

TEST_F(QzdumpTest, PrintsTheLoadedMarkSet)
{
    // markSet is the one mark set loaded with the class, here ENG, while markSets above also lists
    // ART.
    const QJsonObject set = run({dataFolder(), QStringLiteral("2006"), QStringLiteral("7B")})
                                [QStringLiteral("markSet")].toObject();
    EXPECT_EQ(set[QStringLiteral("shortCode")].toString(), QStringLiteral("ENG"));
    EXPECT_EQ(set[QStringLiteral("courseCode")].toString(), QStringLiteral("ENG1D"));
    EXPECT_EQ(set[QStringLiteral("weightingMethod")].toInt(), 2);
    EXPECT_EQ(set[QStringLiteral("calcMethod")].toInt(), 1);
    EXPECT_EQ(set[QStringLiteral("updatedDate")].toString(), QStringLiteral("2006 09 30"));
    const QJsonArray categories = set[QStringLiteral("categories")].toArray();
    ASSERT_EQ(categories.size(), 2);
    EXPECT_EQ(categories[1].toObject()[QStringLiteral("name")].toString(), QStringLiteral("Quizzes"));
    EXPECT_EQ(categories[1].toObject()[QStringLiteral("weight")].toDouble(), 40);
    const QJsonArray entries = set[QStringLiteral("entries")].toArray();
    ASSERT_EQ(entries.size(), 2);
    const QJsonObject essay = entries[0].toObject();
    EXPECT_EQ(essay[QStringLiteral("remark")].toString(), QStringLiteral("Two drafts"));
    // Index 1 of marks is the second student's mark on this first entry.
    const QJsonObject zero = essay[QStringLiteral("marks")].toArray()[1].toObject();
    EXPECT_EQ(zero[QStringLiteral("raw")].toDouble(), -1);
    EXPECT_EQ(zero[QStringLiteral("percent")].toDouble(), -10);
    EXPECT_EQ(zero[QStringLiteral("remark")].toString(), QStringLiteral("Missed"));
    // Sections are shown, and loading them leaves the entry's mark row as the file had it.
    const QJsonArray sections = essay[QStringLiteral("sections")].toArray();
    ASSERT_EQ(sections.size(), 2);
    EXPECT_EQ(sections[1].toObject()[QStringLiteral("title")].toString(), QStringLiteral("Final, revised"));
    EXPECT_EQ(sections[1].toObject()[QStringLiteral("marks")].toArray()[0].toDouble(), 5);
    EXPECT_EQ(essay[QStringLiteral("classMean")].toDouble(), 8);
    // An entry without sections has no sections key at all, not an empty array.
    EXPECT_FALSE(entries[1].toObject().contains(QStringLiteral("sections")));
}

TEST_F(QzdumpTest, MissingClassAndBadArguments)
{
    int code = -1;
    // 9Z has no class file in the folder: exit code 2 with a single load message, still printed as
    // JSON.
    const QJsonObject out = run({dataFolder(), QStringLiteral("2006"), QStringLiteral("9Z")}, &code);
    EXPECT_EQ(code, 2);
    const QJsonArray messages = out[QStringLiteral("messages")].toArray();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].toObject()[QStringLiteral("title")].toString(),
              QStringLiteral("CLASS LIST LOAD ERROR: File not found"));

    QProcess p;
    // With only the data folder, year and class are missing and the tool exits with 1, apart from
    // the 2 of a failed load; this output is not parsed as JSON.
    p.start(besideTestProgram(QZDUMP_REL), {dataFolder()});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 1);
}

// The side files of the class: loaned items and learning skills are read after the class, and
// --resave writes back the same bytes (but for the updated stamp).
class QzdumpSideFilesTest : public QzdumpTest {
protected:
    void SetUp() override
    {
        // The base SetUp runs first, since it creates QZ7B06 for these copies.
        QzdumpTest::SetUp();
        for (const QString &name : sideFiles())
            ASSERT_TRUE(QFile::copy(fixturePath(QStringLiteral("QZ7B06/") + name),
                                    dataPath(QStringLiteral("QZ7B06/") + name)));
    }
    // One list serves SetUp, the resave test and classFiles, so a side file added here is covered
    // by all three.
    static QStringList sideFiles()
    {
        return {QStringLiteral("ENG7B.ATN"), QStringLiteral("7B.SPL"), QStringLiteral("7B.TBL"),
                QStringLiteral("E17B.TBK"), QStringLiteral("7B.MLS")};
    }
};

TEST_F(QzdumpSideFilesTest, PrintsTheSideFiles)
{
    const QJsonObject out = run({dataFolder(), QStringLiteral("2006"), QStringLiteral("7B")});
    EXPECT_TRUE(out[QStringLiteral("messages")].toArray().isEmpty());

    // Student 1 starts on Monday 4 September 2006, is absent on the 5th and late on 3 October;
    // 9 October is a holiday. The tally runs to today, past the whole school year: 260
    // weekdays from 4 September 2006 to 31 August 2007.
    const QJsonObject attendance = out[QStringLiteral("attendance")].toObject();
    EXPECT_EQ(attendance[QStringLiteral("fileName")].toString(), QStringLiteral("ENG7B.ATN"));
    EXPECT_EQ(attendance[QStringLiteral("loaded")].toInt(), 1);
    EXPECT_EQ(attendance[QStringLiteral("absentChars")].toString(), QStringLiteral("A>\u00BB<\u00AB"));
    const QJsonObject first = attendance[QStringLiteral("students")].toArray()[0].toObject();
    // Only the first five day characters of this month string are compared.
    EXPECT_EQ(first[QStringLiteral("months")].toArray()[8].toString().left(5), QStringLiteral("...>A"));
    const QJsonObject tally = first[QStringLiteral("tally")].toObject();
    EXPECT_EQ(tally[QStringLiteral("startDate")].toString(), QStringLiteral("20060904"));
    EXPECT_EQ(tally[QStringLiteral("days")].toInt(), 260);
    EXPECT_EQ(tally[QStringLiteral("dayTotal")].toDouble(), 259.0);
    EXPECT_EQ(tally[QStringLiteral("absences")].toInt(), 2);
    EXPECT_EQ(tally[QStringLiteral("absenceTotal")].toDouble(), 1.0);
    EXPECT_EQ(tally[QStringLiteral("lates")].toInt(), 1);

    const QJsonObject seating = out[QStringLiteral("seating")].toObject();
    EXPECT_EQ(seating[QStringLiteral("fileName")].toString(), QStringLiteral("7B.SPL"));
    EXPECT_EQ(seating[QStringLiteral("rows")].toInt(), 4);
    EXPECT_EQ(seating[QStringLiteral("seatsPerRow")].toInt(), 6);
    // One seat value per student of the class, two here.
    EXPECT_EQ(seating[QStringLiteral("studentSeats")].toArray(), (QJsonArray{13, 0}));
    EXPECT_TRUE(seating[QStringLiteral("unavailableSeats")].toString().endsWith(QStringLiteral("01")));

    const QJsonObject timetable =
        out[QStringLiteral("timetables")].toObject()[QStringLiteral("students")].toArray()[0].toObject();
    EXPECT_EQ(timetable[QStringLiteral("lockerNumber")].toString(), QStringLiteral("212"));
    EXPECT_EQ(timetable[QStringLiteral("lockerPartner")].toString(), QStringLiteral("Sam"));
    // The timetable text keeps its CRLF line break as stored.
    EXPECT_EQ(timetable[QStringLiteral("timetable")].toString(), QStringLiteral("P1 English\r\nP2 Art"));

    const QJsonObject loaned = out[QStringLiteral("loanedItems")].toObject();
    EXPECT_EQ(loaned[QStringLiteral("fileName")].toString(), QStringLiteral("E17B.TBK"));
    EXPECT_EQ(loaned[QStringLiteral("loaded")].toInt(), 1);
    const QJsonArray lists = loaned[QStringLiteral("lists")].toArray();
    ASSERT_EQ(lists.size(), 1);
    EXPECT_EQ(lists[0].toObject()[QStringLiteral("title")].toString(), QStringLiteral("Reader"));
    EXPECT_EQ(lists[0].toObject()[QStringLiteral("value")].toDouble(), 24.95);
    const QJsonObject item = lists[0].toObject()[QStringLiteral("items")].toArray()[0].toObject();
    EXPECT_EQ(item[QStringLiteral("id")].toString(), QStringLiteral("R-12"));
    EXPECT_EQ(item[QStringLiteral("status")].toString(), QStringLiteral("Returned"));

    const QJsonObject skills = out[QStringLiteral("learningSkills")].toObject();
    EXPECT_EQ(skills[QStringLiteral("loaded")].toInt(), 1);
    EXPECT_EQ(skills[QStringLiteral("activeGroup")].toInt(), 1);
    const QJsonArray group1 =
        skills[QStringLiteral("groups")].toArray()[1].toObject()[QStringLiteral("levels")].toArray();
    EXPECT_EQ(group1[0].toArray()[0].toInt(), 1);
    EXPECT_EQ(group1[0].toArray()[12].toInt(), 3);
}

TEST_F(QzdumpSideFilesTest, ResaveWritesTheSideFilesBackUnchanged)
{
    const QJsonObject first =
        run({dataFolder(), QStringLiteral("2006"), QStringLiteral("7B"), QStringLiteral("--resave")});
    for (const QString &name : sideFiles()) {
        const QByteArray written = withoutStamp(readBytes(dataPath(QStringLiteral("QZ7B06/") + name)));
        // Only .MLS is checked by a substring; the other four side files must come back byte for
        // byte apart from the stamp.
        if (name.endsWith(QStringLiteral(".MLS"))) {
            // The skill names and level codes are written from the teacher's settings; the
            // levels come from the file.
            EXPECT_TRUE(written.contains("\r\n1,2,3,4,0,1,2,3,4,0,1,2,3\r\n0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"));
            continue;
        }
        EXPECT_EQ(written, withoutStamp(readBytes(fixturePath(QStringLiteral("QZ7B06/") + name))))
            << name.toStdString();
    }
    // As in the class resave test, rereading the written files prints the same JSON as the
    // resaving run.
    EXPECT_EQ(run({dataFolder(), QStringLiteral("2006"), QStringLiteral("7B")}), first);
}

// Messages of a run as "title: first line of the text".
QStringList Titles(const QJsonObject &out)
{
    // A run with no messages key still gives an empty list, since toArray on a missing value
    // yields an empty array.
    QStringList titles;
    for (const auto &m : out[QStringLiteral("messages")].toArray())
        titles << m.toObject()[QStringLiteral("title")].toString();
    return titles;
}

// Adds checks for runs that must leave the class files alone; it inherits the side-file copies, so
// all ten files are present.
class QzdumpBadFilesTest : public QzdumpSideFilesTest {
protected:
    QStringList classFiles() const
    {
        // Ten names: the five side files and the five class and mark-set files.
        return sideFiles() + QStringList{"CL7B.Y06", "7B.ICC", "E17B.Y06", "E17B.RMK", "E17B.1"};
    }
    // Every file of the class folder is as the fixture has it.
    void expectFixtureFilesUnchanged()
    {
        // Compared without masking the stamp, so even a rewrite that changes only the date fails.
        for (const QString &name : classFiles())
            EXPECT_EQ(readBytes(dataPath(QStringLiteral("QZ7B06/") + name)),
                      readBytes(fixturePath(QStringLiteral("QZ7B06/") + name)))
                << name.toStdString();
    }
    QJsonObject resave(std::function<void()> childSetUp = {})
    {
        // The exit code is dropped; these tests read only the messages and the files.
        return run({dataFolder(), QStringLiteral("2006"), QStringLiteral("7B"), QStringLiteral("--resave")},
                   nullptr, std::move(childSetUp));
    }
};

// A full disk or a file-size limit stops every save short: each one reports its failure and the
// old files stay whole.
TEST_F(QzdumpBadFilesTest, SavesThatCannotWriteTheWholeFileReportItAndKeepTheOldFiles)
{
    const QJsonObject out = resave([] {
        // Ignoring SIGXFSZ makes a write past the limit fail with an error the tool can report,
        // instead of the signal ending the child.
        std::signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limit of 40 bytes per file; set in the child only, so the test process can
        // still write.
        const rlimit limit{40, 40};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    // No file is cut to 40 bytes or replaced: each failed save leaves the old bytes in place.
    expectFixtureFilesUnchanged();
    const QStringList titles = Titles(out);
    // Seven titles in the order the saves run; the class list's message names its file, CL7B.Y06,
    // rather than a kind of save, and no message names 7B.ICC.
    EXPECT_EQ(titles, (QStringList{"CL7B.Y06 ERROR: Disk full", "MARK FILE SAVE ERROR: Disk full",
                                   "ATTENDANCE SAVE ERROR: Disk full", "SEATING SAVE ERROR: Disk full",
                                   "TIMETABLE SAVE ERROR: Disk full", "LOANED ITEMS SAVE ERROR: Disk full",
                                   "LEARNING SKILLS SAVE ERROR: Disk full"}));
}

// A default-set line with a comma too many shifts every item after it: the class opens with
// fewer students (here none) and says so, and nothing is written over the class's files unasked
// (the tool answers every question with its default, No).
TEST_F(QzdumpBadFilesTest, AClassFileNotReadToItsEndCutsNoFile)
{
    QByteArray bytes = readBytes(dataPath(QStringLiteral("QZ7B06/CL7B.Y06")));
    // Asserted first, so the replace below is known to hit a line.
    ASSERT_TRUE(bytes.contains("\r\n1,01\r\n"));
    // A trailing comma adds one item to this line, which shifts each item read after it.
    bytes.replace("\r\n1,01\r\n", "\r\n1,01,\r\n");
    writeBytes(dataPath(QStringLiteral("QZ7B06/CL7B.Y06")), bytes);
    const QJsonObject out = resave();
    EXPECT_EQ(out[QStringLiteral("class")].toObject()[QStringLiteral("studentCount")].toInt(), 0);
    const QStringList titles = Titles(out);
    ASSERT_FALSE(titles.isEmpty());
    EXPECT_EQ(titles[0], QStringLiteral("CLASS LIST LOAD WARNING"));
    // The warning is shown once, though the load stops short.
    EXPECT_EQ(titles.count(QStringLiteral("CLASS LIST LOAD WARNING")), 1);
    // The tool asks whether to replace the file and takes the default, No.
    EXPECT_TRUE(titles.contains(QStringLiteral("REPLACE FILE?")));
    // The class file still holds the edited bytes: nothing rewrote it.
    EXPECT_EQ(readBytes(dataPath(QStringLiteral("QZ7B06/CL7B.Y06"))), bytes);
    for (const QString &name : classFiles())
        if (name != QStringLiteral("CL7B.Y06"))
            EXPECT_EQ(readBytes(dataPath(QStringLiteral("QZ7B06/") + name)),
                      readBytes(fixturePath(QStringLiteral("QZ7B06/") + name)))
                << name.toStdString();
}

// A FIFO or a device in place of a data file fails its load at once; a file linked to another
// file is read through the link but never written through it.
TEST_F(QzdumpBadFilesTest, FilesThatAreNotPlainDataFilesFailWithoutHarm)
{
    const QString folder = dataPath(QStringLiteral("QZ7B06/"));
    // The old files are removed first, since mkfifo and QFile::link fail when the target path
    // exists.
    for (const char *name : {"E17B.RMK", "7B.TBL", "E17B.TBK"})
        QFile::remove(folder + name);
    // A FIFO with no writer blocks an ordinary open for reading, so a load that waited on it would
    // run into the 30 second limit; mkfifo returns 0 on success.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + "E17B.RMK").constData(), 0600), 0);
    // 7B.TBL becomes a symbolic link to the device /dev/zero.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), folder + "7B.TBL"));
    ASSERT_TRUE(QFile::copy(fixturePath(QStringLiteral("QZ7B06/E17B.TBK")), folder + "A27B.TBK"));
    // E17B.TBK becomes a symbolic link to a regular copy, A27B.TBK, so reading it reaches real
    // data.
    ASSERT_TRUE(QFile::link(folder + "A27B.TBK", folder + "E17B.TBK"));
    const QJsonObject out = resave();
    // Exactly two messages, one load error and the refusal to save the loaned items through the
    // link; every other save runs without a message.
    EXPECT_EQ(Titles(out), (QStringList{"DATA FILE LOAD ERROR: Path/File access error Code: 75",
                                        "LOANED ITEMS SAVE ERROR: Path/File access error"}));
    // The loaned items still load through the link.
    EXPECT_EQ(out[QStringLiteral("loanedItems")].toObject()[QStringLiteral("loaded")].toInt(), 1);
    // The link target keeps its bytes: the save did not write through the link.
    EXPECT_EQ(readBytes(folder + "A27B.TBK"), readBytes(fixturePath(QStringLiteral("QZ7B06/E17B.TBK"))));
    // Both links are still links; no save replaced them with regular files.
    EXPECT_TRUE(QFileInfo(folder + "E17B.TBK").isSymLink());
    EXPECT_TRUE(QFileInfo(folder + "7B.TBL").isSymLink());
}

} // namespace
