// The class evaluation window's pop-ups and its printed pages on the evaluation fixture class
// QZEV06, with every term and category.
#include "pictures.h"

#include "evaluation/evc_fixture.h"

#include "core/user_config.h"

using namespace QZ07_98;

namespace {

// Summary grid rows of the class's students, and its columns of Voidel, Zero! and absences.
enum SummaryRow { AbernathyRow = 1, BellRow };
// The rows start at 1, so BellRow is 2; with the column numbers they are the (row, column) cells
// that ui::ClickCell clicks on grdEVCSummary.
enum SummaryCol { ZeroCol = 7, AbsentCol = 8 };

using ClassReportPictures = EvcPrintFixture;

TEST_F(ClassReportPictures, PopupsOverTheSummary)
{
    classReport([](frmEVC &w) {
        ui::ClickCell(w.grdEVCSummary, AbernathyRow, AbsentCol);
        pictures::Save(&w, QStringLiteral("evc_attendance"));
        ui::ClickCell(w.grdEVCSummary, BellRow, ZeroCol);
        pictures::Save(&w, QStringLiteral("evc_voidel_zero"));
        ui::DblClick(w.lblEvalMode);
        pictures::Save(&w, QStringLiteral("evc_method"));
        // The method pop-up is closed with its Cancel button before lblOVRSumm is clicked to open
        // the adjustment list.
        ui::Click(w.p3dCalcMarkPop->cmdCalcMethPopCancel);
        ui::Click(w.lblOVRSumm);
        ui::Pick(w.pnlEVCOVR->lstOverride, 0);
        pictures::Save(&w, QStringLiteral("evc_adjust"));
        // The summary format is switched to its second option (index 1) before the list is
        // reopened, and its third item (index 2) is picked for the grade picture, where the first
        // picture used item 0.
        ui::Click(w.optSummCAFormat(1));
        ui::Click(w.lblOVRSumm);
        ui::Pick(w.pnlEVCOVR->lstOverride, 2);
        pictures::Save(&w, QStringLiteral("evc_adjust_grade"));
    });
}

TEST_F(ClassReportPictures, SummaryPage)
{
    report([](frmEVC &w) {
        // cmdEVC(5) is clicked first. Of the section boxes set here, only Summary and Rank stay
        // ticked, and student option 0 is chosen.
        ui::Click(w.cmdEVC(5));
        w.chkEVCHC_Summary->SetValue(1);
        for (vb::CheckBox *off : {w.chkEVCHC_MarkFile, w.chkEVCHC_CatAnal, w.chkEVCHC_Levels, w.chkEVCHC_Last10,
                                  w.chkEVCHC_Low})
            off->SetValue(0);
        w.chkEVCHC_Rank->SetValue(1);
        w.optEVCHCKid(0)->SetValue(true);
        // The page count is computed again from the new box settings before the print button is
        // clicked.
        w.EVC_CountPrintPages();
        // Clearing the recorder means Docs().first() below is the document from this print click,
        // not one left from earlier.
        vb::PrinterRecorder::Clear();
        ui::Click(w.cmdEVCHC_Print);
        // ASSERT ends the scene before first() could be taken from an empty list.
        ASSERT_FALSE(vb::PrinterRecorder::Docs().isEmpty());
        pictures::SavePage(vb::PrinterRecorder::Docs().first(), 0, 120, QStringLiteral("class_report_summary"));
    });
}

TEST_F(ClassReportPictures, EntryAndCategoryPages)
{
    report([](frmEVC &w) {
        // Named int16_t variables hold the arguments. The same first and last pair (1 and 5) goes
        // to the entry calls and the category calls.
        int16_t one = 1, two = 2, six = 6, first = 1, last = 5;
        printOn(w, [&] {
            w.EVC_PrintEntriesPage(one, six, first, last);
            w.EVC_PrintEntryDescriptions(one, six);
        });
        // SaveLastPrinted renders page 0 of the newest recorded document at the default 120 dpi,
        // and it fails the scene if nothing was recorded.
        pictures::SaveLastPrinted(QStringLiteral("class_report_entries"));
        printOn(w, [&] {
            w.EVC_PrintCategoryAnalysisPage(one, two, first, last);
            w.EVC_PrintCategorySummary(one, two);
        });
        pictures::SaveLastPrinted(QStringLiteral("class_report_categories"));
    });
}

TEST_F(ClassReportPictures, LowestModalAndComparedPages)
{
    report([](frmEVC &w) {
        // The two lowest entries under 80%, ranked as the print run ranks them.
        w.txtEVCHC_Low->SetText(QStringLiteral("2"));
        w.txtEVCHC_LowPC->SetText(QStringLiteral("80"));
        // The globals get the same 2 and 80 as the text boxes, because EVC_RankEntries is called
        // directly rather than through a click.
        RankLowCount = 2;
        RankLowPercent = 80;
        w.EVC_RankEntries();
        // The Compare view with four methods ticked.
        std::fill(std::begin(CompareMethodFlags), std::end(CompareMethodFlags), int16_t(0));
        // All six boxes (0 to 5) are cleared first. Then 0, 1, 2 and 5 are set both in
        // CompareMethodFlags and on the boxes, so 3 and 4 stay off.
        for (int i = 0; i <= 5; ++i)
            w.chkEVC_Compare(i)->SetValue(0);
        for (int i : {0, 1, 2, 5}) {
            CompareMethodFlags[i] = 1;
            w.chkEVC_Compare(i)->SetValue(1);
        }
        // The view button and the explicit refresh come before EvcCompareMethodCount is read into
        // count on the next line.
        ui::Click(w.cmdEVC(8));
        w.EVC_RefreshCurrentView();
        int16_t first = 1, last = 5, firstEntry = 1, lastEntry = 6, count = w.EvcCompareMethodCount;
        printOn(w, [&] { w.EVC_PrintEntriesRankLowest(firstEntry, lastEntry, first, last); });
        pictures::SaveLastPrinted(QStringLiteral("class_report_lowest"));
        printOn(w, [&] { w.EVC_PrintModalAnalysis(first, last); });
        pictures::SaveLastPrinted(QStringLiteral("class_report_modal"));
        printOn(w, [&] { w.EVC_PrintCompareMethods(first, last, count); });
        pictures::SaveLastPrinted(QStringLiteral("class_report_compare"));
    });
}

} // namespace
