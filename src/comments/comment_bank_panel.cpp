// The comment bank panel and the scratch pad that both comment screens show beside the editor:
// the bank's list with its type, level and word filters and optional numbers, a comment moved
// into the editor by drag, double-click or its number, another bank opened, the bank printed, and
// a comment prepared in the scratch pad and added to the bank.
#include "comments/comment_screen.h"

#include "comments/comment_bank_print.h"
#include "comments/personalise.h"
#include "core/class_tables.h"
#include "core/comment_bank.h"
#include "core/comment_files.h"
#include "core/comment_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/line_break.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/dragdrop.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/printer.h"
#include "platform/runtime.h"
#include "platform/shell.h"
#include "platform/vberror.h"
#include "ui/print_choice.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <cmath>

namespace QZ07_98 {

namespace {

// The first entry of both filter boxes, read by RefreshCommentBankList as "no filter";
// cboAddCode_LostFocus refuses it as a code, so no bank code can be confused with it.
const QString AllCodes = QStringLiteral("[ALL]");
const QString NoneLoadedCaption =
    QStringLiteral(" Comment Bank (None Loaded - Select one using: Comment Bank | Open a Bank)");
// The longest TYPE or LEVEL code accepted when focus leaves cboAddType or cboAddLevel.
constexpr int MaxBoxCodeLength = 8;
// The longest TYPE or LEVEL code AddScratchCommentToBank accepts when the comment is written to
// the bank.
constexpr int MaxAddCodeLength = 5;

// Compares the last four characters without regard to case, so "Year7.bnk" and "YEAR7.BNK" both
// pass; a name shorter than four characters is compared whole and fails.
bool EndsInBnk(const QString &name) { return vb::UCase(vb::Right(name, 4)) == QStringLiteral(".BNK"); }

// A folder for comparison: one kind of separator, no separator at its end, upper case.
QString FolderKey(const QString &folder)
{
    // Trailing separators are chopped but a lone "/" is kept: "c:/data/" and "C:/Data" give the
    // same key, "C:/DATA".
    QString f = vb::NormalPath(folder);
    while (f.size() > 1 && f.endsWith(u'/'))
        f.chop(1);
    return vb::UCase(f);
}

// Whether the text holds nothing but digits, commas and blanks: a list of comment numbers.
bool OnlyCommentNumbers(const QString &text)
{
    // An empty text also counts as a list of numbers.
    for (QChar c : text)
        if (!c.isDigit() && c != u',' && c != u' ')
            return false;
    return true;
}

// The number as the message names it: as typed when it is a plain run of digits (a number too
// large for exact arithmetic keeps its digits), else the whole number read.
QString NumberAsTyped(const QString &text, double n)
{
    // Only the first comma-separated item of what is left is looked at: for " 7a, 3" the item "7a"
    // is not all digits, so the message says 7, the number Val read.
    const QString item = text.section(u',', 0, 0).trimmed();
    bool digits = !item.isEmpty();
    for (QChar c : item)
        digits = digits && c.isDigit();
    return digits ? item : QString::number(n, 'f', 0);
}

// Codes are read from entries 1 to BankCount and each code is listed once, in order of first
// appearance. The filter box gets [ALL] ahead of them and the add box does not, so a code's index
// in the filter box is always one more than in the add box, which RefreshCommentBankList relies
// on.
void FillCodes(vb::ComboBox *filter, vb::ComboBox *add, const QString *codes)
{
    filter->Clear();
    add->Clear();
    filter->AddItem(AllCodes);
    QStringList seen;
    // BuildBankCodeLists clears TypeFilterReady and LevelFilterReady before calling this, so
    // changing the boxes here does not refresh the list halfway.
    for (int i = 1; i <= BankCount; ++i) {
        if (seen.contains(codes[i]))
            continue;
        seen << codes[i];
        filter->AddItem(codes[i]);
        add->AddItem(codes[i]);
    }
    filter->SetListIndex(0);
    if (add->ListCount() > 0)
        add->SetListIndex(0);
}

} // namespace

// --- Building --------------------------------------------------------------------------------------

void CommentScreen::BuildBankPanel(QWidget *client)
{
    // Both panels are created hidden; their positions and sizes are in the units vb::Move takes.
    p3dGenComm = new vb::Panel3D(client, QStringLiteral("p3dGenComm"));
    vb::Move(p3dGenComm, 120, 2100, 8475, 6075);
    p3dGenComm->SetAlignment(0);
    p3dGenComm->hide();
    lstGenComment = new vb::ListBox(p3dGenComm, QStringLiteral("lstGenComment"));
    vb::Move(lstGenComment, 120, 360, 6300, 5520);
    // The Type, Level and With labels share one left edge, and their boxes share another edge and
    // width.
    const int left = 6540, boxLeft = 7140, boxWidth = 1215;
    vb::NewLabel(p3dGenComm, QStringLiteral("lblCommType"), QStringLiteral("Type:"), left, 405, 600, 255);
    cboCommType = new vb::ComboBox(p3dGenComm, QStringLiteral("cboCommType"), 2);
    vb::Move(cboCommType, boxLeft, 360, boxWidth, 315);
    vb::NewLabel(p3dGenComm, QStringLiteral("lblCommLevel"), QStringLiteral("Level:"), left, 765, 600, 255);
    cboCommLevel = new vb::ComboBox(p3dGenComm, QStringLiteral("cboCommLevel"), 2);
    vb::Move(cboCommLevel, boxLeft, 720, boxWidth, 315);
    vb::NewLabel(p3dGenComm, QStringLiteral("lblCommWith"), QStringLiteral("With:"), left, 1125, 600, 255);
    txtCommWith = new vb::TextBox(p3dGenComm, QStringLiteral("txtCommWith"));
    vb::Move(txtCommWith, boxLeft, 1080, boxWidth, 315);
    lblBankSymbols = vb::NewLabel(p3dGenComm, QStringLiteral("lblBankSymbols"),
                                  QStringLiteral("Symbols are replaced when a comment is selected."), left, 1500, 1815,
                                  660);
    lblBankSymbols->setWordWrap(true);
    lblBankDrag = vb::NewLabel(p3dGenComm, QStringLiteral("lblBankDrag"),
                               QStringLiteral("Drag and Drop or use Comment #'s"), left, 2190, 1815, 435);
    lblBankDrag->setWordWrap(true);

    p3dScratch = new vb::Panel3D(client, QStringLiteral("p3dScratch"));
    vb::Move(p3dScratch, 8640, 4140, 3135, 4035);
    p3dScratch->SetAlignment(0);
    p3dScratch->hide();
    txtAddComm = new vb::SpellText(p3dScratch, QStringLiteral("txtAddComm"));
    vb::Move(txtAddComm, 120, 360, 2895, 1860);
    vb::NewLabel(p3dScratch, QStringLiteral("lblAddType"), QStringLiteral("Type"), 120, 2325, 480, 255);
    cboAddType = new vb::ComboBox(p3dScratch, QStringLiteral("cboAddType"), 0);
    vb::Move(cboAddType, 600, 2280, 900, 315);
    vb::NewLabel(p3dScratch, QStringLiteral("lblAddLevel"), QStringLiteral("Level"), 1620, 2325, 480, 255);
    cboAddLevel = new vb::ComboBox(p3dScratch, QStringLiteral("cboAddLevel"), 0);
    vb::Move(cboAddLevel, 2100, 2280, 915, 315);
    cmdPaste = vb::NewButton(p3dScratch, QStringLiteral("cmdPaste"), QStringLiteral("Paste"), 120, 2760, 915, 285);
    cmdCommAdd = vb::NewButton(p3dScratch, QStringLiteral("cmdCommAdd"), QStringLiteral("Add"), 1110, 2760, 915, 285);
    cmdCommAddCopy =
        vb::NewButton(p3dScratch, QStringLiteral("cmdCommAddCopy"), QStringLiteral("Copy"), 2100, 2760, 915, 285);
    cmdScratchClr =
        vb::NewButton(p3dScratch, QStringLiteral("cmdScratchClr"), QStringLiteral("Clear"), 120, 3120, 915, 285);
    cmdScratchCopyTo =
        vb::NewButton(p3dScratch, QStringLiteral("cmdScratchCopyTo"), QStringLiteral("Copy To"), 1110, 3120, 1905, 285);
    // The file dialog mnuMCFOpen_Click uses to choose a bank.
    CMDialog1 = new vb::CommonDialog(this, QStringLiteral("CMDialog1"));
}

void CommentScreen::ConnectBankPanel()
{
    // A menu item that Menu cannot find is skipped without complaint; each handler is wrapped in
    // vb::Guarded.
    auto onMenu = [this](const char *name, auto handler) {
        if (QAction *a = Menu(QString::fromLatin1(name)))
            connect(a, &QAction::triggered, this, vb::Guarded(handler));
    };
    onMenu("mnuMCFOpen", [this] { mnuMCFOpen_Click(); });
    onMenu("mnuNumOn", [this] { mnuNumOn_Click(); });
    onMenu("mnuMCFPrint", [this] { mnuMCFPrint_Click(); });
    onMenu("mnuMCFAdd", [this] { AddScratchCommentToBank(); });
    onMenu("mnuScratchPreview", [this] { mnuScratchPreview_Click(); });
    onMenu("mnuED_AddBank", [this] { mnuED_AddBank_Click(); });
    onMenu("mnuScratchAll", [this] { OpenCopyTo(); });
    // Only these two items are made checkable, so mnuNumOn_Click and mnuScratchPreview_Click can
    // show their on/off state with setChecked.
    if (QAction *a = Menu(QStringLiteral("mnuNumOn")))
        a->setCheckable(true);
    if (QAction *a = Menu(QStringLiteral("mnuScratchPreview")))
        a->setCheckable(true);
    // Opening either menu commits the editor's text first, as leaving the editor does.
    for (const char *name : {"mnuBank", "mnuScratchPad"}) {
        QAction *a = Menu(QString::fromLatin1(name));
        if (!a || !a->menu())
            continue;
        connect(a->menu(), &QMenu::aboutToShow, this, vb::Guarded([this] {
                    // With no student shown there is no editor text to commit.
                    if (ShownStudent < 1)
                        return;
                    CommitStudentComment();
                    // A ReplyCode above 0 after the commit sends focus back to the editor.
                    if (ReplyCode > 0)
                        FocusEditor();
                }));
    }

    connect(lstGenComment, &QListWidget::itemPressed, this, vb::Guarded([this] { lstGenComment_MouseDown(); }));
    connect(lstGenComment, &vb::ListBox::DblClick, this, vb::Guarded([this] { lstGenComment_DblClick(); }));
    connect(cboCommType, &vb::ComboBox::Click, this, vb::Guarded([this] { cboCommType_Click(); }));
    connect(cboCommLevel, &vb::ComboBox::Click, this, vb::Guarded([this] { cboCommLevel_Click(); }));
    // Enter moves on, which fires LostFocus and so applies the word filter.
    vb::EnterMovesToNextField(txtCommWith);
    connect(vb::On(txtCommWith), &vb::ControlEvents::LostFocus, this, vb::Guarded([this] { txtCommWith_LostFocus(); }));
    // One handler serves both add-code boxes; it is given the box so the message names TYPE or
    // LEVEL and focus returns to the right box.
    for (vb::ComboBox *box : {cboAddType, cboAddLevel}) {
        vb::EnterMovesToNextField(box);
        connect(vb::On(box), &vb::ControlEvents::LostFocus, this, vb::Guarded([this, box] { cboAddCode_LostFocus(box); }));
    }
    // Keeps the Add, Copy, Clear and Copy To controls enabled only while the scratch pad holds
    // text.
    connect(txtAddComm, &vb::SpellText::Change, this, [this] { txtAddComm_Change(); });
    connect(txtAddComm, &vb::SpellText::DblClick, this, vb::Guarded([this] { txtAddComm_DblClick(); }));
    connect(vb::On(txtAddComm), &vb::ControlEvents::DragDrop, this, [this](QWidget *, float, float) { txtAddComm_DragDrop(); });
    connect(cmdPaste, &vb::CommandButton::Click, this, vb::Guarded([this] { cmdPaste_Click(); }));
    connect(cmdCommAdd, &vb::CommandButton::Click, this, vb::Guarded([this] { AddScratchCommentToBank(); }));
    connect(cmdCommAddCopy, &vb::CommandButton::Click, this, vb::Guarded([this] { cmdCommAddCopy_Click(); }));
    connect(cmdScratchClr, &vb::CommandButton::Click, this, vb::Guarded([this] { cmdScratchClr_Click(); }));
    connect(cmdScratchCopyTo, &vb::CommandButton::Click, this, vb::Guarded([this] { OpenCopyTo(); }));
}

// --- The list --------------------------------------------------------------------------------------

void CommentScreen::RefreshCommentBankList()
{
    auto item = [this](const char *name) { return Menu(QString::fromLatin1(name)); };
    // A null caption changes only whether the item is enabled and keeps its text.
    auto setMenu = [&](const char *name, const QString *caption, bool enabled) {
        if (QAction *a = item(name)) {
            if (caption)
                a->setText(*caption);
            a->setEnabled(enabled);
        }
    };
    // Without a loaded bank the add, print and numbering items are disabled, the list is emptied
    // and BankListMap keeps one entry of 0, so a row lookup finds bank number 0 rather than a
    // stale number.
    if (BankLoaded != 1) {
        const QString add = QStringLiteral("Add to Bank"), addShort = QStringLiteral("ADD"),
                      print = QStringLiteral("PRINT");
        setMenu("mnuED_AddBank", &add, false);
        setMenu("mnuMCFAdd", &addShort, false);
        setMenu("mnuMCFPrint", &print, false);
        setMenu("mnuNumOn", nullptr, false);
        cboAddLevel->SetText(QString());
        cboAddType->SetText(QString());
        lstGenComment->Clear();
        BankListMap.assign(1, 0);
        p3dGenComm->SetCaption(NoneLoadedCaption);
        return;
    }
    // From here on, clicks in the filter boxes refresh the list.
    TypeFilterReady = 1;
    LevelFilterReady = 1;
    // The filter box's index minus 1 is the same code in the add box: the third code in the filter
    // box, index 3, selects index 2 in the add box. [ALL], index 0, leaves the add box alone.
    if (cboCommType->ListIndex() > 0)
        cboAddType->SetListIndex(cboCommType->ListIndex() - 1);
    if (cboCommLevel->ListIndex() > 0)
        cboAddLevel->SetListIndex(cboCommLevel->ListIndex() - 1);

    lstGenComment->Clear();
    // Maps each list row, counted from 0, to its bank number, counted from 1. If the filters leave
    // bank comments 4 and 9, entry 0 holds 4, entry 1 holds 9 and the rest stay 0.
    BankListMap.assign(size_t(std::max<int>(BankCount, 0)) + 1, 0);
    // Filters and bank text are compared in upper case, so matching ignores case; the word is a
    // substring match, and an empty word matches every comment.
    const QString type = vb::UCase(cboCommType->Text());
    const QString level = vb::UCase(cboCommLevel->Text());
    const QString word = vb::UCase(txtCommWith->Text());
    int rows = 0;
    for (int i = 1; i <= BankCount; ++i) {
        if (type != AllCodes && type != vb::UCase(BankTypes[i]))
            continue;
        if (level != AllCodes && level != vb::UCase(BankLevels[i]))
            continue;
        if (!word.isEmpty() && !vb::UCase(BankTexts[i]).contains(word))
            continue;
        // With numbers on, a row reads "[12] text", the form lstGenComment_MouseDown strips again.
        lstGenComment->AddItem(ShowBankNumbers == 1 ? u'[' + QString::number(i) + QStringLiteral("] ") + BankTexts[i]
                                                    : BankTexts[i]);
        BankListMap[size_t(rows)] = int16_t(i);
        ++rows;
    }
    // Navy marks a loaded bank; mnuMCFOpen_Click shows red while loading.
    vb::SetForeColor(p3dGenComm, vb::RGB(0, 0, 128));
    // For example " 3 of 40 comments in Year7.bnk": the rows shown against the bank's size.
    p3dGenComm->SetCaption(u' ' + QString::number(rows) + QStringLiteral(" of ") + QString::number(BankCount) +
                           QStringLiteral(" comments in ") + SetBankFileName);
    const QString name = vb::DataCaption(SetBankFileName);
    const QString add = QStringLiteral("&Add to [") + name + QStringLiteral("] ");
    const QString print = QStringLiteral("&Print [") + name + QStringLiteral("] ");
    setMenu("mnuED_AddBank", &add, true);
    setMenu("mnuMCFAdd", &add, true);
    setMenu("mnuMCFPrint", &print, true);
    setMenu("mnuNumOn", nullptr, true);
    // The add commands also follow the scratch pad's text and the bank's size.
    txtAddComm_Change();
}

void CommentScreen::BuildBankCodeLists()
{
    // With no bank loaded the code lists are left as they are.
    if (BankLoaded != 1)
        return;
    // Cleared so the Click handlers do not refresh while the boxes are refilled;
    // RefreshCommentBankList sets them again.
    TypeFilterReady = 0;
    LevelFilterReady = 0;
    // The word filter starts empty for the new codes.
    txtCommWith->SetText(QString());
    FillCodes(cboCommType, cboAddType, BankTypes);
    FillCodes(cboCommLevel, cboAddLevel, BankLevels);
}

void CommentScreen::cboCommType_Click()
{
    if (TypeFilterReady == 1)
        RefreshCommentBankList();
}

void CommentScreen::cboCommLevel_Click()
{
    if (LevelFilterReady == 1)
        RefreshCommentBankList();
}

void CommentScreen::txtCommWith_LostFocus()
{
    // A text of blanks only is emptied: the word is not trimmed, so "  " would otherwise keep only
    // comments containing two blanks.
    if (txtCommWith->Text().trimmed().isEmpty() && !txtCommWith->Text().isEmpty())
        txtCommWith->SetText(QString());
    RefreshCommentBankList();
}

void CommentScreen::mnuNumOn_Click()
{
    // Flips between 0 and 1 and redraws the list in the new form.
    ShowBankNumbers = ShowBankNumbers == 1 ? 0 : 1;
    if (QAction *a = Menu(QStringLiteral("mnuNumOn")))
        a->setChecked(ShowBankNumbers == 1);
    RefreshCommentBankList();
}

void CommentScreen::lstGenComment_MouseDown()
{
    const int row = lstGenComment->ListIndex();
    // Nothing to pick in an empty list or when no row is selected (ListIndex below 0).
    if (lstGenComment->ListCount() == 0 || row < 0)
        return;
    QString text = lstGenComment->List(row);
    // Removes the "[n] " prefix only when numbers are shown: "[12] Good work" becomes "Good work".
    // A comment whose own text begins with "[" is left whole when numbers are off.
    if (ShowBankNumbers == 1 && text.startsWith(u'[')) {
        const qsizetype close = text.indexOf(QStringLiteral("] "));
        if (close > 0)
            text = text.mid(close + 2);
    }
    // PersonaliseText is both input and output of PersonaliseComment: the bank text goes in, the
    // shown student's version is read back.
    PersonaliseText = text;
    PersonaliseComment(ShownStudent);
    DragText = PersonaliseText;
    // A row past BankListMap's end gives bank number 0, whose entries are then used for the codes.
    const int16_t number = size_t(row) < BankListMap.size() ? BankListMap[size_t(row)] : int16_t(0);
    // Only when ScratchFollowsBankPick() holds does the scratch pad take the personalised text and
    // the comment's TYPE and LEVEL codes.
    if (ScratchFollowsBankPick()) {
        txtAddComm->SetText(DragText);
        cboAddType->SetText(BankTypes[number]);
        cboAddLevel->SetText(BankLevels[number]);
    }
    PreviewBankComment(number, DragText);
    // The text also goes to the clipboard so it can be pasted, and the drag carries DragText to
    // the editor or to the scratch pad.
    vb::Clipboard::Clear();
    vb::Clipboard::SetText(DragText);
    vb::Drag(lstGenComment);
}

void CommentScreen::lstGenComment_DblClick()
{
    // The press before the double click started a drag that has nowhere to go.
    if (vb::DragSource() == lstGenComment)
        vb::Drag(lstGenComment, vb::vbDragCancel);
    // Needs both a picked comment and a shown student.
    if (DragText.isEmpty() || ShownStudent < 1)
        return;
    // Appended after one blank and trimmed, so an empty editor gets no leading blank: "Good." plus
    // "Works hard." gives "Good. Works hard.".
    SetEditorText((txtKComment->Text() + u' ' + DragText).trimmed());
    // Stored for the student at once and marked unsaved.
    StudentComments[ShownStudent] = EditorText();
    CommentsChanged = 1;
}

// --- Comments by number ----------------------------------------------------------------------------

void CommentScreen::InsertBankCommentByNumber(QString &text)
{
    // ReplyCode stays 0 unless a missing number is reported, when it becomes 1.
    ReplyCode = 0;
    // Kept whole because text is consumed item by item in the loop below.
    const QString typed = text;
    QString collected;
    for (;;) {
        // Halves go to the even number; a number below 0 after a comma ends the list.
        const double n = std::nearbyint(vb::Val(text));
        // Text that does not start with a number, such as "Good work", reads as 0, collects
        // nothing and returns with the editor untouched.
        if (n <= 0)
            break;
        if (n > BankCount) {
            // Only a list of numbers asks for bank comments outright; a typed comment that merely
            // begins with a number the bank lacks is stored as typed.
            if (!OnlyCommentNumbers(typed))
                return;
            vb::MsgBox(QStringLiteral("There is no comment number ") + NumberAsTyped(text, n) +
                           QStringLiteral(" in this file."),
                       vb::vbCritical, QStringLiteral("COMMENT CODE ERROR"));
            ReplyCode = 1;
            return;
        }
        // Here n lies between 1 and BankCount.
        PersonaliseText = BankTexts[int(n)];
        PersonaliseComment(ShownStudent);
        // Each comment is preceded by a blank; the final trim removes the first one.
        collected += u' ' + PersonaliseText;
        // Moves past the first comma: "3,7" leaves "7" for the next pass; without a comma the list
        // ends.
        const qsizetype comma = text.indexOf(u',');
        if (comma < 0)
            break;
        text = text.mid(comma + 1);
    }
    // MessageText gets the collected text before the empty check, so it is set even when nothing
    // was found.
    MessageText = collected;
    if (collected.isEmpty())
        return;
    int answer = vb::vbYes;
    const double rest = vb::Val(text);
    // What is left decides whether to ask. "3,7" ends with "7": value 7, one character, replaced
    // at once. "3, Good" ends with " Good", value 0: ask. "3 is great" has no comma and is 10
    // characters long: ask. "3," ends empty: no question.
    if (!text.isEmpty() && (rest == 0 || (rest > 0 && text.size() > 5)))
        answer = vb::MsgBox(QStringLiteral("The current comment is about to be replaced with:") + LF + LF + collected +
                                LF + LF + QStringLiteral("Do you want to continue?"),
                            vb::vbCritical | vb::vbYesNo, QStringLiteral("REPLACE TEXT"));
    // On No the editor keeps its text and ReplyCode stays 0.
    if (answer != vb::vbYes)
        return;
    // The collected comments take the place of the editor's text rather than being added to it.
    SetEditorText(collected.trimmed());
    CommentsChanged = 1;
}

// --- Opening, numbering, printing ------------------------------------------------------------------

void CommentScreen::mnuMCFOpen_Click()
{
    CMDialog1->DialogTitle = QStringLiteral("Open a Comment Bank");
    CMDialog1->Filter = QStringLiteral("Comment Bank (*.bnk)|*.bnk");
    CMDialog1->Flags = vb::cdlOFNFileMustExist | vb::cdlOFNHideReadOnly;
    // With CancelError set, a cancelled dialog throws vb::VbError, which ends the command without
    // a change.
    CMDialog1->CancelError = true;
    CMDialog1->FileName.clear();
    // Opens in the folder of the last bank chosen, else in the data folder.
    CMDialog1->InitDir = BankFolder.isEmpty() ? DataRoot : BankFolder;
    try {
        CMDialog1->ShowOpen();
    } catch (const vb::VbError &) {
        return;
    }
    const QString chosen = CMDialog1->FileName;
    if (chosen.isEmpty())
        return;
    // The extension is checked without regard to case.
    if (!EndsInBnk(chosen)) {
        vb::MsgBox(QStringLiteral("The file name of a Comment Bank must end with '.BNK'.") + LF + LF +
                       QStringLiteral("Please select again."),
                   vb::vbCritical, QStringLiteral("Extension Error"));
        return;
    }
    // Split at the last "/" after normalising: "C:/Banks/Y7.bnk" gives folder "C:/Banks" and name
    // "Y7.bnk"; a name without a folder gives an empty folder.
    const QString normal = vb::NormalPath(chosen);
    const qsizetype slash = normal.lastIndexOf(u'/');
    const QString folder = slash >= 0 ? normal.left(slash) : QString();
    const QString name = slash >= 0 ? normal.mid(slash + 1) : normal;
    // A name that FileNameHeld refuses ends the command here.
    if (!FileNameHeld(name, QStringLiteral("COMMENT BANK NAME ERROR")))
        return;
    // FolderKey makes the comparison ignore case and trailing separators, so "c:/data/" is not
    // elsewhere from "C:/Data".
    const bool elsewhere = FolderKey(folder) != FolderKey(DataRoot) && !name.isEmpty();
    // A bank of that name in the data folder that is not the same file is replaced only when
    // the teacher agrees.
    const QString dataCopy = vb::ResolveExistingPath(vb::JoinPath(DataRoot, name));
    if (elsewhere && vb::FileExists(dataCopy)) {
        QFile a(dataCopy), b(normal);
        // The two files are compared byte for byte; if either cannot be opened they count as
        // different.
        const bool same = a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly) && a.readAll() == b.readAll();
        if (!same &&
            vb::MsgBox(QStringLiteral("The data folder already holds a different comment bank named [") + name +
                           QStringLiteral("].") + LF + LF +
                           QStringLiteral("Do you want to replace it with the bank you chose?"),
                       vb::vbQuestion | vb::vbYesNo, QStringLiteral("REPLACE COMMENT BANK")) != vb::vbYes)
            return;
    }

    // The bank's path, folder and name are set before loading, since the loading caption and
    // LoadCommentBank read them.
    BankFilePath = normal;
    BankFolder = folder;
    SetBankFileName = name;
    vb::SetForeColor(p3dGenComm, vb::RGB(255, 0, 0));
    p3dGenComm->SetCaption(QStringLiteral(" Loading: ") + BankLoadingName());
    // Lets the red loading caption paint before the load runs.
    vb::DoEvents();
    LoadCommentBank(BankFilePath);
    auto enable = [this](bool on) {
        for (const char *item : {"mnuNumOn", "mnuMCFPrint"})
            if (QAction *a = Menu(QString::fromLatin1(item)))
                a->setEnabled(on);
    };
    // After a good load, a bank from another folder is saved into the data folder and BankFilePath
    // is switched to that copy, so later additions write the copy and not the chosen file.
    if (BankLoaded == 1) {
        enable(true);
        if (elsewhere) {
            BankFilePath = dataCopy;
            SaveCommentBank(BankFilePath);
        }
        // The comment index is saved, the bank's name is recorded as the default and the user
        // settings are written.
        SaveCommentIndex(CommentFileBase);
        CommentsFileCodeDefault = SetBankFileName;
        SaveUserConfig();
    } else {
        // After a failed load, numbering and printing are disabled; BuildBankCodeLists then
        // returns at once and the refresh shows the "none loaded" caption.
        enable(false);
    }
    BuildBankCodeLists();
    RefreshCommentBankList();
}

QString CommentScreen::BankLoadingName() const { return vb::ShownPath(BankFilePath); }

void CommentScreen::mnuMCFPrint_Click()
{
    // Printing stops if the printer choice is not confirmed.
    if (!ConfirmPrinterChoice())
        return;
    // The window's caption is restored after printing.
    const QString caption = Caption();
    SetCaption(QStringLiteral("Printing ") + SetBankFileName);
    vb::DoEvents();
    {
        // The block ends command's lifetime as soon as PrintCommentBank returns, before the
        // caption is restored.
        vb::PrintCommand command(QStringLiteral("Comment Bank"));
        PrintCommentBank(SetBankFileName);
    }
    SetCaption(caption);
    vb::DoEvents();
}

// --- The scratch pad -------------------------------------------------------------------------------

void CommentScreen::AddScratchCommentToBank()
{
    // The limit is checked first, so a full bank refuses before any code or text checks.
    if (BankCount >= MaxBankComments) {
        vb::MsgBox(QStringLiteral("Sorry!") + LF + LF +
                       QStringLiteral("You may not add another comment. Each bank is limited to ") +
                       QString::number(MaxBankComments) + u'.',
                   vb::vbCritical, QStringLiteral("COMMENT BANK LIMIT"));
        return;
    }
    const QString type = cboAddType->Text();
    const QString level = cboAddLevel->Text();
    // Both codes must have from 1 to 5 characters.
    if (type.isEmpty() || level.isEmpty() || type.size() > MaxAddCodeLength || level.size() > MaxAddCodeLength) {
        vb::MsgBox(QStringLiteral("Both the TYPE and LEVEL boxes must have text with up to 5 characters before you "
                                  "may add a new comment to this bank."),
                   vb::vbCritical, QStringLiteral("NEW COMMENT ERROR"));
        return;
    }
    // The whole bank in memory is written to its file: only to a bank file this screen loaded.
    if (BankLoaded != 1 || !EndsInBnk(BankFilePath)) {
        vb::MsgBox(QStringLiteral("No comment bank file is open to add this comment to.") + LF + LF +
                       QStringLiteral("Please open one using: Comment Bank | Open a Bank"),
                   vb::vbCritical, QStringLiteral("NEW COMMENT ERROR"));
        return;
    }
    BeforeAddingToBank();
    // The trimmed text goes back into the scratch pad; a pad holding only blanks ends the command
    // without a message.
    WorkText = txtAddComm->Text().trimmed();
    txtAddComm->SetText(WorkText);
    if (WorkText.isEmpty())
        return;
    // ConvertToBankSymbols reads and rewrites WorkText; a ReplyCode above 0 means it refused, and
    // the text stays for editing.
    ConvertToBankSymbols(1, NameBeforeCommaRule());
    if (ReplyCode > 0) {
        vb::SetFocus(txtAddComm);
        return;
    }
    // The scratch pad shows the text with symbols substituted.
    txtAddComm->SetText(WorkText);
    // While HerReviewPending is 1 the command stops after its message so the substituted symbols
    // can be checked in the scratch pad.
    if (HerReviewPending == 1) {
        vb::MsgBox(QStringLiteral("The pronoun HER was found in this comment. The symbol [#] for HIS/HER has been "
                                  "substituted. (e.g. This is # best work. -> This is (his/her) best work.)") +
                       LF + LF +
                       QStringLiteral("However, depending on context, HIM/HER may be correct (e.g. *self -> "
                                      "(him/her)self).  If this is the case, please replace, where needed, [#] with "
                                      "[*] in the Scratch Pad.") +
                       LF + LF + QStringLiteral("To finish adding this comment, click [Add] in the Scratch Pad once more."),
                   vb::vbExclamation, QStringLiteral("HIM/HER  HIS/HER CHECK"));
        vb::SetFocus(txtAddComm);
        return;
    }
    const int answer =
        vb::MsgBox(QStringLiteral("Add the comment below to [") + SetBankFileName + u']' + LF + LF +
                       QStringLiteral("TYPE: ") + type + QStringLiteral("    LEVEL: ") + level + LF + WorkText + LF + LF +
                       QStringLiteral("(Note: Special characters have been substituted.)"),
                   vb::vbQuestion | vb::vbYesNo, QStringLiteral("ADD TO ") + SetBankFileName);
    // The flag is cleared whichever answer is given.
    HerReviewPending = 0;
    if (answer != vb::vbYes)
        return;
    // The comment goes at the end of the table. BankLoaded is set to 0, so the add counts as
    // written only if BankLoaded is 1 again after SaveCommentBank.
    ++BankCount;
    BankTypes[BankCount] = type;
    BankLevels[BankCount] = level;
    BankTexts[BankCount] = WorkText;
    BankLoaded = 0;
    SaveCommentBank(BankFilePath);
    if (BankLoaded != 1) {
        // Not written: the comment comes off again and the bank stays as it was loaded; the
        // scratch pad keeps the text for another try.
        BankTypes[BankCount].clear();
        BankLevels[BankCount].clear();
        BankTexts[BankCount].clear();
        --BankCount;
        BankLoaded = 1;
        txtAddComm_Change();
        return;
    }
    // Reloading and rebuilding the code lists lets a new TYPE or LEVEL code appear in the filters;
    // the scratch pad is then emptied.
    LoadCommentBank(BankFilePath);
    BuildBankCodeLists();
    RefreshCommentBankList();
    txtAddComm->SetText(QString());
}

void CommentScreen::mnuED_AddBank_Click()
{
    // A blank editor adds nothing.
    if (txtKComment->Text().trimmed().isEmpty())
        return;
    // While a HER review is pending the scratch pad keeps its reviewed text instead of being
    // overwritten with the editor's text.
    if (HerReviewPending != 1)
        txtAddComm->SetText(txtKComment->Text());
    AddScratchCommentToBank();
}

void CommentScreen::cboAddCode_LostFocus(vb::ComboBox *box)
{
    // The code is upper-cased, trimmed and written back, so "  y7 " becomes "Y7".
    QString code = vb::UCase(box->Text()).trimmed();
    box->SetText(code);
    const auto refuse = [box](const QString &message) {
        vb::MsgBox(message + LF + LF + QStringLiteral("Please Re-Enter"), vb::vbCritical,
                   QStringLiteral("COMMENT TYPE CODES"));
        vb::SetFocus(box);
    };
    if (code == AllCodes) {
        refuse(QStringLiteral("Sorry, [ALL] is a reserved code."));
        return;
    }
    // An empty code passes here; AddScratchCommentToBank refuses it.
    if (code.size() > MaxBoxCodeLength) {
        refuse(box == cboAddType ? QStringLiteral("TYPE CODES must have from 1 to 8 characters.")
                                 : QStringLiteral("LEVEL CODES must have from 1 to 8 characters."));
        return;
    }
    // A ReplyCode other than 0 from ValidateTextLine sends focus back to the box.
    ValidateTextLine(code, 0, 0, QString(), 0);
    if (ReplyCode != 0)
        vb::SetFocus(box);
}

void CommentScreen::txtAddComm_Change()
{
    // Any text counts, blanks included. Adding also needs a loaded bank with room; copying,
    // clearing and Copy To need only text.
    const bool any = !txtAddComm->Text().isEmpty();
    const bool addable = any && BankCount < MaxBankComments && BankLoaded == 1;
    cmdCommAdd->setEnabled(addable);
    for (const char *name : {"mnuMCFAdd", "mnuED_AddBank"})
        if (QAction *a = Menu(QString::fromLatin1(name)))
            a->setEnabled(addable);
    for (QWidget *w : std::initializer_list<QWidget *>{cmdCommAddCopy, cmdScratchClr, cmdScratchCopyTo})
        w->setEnabled(any);
    if (QAction *a = Menu(QStringLiteral("mnuScratchAll")))
        a->setEnabled(any);
}

void CommentScreen::txtAddComm_DblClick()
{
    // A double click puts the whole scratch pad on the clipboard and starts a drag carrying it.
    const QString text = txtAddComm->Text();
    if (text.isEmpty())
        return;
    vb::Clipboard::Clear();
    vb::Clipboard::SetText(text);
    DragText = text;
    vb::Drag(txtAddComm);
}

void CommentScreen::txtAddComm_DragDrop()
{
    // A drop replaces the whole pad with the dragged text; an empty DragText leaves it unchanged.
    if (!DragText.isEmpty())
        txtAddComm->SetText(DragText);
}

// The clipboard text takes the place of the pad's selection.
void CommentScreen::cmdPaste_Click() { txtAddComm->SetSelText(vb::Clipboard::GetText()); }

void CommentScreen::cmdCommAddCopy_Click()
{
    // Copies the selection, or the whole pad when nothing is selected.
    const QString selected = txtAddComm->SelText();
    vb::Clipboard::Clear();
    vb::Clipboard::SetText(selected.isEmpty() ? txtAddComm->Text() : selected);
}

void CommentScreen::cmdScratchClr_Click() { txtAddComm->SetText(QString()); }

void CommentScreen::mnuScratchPreview_Click()
{
    QAction *item = Menu(QStringLiteral("mnuScratchPreview"));
    // Leaving preview mode also empties the pad; entering it keeps the text.
    if (ScratchPreviewMode == 1) {
        ScratchPreviewMode = 0;
        p3dScratch->SetCaption(QStringLiteral(" Scratch Pad"));
        txtAddComm->SetText(QString());
    } else {
        ScratchPreviewMode = 1;
        p3dScratch->SetCaption(QStringLiteral(" Scratch Pad (Preview)"));
    }
    if (item)
        item->setChecked(ScratchPreviewMode == 1);
}

} // namespace QZ07_98
