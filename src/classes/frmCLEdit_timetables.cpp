// The class list editor's timetable and locker panel: each student's locker (number, location,
// partner) and timetable, edited one student at a time, one timetable copied to the whole class,
// and both imported from the school's files. Edits are written when the editor is left; an
// import that reached a student writes the timetable/locker file at once.
#include "classes/frmCLEdit.h"

#include "core/class_tables.h"
#include "core/program_config.h"
#include "core/seating_timetable.h"
#include "core/shared_values.h"
#include "core/timetable_import.h"
#include "core/validation.h"
#include "core/window_codes.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "platform/vberror.h"

namespace QZ07_98 {

namespace {

// Lays out the panel's controls and wires their events to handlers that move between students,
// show one student's locker and timetable, and write edited fields back into shared per-student
// tables indexed by student number. SelectedStudent links the panel to those tables: the list
// handlers set it through StudentOrder, and ShowTimetableLocker and TimetableField_LostFocus read
// it. Both imports get a path from AskImportFile and read into local tables. Those tables replace
// the class's only when at least one student was imported, and then the file is saved and the
// panel redisplayed. Field edits only set TimetableLockerChanged.
const QString CrLf = QStringLiteral("\r\n");

// The tables behind the panel's four fields, by field index.
QString *TableOfField(int index)
{
    // Indexes 0 to 2 are the locker boxes in the order BuildTimetablePanel creates them; any other
    // index, in practice 3 from the timetable box, selects StudentTimetables.
    switch (index) {
    case 0:
        return LockerNumbers;
    case 1:
        return LockerLocations;
    case 2:
        return LockerPartners;
    default:
        return StudentTimetables;
    }
}

// The timetable box shows lines apart by line feeds; the table keeps carriage return and line feed.
QString TimetableForBox(const QString &stored)
{
    QString text = stored;
    return text.replace(CrLf, QStringLiteral("\n"));
}

// Pairs are first reduced to line feeds so that the second replace cannot double them: "a\r\nb\nc"
// becomes "a\nb\nc", then "a\r\nb\r\nc".
QString TimetableForTable(const QString &typed)
{
    QString text = typed;
    text.replace(CrLf, QStringLiteral("\n"));
    return text.replace(u'\n', CrLf);
}

// The kind text goes straight after the record count and brings its own leading space, so 120
// records, " timetable" and 8 imports give "120 timetable records were scanned. 8 were imported
// for this class."
QString FinishedText(const ImportCounts &counts, const char *kind)
{
    return QString::number(counts.records) + QString::fromLatin1(kind) + QStringLiteral(" records were scanned. ") +
           QString::number(counts.imported) +
           QStringLiteral(" were imported for this class. \n(Note: This may include deleted students.)");
}

void ShowLoadError(const QString &path, const QString &title, const vb::VbError &e)
{
    // The error's description is appended to the title, so callers end their titles with ": ".
    vb::MsgBox(QStringLiteral("Unexpected Error while trying to load: \n\n") + path, vb::vbCritical,
               title + e.description());
}

} // namespace

void frmCLEdit::BuildTimetablePanel()
{
    using vb::Move;
    vb::Panel3D *panel = pnlClass(7);
    lstTTClassList = new vb::ListBox(panel, QStringLiteral("lstTTClassList"));
    Move(lstTTClassList, 240, 600, 3720, 7440);
    lblTTName = new vb::Label(panel, QStringLiteral("lblTTName"), QStringLiteral("Student's Name"));
    vb::SetFontBold(lblTTName, true);
    vb::SetFontSize(lblTTName, 10);
    Move(lblTTName, 4200, 600, 4680, 360);

    fraTTable = new vb::Frame(panel, QStringLiteral("fraTTable"), QStringLiteral("Timetable"));
    Move(fraTTable, 4200, 1080, 4680, 4080);
    txt_TTable = new vb::MultiLineTextBox(fraTTable, QStringLiteral("txt_TTable"));
    Move(txt_TTable, 120, 360, 4440, 3060);
    cmdTTApply = new vb::CommandButton(fraTTable, QStringLiteral("cmdTTApply"), QStringLiteral("Apply to ALL Students"));
    Move(cmdTTApply, 120, 3540, 2160, 405);
    cmdTTUpdate = new vb::CommandButton(fraTTable, QStringLiteral("cmdTTUpdate"), QStringLiteral("Import from File"));
    Move(cmdTTUpdate, 2400, 3540, 2160, 405);

    fraLocker = new vb::Frame(panel, QStringLiteral("fraLocker"), QStringLiteral("Locker"));
    Move(fraLocker, 4200, 5340, 4680, 2700);
    const char *captions[3] = {"Number:", "Location:", "Partner:"};
    const char *names[3] = {"txtLMNum", "txtLMLoc", "txtLMPartner"};
    vb::TextBox *boxes[3];
    // Builds three label and box pairs spaced 540 apart; i is captured by value in the lost-focus
    // handler, so each box reports the field index that TableOfField expects.
    for (int i = 0; i < 3; ++i) {
        auto *label = lblLM.Add(i, new vb::Label(fraLocker, QString(), QString::fromLatin1(captions[i])));
        Move(label, 120, 420 + i * 540, 1020, 285);
        boxes[i] = new vb::TextBox(fraLocker, QString::fromLatin1(names[i]));
        Move(boxes[i], 1140, 360 + i * 540, 3420, 375);
        vb::EnterMovesToNextField(boxes[i]);
        vb::TextBox *box = boxes[i];
        connect(vb::On(box), &vb::ControlEvents::GotFocus, box, [box] { box->selectAll(); });
        connect(vb::On(box), &vb::ControlEvents::LostFocus, this, [this, i] { TimetableField_LostFocus(i); });
    }
    txtLMNum = boxes[0];
    txtLMLoc = boxes[1];
    txtLMPartner = boxes[2];
    cmdLM = new vb::CommandButton(fraLocker, QStringLiteral("cmdLM"), QStringLiteral("Import from File"));
    Move(cmdLM, 2400, 2040, 2160, 405);
    CMDialog1 = new vb::CommonDialog(this, QStringLiteral("CMDialog1"));

    // The timetable box reports index 3, which TableOfField maps to StudentTimetables.
    connect(vb::On(txt_TTable), &vb::ControlEvents::LostFocus, this, [this] { TimetableField_LostFocus(3); });
    connect(vb::On(lstTTClassList), &vb::ControlEvents::MouseUp, this, [this] { lstTTClassList_MouseUp(); });
    // KeyCode is passed by reference so the handler can clear it.
    connect(vb::On(lstTTClassList), &vb::ControlEvents::KeyDown, this,
            [this](int &KeyCode, int) { lstTTClassList_KeyDown(KeyCode); });
    connect(cmdTTApply, &vb::CommandButton::Click, this, [this] { cmdTTApply_Click(); });
    connect(cmdTTUpdate, &vb::CommandButton::Click, this, [this] { cmdTTUpdate_Click(); });
    connect(cmdLM, &vb::CommandButton::Click, this, [this] { cmdLM_Click(); });
}

void frmCLEdit::ShowTimetableLocker()
{
    // A student number outside 1 to MaxStudents, such as 0 when nobody is chosen, leaves every
    // field showing its previous text.
    const int s = SelectedStudent;
    if (s < 1 || s > MaxStudents)
        return;
    lblTTName->SetCaption(StudentFirstNames[s] + u' ' + StudentLastNames[s]);
    txtLMNum->SetText(LockerNumbers[s]);
    txtLMLoc->SetText(LockerLocations[s]);
    txtLMPartner->SetText(LockerPartners[s]);
    txt_TTable->SetText(TimetableForBox(StudentTimetables[s]));
}

void frmCLEdit::lstTTClassList_MouseUp()
{
    const int row = lstTTClassList->ListIndex();
    if (row < 0 || row >= ActiveStudentCount)
        return;
    // List rows count from 0 and StudentOrder from 1, so row 0 selects StudentOrder[1].
    SelectedStudent = StudentOrder[row + 1];
    // Moves the main class list to the same row with m_filling true only for the duration of that
    // call.
    m_filling = true;
    lstClassList->SetListIndex(row);
    m_filling = false;
    ShowTimetableLocker();
}

void frmCLEdit::lstTTClassList_KeyDown(int &KeyCode)
{
    if (KeyCode != vb::vbKeyUp && KeyCode != vb::vbKeyDown)
        return;
    const int step = KeyCode == vb::vbKeyUp ? -1 : 1;
    // Zeroing KeyCode cancels the list's own handling of the arrow, so the row moves once, here;
    // at either end the key is still swallowed.
    KeyCode = 0;
    const int row = lstTTClassList->ListIndex() + step;
    // Up on row 0 gives -1 and Down on the last row gives ListCount; both leave the selection
    // unchanged.
    if (row < 0 || row >= lstTTClassList->ListCount() || row >= ActiveStudentCount)
        return;
    lstTTClassList->SetListIndex(row);
    SelectedStudent = StudentOrder[row + 1];
    ShowTimetableLocker();
}

void frmCLEdit::TimetableField_LostFocus(int Index)
{
    if (m_holdingFocus)
        return;
    const bool timetable = Index == 3;
    QWidget *box = timetable ? static_cast<QWidget *>(txt_TTable)
                             : static_cast<QWidget *>(Index == 0 ? txtLMNum : Index == 1 ? txtLMLoc : txtLMPartner);
    QString text = vb::Trim(timetable ? txt_TTable->Text() : static_cast<vb::TextBox *>(box)->Text());
    // The check reports through ReplyCode, and the third argument is 1 only for the timetable. A
    // nonzero code keeps focus in the box and leaves the table untouched.
    ValidateTextLine(text, 0, timetable ? 1 : 0, QString(), 0);
    if (ReplyCode != 0) {
        HoldFocus(box);
        return;
    }
    const int s = SelectedStudent;
    if (s < 1 || s > MaxStudents)
        return;
    // Locker fields are stored trimmed; the timetable is also converted to CR LF line breaks.
    TableOfField(Index)[s] = timetable ? TimetableForTable(text) : text;
    TimetableLockerChanged = 1;
}

void frmCLEdit::cmdTTApply_Click()
{
    // vbDefaultButton2 makes Cancel the default, so pressing Enter does not overwrite every
    // timetable.
    if (vb::MsgBox(QStringLiteral("Click on Okay to apply the current timetable to ALL students."),
                   vb::vbOKCancel | vb::vbExclamation | vb::vbDefaultButton2,
                   QStringLiteral("APPLY TIMETABLE TO ALL STUDENTS")) != vb::vbOK)
        return;
    // The text comes from the box rather than the table, so an edit not yet stored by lost focus
    // is applied too.
    const QString timetable = TimetableForTable(txt_TTable->Text());
    // Covers students 1 to StudentCount, capped at MaxStudents.
    for (int s = 1; s <= StudentCount && s <= MaxStudents; ++s)
        StudentTimetables[s] = timetable;
    TimetableLockerChanged = 1;
}

QString frmCLEdit::AskImportFile(const QString &question, const QString &title)
{
    // An empty result means the user answered No or cancelled the dialog; other dialog errors are
    // rethrown to the caller.
    if (vb::MsgBox(question, vb::vbYesNo | vb::vbExclamation | vb::vbDefaultButton2, title) != vb::vbYes)
        return QString();
    CMDialog1->DialogTitle = title;
    CMDialog1->Filter = QStringLiteral("All Files (*.*)|*.*");
    CMDialog1->FilterIndex = 1;
    CMDialog1->Flags = vb::cdlOFNFileMustExist | 0x400 | vb::cdlOFNHideReadOnly; // 5124
    // Cleared so the dialog does not start from the previous import's file.
    CMDialog1->FileName.clear();
    // With CancelError set, cancelling raises errCancel, which is caught below.
    CMDialog1->CancelError = true;
    try {
        CMDialog1->ShowOpen();
    } catch (const vb::VbError &e) {
        if (e.number() == vb::errCancel)
            return QString();
        throw;
    }
    return CMDialog1->FileName;
}

void frmCLEdit::cmdLM_Click()
{
    const QString path = AskImportFile(
        QStringLiteral("This routine will import locker information for the students in this class. The file, "
                       "QZ-lckrs.txt, is created using the ") +
            ProductName +
            QStringLiteral(" option in the Export Menu of Dovrecast (TM) from Pellux Software.\n\nWarning!  If you "
                           "continue and already have locker data for this class, it will be replaced!\n\nDo you "
                           "want to continue?"),
        QStringLiteral("Import from Dovrecast (TM)"));
    if (path.isEmpty())
        return;
    // The file is read into tables of its own: a file that cannot be read whole, or that names
    // nobody of the class, leaves the class's lockers as they were.
    LockerImport lockers;
    ImportCounts counts;
    try {
        counts = ReadLockerImport(path, lockers);
    } catch (const vb::VbError &e) {
        ShowLoadError(path, QStringLiteral("LOCKER DATA LOAD ERROR: "), e);
        return;
    }
    // The whole 1 to MaxStudents range is copied, not only the students found in the file.
    if (counts.imported > 0) {
        for (int s = 1; s <= MaxStudents; ++s) {
            LockerNumbers[s] = lockers.numbers[s];
            LockerLocations[s] = lockers.locations[s];
            LockerPartners[s] = lockers.partners[s];
        }
    }
    vb::MsgBox(FinishedText(counts, " Dovrecast"), vb::vbInformation, QStringLiteral("FINISHED IMPORTING LOCKER DATA"));
    // The save happens after the summary is dismissed, and only when something was imported.
    if (counts.imported > 0)
        SaveTimetableLockers();
    // Redisplays the selected student so the fields show the imported values.
    ShowTimetableLocker();
}

void frmCLEdit::cmdTTUpdate_Click()
{
    const QString path = AskImportFile(
        QStringLiteral("This routine will import timetable and, if available, other information for the students in "
                       "this class. The file needed for this routine is the same one used by Pellux Software's "
                       "Dovrecast (TM) which should be available from your Administration or IT department.\n\n"
                       "Warning!  If you continue and already have timetable data for this class, it will be "
                       "replaced!\n\nDo you want to continue?"),
        QStringLiteral("Import Timetables"));
    if (path.isEmpty())
        return;
    QStringList timetables;
    ImportCounts counts;
    try {
        // The callback runs vb::DoEvents, letting pending window events be processed whenever the
        // reader calls it.
        counts = ReadTimetableImport(path, timetables, [] { vb::DoEvents(); });
    } catch (const vb::VbError &e) {
        ShowLoadError(path, QStringLiteral("TIMETABLE LOAD ERROR: "), e);
        return;
    }
    // As with lockers, every student slot is replaced from the read table once anyone was
    // imported.
    if (counts.imported > 0)
        for (int s = 1; s <= MaxStudents; ++s)
            StudentTimetables[s] = timetables[s];
    vb::MsgBox(FinishedText(counts, " timetable"), vb::vbInformation, QStringLiteral("FINISHED IMPORTING LOCKER DATA"));
    if (counts.imported > 0)
        SaveTimetableLockers();
    // Redisplays the selected student so the timetable box shows the imported text.
    ShowTimetableLocker();
}

} // namespace QZ07_98
