// The class list editor as steps 2 (the class description) and 3 (the names) of the new-class
// wizard: the wizard panels that take the place of the button column, moving between the steps,
// and cancelling the new class. During the wizard the editor writes no file: the new class is
// written when the mark-set window finishes the wizard.
#include "classes/frmCLEdit.h"

#include "core/class_tables.h"
#include "core/new_class_cancel.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/window_codes.h"
#include "ui/window_table.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

namespace QZ07_98 {

namespace {

vb::Label *WizardLabel(QWidget *parent, const QString &name, const QString &text, int top, int height)
{
    auto *label = new vb::Label(parent, name, text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    vb::Move(label, 120, top, 2175, height);
    return label;
}

} // namespace

void frmCLEdit::BuildWizardPanels()
{
    using vb::Move;
    auto button = [this](QWidget *panel, const char *name, const char *caption, int left, int top, int width) {
        auto *b = new vb::CommandButton(panel, QString::fromLatin1(name), QString::fromUtf8(caption));
        Move(b, left, top, width, 495);
        return b;
    };

    p3dNewWiz2->SetCaption(QStringLiteral(" STEP 2"));
    p3dNewWiz2->SetAlignment(0);
    WizardLabel(p3dNewWiz2, QStringLiteral("lblWiz2Lines"),
                QStringLiteral("Complete or edit the class and school information on these four lines as needed."), 480,
                1335);
    WizardLabel(p3dNewWiz2, QStringLiteral("lblWiz2Files"),
                QStringLiteral("'Attendance Record Keeping' and 'Seating Plan' choices are significant for classes with "
                               "more than one Mark Set."),
                1980, 1575);
    WizardLabel(p3dNewWiz2, QStringLiteral("lblWiz2F1"), QStringLiteral("Press F1 for Help"), 3780, 285);
    cmdWizBack2 = button(p3dNewWiz2, "cmdWizBack2", "< &Back", 240, 6600, 855);
    cmdWizNext2 = button(p3dNewWiz2, "cmdWizNext2", "&Next >", 1260, 6600, 855);
    cmdWizCancel2 = button(p3dNewWiz2, "cmdWizCancel2", "Cancel", 240, 7320, 1875);

    p3dNewWiz3->SetCaption(QStringLiteral(" STEP 3"));
    p3dNewWiz3->SetAlignment(0);
    WizardLabel(p3dNewWiz3, QStringLiteral("lblWiz3Names"),
                QStringLiteral("Enter Student Names along with their Gender, Home Form and Student Number. Other fields "
                               "are optional."),
                480, 1575);
    WizardLabel(p3dNewWiz3, QStringLiteral("lblWiz3Import"),
                QStringLiteral("Click on 'Import Students' to get this data from an external file"), 2220, 1095);
    WizardLabel(p3dNewWiz3, QStringLiteral("lblWiz3F1"), QStringLiteral("Press F1 for Help"), 3540, 285);
    cmdWizAddMore = button(p3dNewWiz3, "cmdWizAddMore", "&Add More Names", 240, 4440, 1875);
    cmdImport = button(p3dNewWiz3, "cmdImport", "&Import Students", 240, 5100, 1875);
    cmdWizBack3 = button(p3dNewWiz3, "cmdWizBack3", "< &Back", 240, 6600, 855);
    cmdWizNext3 = button(p3dNewWiz3, "cmdWizNext3", "&Next >", 1260, 6600, 855);
    cmdWizCancel3 = button(p3dNewWiz3, "cmdWizCancel3", "Cancel", 240, 7320, 1875);

    connect(cmdWizNext2, &vb::CommandButton::Click, this, [this] { cmdWizNext2_Click(); });
    connect(cmdWizBack2, &vb::CommandButton::Click, this, [this] { cmdWizBack2_Click(); });
    connect(cmdWizCancel2, &vb::CommandButton::Click, this, [this] { CancelNewClass(); });
    connect(cmdWizNext3, &vb::CommandButton::Click, this, [this] { cmdWizNext3_Click(); });
    connect(cmdWizBack3, &vb::CommandButton::Click, this, [this] { cmdWizBack3_Click(); });
    connect(cmdWizAddMore, &vb::CommandButton::Click, this, [this] { cmdWizAddMore_Click(); });
    connect(cmdImport, &vb::CommandButton::Click, this, [this] { cmdImport_Click(); });
    connect(cmdWizCancel3, &vb::CommandButton::Click, this, [this] { CancelNewClass(); });
}

void frmCLEdit::ShowWizardButtons()
{
    for (int i = 0; i <= 7; ++i)
        cmdClass(i)->hide();
    // "Update from File" would stand under the wizard panel: the wizard's own Import serves the
    // new class.
    for (QWidget *w : {static_cast<QWidget *>(cmdCLNotes), static_cast<QWidget *>(cmdSeatPlan),
                       static_cast<QWidget *>(cmdPrint), static_cast<QWidget *>(cmdFinish),
                       static_cast<QWidget *>(cmdUpdate)})
        w->hide();
    vb::Panel3D *step = NextAction == 2 ? p3dNewWiz2 : p3dNewWiz3;
    (step == p3dNewWiz2 ? p3dNewWiz3 : p3dNewWiz2)->hide();
    step->show();
    step->raise();
}

void frmCLEdit::RefreshWizardNext2()
{
    if (NewClassInProgress != 1)
        return;
    int filled = 0;
    for (int i = 1; i <= 4; ++i)
        if (!txtCHead(i)->Text().isEmpty())
            ++filled;
    cmdWizNext2->setEnabled(filled == 4);
}

void frmCLEdit::WarnPendingNewStudent()
{
    vb::MsgBox(QStringLiteral("You must ENTER or CLEAR the new student you have just entered before editing any "
                              "other data."),
               vb::vbExclamation, QStringLiteral("SAVE NEW STUDENT DATA"));
    vb::SetFocus(cmdNewKidAdd);
}

void frmCLEdit::ShowMainWindow()
{
    if (vb::Form *main = vb::FindForm(QStringLiteral("frmMain")))
        main->Show();
}

// --- Step 2: the description -----------------------------------------------------------------

void frmCLEdit::cmdWizNext2_Click()
{
    // A line refused when it was left keeps the step: the class would take the earlier text.
    for (int i = 1; i <= 4; ++i) {
        const QString text = vb::Trim(txtCHead(i)->Text());
        if (!text.isEmpty() && text != vb::TagOf(txtCHead(i))) {
            vb::SetFocus(txtCHead(i));
            return;
        }
    }
    p3dNewWiz2->hide();
    p3dNewWiz3->show();
    p3dNewWiz3->raise();
    ClassEditMode = 0;
    ShowEditMode();
}

void frmCLEdit::cmdWizBack2_Click()
{
    NextAction = 1;
    Hide();
    ShowMainWindow();
}

// --- Step 3: the names -----------------------------------------------------------------------

void frmCLEdit::cmdWizNext3_Click()
{
    // A student typed but not entered would be lost with the step.
    if (ClassEditMode == 0 && PendingNewStudentEdits > 0) {
        WarnPendingNewStudent();
        return;
    }
    if (FirstRunState > 0)
        StoreDescriptionDefaults();
    CheckDuplicateStudentNumbers();
    if (ReplyCode != 0)
        return;
    NextAction = 5;
    Hide();
    ShowMainWindow();
}

void frmCLEdit::cmdWizBack3_Click()
{
    if (ClassEditMode == 0 && PendingNewStudentEdits > 0) {
        WarnPendingNewStudent();
        return;
    }
    p3dNewWiz3->hide();
    p3dNewWiz2->show();
    p3dNewWiz2->raise();
    ClassEditMode = 2;
    ShowEditMode();
}

void frmCLEdit::cmdWizAddMore_Click()
{
    ClassEditMode = 0;
    ShowEditMode();
}

void frmCLEdit::cmdImport_Click()
{
    // The import replaces the whole class list: students already entered go only when the
    // teacher says so.
    if (ActiveStudentCount > 0) {
        const QString held = ActiveStudentCount == 1
                                 ? QStringLiteral("1 student")
                                 : QString::number(ActiveStudentCount) + QStringLiteral(" students");
        if (vb::MsgBox(QStringLiteral("The class list already holds ") + held +
                           QStringLiteral(".\n\nImporting students replaces the whole class list with the students "
                                          "of the import file.\n\nDo you want to import students anyway?"),
                       vb::vbYesNo | vb::vbQuestion | vb::vbDefaultButton2,
                       QStringLiteral("IMPORT STUDENTS")) != vb::vbYes)
            return;
    }
    if (FirstRunState > 0)
        StoreDescriptionDefaults();
    // The import window takes the students into the new class while the wizard runs, and returns
    // here by hiding.
    ShowWindowNamed(QStringLiteral("frmImport"));
}

// --- Cancelling the new class ----------------------------------------------------------------

void frmCLEdit::CancelNewClass()
{
    switch (AskCancelNewClass()) {
    case NewClassCancel::QuitProgram:
        vb::EndProgram();
        return;
    case NewClassCancel::KeepGoing:
        return;
    case NewClassCancel::DropClass:
        break;
    }
    NewClassInProgress = 0;
    NextAction = 1;
    ClassChanged = 0;
    StudentCount = 0;
    Hide();
    ShowMainWindow();
}

} // namespace QZ07_98
