// The attendance summaries of the print view: the class summary, a grid of the students by the
// months of the summary range with each month's absent and late figures and their total, and one
// student's attendance report with every absence and late of the range, its heading on every page.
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
#include "ui/print_drawing.h"
#include "platform/printer.h"
#include "platform/runtime.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace QZ07_98 {

using namespace print_drawing;

namespace {

// The figure of one absent or late cell in the report method: the sum with halves, or the percent
// of the counted days (present days for absences in method 2). "0" and a percent of no days show
// nothing.
QString SummaryFigure(float value, float days, bool absence)
{
    QString text;
    if (AttendanceDisplay == 0) {
        text = FormatHalves(value);
    } else {
        RatioCount = AttendanceDisplay == 2 && absence ? days - value : value;
        RatioTotal = days;
        AttendanceRatioText(RatioCount, RatioTotal);
        text = WorkText;
    }
    return text == QStringLiteral("0") ? QString() : text;
}

// The summary line of one column of the report: the term and the sum, or the ratio and its percent
// (a range without a counted day has no percent).
QString ReportSummaryLine(float value, float days, bool absence)
{
    const QString term = absence ? AbsentDescriptions[0] : LateDescriptions[0];
    if (AttendanceDisplay == 0)
        return term + QStringLiteral(": ") + FormatHalves(value);
    QString line;
    if (AttendanceDisplay == 2 && absence) {
        RatioCount = days - value;
        RatioTotal = days;
        AttendanceRatioText(RatioCount, RatioTotal);
        line = PresentTerm + QStringLiteral(": ") + InputLine;
    } else {
        AttendanceRatioText(value, days);
        line = term + QStringLiteral(": ") + InputLine;
    }
    return WorkText.isEmpty() ? line : line + QStringLiteral(" = ") + WorkText + u'%';
}

// A student whose last stop lies before the range that begins with `firstMonth` has no record in
// it; the stop itself is the report's one line, with its code and value, so that the report says
// when the student left.
bool ListStopBeforeRange(int16_t student, int firstMonth)
{
    const QString year = firstMonth >= SchoolYearStartMonth ? SchoolYearFirstText : SchoolYearSecondText;
    const QString rangeStart = year + QString::number(firstMonth).rightJustified(2, u'0') + QStringLiteral("01");
    const QString &stop = StopDates[student];
    if (stop.size() != 8 || stop >= rangeStart)
        return false;
    const int month = stop.mid(4, 2).toInt(), day = stop.mid(6, 2).toInt();
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return false;
    const QString &days = AttendanceDays[month * StudentStride + student];
    const QString code = days.mid(day - 1, 1);
    const qsizetype at = AbsentChars.indexOf(code) + 1;
    if (code.isEmpty() || at < 1)
        return false;
    AbsenceRecordCount = 1;
    AbsenceRecordDates[1] = stop.left(4) + u'/' + stop.mid(4, 2) + u'/' + stop.mid(6, 2);
    AbsenceRecordCodes[1] = code;
    AbsenceRecordValues[1] = at <= 50 ? AbsentValues[at] : 0.0f;
    return true;
}

} // namespace

// ------------------------------------------------------------------------ the class summary

void frmAttend::PrintClassAttendanceSummary(int16_t first, int16_t last)
{
    vb::PrinterDevice &p = vb::Printer();
    const PageRows pageRows = SummaryRows();
    p.FontName = PrinterFontName;
    Font(10, false);
    p.ResetScale();
    p.DrawWidth = 1;

    // The grid's left rule keeps the quarter inch from the paper's edge, as its texts do.
    constexpr double titleTop = 360, leftMargin = vb::PrintableInset, gridTop = 1296, rightMargin = 504, nameArea = 3024;
    constexpr double figuresLeft = leftMargin + nameArea;
    const int thick = ThickLineWidth;
    const QString today = Today8();
    auto belongs = [this](int s) { return StudentMembership[AttendanceSet * StudentStride + s] == 1; };

    const int rows = RowsWithBlanks(first, last, SetStudentCount, pageRows.perPage);

    const bool numbers = chkSNumber->Value() == vb::vbChecked;
    double numberWidth = 0;
    if (numbers) {
        Font(8, false);
        for (int s = 1; s <= std::min<int>(StudentCount, MaxStudents); ++s)
            if (belongs(s))
                numberWidth = std::max(numberWidth, std::nearbyint(p.TextWidth(StudentNumbers[s])));
    }
    // A student's number takes half the name area at the most, at 8 points; a longer one is cut.
    const double nameWidth = nameArea - std::min(numberWidth, nameArea / 2);
    const auto numberRoom = [&](int s) {
        const double size = p.FontSize;
        const bool bold = p.FontBold;
        Font(8, false);
        const double room = std::min(p.TextWidth(StudentNumbers[s] + u' '), nameArea / 2);
        Font(size, bold);
        return room;
    };

    Font(10, false);
    const double headerHeight = p.TextHeight(QStringLiteral("M")) + 40;
    const double subTop = gridTop - headerHeight;
    const double monthTop = subTop - headerHeight;

    // The page begins with a blank at 24 points.
    p.CurrentX = leftMargin;
    p.CurrentY = titleTop;
    Font(24, false);
    p.Print(QStringLiteral(" "));
    Font(10, false);

    const int n = std::clamp<int>(SummaryMonthCount, 1, 12);
    const int columns = 2 * n + 2;
    const double available = p.Width() - figuresLeft - rightMargin - columns - (n + 2) * thick;
    const double width = std::min(std::floor(available / columns), 620.0);
    std::vector<double> x(size_t(columns) + 1);
    x[0] = figuresLeft;
    for (int j = 1; j <= columns; ++j)
        x[size_t(j)] = x[size_t(j) - 1] + width;
    const double right = x[size_t(columns)];

    // Row lines: every fifth and the last thick.
    Rule(leftMargin, gridTop, right, gridTop, thick);
    std::vector<double> rowY(size_t(rows) + 1);
    rowY[0] = gridTop;
    const double rowHeight = pageRows.height;
    double y = gridTop;
    for (int r = 1; r <= rows; ++r) {
        y += rowHeight;
        rowY[size_t(r)] = y - 3;
        Rule(leftMargin, y, right, y, r % 5 == 0 || r == rows ? thick : 1);
    }
    const double bottom = rowY[size_t(rows)];
    Rule(x[0], monthTop, right, monthTop, thick);
    Rule(x[0], subTop, right, subTop, thick);
    Rule(leftMargin, rowY[0], leftMargin, bottom, thick);
    Rule(right, monthTop, right, bottom, thick);
    // Column lines: a month and the total start with a thick line from the month row, the total's
    // twice as thick.
    for (int j = 0; j <= columns; ++j) {
        if (j == 2 * n)
            Rule(x[size_t(j)], monthTop, x[size_t(j)], bottom, 2 * thick);
        else if (j % 2 == 0)
            Rule(x[size_t(j)], monthTop, x[size_t(j)], bottom, thick);
        else
            Rule(x[size_t(j)], subTop, x[size_t(j)], bottom, 1);
    }

    // Month labels ("Sep '06") and "Total", each over its two columns with the sub-labels below.
    QString absentLabel = AbsentCodes[0], lateLabel = LateCodes[0];
    if (AttendanceDisplay == 1)
        absentLabel = u'%' + AbsentCodes[0];
    else if (AttendanceDisplay == 2)
        absentLabel = u'%' + TermLetter(PresentTerm);
    if (AttendanceDisplay != 0)
        lateLabel = u'%' + LateCodes[0];
    auto heading = [&](int k, const QString &label) {
        const double left = x[size_t(2 * k)];
        if (n >= 11)
            Font(8, true);
        else
            Font(10, false);
        PrintAt(left + (2 * width - p.TextWidth(label)) / 2, monthTop + (n >= 11 ? 40 : 20), label);
        Font(10, true);
        PrintAt(left + (width - p.TextWidth(absentLabel)) / 2, subTop + 20, absentLabel);
        PrintAt(left + width + (width - p.TextWidth(lateLabel)) / 2, subTop + 20, lateLabel);
    };
    std::vector<int> months;
    for (int m = SummaryFirstMonth, k = 0; k < 14 && int(months.size()) < n; ++k) {
        months.push_back(m);
        const QString year = m >= SchoolYearStartMonth ? SchoolYearFirstText : SchoolYearSecondText;
        heading(int(months.size()) - 1, MonthNames[m].left(3) + QStringLiteral(" '") + year.right(2));
        if (m == SummaryLastMonth)
            break;
        m = m == 12 ? 1 : m + 1;
    }
    heading(n, QStringLiteral("Total"));

    // A month of the range that has not begun counts nothing, whatever codes it already holds.
    auto started = [&](int m) {
        const QString year = m >= SchoolYearStartMonth ? SchoolYearFirstText : SchoolYearSecondText;
        return year + QString::number(m).rightJustified(2, u'0') + QStringLiteral("01") <= today;
    };

    for (int i = first; i <= last; ++i) {
        const int r = i - first + 1;
        const int16_t s = StudentOrder[i];
        Font(10, false);
        const double textTop = rowY[size_t(r)] - p.TextHeight(QStringLiteral("M"));
        if (belongs(s)) {
            const QString position = vb::Format(i, QStringLiteral("##"));
            PrintAt(leftMargin + RowNumberRoom(last) - p.TextWidth(position), textTop, position + QStringLiteral(". "));
            const double nameLeft = p.CurrentX;
            QString name = StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s];
            if (p.TextWidth(QStringLiteral("88.   ") + name) >= nameWidth) {
                name = StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s].left(1) + u'.';
                double size = 10;
                while (nameWidth - p.TextWidth(QStringLiteral("88.   ")) <= p.TextWidth(name) && size > 8) {
                    size -= 1;
                    Font(size, false);
                }
            }
            // A name still too long for the room before the student's number or the first month's
            // line prints smaller still, down to 6 points.
            double nameEnd = figuresLeft - TextGap;
            if (numbers && !StudentNumbers[s].isEmpty()) {
                const double size = p.FontSize;
                nameEnd = figuresLeft - numberRoom(s) - TextGap;
                Font(size, false);
            }
            {
                const vb::TextSourceScope source(name);
                const QString fitted = FitRowName(name, nameEnd - nameLeft);
                PrintAt(nameLeft, textTop + (10 - p.FontSize) * 20, fitted);
            }
            Font(10, false);
        }

        CalcAttendanceStats(s, today, SummaryFirstMonth, SummaryLastMonth);
        auto figures = [&](int k, int month) {
            const bool counts = month == 0 || started(month);
            const float a = counts ? AttendanceTotals[month * StudentStride + s] : 0.0f;
            const float l = counts ? AttendanceTotals[AttendanceKindStride + month * StudentStride + s] : 0.0f;
            const float d = counts ? AttendanceTotals[2 * AttendanceKindStride + month * StudentStride + s] : 0.0f;
            const QString texts[2] = {SummaryFigure(a, d, true), SummaryFigure(l, d, false)};
            for (int c = 0; c <= 1; ++c) {
                if (texts[c].isEmpty())
                    continue;
                Font(texts[c].size() >= 3 && n >= 8 ? 8 : 10, false);
                PrintAt(x[size_t(2 * k + c)] + (width - p.TextWidth(texts[c])) / 2, textTop, texts[c]);
            }
        };
        for (size_t k = 0; k < months.size(); ++k)
            figures(int(k), months[k]);
        figures(n, 0);

        if (numbers && belongs(s)) {
            Font(8, false);
            PrintInWidth(StudentNumbers[s], figuresLeft - numberRoom(s), textTop + 40, numberRoom(s) - 40);
        }
    }

    // The title over the name area, the teacher's line and the date.
    PrintFormTitle(titleTop, gridTop, nameWidth, QStringLiteral("Attendance Summary"), 12);
    Font(10, false);
    MarkSetLocationText();
    const QString teacher = MessageText.isEmpty() ? ClassTeacher : ClassTeacher + QStringLiteral(" - ") + MessageText;
    PrintTeacherLine(teacher, figuresLeft + TextGap, p.Width() - rightMargin, monthTop - (p.TextHeight(QStringLiteral("M")) + 60));
    Font(8, false);
    FormatToday(DateFormat);
    PrintAt(right - p.TextWidth(FormattedDate), bottom + 10, FormattedDate);

    PrintPageFooter(1);
    p.EndDoc();
}

// ------------------------------------------------------------------------ one student's report

void frmAttend::LookUpCodeDescription(const QString &code)
{
    InputLine.clear();
    if (code.isEmpty()) {
        InputLine = QStringLiteral("? Code");
        return;
    }
    const qsizetype absent = AbsentChars.indexOf(code) + 1;
    if (absent >= 1 && absent <= 50) {
        InputLine = AbsentDescriptions[absent];
    } else {
        const qsizetype late = LateChars.indexOf(code) + 1;
        if (late >= 1 && late <= 36)
            InputLine = LateDescriptions[late];
    }
    if (InputLine.isEmpty())
        InputLine = QStringLiteral("? Code");
}

void frmAttend::PrintStudentAttendanceReport(int16_t student)
{
    CalcAttendanceStats(student, Today8(), SummaryFirstMonth, SummaryLastMonth);
    const QString name = StudentLastNames[student] + QStringLiteral(", ") + StudentFirstNames[student];
    if (AbsenceRecordCount + LateRecordCount == 0 && !ListStopBeforeRange(student, SummaryFirstMonth)) {
        // Start and stop dates that leave the student no school day in the range leave no
        // attendance there to call perfect.
        if (AttendanceCounts[2 * AttendanceKindStride + student] == 0)
            NoSchoolDayList += name + u'\n';
        else
            PerfectAttendanceList += name + u'\n';
        return;
    }

    const int absences = int(AbsenceRecordCount), lates = int(LateRecordCount);
    const int most = std::max(absences, lates);
    const double listSize = most > 70 ? 6 : most > 60 ? 8 : most > 50 ? 9 : 10;

    vb::PrinterDevice &p = vb::Printer();
    p.FontName = PrinterFontName;
    p.ResetScale();
    // The frame stands 40 twips over the title; the frame's rules keep the quarter inch from the
    // paper's edges that many printers cannot print, and so the title's letters under it.
    constexpr double left = vb::PrintableInset, top = vb::PrintableInset, titleTop = top + 40, titleWidth = 3600;
    const double frameRight = p.Width() - 720;
    const double divide = std::nearbyint((p.Width() - 1008) / 2 + left);
    // A list that reaches the foot of the page goes on on the next page, under the same heading.
    const double listFoot = p.Height() - 720;
    const int frameWidth = ThickLineWidth + 3;

    // The heading of every page: title and range beside the student, the teacher and class, and
    // today's date. Returns the foot of its frame.
    auto pageHeading = [&]() {
        p.CurrentX = left;
        p.CurrentY = top;
        Font(24, false);
        p.Print(QStringLiteral(" "));
        Font(14, true);
        auto centredInTitle = [&](const QString &text) {
            p.CurrentX = std::floor((titleWidth - p.TextWidth(text)) / 2) + left;
            p.Print(text);
        };
        p.CurrentY = titleTop;
        centredInTitle(QStringLiteral("ATTENDANCE REPORT"));
        centredInTitle(cboSumMth(0)->Text() + QStringLiteral(" to ") + cboSumMth(1)->Text());
        const double headerBottom = p.CurrentY + 40;
        Rule(left, top, frameRight, top, frameWidth);
        Rule(left, top, left, headerBottom, frameWidth);
        Rule(frameRight, top, frameRight, headerBottom, frameWidth);
        Rule(left, headerBottom, frameRight, headerBottom, frameWidth);
        Rule(left + titleWidth, top, left + titleWidth, headerBottom - 40, frameWidth);

        const double studentLeft = left + titleWidth + 144;
        // The name and the number after it end two blanks short of the frame: a longer name
        // prints smaller, on the same line.
        // The number and home form take half the line at the most, shrunk and cut to stay there.
        const QString identity =
            QStringLiteral("  (") + StudentNumbers[student] + QStringLiteral(" - ") + StudentHomeForms[student] + u')';
        Font(10, false);
        const double identityEnd = frameRight - p.TextWidth(QStringLiteral("  "));
        const double nameEnd = identityEnd - std::min(p.TextWidth(identity), (identityEnd - studentLeft) / 2);
        Font(16, true);
        {
            const vb::TextSourceScope source(name);
            const QString fitted = FitRowName(name, nameEnd - studentLeft);
            PrintAt(studentLeft, titleTop + (16 - p.FontSize) * 20, fitted);
        }
        Font(10, false);
        const double identityLeft = p.CurrentX;
        PrintInWidth(identity, identityLeft, titleTop + 120, identityEnd - identityLeft);
        p.CurrentY = titleTop + 120;
        p.Print();
        const double teacherTop = p.CurrentY + 40;
        Font(10, true);
        FormatToday(DateFormat);
        const double dateLeft = frameRight - p.TextWidth(FormattedDate + QStringLiteral("  "));
        // The teacher and the class end short of the date: a long line prints smaller, down to
        // 6 points, then on the lines the frame still holds, the last cut.
        Font(12, true);
        PrintInBox(ClassTeacher + QStringLiteral(" - ") + ClassHeading, studentLeft, teacherTop,
                   dateLeft - 144 - studentLeft, headerBottom - 10 - teacherTop);
        Font(10, true);
        PrintAt(dateLeft, teacherTop + 40, FormattedDate);
        return headerBottom;
    };

    // The body: absences on the left, lates on the right, each with its summary line, its sums by
    // weekday and its records, a gap between months.
    const float a = AttendanceTotals[student];
    const float l = AttendanceTotals[AttendanceKindStride + student];
    const float d = AttendanceTotals[2 * AttendanceKindStride + student];
    const QString summaries[2] = {ReportSummaryLine(a, d, true), ReportSummaryLine(l, d, false)};

    // One column of one page from record `next` on, as far as the page holds; `next` is left at
    // the first record still to print.
    auto column = [&](double x, int &next, int count, const QString *dates, const QString *codes, const float *values,
                      int weekdayBase, double weekdayTop, double &bodyBottom) {
        if (count <= 0)
            return;
        Font(listSize, false);
        const double descriptionX = x + p.TextWidth(QString(15, u'm'));
        const double valueX = x + p.TextWidth(QString(25, u'm'));
        const double lineHeight = p.TextHeight(QStringLiteral("M"));
        p.CurrentY = weekdayTop + 300;
        QString lastMonth;
        for (const int first = next; next <= count; ++next) {
            const int k = next;
            FormatDateForDisplay(dates[k], 0);
            const QString value = FormatHalves(values[k]);
            double y = p.CurrentY;
            if (k > first && MonthAbbrev != lastMonth)
                y += listSize * 10;
            if (y + lineHeight > listFoot && k > first)
                break;
            PrintAt(x, y, FormattedDate + QStringLiteral("   (") + WeekdayAbbrev.left(3) + u')');
            lastMonth = MonthAbbrev;
            LookUpCodeDescription(codes[k]);
            PrintAt(descriptionX, y, InputLine);
            PrintAt(valueX, y, value);
            p.Print();
            bodyBottom = std::max(bodyBottom, p.CurrentY);
        }
        QString sums;
        bool everyDay = true;
        for (int wd = 1; wd <= 7; ++wd) {
            if (TeachingWeekdays[wd] != 1) {
                everyDay = false;
                continue;
            }
            sums += WeekdayNames[wd].left(3) + QStringLiteral(": ") + FormatHalves(WeekdayTotals[weekdayBase + wd]) +
                    QStringLiteral("    ");
        }
        Font(everyDay ? 8 : 10, true);
        PrintAt(x, weekdayTop, sums.trimmed());
    };

    int nextAbsence = 1, nextLate = 1;
    for (bool firstPage = true; firstPage || nextAbsence <= absences || nextLate <= lates; firstPage = false) {
        if (!firstPage)
            p.NewPage();
        const double headerBottom = pageHeading();
        const double bodyTop = headerBottom + 200;
        // The summary lines' letters stay clear of the ink of the body frame's top rule.
        const double summaryTop = bodyTop + std::ceil(frameWidth * vb::TwipsPerDevicePixel / 2) + 20;
        double bodyBottom = headerBottom;
        Font(16, true);
        PrintAt(left + 144, summaryTop, summaries[0]);
        p.Print();
        Font(listSize, false);
        const double weekdayTop = p.CurrentY;
        column(left + 144, nextAbsence, absences, AbsenceRecordDates, AbsenceRecordCodes, AbsenceRecordValues, 0,
               weekdayTop, bodyBottom);
        Font(16, true);
        PrintAt(divide + 144, summaryTop, summaries[1]);
        column(divide + 144, nextLate, lates, LateRecordDates, LateRecordCodes, LateRecordValues, 8, weekdayTop,
               bodyBottom);

        Rule(left, weekdayTop + 240, frameRight, weekdayTop + 240, frameWidth);
        Rule(left, bodyTop, frameRight, bodyTop, frameWidth);
        Rule(left, bodyTop, left, bodyBottom, frameWidth);
        Rule(frameRight, bodyTop, frameRight, bodyBottom, frameWidth);
        Rule(left, bodyBottom, frameRight, bodyBottom, frameWidth);
        Rule(divide, bodyTop, divide, bodyBottom, frameWidth);
    }
    p.EndDoc();
}

} // namespace QZ07_98
