// The attendance window itself: its strips and view buttons, loading and activation, the switch
// between views, the month picker and the summary range, Back and the handheld button, the code
// lists of every view, and the floating panels that the teacher drags about.
#include "attendance/frmAttend.h"

#include "core/attendance_file.h"
#include "core/attendance_stats.h"
#include "core/calc/offered_filters.h"
#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "core/line_break.h"
#include "ui/attendance_details_panel.h"
#include "ui/control_helpers.h"
#include "ui/movable_panels.h"
#include "ui/option_groups.h"
#include "ui/window_table.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <QApplication>
#include <QShowEvent>
#include <QStyle>
#include <algorithm>

namespace QZ07_98 {

namespace {

// The window's view buttons and the view panels' common place.
const char *const kViewCaptions[5] = {"&Grid", "&Seating", "&Print", "Single &Day", "Set&up"};
constexpr int kViewLeft = 120, kViewTop = 1620, kViewWidth = 11655, kViewHeight = 6165;
constexpr int kFloatLeft = 3660, kFloatTop = 2280, kFloatWidth = 4335, kFloatHeight = 2895;

// Selects `index` of the list when it has that entry.
void SetIndexIfThere(vb::ComboBox *list, int index)
{
    if (index >= 0 && index < list->ListCount())
        list->SetListIndex(index);
}

// One entry of the code lists: code, description and value ("A - Absent  (1)").
QString CodeEntry(const QString &code, const QString &description, float value)
{
    return code + QStringLiteral(" - ") + description + QStringLiteral("  (") + FormatHalves(value) + u')';
}

} // namespace

QString frmAttend::ShownYearDate(int month, int day) const
{
    return ShownYear + QString::number(month).rightJustified(2, u'0') + QString::number(day).rightJustified(2, u'0');
}

bool frmAttend::ViewAvailable(int view)
{
    if (view == 1)
        return SeatingLoaded == 1;
    return view >= 0 && view <= 4;
}

frmAttend::frmAttend() : vb::Form(QStringLiteral("frmAttend"))
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8);
    setFont(font);
    BuildStrips();
    BuildGridView();
    BuildSeatingView();
    BuildPrintView();
    BuildSingleDayView();
    BuildFloatingPanels();
    BuildSetupView();
    // A view panel's bold caption is its own: the views' controls are in the window's plain font,
    // bold only where a control is meant to stand out.
    for (int i = 0; i <= 4; ++i)
        for (QWidget *w : p3dAttend(i)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            vb::SetFontBold(w, false);
    vb::SetFontBold(pnlSD_XDay, true);
    const QString manualPage = QStringLiteral("attendance.html");
    vb::SetHelpPlace(this, manualPage, QStringLiteral("attendance"));
    vb::SetHelpPlace(p3dAttend(0), manualPage, QStringLiteral("month-grid"));
    vb::SetHelpPlace(p3dAttend(1), manualPage, QStringLiteral("seating"));
    vb::SetHelpPlace(p3dATTDetails, manualPage, QStringLiteral("seating"));
    vb::SetHelpPlace(p3dAttend(2), manualPage, QStringLiteral("print"));
    vb::SetHelpPlace(p3dAttend(3), manualPage, QStringLiteral("single-day"));
    vb::SetHelpPlace(p3dAttend(4), manualPage, QStringLiteral("setup"));
    vb::SetHelpPlace(pnlStartDate, manualPage, QStringLiteral("start-stop-dates"));
    // F1 right after a view's button was clicked (the focus stays on it) opens that view's section.
    for (int i = 0; i <= 4; ++i)
        vb::SetHelpPlaceAs(cmdAttend(i), p3dAttend(i));

    // The floating panels move to wherever they are dropped on the window's drop targets.
    auto *mover = new PanelMover(this, GrabX, GrabY);
    mover->AddPanel(p3dATTDetails);
    mover->AddPanel(pnlStartDate);
    mover->AddTarget(this);
    for (QWidget *target : std::initializer_list<QWidget *>{p3dATTTitle, cboMthName, grdActiveDay, grdAttend, lstSD_Class})
        mover->AddTarget(target);
    for (int i = 0; i <= 4; ++i)
        mover->AddTarget(p3dAttend(i));
    AddSeatingDropTargets(*mover);
    mover->IgnoreOtherDrops();
}

void frmAttend::BuildStrips()
{
    p3dATTTitle = new vb::Panel3D(this, QStringLiteral("p3dATTTitle"));
    p3dATTTitle->SetAlignment(0);
    vb::SetFontBold(p3dATTTitle, true);
    vb::Move(p3dATTTitle, 120, 60, 11655, 1020);
    lblMonth = NewLabel(p3dATTTitle, QStringLiteral("lblMonth"), QStringLiteral("Month"), 120, 435, 600, 255);
    lblMonth->SetAlignment(1);
    cboMthName = new vb::ComboBox(p3dATTTitle, QStringLiteral("cboMthName"), 2);
    vb::Move(cboMthName, 780, 390, 2100, 315);
    connect(cboMthName, &vb::ComboBox::Click, this, &frmAttend::cboMthName_Click);
    lblSummary = NewLabel(p3dATTTitle, QStringLiteral("lblSummary"), QStringLiteral("Summary:"), 3120, 435, 900, 255);
    lblSumFrom = NewLabel(p3dATTTitle, QStringLiteral("lblSumFrom"), QStringLiteral("From:"), 4020, 435, 540, 255);
    lblSumFrom->SetAlignment(1);
    lblSumTo = NewLabel(p3dATTTitle, QStringLiteral("lblSumTo"), QStringLiteral("To:"), 5820, 435, 420, 255);
    lblSumTo->SetAlignment(1);
    for (int i = 0; i <= 1; ++i) {
        auto *c = cboSumMth.Add(i, new vb::ComboBox(p3dATTTitle, QString(), 2));
        vb::Move(c, i == 0 ? 4620 : 6300, 390, 1140, 315);
        connect(c, &vb::ComboBox::Click, this, [this, i] { cboSumMth_Click(i); });
    }
    imgFuture = new vb::Image(p3dATTTitle, QStringLiteral("imgFuture"));
    imgFuture->SetPicture(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(24, 24));
    vb::Move(imgFuture, 7620, 330, 420, 420);
    lblFuture = NewLabel(p3dATTTitle, QStringLiteral("lblFuture"),
                         QStringLiteral("Codes entered for a date in the future will not be counted until that date."),
                         8100, 300, 3435, 600);
    lblFuture->setWordWrap(true);
    vb::SetForeColor(lblFuture, vb::vbRed);

    cmdATTExit = NewButton(this, QStringLiteral("cmdATTExit"), QStringLiteral("< &Back"), 120, 1140, 1080, 420);
    connect(cmdATTExit, &vb::CommandButton::Click, this, &frmAttend::cmdATTExit_Click);
    for (int i = 0; i <= 4; ++i) {
        auto *b = cmdAttend.Add(i, NewButton(this, QString(), QString::fromLatin1(kViewCaptions[i]), 1260 + i * 1740,
                                             1140, 1680, 420));
        connect(b, &vb::CommandButton::Click, this, [this, i] { cmdAttend_Click(i); });
    }
    cmdHVLAttend = NewButton(this, QStringLiteral("cmdHVLAttend"), QString(), 9960, 1140, 1815, 420);
    connect(cmdHVLAttend, &vb::CommandButton::Click, this, &frmAttend::cmdHVLAttend_Click);

    for (int i = 0; i <= 4; ++i) {
        auto *p = p3dAttend.Add(i, new vb::Panel3D(this, QString()));
        p->SetAlignment(0);
        vb::SetFontBold(p, true);
        vb::Move(p, kViewLeft, kViewTop, kViewWidth, kViewHeight);
        p->hide();
        // The floating drop-down lists close when the pointer moves on over the view.
        p->setMouseTracking(true);
        connect(vb::On(p), &vb::ControlEvents::MouseMove, this, [this] { HideFloatingLists(); });
    }

    // The click sequence, under the views.
    p3dInfo = new vb::Panel3D(this, QStringLiteral("p3dInfo"));
    vb::Move(p3dInfo, 120, 7860, 11655, 600);
    lblSeq = NewLabel(p3dInfo, QStringLiteral("lblSeq"), QStringLiteral("Click Sequence:"), 120, 180, 1380, 255);
    lblSeq->SetAlignment(1);
    cboClick1 = new vb::ComboBox(p3dInfo, QStringLiteral("cboClick1"), 2);
    vb::Move(cboClick1, 1560, 135, 2700, 315);
    imgArrow1 = new vb::Image(p3dInfo, QStringLiteral("imgArrow1"));
    imgArrow1->SetPicture(QApplication::style()->standardIcon(QStyle::SP_ArrowRight).pixmap(16, 16));
    vb::Move(imgArrow1, 4320, 150, 300, 300);
    cboClick2 = new vb::ComboBox(p3dInfo, QStringLiteral("cboClick2"), 2);
    vb::Move(cboClick2, 4680, 135, 2700, 315);
    imgArrow2 = new vb::Image(p3dInfo, QStringLiteral("imgArrow2"));
    imgArrow2->SetPicture(QApplication::style()->standardIcon(QStyle::SP_ArrowRight).pixmap(16, 16));
    vb::Move(imgArrow2, 7440, 150, 300, 300);
    lblClear = NewLabel(p3dInfo, QStringLiteral("lblClear"), QStringLiteral("[Clear]"), 7800, 180, 720, 255);
    imgATT_DSave = new vb::Image(p3dInfo, QStringLiteral("imgATT_DSave"));
    imgATT_DSave->SetPicture(QApplication::style()->standardIcon(QStyle::SP_DialogSaveButton).pixmap(24, 24));
    vb::Move(imgATT_DSave, 11040, 105, 420, 420);
    imgATT_DSave->hide();
}

void frmAttend::BuildFloatingPanels()
{
    // The details panel lists one student's records for the seating view's month or summary.
    p3dATTDetails = new AttendanceDetailsPanel(
        this, {QString(), /*fullDates=*/true, /*summaryLines=*/true, /*sumsBeside=*/true});
    vb::Move(p3dATTDetails, kFloatLeft, kFloatTop, kFloatWidth, kFloatHeight);
    p3dATTDetails->refill = [this] { optATTDetails_Click(); };
    p3dATTDetails->hide();

    pnlStartDate = new vb::Panel3D(this, QStringLiteral("pnlStartDate"));
    vb::Move(pnlStartDate, kFloatLeft, kFloatTop, kFloatWidth, kFloatHeight);
    auto *holder = NewOptionHolder(pnlStartDate, QStringLiteral("picStartStop"), 120, 90, 4095, 540);
    const QStringList captions = {QStringLiteral("Start Dates  (First if more than 1)"),
                                  QStringLiteral("Stop Dates  (Last if more than 1)")};
    for (int i = 0; i <= 1; ++i) {
        auto *o = optStartStop.Add(i, new vb::OptionButton(holder, QString(), captions[i]));
        vb::Move(o, 0, i * 270, 4095, 255);
        AfterMouseUp(o, this, [this] { optStartStop_MouseUp(); });
    }
    grdSD = new vb::MSGrid(pnlStartDate, QStringLiteral("grdSD"));
    vb::Move(grdSD, 120, 690, 4095, 1500);
    cmdSSDClose = NewButton(pnlStartDate, QStringLiteral("cmdSSDClose"), QStringLiteral("Close"), 3255, 2400, 960, 375);
    connect(cmdSSDClose, &vb::CommandButton::Click, this, &frmAttend::cmdSSDClose_Click);
    pnlStartDate->hide();
}

// ------------------------------------------------------------------------ loading, activation

void frmAttend::Form_Load()
{
    FormReady = 0;
    MonthKey = 99;
    SetFixedSizeTwips(12000, 9000);

    SetCaption(ProgramTitle + QStringLiteral(" - ATTENDANCE - ") + ClassHeading +
               (OneAttendanceFile == 0 ? QStringLiteral(" - ") + CurrentSetDescription : QString()));
    p3dATTTitle->SetCaption(QString());
    cboGridFloat->hide();

    QString title;
    if (OneAttendanceFile == 1) {
        title = ClassHeading;
        AttendanceSet = 0;
        fraATTRecordKeep->SetCaption(QStringLiteral("Record Keeping (Current setting: SINGLE)"));
    } else {
        title = ClassHeading + QStringLiteral(" - ") + CurrentSetDescription;
        AttendanceSet = CurrentMarkSet;
        fraATTRecordKeep->SetCaption(QStringLiteral("Record Keeping (Current setting: SEPARATE)"));
    }
    BuildClassListOrders(AttendanceSet);
    p3dATTTitle->SetCaption(u' ' + title);
    EnablePrintButtons();

    cmdHVLAttend->setEnabled(HandheldKind == 1 || HandheldKind == 2);
    cmdHVLAttend->SetCaption(HandheldName);
    // The views are on from the start: the start-date scan's message may show before the first
    // view does.
    for (int i = 0; i <= 4; ++i)
        cmdAttend(i)->setEnabled(ViewAvailable(i));
    imgFuture->hide();
    lblFuture->hide();

    // The edits of an earlier opening whose save failed are still in memory and still counted;
    // only a fresh read of the file starts the count anew.
    if (AttendanceLoaded == 0)
        LoadAttendance();
    cmdATTExit->SetCaption(QStringLiteral("< &Back"));

    cboMthName->Clear();
    cboSumMth(0)->Clear();
    cboSumMth(1)->Clear();
    p3dAttend(1)->SetCaption(QString());
    TodayMonthIndex = 0;
    const int todayMonth = vb::Today().month();
    int m = SchoolYearStartMonth >= 1 && SchoolYearStartMonth <= 12 ? SchoolYearStartMonth : 9;
    QString year = SchoolYearFirstText;
    for (int slot = 0; slot <= 11; ++slot) {
        cboMthName->AddItem(MonthNames[m] + u' ' + year);
        const QString shortName = MonthNames[m].left(3) + QStringLiteral(". '") + year.right(2);
        cboSumMth(0)->AddItem(shortName);
        cboSumMth(1)->AddItem(shortName);
        if (m == todayMonth)
            TodayMonthIndex = int16_t(slot);
        if (m == 12) {
            m = 1;
            year = SchoolYearSecondText;
        } else {
            ++m;
        }
    }

    for (int i = 0; i <= 4; ++i) {
        vb::Move(p3dAttend(i), kViewLeft, kViewTop, kViewWidth, kViewHeight);
        p3dAttend(i)->hide();
    }
    vb::Move(p3dATTDetails, kFloatLeft, kFloatTop, kFloatWidth, kFloatHeight);
    p3dATTDetails->hide();
    vb::Move(pnlStartDate, kFloatLeft, kFloatTop, kFloatWidth, kFloatHeight);
    pnlStartDate->hide();
    SelectOption(optStartStop, 0);
    tabAttSetup->SetTab(0);

    if (AttendancePrintRequest == 2249) {
        CurrentView = 2;
        AttendancePrintRequest = 0;
    } else if (AttendanceOpenMode == 99) {
        CurrentView = 4;
    } else {
        CurrentView = AttendanceInputView == 1 ? 1 : AttendanceInputView == 2 ? 3 : 0;
        if (SeatingLoaded == 0)
            CurrentView = 0;
    }
    // A view that cannot be shown opens as the month grid.
    if (!ViewAvailable(CurrentView))
        CurrentView = 0;

    SelectOption(optATTSeatRange, 0);
    SelectOption(optATTSeatShow, 0);
    LayoutMonthGrid();

    cboSumMth(0)->SetListIndex(0);
    cboMthName->SetListIndex(TodayMonthIndex);
    cboSumMth(1)->SetListIndex(TodayMonthIndex);
    FormReady = 1;

    for (QWidget *w : std::initializer_list<QWidget *>{lblSummary, lblSumFrom, lblSumTo, cboSumMth(0), cboSumMth(1)})
        w->hide();
    ATT_Load();
    vb::Move(cmdATTEditSeat, 9240, 5640, 2175, 375);
    cmdATTEditSeat->hide();
    AttendanceDisplay = DefaultAttendanceDisplay;

    cboSummaryClassList->Clear();
    cboSeqSummary(0)->Clear();
    cboSeqSummary(1)->Clear();
    for (int i = 1; i <= SetStudentCount; ++i) {
        const int16_t s = StudentOrder[i];
        const QString entry = (i <= 9 ? QStringLiteral("  ") : QString()) + vb::Format(i, QStringLiteral("##")) +
                              QStringLiteral(". ") + StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s];
        cboSummaryClassList->AddItem(entry);
        cboSeqSummary(0)->AddItem(entry);
        cboSeqSummary(1)->AddItem(entry);
    }
    SetIndexIfThere(cboSummaryClassList, 0);
    SetIndexIfThere(cboSeqSummary(1), SetStudentCount - 1);
    SetIndexIfThere(cboSeqSummary(0), 0);
    SelectOption(optATTSummary, 0);
}

void frmAttend::showEvent(QShowEvent *e)
{
    // Only an opener shows the window (a window opened from here returning merely activates it).
    if (!e->spontaneous())
        m_opening = true;
    vb::Form::showEvent(e);
}

void frmAttend::Form_Activate()
{
    if (m_printerChoice.BackFromChoice())
        return;
    // A print request belongs to the opening it was made for, also when Back only hid the window
    // and it opens again loaded; an opening without one keeps the view the window had.
    if (m_opening) {
        m_opening = false;
        if (AttendancePrintRequest == 2249) {
            AttendancePrintRequest = 0;
            CurrentView = 2;
        }
    }
    // A window opened from here (an evaluation window's list, for one) may have built the list
    // of another mark set; the grid's rows are this window's list.
    BuildClassListOrders(AttendanceSet);
    if (AttendanceOpenMode != 1)
        NSDScan();
    attControl();
}

// ------------------------------------------------------------------------ the view switch

void frmAttend::attControl()
{
    if (AttendanceOpenMode == 1) {
        if (StoreSetupIfWanted()) {
            SaveProgramConfig();
            SaveUserConfig();
            ATT_Load();
        }
        AttendanceOpenMode = 0;
    }

    for (int i = 0; i <= 4; ++i) {
        if (i == CurrentView)
            continue;
        p3dAttend(i)->hide();
        vb::SetFontBold(cmdAttend(i), false);
        cmdAttend(i)->setEnabled(ViewAvailable(i));
    }
    p3dATTDetails->hide();
    pnlStartDate->hide();

    const int16_t key = int16_t(SchoolYearStartMonth + std::max(0, cboMthName->ListIndex()));
    if (key != MonthKey) {
        MonthKey = key;
        std::fill(std::begin(YtdTotals), std::end(YtdTotals), 0.0f);
        SetupMonthCalendar();
    }

    auto showMonth = [this](bool summary) {
        lblMonth->show();
        cboMthName->show();
        for (QWidget *w : std::initializer_list<QWidget *>{lblSummary, lblSumFrom, lblSumTo, cboSumMth(0), cboSumMth(1)})
            w->setVisible(summary);
    };
    switch (CurrentView) {
    case 0: {
        imgFuture->hide();
        lblFuture->hide();
        showMonth(false);
        // The month shortened as on the school's forms: "Sept.", and "Nov.", "Dec.", "Feb.".
        QString text = cboMthName->Text();
        const QString yearPart = text.right(5);
        if (text.left(4).toUpper() == QStringLiteral("SEPT"))
            text = text.left(4) + u'.' + yearPart;
        if (QStringLiteral("NOVDECFEB").contains(text.left(3).toUpper()))
            text = text.left(3) + u'.' + yearPart;
        p3dAttend(0)->SetCaption(u' ' + text);
        if (UseCodeDropDown == 1)
            HideClickSeq();
        else
            ShowClickSeq();
        SelectOption(optATTRep, AttendanceDisplay);
        FillMonthGrid();
        break;
    }
    case 1:
        showMonth(true);
        SelectOption(optATTSeatShow, 0);
        SelectOption(optATTRepSeat, AttendanceDisplay);
        SetIndexIfThere(cboSeatFloat, FirstClickCode + LateCodeCount);
        SetIndexIfThere(cboMthDay, ChosenDayIndex);
        ShowSeatAttendance();
        break;
    case 2:
        imgFuture->hide();
        lblFuture->hide();
        showMonth(true);
        SelectOption(optATTRepHC, AttendanceDisplay);
        // The bar-coded form needs a bar-code font; one chosen on the setup view counts at once.
        chkBarCode->setEnabled(!BarCodeFont.isEmpty());
        HideClickSeq();
        fraATTHCSummary->SetCaption(QStringLiteral("Summary from ") + cboSumMth(0)->Text() + QStringLiteral(" to ") +
                                    cboSumMth(1)->Text());
        break;
    case 3:
        showMonth(false);
        HideClickSeq();
        FillMonthGrid();
        SetIndexIfThere(cboSD_AbLate,
                        PickStartCode == 1 ? cboSD_AbLate->ListCount() - 4 : FirstClickCode + LateCodeCount);
        // Choosing the day runs its click handling, which fills the class list.
        if (ChosenDayIndex >= 0 && ChosenDayIndex < cboSD_Date->ListCount())
            cboSD_Date->SetListIndex(ChosenDayIndex);
        else
            cboSD_Date_Click();
        break;
    case 4:
        showMonth(false);
        lblMonth->hide();
        cboMthName->hide();
        HideClickSeq();
        AttendanceOpenMode = 1;
        AttendCodesLoad();
        LoadBarCodeSetup();
        break;
    default:
        break;
    }

    vb::SetFontBold(cmdAttend(CurrentView), true);
    cmdAttend(CurrentView)->setEnabled(true);
    p3dAttend(CurrentView)->show();
}

void frmAttend::cmdAttend_Click(int index)
{
    if (index == CurrentView)
        return;
    CurrentView = int16_t(index);
    attControl();
}

void frmAttend::cboMthName_Click()
{
    if (FormReady == 1)
        attControl();
}

void frmAttend::cboSumMth_Click(int index)
{
    (void)index;
    if (FormReady != 1)
        return;
    if (cboSumMth(1)->ListIndex() < cboSumMth(0)->ListIndex()) {
        const int from = cboSumMth(0)->ListIndex();
        const int to = cboSumMth(1)->ListIndex();
        FormReady = 0;
        cboSumMth(0)->SetListIndex(to);
        cboSumMth(1)->SetListIndex(from);
        FormReady = 1;
    }
    fraATTHCSummary->SetCaption(QStringLiteral("Summary from ") + cboSumMth(0)->Text() + QStringLiteral(" to ") +
                                cboSumMth(1)->Text());
    if (CurrentView == 1)
        ShowSeatAttendance();
}

// ------------------------------------------------------------------------ services of the views

void frmAttend::EnablePrintButtons()
{
    cmdHCMonth->setEnabled(true);
    cmdHCSummary->setEnabled(true);
    cmdATTExit->setEnabled(true);
    imgATTHCIcon(0)->hide();
    imgATTHCIcon(1)->hide();
}

void frmAttend::ShowClickSeq()
{
    for (QWidget *w : std::initializer_list<QWidget *>{lblSeq, lblClear, cboClick1, cboClick2, imgArrow1, imgArrow2})
        w->show();
    imgATT_DSave->hide();
    vb::DoEvents();
}

void frmAttend::HideClickSeq()
{
    for (QWidget *w : std::initializer_list<QWidget *>{lblSeq, lblClear, cboClick1, cboClick2, imgArrow1, imgArrow2})
        w->hide();
    vb::DoEvents();
}

void frmAttend::FutureWarn()
{
    const bool future = ChosenDate > Today8();
    lblFuture->setVisible(future);
    imgFuture->setVisible(future);
}

void frmAttend::optATTRep_MouseUp(int index)
{
    AttendanceDisplay = int16_t(index);
    FillMonthGrid();
}

void frmAttend::optATTRepHC_MouseUp(int index) { AttendanceDisplay = int16_t(index); }

void frmAttend::HideFloatingLists()
{
    // Hiding a list that has the focus hands the focus on, which stores what it shows.
    if (cboGridFloat->isVisible())
        cboGridFloat_LostFocus();
    if (cboGrid_TypeOfDay->isVisible())
        cboGrid_TypeOfDay_LostFocus();
    if (cboSeatFloat->isVisible())
        cboSeatFloat_LostFocus();
}

void frmAttend::ATT_Load()
{
    chkBarCode->SetValue(CurrentBarCodeMode == 1 ? vb::vbChecked : vb::vbUnchecked);
    chkBlank->SetValue(AttendanceBlankForm == 1 ? vb::vbChecked : vb::vbUnchecked);
    chkSeatFloat->SetValue(UseCodeDropDown == 1 ? vb::vbChecked : vb::vbUnchecked);
    chkGridFloat->SetValue(UseCodeDropDown == 1 ? vb::vbChecked : vb::vbUnchecked);

    // The code lists: no code, the late codes, the absent codes with the four start and stop
    // codes. CodeChars holds as many entries as the settings have codes.
    const std::initializer_list<vb::ComboBox *> codeLists = {cboGridFloat, cboSeatFloat, cboSD_AbLate};
    CodeChars.assign(1, QStringLiteral("."));
    for (vb::ComboBox *c : codeLists) {
        c->Clear();
        c->AddItem(QStringLiteral("*No Code* (0)"));
    }
    cboClick1->Clear();
    cboClick2->Clear();
    const int lateCount = std::clamp<int>(LateCodeCount, 0, 36);
    for (int r = 1; r <= lateCount; ++r) {
        const QString entry = CodeEntry(LateCodes[r], LateDescriptions[r], LateValues[r]);
        cboClick2->AddItem(entry);
        for (vb::ComboBox *c : codeLists)
            c->AddItem(entry);
        CodeChars.push_back(LateCodes[r]);
    }
    const int absentRows = std::clamp<int>(AbsentCodeCount + 4, 0, 50);
    for (int r = 1; r <= absentRows; ++r) {
        const QString entry = CodeEntry(AbsentCodes[r], AbsentDescriptions[r], AbsentValues[r]);
        cboClick1->AddItem(entry);
        for (vb::ComboBox *c : codeLists)
            c->AddItem(entry);
        CodeChars.push_back(AbsentCodes[r]);
    }
    SetIndexIfThere(cboClick1, FirstClickCode - 1);
    SetIndexIfThere(cboClick2, SecondClickCode - 1);

    // The type-of-day lists start with the default type, which days without a type of their
    // own have.
    const int defaultType = std::clamp<int>(DefaultDayType, 0, 36);
    DayTypeCodes[0] = QStringLiteral(".");
    DayTypeDescriptions[0] = QStringLiteral("Default");
    DayTypeValues[0] = DayTypeValues[defaultType];
    for (vb::ComboBox *c : {cboGrid_TypeOfDay, cboSeat_TypeOfDay, cboSD_TypeOfDay}) {
        c->Clear();
        c->AddItem(u'*' + DayTypeDescriptions[defaultType] + QStringLiteral("*  (") +
                   FormatHalves(DayTypeValues[defaultType]) + u')');
    }
    cboGrid_TypeOfDay->hide();
    for (int r = 1; r <= std::clamp<int>(DayTypeCount, 0, 36); ++r)
        for (vb::ComboBox *c : {cboGrid_TypeOfDay, cboSeat_TypeOfDay, cboSD_TypeOfDay})
            c->AddItem(CodeEntry(DayTypeCodes[r], DayTypeDescriptions[r], DayTypeValues[r]));

    const QString absent = AbsentDescriptions[0];
    const QString late = LateDescriptions[0];
    const QStringList captions = {absent + u'/' + late, QStringLiteral("% ") + absent + u'/' + late,
                                  QStringLiteral("% ") + PresentTerm + u'/' + late};
    for (const auto *group : {&optATTRep, &optATTRepHC, &optATTRepSeat})
        for (int i = 0; i <= 2; ++i)
            (*group)(i)->SetCaption(captions[i]);
}

// ------------------------------------------------------------------------ Back, handheld

bool frmAttend::StoreSetupIfWanted()
{
    const int answer = vb::MsgBox(QStringLiteral("Save Attendance Setup Changes?"), vb::vbQuestion | vb::vbYesNo,
                                  QStringLiteral("ATTENDANCE SETUP"));
    if (answer != vb::vbYes)
        return false;
    StoreAttendanceSetup();
    StoreBarCodeSetup();
    // The kept setup refills the lists (ATT_Load), which ticks the print view's boxes from the
    // choices kept for the run: "Blank Form" keeps what the teacher chose on the print view.
    AttendanceBlankForm = int16_t(chkBlank->Value());
    // The teaching weekdays may have changed: the next view sets the month calendar up again.
    MonthKey = 99;
    return true;
}

void frmAttend::cmdATTExit_Click()
{
    // A window opened from another window is only hidden: its code lists follow a kept setup now.
    if (AttendanceOpenMode == 1 && StoreSetupIfWanted())
        ATT_Load();
    AttendanceBlankForm = int16_t(chkBlank->Value());
    CurrentBarCodeMode = int16_t(chkBarCode->Value());

    if (AttendanceChanges > 0) {
        HideClickSeq();
        imgATT_DSave->show();
        vb::DoEvents();
        SaveAttendance();
        imgATT_DSave->hide();
    }
    if (UserConfigChanged > 0)
        SaveUserConfig();
    if (ProgramConfigChanged > 0)
        SaveProgramConfig();

    AttendanceOpenMode = 0;
    Hide();
    if (ScreenCode == 5) {
        if (vb::Form *main = vb::FindForm(QStringLiteral("frmMain")))
            main->Show();
    }
}

void frmAttend::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    // The close box leaves as Back does, so that the codes and dates entered are written.
    CloseBoxLeavesAs(this, Cancel, UnloadMode, [this] { cmdATTExit_Click(); });
}

void frmAttend::SaveBeforeAnotherWindow()
{
    AttendanceBlankForm = int16_t(chkBlank->Value());
    CurrentBarCodeMode = int16_t(chkBarCode->Value());
    if (AttendanceChanges > 0) {
        imgATT_DSave->show();
        vb::DoEvents();
        SaveAttendance();
    }
    EnablePrintButtons();
    imgATT_DSave->hide();
}

void frmAttend::cmdHVLAttend_Click()
{
    lblFuture->hide();
    imgFuture->hide();
    SaveBeforeAnotherWindow();
    if (HandheldKind == 1)
        ShowWindowNamed(QStringLiteral("frmHVLPalm"));
    else if (HandheldKind == 2)
        ShowWindowNamed(QStringLiteral("frmHVLPocket"));
}

} // namespace QZ07_98
