// The transfer-mode screen's set operations panel: a new set, another set opened, the comments
// saved under another number, the loaded set's fit values, a set opened for comparison; the panel
// in the place of the editor, without help texts, showing each set's own fit values.
#include "comments/frmERCXFer.h"

#include "core/comment_files.h"
#include "core/comment_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/line_break.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <QSignalBlocker>

namespace QZ07_98 {

namespace {

bool ValidSet(int set) { return set >= 1 && set <= MaxCommentSets; }

int16_t WholeValue(const vb::TextBox *box) { return int16_t(vb::Val(box->Text())); }

} // namespace

void frmERCXFer::LayOutFileOpsPanel()
{
    vb::Move(p3dFileOps, 120, 60, 6855, 3525);
    // The comment screen's help text has no place here; the fit column moves left beside the
    // set list and the buttons up to the panel's foot.
    lblFileHelp->hide();
    vb::Move(cboERCIndex, 120, 630, 2640, 315);
    constexpr int shift = 4440 - 2880;
    for (QWidget *w : p3dFileOps->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (w->x() >= vb::Px(4440) - 1 && w != cmdOpsAction && w != cmdOpsCancel)
            w->move(w->x() - vb::Px(shift), w->y());
    vb::Move(cmdOpsAction, 2880, 3000, 1500, 375);
    vb::Move(cmdOpsCancel, 4560, 3000, 1500, 375);
    optFitMode(2)->SetCaption(QStringLiteral("Maximun Characters"));
}

void frmERCXFer::PrepareFileOpsPanel()
{
    CommitStudentComment();
    if (ReplyCode != 0)
        return;
    // New and Open replace the comments in memory: a changed set is written first, and when that
    // write failed the set stays on the screen with its changes.
    if ((FileOpsAction == 1 || FileOpsAction == 2) && CommentsChanged > 0 && !SaveCommentSet())
        return;
    NewSetRefused = 0;
    cboClassList->setEnabled(false);
    spnERC->setEnabled(false);
    ShowCommentSetList();
    ShowFitModeSettings(OpenCommentSet);
    p3dKComm->hide();
    p3dGenComm->hide();
    p3dKCommOld->hide();
    cboERCIndex->setEnabled(true);

    switch (FileOpsAction) {
    case 1:
        cmdOpsAction->SetCaption(QStringLiteral("&Okay"));
        if (FirstSetPending == 1) {
            p3dFileOps->SetCaption(QStringLiteral(" First Set"));
        } else {
            p3dFileOps->SetCaption(QStringLiteral(" NEW Set"));
            if (RefuseNewSlot()) {
                NewSetRefused = 1;
            } else {
                cboERCIndex->AddItem(DefaultSetTitleStem + QStringLiteral(" - Set ") + QString::number(CommentSetCount + 1));
                cboERCIndex->SetListIndex(cboERCIndex->NewIndex());
            }
        }
        p3dFileOps->show();
        p3dFileOps->raise();
        vb::SetFocus(cboERCIndex);
        return;
    case 2:
        p3dFileOps->SetCaption(QStringLiteral(" OPEN a Set"));
        cmdOpsAction->SetCaption(QStringLiteral("&Open"));
        break;
    case 4:
        p3dFileOps->SetCaption(QStringLiteral(" SAVE As ..."));
        cmdOpsAction->SetCaption(QStringLiteral("&Save"));
        if (!RefuseNewSlot()) {
            cboERCIndex->AddItem(QStringLiteral("New Comment Set"));
            cboERCIndex->SetListIndex(cboERCIndex->NewIndex());
        }
        break;
    case 5:
    case 6:
        p3dFileOps->SetCaption(QStringLiteral(" OPEN for Compare"));
        cmdOpsAction->SetCaption(QStringLiteral("&Open"));
        break;
    case 7:
        p3dFileOps->SetCaption(QStringLiteral(" Edit 'Fit'"));
        cmdOpsAction->SetCaption(QStringLiteral("&Update"));
        cboERCIndex->setEnabled(false);
        break;
    default:
        break;
    }
    p3dFileOps->show();
    p3dFileOps->raise();
}

void frmERCXFer::cmdOpsAction_Click()
{
    const int16_t n = TakeChosenSet();
    if (n == 0)
        return;
    const QString setFile = CommentFileBase + QStringLiteral(".R") + QString::number(n);
    // The fit values of the panel become the set's; a preset name is kept for frame parameters only.
    auto storeFitValues = [this, n] {
        int16_t mode = 0;
        for (int i = 0; i <= 2; ++i)
            if (optFitMode(i)->Value())
                mode = int16_t(i);
        CommentSetFitMode[n] = mode;
        CommentSetFontName[n] = mode == 1 ? cboFit->Text() : QString();
        CommentSetFontSize[n] = WholeValue(txtFitSize);
        CommentSetFrameWidth[n] = WholeValue(txtFitWidth);
        CommentSetFrameLines[n] = WholeValue(txtFitLines);
        CommentSetMaxChars[n] = WholeValue(txtMaxChar);
        CurrentMaxChars = int16_t(vb::Val(txtMaxChar->Text()));
        SaveCommentIndex(CommentFileBase);
    };
    switch (FileOpsAction) {
    case 1:
        for (QString &comment : StudentComments)
            comment.clear();
        SaveCommentSet();
        if (n > CommentSetCount)
            CommentSetCount = n;
        storeFitValues();
        break;
    case 2:
        LoadCommentSet();
        break;
    case 4:
        if (n > CommentSetCount)
            CommentSetCount = n;
        SaveCommentSet();
        storeFitValues();
        break;
    case 5:
    case 6:
        OpenCompareSet(n, setFile);
        break;
    case 7:
        storeFitValues();
        break;
    default:
        break;
    }
    EndFileOpsAction();
}

void frmERCXFer::cboERCIndex_Click()
{
    ChosenSetSlot = int16_t(cboERCIndex->ListIndex());
    if (ChosenSetSlot < 0)
        return;
    ShowFitModeSettings(int16_t(ChosenSetSlot + 1));
    ShowCommentSetNumber(int16_t(ChosenSetSlot + 1));
}

void frmERCXFer::ShowFitModeSettings(int16_t set)
{
    lblERCFont->SetCaption(FontCaption(FitFontName));
    lblMBFont->SetCaption(FontCaption(CommentFontName));
    const bool editing = FileOpsAction == 1 || FileOpsAction == 4 || FileOpsAction == 7;
    for (int i = 0; i <= 2; ++i)
        optFitMode(i)->setEnabled(editing);
    for (QWidget *w : std::initializer_list<QWidget *>{cboFit, txtFitLines, txtFitSize, txtFitWidth})
        w->setEnabled(false);
    vb::SetForeColor(lblERCFont, 0x808080);
    if (ValidSet(set)) {
        // The description is stored, so that the next index save writes it.
        if (CommentSetFontName[set].isEmpty())
            CommentSetFontName[set] = QStringLiteral("Select from this list");
        ShowPresetText(cboFit, CommentSetFontName[set]);
        txtFitLines->SetText(QString::number(CommentSetFrameLines[set]));
        txtFitSize->SetText(QString::number(CommentSetFontSize[set]));
        txtFitWidth->SetText(QString::number(CommentSetFrameWidth[set]));
    }
    if (editing) {
        for (QWidget *w : std::initializer_list<QWidget *>{cboFit, txtFitLines, txtFitSize, txtFitWidth})
            w->setEnabled(true);
        vb::SetForeColor(lblERCFont, vb::vbBlack);
        for (int i = 1; i <= 15; ++i) {
            if (FitPresetNames[i].compare(cboFit->Text(), Qt::CaseInsensitive) == 0) {
                FitPresetIndex = int16_t(i);
                break;
            }
        }
    }
    const QString font = optFitMode(0)->Value() ? CommentFontName : FitFontName;
    for (vb::SpellText *box : {txtKComment, txtAddComm, txtKCommOld})
        vb::SetFontName(box, font);
}

void frmERCXFer::ShowCommentSetList()
{
    const int set = ListSetTitles();
    // Only frame parameters show a preset and frame values here.
    if (optFitMode(1)->Value()) {
        ShowPresetText(cboFit, CommentSetFontName[set]);
        txtFitLines->SetText(QString::number(CommentSetFrameLines[set]));
        txtFitSize->SetText(QString::number(CommentSetFontSize[set]));
        txtFitWidth->SetText(QString::number(CommentSetFrameWidth[set]));
    } else {
        ShowPresetText(cboFit, QString());
        for (vb::TextBox *box : {txtFitLines, txtFitSize, txtFitWidth})
            box->SetText(QString());
    }
    ShowCommentSetNumber(OpenCommentSet);
}

} // namespace QZ07_98
