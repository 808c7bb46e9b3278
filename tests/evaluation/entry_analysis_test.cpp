// The entry analysis window on the fixture class QZTT06 (see entry_analysis_fixture.h for the
// class and the figures worked by hand), opened from the main window.
#include "entry_analysis_fixture.h"

#include "core/level_tables.h"
#include "core/dates.h"
#include "core/entry_sections.h"
#include "core/html_settings.h"
#include "core/user_config.h"
#include "ui/window_table.h"
#include "platform/grid.h"
#include "platform/msgbox.h"

#include <QSet>

using namespace QZ07_98;

namespace {

const QString B4 = QStringLiteral("    ");

class EntryAnalysisTest : public EntryAnalysisFixture {
protected:
    // QZTT06 in the main window with entry `entry` current, percents with one decimal.
    frmMain &openOn(int entry, const std::function<void()> &prepare = {})
    {
        frmMain &main = openClass(prepare);
        chooseEntry(main, entry);
        RoundOff = 0;
        return main;
    }
    static QString caption(const QWidget *w) { return ui::Caption(w); }
};

// A stand-in for the single-mark update window: it notes the student it was opened on, makes
// another student the last one edited, and returns.
int16_t g_updateOpenedOn = 0;
int16_t g_updateEdits = 0;
class MarkUpdateStandIn : public vb::Form {
public:
    MarkUpdateStandIn() : vb::Form(QStringLiteral("frmMarkUpdate")) {}
};
vb::Form *LoadMarkUpdateStandIn() { return &vb::FormOf<MarkUpdateStandIn>(); }

} // namespace

TEST_F(EntryAnalysisTest, ShowsTheEntryFiguresAndEveryStudentsMarkAndLeavesThroughTheMainWindow)
{
    frmMain &main = openOn(1);
    QFile::remove(dataPath(QStringLiteral("VORQ9USR.CFG")));
    withWindow(main, [&](frmTTDisplay &f) {
        EXPECT_EQ(caption(&f), QStringLiteral("Tessolin 2007 - ENTRY ANALYSIS  - 10T Mathematics - Mathematics 10"));
        EXPECT_EQ(ScreenCode, 17);
        EXPECT_EQ(FormReady, 1);
        EXPECT_EQ(f.cboEntries->Text(), QStringLiteral("1. Test 1"));
        FormattedDate.clear();
        FormatDateForDisplay(QStringLiteral("2006 09 29"), 0);
        EXPECT_EQ(caption(f.lblDateOf), FormattedDate);
        EXPECT_FALSE(FormattedDate.isEmpty());
        EXPECT_EQ(caption(f.lblTerm), QStringLiteral("Unit:"));
        EXPECT_EQ(caption(f.lblTermTxt), QStringLiteral("1"));
        EXPECT_EQ(caption(f.lblTT_Cat), QStringLiteral("Category:"));
        EXPECT_EQ(caption(f.lblTT_CatName), QStringLiteral("Tests"));
        EXPECT_EQ(caption(f.lblTTDWt2), QStringLiteral("2"));
        EXPECT_EQ(caption(f.lblTTDAvgRaw), QStringLiteral("Avg/20:"));
        EXPECT_EQ(caption(f.lblTTDAvgRawVal), QStringLiteral("10.0"));
        EXPECT_EQ(caption(f.lblTTDAvg100Val), QStringLiteral("50.0%"));
        EXPECT_EQ(caption(f.lblTTDMedianVal), QStringLiteral("57.5%"));
        EXPECT_EQ(caption(f.lblTTPCOverAll), QStringLiteral("20% Overall"));
        EXPECT_EQ(caption(f.lblTTPCofCat), QStringLiteral("40% of [Tests]"));
        EXPECT_TRUE(f.lblTTPCOverAll->isVisible());
        EXPECT_FALSE(f.lblCatWtZero->isVisible());

        // The Summary panel is shown and every other panel is offered, as are the notes.
        EXPECT_TRUE(f.pnlTTD(0)->isVisible());
        EXPECT_TRUE(vb::FontBoldOf(f.cmdTTD(0)));
        for (int i = 1; i <= 4; ++i)
            EXPECT_TRUE(f.cmdTTD(i)->isEnabled()) << "panel " << i;
        EXPECT_TRUE(f.cmdTTAdjWt->isEnabled());
        EXPECT_TRUE(f.cmdTTNotes->isEnabled());
        EXPECT_TRUE(f.cboListBy->isVisible());

        vb::MSGrid *g = f.grdTTDisplay;
        EXPECT_TRUE(g->isVisible());
        EXPECT_EQ(g->Rows(), 7); // six students of the mark set; Gray is not one of them
        EXPECT_EQ(g->TextAt(0, 1), QStringLiteral("SUMMARY\nALPHABETICAL ORDER"));
        EXPECT_EQ(g->TextAt(0, 3), QStringLiteral("X out\nof 20"));
        const QString pad7 = QStringLiteral("       ");
        const QStringList rows[] = {
            {"1 ", " Adams, Ava", "?", "16" + pad7, "80.0" + B4, "30.0" + B4, "A-", "", ""},
            {"2 ", " Baker, Beth", "3", "11.5" + B4, "57.5" + B4, "7.5" + B4, "D+", "<b>redo</b> & see me", ""},
            {"3 ", " Chan, Chloe", "?", "16" + pad7, "80.0" + B4, "30.0" + B4, "A-", "", ""},
            {"4 ", " Diaz, Dina", "5", "Zero!" + B4, "Zero!" + B4, "-50.0" + B4, "F", "", ""},
            {"5 ", " Evans, Eli", "", "Voidl   ", "", "", "", "absent", ""},
            {"6 ", " Fox, Finn", "4", "6.5" + B4, "32.5" + B4, "-17.5" + B4, "F", "Handed in late!!", ""},
        };
        for (int r = 1; r <= 6; ++r) {
            QStringList want = rows[r - 1];
            QStringList got = row(g, r);
            if (want[2] == QLatin1String("?")) // Adams and Chan tie: ranks 1 and 2 in either order
                want[2] = got[2];
            EXPECT_EQ(got, want) << "row " << r;
        }
        EXPECT_EQ(QSet<QString>({g->TextAt(1, 2), g->TextAt(3, 2)}), QSet<QString>({"1", "2"}));
        EXPECT_EQ(caption(f.lblNMZ), QStringLiteral("Voidel: 1  -  Zero!: 1"));

        // Round Off: whole percents, half up, everywhere.
        ui::Click(f.chkTTDRoff);
        EXPECT_EQ(RoundOff, 1);
        EXPECT_EQ(caption(f.lblTTDAvg100Val), QStringLiteral("50%"));
        EXPECT_EQ(caption(f.lblTTDMedianVal), QStringLiteral("58%"));
        EXPECT_EQ(caption(f.lblTTDAvgRawVal), QStringLiteral("10.0"));
        EXPECT_EQ(g->TextAt(2, 4), QStringLiteral("58  ") + B4);
        EXPECT_EQ(g->TextAt(2, 5), QStringLiteral("8  ") + B4);
        EXPECT_EQ(g->TextAt(6, 4), QStringLiteral("33  ") + B4);
        EXPECT_EQ(g->TextAt(6, 5), QStringLiteral("-17  ") + B4);
        EXPECT_EQ(g->TextAt(4, 5), QStringLiteral("-50  ") + B4);

        // Ranked order: the marked students by rank, then those without a mark; no row numbers.
        ui::Click(f.optAlphaRank(1));
        EXPECT_EQ(g->TextAt(0, 1), QStringLiteral("SUMMARY\nRANKED ORDER"));
        EXPECT_EQ(QSet<QString>({g->TextAt(1, 1), g->TextAt(2, 1)}),
                  QSet<QString>({" Adams, Ava", " Chan, Chloe"}));
        EXPECT_EQ(g->TextAt(3, 1), QStringLiteral(" Baker, Beth"));
        EXPECT_EQ(g->TextAt(4, 1), QStringLiteral(" Fox, Finn"));
        EXPECT_EQ(row(g, 5), QStringList({" ", " Diaz, Dina", "5", "Zero!" + B4, "Zero!" + B4, "-50  " + B4, "F",
                                          "", ""}));
        EXPECT_EQ(row(g, 6), QStringList({" ", " Evans, Eli", "", "Voidl   ", "", "", "", "absent", ""}));
        EXPECT_EQ(caption(f.lblNMZ), QStringLiteral("Voidel: 1  -  Zero!: 1"));

        // "Use:" by code name: names and order follow the code names.
        ui::Click(f.optAlphaRank(0));
        ui::Pick(f.cboListBy, 1);
        EXPECT_EQ(ListByMode, 1);
        QStringList names;
        for (int r = 1; r <= 6; ++r)
            names << g->TextAt(r, 1);
        EXPECT_EQ(names, QStringList({" AVOCET", " CONDOR", " FALCON", " HERON", " KESTREL", " OSPREY"}));
        EXPECT_EQ(row(g, 1).mid(2, 3), QStringList({"4", "6.5" + B4, "33  " + B4})); // Fox
        ui::Pick(f.cboListBy, 2);
        names.clear();
        for (int r = 1; r <= 6; ++r)
            names << g->TextAt(r, 1);
        EXPECT_EQ(names, QStringList({" S3101", " S3102", " S3103", " S3104", " S3105", " S3107"}));
    });

    // Back wrote the teacher's settings (the Summary box ticked at loading marks them changed),
    // and the main window's refresh unloaded the window.
    EXPECT_TRUE(QFile::exists(dataPath(QStringLiteral("VORQ9USR.CFG"))));
    EXPECT_EQ(UserConfigChanged, 0);
    EXPECT_EQ(vb::FindForm(QStringLiteral("frmTTDisplay")), nullptr);
    EXPECT_EQ(ScreenCode, 0);
    EXPECT_TRUE(main.isVisible());
    // Round Off and "Use:" stay as the teacher left them for the rest of the run.
    EXPECT_EQ(RoundOff, 1);
    EXPECT_EQ(ListByMode, 2);
}

TEST_F(EntryAnalysisTest, HeadAreaShowsTheEntrysShareUnderEachWeightingAndMethod)
{
    struct Case {
        const char *name;
        int16_t weighting;
        int16_t method;
        float weights[3];     // entries 1..3
        float targets[2];     // Tests, Quizzes
        const char *category; // entry 1's category ("" keeps Tests)
        const char *overall;
        const char *ofCategory;
        bool alarm;           // both share labels bold and red
        bool weightIsZero;    // "weight is 0" shown, category name red
        const char *weight;
        bool shown;           // the share labels are visible
    };
    const Case cases[] = {
        {"entry weighting", 0, 0, {2, 3, 5}, {60, 40}, "", "20% Overall", "40% of [Tests]", false, false, "2", true},
        {"category weighting", 1, 0, {2, 3, 5}, {60, 40}, "", "24% Overall", "40% of [Tests]", false, false, "2", true},
        {"quiz left out", 1, 0, {2, 3, 0}, {60, 40}, "", "40% Overall", "40% of [Tests]", false, false, "2", true},
        {"weight 0", 0, 0, {0, 3, 5}, {60, 40}, "", "ANY calculations!", "Not included in", true, false, "0", true},
        {"weight 0, Median", 0, 1, {0, 3, 5}, {60, 40}, "", "ANY calculations!", "Not included in", true, false, "0",
         true},
        {"target 0", 1, 0, {2, 3, 5}, {0, 40}, "", "ANY calculations!", "Not included in", true, true, "2", true},
        {"target 0, equal weighting", 2, 0, {2, 3, 5}, {0, 40}, "", "Equally Weighted", "All entries are", false,
         false, "n/a", true},
        {"equal weighting", 2, 0, {2, 3, 5}, {60, 40}, "", "Equally Weighted", "All entries are", false, false, "n/a",
         true},
        {"unlisted category", 1, 0, {2, 3, 5}, {60, 40}, "Labs", "ANY calculations!", "Not included in", true, true,
         "2", true},
        {"bonus", 0, 0, {2, 3, 5}, {60, 40}, "Bonus", "% Overall: n/a", "100% of [Bonus]", false, false, "2", true},
        {"sliver", 0, 0, {1, 999, 999}, {60, 40}, "", "<0.1% Overall", "0.1% of [Tests]", false, false, "1", true},
        {"exactly 0.1", 0, 0, {2, 999, 999}, {60, 40}, "", "0.1% Overall", "0.2% of [Tests]", false, false, "2", true},
        {"only entry", 0, 0, {2, 0, 0}, {60, 40}, "", "100% Overall", "100% of [Tests]", false, false, "2", true},
        {"Median", 0, 1, {2, 3, 5}, {60, 40}, "", "20% Overall", "40% of [Tests]", false, false, "2", false},
        {"Blended Mode", 1, 3, {2, 3, 5}, {60, 40}, "", "24% Overall", "40% of [Tests]", false, false, "2", false},
    };
    frmMain &main = openOn(1);
    withWindow(main, [&](frmTTDisplay &f) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            WeightingMethod = c.weighting;
            CalcMethod = c.method;
            for (int i = 0; i < 3; ++i)
                EntryWeights[i + 1] = c.weights[i];
            CategoryWeights[1] = c.targets[0];
            CategoryWeights[2] = c.targets[1];
            EntryCategories[1] = *c.category ? QString::fromLatin1(c.category) : QStringLiteral("Tests");
            f.LoadEntryAnalysis();
            EXPECT_EQ(f.OverallShareText, QString::fromUtf8(c.overall));
            EXPECT_EQ(f.CategoryShareText, QString::fromUtf8(c.ofCategory));
            EXPECT_EQ(f.lblTTPCOverAll->isVisible(), c.shown);
            EXPECT_EQ(f.lblTTPCofCat->isVisible(), c.shown);
            if (c.shown) {
                EXPECT_EQ(caption(f.lblTTPCOverAll), QString::fromUtf8(c.overall));
                EXPECT_EQ(caption(f.lblTTPCofCat), QString::fromUtf8(c.ofCategory));
            }
            EXPECT_EQ(vb::FontBoldOf(f.lblTTPCofCat), c.alarm);
            EXPECT_EQ(vb::ForeColorOf(f.lblTTPCofCat), c.alarm ? vb::RGB(255, 0, 0) : 0);
            EXPECT_EQ(f.lblCatWtZero->isVisible(), c.weightIsZero);
            EXPECT_EQ(vb::ForeColorOf(f.lblTT_CatName), c.weightIsZero ? vb::RGB(255, 0, 0) : 0);
            EXPECT_EQ(caption(f.lblTTDWt2), QString::fromLatin1(c.weight));
            EXPECT_EQ(vb::ForeColorOf(f.lblTTDWt2), c.weights[0] == 0 ? vb::RGB(255, 0, 0) : 0);
        }
    });
}

TEST_F(EntryAnalysisTest, PickerMarksEntriesThatCountInNoCalculationAndTheSpinButtonStopsAtBothEnds)
{
    frmMain &main = openOn(1);
    EntryWeights[2] = 0;
    withWindow(main, [&](frmTTDisplay &f) {
        EXPECT_EQ(items(f.cboEntries), QStringList({"1. Test 1", "«2» «Test 2»", "3. Quiz 1"}));
        EXPECT_EQ(f.cboEntries->ListIndex(), 0);

        emit f.spnTTDEntries->SpinUp(); // first entry: nothing happens
        ui::Settle();
        EXPECT_EQ(CurrentEntry, 1);
        EXPECT_EQ(caption(f.lblTTDAvgRaw), QStringLiteral("Avg/20:"));

        emit f.spnTTDEntries->SpinDown();
        ui::Settle();
        EXPECT_EQ(CurrentEntry, 2);
        EXPECT_EQ(f.ShownEntry, 2);
        EXPECT_EQ(SectionCount, 1);
        EXPECT_EQ(caption(f.lblTTDAvgRaw), QStringLiteral("Avg/10:"));
        EXPECT_EQ(caption(f.lblTTDAvg100Val), QStringLiteral("65.0%"));
        EXPECT_EQ(f.grdTTDisplay->TextAt(0, 3), QStringLiteral("X out\nof 10"));
        EXPECT_EQ(f.grdTTDisplay->TextAt(1, 3), QStringLiteral("9       "));
        EXPECT_EQ(caption(f.lblTTPCofCat), QStringLiteral("Not included in"));

        emit f.spnTTDEntries->SpinDown();
        emit f.spnTTDEntries->SpinDown(); // last entry: nothing happens
        ui::Settle();
        EXPECT_EQ(CurrentEntry, 3);
        EXPECT_EQ(f.cboEntries->ListIndex(), 2);
        EXPECT_EQ(caption(f.lblTT_CatName), QStringLiteral("Quizzes"));
        EXPECT_EQ(caption(f.lblTermTxt), QStringLiteral("2"));

        ui::Pick(f.cboEntries, 0);
        EXPECT_EQ(CurrentEntry, 1);
        EXPECT_EQ(SectionCount, 3);
        EXPECT_EQ(caption(f.lblTTDAvgRawVal), QStringLiteral("10.0"));
    });

    // Category weighting: the factor is the target of the category of exactly that name.
    CurrentEntry = 1;
    EntryWeights[2] = 3;
    WeightingMethod = 1;
    CategoryWeights[2] = 0;
    EntryCategories[2] = QStringLiteral("tests");
    withWindow(main, [&](frmTTDisplay &f) {
        EXPECT_EQ(items(f.cboEntries), QStringList({"1. Test 1", "«2» «Test 2»", "«3» «Quiz 1»"}));
    });
}

TEST_F(EntryAnalysisTest, ReturnFromTheWeightingEditorRebuildsThePickerAndRecomputes)
{
    frmMain &main = openOn(1);
    withWindow(main, [&](frmTTDisplay &f) {
        EXPECT_EQ(caption(f.lblTTPCOverAll), QStringLiteral("20% Overall"));
        ui::WhenShown(QStringLiteral("frmWTA"), [](vb::Form &w) {
            EXPECT_EQ(ScreenCode, 17);
            EntryWeights[3] = 0; // as the editor's entry grid would
            w.Hide();
        });
        ui::Click(f.cmdTTAdjWt);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(FormReady, 1);
        EXPECT_EQ(items(f.cboEntries), QStringList({"1. Test 1", "2. Test 2", "«3» «Quiz 1»"}));
        EXPECT_EQ(caption(f.lblTTPCOverAll), QStringLiteral("40% Overall"));
        EXPECT_EQ(CurrentEntry, 1);
        EXPECT_EQ(f.cboEntries->ListIndex(), 0);
    });
}

TEST_F(EntryAnalysisTest, PressOnAStudentOpensTheUpdateWindowAndTheEditedStudentStaysCurrent)
{
    RegisterWindow(QStringLiteral("frmMarkUpdate"), &LoadMarkUpdateStandIn);
    frmMain &main = openOn(1);
    auto answer = [](int16_t editedRecord) {
        ui::WhenShown(QStringLiteral("frmMarkUpdate"), [editedRecord](vb::Form &w) {
            g_updateOpenedOn = CurrentStudentPos;
            EditStudent = editedRecord;
            ++g_updateEdits;
            w.Hide();
        });
    };
    withWindow(main, [&](frmTTDisplay &f) {
        vb::MSGrid *g = f.grdTTDisplay;
        // Alphabetical: row 4 is Diaz, list position 4. The update window edits Chan (record 4).
        answer(4);
        ui::ClickCell(g, 4, 1);
        EXPECT_EQ(g_updateOpenedOn, 4);
        EXPECT_EQ(CurrentStudentPos, 3); // Chan's list position, re-established on return
        EXPECT_EQ(f.ReportStudent, 4);

        // Ranked: row 6 is Evans (record 6, list position 5).
        ui::Click(f.optAlphaRank(1));
        answer(6);
        ui::ClickCell(g, 6, 3);
        EXPECT_EQ(g_updateOpenedOn, 5);

        // A student outside the mark set is not made current: the list's current one stays.
        answer(5);
        ui::ClickCell(g, 3, 1);
        EXPECT_EQ(g_updateOpenedOn, 2); // Baker
        EXPECT_EQ(CurrentStudentPos, 2);

        // The headings name no student.
        ui::ClickCell(g, 0, 1);
        EXPECT_EQ(g_updateEdits, 3);
    });
}

TEST_F(EntryAnalysisTest, ReportChoicesAreReadIntoTheSettingsAndAppliedAtLoading)
{
    frmMain &main = openOn(1);
    const int16_t stored[8] = {1, 0, 1, 0, 1, 7, 1, 2};
    std::copy(std::begin(stored), std::end(stored), EntryReportOptions);
    IdentifyBy = 9;
    withWindow(main, [&](frmTTDisplay &f) {
        EXPECT_EQ(f.chkTTHC_Rank->Value(), 1);
        EXPECT_EQ(f.chkTTHC_abc->Value(), 0);
        EXPECT_EQ(f.chkTTHC_abc->Caption(), ReportLevelCaption);
        EXPECT_EQ(f.chkTTHC_BelowAvg->Value(), 1);
        EXPECT_EQ(f.chkTTHC_SectMarks->Value(), 1);
        EXPECT_EQ(f.chkTTHC_Summary->Value(), 1);
        EXPECT_TRUE(f.optTTHC_SectAnal(2)->Value());
        EXPECT_EQ(UserConfigChanged, 1); // the Summary box ticked at loading

        // A multi-section entry: Remarks wins over the below-average column for the printout,
        // while the teacher's tick stays stored; no identification chosen keeps none above 2.
        f.TT_ReadReportOptions();
        EXPECT_EQ(f.RemarksColumnOn, 1);
        EXPECT_EQ(f.BelowAvgColumnOn, 0);
        EXPECT_EQ(f.SectionDataOn, 1);
        EXPECT_EQ(f.SummaryOn, 1);
        EXPECT_EQ(IdentifyBy, 0);
        EXPECT_EQ(f.HighlightMode, 2);
        EXPECT_EQ(QList<int16_t>(EntryReportOptions, EntryReportOptions + 8),
                  QList<int16_t>({1, 0, 1, 0, 1, 0, 1, 2}));

        f.optTTDHCKid(2)->SetValue(true);
        f.optTTHC_SectAnal(1)->SetValue(true);
        f.chkTTHC_SectAnal->SetValue(1);
        f.chkTTHC_Rank->SetValue(0);
        f.TT_ReadReportOptions();
        EXPECT_EQ(IdentifyBy, 2);
        EXPECT_EQ(QList<int16_t>(EntryReportOptions, EntryReportOptions + 8),
                  QList<int16_t>({0, 0, 1, 1, 1, 2, 1, 1}));

        // A single-section entry keeps the stored section choices.
        ui::Pick(f.cboEntries, 1);
        f.chkTTHC_SectAnal->SetValue(0);
        f.chkTTHC_SectMarks->SetValue(0);
        f.TT_ReadReportOptions();
        EXPECT_EQ(f.SectionAnalysisOn, 0);
        EXPECT_EQ(QList<int16_t>(EntryReportOptions + 2, EntryReportOptions + 5), QList<int16_t>({1, 1, 1}));
        EXPECT_EQ(IdentifyBy, 2);
    });
    // Back wrote them with the teacher's settings.
    EntryReportOptions[3] = 0;
    LoadUserConfig();
    EXPECT_EQ(QList<int16_t>(EntryReportOptions, EntryReportOptions + 8), QList<int16_t>({0, 0, 1, 1, 1, 2, 1, 1}));
}

TEST_F(EntryAnalysisTest, ReportPanelRefreshFollowsTheEntrysSectionsAndListsTheClassForHtml)
{
    frmMain &main = openOn(1);
    EntryReportOptions[3] = 1; // Section Analysis chosen earlier
    withWindow(main, [&](frmTTDisplay &f) {
        HtmlSettingsLoaded = 0;
        QFile html(classFile(QStringLiteral("HTML_TT_MTH.CFG")));
        ASSERT_FALSE(html.exists());
        f.CurrentPanel = 4;
        f.LoadEntryAnalysis();
        EXPECT_EQ(caption(f.lblTTDPrint), QStringLiteral("REPORT on ENTRY 1: Test 1"));
        EXPECT_EQ(f.txtTTHC_Trigger->Text(), QStringLiteral("10"));
        EXPECT_EQ(f.txtTTHC_Trigger2->Text(), QStringLiteral("50"));
        EXPECT_TRUE(f.fraTTHC_SectData->isEnabled());
        EXPECT_EQ(f.chkTTHC_SectAnal->Value(), 1);
        EXPECT_EQ(HtmlSettingsLoaded, 1);
        QStringList lines;
        QList<bool> ticked;
        for (int i = 0; i < f.lstHTMLClass->ListCount(); ++i) {
            lines << f.lstHTMLClass->List(i);
            ticked << f.lstHTMLClass->Selected(i);
        }
        EXPECT_EQ(lines, QStringList({"  1. Adams, Ava", "  2. Baker, Beth", "  3. Chan, Chloe", "  4. Diaz, Dina",
                                      "  5. Evans, Eli", "  6. Fox, Finn"}));
        // No settings file: every student is listed (the loader's defaults).
        EXPECT_EQ(ticked, QList<bool>({true, true, true, true, true, true}));
        HtmlClassListStatus[4] = 0; // Chan left out of the web pages
        f.LoadEntryAnalysis();
        EXPECT_FALSE(f.lstHTMLClass->Selected(2));
        EXPECT_TRUE(f.lstHTMLClass->Selected(3));

        // A single-section entry: the Summary alone, and the section choices closed.
        ui::Pick(f.cboEntries, 1);
        EXPECT_EQ(f.CurrentPanel, 4);
        EXPECT_EQ(caption(f.lblTTDPrint), QStringLiteral("REPORT on ENTRY 2: Test 2"));
        EXPECT_EQ(f.chkTTHC_Summary->Value(), 1);
        for (vb::CheckBox *box : {f.chkTTHC_Summary, f.chkTTHC_SectAnal, f.chkTTHC_SectMarks, f.chkTTHC_BelowAvg})
            EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
        EXPECT_EQ(f.chkTTHC_SectAnal->Value(), 0);
        EXPECT_FALSE(f.fraTTHC_SectData->isEnabled());
        // Back on a multi-section entry the stored choices return.
        ui::Pick(f.cboEntries, 0);
        EXPECT_TRUE(f.chkTTHC_SectAnal->isEnabled());
        EXPECT_EQ(f.chkTTHC_SectAnal->Value(), 1);

        // The Section Data panel cannot show a single-section entry: the window goes to Summary.
        ui::Pick(f.cboEntries, 1);
        f.CurrentPanel = 1;
        f.LoadEntryAnalysis();
        EXPECT_EQ(f.CurrentPanel, 0);
        EXPECT_TRUE(f.pnlTTD(0)->isVisible());
        EXPECT_FALSE(f.pnlTTD(4)->isVisible());
        EXPECT_FALSE(f.cmdTTD(1)->isEnabled());

        // The button of the panel shown does nothing: no recomputation.
        RawMarks[2 * StudentStride + 3] = 1;
        ui::Click(f.cmdTTD(0));
        EXPECT_EQ(f.grdTTDisplay->TextAt(1, 3), QStringLiteral("9       "));
    });
}

TEST_F(EntryAnalysisTest, CloseBoxLeavesAsBackDoes)
{
    frmMain &main = openOn(1);
    withWindow(main, [&](frmTTDisplay &f) { f.close(); });
    EXPECT_EQ(vb::FindForm(QStringLiteral("frmTTDisplay")), nullptr);
    EXPECT_EQ(ScreenCode, 0);
    EXPECT_TRUE(QFile::exists(dataPath(QStringLiteral("VORQ9USR.CFG"))));
}

// A section file that cannot be read: the window shows the entry as one section, so that no
// calculation error is reported per section and the section parts are not offered.
TEST_F(EntryAnalysisTest, EntryWhoseSectionFileIsMissingIsShownAsOneSection)
{
    frmMain &main = openClass([this] { QFile::remove(classFile(QStringLiteral("M1TT.1"))); });
    RoundOff = 0;
    answerBoxes({vb::vbOK, vb::vbOK, vb::vbOK, vb::vbOK});
    chooseEntry(main, 1); // the entry panel's load reports the file
    withWindow(main, [&](frmTTDisplay &f) {
        EXPECT_EQ(SectionLoadFailedEntry, 1);
        EXPECT_EQ(SectionCount, 1);
        EXPECT_FALSE(f.cmdTTD(1)->isEnabled());
        EXPECT_EQ(caption(f.lblTTDAvg100Val), QStringLiteral("50.0%"));
        EXPECT_EQ(f.grdTTDisplay->TextAt(2, 3), QStringLiteral("11.5") + B4);
        f.TT_ReadReportOptions();
        EXPECT_EQ(f.SectionDataOn, 0);
        EXPECT_EQ(f.SectionAnalysisOn, 0);

        // Stepping away and back reloads the entry, which fails again the same way.
        ui::Pick(f.cboEntries, 1);
        EXPECT_EQ(SectionCount, 1);
        ui::Pick(f.cboEntries, 0);
        EXPECT_EQ(SectionCount, 1);
        EXPECT_EQ(caption(f.lblTTDMedianVal), QStringLiteral("57.5%"));
    });
    // Each load reported the file (the entry panel, the entry button, the return to entry 1 and
    // the main window's refresh); none was a calculation error.
    EXPECT_EQ(shownBoxTexts().size(), 4);
    for (const QString &title : shownBoxTitles())
        EXPECT_FALSE(title.contains(QStringLiteral("CALCULATION ERROR")));
}

// The HTML choices that cannot be saved are reported instead of being lost unnoticed.
TEST_F(EntryAnalysisTest, HtmlSettingsThatCannotBeSavedAreReported)
{
    frmMain &main = openOn(1);
    // A folder in the file's place: the save fails for any user.
    const QString file = QStringLiteral("HTML_TT_MTH.CFG");
    ASSERT_TRUE(QDir().mkpath(classFile(file)));
    answerBoxes({vb::vbOK});
    withWindow(main, [&](frmTTDisplay &) { HtmlSettingsChanged = 1; });
    ASSERT_EQ(shownBoxTexts().size(), 1);
    EXPECT_EQ(shownBoxTexts()[0],
              QStringLiteral("Unexpected Error while trying to save: ") + classFile(file) +
                  QStringLiteral("\n\nHTML_TT_MTH.CFG was not written."));
    EXPECT_EQ(shownBoxTitles()[0], QStringLiteral("HTML_TT_MTH.CFG SAVE ERROR"));
    // The window left as before: settings written, main window back.
    EXPECT_EQ(vb::FindForm(QStringLiteral("frmTTDisplay")), nullptr);
    EXPECT_TRUE(QFile::exists(dataPath(QStringLiteral("VORQ9USR.CFG"))));

    // A save that works says nothing and writes the file.
    QDir(classFile(file)).removeRecursively();
    withWindow(main, [&](frmTTDisplay &) { HtmlSettingsChanged = 1; });
    EXPECT_EQ(shownBoxTexts().size(), 1);
    EXPECT_EQ(HtmlSettingsChanged, 0);
    EXPECT_TRUE(QFileInfo(classFile(file)).isFile());
}
