// The transfer-mode screen's bank panel: the comment screen's bank list, filters, numbers, picks,
// opening, printing and adding, with what this screen does its own way: the panel's caption with
// no bank, a scratch pad that follows a pick only while it is in view and comes forward when a
// comment is added, the shorter " Loading: " caption, first names before a comma left alone, and
// the default bank loaded on request.
#include "comments/frmERCXFer.h"

#include "core/class_tables.h"
#include "core/comment_bank.h"
#include "core/comment_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "platform/paths.h"
#include "platform/runtime.h"

#include <QAction>

namespace QZ07_98 {

namespace {

const QString NoBankCaption = QStringLiteral(" Comment Bank (None Loaded)");

} // namespace

void frmERCXFer::LayOutBankPanel()
{
    // The list at the left, the filters and the two hints at the right; the symbols are listed
    // under Help | Special Characters.
    vb::Move(lstGenComment, 120, 255, 3420, 1395);
    lblCodes->hide();
    const int left = 3660, boxLeft = 4200, boxWidth = 1260;
    const struct {
        const char *label;
        QWidget *box;
    } rows[] = {{"lblCommType", cboCommType}, {"lblCommLevel", cboCommLevel}, {"lblCommWith", txtCommWith}};
    int top = 255;
    for (const auto &r : rows) {
        if (auto *label = p3dGenComm->findChild<QWidget *>(QString::fromLatin1(r.label)))
            vb::Move(label, left, top + 45, 540, 255);
        vb::Move(r.box, boxLeft, top, boxWidth, 315);
        top += 345;
    }
    vb::Move(lblBankDrag, 5580, 255, 1155, 975);
    vb::Move(lblBankSymbols, left, 1290, 3075, 420);
    lblBankSymbols->setWordWrap(true);
    lblBankDrag->setWordWrap(true);
}

void frmERCXFer::LayOutScratchPad()
{
    // The text, its Type and Level under it, and the buttons at the foot; Copy To is the comment
    // screen's only.
    vb::Move(txtAddComm, 120, 300, 2175, 1860);
    const struct {
        const char *name;
        int left, width;
    } labels[] = {{"lblAddType", 120, 480}, {"lblAddLevel", 1260, 480}};
    for (const auto &l : labels)
        if (auto *label = p3dScratch->findChild<QWidget *>(QString::fromLatin1(l.name))) {
            vb::Move(label, l.left, 2250, l.width, 255);
            label->show();
        }
    vb::Move(cboAddType, 600, 2205, 615, 315);
    vb::Move(cboAddLevel, 1740, 2205, 555, 315);
    vb::Move(cmdPaste, 120, 2580, 705, 255);
    vb::Move(cmdCommAdd, 855, 2580, 705, 255);
    vb::Move(cmdCommAddCopy, 1590, 2580, 705, 255);
    vb::Move(cmdScratchClr, 120, 2865, 705, 255);
    for (QWidget *w : std::initializer_list<QWidget *>{cboAddType, cboAddLevel, cmdPaste, cmdCommAdd, cmdCommAddCopy,
                                                       cmdScratchClr})
        w->show();
    cmdScratchCopyTo->hide();
}

void frmERCXFer::PrepareBankPanel()
{
    lstGenComment->Clear();
    BankListMap.assign(1, 0);
    ShowBankNumbers = 0;
    Menu(QStringLiteral("mnuNumOn"))->setChecked(false);
    for (vb::ComboBox *box : {cboCommType, cboCommLevel, cboAddType, cboAddLevel})
        box->Clear();
    vb::SetForeColor(p3dGenComm, vb::RGB(0, 0, 128));
    p3dGenComm->SetCaption(NoBankCaption);
    Menu(QStringLiteral("mnuMCFOpen"))->setEnabled(true);
    Menu(QStringLiteral("mnuNumOn"))->setEnabled(false);
    Menu(QStringLiteral("mnuMCFPrint"))->setEnabled(false);
}

void frmERCXFer::RefreshCommentBankList()
{
    if (BankLoaded == 1) {
        CommentScreen::RefreshCommentBankList();
        return;
    }
    // No bank: the list keeps its lines and the menu items their state.
    vb::SetForeColor(p3dGenComm, vb::RGB(0, 0, 128));
    Menu(QStringLiteral("mnuED_AddBank"))->setText(QStringLiteral("Add to Bank"));
    Menu(QStringLiteral("mnuMCFPrint"))->setText(QStringLiteral("PRINT"));
    cboAddType->SetText(QString());
    cboAddLevel->SetText(QString());
    p3dGenComm->SetCaption(NoBankCaption);
}

bool frmERCXFer::ScratchFollowsBankPick() const { return p3dScratch->isVisibleTo(this); }

QString frmERCXFer::BankLoadingName() const { return SetBankFileName; }

void frmERCXFer::dl_DfltBank_ercxfr()
{
    // A name that is not a plain file name counts as none: the bank is a file of the data folder.
    auto plainName = [](const QString &name) { return vb::IsSafeNamePart(name) ? name : QString(); };
    if (plainName(SetBankFileName).isEmpty())
        SetBankFileName = plainName(CommentsFileCodeDefault);
    for (;;) {
        if (SetBankFileName.isEmpty() || vb::UCase(vb::Right(SetBankFileName, 4)) != QStringLiteral(".BNK"))
            return;
        BankFolder = DataRoot;
        // Found in the data folder whatever the letter case of its name.
        BankFilePath = vb::ResolveExistingPath(vb::JoinPath(DataRoot, SetBankFileName));
        LoadCommentBank(BankFilePath);
        if (BankLoaded == 1)
            break;
        Menu(QStringLiteral("mnuMCFPrint"))->setEnabled(false);
        Menu(QStringLiteral("mnuNumOn"))->setEnabled(false);
        const QString fallback = plainName(CommentsFileCodeDefault);
        if (SetBankFileName == fallback || fallback.isEmpty())
            break;
        SetBankFileName = fallback; // tried once more under the teacher's default
    }
    BuildBankCodeLists();
    RefreshCommentBankList();
}

} // namespace QZ07_98
