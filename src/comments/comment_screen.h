#pragma once
// What the two comment screens share: the open comment set of the scope, the shown student, the
// commit of the editor's text into the student's comment, the load-error message, the fit warning
// with its "Fits?" and "Scan" checks, and the editor's clipboard commands. Each screen builds its
// own controls and sets the pointers below; the routines here work on whichever screen runs them.
#include "platform/controls.h"
#include "platform/folder_controls.h"
#include "platform/forms.h"
#include "platform/menus.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace vb {
class TextReader;
class CommonDialog;
}

namespace QZ07_98 {

// The shown student's name as the comment screens show it: "Last, First", or "Last, F." when
// that would be longer than 20 characters.
QString CommentStudentName(int16_t student);
// A class list entry: the position as "##", ". ", "Last, First"; positions 1 to 9 start with two
// blanks so that the names line up.
QString CommentClassListEntry(int position, int16_t student);

class CommentScreen : public vb::Form {
    Q_OBJECT
public:
    explicit CommentScreen(const QString &name);

    // ---- controls every comment screen has (built by the screen)
    vb::MenuBar *menus = nullptr;
    vb::Panel3D *p3dKComm = nullptr;
    vb::SpellText *txtKComment = nullptr;
    vb::ComboBox *cboClassList = nullptr;
    vb::SpinButton *spnERC = nullptr;

    // ---- the open set and the shown student
    int16_t OpenCommentSet = 0;     // sets 1 to 10; 0 none loaded
    QString CommentFileBase;        // SetFileBase or AllSetsFileBase
    QString CommentSetFileName;     // CommentFileBase + ".R" + OpenCommentSet
    QString CommentTextFileName;    // CommentFileBase + ".TXT"
    int16_t FirstSetPending = 0;    // a first set was just created for the scope
    int16_t FileOpsAction = 0;      // the set operation under way: 1 New, 2 Open, 4 Save As, ...
    QString ScreenCaptionPrefix;
    QString DefaultSetTitleStem;
    int16_t ShownStudent = 0;       // record of the shown student
    QString ShownStudentName;
    int16_t CommentsChanged = 0;    // the open set changed since it was loaded or saved
    QString OriginalComment;        // the shown student's comment as it was when shown
    QString DragText;               // text being dragged; also the text kept by Clear
    float FitTextBudget = 0;        // one-line printer width the editor's text may reach
    int16_t SecondViewShown = 0;    // the upper view shows a second comment set

    // Stores the editor's text as the shown student's comment (quotes become apostrophes; a
    // refused character shows "INPUT ERROR" and stores nothing, ReplyCode its position).
    void CommitStudentComment();
    // Loads set OpenCommentSet of the scope; the editor panel is disabled when it did not load.
    void LoadCommentSet();
    // Writes the open set. True when written (or nothing to write); CommentsChanged is cleared
    // only after a whole write, so that a failed save is tried again.
    bool SaveCommentSet();
    void ShowCommentFileLoadError(int16_t set);
    // Clears the class list (and the screen's other student lists) and lists the students.
    void FillClassListCombo();

    // ---- fit warning and checks
    void PrepareFitBudget();
    void UpdateFitWarningColour();
    void ApplyFitWarningSetting();
    void CheckCommentFit();
    void ScanAll();

    // ---- editor commands
    void ClearComment();
    void UndoClear();
    void RestoreOriginalComment();
    void CopyEditor(bool selectionOnly);
    void CopyText(vb::SpellText *box);
    void PasteIntoEditor();
    void DropOnEditor();
    void StartEditorDrag();
    // Reads the open set's file again after asking; a file that no longer reads leaves the
    // comments in memory as they were.
    void RestoreFile();
    void AboutCopyButton();
    void AboutCheckFit();
    // The legend of the personalising symbols ("SPECIAL CHARACTERS").
    void mnuHSpecial_Click();

    // ---- bulk undo and the spell-check round trip (comment_undo.cpp, comment_spell.cpp)
    vb::Panel3D *p3dSpellRet = nullptr; // in the editor panel's place while corrections are awaited
    vb::CommandButton *cmdSpellRet = nullptr;
    vb::CommandButton *cmdSpellCancel = nullptr;
    QString UndoStamp; // stamp of the last snapshot this screen wrote; empty: none to restore
    // Writes the comments of the current list to the data folder's Undo.txt and sets UndoStamp;
    // a failure is reported and the caller goes on. A screen may lay the file out its own way
    // within what RestoreUndoSnapshot reads.
    virtual void SaveUndoSnapshot();
    // Gives back the comments of the last snapshot after asking; name is the command's name in
    // the messages. Refuses a snapshot of another set, class, run or list.
    void RestoreUndoSnapshot(const QString &name);
    // Turns the undo commands off and forgets the snapshot: after a save, a restore attempt, a
    // failed snapshot and whenever another set is opened.
    void DisableUndoMenus();
    void mnuSetXAll_Click();
    void mnuSetUndoXAll_Click();
    void mnuSpell_Click();
    void mnuSpellOut_Click();
    // Writes SpellChk.txt for the open set; true when written. With the flag the return panel
    // takes the editor's place, else a box tells how to go on.
    virtual bool ExportSpellCheckFile(int16_t showReturnPanel);
    // Reads the corrected SpellChk.txt back when it belongs to the latest export of this set and
    // list; otherwise says why and changes nothing.
    void ImportSpellCheckFile();
    void mnuSpellIn_Click();
    void cmdSpellRet_Click();
    void cmdSpellCancel_Click();
    void mnuSpellRestore_Click();
    void mnuSpellWP_Click();

    // ---- comment bank panel and scratch pad (comment_bank_panel.cpp)
    vb::Panel3D *p3dGenComm = nullptr;
    vb::ListBox *lstGenComment = nullptr;
    vb::ComboBox *cboCommType = nullptr;
    vb::ComboBox *cboCommLevel = nullptr;
    vb::TextBox *txtCommWith = nullptr;
    vb::Label *lblBankSymbols = nullptr;
    vb::Label *lblBankDrag = nullptr;
    vb::Panel3D *p3dScratch = nullptr;
    vb::SpellText *txtAddComm = nullptr;
    vb::ComboBox *cboAddType = nullptr;
    vb::ComboBox *cboAddLevel = nullptr;
    vb::CommandButton *cmdPaste = nullptr;
    vb::CommandButton *cmdCommAdd = nullptr;
    vb::CommandButton *cmdCommAddCopy = nullptr;
    vb::CommandButton *cmdScratchClr = nullptr;
    vb::CommandButton *cmdScratchCopyTo = nullptr;
    vb::CommonDialog *CMDialog1 = nullptr;
    int16_t ShowBankNumbers = 0;       // list rows carry their bank number
    std::vector<int16_t> BankListMap;  // bank comment number of each list row, row 0 first
    int16_t TypeFilterReady = 0;       // a click in the Type filter refills the list
    int16_t LevelFilterReady = 0;
    int16_t ScratchPreviewMode = 0;    // the scratch pad shows the bank comment last pressed

    // Fills the list, the panel's caption and the bank menus from the bank and the filters.
    virtual void RefreshCommentBankList();
    // Fills the two filters and the scratch pad's code boxes with the bank's codes and clears
    // the word filter (only with a bank loaded).
    void BuildBankCodeLists();
    // Replaces the editor's text by the bank comments numbered in text ("3", "3,5", "3, 5"),
    // personalised. ReplyCode 1 when a list of numbers only names a comment the bank lacks;
    // a typed comment that merely begins with such a number is left to be stored as typed.
    void InsertBankCommentByNumber(QString &text);
    // Adds the scratch pad's comment, turned into symbols, to the bank file and reloads it.
    void AddScratchCommentToBank();
    void mnuMCFOpen_Click();
    void mnuNumOn_Click();
    void mnuMCFPrint_Click();
    void mnuScratchPreview_Click();
    void mnuED_AddBank_Click();
    // A press on a list row: the comment personalised goes to DragText, the clipboard, the
    // scratch pad in preview mode and the preview view; the list starts a drag.
    void lstGenComment_MouseDown();
    void lstGenComment_DblClick();
    void cboCommType_Click();
    void cboCommLevel_Click();
    void txtCommWith_LostFocus();
    void cboAddCode_LostFocus(vb::ComboBox *box);
    void txtAddComm_Change();
    void txtAddComm_DblClick();
    void txtAddComm_DragDrop();
    void cmdPaste_Click();
    void cmdCommAddCopy_Click();
    void cmdScratchClr_Click();

protected:
    // Fills p3dSpellRet with its texts and buttons and connects the bulk-undo and spell-check
    // commands of the menus the screen built.
    void BuildSpellReturnPanel();
    void ConnectBulkCommands();
    // The line that ties a snapshot or a spell-check file to the class and the open set: the
    // number of student records and the set's number, each with a blank before and after it,
    // the set's title in quotes and the stamp.
    QString OpenSetCountLine(const QString &stamp) const;
    // The line of SpellChk.txt that names the class and the scope of the comments.
    static QString SpellCheckHeader();
    // The eleven lines between the count line and the comments of SpellChk.txt: blank is what an
    // empty line holds, folder the data folder as the file names it.
    static QStringList SpellCheckInstructions(const QString &blank, const QString &folder);
    // After SpellChk.txt was written: "Undo Spell Check" on, then the return panel in the
    // editor's place or, without it, the box that tells how to go on.
    void SpellExportWritten(int16_t showReturnPanel, const QString &shownFolder);
    // The boxes of a file that could not be written; a failed snapshot also ends the undo.
    static void ReportSpellExportError(const QString &shownFile, const QString &description);
    void UndoSnapshotFailed(const QString &shownFile, const QString &description);
    // The present time as the two files stamp it: "yyyy mm dd hh nn ss".
    static QString StampNow();
    // Reads the records of list positions 1 to SetStudentCount (position and record index, the
    // comment, one item more) into texts[record], the records in `records`. Returns the reason
    // for the first position whose record is not the list's, else empty; a record outside the
    // class raises error 9.
    static QString ReadListRecords(vb::TextReader &in, std::vector<QString> &texts, std::vector<int16_t> &records);
    // Gives the records read their comments and shows the student again.
    void TakeListRecords(const std::vector<QString> &texts, const std::vector<int16_t> &records);

    // Builds the bank panel and the scratch pad in their usual places on the client area, and
    // connects their controls and the bank and scratch pad menu items the screen has.
    void BuildBankPanel(QWidget *client);
    void ConnectBankPanel();
    // Hooks of the screen: the upper view's preview of a pressed bank comment, and Copy To.
    virtual void PreviewBankComment(int16_t number, const QString &text) { (void)number, (void)text; }
    // Whether the scratch pad takes a pressed bank comment and its codes.
    virtual bool ScratchFollowsBankPick() const { return ScratchPreviewMode == 1; }
    // Run once the codes of a comment to add are accepted, before its text is looked at.
    virtual void BeforeAddingToBank() {}
    // Whether a first name before a comma picks the student when a comment becomes symbols.
    virtual bool NameBeforeCommaRule() const { return true; }
    // The bank as the panel's caption names it while it loads.
    virtual QString BankLoadingName() const;
    virtual void OpenCopyTo() {}

    // The editor's text with the line breaks the files use.
    QString EditorText() const;
    void SetEditorText(const QString &text);
    // Hooks of the screen.
    virtual void ClearOtherStudentLists() {}
    // The editor panel on or off; it stays off while the class list is empty.
    virtual void SetEditorPanelEnabled(bool enabled);
    virtual void RefreshStudentView() = 0;
    virtual void ShowScanning(bool scanning) { (void)scanning; }
    virtual void EnableUndoClear(bool enabled) { (void)enabled; }
    virtual void SelectAllTrend() {}
    virtual QString SetTitle() const;
    QAction *Menu(const QString &name) const;
    // Puts the focus in the editor when it can take it.
    void FocusEditor();
};

} // namespace QZ07_98
