// The mark-set list and the student data panel of the combined evaluation: the shares of the
// sets, the student and set that clicks in the summary and the list choose, and the texts of the
// panel for the methods, weightings and results that change them.
#include "eva_fixture.h"

#include "core/level_tables.h"
#include "core/user_config.h"
#include "core/line_break.h"

#include <QKeySequence>

using namespace QZ07_98;

namespace {

struct Panel {
    QString frame, subject, mark;
    bool markShown;
};

Panel panelOf(const frmEVA &w)
{
    return {w.fraKidData->Caption(), ui::Caption(w.lblKDSubj), ui::Caption(w.lblKDMark), !w.lblKDMark->isHidden()};
}

// A category slot of set 1 for the student: its name, result, class figure and share.
void setCategory(int slot, const QString &name, int student, float result, float classMean, float share)
{
    AcrossSetsLastSlot[1] = std::max<int16_t>(AcrossSetsLastSlot[1], int16_t(slot));
    AcrossSetsCategoryNames[slot * MarkSetStride + 1] = name;
    const int at = slot * AcrossSlotStride + 1 * StudentStride + student;
    AcrossSetsCategoryResults[at] = result;
    AcrossSetsCategoryClassMeans[at] = classMean;
    AcrossSetsCategoryShares[at] = share;
}

} // namespace

using EvaStudentData = EvaFixture;

// Worked by hand in QZEVA06.md: the list's shares 1/6, 3/6 and 2/6; the panel of the student of
// the clicked row in the set of the clicked column.
TEST_F(EvaStudentData, FollowsTheClickedStudentAndSet)
{
    frmMain &main = openClass();
    withWindow(main, [&](frmEVA &w) {
        vb::MSGrid *list = w.grdEVA2;
        ASSERT_EQ(list->Rows(), 4);
        EXPECT_EQ(row(list, 1), QStringList({"SCI", "Science", "16.7", ""}));
        EXPECT_EQ(row(list, 2), QStringList({"HIS", "History", "50.0", ""}));
        EXPECT_EQ(row(list, 3), QStringList({"MTH", "Mathematics", "33.3", ""}));

        // Before any click: the first student of the list in the first set.
        Panel p = panelOf(w);
        EXPECT_EQ(p.frame, QStringLiteral("Abernathy-Quinn, I. (78.9%)"));
        EXPECT_EQ(p.subject, QStringLiteral("Science"));
        EXPECT_EQ(p.mark, QStringLiteral("SCI: 93.2  -  % of Overall: 16.7"));
        EXPECT_EQ(ui::Caption(w.lblMSet(2)), QStringLiteral("CLASS AVG.:"));
        EXPECT_EQ(ui::Caption(w.lblMSet(3)), QStringLiteral("SCI"));
        EXPECT_EQ(ui::Caption(w.lblMSet(4)), QStringLiteral("70.3%"));
        EXPECT_EQ(ui::Caption(w.lblMSet(5)), QStringLiteral("(Science)"));
        EXPECT_EQ(ui::Caption(w.lblEVA_CalcMeth), QStringLiteral("Average - Category Weight"));
        // Science's categories: Tests 60, Assign 40 and the bonus, which has no share.
        vb::MSGrid *cats = w.grdEVA3;
        ASSERT_EQ(cats->Rows(), 4);
        EXPECT_EQ(row(cats, 0), QStringList({"Category", "Percent", "% of SCI", ""}));
        EXPECT_EQ(row(cats, 1), QStringList({"Tests", "82.0", "60.0", ""}));
        EXPECT_EQ(row(cats, 2), QStringList({"Assign", "85.0", "40.0", ""}));
        EXPECT_EQ(row(cats, 3), QStringList({"BONUS", "100.0", "n/a", ""}));

        // Bell in History: his share is History's 3 of his 6.
        ui::ClickCell(w.grdEVA1, 2, 5);
        p = panelOf(w);
        EXPECT_EQ(p.frame, QStringLiteral("Bell, Noah (57.0%)"));
        EXPECT_EQ(p.mark, QStringLiteral("HIS: 70.0  -  % of Overall: 50.0"));
        EXPECT_EQ(ui::Caption(w.lblMSet(4)), QStringLiteral("74.0%"));
        // Hollingworth's combined zero is a number in the caption, his Mathematics the zero text.
        ui::ClickCell(w.grdEVA1, 7, 6);
        p = panelOf(w);
        EXPECT_EQ(p.frame, QStringLiteral("Hollingworth, Amelia (0.0%)"));
        EXPECT_EQ(p.mark, QStringLiteral("MTH: Zero!  -  % of Overall: 100.0"));
        EXPECT_EQ(row(cats, 1), QStringList({"Tests", "Zero!", "100.0", ""}));
        // Diaz has no result anywhere.
        ui::ClickCell(w.grdEVA1, 4, 4);
        p = panelOf(w);
        EXPECT_EQ(p.frame, QStringLiteral("Diaz, Marco (Voidel)"));
        EXPECT_FALSE(p.markShown);
        EXPECT_EQ(row(cats, 1), QStringList({"Tests", "Voidl", "", ""}));

        // The spacer column stands for the last set, Overall for the first; a press on a name
        // changes nothing.
        ui::ClickCell(w.grdEVA1, 1, 7);
        EXPECT_EQ(panelOf(w).subject, QStringLiteral("Mathematics"));
        ui::ClickCell(w.grdEVA1, 1, 3);
        EXPECT_EQ(panelOf(w).subject, QStringLiteral("Science"));
        ui::ClickCell(w.grdEVA1, 2, 1);
        EXPECT_EQ(panelOf(w).frame, QStringLiteral("Abernathy-Quinn, I. (78.9%)"));

        // A row of the list shows that set and highlights its column; the heading row does nothing.
        ui::ClickCell(list, 2, 1);
        EXPECT_EQ(frmEVA::MarkSetListRow, 2);
        EXPECT_EQ(panelOf(w).mark, QStringLiteral("HIS: 70.0  -  % of Overall: 50.0"));
        EXPECT_EQ(w.grdEVA1->SelStartCol(), 5);
        EXPECT_EQ(w.grdEVA1->SelEndRow(), 8);
        ui::ClickCell(list, 0, 1);
        EXPECT_EQ(panelOf(w).subject, QStringLiteral("History"));
        // The list and the category grid show all their columns from the first, also after a
        // click on their last one.
        ui::ClickCell(list, 3, 3);
        ui::ClickCell(cats, 1, 3);
        for (vb::MSGrid *g : {list, cats}) {
            EXPECT_EQ(g->LeftCol(), 0) << g->objectName().toStdString();
            int columns = 0;
            for (int c = 0; c < g->Cols(); ++c)
                columns += g->ColWidth(c);
            EXPECT_GT(vb::WidthOf(g), columns) << g->objectName().toStdString();
        }

        // By rank the row's own student shows, also below the ranked ones.
        ui::Click(w.optEVARanked(1));
        ui::ClickCell(w.grdEVA1, 2, 4);
        EXPECT_EQ(panelOf(w).frame, QStringLiteral("Vanderbilt, J. (80.0%)"));
        ui::ClickCell(w.grdEVA1, 8, 4);
        EXPECT_EQ(panelOf(w).frame, QStringLiteral("Diaz, Marco (Voidel)"));

        // Mode: no shares, no class figure, the Mode method in the legend.
        ui::Click(w.optEVARanked(0));
        ui::Click(w.optCAFormat(2));
        ui::ClickCell(w.grdEVA1, 1, 4);
        EXPECT_EQ(column(list, 2), QStringList({"n/a", "n/a", "n/a"}));
        EXPECT_TRUE(w.lblMSet(2)->isHidden());
        EXPECT_TRUE(w.lblMSet(4)->isHidden());
        EXPECT_EQ(ui::Caption(w.lblEVA_CalcMeth), QStringLiteral("Mode - Category Weight"));
        EXPECT_EQ(panelOf(w).mark, QStringLiteral("SCI: 4  -  % of Overall: n/a"));
    });
}

// The set line and category shares under the Median method, Equal weighting and a bonus
// category; a share below a tenth; seven categories.
TEST_F(EvaStudentData, SharesByMethodAndWeighting)
{
    setUpSets({1, 1200}, {1, 1});
    addResult(72);
    AcrossSetsClassMeans[1 * StudentStride + 0] = 68;
    setCategory(1, QStringLiteral("Tests"), 1, 80, 70, 60);
    setCategory(2, QStringLiteral("Bonus"), 1, 100, 90, 10);
    setCategory(3, QStringLiteral("Labs"), 1, 64, 60, 0.04f);
    for (int slot = 4; slot <= 7; ++slot)
        setCategory(slot, QStringLiteral("C%1").arg(slot), 1, 0, 0, 0);

    const struct {
        int16_t method, weighting;
        QString mark, caption;
        QStringList shares;
    } cases[] = {
        {0, 1, QStringLiteral("S1: 72.0  -  % of Overall: 100.0"), QStringLiteral("CLASS AVG.:"),
         {QStringLiteral("60.0"), QStringLiteral("n/a"), QStringLiteral("<0.1")}},
        {1, 1, QStringLiteral("S1: 72.0  -  % of Overall: n/a"), QStringLiteral("CLASS MEDIAN:"),
         {QStringLiteral("n/a"), QStringLiteral("n/a"), QStringLiteral("n/a")}},
        {0, 2, QStringLiteral("S1: 72.0  -  % of Overall: 100.0"), QStringLiteral("CLASS AVG.:"),
         {QStringLiteral("n/a"), QStringLiteral("n/a"), QStringLiteral("n/a")}},
    };
    for (const auto &c : cases) {
        AcrossSetsMethods[1] = c.method;
        AcrossSetsWeightings[1] = c.weighting;
        frmEVA &w = loadWindow();
        w.RefreshSetWeighting();
        w.CalcCombinedClassStats();
        w.SetupEvaGrids();
        w.FillMarkSetList();
        w.ShowStudentData();
        EXPECT_EQ(column(w.grdEVA2, 2), QStringList({"<0.1", "99.9"}));
        EXPECT_EQ(ui::Caption(w.lblKDMark), c.mark);
        EXPECT_EQ(ui::Caption(w.lblMSet(2)), c.caption);
        EXPECT_EQ(column(w.grdEVA3, 2, 1).mid(0, 3), c.shares) << c.method << " " << c.weighting;
        EXPECT_EQ(w.grdEVA3->TextAt(4, 1), QStringLiteral("Voidl"));
        // Seven slots: six show, the grid scrolls.
        EXPECT_EQ(w.grdEVA3->Rows(), 8);
        EXPECT_EQ(vb::HeightOf(w.grdEVA3), 1680);
        vb::Unload(&w);
        ui::Settle();
    }
}

// A click in the list scrolls the summary sideways to the set's column while more than ten
// columns follow; near the end the last seven columns show.
TEST_F(EvaStudentData, ListClickScrollsTheSummary)
{
    setUpSets(std::vector<float>(14, 1.0f), std::vector<int>(14, 1));
    addResult(70);
    frmEVA &w = loadWindow();
    w.RefreshSetWeighting();
    w.CalcCombinedClassStats();
    w.SetupEvaGrids();
    // Shown as after a return from another window: the activation only redraws.
    CommentScreenMode = 4;
    w.Show();
    ui::Settle();
    ASSERT_EQ(w.grdEVA1->Cols(), 19);
    const int first = w.grdEVA1->LeftCol();
    ui::ClickCell(w.grdEVA2, 2, 0);
    EXPECT_EQ(w.grdEVA1->LeftCol(), 5);
    EXPECT_EQ(ui::Caption(w.lblKDSubj), QStringLiteral("Set 2"));
    ui::ClickCell(w.grdEVA2, 13, 0);
    EXPECT_GT(w.grdEVA1->LeftCol(), first);
    EXPECT_EQ(w.grdEVA1->SelStartCol(), 16);
}

// A name with "&" shows as typed in the student frame's caption.
using EvaDataLabel = EvaStudentData;

TEST_F(EvaDataLabel, TheStudentFrameShowsTheNameAsTyped)
{
    frmMain &main = openClass([this] { replaceInFile(QStringLiteral("CLEVA.Y06"), "Abernathy-Quinn", "Abernathy & Quinn"); });
    withWindow(main, [&](frmEVA &w) {
        EXPECT_EQ(ui::ShownCaption(w.fraKidData), QStringLiteral("Abernathy & Quinn, I. (78.9%)"));
        EXPECT_TRUE(QKeySequence::mnemonic(w.fraKidData->Caption()).isEmpty());
    });
}
