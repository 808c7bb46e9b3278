// The class list editor's guards and helpers of the student records: deleting and restoring
// students, the class limits with their warning lights, unique and next student numbers, and
// the student's photo.
#include "classes/frmCLEdit.h"

#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/loaned_skills.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "core/line_break.h"
#include "ui/student_photo.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/vberror.h"

#include <cmath>

namespace QZ07_98 {

namespace {

// LimitLights warns above 195 active students, and the student panel refuses a new student at 200
// active ones.
constexpr int MaxActiveStudents = 200;

// The next student number can be written exactly in plain digits up to this value.
constexpr double LargestStudentNumber = 999999999999999.0;

// Writes one flag into the row of every mark set from 0 through MaxMarkSets, so a student leaves
// or rejoins all sets at once. The row for set k begins at k * StudentStride, which is why set 0
// is read directly as StudentMembership[i].
void SetMembership(int student, int16_t flag)
{
    for (int set = 0; set <= MaxMarkSets; ++set)
        StudentMembership[set * StudentStride + student] = flag;
}

} // namespace

// --- Deleting and restoring ------------------------------------------------------------------

void frmCLEdit::BuildRestorePanel()
{
    using vb::Move;
    // The restore list lives on class panel 3.
    vb::Panel3D *panel = pnlClass(3);
    lblUndeleteNote = new vb::Label(
        panel, QStringLiteral("lblUndeleteNote"),
        QStringLiteral("The names listed below are students who have been deleted from this class."));
    Move(lblUndeleteNote, 360, 600, 8400, 285);
    lblUndeleteHow = new vb::Label(
        panel, QStringLiteral("lblUndeleteHow"),
        QStringLiteral("Double click on a name to restore that student along with ALL previous records."));
    Move(lblUndeleteHow, 360, 960, 8400, 285);
    LstUndelete = new vb::ListBox(panel, QStringLiteral("LstUndelete"));
    Move(LstUndelete, 360, 1440, 5400, 6480);
    connect(LstUndelete, &vb::ListBox::DblClick, this, [this] { LstUndelete_DblClick(); });
}

void frmCLEdit::cmdCLEDelete_Click()
{
    // The last active student can't be deleted.
    if (ActiveStudentCount <= 1) {
        vb::MsgBox(QStringLiteral("A class must have at least ONE STUDENT.  You may not delete the last name!"),
                   vb::vbCritical, QStringLiteral("UNABLE TO DELETE"));
        return;
    }
    const int16_t s = SelectedStudent;
    // A student must be selected; with none selected the click does nothing.
    if (s < 1 || s > StudentCount)
        return;
    QString first = StudentFirstNames[s];
    int16_t student = s;
    // LoanedItemsNote leaves its text in LoanedItemsNoteText, which is added to the question when
    // it is not empty.
    LoanedItemsNote(first, student);
    const QString name = StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s];
    QString question = QStringLiteral("Do you want to DELETE ") + name + u'?';
    if (!LoanedItemsNoteText.isEmpty())
        question += LF + LF + LoanedItemsNoteText;
    // The second button, No, is the default, so pressing Enter keeps the student.
    if (vb::MsgBox(question, vb::vbYesNo | vb::vbQuestion | vb::vbDefaultButton2, QStringLiteral("DELETE ") + name) !=
        vb::vbYes)
        return;
    // The record stays in the tables with membership 0 in every set; this is what FillUndeleteList
    // lists and LstUndelete_DblClick restores.
    SetMembership(s, 0);
    MarkClassChanged();
    RecalcEntryMeans = 1;
    // SelectedStudent is cleared before the refill so FillClassLists has no deleted name to
    // reselect; the first student in class order is selected afterwards.
    SelectedStudent = 0;
    FillClassLists();
    ClassEditMode = 1;
    SelectedStudent = StudentOrder[1];
    if (lstClassList->ListCount() > 0)
        lstClassList->SetListIndex(0);
    ClassAverageAge(0);
    BuildClassListOrders(0);
    ShowEditMode();
}

// Lists each record whose set-0 membership is 0, in record order, as "Last, First".
void frmCLEdit::FillUndeleteList()
{
    UndeleteLastNames.clear();
    UndeleteFirstNames.clear();
    for (int i = 1; i <= StudentCount && i <= MaxStudents; ++i) {
        if (StudentMembership[i] != 0)
            continue;
        UndeleteLastNames << StudentLastNames[i];
        UndeleteFirstNames << StudentFirstNames[i];
    }
    LstUndelete->Clear();
    for (int k = 0; k < UndeleteLastNames.size(); ++k)
        LstUndelete->AddItem(UndeleteLastNames[k] + QStringLiteral(", ") + UndeleteFirstNames[k]);
}

void frmCLEdit::LstUndelete_DblClick()
{
    const int line = LstUndelete->ListIndex();
    if (line < 0)
        return;
    const QString text = LstUndelete->List(line);
    const int answer = vb::MsgBox(QStringLiteral("Do you want to undelete ") + text + u'?',
                                  vb::vbYesNo | vb::vbQuestion, QStringLiteral("UNDELETE ") + text);
    if (answer == vb::vbYes) {
        // The first deleted record whose "Last, First" matches the line, ignoring case, is
        // restored; when two deleted students share a name, the lower record number comes back.
        for (int i = 1; i <= StudentCount && i <= MaxStudents; ++i) {
            if (StudentMembership[i] != 0 ||
                vb::UCase(StudentLastNames[i] + QStringLiteral(", ") + StudentFirstNames[i]) != vb::UCase(text))
                continue;
            LstUndelete->RemoveItem(line);
            SetMembership(i, 1);
            MarkClassChanged();
            RecalcEntryMeans = 1;
            ClassAverageAge(0);
            FillClassLists();
            break;
        }
    }
    // Checked whatever the answer: at 200 active students the panel switches to edit mode, where
    // no new student can be entered.
    if (ActiveStudentCount >= MaxActiveStudents) {
        ClassEditMode = 1;
        ShowEditMode();
    }
}

// --- Limits ----------------------------------------------------------------------------------

void frmCLEdit::LimitLights()
{
    // The lights show within five of either limit, from 196 active students or from MaxStudents -
    // 4 records on; they turn red once either limit is reached and are yellow before that.
    if (ActiveStudentCount > MaxActiveStudents - 5 || StudentCount > MaxStudents - 5) {
        lblAtTheLimit1->show();
        lblAtTheLimit2->show();
        const bool full = StudentCount >= MaxStudents || ActiveStudentCount >= MaxActiveStudents;
        imgLimitRed->setVisible(full);
        imgLimitYellow->setVisible(!full);
    } else {
        lblAtTheLimit1->hide();
        lblAtTheLimit2->hide();
        imgLimitYellow->hide();
        imgLimitRed->hide();
    }
    vb::DoEvents();
}

// --- Student numbers -------------------------------------------------------------------------

void frmCLEdit::CheckDuplicateStudentNumbers()
{
    // ReplyCode ends as 1 when any two current members share a number, compared ignoring case, and
    // 0 otherwise.
    ReplyCode = 0;
    QString lines;
    const int count = std::min<int>(StudentCount, MaxStudents);
    // Each member is compared only with later records, so the outer loop stops one short; three
    // students sharing one number give three lines.
    for (int i = 1; i < count; ++i) {
        if (StudentMembership[i] != 1)
            continue;
        const QString number = vb::UCase(StudentNumbers[i]);
        for (int j = i + 1; j <= count; ++j) {
            if (StudentMembership[j] != 1 || vb::UCase(StudentNumbers[j]) != number)
                continue;
            ReplyCode = 1;
            lines += StudentLastNames[i] + QStringLiteral(", ") + StudentFirstNames[i] + QStringLiteral(" and ") +
                     StudentLastNames[j] + QStringLiteral(", ") + StudentFirstNames[j] + QStringLiteral(" (") +
                     StudentNumbers[i] + u')' + LF;
        }
    }
    if (ReplyCode != 1)
        return;
    vb::MsgBox(QStringLiteral("The following students have duplicate identification numbers:") + LF + LF + lines + LF +
                   QStringLiteral("Please edit your class so that each number is unique."),
               vb::vbCritical, QStringLiteral("DUPLICATE STUDENT NUMBERS"));
    ReplyCode = 1;
}

// One above the largest number that any record's student number begins with, deleted records
// included. Numbers are held exactly up to fifteen digits.
void frmCLEdit::SNAutoInc()
{
    // On failure InputLine stays empty, so the number box is left blank.
    InputLine.clear();
    if (StudentCount <= 0) {
        InputLine = QStringLiteral("1");
        return;
    }
    double next = 0;
    for (int i = 1; i <= StudentCount && i <= MaxStudents; ++i) {
        // Val reads the leading number of each record, deleted ones included: "7", "12B" and "3"
        // give 13.
        const double value = vb::Val(StudentNumbers[i]);
        // Because of >=, a value of 0 still lifts the starting 0 to 1, so records whose numbers
        // have no leading digits give 1.
        if (value >= next)
            next = value + 1;
    }
    if (!std::isfinite(next) || next > LargestStudentNumber) {
        vb::MsgBox(QStringLiteral("Student Number cannot be incremented."), vb::vbCritical,
                   QStringLiteral("Student NUmber Error"));
        return;
    }
    // Whole values are written as plain integers, 100000000000000 rather than an exponent form; a
    // fractional value keeps 15 significant digits, so "2.5" gives "3.5".
    InputLine = next == std::floor(next) ? QString::number(static_cast<long long>(next))
                                         : QString::number(next, 'g', 15);
}

// --- Photos ----------------------------------------------------------------------------------

void frmCLEdit::ShowMugShot()
{
    // Photos need a folder and the setting turned on; the class list shrinks to 3180 to uncover
    // the photo area beneath it, and returns to 7080 otherwise.
    if (!PhotoFolder.isEmpty() && ShowStudentPhotos == 1) {
        vb::SetHeight(lstClassList, 3180);
        const int s = SelectedStudent;
        // A selection out of range, such as -1 while adding, leaves the picture and the no-photo
        // panel as they were.
        if (s > 0 && s <= MaxStudents) {
            const QPixmap photo = StudentPhoto(s);
            if (!photo.isNull()) {
                const QSize frame(vb::Px(vb::WidthOf(imgMugShot)), vb::Px(vb::HeightOf(imgMugShot)));
                // The photo is fitted into the image box with its proportions kept.
                imgMugShot->SetPicture(photo.scaled(frame, Qt::KeepAspectRatio, Qt::SmoothTransformation));
                picNoPic->hide();
                imgMugShot->show();
            } else {
                imgMugShot->hide();
                picNoPic->show();
                picNoPic->raise();
            }
        }
    } else {
        imgMugShot->hide();
        picNoPic->hide();
        vb::SetHeight(lstClassList, 7080);
    }
    vb::DoEvents();
}

void frmCLEdit::chkShowPhoto_MouseUp()
{
    // The setting belongs to the user configuration, which is marked for saving.
    ShowStudentPhotos = chkShowPhoto->Value() == vb::vbChecked ? 1 : 0;
    UserConfigChanged = 1;
    ShowMugShot();
}

} // namespace QZ07_98
