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
#include <cstdint>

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

protected:
    // The editor's text with the line breaks the files use.
    QString EditorText() const;
    void SetEditorText(const QString &text);
    // Hooks of the screen.
    virtual void ClearOtherStudentLists() {}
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
