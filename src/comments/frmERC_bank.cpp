// The comment screen's own part of the bank panel: the bank it loads at each set-up (the scope's,
// else the teacher's default) and the preview of a pressed bank comment in the upper view.
#include "comments/frmERC.h"

#include "core/class_tables.h"
#include "core/comment_bank.h"
#include "core/comment_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "platform/paths.h"
#include "platform/runtime.h"

#include <QAction>

namespace QZ07_98 {

void frmERC::dl_DfltBank_erc()
{
    if (SetBankFileName.isEmpty())
        SetBankFileName = CommentsFileCodeDefault;
    if (SetBankFileName.isEmpty() || vb::UCase(vb::Right(SetBankFileName, 4)) != QStringLiteral(".BNK"))
        return;
    // The bank is a file of the data folder, found there whatever the letter case of its name;
    // a name that would reach outside the folder is not followed.
    if (!vb::IsSafeNamePart(SetBankFileName))
        return;
    BankFolder = DataRoot;
    BankFilePath = vb::ResolveExistingPath(vb::JoinPath(DataRoot, SetBankFileName));
    vb::SetForeColor(p3dGenComm, vb::RGB(255, 0, 0));
    p3dGenComm->SetCaption(QStringLiteral(" Loading: ") + vb::ShownPath(BankFilePath));
    LoadCommentBank(BankFilePath);
    if (BankLoaded == 0) {
        Menu(QStringLiteral("mnuMCFPrint"))->setEnabled(false);
        Menu(QStringLiteral("mnuNumOn"))->setEnabled(false);
        if (SetBankFileName != CommentsFileCodeDefault && !CommentsFileCodeDefault.isEmpty()) {
            // The scope's bank is missing: the default bank is tried once.
            SetBankFileName = CommentsFileCodeDefault;
            dl_DfltBank_erc();
            return;
        }
    }
    BuildBankCodeLists();
    RefreshCommentBankList();
}

void frmERC::PreviewBankComment(int16_t number, const QString &text)
{
    if (PreviewShown != 1)
        return;
    p3dKCommOld->SetCaption(QStringLiteral(" Comment #") + QString::number(number) + QStringLiteral(" Preview"));
    txtKCommOld->SetText(text);
}

} // namespace QZ07_98
