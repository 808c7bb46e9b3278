// The heading of every page of a printed combined student report: the school banner, then a
// framed box with the class heading and the report title on the left and, on the right, the
// student's name with the identification line, the combined result with its rank, a row of class
// figures (class average and median, the student's attendance, the class's average age), the date
// and the page number. Also the identification line and the attendance texts, which the web and
// text reports use as well.
#include "evaluation/combined/frmEVA.h"
#include "evaluation/combined/student_report_drawing.h"
#include "evaluation/report_heading_name.h"

#include "core/calc/across_sets.h"
#include "core/calc/offered_filters.h"
#include "core/attendance_stats.h"
#include "core/class_tables.h"
#include "core/course_codes.h"
#include "core/dates.h"
#include "core/level_tables.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "evaluation/student/frmEVI.h"
#include "platform/printer.h"
#include "platform/runtime.h"

#include <algorithm>
#include <cmath>

namespace QZ07_98 {

// Built by ConstructEVAXID: the student's identification parts in brackets after three spaces, or
// empty when no part is chosen.
QString frmEVA::ReportIdLine;
// Attendance texts for the statistics row, set by evai_AttendStats: a label, its value, and a
// bracketed "(count/days)" ratio that only the percentage displays fill.
QString frmEVA::AttendMainLabel;
QString frmEVA::AttendMainValue;
QString frmEVA::AttendMainRatio;
QString frmEVA::AttendLateLabel;
QString frmEVA::AttendLateValue;
QString frmEVA::AttendLateRatio;
// Gap between the statistics items, derived in PrintStudentHeader from the sample-text width.
int16_t frmEVA::ReportItemSpacing = 0;
// Left edges of up to three items, from index 1 (index 0 stays 0). evaiHC_LS reuses the array for
// the learning-skill columns, so each user sets all of the entries it reads.
int16_t frmEVA::ReportItemX[4] = {};

namespace {

using namespace student_report_drawing;

// `part` after the line, joined with " - " when the line is not empty (even when the part is).
void JoinPart(QString &line, const QString &part) { line = line.isEmpty() ? part : line + QStringLiteral(" - ") + part; }

} // namespace

QString student_report_drawing::OverallResultText(int s)
{
    const QString numberFormat = vb::Trim(frmEVA::ResultNumberFormat);
    const float result = ResultInSet(s, 0);
    const float mean = ClassMeanInSet(s, 0);
    if (result < 0.01f && mean > 0)
        return ZeroMarkText;
    if (result == 0 && mean == 0)
        return QStringLiteral("Voidel");
    if (frmEVA::DisplayFormat == 1) {
        PercentToLevel(result);
        return LevelCodeResult;
    }
    if (frmEVA::DisplayFormat == 2) {
        const int level = std::clamp<int>(AcrossSetsModeLevel[s], 0, LevelRowTop);
        if (ShowModeAsPercent == 1) {
            ModeLevelValue(level, 1);
            return vb::Format(ModePercent, numberFormat) + u'%';
        }
        return ModeLevelCodes[level];
    }
    return vb::Format(result, numberFormat) + u'%';
}

// The chosen parts join in a fixed order: home form, number, course code, age. A home form "9B"
// and number "1234" give "   (9B - 1234)". Because JoinPart joins empty parts too, a blank number
// still leaves its " - ".
void frmEVA::ConstructEVAXID()
{
    const int s = std::clamp<int>(CurrentStudentIndex, 0, StudentStride - 1);
    QString line;
    if (IncludeHomeForm == 1)
        JoinPart(line, StudentHomeForms[s]);
    if (IncludeStudentNumber == 1)
        JoinPart(line, StudentNumbers[s]);
    if (IncludeCourseCode == 1) {
        // The student's own code of the combined report, its master code, then the class's codes.
        QString code = CourseCodes[s];
        if (code.isEmpty())
            code = CourseCodes[0];
        if (code.isEmpty())
            code = vb::UCase(ImportCondition3);
        if (code.isEmpty() && MarkSetCourseCode.size() > 1)
            code = vb::UCase(MarkSetCourseCode);
        JoinPart(line, code);
    }
    // A student whose age years are 0 gets "Age: n/a" rather than "0y".
    if (IncludeAge == 1) {
        JoinPart(line, StudentAgeYears[s] != 0
                           ? QString::number(StudentAgeYears[s]) + QStringLiteral("y ") +
                                 vb::Format(StudentAgeMonths[s], QStringLiteral("#0.0")) + QStringLiteral("m")
                           : QStringLiteral("Age: n/a"));
    }
    ReportIdLine = line.isEmpty() ? QString() : QStringLiteral("   (") + line + u')';
}

// When attendance is not loaded, only the values and ratios are cleared, so the labels keep what
// they last held.
void frmEVA::evai_AttendStats()
{
    if (AttendanceLoaded == 0) {
        AttendMainValue.clear();
        AttendLateValue.clear();
        AttendMainRatio.clear();
        AttendLateRatio.clear();
        return;
    }
    const int s = std::clamp<int>(CurrentStudentIndex, 0, StudentStride - 1);
    CalcAttendanceStats(int16_t(s), Today8(), SchoolYearStartMonth, MonthBeforeStart());
    // AttendanceTotals holds one block per kind, AttendanceKindStride apart: absences, lates, then
    // days counted, each indexed by student.
    const float absent = AttendanceTotals[s];
    const float late = AttendanceTotals[AttendanceKindStride + s];
    const float days = AttendanceTotals[2 * AttendanceKindStride + s];
    auto percent = [days](float count) {
        AttendanceRatioText(count, days);
        return WorkText + u'%';
    };
    auto ratio = [days](float count) {
        const QString counted = FormatHalves(count);
        return u'(' + counted + u'/' + FormatHalves(days) + u')';
    };
    const QString lateTerm = LateDescriptions[0];
    // Displays 1 and 2 give percentages of the days counted with a ratio beside them. Display 2
    // turns absences into presence: 9 absences out of 180 days give a main count of 171 and
    // "(171/180)". Any other display gives bare counts without ratios.
    switch (AttendanceDisplay) {
    case 1:
    case 2: {
        const bool present = AttendanceDisplay == 2;
        const float main = present ? days - absent : absent;
        AttendMainLabel = QStringLiteral("% ") + (present ? PresentTerm : AbsentDescriptions[0]);
        AttendMainValue = percent(main);
        AttendMainRatio = ratio(main);
        AttendLateLabel = QStringLiteral("% ") + lateTerm;
        AttendLateValue = percent(late);
        AttendLateRatio = ratio(late);
        break;
    }
    default:
        AttendMainLabel = AbsentDescriptions[0];
        AttendMainValue = FormatHalves(absent);
        AttendMainRatio.clear();
        AttendLateLabel = lateTerm;
        AttendLateValue = FormatHalves(late);
        AttendLateRatio.clear();
        break;
    }
}

void frmEVA::PrintStudentHeader()
{
    vb::PrinterDevice &p = P();
    const int s = std::clamp<int>(CurrentStudentIndex, 0, StudentStride - 1);
    // The window's status shows which student and page is printing. DoEvents lets that caption
    // repaint before the page is drawn.
    lblEVCHCTitle->SetCaption(QStringLiteral("Printing Report for: ") + StudentNameText + QStringLiteral("  -  Page: ") +
                              QString::number(StudentPageNumber) + QStringLiteral(" of ") +
                              QString::number(StudentPageTotal));
    vb::DoEvents();

    const double pageWidth = p.Width();
    const double rightArea = pageWidth - (RightMargin + RuleOverhang + DataAreaGap); // W − 720
    const double outside = pageWidth - RightMargin;                                  // W − 504
    const double frameRight = pageWidth - (RightMargin - RuleOverhang);              // W − 432
    // Indices 0 to 2 receive this frame's row positions below.
    if (PrintColumns.size() < 3)
        PrintColumns.resize(21);

    // The frame starts at the top margin, or under the banner when one prints.
    BlockTop = TopMargin;
    LinesUsed = HeadingLines;
    SetFont(24, false);
    PrintAt(PrintLeftMargin, TopMargin, QStringLiteral(" "));

    if (IncludeBanner == 1) {
        const double bannerLine = print_drawing::PrintSchoolBanner(
            SchoolName, ClassTeacher, QStringLiteral("  ") + SchoolPhone, PrintLeftMargin, outside, TopMargin, 8);
        BlockTop = Whole(TopMargin + bannerLine + 100);
    }

    // The rows of the frame, measured at 12 points bold.
    SetFont(12, true);
    // With a row height of 276 and a top of 1000, the rows fall at 1040, 1316 and 1572, and the
    // frame's bottom at 1878.
    const double rowHeight = LineHeight();
    const int top = BlockTop;
    const int row0 = top + 40;
    const int row1 = Whole(row0 + rowHeight);
    const int row2 = Whole(row1 + rowHeight - 20);
    BlockBottom = Whole(row2 + rowHeight + 30);
    PrintColumns[0] = row0;
    PrintColumns[1] = row1;
    PrintColumns[2] = row2;

    // The left column: the class and the report title, centred.
    auto centred = [this](double y, const QString &text) {
        PrintAt(PrintLeftMargin + std::floor((NameColumnWidth - Width(text)) / 2), y, text, true);
    };
    // A class heading too wide to stay clear of the column's rules shrinks, down to 6 points, and
    // then wraps onto the lines its row holds above the title, cut with "..." after the last.
    if (Width(ClassHeading) < NameColumnWidth - 2 * print_drawing::TextGap) {
        centred(row0, ClassHeading);
    } else {
        print_drawing::PrintInBox(ClassHeading, PrintLeftMargin + print_drawing::BoxedHeadingClearance, row0,
                                  NameColumnWidth - 2 * print_drawing::BoxedHeadingClearance, row1 - row0,
                                  print_drawing::Align::Centre);
    }
    SetFont(14, true);
    centred(row1, CombinedReportTitle);

    // The heading frame is drawn 3 wider than the other blocks' rules. The width goes back to
    // ThickLineWidth at the end of the method.
    p.DrawWidth = ThickLineWidth + 3;
    const int bottom = BlockBottom;
    const int divider = PrintLeftMargin + NameColumnWidth;
    p.Line(PrintLeftMargin, top, frameRight, top);
    p.Line(PrintLeftMargin, top, PrintLeftMargin, bottom);
    p.Line(frameRight, top, frameRight, bottom);
    p.Line(PrintLeftMargin, bottom, frameRight, bottom);
    p.Line(divider, top, divider, bottom);

    // The mode note prints under the frame, ending at the outer right margin.
    if (DisplayFormat == 2) {
        SetFont(8, false);
        PrintEndingAt(outside, bottom,
                      QStringLiteral("Note: 'Mode' combines all levels in selected Mark Sets and categories within "
                                     "Sets.  Averaging is not used."),
                      true);
    }

    // The name line; a name too long beside its identification is shortened to the initial.
    ConstructEVAXID();
    SetFont(12, true);
    QString name = StudentNameText;
    // The check reserves room for a result as wide as "888.8%". A name that would not fit with its
    // identification becomes "Last, F.".
    if (DataAreaWidth - Width(QStringLiteral("888.8%")) < Width(StudentNameText + ReportIdLine))
        name = StudentLastNames[s] + QStringLiteral(", ") + vb::Left(StudentFirstNames[s], 1) + u'.';
    // The name ends clear of the overall result (else of the frame's right rule): too long for
    // that room at 16 points, it shrinks, down to 6 points, and its identification with it; then
    // both are cut.
    const QString overall = IncludeOverallMark == 1 ? OverallResultText(s) : QString();
    SetFont(16, true);
    // The name's right limit is the overall result's left edge when a result prints, otherwise the
    // frame's right rule, less the text gap in either case.
    const double nameRight =
        (IncludeOverallMark == 1 ? rightArea - Width(overall) : frameRight) - print_drawing::TextGap;
    const int nameY = top + 20;
    PrintHeadingName(name, ReportIdLine, DataAreaLeft, nameY, nameRight);

    const QString numberFormat = vb::Trim(ResultNumberFormat);
    if (IncludeOverallMark == 1) {
        const QString &text = overall;
        SetFont(16, true);
        PrintEndingAt(rightArea, nameY, text);

        // Under the result goes the mode caption in display format 2. Otherwise the rank goes
        // there, but only when ranks are chosen and the student has a weight total above 0.
        QString under;
        if (DisplayFormat == 2)
            under = ShowModeAsPercent == 1 ? QStringLiteral("Mode (%)") : QStringLiteral("Mode");
        else if (IncludeRank == 1 && AcrossSetsWeightTotals[s] > 0)
            under = eviRankMsg(CombinedRanks.value(s), CombinedResultCount);
        SetFont(6, false);
        if (!under.isEmpty())
            PrintEndingAt(rightArea, row1 + 40, under);
    }

    // The statistics row: the items share the right area evenly, measured on sample texts.
    SetFont(10, IncludeOverallMark != 1);
    const bool bold = p.FontBold;
    const QString average = lblEVCAvg100Val->text();
    const bool classItem = IncludeClassAverage == 1 && IncludeOverallMark == 1;
    // The spacing divides the room left over after the sample texts among the items. A data area
    // of 6000 with samples 3000 wide and two items gives 1500. With no items, the divisor stays 1.
    QString sample = QStringLiteral("8888 88 88");
    int items = 0;
    if (classItem) {
        sample += QStringLiteral("Class Average: ") + average;
        ++items;
    }
    if (IncludeAttendance == 1) {
        evai_AttendStats();
        sample += AttendMainLabel + QStringLiteral(": 88") + QStringLiteral("% 888");
        ++items;
    }
    if (IncludeAge == 1) {
        sample += QStringLiteral("(88y  88.8m)");
        ++items;
    }
    // Each item after the first starts one measured item width plus the spacing to the right of
    // the one before. The age item, which is last, needs no later edge.
    ReportItemSpacing = int16_t(std::floor((DataAreaWidth - Width(sample)) / std::max(items, 1)));
    std::fill(std::begin(ReportItemX), std::end(ReportItemX), int16_t(0));
    ReportItemX[1] = DataAreaLeft;
    int last = 1;
    if (classItem) {
        ReportItemX[2] = Whole(ReportItemX[1] + Width(QStringLiteral("Class Average") + average) + ReportItemSpacing);
        last = 2;
    }
    if (IncludeAttendance == 1) {
        ReportItemX[last + 1] = Whole(ReportItemX[last] + Width(QStringLiteral("Absent: 88")) + ReportItemSpacing);
        ++last;
    }

    // Items take their edges in the same order as they were counted. Attendance that is chosen but
    // not loaded does not advance the count, so the age then takes its place.
    int item = 1;
    if (classItem) {
        const int x = ReportItemX[item++];
        auto figure = [&](float value) {
            if (DisplayFormat == 1) {
                PercentToLevel(value);
                return LevelCodeResult;
            }
            return vb::Format(value, numberFormat) + u'%';
        };
        PrintAt(x, row1 + 80, QStringLiteral("Class Average: ") + figure(CombinedClassAverage));
        // The median's line starts so that its colon lines up under the class average's colon. The
        // late line is aligned the same way under the main attendance line.
        PrintAt(x + Width(QStringLiteral("Class Average:")) - Width(QStringLiteral("Median:")), row2 + 60,
                QStringLiteral("Median: ") + figure(CombinedClassMedian));
    }
    if (IncludeAttendance == 1 && AttendanceLoaded != 0) {
        const int x = ReportItemX[item++];
        // The ratio follows the value on the same line, at 6 points and 60 twips lower. It prints
        // only for the percentage displays, then the 10-point size in the row's weight is
        // restored.
        auto ratio = [&](const QString &text) {
            if (AttendanceDisplay <= 0)
                return;
            SetFont(6, bold);
            p.CurrentY = p.CurrentY + 60;
            p.Print(QStringLiteral("  ") + text, false);
            SetFont(10, bold);
        };
        PrintAt(x, row1 + 80, AttendMainLabel + QStringLiteral(": ") + AttendMainValue);
        ratio(AttendMainRatio);
        PrintAt(x + Width(AttendMainLabel + u':') - Width(AttendLateLabel + u':'), row2 + 60,
                AttendLateLabel + QStringLiteral(": ") + AttendLateValue);
        ratio(AttendLateRatio);
    }
    if (IncludeAge == 1) {
        const int x = ReportItemX[std::min(item, 3)];
        SetFont(10, bold);
        PrintAt(x, row1 + 100, QStringLiteral("Avg. Age"));
        PrintAt(x, row2 + 40,
                QString::number(AverageAgeYears) + QStringLiteral("y  ") +
                    vb::Format(AverageAgeMonths, QStringLiteral("#0.0")) + u'm');
    }

    // The date and page number print in small type, ending at the right area's edge under the
    // result.
    SetFont(6, false);
    FormatToday(DateFormat);
    PrintEndingAt(rightArea, row1 + 220, FormattedDate);
    PrintEndingAt(rightArea, row2 + 120,
                  QStringLiteral("Page: ") + QString::number(StudentPageNumber) + QStringLiteral(" of ") +
                      QString::number(StudentPageTotal));
    p.DrawWidth = ThickLineWidth;
}

} // namespace QZ07_98
