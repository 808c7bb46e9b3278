// The charts of the student evaluation window on the fixture class QZEV06 (fixtures/QZEV06.md
// holds the hand-worked marks, class means and mode tallies): what each chart was last drawn
// with, the trends view's entry list and the "no data" path.
#include "evi_fixture.h"

#include "core/calc/calc_results.h"
#include "core/markset_tables.h"
#include "core/student_report_state.h"
#include "core/user_config.h"
#include "core/line_break.h"
#include "platform/msgbox.h"

#include <QKeySequence>

using namespace QZ07_98;

namespace {

// Class means of the selected entries 1, 2, 3, 4, 6 and 7 (a Zero! counts as 0.001).
const double Mean1 = 60.0005, Mean2 = 70, Mean3 = 73.3333, Mean4 = 70, Mean6 = 75, Mean7 = 61.25125;

const QString NoDataText = QStringLiteral("There is no valid data to display.");

class EviCharts : public EviWindowFixture {
protected:
    // Asserts the point count first so that a short series ends the test before any value past its
    // end is read; each Y value then only has to agree to within 0.001, which lets the
    // four-decimal means such as Mean3 = 73.3333 match.
    static void expectSeries(const vb::GraphProperties &g, int subset, const std::vector<double> &want)
    {
        ASSERT_EQ(g.Points, int(want.size())) << "subset " << subset;
        for (int i = 0; i < g.Points; ++i)
            EXPECT_NEAR(g.YData.value(subset, i), want[size_t(i)], 0.001) << "subset " << subset << " point " << i;
    }
    // Collects the point labels of the first Points points, in plotting order.
    static QStringList labels(const vb::GraphProperties &g)
    {
        QStringList out;
        for (int i = 0; i < g.Points; ++i)
            out << g.PointLabels.value(i);
        return out;
    }
    // Collects every row of the list box, top to bottom, so a whole list can be compared in one
    // check.
    static QStringList lines(const vb::ListBox *list)
    {
        QStringList out;
        for (int i = 0; i < list->ListCount(); ++i)
            out << list->List(i);
        return out;
    }
};

} // namespace

// Checks the line format on its own, with no window open: the entry number and title, or, when
// dates are asked for, the entry's date in the current format in place of the number.
TEST(EviTrendList, NumberedAndDatedLines)
{
    EntryTitles[7] = QStringLiteral("Quiz");
    EntryTitles[12] = QStringLiteral("Essay");
    EntryDates[12] = QStringLiteral("2006 10 05");
    DateFormat = 4; // day/month
    // The number of leading spaces differs for one-digit and two-digit entries: three before 7,
    // one before 12.
    EXPECT_EQ(TrendListLine(7, false), QStringLiteral("   7. Quiz"));
    EXPECT_EQ(TrendListLine(12, false), QStringLiteral(" 12. Essay"));
    // With format 4 the stored "2006 10 05" shows as day/month, "5/10": the year is dropped and
    // the leading zero is lost.
    EXPECT_EQ(TrendListLine(12, true), QStringLiteral("5/10 - Essay"));
}

TEST_F(EviCharts, TrendsPlotTheMarkedEntriesAgainstTheClassAverage)
{
    StudentReportSortOrder = 4; // "Mark +": the chart still runs in entry order
    studentReport(Bell, [this](frmEVI &w) {
        ui::Click(w.cmdEVI(2));
        ASSERT_TRUE(w.pnlEVI(2)->isVisible());
        // Although the report is sorted by mark, the chart's order column stays 0, so the points
        // follow entry order.
        EXPECT_EQ(w.GraphOrderColumn, 0);
        // Zero! in entries 1 and 7 plotted at 1; no mark in entry 6: left out.
        const vb::GraphProperties &g = w.PegoEVITrends->Drawn();
        expectSeries(g, 0, {1, 50, 50, 50, 1});
        // The class average series covers the same five entries as the student's series, including
        // entry 7, whose mean carries a Zero! counted as 0.001.
        expectSeries(g, 1, {Mean1, Mean2, Mean3, Mean4, Mean7});
        EXPECT_EQ(labels(g), QStringList({"1", "2", "3", "4", "7"}));
        EXPECT_EQ(lines(w.lstEVITrends), QStringList({"   1. Unit 1 Test", "   2. Lab 1", "   3. Lab 2",
                                                      "   4. Unit 2 Test", "   7. Quiz"}));
        // After filling, the list's selection rests on its last row, index 4 of the five lines.
        EXPECT_EQ(w.lstEVITrends->ListIndex(), 4);
        // Five points are drawn as bars; Chen's six below switch the chart to a ribbon.
        EXPECT_EQ(g.PlottingMethod, vb::GPM_BAR);
        EXPECT_EQ(g.MainTitle, QStringLiteral("TRENDS - Term: [ALL] - Cat: [ALL]"));
        EXPECT_EQ(g.SubsetLabels.value(0), QStringLiteral("Noah"));
        EXPECT_EQ(g.SubsetLabels.value(1), QStringLiteral("Class Average"));
        EXPECT_EQ(g.SubsetColors.value(1), QColor(255, 255, 0));
        EXPECT_EQ(g.SubsetColors.value(0), QColor(198, 0, 0));
        EXPECT_EQ(g.YAxisLabel, QStringLiteral("Mark (%)"));
        // Only the minimum of the Y axis is set by hand, so the top still scales with the data.
        EXPECT_EQ(g.ManualScaleControlY, vb::PEMSC_MIN);
        EXPECT_TRUE(w.PegoEVITrends->isVisible());
        // A press on a line opens the update window on its entry.
        int16_t entry = 0;
        // The hook records which entry was current when the update form appeared, then hides that
        // form so the test can go on.
        ui::WhenShown(QStringLiteral("frmMarkUpdate"), [&](vb::Form &f) {
            entry = CurrentEntry;
            f.Hide();
        });
        // Row 4 of the list is entry 7, not entry 5, because the list holds only the entries that
        // have marks.
        ui::Pick(w.lstEVITrends, 4);
        EXPECT_EQ(entry, 7);

        // Chen has six marks: a ribbon.
        w.cboEVIClass->SetListIndex(Chen - 1);
        const vb::GraphProperties &six = w.PegoEVITrends->Drawn();
        expectSeries(six, 0, {70, 80, 90, 70, 50, 75});
        EXPECT_EQ(six.PlottingMethod, vb::GPM_RIBBON);
        EXPECT_EQ(six.PointSize, 0);
        EXPECT_EQ(six.SubsetLabels.value(0), QStringLiteral("Lily"));
        EXPECT_EQ(w.lstEVITrends->ListCount(), 6);
    });
}

TEST_F(EviCharts, TrendsInDateOrderRunOldestFirst)
{
    StudentReportSortOrder = 3; // "Date -"
    DateFormat = 4;             // day/month
    studentReport(Fitzgerald, [](frmEVI &w) {
        ui::Click(w.cmdEVI(2));
        // A date sort sets the order column to 2, and the points then run by date, oldest first.
        EXPECT_EQ(w.GraphOrderColumn, 2);
        const vb::GraphProperties &g = w.PegoEVITrends->Drawn();
        EXPECT_EQ(labels(g), QStringList({"8/9", "12/9", "27/9", "11/10"}));
        expectSeries(g, 0, {80, 60, 85, 90});
        EXPECT_EQ(lines(w.lstEVITrends),
                  QStringList({"8/9 - Unit 1 Test", "12/9 - Lab 1", "27/9 - Unit 2 Test", "11/10 - Quiz"}));
        // The entry list of the chart starts at index 1, so mid(1, count) skips slot 0 and yields
        // exactly the plotted entries.
        EXPECT_EQ(w.GraphEntries.mid(1, w.GraphEntryCount), QList<int16_t>({1, 2, 4, 7}));
    });
}

TEST_F(EviCharts, StudentWithoutMarksHasNoTrendUntilTheNextStudent)
{
    // Queues a single OK for the one message box that the missing data raises.
    answerBoxes({vb::vbOK});
    studentReport(Diaz, [this](frmEVI &w) {
        ui::Click(w.cmdEVI(2));
        EXPECT_EQ(shownBoxTitles(), QStringList({"TRENDS - NO DATA"}));
        EXPECT_EQ(shownBoxTexts(), QStringList({"ALL entries for Diaz, Marco" + LF + "using Category: [ALL] - Term: [ALL]" +
                                                LF + "are labeled 'Voidel'." + LF + LF + NoDataText}));
        EXPECT_FALSE(w.PegoEVITrends->isVisible());
        EXPECT_EQ(lines(w.lstEVITrends), QStringList({"No Data"}));
        // Pressing "No Data" opens nothing.
        CurrentEntry = 99;
        ui::Pick(w.lstEVITrends, 0);
        EXPECT_EQ(CurrentEntry, 99);
        // Spinning down moves to Fitzgerald's record, which has marks, so the trend chart is shown
        // again with his four points.
        emit w.spnEVI->SpinDown();
        EXPECT_EQ(w.EviStudent, RecFitzgerald);
        EXPECT_TRUE(w.PegoEVITrends->isVisible());
        EXPECT_EQ(w.PegoEVITrends->Drawn().Points, 4);
        EXPECT_EQ(w.lstEVITrends->ListCount(), 4);
    });
}

TEST_F(EviCharts, ModalSharesOfTheWeightedTallies)
{
    studentReport(Chen, [this](frmEVI &w) {
        ui::Click(w.cmdEVI(4));
        ASSERT_TRUE(w.pnlEVI(4)->isVisible());
        const vb::GraphProperties &g = w.PegoEVI_Mode->Drawn();
        // Shares of 110: level 1 10, level 3 60, level 4 40.
        expectSeries(g, 0, {0, 9.1, 0, 54.5, 36.4});
        double sum = 0;
        for (int i = 0; i < g.Points; ++i)
            sum += g.YData.value(0, i);
        // The shares are rounded to one decimal each, so their sum only has to come within 0.2 of
        // 100; here 9.1 + 54.5 + 36.4 gives exactly 100.0.
        EXPECT_NEAR(sum, 100, 0.2);
        // Each level is labelled with its name and, in brackets, the mark it stands for, from R at
        // 0 up to level 4 at 80.
        EXPECT_EQ(labels(g), QStringList({"R  (0)", "1  (50)", "2  (60)", "3  (70)", "4  (80)"}));
        EXPECT_EQ(g.MainTitle, QStringLiteral("MODAL ANALYSIS - WEIGHTED - Term: [ALL] - Cat: [ALL]"));
        EXPECT_EQ(g.XAxisLabel, QStringLiteral("Mode Levels"));
        EXPECT_EQ(g.SubsetColors.value(0), QColor(255, 0, 0));
        EXPECT_EQ(g.FontSize, vb::PEFS_MEDIUM);
        EXPECT_EQ(w.lblMode->text(), QStringLiteral("Wt. Mode"));
        EXPECT_TRUE(w.lblEVIModeVal->isVisible());
        // No mark at all: every bar 0, the chart still shown, no message.
        w.cboEVIClass->SetListIndex(Diaz - 1);
        // Unlike the trends view, a student with no marks still gets a mode chart here: all five
        // bars are 0.
        expectSeries(w.PegoEVI_Mode->Drawn(), 0, {0, 0, 0, 0, 0});
        EXPECT_TRUE(w.PegoEVI_Mode->isVisible());
        EXPECT_TRUE(shownBoxTexts().isEmpty());
    });
}

TEST_F(EviCharts, ModalUnderEqualWeighting)
{
    WeightingMethod = 2;
    studentReport(Fitzgerald, [](frmEVI &w) {
        ui::Click(w.cmdEVI(4));
        const vb::GraphProperties &g = w.PegoEVI_Mode->Drawn();
        // One mark each: e2 60 at level 2, e1 80, e4 85 and e7 90 at level 4.
        expectSeries(g, 0, {0, 0, 25, 0, 75});
        EXPECT_TRUE(g.MainTitle.startsWith(QStringLiteral("MODAL ANALYSIS - EQUALLY WEIGHTED - Term: [ALL]")));
        EXPECT_EQ(w.lblMode->text(), QStringLiteral("Mode"));
    });
}

TEST_F(EviCharts, CategoryBarsByFormat)
{
    studentReport(Chen, [](frmEVI &w) {
        ui::Click(w.cmdEVI(1));
        const vb::GraphProperties &g = w.PegoEVI_Cat->Drawn();
        EXPECT_TRUE(w.PegoEVI_Cat->isVisible());
        EXPECT_EQ(g.MainTitle, QStringLiteral("CATEGORIES - Term: [ALL]"));
        EXPECT_EQ(labels(g), QStringList({"Tests", "Assign"}));
        // Format 0 gives Chen's category averages, Tests 71 and Assign 85, as blue bars.
        expectSeries(g, 0, {71, 85});
        EXPECT_EQ(g.SubsetColors.value(0), QColor(0, 0, 198));
        EXPECT_EQ(g.ShowYAxis, 0);
        EXPECT_FALSE(g.ShowAnnotations);
        ui::Click(w.optEVI_CAFormat(1));
        // Format 1 draws the same values, only in green.
        expectSeries(w.PegoEVI_Cat->Drawn(), 0, {71, 85});
        EXPECT_EQ(w.PegoEVI_Cat->Drawn().SubsetColors.value(0), QColor(0, 198, 0));
        // Mode: Tests at level 3, Assign at level 4, each drawn one higher.
        ui::Click(w.optEVI_CAFormat(2));
        const vb::GraphProperties &m = w.PegoEVI_Cat->Drawn();
        expectSeries(m, 0, {4, 5});
        EXPECT_EQ(m.YAxisLabel, QStringLiteral("Mode"));
        EXPECT_EQ(m.ManualScaleControlY, vb::PEMSC_MINMAX);
        // The maximum of 6 leaves room above the top bar of 5, level 4 drawn one higher.
        EXPECT_EQ(m.ManualMaxY, 6);
        EXPECT_EQ(m.ShowYAxis, 5);
        EXPECT_TRUE(m.ShowAnnotations);
        EXPECT_EQ(m.LeftMargin, QStringLiteral("XXX"));
        EXPECT_EQ(m.SubsetColors.value(0), QColor(255, 0, 0));
        // One horizontal line per level at heights 1 to 5, so each shifted bar lines up with the
        // line of its level.
        for (int l = 0; l <= 4; ++l) {
            EXPECT_EQ(m.HorzLineAnnotation.value(l), l + 1);
            EXPECT_EQ(m.HorzLineAnnotationType.value(l), 8);
        }
        // Each line's text is "|L" followed by the level name, R for the lowest level up to 4.
        EXPECT_EQ(m.HorzLineAnnotationText.value(0), QStringLiteral("|LR"));
        EXPECT_EQ(m.HorzLineAnnotationText.value(4), QStringLiteral("|L4"));
        // Bell's tests are mostly Zero! (mode R): a bar of 1; her labs at level 1: 2.
        w.cboEVIClass->SetListIndex(Bell - 1);
        // Level R drawn one higher gives a visible bar of 1 rather than an empty one.
        expectSeries(w.PegoEVI_Cat->Drawn(), 0, {1, 2});
    });
}

TEST_F(EviCharts, CategoryBarsOfZeroResultsAndOfNoMarks)
{
    // In T1 Bell's only test is a Zero!: 0.1 in every format.
    answerBoxes({vb::vbOK});
    studentReport(Bell, [this](frmEVI &w) {
        // Combo index 1 limits the report to term T1.
        w.cboEVITerm->SetListIndex(1);
        ui::Click(w.cmdEVI(1));
        for (int format : {2, 1, 0}) {
            ui::Click(w.optEVI_CAFormat(format));
            // The Zero! test stays at 0.1 in all three formats, while the labs give 50 in the two
            // mark formats and 2, that is level 1 plus one, in the mode format.
            expectSeries(w.PegoEVI_Cat->Drawn(), 0, {0.1, format == 2 ? 2.0 : 50.0});
        }
        // Diaz has no counted mark: bars of 0, and no trend of his tests.
        w.cboEVIClass->SetListIndex(Diaz - 1);
        expectSeries(w.PegoEVI_Cat->Drawn(), 0, {0, 0});
        // For the category view the message names the category [Tests] rather than the term and
        // category filters.
        EXPECT_EQ(shownBoxTexts(), QStringList({"ALL entries for Diaz, Marco in the Category [Tests] are labeled "
                                                "'Voidel'." + LF + LF + NoDataText}));
        EXPECT_FALSE(w.pegoEVI_CatTrends->isVisible());
        w.cboEVIClass->SetListIndex(Chen - 1);
        // Picking a student who has marks brings the category trend chart back.
        EXPECT_TRUE(w.pegoEVI_CatTrends->isVisible());
    });
}

TEST_F(EviCharts, OpeningTheCategoryViewTellsOnceThatAStudentHasNoData)
{
    answerBoxes({vb::vbOK});
    studentReport(Diaz, [this](frmEVI &w) {
        ui::Click(w.cmdEVI(1));
        // A single message is expected: one queued answer and one recorded title.
        EXPECT_EQ(shownBoxTitles(), QStringList({"TRENDS - NO DATA"}));
        EXPECT_FALSE(w.pegoEVI_CatTrends->isVisible());
    });
}

TEST_F(EviCharts, CategoryChartTitleUsesTheStrandWord)
{
    // With category word 1 the chart title uses "STRANDS" instead of "CATEGORIES".
    CategoryWord = 1;
    studentReport(Chen, [](frmEVI &w) {
        ui::Click(w.cmdEVI(1));
        EXPECT_EQ(w.PegoEVI_Cat->Drawn().MainTitle, QStringLiteral("STRANDS - Term: [ALL]"));
    });
}

TEST_F(EviCharts, CategoryTrendsOfAllEntriesAndOfThePickedCategory)
{
    studentReport(Chen, [this](frmEVI &w) {
        ui::Click(w.cmdEVI(1));
        // The first listed category is picked; its trend shows.
        EXPECT_FALSE(w.grdeviCatEnt->isVisible());
        EXPECT_TRUE(w.pegoEVI_CatTrends->isVisible());
        EXPECT_EQ(w.optCatExtra(1)->text(), QStringLiteral("Tests"));
        // The frame title gives the picked category with its entry count and the sort order.
        EXPECT_EQ(w.fraeviCatEnt->title(), QStringLiteral("Trends: Tests (3 Entries)    Sort by: Entry"));
        const vb::GraphProperties &g = w.pegoEVI_CatTrends->Drawn();
        expectSeries(g, 0, {70, 70, 75});
        // The class average covers only the Tests entries 1, 4 and 7.
        expectSeries(g, 1, {Mean1, Mean4, Mean7});
        EXPECT_EQ(g.PlottingMethod, vb::GPM_BAR);
        EXPECT_EQ(g.SubsetColors.value(1), QColor(225, 225, 0));
        EXPECT_EQ(g.ShowXAxis, 3);
        EXPECT_TRUE(g.MainTitle.isEmpty());
        // ALL: six entries, a line.
        ui::Click(w.optCatExtra(0));
        EXPECT_EQ(w.fraeviCatEnt->title(), QStringLiteral("Trends: ALL Entries    Sort by: Entry"));
        const vb::GraphProperties &all = w.pegoEVI_CatTrends->Drawn();
        expectSeries(all, 0, {70, 80, 90, 70, 50, 75});
        expectSeries(all, 1, {Mean1, Mean2, Mean3, Mean4, Mean6, Mean7});
        // Six entries draw as a line here, while the student trends view drew six as a ribbon.
        EXPECT_EQ(all.PlottingMethod, vb::GPM_LINE);
        EXPECT_EQ(all.PointSize, 0);
        // Another row picked, its trend chosen.
        ui::ClickCell(w.grdEVICatAnal, 2, 1);
        ui::Click(w.optCatExtra(1));
        EXPECT_EQ(w.fraeviCatEnt->title(), QStringLiteral("Trends: Assign (2 Entries)    Sort by: Entry"));
        expectSeries(w.pegoEVI_CatTrends->Drawn(), 0, {80, 90});
        // Its entries instead, then back to its trend.
        ui::Click(w.optCatExtra(2));
        EXPECT_TRUE(w.grdeviCatEnt->isVisible());
        EXPECT_FALSE(w.pegoEVI_CatTrends->isVisible());
        ui::Click(w.optCatExtra(1));
        EXPECT_FALSE(w.grdeviCatEnt->isVisible());
        EXPECT_TRUE(w.pegoEVI_CatTrends->isVisible());
        EXPECT_TRUE(shownBoxTexts().isEmpty());
    });
}

// A category named with "&" shows as typed on the trend options and the trend frame.
using EviDataLabel = EviCharts;

TEST_F(EviDataLabel, CategoryCaptionsShowTheNameAsTyped)
{
    const QString named = QStringLiteral("Tests & Quizzes");
    // Every Tests entry is moved to the new name, so the renamed category still holds its three
    // entries.
    for (int e = 1; e <= EntryCount; ++e)
        if (EntryCategories[e] == QStringLiteral("Tests"))
            EntryCategories[e] = named;
    CategoryNames[category(QStringLiteral("Tests"))] = named;
    studentReport(Chen, [&](frmEVI &w) {
        ui::Click(w.cmdEVI(1));
        for (QWidget *c : std::initializer_list<QWidget *>{w.optCatExtra(1), w.optCatExtra(2)}) {
            EXPECT_EQ(ui::ShownCaption(c), named);
            // The raw caption must yield no mnemonic, so the ampersand is not turned into a
            // keyboard shortcut.
            EXPECT_TRUE(QKeySequence::mnemonic(ui::Caption(c)).isEmpty());
        }
        EXPECT_EQ(ui::ShownCaption(w.fraeviCatEnt), QStringLiteral("Trends: Tests & Quizzes (3 Entries)    Sort by: Entry"));
    });
}
