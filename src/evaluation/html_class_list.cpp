// The shared pieces of the HTML class pages: the class list and its count of names left out,
// the message box and the page's colour, and the attendance columns.
#include "evaluation/html_class_list.h"

#include "core/attendance_stats.h"
#include "core/calc/offered_filters.h"
#include "core/class_tables.h"
#include "core/html_settings.h"
#include "core/html_text.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "platform/controls.h"
#include "platform/dialogs.h"

#include <algorithm>

namespace QZ07_98 {

namespace {

// SetStudentCount is clamped to 0..MaxStudents, so the loops over StudentOrder below never run
// past the table, and a negative count gives no positions at all. For example, a count of 40 gives
// 40 positions and a count of -3 gives none.
int Positions() { return std::clamp<int>(SetStudentCount, 0, MaxStudents); }

} // namespace

void FillHtmlClassList(vb::ListBox *list)
{
    // The list is emptied first so that a second fill does not append duplicates. Line p-1 then
    // always stands for list position p, which ShowHtmlClassListCount relies on when it reads the
    // ticks back.
    list->Clear();
    for (int p = 1; p <= Positions(); ++p) {
        // StudentOrder turns a list position into a record index. Names and HtmlClassListStatus
        // are read by record, not by position.
        const int16_t s = StudentOrder[p];
        // Positions 1..9 get two extra blanks so their numbers line up with two-digit ones:
        // position 7 gives "  7. " and position 12 gives "12. ".
        const QString number = (p <= 9 ? QStringLiteral("  ") : QString()) + QString::number(p) + QStringLiteral(". ");
        list->AddItem(QStringLiteral(" ") + number + StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s]);
        // The line was just added at index p-1, so its tick can be set at once. A nonzero status
        // ticks the line and zero leaves it unticked.
        list->SetSelected(p - 1, HtmlClassListStatus[s] != 0);
    }
}

void ShowHtmlClassListCount(const vb::ListBox *list, vb::Label *label)
{
    int unticked = 0;
    for (int p = 1; p <= Positions(); ++p) {
        const int16_t s = StudentOrder[p];
        // A position with no line in the list counts as unticked. The bounds check runs before
        // Selected is asked, so no line past the end is read.
        const bool ticked = p - 1 < list->ListCount() && list->Selected(p - 1);
        // The tick is stored per record as 1 or 0, so a later FillHtmlClassList reproduces the
        // same ticks.
        HtmlClassListStatus[s] = ticked ? 1 : 0;
        if (!ticked)
            ++unticked;
    }
    // When every name is ticked, the label shows a plain black hint. Otherwise it shows the count
    // in bold red. For example, 3 unticked names give "3 names will not be included in the
    // report.".
    if (unticked == 0) {
        label->SetCaption(QStringLiteral("Unchecked names will not be included in the report."));
        vb::SetFontBold(label, false);
        vb::SetForeColor(label, vb::vbBlack);
    } else {
        // A single name takes the singular wording.
        label->SetCaption(unticked == 1 ? QStringLiteral("1 name will not be included in the report.")
                                        : QString::number(unticked) +
                                              QStringLiteral(" names will not be included in the report."));
        vb::SetFontBold(label, true);
        vb::SetForeColor(label, vb::vbRed);
    }
}

void TakeHtmlMessage(vb::SpellText *box)
{
    // Only non-empty text goes to the validator, so an empty box always clears the message without
    // any check.
    QString text = HtmlMessageText(box->Text());
    if (!text.isEmpty()) {
        ValidateTextLine(text, 1, 1, QString(), 0);
        // ValidateTextLine reports through ReplyCode, and a nonzero code means refused. The focus
        // then goes back to the box, and neither HtmlMessage nor HtmlSettingsChanged is touched.
        if (ReplyCode != 0) {
            vb::SetFocus(box);
            return;
        }
    }
    HtmlMessage = text;
    // Every accepted leave marks the HTML settings changed, even when the text is the same as
    // before.
    HtmlSettingsChanged = 1;
}

void ClearHtmlMessage(vb::SpellText *box)
{
    box->SetText(QString());
    HtmlMessage.clear();
    // The flag is set even when the message was already empty.
    HtmlSettingsChanged = 1;
}

void ChooseHtmlBackColour(vb::CommonDialog *dialog, vb::SpellText *box)
{
    // The dialog starts from the page's current colour.
    dialog->Color = HtmlBackColor;
    // Chosen runs ShowColor on the dialog. When it reports no choice, the return leaves both the
    // box and HtmlBackColor as they were.
    if (!Chosen(*dialog, &vb::CommonDialog::ShowColor))
        return;
    // The box takes the chosen colour, so it previews the page's background.
    vb::SetBackColor(box, dialog->Color);
    HtmlBackColor = dialog->Color;
    HtmlSettingsChanged = 1;
}

void HtmlAttendanceCaptions(QString &absent, QString &late)
{
    absent = HtmlPageText(AbsentDescriptions[0]);
    late = HtmlPageText(LateDescriptions[0]);
    // Display 1 prefixes both headings with "% ". Display 2 replaces the absence heading with the
    // percent of PresentTerm. Display 0 keeps the plain terms.
    if (AttendanceDisplay == 1) {
        absent = QStringLiteral("% ") + absent;
        late = QStringLiteral("% ") + late;
    } else if (AttendanceDisplay == 2) {
        absent = QStringLiteral("% ") + HtmlPageText(PresentTerm);
        late = QStringLiteral("% ") + late;
    }
}

namespace {

// AttendanceRatioText leaves its two parts in the shared InputLine and WorkText. They are read
// right after the call and joined as "ratio = percent%".
QString RatioCell(float count, float days)
{
    AttendanceRatioText(count, days);
    return HtmlPageText(InputLine + QStringLiteral(" = ") + WorkText + u'%');
}

} // namespace

void HtmlAttendanceCells(int16_t student, QString &absent, QString &late)
{
    // The tally is recomputed on every call, for today from the school year's start. Its results
    // land in AttendanceTotals.
    CalcAttendanceStats(student, Today8(), SchoolYearStartMonth, MonthBeforeStart());
    // AttendanceTotals holds three blocks of AttendanceKindStride, one per student each: absences,
    // lates, then school days.
    const float absences = AttendanceTotals[0 * AttendanceKindStride + student];
    const float lates = AttendanceTotals[1 * AttendanceKindStride + student];
    const float days = AttendanceTotals[2 * AttendanceKindStride + student];
    // Both cells are emptied first, so a ratio display for a student with no school day leaves
    // them empty.
    absent.clear();
    late.clear();
    if (AttendanceDisplay == 0) {
        absent = HtmlPageText(FormatHalves(absences));
        late = HtmlPageText(FormatHalves(lates));
    } else if (days != 0) {
        // Under display 2 the first cell shows days present. For example, 120 days with 3.5
        // absences gives a ratio built from 116.5 and 120.
        absent = RatioCell(AttendanceDisplay == 2 ? days - absences : absences, days);
        late = RatioCell(lates, days);
    }
}

} // namespace QZ07_98
