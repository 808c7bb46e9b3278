// The comment screen's captions and fit commands: the window and editor panel captions by the
// open set, the live character count and warning colour while typing, and the warning switch.
#include "comments/frmERC.h"

#include "core/comment_bank.h"
#include "core/comment_tables.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/user_config.h"

#include <QAction>

namespace QZ07_98 {

namespace {

// The commands a loaded set switches on and the lack of one switches off.
const char *const kSetMenus[] = {"mnuEdit",    "mnuDisplay", "mnuExportTxt", "mnuERCSave",
                                 "mnuERCSaveAs", "mnuFit",     "mnuCompare",   "mnuSpell"};

// For set 3 and 412 characters, this gives "Set: 3 - 412 characters ". The warning is added only
// above CurrentMaxChars, so a count equal to the limit is not too long.
QString CharacterCount(int16_t set, int count)
{
    QString text = QStringLiteral("Set: ") + QString::number(set) + QStringLiteral(" - ") + QString::number(count) +
                   QStringLiteral(" characters ");
    if (count > CurrentMaxChars)
        text += QStringLiteral("- Too long! ");
    return text;
}

} // namespace

// With no set open, the captions are reset to their generic forms and the set commands, bank
// panel, scratch pad and editor are switched off. Otherwise the panel caption follows the set's
// fit mode.
void frmERC::UpdateCommentCaption()
{
    if (OpenCommentSet <= 0) {
        SetCaption(ScreenCaptionPrefix + QStringLiteral(": No Set Loaded"));
        Menu(QStringLiteral("mnuExportTxt"))->setText(QStringLiteral("Ex&port for Transfer to a Report"));
        Menu(QStringLiteral("mnuERCSave"))->setText(QStringLiteral("&Save"));
        Menu(QStringLiteral("mnuERCSaveAs"))->setText(QStringLiteral("Save &As ..."));
        Menu(QStringLiteral("mnuSetXAll"))->setText(QStringLiteral("&Clear ALL comments"));
        for (const char *name : kSetMenus)
            Menu(QString::fromLatin1(name))->setEnabled(false);
        p3dGenComm->setEnabled(false);
        Menu(QStringLiteral("mnuScratchPad"))->setEnabled(false);
        SetEditorPanelEnabled(false);
        return;
    }
    const int set = OpenCommentSet;
    QString panel;
    // Mode 0 shows the product name, mode 1 the frame size, and any other mode the live character
    // count.
    switch (CommentSetFitMode[set]) {
    case 0:
        panel = QStringLiteral("Set: ") + QString::number(set) + QStringLiteral(" - Fit: ") + ProductName +
                QStringLiteral("  ");
        break;
    case 1:
        panel = QStringLiteral("Set: ") + QString::number(set) + QStringLiteral(" - Fit: ") +
                QString::number(CommentSetFrameWidth[set]) + QStringLiteral(" mm, ") +
                QString::number(CommentSetFrameLines[set]) + QStringLiteral(" ln, ") +
                QString::number(CommentSetFontSize[set]) + QStringLiteral(" pt  ");
        break;
    default:
        panel = CharacterCount(int16_t(set), int(EditorText().length()));
        break;
    }
    p3dKComm->SetCaption(panel);
    // The set title also names the Clear-all and Restore commands.
    const QString title = CommentSetTitles[set];
    SetCaption(ScreenCaptionPrefix + QString::number(set) + QStringLiteral(": ") + title);
    Menu(QStringLiteral("mnuSetXAll"))->setText(QStringLiteral("Clear A&LL Comments in [") + vb::DataCaption(title) + u']');
    Menu(QStringLiteral("mnuRestore"))->setText(QStringLiteral("&Restore Original [") + vb::DataCaption(title) + u']');
    for (const char *name : kSetMenus)
        Menu(QString::fromLatin1(name))->setEnabled(true);
    Menu(QStringLiteral("mnuPreview"))->setEnabled(true);
    p3dGenComm->setEnabled(true);
    Menu(QStringLiteral("mnuScratchPad"))->setEnabled(true);
    SetEditorPanelEnabled(true);
}

void frmERC::txtKComment_Change()
{
    const QString text = txtKComment->Text();
    // The count is redrawn on each edit only in fit mode 2. In other modes the caption stays as
    // UpdateCommentCaption left it.
    if (OpenCommentSet >= 1 && CommentSetFitMode[OpenCommentSet] == 2)
        p3dKComm->SetCaption(CharacterCount(OpenCommentSet, int(EditorText().length())));
    const bool any = !text.isEmpty();
    // These commands work on the editor text, so they follow whether it is empty.
    for (QWidget *w : std::initializer_list<QWidget *>{cmdCopy, cmdFit, cmdCT})
        w->setEnabled(any);
    for (const char *name : {"mnuED_Fits", "mnuED_Copy", "mnuED_Clear", "mnuED_CopyAll"})
        Menu(QString::fromLatin1(name))->setEnabled(any);
    if (any) {
        if (CommentRedTextWarning == 1)
            UpdateFitWarningColour();
    } else {
        // With an empty editor the text colour goes back to black, whatever the warning setting.
        vb::SetForeColor(txtKComment, vb::vbBlack);
    }
    // Adding to the bank needs text, a loaded bank and a free place below MaxBankComments.
    Menu(QStringLiteral("mnuED_AddBank"))->setEnabled(any && BankCount < MaxBankComments && BankLoaded != 0);
    // Any edit means Undo Clear no longer applies.
    Menu(QStringLiteral("mnuED_Undo"))->setEnabled(false);
}

void frmERC::mnuNoRed_Click()
{
    // Any value other than 1 turns the warning on, and 1 turns it off.
    CommentRedTextWarning = CommentRedTextWarning != 1 ? 1 : 0;
    ApplyFitWarningSetting();
}

void frmERC::ShowScanning(bool scanning)
{
    txtKComment->setVisible(!scanning);
    lblScanning->setVisible(scanning);
    // The repaint happens at once, so the scanning label is visible during the work that follows.
    if (scanning)
        repaint();
}

} // namespace QZ07_98
