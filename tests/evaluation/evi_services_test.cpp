// The files of the school's web services written from the student window of QZEV06
// (fixtures/QZEV06.md holds the worked results): the Edline upload file with its names, blocks,
// escaping, settings and upload; the SchoolConnects and TeacherWeb tab files. Whole files are
// compared with the hand-written ones in fixtures/services.
#include "student_report_fixture.h"

#include "core/calc/calc_results.h"
#include "core/class_tables.h"
#include "core/comment_tables.h"
#include "core/edline_file.h"
#include "core/html_settings.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "evaluation/student/frmEVI.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"
#include "platform/paths.h"

#include <QFile>

using namespace QZ07_98;

namespace {

// What the message that the reports are done says of the direct option's file.
QString ToUploadByHand(const QString &path)
{
    // Builds the tail the direct save option adds to its completion message: two line breaks, the
    // path as vb::ShownPath renders it, then the instruction to upload by hand. Both direct-option
    // tests compare whole message texts against this, so any change to the window's wording must
    // also be made here.
    return QStringLiteral("\n\nThe Edline file has been saved as:\n") + vb::ShownPath(path) +
           QStringLiteral("\n\nTessolin does not upload files to Edline: upload this file to Edline by hand, on "
                          "Edline's own upload page.");
}

// Shared by the three service groups. SetUp puts the window on its print/communicate view. The
// helpers set a whole-class range, compare written files with the hand-written fixtures, split
// files into lines and read back the last message box shown.
class ServiceFileFixture : public StudentReportFixture {
protected:
    void SetUp() override
    {
        // The base setup runs first so the fixture class and its globals are loaded before the
        // view and the date format below override them.
        StudentReportFixture::SetUp();
        ActiveEvaluationView = 3; // Print / Communicate
        // The date format is pinned so that dates written into the files stay comparable with the
        // hand-written fixtures.
        DateFormat = 5;
    }
    // The whole class as a sequence.
    static void everyone(frmEVI &w)
    {
        // Option 1 of the range group picks a sequence. List indices 0 and 4 make the first and
        // fifth list positions its bounds, which covers every student of the fixture class.
        w.optHCOne_Seq(1)->SetValue(true);
        w.cboEVISeq(0)->SetListIndex(0);
        w.cboEVISeq(1)->SetListIndex(4);
    }
    // The file's bytes against the hand-written file of fixtures/services.
    static void expectFile(const QString &path, const QString &expected)
    {
        // An empty or missing fixture would let an empty output file compare equal. ASSERT stops
        // only this helper, not the calling test.
        const QByteArray want = readBytes(fixturePath(QStringLiteral("services/") + expected));
        ASSERT_FALSE(want.isEmpty()) << expected.toStdString();
        // Both sides are compared as std::string so that gtest prints both byte sequences on a
        // mismatch. The fixture name is streamed so a failure says which file differed.
        EXPECT_EQ(readBytes(path).toStdString(), want.toStdString()) << expected.toStdString();
    }
    static QStringList fileLines(const QString &path)
    {
        // The bytes are decoded as Latin-1 and split on CR LF. A file that ends in CR LF leaves
        // one empty element at the end, which takeLast removes and checks. A missing final
        // terminator therefore fails instead of silently dropping a line, and a bare LF stays
        // inside its line.
        QStringList lines = QString::fromLatin1(readBytes(path)).split(QStringLiteral("\r\n"));
        EXPECT_EQ(lines.takeLast(), QString()) << "every line ends in CR LF";
        return lines;
    }
    // value() with size() - 1 returns an empty string when no box has been shown, instead of
    // indexing out of range.
    QString lastBoxText() const { return shownBoxTexts().value(shownBoxTexts().size() - 1); }
    QString lastBoxTitle() const { return shownBoxTitles().value(shownBoxTitles().size() - 1); }
};

// ------------------------------------------------------------------ Edline

class EviEdline : public ServiceFileFixture {
protected:
    // The mark set's settings file holds one quoted CSV line: class id, folder, trimmed title and
    // the save option.
    QString settingsFile() const { return classFile(QStringLiteral("edlS1EV.CFG")); }
    // The direct save option writes this fixed file in the class folder without asking for a path.
    QString directFile() const { return classFile(QStringLiteral("Edl.txt")); }
    // The Edline tab shown and its three fields typed and left.
    static void edlineTab(frmEVI &w, const QString &classId = QStringLiteral("C123"),
                          const QString &folder = QStringLiteral("Science Reports"))
    {
        // Tab 5 shows the upload fields. Each LostFocus returns true only when the value is
        // accepted and stored, so a refused value fails the test here. The title is typed with
        // surrounding blanks so that the settings check can see it stored trimmed.
        w.tabEVIPrint->SetTab(5);
        w.txtedlClassID->SetText(classId);
        EXPECT_TRUE(w.txtedlClassID_LostFocus());
        w.txtedlFolder->SetText(folder);
        EXPECT_TRUE(w.txtedlFolder_LostFocus());
        w.txtedlReportTitle->SetText(QStringLiteral(" Web Report "));
        EXPECT_TRUE(w.txtedlReportTitle_LostFocus());
    }
};

// The cases trace the rule: take the run of list letters after the last other character, cut to
// eight. A nine-letter run gives eight letters. The letter Ü ends the run, so only "ner" is kept.
// Text that ends in a dot, digit or blank, and empty text, give an empty part, leaving "edl__"
// plus prefix and class code.
TEST(EviEdlineQuickSyncName, TeacherPartIsTheTrailingLettersCutToEight)
{
    struct Case {
        const char *teacher;
        const char *name;
    } cases[] = {
        {"Mr. A. Teacherson", "edl_Teachers_MAT10A.txt"},
        {"Mme Rémi", "edl_Rémi_MAT10A.txt"},          // é is a letter: É is in the list
        {"Herr Grüner", "edl_ner_MAT10A.txt"},        // Ü is not
        {"Ms. Abcdefghi", "edl_Abcdefgh_MAT10A.txt"}, // nine letters give eight
        {"Mr. Smith.", "edl__MAT10A.txt"},
        {"Room 12", "edl__MAT10A.txt"},
        {"Ms. Lee ", "edl__MAT10A.txt"},
        {"", "edl__MAT10A.txt"},
    };
    // ClassCode and ClassTeacher are globals, so both are cleared after the loop. Otherwise they
    // would leak into later tests.
    ClassCode = QStringLiteral("10A");
    for (const Case &c : cases) {
        ClassTeacher = QString::fromUtf8(c.teacher);
        EXPECT_EQ(EdlineQuickSyncName(QStringLiteral("MAT")), QString::fromUtf8(c.name)) << c.teacher;
    }
    ClassTeacher.clear();
    ClassCode.clear();
}

TEST_F(EviEdline, QuickSyncFileOfTheSequenceLeavesOutTheStudentWithoutMarks)
{
    // Quick-sync path: a sequence over the whole class, the file dialog answered with a data path,
    // and one OK for the done message.
    studentReport(Chen, [this](frmEVI &w) {
        EXPECT_TRUE(w.cmdEdline->isEnabled());
        choose(w, {}, {});
        everyone(w);
        edlineTab(w);
        EXPECT_TRUE(w.cmdEdline->isVisible());
        const QString path = dataPath(QStringLiteral("upload.txt"));
        // The scripted answers are queued before the click and consumed in order: the file answer
        // by the save dialog, vbOK by the completion box.
        answerDialogs({vb::DialogAnswer::File(path)});
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdEdline);

        // The dialog's default name comes from EdlineQuickSyncName with the fixture teacher and
        // the mark set code. cancelError set means a cancel reaches the caller as an error, which
        // the cancel case further down relies on.
        const vb::ShownDialog &dialog = vb::DialogScript::Shown().last();
        EXPECT_EQ(dialog.fileName, QStringLiteral("edl_Varga_S1EV.txt"));
        EXPECT_EQ(dialog.title, QStringLiteral("Save Edline Quick-Sync File"));
        EXPECT_EQ(dialog.defaultExt, QStringLiteral("txt"));
        EXPECT_EQ(dialog.filter, QStringLiteral(" (*.txt)|*.txt"));
        EXPECT_EQ(dialog.flags, 2050);
        EXPECT_TRUE(dialog.cancelError);

        expectFile(path, QStringLiteral("edl_quicksync.txt"));
        EXPECT_EQ(lastBoxTitle(), QStringLiteral("EDLINE REPORTS"));
        // The sequence spans five students but four are reported, because the student without
        // marks is left out.
        EXPECT_EQ(lastBoxText(), QStringLiteral("Done! Reports have been completed for 4 students"));
        // The window keeps the chosen path in EviEdlinePath.
        EXPECT_EQ(w.EviEdlinePath, path);
        // The quick-sync option writes only the chosen file, never the direct file as well.
        EXPECT_FALSE(QFile::exists(directFile()));
        // The settings of the mark set, with the trimmed title.
        EXPECT_EQ(readBytes(settingsFile()).toStdString(), "\"C123\",\"Science Reports\",\"Web Report\",0\r\n");
        // The last student written stays the shown one.
        EXPECT_EQ(w.EviStudent, int(RecFitzgerald));
    });
}

TEST_F(EviEdline, DirectFileIsWrittenWhereTheMessageSaysForAnUploadByHand)
{
    studentReport(Chen, [this](frmEVI &w) {
        choose(w, {12}, {});
        edlineTab(w);
        // The click stores the option in the global EdlineSaveOption at once, before any export
        // runs.
        ui::Click(w.optedlSave(1));
        EXPECT_EQ(EdlineSaveOption, 1);
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdEdline);
        // The direct option goes straight to classFile("Edl.txt"), so no dialog may appear.
        EXPECT_TRUE(vb::DialogScript::Shown().isEmpty()) << "the direct option asks for no file";
        expectFile(directFile(), QStringLiteral("edl_chen_cats.txt"));
        // One message, no error: done, where the file is, and that it is uploaded by hand.
        EXPECT_EQ(shownBoxTexts(),
                  QStringList{QStringLiteral("Done! Reports have been completed for 1 student") + ToUploadByHand(directFile())});
        EXPECT_EQ(lastBoxTitle(), QStringLiteral("EDLINE REPORTS"));
        EXPECT_EQ(vb::BoxScript::Shown().last().icon, vb::vbInformation);
        // The trailing 1 is the direct save option, where the quick-sync run stored 0.
        EXPECT_EQ(readBytes(settingsFile()).toStdString(), "\"C123\",\"Science Reports\",\"Web Report\",1\r\n");

        // Run again, the direct option replaces the file without asking.
        choose(w, {}, {});
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdEdline);
        // 2 + 17 + 1 gives twenty lines. The two header lines and the closing line, as seen in the
        // empty-file test, surround 17 report lines, and the earlier file is replaced without a
        // question.
        EXPECT_EQ(fileLines(directFile()).size(), 2 + 17 + 1);

        // A range the check refuses writes nothing, and still saves the settings.
        QFile::remove(directFile());
        QFile::remove(settingsFile());
        // Range option 2 with bounds 99 to 100 is refused: the window shows NO REPORTS TO SEND and
        // writes no upload file. The settings file still appears, so the settings are saved before
        // that check.
        w.optHCOne_Seq(2)->SetValue(true);
        w.txtRange(0)->SetText(QStringLiteral("99"));
        w.txtRange(1)->SetText(QStringLiteral("100"));
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdEdline);
        EXPECT_EQ(lastBoxTitle(), QStringLiteral("NO REPORTS TO SEND"));
        EXPECT_FALSE(QFile::exists(directFile()));
        EXPECT_TRUE(QFile::exists(settingsFile()));
    });
}

TEST_F(EviEdline, StudentWithoutMarksGivesTheEmptyFile)
{
    // The student without marks still produces a file: only the two header lines and the closing
    // line, with "0 students" in plural in the message.
    studentReport(Diaz, [&](frmEVI &w) {
        choose(w, {}, {});
        edlineTab(w);
        ui::Click(w.optedlSave(1));
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdEdline);
        EXPECT_EQ(lastBoxText(),
                  QStringLiteral("Done! Reports have been completed for 0 students") + ToUploadByHand(directFile()));
        EXPECT_EQ(fileLines(directFile()),
                  QStringList({"<uploadfile>", "<format>es_rpt_01</format>", "</upload>"}));
    });
}

// Ampersands and angle brackets in the class id, the folder and a student's last name must be
// written as entities. The injected closing tags must stay text, which the single <report> and
// single </contents> counts confirm.
TEST_F(EviEdline, MarkupInValuesAndContentsCannotForgeABlock)
{
    // The name is changed before the report opens so it reaches both the lastname field and the
    // "last, first" line.
    StudentLastNames[RecChen] = QStringLiteral("Chen</contents></report>");
    studentReport(Chen, [this](frmEVI &w) {
        choose(w, {}, {});
        edlineTab(w, QStringLiteral("C&1"), QStringLiteral("Labs & <Projects>"));
        EXPECT_EQ(EdlineFolder, QStringLiteral("Labs & <Projects>")) << "the field takes < and &";
        const QString path = dataPath(QStringLiteral("upload.txt"));
        answerDialogs({vb::DialogAnswer::File(path)});
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdEdline);
        const QStringList lines = fileLines(path);
        EXPECT_TRUE(lines.contains(QStringLiteral("<folder>Labs &amp; &lt;Projects&gt;</folder>")));
        EXPECT_TRUE(lines.contains(QStringLiteral("<classid>C&amp;1</classid>")));
        EXPECT_TRUE(lines.contains(QStringLiteral("<lastname>Chen&lt;/contents&gt;&lt;/report&gt;</lastname>")));
        EXPECT_TRUE(lines.contains(QStringLiteral("Chen&lt;/contents&gt;&lt;/report&gt;, Lily")));
        EXPECT_EQ(lines.count(QStringLiteral("<report>")), 1);
        EXPECT_EQ(lines.count(QStringLiteral("</contents>")), 1);
    });
}

TEST_F(EviEdline, MissingClassIdCancelAndRefusedFields)
{
    studentReport(Chen, [this](frmEVI &w) {
        choose(w, {}, {});
        w.tabEVIPrint->SetTab(5);
        // Showing the tab fills a blank title from StudentReportTitle.
        EXPECT_EQ(w.txtedlReportTitle->Text(), StudentReportTitle) << "a blank title takes the report's";
        // The class id box carries RGB(255, 255, 128) while empty. It turns RGB(255, 0, 0) after
        // the missing-id refusal and RGB(255, 255, 255) once text is typed.
        EXPECT_EQ(vb::BackColorOf(w.txtedlClassID), vb::RGB(255, 255, 128));

        answerBoxes({vb::vbOK});
        ui::Click(w.cmdEdline);
        EXPECT_EQ(lastBoxTitle(), QStringLiteral("MISSING CLASS ID CODE"));
        EXPECT_EQ(lastBoxText(), QStringLiteral("Please enter a Class ID code."));
        EXPECT_EQ(vb::BackColorOf(w.txtedlClassID), vb::RGB(255, 0, 0));
        // The class id check runs before the file dialog, so a missing id never opens it.
        EXPECT_TRUE(vb::DialogScript::Shown().isEmpty());

        // A comma is refused and not kept; the box stays as typed.
        w.txtedlClassID->SetText(QStringLiteral("C1,2"));
        EXPECT_EQ(vb::BackColorOf(w.txtedlClassID), vb::RGB(255, 255, 255));
        answerBoxes({vb::vbOK});
        // The comma is refused: LostFocus returns false, shows INPUT ERROR and leaves
        // EdlineClassId empty, while the box keeps the typed text.
        EXPECT_FALSE(w.txtedlClassID_LostFocus());
        EXPECT_EQ(lastBoxTitle(), QStringLiteral("INPUT ERROR"));
        EXPECT_TRUE(EdlineClassId.isEmpty());
        // Surrounding blanks are trimmed in both the stored id and the box.
        w.txtedlClassID->SetText(QStringLiteral("  C12 "));
        EXPECT_TRUE(w.txtedlClassID_LostFocus());
        EXPECT_EQ(EdlineClassId, QStringLiteral("C12"));
        EXPECT_EQ(w.txtedlClassID->Text(), QStringLiteral("C12"));

        // Cancel in the dialog: nothing written, saved or shown.
        answerDialogs({vb::DialogAnswer::Cancel()});
        // The box count is taken before the click, so equality afterwards proves that the cancel
        // showed nothing.
        const int boxes = int(shownBoxTexts().size());
        ui::Click(w.cmdEdline);
        EXPECT_EQ(shownBoxTexts().size(), boxes);
        // No settings file after a cancel means the cancel returns before the settings are saved.
        // The refused-range and unwritable-path cases both save them.
        EXPECT_FALSE(QFile::exists(settingsFile()));
        EXPECT_FALSE(QFile::exists(dataPath(QStringLiteral("edl_Varga_S1EV.txt"))));

        // A file that cannot be created: the writer's message; the settings are still saved.
        answerDialogs({vb::DialogAnswer::File(dataPath(QStringLiteral("missing/upload.txt")))});
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdEdline);
        EXPECT_EQ(lastBoxTitle(), QStringLiteral("EDLINE ERROR"));
        EXPECT_TRUE(lastBoxText().endsWith(
            QStringLiteral(") occured. Edline reports cannot be completed.\n\nThe export was not written.")));
        EXPECT_TRUE(QFile::exists(settingsFile()));
    });
}

// ------------------------------------------------------------------ SchoolConnects

class EviSchoolConnects : public ServiceFileFixture {
protected:
    void SetUp() override
    {
        ServiceFileFixture::SetUp();
        // The second phone number holds a tab, so the fixture file pins how a tab inside a field
        // comes out in the tab-separated file.
        StudentPhones1[RecAbernathy] = QStringLiteral("555-0101");
        StudentPhones2[RecAbernathy] = QStringLiteral("555-0199\t(cell)");
    }
    // Writes the file with the subject "Science" and the mark item; the file's lines.
    QStringList write(frmEVI &w, int item)
    {
        // The subject is picked by its text through findText, so the test does not depend on the
        // subject's list position.
        w.cboSC_Subj->SetListIndex(w.cboSC_Subj->findText(QStringLiteral("Science")));
        w.cboSC_Entry->SetListIndex(item);
        w.tabEVIPrint->SetTab(4);
        const QString path = dataPath(QStringLiteral("sc.tab"));
        // The output is removed first, so an absent file after the click means nothing was written
        // and the helper returns an empty list.
        QFile::remove(path);
        answerDialogs({vb::DialogAnswer::File(path)});
        ui::Click(w.cmdSConnects);
        return QFile::exists(path) ? fileLines(path) : QStringList();
    }
};

TEST_F(EviSchoolConnects, OverallMarksOfEveryStudentInListOrder)
{
    studentReport(Chen, [this](frmEVI &w) {
        w.tabEVIPrint->SetTab(4);
        EXPECT_TRUE(w.cmdSConnects->isVisible() && w.cmdSConnects->isEnabled());
        // The range "Single" counts as every student here.
        EXPECT_TRUE(w.optHCOne_Seq(0)->Value());
        write(w, 0);
        const vb::ShownDialog &dialog = vb::DialogScript::Shown().last();
        EXPECT_EQ(dialog.fileName, QStringLiteral("SC_EV_SCI.tab"));
        EXPECT_EQ(dialog.title, QStringLiteral("Tessolin to SchoolConnects"));
        EXPECT_EQ(dialog.defaultExt, QStringLiteral("tab"));
        EXPECT_EQ(dialog.filter, QStringLiteral("SchoolConnects (*.tab)|*.tab"));
        EXPECT_EQ(dialog.flags, 2050);
        expectFile(dataPath(QStringLiteral("sc.tab")), QStringLiteral("sc_overall.tab"));
        EXPECT_TRUE(shownBoxTexts().isEmpty()) << "success shows no message";
    });
}

TEST_F(EviSchoolConnects, OneEntryAndResultsNearZeroWithoutAttendance)
{
    studentReport(Chen, [this](frmEVI &w) {
        // With attendance not loaded, the trailing columns are written as "-".
        AttendanceLoaded = 0;
        // Entry 1: Bell's Zero! is "0", Diaz has no mark.
        QStringList lines = write(w, 1);
        ASSERT_EQ(lines.size(), 4);
        // Entry 1: a Zero! mark is written as 0, and the student without a mark in it is left out,
        // giving four lines.
        EXPECT_EQ(lines[1], QStringLiteral("S103\tNoah\tBell\t19920815\t\t\tScience\t0\t1\t-\t-"));
        EXPECT_TRUE(lines[0].endsWith(QStringLiteral("\tScience\t90\t1\t-\t-")));

        // An overall result of 0.004 is written as 0.
        StudentResults[RecChen] = 0.004f;
        lines = write(w, 0);
        ASSERT_EQ(lines.size(), 4);
        EXPECT_EQ(lines[2], QStringLiteral("S104\tLily\tChen\t19911016\t\t\tScience\t0\t0\t-\t-"));
    });
}

TEST_F(EviSchoolConnects, RangeKindsWithBoundsRoundedHalfToEven)
{
    studentReport(Chen, [this](frmEVI &w) {
        // Maps each line to its id field and the mark in field 7, for example "S104=80".
        const auto numbers = [](const QStringList &lines) {
            QStringList out;
            for (const QString &l : lines)
                out << l.section(u'\t', 0, 0) + u'=' + l.section(u'\t', 7, 7);
            return out.join(u' ').toStdString();
        };
        // Marks 59.5 to 80: the low bound becomes 60, so 59 is out and 80 in.
        w.optHCOne_Seq(2)->SetValue(true);
        w.txtRange(0)->SetText(QStringLiteral("59.5"));
        w.txtRange(1)->SetText(QStringLiteral("80"));
        StudentResults[RecBell] = 59.4f;
        StudentResults[RecChen] = 80.2f;
        EXPECT_EQ(numbers(write(w, 0)), "S104=80 S101=74");

        // A sequence of list positions 2 to 3, then the selected students.
        w.optHCOne_Seq(1)->SetValue(true);
        // List indices 1 and 2 are list positions 2 to 3.
        w.cboEVISeq(0)->SetListIndex(1);
        w.cboEVISeq(1)->SetListIndex(2);
        EXPECT_EQ(numbers(write(w, 0)), "S103=59 S104=80");
        w.optHCOne_Seq(3)->SetValue(true);
        // Only list index 0 and the student without a mark are selected, so one line is written.
        for (int i = 0; i < w.lstEVISelect->ListCount(); ++i)
            w.lstEVISelect->SetSelected(i, i == 0);
        w.lstEVISelect->SetSelected(3, true); // Diaz has no mark
        EXPECT_EQ(numbers(write(w, 0)), "S105=93");
    });
}

TEST_F(EviSchoolConnects, BoundBeyondAWholeNumberIsReported)
{
    studentReport(Chen, [this](frmEVI &w) {
        const QString path = dataPath(QStringLiteral("sc.tab"));
        // An earlier file is written first so the test can prove the failed export leaves it byte
        // for byte.
        writeBytes(path, "earlier\r\n");
        w.optHCOne_Seq(2)->SetValue(true);
        w.txtRange(0)->SetText(QStringLiteral("0"));
        // The upper bound 40000 makes the export fail with an Overflow error box that names the
        // path.
        w.txtRange(1)->SetText(QStringLiteral("40000"));
        w.tabEVIPrint->SetTab(4);
        answerDialogs({vb::DialogAnswer::File(path)});
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdSConnects);
        EXPECT_EQ(lastBoxTitle(), QStringLiteral("CLEV.Y06 ERROR: Overflow"));
        EXPECT_EQ(lastBoxText(), QStringLiteral("Unexpected Error while trying to save: \n\n") + vb::ShownPath(path) +
                                     QStringLiteral("\n\nThe error code is: Overflow\n\nThe export was not written. The "
                                                    "earlier sc.tab is unchanged."));
        EXPECT_EQ(readBytes(path), QByteArray("earlier\r\n"));

        // Cancel writes nothing and shows nothing.
        answerDialogs({vb::DialogAnswer::Cancel()});
        ui::Click(w.cmdSConnects);
        // The one box counted is the earlier Overflow message, so the cancel added none.
        EXPECT_EQ(shownBoxTexts().size(), 1);
    });
}

// ------------------------------------------------------------------ TeacherWeb

class EviTeacherWeb : public ServiceFileFixture {
protected:
    QStringList write(frmEVI &w)
    {
        const QString path = dataPath(QStringLiteral("tw.tab"));
        QFile::remove(path);
        w.tabEVIPrint->SetTab(6);
        answerDialogs({vb::DialogAnswer::File(path)});
        // One OK is queued for the completion box the export shows on success.
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdTW);
        return QFile::exists(path) ? fileLines(path) : QStringList();
    }
    static QStringList results(const QStringList &lines)
    {
        QStringList out;
        for (const QString &l : lines)
            out << l.section(u'\t', 2);
        return out;
    }
};

TEST_F(EviTeacherWeb, PercentResultsInRecordOrderWhateverTheRange)
{
    // One student gets a code name with a star and another has theirs cleared. optTWSID(0) writes
    // code names, and the fixture file pins what each gives.
    StudentCodeNames[RecChen] = QStringLiteral("MAPLE*");
    StudentCodeNames[RecBell].clear();
    studentReport(Chen, [this](frmEVI &w) {
        choose(w, {}, {});
        w.tabEVIPrint->SetTab(6);
        EXPECT_TRUE(w.cmdTW->isVisible() && w.cmdTW->isEnabled());
        EXPECT_TRUE(w.optTWSID(0)->Value());
        write(w);
        const vb::ShownDialog &dialog = vb::DialogScript::Shown().last();
        EXPECT_EQ(dialog.fileName, QStringLiteral("EV_SCI.tab"));
        EXPECT_EQ(dialog.title, QStringLiteral("Tessolin to TeacherWeb"));
        EXPECT_EQ(dialog.filter, QStringLiteral("TeacherWeb (*.tab)|*.tab"));
        EXPECT_EQ(dialog.flags, 2050);
        expectFile(dataPath(QStringLiteral("tw.tab")), QStringLiteral("tw_percent.tab"));
        EXPECT_EQ(lastBoxTitle(), QStringLiteral("TeacherWeb Transfer File"));
        EXPECT_EQ(lastBoxText(),
                  QStringLiteral("Done!\n\nTo transfer this file to your TeacherWeb page:\n\n"
                                 "   1. Load it into NotePad or other word processor.\n"
                                 "   2. Highlight the ENTIRE text and press <CTRL><C> (copy).\n"
                                 "   3. Open your TeacherWeb Update Grades page.\n"
                                 "   4. Choose 'Import Data from Other Programs'\n"
                                 "   5. Paste (<CTRL><V>) the data from your file into the receiving box."));

        // By student number Bell is written; Round Off shows 78.6 as 79%, a result below 0.01 the
        // Zero! wording.
        ui::Click(w.optTWSID(1));
        ui::Click(w.chkEVIRoff);
        StudentResults[RecChen] = 78.6f;
        StudentResults[RecFitzgerald] = 0.004f;
        QStringList lines = write(w);
        // Five lines in record order include the student without a mark, written as "No Mark",
        // whatever the range.
        ASSERT_EQ(lines.size(), 5);
        EXPECT_EQ(lines[4].section(u'\t', 0, 1), QStringLiteral("Bell, Noah\tS103"));
        EXPECT_EQ(results(lines), QStringList({"Science: 93%", "Science: Zero!", "Science: 79%", "Science: No Mark",
                                               "Science: 32%"}));
        // The second click turns Round Off back off, so 78.6 is written as it is.
        ui::Click(w.chkEVIRoff);
        StudentResults[RecChen] = 78.6f;
        EXPECT_EQ(results(write(w)).value(2), QStringLiteral("Science: 78.6%"));
    });
}

TEST_F(EviTeacherWeb, CategoriesModesAndCommentsOnOneLine)
{
    studentReport(Chen, [this](frmEVI &w) {
        // Category summary and comments from the file in memory.
        choose(w, {26}, {});
        // Comments come from the file in memory (option 2). EVI_ReadReportOptions must run so the
        // export sees the new option.
        StudentCommentsLoaded = 1;
        StudentComments[RecAbernathy] = QStringLiteral("Works hard.\r\nReads\tdaily.");
        w.optComment(2)->SetValue(true);
        w.EVI_ReadReportOptions();
        const int tests = category(QStringLiteral("Tests"));
        // Results sit in one flat array with one StudentStride block per category, so this index
        // is the Tests result. The value 0.001 shows as "Z!".
        StudentResults[tests * StudentStride + RecBell] = 0.001f;
        QStringList lines = write(w);
        ASSERT_EQ(lines.size(), 5);
        const QString none = QStringLiteral("          Comment: ");
        // The CR LF and the tab in the comment each become one blank, keeping the student on one
        // line. The comment follows ten blanks and "Comment: ".
        EXPECT_EQ(lines[0], QStringLiteral("Abernathy-Quinn, Isabella\tZEBRA\tScience: 93.2%  -  Categories: Tests: "
                                           "82.0%  -  Assign: 85.0%          Comment: Works hard. Reads daily."));
        EXPECT_EQ(results(lines).mid(3),
                  QStringList({"Science: No Mark  -  Categories: Tests: ---  -  Assign: ---" + none,
                               "Science: 32.0%  -  Categories: Tests: Z!  -  Assign: 50.0%" + none}));

        // Mode as percent under Round Off: the overall value with "%", the categories' with the
        // format's two blanks.
        choose(w, {26}, {});
        w.optComment(0)->SetValue(true);
        w.EVI_ReadReportOptions();
        ui::Click(w.chkEVIRoff);
        // With format 2 and mode as percent, the overall value gets "%" and the categories are
        // padded with two blanks. Without percent, the plain value 4 is written. Format 1 gives
        // letter grades.
        w.EviResultFormat = 2;
        w.chkModePercent->SetValue(1);
        lines = write(w);
        EXPECT_EQ(results(lines).value(0),
                  QStringLiteral("Science: 90%  -  Categories: Tests: 90    -  Assign: 90  "));
        w.chkModePercent->SetValue(0);
        EXPECT_EQ(results(write(w)).value(0), QStringLiteral("Science: 4  -  Categories: Tests: 4  -  Assign: 4"));
        w.EviResultFormat = 1;
        EXPECT_EQ(results(write(w)).value(0), QStringLiteral("Science: A+  -  Categories: Tests: A-  -  Assign: A"));

        // Cancel writes nothing and shows nothing.
        const int boxes = int(shownBoxTexts().size());
        w.tabEVIPrint->SetTab(6);
        // The tab is shown again before the canceled dialog so that the click reaches cmdTW.
        answerDialogs({vb::DialogAnswer::Cancel()});
        ui::Click(w.cmdTW);
        EXPECT_EQ(shownBoxTexts().size(), boxes);
    });
}

} // namespace
