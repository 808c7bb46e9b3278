// The print / communicate view of the student evaluation window on the fixture class QZEV06
// (fixtures/QZEV06.md): the output button of each tab, the "Current Settings" summaries, the
// entry-count and mark-range boxes, the entries of the Detailed report in print order and the
// checks an output batch runs before it starts.
#include "evc_fixture.h"

#include "core/calc/calc_results.h"
#include "core/level_tables.h"
#include "core/comment_tables.h"
#include "core/html_settings.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/student_report_state.h"
#include "core/line_break.h"
#include "evaluation/student/frmEVI.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <QApplication>
#include <algorithm>

using namespace QZ07_98;

namespace {

class EviPrintPanel : public EvcWindowFixture {
protected:
    void SetUp() override
    {
        EvcWindowFixture::SetUp();
        openFixtureClassWithAll();
        CurrentStudentPosition = 1;
        ActiveEvaluationView = 3;
    }
    // The window on its print view, loaded and activated.
    frmEVI &open()
    {
        frmEVI &w = ui::Open<frmEVI>();
        EXPECT_TRUE(w.pnlEVI(3)->isVisible());
        return w;
    }
    static QList<vb::CommandButton *> outputs(const frmEVI &w)
    {
        return {w.cmdEVIHC, w.cmdEmail, w.cmdSConnects, w.cmdEdline, w.cmdTW, w.cmdHTML_EVI};
    }
    static QStringList shownOutputs(const frmEVI &w)
    {
        QStringList out;
        for (vb::CommandButton *b : outputs(w))
            if (!b->isHidden())
                out << b->text();
        return out;
    }
    // The report options of the worked example: Detailed, the last 10 of 25 entries by date,
    // category analysis, attendance, percent and grade without rank, missing entries, comments
    // from the set "Term 1", for the shown student.
    static void exampleOptions(frmEVI &w)
    {
        for (int slot : {3, 12, 14})
            w.c3dEVIHC(slot)->SetValue(1);
        w.c3dEVIHC(4)->SetValue(0);
        for (int i : {4, 6, 7})
            w.c3dHCHead(i)->SetValue(1);
        for (int i : {5, 8})
            w.c3dHCHead(i)->SetValue(0);
        w.optLastX(1)->SetValue(true);
        w.cboEVISort->SetListIndex(2);
        w.optHCOne_Seq(0)->SetValue(true);
        w.lblEVIHC_Who->SetCaption(QStringLiteral("Lastname, Firstname"));
        w.cboComments->Clear();
        w.cboComments->AddItem(QStringLiteral("Term 1"));
        w.cboComments->SetListIndex(0);
        w.optComment(2)->SetValue(true);
        w.EVI_ReadReportOptions();
        SelectedEntryCount = 25;
        w.EviLastX = 10;
    }
    static QStringList settings(frmEVI &w, int16_t include)
    {
        w.ScanSettings(include);
        return MessageText.split(LF);
    }
};

} // namespace

TEST_F(EviPrintPanel, EachTabShowsItsOwnOutputButton)
{
    frmEVI &w = open();
    vb::CommandButton *const buttons[8] = {w.cmdEVIHC,     w.cmdEVIHC,  w.cmdEVIHC, w.cmdEmail,
                                           w.cmdSConnects, w.cmdEdline, w.cmdTW,    w.cmdHTML_EVI};
    for (int tab : {3, 0, 1, 2, 4, 6, 5, 7, 0}) {
        w.tabEVIPrint->SetTab(tab);
        EXPECT_EQ(shownOutputs(w), QStringList{buttons[tab]->text()}) << tab;
        EXPECT_EQ(!w.lblEVIPrint->isHidden(), tab <= 2) << tab;
        EXPECT_EQ(!w.lblPage1->isHidden(), tab <= 2) << tab;
    }
    w.tabEVIPrint->SetTab(5);
    w.tabEVIPrint->SetTab(7);
    EXPECT_EQ(shownOutputs(w), QStringList{QStringLiteral("Create HTML Student Reports")});
    // Every output of the view is usable.
    for (vb::CommandButton *b : outputs(w))
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
}

TEST_F(EviPrintPanel, DeliveryTabsFillTheirSettings)
{
    HtmlFileNameOrder = 3;
    StudentReportTitle = QStringLiteral("TERM REPORT");
    frmEVI &w = open();
    // Without a settings file the Edline fields start empty, the title from the report title and
    // the class ID marked as still to be filled.
    w.tabEVIPrint->SetTab(5);
    EXPECT_EQ(w.txtedlClassID->Text(), QString());
    EXPECT_EQ(w.txtedlReportTitle->Text(), QStringLiteral("TERM REPORT"));
    EXPECT_EQ(vb::BackColorOf(w.txtedlClassID), vb::RGB(255, 255, 128));
    EXPECT_TRUE(w.optedlSave(0)->Value());
    EXPECT_TRUE(w.lbledlCurrentSettings->text().startsWith(QStringLiteral("Range: Single - ")));

    w.tabEVIPrint->SetTab(7);
    EXPECT_EQ(w.cboHTML_FileNameOrder->ListIndex(), 3);
    EXPECT_EQ(w.fraHTML_Current->Caption(), QStringLiteral("Current Settings: TERM REPORT"));
    EXPECT_TRUE(w.lblHTML_CS->text().startsWith(QStringLiteral("Type: ")));
    w.tabEVIPrint->SetTab(3);
    EXPECT_EQ(w.fraEmailCurrentSettings->Caption(), QStringLiteral("Current Settings: TERM REPORT"));
    EXPECT_EQ(w.lblEmailCS->text(), w.lblHTML_CS->text());

    w.c3dEVIHC(26)->SetValue(1);
    w.EVI_ReadReportOptions();
    w.tabEVIPrint->SetTab(6);
    EXPECT_EQ(w.fraTWSettings->Caption(), QStringLiteral("Current Settings: TERM REPORT"));
    EXPECT_EQ(w.lblTWCS->text(),
              QStringLiteral("Range: All Students (not optional)\n\nCategory Results: Yes\n\nComments: No"));
}

TEST_F(EviPrintPanel, EdlineSettingsAreReadOncePerLoad)
{
    // Class ID, folder, title and a send option outside the two offered.
    writeBytes(classFile(QStringLiteral("edlS1EV.CFG")), "\"C-77\",\"Science\",\"\",5\r\n");
    frmEVI &w = open();
    w.tabEVIPrint->SetTab(5);
    EXPECT_EQ(w.txtedlClassID->Text(), QStringLiteral("C-77"));
    EXPECT_EQ(w.txtedlFolder->Text(), QStringLiteral("Science"));
    EXPECT_EQ(w.txtedlReportTitle->Text(), vb::Trim(w.cboEVIHCTitle->Text()));
    EXPECT_EQ(vb::BackColorOf(w.txtedlClassID), vb::RGB(255, 255, 255));
    EXPECT_TRUE(w.optedlSave(0)->Value());

    writeBytes(classFile(QStringLiteral("edlS1EV.CFG")), "\"D-1\",\"\",\"\",1\r\n");
    w.tabEVIPrint->SetTab(0);
    w.tabEVIPrint->SetTab(5);
    EXPECT_EQ(w.txtedlClassID->Text(), QStringLiteral("C-77"));
}

TEST_F(EviPrintPanel, CurrentSettingsOfTheWorkedExample)
{
    frmEVI &w = open();
    ReportLevelCaption = QStringLiteral("ABC");
    exampleOptions(w);
    EXPECT_EQ(settings(w, 0), QStringList({QStringLiteral("Type: Detailed listing the last 10 of 25 entries."),
                                           QStringLiteral("Sort by: Date +          Category Analysis: Yes"),
                                           QStringLiteral("Range: Single - Lastname, Firstname"),
                                           QStringLiteral("Attendance: Yes"),
                                           QStringLiteral("Overall Result: Yes  (Percent, ABC)"),
                                           QStringLiteral("Rank: No"), QStringLiteral("Missing Entries: Yes"),
                                           QStringLiteral("Comments: Yes - Term 1")}));
    // The Edline text drops the type and adds the category results.
    EXPECT_EQ(settings(w, 1), QStringList({QStringLiteral("Range: Single - Lastname, Firstname"),
                                           QStringLiteral("Attendance: Yes"),
                                           QStringLiteral("Overall Result: Yes  (Percent, ABC)"),
                                           QStringLiteral("Rank: No"), QStringLiteral("Category Results: Yes"),
                                           QStringLiteral("Missing Entries: Yes"),
                                           QStringLiteral("Comments: Yes - Term 1")}));
}

TEST_F(EviPrintPanel, CurrentSettingsFollowTheChoices)
{
    frmEVI &w = open();
    ReportLevelCaption = QStringLiteral("ABC");
    struct Case {
        const char *name;
        std::function<void(frmEVI &)> change;
        int line; // of the include-0 text, which then has `lines` lines
        const char *text;
        const char *next; // the line after it
        int lines;
    };
    const char *const sortLine = "Sort by: Date +          Category Analysis: Yes";
    const Case cases[] = {
        {"grade and mode show only the grade",
         [](frmEVI &w) {
             w.c3dHCHead(6)->SetValue(0);
             w.c3dHCHead(5)->SetValue(1);
         },
         4, "Overall Result: Yes  (ABC)", "Rank: No", 8},
        {"no overall result and no rank line",
         [](frmEVI &w) {
             for (int i : {4, 5, 6, 8})
                 w.c3dHCHead(i)->SetValue(0);
         },
         4, "Overall Result: No", "Missing Entries: Yes", 7},
        {"percent with rank",
         [](frmEVI &w) {
             w.c3dHCHead(4)->SetValue(0);
             w.c3dHCHead(8)->SetValue(1);
         },
         4, "Overall Result: Yes  (Percent)", "Rank: Yes", 8},
        {"all entries", [](frmEVI &w) { w.optLastX(0)->SetValue(true); }, 0, "Type: Detailed listing all entries.",
         sortLine, 8},
        {"the first entries", [](frmEVI &w) { w.optLastX(2)->SetValue(true); }, 0,
         "Type: Detailed listing the first 10 of 25 entries.", sortLine, 8},
        {"summary only", [](frmEVI &w) { w.c3dEVIHC(3)->SetValue(0); }, 0, "Type: Category Summary",
         "Range: Single - Lastname, Firstname", 7},
        {"a sequence",
         [](frmEVI &w) {
             w.optHCOne_Seq(1)->SetValue(true);
             w.cboEVISeq(0)->SetListIndex(1);
             w.cboEVISeq(1)->SetListIndex(3);
         },
         2, "Range: Sequence (2 to 4)", "Attendance: Yes", 8},
        {"a band of marks",
         [](frmEVI &w) {
             w.optHCOne_Seq(2)->SetValue(true);
             w.txtRange(0)->SetText(QStringLiteral("60"));
             w.txtRange(1)->SetText(QStringLiteral("85"));
         },
         2, "Range: Marks (60 to 85)", "Attendance: Yes", 8},
        {"selected students", [](frmEVI &w) { w.optHCOne_Seq(3)->SetValue(true); }, 2, "Range: Selected",
         "Attendance: Yes", 8},
        {"no attendance", [](frmEVI &) { AttendanceLoaded = 0; }, 3, "Attendance: No",
         "Overall Result: Yes  (Percent, ABC)", 8},
        {"no comments", [](frmEVI &w) { w.optComment(0)->SetValue(true); }, 6, "Missing Entries: Yes",
         "Comments: No", 8},
    };
    for (const Case &c : cases) {
        exampleOptions(w);
        AttendanceLoaded = 1;
        c.change(w);
        w.EVI_ReadReportOptions();
        const QStringList lines = settings(w, 0);
        ASSERT_EQ(lines.size(), c.lines) << c.name << ": " << MessageText.toStdString();
        EXPECT_EQ(lines[c.line], QString::fromLatin1(c.text)) << c.name;
        EXPECT_EQ(lines[c.line + 1], QString::fromLatin1(c.next)) << c.name;
    }
}

TEST_F(EviPrintPanel, EntryCountBox)
{
    frmEVI &w = open();
    struct Case {
        const char *typed;
        int option; // chosen before
        const char *text;
        int chosen; // after
        bool error;
    };
    const Case cases[] = {
        {"0", 1, "1", 1, false},   {"", 1, "1", 1, false},   {"250", 1, "25", 1, false},
        {"7", 0, "7", 1, false},   {"12", 2, "12", 2, false}, {"1x", 1, "1", 0, true},
    };
    for (const Case &c : cases) {
        SelectedEntryCount = 25;
        w.optLastX(c.option)->SetValue(true);
        if (c.error)
            answerBoxes({vb::vbOK});
        ui::Enter(w.txtLastX);
        w.txtLastX->SetText(QString::fromLatin1(c.typed));
        ui::Leave(w.txtLastX);
        EXPECT_EQ(w.txtLastX->Text(), QString::fromLatin1(c.text)) << c.typed;
        EXPECT_TRUE(w.optLastX(c.chosen)->Value()) << c.typed;
    }
    EXPECT_EQ(shownBoxTitles(), QStringList{QStringLiteral("INPUT ERROR")});
}

TEST_F(EviPrintPanel, MarkRangeBoxes)
{
    frmEVI &w = open();
    // A press in a range box chooses the band of marks before anything is typed.
    w.optHCOne_Seq(0)->SetValue(true);
    emit vb::On(w.txtRange(1))->MouseDown(vb::vbLeftButton, 0, 60, 60);
    EXPECT_TRUE(w.optHCOne_Seq(2)->Value());

    struct Case {
        int box;
        const char *typed;
        const char *from;
        const char *to;
    };
    const Case cases[] = {
        {0, "080", "50", "80"}, // From above To: the two bounds change places
        {1, "090", "50", "90"},
        {0, "", "0", "90"},
        {0, "90", "90", "90"},
        {1, "70", "70", "90"},
    };
    w.txtRange(0)->SetText(QStringLiteral("0"));
    w.txtRange(1)->SetText(QStringLiteral("50"));
    for (const Case &c : cases) {
        w.optHCOne_Seq(0)->SetValue(true);
        ui::Enter(w.txtRange(c.box));
        w.txtRange(c.box)->SetText(QString::fromLatin1(c.typed));
        ui::Leave(w.txtRange(c.box));
        EXPECT_EQ(w.txtRange(0)->Text(), QString::fromLatin1(c.from)) << c.box << c.typed;
        EXPECT_EQ(w.txtRange(1)->Text(), QString::fromLatin1(c.to)) << c.box << c.typed;
        EXPECT_TRUE(w.optHCOne_Seq(2)->Value()) << c.typed;
    }

    // A letter empties the box, which keeps the focus; nothing else changes.
    w.optHCOne_Seq(1)->SetValue(true);
    answerBoxes({vb::vbOK});
    ui::Enter(w.txtRange(0));
    w.txtRange(0)->SetText(QStringLiteral("6o"));
    ui::Leave(w.txtRange(0));
    ui::Settle();
    EXPECT_EQ(shownBoxTitles(), QStringList{QStringLiteral("INPUT ERROR")});
    EXPECT_EQ(w.txtRange(0)->Text(), QString());
    EXPECT_EQ(w.txtRange(1)->Text(), QStringLiteral("90"));
    EXPECT_TRUE(w.optHCOne_Seq(1)->Value());
    EXPECT_EQ(QApplication::focusWidget(), w.txtRange(0));
}

TEST_F(EviPrintPanel, EntriesOfTheDetailedReportInPrintOrder)
{
    frmEVI &w = open();
    SelectedEntryCount = 10;
    // Order k lists the entries 100k + 1 .. 100k + 10.
    for (int k = 0; k < 6; ++k) {
        w.EviEntryOrders[k] = QList<int16_t>(11, 0);
        for (int i = 1; i <= 10; ++i)
            w.EviEntryOrders[k][i] = int16_t(100 * k + i);
    }
    struct Case {
        const char *name;
        int mode;
        int n;
        int sort;
        QList<int16_t> order; // positions 0..10
        int count;           // EviLastX afterwards
        int sortOrder;
    };
    const Case cases[] = {
        {"last 3", 1, 3, 2, {0, 0, 0, 0, 0, 0, 0, 0, 208, 209, 210}, 3, 2},
        {"first 3", 2, 3, 2, {0, 0, 0, 0, 0, 0, 0, 0, 201, 202, 203}, 3, 2},
        {"all entries", 0, 3, 5, {0, 501, 502, 503, 504, 505, 506, 507, 508, 509, 510}, 3, 5},
        {"more than selected", 1, 12, 1, {0, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110}, 10, 1},
        {"no sort chosen", 2, 2, -1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2}, 2, 0},
    };
    for (const Case &c : cases) {
        w.EviEntryRange = int16_t(c.mode);
        w.EviLastX = int16_t(c.n);
        w.cboEVISort->SetListIndex(c.sort);
        w.eviHC_AdjOrder();
        EXPECT_EQ(w.ReportEntryOrder, c.order) << c.name;
        EXPECT_EQ(w.EviLastX, c.count) << c.name;
        EXPECT_EQ(StudentReportSortOrder, c.sortOrder) << c.name;
    }
}

TEST_F(EviPrintPanel, ShowingAStudentOrdersTheReportEntries)
{
    frmEVI &w = open();
    // Abernathy-Quinn: the first five of "Mark -" are her five highest marks.
    w.cboEVISort->SetListIndex(5);
    w.EviEntryRange = 2;
    w.EviLastX = 5;
    w.ShowStudentResults();
    const int m = SelectedEntryCount;
    ASSERT_EQ(m, 6);
    ASSERT_EQ(w.ReportEntryOrder.size(), m + 1);
    EXPECT_EQ(w.ReportEntryOrder[1], 0);
    const auto mark = [](int e) { return MarkPercents[e * StudentStride + 1]; };
    float lowestChosen = 1000;
    for (int i = 2; i <= m; ++i)
        lowestChosen = std::min(lowestChosen, mark(w.ReportEntryOrder[i]));
    for (int k = 1; k <= m; ++k) {
        const int e = EntryValid[k];
        if (!w.ReportEntryOrder.contains(int16_t(e)))
            EXPECT_LE(mark(e), lowestChosen) << e;
    }
    for (int i = 2; i < m; ++i)
        EXPECT_GE(mark(w.ReportEntryOrder[i]), mark(w.ReportEntryOrder[i + 1])) << i;
}

TEST_F(EviPrintPanel, MarkBandAndSelectionBeforeABatch)
{
    frmEVI &w = open();
    w.optComment(0)->SetValue(true);
    w.EVI_ReadReportOptions();
    // Round Off: a result counts by the whole number it shows as.
    RoundOff = 1;
    w.optHCOne_Seq(2)->SetValue(true);
    w.txtRange(0)->SetText(QStringLiteral("70"));
    w.txtRange(1)->SetText(QStringLiteral("80"));
    const int students[] = {1, 2, 3, 5};
    struct Case {
        float inBand; // the result of Chen; the others lie far outside
        int16_t reply;
    };
    for (const Case c : {Case{69.6f, 6}, Case{80.4f, 6}, Case{69.5f, 6}, Case{69.4f, 7}, Case{80.6f, 7}}) {
        for (int s : students)
            StudentResults[s] = 20;
        StudentResults[3] = c.inBand;
        // Diaz has no mark at all: his stored result never counts.
        StudentResults[4] = 75;
        ASSERT_EQ(CategoryClassMeans[4], 0.0f);
        if (c.reply == 7)
            answerBoxes({vb::vbOK});
        w.eviHC_ScanB4Print();
        EXPECT_EQ(w.BatchReply, c.reply) << c.inBand;
    }
    EXPECT_EQ(shownBoxTitles(), QStringList(2, QStringLiteral("NO REPORTS TO SEND")));
    EXPECT_EQ(shownBoxTexts()[0], QStringLiteral("No students have marks that range from 70 to 80%"));

    w.optHCOne_Seq(3)->SetValue(true);
    for (int i = 0; i < w.lstEVISelect->ListCount(); ++i)
        w.lstEVISelect->SetSelected(i, false);
    answerBoxes({vb::vbOK});
    w.eviHC_ScanB4Print();
    EXPECT_EQ(w.BatchReply, 7);
    EXPECT_EQ(shownBoxTexts().last(), QStringLiteral("No students have been selected."));
    w.lstEVISelect->SetSelected(2, true);
    w.eviHC_ScanB4Print();
    EXPECT_EQ(w.BatchReply, 6);
    // A single student or a sequence is not checked.
    w.optHCOne_Seq(1)->SetValue(true);
    w.eviHC_ScanB4Print();
    EXPECT_EQ(w.BatchReply, 6);
    EXPECT_EQ(shownBoxTitles().size(), 3);
}

TEST_F(EviPrintPanel, CommentSetLoadingBeforeABatch)
{
    frmEVI &w = open();
    const auto chooseComments = [&w] {
        CurrentCommentSet = 1;
        CommentSetTitles[1] = QStringLiteral("Term 1");
        StudentCommentsLoaded = 0;
        w.optComment(2)->SetValue(true);
        w.EVI_ReadReportOptions();
        w.lblEVIPrint->SetCaption(QStringLiteral("PRINT REPORT for: Chen, Lily"));
    };
    // No "S1EV.R1": the batch may go on without comments, which stay off afterwards.
    for (int answer : {vb::vbYes, vb::vbNo}) {
        chooseComments();
        answerBoxes({answer});
        w.eviHC_ScanB4Print();
        EXPECT_EQ(w.BatchReply, answer);
        EXPECT_TRUE(w.optComment(0)->Value());
        EXPECT_EQ(w.EviCommentSource, 0);
        EXPECT_EQ(w.lblEVIPrint->text(), QStringLiteral("PRINT REPORT for: Chen, Lily"));
        EXPECT_EQ(settings(w, 0).last(), QStringLiteral("Comments: No"));
    }
    EXPECT_EQ(shownBoxTitles(), QStringList(2, QStringLiteral("CAN'T LOAD COMMENTS")));
    EXPECT_EQ(shownBoxTexts()[0], QStringLiteral("The Comment file, Term 1, did not load.\n\nPlease click on GENERAL "
                                                 "OPTIONS to select a different file.\n\nDo you want to continue "
                                                 "without comments?"));

    // A set that loads goes on without a question, and is not read again.
    writeBytes(classFile(QStringLiteral("S1EV.R1")),
               "\"[t]\"\r\n\"[v]\"\r\n\"\"\r\n\"[x]\"\r\n\"QZEV06\"\r\n\"\"\r\n\"[Comments]\"\r\n2\r\n\"Fine work\"\r\n\"\"\r\n");
    chooseComments();
    w.eviLoadComments();
    EXPECT_EQ(w.BatchReply, 6);
    EXPECT_EQ(StudentCommentsLoaded, 1);
    EXPECT_EQ(StudentComments[1], QStringLiteral("Fine work"));
    EXPECT_TRUE(w.optComment(2)->Value());
    QFile::remove(classFile(QStringLiteral("S1EV.R1")));
    w.eviLoadComments();
    EXPECT_EQ(w.BatchReply, 6);
    EXPECT_EQ(shownBoxTitles().size(), 2);
}

TEST_F(EviPrintPanel, APanelDroppedOnTheTabsMovesThere)
{
    frmEVI &w = open();
    w.EviDragOffsetX = 300;
    w.EviDragOffsetY = 120;
    emit vb::On(w.tabEVIPrint)->DragDrop(w.p3dNMZ, 2000, 1500);
    // Within a pixel (15 twips) of the drop point less the grab point.
    EXPECT_NEAR(vb::LeftOf(w.p3dNMZ), vb::LeftOf(w.pnlEVI(0)) + vb::LeftOf(w.tabEVIPrint) + 2000 - 300, 15);
    EXPECT_NEAR(vb::TopOf(w.p3dNMZ), vb::TopOf(w.pnlEVI(0)) + vb::TopOf(w.tabEVIPrint) + 1500 - 120, 15);
}

// The first two tabs hold their options in frames, and a pop-up dropped on an option frame lands
// where it was dropped; the report title's frame takes no drop and leaves the pop-up where it was.
TEST_F(EviPrintPanel, TheFramesOfTheFirstTwoTabsHoldTheirOptionsAndTakeDrops)
{
    frmEVI &w = open();
    const struct {
        QWidget *frame;
        int tab;
        QList<QWidget *> inside;
        bool takesDrops;
    } cases[] = {
        {w.f3dEVIRange, 0, {w.optHCOne_Seq(0), w.cboEVISeq(1), w.txtRange(0), w.lstEVISelect}, true},
        {w.f3dEVIHCType, 0, {w.c3dEVIHC(3), w.c3dEVIHC(4), w.chkMiniReport, w.optLastX(1), w.cboEVISort}, true},
        {w.fraEVIReportTitle, 0, {w.cboEVIHCTitle}, false},
        {w.f3dSIDExtra, 1, {w.c3dEVIHC(1), w.c3dEVIHC(2), w.c3dEVIHC(31), w.c3dEVIHC(20)}, true},
        {w.f3dHCOptDetail, 1, {w.c3dEVIHC(15), w.c3dEVIHC(18), w.c3dEVIHC(19), w.c3dEVIHC(30)}, true},
    };
    w.EviDragOffsetX = 300;
    w.EviDragOffsetY = 120;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.frame->objectName().toStdString());
        EXPECT_EQ(c.frame->parentWidget(), w.tabEVIPrint->Page(c.tab));
        for (QWidget *control : c.inside)
            EXPECT_TRUE(c.frame->isAncestorOf(control)) << control->objectName().toStdString();
        vb::Move(w.p3dNMZ, 0, 0);
        emit vb::On(c.frame)->DragDrop(w.p3dNMZ, 600, 300);
        const QPoint dropped =
            c.takesDrops ? c.frame->mapTo(&w, QPoint(vb::Px(600 - 300), vb::Px(300 - 120))) : QPoint(0, 0);
        EXPECT_NEAR(vb::LeftOf(w.p3dNMZ), vb::Twips(dropped.x()), 30);
        EXPECT_NEAR(vb::TopOf(w.p3dNMZ), vb::Twips(dropped.y()), 30);
    }
}

// The range frame shows each box on the row of the range option it serves, named by its label: the
// sequence's first and last student sit under "Sequential" as "From:" and "To:", the band of marks
// beside "Marks", the check list beside "Selected". Nothing stands beside "Single", which prints
// the student shown, so no box there names a student that will not print.
TEST_F(EviPrintPanel, EachRangeBoxSitsOnTheRowOfItsOptionBehindItsLabel)
{
    CurrentStudentPosition = 2;
    frmEVI &w = open();
    w.tabEVIPrint->SetTab(0);
    ASSERT_TRUE(w.optHCOne_Seq(0)->Value());
    ASSERT_EQ(vb::Trim(w.cboEVISeq(0)->Text()), QStringLiteral("1. Abernathy-Quinn, I"));
    QWidget *frame = w.f3dEVIRange;
    const auto rect = [frame](const QWidget *c) { return QRect(c->mapTo(frame, QPoint(0, 0)), c->size()); };
    const auto level = [](const QRect &a, const QRect &b) { return a.top() <= b.bottom() && b.top() <= a.bottom(); };
    // The text of the label whose text ends nearest before the box on its row, or "" when none
    // ends within 20 pixels of it.
    const auto labelBefore = [&](const QWidget *box) {
        const QRect b = rect(box);
        QString found;
        int nearest = 20;
        for (const QLabel *l : frame->findChildren<QLabel *>()) {
            const QRect r = rect(l);
            const int textEnd = (l->alignment() & Qt::AlignRight)
                                    ? r.right()
                                    : r.left() + l->fontMetrics().horizontalAdvance(l->text());
            const int gap = b.left() - textEnd;
            if (!l->isHidden() && level(r, b) && gap >= 0 && gap < nearest) {
                nearest = gap;
                found = l->text();
            }
        }
        return found;
    };

    const QList<QWidget *> boxes = {w.cboEVISeq(0), w.cboEVISeq(1), w.txtRange(0), w.txtRange(1), w.lstEVISelect};
    for (QWidget *box : boxes)
        EXPECT_FALSE(level(rect(box), rect(w.optHCOne_Seq(0)))) << box->objectName().toStdString() << " beside Single";

    const struct {
        QWidget *box;
        const char *label;
        int option; // the range option whose row the box belongs to
    } cases[] = {
        {w.cboEVISeq(0), "From:", 1}, {w.cboEVISeq(1), "To:", 1}, {w.txtRange(0), "From:", 2},
        {w.txtRange(1), "to", 2},     {w.lstEVISelect, "", 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.label) + " of option " + std::to_string(c.option));
        if (*c.label)
            EXPECT_EQ(labelBefore(c.box), QString::fromLatin1(c.label));
        const QRect b = rect(c.box);
        // Below the option's own top, and above the next option.
        EXPECT_GE(b.bottom(), rect(w.optHCOne_Seq(c.option)).top());
        if (c.option < 3)
            EXPECT_LT(b.bottom(), rect(w.optHCOne_Seq(c.option + 1)).top());
        EXPECT_TRUE(frame->rect().contains(b));
    }
    EXPECT_TRUE(level(rect(w.txtRange(0)), rect(w.optHCOne_Seq(2))));
    EXPECT_TRUE(level(rect(w.lstEVISelect), rect(w.optHCOne_Seq(3))));
    EXPECT_TRUE(w.tabEVIPrint->Page(0)->rect().contains(frame->geometry()));
    // What the Single range prints is the student shown, as the status line says.
    EXPECT_EQ(w.lblEVIPrint->text(), QStringLiteral("PRINT REPORT for: ") + w.EviStudentName);
    EXPECT_NE(w.EviStudentName, QStringLiteral("Abernathy-Quinn, Isabella"));
}
