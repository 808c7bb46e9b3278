// The shared state and operations of the comment screens: the commit of the editor's text, the
// open set's loading and saving, the fit warning and checks, and the editor's clipboard commands.
#include "comments/comment_screen.h"

#include "comments/personalise.h"
#include "core/class_tables.h"
#include "core/comment_bank.h"
#include "core/comment_files.h"
#include "core/comment_fit.h"
#include "core/comment_tables.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/window_codes.h"
#include "core/line_break.h"
#include "platform/dragdrop.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/runtime.h"
#include "platform/shell.h"

#include <QAction>
#include <QSignalBlocker>
#include <cmath>
#include <vector>

namespace QZ07_98 {

namespace {

// Frame width of a frame-parameters set, in twips.
int FrameWidthTwips(int set) { return int(std::lround(CommentSetFrameWidth[set] / 25.4 * 1440)); }

} // namespace

// Keeps the comment screens' shared work: storing the editor's text as the shown student's
// comment, loading and saving the open set's file, colouring the editor red when a comment may not
// fit its frame, and the editor's clear, restore, clipboard and drag commands. The routines read
// and write the screen's fields together with shared tables such as StudentComments, indexed by
// student record, and the ReplyCode that validation and saving set. The editor's Tag holds the
// last committed text: CommitStudentComment skips text equal to it, and every command that changes
// the comment keeps editor, Tag and table equal and sets CommentsChanged. CheckCommentFit and
// ScanAll change the printer's font, so each ends with PrepareFitBudget, whose font and
// FitTextBudget UpdateFitWarningColour measures against.
QString CommentStudentName(int16_t student)
{
    const QString whole = StudentLastNames[student] + QStringLiteral(", ") + StudentFirstNames[student];
    if (whole.length() <= 20)
        return whole;
    return StudentLastNames[student] + QStringLiteral(", ") + StudentFirstNames[student].left(1) + u'.';
}

QString CommentClassListEntry(int position, int16_t student)
{
    return (position < 10 ? QStringLiteral("  ") : QString()) + QString::number(position) + QStringLiteral(". ") +
           StudentLastNames[student] + QStringLiteral(", ") + StudentFirstNames[student];
}

CommentScreen::CommentScreen(const QString &name) : vb::Form(name) {}

QAction *CommentScreen::Menu(const QString &name) const { return menus ? menus->Item(name) : nullptr; }

void CommentScreen::FocusEditor()
{
    if (txtKComment->isVisible() && txtKComment->isEnabled())
        vb::SetFocus(txtKComment);
}

QString CommentScreen::EditorText() const
{
    // The control holds bare line feeds; each becomes a CR LF pair, so this text matches the
    // breaks of the stored comments and of the Tag it is compared with.
    QString text = txtKComment->Text();
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

void CommentScreen::SetEditorText(const QString &text) { txtKComment->SetText(text); }

void CommentScreen::SetEditorPanelEnabled(bool enabled)
{
    // An empty class list has no student to write for: what is typed would go nowhere.
    p3dKComm->setEnabled(enabled && cboClassList->ListCount() > 0);
}

QString CommentScreen::SetTitle() const
{
    // Outside sets 1 to MaxCommentSets, including 0 for none loaded, the title is empty.
    return OpenCommentSet >= 1 && OpenCommentSet <= MaxCommentSets ? CommentSetTitles[OpenCommentSet] : QString();
}

// --- Students and the commit ---------------------------------------------------------------------

void CommentScreen::FillClassListCombo()
{
    cboClassList->Clear();
    ClearOtherStudentLists();
    // Combo index p-1 holds list position p; StudentOrder turns the position into the student's
    // record.
    for (int p = 1; p <= SetStudentCount; ++p)
        cboClassList->AddItem(CommentClassListEntry(p, StudentOrder[p]));
}

void CommentScreen::CommitStudentComment()
{
    // Cleared first so that an earlier refusal does not stop this commit; ValidateTextLine and the
    // bank insert set it again when they refuse.
    ReplyCode = 0;
    CommentWorkText = EditorText();
    ReplaceDoubleQuotes();
    // ReplaceDoubleQuotes works on CommentWorkText; when it changed anything the editor is updated
    // so the user sees what will be stored.
    if (CommentWorkText != EditorText())
        SetEditorText(CommentWorkText);
    QString text = CommentWorkText;
    ValidateTextLine(text, 1, 1, QString(), 0);
    if (ReplyCode != 0)
        return;
    // Nothing is stored without a shown student, and text equal to the Tag was already committed.
    if (ShownStudent < 1 || text == vb::TagOf(txtKComment))
        return;
    // A text that begins with a number asks for bank comments by number.
    if (vb::Val(text) > 0) {
        InsertBankCommentByNumber(CommentWorkText);
        if (ReplyCode != 0)
            return;
        // The insert may have replaced the editor's text by the bank comments, so the editor, not
        // the typed text, is what gets stored.
        text = EditorText();
    }
    // The Tag now equals the stored text, so committing again without an edit does nothing.
    vb::SetTag(txtKComment, text);
    StudentComments[ShownStudent] = text;
    CommentsChanged = 1;
}

void CommentScreen::ShowCommentFileLoadError(int16_t set)
{
    const QString title = set >= 1 && set <= MaxCommentSets ? CommentSetTitles[set] : QString();
    vb::MsgBox(QStringLiteral("The comments file [") + title + QStringLiteral("] did not load.") + LF + LF +
                   QStringLiteral("This file may be missing or damaged."),
               vb::vbCritical, QStringLiteral("COMMENT FILE LOAD ERROR"));
    // After a failed load the upper view no longer shows a second set.
    SecondViewShown = 0;
}

void CommentScreen::LoadCommentSet()
{
    // A snapshot is given back only into the set it was taken from.
    DisableUndoMenus();
    // For set 3 the file is CommentFileBase + ".R3"; every set of a scope shares the one ".TXT"
    // name.
    CommentSetFileName = CommentFileBase + QStringLiteral(".R") + QString::number(OpenCommentSet);
    CommentTextFileName = CommentFileBase + QStringLiteral(".TXT");
    LoadStudentComments(CommentSetFileName, 1);
    // During a New set (FileOpsAction 1) a load that fails is not reported, and the set stays
    // open.
    if (StudentCommentsLoaded != 1 && FileOpsAction != 1) {
        ShowCommentFileLoadError(OpenCommentSet);
        // With no set open, SaveCommentSet writes nothing and the fit routines return at once.
        OpenCommentSet = 0;
        SetEditorPanelEnabled(false);
    } else {
        CommentsChanged = 0;
        SetEditorPanelEnabled(true);
    }
}

bool CommentScreen::SaveCommentSet()
{
    // Nothing open counts as saved, so callers that save before going on are not stopped.
    if (CommentSetFileName.isEmpty() || OpenCommentSet < 1)
        return true;
    const QString caption = p3dKComm->Caption();
    // DoEvents lets the "Saving" caption paint before the write holds the screen.
    p3dKComm->SetCaption(QStringLiteral(" Saving: ") + SetTitle() + u' ');
    vb::DoEvents();
    ReplyCode = 0;
    SaveStudentComments(CommentSetFileName);
    // SaveStudentComments reports failure only through ReplyCode, which was cleared just above.
    const bool saved = ReplyCode == 0;
    p3dKComm->SetCaption(caption);
    // A set that could not be written keeps its undo: the snapshot is still the way back.
    if (saved) {
        DisableUndoMenus();
        CommentsChanged = 0;
    }
    return saved;
}

// --- Fit warning and checks ----------------------------------------------------------------------

void CommentScreen::PrepareFitBudget()
{
    if (OpenCommentSet < 1)
        return;
    vb::PrinterDevice &p = vb::Printer();
    // Mode 2 counts characters instead, so it leaves the printer font and the budget as they are.
    switch (CommentSetFitMode[OpenCommentSet]) {
    case 0:
        p.FontName = PrinterFontName;
        p.FontSize = 8;
        // The budget is the frame's lines laid end to end as one printed line, in twips, measured
        // in the 8 point printer font.
        FitTextBudget = 57500;
        break;
    case 1:
        p.FontName = FitFontName;
        p.FontSize = CommentSetFontSize[OpenCommentSet];
        // Frame millimetres to twips, times lines, less 5%: a 100 mm frame of 3 lines gives 56.69
        // × 100 × 3 × 0.95 ≈ 16158 twips.
        FitTextBudget = float(1440.0 / 25.4 * CommentSetFrameWidth[OpenCommentSet] *
                              CommentSetFrameLines[OpenCommentSet] * 0.95);
        break;
    default:
        break;
    }
}

void CommentScreen::UpdateFitWarningColour()
{
    if (OpenCommentSet < 1)
        return;
    if (CommentSetFitMode[OpenCommentSet] == 2) {
        // EditorText counts each line break as two characters against CurrentMaxChars.
        vb::SetForeColor(txtKComment, EditorText().length() > CurrentMaxChars ? vb::vbRed : vb::vbBlack);
        return;
    }
    // The editor's whole text is measured as one line in the font PrepareFitBudget set; a width
    // exactly equal to the budget leaves the colour as it was.
    const double w = vb::Printer().TextWidth(txtKComment->Text());
    if (w > FitTextBudget)
        vb::SetForeColor(txtKComment, vb::vbRed);
    else if (w < FitTextBudget)
        vb::SetForeColor(txtKComment, vb::vbBlack);
}

void CommentScreen::ApplyFitWarningSetting()
{
    // The checked menu item shows that the red warning is on; a screen without that item still
    // gets the colour.
    QAction *item = Menu(QStringLiteral("mnuNoRed"));
    if (CommentRedTextWarning != 0) {
        if (item)
            item->setChecked(true);
        UpdateFitWarningColour();
    } else {
        if (item)
            item->setChecked(false);
        vb::SetForeColor(txtKComment, vb::vbBlack);
    }
}

void CommentScreen::CheckCommentFit()
{
    if (OpenCommentSet < 1 || ShownStudent < 1)
        return;
    const int set = OpenCommentSet;
    const QString title = QStringLiteral("COMMENT FIT - ") + ShownStudentName;
    switch (CommentSetFitMode[set]) {
    case 0: {
        vb::Printer().FontName = CommentFontName;
        // Checks only the current student, from CurrentStudent to CurrentStudent, with fixed frame
        // values rather than the set's parameters.
        CheckCommentsFit(CurrentStudent, CurrentStudent, 7776, 10, 3, 0, ProductName);
        if (!CommentFitMessage.isEmpty()) {
            QString text = CommentFitMessage;
            // When CheckCommentsFit reports an overflow, WorkText holds the part that does not
            // fit.
            if (CommentFitOverflow == 1)
                text += QStringLiteral(" The excess text is: ") + LF + LF + u'[' + WorkText + u']';
            vb::MsgBox(text, vb::vbInformation, title);
        } else {
            vb::MsgBox(QStringLiteral("This comment should fit in the ") + ProductName + QStringLiteral(" comment frame.") +
                           LF + LF + QString::number(FitResultLineCount) +
                           QStringLiteral(" lines will be printed using the font [") + CommentFontName +
                           QStringLiteral("] @ ") + QString::number(FitResultFontSize) + QStringLiteral(" points."),
                       vb::vbInformation, title);
        }
        break;
    }
    case 1: {
        // A 100 mm frame is 100 / 25.4 × 1440 ≈ 5669 twips.
        const int width = FrameWidthTwips(set);
        // Each parameter must be at least 1: a zero frame or font would make any check
        // meaningless.
        if (CommentSetFontSize[set] < 1 || width < 1 || CommentSetFrameLines[set] < 1) {
            vb::MsgBox(QStringLiteral("Fit cannot be checked because at least one of the parameters is zero."));
            break;
        }
        vb::Printer().FontName = FitFontName;
        CheckCommentsFit(CurrentStudent, CurrentStudent, int16_t(width), CommentSetFontSize[set],
                         CommentSetFrameLines[set], 1, CommentSetFontName[set]);
        QString text = QStringLiteral("This comment has been checked using:") + LF + LF + QStringLiteral("    Font: ") +
                       FitFontName + QStringLiteral("  (") + QString::number(CommentSetFontSize[set]) +
                       QStringLiteral(" point).") + LF + QStringLiteral("Frame: ") +
                       QString::number(CommentSetFrameWidth[set]) + QStringLiteral("mm wide by ") +
                       QString::number(CommentSetFrameLines[set]) + QStringLiteral(" lines.") + LF + LF;
        if (CommentFitMessage.isEmpty()) {
            text += QStringLiteral("It SHOULD FIT the frame (") + QString::number(FitResultLineCount) +
                    QStringLiteral(" lines)");
        } else {
            text += QStringLiteral("It will probably NOT FIT the frame.");
            if (CommentFitOverflow == 1)
                text += QStringLiteral(" The excess text is: ") + LF + LF + u'[' + WorkText + u']';
        }
        vb::MsgBox(text, vb::vbInformation, title);
        break;
    }
    default: {
        // Counts the stored comment, not the editor, so text typed since the last commit is not
        // included.
        const QString comment = StudentComments[ShownStudent];
        const int limit = CurrentMaxChars;
        if (comment.length() <= limit) {
            vb::MsgBox(QStringLiteral("This comment is within the limit of ") + QString::number(limit) +
                           QStringLiteral(" characters."),
                       vb::vbInformation, title);
        } else {
            // With a limit of 500 and a 530 character comment, over is 30 and the box shows the
            // last 30 characters.
            const int over = int(comment.length()) - limit;
            vb::MsgBox(QStringLiteral("This comment exceeds the limit of ") + QString::number(limit) +
                           QStringLiteral(" by ") + QString::number(over) + QStringLiteral(" characters.") + LF + LF +
                           QStringLiteral("The excess text is:") + LF + u'[' + comment.right(over) + u']',
                       vb::vbCritical, title);
        }
        break;
    }
    }
    // The checks above set other printer fonts, so the font and budget of the live warning are set
    // again.
    PrepareFitBudget();
}

void CommentScreen::ScanAll()
{
    if (OpenCommentSet < 1)
        return;
    const int set = OpenCommentSet;
    ShowScanning(true);
    // Stays true except when the frame parameters refuse the scan; then no summary box follows the
    // error.
    bool checked = true;
    QString lead;
    switch (CommentSetFitMode[set]) {
    case 0:
        vb::Printer().FontName = PrinterFontName;
        CheckCommentsFit(1, SetStudentCount, 7776, 10, 3, 0, ProductName);
        break;
    case 1: {
        const int width = FrameWidthTwips(set);
        if (CommentSetFontSize[set] < 1 || width <= 0 || CommentSetFrameLines[set] < 1) {
            vb::MsgBox(QStringLiteral("The Fit routine will not operate because at least one of the parameters is zero."));
            checked = false;
            break;
        }
        vb::Printer().FontName = FitFontName;
        CheckCommentsFit(1, SetStudentCount, int16_t(width), CommentSetFontSize[set], CommentSetFrameLines[set], 1,
                         CommentSetFontName[set]);
        lead = QStringLiteral("The comments have been checked using:") + LF + LF + QStringLiteral("    Font: ") +
               FitFontName + QStringLiteral("  (") + QString::number(CommentSetFontSize[set]) +
               QStringLiteral(" point).") + LF + QStringLiteral("Frame: ") + QString::number(CommentSetFrameWidth[set]) +
               QStringLiteral("mm wide by ") + QString::number(CommentSetFrameLines[set]) + QStringLiteral(" lines.") +
               LF + LF;
        break;
    }
    default:
        // Character count mode passes placeholder frame values of 1 and mode 2 to the same scan.
        CheckCommentsFit(1, SetStudentCount, 1, 1, 1, 2, QStringLiteral("Character Count"));
        break;
    }
    if (checked) {
        // An empty CommentFitMessage after the scan means every student has a comment and none was
        // flagged.
        const QString text = CommentFitMessage.isEmpty()
                                 ? QStringLiteral("Comments have been entered for all students.") + LF + LF +
                                       QStringLiteral("The length of all comments seems to be OK.")
                                 : lead + CommentFitMessage;
        vb::MsgBox(text, vb::vbInformation, QStringLiteral("COMMENT SCAN"));
    }
    PrepareFitBudget();
    ShowScanning(false);
}

void CommentScreen::AboutCheckFit()
{
    vb::MsgBox(QStringLiteral("Text color is used to indicate that a comment may be too long for the specified "
                              "frame. (Black = Okay, Red = Warning)") +
                   LF + LF +
                   QStringLiteral("The color is a rough guide only: the printing font and size, the accuracy of "
                                  "the frame's dimensions, where sentences split and paragraphing all change the "
                                  "real result. Allowance has been made for this, but [Fits?] and [Scan] analyse "
                                  "in more detail."),
               vb::vbInformation, QStringLiteral("ABOUT CHECK FIT"));
}

void CommentScreen::mnuHSpecial_Click() { ShowSpecialCharacters(); }

// --- Editor commands -----------------------------------------------------------------------------

void CommentScreen::ClearComment()
{
    if (ShownStudent < 1)
        return;
    // The cleared text is kept in DragText for UndoClear; a later drag replaces it.
    DragText = EditorText();
    SetEditorText(QString());
    vb::SetTag(txtKComment, QString());
    StudentComments[ShownStudent].clear();
    CommentsChanged = 1;
    EnableUndoClear(true);
}

void CommentScreen::UndoClear()
{
    if (ShownStudent < 1)
        return;
    // Gives back whatever DragText holds now, which may be dragged text rather than the cleared
    // comment.
    StudentComments[ShownStudent] = DragText;
    SetEditorText(DragText);
    vb::SetTag(txtKComment, DragText);
    CommentsChanged = 1;
}

void CommentScreen::RestoreOriginalComment()
{
    if (ShownStudent < 1)
        return;
    const int answer =
        vb::MsgBox(QStringLiteral("The original comment for ") + ShownStudentName + QStringLiteral(" is:") + LF + LF +
                       u'[' + OriginalComment + u']' + LF + LF + QStringLiteral("Do you want to restore this comment?"),
                   vb::vbQuestion | vb::vbYesNo, QStringLiteral("RESTORE COMMENT"));
    if (answer != vb::vbYes)
        return;
    // OriginalComment is the comment as it was when the student was shown, so edits since then are
    // dropped.
    StudentComments[ShownStudent] = OriginalComment;
    SetEditorText(OriginalComment);
    vb::SetTag(txtKComment, OriginalComment);
    CommentsChanged = 1;
}

void CommentScreen::CopyEditor(bool selectionOnly)
{
    // Without a selection, or when selection is not asked for, the whole editor text is copied.
    const QString selected = selectionOnly ? txtKComment->SelText() : QString();
    vb::Clipboard::Clear();
    vb::Clipboard::SetText(selected.isEmpty() ? txtKComment->Text() : selected);
}

void CommentScreen::CopyText(vb::SpellText *box)
{
    const QString selected = box->SelText();
    vb::Clipboard::Clear();
    vb::Clipboard::SetText(selected.isEmpty() ? box->Text() : selected);
}

// The pasted text replaces the selection but is stored only at the next commit.
void CommentScreen::PasteIntoEditor() { txtKComment->SetSelText(vb::Clipboard::GetText()); }

void CommentScreen::StartEditorDrag()
{
    if (txtKComment->Text().isEmpty())
        return;
    vb::Clipboard::Clear();
    vb::Clipboard::SetText(txtKComment->Text());
    // DragText gets the CR LF form so that a drop stores it like any other committed text.
    DragText = EditorText();
    vb::Drag(txtKComment);
}

void CommentScreen::DropOnEditor()
{
    if (DragText.isEmpty() || ShownStudent < 1)
        return;
    // The dragged text is appended after a blank and the ends are trimmed, so an empty editor with
    // "Good work" dropped gives "Good work".
    const QString text = (EditorText() + u' ' + DragText).trimmed();
    SetEditorText(text);
    vb::SetTag(txtKComment, text);
    StudentComments[ShownStudent] = text;
    CommentsChanged = 1;
}

void CommentScreen::RestoreFile()
{
    const QString title = SetTitle();
    const int answer =
        vb::MsgBox(QStringLiteral("When you click on 'OK', ALL changes to [") + title +
                       QStringLiteral("] in this editing session will be lost.") + LF + LF +
                       QStringLiteral("Do you really want to do this?"),
                   vb::vbQuestion | vb::vbYesNo | vb::vbDefaultButton2,
                   QStringLiteral("Restore Original [") + title + u']');
    // The question comes first; with no set open, a Yes still reads nothing.
    if (answer != vb::vbYes || OpenCommentSet < 1)
        return;
    // The reader empties the table before it reads; a file that no longer reads must not cost
    // the comments in memory, so they are kept aside until the read succeeded.
    std::vector<QString> kept(StudentComments, StudentComments + StudentStride);
    const int16_t keptKind = StudentCommentsLoaded;
    LoadStudentComments(CommentSetFileName, 1);
    if (StudentCommentsLoaded != 1) {
        std::copy(kept.begin(), kept.end(), StudentComments);
        // The load state is put back too, so the set still counts as loaded in the form it was.
        StudentCommentsLoaded = keptKind;
        ShowCommentFileLoadError(OpenCommentSet);
        return;
    }
    // After the read some student must be current for the view to show.
    if (CurrentStudent == 0)
        CurrentStudent = 1;
    SelectAllTrend();
    RefreshStudentView();
    // A snapshot taken before the reread no longer describes these comments, so it is forgotten.
    DisableUndoMenus();
    CommentsChanged = 1;
}

void CommentScreen::AboutCopyButton()
{
    vb::MsgBox(QStringLiteral("From time to time [Copy] does not replace the current Clipboard text as it should.") +
                   LF + LF +
                   QStringLiteral("However, highlighting text and using <CTRL><C> will perform this action properly "
                                  "and re-enables the [Copy] button.") +
                   LF + LF +
                   QStringLiteral("Please check comments carefully as you Copy and Paste them into the receiving "
                                  "software."),
               vb::vbInformation, QStringLiteral("ABOUT the COPY BUTTON"));
}

} // namespace QZ07_98
