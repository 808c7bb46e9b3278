// The comment screen's editor commands beyond typing: Undo Clear's switch, the Enter key, the
// font sizes and their stored default, and the large editor.
#include "comments/frmERC.h"

#include "core/user_config.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <QAction>

namespace QZ07_98 {

void frmERC::EnableUndoClear(bool enabled) { Menu(QStringLiteral("mnuED_Undo"))->setEnabled(enabled); }

void frmERC::txtKComment_KeyDown(int &KeyCode)
{
    // A number alone is a request for bank comments: Enter commits it at once by moving on. The
    // Enter is spent on that: reaching the editor, it would start the inserted comment with a
    // line break.
    if (KeyCode == vb::vbKeyReturn && vb::Val(txtKComment->Text()) > 0) {
        cmdCopy->setFocus();
        KeyCode = 0;
    }
}

void frmERC::SetFontSizeOfViews(int size)
{
    for (QWidget *w : std::initializer_list<QWidget *>{txtKComment, txtAddComm, txtKCommOld, lstGenComment})
        vb::SetFontSize(w, size);
    const bool upper = SecondViewShown == 1 || PreviewShown == 1 || LargeEditor == 1;
    const int height = upper ? (size == 8 ? 3570 : size == 10 ? 3420 : 3360) : (size == 8 ? 5520 : size == 10 ? 5340 : 5460);
    vb::SetHeight(lstGenComment, height);
    ShowFontSizeChoice(size);
}

void frmERC::ShowFontSizeChoice(int size)
{
    Menu(QStringLiteral("mnuFS8"))->setChecked(size == 8);
    Menu(QStringLiteral("mnuFS10"))->setChecked(size == 10);
    Menu(QStringLiteral("mnuFS12"))->setChecked(size == 12);
    Menu(QStringLiteral("mnuD_SaveFS"))->setText(QStringLiteral("Make the Default Font Size: ") + QString::number(size));
}

void frmERC::mnuD_SaveFS_Click()
{
    CommentEditorFontSize = int16_t(vb::FontSizeOf(txtKComment));
    UserConfigChanged = 1;
    vb::MsgBox(QStringLiteral("The new default font size is [") + vb::Format(int(CommentEditorFontSize), QStringLiteral("##")) +
                   u']',
               vb::vbInformation, QStringLiteral("SCREEN FONT SIZE"));
}

void frmERC::ToggleLargeEditor()
{
    LargeEditor = LargeEditor == 1 ? 0 : 1;
    PreviewShown = 0;
    SecondViewShown = 0;
    ArrangeCommentViews(1, 0);
    ApplyEditorSize();
}

void frmERC::ApplyEditorSize()
{
    pnlCopyTo->hide();
    const bool large = LargeEditor == 1;
    Menu(QStringLiteral("mnuED_BigEdit"))->setChecked(large);
    Menu(QStringLiteral("mnuBigEdit"))->setChecked(large);
    if (large) {
        PreviewShown = 0;
        SecondViewShown = 0;
    }
    vb::SetHeight(p3dKComm, large ? 4035 : 1995);
    vb::SetHeight(txtKComment, large ? 3495 : 1515);
    vb::SetHeight(lblScanning, large ? 3495 : 1515);
    // The arrangement moves the bank panel below the large editor.
    ArrangeCommentViews(1, 0);
}

} // namespace QZ07_98
