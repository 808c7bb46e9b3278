// The seating plan editor's photo board: a photograph of every seated student at the seat's
// place with the name under it, one photo enlarged in the side panel, the folder of the photo
// files learned from one file the teacher picks, and the printed photo sheet.
#include "seating/frmSeatingPlan.h"

#include "seating/frmMugShots.h"

#include "core/class_tables.h"
#include "core/validation.h"
#include "core/dates.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/seating_timetable.h"
#include "core/shared_values.h"
#include "core/table_limits.h"
#include "core/user_config.h"
#include "ui/busy_buttons.h"
#include "ui/control_helpers.h"
#include "ui/student_photo.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/printer.h"
#include "platform/runtime.h"
#include "platform/vberror.h"

#include <cmath>

namespace QZ07_98 {

namespace {

// Background colour of the message shown under the enlarged photo in the side panel.
constexpr int MessageGrey = 12632256;
// ShowMugs shows this message when at least one seated student's photo loaded, and the next one
// when none did.
const QString FoundPhotos = QStringLiteral("Move your mouse over 'seats' to view full sized photos.");
const QString FindPhotos = QStringLiteral("Please find the folder with the photographs of your students.");

// Rounds a layout coordinate to a whole twip, so the fractional cell positions from
// PhotoBoardGeometry land on integer control positions.
int Twips(double value) { return int(std::nearbyint(value)); }

} // namespace

// Creates 101 photo frames and 101 name strips, indexed 0 to 100, on a board that starts hidden.
// Frame 0 is never positioned or shown for a seat, but FillPhotoFrames copies its picture into
// frames 1 to 100 as their starting picture. Mouse tracking on the board and on each frame lets
// moves arrive without a pressed button. Each frame's move is forwarded with its index to
// imgSeatPlanMug_MouseMove.
void frmSeatingPlan::BuildPhotoBoard(QWidget *client)
{
    p3dClassMugs = new vb::Panel3D(client, QStringLiteral("p3dClassMugs"));
    vb::Move(p3dClassMugs, 180, 600, ScreenBoardWidth, ScreenBoardHeight);
    p3dClassMugs->SetBevelOuter(1);
    p3dClassMugs->setMouseTracking(true);
    vb::SetHelpPlace(p3dClassMugs, QStringLiteral("seating.html"), QStringLiteral("photo-board"));
    for (int n = 0; n <= 100; ++n) {
        auto *frame = imgSeatPlanMug.Add(n, new vb::Image(p3dClassMugs, QString()));
        frame->SetStretch(true);
        frame->setMouseTracking(true);
        frame->hide();
        connect(vb::On(frame), &vb::ControlEvents::MouseMove, this, [this, n] { imgSeatPlanMug_MouseMove(n); });
        auto *strip = lblMugName.Add(n, new vb::Label(p3dClassMugs, QString()));
        strip->SetAlignment(2);
        strip->setFrameShape(QFrame::Box);
        vb::SetBackColor(strip, vb::vbWhite);
        strip->hide();
    }
    p3dClassMugs->hide();

    // The side panel takes the same rectangle as the print panel, so the two are shown one at a
    // time in the class panel's place.
    p3dMugShot = new vb::Panel3D(client, QStringLiteral("p3dMugShot"), QStringLiteral(" Student Pictures"));
    vb::Move(p3dMugShot, 8640, 120, 3135, 6735);
    p3dMugShot->SetAlignment(6);
    vb::SetFontBold(p3dMugShot, true);
    vb::SetHelpPlace(p3dMugShot, QStringLiteral("seating.html"), QStringLiteral("photo-board"));
    imgMugShot = new vb::Image(p3dMugShot, QStringLiteral("imgMugShot"));
    vb::Move(imgMugShot, 120, 600, 2865, 3780);
    imgMugShot->SetStretch(true);
    imgMugShot->SetBorderStyle(1);
    lblMugShotMessage = NewLabel(p3dMugShot, QStringLiteral("lblMugShotMessage"), QString(), 480, 4680, 2175, 735);
    lblMugShotMessage->SetAlignment(2);
    lblMugShotMessage->setWordWrap(true);
    vb::SetBackColor(lblMugShotMessage, MessageGrey);
    cmdPrintMugs = NewButton(p3dMugShot, QStringLiteral("cmdPrintMugs"), QStringLiteral("&Print"), 120, 5640, 2865, 495);
    vb::SetFontName(cmdPrintMugs, QStringLiteral("MS Sans Serif"));
    vb::SetFontSize(cmdPrintMugs, 13.5);
    vb::SetFontBold(cmdPrintMugs, true);
    // Print stays off until ShowMugs finds at least one photo.
    cmdPrintMugs->setEnabled(false);
    connect(cmdPrintMugs, &vb::CommandButton::Click, this, &frmSeatingPlan::cmdPrintMugs_Click);
    cmdPathToMugs = NewButton(p3dMugShot, QStringLiteral("cmdPathToMugs"), QStringLiteral("&Find Photograph Files"),
                              120, 6240, 2865, 375);
    vb::SetFontName(cmdPathToMugs, QStringLiteral("MS Sans Serif"));
    vb::SetFontSize(cmdPathToMugs, 8.25);
    connect(cmdPathToMugs, &vb::CommandButton::Click, this, &frmSeatingPlan::cmdPathToMugs_Click);
    p3dMugShot->hide();
}

// Switches to the photo view and swaps the bold, enabled state between this button and
// cmdShowNames.
void frmSeatingPlan::cmdMugShot_Click()
{
    cmdMugShot->setEnabled(false);
    vb::SetFontBold(cmdMugShot, false);
    vb::SetFontBold(cmdShowNames, true);
    cmdShowNames->setEnabled(true);
    p3dSeatPlan->hide();
    p3dHCSeat->hide();
    p3dClass->hide();
    // The board covers the editor's lower commands; the two labels that reach past it go too.
    lblClearSeat->hide();
    lblXSeat->hide();
    p3dMugShot->show();
    lblMugShotMessage->SetCaption(QString());
    ShowMugs();
}

// Resizes and hides frames 1 to 100, then places the frames of the current plan at index row × 10
// + seat; for example, row 2, seat 3 is index 23. These indices stay within 1 to 100 only while
// SeatRows and SeatsPerRow are at most 10. Every frame is reset to frame 0's picture. Returns how
// many seated members of the plan's mark set had no photo.
int frmSeatingPlan::FillPhotoFrames(const vb::ControlArray<vb::Image> &frames,
                                    const vb::ControlArray<vb::Label> &strips, const PhotoBoardLayout &layout,
                                    bool firstIntoSidePanel)
{
    for (int n = 1; n <= 100; ++n) {
        vb::SetWidth(frames(n), layout.photoWidth);
        vb::SetHeight(frames(n), layout.photoHeight);
        vb::SetWidth(strips(n), layout.cellWidth);
        vb::SetHeight(strips(n), layout.stripHeight);
        frames(n)->hide();
        strips(n)->hide();
    }
    for (int r = 0; r < SeatRows; ++r) {
        for (int p = 1; p <= SeatsPerRow; ++p) {
            const PhotoPlace f = layout.Frame(r, p);
            const PhotoPlace s = layout.Strip(r, p);
            vb::Move(frames(r * 10 + p), Twips(f.left), Twips(f.top));
            vb::Move(strips(r * 10 + p), Twips(s.left), Twips(s.top));
        }
    }
    for (int n = 1; n <= 100; ++n)
        frames(n)->SetPicture(frames(0)->Picture());

    // When firstIntoSidePanel is true, the first photo that loads also goes into the enlarged side
    // panel with its name. Printing passes false, so the screen's side panel is left alone.
    bool shownInPanel = !firstIntoSidePanel;
    int failures = 0;
    for (int s = 1; s <= std::min<int>(StudentCount, MaxStudents); ++s) {
        // A seat number outside 0 to 100 counts as unseated (0). The student is then skipped by
        // the test below.
        const int seat = StudentSeats[s] >= 0 && StudentSeats[s] <= 100 ? StudentSeats[s] : 0;
        frames(seat)->hide();
        // Membership is a flat table indexed mark set × StudentStride + student, and only the
        // value 1 counts as a member.
        if (StudentMembership[PlanMarkSet * StudentStride + s] != 1 || seat == 0)
            continue;
        vb::Image *frame = frames(seat);
        frame->SetAppearance(0);
        frame->SetBorderStyle(0);
        frame->show();
        strips(seat)->show();
        strips(seat)->raise();
        // The seat's tag names the student on the editor's seat.
        int shown = int(vb::Val(vb::TagOf(p3dSeat(seat))));
        if (shown < 1 || shown > StudentCount)
            shown = s;
        const QPixmap photo = StudentPhoto(shown);
        strips(seat)->SetCaption(SeatName(shown));
        // A missing photo still shows the frame with a border and the strip with the name, and it
        // counts as a failure.
        if (photo.isNull()) {
            frame->SetBorderStyle(1);
            ++failures;
            continue;
        }
        frame->SetPicture(photo);
        if (!shownInPanel) {
            imgMugShot->SetPicture(photo);
            imgMugShot->show();
            p3dMugShot->SetCaption(u' ' + SeatName(shown));
            shownInPanel = true;
        }
    }
    return failures;
}

// Hides the board while it refills, clears the enlarged photo and lays the board out at screen
// size. If every placed student failed (for example, 20 placed and 20 failures), it opens the
// folder search. An accepted pick there calls ShowMugs again, so the teacher is asked again until
// a photo loads, the dialog is cancelled or a pick is refused.
void frmSeatingPlan::ShowMugs()
{
    p3dSeatPlan->hide();
    p3dClassMugs->hide();
    vb::SetHeight(p3dClassMugs, ScreenBoardHeight);
    imgMugShot->SetPicture(QPixmap());
    const PhotoBoardLayout layout =
        PhotoBoardGeometry(ScreenBoardWidth, ScreenBoardHeight, SeatRows, SeatsPerRow, ScreenStripHeight);
    p3dClassMugs->show();
    p3dClassMugs->raise();
    const int failures = FillPhotoFrames(imgSeatPlanMug, lblMugName, layout, true);
    if (failures < PlacedCount) {
        lblMugShotMessage->SetCaption(FoundPhotos);
        vb::SetFontBold(cmdPrintMugs, true);
        cmdPrintMugs->setEnabled(true);
        return;
    }
    lblMugShotMessage->SetCaption(FindPhotos);
    cmdPrintMugs->setEnabled(false);
    vb::SetFontBold(cmdPrintMugs, false);
    cmdPathToMugs_Click();
}

void frmSeatingPlan::cmdPathToMugs_Click()
{
    vb::MsgBox(QStringLiteral("Please use the 'Look in' list in the next dialog box to find the path to the "
                              "photographs of your students. You're looking for files named using Student Numbers "
                              "with 'BMP' or 'JPG' at the end. \n\nTo complete the process, click on any one of "
                              "these files to place its name in the 'File Name' box and then click on 'Open'."),
               vb::vbInformation | vb::vbOKOnly, QStringLiteral("PATH TO STUDENT PHOTOGRAPHS"));
    // With CancelError set, Cancel raises a VbError numbered errCancel. It is caught below and
    // ends the search without a change, while any other error is rethrown.
    CMDialog1->CancelError = true;
    CMDialog1->FileName = QString();
    // The dialog opens in the folder learned before, or in the data root when none is known yet.
    CMDialog1->InitDir = PhotoFolder.isEmpty() ? DataRoot : vb::ResolveExistingPath(PhotoFolder);
    CMDialog1->DefaultExt = QString();
    CMDialog1->DialogTitle = QStringLiteral("Find Student Photographs");
    CMDialog1->Filter = QStringLiteral("JPeg (*.jpg)|*.jpg|Bit Map (*.bmp)|*.bmp");
    CMDialog1->Flags = vb::cdlOFNFileMustExist | vb::cdlOFNHideReadOnly;
    try {
        CMDialog1->ShowOpen();
    } catch (const vb::VbError &e) {
        if (e.number() == vb::errCancel)
            return;
        throw;
    }
    const QString picked = CMDialog1->FileName;
    if (picked.isEmpty())
        return;
    // The extension is the pick's last four characters, compared case-insensitively. The folder is
    // everything up to and including the last slash or backslash; for example, "C:\Pics\1234.JPG"
    // gives "c:\pics\" after lowercasing and ".JPG" as typed.
    const QString extension = picked.right(4);
    const qsizetype separator = std::max(picked.lastIndexOf(u'/'), picked.lastIndexOf(u'\\'));
    const QString upper = extension.toUpper();
    if ((upper != QStringLiteral(".JPG") && upper != QStringLiteral(".BMP")) || separator < 0) {
        // A refused pick leaves the folder and extension learned before.
        vb::MsgBox(QStringLiteral("Invalid Path (") + picked + QStringLiteral(") or Extension (") + extension +
                       QStringLiteral(") to student photo files."),
                   vb::vbOKOnly, QStringLiteral("PHOTO FILE ERROR"));
        return;
    }
    // A folder the settings cannot keep still shows its photos for this session.
    PathHeld(picked.left(separator + 1), QStringLiteral("PHOTO FILE ERROR"), true);
    // Marks the program settings as changed, so the new folder and extension are kept with them.
    ProgramConfigChanged = 1;
    PhotoFolder = picked.left(separator + 1).toLower();
    PhotoExtension = extension;
    ShowMugs();
}

// Moving over a frame shows that seat's student enlarged in the side panel. m_lastHovered skips
// the repeat work while the pointer stays on the same student. The picture is copied from the
// frame, so a missing photo shows the frame's blank picture.
void frmSeatingPlan::imgSeatPlanMug_MouseMove(int index)
{
    if (index < 1 || index > 100)
        return;
    const int s = int(vb::Val(vb::TagOf(p3dSeat(index))));
    if (s < 1 || s > StudentCount || s == m_lastHovered)
        return;
    p3dMugShot->SetCaption(u' ' + SeatName(s));
    imgMugShot->SetPicture(imgSeatPlanMug(index)->Picture());
    imgMugShot->show();
    m_lastHovered = s;
}

// Fills the frmMugShots form's own board at sheet size with the school, teacher, location and date
// captions, but prints nothing itself.
void frmSeatingPlan::PrintPhotoBoard()
{
    frmMugShots &canvas = vb::FormOf<frmMugShots>();
    const int areaHeight = SheetBoardHeight();
    vb::Move(canvas.p3dClassMugs, 240, 1080, SheetBoardWidth, areaHeight);

    canvas.p3dSPClass->SetCaption(p3dSPClass->Caption());
    canvas.lblMugSchool->SetCaption(SchoolName);
    canvas.lblMugTeacher->SetCaption(ClassTeacher);
    // MarkSetLocationText and FormatToday fill the shared MessageText and FormattedDate. Each must
    // run just before the caption that reads its result.
    MarkSetLocationText();
    canvas.lblMugTimeTable->SetCaption(MessageText);
    FormatToday(DateFormat);
    canvas.lblMugDate->SetCaption(FormattedDate);

    canvas.Layout = PhotoBoardGeometry(SheetBoardWidth, areaHeight, SeatRows, SeatsPerRow, SheetStripHeight);
    FillPhotoFrames(canvas.imgSeatPlanMug, canvas.lblMugName, canvas.Layout, false);
}

void frmSeatingPlan::cmdPrintMugs_Click()
{
    // The Print button stays off for the whole of this scope, including a failed print.
    const ButtonsOffWhileBusy busy({cmdPrintMugs});
    PrintPhotoBoard();
    vb::PrintCommand command(QStringLiteral("Photo Board"));
    try {
        vb::FormOf<frmMugShots>().PrintForm();
    } catch (...) {
        vb::Printer().KillDoc();
        throw;
    }
}

} // namespace QZ07_98
