// The printed entry report and the printed seating plan with marks of the entry analysis window,
// on the fixture class QZTT06 (entry_analysis_fixture.h holds the class and the figures worked by
// hand), read back from the recording printer.
//
// Test 1 by hand: class average 10.0 of 20 = 50.0 %, median 57.5 %. Percents Adams 80, Chan 80,
// Baker 57.5, Fox 32.5, Diaz Zero! (rank 5), Evans no mark. Section averages a 4.8 of 10 (48 %),
// b 3.6 of 6 (60 %), c 1.6 of 4 (40 %): differences -2, +10, -10 from the class.
#include "entry_analysis_fixture.h"
#include "printed_page.h"

#include "core/calc/calc_results.h"
#include "core/calc/calculation.h"
#include "core/class_orders.h"
#include "app/frmSelectPrinter.h"
#include "core/program_config.h"
#include "core/seating_timetable.h"
#include "core/user_config.h"
#include "platform/msgbox.h"
#include "platform/printer.h"

#include <QImage>
#include <QProcess>
#include <algorithm>
#include <cmath>

using namespace QZ07_98;
using namespace printed_page;

namespace {

using Page = vb::PrintPage;

// Fixture for the printed entry report and seating plan. It reuses EntryAnalysisFixture's class
// and hand-worked figures, and each test reads back what the recording printer captured after a
// click on a print command.
class EntryReportPrintTest : public EntryAnalysisFixture {
protected:
    void SetUp() override
    {
        // The base fixture sets up the class first. The recorder is emptied afterwards, so docs()
        // holds only the jobs printed by the current test.
        EntryAnalysisFixture::SetUp();
        vb::PrinterRecorder::Clear();
    }

    // QZTT06 in the main window on Test 1, percents with one decimal.
    frmMain &openOnTest1()
    {
        // Each test starts from this state. RoundOff 0 gives one-decimal percents, and
        // ShowPrinterDialog 0 makes a print command go straight to the current printer without the
        // printer choice form. The seating test sets it to 1 to reach that form.
        frmMain &main = openClass();
        chooseEntry(main, 1);
        RoundOff = 0;
        ShowPrinterDialog = 0;
        return main;
    }
    static void showReportPanel(frmTTDisplay &f)
    {
        // The report command must be enabled before the click, and afterwards the form must report
        // panel 4 as current.
        ASSERT_TRUE(f.cmdTTD(4)->isEnabled());
        ui::Click(f.cmdTTD(4));
        ASSERT_EQ(f.CurrentPanel, 4);
    }
    // A click on a check box's square, as the teacher ticks it.
    static void tick(vb::CheckBox *box) { ui::ClickAt(box, QPoint(6, box->height() / 2)); }
    // tick() toggles, so it is only clicked when the box's checked state differs from the wanted
    // one. A second call with the same value does nothing. Ticking one box can untick another,
    // because Remarks and the below-average letters exclude each other.
    static void setTicked(vb::CheckBox *box, bool on)
    {
        if ((box->Value() == vb::vbChecked) != on)
            tick(box);
    }
    // Ticks the report's parts as the teacher does.
    static void chooseParts(frmTTDisplay &f, bool summary, bool sectionData, bool analysis)
    {
        // The three parts decide how many pages the report has and what the print command's
        // caption says.
        setTicked(f.chkTTHC_Summary, summary);
        setTicked(f.chkTTHC_SectMarks, sectionData);
        setTicked(f.chkTTHC_SectAnal, analysis);
    }
    // Each print click adds one document to the recorder's list, so the list's size counts print
    // jobs.
    static const QList<vb::PrintedDoc> &docs() { return vb::PrinterRecorder::Docs(); }

    // Label and value printed side by side, as one text.
    static bool hasPair(const Page &page, const QString &label, const QString &value)
    {
        // Finds the label, then looks for a text with exactly the value that starts where the
        // label ends (within half a unit) on the same top line. For example, "Avg./20: " followed
        // directly by "10.0".
        const vb::PrintOp *l = find(page, label);
        if (!l)
            return false;
        for (const vb::PrintOp *op : texts(page))
            if (op->text == value && std::abs(op->x1 - l->x2) < 0.5 && std::abs(op->y1 - l->y1) < 0.5)
                return true;
        return false;
    }
    // The horizontal and vertical lines of a page.
    static bool hasLine(const Page &page, double x1, double y1, double x2, double y2)
    {
        // Endpoints are compared in order, each within half a unit. A line recorded from the other
        // end does not match.
        for (const vb::PrintOp &op : page)
            if (op.kind == vb::PrintOp::Line && std::abs(op.x1 - x1) < 0.5 && std::abs(op.y1 - y1) < 0.5 &&
                std::abs(op.x2 - x2) < 0.5 && std::abs(op.y2 - y2) < 0.5)
                return true;
        return false;
    }
    // The bottom of the page header's box.
    static double headerBottom(const Page &page)
    {
        // Takes the bottom of the first Box operation on the page as the header's bottom. A page
        // without a box fails the test and returns 0.
        for (const vb::PrintOp &op : page)
            if (op.kind == vb::PrintOp::Box)
                return op.y2;
        ADD_FAILURE() << "no header box";
        return 0;
    }

    // Adds students to the mark set (records after the fixture's seven), each with 10 of 20 in
    // Test 1, until the set has `members`, and recomputes the lists and the entry.
    static void growSet(int members)
    {
        // members + 1 records are needed because one fixture record is not in the set. For
        // example, growSet(50) gives 51 records: the fixture's six members plus new records 8 to
        // 51.
        const int records = members + 1; // Gray (record 5) is not in the set
        for (int s = 8; s <= records; ++s) {
            // Three-digit padding, as in Student008, makes the alphabetical order of the added
            // names match their record order.
            StudentLastNames[s] = QStringLiteral("Student") + QString::number(s).rightJustified(3, u'0');
            StudentFirstNames[s] = QStringLiteral("Sam");
            StudentCodeNames[s] = QStringLiteral("CODE") + QString::number(s);
            StudentNumbers[s] = QStringLiteral("N") + QString::number(s);
            // Membership, raw marks and percents are flat arrays indexed by row * StudentStride +
            // record. Here the row is the current mark set, and for the marks it is entry 1.
            StudentMembership[CurrentMarkSet * StudentStride + s] = 1;
            // Every added student gets 10 of 20, which is 50 %, equal to the class average. The
            // added students change the number of rows but not the averages.
            RawMarks[1 * StudentStride + s] = 10;
            MarkPercents[1 * StudentStride + s] = 50;
        }
        // Clears membership above the last record so members from a bigger earlier call drop out.
        // Starting at 8 or later leaves the fixture's seven records untouched, even when members
        // is below 7.
        for (int s = std::max(8, records + 1); s <= MaxStudents; ++s)
            StudentMembership[CurrentMarkSet * StudentStride + s] = 0;
        StudentCount = int16_t(records);
        // The list orders are rebuilt and entry 1's statistics recomputed, so the report sees the
        // new members.
        BuildClassListOrders(CurrentMarkSet);
        CalcEntryStats(1);
    }
};

} // namespace

// ------------------------------------------------------------------ header and summary

TEST_F(EntryReportPrintTest, HeaderShowsTheEntryItsFiguresAndItsShares)
{
    frmMain &main = openOnTest1();
    withWindow(main, [&](frmTTDisplay &f) {
        showReportPanel(f);
        // The label reads "REPORT on ..." before printing and " PRINT ENTRY: ..." after, and the
        // print icon is hidden once the job is done.
        EXPECT_EQ(ui::Caption(f.lblTTDPrint), QStringLiteral("REPORT on ENTRY 1: Test 1"));
        ui::Click(f.cmdTTHC_Print);
        EXPECT_EQ(ui::Caption(f.lblTTDPrint), QStringLiteral(" PRINT ENTRY: 1 - Test 1"));
        EXPECT_FALSE(f.imgTTDHCIcon->isVisible());
        ASSERT_EQ(docs().size(), 1);
        const Page &page = docs()[0].pages.at(0);
        for (const QString &line : {SchoolName, ClassHeading})
            EXPECT_NE(find(page, line), nullptr) << line.toStdString();
        const vb::PrintOp *title = find(page, QStringLiteral("Test 1"));
        ASSERT_NE(title, nullptr);
        EXPECT_DOUBLE_EQ(title->fontSize, 14);
        EXPECT_TRUE(title->bold);
        // The title block runs from 432 to 4032, so its centre is 432 + 1800 = 2232. One unit of
        // slack is allowed.
        EXPECT_NEAR((title->x1 + title->x2) / 2, 432 + 1800, 1); // centred in the title block
        EXPECT_NE(find(page, QStringLiteral("Mathematics 10 - Entry: 1")), nullptr);
        // These are the header's figures from the hand-worked Test 1: average 10.0 of 20, which is
        // 50.0 %, and median 57.5 %.
        EXPECT_TRUE(hasPair(page, QStringLiteral("Avg./20: "), QStringLiteral("10.0")));
        EXPECT_TRUE(hasPair(page, QStringLiteral("Average: "), QStringLiteral("50.0%")));
        EXPECT_TRUE(hasPair(page, QStringLiteral("Median: "), QStringLiteral("57.5%")));
        // The weight is printed with a trailing space ahead of the share texts that follow it.
        EXPECT_TRUE(hasPair(page, QStringLiteral("Weight: "), QStringLiteral("2 ")));
        EXPECT_TRUE(hasPair(page, BlockHeading + QStringLiteral(": "), EntryTerms[1]));
        EXPECT_TRUE(hasPair(page, QStringLiteral("Category: "), QStringLiteral("Tests")));
        // The shares follow the weight in small type.
        const vb::PrintOp *share = find(page, f.CategoryShareText);
        ASSERT_NE(share, nullptr);
        EXPECT_DOUBLE_EQ(share->fontSize, 8);
        EXPECT_FALSE(share->bold);
        EXPECT_NE(find(page, f.OverallShareText), nullptr);
        // The page ends with the footer.
        EXPECT_TRUE(texts(page).last()->text.startsWith(ProgramTitle));

        // No shares for a method other than Average, nor for an entry of weight 0.
        for (auto change : {std::function<void()>([] { CalcMethod = 1; }),
                            std::function<void()>([] { CalcMethod = 0; EntryWeights[1] = 0; })}) {
            change();
            vb::PrinterRecorder::Clear();
            ui::Click(f.cmdTTHC_Print);
            ASSERT_EQ(docs().size(), 1);
            // Both the literal category share and the form's current share text must be missing
            // from the page.
            EXPECT_EQ(find(docs()[0].pages.at(0), QStringLiteral("40% of [Tests]")), nullptr);
            EXPECT_EQ(find(docs()[0].pages.at(0), f.CategoryShareText), nullptr);
        }
    });
}

TEST_F(EntryReportPrintTest, ALongClassHeadingStaysInsideItsBox)
{
    // The heading box's left part runs from the rule at 432 to the divider at 4032; a
    // 36-character heading shrinks into it, a longer one wraps, clear of both rules.
    frmMain &main = openOnTest1();
    withWindow(main, [&](frmTTDisplay &f) {
        showReportPanel(f);
        for (const QString &heading : {QStringLiteral("Grade 10B - History and Civics & Law - P2"),
                                       QStringLiteral("Grade 9 Mathematics & Computer Science with Applications - P2")}) {
            SCOPED_TRACE(heading.toStdString());
            ClassHeading = heading;
            vb::PrinterRecorder::Clear();
            ui::Click(f.cmdTTHC_Print);
            ASSERT_EQ(docs().size(), 1);
            const Page &page = docs()[0].pages.at(0);
            // headingLines gathers the text pieces the heading was printed as, whether it was
            // shrunk onto one line or wrapped.
            const QList<const vb::PrintOp *> lines = printed_page::headingLines(page, heading);
            ASSERT_FALSE(lines.isEmpty());
            for (const vb::PrintOp *op : lines) {
                // Each piece must keep 60 units clear of the left rule (432) and of the divider
                // (4032).
                EXPECT_GE(op->x1, 432 + 60);
                EXPECT_LE(op->x2, 4032 - 60);
                EXPECT_TRUE(op->bold);
            }
            // The entry's title follows under the heading.
            const vb::PrintOp *title = find(page, QStringLiteral("Test 1"));
            ASSERT_NE(title, nullptr);
            // The title's top may not rise more than one unit above the bottom of the heading's
            // last line.
            EXPECT_GE(title->y1, lines.last()->y2 - 1);
        }
    });
}

TEST_F(EntryReportPrintTest, SummaryRowsShowMarksDifferencesAndTheChosenColumns)
{
    frmMain &main = openOnTest1();
    withWindow(main, [&](frmTTDisplay &f) {
        showReportPanel(f);
        // Rank and Remarks are both ticked, so each row also shows a rank and, where one exists, a
        // remark.
        setTicked(f.chkTTHC_Rank, true);
        setTicked(f.chkTTHC_Remarks, true);
        ui::Click(f.cmdTTHC_Print);
        ASSERT_EQ(docs().size(), 1);
        const Page &page = docs()[0].pages.at(0);

        struct Row {
            QString name;
            QStringList line;
        };
        // Each row is list number, ". ", name, rank, raw mark, percent, difference from the
        // class's 50.0 % and remark. For Fox, 6.5 of 20 is 32.5 %, and 32.5 - 50 gives -17.5. For
        // Diaz, 0 - 50 gives -50.0. Evans has no rank and no difference.
        const Row rows[] = {
            {"Fox, Finn", {"6", ". ", "Fox, Finn", "4", "6.5", "32.5", "-17.5", "Handed in late!..."}},
            {"Adams, Ava", {"1", ". ", "Adams, Ava", "1", "16   ", "80.0", "30.0"}},
            {"Diaz, Dina", {"4", ". ", "Diaz, Dina", "5", " Zero!", "   Zero!", "-50.0"}},
            {"Evans, Eli", {"5", ". ", "Evans, Eli", "Voidel", " Voidel", "absent"}},
        };
        for (const Row &r : rows)
            EXPECT_EQ(lineOf(page, r.name), r.line) << r.name.toStdString();
        // Evans's "Voidel" stands 72 left of the raw-mark column ("X out" heads it).
        const vb::PrintOp *voidel = find(page, QStringLiteral("Voidel"));
        const vb::PrintOp *heading = find(page, QStringLiteral("X out"));
        ASSERT_TRUE(voidel && heading);
        // The 72-unit offset applies to Evans's "Voidel" in the raw-mark column, measured from
        // that column's "X out" heading.
        EXPECT_NEAR(voidel->x1, heading->x1 - 72, 0.01);
        EXPECT_TRUE(find(page, QStringLiteral("32.5"))->bold);
        EXPECT_NE(find(page, QStringLiteral("Remarks")), nullptr);
        EXPECT_NE(find(page, QStringLiteral("of: 20")), nullptr);
        // The two lines of the column headings stand a whole line apart.
        EXPECT_EQ(printed_page::overlappingTexts(page), QStringList());
    });
}

TEST_F(EntryReportPrintTest, BelowAverageLettersFollowTheHighlightRule)
{
    frmMain &main = openOnTest1();
    withWindow(main, [&](frmTTDisplay &f) {
        showReportPanel(f);
        setTicked(f.chkTTHC_BelowAvg, true);
        // Ticking the letters leaves Remarks unticked. The row has no Remarks column, and the
        // letters take its place.
        EXPECT_EQ(f.chkTTHC_Remarks->Value(), vb::vbUnchecked);
        struct Case {
            int mode;
            QString heading1, heading2;
            QStringList fox, diaz, baker; // letters after the difference
        };
        // Section averages are a 48 %, b 60 % and c 40 %. In mode 0 Fox's a (2.5 of 10, 25 %) and
        // b (2 of 6, 33 %) are more than 10 below their averages, while Baker's 45 %, 83 % and 50
        // % are not. Mode 1 marks sections under 50 %, which adds Baker's a (45 %) but not Fox's c
        // (exactly 50 %). Mode 2 marks nothing.
        const Case cases[] = {
            {0, "Section Marks >10%", "BELOW Section Average", {"a", "b"}, {"a", "b", "c"}, {}},
            {1, "", "Section Marks <50%", {"a", "b"}, {"a", "b", "c"}, {"a"}},
            {2, "", "", {}, {}, {}},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.mode);
            ui::Click(f.optTTHC_SectAnal(c.mode));
            vb::PrinterRecorder::Clear();
            ui::Click(f.cmdTTHC_Print);
            ASSERT_FALSE(docs().isEmpty());
            const Page &page = docs()[0].pages.at(0);
            // mid(after) drops the row's first texts and keeps only the letters after the
            // difference.
            auto letters = [&](const QString &name, int after) { return lineOf(page, name).mid(after); };
            EXPECT_EQ(letters("Fox, Finn", 6), c.fox);
            EXPECT_EQ(letters("Diaz, Dina", 6), c.diaz);
            EXPECT_EQ(letters("Baker, Beth", 6), c.baker);
            if (!c.heading1.isEmpty())
                EXPECT_NE(find(page, c.heading1), nullptr);
            if (!c.heading2.isEmpty())
                EXPECT_NE(find(page, c.heading2), nullptr);
        }
        // With Remarks the column holds the remarks, not the letters.
        ui::Click(f.optTTHC_SectAnal(0));
        setTicked(f.chkTTHC_Remarks, true);
        EXPECT_EQ(f.chkTTHC_BelowAvg->Value(), vb::vbUnchecked);
        vb::PrinterRecorder::Clear();
        ui::Click(f.cmdTTHC_Print);
        EXPECT_EQ(lineOf(docs()[0].pages.at(0), QStringLiteral("Diaz, Dina")).mid(6), QStringList());
    });
}

// ------------------------------------------------------------------ closing blocks

TEST_F(EntryReportPrintTest, DistributionAlwaysCountsByPercentRange)
{
    frmMain &main = openOnTest1();
    withWindow(main, [&](frmTTDisplay &f) {
        // Percents are Adams 80, Chan 80, Baker 57.5, Fox 32.5 and Diaz 0. That gives 2 below 40,
        // 1 in 50–59.9 and 2 in 80–89.9. Evans has no mark and is not counted.
        const QStringList expected = {"0 to 39.9:", "2", "40 to 49.9:", "0", "50 to 59.9:", "1", "60 to 69.9:", "0",
                                      "70 to 79.9:", "0", "80 to 89.9:", "2", "90 to 99.9:", "0", "100 & Over:", "0"};
        // The printout is checked under both distribution views of the panel. It must count by
        // percent range whatever the panel shows.
        for (int view : {0, 1}) {
            SCOPED_TRACE(view);
            ui::Click(f.cmdTTD(2));
            ui::Click(f.optDistribution(view));
            showReportPanel(f);
            // The panel's counts are copied before printing so the check after the print can see
            // whether printing altered them.
            const QList<int16_t> panelCounts(std::begin(f.DistributionCounts), std::end(f.DistributionCounts));
            vb::PrinterRecorder::Clear();
            ui::Click(f.cmdTTHC_Print);
            ASSERT_EQ(docs().size(), 1);
            const Page &page = docs()[0].pages.at(0);
            QStringList cells;
            for (int k = 1; k <= 8; ++k) {
                const vb::PrintOp *label = find(page, DistributionLabels[k]);
                ASSERT_NE(label, nullptr) << k;
                cells << label->text;
                // Its count is the next text printed on the same line.
                const auto all = texts(page);
                const int at = int(all.indexOf(label));
                cells << all.at(at + 1)->text;
            }
            EXPECT_EQ(cells, expected);
            EXPECT_NE(find(page, QStringLiteral("DISTRIBUTION")), nullptr);
            // The panel's own counts are left as they were.
            EXPECT_EQ(QList<int16_t>(std::begin(f.DistributionCounts), std::end(f.DistributionCounts)), panelCounts);
        }
    });
}

TEST_F(EntryReportPrintTest, SectionAnalysisAndSectionMarksBlocks)
{
    frmMain &main = openOnTest1();
    withWindow(main, [&](frmTTDisplay &f) {
        showReportPanel(f);
        chooseParts(f, false, false, true);
        // With only the analysis chosen, the caption promises one page.
        EXPECT_EQ(ui::Caption(f.cmdTTHC_Print), QStringLiteral("&Print - 1 page"));
        struct Rating {
            int16_t threshold;
            QString a, b, c;
        };
        const QString average = QStringLiteral("~ AVERAGE ~");
        // Differences are -2, +10 and -10. With a threshold of 10 all three count as average, so a
        // difference of exactly 10 is still average. With 5, b is above average and c is below.
        const Rating ratings[] = {{10, average, average, average},
                                  {5, average, QStringLiteral("ABOVE Average"), QStringLiteral("BELOW Average")}};
        for (const Rating &r : ratings) {
            SCOPED_TRACE(r.threshold);
            HighlightLow = r.threshold;
            vb::PrinterRecorder::Clear();
            ui::Click(f.cmdTTHC_Print);
            ASSERT_EQ(docs().size(), 1);
            const Page &page = docs()[0].pages.at(0);
            EXPECT_NE(find(page, QStringLiteral("SECTION ANALYSIS")), nullptr);
            EXPECT_EQ(find(page, QStringLiteral("SUMMARY")), nullptr);
            EXPECT_NE(find(page, QStringLiteral("Rating (± ") + QString::number(r.threshold) + QStringLiteral("%)")),
                      nullptr);
            EXPECT_EQ(lineOf(page, QStringLiteral(". ") + SectionTitles[1]),
                      QStringList({"a", ". " + SectionTitles[1], "10", "4.8", "48.0", "-2.0", r.a}));
            EXPECT_EQ(lineOf(page, QStringLiteral(". ") + SectionTitles[2]),
                      QStringList({"b", ". " + SectionTitles[2], "6", "3.6", "60.0", "10.0", r.b}));
            EXPECT_EQ(lineOf(page, QStringLiteral(". ") + SectionTitles[3]),
                      QStringList({"c", ". " + SectionTitles[3], "4", "1.6", "40.0", "-10.0", r.c}));
        }
        // The threshold is set back to 10 because mode 0 of the section marks below uses
        // HighlightLow as its 10 % rule.
        HighlightLow = 10;

        // Section data: the entry mark, the section marks starred by the rule, the note line.
        chooseParts(f, false, true, false);
        struct Marks {
            int mode;
            QString note;
            QStringList baker, fox;
        };
        const QString B4 = QStringLiteral("    ");
        // Each section mark is followed by a star or, without one, by spaces of the same width.
        // Single-digit marks are padded further (B4 is four spaces), so every cell is the same
        // width. The stars follow the same arithmetic as the letters: Fox's a and b in mode 0, and
        // additionally Baker's a (45 %) in mode 1.
        const Marks marks[] = {
            {0, "2. An asterisk (*) indicates a mark more than 10% BELOW the class average for that section.",
             {"11.5 ", "4.5 ", "5" + B4, "2" + B4}, {"6.5 ", "2.5*", "2*   ", "2" + B4}},
            {1, "2. An asterisk (*) indicates a mark less than 50% in that section.",
             {"11.5 ", "4.5*", "5" + B4, "2" + B4}, {"6.5 ", "2.5*", "2*   ", "2" + B4}},
            {2, "", {"11.5 ", "4.5 ", "5" + B4, "2" + B4}, {"6.5 ", "2.5 ", "2" + B4, "2" + B4}},
        };
        for (const Marks &m : marks) {
            SCOPED_TRACE(m.mode);
            ui::Click(f.optTTHC_SectAnal(m.mode));
            vb::PrinterRecorder::Clear();
            ui::Click(f.cmdTTHC_Print);
            ASSERT_EQ(docs().size(), 1);
            const Page &page = docs()[0].pages.at(0);
            EXPECT_NE(find(page, QStringLiteral("SECTION MARKS")), nullptr);
            // mid(3) drops the list number, ". " and the name, leaving the entry mark and the
            // three section marks.
            EXPECT_EQ(lineOf(page, QStringLiteral("Baker, Beth")).mid(3), m.baker);
            EXPECT_EQ(lineOf(page, QStringLiteral("Fox, Finn")).mid(3), m.fox);
            // Diaz's zero section marks carry a star in all three modes, including mode 2, which
            // stars no other mark.
            EXPECT_EQ(lineOf(page, QStringLiteral("Diaz, Dina")).mid(3),
                      QStringList({" Zero!", "0*   ", "0*   ", "0*   "}));
            // Evans's row holds only "Voidl " and no section marks.
            EXPECT_EQ(lineOf(page, QStringLiteral("Evans, Eli")).mid(3), QStringList({"Voidl "}));
            const bool noted = std::any_of(page.begin(), page.end(),
                                           [](const vb::PrintOp &op) { return op.text.startsWith("2. An asterisk"); });
            // The asterisk note line appears exactly when the mode has a rule.
            EXPECT_EQ(noted, !m.note.isEmpty());
            if (!m.note.isEmpty())
                EXPECT_NE(find(page, m.note), nullptr);
            EXPECT_EQ(find(page, QStringLiteral("DISTRIBUTION")), nullptr); // none after section data
        }
    });
}

// ------------------------------------------------------------------ pages

TEST_F(EntryReportPrintTest, PagesHoldFiftyStudentsAndTheClosingBlocksMoveWhenFull)
{
    frmMain &main = openOnTest1();
    withWindow(main, [&](frmTTDisplay &f) {
        showReportPanel(f);
        struct Case {
            int members;
            int sections;
            bool summary, sectionData, analysis;
            QString caption;
            int pages;          // print jobs
            bool closingAlone;  // the closing blocks on a page of their own after the summary
        };
        // Each job is one page. The caption changes only with the parts chosen, never with the
        // number of students, and with no part chosen it reads "Print - 0 pages" with the command
        // disabled.
        const Case cases[] = {
            {50, 3, true, false, false, "&Print - 1 page", 2, true},  // 49 > 48
            {51, 3, true, false, false, "&Print - 1 page", 2, false}, // 51 and the closing blocks
            {90, 10, true, false, true, "&Print - 1 page", 3, true},  // 39 + 10 > 48
            {90, 9, true, false, true, "&Print - 1 page", 2, false},  // 39 + 9 = 48: they stay
            {90, 9, false, true, true, "&Print - 1 page", 2, false},
            {90, 3, true, true, false, "&Print - 2 pages", 4, false},
            {6, 3, false, false, true, "&Print - 1 page", 1, false},
            {6, 3, false, false, false, "Print - 0 pages", 0, false},
        };
        for (const Case &c : cases) {
            // The trace tag packs both numbers together, for example 9010 for 90 members and 10
            // sections.
            SCOPED_TRACE(c.members * 100 + c.sections);
            growSet(c.members);
            // Every section gets an out-of of 10. Titles are filled only where empty, so the
            // fixture's titles of sections 1 to 3 stay.
            SectionCount = int16_t(c.sections);
            for (int i = 1; i <= c.sections; ++i) {
                SectionOutOf[i] = 10;
                if (SectionTitles[i].isEmpty())
                    SectionTitles[i] = QStringLiteral("Part ") + QString::number(i);
            }
            chooseParts(f, c.summary, c.sectionData, c.analysis);
            EXPECT_EQ(ui::Caption(f.cmdTTHC_Print), c.caption);
            EXPECT_EQ(f.cmdTTHC_Print->isEnabled(), c.pages > 0);
            vb::PrinterRecorder::Clear();
            // The command is clicked only when the case expects pages, since it is disabled
            // otherwise.
            if (c.pages > 0)
                ui::Click(f.cmdTTHC_Print);
            ASSERT_EQ(docs().size(), c.pages);
            for (const vb::PrintedDoc &d : docs())
                EXPECT_EQ(d.pages.size(), 1);
            if (c.pages == 0)
                continue;
            // Every page starts with the header and ends with the footer.
            for (const vb::PrintedDoc &d : docs()) {
                EXPECT_NE(find(d.pages[0], QStringLiteral("Test 1")), nullptr);
                EXPECT_TRUE(texts(d.pages[0]).last()->text.startsWith(ProgramTitle));
            }
            const Page &first = docs()[0].pages[0];
            // The first page holds a row numbered 50 but none numbered 51, so a page takes fifty
            // summary rows.
            if (c.summary && c.members >= 50) {
                EXPECT_FALSE(lineOf(first, QStringLiteral("50")).isEmpty());
                EXPECT_TRUE(lineOf(first, QStringLiteral("51")).isEmpty());
            }
            // Without section data, the closing blocks are checked on the last job. The
            // distribution is always there, the analysis only when chosen, and SUMMARY is missing
            // only when the closing blocks stand on a page of their own.
            if (c.summary && !c.sectionData) {
                const Page &last = docs().last().pages[0];
                EXPECT_NE(find(last, QStringLiteral("DISTRIBUTION")), nullptr);
                EXPECT_EQ(find(last, QStringLiteral("SECTION ANALYSIS")) != nullptr, c.analysis);
                EXPECT_EQ(find(last, QStringLiteral("SUMMARY")) == nullptr, c.closingAlone);
            }
        }
        // No print command means no web page either.
        EXPECT_FALSE(f.cmdTTHC_Print->isEnabled());
    });
}

// ------------------------------------------------------------------ report panel

TEST_F(EntryReportPrintTest, ReportPanelThresholdsAndColumnChoices)
{
    frmMain &main = openOnTest1();
    withWindow(main, [&](frmTTDisplay &f) {
        showReportPanel(f);
        // The flag is cleared so the threshold edit below can be seen to set it.
        UserConfigChanged = 0;
        // Focus moves to the exit button after typing so the box's leave handling runs. Settle
        // lets the resulting events finish before the checks.
        auto retype = [&](vb::TextBox *box, const QString &text) {
            ui::Enter(box);
            box->selectAll();
            ui::Type(box, text);
            f.cmdTTDExit->setFocus(Qt::MouseFocusReason);
            ui::Settle();
        };
        // Going into a box chooses its rule; thresholds beyond 100 are kept.
        retype(f.txtTTHC_Trigger2, QStringLiteral("150"));
        EXPECT_TRUE(f.optTTHC_SectAnal(1)->Value());
        EXPECT_EQ(HighlightHigh, 150);
        EXPECT_EQ(UserConfigChanged, 1);
        retype(f.txtTTHC_Trigger2, QStringLiteral("1234"));
        EXPECT_EQ(HighlightHigh, 123); // three digits at most
        // An emptied box takes back its previous value, 10, and still selects rule 0 because it
        // was entered.
        retype(f.txtTTHC_Trigger, QString());
        EXPECT_TRUE(f.optTTHC_SectAnal(0)->Value());
        EXPECT_EQ(f.txtTTHC_Trigger->Text(), QStringLiteral("10"));
        // One OK is queued for the error box the bad entry brings up.
        answerBoxes({vb::vbOK});
        retype(f.txtTTHC_Trigger, QStringLiteral("1x"));
        ASSERT_EQ(vb::BoxScript::Shown().size(), 1);
        EXPECT_EQ(vb::BoxScript::Shown().first().title, QStringLiteral("INPUT ERROR"));
        // After the rejected "1x" the threshold keeps its earlier value.
        EXPECT_EQ(HighlightLow, 10);
        retype(f.txtTTHC_Trigger, QStringLiteral("12"));
        EXPECT_EQ(HighlightLow, 12);

        // Remarks and the below-average letters exclude each other; unticking changes nothing.
        setTicked(f.chkTTHC_Remarks, false);
        tick(f.chkTTHC_BelowAvg);
        tick(f.chkTTHC_Remarks);
        EXPECT_EQ(f.chkTTHC_BelowAvg->Value(), vb::vbUnchecked);
        tick(f.chkTTHC_BelowAvg);
        EXPECT_EQ(f.chkTTHC_Remarks->Value(), vb::vbUnchecked);
        // This third tick unticks the letters. Remarks must stay unticked, since only ticking one
        // box clears the other.
        tick(f.chkTTHC_BelowAvg);
        EXPECT_EQ(f.chkTTHC_Remarks->Value(), vb::vbUnchecked);
    });
}

// ------------------------------------------------------------------ seating plan

TEST_F(EntryReportPrintTest, SeatingPlanPrintsEverySeatedStudentInBoxes)
{
    frmMain &main = openOnTest1();
    withWindow(main, [&](frmTTDisplay &f) {
        // The seating panel is opened with SeatNameOrder set to 1. The checks below look for the
        // surname with its comma and the first name as separate texts.
        SeatNameOrder = 1;
        ui::Click(f.cmdTTD(3));
        ASSERT_TRUE(f.cmdHCSeat->isEnabled());
        const QString note = QStringLiteral("NOTE: 1 student is not shown.");

        // Percent (All): the 3 × 3 plan with seat 3 left out; Gray is not in the set.
        ui::Click(f.optTTDSeat(0));
        ui::Click(f.cmdHCSeat);
        ASSERT_EQ(docs().size(), 1);
        const Page &page = docs()[0].pages.at(0);
        EXPECT_NE(find(page, QStringLiteral("Test 1")), nullptr); // the report's header
        // A letter page in twips is 12240 × 15840. The plan's bottom sits 1080 above the page's
        // foot, and its free height runs from 400 below the header box down to that bottom.
        const double w = 12240, h = 15840;
        const double yb = h - 1080;
        const double fh = std::nearbyint(yb - (headerBottom(page) + 400));
        // Rows run across the page and seats run upward from the bottom. Three boxes share the
        // width after 936 for the margins and 55 for the gaps, and the height is shared the same
        // way.
        const double bw = std::nearbyint((w - 936 - 55) / 3);
        const double bh = std::nearbyint((fh - 55) / 3);
        EXPECT_TRUE(hasLine(page, 432, yb - bh, 432 + bw, yb - bh)); // seat 1, front of row 0
        // Seat 2 of row 0 sits one box height plus a 50 gap above seat 1.
        EXPECT_TRUE(hasLine(page, 432, yb - bh - (bh + 50), 432 + bw, yb - bh - (bh + 50)));
        EXPECT_FALSE(hasLine(page, 432, yb - bh - 2 * (bh + 50), 432 + bw, yb - bh - 2 * (bh + 50))); // seat 3
        for (const char *text : {"Adams,", "Ava", "80.0%", "57.5%", "Zero!", "32.5%"})
            EXPECT_NE(find(page, QString::fromLatin1(text)), nullptr) << text;
        // Gray is not in the mark set, and Evans has no seat, so neither name prints. Evans is the
        // one student the note counts.
        EXPECT_EQ(find(page, QStringLiteral("Gray,")), nullptr);
        EXPECT_EQ(find(page, QStringLiteral("Evans,")), nullptr);
        EXPECT_NE(find(page, note), nullptr);
        EXPECT_TRUE(texts(page).last()->text.startsWith(ProgramTitle));
        // After printing, the Edit Seats command is shown and the print icon is hidden again.
        EXPECT_TRUE(f.cmdEditSeats->isVisibleTo(&f));
        EXPECT_FALSE(f.imgHCSeat->isVisible());

        // Actual (All): mark and out-of.
        ui::Click(f.optTTDSeat(2));
        vb::PrinterRecorder::Clear();
        ui::Click(f.cmdHCSeat);
        ASSERT_EQ(docs().size(), 1);
        EXPECT_NE(find(docs()[0].pages[0], QStringLiteral("11.5/20")), nullptr);
        EXPECT_NE(find(docs()[0].pages[0], QStringLiteral("16/20")), nullptr);

        // From 40 to 80: every seated student still prints, and the unseated Evans, whom that
        // view does not list, is still counted in the note.
        f.txtMarkLow->SetText(QStringLiteral("40"));
        f.txtMarkHigh->SetText(QStringLiteral("80"));
        ui::Click(f.optTTDSeat(1));
        EXPECT_EQ(f.NotPlacedCount, 0);
        vb::PrinterRecorder::Clear();
        ui::Click(f.cmdHCSeat);
        ASSERT_EQ(docs().size(), 1);
        EXPECT_NE(find(docs()[0].pages[0], QStringLiteral("32.5%")), nullptr);
        EXPECT_NE(find(docs()[0].pages[0], note), nullptr);

        // Cancel in the printer choice prints nothing.
        ShowPrinterDialog = 1;
        ui::WhenShown(QStringLiteral("frmSelectPrinter"),
                      [](vb::Form &d) { ui::Click(static_cast<frmSelectPrinter &>(d).cmdCancel); });
        vb::PrinterRecorder::Clear();
        ui::Click(f.cmdHCSeat);
        EXPECT_TRUE(docs().isEmpty());
        EXPECT_TRUE(f.cmdEditSeats->isVisibleTo(&f));
        ShowPrinterDialog = 0;
    });
}

TEST_F(EntryReportPrintTest, SeatBoxesShareTheFreePage)
{
    frmMain &main = openOnTest1();
    withWindow(main, [&](frmTTDisplay &f) {
        ui::Click(f.cmdTTD(3));
        struct Case {
            int16_t rows, seats;
            // 11304 is 12240 - 936. For 2 rows, 11304 / 2 = 5652. For 10 rows, (11304 - 440) / 10
            // = 1086.4, which rounds to 1086.
            double bw; // (11304 - 55 × (rows - 2)) / rows, rounded
        };
        const Case cases[] = {{2, 2, 5652}, {10, 10, 1086}};
        for (const Case &c : cases) {
            SCOPED_TRACE(c.rows);
            SeatRows = c.rows;
            SeatsPerRow = c.seats;
            // Every SeatMarks entry is set to 0 before each grid is printed.
            std::fill(std::begin(SeatMarks), std::end(SeatMarks), int16_t(0));
            vb::PrinterRecorder::Clear();
            ui::Click(f.cmdHCSeat);
            ASSERT_EQ(docs().size(), 1);
            const Page &page = docs()[0].pages[0];
            const double yb = 15840 - 1080;
            const double fh = std::nearbyint(yb - (headerBottom(page) + 400));
            const double bh = std::nearbyint((fh - 55 * (c.seats - 2)) / c.seats);
            // The last seat of the last row: top right of the plan.
            const double left = 432 + (c.rows - 1) * (c.bw + 50);
            const double top = yb - bh - (c.seats - 1) * (bh + 50);
            EXPECT_TRUE(hasLine(page, left, top, left + c.bw, top));
            // Both the top edge and the right edge of that corner box must be drawn.
            EXPECT_TRUE(hasLine(page, left + c.bw, top, left + c.bw, top + bh));
        }
    });
}

// ------------------------------------------------------------------ to the PDF printer

TEST_F(EntryReportPrintTest, BothPrintoutsReachThePdfPrinter)
{
    frmMain &main = openOnTest1();
    withWindow(main, [&](frmTTDisplay &f) {
        // Selects the last printer in the list. The test then expects the two printouts to come
        // back as PDF files.
        vb::SetCurrentPrinter(vb::PrinterCount() - 1);
        showReportPanel(f);
        answerBoxes({vb::vbOK, vb::vbOK});
        ui::Click(f.cmdTTHC_Print);
        ui::Click(f.cmdTTD(3));
        ui::Click(f.cmdHCSeat);
        // The files are expected in print order: the report first, then the seating plan.
        const QStringList files = vb::PdfFilesWritten();
        ASSERT_EQ(files.size(), 2);
        auto text = [](const QString &pdf) {
            QProcess p;
            // The -layout option keeps texts that share a printed line together, so a label and
            // its value read as one string, as in "Avg./20: 10.0". Output goes to standard output.
            p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
            p.waitForFinished(30000);
            return QString::fromUtf8(p.readAllStandardOutput());
        };
        const QString report = text(files[0]);
        for (const char *t : {"Avg./20: 10.0", "Average: 50.0%", "Median: 57.5%", "SUMMARY", "Fox, Finn",
                              "Handed in late!...", "0 to 39.9:", "DISTRIBUTION"})
            EXPECT_TRUE(report.contains(QString::fromLatin1(t))) << t;
        const QString seats = text(files[1]);
        for (const char *t : {"Adams", "80.0%", "NOTE: 1 student is not shown."})
            EXPECT_TRUE(seats.contains(QString::fromLatin1(t))) << t;
    });
}
