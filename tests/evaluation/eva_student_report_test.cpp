// The combined evaluation window's Student Report view: the report options applied from and read
// into the teacher's settings, the title and range checks, the page estimate, the summary of the
// current settings, the checks before an output, the tab switch, and the page heading with the
// student's identification line and attendance texts, read back from the recording printer.
#include "eva_fixture.h"
#include "printed_page.h"

#include "core/attendance_file.h"
#include "core/attendance_stats.h"
#include "core/calc/across_sets.h"
#include "core/class_tables.h"
#include "core/comment_tables.h"
#include "core/course_codes.h"
#include "core/dates.h"
#include "core/html_settings.h"
#include "core/level_tables.h"
#include "core/window_codes.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/user_config.h"
#include "platform/msgbox.h"
#include "platform/printer.h"

#include <QFile>
#include <cmath>

using namespace QZ07_98;
using namespace printed_page;

namespace {

// The sixteen option values the window is expected to hold straight after loading, checked index
// by index at the start of the first test; the "defaults" row of that test stores the same list.
const int16_t Defaults[16] = {1, 0, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0};

// Only a fully checked box counts as on; unchecked or any other value reads false.
bool on(const vb::CheckBox *box) { return box->Value() == vb::vbChecked; }

// Test fixture for the Student Report view. Each test builds its window through window(), and the
// two static helpers read back what the recording printer captured or measured.
class EvaStudentReport : public EvaFixture {
protected:
    // The base setup runs first. The recorder is then emptied so each test reads back only the
    // documents it printed itself.
    void SetUp() override
    {
        EvaFixture::SetUp();
        vb::PrinterRecorder::Clear();
        // A print run of an earlier test leaves its last page numbers behind.
        frmEVA::StudentPageNumber = 1;
        // The page counters are statics of frmEVA, so they outlive a window and would otherwise
        // carry over into the "Page: 1 of 1" text of the statistics row test.
        frmEVA::StudentPageTotal = 1;
    }

    // Three active students with combined results 50, 60 and 85 in a class of two mark sets.
    frmEVA &window()
    {
        // Two mark sets, built before any student is added.
        setUpSets({1.0f, 1.0f}, {1, 1});
        // Results are added in the order 50, 60, 85, so students 1, 2 and 3 carry them. Later
        // tests rely on this, for example student 3's "85.0%" and student 2's "Student2, A".
        for (float r : {50.0f, 60.0f, 85.0f}) {
            addResult(r);
            // The student count is read after addResult and used as the index of the student just
            // added.
            const int s = StudentCount;
            // Sets the student's flag in row 2 of the strided membership table, which holds one
            // row of StudentStride entries per row index.
            StudentMembership[2 * StudentStride + s] = 1;
            AcrossSetsResults[s] = r;
            // A class mean of 65 for every student. It matters when a result is 0: the heading
            // test prints ZeroMarkText with a mean of 65 and "Voidel" with a mean of 0.
            AcrossSetsClassMeans[s] = 65;
        }
        ClassFolderPath = dataFolder();
        ClassCode = QStringLiteral("EVA");
        AllSetsFileBase = QStringLiteral("ALL!EVA");
        // Both the class folder and the data root point at the test's folder, so the comment file
        // and edlALL!EVA.CFG written by later tests are found there.
        DataRoot = dataFolder();
        frmEVA &w = loadWindow();
        // Combined class statistics are computed only after the window is loaded, on the results
        // set above.
        w.CalcCombinedClassStats();
        return w;
    }

    // The one page printed by the heading alone.
    static vb::PrintPage heading(frmEVA &w)
    {
        // The recorder is cleared first so that docs.last() can only be the heading's document.
        // EndDoc closes it so its page is recorded.
        vb::PrinterRecorder::Clear();
        w.EVA_SetupReportPrinter();
        w.PrintStudentHeader();
        vb::Printer().EndDoc();
        const auto &docs = vb::PrinterRecorder::Docs();
        // On an empty record the test is marked failed and an empty page is returned. Callers'
        // finds then return null and their own assertions report the miss.
        if (docs.isEmpty() || docs.last().pages.isEmpty()) {
            ADD_FAILURE() << "nothing printed";
            return {};
        }
        return docs.last().pages.first();
    }

    // Leaves the size and boldness set on the shared printer. The font name stays whatever was
    // last set, and callers measure with that.
    static double measured(const QString &text, double points, bool bold)
    {
        vb::Printer().FontSize = points;
        vb::Printer().FontBold = bold;
        return vb::Printer().TextWidth(text);
    }
};

// ------------------------------------------------------------------ options

TEST_F(EvaStudentReport, OptionsAppliedFromTheStoredListAndReadBack)
{
    // The built-in list.
    frmEVA &w = window();
    // Checks the options list as the freshly loaded window holds it, before any row of the table
    // below overwrites it.
    for (int i = 0; i <= 15; ++i)
        EXPECT_EQ(CombinedStudentReportOptions[i], Defaults[i]) << "index " << i;

    // Each row stores a full options list and the attendance and age conditions, then gives the
    // expected box states and comment choice. In these rows, a zero at index 13 gives comment
    // choice 0; with index 13 set, index 9 picks choice 1 when it is 0 and choice 2 when it is 1.
    const struct {
        const char *name;
        int16_t stored[16];
        int16_t attendanceLoaded;
        int16_t averageAge;
        bool attend, attendEnabled, age, ageEnabled, overall, rank, rankEnabled;
        int comment;
    } cases[] = {
        {"defaults", {1, 0, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0}, 1, 14, true, true, false, true, true, false,
         true, 0},
        {"no overall mark", {0, 1, 0, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 1, 1, 1}, 1, 14, true, true, true, true, false,
         false, false, 1},
        {"no attendance, no ages", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1}, 0, 0, false, false, false,
         false, true, true, true, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::copy(std::begin(c.stored), std::end(c.stored), CombinedStudentReportOptions);
        AttendanceLoaded = c.attendanceLoaded;
        // Attendance is reported as loaded only through AttendanceLoaded here. OneAttendanceFile
        // is held at 1 in every row.
        OneAttendanceFile = 1;
        AverageAgeYears = c.averageAge;
        // The HTML attendance box is enabled and checked before each apply. The row "no
        // attendance, no ages" shows that apply both disables and unchecks it when no attendance
        // is loaded.
        w.chkHTML_Attend->setEnabled(true);
        w.chkHTML_Attend->SetValue(vb::vbChecked);
        // Traced on the rows: no loaded attendance disables and clears the attendance boxes even
        // though index 3 is stored as 1. An average age of 0 does the same to the age box. A
        // stored 0 at index 0 turns the overall mark off, which unchecks and disables rank even
        // with index 11 stored as 1.
        w.ApplyStudentReportOptions();
        EXPECT_EQ(on(w.chkHCI_Attend), c.attend);
        EXPECT_EQ(w.chkHCI_Attend->isEnabled(), c.attendEnabled);
        EXPECT_EQ(w.chkHTML_Attend->isEnabled(), c.attendEnabled);
        EXPECT_EQ(on(w.chkHTML_Attend), c.attendEnabled);
        EXPECT_EQ(on(w.chkHCI_Age), c.age);
        EXPECT_EQ(w.chkHCI_Age->isEnabled(), c.ageEnabled);
        EXPECT_EQ(on(w.chkHCI_Overall), c.overall);
        EXPECT_EQ(on(w.chkHCI_Rank), c.rank);
        EXPECT_EQ(w.chkHCI_Rank->isEnabled(), c.rankEnabled);
        EXPECT_TRUE(w.optHCI_Comment(c.comment)->Value());

        // Read back: every index as applied, except what the disabled boxes hold.
        w.ReadStudentReportOptions();
        // Read back starts from the stored list. Indices 3, 10 and 11 then take the box states, so
        // "no overall mark" reads rank as 0 and "no attendance, no ages" reads attendance and age
        // as 0.
        int16_t expected[16];
        std::copy(std::begin(c.stored), std::end(c.stored), expected);
        expected[3] = c.attend ? 1 : 0;
        expected[10] = c.age ? 1 : 0;
        expected[11] = c.rank ? 1 : 0;
        // With no comment chosen, index 9 is written as 0 whatever was stored.
        if (c.comment == 0)
            expected[9] = 0;
        for (int i = 0; i <= 15; ++i)
            EXPECT_EQ(CombinedStudentReportOptions[i], expected[i]) << "index " << i;
        // Either comment choice sets IncludeComment. Only choice 2 sets CommentFromFile.
        EXPECT_EQ(frmEVA::IncludeComment, c.comment == 0 ? 0 : 1);
        EXPECT_EQ(frmEVA::CommentFromFile, c.comment == 2 ? 1 : 0);
    }

    // The e-mail choice is stored at index 12, and the list as the second one of its key.
    w.optEVAI_EmailTo(1)->SetValue(true);
    w.ReadStudentReportOptions();
    EXPECT_EQ(CombinedStudentReportOptions[12], 1);
    int16_t kept[16];
    // Snapshot taken before saving, so the reload can be compared with what was in memory.
    std::copy(std::begin(CombinedStudentReportOptions), std::end(CombinedStudentReportOptions), kept);
    SaveUserConfig();
    const QByteArray file = readBytes(dataPath(QStringLiteral("VORQ9USR.CFG")));
    // The saved file must hold the section key under which the list is written.
    const qsizetype key = file.indexOf("[Combined Report]");
    ASSERT_GE(key, 0);
    // Every entry is overwritten with 9, a value no row stores. Any index the load does not
    // restore then differs from the snapshot.
    std::fill(std::begin(CombinedStudentReportOptions), std::end(CombinedStudentReportOptions), int16_t(9));
    LoadUserConfig();
    for (int i = 0; i <= 15; ++i)
        EXPECT_EQ(CombinedStudentReportOptions[i], kept[i]) << "index " << i;
}

TEST_F(EvaStudentReport, ClicksOnTheOptions)
{
    frmEVA &w = window();
    // Cleared so the click below can be seen marking the settings as changed.
    UserConfigChanged = 0;
    w.chkHCI_Rank->SetValue(vb::vbChecked);
    w.chkHCI_Overall->SetValue(vb::vbUnchecked);
    // Turning the overall mark off unchecks and disables rank.
    w.chkHCI_Overall_Click();
    EXPECT_EQ(UserConfigChanged, 1);
    EXPECT_FALSE(on(w.chkHCI_Rank));
    EXPECT_FALSE(w.chkHCI_Rank->isEnabled());
    w.chkHCI_Overall->SetValue(vb::vbChecked);
    // Turning it back on re-enables rank without restoring its check.
    w.chkHCI_Overall_Click();
    EXPECT_TRUE(w.chkHCI_Rank->isEnabled());
    EXPECT_FALSE(on(w.chkHCI_Rank));

    // The format is the window's, in every format group.
    w.optEVAI_HCFormat(2)->SetValue(true);
    // The chosen format is stored in DisplayFormat and copied to the matching option of the two
    // other format groups.
    w.optEVAI_HCFormat_Click(2);
    EXPECT_EQ(frmEVA::DisplayFormat, 2);
    EXPECT_TRUE(w.optEVA_HCFormat(2)->Value());
    EXPECT_TRUE(w.optCAFormat(2)->Value());

    // The category marks box of one tab sets the other's and both summaries.
    w.chkHCI_edlCats->SetValue(vb::vbChecked);
    // Checking the box on one tab checks its twin, sets IncludeCategoryMarks, and rebuilds both
    // summaries, which come out identical. The line reads "Category Marks" here and "Strand Marks"
    // once CategoryWord is 1 in the summary test.
    w.CategoryMarks_Click(w.chkHCI_edlCats);
    EXPECT_TRUE(on(w.chkHCI_EmailCats));
    EXPECT_EQ(frmEVA::IncludeCategoryMarks, 1);
    EXPECT_TRUE(ui::Caption(w.lblEmailCurrentSettings).contains(QStringLiteral("\nCategory Marks: Yes\n")));
    EXPECT_EQ(ui::Caption(w.lbledlCurrentSettings), ui::Caption(w.lblEmailCurrentSettings));

    // Another comment set makes the next output load its file.
    w.cboEVAComments->Clear();
    w.cboEVAComments->AddItem(QStringLiteral("Term 1"));
    w.cboEVAComments->AddItem(QStringLiteral("Term 2"));
    w.cboEVAComments->setEnabled(true);
    // CurrentCommentSet is 1-based: list index 1 is set 2. The loaded flag is cleared so the next
    // output reads the new set's file.
    CurrentCommentSet = 1;
    StudentCommentsLoaded = 1;
    frmEVA::OptionsReady = 1;
    w.cboEVAComments->SetListIndex(1);
    w.cboEVAComments_Click();
    EXPECT_EQ(CurrentCommentSet, 2);
    EXPECT_EQ(StudentCommentsLoaded, 0);

    // The learning-skills box is named after the active group.
    SkillsTitle = QStringLiteral("Learning Skills");
    // The box caption is built when the window loads. The window is therefore unloaded and loaded
    // again to pick up the new title and the group's name, with two blanks before the parenthesis.
    SkillNames[13] = QStringLiteral("Work Habits");
    ActiveSkillGroup = 1;
    vb::Unload(&w);
    frmEVA &again = loadWindow();
    EXPECT_EQ(again.chkHCI_LS->text(), QStringLiteral("Learning Skills  (Work Habits)"));
}

// ------------------------------------------------------------------ title and range boxes

TEST_F(EvaStudentReport, TitleCheck)
{
    frmEVA &w = window();
    // Rows pair a typed title with the title of the box it must raise. Traced: 16 characters are
    // too long and 15 pass; blanks only count as empty; a comma or a double quote is an input
    // error; outer blanks are trimmed and a non-ASCII letter is kept.
    const struct {
        const char *typed;
        const char *boxTitle; // empty: accepted
    } cases[] = {
        {"ABCDEFGHIJKLMNOP", "COMBINED REPORT TITLE"},
        {"    ", "COMBINED REPORT TITLE"},
        {"FINAL, REPORT", "INPUT ERROR"},
        {"\"FINAL\" REPORT", "INPUT ERROR"},
        {"ABCDEFGHIJKLMNO", ""},
        {" TERM 2 (é) ", ""},
    };
    // The title held before the first row. Each rejected row expects the title and the box's tag
    // to keep the last accepted value.
    QString accepted = QStringLiteral("COMBINED REPORT");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        UserConfigChanged = 0;
        vb::BoxScript::ClearShown();
        // An OK answer is queued only for rows that must raise a box.
        if (*c.boxTitle)
            answerBoxes({vb::vbOK});
        w.cboEVAIHCTitle->SetText(QString::fromUtf8(c.typed));
        w.cboEVAIHCTitle_LostFocus();
        if (*c.boxTitle) {
            ASSERT_EQ(shownBoxTitles().size(), 1);
            EXPECT_TRUE(shownBoxTitles().first().contains(QString::fromLatin1(c.boxTitle)))
                << shownBoxTitles().first().toStdString();
            if (QByteArray(c.boxTitle) == "COMBINED REPORT TITLE")
                EXPECT_EQ(shownBoxTexts().first(),
                          QStringLiteral("The title for this report must be from 1 to 15 characters in length."));
            // A rejected title does not mark the settings as changed.
            EXPECT_EQ(UserConfigChanged, 0);
        } else {
            EXPECT_TRUE(shownBoxTitles().isEmpty());
            accepted = QString::fromUtf8(c.typed).trimmed();
            EXPECT_EQ(UserConfigChanged, 1);
        }
        EXPECT_EQ(CombinedReportTitle, accepted);
        EXPECT_EQ(vb::TagOf(w.cboEVAIHCTitle), accepted);
    }
}

TEST_F(EvaStudentReport, RangeBoxes)
{
    frmEVA &w = window();
    // Rows give the two typed bounds and the box left last. Traced: "075" shows as 75; 90 over 60
    // is swapped into 60 to 90; an empty low bound becomes 0; "7a" clears the low box, raises one
    // message, and leaves the range choice on its first option.
    const struct {
        const char *low, *high;
        int left; // box left last
        const char *lowShown, *highShown;
        bool message;
    } cases[] = {
        {"075", "100", 0, "75", "100", false},
        {"90", "60", 1, "60", "90", false},
        {"", "80", 0, "0", "80", false},
        {"7a", "80", 0, "", "80", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.low);
        vb::BoxScript::ClearShown();
        if (c.message)
            answerBoxes({vb::vbOK});
        w.optHCI_Range(0)->SetValue(true);
        w.txtRange(0)->SetText(QString::fromLatin1(c.low));
        w.txtRange(1)->SetText(QString::fromLatin1(c.high));
        w.txtRange_LostFocus(c.left);
        EXPECT_EQ(w.txtRange(0)->Text(), QString::fromLatin1(c.lowShown));
        EXPECT_EQ(w.txtRange(1)->Text(), QString::fromLatin1(c.highShown));
        // Any accepted edit switches the range choice to the mark range.
        EXPECT_EQ(w.optHCI_Range(2)->Value(), !c.message);
        EXPECT_EQ(shownBoxTitles().size(), c.message ? 1 : 0);
    }

    // A press in a box picks the mark range; the sequence lists keep "From" at or before "To".
    w.optHCI_Range(0)->SetValue(true);
    // A mouse press in a range box is enough to select the mark range.
    w.txtRange_MouseDown(1);
    EXPECT_TRUE(w.optHCI_Range(2)->Value());
    // OptionsReady is set before the sequence click is handled.
    frmEVA::OptionsReady = 1;
    w.cboHCI_Seq(0)->SetListIndex(2);
    w.cboHCI_Seq(1)->SetListIndex(0);
    // From at 2 and To at 0 are swapped to 0 and 2, and the sequence range is selected.
    w.cboHCI_Seq_Click();
    EXPECT_EQ(w.cboHCI_Seq(0)->ListIndex(), 0);
    EXPECT_EQ(w.cboHCI_Seq(1)->ListIndex(), 2);
    EXPECT_TRUE(w.optHCI_Range(1)->Value());
    w.cboHCI_Class->SetListIndex(1);
    // Picking from the class list selects the single range. It also sets the student name from
    // list index 1, the second student.
    w.cboHCI_Class_Click();
    EXPECT_TRUE(w.optHCI_Range(0)->Value());
    EXPECT_EQ(frmEVA::StudentNameText, QStringLiteral("Student2, A"));
}

// ------------------------------------------------------------------ page estimate and summary

TEST_F(EvaStudentReport, PageEstimate)
{
    frmEVA &w = window();
    // Rows give the category lines of each included set and the extra parts, with the heading and
    // closing lines and pages expected. Heading lines are 6 with the banner and 4 without. Closing
    // lines are 17 with comment, request and skills, and 7 with the request alone. One set of 40
    // lines with 21 extra lines fits one page, while three sets of 10 with 23 extra lines take
    // two, so the count depends on the number of sets as well as on their lines.
    const struct {
        std::vector<int> lines; // category lines of each included set
        bool banner, comment, request, skills;
        int heading, closing, pages;
    } cases[] = {
        {{10}, true, false, false, false, 6, 0, 1},
        {{40}, false, true, true, true, 4, 17, 1},
        {{10, 10, 10}, true, false, false, false, 6, 0, 1},
        {{10, 10, 10}, true, true, true, true, 6, 17, 2},
        {{20, 20, 20, 20}, false, false, false, false, 4, 0, 2},
        {{20, 20, 20, 20, 20, 20}, false, false, true, false, 4, 7, 3},
    };
    for (const auto &c : cases) {
        AcrossSetsCount = int16_t(c.lines.size());
        for (size_t i = 0; i < c.lines.size(); ++i) {
            // Set slots are 1-based. Entries beyond AcrossSetsCount left by an earlier row are not
            // touched.
            AcrossSetsIncluded[i + 1] = int16_t(i + 1);
            AcrossSetsLastSlot[i + 1] = int16_t(c.lines[i]);
        }
        w.chkHCI_Banner->SetValue(c.banner ? vb::vbChecked : vb::vbUnchecked);
        w.optHCI_Comment(c.comment ? 1 : 0)->SetValue(true);
        w.chkHCI_Request->SetValue(c.request ? vb::vbChecked : vb::vbUnchecked);
        w.chkHCI_LS->setEnabled(true);
        w.chkHCI_LS->SetValue(c.skills ? vb::vbChecked : vb::vbUnchecked);
        w.ShowStudentPageCount();
        EXPECT_EQ(frmEVA::HeadingLines, c.heading);
        EXPECT_EQ(frmEVA::ClosingLines, c.closing);
        EXPECT_EQ(frmEVA::PagesPerStudent, c.pages) << c.lines.size() << " sets";
        // One page reads "@ 1 page"; more use the plural.
        EXPECT_EQ(ui::Caption(w.lblPageCount),
                  c.pages == 1 ? QStringLiteral("@ 1 page") : QStringLiteral("@ %1 pages").arg(c.pages));
    }
}

TEST_F(EvaStudentReport, SettingsSummaryForEachRange)
{
    frmEVA &w = window();
    // The lines after the range line as the freshly loaded window gives them. With no attendance
    // loaded, attendance reads No, and format 0 reads as Percent.
    const QString rest = QStringLiteral("Attendance: No\nOverall Result: Yes  (Percent)\nShow Rank: No\n"
                                        "Compare to Class Avg: Yes\nCategory Marks: No\nComments: No");
    w.cboHCI_Class->SetListIndex(1);
    w.ReadStudentReportOptions();
    w.evaiScanSettings();
    // A single range names the student picked from the class list.
    EXPECT_EQ(MessageText, QStringLiteral("Range: Single - Student2, A\n") + rest);

    // The range is taken from the range controls without a fresh read of the options. Sequence
    // positions show 1-based, so indices 1 and 2 read "2 to 3".
    w.optHCI_Range(1)->SetValue(true);
    w.cboHCI_Seq(0)->SetListIndex(1);
    w.cboHCI_Seq(1)->SetListIndex(2);
    w.evaiScanSettings();
    EXPECT_EQ(MessageText, QStringLiteral("Range: Sequence (2 to 3)\n") + rest);

    w.optHCI_Range(2)->SetValue(true);
    w.txtRange(0)->SetText(QStringLiteral("70"));
    w.txtRange(1)->SetText(QStringLiteral("79"));
    w.evaiScanSettings();
    EXPECT_EQ(MessageText, QStringLiteral("Range: Mark Range (70 to 79)\n") + rest);

    // Every other line in its other form.
    AttendanceLoaded = 1;
    frmEVA::DisplayFormat = 1;
    CategoryWord = 1;
    w.chkHCI_Attend->setEnabled(true);
    w.chkHCI_Attend->SetValue(vb::vbChecked);
    w.chkHCI_Rank->SetValue(vb::vbChecked);
    w.chkHCI_Average->SetValue(vb::vbUnchecked);
    w.chkHCI_EmailCats->SetValue(vb::vbChecked);
    w.optHCI_Comment(2)->SetValue(true);
    w.cboEVAComments->Clear();
    w.cboEVAComments->AddItem(QStringLiteral("Term 1"));
    w.cboEVAComments->SetListIndex(0);
    w.ReadStudentReportOptions();
    w.evaiScanSettings();
    EXPECT_EQ(MessageText, QStringLiteral("Range: Mark Range (70 to 79)\nAttendance: Yes\nOverall Result: Yes  (") +
                               ReportLevelCaption +
                               QStringLiteral(")\nShow Rank: Yes\nCompare to Class Avg: No\nStrand Marks: Yes\n"
                                              "Comments: Yes  - Term 1"));
    frmEVA::DisplayFormat = 2;
    w.chkHCI_Overall->SetValue(vb::vbUnchecked);
    w.ReadStudentReportOptions();
    w.evaiScanSettings();
    // With the overall mark off, the line reads only "No", with no format in parentheses.
    EXPECT_EQ(MessageText.split(u'\n').value(2), QStringLiteral("Overall Result: No"));
    w.chkHCI_Overall->SetValue(vb::vbChecked);
    w.ReadStudentReportOptions();
    w.evaiScanSettings();
    // Format 2 reads as Mode.
    EXPECT_EQ(MessageText.split(u'\n').value(2), QStringLiteral("Overall Result: Yes  (Mode)"));
}

// ------------------------------------------------------------------ checks before an output

TEST_F(EvaStudentReport, MissingCommentFileAsksWhetherToGoOn)
{
    frmEVA &w = window();
    // The title of comment set 1 is the name quoted in the message below.
    CommentSetTitles[1] = QStringLiteral("Term 1");
    for (int answer : {vb::vbYes, vb::vbNo}) {
        SCOPED_TRACE(answer);
        vb::BoxScript::ClearShown();
        w.optHCI_Comment(2)->SetValue(true);
        w.ReadStudentReportOptions();
        // Set 1 is current but not loaded. With no comment file written yet, the check raises the
        // box.
        CurrentCommentSet = 1;
        StudentCommentsLoaded = 0;
        answerBoxes({answer});
        w.evaiHC_ScanB4Print();
        // ReplyCode carries the answer given. Whatever the answer, the comment choice falls back
        // to none and IncludeComment to 0.
        EXPECT_EQ(ReplyCode, answer);
        ASSERT_EQ(shownBoxTitles(), QStringList{QStringLiteral("CAN'T LOAD COMMENTS")});
        EXPECT_EQ(shownBoxTexts().first(),
                  QStringLiteral("The Comment file, Term 1, did not load.\n\nPlease click on COMMENTS to select a "
                                 "valid file.\n\nDo you want to continue without comments?"));
        EXPECT_EQ(vb::BoxScript::Shown().first().icon, vb::vbCritical);
        EXPECT_TRUE(w.optHCI_Comment(0)->Value());
        EXPECT_EQ(frmEVA::IncludeComment, 0);
        EXPECT_EQ(ui::Caption(w.lblEVCHCTitle), QStringLiteral("STUDENT REPORT"));
    }

    // A comment file that loads asks nothing.
    QFile file(dataPath(QStringLiteral("ALL!EVA.R1")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"[Comments]\"\r\n\"\"\r\n3\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n");
    file.close();
    vb::BoxScript::ClearShown();
    w.optHCI_Comment(2)->SetValue(true);
    w.ReadStudentReportOptions();
    w.evaiHC_ScanB4Print();
    // 6 is the vbYes reply, the same value the mark-range check returns when output can go on.
    EXPECT_EQ(ReplyCode, 6);
    EXPECT_EQ(StudentCommentsLoaded, 1);
    EXPECT_TRUE(shownBoxTitles().isEmpty());
}

TEST_F(EvaStudentReport, EmptyMarkRangeStopsTheOutput)
{
    frmEVA &w = window();
    // Rows give a mark range, the round-off setting and the expected reply. 7, vbNo, stops the
    // output after a "NO REPORTS" box; 6 lets it go on.
    const struct {
        const char *low, *high;
        int16_t roundOff;
        int reply;
    } cases[] = {
        {"70", "79", 0, 7}, {"70", "79", 1, 7}, {"80", "90", 0, 6}, {"61", "84", 0, 7},
        {"61", "84", 1, 6}, // from 60.51 to 84.49 admits nothing; 84.49 is below 85, 60.51 above 60
    };
    // With results 50, 60.6 and 85, only 85 falls in 80 to 90, and only the second student can
    // fall in 61 to 84. That student is admitted only with round-off, as 60.6 is below 61 but not
    // below 60.51.
    AcrossSetsResults[2] = 60.6f; // the second student: 60.6
    for (const auto &c : cases) {
        SCOPED_TRACE((QString::fromLatin1(c.low) + u'-' + QString::fromLatin1(c.high) + u'/' +
                      QString::number(c.roundOff))
                         .toStdString());
        vb::BoxScript::ClearShown();
        RoundOff = c.roundOff;
        if (c.reply == 7)
            answerBoxes({vb::vbOK});
        w.optHCI_Range(2)->SetValue(true);
        w.txtRange(0)->SetText(QString::fromLatin1(c.low));
        w.txtRange(1)->SetText(QString::fromLatin1(c.high));
        w.ReadStudentReportOptions();
        w.evaiHC_ScanB4Print();
        EXPECT_EQ(ReplyCode, c.reply);
        if (c.reply == 7) {
            ASSERT_EQ(shownBoxTitles(), QStringList{QStringLiteral("NO REPORTS")});
            EXPECT_EQ(shownBoxTexts().first(), QStringLiteral("No students have marks that range from ") +
                                                   QString::fromLatin1(c.low) + QStringLiteral(" to ") +
                                                   QString::fromLatin1(c.high) + u'%');
        } else {
            EXPECT_TRUE(shownBoxTitles().isEmpty());
        }
    }
    // Other ranges check nothing.
    vb::BoxScript::ClearShown();
    // A single range skips the mark check even with "99" in the low box.
    w.optHCI_Range(0)->SetValue(true);
    w.txtRange(0)->SetText(QStringLiteral("99"));
    w.evaiHC_ScanB4Print();
    EXPECT_EQ(ReplyCode, 6);
}

// ------------------------------------------------------------------ tab switch

TEST_F(EvaStudentReport, TabSwitchShowsTheSettings)
{
    // Grade-service settings are first saved to edlALL!EVA.CFG. The in-memory class id and save
    // option are then cleared, so the values the tab shows must come from that file.
    ClassFolderPath = dataFolder();
    ClassCode = QStringLiteral("EVA");
    EdlineClassId = QStringLiteral("C1");
    EdlineFolder = QStringLiteral("Marks");
    EdlineReportTitle.clear();
    EdlineSaveOption = 1;
    SaveGradeServiceSettings(QStringLiteral("All!"));
    ASSERT_TRUE(QFile::exists(dataPath(QStringLiteral("edlALL!EVA.CFG"))));
    EdlineClassId.clear();
    EdlineSaveOption = 0;

    frmEVA &w = window();
    w.cboEVAIHCTitle->SetText(QStringLiteral(" TERM REPORT "));
    w.tabEVAHC->SetTab(1);
    w.tabEVAHC_Click();
    // The frame caption takes the title box's text as typed, blanks included. The summary has
    // seven lines.
    EXPECT_EQ(ui::Caption(w.fraEmailCurrentSettings), QStringLiteral("Current Settings:  TERM REPORT "));
    EXPECT_EQ(ui::Caption(w.lblEmailCurrentSettings).count(u'\n'), 6);

    w.tabEVAHC->SetTab(2);
    w.tabEVAHC_Click();
    // Class id, folder and save option come from the file. With no saved report title, the title
    // box's text appears trimmed.
    EXPECT_EQ(w.txtedlClassID->Text(), QStringLiteral("C1"));
    EXPECT_EQ(w.txtedlFolder->Text(), QStringLiteral("Marks"));
    EXPECT_EQ(w.txtedlReportTitle->Text(), QStringLiteral("TERM REPORT"));
    EXPECT_TRUE(w.optedlSave(1)->Value());
    EXPECT_EQ(ui::Caption(w.lbledlCurrentSettings), ui::Caption(w.lblEmailCurrentSettings));

    // Read once per loading: what the tab holds now is kept on the next visit.
    EdlineClassId.clear();
    w.tabEVAHC->SetTab(0);
    w.tabEVAHC->SetTab(2);
    w.tabEVAHC_Click();
    EXPECT_EQ(w.txtedlClassID->Text(), QString());
    EXPECT_EQ(w.txtedlClassID->palette().color(QPalette::Base), QColor(255, 255, 128));
    vb::Unload(&w);
    // A new loading reads the file again and restores "C1".
    frmEVA &again = loadWindow();
    again.tabEVAHC->SetTab(2);
    again.tabEVAHC_Click();
    EXPECT_EQ(again.txtedlClassID->Text(), QStringLiteral("C1"));

    HtmlFileNameOrder = 3;
    again.tabEVAHC->SetTab(3);
    again.tabEVAHC_Click();
    // The HTML tab selects the file-name order held in HtmlFileNameOrder. Its summary starts from
    // the first student of a freshly loaded window.
    EXPECT_EQ(again.cboHTML_FileNameOrder->ListIndex(), 3);
    EXPECT_TRUE(ui::Caption(again.lblHTML_CS).startsWith(QStringLiteral("Range: Single - Student1, A\n")));
}

// ------------------------------------------------------------------ identification and attendance

TEST_F(EvaStudentReport, IdentificationLine)
{
    frmEVA &w = window();
    // Rows switch the four parts on or off and set the course-code sources. Parts are joined with
    // " - " inside parentheses after three blanks. The course part takes the first non-empty of
    // the student's code, the code at index 0, the import condition and the mark set's code, the
    // last two upper-cased. With every source empty it still adds an empty part.
    const struct {
        bool homeForm, number, course, age;
        const char *studentCode, *masterCode, *condition, *setCode;
        int16_t years;
        const char *line;
    } cases[] = {
        {false, false, false, false, "", "", "", "", 14, ""},
        {true, true, false, false, "", "", "", "", 14, "   (9B - 1234)"},
        {true, true, true, false, "", "", "", "", 14, "   (9B - 1234 - )"},
        {false, false, true, false, "", "", "", "x", 14, ""},
        {false, false, true, false, "SCI9", "MAS", "abc", "hist", 14, "   (SCI9)"},
        {false, false, true, false, "", "MAS", "abc", "hist", 14, "   (MAS)"},
        {false, false, true, false, "", "", "abc", "hist", 14, "   (ABC)"},
        {false, false, true, false, "", "", "", "hist", 14, "   (HIST)"},
        {false, true, false, true, "", "", "", "", 14, "   (1234 - 14y 3.5m)"},
        {false, false, false, true, "", "", "", "", 0, "   (Age: n/a)"},
    };
    frmEVA::CurrentStudentIndex = 1;
    StudentHomeForms[1] = QStringLiteral("9B");
    StudentNumbers[1] = QStringLiteral("1234");
    // Months are kept with a fraction and printed as 3.5m beside the years.
    StudentAgeMonths[1] = 3.5f;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        frmEVA::IncludeHomeForm = c.homeForm;
        frmEVA::IncludeStudentNumber = c.number;
        frmEVA::IncludeCourseCode = c.course;
        frmEVA::IncludeAge = c.age;
        CourseCodes[1] = QString::fromLatin1(c.studentCode);
        CourseCodes[0] = QString::fromLatin1(c.masterCode);
        ImportCondition3 = QString::fromLatin1(c.condition);
        MarkSetCourseCode = QString::fromLatin1(c.setCode);
        // An age of 0 years prints "Age: n/a" instead of the age.
        StudentAgeYears[1] = c.years;
        w.ConstructEVAXID();
        EXPECT_EQ(frmEVA::ReportIdLine, QString::fromLatin1(c.line));
    }
}

TEST_F(EvaStudentReport, AttendanceTexts)
{
    frmEVA &w = window();
    frmEVA::CurrentStudentIndex = 1;
    AttendanceLoaded = 1;
    AbsentValues[1] = 0.5f; // "A" counts half a day
    SchoolYearStartMonth = 9;
    // School year texts and its first month; month 9 is the row filled below.
    SchoolYearFirstText = QStringLiteral("2006");
    SchoolYearSecondText = QStringLiteral("2007");
    // Five absences of half a day and two lates in September of the fixed year.
    AttendanceDays[9 * StudentStride + 1] = QString(31, u'.');
    AttendanceDays[9 * StudentStride + 1][0] = u'>';
    for (int day : {5, 6, 7, 8, 11})
        AttendanceDays[9 * StudentStride + 1][day - 1] = u'A';
    AttendanceDays[9 * StudentStride + 1][12] = u'L';
    AttendanceDays[9 * StudentStride + 1][13] = u'L';

    // Run once to learn the counted days, so the expected percents and ratios are built from the
    // code's own total.
    w.evai_AttendStats();
    const float days = AttendanceTotals[2 * AttendanceKindStride + 1];
    ASSERT_GT(days, 0);
    const QString d = FormatHalves(days);
    // Percent of counted days, rounded half up to a whole number. For example, 2.5 of 20 days
    // gives 12.5 plus 0.5 and floors to 13.
    auto pct = [days](float x) { return QString::number(int(std::floor(x / days * 100 + 0.5))) + u'%'; };
    const QString absent = AbsentDescriptions[0];
    const QString late = LateDescriptions[0];
    const struct {
        int16_t display;
        // Display 0 gives plain counts with no ratios. Display 1 gives percents of absence and
        // lateness with count/days ratios. Display 2 turns the main item into the percent present,
        // days minus 2.5, while the late item stays as in display 1.
        QStringList texts; // main label, value, ratio, late label, value, ratio
    } cases[] = {
        {0, {absent, QStringLiteral("2\u00BD"), QString(), late, QStringLiteral("2"), QString()}},
        {1,
         {QStringLiteral("% ") + absent, pct(2.5f), QStringLiteral("(2\u00BD/") + d + u')', QStringLiteral("% ") + late,
          pct(2), QStringLiteral("(2/") + d + u')'}},
        {2,
         {QStringLiteral("% ") + PresentTerm, pct(days - 2.5f),
          u'(' + FormatHalves(days - 2.5f) + u'/' + d + u')', QStringLiteral("% ") + late, pct(2),
          QStringLiteral("(2/") + d + u')'}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.display);
        AttendanceDisplay = c.display;
        w.evai_AttendStats();
        EXPECT_EQ((QStringList{frmEVA::AttendMainLabel, frmEVA::AttendMainValue, frmEVA::AttendMainRatio,
                               frmEVA::AttendLateLabel, frmEVA::AttendLateValue, frmEVA::AttendLateRatio}),
                  c.texts);
    }

    // A student with no counted day: the percents are empty and the ratios count over 0.
    frmEVA::CurrentStudentIndex = 2;
    AttendanceDisplay = 1;
    w.evai_AttendStats();
    EXPECT_EQ((QStringList{frmEVA::AttendMainValue, frmEVA::AttendMainRatio, frmEVA::AttendLateValue,
                           frmEVA::AttendLateRatio}),
              (QStringList{"%", "(0/0)", "%", "(0/0)"}));

    // Without the attendance the values go and the labels stay.
    AttendanceLoaded = 0;
    w.evai_AttendStats();
    EXPECT_EQ(frmEVA::AttendMainLabel, QStringLiteral("% ") + absent);
    EXPECT_TRUE(frmEVA::AttendMainValue.isEmpty());
    EXPECT_TRUE(frmEVA::AttendLateRatio.isEmpty());
}

// ------------------------------------------------------------------ the page heading

TEST_F(EvaStudentReport, HeadingFrameNameAndResult)
{
    frmEVA &w = window();
    SchoolName = QStringLiteral("Hill School");
    ClassTeacher = QStringLiteral("Ms. Reid");
    frmEVA::CurrentStudentIndex = 3;
    frmEVA::StudentNameText = QStringLiteral("Student3, A");
    frmEVA::IncludeHomeForm = 0;
    frmEVA::IncludeStudentNumber = 0;
    frmEVA::IncludeCourseCode = 0;
    frmEVA::IncludeAge = 0;
    // Only the overall mark is on, so the heading holds the frame, the name and the result.
    frmEVA::IncludeAttendance = 0;
    frmEVA::IncludeClassAverage = 0;
    frmEVA::IncludeOverallMark = 1;

    // The banner lifts the frame.
    for (bool banner : {false, true}) {
        frmEVA::IncludeBanner = banner;
        // HeadingLines is set by hand here. The check on LinesUsed shows the heading uses it as
        // given.
        frmEVA::HeadingLines = banner ? 6 : 4;
        const vb::PrintPage page = heading(w);
        const QList<const vb::PrintOp *> rules = rowLines(page);
        ASSERT_FALSE(rules.isEmpty());
        vb::Printer().FontSize = 24;
        vb::Printer().FontBold = true;
        // Without the banner the frame starts at 360. With it, the frame moves down by the height
        // of "M" at 24-point bold plus 100, rounded.
        const double top = banner ? std::nearbyint(360 + vb::Printer().TextHeight(QStringLiteral("M")) + 100) : 360;
        EXPECT_EQ(rules.first()->y1, top) << banner;
        EXPECT_EQ(frmEVA::BlockTop, top);
        EXPECT_EQ(frmEVA::LinesUsed, banner ? 6 : 4);
        // The school name is printed only with the banner.
        EXPECT_EQ(find(page, SchoolName) != nullptr, banner);
        const vb::PrintOp *name = find(page, QStringLiteral("Student3, A"));
        ASSERT_NE(name, nullptr);
        // The name starts at 4176 at 16 points, 20 below the frame's top. Student 3's 85 is
        // printed right-aligned to 720 before the page's right edge.
        EXPECT_EQ(name->x1, 4176);
        EXPECT_EQ(name->y1, top + 20);
        EXPECT_EQ(name->fontSize, 16);
        const vb::PrintOp *result = find(page, QStringLiteral("85.0%"));
        ASSERT_NE(result, nullptr);
        EXPECT_NEAR(result->x2, vb::Printer().Width() - 720, 1);
        EXPECT_EQ(result->y1, top + 20);
    }

    // Ranks under the result, one ordinal rule for every report.
    frmEVA::IncludeRank = 1;
    // CombinedRanks has five entries so index 3, the current student, is in range.
    frmEVA::CombinedResultCount = 120;
    AcrossSetsWeightTotals[3] = 2;
    CombinedRanks = QList<int16_t>(5, 0);
    const struct {
        int16_t rank;
        const char *text;
    } ranks[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},  {11, "11th"},
                 {12, "12th"}, {13, "13th"}, {21, "21st"}, {111, "111th"}};
    for (const auto &r : ranks) {
        CombinedRanks[3] = r.rank;
        const vb::PrintPage page = heading(w);
        const vb::PrintOp *op = find(page, QStringLiteral("Rank: ") + QString::fromLatin1(r.text) +
                                               QStringLiteral(" of 120"));
        ASSERT_NE(op, nullptr) << r.text;
        EXPECT_EQ(op->fontSize, 6);
        EXPECT_EQ(op->y1, PrintColumns[1] + 40);
        EXPECT_NEAR(op->x2, vb::Printer().Width() - 720, 1);
    }
    // No rank without a combined weight.
    AcrossSetsWeightTotals[3] = 0;
    EXPECT_EQ(find(heading(w), QStringLiteral("Rank: 111th of 120")), nullptr);

    // Mode: the note under the frame and the word under the result, no rank.
    AcrossSetsWeightTotals[3] = 2;
    // With format 2 the mode word goes under the result, with "(%)" when ShowModeAsPercent is set.
    // The note goes at BlockBottom, and no rank is printed even with IncludeRank on.
    frmEVA::DisplayFormat = 2;
    for (int16_t percent : {int16_t(1), int16_t(0)}) {
        ShowModeAsPercent = percent;
        const vb::PrintPage page = heading(w);
        EXPECT_NE(find(page, percent ? QStringLiteral("Mode (%)") : QStringLiteral("Mode")), nullptr);
        const vb::PrintOp *note = find(
            page, QStringLiteral("Note: 'Mode' combines all levels in selected Mark Sets and categories within Sets.  "
                                 "Averaging is not used."));
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->y1, frmEVA::BlockBottom);
        EXPECT_EQ(find(page, QStringLiteral("Rank: 111th of 120")), nullptr);
    }
    frmEVA::DisplayFormat = 0;
    EXPECT_EQ(find(heading(w), QStringLiteral("Mode")), nullptr);

    // A student without a combined result, and one with a Zero!.
    for (float mean : {0.0f, 65.0f}) {
        // A result of 0 prints "Voidel" when the class mean is 0, and ZeroMarkText when it is 65.
        AcrossSetsResults[3] = 0;
        AcrossSetsClassMeans[3] = mean;
        EXPECT_NE(find(heading(w), mean == 0 ? QStringLiteral("Voidel") : ZeroMarkText), nullptr) << mean;
    }

    // A name too wide beside its identification is shortened; still too wide with it for the
    // room before the result, it shrinks, and its identification with it; too wide even at 6
    // points, the identification is cut with "..." before the result.
    frmEVA::IncludeHomeForm = 1;
    // The full name is too wide, so the printed name becomes the last name with the first initial
    // and a point.
    StudentLastNames[3] = QStringLiteral("Abernathy-Worthington-Smythe");
    StudentFirstNames[3] = QStringLiteral("Alexandra");
    frmEVA::StudentNameText = QStringLiteral("Abernathy-Worthington-Smythe, Alexandra");
    for (const bool cut : {false, true}) {
        SCOPED_TRACE(cut);
        // Twelve H's only make the name shrink. Sixty cannot fit even at 6 points, so the
        // identification is cut.
        StudentHomeForms[3] = QString(cut ? 60 : 12, u'H');
        const vb::PrintPage page = heading(w);
        const vb::PrintOp *name = find(page, QStringLiteral("Abernathy-Worthington-Smythe, A."));
        const vb::PrintOp *id = nullptr;
        for (const vb::PrintOp &op : page)
            if (op.kind == vb::PrintOp::Text && op.source == frmEVA::ReportIdLine)
                id = &op;
        const vb::PrintOp *result = find(page, ZeroMarkText);
        ASSERT_TRUE(name && id && result);
        EXPECT_LT(name->fontSize, 16);
        // The identification is printed at the name's size, never above 8 points.
        EXPECT_EQ(id->fontSize, std::min(name->fontSize, 8.0));
        // The identification follows the name, after its three blanks also when it is cut.
        vb::Printer().FontName = PrinterFontName;
        vb::Printer().FontSize = id->fontSize;
        vb::Printer().FontBold = true;
        EXPECT_NEAR(id->x1, name->x2 + (cut ? vb::Printer().TextWidth(QStringLiteral("   ")) : 0), 0.5);
        // The identification sits 160 below the frame's top and ends at least 20 before the
        // result.
        EXPECT_EQ(id->y1, frmEVA::BlockTop + 160);
        // When cut, only the "..." ending is checked; uncut, the full ReportIdLine appears.
        EXPECT_EQ(id->text, cut ? id->text.left(id->text.size() - 3) + QStringLiteral("...") : frmEVA::ReportIdLine);
        EXPECT_LE(id->x2 + 20, result->x1 + 0.5);
    }
}

TEST_F(EvaStudentReport, HeadingStatisticsRow)
{
    frmEVA &w = window();
    frmEVA::CurrentStudentIndex = 1;
    frmEVA::StudentNameText = QStringLiteral("Student1, A");
    frmEVA::IncludeBanner = 0;
    frmEVA::IncludeRank = 0;
    // An average age of 14 years and 6.5 months, printed as "14y  6.5m" in the age item.
    AverageAgeYears = 14;
    AverageAgeMonths = 6.5f;
    const struct {
        bool overall, average, attendance, attendanceLoaded, age;
        int16_t display;
        // Rows choose the items and the attendance display. Each row lists the opening text of the
        // items in printed order. The last row includes attendance with none loaded.
        QStringList itemsAt; // first text of each item, in entry order
    } cases[] = {
        {true, true, true, true, true, 0, {"Class Average: ", "Absent: ", "Avg. Age"}},
        {true, false, true, true, true, 1, {"% Absent: ", "Avg. Age"}},
        {false, true, true, true, false, 0, {"Absent: "}},
        {true, true, true, false, true, 0, {"Class Average: ", "Avg. Age"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.itemsAt.join(u'|').toStdString());
        frmEVA::IncludeOverallMark = c.overall;
        frmEVA::IncludeClassAverage = c.average;
        frmEVA::IncludeAttendance = c.attendance;
        frmEVA::IncludeAge = c.age;
        AttendanceLoaded = c.attendanceLoaded;
        AttendanceDisplay = c.display;
        AbsentDescriptions[0] = QStringLiteral("Absent");
        const vb::PrintPage page = heading(w);
        // The row is bold only when the overall mark is off.
        const bool bold = !c.overall;

        // The spacing and the entries as the sample texts measure.
        QString sample = QStringLiteral("8888 88 88");
        int n = 0;
        const bool classItem = c.average && c.overall;
        if (classItem) {
            sample += QStringLiteral("Class Average: ") + ui::Caption(w.lblEVCAvg100Val);
            ++n;
        }
        if (c.attendance) {
            sample += frmEVA::AttendMainLabel + QStringLiteral(": 88% 888");
            ++n;
        }
        if (c.age) {
            sample += QStringLiteral("(88y  88.8m)");
            ++n;
        }
        // For example, a width of 9000 and a sample of 6000 over three items gives a spacing of
        // 1000.
        const int spacing = int(std::floor((frmEVA::DataAreaWidth - measured(sample, 10, bold)) / std::max(n, 1)));
        EXPECT_EQ(frmEVA::ReportItemSpacing, spacing);
        // Item starts: the first at 4176, each next after the measured width of the one before
        // plus the spacing. The attendance item is measured as "Absent: 88" whatever its label.
        QList<int> entries{4176};
        if (classItem)
            entries << int(std::nearbyint(
                4176 + measured(QStringLiteral("Class Average") + ui::Caption(w.lblEVCAvg100Val), 10, bold) + spacing));
        if (c.attendance)
            entries << int(std::nearbyint(entries.last() + measured(QStringLiteral("Absent: 88"), 10, bold) + spacing));

        // The age item takes the next start even when the attendance item is not printed.
        for (int i = 0; i < c.itemsAt.size(); ++i) {
            const vb::PrintOp *op = nullptr;
            for (const vb::PrintOp *t : texts(page))
                if (t->text.startsWith(c.itemsAt[i]) && !op)
                    op = t;
            ASSERT_NE(op, nullptr) << c.itemsAt[i].toStdString();
            EXPECT_EQ(op->x1, entries[i]) << c.itemsAt[i].toStdString();
            EXPECT_EQ(op->fontSize, 10);
            EXPECT_EQ(op->bold, bold);
        }
        // Ratios follow the attendance values at 6 points in the percent displays.
        bool ratio = false;
        for (const vb::PrintOp *t : texts(page))
            ratio = ratio || (t->text.startsWith(QStringLiteral("  (")) && t->fontSize == 6);
        EXPECT_EQ(ratio, c.attendanceLoaded && c.display > 0);
        // The age item's value, and no class-average item without the overall mark.
        if (c.age)
            EXPECT_NE(find(page, QStringLiteral("14y  6.5m")), nullptr);
        if (!classItem)
            EXPECT_EQ(find(page, QStringLiteral("Class Average: ") + ui::Caption(w.lblEVCAvg100Val)), nullptr);
        // The page text comes from the page counters reset in SetUp.
        EXPECT_NE(find(page, QStringLiteral("Page: 1 of 1")), nullptr);
    }
}

} // namespace

namespace {

// The view opened on the fixture class through its button.
TEST_F(EvaStudentReport, OpenedOnTheFixtureClass)
{
    // The callback writes edlALL!EVA.CFG into the class folder while the class opens. It holds a
    // class id, a folder, an empty title and a save option.
    frmMain &main = openClass([this] {
        writeBytes(classFile(QStringLiteral("edlALL!EVA.CFG")), "\"EVA-9B\",\"Science\",\"\",1\r\n");
    });
    // Set inside the callback, so a callback that never runs fails the test instead of passing it.
    bool ran = false;
    withWindow(main, [&](frmEVA &w) {
        ran = true;
        ASSERT_TRUE(w.cmdEVA(4)->isEnabled());
        // Button 4 shows panel 4. It fills the class list with the set's students, sets To to the
        // last, and selects the single range on the first student in StudentOrder.
        ui::Click(w.cmdEVA(4));
        EXPECT_TRUE(w.p3deva(4)->isVisible());
        EXPECT_EQ(w.cboHCI_Class->ListCount(), SetStudentCount);
        EXPECT_EQ(w.cboHCI_Seq(1)->ListIndex(), SetStudentCount - 1);
        EXPECT_TRUE(w.optHCI_Range(0)->Value());
        EXPECT_EQ(frmEVA::CurrentStudentIndex, StudentOrder[1]);
        EXPECT_EQ(ui::Caption(w.lblPageCount), QStringLiteral("@ 1 page"));
        // The title list holds 23 entries, the last being "DECEMBER REPORT".
        EXPECT_EQ(w.cboEVAIHCTitle->ListCount(), 23);
        EXPECT_EQ(w.cboEVAIHCTitle->List(22), QStringLiteral("DECEMBER REPORT"));
        EXPECT_TRUE(w.cmdHCI_Print->isEnabled());
        for (QWidget *b : {static_cast<QWidget *>(w.cmdEVAI_Email), static_cast<QWidget *>(w.cmdEVAedl),
                           static_cast<QWidget *>(w.cmdHCI_HTML)})
            EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();

        w.tabEVAHC->SetTab(2);
        w.tabEVAHC_Click();
        // The tab is filled from the written file. With its title empty, the title box's "COMBINED
        // REPORT" is shown.
        EXPECT_EQ(w.txtedlClassID->Text(), QStringLiteral("EVA-9B"));
        EXPECT_EQ(w.txtedlReportTitle->Text(), QStringLiteral("COMBINED REPORT"));
        EXPECT_TRUE(w.optedlSave(1)->Value());
        EXPECT_TRUE(ui::Caption(w.lbledlCurrentSettings)
                        .startsWith(QStringLiteral("Range: Single - ") + StudentLastNames[StudentOrder[1]]));
        // The first tab is selected again before the window is handed back.
        w.tabEVAHC->SetTab(0);
    });
    EXPECT_TRUE(ran);
}

} // namespace
