// The seating plan editor's commands that change many seats at once: rows and seats per row,
// automatic placement, lines of X, clearing, and seating pattern files.
#include "seating/frmSeatingPlan.h"

#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/seating_pattern.h"
#include "core/seating_timetable.h"
#include "core/user_config.h"
#include "core/save_errors.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/vberror.h"

#include <QFileInfo>
#include <cmath>

namespace QZ07_98 {

// --- Rows and seats per row ------------------------------------------------------------------------

void frmSeatingPlan::cmdApply_Click()
{
    // The combo boxes' text is read as a number; the pattern loader sets them by list index value
    // − 2, so their lists run from 2 upward. LayoutSeats then shows the new grid at once, and
    // UserConfigChanged marks the teacher's settings as changed.
    SeatRows = int16_t(vb::Val(cboRows->Text()));
    SeatsPerRow = int16_t(vb::Val(cboSPR->Text()));
    UserConfigChanged = 1;
    MarkChanged();
    LayoutSeats();
}

// --- Placing the remaining students -----------------------------------------------------------------

void frmSeatingPlan::PlaceInOrder(const QVector<int> &walk)
{
    // A set with no students has nothing to place, and the plan is not marked changed.
    if (SetStudentCount <= 0)
        return;
    const int m = lstClass->ListCount();
    // Element i of UnplacedStudents belongs to list row i − 1, so the loop starts at 1 and stops
    // at whichever runs out first: the list rows or the vector.
    for (int i = 1; i <= m && i < UnplacedStudents.size(); ++i) {
        const int s = UnplacedStudents[i];
        int free = 0;
        // The walk is searched from its start for each student, so the first seat with an empty
        // tag wins. X seats hold "999" and student seats hold a record index, so both are skipped.
        for (int seat : walk) {
            if (vb::TagOf(p3dSeat(seat)).isEmpty()) {
                free = seat;
                break;
            }
        }
        // With no empty seat left, this student and every later one stay unplaced.
        if (free == 0)
            break;
        vb::SetTag(p3dSeat(free), QString::number(s));
        p3dSeat(free)->SetCaption(SeatName(s));
        StudentSeats[s] = int16_t(free);
    }
    MarkChanged();
    // RefreshPlacement rebuilds StudentSeats and the class list from the tags just written.
    RefreshPlacement();
}

// Seat numbers are row × 10 + position, with rows counted from 0 and positions from 1. With 3 rows
// of 4 seats the walk is 1, 11, 21, 2, 12, 22, 3, and so on.
QVector<int> frmSeatingPlan::LeftToRightWalk() const
{
    QVector<int> walk;
    for (int p = 1; p <= SeatsPerRow; ++p)
        for (int r = 0; r < SeatRows; ++r)
            walk << r * 10 + p;
    return walk;
}

// Row by row: with 3 rows of 4 seats the walk is 1, 2, 3, 4, 11, 12, and so on.
void frmSeatingPlan::cmdPlaceAlpha_Click()
{
    QVector<int> walk;
    for (int r = 0; r < SeatRows; ++r)
        for (int p = 1; p <= SeatsPerRow; ++p)
            walk << r * 10 + p;
    PlaceInOrder(walk);
}

void frmSeatingPlan::cmdPlaceAlphaLR_Click() { PlaceInOrder(LeftToRightWalk()); }

void frmSeatingPlan::cmdPlaceRND_Click()
{
    vb::Randomize();
    if (SetStudentCount <= 0)
        return;
    const int m = lstClass->ListCount();
    const QVector<int> walk = LeftToRightWalk();
    for (int i = 1; i <= m && i < UnplacedStudents.size(); ++i) {
        const int s = UnplacedStudents[i];
        // The empty seats are gathered again for each student, because the previous student took
        // one of them.
        QVector<int> empty;
        for (int seat : walk)
            if (vb::TagOf(p3dSeat(seat)).isEmpty())
                empty << seat;
        const int n = int(empty.size());
        if (n == 0)
            break;
        const float r = vb::Rnd();
        // Rnd lies in [0, 1); for example r = 0.99 and n = 5 give floor(4.95) + 1 = 5, which is
        // empty[4]. The min keeps k within n.
        const int k = int(std::floor(r * float(n))) + 1;
        const int seat = empty[std::min(k, n) - 1];
        vb::SetTag(p3dSeat(seat), QString::number(s));
        p3dSeat(seat)->SetCaption(SeatName(s));
        StudentSeats[s] = int16_t(seat);
    }
    MarkChanged();
    RefreshPlacement();
}

// --- Lines of X ------------------------------------------------------------------------------------

void frmSeatingPlan::p3dSeat_DblClick(int index)
{
    vb::Panel3D *seat = p3dSeat(index);
    const QString tag = vb::TagOf(seat);
    // Only empty seats or X seats open the pop-up; a seat holding a student does not.
    if (index < 1 || !(tag.isEmpty() || tag == QStringLiteral("999")))
        return;
    // The pop-up opens just below and to the right of the seat, and is pulled back so that it
    // stays inside the plan panel.
    int left = vb::LeftOf(seat) + 60;
    if (left + vb::WidthOf(p3dX) > vb::WidthOf(p3dSeatPlan))
        left = vb::WidthOf(p3dSeatPlan) - vb::WidthOf(p3dX);
    int top = vb::TopOf(seat) + 60;
    if (top + vb::HeightOf(p3dX) > vb::HeightOf(p3dSeatPlan))
        top = vb::HeightOf(p3dSeatPlan) - vb::HeightOf(p3dX);
    vb::Move(p3dX, left, top);
    PopUpSeat = int16_t(index);
    p3dX->raise();
    p3dX->show();
}

void frmSeatingPlan::cmdCalcMethPopApply_Click()
{
    int16_t kind = 0;
    // When several options are set, the last one wins; when none is set, the kind is 0.
    for (int i = 0; i <= 2; ++i)
        if (optX(i)->Value())
            kind = int16_t(i);
    InsertX(PopUpSeat, kind);
    p3dX->hide();
}

void frmSeatingPlan::cmdCalcMethPopCancel_Click() { p3dX->hide(); }

void frmSeatingPlan::p3dSeatPlan_MouseMove() { p3dX->hide(); }

void frmSeatingPlan::InsertX(int16_t seat, int16_t kind)
{
    // Seat numbers outside 1 to 100 are ignored.
    if (seat < 1 || seat > 100)
        return;
    // Only empty seats become X; students and existing X seats are left alone.
    auto markX = [this](int n) {
        vb::Panel3D *box = p3dSeat(n);
        if (!vb::TagOf(box).isEmpty())
            return;
        vb::SetTag(box, QStringLiteral("999"));
        ShowXLook(box);
    };
    if (kind == 0 || kind == 2) {
        // Seat 27 gives r = 2, so seats 21 to 20 + SeatsPerRow are marked.
        const int r = (seat - 1) / 10;
        for (int n = r * 10 + 1; n <= r * 10 + SeatsPerRow; ++n)
            markX(n);
    }
    if (kind == 1 || kind == 2) {
        // Position 10 has a remainder of 0 and is mapped back to 10. Seat 27 marks 7, 17, 27 and
        // so on, once for each of SeatRows rows.
        const int p = seat % 10 == 0 ? 10 : seat % 10;
        for (int i = 0; i < SeatRows; ++i)
            markX(i * 10 + p);
    }
    MarkChanged();
    RefreshPlacement();
    LayoutSeats();
}

// --- Clearing -------------------------------------------------------------------------------------

void frmSeatingPlan::cmdClearAll_Click()
{
    if (vb::MsgBox(QStringLiteral("Do you want to clear ALL student seats?"),
                   vb::vbYesNo | vb::vbQuestion | vb::vbDefaultButton2,
                   QStringLiteral("CLEAR ALL STUDENT SEATS")) != vb::vbYes)
        return;
    // X seats keep their mark; every other seat is emptied.
    for (int n = 1; n <= 100; ++n)
        if (vb::TagOf(p3dSeat(n)) != QStringLiteral("999"))
            EmptySeat(p3dSeat(n));
    MarkChanged();
    RefreshPlacement();
}

void frmSeatingPlan::cmdClearX_Click()
{
    if (vb::MsgBox(QStringLiteral("Do you want to clear all 'X' locations?"),
                   vb::vbYesNo | vb::vbQuestion | vb::vbDefaultButton2, QStringLiteral("CLEAR 'X' LOCATIONS")) !=
        vb::vbYes)
        return;
    // The X look is also reset here, so the seat shows as an ordinary empty seat again.
    for (int n = 1; n <= 100; ++n) {
        if (vb::TagOf(p3dSeat(n)) == QStringLiteral("999")) {
            EmptySeat(p3dSeat(n));
            ResetSeatLook(p3dSeat(n));
        }
    }
    MarkChanged();
    RefreshPlacement();
}

// --- Seating patterns ------------------------------------------------------------------------------

bool frmSeatingPlan::AskPatternFile(bool save)
{
    // With CancelError set, cancelling the dialog throws errCancel, which is caught below and
    // returns false.
    CMDialog1->CancelError = true;
    CMDialog1->FileName = QString();
    // The first dialog starts in DataRoot; later ones start in the folder of the last file chosen,
    // which is stored below.
    CMDialog1->InitDir = m_patternFolder.isEmpty() ? DataRoot : m_patternFolder;
    CMDialog1->DefaultExt = save ? QStringLiteral(".spx") : QString();
    if (save) {
        CMDialog1->DialogTitle = QStringLiteral("Save a Seating Pattern");
        CMDialog1->Filter = QStringLiteral("Schemes (*.spx)|*.spx");
        CMDialog1->Flags = vb::cdlOFNOverwritePrompt | vb::cdlOFNHideReadOnly;
    } else {
        CMDialog1->DialogTitle = QStringLiteral("Load a Seating Pattern ");
        CMDialog1->Filter = QStringLiteral("Seating Pattern (*.spx)|*.spx");
        CMDialog1->Flags = vb::cdlOFNFileMustExist | vb::cdlOFNHideReadOnly;
    }
    try {
        if (save)
            CMDialog1->ShowSave();
        else
            CMDialog1->ShowOpen();
    } catch (const vb::VbError &e) {
        if (e.number() == vb::errCancel)
            return false;
        // Dialog errors other than a cancel are passed on to the caller.
        throw;
    }
    // An empty file name is treated like a cancel.
    if (CMDialog1->FileName.isEmpty())
        return false;
    m_patternFolder = QFileInfo(CMDialog1->FileName).absolutePath();
    return true;
}

void frmSeatingPlan::cmdSavePattern_Click()
{
    if (!AskPatternFile(true))
        return;
    const QString path = CMDialog1->FileName;
    try {
        WriteSeatingPattern(path);
    } catch (const vb::VbError &e) {
        // The error report is told that the file was left unchanged, and no success message
        // follows.
        ShowSaveError(QStringLiteral("Unexpected Error while trying to Save: ") + QStringLiteral("\n\n") +
                          vb::ShownPath(path),
                      path, SaveLeft::FileUnchanged, QStringLiteral("SEATING PATTERN SAVE ERROR: ") + e.description());
        return;
    }
    vb::MsgBox(QStringLiteral("Seating pattern saved as:  ") + vb::ShownPath(path));
}

void frmSeatingPlan::cmdLoadPattern_Click()
{
    if (!AskPatternFile(false))
        return;
    const QString path = CMDialog1->FileName;
    SeatingPattern pattern;
    // An unreadable file leaves the plan, the combo boxes and the seats as they were.
    if (!ReadSeatingPattern(path, pattern)) {
        vb::MsgBox(vb::ShownPath(path) + QStringLiteral("\n\nThis is not a seating pattern: its first line must hold "
                                                        "the rows and the seats per row, two whole numbers from 2 "
                                                        "to 10."),
                   vb::vbCritical, QStringLiteral("SEATING PATTERN ERROR"));
        return;
    }
    ApplySeatingPattern(pattern);
    // The combo lists start at 2, so the value minus 2 is the index; for example, 6 rows selects
    // index 4.
    cboRows->SetListIndex(SeatRows - 2);
    cboSPR->SetListIndex(SeatsPerRow - 2);
    // The pattern went into the shared tables, so ShowSeatNames writes them into the seats before
    // LayoutSeats shows the new grid.
    ShowSeatNames();
    LayoutSeats();
}

} // namespace QZ07_98
