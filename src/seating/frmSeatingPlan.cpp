// The seating plan editor: its controls, opening, the seat layout, the seats' names and looks,
// the class list of unplaced students, the unplaced-students warning and leaving.
#include "seating/frmSeatingPlan.h"

#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/seating_timetable.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "core/line_break.h"
#include "ui/control_helpers.h"
#include "platform/dragdrop.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

namespace QZ07_98 {

namespace {

// Size of the seat plan panel; LayoutSeats fits the seats into a fixed area of 7845 by 5790 inside
// it.
constexpr int PlanWidth = 8055;
constexpr int PlanHeight = 6015;
// Size of the side panel that holds the unplaced students and the placement commands.
constexpr int ClassPanelWidth = 3135;
constexpr int ClassPanelHeight = 6735;
// Captions of the leave button: Back while nothing has changed, and Save once MarkChanged has run
// or RefreshPlacement finds SeatingChanged set. Form_Activate puts Back again.
const QString BackCaption = QStringLiteral("< &Back");
const QString SaveCaption = QStringLiteral("&Save");

// Loads the named picture as a PNG from the :/seating/ resources.
QPixmap Picture(const char *name)
{
    return QPixmap(QStringLiteral(":/seating/") + QString::fromLatin1(name) + QStringLiteral(".png"));
}

// Rows and seats per row run from 2 to 10. The two lists offer exactly these values, and the seat
// numbers r*10+p need at most ten of each.
bool ValidPlanSize(int n) { return n >= 2 && n <= 10; }

} // namespace

// The pointer and drag icons are loaded before BuildControls, which hands them to the seats, the
// list and the X icon.
frmSeatingPlan::frmSeatingPlan() : vb::Form(QStringLiteral("frmSeatingPlan"))
{
    m_seatPointer = Picture("pointer");
    m_listDragIcon = Picture("student_drag");
    m_xDragIcon = Picture("x_drag");
    BuildControls();
    vb::SetHelpPlace(this, QStringLiteral("seating.html"), QStringLiteral("seating-plan"));
}

// Builds the window's controls and connects each one to its handler. The seats are made before the
// pop-up that sits among them, and the print panel, the photo board and the drop targets come
// after all the rest.
void frmSeatingPlan::BuildControls()
{
    QWidget *client = this;

    // --- The plan and its seats -----------------------------------------------------------------
    p3dSeatPlan = new vb::Panel3D(client, QStringLiteral("p3dSeatPlan"));
    vb::Move(p3dSeatPlan, 180, 600, PlanWidth, PlanHeight);
    p3dSeatPlan->SetBevelOuter(1);
    // The seats' tool tips and the pop-up's closing follow the pointer without a button held.
    p3dSeatPlan->setMouseTracking(true);
    connect(vb::On(p3dSeatPlan), &vb::ControlEvents::MouseMove, this, [this] { p3dSeatPlan_MouseMove(); });
    // Seats run from 0 to 100. LayoutSeats places only 1 to 100, numbered r*10+p with row r from 0
    // and seat p from 1, so row 2 seat 3 is seat 23. Seat 0 stays hidden, and ShowSeatNames
    // empties it for any student without a seat.
    for (int n = 0; n <= 100; ++n) {
        auto *seat = p3dSeat.Add(n, new vb::Panel3D(p3dSeatPlan, QString()));
        vb::SetBackColor(seat, vb::vbWhite);
        vb::SetMouseIcon(seat, m_seatPointer);
        vb::SetDragIcon(seat, m_listDragIcon);
        seat->hide();
        seat->setMouseTracking(true);
        vb::ControlEvents *events = vb::On(seat);
        // Each handler receives the seat's number n.
        connect(events, &vb::ControlEvents::MouseDown, this, [this, n] { p3dSeat_MouseDown(n); });
        connect(events, &vb::ControlEvents::MouseMove, this, [this, n] { p3dSeat_MouseMove(n); });
        connect(events, &vb::ControlEvents::DblClick, this, [this, n] { p3dSeat_DblClick(n); });
        connect(events, &vb::ControlEvents::DragDrop, this, [this, n] { p3dSeat_DragDrop(n); });
    }
    BuildXPopUp();

    p3dSPClass = new vb::Panel3D(client, QStringLiteral("p3dSPClass"));
    vb::Move(p3dSPClass, 120, 60, 8175, 435);
    vb::SetFontBold(p3dSPClass, true);
    vb::SetFontSize(p3dSPClass, 9.75);

    // --- The class panel: the unplaced students and the placement commands ---------------------
    p3dClass = new vb::Panel3D(client, QStringLiteral("p3dClass"));
    vb::Move(p3dClass, 8640, 120, ClassPanelWidth, ClassPanelHeight);
    lblPlaced = NewLabel(p3dClass, QStringLiteral("lblPlaced"), QString(), 120, 120, 2895, 255);
    vb::SetFontBold(lblPlaced, true);
    lstClass = new vb::ListBox(p3dClass, QStringLiteral("lstClass"));
    vb::Move(lstClass, 120, 420, 2895, 2895);
    vb::SetMouseIcon(lstClass, m_seatPointer);
    vb::SetDragIcon(lstClass, m_listDragIcon);
    // Only the pointer's x and y reach lstClass_MouseDown.
    connect(vb::On(lstClass), &vb::ControlEvents::MouseDown, this,
            [this](int, int, float x, float y) { lstClass_MouseDown(x, y); });
    lblPlaceName = NewLabel(p3dClass, QStringLiteral("lblPlaceName"), QStringLiteral("Drag names to seat locations."),
                            120, 3360, 2895, 255);
    vb::SetForeColor(lblPlaceName, vb::vbBlue);

    fraPlacement = NewFrame(p3dClass, QStringLiteral("fraPlacement"), QStringLiteral("Place Remaining Students"), 120,
                            3690, 2895, 1665);
    cmdPlaceAlpha = NewButton(fraPlacement, QStringLiteral("cmdPlaceAlpha"),
                              QStringLiteral("Alphabetically - &Front to Back"), 120, 300, 2655, 390);
    cmdPlaceAlphaLR = NewButton(fraPlacement, QStringLiteral("cmdPlaceAlphaLR"),
                                QStringLiteral("Alphabetically - Left to &Right"), 120, 750, 2655, 390);
    cmdPlaceRND = NewButton(fraPlacement, QStringLiteral("cmdPlaceRND"), QStringLiteral("Ra&ndomly"), 120, 1200, 2655,
                            390);
    connect(cmdPlaceAlpha, &vb::CommandButton::Click, this, &frmSeatingPlan::cmdPlaceAlpha_Click);
    connect(cmdPlaceAlphaLR, &vb::CommandButton::Click, this, &frmSeatingPlan::cmdPlaceAlphaLR_Click);
    connect(cmdPlaceRND, &vb::CommandButton::Click, this, &frmSeatingPlan::cmdPlaceRND_Click);

    cmdPrint1 = NewButton(p3dClass, QStringLiteral("cmdPrint1"), QStringLiteral("&Print"), 120, 5490, 2895, 420);
    connect(cmdPrint1, &vb::CommandButton::Click, this, &frmSeatingPlan::cmdPrint1_Click);
    // The switch between the editor and the photo board stays in sight under either side panel.
    cmdShowNames = NewButton(client, QStringLiteral("cmdShowNames"), QStringLiteral("&Edit"), 8640, 8340, 1500, 420);
    connect(cmdShowNames, &vb::CommandButton::Click, this, &frmSeatingPlan::cmdShowNames_Click);
    cmdMugShot = NewButton(client, QStringLiteral("cmdMugShot"), QStringLiteral("P&hotographs"), 10275, 8340, 1500,
                           420);
    connect(cmdMugShot, &vb::CommandButton::Click, this, &frmSeatingPlan::cmdMugShot_Click);
    // Stays disabled until RefreshPlacement finds at least one placed student.
    cmdMugShot->setEnabled(false);

    BuildArrangeControls(client);

    // --- Leaving ----------------------------------------------------------------------------------
    imgSeat_DSave = new vb::Image(client, QStringLiteral("imgSeat_DSave"));
    imgSeat_DSave->SetPicture(Picture("saving"));
    vb::Move(imgSeat_DSave, 10080, 6960, 480, 480);
    cmdSeatFinished = NewButton(client, QStringLiteral("cmdSeatFinished"), BackCaption, 10080, 7560, 1695, 555);
    connect(cmdSeatFinished, &vb::CommandButton::Click, this, &frmSeatingPlan::cmdSeatFinished_Click);

    CMDialog1 = new vb::CommonDialog(this, QStringLiteral("CMDialog1"));
    BuildPrintPanel(client);
    BuildPhotoBoard(client);
    ConnectDropTargets();
}

void frmSeatingPlan::BuildArrangeControls(QWidget *client)
{
    fraArrange = NewFrame(client, QStringLiteral("fraArrange"), QStringLiteral("Seat Arrangement"), 180, 6720, 5175,
                          1395);
    lblRows = NewLabel(fraArrange, QStringLiteral("lblRows"), QStringLiteral("Rows:"), 120, 345, 615, 255);
    cboRows = new vb::ComboBox(fraArrange, QStringLiteral("cboRows"), 2);
    vb::Move(cboRows, 735, 285, 735, 315);
    lblSPR = NewLabel(fraArrange, QStringLiteral("lblSPR"), QStringLiteral("Seats per Row:"), 1560, 345, 1440, 255);
    cboSPR = new vb::ComboBox(fraArrange, QStringLiteral("cboSPR"), 2);
    vb::Move(cboSPR, 3015, 285, 735, 315);
    cmdApply = NewButton(fraArrange, QStringLiteral("cmdApply"), QStringLiteral("&Apply"), 3900, 255, 1155, 390);
    connect(cmdApply, &vb::CommandButton::Click, this, &frmSeatingPlan::cmdApply_Click);
    cmdLoadPattern = NewButton(fraArrange, QStringLiteral("cmdLoadPattern"), QStringLiteral("&Load a Pattern"), 120,
                               810, 2415, 420);
    connect(cmdLoadPattern, &vb::CommandButton::Click, this, &frmSeatingPlan::cmdLoadPattern_Click);
    cmdSavePattern = NewButton(fraArrange, QStringLiteral("cmdSavePattern"), QStringLiteral("Sa&ve a Pattern"), 2640,
                               810, 2415, 420);
    connect(cmdSavePattern, &vb::CommandButton::Click, this, &frmSeatingPlan::cmdSavePattern_Click);

    cmdClearAll = NewButton(client, QStringLiteral("cmdClearAll"), QStringLiteral("Clear St&udents"), 5520, 6840, 1815,
                            420);
    connect(cmdClearAll, &vb::CommandButton::Click, this, &frmSeatingPlan::cmdClearAll_Click);
    cmdClearX = NewButton(client, QStringLiteral("cmdClearX"), QStringLiteral("Clear ' &X '"), 5520, 7380, 1815, 420);
    connect(cmdClearX, &vb::CommandButton::Click, this, &frmSeatingPlan::cmdClearX_Click);

    imgTrash = new vb::Image(client, QStringLiteral("imgTrash"));
    imgTrash->SetPicture(Picture("trash"));
    vb::Move(imgTrash, 7500, 6780, 480, 480);
    lblClearSeat = NewLabel(client, QStringLiteral("lblClearSeat"), QStringLiteral("Drag a name here to clear a location."),
                            8040, 6780, 1920, 555);
    lblClearSeat->setWordWrap(true);
    lblXSeatIcon = NewLabel(client, QStringLiteral("lblXSeatIcon"), QStringLiteral("X"), 7500, 7500, 480, 480);
    lblXSeatIcon->SetAlignment(2);
    lblXSeatIcon->setFrameShape(QFrame::Box);
    vb::SetFontSize(lblXSeatIcon, 18);
    vb::SetFontBold(lblXSeatIcon, true);
    vb::SetForeColor(lblXSeatIcon, vb::vbRed);
    vb::SetBackColor(lblXSeatIcon, vb::vbWhite);
    vb::SetDragIcon(lblXSeatIcon, m_xDragIcon);
    vb::SetMouseIcon(lblXSeatIcon, m_seatPointer);
    vb::SetMousePointer(lblXSeatIcon, vb::vbCustom);
    connect(vb::On(lblXSeatIcon), &vb::ControlEvents::MouseDown, this, [this] { lblXSeatIcon_MouseDown(); });
    lblXSeat = NewLabel(client, QStringLiteral("lblXSeat"),
                        QStringLiteral("Drag this icon to locations that you don't want printed."), 8040, 7500, 1920,
                        735);
    lblXSeat->setWordWrap(true);
}

// The X pop-up lies inside the seat plan panel among the seats and starts hidden, with Vertically
// chosen so that one option is always set.
void frmSeatingPlan::BuildXPopUp()
{
    p3dX = new vb::Panel3D(p3dSeatPlan, QStringLiteral("p3dX"));
    vb::Move(p3dX, 2940, 2100, 2175, 1800);
    p3dX->SetBevelInner(1);
    lblXInsert = NewLabel(p3dX, QStringLiteral("Label1"), QStringLiteral("Insert a line of"), 120, 120, 1335, 255);
    lblXInsertX = NewLabel(p3dX, QStringLiteral("Label2"), QStringLiteral("X"), 1500, 30, 420, 420);
    vb::SetFontSize(lblXInsertX, 18);
    vb::SetFontBold(lblXInsertX, true);
    vb::SetForeColor(lblXInsertX, vb::vbRed);
    const char *kinds[] = {"Vertically", "Horizontally", "Both"};
    for (int i = 0; i < 3; ++i) {
        auto *opt = optX.Add(i, new vb::Option3D(p3dX, QString(), QString::fromLatin1(kinds[i])));
        vb::Move(opt, 240, 480 + i * 285, 1695, 255);
    }
    cmdCalcMethPopApply = NewButton(p3dX, QStringLiteral("cmdCalcMethPopApply"), QStringLiteral("Apply"), 120, 1335,
                                    915, 345);
    connect(cmdCalcMethPopApply, &vb::CommandButton::Click, this, &frmSeatingPlan::cmdCalcMethPopApply_Click);
    cmdCalcMethPopCancel = NewButton(p3dX, QStringLiteral("cmdCalcMethPopCancel"), QStringLiteral("Cancel"), 1140,
                                     1335, 915, 345);
    connect(cmdCalcMethPopCancel, &vb::CommandButton::Click, this, &frmSeatingPlan::cmdCalcMethPopCancel_Click);
    optX(0)->setChecked(true);
    p3dX->hide();
}

// Puts the window in its starting state: fixed size, side panels and pop-up hidden, and every
// photo name strip and every seat, seat 0 included, emptied, plain and hidden.
void frmSeatingPlan::Form_Load()
{
    SetFixedSizeTwips(12000, 9000);
    p3dSeatPlan->SetCaption(QString());
    p3dX->hide();
    p3dHCSeat->hide();
    p3dMugShot->hide();
    p3dClassMugs->hide();
    chkBlank->SetValue(vb::vbUnchecked);
    for (int n = 0; n <= 100; ++n) {
        vb::Label *strip = lblMugName(n);
        strip->hide();
        strip->SetCaption(QString());
        vb::SetFontBold(strip, false);
        vb::SetForeColor(strip, vb::vbBlack);
    }
    for (int n = 0; n <= 100; ++n) {
        vb::Panel3D *seat = p3dSeat(n);
        EmptySeat(seat);
        ResetSeatLook(seat);
        seat->hide();
    }
    lblPlaced->SetCaption(QString());
    vb::SetFontBold(cmdShowNames, false);
    // The editor switch stays off while the editor itself is showing.
    cmdShowNames->setEnabled(false);
}

// Rebuilds the editor each time the window comes forward, except when it returns from the printer
// choice, which leaves the plan as it was. SeatFormReady is 0 during the rebuild and becomes 1
// only at its end.
void frmSeatingPlan::Form_Activate()
{
    if (m_printerChoice.BackFromChoice())
        return;
    p3dClass->hide();
    p3dHCSeat->hide();
    lblPlaceName->hide();
    SeatFormReady = 0;
    UnplacedWarned = 0;
    imgSeat_DSave->hide();
    imgSPHCIcon->hide();
    cmdSeatFinished->SetCaption(BackCaption);

    QString heading = ClassHeading;
    // With one plan for the class, the plan belongs to mark set 0. Otherwise it belongs to the
    // current mark set, whose description joins the heading.
    if (OneSeatingPlan == 1) {
        PlanMarkSet = 0;
    } else {
        heading += QStringLiteral(" - ") + CurrentSetDescription;
        PlanMarkSet = CurrentMarkSet;
    }
    // This comes before LayoutSeats, whose RefreshPlacement walks StudentOrder up to
    // SetStudentCount.
    BuildClassListOrders(PlanMarkSet);
    SetCaption(ProgramTitle + QStringLiteral(" - SEATING - ") + heading);
    p3dSPClass->SetCaption(heading);
    // The window opens on the editor, also when it was left on the photo board.
    p3dMugShot->hide();
    lblClearSeat->show();
    lblXSeat->show();
    vb::SetFontBold(cmdShowNames, false);
    cmdShowNames->setEnabled(false);
    ShowSeatPrintOptions();
    cmdApply->show();

    cboRows->Clear();
    cboSPR->Clear();
    // Item k holds the number k+2, so a value's index is two less: 5 rows selects index 3.
    for (int n = 2; n <= 10; ++n) {
        cboRows->AddItem(QString::number(n));
        cboSPR->AddItem(QString::number(n));
    }
    // The plan is read only while SeatingLoaded is 0; otherwise the shared plan in StudentSeats
    // and SeatMarks is shown as it stands.
    if (SeatingLoaded == 0)
        LoadSeatingPlan();
    // Rows and seats per row come from the teacher's configuration when the class has no plan;
    // a value the seat grid cannot hold gives the built-in room.
    if (!ValidPlanSize(SeatRows) || !ValidPlanSize(SeatsPerRow)) {
        SeatRows = 5;
        SeatsPerRow = 7;
    }
    cboRows->SetListIndex(SeatRows - 2);
    cboSPR->SetListIndex(SeatsPerRow - 2);
    if (SeatingLoaded == 1) {
        // The view is rebuilt from the shared plan, which another window may have read anew.
        for (int n = 1; n <= 100; ++n)
            EmptySeat(p3dSeat(n));
        ShowSeatNames();
    }
    // Sizes and places the seats, hides and empties those outside the grid, then rebuilds the
    // placement from the seats.
    LayoutSeats();
    p3dClass->show();
    SeatFormReady = 1;
}

void frmSeatingPlan::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    // The close box leaves as Back does, so that a changed plan is saved, never dropped.
    CloseBoxLeavesAs(this, Cancel, UnloadMode, [this] { cmdSeatFinished_Click(); });
}

// --- Looks of the seats ------------------------------------------------------------------------

QString frmSeatingPlan::SeatName(int student)
{
    // SeatNameOrder 1 gives "Last, First"; any other value gives "First Last".
    if (SeatNameOrder == 1)
        return StudentLastNames[student] + QStringLiteral(", ") + StudentFirstNames[student];
    return StudentFirstNames[student] + u' ' + StudentLastNames[student];
}

// A plain 8.25-point black caption, which also undoes ShowXLook.
void frmSeatingPlan::ResetSeatLook(vb::Panel3D *seat)
{
    vb::SetFontSize(seat, 8.25);
    vb::SetFontBold(seat, false);
    vb::SetForeColor(seat, vb::vbBlack);
}

void frmSeatingPlan::ShowStudentLook(vb::Panel3D *seat, int student)
{
    ResetSeatLook(seat);
    seat->SetCaption(SeatName(student));
}

// Sets only the look and the caption; the caller sets the 999 tag that makes the seat an X.
void frmSeatingPlan::ShowXLook(vb::Panel3D *seat)
{
    vb::SetFontSize(seat, 18);
    vb::SetFontBold(seat, true);
    vb::SetForeColor(seat, vb::vbRed);
    seat->SetCaption(QStringLiteral("X"));
}

// RefreshPlacement reads the tag as the seat's content: empty, a student number, or 999 for an X.
// Clearing the tag empties the seat.
void frmSeatingPlan::EmptySeat(vb::Panel3D *seat)
{
    vb::SetTag(seat, QString());
    seat->SetCaption(QString());
}

// Flags the plan to be saved on leaving and shows Save on the leave button.
void frmSeatingPlan::MarkChanged()
{
    SeatingChanged = 1;
    cmdSeatFinished->SetCaption(SaveCaption);
}

// --- The plan in the seats -----------------------------------------------------------------------

void frmSeatingPlan::LayoutSeats()
{
    // The plan is hidden while its seats are resized and moved; the photo board stays hidden.
    p3dSeatPlan->hide();
    p3dClassMugs->hide();
    // Rows run across and seats run up: the width is split among SeatRows with 30 between rows,
    // and the height among SeatsPerRow with 15 between seats. For 5 rows of 7, each seat is
    // (7845-150)/5 = 1539 wide and (5790-105)/7 = 812 high.
    const int w = vb::CInt(double(7845 - 30 * SeatRows) / SeatRows);
    const int h = vb::CInt(double(5790 - 15 * SeatsPerRow) / SeatsPerRow);
    for (int n = 1; n <= 100; ++n) {
        vb::SetWidth(p3dSeat(n), w);
        vb::SetHeight(p3dSeat(n), h);
    }
    int left = 120;
    for (int r = 0; r < SeatRows; ++r) {
        // Each row starts 120 above the panel's bottom edge and climbs, so seat 1 of a row is the
        // lowest.
        int top = vb::CInt(double(vb::HeightOf(p3dSeatPlan) - 120 - h));
        for (int p = 1; p <= SeatsPerRow; ++p) {
            vb::Panel3D *seat = p3dSeat(r * 10 + p);
            vb::Move(seat, left, top);
            seat->show();
            top -= h + 15;
        }
        // Seats beyond SeatsPerRow are hidden and emptied. Students sitting there when the layout
        // shrinks therefore come back as unplaced when RefreshPlacement reads the tags.
        for (int p = SeatsPerRow + 1; p <= 10; ++p) {
            p3dSeat(r * 10 + p)->hide();
            EmptySeat(p3dSeat(r * 10 + p));
        }
        left += w + 30;
    }
    // Whole rows beyond SeatRows are hidden and emptied in the same way.
    for (int r = SeatRows; r <= 9; ++r) {
        for (int p = 1; p <= 10; ++p) {
            p3dSeat(r * 10 + p)->hide();
            EmptySeat(p3dSeat(r * 10 + p));
        }
    }
    // Keeps the pop-up above the seats that share the plan panel with it.
    p3dX->raise();
    p3dSeatPlan->show();
    RefreshPlacement();
}

// Writes the shared plan into the seats. Each member student's seat gets the student's number as
// its tag and the name as its caption. Then every seat no student took, and that SeatMarks marks
// 999, becomes an X.
void frmSeatingPlan::ShowSeatNames()
{
    for (int s = 1; s <= StudentCount; ++s) {
        // A seat number outside 0 to 100 counts as no seat, seat 0.
        const int seatNo = StudentSeats[s] >= 0 && StudentSeats[s] <= 100 ? StudentSeats[s] : 0;
        vb::Panel3D *seat = p3dSeat(seatNo);
        // Only a value of 1 puts the student in a seat. A value of 0 on a student who has a seat
        // also drops that seat and marks the plan changed; other values leave StudentSeats alone.
        const int16_t member = StudentMembership[PlanMarkSet * StudentStride + s];
        if (member != 1 || seatNo == 0) {
            EmptySeat(seat);
            if (member == 0 && seatNo != 0) {
                StudentSeats[s] = 0;
                MarkChanged();
            }
        } else {
            vb::SetForeColor(seat, vb::vbBlack);
            vb::SetTag(seat, QString::number(s));
            seat->SetCaption(SeatName(s));
        }
    }
    for (int n = 1; n <= 100; ++n) {
        vb::Panel3D *seat = p3dSeat(n);
        if (vb::TagOf(seat).isEmpty() && SeatMarks[n] == 999) {
            ShowXLook(seat);
            vb::SetTag(seat, QStringLiteral("999"));
        }
    }
}

// Rebuilds StudentSeats and SeatMarks from the seat tags, so the seats hold the plan and these
// arrays follow them. It then fills the list with the unplaced students in StudentOrder and
// updates the count, the pointers and the commands.
void frmSeatingPlan::RefreshPlacement()
{
    // One slot for each student of the set, plus the unused slot 0; a negative count still gives
    // one slot.
    UnplacedStudents = QVector<int16_t>(std::max<int>(SetStudentCount, 0) + 1, 0);
    for (int s = 0; s < StudentStride; ++s)
        StudentSeats[s] = 0;
    for (int n = 0; n <= 100; ++n)
        SeatMarks[n] = 0;
    for (int n = 1; n <= 100; ++n) {
        vb::Panel3D *seat = p3dSeat(n);
        vb::SetMousePointer(seat, vb::vbDefault);
        const QString tag = vb::TagOf(seat);
        if (tag.isEmpty())
            continue;
        const int v = int(vb::Val(tag));
        // When a tag names the same student on two seats, the higher-numbered seat wins, being the
        // last one read.
        if (v >= 1 && v <= StudentCount)
            StudentSeats[v] = int16_t(n);
        if (v == 999) {
            SeatMarks[n] = 999;
            vb::SetMousePointer(seat, vb::vbCustom);
        }
    }

    PlacedCount = 0;
    lstClass->Clear();
    int unplaced = 0;
    for (int i = 1; i <= SetStudentCount; ++i) {
        const int s = StudentOrder[i];
        if (StudentSeats[s] == 0) {
            UnplacedStudents[++unplaced] = int16_t(s);
            // Numbers below 10 get two leading spaces so they line up with two-digit ones, as in "
            // 3. Last, First (F)".
            lstClass->AddItem((i < 10 ? QStringLiteral("  ") : QString()) + QString::number(i) +
                              QStringLiteral(". ") + StudentLastNames[s] + QStringLiteral(", ") +
                              StudentFirstNames[s] + QStringLiteral(" (") + StudentGenders[s] + u')');
            // LastListPick counts from 1 and the list from 0: a pick of 4 is selected once the
            // list holds four entries.
            if (LastListPick > 0 && lstClass->ListCount() >= LastListPick)
                lstClass->SetListIndex(LastListPick - 1);
        } else {
            vb::Panel3D *seat = p3dSeat(StudentSeats[s]);
            ResetSeatLook(seat);
            vb::SetMousePointer(seat, vb::vbCustom);
            ++PlacedCount;
        }
        // Any refresh with at least one student in the set lets the unplaced warning show again.
        UnplacedWarned = 0;
    }
    lblPlaced->SetCaption(QStringLiteral("Placed: ") + QString::number(PlacedCount) + QStringLiteral(" of ") +
                          QString::number(SetStudentCount));
    const bool someUnplaced = PlacedCount < SetStudentCount;
    vb::SetMousePointer(lstClass, someUnplaced ? vb::vbCustom : vb::vbDefault);
    lblPlaceName->setVisible(someUnplaced);
    vb::SetFontBold(cmdMugShot, PlacedCount > 0);
    cmdMugShot->setEnabled(PlacedCount > 0);
    const bool listFilled = lstClass->ListCount() > 0;
    // The placement commands can be used only while the list has entries.
    for (vb::CommandButton *b : {cmdPlaceAlpha, cmdPlaceAlphaLR, cmdPlaceRND})
        b->setEnabled(listFilled);
    if (SeatingChanged == 1)
        cmdSeatFinished->SetCaption(SaveCaption);
}

// --- Leaving ---------------------------------------------------------------------------------------

void frmSeatingPlan::WarnUnplacedStudents()
{
    // Builds the question into MessageText: the count, up to five names in list order, then how
    // many more. With 8 unplaced students, five names are listed, followed by "Plus 3 more...".
    const int n = SetStudentCount - PlacedCount;
    QStringList lines;
    lines << (n == 1 ? QStringLiteral("The following student has not been placed:")
                     : QString::number(n) + QStringLiteral(" students have not been placed:"));
    lines << QString();
    int named = 0;
    for (int i = 1; i <= SetStudentCount && named < 5; ++i) {
        const int s = StudentOrder[i];
        if (StudentSeats[s] != 0)
            continue;
        lines << QStringLiteral("   ") + StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s];
        ++named;
    }
    if (n > 5)
        lines << QString() << QStringLiteral("Plus ") + QString::number(n - 5) + QStringLiteral(" more...");
    lines << QString() << QStringLiteral("Do you want to continue placing students?");
    MessageText = lines.join(LF);
    UnplacedWarned = 1;
}

// Returns true when the teacher chooses to keep placing. The question is asked only when some
// student is unplaced and no warning has been given since the last refresh; otherwise the answer
// stays No and leaving goes ahead.
bool frmSeatingPlan::GoOnPlacing()
{
    int answer = vb::vbNo;
    if (PlacedCount < SetStudentCount && UnplacedWarned == 0) {
        WarnUnplacedStudents();
        answer = vb::MsgBox(MessageText, vb::vbYesNo | vb::vbQuestion, QStringLiteral("STUDENTS NOT PLACED"));
    }
    return answer != vb::vbNo;
}

// Leaves unless the teacher goes on placing. A changed plan is saved while the saving image shows;
// then the print options are stored and any changed configuration is saved before the window
// hides.
void frmSeatingPlan::cmdSeatFinished_Click()
{
    if (GoOnPlacing())
        return;
    if (SeatingChanged == 1) {
        imgSeat_DSave->show();
        // Lets the saving image paint before the save holds the program.
        vb::DoEvents();
        SaveSeatingPlan();
        imgSeat_DSave->hide();
    }
    StoreSeatPrintOptions();
    if (ProgramConfigChanged == 1)
        SaveProgramConfig();
    if (UserConfigChanged == 1)
        SaveUserConfig();
    Hide();
    // The main window is shown again only when ScreenCode is 6.
    if (ScreenCode == 6) {
        if (vb::Form *main = vb::FindForm(QStringLiteral("frmMain")))
            main->Show();
    }
}

// Returns from the photo board to the editor: the editor switch turns off and the photographs
// switch on, the photo board and the other panels hide, and the plan and class panel show.
void frmSeatingPlan::cmdShowNames_Click()
{
    vb::SetFontBold(cmdShowNames, false);
    cmdShowNames->setEnabled(false);
    vb::SetFontBold(cmdMugShot, true);
    cmdMugShot->setEnabled(true);
    p3dMugShot->hide();
    p3dHCSeat->hide();
    p3dClassMugs->hide();
    lblClearSeat->show();
    lblXSeat->show();
    p3dSeatPlan->show();
    p3dClass->show();
}

} // namespace QZ07_98
