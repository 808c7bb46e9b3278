// Beside the comment editor: the shown student's attendance so far this school year (a summary
// value, the details panel of the evaluation windows with its list and weekday sums, and the
// two total lines), and the trend graph of the student's marks with its yellow reference line.
#include "comments/frmERC.h"

#include "core/attendance_stats.h"
#include "core/calc/calc_results.h"
#include "core/calc/offered_filters.h"
#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "ui/attendance_details_panel.h"
#include "ui/option_groups.h"
#include "platform/application.h"
#include "platform/charts.h"
#include "platform/help.h"
#include "platform/msgbox.h"

#include <QAction>
#include <algorithm>

namespace QZ07_98 {

namespace {

// Reads one figure from the flat totals table, in which each kind has its own block of
// AttendanceKindStride values, indexed by student; the summary reads kind 0 as absences, 1 as
// lates and 2 as days.
float Total(int kind, int16_t s) { return AttendanceTotals[kind * AttendanceKindStride + s]; }

// Either an absence or a late record counts, so the click, the hand pointer and the details hint
// all work for a student who was only late.
bool HasAttendanceRecords() { return AbsenceRecordCount + LateRecordCount > 0; }

// Captions for lblYelLineStat, indexed by CommentTrendYellowLine; in DrawTrendGraph, 0 draws the
// class mean, 1 a flat 50 and 2 no second line.
const char *const YellowLineWords[] = {"CAvg", "50%", "Off"};

} // namespace

// --- Building --------------------------------------------------------------------------------

void frmERC::BuildAttendanceAndTrend(QWidget *client)
{
    // The attendance summary under the counts, in the results panel.
    lblAbsent = vb::NewLabel(p3dCommAnal, QStringLiteral("lblAbsent"), QString(), 2400, 1500, 615, 255);
    // The summary value; clicking it opens the details panel, but only when there are attendance
    // records.
    lblAbsentVal = vb::NewLabel(p3dCommAnal, QStringLiteral("lblAbsentVal"), QString(), 2370, 1755, 690, 255);
    vb::SetFontBold(lblAbsentVal, true);
    connect(vb::On(lblAbsentVal), &vb::ControlEvents::Click, this, vb::Guarded([this] { lblAbsentVal_Click(); }));

    // The trend graph at the panel's foot, its options and the yellow line's state above it.
    QWidget *trendOptions = NewOptionHolder(p3dCommAnal, QStringLiteral("picCommTrend"), 120, 2280, 2220, 255);
    // Option 0 plots all entries; when option 1 is set, DrawTrendGraph keeps only entries of
    // TrendCategory.
    AddOptions(optCommTrend, trendOptions, {QStringLiteral("ALL"), QString()}, 720, 255);
    vb::SetWidth(optCommTrend(1), 1500);
    optCommTrend.ForEach([this](int, vb::OptionButton *o) { AfterMouseUp(o, this, [this] { optCommTrend_MouseUp(); }); });
    // Shows the yellow line's state; each click moves it to the next of the three settings.
    lblYelLineStat = vb::NewLabel(p3dCommAnal, QStringLiteral("lblYelLineStat"), QString(), 2400, 2280, 615, 255);
    lblYelLineStat->SetAlignment(1);
    vb::SetMousePointer(lblYelLineStat, vb::vbArrow);
    connect(vb::On(lblYelLineStat), &vb::ControlEvents::Click, this, vb::Guarded([this] { lblYelLineStat_Click(); }));
    // Created once here; DrawTrendGraph sets its data and style again on each draw.
    PegoERC_Trends = new vb::PegoLite(p3dCommAnal);
    PegoERC_Trends->setObjectName(QStringLiteral("PegoERC_Trends"));
    vb::Move(PegoERC_Trends, 120, 2550, 2895, 1005);
    connect(vb::On(PegoERC_Trends), &vb::ControlEvents::Click, this, vb::Guarded([this] { PegoERC_Trends_Click(); }));

    // The details take the place of the results panel; the total lines under the weekday sums.
    AttendanceDetailsPanel::Options options{QString(), /*fullDates=*/false, /*summaryLines=*/false};
    options.narrow = true;
    options.oneLetterDays = true;
    // The details panel sits where the results panel is and is hidden until it is asked for.
    p3dATTDetails = new AttendanceDetailsPanel(client, options);
    vb::Move(p3dATTDetails, 8640, 420, 3135, 3675);
    p3dATTDetails->hide();
    p3dATTDetails->cmdATTDetailsClose->SetCaption(QStringLiteral("X"));
    connect(p3dATTDetails->cmdATTDetailsClose, &vb::CommandButton::Click, this,
            vb::Guarded([this] { cmdATTDetailsClose_Click(); }));
    // The panel calls back through ShowStudentAttendance, which shows the panel only while
    // AttendanceDetailsOpen is 1.
    p3dATTDetails->refill = [this] { ShowStudentAttendance(); };
    // The two total lines are clickable: each picks its option in the details and fills the list
    // again.
    lblAbsentVal2 = vb::NewLabel(p3dATTDetails, QStringLiteral("lblAbsentVal2"), QString(), 120, 3105, 2895, 255);
    lblLateVal = vb::NewLabel(p3dATTDetails, QStringLiteral("lblLateVal"), QString(), 120, 3360, 2895, 255);
    for (vb::Label *l : {lblAbsentVal2, lblLateVal}) {
        vb::SetMousePointer(l, vb::vbCustom);
        l->setWordWrap(false);
    }
    connect(vb::On(lblAbsentVal2), &vb::ControlEvents::Click, this, vb::Guarded([this] { lblAbsentVal2_Click(); }));
    connect(vb::On(lblLateVal), &vb::ControlEvents::Click, this, vb::Guarded([this] { lblLateVal_Click(); }));
    vb::SetHelpPlace(p3dATTDetails, QStringLiteral("evaluation.html"), QStringLiteral("comment-results"));
}

void frmERC::ConnectAttendanceMenus()
{
    // Each menu handler is wrapped by vb::Guarded before it is connected to its action's triggered
    // signal.
    auto on = [this](const QString &name, auto handler) {
        connect(Menu(name), &QAction::triggered, this, vb::Guarded(handler));
    };
    on(QStringLiteral("mnuDisp_ATT"), [this] { mnuDisp_ATT_Click(); });
    // Three items in each menu, indexed 0 to 2, matching AttendanceDisplay and
    // CommentTrendYellowLine.
    for (int i = 0; i <= 2; ++i) {
        on(QStringLiteral("mnuATTRep(%1)").arg(i), [this, i] { mnuATTRep_Click(i); });
        on(QStringLiteral("mnuGraphYellowLine(%1)").arg(i), [this, i] { mnuGraphYellowLine_Click(i); });
    }
}

// --- Attendance summary --------------------------------------------------------------------------

void frmERC::SetAttendanceCaption()
{
    p3dATTDetails->optATTDetails(0)->SetCaption(vb::DataCaption(AbsentDescriptions[0]));
    p3dATTDetails->optATTDetails(1)->SetCaption(vb::DataCaption(LateDescriptions[0]));
    // The heading follows the display mode: 0 shows the first three characters of the absence
    // description (for example, "Absent" gives "Abs"), 1 shows the absent-percent code, and 2
    // shows the present-percent term letter.
    switch (AttendanceDisplay) {
    case 1:
        lblAbsent->SetCaption(u'%' + AbsentCodes[0]);
        break;
    case 2:
        lblAbsent->SetCaption(u'%' + TermLetter(PresentTerm));
        break;
    default:
        lblAbsent->SetCaption(AbsentDescriptions[0].left(3));
        break;
    }
}

// When no attendance is loaded, the captions are left as they were and only the pointer and the
// menu item change.
void frmERC::ShowAttendanceSummary(bool ratioInToolTip)
{
    if (AttendanceLoaded != 1) {
        vb::SetMousePointer(lblAbsentVal, vb::vbDefault);
        Menu(QStringLiteral("mnuDisp_ATT"))->setEnabled(false);
        return;
    }
    SelectOption(p3dATTDetails->optATTDetails, 0);
    const int16_t s = ShownStudent;
    // Fills the totals table for the shown student up to today, from the school year's start
    // month.
    CalcAttendanceStats(s, Today8(), SchoolYearStartMonth, MonthBeforeStart());
    // An open details panel is refreshed so that it matches the new student.
    if (p3dATTDetails->isVisible())
        RefreshAttendanceDetails();
    const float absent = Total(0, s);
    const float late = Total(1, s);
    const float days = Total(2, s);
    // "%" + letter + " = " + percent + "%" followed by " (" + ratio + ")", or with the ratio as
    // the tool tip ratio + " = " + percent + "%"; and the percent alone.
    auto percentLine = [ratioInToolTip](vb::Label *label, const QString &letter, float count, float total,
                                        QString *percent) {
        // AttendanceRatioText leaves its results in the shared WorkText (percent) and InputLine
        // (ratio), so they must be read here, before the next call overwrites them.
        AttendanceRatioText(count, total);
        if (percent)
            *percent = WorkText;
        const QString line = u'%' + letter + QStringLiteral(" = ") + WorkText + u'%';
        if (ratioInToolTip) {
            label->SetCaption(line);
            label->setToolTip(InputLine + QStringLiteral(" = ") + WorkText + u'%');
        } else {
            label->SetCaption(line + QStringLiteral(" (") + InputLine + u')');
        }
    };
    QString value;
    switch (AttendanceDisplay) {
    case 1:
        // Mode 1 gives absences over days. Mode 2 gives days present: with 80 days and 4 absent,
        // the count is 76 of 80.
        percentLine(lblAbsentVal2, AbsentCodes[0], absent, days, &value);
        // The summary value is the percent text plus a sign; the caption line already carries its
        // own.
        value += u'%';
        break;
    case 2:
        percentLine(lblAbsentVal2, TermLetter(PresentTerm), days - absent, days, &value);
        value += u'%';
        break;
    default:
        // Mode 0 shows raw totals, where FormatHalves allows half days. Tool tips are cleared only
        // in tool-tip mode, because the other mode never sets them.
        lblAbsentVal2->SetCaption(QStringLiteral("Total: ") + FormatHalves(absent));
        lblLateVal->SetCaption(QStringLiteral("Total: ") + FormatHalves(late));
        if (ratioInToolTip) {
            lblAbsentVal2->setToolTip(QString());
            lblLateVal->setToolTip(QString());
        }
        value = FormatHalves(absent);
        break;
    }
    // Lates get a percent line only in modes 1 and 2; mode 0 set its total above.
    if (AttendanceDisplay == 1 || AttendanceDisplay == 2)
        percentLine(lblLateVal, LateCodes[0], late, days, nullptr);
    // Shows "-" when there are no absence records, even if lates exist; the pointer below still
    // follows both counts.
    lblAbsentVal->SetCaption(AbsenceRecordCount != 0 ? value : QStringLiteral("-"));
    if (HasAttendanceRecords()) {
        vb::SetMousePointer(lblAbsentVal, vb::vbCustom);
        lblAbsentVal->setToolTip(QStringLiteral(" Click for details. "));
    } else {
        vb::SetMousePointer(lblAbsentVal, vb::vbDefault);
        lblAbsentVal->setToolTip(QString());
    }
}

void frmERC::mnuATTRep_Click(int index)
{
    for (int i = 0; i <= 2; ++i)
        Menu(QStringLiteral("mnuATTRep(%1)").arg(i))->setChecked(i == index);
    AttendanceDisplay = int16_t(index);
    SetAttendanceCaption();
    PrepareStudentView();
}

// --- Attendance details --------------------------------------------------------------------------

void frmERC::lblAbsentVal_Click()
{
    // Without records there is nothing to list, so the click is ignored.
    if (!HasAttendanceRecords())
        return;
    AttendanceDetailsOpen = 1;
    p3dCommAnal->hide();
    RefreshAttendanceDetails();
}

void frmERC::mnuDisp_ATT_Click()
{
    // All three right-hand panels are hidden so the details panel is the only one showing.
    p3dEVAAnal->hide();
    p3dCommAnal->hide();
    p3dBlock->hide();
    AttendanceDetailsOpen = 1;
    RefreshAttendanceDetails();
}

void frmERC::RefreshAttendanceDetails()
{
    Menu(QStringLiteral("mnuDisp_Cat"))->setChecked(false);
    Menu(QStringLiteral("mnuDisp_ATT"))->setChecked(true);
    // Returns false when there are neither absences nor lates; the fallback keeps one option set
    // so the list has a selection.
    if (!p3dATTDetails->SetOptionsFromCounts()) {
        // Neither absences nor lates: the Absent option stays, on an empty list.
        vb::OptionButton *absent = p3dATTDetails->optATTDetails(0);
        absent->setEnabled(true);
        absent->SetValue(true);
        p3dATTDetails->optATTDetails(1)->setEnabled(false);
    }
    ShowStudentAttendance();
}

void frmERC::ShowStudentAttendance()
{
    // If Fill fails, the panel is neither shown nor raised.
    if (!p3dATTDetails->Fill(ShownStudent))
        return;
    if (AttendanceDetailsOpen == 1) {
        p3dATTDetails->show();
        p3dATTDetails->raise();
    }
}

void frmERC::lblAbsentVal2_Click()
{
    SelectOption(p3dATTDetails->optATTDetails, 0);
    ShowStudentAttendance();
}

void frmERC::lblLateVal_Click()
{
    SelectOption(p3dATTDetails->optATTDetails, 1);
    ShowStudentAttendance();
}

// --- Trend graph ---------------------------------------------------------------------------------

void frmERC::DrawTrendGraph(const QColor &studentColour)
{
    // No shown student, so nothing is drawn and the graph keeps its last state.
    const int s = ShownStudent;
    if (s < 1)
        return;
    const bool oneCategory = optCommTrend(1)->Value();
    QList<int> entries;
    // Walks the selected entries through EntryValid. A percent of exactly 0 is skipped, while a
    // negative one is kept and drawn at 1.0 below.
    for (int i = 1; i <= SelectedEntryCount; ++i) {
        const int e = EntryValid[i];
        if (MarkPercents[e * StudentStride + s] == 0)
            continue;
        if (oneCategory && EntryCategoryIndex[e] != TrendCategory)
            continue;
        entries.append(e);
    }
    vb::PegoLite *g = PegoERC_Trends;
    // With no entries left, the graph is hidden and the draw stops after the message.
    if (entries.isEmpty()) {
        g->hide();
        vb::MsgBox(QStringLiteral("ALL entries for ") + StudentLastNames[s] + QStringLiteral(", ") +
                       StudentFirstNames[s] + QStringLiteral(" in the category: ") +
                       CategoryNames[std::clamp<int>(TrendCategory, 0, MaxCategories)] +
                       QStringLiteral(" are labeled 'Voidel'.\n\nThere is no valid data to display."),
                   vb::vbExclamation | vb::vbOKOnly, QStringLiteral("TRENDS - NO DATA"));
        return;
    }
    const int points = int(entries.size());
    // Five or fewer points are drawn as bars; six or more as a line with no point markers.
    g->PlottingMethod = points <= 5 ? vb::GPM_BAR : vb::GPM_LINE;
    if (points > 5)
        g->PointSize = 0;
    g->PrepareImages = false;
    // The second subset holds the yellow line and exists only for settings 0 and 1.
    g->Subsets = CommentTrendYellowLine == 0 || CommentTrendYellowLine == 1 ? 2 : 1;
    g->Points = points;
    g->YData.clear();
    for (int n = 0; n < points; ++n) {
        const int e = entries[n];
        const float p = MarkPercents[e * StudentStride + s];
        // A negative percent is drawn at 1.0 rather than below the fixed minimum of 0.
        g->YData(0, n) = p < 0 ? 1.0 : double(p);
        if (CommentTrendYellowLine == 0)
            g->YData(1, n) = EntryClassMeanPercents[e];
        else if (CommentTrendYellowLine == 1)
            g->YData(1, n) = 50.0;
    }
    g->MainTitle.clear();
    g->SubTitle.clear();
    g->YAxisLabel.clear();
    g->GridLineControl = vb::PEGLC_YAXIS;
    // Only the lower bound is set by hand, at ManualMinY 0.
    g->ManualScaleControlY = vb::PEMSC_MIN;
    g->ManualMinY = 0;
    g->AllowRibbon = false;
    g->AllowZooming = 0;
    g->FontSizeLegendCntl = 1.5;
    // Subset 0 is the student, in the colour the caller passes; subset 1 is the yellow line.
    g->SubsetColors(0) = studentColour;
    g->SubsetColors(1) = QColor(192, 192, 0);
    g->ShowXAxis = 3;
    g->SimplePointLegend = true;
    g->SimpleLineLegend = true;
    g->RightEdgeSpacing = 3;
    g->FontSize = vb::PEFS_LARGE;
    g->SubsetLineTypes(0) = 9;
    g->SubsetLineTypes(1) = 9;
    g->QuickStyle = 1;
    g->ShowLegend = false;
    g->PEactions(0);
    g->show();
}

void frmERC::UpdateERCGraphYellowLine()
{
    for (int i = 0; i <= 2; ++i)
        Menu(QStringLiteral("mnuGraphYellowLine(%1)").arg(i))->setChecked(i == CommentTrendYellowLine);
    UserConfigChanged = 1;
    // Clamping keeps the caption valid for out-of-range values; for example, 5 shows "Off".
    lblYelLineStat->SetCaption(QString::fromLatin1(YellowLineWords[std::clamp<int>(CommentTrendYellowLine, 0, 2)]));
}

void frmERC::mnuGraphYellowLine_Click(int index)
{
    // The menu index is the setting itself; the draw uses the new value at once.
    CommentTrendYellowLine = int16_t(index);
    UpdateERCGraphYellowLine();
    erc_Graph_Trends();
}

void frmERC::lblYelLineStat_Click()
{
    // Cycles 0 to 1, 1 to 2 and 2 to 0; an out-of-range value is clamped first, so -1 becomes 1.
    CommentTrendYellowLine = int16_t((std::clamp<int>(CommentTrendYellowLine, 0, 2) + 1) % 3);
    UpdateERCGraphYellowLine();
    erc_Graph_Trends();
}

} // namespace QZ07_98
