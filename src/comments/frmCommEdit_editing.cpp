// Editing the bank in the comment bank editor: picking a comment from the list (mouse, drag and
// drop, or its number typed into the editor), the checks on the text and the codes, adding,
// replacing and deleting comments, and keeping the working copy in sort order.
#include "comments/frmCommEdit.h"

#include "core/class_orders.h"
#include "core/comment_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/line_break.h"
#include "platform/dragdrop.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "platform/shell.h"
#include "platform/simple_combo.h"

#include <QAction>
#include <QTimer>
#include <cmath>

namespace QZ07_98 {

namespace {

constexpr int MaxCodeLength = 8;

// The filter entry at a place when it is still the code of some comment; else the first entry.
int KeptPlace(const vb::ComboBox *filter, int place, const std::vector<QString> &codes, int count)
{
    // Places at or before the first entry, or past the end of a list that shrank in the rebuild,
    // fall back to entry 0.
    if (place <= 0 || place >= filter->ListCount())
        return 0;
    // Only the entry now at that place is tested, not the code selected before, so after a rebuild
    // the same place may show a different code.
    const QString code = filter->List(place);
    for (int i = 1; i <= count; ++i)
        if (codes[size_t(i)] == code)
            return place;
    return 0;
}

} // namespace

// Line breaks come back as CRLF, the form the working copy stores and the checks compare against:
// "a\nb" from the control yields "a\r\nb".
QString frmCommEdit::EditorText() const
{
    QString text = txtCommEdit->Text();
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

void frmCommEdit::EmptyEditor()
{
    txtCommEdit->SetText(QString());
    // The change event does the rest; it may not come when the editor was empty already.
    txtCommEdit_Change();
}

void frmCommEdit::RefocusLater(QWidget *w)
{
    // After the focus change in progress has finished.
    QTimer::singleShot(0, w, [w] {
        // The singleShot uses w as its context, so the call is dropped if w is gone; a hidden
        // widget is skipped.
        if (w->isVisible())
            vb::SetFocus(w);
    });
}

frmCommEdit::FilterPlaces frmCommEdit::NoteFilterPlaces() const
{
    // ListIndex may be -1 with nothing chosen; KeptPlace turns that into 0.
    return {cboCommType->ListIndex(), cboCommTone->ListIndex()};
}

void frmCommEdit::RestoreFilterPlaces(const FilterPlaces &places)
{
    // The list is refreshed once afterwards, not on each choice.
    FiltersArmed = 0;
    cboCommType->SetListIndex(KeptPlace(cboCommType, places.type, EditorTypes, EditorCount));
    cboCommTone->SetListIndex(KeptPlace(cboCommTone, places.level, EditorLevels, EditorCount));
}

// --- Picking -------------------------------------------------------------------------------------

void frmCommEdit::lstGenComment_MouseDown()
{
    // The pick is forgotten first, so a press on an empty list or off any row leaves no slot
    // picked.
    EditIndex = 0;
    const int row = lstGenComment->ListIndex();
    if (lstGenComment->ListCount() == 0 || row < 0)
        return;
    PickedText = lstGenComment->List(row);
    // With numbers shown, everything up to and including the first "] " is dropped: "N] Good
    // work." keeps "Good work.".
    if (ShowNumbers != 0) {
        const qsizetype close = PickedText.indexOf(QStringLiteral("] "));
        if (close >= 0)
            PickedText = PickedText.mid(close + 2);
    }
    // The comparison ignores case and the first matching slot wins, so of two comments differing
    // only in case the lower-numbered one is picked.
    const QString key = PickedText.toUpper();
    for (int i = 1; i <= EditorCount; ++i) {
        if (EditorTexts[i].toUpper() == key) {
            EditIndex = int16_t(i);
            break;
        }
    }
    // The picked line also goes onto the clipboard, and a drag from the list starts; the editor or
    // the trash receives the drop.
    vb::Clipboard::Clear();
    vb::Clipboard::SetText(PickedText);
    vb::Drag(lstGenComment);
}

void frmCommEdit::lstGenComment_DblClick()
{
    // The press before the double click started a drag that has nowhere to go.
    if (vb::DragSource() == lstGenComment)
        vb::Drag(lstGenComment, vb::vbDragCancel);
    // A double click acts as a drop on the editor.
    txtCommEdit_DragDrop();
}

void frmCommEdit::txtCommEdit_DragDrop()
{
    if (PickedText.isEmpty())
        return;
    // Setting the text runs the change event, which forgets the pick of an empty editor only.
    const int16_t picked = EditIndex;
    txtCommEdit->SetText(PickedText);
    EditIndex = picked;
    // When no slot matched, the code boxes are emptied; the text can then be added but not
    // replaced.
    cboTypeEdit->SetText(picked > 0 ? EditorTypes[picked] : QString());
    cboToneEdit->SetText(picked > 0 ? EditorLevels[picked] : QString());
    txtCommEdit_Change();
}

// --- Checks --------------------------------------------------------------------------------------

void frmCommEdit::CheckEditorText()
{
    // ReplaceDoubleQuotes works on the shared CommentWorkText; the editor is rewritten only when
    // that changed the text.
    CommentWorkText = EditorText();
    ReplaceDoubleQuotes();
    if (CommentWorkText != EditorText())
        txtCommEdit->SetText(CommentWorkText);
    QString text = CommentWorkText;
    // A leading number picks that slot instead of being checked: "3" or "2.7" load slot 3 and
    // "2.5" loads slot 2. "0.4" passes this test but rounds to 0 and falls through to the ordinary
    // check.
    const double number = vb::Val(text);
    if (number > 0 && number <= EditorCount) {
        // The nearest whole number, halves to the even one.
        const int16_t n = int16_t(std::nearbyint(number));
        if (n >= 1 && n <= EditorCount) {
            txtCommEdit->SetText(EditorTexts[n]);
            EditIndex = n;
            cboToneEdit->SetText(EditorLevels[n]);
            cboTypeEdit->SetText(EditorTypes[n]);
            txtCommEdit_Change();
            // The number itself is not validated; the loaded slot's text, codes and a picked slot
            // stand in for it.
            cmdReplace->setEnabled(true);
            ReplyCode = 0;
            return;
        }
    }
    // Other text goes to the shared line check; on refusal focus returns to the editor once the
    // current focus change is over.
    ValidateTextLine(text, 1, 1, QString(), 0);
    if (ReplyCode != 0)
        RefocusLater(txtCommEdit);
}

void frmCommEdit::CheckCode(bool level)
{
    vb::SimpleCombo *box = level ? cboToneEdit : cboTypeEdit;
    ReplyCode = 0;
    // Codes are kept trimmed and upper-case, so " praise" becomes "PRAISE"; the box is rewritten
    // only when that differs.
    QString code = vb::UCase(box->Text().trimmed());
    if (code != box->Text())
        box->SetText(code);
    // Tested after upper-casing, so "[all]" is refused as well.
    if (code == QStringLiteral("[ALL]")) {
        ReplyCode = int16_t(vb::MsgBox(QStringLiteral("Sorry, [ALL] is a reserved code.") + LF + LF +
                                           QStringLiteral("Please Re-Enter"),
                                       vb::vbCritical, QStringLiteral("COMMENT TYPE CODES")));
    } else if (code.size() > MaxCodeLength) {
        // A code of 9 or more characters is refused; the limit comes from MaxCodeLength, but the
        // message states 8, so both change together.
        ReplyCode = int16_t(vb::MsgBox((level ? QStringLiteral("LEVEL") : QStringLiteral("TYPE")) +
                                           QStringLiteral(" CODES may not be longer than 8 characters.") + LF + LF +
                                           QStringLiteral("Please Re-Enter"),
                                       vb::vbCritical, QStringLiteral("COMMENT TYPE CODES")));
    } else {
        ValidateTextLine(code, 0, 0, QString(), 0);
    }
    // Focus goes back only to a visible box.
    if (ReplyCode != 0 && box->isVisible())
        RefocusLater(box);
}

bool frmCommEdit::RunStoreChecks()
{
    // The text check runs first because a typed slot number loads that slot's codes, which the
    // code checks then see. Stopping at the first refusal shows one message at a time.
    CheckEditorText();
    if (ReplyCode != 0)
        return false;
    CheckCode(true);
    if (ReplyCode != 0)
        return false;
    CheckCode(false);
    return ReplyCode == 0;
}

void frmCommEdit::txtCommEdit_LostFocus()
{
    // Leaving for a message box of the checks themselves is no leaving.
    if (m_leaving)
        return;
    CheckEditorText();
}

void frmCommEdit::cboTypeEdit_LostFocus()
{
    if (!m_leaving)
        CheckCode(false);
}

void frmCommEdit::cboToneEdit_LostFocus()
{
    if (!m_leaving)
        CheckCode(true);
}

void frmCommEdit::txtCommEdit_Change()
{
    const QString text = txtCommEdit->Text();
    const bool any = !text.isEmpty();
    lblCharCount->setVisible(any);
    lblInsert->setVisible(any);
    // An empty editor forgets the pick and disables Add, Replace and Clear in both menu and
    // buttons.
    if (!any) {
        EditIndex = 0;
        for (const char *name : {"mnuED_Add", "mnuED_Replace", "mnuED_Clear"})
            Menu(QString::fromLatin1(name))->setEnabled(false);
        cmdAdd->setEnabled(false);
        cmdReplace->setEnabled(false);
        return;
    }
    lblCharCount->SetCaption(QString::number(text.size()) + QStringLiteral(" Characters"));
    Menu(QStringLiteral("mnuED_Clear"))->setEnabled(true);
    cmdAdd->setEnabled(true);
    Menu(QStringLiteral("mnuED_Add"))->setEnabled(true);
    // Replace needs a picked slot to overwrite.
    cmdReplace->setEnabled(EditIndex > 0);
    Menu(QStringLiteral("mnuED_Replace"))->setEnabled(EditIndex > 0);
    // The fit check runs on each change only when CommentRedTextWarning is 1.
    if (CommentRedTextWarning == 1)
        CheckEditorFit();
}

// --- Commands ------------------------------------------------------------------------------------

void frmCommEdit::cmdAdd_Click()
{
    // While the checks run, their own message boxes take the focus; m_leaving keeps the lost-focus
    // handlers from running the same checks again.
    m_leaving = true;
    const bool passed = RunStoreChecks();
    m_leaving = false;
    if (!passed)
        return;
    // Add forgets the pick so the text goes into a new slot even when it came from an existing
    // comment; Replace keeps EditIndex and overwrites that slot.
    EditIndex = 0;
    AddCommentToBank();
}

void frmCommEdit::cmdReplace_Click()
{
    m_leaving = true;
    const bool passed = RunStoreChecks();
    m_leaving = false;
    if (!passed)
        return;
    AddCommentToBank();
}

void frmCommEdit::mnuED_Clear_Click()
{
    EmptyEditor();
    EditIndex = 0;
}

void frmCommEdit::AddCommentToBank()
{
    // status 1 stores, 0 refuses with the listed reasons, and -1 means only the end punctuation is
    // missing, which Cancel overrides. A missing code later sets 0, which wins, and the
    // punctuation reason still appears in that list.
    ReplyCode = 0;
    int status = 1;
    QString problems;
    // The trimmed text is written back to the editor, and the stored text is read from the editor
    // afterwards.
    const QString text = EditorText().trimmed();
    if (text != EditorText())
        txtCommEdit->SetText(text);
    if (text.isEmpty()) {
        status = 0;
        problems += LF + QStringLiteral("   --->  You have not entered any text.");
    } else if (Menu(QStringLiteral("mnuPunct"))->isChecked() && !QStringLiteral("?!.").contains(text.back())) {
        status = -1;
        problems += LF + QStringLiteral("   --->  You have not entered punctuation at the end of the comment.");
    }
    if (cboTypeEdit->Text().isEmpty()) {
        status = 0;
        problems += LF + QStringLiteral("   --->  You have not entered a Type Code.");
    }
    if (cboToneEdit->Text().isEmpty()) {
        status = 0;
        problems += LF + QStringLiteral("   --->  You have not indicated a Level.");
    }
    if (status == -1) {
        const int answer =
            vb::MsgBox(QStringLiteral("The following problem exists: ") + LF + problems + LF + LF +
                           QStringLiteral("You may: click on [Okay] to correct the problem or on [Cancel] to ignore it.") +
                           LF + LF + QStringLiteral("This check may be turned off from the 'Editor' Menu."),
                       vb::vbOKCancel | vb::vbCritical, QStringLiteral("PUNCTUATION ERROR"));
        // Cancel means ignore, so the comment is stored.
        if (answer == vb::vbCancel)
            status = 1;
    } else if (status == 0) {
        vb::MsgBox(QStringLiteral("The following problem(s) exists: ") + LF + problems + LF + LF +
                       QStringLiteral("Please re-enter."),
                   vb::vbCritical, QStringLiteral("COMMENT ERROR"));
    }
    if (status != 1) {
        // ReplyCode 1 tells the caller the store was refused.
        ReplyCode = 1;
        RefocusLater(txtCommEdit);
        return;
    }
    // Filter places are noted before the code lists are rebuilt.
    const FilterPlaces places = NoteFilterPlaces();
    const QString type = cboTypeEdit->Text();
    const QString level = cboToneEdit->Text();
    if (EditIndex < 1) {
        // A full bank shows the message but leaves ReplyCode 0 and the editor's text in place.
        if (EditorCount >= MaxBankComments) {
            vb::MsgBox(QStringLiteral("Sorry!") + LF + LF +
                           QStringLiteral("You may not add another comment. Each bank is limited to ") +
                           QString::number(MaxBankComments) + QStringLiteral("."),
                       vb::vbCritical, QStringLiteral("COMMENT BANK LIMIT"));
            return;
        }
        ++EditorCount;
        EditorTexts[EditorCount] = EditorText();
        EditorTypes[EditorCount] = type;
        EditorLevels[EditorCount] = level;
        // BankLoaded becomes 1 only when a comment is appended; a replacement leaves it as it was.
        BankLoaded = 1;
    } else {
        EditorTexts[EditIndex] = EditorText();
        EditorTypes[EditIndex] = type;
        EditorLevels[EditIndex] = level;
    }
    BankChanged = 1;
    // Sorting moves slots, so the editor is emptied first; this also forgets the now stale
    // EditIndex.
    EmptyEditor();
    SortBank();
    BuildEditorCodeLists();
    // Only the text is cleared; the codes go back into the boxes after the rebuild, ready for the
    // next comment.
    cboTypeEdit->SetText(type);
    cboToneEdit->SetText(level);
    RestoreFilterPlaces(places);
    RefreshBankEditorList();
}

void frmCommEdit::imgCommTrash_DragDrop()
{
    // Only a pick that matched a bank slot can be deleted.
    if (PickedText.isEmpty() || EditIndex == 0)
        return;
    const int16_t n = EditIndex;
    // Confirmation is asked only when chkOKDelete is ticked, with No as the default button.
    if (chkOKDelete->Value() == vb::vbChecked) {
        const int answer = vb::MsgBox(QStringLiteral("Delete...") + LF + LF + EditorTexts[n] + LF + LF +
                                          QStringLiteral("Type: ") + EditorTypes[n] + QStringLiteral("       Level: ") +
                                          EditorLevels[n],
                                      vb::vbYesNo | vb::vbDefaultButton2 | vb::vbQuestion,
                                      QStringLiteral("CONFIRM COMMENT DELETION"));
        if (answer == vb::vbNo)
            return;
    }
    // Later slots move down one place: deleting slot 2 of 4 moves 3 to 2 and 4 to 3, clears slot 4
    // and leaves 3 comments. Their order is kept, so no sort is needed.
    for (int i = n; i < EditorCount; ++i) {
        EditorTexts[i] = EditorTexts[i + 1];
        EditorTypes[i] = EditorTypes[i + 1];
        EditorLevels[i] = EditorLevels[i + 1];
    }
    EditorTexts[EditorCount].clear();
    EditorTypes[EditorCount].clear();
    EditorLevels[EditorCount].clear();
    --EditorCount;
    const FilterPlaces places = NoteFilterPlaces();
    BankChanged = 1;
    // Clearing PickedText makes a second drop on the trash do nothing.
    PickedText.clear();
    BuildEditorCodeLists();
    RestoreFilterPlaces(places);
    RefreshBankEditorList();
}

void frmCommEdit::SortBank()
{
    const int count = EditorCount;
    if (count < 2)
        return;
    // Slot 0 stays unused, matching the 1-based working copy.
    QList<QString> keys(count + 1);
    QList<int16_t> index(count + 1);
    for (int i = 1; i <= count; ++i) {
        // The key joins the type and text upper-cased with the level as typed, so comments group
        // by type first and case does not affect their order.
        keys[i] = EditorTypes[i].toUpper() + EditorLevels[i] + EditorTexts[i].toUpper();
        index[i] = int16_t(i);
    }
    // index holds slot numbers for QuickSortStrings to reorder along with the keys; below,
    // index[i] is read as the old slot of new place i.
    QuickSortStrings(keys, index, 1, count);
    // Comments are moved into separate vectors first, because writing in place would overwrite
    // slots still to be read. With index 3,1,2, slot 1 takes old slot 3 before slot 3 is read.
    std::vector<QString> texts(size_t(count) + 1), types(size_t(count) + 1), levels(size_t(count) + 1);
    for (int i = 1; i <= count; ++i) {
        texts[size_t(i)] = std::move(EditorTexts[index[i]]);
        types[size_t(i)] = std::move(EditorTypes[index[i]]);
        levels[size_t(i)] = std::move(EditorLevels[index[i]]);
    }
    for (int i = 1; i <= count; ++i) {
        EditorTexts[i] = std::move(texts[size_t(i)]);
        EditorTypes[i] = std::move(types[size_t(i)]);
        EditorLevels[i] = std::move(levels[size_t(i)]);
    }
}

} // namespace QZ07_98
