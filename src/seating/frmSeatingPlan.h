#pragma once
// The seating plan editor: the classroom as a grid of up to 10 rows of up to 10 seats, the
// students of the plan's list dragged from the class list onto seats, seats without a desk marked
// "X", automatic placement of the rest, lines of X and seating pattern files; the printed plan
// with its print panel, and the photo board with its printed photo sheet. The seat boxes' tags
// are the working copy of the plan; every change ends in RefreshPlacement, which rebuilds the
// shared StudentSeats and SeatMarks from them. Leaving through Back saves a changed plan.
//
// Openers show it modally; the main window sets ScreenCode 6 first and is shown again on leaving,
// every other opener simply regains control.
#include "seating/photo_board.h"

#include "ui/print_choice.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/forms.h"

#include <QPixmap>
#include <QVector>
#include <cstdint>

namespace QZ07_98 {

class frmSeatingPlan : public vb::Form {
    Q_OBJECT
public:
    frmSeatingPlan();

    // ---- controls
    vb::Panel3D *p3dSeatPlan;
    vb::Panel3D *p3dSPClass;
    vb::Panel3D *p3dClass;
    vb::ControlArray<vb::Panel3D> p3dSeat{QStringLiteral("p3dSeat")};
    vb::ListBox *lstClass;
    vb::Label *lblPlaced;
    vb::Label *lblPlaceName;
    vb::Frame *fraPlacement;
    vb::CommandButton *cmdPlaceAlpha;
    vb::CommandButton *cmdPlaceAlphaLR;
    vb::CommandButton *cmdPlaceRND;
    vb::CommandButton *cmdPrint1;
    vb::Frame *fraArrange;
    vb::Label *lblRows;
    vb::Label *lblSPR;
    vb::ComboBox *cboRows;
    vb::ComboBox *cboSPR;
    vb::CommandButton *cmdApply;
    vb::CommandButton *cmdLoadPattern;
    vb::CommandButton *cmdSavePattern;
    vb::CommandButton *cmdClearAll;
    vb::CommandButton *cmdClearX;
    vb::Label *lblClearSeat;
    vb::Image *imgTrash;
    vb::Label *lblXSeat;
    vb::Label *lblXSeatIcon;
    vb::CommandButton *cmdSeatFinished;
    vb::CommandButton *cmdShowNames;
    vb::CommandButton *cmdMugShot;
    vb::Image *imgSeat_DSave;
    vb::Image *imgSPHCIcon;
    // The pop-up that fills a line of seats with X.
    vb::Panel3D *p3dX;
    vb::Label *lblXInsert;
    vb::Label *lblXInsertX;
    vb::ControlArray<vb::Option3D> optX{QStringLiteral("optX")};
    vb::CommandButton *cmdCalcMethPopApply;
    vb::CommandButton *cmdCalcMethPopCancel;
    vb::CommonDialog *CMDialog1;

    // The print panel, in the class panel's place.
    vb::Panel3D *p3dHCSeat;
    vb::Frame *fraGrid;
    vb::Label *lblGridNote;
    vb::CheckBox *chkGrid;
    vb::CheckBox *chkLines;
    vb::Label *lblWith;
    vb::ControlArray<vb::OptionButton> optGNumber{QStringLiteral("optGNumber")};
    vb::Label *lblStartAt;
    vb::TextBox *txtStartAt;
    vb::Frame *fraNOrder;
    vb::Label *lblFirstName;
    vb::Label *lblLastName;
    vb::ControlArray<vb::OptionButton> optNOrder{QStringLiteral("optNOrder")};
    vb::CheckBox *chkFBold;
    vb::CheckBox *chkLBold;
    vb::CheckBox *chkBlank;
    vb::CommandButton *cmdPrint2;
    vb::CommandButton *cmdHCCancel;

    // The photo board in the plan's place, and its side panel in the class panel's place.
    vb::Panel3D *p3dClassMugs;
    vb::ControlArray<vb::Image> imgSeatPlanMug{QStringLiteral("imgSeatPlanMug")};
    vb::ControlArray<vb::Label> lblMugName{QStringLiteral("lblMugName")};
    vb::Panel3D *p3dMugShot;
    vb::Image *imgMugShot;
    vb::Label *lblMugShotMessage;
    vb::CommandButton *cmdPrintMugs;
    vb::CommandButton *cmdPathToMugs;

    // ---- window state, shared by the editor's commands
    int16_t DragItem = 0;       // a student's record index, or 999 for an X
    int16_t DragSourceSeat = 0; // 0 when the drag started in the class list or on the X icon
    // Record indices of the students without a seat in class-list order; element k + 1 belongs
    // to list row k.
    QVector<int16_t> UnplacedStudents;
    int16_t PlacedCount = 0;
    int16_t SeatFormReady = 0;
    int16_t LastListPick = 0;
    int16_t PlanMarkSet = 0;    // 0: the active students of the class (one plan for all sets)
    int16_t UnplacedWarned = 0;
    int16_t PopUpSeat = 0;      // the seat double-clicked for the X pop-up

    // Marks the empty seats of a line through seat as X: kind 0 its row (a column on screen),
    // 1 its position across the rows, 2 both.
    void InsertX(int16_t seat, int16_t kind);

    // Rebuilds StudentSeats and SeatMarks from the seat tags, refills the class list and the
    // count, and enables the commands.
    void RefreshPlacement();
    // Writes the students and the X seats of the shared tables into the seats; takes students
    // who left the plan's list off their seats.
    void ShowSeatNames();
    // Sizes, places and shows the seats of SeatRows × SeatsPerRow and empties the others.
    void LayoutSeats();
    // The unplaced-students warning, into MessageText.
    void WarnUnplacedStudents();

    // The print options between the print panel and the teacher's settings.
    void ShowSeatPrintOptions();
    void StoreSeatPrintOptions();
    // Prints the plan as one page from the settings, "Print blank form" and the start number.
    void PrintSeatingPlan();
    // Builds the photo board on the screen and says in the side panel how it went.
    void ShowMugs();

    // ---- events
    void lstClass_MouseDown(float x, float y);
    void lblXSeatIcon_MouseDown();
    void p3dSeat_MouseDown(int index);
    void p3dSeat_DragDrop(int index);
    void p3dSeat_MouseMove(int index);
    void p3dSeat_DblClick(int index);
    void p3dSeatPlan_MouseMove();
    void cmdApply_Click();
    void cmdSeatFinished_Click();
    void cmdShowNames_Click();
    void cmdPlaceAlpha_Click();
    void cmdPlaceAlphaLR_Click();
    void cmdPlaceRND_Click();
    void cmdCalcMethPopApply_Click();
    void cmdCalcMethPopCancel_Click();
    void cmdClearAll_Click();
    void cmdClearX_Click();
    void cmdSavePattern_Click();
    void cmdLoadPattern_Click();
    void cmdPrint1_Click();
    void cmdHCCancel_Click();
    void cmdPrint2_Click();
    void chkGrid_Click();
    void chkLines_Click();
    void optNOrder_Click();
    void txtStartAt_LostFocus();
    void cmdMugShot_Click();
    void cmdPathToMugs_Click();
    void imgSeatPlanMug_MouseMove(int index);
    void cmdPrintMugs_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;

private:
    void BuildControls();
    void BuildArrangeControls(QWidget *client);
    void BuildXPopUp();
    void BuildPrintPanel(QWidget *client);
    void BuildPhotoBoard(QWidget *client);
    // Marks the teacher's settings changed when the mouse is released on a stored option.
    void SeatOption_MouseUp();
    // The enabling rules of the check boxes and the numbering.
    void EnableNumbering();
    // Lays the photo sheet out on its canvas.
    void PrintPhotoBoard();
    // Puts the seated students' photos and names into a board's frames and strips; counts the
    // photos that could not be shown.
    int FillPhotoFrames(const vb::ControlArray<vb::Image> &frames, const vb::ControlArray<vb::Label> &strips,
                        const PhotoBoardLayout &layout, bool firstIntoSidePanel);
    void ConnectDropTargets();
    // The seat's caption for a student, by SeatNameOrder.
    static QString SeatName(int student);
    void ShowStudentLook(vb::Panel3D *seat, int student);
    void ShowXLook(vb::Panel3D *seat);
    void ResetSeatLook(vb::Panel3D *seat);
    void EmptySeat(vb::Panel3D *seat);
    void MarkChanged();
    // A drop on a target that empties the drag's source seat.
    void EmptySourceSeat(bool resetLook);
    // Gives the unplaced students, in list order, the first empty seats of the walk.
    void PlaceInOrder(const QVector<int> &walk);
    // The seats in use, position by position and within each position row by row.
    QVector<int> LeftToRightWalk() const;
    // Asks the unplaced-students question; true when the teacher wants to go on placing.
    bool GoOnPlacing();
    // Shows the pattern's save or open dialog; false when the teacher cancelled it. The dialogs
    // start in the data folder, then in the folder last used.
    bool AskPatternFile(bool save);

    // True while the print panel is set from the settings: the name order's click then leaves
    // the seats alone, which the activation rebuilds afterwards.
    bool m_showingOptions = false;
    // The printer choice asked by the panel's Print: the window's activation as its dialog closes
    // leaves the print panel as it is.
    PrinterChoiceKeepingView m_printerChoice{this};
    int m_lastHovered = 0;      // the student last shown enlarged by hovering

    QPixmap m_seatPointer;
    QPixmap m_listDragIcon;
    QPixmap m_xDragIcon;
    QString m_patternFolder;
};

} // namespace QZ07_98
