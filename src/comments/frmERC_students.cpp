// The comment screen's student choice: the class list and its spin button, the shown student's
// view, and leaving the screen with its saves in a fixed order.
#include "comments/frmERC.h"

#include "core/class_tables.h"
#include "core/comment_files.h"
#include "core/comment_tables.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "platform/msgbox.h"

#include <QAction>

namespace QZ07_98 {

void frmERC::cboClassList_Click()
{
    CommitStudentComment();
    CurrentStudent = int16_t(cboClassList->ListIndex() + 1);
    if (CurrentStudent < 1)
        return;
    PrepareStudentView();
    RefreshStudentView();
    if (FirstSetPending == 1) {
        // The scope's first set waits for its title and fit mode.
        FileOpsAction = 1;
        PrepareFileOpsPanel();
    }
    if (txtKComment->isEnabled() && p3dKComm->isVisible())
        FocusEditor();
}

void frmERC::spnERC_Forward()
{
    CommitStudentComment();
    if (ReplyCode != 0 || cboClassList->ListIndex() + 1 >= cboClassList->ListCount())
        return;
    cboClassList->SetListIndex(cboClassList->ListIndex() + 1);
}

void frmERC::spnERC_Back()
{
    CommitStudentComment();
    if (ReplyCode != 0 || cboClassList->ListIndex() <= 0)
        return;
    cboClassList->SetListIndex(cboClassList->ListIndex() - 1);
}

void frmERC::PrepareStudentView()
{
    ShownStudent = StudentOrder[CurrentStudent];
    ShownStudentName = CommentStudentName(ShownStudent);
    lblKName->SetCaption(ShownStudentName);
    const bool single = CommentScreenMode < 3 || CommentScreenMode == 5;
    if (single)
        ShowStudentSummary();
    if (single || OneAttendanceFile == 1)
        ShowAttendanceSummary();
    PrepareFitBudget();
    CaptionStudentCommands();
}

void frmERC::CaptionStudentCommands()
{
    const QString first = StudentFirstNames[ShownStudent];
    Menu(QStringLiteral("mnuED_Clear"))->setText(QStringLiteral("C&lear the Comment for ") + vb::DataCaption(first));
    Menu(QStringLiteral("mnuED_Restore"))->setText(QStringLiteral("&Restore Original Comment for ") + vb::DataCaption(first));
    vb::SetForeColor(txtKComment, vb::vbBlack);
    for (int i = 0; i <= 2; ++i)
        Menu(QStringLiteral("mnuERC_CA_Format(%1)").arg(i))->setChecked(i == ResultFormat);
}

void frmERC::ShowStoredComment()
{
    const QString comment = StudentComments[ShownStudent];
    SetEditorText(comment);
    vb::SetTag(txtKComment, comment);
    PrepareFitBudget();
    if (CommentRedTextWarning == 1)
        UpdateFitWarningColour();
    OriginalComment = comment;
}

void frmERC::RefreshStudentView()
{
    if (ShownStudent < 1)
        return;
    if (CommentScreenMode < 3 || CommentScreenMode == 5) {
        FillCategoryResultsGrid();
        erc_Graph_Trends();
    } else {
        FillCombinedSetResults();
        FillCombinedSetCategories();
        p3dEVAAnal->show();
    }
    ShowStoredComment();
    Menu(QStringLiteral("mnuED_Restore"))->setEnabled(!OriginalComment.isEmpty());
    if (PreviewShown == 1) {
        p3dKCommOld->SetCaption(QStringLiteral(" Comment Preview"));
        txtKCommOld->SetText(QString());
    }
    if (ScratchPreviewMode == 1)
        txtAddComm->SetText(QString());
    if (SecondSetKind > 0 && SecondViewShown == 1)
        txtKCommOld->SetText(SecondComments[ShownStudent]);
    if (txtKComment->isEnabled() && FirstSetPending == 0 && OpenCommentSet > 0)
        FocusEditor();
}

void frmERC::txtKComment_LostFocus()
{
    if (m_leaving || ShownStudent < 1 || !isVisible())
        return;
    CommitStudentComment();
    if (ReplyCode > 0)
        FocusEditor();
}

bool frmERC::CommitBeforeLeaving()
{
    ReplyCode = 0;
    if (ShownStudent < 1)
        return true;
    CommitStudentComment();
    if (ReplyCode == 0)
        return true;
    const int answer = vb::MsgBox(QStringLiteral("-> Click [OK] to Correct this error.\n\n"
                                                 "-> Click [Cancel] to clear the comment and exit anyway."),
                                  vb::vbCritical | vb::vbOKCancel, QStringLiteral("COMMENT ERROR"));
    if (answer == vb::vbOK) {
        FocusEditor();
        return false;
    }
    ReplyCode = 0;
    SetEditorText(QString());
    vb::SetTag(txtKComment, QString());
    return true;
}

void frmERC::HideAndReturn()
{
    // The main window comes back only when the screen itself goes; a hidden screen that the
    // main window unloads later leaves it as it is.
    const bool shown = isVisible();
    m_leaving = true;
    Hide();
    if (shown && ScreenCode == 8)
        if (vb::Form *main = vb::Form::MainForm(); main && !main->IsUnloading())
            main->Show();
}

void frmERC::SaveAndLeave(int16_t check)
{
    ReplyCode = 0;
    if (check == 1 && !CommitBeforeLeaving())
        return;
    if (UserConfigChanged)
        SaveUserConfig();
    bool saved = true;
    if (CommentsChanged)
        saved = SaveCommentSet();
    // A screen that was loaded but never set up has no scope to write.
    if (!CommentFileBase.isEmpty())
        SaveCommentIndex(CommentFileBase);
    // A set that could not be written keeps the screen open when the teacher leaves, so the
    // comments are not dropped with it; the save is tried again on the next exit.
    if (!saved && check == 1)
        return;
    if (CommentScreenMode == 2)
        CurrentStudentPosition = CurrentStudent;
    HideAndReturn();
}

} // namespace QZ07_98
