/*
 * Checks how an entry's section file is loaded and saved. The section file splits one entry into
 * titled sections, each with an out-of value, a bonus flag and a mark per student. SetUp loads a
 * fixture mark file with two entries. Each test then places a section file beside it, calls
 * LoadEntrySections or SaveEntrySections, and inspects the globals those fill, ReplyCode, the
 * message boxes shown and the bytes left on disk. The section file name joins the mark file's stem
 * with the entry number.
 */
#include "core/entry_sections.h"
#include "core/mark_file.h"
#include "markset_support.h"
#include "platform/msgbox.h"

#include <QFile>

using namespace QZ07_98;

namespace {

class EntrySectionsTest : public MarkSetTest {
protected:
    // Sets row 1 of StudentMembership for students 1 to 3 before the mark file is read, so the
    // load sees those three students as members.
    void SetUp() override
    {
        MarkSetTest::SetUp();
        for (int s = 1; s <= 3; ++s)
            StudentMembership[1 * StudentStride + s] = 1;
        // The mark file is copied to the path the loader reads, so every test starts from the same
        // unmodified fixture.
        writeBytes(markFilePath(), readBytes(fixturePath("A17A.Y06")));
        LoadMarkFile(int16_t(0));
        // The tests below use entries 1 and 2, so a fixture that loads any other count stops the
        // test here.
        ASSERT_EQ(EntryCount, 2);
    }
    void installSections(const QByteArray &bytes) { writeBytes(classPath("A17A.2"), bytes); }
    QByteArray sectionsFixture() { return readBytes(fixturePath("A17A.2")); }
    // The int16_t cast matches the parameter type, so callers can pass plain int entry numbers.
    static void load(int e) { LoadEntrySections(int16_t(e)); }
};

TEST_F(EntrySectionsTest, ReadsTheSectionFileAndWritesItBackByteForByte)
{
    installSections(sectionsFixture());
    load(2);
    EXPECT_EQ(ReplyCode, 0);
    ASSERT_EQ(SectionCount, 3);
    EXPECT_EQ(SectionTitles[1], "Part A, reading"); // read as a whole line
    EXPECT_EQ(SectionOutOf[2], 4);
    EXPECT_EQ(SectionBonusFlags[3], 1);
    // SectionMarks is indexed section * StudentStride + student, so this is section 2, student 3.
    EXPECT_FLOAT_EQ(SectionMarks[2 * StudentStride + 3], 4);
    EXPECT_FLOAT_EQ(SectionMarks[3 * StudentStride + 1], 1);
    // The entry's statistics follow the load.
    EXPECT_EQ(RegularSectionsOutOf, 7);
    EXPECT_EQ(BonusSectionsOutOf, 1);
    EXPECT_FLOAT_EQ(EntryClassMeans[2], 6.5f);

    SaveEntrySections(int16_t(2));
    QByteArray expected = sectionsFixture();
    // The saved file may differ from the fixture only in its header's update stamp. Every other
    // byte, including spacing and line ends, must come back unchanged.
    expected.replace("(updated: 2006 09 30)", "(updated: 2006 10 16)");
    EXPECT_EQ(readBytes(classPath("A17A.2")), expected);
}

// Entry 1 has no section file, so the loader builds one section from the entry itself. The cases
// show the out-of value is rounded half to even: 12.5 gives 12 and 13.5 gives 14.
TEST_F(EntrySectionsTest, SingleSectionMirrorsTheEntryWithoutAFile)
{
    const struct {
        float outOf;
        int16_t rounded;
    } cases[] = {{12.5f, 12}, {13.5f, 14}, {20, 20}};
    for (const auto &c : cases) {
        EntryOutOf[1] = c.outOf;
        load(1);
        EXPECT_EQ(ReplyCode, 0);
        EXPECT_EQ(SectionCount, 1);
        EXPECT_EQ(SectionOutOf[1], c.rounded);
        EXPECT_EQ(RegularSectionsOutOf, c.rounded);
        EXPECT_EQ(SectionTitles[1], "Unit test 1");
        // The section marks are copied from entry 1's marks in the mark file fixture. A -1 mark is
        // carried over as -1.
        EXPECT_FLOAT_EQ(SectionMarks[1 * StudentStride + 1], 16);
        EXPECT_FLOAT_EQ(SectionMarks[1 * StudentStride + 2], -1);
        EXPECT_EQ(SectionBonusFlags[1], 0);
    }
}

TEST_F(EntrySectionsTest, LocationLineForms)
{
    QByteArray bytes = sectionsFixture();
    // The location line may use the "Data File:" label in place of "Mark File:" and still load all
    // three sections.
    installSections(bytes.replace("   Mark File: ", "   Data File: "));
    load(2);
    EXPECT_EQ(ReplyCode, 0);
    EXPECT_EQ(SectionCount, 3);

    bytes = sectionsFixture();
    // A folder name that differs from the current one shows an error box. The load still ends with
    // ReplyCode 0 and a single untitled section.
    installSections(bytes.replace("QZ7A06", "QZ7B06"));
    // answerBoxes queues the reply for the one box this load shows.
    answerBoxes({vb::vbOK});
    load(2);
    EXPECT_EQ(ReplyCode, 0);
    EXPECT_EQ(SectionCount, 1);
    EXPECT_TRUE(SectionTitles[1].isEmpty());
    EXPECT_EQ(shownBoxTitles().last(), "RAW DATA LOAD ERROR");
    EXPECT_EQ(shownBoxTexts().last(),
              "Sorry! Can't load the Data File [A17A.2]\n\nIt should be located in...\nFolder: "
              "QZ7B06    Class File: CL7A.Y06   Mark File: A17A.Y06\n\nThis does not match the "
              "current path.");
}

TEST_F(EntrySectionsTest, FewerStudentsInTheFileLeaveTheOthersEmpty)
{
    StudentCount = 5;
    // A stale mark for student 5 is planted so the test can show that the load clears it.
    SectionMarks[1 * StudentStride + 5] = 3;
    QByteArray bytes = sectionsFixture();
    // The last-student line drops from 3 to 2, and the third student's mark is removed from each
    // of the three sections, so the file stays consistent.
    installSections(bytes.replace("[LastStudent]\r\n 3 ", "[LastStudent]\r\n 2 ")
                        .replace(" 2 \r\n 0 \r\n 3 \r\nPart B", " 2 \r\n 0 \r\nPart B")
                        .replace(" 2 \r\n 0 \r\n 4 \r\nBonus", " 2 \r\n 0 \r\nBonus")
                        .replace(" 1 \r\n 0 \r\n 1 \r\n", " 1 \r\n 0 \r\n"));
    load(2);
    EXPECT_EQ(ReplyCode, 0);
    EXPECT_FLOAT_EQ(SectionMarks[1 * StudentStride + 1], 2);
    // Students the file does not list get 0, not -1, including student 5 beyond the original
    // three.
    EXPECT_FLOAT_EQ(SectionMarks[1 * StudentStride + 3], 0);
    EXPECT_FLOAT_EQ(SectionMarks[1 * StudentStride + 5], 0);
}

TEST_F(EntrySectionsTest, UnreadableFilesGiveTheCantFindMessage)
{
    const struct {
        const char *what;
        int sections;
        QByteArray file;
        const char *title;
    } cases[] = {
        {"missing", 3, QByteArray(), "File not found  (Code:  53)"},
        {"sections raised", 4, sectionsFixture(), "Input past end of file  (Code:  62)"},
        {"301 students", 3, sectionsFixture().replace("[LastStudent]\r\n 3 ", "[LastStudent]\r\n 301 "),
         "Subscript out of range  (Code:  9)"},
        {"14 sections", 14, sectionsFixture(), "Subscript out of range  (Code:  9)"},
    };
    for (const auto &c : cases) {
        // The file is removed first so that the "missing" case really has none and the others
        // start fresh.
        QFile::remove(classPath("A17A.2"));
        if (!c.file.isEmpty())
            installSections(c.file);
        EntrySectionCounts[2] = int16_t(c.sections);
        answerBoxes({vb::vbOK});
        load(2);
        EXPECT_EQ(ReplyCode, 99) << c.what;
        // Even after a failed read, SectionCount is kept within MaxSections.
        EXPECT_LE(SectionCount, MaxSections) << c.what;
        EXPECT_EQ(shownBoxTitles().last(), c.title) << c.what;
        EXPECT_EQ(vb::BoxScript::Shown().last().icon, vb::vbQuestion);
        EXPECT_EQ(shownBoxTexts().last(), "Can't find the Data File [A17A.2]\n\nYou should not "
                                          "modify the Mark File for this class!");
    }
}

// A section file read only in part stays on disk until the user agrees to replace it; a title
// line of 4096 bytes is read whole.
TEST_F(EntrySectionsTest, SideFileGuardKeepsASectionFileReadOnlyInPart)
{
    // "Part B, " is 8 bytes, so with 4088 more the title line is exactly 4096 bytes long.
    const QByteArray longTitle = "Part B, " + QByteArray(4088, 'x');
    installSections(sectionsFixture().replace("Part B\r\n", longTitle + "\r\n"));
    load(2);
    EXPECT_EQ(ReplyCode, 0);
    EXPECT_EQ(SectionTitles[2], QString::fromLatin1(longTitle));
    SaveEntrySections(int16_t(2));
    EXPECT_EQ(ReplyCode, 0);
    EXPECT_TRUE(readBytes(classPath("A17A.2")).contains(longTitle + "\r\n"));

    // An extra section is appended after the ones the entry's count covers, so the load reads the
    // file only in part.
    const QByteArray longer = sectionsFixture() + "Part D\r\n 5 , 0 \r\n 1 \r\n 2 \r\n 3 \r\n";
    installSections(longer);
    load(2);
    EXPECT_EQ(ReplyCode, 0);
    answerBoxes({vb::vbNo});
    SaveEntrySections(int16_t(2));
    // The answer No (7) is returned as ReplyCode, and the file on disk keeps the unread section.
    EXPECT_EQ(ReplyCode, 7);
    EXPECT_EQ(shownBoxTitles(), QStringList{"REPLACE FILE?"});
    EXPECT_EQ(readBytes(classPath("A17A.2")), longer);
}

TEST_F(EntrySectionsTest, SaveFailureNamesTheSectionFile)
{
    // The class folder points to a folder that does not exist, so the save for entry 7 fails with
    // "Path not found".
    ClassFolderPath = dataFolder() + "\\Gone";
    SectionCount = 2;
    answerBoxes({vb::vbOK});
    SaveEntrySections(int16_t(7));
    EXPECT_EQ(ReplyCode, 1);
    EXPECT_EQ(shownBoxTitles().last(), "A17A. ERROR: Path not found");
    // The message shows the path with forward slashes even though ClassFolderPath was built with a
    // backslash.
    EXPECT_EQ(shownBoxTexts().last(), "Can't Save: " + dataFolder() +
                                          "/Gone/A17A.7\n\nThe error code is: Path not "
                                          "found\n\nA17A.7 was not written.");
}

} // namespace
