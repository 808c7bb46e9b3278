/*
 * Checks the loading and saving of the entry remarks file and the saving of a cloned entry. Tests
 * install a fixture file in the class folder, queue box answers with answerBoxes, call
 * LoadEntryRemarks, SaveEntryRemarks or SaveCloneEntry, and check the EntryRemarks cells, the
 * files written and the boxes shown. EntryRemarks holds one cell per entry and student at entry *
 * StudentStride + student.
 */
#include "core/entry_sections.h"
#include "markset_support.h"
#include "platform/msgbox.h"
#include "platform/paths.h"

#include <QFile>

using namespace QZ07_98;

namespace {

class EntryRemarksTest : public MarkSetTest {
protected:
    QByteArray remarksFixture() { return readBytes(fixturePath("A17A.RMK")); }
    void installRemarks(const QByteArray &bytes) { writeBytes(classPath("A17A.RMK"), bytes); }
};

TEST_F(EntryRemarksTest, LocationMustNameTheMarkFile)
{
    QByteArray bytes = remarksFixture();
    // The location label no longer names the mark file, so the load is refused and no remark is
    // read.
    installRemarks(bytes.replace("   Mark File: ", "   Data File: "));
    answerBoxes({vb::vbOK});
    LoadEntryRemarks();
    EXPECT_TRUE(EntryRemarks[1 * StudentStride + 1].isEmpty());
    EXPECT_EQ(shownBoxTitles().last(), "RAW DATA LOAD ERROR");
    EXPECT_EQ(shownBoxTexts().last(),
              "Sorry! Can't load the Data File [A17A.RMK]\n\nIt should be located in...\nFolder: "
              "QZ7A06    Class File: CL7A.Y06   Data File: A17A.Y06\n\nThis does not match the "
              "current path.");
}

TEST_F(EntryRemarksTest, BrokenAndMissingFiles)
{
    LoadEntryRemarks(); // no file: silently nothing
    EXPECT_TRUE(shownBoxTexts().isEmpty());

    // Cut after the first entry's remarks: what was read stays.
    QByteArray bytes = remarksFixture();
    // The file ends before the second entry's title, so reading stops with error 62 after entry
    // 1's remarks.
    installRemarks(bytes.left(bytes.indexOf("\"Quiz 2\"")));
    // The preset 5 shows that a failed load leaves ReplyCode alone.
    ReplyCode = 5;
    answerBoxes({vb::vbOK});
    LoadEntryRemarks();
    EXPECT_EQ(ReplyCode, 5);
    EXPECT_EQ(EntryRemarks[1 * StudentStride + 1], "Good work");
    EXPECT_EQ(shownBoxTitles().last(), "DATA FILE LOAD ERROR: Input past end of file Code: 62");
    EXPECT_EQ(shownBoxTexts().last(),
              "The ENTRY REMARKS File for: [A17A.RMK] cannot be loaded.\n\nIt may be damaged. "
              "You might try using a backup file.");

    bytes = remarksFixture();
    // A last-student value of 301 also fails the load.
    installRemarks(bytes.replace(" 3 , 2 ", " 301 , 2 "));
    answerBoxes({vb::vbOK});
    LoadEntryRemarks();
    EXPECT_EQ(shownBoxTitles().last().left(22), "DATA FILE LOAD ERROR: ");

    // The damaged file is not replaced by the next save unasked.
    EntryCount = 2;
    answerBoxes({vb::vbNo});
    SaveEntryRemarks();
    EXPECT_EQ(shownBoxTitles().last(), "REPLACE FILE?");
    EXPECT_TRUE(readBytes(classPath("A17A.RMK")).contains(" 301 , 2 "));
}

TEST_F(EntryRemarksTest, MoreThan1000EntriesReadTheFirst1000)
{
    QByteArray bytes = remarksFixture();
    bytes = bytes.left(bytes.indexOf("[LastStudent - Last Entry]"));
    // The header claims 1 student and 1005 entries of three lines each; only the first 1000 are
    // kept, and no box is shown.
    bytes += "[LastStudent - Last Entry]\r\n 1 , 1005 \r\n";
    for (int e = 1; e <= 1005; ++e)
        bytes += "\"T\"\r\n\"\"\r\n\"r" + QByteArray::number(e) + "\"\r\n";
    installRemarks(bytes);
    LoadEntryRemarks();
    EXPECT_EQ(EntryRemarks[1000 * StudentStride + 1], "r1000");
    EXPECT_TRUE(shownBoxTexts().isEmpty());
}

// Empty remarks in any form are held as the null text, also where the last load left a remark.
TEST_F(EntryRemarksTest, EmptyRemarksInAnyFormEmptyTheirCells)
{
    QByteArray bytes = remarksFixture();
    installRemarks(bytes);
    LoadEntryRemarks();
    ASSERT_EQ(EntryRemarks[1 * StudentStride + 1], "Good work");
    // A quoted empty text followed by other text, a spaced quoted empty text and a blank line each
    // clear their cell, while "kept" is still read for student 3.
    bytes.replace("\"Marked twice\"\r\n\"Good work\"\r\n\"Absent\"\r\n\"\"",
                  "\"\" x\r\n \"\"\r\n\r\n\"kept\"");
    installRemarks(bytes);
    LoadEntryRemarks();
    EXPECT_TRUE(shownBoxTexts().isEmpty());
    for (int s = 0; s <= 2; ++s)
        EXPECT_TRUE(EntryRemarks[1 * StudentStride + s].isNull()) << s;
    EXPECT_EQ(EntryRemarks[1 * StudentStride + 3], "kept");
}

TEST_F(EntryRemarksTest, SaveFailureNamesTheRemarksFile)
{
    // The class folder does not exist, so the save fails with ReplyCode 1; the title takes
    // SectionFilePrefix, and the path in the text uses forward slashes.
    ClassFolderPath = dataFolder() + "\\Gone";
    SectionFilePrefix = "A17A.";
    answerBoxes({vb::vbOK});
    SaveEntryRemarks();
    EXPECT_EQ(ReplyCode, 1);
    EXPECT_EQ(shownBoxTitles().last(), "A17A. ERROR: Path not found");
    EXPECT_EQ(shownBoxTexts().last(), "Can't Save: " + dataFolder() +
                                          "/Gone/A17A.RMK\n\nThe error code is: Path not "
                                          "found\n\nA17A.RMK was not written.");
}

class CloneEntryTest : public MarkSetTest {
protected:
    void SetUp() override
    {
        MarkSetTest::SetUp();
        ClassHeading = "Grade 7 Math";
        EntryCount = 2;
        SetEntry(1, "Unit test", "Tests", 1, 10, 20);
        SetEntry(2, "Lab", "Labs", 3, 2.5f, 7);
        EntryClassMeans[1] = 15;
        EntryClassMeanPercents[1] = 75;
        SetMark(1, 1, 16, 80);
        // Negative values are written as they are, with no leading space: "-5 ,-1 ,".
        SetMark(1, 2, -1, -5);
        EntryRemarks[1 * StudentStride + 1] = "Retest";
        CurrentEntry = 1;
    }
};

TEST_F(CloneEntryTest, WritesTheEntryWithMarksAndRemarks)
{
    // An existing clone2.raw is planted to show that a single-section clone leaves it as it was.
    writeBytes(classPath("clone2.raw"), "older");
    answerBoxes({vb::vbOK});
    SaveCloneEntry();
    // After the headers come the entry date, category and title, then its field line, then one
    // line per student from 0 to 3 holding percent, mark and remark.
    EXPECT_EQ(readBytes(classPath("clone2.dat")),
              "[Tessolin Gradebook 2007 - Tessolin Software]\r\n[Version 1.0]\r\n\"\"\r\n"
              "[This CLONED ENTRY belongs to...]\r\nFolder: QZ7A06    Class File: CL7A.Y06\r\n"
              "\"\"\r\n[LastStudent]\r\n 3 \r\n\"\"\r\n[Marks]\r\n2006 09 11\r\nTests\r\n"
              "Unit test\r\n2\r\n 1 , 10 , 75 , 20 , 15 \r\n 80 , 16 ,Retest\r\n-5 ,-1 ,\r\n"
              " 0 , 0 ,\r\n");
    // A single-section entry leaves an older raw copy as it was.
    EXPECT_EQ(readBytes(classPath("clone2.raw")), "older");
    EXPECT_EQ(shownBoxTitles().last(), "SAVED CLONE");
    EXPECT_EQ(vb::BoxScript::Shown().last().icon, vb::vbInformation);
    EXPECT_EQ(shownBoxTexts().last(),
              "[Unit test] has been saved as a CLONED ENTRY for Grade 7 Math and may be copied, "
              "with all its data, to any Mark Set for this class.\n\nTo do this:\n  (1) Load the "
              "receiving Mark Set.\n  (2) Click on New Entry.\n  (3) Click on [Load Clone].");
}

TEST_F(CloneEntryTest, MultiSectionEntryCopiesItsSectionFile)
{
    CurrentEntry = 2;
    // Without its section-data file the clone cannot be completed: its marks went out without
    // their sections, and the box says so.
    answerBoxes({vb::vbOK});
    SaveCloneEntry();
    EXPECT_EQ(ReplyCode, 1);
    EXPECT_EQ(shownBoxTitles().last(), "CLONE SAVE ERROR: File not found");
    EXPECT_EQ(shownBoxTexts().last(),
              "Unexpected Error while trying to Save: \n\n" + vb::ShownPath(ClassFolderPath) +
                  "/clone2.dat\n\nThe error code is: File not found\n\nThe entry's marks (clone2.dat) were saved, "
                  "but not its section marks (clone2.raw): this CLONED ENTRY may be UNUSABLE!! Save it again.");

    // Once the section-data file exists, it is copied byte for byte into clone2.raw.
    writeBytes(classPath("A17A.2"), "sections of entry 2");
    answerBoxes({vb::vbOK});
    SaveCloneEntry();
    EXPECT_EQ(readBytes(classPath("clone2.raw")), "sections of entry 2");
    EXPECT_TRUE(readBytes(classPath("clone2.dat")).contains("\r\nLab\r\n"));
}

} // namespace
