// Each student's combined report as a web page, on the fixture class QZEVA06 (QZEVA06.md holds
// the worked values): the whole page of one student against an expected file, the lines that the
// format and the options change, escaping, and the batch of the HTML tab that names and writes one
// page per student of the chosen range.
#include "eva_fixture.h"
#include "html_page_lines.h"
#include "html_tags.h"

#include "core/calc/across_sets.h"
#include "core/class_tables.h"
#include "core/comment_files.h"
#include "core/comment_tables.h"
#include "core/course_codes.h"
#include "core/html_settings.h"
#include "core/loaned_skills.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/user_config.h"
#include "evaluation/html_file_naming.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"
#include "platform/shell.h"

#include <QDir>
#include <QFile>
#include <algorithm>

using namespace QZ07_98;

namespace {

// Class-list positions (alphabetical) and records of QZEVA06.
enum Position { Abernathy = 1, Bell, Chen, Diaz, Evans, Fitzgerald, Hollingworth, Vanderbilt };
// Record numbers index the per-student arrays (skill levels, comments, course codes, ranks, weight
// totals), while Position values are places in the alphabetical list used by GetStudentName and
// the list boxes; the two differ, e.g. Bell is position 2 but record 5.
constexpr int RecAbernathy = 1;
constexpr int RecChen = 3;
constexpr int RecDiaz = 4;
constexpr int RecBell = 5;

const QString Q = QStringLiteral("\"");

// Only sets the box's value; in this file every change of the option boxes is followed by
// ReadStudentReportOptions before a page is written, so the window's options follow the boxes.
void tick(vb::CheckBox *box, bool on) { box->SetValue(on ? vb::vbChecked : vb::vbUnchecked); }

// Fixture for the single-page tests; each withReportView call opens the class afresh, so what one
// case changes in the shared tables does not carry into the next.
class EvaStudentHtml : public EvaFixture {
protected:
    // Opens QZEVA06 with a comment set (".R1") and the learning skills written into its folder,
    // shows the Student Report view with every report option on and runs `body`.
    void withReportView(const std::function<void(frmEVA &)> &body)
    {
        // The class is opened before the skills and comments are written, so the files land in the
        // folder of the open class.
        frmMain &main = openClass();
        // Learning skills: three of the group in use, and each student's levels.
        SkillsTitle = QStringLiteral("Learning Skills");
        // SkillCounts[0] = 3 matches the three skill names at indexes 1 to 3; index 0 of
        // SkillNames gets its own text.
        ActiveSkillGroup = 0;
        SkillCounts[0] = 3;
        SkillNames[0] = QStringLiteral("Secondary");
        SkillNames[1] = QStringLiteral("Works Independently");
        SkillNames[2] = QStringLiteral("Teamwork");
        SkillNames[3] = QStringLiteral("Organization");
        // Levels are stored as skill * StudentStride + record: Abernathy gets 1, 2 and 0 for the
        // three skills.
        SkillLevels[1 * StudentStride + RecAbernathy] = 1;
        SkillLevels[2 * StudentStride + RecAbernathy] = 2;
        SkillLevels[3 * StudentStride + RecAbernathy] = 0;
        // After saving, the levels are zeroed and the loaded flag cleared, so the page can only
        // show them after reading the saved file back; the whole-page test checks SkillsLoaded
        // becomes 1 after the scan.
        SaveLearningSkills();
        std::fill(std::begin(SkillLevels), std::end(SkillLevels), int16_t(0));
        SkillsLoaded = 0;
        // The comment set, read by the check before the first page.
        StudentComments[RecAbernathy] = QStringLiteral("Isabella works with care in every subject.\r\nShe leads her group.");
        // The comment goes into the ".R1" file of the all-sets base name, which matches
        // CurrentCommentSet = 1 below.
        SaveStudentComments(AllSetsFileBase + QStringLiteral(".R1"));
        // Cleared in memory and marked unloaded for the same reason as the skills: the comment
        // must come from the file.
        StudentComments[RecAbernathy].clear();
        StudentCommentsLoaded = 0;
        CurrentCommentSet = 1;

        withWindow(main, [&](frmEVA &w) {
            // The window reads the class's comment index as it opens; the set comes after it.
            CurrentCommentSet = 1;
            // The loaded flag is reset again so that the scan or the first page reads the .R1
            // file, whatever the opening of the window loaded.
            StudentCommentsLoaded = 0;
            // Index 4 of the view buttons is the Student Report view that the pages are built
            // from.
            ui::Click(w.cmdEVA(4));
            allOptions(w);
            body(w);
        });
    }

    // Ticks all twelve report options and picks comment option 2, then copies them into the
    // window; cases that want less untick boxes afterwards and read the options again.
    static void allOptions(frmEVA &w)
    {
        for (vb::CheckBox *box : {w.chkHCI_HomeForm, w.chkHCI_Number, w.chkHCI_CCode, w.chkHCI_Age, w.chkHCI_Banner,
                                  w.chkHCI_Attend, w.chkHCI_Overall, w.chkHCI_Rank, w.chkHCI_Average,
                                  w.chkHCI_Voidel, w.chkHCI_Request, w.chkHCI_LS})
            tick(box, true);
        // Option 2 includes the comment block; the "no comment" case switches to option 1 and
        // expects the block gone.
        w.optHCI_Comment(2)->SetValue(true);
        w.ReadStudentReportOptions();
    }

    // The page of the student at the list position, written into the test's data folder.
    QStringList page(frmEVA &w, int position, const QString &name = QStringLiteral("page.htm"))
    {
        // GetStudentName makes the student at this list position the report student; the page is
        // then written under `name` and read back as lines.
        w.GetStudentName(int16_t(position));
        w.evai_HTML_Report(dataFolder() + QStringLiteral("/"), name);
        return pageLines(dataPath(name));
    }

    static void expectCleanTags(const QStringList &lines)
    {
        // The lines are joined with CR-LF and scanned once: every tag must be a known one, and
        // opened and closed tables must balance.
        const html_tags::Scan scan = html_tags::ScanTags(lines.join(QStringLiteral("\r\n")));
        EXPECT_TRUE(scan.unknown.isEmpty()) << scan.unknown.join(u' ').toStdString();
        EXPECT_EQ(scan.openTables, scan.closedTables);
    }
};

// The line of a category cell.
QString cell(const QString &text) { return QStringLiteral("<TD><font size = 2><center>") + text + QStringLiteral("</center></TD>"); }
// The bold variant marks the student's own result cells, such as "Voidl", "Zero!" or "82  " under
// Round Off.
QString boldCell(const QString &text)
{
    return QStringLiteral("<TD><font size = 2><center><b>") + text + QStringLiteral("</b></center></TD>");
}

} // namespace

// ------------------------------------------------------------------ the page

TEST_F(EvaStudentHtml, WholePageOfOneStudentMatchesTheExpectedFile)
{
    // Runs the check that precedes the first page: it must answer 6 (the value of vbYes) and leave
    // both the comments and the skills loaded from the files written above.
    withReportView([this](frmEVA &w) {
        w.evaiHC_ScanB4Print();
        ASSERT_EQ(ReplyCode, 6);
        ASSERT_EQ(StudentCommentsLoaded, 1);
        ASSERT_EQ(SkillsLoaded, 1);
        // This name appears in the page's comment line; the fixture file was written with the same
        // name, so the byte comparison depends on it.
        w.HtmlBatchPageName = QStringLiteral("S105_MTH.htm");
        const QStringList lines = page(w, Abernathy);
        const QByteArray written = readBytes(dataPath(QStringLiteral("page.htm")));
        EXPECT_EQ(written, readBytes(fixturePath(QStringLiteral("eva_html/abernathy.htm"))));
        // The page has no UTF-8 byte-order mark.
        EXPECT_FALSE(written.startsWith("\xEF\xBB\xBF"));
        // The difference-column heading carries the single raw byte 0xB1 rather than an entity or
        // a multi-byte sequence.
        EXPECT_TRUE(written.contains("\xB1 Class<br>Average"));
        // Tags are checked as well as bytes, so a changed expected file with broken markup still
        // fails.
        expectCleanTags(lines);
    });
}

// Each case names the list position of the student, an optional change made after all options are
// on, and exact lines that must or must not appear in that student's page.
TEST_F(EvaStudentHtml, LinesThatTheFormatAndTheOptionsChange)
{
    // The rank cases below check ordinal endings: 1st and 21st, but 11th, 111th and 212th; the "of
    // 7" count stays the same because only the rank value is changed.
    struct Case {
        const char *what;
        int position;
        std::function<void(frmEVA &)> setUp;
        QStringList present;
        QStringList absent;
    };
    // The heading line of the Science block, used to tell whether a student without results gets a
    // set block at all.
    const QString setHeading = QStringLiteral("<font color =\"#000000\"><B>Science: </B>");
    // Expected lines are whole lines as written, so spacing and attribute spellings (color =
    // versus color=) matter.
    const QList<Case> cases = {
        {"GRADE: levels, the set's class level, no difference column", Abernathy,
         [](frmEVA &w) { w.optEVAI_HCFormat_Click(1); },
         {QStringLiteral("<font color = \"#ff0000\"><font size = 5><B>&nbsp;B+</B></font>"),
          QStringLiteral("<font color = \"#000000\"><font size = 2>&nbsp;&nbsp; Class Avg.: <b>C</b>"),
          // Science's class average 70.3 is B-; Abernathy's own class value 67.2 would be C+.
          QStringLiteral("<font color =\"#000000\">&nbsp;&nbsp;Class Average: <b>B-</b></font>"),
          QStringLiteral("<font color =\"#FF0000\"><font size = 4><B>&nbsp;&nbsp;A+</B></font></font>")},
         {QStringLiteral("<TD><font size = 2><font color=\"#0000ff\"><B><CENTER>\xB1 Class<br>Average</CENTER></B></TD>")}},
        {"Mode: notes, n/a cells, Mode headings and the Mode sentence", Abernathy,
         [](frmEVA &w) { w.optEVAI_HCFormat_Click(2); },
         {QStringLiteral("<font color = \"#000000\"><font size = 1>&nbsp;(Mode)</font>"),
          QStringLiteral("<font color = \"#ff0000\"><font size = 5><B>&nbsp;3</B></font>"),
          QStringLiteral("<font color = \"#000000\"><font size = 2>&nbsp;&nbsp; Class Avg.: <b>n/a</b>"),
          QStringLiteral("<TD><font size = 2><font COLOR = \"#0000ff\"><B><CENTER>Student<br>Mode</CENTER></B></TD>"),
          cell(QStringLiteral("n/a")), QStringLiteral("<font size = 1>Calculation Method: Mode</font><br>"),
          QStringLiteral("'Mode' combines all levels in selected Mark Sets and categories within Sets.  Averaging is "
                         "not used.<br>")},
         {QStringLiteral("<font color =\"#000000\">&nbsp;&nbsp;Class Average: <b>"),
          QStringLiteral("<font color =\"#000000\">&nbsp;&nbsp;&nbsp;% of Overall: <b>"), QStringLiteral("&nbsp;&nbsp;"),
          QStringLiteral(" Calculated numbers are rounded.<br>")}},
        {"Mode as a percent", Abernathy,
         [](frmEVA &w) {
             // Mode format first, then the flag that turns the mode level into a percent: level 3
             // shows as 75.0% with the note "(Mode %)".
             w.optEVAI_HCFormat_Click(2);
             ShowModeAsPercent = 1;
         },
         {QStringLiteral("<font color = \"#000000\"><font size = 1>&nbsp;(Mode %)</font>"),
          QStringLiteral("<font color = \"#ff0000\"><font size = 5><B>&nbsp;75.0%</B></font>")},
         {}},
        {"'Voidel' Sets for a student without any result", Diaz, {},
         {QStringLiteral("<font color = \"#ff0000\"><font size = 5><B>&nbsp;Voidel</B></font>"), setHeading,
          QStringLiteral("<font color =\"#FF0000\"><font size = 4><B>&nbsp;&nbsp;Voidel</B></font></font>"),
          boldCell(QStringLiteral("Voidl")), cell(QStringLiteral("-----"))},
         {QStringLiteral("&nbsp;&nbsp;"), QStringLiteral("<font color =\"#000000\">&nbsp;&nbsp;Class Average: <b>")}},
        {"no 'Voidel' Sets: no block for a student without results", Diaz,
         [](frmEVA &w) {
             // Without "Voidel" sets, Diaz, who has no result, gets no Science block at all.
             tick(w.chkHCI_Voidel, false);
             w.ReadStudentReportOptions();
         },
         {},
         {setHeading}},
        {"a Zero! student", Hollingworth, {},
         {QStringLiteral("<font color = \"#ff0000\"><font size = 5><B>&nbsp;Zero!</B></font>"),
          QStringLiteral("<font color =\"#FF0000\"><font size = 4><B>&nbsp;&nbsp;Zero!</B></font></font>"),
          boldCell(QStringLiteral("Zero!"))},
         {}},
        {"a Median set", Abernathy, [](frmEVA &) { AcrossSetsMethods[1] = 1; },
         {QStringLiteral("<font color =\"#000000\">&nbsp;&nbsp;Class Median: <b>67.2%</b></font>"),
          QStringLiteral("<TD><font size = 2><font COLOR = \"#0000ff\"><B><CENTER>Student<br>Median</CENTER></B></TD>"),
          QStringLiteral("<TD><font size = 2><font color=\"#0000ff\"><B><CENTER>Class<br>Median</CENTER></B></TD>"),
          QStringLiteral("<font size = 1>Calculation Method: Median - Category Weight</font><br>")},
         {cell(QStringLiteral("60.0")), cell(QStringLiteral("40.0"))}},
        {"Equal weighting", Abernathy, [](frmEVA &) { AcrossSetsWeightings[1] = 2; },
         {QStringLiteral("<font size = 1>Calculation Method: Average - Equal Weight</font><br>")},
         {cell(QStringLiteral("60.0")), cell(QStringLiteral("40.0"))}},
        {"weight total below 0.1", Abernathy, [](frmEVA &) { AcrossSetsWeightTotals[RecAbernathy] = 0.05f; },
         {QStringLiteral("<font color =\"#000000\">&nbsp;&nbsp;&nbsp;% of Overall: <b>&lt;0.1%</b></font>")},
         {}},
        {"Round Off: whole numbers, two blanks in the cells", Abernathy,
         [](frmEVA &) {
             // Round Off with a whole-number format: results show as 79% and 82 with two trailing
             // blanks, while the share cell 100.0 keeps its decimal.
             RoundOff = 1;
             frmEVA::ResultNumberFormat = QStringLiteral("##0  ");
         },
         {QStringLiteral("<font color = \"#ff0000\"><font size = 5><B>&nbsp;79%</B></font>"),
          QStringLiteral("<font color = \"#000000\"><font size = 2>&nbsp;&nbsp; Class Avg.: <b>64%</b>"),
          boldCell(QStringLiteral("82  ")), cell(QStringLiteral("64  ")), cell(QStringLiteral("18  ")),
          cell(QStringLiteral("100.0"))},
         {}},
        {"rank 1", Abernathy, [](frmEVA &) { CombinedRanks[RecAbernathy] = 1; },
         {QStringLiteral("<font color = \"#000000\"><font size = 1>&nbsp;(Rank: 1st of 7)</font>")}, {}},
        {"rank 11", Abernathy, [](frmEVA &) { CombinedRanks[RecAbernathy] = 11; },
         {QStringLiteral("<font color = \"#000000\"><font size = 1>&nbsp;(Rank: 11th of 7)</font>")}, {}},
        {"rank 21", Abernathy, [](frmEVA &) { CombinedRanks[RecAbernathy] = 21; },
         {QStringLiteral("<font color = \"#000000\"><font size = 1>&nbsp;(Rank: 21st of 7)</font>")}, {}},
        {"rank 111", Abernathy, [](frmEVA &) { CombinedRanks[RecAbernathy] = 111; },
         {QStringLiteral("<font color = \"#000000\"><font size = 1>&nbsp;(Rank: 111th of 7)</font>")}, {}},
        {"rank 212", Abernathy, [](frmEVA &) { CombinedRanks[RecAbernathy] = 212; },
         {QStringLiteral("<font color = \"#000000\"><font size = 1>&nbsp;(Rank: 212th of 7)</font>")}, {}},
        {"an empty identification line and no rank", Abernathy,
         [](frmEVA &w) {
             // With home form, number, course code, age and rank off, the identification line
             // shrinks to two line breaks and no rank note is written.
             for (vb::CheckBox *box : {w.chkHCI_HomeForm, w.chkHCI_Number, w.chkHCI_CCode, w.chkHCI_Age, w.chkHCI_Rank})
                 tick(box, false);
             w.ReadStudentReportOptions();
         },
         {QStringLiteral("<BR><BR>")},
         {QStringLiteral("<font color = \"#000000\"><font size = 1><B>"),
          QStringLiteral("<font color = \"#000000\"><font size = 1>&nbsp;(Rank: ")}},
        {"no overall mark, no class data", Abernathy,
         [](frmEVA &w) {
             // Without the overall mark and class average, the OVERALL heading, the "% of Overall"
             // line and the class-average column all go.
             tick(w.chkHCI_Overall, false);
             tick(w.chkHCI_Average, false);
             w.ReadStudentReportOptions();
         },
         {QStringLiteral("&nbsp;&nbsp;")},
         {QStringLiteral("<font color = \"#000000\"><font size = 3><B>OVERALL:</B></font>"),
          QStringLiteral("<font color =\"#000000\">&nbsp;&nbsp;&nbsp;% of Overall: <b>"),
          QStringLiteral("<TD><font size = 2><font color=\"#0000ff\"><B><CENTER>Class<br>Average</CENTER></B></TD>")}},
        {"attendance loaded", Abernathy, [](frmEVA &) { AttendanceLoaded = 1; },
         {QStringLiteral("<font color = \"#000000\"><font size = 3><B>ATTENDANCE: </B></font>"),
          QStringLiteral("<br><br>")},
         {}},
        {"no comment: no comment block", Abernathy,
         [](frmEVA &w) {
             // Option 1 leaves out the comment block.
             w.optHCI_Comment(1)->SetValue(true);
             w.ReadStudentReportOptions();
         },
         {},
         {QStringLiteral("<font color = \"#000000\"><font size = 3><B>COMMENT </B></font><br>")}},
    };
    // SCOPED_TRACE labels every failure with the case text; the ASSERT inside the lambda only
    // leaves the lambda, so the remaining cases still run.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        withReportView([&](frmEVA &w) {
            // An empty setUp means the case runs with all options on as withReportView leaves
            // them.
            if (c.setUp)
                c.setUp(w);
            const QStringList lines = page(w, c.position);
            ASSERT_FALSE(lines.isEmpty());
            for (const QString &line : c.present)
                EXPECT_TRUE(lines.contains(line)) << line.toStdString();
            for (const QString &line : c.absent)
                EXPECT_FALSE(lines.contains(line)) << line.toStdString();
            expectCleanTags(lines);
        });
    }
}

// Text from the data reaches the page with <, >, &, ' and " turned into entities; markup typed in
// names, headings, set names, category names or comments is never passed through.
TEST_F(EvaStudentHtml, DataTextsArriveAsText)
{
    withReportView([this](frmEVA &w) {
        // A last name with tags, an apostrophe and an ampersand shows up as "&lt;b&gt;O&#39;Neil
        // &amp; Sons, I.".
        StudentLastNames[RecAbernathy] = QStringLiteral("<b>O'Neil & Sons");
        ClassHeading = QStringLiteral("9B <i>");
        CombinedReportTitle = QStringLiteral("A&B");
        AcrossSetsSetInfo[2 * MarkSetStride + 1] = QStringLiteral("Sci <Lab>");
        AcrossSetsCategoryNames[1 * MarkSetStride + 1] = QStringLiteral("Tests & \"Quizzes\"");
        StudentComments[RecAbernathy] = QStringLiteral("Works <hard> & well.");
        StudentCommentsLoaded = 1;
        // A batch name containing "-->" becomes "a--&gt;b.htm" in the page's comment line, so it
        // cannot end the HTML comment early.
        w.HtmlBatchPageName = QStringLiteral("a-->b.htm");
        const QStringList lines = page(w, Abernathy);
        EXPECT_EQ(lines.value(1), QStringLiteral("<!--a--&gt;b.htm-->"));
        for (const QString &line :
             {QStringLiteral("<TITLE>9B &lt;i&gt; - COMBINED REPORT - Ms. T. Varga</TITLE>"),
              QStringLiteral("<font color = \"#ff0000\"><font size = 6><B>&lt;b&gt;O&#39;Neil &amp; Sons, I.&nbsp;</B></font>"),
              QStringLiteral("<font color =\"#000000\"><B>Sci &lt;Lab&gt;: </B>"),
              QStringLiteral("<TR><TD><font size = 2><center>Tests &amp; &quot;Quizzes&quot;</center></TD>"),
              QStringLiteral("Works &lt;hard&gt; &amp; well.<br>")})
            EXPECT_TRUE(lines.contains(line)) << line.toStdString();
        EXPECT_TRUE(lines.value(8).contains(QStringLiteral(" - A&amp;B - ")));
        expectCleanTags(lines);
        // A page that is not the batch's carries no file name in its comment line.
        w.HtmlBatchPageName.clear();
        // Without a batch name the comment line is empty: "<!---->".
        EXPECT_EQ(page(w, Abernathy).value(1), QStringLiteral("<!---->"));
    });
}

// ------------------------------------------------------------------ the batch

class EvaStudentHtmlBatch : public EvaStudentHtml {
protected:
    // Each batch test starts with an empty "out" folder in its data folder, which the file dialog
    // answers point into.
    void SetUp() override
    {
        EvaStudentHtml::SetUp();
        m_out = dataPath(QStringLiteral("out"));
        QDir().mkpath(m_out);
    }
    // Prepares the naming settings as the window shows them once the class is open.
    static void naming(frmEVA &w)
    {
        // With no school id, "_" separators and order 0, names read S<number>_<course>.htm, e.g.
        // S105_MTH.htm for Abernathy and S104_MTH.htm for Chen.
        HtmlSchoolId.clear();
        HtmlFileSep1 = QStringLiteral("_");
        HtmlFileSep2 = QStringLiteral("_");
        HtmlFileNameOrder = 0;
        HtmlReportFolder.clear();
        w.txtHTML_Course->SetText(QStringLiteral("MTH"));
        // Tab 3 is the HTML tab with the naming frame and the batch command.
        w.tabEVAHC->SetTab(3);
    }
    // Clicks "Create HTML Reports" with the folder chosen in the dialog; the summary gets `answer`.
    void run(frmEVA &w, int answer = vb::vbNo)
    {
        // The first box, titled "Save HTML Student Reports", is answered OK; the summary box gets
        // `answer`, and vbYes there opens the folder.
        answerBoxes({vb::vbOK, answer});
        // Only the folder of the chosen file is used; sample.htm itself is never written.
        answerDialogs({vb::DialogAnswer::File(m_out + QStringLiteral("/sample.htm"))});
        ui::Click(w.cmdHCI_HTML);
    }
    // Sorted by name, so the list follows file names, not the order in which the students were
    // written.
    QStringList written() const { return QDir(m_out).entryList(QDir::Files, QDir::Name); }
    QString m_out;
};

TEST_F(EvaStudentHtmlBatch, OneReportThenTheSummaryAndTheFolder)
{
    withReportView([this](frmEVA &w) {
        naming(w);
        EXPECT_EQ(ui::Caption(w.lblHTML_FileNameExample), QStringLiteral("S105_MTH.htm"));
        EXPECT_TRUE(w.cmdHCI_HTML->isEnabled());
        w.optHCI_Range(0)->SetValue(true);
        // The list box is zero-based and the positions one-based, hence the minus one.
        w.cboHCI_Class->SetListIndex(Chen - 1);
        // Yes in the summary opens the folder: exactly one shell call with the folder as its
        // target.
        run(w, vb::vbYes);
        EXPECT_EQ(written(), QStringList{QStringLiteral("S104_MTH.htm")});
        const QStringList lines = pageLines(m_out + QStringLiteral("/S104_MTH.htm"));
        EXPECT_EQ(lines.value(1), QStringLiteral("<!--S104_MTH.htm-->"));
        EXPECT_TRUE(lines.contains(QStringLiteral("<font color = \"#ff0000\"><font size = 6><B>Chen, Lily&nbsp;</B></font>")));

        const vb::ShownDialog &d = vb::DialogScript::Shown().last();
        EXPECT_EQ(d.title, QStringLiteral("Save HTML Student Reports"));
        EXPECT_EQ(d.fileName, QStringLiteral("S104_MTH.htm"));
        EXPECT_EQ(d.flags, 2048);
        EXPECT_EQ(shownBoxTitles(), (QStringList{QStringLiteral("Save HTML Student Reports"),
                                                 QStringLiteral("Save HTML REPORTS")}));
        EXPECT_EQ(shownBoxTexts().last(), QStringLiteral("Done!\n\n1 report has been saved to: ") + m_out +
                                              QStringLiteral("/\n\nDo you want to view this folder?"));
        ASSERT_EQ(vb::ShellRecorder::Calls().size(), 1);
        EXPECT_EQ(vb::ShellRecorder::Calls()[0].kind, vb::ShellCall::Folder);
        EXPECT_EQ(vb::ShellRecorder::Calls()[0].target, m_out + QStringLiteral("/"));
        // The chosen folder is kept with a trailing slash and the program settings are marked as
        // changed.
        EXPECT_EQ(HtmlReportFolder, m_out + QStringLiteral("/"));
        EXPECT_EQ(ProgramConfigChanged, 1);
        // After a finished batch the status panel is hidden and the command is enabled again.
        EXPECT_FALSE(w.pnlHTMLStatus->isVisible());
        EXPECT_TRUE(w.cmdHCI_HTML->isEnabled());
    });
}

// Each case picks a range on top of the Individual default, checks the list positions the range
// yields, then the files written and the count in the summary.
TEST_F(EvaStudentHtmlBatch, RangesWriteTheStudentsWithAResultInListOrder)
{
    struct Case {
        const char *what;
        std::function<void(frmEVA &)> setUp;
        QList<int> positions;
        QStringList files;
    };
    // Results set in memory for the mark range: Abernathy 59.6, Bell 59.4, Chen 70.4,
    // Evans 70.6, Fitzgerald-Moss 60 and Vanderbilt 70.
    auto bandResults = [] {
        // Pairs are record and result. With Round Off, 59.6 rounds to 60 and 70.4 to 70, so both
        // fall in 60 to 70, while 59.4 rounds to 59 and 70.6 to 71 and stay out; without Round Off
        // only the exact 60 and 70 are in range.
        const std::pair<int, float> results[] = {{1, 59.6f}, {5, 59.4f}, {3, 70.4f}, {7, 70.6f}, {2, 60.0f}, {9, 70.0f}};
        for (const auto &[rec, r] : results)
            AcrossSetsResults[rec] = r;
    };
    // Returns a setUp that fills the results, sets Round Off and chooses the mark range 60 to 70.
    auto markRange = [bandResults](bool roundOff) {
        return [bandResults, roundOff](frmEVA &w) {
            bandResults();
            RoundOff = roundOff ? 1 : 0;
            w.optHCI_Range(2)->SetValue(true);
            w.txtRange(0)->SetText(QStringLiteral("60"));
            w.txtRange(1)->SetText(QStringLiteral("70"));
        };
    };
    // A student without a result is skipped in every range: the Individual case yields no
    // position, no file and a summary of "0 reports have".
    const QList<Case> cases = {
        {"Individual without a result", [](frmEVA &w) { w.cboHCI_Class->SetListIndex(Diaz - 1); }, {}, {}},
        {"Sequential 3 to 5: Diaz has no result",
         [](frmEVA &w) {
             // List indexes 2 and 4 are positions 3 to 5: Chen, Diaz and Evans, of whom Diaz has
             // no result.
             w.optHCI_Range(1)->SetValue(true);
             w.cboHCI_Seq(0)->SetListIndex(2);
             w.cboHCI_Seq(1)->SetListIndex(4);
         },
         {Chen, Evans},
         {QStringLiteral("S104_MTH.htm"), QStringLiteral("S107_MTH.htm")}},
        {"Sequential 5 to 7",
         [](frmEVA &w) {
             w.optHCI_Range(1)->SetValue(true);
             w.cboHCI_Seq(0)->SetListIndex(4);
             w.cboHCI_Seq(1)->SetListIndex(6);
         },
         {Evans, Fitzgerald, Hollingworth},
         {QStringLiteral("S101_MTH.htm"), QStringLiteral("S107_MTH.htm"), QStringLiteral("S108_MTH.htm")}},
        {"Mark Range 60 to 70 with Round Off", markRange(true),
         {Abernathy, Chen, Fitzgerald, Vanderbilt},
         {QStringLiteral("S101_MTH.htm"), QStringLiteral("S104_MTH.htm"), QStringLiteral("S105_MTH.htm"),
          QStringLiteral("S109_MTH.htm")}},
        {"Mark Range 60 to 70 without Round Off", markRange(false), {Fitzgerald, Vanderbilt},
         {QStringLiteral("S101_MTH.htm"), QStringLiteral("S109_MTH.htm")}},
    };
    // The folder is emptied before each case so that written() shows only that case's files.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(m_out).removeRecursively();
        QDir().mkpath(m_out);
        withReportView([&](frmEVA &w) {
            naming(w);
            w.optHCI_Range(0)->SetValue(true);
            c.setUp(w);
            // The positions come back in list order whatever the range type.
            EXPECT_EQ(w.ReportRangePositions(), c.positions);
            run(w);
            EXPECT_EQ(written(), c.files);
            // One file gives the singular "1 report has"; any other count, zero included, the
            // plural.
            const QString count = c.files.size() == 1 ? QStringLiteral("1 report has ")
                                                      : QString::number(c.files.size()) + QStringLiteral(" reports have ");
            EXPECT_TRUE(shownBoxTexts().last().startsWith(QStringLiteral("Done!\n\n") + count))
                << shownBoxTexts().last().toStdString();
            // The last student written stays the report student.
            if (!c.positions.isEmpty())
                EXPECT_EQ(frmEVA::CurrentStudentIndex, StudentOrder[c.positions.last()]);
        });
    }
}

// With the individual codes ticked, a student's own code is used only when a master code exists;
// without one the course box wins, so Chen's "OWN" is ignored in the first case.
TEST_F(EvaStudentHtmlBatch, IndividualCourseCodesEqualNamesAndAReplacedFile)
{
    struct Case {
        const char *what;
        QString master;
        QStringList files;
    };
    const QList<Case> cases = {
        {"no master code: the course box", QString(),
         {QStringLiteral("S103_MTH.htm"), QStringLiteral("S104_MTH.htm"), QStringLiteral("S105_MTH.htm")}},
        {"master code: own codes, else the master; equal names made unique", QStringLiteral("MSTR"),
         {QStringLiteral("S104_OWN.htm"), QStringLiteral("S104_OWN~2.htm"), QStringLiteral("S105_MSTR.htm")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(m_out).removeRecursively();
        QDir().mkpath(m_out);
        // A page of an earlier batch is replaced without a question.
        writeBytes(m_out + QStringLiteral("/S105_") + (c.master.isEmpty() ? QStringLiteral("MTH") : c.master) +
                       QStringLiteral(".htm"),
                   "old page\r\n");
        withReportView([&](frmEVA &w) {
            naming(w);
            // CourseCodes[0] holds the master code; Chen, record 3, gets his own code.
            CourseCodes[0] = c.master;
            CourseCodes[RecChen] = QStringLiteral("OWN");
            if (!c.master.isEmpty()) {
                // Bell shares Chen's number and code: the second page gets a name of its own.
                StudentNumbers[RecBell] = StudentNumbers[RecChen];
                CourseCodes[RecBell] = QStringLiteral("OWN");
            }
            tick(w.chkHTML_IndividualCodes, true);
            w.optHCI_Range(1)->SetValue(true);
            // List indexes 0 to 2: Abernathy, Bell and Chen.
            w.cboHCI_Seq(0)->SetListIndex(0);
            w.cboHCI_Seq(1)->SetListIndex(2);
            run(w);
            EXPECT_EQ(written(), c.files);
            const QString last = shownBoxTexts().last();
            EXPECT_TRUE(last.startsWith(QStringLiteral("Done!\n\n3 reports have been saved to: "))) << last.toStdString();
            EXPECT_EQ(last.contains(QStringLiteral("1 file name was made unique with ~ and a number.")),
                      !c.master.isEmpty());
            const QString replaced = m_out + u'/' + c.files.last();
            EXPECT_NE(readBytes(replaced), QByteArray("old page\r\n"));
            // The replaced file now holds a full page starting with <HTML>.
            EXPECT_EQ(pageLines(replaced).value(0), QStringLiteral("<HTML>"));
        });
    }
}

// Mode pages leave out the class average and the class columns, but the option itself, its stored
// slot 5 and the window's flag all stay on.
TEST_F(EvaStudentHtmlBatch, ModePagesCarryNoClassFiguresAndTheOptionStays)
{
    withReportView([this](frmEVA &w) {
        naming(w);
        w.optEVAI_HCFormat_Click(2);
        w.cboHCI_Class->SetListIndex(Abernathy - 1);
        run(w);
        const QStringList lines = pageLines(m_out + QStringLiteral("/S105_MTH.htm"));
        ASSERT_FALSE(lines.isEmpty());
        for (const QString &line : lines) {
            EXPECT_FALSE(line.contains(QStringLiteral("Class Avg.:"))) << line.toStdString();
            EXPECT_FALSE(line.contains(QStringLiteral("<CENTER>Class<br>"))) << line.toStdString();
        }
        EXPECT_EQ(w.chkHCI_Average->Value(), vb::vbChecked);
        EXPECT_EQ(CombinedStudentReportOptions[5], 1);
        EXPECT_EQ(frmEVA::IncludeClassAverage, 1);
    });
}

// Three failures in one window: no course code, a cancelled dialog and a folder that disappears
// before writing.
TEST_F(EvaStudentHtmlBatch, MissingCourseCancelAndAnUnwritableFolder)
{
    withReportView([this](frmEVA &w) {
        naming(w);
        // An empty course box stops the command before the dialog.
        w.txtHTML_Course->SetText(QString());
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdHCI_HTML);
        EXPECT_EQ(shownBoxTitles(), QStringList{QStringLiteral("MISSING COURSE CODE")});
        EXPECT_EQ(shownBoxTexts(), QStringList{QStringLiteral("Please enter a Course code.")});
        // The empty course box is painted red and no file dialog is shown.
        EXPECT_EQ(vb::BackColorOf(w.txtHTML_Course), vb::RGB(255, 0, 0));
        EXPECT_TRUE(vb::DialogScript::Shown().isEmpty());

        // Cancel in the dialog: nothing written, no summary.
        w.txtHTML_Course->SetText(QStringLiteral("MTH"));
        answerBoxes({vb::vbOK});
        answerDialogs({vb::DialogAnswer::Cancel()});
        ui::Click(w.cmdHCI_HTML);
        EXPECT_TRUE(written().isEmpty());
        EXPECT_EQ(shownBoxTitles().last(), QStringLiteral("Save HTML Student Reports"));
        // A cancelled dialog keeps no folder and writes nothing.
        EXPECT_TRUE(HtmlReportFolder.isEmpty());
        EXPECT_TRUE(w.cmdHCI_HTML->isEnabled());

        // A folder that is gone by the time the pages are written.
        const QString gone = dataPath(QStringLiteral("gone"));
        QDir().mkpath(gone);
        answerBoxes({vb::vbOK, vb::vbOK});
        answerDialogs({vb::DialogAnswer::File(gone + QStringLiteral("/sample.htm"))});
        QDir(gone).removeRecursively();
        w.cboHCI_Class->SetListIndex(Chen - 1);
        ui::Click(w.cmdHCI_HTML);
        EXPECT_EQ(shownBoxTitles().last(), QStringLiteral("HTML SAVE ERROR"));
        // The error text names the file that was not written, says no report was saved and lists
        // each student whose report is missing.
        EXPECT_TRUE(shownBoxTexts().last().startsWith(QStringLiteral("An unexpected error (")));
        EXPECT_TRUE(shownBoxTexts().last().endsWith(
            QStringLiteral(") occured. The HTML Reports cannot be completed.\n\nS104_MTH.htm was not written.\n\nNo "
                           "report has been saved.\n\nThe reports of these students were not saved:\n     Chen, Lily\n")));
        EXPECT_FALSE(shownBoxTitles().contains(QStringLiteral("Save HTML REPORTS")));
        // After the error the status panel stays visible with the student it stopped at.
        EXPECT_TRUE(w.pnlHTMLStatus->isVisible());
        EXPECT_EQ(w.pnlHTMLStatus->Caption(), QStringLiteral("Creating Report for\nChen, Lily"));
        EXPECT_TRUE(w.cmdHCI_HTML->isEnabled());
    });
}

// A folder named like Bell's page makes that write fail: Abernathy's page is written first, Bell's
// fails and Chen's is never attempted, so the message counts 1 of 3 and lists Bell and Chen.
TEST_F(EvaStudentHtmlBatch, ABatchStoppedPartWayNamesWhatWasNotSaved)
{
    withReportView([this](frmEVA &w) {
        naming(w);
        w.optHCI_Range(1)->SetValue(true);
        w.cboHCI_Seq(0)->SetListIndex(0);
        w.cboHCI_Seq(1)->SetListIndex(2);
        // The second page, Bell's, cannot take the place of the folder of its name.
        QDir().mkpath(m_out + QStringLiteral("/S103_MTH.htm"));
        answerBoxes({vb::vbOK, vb::vbOK});
        answerDialogs({vb::DialogAnswer::File(m_out + QStringLiteral("/sample.htm"))});
        ui::Click(w.cmdHCI_HTML);
        EXPECT_EQ(written(), QStringList{QStringLiteral("S105_MTH.htm")});
        EXPECT_EQ(shownBoxTitles().last(), QStringLiteral("HTML SAVE ERROR"));
        const QString text = shownBoxTexts().last();
        EXPECT_EQ(text.mid(text.indexOf(QStringLiteral(") occured."))),
                  QStringLiteral(") occured. The HTML Reports cannot be completed.\n\nS103_MTH.htm was not written.\n\n"
                                 "1 of the 3 reports has been saved to: ") +
                      m_out + QStringLiteral("/\n\nThe reports of these students were not saved:\n     Bell, Noah\n     "
                                             "Chen, Lily\n"));
    });
}

// Each field is checked as it is left: FieldLeft returns whether the text was taken, and the
// example name is redrawn for Bell, the report student, number S103.
TEST_F(EvaStudentHtmlBatch, TheNamingFrameSharedWithTheStudentWindow)
{
    withReportView([this](frmEVA &w) {
        naming(w);
        EXPECT_EQ(w.fraHTML_FileCode->Caption(), QStringLiteral("File Code Structure"));
        w.GetStudentName(Bell);
        struct Case {
            vb::TextBox *box;
            HtmlNamingField field;
            const char *text;
            bool accepted;
            const char *example;
        };
        // A separator with "/" and a course of blanks are refused with a box and the example
        // stays; "MA/1" is taken but appears as "MA~1" in the name.
        const Case cases[] = {
            {w.txtHTML_School, HtmlNamingField::School, "Oak Park", true, "S103_MTH.htm"},
            {w.txtHTML_File_Sep1, HtmlNamingField::Separator1, "a/b", false, "S103_MTH.htm"},
            {w.txtHTML_File_Sep1, HtmlNamingField::Separator1, "-", true, "S103-MTH.htm"},
            {w.txtHTML_Course, HtmlNamingField::Course, "  ", false, "S103-MTH.htm"},
            {w.txtHTML_Course, HtmlNamingField::Course, "MA/1", true, "S103-MA~1.htm"},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.text);
            // Only refused texts show a box, so an answer is queued just for them.
            if (!c.accepted)
                answerBoxes({vb::vbOK});
            c.box->SetText(QString::fromLatin1(c.text));
            EXPECT_EQ(w.HtmlNaming->FieldLeft(c.box, c.field), c.accepted);
            EXPECT_EQ(ui::Caption(w.lblHTML_FileNameExample), QString::fromLatin1(c.example));
        }
        EXPECT_EQ(HtmlSchoolId, QStringLiteral("Oak Park"));
        // The order list: a click stores the order and names the report student.
        w.cboHTML_FileNameOrder->SetListIndex(2);
        EXPECT_EQ(HtmlFileNameOrder, 2);
        EXPECT_EQ(ui::Caption(w.lblHTML_FileNameExample), QStringLiteral("Oak~Park-S103_MA~1.htm"));
    });
}
