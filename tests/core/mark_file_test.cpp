/*
 * Tests that load and save a class's mark file through LoadMarkFile and SaveMarkFile, checking the
 * global tables (categories, entries, marks, remarks) and the message boxes shown. Most tests
 * first put a file at the mark file's path: a fixture copied whole, a fixture with one text
 * replaced, or a file built in code. Each test scripts the box answers with answerBoxes before it
 * calls load or save. Outcomes are read from ReplyCode, the table globals, the shown box titles
 * and texts, and the bytes left on disk. A save that must reproduce a fixture is compared against
 * restamped, because a save rewrites the updated stamp in the header.
 */
#include "core/course_codes.h"
#include "core/entry_sections.h"
#include "core/mark_file.h"
#include "core/program_config.h"
#include "core/user_config.h"
#include "markset_support.h"
#include "platform/msgbox.h"
#include "platform/vberror.h"

#include <QFile>
#include <clocale>

using namespace QZ07_98;

namespace {

class MarkFileTest : public MarkSetTest {
protected:
    void installFixture(const QString &name = QStringLiteral("A17A.Y06"))
    {
        // The fixture is copied byte for byte into the class folder under the same name. The
        // default is the mark file; A17A.RMK is passed to supply the entry remarks.
        writeBytes(classPath(name), readBytes(fixturePath(name)));
    }
    // The fixture's bytes with line 4 carrying the stamp a save writes.
    static QByteArray restamped(QByteArray bytes)
    {
        // QByteArray::replace swaps every occurrence in this copy and returns it, so the whole
        // output of a save can be compared with the fixture in one check.
        return bytes.replace("(updated: 2006 09 30)", "(updated: 2006 10 16)");
    }
    void load()
    {
        const int16_t withAttendance = 1;
        // Every test in this file loads with the same flag value of 1, so differences between
        // cases come only from the file.
        LoadMarkFile(withAttendance);
    }
    // Replaces the text of the fixture mark file and returns its path.
    void installText(const QByteArray &from, const QByteArray &to)
    {
        // Each call starts again from the untouched fixture, so cases run in a loop never pile
        // their replacements on top of each other.
        QByteArray bytes = readBytes(fixturePath(QStringLiteral("A17A.Y06")));
        // An ASSERT in a void helper returns only from the helper, and the calling test goes on. A
        // missing search text is still reported, so a changed fixture cannot quietly turn a case
        // into a plain load.
        ASSERT_TRUE(bytes.contains(from)) << from.toStdString();
        writeBytes(markFilePath(), bytes.replace(from, to));
    }
};

TEST_F(MarkFileTest, ReadsTheHandWrittenFileIntoTheTablesAndWritesItBackByteForByte)
{
    installFixture();
    load();
    // A ReplyCode of 0 with no box shown is the mark of a clean load. Later tests compare against
    // these two signals.
    EXPECT_EQ(ReplyCode, 0);
    EXPECT_TRUE(shownBoxTexts().isEmpty());
    EXPECT_EQ(CurrentSetShortCode, "MAT");
    EXPECT_EQ(CurrentSetDescription, "Mathematics");
    EXPECT_EQ(MarkFileUpdatedDate, "2006 09 30");
    EXPECT_EQ(MarkSetCourseCode, "MAT-7A");
    EXPECT_EQ(SetRoom, "112");
    EXPECT_EQ(SetDay, "B");
    EXPECT_EQ(SetPeriod, "3");
    EXPECT_EQ(WeightingMethod, 1);
    EXPECT_EQ(CalcMethod, 0);
    EXPECT_EQ(MarkSetTemplateFile, "units.tpl");
    ASSERT_EQ(CategoryCount, 3);
    EXPECT_EQ(CategoryNames[2], "Quizzes");
    EXPECT_FLOAT_EQ(CategoryWeights[2], 20.5f);
    EXPECT_EQ(DefaultCategory, "Tests");
    EXPECT_EQ(BlockHeading, "Strand");
    ASSERT_EQ(EntryCount, 2);
    EXPECT_EQ(EntryDates[1], "2006 09 12");
    EXPECT_EQ(EntryCategories[1], "Tests");
    EXPECT_EQ(EntryTitles[1], "Unit test 1");
    EXPECT_EQ(EntryTerms[1], "1");
    EXPECT_EQ(EntryCategories[2], "quizzes"); // differs from a listed name only in case: kept
    EXPECT_EQ(EntrySectionCounts[2], 3);
    EXPECT_FLOAT_EQ(EntryWeights[2], 5);
    // 92.85714 is the class mean of 6.5 over the out-of of 7, times 100.
    EXPECT_FLOAT_EQ(EntryClassMeanPercents[2], 92.85714f);
    EXPECT_FLOAT_EQ(EntryOutOf[2], 7);
    EXPECT_FLOAT_EQ(EntryClassMeans[2], 6.5f);
    EXPECT_FLOAT_EQ(RawMarks[1 * StudentStride + 2], -1); // Zero!
    EXPECT_FLOAT_EQ(MarkPercents[1 * StudentStride + 2], -5);
    EXPECT_FLOAT_EQ(RawMarks[1 * StudentStride + 3], 0); // no mark
    // 114.2857 equals 8 over the out-of of 7, times 100, so a percent above 100 is loaded as it
    // stands.
    EXPECT_FLOAT_EQ(MarkPercents[2 * StudentStride + 3], 114.2857f);
    EXPECT_EQ(RecalcEntryMeans, 1);
    EXPECT_EQ(MarkSetChanged, 0);
    EXPECT_EQ(TemplatesLoaded, 0);
    // The entry remarks were read after the mark file.
    EXPECT_EQ(EntryRemarks[1 * StudentStride + 0], "");
    // The remarks file did not exist during the first load. Loading again once it is in place
    // fills EntryRemarks, including the non-ASCII remark checked at 339.
    installFixture(QStringLiteral("A17A.RMK"));
    load();
    EXPECT_EQ(EntryRemarks[1 * StudentStride + 0], "Marked twice");
    EXPECT_EQ(EntryRemarks[2 * StudentStride + 3], QString::fromUtf8("Late»§"));

    // SaveMarkFile writes only when MarkSetChanged is set (compare the no-changes case at 655), so
    // the flag is raised to force a rewrite of both files.
    MarkSetChanged = 1;
    SaveMarkFile();
    EXPECT_EQ(ReplyCode, 0);
    EXPECT_EQ(MarkSetChanged, 0);
    EXPECT_EQ(MarkFileUpdatedDate, "2006 10 16");
    EXPECT_EQ(readBytes(markFilePath()), restamped(readBytes(fixturePath("A17A.Y06"))));
    // The remarks file is rewritten by the same save and must also match its fixture apart from
    // the stamp.
    EXPECT_EQ(readBytes(classPath("A17A.RMK")), restamped(readBytes(fixturePath("A17A.RMK"))));
}

TEST_F(MarkFileTest, WritesPointDecimalsInACommaLocale)
{
    // setlocale changes the C library locale for the whole process. A German locale makes the C
    // number routines use a decimal comma, and the C locale is put back before the comparison so
    // later tests read decimals with a point.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    installFixture();
    load();
    MarkSetChanged = 1;
    SaveMarkFile();
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(readBytes(markFilePath()), restamped(readBytes(fixturePath("A17A.Y06"))));
}

TEST_F(MarkFileTest, MasterCourseCodeReplacesTheFileCourseCode)
{
    installFixture();
    // Row 1, column 0 of CourseCodes is set before the load, and the load's course code is
    // expected to come from there rather than from the file.
    CourseCodes[1 * StudentStride + 0] = QStringLiteral("MPM1D");
    load();
    EXPECT_EQ(MarkSetCourseCode, "MPM1D");
}

TEST_F(MarkFileTest, LocationLineOfAnotherClassIsRefused)
{
    // The first case names another folder and class file. The second differs only in the case of
    // the folder, so the location check treats case as significant.
    for (const QByteArray &other : {QByteArray("Folder: QZ7B06    Class File: CL7B.Y06"),
                                    QByteArray("Folder: qz7a06    Class File: CL7A.Y06")}) {
        // A refused load leaves CurrentMarkSet at 0 (checked at 378), so it is set to 1 again
        // before each case.
        CurrentMarkSet = 1;
        installText("Folder: QZ7A06    Class File: CL7A.Y06", other);
        answerBoxes({vb::vbOK});
        load();
        // 99 is the failure reply. The set is deselected and its entries and description are
        // cleared, not left half-loaded.
        EXPECT_EQ(ReplyCode, 99);
        EXPECT_EQ(CurrentMarkSet, 0);
        EXPECT_EQ(EntryCount, 0);
        EXPECT_TRUE(CurrentSetDescription.isEmpty());
        ASSERT_EQ(shownBoxTitles().last(), "MARK FILE LOAD ERROR");
        EXPECT_EQ(shownBoxTexts().last(),
                  "Sorry! Can't load Data File [A17A.Y06]\n\nIt should be located in...\n  " +
                      QString::fromLatin1(other) + "\n\nThis does not match the current path.");
    }
}

TEST_F(MarkFileTest, MissingFileKeepsTheSetSelectedWithoutEntries)
{
    // CategoryCount is preset to a nonzero value to show that a missing file still clears it to 0.
    CategoryCount = 2;
    answerBoxes({vb::vbOK});
    load();
    EXPECT_EQ(ReplyCode, 99);
    EXPECT_EQ(CurrentMarkSet, 1);
    EXPECT_EQ(EntryCount, 0);
    EXPECT_EQ(CategoryCount, 0);
    EXPECT_EQ(MarkFileName, "A17A.Y06"); // built again for the same set
    // Code 53 is the runtime's File not found error, and its text is carried into the box title.
    EXPECT_EQ(shownBoxTitles().last(), "DATA FILE LOAD ERROR: File not found Code: 53");
    EXPECT_EQ(shownBoxTexts().last(),
              "The Data File for: [A17A.Y06] cannot be loaded.\n\nIt may be damaged or missing. "
              "You might try using a backup file.");
    // Nothing existed, so a new mark set saves without a question.
    MarkSetChanged = 1;
    SaveMarkFile();
    EXPECT_EQ(ReplyCode, 0);
    // The save creates the file from the empty tables without asking anything first.
    EXPECT_TRUE(QFile::exists(markFilePath()));
}

// A mark file of 12 entries of 3 students, every entry in category Tests.
QByteArray TwelveEntries()
{
    // The header declares 3 students and 12 entries. For each entry the loop adds a date, the
    // category Tests, a title "Test e", a term line, one line of numbers, and one line per
    // student. Student s gets the pair s*10 and s; 444 reads back a raw mark of 3 for student 3,
    // so the raw mark is the second value.
    QByteArray out = "[T]\r\n[V]\r\n\" \"\r\n[This Mark File belongs to...    (updated: 2006 09 30)]"
                     "\r\nFolder: QZ7A06    Class File: CL7A.Y06\r\n\"\"\r\n[Misc Info]\r\n\"\"\r\n"
                     "\"\"\r\n\"\"\r\n\"\"\r\n\"0\"\r\n\"0\"\r\n\"1\"\r\n\"\"\r\n[Categories]\r\n1\r\n"
                     "Tests,100\r\n\" \"\r\n[Default Category/Block Heading]\r\n\"Tests\"\r\n"
                     "\"Unit\"\r\n[LastStudent]\r\n 3 \r\n\"\"\r\n[Marks]\r\n 12 \r\n";
    for (int e = 1; e <= 12; ++e) {
        // Entry e is dated 2006 09 (10+e), running from 2006 09 11 to 2006 09 22.
        out += "2006 09 " + QByteArray::number(10 + e) + "\r\nTests\r\nTest " +
               QByteArray::number(e) + "\r\n1\r\n 1 , 1 , 50 , 10 , 5 \r\n";
        for (int s = 1; s <= 3; ++s)
            out += " " + QByteArray::number(s * 10) + " , " + QByteArray::number(s) + " \r\n";
    }
    return out;
}

// The file cut inside entry `entry` (after its date line).
QByteArray CutInside(int entry)
{
    const QByteArray full = TwelveEntries();
    // The search finds entry `entry`'s title line only: "Test 1\r\n" does not match "Test 10" or
    // "Tests". The cut keeps entries before it whole, plus this entry's date and category lines.
    const qsizetype at = full.indexOf("Test " + QByteArray::number(entry) + "\r\n");
    return full.left(at);
}

TEST_F(MarkFileTest, FileCutInsideAnEntryOffersThePartialLoad)
{
    // Cut inside entry 5, entries 1 to 4 are whole, which gives the "Only 4 of 12" text checked at
    // 446.
    writeBytes(markFilePath(), CutInside(5));
    // The Yes answer accepts the partial load: ReplyCode is 0, the set stays selected, and 4
    // entries are kept.
    answerBoxes({vb::vbYes});
    load();
    EXPECT_EQ(ReplyCode, 0);
    EXPECT_EQ(MsgAnswer, vb::vbYes);
    EXPECT_EQ(CurrentMarkSet, 1);
    EXPECT_EQ(EntryCount, 4);
    EXPECT_EQ(CurrentSetDescription, "Mathematics");
    EXPECT_FLOAT_EQ(RawMarks[4 * StudentStride + 3], 3);
    EXPECT_EQ(shownBoxTitles().last(), "DATA FILE LOAD ERROR: Input past end of file");
    EXPECT_EQ(shownBoxTexts().last(),
              "There was an error while loading the data file [A17A.Y06].\n\nOnly 4 of 12 "
              "entries have been successfully loaded. This file may be damaged or the disk has "
              "developed bad blocks.\n\nDo you want to continue with only those entries already "
              "loaded?");

    writeBytes(markFilePath(), CutInside(5));
    // Answering No to the same question makes the load fail like a refused file: ReplyCode 99, no
    // set selected and no entries.
    answerBoxes({vb::vbNo});
    load();
    EXPECT_EQ(ReplyCode, 99);
    EXPECT_EQ(CurrentMarkSet, 0);
    EXPECT_EQ(EntryCount, 0);

    CurrentMarkSet = 1;
    // Cut inside the first entry, nothing was loaded, so the partial-load question is not asked.
    // The missing or damaged file message is shown instead, and the set stays selected as at 394.
    writeBytes(markFilePath(), CutInside(1));
    answerBoxes({vb::vbOK});
    load();
    EXPECT_EQ(ReplyCode, 99);
    EXPECT_EQ(CurrentMarkSet, 1);
    EXPECT_EQ(shownBoxTexts().last().left(22), "The Data File for: [A1");
}

TEST_F(MarkFileTest, SaveAfterAFailedLoadAsksBeforeReplacingTheDamagedFile)
{
    const QByteArray damaged = CutInside(5);
    writeBytes(markFilePath(), damaged);
    answerBoxes({vb::vbYes});
    load();
    ASSERT_EQ(EntryCount, 4);

    MarkSetChanged = 1;
    // A load that did not finish leaves the damaged file marked for protection. The save asks
    // REPLACE FILE? first, and No gives ReplyCode 7 (the vbNo value), keeps MarkSetChanged set and
    // leaves the damaged bytes on disk.
    answerBoxes({vb::vbNo});
    SaveMarkFile();
    EXPECT_EQ(ReplyCode, 7);
    EXPECT_EQ(MarkSetChanged, 1);
    EXPECT_EQ(readBytes(markFilePath()), damaged);
    EXPECT_EQ(shownBoxTitles().last(), "REPLACE FILE?");

    // Yes writes the 4 loaded entries over the damaged file.
    answerBoxes({vb::vbYes});
    SaveMarkFile();
    EXPECT_EQ(ReplyCode, 0);
    EXPECT_NE(readBytes(markFilePath()), damaged);
    // An empty script means no box is expected: the rewritten file loads whole.
    answerBoxes({});
    load();
    EXPECT_EQ(ReplyCode, 0);
    EXPECT_EQ(EntryCount, 4);
    // Whole again: the next save asks nothing.
    MarkSetChanged = 1;
    SaveMarkFile();
    EXPECT_EQ(ReplyCode, 0);
}

TEST_F(MarkFileTest, PartialLoadKeepsTheRemarksOfTheEntriesLoaded)
{
    // Remarks for entries 1 and 2 of the twelve.
    installFixture(QStringLiteral("A17A.RMK"));
    // Only the mark file is cut; the remarks fixture still covers entries 1 and 2, which are among
    // the 4 loaded.
    writeBytes(markFilePath(), CutInside(5));
    answerBoxes({vb::vbYes});
    load();
    ASSERT_EQ(EntryCount, 4);
    EXPECT_EQ(EntryRemarks[1 * StudentStride + 1], "Good work");

    answerBoxes({vb::vbYes}); // replace the damaged mark file
    MarkSetChanged = 1;
    SaveMarkFile();
    ASSERT_EQ(ReplyCode, 0);
    // The file names are set again and the remarks are read on their own, so the check at 514 can
    // only pass if the save rewrote the remarks for the loaded entries.
    SetMarkSetFileNames();
    LoadEntryRemarks();
    EXPECT_EQ(EntryRemarks[1 * StudentStride + 1], "Good work");
    EXPECT_EQ(EntryRemarks[2 * StudentStride + 3], QString::fromUtf8("Late»§"));
}

TEST_F(MarkFileTest, UnlistedCategoryTakesTheDefaultWithOneMessageEach)
{
    // Entry 1's category becomes Labs, which is not in the fixture's category list.
    installText("\r\nTests\r\nUnit", "\r\nLabs\r\nUnit");
    answerBoxes({vb::vbOK});
    load();
    EXPECT_EQ(ReplyCode, 0);
    EXPECT_EQ(EntryCategories[1], "Tests");
    // Exactly one box for the one bad entry; the load still succeeds with ReplyCode 0.
    ASSERT_EQ(shownBoxTexts().size(), 1);
    EXPECT_EQ(shownBoxTitles()[0], "CATEGORY ERROR - A17A.Y06");
    EXPECT_EQ(shownBoxTexts()[0],
              "Entry #1 - Unit test 1 contains the category [Labs] which is NOT in the list of "
              "categories for this Mark Set.\n\nIn order to avoid calculation errors, it is being "
              "changed to your default category [Tests].\n\nPlease make a record of this action. "
              "You may want to edit this change by selecting 'Working On | Edit Heading'.");
    EXPECT_EQ(MarkSetChanged, 0); // the repair is kept in memory only
}

TEST_F(MarkFileTest, HeaderValuesAreRepairedAsTheyAreRead)
{
    // Each case replaces one text in the fixture and checks, through its lambda, the value the
    // load left in the tables.
    struct Case {
        QByteArray from, to;
        std::function<void()> check;
    };
    const std::vector<Case> cases = {
        {"\"1\"\r\n\"57", "\"False\"\r\n\"57", [] { EXPECT_EQ(WeightingMethod, 1); }},
        {"\"1\"\r\n\"57", "\"2\"\r\n\"57", [] { EXPECT_EQ(WeightingMethod, 2); }},
        {"\"1\"\r\n\"57", "\"7\"\r\n\"57", [] { EXPECT_EQ(WeightingMethod, 1); }},
        {"\"0\"\r\n\"units", "\"7\"\r\n\"units", [] { EXPECT_EQ(CalcMethod, 0); }},
        {"\"0\"\r\n\"units", "\"4.9\"\r\n\"units", [] { EXPECT_EQ(CalcMethod, 4); }},
        {"\"Strand\"", "\"   \"", [] { EXPECT_EQ(BlockHeading, "Unit"); }},
        {"2006 09 12", "2007/01/15", [] { EXPECT_EQ(EntryDates[1], "2007 01 15"); }},
        {"2006 09 12", "2007-01-15", [] { EXPECT_EQ(EntryDates[1], "2007 01 15"); }},
        {"2006 09 12", "20070115", [] { EXPECT_EQ(EntryDates[1], "20070115"); }},
    };
    // The defaults are set so the fallback results are fixed. Weighting values "False" and "7" end
    // as 1, and calculation method "7" ends as 0.
    DefaultCalcMethod = 0;
    DefaultWeighting = 1;
    for (const Case &c : cases) {
        // Case 5 shows that a fractional calculation method is cut down, not rounded: "4.9" loads
        // as 4.
        installText(c.from, c.to);
        load();
        ASSERT_EQ(ReplyCode, 0) << c.to.toStdString();
        c.check();
    }
}

TEST_F(MarkFileTest, ClassWithMoreStudentsThanTheFileReadsEmptyMarks)
{
    installFixture();
    // The class now has 5 students while the fixture declares 3. Students 4 and 5 must be read as
    // empty marks.
    StudentCount = 5;
    RawMarks[1 * StudentStride + 5] = 9; // left over from an earlier set
    load();
    EXPECT_EQ(ReplyCode, 0);
    // The stale 9 left by an earlier set is cleared, not kept.
    EXPECT_FLOAT_EQ(RawMarks[1 * StudentStride + 5], 0);
    MarkSetChanged = 1;
    SaveMarkFile();
    // The save writes the class's student count of 5, not the 3 from the file.
    EXPECT_TRUE(readBytes(markFilePath()).contains("[LastStudent]\r\n 5 \r\n"));
}

TEST_F(MarkFileTest, BrokenFilesEndInTheLoadErrorAndNeverOutsideATable)
{
    struct Case {
        const char *what;
        QByteArray from, to;
        int16_t reply;
    };
    // Each case breaks one count or value: more than 300 students, a negative count, too many or
    // negative entries, 14 sections, and a mark of 1E+39, above the largest single of about
    // 3.4E+38. Every case must end in one box, ReplyCode 99, and an EntryCount between 0 and the
    // fixture's 2.
    const std::vector<Case> cases = {
        {"301 students", "[LastStudent]\r\n 3 ", "[LastStudent]\r\n 301 ", 99},
        {"negative students", "[LastStudent]\r\n 3 ", "[LastStudent]\r\n-2 ", 99},
        {"40000 entries", "[Marks]\r\n 2 ", "[Marks]\r\n 40000 ", 99},
        {"negative entries", "[Marks]\r\n 2 ", "[Marks]\r\n-1 ", 99},
        {"14 sections", " 1 , 10 , 75", " 14 , 10 , 75", 99},
        {"a mark beyond a single", " 80 , 16 ", " 1E+39 , 16 ", 99},
    };
    for (const Case &c : cases) {
        CurrentMarkSet = 1;
        installText(c.from, c.to);
        // The shown boxes are cleared so the size check at 596 counts only this case's boxes.
        vb::BoxScript::ClearShown();
        answerBoxes({vb::vbOK});
        load();
        EXPECT_EQ(shownBoxTexts().size(), 1) << c.what;
        EXPECT_EQ(ReplyCode, c.reply) << c.what;
        EXPECT_GE(EntryCount, 0) << c.what;
        EXPECT_LE(EntryCount, 2) << c.what;
    }
}

TEST_F(MarkFileTest, CategoryCountAbove30ReadsThirtyCategories)
{
    // 35 categories are declared, 5 more than the 30 the tables read.
    QByteArray cats = "[Categories]\r\n35\r\n";
    for (int k = 1; k <= 35; ++k)
        cats += "Cat" + QByteArray::number(k) + "," + QByteArray::number(k) + "\r\n";
    installText("[Categories]\r\n3\r\nAssignments,30\r\nQuizzes,20.5\r\nTests,50\r\n", cats);
    load();
    EXPECT_EQ(CategoryCount, 30);
    EXPECT_EQ(CategoryNames[30], "Cat30");
    // Categories are numbered from 1; index 0 stays empty.
    EXPECT_TRUE(CategoryNames[0].isEmpty());
    // The five further lines are read as the lines that should follow them: the file loads
    // with the wrong default category and no entries, and the rest of it is left unread.
    EXPECT_EQ(ReplyCode, 0);
    EXPECT_EQ(DefaultCategory, "Cat32");
    EXPECT_EQ(EntryCount, 0);
    // Such a file is not replaced by a save without the user's knowledge.
    const QByteArray before = readBytes(markFilePath());
    MarkSetChanged = 1;
    // The load did not read the whole file, so the save asks before replacing it. No gives
    // ReplyCode 7 and leaves the bytes as they were.
    answerBoxes({vb::vbNo});
    SaveMarkFile();
    EXPECT_EQ(ReplyCode, 7);
    EXPECT_EQ(readBytes(markFilePath()), before);
}

TEST_F(MarkFileTest, OutOfZeroLoadsFiniteValues)
{
    // Entry 1's numbers line is changed so its out-of, and the two values after it, are 0.
    installText(" 1 , 10 , 75 , 20 , 15 ", " 1 , 10 , 0 , 0 , 0 ");
    load();
    ASSERT_EQ(ReplyCode, 0);
    EXPECT_FLOAT_EQ(EntryOutOf[1], 0);
    // Choosing the entry loads its section and computes its statistics, which refuse the
    // division by the out-of of 0: the tables stay finite.
    for (int s = 1; s <= 3; ++s)
        StudentMembership[1 * StudentStride + s] = 1;
    // The load may raise a VbError or not. If it does, the only error accepted is division by
    // zero, and either way the tables checked below must stay finite.
    try {
        LoadEntrySections(int16_t(1));
    } catch (const vb::VbError &e) {
        EXPECT_EQ(e.number(), vb::errDivisionByZero);
    }
    EXPECT_EQ(SectionOutOf[1], 0);
    for (int s = 1; s <= 3; ++s)
        EXPECT_TRUE(std::isfinite(MarkPercents[1 * StudentStride + s]));
    EXPECT_TRUE(std::isfinite(EntryClassMeanPercents[1]));
}

TEST_F(MarkFileTest, SaveQuestionsAndNothingToWrite)
{
    installFixture();
    load();
    const QByteArray before = readBytes(markFilePath());

    // No changes: nothing written, but the temporary-weights question is still asked.
    TemporaryWeightsPending = 1;
    answerBoxes({vb::vbYes});
    SaveMarkFile();
    EXPECT_EQ(ReplyCode, 6);
    EXPECT_EQ(shownBoxTitles().last(), "SAVE MARKS WARNING");
    // The question opens with its second button selected by default.
    EXPECT_EQ(vb::BoxScript::Shown().last().defaultButton, vb::vbDefaultButton2);
    EXPECT_EQ(readBytes(markFilePath()), before);

    // No: nothing written, both flags kept, so the next save asks again.
    MarkSetChanged = 1;
    answerBoxes({vb::vbNo});
    // No gives 7 and clears neither flag, so the next save asks again.
    SaveMarkFile();
    EXPECT_EQ(ReplyCode, 7);
    EXPECT_EQ(MarkSetChanged, 1);
    EXPECT_EQ(TemporaryWeightsPending, 1);
    EXPECT_EQ(readBytes(markFilePath()), before);

    answerBoxes({vb::vbYes});
    // Yes writes the file and clears both MarkSetChanged and TemporaryWeightsPending.
    SaveMarkFile();
    EXPECT_EQ(ReplyCode, 0);
    EXPECT_EQ(MarkSetChanged, 0);
    EXPECT_EQ(TemporaryWeightsPending, 0);

    // With the file name cleared, the save ends with ReplyCode 6 even though a change is pending.
    MarkFileName.clear();
    MarkSetChanged = 1;
    SaveMarkFile();
    EXPECT_EQ(ReplyCode, 6);
}

TEST_F(MarkFileTest, FailedSaveKeepsTheChangesAndTheOldFile)
{
    // The missing subfolder makes the write fail with Path not found. The box text at 693 shows
    // the path with forward slashes, although it was built with a backslash.
    ClassFolderPath = dataFolder() + "\\NoSuchFolder";
    MarkSetChanged = 1;
    answerBoxes({vb::vbOK});
    SaveMarkFile();
    // A failed save returns 1 and keeps MarkSetChanged set, so the changes are not marked as
    // saved.
    EXPECT_EQ(ReplyCode, 1);
    EXPECT_EQ(MarkSetChanged, 1);
    EXPECT_EQ(shownBoxTitles().last(), "MARK FILE SAVE ERROR: Path not found");
    EXPECT_EQ(shownBoxTexts().last(),
              "Unexpected Error while trying to Save: \n\n" + dataFolder() +
                  "/NoSuchFolder/A17A.Y06\n\nThe error code is: Path not found\n\nA17A.Y06 was not "
                  "written.");
}

TEST_F(MarkFileTest, EmptyClassAndEmptySetSaveAndReadBack)
{
    StudentCount = 0;
    // AddCategory takes the new category's name from WorkText, so the name is placed there first.
    WorkText = "Tests";
    AddCategory(100.0f);
    DefaultCategory = "Tests";
    BlockHeading = "Unit";
    MarkSetChanged = 1;
    SaveMarkFile();
    ASSERT_EQ(ReplyCode, 0);
    const QByteArray bytes = readBytes(markFilePath());
    // Zero students and zero entries are written as counts of 0, and the file still loads with its
    // default category.
    EXPECT_TRUE(bytes.contains("\"0\"\r\n\"0\"\r\n\"\"\r\n[Categories]\r\n1\r\nTests,100\r\n\" \"\r\n"
                               "[Default Category/Block Heading]\r\n\"Tests\"\r\n\"Unit\"\r\n"
                               "[LastStudent]\r\n 0 \r\n\"\"\r\n[Marks]\r\n 0 \r\n"))
        << bytes.toStdString();
    load();
    EXPECT_EQ(ReplyCode, 0);
    EXPECT_EQ(DefaultCategory, "Tests");
    EXPECT_EQ(EntryCount, 0);
}

TEST_F(MarkFileTest, ProgressAndHandheldSummariesGoThroughTheirHooks)
{
    QStringList seen;
    // The three loading hooks are replaced with lambdas that record their arguments in order.
    MarkFileWindows.showLoading = [&](const QString &count, const QString &loading,
                                      const QString &description) {
        seen << count << loading << description;
    };
    MarkFileWindows.drawProgress = [&](int entry, int of) {
        seen << QStringLiteral("%1/%2").arg(entry).arg(of);
    };
    MarkFileWindows.hideLoading = [&] { seen << "hide"; };
    installFixture();
    load();
    // One drawProgress call per entry: 1/2 and 2/2 for the fixture's two entries.
    EXPECT_EQ(seen, QStringList({"Mark Sets: 2", "Loading: Mathematics", "Mathematics", "1/2",
                                 "2/2", "hide"}));
    // The hooks capture the local `seen` by reference. They are cleared before the test ends so no
    // later call writes through a dangling reference.
    MarkFileWindows = {};

    int palm = 0, pocket = 0;
    HandheldSummaries.writePalmSummary = [&] { ++palm; };
    HandheldSummaries.writePocketPcSummary = [&] { ++pocket; };
    const struct {
        int16_t autoSave, kind;
        int palm, pocket;
    } cases[] = {{0, 1, 0, 0}, {1, 0, 0, 0}, {1, 1, 1, 0}, {1, 2, 1, 1}};
    for (const auto &c : cases) {
        AutoSaveHandheldSummary = c.autoSave;
        HandheldKind = c.kind;
        MarkSetChanged = 1;
        SaveMarkFile();
        EXPECT_EQ(palm, c.palm);
        EXPECT_EQ(pocket, c.pocket);
    }
    // Cleared for the same reason as at 735: the lambdas capture `palm` and `pocket` by reference.
    HandheldSummaries = {};
}

} // namespace
