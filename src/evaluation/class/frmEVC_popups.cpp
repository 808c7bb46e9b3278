// The pop-up panels over the views of the class evaluation window (attendance details, the
// Voidel and Zero! list, the calculation method and the adjusting of results), moving them by
// dragging, and the window's attendance display choice.
#include "evaluation/class/frmEVC.h"
#include "evaluation/frmEVC_parts.h"

#include "core/adjusted_results.h"
#include "core/attendance_stats.h"
#include "core/calc/calc_results.h"
#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "ui/movable_panels.h"
#include "platform/application.h"
#include "platform/runtime.h"

namespace QZ07_98 {

using namespace evc;

// Creates the four pop-up panels over the views, all hidden. The Voidel/Zero panel is centred on
// view 0's width, and the calculation-method and attendance panels take its left edge. The adjust
// panel is wider and centred on its own. The method also connects lblOVRMode, made by
// BuildModeView, and cmdEVC_OVR, made by BuildPrintView, so it must run after both.
void frmEVC::BuildPopups()
{
    const int viewWidth = vb::WidthOf(pnlEVC(0));
    const int left = (viewWidth - 4035) / 2;

    p3dNMZ = new VoidelZeroPanel(this, QStringLiteral("optEVCNMZShow"));
    vb::Move(p3dNMZ, left, 2160, 4035, 3000);
    p3dNMZ->kindChosen = [this](int16_t kind) { optEVCNMZShow_MouseUp(kind); };
    p3dNMZ->beforeRows = [this] { EVC_SetVoidelZeroCaption(); };

    p3dCalcMarkPop = new CalcMethodPanel(this, QStringLiteral("lblEVCBump"));
    vb::Move(p3dCalcMarkPop, vb::LeftOf(p3dNMZ), 2160, 4035, 3000);
    // After a method is applied, the format is updated first. A blended method resets the category
    // list to its first item. The class is recalculated before the redraw, so the view shows the
    // new results.
    p3dCalcMarkPop->afterApply = [this](bool blended) {
        evcUpdateFormat(0);
        if (blended)
            cboEVCCat->SetListIndex(0);
        EVC_RecalculateClass();
        EVC_RefreshCurrentView();
    };

    p3dATTDetails = new AttendanceDetailsPanel(
        this, {QStringLiteral("Double click on list to update"), /*fullDates=*/true, /*summaryLines=*/true});
    vb::Move(p3dATTDetails, vb::LeftOf(p3dNMZ), 2160, 4035, 3000);
    p3dATTDetails->refill = [this] { EVC_ShowAttendanceDetails(); };

    // The adjust panel reaches the window only through these hooks: the number format, hiding the
    // other three pop-ups, recalculating and redrawing.
    AdjustResultsPanel::Hooks hooks;
    hooks.numberFormat = [this] { return EvcNumberFormat; };
    hooks.hideOtherPopups = [this] {
        p3dATTDetails->hide();
        p3dNMZ->hide();
        p3dCalcMarkPop->hide();
    };
    hooks.recalculate = [this] { EVC_RecalculateClass(); };
    hooks.redraw = [this] { EVC_RefreshCurrentView(); };
    pnlEVCOVR = new AdjustResultsPanel(this, QStringLiteral("pnlEVCOVR"), QStringLiteral("Vd"), hooks);
    vb::Move(pnlEVCOVR, (viewWidth - 5895) / 2, 2040, 5895, 3735);

    for (QWidget *w : {static_cast<QWidget *>(p3dNMZ), static_cast<QWidget *>(p3dCalcMarkPop),
                       static_cast<QWidget *>(p3dATTDetails), static_cast<QWidget *>(pnlEVCOVR)})
        w->hide();

    // The ways in from the views.
    connect(cmdEVC_OVR, &vb::CommandButton::Click, this, &frmEVC::cmdEVC_OVR_Click);
    connect(vb::On(lblOVRSumm), &vb::ControlEvents::Click, this, vb::Guarded([this] { lblOVRSumm_Click(); }));
    connect(vb::On(lblOVRMode), &vb::ControlEvents::Click, this, vb::Guarded([this] { lblOVRMode_Click(); }));
    for (vb::Label *l : {lblEvalMode, lblEVCCalcMethHeading})
        connect(vb::On(l), &vb::ControlEvents::DblClick, this, vb::Guarded([this] { EVC_ShowCalcMethodPopup(); }));

    // Runs last, once every panel it registers exists.
    MakePopupsMovable();
}

// Hides only the two list panels. The calculation-method and adjust panels stay as they are.
void frmEVC::EVC_HideListPopups()
{
    p3dATTDetails->hide();
    p3dNMZ->hide();
}

// ------------------------------------------------------------------ attendance details

void frmEVC::EVC_ShowAttendanceDetails()
{
    // The adjust panel is hidden so it is not left open beside the attendance details.
    pnlEVCOVR->hide();
    const int16_t s = EvcCurrentStudent;
    // The callback computes the student's attendance figures for Fill.
    const bool filled = p3dATTDetails->Fill(s, [s] {
        CalcAttendanceStats(s, Today8(), SchoolYearStartMonth, MonthBeforeStart());
    });
    if (!filled)
        return; // the panel keeps its visibility
    // The panel is shown only when the student has attendance records, and is raised over the view
    // when it is.
    p3dATTDetails->setVisible(AttendanceDetailsPanel::HasRecords());
    if (p3dATTDetails->isVisible())
        p3dATTDetails->raise();
}

// The details are refilled only when SetOptionsFromCounts reports true.
void frmEVC::EVC_RefreshAttendanceDetails()
{
    if (p3dATTDetails->SetOptionsFromCounts())
        EVC_ShowAttendanceDetails();
}

void frmEVC::ATTRep_Show()
{
    lblAttendance->show();
    optATTRep.ForEach([](int, vb::OptionButton *o) { o->show(); });
}

void frmEVC::ATTRep_Hide()
{
    lblAttendance->hide();
    optATTRep.ForEach([](int, vb::OptionButton *o) { o->hide(); });
}

// Stores the chosen index as AttendanceDisplay and redraws the current view.
void frmEVC::optATTRep_MouseUp(int index)
{
    p3dATTDetails->hide();
    AttendanceDisplay = int16_t(index);
    EVC_RefreshCurrentView();
}

// ------------------------------------------------------------------ Voidel and Zero! entries

void frmEVC::EVC_FillVoidelZeroList(int16_t &kind)
{
    // Any kind other than 0 or 1 becomes 0. Fill returns the kind it actually shows, which goes
    // back to the caller through the reference.
    pnlEVCOVR->hide();
    if (kind < 0 || kind > 1)
        kind = 0;
    kind = p3dNMZ->Fill(kind, EvcCurrentStudent, false);
}

void frmEVC::EVC_SetVoidelZeroCaption()
{
    const int16_t s = EvcCurrentStudent;
    // A student number outside 1..MaxStudents reads as result 0, which gives the Voidel caption.
    const float r = s >= 1 && s <= MaxStudents ? StudentResults[s] : 0.0f;
    QString result;
    if (r == 0)
        result = QStringLiteral("Voidel)");
    else if (r < 0.01f) // a result of Zero! marks only is 0.001
        result = vb::Trim(ZeroMarkText) + QStringLiteral(")");
    else
        result = vb::Format(r, TrimmedNumberFormat()) + QStringLiteral("%)");
    // The caption ends with the result in brackets. For example, a result of 72.5 gives "(72.5%)"
    // after the student's name.
    p3dNMZ->SetCaption(QStringLiteral(" ") + EvcPopupStudentName + QStringLiteral("  (") + result);
}

// The name is stored before the membership check, so the caption's name follows the current
// student. A non-member leaves the panel untouched, and a member with no Zero! or Voidel entries
// hides it. The kind is EvcSeatShow − 2; for example, 3 gives 1, and values outside 0..1 fall back
// to 0 in EVC_FillVoidelZeroList.
void frmEVC::EVC_OpenVoidelZeroPopup()
{
    const int16_t s = EvcCurrentStudent;
    if (s < 1 || s > MaxStudents)
        return;
    EvcPopupStudentName = StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s];
    if (StudentMembership[CurrentMarkSet * StudentStride + s] != 1)
        return;
    if (ZeroCounts[s] + VoidelCounts[s] < 1) {
        p3dNMZ->hide();
        return;
    }
    EVC_LocateCurrentStudent();
    int16_t kind = int16_t(EvcSeatShow - 2);
    EVC_FillVoidelZeroList(kind);
}

void frmEVC::optEVCNMZShow_MouseUp(int index)
{
    int16_t kind = int16_t(index);
    EVC_FillVoidelZeroList(kind);
}

// ------------------------------------------------------------------ calculation method

void frmEVC::EVC_ShowCalcMethodPopup() { p3dCalcMarkPop->Open(); }

// ------------------------------------------------------------------ adjusting results

void frmEVC::OverRideSetup() { pnlEVCOVR->OverRideSetup(); }

void frmEVC::OverRideClassList() { pnlEVCOVR->OverRideClassList(); }

void frmEVC::cmdEVC_OVR_Click()
{
    // The adjust mode is the overall format chosen in the print view.
    AdjustMode = int16_t(SelectedOption(optHCCAFormat));
    OverRideSetup();
}

void frmEVC::lblOVRSumm_Click()
{
    // The adjust mode is the summary format option.
    AdjustMode = int16_t(SelectedOption(optSummCAFormat));
    OverRideSetup();
}

void frmEVC::lblOVRMode_Click()
{
    // Mode 2 is used when adjusting comes from the mode view's label.
    AdjustMode = 2;
    OverRideSetup();
}

// ------------------------------------------------------------------ moving the pop-ups

namespace {

// The names of the controls on which a dragged pop-up may be dropped, besides the window, the
// view buttons and the view panels.
const char *const kDropTargets[] = {
    "pnlEVCTop", "cboEVCCat", "cboEVCTerm", "lblEVCCat", "lblEVCTerm", "lblSelected", "lblEVCAvg100",
    "lblEVCAvg100Val", "lblEVCMedian", "lblEVCMedianVal", "grdEVCSummary", "grdEVCSeat", "lstXPlaced",
    "lblSeatPlan", "lblAll", "lblSeatMissing", "lblTo", "txtMarkLow", "txtMarkHigh", "lstATTDetails",
};

} // namespace

// Only the attendance, Voidel/Zero and adjust panels can be dragged; the calculation-method panel
// is not registered. Drop targets are the window, each named control that findChild finds (missing
// names are skipped), view buttons and panels 0–8, and seat options 0–4. IgnoreOtherDrops comes
// after all targets are added.
void frmEVC::MakePopupsMovable()
{
    auto *mover = new PanelMover(this, EvcDragOffsetX, EvcDragOffsetY);
    mover->AddPanel(p3dATTDetails);
    mover->AddPanel(p3dNMZ);
    mover->AddPanel(pnlEVCOVR);
    mover->AddTarget(this);
    for (const char *name : kDropTargets)
        if (auto *w = findChild<QWidget *>(QString::fromLatin1(name)))
            mover->AddTarget(w);
    for (int i = 0; i <= 8; ++i) {
        mover->AddTarget(cmdEVC(i));
        mover->AddTarget(pnlEVC(i));
    }
    for (int i = 0; i <= 4; ++i)
        if (auto *w = findChild<QWidget *>(QStringLiteral("optEVCSeat(%1)").arg(i)))
            mover->AddTarget(w);
    mover->IgnoreOtherDrops();
}

} // namespace QZ07_98
