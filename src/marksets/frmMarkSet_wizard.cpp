// The new-class wizard's last step on the mark-set window: back to the class list, Finish (the
// class folder, the class's first files, the new class in the lists of the main window and of the
// open-class dialog) and Cancel.
#include "marksets/frmMarkSet.h"

#include "core/class_tables.h"
#include "core/comment_bank.h"
#include "core/comment_tables.h"
#include "core/course_codes.h"
#include "core/markset_tables.h"
#include "core/new_class_cancel.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "platform/folder_controls.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"

#include <QAction>
#include <QDir>

namespace QZ07_98 {

// The three fields are copied into the shared values before the question is asked, so they are
// stored even when the teacher then stays on this step. No is the default button, so pressing
// Enter keeps the window open.
void frmMarkSet::cmdWizBack4_Click()
{
    CurrentSetShortCode = txtNSCode->Text();
    CurrentSetDescription = txtCSDesc->Text();
    BlockHeading = cboBlock->Text();
    if (CurrentSetShortCode.isEmpty()) {
        const int answer = vb::MsgBox(
            QStringLiteral("You have not entered a Mark Set Code.") + Blank +
                QStringLiteral("If you go 'Back' to the class list without entering a Mark Set Code, all Mark Set "
                               "information will be reset when you return to this step.") +
                Blank + QStringLiteral("Do you still want to go 'Back' to the class list?"),
            vb::vbYesNo | vb::vbDefaultButton2 | vb::vbExclamation, QStringLiteral("MISSING MARK SET CODE"));
        // Any answer other than Yes leaves the step untouched, and NextAction is not changed.
        if (answer != vb::vbYes)
            return;
    }
    // NextAction is set before the window is hidden and the main window shown, so the value is
    // already in place when control returns there.
    NextAction = 3;
    Hide();
    ShowMainWindow();
}

// The class folder must be new: a folder that is already there belongs to a class.
bool frmMarkSet::MakeClassFolder()
{
    // An empty path skips mkdir and goes straight to the error message. QDir::mkdir makes only the
    // last folder of the path and fails when that folder already exists or its parent is missing.
    if (!ClassFolderPath.isEmpty() && QDir().mkdir(vb::NormalPath(ClassFolderPath)))
        return true;
    vb::MsgBox(QStringLiteral("An unexpected error occurred while trying to create the folder for this class.") + Blank +
                   QStringLiteral("The most likely causes for this error are:") + QChar(10) +
                   QStringLiteral("   -> The path is invalid.") + QChar(10) +
                   QStringLiteral("   -> The class already exists.") + QChar(10) +
                   QStringLiteral("   -> The disk has been removed.") + Blank +
                   QStringLiteral("Please check for these errors and try again."),
               vb::vbCritical, QStringLiteral("ERROR creating: ") + ClassHeading);
    return false;
}

void frmMarkSet::cmdWizFinish_Click()
{
    CheckTargets();
    // The sample labels are hidden and the saving picture is shown. Repainting it and letting
    // pending events run makes the picture appear before the slow folder and file work starts.
    for (QWidget *w : {lblNSF1, lblSampleCodes, lblSampleList, lblSampleMax})
        w->hide();
    imgNSWizSave->show();
    imgNSWizSave->repaint();
    vb::DoEvents();
    // The folder is made before any table changes, so that a refusal leaves the step as it was.
    if (!MakeClassFolder()) {
        imgNSWizSave->hide();
        return;
    }
    SchoolYearStartMonth = StartMonthSetting;
    // The year ends the month before it starts, wrapping at January. A start month of 9 gives 8,
    // and a start month of 1 gives 0, which is below 1, so the end month is 12.
    SchoolYearEndMonth = SchoolYearStartMonth - 1 < 1 ? int16_t(12) : int16_t(SchoolYearStartMonth - 1);
    // The set's master course code is also the combined report's.
    MarkSetCount = 1;
    CurrentMarkSet = 1;
    TakeNewSetFromPage();
    DefaultMarkSet = 1;
    CourseCodes[0] = MarkSetCourseCode;
    const int16_t saved = SaveChangedClassData();
    // The starter comment bank read on the first run becomes the teacher's bank.
    if (FirstRunState == 99 && BankLoaded == 1)
        SaveCommentBank(vb::JoinPath(DataRoot, CommentsFileCode));
    // FirstRunState is cleared whether or not the save succeeded, so the starter bank is copied at
    // most once.
    FirstRunState = 0;
    imgNSWizSave->hide();
    // Only a class whose files were all written is offered in the lists.
    if (saved == 0) {
        AddClassToLists();
        const int answer = vb::MsgBox(
            QStringLiteral("Congratulations!  You have successfully created the class, ") + vb::UCase(ClassHeading) +
                QStringLiteral(", and a file for recording data in ") + vb::UCase(CurrentSetDescription) +
                QStringLiteral(".") + Blank +
                QStringLiteral("At this time, for this class, you may add more names, enter data, create categories, "
                               "print a class list, record attendance ") +
                QStringLiteral("and so on. You may also create another class.") + Blank +
                QStringLiteral("Do you want to create another class?"),
            vb::vbYesNo | vb::vbQuestion, ClassHeading + QStringLiteral(" is READY!!"));
        if (answer == vb::vbYes) {
            NewClassInProgress = 1;
            // Clearing the code box of the open-class dialog, when that dialog and box exist,
            // leaves no old code typed in for the next class.
            if (vb::Form *dialog = vb::FindForm(QStringLiteral("frmLoadClass")))
                if (auto *code = dialog->findChild<vb::TextBox *>(QStringLiteral("txtCode")))
                    code->SetText(QString());
            NextAction = 1;
        } else {
            NewClassInProgress = 0;
            NextAction = 0;
        }
    }
    Hide();
    ShowMainWindow();
}

void frmMarkSet::AddClassToLists()
{
    // The code is upper-cased once and used for both the dialog's combo box and the main window's
    // code list.
    const QString code = vb::UCase(ClassCode);
    vb::Form *dialog = vb::FindForm(QStringLiteral("frmLoadClass"));
    if (dialog)
        if (auto *combo = dialog->findChild<vb::ComboBox *>(QStringLiteral("cboClassCode")))
            combo->AddItem(code);
    if (vb::Form *main = vb::FindForm(QStringLiteral("frmMain"))) {
        auto *headings = main->findChild<vb::ListBox *>(QStringLiteral("lstMClass1"));
        auto *codes = main->findChild<vb::ListBox *>(QStringLiteral("lstMCCode"));
        // Headings and codes are added as a pair so that row i of one list matches row i of the
        // other. The last row, the class just added, becomes the selected heading.
        if (headings && codes) {
            headings->AddItem(ClassHeading);
            codes->AddItem(code);
            headings->SetListIndex(headings->ListCount() - 1);
        }
        auto item = [main](int i) {
            return main->findChild<QAction *>(QStringLiteral("mnuPrgCode(%1)").arg(i));
        };
        // The class menu grows only while it is below ClassMenuSize; when it is full, no item
        // changes. With a count of 3 and a size of 8, items 1 to 3 are unchecked, the count
        // becomes 4, and item 4 shows the new heading, checked.
        if (ClassMenuCount < ClassMenuSize) {
            for (int i = 1; i <= ClassMenuCount; ++i)
                if (QAction *a = item(i))
                    a->setChecked(false);
            ++ClassMenuCount;
            if (QAction *a = item(ClassMenuCount)) {
                a->setText(vb::DataCaption(ClassHeading));
                a->setVisible(true);
                a->setEnabled(true);
                a->setChecked(true);
            }
        }
    } else if (ClassMenuCount < ClassMenuSize) {
        ++ClassMenuCount;
    }
    // Refreshing the dialog's folder list lets the new class folder appear in it.
    if (dialog)
        if (auto *folders = dialog->findChild<vb::DirListBox *>(QStringLiteral("dirHDir")))
            folders->Refresh();
}

void frmMarkSet::cmdWizCancel4_MouseDown() { CancelNewClass(); }

void frmMarkSet::CancelNewClass()
{
    // Quitting ends the program and KeepGoing returns to the step. Only DropClass goes on to undo
    // the class.
    switch (AskCancelNewClass()) {
    case NewClassCancel::QuitProgram:
        vb::EndProgram();
        return;
    case NewClassCancel::KeepGoing:
        return;
    case NewClassCancel::DropClass:
        break;
    }
    // The weighting and calculation methods are put back to their saved values, then the option
    // controls are selected and shown to match them.
    WeightingMethod = SavedWeighting;
    CalcMethod = SavedCalcMethod;
    SelectMethodOptions();
    ShowMethodOptions();
    // The class entered so far is dropped; nothing of the step is written anywhere.
    NewClassInProgress = 0;
    ClassChanged = 0;
    StudentCount = 0;
    MarkSetChanged = 0;
    NextAction = 1;
    Hide();
    ShowMainWindow();
}

} // namespace QZ07_98
