// The import marks window on the evaluation fixture class QZEV06
// (tests/evaluation/fixtures/QZEV06.md): mark set Science with seven single-section entries, six
// active students S101 to S105 and S107; small comma files written by each test.
#include "qzev06_records.h"
#include "opened_class_fixture.h"

#include "core/class_tables.h"
#include "core/mark_file.h"
#include "core/markset_tables.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "exchange/frmImportMarks.h"
#include "marksets/frmHeading.h"
#include "platform/msgbox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QStringEncoder>

using namespace QZ07_98;

namespace {

// The index picked in cboSIDField_Vorq: 0 matches the file's keys to student numbers, 1 matches
// them to last names.
enum ClassField { ByNumber = 0, ByLastName = 1 };

// Raw marks and percents share the flat layout of the entry number times StudentStride, plus the
// student number.
float Raw(int e, int s) { return RawMarks[e * StudentStride + s]; }
float Percent(int e, int s) { return MarkPercents[e * StudentStride + s]; }

} // namespace

// Opens a copy of QZEV06 with class code EV. Each test writes its own comma files under Sheets and
// drives the import window through open, import and close.
class MarkImport : public OpenedClassFixture {
protected:
    MarkImport()
        : OpenedClassFixture(QDir::cleanPath(fixturesFolder() + QStringLiteral("/../../evaluation/fixtures/QZEV06")),
                             QStringLiteral("EV"))
    {
    }

    void SetUp() override
    {
        OpenedClassFixture::SetUp();
        openFixtureClass(nullptr, nullptr);
        // The last file is cleared so that the path checked at the end of
        // CellsBecomeMarksOfTheNewEntry is one this test set. ImportKeepMarks starts at 1, the
        // option to keep the marks of students the file leaves out, which the window shows
        // checked.
        LastMarkImportFile.clear();
        WeightEqualsOutOf = 0;
        ImportKeepMarks = 1;
        ZeroMarkChoice = 0;
        // 13 is the screen code that TheMenuTheHeadingEditorAndNextActionOpenTheWindow expects to
        // find while the window is shown.
        ScreenCode = 13;
    }

    QString writeFile(const QString &name, const QByteArray &text)
    {
        // Files go under the Sheets folder of the data path, which is made first if it is missing.
        const QString path = dataPath(QStringLiteral("Sheets/") + name);
        QDir().mkpath(QFileInfo(path).path());
        writeBytes(path, text);
        return path;
    }

    // Opens the window on the file (the open dialog of its activation answered) and picks the
    // marks column and the match.
    frmImportMarks &open(const QString &path, int marksColumn = 1, int classField = ByNumber, int rule = 0)
    {
        // The file answer is queued before the window opens, since its activation asks for the
        // file at once.
        answerDialogs({vb::DialogAnswer::File(path)});
        frmImportMarks &f = ui::Open<frmImportMarks>();
        // A marksColumn of 0 leaves the column the window picked itself.
        if (marksColumn > 0)
            ui::Pick(f.cboEntryField, marksColumn);
        ui::Pick(f.cboSIDField_Vorq, classField);
        // The rule option of this number decides how keys match. The cases of
        // StudentsAreFoundByTheRuleAndAmbiguousKeysAreListed show rule 0 as equal without regard
        // to case, rule 1 as a key that contains a last name, and rule 2 as a key contained in
        // one.
        f.optSID(rule)->SetValue(true);
        // Boxes shown while opening are cleared, so shownBoxTexts().value(0) is the first box of
        // the import.
        vb::BoxScript::ClearShown();
        return f;
    }

    // Clicks Import with the answers queued.
    void import(frmImportMarks &f, std::initializer_list<int> answers)
    {
        // Answers are queued in the order the boxes will appear, one answer for each box.
        answerBoxes(answers);
        ui::Click(f.cmdGetIt);
        ui::Settle();
    }

    void close(frmImportMarks &f)
    {
        // Back is clicked first, then the window is unloaded, so the next open in the same test
        // starts from a new window.
        ui::Click(f.cmdPalmBack);
        vb::UnloadByName(QStringLiteral("frmImportMarks"));
        ui::Settle();
    }
};

TEST_F(MarkImport, LinesWithLettersTheFilesCannotHoldAreListed)
{
    // Line 3 has no nearest letter for its Greek name: it is skipped, and Diaz keeps no mark.
    const QString path = writeFile(QStringLiteral("quiz.csv"),
                                   QString::fromUtf8("Number,Quiz 9,Name\r\nS101,7,Łukasz\r\nS102,8,Νίκος\r\n"
                                                     "S103,9,Zoé\r\n")
                                       .toUtf8());
    // Column 1 is Quiz 9, the marks column, and three student lines follow the header.
    frmImportMarks &f = open(path, 1);
    import(f, {vb::vbOK});
    // The class has seven entries, so the import makes entry 8.
    ASSERT_EQ(EntryCount, 8);
    EXPECT_EQ(shownBoxTexts().value(0),
              QString::fromUtf8("Marks have been imported for 2 students in:\n\n  -->  Entry: 8 - Quiz 9\n\n"
                                "1 line held letters that the program's files cannot hold and was read with the "
                                "nearest letters:\n  -> line 2: Łukasz as Lukasz\n\n"
                                "1 line held a character that the program's files cannot hold and that has no "
                                "nearest letter (such as a Greek or Cyrillic letter); it was skipped:\n"
                                "  -> line 3: S102,8,Νίκος"));
    EXPECT_FLOAT_EQ(Raw(8, Fitzgerald), 7);
    // S102's line was skipped, so S102 gets no mark, 0.
    EXPECT_FLOAT_EQ(Raw(8, Diaz), 0);
    EXPECT_FLOAT_EQ(Raw(8, Bell), 9);
    close(f);
}

TEST_F(MarkImport, CellsBecomeMarksOfTheNewEntry)
{
    struct Case {
        const char *number;
        const char *cell;
        int student;
        float mark; // 0 no mark, -1 a mark of zero
    };
    // In the first file, 0, 0.0, 00 and the lower-case zero code all store -1, 7.5 stays as it is,
    // and 120 exceeds the out-of. In the second file, NM in any case and an empty cell store 0,
    // blanks around 9 are dropped, and -3 is stored as it stands.
    const Case files[2][6] = {
        {{"S105", "0", Abernathy, -1},
         {"S101", "0.0", Fitzgerald, -1},
         {"S104", "00", Chen, -1},
         {"S102", "z!", Diaz, -1},
         {"S103", "7.5", Bell, 7.5f},
         {"S107", "120", Evans, 120}},
        {{"S105", "NM", Abernathy, 0},
         {"S101", "nm", Fitzgerald, 0},
         {"S104", "", Chen, 0},
         {"S102", "nM", Diaz, 0},
         {"S103", "  9 ", Bell, 9},
         {"S107", "-3", Evans, -3}},
    };
    // The slot of the new entry holds what an entry removed earlier left behind.
    RawMarks[8 * StudentStride + 6] = 7;
    // Student 6 is in neither file, so after the import this slot must be empty rather than
    // holding 7 and "old".
    EntryRemarks[8 * StudentStride + 6] = QStringLiteral("old");
    for (int k = 0; k < 2; ++k) {
        // Each header names its own title, Quiz 1 or Quiz 2, so no entry matches and each file
        // makes a new entry.
        QByteArray text = QStringLiteral("Number,Quiz %1\r\n").arg(k + 1).toLatin1();
        for (const Case &c : files[k])
            text += QByteArray(c.number) + ',' + c.cell + "\r\n";
        frmImportMarks &f = open(writeFile(QStringLiteral("quiz%1.csv").arg(k + 1), text));
        EXPECT_EQ(f.cboTitle->Text(), QStringLiteral("Quiz %1").arg(k + 1));
        // MarkUpdateEntry 0 means there is no entry to update, because the title matched none.
        EXPECT_EQ(f.MarkUpdateEntry, 0);
        import(f, {vb::vbOK});
        // The first file makes entry 8 and the second makes entry 9.
        const int e = 8 + k;
        ASSERT_EQ(EntryCount, e);
        // Only the first file lists a mark above the new entry's out-of of 100: S107's 120.
        EXPECT_EQ(shownBoxTexts().value(0), QStringLiteral("Marks have been imported for 6 students in:\n\n"
                                                           "  -->  Entry: %1 - Quiz %2")
                                                    .arg(e)
                                                    .arg(k + 1) +
                                                (k == 0 ? QStringLiteral("\n\nThese marks are above the Out Of (100) "
                                                                         "and were imported as they stand:\n"
                                                                         "  -> S107: 120")
                                                        : QString()));
        for (const Case &c : files[k]) {
            SCOPED_TRACE(c.cell);
            EXPECT_FLOAT_EQ(Raw(e, c.student), c.mark);
            // The new entry is out of 100, so each percent equals its raw mark, -1 and 0 included.
            EXPECT_FLOAT_EQ(Percent(e, c.student), c.mark);
        }
        close(f);
    }
    EXPECT_FLOAT_EQ(Raw(8, 6), 0);
    EXPECT_EQ(EntryRemarks[8 * StudentStride + 6], "");
    // The new entry's heading.
    EXPECT_EQ(EntryTitles[8], "Quiz 1");
    EXPECT_EQ(EntrySectionCounts[8], 1);
    EXPECT_FLOAT_EQ(EntryOutOf[8], 100);
    EXPECT_FLOAT_EQ(EntryWeights[8], 1);
    EXPECT_EQ(EntryCategories[8], "Tests");
    EXPECT_EQ(EntryTerms[8], "T4");
    // The file's path keeps its case for the next dialog.
    EXPECT_EQ(LastMarkImportFile, dataPath(QStringLiteral("Sheets/quiz2.csv")));
}

TEST_F(MarkImport, StudentsAreFoundByTheRuleAndAmbiguousKeysAreListed)
{
    struct Case {
        int rule;
        const char *rows;
        std::vector<std::pair<int, float>> marks;
        const char *missing; // the text of "MISSING STUDENTS"
        int count;
    };
    // Rule 0: chen and CHEN both match, and the later 8 stays, while Che and the empty key are
    // missing. Rule 1: Bell Chen contains two last names and is listed as ambiguous. Rule 2: e is
    // part of several last names, while Quinn and iaz each belong to one.
    const Case cases[] = {
        {0, "chen,5\r\nChe,6\r\n,7\r\nCHEN,8\r\n", {{Chen, 8}},
         "This file contains data for the following 'missing' student(s):\n\n  -> Che\n  -> \n\n", 1},
        {1, "Lily Chen,5\r\nNoah Bell,6\r\nBell Chen,7\r\n,8\r\n", {{Chen, 5}, {Bell, 6}},
         "This file contains data for the following 'missing' student(s):\n\n  -> \n\n"
         "These keys match more than one student and were not imported:\n\n  -> Bell Chen\n\n",
         2},
        {2, "Quinn,5\r\ne,6\r\n,7\r\niaz,8\r\n", {{Abernathy, 5}, {Diaz, 8}},
         "This file contains data for the following 'missing' student(s):\n\n  -> \n\n"
         "These keys match more than one student and were not imported:\n\n  -> e\n\n",
         2},
    };
    // Each run adds one entry, so e keeps pace with EntryCount.
    int e = EntryCount;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rule);
        // A column name of its own for each run: each makes a new entry.
        const QString path =
            writeFile(QStringLiteral("names.csv"), "Name,Score" + QByteArray::number(c.rule) + "\r\n" + c.rows);
        frmImportMarks &f = open(path, 1, ByLastName, c.rule);
        import(f, {vb::vbOK, vb::vbOK});
        // Each run shows two boxes, first the missing students and then the count imported.
        ++e;
        ASSERT_EQ(EntryCount, e);
        EXPECT_EQ(shownBoxTitles().value(0), "MISSING STUDENTS");
        EXPECT_EQ(shownBoxTexts().value(0), c.missing);
        EXPECT_EQ(shownBoxTexts().value(1), QStringLiteral("Marks have been imported for %1 students in:\n\n"
                                                           "  -->  Entry: %2 - Score%3")
                                                .arg(c.count)
                                                .arg(e)
                                                .arg(c.rule));
        // A student the case gives no mark must hold 0 in the new entry.
        for (int s : {Abernathy, Fitzgerald, Chen, Diaz, Bell, Evans}) {
            float expected = 0;
            for (const auto &[student, mark] : c.marks)
                if (student == s)
                    expected = mark;
            EXPECT_FLOAT_EQ(Raw(e, s), expected) << "student " << s;
        }
        close(f);
    }
}

TEST_F(MarkImport, AnExistingEntryIsUpdatedOrANewOneMade)
{
    // Entry 4 "Unit 2 Test" (out of 40, weight 2, T2, Tests): Fitzgerald 34, Chen 28.
    const QString path =
        writeFile(QStringLiteral("Unit2.csv"), "Number,unit 2 test\r\nS105,32\r\nS101,\r\nS103,nm\r\n");
    frmImportMarks &f = open(path);
    // The title match ignores case, so unit 2 test finds entry 4, whose out-of, weight, term and
    // category fill the boxes.
    EXPECT_EQ(f.MarkUpdateEntry, 4);
    EXPECT_EQ(ui::Caption(f.lblUpdate), "Update Entry 4 in Science");
    EXPECT_EQ(ui::Caption(f.lblUpdate2), "A NEW entry should have an unique title.");
    EXPECT_EQ(f.txtOutOf->Text(), "40");
    EXPECT_EQ(f.txtPalm_Wt->Text(), "2");
    EXPECT_EQ(f.cboPalm_Block->Text(), "T2");
    EXPECT_EQ(f.cboPalm_Cat->Text(), "Tests");
    // The out-of and category of an entry being updated are locked. The keep option shows, checked
    // because ImportKeepMarks is 1.
    EXPECT_FALSE(f.txtOutOf->isEnabled());
    EXPECT_FALSE(f.cboPalm_Cat->isEnabled());
    EXPECT_FALSE(f.chkWt->isVisible());
    EXPECT_TRUE(f.chkVoidel->isVisible());
    EXPECT_EQ(f.chkVoidel->Value(), vb::vbChecked);

    // With the option: the students without a mark in the file keep theirs.
    import(f, {vb::vbYes, vb::vbOK});
    // Yes updates entry 4 and OK closes the summary, so no entry is added.
    EXPECT_EQ(shownBoxTitles().value(0), "UPDATE Unit 2 Test?");
    EXPECT_EQ(shownBoxTexts().value(0),
              "Science already contains: \n  --> Unit 2 Test  (Entry: 4 - Term: T2 - Category: Tests)\n\n"
              "Do you want to update Unit 2 Test with data from: UNIT2.CSV?\n\n"
              "Click [YES] to update Entry 4 - Unit 2 Test\nClick [NO] to make a NEW entry called: Unit 2 Test\n");
    EXPECT_EQ(EntryCount, 7);
    EXPECT_FLOAT_EQ(Raw(4, Abernathy), 32);
    // 32 out of 40 is 80 percent.
    EXPECT_FLOAT_EQ(Percent(4, Abernathy), 80);
    // S101's empty cell and S104's absence both count as no mark in the file, so with the option
    // they keep 34 and 28.
    EXPECT_FLOAT_EQ(Raw(4, Fitzgerald), 34);
    EXPECT_FLOAT_EQ(Raw(4, Chen), 28);
    // The entry takes the file's spelling of the title.
    EXPECT_EQ(EntryTitles[4], "unit 2 test");

    // Without it: they lose their marks; the choice is kept for the teacher.
    ui::Click(f.chkVoidel);
    // Unchecking the option writes ImportKeepMarks at once, without waiting for the import.
    ui::Settle();
    EXPECT_EQ(ImportKeepMarks, 0);
    vb::BoxScript::ClearShown();
    import(f, {vb::vbYes, vb::vbOK});
    // Without the option the empty cell and the absence clear those marks, while S105's 32 stays.
    EXPECT_FLOAT_EQ(Raw(4, Fitzgerald), 0);
    EXPECT_FLOAT_EQ(Raw(4, Chen), 0);
    EXPECT_FLOAT_EQ(Raw(4, Abernathy), 32);

    // No makes a second entry of the same title, which the window then offers to update.
    vb::BoxScript::ClearShown();
    import(f, {vb::vbNo, vb::vbOK});
    // No copies entry 4's heading into a new entry 8 of the same title.
    ASSERT_EQ(EntryCount, 8);
    EXPECT_EQ(EntryTitles[8], "unit 2 test");
    EXPECT_FLOAT_EQ(EntryOutOf[8], 40);
    EXPECT_FLOAT_EQ(EntryWeights[8], 2);
    EXPECT_EQ(EntryTerms[8], "T2");
    // The window now points at entry 8, the later of the two entries with this title.
    EXPECT_EQ(f.MarkUpdateEntry, 8);
    EXPECT_EQ(ui::Caption(f.lblUpdate), "Update Entry 8 in Science");
    vb::BoxScript::ClearShown();
    import(f, {vb::vbCancel});
    // Cancel adds nothing and leaves Import enabled for another try.
    EXPECT_EQ(shownBoxTitles(), QStringList{"UPDATE unit 2 test?"});
    EXPECT_TRUE(shownBoxTexts().value(0).contains("(Entry: 8 - Term: T2"));
    EXPECT_EQ(EntryCount, 8);
    EXPECT_TRUE(f.cmdGetIt->isEnabled());
    close(f);

    // The mark file read back.
    LoadMarkFile(0);
    // The mark file is read back, so these checks show what each import saved. Entry 4 keeps its
    // date through the update.
    ASSERT_EQ(EntryCount, 8);
    EXPECT_EQ(EntryDates[4], "2006 10 16");
    EXPECT_FLOAT_EQ(Raw(4, Abernathy), 32);
    EXPECT_FLOAT_EQ(Percent(4, Abernathy), 80);
    EXPECT_FLOAT_EQ(Raw(4, Fitzgerald), 0);
    EXPECT_FLOAT_EQ(Raw(8, Abernathy), 32);
    EXPECT_FLOAT_EQ(Percent(8, Abernathy), 80);
}

TEST_F(MarkImport, CellsThatHoldNoMarkOfTheEntryAreListedAndLeaveTheMark)
{
    // Entry 4 "Unit 2 Test" (out of 40): Fitzgerald 34, Chen 28. Without the no-mark option a
    // student the file leaves out loses the mark; a cell that is not imported leaves it.
    const float before[] = {Raw(4, Fitzgerald), Raw(4, Chen), Raw(4, Diaz), Raw(4, Bell), Raw(4, Evans)};
    // Every cell but S105's is refused: abc is no number, ±1E+40 fit no float, the &H text fits no
    // number, and 1000 is above both 999 and the out-of of 40.
    const QString path = writeFile(QStringLiteral("Unit2.csv"), "Number,unit 2 test\r\nS105,32\r\nS101,abc\r\n"
                                                                "S104,1E+40\r\nS102,-1E+40\r\n"
                                                                "S103,&HFFFFFFFFFFFFFFFFF\r\nS107,1000\r\n");
    frmImportMarks &f = open(path);
    // The option starts checked, so this click unchecks it, and a student the file left out would
    // lose the mark.
    ui::Click(f.chkVoidel);
    ui::Settle();
    import(f, {vb::vbYes, vb::vbOK, vb::vbOK});
    // The three answers go to the update question, the list of refused marks and the summary, in
    // that order.
    ASSERT_EQ(shownBoxTitles(), QStringList({"UPDATE Unit 2 Test?", "MARKS NOT IMPORTED", "Import Marks"}));
    EXPECT_EQ(shownBoxTexts().value(1),
              "These marks are not marks that this entry can hold and were not imported:\n\n"
              "  -> S101: abc\n  -> S104: 1E+40\n  -> S102: -1E+40\n  -> S103: &HFFFFFFFFFFFFFFFFF\n"
              "  -> S107: 1000\n\n"
              "A mark is a number up to 999 (or up to the Out Of when it is larger), NM or nothing for no mark, "
              "or 0 or the Zero! code for a mark of zero.");
    // Only S105's cell was a mark the entry can hold.
    EXPECT_TRUE(shownBoxTexts().value(2).startsWith(QStringLiteral("Marks have been imported for 1 students")));
    close(f);

    // The mark file read back: every student but Abernathy-Quinn kept the mark.
    LoadMarkFile(0);
    // A refused cell counts as present in the file, so even without the option those students keep
    // their marks.
    EXPECT_FLOAT_EQ(Raw(4, Abernathy), 32);
    int k = 0;
    for (int s : {Fitzgerald, Chen, Diaz, Bell, Evans})
        EXPECT_FLOAT_EQ(Raw(4, s), before[k++]) << "student " << s;
}

// A mark above the out-of is imported as it stands (a mark box takes one too, after asking), and
// the summary lists it.
TEST_F(MarkImport, MarksAboveTheOutOfAreImportedAndListed)
{
    // Each case sets an out-of of 10 and lists what ends up above it.
    struct Case {
        const char *name;
        QByteArray rows; // "number,mark" lines
        const char *listed;
    };
    const Case cases[] = {
        {"above by a half and by five", "S105,10.5\r\nS101,15\r\nS104,10\r\n",
         "  -> S105: 10.5\n  -> S101: 15"},
        {"the largest a mark box takes", "S102,999\r\nS103,0\r\n", "  -> S102: 999"},
        {"a later row of the student decides", "S107,15\r\nS103,8\r\nS107,9\r\nS103,12\r\n",
         "  -> S103: 12"},
        {"none above", "S105,10\r\nS101,NM\r\nS104,z!\r\n", nullptr},
    };
    int e = EntryCount;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each file heads its own new entry.
        frmImportMarks &f = open(writeFile(QStringLiteral("quiz.csv"), "Number,Quiz " + QByteArray::number(e) + "\r\n" + c.rows));
        // Entering, typing and leaving runs the box's own check, which accepts 10.
        ui::Enter(f.txtOutOf);
        f.txtOutOf->SetText(QStringLiteral("10"));
        ui::Leave(f.txtOutOf);
        import(f, {vb::vbOK});
        // A mark above the out-of brings no question, only the one summary box.
        ASSERT_EQ(shownBoxTitles(), QStringList{"Import Marks"});
        ASSERT_EQ(EntryCount, ++e);
        EXPECT_EQ(EntryOutOf[e], 10);
        const QString text = shownBoxTexts().value(0);
        const QString paragraph = QStringLiteral("\n\nThese marks are above the Out Of (10) and were imported as "
                                                 "they stand:\n");
        // 10 equals the out-of and is not listed, while 10.5, 15 and 999 are. For S107, 15 then 9
        // leaves 9, which is not listed; S103's 8 then 12 lists 12.
        if (c.listed)
            EXPECT_TRUE(text.endsWith(paragraph + QString::fromLatin1(c.listed))) << text.toStdString();
        else
            EXPECT_FALSE(text.contains(QStringLiteral("above"))) << text.toStdString();
        close(f);
    }
    // Imported as they stand.
    EXPECT_FLOAT_EQ(Raw(e - 3, Abernathy), 10.5f);
    // 15 out of 10 is 150 percent.
    EXPECT_FLOAT_EQ(Percent(e - 3, Fitzgerald), 150);
    EXPECT_FLOAT_EQ(Raw(e - 1, Bell), 12);
}

TEST_F(MarkImport, FilesSavedAsUnicodeAreReadAndBinaryFilesRefused)
{
    // The file is written in little-endian UTF-16 with a byte order mark and tabs between fields,
    // and the title and mark are still read.
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    const QByteArray text = utf16.encode(QStringLiteral("Number\tQuiz U\r\nS105\t7\r\n"));
    frmImportMarks &f = open(writeFile(QStringLiteral("quiz.txt"), text));
    EXPECT_EQ(f.cboTitle->Text(), "Quiz U");
    import(f, {vb::vbOK});
    ASSERT_EQ(EntryCount, 8);
    EXPECT_FLOAT_EQ(Raw(8, Abernathy), 7);
    close(f);

    vb::BoxScript::ClearShown();
    // The size 12 keeps the bytes after the two NULs: four leading bytes, two NULs and the six of
    // S105,7.
    const QString xls = writeFile(QStringLiteral("quiz.xls"), QByteArray("\xD0\xCF\x11\xE0\0\0S105,7", 12));
    answerDialogs({vb::DialogAnswer::File(xls)});
    answerBoxes({vb::vbOK});
    // The file is refused while the window opens, with one box naming its path, and Import stays
    // disabled.
    frmImportMarks &g = ui::Open<frmImportMarks>();
    EXPECT_EQ(shownBoxTitles(), QStringList{"NOT A TEXT FILE"});
    EXPECT_TRUE(shownBoxTexts().value(0).contains(xls));
    EXPECT_FALSE(g.cmdGetIt->isEnabled());
    close(g);
}

TEST_F(MarkImport, AFileOfThousandsOfUnknownKeysListsTheFirstOnes)
{
    QByteArray rows = "Number,Spelling\r\nS105,7\r\n";
    // 5000 keys, X1 to X5000, that match no student.
    for (int i = 1; i <= 5000; ++i)
        rows += "X" + QByteArray::number(i) + ",5\r\n";
    frmImportMarks &f = open(writeFile(QStringLiteral("many.csv"), rows));
    import(f, {vb::vbOK, vb::vbOK});
    ASSERT_EQ(shownBoxTitles().value(0), "MISSING STUDENTS");
    const QString text = shownBoxTexts().value(0);
    // The first 20 keys are listed, then one line counting the other 4980, so X21 is never named.
    EXPECT_TRUE(text.contains(QStringLiteral("  -> X20\n  \u2026 and 4980 more\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("X21")));
    // The unknown keys do not stop S105's mark from being imported.
    EXPECT_FLOAT_EQ(Raw(8, Abernathy), 7);
    close(f);
}

TEST_F(MarkImport, ImportsThatCannotGoAhead)
{
    // A file of only its header.
    frmImportMarks &f = open(writeFile(QStringLiteral("empty.csv"), "Number,Essay\r\n"));
    import(f, {vb::vbOK});
    // A header without any line of marks is refused, and no entry is made.
    EXPECT_EQ(shownBoxTitles(), QStringList{"UNABLE TO IMPORT DATA FILE"});
    EXPECT_EQ(shownBoxTexts().value(0), "Sorry!\n\nEssay cannot be imported.");
    EXPECT_EQ(EntryCount, 7);
    EXPECT_TRUE(f.cmdGetIt->isEnabled());
    close(f);

    // A weight of 0 answered No imports nothing.
    const QString essay = writeFile(QStringLiteral("essay.csv"), "Number,Essay\r\nS105,12\r\n");
    frmImportMarks &g = open(essay);
    // Leaving a weight of 0 turns the box yellow and its label red and bold before any import.
    ui::TypeAndLeave(g.txtPalm_Wt, QStringLiteral("0"));
    EXPECT_EQ(vb::BackColorOf(g.txtPalm_Wt), vb::vbYellow);
    EXPECT_EQ(vb::ForeColorOf(g.lblWeight), vb::vbRed);
    EXPECT_TRUE(vb::FontBoldOf(g.lblWeight));
    import(g, {vb::vbNo});
    // No to the ZERO WEIGHT question imports nothing and leaves Import enabled.
    EXPECT_EQ(shownBoxTitles(), QStringList{"ZERO WEIGHT"});
    EXPECT_EQ(shownBoxTexts().value(0),
              "You have entered a weight of Zero (0) for Essay.\n\nEssay will be imported but it will NOT be included "
              "in ANY calculations until it has a weight greater than 0. You may do this now by clicking on NO or "
              "later using Tessolin's regular editing features.\n\nEven though it has a weight of 0, do you want to "
              "import Essay now?");
    EXPECT_EQ(EntryCount, 7);
    EXPECT_TRUE(g.cmdGetIt->isEnabled());

    // Missing choices.
    g.cboTitle->SetText(QString());
    // An empty title and an out-of of 0 are listed together in a single box.
    g.txtOutOf->SetText(QStringLiteral("0"));
    vb::BoxScript::ClearShown();
    import(g, {vb::vbOK});
    EXPECT_EQ(shownBoxTitles(), QStringList{"IMPORT ERRORS"});
    EXPECT_EQ(shownBoxTexts().value(0), "The following issues must be corrected before data can be imported:\n\n"
                                        "   -> The assignment needs a title.\n"
                                        "   -> The 'Out of' value must be greater than 0.\n\n");
    EXPECT_EQ(vb::BackColorOf(g.cboTitle), 0x0000FF);
    close(g);

    // A mark file that cannot be written: the save says so, and no import is announced.
    QFile::remove(classFile(QStringLiteral("S1EV.Y06")));
    // A folder under the mark file's name makes its save fail.
    QDir().mkpath(classFile(QStringLiteral("S1EV.Y06")));
    frmImportMarks &s = open(essay);
    import(s, {vb::vbOK});
    ASSERT_EQ(shownBoxTitles().size(), 1);
    EXPECT_TRUE(shownBoxTitles()[0].startsWith("MARK FILE SAVE ERROR")) << shownBoxTitles()[0].toStdString();
    // The entry stays added in memory although the save failed.
    EXPECT_EQ(EntryCount, 8);
    EXPECT_EQ(ReplyCode, 1);
    close(s);
    // The folder is removed and entry 8's title cleared, so the next open of essay.csv finds no
    // entry titled Essay and must ask for a new one.
    QDir(classFile(QStringLiteral("S1EV.Y06"))).removeRecursively();
    EntryTitles[8].clear();

    // A mark set that holds 1000 entries has no room for a new one.
    EntryCount = MaxEntries;
    // With EntryCount at MaxEntries there is no slot for a new entry, and the import is refused.
    frmImportMarks &h = open(essay);
    import(h, {vb::vbOK});
    EXPECT_EQ(shownBoxTitles(), QStringList{"UNABLE TO IMPORT DATA FILE"});
    EXPECT_EQ(EntryCount, MaxEntries);
    close(h);
}

TEST_F(MarkImport, TheTitleChoosesTheEntryToUpdate)
{
    const QString path = writeFile(QStringLiteral("tests.csv"), "Number,Unit 2 Test,Project\r\nS105,30,9\r\n");
    // Column 1 is Unit 2 Test, which finds entry 4.
    frmImportMarks &f = open(path);
    EXPECT_EQ(f.MarkUpdateEntry, 4);
    close(f);

    // Entry 9 bears the title too (the search runs from the last entry); entry 8 has sections.
    for (int e : {8, 9}) {
        // Entry 9's title differs in case and has blanks around it, yet it still matches. The
        // search starts from the last entry, so 9 is chosen over 4.
        EntryTitles[e] = e == 8 ? QStringLiteral("Project") : QStringLiteral(" UNIT 2 TEST ");
        EntrySectionCounts[e] = int16_t(e == 8 ? 2 : 1);
        EntryOutOf[e] = 20;
        EntryWeights[e] = 1;
        EntryTerms[e] = QStringLiteral("T4");
        EntryCategories[e] = QStringLiteral("Assign");
    }
    EntryCount = 9;
    frmImportMarks &g = open(path);
    EXPECT_EQ(g.MarkUpdateEntry, 9);
    EXPECT_EQ(g.cboPalm_Cat->Text(), "Assign");
    EXPECT_EQ(g.txtOutOf->Text(), "20");
    // Picking the entry with sections from the title list says why it cannot be updated.
    answerBoxes({vb::vbOK});
    // Index 7 of the title list is entry 8, Project, which has two sections.
    ui::Pick(g.cboTitle, 7);
    EXPECT_EQ(shownBoxTitles(), QStringList{"CAN'T UPDATE: Project"});
    EXPECT_EQ(shownBoxTexts().value(0),
              "Since Entry: 8 - Project has multiple sections, it may not be updated from an external file. However, "
              "you may create a new entry. \n\nIf you choose to create a new entry, a new title is recommended.");
    // The window falls back to a new entry, with nothing to update and the out-of open again.
    EXPECT_EQ(g.MarkUpdateEntry, 0);
    EXPECT_TRUE(g.txtOutOf->isEnabled());
    // Choosing the column "Project" proposes a new entry too.
    ui::Pick(g.cboEntryField, 0);
    // The columns are 0 Number, 1 Unit 2 Test and 2 Project. Picking 0 first makes picking 2 a
    // change of column.
    ui::Pick(g.cboEntryField, 2);
    EXPECT_EQ(g.cboTitle->Text(), "Project");
    EXPECT_EQ(g.MarkUpdateEntry, 0);
    EXPECT_FALSE(g.lblUpdate->isVisible());
    EXPECT_EQ(ui::Caption(g.lblUpdate2), "Select an existing entry to update it.");
    close(g);
}

TEST_F(MarkImport, TheEntryBoxesRefuseWhatTheyCannotTake)
{
    const QString path = writeFile(QStringLiteral("lab.csv"), "Number,Lab 9\r\nS105,5\r\n");
    struct Case {
        const char *box;
        const char *typed;
        const char *title; // of the message; "" none
    };
    // A reserved or malformed term, an out-of that is fractional, 0 or empty, and a weight of 1000
    // each bring a box. t5 and a weight of 0 are taken without one.
    const Case cases[] = {
        {"cboPalm_Block", "[all]", "RESERVED TERM"},   {"cboPalm_Block", "Block07", "TERM ERROR"},
        {"cboPalm_Block", "t5", ""},                   {"txtOutOf", "7.5", "INPUT ERROR"},
        {"txtOutOf", "0", "OUT OF ERROR"},             {"txtOutOf", "", "OUT OF ERROR"},
        {"txtPalm_Wt", "1000", "WEIGHT ERROR"},       {"txtPalm_Wt", "0", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        frmImportMarks &f = open(path);
        QWidget *box = ui::Find(&f, QString::fromLatin1(c.box));
        // An answer is queued only when a box is expected, so an unexpected box finds no answer
        // waiting.
        if (*c.title)
            answerBoxes({vb::vbOK});
        ui::TypeAndLeave(box, QString::fromLatin1(c.typed));
        if (*c.title) {
            EXPECT_EQ(shownBoxTitles(), QStringList{QString::fromLatin1(c.title)});
            // After a refusal, focus returns to the box itself or to the editor inside the combo
            // box.
            EXPECT_TRUE(box->hasFocus() || box->isAncestorOf(QApplication::focusWidget()));
        } else {
            EXPECT_TRUE(shownBoxTitles().isEmpty());
        }
        // An acceptable text, so that leaving the window refuses nothing.
        const QString fine = box == f.txtOutOf ? QStringLiteral("10") : box == f.txtPalm_Wt ? QStringLiteral("1")
                                                                                           : QStringLiteral("T5");
        // Text boxes take the value directly, and the only other box in the cases is the term
        // combo.
        if (auto *t = qobject_cast<vb::TextBox *>(box))
            t->SetText(fine);
        else
            f.cboPalm_Block->SetText(fine);
        close(f);
    }
    // The block takes the letter style of units.
    frmImportMarks &f = open(path);
    ui::TypeAndLeave(f.cboPalm_Block, QStringLiteral(" t5 "));
    EXPECT_EQ(f.cboPalm_Block->Text().trimmed().toUpper(), "T5");
    close(f);
}

// The close box leaves as Back does: the choice to keep the marks of students the file lacks is
// written to the teacher's settings.
TEST_F(MarkImport, TheCloseBoxWritesTheChoiceMade)
{
    frmImportMarks &f = open(writeFile(QStringLiteral("Unit2.csv"), "Number,unit 2 test\r\nS105,32\r\n"));
    ASSERT_TRUE(f.chkVoidel->isVisible());
    // The click unchecks the keep option, which the window shows checked.
    ui::Click(f.chkVoidel);
    ui::Settle();
    // The QPointer becomes null once the window is deleted, so the check below holds whether
    // closing deletes the window or only hides it.
    const QPointer<frmImportMarks> left = &f;
    f.close();
    ui::Settle();
    // The close box leaves as Back does, which unloads the window.
    EXPECT_TRUE(!left || !left->isVisible());
    // UserConfigChanged back at 0 shows that the setting was already written.
    EXPECT_EQ(UserConfigChanged, 0);
    // Setting 1 and reloading proves the settings file holds 0.
    ImportKeepMarks = 1;
    LoadUserConfig();
    EXPECT_EQ(ImportKeepMarks, 0);
}

TEST_F(MarkImport, TheMenuTheHeadingEditorAndNextActionOpenTheWindow)
{
    const QString path = writeFile(QStringLiteral("quiz.csv"), "Number,Quiz\r\nS105,5\r\n");
    frmMain &main = *static_cast<frmMain *>(vb::FindForm(QStringLiteral("frmMain")));
    // The screen code is 0 before the menu is used and is expected to be 13 once the window is
    // shown.
    ScreenCode = 0;
    answerDialogs({vb::DialogAnswer::File(path)});
    // These checks run when the window is shown, and Back at their end leaves it.
    ui::WhenShown(QStringLiteral("frmImportMarks"), [this](vb::Form &w) {
        auto &f = static_cast<frmImportMarks &>(w);
        EXPECT_EQ(ScreenCode, 13);
        EXPECT_EQ(f.Caption(), ProgramTitle + " - IMPORT MARKS - " + ClassHeading + " - Science");
        EXPECT_EQ(ui::Caption(f.p3dImportMarks), " IMPORT MARKS - Science");
        EXPECT_EQ(ui::Caption(f.lblPathToMarks), "quiz.csv");
        // The list shows the two fields of one record, one for each column of the file.
        EXPECT_EQ(f.lstFields->count(), 2);
        EXPECT_EQ(ui::Caption(f.lblBlock), "Term:");
        EXPECT_EQ(ui::Caption(f.lblCategory), "Category");
        EXPECT_EQ(f.cboTitle->count(), 7);
        // Browsing past the last line stays on it.
        emit f.spnRecords->SpinUp();
        // Record 2, the line of S105, is the last. The next SpinUp shows a box, answered OK, and
        // stays on record 2.
        EXPECT_EQ(ui::Caption(f.lblRecord), "Record 2");
        EXPECT_EQ(f.lstFields->item(0)->text(), "S105");
        answerBoxes({vb::vbOK});
        emit f.spnRecords->SpinUp();
        EXPECT_EQ(ui::Caption(f.lblRecord), "Record 2");
        ui::Click(f.cmdPalmBack);
    });
    ui::ClickMenu(&main, QStringLiteral("mnuImportMarks"));
    ui::Settle();
    // Every queued answer was used, and the only box shown was the one from browsing past the last
    // line.
    EXPECT_EQ(ui::PendingModalAnswers(), 0);
    EXPECT_EQ(shownBoxTitles(), QStringList{"Import Marks"});

    // The heading editor's "Import Marks" hands over to it.
    vb::UnloadByName(QStringLiteral("frmImportMarks"));
    // After the unload, the heading editor's Import Marks button is enabled.
    EXPECT_TRUE(vb::FormOf<frmHeading>().cmdImportMarks->isEnabled());
}
