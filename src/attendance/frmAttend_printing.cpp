// The print view of the attendance window: its two print commands and their choices, and the
// month's form, a grid of the students by the days of the shown month with each day's code, the
// days that count nothing, and the month's absent and late figures.
#include "attendance/frmAttend.h"

#include "core/attendance_file.h"
#include "core/attendance_stats.h"
#include "core/calc/offered_filters.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/markset_tables.h"
#include "core/page_footer.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "ui/busy_buttons.h"
#include "ui/option_groups.h"
#include "ui/print_choice.h"
#include "ui/print_drawing.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/runtime.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace QZ07_98 {

using namespace print_drawing;

namespace {

// Weekday (1 Sunday .. 7 Saturday) of day `day` of a month whose first day falls on `first`.
int WeekdayOf(int first, int day) { return (std::clamp(first, 1, 7) - 1 + day - 1) % 7 + 1; }

float Tallied(const float *table, int kind, int month, int16_t s)
{
    return table[kind * AttendanceKindStride + month * StudentStride + s];
}

// The first horizontal line of the month form's grid and of the class summary's.
constexpr double MonthGridTop = 1512;
constexpr double SummaryGridTop = 1296;

} // namespace

// The rows of a grid from `top` as tall as the whole list's length gives them, 50 students to a
// page where they fit.
frmAttend::PageRows frmAttend::ListGridRows(double top)
{
    vb::PrinterDevice &p = vb::Printer();
    p.ResetScale();
    p.FontName = PrinterFontName;
    Font(10, false);
    frmAttend::PageRows rows;
    rows.height = p.TextHeight(QStringLiteral("A")) * PrintRowFactor(SetStudentCount);
    rows.perPage = RowsThatFit(top, print_drawing::RowsAboveFootLine(10), rows.height, 50);
    return rows;
}

frmAttend::PageRows frmAttend::MonthFormRows() { return ListGridRows(MonthGridTop); }

frmAttend::PageRows frmAttend::SummaryRows() { return ListGridRows(SummaryGridTop); }

double frmAttend::PrintRowFactor(int students)
{
    if (students <= 25)
        return 1.7;
    if (students <= 30)
        return 1.6;
    if (students <= 35)
        return 1.5;
    if (students <= 40)
        return 1.4;
    if (students <= 45)
        return 1.2;
    return 1.1;
}

void frmAttend::PrintInColumn(double left, double width, double y, const QString &text)
{
    const double ink = std::ceil(ThickLineWidth * vb::TwipsPerDevicePixel / 2);
    PrintInWidth(text, left + ink, y, width - 2 * ink, Align::Centre);
}

void frmAttend::PrintFormTitle(double top, double bottom, double nameWidth, const QString &title, double titleSize)
{
    // The grid's left rule keeps the quarter inch from the paper's edge, as its texts do.
    constexpr double leftMargin = vb::PrintableInset, nameArea = 3024;
    // Each line centred over the name area, clear of its side rules: a long school name or class
    // heading prints smaller, to 8 points, then on two lines or more, rather than over the first
    // columns; when so many lines would reach the grid they print smaller still, and past 6 points
    // they share the room left by the month's title and are cut. None comes nearer the paper's
    // edge than the quarter inch many printers cannot print.
    const double clear = 2 * std::max(BoxedHeadingClearance, vb::PrintableInset - leftMargin);
    PrintStackedHeadings({{SchoolName, nameWidth - clear, 12, false},
                          {ClassHeading, nameArea - clear, 14, true},
                          {title, nameArea - clear, titleSize, true}},
                         leftMargin, nameArea, std::max(top, vb::PrintableInset), bottom - 40);
}

void frmAttend::PrintTeacherLine(const QString &line, double left, double right, double top)
{
    vb::PrinterDevice &p = vb::Printer();
    // The line ends at `right` right of the heading over the names; a line too long for the room
    // prints smaller, down to 6 points, then on the lines that end where one would have stood,
    // up to the paper's printable top, the last of them cut.
    const vb::TextSourceScope source(line);
    Font(10, false);
    const double bottom = top + LineHeight();
    const QStringList lines = FitInBox(line, right - left, bottom - vb::PrintableInset);
    double y = bottom - lines.size() * p.TextHeight(QStringLiteral("M"));
    for (const QString &part : lines) {
        PrintAt(right - p.TextWidth(part), y, part);
        y += p.TextHeight(part);
    }
}

// ------------------------------------------------------------------------ the month's form

void frmAttend::cmdHCMonth_Click()
{
    const ButtonsOffWhileBusy busy({cmdHCMonth, cmdHCSummary, cmdATTExit}, imgATTHCIcon(0));
    if (!m_printerChoice.Confirm())
        return;
    // A box the teacher cannot change chooses no form of its own.
    const bool barCoded = chkBarCode->isEnabled() && chkBarCode->Value() == vb::vbChecked;

    // The month's figures come from a tally over the school year: a summary printed before may
    // have tallied from a later month, which leaves the earlier months empty.
    const QString today = Today8();
    for (int i = 1; i <= SetStudentCount; ++i)
        CalcAttendanceStats(StudentOrder[i], today, SchoolYearStartMonth, SchoolYearEndMonth);

    PageFirstStudent = 0;
    PageLastStudent = 0;
    vb::DoEvents();
    // 35 students a page on the bar-coded form, 50 on the plain one, fewer where the paper is too
    // short for them (in landscape).
    const int perPage = barCoded ? BarCodedFormRows().perPage : MonthFormRows().perPage;
    vb::PrintCommand command(QStringLiteral("Attendance Form"));
    try {
        while (PageLastStudent < SetStudentCount) {
            PageFirstStudent = int16_t(PageLastStudent + 1);
            PageLastStudent = PageLast(PageFirstStudent, perPage, SetStudentCount);
            if (barCoded)
                PrintBarCodedMonthForm(PageFirstStudent, PageLastStudent);
            else
                PrintMonthForm(PageFirstStudent, PageLastStudent);
        }
    } catch (...) {
        // The page in hand is thrown away; the window's handler reports the failure.
        vb::Printer().KillDoc();
        throw;
    }
}

QString frmAttend::MonthFormDayCell(int16_t day, int16_t student) const
{
    const int m = ShownMonth;
    if (m < 1 || m > 12 || day < 1 || day > 31 || student < 1 || student > MaxStudents)
        return QString();
    if (TeachingWeekdays[WeekdayOf(MonthFirstWeekday, day)] != 1)
        return QStringLiteral("~");
    // An empty calendar, or a character that is no type of day, is the default type.
    const QString &types = DayTypes[m];
    const QChar type = day - 1 < types.size() ? types.at(day - 1) : QChar(u'.');
    const qsizetype p = std::max<qsizetype>(DayTypeChars.indexOf(type), 0);
    if (p <= 36 && std::lround(DayTypeValues[p]) == 0)
        return QStringLiteral("\u00A4");
    if (chkBlank->Value() == vb::vbChecked)
        return QString();
    const QString &codes = AttendanceDays[m * StudentStride + student];
    if (codes.size() != 31 || codes.at(day - 1) == u'.')
        return QString();
    return codes.at(day - 1);
}

void frmAttend::PrintMonthForm(int16_t first, int16_t last)
{
    imgATTHCIcon(0)->show();
    vb::DoEvents();
    vb::PrinterDevice &p = vb::Printer();
    const PageRows pageRows = MonthFormRows();
    p.ResetScale();
    p.FontName = PrinterFontName;
    Font(10, false);
    p.DrawWidth = 1;

    // The grid's left rule keeps the quarter inch from the paper's edge that many printers cannot
    // print, as its texts do.
    constexpr double headingTop = 273.6, gridTop = MonthGridTop, leftMargin = vb::PrintableInset, nameArea = 3024,
                     rightMargin = 504;
    const double thick = ThickLineWidth;
    const double mHeight = p.TextHeight(QStringLiteral("M"));
    const double y2 = std::nearbyint(gridTop - (mHeight + 40));
    const double y1 = std::nearbyint(y2 - (mHeight + 40));
    const double rowHeight = pageRows.height;
    const bool blank = chkBlank->Value() == vb::vbChecked;
    const bool numbers = chkSNumber->Value() == vb::vbChecked;
    const int m = ShownMonth;
    if (m < 1 || m > 12)
        return;

    // The last page gets three blank rows for students who join.
    const int rows = RowsWithBlanks(first, last, SetStudentCount, pageRows.perPage);

    auto belongs = [this](int16_t s) { return StudentMembership[AttendanceSet * StudentStride + s] == 1; };
    double numberWidth = 0;
    if (numbers) {
        Font(8, false);
        for (int i = first; i <= last; ++i)
            if (belongs(StudentOrder[i]))
                numberWidth = std::max(numberWidth, p.TextWidth(StudentNumbers[StudentOrder[i]]));
    }
    // A student's number takes half the name area at the most; a longer one is cut.
    const double numberRoom = nameArea / 2;
    const double nameWidth = nameArea - std::min(numberWidth, numberRoom);

    // Columns: the days, then the absent and the late figures.
    const int days = DaysInMonth[m];
    const int columns = days + 2;
    double available = std::nearbyint(p.Width() - (leftMargin + nameArea) - columns - rightMargin);
    available = std::nearbyint(available - (columns / 7 + 1) * thick);
    const double columnWidth = std::floor(available / columns);
    std::vector<double> x(size_t(columns) + 1);
    x[0] = leftMargin + nameArea;
    for (int k = 1; k <= columns; ++k)
        x[size_t(k)] = x[size_t(k) - 1] + columnWidth;
    const double right = x[size_t(columns)];

    // Row lines: every fifth and the last thick.
    Rule(leftMargin, gridTop, right, gridTop, ThickLineWidth);
    std::vector<double> textBottom(size_t(rows) + 1);
    double y = gridTop;
    for (int r = 1; r <= rows; ++r) {
        y += rowHeight;
        textBottom[size_t(r)] = y - 3;
        Rule(leftMargin, y, right, y, r % 5 == 0 || r == rows ? ThickLineWidth : 1);
    }
    const double bottom = y;
    Rule(x[0], y1, x[size_t(days)], y1, ThickLineWidth);
    Rule(x[0], y2, right, y2, ThickLineWidth);

    // Column lines: Saturdays thick.
    Rule(leftMargin, gridTop, leftMargin, bottom, ThickLineWidth);
    Rule(right, y2, right, bottom, ThickLineWidth);
    Rule(x[0], y1, x[0], bottom, ThickLineWidth);
    int lastDayWidth = 1;
    for (int d = 1; d <= days; ++d) {
        lastDayWidth = WeekdayOf(MonthFirstWeekday, d) == 7 ? ThickLineWidth : 1;
        Rule(x[size_t(d)], y1, x[size_t(d)], bottom, lastDayWidth);
    }
    Rule(x[size_t(days) + 1], y2, x[size_t(days) + 1], bottom, lastDayWidth);

    // Headings of the figures, the weekday letters and the day numbers.
    QString absentHeading = AbsentCodes[0], lateHeading = LateCodes[0];
    if (AttendanceDisplay == 1)
        absentHeading = u'%' + AbsentCodes[0];
    else if (AttendanceDisplay == 2)
        absentHeading = u'%' + TermLetter(PresentTerm);
    if (AttendanceDisplay == 1 || AttendanceDisplay == 2)
        lateHeading = u'%' + LateCodes[0];
    Font(AttendanceDisplay == 0 ? 10 : 8, true);
    PrintInColumn(x[size_t(days)], columnWidth, y2 + 20, absentHeading);
    PrintInColumn(x[size_t(days) + 1], columnWidth, y2 + 20, lateHeading);
    for (int d = 1; d <= days; ++d) {
        Font(8, false);
        {
            // The letter is a piece of the weekday's name.
            const QString &weekday = WeekdayNames[WeekdayOf(MonthFirstWeekday, d)];
            const vb::TextSourceScope source(weekday);
            PrintInColumn(x[size_t(d) - 1], columnWidth, y1 + 40, weekday.left(1).toUpper());
        }
        Font(8, true);
        PrintInColumn(x[size_t(d) - 1], columnWidth, y2 + 40, QString::number(d));
    }

    bool teachingWeekday = false;
    for (int d = 1; d <= days && !teachingWeekday; ++d)
        teachingWeekday = TeachingWeekdays[WeekdayOf(MonthFirstWeekday, d)] == 1;

    for (int i = first; i <= last; ++i) {
        const int r = i - first + 1;
        const int16_t s = StudentOrder[i];
        Font(10, false);
        const double textTop = textBottom[size_t(r)] - p.TextHeight(QStringLiteral("M"));
        if (belongs(s)) {
            Font(10, true);
            QString name = StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s];
            if (numbers && 0.8 * p.TextWidth(StudentNumbers[s]) + p.TextWidth(name) > nameWidth)
                name = StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s].left(1) + u'.';
            const QString position = vb::Format(i, QStringLiteral("##"));
            const double start = leftMargin + RowNumberRoom(last) - p.TextWidth(position);
            Font(6, false);
            const double numberLeft = x[0] - std::min(p.TextWidth(StudentNumbers[s] + QStringLiteral("  ")), numberRoom);
            Font(10, false);
            PrintAt(start, textTop, position + QStringLiteral(". "));
            // A name that would run into the student's number or the first day's line prints
            // smaller, down to 6 points, on the row's line.
            const double nameLeft = p.CurrentX;
            const double nameEnd = (numbers && !StudentNumbers[s].isEmpty() ? numberLeft : x[0]) - TextGap;
            Font(10, true);
            const vb::TextSourceScope source(name);
            const QString fitted = FitRowName(name, nameEnd - nameLeft);
            PrintAt(nameLeft, textTop + (10 - p.FontSize) * 20, fitted);
            if (numbers) {
                Font(6, false);
                PrintInWidth(StudentNumbers[s], numberLeft, textTop + 80, x[0] - TextGap - numberLeft);
            }
        }

        Font(10, false);
        for (int d = 1; d <= days; ++d) {
            const QString cell = MonthFormDayCell(int16_t(d), s);
            if (!cell.trimmed().isEmpty())
                PrintInColumn(x[size_t(d) - 1], columnWidth, textTop, cell);
        }
        if (!teachingWeekday || blank)
            continue;

        const float absent = Tallied(AttendanceTotals, 0, m, s);
        const float late = Tallied(AttendanceTotals, 1, m, s);
        const float counted = Tallied(AttendanceTotals, 2, m, s);
        auto figure = [&](int column, const QString &text, bool zeroShown) {
            if (text.isEmpty() || (text == QStringLiteral("0") && !zeroShown))
                return;
            Font(text.size() < 3 ? 8 : 6, false);
            PrintInColumn(x[size_t(column)], columnWidth, textTop, text);
        };
        if (AttendanceCounts[2 * AttendanceKindStride + m * StudentStride + s] > 0) {
            QString text;
            if (AttendanceDisplay == 0) {
                text = FormatHalves(absent);
            } else {
                AttendanceRatioText(AttendanceDisplay == 2 ? counted - absent : absent, counted);
                text = WorkText;
            }
            figure(days, text, AttendanceDisplay == 2);
        }
        if (AttendanceCounts[AttendanceKindStride + m * StudentStride + s] > 0) {
            QString text;
            if (AttendanceDisplay == 0) {
                text = FormatHalves(late);
            } else {
                AttendanceRatioText(late, counted);
                text = WorkText;
            }
            figure(days + 1, text, false);
        }
    }

    PrintFormTitle(headingTop, gridTop, nameWidth, cboMthName->Text(), 16);

    Font(10, false);
    MarkSetLocationText();
    const QString teacher = ClassTeacher + (MessageText.isEmpty() ? QString() : QStringLiteral(" - ") + MessageText);
    const double teacherRight = x[size_t(std::min(25, columns))];
    PrintTeacherLine(teacher, leftMargin + nameArea + TextGap, teacherRight,
                     y1 - (p.TextHeight(QStringLiteral("M")) + 60));

    Font(8, false);
    PrintAt(std::max(leftMargin, vb::PrintableInset), bottom + 10,
            QStringLiteral("Type of Day: [ ~ ] a non teaching weekday,  [ \u00A4 ] - a holiday or other non teaching day"));

    PrintPageFooter(1);
    p.EndDoc();
    imgATTHCIcon(0)->hide();
}

// ------------------------------------------------------------------------ the summaries

void frmAttend::cmdHCSummary_Click()
{
    const ButtonsOffWhileBusy busy({cmdHCMonth, cmdHCSummary, cmdATTExit}, imgATTHCIcon(1));
    if (!m_printerChoice.Confirm())
        return;
    PerfectAttendanceList.clear();
    NoSchoolDayList.clear();
    imgATTHCIcon(1)->show();
    vb::DoEvents();

    const int from = std::max(0, cboSumMth(0)->ListIndex());
    const int to = std::max(from, cboSumMth(1)->ListIndex());
    auto calendarMonth = [](int slot) { return int16_t((SchoolYearStartMonth + slot - 1) % 12 + 1); };
    SummaryFirstMonth = calendarMonth(from);
    SummaryLastMonth = calendarMonth(to);
    SummaryMonthCount = int16_t(to - from + 1);

    {
        vb::PrintCommand command(QStringLiteral("Attendance Summary"));
        try {
            switch (SelectedOption(optATTSummary)) {
            case 1: {
                // An empty list has no student to choose.
                const int position = cboSummaryClassList->ListIndex() + 1;
                if (position >= 1 && position <= SetStudentCount)
                    PrintStudentAttendanceReport(StudentOrder[position]);
                break;
            }
            case 2: {
                const int firstPosition = std::max(1, cboSeqSummary(0)->ListIndex() + 1);
                const int lastPosition = std::min<int>(SetStudentCount, cboSeqSummary(1)->ListIndex() + 1);
                for (int k = firstPosition; k <= lastPosition; ++k)
                    PrintStudentAttendanceReport(StudentOrder[k]);
                break;
            }
            default: {
                PageFirstStudent = 0;
                PageLastStudent = 0;
                vb::DoEvents();
                const int perPage = SummaryRows().perPage;
                while (PageLastStudent < SetStudentCount) {
                    PageFirstStudent = int16_t(PageLastStudent + 1);
                    PageLastStudent = PageLast(PageFirstStudent, perPage, SetStudentCount);
                    PrintClassAttendanceSummary(PageFirstStudent, PageLastStudent);
                }
                break;
            }
            }
        } catch (...) {
            vb::Printer().KillDoc();
            throw;
        }
    }
    imgATTHCIcon(1)->hide();

    const QString range = cboSumMth(0)->Text() + QStringLiteral(" to ") + cboSumMth(1)->Text();
    QString text;
    if (!PerfectAttendanceList.isEmpty())
        text = QStringLiteral("A summary was not printed for the following student(s) with perfect attendance from ") +
               range + QStringLiteral(".\n\n") + PerfectAttendanceList;
    if (!NoSchoolDayList.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral("\n")) +
                QStringLiteral("A summary was not printed for the following student(s), who had no school day "
                               "between their start and stop dates from ") +
                range + QStringLiteral(".\n\n") + NoSchoolDayList;
    if (!text.isEmpty())
        vb::MsgBox(text, vb::vbInformation | vb::vbOKOnly, QStringLiteral("ATTENDANCE SUMMARY"));
}

void frmAttend::cboSummaryClassList_Click() { SelectOption(optATTSummary, 1); }

void frmAttend::cboSeqSummary_Click(int index)
{
    (void)index;
    SelectOption(optATTSummary, 2);
    // The run goes from the earlier student to the later; choosing anew raises this again, which
    // then finds the two in order.
    const int from = cboSeqSummary(0)->ListIndex();
    const int to = cboSeqSummary(1)->ListIndex();
    if (to < from) {
        cboSeqSummary(0)->SetListIndex(to);
        cboSeqSummary(1)->SetListIndex(from);
    }
}

} // namespace QZ07_98
