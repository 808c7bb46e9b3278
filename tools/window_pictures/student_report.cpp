// The student evaluation window's results strip, its pop-ups and its print view's tabs on the
// evaluation fixture class QZEV06, with every term and category.
#include "pictures.h"

#include "evaluation/evi_fixture.h"

using namespace QZ07_98;

namespace {

using StudentReportPictures = EviWindowFixture;

TEST_F(StudentReportPictures, StripAndPopups)
{
    studentReport(Bell, [](frmEVI &w) {
        pictures::Save(&w, QStringLiteral("evi_strip"));
        ui::Click(w.lblEVIMissingZ);
        pictures::Save(&w, QStringLiteral("evi_voidel_zero"));
        ui::DblClick(w.lblSelected);
        pictures::Save(&w, QStringLiteral("evi_method"));
        ui::DblClick(w.lblEVIAvg100Val);
        ui::Pick(w.pnlEVIOVR->lstOverride, 1);
        pictures::Save(&w, QStringLiteral("evi_adjust"));
    });
}

TEST_F(StudentReportPictures, PrintViewTabs)
{
    CurrentStudentPosition = 1;
    ActiveEvaluationView = 3;
    frmEVI &w = ui::Open<frmEVI>();
    for (int tab = 0; tab < 8; ++tab) {
        w.tabEVIPrint->SetTab(tab);
        pictures::Save(&w, QStringLiteral("evi_print_tab%1").arg(tab));
    }
}

} // namespace
