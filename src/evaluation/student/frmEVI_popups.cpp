// The pop-up panels of the student evaluation window: the attendance details of the shown
// student, the list of the entries without a mark or with a Zero! mark, the calculation method
// and the adjusting of results, their openers in the strips and the print view, moving them by
// dragging, and the attendance display choice of the bottom strip.
#include "evaluation/student/frmEVI.h"
#include "evaluation/frmEVC_parts.h"

#include "core/adjusted_results.h"
#include "core/attendance_stats.h"
#include "core/calc/calc_results.h"
#include "core/calc/calculation.h"
#include "core/markset_tables.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "ui/movable_panels.h"
#include "platform/application.h"
#include "platform/runtime.h"

namespace QZ07_98 {

using namespace evc;

void frmEVI::BuildPopups()
{
    // The left edge that centres a 4095-wide panel over the 11655-wide area starting at 120: 120 +
    // (11655 - 4095) / 2 = 120 + 3780 = 3900. The calculation-method panel below shares it.
    const int centre = 120 + (11655 - 4095) / 2;

    p3dNMZ = new VoidelZeroPanel(this, QStringLiteral("optEVINMZShow"), /*chooseOnPress=*/true);
    vb::Move(p3dNMZ, centre, 2040, 4095, 2295);
    // Choosing a kind in the panel goes back through NMZ, so the list is refilled and the form's
    // copies of its entries are refreshed.
    p3dNMZ->kindChosen = [this](int16_t kind) { NMZ(kind); };

    p3dATTDetails = new AttendanceDetailsPanel(
        this, {QStringLiteral("Double click to update"), /*fullDates=*/false, /*summaryLines=*/false});
    // Placed 240 left of and above the Voidel/Zero! panel, at 3660 and 1800, with the same size.
    vb::Move(p3dATTDetails, centre - 240, 2040 - 240, 4095, 2295);
    // A refill goes through FillAttendanceDetails, which only shows the panel when the tally has
    // records.
    p3dATTDetails->refill = [this] { FillAttendanceDetails(); };
    // The student's totals, written with the results strip.
    lblATTAbDetail = NewLabel(p3dATTDetails, "lblATTAbDetail", QString(), 2760, 1320, 1260, 420);
    lblATTLDetail = NewLabel(p3dATTDetails, "lblATTLDetail", QString(), 2760, 1800, 1260, 420);

    p3dCalcMarkPop = new CalcMethodPanel(this, QStringLiteral("lblEVIBump"));
    vb::Move(p3dCalcMarkPop, centre, 2040, 4095, 2535);
    // The caption is rebuilt from the new method before anything else. A blended method puts the
    // category box back on its first item. The selection is recalculated before the results are
    // shown and the form updated, so the strip never shows results of the old method.
    p3dCalcMarkPop->afterApply = [this](bool blended) {
        CalcMethodName(CalcMethod, WeightingMethod);
        lblEvalMode->SetCaption(CalcMethodCaption);
        if (blended)
            cboEVICat->SetListIndex(0);
        RecalculateSelection();
        ShowStudentResults();
        eviUpdate();
    };

    // The hooks give the adjusting panel the form's number format, pop-up hiding, recalculation
    // and redraw, so the panel does not reach into the form itself.
    AdjustResultsPanel::Hooks hooks;
    hooks.numberFormat = [this] { return EviNumberFormat; };
    hooks.hideOtherPopups = [this] { HidePopups(); };
    hooks.recalculate = [this] { RecalculateSelection(); };
    hooks.redraw = [this] {
        // The rank line counts the students with a result after the overruled values too.
        CountRankedStudents();
        SelectStudent();
        eviUpdate();
    };
    hooks.noResultWord = QStringLiteral("Voidel");
    pnlEVIOVR = new AdjustResultsPanel(this, QStringLiteral("pnlEVIOVR"), QStringLiteral("NM"), hooks);
    // Centred the same way as the narrower panels: 120 + (11655 - 5895) / 2 = 3000.
    vb::Move(pnlEVIOVR, 120 + (11655 - 5895) / 2, 2040, 5895, 3735);

    // All four panels start hidden; only the openers connected below and the methods of this form
    // show them.
    for (QWidget *w : {static_cast<QWidget *>(p3dNMZ), static_cast<QWidget *>(p3dCalcMarkPop),
                       static_cast<QWidget *>(p3dATTDetails), static_cast<QWidget *>(pnlEVIOVR)})
        w->hide();

    // The ways in.
    for (vb::Label *l : {lblCalcMeth, lblEvalMode, lblSelected})
        connect(vb::On(l), &vb::ControlEvents::DblClick, this, vb::Guarded([this] { ShowCalcMethodPopup(); }));
    // Each result label of the strip opens the adjusting panel in its own mode: the average 0, the
    // suggested grade 1, the mode 2.
    const struct {
        vb::Label *label;
        int16_t mode;
    } adjusters[] = {{lblEVIAvg100Val, 0}, {lblEVISuggGradeVal, 1}, {lblEVIModeVal, 2}};
    for (const auto &a : adjusters) {
        // The mode is copied so that each lambda captures its own value rather than the loop
        // element.
        const int16_t mode = a.mode;
        connect(vb::On(a.label), &vb::ControlEvents::DblClick, this, vb::Guarded([this, mode] {
                    AdjustMode = mode;
                    OverRideSetup();
                }));
    }
    connect(cmdOverRide, &vb::CommandButton::Click, this, &frmEVI::cmdOverRide_Click);
    cmdOverRide->setEnabled(true);
    connect(vb::On(lblEVIMissingNM), &vb::ControlEvents::Click, this, vb::Guarded([this] {
                // The list opens only when the shown student has such entries. NMZ takes the kind
                // by reference, so a local variable is passed: 0 for Voidel entries here, 1 for
                // Zero! entries below.
                if (VoidelCounts[EviStudent] > 0) {
                    int16_t kind = 0;
                    NMZ(kind);
                }
            }));
    connect(vb::On(lblEVIMissingZ), &vb::ControlEvents::Click, this, vb::Guarded([this] {
                if (ZeroCounts[EviStudent] > 0) {
                    int16_t kind = 1;
                    NMZ(kind);
                }
            }));
    connect(vb::On(lblAttend), &vb::ControlEvents::Click, this, vb::Guarded([this] { lblAttend_Click(); }));
    // The absent and late values react on mouse up rather than on click.
    AfterMouseUp(lblEVIAbsentVal, this, [this] { lblEVIAbsentVal_MouseUp(); });
    AfterMouseUp(lblEVILateVal, this, [this] { lblEVILateVal_MouseUp(); });
}

// pnlEVIOVR is left alone, because its hideOtherPopups hook calls this method while it is being
// shown.
void frmEVI::HidePopups()
{
    p3dATTDetails->hide();
    p3dNMZ->hide();
    p3dCalcMarkPop->hide();
}

// ------------------------------------------------------------------ Voidel and Zero! entries

void frmEVI::NMZ(int16_t &kind)
{
    pnlEVIOVR->hide();
    p3dCalcMarkPop->hide();
    // Fill may return a different kind than the one asked for, and it is written back through the
    // reference. The panel's entry list and count are then copied into the form's fields.
    kind = p3dNMZ->Fill(kind, EviStudent, true);
    EviNmzEntries = p3dNMZ->NmzEntries;
    EviNmzCount = p3dNMZ->NmzEntryCount;
    p3dNMZ->raise();
    p3dNMZ->setFocus();
}

// ------------------------------------------------------------------ calculation method

void frmEVI::ShowCalcMethodPopup()
{
    p3dATTDetails->hide();
    p3dNMZ->hide();
    pnlEVIOVR->hide();
    // The other three panels are hidden first, so the calculation-method panel is the only pop-up
    // left open.
    p3dCalcMarkPop->Open();
    p3dCalcMarkPop->raise();
}

// ------------------------------------------------------------------ adjusting results

void frmEVI::OverRideSetup()
{
    // Callers set AdjustMode before this; the double-click openers and cmdOverRide_Click each do.
    pnlEVIOVR->OverRideSetup();
    pnlEVIOVR->raise();
}

void frmEVI::OverRideClassList() { pnlEVIOVR->OverRideClassList(); }

void frmEVI::cmdOverRide_Click()
{
    // The first ticked header wins in the order 6, 5, 4. For example, 5 and 4 both ticked gives
    // mode 2. None ticked gives mode 0, as header 6 does.
    if (c3dHCHead(6)->Value() == 1)
        AdjustMode = 0;
    else if (c3dHCHead(5)->Value() == 1)
        AdjustMode = 2;
    else if (c3dHCHead(4)->Value() == 1)
        AdjustMode = 1;
    else
        AdjustMode = 0;
    OverRideSetup();
}

// ------------------------------------------------------------------ attendance

void frmEVI::EVI_ShowAttendanceDetails()
{
    pnlEVIOVR->hide();
    p3dCalcMarkPop->hide();
    // The list is filled only when SetOptionsFromCounts reports success.
    if (p3dATTDetails->SetOptionsFromCounts())
        FillAttendanceDetails();
}

void frmEVI::FillAttendanceDetails()
{
    // The records are those of the tally the results strip took for the shown student.
    if (!p3dATTDetails->Fill(EviStudent))
        return;
    // A student with no records leaves the panel hidden instead of showing an empty list.
    if (AttendanceDetailsPanel::HasRecords()) {
        p3dATTDetails->show();
        p3dATTDetails->raise();
        p3dATTDetails->setFocus();
    }
}

void frmEVI::lblAttend_Click()
{
    // Without loaded attendance the display choice is never offered.
    if (AttendanceLoaded != 1)
        return;
    // The absent and late labels make room for the display option buttons; optATTRep_MouseUp swaps
    // them back.
    for (vb::Label *l : {lblEVIAbsent, lblEVIAbsentVal, lblEVILate, lblEVILateVal})
        l->hide();
    optATTRep.ForEach([](int, vb::OptionButton *o) { o->show(); });
}

void frmEVI::optATTRep_MouseUp(int index)
{
    p3dATTDetails->hide();
    // The choice is stored before the results strip is redrawn, so ShowStudentResults already uses
    // it.
    AttendanceDisplay = int16_t(index);
    optATTRep.ForEach([](int, vb::OptionButton *o) { o->hide(); });
    for (vb::Label *l : {lblEVIAbsent, lblEVIAbsentVal, lblEVILate, lblEVILateVal})
        l->show();
    ShowStudentResults();
    eviControl();
}

void frmEVI::lblEVIAbsentVal_MouseUp()
{
    // Absences open the details on their own option, 0, and only when there are absence records.
    if (AttendanceLoaded != 1 || !(AbsenceRecordCount > 0))
        return;
    SelectOption(p3dATTDetails->optATTDetails, 0);
    EVI_ShowAttendanceDetails();
}

void frmEVI::lblEVILateVal_MouseUp()
{
    if (AttendanceLoaded != 1)
        return;
    // Without late records the panel is hidden rather than left showing absences.
    if (LateRecordCount > 0) {
        SelectOption(p3dATTDetails->optATTDetails, 1);
        EVI_ShowAttendanceDetails();
    } else {
        p3dATTDetails->hide();
    }
}

// ------------------------------------------------------------------ moving the pop-ups

void frmEVI::MakePopupsMovable()
{
    // The mover writes the drag offsets into the form's EviDragOffsetX and EviDragOffsetY fields.
    auto *mover = new PanelMover(this, EviDragOffsetX, EviDragOffsetY);
    mover->AddPanel(p3dATTDetails);
    mover->AddPanel(p3dNMZ);
    mover->AddPanel(pnlEVIOVR);
    // Dragging the details list moves its whole panel.
    mover->AddHandle(p3dATTDetails->lstATTDetails, p3dATTDetails);
    for (QWidget *w : std::initializer_list<QWidget *>{
             pnlEVCTop, cboEVIClass, cboEVITerm, cboEVICat, lblEVITerm, lblSelected, lblEVIMissing, lblEVI_NM,
             lblEVI_NMZ, lblEVIMissingNM, lblEVIMissingZ, lblEVICAvgTxt, lblEVICavgVal, lblEVISuggGradeVal,
             lblEVIAvg100Val, grdEVIMarks, grdEVICatAnal, PegoEVI_Cat, fraeviCatEnt, grdeviCatEnt,
             pegoEVI_CatTrends, PegoEVITrends, lstEVITrends, tabEVIPrint, f3dSIDExtra, f3dHCOptDetail,
             f3dEVIHCType, f3dEVIRange})
        mover->AddTarget(w);
    // The five command buttons cmdEVI(0..4) and panels pnlEVI(0..4) also take drops.
    for (int i = 0; i <= 4; ++i) {
        mover->AddTarget(cmdEVI(i));
        mover->AddTarget(pnlEVI(i));
    }
    mover->IgnoreOtherDrops();
}

} // namespace QZ07_98
