// The print button of the student evaluation window on the fixture class QZEV06 (Science, every
// term and category; fixtures/QZEV06.md holds the worked values): the pages each report takes, the
// ranges of students with the questions that guard a run, the comment checks, the Mini reports
// several to a page, and the run read back from the recording printer and the PDF printer.
#include "student_report_fixture.h"

#include "app/frmSelectPrinter.h"
#include "core/calc/calc_results.h"
#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/comment_tables.h"
#include "core/markset_tables.h"
#include "core/page_footer.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/student_report_state.h"
#include "core/user_config.h"
#include "core/line_break.h"
#include "evaluation/student/frmEVI.h"
#include "platform/msgbox.h"
#include "platform/printer.h"

#include <QTimer>
#include <algorithm>

using namespace QZ07_98;
using printed_page::find;
using printed_page::texts;

namespace {

class StudentReportRun : public StudentReportFixture {
protected:
    // Ticks the boxes and plans the report as the boxes' clicks do.
    // Comment 0 none, 1 empty frame, 2 from the file.
    static void ready(frmEVI &w, const QList<int> &boxes, const QList<int> &heads = {6}, bool mini = false,
                      int comment = 0)
    {
        // Clicks button 3 only when view 3 is not already active. Tests that call ready once per
        // case inside a loop therefore switch the view on the first call and leave it alone after
        // that.
        if (ActiveEvaluationView != 3)
            ui::Click(w.cmdEVI(3));
        // The comment option is set before the boxes are chosen and the summary lines are counted,
        // so the count includes the comment frame. In the Detailed cases, boxes 3 and 18 count 9
        // summary lines with the empty frame, while 3, 18 and 30 without a frame count 5.
        w.optComment(comment)->SetValue(true);
        choose(w, boxes, heads, mini);
        // The summary lines are counted first and the report pages are planned from that count,
        // matching the order of the boxes' own clicks; EviPagesPerStudent and lblPage1 are read
        // from this plan.
        w.CountSummaryLines();
        w.PlanReportPages();
    }
    // Mode 0 is a single student, 1 a sequence, 2 a band of marks and 3 the students ticked in the
    // list. ShowReportRange then refreshes the window's range controls for that mode.
    static void range(frmEVI &w, int mode)
    {
        // Setting the option alone does not refresh the range, so the ShowReportRange call after
        // it is what updates the window.
        w.optHCOne_Seq(mode)->SetValue(true);
        w.ShowReportRange();
    }
    // Clicks the print button with a fresh recorder.
    static void print(frmEVI &w)
    {
        // Without the clear, docs(), pageLabels() and the heading lists would also count pages
        // from earlier clicks in the same test.
        vb::PrinterRecorder::Clear();
        ui::Click(w.cmdEVIHC);
    }
    // Prints with these answers queued for the boxes, counting the boxes shown from here.
    static void printAnswering(frmEVI &w, const QList<int> &answers)
    {
        // Clearing the shown boxes makes Shown()[0] the first box of this click, and the comment
        // tests compare Shown().size() with the number of answers queued. Answers are queued in
        // order, one for each box the run shows.
        vb::BoxScript::ClearShown();
        for (int a : answers)
            vb::BoxScript::Answer(a);
        print(w);
    }
    // For full reports every page is its own one-page document, as
    // expectOnePageDocumentsWithFooter checks. A Mini run is one document holding several pages.
    static const QList<vb::PrintedDoc> &docs() { return vb::PrinterRecorder::Docs(); }
    // The "Page: x of y" of every printed page, in order.
    static QStringList pageLabels()
    {
        // Walks the documents, then their pages, then the texts on each page, in order. A
        // three-page run gives "Page: 1 of 3", "Page: 2 of 3", "Page: 3 of 3".
        QStringList labels;
        for (const vb::PrintedDoc &d : docs())
            for (const vb::PrintPage &page : d.pages)
                for (const vb::PrintOp *op : texts(page))
                    if (op->text.startsWith(QLatin1String("Page: ")))
                        labels << op->text;
        return labels;
    }
    // The student names of the report headings (16 point, bold), page by page.
    static QStringList headingNames(const vb::PrintPage &page)
    {
        // The comma is what separates a "Last, First" student name from any other 16 point bold
        // heading, because a heading without a comma is never collected.
        QStringList names;
        for (const vb::PrintOp *op : texts(page))
            if (op->fontSize == 16 && op->bold && op->text.contains(u','))
                names << op->text;
        return names;
    }
    static QStringList allHeadingNames()
    {
        QStringList names;
        for (const vb::PrintedDoc &d : docs())
            for (const vb::PrintPage &page : d.pages)
                names << headingNames(page);
        return names;
    }
    // Counts texts that begin "Entry ", the titles makeEntries writes. Each entry row therefore
    // counts once, and the count is only meaningful after makeEntries has replaced the mark set's
    // entries.
    static int rowsOf(const vb::PrintPage &page)
    {
        int n = 0;
        for (const vb::PrintOp *op : texts(page))
            n += op->text.startsWith(QLatin1String("Entry ")) ? 1 : 0;
        return n;
    }
    // find gives a null pointer when no text on the page matches.
    static bool onPage(const vb::PrintPage &page, const QString &text) { return find(page, text) != nullptr; }
    // Every document is one page that ends with the footer.
    static void expectOnePageDocumentsWithFooter()
    {
        // An ASSERT failure here returns from this helper only. The remaining documents go
        // unchecked, but the calling test still runs on and is marked failed.
        for (const vb::PrintedDoc &d : docs()) {
            ASSERT_EQ(d.pages.size(), 1);
            const auto t = texts(d.pages[0]);
            ASSERT_FALSE(t.isEmpty());
            // The footer text begins with ProgramTitle and must be the last text drawn on the
            // page, so nothing may print after it.
            EXPECT_TRUE(t.last()->text.startsWith(ProgramTitle)) << t.last()->text.toStdString();
        }
    }
    // No page has anything but the footer below the footer's top.
    static void expectNothingInTheFooter()
    {
        // Where the page footer starts, a quarter inch and a line of it above the paper's bottom.
        const double footerTop = PageFooterTop();
        // Every operation is checked, boxes and lines as well as texts, so a frame that reaches
        // into the footer fails just as a stray text would.
        for (const vb::PrintedDoc &d : docs())
            for (const vb::PrintPage &page : d.pages)
                for (const vb::PrintOp &op : page) {
                    // The footer's own text is the one operation allowed below footerTop.
                    if (op.kind == vb::PrintOp::Text && op.text.startsWith(ProgramTitle))
                        continue;
                    // The larger of y1 and y2 is taken so that a box or line is judged by its
                    // lowest point whichever way round it was drawn. The extra half unit absorbs
                    // rounding of the page positions.
                    EXPECT_LE(std::max(op.y1, op.y2), footerTop + 0.5) << op.text.toStdString();
                }
    }
    // How many pages hold the text.
    static int pagesHolding(const QString &text)
    {
        int n = 0;
        for (const vb::PrintedDoc &d : docs())
            for (const vb::PrintPage &page : d.pages)
                n += onPage(page, text) ? 1 : 0;
        return n;
    }
    // Replaces the mark set's entries with n entries of "Tests", each marked for every member
    // but Diaz, and recalculates.
    static void makeEntries(frmEVI &w, int n)
    {
        // The entry arrays are indexed from 1 up to EntryCount, and every entry below is rebuilt
        // so that no earlier title or category survives.
        EntryCount = int16_t(n);
        for (int e = 1; e <= n; ++e) {
            EntryTitles[e] = QStringLiteral("Entry %1").arg(e);
            // The day of the month cycles through 1 to 28 and is padded to two digits. Entry 1
            // gets day 01, entry 28 gets 28, and entry 30 gets 1 + 29 % 28 = 02.
            EntryDates[e] = QStringLiteral("2006 09 %1").arg(1 + (e - 1) % 28, 2, 10, QChar(u'0'));
            EntryCategories[e] = QStringLiteral("Tests");
            EntryTerms[e] = QStringLiteral("T1");
            EntrySectionCounts[e] = 1;
            EntryWeights[e] = 1;
            EntryOutOf[e] = 10;
            // Only these four records get marks, so the record left out keeps no mark in any new
            // entry. That absence is what the range tests rely on to leave the markless student
            // out of a sequence.
            for (int s : {RecAbernathy, RecFitzgerald, RecChen, RecBell}) {
                // Marks are stored flat at entry * StudentStride + student. (e + s) % 5 runs from
                // 0 to 4, so raw marks run from 5 to 9 out of 10 and the percents from 50 to 90.
                RawMarks[e * StudentStride + s] = float(5 + (e + s) % 5);
                MarkPercents[e * StudentStride + s] = RawMarks[e * StudentStride + s] * 10;
            }
        }
        // The flag is raised before the recalculation so that the means are redone for the new
        // entries. The category list is rebuilt before the selection is recalculated, and the
        // student is chosen again so the window shows the new results.
        RecalcEntryMeans = 1;
        w.BuildCategoryList();
        w.RecalculateSelection();
        w.SelectStudent();
    }
    // The texts of the boxes shown since the last clear.
    static QStringList boxTexts()
    {
        QStringList t;
        // The texts are listed in the order the boxes were shown, so the list can be compared as a
        // whole with a case's expected list.
        for (const vb::ShownBox &b : vb::BoxScript::Shown())
            t << b.text;
        return t;
    }
};

// A fixture for the Mini reports, several of which share a page and are told apart by the boxes
// around their headings.
class MiniReports : public StudentReportRun {
protected:
    // Three more members with marks, records 8 to 10, before the window opens: eight members, of
    // whom Diaz has no mark.
    static void addStudents()
    {
        // Records 8, 9 and 10 get these names. addStudents must run before studentReport opens the
        // window, because the class list orders are built from them here.
        const char *names[3][2] = {{"Gauthier", "Anna"}, {"Hale", "Ben"}, {"Ivers", "Cara"}};
        for (int k = 0; k < 3; ++k) {
            const int s = 8 + k;
            StudentLastNames[s] = QString::fromLatin1(names[k][0]);
            StudentFirstNames[s] = QString::fromLatin1(names[k][1]);
            // Membership is set both in the student's own slot and in the current mark set's slot
            // at CurrentMarkSet * StudentStride + s. The added students then count as members of
            // the mark set being reported.
            StudentMembership[s] = 1;
            StudentMembership[CurrentMarkSet * StudentStride + s] = 1;
            // Entries 1, 2, 3, 4 and 7 get 70 percent each, with the raw mark taken as 0.7 of that
            // entry's EntryOutOf.
            for (int e : {1, 2, 3, 4, 7}) {
                RawMarks[e * StudentStride + s] = EntryOutOf[e] * 0.7f;
                MarkPercents[e * StudentStride + s] = 70;
            }
        }
        // Ten records and eight active members. The orders are rebuilt afterwards so the sequence
        // boxes list the added students.
        StudentCount = 10;
        ActiveStudentCount = 8;
        RecalcEntryMeans = 1;
        BuildClassListOrders(CurrentMarkSet);
    }
    // The report headings' boxes (drawn thicker than the other frames), top down.
    static QList<const vb::PrintOp *> headingBoxes(const vb::PrintPage &page)
    {
        // Heading boxes are drawn ThickLineWidth + 3 wide. Other frames, such as the signature
        // frame in SpaceBetweenReports, are drawn at ThickLineWidth and are left out here.
        QList<const vb::PrintOp *> boxes;
        for (const vb::PrintOp &op : page)
            if (op.kind == vb::PrintOp::Box && op.drawWidth == ThickLineWidth + 3)
                boxes << &op;
        return boxes;
    }
};

} // namespace

// ------------------------------------------------------------------ plans

TEST_F(StudentReportRun, SummaryOnlyIsOnePageWithItsStatusLine)
{
    // Box 4 alone asks for the Summary report, so the run prints one page.
    studentReport(Bell, [this](frmEVI &w) {
        ready(w, {4});
        // The status line as the run shows it page by page.
        QStringList statuses;
        // A zero-interval timer fires each time the event loop turns during the run and records
        // every new caption of the status line. A caption equal to the last one recorded is
        // skipped, so each change appears once.
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (statuses.isEmpty() || statuses.last() != w.lblEVIPrint->Caption())
                statuses << w.lblEVIPrint->Caption();
        });
        watch.start();
        print(w);
        watch.stop();
        // The status line names the student, the page of the plan and the report being printed.
        EXPECT_TRUE(statuses.contains(QStringLiteral("PRINTING REPORT for: Bell, Noah - Page: 1 of 1 (Summary)")))
            << statuses.join(u'|').toStdString();
        ASSERT_EQ(docs().size(), 1);
        EXPECT_EQ(pageLabels(), QStringList{QStringLiteral("Page: 1 of 1")});
        EXPECT_TRUE(onPage(docs()[0].pages[0], QStringLiteral("CATEGORY ANALYSIS")));
        expectOnePageDocumentsWithFooter();
        // The run leaves the view as it found it.
        EXPECT_EQ(w.lblEVIPrint->Caption(), "PRINT REPORT for: Bell, Noah");
        EXPECT_TRUE(w.cmdEVIHC->isEnabled());
        EXPECT_TRUE(w.cmdEVIExit->isEnabled());
        EXPECT_FALSE(w.imgEVIHCIcon->isVisible());
        EXPECT_FALSE(w.ReportRunActive());
    });
}

TEST_F(StudentReportRun, DetailedPagesOfFiftyRowsAndTheSummaryBlocks)
{
    studentReport(Bell, [this](frmEVI &w) {
        // Each case rebuilds the entries, ticks its boxes and prints. ready does not clear boxes
        // from the case before, because the boxes are listed in full each time.
        struct Case {
            const char *what;
            int entries;
            QList<int> boxes; // 3 Detailed, 4 Summary, 18 banner, 30 learning skills
            int comment;      // 0 none, 1 empty frame
            int summaryLines;
            QList<int> rows;  // entry rows per page
            QString lastPageHolds;
        };
        // At 50 entry rows a page, 120 entries take pages of 50, 50 and 20. The Summary adds a
        // fourth page with no entry rows. With 45 entries the comment frame still fits below them,
        // but with 50 it moves to a page of its own.
        const QList<Case> cases = {
            {"120 entries", 120, {3}, 0, 0, {50, 50, 20}, QStringLiteral("Entry 120")},
            {"120 entries and the Summary page", 120, {3, 4}, 0, 0, {50, 50, 20, 0}, QStringLiteral("CATEGORY ANALYSIS")},
            {"45 entries and a comment frame that fits after them", 45, {3, 18}, 1, 9, {45}, QStringLiteral("COMMENT")},
            {"50 entries: the comment frame no longer fits, it goes on a page of its own", 50, {3, 18}, 1, 9, {50, 0},
             QStringLiteral("COMMENT")},
            {"45 entries, 5 summary lines: the blocks after the entries", 45, {3, 18, 30}, 0, 5, {45},
             QStringLiteral("LEARNING SKILLS")},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            makeEntries(w, c.entries);
            ready(w, c.boxes, {6}, false, c.comment);
            // The counted summary lines are checked before printing, so a wrong count is told
            // apart from a wrong layout.
            EXPECT_EQ(w.EviSummaryLines, c.summaryLines);
            print(w);
            // One document per page, so the number of documents is the number of pages.
            ASSERT_EQ(docs().size(), c.rows.size());
            QStringList labels;
            for (int i = 0; i < c.rows.size(); ++i) {
                EXPECT_EQ(rowsOf(docs()[i].pages[0]), c.rows[i]) << i;
                labels << QStringLiteral("Page: %1 of %2").arg(i + 1).arg(c.rows.size());
            }
            EXPECT_EQ(pageLabels(), labels);
            // The last page is checked for the text that should close the report, such as the
            // Summary's category analysis or the comment frame.
            EXPECT_TRUE(onPage(docs().last().pages[0], c.lastPageHolds));
            expectOnePageDocumentsWithFooter();
        }
    });
}

TEST_F(StudentReportRun, ACategoryOfWideLettersEndsASpaceBeforeTheNextColumn)
{
    // The heading's spacing, half of which the category may take beyond its word, grows with the
    // page's width while the table's columns stay at most 600 twips apart: upright, the category
    // keeps the letters that fit the word and half that spacing; turned, the next column is the
    // nearer limit, and the category ends at least a space's width before it.
    const printed_page::UprightLetterAfter upright;
    // Renames the "Tests" category to each wide name in turn, then prints upright and turned,
    // checking where the category text is cut in the Detailed table.
    studentReport(Bell, [this](frmEVI &w) {
        QString named = QStringLiteral("Tests");
        // The second name is renamed from the first, because named holds the name the category
        // carries after the previous pass.
        for (const QString &name : {QStringLiteral("WWWWWWWW"), QStringLiteral("ŒÆŒÆŒÆŒÆ")}) {
            for (int k = 1; k <= CategoryCount; ++k)
                if (CategoryNames[k] == named)
                    CategoryNames[k] = name;
            // Entries carry their category by name, so they are renamed along with the category or
            // they would fall out of it.
            for (int e = 1; e <= EntryCount; ++e)
                if (EntryCategories[e] == named)
                    EntryCategories[e] = name;
            named = name;
            // The same recalculation as makeEntries, so the window's results use the renamed
            // category.
            RecalcEntryMeans = 1;
            w.BuildCategoryList();
            w.RecalculateSelection();
            w.SelectStudent();
            for (const printed_page::Paper &paper : printed_page::UprightAndTurnedPapers) {
                SCOPED_TRACE(testing::Message() << name.toStdString() << (paper.landscape() ? " turned " : " upright ")
                                                << paper.height);
                // Each paper is put into use before the report is planned, because ready plans the
                // pages for the current paper.
                paper.use();
                // Date, term, category and the actual mark.
                ready(w, {3, 5, 6, 7, 10});
                print(w);
                ASSERT_FALSE(docs().isEmpty());
                const StudentReportLayout &L = w.ReportLayout;
                const ReportColumnTable &t = L.DetailColumns;
                // Four Detailed columns come from boxes 5, 6, 7 and 10. The category is column 3
                // and the actual mark is column 4.
                ASSERT_EQ(t.Count, 4);
                // The widths are measured at 10 point, not bold.
                const double space = width(QStringLiteral(" "), 10, false);
                // allowance is the word "Category" plus half the column gap.
                const double allowance = width(QStringLiteral("Category"), 10, false) + L.ColumnGap / 2.0;
                // limit is the room up to one space's width before the next column. The test
                // expects limit to be the smaller of the two only on turned paper.
                const double limit = t.ColumnX[4] - space - t.ColumnX[3];
                EXPECT_EQ(paper.landscape(), limit < allowance) << limit << ' ' << allowance;
                // The letters kept: as many as fit both.
                QString cut = name;
                // Letters are chopped from the end until the text fits the smaller of allowance
                // and limit. That shortened text is what every category cell must show.
                while (width(cut, 10, false) > std::min(allowance, limit))
                    cut.chop(1);
                ASSERT_FALSE(cut.isEmpty());
                int rows = 0;
                const vb::PrintPage &page = docs().first().pages.value(0);
                for (const vb::PrintOp *op : texts(page)) {
                    // Skips every text not starting at column 3's x, above the y held in
                    // PrintColumns[2], or not a prefix of the category name. Only the category
                    // cells of the table are left.
                    if (op->x1 != t.ColumnX[3] || op->y1 < PrintColumns[2] || !name.startsWith(op->text))
                        continue;
                    EXPECT_EQ(op->text, cut);
                    EXPECT_LE(op->x2 + space, t.ColumnX[4] + 0.5) << op->text.toStdString();
                    // The actual mark beside it starts clear of it.
                    double next = 1e9;
                    for (const vb::PrintOp *o : texts(page))
                        if (o->y1 == op->y1 && o->x1 > op->x1)
                            next = std::min(next, o->x1);
                    EXPECT_GE(next, op->x2 + space);
                    ++rows;
                }
                // Bell's three entries of the category.
                EXPECT_EQ(rows, 3);
            }
        }
    });
}

TEST_F(StudentReportRun, EveryPageTheRunPrintsIsCountedInThePlan)
{
    studentReport(Bell, [this](frmEVI &w) {
        // Detailed and Summary, the Summary page with every block and a long list of Zero!
        // entries: more than a page of blocks, so that the last of them go on to a page of their
        // own.
        makeEntries(w, 40);
        // The first 30 of the student's 40 marks are set to -1 in both the raw and the percent
        // arrays, giving the long list of entries the comment above describes.
        for (int e = 1; e <= 30; ++e) {
            RawMarks[e * StudentStride + RecBell] = -1;
            MarkPercents[e * StudentStride + RecBell] = -1;
        }
        RecalcEntryMeans = 1;
        w.RecalculateSelection();
        w.SelectStudent();
        // Every block box is ticked, with the empty comment frame, so the blocks run past one
        // page.
        ready(w, {3, 4, 13, 15, 18, 19, 23, 30}, {6}, false, 1);
        // The page count comes from the plan made in ready, before anything prints. The caption
        // and the printed labels must both agree with it.
        const int planned = w.EviPagesPerStudent;
        EXPECT_GE(planned, 3);
        EXPECT_EQ(w.lblPage1->Caption(), QStringLiteral("%1 pages").arg(planned));
        QStringList statuses;
        QTimer watch;
        watch.setInterval(0);
        // Same caption watcher as in the Summary-only test. The last page must report itself as
        // page planned of planned.
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (statuses.isEmpty() || statuses.last() != w.lblEVIPrint->Caption())
                statuses << w.lblEVIPrint->Caption();
        });
        watch.start();
        print(w);
        watch.stop();
        ASSERT_EQ(docs().size(), planned);
        QStringList labels;
        for (int i = 1; i <= planned; ++i)
            labels << QStringLiteral("Page: %1 of %2").arg(i).arg(planned);
        EXPECT_EQ(pageLabels(), labels);
        EXPECT_TRUE(statuses.contains(QStringLiteral("PRINTING REPORT for: Bell, Noah - Page: %1 of %1 (Summary)").arg(planned)))
            << statuses.join(u'|').toStdString();
        expectOnePageDocumentsWithFooter();
        expectNothingInTheFooter();
        // Each block must print on exactly one page, neither lost nor repeated when the blocks
        // carry on to a new page.
        for (const char *block : {"CATEGORY ANALYSIS", "COMMENT", "(Signature of Parent or Guardian)"})
            EXPECT_EQ(pagesHolding(QString::fromLatin1(block)), 1) << block;

        // A range counts each report's own pages: the question's total is what prints.
        w.cboEVISeq(0)->SetListIndex(0);
        w.cboEVISeq(1)->SetListIndex(2);
        range(w, 1);
        answerBoxes({vb::vbOK});
        print(w);
        // value(0) gives an empty box rather than a crash when no box was shown, and the contains
        // check then fails.
        const QString question = vb::BoxScript::Shown().value(0).text;
        EXPECT_TRUE(question.contains(QStringLiteral(", a total of %1 pages will be printed.").arg(docs().size())))
            << question.toStdString();
        // After a range run the caption is in the plural form.
        EXPECT_EQ(w.lblEVIPrint->Caption().startsWith(QStringLiteral("PRINT REPORTS for: ")), true);
    });
}

TEST_F(StudentReportRun, BlocksFollowTheEntriesWhileTheyFit)
{
    studentReport(Bell, [this](frmEVI &w) {
        // Five entries and blocks whose counted lines (more than the 45 left) once sent them
        // all to a second page: the blocks that fit stay on the first.
        makeEntries(w, 5);
        // Five entries leave room on the first page, yet the counted summary lines exceed 45. The
        // blocks are expected to fill that room instead of all moving to a second page.
        ready(w, {3, 12, 15, 18, 19, 23, 30}, {6}, false, 1);
        EXPECT_GT(w.EviSummaryLines, 45);
        print(w);
        ASSERT_FALSE(docs().isEmpty());
        const vb::PrintPage &first = docs()[0].pages[0];
        EXPECT_EQ(rowsOf(first), 5);
        EXPECT_TRUE(onPage(first, QStringLiteral("CATEGORY ANALYSIS")));
        EXPECT_TRUE(onPage(first, QStringLiteral("COMMENT")));
        // The plan must count the pages as they actually print, including any page the blocks
        // carry on to.
        EXPECT_EQ(docs().size(), w.EviPagesPerStudent);
        expectNothingInTheFooter();
    });
}

TEST_F(StudentReportRun, BlocksEndAboveThePageFooter)
{
    studentReport(Bell, [this](frmEVI &w) {
        // One more entry at a time brings the blocks after the entries down the page a row at a
        // time, past the page footer's top: a block that would reach into the footer goes on to
        // the next page, and the plan counts that page.
        for (int n = 34; n <= 50; ++n) {
            SCOPED_TRACE(n);
            makeEntries(w, n);
            ready(w, {3, 12, 19}, {6}, false, 1);
            print(w);
            expectNothingInTheFooter();
            EXPECT_EQ(docs().size(), w.EviPagesPerStudent);
        }
    });
}

TEST_F(StudentReportRun, LastAndFirstEntriesOfTheSortOrder)
{
    studentReport(Chen, [this](frmEVI &w) {
        // Thirty entries, of which a count of 10 keeps either the last or the first in the chosen
        // sort.
        makeEntries(w, 30);
        const struct {
            int option; // 1 Last, 2 First
            int sort;   // 0 Entry +, 1 Entry -
            int from, to;
        } cases[] = {{1, 0, 21, 30}, {2, 0, 1, 10}, {1, 1, 10, 1}, {2, 1, 30, 21}};
        for (const auto &c : cases) {
            SCOPED_TRACE(c.option * 10 + c.sort);
            ready(w, {3});
            w.optLastX(c.option)->SetValue(true);
            w.txtLastX->SetText(QStringLiteral("10"));
            w.cboEVISort->SetListIndex(c.sort);
            // The options are read again and the pages replanned, because ready planned before the
            // option, count and sort were changed on the controls.
            w.EVI_ReadReportOptions();
            w.PlanReportPages();
            print(w);
            ASSERT_EQ(docs().size(), 1);
            const vb::PrintPage &page = docs()[0].pages[0];
            EXPECT_EQ(rowsOf(page), 10);
            const auto first = find(page, QStringLiteral("Entry %1").arg(c.from));
            const auto last = find(page, QStringLiteral("Entry %1").arg(c.to));
            ASSERT_TRUE(first && last);
            // The from entry is printed above the to entry, which checks the direction of the sort
            // as well as the choice of entries.
            EXPECT_LT(first->y1, last->y1);
        }
        // A count above the selection lists every entry.
        ready(w, {3});
        w.optLastX(1)->SetValue(true);
        w.txtLastX->SetText(QStringLiteral("60"));
        w.cboEVISort->SetListIndex(0);
        w.EVI_ReadReportOptions();
        w.PlanReportPages();
        print(w);
        ASSERT_FALSE(docs().isEmpty());
        EXPECT_EQ(rowsOf(docs()[0].pages[0]), 30);
        EXPECT_TRUE(onPage(docs()[0].pages[0], QStringLiteral("Entry 1")));
    });
}

// ------------------------------------------------------------------ ranges

TEST_F(StudentReportRun, SingleStudentWithoutAnyMark)
{
    studentReport(Diaz, [this](frmEVI &w) {
        // The student has no marks, so a single run asks first. No prints nothing and shows
        // exactly one box.
        ready(w, {4});
        answerBoxes({vb::vbNo});
        print(w);
        EXPECT_TRUE(docs().isEmpty());
        ASSERT_EQ(vb::BoxScript::Shown().size(), 1);
        const vb::ShownBox &box = vb::BoxScript::Shown().last();
        EXPECT_EQ(box.title, "PRINT 'Voidel' REPORT");
        EXPECT_EQ(box.text, "Diaz, Marco has an overall grade of 'Voidel'." + LF + LF + "Do you want to print a report?");
        EXPECT_EQ(box.buttons, vb::vbYesNo);
        EXPECT_EQ(box.icon, vb::vbCritical);
        // The second button, No, is the default, so pressing Enter prints nothing for a student
        // without marks.
        EXPECT_EQ(box.defaultButton, vb::vbDefaultButton2);

        // Yes prints the report, with the name in its heading.
        answerBoxes({vb::vbYes});
        print(w);
        EXPECT_EQ(allHeadingNames(), QStringList{QStringLiteral("Diaz, Marco")});
    });
}

TEST_F(StudentReportRun, SequenceSkipsStudentsWithoutAnyMark)
{
    studentReport(Abernathy, [this](frmEVI &w) {
        ready(w, {4});
        // A sequence of five list entries, one of whom has no marks. The question says that
        // student will be left out, and at 1 page each the total is 4.
        w.cboEVISeq(0)->SetListIndex(0);
        w.cboEVISeq(1)->SetListIndex(4);
        range(w, 1);
        // Cancel on the question prints nothing.
        answerBoxes({vb::vbCancel});
        print(w);
        EXPECT_TRUE(docs().isEmpty());
        const vb::ShownBox &box = vb::BoxScript::Shown().last();
        EXPECT_EQ(box.title, "PRINT STUDENT REPORTS");
        EXPECT_EQ(box.buttons, vb::vbOKCancel);
        EXPECT_EQ(box.icon, vb::vbQuestion);
        EXPECT_EQ(box.text, "Print reports in sequence: " + LF + LF + "   From: " + w.cboEVISeq(0)->List(0) + LF +
                                "       To: " + w.cboEVISeq(0)->List(4) + LF + LF +
                                "There is one student in this sequence with an overall grade of 'Voidel'. This report "
                                "will not be printed as part of the sequence." +
                                LF + LF + "NOTE:  At 1 per student, a total of 4 pages will be printed.");

        answerBoxes({vb::vbOK});
        print(w);
        // The four students with marks print in list order. The markless student does not appear.
        EXPECT_EQ(allHeadingNames(), (QStringList{QStringLiteral("Abernathy-Quinn, Isabella"), QStringLiteral("Bell, Noah"),
                                                  QStringLiteral("Chen, Lily"), QStringLiteral("Fitzgerald-Moss, Katharine")}));
        expectOnePageDocumentsWithFooter();
        // The window shows the last student of the range.
        EXPECT_EQ(w.EviStudent, RecFitzgerald);
        EXPECT_EQ(CurrentStudentPosition, Fitzgerald);
    });
}

TEST_F(StudentReportRun, MarksBandTakesResultsAsTheyShow)
{
    studentReport(Abernathy, [this](frmEVI &w) {
        ready(w, {4});
        // A band from 60 to 70 percent. Whether a result falls in it depends on RoundOff, as the
        // cases trace.
        w.txtRange(0)->SetText(QStringLiteral("60"));
        w.txtRange(1)->SetText(QStringLiteral("70"));
        range(w, 2);
        // RoundOff 1: 59.5 shows as 60 (in) and 70.5 as 71 (out); 59.4 shows as 59 (out) and 70.4
        // as 70 (in). RoundOff 0: 60.0 is in and 70.1 is above 70, so out.
        const struct {
            int roundOff;
            float chen, fitzgerald;
            QStringList printed;
        } cases[] = {
            {1, 59.5f, 70.5f, {QStringLiteral("Chen, Lily")}},
            {1, 59.4f, 70.4f, {QStringLiteral("Fitzgerald-Moss, Katharine")}},
            {0, 60.0f, 70.1f, {QStringLiteral("Chen, Lily")}},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.chen);
            RoundOff = int16_t(c.roundOff);
            StudentResults[RecChen] = c.chen;
            StudentResults[RecFitzgerald] = c.fitzgerald;
            // The list ticks the band's students by the same rule.
            w.ShowReportRange();
            EXPECT_EQ(w.lstEVISelect->Selected(Chen - 1), c.printed.contains(QStringLiteral("Chen, Lily")));
            EXPECT_EQ(w.lstEVISelect->Selected(Fitzgerald - 1),
                      c.printed.contains(QStringLiteral("Fitzgerald-Moss, Katharine")));
            answerBoxes({vb::vbOK});
            print(w);
            // Each case has one student in the band, so the question has the singular and a total
            // of 1 page.
            EXPECT_EQ(vb::BoxScript::Shown().last().text,
                      "Print reports for 1 student with marks that range from 60 to 70%" + LF + LF +
                          "NOTE:  At 1 per student, a total of 1 page will be printed.");
            EXPECT_EQ(allHeadingNames(), c.printed);
            // The list position follows the student shown, so that choosing any student shows him.
            EXPECT_EQ(CurrentStudentPosition, w.cboEVIClass->ListIndex() + 1);
            EXPECT_EQ(StudentOrder[CurrentStudentPosition], w.EviStudent);
        }

        // Two students: the plural; none: nothing to print.
        RoundOff = 0;
        StudentResults[RecChen] = 65;
        StudentResults[RecFitzgerald] = 70;
        answerBoxes({vb::vbCancel});
        print(w);
        EXPECT_TRUE(vb::BoxScript::Shown().last().text.startsWith(
            QLatin1String("Print reports for 2 students with marks that range from 60 to 70%")));
        EXPECT_TRUE(docs().isEmpty());
        // A band of 95 to 99 holds no one, so the run stops with a notice and prints nothing.
        w.txtRange(0)->SetText(QStringLiteral("95"));
        w.txtRange(1)->SetText(QStringLiteral("99"));
        answerBoxes({vb::vbOK});
        print(w);
        EXPECT_TRUE(docs().isEmpty());
        const vb::ShownBox &box = vb::BoxScript::Shown().last();
        EXPECT_EQ(box.text, "No students have marks that range from 95 to 99%");
        EXPECT_EQ(box.title, "NO REPORTS TO PRINT");
        EXPECT_EQ(box.buttons, vb::vbOKOnly);
        EXPECT_EQ(box.icon, vb::vbCritical);
    });
}

TEST_F(StudentReportRun, SelectedStudentsAndTheRefusals)
{
    studentReport(Abernathy, [this](frmEVI &w) {
        ready(w, {3, 4});
        range(w, 3);
        // Range mode 3 with every tick cleared: the run stops with a notice before anything
        // prints.
        for (int d = 0; d < w.lstEVISelect->ListCount(); ++d)
            w.lstEVISelect->SetSelected(d, false);
        answerBoxes({vb::vbOK});
        print(w);
        EXPECT_TRUE(docs().isEmpty());
        EXPECT_EQ(vb::BoxScript::Shown().last().text, "No students have been selected.");
        EXPECT_EQ(vb::BoxScript::Shown().last().title, "NO REPORTS TO PRINT");

        // Selected students print whether or not they have a mark.
        w.lstEVISelect->SetSelected(Diaz - 1, true);
        answerBoxes({vb::vbOK});
        print(w);
        EXPECT_EQ(vb::BoxScript::Shown().last().text,
                  "Print reports for 1 student" + LF + LF + "NOTE:  At 2 per student, a total of 2 pages will be printed.");
        EXPECT_EQ(allHeadingNames(), (QStringList{QStringLiteral("Diaz, Marco"), QStringLiteral("Diaz, Marco")}));

        // No report type: the teacher is told to choose one.
        vb::BoxScript::ClearShown();
        ready(w, {});
        // With no report type ticked the print button is disabled, so its handler is called
        // directly to reach the message.
        EXPECT_FALSE(w.cmdEVIHC->isEnabled());
        answerBoxes({vb::vbOK});
        vb::PrinterRecorder::Clear();
        w.cmdEVIHC_Click();
        EXPECT_TRUE(docs().isEmpty());
        ASSERT_EQ(vb::BoxScript::Shown().size(), 1);
        EXPECT_EQ(vb::BoxScript::Shown()[0].title, "SELECT TYPE OF REPORT");
        EXPECT_EQ(vb::BoxScript::Shown()[0].text,
                  "Please select one of the following choices within  'Report Type':" + LF + LF +
                      "   -> a Detailed Report" + LF + "   -> a Summary Report" + LF +
                      "   -> both Detailed and Summary Reports");

        // Every column on a Letter page does not fit: told once, and nothing prints.
        vb::BoxScript::ClearShown();
        // Eleven boxes ask for more Detailed columns than fit a Letter page.
        ready(w, {3, 5, 6, 7, 8, 9, 10, 11, 16, 22, 24});
        w.cboEVISeq(0)->SetListIndex(0);
        w.cboEVISeq(1)->SetListIndex(4);
        range(w, 1);
        // Two OK answers: one for the sequence question and one for the width notice. The notice
        // is shown once for the whole sequence, not once per student.
        answerBoxes({vb::vbOK, vb::vbOK});
        print(w);
        EXPECT_TRUE(docs().isEmpty());
        EXPECT_EQ(shownBoxTitles(), (QStringList{QStringLiteral("PRINT STUDENT REPORTS"), QStringLiteral("DETAILED REPORT")}));
        EXPECT_EQ(vb::BoxScript::Shown().last().text,
                  "The number of columns you have selected will not fit the available width in the Detailed Report." + LF +
                      LF + "Please 'uncheck' one or more of the Optional Columns.");
    });
}

TEST_F(StudentReportRun, CancelInThePrinterChoicePrintsNothing)
{
    studentReport(Bell, [this](frmEVI &w) {
        ready(w, {3, 4});
        // Turns on the printer choice and has the dialog cancelled as soon as it is shown. It is
        // turned off again right after the click so later clicks in the same test do not show it.
        ShowPrinterDialog = 1;
        ui::WhenShown(QStringLiteral("frmSelectPrinter"),
                      [](vb::Form &d) { ui::Click(static_cast<frmSelectPrinter &>(d).cmdCancel); });
        print(w);
        ShowPrinterDialog = 0;
        // A cancelled choice prints nothing, shows no box and leaves the buttons usable.
        EXPECT_TRUE(docs().isEmpty());
        EXPECT_TRUE(vb::BoxScript::Shown().isEmpty());
        EXPECT_TRUE(w.cmdEVIHC->isEnabled());
        EXPECT_TRUE(w.cmdEVIExit->isEnabled());
    });
}

TEST_F(StudentReportRun, ThePrinterChoiceKeepsTheWindowsChoices)
{
    // The window is activated again as the printer choice closes: that is no return from another
    // window, and the student and the SchoolConnects file's entry stay as picked.
    studentReport(Abernathy, [this](frmEVI &w) {
        ready(w, {4});
        // The student and the entry are changed from their starting values before printing, so any
        // reset made when the window is activated again would show in the checks.
        ui::Pick(w.cboEVIClass, Chen - 1);
        w.cboSC_Entry->SetListIndex(2);
        ShowPrinterDialog = 1;
        ui::WhenShown(QStringLiteral("frmSelectPrinter"),
                      [](vb::Form &d) { ui::Click(static_cast<frmSelectPrinter &>(d).cmdApply); });
        print(w);
        // Lets the events queued as the dialog closes run, including the window's activation,
        // before the choices are checked.
        ui::Settle();
        ShowPrinterDialog = 0;
        EXPECT_EQ(allHeadingNames(), QStringList{QStringLiteral("Chen, Lily")});
        EXPECT_EQ(w.cboEVIClass->ListIndex(), Chen - 1);
        EXPECT_EQ(w.cboSC_Entry->ListIndex(), 2);

        // Nor is the window's own Select Printer, which shows the same dialog.
        ui::WhenShown(QStringLiteral("frmSelectPrinter"),
                      [](vb::Form &d) { ui::Click(static_cast<frmSelectPrinter &>(d).cmdApply); });
        // The window's own Select Printer button shows the same dialog and must keep the choices
        // in the same way.
        ui::Click(w.cmdEVISelectPrinter);
        ui::Settle();
        EXPECT_EQ(w.cboEVIClass->ListIndex(), Chen - 1);
        EXPECT_EQ(w.cboSC_Entry->ListIndex(), 2);
    });
}

TEST_F(StudentReportRun, PrinterFailureAndClosingDuringARun)
{
    studentReport(Bell, [this](frmEVI &w) {
        ready(w, {3, 4});
        // While the run is under way the window will not close.
        bool stayed = false;
        QTimer closer;
        closer.setInterval(0);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (w.ReportRunActive() && !stayed) {
                w.close();
                stayed = w.isVisible() && !w.IsUnloading();
            }
        });
        closer.start();
        print(w);
        closer.stop();
        EXPECT_TRUE(stayed);
        // The run still ends normally: boxes 3 and 4 give two one-page documents.
        EXPECT_EQ(docs().size(), 2);

        // A printer that fails: the window reports it, the page in hand is dropped and the
        // buttons and captions come back.
        vb::Printer().SetBackend(std::make_shared<JammedPrinter>());
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdEVIHC);
        ASSERT_EQ(shownBoxTexts().size(), 1);
        // The box text is checked only for the number 482.
        EXPECT_TRUE(shownBoxTexts()[0].contains(QStringLiteral("482")));
        EXPECT_FALSE(vb::Printer().DocumentOpen());
        EXPECT_FALSE(w.imgEVIHCIcon->isVisible());
        EXPECT_TRUE(w.cmdEVIHC->isEnabled());
        EXPECT_TRUE(w.cmdEVIExit->isEnabled());
        EXPECT_FALSE(w.ReportRunActive());
        EXPECT_EQ(w.lblEVIPrint->Caption(), "PRINT REPORT for: Bell, Noah");
        // Sets the current printer back to index 0 after the jammed backend.
        vb::SetCurrentPrinter(0);
    });
}

// ------------------------------------------------------------------ comments

TEST_F(StudentReportRun, MissingCommentOfOneStudent)
{
    studentReport(Bell, [this](frmEVI &w) {
        ready(w, {4});
        // Comments count as loaded, the student's comment is emptied, and option 2 (the comment
        // from the file) is read, so the comment check runs before printing.
        StudentCommentsLoaded = 1;
        StudentComments[RecBell].clear();
        w.optComment(2)->SetValue(true);
        w.EVI_ReadReportOptions();
        // No stops at the first box. Yes then Yes prints with a blank comment box. Yes then No
        // prints without a box. Yes then Cancel prints nothing.
        const struct {
            QList<int> answers;
            int documents;
            bool box;
        } cases[] = {
            {{vb::vbNo}, 0, false},
            {{vb::vbYes, vb::vbYes}, 1, true},
            {{vb::vbYes, vb::vbNo}, 1, false},
            {{vb::vbYes, vb::vbCancel}, 0, false},
        };
        for (const auto &c : cases) {
            // The trace label is the number of answers times ten plus the last answer's value.
            SCOPED_TRACE(c.answers.size() * 10 + c.answers.last());
            printAnswering(w, c.answers);
            ASSERT_EQ(docs().size(), c.documents);
            if (c.documents > 0)
                EXPECT_EQ(onPage(docs()[0].pages[0], QStringLiteral("COMMENT")), c.box);
            const QList<vb::ShownBox> &shown = vb::BoxScript::Shown();
            // One box is shown per queued answer, so a case with one answer never reaches the
            // blank-box question.
            ASSERT_EQ(shown.size(), c.answers.size());
            EXPECT_EQ(shown[0].title, "COMMENT CHECK");
            EXPECT_EQ(shown[0].text, "There is no comment on file for Bell, Noah" + LF + LF +
                                         "Do you want to print this report anyway?");
            EXPECT_EQ(shown[0].defaultButton, vb::vbDefaultButton2);
            if (shown.size() > 1) {
                EXPECT_EQ(shown[1].title, "PRINT BLANK COMMENT BOX");
                EXPECT_EQ(shown[1].text, "Do you want to print a BLANK COMMENT BOX for Bell, Noah");
                EXPECT_EQ(shown[1].buttons, vb::vbYesNoCancel);
                EXPECT_EQ(shown[1].defaultButton, vb::vbDefaultButton2);
            }
        }

        // A comment too long for the box even at 8 point.
        StudentComments[RecBell] = QString(QStringLiteral("A long comment about the work of the term. ")).repeated(40);
        answerBoxes({vb::vbYes});
        print(w);
        EXPECT_EQ(vb::BoxScript::Shown().last().text,
                  "The comment for Bell, Noah is too long and will be 'cut off'." + LF + LF +
                      "Do you want to print this report anyway?");
        EXPECT_EQ(docs().size(), 1);
    });
}

TEST_F(StudentReportRun, MissingCommentsOfASequence)
{
    studentReport(Abernathy, [this](frmEVI &w) {
        ready(w, {4});
        StudentCommentsLoaded = 1;
        // Records 1 to 5 lose their comments and then one gets a comment back, so four have none.
        // The sequence is the first five list entries, of whom four print because the markless one
        // is skipped.
        for (int s = 1; s <= 5; ++s)
            StudentComments[s].clear();
        StudentComments[RecAbernathy] = QStringLiteral("Works with great care.");
        w.optComment(2)->SetValue(true);
        w.EVI_ReadReportOptions();
        w.cboEVISeq(0)->SetListIndex(0);
        w.cboEVISeq(1)->SetListIndex(4);
        range(w, 1);
        // The first answer is the sequence question. No or Cancel on the comment questions prints
        // nothing. Yes then No prints four reports with a comment frame only on the one with a
        // comment. Yes then Yes gives all four a frame.
        const struct {
            QList<int> answers;
            int documents;
            int boxes;
        } cases[] = {
            {{vb::vbOK, vb::vbNo}, 0, 0},
            {{vb::vbOK, vb::vbYes, vb::vbCancel}, 0, 0},
            {{vb::vbOK, vb::vbYes, vb::vbNo}, 4, 1},
            {{vb::vbOK, vb::vbYes, vb::vbYes}, 4, 4},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.answers.size() * 10 + c.answers.last());
            printAnswering(w, c.answers);
            ASSERT_EQ(docs().size(), c.documents);
            int boxes = 0;
            for (const vb::PrintedDoc &d : docs())
                boxes += onPage(d.pages[0], QStringLiteral("COMMENT")) ? 1 : 0;
            EXPECT_EQ(boxes, c.boxes);
            const QList<vb::ShownBox> &shown = vb::BoxScript::Shown();
            ASSERT_EQ(shown.size(), c.answers.size());
            // The comment check comes second, after the sequence question, and counts the four
            // students without a comment.
            EXPECT_EQ(shown[1].title, "COMMENT CHECK");
            EXPECT_TRUE(shown[1].text.startsWith(QLatin1String("Comments have not been entered for 4 students: ")));
            EXPECT_TRUE(shown[1].text.endsWith(LF + "Do you want to print this sequence anyway?"));
            if (shown.size() > 2) {
                EXPECT_EQ(shown[2].text,
                          "Do you want to print a BLANK COMMENT BOX for students without selected comments?");
                EXPECT_EQ(shown[2].buttons, vb::vbYesNoCancel);
            }
        }
    });
}

// ------------------------------------------------------------------ the PDF printer

TEST_F(StudentReportRun, ThePdfPrinterWritesTheRunAsOneFile)
{
    studentReport(Bell, [this](frmEVI &w) {
        ready(w, {3, 4});
        // The last printer of the list is chosen, and the run is expected to write PDF files
        // rather than recorded pages.
        vb::SetCurrentPrinter(vb::PrinterCount() - 1);
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdEVIHC);
        // Lets the writing finish before the files are listed.
        ui::Settle();
        const QStringList files = vb::PdfFilesWritten();
        // Both pages of the run, Detailed and Summary, go into one file. The texts from each page
        // must be found in it.
        ASSERT_EQ(files.size(), 1);
        const QString text = printed_page::pdfText(files.first());
        for (const char *expected : {"STUDENT REPORT", "Bell, Noah", "ENTRY TITLES", "CATEGORY ANALYSIS"})
            EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
    });
}

// ------------------------------------------------------------------ Mini reports

TEST_F(MiniReports, SevenStudentsAtFourAPage)
{
    // Must run before studentReport opens the window, so the window's lists include the three
    // added students.
    addStudents();
    studentReport(Abernathy, [this](frmEVI &w) {
        // A comment frame and the category table: four to a page.
        ready(w, {26}, {6}, true, 1);
        ASSERT_EQ(w.EviMiniPerPage, 4);
        EXPECT_EQ(w.lblPage1->Caption(), "@ 4 per page");
        w.cboEVISeq(0)->SetListIndex(0);
        // A sequence over the eight list entries. The markless student is skipped, leaving seven:
        // four on the first page and three on the second.
        w.cboEVISeq(1)->SetListIndex(7);
        range(w, 1);
        answerBoxes({vb::vbOK});
        print(w);
        EXPECT_EQ(vb::BoxScript::Shown().last().title, "PRINT MINI REPORTS  (@ 4 per page)");
        EXPECT_TRUE(vb::BoxScript::Shown().last().text.endsWith(
            QLatin1String("There is one student in this sequence with an overall grade of 'Voidel'. This report will not "
                          "be printed as part of the sequence.")));
        // The whole Mini run is one document of two pages.
        ASSERT_EQ(docs().size(), 1);
        ASSERT_EQ(docs()[0].pages.size(), 2);
        EXPECT_EQ(headingNames(docs()[0].pages[0]).size(), 4);
        EXPECT_EQ(headingNames(docs()[0].pages[1]).size(), 3);
        EXPECT_FALSE(allHeadingNames().contains(QStringLiteral("Diaz, Marco")));
        for (const vb::PrintPage &page : docs()[0].pages) {
            // Mini pages carry no program footer. Every page has a comment frame and the
            // categories table.
            for (const vb::PrintOp *op : texts(page))
                EXPECT_FALSE(op->text.startsWith(ProgramTitle));
            EXPECT_TRUE(onPage(page, QStringLiteral("COMMENT")));
            EXPECT_TRUE(onPage(page, QStringLiteral("CATEGORIES")));
        }
    });
}

TEST_F(MiniReports, SpaceBetweenReports)
{
    studentReport(Abernathy, [this](frmEVI &w) {
        // A band of 0 to 100 takes every student with a result in mode 2.
        w.txtRange(0)->SetText(QStringLiteral("0"));
        w.txtRange(1)->SetText(QStringLiteral("100"));
        const struct {
            int range; // 1 Sequential, 2 Marks, 3 Selected
            bool signature;
            double gap;
        } cases[] = {{1, false, 400}, {2, false, 500}, {3, false, 500}, {1, true, 200}, {3, true, 200}};
        for (const auto &c : cases) {
            SCOPED_TRACE(c.range * 10 + c.signature);
            ready(w, c.signature ? QList<int>{19} : QList<int>{}, {6}, true);
            w.cboEVISeq(0)->SetListIndex(0);
            // The sequence covers the first two list entries. In mode 3 the first two list entries
            // are ticked instead, so every case prints two reports.
            w.cboEVISeq(1)->SetListIndex(1);
            range(w, c.range);
            if (c.range == 3)
                for (int d = 0; d < w.lstEVISelect->ListCount(); ++d)
                    w.lstEVISelect->SetSelected(d, d <= 1);
            answerBoxes({vb::vbOK});
            print(w);
            ASSERT_EQ(docs().size(), 1);
            const vb::PrintPage &page = docs()[0].pages[0];
            const auto boxes = headingBoxes(page);
            ASSERT_GE(boxes.size(), 2);
            // Without a signature the first report ends at its heading box's bottom. With one, it
            // ends at the bottom of the ThickLineWidth box that spans the signature caption's y.
            double bottom = boxes[0]->y2;
            if (c.signature) {
                const vb::PrintOp *caption = find(page, QStringLiteral("Signature of Parent or Guardian"));
                ASSERT_NE(caption, nullptr);
                for (const vb::PrintOp &op : page)
                    if (op.kind == vb::PrintOp::Box && op.drawWidth == ThickLineWidth && op.y1 <= caption->y1 &&
                        op.y2 >= caption->y1)
                        bottom = op.y2;
            }
            // The half unit absorbs rounding of the page positions.
            EXPECT_NEAR(boxes[1]->y1 - bottom, c.gap, 0.5);
        }
    });
}

TEST_F(MiniReports, CategoryTableColumns)
{
    studentReport(Bell, [](frmEVI &w) {
        ready(w, {26}, {6}, true);
        const struct {
            int categories;
            double size;
            int columns, rows;
        } cases[] = {{8, 10, 4, 2}, {9, 8, 6, 3}};
        for (const auto &c : cases) {
            SCOPED_TRACE(c.categories);
            CategoryCount = int16_t(c.categories);
            // The list starts with a 0 so the categories sit at positions 1 to n, matching the
            // window's 1-based arrays.
            w.EviCategoryList = {0};
            for (int k = 1; k <= c.categories; ++k) {
                // Categories past the third get generated names, which must be unique because each
                // name is found on the page by its text.
                if (k > 3)
                    CategoryNames[k] = QStringLiteral("Strand%1").arg(k);
                w.EviCategoryList << int16_t(k);
            }
            w.EviCategoryCount = int16_t(c.categories);
            // Prints only the categories block from y 1400 onto a page of its own, without running
            // a whole report.
            const vb::PrintPage page = printed(w, [&w] {
                w.ReportLayout.NextY = 1400;
                w.eviHC_MiniCats();
            });
            QList<double> lefts;
            for (int k = 1; k <= c.categories; ++k) {
                const vb::PrintOp *name = find(page, CategoryNames[k]);
                ASSERT_NE(name, nullptr) << k;
                EXPECT_EQ(name->fontSize, c.size);
                if (!lefts.contains(name->x1))
                    lefts << name->x1;
            }
            const StudentReportLayout &L = w.ReportLayout;
            // The distinct left edges count the columns in use: (8 + 2 - 1) / 2 = 4 and (9 + 3 -
            // 1) / 3 = 3.
            EXPECT_EQ(lefts.size(), (c.categories + c.rows - 1) / c.rows);
            EXPECT_EQ(lefts[0], L.TableLeft);
            // Column 2 starts one share of the usable width to the right of the table's left edge,
            // plus 72, rounded to a whole unit.
            EXPECT_EQ(L.BlockColumnX[2], std::nearbyint(L.TableLeft + L.UsableWidth / double(c.columns) + 72));
            // Column positions are filled up to the chosen count, and the position after the last
            // is 0.
            EXPECT_NE(L.BlockColumnX[c.columns], 0);
            EXPECT_EQ(L.BlockColumnX[c.columns + 1], 0);
            // The value column starts the width of eight N's from the table's left edge at 4
            // columns, and of seven N's at 6 columns, measured at the case's point size.
            const QString sample = c.columns == 4 ? QStringLiteral("NNNNNNNN") : QStringLiteral("NNNNNNN");
            EXPECT_EQ(L.BlockValueX[1], std::nearbyint(L.TableLeft + width(sample, c.size, false)));
            // Rows of a column sit one under the other.
            int inFirst = 0;
            for (int k = 1; k <= c.categories; ++k)
                inFirst += find(page, CategoryNames[k])->x1 == L.TableLeft ? 1 : 0;
            EXPECT_EQ(inFirst, c.rows);
        }
    });
}

TEST_F(MiniReports, CategoryValuesAndNotes)
{
    studentReport(Bell, [](frmEVI &w) {
        const int tests = category(QStringLiteral("Tests"));
        const int assign = category(QStringLiteral("Assign"));
        // The code printed for a result of zero has spaces on either side. Values are compared
        // with one trailing space.
        ZeroMarkCode = QStringLiteral(" Z! ");
        // A category's value is the last text on its name's line.
        const auto valueOf = [&](const vb::PrintPage &page, int k) {
            return printed_page::lineOf(page, CategoryNames[k]).last();
        };
        const struct {
            const char *what;
            QList<int> heads; // 4 grade, 5 mode, 6 mark
            bool modeAsPercent;
            float tests, assign, assignMeans;
            const char *testsValue, *assignValue;
            bool modeNote;
        } cases[] = {
            {"percent", {6}, false, 20.0006f, 50, 70, "20.0 ", "50.0 ", false},
            {"a result of Zero! only, no result", {6}, false, 0.001f, 50, 0, "Z! ", "--- ", false},
            {"grade only", {4}, false, 20.0006f, 50, 70, "F ", "D- ", false},
            {"mode only", {5}, false, 20.0006f, 50, 70, "R ", "1 ", true},
            {"mode as percent", {5}, true, 20.0006f, 50, 70, "25.0 ", "55.0 ", true},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.what);
            ready(w, {26}, c.heads, true);
            // The percent box is set on the control after ready, and this test does not read the
            // options again or replan.
            w.chkModePercent->SetValue(c.modeAsPercent ? 1 : 0);
            StudentResults[tests * StudentStride + RecBell] = c.tests;
            StudentResults[assign * StudentStride + RecBell] = c.assign;
            CategoryClassMeans[assign * StudentStride + RecBell] = c.assignMeans;
            // The mode levels are set the same in every case, and only the mode cases show them.
            CategoryModeLevels[tests * StudentStride + RecBell] = 0;
            CategoryModeLevels[assign * StudentStride + RecBell] = 1;
            const vb::PrintPage page = printed(w, [&w] {
                w.ReportLayout.NextY = 1400;
                w.eviHC_MiniCats();
            });
            EXPECT_EQ(valueOf(page, tests), QString::fromLatin1(c.testsValue));
            EXPECT_EQ(valueOf(page, assign), QString::fromLatin1(c.assignValue));
            EXPECT_TRUE(onPage(page, QStringLiteral("CATEGORIES")));
            EXPECT_TRUE(onPage(page, QStringLiteral("(Categories may not be equally weighted.)")));
            // The note on the mode prints only when the mode is shown.
            EXPECT_EQ(onPage(page, QStringLiteral("(Results represent the Mode of each category.)")), c.modeNote);
            // The dotted leaders stop at the value's place.
            const vb::PrintOp *value = find(page, QString::fromLatin1(c.testsValue));
            ASSERT_NE(value, nullptr);
            // The value sits at the value column, and the dotted leader ". " is expected on the
            // page.
            EXPECT_EQ(value->x1, w.ReportLayout.BlockValueX[1]);
            EXPECT_NE(find(page, QStringLiteral(". ")), nullptr);
        }
    });
}

TEST_F(MiniReports, QuestionsOfTheRanges)
{
    studentReport(Bell, [this](frmEVI &w) {
        // No boxes, Mini: ten reports to a page, as the title states. The comment from the file
        // later brings that down to five.
        ready(w, {}, {6}, true);
        const QString title = QStringLiteral("PRINT MINI REPORTS  (@ 10 per page)");
        // The single and sequence questions name the student by the text in the sequence list.
        const QString bell = w.cboEVISeq(0)->List(Bell - 1);
        struct Case {
            const char *what;
            int range;
            std::function<void()> setUp;
            QList<int> answers;
            QStringList texts;
            QStringList titles;
            int reports;
        };
        // The cases run in order on one window and build on each other. The comment option set in
        // the third case stays until the marks case resets it to none, and the bands set by one
        // case stay for the next.
        const QList<Case> cases = {
            {"single", 0, [] {}, {vb::vbOK},
             {"Print reports in sequence: " + LF + LF + "   From: " + bell + LF + "       To: " + bell}, {title}, 1},
            {"single, cancelled", 0, [] {}, {vb::vbCancel}, {"Print reports in sequence: " + LF + LF + "   From: " + bell + LF + "       To: " + bell}, {title}, 0},
            {"single without a comment: an empty frame", 0,
             [&w] {
                 StudentCommentsLoaded = 1;
                 StudentComments[RecBell].clear();
                 w.optComment(2)->SetValue(true);
                 w.EVI_ReadReportOptions();
                 w.ShowReportRange();
             },
             {vb::vbOK, vb::vbYes},
             {"Print reports in sequence: " + LF + LF + "   From: " + bell + LF + "       To: " + bell,
              "Comments have not been entered for: Bell, Noah" + LF + LF + "Do you want to print this sequence anyway?"},
             {QStringLiteral("PRINT MINI REPORTS  (@ 5 per page)"), QStringLiteral("COMMENT CHECK")},
             1},
            {"marks", 2,
             [&w] {
                 w.optComment(0)->SetValue(true);
                 w.EVI_ReadReportOptions();
                 w.txtRange(0)->SetText(QStringLiteral("70"));
                 w.txtRange(1)->SetText(QStringLiteral("95"));
             },
             {vb::vbOK}, {QStringLiteral("Print reports for 3 students with marks that range from 70 to 95%")}, {title}, 3},
            {"no marks in range", 2,
             [&w] {
                 w.txtRange(0)->SetText(QStringLiteral("95"));
                 w.txtRange(1)->SetText(QStringLiteral("99"));
             },
             {vb::vbOK}, {QStringLiteral("No students have marks that range from 95 to 99%")},
             {QStringLiteral("NO REPORTS TO PRINT")}, 0},
            {"selected", 3,
             [&w] {
                 for (int d = 0; d < w.lstEVISelect->ListCount(); ++d)
                     w.lstEVISelect->SetSelected(d, d == Diaz - 1);
             },
             {vb::vbOK}, {QStringLiteral("Print reports for 1 student")}, {title}, 1},
            {"none selected", 3,
             [&w] {
                 for (int d = 0; d < w.lstEVISelect->ListCount(); ++d)
                     w.lstEVISelect->SetSelected(d, false);
             },
             {vb::vbOK}, {QStringLiteral("No students have been selected.")}, {QStringLiteral("NO REPORTS TO PRINT")}, 0},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            range(w, c.range);
            c.setUp();
            // The range is refreshed after the case's setup, so the band and ticks it set are the
            // ones the run uses.
            w.ShowReportRange();
            printAnswering(w, c.answers);
            // Titles and texts are checked as whole lists, so an extra box, such as a comment
            // check where none is expected, fails the case.
            EXPECT_EQ(boxTexts(), c.texts);
            EXPECT_EQ(shownBoxTitles(), c.titles);
            EXPECT_EQ(allHeadingNames().size(), c.reports);
            // std::string is compared with the case's text, because comparing the two char
            // pointers directly would compare addresses.
            if (c.what == std::string("single without a comment: an empty frame"))
                EXPECT_TRUE(!docs().isEmpty() && onPage(docs()[0].pages[0], QStringLiteral("COMMENT")));
        }
    });
}
