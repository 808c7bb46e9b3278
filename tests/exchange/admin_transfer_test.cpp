// The transfer window on the evaluation classes 9B (QZEV06) and its four-set copy (QZEVA06): the
// transfer files it writes, compared byte for byte with the hand-written files beside this test,
// its boxes and their checks, the direct codes, the rules panel and Back.
#include "evaluation_class_fixture.h"

#include "core/calc/across_sets.h"
#include "core/class_tables.h"
#include "core/comment_files.h"
#include "core/comment_tables.h"
#include "core/course_codes.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "exchange/frmAdmin.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"
#include "platform/paths.h"

#include <QFile>
#include <QPointer>

using namespace QZ07_98;

namespace {

// Adds to the class fixture the window-opening helper and the typing and export helpers that each
// test below uses to drive the transfer window as a teacher would.
class AdminFixture : public EvaluationClassFixture {
protected:
    using EvaluationClassFixture::EvaluationClassFixture;

    // beforeWindow is captured by reference, so it can only be called while open is still running;
    // the caller's hook runs after the defaults and can override them, as the tests that clear
    // AdminTeacherId do.
    frmAdmin &open(const std::function<void()> &beforeWindow = nullptr, const std::function<void()> &prepare = nullptr)
    {
        openClass(
            [&beforeWindow] {
                // This name makes the save dialog propose a file starting "Lee_": for example,
                // course ENG4U1 and section 01 give Lee_ENG4U101.OXT.
                ClassTeacher = QStringLiteral("Ms. A. Smith-Lee");
                // Three letters and three digits, a form the teacher ID box accepts, so exports
                // are not stopped by an empty ID box unless a test clears it.
                AdminTeacherId = QStringLiteral("ABC123");
                // Runs after the defaults above, so anything it sets takes their place.
                if (beforeWindow)
                    beforeWindow();
            },
            prepare);
        ScreenCode = 25;
        return ui::Open<frmAdmin>();
    }

    // Types into a box and leaves it for the Back button, as the teacher does.
    static void typeIn(vb::TextBox *box, const QString &text)
    {
        // Entering first and then moving the focus to Back makes the box lose focus, which runs
        // its checks on leaving; a refused value then keeps the focus in the box.
        ui::Enter(box);
        box->SetText(text);
        ui::Enter(box->window()->findChild<QWidget *>(QStringLiteral("cmdExportBack")));
    }

    // Picks the direct-entry option (CourseCodeSource 0) before typing, because under master codes
    // the course box is disabled and shows parts taken from the master code.
    static void directEntry(frmAdmin &w, const QString &course, const QString &section, const QString &grade)
    {
        ui::Click(w.optCCode(0));
        // Lets the option's change take effect, so the boxes are enabled and no longer refilled
        // from the master code when the typing starts.
        ui::Settle();
        typeIn(w.txtCourse, course);
        typeIn(w.txtSection, section);
        typeIn(w.txtGrade, grade);
    }

    // Exports to `name` in the data folder, answering the boxes before the saved message, and
    // returns the file's bytes.
    QByteArray exportTo(frmAdmin &w, const QString &name, std::initializer_list<int> boxesBefore = {})
    {
        // The dialog answer is a full path in the test's data folder, so the saved file and the
        // folder the window remembers can both be checked there.
        const QString path = dataPath(name);
        // Answers are queued in the order the dialogs and boxes appear: the file dialog, then any
        // boxes shown before the saved message, then OK for the saved message itself.
        answerDialogs({vb::DialogAnswer::File(path)});
        answerBoxes(boxesBefore);
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdSave);
        // QList::value returns an empty string when no box was shown, so a missing message fails
        // this check instead of reading past the list.
        EXPECT_EQ(shownBoxTitles().value(shownBoxTitles().size() - 1), QStringLiteral("OSTREL EDITION FILE SAVED"));
        EXPECT_EQ(shownBoxTexts().value(shownBoxTexts().size() - 1), vb::ShownPath(path) + QStringLiteral(" has been saved."));
        // The bytes are read back from disk, so callers compare the exact output, including the
        // CRLF line ends.
        return readBytes(path);
    }
};

// File tests on the one-set class QZEV06; the second argument matches the start of its file names,
// such as EV.ATN.
class AdminTransferFile : public AdminFixture {
protected:
    AdminTransferFile() : AdminFixture(QStringLiteral("QZEV06"), QStringLiteral("EV")) {}
};

// The same file tests on the combined class QZEVA06.
class AdminTransferCombined : public AdminFixture {
protected:
    AdminTransferCombined() : AdminFixture(QStringLiteral("QZEVA06"), QStringLiteral("EVA")) {}

    // Master code of the combined sets, and Bell's own code, too short for a grade.
    static void combinedCodes()
    {
        // Codes are indexed as set * StudentStride + student, as StudentMembership is below; set 0
        // is the combined sets, and student 0 holds the master code.
        CourseCodes[0] = QStringLiteral("ENG4U101");
        // Student 3 has an individual code that differs from the master.
        CourseCodes[3] = QStringLiteral("SCH3U102");
        CourseCodes[5] = QStringLiteral("ENG");
        // The opening set's codes are not those of the combined data.
        CourseCodes[1 * StudentStride] = QStringLiteral("SNC1D201");
    }
};

// The same class and setup as the file tests, under a separate name for the tests of the window
// itself.
class AdminTransferWindow : public AdminTransferFile {};

// ------------------------------------------------------------------ the file

TEST_F(AdminTransferFile, OneSetWithDirectEntryInPercentAndMode)
{
    // The class's attendance is not loaded: its file is gone.
    frmAdmin &w = open([] { StudentPhones1[1] = QStringLiteral("555-0101"); },
                       [this] { QFile::remove(classFile(QStringLiteral("EV.ATN"))); });
    // The attendance file was removed by the prepare step, so this confirms the export below runs
    // without attendance data.
    ASSERT_EQ(AttendanceLoaded, 0);
    // The list opens on the mark set that was loaded when the window opened.
    EXPECT_EQ(w.cboMkSet->ListIndex(), 1);
    directEntry(w, QStringLiteral("eng4u1 "), QStringLiteral("01"), QStringLiteral("12"));
    // "eng4u1 " comes back trimmed and upper-cased.
    EXPECT_EQ(w.txtCourse->Text(), QStringLiteral("ENG4U1"));
    // With no comment sets saved for the class, the comments list offers only None.
    EXPECT_EQ(w.cboComments->Text(), QStringLiteral("None"));

    // Format 0 produces the percent file; format 2 below produces the mode file.
    ReportFormat = 0;
    EXPECT_EQ(text(exportTo(w, QStringLiteral("a.oxt"))), expected(QStringLiteral("admin_science_percent.oxt")));
    const vb::ShownDialog &dialog = vb::DialogScript::Shown().last();
    EXPECT_EQ(dialog.fileName, dataFolder() + QStringLiteral("/Lee_ENG4U101.OXT"));
    EXPECT_EQ(dialog.title, QStringLiteral("Save Ostrel Edition File"));
    EXPECT_EQ(dialog.defaultExt, QStringLiteral("oxt"));
    EXPECT_EQ(dialog.filter, QStringLiteral("Ostrel EditionTransfer (*.OXT)|*.OXT"));
    // The dialog flags are compared as a whole number.
    EXPECT_EQ(dialog.flags, 2050);
    // After a save, the folder of the written file becomes the one proposed next time.
    EXPECT_EQ(AdminFolder, dataFolder());

    // Mode: the middle of the mode level's range, 90 at the top level. The folder of the file is
    // proposed next time as it is written.
    ReportFormat = 2;
    // The subfolder must exist for the dialog's answer to be written into it.
    QDir(dataFolder()).mkdir(QStringLiteral("Transfer Files"));
    EXPECT_EQ(text(exportTo(w, QStringLiteral("Transfer Files/b.oxt"))), expected(QStringLiteral("admin_science_mode.oxt")));
    EXPECT_EQ(AdminFolder, dataPath(QStringLiteral("Transfer Files")));
    // Cancelling only checks what is proposed next; it writes nothing.
    answerDialogs({vb::DialogAnswer::Cancel()});
    ui::Click(w.cmdSave);
    // The proposal is now in the subfolder where the last file was written.
    EXPECT_EQ(vb::DialogScript::Shown().last().fileName, dataPath(QStringLiteral("Transfer Files/Lee_ENG4U101.OXT")));
}

TEST_F(AdminTransferFile, AttendanceUpToTodayAndTheChosenComments)
{
    frmAdmin &w = open([] {
        // Writes one comment set to disk and then clears the comment in memory, so a comment in
        // the file can only have been read back from the .R1 file.
        CommentSetCount = 1;
        CurrentCommentSet = 1;
        CommentSetTitles[1] = QStringLiteral("Term 1 Comments");
        SaveCommentIndex(SetFileBase);
        StudentComments[1] = QStringLiteral("Isabella works hard.");
        SaveStudentComments(SetFileBase + QStringLiteral(".R1"));
        StudentComments[1].clear();
    });
    // Unlike the first test, the attendance file is present here, so attendance values appear in
    // the export.
    ASSERT_EQ(AttendanceLoaded, 1);
    directEntry(w, QStringLiteral("SNC1D"), QStringLiteral("1"), QStringLiteral("9"));
    ASSERT_EQ(w.cboComments->Text(), QStringLiteral("Term 1 Comments"));
    const QByteArray file = exportTo(w, QStringLiteral("c.oxt"));
    // The line for student 1 carries the mark and the comment read from the set's .R1 file.
    EXPECT_TRUE(file.contains(",\"93\",\"\",\"\",\"\",\"\",\"1.5\",\"1\",\"Isabella works hard.\",0,0,6\r\n"))
        << file.toStdString();
    // A student with no saved comment gets an empty comment field on the same line layout.
    EXPECT_TRUE(file.contains(",\"74\",\"\",\"\",\"\",\"\",\"0.5\",\"0\",\"\",2,0,6\r\n")) << file.toStdString();

    // "None" empties the comments of the last export.
    ui::Pick(w.cboComments, 0);
    // Picking None (index 0) exports an empty comment field.
    EXPECT_FALSE(exportTo(w, QStringLiteral("d.oxt")).contains("Isabella works hard."));
}

TEST_F(AdminTransferFile, ASetWithoutMembersGivesTheHeaderAndACountOfZero)
{
    frmAdmin &w = open([] {
        // Removes every student from set 1, so the export has no student lines.
        for (int s = 1; s <= StudentCount; ++s)
            StudentMembership[1 * StudentStride + s] = 0;
    });
    directEntry(w, QStringLiteral("SNC1D"), QStringLiteral("1"), QStringLiteral("9"));
    // Only the header line and a count line of 0 are written.
    EXPECT_EQ(text(exportTo(w, QStringLiteral("e.oxt"))),
              "\"Ms. A. Smith-Lee\",\"9B Science and History\",\"ABC123\",\"20061016\",\"B12\",\"Day 2\",\"3\","
              "\"2007\"\r\n0\r\n");
}

TEST_F(AdminTransferFile, AFileThatCannotBeWrittenSaysSoAndChangesNothing)
{
    // A preset folder that the failed save must leave unchanged.
    frmAdmin &w = open([] { AdminFolder = QStringLiteral("/Somewhere/Admin"); });
    directEntry(w, QStringLiteral("SNC1D"), QStringLiteral("1"), QStringLiteral("9"));
    // The folder does not exist, so the file cannot be created.
    const QString missing = dataPath(QStringLiteral("no such folder/x.oxt"));
    answerDialogs({vb::DialogAnswer::File(missing)});
    answerBoxes({vb::vbOK});
    ui::Click(w.cmdSave);
    // Only the error box appears; the saved message never comes, so the queued OK answers the
    // error.
    ASSERT_EQ(shownBoxTitles().size(), 1);
    EXPECT_TRUE(shownBoxTitles()[0].startsWith(QStringLiteral("OSTREL EDITION FILE ERROR: ")));
    EXPECT_TRUE(shownBoxTexts()[0].startsWith(QStringLiteral("Unexpected Error while trying to save: \n\n") +
                                              vb::ShownPath(missing) + QStringLiteral("\n\nThe error code is: ")));
    EXPECT_TRUE(shownBoxTexts()[0].endsWith(QStringLiteral("\n\nThe export was not written.")));
    EXPECT_FALSE(QFile::exists(missing));
    // A failed save also writes no direct-codes file.
    EXPECT_FALSE(QFile::exists(classFile(DirectCodesFileName)));
    EXPECT_EQ(AdminFolder, QStringLiteral("/Somewhere/Admin"));
    // The save indicator stays hidden after a failure.
    EXPECT_FALSE(w.imgSave->isVisible());
}

// ------------------------------------------------------------------ combined mark sets

TEST_F(AdminTransferCombined, MasterAndIndividualCodesOfTheCombinedSets)
{
    frmAdmin &w = open([] { combinedCodes(); });
    // Picking the combined sets makes CurrentMarkSet 0 and fixes the term and category at [ALL],
    // disabled.
    ui::Pick(w.cboMkSet, QStringLiteral("Combined Mark Sets"));
    EXPECT_EQ(CurrentMarkSet, 0);
    EXPECT_FALSE(w.cboTerm->isEnabled());
    EXPECT_FALSE(w.cboCat->isEnabled());
    EXPECT_EQ(w.cboTerm->Text(), QStringLiteral("[ALL]"));
    EXPECT_EQ(w.cboCat->Text(), QStringLiteral("[ALL]"));
    // The master code ENG4U101 is split by the default rules: characters 1 to 6 give the course
    // ENG4U1, and the box stays disabled while codes come from the master.
    EXPECT_EQ(w.lblMasterCC->Caption(), QStringLiteral("ENG4U101"));
    EXPECT_EQ(w.txtCourse->Text(), QStringLiteral("ENG4U1"));
    EXPECT_FALSE(w.txtCourse->isEnabled());

    ReportFormat = 0;
    // The extra OK answers the course code error box that comes before the saved message.
    EXPECT_EQ(text(exportTo(w, QStringLiteral("f.oxt"), {vb::vbOK})), expected(QStringLiteral("admin_combined.oxt")));
    EXPECT_EQ(shownBoxTitles(), QStringList({QStringLiteral("COURSE CODE ERROR"), QStringLiteral("OSTREL EDITION FILE SAVED")}));
    EXPECT_EQ(shownBoxTexts()[0], QStringLiteral("There is an error in the Course Code for Bell, Noah\n\nPlease check the "
                                                 "Master and Individual codes for this Mark Set."));
    // Combining sets must reload the set that was open before, or the rest of the program would go
    // on with set 0.
    EXPECT_EQ(CurrentMarkSet, w.OpeningMarkSet);
    // No direct entry: no direct-codes file.
    EXPECT_FALSE(QFile::exists(classFile(DirectCodesFileName)));
}

TEST_F(AdminTransferCombined, SetWeightsOfZeroAreCheckedBeforeTheDialog)
{
    frmAdmin &w = open([] { combinedCodes(); });
    ui::Pick(w.cboMkSet, QStringLiteral("Combined Mark Sets"));
    directEntry(w, QStringLiteral("ENG4U1"), QStringLiteral("01"), QStringLiteral("12"));

    // Two of the three sets with entries at weight 0: the alert names both, and cancelling the
    // dialog afterwards writes nothing and shows nothing more.
    MarkSetWeights[1] = 0;
    // Only sets 1 and 2 are at weight 0; set 3 keeps its weight, so the alert lists two names.
    MarkSetWeights[2] = 0;
    answerBoxes({vb::vbOK});
    answerDialogs({vb::DialogAnswer::Cancel()});
    // The alert comes before the file dialog, and the dialog is then cancelled.
    ui::Click(w.cmdSave);
    EXPECT_EQ(shownBoxTitles(), QStringList({QStringLiteral("COMBINED REPORT - WEIGHTING ALERT")}));
    EXPECT_TRUE(shownBoxTexts()[0].contains(QStringLiteral("\n   --> Science\n   --> History\n\n")))
        << shownBoxTexts()[0].toStdString();
    EXPECT_FALSE(QFile::exists(classFile(DirectCodesFileName)));
    // Nothing was saved, so no folder was remembered.
    EXPECT_TRUE(AdminFolder.isEmpty());
    EXPECT_TRUE(QDir(dataFolder()).entryList({QStringLiteral("*.OXT"), QStringLiteral("*.oxt")}).isEmpty());

    // All at weight 0: the warning, then each counts with 33.
    MarkSetWeights[3] = 0;
    // When every set is at weight 0, the zero-weight box is answered and the export goes on.
    const QByteArray file = exportTo(w, QStringLiteral("g.oxt"), {vb::vbOK});
    // Skips the alert from the first attempt.
    EXPECT_EQ(shownBoxTitles().mid(1), QStringList({QStringLiteral("MARK SET - ZERO WEIGHT"),
                                                    QStringLiteral("OSTREL EDITION FILE SAVED")}));
    for (int set = 1; set <= 3; ++set)
        EXPECT_EQ(AcrossSetsSetWeights[set], 33) << set;
    // The 33s are used only in the calculation; the set weights as stored stay 0.
    EXPECT_EQ(MarkSetWeights[1], 0);
    // Abernathy-Quinn (93.2 + 70 + 85) / 3, Evans (90 + 70) / 2.
    EXPECT_TRUE(file.contains("\"S105\",\"Abernathy-Quinn\",\"Isabella\",\"F\",\"19920301\",\"9B\",\"\",\"\",\"ENG4U1\","
                              "\"01\",\"12\",\"1.0\",\"83\","))
        << file.toStdString();
    // This student has marks in two sets only, so the average is over two: 160 / 2 = 80; the line
    // above writes 248.2 / 3 = 82.73 as 83.
    EXPECT_TRUE(file.contains("\"Evans\",\"Ruth\",\"F\",\"\",\"9B\",\"\",\"\",\"ENG4U1\",\"01\",\"12\",\"1.0\",\"80\","))
        << file.toStdString();
}

// ------------------------------------------------------------------ the window

TEST_F(AdminTransferWindow, ProposedFileNames)
{
    // Direct entry, so the names below come straight from the teacher name and the two boxes.
    frmAdmin &w = open([] { CourseCodeSource = 0; });
    struct Case {
        const char *teacher, *course, *section, *name;
    };
    // As the cases show, the teacher part is cut to eight characters ("Featherston" becomes
    // "Feathers"), and each space, slash, colon, star, angle bracket, bar or question mark in the
    // codes becomes ~.
    const Case cases[] = {
        {"Ms. A. Smith-Lee", "ENG4U1", "01", "Lee_ENG4U101"},
        {"Mr. R. Smith Jr.", "ENG4U1", "01", "_ENG4U101"},
        {"Mrs. Featherston", "ENG4U1", "01", "Feathers_ENG4U101"},
        {"Mme Bérubé", "FSF2D", "1", "Bérubé_FSF2D1"},
        {"", "ENG4U1", "01", "_ENG4U101"},
        {"Ms. Lee", "ENG 4U1", "0/1", "Lee_ENG~4U10~1"},
        {"Ms. Lee", "A:B*C", "<1>|?", "Lee_A~B~C~1~~~"},
    };
    for (const Case &c : cases) {
        ClassTeacher = QString::fromUtf8(c.teacher);
        w.txtCourse->SetText(QString::fromUtf8(c.course));
        w.txtSection->SetText(QString::fromUtf8(c.section));
        // The name is checked without opening the dialog; the extension is added elsewhere.
        EXPECT_EQ(w.ProposedFileName(), QString::fromUtf8(c.name)) << c.teacher << " " << c.course;
    }
}

TEST_F(AdminTransferWindow, TeacherIdCodes)
{
    // With the ID cleared, the box opens yellow, the colour of a required box that is still empty.
    frmAdmin &w = open([] { AdminTeacherId.clear(); });
    EXPECT_EQ(vb::BackColorOf(w.txtTeacherID), vb::RGB(255, 255, 128));
    struct Case {
        const char *typed;
        const char *title; // nullptr: accepted
        const char *start;
    };
    // Too short, digits first, an accented letter and an embedded space are each refused; the
    // padded lower-case code is trimmed and upper-cased into ABC123.
    const Case cases[] = {
        {"ABC12", "Teacher ID ERROR", "Teacher ID Codes must be 6 characters long.\n\nPlease re-enter."},
        {"123ABC", "Teacher ID ERROR", "Teacher ID Codes must be 3 letters followed by 3 numbers (e.g. ABC123)."},
        {"àbc123", "Teacher ID ERROR", "Teacher ID Codes must be 3 letters followed by 3 numbers (e.g. ABC123)."},
        {"ABC 12", "INPUT ERROR", "An error has been found in: ABC [ ] 12"},
        {" abc123 ", nullptr, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // Counting the boxes first lets each case check only the boxes it caused.
        const int shown = shownBoxTitles().size();
        // OK is queued only for cases that show a box; an accepted code must show none.
        if (c.title)
            answerBoxes({vb::vbOK});
        typeIn(w.txtTeacherID, QString::fromUtf8(c.typed));
        if (c.title) {
            ASSERT_EQ(shownBoxTitles().size(), shown + 1);
            EXPECT_EQ(shownBoxTitles().last(), QString::fromLatin1(c.title));
            EXPECT_TRUE(shownBoxTexts().last().startsWith(QString::fromUtf8(c.start))) << shownBoxTexts().last().toStdString();
            // A refused code keeps the focus in the box and is not stored.
            EXPECT_TRUE(w.txtTeacherID->hasFocus());
            EXPECT_TRUE(w.HasRefusedBox());
            EXPECT_TRUE(AdminTeacherId.isEmpty());
        } else {
            // An accepted code shows no box and clears the refused state.
            EXPECT_EQ(shownBoxTitles().size(), shown);
            EXPECT_FALSE(w.HasRefusedBox());
        }
    }
    // A valid code is kept and written to the teacher's settings at once.
    EXPECT_EQ(w.txtTeacherID->Text(), QStringLiteral("ABC123"));
    EXPECT_EQ(AdminTeacherId, QStringLiteral("ABC123"));
    EXPECT_EQ(vb::BackColorOf(w.txtTeacherID), vb::RGB(255, 255, 255));
    // The code is already in the user settings file before the window closes.
    EXPECT_TRUE(readBytes(UserConfigFile).contains("\"ABC123\""));
}

TEST_F(AdminTransferWindow, EmptyOrRefusedBoxesStopTheExportButOtherRepliesDoNot)
{
    frmAdmin &w = open([] {
        AdminTeacherId.clear();
        CourseCodeSource = 0;
    });
    // Empty required boxes start yellow; filling one turns it white straight away.
    for (vb::TextBox *box : {w.txtCourse, w.txtSection, w.txtGrade})
        EXPECT_EQ(vb::BackColorOf(box), vb::RGB(255, 255, 128));
    w.txtSection->SetText(QStringLiteral("01"));
    EXPECT_EQ(vb::BackColorOf(w.txtSection), vb::RGB(255, 255, 255));

    answerBoxes({vb::vbOK});
    // Save is refused before the file dialog while any required box is empty.
    ui::Click(w.cmdSave);
    EXPECT_EQ(shownBoxTitles(), QStringList({QStringLiteral("MISSING FIELDS")}));
    EXPECT_EQ(shownBoxTexts()[0], QStringLiteral("Fields with red backgrounds must be complete before you can save a file."));
    EXPECT_TRUE(vb::DialogScript::Shown().isEmpty());
    // Each empty required box turns red; the filled section box stays white.
    for (vb::TextBox *box : {w.txtTeacherID, w.txtCourse, w.txtGrade})
        EXPECT_EQ(vb::BackColorOf(box), vb::RGB(255, 0, 0));
    EXPECT_EQ(vb::BackColorOf(w.txtSection), vb::RGB(255, 255, 255));

    // A refused grade stops the export, which shows nothing more.
    typeIn(w.txtTeacherID, QStringLiteral("ABC123"));
    typeIn(w.txtCourse, QStringLiteral("ENG4U1"));
    answerBoxes({vb::vbOK});
    // The grade is typed without leaving its box, so its check first runs when Save is clicked.
    ui::Enter(w.txtGrade);
    w.txtGrade->SetText(QStringLiteral("1\"2"));
    ui::Click(w.cmdSave);
    // The refused grade shows only the input error, and no dialog follows.
    EXPECT_EQ(shownBoxTitles().mid(1), QStringList({QStringLiteral("INPUT ERROR")}));
    EXPECT_TRUE(vb::DialogScript::Shown().isEmpty());

    // Corrected, the export goes on, whatever another part of the program left in ReplyCode.
    typeIn(w.txtGrade, QStringLiteral("12"));
    // Leaving the box with a valid grade clears the refused state that blocked the export.
    EXPECT_FALSE(w.HasRefusedBox());
    // A click into a box selects its whole text.
    ui::Click(w.txtGrade);
    ui::Settle();
    EXPECT_EQ(w.txtGrade->selectedText(), QStringLiteral("12"));
    // A stale ReplyCode from elsewhere must not decide whether the export goes on.
    ReplyCode = 1;
    exportTo(w, QStringLiteral("h.oxt"));
    // Exactly one dialog appears: this export's file dialog.
    EXPECT_EQ(vb::DialogScript::Shown().size(), 1);
}

TEST_F(AdminTransferWindow, DirectCodesAreKeptForTheClassAndReadWhenTheWindowOpens)
{
    frmAdmin &w = open([] {
        // Master codes (CourseCodeSource 1), with set 1's master giving the parts shown in the
        // boxes.
        CourseCodeSource = 1;
        CourseCodes[1 * StudentStride] = QStringLiteral("SNC1D201");
    });
    EXPECT_EQ(w.txtCourse->Text(), QStringLiteral("SNC1D2"));
    EXPECT_EQ(w.lblMasterCC->Caption(), QStringLiteral("SNC1D201"));
    EXPECT_TRUE(w.lblCourseHelp->isVisible());
    // Direct entry keeps what the boxes show; master codes again put the parts back.
    ui::Click(w.optCCode(0));
    ui::Settle();
    // The option writes CourseCodeSource as soon as it is clicked.
    EXPECT_EQ(CourseCodeSource, 0);
    EXPECT_EQ(w.txtCourse->Text(), QStringLiteral("SNC1D2"));
    EXPECT_TRUE(w.txtCourse->isEnabled());
    EXPECT_EQ(w.lblMasterCC->Caption(), QStringLiteral("Enter Course, Section & Grade above."));
    EXPECT_FALSE(w.lblCourseHelp->isVisible());
    typeIn(w.txtCourse, QStringLiteral("ENG4U1"));
    ui::Click(w.optCCode(1));
    ui::Settle();
    // Going back to master codes restores the parts from the master code and throws away the typed
    // course.
    EXPECT_EQ(w.txtCourse->Text(), QStringLiteral("SNC1D2"));
    EXPECT_FALSE(w.txtCourse->isEnabled());

    directEntry(w, QStringLiteral("ENG4U1"), QStringLiteral("01"), QStringLiteral("12"));
    ui::Pick(w.cboCreditValue, QStringLiteral("2.5"));
    const QByteArray file = exportTo(w, QStringLiteral("i.oxt"));
    EXPECT_TRUE(file.contains(",\"ENG4U1\",\"01\",\"12\",\"2.5\",")) << file.toStdString();
    // The direct-codes file keeps the last direct entry for this class, one quoted line.
    EXPECT_EQ(readBytes(classFile(DirectCodesFileName)), QByteArray("\"ENG4U1\",\"01\",\"12\",5\r\n"));

    ui::Click(w.cmdExportBack);
    // A new window reads that file and starts in direct entry with the kept codes and credit.
    frmAdmin &again = ui::Open<frmAdmin>();
    EXPECT_TRUE(again.optCCode(0)->Value());
    EXPECT_EQ(again.txtCourse->Text(), QStringLiteral("ENG4U1"));
    EXPECT_EQ(again.txtSection->Text(), QStringLiteral("01"));
    EXPECT_EQ(again.txtGrade->Text(), QStringLiteral("12"));
    EXPECT_EQ(again.cboCreditValue->Text(), QStringLiteral("2.5"));
    // The saved file's folder is proposed next, as it was written.
    EXPECT_EQ(AdminFolder, dataFolder());

    // Codes that cannot be kept (here the file is a link, never written through) are reported
    // before the export's own box: the window would otherwise offer the earlier ones next time.
    const QByteArray kept = readBytes(classFile(DirectCodesFileName));
    // Moves the kept codes into codes.txt and puts a link in place of the class file, so the next
    // save of the direct codes must fail.
    writeBytes(dataPath(QStringLiteral("codes.txt")), kept);
    QFile::remove(classFile(DirectCodesFileName));
    ASSERT_TRUE(QFile::link(dataPath(QStringLiteral("codes.txt")), classFile(DirectCodesFileName)));
    directEntry(again, QStringLiteral("ENG4U2"), QStringLiteral("02"), QStringLiteral("12"));
    // Clears the earlier boxes, so the two counted below come from this export alone.
    vb::BoxScript::ClearShown();
    exportTo(again, QStringLiteral("j.oxt"), {vb::vbOK});
    ASSERT_EQ(shownBoxTitles().size(), 2);
    EXPECT_TRUE(shownBoxTitles()[0].startsWith(QStringLiteral("DIRECT CODES SAVE ERROR: ")));
    EXPECT_TRUE(shownBoxTexts()[0].endsWith(QStringLiteral("\n\nOE_DirectCodes.txt is unchanged: this save wrote nothing "
                                                           "to it.")))
        << shownBoxTexts()[0].toStdString();
    // The link target still holds the earlier codes.
    EXPECT_EQ(readBytes(dataPath(QStringLiteral("codes.txt"))), kept);
}

TEST_F(AdminTransferWindow, ChoosingASetSavesTheLoadedOneAndBackRestoresTheOpeningSet)
{
    frmAdmin &w = open();
    EXPECT_TRUE(w.cboMkSet->isEnabled());
    // The term list offers [ALL] and the set's terms.
    EXPECT_EQ(items(w.cboTerm), QStringList({QStringLiteral("[ALL]"), QStringLiteral("T1"), QStringLiteral("T2"),
                                            QStringLiteral("T4")}));
    ui::Pick(w.cboTerm, QStringLiteral("T2"));
    // Choosing T2 narrows the categories to those found under that term and sets SelectedTerm.
    EXPECT_EQ(items(w.cboCat), QStringList({QStringLiteral("[ALL]"), QStringLiteral("Tests")}));
    EXPECT_EQ(SelectedTerm, QStringLiteral("T2"));

    EntryTitles[1] = QStringLiteral("Unit 1 Test (retaken)");
    // A changed set 1 must be saved before another set is loaded, or the edit would be lost.
    MarkSetChanged = 1;
    ui::Pick(w.cboMkSet, QStringLiteral("History"));
    EXPECT_EQ(CurrentMarkSet, 2);
    EXPECT_EQ(MarkSetChanged, 0);
    // The edited title reached set 1's file before History was loaded, and the changed flag was
    // cleared.
    EXPECT_TRUE(readBytes(classFile(QStringLiteral("S1EV.Y06"))).contains("Unit 1 Test (retaken)"));

    // Removing the configuration shows that Back writes it again, with the remembered folder.
    QFile::remove(ProgramConfigFile);
    AdminFolder = QStringLiteral("/Admin/Files");
    const QPointer<frmAdmin> left = &w;
    ui::Click(w.cmdExportBack);
    // Back reloads the set that was open when the window opened.
    EXPECT_EQ(CurrentMarkSet, 1);
    EXPECT_EQ(CurrentSetDescription, QStringLiteral("Science"));
    // Back unloads the window.
    EXPECT_TRUE(!left || !left->isVisible());
    EXPECT_TRUE(readBytes(ProgramConfigFile).contains("\"/Admin/Files\"\r\n"));
}

// The close box leaves as Back does: the teacher ID still being typed is checked and kept in the
// teacher's settings, and the mark set loaded when the window opened comes back.
TEST_F(AdminTransferWindow, TheCloseBoxKeepsTheTeacherIdBeingTypedAndRestoresTheOpeningSet)
{
    frmAdmin &w = open([] { AdminTeacherId.clear(); });
    ui::Pick(w.cboMkSet, QStringLiteral("History"));
    ASSERT_EQ(CurrentMarkSet, 2);
    // Typed without leaving the box, so the close itself must check and keep the code.
    ui::Type(w.txtTeacherID, QStringLiteral("xyz789"));
    const QPointer<frmAdmin> left = &w;
    w.close();
    ui::Settle();
    EXPECT_TRUE(!left || !left->isVisible());
    EXPECT_EQ(CurrentMarkSet, 1);
    // The code is stored upper-cased.
    EXPECT_TRUE(readBytes(UserConfigFile).contains("\"XYZ789\""));
}

TEST_F(AdminTransferWindow, OneMarkSetOrNoneLoaded)
{
    frmAdmin &w = open([] { MarkSetCount = 1; });
    // With one set, the list is disabled on that set.
    EXPECT_FALSE(w.cboMkSet->isEnabled());
    EXPECT_EQ(w.cboMkSet->Text(), QStringLiteral("Science"));
    ui::Click(w.cmdExportBack);

    // Opening with no set loaded selects the combined sets, with the term fixed at [ALL].
    CurrentMarkSet = 0;
    MarkSetCount = 2;
    frmAdmin &none = ui::Open<frmAdmin>();
    EXPECT_EQ(none.cboMkSet->Text(), QStringLiteral("Combined Mark Sets"));
    EXPECT_EQ(none.cboTerm->Text(), QStringLiteral("[ALL]"));
    EXPECT_EQ(none.cboCat->Text(), QStringLiteral("[ALL]"));
    EXPECT_FALSE(none.cboTerm->isEnabled());
}

TEST_F(AdminTransferWindow, TheRulesPanelTakesItsSample)
{
    frmAdmin &w = open([] { CourseCodeSource = 0; });
    struct Case {
        const char *master, *imported, *loaded, *sample;
    };
    const Case cases[] = {
        {"ENG4U101", "SCH3U102", "SNC1D", "ENG4U101"},
        {"", "SCH3U102", "SNC1D", "SCH3U102"},
        {"", "", "SNC1D", "SNC1D"},
        {"", "", "S", "SNC1D"}, // nothing to take: the box keeps its sample
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sample);
        // The sample comes from the master code first, then from the imported code, then from the
        // loaded set's code, the first of them that is filled.
        CourseCodes[1 * StudentStride] = QString::fromLatin1(c.master);
        ImportCondition3 = QString::fromLatin1(c.imported);
        MarkSetCourseCode = QString::fromLatin1(c.loaded);
        ui::Click(w.cmdRules);
        // In the last case the one-letter loaded code is not taken, and the box keeps SNC1D from
        // the case before.
        EXPECT_EQ(w.txtAdminTest->Text(), QString::fromLatin1(c.sample));
        EXPECT_TRUE(w.pnlRules->isVisible());
        EXPECT_FALSE(w.pnlTransfer->isVisible());
        // While the panel is open, the transfer part is hidden and Save is disabled.
        EXPECT_FALSE(w.cmdSave->isEnabled());
        ui::Click(w.cmdRulesCancel(0));
    }
}

TEST_F(AdminTransferWindow, RulesAreTriedOnThePanelAndStoredOnlyBySave)
{
    frmAdmin &w = open([] {
        CourseCodes[1 * StudentStride] = QStringLiteral("ENG4U101");
        // The stored 25 stays in place until the rules are saved, when it becomes 1.
        SectionRuleLength = 25; // edited by hand
    });
    EXPECT_EQ(w.cboRule(3)->Text(), QStringLiteral("20"));
    ui::Click(w.cmdRules);
    // The sample ENG4U101 splits into course characters 1 to 6 (ENG4U1), section 01, and grade 4
    // from the fourth character.
    EXPECT_EQ(w.lblCourseTest->Caption(), QStringLiteral("ENG4U1"));
    EXPECT_EQ(w.lblClassTest->Caption(), QStringLiteral("01"));
    EXPECT_EQ(w.lblGradeTest->Caption(), QStringLiteral("4"));

    ui::Pick(w.cboRule(3), QStringLiteral("1"));
    ui::Pick(w.cboRule(0), QStringLiteral("2"));
    // With the course start at 2, characters 2 to 7 give NG4U10; with a section length of 1, one
    // character, 0, is left.
    EXPECT_EQ(w.lblCourseTest->Caption(), QStringLiteral("NG4U10"));
    EXPECT_EQ(w.lblClassTest->Caption(), QStringLiteral("0"));
    typeIn(w.txtRule_GSymbol(0), QStringLiteral("4"));
    typeIn(w.txtRule_GActual(0), QStringLiteral("12"));
    // The symbol table alone does not change the grade; the conversion option below must also be
    // chosen.
    EXPECT_EQ(w.lblGradeTest->Caption(), QStringLiteral("4"));
    ui::Click(w.lblGradeConv(1));
    EXPECT_TRUE(w.optRule_GradeConv(1)->Value());
    // By the table, symbol 4 becomes 12.
    EXPECT_EQ(w.lblGradeTest->Caption(), QStringLiteral("12"));
    // A sample shorter than the course start: an empty course part.
    typeIn(w.txtAdminTest, QStringLiteral("e"));
    // The sample is upper-cased; with one character and a start of 2, the course part is empty.
    EXPECT_EQ(w.txtAdminTest->Text(), QStringLiteral("E"));
    EXPECT_EQ(w.lblCourseTest->Caption(), QString());

    // A comma is refused and the focus stays.
    answerBoxes({vb::vbOK});
    typeIn(w.txtRule_GActual(1), QStringLiteral("1,2"));
    EXPECT_EQ(shownBoxTitles(), QStringList({QStringLiteral("INPUT ERROR")}));
    EXPECT_TRUE(w.txtRule_GActual(1)->hasFocus());
    // Clearing the refused box keeps it from blocking Cancel and Save below.
    w.txtRule_GActual(1)->SetText(QString());

    // Cancel stores nothing, but the panel shows the edits when it opens again.
    ui::Click(w.cmdRulesCancel(0));
    EXPECT_TRUE(w.pnlTransfer->isVisible());
    EXPECT_TRUE(w.cmdSave->isEnabled());
    // Cancel leaves the stored rules as they were.
    EXPECT_EQ(CourseRuleStart, 1);
    EXPECT_EQ(GradeRuleByTable, 0);
    EXPECT_TRUE(GradeSymbolTable[0].isEmpty());
    ui::Click(w.cmdRules);
    // The panel's edits remain and are shown when it opens again.
    EXPECT_EQ(w.cboRule(0)->Text(), QStringLiteral("2"));
    EXPECT_EQ(w.txtRule_GSymbol(0)->Text(), QStringLiteral("4"));

    // Save stores them, writes the configuration and shows the parts by them.
    QFile::remove(ProgramConfigFile);
    ui::Click(w.cmdSaveRules);
    // Save copies the panel's rules into the stored values.
    EXPECT_EQ(CourseRuleStart, 2);
    EXPECT_EQ(SectionRuleLength, 1);
    EXPECT_EQ(GradeRuleByTable, 1);
    EXPECT_EQ(GradeSymbolTable[0], QStringLiteral("4"));
    EXPECT_EQ(GradeSymbolTable[16], QStringLiteral("12"));
    // The configuration gets the rule line and the table line.
    EXPECT_TRUE(readBytes(ProgramConfigFile).contains("2,6,7,1,4,1,1,1\r\n\"4\",\"12\"\r\n"));
    EXPECT_TRUE(w.pnlTransfer->isVisible());
    // The transfer boxes are split again by the new rules: NG4U10 for the course and 12 for the
    // grade.
    EXPECT_EQ(w.txtCourse->Text(), QStringLiteral("NG4U10"));
    EXPECT_EQ(w.txtGrade->Text(), QStringLiteral("12"));
}

} // namespace
