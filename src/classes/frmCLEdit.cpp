// The class list editor's frame: layout, loading, activation, the mode switch and the button
// states, the checks before leaving, what leaving writes, and the buttons that open other
// windows. The description panel, the student panel and the limits, numbers and photos are in
// the files beside this one.
#include "classes/frmCLEdit.h"

#include "core/attendance_file.h"
#include "core/class_file.h"
#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/mark_file.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/seating_timetable.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "core/line_break.h"
#include "ui/control_helpers.h"
#include "ui/window_table.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QTimer>

namespace QZ07_98 {

namespace {

// Builds and drives the frame of the class list editor. The constructor creates the mode buttons,
// panels and right-hand button column, then the other panels. Form_Load places and resets controls
// on each load. Form_Activate refreshes captions and lists and shows either the new-class wizard's
// buttons or the editor's. ShowEditMode raises the panel of the shared ClassEditMode after that
// mode's entry step. Back and the close box both go through CheckBeforeLeaving (which sets
// ReplyCode), the duplicate-number check and SaveEditorChanges; the buttons that open other
// windows run the check and the save first. The change flags decide what gets written.
const QString EditorName = QStringLiteral("frmCLEdit");

// Mode buttons: caption and top (twips) in the button column, by mode.
struct ModeButton {
    const char *caption;
    int top;
};
// Indexed by mode. Description (mode 2) has the lowest top, 120, so it heads the column; the rest
// follow 420 apart from Add Names at 540 down to Timetables/Lockers at 3060.
const ModeButton kModeButtons[8] = {
    {"&Add Names", 540},       {"&Edit Names", 960},   {"&Description", 120}, {"&UnDelete Names", 1380},
    {"Attach &Names", 1800},   {"B&irth Dates", 2220}, {"E&mail ", 2640},     {"&Timetables/Lockers", 3060}};

// Captions of the panels of modes 3 to 7, followed by the class code.
const char *const kPanelCaptions[8] = {nullptr,
                                       nullptr,
                                       nullptr,
                                       " UNDELETE NAMES - ",
                                       " ATTACH NAMES - ",
                                       " BIRTH DATES - ",
                                       " EMAIL - ",
                                       " TIMETABLES / LOCKERS - "};

// The manual's section of each mode's page (modes 0 and 1 share the names page).
const char *const kPageSections[8] = {"class-list", "class-list", "description", "restore",
                                      "attach",     "birthdays",  "email",       "timetable"};

// A round warning light.
QPixmap Light(const QColor &color)
{
    QPixmap p(32, 32);
    // A transparent fill leaves only the circle visible on the window.
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(color);
    // Inset by 2 pixels with a 28-pixel diameter, so the antialiased edge and the 1-pixel pen stay
    // inside the 32-pixel square.
    painter.drawEllipse(2, 2, 28, 28);
    return p;
}

// The saving picture: a disk and "Saving...".
QPixmap SavingPicture()
{
    QPixmap p(120, 32);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    // The 32-pixel disk icon fills the left end, and the text box starts at 38 and runs to the
    // picture's right edge at 120.
    painter.drawPixmap(0, 0, QApplication::style()->standardIcon(QStyle::SP_DialogSaveButton).pixmap(32, 32));
    painter.drawText(QRect(38, 0, 82, 32), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Saving..."));
    return p;
}

} // namespace

frmCLEdit::frmCLEdit() : vb::Form(EditorName)
{
    vb::SetHelpPlace(this, QStringLiteral("classlist.html"), QStringLiteral("class-list"));
    // BuildFrame runs first because it creates pnlClass(1..7) and the right-hand buttons.
    // ConnectStudentPanel runs last, after every panel has been built.
    BuildFrame();
    BuildWizardPanels();
    BuildStudentPanel();
    BuildDescriptionPanel();
    BuildRestorePanel();
    BuildAttachPanel();
    BuildBirthdayPanel();
    BuildTimetablePanel();
    BuildEmailPanel();
    ConnectStudentPanel();
}

void frmCLEdit::BuildFrame()
{
    using vb::Move;
    // F1 in a panel opens the manual's section of that panel.
    for (int i = 1; i <= 7; ++i) {
        // The panels run 1..7 with none at 0, because mode 0 shares panel 1.
        auto *panel = pnlClass.Add(i, new vb::Panel3D(this, QString()));
        panel->SetAlignment(0);
        vb::SetHelpPlace(panel, QStringLiteral("classlist.html"), QString::fromLatin1(kPageSections[i]));
    }
    for (int i = 0; i <= 7; ++i) {
        // Only the caption is set here; Form_Load places each button at its kModeButtons top.
        auto *b = cmdClass.Add(i, new vb::CommandButton(this, QString(), QString::fromUtf8(kModeButtons[i].caption)));
        connect(b, &vb::CommandButton::Click, this, [this, i] { cmdClass_Click(int16_t(i)); });
    }
    // Places each extra button in the right-hand column at left 9360, width 2415, with a default
    // height of 375.
    auto button = [this](const char *name, const char *caption, int top, int height = 375) {
        auto *b = new vb::CommandButton(this, QString::fromLatin1(name), QString::fromUtf8(caption));
        Move(b, 9360, top, 2415, height);
        return b;
    };
    cmdCLNotes = button("cmdCLNotes", "Anecd&otal Notes", 4800);
    cmdSeatPlan = button("cmdSeatPlan", "&Seating", 5220);
    cmdPrint = button("cmdPrint", "&Print", 5640);
    cmdUpdate = button("cmdUpdate", "Update from &File", 6720);
    // Back is taller than the others, and MarkClassChanged and Form_Activate change its caption to
    // a save caption.
    cmdFinish = button("cmdFinish", "< &Back", 7920, 555);
    connect(cmdCLNotes, &vb::CommandButton::Click, this, [this] { cmdCLNotes_Click(); });
    connect(cmdSeatPlan, &vb::CommandButton::Click, this, [this] { cmdSeatPlan_Click(); });
    connect(cmdPrint, &vb::CommandButton::Click, this, [this] { cmdPrint_Click(); });
    connect(cmdUpdate, &vb::CommandButton::Click, this, [this] { cmdUpdate_Click(); });
    connect(cmdFinish, &vb::CommandButton::Click, this, [this] { cmdFinish_Click(); });

    // The wizard panels are created here; Form_Load places them over the button column and hides
    // them.
    p3dNewWiz2 = new vb::Panel3D(this, QStringLiteral("p3dNewWiz2"));
    p3dNewWiz3 = new vb::Panel3D(this, QStringLiteral("p3dNewWiz3"));

    imgLimitYellow = new vb::Image(this, QStringLiteral("imgLimitYellow"));
    // Form_Load moves both lights to the same spot and hides them.
    imgLimitYellow->SetPicture(Light(QColor(255, 215, 0)));
    imgLimitRed = new vb::Image(this, QStringLiteral("imgLimitRed"));
    imgLimitRed->SetPicture(Light(Qt::red));
    lblAtTheLimit1 = new vb::Label(this, QStringLiteral("lblAtTheLimit1"));
    lblAtTheLimit2 = new vb::Label(this, QStringLiteral("lblAtTheLimit2"));
    Move(lblAtTheLimit1, 10020, 3480, 1755, 540);
    Move(lblAtTheLimit2, 10020, 4020, 1755, 720);
    imgCL_DSave = new vb::Image(this, QStringLiteral("imgCL_DSave"));
    imgCL_DSave->SetPicture(SavingPicture());
    Move(imgCL_DSave, 9480, 7320, 1800, 480);
    // Stays hidden until a save begins.
    imgCL_DSave->hide();
}

void frmCLEdit::MarkClassChanged()
{
    ClassChanged = 1;
    // The caption is set only when it differs, so repeated changes don't rewrite it.
    if (cmdFinish->Caption() != QStringLiteral("Sa&ve"))
        cmdFinish->SetCaption(QStringLiteral("Sa&ve"));
}

void frmCLEdit::HoldFocus(QWidget *w)
{
    // The QPointer lets the deferred call see that the widget has been destroyed meanwhile.
    QPointer<QWidget> target(w);
    // A zero-delay single shot runs after the focus change now under way has finished; setting the
    // focus at once could be undone by that change.
    QTimer::singleShot(0, this, [this, target] {
        if (!target || !target->isVisible() || !target->isEnabled())
            return;
        // The flag is true only around the setFocus call, so code that reads it can tell this move
        // apart from the teacher's.
        m_holdingFocus = true;
        target->setFocus(Qt::OtherFocusReason);
        m_holdingFocus = false;
    });
}

// --- Loading ---------------------------------------------------------------------------------

void frmCLEdit::Form_Load()
{
    using vb::Move;
    SetFixedSizeTwips(12000, 9000);
    // The change flags start at zero on each load, matching the Back caption.
    ClassChanged = 0;
    TimetableLockerChanged = 0;
    cmdFinish->SetCaption(QStringLiteral("< &Back"));

    Move(p3dHeading, 120, 60, 8895, 420);
    Move(p3dName, 120, 60, 8775, 420);
    Move(p3dNewWiz2, 9360, 120, 2415, 8355);
    Move(p3dNewWiz3, 9360, 120, 2415, 8355);
    p3dNewWiz2->hide();
    p3dNewWiz3->hide();
    Move(imgLimitYellow, 9480, 3600, 480, 480);
    Move(imgLimitRed, 9480, 3600, 480, 480);
    imgLimitYellow->hide();
    imgLimitRed->hide();
    lblAtTheLimit1->hide();
    lblAtTheLimit2->hide();
    Move(picNoPic, 5640, 4320, 2955, 3615);
    // Every mode panel gets the same full-size place, is hidden and has its caption cleared; modes
    // 3 to 7 get captions again at the end of the load.
    pnlClass.ForEach([](int, vb::Panel3D *panel) {
        Move(panel, 120, 120, 9135, 8355);
        panel->SetCaption(QString());
        panel->hide();
    });
    for (int i = 0; i <= 7; ++i)
        Move(cmdClass(i), 9360, kModeButtons[i].top, 2415, 375);

    // The digits plus space, +, -, parentheses and the letters of "EXT"/"ext" with a dot.
    PhoneChars = QStringLiteral("0123456789") + QStringLiteral(" +-()EXT.ext");

    // The student panel and the photos.
    chkQuick->SetValue(vb::vbChecked);
    optSex(0)->SetValue(true);
    PlaceBirthDateBoxes();
    ClassAverageAge(0);
    pnlMiscHide->show();
    pnlMiscHide->raise();
    MiscFieldHidden = 1;
    cmdShow->SetCaption(QStringLiteral("Show"));
    // With no photo folder, photos are switched off and their check box is hidden.
    if (PhotoFolder.isEmpty())
        ShowStudentPhotos = 0;
    chkShowPhoto->SetValue(ShowStudentPhotos == 1 ? vb::vbChecked : vb::vbUnchecked);
    chkShowPhoto->setVisible(!PhotoFolder.isEmpty());
    // A shorter list (3180) leaves room for the photo below it; without photos the list takes
    // 7080.
    vb::SetHeight(lstClassList, ShowStudentPhotos == 1 ? 3180 : 7080);
    imgMugShot->hide();
    picNoPic->hide();

    LoadEmailPanel();

    // The 200 in this caption is the same active-name limit UpdateEditorButtons tests.
    lblAtTheLimit1->SetCaption(QStringLiteral("Active names limit is ") + QString::number(200) + u'.');
    lblAtTheLimit2->SetCaption(QStringLiteral("Total, including deleted, may not exceed ") + QString::number(300) +
                               u'.');

    // For example, mode 6's caption is " EMAIL - " followed by ClassCode.
    for (int i = 3; i <= 7; ++i)
        pnlClass(i)->SetCaption(QString::fromLatin1(kPanelCaptions[i]) + ClassCode);
}

// --- Activation ------------------------------------------------------------------------------

void frmCLEdit::Form_Activate()
{
    SetCaption(ProgramTitle + QStringLiteral(" - CLASS - ") + ClassHeading);
    AttachSetIndex = CurrentMarkSet;
    imgCL_DSave->hide();
    LoadDescriptionPanel();
    // The Back button shows a save caption whenever earlier changes are still unwritten.
    cmdFinish->SetCaption(ClassChanged != 0 ? QStringLiteral("< &Save") : QStringLiteral("< &Back"));
    // Print and Seating are disabled while the wizard is creating a class or the set has no
    // students.
    if (NewClassInProgress == 1 || SetStudentCount == 0) {
        cmdPrint->setEnabled(false);
        cmdSeatPlan->setEnabled(false);
    }
    lblSex->hide();
    if (ActiveStudentCount < 1) {
        lstClassList->Clear();
        lstTTClassList->Clear();
    } else
        FillClassLists();
    // The new-class wizard.
    if (NewClassInProgress == 1) {
        ShowWizardButtons();
    } else {
        if (StudentCount > 0)
            BuildClassListOrders(0);
        ActiveStudentCount = SetStudentCount;
        p3dNewWiz2->hide();
        p3dNewWiz3->hide();
        // Shows the editor's buttons again, in case the wizard's panels had taken the column.
        for (int i = 0; i <= 7; ++i)
            cmdClass(i)->show();
        for (QWidget *w : {static_cast<QWidget *>(cmdCLNotes), static_cast<QWidget *>(cmdSeatPlan),
                           static_cast<QWidget *>(cmdPrint), static_cast<QWidget *>(cmdFinish),
                           static_cast<QWidget *>(cmdUpdate)})
            w->show();
    }
    NextAction = 0;
    // A mode the editor does not have opens the names panel.
    if (ClassEditMode > 7)
        ClassEditMode = 1;
    ShowEditMode();
}

// --- Modes -----------------------------------------------------------------------------------

void frmCLEdit::ShowEditMode()
{
    // Every button but the current mode's is enabled and plain. Panels other than the mode's are
    // hidden, and index 0 has no panel to hide.
    for (int i = 0; i <= 7; ++i) {
        if (i == ClassEditMode)
            continue;
        cmdClass(i)->setEnabled(true);
        vb::SetFontBold(cmdClass(i), false);
        if (i >= 1)
            pnlClass(i)->hide();
    }
    switch (ClassEditMode) {
    case 0:
        BeginAddStudent();
        break;
    case 1:
        if (SelectedStudent <= 0)
            SelectedStudent = StudentOrder[1];
        BeginEditStudent();
        break;
    case 2:
        ShowDescriptionPanel();
        break;
    case 3:
        // The restore list is refilled only when StudentCount and SetStudentCount differ.
        if (StudentCount != SetStudentCount)
            FillUndeleteList();
        break;
    case 4:
        FillMarkSetCombo();
        break;
    case 5:
        CLBDay_Setup();
        break;
    case 7:
        if (SelectedStudent <= 0)
            SelectedStudent = StudentOrder[1];
        // Finds the selected student's 1-based position p in StudentOrder and selects row p - 1.
        // For example, StudentOrder[3] == SelectedStudent selects row 2. The loop stops at
        // whichever is smaller, the active count or the list's length.
        for (int p = 1; p <= ActiveStudentCount && p <= lstTTClassList->ListCount(); ++p)
            if (StudentOrder[p] == SelectedStudent)
                lstTTClassList->SetListIndex(p - 1);
        ShowTimetableLocker();
        break;
    default:
        break;
    }
    // The entry step may have moved on to another mode (the class limit leaves adding).
    const int mode = std::clamp<int>(ClassEditMode, 0, 7);
    UpdateEditorButtons();
    vb::SetFontBold(cmdClass(mode), true);
    cmdClass(mode)->setEnabled(true);
    // At MaxStudents the Add button is turned off even when adding is the current mode.
    if (StudentCount >= MaxStudents) {
        vb::SetFontBold(cmdClass(0), false);
        cmdClass(0)->setEnabled(false);
    }
    // Mode 0 (adding) uses the names panel, pnlClass(1).
    vb::Panel3D *panel = pnlClass(mode == 0 ? 1 : mode);
    panel->show();
    panel->raise();
    // F1 from a control beside the pages (a mode button that keeps the focus after its click,
    // Back) opens the section of the page on view.
    vb::SetHelpPlace(this, QStringLiteral("classlist.html"), QString::fromLatin1(kPageSections[mode]));
}

void frmCLEdit::UpdateEditorButtons()
{
    // Delete is offered only while at least two students are active.
    cmdCLEDelete->setEnabled(ActiveStudentCount > 1);
    // UnDelete is turned off when no record is deleted. It is not turned back on here;
    // ShowEditMode has already enabled the other buttons.
    if (StudentCount == ActiveStudentCount) {
        vb::SetFontBold(cmdClass(3), false);
        cmdClass(3)->setEnabled(false);
    }
    // At 200 active students, Add, UnDelete and the wizard's Add More are all disabled.
    if (ActiveStudentCount >= 200) {
        for (int i : {0, 3}) {
            vb::SetFontBold(cmdClass(i), false);
            cmdClass(i)->setEnabled(false);
        }
        cmdWizAddMore->setEnabled(false);
    } else {
        vb::SetFontBold(cmdClass(0), false);
        // While adding, Add More and the Add button are disabled; in other modes Add More is
        // enabled.
        cmdWizAddMore->setEnabled(ClassEditMode != 0);
        if (ClassEditMode == 0)
            cmdClass(0)->setEnabled(false);
    }
    LimitLights();
}

void frmCLEdit::cmdClass_Click(int Index)
{
    // A typed but unentered new student blocks every mode switch, and the focus goes to the Enter
    // button.
    if (ClassEditMode == 0 && PendingNewStudentEdits > 0) {
        vb::MsgBox(QStringLiteral("You must ENTER or CLEAR the new student you have just entered before editing any "
                                  "other data."),
                   vb::vbExclamation, QStringLiteral("SAVE NEW STUDENT DATA"));
        vb::SetFocus(cmdNewKidAdd);
        return;
    }
    // Clicking the current mode's button does nothing.
    if (Index == ClassEditMode)
        return;
    ClassEditMode = int16_t(Index);
    ShowEditMode();
}

// --- Leaving ---------------------------------------------------------------------------------

void frmCLEdit::CheckBeforeLeaving()
{
    MessageText.clear();
    ReplyCode = 0;
    // Pending file-mode switches are applied first, even when the checks below keep the editor
    // open.
    if (AttendanceOptionClicked != 0) {
        // Option 1 selects a single attendance file; the seating option below works the same way.
        OneAttendanceFile = optAttend(1)->Value() ? 1 : 0;
        SwitchAttendanceFileMode();
    }
    if (SeatingOptionClicked != 0) {
        OneSeatingPlan = optSeatPlan(1)->Value() ? 1 : 0;
        SwitchSeatingFileMode();
    }
    QString list;
    bool empty = false;
    // Each empty required box 1 to 4 turns red and is listed by its label caption without the last
    // character. For example, "Teacher:" becomes "    ->  [Teacher]" plus a line break.
    for (int i = 1; i <= 4; ++i) {
        if (!vb::Trim(txtCHead(i)->Text()).isEmpty())
            continue;
        const QString caption = lblCHead(i)->Caption();
        list += QStringLiteral("    ->  [") + caption.left(caption.size() - 1) + u']' + LF;
        vb::SetBackColor(txtCHead(i), vb::vbRed);
        empty = true;
    }
    MessageText = list;
    ReplyCode = empty ? 1 : 0;
    if (!empty) {
        // Even with every required field filled, a pending new student on the names panel keeps
        // the editor open.
        if (pnlClass(1)->isVisible() && PendingNewStudentEdits > 0) {
            vb::MsgBox(QStringLiteral("You must Enter or Clear the new student before performing a new action."),
                       vb::vbCritical, QStringLiteral("SAVE NEW STUDENT DATA"));
            ReplyCode = 1;
        }
        return;
    }
    // The description panel is shown as its own mode, so the mode buttons tell where the
    // teacher is.
    vb::MsgBox(QStringLiteral("The following 'REQUIRED' fields are empty:") + LF + LF + list, vb::vbCritical,
               QStringLiteral("EMPTY FIELD ERROR"));
    // Switches to the Description mode so the red boxes are in view.
    ClassEditMode = 2;
    ShowEditMode();
    ReplyCode = 1;
}

bool frmCLEdit::SaveEditorChanges()
{
    bool saved = true;
    // The class file is not written while the wizard is creating the class. The saving picture is
    // shown, and DoEvents lets it paint before the write.
    if (ClassChanged > 0 && NewClassInProgress != 1) {
        imgCL_DSave->show();
        vb::DoEvents();
        SaveClassFile();
        // Each part counts as saved only when its save has cleared its own flag.
        saved = saved && ClassChanged == 0;
    }
    if (TimetableLockerChanged > 0) {
        SaveTimetableLockers();
        // Here the timetable flag is cleared only when the save leaves ReplyCode at 0.
        if (ReplyCode == 0)
            TimetableLockerChanged = 0;
        saved = saved && TimetableLockerChanged == 0;
    }
    if (UserConfigChanged > 0) {
        SaveUserConfig();
        saved = saved && UserConfigChanged == 0;
    }
    return saved;
}

void frmCLEdit::cmdFinish_Click()
{
    // Steps run in order: required fields, duplicate student numbers, the editor's files, then the
    // mark file; a non-zero ReplyCode stops the sequence.
    CheckBeforeLeaving();
    if (ReplyCode != 0)
        return;
    CheckDuplicateStudentNumbers();
    if (ReplyCode != 0)
        return;
    bool saved = SaveEditorChanges();
    // The mark file is written only when marks have changed and there is at least one entry.
    if (MarkSetChanged > 0 && EntryCount > 0) {
        imgCL_DSave->show();
        vb::DoEvents();
        SaveMarkFile();
        // A "No" to the temporary-weights question keeps the changes on purpose; the main
        // window's refresh asks again.
        saved = saved && (MarkSetChanged == 0 || ReplyCode == vb::vbNo);
    }
    // A file that could not be written keeps the editor open, so that what it holds (the
    // timetables and lockers among it) is not lost with the window; the save has said why.
    if (!saved) {
        imgCL_DSave->hide();
        cmdFinish->SetCaption(QStringLiteral("Sa&ve"));
        return;
    }
    Hide();
    // The main window is shown again only when ScreenCode is 10.
    if (ScreenCode == 10) {
        if (vb::Form *main = vb::FindForm(QStringLiteral("frmMain")))
            main->Show();
    }
}

void frmCLEdit::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    // The close box leaves as Back does, with its checks and saves; in the new-class wizard it
    // cancels the new class, as the wizard's Cancel does.
    if (UnloadMode != vb::vbFormControlMenu)
        return;
    // The close box never closes the window directly; leaving happens through the Hide in
    // cmdFinish_Click or through CancelNewClass. Back runs only when LeaveTypedField(this) returns
    // true.
    Cancel = 1;
    if (NewClassInProgress == 1)
        CancelNewClass();
    else if (LeaveTypedField(this))
        cmdFinish_Click();
}

// --- Buttons that open other windows ---------------------------------------------------------

bool frmCLEdit::ReadyToOpenOtherWindow()
{
    // Unlike cmdFinish_Click, this runs no duplicate-number check and returns true whatever
    // SaveEditorChanges reports.
    CheckBeforeLeaving();
    if (ReplyCode != 0)
        return false;
    SaveEditorChanges();
    return true;
}

void frmCLEdit::OpenOtherWindow(const QString &name)
{
    // ScreenCode stays: the window returns here by hiding, and the activation runs again.
    ShowWindowNamed(name);
}

void frmCLEdit::cmdCLNotes_Click()
{
    if (!ReadyToOpenOtherWindow())
        return;
    // ListIndex is 0-based, and -1 when nothing is selected, so the position is 1-based, or 0 with
    // no selection.
    CurrentStudentPos = int16_t(lstClassList->ListIndex() + 1);
    OpenOtherWindow(QStringLiteral("frmKidNotes"));
}

void frmCLEdit::cmdPrint_Click()
{
    if (ReadyToOpenOtherWindow())
        OpenOtherWindow(QStringLiteral("frmPrintClass"));
}

void frmCLEdit::cmdSeatPlan_Click()
{
    if (ReadyToOpenOtherWindow())
        OpenOtherWindow(QStringLiteral("frmSeatingPlan"));
}

void frmCLEdit::cmdUpdate_Click()
{
    if (ReadyToOpenOtherWindow())
        OpenOtherWindow(QStringLiteral("frmImport"));
}

} // namespace QZ07_98
