// The comment bank editor's bank files: opening or starting a bank, Save, Save As and making the
// bank the default one in the data folder.
#include "comments/frmCommEdit.h"

#include "core/class_tables.h"
#include "core/comment_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/window_codes.h"
#include "core/line_break.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/vberror.h"

#include <QAction>

namespace QZ07_98 {

namespace {

// The filter is in "description|pattern" form, and both the open and the save dialogs use it, so
// only .bnk files are listed.
const QString BankFilter = QStringLiteral("Comment Bank (*.bnk)|*.bnk");

// The folder and the name of a path, split at its last separator of either kind.
void SplitBankPath(const QString &path, QString &folder, QString &name)
{
    // lastIndexOf gives -1 when a separator is absent, so taking the larger index picks whichever
    // kind comes last. For "C:\data/x.bnk" the backslash is at 2 and the slash at 7, so cut is 7,
    // giving folder "C:\data" and name "x.bnk".
    const qsizetype cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    // With no separator the folder is empty and the whole path is the name. A path ending in a
    // separator gives an empty name.
    folder = cut >= 0 ? path.left(cut) : QString();
    name = cut >= 0 ? path.mid(cut + 1) : path;
}

// Only the name part reaches FileNameHeld; the folder is never checked against the class files.
QString FileNameOf(const QString &path)
{
    QString folder, name;
    SplitBankPath(path, folder, name);
    return name;
}

const QString BankNameErrorTitle = QStringLiteral("COMMENT BANK NAME ERROR");

// The test ignores case, so "x.Bnk" passes. "x.bnk.txt" fails because only the end counts.
bool EndsInBnk(const QString &path) { return path.toUpper().endsWith(QStringLiteral(".BNK")); }

// Folders compared as the teacher sees them: one separator, no trailing one, any case.
bool SameFolder(const QString &a, const QString &b)
{
    // Trailing '/' characters are chopped after vb::NormalPath, but a lone "/" is kept because
    // size must stay above 1. So the NormalPath results "a/data//" and "A/DATA" both become
    // "A/DATA" and compare equal.
    auto clean = [](const QString &f) {
        QString s = vb::NormalPath(f);
        while (s.size() > 1 && s.endsWith(u'/'))
            s.chop(1);
        return s.toUpper();
    };
    return clean(a) == clean(b);
}

} // namespace

// --- Bank files ----------------------------------------------------------------------------------

void frmCommEdit::OpenOrNewBank(bool fromMenu)
{
    // BankChanged is 1 while the editor holds unsaved changes. Yes goes through Save As rather
    // than Save, so the teacher picks where the bank is written.
    if (BankChanged == 1) {
        const int answer = vb::MsgBox(QStringLiteral("Do you want to save changes to the current file?"),
                                      vb::vbYesNo | vb::vbQuestion, QStringLiteral("Save Changes"));
        if (answer == vb::vbYes) {
            // Nothing written (Save As cancelled or refused): the unsaved comments stay.
            if (!SaveBankAs())
                return;
        } else {
            // On No the changes stay in the editor but are no longer marked. If the dialog below
            // is then cancelled, leaving will not ask about them again.
            BankChanged = 0;
        }
    }
    CMDialog1->DialogTitle = QStringLiteral("Open or Start a New Comment Bank");
    CMDialog1->Filter = BankFilter;
    CMDialog1->DefaultExt = QStringLiteral("bnk");
    CMDialog1->FileName.clear();
    // The dialog starts in the folder of the last bank, or in the data folder when no bank has
    // been chosen yet.
    CMDialog1->InitDir = BankFolder.isEmpty() ? DataRoot : BankFolder;
    // No must-exist flag is set, so a name that is not yet on disk is accepted. That is how a new
    // bank is started from the same dialog.
    CMDialog1->Flags = vb::cdlOFNHideReadOnly;
    // A bank whose name the class files cannot keep is refused as if the dialog were cancelled.
    if (!ChooseFile(false) || !FileNameHeld(FileNameOf(CMDialog1->FileName), BankNameErrorTitle)) {
        // When the editor was opened straight into this dialog rather than from its menu, a cancel
        // closes the editor. It brings the main window back only when ScreenCode is 21.
        if (!fromMenu) {
            Hide();
            if (ScreenCode == 21) {
                if (vb::Form *main = vb::FindForm(QStringLiteral("frmMain")))
                    main->Show();
            }
        }
        return;
    }
    // Path, folder and name are all taken from the one dialog result, so the three always agree
    // after an open.
    BankFilePath = CMDialog1->FileName;
    SplitBankPath(BankFilePath, BankFolder, BankFileName);
    ShowLoading(BankFilePath);
    LoadCommentBank(BankFilePath);
    SetBankFileName = BankFileName;
    // If LoadCommentBank leaves BankLoaded at 0, the chosen name starts an empty bank. The window
    // caption takes the new name and every editor list is emptied.
    if (BankLoaded == 0) {
        SetWindowCaptionFor(BankFileName);
        // The editor arrays are cleared from 1 up to the old EditorCount, so this must run before
        // EditorCount is zeroed below.
        for (int i = 1; i <= EditorCount; ++i) {
            EditorTexts[i].clear();
            EditorTypes[i].clear();
            EditorLevels[i].clear();
        }
        lstGenComment->Clear();
        BankLoaded = 0;
        EditorCount = 0;
        BuildEditorCodeLists();
        cboCommType->SetListIndex(0);
        cboCommTone->SetListIndex(0);
        txtCommWith->SetText(QString());
        RefreshBankEditorList();
    } else {
        // A loaded bank first selects its fit preset, then fills the editor from the bank tables.
        SelectBankFitPreset();
        LoadBankIntoEditor();
    }
    vb::SetForeColor(p3dGenComm, vb::vbBlack);
}

// CancelError makes a cancelled dialog raise errCancel, which is turned into false. Any other
// dialog error is rethrown to the caller. Returns true only when the teacher confirmed a file.
bool frmCommEdit::ChooseFile(bool save)
{
    CMDialog1->CancelError = true;
    try {
        if (save)
            CMDialog1->ShowSave();
        else
            CMDialog1->ShowOpen();
    } catch (const vb::VbError &e) {
        if (e.number() != vb::errCancel)
            throw;
        return false;
    }
    return true;
}

// Reports its result twice: the return value, and ReplyCode set to 0 for success or 1 for failure.
// The spell export checks ReplyCode after calling this.
bool frmCommEdit::SaveBank(bool announce)
{
    const QString caption = p3dGenComm->Caption();
    ReplyCode = 0;
    // ".bnk" is added to a path that lacks it before anything is written, so "BANK" is saved as
    // "BANK.bnk". BankFileName keeps the name without it.
    if (!EndsInBnk(BankFilePath))
        BankFilePath += QStringLiteral(".bnk");
    // Refused when the editor has no comments or no bank is loaded; nothing is written and
    // ReplyCode becomes 1.
    if (EditorCount == 0 || BankLoaded == 0) {
        vb::MsgBox(QStringLiteral("Sorry! There is a problem.") + LF + LF + QStringLiteral("Either") + LF +
                       QStringLiteral("   -> There is no valid file code ") + LF +
                       QStringLiteral("   -> The current default file is not loaded.") + LF +
                       QStringLiteral("   -> There are no comments to save."),
                   vb::vbCritical, QStringLiteral("COMMENT BANK FILE ERROR"));
        ReplyCode = 1;
        return false;
    }
    // The caption saved above is shown again after the write whatever its outcome. repaint makes
    // the "Saving" text visible while the write runs.
    p3dGenComm->SetCaption(QStringLiteral(" Saving: ") + vb::ShownPath(BankFilePath));
    repaint();
    StoreEditorBank();
    // The bank records the fit preset chosen in cboFit. With nothing selected (ListIndex -1) it
    // records ProductName instead.
    BankFitPreset = cboFit->ListIndex() >= 0 ? cboFit->Text() : ProductName;
    const bool written = SaveCommentBank(BankFilePath);
    SetBankFileName = BankFileName;
    p3dGenComm->SetCaption(caption);
    // A failed or refused write leaves the changes marked, so that leaving asks again and Save As
    // can follow.
    if (!written) {
        ReplyCode = 1;
        return false;
    }
    BankChanged = 0;
    if (announce)
        vb::MsgBox(QStringLiteral("The Comment Bank (") + BankFileName + QStringLiteral(") has been updated"),
                   vb::vbInformation, ProductName + QStringLiteral(" Comments"));
    return true;
}

// Returns true only when a file was chosen, its name passed both checks and the write succeeded.
bool frmCommEdit::SaveBankAs()
{
    StoreEditorBank();
    CMDialog1->DialogTitle = QStringLiteral("Save a Comment Bank");
    CMDialog1->Filter = BankFilter;
    // No default extension is set, so a name typed without ".bnk" comes back as typed. It is then
    // refused below rather than completed.
    CMDialog1->DefaultExt.clear();
    CMDialog1->FileName = BankFilePath;
    CMDialog1->InitDir.clear();
    // The dialog starts at the current bank's path, and choosing an existing file asks before
    // overwriting it.
    CMDialog1->Flags = vb::cdlOFNOverwritePrompt;
    if (!ChooseFile(true))
        return false;
    const QString chosen = CMDialog1->FileName;
    if (!EndsInBnk(chosen)) {
        vb::MsgBox(QStringLiteral("A Comment Bank file must end with '.BNK'.") + LF + LF +
                       QStringLiteral("Please select again."),
                   vb::vbCritical, QStringLiteral("Extension Error"));
        return false;
    }
    // The extension is checked before the name, so a refused extension never reaches FileNameHeld.
    if (!FileNameHeld(FileNameOf(chosen), BankNameErrorTitle))
        return false;
    // From here the new path, captions and menus are taken even if the write fails. The editor
    // then refers to the new name while BankChanged stays set.
    BankFilePath = chosen;
    SplitBankPath(BankFilePath, BankFolder, BankFileName);
    const bool written = SaveCommentBank(BankFilePath);
    SetBankFileName = BankFileName;
    SetWindowCaptionFor(BankFileName);
    ShowListCaption();
    Menu(QStringLiteral("mnuDflt"))->setText(QStringLiteral("&Make ") + BankFileName + QStringLiteral(" the Default Comment Bank"));
    Menu(QStringLiteral("mnuPrintComm"))->setText(QStringLiteral("&Print [") + BankFileName + QStringLiteral("]"));
    if (!written)
        return false;
    BankChanged = 0;
    return true;
}

// A default bank must be in the data folder. A bank kept elsewhere is first written there under
// its own name.
void frmCommEdit::mnuDflt_Click()
{
    if (EditorCount == 0) {
        vb::MsgBox(QStringLiteral("Sorry!  This file does not have any comments."), vb::vbCritical,
                   QStringLiteral("DEFAULT BANK ERROR"));
        return;
    }
    // The teacher is asked only when the bank's folder differs from the data folder. An empty bank
    // name skips the question and goes straight to the write.
    if (!SameFolder(BankFolder, DataRoot) && !BankFileName.isEmpty()) {
        const int answer =
            vb::MsgBox(QStringLiteral("A DEFAULT BANK must be located in the path [") + vb::ShownPath(DataRoot) +
                           QStringLiteral("].") + LF + LF + QStringLiteral("Click on 'OK' to save [") + BankFileName +
                           QStringLiteral("] to this path. However, if a file already exists in this path it will be "
                                          "overwritten."),
                       vb::vbOKCancel | vb::vbCritical, QStringLiteral("DEFAULT PATH"));
        if (answer == vb::vbCancel)
            return;
    }
    // The target is the data folder joined with the bank's name, passed through
    // vb::ResolveExistingPath before the write.
    const QString target = vb::ResolveExistingPath(vb::JoinPath(DataRoot, BankFileName));
    // A bank left unwritten (the file there kept at the teacher's No, or the write failed) is
    // neither made the default nor announced.
    if (!SaveCommentBank(target))
        return;
    // After a good write the bank counts as living in the data folder. The default is stored in
    // the user configuration, so later sessions pick it up.
    CommentsFileCodeDefault = BankFileName;
    BankFolder = DataRoot;
    BankFilePath = target;
    SetBankFileName = BankFileName;
    SaveUserConfig();
    ShowListCaption();
    vb::MsgBox(BankFileName + QStringLiteral(" will now be used if no other bank is assigned. ") + LF,
               vb::vbInformation, QStringLiteral("DEFAULT COMMENT BANK"));
}

} // namespace QZ07_98
