// The print view of the student evaluation window on the fixture class QZEV06: the report
// options and the rules that tie them together, the column fit of the Detailed report, the
// report title, the range of students and the page plan.
#include "evi_fixture.h"

#include "core/calc/calc_results.h"
#include "core/comment_tables.h"
#include "core/loaned_skills.h"
#include "core/markset_tables.h"
#include "core/student_report_state.h"
#include "evaluation/student/frmEVI.h"
#include "platform/msgbox.h"
#include "platform/printer.h"

#include <QFile>
#include <cmath>

using namespace QZ07_98;

namespace {

class EviReportOptions : public EviWindowFixture {
protected:
    // Runs the steps in the print view of the student window.
    void printView(int position, std::function<void(frmEVI &)> steps)
    {
        studentReport(position, [steps](frmEVI &w) {
            ui::Click(w.cmdEVI(3));
            ASSERT_TRUE(w.pnlEVI(3)->isVisible());
            steps(w);
        });
    }
    // Every report option box unticked, comments none, all entries.
    static void clearOptions(frmEVI &w)
    {
        for (int slot = 1; slot <= 31; ++slot)
            if (slot != 29)
                w.c3dEVIHC(slot)->SetValue(0);
        w.chkMiniReport->SetValue(0);
        w.optComment(0)->SetValue(true);
        w.optLastX(0)->SetValue(true);
    }
    // Clicks a check box or option button on its box, as a teacher does (a short caption leaves
    // the middle of the control empty).
    static void press(QWidget *box) { ui::ClickAt(box, QPoint(6, box->height() / 2)); }
    static QList<bool> ticks(const frmEVI &w)
    {
        QList<bool> t;
        for (int d = 0; d < w.lstEVISelect->ListCount(); ++d)
            t << w.lstEVISelect->Selected(d);
        return t;
    }
};

} // namespace

TEST_F(EviReportOptions, PagesPerStudent)
{
    printView(Chen, [](frmEVI &w) {
        SkillsLoaded = 1;
        const struct {
            const char *name;
            int entries;
            int range;         // optHCOne_Seq
            QList<int> boxes;  // ticked c3dEVIHC
            bool mini;
            int comment;
            int pages;
            const char *label;
            const char *button;
        } cases[] = {
            {"30 entries, shown student", 30, 0, {3}, false, 0, 1, "1 page", "P&rint Detailed Report"},
            {"30 entries, a sequence", 30, 1, {3}, false, 0, 1, "@ 1 page", "P&rint Detailed Report"},
            {"80 entries, banner and trends", 80, 0, {3, 18, 15}, false, 0, 2, "2 pages", "P&rint Detailed Report"},
            {"the same with Summary", 80, 0, {3, 4, 18, 15}, false, 0, 3, "3 pages",
             "P&rint Detailed and Summary Reports"},
            {"Summary only", 80, 2, {4, 18, 15}, false, 0, 1, "@ 1 page", "P&rint Summary Report"},
            {"no report", 80, 3, {}, false, 0, 0, "@ No pages", "Print"},
            {"Mini", 80, 0, {}, true, 0, 0, "@ 10 per page", "P&rint 'Mini' Report"},
            {"Mini with skills and comments", 80, 0, {30}, true, 1, 0, "@ 4 per page", "P&rint 'Mini' Report"},
            {"Mini with all three", 80, 0, {30, 26}, true, 2, 0, "@ 3 per page", "P&rint 'Mini' Report"},
            {"Mini with the category summary", 80, 0, {26}, true, 0, 0, "@ 6 per page", "P&rint 'Mini' Report"},
        };
        for (const auto &c : cases) {
            clearOptions(w);
            for (int slot : c.boxes)
                w.c3dEVIHC(slot)->SetValue(1);
            w.chkMiniReport->SetValue(c.mini ? 1 : 0);
            w.optComment(c.comment)->SetValue(true);
            w.optHCOne_Seq(c.range)->SetValue(true);
            SelectedEntryCount = int16_t(c.entries);
            w.CountSummaryLines();
            w.PlanReportPages();
            EXPECT_EQ(w.EviPagesPerStudent, c.pages) << c.name;
            EXPECT_EQ(w.lblPage1->text(), QLatin1String(c.label)) << c.name;
            EXPECT_EQ(w.cmdEVIHC->Caption(), QLatin1String(c.button)) << c.name;
            // The print button waits for a report type.
            EXPECT_EQ(w.cmdEVIHC->isEnabled(), c.button != std::string("Print")) << c.name;
        }
        // 80 entries with banner and trends: 14 summary lines; with Summary only the banner.
        clearOptions(w);
        for (int slot : {3, 18, 15})
            w.c3dEVIHC(slot)->SetValue(1);
        w.CountSummaryLines();
        w.PlanReportPages();
        EXPECT_EQ(w.EviSummaryLines, 14);
        EXPECT_EQ(w.EviLastX, 80);
        EXPECT_EQ(w.EviEntriesLeft, 80);
        // Every section that costs lines: 2 + (categories + 2) + 12 + 12 + 7 + 7 + 3.
        for (int slot : {12, 23, 19, 30})
            w.c3dEVIHC(slot)->SetValue(1);
        w.optComment(1)->SetValue(true);
        w.CountSummaryLines();
        EXPECT_EQ(w.EviSummaryLines, 2 + w.EviCategoryCount + 2 + 12 + 12 + 7 + 7 + 3);
        w.c3dEVIHC(4)->SetValue(1);
        w.CountSummaryLines();
        EXPECT_EQ(w.EviSummaryLines, 2);
    });
}

TEST_F(EviReportOptions, EntriesThatFitOnOnePage)
{
    printView(Chen, [](frmEVI &w) {
        clearOptions(w);
        w.optLastX(1)->SetValue(true);
        const struct {
            int entries;
            int summaryLines;
            const char *proposed;
            bool allEntries;
        } cases[] = {{12, 19, "12", false}, {80, 19, "30", false}, {80, 49, "1", true}, {80, 60, "1", true}};
        for (const auto &c : cases) {
            w.optLastX(1)->SetValue(true);
            SelectedEntryCount = int16_t(c.entries);
            w.EviSummaryLines = int16_t(c.summaryLines);
            w.FitLastEntries();
            EXPECT_EQ(w.txtLastX->Text(), QLatin1String(c.proposed)) << c.summaryLines;
            EXPECT_EQ(w.lblLastX->text(), QStringLiteral("of ") + QString::number(c.entries));
            EXPECT_EQ(w.optLastX(0)->Value(), c.allEntries) << c.summaryLines;
        }
        // The last N entries: N from the box, at least 1.
        SelectedEntryCount = 80;
        w.c3dEVIHC(3)->SetValue(1);
        w.optLastX(1)->SetValue(true);
        w.CountSummaryLines();
        const std::pair<const char *, int> typedCases[] = {{"25", 25}, {"0", 1}, {"", 1}};
        for (const auto &[typed, lastX] : typedCases) {
            w.txtLastX->SetText(QLatin1String(typed));
            w.PlanReportPages();
            EXPECT_EQ(w.EviLastX, lastX) << typed;
        }
    });
}

TEST_F(EviReportOptions, RangeOfStudents)
{
    printView(Chen, [](frmEVI &w) {
        // The print view opens on the shown student, the sequence spanning the class.
        EXPECT_EQ(w.lblEVIPrint->text(), QStringLiteral("PRINT REPORT for: Chen, Lily"));
        EXPECT_EQ(w.lblSC_Range->text(), QStringLiteral("All Students"));
        EXPECT_EQ(ticks(w), QList<bool>({false, false, true, false, false}));
        EXPECT_EQ(w.cboEVISeq(0)->ListIndex(), 0);
        EXPECT_EQ(w.cboEVISeq(1)->ListIndex(), 4);
        // The default plan: Detailed, last entries, 6 of 6 fit.
        EXPECT_EQ(w.txtLastX->Text(), QStringLiteral("6"));
        EXPECT_EQ(w.lblLastX->text(), QStringLiteral("of 6"));
        EXPECT_EQ(w.lblPage1->text(), QStringLiteral("1 page"));

        // A sequence chosen backwards is turned round.
        w.cboEVISeq(1)->SetListIndex(1);
        w.cboEVISeq(0)->SetListIndex(3);
        EXPECT_EQ(w.cboEVISeq(0)->ListIndex(), 1);
        EXPECT_EQ(w.cboEVISeq(1)->ListIndex(), 3);
        EXPECT_TRUE(w.optHCOne_Seq(1)->Value());
        EXPECT_EQ(w.lblEVIPrint->text(), QStringLiteral("PRINT REPORTS for: 2. Bell, Noah --> 4. Diaz, Marco"));
        EXPECT_EQ(w.lblSC_Range->text(), QStringLiteral("Sequential from: Noah B.  --> Marco D."));
        EXPECT_EQ(ticks(w), QList<bool>({false, true, true, true, false}));
        EXPECT_EQ(w.lblPage1->text(), QStringLiteral("@ 1 page"));

        // The band 60 to 80 takes 60 and 80, not 80.5, 59.9 or a student without a result.
        StudentResults[RecAbernathy] = 80.5f;
        StudentResults[RecBell] = 59.9f;
        StudentResults[RecChen] = 80.0f;
        StudentResults[RecDiaz] = 70.0f;
        CategoryClassMeans[RecDiaz] = 0;
        StudentResults[RecFitzgerald] = 60.0f;
        w.txtRange(0)->SetText(QStringLiteral("60"));
        w.txtRange(1)->SetText(QStringLiteral("80"));
        press(w.optHCOne_Seq(2));
        EXPECT_EQ(w.lblEVIPrint->text(),
                  QStringLiteral("PRINT REPORTS for students with marks that range from 60 to 80"));
        EXPECT_EQ(w.lblSC_Range->text(), QStringLiteral("Students with marks ranging from 60 to 80"));
        EXPECT_EQ(ticks(w), QList<bool>({false, false, true, false, true}));
        // A box without a number counts as 0.
        w.txtRange(1)->SetText(QStringLiteral("x"));
        w.ShowReportRange();
        EXPECT_EQ(ticks(w), QList<bool>({false, false, false, false, false}));

        // Pressing the list chooses by hand and keeps the ticks.
        w.optHCOne_Seq(1)->SetValue(true);
        w.ShowReportRange();
        vb::On(w.lstEVISelect)->MouseDown(1, 0, 0, 0);
        EXPECT_TRUE(w.optHCOne_Seq(3)->Value());
        EXPECT_EQ(w.lblEVIPrint->text(), QStringLiteral("PRINT REPORTS for selected students."));
        EXPECT_EQ(w.lblSC_Range->text(), QStringLiteral("Selected students."));
        EXPECT_EQ(ticks(w), QList<bool>({false, true, true, true, false}));
    });
}

TEST_F(EviReportOptions, ReportTypesAndColumnRules)
{
    printView(Chen, [](frmEVI &w) {
        w.tabEVIPrint->SetTab(0);
        press(w.chkMiniReport);
        EXPECT_EQ(w.c3dEVIHC(3)->Value(), 0);
        EXPECT_EQ(w.c3dEVIHC(4)->Value(), 0);
        EXPECT_EQ(w.cmdEVIHC->Caption(), QStringLiteral("P&rint 'Mini' Report"));
        EXPECT_EQ(w.lblPage1->text(), QStringLiteral("@ 10 per page"));
        press(w.c3dEVIHC(4));
        EXPECT_EQ(w.chkMiniReport->Value(), 0);
        EXPECT_EQ(w.cmdEVIHC->Caption(), QStringLiteral("P&rint Summary Report"));
        EXPECT_EQ(w.lblPage1->text(), QStringLiteral("1 page"));
        press(w.c3dEVIHC(3));
        EXPECT_EQ(w.cmdEVIHC->Caption(), QStringLiteral("P&rint Detailed and Summary Reports"));
        EXPECT_EQ(w.EviPagesPerStudent, 2);

        // The Zero! count goes with the signature section and stays off when it comes back.
        w.tabEVIPrint->SetTab(1);
        press(w.c3dEVIHC(19));
        EXPECT_EQ(w.c3dEVIHC(21)->Value(), 0);
        press(w.c3dEVIHC(19));
        EXPECT_EQ(w.c3dEVIHC(19)->Value(), 1);
        EXPECT_EQ(w.c3dEVIHC(21)->Value(), 0);

        // Grade and mode level columns exclude each other, either way round.
        w.tabEVIPrint->SetTab(2);
        press(w.c3dEVIHC(11));
        press(w.c3dEVIHC(28));
        EXPECT_EQ(w.c3dEVIHC(11)->Value(), 0);
        press(w.c3dEVIHC(11));
        EXPECT_EQ(w.c3dEVIHC(28)->Value(), 0);
        EXPECT_EQ(UserConfigChanged, 1);
    });
}

TEST_F(EviReportOptions, HeadingRules)
{
    answerBoxes({vb::vbOK});
    printView(Chen, [this](frmEVI &w) {
        w.tabEVIPrint->SetTab(1);
        // Class average and median are on: a third of the three is refused.
        press(w.c3dHCHead(3));
        EXPECT_EQ(shownBoxTitles(), QStringList({"PLEASE SELECT AGAIN"}));
        EXPECT_EQ(shownBoxTexts().value(0), QStringLiteral("Sorry! You may not select all three options.\n\n"
                                                           "Select any two of: \n  -> Class Average\n"
                                                           "  -> Class Median\n  -> Average Age"));
        EXPECT_EQ(w.c3dHCHead(3)->Value(), 0);
        press(w.c3dHCHead(2));
        press(w.c3dHCHead(3));
        EXPECT_EQ(w.c3dHCHead(3)->Value(), 1);

        // Grade against mode.
        press(w.c3dHCHead(4));
        press(w.c3dHCHead(5));
        EXPECT_EQ(w.c3dHCHead(4)->Value(), 0);
        press(w.c3dHCHead(4));
        EXPECT_EQ(w.c3dHCHead(5)->Value(), 0);
        EXPECT_EQ(StudentReportHeadingOptions[4], 1);

        // "w/ Rank" counts only with "Mark (%)" and goes with it.
        press(w.c3dHCHead(8));
        EXPECT_EQ(StudentReportHeadingOptions[8], 1);
        press(w.c3dHCHead(6));
        EXPECT_EQ(w.c3dHCHead(8)->Value(), 0);
        EXPECT_FALSE(w.c3dHCHead(8)->isEnabled());
        EXPECT_EQ(StudentReportHeadingOptions[8], 0);
        press(w.c3dHCHead(6));
        EXPECT_TRUE(w.c3dHCHead(8)->isEnabled());
        EXPECT_EQ(w.c3dHCHead(8)->Value(), 0);
    });
}

TEST_F(EviReportOptions, SetupFollowsTheHeading)
{
    printView(Chen, [](frmEVI &w) {
        // Mark and grade in the heading: the comparisons, trends and grade columns.
        for (int slot : {15, 24, 16, 11})
            w.c3dEVIHC(slot)->SetValue(0);
        w.c3dHCHead(3)->SetValue(1);
        w.c3dHCHead(2)->SetValue(0);
        w.c3dHCHead(4)->SetValue(1);
        w.tabEVIPrint->SetTab(1);
        ui::Click(w.cmdSetup);
        for (int slot : {15, 24, 16, 11})
            EXPECT_EQ(w.c3dEVIHC(slot)->Value(), 1) << slot;
        EXPECT_EQ(w.c3dHCHead(1)->Value(), 1);
        EXPECT_EQ(w.c3dHCHead(2)->Value(), 1);
        EXPECT_EQ(w.c3dHCHead(3)->Value(), 0);
        // Mode alone: the modal columns, no grade, no percent columns.
        w.c3dHCHead(6)->SetValue(0);
        w.c3dHCHead(4)->SetValue(0);
        w.c3dHCHead(5)->SetValue(1);
        ui::Click(w.cmdSetup);
        for (int slot : {28, 23, 27})
            EXPECT_EQ(w.c3dEVIHC(slot)->Value(), 1) << slot;
        for (int slot : {15, 24, 16, 11})
            EXPECT_EQ(w.c3dEVIHC(slot)->Value(), 0) << slot;
        EXPECT_EQ(w.c3dHCHead(1)->Value(), 0);
        // The plan follows: trends gone, modal graph in.
        EXPECT_EQ(w.EviOpt[23], 1);
        EXPECT_EQ(w.EviOpt[15], 0);
        EXPECT_EQ(UserConfigChanged, 0);
    });
}

TEST_F(EviReportOptions, ColumnsThatDoNotFitTheDetailedReport)
{
    printView(Chen, [this](frmEVI &w) {
        w.tabEVIPrint->SetTab(2);
        // Every optional column of the fixture's category weighting (grade rather than mode).
        const QStringList samples = {QStringLiteral("888 88"), QStringLiteral("Term"), QStringLiteral("Category"),
                                     QStringLiteral("Weight"), QStringLiteral("Actual"), QStringLiteral("Mark %"),
                                     QStringLiteral("Avg. %"), QStringLiteral("Avg. %"), QStringLiteral("ABC"),
                                     QStringLiteral("NNNNNNNNNNNN")};
        vb::Printer().FontName = PrinterFontName;
        vb::Printer().FontSize = 10;
        vb::Printer().FontBold = true;
        const double all = vb::Printer().TextWidth(samples.join(QString()));
        const int gap = int(std::floor((12240 - 4464 - all) / (samples.size() - 1)));
        ASSERT_LT(gap, 100);
        // Ticking the three that are off: the last one brings the set over the edge.
        press(w.c3dEVIHC(10));
        press(w.c3dEVIHC(11));
        answerBoxes({vb::vbOK, vb::vbOK});
        press(w.c3dEVIHC(22));
        EXPECT_EQ(shownBoxTitles(), QStringList({"DETAILED REPORT"}));
        EXPECT_EQ(shownBoxTexts().value(0),
                  QStringLiteral("The number of columns you have selected will not fit the available width in the "
                                 "Detailed Report.\n\nPlease 'uncheck' one or more of the Optional Columns."));
        EXPECT_EQ(w.c3dEVIHC(22)->Value(), 1);
        EXPECT_EQ(w.ReportLayout.DetailColumns.Count, 10);
        EXPECT_EQ(w.ReportLayout.DetailColumns.Sample[10], QStringLiteral("NNNNNNNNNNNN"));
        // Again at the next click while the set does not fit; quiet once it does.
        press(w.c3dEVIHC(17));
        EXPECT_EQ(shownBoxTitles().size(), 2);
        press(w.c3dEVIHC(22));
        EXPECT_EQ(ReplyCode, 0);
        // Without the Detailed report nothing is said.
        w.c3dEVIHC(3)->SetValue(0);
        press(w.c3dEVIHC(22));
        EXPECT_EQ(ReplyCode, 1);
        EXPECT_EQ(shownBoxTitles().size(), 2);
    });
}

TEST_F(EviReportOptions, ReportTitle)
{
    answerBoxes({vb::vbOK, vb::vbOK, vb::vbOK, vb::vbOK});
    printView(Chen, [this](frmEVI &w) {
        const struct {
            const char *typed;
            const char *stored; // empty: refused
        } cases[] = {
            {"FIFTEEN CHARS!!", "FIFTEEN CHARS!!"},
            {"SIXTEEN CHARS!!!", ""},
            {"", ""},
            {"     ", ""},
            {"  SPECIAL REPORT  ", "SPECIAL REPORT"},
            {"TERM \"2\"", ""},
            {"FINAL REPORT", "FINAL REPORT"},
        };
        for (const auto &c : cases) {
            const QString before = StudentReportTitle;
            w.cboEVIHCTitle->SetText(QString::fromUtf8(c.typed));
            w.cboEVIHCTitle_LostFocus();
            const QString stored = QString::fromUtf8(c.stored);
            EXPECT_EQ(StudentReportTitle, stored.isEmpty() ? before : stored) << c.typed;
            if (!stored.isEmpty())
                EXPECT_EQ(w.cboEVIHCTitle->Text(), stored) << c.typed;
        }
        const QStringList length(3, QStringLiteral("STUDENT REPORT TITLE"));
        EXPECT_EQ(shownBoxTitles().mid(0, 3), length);
        EXPECT_EQ(shownBoxTexts().value(0),
                  QStringLiteral("The title for this report must be from 1 to 15 characters in length."));
        EXPECT_EQ(shownBoxTitles().value(3), QStringLiteral("INPUT ERROR"));
        EXPECT_EQ(UserConfigChanged, 1);
    });
}

TEST_F(EviReportOptions, ChoicesKeptAfterBackAndAFreshWindow)
{
    printView(Chen, [](frmEVI &w) {
        w.tabEVIPrint->SetTab(0);
        press(w.optLastX(2));
        EXPECT_EQ(UserConfigChanged, 1);
        press(w.chkMiniReport);
        w.tabEVIPrint->SetTab(1);
        press(w.c3dHCHead(4));
        w.tabEVIPrint->SetTab(0);
        press(w.c3dEVIHC(26));
        w.cboEVIHCTitle->SetText(QStringLiteral("TERM REPORT"));
        w.cboEVIHCTitle_LostFocus();
    });
    const auto check = [](frmEVI &w) {
        EXPECT_TRUE(w.optLastX(2)->Value());
        EXPECT_EQ(w.chkMiniReport->Value(), 1);
        EXPECT_EQ(w.c3dEVIHC(3)->Value(), 0);
        EXPECT_EQ(w.c3dEVIHC(26)->Value(), 1);
        EXPECT_EQ(w.c3dHCHead(4)->Value(), 1);
        EXPECT_EQ(w.cboEVIHCTitle->Text(), QStringLiteral("TERM REPORT"));
        EXPECT_EQ(w.lblPage1->text(), QStringLiteral("@ 6 per page"));
    };
    printView(Chen, check);
    vb::Unload(vb::FindForm(QStringLiteral("frmEVI")));
    StudentReportOptions[25] = 0;
    LoadUserConfig();
    printView(Chen, [check](frmEVI &w) {
        check(w);
        // A fresh window prints Mini reports for a sequence rather than the shown student.
        EXPECT_TRUE(w.optHCOne_Seq(1)->Value());
    });
}

TEST_F(EviReportOptions, CommentChoices)
{
    printView(Chen, [](frmEVI &w) {
        w.tabEVIPrint->SetTab(1);
        // An empty comment frame costs seven lines of the last page.
        w.CountSummaryLines();
        const int lines = w.EviSummaryLines;
        press(w.optComment(1));
        EXPECT_EQ(w.EviSummaryLines, lines + 7);
        EXPECT_EQ(w.EviCommentSource, 1);
        EXPECT_EQ(UserConfigChanged, 1);

        // Choosing the set in use again keeps its loaded comments; another set is loaded afresh.
        CommentSetCount = 2;
        CurrentCommentSet = 1;
        StudentCommentsLoaded = 1;
        w.cboComments->Clear();
        w.cboComments->AddItem(QStringLiteral("Term 1"));
        w.cboComments->AddItem(QStringLiteral("Term 2"));
        w.cboComments->setEnabled(true);
        ui::Pick(w.cboComments, 0);
        EXPECT_EQ(StudentCommentsLoaded, 1);
        ui::Pick(w.cboComments, 1);
        EXPECT_EQ(CurrentCommentSet, 2);
        EXPECT_EQ(StudentCommentsLoaded, 0);
    });
}

// The three option tabs: every control lies inside its tab; pictures of them for a look
// (TESSOLIN_SHOT_DIR names a folder).
TEST_F(EviReportOptions, PicturesOfTheOptionTabs)
{
    const QString dir = qEnvironmentVariable("TESSOLIN_SHOT_DIR", dataFolder());
    printView(Chen, [&dir](frmEVI &w) {
        for (int tab = 0; tab <= 2; ++tab) {
            w.tabEVIPrint->SetTab(tab);
            QWidget *page = w.tabEVIPrint->Page(tab);
            for (QWidget *c : page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
                if (c->isVisibleTo(page))
                    EXPECT_TRUE(page->rect().contains(c->geometry())) << tab << " " << c->objectName().toStdString();
            EXPECT_TRUE(ui::SavePng(&w, dir + QStringLiteral("/evi_print_tab%1.png").arg(tab)));
        }
    });
}
