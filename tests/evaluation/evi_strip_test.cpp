// The results strip of the student evaluation window on the fixture class QZEV06 (hand-worked
// values in fixtures/QZEV06.md): the six entry orders, the strip for students with marks,
// without marks and with Zero! marks only, attendance and age, the rules of the view buttons and
// the category list; and its pop-ups: the Voidel / Zero! list, the calculation method and the
// adjusting of results.
#include "evi_fixture.h"

#include "core/adjusted_results.h"
#include "core/attendance_file.h"
#include "core/calc/calc_results.h"
#include "core/mark_file.h"
#include "core/markset_tables.h"
#include "core/student_report_state.h"
#include "core/user_config.h"
#include "platform/msgbox.h"

#include <algorithm>

using namespace QZ07_98;

namespace {

using EviStrip = EviWindowFixture;
using EviPopups = EviWindowFixture;

const QString Half = QStringLiteral("\u00BD");

// Positions first..last (1-based) of an entry order, sorted when `sorted` (entries whose keys tie
// stand in no defined order).
QList<int> order(const frmEVI &w, int k, int first, int last, bool sorted = false)
{
    QList<int> out;
    for (int i = first; i <= last; ++i)
        out << w.EviEntryOrders[k][i];
    if (sorted)
        std::sort(out.begin(), out.end());
    return out;
}

QList<int> reversed(QList<int> list)
{
    std::reverse(list.begin(), list.end());
    return list;
}

} // namespace

TEST_F(EviStrip, TheSixEntryOrders)
{
    // Two entries on one date.
    EntryDates[3] = EntryDates[2];
    studentReport(Bell, [](frmEVI &w) {
        ASSERT_EQ(SelectedEntryCount, 6);
        EXPECT_EQ(order(w, 0, 1, 6), QList<int>({1, 2, 3, 4, 6, 7}));
        EXPECT_EQ(order(w, 1, 1, 6), QList<int>({7, 6, 4, 3, 2, 1}));
        EXPECT_EQ(order(w, 2, 1, 1) + order(w, 2, 2, 3, true) + order(w, 2, 4, 6), QList<int>({1, 2, 3, 4, 6, 7}));
        EXPECT_EQ(order(w, 3, 1, 6), reversed(order(w, 2, 1, 6)));
        // Bell: no mark in 6, Zero! in 1 and 7, 50 in 2, 3 and 4.
        EXPECT_EQ(order(w, 4, 1, 1), QList<int>({6}));
        EXPECT_EQ(order(w, 4, 2, 3, true), QList<int>({1, 7}));
        EXPECT_EQ(order(w, 4, 4, 6, true), QList<int>({2, 3, 4}));
        EXPECT_EQ(order(w, 5, 1, 6), reversed(order(w, 4, 1, 6)));

        // Fitzgerald-Moss: no mark in 3 and 6, then 60, 80, 85, 90.
        w.cboEVIClass->SetListIndex(Fitzgerald - 1);
        EXPECT_EQ(order(w, 4, 1, 2, true), QList<int>({3, 6}));
        EXPECT_EQ(order(w, 4, 3, 6), QList<int>({2, 1, 4, 7}));

        // Diaz has no result: the mark orders are the entry orders.
        w.cboEVIClass->SetListIndex(Diaz - 1);
        EXPECT_EQ(w.EviEntryOrders[4], w.EviEntryOrders[0]);
        EXPECT_EQ(w.EviEntryOrders[5], w.EviEntryOrders[1]);
    });
    // One selected entry (the BONUS term): every order holds it.
    SelectedTerm = QStringLiteral("T4");
    studentReport(Abernathy, [](frmEVI &w) {
        ASSERT_EQ(SelectedEntryCount, 1);
        for (int k = 0; k <= 5; ++k)
            EXPECT_EQ(order(w, k, 1, 1), QList<int>({6})) << k;
    });
}

TEST_F(EviStrip, StudentsWithMarksWithoutMarksAndWithZeroMarksOnly)
{
    studentReport(Chen, [](frmEVI &w) {
        EXPECT_EQ(w.lblEVISuggGradeVal->Caption(), "A-");
        EXPECT_EQ(w.lblEVIModeVal->Caption(), "3");
        ui::Click(w.chkModePercent);
        EXPECT_EQ(w.lblEVIModeVal->Caption(), "75.0%");
        for (vb::Label *l : {w.lblEVIMissingNM, w.lblEVIMissingZ}) {
            EXPECT_EQ(l->Caption(), "None");
            EXPECT_EQ(l->toolTip(), "");
        }
        // Fitzgerald-Moss: two entries without a mark, her own class value.
        w.cboEVIClass->SetListIndex(Fitzgerald - 1);
        EXPECT_EQ(w.lblEVIMissingNM->Caption(), "2");
        EXPECT_EQ(w.lblEVIMissingNM->toolTip(), " Click for details. ");
        EXPECT_EQ(w.lblEVICavgVal->Caption(), "66.6%");
        EXPECT_EQ(w.EviVoidelCount, 2);
        EXPECT_EQ(w.EviVoidelEntries.mid(1, 2), QList<int16_t>({3, 6}));

        // Bell's counts come first; Diaz, without a result, lists every entry as without a
        // mark and none as Zero!, as the strip says, and shows "Voidel" even with the mark
        // column switched off.
        w.cboEVIClass->SetListIndex(Bell - 1);
        EXPECT_EQ(w.EviZeroCount, 2);
        ui::Click(w.chkEVIMark);
        ASSERT_EQ(ShowMarkPercent, 0);
        w.cboEVIClass->SetListIndex(Diaz - 1);
        EXPECT_TRUE(w.lblEVIAvg100Val->isVisible());
        EXPECT_EQ(w.lblEVIAvg100Val->Caption(), "Voidel");
        EXPECT_FALSE(w.lblSelected->isVisible());
        for (vb::Label *l : {w.lblEVICavgVal, w.lblMedianVal, w.lblEVIModeVal})
            EXPECT_EQ(l->Caption(), "---");
        EXPECT_EQ(w.EviVoidelCount, 6);
        EXPECT_EQ(w.EviVoidelEntries.mid(1), QList<int16_t>({1, 2, 3, 4, 6, 7}));
        EXPECT_EQ(w.EviZeroCount, 0);
        ui::Click(w.chkEVIMark);
    });

    // Term T1, category Tests: Bell's only mark is a Zero!.
    SelectedTerm = QStringLiteral("T1");
    SelectedCategory = QStringLiteral("Tests");
    studentReport(Bell, [](frmEVI &w) {
        for (vb::Label *l : {w.lblEVIAvg100Val, w.lblEVISuggGradeVal, w.lblEVIModeVal})
            EXPECT_EQ(l->Caption(), "Zero!");
        EXPECT_EQ(w.lblEVIMissingZ->Caption(), "1");
        EXPECT_EQ(w.lblEVIMissingNM->Caption(), "None");
        EXPECT_EQ(w.lblEVICavgVal->Caption(), "60.0%");
        // The filter shows on the method line, never on the rank line.
        EXPECT_EQ(w.lblSelected->Caption(), "Wt. Average (Selected)");
        ui::Click(w.chkEVIRank);
        EXPECT_EQ(w.lblSelected->Caption(), "Rank: 4th of 4");
    });
}

TEST_F(EviStrip, AttendanceInTheThreeDisplaysAndTheAge)
{
    // Chen has no start day: no day is counted.
    for (int m = 1; m <= 12; ++m)
        AttendanceDays[m * StudentStride + RecChen].clear();
    studentReport(Abernathy, [](frmEVI &w) {
        const struct {
            int display;
            const char *absentCaption, *absent, *absentDetail, *absentTip, *ratio;
            const char *late, *lateDetail;
        } cases[] = {
            {0, "Absent:", "1\u00BD", "Total: 1\u00BD", " Click for Details ", "", "1", "Total: 1"},
            {1, "% Absent:", "5%", "%A = 5%\n(1\u00BD/30)", " 1\u00BD/30 = 5% - Click for Details ", "(1\u00BD/30)",
             "3%", "%L = 3%\n(1/30)"},
            {2, "% Present:", "95%", "%P = 95%\n(28\u00BD/30)", " 28\u00BD/30 = 95% - Click for Details ",
             "(28\u00BD/30)", "3%", "%L = 3%\n(1/30)"},
        };
        for (const auto &c : cases) {
            AttendanceDisplay = int16_t(c.display);
            w.ShowStudentResults();
            w.eviControl();
            EXPECT_EQ(w.lblEVIAbsent->Caption(), QString::fromUtf8(c.absentCaption)) << c.display;
            EXPECT_EQ(w.lblEVIAbsentVal->Caption(), QString::fromUtf8(c.absent)) << c.display;
            EXPECT_EQ(w.lblATTAbDetail->Caption(), QString::fromUtf8(c.absentDetail)) << c.display;
            EXPECT_EQ(w.lblEVIAbsentVal->toolTip(), QString::fromUtf8(c.absentTip)) << c.display;
            EXPECT_EQ(w.EviAbsentRatioText, QString::fromUtf8(c.ratio)) << c.display;
            EXPECT_EQ(w.lblEVILateVal->Caption(), QString::fromUtf8(c.late)) << c.display;
            EXPECT_EQ(w.lblATTLDetail->Caption(), QString::fromUtf8(c.lateDetail)) << c.display;
        }
        EXPECT_EQ(w.lblEVIAgeYVal->Caption(), "14");
        EXPECT_EQ(w.lblEVIAgeMthVal->Caption(), "7.5");

        // Without records the values open nothing and carry no tip; without counted days the
        // percent is empty.
        w.cboEVIClass->SetListIndex(Chen - 1);
        EXPECT_EQ(w.lblEVIAbsentVal->Caption(), "%");
        EXPECT_EQ(w.lblATTAbDetail->Caption(), "%P = %\n(0/0)");
        EXPECT_EQ(w.lblEVIAbsentVal->toolTip(), "");
        EXPECT_EQ(w.lblEVILateVal->toolTip(), "");
        EXPECT_EQ(w.lblEVIAgeYVal->Caption(), "15");
        EXPECT_EQ(w.lblEVIAgeMthVal->Caption(), "0.0");
        w.cboEVIClass->SetListIndex(Fitzgerald - 1);
        EXPECT_EQ(w.lblEVIAgeYVal->Caption(), "n/a");
        EXPECT_EQ(w.lblEVIAgeMthVal->Caption(), "n/a");
    });
}

TEST_F(EviStrip, ViewButtonsAndTheCategoryList)
{
    studentReport(Abernathy, [](frmEVI &w) {
        // One category chosen: "&Categories" stays off whatever view is chosen.
        w.cboEVICat->SetListIndex(1);
        for (int view : {3, 0}) {
            ui::Click(w.cmdEVI(view));
            EXPECT_TRUE(w.pnlEVI(view)->isVisible()) << view;
            EXPECT_FALSE(w.cmdEVI(1)->isEnabled()) << view;
            EXPECT_TRUE(w.cboEVICat->isEnabled()) << view;
        }
        w.cboEVICat->SetListIndex(0);
        EXPECT_TRUE(w.cmdEVI(1)->isEnabled());

        // Modal Analysis shows the mode whatever the two boxes say, and takes them until
        // another view is chosen.
        ASSERT_EQ(w.chkEVIABC->Value() + w.chkEVIMode->Value(), 0);
        ActiveEvaluationView = 4;
        w.eviUpdate();
        w.eviControl();
        EXPECT_FALSE(w.chkEVIABC->isEnabled());
        EXPECT_FALSE(w.chkEVIMode->isEnabled());
        EXPECT_TRUE(w.lblEVIModeVal->isVisible());
        EXPECT_TRUE(w.lblMode->isVisible());
        EXPECT_FALSE(w.lblEVISuggGradeVal->isVisible());
        ui::Click(w.cmdEVI(0));
        EXPECT_TRUE(w.chkEVIABC->isEnabled());
        EXPECT_FALSE(w.lblEVIModeVal->isVisible());

        // A class without comment sets; one selected entry takes every entry.
        ui::Click(w.cmdEVI(3));
        EXPECT_EQ(items(w.cboComments), QStringList({"None"}));
        EXPECT_FALSE(w.cboComments->isEnabled());
        EXPECT_FALSE(w.optComment(2)->isEnabled());
        EXPECT_TRUE(w.optLastX(1)->isEnabled());
        ui::Click(w.cmdEVI(0));
        w.cboEVITerm->SetListIndex(3);
        ASSERT_EQ(SelectedEntryCount, 1);
        ui::Click(w.cmdEVI(3));
        EXPECT_TRUE(w.optLastX(0)->Value());
        EXPECT_FALSE(w.optLastX(1)->isEnabled());
    });

    // A blended method keeps the category list off on every view.
    CalcMethod = 4;
    studentReport(Abernathy, [](frmEVI &w) {
        EXPECT_EQ(w.lblSelected->Caption(), "BlendMdns");
        for (int view : {0, 1, 3, 0}) {
            ui::Click(w.cmdEVI(view));
            EXPECT_FALSE(w.cboEVICat->isEnabled()) << view;
        }
    });

    // Entry weighting: the weight column of the categories carries the student's total weight,
    // but for the Mode format.
    CalcMethod = 0;
    WeightingMethod = 0;
    studentReport(Abernathy, [](frmEVI &w) {
        ui::Click(w.cmdEVI(1));
        // The BONUS entry adds to the result and carries no weight: 2 + 1 + 1 + 2 + 1.
        EXPECT_EQ(w.grdEVICatAnal->TextAt(0, 4), "Cat Wt.\nT=7");
        ui::Click(w.optEVI_CAFormat(2));
        EXPECT_EQ(w.grdEVICatAnal->TextAt(0, 4), "Cat Wt.");
    });
}

TEST_F(EviPopups, VoidelAndZeroList)
{
    studentReport(Bell, [](frmEVI &w) {
        ui::Click(w.lblEVIMissingNM);
        ASSERT_TRUE(w.p3dNMZ->isVisible());
        EXPECT_EQ(w.p3dNMZ->lstNMZ->List(0), " 6. Science Fair");
        // The press on the other option lists the Zero! marks.
        ui::Click(w.p3dNMZ->optNMZShow(1));
        EXPECT_EQ(w.EviNmzCount, 2);
        EXPECT_EQ(w.p3dNMZ->lstNMZ->List(1), " 7. Quiz");

        // Diaz: "All" opens every entry.
        w.cboEVIClass->SetListIndex(Diaz - 1);
        ui::Click(w.lblEVIMissingNM);
        EXPECT_EQ(w.p3dNMZ->lstNMZ->ListCount(), 6);

        // Asked for the entries without a mark when there are none: the Zero! marks, and
        // entry numbers below 10 take a blank.
        SelectedEntryCount = 2;
        EntryValid[1] = 7;
        EntryValid[2] = 12;
        EntryTitles[12] = QStringLiteral("Essay");
        MarkPercents[12 * StudentStride + RecBell] = -1;
        VoidelCounts[RecBell] = 0;
        w.EviStudent = RecBell;
        w.pnlEVIOVR->show();
        int16_t kind = 0;
        w.NMZ(kind);
        EXPECT_EQ(kind, 1);
        EXPECT_FALSE(w.p3dNMZ->optNMZShow(0)->isEnabled());
        EXPECT_TRUE(w.p3dNMZ->optNMZShow(1)->Value());
        EXPECT_EQ(w.p3dNMZ->lstNMZ->List(0), " 7. Quiz");
        EXPECT_EQ(w.p3dNMZ->lstNMZ->List(1), "12. Essay");
        EXPECT_EQ(w.EviNmzEntries.mid(1, 2), QList<int16_t>({7, 12}));
        EXPECT_EQ(CurrentEntry, 7);
        EXPECT_FALSE(w.pnlEVIOVR->isVisible());
    });
}

TEST_F(EviPopups, CalculationMethod)
{
    BumpUp = BumpDown = BumpNines = 1;
    BumpUpHigh = 50;
    BumpDownLow = 45;
    studentReport(Abernathy, [this](frmEVI &w) {
        CalcMethodPanel *p = w.p3dCalcMarkPop;
        ui::DblClick(w.lblCalcMeth);
        ASSERT_TRUE(p->isVisible());
        EXPECT_EQ(p->lblBump->objectName(), "lblEVIBump");
        EXPECT_EQ(p->lblBump->Caption(), "Bumping is ON");
        EXPECT_EQ(p->lblBump->toolTip(), "Up to 50  Down to 45  9's");
        ui::Click(p->cmdCalcMethPopCancel);
        BumpUp = BumpDown = BumpNines = 0;

        CalcMethod = 4;
        ui::DblClick(w.lblEvalMode);
        EXPECT_EQ(p->cboCalcMarkPop->Text(), "Blended Medians");
        ui::Click(p->cmdCalcMethPopCancel);

        // The Mode method is refused; the other pop-ups close all the same.
        CalcMethod = 2;
        ui::Click(w.lblEVIMissingZ);
        answerBoxes({vb::vbOK});
        ui::DblClick(w.lblSelected);
        EXPECT_EQ(shownBoxTitles(), QStringList({"Calculation Method Error"}));
        EXPECT_EQ(shownBoxTexts(), QStringList({"Calculation Method error!"}));
        EXPECT_FALSE(p->isVisible());
        EXPECT_FALSE(w.p3dNMZ->isVisible());

        // Median: saved with the mark set, and the strip follows the new results.
        CalcMethod = 0;
        ui::DblClick(w.lblSelected);
        ui::Pick(p->cboCalcMarkPop, QStringLiteral("Median"));
        ui::Click(p->cmdCalcMethPopApply);
        EXPECT_FALSE(p->isVisible());
        EXPECT_EQ(CalcMethod, 1);
        EXPECT_EQ(w.lblSelected->Caption(), "Wt. Median");
        // Abernathy-Quinn's shares from the lowest mark: 75 (24), 80 (20), 80 (12) pass 50 at 80.
        EXPECT_EQ(w.lblEVIAvg100Val->Caption(), "80.0%");
    });
    CalcMethod = 0;
    LoadMarkFile(int16_t(0));
    ASSERT_EQ(ReplyCode, 0);
    EXPECT_EQ(CalcMethod, 1);
}

TEST_F(EviPopups, AdjustingResults)
{
    studentReport(Abernathy, [this](frmEVI &w) {
        AdjustResultsPanel *p = w.pnlEVIOVR;
        ui::DblClick(w.lblEVIAvg100Val);
        ASSERT_TRUE(p->isVisible());
        EXPECT_EQ(AdjustMode, 0);
        EXPECT_FALSE(p->cmdOVR_Restore->isVisible());
        EXPECT_EQ(p->lstOverride->List(0), "  1. Abernathy-Quinn, Isabella  (93.2%)");

        // Diaz, without a result, as typed.
        ui::Pick(p->lstOverride, Diaz - 1);
        const struct {
            const char *typed;
            float value;
            const char *shown;
        } cases[] = {
            {"0", 0.001f, "Zero!"}, {"0.0", 0.001f, "Zero!"}, {"", 0, "Voidel"}, {"85,5", 85.5f, "85.5%"},
        };
        for (const auto &c : cases) {
            p->txtNewMark->SetText(QString());
            ui::Type(p->txtNewMark, QString::fromLatin1(c.typed));
            ui::Leave(p->txtNewMark);
            EXPECT_FLOAT_EQ(AdjustedValues[RecDiaz], c.value) << c.typed;
            EXPECT_EQ(p->lstOverride->List(Diaz - 1), QStringLiteral("  4. Diaz, Marco  (%1)").arg(c.shown)) << c.typed;
        }
        // A refused character keeps the working value.
        answerBoxes({vb::vbOK});
        p->txtNewMark->SetText(QString());
        ui::Type(p->txtNewMark, QStringLiteral("8a5"));
        ui::Leave(p->txtNewMark);
        EXPECT_EQ(shownBoxTitles(), QStringList({"INPUT ERROR"}));
        EXPECT_FLOAT_EQ(AdjustedValues[RecDiaz], 85.5f);
        p->txtNewMark->SetText(QStringLiteral("80"));
        ui::Leave(p->txtNewMark);
        ui::Click(p->cmdOVR_Apply);
        EXPECT_FALSE(p->isVisible());

        // Diaz now has a result beside the class average, and a rank that follows it.
        ui::Click(w.chkEVIRank);
        w.cboEVIClass->SetListIndex(Diaz - 1);
        EXPECT_EQ(w.lblEVIAvg100Val->Caption(), "80.0%");
        EXPECT_EQ(w.lblEVICavgVal->Caption(), "70.3%");
        EXPECT_EQ(w.lblSelected->Caption(), "Rank: 3rd of 5");
        w.cboEVIClass->SetListIndex(Fitzgerald - 1);
        EXPECT_EQ(w.lblSelected->Caption(), "Rank: 4th of 5");

        // The grade list starts with no mark.
        ui::Click(w.chkEVIABC);
        ui::DblClick(w.lblEVISuggGradeVal);
        EXPECT_EQ(AdjustMode, 1);
        EXPECT_TRUE(p->cmdOVR_Restore->isVisible());
        EXPECT_EQ(p->cboOVRMode->List(0), "NM");

        // A term change restores the calculated values, says so once and closes the panel.
        answerBoxes({vb::vbOK});
        w.cboEVITerm->SetListIndex(1);
        EXPECT_FALSE(p->isVisible());
        w.cboEVICat->SetListIndex(1);
        EXPECT_EQ(shownBoxTexts().last(), "Calculated values have been restored.");
        EXPECT_EQ(shownBoxTitles(), QStringList({"INPUT ERROR", "CALCULATED MARKS RESTORED"}));

        // Term T1, category Tests: Bell's only mark is a Zero!, so no mode can be given.
        w.cboEVIClass->SetListIndex(Bell - 1);
        ui::Click(w.chkEVIMode);
        ui::DblClick(w.lblEVIModeVal);
        EXPECT_EQ(AdjustMode, 2);
        answerBoxes({vb::vbOK});
        ui::Pick(p->lstOverride, Bell - 1);
        EXPECT_FALSE(p->cboOVRMode->isEnabled());
        EXPECT_EQ(shownBoxTitles().last(), "Can't Edit Mode");
        EXPECT_EQ(shownBoxTexts().last(), "Sorry! A Mode for 'Voidel' or 'Zero!' cannot be assigned.");
    });
}

// The Detailed report's entries of a student without a result, sorted by mark: every mark ties,
// so the report lists them in entry order (forwards for "Mark +", backwards for "Mark -"), never
// in the order the sorting left equal keys in.
using EviReportOrder = EviWindowFixture;

TEST_F(EviReportOrder, AStudentWithoutAResultListsTheEntriesInEntryOrderUnderAMarkSort)
{
    studentReport(Diaz, [](frmEVI &w) {
        ASSERT_EQ(SelectedEntryCount, 6);
        w.EviEntryRange = 0;
        const struct {
            int sort;
            QList<int16_t> order;
        } cases[] = {
            {4, {0, 1, 2, 3, 4, 6, 7}},
            {5, {0, 7, 6, 4, 3, 2, 1}},
        };
        for (const auto &c : cases) {
            w.cboEVISort->SetListIndex(c.sort);
            w.ShowStudentResults();
            EXPECT_EQ(w.ReportEntryOrder, c.order) << c.sort;
        }
    });
}
