#pragma once
// The anecdotal notes window: one free-text note per student of the open class, kept in the
// class folder's notes file (ClassCode + "Note.txt") through the shared per-student text table.
// It inserts the student's first name or today's date at the caret, shows the phone numbers,
// exports one note or all of them to Notes.txt in the data folder for a text editor or the word
// processor, and shows the notes collected on the handheld companion beside the teacher's note.
//
// Openers set CurrentStudentPos (the list position to start with) and show it modally; the main
// window sets ScreenCode 23 first and is shown again when the window closes.
#include "platform/controls.h"
#include "platform/folder_controls.h"
#include "platform/forms.h"
#include "platform/menus.h"

#include <QString>
#include <cstdint>

class QMenu;

namespace QZ07_98 {

class frmKidNotes : public vb::Form {
    Q_OBJECT
public:
    frmKidNotes();

    // ---- controls
    vb::MenuBar *menus;
    vb::ComboBox *cboClassList;
    vb::SpinButton *spnKNotes;
    vb::SpellText *txtKNotes;
    vb::Image *imgPhoneHome;
    vb::CommandButton *cmdExit;
    vb::CommandButton *cmdHVLCopy;
    vb::Label *lblHVLNote;
    vb::Label *lblHVLNotes;
    vb::Label *Label1;
    vb::Label *Label2;
    vb::Label *Label3;

    // ---- window state (kept while the window stays loaded)
    int16_t NotesChanged = 0;       // a note changed since the window was loaded
    int16_t NoteShown = 0;          // a student's note is on display
    QString HandheldNotes[301];     // the handheld companion's note of each student record
    QString HandheldTransferFolder; // the Pocket PC companion's transfer folder

    // Sets HandheldTransferFolder from the Pocket PC companion's settings file; ReplyCode 0 when
    // found, 3 when not.
    void PPC_NotesPath();
    // Reads the Pocket PC companion's notes file into HandheldNotes.
    void PPCNotes();

    // ---- events
    void cboClassList_Click();
    void spnKNotes_SpinUp();
    void spnKNotes_SpinDown();
    void txtKNotes_GotFocus();
    void txtKNotes_LostFocus();
    void txtKNotes_KeyPress(int &KeyAscii);
    void imgPhoneHome_Click();
    void cmdHVLCopy_Click();
    void cmdExit_Click();
    void mnuFontSize_Click(QAction *item, int points);
    void mnuBoldText_Click(bool bold);
    // The four Send To items: to the text editor or the word processor, one student or all.
    void mnuSendTo_Click(bool wordProcessor, bool oneStudent);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;

private:
    void ReadPalmNotes();
    // Checks the box's text and stores it as the shown student's note; ReplyCode not 0 when the
    // text was refused (the input-error message was shown).
    void StoreNote();
    void ShowNote();
    // Writes Notes.txt in the data folder for EditStudent (oneStudent) or every student of the
    // list; ReplyCode not 0 when it failed.
    void WriteNotesExport(bool oneStudent);
    void SaveNotesAndReturn();

    QString WindowCaption() const;
    // The box's text with the line breaks of the notes file (carriage return and line feed).
    QString NoteText() const;
    void InsertAtCaret(const QString &text);
    void RefocusNote();
    // The spin's step: stores the note, then shows the student of that row when there is one.
    void MoveToRow(int row);
    void ShowHandheldArea();
    void AssignHandheldNote(const QString &number, const QString &note);
    // Opening the View or Send To menu stores the note first; a refused note closes the menu.
    void MenuOpening(QMenu *menu);

    QString m_reference; // the shown note as it was put in the box
    int m_shownRow = -1; // the list row whose note is shown
};

} // namespace QZ07_98
