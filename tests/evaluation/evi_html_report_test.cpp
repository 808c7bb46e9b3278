// The student report as a web page on the fixture class QZEV06 (fixtures/QZEV06.md holds the
// worked values): the whole page of one student against an expected file, the lines that the
// report choices change, escaping of data texts, and the batch that names and writes one page
// per student with its file-naming fields.
#include "file_size_limit.h"
#include "html_page_lines.h"
#include "html_tags.h"
#include "student_report_fixture.h"

#include "core/calc/calc_results.h"
#include "core/class_tables.h"
#include "core/comment_files.h"
#include "core/comment_tables.h"
#include "core/course_codes.h"
#include "core/html_settings.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/user_config.h"
#include "evaluation/student/frmEVI.h"
#include "platform/msgbox.h"
#include "platform/shell.h"
#include "platform/vberror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace QZ07_98;

namespace {

// Report boxes: every column, Detailed, Summary, category analysis, incomplete entries,
// attendance, learning skills, the name extras and course code; every heading box.
const QList<int> kEverything = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 22, 24, 27, 28, 30, 31};
// Heading box numbers as choose() takes them; the cases below mostly pick subsets, such as 6
// alone, or 6 with 8, the pair under which the rank line appears.
const QList<int> kAllHeads = {1, 2, 4, 6, 7, 8};

// Adds writing and reading back one page to the student report fixture; every test works inside
// the steps of studentReport, so the window is open and drawn when the page is written.
class EviHtml : public StudentReportFixture {
protected:
    // The page of the shown student, written into the test's data folder.
    QStringList page(frmEVI &w, const QString &name = QStringLiteral("page.htm"))
    {
        // The folder is passed with a trailing slash and the file name apart, the same shape the
        // batch tests give (their output folder plus "/").
        w.evi_HTML_Report(dataFolder() + QStringLiteral("/"), name);
        // Tests compare whole lines, so a change in where the writer breaks lines fails them even
        // when the text is the same.
        return pageLines(dataPath(name));
    }
    // Ticks the report boxes and plans the report as the boxes' clicks do, with the shown
    // student's entry list made anew.
    static void ready(frmEVI &w, const QList<int> &boxes, const QList<int> &heads)
    {
        // Boxes first, then the summary line count, the page plan and the student's entries, in
        // the same sequence the box clicks follow; a case that changes weights or means does so
        // after this call, so its values reach the page.
        choose(w, boxes, heads);
        w.CountSummaryLines();
        w.PlanReportPages();
        w.SelectStudent();
    }
    static void comment(frmEVI &w, const QString &text)
    {
        // Marked as loaded so the page takes the text put into StudentComments; the whole-page
        // test shows that with 0 it is eviHC_ScanB4Print that reads the saved set and sets this to
        // 1.
        StudentCommentsLoaded = 1;
        // Keyed by the student's record number (EviStudent), not by the list position used to open
        // the window.
        StudentComments[w.EviStudent] = text;
        // Picks the second comment option and has EVI_ReadReportOptions carry it into the report
        // options; without that read the page ignores the comment.
        w.optComment(2)->SetValue(true);
        w.EVI_ReadReportOptions();
    }
    // First line that starts with `start`, or -1 when none does; used where only the front of a
    // line is fixed.
    static int lineIndex(const QStringList &lines, const QString &start)
    {
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].startsWith(start))
                return i;
        return -1;
    }
};

// The page is compared byte for byte, so line endings, encoding and every tag count; the three
// checks after the comparison pin down that the file has no UTF-8 byte-order mark, that a
// non-ASCII character is present, and that the charset line ends in CRLF.
TEST_F(EviHtml, WholePageOfOneStudentMatchesTheExpectedFile)
{
    studentReport(Abernathy, [this](frmEVI &w) {
        ready(w, kEverything, kAllHeads);
        // A comment set of the class, read as a batch reads it before its first page.
        StudentComments[RecAbernathy] = QStringLiteral("Isabella works with great care.\r\nShe helps others in the lab.");
        // Saved as set 1 under the class's file base with ".R1", then cleared in memory and marked
        // not loaded, so the text can reach the page only by being read back from that file.
        CurrentCommentSet = 1;
        SaveStudentComments(SetFileBase + QStringLiteral(".R1"));
        StudentComments[RecAbernathy].clear();
        StudentCommentsLoaded = 0;
        w.optComment(2)->SetValue(true);
        w.EVI_ReadReportOptions();
        // The step a batch runs before its first page; the assertion after it proves that it
        // loaded the comment set.
        w.eviHC_ScanB4Print();
        ASSERT_EQ(StudentCommentsLoaded, 1);
        // The name is given in "Last, First" form, and the batch page name is set so the comment
        // line near the top of the page carries "S105_SCI.htm" instead of being empty.
        w.EviStudentName = StudentLastNames[RecAbernathy] + QStringLiteral(", ") + StudentFirstNames[RecAbernathy];
        w.HtmlBatchPageName = QStringLiteral("S105_SCI.htm");
        page(w);
        // Raw bytes, not pageLines, so that encoding and line endings are part of the comparison.
        const QByteArray written = readBytes(dataPath(QStringLiteral("page.htm")));
        const QByteArray expected = readBytes(fixturePath(QStringLiteral("evi_html/abernathy.htm")));
        EXPECT_EQ(written, expected);
        EXPECT_FALSE(written.startsWith("\xEF\xBB\xBF"));
        EXPECT_TRUE(written.contains("\xB1 Class"));
        EXPECT_TRUE(written.contains("<meta charset=\"windows-1252\">\r\n"));
    });
}

// Each case sets options on a freshly opened window, writes the page, and then requires some lines
// to appear and others not, each matched as a whole line.
TEST_F(EviHtml, LinesThatTheReportChoicesChange)
{
    struct Case {
        const char *what;
        int position;
        std::function<void(frmEVI &)> setUp;
        QStringList present;
        QStringList absent;
    };
    const QList<Case> cases = {
        {"no id part: the line after the name is a bare break", Abernathy,
         [](frmEVI &w) { ready(w, {3, 24}, {6}); },
         {QStringLiteral("<BR><BR>")},
         {QStringLiteral("<font color = \"#000000\"><font size = 1><B>")}},
        {"rank for a student without a result", Diaz, [](frmEVI &w) { ready(w, {3, 24}, {6, 8}); },
         {QStringLiteral("<font color = \"#000000\"><font size = 1>&nbsp;()</font>"),
          QStringLiteral("<font color = \"#ff0000\"><font size = 5><B>&nbsp;Voidel</B></font>")},
         {}},
        {"rank for a ranked student", Chen, [](frmEVI &w) { ready(w, {3}, {6, 8}); },
         {QStringLiteral("<font color = \"#000000\"><font size = 1>&nbsp;(Rank: 2nd of 4)</font>")},
         {}},
        {"median under category weighting", Chen,
         [](frmEVI &w) {
             // Calculation method 1 is set and the results recomputed before ready(), so the
             // heading reads "(Wt. Median)" and the median column takes the place of the "% of
             // SCI" column.
             CalcMethod = 1;
             w.RecalculateSelection();
             ready(w, {4, 9, 8, 16, 24}, {6});
         },
         {QStringLiteral("<font color = \"#000000\"><font size = 1>&nbsp;(Wt. Median)</font>"),
          QStringLiteral("<TD><font size = 2><font COLOR = \"#0000FF\"><B><CENTER>Class<br>Median (%)</CENTER></B></TD>")},
         {QStringLiteral("<TD><font size = 2><font COLOR = \"#0000FF\"><B><CENTER>% of<br>SCI</CENTER></B></TD>")}},
        {"blended medians show the effective weight", Chen,
         [](frmEVI &w) {
             // Under method 4 the heading reads "(Blended Medians)" and the weight column is
             // headed "<br>Weight" instead of "Weight<br>Factor".
             CalcMethod = 4;
             w.RecalculateSelection();
             ready(w, {3, 9}, {6});
         },
         {QStringLiteral("<font color = \"#000000\"><font size = 1>&nbsp;(Blended Medians)</font>"),
          QStringLiteral("<TD><font size = 2><font COLOR = \"#0000FF\"><B><CENTER><br>Weight</CENTER></B></TD>")},
         {QStringLiteral("<TD><font size = 2><font COLOR = \"#0000FF\"><B><CENTER>Weight<br>Factor</CENTER></B></TD>")}},
        {"grade and mode both ticked give the grade only", Chen,
         [](frmEVI &w) {
             // Head box 5 is ticked straight on the window as well as being passed in the heads;
             // with 4 also chosen, the page shows the grade "A-" and its scale "(ABC)" but no mode
             // line.
             w.c3dHCHead(5)->SetValue(1);
             ready(w, {3}, {4, 5, 6});
         },
         {QStringLiteral("<font color = \"#ff0000\"><font size = 5><B>&nbsp;&nbsp;A-&nbsp</B></font>"),
          QStringLiteral("<font color = \"#000000\"><font size = 1> &nbsp;(ABC)</font>")},
         {QStringLiteral("<font color = \"#000000\"><font size = 1>&nbsp;(Wt. Mode")}},
        {"mode as a percent with Round Off", Abernathy,
         [](frmEVI &w) {
             // The MouseUp handlers carry the ticks into the shared RoundOff and ShowModeAsPercent
             // settings, which is why the loop resets both after every case; with Round Off on,
             // the mode shows as a whole percent, "90%".
             w.chkEVIRoff->SetValue(1);
             w.chkEVIRoff_MouseUp();
             w.chkModePercent->SetValue(1);
             w.chkModePercent_MouseUp();
             ready(w, {3}, {5, 6});
         },
         {QStringLiteral("<font color = \"#000000\"><font size = 1>&nbsp;(Wt. Mode %)</font>"),
          QStringLiteral("<font color = \"#ff0000\"><font size = 5><B>&nbsp;&nbsp;90%  </B></font>")},
         {}},
        {"attendance not loaded", Abernathy,
         [](frmEVI &w) {
             // With attendance not loaded, the attendance heading is left out even though box 14
             // is ticked.
             AttendanceLoaded = 0;
             ready(w, {3, 14}, {6});
         },
         {},
         {QStringLiteral("<font color = \"#000000\"><font size = 3><B>ATTENDANCE: </B></font>")}},
        {"a comment of blanks writes no comment lines", Abernathy,
         [](frmEVI &w) {
             // The comment is set after ready(), and comment() reads the options again itself; a
             // text of blanks only gives no COMMENT heading at all.
             ready(w, {3}, {6});
             comment(w, QStringLiteral("   "));
         },
         {},
         {QStringLiteral("<font color = \"#000000\"><font size = 3><B>COMMENT </B></font><br>")}},
        {"two paragraphs break at the paragraph", Abernathy,
         [](frmEVI &w) {
             ready(w, {3}, {6});
             // Each CRLF-separated paragraph ends in its own <br>, and the "&" in the data is
             // written as "&amp;".
             comment(w, QStringLiteral("Short one.\r\nSecond & last."));
         },
         {QStringLiteral("Short one.<br>"), QStringLiteral("Second &amp; last.<br>")},
         {}},
        {"the last entries of a longer selection", Abernathy,
         [](frmEVI &w) {
             // Last-entries mode is set through its option and text box, and LostFocus commits the
             // count of 2; the options are then read and planned by hand, with eviHC_AdjOrder in
             // place of ready(), and the list line reports 2 of the selection's 6 entries.
             w.optLastX(1)->SetValue(true);
             w.txtLastX->SetText(QStringLiteral("2"));
             w.txtLastX_LostFocus();
             w.c3dEVIHC(3)->SetValue(1);
             w.EVI_ReadReportOptions();
             w.PlanReportPages();
             w.eviHC_AdjOrder();
         },
         {QStringLiteral("<font color = \"#000000\"><font size = 2>&nbsp;&nbsp; List: <b>Last 2 of 6</b>")},
         {}},
        {"voidel and zero rows with a bonus factor", Bell, [](frmEVI &w) { ready(w, {3, 8, 9, 10, 24, 16, 11}, {6}); },
         {QStringLiteral("<TD><font size=2><center><b>Voidel</b></TD>"), QStringLiteral("<TD><font size=2><center><b>0/50</b></TD>"),
          QStringLiteral("<TD><font size=2><center><b>Zero!</b></TD>")},
         {}},
        {"the bonus entry's factor", Abernathy, [](frmEVI &w) { ready(w, {3, 9}, {6}); },
         {QStringLiteral("<TD><font size=2><center>n/a</TD>")},
         {}},
        {"tiny and zero weight factors", Abernathy,
         [](frmEVI &w) {
             // The effective weights are changed after ready(), so the page writer sees them as
             // is: 0.0005 prints as "&lt;0.1" and 0 as "0.0".
             ready(w, {3, 9}, {6});
             EffectiveEntryWeights[1] = 0.0005f;
             EffectiveEntryWeights[4] = 0;
         },
         {QStringLiteral("<TD><font size=2><center>&lt;0.1</TD>"), QStringLiteral("<TD><font size=2><center>0.0</TD>")},
         {}},
        {"a category share below 0.1 and one without a result", Abernathy,
         [](frmEVI &w) {
             // Category values are looked up by name; class means are indexed as category times
             // StudentStride plus the record. A weight of 0.01 prints as "&lt;0.1", and a mean of
             // 0 prints dashes in place of a value.
             ready(w, {4, 9, 24, 16}, {6});
             const int tests = category(QStringLiteral("Tests")), assign = category(QStringLiteral("Assign"));
             CategoryWeights[tests] = 0.01f;
             CategoryClassMeans[assign * StudentStride + RecAbernathy] = 0;
         },
         {QStringLiteral("<TD><font size = 2><center>&lt;0.1  </center></TD>"),
          QStringLiteral("<TD><font size = 2><center>-----</center></TD>"),
          QStringLiteral("<TD><font size = 2><center><B>---</B></center></TD>")},
         {}},
        {"equal weighting without counted marks", Abernathy,
         [](frmEVI &w) {
             // Weighting method 2 with no counted marks prints "n/a" in place of the share, here
             // "60.0".
             ready(w, {4, 9, 24}, {6});
             WeightingMethod = 2;
             w.EviMarkCountTotal = 0;
         },
         {QStringLiteral("<TD><font size = 2><center>n/a</center></TD>")},
         {QStringLiteral("<TD><font size = 2><center>60.0</center></TD>")}},
        {"five skills", Abernathy, [](frmEVI &w) { ready(w, {30}, {6}); },
         {QStringLiteral("<TR><TD><font size = 2><center>Initiative</center></TD>")},
         {}},
    };
    // Each case opens the window anew through studentReport; its steps run before studentReport
    // returns (it checks `ran`), so capturing the case by reference is sound.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        studentReport(c.position, [&](frmEVI &w) {
            c.setUp(w);
            const QStringList lines = page(w);
            // An ASSERT inside the steps leaves only the lambda; the expectations after it are
            // skipped, but the window is still closed.
            ASSERT_FALSE(lines.isEmpty());
            for (const QString &line : c.present)
                EXPECT_TRUE(lines.contains(line)) << line.toStdString();
            for (const QString &line : c.absent)
                EXPECT_FALSE(lines.contains(line)) << line.toStdString();
            // "</HTML>" as the last line shows the page was written to its end.
            EXPECT_EQ(lines.last(), QStringLiteral("</HTML>"));
        });
        // Shared settings that the set-ups change are put back here, or they would carry over into
        // the later cases.
        CalcMethod = 0;
        WeightingMethod = 1;
        RoundOff = 0;
        ShowModeAsPercent = 0;
    }
}

// With box 2, Chen's name line is followed by the id line "(S104)" closed by two breaks; compare
// the first case above, where a page without the id part has a bare break instead.
TEST_F(EviHtml, TheNameFollowsTheIdLineOrABreak)
{
    studentReport(Chen, [this](frmEVI &w) {
        ready(w, {2}, {6});
        QStringList lines = page(w);
        // Found by its fixed front, so the check does not depend on how many lines come before the
        // name.
        const int name = lineIndex(lines, QStringLiteral("<font color = \"#ff0000\"><font size = 6><B>"));
        ASSERT_GE(name, 0);
        EXPECT_EQ(lines[name], QStringLiteral("<font color = \"#ff0000\"><font size = 6><B>Chen, Lily&nbsp;</B></font>"));
        EXPECT_EQ(lines[name + 1],
                  QStringLiteral("<font color = \"#000000\"><font size = 1><B>   (S104)</B></font><BR><BR>"));
        EXPECT_EQ(lines[name + 2], QStringLiteral("<font color = \"#000000\"><font size = 3><B>OVERALL:</B></font>"));
        // A page the HTML batch did not name carries an empty comment line.
        EXPECT_EQ(lines[1], QStringLiteral("<!---->"));
    });
}

// The data string holds <, >, & and ", each of which must come out as an entity (&lt; &gt; &amp;
// &quot;) in every place where data text is written.
TEST_F(EviHtml, DataTextsArriveAsText)
{
    studentReport(Abernathy, [this](frmEVI &w) {
        const QString bad = QStringLiteral("<b>&\"");
        ready(w, {3, 22, 4, 30}, {6});
        comment(w, QStringLiteral("Comment ") + bad);
        w.EviStudentName = QStringLiteral("Name ") + bad;
        EntryTitles[1] = QStringLiteral("Title ") + bad;
        // Remarks are indexed as entry times StudentStride plus the record.
        EntryRemarks[1 * StudentStride + RecAbernathy] = QStringLiteral("Remark ") + bad;
        StudentReportTitle = QStringLiteral("Report ") + bad;
        const QStringList lines = page(w);
        // Joined with newlines so a search can find text wherever it lands in the page.
        const QString text = lines.join(u'\n');
        for (const char *what : {"Name ", "Title ", "Remark ", "Comment ", "Report "})
            EXPECT_TRUE(text.contains(QString::fromLatin1(what) + QStringLiteral("&lt;b&gt;&amp;&quot;"))) << what;
        // An escaped "<b>" must not show up as a tag; with boxes 3, 22, 4 and 30 the page holds
        // three tables, each one closed.
        const html_tags::Scan scan = html_tags::ScanTags(text);
        EXPECT_TRUE(scan.unknown.isEmpty()) << scan.unknown.join(u' ').toStdString();
        EXPECT_EQ(scan.openTables, scan.closedTables);
        EXPECT_EQ(scan.openTables, 3);
    });
}

// UnwritablePageName gives a name beside the old page that cannot be written; the write must raise
// VbError and leave the old page's bytes as they were.
TEST_F(EviHtml, AFailedWriteLeavesTheOldPageWhole)
{
    studentReport(Chen, [this](frmEVI &w) {
        ready(w, {3}, {6});
        const QString dir = dataPath(QStringLiteral("pages"));
        QDir().mkpath(dir);
        const QString old = dir + QStringLiteral("/page.htm");
        writeBytes(old, "old page\r\n");
        const QString name = UnwritablePageName(old);
        bool raised = false;
        try {
            w.evi_HTML_Report(dir + QStringLiteral("/"), QFileInfo(name).fileName());
        } catch (const vb::VbError &) {
            raised = true;
        }
        // Unlocked before the expectations, so the folder is freed whatever they find.
        UnlockPageFolder(old);
        EXPECT_TRUE(raised);
        EXPECT_EQ(readBytes(old), QByteArray("old page\r\n"));
    });
}

// ------------------------------------------------------------------ the batch

class EviHtmlBatch : public EviHtml {
protected:
    // Fixed naming fields give a known file name, "S104_MAT1.htm" for Chen under order 0; the
    // report folder is cleared so the first dialog starts from the class folder.
    void SetUp() override
    {
        EviHtml::SetUp();
        HtmlSchoolId = QStringLiteral("Oak");
        HtmlFileSep1 = QStringLiteral("_");
        HtmlFileSep2 = QStringLiteral("-");
        HtmlFileNameOrder = 0;
        HtmlReportFolder.clear();
        m_out = dataPath(QStringLiteral("out"));
        QDir().mkpath(m_out);
    }
    // Runs the command with the folder chosen in the dialog; the summary gets `answer`.
    void run(frmEVI &w, int answer = vb::vbNo)
    {
        // The first OK answers the box shown before the folder dialog; `answer` goes to the
        // summary, where vbYes opens the folder.
        answerBoxes({vb::vbOK, answer});
        // Only the folder of the chosen file is used; "sample.htm" itself is never written, as
        // written() shows.
        answerDialogs({vb::DialogAnswer::File(m_out + QStringLiteral("/sample.htm"))});
        w.cmdHTML_EVI_Click();
    }
    QStringList written() const
    {
        // Sorted by name, so the expected lists do not depend on the order of writing.
        QStringList names = QDir(m_out).entryList(QDir::Files, QDir::Name);
        return names;
    }
    QString m_out;
};

// The folder setting is kept with a trailing slash, while the dialog's starting folder has none.
TEST_F(EviHtmlBatch, TheFolderDialogOpensAtTheClassFolderThenTheLastFolder)
{
    studentReport(Chen, [this](frmEVI &w) {
        ready(w, {3}, {6});
        w.optHCOne_Seq(0)->SetValue(true);
        w.txtHTML_Course->SetText(QStringLiteral("MAT1"));
        // Never saved before: at the class folder, never where the program was started.
        run(w);
        ASSERT_FALSE(vb::DialogScript::Shown().isEmpty());
        EXPECT_EQ(vb::DialogScript::Shown().last().initDir, classFolder());
        EXPECT_EQ(vb::DialogScript::Shown().last().fileName, QStringLiteral("S104_MAT1.htm"));
        // Then at the folder the pages went to; a folder gone since gives the class folder again.
        run(w);
        EXPECT_EQ(vb::DialogScript::Shown().last().initDir + u'/', HtmlReportFolder);
        // A folder that no longer exists sends the dialog back to the class folder.
        HtmlReportFolder = dataPath(QStringLiteral("gone/"));
        run(w);
        EXPECT_EQ(vb::DialogScript::Shown().last().initDir, classFolder());
    });
}

// Answering Yes opens the folder through one shell call; the folder is stored with a slash, the
// configuration is marked changed, and the button is enabled again after the run.
TEST_F(EviHtmlBatch, OneReportThenTheSummaryAndTheFolder)
{
    studentReport(Chen, [this](frmEVI &w) {
        ready(w, {3}, {6});
        w.optHCOne_Seq(0)->SetValue(true);
        w.txtHTML_Course->SetText(QStringLiteral("MAT1"));
        run(w, vb::vbYes);
        EXPECT_EQ(written(), QStringList{QStringLiteral("S104_MAT1.htm")});
        // The second line of the page is a comment that carries the page's file name.
        EXPECT_EQ(pageLines(m_out + QStringLiteral("/S104_MAT1.htm")).value(1), QStringLiteral("<!--S104_MAT1.htm-->"));
        EXPECT_EQ(shownBoxTitles().last(), QStringLiteral("Save HTML REPORTS"));
        EXPECT_EQ(shownBoxTexts().last(), QStringLiteral("Done!\n\n1 report has been saved to: ") + m_out +
                                              QStringLiteral("/\n\nDo you want to view this folder?"));
        ASSERT_EQ(vb::ShellRecorder::Calls().size(), 1);
        EXPECT_EQ(vb::ShellRecorder::Calls()[0].kind, vb::ShellCall::Folder);
        EXPECT_EQ(vb::ShellRecorder::Calls()[0].target, m_out + QStringLiteral("/"));
        EXPECT_EQ(HtmlReportFolder, m_out + QStringLiteral("/"));
        EXPECT_EQ(ProgramConfigChanged, 1);
        EXPECT_TRUE(w.cmdHTML_EVI->isEnabled());
    });
}

// Box 12 is off before the run and on after it: the batch itself turns that option on, and the
// page then carries the category analysis heading.
TEST_F(EviHtmlBatch, MiniReportPagesCarryTheCategoryAnalysis)
{
    studentReport(Chen, [this](frmEVI &w) {
        choose(w, {4}, {6}, true);
        w.c3dEVIHC(12)->SetValue(0);
        w.EVI_ReadReportOptions();
        w.optHCOne_Seq(0)->SetValue(true);
        w.txtHTML_Course->SetText(QStringLiteral("MAT1"));
        EXPECT_EQ(w.EviOpt[12], 0);
        run(w);
        EXPECT_EQ(w.EviOpt[12], 1);
        EXPECT_TRUE(pageLines(m_out + QStringLiteral("/S104_MAT1.htm"))
                        .contains(QStringLiteral("<font color =\"#000000\"><B>CATEGORY ANALYSIS</B></font>")));
    });
}

// The order setting places the student number, course and school; order 2, for example, gives
// school, separator 1, number, separator 2, course: "Oak_S104-MAT1". An empty school drops the
// school and one separator, empty separators join the parts directly, and "/" or a blank becomes
// "~". The example label must give the same name.
TEST_F(EviHtmlBatch, FileNamesByOrderAndSettings)
{
    struct Case {
        int order;
        const char *school, *sep1, *sep2, *course, *name;
    };
    const Case cases[] = {
        {0, "Oak", "_", "-", "MAT1", "S104_MAT1.htm"},       {1, "Oak", "_", "-", "MAT1", "MAT1_S104.htm"},
        {2, "Oak", "_", "-", "MAT1", "Oak_S104-MAT1.htm"},   {3, "Oak", "_", "-", "MAT1", "Oak_MAT1-S104.htm"},
        {4, "Oak", "_", "-", "MAT1", "S104_MAT1-Oak.htm"},   {5, "Oak", "_", "-", "MAT1", "MAT1_S104-Oak.htm"},
        {6, "Oak", "_", "-", "MAT1", "S104_Oak-MAT1.htm"},   {7, "Oak", "_", "-", "MAT1", "MAT1_Oak-S104.htm"},
        {2, "", "_", "_", "MAT1", "S104_MAT1.htm"},           {5, "", "_", "_", "MAT1", "MAT1_S104.htm"},
        {0, "Oak", "", "", "MAT1", "S104MAT1.htm"},           {0, "Oak", "_", "_", "MA/1", "S104_MA~1.htm"},
        {2, "Oak Park", "_", "_", "MAT1", "Oak~Park_S104_MAT1.htm"},
    };
    studentReport(Chen, [&](frmEVI &w) {
        ready(w, {3}, {6});
        w.optHCOne_Seq(0)->SetValue(true);
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            // The output folder is emptied so that written() sees only this case's page.
            QDir(m_out).removeRecursively();
            QDir().mkpath(m_out);
            HtmlFileNameOrder = int16_t(c.order);
            HtmlSchoolId = QString::fromLatin1(c.school);
            HtmlFileSep1 = QString::fromLatin1(c.sep1);
            HtmlFileSep2 = QString::fromLatin1(c.sep2);
            w.txtHTML_Course->SetText(QString::fromLatin1(c.course));
            run(w);
            EXPECT_EQ(written(), QStringList{QString::fromLatin1(c.name)});
            w.ShowHtmlFileNameExample();
            EXPECT_EQ(w.lblHTML_FileNameExample->text(), QString::fromLatin1(c.name));
        }
    });
}

TEST_F(EviHtmlBatch, IndividualCourseCodesAndEqualNames)
{
    studentReport(Abernathy, [this](frmEVI &w) {
        ready(w, {3}, {6});
        // Course codes are indexed as the mark set times StudentStride plus the record; slot 0
        // holds the class code, which Abernathy gets because she has no code of her own.
        const int set = CurrentMarkSet * StudentStride;
        CourseCodes[set] = QStringLiteral("SNC1D");
        CourseCodes[set + RecChen] = QStringLiteral("SNC1P");
        // Bell shares Chen's number: the second page gets a name of its own.
        StudentNumbers[RecBell] = StudentNumbers[RecChen];
        CourseCodes[set + RecBell] = QStringLiteral("SNC1P");
        w.chkHTML_IndividualCodes->setEnabled(true);
        w.chkHTML_IndividualCodes->SetValue(1);
        w.txtHTML_Course->SetText(QStringLiteral("IGNORED"));
        // The sequence from list index 0 to 2 covers Abernathy, Bell and Chen; Bell comes before
        // Chen, writes "S104_SNC1P.htm" first, and Chen's page takes "~2".
        w.optHCOne_Seq(1)->SetValue(true);
        w.cboEVISeq(0)->SetListIndex(0);
        w.cboEVISeq(1)->SetListIndex(2);
        run(w);
        EXPECT_EQ(written(), (QStringList{QStringLiteral("S104_SNC1P.htm"), QStringLiteral("S104_SNC1P~2.htm"),
                                          QStringLiteral("S105_SNC1D.htm")}));
        EXPECT_TRUE(shownBoxTexts().last().startsWith(QStringLiteral("Done!\n\n3 reports have been saved to: ")));
        EXPECT_TRUE(shownBoxTexts().last().contains(QStringLiteral("1 file name was made unique with ~ and a number.")));
        // The last student written stays the shown one.
        EXPECT_EQ(w.EviStudent, RecChen);
    });
}

// StudentRangePositions gives the list positions that each range mode picks; list indexes are one
// less than the positions.
TEST_F(EviHtmlBatch, RangesAsTheCheckSeesThem)
{
    struct Case {
        const char *what;
        std::function<void(frmEVI &)> setUp;
        QList<int> positions;
    };
    const QList<Case> cases = {
        {"single", [](frmEVI &w) { w.optHCOne_Seq(0)->SetValue(true); }, {Chen}},
        {"sequential backwards",
         [](frmEVI &w) {
             w.optHCOne_Seq(1)->SetValue(true);
             // A sequence whose start comes after its end picks no one.
             w.cboEVISeq(0)->SetListIndex(4);
             w.cboEVISeq(1)->SetListIndex(2);
         },
         {}},
        {"marks 82 to 95 with Round Off (81.6 shows as 82)",
         [](frmEVI &w) {
             // Round Off applies to the mark range too: a mark of 81.6 counts as 82 and falls
             // inside the range.
             w.chkEVIRoff->SetValue(1);
             w.chkEVIRoff_MouseUp();
             w.optHCOne_Seq(2)->SetValue(true);
             w.txtRange(0)->SetText(QStringLiteral("82"));
             w.txtRange(1)->SetText(QStringLiteral("95"));
         },
         {Abernathy, Chen}},
        {"selected",
         [](frmEVI &w) {
             w.optHCOne_Seq(3)->SetValue(true);
             // Selected rows 1 and 3 give positions 2 and 4, Bell and Diaz.
             w.lstEVISelect->SetSelected(1, true);
             w.lstEVISelect->SetSelected(3, true);
         },
         {Bell, Diaz}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        studentReport(Chen, [&](frmEVI &w) {
            c.setUp(w);
            EXPECT_EQ(w.StudentRangePositions(), c.positions);
        });
    }
    // The backward sequence reaches the summary with nothing written.
    studentReport(Chen, [this](frmEVI &w) {
        ready(w, {3}, {6});
        w.txtHTML_Course->SetText(QStringLiteral("MAT1"));
        w.optHCOne_Seq(1)->SetValue(true);
        w.cboEVISeq(0)->SetListIndex(4);
        w.cboEVISeq(1)->SetListIndex(2);
        run(w);
        EXPECT_TRUE(written().isEmpty());
        EXPECT_TRUE(shownBoxTexts().last().startsWith(QStringLiteral("Done!\n\n0 reports have been saved to: ")));
    });
}

// Three stops in one window: an empty course, a cancelled dialog, and a folder that does not
// exist.
TEST_F(EviHtmlBatch, CancelEmptyCourseAndUnwritableFolder)
{
    studentReport(Chen, [this](frmEVI &w) {
        ready(w, {3}, {6});
        w.optHCOne_Seq(0)->SetValue(true);

        // An empty course stops the command before any dialog.
        w.txtHTML_Course->SetText(QString());
        // A single OK is queued: the missing-course box stops the command before the dialog is
        // shown.
        answerBoxes({vb::vbOK});
        w.cmdHTML_EVI_Click();
        EXPECT_EQ(shownBoxTitles().last(), QStringLiteral("MISSING COURSE CODE"));
        EXPECT_EQ(shownBoxTexts().last(), QStringLiteral("Please enter a Course code."));

        // Cancel writes nothing and keeps the folder setting.
        w.txtHTML_Course->SetText(QStringLiteral("MAT1"));
        // Set without a slash; after the cancel it holds the same folder with one added, and the
        // dialog's file name starts from it.
        HtmlReportFolder = m_out;
        answerBoxes({vb::vbOK});
        answerDialogs({vb::DialogAnswer::Cancel()});
        w.cmdHTML_EVI_Click();
        EXPECT_TRUE(written().isEmpty());
        EXPECT_EQ(HtmlReportFolder, m_out + QStringLiteral("/"));
        EXPECT_EQ(vb::DialogScript::Shown().last().fileName, m_out + QStringLiteral("/S104_MAT1.htm"));
        EXPECT_EQ(vb::DialogScript::Shown().last().title, QStringLiteral("Save HTML Student Reports"));
        EXPECT_EQ(vb::DialogScript::Shown().last().filter, QStringLiteral("HTML (*.htm)|*.htm"));
        EXPECT_EQ(vb::DialogScript::Shown().last().flags, 2048);
        EXPECT_TRUE(w.cmdHTML_EVI->isEnabled());

        // A folder that cannot be written: the error message and no summary.
        answerBoxes({vb::vbOK, vb::vbOK});
        // A folder that does not exist: the box before the dialog, then the error box, and no
        // summary.
        answerDialogs({vb::DialogAnswer::File(dataPath(QStringLiteral("missing/sample.htm")))});
        const int before = int(shownBoxTitles().size());
        w.cmdHTML_EVI_Click();
        const QStringList titles = shownBoxTitles().mid(before);
        EXPECT_EQ(titles, (QStringList{QStringLiteral("Save HTML Student Reports"), QStringLiteral("HTML SAVE ERROR")}));
        EXPECT_TRUE(shownBoxTexts().last().endsWith(
            QStringLiteral(") occured. The HTML Reports cannot be completed.\n\nS104_MAT1.htm was not written.\n\nNo "
                           "report has been saved.\n\nThe reports of these students were not saved:\n     Chen, Lily\n")));
        EXPECT_TRUE(w.cmdHTML_EVI->isEnabled());
    });
}

// A batch that stops part way names the page that failed, the reports saved before it and the
// students whose reports were not saved.
TEST_F(EviHtmlBatch, ABatchStoppedPartWayNamesWhatWasNotSaved)
{
    // The sequence from index 0 to 4 covers all five students; Bell and Abernathy come before
    // Chen, so two pages are written before the failure, and the three students from Chen on are
    // listed as not saved.
    studentReport(Chen, [this](frmEVI &w) {
        ready(w, {3}, {6});
        w.txtHTML_Course->SetText(QStringLiteral("MAT1"));
        w.optHCOne_Seq(1)->SetValue(true);
        w.cboEVISeq(0)->SetListIndex(0);
        w.cboEVISeq(1)->SetListIndex(4);
        const QString notSaved = QStringLiteral("The reports of these students were not saved:\n     Chen, Lily\n     "
                                                "Diaz, Marco\n     Fitzgerald-Moss, Katharine\n");
        // The third page, Chen's, cannot take the place of the folder of its name.
        QDir().mkpath(m_out + QStringLiteral("/S104_MAT1.htm"));
        answerBoxes({vb::vbOK, vb::vbOK});
        answerDialogs({vb::DialogAnswer::File(m_out + QStringLiteral("/sample.htm"))});
        w.cmdHTML_EVI_Click();
        EXPECT_EQ(written(), (QStringList{QStringLiteral("S103_MAT1.htm"), QStringLiteral("S105_MAT1.htm")}));
        EXPECT_EQ(shownBoxTitles().last(), QStringLiteral("HTML SAVE ERROR"));
        QString text = shownBoxTexts().last();
        // Only the text from ") occured." on is compared; the part before it is not checked.
        EXPECT_EQ(text.mid(text.indexOf(QStringLiteral(") occured."))),
                  QStringLiteral(") occured. The HTML Reports cannot be completed.\n\nS104_MAT1.htm was not written.\n\n"
                                 "2 of the 5 reports have been saved to: ") +
                      m_out + QStringLiteral("/\n\n") + notSaved);

        // Pages there from before stay as they were, and the box says so.
        QDir(m_out + QStringLiteral("/S104_MAT1.htm")).removeRecursively();
        // A full run writes every page, so the limited run that follows starts with pages already
        // in the folder.
        run(w);
        const QByteArray before = readBytes(m_out + QStringLiteral("/S105_MAT1.htm"));
        answerBoxes({vb::vbOK, vb::vbOK});
        answerDialogs({vb::DialogAnswer::File(m_out + QStringLiteral("/sample.htm"))});
        {
            // The size limit lasts only for this block, so the write of the first page fails, and
            // the limit is lifted before the checks; the message then lists all five students, the
            // tail reusing the list above from Chen on.
            FileSizeLimit full(64);
            w.cmdHTML_EVI_Click();
        }
        EXPECT_EQ(readBytes(m_out + QStringLiteral("/S105_MAT1.htm")), before);
        text = shownBoxTexts().last();
        EXPECT_EQ(text.mid(text.indexOf(QStringLiteral(") occured."))),
                  QStringLiteral(") occured. The HTML Reports cannot be completed.\n\nS105_MAT1.htm is unchanged: this "
                                 "save wrote nothing to it.\n\nNo report has been saved.\n\nThe reports of these "
                                 "students were not saved:\n     Abernathy-Quinn, Isabella\n     Bell, Noah\n     ") +
                      notSaved.mid(notSaved.indexOf(QStringLiteral("Chen"))));
    });
}

// Each LostFocus handler returns whether it accepted the text; an accepted text marks the
// configuration as changed, and a rejected one shows a box titled as in the case.
TEST_F(EviHtmlBatch, FileNamingFieldChecks)
{
    struct Case {
        const char *what;
        int field; // 0 course, 1 school, 2 separator 1, 3 separator 2
        const char *text;
        const char *title; // the message shown, or none
        bool accepted;
    };
    const Case cases[] = {
        {"course blank", 0, "   ", "COURSE is REQUIRED", false},
        {"course with a quotation mark", 0, "MA\"1", "INPUT ERROR", false},
        {"course trimmed", 0, " MAT1 ", nullptr, true},
        {"school with a slash", 1, "Oak/Park", nullptr, true},
        {"separator with a slash", 2, "/", "INPUT ERROR", false},
        {"separator with an inner blank", 3, "a b", "INPUT ERROR", false},
        {"separator blank", 2, "", nullptr, true},
    };
    studentReport(Chen, [&](frmEVI &w) {
        vb::TextBox *boxes[] = {w.txtHTML_Course, w.txtHTML_School, w.txtHTML_File_Sep1, w.txtHTML_File_Sep2};
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            // Reset per case, so the check sees only this case's change.
            ProgramConfigChanged = 0;
            const int before = int(shownBoxTitles().size());
            // An answer is queued only when a box is expected.
            if (c.title)
                answerBoxes({vb::vbOK});
            boxes[c.field]->SetText(QString::fromLatin1(c.text));
            bool ok = false;
            switch (c.field) {
            case 0: ok = w.txtHTML_Course_LostFocus(); break;
            case 1: ok = w.txtHTML_School_LostFocus(); break;
            case 2: ok = w.txtHTML_File_Sep1_LostFocus(); break;
            default: ok = w.txtHTML_File_Sep2_LostFocus(); break;
            }
            EXPECT_EQ(ok, c.accepted);
            EXPECT_EQ(ProgramConfigChanged, c.accepted ? 1 : 0);
            if (c.title)
                EXPECT_EQ(shownBoxTitles().mid(before), QStringList{QString::fromLatin1(c.title)});
            else
                EXPECT_EQ(int(shownBoxTitles().size()), before);
        }
        // The settings keep the last accepted values: the school with its slash, an empty
        // separator 1, and the trimmed course.
        EXPECT_EQ(HtmlSchoolId, QStringLiteral("Oak/Park"));
        EXPECT_EQ(HtmlFileSep1, QString());
        EXPECT_EQ(w.txtHTML_Course->Text(), QStringLiteral("MAT1"));
        // The course box shows light yellow while empty.
        w.txtHTML_Course->SetText(QString());
        // Light yellow while the course is empty, white once it holds text.
        EXPECT_EQ(vb::BackColorOf(w.txtHTML_Course), vb::RGB(255, 255, 128));
        w.txtHTML_Course->SetText(QStringLiteral("X"));
        EXPECT_EQ(vb::BackColorOf(w.txtHTML_Course), vb::RGB(255, 255, 255));
    });
}

} // namespace
