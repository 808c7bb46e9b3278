// The comment screen's upper view above the bank: the shown student's comment in another set of
// the scope (the compare set), the student's anecdotal notes, or the preview of a bank comment;
// and the arrangement of the upper view and the bank panel for every change of view.
#include "comments/frmERC.h"

#include "core/class_tables.h"
#include "core/comment_files.h"
#include "core/comment_tables.h"
#include "platform/help.h"
#include "platform/msgbox.h"

#include <QAction>

namespace QZ07_98 {

namespace {

// Caption of the upper view whenever the second set is not a compare set (its kind is not 1), used
// both here and by ArrangeCommentViews.
const QString NotesCaption = QStringLiteral(" Anecdotal Notes (View Only - Edits will not be saved.)");

// A set number outside 1..MaxCommentSets, such as a CompareSetNumber of 0 before any compare was
// chosen, gives an empty title instead of reading past the title table.
QString CompareTitle(int16_t set)
{
    return set >= 1 && set <= MaxCommentSets ? CommentSetTitles[set] : QString();
}

} // namespace

// The upper view starts hidden at top 2100, where the bank panel sits when no upper view shows;
// 2100 + 1995 = 4095, so the bank panel's raised top of 4140 leaves a gap of 45 below it.
void frmERC::BuildUpperView(QWidget *client)
{
    p3dKCommOld = new vb::Panel3D(client, QStringLiteral("p3dKCommOld"));
    vb::Move(p3dKCommOld, 120, 2100, 8475, 1995);
    p3dKCommOld->SetAlignment(0);
    p3dKCommOld->hide();
    vb::SetHelpPlace(p3dKCommOld, QStringLiteral("evaluation.html"), QStringLiteral("comment-views"));
    txtKCommOld = new vb::SpellText(p3dKCommOld, QStringLiteral("txtKCommOld"));
    vb::Move(txtKCommOld, 120, 360, 7005, 1515);
    cmdOldCopy = vb::NewButton(p3dKCommOld, QStringLiteral("cmdOldCopy"), QStringLiteral("Copy"), 7245, 360, 1110, 255);
    cmdOldClose = vb::NewButton(p3dKCommOld, QStringLiteral("cmdOldClose"), QStringLiteral("Close"), 7245, 675, 1110, 255);
}

// Connects to the button and text that BuildUpperView creates, so it needs them to exist first.
void frmERC::ConnectViews()
{
    OnMenu("mnuPreview", [this] { mnuPreview_Click(); });
    OnMenu("mnuDCompare", [this] { mnuDCompare_Click(); });
    OnMenu("mnuCompare", [this] { mnuCompare_Click(); });
    OnMenu("mnuDNotes", [this] { mnuDNotes_Click(); });
    OnMenu("mnuNotes", [this] { mnuNotes_Click(); });
    connect(cmdOldCopy, &vb::CommandButton::Click, this, [this] { CopyText(txtKCommOld); });
    connect(cmdOldClose, &vb::CommandButton::Click, this, &frmERC::cmdOldClose_Click);
    connect(txtKCommOld, &vb::SpellText::DblClick, this, &frmERC::txtKCommOld_DblClick);
}

// --- Commands ------------------------------------------------------------------------------------

void frmERC::LeaveLargeEditor()
{
    // The large editor and the upper view share the room above the bank panel, so each view
    // command leaves the large editor before changing the view.
    if (LargeEditor != 1)
        return;
    LargeEditor = 0;
    ApplyEditorSize();
}

void frmERC::mnuPreview_Click()
{
    LeaveLargeEditor();
    // The second argument 1 makes ArrangeCommentViews take its preview branch, which also hides a
    // shown compare set or notes.
    PreviewShown = PreviewShown == 1 ? 0 : 1;
    ArrangeCommentViews(1, 1);
}

void frmERC::mnuDCompare_Click()
{
    LeaveLargeEditor();
    // A compare set already in SecondComments is only shown or hidden, not read again; with no set
    // or the notes loaded, the file panel's action 6 is used.
    if (SecondSetKind == 1) {
        SecondViewShown = SecondViewShown == 1 ? 0 : 1;
        ArrangeCommentViews(1, 0);
        return;
    }
    // The set last compared (still chosen in the panel's list) is read again at once; the first
    // time, the panel asks which set.
    FileOpsAction = 6;
    if (CompareSetNumber != 0)
        cmdOpsAction_Click();
    else
        PrepareFileOpsPanel();
}

void frmERC::mnuCompare_Click()
{
    LeaveLargeEditor();
    FileOpsAction = SecondSetKind == 1 ? 5 : 6;
    PrepareFileOpsPanel();
}

void frmERC::cmdOldClose_Click()
{
    // With both flags cleared, ArrangeCommentViews takes its first branch: the upper view hides
    // and all three view menus lose their ticks.
    SecondViewShown = 0;
    PreviewShown = 0;
    ArrangeCommentViews(1, 0);
}

// Copies only into an empty editor, so text already typed there is never overwritten.
void frmERC::txtKCommOld_DblClick()
{
    // The text becomes the student's comment only when the editor is committed.
    if (txtKComment->Text().isEmpty() && !txtKCommOld->Text().isEmpty())
        SetEditorText(txtKCommOld->Text());
}

// --- The second set ------------------------------------------------------------------------------

void frmERC::ReadSecondCommentSet(const QString &fileName, int16_t kind)
{
    // A failed read sets the kind to 0, so callers see no second set; LoadAnecdotalNotes relies on
    // this to detect that the notes did not load.
    SecondSetKind = ReadCommentTable(fileName, SecondComments) ? kind : int16_t(0);
}

void frmERC::ShowSecondViewComment()
{
    p3dKCommOld->SetCaption(SecondSetKind == 1 ? QStringLiteral(" COMPARE to Set ") + QString::number(CompareSetNumber) +
                                                     QStringLiteral(": ") + CompareTitle(CompareSetNumber)
                                               : NotesCaption);
    txtKCommOld->SetText(SecondComments[ShownStudent]);
}

void frmERC::LoadAnecdotalNotes()
{
    LeaveLargeEditor();
    // Notes already loaded are only toggled; otherwise the class's notes file is read into
    // SecondComments, replacing any compare set held there.
    if (SecondSetKind == 2) {
        SecondViewShown = SecondViewShown == 1 ? 0 : 1;
        ArrangeCommentViews(1, 0);
        return;
    }
    ReadSecondCommentSet(ClassCode + QStringLiteral("Note.txt"), 2);
    if (SecondSetKind != 2) {
        vb::MsgBox(QStringLiteral("The anecdotal notes file did not load.\n\nThis file may be missing or damaged."),
                   vb::vbCritical, QStringLiteral("ANECDOTAL NOTES FILE LOAD ERROR"));
        SecondViewShown = 0;
        return;
    }
    ShowSecondViewComment();
    SecondViewShown = 1;
    ArrangeCommentViews(1, 0);
}

// --- Arrangement ---------------------------------------------------------------------------------

void frmERC::ArrangeCommentViews(int16_t restore, int16_t preview)
{
    pnlCopyTo->hide();
    // The bank panel makes room below the upper view or the large editor.
    const bool upper = SecondViewShown == 1 || PreviewShown == 1 || LargeEditor == 1;
    // Either way the bank panel ends at 8175 (2100 + 6075 = 4140 + 4035), so only its top moves
    // and the list shrinks by 1950.
    vb::SetTop(p3dGenComm, upper ? 4140 : 2100);
    vb::SetHeight(p3dGenComm, upper ? 4035 : 6075);
    vb::SetHeight(lstGenComment, upper ? 3570 : 5520);

    auto tick = [this](const char *name, bool on) { Menu(QString::fromLatin1(name))->setChecked(on); };
    // With nothing to show, every tick goes; a preview request wins over a second view; any other
    // call shows the second view and turns the preview off.
    if (PreviewShown != 1 && SecondViewShown != 1) {
        p3dKCommOld->hide();
        tick("mnuDCompare", false);
        tick("mnuPreview", false);
        tick("mnuDNotes", false);
    } else if (preview != 0) {
        // The preview hides a compare set or the notes alike: neither stays ticked.
        tick("mnuDCompare", false);
        tick("mnuDNotes", false);
        // Cleared so that turning the preview off later falls to the first branch instead of
        // bringing back the compare set or notes.
        SecondViewShown = 0;
        if (PreviewShown == 1) {
            p3dKCommOld->SetCaption(QStringLiteral(" Comment Preview"));
            txtKCommOld->SetText(QString());
            p3dKCommOld->show();
            tick("mnuPreview", true);
        } else {
            p3dKCommOld->hide();
            tick("mnuPreview", false);
        }
    } else {
        PreviewShown = 0;
        tick("mnuPreview", false);
        if (SecondViewShown == 1) {
            const bool compare = SecondSetKind == 1;
            p3dKCommOld->SetCaption(compare ? QStringLiteral(" Compare to Comment Set ") +
                                                  QString::number(CompareSetNumber) + QStringLiteral(": ") +
                                                  CompareTitle(CompareSetNumber)
                                            : NotesCaption);
            tick("mnuDCompare", compare);
            tick("mnuDNotes", !compare);
            // Shows the shown student's entry; RefreshStudentView puts in the new student's entry
            // as the student changes.
            txtKCommOld->SetText(SecondComments[ShownStudent]);
            p3dKCommOld->show();
        } else {
            p3dKCommOld->hide();
            tick("mnuDCompare", false);
            tick("mnuDNotes", false);
        }
    }

    if (restore != 1)
        return;
    // While the scope's first set still waits for its title and fit mode, the editor and bank
    // panels stay hidden.
    if (FirstSetPending == 0) {
        p3dKComm->show();
        p3dGenComm->show();
    }
    cboClassList->show();
    spnERC->show();
    // Raised after being shown so that neither the class list nor the spin button ends up stacked
    // beneath the panels just shown.
    cboClassList->raise();
    spnERC->raise();
}

} // namespace QZ07_98
