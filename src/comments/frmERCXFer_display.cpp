// The transfer-mode screen's display commands: the shown student's attendance figures and details,
// the trend graph with its yellow reference line, the font sizes, the "Ban&k" button and
// "&Show the Current Bank", and the fit-mode options of the set operations panel.
#include "comments/frmERCXFer.h"

#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "ui/attendance_details_panel.h"
#include "ui/option_groups.h"
#include "platform/application.h"
#include "platform/charts.h"
#include "platform/help.h"
#include "platform/runtime.h"

#include <QAction>
#include <algorithm>

namespace QZ07_98 {

void frmERCXFer::ConnectDisplayCommands()
{
    connect(cmdBank, &vb::CommandButton::Click, this, vb::Guarded([this] { cmdBank_Click(); }));
    OnMenu("mnuShowBank", [this] { mnuShowBank_Click(); });
    vb::SetHelpPlace(p3dATTDetails, QStringLiteral("evaluation.html"), QStringLiteral("transfer-attendance"));
    optFitMode.ForEach([this](int, vb::OptionButton *o) { AfterMouseUp(o, this, [this] { optFitMode_MouseUp(); }); });
}

void frmERCXFer::PrepareDisplayMenus()
{
    const char *const shownAs[] = {"Total", "%AB", "%P"};
    for (int i = 0; i <= 2; ++i)
        Menu(QStringLiteral("mnuATTRep(%1)").arg(i))->setText(QString::fromLatin1(shownAs[i]));
    // The details' two total lines at the foot of the shorter panel, where its list leaves room.
    const int foot = vb::HeightOf(p3dATTDetails) - 60;
    vb::Move(lblAbsentVal2, 120, foot - 510, vb::WidthOf(p3dATTDetails) - 240, 255);
    vb::Move(lblLateVal, 120, foot - 255, vb::WidthOf(p3dATTDetails) - 240, 255);
    // The bank panel comes back through "Comment &Banks" and "Ban&k".
    SetCommandEnabled(QStringLiteral("mnuBank"), true);
    SetCommandEnabled(QStringLiteral("cmdBank"), true);
}

// --- Attendance --------------------------------------------------------------------------------

// The figures the comment screen shows in ShowStudentAttendance's place: short percent lines
// whose ratio is in their tool tip.
void frmERCXFer::ShowAttendanceFigures() { ShowAttendanceSummary(true); }

void frmERCXFer::lblAbsentVal_Click()
{
    // Only a figure that reads as a number above 0 opens the details: not "-", "½" or "0%".
    if (AttendanceLoaded != 1 || vb::Val(lblAbsentVal->Caption()) <= 0)
        return;
    AttendanceDetailsOpen = 1;
    p3dCommAnal->hide();
    RefreshAttendanceDetails();
}

void frmERCXFer::mnuDisp_ATT_Click()
{
    p3dScratch->hide();
    Menu(QStringLiteral("mnuDispAdd"))->setChecked(false);
    frmERC::mnuDisp_ATT_Click();
}

// --- Trend graph -------------------------------------------------------------------------------

void frmERCXFer::ercxfr_Graph_Trends() { DrawTrendGraph(QColor(192, 0, 0)); }

void frmERCXFer::UpdateERCGraphYellowLine()
{
    // The menu's ticks alone show the choice; it is written with the settings on leaving.
    for (int i = 0; i <= 2; ++i)
        Menu(QStringLiteral("mnuGraphYellowLine(%1)").arg(i))->setChecked(i == CommentTrendYellowLine);
    UserConfigChanged = 1;
}

// --- Font size, the lower-left area, fit modes -------------------------------------------------

void frmERCXFer::SetFontSizeOfViews(int size)
{
    // The bank list keeps its height whatever the size.
    for (QWidget *w : std::initializer_list<QWidget *>{txtAddComm, lstGenComment, txtKComment, txtKCommOld})
        vb::SetFontSize(w, size);
    ShowFontSizeChoice(size);
}

void frmERCXFer::mnuShowBank_Click()
{
    LargeEditor = 0;
    SecondViewShown = 0;
    ArrangeCommentArea(1);
    ApplyEditorSize();
}

void frmERCXFer::optFitMode_MouseUp() { ShowFitModeSettings(int16_t(std::max(cboERCIndex->ListIndex(), -1) + 1)); }

} // namespace QZ07_98
