// The transfer-mode screen's editing area and right-hand place: the lower-left area under the
// editor (bank panel, compare set or anecdotal notes, or nothing under the large editor), the
// editor's height, the one side panel shown at the right, and the shown student's page.
#include "comments/frmERCXFer.h"

#include "core/calc/calc_results.h"
#include "core/calc/calculation.h"
#include "core/class_tables.h"
#include "core/comment_tables.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/window_codes.h"
#include "ui/attendance_details_panel.h"

#include <QAction>

namespace QZ07_98 {

namespace {

bool SingleSetMode() { return CommentScreenMode < 3 || CommentScreenMode == 5; }

} // namespace

void frmERCXFer::ArrangeCommentArea(int16_t showMain)
{
    vb::SetTop(p3dGenComm, 1830);
    vb::SetHeight(p3dGenComm, 1770);
    vb::SetHeight(lstGenComment, 1395);

    auto tick = [this](const char *name, bool on) { Menu(QString::fromLatin1(name))->setChecked(on); };
    if (SecondViewShown == 1) {
        const bool compare = SecondSetKind == 1;
        const int n = CompareSetNumber;
        p3dKCommOld->SetCaption(compare ? QStringLiteral(" Compare to Comment Set ") + QString::number(n) +
                                              QStringLiteral(": ") +
                                              (n >= 1 && n <= MaxCommentSets ? CommentSetTitles[n] : QString())
                                        : QStringLiteral(" Anecdotal Notes (View Only - Edits will not be saved.)"));
        tick("mnuDCompare", compare);
        tick("mnuDNotes", !compare);
        txtKCommOld->SetText(SecondComments[ShownStudent]);
        p3dKCommOld->show();
        p3dKCommOld->raise();
    } else {
        p3dKCommOld->hide();
        tick("mnuDCompare", false);
        tick("mnuDNotes", false);
    }
    if (showMain != 1)
        return;
    if (FirstSetPending != 1) {
        p3dKComm->show();
        p3dGenComm->setVisible(LargeEditor == 0 && SecondViewShown == 0);
    }
    cboClassList->show();
    spnERC->show();
    cboClassList->raise();
    spnERC->raise();
}

void frmERCXFer::ApplyEditorSize()
{
    const bool large = LargeEditor == 1;
    Menu(QStringLiteral("mnuBigEdit"))->setChecked(large);
    Menu(QStringLiteral("mnuED_BigEdit"))->setChecked(large);
    if (large)
        SecondViewShown = 0;
    vb::SetHeight(p3dKComm, large ? 3525 : 1740);
    vb::SetHeight(txtKComment, large ? 3075 : 1335);
    vb::SetHeight(lblScanning, large ? 3075 : 1335);
    ArrangeCommentArea(1);
}

void frmERCXFer::ShowSummaryView()
{
    p3dScratch->hide();
    Menu(QStringLiteral("mnuDispAdd"))->setChecked(false);
    p3dATTDetails->hide();
    Menu(QStringLiteral("mnuDisp_ATT"))->setChecked(false);
    AttendanceDetailsOpen = 0;
    Menu(QStringLiteral("mnuDisp_Cat"))->setChecked(true);
    p3dBlock->hide();
    p3dCommAnal->setVisible(SingleSetMode());
    p3dEVAAnal->setVisible(!SingleSetMode());
}

void frmERCXFer::ShowStudentPage()
{
    if (ShownStudent < 1)
        return;
    if (SingleSetMode()) {
        ShowCategoryResults();
        ercxfr_Graph_Trends();
    } else {
        FillCombinedSetResults();
        ShowSetCategoryResults();
        // The combined summary takes the right-hand place back from whatever panel held it.
        ShowSummaryView();
    }
    ShowStoredComment();
    SetCommandEnabled(QStringLiteral("mnuED_Restore"), !OriginalComment.isEmpty());
    // The scratch pad previews bank comments for one student at a time.
    txtAddComm->SetText(QString());
    if (SecondSetKind > 0 && SecondViewShown == 1)
        txtKCommOld->SetText(SecondComments[ShownStudent]);
    if (OpenCommentSet > 0 && FirstSetPending == 0)
        FocusEditor();
}

void frmERCXFer::ShowStudentSummary()
{
    frmERC::ShowStudentSummary();
    if (ShownStudent < 1 || !SingleSetMode())
        return;
    p3dCommAnal->SetCaption(u' ' + MarkSetTable[CurrentMarkSet] + QStringLiteral(" - ") + CalcMethodShortCaption);
}

} // namespace QZ07_98
