/*
 * Tests the MSGrid control through its row, column and cell API, using one form that hosts a
 * single grid. The fixture builds a 31 by 12 grid with one fixed heading row and two fixed
 * columns, and fills every cell with its own "row:col" text. Each test then reads back sizes and
 * alignments, drives clicks and keys through ui helpers, or scrolls the grid. Pixel checks use
 * CellRect, where an empty rectangle stands for a cell that is not on screen.
 */
#include "fixture.h"
#include "windows.h"

#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/grid.h"
#include "platform/vberror.h"

#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

using namespace vb;

namespace {

// Fixed-size form whose only control is the grid under test, placed at 120,120 twips and 6000 by
// 3000 twips in size.
class frmGridHost : public Form {
public:
    frmGridHost() : Form(QStringLiteral("frmGridHost"))
    {
        SetFixedSizeTwips(9000, 6000);
        grdMarks = new MSGrid(this, QStringLiteral("grdMarks"));
        Move(grdMarks, 120, 120, 6000, 3000);
    }
    MSGrid *grdMarks;
};

// Each test starts from the same grid shape and text, so the expected row, column and pixel
// numbers below depend on this SetUp.
class GridTest : public TessolinTest {
protected:
    void SetUp() override
    {
        TessolinTest::SetUp();
        // ui::Open returns a reference to the opened form; the test keeps its address and reaches
        // the grid through it.
        host = &ui::Open<frmGridHost>();
        g = host->grdMarks;
        // 30 students, an entry per column: 1 fixed row (headings) and 2 fixed columns.
        g->SetRows(31);
        g->SetCols(12);
        g->SetFixedRows(1);
        g->SetFixedCols(2);
        // The heading row is twice as tall as the student rows: 480 twips against 240.
        g->SetRowHeight(0, 480);
        for (int r = 1; r <= 30; ++r)
            g->SetRowHeight(r, 240);
        g->SetColWidth(0, 450);
        g->SetColWidth(1, 1800);
        for (int c = 2; c < 12; ++c)
            g->SetColWidth(c, 900);
        for (int r = 0; r <= 30; ++r)
            for (int c = 0; c < 12; ++c)
                g->SetTextAt(r, c, QStringLiteral("%1:%2").arg(r).arg(c));
        // Settled before any test reads on-screen geometry.
        ui::Settle();
    }
    frmGridHost *host = nullptr;
    MSGrid *g = nullptr;
};

} // namespace

TEST_F(GridTest, CellsSizesAndAlignmentsReadBackAsSet)
{
    EXPECT_EQ(g->Rows(), 31);
    EXPECT_EQ(g->Cols(), 12);
    g->SetRow(3);
    g->SetCol(4);
    // QChar(13) and QChar(10) put a CR LF pair inside the cell text.
    g->SetText(QStringLiteral("Test 1") + QChar(13) + QChar(10) + QStringLiteral("Oct 3"));
    EXPECT_EQ(g->TextAt(3, 4), QStringLiteral("Test 1\r\nOct 3")) << "the text is kept as given";
    EXPECT_EQ(g->Text(), g->TextAt(3, 4));
    EXPECT_EQ(g->ColWidth(1), 1800);
    EXPECT_EQ(g->RowHeight(0), 480);
    // The expectation implies 15 twips per pixel here: 1800 / 15 = 120.
    EXPECT_EQ(g->table()->columnWidth(1), 120) << "1800 twips are 120 pixels";
    g->SetColAlignment(2, gridAlignRight);
    g->SetFixedAlignment(2, gridAlignCenter);
    EXPECT_EQ(g->ColAlignment(2), gridAlignRight);
    EXPECT_EQ(g->FixedAlignment(2), gridAlignCenter);
    EXPECT_EQ(g->ColAlignment(3), gridAlignLeft);
    // Reading outside the grid returns an empty string, while the setters at the end of this test
    // throw.
    EXPECT_EQ(g->TextAt(99, 0), QString()) << "a cell outside the grid is empty";

    // Growing keeps texts; new rows take the scrolling rows' height.
    g->SetRows(40);
    EXPECT_EQ(g->TextAt(30, 11), QStringLiteral("30:11"));
    // New row 39 gets the 240-twip height of the student rows, not the 480 of the heading row.
    EXPECT_EQ(g->RowHeight(39), 240);
    // After shrinking to 5 rows the valid rows are 0 to 4, which the throwing setters below rely
    // on.
    g->SetRows(5);
    EXPECT_EQ(g->Rows(), 5);

    // The unary + turns each captureless lambda into a plain function pointer, so the braced list
    // has one element type. Row 5 is past the 5 rows left, column -1 is negative, and column 12 is
    // past the last of 12 columns (0 to 11).
    for (auto set : {+[](MSGrid *x) { x->SetRow(5); }, +[](MSGrid *x) { x->SetCol(-1); }, +[](MSGrid *x) { x->SetColWidth(12, 10); }}) {
        EXPECT_THROW(set(g), VbError);
    }
}

TEST_F(GridTest, PressSetsTheCurrentCellBeforeMouseDownAndClickFollowsRelease)
{
    QStringList events;
    // The handler reads Row and Col while MouseDown is firing, so the expected text proves the
    // current cell is already moved at press time.
    QObject::connect(g, &MSGrid::MouseDown, [&](int Button, int, float, float) {
        events << QStringLiteral("down %1 %2,%3").arg(Button).arg(g->Row()).arg(g->Col());
    });
    QObject::connect(g, &MSGrid::MouseUp, [&](int, int, float, float) { events << QStringLiteral("up"); });
    QObject::connect(g, &MSGrid::Click, [&] { events << QStringLiteral("click %1,%2").arg(g->Row()).arg(g->Col()); });
    QObject::connect(g, &MSGrid::DblClick, [&] { events << QStringLiteral("dbl %1,%2").arg(g->Row()).arg(g->Col()); });

    ui::ClickCell(g, 4, 3);
    // ClickCell reports button 1. MouseUp fires before Click, and Click sees the same cell.
    EXPECT_EQ(events, QStringList({"down 1 4,3", "up", "click 4,3"}));
    // A click also makes the selection that single cell, so its start row and end column match it.
    EXPECT_EQ(g->SelStartRow(), 4);
    EXPECT_EQ(g->SelEndCol(), 3);

    // A press on the heading row makes row 0 current, so a handler can tell it apart.
    events.clear();
    ui::ClickCell(g, 0, 5);
    EXPECT_EQ(events.first(), QStringLiteral("down 1 0,5"));

    events.clear();
    ui::DblClickCell(g, 7, 1);
    // A double click fires press and click events as well, so only the presence of the DblClick
    // entry is checked.
    EXPECT_TRUE(events.contains(QStringLiteral("dbl 7,1")));
}

TEST_F(GridTest, ScrollingKeepsFixedRowsAndColumnsInPlace)
{
    const QRect heading = g->CellRect(0, 5);
    const QRect name = g->CellRect(3, 1);
    ASSERT_FALSE(heading.isEmpty());
    // At least one of the two rows must have a rectangle, so an empty rectangle below means "not
    // shown" and not "never measured".
    EXPECT_FALSE(g->CellRect(30, 2).isEmpty() && g->CellRect(1, 2).isEmpty());
    // The grid is 200 pixels tall: a 32-pixel heading plus 16-pixel rows shows only about ten
    // student rows.
    EXPECT_TRUE(g->CellRect(30, 2).isEmpty()) << "row 30 is below the visible part";

    g->SetTopRow(20);
    EXPECT_EQ(g->TopRow(), 20);
    EXPECT_EQ(g->CellRect(0, 5), heading) << "the heading row stays at the top";
    EXPECT_TRUE(g->CellRect(5, 2).isEmpty()) << "rows above the top row are scrolled away";
    // The first scrolling row starts right under the heading, within one pixel for the grid line.
    EXPECT_NEAR(g->CellRect(20, 1).top(), g->CellRect(0, 1).bottom() + 1, 1) << "up to the grid line";

    g->SetLeftCol(6);
    EXPECT_EQ(g->LeftCol(), 6);
    EXPECT_EQ(g->CellRect(20, 1).left(), name.left()) << "the fixed name column stays";
    EXPECT_TRUE(g->CellRect(20, 3).isEmpty());
    // Column 6 starts right after fixed column 1, so columns 2 to 5 are hidden.
    EXPECT_NEAR(g->CellRect(20, 6).left(), g->CellRect(20, 1).right() + 1, 1);

    // Rows and columns scrolled away keep their sizes, also when set while out of view.
    EXPECT_EQ(g->RowHeight(5), 240);
    EXPECT_EQ(g->ColWidth(3), 900);
    // Column 3 is out of view here; its new width must still be stored and then applied once it
    // scrolls back.
    g->SetColWidth(3, 1500);
    EXPECT_EQ(g->ColWidth(3), 1500);
    g->SetLeftCol(2);
    EXPECT_EQ(g->ColWidth(3), 1500);
    // 1500 twips at 15 twips per pixel is 100 pixels.
    EXPECT_NEAR(g->CellRect(20, 3).width(), 100, 1);
    g->SetLeftCol(6);

    // The top row cannot go past the point where the last row shows at the bottom.
    g->SetTopRow(1000);
    // SetTopRow clamps the value instead of throwing, stopping where row 30 is still visible.
    EXPECT_LT(g->TopRow(), 30);
    EXPECT_FALSE(g->CellRect(30, 6).isEmpty());
    g->SetTopRow(0);
    EXPECT_EQ(g->TopRow(), 1) << "the top row is never a fixed row";

    // Scroll bars: none shown when not allowed.
    g->SetScrollBars(flexScrollNone);
    ui::Settle();
    // Only the grid's own direct child scroll bars are checked, not those of nested widgets.
    for (auto *bar : g->findChildren<QScrollBar *>(QString(), Qt::FindDirectChildrenOnly))
        EXPECT_FALSE(bar->isVisible());
}

TEST_F(GridTest, SelectionHighlightsScrollingCellsOnly)
{
    g->SetRow(1);
    g->SetCol(2);
    g->SetSelStartRow(1);
    g->SetSelEndRow(30);
    g->SetSelStartCol(2);
    g->SetSelEndCol(2);
    auto *sel = g->table()->selectionModel();
    // Selection-model indices use the grid's own row and column numbers, fixed ones included.
    EXPECT_TRUE(sel->isSelected(g->table()->model()->index(15, 2)));
    EXPECT_FALSE(sel->isSelected(g->table()->model()->index(15, 3)));
    // Start and end may be given in either order.
    g->SetSelStartRow(9);
    g->SetSelEndRow(4);
    // Start 9 and end 4 select rows 4 to 9, so row 6 is inside and row 10 is outside.
    EXPECT_TRUE(sel->isSelected(g->table()->model()->index(6, 2)));
    EXPECT_FALSE(sel->isSelected(g->table()->model()->index(10, 2)));
    // Without HighLight the selection is kept but nothing is drawn selected, until it is on again.
    g->SetHighLight(false);
    EXPECT_FALSE(sel->hasSelection());
    ui::ClickCell(g, 7, 3);
    EXPECT_FALSE(sel->hasSelection());
    // The click still moves the selection, which SelStartRow reports, while the view's selection
    // model stays empty.
    EXPECT_EQ(g->SelStartRow(), 7);
    g->SetHighLight(true);
    // Turning HighLight back on shows the selection made while it was off, not the earlier 1-to-30
    // range.
    EXPECT_TRUE(sel->isSelected(g->table()->model()->index(7, 3)));
}

TEST_F(GridTest, KeysMoveTheCurrentCellAndReachKeyDown)
{
    ui::ClickCell(g, 2, 2);
    QList<int> codes;
    // KeyCode comes by reference, so a handler can change it; here Delete is set to 0 after it has
    // been recorded.
    QObject::connect(g, &MSGrid::KeyDown, [&](int &KeyCode, int) {
        codes << KeyCode;
        if (KeyCode == vbKeyDelete)
            KeyCode = 0;
    });
    ui::Key(g->table(), Qt::Key_Down);
    ui::Key(g->table(), Qt::Key_Right);
    EXPECT_EQ(g->Row(), 3);
    EXPECT_EQ(g->Col(), 3);
    ui::Key(g->table(), Qt::Key_Delete);
    EXPECT_EQ(codes, QList<int>({vbKeyDown, vbKeyRight, vbKeyDelete}));
    // Going down past the last visible row scrolls.
    for (int i = 0; i < 25; ++i)
        ui::Key(g->table(), Qt::Key_Down);
    // The click put the current cell at row 2; one Down makes it 3, and 25 more make it 28.
    EXPECT_EQ(g->Row(), 28);
    EXPECT_GT(g->TopRow(), 1);
    EXPECT_FALSE(g->CellRect(28, 3).isEmpty());
    // Column 3 is already visible, so the Right key does not change LeftCol.
    EXPECT_EQ(g->LeftCol(), 2) << "a visible column does not scroll sideways";
}

TEST_F(GridTest, AGridThatGrowsToFitItsColumnsScrollsBackToShowThemAll)
{
    // Three columns without a fixed one, scrolled while the grid was narrow (a weight table
    // before it is sized): once the grid is as wide as its columns they all show.
    g->SetRows(5);
    g->SetCols(3);
    g->SetFixedRows(1);
    g->SetFixedCols(0);
    g->SetScrollBars(flexScrollNone);
    for (int c = 0; c < 3; ++c)
        g->SetColWidth(c, 780);
    // At 900 twips the grid is narrower than its 3 × 780 = 2340 twips of columns, so it can scroll
    // to column 2.
    SetWidth(g, 900);
    ui::Settle();
    g->SetLeftCol(2);
    ASSERT_EQ(g->LeftCol(), 2);
    // The new width is the columns' total plus the frame on both sides, converted from pixels to
    // twips.
    SetWidth(g, 3 * 780 + Twips(2 * g->frameWidth()));
    ui::Settle();
    // Once everything fits, LeftCol goes back to 0 without any call that sets it.
    EXPECT_EQ(g->LeftCol(), 0);
    for (int c = 0; c < 3; ++c)
        EXPECT_FALSE(g->CellRect(1, c).isEmpty()) << c;
}
