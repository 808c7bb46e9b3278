// The shares of the categories beside a BONUS category, on the fixture class QZEV06 (fixtures/
// QZEV06.md) with the targets Tests 90 and Assign 10 beside BONUS 10: the weighting editor's
// Actual% and large-share warning and the student web page's weight factors give the figures
// the printed student report gives, shares of the regular categories' targets.
#include "html_page_lines.h"
#include "student_report_fixture.h"

#include "core/calc/calc_results.h"
#include "core/markset_tables.h"
#include "evaluation/student/frmEVI.h"
#include "evaluation/student/report_rows.h"
#include "platform/grid.h"
#include "platform/msgbox.h"

using namespace QZ07_98;
using printed_page::lineOf;

namespace {

class CategoryShares : public StudentReportFixture {};

const QString B7 = QStringLiteral("       "); // the blanks after a share of the editor's category grid

} // namespace

TEST_F(CategoryShares, WeightingEditorAndWebPageShowTheStudentReportsShares)
{
    const int tests = category(QStringLiteral("Tests")), assign = category(QStringLiteral("Assign"));
    CategoryWeights[tests] = 90;
    CategoryWeights[assign] = 10;
    studentReport(Abernathy, [&](frmEVI &w) {
        const int s = RecAbernathy;
        // The printed report: the category analysis, and the share of entry 1 (Tests, weight 2
        // of the 5 of Tests) and of entry 7 (Tests, weight 1).
        choose(w, {4, 9, 24}, {6});
        const vb::PrintPage page = printed(w, [&w] {
            w.ReportLayout.NextY = 1400;
            w.PrintCategoryAnalysis();
        });
        const QString testsShare = lineOf(page, QStringLiteral("Tests")).value(2);
        const QString assignShare = lineOf(page, QStringLiteral("Assign")).value(2);
        ASSERT_EQ(testsShare, QStringLiteral("90.0"));
        ASSERT_EQ(assignShare, QStringLiteral("10.0"));
        const QString share1 = report_rows::ShareText(report_rows::EntryWeightShare(1, s));
        const QString share7 = report_rows::ShareText(report_rows::EntryWeightShare(7, s));
        ASSERT_EQ(share1, QStringLiteral("36.0"));
        ASSERT_EQ(share7, QStringLiteral("18.0"));

        // The web page's class-level factor, which it gives where the student's own weight in the
        // entry's category is not counted.
        choose(w, {3, 9}, {6});
        w.CountSummaryLines();
        w.PlanReportPages();
        w.SelectStudent();
        CategoryWeightSums[tests * StudentStride + s] = 0;
        w.evi_HTML_Report(dataFolder() + u'/', QStringLiteral("page.htm"));
        const QStringList lines = pageLines(dataPath(QStringLiteral("page.htm")));
        for (const QString &share : {share1, share7}) {
            const QString cell = QStringLiteral("<TD><font size=2><center>") + share + QStringLiteral("</TD>");
            EXPECT_TRUE(lines.contains(cell)) << cell.toStdString();
        }

        // The weighting editor, from the window's Weight button: Actual% and the check's warning.
        ui::WhenShown(QStringLiteral("frmWTA"), [&](vb::Form &f) {
            auto *grid = f.findChild<vb::MSGrid *>(QStringLiteral("grdAllCat"));
            ASSERT_NE(grid, nullptr);
            ASSERT_EQ(grid->TextAt(tests, 0), QStringLiteral("Tests"));
            EXPECT_EQ(grid->TextAt(tests, 3), testsShare + B7);
            EXPECT_EQ(grid->TextAt(assign, 3), assignShare + B7);
            answerBoxes({vb::vbOK, vb::vbOK, vb::vbOK});
            ui::Click(&f, QStringLiteral("cmdCheck"));
            const QStringList titles = shownBoxTitles();
            const int at = int(titles.indexOf(QStringLiteral("WEIGHT CHECK")));
            ASSERT_GE(at, 0) << titles.join(u',').toStdString();
            EXPECT_TRUE(shownBoxTexts()[at].contains(QStringLiteral("The category, Tests, represents ") + testsShare +
                                                    QStringLiteral("% of the overall mark!")))
                << shownBoxTexts()[at].toStdString();
            ui::Click(&f, QStringLiteral("cmdCancel"));
        });
        ui::Click(w.cmdEVIAdjWt);
    });
}
