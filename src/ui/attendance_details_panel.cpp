// The attendance details pop-up: rows of the absences or lates of the last tally, the sums by
// weekday (the busiest teaching days in red once they hold more than two days' worth) and the
// total lines.
#include "ui/attendance_details_panel.h"
#include "ui/control_helpers.h"
#include "ui/option_groups.h"

#include "core/attendance_stats.h"
#include "core/dates.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "ui/window_table.h"
#include "platform/application.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "platform/vberror.h"

#include <algorithm>

namespace QZ07_98 {

namespace {

// Grey is used for weekdays with nothing in them; FillWeekdaySums turns them black and bold once
// they hold a value.
constexpr int Grey = vb::RGB(128, 128, 128);

// The value a weekday label shows, read back: its number, plus a half when it ends in "½".
float LabelValue(const QString &caption)
{
    // Val reads only the leading number, so "2½" first gives 2 and then the half makes it 2.5.
    float v = float(vb::Val(caption));
    if (caption.endsWith(u'\u00BD'))
        v += 0.5f;
    return v;
}

} // namespace

// The constructor creates two options in a holder and seven letter-and-sum label pairs 375 twips
// apart, plus Close and the hint. The total lines exist only with summaryLines, and every later
// use of them checks that option. Layout then places everything according to the options.
AttendanceDetailsPanel::AttendanceDetailsPanel(QWidget *parent, const Options &options)
    : vb::Panel3D(parent, QStringLiteral("p3dATTDetails")), m_options(options)
{
    SetAlignment(0);
    vb::Move(this, 0, 0, 4035, 3000);
    lstATTDetails = new vb::ListBox(this, QStringLiteral("lstATTDetails"));
    vb::Move(lstATTDetails, 120, 300, 2640, 1800);
    m_optionHolder = NewOptionHolder(this, "picATTDetails", 2880, 300, 1020, 600);
    for (int i = 0; i <= 1; ++i) {
        auto *o = optATTDetails.Add(i, new vb::OptionButton(m_optionHolder, QString()));
        vb::Move(o, 0, i * 300, 1020, 285);
        // Switching between absences and lates calls the host's refill, if it has set one.
        AfterMouseUp(o, this, [this] {
            if (refill)
                refill();
        });
    }
    SelectOption(optATTDetails, 0);
    for (int i = 0; i <= 6; ++i) {
        auto *name = lblDName.Add(i, new vb::Label(this, QString()));
        vb::Move(name, 120 + i * 375, 2190, 360, 225);
        name->SetAlignment(2);
        auto *sum = lblADay.Add(i, new vb::Label(this, QString()));
        vb::Move(sum, 120 + i * 375, 2400, 360, 225);
        sum->SetAlignment(2);
    }
    cmdATTDetailsClose = NewButton(this, QStringLiteral("cmdATTDetailsClose"), QStringLiteral("Close"), 2880,
                                        1740, 1020, 360);
    connect(cmdATTDetailsClose, &vb::CommandButton::Click, this, &AttendanceDetailsPanel::cmdATTDetailsClose_Click);
    lblATTDetailsHint = NewLabel(this, "lblATTDetailsHint", m_options.hint, 2880, 1140, 1035, 420);
    vb::SetFontItalic(lblATTDetailsHint, true);
    lblATTDetailsHint->setWordWrap(true);
    // lblATT_DetailAb and lblATT_DetailLate are created only here; later code must keep checking
    // summaryLines before touching them.
    if (m_options.summaryLines) {
        lblATT_DetailAb = NewLabel(this, "lblATT_DetailAb", QString(), 120, 2685, 1860, 225);
        lblATT_DetailLate = NewLabel(this, "lblATT_DetailLate", QString(), 2040, 2685, 1860, 225);
        lblATT_DetailAb->setWordWrap(false);
        lblATT_DetailLate->setWordWrap(false);
    }
    connect(lstATTDetails, &vb::ListBox::DblClick, this, vb::Guarded([this] { lstATTDetails_DblClick(); }));
    Layout();
}

void AttendanceDetailsPanel::resizeEvent(QResizeEvent *e)
{
    vb::Panel3D::resizeEvent(e);
    Layout();
}

void AttendanceDetailsPanel::cmdATTDetailsClose_Click() { hide(); }

// sumsBeside takes precedence over narrow; only when neither is set does the panel size the list
// to its own height.
void AttendanceDetailsPanel::Layout()
{
    if (m_options.sumsBeside) {
        LayoutSumsBeside();
        return;
    }
    if (m_options.narrow) {
        LayoutNarrow();
        return;
    }
    // From the bottom up: the total lines (when the panel has them), the weekday sums and their
    // letters; the list fills the rest, "Close" level with its foot.
    const int h = vb::HeightOf(this);
    // With the default height of 3000 and total lines, totals sit at 2685, sums at 2400, letters
    // at 2175, and the list gets 2175 - 390 = 1785. Close goes to 300 + 1785 - 360 = 1725. The
    // hint goes to max(900, 1275) = 1275 with a height of min(420, 435) = 420.
    const int totals = h - 315;
    const int sums = m_options.summaryLines ? totals - 285 : h - 315;
    const int names = sums - 225;
    const int listHeight = names - 90 - 300;
    vb::Move(lstATTDetails, 120, 300, 2640, listHeight);
    for (int i = 0; i <= 6; ++i) {
        vb::Move(lblDName(i), 120 + i * 375, names);
        vb::Move(lblADay(i), 120 + i * 375, sums);
    }
    const int close = 300 + listHeight - 360;
    vb::Move(cmdATTDetailsClose, 2880, close);
    const int hint = std::max(900, close - 450);
    vb::Move(lblATTDetailsHint, 2880, hint, 1035, std::min(420, close - 15 - hint));
    if (m_options.summaryLines) {
        vb::Move(lblATT_DetailAb, 120, totals);
        vb::Move(lblATT_DetailLate, 2040, totals);
    }
}

void AttendanceDetailsPanel::LayoutSumsBeside()
{
    // Fixed places: the list at the top left, each weekday's letter and sum in a row of the
    // column beside it, the two options and their total lines under the list, "Close" beside them.
    vb::Move(lstATTDetails, 240, 300, 2775, 2010);
    for (int i = 0; i <= 6; ++i) {
        vb::Move(lblDName(i), 3240, 270 + 300 * i, 270, 255);
        vb::Move(lblADay(i), 3540, 240 + 300 * i, 480, 255);
    }
    vb::Move(m_optionHolder, 240, 2370, 885, 435);
    for (int i = 0; i <= 1; ++i)
        vb::Move(optATTDetails(i), 0, 240 * i, 885, 225);
    if (m_options.summaryLines) {
        vb::Move(lblATT_DetailAb, 1440, 2370, 1575, 225);
        vb::Move(lblATT_DetailLate, 1440, 2610, 1575, 225);
    }
    vb::Move(cmdATTDetailsClose, 3270, 2460, 855, 315);
    lblATTDetailsHint->hide();
}

void AttendanceDetailsPanel::LayoutNarrow()
{
    const int w = vb::WidthOf(this);
    const int h = vb::HeightOf(this);
    const int close = 300;
    // The options take the width left after the margins and a 300-wide Close, split in two halves.
    const int optionsWidth = w - 240 - close - 60;
    vb::Move(m_optionHolder, 120, 60, optionsWidth, 255);
    for (int i = 0; i <= 1; ++i)
        vb::Move(optATTDetails(i), i * (optionsWidth / 2), 0, optionsWidth / 2, 255);
    vb::Move(cmdATTDetailsClose, w - 120 - close, 60, close, 255);
    // From the foot up: the host's two lines, the weekday sums and their letters.
    const int sums = h - 60 - 2 * 255 - 240;
    const int names = sums - 225;
    vb::Move(lstATTDetails, 120, 375, w - 240, names - 60 - 375);
    for (int i = 0; i <= 6; ++i) {
        vb::Move(lblDName(i), 120 + i * 375, names);
        vb::Move(lblADay(i), 120 + i * 375, sums);
    }
    lblATTDetailsHint->hide();
}

bool AttendanceDetailsPanel::HasRecords() { return AbsenceRecordCount + LateRecordCount > 0; }

// Hides the panel and returns false when there are no records. Otherwise the kind that has no
// records is disabled and the other one is chosen. Absences are checked first, so when they are
// missing, lates end up chosen.
bool AttendanceDetailsPanel::SetOptionsFromCounts()
{
    if (!HasRecords()) {
        hide();
        return false;
    }
    auto set = [this](int i, bool has) {
        vb::OptionButton *own = optATTDetails(i);
        vb::OptionButton *other = optATTDetails(1 - i);
        if (has) {
            own->setEnabled(true);
            return;
        }
        // An option group keeps one button on: clearing this one means choosing the other.
        other->setEnabled(true);
        other->SetValue(true);
        own->SetValue(false);
        own->setEnabled(false);
    };
    set(0, AbsenceRecordCount != 0);
    set(1, LateRecordCount != 0);
    return true;
}

// The tally runs first, because rows, sums and totals all read the shared values it fills. An
// error raised as vb::VbError along the way ends in the message and a false return, and may leave
// the list partly filled.
bool AttendanceDetailsPanel::Fill(int16_t student, const std::function<void()> &tally)
{
    lblATTDetailsHint->setVisible(!m_options.hint.isEmpty());
    try {
        if (tally)
            tally();
        FillRows();
        FillWeekdaySums();
        if (m_options.summaryLines)
            FillSummaryLines(student);
    } catch (const vb::VbError &) {
        vb::MsgBox(QStringLiteral("An unexpected error has occurred. Please check to be certain all attendance "
                                  "codes are valid."),
                   vb::vbCritical | vb::vbOKOnly, QStringLiteral("ATTENDANCE ERROR"));
        return false;
    }
    return true;
}

void AttendanceDetailsPanel::FillRows()
{
    lstATTDetails->Clear();
    const bool absences = optATTDetails(0)->Value();
    // With neither option on, the count is 0 and the list stays empty.
    const int count = int(absences ? AbsenceRecordCount : (optATTDetails(1)->Value() ? LateRecordCount : 0));
    if (count <= 0)
        return;
    const QString *dates = absences ? AbsenceRecordDates : LateRecordDates;
    const QString *codes = absences ? AbsenceRecordCodes : LateRecordCodes;
    const float *values = absences ? AbsenceRecordValues : LateRecordValues;
    // Records are read from 1 to count, so the count has to stay below the arrays' size.
    if (count >= AttendanceRecordSize)
        vb::Raise(vb::errSubscriptOutOfRange);
    for (int r = 1; r <= count; ++r) {
        // The shared results are cleared first, so an empty FormattedDate afterward shows that
        // this record's date failed to format.
        FormattedDate.clear();
        WeekdayNameResult.clear();
        FormatDateForDisplay(dates[r], m_options.fullDates ? 0 : 1);
        if (FormattedDate.isEmpty())
            vb::Raise(vb::errSubscriptOutOfRange); // a record date that is no date
        // Each row shows the code and amount, the date, and the weekday's first one or three
        // letters.
        lstATTDetails->AddItem(QStringLiteral("(") + codes[r] + u' ' + FormatHalves(values[r]) + QStringLiteral(")   ") +
                               FormattedDate + QStringLiteral("   (") +
                               WeekdayNameResult.left(m_options.oneLetterDays ? 1 : 3) + u')');
    }
}

void AttendanceDetailsPanel::FillWeekdaySums()
{
    // Absence sums are read from WeekdayTotals 1 to 7 and late sums from 9 to 15.
    const int offset = optATTDetails(0)->Value() ? 0 : 8;
    float most = 0;
    for (int i = 0; i <= 6; ++i) {
        vb::Label *sum = lblADay(i);
        vb::Label *name = lblDName(i);
        for (vb::Label *l : {sum, name}) {
            vb::SetFontBold(l, false);
            vb::SetForeColor(l, Grey);
        }
        const float v = WeekdayTotals[offset + i + 1];
        sum->SetCaption(FormatHalves(v));
        if (v > 0) {
            for (vb::Label *l : {sum, name}) {
                vb::SetForeColor(l, vb::vbBlack);
                vb::SetFontBold(l, true);
            }
            // The largest sum is taken over all seven days, including days that are not shown.
            most = std::max(most, v);
        }
    }
    for (int i = 0; i <= 6; ++i) {
        vb::Label *sum = lblADay(i);
        vb::Label *name = lblDName(i);
        name->SetCaption(WeekdayNames[i + 1].left(1).toUpper());
        const bool teaching = TeachingWeekdays[i + 1] == 1;
        sum->setVisible(teaching);
        name->setVisible(teaching);
        // The sum is compared as read back from its caption, so every day tied at the largest sum
        // turns red. With sums of 3, 1 and 3, both 3s are red; when the largest is 2, none is.
        if (most > 2 && LabelValue(sum->Caption()) == most) {
            vb::SetForeColor(sum, vb::vbRed);
            vb::SetForeColor(name, vb::vbRed);
        }
    }
}

void AttendanceDetailsPanel::FillSummaryLines(int16_t student)
{
    if (student < 1 || student >= StudentStride)
        vb::Raise(vb::errSubscriptOutOfRange);
    // Tallies 0, 1 and 2 hold the student's absences, lates and days.
    const float absent = AttendanceTally(0, 0, student);
    const float late = AttendanceTally(1, 0, student);
    const float days = AttendanceTally(2, 0, student);
    // Any display setting other than 1 or 2 shows plain totals instead of ratios.
    if (AttendanceDisplay != 1 && AttendanceDisplay != 2) {
        lblATT_DetailAb->SetCaption(QStringLiteral("Total: ") + FormatHalves(absent));
        lblATT_DetailLate->SetCaption(QStringLiteral("Total: ") + FormatHalves(late));
        return;
    }
    auto line = [](const QString &letter, float count, float total) {
        // AttendanceRatioText leaves its two parts in InputLine and WorkText, which the line joins
        // as "% X: ... = ...%".
        AttendanceRatioText(count, total);
        return QStringLiteral("% ") + letter + QStringLiteral(": ") + InputLine + QStringLiteral(" = ") + WorkText +
               QStringLiteral("%");
    };
    if (AttendanceDisplay == 1) {
        lblATT_DetailAb->SetCaption(line(AbsentCodes[0], absent, days));
    } else {
        // Days present are days less absences, passed through the shared RatioCount and
        // RatioTotal.
        RatioCount = days - absent;
        RatioTotal = days;
        lblATT_DetailAb->SetCaption(line(TermLetter(PresentTerm), RatioCount, RatioTotal));
    }
    lblATT_DetailLate->SetCaption(line(LateCodes[0], late, days));
}

void AttendanceDetailsPanel::lstATTDetails_DblClick()
{
    // The attendance window is where a code is corrected; inside it the list offers nothing.
    if (!m_options.hint.isEmpty())
        ShowWindowNamed(QStringLiteral("frmAttend"));
}

} // namespace QZ07_98
