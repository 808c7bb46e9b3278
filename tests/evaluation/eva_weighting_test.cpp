// The set weighting of the combined evaluation: the check over the weights (shares, alerts, equal
// weights, the pie), typing a target, undoing, and the weights written when the window is left.
#include "eva_fixture.h"

#include "core/calc/calc_results.h"
#include "platform/msgbox.h"

using namespace QZ07_98;

namespace {

QStringList Pie(const vb::PepcoLite *pie)
{
    QStringList out;
    const vb::PieProperties &p = pie->Drawn();
    for (int i = 0; i < p.Points; ++i)
        out << p.PointLabels.value(i) + u'=' + QString::number(p.XData.value(0, i));
    return out;
}

} // namespace

using EvaWeighting = EvaFixture;

TEST_F(EvaWeighting, TheCheckOverTheWeights)
{
    struct Case {
        const char *name;
        std::vector<float> weights;
        std::vector<int> entries;
        QStringList targets; // Target and Actual% of each set
        QStringList pie;
        QString label;
        QString box;         // title of the box shown, if any
        int16_t classChanged;
    };
    const Case cases[] = {
        {"40/60", {40, 60}, {1, 1}, {"40.0", "40.0", "60.0", "60.0"}, {"S1=40", "S2=60"},
         "Total Target: 100   (2 of 2 Sets)", "", 0},
        {"1/499", {1, 499}, {1, 1}, {"1.0", "0.2", "499.0", "99.8"}, {"S1=0", "S2=99"},
         "Total Target: 500   (2 of 2 Sets)", "", 0},
        {"1/9999", {1, 9999}, {1, 1}, {"1.0", "<0.1", "9999.0", "100.0"}, {"S1=0", "S2=99"},
         "Total Target: 10000   (2 of 2 Sets)", "", 0},
        // First use: every valid set gets an equal weight, the set without entries keeps its own.
        {"all 0", {0, 0, 0, 7}, {1, 1, 1, 0}, {"33.3", "33.3", "33.3", "33.3", "33.3", "33.3", "n/a", "n/a"},
         {"S1=33", "S2=33", "S3=33"}, "3 of 4 Sets have valid entries  -  Total Target: 99.9   (3 of 3 Sets)",
         "MARK SET - ZERO WEIGHT", 1},
        {"one of three at 0", {50, 0, 50}, {1, 1, 1}, {"50.0", "50.0", "0.0", "0.0", "50.0", "50.0"},
         {"S1=50", "S3=50"}, "Total Target: 100   (2 of 3 Sets)", "COMBINED REPORT - WEIGHTING ALERT", 0},
        {"one valid set", {20, 80}, {0, 1}, {"n/a", "n/a", "80.0", "100.0"}, {"S2=100"},
         "1 of 2 Sets has valid entries  -  Total Target: 80   (1 of 1 Set)", "", 0},
    };
    for (const Case &c : cases) {
        setUpSets(c.weights, c.entries);
        ClassChanged = 0;
        frmEVA &w = loadWindow();
        const qsizetype shown = shownBoxTitles().size();
        if (!c.box.isEmpty())
            answerBoxes({vb::vbOK});
        w.RefreshSetWeighting();
        EXPECT_EQ(shownBoxTitles().mid(shown), c.box.isEmpty() ? QStringList() : QStringList({c.box})) << c.name;
        QStringList targets;
        for (int set = 1; set <= int(c.weights.size()); ++set)
            targets << w.grdEVAWt->TextAt(set, 2) << w.grdEVAWt->TextAt(set, 3);
        EXPECT_EQ(targets, c.targets) << c.name;
        EXPECT_EQ(Pie(w.pieMSetMix), c.pie) << c.name;
        EXPECT_EQ(ui::Caption(w.lblSetWeight), c.label) << c.name;
        EXPECT_EQ(ClassChanged, c.classChanged) << c.name;
        // The alert is shown once for each loading of the window; equal weights are stored too.
        w.RefreshSetWeighting();
        EXPECT_EQ(shownBoxTitles().size() - shown, c.box.isEmpty() ? 0 : 1) << c.name;
        if (c.classChanged == 1)
            EXPECT_FLOAT_EQ(MarkSetWeights[1], 33.3f) << c.name;
        vb::Unload(&w);
        ui::Settle();
    }
}

TEST_F(EvaWeighting, TheAlertNamesTheSetsLeftOut)
{
    setUpSets({50, 0, 0}, {1, 1, 1});
    frmEVA &w = loadWindow();
    answerBoxes({vb::vbOK});
    w.RefreshSetWeighting();
    ASSERT_EQ(shownBoxTexts().size(), 1);
    EXPECT_EQ(shownBoxTexts()[0],
              QStringLiteral("These Sets have entries but they have a weight of zero(0). This means that they are not "
                             "part of the Combined Report.\n\n   --> Set 2\n   --> Set 3\n\nClick on [Set Weighting] "
                             "to change the contribution of Sets to the Combined Report."));
}

// On the fixture class: the weights 1/3/2, a target typed in and committed in every way the box
// allows, the combination following, and Undo.
TEST_F(EvaWeighting, TypingTargetsAndUndo)
{
    frmMain &main = openClass();
    withWindow(main, [&](frmEVA &w) {
        ui::Click(w.cmdEVA(3));
        vb::MSGrid *g = w.grdEVAWt;
        EXPECT_EQ(row(g, 0, 0, 3), QStringList({"Code", "Description", "Target", "Actual%"}));
        EXPECT_EQ(row(g, 1, 0, 3), QStringList({"SCI", " Science", "1.0", "16.7"}));
        EXPECT_EQ(row(g, 2, 0, 3), QStringList({"HIS", " History", "3.0", "50.0"}));
        EXPECT_EQ(row(g, 3, 0, 3), QStringList({"MTH", " Mathematics", "2.0", "33.3"}));
        EXPECT_EQ(row(g, 4, 0, 3), QStringList({"FRE", " French", "n/a", "n/a"}));
        EXPECT_EQ(ui::Caption(w.lblSetWeight),
                  QStringLiteral("3 of 4 Sets have valid entries  -  Total Target: 6   (3 of 3 Sets)"));
        EXPECT_EQ(Pie(w.pieMSetMix), QStringList({"SCI=16", "HIS=50", "MTH=33"}));

        // A decimal comma is a decimal point.
        ui::ClickCell(g, 3, 2);
        ASSERT_TRUE(w.txtEVATarget->isVisible());
        EXPECT_EQ(w.txtEVATarget->Text(), QStringLiteral("2.0"));
        EXPECT_FALSE(g->isEnabled());
        w.txtEVATarget->SetText(QStringLiteral("12,5"));
        ui::Leave(w.txtEVATarget);
        EXPECT_FALSE(w.txtEVATarget->isVisible());
        EXPECT_TRUE(g->isEnabled());
        EXPECT_FLOAT_EQ(AcrossSetsSetWeights[3], 12.5f);
        EXPECT_FLOAT_EQ(MarkSetWeights[3], 12.5f);
        EXPECT_EQ(ClassChanged, 1);
        EXPECT_EQ(row(g, 3, 2, 3), QStringList({"12.5", "75.8"}));
        EXPECT_EQ(ui::Caption(w.lblSetWeight),
                  QStringLiteral("3 of 4 Sets have valid entries  -  Total Target: 16.5   (3 of 3 Sets)"));
        // The combination follows: (93.2 + 3 x 70 + 12.5 x 85) / 16.5 = 82.8 for Abernathy-Quinn.
        EXPECT_NEAR(AcrossSetsResults[1], 82.77f, 0.01f);
        EXPECT_EQ(ui::Caption(w.lblEVCMedianVal), QStringLiteral("73.9%"));

        // A letter is refused and the box stays open; the next valid text is committed.
        ui::ClickCell(g, 2, 2);
        w.txtEVATarget->SetText(QStringLiteral("3x"));
        answerBoxes({vb::vbOK});
        ui::Leave(w.txtEVATarget);
        ui::Settle();
        EXPECT_EQ(shownBoxTitles(), QStringList({QStringLiteral("INPUT ERROR")}));
        EXPECT_TRUE(w.txtEVATarget->isVisible());
        EXPECT_FLOAT_EQ(AcrossSetsSetWeights[2], 3.0f);
        // An emptied box commits 0: History leaves the combination.
        w.txtEVATarget->SetText(QString());
        ui::Leave(w.txtEVATarget);
        EXPECT_FALSE(w.txtEVATarget->isVisible());
        EXPECT_EQ(row(g, 2, 2, 3), QStringList({"0.0", "0.0"}));
        EXPECT_EQ(ui::Caption(w.lblSetWeight),
                  QStringLiteral("3 of 4 Sets have valid entries  -  Total Target: 13.5   (2 of 3 Sets)"));
        EXPECT_EQ(Pie(w.pieMSetMix), QStringList({"SCI=7", "MTH=92"}));

        // Undo: the weights of the first calculation, in the class too.
        ui::Click(w.cmdEVAWtCancel);
        EXPECT_EQ(row(g, 2, 2, 3), QStringList({"3.0", "50.0"}));
        EXPECT_EQ(row(g, 3, 2, 3), QStringList({"2.0", "33.3"}));
        EXPECT_FLOAT_EQ(MarkSetWeights[2], 3.0f);
        EXPECT_FLOAT_EQ(MarkSetWeights[3], 2.0f);
        EXPECT_FLOAT_EQ(MarkSetWeights[4], 5.0f); // never counted, never changed
        EXPECT_EQ(ui::Caption(w.lblEVCMedianVal), QStringLiteral("75.3%"));

        // A set without entries cannot be weighted.
        answerBoxes({vb::vbOK});
        ui::ClickCell(g, 4, 2);
        EXPECT_EQ(shownBoxTexts().last(),
                  QStringLiteral("Since French does not have any valid entries, it can not be assigned a weight."));
        EXPECT_EQ(shownBoxTitles().last(), QStringLiteral("SET WEIGHT ERROR"));
        EXPECT_FALSE(w.txtEVATarget->isVisible());
    });
}

TEST_F(EvaWeighting, LeavingWritesTheClassOnlyWhenAWeightChanged)
{
    frmMain &main = openClass();
    const QByteArray before = readBytes(classFile(QStringLiteral("CLEVA.Y06")));
    withWindow(main, [&](frmEVA &w) { ui::Click(w.cmdEVA(3)); });
    EXPECT_EQ(readBytes(classFile(QStringLiteral("CLEVA.Y06"))), before);

    withWindow(main, [&](frmEVA &w) {
        ui::Click(w.cmdEVA(3));
        ui::ClickCell(w.grdEVAWt, 1, 2);
        w.txtEVATarget->SetText(QStringLiteral("4"));
        ui::Key(w.txtEVATarget, Qt::Key_Return);
        ui::Settle();
        EXPECT_FALSE(w.txtEVATarget->isVisible());
    });
    EXPECT_EQ(ClassChanged, 0);
    const QByteArray after = readBytes(classFile(QStringLiteral("CLEVA.Y06")));
    EXPECT_TRUE(after.contains("S1&SCI,Science,4\r\nH2&HIS,History,3\r\nM3&MTH,Mathematics,2\r\nF4&FRE,French,5\r\n"));
    MarkSetWeights[1] = 0;
    LoadClassFile();
    EXPECT_FLOAT_EQ(MarkSetWeights[1], 4.0f);
}
