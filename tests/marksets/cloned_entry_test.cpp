// The cloned entry on class 8C: an entry of MAT saved as the class's clone and loaded as a new
// entry of SCI with its marks and remarks, and clone files that cannot be used.
#include "heading_fixture.h"

#include "platform/msgbox.h"

#include <algorithm>
#include <vector>

using namespace QZ07_98;

namespace {

// ClonedEntryTest adds two helpers that write clone files by hand, so a case can vary the owner,
// the student count and the section count.
class ClonedEntryTest : public HeadingWindowTest {
protected:
    // The empty mark set SCI, whose only category is Labs.
    static void openScience()
    {
        // Selecting mark set 2 before LoadMarkFile(1) swaps the tables to SCI. The assertion ends
        // the test if SCI already has entries, because every later check counts on the clone
        // becoming entry 1.
        CurrentMarkSet = 2;
        LoadMarkFile(1);
        ASSERT_EQ(EntryCount, 0);
    }

    // A clone of entry "Lab 4" (category Labs) with one line per student, each "50 , 10 ,Note s".
    static QByteArray cloneFile(const QByteArray &owner, const QByteArray &students, const QByteArray &sections)
    {
        // The student and section counts are spliced in as text, so a case can write "500" or "40"
        // into the header. The owner line decides which class folder and class file the clone
        // claims to belong to.
        QByteArray out = "[Tessolin 2007 - Version 9.7.5 - Copyright 2006 Tessolin]\r\n[Version 9.7.5]\r\n\"\"\r\n"
                         "[This CLONED ENTRY belongs to...]\r\n" +
                         owner + "\r\n\"\"\r\n[LastStudent]\r\n " + students + " \r\n\"\"\r\n[Marks]\r\n" +
                         "2006 10 02\r\nLabs\r\nLab 4\r\n2\r\n " + sections + " , 5 , 50 , 20 , 10 \r\n";
        // The file always gets six student lines, whatever count the students argument puts in the
        // header. Each line ends in "Note s", which becomes that student's remark.
        for (int s = 1; s <= 6; ++s)
            out += " 50 , 10 ,Note " + QByteArray::number(s) + "\r\n";
        return out;
    }
    // The section data of a two-section clone for six students.
    static QByteArray rawFile(const QByteArray &owner)
    {
        // Section files are written in two blocks, "Setup" and "Results". In each, student s gets
        // the mark s, so student 6 in section 2 reads 6, as the two-sections case checks.
        QByteArray out = "[Tessolin 2007 - Version 9.7.5 - Copyright 2006 Tessolin]\r\n[Version 9.7.5]\r\n\"\"\r\n"
                         "[This file belongs to...]\r\n" +
                         owner + "\r\n\" \"\r\n[LastStudent]\r\n 6 \r\n\" \"\r\n";
        for (const QByteArray &title : {QByteArray("Setup"), QByteArray("Results")}) {
            out += title + "\r\n 10 , 0 \r\n";
            for (int s = 1; s <= 6; ++s)
                out += " " + QByteArray::number(s) + " \r\n";
        }
        return out;
    }
};

TEST_F(ClonedEntryTest, EntryOfOneMarkSetIsLoadedIntoAnotherWithItsMarksAndRemarks)
{
    openClass8C();
    // Index StudentStride + s is entry 1, student s. Students 2 and 3 get remarks that the clone
    // must carry over. Student 4 stays empty, as a control for the check on the last line of the
    // test.
    EntryRemarks[StudentStride + 2] = QStringLiteral("Late, Absent");
    EntryRemarks[StudentStride + 3] = QStringLiteral("Good");
    // The raw marks and percents of MAT's entry 1 are captured before cloning, so they can be
    // compared with the entry loaded into SCI.
    std::vector<float> raws, percents;
    for (int s = 1; s <= StudentCount; ++s) {
        raws.push_back(raw(1, s));
        percents.push_back(percent(1, s));
    }
    frmHeading &f = openExisting(1);
    EXPECT_EQ(f.cmdClone->Caption(), "&Clone #1");
    // cmdSelect swaps the entry list for the clone frame. That frame holds cmdClone, whose caption
    // "&Clone #1" names the entry that will be saved.
    ui::Click(f.cmdSelect); // the clone frame in place of the entry list
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdClone);
    EXPECT_EQ(shownBoxTitles().last(), "SAVED CLONE");
    ui::Click(f.cmdTHCancel);

    // Cancel closed MAT's heading first. Only then is the mark set switched, so the new heading
    // opens on SCI with the saved clone offered under its title.
    openScience();
    frmHeading &g = openNew();
    EXPECT_EQ(g.cmdClone->Caption(), "Load &Clone");
    EXPECT_TRUE(g.cmdClone->isEnabled());
    EXPECT_EQ(g.lblClone->Caption(), "Integers quiz");
    answerBoxes({vb::vbOK});
    ui::Click(g.cmdClone);
    // MAT's category does not exist in SCI, so loading shows "CATEGORY SUBSTITUTION". The entry
    // then takes SCI's only category, Labs.
    EXPECT_EQ(shownBoxTitles().last(), "CATEGORY SUBSTITUTION");
    EXPECT_EQ(EntryCount, 1);
    EXPECT_EQ(CurrentEntry, 1);
    // A loaded clone's title carries a leading "*". The out-of (20) and weight (10) come from the
    // clone, not from SCI's defaults.
    EXPECT_EQ(EntryTitles[1], "*Integers quiz");
    EXPECT_EQ(EntryCategories[1], "Labs");
    EXPECT_EQ(EntryOutOf[1], 20);
    EXPECT_EQ(EntryWeights[1], 10);
    EXPECT_EQ(g.txtTHTitle->Text(), "*Integers quiz");
    EXPECT_EQ(g.p3dTHEntry->Caption(), "ENTRY: 1");
    EXPECT_FALSE(g.cmdClone->isEnabled());
    EXPECT_EQ(g.EntryFromClone, 1);
    EXPECT_EQ(NewEntryMode, 0);
    for (int s = 1; s <= StudentCount; ++s) {
        EXPECT_EQ(raw(1, s), raws[size_t(s - 1)]) << s;
        EXPECT_EQ(percent(1, s), percents[size_t(s - 1)]) << s;
        // Section 1 of the loaded entry holds the same value as the entry's raw mark for each
        // student.
        EXPECT_EQ(SectionMarks[StudentStride + s], raws[size_t(s - 1)]) << s;
    }
    EXPECT_EQ(remark(1, 2), "Late, Absent");
    EXPECT_EQ(remark(1, 3), "Good");
    EXPECT_TRUE(remark(1, 4).isEmpty());

    // Cancel removes the entry that loading appended, leaving SCI empty again.
    ui::Click(g.cmdTHCancel);
    EXPECT_EQ(EntryCount, 0);
}

TEST_F(ClonedEntryTest, CloneFilesCases)
{
    openClass8C();
    // "own" names class 8C's folder and class file, and "other" names another class. The cases mix
    // these as owners of the clone and of its section file.
    const QByteArray own = "Folder: QZ8C06    Class File: CL8C.Y06";
    const QByteArray other = "Folder: QZ9A06    Class File: CL9A.Y06";
    struct Case {
        const char *name;
        QByteArray clone;
        QByteArray raw;     // empty: no section file
        const char *box;    // the box shown (title prefix), or none
        bool added;
    };
    // Only "two sections" loads. Each other case shows a box whose title starts with the given
    // prefix, and adds nothing.
    const Case cases[] = {
        {"two sections", cloneFile(own, "6", "2"), rawFile(own + "   Mark File: M18C.Y06"), nullptr, true},
        {"another class", cloneFile(other, "6", "1"), {}, "CLONE LOAD ERROR", false},
        {"500 students", cloneFile(own, "500", "1"), {}, "CLONE ENTRY LOAD ERROR: ", false},
        {"40 sections", cloneFile(own, "6", "40"), {}, "CLONE ENTRY LOAD ERROR: ", false},
        {"no section file", cloneFile(own, "6", "2"), {}, "CLONE ENTRY LOAD ERROR: ", false},
        {"section file of another class", cloneFile(own, "6", "2"), rawFile(other), "CLONED RAW DATA LOAD ERROR",
         false},
    };
    openScience();
    for (const Case &c : cases) {
        // Each case writes clone2.dat and clone2.raw in the class folder. The .raw file is removed
        // first, so a case without a section file does not see the file left by the case before
        // it.
        writeBytes(classFile("clone2.dat"), c.clone);
        QFile::remove(classFile("clone2.raw"));
        if (!c.raw.isEmpty())
            writeBytes(classFile("clone2.raw"), c.raw);
        // Cancel drops an appended entry but not the marks it left in its place.
        std::fill(RawMarks + StudentStride, RawMarks + 2 * StudentStride, 0.0f);
        // Remarks are cleared along with marks, so the failure branch's check on remark(1, 1)
        // judges only the current case.
        std::fill(EntryRemarks + StudentStride, EntryRemarks + 2 * StudentStride, QString());
        frmHeading &f = openNew();
        // The count of boxes already shown is taken before the click, so the checks below look
        // only at the box this click shows.
        const qsizetype boxes = shownBoxTitles().size();
        if (c.box)
            answerBoxes({vb::vbOK});
        f.cmdClone_Click();
        if (c.box) {
            // ASSERT ends the whole test at the first case whose box did not appear. Otherwise
            // last() would read a title left by an earlier case.
            ASSERT_EQ(shownBoxTitles().size(), boxes + 1) << c.name;
            // Titles ending in ": " go on with text after the prefix, so only the start of the
            // title is compared.
            EXPECT_TRUE(shownBoxTitles().last().startsWith(QString::fromUtf8(c.box))) << c.name;
        } else {
            EXPECT_EQ(shownBoxTitles().size(), boxes) << c.name;
        }
        if (c.added) {
            EXPECT_EQ(EntryCount, 1) << c.name;
            EXPECT_EQ(EntryTitles[1], "*Lab 4") << c.name;
            EXPECT_EQ(SectionCount, 2) << c.name;
            EXPECT_EQ(SectionTitles[2], "Results") << c.name;
            // Student 6's mark in section 2 ("Results") is 6, read from the section file. The
            // check on the next line shows that the clone's remark lines reached the entry too.
            EXPECT_EQ(SectionMarks[2 * StudentStride + 6], 6) << c.name;
            EXPECT_EQ(remark(1, 6), "Note 6") << c.name;
            // Cancel drops the appended entry, so the next case starts from an empty SCI, as the
            // final check in the loop requires.
            ui::Click(f.cmdTHCancel);
        } else {
            // The new heading goes on with nothing of the clone in its place.
            EXPECT_EQ(EntryCount, 0) << c.name;
            // NewEntryMode staying 1 shows the heading is still open as a new heading after the
            // refused load.
            EXPECT_EQ(NewEntryMode, 1) << c.name;
            EXPECT_TRUE(EntryTitles[1].isEmpty()) << c.name;
            EXPECT_EQ(raw(1, 1), 0) << c.name;
            EXPECT_TRUE(remark(1, 1).isEmpty()) << c.name;
            EXPECT_TRUE(f.txtTHTitle->Text().isEmpty()) << c.name;
        }
        EXPECT_EQ(EntryCount, 0) << c.name;
    }
}

} // namespace
