// The weighting editor on the fixture class QZWT06 (mark set "Science", file W1WT.Y06) and on
// small mark sets built in memory.
//
// The fixture: students Ada, Bo, Cy; Homework (target 40) with HW 1 (weight 10, of 10: 8, 6, 10)
// and HW 2 (weight 10, of 20: 20, 10, 16); Tests (target 60) with Test 1 (weight 30, of 50:
// 40, 25, 45) and Test 2 (weight 70, of 100: 70, 50, 90); Category weighting, Average.
// Percents: HW 1 80/60/100, HW 2 100/50/80, Test 1 80/50/90, Test 2 70/50/90.
#include "calc_support.h"
#include "fixture.h"
#include "windows.h"

#include "app/main_layout.h"
#include "core/calc/calculation.h"
#include "weighting/frmWTA.h"
#include "core/class_file.h"
#include "core/mark_file.h"
#include "core/settings_defaults.h"
#include "core/shared_values.h"
#include "core/window_codes.h"
#include "platform/grid.h"
#include "platform/msgbox.h"

#include <QDir>
#include <QFile>

using namespace QZ07_98;

namespace {

// Stands in for the main window, which the editor shows when the main window opened it.
class MainStandIn : public vb::Form {
public:
    // Named frmMain, so vb::FindForm finds it by that name; it has no controls or behaviour of its
    // own.
    MainStandIn() : vb::Form(QStringLiteral("frmMain")) {}
};

// Sets the shared globals that the editor and the file code read, and opens frmWTA through the ui
// helpers; boxes the editor shows take the answers queued with answerBoxes.
class WeightEditorTest : public TessolinTest {
protected:
    void SetUp() override
    {
        TessolinTest::SetUp();
        // Settings, caption tables and calculation settings are reset first, then the globals
        // below, so no state from an earlier test reaches this one.
        SetDefaultSettings();
        FillCaptionTables();
        calctest::ResetCalcSettings();
        // Fixed title, version and stamp strings, so text built from these globals is the same in
        // every run.
        FileTitleLine = QStringLiteral("[Tessolin Gradebook 2007 - Tessolin Software]");
        VersionText = QStringLiteral("v2");
        UpdatedStamp = QStringLiteral("    (updated: 2006 10 16)]");
        ProgramTitle = QStringLiteral("Tessolin 2007");
        // ScreenCode 0 means the main window did not open the editor; tests that need it set 11.
        ScreenCode = 0;
        // NextAction starts at 5; only Temporary Save changes it (to 0 in the tests below).
        NextAction = 5;
        // No unsaved changes and no temporary weights pending at the start.
        MarkSetChanged = 0;
        TemporaryWeightsPending = 0;
    }

    // Opens the fixture class and its mark set from the data folder.
    void openFixtureClass()
    {
        const QString folder = dataPath(QStringLiteral("QZWT06"));
        ASSERT_TRUE(QDir().mkpath(folder));
        for (const char *name : {"CLWT.Y06", "W1WT.Y06"})
            writeBytes(folder + u'/' + QLatin1String(name),
                       readBytes(fixturePath(QStringLiteral("QZWT06/") + QLatin1String(name))));
        // The folder name QZWT06 matches WorkText WT and SchoolYearShort 06 set here.
        DataRoot = dataFolder();
        SchoolYear = QStringLiteral("2006");
        SchoolYearShort = QStringLiteral("06");
        WorkText = QStringLiteral("WT");
        SetClassFileNames();
        // LoadClassFile also loads the mark set: the checks below find its two categories, four
        // entries and the description Science.
        LoadClassFile();
        // An ASSERT in this helper returns only from the helper; the calling test goes on, so a
        // failed load shows up as further failures in the test.
        ASSERT_EQ(ReplyCode, 0);
        ASSERT_EQ(CategoryCount, 2);
        ASSERT_EQ(EntryCount, 4);
        ASSERT_EQ(CurrentSetDescription, QStringLiteral("Science"));
    }
    QString markFile() const { return dataPath(QStringLiteral("QZWT06/W1WT.Y06")); }

    frmWTA &open()
    {
        frmWTA &f = ui::Open<frmWTA>();
        return f;
    }
    static vb::MSGrid *grid(frmWTA &f, const char *name) { return ui::Get<vb::MSGrid>(&f, QLatin1String(name)); }

    // Clicks the target of category row `row` and types `text` into the box, then leaves it.
    static void typeTarget(frmWTA &f, int row, const QString &text)
    {
        // Column 2 holds the targets; clicking a cell there shows the edit box over it.
        ui::ClickCell(f.grdAllCat, row, 2);
        ASSERT_TRUE(f.txtAllCatWeight->isVisible());
        f.txtAllCatWeight->SetText(text);
        // Leaving the box commits the text; any refusal box is shown at this point.
        ui::Leave(f.txtAllCatWeight);
    }
    // As typeTarget, for an entry weight in the entries grid grdOneCat.
    static void typeWeight(frmWTA &f, int row, const QString &text)
    {
        ui::ClickCell(f.grdOneCat, row, 2);
        ASSERT_TRUE(f.txtEntryWeight->isVisible());
        f.txtEntryWeight->SetText(text);
        ui::Leave(f.txtEntryWeight);
    }
    // Row 0 is the header, so the list starts at row 1.
    static QStringList column(vb::MSGrid *g, int col)
    {
        QStringList out;
        for (int r = 1; r < g->Rows(); ++r)
            out << g->TextAt(r, col);
        return out;
    }
    // CheckCategoryWeights runs before the calculation over all terms and categories; results are
    // then read through calctest::Result.
    static void calcAll()
    {
        QString term = QStringLiteral("[ALL]"), category = QStringLiteral("[ALL]");
        CheckCategoryWeights();
        CalcMarkSet(term, category, 0);
    }
};

const QString B7 = QStringLiteral("       "); // the seven blanks after a share of the category grid
const QString B4 = QStringLiteral("    ");    // the four blanks after a share of the entry grid

} // namespace

TEST_F(WeightEditorTest, EditsTargetsAndEntryWeightsAndSavesThemPermanently)
{
    openFixtureClass();
    frmWTA &f = open();
    // The caption joins the program title, WEIGHT, the class heading and the mark set description.
    EXPECT_EQ(ui::Caption(&f), QStringLiteral("Tessolin 2007 - WEIGHT - ") + ClassHeading + QStringLiteral(" - Science"));
    // Category weighting opens on the category panel p3dWeight(0).
    EXPECT_TRUE(ui::IsShown(&f, "p3dWeight(0)"));
    EXPECT_FALSE(ui::IsShown(&f, "p3dWeight(1)"));
    // Category weighting 40/60: Ada 0.4 x 90 + 0.6 x 73 = 79.8, Bo 52, Cy 90; average 73.9, median 79.8.
    EXPECT_EQ(ui::Caption(&f, "lblwtaAvg100Val"), QStringLiteral("73.9%"));
    EXPECT_EQ(ui::Caption(&f, "lblwtaMedianVal"), QStringLiteral("79.8%"));
    // Column 1 counts the entries of each category: two each.
    EXPECT_EQ(column(f.grdAllCat, 1), QStringList({"2", "2"}));
    EXPECT_EQ(column(f.grdAllCat, 3), QStringList({"40.0" + B7, "60.0" + B7}));
    // Sum of the targets, 40 + 60.
    EXPECT_EQ(ui::Caption(&f, "lblTargetVal"), QStringLiteral("100.0"));

    typeTarget(f, 1, QStringLiteral("25"));
    typeTarget(f, 2, QStringLiteral("75"));
    EXPECT_FLOAT_EQ(CategoryWeights[1], 25);
    EXPECT_FLOAT_EQ(CategoryWeights[2], 75);
    // Columns 2 and 3 agree because the targets total 100: a target of 25 is a share of 25.0.
    EXPECT_EQ(column(f.grdAllCat, 2), QStringList({"25.0" + B7, "75.0" + B7}));
    EXPECT_EQ(column(f.grdAllCat, 3), QStringList({"25.0" + B7, "75.0" + B7}));
    // One pie point per category; the second, Tests, is 75.
    EXPECT_EQ(f.pieALLCat->Drawn().Points, 2);
    EXPECT_DOUBLE_EQ(f.pieALLCat->Drawn().XData.value(0, 1), 75.0);
    EXPECT_FALSE(f.txtAllCatWeight->isVisible());

    // The last row clicked chose Tests for the entries panel.
    EXPECT_EQ(ui::Caption(&f, "cmdWeight(1)"), QStringLiteral("Edit Weights for Entries in Tests"));
    ui::Click(&f, "cmdWeight(1)");
    EXPECT_TRUE(ui::IsShown(&f, "p3dWeight(1)"));
    EXPECT_FALSE(ui::IsShown(&f, "p3dWeight(0)"));
    EXPECT_EQ(column(f.grdOneCat, 1), QStringList({" Test 1", " Test 2"}));
    typeWeight(f, 1, QStringLiteral("50"));
    // Entries run HW 1, Test 1, Test 2, HW 2 in the file, so row 1 of Tests is entry 2.
    EXPECT_FLOAT_EQ(EntryWeights[2], 50);
    // Tests now weighs 50 + 70 = 120; Actual% is its target's share of the 25 + 75 total, 75.0.
    EXPECT_EQ(f.grdOneCat->TextAt(0, 1),
              QStringLiteral("Total Weight in [Tests]: 120\n(Target = 75.0 - Actual% = 75.0)"));

    // Homework: HW 2 (weight 10) gets 15 from the right weight table (10 + 10 x 0.5).
    ui::Pick(&f, "cboOneCat", QStringLiteral("Homework"));
    EXPECT_EQ(column(f.grdOneCat, 1), QStringList({" HW 1", " HW 2"}));
    ui::ClickCell(f.grdOneCat, 2, 1);
    // HW 2 is entry 4 of the file.
    EXPECT_EQ(f.SelectedEntry, 4);
    EXPECT_EQ(ui::Caption(&f, "fraWtGuide"), QStringLiteral("Weight Table: HW 2"));
    // The left table takes 0.25, 0.5, 0.8 and 0.9 of the weight: 10 gives 2.5, 5, 8 and 9, with
    // 2.5 shown as 2.
    EXPECT_EQ(column(f.grdWtGuide(0), 0).mid(0, 4),
              QStringList({"2     ", "5     ", "8     ", "9     "})); // -7.5 rounds to -8
    // The right table takes 1.1, 1.2, 1.5 and 1.75 of the weight: 10 gives 11, 12, 15 and 17.5,
    // shown as 18.
    EXPECT_EQ(column(f.grdWtGuide(1), 0).mid(0, 4), QStringList({"11     ", "12     ", "15     ", "18     "}));
    // A double click on row 3 of the right table sets the weight it offers, 15.
    ui::DblClickCell(f.grdWtGuide(1), 3, 0);
    EXPECT_FLOAT_EQ(EntryWeights[4], 15);
    // Weights 10 and 15 of 25 in Homework, which is 25% of the overall mark.
    EXPECT_EQ(column(f.grdOneCat, 3), QStringList({"40.0" + B4, "60.0" + B4}));
    EXPECT_EQ(column(f.grdOneCat, 4), QStringList({"10.0" + B4, "15.0" + B4}));
    // Four accepted edits: two targets and two entry weights.
    EXPECT_EQ(MarkSetChanged, 4);

    ScreenCode = 11;
    MainStandIn &main = vb::FormOf<MainStandIn>();
    ui::Click(&f, "cmdSave");
    // No box at all: no share here is large enough for the weight check to ask.
    EXPECT_TRUE(shownBoxTexts().isEmpty()) << shownBoxTexts().join("|").toStdString();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(MarkSetChanged, 0);
    EXPECT_EQ(NextAction, 5); // only Temporary Save sets it

    const QByteArray written = readBytes(markFile());
    // The new targets are in the file, one CRLF line per category after the count.
    EXPECT_TRUE(written.contains("[Categories]\r\n2\r\nHomework,25\r\nTests,75\r\n")) << written.toStdString();
    // Reloading from disk shows the weights were written, not only kept in memory.
    LoadMarkFile(1);
    ASSERT_EQ(ReplyCode, 0);
    EXPECT_EQ(WeightingMethod, 1);
    EXPECT_FLOAT_EQ(CategoryWeights[1], 25);
    EXPECT_FLOAT_EQ(CategoryWeights[2], 75);
    EXPECT_EQ(QList<float>({EntryWeights[1], EntryWeights[2], EntryWeights[3], EntryWeights[4]}),
              QList<float>({10, 50, 70, 15}));
    // Homework (10, 15): Ada 92, Bo 54, Cy 88. Tests (50, 70): Ada 8900/120, Bo 50, Cy 90.
    // Overall 25/75: Ada 23 + 55.625 = 78.625, Bo 13.5 + 37.5 = 51, Cy 22 + 67.5 = 89.5.
    calcAll();
    // Result(0, n) is student n's overall mark; Result(1, 1) and Result(2, 1) are Ada's Homework
    // and Tests marks, the latter 8900 / 120 = 74.17.
    EXPECT_NEAR(calctest::Result(0, 1), 78.625, 0.01);
    EXPECT_NEAR(calctest::Result(0, 2), 51.0, 0.01);
    EXPECT_NEAR(calctest::Result(0, 3), 89.5, 0.01);
    EXPECT_NEAR(calctest::Result(1, 1), 92.0, 0.01);
    EXPECT_NEAR(calctest::Result(2, 1), 74.17, 0.01);
}

TEST_F(WeightEditorTest, TemporarySaveKeepsTheWeightsInMemoryAndALaterSaveAsksFirst)
{
    openFixtureClass();
    const QByteArray before = readBytes(markFile());
    frmWTA &f = open();
    // Option 0 is Entry weighting; choosing it counts as one change and switches to the entries
    // panel.
    ui::Click(f.optEVMode(0));
    EXPECT_EQ(WeightingMethod, 0);
    EXPECT_EQ(MarkSetChanged, 1);
    EXPECT_TRUE(ui::IsShown(&f, "p3dWeight(1)"));
    // The category panel and the problem check are disabled under Entry weighting.
    EXPECT_FALSE(f.cmdWeight(0)->isEnabled());
    EXPECT_FALSE(f.cmdCheck->isEnabled());
    // The entries panel opens on the first category, Homework, under the Entry heading.
    EXPECT_EQ(f.grdOneCat->TextAt(0, 1), QStringLiteral("[Homework]: 20 - [ALL]: 120\n(16.7% of Overall Mark)"));
    // Row 1 is HW 1, entry 1; the total of all weights becomes 130.
    typeWeight(f, 1, QStringLiteral("20"));
    EXPECT_FLOAT_EQ(EntryWeights[1], 20);

    ScreenCode = 11;
    MainStandIn &main = vb::FormOf<MainStandIn>();
    // cmdXSave is Temporary Save: it keeps the weights in memory, marks them pending and leaves
    // the file as it was.
    ui::Click(&f, "cmdXSave");
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(TemporaryWeightsPending, 1);
    // Temporary Save is the one that sets NextAction, here to 0.
    EXPECT_EQ(NextAction, 0);
    EXPECT_EQ(readBytes(markFile()), before);

    // Entry weighting, weights 20, 30, 70, 10 (130): Ada 9900/130, Bo 6700/130, Cy 11800/130.
    calcAll();
    EXPECT_NEAR(calctest::Result(0, 1), 76.154, 0.01);
    EXPECT_NEAR(calctest::Result(0, 2), 51.538, 0.01);
    EXPECT_NEAR(calctest::Result(0, 3), 90.769, 0.01);

    // A save from another window asks first; No writes nothing and keeps the changes.
    answerBoxes({vb::vbNo});
    SaveMarkFile();
    // ReplyCode 7 is vbNo.
    EXPECT_EQ(ReplyCode, 7);
    EXPECT_EQ(shownBoxTitles().value(0), QStringLiteral("SAVE MARKS WARNING"));
    EXPECT_EQ(readBytes(markFile()), before);
    // Declining keeps the pending flag and the weight in memory.
    EXPECT_EQ(TemporaryWeightsPending, 1);
    EXPECT_FLOAT_EQ(EntryWeights[1], 20);
}

TEST_F(WeightEditorTest, CancelAndRestoreDiscardUnsavedChangesOnlyAfterTheUserConfirms)
{
    openFixtureClass();
    frmWTA &f = open();
    typeTarget(f, 1, QStringLiteral("50"));
    ASSERT_FLOAT_EQ(CategoryWeights[1], 50);

    answerBoxes({vb::vbNo});
    // With a change, Cancel asks first; No keeps the form open and the edit.
    ui::Click(&f, "cmdCancel");
    EXPECT_EQ(shownBoxTitles(), QStringList({"DISCARD CHANGES"}));
    EXPECT_TRUE(f.isVisible());
    EXPECT_FLOAT_EQ(CategoryWeights[1], 50);

    answerBoxes({vb::vbNo});
    // Restore asks the same question; No changes nothing.
    ui::Click(&f, "cmdReLoad");
    EXPECT_FLOAT_EQ(CategoryWeights[1], 50);

    answerBoxes({vb::vbYes});
    // Yes reloads the mark set from the file: the target is 40 again, the change count 0, and the
    // form stays open.
    ui::Click(&f, "cmdReLoad");
    EXPECT_TRUE(f.isVisible());
    EXPECT_FLOAT_EQ(CategoryWeights[1], 40);
    EXPECT_EQ(MarkSetChanged, 0);
    EXPECT_FALSE(f.imgWTARestore->isVisible());
    EXPECT_EQ(column(f.grdAllCat, 2), QStringList({"40.0" + B7, "60.0" + B7}));

    // Nothing changed: Restore reloads without asking; Cancel leaves without reloading.
    EntryTitles[1] = QStringLiteral("kept in memory");
    // Setting a title directly raises no change flag, so Restore reloads without a box and brings
    // back HW 1.
    ui::Click(&f, "cmdReLoad");
    EXPECT_EQ(EntryTitles[1], QStringLiteral("HW 1"));
    EntryTitles[1] = QStringLiteral("kept in memory");
    ui::Click(&f, "cmdCancel");
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(EntryTitles[1], QStringLiteral("kept in memory"));
    // Three boxes so far: the first Cancel and the two Restore questions.
    EXPECT_EQ(shownBoxTitles().size(), 3);

    // With a change, Yes reloads and leaves; the main window did not open the editor.
    ScreenCode = 0;
    // A pending temporary change, which Yes on Cancel clears.
    TemporaryWeightsPending = 1;
    f.Show();
    ui::Settle();
    // The offscreen platform does not activate a window shown again, so the box gets no focus to
    // lose: its LostFocus is sent directly.
    ui::ClickCell(f.grdAllCat, 2, 2);
    f.txtAllCatWeight->SetText(QStringLiteral("70"));
    emit vb::On(f.txtAllCatWeight)->LostFocus();
    EXPECT_FLOAT_EQ(CategoryWeights[2], 70);
    EXPECT_EQ(MarkSetChanged, 1);
    answerBoxes({vb::vbYes});
    ui::Click(&f, "cmdCancel");
    EXPECT_FALSE(f.isVisible());
    // Yes reloads the file: the target is 60 again and the pending flag is cleared.
    EXPECT_FLOAT_EQ(CategoryWeights[2], 60);
    EXPECT_EQ(TemporaryWeightsPending, 0);
    // With ScreenCode 0, nothing creates the main window.
    EXPECT_EQ(vb::FindForm(QStringLiteral("frmMain")), nullptr);
    EXPECT_EQ(shownBoxTitles().size(), 4) << shownBoxTitles().join("|").toStdString();
}

TEST_F(WeightEditorTest, PermanentSaveAsksAboutAVeryLargeEntryShare)
{
    openFixtureClass();
    const QByteArray before = readBytes(markFile());
    frmWTA &f = open();
    ui::Click(&f, "cmdWeight(1)"); // Homework
    ui::Pick(&f, "cboOneCat", QStringLiteral("Tests"));
    // Tests holds 30 + 900 = 930, so Test 2 is 96.8% of it.
    typeWeight(f, 2, QStringLiteral("900")); // 900 of 930 = 96.8%
    answerBoxes({vb::vbYes});
    ui::Click(&f, "cmdSave");
    // Yes means edit: the form stays open and nothing is written.
    ASSERT_EQ(shownBoxTitles(), QStringList({"WEIGHT CHECK"}));
    EXPECT_EQ(vb::BoxScript::Shown().last().text,
              QStringLiteral("The following entry represents a very large percentage of its category.\n\n"
                             "  --> Entry: 3 - Test 2 (96.8% of Tests)\n\nDo you want to edit these values?"));
    EXPECT_EQ(vb::BoxScript::Shown().last().buttons, vb::vbYesNo);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(readBytes(markFile()), before);

    answerBoxes({vb::vbNo});
    // No saves anyway and closes the form.
    ui::Click(&f, "cmdSave");
    EXPECT_FALSE(f.isVisible());
    EXPECT_NE(readBytes(markFile()), before);
    LoadMarkFile(1);
    EXPECT_FLOAT_EQ(EntryWeights[3], 900);
}

TEST_F(WeightEditorTest, CategoryPanelShowsTargetsSharesBonusAndPie)
{
    // Built in memory, with no file: BONUS has target 5 and Quizzes has no entries.
    calctest::MarkSet set(2);
    set.category("BONUS", 5).category("Homework", 40).category("Quizzes", 20).category("Tests", 60);
    set.entry("Tests", "1", 30, 10, {8, 6}).entry("Tests", "1", 70, 10, {7, 9});
    set.entry("Homework", "1", 100, 10, {10, 5}).entry("BONUS", "1", 10, 10, {5, 5});
    WeightingMethod = 1;
    frmWTA &f = open();
    EXPECT_EQ(column(f.grdAllCat, 0), QStringList({"BONUS", "Homework", "Quizzes", "Tests"}));
    // Quizzes has no entries and shows ---.
    EXPECT_EQ(column(f.grdAllCat, 1), QStringList({"1", "1", "---", "2"}));
    EXPECT_EQ(column(f.grdAllCat, 2), QStringList({"+5.0" + B7, "40.0" + B7, "20.0" + B7, "60.0" + B7}));
    // Shares of the regular categories' targets with entries (40 + 60); BONUS stands beside them.
    EXPECT_EQ(column(f.grdAllCat, 3), QStringList({"+5.0" + B7, "40.0" + B7, "0.0" + B7, "60.0" + B7}));
    // The target total counts the regular targets, 40 + 20 + 60 = 120, and leaves out BONUS.
    EXPECT_EQ(ui::Caption(&f, "lblTargetVal"), QStringLiteral("120.0"));
    EXPECT_EQ(ui::Caption(&f, "lblBonus"), QStringLiteral("Bonus: +5.0%"));
    EXPECT_TRUE(ui::IsShown(&f, "lblBonus"));
    const vb::PieProperties &pie = f.pieALLCat->Drawn();
    // BONUS is left out of the pie: three points, Quizzes at 0.
    ASSERT_EQ(pie.Points, 3);
    EXPECT_EQ(pie.PointLabels.value(0), QStringLiteral("Homework"));
    EXPECT_NEAR(pie.XData.value(0, 0), 40.0, 1e-4);
    EXPECT_NEAR(pie.XData.value(0, 1), 0.0, 1e-9);
    EXPECT_NEAR(pie.XData.value(0, 2), 60.0, 1e-4);
    EXPECT_EQ(pie.GroupingPercent, 4);

    // All targets outside BONUS at 0: Entry weighting with its grid layout, the option disabled.
    answerBoxes({vb::vbOK});
    // Zeroing the target of a category with entries asks to confirm; Quizzes has none and asks
    // nothing, so one OK is queued for Homework and one for Tests.
    typeTarget(f, 2, QStringLiteral("0"));
    typeTarget(f, 3, QStringLiteral("0"));
    answerBoxes({vb::vbOK});
    typeTarget(f, 4, QStringLiteral("0"));
    EXPECT_EQ(shownBoxTitles(), QStringList({"CHANGE [Homework] TARGET WEIGHT TO ZERO", "CHANGE [Tests] TARGET WEIGHT TO ZERO"}));
    // With every regular target at 0, the editor switches to Entry weighting (0).
    EXPECT_EQ(WeightingMethod, 0);
    EXPECT_FALSE(f.optEVMode(1)->isEnabled());
    EXPECT_TRUE(f.optEVMode(0)->isChecked());
    EXPECT_EQ(f.grdAllCat->ColWidth(3), 720);
    // Entry shares: Homework 100, Tests 100 of 200; BONUS shows n/a as its weight total.
    EXPECT_EQ(column(f.grdAllCat, 3), QStringList({"n/a" + B7, "100" + B7, "0" + B7, "100" + B7}));
    EXPECT_EQ(column(f.grdAllCat, 4), QStringList({"+5.0" + B7, "50.0" + B7, "0.0" + B7, "50.0" + B7}));
}

TEST_F(WeightEditorTest, TargetBoxRoundsChecksCharactersAndGuardsTheBonus)
{
    calctest::MarkSet set(1);
    set.category("BONUS", 0).category("Tests", 100).entry("Tests", "1", 10, 10, {5}).entry("BONUS", "1", 10, 10, {5});
    WeightingMethod = 1;
    frmWTA &f = open();
    struct Case {
        int row;
        QString typed;
        std::initializer_list<int> answers;
        float stored;
        QStringList titles;
        bool refused;
    };
    // Row 2 is Tests and row 1 is BONUS. A comma is read as the decimal point, and a value is kept
    // to one decimal: 33.33 is stored as 33.3 and 999.04 as 999, while 999.05 is refused.
    const Case cases[] = {
        {2, "12,5", {}, 12.5f, {}, false},
        {2, "33.33", {}, 33.3f, {}, false},
        {2, "12,5,3", {vb::vbOK}, 33.3f, {"INPUT ERROR"}, true},
        // A target the mark file and the sums cannot keep as typed is refused.
        {2, "123456789012345678901234567890", {vb::vbOK}, 33.3f, {"TARGET ERROR"}, true},
        {2, "999.05", {vb::vbOK}, 33.3f, {"TARGET ERROR"}, true},
        {2, "999.04", {}, 999, {}, false},
        {1, "10", {}, 10, {}, false},
        {1, "10.5", {vb::vbNo}, 10, {"Bonus Check"}, true},
        {1, "10.5", {vb::vbYes}, 10.5f, {"Bonus Check"}, false},
        {1, "100", {vb::vbOK}, 10.5f, {"Bonus Check"}, true},
    };
    // Cases run in order on one form, so a refused case leaves the value stored by the case before
    // it.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        vb::BoxScript::ClearShown();
        answerBoxes(c.answers);
        typeTarget(f, c.row, c.typed);
        EXPECT_FLOAT_EQ(CategoryWeights[c.row], c.stored);
        EXPECT_EQ(shownBoxTitles(), c.titles);
        // A refused value keeps the box open.
        EXPECT_EQ(f.txtAllCatWeight->isVisible(), c.refused);
        if (c.refused) {
            // The box keeps the focus; putting the old value back closes it without a change.
            EXPECT_TRUE(f.txtAllCatWeight->hasFocus());
            // After the refused bonus of 100, the box is emptied.
            if (c.typed == QLatin1String("100"))
                EXPECT_EQ(f.txtAllCatWeight->Text(), QString());
            if (c.titles.value(0) == QLatin1String("TARGET ERROR")) {
                EXPECT_EQ(shownBoxTexts().last(), QStringLiteral("Please enter a value ranging from 0 to 999."));
                EXPECT_EQ(f.txtAllCatWeight->Text(), vb::TagOf(f.txtAllCatWeight));
            }
            // The Tag holds the value the box opened with; putting it back and leaving closes the
            // box with no change.
            f.txtAllCatWeight->SetText(vb::TagOf(f.txtAllCatWeight));
            ui::Leave(f.txtAllCatWeight);
            EXPECT_FALSE(f.txtAllCatWeight->isVisible());
            EXPECT_TRUE(f.grdAllCat->isEnabled());
        }
    }
    EXPECT_EQ(vb::BoxScript::Shown().last().text,
              QStringLiteral("A Bonus of 100% is too high!\n\nPlease re-enter."));
    // Five accepted changes: 12.5, 33.3, 999, 10 and the confirmed 10.5.
    EXPECT_EQ(MarkSetChanged, 5);
}

TEST_F(WeightEditorTest, WeightBoxRefusesBadWeightsAndConfirmsAZeroWeight)
{
    calctest::MarkSet set(1);
    set.category("Tests", 100).entry("Tests", "1", 40, 10, {5}).entry("Tests", "1", 60, 10, {6});
    EntryTitles[1] = QStringLiteral("Lab");
    WeightingMethod = 1;
    frmWTA &f = open();
    ui::Click(&f, "cmdWeight(1)");
    answerBoxes({vb::vbOK});
    // 1000 is out of range: the box shows the old weight 40 again and keeps the focus.
    typeWeight(f, 1, QStringLiteral("1000"));
    EXPECT_EQ(shownBoxTitles(), QStringList({"TARGET WEIGHT RANGE ERROR"}));
    EXPECT_EQ(f.txtEntryWeight->Text(), QStringLiteral("40"));
    EXPECT_TRUE(f.txtEntryWeight->hasFocus());
    answerBoxes({vb::vbOK});
    // The weight box refuses 12.5 as an input error, and the weight stays 40.
    f.txtEntryWeight->SetText(QStringLiteral("12.5"));
    ui::Leave(f.txtEntryWeight);
    EXPECT_EQ(shownBoxTitles().last(), QStringLiteral("INPUT ERROR"));
    EXPECT_FLOAT_EQ(EntryWeights[1], 40);
    f.txtEntryWeight->SetText(QStringLiteral("40"));
    ui::Leave(f.txtEntryWeight); // the same text changes nothing
    EXPECT_EQ(MarkSetChanged, 0);
    EXPECT_FALSE(f.txtEntryWeight->isVisible());

    answerBoxes({vb::vbOK});
    // An empty box means weight 0 and asks to confirm; OK accepts it, and the shares become 0 of
    // 60 and 60 of 60, 100.0.
    typeWeight(f, 1, QString());
    EXPECT_EQ(shownBoxTitles().last(), QStringLiteral("CHANGE [Lab] WEIGHT TO ZERO"));
    EXPECT_FLOAT_EQ(EntryWeights[1], 0);
    EXPECT_EQ(MarkSetChanged, 1);
    EXPECT_EQ(column(f.grdOneCat, 3), QStringList({"0.0" + B4, "100.0" + B4}));
}

TEST_F(WeightEditorTest, WeightTablesOfferWeightsAroundTheSelectedOne)
{
    calctest::MarkSet set(1);
    set.category("Solo", 0).category("Tests", 100);
    // Tests weights 40, 22, 5 and 990; Solo has target 0 and one entry.
    set.entry("Tests", "1", 40, 10, {5}).entry("Tests", "1", 22, 10, {5}).entry("Tests", "1", 5, 10, {5});
    set.entry("Tests", "1", 990, 10, {5}).entry("Solo", "1", 10, 10, {5});
    WeightingMethod = 0;
    frmWTA &f = open(); // Entry weighting opens the entries panel on Solo (first category)
    auto values = [&f](int t) {
        QList<int> v;
        for (int r = 1; r <= 4; ++r)
            v << f.WtTableValues[t][r];
        return v;
    };
    // Solo's single entry holds 100% of its category in every row.
    EXPECT_EQ(column(f.grdWtGuide(0), 1).mid(0, 4), QStringList(4, "100.0     "));
    ui::Pick(&f, "cboOneCat", QStringLiteral("Tests"));
    struct Case {
        int row;
        QList<int> less, more;
        QString lessCaption;
        bool moreShown;
    };
    // Less rows are the weight times 0.25, 0.5, 0.8 and 0.9 and more rows times 1.1, 1.2, 1.5 and
    // 1.75, rounded half to even: 22 gives 5.5 → 6 and 38.5 → 38. Weight 5 instead gets steps of 1
    // on the left, captioned MORE THAN, with the right caption hidden; for 990 each more value
    // passes 1000, so the right table is zeros.
    const Case cases[] = {
        {1, {10, 20, 32, 36}, {44, 48, 60, 70}, "Values LESS THAN the current weight of 40", true},
        {2, {6, 11, 18, 20}, {24, 26, 33, 38}, "Values LESS THAN the current weight of 22", true},
        {3, {6, 7, 8, 9}, {10, 15, 20, 25}, "Values MORE THAN the current weight of 5", false},
        {4, {248, 495, 792, 891}, {0, 0, 0, 0}, "Values LESS THAN the current weight of 990", true},
    };
    for (const Case &c : cases) {
        ui::ClickCell(f.grdOneCat, c.row, 1);
        EXPECT_EQ(values(0), c.less) << c.row;
        EXPECT_EQ(values(1), c.more) << c.row;
        EXPECT_EQ(ui::Caption(&f, "lblLessThan"), c.lessCaption);
        EXPECT_EQ(ui::IsShown(&f, "lblMoreThan"), c.moreShown);
    }
    // >Max marks the empty right table; double-clicking it changes nothing.
    EXPECT_EQ(f.grdWtGuide(1)->TextAt(1, 0), QStringLiteral(">Max"));
    ui::DblClickCell(f.grdWtGuide(1), 2, 0);
    EXPECT_FLOAT_EQ(EntryWeights[4], 990);
    EXPECT_EQ(MarkSetChanged, 0);
    // Weight 5 of 1057 in the category and of 1067 overall, at weight 6 (step 1): 6 / 1058, 6 / 1068.
    ui::ClickCell(f.grdOneCat, 3, 1);
    EXPECT_EQ(f.grdWtGuide(0)->TextAt(1, 1), QStringLiteral("0.6     "));
    EXPECT_EQ(f.grdWtGuide(0)->TextAt(1, 2), QStringLiteral("0.6 ") + QString(5, u' '));
    EXPECT_EQ(f.grdWtGuide(0)->TextAt(0, 1), QStringLiteral("% of Cat"));
}

TEST_F(WeightEditorTest, EntryGridShowsSharesOfTheCategoryAndTheOverallMark)
{
    calctest::MarkSet set(1);
    set.category("Bonus", 5).category("Homework", 40).category("Tests", 60);
    set.entry("Tests", "1", 30, 10, {5}).entry("Tests", "1", 70, 10, {5}).entry("Homework", "1", 100, 10, {5});
    set.entry("Bonus", "1", 1, 10, {5});
    CurrentSetShortCode = QStringLiteral("SCI");
    WeightingMethod = 0;
    frmWTA &f = open();
    ui::Pick(&f, "cboOneCat", QStringLiteral("Tests"));
    // Tests weighs 30 + 70 = 100 of all 200 entry weights, 50.0%; the Bonus entry's weight 1 is
    // left out of the total.
    EXPECT_EQ(f.grdOneCat->TextAt(0, 1), QStringLiteral("[Tests]: 100 - [ALL]: 200\n(50.0% of Overall Mark)"));
    EXPECT_EQ(f.grdOneCat->TextAt(0, 4), QStringLiteral("% of\nSCI"));
    EXPECT_EQ(column(f.grdOneCat, 2), QStringList({"30    ", "70    "}));
    EXPECT_EQ(column(f.grdOneCat, 3), QStringList({"30.0" + B4, "70.0" + B4}));
    // Column 4 is each entry's share of the overall mark: 30 of 200 is 15.0.
    EXPECT_EQ(column(f.grdOneCat, 4), QStringList({"15.0" + B4, "35.0" + B4}));

    ui::Click(f.optEVMode(1)); // Category weighting keeps the entries panel
    EXPECT_TRUE(ui::IsShown(&f, "p3dWeight(1)"));
    // Under Category weighting the header shows Tests' target and its Actual%, 60 of the 40 + 60
    // regular targets.
    EXPECT_EQ(f.grdOneCat->TextAt(0, 1), QStringLiteral("Total Weight in [Tests]: 100\n(Target = 60.0 - Actual% = 60.0)"));
    ui::Pick(&f, "cboOneCat", QStringLiteral("Bonus"));
    EXPECT_EQ(f.grdOneCat->TextAt(0, 1), QString());
    // The Bonus category shows n/a, centred, and an empty header.
    EXPECT_EQ(column(f.grdOneCat, 4), QStringList({"n/a"}));
    EXPECT_EQ(f.grdOneCat->ColAlignment(4), vb::gridAlignCenter);

    ui::Click(f.optEVMode(2));
    EXPECT_TRUE(ui::IsShown(&f, "p3dWeight(2)"));
    // Equal weighting (2) disables both panel buttons.
    EXPECT_FALSE(f.cmdWeight(0)->isEnabled());
    EXPECT_FALSE(f.cmdWeight(1)->isEnabled());
    EXPECT_TRUE(ui::Caption(&f, "lblEqualWt2").startsWith(
        QStringLiteral("In this weighting method, all entries are treated as if they have the same weight and there "
                       "is only one category.")));
}

TEST_F(WeightEditorTest, EmptyCategoryShowsItsNoticeAndBlendedMethodsForceCategoryWeighting)
{
    calctest::MarkSet set(1);
    set.category("Empty", 10).category("Tests", 90).entry("Tests", "1", 10, 10, {5});
    WeightingMethod = 0;
    // CalcMethod 3 forces Category weighting although the set asked for Entry weighting, and
    // disables the other two options.
    CalcMethod = 3;
    frmWTA &f = open();
    EXPECT_EQ(WeightingMethod, 1);
    EXPECT_TRUE(f.optEVMode(1)->isChecked());
    EXPECT_FALSE(f.optEVMode(0)->isEnabled());
    EXPECT_FALSE(f.optEVMode(2)->isEnabled());
    // Empty, the first category, has no entries, so its notice takes the place of the grid and the
    // weight table.
    EXPECT_TRUE(ui::IsShown(&f, "lblNoOneCat1"));
    EXPECT_EQ(ui::Caption(&f, "lblNoOneCat"), QStringLiteral("Empty"));
    EXPECT_FALSE(ui::IsShown(&f, "grdOneCat"));
    EXPECT_FALSE(ui::IsShown(&f, "fraWtGuide"));
    // A second activation lists each category once.
    f.Hide();
    f.Show();
    ui::Settle();
    // Hiding and showing the form activates it again; the combo must not gain the categories a
    // second time.
    EXPECT_EQ(f.cboOneCat->ListCount(), 2);
}

TEST_F(WeightEditorTest, ProblemCheckCountsTargetsOnceAndListsEachKindOfProblem)
{
    {
        // The MarkSet is scoped to this block; the form opened after it still finds the three
        // categories.
        calctest::MarkSet set(1);
        // 33.3 + 33.3 + 33.4 totals 100, so the check finds nothing.
        set.category("A", 33.3f).category("B", 33.3f).category("C", 33.4f);
        set.entry("A", "1", 10, 10, {5}).entry("B", "1", 10, 10, {5}).entry("C", "1", 10, 10, {5});
        WeightingMethod = 1;
    }
    frmWTA &f = open();
    answerBoxes({vb::vbOK});
    ui::Click(&f, "cmdCheck");
    EXPECT_EQ(shownBoxTitles(), QStringList({"CATEGORY/ENTRY WEIGHT CHECK"}));
    EXPECT_EQ(shownBoxTexts(), QStringList({"No problems found."}));

    // 50 + 50 + 10 on a category without entries; a zero-target category with a weighted entry;
    // a weight-0 entry in a category with a target.
    vb::BoxScript::ClearShown();
    // The globals are edited directly, with a fourth category added, and wtControl then rebuilds
    // the form from them.
    CategoryWeights[1] = 50;
    CategoryWeights[2] = 50;
    CategoryWeights[3] = 0;
    CategoryCount = 4;
    CategoryNames[4] = QStringLiteral("D");
    CategoryWeights[4] = 10;
    EntryWeights[1] = 0;
    EntryTitles[1] = QStringLiteral("Quiz");
    f.wtControl();
    // One OK for each of the five boxes.
    answerBoxes({vb::vbOK, vb::vbOK, vb::vbOK, vb::vbOK, vb::vbOK});
    ui::Click(&f, "cmdCheck");
    // B holds the only counted target (A's one entry weighs 0, C's target is 0): 100% of the mark.
    EXPECT_EQ(shownBoxTitles(), QStringList({"WEIGHT CHECK", "TARGETS DO NOT TOTAL 100", "TARGET is ZERO with NON-ZERO ENTRIES",
                                             "ZERO WEIGHT ENTRIES", "EMPTY CATEGORY"}));
    // mid(1) skips the WEIGHT CHECK box, whose text is not checked here.
    const QStringList texts = shownBoxTexts().mid(1);
    EXPECT_TRUE(texts[0].startsWith("The TOTAL of the TARGETs is not equal to 100.\n\n"));
    EXPECT_EQ(texts[1], QStringLiteral("In the following category, the 'Target' is Zero (0). However, it contains one or "
                                       "more entries with weights greater than zero.\n\n   -> C\n\nIn the current "
                                       "CALCULATION MODE (Category Weight), this category and its entries will NOT be "
                                       "included in calculations."));
    EXPECT_EQ(texts[2], QStringLiteral("The following entry has a weight of Zero (0) but is in a category where the "
                                       "Target is greater than Zero. This entry  will not be included in any "
                                       "calculations.\n\n   -> Entry: 1. Quiz in [A]\n\nTo restore an entry, make "
                                       "its weight greater than zero."));
    EXPECT_EQ(texts[3], QStringLiteral("The following category has been assigned a 'Target' but does not have any "
                                       "entries.\n\n   -> D\n\nThe 'Actual%' will not agree with the 'Target' in "
                                       "other categories."));
    // The check only reports: weights and the change count stay as they were.
    EXPECT_FLOAT_EQ(CategoryWeights[4], 10);
    EXPECT_EQ(MarkSetChanged, 0);
}

TEST_F(WeightEditorTest, ProblemCheckListsFiveCasesThenAndMore)
{
    calctest::MarkSet set(1);
    // Seven entry-less categories with target 1; 93 + 7 = 100, so only the empty-category box
    // appears.
    set.category("Tests", 93);
    for (const char *name : {"E1", "E2", "E3", "E4", "E5", "E6", "E7"})
        set.category(name, 1);
    set.entry("Tests", "1", 10, 10, {5});
    WeightingMethod = 1;
    frmWTA &f = open();
    answerBoxes({vb::vbOK});
    ui::Click(&f, "cmdCheck");
    ASSERT_EQ(shownBoxTitles(), QStringList({"EMPTY CATEGORY"}));
    // The list stops after five names and adds "and more...".
    EXPECT_EQ(shownBoxTexts()[0],
              QStringLiteral("The following categories have been assigned a 'Target' but do not have any entries.\n\n"
                             "   -> E1\n   -> E2\n   -> E3\n   -> E4\n   -> E5\n  and more...\n\n"
                             "The 'Actual%' will not agree with the 'Target' in other categories."));
}

TEST_F(WeightEditorTest, LargeCategoryShareIsAWarningOfTheCheck)
{
    calctest::MarkSet set(1);
    set.category("A", 90).category("B", 10);
    // Lab weighs 80 of 80 + 10 + 10 = 100 in A, 80.0%, and A is 90% of the overall mark.
    set.entry("A", "1", 80, 10, {5}).entry("A", "1", 10, 10, {5}).entry("A", "1", 10, 10, {5});
    set.entry("B", "1", 10, 10, {5});
    EntryTitles[1] = QStringLiteral("Lab");
    WeightingMethod = 1;
    frmWTA &f = open();
    answerBoxes({vb::vbOK});
    ui::Click(&f, "cmdCheck");
    ASSERT_EQ(shownBoxTitles(), QStringList({"WEIGHT CHECK"}));
    EXPECT_EQ(shownBoxTexts()[0],
              QStringLiteral("The following entry represents a very large percentage of its category.\n\n"
                             "  --> Entry: 1 - Lab (80.0% of A)\n\nThe category, A, represents 90.0% of the overall "
                             "mark!\n\nPlease check to be certain that this is what you intend."));
}

// BONUS adds beyond the overall mark: it is no share of it, and one regular category beside it is
// the whole mark, as a single category is.
TEST_F(WeightEditorTest, BonusIsNoLargeShareOfTheOverallMark)
{
    calctest::MarkSet set(1);
    set.category("A", 0).category("Bonus", 0);
    // Under Entry weighting the Bonus entry's 100 is not set against A's 10, and A alone is the
    // whole mark, so the save asks nothing.
    set.entry("A", "1", 10, 10, {5}).entry("Bonus", "1", 100, 10, {5});
    WeightingMethod = 0;
    frmWTA &f = open();
    ui::Click(&f, "cmdSave"); // no "WEIGHT CHECK" question
    EXPECT_EQ(shownBoxTitles(), QStringList());
    EXPECT_FALSE(f.isVisible());
}

TEST_F(WeightEditorTest, WeightTablesDivideByTheTotalsAtTheWeightOffered)
{
    // A weight with a fraction: 1.5 plus one step of 1 is offered as 2 (half to even), so the
    // category then weighs 2.5 + 0.5, not 2.5 + 1.
    calctest::MarkSet set(1);
    set.category("HW", 40).category("Tests", 60);
    set.entry("Tests", "1", 1.5f, 10, {5}).entry("Tests", "1", 1, 10, {6}).entry("HW", "1", 1, 10, {7});
    struct Case {
        int method;
        QStringList category, overall; // the first three rows of the left table
    };
    const Case cases[] = {
        {1, {"66.7", "80.0", "80.0"}, {"40.0  ", "48.0  ", "48.0  "}},
        {0, {"66.7", "80.0", "80.0"}, {"50.0 ", "66.7 ", "66.7 "}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.method);
        WeightingMethod = int16_t(c.method);
        frmWTA &f = open();
        ui::Click(&f, "cmdWeight(1)");
        ui::Pick(&f, "cboOneCat", QStringLiteral("Tests"));
        // Row 1 is the 1.5 entry of Tests.
        ui::ClickCell(f.grdOneCat, 1, 1);
        const QString five(5, u' ');
        for (int r = 1; r <= 3; ++r) {
            // Row 1 offers 2: 2 / (2 + 1) = 66.7 of Tests, times the target 60 = 40.0 under
            // Category weighting, or 2 / (2 + 1 + 1) = 50.0 under Entry weighting. Rows 2 and 3
            // offer 3.5 and 4.5, both shown as 4: 4 / 5 = 80.0 and 48.0, or 4 / 6 = 66.7.
            EXPECT_EQ(f.grdWtGuide(0)->TextAt(r, 1), c.category[r - 1] + five) << r;
            EXPECT_EQ(f.grdWtGuide(0)->TextAt(r, 2), c.overall[r - 1] + five) << r;
        }
        EXPECT_EQ(f.WtTableValues[0][1], 2);
        // Unloading lets the next case open a new form under its own weighting method.
        vb::Unload(&f);
        ui::Settle();
    }
}

TEST_F(WeightEditorTest, CloseBoxDoesWhatCancelDoes)
{
    openFixtureClass();
    frmWTA &f = open();
    // Without a change the close box leaves at once, reloading nothing.
    EntryTitles[1] = QStringLiteral("kept in memory");
    // close() takes the same path as Cancel.
    f.close();
    ui::Settle();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(EntryTitles[1], QStringLiteral("kept in memory"));
    EXPECT_TRUE(shownBoxTitles().isEmpty());

    f.Show();
    ui::Settle();
    ui::ClickCell(f.grdAllCat, 1, 2);
    f.txtAllCatWeight->SetText(QStringLiteral("50"));
    emit vb::On(f.txtAllCatWeight)->LostFocus();
    ASSERT_FLOAT_EQ(CategoryWeights[1], 50);
    // With a change it asks first: No keeps the window and the edit.
    answerBoxes({vb::vbNo});
    f.close();
    ui::Settle();
    EXPECT_EQ(shownBoxTitles(), QStringList({"DISCARD CHANGES"}));
    EXPECT_TRUE(f.isVisible());
    EXPECT_FLOAT_EQ(CategoryWeights[1], 50);
    // Yes reloads the mark set: the edit is not kept as if saved temporarily.
    answerBoxes({vb::vbYes});
    f.close();
    ui::Settle();
    EXPECT_FALSE(f.isVisible());
    // Yes reloads from the file: the target is 40 again and nothing stays pending.
    EXPECT_FLOAT_EQ(CategoryWeights[1], 40);
    EXPECT_EQ(MarkSetChanged, 0);
    EXPECT_EQ(TemporaryWeightsPending, 0);
}

// The controls of each panel lie inside the panel and the window, and the labels under the
// category grid keep their distances from it. TESSOLIN_SHOT_DIR also saves each panel as a PNG.
TEST_F(WeightEditorTest, EachPanelKeepsItsControlsInside)
{
    openFixtureClass();
    frmWTA &f = open();
    const QString shots = qEnvironmentVariable("TESSOLIN_SHOT_DIR");
    // Each named, visible direct child must lie inside its panel, and the panel inside the form;
    // unnamed children are skipped.
    auto check = [&](int panel, const char *png) {
        SCOPED_TRACE(panel);
        QWidget *p = f.p3dWeight(panel);
        ASSERT_TRUE(p->isVisible());
        EXPECT_TRUE(f.rect().contains(p->geometry()));
        for (QWidget *w : p->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (w->isVisible() && !w->objectName().isEmpty())
                EXPECT_TRUE(p->rect().contains(w->geometry())) << w->objectName().toStdString();
        }
        if (!shots.isEmpty())
            ui::SavePng(&f, shots + u'/' + QLatin1String(png));
    };
    check(0, "frmWTA_panel0.png");
    // The label offsets are measured from the bottom edge of the category grid.
    const int below = vb::TopOf(f.grdAllCat) + vb::HeightOf(f.grdAllCat);
    EXPECT_EQ(vb::TopOf(ui::Find(&f, "lblTargetTotal")), below + 180);
    EXPECT_EQ(vb::TopOf(ui::Find(&f, "lblTargetVal")), below + 75);
    ui::Click(&f, "cmdWeight(1)");
    // Selecting an entry fills the weight table, so panel 1 is checked with all its controls
    // shown.
    ui::ClickCell(f.grdOneCat, 2, 1);
    check(1, "frmWTA_panel1.png");
    ui::Click(f.optEVMode(2));
    check(2, "frmWTA_panel2.png");
}
