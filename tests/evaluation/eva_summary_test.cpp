// The combined evaluation window on the fixture class QZEVA06: its opening and calculation, the
// summary in every order and format, the list-by and Round Off choices, the view buttons, and
// the layout of the summary grid.
#include "eva_fixture.h"

#include "core/comment_tables.h"
#include "core/line_break.h"
#include "platform/msgbox.h"

using namespace QZ07_98;

namespace {

// The summary rows 1..8 from the name column to the last set column.
QList<QStringList> summaryRows(const frmEVA &w)
{
    QList<QStringList> out;
    for (int r = 1; r < w.grdEVA1->Rows(); ++r)
        out << EvaFixture::row(w.grdEVA1, r, 0, 6);
    return out;
}

QStringList cells(std::initializer_list<const char *> texts)
{
    QStringList out;
    for (const char *t : texts)
        out << QString::fromUtf8(t);
    return out;
}

} // namespace

using EvaSummary = EvaFixture;

// Worked by hand in QZEVA06.md: the combined results under the weights 1/3/2, the ranks, the
// class average and median, and every cell of the summary in list order, by rank and as modes.
TEST_F(EvaSummary, CombinedResultsInEveryOrderAndFormat)
{
    frmMain &main = openClass();
    withWindow(main, [&](frmEVA &w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("Tessolin 2007 - COMBINED REPORT - 9B Science and History"));
        EXPECT_TRUE(w.p3deva(0)->isVisible());
        EXPECT_FALSE(w.lblEVALoading->isVisible());
        EXPECT_EQ(ui::Caption(w.lblEVCAvg100Val), QStringLiteral("63.6%"));
        EXPECT_EQ(ui::Caption(w.lblEVCMedianVal), QStringLiteral("75.3%"));
        EXPECT_EQ(frmEVA::CombinedResultCount, 7);

        vb::MSGrid *g = w.grdEVA1;
        ASSERT_EQ(g->Rows(), 9);
        ASSERT_EQ(g->Cols(), 8); // number, name, rank, overall, three sets, spacer
        EXPECT_EQ(row(g, 0), QStringList({"", "SUMMARY" + LF + "(ALPHA ORDER)", LF + "Rank", LF + "Overall",
                                          "SCI" + LF + "70.3", "HIS" + LF + "74.0", "MTH" + LF + "62.9", ""}));
        const QList<QStringList> alpha = {
            cells({"1 ", " Abernathy-Quinn, I.", "3", "78.9", "93.2", "70.0", "85.0"}),
            cells({"2 ", " Bell, Noah", "6", "57.0", "32.0", "70.0", "50.0"}),
            cells({"3 ", " Chen, Lily", "4", "75.3", "81.6", "60.0", "95.0"}),
            cells({"4 ", " Diaz, Marco", "", "Voidl", "-----", "-----", "-----"}),
            cells({"5 ", " Evans, Ruth", "1", "82.0", "-----", "90.0", "70.0"}),
            cells({"6 ", " Fitzgerald-Moss, K.", "5", "72.4", "74.4", "80.0", "60.0"}),
            cells({"7 ", " Hollingworth, Amelia", "7", "Zero!", "-----", "-----", "Zero!"}),
            cells({"8 ", " Vanderbilt, J.", "2", "80.0", "-----", "-----", "80.0"}),
        };
        EXPECT_EQ(summaryRows(w), alpha);

        // By rank: the student without a combined result follows, without the leading blank.
        ui::Click(w.optEVARanked(1));
        EXPECT_EQ(g->TextAt(0, 1), "SUMMARY" + LF + "(RANKED ORDER)");
        const QList<QStringList> ranked = {
            cells({"", " Evans, Ruth", "1", "82.0", "-----", "90.0", "70.0"}),
            cells({"", " Vanderbilt, J.", "2", "80.0", "-----", "-----", "80.0"}),
            cells({"", " Abernathy-Quinn, I.", "3", "78.9", "93.2", "70.0", "85.0"}),
            cells({"", " Chen, Lily", "4", "75.3", "81.6", "60.0", "95.0"}),
            cells({"", " Fitzgerald-Moss, K.", "5", "72.4", "74.4", "80.0", "60.0"}),
            cells({"", " Bell, Noah", "6", "57.0", "32.0", "70.0", "50.0"}),
            cells({"", " Hollingworth, Amelia", "7", "Zero!", "-----", "-----", "Zero!"}),
            cells({"", "Diaz, Marco", "", "Voidl", "-----", "-----", "-----"}),
        };
        EXPECT_EQ(summaryRows(w), ranked);

        // Mode: list order only, the set columns' second heading line "---", levels as codes.
        ui::Click(w.optCAFormat(2));
        EXPECT_TRUE(w.optEVARanked(0)->Value());
        EXPECT_FALSE(w.optEVARanked(1)->isEnabled());
        EXPECT_TRUE(w.lblModeMessage->isVisible());
        EXPECT_EQ(row(g, 0, 1, 6), QStringList({"SUMMARY" + LF + "(MODE)", LF + "Rank", "Overall" + LF + "Mode",
                                                "SCI" + LF + "---", "HIS" + LF + "---", "MTH" + LF + "---"}));
        const QList<QStringList> modes = {
            cells({"1 ", " Abernathy-Quinn, I.", "---", "3", "4", "3", "4"}),
            cells({"2 ", " Bell, Noah", "---", "3", "1", "3", "1"}),
            cells({"3 ", " Chen, Lily", "---", "2", "3", "2", "4"}),
            cells({"4 ", " Diaz, Marco", "", "Voidl", "-----", "-----", "-----"}),
            cells({"5 ", " Evans, Ruth", "---", "4", "-----", "4", "3"}),
            cells({"6 ", " Fitzgerald-Moss, K.", "---", "4", "4", "4", "2"}),
            cells({"7 ", " Hollingworth, Amelia", "---", "Zero!", "-----", "-----", "Zero!"}),
            cells({"8 ", " Vanderbilt, J.", "---", "4", "-----", "-----", "4"}),
        };
        EXPECT_EQ(summaryRows(w), modes);
        // Modes as the middle of their level's range.
        ui::Click(w.chkEVAModePC);
        EXPECT_EQ(g->TextAt(0, 3), "Overall" + LF + "Mode %");
        EXPECT_EQ(row(g, 1, 3, 6), QStringList({"75.0", "90.0", "75.0", "90.0"}));
        EXPECT_EQ(row(g, 3, 3, 6), QStringList({"65.0", "75.0", "65.0", "90.0"}));
        ui::Click(w.chkEVAModePC);

        // Back to percent: "Ranked" may be chosen again, "Alpha" stays chosen.
        ui::Click(w.optCAFormat(0));
        EXPECT_TRUE(w.optEVARanked(1)->isEnabled());
        EXPECT_TRUE(w.optEVARanked(0)->Value());
        EXPECT_FALSE(w.lblModeMessage->isVisible());
        EXPECT_EQ(summaryRows(w), alpha);
    });
}

TEST_F(EvaSummary, GradesCodeNamesAndRoundOff)
{
    frmMain &main = openClass();
    withWindow(main, [&](frmEVA &w) {
        vb::MSGrid *g = w.grdEVA1;
        ui::Click(w.optCAFormat(1));
        EXPECT_EQ(row(g, 0, 4, 6), QStringList({"SCI" + LF + "B-", "HIS" + LF + "B", "MTH" + LF + "C-"}));
        EXPECT_EQ(column(g, 3), QStringList({"B+", "D+", "B", "Voidl", "A-", "B-", "Zero!", "A-"}));
        EXPECT_EQ(row(g, 1, 4, 6), QStringList({"A+", "B-", "A"}));

        // Listed by code name: ASPEN (Evans), BIRCH (Bell), CEDAR (Diaz), HAZEL (Vanderbilt), ...
        ui::Click(w.optCAFormat(0));
        ui::Pick(w.cboListBy, QStringLiteral("Code Name"));
        EXPECT_EQ(ListByMode, 1);
        EXPECT_EQ(column(g, 1), QStringList({" ASPEN", " BIRCH", " CEDAR", " HAZEL", " MAPLE", " OTTER", " WILLOW",
                                             " ZEBRA"}));
        EXPECT_EQ(column(g, 3), QStringList({"82.0", "57.0", "Voidl", "80.0", "75.3", "72.4", "Zero!", "78.9"}));
        ui::Pick(w.cboListBy, QStringLiteral("Real Name"));

        // Round Off: whole numbers everywhere, the class figures too.
        ui::Click(w.chkEVARoff);
        EXPECT_EQ(RoundOff, 1);
        EXPECT_EQ(ui::Caption(w.lblEVCAvg100Val), QStringLiteral("64%"));
        EXPECT_EQ(ui::Caption(w.lblEVCMedianVal), QStringLiteral("75%"));
        EXPECT_EQ(row(g, 0, 4, 6), QStringList({"SCI" + LF + "70", "HIS" + LF + "74", "MTH" + LF + "63"}));
        EXPECT_EQ(row(g, 1, 3, 6), QStringList({"79", "93", "70", "85"}));
        EXPECT_EQ(row(g, 2, 3, 6), QStringList({"57", "32", "70", "50"}));
    });
}

// The view buttons, the other windows and the comment sets offered when no comment index exists.
TEST_F(EvaSummary, ViewsAndWaysOut)
{
    frmMain &main = openClass();
    withWindow(main, [&](frmEVA &w) {
        EXPECT_TRUE(vb::FontBoldOf(w.cmdEVA(0)));
        const bool enabled[] = {true, true, false, true, true, true, true};
        for (int i = 0; i <= 6; ++i)
            EXPECT_EQ(w.cmdEVA(i)->isEnabled(), enabled[i]) << "view " << i;
        EXPECT_TRUE(w.cmdEVAComments->isEnabled()); // the comment screen is built
        EXPECT_TRUE(w.cmdEVANotes->isEnabled());
        EXPECT_EQ(w.cboEVAComments->ListCount(), 1);
        EXPECT_EQ(w.cboEVAComments->List(0), QStringLiteral("None"));
        EXPECT_FALSE(w.cboEVAComments->isEnabled());

        ui::Click(w.cmdEVA(3));
        EXPECT_TRUE(w.p3deva(3)->isVisible());
        EXPECT_FALSE(w.p3deva(0)->isVisible());
        EXPECT_FALSE(w.lblMSet(0)->isVisible());
        EXPECT_FALSE(w.cboListBy->isVisible());

        // No student was picked: the notes window opens at the first student of the class list.
        // Coming back recalculates nothing.
        int16_t student = -1;
        ui::WhenShown(QStringLiteral("frmKidNotes"), [&](vb::Form &notes) {
            student = EditStudent;
            notes.Hide();
        });
        AcrossSetsEntryTotal = 1234; // a recalculation would reset it
        ui::Click(w.cmdEVANotes);
        EXPECT_EQ(student, 1); // Abernathy-Quinn
        EXPECT_EQ(AcrossSetsEntryTotal, 1234);
        EXPECT_TRUE(w.p3deva(3)->isVisible());
    });
    EXPECT_TRUE(main.isVisible());
}

TEST_F(EvaSummary, AClassWithoutACountedEntryHidesTheWindowSilently)
{
    frmMain &main = openClass([this] {
        // Every mark set as empty as French.
        const QByteArray empty = readBytes(classFile(QStringLiteral("F4EVA.Y06")));
        for (const char *name : {"S1EVA.Y06", "H2EVA.Y06", "M3EVA.Y06"})
            writeBytes(classFile(QString::fromLatin1(name)), empty);
    });
    withWindow(main, [](frmEVA &) { ADD_FAILURE() << "the window stayed open"; });
    EXPECT_FALSE(vb::FindForm(QStringLiteral("frmEVA")) && vb::FindForm(QStringLiteral("frmEVA"))->isVisible());
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(shownBoxTitles().isEmpty());
}

// A click on a set's column highlights it and selects the set in the mark-set list; a click on a
// name does nothing.
TEST_F(EvaSummary, ClickingASetColumn)
{
    frmMain &main = openClass();
    withWindow(main, [&](frmEVA &w) {
        vb::MSGrid *g = w.grdEVA1;
        ui::ClickCell(g, 2, 6);
        EXPECT_EQ(frmEVA::SummaryColumn, 6);
        EXPECT_EQ(frmEVA::SummaryRow, 2);
        EXPECT_EQ(g->SelStartRow(), 1);
        EXPECT_EQ(g->SelEndRow(), 8);
        EXPECT_EQ(g->SelStartCol(), 6);
        EXPECT_EQ(g->SelEndCol(), 6);
        EXPECT_EQ(w.grdEVA2->SelStartRow(), 3);
        EXPECT_EQ(w.grdEVA2->SelStartCol(), 1);

        // The press itself moves the grid's current cell; the click leaves the list alone.
        ui::ClickCell(g, 4, 1);
        EXPECT_EQ(frmEVA::SummaryColumn, 1);
        EXPECT_EQ(w.grdEVA2->SelStartRow(), 3);
    });
}

// The summary grid grows by 660 twips a set up to 7635; beyond, it scrolls sideways.
TEST_F(EvaSummary, LayoutFollowsTheIncludedSets)
{
    const struct {
        int sets;
        int width;
    } cases[] = {{1, 4275}, {6, 7575}, {7, 7635}};
    for (const auto &c : cases) {
        setUpSets(std::vector<float>(size_t(c.sets), 1.0f), std::vector<int>(size_t(c.sets), 1));
        addResult(70);
        frmEVA &w = loadWindow();
        w.CalcCombinedClassStats();
        w.SetupEvaGrids();
        EXPECT_EQ(w.grdEVA1->Cols(), c.sets + 5) << c.sets;
        EXPECT_EQ(vb::WidthOf(w.grdEVA1), c.width) << c.sets;
        vb::Unload(&w);
        ui::Settle();
    }
}
