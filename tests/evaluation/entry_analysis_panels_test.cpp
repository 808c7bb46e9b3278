// The Section Data, Distribution and Seating panels of the entry analysis window on the fixture
// class QZTT06 (entry_analysis_fixture.h holds the class and the figures worked by hand), and
// the two rules on sections that the entry reports share.
//
// Test 1 by hand: section averages over the five marked members (Diaz's Zero! counts as 0)
// a 24 / 5 = 4.8 of 10 (48 %), b 18 / 5 = 3.6 of 6 (60 %), c 8 / 5 = 1.6 of 4 (40 %); class
// average 50 %. With x = 10 the marks below 0.9 × average are starred: a below 4.32, b below
// 3.24, c below 1.44.
#include "entry_analysis_fixture.h"

#include "core/calc/calc_results.h"
#include "core/level_tables.h"
#include "core/seating_timetable.h"
#include "core/user_config.h"
#include "ui/window_table.h"
#include "evaluation/entry/entry_section_rules.h"
#include "ui/seat_grid.h"
#include "platform/charts.h"
#include "platform/grid.h"
#include "platform/msgbox.h"

#include <QSet>
#include <cmath>

using namespace QZ07_98;

namespace {

class EntryAnalysisPanelsTest : public EntryAnalysisFixture {
protected:
    // QZTT06 in the main window on Test 1, percents with one decimal, names by last name.
    frmMain &openOnTest1()
    {
        frmMain &main = openClass();
        chooseEntry(main, 1);
        RoundOff = 0;
        SeatNameOrder = 1;
        return main;
    }
    static QString caption(const QWidget *w) { return ui::Caption(w); }
    static void showPanel(frmTTDisplay &f, int panel)
    {
        ASSERT_TRUE(f.cmdTTD(panel)->isEnabled()) << "panel " << panel;
        ui::Click(f.cmdTTD(panel));
        ASSERT_EQ(f.CurrentPanel, panel);
    }
    // Types into a box as the teacher does: into the box, everything in it replaced, then a
    // click elsewhere (on a button, which does nothing on getting the focus).
    static void retype(frmTTDisplay &f, vb::TextBox *box, const QString &text)
    {
        ui::Enter(box);
        box->selectAll();
        ui::Type(box, text);
        f.cmdTTDExit->setFocus(Qt::MouseFocusReason);
        ui::Settle();
    }
    // The section columns (3..5) of a row of the marks grid.
    static QStringList sectionCells(const vb::MSGrid *g, int r) { return row(g, r).mid(2, 4); }
};

// A stand-in for the single-mark update window: it notes the list position it was opened on.
int16_t g_openedOn = 0;
class MarkUpdateStandIn : public vb::Form {
public:
    MarkUpdateStandIn() : vb::Form(QStringLiteral("frmMarkUpdate")) {}
};
vb::Form *LoadMarkUpdateStandIn() { return &vb::FormOf<MarkUpdateStandIn>(); }
void expectUpdateWindow()
{
    ui::WhenShown(QStringLiteral("frmMarkUpdate"), [](vb::Form &w) {
        g_openedOn = CurrentStudentPos;
        w.Hide();
    });
}

const QString B4 = QStringLiteral("    ");

} // namespace

// ------------------------------------------------------------------ Section Data

TEST_F(EntryAnalysisPanelsTest, SectionMarksAreStarredByTheChosenRule)
{
    frmMain &main = openOnTest1();
    withWindow(main, [&](frmTTDisplay &f) {
        showPanel(f, 1);
        vb::MSGrid *g = f.grdTTSectMarks;
        ASSERT_TRUE(g->isVisible());
        EXPECT_EQ(row(g, 0), QStringList({"", "\nSECTION DATA", "X out\nof 20", "a\n10", "b\n6", "c\n4", ""}));
        EXPECT_EQ(row(g, 1).mid(0, 3), QStringList({"1 ", " Adams, Ava", "16"}));
        EXPECT_EQ(row(g, 2).mid(0, 3), QStringList({"2 ", " Baker, Beth", "11.5"}));
        // Diaz (Zero!) is starred everywhere, Evans (no mark) has nothing, in every mode.
        const QStringList diaz = {"Zero!", "0*   ", "0*   ", "0*   ", ""};
        const QStringList evans = {"Voidl", "", "", "", ""};

        struct Case {
            int rule;           // the legend's option
            QStringList baker;  // entry mark and sections a, b, c, empty column
            QStringList fox;
        };
        const Case cases[] = {
            // > 10: a below 4.32, b below 3.24, c below 1.44.
            {0, {"11.5", "4.5 ", "5" + B4, "2" + B4, ""}, {"6.5", "2.5*", "2*   ", "2" + B4, ""}},
            // < 50: a below 5, b below 3, c below 2 (2 of 4 is exactly 50 %).
            {1, {"11.5", "4.5*", "5" + B4, "2" + B4, ""}, {"6.5", "2.5*", "2*   ", "2" + B4, ""}},
            {2, {"11.5", "4.5 ", "5" + B4, "2" + B4, ""}, {"6.5", "2.5 ", "2" + B4, "2" + B4, ""}},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.rule);
            ui::Click(f.optTT_SectAnal(c.rule));
            EXPECT_EQ(f.HighlightMode, c.rule);
            EXPECT_EQ(EntryReportOptions[7], c.rule);
            EXPECT_TRUE(f.optTTHC_SectAnal(c.rule)->Value()); // the report's choice follows
            EXPECT_EQ(sectionCells(g, 1), QStringList({"16", "9" + B4, "5" + B4, "2" + B4}));
            EXPECT_EQ(sectionCells(g, 2), c.baker.mid(0, 4));
            EXPECT_EQ(sectionCells(g, 4), diaz.mid(0, 4));
            EXPECT_EQ(sectionCells(g, 5), evans.mid(0, 4));
            EXPECT_EQ(sectionCells(g, 6), c.fox.mid(0, 4));
            EXPECT_EQ(g->TextAt(2, 6), QString());
        }

        // The labels of the two thresholds choose their rule.
        ui::Click(f.lblTT_Trigger);
        EXPECT_EQ(f.HighlightMode, 0);
        EXPECT_EQ(g->TextAt(2, 3), QStringLiteral("4.5 "));
        ui::Click(f.lblTT_Trigger2);
        EXPECT_EQ(f.HighlightMode, 1);
        EXPECT_EQ(g->TextAt(2, 3), QStringLiteral("4.5*"));

        // The section list names each section by its letter.
        vb::MSGrid *list = f.grdTTSectMarks2;
        EXPECT_EQ(list->Rows(), 4);
        EXPECT_EQ(list->TextAt(0, 1), QStringLiteral("SECTION\nDESCRIPTIONS"));
        EXPECT_EQ(QStringList({list->TextAt(1, 0), list->TextAt(2, 0), list->TextAt(3, 0)}),
                  QStringList({"a", "b", "c"}));

        // "Use:" by code name refills the grid in code-name order.
        ui::Pick(f.cboListBy, 1);
        EXPECT_EQ(g->TextAt(1, 1), QStringLiteral(" AVOCET"));
        EXPECT_EQ(g->TextAt(1, 3), QStringLiteral("2.5*"));
    });
}

TEST_F(EntryAnalysisPanelsTest, DetailBoxShowsTheChosenSectionAgainstTheClassAverage)
{
    frmMain &main = openOnTest1();
    withWindow(main, [&](frmTTDisplay &f) {
        showPanel(f, 1);
        EXPECT_TRUE(f.picSM2->isVisible());
        auto detail = [&f] {
            return QStringList({caption(f.lblSM2Title), caption(f.lblSM2MaxMarkTxt), caption(f.lblSM2SAvgTxt),
                                caption(f.lblSM2Rate1Txt), caption(f.lblRate)});
        };
        // Section a at first.
        EXPECT_EQ(detail(), QStringList({"a", "10", "4.8 out of 10  (48.0%)", "-2.0%", "Average"}));
        EXPECT_FALSE(f.lblBonus->isVisible());

        // From the list: b is exactly 10 points above the class, which rates Average at 10.
        ui::ClickCell(f.grdTTSectMarks2, 2, 1);
        EXPECT_EQ(detail(), QStringList({"b", "6", "3.6 out of 6  (60.0%)", "10.0%", "Average"}));
        EXPECT_EQ(f.grdTTSectMarks->SelStartCol(), 4);
        // From the marks grid: a click in c's column; c is exactly 10 points below.
        ui::ClickCell(f.grdTTSectMarks, 3, 5);
        EXPECT_EQ(detail().mid(3), QStringList({"-10.0%", "Average"}));
        EXPECT_EQ(f.grdTTSectMarks2->SelStartRow(), 3);
        // A click outside the section columns changes nothing.
        ui::ClickCell(f.grdTTSectMarks, 3, 2);
        EXPECT_EQ(caption(f.lblSM2Title), QStringLiteral("c"));

        // With x = 5 both limits are passed.
        retype(f, f.txtTT_Trigger, QStringLiteral("5"));
        EXPECT_EQ(HighlightLow, 5);
        EXPECT_EQ(detail().mid(3), QStringList({"-10.0%", "BELOW Avg"}));
        ui::ClickCell(f.grdTTSectMarks2, 2, 1);
        EXPECT_EQ(caption(f.lblRate), QStringLiteral("ABOVE Avg"));

        // A bonus section says so.
        SectionBonusFlags[2] = 1;
        f.ShowSectionDetail();
        EXPECT_TRUE(f.lblBonus->isVisible());
        SectionBonusFlags[2] = 0;
    });
}

TEST_F(EntryAnalysisPanelsTest, ThresholdBoxesTakeDigitsOnlyAndTheValueIsKeptInTheSettings)
{
    frmMain &main = openOnTest1();
    QFile::remove(dataPath(QStringLiteral("VORQ9USR.CFG")));
    answerBoxes({vb::vbOK});
    withWindow(main, [&](frmTTDisplay &f) {
        showPanel(f, 1);
        EXPECT_EQ(f.txtTT_Trigger->Text(), QStringLiteral("10"));
        EXPECT_EQ(f.txtTT_Trigger2->Text(), QStringLiteral("50"));

        // Entering a box chooses its rule at once.
        ui::Enter(f.txtTT_Trigger2);
        EXPECT_EQ(f.HighlightMode, 1);
        ui::Enter(f.txtTT_Trigger);
        EXPECT_EQ(f.HighlightMode, 0);

        retype(f, f.txtTT_Trigger, QStringLiteral("5a"));
        ASSERT_EQ(shownBoxTitles(), QStringList({"INPUT ERROR"}));
        EXPECT_TRUE(shownBoxTexts()[0].contains(QStringLiteral("0123456789")));
        EXPECT_EQ(HighlightLow, 10);
        EXPECT_EQ(f.txtTT_Trigger->Text(), QStringLiteral("5a"));
        EXPECT_TRUE(f.txtTT_Trigger->hasFocus());

        // An emptied box shows the threshold again.
        f.txtTT_Trigger->SetText(QString());
        ui::Leave(f.txtTT_Trigger);
        EXPECT_EQ(f.txtTT_Trigger->Text(), QStringLiteral("10"));
        EXPECT_EQ(HighlightLow, 10);

        // Enter takes the value and moves on without changing the rule.
        ui::Enter(f.txtTT_Trigger);
        f.txtTT_Trigger->selectAll();
        ui::Type(f.txtTT_Trigger, QStringLiteral("30"));
        ui::Key(f.txtTT_Trigger, Qt::Key_Return);
        EXPECT_FALSE(f.txtTT_Trigger->hasFocus());
        EXPECT_EQ(HighlightLow, 30);
        EXPECT_EQ(f.HighlightMode, 0);
        // 0.7 × 4.8 = 3.36: Baker's 4.5 stays plain, Fox's 2.5 is starred.
        EXPECT_EQ(f.grdTTSectMarks->TextAt(6, 3), QStringLiteral("2.5*"));
        EXPECT_EQ(UserConfigChanged, 1);

        retype(f, f.txtTT_Trigger2, QStringLiteral("34"));
        EXPECT_EQ(HighlightHigh, 34);
        EXPECT_EQ(f.HighlightMode, 1);
        EXPECT_EQ(f.grdTTSectMarks->TextAt(6, 4), QStringLiteral("2*   ")); // 33 % of 6
    });
    EXPECT_EQ(shownBoxTexts().size(), 1);
    HighlightLow = 10;
    HighlightHigh = 50;
    LoadUserConfig();
    EXPECT_EQ(HighlightLow, 30);
    EXPECT_EQ(HighlightHigh, 34);
    EXPECT_EQ(EntryReportOptions[7], 1);
}

TEST_F(EntryAnalysisPanelsTest, MarksGridWidthFollowsTheSectionsAndTheListScrollsToTheChosenOne)
{
    RegisterWindow(QStringLiteral("frmMarkUpdate"), &LoadMarkUpdateStandIn);
    frmMain &main = openOnTest1();
    withWindow(main, [&](frmTTDisplay &f) {
        showPanel(f, 1);
        vb::MSGrid *g = f.grdTTSectMarks;
        // Six students: seven body rows high.
        EXPECT_EQ(vb::HeightOf(g), (15 + g->RowHeight(1)) * 7 + 32 * 15 + 15);
        EXPECT_TRUE(f.lblDClick->isVisible());

        // A double click edits the student on that row of this grid, whatever the Summary shows.
        expectUpdateWindow();
        ui::DblClickCell(g, 2, 1);
        EXPECT_EQ(g_openedOn, 2); // Baker

        for (int s = 4; s <= MaxSections; ++s) {
            SectionTitles[s] = QStringLiteral("Part ") + QChar(u'A' + s - 1);
            SectionOutOf[s] = 5;
        }
        struct Case {
            int sections;
            int width;
        };
        for (const Case &c : {Case{2, 4650}, Case{6, 7350}, Case{7, 7935}, Case{12, 7935}}) {
            SectionCount = int16_t(c.sections);
            f.FillSectionDataGrid();
            EXPECT_EQ(vb::WidthOf(g), c.width) << c.sections << " sections";
            EXPECT_EQ(g->Cols(), c.sections + 4);
            EXPECT_EQ(f.grdTTSectMarks2->Rows(), c.sections + 1);
        }
        ui::Settle();
        // Section c of twelve comes first after the fixed columns; section j brings the last
        // seven sections and the empty column into view.
        ui::ClickCell(f.grdTTSectMarks2, 3, 1);
        EXPECT_EQ(g->LeftCol(), 5);
        EXPECT_EQ(caption(f.lblSM2Title), QStringLiteral("c"));
        ui::ClickCell(f.grdTTSectMarks2, 10, 1);
        EXPECT_EQ(g->LeftCol(), 8);
        // The chosen section (j) stays chosen as long as the entry has it.
        SectionCount = 3;
        f.FillSectionDataGrid();
        EXPECT_EQ(caption(f.lblSM2Title), QStringLiteral("a"));
    });
}

// A section file may hold a section out of 0: no mark of it is starred by "<", and nothing
// shows an infinite or undefined number.
TEST_F(EntryAnalysisPanelsTest, SectionOutOfZeroIsNeverStarredByItsShareAndShowsNoInfinity)
{
    frmMain &main = openOnTest1();
    withWindow(main, [&](frmTTDisplay &f) {
        showPanel(f, 1);
        SectionOutOf[2] = 0;
        SectionMeanPercents[2] = 0; // as the engine leaves it for such a section
        ui::Click(f.optTT_SectAnal(1));
        vb::MSGrid *g = f.grdTTSectMarks;
        for (int r = 1; r <= 6; ++r)
            if (r != 4) // Diaz's Zero! is starred whatever the rule
                EXPECT_FALSE(g->TextAt(r, 4).contains(u'*')) << "row " << r;
        ui::ClickCell(f.grdTTSectMarks2, 2, 1);
        const QStringList shown = {caption(f.lblSM2MaxMarkTxt), caption(f.lblSM2SAvgTxt),
                                   caption(f.lblSM2Rate1Txt), caption(f.lblRate)};
        EXPECT_EQ(shown, QStringList({"0", "3.6 out of 0  (0.0%)", "-50.0%", "BELOW Avg"}));
    });
}

TEST_F(EntryAnalysisPanelsTest, SectionRulesSharedByTheReports)
{
    // Section 1: average 8 of 10; section 2: out of 0.
    SectionMeans[1] = 8;
    SectionOutOf[1] = 10;
    SectionMeans[2] = 4;
    SectionOutOf[2] = 0;
    HighlightLow = 10;
    HighlightHigh = 50;
    struct Mark {
        int mode;
        int section;
        float mark;
        bool starred;
    };
    const Mark marks[] = {
        {0, 1, 7.1f, true},  {0, 1, 7.2f, false}, {0, 1, 0, true},    {0, 1, -1, true},
        {1, 1, 4.5f, true},  {1, 1, 5, false},    {1, 1, 0, true},    {1, 1, -1, true},
        {2, 1, -1, false},   {2, 1, 0, false},    {1, 2, -1, false},  {1, 2, 0, false},
        {0, 2, 3.5f, true},  {0, 13, 0, false},
    };
    for (const Mark &m : marks)
        EXPECT_EQ(SectionMarkHighlighted(int16_t(m.mode), m.section, m.mark), m.starred)
            << "mode " << m.mode << " section " << m.section << " mark " << m.mark;

    // The class average as shown: 72.6 % is 73 with Round Off, 72.6 without.
    EntryClassMeanPercents[1] = 72.6f;
    struct Standing {
        int16_t roundOff;
        float sectionPercent;
        SectionRating rating;
    };
    const Standing standings[] = {
        {0, 82.6f, SectionRating::Average}, {0, 82.8f, SectionRating::Above},
        {0, 62.6f, SectionRating::Average}, {0, 62.4f, SectionRating::Below},
        {1, 83.0f, SectionRating::Average}, {1, 83.2f, SectionRating::Above},
        {1, 62.9f, SectionRating::Below},
    };
    for (const Standing &s : standings) {
        RoundOff = s.roundOff;
        SectionMeanPercents[1] = s.sectionPercent;
        const SectionStanding got = SectionStandingOf(1, 1);
        const float shownMean = s.roundOff ? 73.0f : 72.6f;
        EXPECT_FLOAT_EQ(got.difference, s.sectionPercent - shownMean);
        EXPECT_EQ(got.rating, s.rating) << "Round Off " << s.roundOff << ", section " << s.sectionPercent;
    }
}

// ------------------------------------------------------------------ Distribution

TEST_F(EntryAnalysisPanelsTest, DistributionCountsTheMembersByPercentRangeAndByLevel)
{
    frmMain &main = openOnTest1();
    withWindow(main, [&](frmTTDisplay &f) {
        showPanel(f, 2);
        // Percent: Diaz (Zero!) 0 to 9, Fox 30 to 39, Baker 50 to 59, Adams and Chan 80 to 89;
        // Evans has no mark and Gray is no member.
        EXPECT_TRUE(f.optDistribution(0)->Value());
        const vb::GraphProperties &drawn = f.pegoTT_Dist->Drawn();
        EXPECT_EQ(drawn.Points, 11);
        QList<int> bars;
        for (int k = 0; k < 11; ++k)
            bars << int(drawn.YData.value(0, k));
        EXPECT_EQ(bars, QList<int>({1, 0, 0, 1, 0, 1, 0, 0, 2, 0, 0}));
        EXPECT_EQ(drawn.PointLabels.value(0), QStringLiteral("0 to 9"));
        EXPECT_EQ(drawn.PointLabels.value(10), QStringLiteral("100 +"));
        EXPECT_EQ(drawn.XAxisLabel, QStringLiteral("Percent Ranges"));
        EXPECT_EQ(drawn.YAxisLabel, QStringLiteral("Number of Students"));
        EXPECT_EQ(drawn.SubsetColors.value(0), QColor(0, 0, 198));
        EXPECT_EQ(drawn.GridLineControl, vb::PEGLC_YAXIS);
        EXPECT_EQ(drawn.FontSize, vb::PEFS_MEDIUM);
        EXPECT_FALSE(f.lblTTDistMsg->isVisible());

        // Levels: F Diaz and Fox, D+ Baker, A- Adams and Chan.
        ui::Click(f.optDistribution(1));
        EXPECT_EQ(caption(f.optDistribution(1)), ReportLevelCaption);
        EXPECT_EQ(drawn.Points, ReportLevelCount + 1);
        EXPECT_EQ(drawn.XAxisLabel, ReportLevelCaption);
        QStringList labels;
        bars.clear();
        for (int l = 0; l <= ReportLevelCount; ++l) {
            labels << drawn.PointLabels.value(l);
            bars << int(drawn.YData.value(0, l));
        }
        EXPECT_EQ(labels.first(), QStringLiteral("F  (0)"));
        EXPECT_EQ(labels.last(), QStringLiteral("A+  (90)"));
        EXPECT_EQ(bars, QList<int>({2, 0, 0, 1, 0, 0, 0, 0, 0, 0, 2, 0, 0}));
        EXPECT_EQ(drawn.SubsetColors.value(0), QColor(0, 198, 0));
        EXPECT_TRUE(f.lblTTDistMsg->isVisible());
        ui::Click(f.optDistribution(0));
        EXPECT_EQ(int(drawn.YData.value(0, 8)), 2);

        // One marked student at a time: where each percent is counted.
        struct Case {
            float percent;
            int16_t roundOff;
            bool byLevel;
            int index;
        };
        const Case cases[] = {
            {9.9f, 0, false, 1},    {10, 0, false, 2},     {89.95f, 0, false, 9}, {99.9f, 0, false, 10},
            {100, 0, false, 11},    {112.5f, 0, false, 11}, {9.5f, 1, false, 2},  {99.5f, 1, false, 11},
            {79.9f, 0, true, 9},    {79.6f, 1, true, 10},   {-5, 0, true, 0},     {-5, 1, false, 1},
        };
        for (int s = 1; s <= 7; ++s) {
            RawMarks[StudentStride + s] = 0;
            MarkPercents[StudentStride + s] = 0;
        }
        for (const Case &c : cases) {
            RawMarks[StudentStride + 3] = c.percent < 0 ? -1 : c.percent / 5; // Adams, out of 20
            MarkPercents[StudentStride + 3] = c.percent;
            RoundOff = c.roundOff;
            f.optDistribution(c.byLevel ? 1 : 0)->SetValue(true);
            f.TT_CountDistribution();
            QList<int> counted;
            for (int k = 0; k <= 25; ++k)
                if (f.DistributionCounts[k] != 0)
                    counted << k << f.DistributionCounts[k];
            EXPECT_EQ(counted, QList<int>({c.index, 1})) << c.percent << "% Round Off " << c.roundOff;
        }
    });
}

// ------------------------------------------------------------------ Seating

TEST_F(EntryAnalysisPanelsTest, SeatingShowsEachSeatsStudentAndMarkByView)
{
    frmMain &main = openOnTest1();
    ASSERT_EQ(SeatingLoaded, 1);
    withWindow(main, [&](frmTTDisplay &f) {
        showPanel(f, 3);
        vb::MSGrid *g = f.grdTTDSeat;
        // Three rows of three seats: column c is plan row c, the front seat at the bottom.
        EXPECT_EQ(g->Cols(), 3);
        EXPECT_EQ(g->Rows(), 3);
        EXPECT_EQ(f.SeatCellNumbers[0][2], 1);
        EXPECT_EQ(f.SeatCellNumbers[2][0], 23);
        EXPECT_EQ(caption(f.lblSeatPlan), QStringLiteral("PERCENTAGE MARKS - ALL STUDENTS"));
        const QString cells[3][3] = {
            // grid row 0 (seats 3, 13, 23), row 1 (2, 12, 22), row 2 (1, 11, 21)
            {"", "", ""}, // seat 3 has no seat; Gray (23) is no member
            {"", "Chan, C.\n80.0%", "Fox, F.\n32.5%\nHanded in late!!"},
            {"Adams, A.\n80.0%", "Baker, B.\n57.5%\n<b>redo</b> & see me", "Diaz, D.\nZero!"},
        };
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(g->TextAt(r, c), cells[r][c]) << "cell " << r << ", " << c;
        EXPECT_EQ(f.SeatOccupants[23], 0);
        EXPECT_TRUE(f.lstXPlaced->isVisible());
        EXPECT_EQ(f.NotPlacedCount, 1);
        EXPECT_EQ(f.lstXPlaced->List(0), QStringLiteral("Evans, E. (Voidl - absent)"));
        EXPECT_EQ(caption(f.optTTDSeat(3)), QStringLiteral("Voidel  (1)"));
        EXPECT_EQ(caption(f.optTTDSeat(4)), QStringLiteral("Zero!  (1)"));
        EXPECT_EQ(caption(f.cmdHCSeat), QStringLiteral("P&rint 'Percent'"));
        EXPECT_TRUE(f.cmdHCSeat->isEnabled());
        EXPECT_TRUE(f.cmdEditSeats->isEnabled());

        ui::Click(f.chkTTDRoff);
        EXPECT_EQ(g->TextAt(2, 0), QStringLiteral("Adams, A.\n80%"));
        EXPECT_EQ(g->TextAt(1, 2), QStringLiteral("Fox, F.\n33%\nHanded in late!!"));

        // Actual marks, also through the "Summary" heading.
        ui::Click(f.optTTDSeat(0));
        ui::Click(f.lblActual);
        EXPECT_TRUE(f.optTTDSeat(2)->Value());
        EXPECT_EQ(caption(f.lblSeatPlan), QStringLiteral("ACTUAL MARKS - ALL STUDENTS"));
        EXPECT_EQ(g->TextAt(2, 0), QStringLiteral("Adams, A.\n16/20"));
        EXPECT_EQ(g->TextAt(2, 1), QStringLiteral("Baker, B.\n11.5/20\n<b>redo</b> & see me"));
        EXPECT_EQ(caption(f.cmdHCSeat), QStringLiteral("P&rint 'Actual'"));

        // The missing and Zero! marks alone; no print for them.
        ui::Click(f.optTTDSeat(3));
        EXPECT_EQ(caption(f.lblSeatPlan), QStringLiteral("STUDENTS WITH 'Voidel'"));
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(g->TextAt(r, c), QString()) << "cell " << r << ", " << c;
        EXPECT_EQ(f.lstXPlaced->List(0), QStringLiteral("Evans, E. (Voidl - absent)"));
        EXPECT_EQ(caption(f.cmdHCSeat), QStringLiteral("Print"));
        ui::Click(f.optTTDSeat(4));
        EXPECT_EQ(caption(f.lblSeatPlan), QStringLiteral("STUDENTS WITH Zero!"));
        EXPECT_EQ(g->TextAt(2, 2), QStringLiteral("Diaz, D.\nZero!"));
        EXPECT_EQ(g->TextAt(2, 0), QString());
        EXPECT_FALSE(f.lstXPlaced->isVisible());
        EXPECT_EQ(f.NotPlacedCount, 0);

        // Once no mark is missing, the view of missing marks is closed and the teacher's usual
        // view takes its place.
        ui::Click(f.optTTDSeat(3));
        RawMarks[StudentStride + 6] = 12;
        MarkPercents[StudentStride + 6] = 60;
        f.ShowSeatingMarks();
        EXPECT_EQ(caption(f.optTTDSeat(3)), QStringLiteral("Voidel  (0)"));
        EXPECT_FALSE(f.optTTDSeat(3)->isEnabled());
        EXPECT_TRUE(f.optTTDSeat(0)->Value());
        EXPECT_EQ(f.lstXPlaced->List(0), QStringLiteral("Evans, E. (60% - absent)"));
        // A usual view that is empty itself gives way to "Percent (All)".
        MarkShowMode = 3;
        f.optTTDSeat(3)->SetValue(true);
        f.ShowSeatingMarks();
        EXPECT_TRUE(f.optTTDSeat(0)->Value());
    });
}

TEST_F(EntryAnalysisPanelsTest, SeatingRangeShowsTheMarksBetweenItsEnds)
{
    RegisterWindow(QStringLiteral("frmMarkUpdate"), &LoadMarkUpdateStandIn);
    frmMain &main = openOnTest1();
    answerBoxes({vb::vbOK});
    withWindow(main, [&](frmTTDisplay &f) {
        showPanel(f, 3);
        vb::MSGrid *g = f.grdTTDSeat;
        EXPECT_EQ(f.txtMarkLow->Text(), QStringLiteral("0"));
        EXPECT_EQ(f.txtMarkHigh->Text(), QStringLiteral("50"));

        // 90 over 50: the ends change places.
        retype(f, f.txtMarkLow, QStringLiteral("90"));
        EXPECT_EQ(f.txtMarkLow->Text(), QStringLiteral("50"));
        EXPECT_EQ(f.txtMarkHigh->Text(), QStringLiteral("90"));
        EXPECT_TRUE(f.optTTDSeat(1)->Value());
        EXPECT_EQ(caption(f.lblSeatPlan), QStringLiteral("STUDENTS WITH MARKS FROM 50% TO 90%"));

        // 40 to 80, both ends included: Adams, Chan and Baker; not Fox, Diaz or Evans.
        retype(f, f.txtMarkLow, QStringLiteral("40"));
        retype(f, f.txtMarkHigh, QStringLiteral("80"));
        QStringList shown;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                if (!g->TextAt(r, c).isEmpty())
                    shown << g->TextAt(r, c).section(u'\n', 0, 0);
        EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()), QSet<QString>({"Adams, A.", "Chan, C.", "Baker, B."}));
        EXPECT_FALSE(f.lstXPlaced->isVisible());
        EXPECT_EQ(caption(f.cmdHCSeat), QStringLiteral("P&rint 'Percent'"));

        // A press on a seat the range hides does nothing (no window is expected); on a shown
        // one it edits that student.
        ui::ClickCell(g, 1, 2); // Fox
        expectUpdateWindow();
        ui::ClickCell(g, 2, 0); // Adams
        EXPECT_EQ(g_openedOn, 1);

        // A Zero! shows in the range only from 0.
        retype(f, f.txtMarkLow, QStringLiteral("0"));
        EXPECT_EQ(g->TextAt(2, 2), QStringLiteral("Diaz, D.\nZero!"));

        // Letters are refused: the box is emptied, and the next fill shows every percent.
        retype(f, f.txtMarkHigh, QStringLiteral("8x"));
        EXPECT_EQ(shownBoxTitles(), QStringList({"INPUT ERROR"}));
        EXPECT_EQ(f.txtMarkHigh->Text(), QString());
        EXPECT_TRUE(f.optTTDSeat(1)->Value());
        f.ShowSeatingMarks();
        EXPECT_TRUE(f.optTTDSeat(0)->Value());
        EXPECT_EQ(g->TextAt(1, 2), QStringLiteral("Fox, F.\n32.5%\nHanded in late!!"));

        // The student without a seat is edited from the list.
        expectUpdateWindow();
        ui::Pick(f.lstXPlaced, 0);
        EXPECT_EQ(g_openedOn, 5); // Evans
    });
}

TEST_F(EntryAnalysisPanelsTest, SeatGridFillsTheGridForThePlansSize)
{
    frmMain &main = openOnTest1();
    withWindow(main, [&](frmTTDisplay &f) {
        showPanel(f, 3);
        vb::MSGrid *g = f.grdTTDSeat;
        ASSERT_EQ(vb::WidthOf(g), 8895);
        ASSERT_EQ(vb::HeightOf(g), 5205);
        struct Case {
            int16_t rows, seats;
            int width, height, scrollBars;
        };
        const Case cases[] = {
            {5, 6, 1764, 852, vb::flexScrollNone},
            {8, 8, 1185, 598, vb::flexScrollBoth}, // 1074 computed, raised
            {7, 5, 1255, 966, vb::flexScrollHorizontal},
            {4, 10, 2163, 505, vb::flexScrollVertical},
            {6, 7, 1467, 728, vb::flexScrollNone},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(QStringLiteral("%1 x %2").arg(c.rows).arg(c.seats).toStdString());
            const SeatGridShape shape = SeatGridShapeFor(8895, 5205, c.rows, c.seats, EvaluationSeatBarWidth,
                                                        EvaluationSeatColumnFloor);
            EXPECT_EQ(shape.colWidth, c.width);
            EXPECT_EQ(shape.rowHeight, c.height);
            EXPECT_EQ(shape.scrollBars, c.scrollBars);
            SeatRows = c.rows;
            SeatsPerRow = c.seats;
            f.ShowSeatingMarks();
            EXPECT_EQ(g->Cols(), c.rows);
            EXPECT_EQ(g->Rows(), c.seats);
            EXPECT_EQ(g->ScrollBars(), c.scrollBars);
            EXPECT_EQ(g->ColWidth(c.rows - 1), vb::Twips(vb::Px(c.width))); // whole pixels on screen
            EXPECT_EQ(g->RowHeight(c.seats - 1), vb::Twips(vb::Px(c.height)));
        }
        // Seven seats a row leave no room for remarks: Baker (seat 11) shows name and mark.
        EXPECT_EQ(g->TextAt(6, 1), QStringLiteral("Baker, B.\n57.5%"));
    });
}

// ------------------------------------------------------------------ a look at the panels
