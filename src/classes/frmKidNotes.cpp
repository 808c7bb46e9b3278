// The anecdotal notes window: controls and menus, loading and showing, moving between students,
// the note box's inserts, the phone numbers, the font menus and Save and Return.
#include "classes/frmKidNotes.h"

#include "core/class_tables.h"
#include "core/comment_files.h"
#include "core/comment_tables.h"
#include "core/dates.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/side_files.h"
#include "core/validation.h"
#include "core/window_codes.h"
#include "ui/control_helpers.h"
#include "platform/application.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/shell.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTimer>

namespace QZ07_98 {

namespace {

// The note box's height in twips, set again on every load: the box then runs from 660 to 6075,
// over the handheld label (4845) and note (5115), which Form_Load hides, and just above the
// buttons at 6195.
constexpr int NoteHeight = 5415;
// The shorter height ends the box at 4755 twips (660 + 4095), above the handheld label at 4845, so
// that area can show under the note.
constexpr int NoteHeightWithHandheld = 4095;

// The telephone that stands for the phone numbers.
QPixmap PhonePicture()
{
    // Sized from the image control's 480 by 450 twips and filled transparent, so only the drawn
    // shapes show on the window.
    QPixmap pic(vb::Px(480), vb::Px(450));
    pic.fill(Qt::transparent);
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor body(150, 30, 30);
    // A darker pen than the fill outlines each shape, so the set and handset keep an edge against
    // the window.
    p.setPen(QPen(body.darker(), 1.2));
    p.setBrush(body);
    // The set: a trapezoid with a round dial.
    QPainterPath set;
    // The base is wider at the bottom (6 to 26 at y 28) than at the top (10 to 22 at y 15).
    set.moveTo(6, 28);
    set.lineTo(10, 15);
    set.lineTo(22, 15);
    set.lineTo(26, 28);
    set.closeSubpath();
    p.drawPath(set);
    // A pale disc of radius 4.2, centred inside the trapezoid, stands for the dial.
    p.setBrush(QColor(245, 235, 210));
    p.drawEllipse(QPointF(16, 22), 4.2, 4.2);
    // The handset lying across the top.
    p.setBrush(body);
    QPainterPath handset;
    // The outer curve runs from 3,12 to 29,12 with its control points at y 4; the inner curve
    // comes back with control points at y 9, which leaves a curved band for the handset.
    handset.moveTo(3, 12);
    handset.cubicTo(3, 4, 29, 4, 29, 12);
    handset.lineTo(24, 13);
    handset.cubicTo(22, 9, 10, 9, 8, 13);
    handset.closeSubpath();
    p.drawPath(handset);
    return pic;
}

} // namespace

// Builds every control in twips inside the menu bar's client area and connects its events; the
// window fills them in Form_Load and Form_Activate.
frmKidNotes::frmKidNotes() : vb::Form(QStringLiteral("frmKidNotes"))
{
    // F1 in this window opens the notes topic of the class list help page.
    vb::SetHelpPlace(this, QStringLiteral("classlist.html"), QStringLiteral("notes"));
    menus = new vb::MenuBar(this);
    QWidget *client = menus->Client();

    cboClassList = new vb::ComboBox(client, QStringLiteral("cboClassList"), 2);
    vb::Move(cboClassList, 240, 150, 4320, 330);
    connect(cboClassList, &vb::ComboBox::Click, this, &frmKidNotes::cboClassList_Click);
    spnKNotes = new vb::SpinButton(client, QStringLiteral("spnKNotes"));
    vb::Move(spnKNotes, 4620, 105, 300, 420);
    // SpinUp goes to the previous row of the list and SpinDown to the next; both go through
    // MoveToRow.
    connect(spnKNotes, &vb::SpinButton::SpinUp, this, &frmKidNotes::spnKNotes_SpinUp);
    connect(spnKNotes, &vb::SpinButton::SpinDown, this, &frmKidNotes::spnKNotes_SpinDown);
    imgPhoneHome = new vb::Image(client, QStringLiteral("imgPhoneHome"));
    imgPhoneHome->SetPicture(PhonePicture());
    vb::Move(imgPhoneHome, 5160, 60, 480, 450);
    imgPhoneHome->setToolTip(QStringLiteral("Phone Numbers"));
    vb::SetMousePointer(imgPhoneHome, vb::vbArrow);
    connect(vb::On(imgPhoneHome), &vb::ControlEvents::Click, this, &frmKidNotes::imgPhoneHome_Click);

    Label3 = new vb::Label(client, QStringLiteral("Label3"), QStringLiteral("Insert:"));
    vb::Move(Label3, 6120, 120, 780, 255);
    vb::SetFontBold(Label3, true);
    Label2 = new vb::Label(client, QStringLiteral("Label2"), QStringLiteral("Name: CTRL + N"));
    vb::Move(Label2, 6960, 120, 2400, 255);
    Label1 = new vb::Label(client, QStringLiteral("Label1"), QStringLiteral("Date: CTRL + D"));
    vb::Move(Label1, 6960, 375, 2400, 255);

    txtKNotes = new vb::SpellText(client, QStringLiteral("txtKNotes"));
    vb::Move(txtKNotes, 240, 660, 9120, NoteHeight);
    connect(vb::On(txtKNotes), &vb::ControlEvents::GotFocus, this, &frmKidNotes::txtKNotes_GotFocus);
    connect(vb::On(txtKNotes), &vb::ControlEvents::LostFocus, this, &frmKidNotes::txtKNotes_LostFocus);
    connect(vb::On(txtKNotes), &vb::ControlEvents::KeyPress, this, &frmKidNotes::txtKNotes_KeyPress);
    // Ctrl+N and Ctrl+D reach the box as key codes with the control key held.
    connect(vb::On(txtKNotes), &vb::ControlEvents::KeyDown, this, [this](int &KeyCode, int Shift) {
        if (!(Shift & vb::vbCtrlMask) || (KeyCode != 'N' && KeyCode != 'D'))
            return;
        // 14 and 4 are the control codes of Ctrl+N and Ctrl+D (N and D are the 14th and 4th
        // letters), the codes that txtKNotes_KeyPress tests for.
        int ascii = KeyCode == 'N' ? 14 : 4;
        txtKNotes_KeyPress(ascii);
        KeyCode = 0;
    });

    lblHVLNotes = new vb::Label(client, QStringLiteral("lblHVLNotes"), QStringLiteral("Notes from HVL"));
    vb::Move(lblHVLNotes, 240, 4845, 3000, 255);
    vb::SetFontBold(lblHVLNotes, true);
    // Shows the handheld companion's note of the shown student; ShowNote sets its caption.
    lblHVLNote = new vb::Label(client, QStringLiteral("lblHVLNote"), QString());
    vb::Move(lblHVLNote, 240, 5115, 9120, 960);
    lblHVLNote->setWordWrap(true);
    lblHVLNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblHVLNote->setFrameShape(QFrame::Panel);
    lblHVLNote->setFrameShadow(QFrame::Sunken);
    lblHVLNote->setMargin(3);
    // Appends the handheld note to the box; the note is stored later, as with typed text.
    cmdHVLCopy = new vb::CommandButton(client, QStringLiteral("cmdHVLCopy"), QStringLiteral("Copy to Anecdotal Notes"));
    vb::Move(cmdHVLCopy, 240, 6195, 3000, 450);
    connect(cmdHVLCopy, &vb::CommandButton::Click, this, &frmKidNotes::cmdHVLCopy_Click);
    cmdExit = new vb::CommandButton(client, QStringLiteral("cmdExit"), QStringLiteral("&Save and Return"));
    vb::Move(cmdExit, 6960, 6195, 2400, 450);
    connect(cmdExit, &vb::CommandButton::Click, this, &frmKidNotes::cmdExit_Click);

    // ---- menus
    menus->Add(QString(), QStringLiteral("mnuView"), QStringLiteral("&View"));
    QAction *pt8 = menus->Add(QStringLiteral("mnuView"), QStringLiteral("mnu8Pt"), QStringLiteral("&8 Point"));
    QAction *pt10 = menus->Add(QStringLiteral("mnuView"), QStringLiteral("mnu10Pt"), QStringLiteral("&10 Point"));
    QAction *pt12 = menus->Add(QStringLiteral("mnuView"), QStringLiteral("mnu12Pt"), QStringLiteral("1&2 Point"));
    menus->Add(QStringLiteral("mnuView"), QStringLiteral("mnuViewSep"), QStringLiteral("-"));
    QAction *normal =
        menus->Add(QStringLiteral("mnuView"), QStringLiteral("mnuNormal"), QStringLiteral("&Normal Text"));
    QAction *bold = menus->Add(QStringLiteral("mnuView"), QStringLiteral("mnuBold"), QStringLiteral("&Bold Text"));
    // The click handlers set the checks, so each group of items behaves as one choice.
    for (QAction *a : {pt8, pt10, pt12, normal, bold})
        a->setCheckable(true);
    connect(pt8, &QAction::triggered, this, vb::Guarded([this, pt8] { mnuFontSize_Click(pt8, 8); }));
    connect(pt10, &QAction::triggered, this, vb::Guarded([this, pt10] { mnuFontSize_Click(pt10, 10); }));
    connect(pt12, &QAction::triggered, this, vb::Guarded([this, pt12] { mnuFontSize_Click(pt12, 12); }));
    connect(normal, &QAction::triggered, this, vb::Guarded([this] { mnuBoldText_Click(false); }));
    connect(bold, &QAction::triggered, this, vb::Guarded([this] { mnuBoldText_Click(true); }));

    menus->Add(QString(), QStringLiteral("mnuSendTo"), QStringLiteral("Send &To ..."));
    menus->Add(QStringLiteral("mnuSendTo"), QStringLiteral("mnuSTNotePad"), QStringLiteral("&NotePad"));
    menus->Add(QStringLiteral("mnuSTNotePad"), QStringLiteral("mnuNPAll"), QStringLiteral("All Students"));
    menus->Add(QStringLiteral("mnuSTNotePad"), QStringLiteral("mnuNPOne"), QStringLiteral("Just One"));
    menus->Add(QStringLiteral("mnuSendTo"), QStringLiteral("mnuSTWP"), QStringLiteral("&Word Processor"));
    menus->Add(QStringLiteral("mnuSTWP"), QStringLiteral("mnuWPAll"), QStringLiteral("All Students"));
    menus->Add(QStringLiteral("mnuSTWP"), QStringLiteral("mnuWPOne"), QStringLiteral("Just One"));
    // Each Send To leaf names its target and whether it sends one student; the loop below connects
    // all four items by name.
    const struct {
        const char *name;
        bool wordProcessor;
        bool one;
    } sendItems[] = {{"mnuNPAll", false, false}, {"mnuNPOne", false, true}, {"mnuWPAll", true, false},
                     {"mnuWPOne", true, true}};
    for (const auto &item : sendItems) {
        const bool wp = item.wordProcessor, one = item.one;
        connect(menus->Item(QString::fromLatin1(item.name)), &QAction::triggered, this,
                vb::Guarded([this, wp, one] { mnuSendTo_Click(wp, one); }));
    }
    // Opening either top menu first stores the shown note, through MenuOpening.
    for (const char *name : {"mnuView", "mnuSendTo"}) {
        QMenu *menu = menus->Item(QString::fromLatin1(name))->menu();
        connect(menu, &QMenu::aboutToShow, this, vb::Guarded([this, menu] { MenuOpening(menu); }));
    }
}

QString frmKidNotes::WindowCaption() const
{
    return ProgramTitle + QStringLiteral(" - ANECDOTAL NOTES - ") + ClassHeading;
}

void frmKidNotes::Form_Load()
{
    // The window has a fixed size of 9600 by 7200 twips.
    SetFixedSizeTwips(9600, 7200);
    SetCaption(WindowCaption());
    cboClassList->Clear();
    // List rows are numbered from 1 in the class's StudentOrder; numbers below 10 get two leading
    // spaces so the names line up, as in "  3. Last, First" against "12. Last, First".
    for (int pos = 1; pos <= SetStudentCount; ++pos) {
        const int s = StudentOrder[pos];
        const QString number = QString::number(pos);
        cboClassList->AddItem((pos < 10 ? QStringLiteral("  ") : QString()) + number + QStringLiteral(". ") +
                              StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s]);
    }
    txtKNotes->SetSpellDictionaryPath(SpellDictionaryPath);
    // Bold off and 10 point on every load, to match the menu items checked below.
    vb::SetFontBold(txtKNotes, false);
    vb::SetFontSize(txtKNotes, 10);
    vb::SetHeight(txtKNotes, NoteHeight);
    vb::SetFontSize(lblHVLNote, 10);
    vb::SetFontBold(lblHVLNote, false);
    lblHVLNote->hide();
    lblHVLNotes->hide();
    cmdHVLCopy->hide();
    menus->Item(QStringLiteral("mnu10Pt"))->setChecked(true);
    menus->Item(QStringLiteral("mnuNormal"))->setChecked(true);
    // With no word processor path, its Send To branch stays disabled.
    menus->Item(QStringLiteral("mnuSTWP"))->setEnabled(!WordProcessorPath.isEmpty());
    // With no students in the list there is no note to edit or send.
    const bool anyStudent = SetStudentCount >= 1;
    txtKNotes->setEnabled(anyStudent);
    menus->Item(QStringLiteral("mnuSendTo"))->setEnabled(anyStudent);
}

void frmKidNotes::Form_Activate()
{
    // A position of 0 or past the list's end starts at the first student instead.
    if (CurrentStudentPos < 1 || CurrentStudentPos > SetStudentCount)
        CurrentStudentPos = 1;
    // EditStudent is a student record number, not a list position; it is 0 when the class has no
    // students.
    EditStudent = SetStudentCount >= 1 ? StudentOrder[CurrentStudentPos] : int16_t(0);
    // With NoteShown 0, a list Click that comes from selecting the row below shows that student's
    // note without first storing the box's old text.
    NoteShown = 0;
    // The notes file is read only when StudentCommentsLoaded is not already 2, the value passed to
    // LoadStudentComments here.
    if (StudentCommentsLoaded != 2) {
        SetCaption(QStringLiteral("Loading Notes"));
        const QString notesFile = ClassCode + QStringLiteral("Note.txt");
        LoadStudentComments(notesFile, 2);
        // A notes file that is there but could not be read is kept: its save asks first.
        if (StudentCommentsLoaded != 2 && vb::FileExists(SideFilePath(notesFile)))
            vb::MsgBox(QStringLiteral("The anecdotal notes file") + QStringLiteral("\n\n") +
                           SideFileShownPath(notesFile) + QStringLiteral("\n\n") +
                           QStringLiteral("could not be read: it may be damaged (a quotation mark missing, "
                                          "for instance). Its notes are not shown, and you will be asked "
                                          "before the file is replaced."),
                       vb::vbCritical, QStringLiteral("ANECDOTAL NOTES FILE LOAD ERROR"));
    }
    // HandheldKind 1 reads the Palm notes; kind 2 reads the Pocket PC notes only when its transfer
    // folder was found (ReplyCode 0).
    if (HandheldKind == 1) {
        ReadPalmNotes();
    } else if (HandheldKind == 2) {
        PPC_NotesPath();
        if (ReplyCode == 0)
            PPCNotes();
    }
    SetCaption(WindowCaption());
    // An empty list has no row to select, so the selection is skipped.
    if (CurrentStudentPos <= cboClassList->ListCount())
        cboClassList->SetListIndex(CurrentStudentPos - 1);
}

void frmKidNotes::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    // The close box saves and returns, so that typed notes are never dropped unasked.
    CloseBoxLeavesAs(this, Cancel, UnloadMode, [this] { cmdExit_Click(); });
}

// --- The note of one student -------------------------------------------------------------------

QString frmKidNotes::NoteText() const
{
    // The box holds plain line feeds; the notes file uses carriage return and line feed, so stored
    // and reference texts are both converted the same way.
    QString text = txtKNotes->Text();
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

void frmKidNotes::ShowNote()
{
    // ListIndex is 0-based while StudentOrder is 1-based: row 0 is position 1.
    const int row = cboClassList->ListIndex();
    if (row < 0 || row + 1 > SetStudentCount)
        return;
    EditStudent = StudentOrder[row + 1];
    // Remembered so that a refused note can put the list back on the row whose note is still in
    // the box.
    m_shownRow = row;
    const QString just = QStringLiteral("Just ") + StudentFirstNames[EditStudent];
    menus->Item(QStringLiteral("mnuNPOne"))->setText(just);
    menus->Item(QStringLiteral("mnuWPOne"))->setText(just);
    NoteShown = 1;
    lblHVLNote->SetCaption(HandheldNotes[EditStudent]);
    cmdHVLCopy->setEnabled(!HandheldNotes[EditStudent].isEmpty());
    txtKNotes->SetText(StudentComments[EditStudent]);
    // The reference is taken through NoteText after the text is set, so a note that is only shown
    // and left alone never counts as changed.
    m_reference = NoteText();
    vb::SetFocus(txtKNotes);
    // Called directly so the caret goes to the end even when the box already had the focus.
    txtKNotes_GotFocus();
}

void frmKidNotes::StoreNote()
{
    QString text = NoteText();
    ValidateTextLine(text, 1, 1, QString(), 0);
    // The text is validated even when no note is shown, but it is stored only when one is.
    if (ReplyCode != 0 || NoteShown == 0)
        return;
    StudentComments[EditStudent] = text;
    // NotesChanged is only set here; SaveNotesAndReturn clears it after a successful save.
    if (text != m_reference)
        NotesChanged = 1;
}

void frmKidNotes::RefocusNote()
{
    // After the focus change in progress has finished.
    QTimer::singleShot(0, txtKNotes, [box = txtKNotes] { vb::SetFocus(box); });
}

void frmKidNotes::cboClassList_Click()
{
    // Reset first, so that a code left over from earlier cannot stop the move when no note needed
    // storing.
    ReplyCode = 0;
    if (NoteShown == 1)
        StoreNote();
    if (ReplyCode != 0) {
        // The refused text stays in the box as the shown student's note; so does the list row.
        const QSignalBlocker quiet(cboClassList);
        cboClassList->setCurrentIndex(m_shownRow);
        RefocusNote();
        return;
    }
    if (cboClassList->ListIndex() >= 0)
        ShowNote();
}

void frmKidNotes::spnKNotes_SpinDown() { MoveToRow(cboClassList->ListIndex() + 1); }

void frmKidNotes::spnKNotes_SpinUp() { MoveToRow(cboClassList->ListIndex() - 1); }

void frmKidNotes::MoveToRow(int row)
{
    // The note is stored even at the ends of the list, where the row does not change.
    StoreNote();
    if (ReplyCode != 0) {
        RefocusNote();
        return;
    }
    // Beyond the first or the last row the spin does nothing more.
    if (row >= 0 && row < cboClassList->ListCount())
        cboClassList->SetListIndex(row);
}

void frmKidNotes::txtKNotes_GotFocus()
{
    QTextCursor c = txtKNotes->textCursor();
    c.movePosition(QTextCursor::End);
    txtKNotes->setTextCursor(c);
}

void frmKidNotes::txtKNotes_LostFocus()
{
    // The list, the buttons and the spin store the note themselves as they act; checking here too
    // would show a refusal twice.
    QWidget *to = QApplication::focusWidget();
    // The focus widget is where the focus went; any part of the spin counts. When the focus left
    // the application it is null and the note is stored here.
    if (to == cboClassList || to == cmdExit || to == cmdHVLCopy || (to && spnKNotes->isAncestorOf(to)))
        return;
    StoreNote();
    if (ReplyCode != 0)
        RefocusNote();
}

void frmKidNotes::MenuOpening(QMenu *menu)
{
    // A text that would be refused closes the menu before the message shows.
    QString probe = NoteText();
    // The check runs on a copy with last argument 1; a copy that comes back unchanged is taken as
    // text that will pass, and the note is stored at once.
    const QString text = probe;
    ValidateTextLine(probe, 1, 1, QString(), 1);
    if (probe == text) {
        StoreNote();
        return;
    }
    // Deferred until the menu has opened: it is then closed, and StoreNote shows the refusal with
    // the focus back in the box.
    QTimer::singleShot(0, this, vb::Guarded([this, menu] {
        menu->hide();
        StoreNote();
        RefocusNote();
    }));
}

void frmKidNotes::InsertAtCaret(const QString &text)
{
    // Through the clipboard, as a paste at the caret; what the clipboard held is replaced.
    vb::Clipboard::Clear();
    vb::Clipboard::SetText(text);
    txtKNotes->SetSelText(vb::Clipboard::GetText());
}

void frmKidNotes::txtKNotes_KeyPress(int &KeyAscii)
{
    const int row = cboClassList->ListIndex();
    // Code 14 inserts the first name of the selected row's student; with no row selected the key
    // is still swallowed and nothing is inserted.
    if (KeyAscii == 14) {
        KeyAscii = 0;
        if (row >= 0)
            InsertAtCaret(StudentFirstNames[StudentOrder[row + 1]] + QStringLiteral(" "));
    } else if (KeyAscii == 4) {
        KeyAscii = 0;
        // FormatToday fills FormattedDate in the user's chosen date format.
        FormatToday(DateFormat);
        InsertAtCaret(FormattedDate + QStringLiteral(" "));
    }
}

void frmKidNotes::imgPhoneHome_Click()
{
    const int s = EditStudent;
    // EditStudent is 0 when the list is empty, so no message is shown then.
    if (s < 1 || s > MaxStudents)
        return;
    vb::MsgBox(QStringLiteral("Phone numbers for ") + StudentFirstNames[s] + QStringLiteral(" ") +
                   StudentLastNames[s] + QStringLiteral(":") + QStringLiteral("\n\n") + StudentPhones1[s] +
                   QStringLiteral("\n") + StudentPhones2[s],
               vb::vbInformation, QStringLiteral("Phone Numbers"));
}

void frmKidNotes::cmdHVLCopy_Click()
{
    // The copy adds a space before the handheld note, even when the box was empty.
    if (EditStudent < 1 || EditStudent > MaxStudents || HandheldNotes[EditStudent].isEmpty())
        return;
    txtKNotes->SetText(txtKNotes->Text() + QStringLiteral(" ") + HandheldNotes[EditStudent]);
}

// --- Font menus --------------------------------------------------------------------------------

void frmKidNotes::mnuFontSize_Click(QAction *item, int points)
{
    // The size applies to both the note box and the handheld note; the bold choice below changes
    // only the box.
    vb::SetFontSize(txtKNotes, points);
    vb::SetFontSize(lblHVLNote, points);
    // Only the chosen size is checked, and the other two are cleared.
    for (const char *name : {"mnu8Pt", "mnu10Pt", "mnu12Pt"}) {
        QAction *a = menus->Item(QString::fromLatin1(name));
        a->setChecked(a == item);
    }
}

void frmKidNotes::mnuBoldText_Click(bool bold)
{
    vb::SetFontBold(txtKNotes, bold);
    menus->Item(QStringLiteral("mnuNormal"))->setChecked(!bold);
    menus->Item(QStringLiteral("mnuBold"))->setChecked(bold);
}

// --- Save and Return ---------------------------------------------------------------------------

void frmKidNotes::cmdExit_Click() { SaveNotesAndReturn(); }

void frmKidNotes::SaveNotesAndReturn()
{
    // A refused note keeps the window open with the focus back in the box.
    StoreNote();
    if (ReplyCode != 0) {
        RefocusNote();
        return;
    }
    if (NotesChanged == 1) {
        SetCaption(QStringLiteral("Saving Notes"));
        // Cleared first, so that only the save's own result decides whether the window closes.
        ReplyCode = 0;
        SaveStudentComments(ClassCode + QStringLiteral("Note.txt"));
        SetCaption(WindowCaption());
        // A failed or refused save keeps the window open with the changes, so none are lost.
        if (ReplyCode != 0)
            return;
        NotesChanged = 0;
    }
    Hide();
    // ScreenCode 23 means the main window opened this one, so the main window is shown again.
    if (ScreenCode == 23) {
        if (vb::Form *main = vb::FindForm(QStringLiteral("frmMain")))
            main->Show();
    }
}

} // namespace QZ07_98
